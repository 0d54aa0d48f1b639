// A routine that takes the main actor over and moves it in a straight line to the target point of its move
// record: it measures the way on its first call, turns the main actor to it as the target's turn mode asks, then
// moves it there over a number of calls that its speed gives, keeping a state set on it, with an event call on some
// calls. Answers 1 on every call that finds the move complete. Stage K holds the same routine.
#include "game/main_actor.h"
#include "game/maths.h"
#include "game/mode.h"
#include "game/services.h"

namespace stage_h::main_actor_move {
namespace {

/// The record that the move_record points to: the end point of the move and the turn mode.
struct MoveTarget : Record {
    FIELD(u16, end_x, 0x04)
    FIELD(u16, end_z, 0x06)
    FIELD(s16, turn_mode, 0x0A)  // 0 no turn, 1 turn before moving, -1 face the target at once, else turn on the way
};

/// The move record that a0 names on each call.
struct MoveRecord : Record {
    FIELD(s16, remaining, 0x44)  // the remaining part of the path, in 4096ths
    FIELD(s16, dx, 0x48)         // from the start to the target
    FIELD(s16, dz, 0x4C)
    /// The speed in its upper byte; the first call leaves the number of calls there, then the step per call.
    FIELD(u16, speed_or_step, 0x64)  // the speed in its upper byte, then the calls, then the step per call
    FIELD(s8, units_per_call, 0x65)  // the speed, as the first call reads it; 0 means the default of 10
    FIELD(s16, heading_to_target, 0x66)
    FIELD(u16, event_flags, 0x68)
    FIELD(u8, event_call_a0, 0x6A)
    FIELD(s8, event_call_a2, 0x6B)
    FIELD(Ptr<MoveTarget>, move_target, 0x6C)
    FIELD(u16, kept_state, 0x72)  // bits 0-11: the state kept on the main actor; bit 15: no closing call
    FIELD(u16, target_x, 0x74)
    FIELD(u16, target_z, 0x76)
    FIELD(u8, move_state, 0x78)
};

/// The linked record that the main actor's word +0x38 names; its byte +4 is the watched byte of the edge mode.
struct LinkedRecord : Record {
    FIELD(u8, watched, 0x04)
};

enum : u8 { start, turning, moving };
enum : s16 { no_turn = 0, turn_before_moving = 1, face_at_once = -1 };

/// Bits of MoveRecord::event_flags. In masked mode (one of bits 0-5 set), the event comes on the calls on which
/// scratch_1F80017C AND the flags (all 16 bits of them) is 0; else in edge mode, once each time the watched byte turns
/// nonzero.
constexpr u16 masked_mode_bits = 0x3F, edge_mode = 0x80, edge_latch = 0x40;
constexpr u16 kept_state_bits = 0xFFF, no_closing_call = 0x8000;

constexpr u8 state_33 = 33;
constexpr s32 default_speed = 10, whole_path = 4096, turn_call_a2 = 256;
constexpr s32 change_state_a2 = 4, closing_call_a1 = 2, closing_call_a2 = 4;

/// a0: the move_record. One call of the move.
Answer move_to_point() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<MoveRecord> self{s0};
    constexpr Ref<MoveTarget> target{s1};
    constexpr Int mode{s2}, speed{s5}, state{v1}, turned{v0}, flags{v1};
    constexpr Var<s16> dx{s3}, dz{s4};

    ROUTINE(0x8011A620, 19) {
        frame.open();
        self = a0;
        target = self->move_target();
        mode = s16(target->turn_mode());
        state = self->move_state();
        if (state == turning) goto turn;
        BLOCK(0x8011A66C, 2);
        if (state == moving) goto move;
        BLOCK(0x8011A674, 2);
        if (state != start) goto answer_zero;

        BLOCK(0x8011A67C, 34);
        main_actor->state() = state_33;
        main_actor->sub_state() = 0;
        speed = self->units_per_call();
        if (speed == 0) speed = default_speed;
        {
            const u16 x = self->target_x();
            const u16 from_x = main_actor->x();
            self->dx() = s16(x - from_x);
            dx = x - from_x;
        }
        {
            const u16 z = self->target_z();
            const u16 from_z = main_actor->z();
            self->dz() = s16(z - from_z);
            dz = z - from_z;
        }
        a0 = mul(dz, dz);
        v0 = mul(dx, dx);
        a0 = a0 + v0;
        CALL(resident_isqrt(a0), 0x8011A704, 16);
        {
            // Neither division can trap: the speed is never 0 and the count is made at least 1.
            const u16 calls = u16(divide(s16(v0), speed));
            self->speed_or_step() = calls;
            if (calls != 0) goto counted;
        }
        BLOCK(0x8011A744, 2);
        self->speed_or_step() = 1;
    counted:
        JOIN(0x8011A74C, 19);
        {
            const s16 calls = s16(self->speed_or_step());
            self->remaining() = whole_path;
            self->speed_or_step() = u16(divide(whole_path, calls));
        }
        if (mode != no_turn) goto aim;
        BLOCK(0x8011A798, 4);
        self->move_state() = moving;
        goto answer_zero;

    aim:
        BLOCK(0x8011A7A8, 3);
        if (mode != face_at_once) goto measure_heading;
        BLOCK(0x8011A7B4, 5);
        CALL(resident_atan2(-dz, dx), 0x8011A7C8, 3);
        main_actor->heading() = v0 & angle_mask;
    measure_heading:
        JOIN(0x8011A7D4, 3);
        CALL(resident_atan2(-dz, dx), 0x8011A7E0, 4);
        self->heading_to_target() = v0 & angle_mask;
        self->move_state() = self->move_state() + 1;

    turn:
        JOIN(0x8011A7F0, 5);
        CALL(resident_80041438(main_actor, self->heading_to_target(), turn_call_a2), 0x8011A804, 2);
        if (turned == 0) goto turned_or_not;
        BLOCK(0x8011A80C, 3);
        self->move_state() = self->move_state() + 1;
    turned_or_not:
        JOIN(0x8011A818, 3);
        if (mode == turn_before_moving) goto answer_zero;

    move:
        BLOCK(0x8011A824, 8);
        CALL(resident_object_change_state(main_actor, self->kept_state() & kept_state_bits, change_state_a2),
             0x8011A844, 7);
        {
            const s16 left = self->remaining();
            const s16 step = s16(self->speed_or_step());
            self->remaining() = s16(left - step);
            if (s16(left - step) > 0) goto move_step;
        }
        BLOCK(0x8011A860, 1);
        self->remaining() = 0;
    move_step:
        // The products round toward zero: 4095 is added to a negative one before the shift.
        JOIN(0x8011A864, 6);
        {
            const s16 left = self->remaining();
            v0 = mul(left, self->dx());
            if (s32(v0) >= 0) goto x_rounded;
        }
        BLOCK(0x8011A87C, 1);
        v0 = v0 + 4095;
    x_rounded:
        JOIN(0x8011A880, 12);
        {
            const u16 end_x = target->end_x();
            main_actor->x() = s16(end_x - (s32(v0) >> 12));
            const s16 left = self->remaining();
            v0 = mul(left, self->dz());
            if (s32(v0) >= 0) goto z_rounded;
        }
        BLOCK(0x8011A8B0, 2);
        v0 = v0 + 4095;
    z_rounded:
        JOIN(0x8011A8B8, 6);
        {
            const u16 end_z = target->end_z();
            main_actor->z() = s16(end_z - (s32(v0) >> 12));
        }
        if (self->remaining() != 0) goto events;
        BLOCK(0x8011A8D0, 2);
        if ((self->kept_state() & no_closing_call) != 0) goto answer_one;
        BLOCK(0x8011A8D8, 9);
        CALL(resident_80054DAC(main_actor, closing_call_a1, closing_call_a2), 0x8011A8FC, 2);
        goto answer_one;

    events:
        BLOCK(0x8011A904, 4);
        flags = self->event_flags();
        if (flags == 0) goto answer_zero;
        BLOCK(0x8011A914, 2);
        if ((flags & masked_mode_bits) == 0) goto edge;
        BLOCK(0x8011A91C, 5);
        if ((scratch_1F80017C & flags) != 0) goto answer_zero;
        BLOCK(0x8011A930, 2);
        goto event_call;

    edge:
        BLOCK(0x8011A938, 3);
        if ((flags & edge_mode) == 0) goto answer_zero;
        BLOCK(0x8011A944, 6);
        {
            const Ptr<LinkedRecord> linked = main_actor->record_38().as<LinkedRecord>();
            if (linked->watched() != 0) goto watched_nonzero;
        }
        BLOCK(0x8011A95C, 3);
        self->event_flags() = flags & ~edge_latch;
        goto answer_zero;
    watched_nonzero:
        BLOCK(0x8011A968, 3);
        if ((flags & edge_latch) != 0) goto answer_zero;
        BLOCK(0x8011A974, 3);
        self->event_flags() = flags | edge_latch;
    event_call:
        JOIN(0x8011A980, 5);
        a0 = self->event_call_a0();
        a2 = self->event_call_a2();
        CALL(resident_80074590(a0, 0, a2), 0x8011A994);

    answer_zero:
        BLOCK(0x8011A994, 2);
        v0 = 0;
        goto leave;
    answer_one:
        BLOCK(0x8011A99C, 1);
        v0 = 1;
    leave:
        JOIN(0x8011A9A0, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::main_actor_move

BODY(stage_h, func_8011A620, stage_h::main_actor_move::move_to_point());
BODY(stage_k, func_801122B4, stage_h::main_actor_move::move_to_point());
