// The record that an actor of behaviour set G links at its +0xC0.
#pragma once

#include "game/game.h"

/// What set G's routines reach of the linked record: the phased worker's sequence moves it by its halves +2, +4 and
/// +8 and clears its word +0x40, which the dispatcher's set-up handlers clear as well; a swing worker writes its byte
/// +0x3F; the set-up handlers and the mode worker pass it to resident_80051B04.
struct SetGLinkedRecord : Record {
    FIELD(s16, half_02, 0x02)
    FIELD(s16, half_04, 0x04)
    FIELD(s16, half_08, 0x08)
    FIELD(u8, byte_3F, 0x3F)
    FIELD(u32, word_40, 0x40)
};
