// The hit reaction check: it takes the pending hit on one part and ignores it, absorbs it, or answers it with a
// reaction state, and on the main path pushes the actor away from the hit part and starts the hit's effects.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

constexpr s32 part_2 = 2;  // a hit there pushes the other way
constexpr s16 push_strength = 8192, push_fade = 128;
constexpr s16 upper_angle = 0x800;  // from here on, part 1's first effect sits lower
constexpr s32 first_effect = 0x81, second_effect = 0x82;

Answer check_multi_part_hit() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MultiPartActor> self{s0};
    constexpr Int hit{v1}, flags{a1}, part_angle{s1};

    ROUTINE(0x801308E0, 9) {
        frame.open();
        self = a0;
        hit = self->pending_hit();
        if (u8(hit) == 0) goto not_taken;
        BLOCK(0x80130904, 6);
        self->pending_hit() = 0;
        self->selected_part() = hit;
        if (self->selector_bits() & 0x02) goto not_taken;
        BLOCK(0x8013091C, 11);
        if (self->member()[self->selected_part()]->part_state() & 0xC0) goto not_taken;
        BLOCK(0x80130948, 5);
        flags = self->reaction_flags();
        if (!(flags & Reaction::reacts)) goto absorbed;
        BLOCK(0x8013095C, 2);
        if (!(flags & Reaction::state_2_hit)) goto state_three;
        BLOCK(0x80130964, 5);
        if (!(self->mode() & Mode::groups_run)) goto state_three;
        BLOCK(0x80130978, 4);
        self->cleared_74() = 0;
        self->sub_state() = 0;
        self->state() = 2;
        goto taken;
    state_three:
        BLOCK(0x80130988, 4);
        self->state() = 3;
        if (self->hold() == 0) goto clear_sub_state;
        BLOCK(0x80130998, 4);
        self->member()[0]->part_state() = self->sub_state();
    clear_sub_state:
        JOIN(0x801309A8, 2);
        self->sub_state() = 0;
        goto taken;
    absorbed:
        BLOCK(0x801309B0, 4);
        if (self->hold() != 0) goto taken;
        BLOCK(0x801309C0, 3);
        if (flags & Reaction::absorbs) goto taken;
        BLOCK(0x801309CC, 5);
        if ((self->mode() & Mode::kind_mask) == Mode::absorbing_kind) goto taken;
        a0 = self->selected_part();
        v0 = part_2;
        BLOCK(0x801309E0, 2);
        if (a0 != v0) goto push_forward;
        BLOCK(0x801309E8, 3);
        self->push() = -push_strength;
        v0 = push_fade;
        goto fade;
    push_forward:
        BLOCK(0x801309F4, 3);
        self->push() = push_strength;
        v0 = -push_fade;
    fade:
        JOIN(0x80130A00, 8);
        self->push_change() = v0;
        part_angle = self->member()[1]->angle_08();
        if (s16(part_angle) == self->target_value()[0]) goto second;
        BLOCK(0x80130A20, 4);
        if (s16(part_angle) == self->target_value()[1]) goto second;
        BLOCK(0x80130A30, 4);
        if (self->run_gate() == 0) goto state_one;
        BLOCK(0x80130A40, 4);
        if (call_word_8014A270 != 0) goto second;
        BLOCK(0x80130A50, 2);
        a0 = first_effect;
        if (s16(part_angle) >= upper_angle) goto lower;
        BLOCK(0x80130A58, 3);
        a1 = 0;
        a2 = 42;
        goto start_first;
    lower:
        BLOCK(0x80130A64, 2);
        a1 = -10;
        a2 = -14;
    start_first:
        JOIN(0x80130A6C, 2);
        CALL(resident_80074590(a0, a1, a2), 0x80130A74, 1);
        call_word_8014A270 = v0;
    second:
        JOIN(0x80130A78, 4);
        if (self->run_gate() == 0) goto state_one;
        BLOCK(0x80130A88, 3);
        CALL(resident_80074590(second_effect, 0, 0), 0x80130A94);
    state_one:
        BLOCK(0x80130A94, 4);
        self->state() = 1;
        self->sub_state() = 1;
        self->byte_5E() = 0;
    taken:
        JOIN(0x80130AA4, 2);
        v0 = 1;
        goto back;
    not_taken:
        BLOCK(0x80130AAC, 1);
        v0 = 0;
    back:
        JOIN(0x80130AB0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_801308E0, stage_d::multi_part_actor::check_multi_part_hit());
