// The multi-phase object's watching phase: it keeps its aim, faces the reference point, pauses, and now and then
// goes over to phase 3, the aimed shots, more often in range class 2 than in class 3.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Runs the watching phase as a loop: face the reference point, turn round if needed, choose at
// random between shooting and a pause, then face again. Each step first moves the object and reads
// its range class, and either the class or a lost footing can end the phase before the loop is
// reached. `turn_state` and `busy_flag` link the loop to the movement and turning routines.
// `test_facing` supplies the decision to turn.
enum Watch : u8 { face, turning_around, pause_and_choice, pausing };

constexpr int pause_length = 60;
/// The thresholds of the random choice, by bit 0x01 or 0x02 of the range class.
constexpr int threshold_0x01 = 10, threshold_0x02 = 14;

/// (actor): one step of the watching phase.
Answer watch_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MultiPhase> self{s1};
    constexpr Int k{s2}, sub_state{s0}, t{s0}, one{s3};

    ROUTINE(0x8011B210, 9) {
        frame.open();
        self = a0;
        CALL(move_step(a0, 0), 0x8011B234, 2);
        CALL(range_test(self), 0x8011B23C, 4);
        // The class is kept for the whole step, because the random choice further down uses it
        // again.
        k = v0;
        // While a turn-around or hop is busy, both ways out of the phase are closed, so it can
        // finish.
        if (self->busy_flag() == 0) {
            BLOCK(0x8011B24C, 5);
            // Classes 0 and 1 leave for the facing phase; 2, 3 and 0x80 stay here.
            if (s16(k) < 2) {
                BLOCK(0x8011B260, 5);
                CALL(resident_80077CFC(self, family_table_80141E14, 0, 4), 0x8011B274, 4);
                self->return_mode() = not_returning;
                self->phase() = facing;
                self->sub_state() = 0;
                goto out;
            }
            BLOCK(0x8011B284, 2);
            CALL(fall_start(self, 1), 0x8011B28C, 2);
            // `fall_start` has already written the next phase and sub-state, so nothing more may
            // be stored over them.
            if (v0 != 0) goto out;
        }
        BLOCK(0x8011B294, 3);
        CALL(aim_pose(self, 0), 0x8011B2A0, 4);
        sub_state = self->sub_state();
        one = 1;
        if (sub_state == turning_around) {
            BLOCK(0x8011B30C, 2);
            CALL(turn_around(self), 0x8011B314, 3);
            if (u16(v0) == 0) goto out;
            BLOCK(0x8011B320, 8);
            // `sub_state` is 1 here, so the timer is set to 1 and the choice is made on the very
            // next step.
            self->phase_timer() = sub_state;
            self->turn_sense() = self->turn_sense() ^ 1;
            ++self->sub_state();
            goto out;
        }
        RUN(0x8011B2B0, 0x8011B2DC, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(face) {
            BLOCK(0x8011B2E4, 2);
            CALL(test_facing(self), 0x8011B2EC, 2);
            if (v0 == 0) {
                BLOCK(0x8011B2F4, 3);
                self->sub_state() = pause_and_choice;
                self->phase_timer() = 1;
            } else {
                BLOCK(0x8011B300, 3);
                // 0 asks for the turn-around, and it also stops `move_step` from overwriting the
                // heading while the turn runs.
                self->turn_state() = 0;
                ++self->sub_state();
            }
        }
        WHEN(pause_and_choice) {
            BLOCK(0x8011B340, 7);
            if (--self->phase_timer() != 0) goto out;
            BLOCK(0x8011B35C, 2);
            // Class 3 has both bits set, so the order of the tests matters: bit 0x01 wins and
            // gives it the lower threshold. Class 0x80 has neither bit and keeps 0, which always
            // leads to the pause.
            if ((k & 1) != 0) {
                t = threshold_0x01;
            } else {
                BLOCK(0x8011B364, 3);
                t = 0;
                if ((k & 2) != 0) {
                    BLOCK(0x8011B370, 1);
                    t = threshold_0x02;
                }
            }
            JOIN(0x8011B374, 2);
            CALL(resident_rand(), 0x8011B37C, 4);
            // The low four bits give 0 to 15, so a threshold of 10 passes for 10 values in 16 and
            // one of 14 for 14 in 16.
            if (s32(v0 & 0xF) < t) {
                BLOCK(0x8011B38C, 2);
                JOIN(0x8011B394, 3);
                self->phase() = aimed_shots;
                self->sub_state() = 0;
            } else {
                BLOCK(0x8011B3A0, 3);
                // The timer is decremented before it is tested, so the pause ends on its 60th
                // step.
                self->phase_timer() = pause_length;
                ++self->sub_state();
            }
        }
        WHEN(pausing) {
            BLOCK(0x8011B3AC, 7);
            if (--self->phase_timer() != 0) goto out;
            BLOCK(0x8011B3C8, 1);
            self->sub_state() = face;
        }
    out:
        JOIN(0x8011B3CC, 7);
        return frame.ret();
    }
}

/// (actor): 1 when the object does not face the reference point, unless bits 0x8200 of the main actor's +0x17E or its
/// aim source are set.
Answer test_facing_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};

    ROUTINE(0x8011CB08, 8) {
        frame.open();
        self = a0;
        if (main_actor->half_17E() & MainStatus::bits_8200) goto no_turn_wanted;
        BLOCK(0x8011CB28, 4);
        if (self->aim_source() != 0) goto no_turn_wanted;
        BLOCK(0x8011CB38, 12);
        // The differences are cut to signed 16 bits, so they stay correct when the coordinates
        // wrap. z goes in as the first argument of the arctangent.
        a0 = s16(u16(ref_position->z()) - u16(self->z()));
        a1 = s16(u16(ref_position->x()) - u16(self->x()));
        CALL(resident_atan2(a0, a1), 0x8011CB68, 6);
        // The arctangent is negated to match the sense in which headings are counted. An answer of
        // 0 means the heading already points there; anything else is reduced to 1.
        CALL(resident_turn_direction(s16(0 - v0), self->heading(), 0), 0x8011CB80, 2);
        v0 = v0 != 0;
        goto out;
    no_turn_wanted:
        BLOCK(0x8011CB88, 1);
        v0 = 0;
    out:
        BLOCK(0x8011CB8C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011B210, stage_z::multi_phase::watch_body());
BODY(stage_z, func_8011CB08, stage_z::multi_phase::test_facing_body());
