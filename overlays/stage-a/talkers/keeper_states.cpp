// How each keeper's conversation begins and ends, and the script step that works the gate.
#include "overlays/stage-a/talkers/keeper.h"

namespace {

using namespace stage_a_talkers;

// Takes two keepers through waiting, greeting and speaking, and swings a gate on behalf of a
// script. await_player and guard_gate start a greeting; finish_tally_speech and the pair in
// `ending` wait for the speech to run out, settle the stage that picks the next one, and go back
// to waiting. tilt_gate stands apart from that cycle and answers call_again for as long as the
// gate has further to move. The two gate keeper routines share the gate's reached byte: guard_gate
// reads it, and the ending clears it.
constexpr Address tally_greeting = 0x801463C4, gate_greeting = 0x80146604, first_gate_greeting = 0x8014661C;

constexpr Frame frame{24, 16, s0, ra};

// ---- the tally keeper ----

/// It can be spoken to only from its own zone.
Answer await_player() {
    enum Step { within_zone, outside_zone };
    constexpr int own_zone = 1;
    constexpr Ref<Keeper> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x8013036C, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        PASS(0x8013038C, 2, step != within_zone);
        PASS(0x80130394, 2, step > outside_zone);
        SELECT(step)
        WHEN(within_zone) {
            BLOCK(0x8013039C, 4);
            // Tested before the zone, so being spoken to wins even on a frame when the zone byte
            // has already changed.
            if (self->event() == spoken_to) {
                BLOCK(0x801303AC, 3);
                CALL(begin_scripted_scene(1, 2), 0x801303B8, 4);
                CALL(start_actor_script(self, tally_greeting), 0x801303C8, 4);
                self->script_status() = ScriptStatus::started;
                self->state() = Conversation::greeting;
                goto finish;
            }
            IF (AT(0x801303D8, 4, scratch_code_byte != own_zone)) {
                BLOCK(0x801303E8, 5);
                self->flags() = absent;
                self->sub_state() = step + 1;  // the step read on entry
            }
        }
        WHEN(outside_zone) {
            IF (AT(0x801303FC, 4, scratch_code_byte == own_zone)) {
                BLOCK(0x8013040C, 2);
                self->flags() = addressable;
                self->sub_state() = within_zone;
            }
        }
    finish:
        JOIN(0x80130414, 4);
        return frame.ret();
    }
}

Answer finish_tally_speech() {
    constexpr Ref<Keeper> self{a0};
    constexpr Int stage{v1}, next_stage{v0};

    ROUTINE(0x80130484, 4) {
        if (!script_ran_out(self)) goto finish;
        BLOCK(0x80130494, 4);
        stage = self->stage();
        PASS(0x801304A4, 3, stage != TallyStage::request);
        SELECT(stage)
        WHEN(TallyStage::request) {
            BLOCK(0x801304B8, 8);
            progress_800BF933 |= tally_requested;
            next_stage = TallyStage::reminder;
        }
        WHEN(TallyStage::reward) {
            BLOCK(0x801304D8, 4);
            next_stage = fixed_object_progress == progress_done ? TallyStage::gate_open : TallyStage::gate_shut;
            PASS(0x801304E8, 1, next_stage == TallyStage::gate_shut);
        }
        else {
            BLOCK(0x801304B0, 2);
            // Reminder, gate_shut and gate_open come here and keep their stage, so the same speech
            // is picked again next time.
            self->state() = Conversation::waiting;
            goto clear_step;
        }
        JOIN(0x801304EC, 2);
        self->stage() = next_stage;
        self->state() = Conversation::waiting;
    clear_step:
        JOIN(0x801304F4, 1);
        // 0 is within_zone to await_player, which therefore starts by looking for speech and not
        // for a return to the zone.
        self->sub_state() = 0;
    finish:
        JOIN(0x801304F8, 2);
        return ret();
    }
}

// ---- the gate keeper ----

bool is_reached(Ptr<Gate> gate) { return gate && gate->reached(); }

/// While the gate is shut it speaks up by itself; afterwards only when spoken to.
Answer guard_gate() {
    constexpr Ref<Keeper> self{s0};
    constexpr Int stage{v1}, script{a1};

    ROUTINE(0x801305AC, 8) {
        frame.open();
        self = a0;
        stage = self->stage();
        if (stage == GateStage::open) {
            BLOCK(0x801305CC, 4);
            if (self->event() != spoken_to) goto finish;
            BLOCK(0x801305DC, 2);
            CALL(begin_scripted_scene(1, 2), 0x801305E4, 2);
        } else {
            BLOCK(0x801305EC, 6);
            // A missing gate counts as not reached, so a keeper without one says nothing here
            // before its stage is open.
            if (!is_reached(self->gate())) goto finish;
            BLOCK(0x80130604, 2);
            if (stage == GateStage::request) {
                BLOCK(0x80130618, 2);
                script = first_gate_greeting;
                goto greet;
            }
        }
        BLOCK(0x8013060C, 3);
        script = gate_greeting;
    greet:
        JOIN(0x80130620, 2);
        CALL(start_actor_script(self, script), 0x80130628, 3);
        self->script_status() = ScriptStatus::started;
        self->state() = Conversation::greeting;
    finish:
        JOIN(0x80130634, 4);
        return frame.ret();
    }
}

// The speech ends in one run of steps, which each stage joins at its own point.
namespace ending {
constexpr Ref<Keeper> self{a0};
constexpr Ref<Gate> gate{a1};
constexpr Int stage{v1};
// Addresses inside steps(): the first is its start, and the other three must match its ENTRY
// points.
constexpr Address late_stages = 0x801306DC, next_stage = 0x801306EC, release_player = 0x801306FC, over = 0x8013070C;

Answer choose_point() {
    ROUTINE(0x801306A4, 4) {
        // Until the script has run out, the jump to the last entry changes nothing, and the state
        // stays as it is.
        if (!script_ran_out(self)) return jump_to(over);
        BLOCK(0x801306B4, 4);
        stage = self->stage();
        gate = self->gate();
        // Request enters at next_stage and goes from 0 to 1; reminder enters at release_player and
        // stays 1. Opening enters at late_stages and goes from 2 to 3; open enters there too, but
        // fails the test for opening and only returns to waiting. steps() relies on self, gate and
        // stage still being in the registers loaded here.
        if (stage == GateStage::reminder) return jump_to(release_player);
        BLOCK(0x801306C4, 2);
        if (stage != GateStage::request) return jump_to(late_stages);
        BLOCK(0x801306CC, 2);
        return jump_to(next_stage);
    }
}

Answer steps() {
    ROUTINE(0x801306DC, 3) {
        // The test covers only arrivals at the top. Request and reminder jump into the middle of
        // this block without passing it, so whatever follows an ENTRY runs for them as well.
        if (stage == GateStage::opening) {
            BLOCK(0x801306E8, 8);
            // Once the stage is open, guard_gate no longer looks at the gate and waits to be
            // spoken to.
            self->flags() = addressable;
            ENTRY(0x801306EC, 7);
            ++self->stage();
            ENTRY(0x801306FC, 3);
            // If reached stayed set, guard_gate would greet again on its next call while the stage
            // is still reminder.
            if (gate) gate->reached() = false;
            objects_held = false;
        }
        JOIN(0x80130708, 3);
        self->state() = Conversation::waiting;
        ENTRY(0x8013070C, 2);
        return ret();
    }
}
}  // namespace ending

// ---- tilting the gate ----

enum Tilt { drop, lift_a_little, lift_fully };  // the low bits of the script's argument
enum TiltStep { starting, dropping, lifting };
// The mask and the flag share no bits: an argument of 0x82 gives tilt 2, lift_fully, and asks for
// the second branch at the end.
constexpr int tilt_mask = 0x0F, branch_at_end = 0x80, drop_speed = 12;

void start_lifting(Ptr<Keeper> self, Ptr<Gate> gate, s32 speed, s32 limit) {
    self->script_step() = lifting;
    gate->tilt_speed() = speed;
    gate->tilt_limit() = limit;
}

Answer start_tilt(Ref<Keeper> self, Ref<Gate> gate) {
    constexpr Int tilt{v1};

    SECTION(0x8012FF4C) {
        BLOCK(0x8012FF4C, 5);
        // This call only chooses the movement and its values; the gate itself first moves on the
        // next call.
        tilt = self->script_argument(0) & tilt_mask;
        RUN(0x8012FF60, 0x8012FF80, pass_unsigned_tree(tilt));
        SELECT(tilt)
        WHEN(drop) {
            BLOCK(0x8012FF88, 2);
            self->script_step() = dropping;
        }
        WHEN(lift_a_little) {
            BLOCK(0x8012FF90, 10);
            // From pitch 0 the sixth move reaches -48 exactly, which already counts as the end.
            start_lifting(self, gate, -8, -48);
            CALL(play_sound(23, 13, 0), 0x8012FFB8, 2);
        }
        WHEN(lift_fully) {
            BLOCK(0x8012FFC0, 6);
            // From pitch 0 the 43rd move gives -688, which the clamp brings back to -682.
            start_lifting(self, gate, -16, -682);
        }
        return done();
    }
}

/// A script step. Without a gate it ends at once, so that the script goes on.
Answer tilt_gate() {
    constexpr Ref<Keeper> self{s0};
    constexpr Ref<Gate> gate{a1};
    constexpr Int step{v1}, answer{v0}, pitch{v0}, limit{v1};

    ROUTINE(0x8012FF00, 9) {
        frame.open();
        self = a0;
        gate = self->gate();
        // Nothing here sets the step back to starting, so it must already be 0 when a new tilt
        // begins.
        step = self->script_step();
        // Comes before the steps because they write to the gate. The jump still passes through the
        // choice of answer, so the branch bit counts without a gate too.
        if (!gate) goto ended;
        RUN(0x8012FF24, 0x8012FF44, pass_unsigned_tree(step));
        SELECT(step)
        WHEN(starting) RUN(0x8012FF4C, 0x8012FFC0, start_tilt(self, gate));
        WHEN(dropping) {
            // Shut is pitch 0 and lifted is negative, so the drop adds: from -48 it takes four
            // moves, and from -682 the 57th gives 2, which is set to 0.
            IF (AT(0x8012FFD8, 7, (gate->pitch() += drop_speed) >= 0)) {
                BLOCK(0x8012FFF4, 4);
                gate->pitch() = 0;
                CALL(play_sound(24, 26, 0), 0x80130004, 2);
                goto ended;
            }
        }
        WHEN(lifting) {
            // The limit is read once, after the step, and kept for the clamp.
            IF (AT(0x8013000C, 12,
                   (pitch = (gate->pitch() += gate->tilt_speed()), limit = gate->tilt_limit(), pitch <= limit))) {
                BLOCK(0x8013003C, 1);
                gate->pitch() = limit;
            ended:
                JOIN(0x80130040, 5);
                // Reads the argument afresh, on a later call than the one that chose the tilt, so
                // it has to stay unchanged throughout the movement.
                answer = self->script_argument(0) & branch_at_end ? second_branch : go_on;
                PASS(0x80130054, 2, answer == go_on);
                goto finish;
            }
        }
        BLOCK(0x8013005C, 1);
        answer = call_again;
    finish:
        JOIN(0x80130060, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012FF00, tilt_gate());
BODY(stage_a, func_8013036C, await_player());
BODY(stage_a, func_80130484, finish_tally_speech());
BODY(stage_a, func_801305AC, guard_gate());
BODY(stage_a, func_801306A4, ending::choose_point());
// A body of its own, because choose_point reaches it by jumps and not by a call; the return in
// steps() ends the routine for both.
BODY(stage_a, func_801306DC, ending::steps());
