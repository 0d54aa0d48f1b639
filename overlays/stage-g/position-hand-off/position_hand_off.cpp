// A routine of stage G reached through a handler table in overlay data or from the resident program: once, it builds a
// position from x 9380 and the y and z of the record at 0x1F800214 and hands it with the object to resident_80070F00;
// later it reports whether that record's byte +3 is 0.
#include "game/game.h"
#include "game/services.h"

namespace stage_g::position_hand_off {
namespace {

/// Actor::routine_state.
enum State : u8 { hand_off_not_made, hand_off_made };

constexpr s16 hand_off_x = 9380;
constexpr s32 call_80070F00_a1 = 1, call_800708B4_a0 = 3;

/// Answers 0 after the hand-off and while the second record's +3 is nonzero, 1 once it is 0.
Answer hand_off_and_wait() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Actor> object{s0};
    constexpr Ref<Actor> second{v1};
    constexpr LocalRecord<Position> position_buffer{16};
    constexpr Int state{v0};

    ROUTINE(0x80122A28, 9) {
        frame.open();
        object = a0;
        state = object->routine_state();
        second = second_record_ptr;
        if (state == hand_off_not_made) goto hand_off;
        BLOCK(0x80122A4C, 2);
        if (state == hand_off_made) goto poll;
        BLOCK(0x80122A54, 2);
        v0 = 0;
        goto leave;

        // Only the whole halves of the position buffer are written; its fractions keep what the stack held.
    hand_off:
        BLOCK(0x80122A5C, 10);
        position_buffer->x() = hand_off_x;
        position_buffer->y() = second->y();
        position_buffer->z() = second->z();
        CALL(resident_80070F00(object, call_80070F00_a1, position_buffer), 0x80122A84, 2);
        CALL(resident_800708B4(call_800708B4_a0), 0x80122A8C, 5);
        object->routine_state() = u8(object->routine_state() + 1);
        v0 = 0;
        goto leave;

    poll:
        BLOCK(0x80122AA0, 4);
        v0 = second->byte_03();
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
