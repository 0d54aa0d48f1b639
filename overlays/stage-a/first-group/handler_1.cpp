// First group handler 1: it rises from its spot, asks for an item, and takes part in the scene that the item sets off.
#include "game/compare_tree.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

enum State { placing, emerging, awaiting_talk, talking, on_ledge };

// Values of progress_800BFA3B.
constexpr int called_up = 1, has_emerged = 2, first_shaking_stage = 11, last_shaking_stage = 20;

constexpr int all_parts = 12;
constexpr Address task_known_script = 0x801468DC, item_scene_script = 0x80146ACC;
constexpr Table<u32> talk_cases{0x8010A190}, shake_cases{0x8010A1A8};

constexpr Ref<FirstGroupObject> self{s1};

Answer take_place() {
    constexpr Int next_state{v0};

    SECTION(0x80131C20) {
        BLOCK(0x80131C20, 6);
        self->shows_last_part() = false;
        if (progress_800BF8E2 == progress_done) {
            BLOCK(0x80131C38, 7);
            self->x() = upper_ledge.x;
            self->z() = upper_ledge.z;
            self->y() = upper_ledge.y;
            next_state = on_ledge;
        } else {
            BLOCK(0x80131C54, 8);
            self->x() = handler_1_spot.x;
            self->z() = handler_1_spot.z;
            if (!progress_800BF8E2) {
                BLOCK(0x80131C74, 4);
                self->y() = upper_sunken_y;
                self->state() = emerging;
                goto placed;
            }
            BLOCK(0x80131C84, 2);
            self->y() = upper_standing_y;
            next_state = awaiting_talk;
        }
        JOIN(0x80131C8C, 1);
        self->state() = next_state;
    placed:
        JOIN(0x80131C90, 2);
        self->sub_state() = 0;
        return done();
    }
}

/// Fails while the object is hidden and has not been called up.
Answer emerge() {
    enum Step { hidden, rising, introducing };
    constexpr Int step{v1}, script{a1};

    SECTION(0x80131C98) {
        BLOCK(0x80131C98, 4);
        step = self->sub_state();
        RUN(0x80131CA8, 0x80131CC8, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(hidden) {
            BLOCK(0x80131CD0, 4);
            if (progress_800BFA3B != called_up) return done(false);
            BLOCK(0x80131CE0, 2);
            self->sub_state() = rising;
        }
        WHEN(rising) {
            BLOCK(0x80131CE8, 3);
            self->visible() = true;
            CALL(resident_80077E7C(self), 0x80131CF4, 9);
            RUN(0x80131D18, 0x80131D20, rise(self));
            if (!passed()) return done(true);
            BLOCK(0x80131D38, 5);
            self->y() = upper_standing_y;
            if (!progress_800BF8E0) {
                BLOCK(0x80131D4C, 3);
                script = sequence_8014683C;
            } else {
                BLOCK(0x80131D58, 2);
                script = task_known_script;
            }
            JOIN(0x80131D60, 2);
            CALL(start_sequence_table(self, script), 0x80131D68, 6);
            self->script_status() = ScriptStatus::playing;
            ++self->sub_state();
        }
        WHEN(introducing) {
            BLOCK(0x80131D80, 2);
            self->visible() = true;
            CALL(resident_80077E7C(self), 0x80131D88, 2);
            CALL(resident_80041098(self), 0x80131D90, 4);
            if (!script_ended(self)) return done(true);
            BLOCK(0x80131DA0, 6);
            progress_800BFA3B = has_emerged;
            self->sub_state() = 0;
            ++self->state();
        }
        return done(true);
    }
}

Answer await_talk() {
    constexpr Int in_view{v0};

    SECTION(0x80131DB8) {
        BLOCK(0x80131DB8, 2);
        CALL(test_visibility(self), 0x80131DC0, 2);
        if (!in_view) return done();
        BLOCK(0x80131DC8, 4);
        RUN(0x80131DD8, 0x80131DF0, start_on_trigger(self, second_trigger_sequence, 5));
        if (passed()) {
            self->state() = talking;
            self->shows_last_part() = false;
        }
        return done();
    }
}

enum TalkStep { greeted, item_missing, scene_begun, shaking, scene_ending, talk_step_count };

Answer ask_for_item() {
    SECTION(0x80131E50) {
        self->visible() = true;
        if (!script_ended(self)) return done();
        BLOCK(0x80131E50, 5);
        if (progress_800BFB58) {
            BLOCK(0x80131E64, 3);
            CALL(start_sequence_table(self, item_scene_script), 0x80131E70, 4);
            self->shown_in_scene() = true;
            self->sub_state() = scene_begun;
        } else {
            BLOCK(0x80131E80, 5);
            self->script_choice() = choice_9;
            CALL(start_sequence_table(self, sequence_80146674), 0x80131E94, 2);
            self->sub_state() = item_missing;
        }
        JOIN(0x80131E9C, 2);
        self->script_status() = ScriptStatus::playing;
        return done();
    }
}

/// Shakes the camera and the controller as hard as the scene's stage asks, until a stage asks for nothing.
Answer shake() {
    constexpr Int stage{v1}, random{v0}, spread{s2}, half_spread{s0};

    SECTION(0x80131F20) {
        self->visible() = self->shown_in_scene();
        stage = progress_800BFA3B;
        if (stage < first_shaking_stage || stage > last_shaking_stage) goto calm;
        BLOCK(0x80131F20, 7);
        JUMP(shake_cases[stage - first_shaking_stage])
        CASE(0x80131F3C, 6) {
            spread = 7;
            CALL(resident_800521F4(0, 1, 0x80, 2), 0x80131F54, 2);
        }
        CASE(0x80131F5C, 6) {
            spread = 15;
            CALL(resident_800521F4(0, 0, 0xA0, 6), 0x80131F74, 2);
        }
        CASE(0x80131F7C, 6) {
            spread = 31;
            CALL(resident_800521F4(0, 0, 0xF0, 4), 0x80131F94, 2);
        }
        ALSO(0x80131F9C);
        END_JUMP
        goto aim_camera;
    calm:
        BLOCK(0x80131F9C, 5);
        spread = 0;
        ++self->sub_state();
    aim_camera:
        JOIN(0x80131FB0, 5);
        if (progress_800BFA3B > last_shaking_stage) return done();
        BLOCK(0x80131FC4, 12);
        camera->focus()->x() = self->focus_x();
        camera->focus()->y() = self->focus_y();
        camera->focus()->z() = self->focus_z();
        if (!spread) return done();
        BLOCK(0x80131FF4, 2);
        half_spread = spread >> 1;
        CALL(resident_rand(), 0x80131FFC, 6);
        camera->focus()->x() += half_spread - (random & spread);
        CALL(resident_rand(), 0x80132014, 6);
        camera->focus()->y() += half_spread - (random & spread);
        CALL(resident_rand(), 0x8013202C, 6);
        camera->focus()->z() += half_spread - (random & spread);
        return done();
    }
}

Answer talk() {
    constexpr Int step{v1};

    SECTION(0x80131E04) {
        BLOCK(0x80131E04, 2);
        CALL(resident_80041098(self), 0x80131E0C, 5);
        step = self->sub_state();
        if (step >= talk_step_count) return done();
        BLOCK(0x80131E20, 7);
        JUMP(talk_cases[step])
        CASE(0x80131E3C, 5) RUN(0x80131E50, 0x80131E9C, ask_for_item());
        CASE(0x80131EA4, 6) {  // item_missing
            self->visible() = true;
            if (!script_ended(self)) return done();
            BLOCK(0x80131EBC, 2);
            self->state() = awaiting_talk;
        }
        CASE(0x80131EC4, 8) {  // scene_begun
            self->visible() = true;
            if (progress_800BFA3B < first_shaking_stage) return done();
            BLOCK(0x80131EE4, 5);
            ++self->sub_state();
        }
        CASE(0x80131EF8, 10) RUN(0x80131F20, 0x8013202C, shake());
        CASE(0x80132044, 6) {  // scene_ending
            self->visible() = true;
            if (!script_ended(self)) return done();
            BLOCK(0x8013205C, 2);
            self->state() = 0;
            self->selector() = handler_2;
        }
        END_JUMP
        return done();
    }
}

Answer run_handler_1() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Int state{s0};

    STORES(0x80131BC8, 0x80131BD0, 0x80131BD4, 0x80131BD8, 0x80131BDC, 0x80131C24, 0x80131C38, 0x80131C40, 0x80131C48,
           0x80131C58, 0x80131C60, 0x80131C78, 0x80131C80, 0x80131C84, 0x80131C8C, 0x80131C94, 0x80131CE4, 0x80131CF0,
           0x80131D20, 0x80131D38, 0x80131D70, 0x80131D7C, 0x80131D84, 0x80131DA0, 0x80131DA8, 0x80131DB4, 0x80131DF0,
           0x80131DF4, 0x80131DF8, 0x80131E00, 0x80131E4C, 0x80131E74, 0x80131E7C, 0x80131E90, 0x80131E94, 0x80131EA0,
           0x80131EAC, 0x80131EC0, 0x80131EC8, 0x80131EF4, 0x80131F00, 0x80131FA8, 0x80131FCC, 0x80131FD8, 0x80131FE4,
           0x80132010, 0x80132028, 0x80132040, 0x8013204C, 0x8013205C, 0x80132060, 0x80132094);
    ROUTINE(0x80131BC4, 11) {
        frame.open();
        self = a0;
        state = self->state();
        RUN(0x80131BF0, 0x80131C18, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(placing) RUN(0x80131C20, 0x80131C90, take_place());
        WHEN(emerging) {
            RUN(0x80131C98, 0x80131DA0, emerge());
            if (!passed()) goto finish;
        }
        WHEN(awaiting_talk) RUN(0x80131DB8, 0x80131DF0, await_talk());
        WHEN(talking) {
            RUN(0x80131E04, 0x8013205C, talk());
            JOIN(0x80132064, 4);
            if (self->visible()) {
                BLOCK(0x80132074, 2);
                CALL(resident_80077E7C(self), 0x8013207C);
            }
        }
        BLOCK(0x8013207C, 2);
        CALL(resident_8004190C(self), 0x80132084, 4);
        if (self->shows_last_part()) {
            BLOCK(0x80132094, 1);
            self->part_count() = all_parts;
        }
    finish:
        JOIN(0x80132098, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80131BC4, run_handler_1());
