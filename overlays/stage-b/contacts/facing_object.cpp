// The contact with an object that has a facing: it pushes the moving record out along its heading axis, lands it on
// top or places it under the object.
#include "game/game.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

constexpr int no_contact = 0, rim_width = 20;
constexpr int allowance_36 = 36, allowance_72 = 72;  // the posture allowance, off each end of its window
constexpr int rest_height_55 = 55, rest_height_110 = 110;

constexpr Ref<MainActor> moving_record{s0};  // A: the main actor or another record, in the main actor's layout
constexpr Ref<Actor> object{s3};
constexpr Ref<PlacementRecord> position_holder{s6};  // the record that holds the object's position
constexpr Int dx{s2}, dz{s5}, dist{s7}, angle{s2}, allowance{s4}, rest_offset{s1}, cosine_part{s1}, push_direction{a0},
    sine_part{v0};

/// Nonzero sends the push along the opposite of the object's heading, and makes the landing side code 3.
Call turn_direction_to_heading() { return resident_turn_direction(s16(angle), object->heading(), 0); }

/// Answers whether they touch, and finds the direction and the height at which the moving record would rest.
Answer measure() {
    constexpr Int dy{a0}, sum_84{a1};  // A +0x84 - a + B +0x84

    SECTION(0x8010DBC8) {
        dx = moving_record->x() - position_holder->x();
        dz = moving_record->z() - position_holder->z();
        CALL(measure_distance(dz, dx), 0x8010DBC8, 8);
        dist = v0;
        if (!within_reach(moving_record, object, dist)) goto apart;
        BLOCK(0x8010DBE8, 4);
        allowance = 0;
        if (moving_record->state() != MainActorState::state_15) {
            BLOCK(0x8010DBF8, 4);
            allowance = moving_record->status() < 0 ? allowance_36 : allowance_72;
            PASS(0x8010DC08, 1, allowance == allowance_36);
        }
        JOIN(0x8010DC0C, 19);
        dy = moving_record->y() - position_holder->y();
        sum_84 = band_sum_above(moving_record, object) - allowance;
        if (!in_contact_window(dy, sum_84, moving_record->height() - 2 * allowance + object->height())) {
        apart:
            BLOCK(0x8010DC58, 2);
            return done(false);
        }
        IF (AT(0x8010DC60, 2, s16(dy) < 0)) {
            BLOCK(0x8010DC68, 2);
            rest_offset = -sum_84;
        } else {
            BLOCK(0x8010DC70, 3);
            rest_offset = band_sum_below(moving_record, object) - allowance;
        }
        JOIN(0x8010DC7C, 6);
        CALL(measure_direction(dx, dz), 0x8010DC94, 4);
        angle = v0;
        return done(true);
    }
}

/// Answers whether the push goes along the opposite of the heading, and then starts it. Blocks 2, 3 and 8.
Answer start_opposite_push() {
    SECTION(0) {
        CALL(turn_direction_to_heading(), 0x00, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x08, 3);
        CALL(resident_cos(object->heading() + half_turn), 0x14, 8);
        cosine_part = along_reach(moving_record, object, v0);
        push_direction = object->heading() + half_turn;
        return done(true);
    }
}

/// Answers whether the moving record is pushed sideways: it always is while its +0x78 is set or its +0x16E is 0, and
/// otherwise within rim_width of the rim.
Answer push_sideways() {
    SECTION(0x8010DCA4) {
        IF (moving_record->byte_78(), OR(0x8010DCA4, 4, moving_record->half_16E() == 0)) {
            BLOCK(0x8010DCB4, 5);
            RUN(0x8010DCC8, 0x8010DCDC, start_opposite_push());
        } else {
            BLOCK(0x8010DCFC, 8);
            {
                const s32 reaches = object->reach() + moving_record->reach();  // the object's reach first, here alone
                if (reaches - rim_width >= s16(dist)) return done(false);
            }
            BLOCK(0x8010DD1C, 4);
            RUN(0x8010DD2C, 0x8010DD40, start_opposite_push());
        }
        if (!passed()) {
            BLOCK(0x8010DD60, 3);
            CALL(resident_cos(object->heading()), 0x8010DD6C, 6);
            cosine_part = along_reach(moving_record, object, v0);
            push_direction = object->heading();
        }
        JOIN(0x8010DD84, 3);
        CALL(resident_sin(push_direction), 0x8010DD90, 17);
        sine_part = along_reach(moving_record, object, v0);
        moving_record->x() = position_holder->x() + cosine_part;
        moving_record->speed() = 0;
        moving_record->z() = position_holder->z() - sine_part;
        return done(true);
    }
}

/// The landing: the moving record's rest height is settled after resident_80022C78 and resident_80054E24, by its +0x78,
/// its state and its posture.
Answer land() {
    constexpr Int landing_side{v1}, rest_height{a0}, y{v0};

    SECTION(0x8010DDF4) {
        BLOCK(0x8010DDF4, 2);
        CALL(resident_80022C78(moving_record), 0x8010DDFC, 4);
        if (moving_record->byte_78()) {
            BLOCK(0x8010DE84, 4);
            y = position_holder->y() + rest_offset - allowance;
        } else {
            BLOCK(0x8010DE0C, 4);
            CALL(turn_direction_to_heading(), 0x8010DE1C, 2);
            landing_side = v0 != 0 ? Code16A::landing_side_3 : Code16A::landing_side_2;
            PASS(0x8010DE24, 1, landing_side == Code16A::landing_side_3);
            JOIN(0x8010DE28, 5);
            moving_record->code_16A() = landing_side;
            CALL(resident_80054E24(moving_record, 0, 0), 0x8010DE3C, 4);
            if (moving_record->state() != MainActorState::state_15) {
                BLOCK(0x8010DE4C, 4);
                rest_height = moving_record->status() < 0 ? rest_height_55 : rest_height_110;
                PASS(0x8010DE5C, 1, rest_height == rest_height_55);
                JOIN(0x8010DE60, 6);
                moving_record->y() = position_holder->y() - (object->vertical_offset() + rest_height);
                return done();
            }
            BLOCK(0x8010DE78, 3);
            y = position_holder->y() + rest_offset;
        }
        JOIN(0x8010DE94, 1);
        moving_record->y() = y;
        return done();
    }
}

/// Answers no_contact or a ContactResult.
Answer facing_object_contact() {
    constexpr Frame frame{56, 16, s0, s6, ra, s7, s5, s4, s3, s2, s1};
    constexpr Var<s16> speed_before{v1};

    ROUTINE(0x8010DB48, 32) {
        frame.open();
        moving_record = a0, object = a1, position_holder = a2;
        RUN(0x8010DBC8, 0x8010DC94, measure());
        if (!passed()) {
            v0 = no_contact;
            goto finish;
        }
        RUN(0x8010DCA4, 0x8010DD90, push_sideways());
        if (passed()) {
            v0 = ContactResult::beside;
        } else IF (AT(0x8010DDD4, 3, s16(rest_offset) > 0)) {
            BLOCK(0x8010DEA0, 7);
            ceiling_bump_byte = 4;
            {
                const s32 y = position_holder->y() + rest_offset;
                speed_before = moving_record->vertical_speed();  // read before the new height is stored
                moving_record->y() = y;
            }
            if (speed_before < 0) {
                BLOCK(0x8010DEBC, 1);
                moving_record->vertical_speed() = 0;
            }
            JOIN(0x8010DEC0, 1);
            v0 = ContactResult::underneath;
        } else IF (AT(0x8010DDE0, 5, byte_145_bit_0(moving_record))) {
            v0 = no_contact;
        } else {
            RUN(0x8010DDF4, 0x8010DE94, land());
            JOIN(0x8010DE98, 2);
            v0 = ContactResult::on_top;
        }
    finish:
        JOIN(0x8010DEC4, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010DB48, contacts::facing_object_contact());
