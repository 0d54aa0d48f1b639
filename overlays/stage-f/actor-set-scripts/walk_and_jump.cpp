// The walk-and-jump state of the actor set: a scripted run over the stage's two fixed points. The actor walks onto
// the first in eight even steps and turns to its heading, jumps along its heading until its z is above 0x3446, runs
// in y by 20 units a call, is placed 100 units short of the second point and jumps again until the ground query
// reports a surface; a turn about hands it back to the dispatchers, and a last countdown releases it.
#include "game/mode.h"
#include "overlays/stage-f/actor-set-scripts/scripted_moves.h"

namespace stage_f_actor_set {
namespace {

constexpr Table<u32> sub_state_table{0x80109218};
constexpr u32 sub_state_bound = 16;

constexpr u16 walk_frames = 8, after_first_jump_frames = 6, after_placement_frames = 4, after_landing_frames = 10;
constexpr s16 jump_speed = 0x2000, first_jump_vertical_speed = -0x3000, second_jump_vertical_speed = -0x2000,
              second_jump_heading = 0x400;
constexpr s16 first_jump_z_limit = 0x3446;
constexpr s32 short_of_point = 100;

/// The runs in y: each call moves y by 20 units; from one y on they write +0x6A, from another the holds clamp y there,
/// and the other runs query the ground or set up the second jump.
constexpr s32 run_step = 20;
constexpr s16 plus_run_attribute_y = -2699, plus_run_hold_level = -2000, plus_run_query_from = -1799;
constexpr s16 minus_run_attribute_y = -2300, minus_run_hold_level = -2900, minus_run_jumps_below = -4295;
constexpr s16 second_jump_query_from = -4179;
constexpr u16 held_attribute = 0x200C;

constexpr int walk_state = 8, walk_mode = 3, state_2 = 2, walked_mode = 6, jump_state = 0x14, jump_mode = 3,
              state_0x29 = 0x29, state_0x29_mode = 4, plus_run_state = 0x3D, minus_run_state = 0x34, run_mode = 0,
              landing_state_2 = 2, landing_state_2_mode = 2, landing_state_0x16 = 0x16, landing_state_0x16_mode = 6,
              released_mode = 4;
constexpr int cue_5 = 5, run_cue_a0 = 0x27, run_cue_a1 = -3, run_cue_a2 = -70;
constexpr u32 run_cue_cadence = 3;  // of running_counter: the call is made while these bits are 0

/// One frame of a jump: along the heading at the jump's speed, and in y by a vertical speed raised first by
/// ballistic_speed_step.
/// Starts with the call of the cosine, whose return is `first`; the caller goes on in its last block.
Answer jump_step(Ptr<ActorSetActor> self, Int along_x) {
    SECTION(0) {
        CALL(resident_cos(self->heading()), 0x00, 7);
        along_x = mul(v0, self->speed()) >> 4;
        CALL(resident_sin(self->heading()), 0x1C, 17);
        {
            const s32 along_z = mul(v0, self->speed()) >> 4;
            self->vertical_speed() += ballistic_speed_step;
            self->fine_x() += along_x;
            self->fine_z() -= along_z;
        }
        if (self->vertical_speed() > ballistic_top_speed) {
            BLOCK(0x60, 2);
            self->vertical_speed() = ballistic_top_speed;
        }
        JOIN(0x68, 7);
        self->fine_y() += self->vertical_speed() << 8;
        return done();
    }
}

/// One frame of a run in y, with its resident_80074590 call and its state change. Starts with the call's block; the
/// caller has tested the cadence in its own block, and goes on after the state change in the section's last block.
Answer run_in_y(Ptr<ActorSetActor> self, s32 state, s32 step) {
    SECTION(0) {
        if (running_counter & run_cue_cadence) goto change_step;
        BLOCK(0x00, 4);
        CALL(resident_80074590(run_cue_a0, run_cue_a1, run_cue_a2), 0x10);
    change_step:
        BLOCK(0x10, 4);
        CALL(resident_object_change_state(self, state, run_mode), 0x20, 8);
        self->y() += step;
        return done();
    }
}

Answer walk_and_jump() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Ref<ActorSetActor> record{a0};
    constexpr Int dx{s0}, dz{s2}, along_x{s0}, sub_state{v1}, answer{v0};
    constexpr Var<u8> contact_bit{v0};

    ROUTINE(0x801110F8, 7) {
        frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x80111114, 4);
        sub_state = self->sub_state();
        if (u32(sub_state) > sub_state_bound) goto leave;
        BLOCK(0x80111124, 8);
        JUMP(sub_state_table[sub_state])
        CASE(0x80111144, 17) {
            // Sets out for the first point.
            dz = s16(target_point_a->z() - self->z());
            dx = s16(target_point_a->x() - self->x());
            self->target_heading() = target_point_a->heading();
            CALL(resident_atan2(-s32(dz), dx), 0x80111188, 21);
            self->goal_heading() = v0 & 0xFFF;
            self->step_x() = (dx << 8) / walk_frames;
            self->step_z() = (dz << 8) / walk_frames;
            self->countdown() = walk_frames;
            advance(self);
            a0 = self, a1 = walk_state, a2 = walk_mode;
            goto change_state_and_leave;
        }
        CASE(0x801111DC, 4) {
            CALL(resident_angle_approach(self->goal_heading(), self->heading(), scripted_turn_step), 0x801111EC, 17);
            self->heading() = v0;
            self->fine_x() += self->step_x() << 8;
            self->fine_z() += self->step_z() << 8;
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x80111230, 6);
            advance(self);
            a0 = self, a1 = state_2, a2 = walked_mode;
            goto change_state_and_leave;
        }
        CASE(0x80111248, 4) {
            CALL(resident_angle_approach(self->target_heading(), self->heading(), scripted_turn_step), 0x80111258, 6);
            self->heading() = v0;
            if (s16(answer) != self->target_heading()) goto leave;
            BLOCK(0x80111270, 3);
            advance(self);
            goto leave;
        }
        CASE(0x8011127C, 4) {
            CALL(resident_object_change_state(self, jump_state, jump_mode), 0x8011128C, 11);
            self->speed() = jump_speed;
            self->vertical_speed() = first_jump_vertical_speed;
            self->ground_contact() = 0;
            advance(self);
            last_ground_height = 0;
            goto leave;
        }
        CASE(0x801112B8, 3) {
            RUN(0x801112C4, 0x8011132C, jump_step(self, along_x));
            if (self->z() <= first_jump_z_limit) goto leave;
            BLOCK(0x80111348, 6);
            CALL(resident_object_change_state(self, state_0x29, state_0x29_mode), 0x80111360, 4);
            CALL(resident_80074590(cue_5, 0, 0), 0x80111370, 4);
            self->countdown() = after_first_jump_frames;
            advance(self);
            goto leave;
        }
        CASE(0x80111380, 6) {
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x80111398, 4);
            advance(self);
            goto leave;
        }
        CASE(0x801113A8, 6) {
            RUN(0x801113C0, 0x801113E0, run_in_y(self, plus_run_state, run_step));
            if (self->y() < plus_run_attribute_y) goto leave;
            BLOCK(0x80111400, 5);
            self->ground_attribute() = held_attribute;
            if (self->y() <= plus_run_hold_level) goto leave;
            BLOCK(0x80111414, 4);
            self->y() = plus_run_hold_level;
            goto leave;
        }
        CASE(0x80111424, 6) {
            RUN(0x8011143C, 0x8011145C, run_in_y(self, plus_run_state, run_step));
            if (self->y() < plus_run_query_from) goto leave;
            BLOCK(0x8011147C, 9);
            grid_query_offset->x() = 0;
            grid_query_offset->z() = 0;
            grid_query_offset->y() = u16(self->probe_height());
            CALL(stage_f::ground_query(self + 0x2C, grid_query_offset, 0), 0x801114A0, 4);
            self->ground_contact() = answer;
            if (u8(answer) == 0) goto leave;
            BLOCK(0x801114B0, 4);
            a1 = landing_state_2, a2 = landing_state_2_mode;
            goto land;
        }
        CASE(0x801114C0, 7) {
            CALL(resident_angle_approach(s16(self->target_heading() + about_face), self->heading(), scripted_turn_step),
                 0x801114DC, 8);
            self->heading() = v0;
            if (s16(answer) != ((self->target_heading() + about_face) & 0xFFF)) goto leave;
            BLOCK(0x801114FC, 5);
            hand_back(self);
            goto leave;
        }
        CASE(0x80111510, 14) {
            // Aims at the second point: the heading toward it into +0x7A.
            dz = s16(target_point_b->z() - self->z());
            dx = s16(target_point_b->x() - self->x());
            CALL(resident_atan2(-s32(dz), dx), 0x80111548, 6);
            self->target_heading() = v0 & 0xFFF;
            advance(self);
            goto leave;
        }
        CASE(0x80111560, 3) {
            // Placed 100 units back from the second point along its heading.
            CALL(resident_cos(self->heading()), 0x8011156C, 8);
            along_x = mul(v0, short_of_point) >> 12;
            CALL(resident_sin(self->heading()), 0x8011158C, 18);
            self->x() = target_point_b->x() - along_x;
            self->z() = target_point_b->z() + (mul(v0, short_of_point) >> 12);
            CALL(resident_object_change_state(self, state_0x29, state_0x29_mode), 0x801115D4, 4);
            CALL(resident_80074590(cue_5, 0, 0), 0x801115E4, 4);
            self->countdown() = after_placement_frames;
            advance(self);
            goto leave;
        }
        CASE(0x801115F4, 6) {
            RUN(0x8011160C, 0x8011162C, run_in_y(self, minus_run_state, -run_step));
            if (self->y() >= minus_run_attribute_y) goto leave;
            BLOCK(0x8011164C, 5);
            self->ground_attribute() = held_attribute;
            if (self->y() >= minus_run_hold_level) goto leave;
            BLOCK(0x80111660, 4);
            self->y() = minus_run_hold_level;
            goto leave;
        }
        CASE(0x80111670, 6) {
            RUN(0x80111688, 0x801116A8, run_in_y(self, minus_run_state, -run_step));
            if (self->y() >= minus_run_jumps_below) goto leave;
            BLOCK(0x801116C8, 4);
            CALL(resident_object_change_state(self, jump_state, jump_mode), 0x801116D8, 10);
            self->speed() = jump_speed;
            self->vertical_speed() = second_jump_vertical_speed;
            self->heading() = second_jump_heading;
            advance(self);
            goto leave;
        }
        CASE(0x80111700, 3) {
            RUN(0x8011170C, 0x80111774, jump_step(self, along_x));
            if (self->y() < second_jump_query_from) goto leave;
            BLOCK(0x80111790, 12);
            grid_query_offset->x() = 0;
            grid_query_offset->z() = 0;
            grid_query_offset->y() = u16(self->probe_height());
            CALL(stage_f::ground_query(self + 0x2C, grid_query_offset, 0), 0x801117C0, 4);
            self->ground_contact() = answer;
            if (u8(answer) == 0) goto leave;
            BLOCK(0x801117D0, 4);
            self->countdown() = after_landing_frames;
            a1 = landing_state_0x16, a2 = landing_state_0x16_mode;
        land:
            JOIN(0x801117E0, 4);
            advance(self);
            CALL(resident_object_change_state(self, a1, a2), 0x801117F0, 4);
            CALL(resident_80074590(landing_cue, 0, 0), 0x80111800, 9);
            last_ground_height = ground_height;
            contact_bit = self->ground_contact() & 1;
            self->ground_contact() = contact_bit;
            if (contact_bit == 0) goto leave;
            BLOCK(0x80111824, 4);
            self->ground_contact() = 0x81;
            goto leave;
        }
        CASE(0x80111834, 6) {
            // The last countdown; the game's flow controller also enters at its second half.
            if (--self->countdown() != 0) goto leave;
            BLOCK(0x8011184C, 6);
            a0 = self, a1 = state_2, a2 = released_mode;
            record->state() = 0;
            ENTRY(0x8011185C, 2);
            record->sub_state() = 0;
            record->state_parameter() = 0;
        change_state_and_leave:
            JOIN(0x80111864, 2);
            CALL(resident_object_change_state(a0, a1, a2), 0x8011186C);
        }
        END_JUMP
    leave:
        BLOCK(0x8011186C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_801110F8, stage_f_actor_set::walk_and_jump());
