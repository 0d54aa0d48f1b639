// The fixed-place object's main states: set down by its variant and the area's progress, then each variant's steps,
// with variant 1's wait and sequences written here.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/fixed-place/fixed_place.h"

namespace stage_z::fixed_place {
namespace {

constexpr int resident_800519E0_a1 = 15, kind_active_value = 9, resident_80041718_a1 = 2;
constexpr Address data_8013B3B4 = 0x8013B3B4, data_8013B7A4 = 0x8013B7A4;  // a3 of resident_800519E0
constexpr u16 placed_heading = 3720;
constexpr u8 area_bit_variant = 2, value_24 = 24;
// Where each variant is set down, in 16.16.
constexpr u32 x_8CD_clear = 0x32890000, z_8CD_clear = 0x40350000, x_8CD_set = 0x31FC0000, z_8CD_set = 0x40CB0000;
// The upper 16 bits are the signed whole part: 0x2CFD is 11517, 0x484F is 18511 and 0xD030 is
// -12240.
constexpr u32 variant_1_x = 0x2CFD0000, variant_1_z = 0x484F0000, placed_y = 0xD0300000;
// Variant 0's step that the set-up writes while the low four bits of the word at 0x800BF850 are 0; otherwise it
// writes 9, the value of `kind_active_value` still in a0.
constexpr u8 step_index_5 = 5;

/// (actor): the step routines of variants 0 and 2.
constexpr Routine variant_0_step{0x80119E24}, variant_2_step{0x8011A03C};

/// Values of the main state, byte +4: 0 set-up, 1 run, 3 hand to resident_8007A624; 2 does nothing.
enum MainState : u8 { main_state_set_up, main_state_run, main_state_2, main_state_hand_over };

/// Variant 1's steps, byte +5.
enum Variant1Step : u8 { waiting, sequences };

/// (actor): one step of the object.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FixedPlace> self{s0};
    // Several names share a register, so each holds its value just until the next one is written.
    // step is in s1 and survives calls, while variant, sub_step and nine do not.
    constexpr Int main_state{a0}, b{v0}, tables{s1}, defers{v0}, t{v1}, variant{v1}, step{s1}, sub_step{v1}, nine{a0};

    ROUTINE(0x8011A260, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == main_state_run) goto running;
        RUN(0x8011A284, 0x8011A2B0, section::choose_tree<section::tree_of_four>(main_state));
        SELECT(verdict())
        WHEN(main_state_set_up) goto set_up;
        WHEN(main_state_hand_over) goto hand_over;
        else goto out;  // main_state_2 among them

    set_up:
        BLOCK(0x8011A2B8, 8);
        // The area bit overrides the variant in the record: when it is set the variant becomes 2
        // before it is read below. When it is clear the record's own variant stands.
        b = stage_objects::area_bit_set();
        if (b == 0) {
            BLOCK(0x8011A2D8, 3);
            a3 = data_8013B3B4;
        } else {
            BLOCK(0x8011A2E4, 3);
            a3 = data_8013B7A4;
            self->variant() = area_bit_variant;
        }
        JOIN(0x8011A2F0, 6);
        tables = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[15], a3), 0x8011A308, 2);
        // A nonzero answer leaves the main state at 0, so the next call repeats the set-up from
        // the area bit on.
        if (defers) goto out;
        BLOCK(0x8011A310, 7);
        self->resource() = resource_ptr_table[14];
        CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x8011A32C, 26);
        self->half_80() = 120;
        self->half_82() = 240;
        self->half_84() = 144;
        self->flags_0B() = 0;
        self->half_86() = 340;
        t = self->flags_0B();
        self->heading() = 0;
        self->heading() = placed_heading;
        {
            const u8 v = self->variant();
            nine = kind_active_value;
            self->kind_active_byte() = kind_active_value;
            self->trigger_code() = 0;
            self->flag_29() = 0;
            self->half_58() = 0;
            self->half_54() = 0;
            // flags_0B was zeroed before t was read, so t & 0xC0 is 0 and the byte ends as 0x80.
            self->flags_0B() = (t & 0xC0) | 0x80;
            variant = v;
        }
        // A variant other than 0, 1 or 2 is given no position here and goes straight to the shared
        // end of the set-up.
        if (variant == 1) goto variant_1_place;
        RUN(0x8011A394, 0x8011A3B4, section::pass_short_tree_of_three(variant));
        SELECT(variant)
        WHEN(0) {
            BLOCK(0x8011A3BC, 4);
            // While this byte is 0, variant 0 takes the clear position and its step index is left
            // as it was. The choice between steps 5 and 9 belongs to the other branch.
            if (progress_800BF8CD != 0) goto byte_8CD_set;
            BLOCK(0x8011A3CC, 10);
            self->fine_x() = x_8CD_clear;
            self->fine_z() = z_8CD_clear;
            self->fine_y() = placed_y;
            goto placed;
        byte_8CD_set:
            BLOCK(0x8011A3F4, 2);
            self->fine_x() = x_8CD_set;
            JOIN(0x8011A3FC, 2);
            self->fine_z() = z_8CD_set;
            JOIN(0x8011A404, 3);
            // Variant 0's step, by the low four bits of the word at 0x800BF850.
            if ((progress_800BF850 & 0xF) == 0) goto write_step_5;
            goto write_step_9;
        }
        WHEN(2) {
            // Variant 2 stands where variant 0 does once the byte at 0x800BF8CD is set, but has no
            // step written.
            BLOCK(0x8011A42C, 3);
            self->fine_x() = x_8CD_set;
            self->fine_z() = z_8CD_set;
            goto store_y;
        }
        goto placed;
    variant_1_place:
        BLOCK(0x8011A410, 7);
        self->fine_x() = variant_1_x;
        self->fine_y() = placed_y;
        self->fine_z() = variant_1_z;
        goto placed;
    store_y:
        BLOCK(0x8011A438, 1);
        self->fine_y() = placed_y;
        goto placed;
    write_step_9:
        BLOCK(0x8011A43C, 2);
        // nine still holds 9 because no call lies between its loading and this line. A call added
        // on that path would need the value loaded again.
        self->step_index() = nine;
        goto store_y;
    write_step_5:
        BLOCK(0x8011A444, 1);
        self->step_index() = step_index_5;
        goto store_y;
    placed:
        BLOCK(0x8011A448, 1);
        JOIN(0x8011A44C, 4);
        self->byte_7B() = resident_80041718_a1;
        CALL(resident_80041718(self, resident_80041718_a1, 0), 0x8011A45C, 5);
        // This takes the state from 0 to 1, the run state. It comes last, so a deferred set-up is
        // never mistaken for a finished one.
        ++self->main_state();
        goto out;

    running:
        BLOCK(0x8011A470, 4);
        variant = self->variant();
        // Variants 0 and 2 hand their step to a routine of their own, variant 1 is stepped below,
        // and any other variant gets just the tail.
        if (variant == 1) goto variant_1;
        RUN(0x8011A480, 0x8011A4A0, section::pass_short_tree_of_three(variant));
        SELECT(variant)
        WHEN(0) {
            BLOCK(0x8011A4A8, 2);
            CALL(variant_0_step(self), 0x8011A4B0, 2);
            goto tail;
        }
        WHEN(2) {
            BLOCK(0x8011A5AC, 2);
            CALL(variant_2_step(self), 0x8011A5B4);
        }
        goto tail;

    variant_1:
        BLOCK(0x8011A4B8, 4);
        step = self->step_index();
        if (step == waiting) goto wait_for_trigger;
        BLOCK(0x8011A4C8, 2);
        if (step == sequences) goto sequences_step;
        BLOCK(0x8011A4D0, 2);
        goto resident_pair;
    wait_for_trigger:
        BLOCK(0x8011A4D8, 2);
        CALL(resident_8007778C(self), 0x8011A4E0, 2);
        // A zero answer skips the trigger test and the resident pair, yet the tail still clears
        // the trigger code, so a trigger that arrives on such a call is dropped.
        if (v0 == 0) goto tail;
        BLOCK(0x8011A4E8, 4);
        if (self->trigger_code() != triggered) goto resident_pair;
        BLOCK(0x8011A4F8, 2);
        CALL(resident_80042354(1, 1), 0x8011A500, 4);
        CALL(resident_80040D68(self, sequence_8013D8AC), 0x8011A510, 7);
        // The status is written after the sequence has been started, and the next step then waits
        // for it to become awaited. sub_step is set to 0 here because the previous round left it
        // at 1.
        self->sequence_status() = sequence_status_2;
        self->sub_step() = 0;
        ++self->step_index();
        goto resident_pair;
    sequences_step:
        BLOCK(0x8011A52C, 2);
        // step is 1 on this path, so the flag becomes nonzero; the tail tests it to decide on
        // resident_800518FC.
        self->request_flag() = step;
        CALL(resident_80077E7C(self), 0x8011A534, 4);
        if (self->sequence_status() != SequenceStatus::awaited) goto resident_pair;
        BLOCK(0x8011A544, 4);
        // Reached once per finished sequence. The first time sub_step is 0 and sequence_8013D8C4
        // starts; the second time it is 1 and variant 1 goes back to waiting for a trigger.
        sub_step = s8(self->sub_step());
        if (sub_step == 0) goto sequence_8013D8C4_start;
        BLOCK(0x8011A554, 2);
        if (sub_step == 1) goto back_to_waiting;
        BLOCK(0x8011A55C, 2);
        goto resident_pair;
    sequence_8013D8C4_start:
        BLOCK(0x8011A564, 5);
        self->byte_7A() = value_24;
        CALL(resident_80040D68(self, sequence_8013D8C4), 0x8011A578, 6);
        {
            const u8 next = self->sub_step() + 1;
            self->sequence_status() = sequence_status_2;
            self->sub_step() = next;
        }
        goto resident_pair;
    back_to_waiting:
        BLOCK(0x8011A590, 1);
        self->step_index() = waiting;
    // Variant 1 comes through here on each run call, whatever its step, except when
    // resident_8007778C answers 0.
    resident_pair:
        JOIN(0x8011A594, 2);
        CALL(resident_80041098(self), 0x8011A59C, 2);
        CALL(resident_8004190C(self), 0x8011A5A4, 2);
        goto tail;

    tail:
        BLOCK(0x8011A5B4, 4);
        if (self->request_flag() != 0) {
            BLOCK(0x8011A5C4, 2);
            CALL(resident_800518FC(self), 0x8011A5CC);
        }
        BLOCK(0x8011A5CC, 2);
        // The trigger code is cleared at the end of each run call, for all variants, so it has to
        // be written between two calls to be seen.
        self->trigger_code() = 0;
        goto out;
    hand_over:
        BLOCK(0x8011A5D4, 2);
        CALL(resident_8007A624(self), 0x8011A5DC);
    out:
        BLOCK(0x8011A5DC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::fixed_place

BODY(stage_z, func_8011A260, stage_z::fixed_place::behave());
