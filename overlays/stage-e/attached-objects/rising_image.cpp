// An image that stays over its parent and rises a step on every frame until its animation has played through.
#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/attached-objects/attached.h"

namespace stage_e_attached {
namespace {

/// The parent's kind that sets the two highest starts.
constexpr int tall_kind = 25, low_variant = 1;

// This must stay equal to the address in the ROUTINE line of `rise`, since the spawn stores it as
// the image's behaviour.
constexpr Routine rise_routine{0x80113B40};

// The height is the sum of the parent's y, `base_height` and `risen`. `risen` is unsigned but
// works as a signed value: 0 less 2 wraps to 0xFFFE, which acts as -2 in a 16-bit sum.
struct RisingImage : AttachedImage {
    FIELD(s16, base_height, 0x40)  // over the parent's y
    FIELD(u16, rise_step, 0x42)    // taken from `risen` on every frame
    FIELD(u16, risen, 0x44)        // added to the base: 0 at first, then ever lower
};

/// (parent): the image that the parent's staging spawns.
Answer spawn_rising_image() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RisingImage> made{v0};

    ROUTINE(0x80113D04, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, image_pool, image_category, image_kind), 0x80113D1C, 2);
        // When the allocation gives 0 nothing is written, and the routine returns without an
        // image.
        if (made) {
            BLOCK(0x80113D24, 4);
            made->behaviour() = rise_routine;
            made->variant() = 0;
        }
        JOIN(0x80113D34, 4);
        return frame.ret();
    }
}

Answer rise() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<RisingImage> self{s0};
    constexpr Ref<Actor> parent{v1};
    // State, parent and step share v1. Loading the parent destroys the state, and choosing a step
    // destroys the parent, so the parent's kind and variant must be read before that.
    constexpr Int state{v1}, base{v0}, step{v1};

    ROUTINE(0x80113B40, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80113B5C, 0x80113B88, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80113B90, 18);
            set_up_image(self);
            self->risen() = 0;
            self->resource() = attached_images;
            CALL(set_up_from_table(self, stage_e_table_80139294, 1), 0x80113BD8, 6);
            parent = self->parent();
            // A parent of kind 25 gives -130 with step 2 for variant 0 and -170 with step 4 for
            // any other variant. For other kinds, variant 1 gives -160 with step 4 and the rest
            // give -128 with step 2.
            if (parent->kind() == tall_kind) {
                BLOCK(0x80113BF0, 4);
                if (parent->variant() != 0) goto highest;
                BLOCK(0x80113C00, 3);
                base = -130, step = 2;
                goto store;
            highest:
                BLOCK(0x80113C0C, 3);
                base = -170, step = 4;
                goto store;
            }
            BLOCK(0x80113C18, 4);
            if (parent->variant() == low_variant) {
                BLOCK(0x80113C28, 3);
                base = -160, step = 4;
                goto store;
            }
            BLOCK(0x80113C34, 2);
            base = -128, step = 2;
        store:
            JOIN(0x80113C3C, 4);
            self->base_height() = base;
            self->rise_step() = step;
            goto finish;
        }
        WHEN(attached) {
            BLOCK(0x80113C4C, 12);
            parent = self->parent();
            {
                const u16 parent_y = parent->y();
                const s16 base_height = self->base_height();
                // The height uses `risen` before it is stepped, so the first placed frame stands
                // exactly at the base. With a parent y of 1000, base -128 and step 2, the frames
                // give 872, 870 and 868.
                self->y() = parent_y + base_height + self->risen();
                const s16 risen = self->risen();
                self->risen() = risen - self->rise_step();
            }
            self->x() = parent->x();
            self->z() = parent->z();
            CALL(test_visibility(self), 0x80113C7C, 2);
            CALL(resident_80077B5C(self), 0x80113C84, 2);
            // v0 holds the result of the second call here, not that of the visibility test; 0
            // keeps the image in this state.
            if (!v0) goto finish;
            BLOCK(0x80113C8C, 2);
            self->main_state() = released;
            goto finish;
        }
        WHEN(stepping_off, released) {
            BLOCK(0x80113C94, 2);
            CALL(release_actor(self), 0x80113C9C);
        }
    finish:
        BLOCK(0x80113C9C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_attached

BODY(stage_e, func_80113D04, stage_e_attached::spawn_rising_image());
BODY(stage_e, func_80113B40, stage_e_attached::rise());
