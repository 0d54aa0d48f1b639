// Actors that the main actor cannot walk through, and may turn to when one stands beside its path.
#include "game/contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

/// The values of interaction_code for each side.
struct SideCodes {
    // offer_turn writes lesser when the bystander lies a quarter turn below the facing angle, and
    // greater when it lies a quarter turn above.
    u16 lesser, greater;
};

// approach stores is_near inside the wide radius and the touch routines then raise it to is_close.
// No step here lowers it again.
enum Nearness { is_near = 1, is_close = 2 };  // its event
// The factor scales the bystander's reach alone, while the margin is added to reach_sum. With a
// bystander reach of 100 the first radius is 400; with a reach_sum of 150, close means a distance
// of up to 230, and the push-out starts at 150.
constexpr int near_factor = 4, close_margin = 80;
constexpr int side_window = 256 * 16;  // either way, as a fine angle
constexpr int lesser_side_prompt = 0x42, greater_side_prompt = 0x43;

// in_range shares v0 with call results, so it must be tested before another call. away must be set
// by note_way_out before push_out reads it.
constexpr Int in_range{v0}, away{s3};

void note_way_out() { away = u16(at<s16>(contact_angle.address)) + half_turn; }

/// The z difference first, as the call's a0.
Call measure_direction_to(Ptr<Player> player, Ptr<Actor> bystander) {
    const s32 bystander_z = bystander->z();
    const s32 dz = bystander_z - player->z();
    const s32 bystander_x = bystander->x();
    const s32 dx = bystander_x - player->x();
    // Both differences are bystander minus player, so the angle points at the bystander. Reversing
    // them would swap the two sides in offer_turn.
    return measure_direction(dx, dz);
}

/// The reach before the distance that the test left.
bool is_within(Ptr<Player> player, Ptr<Actor> bystander, s32 margin = 0) {
    const s32 reach = reach_sum(player, bystander) + margin;
    // An equal distance counts as within. contact_distance is shared state, so the last range test
    // run must be the one for this same pair.
    return u16(contact_distance) <= reach;
}

/// Offers the turn if the bystander is square to the path, on either side.
Answer offer_turn(Ptr<Player> player, Ptr<Actor> bystander, SideCodes codes) {
    // lesser_side and error share s0, so the first comparison overwrites lesser_side and the angle
    // has to be built afresh for interaction_angle.
    constexpr Int direction{a0}, lesser_side{s0}, error{s0};

    SECTION(0x8010AA0C) {
        BLOCK(0x8010AA0C, 14);
        lesser_side = player->facing() - quarter_turn;
        CALL(measure_direction_to(player, bystander), 0x8010AA44, 7);
        direction = v0;
        error = fine_angle_difference(direction, lesser_side);
        PASS(0x8010AA60, 1, error < 0);
        JOIN(0x8010AA64, 3);
        if (abs(error) < side_window) {
            BLOCK(0x8010AA70, 10);
            interaction_code = codes.lesser;
            prompt_code = lesser_side_prompt;
            // The angle stored is exactly square to the facing, not the measured direction, which
            // may be up to 4095 off.
            interaction_angle = player->facing() - quarter_turn;
            return done();
        }
        BLOCK(0x8010AA98, 9);
        error = fine_angle_difference(direction, player->facing() + quarter_turn);
        PASS(0x8010AABC, 1, error < 0);
        JOIN(0x8010AAC0, 3);
        // An error of 4095 passes and 4096 does not. Outside both windows the code, prompt and
        // angle keep their earlier values.
        if (abs(error) < side_window) {
            BLOCK(0x8010AACC, 7);
            interaction_angle = player->facing() + quarter_turn;
            interaction_code = codes.greater;
            prompt_code = greater_side_prompt;
        }
        return done();
    }
}

/// Passes when the main actor is close.
Answer approach(Ptr<Player> player, Ptr<Actor> bystander, SideCodes codes) {
    SECTION(0x8010A9E4) {
        CALL(test_within_radius(player, bystander, near_factor * bystander->reach()), 0x8010A9E4, 2);
        if (!in_range) return done(false);
        BLOCK(0x8010A9EC, 8);
        note_way_out();
        bystander->event() = is_near;
        // The gate byte holds back only the prompt; is_near, the way out and the closeness test
        // below apply regardless.
        if (!object_gate_byte) RUN(0x8010AA0C, 0x8010AACC, offer_turn(player, bystander, codes));
        JOIN(0x8010AAE8, 9);
        return done(is_within(player, bystander, close_margin));
    }
}

/// An intangible main actor passes through this kind.
Answer touch_bystander(SideCodes codes) {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Ref<Player> player{s1};
    constexpr Ref<Actor> bystander{s2};

    STORES(0x8010A9AC, 0x8010A9B4, 0x8010A9B8, 0x8010A9BC, 0x8010A9C0, 0x8010A9F4, 0x8010AA78, 0x8010AA84, 0x8010AA94,
           0x8010AACC, 0x8010AAD8, 0x8010AAE4, 0x8010AB0C, 0x8010AB7C, 0x8010AB90);
    ROUTINE(0x8010A9A8, 12) {
        frame.open();
        player = a0, bystander = a1;
        if (contacts_stopped(player)) goto finish;
        BLOCK(0x8010A9D8, 3);
        RUN(0x8010A9E4, 0x8010AAE8, approach(player, bystander, codes));
        if (!passed()) goto finish;
        BLOCK(0x8010AB0C, 8);
        bystander->event() = is_close;
        // No margin this time: from just above reach_sum up to reach_sum + 80 the bystander is
        // marked close but does not push.
        if (!is_within(player, bystander)) goto finish;
        BLOCK(0x8010AB2C, 3);
        RUN(0x8010AB38, 0x8010AB5C, push_out(player, bystander, 14, Var<s16>{away}));
    finish:
        JOIN(0x8010AB94, 7);
        return frame.ret();
    }
}

/// This kind is always solid, but takes no notice of a small or intangible main actor.
Answer touch_solid_bystander(SideCodes codes) {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<Player> player{s2};
    constexpr Ref<Actor> bystander{s1};

    STORES(0x8010DC84, 0x8010DC8C, 0x8010DC90, 0x8010DC94, 0x8010DC98, 0x8010DCF4, 0x8010DD78, 0x8010DD84, 0x8010DD94,
           0x8010DDCC, 0x8010DDD8, 0x8010DDE4, 0x8010DE0C, 0x8010DE80, 0x8010DE94);
    ROUTINE(0x8010DC80, 12) {
        frame.open();
        player = a0, bystander = a1;
        // This branch leaves event, code and prompt untouched and tests the bystander's plain
        // reach, not four times it. It still has to note the way out, because the push-out below
        // serves both branches.
        if (player->status() & MainStatus::blocks_range_tests) {
            BLOCK(0x8010DCB0, 3);
            CALL(test_within_radius(player, bystander, bystander->reach()), 0x8010DCBC, 2);
            if (!in_range) goto finish;
            BLOCK(0x8010DCC4, 3);
            note_way_out();
        } else {
            BLOCK(0x8010DCD0, 5);
            RUN(0x8010DCE4, 0x8010DDE8, approach(player, bystander, codes));
            if (!passed()) goto finish;
            BLOCK(0x8010DE0C, 1);
            bystander->event() = is_close;
        }
        JOIN(0x8010DE10, 8);
        if (!is_within(player, bystander)) goto finish;
        BLOCK(0x8010DE30, 3);
        RUN(0x8010DE3C, 0x8010DE60, push_out(player, bystander, 14, Var<s16>{away}));
    finish:
        JOIN(0x8010DE98, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010A9A8, touch_bystander({.lesser = 0x4101, .greater = 0x4201}));
BODY(stage_a, func_8010DC80, touch_solid_bystander({.lesser = 0x4100, .greater = 0x4200}));
