// The type-210 actor's spawner: the new record starts at the world position of the parent's part_record 1, takes the
// direction that it is given, and the resident call with code 140 follows.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-l/spawn_parent.h"
#include "overlays/stage-l/type-210-actor/type_210_actor.h"

namespace stage_l::type_210 {
namespace {

using namespace psx;

constexpr Routine type_210_behaviour{0x80117D1C};
constexpr u8 type_number = 210;
constexpr s32 spawn_code = 140;

/// a0: the parent; a1: nonzero for the reversed direction, of which only the low byte is kept. v0: the new record, or
/// 0.
Answer spawn_type_210_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SpawnParent> parent{s2};
    constexpr Ref<Type210Actor> made{s1};
    constexpr Int reversed{s3};

    ROUTINE(0x80117F2C, 13) {
        frame.open();
        parent = a0;
        reversed = a1;
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x80117F60, 3);
        made = v0;
        if (!made) goto finish;
        BLOCK(0x80117F6C, 16);
        made->behaviour() = type_210_behaviour;
        made->type_02() = type_number;
        made->sub_kind_03() = 0;
        input_vector->x() = 0;
        input_vector->y() = 0;
        input_vector->z() = 0;
        CALL(resident_800844C0(parent->part_record_1()->transform(), input_vector, result_halves), 0x80117FAC, 23);
        made->x() = placed_axis(at<u16>(parent->part_record_1()->x().address), result_halves->x());
        made->y() = placed_axis(at<u16>(parent->part_record_1()->y().address), result_halves->y());
        made->z() = placed_axis(at<u16>(parent->part_record_1()->z().address), result_halves->z());
        made->direction_byte_BE() = reversed;
        made->byte_2A() = parent->byte_2A();
        CALL(resident_80074590(spawn_code, 0, 0), 0x80118008, 1);
        v0 = made;
    finish:
        JOIN(0x8011800C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::type_210

BODY(stage_l, func_80117F2C, stage_l::type_210::spawn_type_210_actor());
