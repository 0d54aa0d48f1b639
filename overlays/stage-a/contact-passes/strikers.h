// What the two passes over the strikers share.
#pragma once

#include "game/striker.h"
#include "overlays/stage-a/contact-passes/walk.h"

namespace stage_a_passes {

/// How far a striker rebounds from something springy.
inline constexpr int springy_push = 1024;

/// A striker that has hit something is left alone. RUN(first, first + 0x10, ...) in the block that begins its turn.
inline Answer begin_striker_walk(Ptr<Striker> striker, Entry entry, Ptr<ObjectListDesc> lists) {
    SECTION(0) {
        IF (striker->flags() & ActorFlag::active, AND(0x00, 4, !striker->event()),
            AND(0x10, 8, begin_list_a(entry, lists)))
            return done(true);
        return done(false);
    }
}

}  // namespace stage_a_passes
