// The spawner of the kind-29 object, which the arriving state-table variant leaves behind it.
#include "game/game.h"

namespace stage_e::kind_29_object {
namespace {

constexpr Routine behaviour{0x8012AF08};
constexpr u8 object_kind = 29;

/// A fresh kind-29 object with variant 0; 0 when none is free. It reads no argument.
Answer spawn() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> made{v0};

    ROUTINE(0x8012B2D8, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(1, 4, 0), 0x8012B2F0, 2);
        if (!made) goto leave;
        BLOCK(0x8012B2F8, 7);
        made->kind() = object_kind;
        made->variant() = 0;
        made->behaviour() = behaviour;
    leave:
        JOIN(0x8012B314, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::kind_29_object

BODY(stage_e, func_8012B2D8, stage_e::kind_29_object::spawn());
