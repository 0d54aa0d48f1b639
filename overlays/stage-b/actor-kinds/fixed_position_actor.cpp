// The fixed-position actor, which the typed actor's follow-up routine makes for type 2. It places itself at a fixed
// point and then only makes its per-frame calls.
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

constexpr int set_up_id = 45;

constexpr Ref<Actor> self{s0};

// Runs once, after the set-up call has answered 0, since the increment at its end takes the actor
// out of the set-up state.
void take_place() {
    self->x() = 4096;
    self->y() = -9300;
    self->z() = 9933;
    self->size_value_80() = 62;
    self->size_value_82() = 119;
    self->size_value_84() = 100;
    const u8 lifecycle = self->main_state();  // read before the rest is stored
    self->angle_54() = 0;
    self->angle_58() = 0;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->size_value_86() = 200;
    self->main_state() = u8(lifecycle + 1);
}

Answer fixed_position_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int test_answer{v0};

    ROUTINE(0x801397C0, 11) {
        frame.open();
        self = a0;
        s1 = 1;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x80139818, 3);
            CALL(resident_80051B70(self, stage_b_assets::set_up_argument, set_up_id), 0x80139824, 2);
            // A nonzero answer leaves the main state unchanged, so the next call tries the set-up
            // again and nothing has been placed yet.
            if (v0) goto finish;
            BLOCK(0x8013982C, 24);
            take_place();
            CALL(resident_80041194(self, 0, 1, 0), 0x8013988C, 5);
            // The negated heading is written to linked record 0 only here, after the call above;
            // the running state does not refresh it.
            self->linked_record_C0(0)->half_0A() = -self->heading();
        }
        WHEN(Life::running) {
            BLOCK(0x801398A0, 2);
            CALL(resident_8007778C(self), 0x801398A8, 2);
            // The second call depends on the answer of the first: on 0 the actor does nothing more
            // in this call.
            if (!test_answer) goto finish;
            BLOCK(0x801398B0, 2);
            CALL(resident_800517F8(self), 0x801398B8, 2);
        }
        WHEN(Life::handed_to_8007A624) {
            BLOCK(0x801398C0, 2);
            // The main state is left as it is, so a further call of this routine would come here
            // again.
            CALL(resident_8007A624(self), 0x801398C8);
        }
    finish:
        BLOCK(0x801398C8, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801397C0, fixed_position_behaviour());
