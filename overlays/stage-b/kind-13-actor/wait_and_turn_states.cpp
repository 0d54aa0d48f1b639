// The facing test, the timed motion, the random wait, the two-motion pause and the turn-around state routine.
#include "game/compare_tree.h"
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// Actor behaviour runs here one step per call: the sub-phase byte keeps the place between calls,
// and 0 in it starts a behaviour afresh. play_timed_motion counts down in that byte and
// turn_around counts up in it, while random_wait and two_motion_pause hold a phase there and count
// in other fields. facing_test and turn_around leave it at 0 for the sub-state that follows.
// Values pass between the parts in registers, with self bound to s0; facing_test keeps its actor
// in s1 instead.
constexpr Ref<Kind13Actor> self{s0};

// ---- the random wait ----

enum WaitSubPhase { start, choose_the_wait, waiting };

Answer choose_wait() {
    constexpr Table<u8> wait_table{0x801418D4};

    SECTION(0x80125F2C) {
        JOIN(0x80125F2C, 2);
        CALL(resident_rand(), 0x80125F34, 20);
        // The mask keeps the index within 0 to 15, so the table must hold sixteen entries.
        self->wait_count() = wait_table[v0 & 15];
        if (progress_800BFE56_bit_0x10()) {
            RUN(0x80125F94, 0x80125F94, start_motion(self, Motion::motion_19, 8));
        } else {
            RUN(0x80125FE4, 0x80125FE4, start_motion(self, Motion::motion_31, 8));
        }
        JOIN(0x80126018, 6);
        self->direction_factor_z() = 0;
        self->direction_factor_y() = 0;
        self->direction_factor_x() = 0;
        ++self->sub_phase();
        return done();
    }
}

/// With bit 0x10 of 0x800BFE56 set, the forward speed is the linked record's status halfword; else 2048.
void set_forward_speed() {
    constexpr int speed_2048 = 2048;

    if (!progress_800BFE56_bit_0x10()) {
        self->forward_speed() = speed_2048;
        return;
    }
    const u16 w = self->motion_record()->status_halfword();
    // The halfword is stored whole, its event bit included: 0x0801 gives a speed of 2049 and also
    // sets the step event.
    self->forward_speed() = w;
    if (w & 1) self->step_event() = StepEvent::status_bit_0;
}

// Assignments to result reach random_wait, because an Int stands for a register, here s2, and not
// for a copy of its value. When the actor only travels, result keeps not_yet.
Answer count_down(Int result) {
    constexpr Var<s16> d{v0};

    SECTION(0x80126030) {
        JOIN(0x80126030, 7);
        // The count is tested before it is lowered: a wait of 3 travels on three calls (3, 2, 1)
        // and ends on the fourth, which finds 0 and leaves -1.
        if (self->wait_count()-- <= 0) {
            BLOCK(0x80126180, 9);
            CALL(measure_range(self), 0x801261A4, 20);
            // d reads v0, where measure_range leaves its answer, so nothing may write v0 between
            // the two.
            result = classify_range(d) >= class_1 ? WaitEnd::near : WaitEnd::far;
            return done();
        }
        BLOCK(0x8012604C, 12);
        if (contact_side_test(self)) {
            result = WaitEnd::side_contact;
            return done();
        }
        BLOCK(0x801260A8, 32);
        set_forward_speed();
        travel(self);
        return done();
    }
}

/// Counts a random wait down while it travels. Answers a WaitEnd.
Answer random_wait() {
    constexpr Frame frame{56, 32, s0, s2, s3, ra, s1};
    constexpr Int result{s2}, step{v1}, met{v0};

    ROUTINE(0x80125ECC, 12) {
        frame.open();
        self = a0;
        result = WaitEnd::not_yet;
        s1 = s3 = own_fields(self);
        step = self->sub_phase();
        RUN(0x80125EFC, 0x80125F20, section::pass_tree_of_three(step));
        if (step > waiting) goto tail_only;
        if (step == waiting) goto at_waiting;
        if (step == start) {
            BLOCK(0x80125F28, 1);
            // Control falls through choose_wait into count_down, so the call that draws the wait
            // also uses its first count.
            self->sub_phase() = choose_the_wait;
        }
        RUN(0x80125F2C, 0x80126018, choose_wait());
    at_waiting:
        RUN(0x80126030, 0x801261A4, count_down(result));
    tail_only:
        JOIN(0x80126200, 5);
        CALL(common_tail(self), 0x80126214, 3);
        if (met & StepReport::contact) {
            BLOCK(0x80126220, 14);
            // This test comes after the tail and replaces near or far, so a side contact outranks
            // a count that ends in the same call.
            if (contact_side_test(self)) result = WaitEnd::side_contact;
        }
        BLOCK(0x8012627C, 2);
        if (result != WaitEnd::not_yet) {
            BLOCK(0x80126284, 20);
            CALL(effect_call(self), 0x801262D4);
        }
        BLOCK(0x801262D4, 8);
        return frame.ret(result);
    }
}

// ---- the two-motion pause and the timed motion ----

/// Pauses once or twice, as a table has it. Answers whether the pause is over.
Answer two_motion_pause() {
    enum Phase { phase_1 = 1, phase_2, phase_3 };  // in the sub-phase byte
    constexpr Frame frame{40, 16, s0, s3, ra, s2, s1};
    constexpr Table<u8> phase_table{0x801418F4};
    constexpr int pause_timer_start = 45;
    constexpr Int second_motion{s2}, result{s3};

    ROUTINE(0x801262F4, 14) {
        frame.open();
        self = a0;
        result = false;
        s1 = s2 = own_fields(self);
        // Any sub-phase outside 1 to 3 sets the pause up. The table must therefore yield only 1 to
        // 3, or the next call would draw and start again.
        if (!is_between(self->sub_phase(), phase_1, phase_3)) {
            BLOCK(0x80126334, 2);
            CALL(resident_rand(), 0x8012633C, 24);
            {
                const u8 v = self->sub_phase() = phase_table[v0 & 15];
                self->second_motion_number() = v == phase_2 ? Motion::motion_29 : Motion::motion_30;
            }
            self->pause_timer() = pause_timer_start;
            RUN(0x801263A4, 0x801263A4, start_motion(self, Motion::motion_30, 8));
            JOIN(0x801263D8, 1);
            self->forward_speed() = 0;
        }
        JOIN(0x801263DC, 9);
        // The end is -1, not 0, so a start of 45 lasts 46 calls, the set-up call included. Phase 1
        // ends there; phases 2 and 3 play a second motion for 46 more.
        if (--self->pause_timer() == -1) {
            BLOCK(0x80126400, 4);
            if (self->sub_phase() == phase_1) {
                result = true;
            } else {
                BLOCK(0x80126418, 11);
                second_motion = self->second_motion_number();
                RUN(0x80126444, 0x80126444, start_motion(self, second_motion, 8));
                BLOCK(0x801264B8, 4);
                self->pause_timer() = pause_timer_start;
                // Phase 1 marks the last pause, so the next time the timer runs out the routine
                // answers true.
                self->sub_phase() = phase_1;
            }
        }
        JOIN(0x801264C8, 5);
        CALL(common_tail(self), 0x801264DC, 8);
        return frame.ret(result);
    }
}

/// Plays a TimedMotion, counting its calls in the sub-phase byte. At its end, goes to the next sub-state and
/// answers 1.
Answer play_timed_motion() {
    constexpr Frame frame{40, 16, s0, s4, ra, s3, s2, s1};
    constexpr Var<s16> k{s2};
    constexpr Int a2_word{s3}, result{s4}, m{v1}, p{a3};

    ROUTINE(0x80125D5C, 13) {
        frame.open();
        self = a0;
        s1 = own_fields(self);
        k = a1;
        a2_word = a2;
        result = false;
        if (self->sub_phase() == 0) {
            BLOCK(0x80125D90, 12);
            if (self->motion_number() != k) {
                // a2 packs two bytes: 0x0514 passes 5 to switch_motion as its third argument and
                // puts 20 in the sub-phase. An actor already in motion k skips the switch and
                // ignores the upper byte.
                p = a2_word >> 8;
                if (u8(p) == 0) {
                    CALL(switch_motion(self, k, 0), 0x80125DC8, 2);
                } else {
                    CALL(switch_motion(self, k, u8(p)), 0x80125DE8);
                }
                BLOCK(0x80125DE8, 20);
                fit_to_motion(self, k);
            }
            BLOCK(0x80125E5C, 2);
            self->sub_phase() = a2_word;
            self->forward_speed() = 0;
        }
        JOIN(0x80125E64, 6);
        m = self->sub_phase();
        // The starting call counts too, so 20 lasts twenty calls; a count of 0 or 1 ends in the
        // call that sets it.
        if (m > 1) {
            self->sub_phase() = m - 1;
        } else {
            BLOCK(0x80125E7C, 6);
            next_sub_state(self);
            result = true;
        }
        JOIN(0x80125E94, 5);
        CALL(common_tail(self), 0x80125EA8, 9);
        return frame.ret(result);
    }
}

// ---- the facing test and the turn-around ----

/// Goes on by one sub-state, and answers 1, if the actor must turn to face ref_position; else by two.
Answer facing_test() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Kind13Actor> actor{s1};
    constexpr Int direction{v0}, must_turn{v1};

    ROUTINE(0x80124E18, 6) {
        frame.open();
        actor = a0;
        CALL(routine::shared_state_step(actor), 0x80124E30, 7);
        must_turn = false;
        a0 = actor->position();  // readied for the heading, and left there when the range tests are blocked
        if (!range_tests_blocked()) {
            BLOCK(0x80124E4C, 7);
            s0 = own_fields(actor);
            CALL(heading_to_ref_position(actor), 0x80124E68, 15);
            must_turn = are_opposed(actor->reference_heading(), direction);
            // Mirroring reverses the answer: an unmirrored actor turns when the headings are
            // opposed, a mirrored one when they are not. If the range tests are blocked, must_turn
            // stays false and the sub-state rises by 2.
            must_turn ^= is_mirrored(actor);
        }
        BLOCK(0x80124EC4, 16);
        actor->sub_state() += must_turn ? 1 : 2;
        actor->sub_phase() = 0;
        return frame.ret(must_turn);
    }
}

/// Turns on the spot, then takes the state and the sub-state given, each unless it is negative, and answers 1.
Answer turn_around() {
    enum Step { stopping, awaiting_status, last_step = 20 };
    constexpr Frame frame{56, 32, s0, s3, s4, s2, ra, s1};
    constexpr Int result{s2}, then_state{s3}, then_sub_state{s4}, step{v1};

    ROUTINE(0x801264FC, 16) {
        frame.open();
        self = a0;
        s1 = own_fields(self);
        result = false;
        then_state = a1;
        then_sub_state = a2;
        step = self->sub_phase();
        // Once the turn is made the sub-phase is at least 2, and later calls go straight to the
        // count.
        if (step > awaiting_status) goto count;
        if (step == stopping) {
            BLOCK(0x8012654C, 10);
            RUN(0x80126574, 0x80126574, start_motion(self, Motion::motion_8, 3));
            JOIN(0x801265A8, 4);
            self->forward_speed() = 0;
            ++self->sub_phase();
        }
        JOIN(0x801265B8, 6);
        // A zero status halfword holds the routine at awaiting_status, and only the tail runs in
        // that call.
        if (!self->motion_record()->status_halfword()) goto frame_end;
        BLOCK(0x801265D0, 18);
        // Both changes undo themselves if repeated, so they must run once per turn; the sub-phase
        // increment below keeps later calls away from them.
        self->flag_halfword() ^= FlagHalf::mirrored;
        self->heading() += half_turn;
        RUN(0x80126618, 0x80126618, start_motion(self, Motion::motion_13, 0));
        JOIN(0x8012664C, 21);
        ++self->sub_phase();
        CALL(effect_call(self), 0x801266A0);
    count:
        BLOCK(0x801266A0, 7);
        step = self->sub_phase();
        // The turning call itself raises 2 to 3. Later calls go on to 20, and the call that finds
        // 20 finishes, the eighteenth after the turn.
        if (step < last_step) {
            self->sub_phase() = step + 1;
        } else {
            BLOCK(0x801266C0, 8);
            // With -1 and 4, for example, the state stays and the sub-state becomes 4.
            if (then_state >= 0) self->state() = then_state;
            if (then_sub_state >= 0) self->sub_state() = then_sub_state;
            self->sub_phase() = 0;
            result = true;
        }
    frame_end:
        JOIN(0x801266E0, 5);
        CALL(common_tail(self), 0x801266F4, 9);
        return frame.ret(result);
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

// The address in each func_ name matches the one that opens the routine's ROUTINE line, so the two
// must change together.
BODY(stage_b, func_80124E18, kind_13_actor::facing_test());
BODY(stage_b, func_80125D5C, kind_13_actor::play_timed_motion());
BODY(stage_b, func_80125ECC, kind_13_actor::random_wait());
BODY(stage_b, func_801262F4, kind_13_actor::two_motion_pause());
BODY(stage_b, func_801264FC, kind_13_actor::turn_around());
