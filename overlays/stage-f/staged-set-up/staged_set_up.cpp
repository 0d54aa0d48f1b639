// Sets an actor up in two steps: a table of overlay data is handed to resident_80040D68 once a progress byte allows,
// and the set-up is over once resident_8007101C answers nonzero and the set-up status reads 255. Every call ends by
// handing the actor to resident_80070E60 and resident_8004190C.
#include "game/game.h"

namespace {

enum SubState : u8 { sub_state_0, sub_state_1, sub_state_2 };

constexpr Address set_up_table = 0x80132E34;
constexpr u8 status_after_first_step = 2, status_ending_second_step = 255;

constexpr Ref<Actor> self{s1};
constexpr Int answer_8007101C{s0};

Answer staged_set_up() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int sub_state{v1};

    STORES(0x8011538C, 0x80115394, 0x80115398, 0x801153F4, 0x80115434);
    ROUTINE(0x80115388, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == sub_state_1) goto sub_state_1;
        BLOCK(0x801153AC, 2);
        if (s32(sub_state) >= 2) goto closing;
        BLOCK(0x801153B4, 2);
        if (sub_state != sub_state_0) goto closing;
        BLOCK(0x801153BC, 4);
        if (progress_800BF9D5 != 1) goto closing;  // sub-state 0 waits for it to read 1
        BLOCK(0x801153CC, 3);
        CALL(resident_80070F00(self, 0, 0), 0x801153D8, 4);
        CALL(resident_80040D68(self, set_up_table), 0x801153E8, 4);
        sub_state = self->sub_state();
        self->set_up_status() = status_after_first_step;
        goto advance;

    sub_state_1:
        BLOCK(0x801153F8, 3);
        CALL(resident_8007101C(self, 0), 0x80115404, 3);
        answer_8007101C = v0;
        CALL(resident_80041098(self), 0x80115410, 2);
        if (!answer_8007101C) goto closing;
        BLOCK(0x80115418, 4);
        if (self->set_up_status() != status_ending_second_step) goto closing;
        BLOCK(0x80115428, 2);
        sub_state = self->sub_state();
    advance:
        JOIN(0x80115430, 2);
        self->sub_state() = sub_state + 1;
    closing:
        JOIN(0x80115438, 2);
        CALL(resident_80070E60(self), 0x80115440, 2);
        CALL(resident_8004190C(self), 0x80115448, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_80115388, staged_set_up());
