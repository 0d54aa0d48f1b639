// The running steps of the variant object's variants 1, 2 and 4. Each plays its state table in a cycle;
// variant 1 also makes an excursion to a fixed place and back, variant 2 allocates a companion record, and variant 4
// plays one last table once two progress bytes say so.
#include "game/stage-i/variant_object.h"

namespace stage_i_variant {
namespace {

/// The sub-states of a cycle that waits for no event value of its own.
enum ShortCycleStep { installing_now, running_now, table_ended };

/// The value that an installation stores at +0x7A, by the first of the progress bytes A (progress_800BF8FC) and B
/// (progress_800BF8FB) that holds: A 255, else A nonzero, else B nonzero, else neither.
struct ChoiceRow {
    u8 a_255, a_nonzero, b_nonzero, neither;
};

constexpr Address variant_1_table = 0x8011CC2C, variant_2_table = 0x8011CC5C, variant_4_table = 0x8011CCB4,
                  variant_4_mode_1_table = 0x8011CCF4;
constexpr ChoiceRow variant_1_choices{11, 5, 5, 0}, variant_2_choices{12, 8, 6, 1}, variant_4_choices{13, 9, 7, 3};

// ---- variant 1 ----

/// Variant 1's record: its x and z halves and heading are saved here during the excursion.
struct Variant1Record : VariantObject {
    FIELD(u16, saved_x, 0x60)
    FIELD(u16, saved_z, 0x62)
    FIELD(u16, saved_heading, 0x64)
};

enum Variant1Mode { cycling, excursion };
enum ExcursionStep { move_to_place, z_steps, counting_down };

/// The values of G (0x800BFA28) at which variant 1 starts its excursion, and from which it counts down the
/// excursion's last phase.
constexpr u8 excursion_g = 2, countdown_g = 3;
constexpr s16 excursion_x = 17573, excursion_z = 8009, excursion_heading = 1024, excursion_z_step = 10,
              last_phase_countdown = 60;
constexpr s32 excursion_a2 = 10, return_a2 = 5;  // of resident_80077C40

/// Plays its table in a cycle until G is 2, then makes its excursion to a fixed place and back.
Answer variant_1_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Variant1Record> self{s0};
    constexpr Int mode{v1}, sub_state{v1}, progress{v1}, choice{v0}, old_x{v1}, old_z{a3}, old_heading{v0},
        restored_heading{a3}, countdown{v0};

    ROUTINE(0x80113488, 8) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (mode == excursion) goto excursion_step;
        BLOCK(0x801134A8, 2);
        if (mode != cycling) goto epilogue;
        BLOCK(0x801134B0, 6);
        s1 = area_number.address;
        if (progress_800BFA28 == excursion_g) {
            BLOCK(0x801134C8, 4);
            self->mode() = excursion;
            self->sub_state() = move_to_place;
            goto epilogue;
        }
        BLOCK(0x801134D8, 4);
        sub_state = self->sub_state();
        if (sub_state == installing) goto install;
        BLOCK(0x801134E8, 3);
        if (sub_state < installing) goto await_event_3;
        BLOCK(0x801134F4, 3);
        if (sub_state == running_table) goto run_table;
        BLOCK(0x80113500, 2);
        goto epilogue;

    await_event_3:
        BLOCK(0x80113508, 4);
        if (self->event() != cycle_cue) goto epilogue;
        BLOCK(0x80113518, 9);
        self->sub_state() = installing;
        CALL(resident_80042354(1, cue_call_a1), 0x8011353C, 2);
        goto epilogue;

    install:
        BLOCK(0x80113544, 7);
        self->sub_state() = running_table;
        CALL(install_table(self, variant_1_table), 0x80113560, 5);
        progress = progress_800BF8FC;
        choice = variant_1_choices.a_255;
        if (progress == progress_255) goto store_choice;
        BLOCK(0x80113574, 2);
        choice = variant_1_choices.a_nonzero;
        if (progress != 0) goto store_choice;
        BLOCK(0x8011357C, 4);
        choice = variant_1_choices.b_nonzero;
        if (progress_800BF8FB != 0) goto store_choice;
        BLOCK(0x8011358C, 1);
        choice = variant_1_choices.neither;
    store_choice:
        JOIN(0x80113590, 6);
        self->chosen_value() = choice;
        self->table_status() = SequenceStatus::installed;
        goto epilogue;

    run_table:
        BLOCK(0x801135A8, 2);
        CALL(resident_80041098(self), 0x801135B0, 4);
        if (self->table_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x801135C0, 2);
        self->sub_state() = awaiting_event_3;
        CALL(resident_80042310(), 0x801135C8, 2);
        goto epilogue;

        // ---- the excursion ----
    excursion_step:
        BLOCK(0x801135D0, 4);
        sub_state = self->sub_state();
        if (sub_state == z_steps) goto step_z;
        BLOCK(0x801135E0, 3);
        if (sub_state >= z_steps) goto count_down;
        BLOCK(0x801135EC, 25);
        // the halves are read unsigned: the resident_80077C40 call finds the old z half in a3 as it was loaded
        old_x = u16(self->x());
        old_z = u16(self->z());
        old_heading = u16(self->heading());
        self->sub_state() = z_steps;
        self->x() = excursion_x;
        self->z() = excursion_z;
        self->heading() = excursion_heading;
        self->saved_x() = old_x;
        self->saved_z() = old_z;
        self->saved_heading() = old_heading;
        CALL(resident_80077C40(self, resident_8001B4DC, excursion_a2), 0x80113650);
    step_z:
        BLOCK(0x80113650, 9);
        self->z() = self->z() - excursion_z_step;
        if (u8(progress_800BFA28) < countdown_g) goto epilogue;
        BLOCK(0x80113674, 5);
        self->countdown() = last_phase_countdown;
        self->sub_state() = self->sub_state() + 1;
        goto epilogue;

    count_down:
        BLOCK(0x80113688, 3);
        if (sub_state != counting_down) goto epilogue;
        BLOCK(0x80113694, 8);
        countdown = self->countdown() - 1;
        self->countdown() = countdown;
        if (s16(countdown) != -1) goto epilogue;
        BLOCK(0x801136B4, 10);
        self->mode() = cycling;
        self->sub_state() = awaiting_event_3;
        self->x() = self->saved_x();
        self->z() = self->saved_z();
        restored_heading = self->saved_heading();
        self->heading() = restored_heading;
        CALL(resident_80077C40(self, resident_8001B4DC, return_a2), 0x801136DC);
    epilogue:
        BLOCK(0x801136DC, 5);
        return frame.ret();
    }
}

// ---- variant 2 ----

enum Variant2Mode { allocating_companion, awaiting_event, running_table_mode };

/// (object): allocates variant 2's companion record, a prop of type 3; answers it, or 0.
constexpr Routine spawn_type_3_prop{0x80112350};

/// Allocates a companion once, then plays its table each time the event value 3 comes.
Answer variant_2_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s0};
    constexpr Int mode{v1}, sub_state{v1}, progress{v1}, choice{v0};

    ROUTINE(0x801136F0, 10) {
        frame.open();
        s1 = 1;
        self = a0;
        mode = self->mode();
        if (mode == awaiting_event) goto await_event_3;
        BLOCK(0x80113718, 3);
        if (mode == running_table_mode) goto table_mode;
        BLOCK(0x80113724, 2);
        if (mode != allocating_companion) goto epilogue;
        BLOCK(0x8011372C, 8);
        self->mode() = awaiting_event;
        CALL(spawn_type_3_prop(self), 0x8011374C);
    await_event_3:
        BLOCK(0x8011374C, 4);
        if (self->event() != cycle_cue) goto epilogue;
        BLOCK(0x8011375C, 2);
        CALL(resident_80042354(1, cue_call_a1), 0x80113764, 5);
        self->sub_state() = installing_now;
        self->mode() = self->mode() + 1;
        goto epilogue;

    table_mode:
        BLOCK(0x80113778, 4);
        sub_state = self->sub_state();
        if (sub_state == running_now) goto run_table;
        BLOCK(0x80113788, 2);
        if (sub_state != installing_now) goto epilogue;
        BLOCK(0x80113790, 8);
        self->sub_state() = running_now;
        CALL(install_table(self, variant_2_table), 0x801137B0, 6);
        progress = progress_800BF8FC;
        choice = variant_2_choices.a_255;
        if (progress == progress_255) goto store_choice;
        BLOCK(0x801137C8, 2);
        choice = variant_2_choices.a_nonzero;
        if (progress != 0) goto store_choice;
        BLOCK(0x801137D0, 5);
        choice = variant_2_choices.b_nonzero;
        if (progress_800BF8FB != 0) goto store_choice;
        BLOCK(0x801137E4, 1);
        choice = variant_2_choices.neither;
    store_choice:
        JOIN(0x801137E8, 8);
        self->chosen_value() = choice;
        self->table_status() = SequenceStatus::installed;
        goto epilogue;

    run_table:
        BLOCK(0x80113808, 2);
        CALL(resident_80041098(self), 0x80113810, 4);
        if (self->table_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x80113820, 8);
        self->sub_state() = installing_now;
        self->mode() = awaiting_event;
        CALL(resident_80042310(), 0x80113840);
    epilogue:
        BLOCK(0x80113840, 5);
        return frame.ret();
    }
}

// ---- variant 4 ----

enum Variant4Mode { mode_0, mode_1 };
constexpr u8 kind_active_mode_1 = 2;  // the byte +0 once mode 1 begins

/// Plays its table in a cycle until the byte D is not 255 and the byte H is set, then plays its last table once.
Answer variant_4_step_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s1};
    constexpr Int mode{s0}, sub_state{v1}, progress{v1}, choice{v0};

    ROUTINE(0x80113A7C, 9) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (mode == mode_0) goto cycle;
        BLOCK(0x80113AA0, 3);
        if (mode == mode_1) goto play_last;
        BLOCK(0x80113AAC, 2);
        goto epilogue;

    cycle:
        BLOCK(0x80113AB4, 5);
        if (progress_800BF8FA == progress_255) goto cycle_step;
        BLOCK(0x80113AC8, 4);
        if (progress_800BFA52 == 0) goto cycle_step;
        BLOCK(0x80113AD8, 5);
        self->mode() = mode_1;
        self->kind_active_byte() = kind_active_mode_1;
        goto epilogue;

    cycle_step:
        BLOCK(0x80113AEC, 4);
        sub_state = self->sub_state();
        if (sub_state == installing) goto install;
        BLOCK(0x80113AFC, 3);
        if (sub_state < installing) goto await_event_3;
        BLOCK(0x80113B08, 3);
        if (sub_state == running_table) goto run_table;
        BLOCK(0x80113B14, 2);
        goto epilogue;

    await_event_3:
        BLOCK(0x80113B1C, 4);
        if (self->event() != cycle_cue) goto epilogue;
        BLOCK(0x80113B2C, 5);
        self->sub_state() = installing;
        CALL(resident_80042354(1, cue_call_a1), 0x80113B40, 2);
        goto epilogue;

    install:
        BLOCK(0x80113B48, 8);
        self->sub_state() = running_table;
        CALL(install_table(self, variant_4_table), 0x80113B68, 5);
        progress = progress_800BF8FC;
        choice = variant_4_choices.a_255;
        if (progress == progress_255) goto store_choice;
        BLOCK(0x80113B7C, 2);
        choice = variant_4_choices.a_nonzero;
        if (progress != 0) goto store_choice;
        BLOCK(0x80113B84, 4);
        choice = variant_4_choices.b_nonzero;
        if (progress_800BF8FB != 0) goto store_choice;
        BLOCK(0x80113B94, 1);
        choice = variant_4_choices.neither;
    store_choice:
        JOIN(0x80113B98, 5);
        self->chosen_value() = choice;
        self->table_status() = SequenceStatus::installed;
        goto epilogue;

    run_table:
        BLOCK(0x80113BAC, 2);
        CALL(resident_80041098(self), 0x80113BB4, 4);
        if (self->table_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x80113BC4, 2);
        self->sub_state() = awaiting_event_3;
        CALL(resident_80042310(), 0x80113BCC, 2);
        goto epilogue;

    play_last:
        BLOCK(0x80113BD4, 4);
        sub_state = self->sub_state();
        if (sub_state == running_now) goto run_last;
        BLOCK(0x80113BE4, 2);
        if (sub_state != installing_now) goto epilogue;
        BLOCK(0x80113BEC, 8);
        self->sub_state() = running_now;
        CALL(install_table(self, variant_4_mode_1_table), 0x80113C0C, 2);
        self->table_status() = SequenceStatus::installed;
        goto epilogue;

    run_last:
        BLOCK(0x80113C14, 2);
        CALL(resident_80041098(self), 0x80113C1C, 4);
        if (self->table_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x80113C2C, 4);
        self->sub_state() = self->sub_state() + 1;
    epilogue:
        JOIN(0x80113C3C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_variant

BODY(stage_i, func_80113488, stage_i_variant::variant_1_step_body());
BODY(stage_i, func_801136F0, stage_i_variant::variant_2_step_body());
BODY(stage_i, func_80113A7C, stage_i_variant::variant_4_step_body());
