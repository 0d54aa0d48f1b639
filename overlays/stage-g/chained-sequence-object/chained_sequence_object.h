// The chained sequence object of stage G: a class whose record plays one sequence after another, picked by a selector
// that progress flags set, and that takes a linked record into its sequences and turns and marks it.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::chained_sequence_object {

struct ChainedSequenceObject : ClassObject {
    FIELD(u8, chain_mark, 0x03)  // 1 where the chain closed after its second link, 0 after its fourth
    FIELD(u8, byte_46, 0x46)     // compared with 23 by the chaining state
    FIELD(u16, kept_id, 0x60)    // the id from progress_800BF80B that state 4 passes to resident_8004D4F4
};

/// Values of Actor::state within the running life.
enum State : u8 { waiting, opening, chaining, closing, passing_id };

/// Values of the selector: the sequence of the chain that plays, an index of chain_sequences.
enum Link : u8 { first_link, second_link, third_link, fourth_link, fifth_link };

/// Event codes that other code leaves in Actor::event.
enum Event : u8 { number_event = 2, started = 3 };  // 2 acts with the number in progress_800BF80B

inline constexpr Table<u32> chain_sequences{0x8012C914};

inline constexpr u8 first_link_played = 2, mark_set = 255;

/// (object): state 2, which steps the selector through the chain and works on the linked record.
inline constexpr Routine run_chain_state{0x8012396C};

}  // namespace stage_g::chained_sequence_object
