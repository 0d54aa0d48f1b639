// Solid objects that the main actor pushes or slips off.
#include "game/main_actor_contact.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

constexpr int side_bit = 1, pushing_bit = 8;  // in a turn code
constexpr int pushing_pose = 198, slippery_footing = 10;
constexpr int steep = 768, gentle = 256;

constexpr Ref<MainActor> player{s0};
constexpr Ref<Actor> object{s1};
constexpr Int turn_code{a0};

/// The turn code is read before the side that it is held against.
bool faces_the_object() {
    turn_code = player->turn_code();
    v1 = player->side();
    return v1 == (turn_code & side_bit);
}

/// The pose is left in v1 for the caller to see.
bool is_pushing() {
    v1 = player->pose();
    return v1 == pushing_pose;
}

/// An object that gives way from one side only. Its selector learns of every touch from the side.
Answer push_one_way() {
    STORES(0x80110CD4, 0x80110CDC, 0x80110CE0, 0x80110D08, 0x80110D3C, 0x80110D4C, 0x80110D54);
    ROUTINE(0x80110CD0, 7) {
        open_pair(player, object);
        CALL(resident_8001EC3C(player, object), 0x80110CEC, 3);
        // Each refusal leaves in v0 what the game has readied for its next step.
        v1 = contact;
        v0 = 1;
        IF (v1 >= 0, AND(0x80110CF8, 2, v1 == ContactResult::beside)) {
            BLOCK(0x80110D00, 6);
            v0 = player->turn_code();
            object->selector() = v0;
            v0 = v0 & side_bit;
            if (!v0) {
                BLOCK(0x80110D18, 5);
                v0 = pushing_pose;
                if (faces_the_object()) {
                    BLOCK(0x80110D2C, 4);
                    v0 = turn_code | pushing_bit;
                    if (is_pushing()) {
                        BLOCK(0x80110D3C, 7);
                        player->turn_code() = v0;
                        object->selector() |= pushing_bit;
                        v0 = progress_page;
                        state_6_request_allowed = 0;
                    }
                }
            }
        }
        JOIN(0x80110D58, 5);
        return pair_frame.ret();
    }
}

Answer push_either_way() {
    STORES(0x801111F0, 0x801111F8, 0x801111FC, 0x80111238, 0x80111248);
    ROUTINE(0x801111EC, 7) {
        open_pair(player, object);
        CALL(resident_8001EC3C(player, object), 0x80111208, 3);
        v1 = ContactResult::beside;
        if (contact == v1) {
            BLOCK(0x80111214, 5);
            v0 = pushing_pose;  // readied by the game for the pose test
            if (faces_the_object()) {
                BLOCK(0x80111228, 4);
                if (is_pushing()) {
                    BLOCK(0x80111238, 5);
                    object->turn_code() = turn_code;
                    v0 = player->turn_code() | pushing_bit;
                    player->turn_code() = v0;
                }
            }
        }
        JOIN(0x8011124C, 5);
        return pair_frame.ret();
    }
}

/// A round object, which the main actor feels as a slope that leads away from it. Two variants have a fixed way down.
Answer slip_off() {
    constexpr int forward_variant = 8, backward_variant = 6;
    constexpr Int slope{v0}, variant{a1};

    STORES(0x80110D70, 0x80110D78, 0x80110D7C, 0x80110DB4, 0x80110DC0, 0x80110E00, 0x80110E08);
    ROUTINE(0x80110D6C, 7) {
        open_pair(player, object);
        CALL(height_and_reach_contact(player, object), 0x80110D88, 3);
        v1 = contact;
        v0 = 1;  // readied by the game for the next test
        if (v1 < 0) goto finish;
        BLOCK(0x80110D94, 2);
        if (v1 == ContactResult::beside) {
            BLOCK(0x80110D9C, 5);
            if (player->turn_code() & side_bit) {
                BLOCK(0x80110DB0, 2);
                slope = steep;
            } else {
                BLOCK(0x80110DB8, 3);
                slope = -steep;
            }
            player->slope() = slope;
            goto finish;
        }
        BLOCK(0x80110DC4, 4);
        variant = object->variant();
        if (variant == forward_variant) {
            BLOCK(0x80110DD4, 2);
            slope = gentle;
            goto slip;
        }
        BLOCK(0x80110DDC, 2);
        if (variant != backward_variant) {
            BLOCK(0x80110DE4, 4);
            CALL(measure_turn(player->facing()), 0x80110DF4, 2);
            if (v0) {
                slope = gentle;
                goto slip;
            }
        }
        BLOCK(0x80110DFC, 1);
        slope = -gentle;
    slip:
        JOIN(0x80110E00, 3);
        player->slope() = slope;
        v0 = slippery_footing;
        player->code_16A() = v0;
    finish:
        JOIN(0x80110E0C, 5);
        return pair_frame.ret();
    }
}

/// Once the first event actor has reached its second stage, the main actor slips backward off it.
Answer slip_back() {
    constexpr int first_actor_stage = 0x0F, slippery_stage = 2;

    STORES(0x80110E24, 0x80110E28, 0x80110E68, 0x80110E6C, 0x80110E74);
    ROUTINE(0x80110E20, 5) {
        open_mover(player);
        CALL(height_and_reach_contact(player, a1), 0x80110E34, 3);
        v1 = contact;
        v0 = progress_page;  // readied by the game for the stage byte
        if (v1 >= 0) {
            BLOCK(0x80110E40, 6);
            v0 = 1;
            if ((shrink_stages & first_actor_stage) >= slippery_stage) {
                BLOCK(0x80110E58, 2);
                if (v1 == ContactResult::beside) {
                    BLOCK(0x80110E60, 3);
                    v0 = -steep;
                    player->slope() = v0;
                } else {
                    BLOCK(0x80110E6C, 3);
                    player->slope() = -gentle;
                    v0 = slippery_footing;
                    player->code_16A() = v0;
                }
            }
        }
        JOIN(0x80110E78, 4);
        return mover_frame.ret();
    }
}

Answer push_out_of_first_part() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> object{a1};

    ROUTINE(0x801114A0, 5) {
        frame.open();
        CALL(meet_facing_object(a0, object, object->part(0)), 0x801114B4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80110CD0, stage_b_pairs::push_one_way());
BODY(stage_b, func_80110D6C, stage_b_pairs::slip_off());
BODY(stage_b, func_80110E20, stage_b_pairs::slip_back());
BODY(stage_b, func_801111EC, stage_b_pairs::push_either_way());
BODY(stage_b, func_801114A0, stage_b_pairs::push_out_of_first_part());
