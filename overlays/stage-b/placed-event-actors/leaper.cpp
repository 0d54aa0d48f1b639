// The leaper: a talker who is sent down a slope and off its ramp, is then carried to a ledge, and takes its leave.
#include "game/copy.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::placed_event_actors {
namespace {

// Runs one actor through a slide, a leap, a wait at the landing place and a farewell on a ledge.
// leaper() dispatches on the main state: set-up places the actor, running shows it and lets it
// alight, ending hands it to be_handled, and released gives it up. The state says which part of
// the story applies, and the sub-state counts steps within that part. leap_progress is kept
// outside the record, so a later set-up can put an actor that has leapt at its landing place. The
// helpers share the actor through s0, which a routine must load before running them.
enum State { on_slope, stranded, alighting, delivered };
// Values of the sub-state during alighting, advanced by adding 1, so their order is the order of
// events.
enum Alighting { dropping, awaiting_main_actor, taking_leave };
// Names the script now playing; when it finishes, the step tells take_leave what comes next.
enum Leave { greeting, thanking, parting };

constexpr u8 has_leapt = 0x02, has_alighted = 0x04;  // in leap_progress
constexpr u8 just_landed = 0x80;                     // in the contact byte

constexpr int sliding_motion = 106, leaping_motion = 105, landing_motion = 102;
constexpr int carried_motion = 21, dropping_motion = 25, alighting_motion = 195;

// It slides against the path, so its speeds are negative.
constexpr int push_speed = -4096, fastest_slide = -16384, slowest_slide = -6144, ramp_slope = 641;
// y grows downwards, so the lift is negative. Adding 512 per call brings -10240 to 0 on the 20th
// call and to the limit of 15872 on the 51st.
constexpr int leap_speed = -11264, leap_lift = -10240, air_drag = 112, leap_gravity = 512, terminal_speed = 15872;

constexpr int foot_offset = 128, splash_depth = 80, ledge_y = -7633;

constexpr Address greeting_script = 0x80141D18, thanks_script = 0x80141CB0, parting_script = 0x80141D30,
                  freed_parting_script = 0x80141D48;
// Holds one entry per leap step; slide_and_leap compares the step with leap_steps before it
// indexes the table.
constexpr Table<u32> leap_cases{0x8010A1BC};
constexpr int leap_steps = 5;

// The first is the stand-alone set-up of the first event actor; the other two are slide_and_leap
// and alight_and_leave below, called by address.
constexpr Routine set_up_as_lookout{0x8012FBD8}, leap{0x80130344}, alight{0x801308E8};

// Saves s1 and s2 too, since leaper and alight_and_leave write both.
constexpr Frame full_frame{32, 16, s0, s1, s2, ra};
constexpr Ref<PlacedEventActor> self{s0};

Call splash_at(Address position) { return spawn_effect_at(13, position, -20); }
Call play_splash() { return play_sound(138, 11, -50); }
Call play_thud() { return play_sound(3, 0, 0); }

/// Changes to a motion that is not playing already. The caller marks the block 16 bytes after its last.
Answer request_motion(int motion, int blend, Call (*choose_set)(Ptr<PlacedEventActor>) = use_common_motions) {
    SECTION(0x80130714) {
        // Lets callers ask again without restarting a motion; the motion set is then left alone as
        // well.
        if (self->request_guard() == motion) return done();
        BLOCK(0x80130714, 3);
        CALL(choose_set(self), 0x80130720, 4);
        return leave_to_callee(set_actor_motion(self, motion, blend), 0x80130730);
    }
}

/// The caller marks the block 12 bytes on.
Answer keep_to_ground() {
    SECTION(0x801303F0) {
        // Moves 8 down before the ground test, so that the actor follows ground that falls away
        // beneath it. Callers read the contact byte afterwards.
        self->y() += 8;
        CALL(land_on_ground(self, 0, foot_offset), 0x801303F0, 3);
        return leave_to_callee(resident_8004130C(self, true), 0x801303FC);
    }
}

// ---- the slide and the leap ----

Answer move_on(bool in_air) {
    SECTION(0x80130444) {
        CALL(stage_objects::perform_move(self, in_air), 0x80130444, 2);
        CALL(resident_80041AC0(self), 0x8013044C, 2);
        CALL(animate_actor(self), 0x80130454, 7);
        return done();
    }
}

Answer start_slide() {
    SECTION(0x80130390) {
        // Paired with end_scripted_scene in get_up, the last step of the leap.
        CALL(begin_scripted_scene(1, 1), 0x80130390, 6);
        self->reversed() = true;
        RUN(0x801303A8, 0x801303B4, request_motion(sliding_motion, 0));
        BLOCK(0x801303C4, 11);
        // The main actor's speed carries over into the push: with that at 0 the slide starts at
        // -4096.
        self->speed() = main_actor->speed() + push_speed;
        RUN(0x801303F0, 0x801303F0, keep_to_ground());
        BLOCK(0x801303FC, 4);
        ++self->sub_state();
        return done();
    }
}

/// Gathers speed until the ground is level.
Answer slide_down() {
    SECTION(0x80130444) {
        // With a speed of -4096 and a roll of 200 the result is -4896; the limit keeps it from
        // going below -16384.
        if ((self->speed() -= 4 * self->roll()) < fastest_slide) self->speed() = fastest_slide;
        RUN(0x80130444, 0x80130454, move_on(false));
        RUN(0x80130470, 0x80130470, keep_to_ground());
        BLOCK(0x8013047C, 10);
        // Level ground counts only with contact, so a moment off the ground does not end the
        // descent.
        if (self->contact() && self->path_slope() == 0) ++self->sub_state();
        return done();
    }
}

/// Loses speed until the ramp is steep enough to leap from.
Answer slide_up() {
    SECTION(0x801304B0) {
        RUN(0x801304B0, 0x801304C0, move_on(false));
        RUN(0x801304DC, 0x801304DC, keep_to_ground());
        BLOCK(0x801304E8, 15);
        // The other limit: the speed is kept at -6144 or faster, so the climb cannot bring it to a
        // stop before the ramp is steep enough.
        if ((self->speed() += 4 * self->path_slope()) > slowest_slide) self->speed() = slowest_slide;
        if (!self->contact()) return done();
        BLOCK(0x80130524, 12);
        if (self->path_slope() < ramp_slope) return done();
        // Replaces the slide's speed, so the leap starts with the same two speeds however fast the
        // actor arrived.
        self->speed() = leap_speed;
        self->vertical_speed() = leap_lift;
        RUN(0x80130554, 0x80130560, request_motion(leaping_motion, 6));
        BLOCK(0x80130570, 5);
        ++self->sub_state();
        return done();
    }
}

Answer fly() {
    // A copy on the stack, so the splash can be placed 80 lower without moving the actor.
    constexpr LocalRecord<Position> feet{16};

    SECTION(0x801305B0) {
        // The drag works towards 0 from below and stops there, so the flight cannot turn back.
        // From -11264 that would take 101 calls.
        if ((self->speed() += air_drag) >= 0) self->speed() = 0;
        RUN(0x801305B0, 0x801305C0, move_on(true));
        JOIN(0x801305DC, 14);
        if ((self->vertical_speed() += leap_gravity) > terminal_speed) self->vertical_speed() = terminal_speed;
        move_down(self, self->vertical_speed());
        // No ground test while it rises or hangs still; otherwise it could land at once on the
        // ramp it has just left. From the lift of -10240 the first test comes on the 21st call.
        if (self->vertical_speed() <= 0) return done();
        CALL(land_on_ground(self, 0, foot_offset), 0x80130614, 4);
        if (!self->contact()) return done();
        BLOCK(0x80130624, 21);
        copy_words(word(feet), self->position(), Position::size);
        feet->y() += splash_depth;
        // Drops the immovable flag that set_up gives at the top of the slope.
        self->flags() = ActorFlag::active;
        if (stage_is_freed()) {
            CALL(play_thud(), 0x8013069C);
        } else {
            CALL(splash_at(word(feet)), 0x80130678, 9);
            CALL(play_splash(), 0x8013069C);
        }
        BLOCK(0x8013069C, 12);
        self->speed() = 0;
        ++self->sub_state();
        // Undoes the hide_shadow that set_up did at the top of the slope.
        show_shadow(self);
        RUN(0x801306CC, 0x801306D8, request_motion(landing_motion, 4));
        BLOCK(0x801306E8, 2);
        return done();
    }
}

Answer get_up() {
    constexpr int still_playing = 2;

    SECTION(0x801306F8) {
        CALL(advance_animation(self), 0x801306F8, 7);
        // Nothing below happens until the landing motion is over.
        if (v0 == still_playing) return done();
        RUN(0x80130714, 0x80130720, request_motion(motion_226, 0));
        BLOCK(0x80130730, 11);
        // Leaving the ending state stops leaper() from calling be_handled on the next call.
        self->main_state() = Life::running;
        self->sub_state() = 0;
        self->state() = on_slope;
        // Makes a later set-up choose the landing place and the stranded state.
        leap_progress |= has_leapt;
        a0 = self;  // not an argument, but the callee finds it there
        return leave_to_callee(end_scripted_scene(), 0x8013075C);
    }
}

Answer slide_and_leap() {
    // Larger than the other frames: the saved registers start at 32, which leaves 16 to 31 for the
    // position that fly() keeps at offset 16.
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x80130344, 16) {
        frame.open();
        self = a0;
        // A step of 5 or more does nothing; the test also keeps the jump within its table.
        if ((step = self->sub_state()) < leap_steps) {
            JUMP(leap_cases[step])
            CASE(0x80130384, 3) {
                RUN(0x80130390, 0x801303FC, start_slide());
                // Step 0 runs on into step 1, so the first call both starts the slide and moves
                // the actor. On level ground that call can take the sub-state from 0 to 2.
                JOIN(0x8013040C, 14);
                RUN(0x80130444, 0x8013047C, slide_down());
            }
            ALSO(0x8013040C);
            CASE(0x801304A4, 3) RUN(0x801304B0, 0x80130570, slide_up());
            CASE(0x80130584, 11) RUN(0x801305B0, 0x801306E8, fly());
            CASE(0x801306F0, 2) RUN(0x801306F8, 0x80130730, get_up());
            END_JUMP
        }
        BLOCK(0x8013075C, 4);
        return frame.ret();
    }
}

// ---- on the ledge ----

Answer drop() {
    SECTION(0x80130944) {
        CALL(follow_path(self), 0x80130944, 13);
        // The speed is raised before it is used: from 0 with an acceleration of 384 the first two
        // calls move by 384 and 768.
        move_down(self, self->vertical_speed() += self->fall_acceleration());
        CALL(land_on_ground(self, 0, foot_offset), 0x80130978, 10);
        if (!self->contact()) return done();
        if (stage_is_freed()) {
            CALL(play_thud(), 0x801309E4);
        } else {
            // The splash takes the address of the actor's own position, so y is lowered for the
            // call and put back straight after.
            self->y() += splash_depth;
            CALL(splash_at(self->position()), 0x801309B8, 11);
            self->y() -= splash_depth;
            CALL(play_splash(), 0x801309E4);
        }
        BLOCK(0x801309E4, 9);
        self->vertical_speed() = 0;
        show_shadow(self);
        RUN(0x80130A08, 0x80130A14, request_motion(alighting_motion, 4));
        BLOCK(0x80130A24, 14);
        self->heading() -= 200;
        leap_progress |= has_alighted;
        ++self->sub_state();
        return done();
    }
}

// Call it after the script has been started; marking the script as playing holds take_leave back
// until that script ends.
void start_leave_step(Leave step) {
    mark_script_playing(self);
    self->step() = step;
}

Answer take_leave() {
    SECTION(0x80130AA4) {
        CALL(resident_80041098(self), 0x80130AA4, 6);
        // The step is not examined while a script runs, so one step is taken per finished script.
        if (!script_finished(self)) return done();
        BLOCK(0x80130AC4, 12);
        SELECT(self->step())
        WHEN(greeting) {
            self->script_choice() = 11;
            CALL(start_actor_script(self, thanks_script), 0x80130B00, 5);
            start_leave_step(thanking);
        }
        WHEN(thanking) {
            CALL(start_actor_script(self, stage_is_freed() ? freed_parting_script : parting_script), 0x80130B40, 5);
            start_leave_step(parting);
        }
        // leaper() releases the actor on its next call.
        WHEN(parting) self->main_state() = Life::released;
        return done();
    }
}

Answer alight_and_leave() {
    constexpr Int stage{s1};

    ROUTINE(0x801308E8, 16) {
        full_frame.open();
        self = a0;
        s2 = 1;
        SELECT(stage = self->sub_state())
        WHEN(dropping) RUN(0x80130944, 0x80130A24, drop());
        WHEN(awaiting_main_actor) {
            // move_to_ledge lifts the main actor as well, so the greeting waits for that landing
            // too.
            if (main_actor->contact() & just_landed) {
                CALL(start_actor_script(self, greeting_script), 0x80130A80, 7);
                start_leave_step(greeting);
                ++self->sub_state();
            }
        }
        WHEN(taking_leave) RUN(0x80130AA4, 0x80130B40, take_leave());
        BLOCK(0x80130B5C, 6);
        return full_frame.ret();
    }
}

// ---- its life ----

/// It stands at the top of the slope or, once it has leapt, where it came down.
Answer set_up() {
    constexpr Int dressed{v0}, idle_motion{s1};

    SECTION(0x80130BD8) {
        CALL(set_up_as_lookout(self), 0x80130BD8, 7);
        idle_motion = 5;
        // The main state has not moved on, so set-up is tried again on the next call.
        if (!dressed) return done();
        self->rest_value() = idle_motion;
        RUN(0x80130BF4, 0x80130C00, request_motion(motion_226, 0));
        BLOCK(0x80130C10, 22);
        // Cleared before the placing below, so no contact from earlier is taken for a new one.
        self->contact() = 0;
        if (leap_progress & has_leapt) {
            self->x() = 5568;
            self->y() = -7400;
            self->flags() = ActorFlag::active;
            self->z() = 4791;
            self->zone() = 1;
            CALL(stage_objects::place_on_ground(self, foot_offset, 1, 0), 0x80130CA4, 8);
            self->state() = stranded;
        } else {
            self->x() = 4263;
            self->y() = -7470;
            self->z() = 6464;
            self->flags() = ActorFlag::active | ActorFlag::immovable;
            self->zone() = 36;
            hide_shadow(self);
            CALL(stage_objects::place_on_ground(self, foot_offset, 0, 0), 0x80130C6C, 8);
            self->state() = on_slope;
        }
        // Runs for both places, after the position is final.
        RUN(0x80130CC4, 0x80130CC4, keep_to_ground());
        BLOCK(0x80130CD0, 5);
        ++self->main_state();
        return done();
    }
}

/// The caller marks the block 8 bytes after its last.
Answer show() {
    constexpr Int in_view{v0};

    SECTION(0x80130D04) {
        CALL(test_visibility_by_zone(self), 0x80130D04, 4);
        // Out of view, neither the animation nor the model is brought up to date here.
        if (!in_view) return done();
        CALL(animate_actor(self), 0x80130D14, 2);
        return leave_to_callee(update_jointed_model(self), 0x80130D1C);
    }
}

/// Sets it and the main actor above the ledge, to drop onto that.
Answer move_to_ledge() {
    SECTION(0x80130D88) {
        CALL(begin_scripted_scene(1, 1), 0x80130D88, 22);
        // Both get the same height, and z values of 4712 and 4910 keep them 198 apart.
        main_actor->y() = ledge_y;
        main_actor->z() = 4712;
        self->flags() = set_up_flags;
        self->z() = 4910;
        self->top() = 128;
        self->height() = 256;
        self->y() = ledge_y;
        self->reversed() = true;
        // Must be 0, since drop() adds to the speed it finds.
        self->vertical_speed() = 0;
        self->fall_acceleration() = 384;
        CALL(resident_8004130C(self, false), 0x80130DE0, 4);
        RUN(0x80130DF0, 0x80130DFC, request_motion(dropping_motion, 0));
        BLOCK(0x80130E0C, 8);
        // Returning to running is what makes leaper() call alight, from the next call on.
        self->main_state() = Life::running;
        self->state() = alighting;
        // Needed because the stranded case leaves the sub-state at 1, which would skip the drop.
        self->sub_state() = dropping;
        // Stays hidden until drop() reaches the ground and shows it again.
        hide_shadow(self);
        return done();
    }
}

/// A contact with the main actor has set it going, or has picked it up.
Answer be_handled() {
    SECTION(0x80130D30) {
        RUN(0x80130D30, 0x80130D40, show());
        BLOCK(0x80130D48, 12);
        SELECT(self->state())
        WHEN(on_slope) {
            CALL(leap(self), 0x80130E8C, 2);
            self->contact() = 0;
        }
        WHEN(stranded) {
            // The raised sub-state lets this case act once; later calls only show the actor.
            if (self->sub_state() != 0) return done();
            self->height() = 96;
            self->top() = 0;
            RUN(0x80130E54, 0x80130E60, request_motion(carried_motion, 0, use_own_motions));
            BLOCK(0x80130E70, 5);
            ++self->sub_state();
        }
        WHEN(delivered) RUN(0x80130D88, 0x80130E0C, move_to_ledge());
        return done();
    }
}

Answer leaper() {
    constexpr Int life{s1};

    ROUTINE(0x80130B74, 10) {
        full_frame.open();
        self = a0;
        life = self->main_state();
        s2 = 1;
        PASS(0x80130B9C, 2, life != Life::running);
        PASS(0x80130BA4, 2, life < Life::running);
        PASS(0x80130BB4, 3, life > Life::running);
        PASS(0x80130BC0, 2, life > Life::ending);
        // Beyond released nothing is done, not even showing.
        if (life > Life::released) {
            BLOCK(0x80130BC8, 2);
            goto finish;
        }
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80130BD8, 0x80130CD0, set_up());
        WHEN(Life::running) {
            // Runs before show(), so the picture has the position that this call gave the actor.
            if (self->state() == alighting) CALL(alight(self), 0x80130CFC);
            BLOCK(0x80130CFC, 2);
            RUN(0x80130D04, 0x80130D14, show());
            BLOCK(0x80130D1C, 3);
            // Cleared last, so a contact or event is seen during one running call and does not
            // linger into the next.
            self->contact() = 0;
            self->event() = 0;
        }
        WHEN(Life::ending) RUN(0x80130D30, 0x80130E8C, be_handled());
        WHEN(Life::released) CALL(release_actor(self), 0x80130E9C);
    finish:
        BLOCK(0x80130E9C, 6);
        return full_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed_event_actors

BODY(stage_b, func_80130344, placed_event_actors::slide_and_leap());
BODY(stage_b, func_801308E8, placed_event_actors::alight_and_leave());
BODY(stage_b, func_80130B74, placed_event_actors::leaper());
