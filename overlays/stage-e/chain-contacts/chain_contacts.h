// What the chain's contact routines share: the chain records and the list records as they see them.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/object_walk.h"

namespace stage_e_chain_contacts {

/// A record of the primary chain.
struct ChainRecord : Striker {
    static constexpr u8 any_aim = 0x80;        // in `weapon`: it strikes whatever its aim
    static constexpr u8 striking_aims = 0x0C;  // either of these bits of `aim` strikes
};

}  // namespace stage_e_chain_contacts
