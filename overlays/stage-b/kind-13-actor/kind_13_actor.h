// The state-machine actor of kind 13: a state selector over fifteen states of timed motions, waits, jumps, turns and
// launches, a shared state step that reports contact and landing, and a second mode with a turning sequence and a
// knock-out fall.
// This is its record and the steps that its routines have in common.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"

namespace stage_b::kind_13_actor {

using stage_b_assets::progress_800BFE56_bit_0x10;

/// The further record whose address the actor keeps at +0xFC.
struct FurtherRecord : Record {
    FIELD(u32, gate_word, 0x40)  // gates several states: tested for 0, cleared, and written back from saved_word
};

struct Kind13Actor : Actor {
    FIELD(u8, sub_phase, 0x07)  // the progress of the running state routine
    FIELD(u8, flags_1B, 0x1B)
    FIELD(u8, landing_latch, 0x29)       // lasts one step
    FIELD(u8, spin_countdown, 0x2B)      // in main state 1
    FIELD(u8, direction_byte, 0x2B)      // in the second mode; 256 to the turn
    FIELD(s16, wait_count, 0x40)         // the random wait's
    FIELD(s16, pause_timer, 0x40)        // the two-motion pause's
    FIELD(s16, flight_timer, 0x40)       // the jumps'
    FIELD(s16, second_timer, 0x42)       // the landing countdown or the phase count
    FIELD(s16, run_count, 0x42)          // the accelerating travel's
    FIELD(s16, phase_count, 0x42)        // the jump sequence's
    FIELD(s16, landing_countdown, 0x42)  // the jumps'
    FIELD(s16, pause_timer_42, 0x42)     // the pause that follows a jump
    FIELD(u8, facing_request, 0x46)      // from its spawner, until the set-up
    FIELD(u8, motion_number, 0x46)       // from then on: the entry of the motion table last started
    FIELD(s16, direction_factor_x, 0x48)
    FIELD(s16, direction_factor_y, 0x4A)
    FIELD(s16, direction_factor_z, 0x4C)
    FIELD(s16, forward_speed, 0x4E)      // along the direction factors
    FIELD(s16, vertical_speed_50, 0x50)  // whole units
    FIELD(s16, angle, 0x58)              // 4096 to the turn
    FIELD(u8, contact_side, 0x5F)        // ContactSide; lasts one step
    FIELD(s16, reference_heading, 0x60)
    FIELD(u16, flag_halfword, 0x62)  // bit 0: the facing bit
    FIELD(s8, far_wait_countdown, 0x64)
    FIELD(u8, variant_copy, 0x66)
    FIELD(u8, step_event, 0x67)  // StepEvent; lasts one step
    FIELD(u16, ground_result_68, 0x68)
    FIELD(s16, ground_result_6A, 0x6A)
    FIELD(u32, saved_word, 0x6C)
    FIELD(s8, blink_countdown, 0x70)
    FIELD(u8, kept_motion, 0x71)
    FIELD(u8, second_motion_number, 0x71)  // the two-motion pause's
    TABLE(u16, halves_7C, 0x7C)            // two; every motion start clears them
    TABLE(s16, extents, 0x80)              // four: set by the set-up and by every motion start
    FIELD(Ptr<FurtherRecord>, further_record, 0xFC)
};

struct Variant {
    enum : u8 {
        blinking_start = 128,  // variant_128_state_step replaces the selector
        second_mode_129,       // these two start in the second mode
        second_mode_130,
    };
};

/// Values of the main state byte (+4).
struct MainState {
    enum : u8 { set_up, active, second_mode, end };
};

/// The states of a running actor (+5), as far as its routines name them. Tables in the overlay's data choose the
/// others.
struct State {
    enum : u8 {
        state_0,
        state_1,
        state_3 = 3,
        state_4,
        state_5,
        state_6,
        state_9 = 9,
        state_10,
        state_11,
        state_12,
        state_13,  // the step hand-over's answer to a contact
        state_14,
    };
};

/// Values of the state byte in the second mode, as far as its routines name them.
struct SecondMode {
    enum : u8 { second_mode_0 = 0, second_mode_2 = 2, second_mode_5 = 5 };
};

struct FlagHalf {
    enum : u16 {
        mirrored = 1,  // facing mirrored: the travel step subtracts while it is set
        motion_9 = 8,
    };
};

struct ContactSide {
    enum : u8 { none = 0, side_2 = 2, side_3 = 3 };
};

struct StepEvent {
    enum : u8 { none, status_bit_0, launch };
};

/// Entries of the motion table at 0x80144F14 that the routines start.
struct Motion {
    enum : u8 {
        motion_0 = 0,
        motion_2 = 2,
        motion_3 = 3,
        motion_4 = 4,
        motion_7 = 7,
        motion_8 = 8,
        motion_9 = 9,
        motion_10 = 10,
        motion_12 = 12,
        motion_13 = 13,
        motion_14 = 14,
        motion_15 = 15,
        motion_17 = 17,
        motion_19 = 19,
        motion_20 = 20,
        motion_21 = 21,
        motion_22 = 22,
        motion_23 = 23,
        motion_24 = 24,
        motion_25 = 25,
        motion_26 = 26,
        motion_27 = 27,
        motion_28 = 28,
        motion_29 = 29,
        motion_30 = 30,
        motion_31 = 31,
    };
};

/// Bits of the answer of routine::shared_state_step.
struct StepReport {
    enum : s32 { landing = 1, contact = 2 };
};

/// What the steps of the selector's multi-step states answer: the accelerating travel, the jump sequence and the arc.
struct Outcome {
    enum : s32 { contact = -1, going_on, finished };
};

/// What routine::random_wait answers.
struct WaitEnd {
    enum : s32 { not_yet = 0, far = 1, side_contact = 3, near = 4 };
};

inline constexpr u8 blinking = 0x08;       // in the kind/active byte
inline constexpr u8 bit_1_0D = 0x02;       // in flags_0D
inline constexpr u8 end_postponed = 0x40;  // in flags_1B: keeps the record in the end state for one more run
inline constexpr Address motions = 0x80144F14;
inline constexpr int gravity = 4, vertical_speed_limit = 60;

/// answer_one, this actor's constant predicate, answers 1 whatever the actor.
namespace routine {
inline constexpr Routine set_up{0x8012415C}, second_mode{0x80124660}, shared_state_step{0x80124A08},
    next_state_choice{0x80124BD0}, facing_test{0x80124E18}, jump_80124F04{0x80124F04}, jump_80125600{0x80125600},
    pause_after_jump{0x80125B94}, play_timed_motion{0x80125D5C}, random_wait{0x80125ECC}, two_motion_pause{0x801262F4},
    turn_around{0x801264FC}, accelerating_travel{0x80126718}, jump_sequence{0x80126A20}, arc{0x801270EC},
    launch_sequence{0x801272D8}, carry_sequence{0x80127478}, variant_128_state_step{0x80127670},
    state_selector{0x801277D4}, leave_test{0x80127E14}, answer_one{0x80127E3C}, start_motion_4{0x80127E44},
    facing_from_ref_position{0x80127E68}, motion_start{0x80127EF0}, travel_step{0x80127FE8}, depth_clamp{0x8012807C};
}  // namespace routine

/// Most routines keep the record's address plus 0x60 in a register, the base through which they reach +0x60 and on.
inline Address own_fields(Ptr<Kind13Actor> self) { return self->reference_heading().address; }

// ---- states ----

constexpr u32 state_word_of(u8 main_state, u32 state, u8 sub_state = 0) {
    return main_state | state << 8 | sub_state << 16;
}

inline void enter_state(Ptr<Kind13Actor> self, s32 state) {
    self->state_word() = state_word_of(MainState::active, state);
}
inline void enter_second_mode(Ptr<Kind13Actor> self) {
    self->state_word() = state_word_of(MainState::second_mode, SecondMode::second_mode_2);
}

inline void next_sub_state(Ptr<Kind13Actor> self) {
    self->sub_phase() = 0;
    ++self->sub_state();
}

/// The step hand-over: a contact sends the actor to state 13, a finished step on to the next sub-state.
inline void step_hand_over(Ptr<Kind13Actor> self, s32 outcome) {
    if (outcome == Outcome::contact) {
        self->state() = State::state_13;
        self->sub_state() = 0;
    } else if (outcome == Outcome::finished) {
        next_sub_state(self);
    }
}

inline bool gate_word_set(Ptr<Kind13Actor> self) { return self->further_record()->gate_word() != 0; }

// ---- facing and moving ----

inline bool is_mirrored(Ptr<Kind13Actor> self) { return self->flag_halfword() & FlagHalf::mirrored; }
inline void set_mirrored(Ptr<Kind13Actor> self, bool mirrored) {
    self->flag_halfword() = (self->flag_halfword() & ~FlagHalf::mirrored) | mirrored;
}

/// More than a quarter turn apart.
constexpr bool are_opposed(s32 first, s32 second) {
    return ((u32(first) - u32(second) + quarter_turn) & angle_mask) > half_turn;
}

/// The contact side test: a side contact counts by the facing bit.
inline bool contact_side_test(Ptr<Kind13Actor> self) {
    const u8 side = self->contact_side();
    return side != ContactSide::none && (side == ContactSide::side_3) == is_mirrored(self);
}

/// Moves along the direction factors, subtracting or adding the products as `subtract` says once the position is
/// loaded.
template <class Subtract>
void travel_by(Ptr<Kind13Actor> self, Subtract subtract) {
    const s16 speed = self->forward_speed();
    const s32 dx = mul(self->direction_factor_x(), speed);
    const s32 dz = mul(self->direction_factor_z(), speed);
    const u32 x = self->fine_x(), z = self->fine_z();
    const bool minus = subtract();
    self->fine_x() = minus ? x - dx : x + dx;
    self->fine_z() = minus ? z - dz : z + dz;
}

inline void travel(Ptr<Kind13Actor> self, bool subtract) {
    travel_by(self, [=] { return subtract; });
}

/// The facing bit is read after the products and the position, as the compiled step has it.
inline void travel(Ptr<Kind13Actor> self) {
    travel_by(self, [=] { return is_mirrored(self); });
}

/// Closes the gap to `target` by one part in 2 to the `shift`.
inline void ease_speed(Ptr<Kind13Actor> self, s32 target, int shift) {
    const s16 speed = self->forward_speed();
    self->forward_speed() = speed + (s32(u32(target) - speed) >> shift);
}

/// The common tail of the state routines: 40 onto the integer y, then the shared state step.
inline Call common_tail(Ptr<Kind13Actor> self) {
    self->y() += 40;
    return routine::shared_state_step(self);
}

// ---- range and heading against ref_position ----

/// The range class against ref_position: -1 the far class; 0 for 1101 to 1600, 1 for 601 to 1100, 2 for 600 or less.
enum Range { far_class = -1, class_0, class_1, class_2 };

inline bool range_tests_blocked() { return main_actor->half_17E() & MainStatus::blocks_range_tests; }

inline Call measure_range(Ptr<Kind13Actor> self) {
    const s32 dx = self->x() - ref_position->x();
    return resident_800781E0(dx, self->z() - ref_position->z());
}

inline Range classify_range(s16 distance) {
    if (range_tests_blocked() || distance > 1600) return far_class;
    return distance > 1100 ? class_0 : distance > 600 ? class_1 : class_2;
}

inline Call heading_to_ref_position(Ptr<Kind13Actor> self) {
    const s16 x = ref_position->x();
    return resident_800782B0(word(self->position()), x, ref_position->z());
}

// ---- motions ----

inline Call switch_motion(Ptr<Kind13Actor> self, s32 motion, s32 parameter) {
    self->motion_number() = motion;
    return parameter ? resident_80077CFC(self, motions, motion, parameter) : resident_80077C40(self, motions, motion);
}

/// Follows switch_motion. Only motions 19 and 9 differ from motion 0.
inline void fit_to_motion(Ptr<Kind13Actor> self, s32 motion = Motion::motion_0) {
    if (motion == Motion::motion_19) {
        set_extents(self, 90, 180, 140, 200);
    } else {
        set_extents(self, 80, 160, 140, 240);
    }
    self->halves_7C(0) = 0;
    self->halves_7C(1) = 0;
    self->flag_halfword() =
        (self->flag_halfword() & ~FlagHalf::motion_9) | (motion == Motion::motion_9 ? FlagHalf::motion_9 : 0);
}

/// Starts a motion, a constant or a view, unless it is playing. Its only block is the call's return, of 13.
template <class Number>
Answer start_motion(Ref<Kind13Actor> self, Number motion, s32 parameter) {
    SECTION(0) {
        if (self->motion_number() == s32(motion)) return done();
        CALL(switch_motion(self, motion, parameter), 0x00, 13);
        fit_to_motion(self, motion);
        return done();
    }
}

/// A motion k with its parameter p that routine::play_timed_motion plays for a count n.
struct TimedMotion {
    u8 motion, parameter, count;
};

inline Call run_timed_motion(Ptr<Kind13Actor> self, TimedMotion timed) {
    return routine::play_timed_motion(self, timed.motion, timed.parameter << 8 | timed.count);
}

inline constexpr TimedMotion motion_13_for_20{Motion::motion_13, 15, 20};

/// Turns around within the present state, and goes on in its sub-state 2, as facing_test does when no turn is needed.
inline Call turn_around_to_sub_state_2(Ptr<Kind13Actor> self) { return routine::turn_around(self, -1, 2); }

/// Begins sub-state 1 and keeps the motion of the state: 26 for state 3, 27 for state 4, else 28, and 28 while the
/// gate word is 0.
inline void choose_kept_motion(Ptr<Kind13Actor> self) {
    const Ptr<FurtherRecord> p = self->further_record();
    self->sub_state_and_step() = 1;
    const u8 state = p->gate_word() ? u8(self->state()) : u8(State::state_5);
    self->kept_motion() = state == State::state_3   ? Motion::motion_26
                          : state == State::state_4 ? Motion::motion_27
                                                    : Motion::motion_28;
}

// ---- effects ----

/// Only the whole parts of the point are written: the fractions are whatever the stack held.
inline Call effect_call(Ptr<Kind13Actor> self) {
    constexpr LocalRecord<Position> effect_point{16};
    constexpr int effect_1282 = 1282, effect_0 = 0;

    effect_point->x() = self->x();
    effect_point->y() = self->y() + 80;
    effect_point->z() = self->z();
    return resident_8003116C(progress_800BFE56_bit_0x10() ? effect_0 : effect_1282, word(effect_point), -50);
}

/// While landing_latch is set, keeps bit 6 of flags_0B, raises bit 7 and clears the rest; while it is not, clears
/// bits 6 and 7.
inline void set_flags_0B_by_landing_latch(Ptr<Kind13Actor> self) {
    if (self->landing_latch()) {
        raise_flags_0B_top_bit(self);
    } else {
        clear_flags_0B_top_bits(self);
    }
}

}  // namespace stage_b::kind_13_actor
