// The grabber's swoop: it turns about, lifts, aims at ref_position, dives, pulls out with or without a caught main
// actor, carries it, and returns to its height mark and the patrol.
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

// The wait is counted in runs: from 15, the counter reaches 0 on the fifteenth.
constexpr int lift_budget = 240, lift_speed = 3072, swoop_wait = 15;
// From 8192, steps of 64 reach the top speed of 10240 after 32 runs.
constexpr int dive_speed = 0x2000, top_speed = 0x2800, dive_acceleration = 64;
// Braking from 10240 by 512 a run reaches 2048 on the sixteenth run. The pitch rate of 128 levels
// a pitch of 512 in four.
constexpr int braking = 512, pull_out_speed = 2048, pull_out_pitch_rate = 128;
constexpr int held_reach_raise = 270;  // added to the reach +0x66 while the main actor is held

/// The main actor's sub-states as the grabber lets go: at the end of the return, or freed by the escape test.
enum class Release : u8 { at_return = 2, freed };

/// The completion bits of the pull-out: the speed is down to 2048, the target pitch is back at 0.
enum CompletionBit { slowed = 1, levelled = 2 };

constexpr Table<u32> swoop_cases{0x8010A198};

constexpr Ref<Grabber> self{s1};
// The turn answer and the completion bits share one register, so a sub-state may use only one of
// them. swoop() clears it before the dispatch.
constexpr Int turn{s2}, completion_bits{s2};
constexpr Var<s16> step_answer{v0};

bool has_caught() { return self->reaction_flag() == HoldMark::caught; }
Call set_extra_range_60() { return routine::set_ranges(self, unchanged, unchanged, extra_range_60); }

// The reach is raised here and lowered again by the same 270 in carry() or
// return_to_height_mark(). Leaving the pulling_out sub-state keeps a catch from raising it twice.
void start_catch() {
    self->sub_state() = Swoop::pulling_out_caught;
    self->move_phase() = 0;
    self->reach_66() += held_reach_raise;
}

// Both ways of letting go put the main actor into state 24; the sub-state tells them apart, 2 at
// the end of the return and 3 when freed.
void release_main_actor(Release how) {
    constexpr u8 state_24 = 24;

    main_actor->state() = state_24;
    main_actor->sub_state() = how;
}

Answer turn_and_lift() {
    SECTION(0x8012DA58) {
        CALL(routine::turn_about(self), 0x8012DA58, 12);
        // The answer is kept in a register of its own, as later calls answer in v0. While the turn
        // is under way nothing else happens.
        if (s16(turn = v0) == Turn::under_way) return done();
        // The side flips only if a turn was really made, and not when the grabber already faced
        // the right way.
        if (turn & Turn::turned) self->side() ^= 1;
        self->countdown() = lift_budget;
        self->direction_y() = toward_minus_y;
        self->speed() = lift_speed;
        next_sub_state(self);
        return done();
    }
}

Answer lift_and_aim() {
    SECTION(0x8012DAB4) {
        CALL(routine::sway_step(self), 0x8012DAB4, 2);
        CALL(resident_8004766C(self), 0x8012DABC, 3);
        CALL(routine::vertical_step(self, top_speed), 0x8012DAC8, 5);
        // Until the vertical move reports something, the later steps wait, so the aim is taken
        // from the height reached at the end of the lift.
        if (step_answer == Move::nothing) return done();
        CALL(routine::aim(self), 0x8012DADC, 7);
        // An enlarged grabber takes this height as the one to return to; the others keep their
        // earlier mark.
        if (is_enlarged(self)) self->height_mark() = self->y();
        next_sub_state(self);
        return done();
    }
}

/// Having to turn about takes the place of the wait before the reaction set-up.
Answer turn_then_react() {
    SECTION(0x8012DB00) {
        CALL(routine::sway_step(self), 0x8012DB00, 2);
        CALL(routine::turn_about(self), 0x8012DB08, 11);
        if (s16(turn = v0) == Turn::under_way) return done();
        // A turn leads straight to the dive, so the reaction is set up here. Otherwise
        // wait_then_react() does it after 15 runs.
        if (turn & Turn::turned) {
            self->side() ^= 1;
            CALL(routine::set_up_reaction(self), 0x8012DB34, 7);
            self->sub_state() = Swoop::diving;
            self->move_phase() = 0;
        } else {
            self->counter() = swoop_wait;
            ++self->sub_state();
        }
        // Both paths start the dive at this speed, and it is set after the reaction set-up.
        self->speed() = dive_speed;
        return done();
    }
}

Answer wait_then_react() {
    SECTION(0x8012DB6C) {
        CALL(routine::sway_step(self), 0x8012DB6C, 9);
        if (--self->counter() != 0) return done();
        CALL(routine::set_up_reaction(self), 0x8012DB90, 2);
        next_sub_state(self);
        return done();
    }
}

/// Moves an angle by rate, and stops it at `target`. Answers whether it is there; without a rate it never is.
bool step_toward(Cell<s16> angle, s16 target) {
    const s16 old = angle;  // the angle is read before the rate
    const s16 rate = self->rate(), reached = angle = old + rate;
    // The comparison follows the sign of the rate, so an overshoot is caught either way. From -300
    // at 128 the angle goes to -172, then -44, and 84 is cut back to a target of 0.
    if (rate == 0 || (rate > 0 ? reached < target : reached > target)) return false;
    angle = target;
    return true;
}

/// As above, with a target that is read only once the angle has moved, and not at all without a rate.
bool step_toward(Cell<s16> angle, Cell<s16> target) {
    const s16 old = angle;
    const s16 rate = self->rate(), reached = angle = old + rate;
    if (rate == 0) return false;
    const s16 stop = target;
    if (rate > 0 ? reached < stop : reached > stop) return false;
    angle = stop;
    return true;
}

/// Answers whether the dive has come to its end.
Answer dive() {
    constexpr Int answer_8004954C{v0}, answer_80049250{v0};

    SECTION(0x8012DBB4) {
        // A catch is dropped before the tests below look for one.
        if (main_actor_has_bits_8200()) self->reaction_flag() = HoldMark::none;
        JOIN(0x8012DBB4, 28);
        if ((self->speed() += dive_acceleration) >= top_speed) self->speed() = top_speed;
        step_toward(self->pitch(), self->target_pitch());
        CALL(routine::move(self, false), 0x8012DC48, 2);
        CALL(resident_8004766C(self), 0x8012DC50, 21);
        {
            const s16 distance = self->countdown();  // read before the speed
            // The distance shrinks by the speed over 256, which is 32 on the first run and 40 at
            // top speed. It has to go below 0, as exactly 0 dives on; a catch or a contact signal
            // also ends the dive, before either probe is made.
            if ((self->countdown() = distance - (self->speed() >> 8)) < 0 || has_caught() || self->contact_signal())
                return done(true);
        }
        CALL(resident_8004954C(self, self->half_64(), 0), 0x8012DCA4, 5);
        if (answer_8004954C) return done(true);
        CALL(call_80049250(self), 0x8012DCB8, 3);
        return done(answer_80049250 == 1);
    }
}

Answer end_dive() {
    SECTION(0x8012DCC4) {
        BLOCK(0x8012DCC4, 8);
        // A catch chooses the pull-out that also carries the main actor; without one the next
        // sub-state is the plain pull-out.
        if (has_caught()) {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_8, 0), 0x8012DCE4, 7);
            start_catch();
        } else {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 4), 0x8012DD0C, 4);
            ++self->sub_state();
        }
        JOIN(0x8012DD1C, 9);
        const s16 pitch = self->target_pitch();
        // The rate takes the sign opposite to the target pitch, so that it leads back to 0.
        self->rate() = pitch > 0 ? -pull_out_pitch_rate : pitch < 0 ? pull_out_pitch_rate : 0;
        return done();
    }
}

/// The catch steps: pulls a caught main actor in to the hold point, and then holds it there.
Answer catch_steps() {
    constexpr Int arrived{v0};
    enum { pulling_in, holding };

    SECTION(0x8012DED4) {
        // A catch can also come after a plain pull-out has begun; start_catch() then changes over
        // to the caught one, and the pulling in starts with the next run.
        SELECT(self->sub_state())
        WHEN(Swoop::pulling_out) start_catch();
        WHEN(Swoop::pulling_out_caught) {
            SELECT(self->move_phase())
            WHEN(pulling_in) {
                CALL(routine::carry_main_actor(self), 0x8012DED4, 7);
                // Once the main actor has arrived, later runs only place it at the hold point.
                if (arrived) ++self->move_phase();
            }
            WHEN(holding) return leave_to_callee(routine::place_main_actor(self), 0x8012DEF8);
        }
        return done();
    }
}

void head_for_height_mark() {
    const s16 y = self->y(), mark = self->height_mark();  // the height before the mark
    // The distance is stored without its sign, and the direction carries it instead. A y of 300
    // and a mark of 500 give 200 toward plus y.
    const s16 d = self->countdown() = y - mark;
    if (d < 0) self->countdown() = -d;
    self->direction_y() = d < 0 ? toward_plus_y : toward_minus_y;
}

Answer pull_out() {
    SECTION(0x8012DDCC) {
        // At 2048 a run would brake to 1536 and is set back, so this bit is earned again on each
        // run. It must be, because swoop() clears the bits every time.
        if ((self->speed() -= braking) <= pull_out_speed) {
            self->speed() = pull_out_speed;
            completion_bits |= slowed;
        }
        // It is the target pitch that moves toward 0 here, and the pitch itself follows it below,
        // but only while the reaction flag is none.
        if (step_toward(self->target_pitch(), 0)) completion_bits |= levelled;
        RUN(0x8012DDCC, 0x8012DE10, set_direction(self, self->heading()));
        if (self->reaction_flag() == HoldMark::none) {
            BLOCK(0x8012DE28, 3);
            self->pitch() = self->target_pitch();
        }
        JOIN(0x8012DE34, 3);
        CALL(routine::move(self, false), 0x8012DE40, 2);
        CALL(resident_8004766C(self), 0x8012DE48, 4);
        CALL(resident_8004954C(self, self->half_64(), 0), 0x8012DE58, 4);
        CALL(call_80049250(self), 0x8012DE68, 8);
        if (has_caught()) RUN(0x8012DED4, 0x8012DED4, catch_steps());
        BLOCK(0x8012DEF8, 4);
        // Slowing down and levelling can finish on different runs; the return begins on the first
        // run that has both bits.
        if ((completion_bits & (slowed | levelled)) != (slowed | levelled)) return done();
        BLOCK(0x8012DF08, 18);
        head_for_height_mark();
        // After a miss the flag is cleared here. After a catch it stays, since the return relies
        // on it to know that it must let go.
        if (!has_caught()) {
            CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 4), 0x8012DF58, 5);
            CALL(set_extra_range_60(), 0x8012DF6C, 6);
            self->reaction_flag() = HoldMark::none;
        }
        next_sub_state(self);
        return done();
    }
}

Answer carry() {
    constexpr Int breaks_free{v0};

    SECTION(0x8012DF8C) {
        CALL(routine::count_presses(self), 0x8012DF8C, 6);
        // As long as the main actor does not break free, it is placed at the hold point on each
        // run.
        if (!breaks_free) return leave_to_callee(routine::place_main_actor(self), 0x8012DFF8);
        release_main_actor(Release::freed);
        self->reach_66() -= held_reach_raise;
        CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 4), 0x8012DFC4, 5);
        CALL(set_extra_range_60(), 0x8012DFD8, 6);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        // Clearing the flag after lowering the reach keeps return_to_height_mark() from lowering
        // it a second time.
        self->reaction_flag() = HoldMark::none;
        self->sub_state() = Swoop::returning;
        return done();
    }
}

Answer return_to_height_mark() {
    SECTION(0x8012E000) {
        CALL(routine::sway_step(self), 0x8012E000, 2);
        CALL(resident_8004766C(self), 0x8012E008, 3);
        CALL(routine::vertical_step(self, top_speed), 0x8012E014, 7);
        s0 = 2;
        // The main actor is let go and the patrol entered only when the vertical move reports its
        // end.
        if (step_answer == Move::nothing) return done();
        if (has_caught()) {
            release_main_actor(Release::at_return);
            CALL(routine::start_sequence(self, SequenceIndex::sequence_0, 4), 0x8012E054, 8);
            self->reach_66() -= held_reach_raise;
            CALL(set_extra_range_60(), 0x8012E074, 1);
            self->reaction_flag() = HoldMark::none;
        }
        JOIN(0x8012E078, 6);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->aim_flag() = true;
        enter(self, Behaviour::patrolling);
        return done();
    }
}

Answer swoop() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012DA04, 19) {
        frame.open();
        self = a0;
        completion_bits = 0;
        // Sub-states beyond carrying are not in the table, so they skip the jump and leave the
        // actor unchanged.
        if ((sub_state = self->sub_state()) <= Swoop::carrying) {
            JUMP(swoop_cases[sub_state])
            CASE(0x8012DA50, 2) RUN(0x8012DA58, 0x8012DA58, turn_and_lift());
            CASE(0x8012DAAC, 2) RUN(0x8012DAB4, 0x8012DADC, lift_and_aim());
            CASE(0x8012DAF8, 2) RUN(0x8012DB00, 0x8012DB34, turn_then_react());
            CASE(0x8012DB64, 2) RUN(0x8012DB6C, 0x8012DB90, wait_then_react());
            CASE(0x8012DB98, 7) {
                // The dive ends and the pull-out is set up within one call, so no run passes
                // between them.
                RUN(0x8012DBB4, 0x8012DCB8, dive());
                if (passed()) RUN(0x8012DCC4, 0x8012DD1C, end_dive());
            }
            CASE(0x8012DD50, 26) RUN(0x8012DDCC, 0x8012DF6C, pull_out());
            CASE(0x8012DF84, 2) {
                // The carrying case holds the return as well, so the grabber climbs while it
                // carries, and it is the return that finally lets go of a main actor that has not
                // broken free.
                RUN(0x8012DF8C, 0x8012DFD8, carry());
                BLOCK(0x8012DFF8, 2);
                RUN(0x8012E000, 0x8012E078, return_to_height_mark());
            }
            ALSO(0x8012DFF8);
            END_JUMP
        }
        JOIN(0x8012E090, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012DA04, grabber::swoop());
