// A flyer's life: set-up, a first wait, three dashes at the reference position, each after a wait and a half turn
// where one is needed, and the burst.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/stage-o/flyer.h"

namespace stage_o::flyer {
namespace {

// Timers are lowered before they are tested, so a wait of 15 lets its 15th frame go on to the next
// step, and a dash of 127 moves on exactly 127 frames.
constexpr int wait_frames = 15, dash_frames = 127, burst_frames = 10, dash_count = 3;
constexpr int resident_800519E0_a1 = 7, resident_80074590_a0 = 0x8B, resident_8003116C_a0 = 0xD00,
              resident_8003116C_a2 = -10;
// Phase added per frame, on a circle of 4096: 0x40 brings the bob round in 64 frames, 0x18 brings
// the weave round in about 171, so the two drift out of step with each other.
constexpr u16 bob_step = 0x40, drift_step = 0x18;
constexpr int circle_mask = 0xFFF;
/// What the alternative burst stores at +0x84 and +0x86.
constexpr int alternative_burst_84 = 60, alternative_burst_86 = 160;

/// Two words of resource_ptr_table read in the set-up: the first goes to resident_800519E0, the second into +0x3C.
constexpr Cell<u32> set_up_word = resource_ptr_table[22], flyer_resource = resource_ptr_table[23];

// The steps and helpers below take no arguments: they work on these saved registers, which
// flyer_behaviour loads before it runs any of them.
constexpr Ref<Flyer> self{s0};
/// s1 holds the lifecycle state, but the set-up uses it as the base of what it reads.
constexpr Int life{s1}, one{s2};

// Besides the sizes, this moves the lifecycle on by one, so it must run only once
// resident_800519E0 has answered 0; otherwise the set-up would not be repeated.
void take_sizes(u32 resource) {
    const u8 state = self->lifecycle_byte();
    set_size_values(self, 80, 160, 100, 200);
    self->byte_2B() = 0;
    self->flag_29() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->resource() = resource;
    self->lifecycle_byte() = state + 1;
}

// Facing flag 0 means that the heading equals the scratchpad angle, and 1 that it is half a turn
// away. drift_and_probe rebuilds the heading from the flag by the same rule.
void face_start_heading() {
    const u16 heading = heading_source;
    self->facing_flag() = 0;
    self->angle_copy() = heading;
    self->heading() = heading;
}

// Turns the flyer round at once, without the stepped half turn. The sum is wrapped here: an angle
// of 3072 gives 5120, stored as 1024. Flag and heading must change together, or drift_and_probe
// would turn the flyer back.
void reverse_heading() {
    const u16 heading = heading_source;
    const u8 facing = self->facing_flag();
    self->heading() = (heading + half_turn) & circle_mask;
    self->facing_flag() = facing ^ 1;
}

// The timer set here serves the first wait, which live() counts down before any dash.
void start_dashes() {
    self->turn_state() = no_turn;
    self->timer() = wait_frames;
    self->bob_phase() = 0;
    self->drift_phase() = 0;
    self->dashes_left() = dash_count;
}

/// Into the burst, from the start of its steps.
void leave_active() {
    // The burst begins on the next run, because flyer_behaviour has already chosen this run's
    // step.
    self->kind_active_byte() = kind_active_leaving;
    self->lifecycle_byte() = bursting;
    self->state() = 0;
    self->sub_state() = 0;
}

// aim_dash sets the speed and vertical factors once as a dash begins, so the flyer does not re-aim
// in height while it dashes. The speed factor is signed: aim_dash negates it when the facing flag
// is set.
void move_by_dash() {
    const s16 speed_factor = self->dash_speed_factor();
    const s32 dx = mul(speed_factor, self->direction_x_factor());
    const s32 dz = mul(speed_factor, self->direction_z_factor());
    {
        const s32 y = self->fine_y();
        self->fine_y() = y + (s32(self->dash_vertical_factor()) << 8);
    }
    self->fine_x() += dx;
    self->fine_z() += dz;
}

// Runs at the frame tail, so the phases also advance on frames where a gate byte holds the flyer's
// timers and motion.
void advance_phases() {
    self->bob_phase() += bob_step;
    self->byte_2B() = 0;
    self->flag_29() = 0;
    self->drift_phase() += drift_step;
}

Answer set_up() {
    constexpr Int answer{v0}, resource{v1}, turn_needed{v0};

    SECTION(0x8011730C) {
        BLOCK(0x8011730C, 7);
        // From here s1 no longer holds the lifecycle state; the caller must not read life after
        // the set-up.
        life = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, flyer_set_up_table), 0x80117328, 2);
        // The lifecycle byte is still untouched at this point, which is what makes the next run
        // come back here.
        if (answer) return done();  // again next frame
        BLOCK(0x80117330, 21);
        resource = flyer_resource;
        take_sizes(resource);
        CALL(resident_80077C40(self, flyer_table, 0, resource), 0x80117384, 2);
        CALL(resident_8004766C(self), 0x8011738C, 2);
        CALL(resident_80049760(self), 0x80117394, 7);
        life = scratchpad;
        face_start_heading();
        // The test compares against the heading just stored, so face_start_heading has to come
        // first.
        CALL(test_facing(self), 0x801173B0, 2);
        if (turn_needed) {
            BLOCK(0x801173B8, 8);
            reverse_heading();
        }
        JOIN(0x801173D8, 8);
        start_dashes();
        return done();
    }
}

/// Verdict: the record is to be handed to resident_800518FC.
Answer live() {
    constexpr Int state{v0}, sub_state{v1}, turn_needed{v0}, turned{v0};

    SECTION(0x801173F8) {
        BLOCK(0x801173F8, 4);
        state = self->state();
        if (state == first_wait) {
            BLOCK(0x80117418, 7);
            // These early frames skip the calls below, the drift and the phases, so the flyer
            // hangs still and is not handed on.
            if (--self->timer() > 0) return done(false);
            BLOCK(0x80117434, 4);
            self->kind_active_byte() = one;  // 1 once the first wait ends
            // Control goes on into the dashing part in this same frame, with the timer at 0.
            ++self->state();
        } else {
            BLOCK(0x80117408, 2);
            if (state != dashing) {
                BLOCK(0x80117410, 2);
                goto frame_tail;
            }
        }
        JOIN(0x80117444, 2);
        CALL(resident_8007778C(self), 0x8011744C, 2);
        CALL(resident_80076D68(self), 0x80117454, 5);
        self->result_80076D68() = v0;
        // Tested before the two gates, so a held flyer can still be sent into its burst.
        if (end_objects_flag != 0) {
            BLOCK(0x80117468, 6);
            leave_active();
            goto frame_tail;
        }
        BLOCK(0x80117480, 5);
        // Either gate skips the sub-state and the drift: the timer keeps its value and the wait,
        // turn or dash resumes where it stopped.
        if (progress_800BF809 != 0) goto frame_tail;
        BLOCK(0x80117494, 4);
        if (object_gate_byte != 0) goto frame_tail;

        BLOCK(0x801174A4, 4);
        sub_state = self->sub_state();
        RUN(0x801174B4, 0x801174D4, section::choose_tree<section::short_tree_of_three>(sub_state, half_turning));
        SELECT(verdict())
        WHEN(waiting) {
            BLOCK(0x801174DC, 7);
            // Coming straight from the first wait, the timer drops from 0 to -1 and passes, so no
            // second wait of 15 frames precedes the first dash.
            if (--self->timer() > 0) goto drift;
            BLOCK(0x801174F8, 2);
            CALL(test_facing(self), 0x80117500, 2);
            if (turn_needed) {
                BLOCK(0x80117508, 5);
                // Any state but no_turn also stops drift_and_probe from overwriting the heading
                // while step_half_turn moves it.
                self->turn_state() = start_turn;
                ++self->sub_state();
                goto drift;
            }
            BLOCK(0x8011751C, 5);
            self->sub_state() = dash;
            self->timer() = dash_frames;
            CALL(aim_dash(self), 0x80117530, 2);
            goto drift;
        }
        WHEN(half_turning) {
            BLOCK(0x80117538, 2);
            CALL(step_half_turn(self), 0x80117540, 2);
            // At 0x80 a call, a half turn of 2048 takes 16 calls, the first of which already
            // steps.
            if (!turned) goto drift;
            BLOCK(0x80117548, 6);
            self->timer() = dash_frames;
            ++self->sub_state();
            // Aimed only after the turn, since aim_dash picks the sign of the speed factor by the
            // facing flag that the turn has just flipped.
            CALL(aim_dash(self), 0x80117560, 2);
            goto drift;
        }
        WHEN(dash) {
            BLOCK(0x80117568, 7);
            // The test is for exactly 0, so the timer must be positive when a dash starts.
            if (--self->timer() == 0) {
                BLOCK(0x80117584, 7);
                // The count runs 3, 2, 1, 0: the first two dashes lead back to a wait, the third
                // to the burst.
                if (--self->dashes_left() > 0) {
                    BLOCK(0x801175B0, 1);
                    self->timer() = wait_frames;
                } else {
                    BLOCK(0x801175A0, 4);
                    self->kind_active_byte() = kind_active_leaving;
                    self->lifecycle_byte() = bursting;
                    self->state() = 0;
                }
                JOIN(0x801175B4, 1);
                self->sub_state() = waiting;
            }
            // The last frame of a dash still moves, after the timers were reset.
            JOIN(0x801175B8, 21);
            move_by_dash();
        }
        else goto frame_tail;
    drift:
        JOIN(0x8011760C, 2);
        // Reached from the waits, turns and dashes alike, so the bob and weave are added on top of
        // the dash's own step.
        CALL(drift_and_probe(self), 0x80117614);
    frame_tail:
        BLOCK(0x80117614, 10);
        advance_phases();
        if (self->byte_01()) return done(true);
        BLOCK(0x8011763C, 2);
        return done(false);
    }
}

/// Verdict: the record is to be handed to resident_800518FC.
Answer burst() {
    constexpr Int sub_state{v1};

    SECTION(0x80117644) {
        BLOCK(0x80117644, 2);
        CALL(resident_8007778C(self), 0x8011764C, 2);
        CALL(resident_80076D68(self), 0x80117654, 4);
        self->result_80076D68() = v0;
        if (self->state() == alternative_burst) {
            // This burst never ends by itself.
            BLOCK(0x80117664, 4);
            // The sub-state is raised below, so the sizes and the call are given once; later
            // frames only make the two calls above and the closing test.
            if (self->sub_state() == starting) {
                BLOCK(0x80117674, 9);
                self->size_value_84() = alternative_burst_84;
                self->size_value_86() = alternative_burst_86;
                CALL(resident_80077CFC(self, flyer_table, 3, 4), 0x80117698, 5);
                ++self->sub_state();
            }
            goto byte_01_test;
        }
        BLOCK(0x801176AC, 4);
        sub_state = self->sub_state();
        if (sub_state == starting) {
            BLOCK(0x801176CC, 8);
            self->timer() = burst_frames;
            self->kind_active_byte() = life;  // kind_active_leaving, which the lifecycle state equals here
            ++self->sub_state();
            // With the byte at 0 the burst is cut short: the two calls are skipped and the
            // lifecycle goes to its end at once.
            if (self->byte_01()) {
                BLOCK(0x801176EC, 4);
                CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x801176FC, 4);
                CALL(resident_8003116C(resident_8003116C_a0, self + 0x2C, resident_8003116C_a2), 0x8011770C, 2);
            } else {
                BLOCK(0x80117714, 2);
                self->lifecycle_byte() = end;
            }
        } else {
            BLOCK(0x801176BC, 2);
            if (sub_state != running) {
                BLOCK(0x801176C4, 2);
                goto byte_01_test;
            }
        }
        JOIN(0x8011771C, 7);
        // The starting frame counts too, taking the timer from 10 to 9; it falls below 0 on the
        // 11th frame.
        if (--self->timer() < 0) {
            BLOCK(0x80117738, 1);
            self->lifecycle_byte() = end;
        }
    byte_01_test:
        JOIN(0x8011773C, 4);
        return done(self->byte_01() != 0);
    }
}

/// The behaviour routine that the flyer spawner installs.
Answer flyer_behaviour() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};

    ROUTINE(0x801172B0, 10) {
        frame.open();
        self = a0;
        // Read once per run: a step that changes the byte takes effect on the next run, and
        // burst() relies on this copy still holding the bursting value.
        life = self->lifecycle_byte();
        one = 1;
        RUN(0x801172D8, 0x80117304, section::choose_tree<section::tree_of_four>(life, active));
        SELECT(verdict())
        WHEN(setting_up) {
            RUN(0x8011730C, 0x801173D8, set_up());
            goto finish;
        }
        WHEN(active) {
            RUN(0x801173F8, 0x8011763C, live());
            if (passed()) goto call_800518FC;
            goto finish;
        }
        WHEN(bursting) {
            RUN(0x80117644, 0x8011773C, burst());
            if (passed()) goto call_800518FC;
            goto finish;
        }
        WHEN(end) {
            // Nothing of the record changes: the end step is repeated, and the count lowered, on every run.
            BLOCK(0x8011775C, 5);
            --flyer_count;
            CALL(resident_8007A624(self), 0x80117770);
        }
        else goto finish;
    call_800518FC:
        JOIN(0x8011774C, 2);
        CALL(resident_800518FC(self), 0x80117754, 2);
        goto finish;
    finish:
        BLOCK(0x80117770, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::flyer

BODY(stage_o, func_801172B0, stage_o::flyer::flyer_behaviour());
