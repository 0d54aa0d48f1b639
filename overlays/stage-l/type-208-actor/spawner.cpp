// The type-208 actor's spawner: a moving record starts at the position of the parent's part_record 9 plus the halves
// that resident_800844C0 leaves for the vector (0, -112, 0), a pulsing one at the parent's position; both take the
// parent's halves +0x54 to +0x58 and a horizontal speed of 768 in one of two directions.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-l/opponent_actor.h"
#include "game/stage-l/spawn_parent.h"
#include "overlays/stage-l/type-208-actor/type_208_actor.h"

namespace stage_l::type_208 {
namespace {

constexpr Routine type_208_behaviour{0x80117600};

/// The y of the vector handed to resident_800844C0 for a moving record, and the horizontal speed of both sub-kinds.
constexpr s16 input_vector_y = -112, start_speed = 768;

/// a0: the parent; a1: the sub-kind; a2: the direction flag, nonzero for -768. v0: the new record, or 0.
Answer spawn_type_208_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SpawnParent> parent{s3};
    constexpr Ref<Type208Actor> made{s2};
    constexpr Int sub_kind{s0}, direction_flag{s4}, speed{v0};

    ROUTINE(0x80117960, 14) {
        frame.open();
        parent = a0;
        sub_kind = a1;
        direction_flag = a2;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x80117998, 3);
        made = v0;
        if (!made) goto finish;
        BLOCK(0x801179A4, 16);
        made->behaviour() = type_208_behaviour;
        made->type_02() = type_number;
        made->sub_kind() = sub_kind;
        made->half_54() = parent->half_54();
        made->heading() = parent->half_56();
        made->half_58() = parent->half_58();
        made->pulse_phase() = 0;
        if (sub_kind != SubKind::moving) goto at_parent;

        BLOCK(0x801179E4, 13);
        input_vector->x() = 0;
        input_vector->y() = input_vector_y;
        input_vector->z() = 0;
        CALL(resident_800844C0(parent->part_record_9()->transform(), input_vector, result_halves), 0x80117A18, 20);
        made->x() = placed_axis(at<u16>(parent->part_record_9()->x().address), result_halves->x());
        made->y() = placed_axis(at<u16>(parent->part_record_9()->y().address), result_halves->y());
        made->z() = placed_axis(at<u16>(parent->part_record_9()->z().address), result_halves->z());
        made->byte_2A() = parent->byte_2A();
        // The moving record clears 0x1F80025A in its ended states.
        projectile_active_flag = 1;
        goto set_speed;

    at_parent:
        BLOCK(0x80117A68, 8);
        made->x() = parent->x();
        made->y() = parent->y();
        made->z() = parent->z();
        made->byte_2A() = parent->byte_2A();
    set_speed:
        JOIN(0x80117A88, 3);
        speed = start_speed;
        if (direction_flag == 0) goto speed_chosen;
        BLOCK(0x80117A94, 1);
        speed = -start_speed;
    speed_chosen:
        JOIN(0x80117A98, 2);
        made->speed() = s16(speed);
        v0 = made;
    finish:
        JOIN(0x80117AA0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::type_208

BODY(stage_l, func_80117960, stage_l::type_208::spawn_type_208_actor());
