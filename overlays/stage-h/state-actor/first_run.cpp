// The state actor's first run, which plays once before its driver takes it: a script that changes the main actor's
// object state four times and creates a companion, then a walk along a path of points held in overlay data with an
// object that follows it, after which the record goes back to the driver. The script stands in stages J, L, M and O
// too, each with its own tables.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"

namespace stage_h::state_actor {
namespace {

/// Where a copy of the script finds its overlay's tables.
struct ScriptTables {
    Table<u32> steps;               // the nine steps by `step_06`
    Table<u32> area_words;          // the word that the script hands to resident_8004D604 in each area from 10 on
    Array<PathEntry> path_entries;  // the 12-byte entries, handed to resident_8006CBD0
    Array<PathPoint> points;
};

constexpr ScriptTables stage_h_tables{{0x80109184}, {0x8011F06C}, {0x8011AEF0}, {0x8011D770}};

constexpr u32 script_step_count = 9;

/// The main actor's state and sub-state that the script's first step writes, and the object states (with each call's
/// a2) that the script gives it.
constexpr u8 script_state = 34, script_sub_state = 2;
constexpr int object_state_115 = 115, state_115_a2 = 0, object_state_234 = 234, state_234_a2 = 2;
constexpr int object_state_2 = 2, object_state_1 = 1, states_2_and_1_a2 = 5;
constexpr int companion_a1 = 1, companion_a2 = 3, companion_a3 = 33;
constexpr s16 wait_10 = 10, wait_100 = 100, wait_20 = 20;

/// The script of the first phase, which this overlay's first run calls.
constexpr Routine play_script{0x80110D4C};

constexpr int path_effect = 4099;
constexpr u8 path_end_wait = 2;
/// The script's last step waits while main_actor's +0x1EC holds this.
constexpr u8 held_while = 7;

/// The path object, which resident_8003116C makes: its s16 triple +0x2C, +0x2E, +0x30 takes the record's integer
/// halves of x, y and z.
struct PathObject : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
};

/// Phases of the first run, in `phase_05`.
enum Phase : u8 { script_phase, path_phase };
/// Steps of the path walk, in `step_06`.
enum PathStep : u8 { make_path_object, follow_path_points, wait_for_count, hand_back };

/// Puts the record on point `index` of the path: x, y and z take the point's integer halves.
void place_on_point(Ref<StateActor> self, const ScriptTables& tables, s32 index) {
    const Ptr<PathPoint> point = tables.points[index];
    self->x() = point->x();
    self->y() = point->y();
    self->z() = point->z();
}

/// The script: one step a call, most of them waiting on the progress flags or the step timer.
Answer play_script_body(ScriptTables tables) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StateActor> self{s0};
    constexpr Ref<Actor> main{s1};
    constexpr Int step{v1}, timer{v0};
    constexpr Ref<Actor> new_companion{v0};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x80110D4C, 11) {
        frame.open();
        self = a0;
        main = main_actor;
        step = self->step_06();
        if (u32(step) >= script_step_count) goto leave;
        BLOCK(0x80110D78, 7);
        JUMP(tables.steps[step])

        // The main actor's state and sub-state, its object state 115, and the companion.
        CASE(0x80110D94, 8) {
            main->state() = script_state;
            main->sub_state() = script_sub_state;
            CALL(resident_object_change_state(main, object_state_115, state_115_a2), 0x80110DB4, 5);
            CALL(resident_actor_alloc(0, companion_a1, companion_a2, companion_a3), 0x80110DC8, 3);
            if (v0 == 0) goto store_companion;
            BLOCK(0x80110DD4, 2);
            new_companion->behaviour() = moved(rising_record);
        store_companion:
            BLOCK(0x80110DDC, 5);
            {
                const u8 next = self->step_06() + 1;  // read ahead of the companion's store, as the count has it
                self->companion() = new_companion;
                self->step_06() = next;
            }
            goto leave;
        }

        // Once the byte at 0x800BF80F is clear, hand the area's word to resident_8004D604.
        CASE(0x80110DF0, 5) {
            if (progress_800BF80F != 0) goto leave;
            BLOCK(0x80110E04, 14);
            ++self->step_06();
            main->sub_state() = 0;
            a0 = tables.area_words[area_number - first_table_area];
            CALL(resident_8004D604(a0, 1), 0x80110E3C, 2);
            goto leave;
        }

        // Once the byte at 0x800BF80E is set, object state 234.
        CASE(0x80110E44, 5) {
            if (progress_800BF80E == 0) goto leave;
            BLOCK(0x80110E58, 6);
            ++self->step_06();
            CALL(resident_object_change_state(main, object_state_234, state_234_a2), 0x80110E70, 2);
            main->sub_state() = 0;
            goto leave;
        }

        // Once the byte is set again, the companion's +0x05 = 1.
        CASE(0x80110E78, 5) {
            if (progress_800BF80E == 0) goto leave;
            BLOCK(0x80110E8C, 9);
            ++self->step_06();
            companion = self->companion();
            // Without a companion the game would write into low memory.
            if (companion != 0) companion->state() = 1;
            self->timer() = wait_10;
            goto leave;
        }

        // After the wait of 10, object state 2.
        CASE(0x80110EB0, 7) {
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (s16(timer) != 0) goto leave;
            BLOCK(0x80110ECC, 7);
            ++self->step_06();
            main->sub_state() = 0;
            CALL(resident_object_change_state(main, object_state_2, states_2_and_1_a2), 0x80110EE8, 2);
            goto leave;
        }

        // Once the byte is set, start the wait of 100.
        CASE(0x80110EF0, 5) {
            if (progress_800BF80E == 0) goto leave;
            BLOCK(0x80110F04, 8);
            ++self->step_06();
            main->sub_state() = 0;
            self->timer() = wait_100;
            goto leave;
        }

        // After the wait of 100, object state 1.
        CASE(0x80110F24, 7) {
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (s16(timer) != 0) goto leave;
            BLOCK(0x80110F40, 7);
            ++self->step_06();
            main->sub_state() = 0;
            CALL(resident_object_change_state(main, object_state_1, states_2_and_1_a2), 0x80110F5C, 3);
            self->timer() = wait_20;
            goto leave;
        }

        // Count the wait of 20 out, then wait for the byte.
        CASE(0x80110F68, 4) {
            timer = self->timer();
            if (timer == 0) goto timer_out;
            BLOCK(0x80110F78, 5);
            self->timer() = timer - 1;
            goto leave;
        timer_out:
            BLOCK(0x80110F8C, 6);
            if (progress_800BF80E == 0) goto leave;
            BLOCK(0x80110FA4, 2);
            ++self->step_06();
            main->sub_state() = 0;
            goto leave;
        }

        // Once main_actor's +0x1EC is no longer 7, put the record on the first point of the path.
        CASE(0x80110FAC, 6) {
            if (record_800E8008->byte_64() == held_while) goto leave;
            BLOCK(0x80110FC4, 7);
            self->step_06() = 0;
            self->path_index() = 0;
            ++self->phase_05();
            CALL(resident_8006CBD0(record_800E8008, tables.path_entries[0]), 0x80110FE0, 20);
            place_on_point(self, tables, 0);
            self->path_index() = 1;
            CALL(resident_8006E1C0(stage_objects::a0_7), 0x80111030);
        }
        END_JUMP

    leave:
        BLOCK(0x80111030, 5);
        return frame.ret();
    }
}

/// The first run: the script, then the path walk, one point a frame, and the hand-back to the driver.
Answer first_run_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StateActor> self{s1};
    constexpr Int finished{s2}, phase{v1}, step{v1}, index{v0};
    constexpr Int point_index{s0};  // read once, and held across the call of resident_8006CBD0
    constexpr Ref<PathObject> path_object{v1};

    ROUTINE(0x8011290C, 10) {
        frame.open();
        self = a0;
        finished = -1;
        phase = self->phase_05();
        if (phase != script_phase) goto later_phase;
        BLOCK(0x80112934, 2);
        CALL(play_script(self), 0x8011293C, 2);
        goto leave;
    later_phase:
        BLOCK(0x80112944, 2);
        if (phase == path_phase) goto path;
        BLOCK(0x8011294C, 2);
        goto leave;

        // ---- the path walk ----
    path:
        BLOCK(0x80112954, 4);
        point_index = self->path_index();
        if (point_index == finished) goto path_step;
        BLOCK(0x80112964, 8);
        CALL(resident_8006CBD0(record_800E8008, stage_h_tables.path_entries[point_index]), 0x80112984, 28);
        place_on_point(self, stage_h_tables, point_index);
        index = point_index + 1;
        self->path_index() = index;
        if (stage_h_tables.path_entries[index]->first_half() != 0) goto path_step;
        BLOCK(0x801129F4, 1);
        self->path_index() = finished;
    path_step:
        JOIN(0x801129F8, 4);
        step = self->step_06();
        RUN(0x80112A08, 0x80112A30, section::choose_tree<section::short_split_tree_of_four>(step, follow_path_points));
        SELECT(verdict())
        WHEN(make_path_object) {
            BLOCK(0x80112A38, 4);
            CALL(resident_8003116C(path_effect, self->position(), 0), 0x80112A48, 6);
            self->frame_flag() = 1;
            path_effect_ptr = v0;
            ++self->step_06();
            goto follow;
        }
        WHEN(follow_path_points) {
        follow:
            JOIN(0x80112A60, 18);
            path_object = path_effect_ptr;
            // With no path object in path_effect_ptr the game would write its place into low memory.
            if (path_object != 0) {
                path_object->x() = u16(self->x());
                path_object->y() = u16(self->y());
                path_object->z() = u16(self->z());
            }
            self->frame_flag() = 1;
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self->position(), a1, a2), 0x80112AA8, 5);
            self->heading() = v0;
            if (self->path_index() != finished) goto frame_end;
            BLOCK(0x80112ABC, 4);
            self->path_end_flag() = 1;
            self->wait_count() = path_end_wait;
            goto next_step;
        }
        WHEN(wait_for_count) {
            BLOCK(0x80112ACC, 4);
            self->frame_flag() = self->path_end_flag();
            CALL(resident_80041098(self), 0x80112ADC, 4);
            if (self->wait_count() > 0) goto frame_end;
            BLOCK(0x80112AEC, 1);
        next_step:
            JOIN(0x80112AF0, 4);
            ++self->step_06();
            goto frame_end;
        }
        WHEN(hand_back) {
            BLOCK(0x80112B00, 6);
            self->kind_active_byte() = 1;
            self->behaviour() = state_machine_driver;
            self->phase_05() = second_set_up_step;
            self->step_06() = 0;
            CALL(resident_8006E1E4(), 0x80112B18, 2);
            CALL(resident_80042310(), 0x80112B20, 7);
            self->rotation_z() = 0;
            progress_800BFA1A |= first_run_played;
        }

        // ---- after every frame of the walk ----
    frame_end:
        JOIN(0x80112B3C, 4);
        if (self->frame_flag() != 0) goto leave;
        BLOCK(0x80112B4C, 3);
        self->frame_flag() = 1;
        CALL(resident_80077E7C(self), 0x80112B58, 2);
        CALL(resident_8004190C(self), 0x80112B60, 2);
        CALL(resident_800518FC(self), 0x80112B68);
    leave:
        BLOCK(0x80112B68, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_80110D4C, stage_h::state_actor::play_script_body(stage_h::state_actor::stage_h_tables));
// Stage J: the first part of the entry sequence.
BODY(stage_j, func_8010E7A4,
     stage_h::state_actor::play_script_body({{0x80109124}, {0x8011BCC8}, {0x801193B8}, {0x8011AD8C}}));
// Stage M: the set-up.
BODY(stage_m, func_8010F144,
     stage_h::state_actor::play_script_body({{0x80109138}, {0x8011A544}, {0x801182BC}, {0x801197E0}}));
BODY(stage_h, func_8011290C, stage_h::state_actor::first_run_sequence_body());
