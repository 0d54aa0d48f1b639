// The driver of the third handler group: set-up, the handler of its state, the second mode, and the end.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Runs one call of a third-group actor, chosen by its main state: set-up, running, second mode or
// end. Set-up has two halves, and the second, which raises the main state, runs only if the first
// was accepted. Running lets an event trigger redirect the actor and then jumps to the handler of
// its handler index; second mode picks by action selector and leads some actions to the end state.
// The sections share the actor through one saved register, so third_group_behaviour has to load it
// before it runs them.
constexpr int link_call_a1 = 23, link_call_first_a2 = 19;
constexpr int successor_y_step = 10, link_6 = 6;
// Indexed by variant; reset_fields copies the entry into ground_code.
constexpr Table<u8> variant_table{0x80146E9C};
constexpr Table<u32> state_cases{0x8010A2C0};

constexpr Routine proximity_trigger_handler{0x80135CB8}, roam{0x80135EE8}, state_2_sequencer{0x801364F8},
    seize{0x801366A4}, state_4_sequencer{0x80136C94};
// The sub-state sequence is the return to main state 1 after a seize; the variant limit test is "the range gate" or
// "the range routine".
constexpr Routine recoil_handler{0x80136DE0}, sub_state_sequence{0x80137780}, launch_handler{0x80136F5C};
constexpr Routine variant_limit_test{0x80137920}, place_held_actor{0x8013698C},
    spawn_attached_object{0x80138398};  // the companion spawner

// third_group_behaviour loads this once and the other functions take no actor argument. It
// survives their calls because s0 is a register that a callee must preserve.
constexpr Ref<ThirdGroupObject> self{s0};

/// A nonzero variant adds three link calls: the words +0xCC, +0xD0 and +0xD4 in turn, with 23 and 19 to 21.
Call link_call(int index) {
    return resident_80051B04(self->part(main_link - 2 + index), link_call_a1, link_call_first_a2 + index);
}

/// Fails while resident_800519E0 refuses the set-up.
Answer request_set_up() {
    constexpr Int refused{v0};

    SECTION(0x80135754) {
        BLOCK(0x80135754, 7);
        s1 = resource_ptr_table.address;  // set-up keeps its constants in s1, where the main state was
        CALL(resident_800519E0(self, part_total, resource_ptr_table[set_up_word], set_up_table), 0x80135770, 2);
        // The main state has not been raised yet, so a refused request is simply made again on the
        // next call.
        if (refused) return done(false);
        BLOCK(0x80135778, 5);
        self->resource() = resource_ptr_table[resource_word];
        s1 = forced_variant;  // the forced variant, in the branch's delay slot
        // The variant is settled before the test below and before reset_fields looks up
        // ground_code, so both see the forced value.
        IF (self->variant() == 0, AND(0x8013578C, 5, launch_spawn_made)) {
            BLOCK(0x801357A0, 1);
            self->variant() = forced_variant;
        }
        JOIN(0x801357A4, 4);
        if (self->variant() != 0) {
            BLOCK(0x801357B4, 4);
            CALL(link_call(0), 0x801357C4, 4);
            CALL(link_call(1), 0x801357D4, 4);
            CALL(link_call(2), 0x801357E4);
        }
        BLOCK(0x801357E4, 8);
        return done(true);
    }
}

void reset_fields() {
    // This is twice the 120 stored in reach; the two are written separately, so a change to one
    // needs the other changed too.
    self->twice_reach() = 240;
    self->extents(2) = 100;
    self->reach() = 120;
    self->extents(3) = 120;
    self->one_frame_flag_47() = false;
    self->suspend_countdown() = 0;
    self->one_frame_flag_29() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->chose_middle_band() = false;
    self->half_74() = 0;
    self->ground_code() = variant_table[self->variant()];
}

Answer set_up_record() {
    constexpr Int must_turn_answer{v0};
    constexpr Ref<Actor> companion{v0};

    SECTION(0x80135804) {
        // Raised only after the request was accepted, so an accepted set-up is not requested again
        // on the next call.
        ++self->main_state();
        CALL(resident_80077C40(self, animation_set, Motion::motion_0), 0x80135804, 22);
        reset_fields();
        CALL(resident_8004766C(self), 0x8013585C, 4);
        CALL(resident_80049250(self, 0, value_530), 0x8013586C, 2);
        CALL(resident_80049674(self), 0x80135874, 7);
        s1 = scratchpad;
        // query_heading is read after resident_80049674 has run for the actor's position. The
        // actor is first faced along the path, and only then can must_turn decide whether it has
        // to be turned round.
        face_along_path(self, query_heading);
        CALL(must_turn(self), 0x80135890, 2);
        if (must_turn_answer) {
            BLOCK(0x80135898, 7);
            turn_round(self, query_heading);
        }
        JOIN(0x801358B4, 4);
        self->hold_phase() = HoldPhase::released;
        self->movement_mode() = 1;
        CALL(spawn_attached_object(self), 0x801358C4, 2);
        // The link is stored even when it is null, and no_companion is set to match it. The
        // sequence that returns an object to main state 1 waits on that flag.
        self->companion_link() = companion;
        if (!companion) {
            BLOCK(0x801358CC, 2);
            self->no_companion() = true;
        } else {
            BLOCK(0x801358D4, 1);
            self->no_companion() = false;
        }
        JOIN(0x801358D8, 3);
        CALL(probe_ground(self, self->y()), 0x801358E4, 8);
        self->floor_height() = ground_height;
        // Home is the position held at the end of set-up, after the calls above that may have
        // moved the actor.
        self->home_x() = self->x();
        self->home_z() = self->z();
        return done();
    }
}

/// The event trigger: fires while the handler index is nonzero and the scratchpad byte holds trigger_code.
Answer run_event_trigger() {
    SECTION(0x80135948) {
        // Firing sets the handler index to proximity_trigger, which this test rejects, so the
        // trigger does not fire again until something changes the index, even if the code stays in
        // the scratchpad.
        IF (AT(0x80135948, 4, self->handler_index() == HandlerIndex::proximity_trigger),
            OR(0x80135958, 4, scratch_1F800207 != trigger_code)) {
            return done();
        }
        BLOCK(0x80135968, 8);
        self->kind_active_byte() = ActorFlag::flag_0x02;
        self->sub_state() = ProximityStep::holding;
        self->handler_index() = HandlerIndex::proximity_trigger;
        self->hold_phase() = HoldPhase::released;
        // During a half turn the motion, movement mode and floor height are left alone, so the
        // turn is not cut off by motion_0.
        if (self->half_turn_state() == Turn::idle) {
            BLOCK(0x80135988, 7);
            CALL(select_motion(self, Motion::motion_0, 16), 0x801359A4, 3);
            self->movement_mode() = 1;
            CALL(probe_ground(self, self->y()), 0x801359B0, 4);
            self->floor_height() = ground_height;
        }
        return done();
    }
}

Answer run() {
    constexpr Int call_result{v0}, handler_index{v1};

    SECTION(0x80135904) {
        BLOCK(0x80135904, 2);
        RUN(0x8013590C, 0x80135938, open_frame(self, variant_limit_test));
        // A halted frame leaves at once and skips the closing steps, while a waiting one skips
        // only the trigger and the handler and still goes through frame_end.
        if (verdict() == halted) return done();
        if (verdict() == waits) goto frame_end;
        // This comes before the handler index is read, so an actor that the event redirects runs
        // the proximity handler in the same call.
        RUN(0x80135948, 0x801359B0, run_event_trigger());
        JOIN(0x801359C0, 2);
        CALL(resident_80076D68(self), 0x801359C8, 5);
        self->result_80076D68() = call_result;
        handler_index = self->handler_index();
        // The index goes straight into the jump table, so a value of count or more must not reach
        // it. A new handler needs a table entry, a case and a larger count.
        if (handler_index >= HandlerIndex::count) goto frame_end;
        BLOCK(0x801359DC, 7);
        JUMP(state_cases[handler_index])
        CASE(0x801359F8, 2) CALL(proximity_trigger_handler(self), 0x80135A00, 2);
        CASE(0x80135A08, 2) CALL(roam(self), 0x80135A10, 2);
        CASE(0x80135A18, 2) CALL(state_2_sequencer(self), 0x80135A20, 2);
        CASE(0x80135A28, 2) CALL(seize(self), 0x80135A30, 2);
        CASE(0x80135A38, 2) CALL(state_4_sequencer(self), 0x80135A40);
        END_JUMP
    frame_end:
        BLOCK(0x80135A40, 4);
        // A zero gate skips both calls, so the held actor is not placed in that frame.
        if (self->effect_gate()) {
            BLOCK(0x80135A50, 2);
            CALL(resident_800518FC(self), 0x80135A58, 2);
            CALL(place_held_actor(self), 0x80135A60);
        }
        BLOCK(0x80135A60, 2);
        // Whatever set this flag earlier in the call, it does not outlast the frame on the paths
        // that come through here.
        self->one_frame_flag_47() = false;
        return done();
    }
}

// Changes no field and picks no action: each PASS pairs one comparison with the condition for
// reaching it, and the SELECT in run_second_mode does the choosing. For state_2 the first, second
// and fifth conditions of the lower half hold. A new action value has to fit both this tree and
// that SELECT.
Answer pass_action_tree(Int action) {
    SECTION(0x80135A7C) {
        if (action < ActionSelector::state_7) {
            BLOCK(0x80135A7C, 2);
            PASS(0x80135A84, 2, action < ActionSelector::state_4);
            PASS(0x80135A8C, 2, action < ActionSelector::state_4 && action != ActionSelector::state_1);
            PASS(0x80135A94, 2, action < ActionSelector::state_1);
            PASS(0x80135A9C, 2, action < ActionSelector::state_0);
            PASS(0x80135AA4, 2, action < ActionSelector::state_4 && action > ActionSelector::state_1);
            PASS(0x80135AAC, 2, action < ActionSelector::state_4 && action > ActionSelector::state_2);
        } else {
            BLOCK(0x80135AB4, 3);
            PASS(0x80135AC0, 2, action != ActionSelector::state_9);
            PASS(0x80135AC8, 2, action > ActionSelector::state_9);
            PASS(0x80135AD0, 2, action > ActionSelector::state_9 && action != ActionSelector::state_11);
            PASS(0x80135AD8, 2,
                 action > ActionSelector::state_9 && action != ActionSelector::state_11 && action != successor_state);
        }
        return done();
    }
}

/// The successor's action: a countdown, then 10 added to y every call until resident_80076D68 answers 1.
Answer successor_action() {
    enum Step { counting_down, adding_to_y };
    constexpr Int step{v1}, call_result{v0};

    SECTION(0x80135B88) {
        BLOCK(0x80135B88, 2);
        CALL(variant_limit_test(self), 0x80135B90, 4);
        step = self->sub_state();
        PASS(0x80135BA0, 2, step != counting_down);
        SELECT(step)
        WHEN(counting_down) {
            BLOCK(0x80135BB0, 7);
            // The decrement comes first, so a timer of 1 ends the countdown in this call. The
            // timer has to be above zero on entry, since 0 would be taken past the value tested
            // for.
            if (--self->timer() != 0) return done();
            BLOCK(0x80135BCC, 5);
            ++self->sub_state();
        }
        WHEN(adding_to_y) {
            BLOCK(0x80135BE0, 5);
            // y is moved before the test, so resident_80076D68 judges the new position. From y =
            // 100 the calls test 110, 120 and so on until the answer is 1.
            self->y() += successor_y_step;
            CALL(resident_80076D68(self), 0x80135BF4, 2);
            if (call_result != 1) return done();
            BLOCK(0x80135BFC, 3);
            // Kind 0 takes its height from part 6 and its x and z from the actor, so it is started
            // before the actor goes to its end state.
            CALL(start_by_kind(self, link_6, StartKind::kind_0), 0x80135C08, 3);
            self->main_state() = Life::end_state;
        }
        else BLOCK(0x80135BA8, 2);
        return done();
    }
}

Answer run_second_mode() {
    constexpr Int action{v1}, answered{v0};

    SECTION(0x80135A68) {
        BLOCK(0x80135A68, 5);
        action = self->action_selector();
        RUN(0x80135A7C, 0x80135AD8, pass_action_tree(action));
        SELECT(action)
        WHEN(ActionSelector::state_0, ActionSelector::state_4, ActionSelector::state_5, ActionSelector::state_6) {
            BLOCK(0x80135AE0, 2);
            // These four actions differ only in their number here; they share the recoil handler,
            // with the variant limit test passed along as its gate.
            RUN(0x80135AE8, 0x80135B2C, run_gated_handler(self, variant_limit_test, recoil_handler));
        }
        WHEN(ActionSelector::state_1) {
            BLOCK(0x80135B34, 2);
            CALL(variant_limit_test(self), 0x80135B3C, 2);
            CALL(resident_80076D68(self), 0x80135B44, 2);
            // This sequence leaves second mode by itself, setting the main state back to 1 in its
            // last step.
            CALL(sub_state_sequence(self), 0x80135B4C, 2);
        }
        WHEN(ActionSelector::state_11, ActionSelector::state_2, ActionSelector::state_7, ActionSelector::state_8) {
            if (action == ActionSelector::state_11) {
                BLOCK(0x80135B54, 4);
                CALL(resident_80080750(self, self->part(0), 2), 0x80135B64, 2);
                // A nonzero answer ends the actor without launching it. The jump enters the
                // state_9 branch below its spawn calls, so no copy is made.
                if (answered) goto ending;
                BLOCK(0x80135B6C, 1);
                // The selector is rewritten so that the next call comes in as state_2 and does not
                // repeat the call above; this call goes on to the launch handler as well.
                self->action_selector() = ActionSelector::state_2;
            }
            JOIN(0x80135B70, 2);
            CALL(variant_limit_test(self), 0x80135B78, 2);
            CALL(launch_handler(self), 0x80135B80, 2);
        }
        WHEN(successor_state) RUN(0x80135B88, 0x80135C08, successor_action());
        WHEN(ActionSelector::state_9) {
            BLOCK(0x80135C14, 2);
            // The answer is not tested, so the actor goes to its end state whether or not a copy
            // could be made.
            CALL(spawn_copy(self), 0x80135C1C, 4);
            RUN(0x80135C2C, 0x80135C3C, run_spawner(self, 6));
        ending:
            JOIN(0x80135C54, 2);
            self->main_state() = Life::end_state;
            // The end path returns here and so skips end_step, which the other actions reach, even
            // when successor_action stopped early in its countdown.
            return done();
        }
        BLOCK(0x80135C5C, 4);
        RUN(0x80135C6C, 0x80135C74, end_step(self));
        return done();
    }
}

Answer third_group_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1};

    ROUTINE(0x801356F8, 10) {
        frame.open();
        self = a0, s2 = 1;
        // The main state sits in s1, which the set-up sections reuse for a table address, the
        // forced variant and the scratchpad, so it cannot be relied on once a section has run.
        main_state = self->main_state();
        RUN(0x80135720, 0x8013574C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            RUN(0x80135754, 0x801357E4, request_set_up());
            // passed() reflects the answer of request_set_up, so it must be asked before another
            // section runs.
            if (passed()) RUN(0x80135804, 0x801358E4, set_up_record());
        }
        WHEN(Life::running) RUN(0x80135904, 0x80135A60, run());
        WHEN(MainState::second_mode) RUN(0x80135A68, 0x80135C74, run_second_mode());
        WHEN(Life::end_state) RUN(0x80135C7C, 0x80135C98, end_or_postpone(self));
        BLOCK(0x80135CA0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801356F8, third_group_behaviour());
