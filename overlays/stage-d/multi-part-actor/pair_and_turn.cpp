// Two steps of the multi-part actor: the start of a pair of group members that the selector word names, and the
// set-up of a turn from part 1's angle toward a target that the target mode picks.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

constexpr u8 last_ready = 1;
constexpr u8 selector_busy = 0x03, marked_busy = 0x02;
constexpr u8 override_enabled = 0x02;
constexpr s16 reference_0x800 = 0x800;
constexpr u8 set_up_state = 1;
constexpr u16 adds_2 = 0x04;  // in the selector word: adds 2 to the designated part index

// Sets two neighbouring parts to state 1. The pair's first index k comes from the selector number
// m, the reference and the layout. It returns without a write if readiness is above 1, the
// selector is 0 or part m is busy.
Answer start_pair() {
    constexpr Ref<MultiPartActor> self{a2};
    constexpr Int m{a3}, k{v1};

    ROUTINE(0x80131134, 6) {
        self = a0;
        if (self->readiness() > last_ready) goto back;
        BLOCK(0x8013114C, 6);
        m = self->selector_word() & 3;
        a0 = m;
        if (m == 0) goto back;
        BLOCK(0x80131164, 9);
        // The mask covers both the set-up value 1 and the mark 2 that this routine adds below, so
        // a second call for the same part is refused until those bits are cleared.
        if (self->part_array()[s32(m)]->part_state() & selector_busy) goto back;
        BLOCK(0x80131188, 5);
        if (!(self->byte_5E() & override_enabled)) goto own_reference;
        BLOCK(0x8013119C, 4);
        // The override counts only for the part it names; a different part uses its own reference
        // value even while the enable bit is set.
        if (self->override_part() != s32(m)) goto own_reference;
        BLOCK(0x801311AC, 3);
        v0 = self->override_reference() & 0xFFF;
        goto reference;
    own_reference:
        BLOCK(0x801311B8, 6);
        v0 = self->part_array()[s32(m)]->reference_value();
    reference:
        JOIN(0x801311D0, 8);
        if (s16(v0) != reference_0x800) goto k_4m_minus_4;
        BLOCK(0x801311F0, 3);
        // For m = 2 with two_groups set, a reference of 0x800 gives k = 6 and the pair 6 and 7;
        // any other value gives k = 4 and the pair 4 and 5.
        k = 4 * s32(a0) - 2;
        goto layout;
    k_4m_minus_4:
        BLOCK(0x801311FC, 2);
        k = 4 * s32(m) - 4;
    layout:
        JOIN(0x80131204, 5);
        if (self->mode() & Mode::two_groups) goto start;
        BLOCK(0x80131218, 2);
        // Without two_groups the pairs sit one index lower, so the same m = 2 gives 5 and 6, or 3
        // and 4.
        k = s32(k) - 1;
    start:
        JOIN(0x80131220, 26);
        self->part_array()[s16(k)]->part_state() = set_up_state;
        self->part_array()[s16(k) + 1]->part_state() = set_up_state;
        {
            const Ptr<PartRecord> selector_part = self->part_array()[s32(m)];
            // The bit is ORed in, so the other bits of the part's state are kept.
            selector_part->part_state() = selector_part->part_state() | marked_busy;
        }
        m = self->selector_word() & 3;
        if (m == 2) goto m_2;
        BLOCK(0x80131288, 2);
        if (m != 3) goto test_bit_2;
        BLOCK(0x80131290, 2);
        v0 = 8;
        goto designate;
    m_2:
        BLOCK(0x80131298, 1);
        v0 = 4;
    designate:
        JOIN(0x8013129C, 1);
        self->designated_part() = v0;
    test_bit_2:
        JOIN(0x801312A0, 5);
        // The added 2 turns 4 into 6 and 8 into 10. Selector 1 writes no base index, so there it
        // is added to whatever designated_part() already held.
        if (!(self->selector_word() & adds_2)) goto back;
        BLOCK(0x801312B4, 4);
        self->designated_part() = self->designated_part() + 2;
    back:
        JOIN(0x801312C4, 2);
        return ret();
    }
}

constexpr s32 turn_count = 16;
constexpr u8 sub_state_4 = 4;

// Stores the difference between target and present angle, times 16, as turn_rate() and starts a
// count of 16. The caller must pass a target in a2 if the target mode can be 3 or more.
Answer set_up_turn() {
    constexpr Ref<MultiPartActor> self{a0};
    constexpr Int c{v1}, n{a1};

    ROUTINE(0x801313C4, 8) {
        c = self->part_array()[1]->angle_08();
        if (s32(c) <= half_turn) goto ready;
        BLOCK(0x801313E4, 1);
        // Angles past half_turn become negative in 16 bits: 0xC00 turns into 0xFC00, which is
        // -1024. The difference taken later is then measured from the signed angle.
        c = c | 0xF000;
    ready:
        JOIN(0x801313E8, 4);
        // A nonzero sub-state leaves the actor untouched. The store at the end writes sub-state 4,
        // so a repeated call doesn't restart the count.
        if (self->sub_state() != 0) goto back;
        BLOCK(0x801313F8, 5);
        self->byte_5E() = 0;
        if ((self->mode() & Mode::field_mask) != Mode::field_0x40) goto pick;
        BLOCK(0x8013140C, 2);
        self->state() = 0;
        goto back;
    pick:
        BLOCK(0x80131414, 6);
        // Bit 15 of the mode is masked off and has no part in the choice.
        n = self->target_mode() & 0x7FFF;
        a2 = a2 - c;  // modes 3 and above take their target from what the caller left in a2
        if (n == 1) goto mean;
        BLOCK(0x8013142C, 2);
        if (s32(n) >= 2) goto modes_2_up;
        BLOCK(0x80131434, 2);
        if (n == 0) goto mode_0;
        BLOCK(0x8013143C, 2);
        v0 = a2 << 4;
        goto store;
    modes_2_up:
        BLOCK(0x80131444, 2);
        v0 = u16(self->target_value()[1]);
        if (n == 2) goto difference;
        BLOCK(0x8013144C, 2);
        v0 = a2 << 4;
        goto store;
    mode_0:
        BLOCK(0x80131454, 3);
        v0 = u16(self->target_value()[0]);
        goto difference;
    mean:
        BLOCK(0x80131460, 8);
        v0 = self->target_value()[0] + self->target_value()[1];
        if (s32(v0) >= 0) goto halve;
        // Adding 1 to a negative sum makes the halving round toward zero: -3 becomes -2 and then
        // -1. The unsigned shift gets only bit 31 wrong, and the later shift by 4 pushes that bit
        // out.
        v0 = v0 + 1;
    halve:
        BLOCK(0x80131480, 1);
        v0 = u32(v0) >> 1;
    difference:
        JOIN(0x80131484, 2);
        v0 = v0 - c;
        JOIN(0x8013148C, 1);
        // With target 300 and angle 100 the stored value is 200 * 16 = 3200.
        v0 = v0 << 4;
    store:
        JOIN(0x80131490, 7);
        self->turn_rate() = v0;
        self->count() = turn_count;
        self->state() = 1;
        self->sub_state() = sub_state_4;
    back:
        JOIN(0x801314AC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_80131134, stage_d::multi_part_actor::start_pair());
BODY(stage_d, func_801313C4, stage_d::multi_part_actor::set_up_turn());
