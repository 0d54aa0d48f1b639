// An actor that stands at a fixed distance from its parent, along the parent's heading, with y 80 less than the
// parent's.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/attached-objects/attached.h"

namespace stage_e_attached {
namespace {

// Both are in the position's own units; the sine and cosine that scale the distance carry 12
// fraction bits, so a cosine of 4096 gives 614400 >> 12 = 150.
constexpr int distance = 150, y_less = 80;

constexpr Routine stand_ahead_routine{0x801139D4};

/// (parent): the parent's word +0x14 takes the new actor, also when the allocation failed and it is 0.
Answer spawn_ahead_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<AttachedActor> made{v0};

    ROUTINE(0x80113CB4, 8) {
        frame.open();
        parent = a0;
        // The result is read from v0 through `made`, so no other call may come between this one
        // and the store to the parent's link.
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x80113CD4, 2);
        if (made) {
            BLOCK(0x80113CDC, 4);
            made->behaviour() = stand_ahead_routine;
            made->kind_03() = 0;
        }
        JOIN(0x80113CEC, 6);
        parent->link_14() = made;
        return frame.ret();
    }
}

Answer stand_ahead() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Actor> parent{s1};
    constexpr Int c{s2}, state{v1};

    ROUTINE(0x801139D4, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x801139F0, 0x80113A1C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80113A24, 16);
            // This stores the state `attached` itself, so the call that sets up does not place the
            // actor; placing starts on a later call.
            set_up_attached(self);
            self->resource() = resource_800ECF80;
            CALL(resident_80077B38(self, stage_e_table_80139294, 0), 0x80113A64, 2);
        }
        WHEN(attached) {
            BLOCK(0x80113A6C, 6);
            parent = self->parent();
            // While the parent's byte is 0 everything below is skipped, including the test of the
            // parent's state.
            if (!(self->byte_01() = parent->byte_01())) goto finish;
            BLOCK(0x80113A84, 5);
            CALL(resident_cos(parent->heading()), 0x80113A98, 8);
            // The cosine moves to s2 because the sine call returns in v0 as well.
            c = v0;
            CALL(resident_sin(parent->heading()), 0x80113AB8, 19);
            {
                // The place is worked out whole before any of it is stored.
                const u16 x = u16(parent->x()) + (mul(c, distance) >> 12);
                const u16 y = u16(parent->y()) - y_less;
                // The product is negated before the shift, which rounds down: a sine of 1 gives
                // -150 >> 12 = -1, not 0.
                const u16 z = u16(parent->z()) + (-mul(v0, distance) >> 12);
                self->x() = x;
                self->y() = y;
                self->z() = z;
            }
            CALL(resident_80077B5C(self), 0x80113B04, 4);
            // The actor has already been placed for this call; the new state takes effect on the
            // next one.
            if (parent->main_state() < Life::state_2) goto finish;
            BLOCK(0x80113B14, 2);
            self->main_state() = per_actor_step_3;
        }
        WHEN(per_actor_step_2, per_actor_step_3) {
            BLOCK(0x80113B1C, 3);
            CALL(resident_8007A624(self), 0x80113B28);
        }
    finish:
        BLOCK(0x80113B28, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_attached

BODY(stage_e, func_80113CB4, stage_e_attached::spawn_ahead_actor());
BODY(stage_e, func_801139D4, stage_e_attached::stand_ahead());
