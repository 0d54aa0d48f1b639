// Objects that wait for a trigger, then play a state table through as a scene of their own and hand themselves on.
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace stage_z::triggered_scripts {
namespace {

enum Step : u8 { waiting_for_trigger, setting_up, playing };

/// What a contact leaves in the event byte of the objects that a touch sets off.
constexpr u8 touched = 3;
/// The data that every table of these objects runs over.
constexpr Address script_data = 0x80140F7C;

constexpr Ref<Actor> self{s1};
constexpr Int step{s0};

/// The life up to the end of the table: answers true on the run in which the table has just ended. It starts in
/// the entry block, with its test for a step of 1.
Answer play_when_touched(Address table) {
    SECTION(0x24) {
        if (step == setting_up) {
            BLOCK(0x74, 8);
            self->sub_state() = playing;
            CALL(resident_object_set_state_table(self, script_data, table), 0x94, 2);
            // The step that led here, which is 1.
            self->script_status() = step;
            return done(false);
        }
        RUN(0x24, 0x44, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(waiting_for_trigger) {
            BLOCK(0x4C, 4);
            if (self->event() != touched) return done(false);
            BLOCK(0x5C, 4);
            self->sub_state() = a0;
            CALL(begin_scripted_scene(1, 1), 0x6C, 2);
            return done(false);
        }
        WHEN(playing) {
            BLOCK(0x9C, 2);
            CALL(run_script(self), 0xA4, 4);
            return done(self->script_status() == ScriptStatus::finished);
        }
        else return done(false);
    }
}

/// Touched, it plays its table, and moves on to the step after it.
Answer play_once(Address table) {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x801225CC, 9) {
        frame.open();
        self = a0, step = self->sub_state(), a0 = 1;
        RUN(0x801225F0, 0x80122670, play_when_touched(table));
        if (passed()) {
            BLOCK(0x80122680, 4);
            ++self->sub_state();
        }
        BLOCK(0x80122690, 5);
        return frame.ret();
    }
}

/// Touched, it plays its table as a scene, which ends with it.
Answer play_scene_once() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x801226A4, 9) {
        frame.open();
        self = a0, step = self->sub_state(), a0 = 1;
        RUN(0x801226C8, 0x80122748, play_when_touched(0x8013E8B0));
        if (passed()) {
            BLOCK(0x80122758, 5);
            ++self->sub_state();
            CALL(end_scripted_scene(), 0x8012276C);
        }
        BLOCK(0x8012276C, 5);
        return frame.ret();
    }
}

/// Touched, it plays its table as a scene, and waits to be touched again.
Answer play_scene_on_every_touch() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x80122A54, 9) {
        frame.open();
        self = a0, step = self->sub_state(), a0 = 1;
        RUN(0x80122A78, 0x80122AF8, play_when_touched(0x8013ED98));
        if (passed()) {
            BLOCK(0x80122B08, 2);
            self->sub_state() = waiting_for_trigger;
            CALL(end_scripted_scene(), 0x80122B10);
        }
        BLOCK(0x80122B10, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::triggered_scripts

BODY(stage_z, func_801225CC, stage_z::triggered_scripts::play_once(0x8013E820));
BODY(stage_z, func_801226A4, stage_z::triggered_scripts::play_scene_once());
BODY(stage_z, func_80122888, stage_z::triggered_scripts::play_once(0x8013E868));
BODY(stage_z, func_80122A54, stage_z::triggered_scripts::play_scene_on_every_touch());
