// The ramp step: it adds a record's step to its value up to a cap, and moves from phase 1 to phase 2 once the value
// is no longer negative.
#include "game/game.h"

namespace stage_d::ramp_step {
namespace {

struct Ramped : Actor {
    FIELD(s16, ramped_value, 0x4A)
    FIELD(s16, step_per_call, 0x50)
    FIELD(s16, ramp_phase, 0x64)
};

enum RampPhase : s16 { waiting = 1, running = 2 };

constexpr s16 cap = 8192;

Answer ramp_step() {
    constexpr Ref<Ramped> self{a0};
    constexpr Int phase{v1};

    ROUTINE(0x80127450, 4) {
        phase = self->ramp_phase();
        v0 = waiting;
        if (s16(phase) != waiting) goto test_running;
        BLOCK(0x80127460, 3);
        if (self->ramped_value() < 0) goto add;
        BLOCK(0x8012746C, 2);
        phase = s16(phase) + 1;
        self->ramp_phase() = phase;
    test_running:
        JOIN(0x80127474, 3);
        v0 = running;
        if (s16(phase) != running) goto back;
    add:
        BLOCK(0x80127480, 7);
        v0 = u16(self->ramped_value());
        v0 = v0 + u16(self->step_per_call());
        self->ramped_value() = v0;
        if (s16(v0) <= cap) goto back;
        BLOCK(0x8012749C, 2);
        self->ramped_value() = cap;
    back:
        JOIN(0x801274A4, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::ramp_step

BODY(stage_d, func_80127450, stage_d::ramp_step::ramp_step());
