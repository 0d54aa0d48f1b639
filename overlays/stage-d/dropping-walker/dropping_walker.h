// The actor that a controller keeps in main state 1: it drops until it lands, then walks and hops along x after the
// record that its parent links to, and in its fourth state goes by another worker.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"
#include "game/stage_objects.h"

namespace stage_d::dropping_walker {

/// The record that spawns the walkers and is their parent.
struct SpawnController : Actor {
    FIELD(u32, set_up_done, 0x14)      // cleared again when the main actor's zone rules creation out
    FIELD(u32, success_counter, 0x18)  // success counter: counted up by the stage controller, down as actors end
    FIELD(u32, spawned_once, 0x1C)     // set by the stage controller after a creation
    FIELD(s32, slots_open, 0x20)       // what the set-up spawner last answered
    FIELD(u32, countdown, 0x24)        // to the next run of the spawn selector
};

struct DroppingWalker : Actor {
    FIELD(Ptr<SpawnController>, controller, 0x10)  // its parent
    FIELD(u8, walking_direction, 0x47)             // nonzero walks along the direction vector, zero against it
    FIELD(s16, vertical_acceleration, 0x50)  // vertical acceleration: added to the vertical speed by the flight step
    FIELD(u16, look, 0x5C)                   // look_with_selector or plain_look, or 0
    FIELD(s16, link_index, 0x60)             // which of the parent's links it keeps its distance to
    FIELD(s16, air_state, 0x64)              // on_ground, rising, falling or air_state_4
    FIELD(s16, side_selector, 0x68)          // side selector: which side of the flag bits it uses
};

/// Values of DroppingWalker::air_state.
enum : s16 { on_ground = 0, rising = 1, falling = 2, air_state_4 = 4 };

/// Values of Actor::state while main state 1 runs.
enum : u8 { waiting, dropping, walking, fourth_state };

/// Variants, which the spawners give.
enum : u8 { first_of_pair = 2, paired = 3, answering = 4, last_one = 5 };

constexpr int pairing_offset = 0x82;  // of pairing_bits from area_number
constexpr int opened_offset = 0x298;  // of pairing_opened
/// Values of main_actor's zone in which walkers may be made and live.
constexpr u8 walking_zone = 3, edge_zone = 10;
constexpr s16 edge_limit = 5900;  // of ref_position's x in the edge zone

constexpr Routine behave{0x80126264};
/// A record for a walker, or 0, with the record that the spawner was given as its parent.
inline Call allocate_walker(Ptr<Record> given) { return resident_actor_alloc(given, 0, 2, 20); }
/// The look of a walker of each variant bit, with its selector.
constexpr u16 look_with_selector = 0x343F, plain_look = 0x347F;
constexpr u8 look_selector = 4;

/// (event): tells the resident program that a step of the pairing has been taken.

constexpr int landing_entry = 23, step_call = 152, step_call_second = 18;
constexpr int ground_reach = 30;

/// (actor): its walk along the direction vector, its rise or fall and, unless it is rising, its ground test.
constexpr Routine motion_step{0x80126AA8};
/// (actor): 0 while the linked record is near in x, -1 a little ahead, 1 far ahead.
constexpr Routine run_range_test{0x801274BC};
/// (actor): one step of a hop's flight on the air state.
constexpr Routine ramp_step{0x80127450};

}  // namespace stage_d::dropping_walker
