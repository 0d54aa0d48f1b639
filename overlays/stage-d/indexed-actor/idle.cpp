// The indexed actor's idle state: after a start delay it cycles slowly through a table of three values, takes the form
// that its parent's link angle asks for, and starts to oscillate when a trigger arrives.
#include "game/services.h"
#include "game/stage-d/indexed_actor.h"

namespace stage_d::indexed_actor {
namespace {

/// Idle sub-states, in +0x06.
enum IdleSubState { start_delay_sub_state, idle_table_sub_state };

/// One entry of the idle table: its three values.
struct IdleEntry : Record {
    static constexpr u32 size = 6;
    FIELD(s16, value_0, 0)
    FIELD(s16, value_1, 2)
    FIELD(s16, value_2, 4)
};
constexpr Array<IdleEntry> idle_table{0x8014A684};
constexpr int cycle_interval_bits = 0xF, idle_table_entries = 8;
constexpr Routine run_choose_form{0x801332C4};
constexpr s32 oscillation_mode_0 = 0;

void take_next_idle_entry(Ref<IndexedActor> self) {
    const s16 i = self->idle_table_index();
    self->idle_value_0() = idle_table[i]->value_0();
    self->idle_value_1() = idle_table[i]->value_1();
    self->idle_table_index() = (self->idle_table_index() + 1) & (idle_table_entries - 1);
    self->idle_value_2() = idle_table[i]->value_2();
}

Answer idle_state_routine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<IndexedActor> self{s0};
    constexpr Int sub_state{v1};
    constexpr Var<s16> delay{v0};

    ROUTINE(0x80132954, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == start_delay_sub_state) goto count_down;
        BLOCK(0x80132974, 2);
        if (sub_state == idle_table_sub_state) goto idle_table_step;
        BLOCK(0x8013297C, 2);
        goto form;
    count_down:
        BLOCK(0x80132984, 7);
        delay = u16(self->start_delay()) - 1;
        self->start_delay() = delay;
        if (delay > 0) goto form;
        BLOCK(0x801329A0, 5);
        self->sub_state() = self->sub_state() + 1;
        goto form;
    idle_table_step:
        BLOCK(0x801329B4, 5);
        if (scratchpad_counter & cycle_interval_bits) goto form;
        BLOCK(0x801329C8, 26);
        take_next_idle_entry(self);
    form:
        JOIN(0x80132A30, 2);
        CALL(run_choose_form(self), 0x80132A38, 3);
        if (u16(v0) != 0) goto back;
        BLOCK(0x80132A44, 2);
        CALL(test_trigger(self), 0x80132A4C, 5);
        if (s16(v0) != 1) goto back;
        BLOCK(0x80132A60, 2);
        CALL(start_oscillation(self, oscillation_mode_0), 0x80132A68, 4);
        self->run_state() = oscillating;
        self->sub_state() = 0;
        self->started_oscillation() = 0;
    back:
        JOIN(0x80132A78, 4);
        return frame.ret();
    }
}

/// Halves the sum of the parent's two limits, rounding toward zero as the compiled code does.
s32 half_toward_zero(s32 sum) { return (sum + (sum < 0 ? 1 : 0)) >> 1; }

constexpr u8 bits_0xC0 = 0xC0, inverting_variant = 5;
constexpr s32 half_turn_angle = 0x800, negative_angle_bits = 0xF000;
constexpr s32 first_value_step = 0x30, second_value_step = 0x48;
constexpr s32 form_1_a0 = 0x90, form_0_a0 = 0x91;

/// Answers 1 when it changes the form, which the angle of the parent's link record picks: form 1 from the mean of
/// the parent's two limits up, form 0 below it; a variant other than the parent's variant number, and variant 5, take
/// it the other way.
Answer choose_form() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<IndexedActor> self{s0};
    constexpr Int flag{s1}, a{v1}, m{v0}, byte_01{v1};
    constexpr Ref<MultiPartActor> parent{a1};

    ROUTINE(0x801332C4, 10) {
        frame.open();
        self = a0;
        if (self->variant() & bits_0xC0) goto unchanged;
        BLOCK(0x801332EC, 6);
        parent = self->index_parent();
        if (parent->half_78() == 0) goto parent_78_clear;
        BLOCK(0x80133304, 2);
        v0 = 1;
        goto note_parent_78;
    parent_78_clear:
        BLOCK(0x8013330C, 1);
        v0 = 0;
    note_parent_78:
        JOIN(0x80133310, 8);
        self->parent_78_set() = v0;
        a = parent->link_record()->angle_08();
        if (s32(a) <= half_turn_angle) goto compare;
        BLOCK(0x80133330, 1);
        a = a | negative_angle_bits;
    compare:
        JOIN(0x80133334, 17);
        m = s16(half_toward_zero(parent->form_limit(0) + parent->form_limit(1)));
        flag = s16(a) >= s32(m);
        v0 = parent->variant_number() & 0x7F;
        if (self->variant() == v0) goto test_variant_5;
        BLOCK(0x80133378, 2);
        flag = 1 - flag;
    test_variant_5:
        JOIN(0x80133380, 3);
        if (self->variant() != inverting_variant) goto decide;
        BLOCK(0x8013338C, 3);
        flag = 1 - flag;
    decide:
        JOIN(0x80133398, 4);
        if (self->form() == s32(flag)) goto unchanged;
        BLOCK(0x801333A8, 2);
        self->run_state() = approaching;
        if (flag == 0) goto shrink;
        BLOCK(0x801333B0, 10);
        byte_01 = self->byte_01();
        self->first_target() = form_1_first;
        self->second_target() = form_1_second;
        self->first_step() = first_value_step;
        self->direction() = growing;  // toward form 1's targets
        self->second_step() = second_value_step;
        if (byte_01 == 0) goto changed;
        BLOCK(0x801333D8, 2);
        a0 = form_1_a0;
        goto call_80074590;
    shrink:
        BLOCK(0x801333E0, 12);
        byte_01 = self->byte_01();
        self->direction() = shrinking;  // toward form 0's
        self->first_target() = form_0_first;
        self->second_target() = form_0_second;
        self->first_step() = -first_value_step;
        self->second_step() = -second_value_step;
        if (byte_01 == 0) goto changed;
        BLOCK(0x80133410, 1);
        a0 = form_0_a0;
    call_80074590:
        JOIN(0x80133414, 3);
        CALL(resident_80074590(a0, 0, 0), 0x80133420);
    changed:
        BLOCK(0x80133420, 3);
        self->form() = flag;
        v0 = 1;
        goto epilogue;
    unchanged:
        BLOCK(0x8013342C, 1);
        v0 = 0;
    epilogue:
        JOIN(0x80133430, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::indexed_actor

BODY(stage_d, func_80132954, stage_d::indexed_actor::idle_state_routine());
BODY(stage_d, func_801332C4, stage_d::indexed_actor::choose_form());
