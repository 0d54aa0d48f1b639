// The main actor's state 0x24 set-up, with byte 0x800BF816 set or cleared: by the variant byte V (variant_number), with
// the entry of func_8010BAA4 and a number handed to resident_80044BD4 for the values of V that have their own.
#include "game/game.h"

namespace stage_e::main_actor_state_set_up {
namespace {

/// Values of variant_number that differ from the plain set-up.
enum VariantByte : u8 { variant_0 = 0, variant_2 = 2, variant_5 = 5, variant_4 = 4 };
/// The numbers handed to resident_80044BD4 with the entry of func_8010BAA4.
enum HandedNumber { variant_0_number = 0x1A, variant_2_number = 0x16, variant_5_number = 0x18 };

// byte_1EC_value is what the set-up stores through record_8008's byte_64.
constexpr int state_0x24 = 0x24, byte_16B_value = 8, byte_1EC_value = 0x80, scratch_19C_value = 3;
constexpr int variant_5_sub_state = 5, variant_4_sub_state = 6, resident_800782F0_a1 = 3;
constexpr Routine handed_over_routine{0x8010BAA4};

// Every value of V ends in the shared tail at finish; 0, 2 and 5 first pass through hand_over,
// while the others only get byte_64 written.
Answer set_up_raising_progress_flag() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<Record800E8008> record_8008{s0};
    constexpr Int variant{v1};

    ROUTINE(0x8010AD08, 10) {
        frame.open();
        main = main_actor;
        record_8008 = record_800E8008;
        CALL(resident_80054198(main), 0x8010AD30, 11);
        main->state() = state_0x24;
        // Zero is the default for all variants; the branch for 5 overwrites it further down.
        main->sub_state() = 0;
        progress_800BF816 = true;
        variant = variant_number;
        if (variant == variant_2) goto at_variant_2;
        BLOCK(0x8010AD5C, 2);
        // Values above 2 are split off here, so 1 falls through to the plain store below and 3 or
        // 4 to the one after beyond_variant_2.
        if (variant > variant_2) goto beyond_variant_2;
        BLOCK(0x8010AD64, 2);
        if (variant == variant_0) goto at_variant_0;
        BLOCK(0x8010AD6C, 2);
        record_8008->byte_64() = byte_1EC_value;
        goto finish;
    beyond_variant_2:
        BLOCK(0x8010AD74, 2);
        if (variant == variant_5) goto at_variant_5;
        BLOCK(0x8010AD7C, 2);
        record_8008->byte_64() = byte_1EC_value;
        goto finish;
    at_variant_0:
        BLOCK(0x8010AD84, 6);
        // The four argument registers are loaded here and must survive until resident_80044BD4 is
        // called, so no other call may come between.
        a0 = handed_over_routine.address, a1 = variant_0_number, a2 = 0, a3 = scratch_19C_value;
        goto store_1EC;
    at_variant_2:
        BLOCK(0x8010AD9C, 4);
        // This call comes before the argument registers are loaded because a call need not
        // preserve them. The branch then jumps past store_1EC, so for V = 2 this routine does not
        // write byte_64.
        CALL(resident_800782F0(area_number, resident_800782F0_a1), 0x8010ADAC, 6);
        a0 = handed_over_routine.address, a1 = variant_2_number, a2 = 0, a3 = scratch_19C_value;
        goto hand_over;
    at_variant_5:
        BLOCK(0x8010ADC4, 6);
        a0 = handed_over_routine.address, a1 = variant_5_number, a2 = 0, a3 = scratch_19C_value;
        main->sub_state() = variant_5_sub_state;
    store_1EC:
        JOIN(0x8010ADDC, 1);
        record_8008->byte_64() = byte_1EC_value;
    hand_over:
        JOIN(0x8010ADE0, 4);
        // s0 is also record_8008, so the record can't be reached through it from here on; the
        // byte_64 store has to come earlier.
        s0 = scratchpad;
        v0 = a3;
        // The scratch byte holds 3 only for the duration of the call and is put back to 0 straight
        // after it.
        scratch_1F80019C = u8(v0);
        CALL(resident_80044BD4(), 0x8010ADF0, 1);
        scratch_1F80019C = 0;
    finish:
        JOIN(0x8010ADF4, 10);
        a0 = area_number;
        {
            // Reached by all variants, after any hand-over, so the heading copied to
            // scratch_1F800210 is the one that stands once those calls have returned.
            const s16 heading = main->heading_140();
            scratch_1F800184 = 0;
            main->byte_16B() = byte_16B_value;
            scratch_1F800210 = heading;
        }
        CALL(resident_80074F24(a0), 0x8010AE1C, 5);
        return frame.ret();
    }
}

// Hands over no routine: V only picks the sub-state, 6 for 4, 5 for 5 and 0 for the rest. The
// registers of main and record_8008 are swapped compared with the routine above.
Answer set_up_clearing_progress_flag() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> main{s0};
    constexpr Ref<Record800E8008> record_8008{s1};
    constexpr Int variant{v1};

    ROUTINE(0x8010BAE4, 10) {
        frame.open();
        record_8008 = record_800E8008;
        main = main_actor;
        CALL(resident_80054198(main), 0x8010BB0C, 7);
        main->state() = state_0x24;
        variant = variant_number;
        if (variant == variant_4) goto at_variant_4;
        BLOCK(0x8010BB28, 3);
        if (variant != variant_5) goto plain;
        BLOCK(0x8010BB34, 2);
        // V is known to be 5 here, so it serves as the sub-state itself, the same number that the
        // other set-up stores for this variant.
        main->sub_state() = variant;
        goto finish;
    at_variant_4:
        BLOCK(0x8010BB3C, 2);
        main->sub_state() = variant_4_sub_state;
        goto finish;
    plain:
        BLOCK(0x8010BB44, 1);
        main->sub_state() = 0;
    finish:
        JOIN(0x8010BB48, 11);
        // These stores run for every variant and put 0 where the other set-up leaves 8 in
        // byte_16B, true in the progress flag and, except for V = 2, 0x80 in byte_64.
        main->byte_16B() = 0;
        progress_800BF816 = false;
        record_8008->byte_64() = 0;
        v0 = scratchpad;
        // The saved registers are reloaded before the last store, so anything written through main
        // or record_8008, which live in s0 and s1, belongs above this line.
        frame.reload(3);
        scratch_1F800184 = 0;
        return frame.ret_from(3);
    }
}

}  // namespace
}  // namespace stage_e::main_actor_state_set_up

BODY(stage_e, func_8010AD08, stage_e::main_actor_state_set_up::set_up_raising_progress_flag());
BODY(stage_e, func_8010BAE4, stage_e::main_actor_state_set_up::set_up_clearing_progress_flag());
