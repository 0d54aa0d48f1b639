// State 5 of stage M's machine actor: it chooses a facing direction along or against its axis heading from the side
// on which the reference point lies, turns until it faces it exactly, slides backward from speed -8192 while it runs
// the direction and span probes, spawns a child actor once its status halfword reads 9, and waits twice before it goes
// back to state 0 or runs once more. With a spawned-child count of 2 or more it only waits. A contact with the main
// actor in the last 9 frames of the final wait breaks it off.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-m/dash_steps.h"
#include "game/stage-m/machine_actor.h"
#include "game/stage-m/routines.h"
#include "game/state_driver.h"

namespace stage_m::retreat_and_spawn {
namespace {

enum SubState : u8 { choose_side, turn, slide, first_wait, final_wait };
constexpr Table<u32> sub_state_table{0x80109160};
constexpr u32 sub_state_count = 5;

constexpr s32 turn_step = 256;
constexpr int slide_a1 = 12, slide_a2 = 5, first_wait_a1 = 0, first_wait_a2 = 6;
using state_driver::contact_a2, state_driver::contact_a1;
/// The slide starts at this speed and gains a step of speed a frame until it reaches 0.
constexpr s16 slide_start_speed = -8192;
constexpr u16 slide_speed_step = 128;
/// The status halfword on which it spawns the child actor through func_801175B8, the resident_80074590 argument that
/// goes with it, and its placement mode.
constexpr u16 spawn_status = 9;
constexpr int value_134 = 134, relative_placement = 0;
constexpr s16 first_wait_time = 40, final_wait_time = 60, skipped_wait_time = 1;
/// With a spawned-child count of this or more the state only waits.
constexpr u8 child_limit = 2;
/// The contact test runs only while the final wait has fewer frames than this left.
constexpr s16 contact_window = 10;
/// The action kind that makes the sequence run once more.
constexpr s16 repeat_kind = 2;
/// What the contact response writes: the status byte, then state 1, sub-state 1.
constexpr u8 response_status = 2, contact_state = 1, contact_sub_state = 1;

/// a0: the machine actor. No result.
Answer retreat_and_spawn_state() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MachineActor> self{s1};
    constexpr Int target{s0}, lower{s2}, direction{s3}, held{v0}, sub_state{v1}, timer{v0};

    ROUTINE(0x8010F544, 10) {
        held = hold_flag_byte;
        frame.open();
        self = a0;
        if (held != 0) goto finish;
        BLOCK(0x8010F56C, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x8010F580, 7);
        JUMP(sub_state_table[sub_state])

        // Choose the side flag from the side of the axis on which the reference point lies; with a spawned-child count
        // of 2 or more, go straight to the waits.
        CASE(0x8010F59C, 6) {
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x8010F5B4, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_heading()), 0), 0x8010F5C8, 7);
            self->side_flag() = v0 != 0 ? 1 : 0;
            if (spawned_child_count < child_limit) goto take_side;
            BLOCK(0x8010F5E4, 5);
            self->timer() = skipped_wait_time;
            self->sub_state() = first_wait;
            goto finish;
        take_side:
            BLOCK(0x8010F5F8, 7);
            ++self->sub_state();
            // and turns in the same call
            JOIN(0x8010F614, 4);
            target = u16(self->axis_heading());
            if (self->side_flag() == 0) goto turn_target;
            BLOCK(0x8010F624, 1);
            target = target + half_turn;
        turn_target:
            JOIN(0x8010F628, 10);
            target = target & angle_mask;
            CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010F650, 4);
            self->heading() = v0;
            if (s16(v0) != target) goto finish;
            BLOCK(0x8010F660, 4);
            CALL(resident_80041768(self, slide_a1, slide_a2), 0x8010F670, 6);
            self->speed() = slide_start_speed;
            ++self->sub_state();
            goto finish;
        }
        ALSO(0x8010F614);

        // Slide back along the facing direction, the speed 128 nearer 0 each frame, with the direction and span probes,
        // until the status halfword reads 9; then resident_80074590 and the child's spawn.
        CASE(0x8010F688, 4) {
            target = u16(self->axis_heading());
            if (self->side_flag() == 0) goto slide_target;
            BLOCK(0x8010F698, 1);
            target = target + half_turn;
        slide_target:
            JOIN(0x8010F69C, 7);
            target = target & angle_mask;
            v0 = u16(self->speed()) + slide_speed_step;
            self->speed() = v0;
            if (s16(v0) <= 0) goto speed_stepped;
            BLOCK(0x8010F6B8, 1);
            self->speed() = 0;
        speed_stepped:
            JOIN(0x8010F6BC, 8);
            CALL(resident_cos(target), 0x8010F6DC, 10);
            {
                const s32 step_x = mul(v0, self->speed()) >> 4;
                self->fine_x() = self->fine_x() + step_x;
            }
            CALL(resident_sin(target), 0x8010F704, 10);
            {
                const s32 step_z = mul(v0, self->speed()) >> 4;
                self->fine_z() = self->fine_z() - step_z;
            }
            if (self->direction_contact_byte() != 0) goto direction_probed;
            RUN(0x8010F72C, 0x8010F7CC, dash_steps::direction_probes(self, lower, direction, a1));
        direction_probed:
            JOIN(0x8010F7DC, 2);
            CALL(resident_80041AC0(self), 0x8010F7E4, 4);
            if (self->span_contact_byte() != 0) goto span_probed;
            RUN(0x8010F7F4, 0x8010F864, dash_steps::span_probe(self));
        span_probed:
            JOIN(0x8010F86C, 4);
            target = u16(self->axis_heading());
            if (self->side_flag() == 0) goto heading_target;
            BLOCK(0x8010F87C, 1);
            target = target + half_turn;
        heading_target:
            JOIN(0x8010F880, 9);
            target = target & angle_mask;
            CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010F8A4, 6);
            self->heading() = v0;
            if (self->status_record()->status_halfword() != spawn_status) goto finish;
            BLOCK(0x8010F8BC, 6);
            ++self->sub_state();
            CALL(resident_80074590(value_134, 0, 0), 0x8010F8D4, 4);
            CALL(spawn_rolling_object(self, relative_placement, self->side_flag()), 0x8010F8E4, 3);
            self->timer() = first_wait_time;
            goto finish;
        }

        CASE(0x8010F8F0, 6) {
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (u16(timer) != 0) goto finish;
            BLOCK(0x8010F908, 7);
            ++self->sub_state();
            CALL(resident_80041768(self, first_wait_a1, first_wait_a2), 0x8010F924, 3);
            self->timer() = final_wait_time;
            goto finish;
        }

        CASE(0x8010F930, 4) {
            if (self->timer() >= contact_window) goto count_down;
            BLOCK(0x8010F940, 3);
            CALL(proximity_test(self), 0x8010F94C, 2);
            if (v0 == 0) goto count_down;
            BLOCK(0x8010F954, 5);
            self->status_byte() = response_status;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010F968, 2);
            // The chooser's state and sub-state are overwritten; its action kind stays.
            CALL(choose_state(self), 0x8010F970, 5);
            self->state() = contact_state;
            self->sub_state() = contact_sub_state;
            self->work_byte() = 0;
            goto finish;
        count_down:
            BLOCK(0x8010F984, 5);
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (u16(timer) != 0) goto finish;
            BLOCK(0x8010F998, 2);
            if (self->action_kind() != repeat_kind) goto back_to_choosing;
            BLOCK(0x8010F9A0, 2);
            goto once_more;
        }
        END_JUMP

    finish:
        BLOCK(0x8010F9A8, 7);
        return frame.ret();

    back_to_choosing:
        BLOCK(0x8010F9C4, 1);
        self->state() = MachineState::state_0;
    once_more:
        JOIN(0x8010F9C8, 3);
        self->sub_state() = choose_side;
        self->action_kind() = 0;
        goto finish;
    }
}

}  // namespace
}  // namespace stage_m::retreat_and_spawn

BODY(stage_m, func_8010F544, stage_m::retreat_and_spawn::retreat_and_spawn_state());
