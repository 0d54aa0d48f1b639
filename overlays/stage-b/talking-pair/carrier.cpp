// The carrier of the talking pair, who looks about while he waits and makes the companion from the second item.
#include "overlays/stage-b/talking-pair/partner.h"

namespace stage_b::talking_pair {
namespace {

/// Values of the companion's state.
enum CompanionState { carried, flying, resting };

constexpr Looks looks{
    .part_count = 8, .model_slot = 43, .motion_slot = 44, .part_table = 0x8013FEFC, .motions = 0x801461BC};
// These are reached by address through run_frame; wait and speak are carrier_waits and
// carrier_speaks below.
constexpr Workers workers{.wait{0x8013A518}, .greet{0x8013A7F8}, .speak{0x8013A6B8}};
constexpr Address joining_script = 0x80142478;
constexpr Routine spawn_companion{0x8011C364};

constexpr int second_item = 149, look_speed = 64;

Answer carrier() {
    constexpr Int life{s0};

    ROUTINE(0x8013A294, 12) {
        behaviour_frame.open();
        partner = a0;
        s2 = 1;
        SELECT(life = partner->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x8013A2EC, 8);
            RUN(0x8013A30C, 0x8013A330, dress(looks));
            // Without a successful dress neither the pose nor start_running is reached.
            if (!passed()) goto finish;
            // The stage reached earlier decides how he is found: content faces a quarter turn with
            // the companion already resting, unmet faces half a turn, and any other stage only
            // strikes the pose.
            SELECT(partner->stage())
            WHEN(content) {
                CALL(strike_pose(), 0x8013A36C, 5);
                partner->heading() = quarter_turn;
                CALL(spawn_companion(partner, resting), 0x8013A380, 2);
            }
            WHEN(unmet) {
                CALL(strike_pose(), 0x8013A410, 2);
                partner->heading() = half_turn;
            }
            else CALL(strike_pose(), 0x8013A3F8, 2);
            JOIN(0x8013A418, 20);
            start_running(194, state_read_last);
            // Drops any cue left over, so that he does not start the joining script on his first
            // waiting frame.
            coupling_trigger = no_cue;
            // The companion spawned above for content is not kept here; the field is filled only
            // by make_companion.
            partner->companion() = nullptr;
        }
        WHEN(Life::running) RUN(0x8013A468, 0x8013A4F0, run_frame(workers));
        WHEN(Life::released) {
            BLOCK(0x8013A4F8, 2);
            CALL(release_actor(partner), 0x8013A500);
        }
    finish:
        BLOCK(0x8013A500, 6);
        return behaviour_frame.ret();
    }
}

constexpr Ref<Partner> self{s0};

/// Pauses and short turns to either side, each of random length.
Answer look_about() {
    enum { pausing, turning };
    constexpr Int random{v0};

    SECTION(0x8013A600) {
        SELECT(self->sub_state())
        WHEN(pausing) {
            BLOCK(0x8013A600, 8);
            if (--self->timer() >= 0) return done();
            CALL(resident_rand(), 0x8013A628, 6);
            // The low bit of the random number picks the side. Each turn picks afresh, so turns
            // may follow one another to the same side.
            self->turn_speed() = random & 1 ? look_speed : -look_speed;
            CALL(resident_rand(), 0x8013A640, 7);
            // Gives 6 to 21, hence 7 to 22 turning frames, as the heading moves before the timer
            // is tested. At 64 a frame that is a turn of 448 to 1408.
            self->timer() = (random & 15) + 6;
            ++self->sub_state();
        }
        WHEN(turning) {
            BLOCK(0x8013A65C, 12);
            self->heading() = (self->heading() + self->turn_speed()) & angle_mask;
            if (--self->timer() >= 0) return done();
            self->sub_state() = pausing;
            CALL(resident_rand(), 0x8013A694, 3);
            // Gives 30 to 93, hence a pause of 31 to 94 frames.
            self->timer() = (random & 63) + 30;
        }
        return done();
    }
}

void start_greeting() {
    mark_script_started(self);
    self->state() = greeting;
}

// A greeting starts in two ways: the main actor speaks to him, or the partner has set
// carrier_cued. Only the first begins the scripted scene here. With neither, he looks about as
// long as his stage is below wanting_second.
Answer carrier_waits() {
    ROUTINE(0x8013A518, 10) {
        behaviour_frame.open();
        self = a0;
        if (is_spoken_to(self)) {
            BLOCK(0x8013A540, 3);
            CALL(begin_scripted_scene(1, 1), 0x8013A54C, 8);
            if (has_news(self)) {
                CALL(start_actor_script(self, joining_script), 0x8013A580, 3);
                // Passes the turn to the other of the pair, and only when there is news; the
                // common sequence leaves the trigger alone.
                coupling_trigger = spokesman_cued;
            } else {
                CALL(start_actor_script(self, common_trigger_sequence), 0x8013A56C, 2);
            }
            JOIN(0x8013A58C, 4);
            start_greeting();
            goto finish;
        }
        BLOCK(0x8013A59C, 4);
        if (coupling_trigger == carrier_cued) {
            BLOCK(0x8013A5AC, 4);
            CALL(start_actor_script(self, joining_script), 0x8013A5BC, 5);
            start_greeting();
            // Overwrites carrier_cued, so the cue is taken once and handed on in the same step.
            coupling_trigger = spokesman_cued;
        } else {
            BLOCK(0x8013A5D0, 10);
            if (self->stage() < wanting_second) RUN(0x8013A600, 0x8013A694, look_about());
        }
    finish:
        JOIN(0x8013A6A0, 6);
        return behaviour_frame.ret();
    }
}

void end_speech() {
    // Tested on a copy, so the increment cannot affect the other comparisons. Stages not listed
    // stay as they are, and speaking to him again finds him at the same stage.
    const u8 stage = self->stage();
    if (stage == given_first) progress_variant_bits |= variant_2_ended;
    if (stage == unmet || stage == given_first || stage == given_second) ++self->stage();
    self->state() = waiting;
    // Back to 0, which is pausing for look_about.
    self->sub_state() = 0;
}

void let_fly(Ptr<Actor> companion) {
    companion->state() = flying;
    companion->sub_state() = 0;
}

/// His script advances the even sub-states, and each odd one is acted on here.
Answer make_companion() {
    // Each step ends with an increment to an even number, where nothing is done until the script
    // moves on. This keeps every action to one frame.
    enum { bringing_out = 1, lifting = 3, throwing = 5 };
    constexpr Ref<Actor> made{v0};

    SECTION(0x8013A79C) {
        SELECT(self->sub_state())
        WHEN(bringing_out) {
            CALL(spawn_companion(self, carried), 0x8013A79C, 2);
            self->companion() = made;
            // With no companion made the sub-state stays at 1, so the spawn is tried again on the
            // next frame, and the two calls for the second item wait until it succeeds.
            if (!made) return done();
            BLOCK(0x8013A7A4, 3);
            CALL(resident_8004ED0C(second_item, 4), 0x8013A7B0, 3);
            CALL(resident_8004D650(second_item, 1), 0x8013A7BC, 2);
        }
        // This and the throw use the companion without a test, and so rely on the first step
        // having stored one.
        WHEN(lifting) self->companion()->sub_state() = 1;
        WHEN(throwing) let_fly(self->companion());
        else return done();

        BLOCK(0x8013A7D8, 4);
        ++self->sub_state();
        return done();
    }
}

Answer carrier_speaks() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8013A6B8, 8) {
        frame.open();
        self = a0;
        if (speech_is_over(self)) {
            BLOCK(0x8013A6D8, 18);
            end_speech();
        } else {
            BLOCK(0x8013A744, 12);
            // The companion is made during the speech of this one stage; when that speech ends,
            // end_speech moves the stage on, so it does not happen again.
            if (self->stage() == given_second) RUN(0x8013A79C, 0x8013A7D8, make_companion());
        }
        JOIN(0x8013A7E8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::talking_pair

BODY(stage_b, func_8013A294, talking_pair::carrier());
BODY(stage_b, func_8013A518, talking_pair::carrier_waits());
BODY(stage_b, func_8013A6B8, talking_pair::carrier_speaks());
