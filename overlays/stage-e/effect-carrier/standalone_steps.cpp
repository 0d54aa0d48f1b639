// Four routines that data outside the modules names, each given an actor record whose fields lie at the effect
// carrier's offsets: the parent follower, the forwarding to resident_8007778C, the jump through a table by the actor's
// byte +5, and the finishing routine.
#include "overlays/stage-e/effect-carrier/effect_carrier.h"

namespace stage_e::effect_carrier {
namespace {

constexpr Table<u32> jump_table{0x80109BB0};  // eight routine addresses
constexpr u32 jump_table_size = 8;
constexpr Address finish_return = 0x80123CF4;  // the finish's own return

/// Keeps the actor on its parent, and places the linked record at its position, 64 units lower in y.
Answer follow_parent() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EffectCarrier> self{s0};
    constexpr Ref<Actor> parent{v0};
    constexpr Var<u8> parent_byte_01{v1};

    ROUTINE(0x80123B40, 21) {
        frame.open();
        self = a0;
        parent = self->parent();
        self->x() = parent->x();
        self->y() = parent->y();
        self->z() = parent->z();
        parent_byte_01 = parent->byte_01();
        self->byte_01() = parent_byte_01;
        if (parent_byte_01 != 0) {
            BLOCK(0x80123B94, 2);
            CALL(resident_80077E7C(self), 0x80123B9C);
        }
        BLOCK(0x80123B9C, 15);
        carry_effect(self, following_y_offset);
        return frame.ret();
    }
}

/// Forwards to resident_8007778C with whatever arguments it was given; its answer is this routine's.
Answer forward_to_8007778C() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80123BD8, 4) {
        frame.open();
        CALL(resident_8007778C(), 0x80123BE8, 4);
        return frame.ret();
    }
}

/// Goes on at the table's routine for the actor's byte +5; the target returns to this routine's caller.
Answer jump_by_byte_05() {
    constexpr Ref<EffectCarrier> self{a0};
    constexpr Int byte_05{v0};

    ROUTINE(0x80123BF8, 5) {
        byte_05 = self->sub_state_05();
        if (u32(byte_05) >= jump_table_size) return leave(finish_return);
        BLOCK(0x80123C0C, 7);
        v1 = jump_table[byte_05].address;
        JUMP_OUT(jump_table[byte_05], v0)
        END_JUMP
    }
}

/// Finishes the actor: +0 = 2 and +4 = 3, its type's progress bit, and a linked record whose state byte is below 2
/// is set to 2 and the link dropped.
Answer finish() {
    constexpr Ref<EffectCarrier> self{a0};
    constexpr Var<u8> type{v1};
    constexpr Ref<CarriedEffect> linked{v1};

    ROUTINE(0x80123C3C, 8) {
        type = self->type();
        self->kind_active_byte() = finish_kind_active;
        self->main_state() = closing;
        RUN(0x80123C5C, 0x80123CD8, record_finish(self, type, linked));
        if (!passed()) goto leave;
        BLOCK(0x80123CEC, 2);
        linked->main_state() = v0;
        self->effect() = 0;
    leave:
        JOIN(0x80123CF4, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::effect_carrier

BODY(stage_e, func_80123B40, effect_carrier::follow_parent());
BODY(stage_e, func_80123BD8, effect_carrier::forward_to_8007778C());
BODY(stage_e, func_80123BF8, effect_carrier::jump_by_byte_05());
BODY(stage_e, func_80123C3C, effect_carrier::finish());
