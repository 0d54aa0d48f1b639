// The two performers of the float event. Each follows event_step through an act of its own, and then plays for good.
#include "overlays/stage-b/float-event/float_event.h"

namespace stage_b::float_event {
namespace {

// Drives two actors, told apart by variant, through a scripted act and then an endless round of
// play. perform sets the actor up, then calls jumper_act or slider_act on each run, and these use
// state to choose the act's step. Most waiting steps compare event_step with the cue they need, so
// the event sets the pace and the performers only read it. The last step hands over to jumper_play
// or slider_play, which keep their phase in sub_state. After the step, the act advances the
// animation unless it is held.
struct Performer : Actor {
    // Holds the result of the latest run_motion_step. The act's step runs before the animation is
    // advanced, so may_start_playing sees the value from an earlier run, and a held animation
    // leaves it unchanged.
    FIELD(u8, animation_ended, 0x18)
    FIELD(s16, angle, 0x4E)
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(s16, floor_y, 0x60)
    FIELD(u8, animation_held, 0xBF)
};

enum Role { jumper, slider };
enum Animation { lunging, moving, playing, alert, resting };

// Steps run from 0 to 6. Step 6 never advances state, which is what keeps a performer playing for
// good.
constexpr int act_step_count = 7, last_act_step = 6, play_phase_count = 5;
constexpr int part_count = 5, model_slot = 38, animation_slot = 39;
constexpr int chirp_sound = 150, cry_sound = 151;
constexpr int usual_heading = 3 * quarter_turn;

constexpr Address part_table = 0x80143E78, animations = 0x80145910;
// The acts and the rounds are called by address, so these values must agree with the BODY lines at
// the end.
constexpr Routine jumper_plays{0x80136F24}, jumper_acts{0x80137108}, slider_plays{0x80137378}, slider_acts{0x80137514};

// The play routines save only ra because they keep the performer in a0, which a call may
// overwrite. Their phases therefore finish all field writes before the first call. The acts use
// self after calls and so hold it in s0, which they must save.
constexpr Frame play_frame{24, 16, ra}, act_frame{24, 16, s0, ra};
constexpr Ref<Performer> self{s0};
constexpr Int step{v1};

Call play(Ptr<Performer> performer, Animation animation) { return start_animation(performer, animations, animation); }
Call call_out(s32 sound) { return play_sound(sound, 0, -20); }
// The period must be a power of two, since period - 1 serves as a bit mask. A period of 8 gives
// mask 7 and is true at ticks 0, 8 and 16.
bool on_beat(s32 period) { return (frame_tick & (period - 1)) == 0; }

bool may_start_playing() { return event_step == performers_at_play && self->animation_ended(); }

/// RUN(first, first + 0x08, ...)
Answer animate_unless_held() {
    SECTION(0) {
        if (self->animation_held()) return done();
        BLOCK(0x00, 2);
        CALL(run_motion_step(self), 0x08, 1);
        self->animation_ended() = v0;
        return done();
    }
}

// ---- playing: a round of timed phases that ends where it began ----

constexpr Ref<Performer> idler{a0};

/// What one frame of a phase adds.
struct Glide {
    s32 y, z, pitch;
};

/// Answers whether the phase is over.
bool glide(Glide by) {
    idler->y() += by.y;
    idler->z() += by.z;
    // The move is made on the run that ends the phase too, so a timer of 30 gives exactly thirty
    // moves. The timer must start above zero, or this test misses its end.
    const bool over = --idler->timer() == 0;
    idler->rotation_x() += by.pitch;
    return over;
}

void start_next_phase(s32 frames) {
    idler->timer() = frames;
    ++idler->sub_state();
}

void start_next_phase(s32 frames, bool animation_held) {
    idler->timer() = frames;
    idler->animation_held() = animation_held;
    ++idler->sub_state();
}

/// Draws back, takes aim, lunges and rests.
Answer jumper_play() {
    // The moves must cancel out, or the jumper would drift a little with every round. Drawing back
    // for 30 frames adds -120 to y, 120 to z and 480 to pitch; the lunge of 10 frames adds 120,
    // -120 and -480. With one run to start, 30 to aim and 120 to rest, a round takes 191 runs.
    constexpr Table<u32> phases{0x8010A2FC};

    ROUTINE(0x80136F24, 14) {
        play_frame.open();
        if ((step = idler->sub_state()) >= play_phase_count) goto finish;
        JUMP(phases[step])
        CASE(0x80136F5C, 6) start_next_phase(30);
        CASE(0x80136F74, 16) {
            // While drawing back and aiming, the jumper shares one chirp test with a period of 8;
            // at rest the period is 16. The run that ends either phase skips the test.
            if (!glide({.y = -4, .z = 4, .pitch = 16})) goto chirp_quickly;
            BLOCK(0x80136FB4, 7);
            start_next_phase(30);
            CALL(play(idler, alert), 0x80136FD0, 2);
        }
        CASE(0x80136FE8, 7) {
            if (--idler->timer() != 0) {
            chirp_quickly:
                BLOCK(0x80137038, 3);
                if (on_beat(8)) goto chirp;
                goto finish;
            }
            BLOCK(0x80137004, 11);
            // The hold takes effect in this same run, because the act advances the animation after
            // this routine returns. The lunging animation is therefore not stepped until the tenth
            // glide clears the hold.
            start_next_phase(10, true);
            CALL(play(idler, lunging), 0x80137030, 2);
            CALL(call_out(cry_sound), 0x801370F8);
        }
        CASE(0x80137044, 16) {
            if (!glide({.y = 12, .z = -12, .pitch = -48})) goto finish;
            BLOCK(0x80137084, 8);
            start_next_phase(120, false);
            CALL(play(idler, playing), 0x801370A4, 2);
        }
        CASE(0x801370AC, 12) {
            if (--idler->timer() == 0) {
                idler->timer() = 30;
                idler->sub_state() = 0;
            } else if (on_beat(16)) {
            chirp:
                BLOCK(0x801370E8, 4);
                CALL(call_out(chirp_sound), 0x801370F8);
            }
        }
        END_JUMP
    finish:
        BLOCK(0x801370F8, 4);
        return play_frame.ret();
    }
}

/// Sways out in two phases and back in two.
Answer slider_play() {
    // Two phases out and two back must sum to zero here as well. Going out, 30 and 10 frames add
    // -50 to y, -160 to z and -360 to pitch; coming back, 5 and 15 frames add 50, 160 and 360.
    constexpr Table<u32> phases{0x8010A334};

    ROUTINE(0x80137378, 14) {
        play_frame.open();
        if ((step = idler->sub_state()) >= play_phase_count) goto finish;
        JUMP(phases[step])
        CASE(0x801373B0, 8) {
            start_next_phase(30);
            CALL(play(idler, moving), 0x80137470);
        }
        CASE(0x801373D0, 15) {
            if (glide({.y = -1, .z = -4, .pitch = -8})) start_next_phase(10);
        }
        CASE(0x80137414, 16) {
            if (!glide({.y = -2, .z = -4, .pitch = -12})) goto finish;
            BLOCK(0x80137454, 7);
            start_next_phase(5);
            CALL(play(idler, playing), 0x80137470, 2);
        }
        CASE(0x80137478, 15) {
            if (glide({.y = 4, .z = 8, .pitch = 24})) start_next_phase(15);
        }
        CASE(0x801374C8, 15) {
            if (glide({.y = 2, .z = 8, .pitch = 16})) idler->sub_state() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80137504, 4);
        return play_frame.ret();
    }
}

// ---- the acts; a performer that appears after the event has begun skips its act ----

void take_off() {
    // Negative y is up. The speed counts in 1/256 of a unit per run, so -2048 starts the jump at 8
    // units a run.
    self->vertical_speed() = -2048;
    self->vertical_acceleration() = 128;
    ++self->state();
    // The take-off height becomes the floor, so the jumper lands at the height it left.
    self->floor_y() = self->y();
}

/// It falls faster than it rose.
void jump() {
    const s16 speed = self->vertical_speed();
    const s16 next_speed = self->vertical_speed() = speed + self->vertical_acceleration();
    // The move uses the speed from before this run's acceleration. Sixteen runs rise 68 units in
    // all, and the seventeenth moves nothing but brings the speed to 128 and doubles the
    // acceleration. The fall then covers 60.5 units in eleven runs and 72 in twelve, so the
    // twelfth passes the floor and y is set back to it.
    self->fine_y() += speed * 256;
    if (next_speed > 0) self->vertical_acceleration() = 256;
    const s16 y = self->y(), floor_y = self->floor_y();  // the height before the floor
    if (y < floor_y) return;
    ++self->state();
    self->y() = self->floor_y();
}

Answer jumper_act() {
    constexpr Table<u32> steps{0x8010A314};
    constexpr int upright_pitch = 448;

    ROUTINE(0x80137108, 16) {
        act_frame.open();
        self = a0;
        if ((step = self->state()) >= act_step_count) goto animate;
        JUMP(steps[step])
        CASE(0x80137148, 12) {
            if (event_step == event_not_begun) {
                ++self->state();
                CALL(play(self, lunging), 0x80137178, 3);
                self->rotation_x() = -768;
            } else {
                self->state() = last_act_step;
                CALL(play(self, resting), 0x8013719C, 6);
                // The skipped steps would have left this heading and pitch behind, so they are set
                // here by hand.
                self->heading() = usual_heading;
                self->rotation_x() = upright_pitch;
                self->angle() = 0;
            }
        }
        CASE(0x801371B4, 5) {
            // The test is for equality, so the jumper stays in this step for as long as event_step
            // holds any other value, a later one included.
            if (event_step != float_arrived) goto animate;
            BLOCK(0x801371C8, 7);
            ++self->state();
            CALL(play(self, alert), 0x801371E4, 8);
            self->heading() = quarter_turn;
            self->rotation_x() = upright_pitch;
            CALL(call_out(cry_sound), 0x80137204, 2);
        }
        CASE(0x8013720C, 5) {
            if (event_step != performers_cued) goto animate;
            BLOCK(0x80137220, 9);
            take_off();
        }
        CASE(0x80137244, 21) jump();
        CASE(0x801372A8, 5) {
            CALL(play(self, moving), 0x801372BC, 6);
            self->heading() = usual_heading;
            ++self->state();
        }
        CASE(0x801372D4, 9) {
            // Playing waits for two things: the event must reach performers_at_play and the moving
            // animation must have ended. The chirp below is tested either way.
            if (may_start_playing()) {
                BLOCK(0x801372F8, 4);
                CALL(play(self, playing), 0x80137308, 4);
                ++self->state();
            }
            JOIN(0x80137318, 6);
            if (on_beat(16)) {
                BLOCK(0x80137330, 3);
                CALL(call_out(chirp_sound), 0x8013733C, 2);
            }
        }
        CASE(0x80137344, 2) CALL(jumper_plays(self), 0x8013734C);
        END_JUMP
    animate:
        BLOCK(0x8013734C, 4);
        RUN(0x8013735C, 0x80137364, animate_unless_held());
        JOIN(0x80137368, 4);
        return act_frame.ret();
    }
}

/// Each of its two slides lasts one frame more than it is given.
Answer slider_act() {
    constexpr Table<u32> steps{0x8010A34C};
    // This is 6.25 units a run in z. The first slide, with timer 8, makes 9 moves for 56.25 units
    // and also adds 90 to y; the second, with timer 16, makes 17 moves for 106.25.
    constexpr s32 slide_speed = 0x64000;

    ROUTINE(0x80137514, 16) {
        act_frame.open();
        self = a0;
        if ((step = self->state()) >= act_step_count) goto animate;
        JUMP(steps[step])
        CASE(0x80137554, 12) {
            if (event_step == event_not_begun) {
                ++self->state();
                CALL(play(self, resting), 0x80137584, 12);
                self->heading() = usual_heading;
                self->rotation_x() = 1856;
                self->z() -= 150;
                self->y() -= 80;
            } else {
                self->state() = last_act_step;
                CALL(play(self, playing), 0x801375C8, 3);
                self->heading() = usual_heading;
            }
        }
        CASE(0x801375D4, 5) {
            if (event_step != float_arrived) goto animate;
            BLOCK(0x801375E8, 4);
            CALL(play(self, alert), 0x801375F8, 7);
            self->heading() = usual_heading;
            self->rotation_x() = 0;
            self->timer() = 8;
            ++self->state();
        }
        CASE(0x80137614, 16) {
            self->y() += 10;
            self->fine_z() += slide_speed;
            if (--self->timer() == -1) ++self->state();
        }
        CASE(0x8013765C, 5) {
            if (event_step != performers_cued) goto animate;
            BLOCK(0x80137670, 4);
            CALL(play(self, moving), 0x80137680, 4);
            self->timer() = 16;
            ++self->state();
        }
        CASE(0x80137690, 13) {
            // The end is noted before the move, but the move is still made on that last run.
            const bool slide_over = --self->timer() == -1;
            self->fine_z() += slide_speed;
            if (slide_over) ++self->state();
        }
        CASE(0x801376CC, 9) {
            if (!may_start_playing()) goto animate;
            BLOCK(0x801376F0, 4);
            CALL(play(self, playing), 0x80137700, 5);
            ++self->state();
        }
        CASE(0x80137714, 2) CALL(slider_plays(self), 0x8013771C);
        END_JUMP
    animate:
        BLOCK(0x8013771C, 4);
        RUN(0x8013772C, 0x80137734, animate_unless_held());
        JOIN(0x80137738, 4);
        return act_frame.ret();
    }
}

Answer perform() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x80137748, 11) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x8013779C, 8);
            s1 = resource_ptr_table;
            CALL(resident_800519E0(self, part_count, resource_ptr_table[model_slot], part_table), 0x801377BC, 2);
            // On a nonzero result main_state stays at set_up, so the whole block runs again next
            // time.
            if (v0) goto finish;
            BLOCK(0x801377C4, 6);
            self->resource() = resource_ptr_table[animation_slot];
            CALL(play(self, lunging), 0x801377DC, 8);
            v1 = self->main_state();  // read before the rotation is cleared
            clear_rotation(self);
            self->animation_held() = false;
            self->main_state() = v1 + 1;
        }
        WHEN(Life::running) {
            BLOCK(0x801377FC, 8);
            SELECT(self->variant())
            WHEN(jumper) CALL(jumper_acts(self), 0x80137824, 2);
            WHEN(slider) CALL(slider_acts(self), 0x80137834);
            BLOCK(0x80137834, 4);
            // This and the two calls below are reached for any variant, even one that is neither
            // jumper nor slider and so has no act.
            self->visible() = true;
            CALL(resident_80077E7C(self), 0x80137844, 2);
            CALL(resident_800518FC(self), 0x8013784C, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x80137854, 2);
            CALL(release_actor(self), 0x8013785C);
        }
    finish:
        BLOCK(0x8013785C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::float_event

BODY(stage_b, func_80136F24, float_event::jumper_play());
BODY(stage_b, func_80137108, float_event::jumper_act());
BODY(stage_b, func_80137378, float_event::slider_play());
BODY(stage_b, func_80137514, float_event::slider_act());
BODY(stage_b, func_80137748, float_event::perform());
