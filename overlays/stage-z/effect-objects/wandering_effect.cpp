// An effect that lowers its y by a fixed step each frame while it wanders at random in x and z, stepping a phase as
// it goes; on each frame whose phase does not wrap it copies its word +0x38 to +0x34, and it ends on the first that
// finds it 0.
#include "game/word_copy_effect.h"

namespace {

using namespace word_copy_effect;

constexpr s32 y_step = 3, wander_mask = 7, wander_centre = 3;
constexpr Byte06SetUp byte_06_at_set_up{11, 8};

constexpr Ref<WordCopyEffect> self{s0};
constexpr Int random{v0};

s32 wander(s32 coordinate) { return coordinate - wander_centre + (random & wander_mask); }

Answer wandering_effect() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801380EC, 8) {
        frame.open();
        self = a0;
        RUN(0x8013810C, 0x8013814C, test_state_and_set_up(self, self->phase(), byte_06_at_set_up));
        SELECT(verdict())
        WHEN(Way::hand_over) goto hand_over;
        WHEN(Way::to_exit) goto done;
        JOIN(0x80138158, 5);
        self->y() -= y_step;
        CALL(resident_rand(), 0x8013816C, 6);
        self->x() = wander(u16(self->x()));
        CALL(resident_rand(), 0x80138184, 6);
        self->z() = wander(u16(self->z()));
        RUN(0x8013819C, 0x80138200, step_byte_07_and_copy(self, self->phase()));
        goto done;

    hand_over:
        BLOCK(0x80138208, 2);
        CALL(resident_8007A624(self), 0x80138210);
    done:
        BLOCK(0x80138210, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801380EC, wandering_effect());
