// The spin reaction: the actor turns toward the anchor point and walks slowly along its heading while it spins, the
// scratchpad point following it; struck, it bounces back. Its other sub-states, whichever the data's table names,
// shrink and restore it, hop it back, slow its spin down, give it back to main state 1, or wait for the word
// 0x800BF850.
#pragma once

#include "game/camera.h"
#include "overlays/stage-j/reaction-states/reaction_actors.h"

namespace stage_j::state_machine {

/// The follow point routine (record, reference actor, angle offset), which moves the scratchpad point at 0x1F8000D0
/// after the reference actor: the overlay's second copy of the routine, whose name hides the first copy's here.
inline constexpr Routine move_follow_point{0x8010BBB4};

namespace spin {

/// The sub-state values that the code itself names: the bounce, the end of a jump, the hop, the timed-out walk and the
/// wait; the data's table decides which block the others name.
constexpr u8 bounce = 4, after_jump = 5, hop = 6, walk_timed_out = 7, signalled_wait = 9;
constexpr u32 spin_sub_states = 10;

constexpr u8 kind_at_set_up = 4, kind_timed_out = 8, kind_at_second_exit = 10;  // in the kind/active byte
constexpr s16 body_radius_value = 100, outer_radius_value = 200, height_low_value = 100, height_high_value = 200;
constexpr u8 progress_at_set_up = 1;  // in two progress bytes
constexpr u8 trigger_set = 2;         // in trigger_byte
constexpr s32 turn_step = 128;
constexpr s32 spin_motion = 6, spin_motion_second = 4;
constexpr s16 walk_speed = 64, walk_frames = 90;
/// The view offset angle is +512 when ((3072 - view_heading) AND 0xFFF) - heading, AND 0xFFF, is below 2048, else
/// -512; the shrink widens it.
constexpr u32 view_term = 3072;
constexpr s16 view_offset = 512, widest_view_offset = 896, view_widening = 32;
constexpr s32 spin_step = 512;
constexpr s16 scale_step = 128, smallest_scale = 3072, whole_scale = 4096;
/// The jumps' step 0: the bounce's vertical speed, move speed and vertical accel, and the hop's (its vertical speed 0).
constexpr s16 bounce_vertical_speed = -4096, bounce_speed = -5120, bounce_accel = 512;
constexpr s16 hop_speed = -12288, hop_accel = 64;
constexpr s32 call_80074590_a0 = 14;
constexpr s16 fade_frames = 16, fall_gravity = 512, fall_limit = 8192;
constexpr u8 fade_step = 8;
/// The area whose last remaining count signals the wait at the end of a hop.
constexpr u8 signal_area = 14;
constexpr s16 last_count = 1;
constexpr u8 signal_gate = 2;  // in object_gate_byte on the area's signal
constexpr s32 word_at_signal = 1, word_ending_wait = 128;
/// The slow-down brakes to this speed, and stops the spin within this window either side of 0.
constexpr s16 slow_speed = 16, braking = 8;
constexpr u32 stop_window = 128;
constexpr s16 given_back_frames = 90;
constexpr u8 first_exit_sub_state = 3;

}  // namespace spin

/// The spin reaction's block and what follows it to the frame's end, with `sub_state_table` the overlay's word table of
/// its sub-states. RUN(0x8010DEAC, 0x8010E538, ...).
inline Answer spin_reaction(Address sub_state_table) {
    using namespace spin;
    constexpr Int sub_state{v1}, step{v1}, value{v0}, d{v0}, c{v0}, s{v0}, f{s0}, six{s0}, scale{v0};
    constexpr Int a{v1}, m{a0}, speed{v1}, spin_angle{v0}, time{v0};
    constexpr LocalRecord<Position> position_triple{0x10};

    SECTION(0x8010DEAC) {
        BLOCK(0x8010DEAC, 5);
        sub_state = actor->sub_state();
        if (u32(sub_state) >= spin_sub_states) return continue_at(frame_tail);
        BLOCK(0x8010DEC0, 7);
        JUMP(Table<u32>{sub_state_table}[sub_state])
        CASE(0x8010DEDC, 25) {
            // Set-up: the extents, the progress bytes, the trigger byte, a turn toward the anchor point and the walk's
            // start.
            rush_flag = 0;
            actor->kind_active_byte() = kind_at_set_up;
            actor->outer_radius() = outer_radius_value;
            actor->height_high() = height_high_value;
            actor->hold_frames() = 0;
            actor->body_radius() = body_radius_value;
            actor->height_low() = height_low_value;
            progress_800BF841 = progress_at_set_up;
            progress_800BF809 = progress_at_set_up;
            a1 = anchor_point->x();
            {
                const s32 z = anchor_point->z();
                trigger_byte = trigger_set;
                a2 = z;
            }
            CALL(resident_800782B0(actor + 0x2C, a1, a2), 0x8010DF40, 5);
            CALL(resident_angle_approach(s16(v0), actor->heading(), turn_step), 0x8010DF54, 6);
            actor->heading() = v0;
            main->heading() = v0;
            CALL(resident_80041718(actor, spin_motion, spin_motion_second), 0x8010DF6C, 13);
            actor->sub_state() = actor->sub_state() + 1;
            position_triple->x() = u16(anchor_point->x());
            position_triple->y() = u16(main->y());
            position_triple->z() = u16(anchor_point->z());
            CALL(resident_8006CBA8(position_triple), 0x8010DFA0, 15);
            actor->move_speed() = walk_speed;
            actor->state_timer() = walk_frames;
            {
                const u32 term = (view_term - u16(view_heading)) & angle_mask;
                d = (term - u16(actor->heading())) & angle_mask;
            }
            if (u32(d) >= half_turn) goto view_offset_negative;
            BLOCK(0x8010DFDC, 2);
            actor->view_offset_angle() = view_offset;
            return continue_at(frame_tail);
        view_offset_negative:
            BLOCK(0x8010DFE4, 3);
            actor->view_offset_angle() = -view_offset;
            return continue_at(frame_tail);
        }
        CASE(0x8010DFF0, 6) {
            // The spinning walk, until it is struck or its time runs out.
            actor->rotation_z() = (u16(actor->rotation_z()) + spin_step) & angle_mask;
            CALL(resident_cos(actor->heading()), 0x8010E008, 7);
            f = mul(actor->move_speed(), c) >> 12;
            CALL(resident_sin(actor->heading()), 0x8010E024, 14);
            {
                const s32 product = mul(actor->move_speed(), s);
                actor->x() = u16(actor->x()) + f;
                actor->z() = u16(actor->z()) + (s32(0u - u32(product)) >> 12);
            }
            if (actor->hold_frames() != 0) goto followed;
            BLOCK(0x8010E05C, 5);
            CALL(moved(move_follow_point)(record_800E8008, actor, actor->view_offset_angle()), 0x8010E070);
        followed:
            BLOCK(0x8010E070, 4);
            if (actor->stage_j_contact_flag() == 0) goto not_struck;
            BLOCK(0x8010E080, 3);
            trigger_byte = 0;
            v0 = bounce;
            return continue_at(take_sub_state_from_v0);
        not_struck:
            BLOCK(0x8010E08C, 4);
            time = actor->state_timer();
            if (time != 0) goto walk_counted;
            BLOCK(0x8010E09C, 3);
            actor->kind_active_byte() = kind_timed_out;
            v0 = walk_timed_out;
            return continue_at(take_sub_state_from_v0);
        walk_counted:
            BLOCK(0x8010E0A8, 3);
            actor->state_timer() = time - 1;
            return continue_at(frame_tail);
        }
        CASE(0x8010E0B4, 9) {
            // Shrink, widening the view offset.
            scale = u16(actor->model_scale()->x()) - scale_step;
            actor->model_scale()->x() = scale;
            if (s16(scale) >= smallest_scale) goto shrunk;
            BLOCK(0x8010E0D8, 1);
            actor->model_scale()->x() = smallest_scale;
        shrunk:
            JOIN(0x8010E0DC, 5);
            a = actor->view_offset_angle();
            m = a;
            if (s32(a) >= 0) goto widen;
            BLOCK(0x8010E0F0, 1);
            m = -s32(a);
        widen:
            JOIN(0x8010E0F4, 11);
            m = m + view_widening;
            scale = actor->model_scale()->x();
            actor->model_scale()->y() = scale;
            actor->model_scale()->z() = scale;
            actor->rotation_z() = (u16(actor->rotation_z()) + spin_step) & angle_mask;
            if (s16(m) <= widest_view_offset) goto widened;
            BLOCK(0x8010E120, 1);
            m = widest_view_offset;
        widened:
            JOIN(0x8010E124, 2);
            if (s32(a) >= 0) goto offset_not_negative;
            BLOCK(0x8010E12C, 2);
            actor->view_offset_angle() = -s32(m);
            goto follow_shrunk;
        offset_not_negative:
            BLOCK(0x8010E134, 1);
            actor->view_offset_angle() = m;
        follow_shrunk:
            JOIN(0x8010E138, 5);
            CALL(moved(move_follow_point)(record_800E8008, actor, actor->view_offset_angle()), 0x8010E14C, 2);
            return continue_at(frame_tail);
        }
        CASE(0x8010E154, 11) {
            // Restore the whole scale.
            actor->frame_update_flag() = tail_calls_skipped;
            actor->model_scale()->x() = whole_scale;
            actor->model_scale()->y() = whole_scale;
            actor->model_scale()->z() = whole_scale;
            CALL(moved(move_follow_point)(record_800E8008, actor, actor->view_offset_angle()), 0x8010E180, 2);
            return continue_at(frame_tail);
        }
        CASE(0x8010E188, 4) {
            // The bounce (sub-state 4) and the hop (sub-state 6): a jump backward under gravity, fading as it falls.
            six = hop;
            if (actor->sub_state() != six) goto call_8006CBA8;
            BLOCK(0x8010E198, 4);
            CALL(moved(move_follow_point)(record_800E8008, actor, actor->view_offset_angle()), 0x8010E1A8);
        call_8006CBA8:
            BLOCK(0x8010E1A8, 2);
            CALL(resident_8006CBA8(actor->position()), 0x8010E1B0, 4);
            step = actor->step();
            RUN(0x8010E1C0, 0x8010E1E0, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(0) {
                BLOCK(0x8010E1E8, 4);
                if (actor->sub_state() != bounce) goto start_hop;
                BLOCK(0x8010E1F8, 10);
                actor->vertical_speed() = bounce_vertical_speed;
                actor->move_speed() = bounce_speed;
                actor->vertical_accel() = bounce_accel;
                CALL(resident_80074590(call_80074590_a0, 0, 0), 0x8010E220, 2);
                goto jump_started;
            start_hop:
                BLOCK(0x8010E228, 4);
                actor->move_speed() = hop_speed;
                actor->vertical_speed() = 0;
                actor->vertical_accel() = hop_accel;
            jump_started:
                JOIN(0x8010E238, 6);
                actor->state_timer() = fade_frames;
                actor->step() = actor->step() + 1;
                return continue_at(frame_tail);
            }
            WHEN(1) {
                BLOCK(0x8010E250, 9);
                actor->rotation_z() = u16(actor->rotation_z()) - spin_step;
                {
                    const s32 accel = actor->vertical_accel();
                    value = u16(actor->vertical_speed()) + accel;
                }
                actor->vertical_speed() = value;
                if (s16(value) <= 0) goto move;
                BLOCK(0x8010E274, 11);
                actor->tint(2) = full_tint;
                actor->tint(1) = full_tint;
                actor->tint(0) = full_tint;
                actor->step() = actor->step() + 1;
                actor->flags_0D() = actor->flags_0D() | falling_mark;
                goto move;
            }
            WHEN(2) {
                BLOCK(0x8010E2A0, 10);
                {
                    const u8 t = u8(actor->tint(0) - fade_step);
                    time = u16(actor->state_timer()) - 1;
                    actor->state_timer() = time;
                    actor->tint(0) = t;
                    actor->tint(2) = t;
                    actor->tint(1) = t;
                }
                if (u16(time) != 0) goto keep_falling;

                // The end of a jump: sub-state 5; or, after a hop in the signal area on the last remaining count, the
                // signal and the wait.
                BLOCK(0x8010E2C8, 4);
                if (actor->sub_state() != six) goto to_after_jump;
                BLOCK(0x8010E2D8, 7);
                trigger_byte = 0;
                if (area_number != signal_area) goto to_after_jump;
                BLOCK(0x8010E2F4, 4);
                if (actor->remaining_count() != last_count) goto to_after_jump;
                BLOCK(0x8010E304, 5);
                object_gate_byte = signal_gate;
                progress_800BF850 = word_at_signal;
                v0 = signalled_wait;
                goto jump_ended;
            to_after_jump:
                BLOCK(0x8010E318, 1);
                v0 = after_jump;
            jump_ended:
                JOIN(0x8010E31C, 2);
                actor->sub_state() = v0;
                actor->step() = 0;
            keep_falling:
                JOIN(0x8010E324, 10);
                value = u16(actor->vertical_speed()) + fall_gravity;
                actor->vertical_speed() = value;
                actor->rotation_z() = u16(actor->rotation_z()) - spin_step;
                if (s16(value) <= fall_limit) goto move;
                BLOCK(0x8010E34C, 2);
                actor->vertical_speed() = fall_limit;
            move:
                JOIN(0x8010E354, 7);
                {
                    const s32 rise = s32(actor->vertical_speed()) << 8;
                    actor->fine_y() = actor->fine_y() + rise;
                }
                CALL(resident_cos(actor->heading()), 0x8010E370, 10);
                {
                    const s32 step_x = mul(actor->move_speed(), c) >> 4;
                    value = actor->fine_x() + step_x;
                }
                a0 = actor->heading();
                // Stage H's modules cut the routine here: the cut stores the new x from v0 and calls resident_sin
                // with the heading that a0 holds.
                ENTRY(0x8010E390, 2);
                actor->fine_x() = value;
                CALL(resident_sin(a0), 0x8010E398, 9);
                {
                    const s32 step_z = mul(actor->move_speed(), s) >> 4;
                    actor->fine_z() = actor->fine_z() - step_z;
                }
                return continue_at(frame_tail);
            }
            else return continue_at(frame_tail);
        }
        CASE(0x8010E3BC, 5) {
            // The first exit: back to main state 1, state 1, sub-state 3, with the heading 0.
            actor->hold_frames() = 0;
            actor->frame_update_flag() = tail_calls_skipped;
            CALL(moved(choose_state)(actor), 0x8010E3D0, 13);
            actor->state_timer() = given_back_frames;
            actor->main_state() = active_main_state;
            actor->state() = active_state_1;
            actor->kind_active_byte() = kind_active_given_back;
            actor->sub_state() = first_exit_sub_state;
            actor->step() = 0;
            actor->rotation_x() = 0;
            actor->rotation_z() = 0;
            actor->heading() = 0;
            return continue_at(frame_tail);
        }
        CASE(0x8010E404, 2) {
            // The slow-down: the walk brakes to its slow speed, and the spin stops near 0.
            CALL(resident_8006CBA8(actor->position()), 0x8010E40C, 9);
            speed = u16(actor->move_speed()) - braking;
            actor->move_speed() = speed;
            if (s16(speed) >= slow_speed) goto braked;
            BLOCK(0x8010E430, 1);
            actor->move_speed() = slow_speed;
        braked:
            JOIN(0x8010E434, 9);
            {
                const u32 spin_speed = u16(actor->move_speed());
                spin_angle = (u16(actor->rotation_z()) + (spin_speed << 3)) & angle_mask;
            }
            actor->rotation_z() = spin_angle;
            if (actor->move_speed() != slow_speed) goto slow_walk;
            BLOCK(0x8010E458, 5);
            if (((u16(actor->rotation_z()) + stop_window) & angle_mask) > 2 * stop_window) goto slow_walk;
            BLOCK(0x8010E46C, 4);
            actor->rotation_z() = 0;
            actor->sub_state() = actor->sub_state() + 1;
        slow_walk:
            JOIN(0x8010E47C, 3);
            CALL(resident_cos(actor->heading()), 0x8010E488, 7);
            f = mul(actor->move_speed(), c) >> 12;
            CALL(resident_sin(actor->heading()), 0x8010E4A4, 13);
            {
                const s32 product = mul(actor->move_speed(), s);
                actor->x() = u16(actor->x()) + f;
                actor->z() = u16(actor->z()) + (s32(0u - u32(product)) >> 12);
            }
            return continue_at(frame_tail);
        }
        CASE(0x8010E4D8, 9) {
            // The second exit: back to main state 1, state 1, sub-state 0.
            trigger_byte = 0;
            actor->frame_update_flag() = tail_calls_skipped;
            actor->hold_frames() = 0;
            actor->kind_active_byte() = kind_at_second_exit;
            CALL(moved(choose_state)(actor), 0x8010E4FC, 4);
            actor->main_state() = active_main_state;
            actor->state() = active_state_1;
            actor->sub_state() = 0;
            JOIN(0x8010E50C, 4);
            actor->step() = 0;
            actor->rotation_x() = 0;
            actor->rotation_z() = 0;
            return continue_at(frame_tail);
        }
        CASE(0x8010E51C, 7) {
            // Wait for the word 0x800BF850 to read 128.
            actor->frame_update_flag() = tail_calls_skipped;
            v0 = after_jump;
            if (progress_800BF850 != word_ending_wait) return continue_at(frame_tail);
            BLOCK(0x8010E538, 2);
            actor->sub_state() = v0;
            actor->step() = 0;
            return done();
        }
        END_JUMP
    }
}

}  // namespace stage_j::state_machine
