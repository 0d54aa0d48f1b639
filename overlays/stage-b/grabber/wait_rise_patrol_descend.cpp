// The grabber's wait, rise, patrol and descend behaviours, and its choice of the next action.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

// These lengths and frame counts end up in the same field, countdown(). Its unit therefore depends
// on the sub-state: frames in the waits, distance in the runs and the vertical moves.
constexpr int measure_240 = 240, measure_400 = 400, choice_wait_frames = 60, direction_y_8 = 8;
constexpr int patrol_speed = 3072, run_step = 12, short_run = 320, long_run = 640;

constexpr Table<u32> rise_cases{0x8010A168}, patrol_cases{0x8010A180};

constexpr Routine reset_test{0x8012F734};

constexpr Frame small_frame{24, 16, s0, ra};
constexpr Ref<Grabber> self{s0};
// draw and test_passed both name v0, where a call leaves its answer. Read them before the next
// CALL, which may overwrite the register.
constexpr Int draw{v0}, sub_state{v1};
constexpr Var<s16> test_passed{v0};

// Asking also counts: a call takes one off countdown(), so a path may ask once per frame. A
// countdown of 1 is up at the first call, while one that starts at 0 steps past zero and is not
// reported as up.
bool time_is_up() { return --self->countdown() == 0; }

void start_swoop() {
    self->countdown() = 15;
    enter(self, Behaviour::swooping);
    self->move_phase() = 0;
}

void start_waiting() {
    enter(self, Behaviour::waiting, Wait::waiting);
    self->swoop_at_once() = false;
}

/// A wait of 30 frames, with the repeat count at 1.
void start_wait() {
    self->countdown() = wait_frames;
    self->counter() = 1;
}

// ---- waiting ----

Answer count_wait() {
    SECTION(0x8012D100) {
        BLOCK(0x8012D100, 10);
        // Clearing the counter makes this happen at most once per wait, and it is used up even if
        // the zone test then fails. A wait begun with counter 0 skips it; choose_next_action sets
        // 1 for the wait with sequence 2.
        if (self->gate() && self->counter() && record_38_at_1(self)) {
            self->counter() = 0;
            if (zone_in_window(self)) CALL(resident_80074590(CallCode::id_144, 0, 0), 0x8012D170);
        }
        BLOCK(0x8012D170, 8);
        // The choice is not made here but on the next call, when wait_behaviour finds the new
        // sub-state.
        if (time_is_up()) self->sub_state() = Wait::choosing;
        return done();
    }
}

/// Waits at its place until resident_80049250, called while the contact flags are clear, answers 0; then starts
/// sequence 0 and hands over to the rise.
Answer wait_behaviour() {
    constexpr Int answer{v0};

    ROUTINE(0x8012D05C, 5) {
        small_frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x8012D070, 4);
        CALL(resident_8004954C(self, self->half_64(), 0), 0x8012D080, 10);
        // y grows downward. The ways back to waiting in this file leave direction_y at 8, so the
        // grabber sinks by 8 per call here, and the contact flags are tested after the step.
        self->y() += self->direction_y();
        if (!self->contact_flags()) {
            CALL(call_80049250(self), 0x8012D0A8, 5);
            if (!answer) {
                CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 0), 0x8012D0BC, 5);
                enter(self, Behaviour::rising);
                self->swoop_at_once() = false;
                // Leaving now skips the dispatch below, where the wait or the choice could still
                // write countdown and sub_state over the hand-over to the rise.
                goto finish;
            }
        }
        BLOCK(0x8012D0D0, 8);
        SELECT(self->sub_state())
        WHEN(Wait::choosing) CALL(routine::choose_next_action(self), 0x8012D0F8, 2);
        WHEN(Wait::waiting) RUN(0x8012D100, 0x8012D170, count_wait());
    finish:
        JOIN(0x8012D190, 4);
        return small_frame.ret();
    }
}

/// Picks the next action at random: a wait, or a wait with sequence 2, or for the enlarged variant the rise.
Answer choose_next_action() {
    constexpr int plain_below = 7, sequence_2_below = 10;  // of 16

    ROUTINE(0x8012F298, 5) {
        small_frame.open();
        self = a0;
        CALL(resident_rand(), 0x8012F2AC, 11);
        // The draw is 0 to 15. 0 to 6 give the plain wait, 7 to 9 the wait with sequence 2, and 10
        // to 15 the rise if the variant is enlarged. Otherwise 10 to 15 change nothing, so the
        // sub-state stays at choosing and the next call draws again.
        draw &= 15;
        if (draw < sequence_2_below) {
            if (draw < plain_below) {
                self->counter() = 0;
            } else {
                CALL(routine::start_sequence(self, SequenceIndex::sequence_2, 0), 0x8012F2FC, 8);
                self->counter() = 1;
            }
            self->countdown() = choice_wait_frames;
            self->sub_state() = Wait::waiting;
        } else if (is_enlarged(self)) {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 0), 0x8012F2D8, 4);
            // Only the behaviour and the swoop flag are written, not the sub-state, unlike the
            // places that go through enter().
            self->behaviour_index() = Behaviour::rising;
            self->swoop_at_once() = false;
        }
        JOIN(0x8012F31C, 4);
        return small_frame.ret();
    }
}

// ---- rising ----

void start_rise() {
    self->countdown() = starts_316_less(self) ? measure_240 : measure_400;
    self->direction_y() = toward_minus_y;
    self->speed() = start_speed;
    self->move_phase() = 0;
    // The mark is the y at which the rise should end, so countdown must be set first. From y 1000
    // with a distance of 400 the mark is 600. rise_again() later measures its way back up from
    // this mark.
    self->height_mark() = self->y() - self->countdown();
    ++self->sub_state();
}

// Moves up one step per call until vertical_step answers something other than nothing, whether
// that is contact or the distance running out. The end is a swoop if swoop_at_once is set,
// otherwise a wait of 30 frames before the turn test.
Answer rising() {
    constexpr Var<s16> step_answer{v0};

    SECTION(0x8012D24C) {
        CALL(resident_8004766C(self), 0x8012D24C, 3);
        CALL(routine::vertical_step(self, speed_cap), 0x8012D258, 8);
        if (step_answer == Move::nothing) return done();
        if (self->swoop_at_once()) {
            start_swoop();
            return done();
        }
        CALL(routine::start_sequence(self, SequenceIndex::sequence_10, 8), 0x8012D29C, 7);
        start_wait();
        ++self->sub_state();
        return done();
    }
}

// Acts when the wait is up. A passed test leads to the swoop; otherwise a draw of 6 to 15 starts
// the patrol, and 0 to 5 waits again or moves on. start_wait() left the counter at 1, so the first
// low draw gives 60 more frames and the second one moves on.
Answer turn_test_and_choice() {
    constexpr int patrols_from = 6;  // of 16

    SECTION(0x8012D2DC) {
        if (!time_is_up()) return done();
        CALL(routine::reference_point_test(self, false), 0x8012D2DC, 9);
        if (test_passed) {
            start_swoop();
        } else {
            CALL(resident_rand(), 0x8012D308, 18);
            if ((draw & 15) >= patrols_from) {
                enter(self, Behaviour::patrolling);
            } else if (self->counter()) {
                self->countdown() = choice_wait_frames;
                --self->counter();
                // Returning here keeps the sub-state and the running sequence, since this is just
                // a longer wait. The other ways out start sequence 0 below.
                return done();
            } else {
                self->countdown() = wait_frames;
                // The enlarged variant goes to the following sub-state, a plain wait that ends in
                // the descent. The other variant has to pass the forced reference-point test
                // first.
                self->sub_state() = is_enlarged(self) ? self->sub_state() + 1 : Rise::wait_then_turn_test;
            }
        }
        CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 4), 0x8012D384, 2);
        return done();
    }
}

/// When the wait is up, the reference-point test with the force flag set sends it to the descent; otherwise back to
/// the turn test and choice.
Answer wait_then_test() {
    SECTION(0x8012D3D4) {
        if (!time_is_up()) return done();
        CALL(routine::reference_point_test(self, true), 0x8012D3D4, 7);
        if (test_passed) {
            enter(self, Behaviour::descending);
            return done();
        }
        CALL(routine::start_sequence(self, SequenceIndex::sequence_10, 8), 0x8012D3FC, 6);
        start_wait();
        self->sub_state() = Rise::turn_test_and_choice;
        return done();
    }
}

// Sways on each call, then runs the step for the present sub-state. A sub-state beyond
// wait_then_turn_test would index past the cases, so it gets the sway alone.
Answer rise() {
    ROUTINE(0x8012D1A0, 5) {
        small_frame.open();
        self = a0;
        CALL(routine::sway_step(self), 0x8012D1B4, 12);
        if ((sub_state = self->sub_state()) <= Rise::wait_then_turn_test) {
            JUMP(rise_cases[sub_state])
            CASE(0x8012D1E4, 24) {
                ENTRY(0x8012D208, 15);
                // This advances the sub-state itself, so the first upward step is taken on the
                // next call.
                start_rise();
            }
            CASE(0x8012D244, 2) RUN(0x8012D24C, 0x8012D29C, rising());
            CASE(0x8012D2B8, 9) RUN(0x8012D2DC, 0x8012D384, turn_test_and_choice());
            CASE(0x8012D38C, 9) {
                if (time_is_up()) enter(self, Behaviour::descending);
            }
            CASE(0x8012D3B0, 9) RUN(0x8012D3D4, 0x8012D3FC, wait_then_test());
            END_JUMP
        }
        JOIN(0x8012D414, 4);
        return small_frame.ret();
    }
}

// ---- patrolling ----

Answer reset() {
    // Puts the grabber back through place() and returns it to waiting with the aim flag clear.
    // Counter 0 keeps count_wait from making its one-time call, and direction_y 8 makes the wait
    // sink it again.
    SECTION(0x8012D46C) {
        self->byte_2A() = value_17;
        CALL(routine::place(self), 0x8012D46C, 5);
        self->aim_flag() = false;
        CALL(routine::start_sequence(self, SequenceIndex::sequence_1, 8), 0x8012D480, 10);
        self->countdown() = wait_frames;
        self->direction_y() = direction_y_8;
        self->counter() = 0;
        start_waiting();
        return done();
    }
}

// Sets the target to the heading given or to its opposite, wrapped by angle_mask. turn_about then
// works towards it over several calls.
void head_for(s32 heading, bool as_given) {
    self->target_heading() = (heading + (as_given ? 0 : half_turn)) & angle_mask;
}

// Plans a run towards the home point. The run still goes along ref_heading or straight against it;
// the bearing of the home point decides which of the two. The length is the straight distance, so
// offsets of 300 and 400 give a countdown of 500.
Answer plan_run_home() {
    // dx and dz are needed again for the distance after two calls, so they sit in saved registers,
    // which patrol()'s frame preserves for its caller.
    constexpr Int dx{s2}, dz{s3}, turn_answer{v0};

    SECTION(0x8012D554) {
        {
            const Ptr<PointEntry> e = home_points[self->point_index()];
            // The differences are taken in 16 bits and read back as signed below, so a subtraction
            // that goes under zero still gives the right offset.
            dx = e->x() - u16(self->x());
            dz = e->z() - u16(self->z());
        }
        CALL(resident_atan2(s16(dz), s16(dx)), 0x8012D554, 7);
        s1 = scratchpad;
        CALL(resident_turn_direction(s16(-v0), ref_heading, 1), 0x8012D570, 18);
        head_for(ref_heading, turn_answer);
        CALL(resident_isqrt(sum_of_squares(s16(dx), s16(dz))), 0x8012D5C0, 2);
        self->countdown() = v0;
        return done();
    }
}

// With the aim flag set the run goes home. Otherwise an odd draw makes it 320 long and an even one
// 640; the enlarged variant keeps its heading, and the other draws again to keep it or turn about.
Answer plan_run() {
    SECTION(0x8012D554) {
        if (self->aim_flag()) {
            RUN(0x8012D554, 0x8012D5C0, plan_run_home());
        } else {
            CALL(resident_rand(), 0x8012D5D0, 11);
            self->countdown() = draw & 1 ? short_run : long_run;
            if (is_enlarged(self)) {
                head_for(self->heading(), true);
            } else {
                CALL(resident_rand(), 0x8012D5FC, 8);
                head_for(self->heading(), draw & 1);
            }
        }
        BLOCK(0x8012D628, 7);
        // During a run the counter is not a repeat count but the distance taken off countdown per
        // call.
        self->counter() = run_step;
        next_sub_state(self);
        return done();
    }
}

// Repeats turn_about until it is no longer under way, then prepares the run. The side must be
// flipped before the speed is set, because the side chooses the sign of the speed.
Answer turn_for_run() {
    constexpr Int turn{s2};

    SECTION(0x8012D64C) {
        CALL(routine::turn_about(self), 0x8012D64C, 12);
        if (s16(turn = v0) == Turn::under_way) return done();
        if (turn & Turn::turned) self->side() ^= 1;
        self->speed() = self->side() ? -patrol_speed : patrol_speed;
        next_sub_state(self);
        return done();
    }
}

/// The end of an aimed run of the enlarged variant: with side 1 to the descent, otherwise a half turn first.
void end_aimed_run() {
    self->aim_flag() = false;
    if (self->side()) {
        enter(self, Behaviour::descending);
    } else {
        // Patrol's turning case flips the side when the turn is done, so a run that ended with
        // side 0 also enters the descent with side 1.
        self->sub_state() = Patrol::turning_to_descend;
        self->move_phase() = 0;
        self->target_heading() = self->heading() - half_turn;
    }
}

// Moves one step per call until the length is used up or resident_8004954C answers non-zero. The
// heading is rebuilt from ref_heading and the side each time.
Answer run_along() {
    constexpr Int answer{v0};

    SECTION(0x8012D6B0) {
        ENTRY(0x8012D6B0, 10);
        self->heading() = (ref_heading + (self->side() ? half_turn : 0)) & angle_mask;
        CALL(routine::move(self, true), 0x8012D6D8, 11);
        // The run ends when the rest falls below zero, not at zero. With steps of 12, a length of
        // 320 allows 26 moves and ends on the 27th, at -4.
        if ((self->countdown() -= self->counter()) >= 0) {
            CALL(resident_8004954C(self, self->half_64(), 0), 0x8012D704, 2);
            if (!answer) return done();
        }
        BLOCK(0x8012D70C, 18);
        if (self->aim_flag() && is_enlarged(self)) {
            end_aimed_run();
            return done();
        }
        self->countdown() = wait_frames;
        ++self->sub_state();
        CALL(routine::start_sequence(self, SequenceIndex::sequence_10, 8), 0x8012D78C, 2);
        return done();
    }
}

/// Unless the reference-point test sends it to the swoop, the next run is planned with the aim flag toggled.
Answer wait_between_runs() {
    SECTION(0x8012D7BC) {
        if (!time_is_up()) return done();
        CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 4), 0x8012D7BC, 3);
        CALL(routine::reference_point_test(self, false), 0x8012D7C8, 9);
        if (test_passed) {
            start_swoop();
        } else {
            self->sub_state() = Patrol::planning;
            // Runs therefore alternate between random ones and ones aimed at the home point. A
            // swoop leaves the flag as it was.
            self->aim_flag() ^= 1;
        }
        return done();
    }
}

// The smaller variant is tested for a reset before anything else, and a reset skips the rest of
// the call. Then the common steps run and the sub-state picks planning, turning, running, waiting
// or the turn before a descent.
Answer patrol() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int to_reset{v0};
    constexpr Var<s16> turn{v0};

    ROUTINE(0x8012D424, 13) {
        frame.open();
        self = a0;
        if (!is_enlarged(self)) {
            CALL(reset_test(self), 0x8012D458, 5);
            if (to_reset) {
                RUN(0x8012D46C, 0x8012D480, reset());
                goto finish;
            }
        }
        CALL(routine::sway_step(self), 0x8012D4B0, 2);
        CALL(resident_8004766C(self), 0x8012D4B8, 2);
        CALL(resident_80049760(self), 0x8012D4C0, 14);
        self->heading_copy() = ref_heading;
        if ((sub_state = self->sub_state()) > Patrol::turning_to_descend) goto finish;
        JUMP(patrol_cases[sub_state])
        CASE(0x8012D4F8, 16) RUN(0x8012D554, 0x8012D628, plan_run());
        CASE(0x8012D644, 2) RUN(0x8012D64C, 0x8012D64C, turn_for_run());
        CASE(0x8012D6A0, 14) RUN(0x8012D6B0, 0x8012D78C, run_along());
        CASE(0x8012D794, 10) RUN(0x8012D7BC, 0x8012D7C8, wait_between_runs());
        CASE(0x8012D800, 2) {
            CALL(routine::turn_about(self), 0x8012D808, 8);
            if (turn == Turn::under_way) goto finish;
            enter(self, Behaviour::descending);
            self->side() ^= 1;
        }
        END_JUMP
    finish:
        JOIN(0x8012D828, 7);
        return frame.ret();
    }
}

// ---- descending ----

/// It goes down to its home point's height or, with the aim flag set, stops 400 above it.
void start_descent() {
    s32 t = home_points[self->point_index()]->y();
    // The mark is moved only for an aimed descent. Without the flag it keeps its earlier height,
    // which rise_again() needs. With a home height of 1000 and y at 100, the distance is 500 when
    // aimed and 900 when not.
    if (self->aim_flag()) self->height_mark() = t -= mark_offset;
    self->countdown() = t - self->y();
    self->direction_y() = toward_plus_y;
    self->speed() = start_speed;
    next_sub_state(self);
}

/// The distance is used up with the aim flag clear: back to the rise, rising to the height mark.
void rise_again() {
    self->direction_y() = toward_minus_y;
    // With the flag clear, rising() ends in the wait and turn test instead of a swoop.
    self->swoop_at_once() = false;
    self->speed() = start_speed;
    // Entering at Rise::rising skips start_rise(), which would replace the height mark and the
    // distance. The distance is worked out here instead: y 1300 and mark 600 give 700.
    enter(self, Behaviour::rising, Rise::rising);
    self->move_phase() = 0;
    self->countdown() = self->y() - self->height_mark();
}

// Contact ends the descent in waiting. If the distance runs out first, an aimed descent goes to
// the turn test after a 30-frame wait, and one without the flag rises again. Any other answer
// leaves the sub-state alone, so the next call takes another step.
Answer run_descent() {
    constexpr Var<s16> r{s2};

    SECTION(0x8012D924) {
        CALL(resident_8004766C(self), 0x8012D924, 3);
        CALL(routine::vertical_step(self, speed_cap), 0x8012D930, 9);
        r = v0;
        if (r == Move::contact) {
            self->aim_flag() = false;
            CALL(routine::start_sequence(self, SequenceIndex::sequence_1, 8), 0x8012D954, 9);
            self->countdown() = wait_frames;
            self->counter() = 0;
            self->direction_y() = direction_y_8;
            start_waiting();
        } else if (r == Move::ran_out && self->aim_flag()) {
            // The flag is cleared after the branch has been chosen by it, so later behaviours
            // start without an aim.
            self->aim_flag() = false;
            CALL(routine::start_sequence(self, SequenceIndex::sequence_10, 8), 0x8012D9A0, 7);
            start_wait();
            enter(self, Behaviour::rising, Rise::turn_test_and_choice);
        } else if (r == Move::ran_out) {
            rise_again();
        }
        return done();
    }
}

// The first call starts sequence 8 and sets distance, direction and speed; the following calls do
// the moving. The sway runs on both.
Answer descend() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int read_sub_state{s1};
    enum { starting, descending };

    ROUTINE(0x8012D844, 7) {
        frame.open();
        self = a0;
        CALL(routine::sway_step(self), 0x8012D860, 8);
        SELECT(read_sub_state = self->sub_state())
        WHEN(starting) {
            BLOCK(0x8012D880, 4);
            CALL(routine::start_sequence(self, SequenceIndex::sequence_8, 4), 0x8012D890, 26);
            start_descent();
        }
        WHEN(descending) RUN(0x8012D924, 0x8012D9A0, run_descent());
        JOIN(0x8012D9EC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

// The address in each name is the one at the head of the matching ROUTINE, so the two have to be
// kept the same.
BODY(stage_b, func_8012D05C, grabber::wait_behaviour());
BODY(stage_b, func_8012D1A0, grabber::rise());
BODY(stage_b, func_8012D424, grabber::patrol());
BODY(stage_b, func_8012D844, grabber::descend());
BODY(stage_b, func_8012F298, grabber::choose_next_action());
