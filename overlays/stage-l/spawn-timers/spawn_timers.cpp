// Two countdowns in one record, each of which has the side-child emitter make one child of its own side whenever it
// runs out, and then starts again: side 0 every 30 calls, side 1 every 32.
#include "game/stage-l/routines.h"

namespace stage_l::spawn_timers {
namespace {

struct TwinEmitter : Actor {
    FIELD(u16, first_countdown, 0x40)   // side 0
    FIELD(u16, second_countdown, 0x42)  // side 1
};

enum Side : u8 { first_side, second_side };

constexpr u16 first_period = 30, second_period = 32;

/// a0: the record. No result. A countdown is reloaded whether or not the emitter found room for the child.
Answer run_spawn_timers() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwinEmitter> self{s0};

    ROUTINE(0x801100B0, 13) {
        frame.open();
        self = a0;
        if (u16(--self->first_countdown()) == 0) {
            CALL(emit_side_object(self, first_side), 0x801100E4, 2);
            self->first_countdown() = first_period;
        }
        JOIN(0x801100EC, 9);
        if (u16(--self->second_countdown()) == 0) {
            CALL(emit_side_object(self, second_side), 0x80110110, 2);
            self->second_countdown() = second_period;
        }
        JOIN(0x80110118, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::spawn_timers

BODY(stage_l, func_801100B0, stage_l::spawn_timers::run_spawn_timers());
