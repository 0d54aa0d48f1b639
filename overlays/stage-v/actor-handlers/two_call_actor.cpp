// An actor whose active state is two resident calls: resident_800517F8 in each frame in which resident_8007778C
// answers nonzero.
#include "overlays/stage-v/actor-handlers/set_up.h"

namespace stage_v::two_call_actor {
namespace {

using namespace actor_handlers;

constexpr s32 set_up_id = 0;
constexpr SetUpValues set_up_values{140, 280, 203, 400};

/// a0: the actor. No result: v0 keeps what the last call or test left.
Answer run_two_call_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    // The compiler keeps 1 in s1 for the state test and for the set-up's store to the kind/active byte after the call.
    constexpr Int state{v1}, scratch{v0}, one{s1};

    ROUTINE(0x80115228, 9) {
        frame.open();
        self = a0;
        one = 1;
        state = self->main_state();
        {
            const bool active = state == one;
            scratch = s32(state) < 2;
            if (active) goto active;
        }
        RUN(0x8011524C, 0x80115294, test_state_and_set_up(self, state, scratch, one, set_up_id, set_up_values));
        SELECT(verdict())
        WHEN(Tested::state_3) goto call_8007A624;
        else goto finish;

    active:
        BLOCK(0x801152C4, 2);
        CALL(resident_8007778C(self), 0x801152CC, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801152D4, 2);
        CALL(resident_800517F8(self), 0x801152DC, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x801152E4, 2);
        CALL(resident_8007A624(self), 0x801152EC);
    finish:
        BLOCK(0x801152EC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::two_call_actor

BODY(stage_v, func_80115228, stage_v::two_call_actor::run_two_call_actor());
