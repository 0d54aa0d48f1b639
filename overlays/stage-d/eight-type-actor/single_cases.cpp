// The eight-type actor's bodies as routines of their own, each run on its actor without the type and life-cycle
// switch, and the spawner of its type-2 actors.
#include "game/game.h"
#include "game/stage-d/routines.h"
#include "overlays/stage-d/eight-type-actor/eight_type_actor.h"

namespace stage_d::eight_type_actor {
namespace {

constexpr s32 spawn_alloc_a1 = 128, spawn_alloc_a2 = 3, spawn_alloc_a3 = 16;
constexpr u8 spawned_type = 2;

/// The attaching body on the main actor.
Answer attach_to_main_actor() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Ref<TypedActor> self{s1};
    constexpr Int attach_sub_state{s0};
    constexpr Ref<MainActor> main{v1};

    ROUTINE(0x8012DE34, 9) {
        frame.open();
        self = a0;
        attach_sub_state = self->attach_sub_state();
        main = main_actor;
        if (attach_sub_state == AttachSubState::starting) goto start;
        BLOCK(0x8012DE58, 2);
        if (attach_sub_state == AttachSubState::attached) goto attached_case;
        BLOCK(0x8012DE60, 2);
        goto back;
    start:
        BLOCK(0x8012DE68, 7);
        if (progress_800BF9DD != gate_open) goto back;
        BLOCK(0x8012DE84, 9);
        start_attaching(self);
        // a0 still holds the actor from the entry, which the export at this block relies on.
        CALL(resident_80077B38(a0.as<Record>(), overlay_data_8014C808, attach_on_main_actor.index), 0x8012DEA8, 6);
        set_offset(self, attach_on_main_actor);
        goto back;
    attached_case:
        BLOCK(0x8012DEC0, 6);
        CALL(resident_8004BD64(self, 2, main->word_DC(), main->word_D0(), self->attach_offset()), 0x8012DED8, 6);
        self->byte_01() = attach_sub_state;
        if (progress_800BF9DD != closing_value_on_main_actor) goto back;
        BLOCK(0x8012DEF0, 1);
        self->life_cycle() = LifeCycle::closed;
    back:
        JOIN(0x8012DEF4, 5);
        return frame.ret();
    }
}

/// Makes a type-2 eight-type actor; v0 is the new record, or 0.
Answer spawn_type_2_actor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TypedActor> spawned{v0};

    ROUTINE(0x8012DF08, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, spawn_alloc_a1, spawn_alloc_a2, spawn_alloc_a3), 0x8012DF20, 2);
        if (spawned == 0) goto back;
        BLOCK(0x8012DF28, 5);
        spawned->type() = spawned_type;
        spawned->behaviour() = eight_type_behaviour;
    back:
        JOIN(0x8012DF3C, 5);
        return frame.ret();
    }
}

/// The attaching body with the parent's word +0xDC.
Answer attach_to_parent() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Ref<TypedActor> self{s0};
    constexpr Ref<AttachParent> parent{s1};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012DF50, 9) {
        frame.open();
        self = a0;
        sub_state = self->attach_sub_state();
        parent = self->parent();
        if (sub_state == AttachSubState::starting) goto start;
        BLOCK(0x8012DF74, 2);
        if (sub_state == AttachSubState::attached) goto attached_case;
        BLOCK(0x8012DF7C, 2);
        goto back;
    start:
        BLOCK(0x8012DF84, 9);
        start_attaching(self);
        CALL(resident_80077B38(self, overlay_data_8014C808, attach_without_end.index), 0x8012DFA8, 5);
        set_offset(self, attach_without_end);
    attached_case:
        JOIN(0x8012DFBC, 7);
        CALL(call_8004BD64_with_DC(self, parent), 0x8012DFD8, 3);
        self->byte_01() = parent->byte_01();
    back:
        JOIN(0x8012DFE4, 5);
        return frame.ret();
    }
}

/// The closing tail of a type-2 actor, whatever its type and state.
Answer close_as_finishing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TypedActor> self{s0};

    ROUTINE(0x8012DFF8, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004D4C4(finishing_close_code, 1), 0x8012E014, 2);
        CALL(resident_8004B0D8(self), 0x8012E01C, 6);
        self->life_cycle() = LifeCycle::closed;
        return frame.ret();
    }
}

/// The set-up body that stores +0x0B, +0x0D, +0x5C, +0x5A, +0x47, +0x60 and +8; v0 keeps the value stored last.
Answer set_up_body_8012DA90() {
    constexpr Ref<TypedActor> self{a0};

    ROUTINE(0x8012E034, 10) {
        store_set_up_fields(self);
        v0 = 0xF0;
        return ret();
    }
}

/// The set-up body: resident_80051B70 with 12 and 79, then +8 of the record at +0xC0 by type.
Answer linked_set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TypedActor> self{s0};
    constexpr Int type{v1};

    ROUTINE(0x8012E05C, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_a1, linked_set_up_a2), 0x8012E078, 2);
        if (v0 != 0) goto back;
        BLOCK(0x8012E080, 4);
        type = self->type();
        if (type == type_182) goto store_182;
        BLOCK(0x8012E090, 2);
        if (type == type_minus_182) goto store_minus_182;
        BLOCK(0x8012E098, 2);
        goto call_800517F8;
    store_182:
        BLOCK(0x8012E0A0, 4);
        self->linked_record()->half_08() = value_182;
        goto call_800517F8;
    store_minus_182:
        BLOCK(0x8012E0B0, 2);
        self->linked_record()->half_08() = -value_182;
    call_800517F8:
        JOIN(0x8012E0B8, 2);
        CALL(resident_800517F8(self), 0x8012E0C0);
    back:
        BLOCK(0x8012E0C0, 4);
        return frame.ret();
    }
}

/// An attaching body with the parent's word +0xD0, with its closing tail in line: at 0x8012E10C the one that progress
/// byte 0x800BF9B5 closes at 5, and at 0x8012E1E4 the one that it closes at 6.
Answer attach_until_progress(const AttachRow& row) {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Ref<TypedActor> self{s0};
    constexpr Ref<AttachParent> parent{s1};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012E10C, 9) {
        frame.open();
        self = a0;
        sub_state = self->attach_sub_state();
        parent = self->parent();
        if (sub_state == AttachSubState::starting) goto start;
        BLOCK(0x8012E130, 2);
        if (sub_state == AttachSubState::attached) goto attached_case;
        BLOCK(0x8012E138, 2);
        goto back;
    start:
        BLOCK(0x8012E140, 9);
        start_attaching(self);
        CALL(resident_80077B38(self, overlay_data_8014C808, row.index), 0x8012E164, 5);
        set_offset(self, row);
    attached_case:
        JOIN(0x8012E178, 7);
        CALL(call_8004BD64_with_D0(self, parent), 0x8012E194, 8);
        self->byte_01() = parent->byte_01();
        if (progress_800BF9B5 != row.closing_value) goto back;
        BLOCK(0x8012E1B4, 3);
        CALL(resident_8004D4C4(row.close_code, 1), 0x8012E1C0, 2);
        CALL(resident_8004B0D8(self), 0x8012E1C8, 2);
        self->life_cycle() = LifeCycle::closed;
    back:
        JOIN(0x8012E1D0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::eight_type_actor

BODY(stage_d, func_8012DE34, stage_d::eight_type_actor::attach_to_main_actor());
BODY(stage_d, func_8012DF08, stage_d::eight_type_actor::spawn_type_2_actor());
BODY(stage_d, func_8012DF50, stage_d::eight_type_actor::attach_to_parent());
BODY(stage_d, func_8012DFF8, stage_d::eight_type_actor::close_as_finishing());
BODY(stage_d, func_8012E034, stage_d::eight_type_actor::set_up_body_8012DA90());
BODY(stage_d, func_8012E05C, stage_d::eight_type_actor::linked_set_up());
BODY(stage_d, func_8012E10C,
     stage_d::eight_type_actor::attach_until_progress(stage_d::eight_type_actor::attach_until_5));
BODY(stage_d, func_8012E1E4,
     stage_d::eight_type_actor::attach_until_progress(stage_d::eight_type_actor::attach_until_6));
