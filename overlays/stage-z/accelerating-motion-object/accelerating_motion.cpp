// An object that moves along y at a rate that grows by a fixed step up to a cap until the resident end test answers,
// and then takes its heading and +0x58 from the scratchpad.
#include "game/scratchpad.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace {

struct AcceleratingObject : Actor {
    FIELD(u16, rate_step, 0x50)
};

enum SubState { setting_up, moving };

constexpr int set_up_rate_step = 2048, rate_cap = 12288;

constexpr Ref<AcceleratingObject> self{s0};

/// Answers 1 on the call on which the motion ends.
Answer accelerate() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1}, answer{v0}, new_rate{v1};

    ROUTINE(0x801146E8, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x801146FC, 9);
        if (stage_objects::area_bit_set()) {
            BLOCK(0x80114738, 2);
            CALL(contact_stack_push(self), 0x80114740);  // stage Z: onto "the overlay's record stack"
        } else {
            BLOCK(0x80114720, 2);
            CALL(push_if_in_current_zone(self), 0x80114728, 2);  // the selection routine
            if (v0 == 0) goto answer_0;
            BLOCK(0x80114730, 2);
        }
        BLOCK(0x80114740, 4);
        if ((sub_state = self->sub_state()) == setting_up) {
            BLOCK(0x80114758, 5);
            self->sub_state() = moving;
            CALL(resident_8004766C(self), 0x8011476C, 2);
            CALL(resident_80048750(self), 0x80114774, 7);
            self->rate_4A() = 0;
            self->rate_step() = set_up_rate_step;
            self->heading() = u16(scratch_1F8001A0);
            goto motion;
        }
        BLOCK(0x80114750, 2);
        if (sub_state != moving) goto tail;
    motion:
        BLOCK(0x80114790, 12);
        {
            const s16 rate = self->rate_4A();
            const s32 y = self->fine_y();
            new_rate = s16(rate + self->rate_step());
            self->rate_4A() = new_rate;
            self->fine_y() = y + (rate << 8);
        }
        if (new_rate > rate_cap) {  // the rate as it was stored, not read again
            BLOCK(0x801147C0, 2);
            self->rate_4A() = rate_cap;
        }
    tail:
        JOIN(0x801147C8, 2);
        CALL(resident_800517F8(self), 0x801147D0, 2);
        CALL(resident_8004766C(self), 0x801147D8, 8);
        a2 = self->half_86();                                                        // read before +0x84
        CALL(resident_80049250(self, 0, s16(a2 - self->half_84())), 0x801147F8, 2);  // the end test
        if (v0 == 0) goto answer_0;
        BLOCK(0x80114800, 2);
        CALL(resident_80048750(self), 0x80114808, 7);
        self->sub_state() = setting_up;
        self->heading() = u16(scratch_1F8001A0);
        self->half_58() = u16(scratch_1F8001A2);
        answer = 1;
        goto finish;
    answer_0:
        BLOCK(0x80114824, 1);
        answer = 0;
    finish:
        JOIN(0x80114828, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801146E8, accelerate());
