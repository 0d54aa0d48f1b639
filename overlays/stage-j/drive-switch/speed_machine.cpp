// A drive member's switch and speed machine: the switch commands the member's group to run when the member's trigger
// byte turns nonzero and to idle once it is 0, and the speed machine ramps the drive speed up and down after that
// command, takes the stop that an action at its extent limit commands, and calls the drive action while the speed is
// not zero.
#include "game/mode.h"
#include "game/services.h"
#include "game/stage-j/drive.h"

namespace stage_j::drive_switch {
namespace {

/// Values of DriveMember::switch_state.
enum SwitchState : u8 { switch_off, switch_on };

/// Values of DriveMember::speed_phase.
enum SpeedPhase : u8 { idle_phase, start_phase, doubling_phase, acceleration_phase, hold_phase, deceleration_phase };
constexpr u32 speed_phases = 6;
constexpr Table<Address> speed_case_table{0x80109248};

/// Values of DriveMember::jolt_state: a fast stop jolts the linked record for 8 frames.
enum JoltState : u8 { no_jolt, jolt_requested, jolt_running };
constexpr s16 jolt_speed = 0xF80;
constexpr u16 jolt_frames = 8, jolt_added = 20;
/// The compiled code adds ((b * 4) + b) * 4 for the frame bit b.
constexpr u32 added_for_bit(u32 bit) { return ((bit * 4) + bit) * 4; }
static_assert(added_for_bit(1) == jolt_added);

constexpr s16 start_speed = 4, speed_ceiling = 0x1F00;

/// A wobble is 8 strong for each 320 of the extent, at least 8 and at most 32.
constexpr u32 wobble_multiplier = 0xCCCCCCCD;  // with a shift of 8: a division by 320
constexpr u32 fewest_wobble_steps = 1, most_wobble_steps = 4;
constexpr s32 wobble_step = 8;

constexpr s32 switch_call_a0 = 0x8D, stop_call_a0 = 0x8F;

constexpr Routine speed_machine{0x80115958}, drive_action{0x80115700};

/// Each record's command before its mode, the member first and its three group records after it: the parent of a
/// role 0 or role 1 member is its drive end, its +0x14 and +0x3C records are the other two members.
void command_group(Ptr<DriveMember> self, u8 mode) {
    self->drive_command() = drive_run;
    self->drive_mode() = mode;
    self->parent().as<DriveEnd>()->drive_command() = drive_run;
    self->parent().as<DriveEnd>()->drive_mode() = mode;
    self->group_member_14().as<DriveMember>()->drive_command() = drive_run;
    self->group_member_14().as<DriveMember>()->drive_mode() = mode;
    self->group_member_3C().as<DriveMember>()->drive_command() = drive_run;
    self->group_member_3C().as<DriveMember>()->drive_mode() = mode;
}

Answer member_switch() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DriveMember> self{s0};
    constexpr Int state{v1}, steps{v1}, role{v1};

    ROUTINE(0x80115C24, 7) {
        frame.open();
        self = a0;
        state = self->switch_state();
        if (state == switch_off) goto off;
        BLOCK(0x80115C40, 2);
        if (state == switch_on) goto on;
        BLOCK(0x80115C48, 2);
        goto speed;

    off:
        BLOCK(0x80115C50, 4);
        if (self->trigger() == 0) goto speed;
        BLOCK(0x80115C60, 11);
        self->switch_state() = switch_on;
        a3 = mul_unsigned_high(self->link()->extent(), wobble_multiplier);
        steps = (u32(a3) >> 8) & 0xFFFF;
        if (steps != 0) goto at_most_four;
        BLOCK(0x80115C8C, 1);
        steps = fewest_wobble_steps;
    at_most_four:
        JOIN(0x80115C90, 3);
        if (u32(steps) < most_wobble_steps + 1) goto wobble;
        BLOCK(0x80115C9C, 1);
        steps = most_wobble_steps;
    wobble:
        JOIN(0x80115CA0, 7);
        self->wobble_phase() = 0;
        self->wobble_amplitude() = s16(steps * wobble_step);
        role = self->drive_role();
        if (role == swaying_role_1) goto by_role_1;
        BLOCK(0x80115CBC, 2);
        if (role == swaying_role_0) goto by_role_0;
        BLOCK(0x80115CC4, 2);
        goto switch_call;
    by_role_1:
        BLOCK(0x80115CCC, 16);
        command_group(self, role_1_lengthens);
        goto switch_call;
    by_role_0:
        BLOCK(0x80115D0C, 23);
        command_group(self, role_0_lengthens);
    switch_call:
        JOIN(0x80115D68, 4);
        CALL(resident_80074590(switch_call_a0, 0, 0), 0x80115D78, 2);
        goto speed;

    on:
        BLOCK(0x80115D80, 4);
        if (self->trigger() != 0) goto speed;
        BLOCK(0x80115D90, 5);
        self->switch_state() = switch_off;
        if (u32(self->drive_role()) >= column_role) goto speed;
        BLOCK(0x80115DA4, 13);
        self->drive_command() = drive_idle;
        self->parent().as<DriveEnd>()->drive_command() = drive_idle;
        self->group_member_14().as<DriveMember>()->drive_command() = drive_idle;
        self->group_member_3C().as<DriveMember>()->drive_command() = drive_idle;

    speed:
        JOIN(0x80115DD8, 2);
        CALL(speed_machine(self), 0x80115DE0, 4);
        return frame.ret();
    }
}

Answer speed_machine_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DriveMember> self{s0};
    constexpr Int speed{v1}, phase{v1}, jolt{v1}, steps{v1}, value{v0};

    ROUTINE(0x80115958, 8) {
        frame.open();
        self = a0;
        if (self->drive_command() != drive_stop) goto dispatch;

        // A stop: a fast one jolts, one above the step makes the call, and the action waits for the next run.
        BLOCK(0x80115978, 4);
        speed = self->drive_speed();
        if (speed < jolt_speed) goto stop_call_test;
        BLOCK(0x80115988, 1);
        self->jolt_state() = jolt_requested;
    stop_call_test:
        JOIN(0x8011598C, 4);
        if (self->drive_step() >= s16(speed)) goto stopped;
        BLOCK(0x8011599C, 6);
        CALL(resident_80074590(stop_call_a0, 0, 0), 0x801159B4);
    stopped:
        BLOCK(0x801159B4, 5);
        self->drive_speed() = 0;
        self->drive_command() = drive_idle;
        self->speed_phase() = idle_phase;
        goto leave;

    dispatch:
        BLOCK(0x801159C8, 4);
        phase = self->speed_phase();
        if (u32(phase) >= speed_phases) goto drive;
        BLOCK(0x801159D8, 7);
        JUMP(speed_case_table[phase])

        // Idle: a jolt plays out, and a run command starts the ramp.
        CASE(0x801159F4, 4) {
            jolt = self->jolt_state();
            if (jolt == jolt_requested) goto start_jolt;
            BLOCK(0x80115A04, 4);
            if (jolt == jolt_running) goto jolt_frame;
            goto run_test;
        start_jolt:
            BLOCK(0x80115A14, 14);
            self->jolt_state() = jolt_running;
            self->jolt_timer() = jolt_frames;
            a3 = mul_unsigned_high(self->link()->extent(), wobble_multiplier);
            steps = (u32(a3) >> 8) & 0xFFFF;
            if (steps != 0) goto at_most_four;
            BLOCK(0x80115A4C, 1);
            steps = fewest_wobble_steps;
        at_most_four:
            JOIN(0x80115A50, 3);
            if (u32(steps) < most_wobble_steps + 1) goto wobble;
            BLOCK(0x80115A5C, 1);
            steps = most_wobble_steps;
        wobble:
            JOIN(0x80115A60, 6);
            // The jolt's wobble amplitude is stored as n × 8, then, since that is not 0 in its low half, as n × 8 − 8.
            self->wobble_phase() = 0;
            steps = steps * wobble_step;
            self->wobble_amplitude() = s16(steps);
            if (u16(steps) == 0) goto jolt_frame;
            BLOCK(0x80115A78, 2);
            self->wobble_amplitude() = s16(steps - wobble_step);
        jolt_frame:
            JOIN(0x80115A80, 17);
            {
                const u32 frame_bit = scratch_1F80017C & 1;
                self->link()->half_02() = u16(self->jolt_base() + added_for_bit(frame_bit));
            }
            value = u16(self->jolt_timer() - 1);
            self->jolt_timer() = u16(value);
            if (value != 0) goto run_test;
            BLOCK(0x80115AC4, 1);
            self->jolt_state() = no_jolt;
        run_test:
            JOIN(0x80115AC8, 4);
            if (self->drive_command() != drive_run) goto drive;
            BLOCK(0x80115AD8, 8);
            self->link()->half_02() = self->jolt_base();
            self->speed_phase() = u8(self->speed_phase() + 1);
            goto drive;
        }

        // Start at 4 and double at once; doubling lasts until the step is reached.
        CASE(0x80115AF8, 5) {
            self->drive_speed() = start_speed;
            self->speed_phase() = u8(self->speed_phase() + 1);
            JOIN(0x80115B0C, 9);
            value = s16(u16(self->drive_speed()) * 2);
            self->drive_speed() = s16(value);
            if (s16(value) < self->drive_step()) goto drive;
            BLOCK(0x80115B30, 4);
            self->speed_phase() = u8(self->speed_phase() + 1);
            goto drive;
        }
        ALSO(0x80115B0C);

        // Accelerate by the step up to the ceiling; a dropped command slows down from wherever the speed is.
        CASE(0x80115B40, 9) {
            {
                const u16 speed_now = self->drive_speed();
                value = s16(speed_now + u16(self->drive_step()));
            }
            self->drive_speed() = s16(value);
            if (s16(value) < speed_ceiling) goto slow_test;
            BLOCK(0x80115B64, 5);
            self->drive_speed() = speed_ceiling;
            self->speed_phase() = u8(self->speed_phase() + 1);
        slow_test:
            JOIN(0x80115B78, 4);
            if (self->drive_command() != drive_idle) goto drive;
            BLOCK(0x80115B88, 2);
            self->speed_phase() = deceleration_phase;
            goto drive;
        }

        // Hold the speed while the command stands.
        CASE(0x80115B90, 4) {
            if (self->drive_command() != drive_idle) goto drive;
            BLOCK(0x80115BA0, 3);
            self->speed_phase() = u8(self->speed_phase() + 1);
            goto drive;
        }

        // Slow down by half the step to a standstill; a new run command accelerates again.
        CASE(0x80115BAC, 11) {
            {
                const s32 step = self->drive_step();
                const s32 half = (step + s32(u32(step) >> 31)) >> 1;
                value = s16(u16(self->drive_speed()) - half);
                self->drive_speed() = s16(value);
            }
            if (s16(value) > 0) goto again_test;
            BLOCK(0x80115BD8, 2);
            self->drive_speed() = 0;
            self->speed_phase() = idle_phase;
        again_test:
            JOIN(0x80115BE0, 4);
            if (self->drive_command() != drive_run) goto drive;
            BLOCK(0x80115BF0, 3);
            self->speed_phase() = acceleration_phase;
        }
        END_JUMP

    drive:
        JOIN(0x80115BFC, 4);
        if (self->drive_speed() == 0) goto leave;
        BLOCK(0x80115C0C, 2);
        CALL(drive_action(self), 0x80115C14);
    leave:
        BLOCK(0x80115C14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_switch

BODY(stage_j, func_80115C24, stage_j::drive_switch::member_switch());
BODY(stage_j, func_80115958, stage_j::drive_switch::speed_machine_body());
