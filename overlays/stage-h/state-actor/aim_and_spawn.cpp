// The state actor's aim-and-spawn state: it turns to face the reference point along its base direction or against
// it, makes sure that the main actor is within its reach, aims in a pose picked by the pitch towards the reference
// point, spawns a record through func_8010DD30 once the progress count allows and waits twice. Touched during the
// last wait while its pattern value is nonzero, it moves off, slides and starts again; touched while it turns, or late
// in that wait, it takes the contact path.
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"
#include "game/state_driver.h"

namespace stage_h::state_actor {
namespace {

enum AimSubState : u8 {
    face_decision,
    turn_and_check_reach,
    pose_and_spawn,
    wait_for_release,
    move_off_or_finish,
    slide
};
constexpr u32 aim_sub_states = 6;
/// The handler of each sub-state.
constexpr Table<u32> aim_handler_table{0x801091AC};
/// The pose word of each pose index / 2, and the reach that each level adds to the main actor's.
constexpr Table<u32> pose_word_table{0x8011F174};
constexpr Table<s16> level_reach_table{0x8011F184};

constexpr s32 turn_step = 256;
/// resident_80041768's a2 with the pose word; its a1 and a2 when the wait for release ends, a1 by +0x46 being 12.
constexpr s32 pose_a2 = 4;
constexpr u8 byte_46_value_12 = 12;
constexpr s32 release_a1_at_12 = 17, release_a1_otherwise = 0, release_a2 = 5;
constexpr s32 spawn_argument = 134;
constexpr u16 count_to_spawn = 2;  // the progress count from which the record is spawned
constexpr s16 wait_time = 60, move_off_time = 10, late_contact_time = 35;
/// The move-off sets this speed; the slide raises it by a step a frame and cuts it to 0 once it would turn positive.
constexpr u16 move_off_speed = 0xD000;
constexpr s32 slide_speed_step = 256;
/// Added to +0x86 - +0x84 for the floor probe; bit 0 of its answer makes the floor flag 0x81.
constexpr s32 floor_allowance = 80;
constexpr u8 floor_mark = 0x80;
constexpr u8 wall_side_base = 2;
constexpr s16 restart_pattern = 2;
/// The contact path: the actor's +0x00, and the state and sub-state that it writes.
constexpr u8 contact_value = 2, contact_state = 1, contact_sub_state = 1;
using state_driver::contact_a2, state_driver::contact_a1;
/// Added to both sides of the reach test's vertical comparison.
constexpr s32 vertical_slack = 1000;

constexpr Routine apply_aiming_pose{0x80111184}, main_actor_within_reach{0x801112B4};

/// One frame of the slide at the actor's speed along `theta`, then the wall and the floor probes unless they have
/// found something already. RUN(first, first + 0x168, ...), where first is the slide's first block. Passes when the
/// floor probe answered a nonzero low byte, which the caller tests for bit 0.
inline Answer slide_and_probe(Ptr<StateActor> self, Int theta) {
    constexpr Int half_first{s2}, direction{s3}, half_gap{a2};

    SECTION(0) {
        JOIN(0x00, 10);
        CALL(resident_cos(theta), 0x28, 10);
        {
            const s32 step = mul(self->speed(), v0) >> 4;
            self->fine_x() = self->fine_x() + step;
        }
        CALL(resident_sin(theta), 0x50, 15);
        {
            const s32 step = mul(self->speed(), v0) >> 4;
            self->fine_z() = self->fine_z() - step;
        }
        if (self->wall_flag() != 0) goto walls_done;
        BLOCK(0x8C, 3);
        {
            const s32 gap = s32(self->second_vertical_extent()) - s32(self->first_vertical_extent());
            half_gap = s16((gap + s32(u32(gap) >> 31)) >> 1);
            const s32 first = self->first_vertical_extent();
            half_first = (first + s32(u32(first) >> 31)) >> 1;
        }
        direction = self->base_direction();
        if (self->side() != 1) goto wall_direction_set;
        BLOCK(0x98, 4);
        direction = direction + half_turn;
    wall_direction_set:
        JOIN(0xA8, 8);
        CALL(resident_80045CAC(self, self->reach(), half_gap, s16(direction)), 0xC8, 2);
        if (v0 != 0) goto blocked;
        BLOCK(0xD0, 6);
        CALL(resident_80045CAC(self, self->reach(), s16(-half_first), s16(direction)), 0xE8, 2);
        if (v0 == 0) goto walls_done;
    blocked:
        BLOCK(0xF0, 4);
        self->wall_flag() = self->side() + wall_side_base;
    walls_done:
        JOIN(0x100, 2);
        CALL(resident_80041AC0(self), 0x108, 4);
        if (self->floor_flag() != 0) return done(false);
        BLOCK(0x118, 4);
        direction = self->base_direction();
        if (self->side() == 1) goto floor_against;
        BLOCK(0x128, 3);
        goto floor_probe;
    floor_against:
        BLOCK(0x134, 4);
        direction = direction + half_turn;
    floor_probe:
        JOIN(0x144, 9);
        {
            const s32 second = u16(self->second_vertical_extent());
            a2 = s16(second - u16(self->first_vertical_extent()) + floor_allowance);
        }
        CALL(resident_800455C0(self, 0, a2, s16(direction)), 0x168, 4);
        self->floor_flag() = v0;
        return done(u8(v0) != 0);
    }
}

/// One frame of the aim-and-spawn state, on its sub-state +6.
Answer aim_and_spawn() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<StateActor> self{s1};
    constexpr Int theta{s0}, count{s0}, sub_state{v1}, code{a2}, floor_bit{v1}, one{v0}, timer{v0};

    ROUTINE(0x801113B0, 10) {
        v0 = progress_800BF809;
        frame.open();
        self = a0;
        if (v0 != 0) goto finish;
        BLOCK(0x801113D8, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= aim_sub_states) goto finish;
        BLOCK(0x801113EC, 7);
        JUMP(aim_handler_table[u32(sub_state)])
        CASE(0x80111408, 6) {
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x80111420, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->base_direction()), 0), 0x80111434, 2);
            if (v0 == 0) goto face_along;
            BLOCK(0x8011143C, 2);
            v0 = 1;
            goto side_chosen;
        face_along:
            BLOCK(0x80111444, 1);
            v0 = 0;
        side_chosen:
            JOIN(0x80111448, 6);
            self->side() = v0;
            self->sub_state() = self->sub_state() + 1;
            ENTRY(0x80111458, 2);
            CALL(proximity_test(self), 0x80111460, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x80111468, 4);
            theta = self->base_direction();
            if (self->side() != 1) goto turn;
            BLOCK(0x80111478, 3);
            theta = theta + half_turn;
        turn:
            JOIN(0x80111484, 4);
            theta = theta & angle_mask;
            CALL(resident_angle_approach(theta, self->heading(), turn_step), 0x80111494, 4);
            self->heading() = v0;
            if (s16(v0) != theta) goto finish;
            BLOCK(0x801114A4, 5);
            v0 = stage_h_level;
            self->level() = v0;
            if (u32(v0) >= level_limit) self->level() = 0;
            BLOCK(0x801114B8, 7);
            CALL(main_actor_within_reach(self), 0x801114D4, 1);
            if (v0 != 0) goto in_reach;
        leave_state:
            BLOCK(0x801114D8, 2);
            self->running_state() = 0;
            self->sub_state() = 0;
            JOIN(0x801114E0, 2);
            self->pattern_value() = 0;
            goto finish;
        in_reach:
            BLOCK(0x801114E8, 3);
            release_flag = 0;
            JOIN(0x801114F4, 3);
            CALL(apply_aiming_pose(self), 0x80111500, 2);
            goto step_on;
        }
        ALSO(0x80111458);
        CASE(0x80111508, 6) {
            count = self->status_record()->progress_count();
            RUN(0x80111520, 0x80111558, send_counted_code(self, count, code, false));
            BLOCK(0x80111568, 3);
            if (s32(count) < count_to_spawn) goto finish;
            BLOCK(0x80111574, 6);
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_80074590(spawn_argument, 0, 0), 0x8011158C, 6);
            {
                const s32 pose = aiming_pose_index;
                a1 = pose | self->side();
            }
            CALL(spawn_stage_object(self, a1, self->level()), 0x801115A4, 2);
            v0 = wait_time;
            goto set_timer;
        }
        CASE(0x801115AC, 6) {
            if (release_flag != 0) goto wait_over;
            BLOCK(0x801115C4, 7);
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (s16(timer) != 0) goto finish;
        wait_over:
            BLOCK(0x801115E0, 8);
            release_flag = 0;
            self->sub_state() = self->sub_state() + 1;
            if (self->byte_46() != byte_46_value_12) goto byte_46_not_12;
            BLOCK(0x80111600, 2);
            a1 = release_a1_at_12;
            goto call_80041768;
        byte_46_not_12:
            BLOCK(0x80111608, 1);
            a1 = release_a1_otherwise;
        call_80041768:
            JOIN(0x8011160C, 2);
            CALL(resident_80041768(self, a1, release_a2), 0x80111614, 5);
            if (state_actor_code == zero_count_code) goto code_sent;
            BLOCK(0x80111628, 4);
            state_actor_code = zero_count_code;
            CALL(resident_80051B04(self->word_E4(), code_a1, zero_count_code), 0x80111638);
        code_sent:
            BLOCK(0x80111638, 2);
            v0 = wait_time;
            goto set_timer;
        }
        CASE(0x80111640, 4) {
            if (self->pattern_value() == 0) goto late_contact;
            BLOCK(0x80111650, 2);
            CALL(proximity_test(self), 0x80111658, 2);
            if (v0 == 0) goto late_contact;
            BLOCK(0x80111660, 5);
            a1 = ref_position->x();
            CALL(resident_800782B0(self + 0x2C, a1, ref_position->z()), 0x80111674, 5);
            CALL(resident_turn_direction(s16(v0), s16(self->base_direction()), 0), 0x80111688, 2);
            if (v0 == 0) goto move_off_along;
            BLOCK(0x80111690, 2);
            v0 = 1;
            goto move_off_side;
        move_off_along:
            BLOCK(0x80111698, 1);
            v0 = 0;
        move_off_side:
            JOIN(0x8011169C, 4);
            self->side() = v0;
            theta = self->base_direction();
            if (self->side() == 1) goto move_off_against;
            BLOCK(0x801116AC, 3);
            goto move_off;
        move_off_against:
            BLOCK(0x801116B8, 4);
            theta = theta + half_turn;
        move_off:
            JOIN(0x801116C8, 4);
            theta = theta & angle_mask;
            self->speed() = move_off_speed;
            RUN(0x801116D8, 0x80111840, slide_and_probe(self, theta));
            if (!passed()) goto moved_off;
            BLOCK(0x80111850, 4);
            floor_bit = v0 & 1;
            one = 1;
            self->floor_flag() = floor_bit;
            if (floor_bit != one) goto moved_off;
            goto floor_mark_move_off;
            // Entered in the delay slot of that test, the store of the bit runs, and the mark 0x80 after it.
            ENTRY(0x8011185C, 1);
            self->floor_flag() = floor_bit;
        floor_mark_move_off:
            BLOCK(0x80111860, 2);
            self->floor_flag() = floor_bit | floor_mark;
        moved_off:
            JOIN(0x80111868, 4);
            self->timer() = move_off_time;
        step_on:
            JOIN(0x80111878, 2);
            self->sub_state() = self->sub_state() + 1;
            goto finish;

        late_contact:
            BLOCK(0x80111880, 5);
            if (self->timer() >= late_contact_time) goto count_down;
            BLOCK(0x80111894, 2);
            CALL(proximity_test(self), 0x8011189C, 2);
            if (v0 == 0) goto count_down;
        contact:
            BLOCK(0x801118A4, 5);
            self->kind_active_byte() = contact_value;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x801118B8, 2);
            CALL(choose_state(self), 0x801118C0, 5);
            self->running_state() = contact_state;
            self->sub_state() = contact_sub_state;
            self->state_count() = 0;
            goto finish;

        count_down:
            BLOCK(0x801118D4, 7);
            timer = u16(self->timer()) - 1;
            self->timer() = timer;
            if (s16(timer) != 0) goto finish;
            BLOCK(0x801118F0, 4);
            if (self->pattern_value() != restart_pattern) goto timer_out_leave;
            BLOCK(0x80111900, 3);
            self->sub_state() = face_decision;
            self->pattern_value() = 1;
            goto finish;
        timer_out_leave:
            BLOCK(0x8011190C, 2);
            goto leave_state;
        }
        CASE(0x80111914, 4) {
            theta = self->base_direction();
            if (self->side() == 1) goto slide_against;
            BLOCK(0x80111924, 3);
            goto speed_step;
        slide_against:
            BLOCK(0x80111930, 4);
            theta = theta + half_turn;
        speed_step:
            JOIN(0x80111940, 7);
            theta = theta & angle_mask;
            v0 = u16(self->speed()) + slide_speed_step;
            self->speed() = v0;
            if (s16(v0) <= 0) goto speed_stepped;
            BLOCK(0x8011195C, 1);
            self->speed() = 0;
        speed_stepped:
            JOIN(0x80111960, 2);
            RUN(0x80111968, 0x80111AD0, slide_and_probe(self, theta));
            if (!passed()) goto slid;
            BLOCK(0x80111AE0, 4);
            floor_bit = v0 & 1;
            one = 1;
            self->floor_flag() = floor_bit;
            if (floor_bit != one) goto slid;
            BLOCK(0x80111AF0, 2);
            self->floor_flag() = floor_bit | floor_mark;
        slid:
            JOIN(0x80111AF8, 4);
            timer = self->timer();
            if (s16(timer) != 0) {
                timer = timer - 1;
                goto set_timer;
            }
            BLOCK(0x80111B08, 3);
            self->sub_state() = face_decision;
            self->pattern_value() = 0;
            goto finish;
        }
        END_JUMP
    set_timer:
        BLOCK(0x80111B14, 1);
        self->timer() = v0;
    finish:
        JOIN(0x80111B18, 7);
        return frame.ret();
    }
}

/// Aims the actor in the pose that the pitch towards the reference point picks, or in the fixed pose from level 6
/// on, and keeps the pose in aiming_pose_index.
Answer apply_aiming_pose_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<StateActor> self{s4};
    constexpr Int pitch{v1}, pose{v0}, in_range{v0};

    ROUTINE(0x80111184, 13) {
        frame.open();
        self = a0;
        pose = fixed_pose;
        if (u32(self->level()) >= first_fixed_pose_level) goto keep_pose;
        BLOCK(0x801111B8, 14);
        RUN(0x801111F0, 0x80111228, measure_reference_pitch(self));
        pitch = v0 & angle_mask;
        in_range = u32(pitch - pose_6_pitch) < pose_6_span;
        if (in_range == 0) goto not_pose_6;
        BLOCK(0x8011123C, 2);
        pose = pose_6;
        goto keep_pose;
    not_pose_6:
        BLOCK(0x80111244, 2);
        in_range = u32(pitch - pose_4_pitch) < pose_4_span;
        if (in_range == 0) goto other_pitch;
        BLOCK(0x8011124C, 3);
        pose = pose_4;
        goto keep_pose;
    other_pitch:
        BLOCK(0x80111258, 3);
        pose = pose_0;
    keep_pose:
        JOIN(0x80111264, 12);
        aiming_pose_index = pose;
        {
            const s32 index = s16(u16(aiming_pose_index)) >> 1;
            a1 = pose_word_table[u32(index)];
        }
        CALL(resident_80041768(self, a1, pose_a2), 0x80111294, 8);
        return frame.ret();
    }
}

/// 1 when the main actor is within reach: the horizontal distance no more than its reach plus the level's, and the
/// vertical comparison with 1000 added to both sides; else 0.
Answer main_actor_within_reach_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StateActor> self{s2};
    constexpr Ref<MainActor> main{s1};
    constexpr Int extra_reach{s0}, distance{v0};

    ROUTINE(0x801112B4, 32) {
        frame.open();
        main = main_actor;
        self = a0;
        {
            const s32 main_x = main->x();
            a1 = s16(main_x - self->x());
            const s32 main_z = main->z();
            a2 = s16(main_z - self->z());
        }
        extra_reach = level_reach_table[self->level()];
        CALL(resident_isqrt(sum_of_squares(a1, a2)), 0x80111334, 8);
        distance = v0 & 0xFFFF;
        {
            const s32 reach = main->reach();
            if (reach + extra_reach < s32(distance)) goto out_of_reach;
        }
        BLOCK(0x80111354, 16);
        {
            const s32 main_y = u16(main->y());
            const s32 low_y = main_y - u16(self->y()) + vertical_slack;
            const s32 main_first = u16(main->first_vertical_extent());
            const s32 low = u16(low_y + main_first + u16(self->first_vertical_extent()));
            const s32 main_second = main->second_vertical_extent();
            const s32 high = main_second + self->second_vertical_extent() + vertical_slack;
            v0 = high >= low ? 1 : 0;
        }
        goto finish;
    out_of_reach:
        BLOCK(0x80111394, 1);
        v0 = 0;
    finish:
        JOIN(0x80111398, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_801113B0, stage_h::state_actor::aim_and_spawn());
BODY(stage_h, func_80111184, stage_h::state_actor::apply_aiming_pose_body());
BODY(stage_h, func_801112B4, stage_h::state_actor::main_actor_within_reach_body());
