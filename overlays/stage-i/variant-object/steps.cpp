// The running steps of the variant object's first, second and fourth variants. Each plays its state table in a cycle;
// the first also makes an excursion to a fixed place and back, the second keeps a companion, and the fourth plays one
// last table once two progress bytes say so.
#include "game/stage-i/variant_object.h"

namespace stage_i_variant {
namespace {

/// The sub-states of a full table cycle.
enum CycleStep { awaiting_cue, installing, running_table };
/// The sub-states of a cycle that waits for no cue of its own.
enum ShortCycleStep { installing_now, running_now, table_ended };

/// The dialogue that a script plays, by the first two tasks: the first done, else the first started, else the second
/// started, else neither.
struct DialogueRow {
    u8 first_done, first_started, second_started, neither;
};

constexpr Address first_table = 0x8011CC2C, second_table = 0x8011CC5C, fourth_table = 0x8011CCB4,
                  fourth_last_table = 0x8011CCF4;
constexpr DialogueRow first_dialogues{11, 5, 5, 0}, second_dialogues{12, 8, 6, 1}, fourth_dialogues{13, 9, 7, 3};

// ---- the first variant ----

/// The first variant's record: its place and heading are kept here while it is away.
struct Excursion : VariantObject {
    FIELD(u16, saved_x, 0x60)
    FIELD(u16, saved_z, 0x62)
    FIELD(u16, saved_heading, 0x64)
};

enum FirstMode { cycling, away };
enum AwayStep { leaving, going, coming_back };

/// The step of the scene at which the first variant leaves, and the one from which it comes back.
constexpr u8 leave_at_step = 2, return_from_step = 3;
constexpr s16 away_x = 17573, away_z = 8009, away_heading = 1024, away_speed = 10, stay_frames = 60;
constexpr s32 away_animation = 10, home_animation = 5;

/// Plays its table until the scene's step sends it away, walks a while there, and comes back.
Answer first_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Excursion> self{s0};
    constexpr Int mode{v1}, step{v1}, progress{v1}, dialogue{v0}, old_x{v1}, old_z{a3}, old_heading{v0},
        home_heading{a3}, countdown{v0};

    ROUTINE(0x80113488, 8) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (mode == away) goto away_from_home;
        BLOCK(0x801134A8, 2);
        if (mode != cycling) goto epilogue;
        BLOCK(0x801134B0, 6);
        s1 = area_number.address;
        if (prop_event_step == leave_at_step) {
            BLOCK(0x801134C8, 4);
            self->mode() = away;
            self->sub_state() = leaving;
            goto epilogue;
        }
        BLOCK(0x801134D8, 4);
        step = self->sub_state();
        if (step == installing) goto install;
        BLOCK(0x801134E8, 3);
        if (step < installing) goto await_cue;
        BLOCK(0x801134F4, 3);
        if (step == running_table) goto run_table;
        BLOCK(0x80113500, 2);
        goto epilogue;

    await_cue:
        BLOCK(0x80113508, 4);
        if (self->event() != cycle_cue) goto epilogue;
        BLOCK(0x80113518, 9);
        self->sub_state() = installing;
        CALL(resident_80042354(1, cycle_start_a1), 0x8011353C, 2);
        goto epilogue;

    install:
        BLOCK(0x80113544, 7);
        self->sub_state() = running_table;
        CALL(install_table(self, first_table), 0x80113560, 5);
        progress = part_model_progress;
        dialogue = first_dialogues.first_done;
        if (progress == progress_done) goto store_dialogue;
        BLOCK(0x80113574, 2);
        dialogue = first_dialogues.first_started;
        if (progress != 0) goto store_dialogue;
        BLOCK(0x8011357C, 4);
        dialogue = first_dialogues.second_started;
        if (profile_base_choice != 0) goto store_dialogue;
        BLOCK(0x8011358C, 1);
        dialogue = first_dialogues.neither;
    store_dialogue:
        JOIN(0x80113590, 6);
        self->script_choice() = dialogue;
        self->sequence_status() = SequenceStatus::started;
        goto epilogue;

    run_table:
        BLOCK(0x801135A8, 2);
        CALL(resident_80041098(self), 0x801135B0, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x801135C0, 2);
        self->sub_state() = awaiting_cue;
        CALL(resident_80042310(), 0x801135C8, 2);
        goto epilogue;

        // ---- away ----
    away_from_home:
        BLOCK(0x801135D0, 4);
        step = self->sub_state();
        if (step == going) goto walk;
        BLOCK(0x801135E0, 3);
        if (step >= going) goto stay;
        BLOCK(0x801135EC, 25);
        // the halves are read unsigned: the animation call finds the old z half in a3 as it was loaded
        old_x = u16(self->x());
        old_z = u16(self->z());
        old_heading = u16(self->heading());
        self->sub_state() = going;
        self->x() = away_x;
        self->z() = away_z;
        self->heading() = away_heading;
        self->saved_x() = old_x;
        self->saved_z() = old_z;
        self->saved_heading() = old_heading;
        CALL(start_animation(self, resident_8001B4DC, away_animation), 0x80113650);
    walk:
        BLOCK(0x80113650, 9);
        self->z() = self->z() - away_speed;
        if (u8(prop_event_step) < return_from_step) goto epilogue;
        BLOCK(0x80113674, 5);
        self->timer() = stay_frames;
        self->sub_state() = self->sub_state() + 1;
        goto epilogue;

    stay:
        BLOCK(0x80113688, 3);
        if (step != coming_back) goto epilogue;
        BLOCK(0x80113694, 8);
        countdown = self->timer() - 1;
        self->timer() = countdown;
        if (s16(countdown) != -1) goto epilogue;
        BLOCK(0x801136B4, 10);
        self->mode() = cycling;
        self->sub_state() = leaving;
        self->x() = self->saved_x();
        self->z() = self->saved_z();
        home_heading = self->saved_heading();
        self->heading() = home_heading;
        CALL(start_animation(self, resident_8001B4DC, home_animation), 0x801136DC);
    epilogue:
        BLOCK(0x801136DC, 5);
        return frame.ret();
    }
}

// ---- the second variant ----

enum SecondMode { starting, awaiting_scene, playing };

/// (object): the companion of the second variant, or 0.
constexpr Routine spawn_answered_prop{0x80112350};

/// Takes a companion once, then plays its table each time the cue comes.
Answer second_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s0};
    constexpr Int mode{v1}, step{v1}, progress{v1}, dialogue{v0};

    ROUTINE(0x801136F0, 10) {
        frame.open();
        s1 = 1;
        self = a0;
        mode = self->mode();
        if (mode == awaiting_scene) goto await_cue;
        BLOCK(0x80113718, 3);
        if (mode == playing) goto play;
        BLOCK(0x80113724, 2);
        if (mode != starting) goto epilogue;
        BLOCK(0x8011372C, 8);
        self->mode() = awaiting_scene;
        CALL(spawn_answered_prop(self), 0x8011374C);
    await_cue:
        BLOCK(0x8011374C, 4);
        if (self->event() != cycle_cue) goto epilogue;
        BLOCK(0x8011375C, 2);
        CALL(resident_80042354(1, cycle_start_a1), 0x80113764, 5);
        self->sub_state() = installing_now;
        self->mode() = self->mode() + 1;
        goto epilogue;

    play:
        BLOCK(0x80113778, 4);
        step = self->sub_state();
        if (step == running_now) goto run_table;
        BLOCK(0x80113788, 2);
        if (step != installing_now) goto epilogue;
        BLOCK(0x80113790, 8);
        self->sub_state() = running_now;
        CALL(install_table(self, second_table), 0x801137B0, 6);
        progress = part_model_progress;
        dialogue = second_dialogues.first_done;
        if (progress == progress_done) goto store_dialogue;
        BLOCK(0x801137C8, 2);
        dialogue = second_dialogues.first_started;
        if (progress != 0) goto store_dialogue;
        BLOCK(0x801137D0, 5);
        dialogue = second_dialogues.second_started;
        if (profile_base_choice != 0) goto store_dialogue;
        BLOCK(0x801137E4, 1);
        dialogue = second_dialogues.neither;
    store_dialogue:
        JOIN(0x801137E8, 8);
        self->script_choice() = dialogue;
        self->sequence_status() = SequenceStatus::started;
        goto epilogue;

    run_table:
        BLOCK(0x80113808, 2);
        CALL(resident_80041098(self), 0x80113810, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x80113820, 8);
        self->sub_state() = installing_now;
        self->mode() = awaiting_scene;
        CALL(resident_80042310(), 0x80113840);
    epilogue:
        BLOCK(0x80113840, 5);
        return frame.ret();
    }
}

// ---- the fourth variant ----

enum FourthMode { cycling_fourth, last_table };
constexpr u8 left_cycle_flags = 2;

/// Plays its table in a cycle until the scene is through and the mark is set, then plays its last table once.
Answer fourth_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantObject> self{s1};
    constexpr Int mode{s0}, step{v1}, progress{v1}, dialogue{v0};

    ROUTINE(0x80113A7C, 9) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (mode == cycling_fourth) goto cycle;
        BLOCK(0x80113AA0, 3);
        if (mode == last_table) goto play_last;
        BLOCK(0x80113AAC, 2);
        goto epilogue;

    cycle:
        BLOCK(0x80113AB4, 5);
        if (variant_mode_progress == progress_done) goto cycle_step;
        BLOCK(0x80113AC8, 4);
        if (variant_release_mark == 0) goto cycle_step;
        BLOCK(0x80113AD8, 5);
        self->mode() = last_table;
        self->flags() = left_cycle_flags;
        goto epilogue;

    cycle_step:
        BLOCK(0x80113AEC, 4);
        step = self->sub_state();
        if (step == installing) goto install;
        BLOCK(0x80113AFC, 3);
        if (step < installing) goto await_cue;
        BLOCK(0x80113B08, 3);
        if (step == running_table) goto run_table;
        BLOCK(0x80113B14, 2);
        goto epilogue;

    await_cue:
        BLOCK(0x80113B1C, 4);
        if (self->event() != cycle_cue) goto epilogue;
        BLOCK(0x80113B2C, 5);
        self->sub_state() = installing;
        CALL(resident_80042354(1, cycle_start_a1), 0x80113B40, 2);
        goto epilogue;

    install:
        BLOCK(0x80113B48, 8);
        self->sub_state() = running_table;
        CALL(install_table(self, fourth_table), 0x80113B68, 5);
        progress = part_model_progress;
        dialogue = fourth_dialogues.first_done;
        if (progress == progress_done) goto store_dialogue;
        BLOCK(0x80113B7C, 2);
        dialogue = fourth_dialogues.first_started;
        if (progress != 0) goto store_dialogue;
        BLOCK(0x80113B84, 4);
        dialogue = fourth_dialogues.second_started;
        if (profile_base_choice != 0) goto store_dialogue;
        BLOCK(0x80113B94, 1);
        dialogue = fourth_dialogues.neither;
    store_dialogue:
        JOIN(0x80113B98, 5);
        self->script_choice() = dialogue;
        self->sequence_status() = SequenceStatus::started;
        goto epilogue;

    run_table:
        BLOCK(0x80113BAC, 2);
        CALL(resident_80041098(self), 0x80113BB4, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x80113BC4, 2);
        self->sub_state() = awaiting_cue;
        CALL(resident_80042310(), 0x80113BCC, 2);
        goto epilogue;

    play_last:
        BLOCK(0x80113BD4, 4);
        step = self->sub_state();
        if (step == running_now) goto run_last;
        BLOCK(0x80113BE4, 2);
        if (step != installing_now) goto epilogue;
        BLOCK(0x80113BEC, 8);
        self->sub_state() = running_now;
        CALL(install_table(self, fourth_last_table), 0x80113C0C, 2);
        self->sequence_status() = SequenceStatus::started;
        goto epilogue;

    run_last:
        BLOCK(0x80113C14, 2);
        CALL(resident_80041098(self), 0x80113C1C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto epilogue;
        BLOCK(0x80113C2C, 4);
        self->sub_state() = self->sub_state() + 1;
    epilogue:
        JOIN(0x80113C3C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_variant

BODY(stage_i, func_80113488, stage_i_variant::first_step());
BODY(stage_i, func_801136F0, stage_i_variant::second_step());
BODY(stage_i, func_80113A7C, stage_i_variant::fourth_step());
