// The main actor's progress triggers, the first of which sets its state bytes while its byte +0x164 is 0, and the z
// bounds that the byte 0x800BF817 chooses for its values 0 and 1.
#include "game/stage_objects.h"

namespace stage_d::area_checks {
namespace {

/// What the first trigger leaves in progress_800BF9DF: bit 0 once it has fired, bit 6 until the gate byte is 0; and
/// the value that the bytes 0x800BF9D2 and 0x800BF830 are compared with.
constexpr u8 all_bits = 255, fired_value = 0x41, bit_40 = 0x40;
/// The state bytes that the first trigger gives the main actor, and the a1 and a2 of its resident_object_change_state.
constexpr u8 trigger_main_state = 4, trigger_state = 33;
constexpr s32 change_state_a1 = 2, change_state_a2 = 6;

constexpr u8 second_trigger_value = 31, third_trigger_min_89C = 4;
constexpr s16 second_trigger_below_y = -3999, second_trigger_min_z = 6860;
constexpr u8 upper_bound_choice = 0, lower_bound_choice = 1;
constexpr s16 upper_bound_z = 5130, lower_bound_z = 550;

/// Runs the triggers while the progress byte 0x800BF816 is 0; otherwise, for the values 0 and 1 of the byte
/// 0x800BF817, holds the main actor's z within the bound that the byte chooses.
/// The record that the caller passes is not looked at.
Answer check_main_actor_triggers() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> main{s0};
    constexpr Int flags{s1}, base_870{s2}, bits{v1}, bound_choice{v1}, byte_9D2{v0};

    ROUTINE(0x80116094, 12) {
        frame.open();
        main = main_actor;
        flags = progress_flags;
        base_870 = area_number.address;
        if (progress_800BF816 != 0) goto bounds;
        BLOCK(0x801160C4, 6);
        if (progress_800BF9DF != 0) goto after_first;
        BLOCK(0x801160DC, 4);
        byte_9D2 = progress_800BF9D2;  // read once for both tests
        if (byte_9D2 != 0) {
            BLOCK(0x801160EC, 2);
            if (byte_9D2 != all_bits) goto after_first;
        }
        BLOCK(0x801160F4, 2);
        CALL(resident_8005308C(), 0x801160FC, 2);
        if (v0 == 0) goto after_first;
        BLOCK(0x80116104, 4);
        if (at<u8>(progress_800BF830.address) != all_bits) goto after_first;
        BLOCK(0x80116114, 4);
        if (main->byte_164() == 0) {
            BLOCK(0x80116124, 9);
            main->main_state() = trigger_main_state;
            main->state() = trigger_state;
            main->sub_state() = 0;
            CALL(resident_object_change_state(main, change_state_a1, change_state_a2), 0x80116148, 1);
            a0 = 1;
        }
        JOIN(0x8011614C, 2);
        CALL(resident_80042354(1, 3), 0x80116154, 6);
        progress_800BF9DF = fired_value;
        CALL(resident_80070724(14, 4, 25), 0x8011616C, 1);

    after_first:
        JOIN(0x80116170, 6);
        flags = area_number.address;
        bits = progress_800BF9DF;
        if (bits & bit_40) {
            BLOCK(0x80116188, 4);
            bits = bits & ~bit_40;
            if (object_gate_byte == 0) {
                BLOCK(0x80116198, 1);
                progress_800BF9DF = bits;
            }
            JOIN(0x8011619C, 3);
            scratch_1F800230 = 1;
        }
        JOIN(0x801161A8, 6);
        if (progress_800BF8F5 != 0) goto third;
        BLOCK(0x801161C0, 4);
        if (progress_800BF9E9 != 0) goto third;
        BLOCK(0x801161D0, 4);
        if (main->byte_2A() != second_trigger_value) goto third;
        BLOCK(0x801161E0, 5);
        if (!(main->z() < second_trigger_min_z + 1)) goto third;
        BLOCK(0x801161F4, 5);
        if (!(main->y() < second_trigger_below_y)) goto third;
        BLOCK(0x80116208, 2);
        CALL(resident_8005308C(), 0x80116210, 2);
        if (v0 == 0) goto hold_z;
        BLOCK(0x80116218, 4);
        if (at<u8>(progress_800BF830.address) != all_bits) {
            v0 = second_trigger_min_z;
            goto store_z;
        }
        BLOCK(0x80116228, 3);
        CALL(resident_80042354(1, 2), 0x80116234, 6);
        progress_800BF9E9 = 1;
        CALL(resident_80070724(0, 5, 9), 0x8011624C, 2);
        goto third;
    hold_z:
        BLOCK(0x80116254, 1);
        v0 = second_trigger_min_z;
    store_z:
        JOIN(0x80116258, 2);
        main->z() = v0;

    third:
        JOIN(0x80116260, 5);
        if (progress_800BF8B6 != 0) goto out;
        BLOCK(0x80116274, 4);
        if (scratch_1F80019A == 1) goto out;
        BLOCK(0x80116284, 5);
        if (progress_800BF89C < third_trigger_min_89C) goto out;
        BLOCK(0x80116298, 4);
        if (progress_800BF80F != 0) goto out;
        BLOCK(0x801162A8, 2);
        CALL(resident_80040B48(2), 0x801162B0, 2);
        goto out;

    bounds:
        BLOCK(0x801162B8, 4);
        bound_choice = progress_800BF817;
        if (bound_choice == lower_bound_choice) goto lower_bound;
        BLOCK(0x801162C8, 5);
        if (bound_choice != upper_bound_choice) goto out;
        BLOCK(0x801162DC, 2);
        if (main->z() < upper_bound_z + 1) goto out;
        BLOCK(0x801162E4, 2);
        main->fine_z() = upper_bound_z << 16;
        goto copy_z;
    lower_bound:
        BLOCK(0x801162EC, 5);
        if (!(main->z() < lower_bound_z)) goto out;
        BLOCK(0x80116300, 1);
        main->fine_z() = lower_bound_z << 16;
    copy_z:
        JOIN(0x80116304, 3);
        ref_position->z() = u16(main->z());
    out:
        JOIN(0x80116310, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::area_checks

BODY(stage_d, func_80116094, area_checks::check_main_actor_triggers());
