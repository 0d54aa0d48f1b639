// The fixed-place object: set down at one of a few spots by its variant and the area's progress, it plays the
// sequences of its variant's steps; variant 0's worker also spawns children and shakes three halfwords of the record
// at 0x800E8008 on a timer.
#pragma once

#include "game/game.h"

namespace stage_z::fixed_place {

/// Sequences that more than one of the behaviour, the variant steps and the event worker start: 0x8013D8AC, which a
/// wait step starts once the trigger code is 3, 0x8013D8C4, and 0x8013DFA8, which the worker and variant 0 start when
/// the low four bits of the word at 0x800BF850 are 0.
inline constexpr Address sequence_8013D8AC = 0x8013D8AC, sequence_8013D8C4 = 0x8013D8C4, sequence_8013DFA8 = 0x8013DFA8;

struct FixedPlace : Actor {
    FIELD(u8, request_flag, 0x01)
    FIELD(u8, step_index, 0x05)      // the variant's step; in variant 0 an index into its handler table
    FIELD(u8, event_step, 0x06)      // the worker's step
    FIELD(u8, sub_step, 0x06)        // the sub-step of a sequence step
    FIELD(u8, spawn_sub_step, 0x07)  // the sub-step of the worker's spawn-and-wait step
    FIELD(Ptr<Actor>, awaited_child, 0x14)
    FIELD(u16, step_counter, 0x40)  // counted up or down by the worker's steps
    FIELD(s16, event_timer, 0x42)
    FIELD(u16, half_4E, 0x4E)  // with the next two, copied into the record at 0x800E8008 while the timer is 900 to 1000
    FIELD(u16, half_50, 0x50)
    FIELD(u16, half_52, 0x52)
    FIELD(u16, level, 0x60)
};

/// The trigger code that starts a wait step's sequence.
constexpr u8 triggered = 3;

}  // namespace stage_z::fixed_place
