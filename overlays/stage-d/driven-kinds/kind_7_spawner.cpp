// The spawner of kind 7: one record, whose behaviour lies further on in the overlay. Answers 1 when it got one.
#include "overlays/stage-d/driven-kinds/driven_kinds.h"

namespace stage_d::driven_kinds {
namespace {

constexpr u8 spawned_kind = 7;

Answer spawn_kind_7() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> new_record{v0};

    ROUTINE(0x80122F5C, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, 0, 3, 16), 0x80122F74, 2);
        if (new_record == 0) goto none;
        BLOCK(0x80122F7C, 6);
        new_record->kind_03() = spawned_kind;
        new_record->behaviour() = eight_type_behaviour;
        v0 = 1;
        goto finish;
    none:
        BLOCK(0x80122F94, 2);
        v0 = 0;
    finish:
        JOIN(0x80122F9C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::driven_kinds

BODY(stage_d, func_80122F5C, stage_d::driven_kinds::spawn_kind_7());
