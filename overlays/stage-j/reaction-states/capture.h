// The capture reaction: the actor sets its extents, starts a motion and the effect 135, and turns toward the anchor
// point while giving the main actor the same heading; once its 90 frames are up it moves onto the main actor and asks
// resident_80022D08 to take it when that one is in the state that allows it, and then only keeps turning.
#pragma once

#include "game/compare_tree.h"
#include "game/main_actor_contact.h"
#include "overlays/stage-j/reaction-states/reaction_actors.h"

namespace stage_j::state_machine {

namespace capture {

enum SubState : u8 { set_up, countdown, turn_only };

constexpr s16 body_radius_value = 100, outer_radius_value = 200, height_low_value = 100, height_high_value = 200;
/// The area in which the heights are 270 and 520, and the area in which the capture test makes the effect 140.
constexpr u8 larger_heights_area = 13, area_15 = 15;
constexpr s16 larger_height_low = 270, larger_height_high = 520;
constexpr u8 kind_active_on_capture = 8;
constexpr s32 capture_motion = 5, capture_motion_second = 4;
constexpr s32 effect_135 = 135, effect_140 = 140;
constexpr s16 countdown_frames = 90;
/// The capture is allowed only in main state 1, state 3 (one halfword), with a sub-state below 3 and the kind/active
/// byte 1.
constexpr u16 capture_state = 0x0301;
constexpr u8 capture_state_byte = 3, last_capture_sub_state = 2, capture_kind_active = 1;
/// What an accepted capture puts the main actor into: main state 2, reaction kind 2, and its halfword +0x172.
constexpr u8 accepted_main_state = 2, accepted_reaction_kind = 2;
constexpr s16 accepted_172_value = 120;
constexpr s32 turn_step = 128;

}  // namespace capture

/// The capture reaction's block and what follows it to the frame's end. RUN(0x8010DC80, 0x8010DEA4, ...).
inline Answer capture_reaction() {
    using namespace capture;
    constexpr Int sub_state{v1}, t{v0};
    constexpr LocalRecord<Position> position_triple{0x10};

    SECTION(0x8010DC80) {
        BLOCK(0x8010DC80, 4);
        sub_state = actor->sub_state();
        RUN(0x8010DC90, 0x8010DCB0, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(set_up) {
            BLOCK(0x8010DCB8, 8);
            actor->body_radius() = body_radius_value;
            actor->outer_radius() = outer_radius_value;
            if (area_number != larger_heights_area) goto smaller_heights;
            BLOCK(0x8010DCD8, 4);
            actor->height_low() = larger_height_low;
            actor->height_high() = larger_height_high;
            goto heights_set;
        smaller_heights:
            BLOCK(0x8010DCE8, 2);
            actor->height_low() = height_low_value;
            actor->height_high() = height_high_value;
        heights_set:
            JOIN(0x8010DCF0, 9);
            rush_flag = 0;
            trigger_byte = 1;
            CALL(resident_80041718(actor, capture_motion, capture_motion_second), 0x8010DD14, 7);
            actor->sub_state() = actor->sub_state() + 1;
            CALL(resident_80074590(effect_135, 0, 0), 0x8010DD30, 2);
            actor->state_timer() = countdown_frames;
            goto counting;
        }
        WHEN(countdown) {
        counting:
            JOIN(0x8010DD38, 4);
            t = actor->state_timer();
            if (t != 0) goto counted;

            // The countdown is over: test the main actor on every frame until the sub-state moves on.
            BLOCK(0x8010DD48, 5);
            if (area_number != area_15) goto test_main_actor;
            BLOCK(0x8010DD5C, 3);
            CALL(resident_80074590(effect_140, 0, 0), 0x8010DD68);
        test_main_actor:
            BLOCK(0x8010DD68, 4);
            if (main->main_state_and_state() != capture_state) goto to_turn_only;
            BLOCK(0x8010DD78, 4);
            if (main->sub_state() > last_capture_sub_state) goto to_turn_only;
            BLOCK(0x8010DD88, 5);
            if (main->kind_active_byte() == capture_kind_active) goto test_again;
            goto no_capture;
        to_turn_only:
            BLOCK(0x8010DD9C, 5);
            actor->sub_state() = actor->sub_state() + 1;
            goto turn;
        test_again:
            BLOCK(0x8010DDB0, 4);
            if (main->state() != capture_state_byte) goto no_capture;
            BLOCK(0x8010DDC0, 4);
            if (main->sub_state() > last_capture_sub_state) goto no_capture;
            BLOCK(0x8010DDD0, 5);
            v0 = u16(main->x());
            JOIN(0x8010DDE4, 16);
            actor->x() = v0;
            v0 = u16(main->z());
            actor->z() = v0;
            actor->rotation_z() = 0;
            actor->kind_active_byte() = kind_active_on_capture;
            actor->byte_2A() = main->byte_2A();
            main->byte_2B() = u32(u16(main->half_140())) >> 4;
            CALL(resident_80022D08(main, actor, 1, 1), 0x8010DE24, 2);
            if (v0 != 0) goto answer_nonzero;
            BLOCK(0x8010DE2C, 8);
            main->main_state() = accepted_main_state;
            main->state() = accepted_reaction_kind;
            main->sub_state() = 0;
            main->byte_07() = 0;
            main->half_172() = accepted_172_value;
            goto turn;
        counted:
            BLOCK(0x8010DE4C, 1);
            actor->state_timer() = t - 1;
        no_capture:
            JOIN(0x8010DE50, 1);
        answer_nonzero:
            JOIN(0x8010DE54, 1);
            goto turn;
        }
        WHEN(turn_only) {
        turn:
            JOIN(0x8010DE58, 4);
            a1 = anchor_point->x();
            CALL(resident_800782B0(actor + 0x2C, a1, anchor_point->z()), 0x8010DE68, 5);
            CALL(resident_angle_approach(s16(v0), actor->heading(), turn_step), 0x8010DE7C, 10);
            actor->heading() = v0;
            main->heading() = v0;
            position_triple->x() = u16(anchor_point->x());
            position_triple->z() = u16(anchor_point->z());
            position_triple->y() = u16(main->y());
            CALL(resident_8006CBA8(position_triple), 0x8010DEA4, 2);
            return continue_at(frame_tail);
        }
        else return continue_at(frame_tail);
    }
}

}  // namespace stage_j::state_machine
