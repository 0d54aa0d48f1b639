// The seven state cases of a routine that stages E, H and J hold: a record (kept in s1) with its linked record (kept
// in s0) runs the case that its state byte +0x07 picks through a table of overlay data. Every case ends at the
// routine's placement, some by way of its call of resident_80062A30 with a0 = the object, a1 = the linked record and
// a2 = 0, 1 or 3.
#pragma once

#include "game/game.h"
#include "game/side_masks.h"

namespace seven_state_cases {

/// Where a case goes on in its routine: the resident_80062A30 call with a0 to a2 set, or the placement, for which
/// passed() holds.
enum Exit : u8 { to_80062A30_call, to_placement };

/// The byte +0x07 values that the cases store.
enum CaseState : u8 { state_0 = 0, state_3 = 3, state_5 = 5 };

// The object states that the cases hand to resident_object_change_state, known by their numbers.
inline constexpr int object_state_0x29 = 0x29, object_state_0x29_a2 = 4, object_state_0x28 = 0x28,
                     object_state_0x27 = 0x27;
inline constexpr int object_state_0x34 = 0x34, object_state_0x3D = 0x3D, object_state_0x37 = 0x37,
                     object_state_0xA9 = 0xA9;
inline constexpr int call_80074590_a0 = 0x27, bit_0x10_80074590_a1 = -5, bit_0x40_80074590_a1 = -3,
                     call_80074590_a2 = -0x46;
/// a2 of resident_80062A30.
enum A2Of80062A30 { a2_0, a2_1, a2_3 = 3 };
inline constexpr u16 bit_0x10 = 0x10, bit_0x40 = 0x40, bits_0xF0 = 0xF0;
inline constexpr int value_0x5A = 0x5A;  // stored in the countdown +0x40
inline constexpr int lower_limit_8 = 8;  // of the counter +0x42
inline constexpr u8 bit_0x04 = 0x04;     // set in byte +0x00 with state 0

/// 30 x ((value & 3) + 3): 90, 120, 150 or 180.
inline s32 random_90_to_180(u32 value) { return 30 * ((value & 3) + 3); }

/// The seven cases, written at their offsets from the routine's first address: RUN(first + 0x54, first + 0x3B8, ...),
/// with `state` the byte +0x07 as read and below 7. `states_2_to_4_routine` is the routine that states 2 to 4 call,
/// `bit_source` the half that the bits are read from, `mask_a` and `mask_b` the masks tested against it, and
/// `scratch_half` the half whose low two bits, when 0, let state 5 call resident_80074590. The answer is an `Exit`; any
/// other table word leaves to the host.
template <class R>
Answer run_seven_state_cases(Ref<R> self, Ref<Actor> link, Int state, Table<u32> table, Routine states_2_to_4_routine,
                             Cell<u16> bit_source, Cell<u16> mask_a, Cell<u16> mask_b, Cell<u16> scratch_half) {
    constexpr Var<u16> bits{v1};

    SECTION(0x54) {
        JUMP(table[state])
        CASE(0x54, 2) {
            CALL(resident_80063098(self), 0x5C, 2);
            goto call_80076D68;
        }
        CASE(0x64, 2) {
            CALL(resident_80063158(self), 0x6C, 2);
            goto call_80076D68;
        }
        CASE(0x74, 6) {
            self->byte_5E() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, object_state_0x29, object_state_0x29_a2), 0x8C, 12);
            {
                // The state is read before 0x5A is stored.
                const u8 next_state = self->state_byte_07() + 1;
                self->countdown() = value_0x5A;
                self->state_byte_07() = next_state;
            }
            ENTRY(0xA0, 7);
            if (--self->countdown() != 0) goto states_2_to_4_call;
            BLOCK(0xBC, 6);
            {
                const u8 next_state = self->state_byte_07() + 1;
                self->countdown() = value_0x5A;
                self->state_byte_07() = next_state;
            }
            CALL(resident_rand(), 0xD4, 3);
            if (v0 & 1) goto odd_random;
            BLOCK(0xE0, 3);
            a1 = object_state_0x28, a2 = 0;
            goto change_state;
        odd_random:
            BLOCK(0xEC, 2);
            a1 = object_state_0x27;
            JOIN(0xF4, 2);
            a2 = 0;
            goto change_state;
        }
        ALSO(0xA0);
        CASE(0xFC, 7) {
            if (--self->countdown() != 0) goto states_2_to_4_call;
            BLOCK(0x118, 5);
            --self->state_byte_07();
            CALL(resident_rand(), 0x12C, 9);
            {
                // The count is tested before the new value is stored, which goes in the branch's delay slot.
                const bool at_least = self->counter() >= lower_limit_8;
                self->countdown() = random_90_to_180(v0);
                if (at_least) goto counted;
            }
            BLOCK(0x150, 2);
            self->counter() = lower_limit_8;
        counted:
            JOIN(0x158, 3);
            a1 = object_state_0x29, a2 = object_state_0x29_a2;
        change_state:
            JOIN(0x164, 2);
            CALL(resident_object_change_state(self, a1, a2), 0x16C, 1);
        states_2_to_4_call:
            JOIN(0x170, 2);
            CALL(states_2_to_4_routine(self, link), 0x178);
        call_80076D68:
            BLOCK(0x178, 2);
            CALL(resident_80076D68(self), 0x180, 2);
            return done(to_placement);
        }
        CASE(0x188, 2) {
            CALL(resident_80076D68(self), 0x190, 6);
            bits = bit_source;
            if (!(bits & bit_0x10)) goto bit_0x40_test;
            BLOCK(0x1A8, 5);
            if (scratch_half & 3) goto bit_0x10_change;
            BLOCK(0x1BC, 4);
            CALL(resident_80074590(call_80074590_a0, bit_0x10_80074590_a1, call_80074590_a2), 0x1CC, 1);
        bit_0x10_change:
            JOIN(0x1D0, 3);
            CALL(resident_object_change_state(self, object_state_0x34, 0), 0x1DC, 4);
            a0 = self, a1 = link, a2 = a2_0;
            return done(to_80062A30_call);
        bit_0x40_test:
            BLOCK(0x1EC, 3);
            if (!(bits & bit_0x40)) goto neither_bit;
            BLOCK(0x1F8, 5);
            if (scratch_half & 3) goto bit_0x40_change;
            BLOCK(0x20C, 4);
            CALL(resident_80074590(call_80074590_a0, bit_0x40_80074590_a1, call_80074590_a2), 0x21C, 1);
        bit_0x40_change:
            JOIN(0x220, 3);
            CALL(resident_object_change_state(self, object_state_0x3D, 0), 0x22C, 4);
            a0 = self, a1 = link, a2 = a2_1;
            return done(to_80062A30_call);
        neither_bit:
            BLOCK(0x23C, 8);
            self->state_byte_07() = state_3;
            self->counter() = lower_limit_8;
            CALL(resident_object_change_state(self, object_state_0x29, object_state_0x29_a2), 0x25C, 6);
            self->countdown() = value_0x5A;
            a0 = self, a1 = link, a2 = a2_3;
            return done(to_80062A30_call);
        }
        CASE(0x274, 6) {
            bits = bit_source;
            if (!(bits & bits_0xF0)) goto no_bit_of_0xF0;
            // The masks are tested against the bits as read; bits 0x10 and 0x40 are read again.
            IF (AT(0x28C, 6, matches(bits, mask_a)), AND(0x2A4, 4, self->mask_selector() == 0),
                OR(0x2B4, 7, matches(bits, mask_b)), AND(0x2D0, 4, self->mask_selector() == 1)) {
                BLOCK(0x2E0, 10);
                {
                    // Byte +0x00 is read before anything is stored.
                    const u8 flags = self->flags();
                    self->state_byte_07() = state_0;
                    self->half_154() = 0;
                    self->counter() = 0;
                    self->flags() = flags | bit_0x04;
                }
                CALL(resident_object_change_state(self, object_state_0x37, 0), 0x308, 2);
                return done(to_placement);
            }
            BLOCK(0x310, 1);
            JOIN(0x314, 5);
            bits = bit_source;
            if (!(bits & bit_0x10)) goto state_6_bit_0x40_test;
            BLOCK(0x328, 5);
            self->state_byte_07() = state_5;
            CALL(resident_object_change_state(self, object_state_0x34, 0), 0x33C, 4);
            a0 = self, a1 = link, a2 = a2_0;
            return done(to_80062A30_call);
        state_6_bit_0x40_test:
            BLOCK(0x34C, 3);
            if (!(bits & bit_0x40)) goto state_6_neither_bit;
            BLOCK(0x358, 5);
            self->state_byte_07() = state_5;
            CALL(resident_object_change_state(self, object_state_0x3D, 0), 0x36C, 4);
            a0 = self, a1 = link, a2 = a2_1;
            return done(to_80062A30_call);
        state_6_neither_bit:
            BLOCK(0x37C, 2);
            CALL(resident_80076D68(self), 0x384, 2);
            a2 = a2_3;
            goto link_arguments;
        no_bit_of_0xF0:
            BLOCK(0x38C, 10);
            self->countdown() = value_0x5A;
            self->counter() = lower_limit_8;
            self->state_byte_07() = state_3;
            CALL(resident_object_change_state(self, object_state_0xA9, 0), 0x3B4, 1);
            a2 = a2_3;
        link_arguments:
            JOIN(0x3B8, 2);
            a0 = self, a1 = link;
        }
        END_JUMP
        return done(to_80062A30_call);
    }
}

/// The routine's head from its test of a2 on, written at its offsets from the routine's first address:
/// RUN(first + 0x24, first + 0x3C0, ...), once s1 and s0 are set. It clears byte +0x160; a nonzero a2 calls
/// resident_80062A30 with a2 = 3 at once, else byte +0x07 below 7 runs its case. Every way leads on to the placement
/// at first + 0x3C8, the return address of that call. The arguments are those of run_seven_state_cases().
template <class R>
Answer run_head_and_cases(Ref<R> self, Ref<Actor> link, Table<u32> table, Routine states_2_to_4_routine,
                          Cell<u16> bit_source, Cell<u16> mask_a, Cell<u16> mask_b, Cell<u16> scratch_half) {
    constexpr Int state{v1};
    constexpr int state_count = 7;

    SECTION(0x24) {
        self->byte_160() = 0;
        if (!a2) goto cases;
        BLOCK(0x24, 5);
        a0 = self, a1 = link, a2 = a2_3;
        goto call_80062A30;
    cases:
        BLOCK(0x38, 7);
        state = self->state_byte_07();
        if (u32(state) >= state_count) return done();
        RUN(0x54, 0x3B8,
            run_seven_state_cases(self, link, state, table, states_2_to_4_routine, bit_source, mask_a, mask_b,
                                  scratch_half));
        if (passed()) return done();  // the case answered to_placement
    call_80062A30:
        JOIN(0x3C0, 2);
        return leave_to_callee(resident_80062A30(), 0x3C8);
    }
}

}  // namespace seven_state_cases
