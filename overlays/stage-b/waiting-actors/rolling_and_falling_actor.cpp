// The rolling and falling actor: once its start condition has held for 20 frames it rolls, spinning and keeping to
// the floor below it, and it falls when its floor probe finds nothing. The view height follows it.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace {

using namespace stage_objects;

// Moves an actor through a wait, a roll and a fall, using three nested state bytes: main state,
// sub-state and phase. In main state 1, run() waits for the start condition, then steps the phases
// from start delay to rolling to falling. When the fall reaches its end level, fall() jumps
// straight to the release step of main state 2, which clears the progress flags set at the start
// and ends the actor. The start condition and the floor contact are cleared after a pass of run(),
// so they have to be supplied afresh for the next one.
struct RollingActor : Actor {
    // Nonzero lets roll() skip its own probe. run() clears it at the end of its pass, so a contact
    // does not carry over to the next pass.
    FIELD(u8, floor_contact, 0x29)
    FIELD(s16, fall_spin_rate, 0x42)
    FIELD(s16, fall_speed, 0x4A)
    FIELD(s16, half_62, 0x62)  // from the scratchpad half at 0x1F8001A2 when the probe hits
    FIELD(u8, byte_BF, 0xBF)
    // +0x80 to +0x86: the two size pairs, size_value_80 and size_value_82, size_value_84 and size_value_86
};

/// The main state byte +4 between the set-up and the end.
struct RollingState {
    // The falling phase of run() still belongs to value 1. Value 2 has a separate fall of its own,
    // followed by a wait and the release.
    enum : u8 { waiting_and_rolling = 1, falling_and_release = 2 };
};

// Kept in the same byte +0x05 as the steps of state 2, so the meaning of a value depends on the
// main state: 1 is active here but state_2_falling there.
enum SubState { waiting, active };
enum Phase { start_delay, rolling, falling };
/// The steps of state 2, falling and release.
enum FallAndRelease { state_2_step_0, state_2_falling, state_2_wait, release };

constexpr int value_37 = 37, size_120 = 120, size_240 = 240, floor_hit = 0x81;
constexpr int start_condition = 8;  // bit 3 of +0x5E
constexpr int start_delay_frames = 20, wait_frames = 60;
constexpr int rolling_speed = 2560, speed_loss = 128, roll_drop = 16;
// Larger y is lower: falling adds to y, and the fall ends once y is -5799 or more.
constexpr int start_fall_speed = 1024, fall_speed_gain = 864, top_fall_speed = 14336, fall_end_y = -5799;
constexpr int view_height_cap = -6500, view_step = 10;
constexpr int released = 0x80;  // in progress_800BFA0C

constexpr Routine effect_step{0x8012C8AC};

constexpr Ref<RollingActor> self{s0};
constexpr Int sub_state{s1}, test_answer{v0};

Call pass_position() { return resident_8006CBA8(self->position()); }
// At the rolling speed of 2560 this turns the actor by 2560 >> 5 = 80 per pass.
void spin(s32 source) { self->spin_angle() += source >> 5; }
bool start_condition_holds() { return self->byte_5E() & start_condition; }

/// RUN(first, first, ...)
Answer gain_fall_speed(u32 count) {
    SECTION(0) {
        // From 1024, fifteen gains of 864 give 13984; the sixteenth would give 14848 and is cut to
        // 14336. The gain comes before the move, so the first falling pass already uses 1888.
        if ((self->fall_speed() += fall_speed_gain) > top_fall_speed) {
            BLOCK(0, count);
            self->fall_speed() = top_fall_speed;
        }
        return done();
    }
}

/// Answers whether the fall has reached its end level.
bool drop() {
    self->fine_y() += self->fall_speed() * 256;
    return self->y() >= fall_end_y;
}

/// Whether the view height is below the actor's: the view's is read first.
bool view_height_below() {
    const s16 view_y = view_height, y = self->y();
    return view_y < y;
}

/// The view height follows it, by its fall speed shifted right. RUN(first, first + 0x2C, ...)
Answer follow_view(int shift) {
    SECTION(0) {
        // The view is moved only while its height value is smaller than the actor's y, that is,
        // while it is still above the actor.
        if (!view_height_below()) return done();
        BLOCK(0x00, 11);
        // At top fall speed a shift of 10 moves the view by 14 per pass and a shift of 9 by 28.
        // The cap of -6500 stops it 701 above the level where the fall ends.
        if ((view_height += self->fall_speed() >> shift) >= view_height_cap) {
            BLOCK(0x2C, 1);
            view_height = view_height_cap;
        }
        return done();
    }
}

Answer set_up() {
    constexpr Int test_result{v0};

    SECTION(0x80122014) {
        BLOCK(0x80122014, 3);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_37), 0x80122020, 2);
        // The main state is still set-up here, so a nonzero result means another attempt on the
        // next call.
        if (test_result) return done();
        BLOCK(0x80122028, 16);
        self->size_value_84() = size_120;
        self->size_value_80() = size_120;
        self->size_value_82() = size_240;
        self->size_value_86() = size_240;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        ++self->main_state();
        // With +0x84 just set to 120, the second argument is 240 - 120 = 120.
        CALL(resident_80041194(self, size_240 - self->size_value_84(), 0, 0), 0x80122068,
             7);  // only +0x84 is read back
        self->angle_54() = 0;
        self->spin_angle() = 0;
        self->floor_contact() = 0;
        self->byte_5F() = 0;
        self->byte_5E() = 0;
        self->byte_BF() = 0;
        return done();
    }
}

// ---- waiting and rolling ----

Answer run_start_delay() {
    SECTION(0x80122120) {
        BLOCK(0x80122120, 5);
        // Losing the condition steps the sub-state from active back to waiting. The countdown is
        // loaded with 20 again on the next start, so the 20 frames must be consecutive.
        if (!start_condition_holds()) {
            BLOCK(0x80122188, 5);
            --self->sub_state_05();
            return done();
        }
        BLOCK(0x80122134, 7);
        if (--self->countdown() != 0) return done();
        BLOCK(0x80122150, 2);
        CALL(pass_position(), 0x80122158, 6);
        // Both flags stay set through the roll and the fall until the release step clears them.
        progress_800BF841 = true;
        progress_800BF809 = true;
        CALL(resident_8006E1C0(a0_8), 0x80122170, 6);
        self->speed() = rolling_speed;
        ++self->phase_06();
        return done();
    }
}

Answer roll() {
    constexpr Int found_floor{v0};

    SECTION(0x8012219C) {
        BLOCK(0x8012219C, 9);
        spin(self->speed());
        CALL(resident_80041A1C(self, 0), 0x801221C0, 2);
        CALL(resident_80041AC0(self), 0x801221C8, 3);
        CALL(effect_step(self, 1), 0x801221D4, 4);
        if (!self->floor_contact()) {
            BLOCK(0x801221E4, 10);
            // Lowers the actor before probing, so that it keeps to a floor that slopes or steps
            // down. If the probe finds nothing, the drop stays and the fall begins from there.
            self->y() += roll_drop;
            CALL(heading_probe(self, 0, s16(half_86_less_84(self))), 0x8012220C, 4);
            self->floor_contact() = found_floor;
            if (found_floor) {
                BLOCK(0x8012221C, 3);
                self->floor_contact() = floor_hit;
                CALL(resident_80049674(self), 0x80122228, 4);
                self->half_62() = scratch_1F8001A2;
            }
        }
        JOIN(0x80122238, 1);
        JOIN(0x8012223C, 3);
        // Tested again because the probe above may have filled the byte in; still zero means that
        // there is no floor.
        if (!self->floor_contact()) {
            BLOCK(0x80122248, 8);
            self->fall_speed() = start_fall_speed;
            self->byte_BF() = 2;
            ++self->phase_06();
            // Keeps the spin at its rate on leaving the floor, since fall() reduces the speed
            // itself: 2560 lasts for 20 passes at 128 each, and is then held at 0.
            self->fall_spin_rate() = self->speed();
        }
        JOIN(0x80122268, 2);
        CALL(pass_position(), 0x80122270, 11);
        if ((view_height += view_step) >= view_height_cap) {
            BLOCK(0x8012229C, 2);
            view_height = view_height_cap;
        }
        return done();
    }
}

Answer fall() {
    SECTION(0x801222A4) {
        BLOCK(0x801222A4, 11);
        spin(self->fall_spin_rate());
        if ((self->speed() -= speed_loss) < 0) {
            BLOCK(0x801222D0, 1);
            self->speed() = 0;
        }
        JOIN(0x801222D4, 3);
        CALL(resident_80041A1C(self, 1), 0x801222E0, 2);
        CALL(resident_80041AC0(self), 0x801222E8, 9);
        RUN(0x8012230C, 0x8012230C, gain_fall_speed(1));
        JOIN(0x80122310, 10);
        if (drop()) {
            BLOCK(0x80122338, 4);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            // Main state and sub-state change together. With the sub-state left at active, state 2
            // would read the 1 as its own falling step; release skips that fall and the wait.
            self->main_state() = RollingState::falling_and_release;
            self->sub_state_05() = release;
            self->speed() = 0;
        }
        JOIN(0x80122348, 2);
        CALL(pass_position(), 0x80122350, 9);
        RUN(0x80122374, 0x801223A0, follow_view(10));
        return done();
    }
}

Answer run() {
    constexpr Int phase{s2};

    SECTION(0x80122084) {
        BLOCK(0x80122084, 4);
        sub_state = self->sub_state_05();
        PASS(0x80122094, 2, sub_state != waiting);
        PASS(0x8012209C, 2, sub_state > active);
        SELECT(sub_state)
        WHEN(waiting) {
            BLOCK(0x801220A4, 2);
            CALL(resident_8007778C(self), 0x801220AC, 2);
            // The delay starts only if resident_8007778C answers nonzero and the condition bit is
            // set in the same pass.
            IF (test_answer, AND(0x801220B4, 5, start_condition_holds())) {
                BLOCK(0x801220C8, 5);
                self->countdown() = start_delay_frames;
                ++self->sub_state_05();
            }
        }
        WHEN(active) {
            BLOCK(0x801220DC, 2);
            CALL(resident_80077EBC(self), 0x801220E4, 4);
            // Set before the phases, so that the test after them leads to resident_800517F8 unless
            // a call in between clears the byte.
            self->byte_01() = true;
            phase = self->phase_06();
            RUN(0x801220F4, 0x80122118, section::pass_wide_tree_of_three(phase));
            SELECT(phase)
            WHEN(start_delay) RUN(0x80122120, 0x80122188, run_start_delay());
            WHEN(rolling) RUN(0x8012219C, 0x8012229C, roll());
            WHEN(falling) RUN(0x801222A4, 0x801223A0, fall());
        }
        JOIN(0x801223A4, 4);
        if (self->byte_01()) {
            BLOCK(0x801223B4, 2);
            CALL(resident_800517F8(self), 0x801223BC);
        }
        BLOCK(0x801223BC, 4);
        // Clearing here makes the start delay test a bit written since the last pass, not one left
        // over from it.
        self->byte_5E() = 0;
        self->floor_contact() = 0;
        self->byte_5F() = 0;
        return done();
    }
}

// ---- falling and release ----

/// Its own fall enters this state at the release; the sub-states before it fall, wait and then release.
Answer fall_and_release() {
    SECTION(0x801223CC) {
        BLOCK(0x801223CC, 9);
        // Comes before the step is chosen, so the view keeps following during the wait and the
        // release too, at twice the rate used in fall().
        RUN(0x801223F0, 0x8012241C, follow_view(9));
        JOIN(0x80122420, 4);
        sub_state = self->sub_state_05();
        RUN(0x80122430, 0x8012245C, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(state_2_step_0) {
            BLOCK(0x80122464, 2);
            CALL(pass_position(), 0x8012246C, 5);
            ++self->sub_state_05();
            // Shares the end of the falling step: resident_8007778C decides whether
            // resident_800517F8 is called.
            goto visibility;
        }
        WHEN(state_2_falling) {
            BLOCK(0x80122480, 13);
            spin(self->fall_spin_rate());
            RUN(0x801224B4, 0x801224B4, gain_fall_speed(2));
            JOIN(0x801224BC, 10);
            if (drop()) {
                BLOCK(0x801224E4, 5);
                self->countdown() = wait_frames;
                ++self->sub_state_05();
            }
        visibility:
            JOIN(0x801224F8, 2);
            CALL(resident_8007778C(self), 0x80122500, 2);
            if (!test_answer) return done();
            BLOCK(0x80122508, 2);
            CALL(resident_800517F8(self), 0x80122510, 2);
        }
        WHEN(state_2_wait) {
            BLOCK(0x80122518, 7);
            if (--self->countdown() != 0) return done();
            BLOCK(0x80122534, 5);
            ++self->sub_state_05();
        }
        WHEN(release) {
            BLOCK(0x80122548, 11);
            progress_800BF841 = false;
            progress_800BF809 = false;
            object_gate_byte = 0;
            // The OR leaves the other bits of the byte alone. Unlike the two flags above, this bit
            // is left set when the actor ends.
            progress_800BFA0C |= released;
            CALL(resident_8006E1E4(), 0x80122574, 2);
            self->main_state() = Life::ended;
        }
        return done();
    }
}

Answer rolling_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80121FB8, 10) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x80121FE0, 0x8012200C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80122014, 0x80122068, set_up());
        WHEN(RollingState::waiting_and_rolling) RUN(0x80122084, 0x801223BC, run());
        WHEN(RollingState::falling_and_release) RUN(0x801223CC, 0x80122574, fall_and_release());
        WHEN(Life::ended) {
            BLOCK(0x8012257C, 2);
            CALL(resident_8007A624(self), 0x80122584);
        }
        BLOCK(0x80122584, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80121FB8, rolling_actor());
