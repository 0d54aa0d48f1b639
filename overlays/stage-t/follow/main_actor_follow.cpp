// Stage T's main actor follow routine: at set-up it writes a fixed view position into the view record; then it makes
// the record follow the main actor, and hands the view record, the number 224 and a stack point that lies 600 units
// from a fixed anchor, along the angle that resident_800782B0 gives for the anchor and the record turned by half a
// turn, to a resident routine. Its return move sets the main actor's x to 3714 and z to 2103 when its tag byte is 8,
// its y is less than -12800 and its x is less than 3714.
#include "game/camera.h"
#include "game/follow_record.h"
#include "game/game.h"
#include "game/services.h"
#include "game/transform.h"

namespace stage_t::follow {
namespace {

/// The record's state byte +2; the routine returns at once from 2 on.
enum State : u8 { set_up, run };

/// The view position that the set-up writes.
constexpr s16 set_up_x = 3300, set_up_y = -1804, set_up_z = 3700;
/// The anchor, and how far from it the stack point lies.
constexpr s16 anchor_x = 3300, anchor_z = 3700;
constexpr s32 anchor_distance = 600;
/// The stack point's y is the record's plus this, and at most height_cap.
constexpr s32 height_offset = 640;
constexpr s16 height_cap = -1804;
/// The record's y is the main actor's less this.
constexpr s32 y_offset = 200;

/// The return move: a main actor with tag byte return_tag, a y below return_y and an x below return_x is put at
/// return_x, return_z.
constexpr u8 return_tag = 8;
constexpr s16 return_y = -12800, return_x = 3714, return_z = 2103;

/// a0: the record.
Answer follow_main_actor() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    // Only the integer halves are written; the fraction halves keep whatever the stack held.
    constexpr LocalRecord<Position> stack_point{16};
    constexpr Ref<FollowRecord> self{s1};
    // The turned angle until the cosine is in, then the anchor distance's share along x.
    constexpr Int turned{s0}, offset_x{s0};
    constexpr Int state{v1}, angle{v0}, cosine{v0}, sine{v0}, height{v0};

    ROUTINE(0x8010A5B8, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == State::set_up) goto set_up;
        BLOCK(0x8010A5D8, 3);
        if (state == State::run) goto follow;
        BLOCK(0x8010A5E4, 2);  // any other state
        goto finish;

    set_up:
        BLOCK(0x8010A5EC, 16);
        set_up_at(self, view_record, set_up_x, set_up_y, set_up_z);
        self->flags() = self->flags() | flags_bit_7;

    follow:
        JOIN(0x8010A62C, 5);
        IF (main_actor->tag_byte() == return_tag, AND(0x8010A640, 5, main_actor->y() < return_y),
            AND(0x8010A654, 4, main_actor->x() < return_x)) {
            BLOCK(0x8010A664, 4);
            main_actor->x() = return_x;
            main_actor->z() = return_z;
        }
        JOIN(0x8010A674, 14);
        self->position()->x() = u16(main_actor->x());
        self->position()->y() = u16(main_actor->y()) - y_offset;
        self->position()->z() = u16(main_actor->z());
        CALL(resident_8006E3F4(self, self->position()), 0x8010A6AC, 8);
        stack_point->x() = anchor_x;
        stack_point->z() = anchor_z;
        a1 = self->position()->x();
        a2 = self->position()->z();
        CALL(resident_800782B0(word(stack_point), a1, a2), 0x8010A6CC, 5);
        turned = s16(angle + half_turn);
        CALL(resident_cos(turned), 0x8010A6E0, 9);
        a0 = turned;
        offset_x = (anchor_distance * s32(cosine)) >> 12;
        CALL(resident_sin(a0), 0x8010A704, 20);  // stage-t-01's secondary entry, to which the flow controller leaves
        stack_point->x() = u16(stack_point->x()) + offset_x;
        stack_point->z() = u16(stack_point->z()) - ((anchor_distance * s32(sine)) >> 12);
        height = u16(self->position()->y()) + height_offset;
        stack_point->y() = height;
        if (s16(height) > height_cap) {
            BLOCK(0x8010A754, 2);
            stack_point->y() = height_cap;
        }
        JOIN(0x8010A75C, 5);
        CALL(resident_8006CEC4(view_record, stack_point, resident_8006CEC4_a2), 0x8010A770);

    finish:
        BLOCK(0x8010A770, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_t::follow

BODY(stage_t, func_8010A5B8, stage_t::follow::follow_main_actor());
