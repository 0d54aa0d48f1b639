// The point-list actor: a kind that a spawn controller keeps alive, steered along a list of points by its handlers.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_d::point_list_actor {

/// The record that resident_8007E038 gives the controller as its companion; the controller sets its +0x04 to 2 when
/// it ends it.
struct CompanionRecord : Record {
    FIELD(u8, byte_04, 0x04)
};

/// The controller that keeps at most one point-list actor alive, and is its parent.
struct SpawnController : Record {
    FIELD(u8, variant_code, 0x03)  // the current variant code; no_code when none is chosen
    FIELD(u8, state, 0x04)
    FIELD(u16, start_parameter, 0x08)  // copied to the actor's point index
    FIELD(s16, release_signal, 0x0A)
    FIELD(Ptr<Record>, linked_actor, 0x0C)
    FIELD(s32, reselection_countdown, 0x10)
    FIELD(u32, flag_14, 0x14)  // kept by func_80126C00
    FIELD(u32, answer_count, 0x18)
    FIELD(u32, answer_counted, 0x1C)
    FIELD(u32, select_spawn_delay, 0x24)  // func_80126C00 is called only in a run that finds it 0 or brings it to 0
    FIELD(Ptr<CompanionRecord>, companion, 0x28)
    FIELD(u32, companion_countdown, 0x2C)
    TABLE(u32, words, 0x0C)  // the nine words from here to 0x2C
};

struct PointListActor : Actor {
    FIELD(u8, countdown_variant, 0x07)  // the countdown of main state 2: 0 or 1, chosen at set-up
    FIELD(Ptr<SpawnController>, controller, 0x10)
    FIELD(u8, flags_1B, 0x1B)  // closing_delayed holds back the closing by one run
    FIELD(u8, mark_value, 0x2A)
    FIELD(u8, main_state_1_countdown, 0x2B)  // the countdown of main state 1, which waits while it is nonzero
    FIELD(s16, dir_x, 0x48)                  // 256 for a unit direction
    FIELD(s16, climb_speed, 0x48)            // the starting vertical speed of a climb
    FIELD(s16, dir_y, 0x4A)
    FIELD(s16, vertical_speed, 0x4A)  // 8.8
    FIELD(s16, dir_z, 0x4C)
    FIELD(u16, z_step, 0x4C)                 // of the drift
    FIELD(s16, vertical_speed_change, 0x4C)  // per frame
    FIELD(s16, roll_rate, 0x4E)
    FIELD(s16, swing, 0x4E)  // the vertical swing value
    FIELD(s16, turn_rate, 0x50)
    FIELD(u16, bob_phase, 0x50)            // during the turn, drift and return blocks
    FIELD(u16, y_offset, 0x50)             // afterwards: the y offset from ref_position
    FIELD(s16, vertical_swing_step, 0x50)  // after the turn of the turn and bob handler: -16 or 16
    FIELD(s16, roll, 0x54)                 // within -256 to 256 on the path
    FIELD(s16, segment, 0x60)              // of the closed path: from point segment to the next
    FIELD(s16, half_60, 0x60)              // where a handler gives it no role
    FIELD(s16, fraction, 0x62)             // within the segment, 0 to 127
    FIELD(s16, half_62, 0x62)              // where a handler gives it no role
    FIELD(s16, fraction_step, 0x64)        // added on every run
    FIELD(s16, target_heading, 0x66)
    FIELD(s16, level, 0x68)
    FIELD(s16, half_68, 0x68)       // where a handler gives it no role
    FIELD(u16, variant_bits, 0x68)  // bit 0 selects the variant: a wait of 10, a z step of 6 and no progress writes
    FIELD(u16, slot, 0x68)          // the slot number
    FIELD(s16, pitch, 0x6A)
    FIELD(s16, sine_input_goal, 0x6A)  // the goal of +0x58
    FIELD(s16, point_index, 0x6C)
    FIELD(s16, stop_point_index, 0x6C)  // in the set-up and the path follower
    FIELD(u16, stay_range, 0x6E)        // the lowest and highest main actor +0x2A at which it may stay, a byte each
    FIELD(u16, allowed_range, 0x6E)     // the aiming worker's word: L low, H high
    FIELD(s16, skip_flag, 0x70)         // nonzero: the next stop is passed once
    FIELD(s16, half_72, 0x72)           // nonzero: resident_80076D68 is not called
    FIELD(s16, near_radius, 0x82)
};

struct Point : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// Main states of the point-list actor.
enum : u8 { setting_up, main_state_1, main_state_2, closing };
constexpr int closing_delayed = 0x40;
constexpr u8 no_code = 0xFF;

/// The one bit of progress_800BF9F3 that the controller reads.
constexpr int progress_bit_0x02 = 0x02;

constexpr Table<u32> point_list_table{0x80149460};
constexpr Address param_table_d = 0x8014E1A4;
constexpr int id_149 = 149, last_path_point = 19;
/// The ranges that stay_range holds, low byte the lowest.
constexpr u16 range_1_only = 0x0101, range_10_only = 0x0A0A;

/// The actor's list of points, read afresh from the table.
inline Array<Point> point_list(Ptr<Actor> self) { return Array<Point>{u32(point_list_table[self->variant()])}; }

constexpr Routine run_dispatcher{0x8011D988};
constexpr Routine run_path_follower{0x8011DFC0}, run_travel{0x8011E340}, run_keep_station{0x8011EAD0},
    run_turn_and_bob{0x8011F088}, run_sway{0x8011F278}, run_aim_turn_and_ease{0x8011F998},
    run_act_at_random{0x8011FC78};
constexpr Routine run_choose_heading{0x8011FD94}, run_aim_at_reference{0x801200D0}, run_move_step{0x80120498},
    run_count_down{0x801206F4}, run_arc{0x80120A64}, run_six_phases{0x80120C50};
constexpr Routine run_start_up{0x8012175C}, run_follow_signal{0x8012185C}, run_mark{0x801217F4};
constexpr Routine run_prepare_turn{0x801214AC}, run_turn_step{0x80121518}, run_random_delay{0x80121574},
    run_range_to_point{0x801215B4};

}  // namespace stage_d::point_list_actor
