// An object whose size grows by its step on every run, after the call of resident_8002B278, until it passes 500.
#include "game/effects.h"

namespace stage_l::state_byte_objects {
namespace {

struct Growth : Record {
    FIELD(s16, size, 0x00)
    FIELD(s16, step, 0x02)
};

struct GrowingObject : Actor {
    NESTED(Growth, growth, 0x50)
};

constexpr s16 initial_size = 50, size_step = 10;
/// The run whose size reaches this ends it; a size that wraps past 32767 does not.
constexpr s32 final_size = 501;

/// a0: the object. No result.
Answer run_growing_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<GrowingObject> self{s1};
    constexpr Ref<Growth> growth{s0};
    constexpr Int state{v1}, size{v0}, step{v1};

    ROUTINE(0x801138FC, 10) {
        frame.open();
        self = a0;
        growth = self->growth().address;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x80113924, 2);
        if (state >= Life::state_2) goto state_2_or_more;
        BLOCK(0x8011392C, 6);
        growth->size() = initial_size;
        self->main_state() = Life::running;
        growth->step() = size_step;
        goto run;

    state_2_or_more:
        BLOCK(0x80113944, 3);
        if (state <= Life::state_3) goto call_8007A624;
        BLOCK(0x80113950, 2);
        goto back;

    run:
        BLOCK(0x80113958, 4);
        CALL(resident_8002B278(self), 0x80113968, 10);
        size = u16(growth->size());
        step = u16(growth->step());
        size = u16(size + step);
        growth->size() = size;
        if (s16(size) < final_size) goto back;
        BLOCK(0x80113990, 2);
        self->main_state() = Life::state_2;
        goto back;

    call_8007A624:
        BLOCK(0x80113998, 2);
        CALL(resident_8007A624(self), 0x801139A0);
    back:
        BLOCK(0x801139A0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::state_byte_objects

BODY(stage_l, func_801138FC, stage_l::state_byte_objects::run_growing_object());
