// The windowed actor: placed at one of five spots by its variant, it acts only while the main actor's zone lies in
// its variant's window. Variants 3 and 4 circle an anchor; the others roam with a heading, a climb angle and a speed.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage-e/routines.h"
#include "game/stage-e/windowed_actor.h"

namespace stage_e::windowed {

/// Values of Actor::variant that change what the actor does: variant 1 selects the dispatcher's height clamp.
enum Variant : u8 { variant_1 = 1, anchored_variant_3 = 3, anchored_variant_4 = 4, variant_count = 5 };

/// Bits of WindowedActor::flag_byte_1B.
constexpr u8 hold_bit = 0x40;

// Entries of the sequence block's table of offsets, which follows its first word: 18 for sequences 13, 15 and 17, 19
// for sequence 5, 1 for the others.
enum SequenceEntry : s32 { entry_1 = 1, entry_18 = 18, entry_19 = 19 };

/// Picks the entry of the sequence block's table for a sequence id: the test for 13 ends the caller's block, and the
/// rest of the choice is the same run of blocks in the hovers and the sequence choice. RUN(first, first + 0x44, ...),
/// first being the block after the test for 13; the caller's start of the sequence follows at first + 0x48.
inline Answer pick_sequence_entry(Int id, Int entry) {
    SECTION(0) {
        entry = entry_18;
        if (id == 13) goto entry_18_sequence;
        BLOCK(0x00, 3);
        if (id >= 14) goto upper_ids;
        BLOCK(0x0C, 2);
        if (id == 5) goto sequence_5;
        BLOCK(0x14, 2);
        entry = entry_1;
        return done();
    upper_ids:
        BLOCK(0x1C, 3);
        if (id == 15) goto entry_18_again;
        BLOCK(0x28, 2);
        if (id == 17) goto entry_18_again;
        BLOCK(0x30, 2);
        entry = entry_1;
        return done();
    sequence_5:
        BLOCK(0x38, 2);
        entry = entry_19;
        return done();
    entry_18_again:
        BLOCK(0x40, 1);
        entry = entry_18;
    entry_18_sequence:
        JOIN(0x44, 1);
        return done();
    }
}
/// The resource_ptr_table word that the set-up stores in Actor::resource.
constexpr Cell<u32> resource_word_28{resource_ptr_table.address + 28 * 4};

// The windowed actor's routines, which the host enters by address.
constexpr Routine test_window{0x80116294};
constexpr Routine anchored_step{0x80119320};
constexpr Routine roaming_step{0x80118070};
constexpr Routine run_handed_over{0x80116994};
constexpr Routine anchored_hover{0x80118F90}, emit_sequence{0x80119104};

/// The place and the vector that a child emitted from the linked record gets: the record's position, and three of its
/// halves h, each (95 x h) >> 4. The record's address is read afresh for every half.
inline void fill_emit_triples(Ptr<WindowedActor> self, Ptr<ShortVector> position, Ptr<ShortVector> vector) {
    const auto scaled = [](s32 half) { return (((half + half + half) << 5) - half) >> 4; };
    vector->x() = scaled(self->linked()->vector_x());
    vector->y() = scaled(self->linked()->vector_y());
    vector->z() = scaled(self->linked()->vector_z());
    position->x() = self->linked()->x();
    position->y() = self->linked()->y();
    position->z() = self->linked()->z();
}

// The roaming actor's workers.
constexpr Routine hover_step{0x80116740}, cruise_step{0x80117290}, turn_back_manoeuvre{0x801175D0},
    climb_step{0x80117A00}, aim_and_emit_sequence{0x80117BCC};

}  // namespace stage_e::windowed
