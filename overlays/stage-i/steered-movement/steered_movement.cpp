// The steered movement of stage I's actor across the square: a set-up, a scripted advance of 90 frames, then
// steering under the controller with a speed step of its own, its speeds taken from a profile table. Around every
// call it reports how far the actor moved in x and z.
#include "game/input.h"
#include "game/mode.h"
#include "overlays/stage-i/actor-support/steered_actor.h"

namespace stage_i::steered_movement {
namespace {

using actor_support::SteeredActor;

// While profile_index is non-zero, frame_timer counts the timed profile down. A timer of 1 ends it
// on that call; a timer of 0 wraps to 0xFFFF and leaves it running, so the timer has to be loaded
// together with the index.
struct SteeredMovementActor : SteeredActor {
    FIELD(u8, profile_index, 0x5E)  // 0 the basic profile; else a timed one
};

/// Values of ActorSetActor::walk_mode.
struct WalkMode {
    // With no direction held, braking to 0 gives stopped_after_braking, and the next forward
    // steering leaves it through a small-turn restart. A fast turn toward a target behind gives
    // turnaround_braking, which stays until the speed has run out. Both lead back to moving.
    enum : u8 { moving, stopped_after_braking = 2, turnaround_braking = 4 };
};

/// Values of the sub-state.
enum SubState : u8 { set_up, scripted_advance, steered_movement_sub_state };

// The last counted frame still moves the actor, so the advance adds 90 * 20 = 1800 to z.
constexpr u16 advance_frames = 90;
constexpr s32 advance_step = 20;         // z units a frame
constexpr s32 advance_speed = 0x1400;    // the advance's speed
constexpr s32 state_232_above = 0x1400;  // steering at a speed above it takes state_232, else state_231
constexpr int state_231 = 231, state_232 = 232, state_a2 = 4;
constexpr u8 skip_advance_value = 5;  // of progress_800BF871: the actor starts steering at once
/// resident_80074590 (128) on the frames whose frame_counter has these bits 0, while the actor moves.
constexpr u16 low_three_bits = 7;
constexpr int moving_call_a0 = 128, turn_call_a0 = 129;
constexpr int profile_end_argument = 104;

/// The profile table in overlay data; the second base lies two entries on.
constexpr Array<SpeedProfile> first_profiles{0x801186C8}, second_profiles{0x801186D8};
// With this value in profile_base_choice, index 0 is the first table entry; with another value it
// is the third, because the second base starts 16 bytes on and an entry takes 8.
constexpr u8 first_base_choice = 0xFF;

constexpr s32 timed_input_strength = 3;
constexpr s32 strength_2_top_speed = 0x2800, strength_0_and_1_top_speed = 0x1400;
// For example, with a braking of 1000 the speed falls by 424 a frame, so 6000 goes to 5576, and it
// stops falling at the top speed.
constexpr s32 over_top_braking_less = 576;              // above the top speed it falls by the braking less this
constexpr s32 behind_first = 1537, behind_span = 1023;  // (target - heading) & 0xFFF in 1537..2559 is behind
// Angle units with 4096 to the full turn: 128 is 11.25 degrees, 32 about 2.8 and 48 about 4.2.
constexpr s32 brake_turn_step = 128, start_turn_step = 32, turn_step = 48;

}  // namespace
}  // namespace stage_i::steered_movement

namespace section {

/// The braking step, the same code for the turn-around and for forward steering: while the speed is above 0 the heading
/// turns toward the target and +0x140 keeps its value; at 0 or below the speed becomes the profile speed, the walk mode
/// 0 and +0x140 the heading. RUN(first, first + 0x1C, ...) right after the test for the braking mode. The verdict:
/// still braking, and the caller turns toward the target; otherwise v0 holds the heading, which the caller stores as
/// the travel heading.
inline Answer braking_step(Ref<stage_i::steered_movement::SteeredMovementActor> self, Int profile_speed, Int brake) {
    constexpr Int value{v0};
    SECTION(0) {
        BLOCK(0x00, 7);
        value = u16(self->speed()) - brake;
        self->speed() = value;
        // The test is on the signed 16-bit result, so a speed of 100 with a braking of 300 gives
        // -200 and ends the braking. The negative value stays in the field just until the profile
        // speed replaces it below.
        if (s16(value) > 0) return done(true);
        BLOCK(0x1C, 4);
        value = u16(self->heading());
        self->speed() = profile_speed;
        self->walk_mode() = stage_i::steered_movement::WalkMode::moving;
        return done(false);
    }
}

}  // namespace section

namespace stage_i::steered_movement {
namespace {

/// The steering and speed step of the steered movement.
Answer steering_and_speed_step() {
    // Runs in a fixed order: pick the profile, count a timed one down, set the top speed, then
    // brake, turn around or steer forward. It changes speed, heading, travel heading and walk mode
    // but not the position, so the caller moves the actor afterwards.
    constexpr Frame frame{48, 16, s0, ra, s6, s5, s4, s3, s2, s1};
    constexpr Ref<SteeredMovementActor> self{s0};
    constexpr Ref<SpeedProfile> profile{s1};
    constexpr Int brake{s2}, start{s3}, profile_speed{s4}, accel{s5}, over_top_braking{s6};
    constexpr Int walk_mode{s1};  // once the profile is read
    constexpr Int target{a2}, base{v0}, value{v0}, other{v1};

    ROUTINE(0x8010E7EC, 14) {
        frame.open(1);
        self = a0;
        other = profile_base_choice;
        value = first_base_choice;
        frame.save_from(1);
        if (other != value) goto second_base;
        BLOCK(0x8010E824, 4);
        other = self->profile_index();
        base = first_profiles.address;
        goto take_profile;
    second_base:
        BLOCK(0x8010E834, 3);
        other = self->profile_index();
        base = second_profiles.address;
    take_profile:
        JOIN(0x8010E840, 9);
        // An entry is 8 bytes, hence the shift by 3. Its values are copied to registers here,
        // before the timer can clear the index, so a profile that runs out still governs the rest
        // of this call.
        profile = base + (other << 3);
        brake = u16(profile->braking());
        start = u16(profile->start());
        accel = u16(profile->acceleration());
        value = self->profile_index();
        profile_speed = u16(profile->profile_speed());
        over_top_braking = brake - over_top_braking_less;
        if (value == 0) goto top_speed;

        // A timed profile overrides the controller: strength 3 selects the profile's own speed as
        // top speed below, and dropping the none bit makes the actor steer along the stored
        // direction even when nothing is held.
        BLOCK(0x8010E864, 10);
        self->input_strength() = timed_input_strength;
        value = self->input_direction() & InputDirection::direction;
        other = u16(self->frame_timer() - 1);
        self->frame_timer() = other;
        self->input_direction() = value;
        // The shift leaves the low 16 bits to be tested, so the profile ends exactly when the
        // halfword timer reaches 0.
        if ((other << 16) != 0) goto top_speed;

        BLOCK(0x8010E88C, 4);
        self->profile_index() = 0;
        CALL(resident_8004ED94(profile_end_argument, 65), 0x8010E89C, 8);
        // the timed profile always ends at the first base's speed, whichever base it ran on
        value = first_profiles[self->profile_index()].address;
        self->speed() = value.as<SpeedProfile>()->profile_speed();

    top_speed:
        JOIN(0x8010E8BC, 4);
        other = self->input_strength();
        if (other == 2) goto strength_2;
        BLOCK(0x8010E8CC, 2);
        // Strengths 0 and 1 fall through to the fixed 0x1400. A strength above 2, such as the 3 of
        // a timed profile, or a negative one takes the profile speed.
        if (s32(other) > 2) goto from_profile;
        BLOCK(0x8010E8D4, 2);
        if (s32(other) < 0) goto from_profile;
        BLOCK(0x8010E8DC, 2);
        value = strength_0_and_1_top_speed;
        goto set_top_speed;
    strength_2:
        BLOCK(0x8010E8E4, 2);
        value = strength_2_top_speed;
        goto set_top_speed;
    from_profile:
        BLOCK(0x8010E8EC, 1);
        value = u16(profile->profile_speed());
    set_top_speed:
        JOIN(0x8010E8F0, 2);
        self->top_speed() = value;

        JOIN(0x8010E8F8, 5);
        other = self->input_direction();
        value = other & InputDirection::direction;
        if ((other & InputDirection::none) == 0) goto steer;

        // No direction is held: the actor brakes in a straight line, and at 0 or below the speed
        // is pinned to 0 and the mode records the stop, so that the next start goes through
        // restart.
        BLOCK(0x8010E90C, 7);
        value = u16(self->speed()) - brake;
        self->speed() = value;
        if (s16(value) > 0) goto travel_heading_from_heading;
        BLOCK(0x8010E928, 2);
        self->speed() = 0;
        self->walk_mode() = WalkMode::stopped_after_braking;
    travel_heading_from_heading:
        JOIN(0x8010E930, 3);
        self->travel_heading() = self->heading();
        goto leave;

    steer:
        BLOCK(0x8010E93C, 14);
        // One direction step is 32 angle units, so direction 32 is a quarter turn, 1024, before
        // the relative angle is taken off. Adding 4096, a full turn, does not change the masked
        // result.
        value = (value << 5) - u16(input_relative_angle) + 4096;
        a0 = value & 0xFFF;
        value = u32(u32(a0) - u16(self->heading())) & 0xFFF;
        // One unsigned comparison checks both ends: a difference of 2048 gives 511, which is below
        // 1023 and so behind, while 1024 gives -513, which wraps to a large number and counts as
        // forward.
        value = u32(value - behind_first) < u32(behind_span);
        target = a0;
        if (value == 0) goto forward;

        BLOCK(0x8010E974, 4);
        value = self->walk_mode();
        // This overwrites the profile pointer, which shares s1. From here on only the values
        // already copied from the profile can be used.
        walk_mode = WalkMode::turnaround_braking;
        if (value != walk_mode) goto turn_around;
        value = profile_speed << 16;
        RUN(0x8010E984, 0x8010E9A0, section::braking_step(self, profile_speed, brake));
        if (passed()) goto approach_while_braking;
        goto store_travel_heading;

    turn_around:
        // The limit between a braking turn and a slow turn is three quarters of the profile speed:
        // for 5120 it is 3840, so a speed of 4000 brakes and 3000 turns on the spot of its path.
        BLOCK(0x8010E9B0, 7);
        value = s16(profile_speed);
        value = value + (value << 1);
        a1 = u16(self->speed());
        other = self->speed();
        if (s32(value) >= 0) goto three_quarters;
        BLOCK(0x8010E9CC, 1);
        // Adding 3 to a negative product makes the shift round toward zero: -15 becomes -12 and
        // gives -3, where the plain shift would give -4.
        value = value + 3;
    three_quarters:
        JOIN(0x8010E9D0, 4);
        value = s32(value) >> 2;
        {
            // The comparison has to come first, because the next line reuses the register of the
            // limit for the lowered speed.
            const bool slow = s32(other) < s32(value);
            value = a1 - accel;
            if (slow) goto slow_turn;
        }
        BLOCK(0x8010E9E0, 4);
        CALL(resident_80074590(turn_call_a0, 0, 0), 0x8010E9F0, 7);
        // Speed and heading are read again because the call may change v0, v1 and a1. The travel
        // heading is fixed to the present heading, so the actor slides on that way while later
        // calls turn its heading.
        value = u16(self->speed());
        other = u16(self->heading());
        self->walk_mode() = walk_mode;
        self->speed() = value - brake;
        self->travel_heading() = other;
        goto leave;

    slow_turn:
        BLOCK(0x8010EA0C, 4);
        // A slow turn lowers the speed by the acceleration, not the braking, with a floor of 0,
        // and leaves the walk mode alone.
        self->speed() = value;
        if (s16(value) >= 0) goto slow_turn_step;
        BLOCK(0x8010EA1C, 1);
        self->speed() = 0;
    slow_turn_step:
        JOIN(0x8010EA20, 3);
        a1 = self->heading();
        a2 = turn_step;
        goto turn;

    forward:
        BLOCK(0x8010EA2C, 4);
        // Turning while braking can bring the target out of the range behind, so this side must
        // carry on a turn-around already begun. Without that test the actor would accelerate in
        // the middle of it.
        other = self->walk_mode();
        if (other == WalkMode::stopped_after_braking) goto restart;
        value = WalkMode::turnaround_braking;
        BLOCK(0x8010EA58, 2);
        if (other != value) goto forward_speed;
        value = start << 16;
        RUN(0x8010EA60, 0x8010EA7C, section::braking_step(self, profile_speed, brake));
        if (passed()) goto approach_while_braking;
        goto store_travel_heading;

    restart:
        BLOCK(0x8010EA3C, 7);
        a1 = self->heading();
        value = u16(self->speed());
        a2 = start_turn_step;
        self->walk_mode() = WalkMode::moving;
        // The stop left the speed at 0, so adding the start value normally gives just the start
        // speed.
        self->speed() = value + start;
        goto turn;

    approach_while_braking:
        BLOCK(0x8010EA8C, 3);
        // a0 still holds the target from the steer step, as no call lies between. The result goes
        // to the heading alone; the travel heading keeps the direction of the slide.
        a1 = self->heading();
        CALL(resident_angle_approach(a0, a1, brake_turn_step), 0x8010EA98, 2);
        self->heading() = v0;
        goto leave;

    forward_speed:
        BLOCK(0x8010EAA0, 6);
        value = s16(start);
        a1 = self->speed();
        other = u16(self->speed());
        // A speed below the start value is lifted straight to it, without acceleration and without
        // a check against the top speed on this call.
        if (s32(a1) >= s32(value)) goto above_start;
        BLOCK(0x8010EAB8, 2);
        self->speed() = start;
        goto aim;
    above_start:
        BLOCK(0x8010EAC0, 5);
        if (self->top_speed() >= s32(a1)) goto accelerate;
        BLOCK(0x8010EAD4, 8);
        value = other - over_top_braking;
        self->speed() = value;
        a0 = target;
        if (s16(value) >= self->top_speed()) goto aim_set;
        BLOCK(0x8010EAF4, 2);
        value = u16(self->top_speed());
        goto hold_top_speed;
    accelerate:
        BLOCK(0x8010EAFC, 9);
        // The sum is capped at the top speed: 5000 plus 300 under a top speed of 5120 gives 5120.
        value = accel + other;
        self->speed() = value;
        a0 = target;
        if (self->top_speed() >= s16(value)) goto aim_set;
        value = u16(self->top_speed());
    hold_top_speed:
        JOIN(0x8010EB20, 1);
        self->speed() = value;
    aim:
        JOIN(0x8010EB24, 1);
        // The target must be in a0 before a2, where it was kept, takes the turn step.
        a0 = target;
    aim_set:
        JOIN(0x8010EB28, 3);
        a1 = self->heading();
        a2 = turn_step;
        self->walk_mode() = WalkMode::moving;

    turn:
        JOIN(0x8010EB34, 2);
        CALL(resident_angle_approach(a0, a1, a2), 0x8010EB3C, 1);
        self->heading() = v0;
    store_travel_heading:
        JOIN(0x8010EB40, 1);
        // v0 is either the newly turned heading or, after a finished braking step, the unchanged
        // heading. In both cases travel and heading agree again.
        self->travel_heading() = v0;
    leave:
        JOIN(0x8010EB44, 10);
        return frame.ret();
    }
}

/// The steered movement state, on the actor's sub-state.
Answer steered_move() {
    // Sub-states run from set-up through the advance to steering, and one above 2 does nothing but
    // the report. The frame_shift pair holds the starting position during the call and the
    // distance moved once it returns.
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<SteeredMovementActor> self{s0};
    constexpr Int sub_state{s1}, one{s2}, value{v0}, other{v1};

    ROUTINE(0x8010EB6C, 16) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        frame_shift_x = self->x();
        frame_shift_z = self->z();
        sub_state = self->sub_state();
        one = 1;
        value = s32(sub_state) < 2;
        if (sub_state == scripted_advance) goto advance;
        BLOCK(0x8010EBAC, 2);
        if (value == 0) goto two_and_above;
        BLOCK(0x8010EBB4, 2);
        a2 = 0x1F800000;
        if (sub_state == set_up) goto begin;
        BLOCK(0x8010EBBC, 2);
        a3 = 0x1F800000;
        goto report_from_a3;
    two_and_above:
        BLOCK(0x8010EBC4, 2);
        a2 = 0x1F800000;
        if (sub_state == steered_movement_sub_state) goto steer;
        BLOCK(0x8010EBCC, 2);
        a3 = 0x1F800000;
        goto report_from_a3;

    begin:
        BLOCK(0x8010EBD4, 5);
        self->profile_index() = 0;
        CALL(resident_object_change_state(self, state_231, state_a2), 0x8010EBE8, 10);
        self->frame_timer() = advance_frames;
        other = u16(self->heading());
        a0 = area_number.address;
        self->travel_heading() = other;
        other = progress_800BF871;
        value = steered_movement_sub_state;
        // With the value 5 the advance is left out: the sub-state goes straight to steering and
        // cue is set now, as it otherwise is at the end of the advance. The loaded timer does no
        // harm, since index 0 does not count it.
        if (other != skip_advance_value) goto start_advance;
        BLOCK(0x8010EC10, 4);
        self->sub_state() = value;
        self->speed() = 0;
        cue = one;
        goto report;
    start_advance:
        BLOCK(0x8010EC20, 5);
        self->sub_state() = self->sub_state() + 1;
        goto report;

    advance:
        BLOCK(0x8010EC34, 2);
        CALL(resident_80076D68(self), 0x8010EC3C, 10);
        self->speed() = advance_speed;
        // The step in z is a constant and does not come from the speed stored above.
        value = u16(self->z()) + advance_step;
        other = u16(self->frame_timer() - 1);
        self->frame_timer() = other;
        self->z() = value;
        if ((other << 16) != 0) goto report;
        BLOCK(0x8010EC64, 7);
        value = self->sub_state();
        self->speed() = 0;
        self->sub_state() = value + 1;
        // sub_state still holds the 1 read on entry, so cue gets the same value as when the
        // advance is skipped.
        cue = sub_state;
        goto report;

    steer:
        BLOCK(0x8010EC80, 2);
        CALL(resident_80076D68(self), 0x8010EC88, 5);
        value = progress_800BF85C;
        if (value == sub_state) goto read_controller;  // the controller is read while the word holds 2
        BLOCK(0x8010EC9C, 6);
        // Without the controller any timed profile is cancelled and the none bit is set, so the
        // step below brakes the actor to a halt. This has to happen before that call, which reads
        // all three fields.
        value = self->input_direction();
        self->profile_index() = 0;
        self->input_strength() = 0;
        value = value | InputDirection::none;
        self->input_direction() = value;
        goto steering_and_speed;
    read_controller:
        BLOCK(0x8010ECB4, 2);
        CALL(read_input_direction(self), 0x8010ECBC);
    steering_and_speed:
        BLOCK(0x8010ECBC, 2);
        // Calls steering_and_speed_step by its address; the move after it uses the speed and
        // headings it has just set.
        CALL(Routine{0x8010E7EC}(self), 0x8010ECC4, 3);
        CALL(move_on_stage(self, 1), 0x8010ECD0, 5);
        value = self->speed();
        a0 = self;
        // Exactly 5120, the top speed for strengths 0 and 1, still takes state 231; 5121 is the
        // first to take 232.
        if (s32(value) < state_232_above + 1) goto not_above_5120;
        BLOCK(0x8010ECE4, 2);
        a1 = state_232;
        goto change_state;
    not_above_5120:
        BLOCK(0x8010ECEC, 1);
        a1 = state_231;
    change_state:
        JOIN(0x8010ECF0, 2);
        CALL(resident_object_change_state(a0, a1, state_a2), 0x8010ECF8, 4);
        value = self->speed();
        {
            const bool still = value == 0;
            value = 0x1F800000;
            if (still) goto report;
        }
        BLOCK(0x8010ED08, 5);
        a2 = 0x1F800000;
        // The call below is made on one frame in eight, when frame_counter is a multiple of 8, and
        // not while the speed is 0.
        if ((frame_counter & low_three_bits) != 0) goto report_from_a2;
        BLOCK(0x8010ED1C, 4);
        CALL(resident_80074590(moving_call_a0, 0, 0), 0x8010ED2C);

    report:
        JOIN(0x8010ED2C, 1);
        a2 = 0x1F800000;
    report_from_a2:
        JOIN(0x8010ED30, 1);
        a3 = 0x1F800000;
    report_from_a3:
        JOIN(0x8010ED34, 14);
        // The position is read before the frame closes, because closing restores s0, which holds
        // the actor. An x that went from 1000 to 1020 leaves 20 in frame_shift_x.
        value = u16(self->x());
        a0 = u16(frame_shift_x);
        other = u16(self->z());
        a1 = u16(frame_shift_z);
        frame.close();
        value = value - a0;
        other = other - a1;
        frame_shift_x = value;
        frame_shift_z = other;
        return ret();
    }
}

}  // namespace
}  // namespace stage_i::steered_movement

BODY(stage_i, func_8010E7EC, stage_i::steered_movement::steering_and_speed_step());
BODY(stage_i, func_8010EB6C, stage_i::steered_movement::steered_move());
