// The decisions of a routine that stages E, H and J hold, called by their seven state cases for states 2 to 4: an
// object (kept in s0) with its linked record (kept in s1) counts its half +0x42 up; from a count of 6 one of two masks,
// as its byte +0x147 chooses, gives object state 0x37; the other mask gives state 6 with object state 0xA8, and bit
// 0x10 or 0x40 state 5 with object state 0x34 or 0x3D. What follows the bit 0x40 test is each routine's own.
#pragma once

#include "game/game.h"
#include "game/side_masks.h"

namespace count_and_bit_decisions {

/// Where the decisions go on in their routine: its end, the resident_80062A30 call with a0 to a2 set, or the count
/// test after no bit was set.
enum Exit : u8 { to_finish, to_80062A30_call, to_count_test };

/// The byte +0x07 values that the decisions store.
enum DecisionState : u8 { state_0 = 0, state_5 = 5, state_6 = 6 };

// The object states that the decisions hand to resident_object_change_state, known by their numbers.
inline constexpr int object_state_0x37 = 0x37, object_state_0xA8 = 0xA8, object_state_0x34 = 0x34,
                     object_state_0x3D = 0x3D;
/// a2 of resident_80062A30.
enum A2Of80062A30 { a2_0, a2_1 };
inline constexpr int least_count_for_0x37 = 6;  // of the half +0x42, counted up first
inline constexpr u16 bit_0x10 = 0x10, bit_0x40 = 0x40;
inline constexpr u8 bit_0x04 = 0x04;  // set in byte +0x00 with state 0

/// The decisions, written at their offsets from the routine's first address: RUN(first + 0x38, first + 0x19C, ...), at
/// the routine's head once s0 and s1 are set. `bit_source` is the half that the bits are read from, `mask_a` and
/// `mask_b` the masks tested against it. The answer is an `Exit`.
template <class R>
Answer run_count_and_bit_decisions(Ref<R> self, Ref<Actor> link, Cell<u16> bit_source, Cell<u16> mask_a,
                                   Cell<u16> mask_b) {
    constexpr Var<u16> bits{v1};

    SECTION(0x38) {
        if (++self->counter() < least_count_for_0x37) goto other_mask_test;
        IF (AT(0x38, 8, any_bit_set(bit_source, mask_a)), AND(0x58, 4, self->mask_selector() == 0),
            OR(0x68, 7, any_bit_set(bit_source, mask_b)), AND(0x84, 4, self->mask_selector() == 1)) {
            BLOCK(0x94, 1);
            JOIN(0x98, 9);
            {
                // Byte +0x00 is read before anything is stored.
                const u8 flags = self->flags();
                self->state_byte_07() = state_0;
                self->half_154() = 0;
                self->counter() = 0;
                self->flags() = flags | bit_0x04;
            }
            CALL(resident_object_change_state(self, object_state_0x37, 0), 0xBC, 2);
            return done(to_finish);
        }
        BLOCK(0xC4, 1);
    other_mask_test:
        JOIN(0xC8, 7);
        IF (any_bit_set(bit_source, mask_a), AND(0xE4, 4, self->mask_selector() == 1),
            OR(0xF4, 8, any_bit_set(bit_source, mask_b)), AND(0x114, 4, self->mask_selector() == 0)) {
            BLOCK(0x124, 1);
            JOIN(0x128, 5);
            self->state_byte_07() = state_6;
            CALL(resident_object_change_state(self, object_state_0xA8, 0), 0x13C, 2);
            return done(to_finish);
        }
        BLOCK(0x144, 5);
        bits = bit_source;
        if (!(bits & bit_0x10)) goto bit_0x40_test;
        BLOCK(0x158, 5);
        self->state_byte_07() = state_5;
        CALL(resident_object_change_state(self, object_state_0x34, 0), 0x16C, 4);
        a0 = self, a1 = link, a2 = a2_0;
        return done(to_80062A30_call);
    bit_0x40_test:
        BLOCK(0x17C, 3);
        if (!(bits & bit_0x40)) return done(to_count_test);
        BLOCK(0x188, 5);
        self->state_byte_07() = state_5;
        CALL(resident_object_change_state(self, object_state_0x3D, 0), 0x19C, 4);
        a0 = self, a1 = link, a2 = a2_1;
        return done(to_80062A30_call);
    }
}

}  // namespace count_and_bit_decisions
