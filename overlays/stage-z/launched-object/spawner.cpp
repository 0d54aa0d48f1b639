// The spawner of launched objects: one from where its parent's aim source stands, at a pitch rounded to a sixteenth
// of a turn, along the parent's heading and at the speed given.
#include "game/game.h"

namespace {

/// What the shot leaves from: the low halves of its three position words are the shot's whole units.
struct AimSource : Record {
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

struct Launcher : Actor {
    FIELD(u8, any_pitch, 0xBF)  // 0: pitches below half a turn become level
    FIELD(Ptr<AimSource>, aim_source, 0xC4)
};

struct LaunchedObject : Actor {
    FIELD(s16, velocity_x, 0x4E)
    FIELD(s16, velocity_y, 0x50)
    FIELD(s16, velocity_z, 0x52)
    FIELD(u16, pitch_angle, 0x58)
};

constexpr int launched_kind = 33, launch_sound = 141;
constexpr s32 rounding = 128, sixteenths = 0xF00;
constexpr Routine launched_object_behaviour{0x801160CC};

/// Answers the new object, or 0 when no record is free.
Answer stage_z_spawn_launched_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Launcher> parent{s2};
    constexpr Ref<LaunchedObject> shot{s1};
    constexpr Int angle{s0}, pitch{s0}, spread{s0}, speed{s3}, result{v0}, unscaled_z{v1};

    ROUTINE(0x8011632C, 13) {
        frame.open();
        parent = a0, angle = a1, speed = a2;
        CALL(resident_actor_alloc_alt(2, 2, 0), 0x80116360, 3);
        shot = v0;
        if (shot == 0) goto exit;
        BLOCK(0x8011636C, 27);
        shot->behaviour() = launched_object_behaviour;
        shot->parent() = parent;
        shot->kind() = launched_kind;
        shot->rotation_x() = 0;
        shot->heading() = parent->heading();
        shot->x() = parent->aim_source()->x();
        shot->y() = parent->aim_source()->y();
        shot->z() = parent->aim_source()->z();
        pitch = (angle + rounding) & sixteenths;
        if (parent->any_pitch() == 0) {
            BLOCK(0x801163D8, 3);
            if (pitch < half_turn) {
                BLOCK(0x801163E4, 1);
                pitch = 0;
            }
        }
        JOIN(0x801163E8, 8);
        shot->pitch_angle() = pitch;
        CALL(resident_sin(pitch), 0x80116408, 4);
        shot->velocity_y() = result >> 4;
        CALL(resident_cos(pitch), 0x80116418, 3);
        spread = result >> 8;
        CALL(resident_cos(parent->heading()), 0x80116424, 9);
        spread = s16(spread);
        shot->velocity_x() = mul(result, spread) >> 8;
        CALL(resident_sin(parent->heading()), 0x80116448, 22);
        unscaled_z = mul(-result, spread) >> 8;
        shot->velocity_z() = unscaled_z;
        shot->velocity_y() = mul(u16(shot->velocity_y()), speed);
        shot->velocity_x() = mul(u16(shot->velocity_x()), speed);
        shot->velocity_z() = mul(unscaled_z, speed);
        if (parent->visible() != 0) {
            BLOCK(0x801164A0, 4);
            CALL(play_sound(launch_sound, 0, 0), 0x801164B0);
        }
    exit:
        BLOCK(0x801164B0, 8);
        return frame.ret(shot);
    }
}

}  // namespace

BODY(stage_z, func_8011632C, stage_z_spawn_launched_object());
