// A talker with two requests: first for one of several items, which the player offers it, then for one that it
// takes by itself. Its stage says which speech is due.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Drives one talking actor through two nested choices: its main state picks set-up, running or
// release, and while it runs a second state picks the handler for this call. Set-up derives the
// stage from saved progress. Then await_approach starts a speech on a trigger, with test_offer
// choosing the reward stage for a wanted item, and finish_speech moves the stage on when the
// script ends. The routines after finish_opening are steps for scripts; one of them, give_cue,
// raises the sub-state that finish_speech and finish_opening read.
struct Collector : Actor {
    FIELD(s16, sound_timer, 0x42)
    FIELD(u8, stage, 0x5E)
    FIELD(s16, item_offered, 0x60)  // -1 after one that it does not want
};

/// An even stage is played once and gives way to the next.
enum Stage { first_request, first_reminder, first_reward, second_reminder, second_reward, content };
// Values of the sub-state during first_reward. give_cue adds one: 0 becomes starting_sound,
// finish_speech itself goes on to sounding, and one more cue gives 3, which matches no step and so
// ends the sound.
enum SoundStep { silent, starting_sound, sounding };

constexpr int opening_scene = 3;  // a state beyond those of SequencePhase
constexpr int part_count = 15, models = 27, resource = 14, model_bank = 27, content_model = 15;
constexpr int content_motion = 0, wanting_motion = 11;
constexpr int opening_zone = 39, second_item = 82, sound_period = 6;
constexpr int offering_x = 5825, offering_z = 12412;
// y grows downward, so the player is low enough once its y is at least highest_y: -5400 passes and
// -5600 does not.
constexpr int on_its_floor = 129, highest_y = -5500;
constexpr Address part_table = 0x8014159C, opening_script = 0x80145EF8;

// Some of these are the addresses of routines below: await_player is await_approach, speak is
// finish_speech, play_opening is finish_opening and judge_offer is test_offer. An address changed
// here must also change in the matching ROUTINE and BODY lines.
constexpr Routine await_player{0x8012CF20}, greet{0x8012D000}, speak{0x8012D060}, play_opening{0x8012D144};
constexpr Routine judge_offer{0x8012D1EC}, spawn_orbiter{0x8012D398};

// A frame must list the s registers that its routine writes, since callers rely on finding them
// unchanged. self_frame is for routines that need self after a call, which a0 need not survive.
constexpr Frame small_frame{24, 16, ra}, self_frame{24, 16, s0, ra};

// Changes part 0, so the parts must be in place first; set_up therefore runs choose_stage after
// its part call.
Call look_content(Ptr<Collector> self) { return set_part_model(self->part(0), model_bank, content_model); }
bool player_unnoticed() { return main_actor->status() & MainStatus::blocks_range_tests; }

// ---- the driver ----

Answer choose_stage(Ref<Collector> self) {
    constexpr Int progress{v1};

    SECTION(0x8012CAF8) {
        // Progress is tested from the latest point back: all finished gives content, an unfinished
        // progress_800BF914 gives the first request or its reminder, and after that
        // progress_800BFB06 tells the second reward from the second reminder. first_reward is not
        // chosen here; test_offer sets it.
        if (sequenced_object_progress == progress_done) {
            BLOCK(0x8012CAF8, 4);
            CALL(look_content(self), 0x8012CB08, 4);
            CALL(resident_80041718(self, content_motion, 0), 0x8012CB18, 3);
            self->stage() = content;
            return done();
        }
        BLOCK(0x8012CB24, 3);
        CALL(resident_80041718(self, wanting_motion, 0), 0x8012CB30, 4);
        progress = progress_800BF914;
        if (progress != progress_done) {
            BLOCK(0x8012CB64, 2);
            PASS(0x8012CB6C, 2, progress != 0);
            PASS(0x8012CB74, 1, progress == 0);
            self->stage() = progress != 0 ? first_reminder : first_request;
            return done();
        }
        IF (AT(0x8012CB40, 4, progress_800BFB06)) {
            BLOCK(0x8012CB50, 2);
            self->stage() = second_reward;
        } else {
            BLOCK(0x8012CB58, 3);
            self->stage() = second_reminder;
        }
        return done();
    }
}

// The main state is raised after the common preparations, so a call that returns early for want of
// parts leaves the actor in set-up and the next call begins again.
Answer set_up(Ref<Collector> self) {
    constexpr Int too_few_parts{v0};

    SECTION(0x8012CAA0) {
        BLOCK(0x8012CAA0, 7);
        CALL(resident_800519E0(self, part_count, resource_ptr_table[models], part_table), 0x8012CABC, 2);
        if (too_few_parts) return done();
        BLOCK(0x8012CAC4, 7);
        self->resource() = resource_ptr_table[resource];
        CALL(resident_object_set_state_table(self, table_80148790, second_trigger_sequence), 0x8012CAE0, 6);
        RUN(0x8012CAF8, 0x8012CB74, choose_stage(self));
        JOIN(0x8012CB78, 24);
        {
            const u8 life = self->main_state();  // read before the stores
            self->flags() = kind_active_9;
            set_extents(self, 140, 280, 120, 240);
            self->heading() = 1746;
            clear_contacts(self);
            stand_upright(self);
            self->main_state() = life + 1;
        }
        // In the opening zone the actor starts in opening_scene instead, with its script under way
        // and kind_active_2 in place of kind_active_9. finish_opening puts kind_active_9 back.
        if (scratch_code_byte != opening_zone) return done();
        BLOCK(0x8012CBD8, 5);
        self->state() = opening_scene;
        CALL(start_sequence_table(self, opening_script), 0x8012CBEC, 5);
        self->script_status() = ScriptStatus::started;
        self->flags() = kind_active_2;
        return done();
    }
}

Answer collector() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Collector> self{s0};
    constexpr Int life{s1}, state{v1}, shown{v0};

    ROUTINE(0x8012CA40, 11) {
        frame.open();
        self = a0;
        s3 = 1;
        life = self->main_state();
        RUN(0x8012CA6C, 0x8012CA98, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x8012CAA0, 0x8012CBEC, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8012CC00, 2);
            CALL(test_visibility(self), 0x8012CC08, 2);
            CALL(resident_80041098(self), 0x8012CC10, 2);
            CALL(resident_8004190C(self), 0x8012CC18, 4);
            // Read once for this call, so a handler that changes the state hands over to the next
            // handler on the following call.
            state = self->state();
            RUN(0x8012CC28, 0x8012CC50, section::pass_short_tree_of_four(state));
            SELECT(state)
            WHEN(SequencePhase::awaiting_trigger) {
                BLOCK(0x8012CC58, 2);
                CALL(await_player(self), 0x8012CC60, 2);
            }
            WHEN(SequencePhase::trigger_sequence) {
                BLOCK(0x8012CC68, 2);
                CALL(greet(self), 0x8012CC70, 2);
            }
            WHEN(SequencePhase::stage_sequence) {
                BLOCK(0x8012CC78, 2);
                CALL(speak(self), 0x8012CC80, 2);
            }
            WHEN(opening_scene) {
                BLOCK(0x8012CC88, 2);
                CALL(play_opening(self), 0x8012CC90);
            }
            BLOCK(0x8012CC90, 4);
            shown = self->visible();  // read before the trigger is cleared
            // A trigger lasts for one running call: await_approach gets to see it, while one
            // present when finish_speech or finish_opening runs is dropped unused.
            self->event() = 0;
            if (shown) {
                BLOCK(0x8012CCA0, 2);
                CALL(resident_800518FC(self), 0x8012CCA8, 2);
            }
        }
        WHEN(Life::released) {
            BLOCK(0x8012CCB0, 2);
            CALL(release_actor(self), 0x8012CCB8);
        }
        BLOCK(0x8012CCB8, 7);
        return frame.ret();
    }
}

// ---- its states ----

Answer await_approach() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Collector> self{s1};
    constexpr Ref<Actor> item{v0};
    constexpr Int approach{v1}, wanted{v0};

    ROUTINE(0x8012CF20, 10) {
        frame.open();
        self = a0;
        // Two triggers lead to the same start of a speech. trigger_2 brings an offer and must pass
        // three tests first; trigger_3 goes straight to the start with the stage as it is; another
        // value does nothing.
        approach = self->event();
        PASS(0x8012CF48, 2, approach != trigger_2);
        PASS(0x8012CF50, 2, approach != trigger_2 && approach != trigger_3);
        if (approach == trigger_2) {
            BLOCK(0x8012CF58, 7);
            s2 = main_actor;
            if (player_unnoticed()) goto finish;
            BLOCK(0x8012CF74, 5);
            s0 = progress_flags;
            if (progress_800BF80A != 1) goto finish;
            BLOCK(0x8012CF88, 2);
            CALL(judge_offer(self), 0x8012CF90, 2);
            // When test_offer answers true it has already set first_reward, so the stage is right
            // before the sequence below starts. A refused item ends the call without a speech.
            if (!wanted) goto finish;
            BLOCK(0x8012CF98, 3);
            CALL(look_up_record(self, progress_800BF80B), 0x8012CFA4, 2);
            // Stored even when the look-up finds nothing, which replaces an older pointer by null;
            // the speech starts all the same.
            handled_object_ptr = item;
            if (item) {
                BLOCK(0x8012CFAC, 1);
                item->selector() = 0;
            }
            JOIN(0x8012CFB0, 5);
            main_actor->x() = offering_x;
            main_actor->z() = offering_z;
        } else if (approach != trigger_3) {
            goto finish;
        }
        JOIN(0x8012CFC4, 2);
        CALL(resident_80042354(1, 1), 0x8012CFCC, 4);
        CALL(start_sequence_table(self, second_trigger_sequence), 0x8012CFDC, 3);
        self->script_status() = ScriptStatus::started;
        self->state() = SequencePhase::trigger_sequence;
    finish:
        JOIN(0x8012CFE8, 6);
        return frame.ret();
    }
}

/// Answers whether the item in use is one of those that it first asks for.
Answer test_offer() {
    constexpr Ref<Collector> self{a0};
    constexpr Int page{v0}, item{v1};
    constexpr auto offered = [](Address base) { return at<u8>(base + (progress_800BF80B.address - progress_page)); };

    ROUTINE(0x8012D1EC, 5) {
        page = progress_page;
        if (progress_800BF914 == progress_done) {
            BLOCK(0x8012D200, 2);
            return ret(false);
        }
        BLOCK(0x8012D208, 9);
        self->item_offered() = offered(page);
        item = offered(page);
        PASS(0x8012D22C, 3, item >= 89);
        PASS(0x8012D238, 3, item > 92);
        PASS(0x8012D244, 3, is_between(item, 93, 104));
        PASS(0x8012D250, 1, is_between(item, 102, 104));
        // Two ranges are wanted, 89 to 92 and 102 to 104, ends included. Item 103 stays in
        // item_offered and sets the stage; item 95 falls in the gap, so its number is overwritten
        // by -1 and the answer is false.
        if (!is_between(item, 89, 92) && !is_between(item, 102, 104)) {
            BLOCK(0x8012D25C, 3);
            self->item_offered() = -1;
            return ret(false);
        }
        JOIN(0x8012D254, 2);
        self->stage() = first_reward;
        BLOCK(0x8012D268, 2);
        return ret(true);
    }
}

/// Waits for the speech to end. From a cue in the script on, the first reward comes with a repeating sound.
Answer finish_speech() {
    constexpr Ref<Collector> self{a0};
    constexpr Int stage{v1}, step{v1};

    ROUTINE(0x8012D060, 6) {
        small_frame.open();
        if (script_ran_out(self)) {
            BLOCK(0x8012D078, 4);
            stage = self->stage();
            PASS(0x8012D088, 2, stage != first_reward);
            PASS(0x8012D090, 2, stage < first_reward);
            PASS(0x8012D098, 2, stage == first_reminder);
            PASS(0x8012D0A0, 2, stage > first_reward);
            // Stages 0, 2 and 4 step on to 1, 3 and 5; a reminder or content stays, so it can be
            // played again.
            if (stage == first_request || stage == first_reward || stage == second_reward) {
                BLOCK(0x8012D0A8, 4);
                ++self->stage();
            }
            JOIN(0x8012D0B8, 1);
            self->state() = SequencePhase::awaiting_trigger;
        }
        JOIN(0x8012D0BC, 4);
        // Tested after the step above: on the call where the script ends, first_reward has become
        // second_reminder, so the sound stops with the speech.
        if (self->stage() == first_reward) {
            BLOCK(0x8012D0CC, 4);
            step = self->sub_state();
            PASS(0x8012D0DC, 2, step != starting_sound);
            PASS(0x8012D0E4, 2, step != starting_sound && step != sounding);
            SELECT(step)
            WHEN(starting_sound) {
                BLOCK(0x8012D0EC, 6);
                self->sound_timer() = sound_period;
                ++self->sub_state();
            }
            WHEN(sounding) {
                // Counts down from 6, so the first sound comes on the sixth call after the one
                // that set the timer, and then on every sixth.
                IF (AT(0x8012D104, 7, --self->sound_timer() <= 0)) {
                    BLOCK(0x8012D120, 5);
                    // Set before the sound is played, because self is in a0 and a call may
                    // overwrite that register.
                    self->sound_timer() = sound_period;
                    CALL(play_sound(8, 6, -30), 0x8012D134);
                }
            }
        }
        BLOCK(0x8012D134, 4);
        return small_frame.ret();
    }
}

Answer finish_opening() {
    constexpr Ref<Collector> self{s0};
    constexpr Int motion{a1};

    ROUTINE(0x8012D144, 8) {
        self_frame.open();
        self = a0;
        if (!script_ran_out(self)) goto finish;
        BLOCK(0x8012D164, 4);
        // With the sub-state still at 0 the actor goes back to the motion that suits its stage, as
        // in choose_stage. A cue from give_cue makes it nonzero, and both motion and sound are
        // skipped.
        if (self->sub_state() == 0) {
            BLOCK(0x8012D174, 4);
            motion = self->stage() == content ? content_motion : wanting_motion;
            PASS(0x8012D184, 2, motion == content_motion);
            PASS(0x8012D18C, 1, motion == wanting_motion);
            JOIN(0x8012D190, 2);
            CALL(change_actor_motion(self, motion, 4), 0x8012D198, 4);
            CALL(play_sound(3, 0, 0), 0x8012D1A8, 1);
        }
        JOIN(0x8012D1AC, 2);
        self->state() = SequencePhase::awaiting_trigger;
        self->flags() = kind_active_9;
    finish:
        JOIN(0x8012D1B4, 4);
        return self_frame.ret();
    }
}

// ---- what its scripts call ----

Answer become_content() {
    // Changes the look alone. The stage follows when finish_speech steps second_reward on to
    // content.
    ROUTINE(0x8012D1C4, 6) {
        small_frame.open();
        CALL(look_content(a0.as<Collector>()), 0x8012D1DC, 4);
        return small_frame.ret(go_on);
    }
}

/// Takes the second item from the player and shows it as an orbiter.
Answer take_second_item() {
    constexpr Ref<Collector> self{s0};
    constexpr Ref<Actor> orbiter{v0};

    ROUTINE(0x8012D298, 5) {
        self_frame.open();
        self = a0;
        CALL(spawn_orbiter(self), 0x8012D2AC, 2);
        // Stored before it is tested, so give_cue finds null, not an old pointer, when no orbiter
        // was made. call_again then asks for another try, and the call for the item waits until
        // one succeeds.
        self->companion() = orbiter;
        if (!orbiter) {
            BLOCK(0x8012D2B4, 2);
            v0 = call_again;
        } else {
            BLOCK(0x8012D2BC, 3);
            CALL(resident_8004D650(second_item, 1), 0x8012D2C8, 1);
            v0 = go_on;
        }
        JOIN(0x8012D2CC, 4);
        return self_frame.ret();
    }
}

/// Moves on the collector's own step or, with a nonzero argument, its orbiter, if it has one.
Answer give_cue() {
    constexpr Ref<Collector> self{a0};

    ROUTINE(0x8012D2DC, 4) {
        if (self->script_argument(0) == 0) {
            BLOCK(0x8012D2EC, 5);
            ++self->sub_state();
        } else {
            BLOCK(0x8012D300, 6);
            // Without an orbiter the cue has no effect and the script still goes on.
            if (const Ptr<Actor> orbiter = self->companion()) ++orbiter->state();
        }
        JOIN(0x8012D318, 2);
        return ret(go_on);
    }
}

Answer announce_second_item() {
    ROUTINE(0x8012D320, 5) {
        small_frame.open();
        CALL(resident_8004ED0C(second_item, 4), 0x8012D334, 4);
        return small_frame.ret(go_on);
    }
}

/// Waits until the player has come down to the collector's floor, and branches on whether it can be noticed.
Answer await_arrival() {
    constexpr Int answer{v0};

    ROUTINE(0x8012D344, 6) {
        a0 = main_actor;
        answer = call_again;
        // The height is looked at only if the contact matches. Until both hold the answer is
        // call_again; then a player that blocks range tests gives second_branch and any other
        // first_branch.
        IF (main_actor->contact() == on_its_floor, AND(0x8012D35C, 6, ref_position->y() >= highest_y)) {
            BLOCK(0x8012D374, 5);
            answer = second_branch;
            if (!player_unnoticed()) {
                BLOCK(0x8012D388, 2);
                return ret(first_branch);
            }
        }
        BLOCK(0x8012D390, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_8012CA40, collector());
BODY(stage_a, func_8012CF20, await_approach());
BODY(stage_a, func_8012D060, finish_speech());
BODY(stage_a, func_8012D144, finish_opening());
BODY(stage_a, func_8012D1C4, become_content());
BODY(stage_a, func_8012D1EC, test_offer());
BODY(stage_a, func_8012D298, take_second_item());
BODY(stage_a, func_8012D2DC, give_cue());
BODY(stage_a, func_8012D320, announce_second_item());
BODY(stage_a, func_8012D344, await_arrival());
