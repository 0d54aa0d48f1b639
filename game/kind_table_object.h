// The record of stage A's kind-table objects and the values of handshake_byte.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace kind_table_objects {

/// Values of handshake_byte. An object that runs a handshake sequence writes 1 at its first claim, 3 at its second
/// claim and 0 at the end of step 4, and waits for the answers 2 and then 4, which other code writes; the own start of
/// one kind-2 variant writes 5.
struct Handshake {
    enum : u8 { none, first_claim, first_answer, second_claim, second_answer, own_start };
};

struct KindTableObject : Actor {
    FIELD(u8, tail_flag, 0x01)      // stage A: nonzero, the run state's tail calls resident_800517F8
    FIELD(u8, kind_byte, 0x03)      // indexes every per-kind table
    FIELD(u8, byte_46, 0x46)        // where its role is not known
    FIELD(s16, half_50, 0x50)       // where its role is not known
    FIELD(s16, heading_copy, 0x5A)  // the copy of the heading +0x56 taken at set-up
    FIELD(u8, phase, 0x5E)
    FIELD(u8, sequence_parameter, 0x5F)  // stage A: 0 or 1; each flip of a sequence makes it 1 minus itself
    FIELD(s16, offset_x, 0x60)           // the placement entry's point less the object's position
    FIELD(s16, offset_y, 0x62)
    FIELD(s16, offset_z, 0x64)
    FIELD(s16, variant_half, 0x66)
    FIELD(s16, own_half, 0x68)  // 1 while the object runs a half of the sequence that it started itself
    FIELD(s16, home_x, 0x88)
    FIELD(s16, home_z, 0x8C)
    FIELD(u8, claim_call, 0xBF)  // nonzero: each claim also calls resident_80074590
};

}  // namespace kind_table_objects
