// A two-state routine that places a position in the scratchpad and, while the main actor's byte +0x2A is 9, copies the
// main actor's position into itself and hands both positions to the resident program.
#include "game/follow_record.h"
#include "game/game.h"
#include "game/transform.h"

namespace stage_r::stage_library {
namespace {

/// The states of byte +2.
enum State : u8 { set_up, run };

/// The record follows the main actor while the main actor's byte +0x2A holds this value.
constexpr u8 follow_value_2A = 9;
/// The value of object_gate_byte at which the work is skipped.
constexpr u8 skip_gate_value = 1;
/// The position that the set-up places in the scratchpad.
constexpr s16 position_x = 3845, position_y = -1804, position_z = 4748;

/// a0: the record.
Answer follow_main_actor() {
    constexpr Frame frame{40, 32, ra};
    // Only the integer halves are written.
    constexpr LocalRecord<Position> stack_position{16};
    constexpr Ref<FollowRecord> self{a0};
    constexpr Ref<Actor> followed{a1};
    constexpr Int state{v1}, cleared{a2};

    STORES(0x80109FBC, 0x80109FF0, 0x80109FF4, 0x8010A004, 0x8010A00C, 0x8010A014, 0x8010A01C, 0x8010A040, 0x8010A054,
           0x8010A060, 0x8010A06C, 0x8010A07C, 0x8010A090, 0x8010A098, 0x8010A0A8);
    ROUTINE(0x80109FB4, 7) {
        frame.open();
        followed = main_actor;
        state = self->state();
        if (state == State::set_up) goto set_up;
        BLOCK(0x80109FD0, 3);
        if (state == State::run) goto follow;
        BLOCK(0x80109FDC, 2);
        goto finish;

    set_up:
        BLOCK(0x80109FE4, 16);
        v1 = scratchpad_position;
        set_up_at(self, scratchpad_position, position_x, position_y, position_z);

    follow:
        JOIN(0x8010A024, 4);
        if (object_gate_byte == skip_gate_value) goto finish;
        BLOCK(0x8010A034, 8);
        cleared = self->flags() & flags_bits_0_to_6;
        self->flags() = cleared;
        if (followed->byte_2A() != follow_value_2A) goto finish;
        BLOCK(0x8010A054, 11);
        self->flags() = cleared | flags_bit_7;
        self->position()->x() = u16(followed->x());
        self->position()->y() = u16(followed->y());
        self->position()->z() = u16(followed->z());
        CALL(resident_8006E3F4(self, followed->position(), cleared), 0x8010A080, 11);
        stack_position->x() = position_x;
        stack_position->y() = position_y;
        stack_position->z() = position_z;
        CALL(resident_8006CEC4(scratchpad_position, stack_position, resident_8006CEC4_a2), 0x8010A0AC);

    finish:
        BLOCK(0x8010A0AC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::stage_library

BODY(stage_r, func_80109FB4, stage_r::stage_library::follow_main_actor());
