// One frame of the oscillating object's travel: its y goes back and forth between two turning points at a constant
// speed, and kinds 1 and 2 may get the pause pulse at the end of the y-decreasing half. The steps branch into one
// another, and whichever ends the frame returns straight to the caller.
#include "game/game.h"
#include "game/stage-z/floating_object.h"

namespace {

using stage_z::FloatingObject;

enum SubState : u8 { moving, pause_pulse };

constexpr u32 pause_pulse_kinds = 2;  // kinds 1 and 2

constexpr Ref<FloatingObject> self{a1};
constexpr Int one{a2};

/// Answers whether the half-cycle has come to its turning point.
bool advance(s32 by) {
    const s16 frame = s16(self->half_cycle_frame() + 1);
    const s32 y = self->fine_y();
    self->half_cycle_frame() = frame;
    self->fine_y() = y + by;
    return frame >= self->half_cycle_length();
}

Answer move_between_turning_points() {
    constexpr Int sub_state{v1};

    STORES(0x8012C9C4, 0x8012C9CC, 0x8012C9E8, 0x8012C9F8, 0x8012CA24, 0x8012CA40, 0x8012CA48, 0x8012CA60, 0x8012CA68,
           0x8012CA6C);
    ROUTINE(0x8012C978, 5) {
        self = a0;
        v0 = 1;
        sub_state = self->sub_state();
        if (sub_state == moving) goto decreasing_half;
        BLOCK(0x8012C98C, 2);
        if (sub_state == pause_pulse) goto end_pause_pulse;
    bare_return:
        BLOCK(0x8012C994, 2);
        return ret();

    decreasing_half:
        BLOCK(0x8012C99C, 4);
        one = 1;
        if (self->direction() != one) goto increasing_half;
        BLOCK(0x8012C9AC, 14);
        if (!advance(-(self->speed_4A() << 8))) goto bare_return;
        BLOCK(0x8012C9E4, 6);
        self->direction() = 0;
        self->half_cycle_frame() = 0;
        JOIN(0x8012C9FC, 4);
        v0 = 0;
        if (word(self->kind_03() - 1) < pause_pulse_kinds) {
            BLOCK(0x8012CA0C, 2);
            v0 = progress_800BF9CA;
        }
        JOIN(0x8012CA14, 5);
        if (!(v0 & 1)) return jump_to(0x8012CA70);
        ++self->sub_state();
        return ret();

    increasing_half:
        BLOCK(0x8012CA28, 14);
        if (!advance(self->speed_4A() << 8)) return jump_to(0x8012CA70);
        BLOCK(0x8012CA60, 3);
        self->direction() = one;
        self->half_cycle_frame() = 0;
        return ret();

    end_pause_pulse:
        BLOCK(0x8012CA6C, 3);
        self->sub_state() = moving;
        ENTRY(0x8012CA70, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_8012C978, move_between_turning_points());
