// Stage U's main actor follow routine: at set-up it writes a fixed view position into the view record; then, while the
// main actor's tag byte is 9, it makes the record follow the main actor and hands the view record, a stack point at
// that same fixed position and the number 224 to a resident routine. Bit 7 of the record's +0x64 tells, after each
// call, whether it acted.
#include "game/camera.h"
#include "game/follow_record.h"
#include "game/game.h"
#include "game/transform.h"

namespace stage_u::follow {
namespace {

/// The record's state byte +2; the routine returns at once from 2 on.
enum State : u8 { set_up, run };

/// The main actor's tag byte with which the routine acts.
constexpr u8 follow_tag = 9;
/// The view position of the set-up, and the stack point.
constexpr s16 fixed_x = 3082, fixed_y = -5464, fixed_z = 4801;

/// a0: the record.
Answer follow_on_tag() {
    constexpr Frame frame{40, 32, ra};
    // Only the integer halves are written; the fraction halves keep whatever the stack held.
    constexpr LocalRecord<Position> stack_point{16};
    constexpr Ref<FollowRecord> self{a0};
    // The flags stay out of a2, which resident_8006E3F4 finds as it came.
    constexpr Int state{v1}, flags{v0};

    ROUTINE(0x8010A248, 6) {
        frame.open();
        state = self->state();
        if (state == State::set_up) goto set_up;
        BLOCK(0x8010A260, 3);
        if (state == State::run) goto follow;
        BLOCK(0x8010A26C, 2);  // any other state
        goto finish;

    set_up:
        BLOCK(0x8010A274, 16);
        set_up_at(self, view_record, fixed_x, fixed_y, fixed_z);

    follow:
        JOIN(0x8010A2B4, 8);
        flags = self->flags() & flags_bits_0_to_6;
        self->flags() = flags;
        if (main_actor->tag_byte() != follow_tag) goto finish;
        BLOCK(0x8010A2D4, 11);
        self->flags() = flags | flags_bit_7;
        self->position()->x() = u16(main_actor->x());
        self->position()->y() = u16(main_actor->y());
        self->position()->z() = u16(main_actor->z());
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010A300, 11);
        stack_point->x() = fixed_x;
        stack_point->y() = fixed_y;
        stack_point->z() = fixed_z;
        CALL(resident_8006CEC4(view_record, stack_point, resident_8006CEC4_a2), 0x8010A32C);

    finish:
        BLOCK(0x8010A32C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::follow

BODY(stage_u, func_8010A248, stage_u::follow::follow_on_tag());
