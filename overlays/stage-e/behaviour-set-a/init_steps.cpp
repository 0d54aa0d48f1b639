// The init steps of types 3, 5, 6, 8 and 9 as routines of their own; the dispatcher makes the same steps inline.
#include "overlays/stage-e/behaviour-set-a/init_steps.h"

#include "game/resources.h"
#include "game/stage-e/routines.h"

namespace stage_e::set_a {
namespace {

// Each routine opens a frame, keeps the record in s0, makes its type's set-up call and then the
// type's own placing or clearing steps on the same record. For three of the types a nonzero set-up
// answer skips those steps. The dispatcher has its own copy of each sequence, so a change to one
// has to be made in both. It also stores running in main_state first, a store that no routine here
// makes in its own body.
constexpr Cell<u32> type_9_resource = resource_ptr_table[10];

Answer init_type_3() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115C34, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, type_3_set_up), 0x80115C50, 2);
        // v0 still holds the set-up's answer, so it must be tested before anything else writes
        // that register.
        if (v0 != 0) goto done;
        BLOCK(0x80115C58, 3);
        clear_angles(self);
    done:
        JOIN(0x80115C64, 4);
        return frame.ret();
    }
}

Answer init_strip_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115DE0, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, type_5_set_up), 0x80115DFC, 2);
        if (v0 != 0) goto done;
        BLOCK(0x80115E04, 43);
        place_strip_object(self);
    done:
        JOIN(0x80115EB0, 4);
        return frame.ret();
    }
}

Answer init_type_6() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115EC0, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, type_6_set_up), 0x80115EDC, 2);
        if (v0 != 0) goto done;
        BLOCK(0x80115EE4, 5);
        // The kind is saved only after a set-up that answered zero, and ahead of the call to
        // resident_800517F8.
        save_kind(self);
        CALL(resident_800517F8(self), 0x80115EF8);
    done:
        BLOCK(0x80115EF8, 4);
        return frame.ret();
    }
}

// Has no early exit: the angles are cleared whatever the set-up answers.
Answer init_type_8() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115FB4, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, type_8_set_up), 0x80115FD0, 7);
        clear_angles(self);
        return frame.ret();
    }
}

Answer init_type_9() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x801160F8, 8) {
        frame.open();
        self = a0;
        self->resource() = type_9_resource;
        CALL(resident_rand(), 0x80116118, 14);
        // The index comes from the random number that the call above left in v0, and place_type_9
        // runs only after this call.
        CALL(resident_80077B38(self, stage_e_table_80139294, type_9_index(v0)), 0x80116150, 17);
        place_type_9(self);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80115C34, stage_e::set_a::init_type_3());
BODY(stage_e, func_80115DE0, stage_e::set_a::init_strip_object());
BODY(stage_e, func_80115EC0, stage_e::set_a::init_type_6());
BODY(stage_e, func_80115FB4, stage_e::set_a::init_type_8());
BODY(stage_e, func_801160F8, stage_e::set_a::init_type_9());
