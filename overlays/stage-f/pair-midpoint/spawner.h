// How the pair-midpoint actor and its companion are spawned: a record from the allocator, given its behaviour routine.
#pragma once

#include "game/game.h"

namespace stage_f_pair_midpoint {

/// What the two spawners pass to the allocator (its a1 and a3) and install.
struct SpawnKind {
    s32 alloc_a1;
    s32 alloc_a3;
    u32 behaviour;
};

/// The new record's parent link is the allocator's: it holds the spawning record.
inline Answer spawn(const SpawnKind& what) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> spawned{v0};
    constexpr s32 alloc_a2 = 3;

    ROUTINE(0x80119418, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, what.alloc_a1, alloc_a2, what.alloc_a3), 0x80119430, 2);
        if (spawned != 0) {
            BLOCK(0x80119438, 4);
            spawned->behaviour() = Routine{what.behaviour};
        }
        BLOCK(0x80119448, 3);
        return frame.ret();
    }
}

}  // namespace stage_f_pair_midpoint
