// The release of an object, which the sub-state hand-over and both per-type dispatchers run: the parent learns of it
// on the first frame, and once object_gate_byte is 0 the object is back at type 0 with the lockout byte set.
#pragma once

#include "game/actor_set.h"

namespace stage_g::object_dispatch {

/// Sub-states of a release.
enum ReleaseStep : u8 { release_start, releasing };

/// For the lockout byte: while it is not 0 the action request check accepts nothing.
inline constexpr u8 release_lockout = 20;
inline constexpr u8 released_by_child = 1;  // in the parent's event byte
inline constexpr u8 let_go = 3;             // in Actor::flags, as the gate byte takes the object over or gives it back
inline constexpr s32 rest_state = 2, rest_mode = 6;

/// The first frame of a release: the parent is told, and the release runs on.
inline void tell_parent(Ptr<ActorSetActor> self, Ptr<Actor> parent) {
    parent->event() = released_by_child;
    self->sub_state() = self->sub_state() + 1;
}

/// The object is its own again: standing, with a pause before the next hand-over.
inline void stand_on_its_own(Ptr<ActorSetActor> self, bool let_go_first = false) {
    self->lockout() = release_lockout;
    if (let_go_first) self->flags() = let_go;
    self->main_state() = ActorSetMode::first_dispatcher;
    self->state() = ActorSetState::standing;
    self->sub_state() = 0;
    self->step() = 0;
}

}  // namespace stage_g::object_dispatch
