// Effects whose work is done elsewhere: one is only placed here, another handed on to the resident program.
#include "game/effects.h"

namespace {

struct SpawnedEffect : EffectActor {
    FIELD(u8, code, 0x03)
};

/// Takes the code, x, y and z. Returns the record, or 0.
Answer spawn_landing_effect() {
    constexpr Frame frame{0x28, 0x10, s0, s1, s2, s3, ra};
    constexpr s32 landing_effect = 0x507, value_minus_50 = -50;
    constexpr Int code{s0}, x{s1}, y{s2}, z{s3};
    constexpr Ref<SpawnedEffect> effect{v0};

    STORES(0x8013C96C, 0x8013C974, 0x8013C97C, 0x8013C984, 0x8013C990, 0x8013C9A4, 0x8013C9A8, 0x8013C9AC, 0x8013C9B0);
    ROUTINE(0x8013C968, 13) {
        frame.open();
        code = a0, x = a1, y = a2, z = a3;
        CALL(spawn_effect(landing_effect, value_minus_50), 0x8013C99C, 2);
        if (effect) {
            BLOCK(0x8013C9A4, 4);
            effect->code() = code;
            effects::set_point(effect->position(), x, y, z);
        }
        JOIN(0x8013C9B4, 7);
        return frame.ret(effect);
    }
}

Answer hand_to_resident_behaviour() {
    constexpr Routine behaviour = resident_80032918;
    constexpr int first_sub_state = 9;
    constexpr Ref<EffectActor> self{a0};

    STORES(0x8013CC0C, 0x8013CC14, 0x8013CC24);
    ROUTINE(0x8013CC08, 8) {
        self->main_state() = Life::running;
        self->sub_state() = first_sub_state;
        self->behaviour() = behaviour;
        return ret(behaviour);
    }
}

}  // namespace

BODY(stage_b, func_8013C968, spawn_landing_effect());
BODY(stage_b, func_8013CC08, hand_to_resident_behaviour());
