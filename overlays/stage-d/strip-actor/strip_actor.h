// The strip actor: four parts driven by progress flags, which turns two of them to the eighth of a turn that a record
// it adopts shows, places a record that resident_8006FF10 supplies at the main actor's position in its trigger
// sequence, and draws a textured strip from its part 2.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::strip_actor {

/// The block that the adopted record's word +0x38 points at: one of eight positions in the low three bits of its
/// half +0x02.
struct PositionBlock : Record {
    FIELD(u16, position, 0x02)
};

/// The record that the progress word 0x800BF860 offers and the actor adopts.
struct AdoptedRecord : Record {
    FIELD(Ptr<PositionBlock>, position_block, 0x38)
};

struct StripActor : Actor {
    FIELD(u8, sub_state_05, 0x05)  // of main state 1, 0 to 4
    FIELD(u8, step_number, 0x06)   // of the trigger and the turning sequences, 0 to 3
    FIELD(Ptr<AdoptedRecord>, adopted, 0x10)
    FIELD(u8, trigger, 0x2B)  // trigger step 0 waits for the value 3
    FIELD(u16, half_50, 0x50)
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, colour_lookup, 0x62)
    TABLE(u16, vertex_texel, 0x64)  // four: u in the low byte, v in the high byte
    FIELD(s16, strip_width, 0x6C)
    FIELD(u16, half_6E, 0x6E)
    FIELD(s16, strip_length, 0xBA)  // the drawing's word for it
    FIELD(s16, strip_height, 0xBA)  // the set-up's word for it
};

inline constexpr int strip_parts = 4, strip_part = 2;
inline constexpr s32 value_12 = 12;

}  // namespace stage_d::strip_actor
