// The main actor takes hold of a pole, which is the object's first part.
#include "game/main_actor_contact.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

enum ContactCode { on_pole = 1, on_thin_pole = 9, on_swaying_pole = 0x81 };
// Both reaches are added and this is taken off, so the held distance lets the two overlap by 12.
// Reaches of 20 and 30 give 20 + 30 - 12 = 38.
constexpr int grip_depth = 12;

constexpr Ref<MainActor> player{s0};
constexpr Ref<Actor> pole{s1};

/// Two of the grips read the pole's reach first, the third the main actor's.
void set_hold_distance(Ptr<MainActor> player, Ptr<Actor> pole, bool pole_first = true) {
    if (pole_first) {
        const s32 pole_reach = pole->reach();
        player->hold_distance() = pole_reach + player->reach() - grip_depth;
    } else {
        const s32 player_reach = player->reach();
        player->hold_distance() = player_reach + pole->reach() - grip_depth;
    }
}

// Comes last in grip_pole because end_walk overwrites v0 with the scratchpad base and clears the
// walk's cursor.
void report_grip(Ptr<MainActor> player, Ptr<Actor> pole) {
    player->hold_mode() = 0;
    selected_object_ptr = pole;
    end_walk();
}

/// One variant starts a scene as it is gripped.
Answer grip_pole() {
    enum Variant { plain = 0, fixed = 98, with_scene = 99 };
    constexpr int in_scene = 4;
    constexpr Int variant{v1};

    ROUTINE(0x80111260, 8) {
        open_pair(player, pole);
        CALL(test_contact_with_reference(player, pole, pole->part(0)), 0x80111280, 2);
        a0 = on_pole;  // readied on either way
        // Without contact neither record is written and the walk goes on to its next entry.
        if (!contact) goto finish;
        BLOCK(0x80111288, 11);
        pole->contact() = true;
        set_hold_distance(player, pole);
        variant = pole->variant();
        if (variant == with_scene) {
            BLOCK(0x801112B4, 10);
            // slide_into_pole refuses while this gate byte is non-zero. The two substitute input
            // values are cleared along with it, so nothing stale is left in them.
            object_gate_byte = object_gate_2;
            player->main_state() = in_scene;
            player->contact_code() = on_pole;
            substitute_pad_buttons = 0;
            substitute_input_bits = 0;
        } else IF (AT(0x801112DC, 2, variant == plain), OR(0x801112E4, 2, variant == fixed)) {
            BLOCK(0x801112EC, 2);
            // Variants 0 and 98 share code 1 with the scene variant. Whatever other value the pole
            // holds falls through to code 9.
            player->contact_code() = on_pole;
        } else {
            BLOCK(0x801112F4, 1);
            player->contact_code() = on_thin_pole;
        }
        JOIN(0x801112F8, 5);
        report_grip(player, pole);
    finish:
        JOIN(0x8011130C, 5);
        return pair_frame.ret();
    }
}

Answer grip_swaying_pole() {
    // The registers are swapped here: the player sits in s1 and the pole in s0, hiding the
    // file-level pair. cling works on the file-level pair, so calling it from this handler would
    // mix up the records.
    constexpr Frame own_order{32, 16, s1, s0, ra};
    constexpr Ref<MainActor> player{s1};
    constexpr Ref<Actor> pole{s0};

    ROUTINE(0x80111320, 8) {
        open_pair(player, pole, own_order);
        CALL(test_contact_with_reference(player, pole, pole->part(0)), 0x80111340, 2);
        if (contact) {
            BLOCK(0x80111348, 15);
            state_6_request_allowed = 0;
            pole->contact() = true;
            player->contact_code() = on_swaying_pole;
            report_grip(player, pole);
            set_hold_distance(player, pole, false);
        }
        JOIN(0x80111384, 5);
        return pair_frame.ret();
    }
}

// Takes both records from s0 and s1, so the caller must have opened the pair in that order. The
// contact code stored is the test's own answer, which the caller has narrowed to `beside`.
void cling(Int test_result) {
    constexpr int clinging = 4, grip_height = 40;

    player->hold_height() = grip_height;
    player->contact_code() = test_result;
    player->hold_mode() = 0;
    player->held() = pole;
    set_hold_distance(player, pole);
    player->state() = clinging;
    player->jump_phase() = 0;
    player->contact_mode() = 0;
    player->speed() = 0;
    player->sub_state() = 0;
    player->step() = 0;
    // The parent is the pole's first part, while held() keeps the pole record itself.
    player->parent() = pole->part(0);
    state_6_request_allowed = 0;
}

/// A main actor that slides into a pole clings to it if it looks that way, and is sent on its way if not.
Answer slide_into_pole() {
    constexpr int sliding_footing = 8, may_cling = 0x30, grip_sound = 5, send_off_speed = 5120;
    constexpr Int side{v1}, test_result{a2};

    ROUTINE(0x80111398, 8) {
        open_pair(player, pole);
        CALL(resident_8001F650(player, pole, pole->part(0)), 0x801113B8, 4);
        // The answer arrives in v0, which the next statement overwrites, so it is moved to a2
        // first.
        test_result = contact;
        // Each refusal leaves in v0 what the game has loaded or readied by then.
        v0 = scratchpad;
        if (test_result != ContactResult::beside) goto finish;
        BLOCK(0x801113C8, 4);
        v0 = sliding_footing;
        if (object_gate_byte) goto finish;
        BLOCK(0x801113D8, 4);
        if (player->code_16A() != sliding_footing) goto finish;
        BLOCK(0x801113E8, 5);
        // Either bit of 0x30 is enough. With both clear the player neither clings nor gets a new
        // speed.
        v0 = player->status() & may_cling;
        if (v0) {
            BLOCK(0x801113FC, 5);
            {
                const u8 turn_side = player->turn_code() & 1;
                side = player->side();
                v0 = turn_side;
            }
            a0 = grip_sound;
            // Turn code 3 has low bit 1, so side 1 clings, while side 0 is sent off at 5120.
            if (side == v0) {
                BLOCK(0x80111410, 24);
                // Must precede the sound call, whose third argument goes in a2, where test_result
                // is held.
                cling(test_result);
                CALL(play_sound(grip_sound, 0, 0), 0x80111470, 3);
                end_walk();
            } else {
                BLOCK(0x8011147C, 2);
                PASS(0x80111484, 1, side == 0);
                JOIN(0x80111488, 1);
                // Side 0 gives 5120, and a non-zero side gives -5120. The cursor is left alone on
                // this path, so the walk continues.
                v0 = side ? -send_off_speed : send_off_speed;
                player->speed() = v0;
            }
        }
    finish:
        JOIN(0x8011148C, 5);
        return pair_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80111260, stage_b_pairs::grip_pole());
BODY(stage_b, func_80111320, stage_b_pairs::grip_swaying_pole());
BODY(stage_b, func_80111398, stage_b_pairs::slide_into_pole());
