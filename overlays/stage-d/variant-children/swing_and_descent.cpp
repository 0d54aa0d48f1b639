// Variants 3 and 7 to 9: while the sequence progress byte is below 4 they swing one way or the other along z, moving
// along y and coming back to their saved height; from then on they move along y to a fixed height, drifting
// diagonally, and once the byte reaches 5 become variants 10 to 13.
#include "overlays/stage-d/variant-children/child.h"

namespace stage_d::variant_children {
namespace {

// Each run reads sequence_progress once and enters one of two separate state machines: the swing
// cycle, stepped by swing_phase through a jump table, or the descent, stepped by descent_step. The
// descent does not look at the swing phase, so it can take over in the middle of a swing. Both
// count with the same timer, which is why the descent loads it anew in its first step. When the
// waiting step changes the variant, it first sets both steps and byte_05 back to 0.
constexpr Table<u32> swing_phases{0x80109858};
constexpr u32 swing_phase_count = 8;

enum DescentStep : u8 { step_0, moving_on_y, waiting };

constexpr int drift_runs = 30, drift_step = 6, y_step = 8;
constexpr s16 fixed_height = -2396;
constexpr int entry_8 = 8, entry_12 = 12;
constexpr s16 swing_speed = 512, swing_change = 8;
// The swing takes 1.25 units off y each run and the return gives 2.5 back, so a return needs about
// half as many runs as its swing.
constexpr s32 swing_y_step = -0x14000, return_y_step = 0x28000;  // y in 16.16
constexpr int angle_step = 16, turn_back_step = 64;

constexpr Ref<Child> self{s0};
// step and variant are the same register, so the step is gone once the variant is loaded. progress
// stays in a0, where the waiting step can still read it because no call comes before it.
constexpr Int progress{a0}, step{v1}, variant{v1};

// Callers give speed and change opposite signs, so the speed passes through zero and z comes back.
void set_swing(u8 phase, s16 speed, s16 change) {
    self->swing_phase() = phase;
    self->motion_z() = speed;
    self->speed_change() = change;
}

/// One run of a swing: the angle turns, y moves by its step and z follows the speed, which changes by a step.
void swing(s16 angle_change) {
    self->angle_5A() = (self->angle_5A() + angle_change) & 0xFFF;
    self->fine_y() += swing_y_step;
    // z moves by the speed from before the change. Starting at 512 with a change of -8, the 129
    // runs use 512 down to -512, which add up to zero: z goes 65 units out and ends where it
    // began.
    const s16 speed = self->motion_z();
    self->motion_z() = s16(speed + self->speed_change());
    self->fine_z() += speed << 8;
}

Answer swing_and_descent_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011B324, 9) {
        frame.open();
        self = a0;
        progress = sequence_progress;
        if (u32(progress) < 4) goto swing_cycle;
        BLOCK(0x8011B348, 4);
        step = self->descent_step();
        if (step == moving_on_y) goto move_on_y;
        BLOCK(0x8011B358, 2);
        if (step >= 2) goto maybe_waiting;
        BLOCK(0x8011B360, 2);
        if (step == step_0) goto step_0;
        BLOCK(0x8011B368, 2);
        goto epilogue;
    maybe_waiting:
        BLOCK(0x8011B370, 3);
        if (step == waiting) goto wait;
        BLOCK(0x8011B37C, 2);
        goto epilogue;

    step_0:
        BLOCK(0x8011B384, 3);
        v0 = drift_runs;
        goto arm;

    move_on_y:
        BLOCK(0x8011B390, 9);
        // From -2400 the sum is -2392, which is past the fixed height, so y is set to -2396.
        if (s16(self->y() += y_step) >= fixed_height + 1) {
            BLOCK(0x8011B3B4, 1);
            self->y() = fixed_height;
        }
        JOIN(0x8011B3B8, 4);
        // The timer ends this step, not the height: 30 runs drift 180 units in all on both x and
        // z, and a 31st moves only y and then advances.
        if (s16(self->timer()) == 0) goto advance;
        BLOCK(0x8011B3C8, 5);
        --self->timer();
        variant = self->variant();
        // Each of the four variants leaves along its own diagonal; any other variant moves only
        // along y while the timer runs down.
        if (variant == 7) goto drift_7;
        BLOCK(0x8011B3DC, 2);
        if (variant >= 8) goto drift_8_or_9;
        BLOCK(0x8011B3E4, 2);
        if (variant == 3) goto drift_3;
        BLOCK(0x8011B3EC, 2);
        goto epilogue;
    drift_8_or_9:
        BLOCK(0x8011B3F4, 3);
        if (variant == 8) goto drift_8;
        BLOCK(0x8011B400, 2);
        if (variant != 9) goto epilogue;
        BLOCK(0x8011B408, 2);
        goto drift_9;
    drift_3:
        BLOCK(0x8011B410, 4);
        self->x() -= drift_step;
        self->z() += drift_step;
        goto epilogue;
    drift_7:
        BLOCK(0x8011B420, 5);
        self->x() -= drift_step;
        self->z() -= drift_step;
        goto epilogue;
    drift_8:
        BLOCK(0x8011B434, 5);
        self->x() += drift_step;
        self->z() -= drift_step;
        goto epilogue;
    drift_9:
        BLOCK(0x8011B448, 3);
        self->x() += drift_step;
        JOIN(0x8011B454, 1);
        self->z() += drift_step;
        JOIN(0x8011B458, 3);
        goto epilogue;
    arm:
        BLOCK(0x8011B464, 1);
        self->timer() = v0;
    advance:
        JOIN(0x8011B468, 4);
        ++self->descent_step();
        goto epilogue;

    wait:  // once the progress byte reaches 5, on to the variants of the eight phases
        BLOCK(0x8011B478, 2);
        if (u32(progress) < 5) goto epilogue;
        BLOCK(0x8011B480, 5);
        self->byte_05() = 0;
        self->swing_phase() = 0;
        self->descent_step() = 0;
        variant = self->variant();
        // 3 goes to 10, while 7, 8 and 9 get 4 added and become 11, 12 and 13, so no two end with
        // the same number.
        if (variant == 3) {
            BLOCK(0x8011B494, 3);
            self->variant() = 10;
            goto epilogue;
        }
        BLOCK(0x8011B4A0, 3);
        self->variant() = variant + 4;
        goto epilogue;

    swing_cycle:
        BLOCK(0x8011B4AC, 5);
        step = self->swing_phase();
        if (u32(step) >= swing_phase_count) goto epilogue;
        BLOCK(0x8011B4C0, 7);
        JUMP(swing_phases[step])
        CASE(0x8011B4DC, 5) {
            CALL(start_table_entry(self, entry_8), 0x8011B4F0, 8);
            // The height is saved only in phase 0, and the cycle goes back to phase 1, so the
            // later returns all aim at this first height.
            self->saved_y() = self->y();
            ++self->swing_phase();
            // Odd variants wait 15 runs and even ones 1, which puts their first swings 14 runs
            // apart.
            if (self->variant() & 1) {
                BLOCK(0x8011B510, 3);
                self->timer() = 15;
                goto epilogue;
            }
            BLOCK(0x8011B51C, 3);
            self->timer() = 1;
            goto epilogue;
        }
        CASE(0x8011B528, 7) {  // a wait, then a swing either way
            if (--self->timer() != 0) goto epilogue;
            BLOCK(0x8011B544, 2);
            CALL(resident_rand(), 0x8011B54C, 3);
            // An odd number enters at phase 2 and makes both swings before the next choice; an
            // even one enters at phase 5 and makes only the second.
            if (v0 & 1) {
                BLOCK(0x8011B558, 6);
                set_swing(2, swing_speed, -swing_change);
                goto epilogue;
            }
            BLOCK(0x8011B570, 7);
            set_swing(5, -swing_speed, swing_change);
            goto epilogue;
        }
        CASE(0x8011B58C, 22) {
            swing(-angle_step);
            if (self->motion_z() >= -swing_speed) goto epilogue;
            BLOCK(0x8011B5E4, 2);
            goto swung;
        }
        CASE(0x8011B5EC, 11) {  // back to its saved height
            self->fine_y() += return_y_step;
            if (self->y() < self->saved_y()) goto epilogue;
            BLOCK(0x8011B618, 9);
            // The return overshoots: from a whole height, 129 runs take off 161.25 units and 65
            // runs give back 162.5. Writing the saved height removes the excess and clears the
            // fraction.
            self->fine_y() = self->saved_y() << 16;
            // Adding 1 instead of setting a number lets the same return serve after a swing in
            // either direction.
            ++self->swing_phase();
            CALL(start_table_entry(self, entry_8), 0x8011B63C, 2);
            goto epilogue;
        }
        CASE(0x8011B644, 8) {
            // The first swing leaves the angle at 2032, which is 129 times -16, masked. After 31
            // steps it is 48, less than one step, and is set to 0; stopping there keeps it from
            // wrapping past 0.
            if ((self->angle_5A() = (self->angle_5A() - turn_back_step) & 0xFFF) >= turn_back_step) goto epilogue;
            BLOCK(0x8011B664, 6);
            self->motion_z() = -swing_speed;
            self->angle_5A() = 0;
            self->speed_change() = swing_change;
            ++self->swing_phase();
            goto epilogue;
        }
        CASE(0x8011B67C, 22) {
            swing(angle_step);
            if (self->motion_z() <= swing_speed) goto epilogue;
            BLOCK(0x8011B6D4, 1);
        swung:
            JOIN(0x8011B6D8, 4);
            CALL(start_table_entry(self, entry_12), 0x8011B6E8, 1);
            JOIN(0x8011B6EC, 4);
            ++self->swing_phase();
            goto epilogue;
        }
        CASE(0x8011B6FC, 8) {
            // The mirror of the other turn back: from 2064 the angle reaches 4048 after 31 steps,
            // within one step of the full turn of 4096.
            if ((self->angle_5A() = (self->angle_5A() + turn_back_step) & 0xFFF) <= 0xFBF) goto epilogue;
            BLOCK(0x8011B71C, 3);
            // With a timer of 1, phase 1 chooses a new swing on the very next run, so the longer
            // wait happens only once.
            self->timer() = 1;
            self->swing_phase() = 1;
            self->angle_5A() = 0;
        }
        END_JUMP_WITH_WORD
    epilogue:
        JOIN(0x8011B728, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011B324, stage_d::variant_children::swing_and_descent_body());
