// Routines over an effect whose record a progress word keeps: one starts it at a linked actor's place, one ends it.
#include "game/game.h"

namespace {

constexpr int effect_1557 = 1557, start_sound = 56, start_sound_second = 13;
constexpr int point_58_x = 15744, point_58_y = -7912, point_58_z = 10370;

/// The effect's record: the linked record's place at +0x50, and a fixed point at +0x58.
struct KeptRecord : Actor {
    NESTED(ShortVector, start, 0x50)
    NESTED(ShortVector, point_58, 0x58)
};

Answer start_effect() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<KeptRecord> effect{v0};

    ROUTINE(0x801155A4, 7) {
        frame.open();
        self = a0;
        CALL(spawn_effect(effect_1557, 0), 0x801155C0, 2);
        if (effect != 0) {
            BLOCK(0x801155C8, 29);
            {
                const u8 marks = effect->spawn_flags();
                effect->variant() = 1;
                effect->spawn_flags() = marks | 0x80;
            }
            effect->start()->x() = u16(self->part(7)->cell_at<u16>(0x2C));
            effect->start()->y() = u16(self->part(7)->cell_at<u16>(0x30));
            {
                const u16 z = self->part(7)->cell_at<u16>(0x34);
                effect->point_58()->x() = point_58_x;
                effect->point_58()->y() = point_58_y;
                effect->point_58()->z() = point_58_z;
                effect->start()->z() = z;
            }
            spawned_actor_ptr = effect;
            CALL(play_sound(start_sound, start_sound_second, 0), 0x8011563C);
        }
        BLOCK(0x8011563C, 5);
        v0 = 1;
        return frame.ret();
    }
}

/// Does not look whether an effect is kept.
Answer end_effect() {
    ROUTINE(0x80115650, 6) {
        spawned_actor_ptr->main_state() = Life::released;
        v0 = 1;
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_801155A4, start_effect());
BODY(stage_z, func_80115650, end_effect());
