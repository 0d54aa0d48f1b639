// The third group's roaming handler: its step cycle, with half turns, the walk, the pause and the reaction, and the
// hand-over of the record to its other handlers.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Each call measures the distance band and then runs one activity, chosen by the sub-state. The
// step cycle leads to a decision step, which turns the record if it must, and otherwise chooses by
// band: far counts down to the proximity trigger, middle walks or pauses, near mostly hands over
// to another handler. A walk or pause ends in a new decision, a fresh cycle or a reaction, and the
// reaction ends in a new decision. All activities share one timer and one step field, so whoever
// changes the activity has to leave both fit for the next.
enum Activity { step_cycle, walking, pausing, reacting };

/// The steps of `step_cycle`. From `step_3` on they are those of a turn from the decision step.
enum Step { step_0, step_1, decision_step, step_3, step_4, step_5, step_6, step_7, step_count };

constexpr int timer_150 = 150, timer_6 = 6, kind_2_effect_offset = 20;
constexpr int timer_90 = 90, timer_60 = 60, timer_30 = 30;
constexpr int walk_speed = 4608, push_speed = -4096, push_time = 8;
constexpr Table<u32> step_cases{0x8010A2D8};

constexpr Routine reach_test{0x80137A90};  // "reaction test": it triggers "a reaction", sub-state 3

constexpr Ref<ThirdGroupObject> self{s0};
// random and reaction name the same register, v0, so each answer has to be read before another
// call; band sits in s1, which calls preserve.
constexpr Int band{s1}, step{v1}, random{v0}, reaction{v0};
constexpr Var<s16> at_limit{v0};

// Tails that several steps end in.
constexpr Address start_reaction = 0x801363BC, go_to_decision = 0x801364E0;

// The step is not set here but by the shared tail at go_to_decision, which lies in react. The
// decision itself is then made on the next call.
Answer decide_anew(int time) {
    self->timer() = time;
    self->sub_state() = step_cycle;
    return continue_at(go_to_decision);
}

void start_walking(int time) {
    self->sub_state() = walking;
    // Step 0 makes walk set its speed and motion afresh; the decision step's number would be above
    // walk_step_1, and the record would not move.
    self->step() = 0;
    self->timer() = time;
}

void hand_over_to(int state) {
    self->state() = state;
    // The next handler starts from its first sub-state; a value left over from roaming would drop
    // it into the middle of its sequence.
    self->sub_state() = 0;
}

Answer maybe_select_motion_3() {
    SECTION(0x80135F7C) {
        CALL(resident_rand(), 0x80135F7C, 3);
        if (random & 1) {
            BLOCK(0x80135F88, 5);
            CALL(select_motion(self, Motion::motion_3, 4), 0x80135F9C, 3);
            self->timer() = timer_30;
        } else {
            BLOCK(0x80135FA8, 1);
            self->timer() = 0;
        }
        JOIN(0x80135FAC, 3);
        ++self->step();
        return done();
    }
}

Answer wait_then_decide() {
    SECTION(0x80135FC0) {
        CALL(reach_test(self), 0x80135FC0, 2);
        if (reaction) return continue_at(start_reaction);
        BLOCK(0x80135FC8, 7);
        // The even branch of the step before leaves 0 in the timer. With a signed timer that
        // becomes -1 here, which the > 0 test takes as run out, where a test for != 0 would keep
        // waiting.
        if (--self->timer() > 0) return done();
        BLOCK(0x80135FE4, 5);
        CALL(select_motion(self, Motion::motion_1, 8), 0x80135FF8, 5);
        self->timer() = timer_150;
        ++self->step();
        return done();
    }
}

/// At the far band: counts the timer down, and at zero returns the record to the first handler.
Answer return_to_first_handler() {
    SECTION(0x80136068) {
        BLOCK(0x80136068, 7);
        // The timer is not loaded here but by whatever led to the decision: 150 after the opening
        // steps, a turn or a reaction, 30 after a middle-band choice found the band near. A turn
        // in between therefore starts the wait again.
        if (--self->timer() != 0) return done();
        BLOCK(0x80136084, 6);
        self->kind_active_byte() = ActorFlag::flag_0x02;
        self->movement_mode() = 1;
        CALL(probe_ground(self, self->y()), 0x8013609C, 11);
        self->state() = HandlerIndex::proximity_trigger;
        self->sub_state() = ProximityStep::waiting;
        self->floor_height() = ground_height;
        CALL(select_motion(self, Motion::motion_0, 8), 0x801360C8, 2);
        return done();
    }
}

Answer choose_walk_or_pause() {
    constexpr Int roll{v1}, motion{a2};

    SECTION(0x801360D8) {
        BLOCK(0x801360D8, 2);
        // This overwrites band, which lives in s1. Nothing reads band again in this call, and the
        // next call measures it anew.
        s1 = 1;
        self->chose_middle_band() = true;
        CALL(resident_rand(), 0x801360E0, 4);
        roll = random & 15;
        if (roll < 2) {
            BLOCK(0x801360F0, 2);
            start_walking(timer_90);
            return done();
        }
        BLOCK(0x801360F8, 3);
        if (roll < 6) {
            BLOCK(0x80136104, 2);
            start_walking(timer_60);
            return done();
        }
        BLOCK(0x8013610C, 3);
        // Of the 16 rolls, 0 and 1 walk for 90 calls, 2 to 5 walk for 60, 6 to 10 pause with
        // motion_1 and 11 to 15 pause with motion_2.
        motion = roll < 11 ? Motion::motion_1 : Motion::motion_2;
        PASS(0x80136118, 6, motion == Motion::motion_1);
        PASS(0x80136130, 5, motion == Motion::motion_2);
        JOIN(0x80136144, 4);
        self->sub_state() = pausing;
        self->timer() = timer_90;
        CALL(select_motion(self, motion, 8), 0x80136154, 2);
        return done();
    }
}

Answer choose_hand_over() {
    constexpr Int roll{v1};

    SECTION(0x8013615C) {
        BLOCK(0x8013615C, 2);
        CALL(resident_rand(), 0x80136164, 4);
        roll = random & 15;
        // Cleared so that the short walk below is not ended at once by the near band that led to
        // it.
        self->chose_middle_band() = false;
        if (roll < 2) {
            BLOCK(0x80136174, 3);
            start_walking(timer_30);
            return done();
        }
        BLOCK(0x80136180, 3);
        if (roll < 8) {
            BLOCK(0x8013618C, 3);
            hand_over_to(HandlerIndex::state_2_sequencer);
            return done();
        }
        BLOCK(0x80136198, 3);
        PASS(0x801361A4, 1, roll >= 12);
        JOIN(0x801361A8, 3);
        // Rolls 0 and 1 walk, 2 to 7 go to the state 2 sequencer, 8 to 11 to seize and 12 to 15 to
        // the state 4 sequencer.
        hand_over_to(roll < 12 ? HandlerIndex::seize : HandlerIndex::state_4_sequencer);
        return done();
    }
}

Answer decide() {
    constexpr Int must_turn_answer{v0};

    SECTION(0x80136014) {
        // Turning comes before the choice by band, so no walk, pause or hand-over starts while the
        // record still has to turn.
        CALL(must_turn(self), 0x80136014, 2);
        if (must_turn_answer) {
            BLOCK(0x8013601C, 3);
            CALL(probe_ground(self, self->y()), 0x80136028, 11);
            self->timer() = timer_6;
            self->floor_height() = ground_height;
            CALL(select_motion(self, Motion::motion_0, 6), 0x80136054, 3);
            ++self->step();
            return done();
        }
        BLOCK(0x80136060, 2);
        if (band < Range::middle) {
            RUN(0x80136068, 0x801360C8, return_to_first_handler());
            return done();
        }
        BLOCK(0x801360D0, 2);
        if (band < Range::near) {
            RUN(0x801360D8, 0x80136154, choose_walk_or_pause());
        } else {
            RUN(0x8013615C, 0x801361A8, choose_hand_over());
        }
        return done();
    }
}

Answer run_half_turn() {
    constexpr Int half_turn_ended{v0};

    SECTION(0x80136234) {
        CALL(record_ahead(self), 0x80136234, 2);
        CALL(step_half_turn(self), 0x8013623C, 2);
        if (!half_turn_ended) return done();
        BLOCK(0x80136244, 5);
        CALL(select_motion(self, Motion::motion_1, 6), 0x80136258, 8);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->movement_mode() = 0;
        self->timer() = timer_6;
        ++self->step();
        return done();
    }
}

Answer run_step_cycle() {
    SECTION(0x80135F44) {
        BLOCK(0x80135F44, 5);
        step = self->step();
        // The jump table is indexed by the step, so a value past step_7 must not reach it.
        if (step >= step_count) return done();
        BLOCK(0x80135F58, 7);
        JUMP(step_cases[step])
        CASE(0x80135F74, 2) RUN(0x80135F7C, 0x80135FAC, maybe_select_motion_3());
        CASE(0x80135FB8, 2) RUN(0x80135FC0, 0x80135FF8, wait_then_decide());
        CASE(0x8013600C, 2) RUN(0x80136014, 0x801361A8, decide());
        CASE(0x801361B4, 8) {  // step 3
            // Tests against the floor height that the decision step stored. With a floor of 0, a
            // world y of -20 passes and -21 does not.
            if (self->part_0()->world_y() + kind_2_effect_offset >= self->floor_height()) {
                RUN(0x801361D4, 0x801361E8, cue_and_step_on(self, StartKind::kind_2));
            }
            JOIN(0x801361F8, 7);  // step 4
            // Step 3 falls through to this countdown even when its height test fails, so 6 calls
            // pass in steps 3 and 4 together.
            if (--self->timer() != 0) return done();
            BLOCK(0x80136214, 6);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->movement_mode() = 1;
            self->half_turn_state() = Turn::requested;
            // Set outright instead of incremented, because the timer can run out while the step is
            // still 3.
            self->step() = step_5;
        }
        ALSO(0x801361F8);
        CASE(0x8013622C, 2) RUN(0x80136234, 0x80136258, run_half_turn());
        CASE(0x80136278, 8) {  // step 6
            if (effect_plays(self)) RUN(0x80136298, 0x801362AC, cue_and_step_on(self, StartKind::kind_1));
            JOIN(0x801362BC, 7);  // step 7
            // Steps 6 and 7 share this countdown in the same way, so the cycle moves on even if
            // effect_plays never answers.
            if (--self->timer() != 0) return done();
            BLOCK(0x801362D8, 3);
            self->timer() = timer_150;
            return continue_at(go_to_decision);
        }
        ALSO(0x801362BC);
        END_JUMP
        return done();
    }
}

/// Negates the speed when movement_step reports that the move met its limit. Its last call returns to a block of its
/// caller.
Answer walk() {
    enum WalkStep { walk_step_0, walk_step_1 };
    constexpr Int motion{a2};

    SECTION(0x801362E4) {
        BLOCK(0x801362E4, 4);
        step = self->step();
        PASS(0x801362F4, 2, step != walk_step_0);
        if (step > walk_step_1) {
            BLOCK(0x801362FC, 2);
            return done();
        }
        if (step == walk_step_0) {
            BLOCK(0x80136304, 7);
            self->speed() = walk_speed;
            CALL(select_motion(self, Motion::motion_4, 4), 0x80136320, 4);
            ++self->step();
        }
        JOIN(0x80136330, 2);
        CALL(movement_step(self), 0x80136338, 3);
        if (!at_limit) return done();
        BLOCK(0x80136344, 7);
        // The sign of the new speed picks the motion: 4608 turns into -4608 with motion_5, and the
        // next limit brings back 4608 with motion_4.
        motion = (self->speed() = -self->speed()) > 0 ? Motion::motion_4 : Motion::motion_5;
        PASS(0x80136360, 4, motion == Motion::motion_4);
        PASS(0x80136370, 3, motion == Motion::motion_5);
        JOIN(0x8013637C, 2);
        // The return address is the first block of end_walk_or_pause, so a reversal is still
        // followed by the tests that end the walk.
        return leave_to_callee(select_motion(self, motion, 4), 0x80136384);
    }
}

/// Ends a walk or a pause when a middle-band choice finds the band near, when reach_test answers, or when the timer
/// runs out.
Answer end_walk_or_pause() {
    SECTION(0x80136384) {
        BLOCK(0x80136384, 4);
        // Only a choice made at the middle band is dropped when the band becomes near. This comes
        // before reach_test, so a new decision wins over a reaction on the same call.
        IF (self->chose_middle_band(), AND(0x80136394, 2, band == Range::near)) {
            BLOCK(0x8013639C, 4);
            return decide_anew(timer_30);
        }
        BLOCK(0x801363AC, 2);
        CALL(reach_test(self), 0x801363B4, 2);
        if (reaction) {
            // wait_then_decide also enters here through start_reaction, so both ways into the
            // reaction begin at its step 0.
            BLOCK(0x801363BC, 3);  // start_reaction
            self->sub_state() = reacting;
            self->step() = 0;
            return done();
        }
        BLOCK(0x801363C8, 7);
        if (--self->timer() == 0) {
            BLOCK(0x801363E4, 3);
            self->sub_state() = step_cycle;
            self->step() = step_0;
        }
        return done();
    }
}

Answer react() {
    enum ReactionStep { reaction_step_0, reaction_step_1, pushing, reaction_step_3 };

    SECTION(0x801363F0) {
        BLOCK(0x801363F0, 4);
        step = self->step();
        RUN(0x80136400, 0x80136428, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(reaction_step_0) {
            BLOCK(0x80136430, 5);
            CALL(select_motion(self, Motion::motion_21, 2), 0x80136444, 3);
            ++self->step();
        }
        WHEN(reaction_step_1) {
            BLOCK(0x80136450, 4);
            // The flag starts the push, with the first move on the next call. If the motion's
            // result becomes 1 without it, the reaction ends with no push.
            if (self->one_frame_flag_47()) {
                BLOCK(0x80136460, 5);
                self->timer() = push_time;
                self->step() = pushing;
                self->speed() = push_speed;
                return done();
            }
            BLOCK(0x80136474, 4);
            if (self->result_80076D68() != 1) return done();
            BLOCK(0x80136484, 4);
            return decide_anew(timer_150);
        }
        WHEN(pushing, reaction_step_3) {
            if (step == pushing) {
                BLOCK(0x80136494, 2);
                CALL(movement_step(self), 0x8013649C, 3);
                // At the limit the record stops, and the next step only counts, so the push and
                // the standstill after it take 8 calls together.
                if (at_limit) {
                    BLOCK(0x801364A8, 4);
                    self->speed() = 0;
                    ++self->step();
                }
            }
            JOIN(0x801364B8, 7);
            if (--self->timer() != 0) return done();
            BLOCK(0x801364D4, 3);
            self->timer() = timer_150;
            self->sub_state() = step_cycle;
            // decide_anew and the end of step 7 jump here too, having set the timer themselves;
            // the sub-state has to be step_cycle by now, or another activity would read this step
            // number.
            JOIN(0x801364E0, 1);  // go_to_decision
            self->step() = decision_step;
        }
        return done();
    }
}

Answer roam() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int measured{v0}, activity{v1};

    ROUTINE(0x80135EE8, 6) {
        frame.open();
        self = a0;
        CALL(distance_band(self), 0x80135F00, 4);
        band = measured;
        activity = self->sub_state();
        RUN(0x80135F10, 0x80135F3C, section::pass_wide_tree_of_four(activity));
        SELECT(activity)
        WHEN(step_cycle) RUN(0x80135F44, 0x801362D8, run_step_cycle());
        WHEN(walking, pausing) {
            // A walk runs on into the ending tests that a pause uses alone, so both are ended by
            // the same rules and the same timer.
            if (activity == walking) RUN(0x801362E4, 0x8013637C, walk());
            RUN(0x80136384, 0x801363E4, end_walk_or_pause());
        }
        WHEN(reacting) RUN(0x801363F0, 0x801364E0, react());
        JOIN(0x801364E4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80135EE8, roam());
