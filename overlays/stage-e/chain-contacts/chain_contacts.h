// Bits of a chain record that the pass of the chain against the second list tests.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/object_walk.h"

namespace stage_e_chain_contacts {

/// Of a chain record's +0x5F: set, handler 5 goes on whatever bits 0x0C of +0x46 hold.
constexpr u8 bit_5F_0x80 = 0x80;
/// Either of these bits of a chain record's +0x46 lets handler 5 go on.
constexpr u8 bits_0x0C = 0x0C;

}  // namespace stage_e_chain_contacts
