// The spawner of launched objects: one at the position of the record that its parent links at +0xC4, at a launch
// angle rounded to a sixteenth of a turn, along the parent's heading and scaled by the speed factor given.
#include "game/game.h"
#include "overlays/stage-z/launched-object/launched_object.h"

namespace {

/// The record that the parent links: the low halves of its three position words are the new object's whole units.
struct LinkedRecord : Record {
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

struct LaunchParent : Actor {
    FIELD(u8, byte_BF, 0xBF)  // 0: launch angles below half a turn become 0
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC4)
};

using stage_z_launched::LaunchedObject;

constexpr int byte_02_value = 33, resident_80074590_a0 = 141;
constexpr s32 rounding = 128, sixteenths = 0xF00;
constexpr Routine launched_object_behaviour{0x801160CC};

/// Answers the new object, or 0 when the allocation fails.
Answer stage_z_spawn_launched_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<LaunchParent> parent{s2};
    constexpr Ref<LaunchedObject> made{s1};
    constexpr Int angle{s0}, rounded_angle{s0}, k{s0}, speed_factor{s3}, result{v0}, unscaled_z{v1};

    ROUTINE(0x8011632C, 13) {
        frame.open();
        parent = a0, angle = a1, speed_factor = a2;
        CALL(resident_actor_alloc_alt(2, 2, 0), 0x80116360, 3);
        made = v0;
        if (made == 0) goto exit;
        BLOCK(0x8011636C, 27);
        made->behaviour() = launched_object_behaviour;
        made->parent() = parent;
        made->byte_02() = byte_02_value;
        made->half_54() = 0;
        made->heading() = parent->heading();
        made->x() = parent->linked_record()->x();
        made->y() = parent->linked_record()->y();
        made->z() = parent->linked_record()->z();
        rounded_angle = (angle + rounding) & sixteenths;
        if (parent->byte_BF() == 0) {
            BLOCK(0x801163D8, 3);
            if (rounded_angle < half_turn) {
                BLOCK(0x801163E4, 1);
                rounded_angle = 0;
            }
        }
        JOIN(0x801163E8, 8);
        made->launch_angle() = rounded_angle;
        CALL(resident_sin(rounded_angle), 0x80116408, 4);
        made->velocity_y() = result >> 4;
        CALL(resident_cos(rounded_angle), 0x80116418, 3);
        k = result >> 8;
        CALL(resident_cos(parent->heading()), 0x80116424, 9);
        k = s16(k);
        made->velocity_x() = mul(result, k) >> 8;
        CALL(resident_sin(parent->heading()), 0x80116448, 22);
        unscaled_z = mul(-result, k) >> 8;
        made->velocity_z() = unscaled_z;
        made->velocity_y() = mul(u16(made->velocity_y()), speed_factor);
        made->velocity_x() = mul(u16(made->velocity_x()), speed_factor);
        made->velocity_z() = mul(unscaled_z, speed_factor);
        if (parent->byte_01() != 0) {
            BLOCK(0x801164A0, 4);
            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x801164B0);
        }
    exit:
        BLOCK(0x801164B0, 8);
        return frame.ret(made);
    }
}

}  // namespace

BODY(stage_z, func_8011632C, stage_z_spawn_launched_object());
