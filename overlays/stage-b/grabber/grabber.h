// The grabber: placed at a spawn point, it waits, rises, patrols, descends and swoops at ref_position, can pull the
// main actor in and carry it until pad presses free it, and has a second phase of fall, launch and hold.
// This is its record and the steps that its routines have in common.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"

namespace stage_b::grabber {

/// Its direction (+0x48 to +0x4C) is 256 to the unit. `countdown` is the countdown or measure of the current step.
struct Grabber : Actor {
    FIELD(u8, gate, 0x01)
    FIELD(u8, variant_02, 0x02)   // the variant: 28 selects the enlarged one
    FIELD(u8, point_index, 0x03)  // selects the spawn point and the home point
    FIELD(u8, behaviour_index, 0x05)
    FIELD(u8, move_phase, 0x07)  // the phase byte of the current movement
    FIELD(u8, flags_1B, 0x1B)
    FIELD(u8, contact_flags, 0x29)      // left by the resident movement routines; any bit = contact
    FIELD(u8, skip_countdown, 0x2B)     // in the active state; in the second phase, a direction in 1/256 turns
    FIELD(u8, pause_counter, 0x2B)      // the same, in the second variant
    FIELD(s16, motion_countdown, 0x40)  // the second variant's watch state: the countdown of the current motion
    FIELD(s16, one_shot_due, 0x42)      // the same: nonzero while the motion's one-shot call is still due
    FIELD(s16, direction_y, 0x4A)
    FIELD(s16, sequence_phase, 0x4E)  // 4096 to a cycle of the current sequence
    FIELD(s16, motion_phase, 0x4E)    // the same, in the second variant
    FIELD(s16, turn_step, 0x50)       // added to the heading per run
    FIELD(s16, rate, 0x52)            // the side speed in the fall; the pitch rate of the swoop
    FIELD(s16, pitch, 0x58)
    FIELD(u8, hold_mark, 0x5E)              // the reaction and hold mark
    FIELD(u8, pitch_offset_selector, 0x5E)  // the same, as the aim and the reaction set-up call it
    FIELD(u8, reaction_flag, 0x5E)          // the same, as the swoop calls it
    FIELD(u8, contact_signal, 0x5F)
    FIELD(s16, heading_copy, 0x60)  // its copy of the reference heading
    FIELD(s16, half_64, 0x64)       // a1 of resident_8004954C and resident_80045CAC
    FIELD(s16, reach_66, 0x66)      // the reach, handed to resident_80049250 as a2
    FIELD(s16, target_pitch, 0x6A)
    FIELD(s16, target_heading, 0x6C)
    FIELD(s16, aim_flag, 0x6E)  // nonzero: the patrol heads for the home point, the descent stops 400 above it
    FIELD(s16, height_mark, 0x70)
    FIELD(s16, swoop_at_once, 0x72)    // nonzero sends the rise straight to the swoop
    FIELD(s16, half_72, 0x72)          // in the second variant, whose set-up clears it
    FIELD(s16, zone_window_low, 0x74)  // the zone window, for current_zone
    FIELD(s16, lower_bound, 0x74)      // the same, in the second variant: the bounds that class_value must lie within
    FIELD(s16, zone_window_high, 0x76)
    FIELD(s16, upper_bound, 0x76)  // the same, in the second variant
    FIELD(s16, half_78, 0x78)      // nonzero: the hold state does not call resident_80076D68
    FIELD(s16, sequence, 0x7A)
    FIELD(s16, motion_number, 0x7A)  // the same, in the second variant
    FIELD(s16, answer_76D68, 0x7C)   // resident_80076D68's answer in the current run
    FIELD(s16, last_id, 0x7E)
    FIELD(s16, first_range, 0x80)
    FIELD(s16, twice_first_range, 0x82)
    FIELD(s16, second_range, 0x84)
    FIELD(s16, second_and_extra_range, 0x86)  // the second range plus a3 of set_ranges
    FIELD(u8, side, 0xBE)                     // 0 or 1
    FIELD(Ptr<Part>, word_C8, 0xC8)
};

/// A 6-byte entry of the spawn points and of the home points.
struct PointEntry : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

/// The main state.
struct MainState {
    enum : u8 { set_up, active, second_phase, end };
};

/// The behaviour index in the active state, and the sub-states of each behaviour.
struct Behaviour {
    enum : u8 { waiting, rising, patrolling, descending, swooping };
};
struct Wait {
    enum : u8 { choosing, waiting };
};
struct Rise {
    enum : u8 { starting, rising, turn_test_and_choice, wait_then_descend, wait_then_turn_test };
};
struct Patrol {
    enum : u8 { planning, turning, running, waiting, turning_to_descend };
};
struct Swoop {
    enum : u8 {
        turning,
        lifting,
        turn_then_react,
        waiting,
        diving,
        pulling_out,
        returning,
        pulling_out_caught,
        carrying
    };
};

/// The second phase's entry that the dispatcher writes before the launch.
struct SecondPhase {
    enum : u8 { entry_2 = 2 };
};

/// The motion sequences, by the index that start_sequence takes.
struct SequenceIndex {
    enum : u8 {
        sequence_0,
        sequence_1,
        sequence_2,
        sequence_3,
        sequence_4,
        sequence_5,
        sequence_6,
        sequence_7,
        sequence_8,
        sequence_9,
        sequence_10,
    };
};

/// Values of the reaction and hold mark. No routine of the grabber writes 2, which marks a caught
/// main actor.
struct HoldMark {
    enum : u8 { none, reacting, caught };
};

struct CallCode {
    enum : u8 { id_27 = 27, id_143 = 143, id_144, id_145 };
};

/// What vertical_step answers: nothing when the step is done with nothing happening, or is switched off.
struct Move {
    enum : u8 { nothing, contact, ran_out };
};

/// What turn_about answers: 0 while it turns or has nothing to do, 1 when the half turn has reached its target, 2 when
/// no half turn was started (resident_turn_direction answered nonzero).
struct Turn {
    enum : u8 { under_way, turned, not_started };
};

inline constexpr u8 enlarged_variant = 28;
inline constexpr u8 called_800331D8 = 0x40;  // in flags_1B: resident_800331D8 has been called for the record; state 3
                                             // clears it in place of resident_8007A624
inline constexpr u8 hold_flag = 0x40;  // the same bit, as the second variant's dispatcher calls it: mode 3's hold flag
inline constexpr int value_16 = 16, slot_800ECFB0 = 22;
inline constexpr int active_case_count = 5, second_phase_case_count = 12;
inline constexpr int phase_reset = 1;  // in answer_76D68
inline constexpr u8 value_17 = 17;     // the patrol writes it into +0x2A before the spawn placement
inline constexpr int toward_minus_y = -256, toward_plus_y = 256;  // direction y
inline constexpr int mark_offset = 400, start_speed = 1536, speed_cap = 5120, wait_frames = 30;
inline constexpr int unchanged = -1, second_range_40 = 40, extra_range_60 = 60,
                     extra_range_90 = 90;  // for set_ranges

// Both by point index.
inline constexpr Array<PointEntry> spawn_points{0x80141ACC}, home_points{0x80141AE0};
// Both by sequence index.
inline constexpr Table<u8> id_143_permitted{0x80141B00}, phase_steps{0x80141B0C};

namespace routine {
inline constexpr Routine place{0x8012CF08};
inline constexpr Routine rise{0x8012D1A0}, patrol{0x8012D424}, descend{0x8012D844}, swoop{0x8012DA04};
inline constexpr Routine fall{0x8012E0A8}, launch{0x8012E6A4}, hold_state{0x8012F1E4};
inline constexpr Routine reference_point_test{0x8012E87C};  // (grabber, force flag)
inline constexpr Routine set_up_reaction{0x8012E9EC};
inline constexpr Routine vertical_step{0x8012EAF4};  // (grabber, speed cap)
inline constexpr Routine aim{0x8012EC48}, carry_main_actor{0x8012EE00}, sway_step{0x8012F054};
inline constexpr Routine choose_next_action{0x8012F298}, turn_about{0x8012F32C};
inline constexpr Routine start_sequence{0x8012F41C};  // (grabber, sequence, frames of lead-in)
inline constexpr Routine move{0x8012F4FC};            // (grabber, keep-height flag)
inline constexpr Routine place_main_actor{0x8012F56C}, count_presses{0x8012F634};
inline constexpr Routine set_ranges{0x8012F690};  // (grabber, first range, second range, extra range)
}  // namespace routine

inline Call call_80049250(Ptr<Grabber> self) { return resident_80049250(self, 0, self->reach_66()); }

inline bool is_enlarged(Ptr<Grabber> self) { return self->variant_02() == enlarged_variant; }
/// While the progress byte 0x800BF9C8 is 0, the enlarged variant's y is 316 less and its height mark y - 556.
inline bool starts_316_less(Ptr<Grabber> self) { return is_enlarged(self) && progress_800BF9C8 == 0; }
/// The half at +4 of the record that +0x38 names is 1.
inline bool record_38_at_1(Ptr<Grabber> self) { return self->record_38()->half_04() == 1; }
inline bool main_actor_has_bits_8200() { return main_actor->status() & MainStatus::bits_8200; }

inline bool zone_in_window(Ptr<Grabber> self) {
    const u8 zone = current_zone;
    return zone >= self->zone_window_low() && zone <= self->zone_window_high();
}

inline void clear_contact_bytes(Ptr<Grabber> self) {
    self->contact_flags() = 0;
    self->contact_signal() = false;
}

inline void advance_sequence_phase(Ptr<Grabber> self) {
    self->sequence_phase() = (self->sequence_phase() + phase_steps[self->sequence()]) & angle_mask;
}

inline void enter(Ptr<Grabber> self, u8 behaviour_index, u8 sub_state = 0) {
    self->behaviour_index() = behaviour_index;
    self->sub_state() = sub_state;
}

inline void next_sub_state(Ptr<Grabber> self) {
    self->move_phase() = 0;
    ++self->sub_state();
}

/// Sets a direction along the heading in `heading`, sloping by target_pitch.
inline Answer set_direction(Ref<Grabber> self, Cell<s16> heading) {
    constexpr Var<s16> factor{s0};

    SECTION(0x8012DDCC) {
        CALL(resident_sin(self->target_pitch()), 0x8012DDCC, 4);
        self->direction_y() = v0 >> 4;
        CALL(resident_cos(self->target_pitch()), 0x8012DDDC, 4);
        factor = -v0 >> 8;
        CALL(resident_cos(heading), 0x8012DDEC, 9);
        self->direction_x() = mul(-v0, factor) >> 8;
        CALL(resident_sin(heading), 0x8012DE10, 5);
        self->direction_z() = mul(v0, factor) >> 8;
        return done();
    }
}

}  // namespace stage_b::grabber
