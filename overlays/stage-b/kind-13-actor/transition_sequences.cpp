// The launch sequence and the carry sequence of the transition routines.
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// The launch uses mode_0 with a velocity, the carry uses mode_1 and passes 0 in its place.
enum SpawnMode { mode_0, mode_1 };

constexpr Routine spawn_child_actor{0x8013E284};  // (mode, actor, position, velocity): the record, or 0
constexpr u32 sub_state_count = 5;
// Each of the two is used by two steps in a row, which must name the same motion and numbers for
// it to carry on across the change of sub-state.
constexpr TimedMotion motion_3_for_40{Motion::motion_3, 30, 40}, motion_10_for_81{Motion::motion_10, 8, 81};

constexpr Ref<Kind13Actor> self{s0};
constexpr Int sub_state{v1};
constexpr Var<s16> over{v0};

/// Only the whole parts of the position are written.
Call launch() {
    // Both records lie in the stack frame that launch_sequence opens, between offset 16 and the
    // saved registers at 40. This helper therefore works only when called from inside that frame.
    constexpr LocalRecord<ShortVector> velocity{16};
    constexpr LocalRecord<Position> position{24};

    // A mirrored actor has both horizontal factors negated, so the child leaves in the opposite
    // direction: a factor of 100 gives -100.
    const int sense = is_mirrored(self) ? -1 : 1;
    velocity->x() = sense * self->direction_factor_x();
    velocity->z() = sense * self->direction_factor_z();
    velocity->y() = 0;
    position->x() = self->x();
    // Height falls as y grows, so the child starts 50 units above the actor's own position.
    position->y() = self->y() - 50;
    position->z() = self->z();
    return spawn_child_actor(mode_0, self, position, velocity);
}

// Goes by sub-state from a facing test and a turn-around to a timed motion that launches a child
// actor partway, then plays that motion on and ends with motion 13 and state 1. It changes no
// state for a sub-state of 5 or more.
Answer launch_sequence() {
    constexpr Frame frame{56, 40, s0, ra, s1};
    constexpr Table<u32> sub_state_table{0x80109FC0};

    ROUTINE(0x801272D8, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        s1 = own_fields(self);
        if (word(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x80127300, 8);
        JUMP_OUT(sub_state_table[sub_state])
        CASE(0x80127320, 6) {
            // The sequence needs a set gate word to begin; without one the actor goes to state 14.
            if (gate_word_set(self)) {
                BLOCK(0x80127338, 2);
                CALL(routine::facing_test(self), 0x80127340, 2);
            } else {
                enter_state(self, State::state_14);
            }
        }
        CASE(0x80127348, 4) CALL(turn_around_to_sub_state_2(self), 0x80127358, 2);
        CASE(0x80127360, 4) {
            CALL(run_timed_motion(self, motion_3_for_40), 0x80127370, 6);
            // The status halfword of the motion record marks the launch moment. While it is 0, the
            // motion just runs and the sub-state stays.
            if (!self->motion_record()->status_halfword()) goto finish;
            BLOCK(0x80127388, 31);
            CALL(launch(), 0x80127404, 10);
            // Clearing the gate word uses up what allowed this launch, and the raised sub-state
            // below keeps the next call from launching again.
            self->further_record()->gate_word() = 0;
            self->step_event() = StepEvent::launch;
            ++self->sub_state();
        }
        CASE(0x8012742C, 4) CALL(run_timed_motion(self, motion_3_for_40), 0x8012743C, 2);
        CASE(0x80127444, 4) {
            CALL(run_timed_motion(self, motion_13_for_20), 0x80127454, 4);
            if (over) enter_state(self, State::state_1);
        }
        END_JUMP
    finish:
        JOIN(0x80127464, 5);
        return frame.ret();
    }
}

/// Reads the sub-state before it clears the sub-phase, as the carry sequence does.
void go_to_next_sub_state() {
    const u8 next = self->sub_state() + 1;
    self->sub_phase() = 0;
    self->sub_state() = next;
}

Answer start_block() {
    constexpr int spawn_countdown = 25, carry_countdown = 90;
    constexpr Ref<FurtherRecord> p{v1};  // the record that +0xFC points to

    SECTION(0x801274E4) {
        p = self->further_record();
        self->sub_state_and_step() = 1;
        self->countdown() = spawn_countdown;
        // A set gate word cancels the carry before anything is spawned and returns the actor to
        // state 1.
        if (p->gate_word()) {
            enter_state(self, State::state_1);
            return done();
        }
        BLOCK(0x801274E4, 5);
        p->gate_word() = 0;
        CALL(run_timed_motion(self, motion_10_for_81), 0x801274F8, 7);
        // The count is tested before it falls: starting at 25, twenty-five tests return and the
        // twenty-sixth, which finds 0, goes on to spawn.
        if (self->countdown()-- > 0) return done();
        BLOCK(0x80127514, 4);
        CALL(spawn_child_actor(mode_1, self, self->position(), 0), 0x80127524, 5);
        // The answer may be 0 when nothing was spawned. It is stored untested, and
        // carry_and_release looks for that case.
        self->spawned_object() = v0;
        {
            const u8 next = self->sub_state() + 1;
            self->countdown() = carry_countdown;
            self->sub_state() = next;
        }
        return done();
    }
}

/// Carry and release: at the end of the timed motion the spawned object gets main state 3 and the gate word gets
/// saved_word back.
Answer carry_and_release() {
    constexpr u8 sub_state_4 = 4;

    SECTION(0x80127548) {
        CALL(run_timed_motion(self, motion_10_for_81), 0x80127548, 14);
        // Gives up when the count of 90 has run out or there is no spawned object. This jumps to
        // sub-state 4 and bypasses the release, so the object's main state and the gate word stay
        // untouched.
        if (self->countdown()-- <= 0 || !self->spawned_object()) {
            self->sub_state() = sub_state_4;
            return done();
        }
        // Still the answer of the timed motion, since nothing in between was called that could
        // replace v0.
        if (!over) return done();
        BLOCK(0x80127588, 19);
        self->spawned_object()->main_state() = Life::state_3;
        self->further_record()->gate_word() = self->saved_word();
        ++self->sub_state();
        // With motion 12 already playing, the switch is left out and only the sub-phase starts
        // over.
        if (self->motion_number() == Motion::motion_12) {
            self->sub_phase() = 0;
            return done();
        }
        self->sub_phase() = 0;
        CALL(switch_motion(self, Motion::motion_12, 0), 0x801275D4, 13);
        fit_to_motion(self, Motion::motion_12);
        return done();
    }
}

// Spawns an object, holds it through motion 10, releases it, and plays motions 12 and 13 before
// returning to state 1. The helpers above work on its frame and on the self register set here.
Answer carry_sequence() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Table<u32> sub_state_table{0x80109FD8};

    ROUTINE(0x80127478, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        s1 = own_fields(self);
        if (word(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x801274A0, 8);
        JUMP_OUT(sub_state_table[sub_state])
        CASE(0x801274C0, 9) RUN(0x801274E4, 0x80127524, start_block());
        CASE(0x80127538, 4) RUN(0x80127548, 0x801275D4, carry_and_release());
        CASE(0x8012760C, 4) {
            CALL(run_timed_motion(self, {Motion::motion_12, 0, 20}), 0x8012761C, 8);
            if (over) go_to_next_sub_state();
        }
        CASE(0x8012763C, 4) {
            CALL(run_timed_motion(self, {Motion::motion_13, 30, 40}), 0x8012764C, 4);
            if (over) enter_state(self, State::state_1);
        }
        END_JUMP
    finish:
        JOIN(0x8012765C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_801272D8, kind_13_actor::launch_sequence());
BODY(stage_b, func_80127478, kind_13_actor::carry_sequence());
