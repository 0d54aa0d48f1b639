// How the pair-midpoint actor and its follower are spawned: a record from the allocator, given its behaviour routine.
#pragma once

#include "game/game.h"

namespace stage_f_pair_midpoint {

/// What the two spawners pass to the allocator and install.
struct SpawnKind {
    s32 slot_class;  // the allocator's a1
    s32 size_class;  // and its a3
    u32 behaviour;
};

/// The new record's parent link is the allocator's: it holds the spawning record.
inline Answer spawn(const SpawnKind& kind) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> spawned{v0};
    constexpr s32 pool = 3;

    ROUTINE(0x80119418, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, kind.slot_class, pool, kind.size_class), 0x80119430, 2);
        if (spawned != 0) {
            BLOCK(0x80119438, 4);
            spawned->behaviour() = Routine{kind.behaviour};
        }
        BLOCK(0x80119448, 3);
        return frame.ret();
    }
}

}  // namespace stage_f_pair_midpoint
