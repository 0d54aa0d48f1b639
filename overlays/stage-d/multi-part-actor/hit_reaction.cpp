// The hit reaction check: it consumes the pending hit number and ignores the hit, absorbs it, or answers it with a
// reaction state, and on the main path sets a fixed push along +0x48/+0x4E and starts up to two effects.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

constexpr s32 part_2 = 2;  // a hit on it pushes with -8192 and 128
constexpr s16 push_value = 8192, push_change = 128;
constexpr s16 angle_0x800 = 0x800;  // from it on, the 0x81 call takes -10 and -14
constexpr s32 effect_0x81 = 0x81, effect_0x82 = 0x82;

// Answers 1 when the hit counts as taken and 0 when there is none or it is ignored; part_swing
// sets part 1 back to its rest angle on a nonzero answer. A taken hit need not change anything
// else: the exits under absorbed that jump straight to taken leave state, sub-state and push as
// they were.
Answer check_multi_part_hit() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MultiPartActor> self{s0};
    constexpr Int n{v1}, f{a1}, t{s1};

    ROUTINE(0x801308E0, 9) {
        frame.open();
        self = a0;
        n = self->pending_hit();
        if (u8(n) == 0) goto not_taken;
        BLOCK(0x80130904, 6);
        // The number is cleared before the tests below, so a hit they ignore is used up and not
        // tried again on the next call. last_hit_number() has to be written first as well, because
        // it picks the part whose state is tested.
        self->pending_hit() = 0;
        self->last_hit_number() = n;
        if (self->lock_word() & 0x02) goto not_taken;
        BLOCK(0x8013091C, 11);
        if (self->part_array()[self->last_hit_number()]->part_state() & 0xC0) goto not_taken;
        BLOCK(0x80130948, 5);
        f = self->reaction_flags();
        if (!(f & Reaction::state_2_or_3)) goto absorbed;
        BLOCK(0x8013095C, 2);
        if (!(f & Reaction::state_2_hit)) goto state_three;
        BLOCK(0x80130964, 5);
        // A hit flagged for state 2 still falls to state 3 while groups_run is clear.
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
        // Must stay ahead of the clear below: with hold() nonzero, part 0's part_state keeps the
        // sub-state, and part_swing copies it back and zeroes it when the swing ends.
        self->part_array()[0]->part_state() = self->sub_state();
    clear_sub_state:
        JOIN(0x801309A8, 2);
        self->sub_state() = 0;
        goto taken;
    absorbed:
        BLOCK(0x801309B0, 4);
        if (self->hold() != 0) goto taken;
        BLOCK(0x801309C0, 3);
        if (f & Reaction::absorbs) goto taken;
        BLOCK(0x801309CC, 5);
        if ((self->mode() & Mode::field_mask) == Mode::field_0x40) goto taken;
        a0 = self->last_hit_number();
        v0 = part_2;
        BLOCK(0x801309E0, 2);
        if (a0 != v0) goto other_part;
        BLOCK(0x801309E8, 3);
        // The change has the opposite sign to the push in both arms: -8192 with 128 here, 8192
        // with -128 for the other parts.
        self->push() = -push_value;
        v0 = push_change;
        goto store_change;
    other_part:
        BLOCK(0x801309F4, 3);
        self->push() = push_value;
        v0 = -push_change;
    store_change:
        JOIN(0x80130A00, 8);
        self->push_change() = v0;
        t = self->part_array()[1]->angle_08();
        // An angle equal to either reference value skips effect 0x81 and leaves only 0x82 to
        // start.
        if (s16(t) == self->reference_value()[0]) goto call_0x82;
        BLOCK(0x80130A20, 4);
        if (s16(t) == self->reference_value()[1]) goto call_0x82;
        BLOCK(0x80130A30, 4);
        if (self->effect_gate() == 0) goto state_one;
        BLOCK(0x80130A40, 4);
        // A nonzero word means an earlier call already stored an answer here, so 0x81 is not
        // started again.
        if (handle_word != 0) goto call_0x82;
        BLOCK(0x80130A50, 2);
        a0 = effect_0x81;
        if (s16(t) >= angle_0x800) goto from_0x800;
        BLOCK(0x80130A58, 3);
        // This overwrites f, which lives in a1, so the reaction flags can't be read from here on.
        a1 = 0;
        a2 = 42;
        goto call_0x81;
    from_0x800:
        BLOCK(0x80130A64, 2);
        a1 = -10;
        a2 = -14;
    call_0x81:
        JOIN(0x80130A6C, 2);
        CALL(resident_80074590(a0, a1, a2), 0x80130A74, 1);
        handle_word = v0;
    call_0x82:
        JOIN(0x80130A78, 4);
        // The gate is tested again because the angle matches jump here past the first test.
        if (self->effect_gate() == 0) goto state_one;
        BLOCK(0x80130A88, 3);
        CALL(resident_80074590(effect_0x82, 0, 0), 0x80130A94);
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
