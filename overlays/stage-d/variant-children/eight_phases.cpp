// Variants 10 to 13: each drifts in its own diagonal direction, moves along y, is placed at a second point, moves
// along y at a growing speed, and then keeps itself on a circle around the pivot record until the sequence progress
// byte reaches 16.
#include "game/mode.h"
#include "overlays/stage-d/variant-children/child.h"

namespace stage_d::variant_children {
namespace {

// Indexed by phase_06. The phases run in order 0 to 7, each one raising phase_06 when its
// condition is met, and the new phase starts on the following run.
constexpr Table<u32> phases{0x80109838};
constexpr u32 phase_count = 8;
// Entries run from variant 10 up. A first point is 4 bytes, x and z; a second point is 6 bytes, x,
// z and an angle. Four first points take 16 bytes and end exactly where the second table begins.
constexpr Address first_points = 0x801488C4, second_points = 0x801488D4;
constexpr u8 first_variant = 10, variant_10 = 10;

constexpr s16 start_y = -2510, second_y = -4928, y_step = -24, drift_step = 5, end_step = 150;
constexpr int drift_runs = 50, second_wait = 30, turn_step = 128, y_speed_step = 256;
constexpr s16 y_speed_limit = 0x2E00;
constexpr u8 byte_08_value = 216;
constexpr int start_entry = 8, turned_entry = 12, y_move_entry = 7;
constexpr int phases_1_3_a0 = 0, a1_5 = 5, phases_1_3_a2 = -15, phase_4_a0 = 143;

// phase and k share v1, so the phase number is gone once k is computed; later code works from
// phase_06 in the record.
constexpr Ref<Child> self{s1};
constexpr Int phase{v1}, k{v1}, answer{v0}, block{s0};

/// Whether the low three bits of the halfword at 0x1F80017C are 0, which gates the calls of the drift and the y move.
bool low_three_bits_clear() { return (scratch_1F80017C & 7) == 0; }
Call phases_1_and_3_call() { return resident_80074590(phases_1_3_a0, a1_5, phases_1_3_a2); }

// For variant 12 this is 0x801488C4 + 8 = 0x801488CC. The variant must be 10 or more, as the
// difference is taken as unsigned.
Address first_point() { return first_points + 4 * u32(self->variant() - first_variant); }

/// The variant is read afresh for each half of the point.
void place_at_first_point() {
    // Besides the position this prepares the next two phases: timer for the drift, and angle 0 as
    // the start of the turn. It also advances the phase, so its caller must not.
    self->x() = at<u16>(first_point());
    self->y() = start_y;
    self->angle_5A() = 0;
    self->timer() = drift_runs;
    ++self->phase_06();
    self->z() = at<u16>(first_point() + 2);
}

// Takes the angle from the table as well, loads the 30-run wait and advances the phase. Variant 13
// reads from 0x801488D4 + 18 = 0x801488E6.
void place_at_second_point() {
    const Address entry = second_points + 6 * u32(self->variant() - first_variant);
    self->x() = at<u16>(entry);
    self->z() = at<u16>(entry + 2);
    self->y() = second_y;
    ++self->phase_06();
    self->timer() = second_wait;
    self->angle_5A() = at<u16>(entry + 4);
}

void move_by(s16 dx, s16 dz) {
    self->x() += dx;
    self->z() += dz;
}

/// One run of the eight phases. In the turn, variants before 12 turn up to a quarter, the others down to three
/// quarters.
Answer eight_phases_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x8011ADA8, 10) {
        frame.open();
        self = a0;
        phase = self->phase_06();
        // A phase beyond the table does no phase work but still makes the calls at end.
        if (u32(phase) >= phase_count) goto end;
        BLOCK(0x8011ADD0, 7);
        JUMP(phases[phase])
        CASE(0x8011ADEC, 5) {
            CALL(start_table_entry(self, start_entry), 0x8011AE00, 24);
            place_at_first_point();
            goto end;
        }
        CASE(0x8011AE60, 7) {  // the drift
            // The run that brings the timer to 0 advances the phase and still drifts below, so the
            // drift covers 50 runs of 5 units, 250 along x and 250 along z.
            if (--self->timer() == 0) {
                BLOCK(0x8011AE7C, 4);
                ++self->phase_06();
            }
            JOIN(0x8011AE8C, 6);
            // The directions as signs of x and z are: variant 10 minus plus, 11 minus minus, 12
            // plus minus, 13 plus plus. Another variant would not move.
            k = self->variant() - first_variant;
            if (k == 1) goto drift_1;
            BLOCK(0x8011AEA4, 2);
            if (k >= 2) goto drift_2_or_3;
            BLOCK(0x8011AEAC, 2);
            if (k == 0) goto drift_0;
            BLOCK(0x8011AEB4, 2);
            goto end;
        drift_2_or_3:
            BLOCK(0x8011AEBC, 3);
            if (k == 2) goto drift_2;
            BLOCK(0x8011AEC8, 2);
            if (k == 3) goto drift_3;
            BLOCK(0x8011AED0, 2);
            goto end;
        drift_0:
            BLOCK(0x8011AED8, 4);
            self->x() -= drift_step;
            goto drift_z_plus;
        drift_1:
            BLOCK(0x8011AEE8, 5);
            move_by(-drift_step, -drift_step);
            goto end;
        drift_2:
            BLOCK(0x8011AEFC, 10);
            move_by(drift_step, -drift_step);
            // Among the four variants this one alone makes the gated call during the drift, on
            // runs where the halfword is a multiple of 8.
            if (!low_three_bits_clear()) goto end;
            BLOCK(0x8011AF24, 4);
            CALL(phases_1_and_3_call(), 0x8011AF34, 2);
            goto end;
        drift_3:
            BLOCK(0x8011AF3C, 3);
            self->x() += drift_step;
            JOIN(0x8011AF48, 1);
        drift_z_plus:
            JOIN(0x8011AF4C, 3);
            self->z() += drift_step;
            goto end;
        }
        CASE(0x8011AF58, 5) {  // the turn
            self->byte_08() = s8(byte_08_value);
            if (self->variant() < 12) {
                BLOCK(0x8011AF6C, 8);
                // From 0 the angle reaches 0x400 after 8 runs of 128. That value still passes the
                // test, so the ninth run goes to 1152, is set back to 0x400 and ends the turn.
                if (s16(self->angle_5A() += turn_step) <= 0x400) goto end;
                BLOCK(0x8011AF8C, 6);
                self->angle_5A() = 0x400;
                goto turned;
            }
            BLOCK(0x8011AFA4, 9);
            // The mask wraps the first step from 0 to 3968 instead of leaving it negative. Eight
            // runs reach 0xC00, and the ninth, at 2944, is set back to it and ends the turn.
            if ((self->angle_5A() = (self->angle_5A() - turn_step) & 0xFFF) >= 0xC00) goto end;
            BLOCK(0x8011AFC8, 5);
            self->angle_5A() = 0xC00;
        turned:
            JOIN(0x8011AFDC, 4);
            ++self->phase_06();
            CALL(start_table_entry(self, turned_entry), 0x8011AFEC, 2);
            goto end;
        }
        CASE(0x8011AFF4, 4) {  // the y move, until the progress byte reaches 7
            // Variant 10 alone makes the gated call in this phase, so the four children do not
            // repeat it.
            if (self->variant() == variant_10) {
                BLOCK(0x8011B004, 5);
                if (low_three_bits_clear()) {
                    BLOCK(0x8011B018, 3);
                    CALL(phases_1_and_3_call(), 0x8011B024);
                }
            }
            BLOCK(0x8011B024, 9);
            self->y() += y_step;
            // The test is for exactly 7, so a child has to run while the byte still holds it.
            // Variant 10 writes 8 only after the 30-run wait of the next phase, which leaves the
            // others time to see 7.
            if (sequence_progress != 7) goto end;
            BLOCK(0x8011B048, 4);
            CALL(start_table_entry(self, y_move_entry), 0x8011B058, 34);
            place_at_second_point();
            goto end;
        }
        CASE(0x8011B0E0, 7) {
            if (--self->timer() != 0) goto end;
            BLOCK(0x8011B0FC, 4);
            // One child of the four speaks for the group: variant 10 moves the shared progress
            // byte on and makes the call, while the others just go to the next phase.
            if (self->variant() == variant_10) {
                BLOCK(0x8011B10C, 6);
                sequence_progress = 8;
                CALL(resident_80074590(phase_4_a0, a1_5, 0), 0x8011B124);
            }
            BLOCK(0x8011B124, 9);
            self->vertical_speed() = 0;
            // Staggers the starts by two runs: variants 10, 11, 12 and 13 wait 10, 12, 14 and 16
            // runs. Clearing the speed first matters because the next phase adds to it.
            self->timer() = 2 * self->variant() - 10;
            ++self->phase_06();
            goto end;
        }
        CASE(0x8011B148, 4) {  // the y move at a growing speed, up to the fixed y
            if (s16(self->timer()) != 0) {
                BLOCK(0x8011B158, 2);
                --self->timer();
                goto end;
            }
            BLOCK(0x8011B160, 5);
            // Odd variants turn by -16 a run and even ones by +48, so neighbours turn in opposite
            // directions.
            if (self->variant() & 1) {
                BLOCK(0x8011B174, 3);
                v0 = self->angle_5A() - 16;
            } else {
                BLOCK(0x8011B180, 3);
                v0 = self->angle_5A() + 48;
            }
            JOIN(0x8011B18C, 11);
            self->angle_5A() = v0;
            // Keeps the angle within 0 to 4095 after a step either way; -16 becomes 4080.
            self->angle_5A() = self->angle_5A() & 0xFFF;
            // The speed grows by 256 a run from 0, so it equals the limit of 11776 after 46 runs
            // and is held there from then on.
            if (s16(self->vertical_speed() += y_speed_step) > y_speed_limit) {
                BLOCK(0x8011B1B8, 2);
                self->vertical_speed() = y_speed_limit;
            }
            JOIN(0x8011B1C0, 10);
            self->fine_y() += self->vertical_speed() << 8;
            // The move starts at -4928 and goes on while y is -2510 or less. The first run that
            // ends above that puts y back to exactly -2510, so an overshoot at high speed does not
            // remain.
            if (self->y() < start_y + 1) goto end;
            BLOCK(0x8011B1E8, 6);
            self->y() = start_y;
            // One last step of 150 along the same diagonal as the variant's drift, made on the run
            // that reaches the fixed y. A variant without a direction still advances.
            k = self->variant() - first_variant;
            if (k == 1) goto end_move_1;
            BLOCK(0x8011B200, 2);
            if (k >= 2) goto end_move_2_or_3;
            BLOCK(0x8011B208, 2);
            if (k == 0) goto end_move_0;
            BLOCK(0x8011B210, 2);
            goto next_phase;
        end_move_2_or_3:
            BLOCK(0x8011B218, 3);
            if (k == 2) goto end_move_2;
            BLOCK(0x8011B224, 2);
            if (k == 3) goto end_move_3;
            BLOCK(0x8011B22C, 2);
            goto next_phase;
        end_move_0:
            BLOCK(0x8011B234, 4);
            move_by(-end_step, end_step);
            goto next_phase;
        end_move_1:
            BLOCK(0x8011B244, 5);
            move_by(-end_step, -end_step);
            goto next_phase;
        end_move_2:
            BLOCK(0x8011B258, 5);
            move_by(end_step, -end_step);
            goto next_phase;
        end_move_3:
            BLOCK(0x8011B26C, 3);
            self->x() += end_step;
            JOIN(0x8011B278, 1);
            self->z() += end_step;
        next_phase:
            JOIN(0x8011B27C, 3);
            ++self->phase_06();
            goto end;
        }
        CASE(0x8011B288, 5) {
            // Waits for exactly 12, which this routine does not write: the byte has to be moved on
            // elsewhere, and each child must run while it reads 12.
            if (sequence_progress != 12) goto end;
            BLOCK(0x8011B29C, 5);
            ++self->phase_06();
            goto end;
        }
        CASE(0x8011B2B0, 6) {  // about the pivot record until the progress byte reaches 16
            block = self + 0x2C;
            // A test for 16 or more, so a child still finishes if the byte has gone past 16
            // between its runs. The final state's work is done by the behaviour routine on the
            // next run.
            if (sequence_progress >= 16) {
                BLOCK(0x8011B2C8, 3);
                self->lifecycle_byte() = Life::final;
                goto end;
            }
            BLOCK(0x8011B2D4, 2);
            CALL(heading_to_pivot(block), 0x8011B2DC, 7);
            a2 = self->variant() & 1;
            // The heading is in v0 and has to be used before the next call. Setting the angle 32
            // past it on each run moves the child on around the pivot, and a2, the variant's low
            // bit, differs between odd and even variants.
            self->angle_5A() = v0 + 32;
            CALL(carry_position(block, 0, a2), 0x8011B2F8);
        }
        END_JUMP_WITH_WORD
    end:
        // Reached from each phase, also on the run that sets the final state. The second call is
        // made when the first answers nonzero, after this run's move has been stored.
        BLOCK(0x8011B2F8, 2);
        CALL(resident_8007778C(self), 0x8011B300, 2);
        if (answer) {
            BLOCK(0x8011B308, 2);
            CALL(resident_80077B5C(self), 0x8011B310);
        }
        BLOCK(0x8011B310, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011ADA8, stage_d::variant_children::eight_phases_body());
