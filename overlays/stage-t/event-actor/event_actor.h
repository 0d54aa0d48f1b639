// The sequenced event actor of stages T and U: set up from its variant's rows of the overlay's tables, it then runs,
// in variant 0, a sequence of a delay and of waits on the resident program and on the main actor's tag byte that ends
// in four progress writes, and obtains a companion record once the sequence asks for one, whose byte +4 it sets to 2
// after a fixed time.
#pragma once

#include "game/game.h"

namespace stage_t::event_actor {

struct EventActor : Actor {
    FIELD(u8, event_step, 0x05)           // one handler of the sequence a frame; steps_in_sequence and above: over
    FIELD(u8, companion_sub_state, 0x07)  // a CompanionSubState
    FIELD(u16, companion_timer, 0x0E)
    FIELD(u8, flag_bits, 0x28)
    FIELD(u16, delay_counter, 0x40)
    FIELD(u8, byte_46, 0x46)
    FIELD(u16, half_50, 0x50)
    FIELD(u16, heading_copy, 0x5A)  // the heading as it was at set-up
    FIELD(u8, byte_5F, 0x5F)
    FIELD(u16, half_60, 0x60)  // the variant record's x less the actor's x
    FIELD(u16, half_62, 0x62)
    FIELD(u16, half_64, 0x64)  // the variant record's z less the actor's z
    FIELD(u8, byte_BF, 0xBF)   // nonzero: the tag return wait calls resident_80074590
};

/// The companion sub-state +7: the companion record that the sequence asks the resident program for, and whose byte
/// +4, while below 2, the behaviour sets to 2 once the companion timer has run out.
enum CompanionSubState : u8 { no_companion, companion_requested, companion_running };

/// The variant that runs the event sequence and the companion object.
inline constexpr u8 sequence_variant = 0;

}  // namespace stage_t::event_actor
