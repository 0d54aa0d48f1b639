// The spawners of behaviour set A: each asks for a fresh record, makes the set's behaviour routine its own and stamps
// the type that the routine reads. They return the record, or 0 when none was free.
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {
namespace {

constexpr u8 type_5_kind = 16;

/// A type-5 object, the child of the caller's record.
Answer spawn_type_5() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<SetObject> child{v0};

    ROUTINE(0x80115D84, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc_alt(1, 3, 1), 0x80115DA4, 2);
        if (v0 == 0) goto failed;
        BLOCK(0x80115DAC, 8);
        child->kind() = type_5_kind;
        child->type() = strip;
        child->behaviour() = set_a_behaviour;
        child->parent() = parent;
        goto done;
    failed:
        BLOCK(0x80115DCC, 1);
        v0 = 0;
    done:
        JOIN(0x80115DD0, 4);
        return frame.ret();
    }
}

/// A type-7 object; the caller's a0 goes to the allocator as it stands.
Answer spawn_type_7() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetObject> child{v0};

    ROUTINE(0x80115F70, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, 2, 4, 18), 0x80115F88, 3);
        if (v0 == 0) goto done;
        BLOCK(0x80115F94, 4);
        child->behaviour() = set_a_behaviour;
        child->type() = launcher;
    done:
        JOIN(0x80115FA4, 4);
        return frame.ret();
    }
}

/// A type-9 object; a1's low byte picks the acceleration of its vertical launch.
Answer spawn_type_9() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int parameter{s0};
    constexpr Ref<SetObject> child{v0};

    ROUTINE(0x801160A4, 8) {
        frame.open();
        parameter = a1;
        CALL(resident_actor_alloc(a0, 0, 3, 16), 0x801160C4, 3);
        if (v0 == 0) goto done;
        BLOCK(0x801160D0, 5);
        child->behaviour() = set_a_behaviour;
        child->type() = vertical_launch;
        child->spawn_parameter() = u8(parameter);
    done:
        JOIN(0x801160E4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80115D84, stage_e::set_a::spawn_type_5());
BODY(stage_e, func_80115F70, stage_e::set_a::spawn_type_7());
BODY(stage_e, func_801160A4, stage_e::set_a::spawn_type_9());
