// The actor whose behaviour routine is 0x80126264: in main state 1 it drops until it lands, then walks and hops by the
// x distance to the record that its parent links to, and in its state 3 goes by another worker; in main state 2 it
// records its outcome in its variant's nibble of a progress byte.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"
#include "game/stage_objects.h"

namespace stage_d::walking_actor {

/// The controller record: the stage controller's own record, which the spawn selector, the set-up spawner and the
/// three single spawners are given.
struct ControllerRecord : Record {
    FIELD(u32, set_up_flag, 0x14)      // set-up flag: cleared again when main_actor's +0x2A rules creation out
    FIELD(u32, success_counter, 0x18)  // success counter: one more for each nonzero answer of the selector
    FIELD(u32, success_flag, 0x1C)     // success flag of the stage controller, set after each nonzero answer
    FIELD(s32, set_up_result, 0x20)    // the result of the set-up spawner
    FIELD(u32, countdown_word, 0x24)   // the countdown that the stage controller runs the spawn selector on
};

/// The record that the parent links to under the actor's link index: the set-up copies its halves +0x2C, +0x30 and
/// +0x34, and the range test reads its x.
struct LinkedRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// The actor's parent record: the byte that the wait for the parent reads, its link table, and the words that the
/// state-3 worker uses.
struct ActorParent : Record {
    FIELD(u32, counter_word, 0x18)  // the counter: one less as a variant 2 actor leaves its hop in place and as an
                                    // actor ends in its sub-state 3
    FIELD(u32, word_24, 0x24)       // written 120
    FIELD(u8, byte_5E, 0x5E)        // the wait for the parent arms the drop once it is 0
    TABLE(Ptr<LinkedRecord>, link_word, 0xC0)  // its link table
};

struct WalkingActor : Actor {
    FIELD(u8, link_word_count, 0x08)              // cleared by the set-up
    FIELD(Ptr<ActorParent>, parent_record, 0x10)  // its parent
    FIELD(s16, countdown, 0x40)                   // the workers of states 0 to 2
    FIELD(s16, count, 0x40)                       // the state-3 worker
    FIELD(s16, walking_speed, 0x44)
    FIELD(u8, walking_direction, 0x47)       // nonzero walks along the direction vector, zero against it
    FIELD(s16, vertical_acceleration, 0x50)  // vertical acceleration: added to the vertical speed by the flight step
    FIELD(s16, half_5A, 0x5A)                // cleared by the set-up
    FIELD(u16, half_5C, 0x5C)                // half_5C_bit_4 or half_5C_no_bit, or 0
    FIELD(s16, link_index, 0x60)             // which of the parent's links it is placed at and ranges by x
    FIELD(s16, air_state, 0x64)              // on_ground, rising, falling or air_state_4
    FIELD(s16, side_selector, 0x68)          // side selector: which side of the flag bits it uses
    FIELD(s16, slot, 0x68)                   // the spawners': the slot they give it
    TABLE(s16, parameter_set, 0x80)          // the four halves from +0x80, written together as the drop ends
};

/// Values of WalkingActor::air_state.
enum : s16 { on_ground = 0, rising = 1, falling = 2, air_state_4 = 4 };

/// Values of Actor::state while main state 1 runs.
enum : u8 { waiting, dropping, walking, state_3 };

/// Variants, which the spawners give.
enum : u8 { variant_2 = 2, variant_3 = 3, variant_4 = 4, variant_5 = 5 };

constexpr int side_flag_bits_offset = 0x82;  // of side_flag_bits from area_number
constexpr int offset_298 = 0x298;            // of progress_800BFB08
/// The values of main_actor's +0x2A that allow creation, as the spawn selector tests them.
constexpr u8 allowing_value = 3, other_allowing_value = 10;
/// The same two values, as the state-3 worker tests them: what they mean lies with the code that writes them.
constexpr u8 byte_2A_3 = 3, byte_2A_10 = 10;
constexpr s16 x_limit = 5900;  // of ref_position's x while main_actor's +0x2A is 10

/// A record for a new actor, or 0; the allocator is handed the record that the spawner was given.
inline Call allocate_actor(Ptr<Record> given) { return resident_actor_alloc(given, 0, 2, 20); }
/// The +0x5C of a new actor of each variant bit, with the +0x5E that goes with it.
constexpr u16 half_5C_bit_4 = 0x343F, half_5C_no_bit = 0x347F;
constexpr u8 outcome_bit_4 = 4;

constexpr int b38_a2 = 23, call_152 = 152, call_152_a1 = 18;
constexpr int ground_test_a2 = 30;

/// (actor): 0 while the linked record is at most 250 ahead in x (or behind), -1 251 to 600 ahead, 1 farther.
constexpr Routine run_range_test{0x801274BC};
/// (actor): one step of a hop's flight on the air state.
constexpr Routine ramp_step{0x80127450};

}  // namespace stage_d::walking_actor
