// The variant object's four workers, one for each behaviour state. Each waits for its condition and hands
// resident_80040D68 a state table: a fixed one, or the one that the variant picks from a row in overlay data.
#include "overlays/stage-e/variant-object/variant_object.h"

namespace stage_e::variant_object {
namespace {

/// Values of Actor::sub_state in behaviour state 2.
enum State2SubState : u8 { state_2_sub_state_0, state_2_sub_state_1, state_2_sub_state_2 };
/// Values of Actor::sub_state in behaviour state 3.
enum State3SubState : u8 { state_3_sub_state_0, state_3_sub_state_1, state_3_sub_state_2, state_3_sub_state_3 };

// Tables indexed by the variant: a state-table word, or a sub-state byte, for each variant.
constexpr Table<u32> state_tables_8013677C{0x8013677C}, state_tables_80136798{0x80136798},
    state_tables_801367B4{0x801367B4}, state_tables_80136584{0x80136584}, state_tables_80136598{0x80136598};
// The spacing of the tables bounds the variant: 0x8013677C, 0x80136798, 0x801367B4 and 0x801367D0
// lie 28 bytes apart, seven words, for variants 0 to 6. 0x80136584, 0x80136598 and 0x801365AC lie
// 20 bytes apart, five words, for variants 0 to 4.
constexpr Table<u8> state_2_starts{0x801367D0}, sub_states_801365AC{0x801365AC};
constexpr Address state_table_801365B4{0x801365B4};

constexpr s32 resident_80041768_a1 = 5, resident_80041768_a2 = 4;
constexpr s16 z_bound = 16401;  // sub-state 0 of state 3 waits for ref_position z to drop below it

// Shared by the four workers. The driver keeps its own self in s0 too, so a worker opens its
// frame, which saves s0, before it loads a0 here.
constexpr Ref<VariantObject> self{s0};

/// The a1 of state 0's resident_80042354 call: 3 for variants 4 and 6, else 1.
constexpr s32 resident_80042354_a1(u8 variant) { return variant == 4 || variant == 6 ? 3 : 1; }

/// The new variant that sub-state 2 of state 3 chooses from the progress bytes.
u8 state_3_variant() {
    // The bytes have the same priority as in the driver's early branch, but the results are just
    // 1, 3, 5 and 6. With 0x800BF909 = 0 and the other two at 255 it gives 3.
    if (progress_800BF909 == progress_255) return 6;
    if (progress_800BF907 != progress_255) return 1;
    if (progress_800BF908 == progress_255) return 3;
    return 5;
}

Answer state_0_worker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int argument{a1};

    ROUTINE(0x8011E9E8, 8) {
        frame.open();
        self = a0;
        if (self->flag_byte() != flag_to_act) goto leave;
        BLOCK(0x8011EA08, 2);
        CALL(resident_80040D68(self, resident_800A3D40), 0x8011EA10, 14);
        argument = resident_80042354_a1(self->variant_byte());
        self->status_byte_70() = 1;
        CALL(resident_80042354(1, argument), 0x8011EA48, 2);
        self->state() = state_1;
    leave:
        JOIN(0x8011EA50, 4);
        return frame.ret();
    }
}

Answer state_1_worker() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011EA60, 7) {
        frame.open();
        self = a0;
        if (self->status_byte_71() != status_to_act) goto leave;
        BLOCK(0x8011EA7C, 3);
        CALL(resident_80041768(self, resident_80041768_a1, resident_80041768_a2), 0x8011EA88, 8);
        CALL(resident_80040D68(self, state_tables_8013677C[self->variant_byte()]), 0x8011EAA8, 11);
        self->status_byte_70() = 1;
        self->state() = state_2;
        // The variant picks where state 2 starts: 1 plays both rows, 2 skips the first row, and 0
        // goes straight to the variant check.
        self->sub_state() = state_2_starts[self->variant_byte()];
    leave:
        JOIN(0x8011EAD4, 4);
        return frame.ret();
    }
}

// Runs sub-states 1, 2 and 0 in that order and then returns to state 0. Every step needs the
// status byte at 255, and a sub-state above 2 does nothing.
Answer state_2_worker() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int one{s1}, sub_state{v1}, old_variant{v0};

    ROUTINE(0x8011E6D0, 10) {
        frame.open();
        self = a0;
        one = 1;
        if (self->status_byte_71() != status_to_act) goto leave;
        BLOCK(0x8011E6F8, 3);
        sub_state = self->sub_state();
        if (sub_state == state_2_sub_state_1) goto row_80136798_step;
        BLOCK(0x8011E704, 2);
        if (sub_state < state_2_sub_state_2) goto check_variant;
        BLOCK(0x8011E70C, 3);
        if (sub_state == state_2_sub_state_2) goto row_801367B4_step;
        BLOCK(0x8011E718, 2);
        goto leave;

    check_variant:
        BLOCK(0x8011E720, 3);
        old_variant = self->variant_byte();
        if (old_variant != 0) goto to_state_0;
        BLOCK(0x8011E72C, 5);
        if (progress_800BF906 != progress_255) goto d_not_255;
        BLOCK(0x8011E740, 3);
        // Turns variant 0 into 1, the value that the driver's early branch can give for the same
        // byte at 255. While that byte reads something else, this worker leaves the variant at 0
        // and the check is made again on the next cycle.
        self->variant_byte() = u8(old_variant + 1);
        goto to_state_0;
    d_not_255:
        BLOCK(0x8011E74C, 5);
        if (progress_800BFAFA == 0) goto g_zero;
        BLOCK(0x8011E760, 6);
        CALL(resident_80040D68(self, state_table_801365B4), 0x8011E778, 2);
        goto at_0x8011E78C;
    g_zero:
        BLOCK(0x8011E780, 3);
        CALL(resident_80040D68(self, resident_800A3E58), 0x8011E78C, 1);
        self->status_byte_70() = one;
    to_state_0:
        JOIN(0x8011E790, 3);
        // The sub-state is left at 0; state 1 writes a new one before it hands over to state 2
        // again.
        self->state() = state_0;
        goto leave;

    row_80136798_step:
        BLOCK(0x8011E7A0, 6);
        CALL(resident_80040D68(self, state_tables_80136798[self->variant_byte()]), 0x8011E7B8, 5);
        {
            const u8 sub_state_now = self->sub_state();
            self->status_byte_70() = one;
            self->sub_state() = sub_state_now + 1;
        }
        goto leave;
    row_801367B4_step:
        // Also the direct entry for a record that func_8011EAE4 has set to state 2, sub-state 2
        // and variant 4: it plays this row, then sub-state 0 sends variant 4 on to state 0.
        BLOCK(0x8011E7CC, 7);
        CALL(resident_80040D68(self, state_tables_801367B4[self->variant_byte()]), 0x8011E7E8, 2);
        self->status_byte_70() = one;
        self->sub_state() = state_2_sub_state_0;
    leave:
        JOIN(0x8011E7F0, 5);
        return frame.ret();
    }
}

// Sub-state 0 waits for the z position, 1 and 3 hand over a table, and 2 picks the variant and
// enters the cycle. Variant 5 goes from 0 to 2; the others go from 0 to 1 and then where the byte
// table sends them.
Answer state_3_worker() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int one{s1}, two{s2}, sub_state{v1}, variant{v0};

    ROUTINE(0x8011E804, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004190C(self), 0x8011E820, 4);
        sub_state = self->sub_state();
        one = 1;
        if (sub_state == state_3_sub_state_1) goto table_80136584_step;
        BLOCK(0x8011E830, 4);
        two = 2;
        if (sub_state < state_3_sub_state_2) goto z_test;
        BLOCK(0x8011E840, 2);
        if (sub_state == state_3_sub_state_2) goto choose_variant;
        BLOCK(0x8011E848, 3);
        if (sub_state == state_3_sub_state_3) goto table_80136598_step;
        BLOCK(0x8011E854, 2);
        goto leave;

    z_test:
        BLOCK(0x8011E85C, 5);
        // The bound itself still waits: 16401 leaves, 16400 goes on.
        if (ref_position->z() >= z_bound) goto leave;
        BLOCK(0x8011E870, 5);
        variant = self->variant_byte();
        self->status_byte_70() = one;
        // Variant 5 skips sub-state 1, and so does not index the five-entry tables, which end at
        // variant 4.
        if (variant != 5) goto other_variant;
        BLOCK(0x8011E884, 3);
        self->sub_state() = two;
        goto leave;
    other_variant:
        BLOCK(0x8011E890, 4);
        // The jump skips just the call; the sub-state still goes from 0 to 1 for these variants.
        if (variant != 1 && variant != 4) goto at_0x8011E8AC;
        BLOCK(0x8011E8A0, 3);
        CALL(resident_80042354(1, 3), 0x8011E8AC, 5);
        self->sub_state() = self->sub_state() + 1;
        goto leave;

    table_80136584_step:
        BLOCK(0x8011E8C0, 2);
        // Made on every frame of the wait, ahead of the status test, as the driver does for states
        // 0 to 2.
        CALL(resident_80041098(self), 0x8011E8C8, 4);
        if (self->status_byte_71() != status_to_act) goto leave;
        BLOCK(0x8011E8D8, 7);
        CALL(resident_80040D68(self, state_tables_80136584[self->variant_byte()]), 0x8011E8F4, 7);
        self->status_byte_70() = one;
        self->sub_state() = sub_states_801365AC[self->variant_byte()];
        goto leave;

    choose_variant:
        BLOCK(0x8011E910, 3);
        CALL(resident_80041098(self), 0x8011E91C, 4);
        if (self->status_byte_71() != status_to_act) goto leave;
        BLOCK(0x8011E92C, 16);
        self->variant_byte() = state_3_variant();
        self->state() = state_0;
        // 2 lies below the driver's limit of 3, so a later set-up takes the early branch unless
        // the byte is changed in between.
        progress_800BF9FB = two;
        goto leave;

    table_80136598_step:
        BLOCK(0x8011E990, 3);
        CALL(resident_80041098(self), 0x8011E99C, 4);
        if (self->status_byte_71() != status_to_act) goto leave;
        BLOCK(0x8011E9AC, 7);
        CALL(resident_80040D68(self, state_tables_80136598[self->variant_byte()]), 0x8011E9C8, 2);
        self->status_byte_70() = one;
        // Goes back to 2, so the new variant is chosen once the status byte reads 255 on a later
        // frame.
        self->sub_state() = two;
    leave:
        JOIN(0x8011E9D0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::variant_object

BODY(stage_e, func_8011E9E8, stage_e::variant_object::state_0_worker());
BODY(stage_e, func_8011EA60, stage_e::variant_object::state_1_worker());
BODY(stage_e, func_8011E6D0, stage_e::variant_object::state_2_worker());
BODY(stage_e, func_8011E804, stage_e::variant_object::state_3_worker());
