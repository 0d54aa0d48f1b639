// A two-step routine: it spawns a companion actor for its record and clears a progress byte, then answers 1 once that
// byte has become 2, and 0 until then. Overlay data reaches it.
#include "game/game.h"

namespace stage_e::companion_wait {
namespace {

/// Values of Actor::phase_byte, the routine's own phase.
enum Phase : u8 { spawning, waiting };

/// (owner, byte value): a companion actor for the owner, linked back to it; 0 when none is free.
constexpr Routine spawn_summoned{0x8011A43C};
constexpr u8 awaited_value = 2;  // of progress_800BF9EB

/// Answers 1 once progress_800BF9EB holds 2, 0 until then and on the call that spawns the companion.
Answer spawn_and_wait() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Var<u8> phase{v1};

    ROUTINE(0x8012364C, 8) {
        frame.open();
        self = a0;
        phase = self->phase_byte();
        v0 = 1;
        if (phase == waiting) goto wait;
        BLOCK(0x8012366C, 2);
        if (phase == spawning) goto spawn;
        BLOCK(0x80123674, 2);
        goto not_yet;
    spawn:
        BLOCK(0x8012367C, 3);
        CALL(spawn_summoned(self, 0), 0x80123688, 7);
        progress_800BF9EB = 0;
        self->phase_byte() = u8(self->phase_byte() + 1);
        goto not_yet;
    wait:
        BLOCK(0x801236A4, 5);
        if (progress_800BF9EB == awaited_value) goto leave;
    not_yet:
        BLOCK(0x801236B8, 1);
        v0 = 0;
    leave:
        JOIN(0x801236BC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::companion_wait

BODY(stage_e, func_8012364C, companion_wait::spawn_and_wait());
