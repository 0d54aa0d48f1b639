// The second mode: a turning sequence that hands the actor back to main state 1, a prepare step, and a knock-out
// sequence.
#include "game/compare_tree.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// Runs the second mode, one step per call, with a jump table choosing the sequence from the state.
// The turning sequence faces the actor, jumps, pauses and returns it to the active mode, while
// prepare does its work once and then idles. The knock-out throws the actor and ends it when the
// fall is over. The sub-state belongs to whichever sequence is running, so its values mean
// different steps in different states. Paths that do not end the actor finish with the zone-gated
// calls and a cleared landing latch.
enum TurningStep { turning_0, turning_1, turning_2 };
enum KnockOutStep { launch, fall };

constexpr u32 state_count = 12;
constexpr Table<u32> jump_table{0x80109F70};
constexpr Routine spawn_hopping_actor{0x80139CBC};
constexpr int call_139 = 139;

constexpr Ref<Kind13Actor> self{s0};

// Undoes what the second mode changed before play resumes in state_0. The active byte is written
// whole, which drops a flag_0x02 given at set-up, and the direction byte is cleared only now
// because the first turning step reads it.
void end_turning_sequence() {
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->flags_1B() &= ~end_postponed;
    self->direction_byte() = 0;
    enter_state(self, State::state_0);
    self->flags_0D() &= ~bit_1_0D;
}

Answer turning_sequence() {
    constexpr u32 state_and_sub_state = 0x00FFFF00;
    constexpr Int s{v1}, over{v0}, leaves{v0};

    SECTION(0x801246C8) {
        // The mask drops the lowest and highest bytes of the word, so the main state does not
        // matter. The extra call is made only on the first step of second_mode_5, since that step
        // advances the sub-state.
        if ((self->state_word() & state_and_sub_state) == state_word_of(0, SecondMode::second_mode_5, turning_0)) {
            BLOCK(0x801246C8, 4);
            CALL(resident_80077E20(self, 255, 48, 48), 0x801246D8);
        }
        BLOCK(0x801246D8, 4);
        s = self->sub_state();
        s2 = 1;
        RUN(0x801246E8, 0x8012470C, section::pass_tree_of_three(s));
        SELECT(s)
        WHEN(turning_0) {
            BLOCK(0x80124714, 19);
            {
                const s32 a = from_byte_angle(self->direction_byte()) - half_turn;
                // The direction is turned by half a turn before the comparison, and the actor is
                // mirrored when the two are not opposed, the reverse of the rule in
                // facing_from_ref_position.
                set_mirrored(self, !are_opposed(a, self->reference_heading()));
            }
            CALL(resident_80074590(call_139, 0, 0), 0x80124768, 4);
            next_sub_state(self);
            // The first jump step runs in the same call as the turn, without waiting for the next
            // one.
            goto jump;
        }
        WHEN(turning_1) {
        jump:
            JOIN(0x80124778, 2);
            CALL(routine::jump_80124F04(self), 0x80124780, 3);
            // Only the low 16 bits of the answer count, so 0x10000 reads as not over.
            if (s16(over)) {
                BLOCK(0x8012478C, 5);
                next_sub_state(self);
            }
        }
        WHEN(turning_2) {
            BLOCK(0x801247A0, 2);
            CALL(routine::pause_after_jump(self), 0x801247A8, 3);
            if (s16(over)) {
                BLOCK(0x801247B4, 10);
                end_turning_sequence();
            }
        }
        JOIN(0x801247DC, 2);
        // This runs even after the sequence has ended, so an actor just returned to the active
        // mode can be sent back to the second mode in the same call.
        CALL(routine::leave_test(self), 0x801247E4, 4);
        if (leaves) enter_second_mode(self);
        return done();
    }
}

// The sub-state serves as a done mark: the work happens at 0, which becomes 1, and later calls
// return at once.
Answer prepare() {
    SECTION(0x80124804) {
        if (self->sub_state() != 0) return done();
        BLOCK(0x80124804, 2);
        CALL(resident_80026100(8), 0x8012480C, 2);
        CALL(routine::start_motion_4(self), 0x80124814, 4);
        CALL(resident_80074590(call_139, 4, 0), 0x80124824, 11);
        // These follow start_motion_4 because starting a motion fits the extents to it and could
        // replace them.
        self->extents(2) = 50;
        self->extents(3) = 90;
        self->flags_1B() &= ~end_postponed;
        self->sub_state() = 1;
        return done();
    }
}

/// Fails once it has written main state 3.
Answer knock_out() {
    constexpr int launch_forward_speed = -8192, launch_vertical_speed = -40, angle_step = 204, vertical_speed_step = 4;
    constexpr Int turn_answer{v0}, answer_95DC{v0};

    SECTION(0x80124880) {
        BLOCK(0x80124880, 7);
        // Written on each call, so the next table lookup uses this state whichever one led here.
        self->state() = SecondMode::second_mode_2;
        // A sub-state other than launch or fall matches neither case and drops to the code below,
        // which ends the actor.
        SELECT(self->sub_state())
        WHEN(launch) {
            BLOCK(0x801248A4, 2);
            CALL(routine::start_motion_4(self), 0x801248AC, 4);
            CALL(resident_80074590(call_139, 0, 0), 0x801248BC, 5);
            CALL(resident_turn_direction(from_byte_angle(self->direction_byte()), self->reference_heading(), 0),
                 0x801248D0, 15);
            set_mirrored(self, !turn_answer);
            self->forward_speed() = launch_forward_speed;
            self->vertical_speed_50() = launch_vertical_speed;
            self->landing_latch() = false;
            self->sub_state() = fall;
            return done(true);
        }
        WHEN(fall) {
            BLOCK(0x80124914, 2);
            CALL(routine::travel_step(self), 0x8012491C, 10);
            // The position moves before the speed changes. From -40 the first fall step moves y by
            // -40 and leaves -36; if the limit does not intervene, ten steps move it by -220 in
            // all and bring the speed to 0, after which y increases.
            self->y() += self->vertical_speed_50();
            self->angle() += angle_step;
            // A set latch ends the fall without asking resident_800495DC; otherwise a nonzero
            // answer from that call ends it.
            if (!self->landing_latch()) {
                BLOCK(0x80124944, 4);
                CALL(resident_800495DC(self, 50, 100), 0x80124954, 2);
                if (!answer_95DC) {
                    BLOCK(0x80124970, 10);
                    if ((self->vertical_speed_50() += vertical_speed_step) > vertical_speed_limit)
                        self->vertical_speed_50() = vertical_speed_limit;
                    return done(true);
                }
            }
            BLOCK(0x8012495C, 2);
            CALL(resident_800315D4(self->position()), 0x80124964);
        }
        BLOCK(0x80124964, 3);
        self->main_state() = MainState::end;
        return done(false);
    }
}

Answer second_mode() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int state{v1}, r{v0}, test_answer{v0};

    ROUTINE(0x80124660, 11) {
        frame.open();
        self = a0;
        s1 = own_fields(self);
        state = self->state();
        // The table has 12 entries, so this check must come before the lookup. State 12 or above
        // does no step of its own but still gets the zone-gated calls.
        if (word(state) >= state_count) goto zone_gated_calls;
        BLOCK(0x8012468C, 8);
        JUMP_OUT(jump_table[state])
        CASE(0x801246AC, 7) {
            RUN(0x801246C8, 0x801247E4, turning_sequence());
            goto zone_gated_calls;
        }
        CASE(0x801247F4, 4) {
            RUN(0x80124804, 0x80124824, prepare());
            goto zone_gated_calls;
        }
        CASE(0x80124850, 4) CALL(resident_80080750(self, self->linked_record_C0(0), 1), 0x80124860, 2);
        CASE(0x80124868, 2) {
            CALL(spawn_hopping_actor(self), 0x80124870, 1);
            // The shift discards the upper half of the answer: 1 stays nonzero, while 0x10000
            // becomes 0 and lets the knock-out run.
            r <<= 16;
        }
        END_JUMP
        JOIN(0x80124874, 3);
        if (r) {
            self->main_state() = MainState::end;
            goto finish;
        }
        RUN(0x80124880, 0x80124970, knock_out());
        // A knock-out that has just ended the actor skips the zone-gated calls and leaves the
        // latch as it is.
        if (!passed()) goto finish;
    zone_gated_calls:
        BLOCK(0x801249A0, 2);
        CALL(zone_group_test(self), 0x801249A8, 2);
        if (test_answer) {
            BLOCK(0x801249B0, 2);
            CALL(resident_800518FC(self), 0x801249B8, 13);
            set_flags_0B_by_landing_latch(self);
        }
        JOIN(0x801249EC, 1);
        // Cleared whether or not the zone test passed, but only after the flag update above has
        // read it.
        self->landing_latch() = false;
    finish:
        JOIN(0x801249F0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_80124660, kind_13_actor::second_mode());
