// An actor that stays at its parent's x and z, at a y offset from the parent that starts at a base and falls by a step
// on every call until a resident test ends it.
#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/attached-objects/attached.h"

namespace stage_e_attached {
namespace {

/// The values of the parent's kind +2 and its kind or type +3 that pick the height base and step.
constexpr int kind_25 = 25, kind_03_1 = 1;

constexpr Routine follow_stepped_routine{0x80113B40};

struct SteppedActor : AttachedActor {
    FIELD(s16, height_base, 0x40)   // added to the parent's y
    FIELD(u16, height_step, 0x42)   // taken from `displacement` on every call
    FIELD(u16, displacement, 0x44)  // added to the base: 0 at first, then less by the step on every call
};

/// (parent): spawns the actor that keeps to the parent.
Answer spawn_stepped_actor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SteppedActor> made{v0};

    ROUTINE(0x80113D04, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x80113D1C, 2);
        if (made) {
            BLOCK(0x80113D24, 4);
            made->behaviour() = follow_stepped_routine;
            made->kind_03() = 0;
        }
        JOIN(0x80113D34, 4);
        return frame.ret();
    }
}

Answer follow_stepped() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SteppedActor> self{s0};
    constexpr Ref<Actor> parent{v1};
    constexpr Int state{v1}, base{v0}, step{v1};

    ROUTINE(0x80113B40, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80113B5C, 0x80113B88, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80113B90, 18);
            set_up_attached(self);
            self->displacement() = 0;
            self->resource() = resource_800ECF80;
            CALL(resident_80077B38(self, stage_e_table_80139294, 1), 0x80113BD8, 6);
            parent = self->parent();
            if (parent->kind() == kind_25) {
                BLOCK(0x80113BF0, 4);
                if (parent->kind_03() != 0) goto kind_03_not_0;
                BLOCK(0x80113C00, 3);
                base = -130, step = 2;
                goto store;
            kind_03_not_0:
                BLOCK(0x80113C0C, 3);
                base = -170, step = 4;
                goto store;
            }
            BLOCK(0x80113C18, 4);
            if (parent->kind_03() == kind_03_1) {
                BLOCK(0x80113C28, 3);
                base = -160, step = 4;
                goto store;
            }
            BLOCK(0x80113C34, 2);
            base = -128, step = 2;
        store:
            JOIN(0x80113C3C, 4);
            self->height_base() = base;
            self->height_step() = step;
            goto finish;
        }
        WHEN(attached) {
            BLOCK(0x80113C4C, 12);
            parent = self->parent();
            {
                const u16 parent_y = parent->y();
                const s16 height_base = self->height_base();
                self->y() = parent_y + height_base + self->displacement();
                const s16 displacement = self->displacement();
                self->displacement() = displacement - self->height_step();
            }
            self->x() = parent->x();
            self->z() = parent->z();
            CALL(resident_8007778C(self), 0x80113C7C, 2);
            CALL(resident_80077B5C(self), 0x80113C84, 2);
            if (!v0) goto finish;
            BLOCK(0x80113C8C, 2);
            self->main_state() = per_actor_step_3;
            goto finish;
        }
        WHEN(per_actor_step_2, per_actor_step_3) {
            BLOCK(0x80113C94, 2);
            CALL(resident_8007A624(self), 0x80113C9C);
        }
    finish:
        BLOCK(0x80113C9C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_attached

BODY(stage_e, func_80113D04, stage_e_attached::spawn_stepped_actor());
BODY(stage_e, func_80113B40, stage_e_attached::follow_stepped());
