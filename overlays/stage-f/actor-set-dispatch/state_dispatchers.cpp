// The actor set's two state dispatchers. Each runs the routine of the actor's state; after certain states the first,
// finding object_gate_byte set, switches the actor to main state 4, and the second, finding the byte clear, sends it to
// state 32 or back to main state 1. Both have a release handler, which sets the parent's +0x2B, and a few waits of
// their own.
#include "game/actor_set.h"
#include "game/input.h"

namespace stage_f_actor_set {
namespace {

// Both are indexed by the actor's state after a check against state_count, so the two tables must
// have 59 entries each.
constexpr Table<u32> first_dispatcher_table{0x80109260}, second_dispatcher_table{0x80109350};
constexpr int state_count = 59;

constexpr Routine stand{0x8010FC30}, move{0x8010FF78}, push_parent{0x801103D8}, spawn_and_count{0x80110258},
    approach_point{0x80110A30}, walk_and_jump{0x801110F8}, progress_flag_state{0x80110850},
    ground_wait_and_hold{0x8010E244}, drift_and_hold{0x8010E448}, partner_approach{0x8010E864},
    fixed_point_sequence{0x8010F28C}, turn_to_angle{0x8010E728}, timed_move{0x8010EEB8}, face_partner{0x8010F08C};

/// State numbers and modes given to resident_object_change_state.
constexpr int state_2 = 2, state_4 = 4, mode_6 = 6, mode_4 = 4, mode_2 = 2;
constexpr int hand_over_pause_value = 20;
constexpr int moving_call_a0 = 0, call_modulus = 7;
constexpr u8 release_mark = 1;   // in the parent's +0x2B
constexpr u8 kind_active_3 = 3;  // in the kind/active byte, at the main state 4 switch and a return to main state 1
constexpr u8 settle_value = 5;
constexpr u8 settle_area = 7;
constexpr int settle_y_step = 10;
constexpr int leave_after_fall = 6;  // the fall's last block also jumps to the handler's tail

// The handlers also meet larger values: a sub-state above running means that a handler's own work
// is over, and several then do no more than their object_gate_byte check.
enum SubState : u8 { first_call, running };

/// The main state 1 reset; the hand-over check takes nothing while hand_over_pause is nonzero.
void reset_to_main_state_one(Ptr<ActorSetActor> actor, bool with_kind_active_store) {
    // Undoes the action_done that begin_release sets.
    action_done = 0;
    actor->hand_over_pause() = hand_over_pause_value;
    // Of the three callers, the return to main state 1 in the second dispatcher asks for this
    // store; the two release handlers do not.
    if (with_kind_active_store) actor->kind_active_byte() = kind_active_3;
    actor->main_state() = ActorSetMode::main_state_1;
    // State, sub-state and parameter all go back to 0 together, so that main state 1 does not
    // start with what the old state left behind.
    actor->state() = 0;
    actor->sub_state() = 0;
    actor->state_parameter() = 0;
}

/// A release begins: the parent's +0x2B is set, and action_done. `sub_state` is the one read to choose.
void begin_release(Ptr<ActorSetActor> actor, u32 sub_state) {
    // The parent is used without a test, so an actor may enter a release state only with its
    // parent link set.
    actor->parent()->byte_2B() = release_mark;
    // Callers pass the 0 that they have just read, so the sub-state becomes running and this start
    // is not repeated on the next call.
    actor->sub_state() = sub_state + 1;
    action_done = 1;
}

/// After the state routine, with object_gate_byte set and the state at the handler's value: the kind/active byte and
/// action_done, before the main state 4 switch.
void mark_for_main_state_4(Ptr<ActorSetActor> actor) {
    actor->kind_active_byte() = kind_active_3;
    action_done = 1;
}

// ---- the first state dispatcher ----

Answer load_dispatch_words() {
    // Loads the two registers that dispatch_first tests and runs on into it at 0x80111894. Whoever
    // enters dispatch_first at its own address must have v0 and v1 loaded already.
    ROUTINE(0x80111884, 4) {
        v0 = u16(button_word);
        v1 = u16(button_mask_170);
        return fall_through(0x80111894);
    }
}

// Works out fast_mode, runs the routine of the actor's state, then looks at object_gate_byte in
// one of three ways: not at all, alone, or together with a test that the state is still the
// handler's own. A set byte leads to main_state_4_switch. The handlers join that tail at different
// labels according to which stores they have already made, so a new handler must choose its label
// with care.
Answer dispatch_first() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int state{v1}, fast{v0}, sub_state{v1};

    ROUTINE(0x80111894, 6) {
        frame.open();
        self = a0;
        // v0 and v1 still hold the button word and its mask from before the entry. This test must
        // come before any other use of them, since fast, state and sub_state reuse both.
        if (v0 & v1) goto fast_mode;
        BLOCK(0x801118AC, 4);
        if (self->flag_bits_174() & ActorSetByte174::forces_fast_mode) goto fast_mode;
        BLOCK(0x801118BC, 2);
        fast = 0;
        goto mark_mode;
    fast_mode:
        BLOCK(0x801118C4, 1);
        fast = 1;
    mark_mode:
        JOIN(0x801118C8, 6);
        self->fast_mode() = fast;
        // The unsigned comparison sends a negative state to finish as well. fast_mode has been
        // stored by then, so it is brought up to date even when no routine runs.
        if (u32(state = self->state()) >= state_count) goto finish;
        BLOCK(0x801118E0, 8);
        JUMP(first_dispatcher_table[state])
        CASE(0x80111900, 2) {
            CALL(stand(self), 0x80111908, 4);
            if (!object_gate_byte) goto finish;
            BLOCK(0x80111918, 3);
            // Read again after stand, which may have changed it: if the actor has moved on to
            // another state, the switch is left out for this call.
            if (self->state() != ActorSetState::state_0) goto finish;
            BLOCK(0x80111924, 7);
            mark_for_main_state_4(self);
            // Enters below the kind/active store, which mark_for_main_state_4 has already made.
            goto main_state_4_switch;
        }
        CASE(0x80111940, 2) {
            CALL(move(self), 0x80111948, 2);
            goto finish;
        }
        CASE(0x80111950, 2) {
            CALL(push_parent(self), 0x80111958, 4);
            if (!object_gate_byte) goto finish;
            BLOCK(0x80111968, 4);
            // The same check as for stand, with state 2 as the value that must not have changed.
            if (self->state() != 2) goto finish;
            BLOCK(0x80111978, 6);
            mark_for_main_state_4(self);
            goto main_state_4_switch;
        }
        CASE(0x80111990, 2) {
            CALL(spawn_and_count(self), 0x80111998, 2);
            goto finish;
        }
        CASE(0x801119A0, 4) {
            // Sub-state 0 starts the release and goes straight on to the wait, sub-state 1 waits,
            // and a later one is left with the gate check.
            if ((sub_state = self->sub_state()) != first_call) goto releasing;
            BLOCK(0x801119B0, 7);
            begin_release(self, sub_state);
            goto call_80076D68;
        releasing:
            BLOCK(0x801119CC, 3);
            if (sub_state != running) goto gate_check;
        call_80076D68:
            BLOCK(0x801119D8, 4);
            CALL(resident_80076D68(self), 0x801119E8, 4);
            // A set byte switches to main state 4 with action_done still 1 from begin_release. A
            // clear byte ends the release, which can happen in the very call that began it; the
            // mark in the parent stays either way.
            if (object_gate_byte) goto kind_active_then_switch;
            BLOCK(0x801119F8, 14);
            reset_to_main_state_one(self, false);
            // Comes after the reset, so it is called with main state 1 and state 0 already in the
            // actor.
            CALL(resident_object_change_state(self, state_2, mode_6), 0x80111A30, 2);
            goto gate_check;
        }
        CASE(0x80111A38, 2) {
            CALL(approach_point(self), 0x80111A40, 2);
            goto finish;
        }
        CASE(0x80111A48, 2) {
            CALL(walk_and_jump(self), 0x80111A50, 2);
            goto finish;
        }
        CASE(0x80111A58, 2) {
            CALL(resident_8005F2F0(self), 0x80111A60, 2);
            goto finish;
        }
        CASE(0x80111A68, 2) {
            CALL(progress_flag_state(self), 0x80111A70, 2);
            // No test of the state here: a set byte switches whatever state the routine has left,
            // and action_done is not touched.
            goto gate_check;
        }
        CASE(0x80111A78, 2) {
            CALL(ground_wait_and_hold(self), 0x80111A80, 2);
            goto finish;
        }
        CASE(0x80111A88, 2) {
            CALL(drift_and_hold(self), 0x80111A90, 2);
            goto finish;
        }
        CASE(0x80111A98, 2) {
            CALL(resident_800624B4(self), 0x80111AA0, 2);
            goto finish;
        }
        CASE(0x80111AA8, 2) {
            CALL(resident_80061A7C(self), 0x80111AB0, 2);
            goto finish;
        }
        CASE(0x80111AB8, 2) {
            CALL(partner_approach(self), 0x80111AC0, 2);
            goto finish;
        }
        // Runs on into gate_check when the routine returns.
        CASE(0x80111AC8, 2) CALL(fixed_point_sequence(self), 0x80111AD0);
        // The address of finish: a state whose table entry holds it runs no routine and skips the
        // gate check.
        ALSO(0x80111B00);
        END_JUMP

    gate_check:
        BLOCK(0x80111AD0, 4);
        // Read afresh, so a byte set during the routine just called counts in the same call.
        if (!object_gate_byte) goto finish;
    kind_active_then_switch:
        BLOCK(0x80111AE0, 1);
        self->kind_active_byte() = kind_active_3;
    main_state_4_switch:
        JOIN(0x80111AE4, 7);
        // State and sub-state are left as they are, unlike in the reset to main state 1. The
        // substitute input is cleared so that none of it carries over into main state 4.
        self->main_state() = ActorSetMode::main_state_4;
        substitute_pad_buttons = 0;
        substitute_button_word = 0;
    finish:
        JOIN(0x80111B00, 4);
        return frame.ret();
    }
}

// ---- the second state dispatcher ----

Answer dispatch_second() {
    // The counterpart of dispatch_first with the gate reversed: here a clear object_gate_byte ends
    // what the actor is doing. It neither reads the buttons nor writes fast_mode. Handlers leave
    // through finish, through gate_tail, or through to_state_32, which expects the new state in
    // v0.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int state_number{s1}, state{v1}, sub_state{v1}, answer{v0};

    ROUTINE(0x80111B10, 8) {
        frame.open();
        self = a0;
        if (u32(state = self->state()) >= state_count) goto finish;
        BLOCK(0x80111B30, 9);
        JUMP(second_dispatcher_table[state])
        CASE(0x80111B54, 2) {
            CALL(stand(self), 0x80111B5C, 2);
            goto gate_tail;
        }
        CASE(0x80111B64, 2) {
            CALL(move(self), 0x80111B6C, 2);
            goto finish;
        }
        CASE(0x80111B74, 2) {
            CALL(push_parent(self), 0x80111B7C, 4);
            // A clear byte returns to main state 1 by hand, without the full reset: the state, the
            // sub-state and hand_over_pause keep their values.
            if (object_gate_byte) goto finish;
            BLOCK(0x80111B8C, 5);
            action_done = 0;
            self->main_state() = ActorSetMode::main_state_1;
            goto finish;
        }
        CASE(0x80111BA0, 2) {
            CALL(spawn_and_count(self), 0x80111BA8, 2);
            goto finish;
        }
        CASE(0x80111BB0, 4) {
            if ((sub_state = self->sub_state()) != first_call) goto releasing;
            BLOCK(0x80111BC0, 7);
            begin_release(self, sub_state);
            goto call_80076D68;
        releasing:
            BLOCK(0x80111BDC, 3);
            // A later sub-state does nothing at all here, where the first dispatcher would still
            // check the gate.
            if (sub_state != running) goto finish;
        call_80076D68:
            BLOCK(0x80111BE8, 4);
            CALL(resident_80076D68(self), 0x80111BF8, 4);
            // The release waits for as long as the byte is set. Once it is clear, the actor goes
            // back to main state 1 with a pause of 20.
            if (object_gate_byte) goto finish;
            BLOCK(0x80111C08, 13);
            reset_to_main_state_one(self, false);
            CALL(resident_object_change_state(self, state_2, mode_6), 0x80111C3C, 2);
            goto finish;
        }
        CASE(0x80111C44, 2) {
            CALL(approach_point(self), 0x80111C4C, 2);
            goto finish;
        }
        CASE(0x80111C54, 2) {
            CALL(walk_and_jump(self), 0x80111C5C, 2);
            goto finish;
        }
        CASE(0x80111C64, 2) {
            CALL(resident_8005F2F0(self), 0x80111C6C, 2);
            goto finish;
        }
        CASE(0x80111C74, 2) {
            CALL(progress_flag_state(self), 0x80111C7C, 2);
            goto gate_tail;
        }
        CASE(0x80111C84, 2) {
            CALL(ground_wait_and_hold(self), 0x80111C8C, 2);
            goto finish;
        }
        CASE(0x80111C94, 2) {
            CALL(drift_and_hold(self), 0x80111C9C, 2);
            goto finish;
        }
        CASE(0x80111CA4, 2) {
            CALL(resident_800624B4(self), 0x80111CAC, 2);
            goto finish;
        }
        CASE(0x80111CB4, 2) {
            CALL(resident_80061A7C(self), 0x80111CBC, 4);
            // The wait ends when this progress byte is 0, whatever the gate byte holds.
            if (progress_800BF809) goto finish;
            BLOCK(0x80111CCC, 3);
            // Cleared by the handler itself, which then jumps past gate_tail's test with the state
            // number ready in v0.
            object_gate_byte = 0;
            v0 = ActorSetState::state_32;
            goto to_state_32;
        }
        CASE(0x80111CD8, 2) {
            CALL(turn_to_angle(self), 0x80111CE0, 2);
            goto gate_tail;
        }
        CASE(0x80111CE8, 2) {
            CALL(partner_approach(self), 0x80111CF0, 2);
            goto gate_tail;
        }
        CASE(0x80111CF8, 4) {
            // Return to main state 1: sub-state 0 first calls resident_object_change_state with state 2, sub-states 0
            // and 1 do the reset, and every sub-state ends with resident_80076D68 and the probe and fall.
            if ((sub_state = self->sub_state()) != first_call) goto returning;
            BLOCK(0x80111D08, 8);
            CALL(resident_object_change_state(self, state_2, mode_6), 0x80111D28, 3);
            self->sub_state() = self->sub_state() + 1;
            goto reset;
        returning:
            BLOCK(0x80111D34, 3);
            if (sub_state != running) goto call_80076D68_then_fall;
        reset:
            BLOCK(0x80111D40, 9);
            reset_to_main_state_one(self, true);
        call_80076D68_then_fall:
            JOIN(0x80111D64, 2);
            CALL(resident_80076D68(self), 0x80111D6C, 2);
            CALL(stage_f::probe_ground(self), 0x80111D74, 4);
            RUN(0x80111D84, 0x80111DD4,
                section::land_or_fall(self, self->ground_contact(), self->fall_speed(), stage_f_fall,
                                      leave_after_fall));
            goto finish;
        }
        CASE(0x80111DEC, 4) {
            if ((sub_state = self->sub_state()) == first_call) {
                BLOCK(0x80111DFC, 2);
                // Changes the field but not the register, so the test that follows still sees 0
                // and the first call goes on to the work below.
                self->sub_state() = 1;
            }
            JOIN(0x80111E04, 3);
            if (sub_state > running) goto gate_tail;
            BLOCK(0x80111E10, 2);
            CALL(resident_80076D68(self), 0x80111E18, 4);
            // Set again on each call in sub-states 0 and 1, whatever resident_80076D68 answers.
            action_done = 1;
            goto gate_tail;
        }
        CASE(0x80111E28, 4) {
            if ((sub_state = self->sub_state()) > running) goto gate_tail;
            BLOCK(0x80111E38, 2);
            if (sub_state != first_call) goto wait;
            BLOCK(0x80111E40, 8);
            // Cleared on the first call alone, so once the wait has set it to 1 this handler does
            // not take it back.
            action_done = 0;
            self->sub_state() = sub_state + 1;
        wait:
            JOIN(0x80111E60, 2);
            CALL(resident_80076D68(self), 0x80111E68, 4);
            // An answer of 1 marks the action as done but does not end the state: the partner test
            // and the gate check still follow, and the sub-state stays at running.
            if (answer == 1) {
                BLOCK(0x80111E78, 1);
                action_done = 1;
            }
            JOIN(0x80111E7C, 5);
            // While the word matches, both speeds are held at 0 and the ground probe is skipped,
            // so the actor does not fall. Any other value lets it land or fall as usual.
            if (word(pending_partner) != partner_word_1) goto probe_and_fall;
            BLOCK(0x80111E90, 3);
            self->fall_speed() = 0;
            self->vertical_speed() = 0;
            goto gate_tail;
        probe_and_fall:
            BLOCK(0x80111E9C, 2);
            CALL(stage_f::probe_ground(self), 0x80111EA4, 4);
            RUN(0x80111EB4, 0x80111F04,
                section::land_or_fall(self, self->ground_contact(), self->fall_speed(), stage_f_fall,
                                      leave_after_fall));
            goto gate_tail;
        }
        CASE(0x80111F1C, 10) {
            self->cleared_58() = 0;
            action_done = 0;
            // State 30 and the raised sub-state are stored before the call, so turn_to_angle
            // already runs with them, and the next dispatch uses the table entry of state 30.
            self->state() = ActorSetState::state_30;
            self->sub_state() = self->sub_state() + 1;
            CALL(turn_to_angle(self), 0x80111F44, 2);
            goto finish;
        }
        CASE(0x80111F4C, 2) {
            CALL(timed_move(self), 0x80111F54, 2);
            goto finish;
        }
        CASE(0x80111F5C, 2) {
            CALL(face_partner(self), 0x80111F64, 2);
            goto finish;
        }
        // The same wait as the handler that tests for an answer of 1 above, with one addition:
        // that answer also brings a change to state 2 in mode 4.
        CASE(0x80111F6C, 4) {
            if ((sub_state = self->sub_state()) > running) goto gate_tail;
            BLOCK(0x80111F7C, 2);
            if (sub_state != first_call) goto wait_with_state_change;
            BLOCK(0x80111F84, 8);
            action_done = 0;
            self->sub_state() = sub_state + 1;
        wait_with_state_change:
            JOIN(0x80111FA4, 2);
            CALL(resident_80076D68(self), 0x80111FAC, 4);
            if (answer != 1) goto pending_partner_test;
            BLOCK(0x80111FBC, 3);
            // Nothing tests action_done first, so this is repeated on each call in which
            // resident_80076D68 answers 1.
            CALL(resident_object_change_state(self, state_2, mode_4), 0x80111FC8, 3);
            action_done = 1;
        pending_partner_test:
            JOIN(0x80111FD4, 4);
            if (word(pending_partner) != partner_word_1) goto probe_and_fall_again;
            BLOCK(0x80111FE4, 3);
            self->fall_speed() = 0;
            self->vertical_speed() = 0;
            goto gate_tail;
        probe_and_fall_again:
            BLOCK(0x80111FF0, 2);
            CALL(stage_f::probe_ground(self), 0x80111FF8, 4);
            RUN(0x80112008, 0x80112058,
                section::land_or_fall(self, self->ground_contact(), self->fall_speed(), stage_f_fall,
                                      leave_after_fall));
            goto gate_tail;
        }
        CASE(0x80112070, 2) {
            CALL(resident_80076D68(self), 0x80112078, 4);
            // The choice is kept in s1 because resident_80074590 may be called before it is used.
            // An actor at rest gets 2, a moving one 4.
            state_number = state_2;
            if (self->speed() == 0) goto change_state;
            BLOCK(0x80112088, 16);
            state_number = state_4;
            // While the actor moves, the extra call is made when the counter is a multiple of 7:
            // at 14 it is, at 15 it is not.
            if (modulo(u16(running_counter), call_modulus) != 0) goto change_state;
            BLOCK(0x801120C8, 4);
            CALL(resident_80074590(moving_call_a0, 5, 0), 0x801120D8);
        change_state:
            BLOCK(0x801120D8, 4);
            CALL(resident_object_change_state(self, state_number, mode_2), 0x801120E8, 2);
            CALL(stage_f::probe_ground(self), 0x801120F0, 4);
            RUN(0x80112100, 0x80112150,
                section::land_or_fall(self, self->ground_contact(), self->fall_speed(), stage_f_fall,
                                      leave_after_fall));
            goto gate_tail;
        }
        CASE(0x80112168, 2) {
            CALL(resident_80076D68(self), 0x80112170, 5);
            // Two conditions hold the probe back: the scratch value must be 5 and the sub-state
            // still 0. The second makes the success below happen once.
            if (scratch_1F800236 != settle_value) goto gate_tail;
            BLOCK(0x80112184, 3);
            if (self->sub_state() != first_call) goto gate_tail;
            BLOCK(0x80112190, 4);
            if (area_number == settle_area) {
                BLOCK(0x801121A0, 4);
                // Added before each attempt, so in area 7 three failed probes and a fourth try
                // move y by 40 in all. In other areas y is left to the probe.
                self->y() = u16(self->y()) + settle_y_step;
            }
            JOIN(0x801121B0, 4);
            CALL(stage_f::probe_ground(self), 0x801121C0, 3);
            // An answer of 0 leaves the sub-state at 0, and the next call tries again.
            if (answer == 0) goto gate_tail;
            BLOCK(0x801121CC, 6);
            self->sub_state() = self->sub_state() + 1;
            main_actor_half_7E = 1;
            goto gate_tail;
        }
        CASE(0x801121E4, 2) CALL(fixed_point_sequence(self), 0x801121EC);
        // The address of finish, for table entries that run no routine and skip the gate test.
        ALSO(0x8011220C);
        END_JUMP

    gate_tail:
        // Once object_gate_byte is 0, state 32.
        BLOCK(0x801121EC, 5);
        // Tested after the routine has run, so a byte cleared during this call moves the actor to
        // state 32 at once.
        if (object_gate_byte) goto finish;
        v0 = ActorSetState::state_32;
    to_state_32:
        BLOCK(0x80112200, 3);
        // Takes the state from v0, so every path to this label must load it first. The sub-state
        // goes back to 0 so that state 32 begins with its first call.
        self->state() = v0;
        self->sub_state() = 0;
    finish:
        JOIN(0x8011220C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_80111884, stage_f_actor_set::load_dispatch_words());
BODY(stage_f, func_80111894, stage_f_actor_set::dispatch_first());
BODY(stage_f, func_80111B10, stage_f_actor_set::dispatch_second());
