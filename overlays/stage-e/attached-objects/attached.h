// What the two actors that stay attached to a parent record share: their spawn and their set-up.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage-e/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_e_attached {

using namespace table_set_up_actor;

enum AttachedState : u8 { setting_up, attached, per_actor_step_2, per_actor_step_3 };

/// The allocator's arguments for either actor.
inline constexpr int alloc_a1 = 0, alloc_a2 = 3, alloc_a3 = 15;
inline constexpr u8 byte_08_value = 240;

/// An actor that the parent word holds to its parent.
struct AttachedActor : TableSetUpActor {};

/// The set-up that both actors share, up to each one's own fields.
inline void set_up_attached(Ptr<AttachedActor> self) {
    self->main_state() = attached;
    self->byte_0B() = set_up_16;
    self->byte_0D() = 1;
    self->half_5C() = 0;
    self->byte_47() = 0;
    self->half_5A() = 0;
    self->byte_08() = s8(byte_08_value);
}

}  // namespace stage_e_attached
