// The actor that keeps to the path and floor that its parent's linked part gives, until it is launched off it.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_d::path_bound_actor {

struct PathBoundActor : Actor {
    FIELD(u8, path_mode, 0x5E)
};

/// Values of Actor::state while it runs.
struct Stage {
    enum : u8 { launching, on_path, arrived };
};

/// The linked part of the actor's parent, which its position and heading come from.
inline Ptr<Part> linked_part(Ptr<Actor> self) { return self->parent()->part()[1]; }

}  // namespace stage_d::path_bound_actor
