// The effect carrier's steps as routines of their own, which overlay data names: the follow of the parent, the
// forwarding to resident_8007778C, the jump through a table by the carrier's state, and the finish.
#include "overlays/stage-e/effect-carrier/effect_carrier.h"

namespace stage_e::effect_carrier {
namespace {

constexpr Table<u32> step_table{0x80109BB0};
constexpr u32 step_table_size = 8;
constexpr Address finish_return = 0x80123CF4;  // the finish's own return

/// Keeps a following carrier at its parent, with its effect 64 lower in y.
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

/// Goes on at the table's routine for the carrier's state; the target returns to this routine's caller.
Answer jump_by_state() {
    constexpr Ref<EffectCarrier> self{a0};
    constexpr Int state{v0};

    ROUTINE(0x80123BF8, 5) {
        state = self->state();
        if (u32(state) >= step_table_size) return leave(finish_return);
        BLOCK(0x80123C0C, 7);
        v1 = step_table[state].address;
        JUMP_OUT(step_table[state], v0)
        END_JUMP
    }
}

/// Closes the carrier: it is done, its type's bit is recorded, and an effect whose state byte is below 2 is set to 2
/// and its link dropped.
Answer finish() {
    constexpr Ref<EffectCarrier> self{a0};
    constexpr Var<u8> type{v1};
    constexpr Ref<CarriedEffect> held{v1};

    ROUTINE(0x80123C3C, 8) {
        type = self->type();
        self->flags() = carrier_done;
        self->main_state() = closing;
        RUN(0x80123C5C, 0x80123CD8, record_finish(self, type, held));
        if (!passed()) goto leave;
        BLOCK(0x80123CEC, 2);
        held->main_state() = v0;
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
BODY(stage_e, func_80123BF8, effect_carrier::jump_by_state());
BODY(stage_e, func_80123C3C, effect_carrier::finish());
