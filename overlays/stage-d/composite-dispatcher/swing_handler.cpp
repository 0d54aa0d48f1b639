// The composite actor's swing handler: swings sub-record 1's first angle between a lower and an upper limit, in a drive
// and a free swing, with bounces, pauses and restarts, and adds the change in height that the swing gives sub-record
// 2 to the main actor's y.
#include "game/game.h"
#include "game/maths.h"
#include "overlays/stage-d/composite-dispatcher/motion.h"

namespace stage_d::composite {
namespace {

// Advances one step of a swing per call. After five early tests it reads sub-record 1's angle into
// a signed working copy, lets the block picked by the sub-state change speed, angle and sub-state,
// and meets at a tail that stores the angle, places the side parts and runs one of two hit
// routines. The drive moves on when its timer runs out or a limit makes it bounce, a free swing
// that reaches or crosses angle 0 returns to sub-state 1, and restarts return to 0. The actor's
// fields and call_word_8014A270 carry the state from call to call.
constexpr Table<u32> sub_state_table{0x80109E04};
// A sub-state of 6 or more skips the table but still goes through the tail, so the angle is
// written back and a hit routine runs.
constexpr u32 sub_state_count = 6;
constexpr u8 byte_61_49 = 49, byte_61_65 = 65;  // with either, the handler changes nothing
// Speeds carry eight fraction bits, since the angle moves by speed >> 8: 0x1600 is 22 angle units
// a call and 0xA00 is 10. An acceleration of 0x200 changes that step by 2 a call.
constexpr s32 top_speed = 0x1600, bounce_speed = 0xA00, bounce_acceleration = 0x200;
constexpr s32 slow_restart = 0xC00, fast_restart = 0x1600;  // the restart speeds, by bit 15 of the mode half
constexpr s16 drive_frames = 3, short_pause = 15, long_pause = 30;

/// Bits of MovingComposite::drive_bits.
struct DriveBit {
    enum : u8 { bit_2 = 4, bit_7 = 0x80 };
};
/// Bits of Composite::mode that the swing reads.
struct SwingMode {
    // With pauses set, the drive skips its stop test and a free swing that passes a limit waits
    // instead of ending. stop_when_driven sends a driven swing to the stop test and makes a pause
    // end in a stop. no_bounce_or_stop leaves just the clamp to the limit in the drive block. fast
    // halves the pause from 30 to 15 and picks the higher restart speed.
    enum : u16 { pauses = 1, stop_when_driven = 2, no_bounce_or_stop = 4, fast = 0x8000 };
};

/// The height that sub-record 2's length (+4) gives at the angle whose sine the resident program has left in v0.
s32 height_at(Ref<MovingComposite> self) { return mul(-self->sub_record(2)->length(), v0) >> 12; }

/// The speed plus the acceleration, kept within the top speed either way. The bounds are held to the sum as it is
/// stored, not read back.
void integrate(Ref<MovingComposite> self) {
    const u16 before = self->angular_speed();
    const s16 speed = s16(u16(before + self->angular_acceleration()));
    self->angular_speed() = speed;
    // A speed of 0x1500 with an acceleration of 0x200 is first stored as 0x1700 and then replaced
    // by 0x1600.
    if (speed > top_speed) {
        self->angular_speed() = top_speed;
    } else if (speed < -top_speed) {
        self->angular_speed() = -top_speed;
    }
}

/// The end of a free swing or a pause: speed, acceleration and mode cleared, and the type and sub-state with them.
void stop_swing(Ref<MovingComposite> self) {
    self->angular_speed() = 0;
    self->angular_acceleration() = 0;
    self->mode() = 0;
    self->type() = 0;
    self->sub_state() = 0;
}

Answer swing_handler() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<MovingComposite> self{s1};
    // These names stand for registers, not separate variables. The s registers keep their values
    // across calls, which is why the angle, the height and both flags live there.
    constexpr Int entry_angle{s0}, angle{s3}, blocked_or_driven{s2}, height{s4}, carry_flag{s5};
    // t, step and old share v1, and value and d share v0, so writing one destroys the others. A
    // call's result also lands in v0 and must be copied or used before the next write to it.
    constexpr Int t{v1}, step{v1}, old{v1}, lo{a0}, hi{a1}, value{v0}, d{v0};

    ROUTINE(0x8012F5B4, 12) {
        frame.open();
        self = a0;
        // The frame is already open here, so even the early exits have to leave through back,
        // where it is closed.
        if (main_actor->byte_61() == byte_61_49) goto back;
        BLOCK(0x8012F5E4, 3);
        if (main_actor->byte_61() == byte_61_65) goto back;
        BLOCK(0x8012F5F0, 4);
        if (progress_800BF841 != 0) goto back;
        BLOCK(0x8012F600, 4);
        if (progress_800BF809 != 0) goto back;
        BLOCK(0x8012F610, 5);
        if ((self->half_7A() & 2) != 0) goto back;
        BLOCK(0x8012F624, 6);
        angle = self->sub_record(1)->angle_08();
        if (s16(angle) <= half_turn) goto read;
        BLOCK(0x8012F63C, 1);
        // The limit and side tests need a signed angle: 4095 becomes -1 here, and the mask in the
        // tail turns -1 back into 4095.
        angle = s16(angle | 0xF000);  // an angle of 2049..4095 reads as a - 4096
    read:
        JOIN(0x8012F640, 8);
        // The drive block compares this copy with the limits later, to tell a swing that has just
        // arrived from one that was already resting there.
        entry_angle = angle;
        carry_flag = 0;
        t = self->sub_state();
        if (u32(t) >= sub_state_count) goto tail;
        BLOCK(0x8012F660, 7);
        JUMP(sub_state_table[t])
        CASE(0x8012F688, 4) {  // the start block: the call with id 129 unless the blocked test clears s2
            if (self->call_gate() == 0) goto started;
            BLOCK(0x8012F698, 5);
            blocked_or_driven = 1;
            // A nonzero word means that an earlier call has not been ended yet, so a second one is
            // not made over it.
            if (call_word_8014A270 != 0) goto started;
            BLOCK(0x8012F6AC, 4);
            // Exactly on the lower limit, the call is withheld when bit 2 is set and the sign is
            // negative. In the other cases bit 7 decides, and withholds it when set.
            if (s16(angle) != self->lower_limit()) goto upper_test;
            BLOCK(0x8012F6BC, 4);
            if ((self->drive_bits() & DriveBit::bit_2) == 0) goto lower_bit_7;
            BLOCK(0x8012F6CC, 4);
            if (self->drive_sign() >= 0) goto lower_bit_7;
            BLOCK(0x8012F6DC, 2);
            blocked_or_driven = 0;
            goto call;
        lower_bit_7:
            BLOCK(0x8012F6E4, 2);
            if ((self->drive_bits() & DriveBit::bit_7) == 0) goto call;
            BLOCK(0x8012F6EC, 2);
            blocked_or_driven = 0;
            goto call;
        upper_test:
            BLOCK(0x8012F6F4, 4);
            if (s16(angle) != self->upper_limit()) goto call;
            BLOCK(0x8012F704, 4);
            // At the upper limit bit 2 settles the matter with the sign alone: a positive sign
            // withholds the call, zero or less makes it. Bit 7 is looked at just when bit 2 is
            // clear, and here it withholds the call when clear.
            if ((self->drive_bits() & DriveBit::bit_2) == 0) goto upper_bit_7;
            BLOCK(0x8012F714, 3);
            if (self->drive_sign() <= 0) goto call;
            BLOCK(0x8012F720, 2);
            blocked_or_driven = 0;
            goto call;
        upper_bit_7:
            BLOCK(0x8012F728, 2);
            if ((self->drive_bits() & DriveBit::bit_7) != 0) goto call;
            BLOCK(0x8012F730, 1);
            blocked_or_driven = 0;
        call:
            JOIN(0x8012F734, 4);
            if (blocked_or_driven != 1) goto started;
            BLOCK(0x8012F744, 3);
            a1 = -10;
            a2 = -14;
            if (s16(angle) >= 0) goto call_80074590;
            BLOCK(0x8012F750, 2);
            a1 = 0;
            a2 = 42;
        call_80074590:
            JOIN(0x8012F758, 2);
            CALL(resident_80074590(call_id_129, a1, a2), 0x8012F760, 1);
            // The result is kept because resident_80074AF0 takes it as its argument when the swing
            // stops or meets a limit.
            call_word_8014A270 = v0;
        started:
            JOIN(0x8012F764, 4);
            t = self->sub_state();  // read before the phase is cleared
            self->swing_phase() = 0;
            self->sub_state() = u8(t + 1);
            goto tail;
        }
        CASE(0x8012F774, 7) {  // the drive block
            value = u16(self->frame_timer() - 1);
            self->frame_timer() = value;
            // The timer has to go below 0, so a count of 3 lasts four calls: 2, 1, 0, then -1,
            // which reloads it and raises the sub-state. The rest of the block still runs in that
            // call.
            if (s16(value) >= 0) goto ask;  // the result, not read back
            BLOCK(0x8012F790, 5);
            self->frame_timer() = drive_frames;
            ++self->sub_state();
        ask:
            JOIN(0x8012F7A4, 3);
            CALL(test_push_direction(self, 1), 0x8012F7B0, 3);
            // The copy in s2 outlives the calls below, and the limit code reads it again to choose
            // between holding the swing at the limit and ending it.
            blocked_or_driven = v0;
            if (blocked_or_driven == 0) goto stop_test;
            BLOCK(0x8012F7BC, 5);
            if ((self->mode() & SwingMode::stop_when_driven) != 0) goto stop_test;
            BLOCK(0x8012F7D0, 3);
            if (blocked_or_driven != 1) goto drive;
            BLOCK(0x8012F7DC, 6);
            if ((main_actor->byte_145() & 1) != 0) goto drive;
            BLOCK(0x8012F7F4, 19);
            CALL(resident_sin(s16(angle)), 0x8012F840, 2);
            // This is the height before the angle moves. height_at takes the sine from v0, so
            // nothing may write v0 between the sine call and this line. With a length of 256 and a
            // sine of 2048 it gives -128.
            height = height_at(self);
            carry_flag = 1;
            goto drive;

        stop_test:
            BLOCK(0x8012F848, 3);
            if ((self->mode() & SwingMode::pauses) != 0) goto drive;
            BLOCK(0x8012F854, 2);
            value = u16(self->angular_speed());  // the speed, the acceleration for the sum, then the acceleration again
            value = s16(value + u16(self->angular_acceleration()));
            // A negative product means that the speed still runs against the acceleration, so the
            // swing goes on slowing. With an acceleration of -0x200, a speed of 0x300 gives a sum
            // of 0x100 and drives on; a speed of 0x100 gives -0x100 and stops. An acceleration of
            // 0 stops at once.
            if (mul(value, self->angular_acceleration()) < 0) goto drive;
            BLOCK(0x8012F85C, 2);
            self->type() = 0;
            self->sub_state() = 0;
            self->angular_speed() = 0;
            self->angular_acceleration() = 0;
            self->mode() = 0;
            self->swing_phase() = 0;
            if (call_word_8014A270 == 0) goto tail;
            BLOCK(0x8012F864, 3);
            CALL(resident_80074AF0(call_word_8014A270), 0x8012F870, 3);
            // Clearing the word lets the start block make its call again at the next swing.
            call_word_8014A270 = 0;
            goto tail;

        drive:
            BLOCK(0x8012F87C, 15);
            integrate(self);
            // The shift rounds down, so a speed of 0x80 gives no step while -0x80 gives -1.
            step = self->angular_speed() >> 8;
            angle = angle + step;
            lo = self->lower_limit();
            hi = self->upper_limit();
            if (s16(angle) < s16(lo)) goto past;
            BLOCK(0x8012F8B8, 3);
            if (s16(hi) < s16(angle)) goto past;
            BLOCK(0x8012F8C4, 3);
            // Phase 1 marks a swing that is rising from below angle 0. It survives the crossing to
            // positive angles, and a step of 0 or less within the limits clears it.
            if (s32(step) > 0) goto step_positive;
            BLOCK(0x8012F8D0, 2);
            self->swing_phase() = 0;
            goto tail;
        step_positive:
            BLOCK(0x8012F8D8, 3);
            if (s16(angle) >= 0) goto tail_kept;
            BLOCK(0x8012F8E4, 2);
            self->swing_phase() = 1;
            goto tail_kept;

        past:
            BLOCK(0x8012F920, 4);
            if (self->call_gate() == 0) goto side;
            BLOCK(0x8012F930, 3);
            // Without these two tests, a swing held against a limit would end and make the calls
            // again each time it was pushed past.
            if (s16(entry_angle) == self->lower_limit()) goto side;
            BLOCK(0x8012F93C, 2);
            if (s16(entry_angle) == self->upper_limit()) goto side;
            BLOCK(0x8012F944, 2);
            CALL(resident_80074AF0(call_word_8014A270), 0x8012F94C, 5);
            call_word_8014A270 = 0;
            CALL(resident_80074590(call_id_130, 0, 0), 0x8012F960, 2);
        side:
            JOIN(0x8012F968, 3);
            // The sign of the angle picks the limit to clamp to, which relies on the lower limit
            // being negative and the upper one positive.
            if (s16(angle) >= 0) goto not_lower;
            BLOCK(0x8012F974, 5);
            angle = u16(self->lower_limit());
            if ((self->mode() & SwingMode::no_bounce_or_stop) != 0) goto tail_kept;
            BLOCK(0x8012F988, 4);
            // A bounce needs a speed beyond 0xA00. A rebound that comes back at exactly -0xA00
            // therefore stops instead of bouncing again.
            if (self->angular_speed() >= -bounce_speed) goto lower_stop;
            BLOCK(0x8012F998, 6);
            // Left to itself, the rebound moves 8, 6, 4, 2 and 0 units, so it peaks 20 units from
            // the limit, and then falls back by 2, 4, 6 and 8.
            self->angular_speed() = bounce_speed;
            self->angular_acceleration() = -bounce_acceleration;
            self->byte_5E() = 1;
            ++self->sub_state();
            goto tail;
        lower_stop:
            BLOCK(0x8012F9B0, 5);
            self->angular_speed() = 0;
            self->angular_acceleration() = 0;
            self->swing_phase() = 0;
            // While the swing is still driven, type, mode and sub-state stay as they are, so it
            // rests on the limit without ending.
            if (blocked_or_driven != 0) goto tail;
            BLOCK(0x8012F9C4, 5);
            self->mode() = 0;
            self->type() = 0;
            self->sub_state() = 0;
            goto tail;
        not_lower:
            BLOCK(0x8012F9D8, 2);
            if (s16(angle) == 0) goto tail_kept;
            BLOCK(0x8012F9E0, 5);
            angle = u16(self->upper_limit());
            if ((self->mode() & SwingMode::no_bounce_or_stop) != 0) goto tail_kept;
            BLOCK(0x8012F9F4, 4);
            if (self->angular_speed() <= bounce_speed) goto upper_stop;
            BLOCK(0x8012FA04, 10);
            self->angular_speed() = -bounce_speed;
            self->angular_acceleration() = bounce_acceleration;
            self->byte_5E() = 1;
            ++self->sub_state();
            // Phase 2 records a bounce at the upper limit by a swing that had risen from below 0.
            if (s16(self->swing_phase()) != 1) goto tail_kept;
            BLOCK(0x8012FA2C, 2);
            self->swing_phase() = 2;
            goto tail_kept;
        upper_stop:
            BLOCK(0x8012FA34, 10);
            self->angular_speed() = 0;
            self->angular_acceleration() = 0;
            self->swing_phase() = 0;
            if (blocked_or_driven != 0) goto tail;
            BLOCK(0x8012FA5C, 5);
            self->mode() = 0;
            self->type() = 0;
            self->sub_state() = 0;
            goto tail;
        }
        CASE(0x8012FA80, 3) {  // the free-swing block
            CALL(test_push_direction(self, 0), 0x8012FA8C, 3);
            if (v0 != 1) goto free_move;
            BLOCK(0x8012FA98, 5);
            if ((main_actor->byte_145() & 1) != 0) goto free_move;
            BLOCK(0x8012FAAC, 3);
            CALL(resident_sin(s16(angle)), 0x8012FAB8, 12);
            height = height_at(self);
            carry_flag = 1;
        free_move:
            JOIN(0x8012FAE8, 24);
            integrate(self);
            old = s16(angle);
            angle = angle + (self->angular_speed() >> 8);
            // A product of 0 or less means that the angle reached, left or crossed 0: from -5 with
            // a step of 8 it becomes 3, the product is -15, and sub-state 1 is set.
            if (mul(s16(old), s16(angle)) > 0) goto free_limits;
            BLOCK(0x8012FB48, 1);
            self->sub_state() = 1;
        free_limits:
            JOIN(0x8012FB4C, 6);
            if (s16(angle) < self->lower_limit()) goto free_past;
            BLOCK(0x8012FB64, 4);
            if (self->upper_limit() >= s16(angle)) goto tail;
        free_past:
            BLOCK(0x8012FB74, 3);
            if (s16(angle) >= 0) goto free_not_lower;
            BLOCK(0x8012FB80, 2);
            angle = u16(self->lower_limit());
            goto free_limit_met;
        free_not_lower:
            BLOCK(0x8012FB88, 2);
            if (s16(angle) == 0) goto free_limit_met;
            BLOCK(0x8012FB90, 2);
            angle = u16(self->upper_limit());
        free_limit_met:
            JOIN(0x8012FB98, 7);
            if ((self->mode() & SwingMode::pauses) == 0) goto free_stop;
            BLOCK(0x8012FBB4, 3);
            value = long_pause;
            if ((self->mode() & SwingMode::fast) == 0) goto pause;
            BLOCK(0x8012FBC0, 1);
            value = short_pause;
        pause:
            JOIN(0x8012FBC4, 4);
            self->frame_timer() = value;
            ++self->sub_state();
            goto free_end;
        free_stop:
            BLOCK(0x8012FBD4, 3);
            stop_swing(self);
        free_end:
            JOIN(0x8012FBE0, 3);
            self->byte_5E() = 0;
            self->swing_phase() = 0;
            goto tail;
        }
        CASE(0x8012FBEC, 7) {  // the pause block
            value = u16(self->frame_timer() - 1);
            self->frame_timer() = value;
            // Unlike the drive's timer, this one ends on reaching 0, so a pause of 15 lasts
            // fifteen calls.
            if (s16(value) > 0) goto tail_kept;  // the result, not read back
            BLOCK(0x8012FC08, 3);
            if ((self->mode() & SwingMode::stop_when_driven) == 0) goto swing_back;
            BLOCK(0x8012FC14, 6);
            stop_swing(self);
            goto tail_kept;
        swing_back:
            BLOCK(0x8012FC2C, 3);
            value = slow_restart;
            if ((self->mode() & SwingMode::fast) == 0) goto back_speed;
            BLOCK(0x8012FC38, 1);
            value = fast_restart;
        back_speed:
            JOIN(0x8012FC3C, 3);
            self->angular_speed() = value;
            // The restart has to head back towards 0: a positive angle takes a negative speed, and
            // an angle of 0 or less keeps the positive one.
            if (s16(angle) <= 0) goto back_set;
            BLOCK(0x8012FC48, 1);
            self->angular_speed() = -self->angular_speed();
        back_set:
            JOIN(0x8012FC4C, 2);
            self->angular_acceleration() = 0;
            self->sub_state() = 0;
            goto tail_kept;
        }
        CASE(0x8012FC54, 6) {  // the delayed-restart block
            value = u16(self->frame_timer() - 1);
            self->frame_timer() = value;
            // The wait ends on exactly 0, so the timer must be nonzero on entry; a 0 would wrap to
            // 0xFFFF and count down from there.
            if (u16(value) != 0) goto tail_kept;
            BLOCK(0x8012FC6C, 6);
            self->mode() = self->mode() & ~SwingMode::no_bounce_or_stop;
            value = slow_restart;
            if ((self->mode() & SwingMode::fast) == 0) goto restart_speed;
            BLOCK(0x8012FC84, 2);
            value = fast_restart;
        restart_speed:
            JOIN(0x8012FC8C, 5);
            self->angular_speed() = value;
            // The sign is turned round here: a negative direction keeps the positive speed, and
            // zero or more negates it.
            if (self->restart_direction() < 0) goto restart_set;
            BLOCK(0x8012FCA0, 2);
            self->angular_speed() = -self->angular_speed();
        restart_set:
            JOIN(0x8012FCA8, 6);
            self->angular_acceleration() = 0;
            self->sub_state() = 0;
            goto tail_kept;
        }
        END_JUMP

    tail:
        BLOCK(0x8012FCC0, 1);
    tail_kept:
        JOIN(0x8012FCC4, 4);
        self->sub_record(1)->angle_08() = angle & 0xFFF;
        CALL(place_side_parts(self), 0x8012FCD4, 3);
        if (carry_flag != 1) goto trigger;
        BLOCK(0x8012FCE0, 2);
        CALL(resident_sin(s16(angle)), 0x8012FCE8, 10);
        // v0 now holds the sine of the new angle, so this is the height after the move less the
        // one before. Going from -128 to -100 gives 28 and going back gives -28, and both raise y
        // by 28.
        d = s16(height_at(self) - height);
        if (s16(d) >= 0) goto d_not_negative;
        BLOCK(0x8012FD10, 3);
        main_actor->y() = u16(main_actor->y() - d);  // the magnitude of d, either way
        goto trigger;
    d_not_negative:
        BLOCK(0x8012FD1C, 3);
        main_actor->y() = u16(main_actor->y() + d);
    trigger:
        JOIN(0x8012FD28, 4);
        // The mode is read after the blocks have run, so a swing that stopped in this call already
        // takes the zero path.
        if (self->mode() == 0) goto call_80131578;
        BLOCK(0x8012FD38, 7);
        CALL(check_multi_part_hit(self), 0x8012FD54, 2);
        goto back;
    call_80131578:
        BLOCK(0x8012FD5C, 2);
        CALL(take_hit_turn(self), 0x8012FD64);
    back:
        BLOCK(0x8012FD64, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite

BODY(stage_d, func_8012F5B4, stage_d::composite::swing_handler());
