// Three small steps of the multi-part actor: the turn of its push value by the pending hit number, the values +0x0C of
// parts 2 and 3 from bits of a progress_flags byte, and the start of a member pair picked by a part index and a
// comparison.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

// 0x2000 times 8 is 0x10000, the whole 16-bit range.
constexpr s32 eighth_of_range = 0x2000, part_2_hit = 2;

/// Takes the pending hit number r and turns the push by it; v0 is kept when there is none.
Answer take_hit_turn() {
    constexpr Ref<MultiPartActor> self{a0};
    constexpr Int r{v1}, q{a1}, push{a2};

    ROUTINE(0x80131578, 4) {
        r = self->pending_hit();
        if (r == 0) goto back;
        BLOCK(0x80131588, 5);
        // Values 0 and 2 turn the push in opposite senses, and part 2 turns it the opposite way to
        // the other parts. Values 1 and 3 leave the push alone but still take the hit.
        q = self->reaction_flags() & 3;  // the sense of the hit turn
        if (q == 1) goto take;
        BLOCK(0x8013159C, 2);
        if (s32(q) < 2) goto q_0;
        BLOCK(0x801315A4, 2);
        if (q == 2) goto q_2;
        BLOCK(0x801315AC, 2);
        goto take;
    q_0:
        BLOCK(0x801315B4, 3);
        push = self->push();
        if (r != part_2_hit) goto subtract;
    add:
        BLOCK(0x801315C0, 2);
        // Starting from push 0x1000, a part 2 hit with sense 0 gives 0x3000, while a hit on
        // another part gives 0xF000, which is -0x1000 in 16 bits.
        push = u16(push) + eighth_of_range;
        goto store;
    q_2:
        BLOCK(0x801315C8, 3);
        push = self->push();
        if (r != part_2_hit) goto add;
    subtract:
        BLOCK(0x801315D4, 3);
        push = u16(push) - eighth_of_range;
    store:
        JOIN(0x801315E0, 1);
        self->push() = push;
    take:
        JOIN(0x801315E4, 5);
        v1 = self->pending_hit();
        // The number is read before it is cleared, then kept in last_hit_number(). Unlike
        // check_multi_part_hit, this path tests neither the lock word nor the part's state, and it
        // leaves state() alone.
        self->pending_hit() = 0;
        self->sub_state() = 1;
        self->last_hit_number() = u8(v1);
        v0 = 1;
    back:
        JOIN(0x801315F8, 2);
        return ret();
    }
}

constexpr u16 value_0x800 = 0x800, high_byte_0xFF = 0xFF00;

// The high byte of bit_number_word() holds the bit number for part 2, and part 3 uses the next bit
// up. A set bit gives 0x800 and a clear one 0, the two values start_picked_pair compares half_0C()
// with.
Answer side_parts_from_flags() {
    constexpr Ref<MultiPartActor> self{a0};
    constexpr Int m{a1};

    ROUTINE(0x80131600, 5) {
        if (!(self->mode() & Mode::groups_run)) goto back;
        BLOCK(0x80131614, 5);
        // A high byte of 0xFF leaves both parts as they are.
        if ((self->bit_number_word() & high_byte_0xFF) == high_byte_0xFF) goto back;
        BLOCK(0x80131628, 11);
        // Bit 15 is masked out of the number: both 0x0300 and 0x8300 give bit 3, so m = 8 for part
        // 2 and 16 for part 3.
        m = 1u << (((self->bit_number_word() & 0x7F00) >> 8) & 31);
        if ((progress_800BF9D2 & s16(m)) == 0) goto clear_part_2;
        BLOCK(0x80131654, 3);
        self->part_array()[2]->half_0C() = value_0x800;
        goto part_3;
    clear_part_2:
        BLOCK(0x80131660, 3);
        self->part_array()[2]->half_0C() = 0;
    part_3:
        JOIN(0x8013166C, 5);
        if (!(self->mode() & Mode::two_groups)) goto back;
        BLOCK(0x80131680, 5);
        // Bit 15 shuts out part 3 alone; by this point part 2 has its value.
        if (s16(self->bit_number_word()) < 0) goto back;
        BLOCK(0x80131694, 6);
        if ((progress_800BF9D2 & s16(m << 1)) == 0) goto clear_part_3;
        BLOCK(0x801316AC, 3);
        self->part_array()[3]->half_0C() = value_0x800;
        goto back;
    clear_part_3:
        BLOCK(0x801316B8, 3);
        self->part_array()[3]->half_0C() = 0;
    back:
        JOIN(0x801316C4, 2);
        return ret();
    }
}

constexpr u8 override_enabled = 0x02, set_up_state = 1;

// Takes the part index in a1 and the wanted side in a2, and picks the pair by the same index rule
// as start_pair. It tests neither readiness nor busy bits and doesn't mark part k, so a repeated
// call sets the pair to state 1 again.
Answer start_picked_pair() {
    constexpr Ref<MultiPartActor> self{a3};
    constexpr Int t{t0}, k{a1}, j{v1};

    ROUTINE(0x80131768, 9) {
        self = a0;
        // Any nonzero low half of a2 asks for 0x800, and zero asks for 0.
        t = s16(a2) != 0 ? 0x800 : 0;
        k = s16(a1);
        if (!(self->byte_5E() & override_enabled)) goto part_value;
        BLOCK(0x8013178C, 5);
        if (self->override_part() != s32(k)) goto part_value;
        BLOCK(0x801317A0, 3);
        v0 = self->override_reference() & 0xFFF;
        goto compare;
    part_value:
        BLOCK(0x801317AC, 6);
        v0 = self->part_array()[s32(k)]->half_0C();
    compare:
        JOIN(0x801317C4, 7);
        if (s16(v0) != s32(t)) goto j_4k_minus_4;
        BLOCK(0x801317E0, 3);
        // With k = 3 and two_groups set, a match starts parts 10 and 11 and a mismatch 8 and 9.
        // Without two_groups each index is one lower.
        j = 4 * s32(k) - 2;
        goto layout;
    j_4k_minus_4:
        BLOCK(0x801317EC, 2);
        j = 4 * s32(k) - 4;
    layout:
        JOIN(0x801317F4, 5);
        if (self->mode() & Mode::two_groups) goto start;
        BLOCK(0x80131808, 2);
        j = s32(j) - 1;
    start:
        JOIN(0x80131810, 12);
        self->part_array()[s16(j)]->part_state() = set_up_state;
        self->part_array()[s16(j) + 1]->part_state() = set_up_state;
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_80131578, stage_d::multi_part_actor::take_hit_turn());
BODY(stage_d, func_80131600, stage_d::multi_part_actor::side_parts_from_flags());
BODY(stage_d, func_80131768, stage_d::multi_part_actor::start_picked_pair());
