// What the chain's contact routines share: the chain records and the list records as they see them.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/object_walk.h"

namespace stage_e_chain_contacts {

/// In a chain record's placement_enable: the contact response comes whatever its direction code.
constexpr u8 any_direction = 0x80;
/// Either of these bits of a chain record's direction code leads to the contact response.
constexpr u8 bits_0x0C = 0x0C;

}  // namespace stage_e_chain_contacts
