// A routine of stage G reached through a handler table: hands the object a point level with the record at 0x1F800214
// once, and then answers whether that record's variant byte has come down to 0.
#include "game/game.h"
#include "game/services.h"

namespace stage_g::position_hand_off {
namespace {

enum Step : u8 { handing_off, waiting };

constexpr s16 hand_off_x = 9380;
constexpr s32 call_80070F00_a1 = 1, call_800708B4_a0 = 3;

/// Answers 0 on the frame of the hand-off and while it waits, 1 once the second record's variant byte reads 0.
Answer hand_off_and_wait() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Actor> second{v1};
    constexpr LocalRecord<Position> point{16};
    constexpr Int step{v0};

    ROUTINE(0x80122A28, 9) {
        frame.open();
        self = a0;
        step = self->step_byte();
        second = scratch_actor_ptr;
        if (step == handing_off) goto hand_off;
        BLOCK(0x80122A4C, 2);
        if (step == waiting) goto wait;
        BLOCK(0x80122A54, 2);
        v0 = 0;
        goto leave;

        // Only the whole halves of the point are written; its fractions keep what the stack held.
    hand_off:
        BLOCK(0x80122A5C, 10);
        point->x() = hand_off_x;
        point->y() = second->y();
        point->z() = second->z();
        CALL(resident_80070F00(self, call_80070F00_a1, point), 0x80122A84, 2);
        CALL(resident_800708B4(call_800708B4_a0), 0x80122A8C, 5);
        self->step_byte() = u8(self->step_byte() + 1);
        v0 = 0;
        goto leave;

    wait:
        BLOCK(0x80122AA0, 4);
        v0 = second->variant();
        if (v0 == 0) {
            v0 = 1;
            goto leave;
        }
        BLOCK(0x80122AB0, 1);
        v0 = 0;
    leave:
        JOIN(0x80122AB4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::position_hand_off

BODY(stage_g, func_80122A28, stage_g::position_hand_off::hand_off_and_wait());
