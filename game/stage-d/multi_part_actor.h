// Stage D's multi-part actor: an actor whose part array holds its part records. A hit on one part answers with a
// reaction state and a push; part 1 swings and settles after a hit, and groups of member parts run sequences of
// their own that move the actor on when the designated member has ended. It spawns the indexed actors, whose form
// follows the angle of its link record and its two limits.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::multi_part_actor {

/// Bits of MultiPartActor::reaction_flags (step_flags where they choose the swing step).
struct Reaction {
    enum : u8 {
        absorbs = 0x01,       // without state_2_or_3: a hit leaves the state as it is
        state_2_hit = 0x02,   // with state_2_or_3 and the groups running: state 2 in place of 3
        state_2_or_3 = 0x04,  // a hit enters state 2 or 3
        step_32 = 0x40,       // part 1's swing after a hit takes the step 32
        step_96 = 0x80,       // or 96; with neither, 64
    };
};

/// Bits of MultiPartActor::mode.
struct Mode {
    enum : u16 {
        bit_0 = 0x01,       // with two_groups, chooses the test set of the offset test
        two_groups = 0x02,  // members are parts 4-7 and 8-11, else parts 3-6
        groups_run = 0x04,
        field_mask = 0xF0,
        field_0x40 = 0x40,  // the field's value at which hits are absorbed and the turn set-up ends the state
    };
};

/// A part record of the part array, as this kind uses it.
struct PartRecord : Part {
    FIELD(u16, side_offset, 0x04)  // parts 2 and 3: what the side part offsets routine writes
    FIELD(s16, partner, 0x06)      // a part index of the same actor, flagged when this member's sequence ends
    FIELD(u16, half_0C, 0x0C)
    FIELD(u16, current_value, 0x0C)    // the group step's: moved toward the target
    FIELD(u16, reference_value, 0x0C)  // the pair start's, in the selector part, where the override does not apply
    FIELD(u16, target, 0x10)
    FIELD(s16, swing_step, 0x12)
    FIELD(u16, step, 0x14)
    FIELD(u16, timer, 0x38)
    FIELD(u8, part_state, 0x3E)  // 0xC0 blocks a hit; part 0 keeps the actor's saved sub-state here
};

struct MultiPartActor : Actor {
    FIELD(u8, effect_gate, 0x01)     // the effect calls are made only while it is nonzero
    FIELD(u8, readiness, 0x03)       // the pair start acts only while it is 0 or 1
    FIELD(u8, phase, 0x06)           // the swing after a hit: 0 start, 1 swing, 2 settle
    FIELD(u8, mode_bits, 0x29)       // bits 0, 2 and 7 choose how the push test takes the push
    FIELD(u8, pending_hit, 0x2B)     // the index of the hit part, 0 for none
    FIELD(u16, amplitude, 0x40)      // of part 1's swing after a hit
    FIELD(u16, countdown, 0x40)      // of the settling after that swing
    FIELD(u16, count, 0x40)          // of a turn that the turn set-up prepares
    FIELD(u8, target_angle, 0x46)    // in 1/256 turn
    FIELD(u8, byte_46, 0x46)         // where its role is not known
    FIELD(u8, reaction_flags, 0x47)  // bits 0 and 1 also give the hit turn its sense: 0 or 2 turn, 1 and 3 leave it
    FIELD(u8, step_flags, 0x47)      // the flags that choose the swing step after a hit
    FIELD(u8, byte_47, 0x47)         // the group step stores 0x40 here and gives the byte no other use
    FIELD(s16, push, 0x48)           // the push value that a hit sets and that the hit turn turns
    FIELD(s16, turn_rate, 0x48)      // what the turn set-up stores there
    FIELD(s16, push_change, 0x4E)
    FIELD(u16, mode, 0x60)
    FIELD(u32, word_60, 0x60)          // read whole: bit 1 asks for a second indexed actor, bit 23 bars it
    FIELD(u16, bit_number_word, 0x62)  // its high byte: 0xFF for none, bit 15 for part 2 alone, bits 8..14 a bit number
    FIELD(u16, first_index_half, 0x62)  // the spawner reads it whole: low byte 0xFF for none, & 0x7F the first index
    FIELD(u8, variant_number, 0x62)     // & 0x7F, what an indexed actor's form choice compares its own variant with
    FIELD(u8, condition_base, 0x63)     // the same high byte, as the condition table's index
    TABLE(s16, reference_value, 0x64)   // two values compared with part 1's angle: at either, a hit makes no 0x81 call
    TABLE(s16, target_value, 0x64)      // the same, as the two target values that the turn set-up picks from
    TABLE(s16, form_limit, 0x64)        // the indexed actor's form choice: two limits, their mean the threshold
    FIELD(u16, target_mode, 0x68)       // which of them a turn aims at: the first, their mean or the second
    FIELD(s16, divisor, 0x6A)           // of the push test's bit-2 mode
    FIELD(s16, length, 0x6A)            // from which the side parts' offsets are found
    FIELD(s16, selected_part, 0x6C)     // the selected part index
    FIELD(s16, last_hit_number, 0x6C)   // written with the consumed pending hit number
    FIELD(s16, override_part, 0x6C)     // the override reference applies only when it equals the selector
    FIELD(s16, half_6C, 0x6C)           // where its role is not known
    FIELD(u16, override_reference, 0x6E)
    FIELD(s16, rest_angle, 0x70)  // of part 1
    FIELD(s16, designated_part, 0x72)
    FIELD(u16, cleared_74, 0x74)  // cleared on entering state 2
    FIELD(u16, cleared_76, 0x76)  // cleared when the swing ends with the hold word 0
    FIELD(s16, hold, 0x78)
    FIELD(s16, half_78, 0x78)                  // where its role is not known
    FIELD(u16, lock_word, 0x7A)                // bit 1 makes hits be ignored
    FIELD(u16, selector_word, 0x7A)            // the low two bits: the selector part that names the next part pair
    TABLE(Ptr<PartRecord>, part_array, 0xC0)   // the part records' addresses, part k at +0xC0 + 4k
    FIELD(Ptr<PartRecord>, link_record, 0xC4)  // the indexed actor's idle: its angle picks the form
};

}  // namespace stage_d::multi_part_actor
