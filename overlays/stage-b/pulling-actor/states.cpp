// The pulling actor's three states: waiting for the trigger, pulling the main actor, and acting on a target.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/pulling-actor/pulling_actor.h"

namespace stage_b::pulling_actor {
namespace {

/// The trigger test's selector.
enum TriggerFrom { from_own_position, from_front_point };

/// What code outside the actor leaves in the event byte.
enum EventCode { moves_state_2_on = 2, ends_aiming };

// s0 keeps its value across calls, and so does s1, which holds t further down. sub_state is in v1,
// which a call may overwrite, so the steps below raise the field in the record and not this copy.
constexpr Ref<PullingActor> self{s0};
constexpr Int sub_state{v1};
// Both names stand for v0, the answer register. Read triggered straight after trigger_test and
// arrived straight after pull, since another call in between replaces the value.
constexpr Var<s16> triggered{v0}, arrived{v0};

// Made where a hold ends, both for the main actor and for a target.
Call call_8_18() { return resident_80074590(8, 18, 0); }

void centre_front() {
    self->front_offset()->x() = 0;
    self->front_offset()->z() = 0;
}

// Brings the front point back to part record 3 plus (0, 60, 0), as the set-up leaves it.
void reset_front() {
    self->front_offset()->y() = set_up_front_height;
    centre_front();
    self->offset_index() = no_index;
}

// Sub-state 0 waits for the trigger again. After a hold, main_actor_state passes sub-state 2
// instead, which skips the trigger test and lets wait_state finish with the main actor.
void return_to_waiting(u8 from = TriggerWait::waiting) {
    self->state() = State::waiting;
    self->sub_state() = from;
}

// ---- waiting ----

/// The fixed values that sub-state 2 writes into the main actor while the flag half is set.
void write_main_actor_values() {
    constexpr u8 state_24 = 24, sub_state_6 = 6;

    main_actor->state() = state_24;
    main_actor->sub_state() = sub_state_6;
    // Replaces the 0 that main_actor_state writes when the hold ends.
    main_actor->byte_01() = 1;
    // hold has lowered the three scale halves by up to 64 a run, so they are written afresh here.
    main_actor->scale_x() = fixed_one;
    main_actor->scale_y() = fixed_one;
    main_actor->scale_z() = fixed_one;
}

/// Waits for the trigger test and makes four motion starts before state 1. After a hold (the flag half set) it writes
/// fixed values into the main actor and starts again.
Answer wait_state() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int motion{a1};

    ROUTINE(0x80128414, 10) {
        frame.open();
        self = a0;
        s2 = 1;
        sub_state = self->sub_state();
        RUN(0x8012843C, 0x80128464, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(TriggerWait::waiting) {
            BLOCK(0x8012846C, 3);
            CALL(routine::trigger_test(self, from_own_position), 0x80128478, 3);
            if (!triggered) goto finish;
            BLOCK(0x80128484, 4);
            CALL(start_motion(self, Motion::motion_1, 4), 0x80128494, 6);
            {
                const u8 current = self->sub_state();  // read again, before the stores: the block has no room after
                // A countdown of 1 reaches 0 the first time sub-state 1 finds the motion answer at
                // 1, so one such run is enough.
                self->countdown() = 1;
                self->byte_07() = 0;
                self->sub_state() = current + 1;
            }
        }
        WHEN(TriggerWait::sub_state_1) {
            BLOCK(0x801284AC, 4);
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x801284BC, 9);
            if (--self->countdown() != 0) goto finish;
            motion = Motion::motion_2;
            // Joins the tail of sub-state 2, which starts the chosen motion and raises the
            // sub-state for both.
            goto next_motion;
        }
        WHEN(TriggerWait::sub_state_2) {
            BLOCK(0x801284E0, 4);
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x801284F0, 3);
            // The flag half is still 2 when a hold has led here through return_to_waiting. On the
            // way up from the trigger it is 0.
            if (self->flag_half() != FlagHalf::none) {
                BLOCK(0x801284FC, 11);
                write_main_actor_values();
            }
            motion = Motion::motion_3;
        next_motion:
            JOIN(0x80128528, 3);
            CALL(start_motion(self, motion, 4), 0x80128534, 5);
            ++self->sub_state();
        }
        WHEN(TriggerWait::sub_state_3) {
            BLOCK(0x80128548, 4);
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x80128558, 8);
            // At 0, the trigger has led here and state 1 begins. Otherwise a hold came before:
            // clearing the flag half lets active_step test for targets again, and the state stays
            // at waiting.
            if (self->flag_half() == FlagHalf::none) {
                CALL(start_motion(self, Motion::motion_4, 8), 0x80128578, 3);
                CALL(routine::set_front_offset(self, offset_index_2), 0x80128584, 2);
                self->state() = State::pulling_main_actor;
            } else {
                self->flag_half() = FlagHalf::none;
                CALL(start_motion(self, Motion::motion_0, 2), 0x801285A0);
            }
            BLOCK(0x801285A0, 1);
            // Serves both branches: sub-state 0 is start_effect in state 1 and the trigger wait in
            // state 0.
            self->sub_state() = 0;
        }
    finish:
        JOIN(0x801285A4, 6);
        return frame.ret();
    }
}

// ---- pulling the main actor ----

constexpr int call_148 = 148, call_149 = 149, call_period = 31;

Answer start_effect() {
    constexpr int effect_number = 1285;
    constexpr Ref<Part> part_3{v1};

    SECTION(0x8012861C) {
        // The value 1 leaves bit 1 clear, so a passing target test can still take over during the
        // pull.
        self->flag_half() = FlagHalf::flag_1;
        self->countdown() = call_period;
        CALL(resident_80074590(call_148, 0, 0), 0x8012861C, 4);
        CALL(resident_80074590(call_149, 0, 0), 0x8012862C, 3);
        CALL(resident_800310F4(effect_number, 0), 0x80128638, 19);
        part_3 = self->part_3();
        // Must be stored before place_effect, which takes the record from self and places nothing
        // when it is null. v0 would not outlast that call either.
        self->effect_record() = v0;
        CALL(place_effect(self, front_of(self, part_3)), 0x80128684, 3);
        ++self->sub_state();
        return done();
    }
}

Answer aim_and_pull_main_actor() {
    constexpr u8 sub_state_4 = 4;

    SECTION(0x8012869C) {
        CALL(routine::take_aim(self, the_main_actor), 0x8012869C, 7);
        // Makes call 149 again every 31 runs while the aiming lasts.
        if (--self->countdown() == 0) {
            BLOCK(0x801286B8, 3);
            CALL(resident_80074590(call_149, 0, 0), 0x801286C4, 2);
            self->countdown() = call_period;
        }
        JOIN(0x801286CC, 4);
        // Flag half 2 makes hold take the main actor as its record and blocks the target test. The
        // event is cleared so that it is not acted on twice, and the early return keeps the
        // trigger test from changing the sub-state as well.
        if (self->event() == ends_aiming) {
            BLOCK(0x801286DC, 2);
            CALL(routine::let_go_of_effect(self), 0x801286E4, 5);
            self->flag_half() = FlagHalf::holds_main_actor;
            self->event() = 0;
            self->sub_state() = sub_state_4;
            return done();
        }
        BLOCK(0x801286F8, 2);
        // The main actor is pulled for as long as this test passes. The answer of pull is not
        // looked at here, so arrival alone does not end the sub-state.
        CALL(routine::trigger_test(self, from_front_point), 0x80128700, 3);
        if (triggered) {
            BLOCK(0x80128754, 2);
            CALL(routine::pull(self, the_main_actor), 0x8012875C, 2);
            return done();
        }
        BLOCK(0x8012870C, 2);
        // A failed test gives up the pull: the effect record goes, the flag half returns to 0, and
        // sub-states 2 and 3 lead back to waiting.
        CALL(routine::let_go_of_effect(self), 0x80128714, 11);
        self->offset_index() = no_index;
        self->flag_half() = FlagHalf::none;
        ++self->sub_state();
        CALL(start_motion(self, Motion::motion_18, 4), 0x80128740, 3);
        CALL(routine::set_front_offset(self, offset_index_2), 0x8012874C, 2);
        return done();
    }
}

// Sub-state 0 starts the effect and 1 aims and pulls. From there a failed trigger test leads
// through 2 and 3 back to waiting, while event 3 leads through 4 to 7: pull in, hold, let go, and
// re-enter wait_state at sub-state 2.
Answer main_actor_state() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr u32 step_count = 8;
    constexpr Table<u32> steps{0x8010A09C};

    ROUTINE(0x801285BC, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        // Keeps the table index in 0 to 7; a larger sub-state does nothing in this run.
        if (word(sub_state) >= step_count) goto finish;
        BLOCK(0x801285E0, 7);
        JUMP_OUT(steps[sub_state])
        CASE(0x801285FC, 8) RUN(0x8012861C, 0x80128684, start_effect());
        CASE(0x80128690, 3) RUN(0x8012869C, 0x8012875C, aim_and_pull_main_actor());
        CASE(0x80128764, 4) {  // the trigger test failed
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x80128774, 4);
            CALL(start_motion(self, Motion::motion_1, 4), 0x80128784, 3);
            ++self->sub_state();
        }
        CASE(0x80128790, 4) {
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x801287A0, 4);
            CALL(start_motion(self, Motion::motion_0, 2), 0x801287B0, 9);
            reset_front();
            return_to_waiting();
        }
        CASE(0x801287D4, 3) {  // the event byte was 3
            // pull measures the distance before it moves the main actor, so arrival is answered
            // one run later. From 200 units along one axis, at 16 a run, ten steps lead to 40 and
            // the eleventh run answers true, if nothing else moves either of them.
            CALL(routine::pull(self, the_main_actor), 0x801287E0, 3);
            if (!arrived) goto finish;
            BLOCK(0x801287EC, 4);
            CALL(start_motion(self, Motion::motion_18, 4), 0x801287FC, 7);
            // behave looks at hold_asked after active_step, so the first hold can come in this
            // same run. The countdown reaches 0 twelve runs later and clears the request before
            // that look, which makes at most twelve holds and takes up to 768 off each scale half.
            self->hold_asked() = true;
            self->countdown() = 12;
            ++self->sub_state();
        }
        CASE(0x80128818, 7) {
            if (--self->countdown() != 0) goto finish;
            BLOCK(0x80128834, 6);
            main_actor->byte_01() = 0;
            self->hold_asked() = false;
            CALL(call_8_18(), 0x8012884C, 3);
            ++self->sub_state();
        }
        CASE(0x80128858, 4) {
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x80128868, 9);
            self->countdown() = 30;
            ++self->sub_state();
            CALL(start_motion(self, Motion::motion_2, 4), 0x8012888C, 2);
        }
        CASE(0x80128894, 7) {
            // Falls on each run, whatever the motion answers. The answer of motion 2 is waited for
            // afterwards, in sub-state 2 of wait_state.
            if (--self->countdown() != 0) goto finish;
            BLOCK(0x801288B0, 8);
            self->front_offset()->y() = set_up_front_height;
            self->offset_index() = no_index;
            centre_front();
            // The flag half is left at 2, which tells sub-states 2 and 3 of wait_state that a hold
            // came before.
            return_to_waiting(TriggerWait::sub_state_2);
        }
        END_JUMP
    finish:
        JOIN(0x801288D0, 4);
        return frame.ret();
    }
}

// ---- acting on a target ----

constexpr Ref<Target> t{s1};  // the target record, as the run found it at its start

// Shares v0 with the answers of calls, so it holds good only until the first call of the run.
// drop_unusable_target uses it before making one.
constexpr Int f{v0};  // +0xBF, read at the start of the run

/// Passes when it drops the target: its own event byte is 0, and the target's is nonzero or its +0 is 2.
Answer drop_unusable_target() {
    SECTION(0x80128904) {
        // Once end_target has ended the target, f is set and the pointer is null, and the
        // remaining sub-states go on without a target.
        if (f || !t) return done(false);
        BLOCK(0x80128904, 13);
        // A nonzero event of its own keeps the target. Event 2 is not cleared when it moves the
        // state on, but only in the last sub-state, so it goes on protecting the target through
        // the pull and the hold.
        if (self->event() || (!t->event() && t->kind_active_byte() != 2)) return done(false);
        BLOCK(0x8012893C, 5);
        self->target() = nullptr;
        CALL(start_motion(self, Motion::motion_0, 12), 0x80128950, 9);
        self->front_offset()->y() = set_up_front_height;
        // Lets active_step test for targets again from the next run.
        self->flag_byte_5E() = 0;
        centre_front();
        self->offset_index() = no_index;
        return_to_waiting();
        // Makes target_state leave at once, as the state and sub-state have just been rewritten.
        return done(true);
    }
}

// The next three pass when the following sub-state is due.

Answer finish_pull() {
    SECTION(0x80128A04) {
        CALL(routine::pull(self, the_target), 0x80128A04, 3);
        if (!arrived) return done(false);
        BLOCK(0x80128A10, 14);
        self->kind_active_byte() = 3;
        self->hold_asked() = true;
        // Offset indexes up to 2 take motion 16. Higher ones, no_index (255) among them, take
        // motion 17.
        CALL(start_motion(self, self->offset_index() <= offset_index_2 ? Motion::motion_16 : Motion::motion_17, 4),
             0x80128A48, 4);
        self->countdown() = 4;
        return done(true);
    }
}

Answer wait_for_sub_state_5() {
    SECTION(0x80128A68) {
        // The countdown falls only in runs whose motion answer is 1, so the 4 from finish_pull
        // needs four such runs.
        if (!motion_answer_is_1(self)) return done(false);
        BLOCK(0x80128A68, 7);
        if (--self->countdown() != 0) return done(false);
        BLOCK(0x80128A84, 6);
        self->countdown() = 9;
        CALL(start_motion(self, Motion::motion_18, 2), 0x80128A9C, 2);
        return done(true);
    }
}

Answer end_target() {
    SECTION(0x80128AC0) {
        // Here the countdown falls on each run. The 9 set before reaches 0 in the ninth, which
        // enters the block; the runs after it pass the block by while the sub-state still waits
        // for the motion.
        if (--self->countdown() == 0) {
            BLOCK(0x80128AC0, 9);
            self->target_ended() = true;
            self->hold_asked() = false;
            // Written through t, the copy taken at the start of the run. An ended target gets
            // Life::state_3, while run_ending_block gives Life::state_2 to one that it lets go.
            t->main_state() = Life::state_3;
            self->target() = nullptr;
            CALL(call_8_18(), 0x80128AE4);
        }
        BLOCK(0x80128AE4, 4);
        if (!motion_answer_is_1(self)) return done(false);
        BLOCK(0x80128AF4, 4);
        CALL(start_motion(self, Motion::motion_19, 0), 0x80128B04, 2);
        return done(true);
    }
}

/// Sets the instance's progress bit and the finished mark, unless resident_80040B48(102) answers negative.
Answer set_finished_mark() {
    constexpr int value_102 = 102;

    SECTION(0x80128B30) {
        BLOCK(0x80128B30, 4);
        CALL(start_motion(self, Motion::motion_10, 4), 0x80128B40, 2);
        CALL(resident_80040B48(value_102), 0x80128B48, 2);
        if (v0 >= 0) {
            BLOCK(0x80128B50, 11);
            // Instance 2 gives 1 << 4, or 16, the bit by which a later set_up knows the instance
            // as finished. The OR leaves a bit that is already set as it is.
            instance_counters |= counter_unit(self->instance_byte());
            self->kind_active_byte() = 1;
            // While this mark is set, behave no longer calls active_step, so none of the three
            // states runs.
            self->instance_byte() |= finished_mark;
        }
        JOIN(0x80128B7C, 3);
        return done();
    }
}

// Sub-state 0 aims, 1 and 2 wait for event 2, 3 pulls the target in, 4 and 5 time the hold and end
// the target, and 6 closes the round. The steps for 3, 4 and 5 answer through passed(), and a pass
// raises the sub-state at the shared end.
Answer target_state() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr u32 step_count = 7;
    constexpr Table<u32> steps{0x8010A0BC};
    constexpr u8 sub_state_3 = 3;

    ROUTINE(0x801288E0, 9) {
        frame.open();
        self = a0;
        f = self->target_ended();
        t = self->target();
        RUN(0x80128904, 0x80128950, drop_unusable_target());
        if (passed()) goto finish;
        BLOCK(0x80128974, 5);
        sub_state = self->sub_state();
        if (word(sub_state) >= step_count) goto finish;
        BLOCK(0x80128988, 6);
        JUMP_OUT(steps[sub_state])
        CASE(0x801289A0, 3) {
            CALL(routine::take_aim(self, the_target), 0x801289AC, 2);
            goto advance;
        }
        CASE(0x801289B4, 4) {
            if (motion_answer_is_1(self)) {
                BLOCK(0x801289C4, 4);
                // Sub-state 2 leaves out the motion test but looks for event 2 in the same way, so
                // the event moves either one straight to 3.
                ++self->sub_state();
            }
            JOIN(0x801289D4, 4);  // the table leads here too
            if (self->event() == moves_state_2_on) {
                BLOCK(0x801289E4, 5);
                const u8 flags = self->flag_byte_5E();
                self->sub_state() = sub_state_3;
                // Takes the byte from 2 to 3. Bit 1 stays set, so the target test stays blocked
                // until the byte is cleared.
                self->flag_byte_5E() = flags + 1;
            }
            goto finish;
        }
        CASE(0x801289F8, 3) RUN(0x80128A04, 0x80128A48, finish_pull());
        CASE(0x80128A58, 4) RUN(0x80128A68, 0x80128A9C, wait_for_sub_state_5());
        CASE(0x80128AA4, 7) RUN(0x80128AC0, 0x80128B04, end_target());
        CASE(0x80128B0C, 4) {
            if (!motion_answer_is_1(self)) goto finish;
            BLOCK(0x80128B1C, 5);
            if (!progress_800BF80F) {
                RUN(0x80128B30, 0x80128B7C, set_finished_mark());
                CALL(routine::spawn_stack(self, 1), 0x80128B88);
            }
            BLOCK(0x80128B9C, 4);
            CALL(start_motion(self, Motion::motion_0, 16), 0x80128BAC, 11);
            reset_front();
            self->flag_byte_5E() = 0;
            // Either value left set would keep drop_unusable_target from dropping the next target.
            self->event() = 0;
            self->target_ended() = false;
            return_to_waiting();
            goto finish;
        }
        END_JUMP
        if (!passed()) goto finish;
    advance:
        BLOCK(0x80128B88, 5);
        ++self->sub_state();
    finish:
        JOIN(0x80128BD8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::pulling_actor

// active_step calls these three through the addresses in namespace routine, which must match the
// names here.
BODY(stage_b, func_80128414, pulling_actor::wait_state());
BODY(stage_b, func_801285BC, pulling_actor::main_actor_state());
BODY(stage_b, func_801288E0, pulling_actor::target_state());
