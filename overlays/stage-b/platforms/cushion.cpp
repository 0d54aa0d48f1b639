// A cushion that is pressed flat when something lands on it, and fills out again.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// The order matters, because flattening moves on to filling by adding 1.
enum State { full, flattening, filling };

// The shift by 12 below makes 4096 the full scale, so a step of 512 is an eighth of it: flattening
// takes 8 calls and filling another 8.
constexpr int cushion_model = 24, base_model = 23, cushion_height = 224, scale_step = 512;
constexpr int stood_on = 1;  // in the contact byte
constexpr int mode_20 = 20;  // a Camera::mode_byte

constexpr Ref<Actor> self{s0};

void place_base(Ptr<Part> base) {
    base->offset_x() = 0;
    base->offset_y() = 0;
    base->offset_z() = 0;
    base->parent_index() = -1;
    base->pitch() = 0;
    base->heading() = 3 * quarter_turn;
    base->roll() = 0;
    set_scale(base->scale());
}

Answer set_up() {
    // This and base are both the register v0, which holds the answer of the latest call, so each
    // must be read before the next call is made.
    constexpr Int no_part_free{v0};
    constexpr Ref<Part> base{v0};

    SECTION(0x80120F58) {
        BLOCK(0x80120F58, 3);
        CALL(resident_80051B70(self, stage_b_assets::models_12, cushion_model), 0x80120F64, 2);
        // The main state is left alone, so the set-up is tried again on the next call.
        if (no_part_free) return done();
        BLOCK(0x80120F6C, 2);
        CALL(allocate_part_record(), 0x80120F74, 2);
        self->part(1) = base;
        // The first part is already held at this point. Moving to the released state hands the
        // actor to release_actor on the next call instead of trying again.
        if (!base) {
            BLOCK(0x80120F7C, 3);
            self->main_state() = Life::released;
            return done();
        }
        BLOCK(0x80120F88, 36);
        self->part_count() = 2;
        self->second_part_count() = 2;
        place_base(base);
        CALL(set_part_model(base, stage_b_assets::models_12, base_model), 0x80121018, 17);
        self->reach() = 160;
        self->half_82() = 320;
        self->height() = cushion_height;
        self->flags() = ActorFlag::active;
        self->contact() = 0;
        self->vertical_offset() = 0;
        self->rotation_x() = -96;
        self->heading() = 0;
        self->rotation_z() = 0;
        ++self->main_state();
        return done();
    }
}

/// The contact byte stays set until it is full again.
Answer change_shape() {
    constexpr Int state{v1}, height_lost{v0};

    SECTION(0x8012105C) {
        BLOCK(0x8012105C, 4);
        state = self->state();
        RUN(0x8012106C, 0x8012108C, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(full) {
            BLOCK(0x80121094, 4);
            if (self->contact()) {
                BLOCK(0x801210A4, 1);
                self->state() = flattening;
            }
            JOIN(0x801210A8, 2);
            self->vertical_offset() = 0;
            return done();
        }
        WHEN(flattening) {
            BLOCK(0x801210B0, 13);
            // From 4096 the seventh step gives 512, which is not yet below the limit, and the
            // eighth gives 0, which ends the flattening. The test is unsigned, so the scale must
            // stay a multiple of 512 to meet 0 without wrapping.
            if (u16(self->part(0)->scale_y() -= scale_step) < scale_step) {
                BLOCK(0x801210E4, 5);
                ++self->state();
            }
        }
        WHEN(filling) {
            BLOCK(0x801210F8, 13);
            if (u16(self->part(0)->scale_y() += scale_step) >= fixed_one) {
                BLOCK(0x8012112C, 3);
                self->part(0)->scale_y() = fixed_one;
                self->state() = full;
                // The byte is cleared here and not during the cycle, so a landing in between does
                // not start the flattening afresh.
                self->contact() = 0;
            }
        }
        else return done();

        JOIN(0x80121138, 4);
        // On the call that ends the filling the contact is already 0, so the offset keeps its last
        // value of 7 until the full state sets it to 0 on the next call.
        if (self->contact() != stood_on) return done();
        BLOCK(0x80121148, 11);
        // At a scale of 2048 the height left is 112, so 112 is lost and the offset becomes 28. At
        // a scale of 0 all 224 is lost and the offset is 56.
        height_lost = cushion_height - (u16(self->part(0)->scale_y()) * cushion_height >> 12);
        PASS(0x80121174, 1, height_lost < 0);
        JOIN(0x80121178, 2);
        self->vertical_offset() = height_lost / 4;
        return done();
    }
}

Answer show() {
    constexpr Int in_view{v0};

    SECTION(0x80121180) {
        JOIN(0x80121180, 1);
        JOIN(0x80121184, 4);
        // In this camera mode the cushion counts as visible without a test.
        if (camera->mode_byte() == mode_20) {
            BLOCK(0x80121194, 3);
            self->visible() = true;
            CALL(resident_80077EBC(self), 0x801211A0, 2);
            return done();
        }
        BLOCK(0x801211A8, 2);
        CALL(test_visibility(self), 0x801211B0, 2);
        if (in_view) {
            BLOCK(0x801211B8, 2);
            CALL(resident_80051844(self), 0x801211C0, 2);
        }
        return done();
    }
}

Answer squash_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1};

    ROUTINE(0x80120F08, 9) {
        frame.open();
        self = a0, s1 = 1;
        life = self->main_state();
        PASS(0x80120F2C, 2, life != Life::running);
        PASS(0x80120F34, 2, life < Life::running);
        PASS(0x80120F3C, 2, life < Life::set_up);
        PASS(0x80120F44, 3, life > Life::running);
        PASS(0x80120F50, 2, life > Life::released);
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80120F58, 0x80121018, set_up());
        WHEN(Life::running) {
            // The shape changes before it is shown, and it changes even while the cushion is out
            // of view.
            RUN(0x8012105C, 0x80121178, change_shape());
            RUN(0x80121180, 0x801211C0, show());
        }
        // Either state gives the actor up, so state_2 has no behaviour of its own here.
        WHEN(Life::state_2, Life::released) {
            BLOCK(0x801211C8, 2);
            CALL(release_actor(self), 0x801211D0);
        }
        BLOCK(0x801211D0, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80120F08, squash_behaviour());
