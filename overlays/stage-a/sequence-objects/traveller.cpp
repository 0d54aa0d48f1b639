// A figure that waits until the way is open, walks off by script, and can be spoken to where it arrives.
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Takes an actor through two stages that its variant tells apart. At the start it waits for a
// progress bit and then plays a departure script; once arrived it waits for an event of 3 and
// plays a greeting and a dialogue in turn. Both stages use the same state to tell waiting from
// playing, and whoever runs a stage sets it back to waiting when the stage answers that it is
// over. The first routine also handles set-up and release and picks the stage, while the two after
// it each run one stage alone.
enum Whereabouts { at_start, arrived };  // its variant
// Both stages use it, so it has to be back at waiting when the figure becomes arrived; otherwise
// the arrival would begin in talk.
enum State { waiting, playing };
// Says which of the two scripts is running, and has a meaning only while an arrived figure is
// playing.
enum TalkStep { first_script, second_script };

// Set-up reads this bit to choose the place, and depart reads it to let a waiting figure go.
constexpr int way_open = 0x40;  // in progress_800BFA46
// standing_motion is also stored as the rest value, whichever place the figure begins at.
constexpr int waiting_motion = 8, standing_motion = 5, dialogue = 19;
constexpr Address departure_script = 0x80145B34, dialogue_script = 0x80145B24;

// A nonzero answer from attach_shared_model ends it before the main state is raised, so the next
// run enters set-up again.
Answer set_up(Ref<Actor> self) {
    constexpr Int too_few_parts{v0};

    SECTION(0x8012BCA0) {
        BLOCK(0x8012BCA0, 7);
        CALL(attach_shared_model(self), 0x8012BCBC, 2);
        if (too_few_parts) return done();
        BLOCK(0x8012BCC4, 7);
        self->resource() = resource_ptr_table[shared_resource_slot];
        CALL(resident_object_set_state_table(self, resident_8001B4DC, common_script_800A3D18), 0x8012BCE0, 22);
        self->rest_value() = standing_motion;
        self->flags() = kind_active_9;
        set_extents(self, 90, 180, 80, 144);
        set_half_size(self);
        // With the bit already set the walk is skipped: the figure is put at a fixed position as
        // arrived. In the first branch its position is left as it stands.
        if (!(progress_800BFA46 & way_open)) {
            BLOCK(0x8012BD38, 5);
            self->variant() = at_start;
            self->heading() = half_turn;
            CALL(resident_80041718(self, waiting_motion, 0), 0x8012BD4C, 2);
        } else {
            BLOCK(0x8012BD54, 11);
            self->heading() = quarter_turn;
            place(self, 18017, -6964, 4304);
            CALL(resident_80041718(self, standing_motion, 0), 0x8012BD80, 1);
            self->variant() = arrived;
        }
        JOIN(0x8012BD84, 6);
        clear_contacts(self);
        ++self->main_state();
        return done();
    }
}

/// Answers whether it has just arrived.
Answer depart(Ref<Actor> self, Int state) {
    // Offsets count from 0 because each caller supplies the base. The last block, at 0x74, falls
    // on 0x8012BE40 from base 0x8012BDCC and on 0x8012BFF4 from base 0x8012BF80.
    SECTION(0) {
        PASS(0x00, 2, state != waiting);
        PASS(0x08, 2, state > playing);
        SELECT(state)
        WHEN(waiting) {
            BLOCK(0x10, 2);
            CALL(test_visibility(self), 0x18, 6);
            // Tested on each waiting run, but not again once the script has started, so clearing
            // the bit later does not stop the walk.
            if (!(progress_800BFA46 & way_open)) return done(false);
            BLOCK(0x30, 3);
            CALL(start_sequence_table(self, departure_script), 0x3C, 6);
            self->sequence_status() = SequenceStatus::playing;
            ++self->state();
        }
        WHEN(playing) {
            BLOCK(0x54, 2);
            // No visibility test is made while the script plays; the figure counts as visible, and
            // traveller makes its closing call on that.
            self->visible() = true;
            CALL(resident_80077E7C(self), 0x5C, 2);
            CALL(resident_80041098(self), 0x64, 4);
            if (!script_finished(self)) return done(false);
            BLOCK(0x74, 2);
            // The state is still playing at this point. Answering true is what makes the caller
            // set it back.
            self->variant() = arrived;
            return done(true);
        }
        return done(false);
    }
}

/// The two copies differ in the length of the last block.
Answer await_greeting(Ref<Actor> self, Int state, int last_count) {
    // last_count is in words of four bytes. 5 of them from 0x8012BE98 end at 0x8012BEAC, where
    // traveller goes on to talk; 6 from 0x8012C07C end at 0x8012C094, where step_on_arrival does.
    SECTION(0) {
        PASS(0x00, 2, state != waiting);
        PASS(0x08, 2, state > playing);
        if (state != waiting) return done();
        BLOCK(0x10, 2);
        CALL(test_visibility(self), 0x18, 4);
        if (self->event() != trigger_3) return done();
        BLOCK(0x28, 2);
        CALL(resident_80042354(1, 3), 0x30, 4);
        CALL(start_sequence_table(self, common_script_800A3CF0), 0x40, last_count);
        self->sequence_status() = SequenceStatus::playing;
        // Needed for each new talk: a finished one leaves second_script here, and talk would then
        // stop after the greeting without the dialogue.
        self->sub_state() = first_script;
        self->state() = playing;
        return done();
    }
}

/// Plays the greeting and then the dialogue. Answers whether both are over.
Answer talk(Ref<Actor> self) {
    constexpr Int step{v1};

    SECTION(0) {
        BLOCK(0x00, 2);
        self->visible() = true;
        CALL(resident_80077E7C(self), 0x08, 2);
        CALL(resident_80041098(self), 0x10, 4);
        if (!script_finished(self)) return done(false);
        BLOCK(0x20, 4);
        step = self->sub_state();
        PASS(0x30, 2, step != first_script);
        PASS(0x38, 2, step > second_script);
        // Past the greeting, only a finished dialogue answers true. Any other step answers false
        // and leaves the state at playing.
        if (step != first_script) return done(step == second_script);
        BLOCK(0x40, 5);
        self->code_byte() = dialogue;
        CALL(start_sequence_table(self, dialogue_script), 0x54, 4);
        self->sequence_status() = SequenceStatus::playing;
        self->sub_state() = second_script;
        return done(false);
    }
}

Answer traveller() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int life{s2}, state{s1}, whereabouts{v1};

    ROUTINE(0x8012BC44, 10) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8012BC6C, 0x8012BC98, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x8012BCA0, 0x8012BD84, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8012BD9C, 4);
            whereabouts = self->variant();
            PASS(0x8012BDAC, 2, whereabouts != at_start);
            PASS(0x8012BDB4, 2, whereabouts > arrived);
            SELECT(whereabouts)
            WHEN(at_start) {
                BLOCK(0x8012BDBC, 4);
                state = self->state();
                RUN(0x8012BDCC, 0x8012BE40, depart(self, state));
            }
            WHEN(arrived) {
                BLOCK(0x8012BE48, 4);
                state = self->state();
                RUN(0x8012BE58, 0x8012BE98, await_greeting(self, state, 5));
                // state is the value read before await_greeting, so a greeting started in this run
                // is first advanced in the next. The jump also keeps the test below from seeing
                // await_greeting's answer.
                if (state != playing) goto move;
                RUN(0x8012BEAC, 0x8012BF00, talk(self));
            }
            else goto show;
            if (passed()) {
                BLOCK(0x8012BF10, 1);
                self->state() = waiting;
            }
        move:
            JOIN(0x8012BF14, 2);
            CALL(resident_8004190C(self), 0x8012BF1C);
        show:
            // A variant other than the two comes straight here without the resident_8004190C call,
            // but its event is still cleared.
            BLOCK(0x8012BF1C, 4);
            if (self->visible()) {
                BLOCK(0x8012BF2C, 2);
                CALL(resident_800518FC(self), 0x8012BF34);
            }
            BLOCK(0x8012BF34, 2);
            // Cleared on each run in this life, so an event that comes while the figure walks or
            // talks is not kept.
            self->event() = 0;
        }
        WHEN(Life::released) {
            BLOCK(0x8012BF3C, 2);
            CALL(release_actor(self), 0x8012BF44);
        }
        BLOCK(0x8012BF44, 6);
        return frame.ret();
    }
}

constexpr Frame step_frame{32, 16, s0, s1, ra};

// Runs the departure alone, without looking at the main state or the variant. It makes no closing
// call for a visible figure and leaves the event as it is.
Answer step_at_start() {
    constexpr Ref<Actor> self{s1};
    constexpr Int state{s0};

    ROUTINE(0x8012BF5C, 9) {
        step_frame.open();
        self = a0;
        state = self->state();
        RUN(0x8012BF80, 0x8012BFF4, depart(self, state));
        if (passed()) self->state() = waiting;
        JOIN(0x8012BFFC, 2);
        CALL(resident_8004190C(self), 0x8012C004, 5);
        return step_frame.ret();
    }
}

// Runs the arrival alone. It reads the event but does not clear it, so a 3 that is still there
// once the talk is over starts it afresh.
Answer step_on_arrival() {
    constexpr Ref<Actor> self{s0};
    constexpr Int state{s1};

    ROUTINE(0x8012C018, 9) {
        step_frame.open();
        self = a0;
        state = self->state();
        RUN(0x8012C03C, 0x8012C07C, await_greeting(self, state, 6));
        if (state == playing) {
            RUN(0x8012C094, 0x8012C0E8, talk(self));
            if (passed()) {
                BLOCK(0x8012C0F8, 1);
                self->state() = waiting;
            }
        }
        JOIN(0x8012C0FC, 2);
        CALL(resident_8004190C(self), 0x8012C104, 5);
        return step_frame.ret();
    }
}

}  // namespace

// traveller does not call the other two; it runs the same sections at addresses of its own.
BODY(stage_a, func_8012BC44, traveller());
BODY(stage_a, func_8012BF5C, step_at_start());
BODY(stage_a, func_8012C018, step_on_arrival());
