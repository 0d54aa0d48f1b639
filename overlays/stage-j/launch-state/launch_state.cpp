// The launch state of the state machine actor: it decides on which side of its axis ref_position lies, turns onto
// the axis and aims at a point 200 units from that one along y, backs away along the axis with its tilt turning toward
// its target until motion_signal is 1, spawns the kind-73 child, and recovers; overlapping the main actor in the
// recovery's last frames breaks off.
#include "game/compare_tree.h"
#include "game/stage-j/routines.h"

namespace stage_j::state_machine {
namespace {

enum LaunchStep : u8 { side, turn_and_aim, back_away, recover };

constexpr s32 turn_step = 256, tilt_step = 128, tilt_back_step = 128;
/// The aim takes a point this far from ref_position along y, and keeps its elevation within these bounds.
constexpr s32 aim_y_offset = 200;
constexpr s32 lowest_elevation = 512, highest_elevation = 1024;
constexpr s32 aim_motion = 13, launch_motion = 14, break_off_motion = 3, end_motion = 0;
constexpr s32 motion_a2 = 4, end_motion_a2 = 3;  // of resident_80041768
/// Backing away grows the speed by this much a frame, backward, up to its limit.
constexpr s32 back_step = 128;
constexpr s16 back_limit = -5632;
/// The ground probe's height adds this to the span between the actor's heights; bit 0 of its answer is ground found.
constexpr s32 ground_extra = 80;
constexpr u8 ground_found = 0x81;
constexpr u8 launch_variant = 0;
constexpr s16 recover_frames = 40;
/// The recovery makes its effect on every tenth frame, and breaks off on an overlap in its last frames.
constexpr s32 effect_a0 = 48, effect_a1 = -12;
constexpr s16 late_frames = 20;
/// A break-off stores 2 in +0 and goes to state 1, sub-state 1.
constexpr u8 broken_off = 2, break_off_state = 1, broken_off_sub_state = 1;
/// A `next_pattern` of this starts the launch state again at its end.
constexpr s16 launch_again = 2;

/// One frame of the launch state, on its sub-state +6.
Answer launch_state() {
    constexpr Frame frame{40, 16, s4, ra, s3, s2, s1, s0};
    constexpr Ref<StateMachineActor> self{s4};
    constexpr Int one{s0}, two{s1}, direction{s2}, lower{s3}, sub_state{v1};
    constexpr Int dx{s2}, dz{s3}, dy{s0}, cosine{s1}, elevation{v1}, heading{v1}, time{s2};

    STORES(0x8010ECFC, 0x8010ED04, 0x8010ED08, 0x8010ED0C, 0x8010ED10, 0x8010ED18, 0x8010ED90, 0x8010ED94, 0x8010EDA4,
           0x8010EDE4, 0x8010EE14, 0x8010EE1C, 0x8010EECC, 0x8010EED4, 0x8010EEF4, 0x8010EF20, 0x8010EF38, 0x8010EF68,
           0x8010EF90, 0x8010F040, 0x8010F0B8, 0x8010F0C8, 0x8010F0D0, 0x8010F0FC, 0x8010F108, 0x8010F190, 0x8010F19C,
           0x8010F1A0, 0x8010F1A8, 0x8010F1D0, 0x8010F1F0, 0x8010F1F4, 0x8010F208, 0x8010F210, 0x8010F214);
    ROUTINE(0x8010ECF0, 11) {
        v0 = progress_800BF809;
        frame.open();
        self = a0;
        if (v0 != 0) goto finish;
        BLOCK(0x8010ED1C, 4);
        sub_state = self->sub_state();
        one = 1;
        two = broken_off;
        RUN(0x8010ED2C, 0x8010ED54, section::pass_short_split_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(side) {
            BLOCK(0x8010ED5C, 5);
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x8010ED70, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->axis_angle()), 0), 0x8010ED84, 2);
            if (v0 == 0) goto along_axis;
            BLOCK(0x8010ED8C, 2);
            self->axis_reverse() = one;
            goto side_chosen;
        along_axis:
            BLOCK(0x8010ED94, 1);
            self->axis_reverse() = 0;
        side_chosen:
            JOIN(0x8010ED98, 4);
            self->sub_state() = self->sub_state() + 1;
            goto turn;
        }
        WHEN(turn_and_aim) {
        turn:
            JOIN(0x8010EDA8, 4);
            if (self->axis_reverse() == 0) goto turn_along;
            BLOCK(0x8010EDB8, 3);
            direction = u32(u16(self->axis_angle())) + half_turn;
            goto approach;
        turn_along:
            BLOCK(0x8010EDC4, 4);
            direction = u32(u16(self->axis_angle()));
        approach:
            JOIN(0x8010EDD4, 4);
            direction = direction & angle_mask;
            CALL(resident_angle_approach(direction, self->heading(), turn_step), 0x8010EDE4, 5);
            self->heading() = v0;
            if (s32(s16(v0)) != s32(direction)) goto finish;

            // On the axis: aim at the point 200 along y from ref_position, forward along the heading.
            BLOCK(0x8010EDF8, 3);
            CALL(resident_80041768(self, aim_motion, motion_a2), 0x8010EE04, 22);
            self->move_speed() = 0;
            self->sub_state() = self->sub_state() + 1;
            {
                const s32 ref_x = ref_position->x();
                dx = ref_x - self->x();
            }
            {
                const s32 ref_z = ref_position->z();
                dz = ref_z - self->z();
            }
            {
                const s32 ref_y = s16(u16(ref_position->y()) + aim_y_offset);
                dy = ref_y - self->y();
            }
            heading = self->heading();
            CALL(resident_cos(-heading), 0x8010EE5C, 4);
            cosine = v0;
            heading = self->heading();
            CALL(resident_sin(-heading), 0x8010EE6C, 10);
            {
                const s32 along_x = mul(dx, cosine);
                const s32 along_z = mul(dz, v0);
                a1 = (along_x + along_z) >> 12;
            }
            CALL(resident_atan2(dy, a1), 0x8010EE94, 7);
            elevation = s16(v0);
            if (s32(elevation) >= lowest_elevation) goto not_low;
            BLOCK(0x8010EEB0, 2);
            elevation = lowest_elevation;
            goto clamped;
        not_low:
            BLOCK(0x8010EEB8, 2);
            if (s32(elevation) <= highest_elevation) goto in_range;
            BLOCK(0x8010EEC0, 1);
            elevation = highest_elevation;
        in_range:
            JOIN(0x8010EEC4, 1);
        clamped:
            JOIN(0x8010EEC8, 4);
            self->jump_elevation() = elevation;
            self->tilt_target() = s32(elevation) >> 1;
            goto finish;
        }
        WHEN(back_away) {
            BLOCK(0x8010EED8, 4);
            a0 = self->tilt_target();
            CALL(resident_angle_approach(a0, self->rotation_z(), tilt_step), 0x8010EEE8, 4);
            self->rotation_z() = v0;
            if (self->axis_reverse() == 0) goto back_along;
            BLOCK(0x8010EEF8, 3);
            direction = u32(u16(self->axis_angle())) + half_turn;
            goto back;
        back_along:
            BLOCK(0x8010EF04, 4);
            direction = u32(u16(self->axis_angle()));
        back:
            JOIN(0x8010EF14, 9);
            direction = direction & angle_mask;
            self->move_speed() = u16(self->move_speed()) - back_step;
            if (self->move_speed() >= back_limit) goto speed_set;
            BLOCK(0x8010EF38, 1);
            self->move_speed() = back_limit;
        speed_set:
            JOIN(0x8010EF3C, 2);
            CALL(resident_cos(direction), 0x8010EF44, 10);
            {
                const s32 step_x = mul(self->move_speed(), v0) >> 4;
                self->fine_x() = self->fine_x() + step_x;
            }
            CALL(resident_sin(direction), 0x8010EF6C, 10);
            {
                const s32 step_z = mul(self->move_speed(), v0) >> 4;
                self->fine_z() = self->fine_z() - step_z;
            }
            if (self->blocked_side() != 0) goto walls_probed;
            RUN(0x8010EF94, 0x8010F034, probe_walls_at_two_heights(self, lower, direction, a1, false));
        walls_probed:
            JOIN(0x8010F044, 2);
            CALL(resident_80041AC0(self), 0x8010F04C, 4);
            if (self->ground_answer() != 0) goto await_signal;
            BLOCK(0x8010F05C, 4);
            if (self->axis_reverse() == 0) goto ground_along;
            BLOCK(0x8010F06C, 3);
            a3 = u32(u16(self->axis_angle())) + half_turn;
            goto ground_probe;
        ground_along:
            BLOCK(0x8010F078, 4);
            a3 = u32(u16(self->axis_angle()));
        ground_probe:
            JOIN(0x8010F088, 9);
            {
                const u16 high = u16(self->height_high());
                const u16 low = u16(self->height_low());
                a2 = s16(high - low + ground_extra);
            }
            CALL(resident_800455C0(self, 0, a2, s16(a3)), 0x8010F0AC, 4);
            // The byte takes the low byte of the answer first, then its bit 0, and only then 0x81.
            self->ground_answer() = u8(v0);
            if (u8(v0) == 0) goto await_signal;
            BLOCK(0x8010F0BC, 4);
            self->ground_answer() = v0 & 1;
            if ((v0 & 1) == 0) goto await_signal;
            BLOCK(0x8010F0CC, 2);
            self->ground_answer() = ground_found;
        await_signal:
            JOIN(0x8010F0D4, 4);
            if (self->motion_signal() != one) goto finish;
            BLOCK(0x8010F0E4, 2);
            CALL(spawn_trail_object(self, launch_variant), 0x8010F0EC, 8);
            self->move_speed() = 0;
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_80041768(self, launch_motion, motion_a2), 0x8010F10C, 2);
            self->state_timer() = recover_frames;
            goto finish;
        }
        WHEN(recover) {
            BLOCK(0x8010F114, 16);
            time = self->state_timer();
            if (modulo_by<10>(time) != 0) goto effect_made;
            BLOCK(0x8010F154, 3);
            CALL(resident_80074590(effect_a0, effect_a1, 0), 0x8010F160);
        effect_made:
            BLOCK(0x8010F160, 5);
            if (s32(time) >= late_frames) goto count_down;
            BLOCK(0x8010F174, 2);
            CALL(proximity_test(self), 0x8010F17C, 2);
            if (v0 == 0) goto count_down;
            BLOCK(0x8010F184, 4);
            self->kind_active_byte() = two;
            CALL(resident_80041768(self, break_off_motion, motion_a2), 0x8010F194, 2);
            CALL(choose_state(self), 0x8010F19C, 4);
            self->state() = break_off_state;
            self->sub_state() = broken_off_sub_state;
            self->byte_07() = 0;
            goto finish;
        count_down:
            BLOCK(0x8010F1AC, 4);
            v0 = time - 1;
            if (time != 0) goto counted;
            BLOCK(0x8010F1BC, 4);
            CALL(resident_angle_approach(0, self->rotation_z(), tilt_back_step), 0x8010F1CC, 5);
            self->rotation_z() = v0;
            if (self->motion_signal() != one) goto finish;
            BLOCK(0x8010F1E0, 4);
            if (self->next_pattern() == launch_again) goto keep_state;
            BLOCK(0x8010F1F0, 1);
            self->state() = 0;
        keep_state:
            JOIN(0x8010F1F4, 6);
            self->sub_state() = 0;
            self->next_pattern() = 0;
            CALL(resident_80041768(self, end_motion, end_motion_a2), 0x8010F20C, 2);
            self->rotation_z() = 0;
            goto finish;
        counted:
            BLOCK(0x8010F214, 1);
            self->state_timer() = v0;
        }
        else goto finish;
    finish:
        JOIN(0x8010F218, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::state_machine

BODY(stage_j, func_8010ECF0, stage_j::state_machine::launch_state());
