// The multi-phase object: it runs, rises and dives, hops and arcs toward the main actor or away from it, in phases
// that a next-action chooser picks.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::phase_object {

/// Values of main_state.
enum MainState : u8 { setting_up, active, second_phase_set, hand_over, fixed_sequence, main_state_count };

/// Values of state while setting up.
enum SetUpStep : u8 { placing, idle };

/// Values of state while active: four pairs of phases, each toward the main actor (even) and away from it (odd).
enum Action : u8 {
    run_toward,
    run_away,
    rise_toward,
    rise_away,
    hop_toward,
    hop_away,
    arc_toward,
    arc_away,
    arc_without_horizontal_movement,
    hold,
    recovery_wait,
    no_action,
    action_count
};

/// Bits of +0x46: of the phases' copy of `sense`, of the flight mode and of the mode byte.
enum Bits46 : u8 {
    reversed_heading = 0x01,  // a contact turns the heading half a turn
    held_heading = 0x08,      // the travel step leaves the heading alone
};

struct PhaseObject : Actor {
    FIELD(u8, switch_byte, 0x01)
    // the object type, as the movement step calls it: 46 enables its one-way blocks; the fixed arc at 0x80124828
    // compares it with 66
    FIELD(u8, object_type_02, 0x02)
    FIELD(u8, placement_index, 0x03)
    FIELD(u8, driver_sub_state, 0x05)  // the driver's sub-state, as the driver and some phases call it
    FIELD(u8, step_06, 0x06)           // the step, as the driver and those phases call it
    FIELD(u8, link_count, 0x09)        // the number of linked records in the link array
    TABLE(u8, bytes_18, 0x18)          // +0x18, +0x19, +0x1A, written once
    FIELD(u8, level, 0x1B)             // sets the recovery wait and moves the chooser's distance classes and chances
    FIELD(u8, target_angle_2B, 0x2B)   // the fixed arc at 0x80124828: times 16, the target angle
    FIELD(s16, wait, 0x40)             // the driver: the frame counter of the hold and of the recovery wait
    FIELD(u16, glide_timer, 0x40)      // the wait and glide to a point: the glide timer
    FIELD(u16, timer, 0x40)            // the table-point glide: the timer of its glide and of its hold
    // the rise and dive: the dive's cycle counter, 0 to 3; its call of resident_80077C40 takes 5 plus it
    FIELD(u16, dive_cycle, 0x40)
    FIELD(u16, hold_countdown, 0x40)    // the computed arc: the countdown of its sine hold
    FIELD(u16, wait_counter, 0x40)      // the closing hold and the two timed waits
    FIELD(u16, hop_counter, 0x40)       // the repeated hop
    FIELD(u16, fall_timer, 0x40)        // the fall-away
    FIELD(u16, rebound_timer, 0x40)     // the flight's rebound
    FIELD(s16, hold_phase_angle, 0x42)  // the sine hold's angle, passed to resident_sin
    // the run, rise, hop and computed arcs: the copy of `sense` made at their set-up; the fixed arcs read its bit 0
    FIELD(u8, sense_copy, 0x46)
    FIELD(u8, flight_mode, 0x46)   // the flight and the glide to a point
    FIELD(u8, mode_byte_46, 0x46)  // the contact tests and the aim: 8 selects resident_80049250 and resident_8004954C
    FIELD(s16, direction_x, 0x48)  // the movement step's direction x component
    FIELD(s16, vertical_component, 0x4A)       // the movement step's vertical component
    FIELD(s16, y_speed, 0x4A)                  // the run, rise, hop, arcs and their set-ups
    FIELD(s16, direction_z, 0x4C)              // the movement step's direction z component
    FIELD(s16, speed_change, 0x4E)             // the run and the decelerated run: the change of `speed` a frame
    FIELD(s16, horizontal_acceleration, 0x4E)  // the rise and dive
    NESTED(ShortTriple, glide_speed, 0x4E)     // the glides' speeds for x, y, z: 1/16 unit a frame
    FIELD(s16, y_acceleration, 0x50)
    FIELD(s16, vertical_pull, 0x50)  // the flight and the fall-away
    FIELD(s16, pitch, 0x52)          // of the travel step and the flight
    FIELD(s16, angle_58, 0x58)
    FIELD(u8, mode_byte_5F, 0x5F)  // nonzero selects the chooser's alternation
    FIELD(u8, block_mode, 0x5F)    // the movement step: its low three bits 2 or 3 block one of the two senses
    FIELD(s16, turn_from, 0x60)
    FIELD(s16, base_heading, 0x60)  // the release: the base heading
    FIELD(s16, half_62, 0x62)       // from scratch_1F8001A2 at contact
    FIELD(s16, aim_selector, 0x64)  // 0: the phases aim at main_actor; otherwise away from it
    FIELD(s16, probe_answer, 0x66)  // the phases: where they keep the movement step's answer
    // the chooser's mode half: nonzero selects the alternation; the driver clears it at set-up and its z limit writes 1
    FIELD(s16, mode_half, 0x66)
    FIELD(s16, half_68, 0x68)      // cleared once
    FIELD(s16, frame_count, 0x6A)  // the frame count d
    FIELD(s16, next_action, 0x6C)
    NESTED(ShortTriple, glide_target_6E, 0x6E)  // the glide to a point
    NESTED(ShortTriple, glide_target_7A, 0x7A)  // the table-point glide
    NESTED(ShortTriple, target_point, 0x7A)     // the release: the stored target point
    FIELD(s16, base_height, 0x80)               // the tails' z limit is taken from it
    FIELD(s16, probe_height, 0x80)              // the movement step probes at this + 32
    FIELD(u8, sense, 0xBE)                      // 0 adds the step, any other value subtracts it
    FIELD(u8, dive_speed_mode, 0xBF)            // the dive's y speed mode
};

// ---- the object's own routines ----

/// (object, chosen): lets the object's level replace some choices by others.
inline constexpr Routine replace_by_level{0x80122E10};
/// (object, horizontal only): one frame's step, then the probe. The probe's answer, or 1 when the step was refused.
inline constexpr Routine step_and_probe{0x80122CD4};

inline constexpr Routine fixed_arc_80124FE4{0x80124FE4};
inline constexpr Routine flight_rebound_and_fall{0x80124A64};
inline constexpr Routine table_point_glide{0x80125560};
inline constexpr Routine release_linked_parts{0x801257E8};
inline constexpr Routine closing_hold{0x80125A20};

// ---- what it reads of the game ----

/// Placement table A: where set-up variant A places it, by its placement index.
inline constexpr Array<ShortTriple> placement_table_a{0x8013EE74};

}  // namespace stage_z::phase_object
