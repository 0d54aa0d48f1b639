// The twin spawn timers: two countdowns in one record, each of which has the type-210 spawner make one child of its
// own variant whenever it runs out, and then starts again: variant 0 every 30 calls, variant 1 every 32.
#include "game/stage-l/routines.h"

namespace stage_l::spawn_timers {
namespace {

struct TwinSpawnTimers : Actor {
    FIELD(u16, first_countdown, 0x40)   // variant 0
    FIELD(u16, second_countdown, 0x42)  // variant 1
};

enum Variant : u8 { variant_0, variant_1 };

constexpr u16 variant_0_period = 30, variant_1_period = 32;

/// a0: the record. No result. A countdown is reloaded whether or not the spawner got a record from the allocator.
Answer run_spawn_timers() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwinSpawnTimers> self{s0};

    ROUTINE(0x801100B0, 13) {
        frame.open();
        self = a0;
        if (u16(--self->first_countdown()) == 0) {
            CALL(spawn_type_210_actor(self, variant_0), 0x801100E4, 2);
            self->first_countdown() = variant_0_period;
        }
        JOIN(0x801100EC, 9);
        if (u16(--self->second_countdown()) == 0) {
            CALL(spawn_type_210_actor(self, variant_1), 0x80110110, 2);
            self->second_countdown() = variant_1_period;
        }
        JOIN(0x80110118, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::spawn_timers

BODY(stage_l, func_801100B0, stage_l::spawn_timers::run_spawn_timers());
