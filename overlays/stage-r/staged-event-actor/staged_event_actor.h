// The staged event actor, and the state-table sequence that it and the stage's state-table handlers play: wait until
// another party writes the trigger into the actor, start the actor on a state table, let the resident program step
// it through the table on every later step, and end when the table has run out.
#pragma once

#include "game/game.h"

namespace stage_r::staged_event_actor {

/// The actor that a state-table sequence plays on: the staged event actor, or whatever actor a state-table handler is
/// given.
struct SequenceActor : Actor {
    // sub_state is the sub-state of the sequence (SubState).
    FIELD(u8, trigger,
          0x2B)  // `sequence_trigger` starts a sequence; the sequences only read it, the staged event actor clears it
    // table_progress, the table progress byte: `table_installed`, then `table_ended` once it has run out.
};

/// An actor that plays state tables, one sequence after another as its event goes on by stages.
struct StagedEventActor : SequenceActor {
    FIELD(u8, lifecycle, 0x04)     // a Life value
    FIELD(u8, stage, 0x05)         // picks the stage handler while bit 23 or 24 of the main actor's +0x17C is set
    FIELD(u8, outcome_byte, 0xBF)  // 1: the second table of a two-phase sequence is the all-six table
};

/// Values of the sequence's sub-state, sub_state.
struct SubState {
    enum : u8 {
        waiting,
        playing,  // a single sequence, or a two-phase one's first phase
        second_phase,
        running = playing,  // the state-table handlers' word for it
    };
};

/// What a two-phase sequence answers on each call.
struct SequenceEnd {
    enum : u32 {
        not_ended,
        ordinary,  // after its own second table
        all_six,   // after the all-six table, chosen when all six progress bytes are set
    };
};

/// What another party writes into the trigger byte to start a sequence.
inline constexpr u8 sequence_trigger = 3;
/// Written into table_progress with each table that a sequence installs; the resident steps leave table_ended there.
inline constexpr u8 table_installed = 1, table_ended = 255;
/// What a sequence hands resident_80042354.
inline constexpr s32 sequence_start_a0 = 1, sequence_start_a1 = 2;

/// The overlay data that every state table of the sequences is installed with.
inline constexpr Address common_table{0x8010D904};

/// The state tables of the single sequences, which the driver plays inline and the handlers one each.
inline constexpr Address single_table_8010D5F4{0x8010D5F4}, single_table_8010D6DC{0x8010D6DC},
    single_table_8010D7B4{0x8010D7B4}, fixed_single_table{0x8010D7E4};

inline Call install_table(Ptr<Record> actor, Address table) {
    return resident_object_set_state_table(actor, common_table, table);
}

}  // namespace stage_r::staged_event_actor
