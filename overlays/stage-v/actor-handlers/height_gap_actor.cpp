// An actor whose active state is one resident call: while `object_gate_byte` is clear it hands the height gap between
// ref_position and itself to resident_800778E4, while the byte is set it calls resident_8007778C.
#include "game/stage_objects.h"
#include "overlays/stage-v/actor-handlers/set_up.h"

namespace stage_v::height_gap_actor {
namespace {

using namespace actor_handlers;

constexpr s32 set_up_id = 1;
constexpr SetUpValues set_up_values{32, 64, 0, 2172};

/// a0: the actor. No result: v0 keeps what the last call or test left.
Answer run_height_gap_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    // The compiler keeps 1 in s1 for the state test and for the set-up's store to the kind/active byte after the call.
    constexpr Int state{v1}, scratch{v0}, one{s1};

    ROUTINE(0x80114CF8, 9) {
        frame.open();
        self = a0;
        one = 1;
        state = self->main_state();
        {
            const bool active = state == one;
            scratch = s32(state) < 2;
            if (active) goto active;
        }
        RUN(0x80114D1C, 0x80114D64, test_state_and_set_up(self, state, scratch, one, set_up_id, set_up_values));
        SELECT(verdict())
        WHEN(Tested::set_up) {
            CALL(resident_800517F8(self), 0x80114D94, 2);
            goto finish;
        }
        WHEN(Tested::state_3) goto call_8007A624;
        else goto finish;

    active:
        BLOCK(0x80114D9C, 5);
        if (object_gate_byte == 0) goto gate_clear;
        BLOCK(0x80114DB0, 2);
        CALL(resident_8007778C(self), 0x80114DB8, 2);
        goto finish;
    gate_clear:
        BLOCK(0x80114DC0, 7);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x80114DDC, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x80114DE4, 2);
        CALL(resident_8007A624(self), 0x80114DEC);
    finish:
        BLOCK(0x80114DEC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::height_gap_actor

BODY(stage_v, func_80114CF8, stage_v::height_gap_actor::run_height_gap_actor());
