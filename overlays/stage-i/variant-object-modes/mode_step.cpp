// Variant 5's per-frame step: its mode picks one of seven single-table cycles, one of the two chains, or the
// timed sequence.
#include "overlays/stage-i/variant-object-modes/variant_object_modes.h"

namespace stage_i::variant_modes {
namespace {

// Holds one code address per mode value. The addresses it can lead to are the CASE and ALSO
// entries below.
constexpr Table<u32> mode_jump_table{0x8010935C};
// Modes 0 to 99 have an entry in the jump table; from 100 up the step returns without reading it.
constexpr u32 mode_count = 100;

// The tables of the single-table modes. Mode 1 plays 0x8011CEF8 while the byte 0x800BFA28 is not 0.
constexpr Address mode_0_table{0x8011CDC0}, mode_1_table{0x8011CE30}, mode_1_table_8011CEF8{0x8011CEF8},
    mode_3_table{0x8011D0F0}, mode_5_table{0x8011D2E8}, mode_6_table{0x8011D3A0}, mode_7_table{0x8011D4A8},
    mode_8_table{0x8011D458};

// a0: the object. A single-table mode goes through three sub-states, one per call at most: 0 waits
// for its cue, 1 installs the table, 2 runs it through resident_80041098. A cue seen in one call
// therefore installs in the next and first runs in the one after. Modes 2 and 4 and the timed
// sequence are handed whole to their own steps.
Answer variant_5_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s0};
    // Mode, sub-state, status and successor share v1, so each is lost once the next is loaded. The
    // table stays in a2 from the case to the shared install code, and s1 keeps the 1 across calls.
    constexpr Int one{s1}, mode{v1}, sub_state{v1}, below_two{v0}, status{v1}, successor{v1}, table{a2};

    ROUTINE(0x80114408, 9) {
        frame.open();
        self = a0;
        mode = self->mode();
        one = 1;
        // The unsigned compare also turns away a negative value, which would otherwise index in
        // front of the table.
        if (u32(mode) >= mode_count) goto leave;
        BLOCK(0x8011442C, 8);
        JUMP(mode_jump_table[mode], v0)
        CASE(0x8011444C, 5) {
            sub_state = self->sub_state();
            table = mode_0_table;
            // With 1 sent to install, below_two tells waiting from running: sub-state 0 gives 1
            // and tests the cue, 2 gives 0 and runs, and 3 gives 0 but fails the running test and
            // leaves.
            below_two = s32(sub_state) < 2;
            if (sub_state == one) goto install;
            BLOCK(0x80114460, 2);
            if (below_two == 0) goto mode_0_running;
            BLOCK(0x80114468, 4);
            if (self->event() == cycle_cue) goto cue;
            BLOCK(0x80114478, 2);
            goto leave;
        mode_0_running:
            BLOCK(0x80114480, 3);
            if (sub_state != running) goto leave;
            BLOCK(0x8011448C, 12);
            CALL(resident_80041098(self), 0x801144BC, 4);
            status = self->table_status();
            // Until the status reads finished the mode stays as it is, and the next call runs the
            // table again.
            if (status != SequenceStatus::finished) goto leave;
            BLOCK(0x801144CC, 2);
            successor = Variant5Mode::mode_1;
            goto pass_on;
        }
        CASE(0x801144D4, 4) {
            sub_state = self->sub_state();
            below_two = s32(sub_state) < 2;
            if (sub_state == one) goto mode_1_install;
            BLOCK(0x801144E4, 2);
            if (below_two == 0) goto mode_1_running;
            BLOCK(0x801144EC, 4);
            if (self->event() == cycle_cue) goto cue;
            BLOCK(0x801144FC, 2);
            goto leave;
        mode_1_running:
            BLOCK(0x80114504, 3);
            if (sub_state == running) goto running_without_successor;
            BLOCK(0x80114510, 2);
            goto leave;
        // Mode 1 has its own install because its table depends on a progress byte. The byte is
        // read here once, so a later change of it does not swap a table that is already running.
        mode_1_install:
            BLOCK(0x80114518, 7);
            self->sub_state() = running;
            if (progress_800BFA28 != 0) {
                BLOCK(0x80114534, 2);
                table = mode_1_table_8011CEF8;
            } else {
                BLOCK(0x8011453C, 6);
                table = mode_1_table;
            }
            JOIN(0x80114554, 6);
            CALL(install_table(self, table), 0x8011456C, 3);
            self->table_status() = one;
            goto leave;
        }
        CASE(0x80114578, 2) {
            CALL(mode_2_step(self), 0x80114580, 2);
            goto leave;
        }
        CASE(0x80114588, 5) {
            sub_state = self->sub_state();
            table = mode_3_table;
            below_two = s32(sub_state) < 2;
            if (sub_state == one) goto install;
            BLOCK(0x8011459C, 2);
            if (below_two == 0) goto mode_3_running;
            BLOCK(0x801145A4, 4);
            // This mode starts when the progress byte is 0, whereas modes 0, 1 and 5 wait for the
            // object's event to equal cycle_cue.
            if (progress_800BF80F == 0) goto cue;
            BLOCK(0x801145B4, 2);
            goto leave;
        mode_3_running:
            BLOCK(0x801145BC, 3);
            if (sub_state != running) goto leave;
            BLOCK(0x801145C8, 13);
            CALL(resident_80041098(self), 0x801145FC, 4);
            status = self->table_status();
            if (status != SequenceStatus::finished) goto leave;
            BLOCK(0x8011460C, 2);
            successor = Variant5Mode::mode_1;
            goto pass_on;
        }
        CASE(0x80114614, 2) {
            CALL(mode_4_step(self), 0x8011461C, 2);
            goto leave;
        }
        CASE(0x80114624, 5) {
            sub_state = self->sub_state();
            table = mode_5_table;
            below_two = s32(sub_state) < 2;
            if (sub_state == one) goto install;
            BLOCK(0x80114638, 2);
            if (below_two == 0) goto mode_5_running;
            BLOCK(0x80114640, 4);
            if (self->event() == cycle_cue) goto cue;
            BLOCK(0x80114650, 2);
            goto leave;
        mode_5_running:
            BLOCK(0x80114658, 3);
            if (sub_state != running) goto leave;
        running_without_successor:
            // Modes 1 and 5 have no successor: they make no test and stay at sub-state 2.
            BLOCK(0x80114664, 12);
            CALL(resident_80041098(self), 0x80114694, 2);
            goto leave;
        }
        CASE(0x8011469C, 14) {
            table = mode_6_table;
            goto progress_cued;
        }
        CASE(0x801146D4, 10) {
            table = mode_7_table;
            goto progress_cued;
        }
        CASE(0x801146FC, 2) {
            table = mode_8_table;
        // Modes 6, 7 and 8 differ in nothing but the table put in a2. They share this cycle, its
        // progress byte cue and mode 5 as successor.
        progress_cued:
            JOIN(0x80114704, 5);
            sub_state = self->sub_state();
            below_two = s32(sub_state) < 2;
            if (sub_state == one) goto install;
            BLOCK(0x80114718, 2);
            if (below_two != 0) goto progress_cue_test;
            BLOCK(0x80114720, 3);
            if (sub_state != running) goto leave;
            BLOCK(0x8011472C, 2);
            goto running_into_mode_5;
        progress_cue_test:
            BLOCK(0x80114734, 4);
            if (progress_800BF80F != 0) goto leave;
            goto cue;
        }
        // These two targets lie outside the cases: the timed sequence block near the end, and the
        // exit for mode values that have nothing to do.
        ALSO(0x801147B0);
        ALSO(0x801147BC);
        END_JUMP

    cue:
        // Shared by the single-table modes. It moves the sub-state on to 1 but installs nothing
        // yet, so a2 need not survive cue_call: the next call loads the table again.
        BLOCK(0x80114744, 4);
        self->sub_state() = installing;
        CALL(cue_call(), 0x80114754, 2);
        goto leave;

    install:
        // Expects the table in a2. The status is set to 1 after install_table returns, so that
        // value stands whatever the call left there.
        BLOCK(0x8011475C, 8);
        self->sub_state() = running;
        CALL(install_table(self, table), 0x8011477C, 2);
        self->table_status() = one;
        goto leave;

    running_into_mode_5:
        BLOCK(0x80114784, 2);
        CALL(resident_80041098(self), 0x8011478C, 4);
        status = self->table_status();
        if (status != SequenceStatus::finished) goto leave;
        successor = Variant5Mode::mode_5;
    // Expects the next mode in v1; modes 0 and 3 jump here with mode 1, and the code above falls
    // in with mode 5. Clearing the sub-state along with the mode makes the successor wait for its
    // own cue; left at 2, it would run on without installing its table.
    pass_on:
        BLOCK(0x8011479C, 3);
        self->mode() = successor;
        self->sub_state() = awaiting_cue;
        CALL(resident_80042310(), 0x801147A8, 2);
        goto leave;

        // Reached through the jump table alone, as the code above leaves. The display flag is
        // cleared after the step, so it is 0 on return whatever the step stored in it.
        BLOCK(0x801147B0, 2);
        CALL(timed_sequence_step(self), 0x801147B8, 1);
        self->display_flag() = 0;
    leave:
        JOIN(0x801147BC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::variant_modes

BODY(stage_i, func_80114408, stage_i::variant_modes::variant_5_step());
