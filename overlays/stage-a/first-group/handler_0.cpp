// First group handler 0: four talks in turn, and a scene after the second in which it moves to another spot.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

/// Values of `state` (+5): trigger steps in 1, 6 and 8 (and 3), sequence waits in 2, 4, 7 and 9.
enum State { state_0, state_1, state_2, state_3, state_4, state_5, state_6, state_7, state_8, state_9, state_count };

enum SceneFlag { scene_due = 0x08, scene_played = 0x10, thanked = 0x20 };
enum Reply { item_missing_reply = 12, travel_open_reply = 14, travel_done_reply = 15 };

constexpr Spot after_scene{11883, -3668, 5992}, after_thanks{11707, -3668, 5784};
constexpr Address reminder_script = 0x80146644, item_missing_script = 0x80146654, request_script = 0x80146694,
                  item_taken_script = 0x801467FC, task_offer_script = 0x8014682C, scene_script = 0x801468F4,
                  thanks_script = 0x80146954;
constexpr Table<u32> state_cases{0x8010A128}, pose_cases{0x8010A150};
constexpr int effect_count = 10, effect_period = 32, effect_before_scene = -60, effect_after_scene = 100;

constexpr Ref<FirstGroupObject> self{s0};
constexpr Int next_state{v0}, step{v1}, script{a1};

// Tails that several states end in.
constexpr Address play_then_advance = 0x8013149C, play_then_step_two = 0x8013157C, step_two = 0x80131588,
                  mark_playing = 0x8013158C, change_state = 0x801315BC;

Answer enter(State state) { return next_state = state, continue_at(change_state); }

Answer choose_start() {
    constexpr Int flags{v1};

    SECTION(0x8013114C) {
        self->effect_enable() = true;
        if (slider_progress != progress_done) {
            BLOCK(0x8013114C, 2);
            self->state() = state_1;
            return done();
        }
        BLOCK(0x80131154, 5);
        flags = progress_800BFA3F;
        if (flags & thanked) {
            BLOCK(0x80131198, 6);
            place(self, after_thanks);
            return enter(state_8);
        }
        BLOCK(0x80131168, 3);
        if (flags & scene_played) {
            BLOCK(0x8013117C, 7);
            place(self, after_scene);
            return enter(state_6);
        }
        BLOCK(0x80131174, 2);
        return enter(state_3);
    }
}

/// RUN(first, first + 0x18, ...)
Answer await_trigger(State next, u32 last_count = 5) {
    SECTION(0) {
        RUN(0x00, 0x18, start_on_trigger(self, common_trigger_sequence, last_count));
        return passed() ? enter(next) : done();
    }
}

/// Passes when the script has ended, with the talk's step in `step`: RUN(first, first + 0x10, ...).
Answer await_script() {
    SECTION(0) {
        CALL(resident_80041098(self), 0x00, 4);
        if (!script_ended(self)) return done(false);
        BLOCK(0x10, 4);
        step = self->sub_state();
        return done(true);
    }
}

/// RUN(first, first + 0x18, ...)
Answer remind() {
    constexpr Int reply{v0};

    SECTION(0) {
        BLOCK(0x00, 5);
        reply = travel_done_reply;
        if (progress_800BF8DF != progress_done) {
            BLOCK(0x14, 1);
            reply = travel_open_reply;
        }
        JOIN(0x18, 5);
        self->script_choice() = reply;
        script = reminder_script;
        return continue_at(play_then_advance);
    }
}

/// Asks for the item, or takes it if the player has it.
Answer state_2_sequence() {
    enum Step { greeted, item_missing, item_taken, reminded };

    SECTION(0x801311F0) {
        RUN(0x801311F0, 0x80131200, await_script());
        if (!passed()) return done();
        RUN(0x80131210, 0x80131238, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(greeted) {
            BLOCK(0x80131240, 5);
            if (!multi_part_progress) {
                BLOCK(0x80131254, 3);
                CALL(start_sequence_table(self, request_script), 0x80131260, 4);
                if (progress_800BFB53) return continue_at(step_two);
                BLOCK(0x80131270, 2);
            } else {
                BLOCK(0x80131278, 4);
                if (progress_800BFB53) return script = item_taken_script, continue_at(play_then_step_two);
                BLOCK(0x80131288, 6);
                self->script_choice() = item_missing_reply;
                CALL(start_sequence_table(self, item_missing_script), 0x801312A0, 2);
            }
            self->sub_state() = item_missing;
            return continue_at(mark_playing);
        }
        WHEN(item_missing) {
            BLOCK(0x801312A8, 2);
            return enter(state_1);
        }
        WHEN(item_taken) RUN(0x801312B0, 0x801312C8, remind());
        WHEN(reminded) {
            BLOCK(0x801312DC, 2);
            self->state() = state_3;
        }
        return done();
    }
}

Answer state_3_step() {
    SECTION(0x80131300) {
        if (!(progress_800BFA3F & scene_due)) {
            BLOCK(0x80131348, 4);
            RUN(0x80131358, 0x80131370, await_trigger(state_4));
            return done();
        }
        BLOCK(0x80131300, 4);
        if (slider_progress != progress_done) return done();
        BLOCK(0x80131310, 2);
        CALL(resident_80054198(main_actor), 0x80131318, 3);
        CALL(resident_80042354(1, 2), 0x80131324, 4);
        CALL(start_sequence_table(self, scene_script), 0x80131334, 5);
        self->script_status() = ScriptStatus::playing;
        self->sub_state() = 0;
        return enter(state_5);
    }
}

Answer state_4_sequence() {
    enum Step { greeted, reminded };

    SECTION(0x8013138C) {
        RUN(0x8013138C, 0x8013139C, await_script());
        if (!passed()) return done();
        PASS(0x801313AC, 2, step != greeted);
        PASS(0x801313B4, 2, step > reminded);
        if (step == greeted) RUN(0x801313BC, 0x801313D4, remind());
        return step == reminded ? enter(state_3) : done();
    }
}

Answer state_5_wait() {
    SECTION(0x801313F8) {
        if (self->sub_state() != 0) return done();
        BLOCK(0x801313F8, 2);
        CALL(resident_80041098(self), 0x80131400, 4);
        if (!script_ended(self)) return done();
        BLOCK(0x80131410, 3);
        self->effect_enable() = true;
        return enter(state_6);
    }
}

Answer state_7_sequence() {
    enum Step { greeted, has_thanked };

    SECTION(0x80131460) {
        RUN(0x80131460, 0x80131470, await_script());
        if (!passed()) return done();
        PASS(0x80131480, 2, step != greeted);
        PASS(0x80131488, 2, step > has_thanked);
        if (step != greeted) return step == has_thanked ? enter(state_8) : done();
        BLOCK(0x80131490, 3);
        script = thanks_script;
        JOIN(0x8013149C, 2);  // play_then_advance
        CALL(start_sequence_table(self, script), 0x801314A4, 6);
        self->script_status() = ScriptStatus::playing;
        ++self->sub_state();
        return done();
    }
}

/// Offers the task of handler 1's object, unless that has begun.
Answer state_9_sequence() {
    enum Step { greeted, offered, answered };

    SECTION(0x80131500) {
        RUN(0x80131500, 0x80131510, await_script());
        if (!passed()) return done();
        RUN(0x80131520, 0x80131540, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(greeted) {
            BLOCK(0x80131548, 4);
            if (!progress_800BF8E0) {
                BLOCK(0x80131558, 3);
                CALL(start_sequence_table(self, task_offer_script), 0x80131564, 2);
                self->sub_state() = offered;
            } else {
                BLOCK(0x8013156C, 4);
                self->script_choice() = choice_9;
                script = sequence_80146674;
                JOIN(0x8013157C, 2);  // play_then_step_two
                CALL(start_sequence_table(self, script), 0x80131584, 1);
                JOIN(0x80131588, 1);  // step_two
                self->sub_state() = answered;
                JOIN(0x8013158C, 1);  // mark_playing
            }
            JOIN(0x80131590, 2);
            self->script_status() = ScriptStatus::playing;
        }
        WHEN(offered) {
            BLOCK(0x80131598, 4);
            CALL(start_sequence_table(self, sequence_8014683C), 0x801315A8, 4);
            self->script_status() = ScriptStatus::playing;
            self->sub_state() = answered;
        }
        WHEN(answered) {
            BLOCK(0x801315B8, 1);
            next_state = state_8;
            JOIN(0x801315BC, 1);  // change_state
            self->state() = next_state;
        }
        return done();
    }
}

/// Now and then spawns the effect that the effect selector picks, while the effect is enabled.
Answer spawn_selected_effect() {
    constexpr Int depth{s1};
    constexpr Ref<EffectActor> effect{v0};

    SECTION(0x80131608) {
        IF (run_pass_count % effect_period != 0, OR(0x80131608, 4, !self->effect_enable())) return done();
        BLOCK(0x80131618, 5);
        depth = effect_after_scene;
        if (self->state() <= state_5) {
            BLOCK(0x8013162C, 1);
            depth = effect_before_scene;
        }
        JOIN(0x80131630, 8);
        self->y() += depth;
        CALL(spawn_2327_record(self->position(), -10, 20, 200), 0x80131650, 7);
        self->y() -= depth;
        if (effect) {
            BLOCK(0x8013166C, 4);
            effect->spawn_flags() |= 0x80;
        }
        return done();
    }
}

Answer run_handler_0() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int state{v1}, pose{v1};

    STORES(0x801310DC, 0x801310E8, 0x801310EC, 0x801310F0, 0x801310F8, 0x80131138, 0x80131150, 0x8013117C, 0x80131184,
           0x8013118C, 0x80131198, 0x801311A0, 0x801311AC, 0x801311DC, 0x801311E4, 0x80131274, 0x8013129C, 0x801312A4,
           0x801312C8, 0x801312E0, 0x80131338, 0x80131344, 0x80131374, 0x80131380, 0x801313D4, 0x80131410, 0x80131448,
           0x80131454, 0x801314AC, 0x801314B8, 0x801314E8, 0x801314F4, 0x80131568, 0x80131578, 0x80131588, 0x80131594,
           0x801315AC, 0x801315B4, 0x801315BC, 0x8013164C, 0x8013165C, 0x80131678);
    ROUTINE(0x801310D8, 9) {
        frame.open();
        self = a0;
        self->visible() = true;
        CALL(resident_80077E7C(self), 0x801310FC, 5);
        state = self->state();
        if (state < state_count) {
            BLOCK(0x80131110, 7);
            JUMP(state_cases[state])
            CASE(0x8013112C, 8) RUN(0x8013114C, 0x80131198, choose_start());
            CASE(0x801311B0, 4) RUN(0x801311C0, 0x801311D8, await_trigger(state_2, 4));
            CASE(0x801311E8, 2) RUN(0x801311F0, 0x801312DC, state_2_sequence());
            CASE(0x801312E4, 7) RUN(0x80131300, 0x80131370, state_3_step());
            CASE(0x80131384, 2) RUN(0x8013138C, 0x801313D4, state_4_sequence());
            CASE(0x801313E8, 4) RUN(0x801313F8, 0x80131410, state_5_wait());
            CASE(0x8013141C, 4) RUN(0x8013142C, 0x80131444, await_trigger(state_7));
            CASE(0x80131458, 2) RUN(0x80131460, 0x801314A4, state_7_sequence());
            CASE(0x801314BC, 4) RUN(0x801314CC, 0x801314E4, await_trigger(state_9));
            CASE(0x801314F8, 2) RUN(0x80131500, 0x801315BC, state_9_sequence());
            END_JUMP
        }
        JOIN(0x801315C0, 5);
        pose = self->effect_selector();
        if (pose < effect_count) {
            BLOCK(0x801315D4, 7);
            JUMP(pose_cases[pose])
            CASE(0x801315F0, 6) RUN(0x80131608, 0x8013166C, spawn_selected_effect());
            ALSO(0x8013167C);
            END_JUMP
        }
        JOIN(0x8013167C, 2);
        CALL(resident_8004190C(self), 0x80131684, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801310D8, run_handler_0());
