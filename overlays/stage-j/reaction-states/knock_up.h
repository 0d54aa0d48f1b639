// The knock-up reaction: the throw sets the actor's vertical speed and its move speed along its axis; it rises and
// then falls, 864 added to its vertical speed each frame, with its wall probes made each frame, fades its tint out
// while it falls, and goes back to main state 1.
#pragma once

#include "game/compare_tree.h"
#include "overlays/stage-j/reaction-states/reaction_actors.h"

namespace stage_j::state_machine {

namespace knock_up {

enum SubState : u8 { throwing, rising, falling_and_fading };

constexpr u8 kind_active_at_throw = 8;
/// The reaction kind that takes its direction from the main actor's byte +0x147 instead of from its hold frames.
constexpr u8 main_actor_led_kind = 2;
constexpr s16 axis_speed = 4096;
constexpr s16 throw_vertical_speed = -13312, vertical_speed_step = 864, fall_limit = 12288;
constexpr s32 throw_motion = 9, throw_motion_second = 4;
constexpr u8 fade_step = 16;
/// What the end of the reaction stores beside what every reaction gives back: the state_timer and the sub-state.
constexpr s16 given_back_frames = 60;
constexpr u8 given_back_sub_state = 3;

}  // namespace knock_up

/// The knock-up reaction's block and what follows it to the frame's end. RUN(0x8010D8DC, 0x8010DC70, ...).
inline Answer knock_up_reaction() {
    using namespace knock_up;
    constexpr Int one{s0}, sub_state{v1}, speed{v1}, new_speed{v0}, t{v0};
    constexpr Int probe_angle{s0}, r{s1}, q{s3};  // r: the body radius; q: half the lower height

    SECTION(0x8010D8DC) {
        BLOCK(0x8010D8DC, 4);
        sub_state = actor->sub_state();
        one = 1;
        RUN(0x8010D8EC, 0x8010D90C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(throwing) {
            BLOCK(0x8010D914, 5);
            if (progress_800BF841 == 0) goto cleared;
            BLOCK(0x8010D928, 2);
            progress_800BF809 = 0;
            progress_800BF841 = 0;
        cleared:
            JOIN(0x8010D930, 10);
            actor->kind_active_byte() = kind_active_at_throw;
            trigger_byte = 0;
            actor->stage_j_contact_flag() = 0;
            rush_flag = 0;
            if (actor->reaction_kind() != main_actor_led_kind) goto by_hold_angle;
            BLOCK(0x8010D958, 4);
            if (main->byte_147() != 0) goto axis_reverse_0;
            BLOCK(0x8010D968, 2);
            speed = axis_speed;
            actor->axis_reverse() = one;
            goto directed;
        by_hold_angle:
            BLOCK(0x8010D970, 4);
            a1 = u32(actor->hold_frames()) << 4;
            CALL(resident_turn_direction(s16(actor->axis_angle()), a1, 0), 0x8010D980, 2);
            if (v0 == 0) goto axis_reverse_1;
        axis_reverse_0:
            BLOCK(0x8010D988, 2);
            speed = -axis_speed;
            actor->axis_reverse() = 0;
            goto directed;
        axis_reverse_1:
            BLOCK(0x8010D990, 2);
            speed = axis_speed;
            actor->axis_reverse() = one;
        directed:
            JOIN(0x8010D998, 10);
            actor->move_speed() = speed;
            actor->vertical_speed() = throw_vertical_speed;
            actor->sub_state() = actor->sub_state() + 1;
            CALL(resident_80041768(actor, throw_motion, throw_motion_second), 0x8010D9C0, 2);
            return continue_at(0x8010DAFC);
        }
        WHEN(rising) {
            BLOCK(0x8010D9C8, 7);
            new_speed = u16(actor->vertical_speed()) + vertical_speed_step;
            actor->vertical_speed() = new_speed;
            if (s16(new_speed) <= 0) goto move_y;
            BLOCK(0x8010D9E4, 9);
            actor->tint(2) = full_tint;
            actor->tint(1) = full_tint;
            actor->tint(0) = full_tint;
            actor->sub_state() = actor->sub_state() + 1;
            actor->flags_0D() = actor->flags_0D() | falling_mark;
        move_y:
            JOIN(0x8010DA08, 7);
            {
                const s32 rise_step = s32(actor->vertical_speed()) << 8;
                actor->fine_y() = actor->fine_y() + rise_step;
            }
            CALL(resident_80076D68(actor), 0x8010DA24, 3);
            CALL(resident_80041A1C(actor, 1), 0x8010DA30, 4);
            if (actor->blocked_side() != 0) goto rise_probed;
            RUN(0x8010DA40, 0x8010DAE0, probe_walls_at_two_heights(actor, q, probe_angle, r, true));
        rise_probed:
            JOIN(0x8010DAF0, 2);
            CALL(resident_80041AC0(actor), 0x8010DAF8, 1);
            JOIN(0x8010DAFC, 2);
            CALL(resident_8004130C(actor, 0), 0x8010DB04, 2);
            return continue_at(frame_tail);
        }
        WHEN(falling_and_fading) {
            BLOCK(0x8010DB0C, 9);
            new_speed = u16(actor->vertical_speed()) + vertical_speed_step;
            actor->vertical_speed() = new_speed;
            if (s16(new_speed) <= fall_limit) goto speed_held;
            BLOCK(0x8010DB30, 1);
            actor->vertical_speed() = fall_limit;
        speed_held:
            JOIN(0x8010DB34, 2);
            CALL(resident_80076D68(actor), 0x8010DB3C, 3);
            CALL(resident_80041A1C(actor, 1), 0x8010DB48, 7);
            {
                const s32 fall_step = s32(actor->vertical_speed()) << 8;
                actor->fine_y() = actor->fine_y() + fall_step;
            }
            if (actor->blocked_side() != 0) goto fall_probed;
            RUN(0x8010DB64, 0x8010DC04, probe_walls_at_two_heights(actor, q, probe_angle, r, true));
        fall_probed:
            JOIN(0x8010DC14, 2);
            CALL(resident_80041AC0(actor), 0x8010DC1C, 3);
            CALL(resident_8004130C(actor, 0), 0x8010DC28, 8);
            // The fade ends only on a tint of exactly 0.
            t = u8(actor->tint(0) - fade_step);
            actor->tint(0) = t;
            actor->tint(2) = t;
            actor->tint(1) = t;
            if (u8(t) != 0) return continue_at(frame_tail);
            BLOCK(0x8010DC48, 10);
            actor->frame_update_flag() = tail_calls_skipped;
            actor->kind_active_byte() = kind_active_given_back;
            actor->hold_frames() = 0;
            actor->main_state() = active_main_state;
            actor->state_timer() = given_back_frames;
            CALL(moved(choose_state)(actor), 0x8010DC70, 4);
            actor->state() = active_state_1;
            actor->sub_state() = given_back_sub_state;
            return continue_at(clear_step_and_rotations);
        }
        else return continue_at(frame_tail);
    }
}

}  // namespace stage_j::state_machine
