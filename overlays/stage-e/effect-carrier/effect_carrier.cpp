// The effect carrier's behaviour routine and the standalone halves of its set-up: the effects 0x201 and 0x202.
#include "overlays/stage-e/effect-carrier/effect_carrier.h"

namespace stage_e::effect_carrier {
namespace {

// Runs a carrier actor as a state machine on its main state: set-up makes the effect and links the
// two records, running acts by type, state 2 goes by a table lookup, and closing ends through
// resident_8007A624. The link_effect helpers write the effect's side and the effect_fields helpers
// the carrier's; the main routine and the two standalone set-ups share them. The carrier's effect
// link ties the states together: it may be null, so it is tested before the effect is written
// through it. Only the finish in state 2 records the carrier in the progress flags; closing does
// not.
constexpr u8 set_up_kind_active = 9;  // stored in the kind/active byte by the set-up
constexpr u8 effect_area = 1;         // the only area where the carrier makes its effect

constexpr Table<u32> state_2_table{0x80109B90};  // by the sub-state byte +5
constexpr u32 state_2_table_size = 8;
constexpr u8 sub_state_1 = 1;  // the sub-state that the word sending it back to state 1 leaves

// Needs an effect that was really made, since it writes through the pointer. No position is set
// here: for type 0, carry_effect does that in the running state.
void link_effect_201(Ptr<EffectCarrier> self, Ptr<CarriedEffect> effect) {
    effect->owner() = self;
    effect->byte_07() = 0;
}

// Runs even when no effect was made, so the link may be stored as null; carry_effect,
// record_finish and the closing state test for that.
void effect_fields_201(Ptr<EffectCarrier> self, Ptr<CarriedEffect> effect) {
    self->effect() = effect;
    self->half_80() = 100;
    self->half_82() = 200;
    self->half_84() = 256;
}

/// Effect 0x202 takes the carrier's x, its y less 48, and its z.
void link_effect_202(Ptr<EffectCarrier> self, Ptr<CarriedEffect> effect) {
    effect->owner() = self;
    effect->x() = self->x();
    // A carrier at y = 100 puts the effect at 52. The main routine writes this position once, at
    // set-up, and does not repeat it while types 1 and 3 run.
    effect->y() = u16(self->y()) - effect_202_y_offset;
    effect->byte_07() = 2;
    effect->z() = self->z();
}

void effect_fields_202(Ptr<EffectCarrier> self, Ptr<CarriedEffect> effect) {
    self->half_80() = 200;
    self->half_82() = 400;
    self->half_84() = 720;
    self->effect() = effect;
}

/// Its type's effect, in area 1, then a type-0 carrier follows its parent and types 1 and 3 only call
/// resident_8007778C. State 2 is set by others: a table word by the sub-state byte +5 sends it back to state 1,
/// finishes it, or does nothing.
Answer effect_carrier() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EffectCarrier> self{s0};
    // Names here share registers: one and two are both a1, and main_state, type, held and the
    // parent's byte are all v1. A value lasts only until another name on its register is assigned,
    // so the order of the steps matters.
    constexpr Int main_state{v1}, one{a1}, two{a1}, test{v0};
    constexpr Var<u8> type{v1};
    constexpr Ref<CarriedEffect> effect{v0}, held{v1};
    constexpr Ref<Actor> parent{v0};
    constexpr Var<u8> parent_byte_01{v1};

    ROUTINE(0x801236CC, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        test = main_state < 2;
        if (main_state == Life::running) goto running;
        BLOCK(0x801236EC, 2);
        // State 1 has already branched away, so a true test leaves only 0 and a false one means 2
        // or more. States above 3 leave with nothing done.
        if (!test) goto later_states;
        BLOCK(0x801236F4, 2);
        if (main_state == Life::set_up) goto set_up;
        BLOCK(0x801236FC, 2);
        goto leave;
    later_states:
        BLOCK(0x80123704, 3);
        // Loaded before the branch because the closing state later stores it in the effect's state
        // byte.
        two = 2;
        if (main_state == table_driven_finish) goto by_table;
        BLOCK(0x80123710, 2);
        if (main_state == closing) goto close;
        BLOCK(0x80123718, 2);
        goto leave;

    set_up:
        BLOCK(0x80123720, 13);
        {
            const u8 state = self->main_state();
            self->byte_08() = 0;
            self->byte_09() = 0;
            self->kind_active_byte() = set_up_kind_active;
            self->byte_0B() = 0;
            self->flag_29() = 0;
            // The state advances before the area test, so outside area 1 the carrier still goes on
            // to running, only without an effect from this set-up.
            self->main_state() = state + 1;
        }
        if (area_number != effect_area) goto leave;
        BLOCK(0x80123754, 4);
        type = self->type();
        test = type < 2;
        // Types 1 and 3 share the 0x202 set-up and type 0 takes 0x201. Type 2, or anything above
        // 3, leaves without an effect.
        if (type == type_1) goto set_up_202;
        BLOCK(0x80123764, 2);
        if (!test) goto other_types;
        BLOCK(0x8012376C, 2);
        a0 = effect_201;
        if (type == type_0) goto set_up_201;
        BLOCK(0x80123774, 2);
        goto leave;
    other_types:
        BLOCK(0x8012377C, 3);
        a0 = effect_202;
        if (type == type_3) goto call_202;
        BLOCK(0x80123788, 2);
        goto leave;

    set_up_201:
        BLOCK(0x80123790, 3);
        CALL(resident_8003116C(effect_201, 0, 0), 0x8012379C, 2);
        // The call's answer arrives in v0, the register that effect names. Null skips the link but
        // not the carrier's own fields below.
        if (effect) {
            BLOCK(0x801237A4, 2);
            link_effect_201(self, effect);
        }
        JOIN(0x801237AC, 8);
        effect_fields_201(self, effect);
        // Both set-ups meet at store_half_86 with their value in v1: 256 for effect 0x201, 784 for
        // 0x202.
        v1 = 256;
        goto store_half_86;

    set_up_202:
        BLOCK(0x801237CC, 1);
        // Type 3 loaded a0 before its own test, so it enters one step later, at call_202.
        a0 = effect_202;
    call_202:
        JOIN(0x801237D0, 3);
        CALL(resident_8003116C(effect_202, 0, 0), 0x801237DC, 3);
        if (effect) {
            BLOCK(0x801237E8, 13);
            link_effect_202(self, effect);
        }
        JOIN(0x8012381C, 7);
        effect_fields_202(self, effect);
        v1 = 784;
    store_half_86:
        JOIN(0x80123838, 3);
        self->half_86() = v1;
        self->byte_5E() = 0;
        goto leave;

    running:
        BLOCK(0x80123844, 4);
        type = self->type();
        test = type < 2;
        if (type == one) goto call_8007778C;
        BLOCK(0x80123854, 2);
        if (!test) goto other_running_types;
        BLOCK(0x8012385C, 2);
        if (type == type_0) goto follow;
        BLOCK(0x80123864, 2);
        goto leave;
    other_running_types:
        BLOCK(0x8012386C, 3);
        if (type == type_3) goto call_8007778C;
        BLOCK(0x80123878, 2);
        goto leave;

    follow:
        BLOCK(0x80123880, 17);
        parent = self->parent();
        self->x() = parent->x();
        self->y() = parent->y();
        self->z() = parent->z();
        parent_byte_01 = parent->byte_01();
        self->byte_01() = parent_byte_01;
        // Position and byte +1 are copied first, so resident_80077E7C gets a carrier already at
        // its parent's position. A zero byte skips that call, but the effect is still moved.
        if (parent_byte_01 != 0) {
            BLOCK(0x801238C4, 2);
            CALL(resident_80077E7C(self), 0x801238CC);
        }
        BLOCK(0x801238CC, 11);
        // With the parent at y = 200 the effect lands at 136.
        carry_effect(self, following_y_offset);
        goto leave;

    call_8007778C:
        BLOCK(0x801238F8, 2);
        CALL(resident_8007778C(self), 0x80123900, 2);
        goto leave;

    by_table:
        BLOCK(0x80123908, 5);
        v0 = self->sub_state_05();
        // A sub-state of 8 or more must not reach the table, which has eight entries. Such a
        // carrier stays in state 2 and is tested again on the next call.
        if (u32(v0) >= state_2_table_size) goto leave;
        BLOCK(0x8012391C, 7);
        JUMP(state_2_table[s32(v0)], v0)
        CASE(0x80123938, 5) {
            // Goes back to running, not to set-up, so the effect and link made earlier stay in use
            // and no second effect is made.
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->main_state() = Life::running;
            self->sub_state_05() = sub_state_1;
            goto leave;
        }
        CASE(0x8012394C, 8) {
            type = self->type();
            self->kind_active_byte() = finish_kind_active;
            self->main_state() = closing;
            // type and held are both v1, so record_finish has to finish its type tests before it
            // loads the link.
            RUN(0x8012396C, 0x801239E8, record_finish(self, type, held));
            if (!passed()) goto leave;
            BLOCK(0x801239FC, 3);
            // v0 is the 2 that record_finish loaded before it passed. Dropping the link next lets
            // the closing state skip this effect.
            held->main_state() = v0;
            self->effect() = 0;
            goto leave;
        }
        ALSO(0x80123A38);
        END_JUMP

    close:
        BLOCK(0x80123A08, 4);
        held = self->effect();
        if (!held) goto call_8007A624;
        BLOCK(0x80123A18, 5);
        // The finish keeps the link when the effect's state is already 2 or more, so the test is
        // repeated here: an effect at 3 stays at 3 and is not set back to 2.
        if (!effect_below_state_2(held)) goto call_8007A624;
        BLOCK(0x80123A2C, 1);
        held->main_state() = two;
    call_8007A624:
        JOIN(0x80123A30, 2);
        CALL(resident_8007A624(self), 0x80123A38);
    leave:
        BLOCK(0x80123A38, 4);
        return frame.ret();
    }
}

/// The type-0 effect set-up as a routine of its own.
Answer set_up_effect_201() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EffectCarrier> self{s0};
    constexpr Ref<CarriedEffect> effect{v0};

    ROUTINE(0x80123A48, 8) {
        frame.open();
        self = a0;
        // Unlike the main routine's set-up, this tests neither area nor type and leaves the main
        // state alone. A further call asks for another effect and overwrites the link.
        CALL(resident_8003116C(effect_201, 0, 0), 0x80123A68, 2);
        if (effect) {
            BLOCK(0x80123A70, 2);
            link_effect_201(self, effect);
        }
        JOIN(0x80123A78, 13);
        effect_fields_201(self, effect);
        self->half_86() = 256;
        self->byte_5E() = 0;
        return frame.ret();
    }
}

/// The type-1 effect set-up as a routine of its own.
Answer set_up_effect_202() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EffectCarrier> self{s0};
    constexpr Ref<CarriedEffect> effect{v0};

    ROUTINE(0x80123AAC, 8) {
        frame.open();
        self = a0;
        // If no effect comes back, the link becomes null, yet half_80 to half_86 and byte_5E are
        // still written.
        CALL(resident_8003116C(effect_202, 0, 0), 0x80123ACC, 3);
        if (effect) {
            BLOCK(0x80123AD8, 13);
            link_effect_202(self, effect);
        }
        JOIN(0x80123B0C, 13);
        effect_fields_202(self, effect);
        self->half_86() = 784;
        self->byte_5E() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::effect_carrier

BODY(stage_e, func_801236CC, effect_carrier::effect_carrier());
BODY(stage_e, func_80123A48, effect_carrier::set_up_effect_201());
BODY(stage_e, func_80123AAC, effect_carrier::set_up_effect_202());
