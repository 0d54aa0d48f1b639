// One frame of an actor: the movement step and two resident routines, then two resident tests at offsets -90 and
// +90; where either answers nonzero, the actor goes back to main state 0.
#include "game/game.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-e/routines.h"

namespace actor_step {
namespace {

constexpr s32 test_offset = 90;

/// Answers the last test's answer, nonzero when the states were reset.
Answer step_and_test() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<Actor> self{s1};
    constexpr Ref<ActorFrom60> at_60{s0};  // actor + 0x60
    constexpr Int answer{v0};

    STORES(0x80119F14, 0x80119F1C, 0x80119F20, 0x80119F54, 0x80119F74, 0x80119F78, 0x80119F7C);
    ROUTINE(0x80119F10, 7) {
        frame.open();
        self = a0;
        at_60 = self.get().address + from_60_offset;
        CALL(travel_step(self), 0x80119F2C, 2);
        CALL(resident_8004766C(self), 0x80119F34, 2);
        CALL(resident_80049760(self), 0x80119F3C, 7);
        a0 = self;
        a1 = 0;
        v0 = u16(scratch_1F8001A0);
        a2 = -test_offset;
        at_60->target_heading() = v0;
        CALL(resident_800493E8(a0, a1, a2), 0x80119F58, 2);
        a0 = self;
        if (answer != 0) goto reset;
        BLOCK(0x80119F60, 3);
        CALL(resident_80049250(self, 0, test_offset), 0x80119F6C, 2);
        if (answer == 0) goto out;
    reset:
        BLOCK(0x80119F74, 2);
        self->main_state_05() = 0;
        self->sub_state() = 0;
    out:
        JOIN(0x80119F7C, 6);
        self->flag_29() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace actor_step

BODY(stage_e, func_80119F10, actor_step::step_and_test());
