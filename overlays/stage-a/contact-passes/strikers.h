// Strikers are the actors of the primary chain: what the main actor has swung or thrown.
#pragma once

#include "overlays/stage-a/contact-passes/walk.h"

namespace stage_a_passes {

struct Striker : Actor {
    FIELD(u8, aim, 0x46)  // bit 0: its side
    FIELD(u8, strong, 0x5E)
};

/// Bits of the answer to a blow.
struct Blow {
    enum : s32 { absorbed = 0x10, flies_on = 0x80 };
};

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
