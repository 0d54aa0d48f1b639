// The multi-phase object: it idles, faces and hops, watches and aims, fires aimed shots, runs the launch, flight and
// hold phases through the handlers of main state 2, and has a takeover start that turns another record into it.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"

namespace stage_z::multi_phase {

struct MultiPhase : Actor {
    FIELD(u8, post_step_flag, 0x01)
    FIELD(u8, aim_source, 0x03)
    FIELD(u8, phase, 0x05)  // Phase, in main state 1; in main state 2 it picks the handler
    FIELD(u8, inner_step, 0x07)
    FIELD(u8, flag_bits, 0x1B)  // 0x40: the end waits one more step
    FIELD(u8, contact_flags, 0x29)
    FIELD(u8, effect_countdown, 0x2B)  // in main state 2, a direction for the first step of a phase
    FIELD(u32, data_block_pointer, 0x3C)
    FIELD(u16, phase_timer, 0x40)
    FIELD(u16, return_count, 0x42)
    FIELD(u16, shots_left, 0x42)      // the aimed-shots phase's word for it
    FIELD(u16, second_counter, 0x42)  // the launch, bounce and recovery phase's word for it
    FIELD(s16, horizontal_speed, 0x44)
    FIELD(s16, direction_x, 0x48)
    FIELD(s16, direction_z, 0x4C)
    FIELD(u16, turn_step, 0x4E)
    FIELD(s16, gravity, 0x50)
    FIELD(s16, spin_rate, 0x52)
    FIELD(u16, spin_angle, 0x58)
    FIELD(u16, contact_angle, 0x60)
    FIELD(s16, home_x, 0x62)
    FIELD(s16, home_z, 0x64)
    FIELD(s16, return_mode, 0x66)
    FIELD(s16, busy_flag, 0x68)  // 1 while a turn-around or a hop runs
    FIELD(s16, step_event, 0x6A)
    FIELD(s16, target_heading, 0x6C)
    FIELD(u16, height_difference, 0x6E)
    FIELD(s16, pose_index, 0x70)
    FIELD(s16, turn_state, 0x72)  // -1 idle; 0 asks for a turn-around
    FIELD(s16, mark_x, 0x74)
    FIELD(s16, mark_y, 0x76)
    FIELD(s16, mark_z, 0x78)
    FIELD(s16, shot_speed, 0x7A)
    FIELD(s16, listed_flag, 0x7C)
    FIELD(u8, turn_sense, 0xBE)
    FIELD(u8, motion_mode, 0xBF)  // 0 on the ground, 1 rising, 2 falling
    // The linked records; Part is the declaration that reaches the +0x38 to +0x3C of the second.
    TABLE(Ptr<Part>, linked_records, 0xC0)
};

/// Values of `main_state`.
struct MainState {
    enum : u8 { set_up, phases, handlers, end };
};

/// The phases of main state 1, in `phase`.
enum Phase : u8 { idling, facing, watching, aimed_shots };

/// Values of `motion_mode`.
struct MotionMode {
    enum : u8 { on_the_ground, rising, falling };
};

/// Values of `return_mode`.
enum Return : s16 { not_returning, returning, return_given_up };

// The object family's table at 0x80141E14, handed to resident_80077CFC and resident_80077C40, is
// family_table_80141E14.

/// No pose has this index.
constexpr s16 no_pose = 255;
/// The turn state when idle.
constexpr s16 turn_idle = -1;

/// (actor): the object's behaviour routine, which runs its phases and handlers.
inline constexpr Routine phase_dispatcher{0x8011A95C};
// The phase routines of main state 1.
inline constexpr Routine idle{0x8011ACC4}, face_and_hop{0x8011AE5C}, watch{0x8011B210}, aimed_shots_phase{0x8011B3E8};
// Their support routines.
/// (actor): the range class against ref_position, 0 when nothing is in range.
inline constexpr Routine range_test{0x8011BCB0};
/// (actor, mode): the fall start, which the phases call the support test; nonzero once it has chosen the next phase
/// itself.
inline constexpr Routine fall_start{0x8011C1D4};
/// (actor, mode): the movement step; the contact count.
inline constexpr Routine move_step{0x8011BFA4};
/// (actor, row or -1 to fire): 1 when it has started a new pose.
inline constexpr Routine aim_pose{0x8011B9EC};
/// (actor): 1 when the object's heading does not point at the reference point and a turn is wanted.
inline constexpr Routine test_facing{0x8011CB08};
/// (actor): 1 on the step that ends a turn-around.
inline constexpr Routine turn_around{0x8011BB94};
/// (actor): one step of a hop; 1 on the step on which it ends.
inline constexpr Routine hop{0x8011BE44};
/// (actor): 1 when the heading does not point at the home point.
inline constexpr Routine test_home_facing{0x8011CAA0};
/// (actor): gravity on the vertical speed in motion modes 1 and 2; 1 when the speed was capped.
inline constexpr Routine vertical_speed_step{0x8011CCBC};
/// (actor, horizontal speed, vertical speed, gravity): starts pose 6 and motion mode 1 and stores the two speeds and
/// the gravity.
inline constexpr Routine start_jump{0x8011CB9C};

// The phase routines that the handlers of main state 2 run.
inline constexpr Routine launch_and_bounce{0x8011C2E4}, fly{0x8011C790}, hold{0x8011CC1C};

}  // namespace stage_z::multi_phase
