// The second group's wait-and-choose handler, its small timed handlers, and its rest-and-return handler.
#include "game/compare_tree.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

// All three are counts of calls. idle_time serves both the watch in wait_and_choose and the one in
// rest.
constexpr int idle_time = 90, in_range_time = 75, action_time = 6;
constexpr int home_distance_divisor = 24;  // the walking time +0x40 is the home distance over this

// The choice table (the next handler state) and the timer table: a row of 16 for each distance band from 1 on.
constexpr Table<u8> choice_table{0x80146DE4}, timer_table{0x80146E14};
// columns also makes the random mask, columns - 1 = 15, so it must remain a power of two. Column
// 15 can come up by chance as well as through the override.
constexpr int columns = 16, override_column = 15;
// The deep-position override: ground code 28, and y below -7499 counts as deep.
constexpr int override_ground_code = 28, deep_y = -7500;

// The size is the 16 bytes before the saved registers plus 4 for each register, rounded up to 8:
// for large_frame 16 + 5 * 4 = 36, so 40.
constexpr Frame small_frame{24, 16, s0, ra}, large_frame{40, 16, s0, s1, s2, s3, ra};
// Three names for v0, each valid just after the call it belongs to; a value needed later is copied
// first, as with b below.
constexpr Int fall_answer{v0}, measured{v0}, half_turn_ended{v0};

// Demands an unbroken stay in range: 75 calls of counting, then a short action of 6 calls, then
// wait_and_choose from its first sub-state. The band is measured before the switch, so the first
// two steps test a fresh value.
Answer wait_for_band() {
    enum Step { waiting_for_band, counting_down, short_action };
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int b{s1}, step{v1};

    ROUTINE(0x80134E44, 6) {
        frame.open();
        self = a0;
        CALL(prologue(self), 0x80134E5C, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x80134E68, 2);
        CALL(distance_band(self), 0x80134E70, 5);
        // Saved before bob_100_300, which answers in the same register.
        b = measured;
        CALL(bob_100_300(self), 0x80134E84, 4);
        step = self->sub_state();
        RUN(0x80134E94, 0x80134EB8, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(waiting_for_band) {
            BLOCK(0x80134EC0, 2);
            if (b <= Range::out_of_range) goto finish;
            BLOCK(0x80134EC8, 3);
            self->sub_state() = counting_down;
            self->timer() = in_range_time;
        }
        WHEN(counting_down) {
            BLOCK(0x80134ED4, 2);
            // Leaving the range throws the count away: after 74 calls in range, one call out of it
            // means a full 75 again.
            if (b <= Range::out_of_range) goto restart;
            BLOCK(0x80134EDC, 7);
            // Reaches 0 on the 75th call. The timer is then reloaded for the next step, which must
            // find it above 0.
            if (--self->timer() != 0) goto finish;
            BLOCK(0x80134EF8, 5);
            self->timer() = action_time;
            CALL(pass_link(self, LinkArgument::value_1), 0x80134F0C, 4);
            CALL(set_animation(self, Animation::animation_1, 6), 0x80134F1C, 5);
            ++self->sub_state();
        }
        WHEN(short_action) {
            BLOCK(0x80134F30, 7);
            // The band is no longer looked at here, so going out of range cannot cancel the action
            // once it has begun.
            if (--self->timer() != 0) goto finish;
            BLOCK(0x80134F4C, 1);
            self->state() = State::wait_and_choose;
        // Shared by the finished action and the broken wait. The first has just changed state(),
        // the second has not, and both need sub-state 0.
        restart:
            JOIN(0x80134F50, 1);
            self->sub_state() = 0;
        }
    finish:
        JOIN(0x80134F54, 5);
        return frame.ret();
    }
}

/// Sub-state 3 (watch): the facing test, then the next handler state and its timer by the distance band, or state 10
/// after the idle countdown.
Answer choose_state(Ref<SecondGroupObject> self, Int b) {
    // c and i share a0, and random and time share v0, so the order of the assignments below
    // matters: c is spent in making i, and time is set after the last call.
    constexpr Int must_turn_answer{v0}, random{v0}, c{a0}, i{a0}, time{v0};

    SECTION(0x80132CE4) {
        BLOCK(0x80132CE4, 2);
        CALL(must_turn(self), 0x80132CEC, 2);
        // Facing comes first: neither the idle timer nor the tables are touched on this call, and
        // the countdown resumes where it was after the turn.
        if (must_turn_answer) {
            BLOCK(0x80132CF4, 3);
            self->half_turn_state() = Turn::requested;
            self->sub_state() = WaitAndChoose::turning;
            return done();
        }
        BLOCK(0x80132D00, 2);
        if (b == Range::out_of_range) {
            BLOCK(0x80132D08, 7);
            // Spent just on calls that face the right way and find ref_position out of range. At 0
            // the rest handler watches for another 90 calls before it turns to going home.
            if (--self->timer() != 0) return done();
            BLOCK(0x80132D24, 4);
            hand_over(self, State::resting, Rest::watching);
            time = idle_time;
        } else {
            BLOCK(0x80132D34, 2);
            // The chosen handler has to begin at its first step, whatever sub-state this one was
            // in.
            self->sub_state() = 0;
            CALL(resident_rand(), 0x80132D3C, 5);
            // Keeps the low four bits: a random value of 37 gives column 5.
            c = random & (columns - 1);
            // All three conditions must hold, and y is compared inclusively: -7500 passes, -7499
            // does not.
            IF (self->ground_code() == override_ground_code, AND(0x80132D50, 4, !self->facing_flag()),
                AND(0x80132D60, 5, self->y() <= deep_y)) {
                BLOCK(0x80132D74, 3);
                // Replaces both the measured band and the random column, so the result is one
                // fixed entry: the last of the near row.
                b = Range::near, c = override_column;
                self->re_hop() = true;
            }
            JOIN(0x80132D80, 12);
            // Band far is row 0, so column 5 there is entry 5; in the next band it is 5 + 16 = 21.
            // Out of range has no row and must not get here.
            i = c + (b - Range::far) * columns;
            // State and time come from the same index, so an edit to one table needs the matching
            // entry in the other.
            self->state() = choice_table[i];
            time = timer_table[i];
        }
        JOIN(0x80132DB0, 2);
        // Written last on both paths, after hand_over. The handler that takes over counts this
        // value down.
        self->timer() = time;
        return done();
    }
}

// Runs prologue, the distance measure and the bob ahead of the switch, so they happen in each
// sub-state. The usual path is starting, settling, perhaps turning, then watching, where
// choose_state picks what comes next.
Answer wait_and_choose() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int b{s1}, step{v1}, must_turn_answer{v0};

    ROUTINE(0x80132BC8, 8) {
        large_frame.open();
        self = a0;
        CALL(prologue(self), 0x80132BE8, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x80132BF4, 2);
        CALL(distance_band(self), 0x80132BFC, 5);
        // Held in s1 across the bob call, for choose_state to use as its band.
        b = measured;
        CALL(bob_20_200(self), 0x80132C10, 4);
        step = self->sub_state(), s2 = 2, s3 = 1;
        RUN(0x80132C20, 0x80132C48, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(WaitAndChoose::starting) {
            BLOCK(0x80132C50, 3);
            CALL(set_animation(self, Animation::animation_2, 2), 0x80132C5C, 4);
            self->timer() = settling_time;
            goto advance;
        }
        WHEN(WaitAndChoose::settling) {
            BLOCK(0x80132C6C, 7);
            // Tests for above 0, so a timer that is already 0 or less passes on the first call.
            // The rest handler enters at this sub-state with its own settling_time.
            if (--self->timer() > 0) goto finish;
            BLOCK(0x80132C88, 3);
            CALL(set_animation(self, Animation::animation_1, 2), 0x80132C94, 4);
            // Set before the facing test so that the watch finds its countdown ready, with or
            // without a turn in between.
            self->timer() = idle_time;
            CALL(must_turn(self), 0x80132CA4, 2);
            if (must_turn_answer) {
                BLOCK(0x80132CAC, 3);
                self->half_turn_state() = Turn::requested;
                goto advance;
            }
            BLOCK(0x80132CB8, 2);
            // Steps over turning, which would otherwise wait on a half turn that was not
            // requested.
            self->sub_state() = WaitAndChoose::watching;
        }
        WHEN(WaitAndChoose::turning) {
            BLOCK(0x80132CC0, 2);
            CALL(step_half_turn(self), 0x80132CC8, 2);
            if (!half_turn_ended) goto finish;
            BLOCK(0x80132CD0, 1);
        // Three sub-states leave through here, starting to settling, settling to turning and
        // turning to watching, so the enumerators must stay in that order.
        advance:
            JOIN(0x80132CD4, 4);
            ++self->sub_state();
        }
        WHEN(WaitAndChoose::watching) RUN(0x80132CE4, 0x80132DB0, choose_state(self, b));
    finish:
        JOIN(0x80132DB8, 7);
        return large_frame.ret();
    }
}

// Shared by the two timed handlers. With another sub-state they still run prologue and the bob,
// and change nothing else here.
enum TimedStep { starting, counting_down };

/// Runs on the timer that the previous handler left in +0x40, then hands over to state 10, sub-state 1.
Answer timed_action_4() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int step{v1};

    // The timer is not set here, so it must be above 0 on entry: from 0 the first decrement gives
    // -1, which is not the end. The starting step spends none of it, so 20 means 21 calls in all.
    ROUTINE(0x80134F68, 5) {
        small_frame.open();
        self = a0;
        CALL(prologue(self), 0x80134F7C, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x80134F88, 3);
        CALL(bob_20_200(self), 0x80134F94, 4);
        step = self->sub_state();
        PASS(0x80134FA4, 2, step != starting);
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x80134FB4, 4);
            CALL(set_animation(self, Animation::animation_2, 4), 0x80134FC4, 5);
            ++self->sub_state();
        }
        WHEN(counting_down) {
            BLOCK(0x80134FD8, 7);
            if (--self->timer() != 0) goto finish;
            BLOCK(0x80134FF4, 2);
            // Sub-state 1 lets rest skip its set_animation call and go straight to loading its
            // 90-call watch.
            hand_over(self, State::resting, Rest::sub_state_1);
        }
        else BLOCK(0x80134FAC, 2);
    finish:
        JOIN(0x80134FFC, 4);
        return small_frame.ret();
    }
}

/// The same, with resident_80051B04 given 16 at the start and 1 at the end, animation 0, and a hand-over to state 10,
/// sub-state 0, timer 6.
Answer timed_action_5() {
    constexpr Ref<SecondGroupObject> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x8013500C, 5) {
        small_frame.open();
        self = a0;
        CALL(prologue(self), 0x80135020, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x8013502C, 3);
        CALL(bob_100_300(self), 0x80135038, 4);
        step = self->sub_state();
        PASS(0x80135048, 2, step != starting);
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x80135058, 4);
            CALL(pass_link(self, LinkArgument::value_16), 0x80135068, 4);
            CALL(set_animation(self, Animation::animation_0, 6), 0x80135078, 5);
            ++self->sub_state();
        }
        WHEN(counting_down) {
            BLOCK(0x8013508C, 7);
            if (--self->timer() != 0) goto finish;
            BLOCK(0x801350A8, 3);
            // Undoes the 16 passed in the starting step, so an added exit from this step would
            // have to pass 1 too.
            CALL(pass_link(self, LinkArgument::value_1), 0x801350B4, 5);
            start_resting(self, 6);
        }
        else BLOCK(0x80135050, 2);
    finish:
        JOIN(0x801350C8, 4);
        return small_frame.ret();
    }
}

/// Times the way home, and passes when resident_turn_direction answers nonzero; on 0 the caller requests the half
/// turn. resident_atan2 takes the x offset first, unlike in must_turn.
Answer measure_way_home(Ref<SecondGroupObject> self) {
    // Signed 16-bit offsets, held in s registers because the isqrt call lies between their two
    // uses.
    constexpr Var<s16> dx{s1}, dz{s0};
    constexpr Int d{v0}, angle{v0}, t{v0};

    SECTION(0x80133F54) {
        BLOCK(0x80133F54, 19);
        dx = self->home_x() - self->x();
        dz = self->home_z() - self->z();
        // Read much later by settle, which then goes to band_wait instead of resting.
        self->return_flag() = true;
        CALL(resident_isqrt(sum_of_squares(dx, dz)), 0x80133FA0, 11);
        // Offsets of 300 and 400 give a distance of 500, and 500 / 24 = 20 calls. A distance under
        // 24 gives 0.
        self->timer() = divide_by<home_distance_divisor>(d);
        CALL(resident_atan2(dx, dz), 0x80133FCC, 6);
        CALL(resident_turn_direction(s16(-angle), self->heading(), 0), 0x80133FE4, 2);
        return done(t != 0);
    }
}

/// Waits 90 calls on the distance band: state 1 when ref_position comes near, else the way home is measured and it
/// hands over to state 3.
Answer rest() {
    constexpr Ref<SecondGroupObject> self{s2};
    constexpr Int s{s0};  // the sub-state

    // It can be entered at three points: sub-state 0 with an animation argument in the timer,
    // sub-state 1 without one, or directly at watching with the timer already loaded.
    ROUTINE(0x80133E8C, 8) {
        large_frame.open();
        self = a0;
        CALL(prologue(self), 0x80133EAC, 3);
        if (fall_answer == fell) goto finish;
        BLOCK(0x80133EB8, 3);
        CALL(bob_20_200(self), 0x80133EC4, 4);
        s = self->sub_state(), s3 = 1;
        RUN(0x80133ED4, 0x80133F00, section::pass_tree_of_four(s));
        SELECT(s)
        WHEN(Rest::sub_state_0, Rest::sub_state_1) {
            // Sub-state 0 adds the animation and runs on into sub-state 1 in the same call. The
            // timer must be read there before it is reloaded with 90.
            if (s == Rest::sub_state_0) {
                BLOCK(0x80133F08, 3);
                CALL(set_animation(self, Animation::animation_2, self->timer()), 0x80133F14);
            }
            BLOCK(0x80133F14, 5);
            self->timer() = idle_time;
            self->sub_state() = Rest::watching;
        }
        WHEN(Rest::watching) {
            BLOCK(0x80133F28, 2);
            CALL(distance_band(self), 0x80133F30, 2);
            // Tested before the timer, so an approach on the last call still wins. It resumes at
            // settling, which needs its timer set here because starting is skipped.
            if (measured != Range::out_of_range) {
                BLOCK(0x80134008, 4);
                hand_over(self, State::wait_and_choose, WaitAndChoose::settling);
                self->timer() = settling_time;
                goto finish;
            }
            BLOCK(0x80133F38, 7);
            if (--self->timer() != 0) goto finish;
            RUN(0x80133F54, 0x80133FE4, measure_way_home(self));
            // Already facing home: turning is skipped and the walk begins with sub-state 0.
            // Otherwise the same two assignments are made when the half turn ends.
            if (passed()) {
                BLOCK(0x80133FEC, 2);
                self->state() = State::walking_home;
                goto walk_home;
            }
            BLOCK(0x80133FF4, 5);
            self->half_turn_state() = Turn::requested;
            // From watching to turning. The walking time is already in the timer, so the turn must
            // leave it alone.
            ++self->sub_state();
        }
        WHEN(Rest::turning) {
            BLOCK(0x80134018, 2);
            CALL(step_half_turn(self), 0x80134020, 2);
            // Neither the band nor the timer is checked during the turn, so an approach no longer
            // calls it back.
            if (!half_turn_ended) goto finish;
            BLOCK(0x80134028, 1);
            self->state() = State::walking_home;
        walk_home:
            JOIN(0x8013402C, 1);
            self->sub_state() = 0;
        }
    finish:
        JOIN(0x80134030, 7);
        return large_frame.ret();
    }
}

}  // namespace

// Each name carries the start address given in that handler's ROUTINE.
BODY(stage_a, func_80132BC8, wait_and_choose());
BODY(stage_a, func_80133E8C, rest());
BODY(stage_a, func_80134E44, wait_for_band());
BODY(stage_a, func_80134F68, timed_action_4());
BODY(stage_a, func_8013500C, timed_action_5());
