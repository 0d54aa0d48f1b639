// Circular obstacles: they keep the main actor out and mark how close it stands, and while object_gate_byte is 0
// one whose direction lies within 1/16 turn of the actor's angle (+0x140) turned a quarter turn either way gives
// the side prompt.
#include "game/contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

/// The side codes of the minus side and the plus side.
struct SideCodes {
    u16 minus_side, plus_side;
};

/// The obstacle's +0x2B is its contact level.
struct CircularObstacle : Actor {
    FIELD(u8, contact_level, 0x2B)
};

enum ContactLevel { is_near = 1, touching_range = 2 };
constexpr int near_factor = 4, touching_margin = 80;
constexpr int side_window = 256 * 16;  // either way, as a fine angle
constexpr int minus_side_prompt = 0x42, plus_side_prompt = 0x43;

constexpr Int in_range{v0}, push_out_direction{s3};

void note_push_out_direction() { push_out_direction = u16(at<s16>(contact_angle.address)) + half_turn; }

/// The z difference first, as the call's a0.
Call measure_direction_to(Ptr<MainActor> acting_record, Ptr<CircularObstacle> obstacle) {
    const s32 obstacle_z = obstacle->z();
    const s32 dz = obstacle_z - acting_record->z();
    const s32 obstacle_x = obstacle->x();
    const s32 dx = obstacle_x - acting_record->x();
    return measure_direction(dx, dz);
}

/// The reach before the distance that the test left.
bool is_within(Ptr<MainActor> acting_record, Ptr<CircularObstacle> obstacle, s32 margin = 0) {
    const s32 reach = reach_sum(acting_record, obstacle) + margin;
    return u16(contact_distance) <= reach;
}

/// The side prompt, if the obstacle lies near the actor's angle turned a quarter turn either way.
Answer offer_side_prompt(Ptr<MainActor> acting_record, Ptr<CircularObstacle> obstacle, SideCodes codes) {
    constexpr Int direction{a0}, minus_side{s0}, difference{s0};

    SECTION(0x8010AA0C) {
        BLOCK(0x8010AA0C, 14);
        minus_side = acting_record->reference_angle() - quarter_turn;
        CALL(measure_direction_to(acting_record, obstacle), 0x8010AA44, 7);
        direction = v0;
        difference = fine_angle_difference(direction, minus_side);
        PASS(0x8010AA60, 1, difference < 0);
        JOIN(0x8010AA64, 3);
        if (abs(difference) < side_window) {
            BLOCK(0x8010AA70, 10);
            side_code = codes.minus_side;
            side_prompt_byte = minus_side_prompt;
            matching_angle = acting_record->reference_angle() - quarter_turn;
            return done();
        }
        BLOCK(0x8010AA98, 9);
        difference = fine_angle_difference(direction, acting_record->reference_angle() + quarter_turn);
        PASS(0x8010AABC, 1, difference < 0);
        JOIN(0x8010AAC0, 3);
        if (abs(difference) < side_window) {
            BLOCK(0x8010AACC, 7);
            matching_angle = acting_record->reference_angle() + quarter_turn;
            side_code = codes.plus_side;
            side_prompt_byte = plus_side_prompt;
        }
        return done();
    }
}

/// Passes when the main actor is near and then within touching range.
Answer test_near_then_touching(Ptr<MainActor> acting_record, Ptr<CircularObstacle> obstacle, SideCodes codes) {
    SECTION(0x8010A9E4) {
        CALL(resident_8002300C(acting_record, obstacle, near_factor * obstacle->contact_radius()), 0x8010A9E4, 2);
        if (!in_range) return done(false);
        BLOCK(0x8010A9EC, 8);
        note_push_out_direction();
        obstacle->contact_level() = is_near;
        if (!object_gate_byte) RUN(0x8010AA0C, 0x8010AACC, offer_side_prompt(acting_record, obstacle, codes));
        JOIN(0x8010AAE8, 9);
        return done(is_within(acting_record, obstacle, touching_margin));
    }
}

/// The main actor's flag halfword can switch this one off.
Answer touch_obstacle(SideCodes codes) {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Ref<MainActor> acting_record{s1};
    constexpr Ref<CircularObstacle> obstacle{s2};

    STORES(0x8010A9AC, 0x8010A9B4, 0x8010A9B8, 0x8010A9BC, 0x8010A9C0, 0x8010A9F4, 0x8010AA78, 0x8010AA84, 0x8010AA94,
           0x8010AACC, 0x8010AAD8, 0x8010AAE4, 0x8010AB0C, 0x8010AB7C, 0x8010AB90);
    ROUTINE(0x8010A9A8, 12) {
        frame.open();
        acting_record = a0, obstacle = a1;
        if (contacts_stopped(acting_record)) goto finish;
        BLOCK(0x8010A9D8, 3);
        RUN(0x8010A9E4, 0x8010AAE8, test_near_then_touching(acting_record, obstacle, codes));
        if (!passed()) goto finish;
        BLOCK(0x8010AB0C, 8);
        obstacle->contact_level() = touching_range;
        if (!is_within(acting_record, obstacle)) goto finish;
        BLOCK(0x8010AB2C, 3);
        RUN(0x8010AB38, 0x8010AB5C, push_out(acting_record, obstacle, 14, Var<s16>{push_out_direction}));
    finish:
        JOIN(0x8010AB94, 7);
        return frame.ret();
    }
}

/// The main actor's flag halfword puts this one into a plain push-out mode, without the contact level and the side
/// prompt.
Answer touch_obstacle_or_push_out(SideCodes codes) {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<MainActor> acting_record{s2};
    constexpr Ref<CircularObstacle> obstacle{s1};

    STORES(0x8010DC84, 0x8010DC8C, 0x8010DC90, 0x8010DC94, 0x8010DC98, 0x8010DCF4, 0x8010DD78, 0x8010DD84, 0x8010DD94,
           0x8010DDCC, 0x8010DDD8, 0x8010DDE4, 0x8010DE0C, 0x8010DE80, 0x8010DE94);
    ROUTINE(0x8010DC80, 12) {
        frame.open();
        acting_record = a0, obstacle = a1;
        if (acting_record->flag_halfword() & MainStatus::bits_8200) {
            BLOCK(0x8010DCB0, 3);
            CALL(resident_8002300C(acting_record, obstacle, obstacle->contact_radius()), 0x8010DCBC, 2);
            if (!in_range) goto finish;
            BLOCK(0x8010DCC4, 3);
            note_push_out_direction();
        } else {
            BLOCK(0x8010DCD0, 5);
            RUN(0x8010DCE4, 0x8010DDE8, test_near_then_touching(acting_record, obstacle, codes));
            if (!passed()) goto finish;
            BLOCK(0x8010DE0C, 1);
            obstacle->contact_level() = touching_range;
        }
        JOIN(0x8010DE10, 8);
        if (!is_within(acting_record, obstacle)) goto finish;
        BLOCK(0x8010DE30, 3);
        RUN(0x8010DE3C, 0x8010DE60, push_out(acting_record, obstacle, 14, Var<s16>{push_out_direction}));
    finish:
        JOIN(0x8010DE98, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010A9A8, touch_obstacle({.minus_side = 0x4101, .plus_side = 0x4201}));
BODY(stage_a, func_8010DC80, touch_obstacle_or_push_out({.minus_side = 0x4100, .plus_side = 0x4200}));
