// The contact reactions on the resident contact class: resident_8001F40C classifies the contact, and each member
// then hands the object over, places the moving record in y, pairs the two or pushes the moving record out.
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

struct PairingObject : Actor {
    FIELD(u8, pairing, 0x46)    // nonzero selects the pairing
    FIELD(u8, turn_copy, 0x5E)  // the moving record's turn code
};

constexpr int hand_over_a3 = 30;

constexpr Int contact_class{v1};
constexpr Var<u16> status{v1};

Call hand_over(Ptr<Actor> object, s32 code, s32 n) { return resident_8001FDB4(object, code, n, hand_over_a3); }
bool hands_over(Ptr<MainActor> moving_record) { return moving_record->contact_mode() == 1; }
bool is_class_0_or_1() { return contact_class < ContactClass::class_2; }

/// The y placement: the moving record's y becomes the object's less both +0x84 extents. The call finds the first of the
/// two extents in a1.
Call place_in_y(Ptr<MainActor> moving_record, Ptr<Actor> object, Cell<s16> first_extent, Cell<s16> second_extent) {
    constexpr Var<u16> extent{a1};
    extent = first_extent;
    moving_record->y() = object->y() - (extent + second_extent);
    return resident_80022C78(moving_record);
}

/// The member that reacts only while the object's +0 is 1.
Answer react_while_active() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<MainActor> moving_record{s1};  // A: the main actor or another record, in its layout
    constexpr Ref<Actor> object{s2};

    ROUTINE(0x8010B168, 9) {
        frame.open();
        moving_record = a0, object = a1;
        CALL(resident_8001F40C(moving_record, object, 0), 0x8010B18C, 3);
        contact_class = v0;
        IF (contact_class < 0, OR(0x8010B198, 4, object->flags() != ActorFlag::active)) goto finish;
        IF (AT(0x8010B1A8, 4, hands_over(moving_record)), AND(0x8010B1B8, 3, is_class_0_or_1())) {
            IF (AT(0x8010B1C4, 5, moving_record->status() & MainStatus::bit_8000)) {
                BLOCK(0x8010B1D8, 2);
                CALL(resident_8001F054(moving_record, object), 0x8010B1E0, 2);
            } else {
                BLOCK(0x8010B1E8, 5);
                CALL(hand_over(object, s16(0x8001), 3), 0x8010B1FC, 2);
            }
        } else IF (AT(0x8010B204, 2, contact_class % 2 == 0)) {
            IF (AT(0x8010B20C, 5, !has_flag_0x04(moving_record))) {
                BLOCK(0x8010B220, 4);
                RUN(0x8010B230, 0x8010B254, push_out(moving_record, object, 15));
            }
            JOIN(0x8010B290, 4);
            CALL(measure_turn(moving_record->facing()), 0x8010B2A0, 3);
            store_turn_direction(moving_record->turn_code(), v0);
        } else IF (AT(0x8010B2AC, 2, contact_class == ContactClass::class_1),
                   AND(0x8010B2B4, 5, !byte_145_bit_0(moving_record))) {
            BLOCK(0x8010B2C8, 7);
            CALL(place_in_y(moving_record, object, object->vertical_offset(), moving_record->vertical_offset()),
                 0x8010B2E4);
        }
    finish:
        BLOCK(0x8010B2E4, 6);
        return frame.ret();
    }
}

/// The member with the reset flag: with it, an object whose +0 is 5 is reset; every class not handed over pushes out.
Answer react_with_reset() {
    constexpr Frame frame{32, 16, s2, s1, ra, s0};
    constexpr Ref<MainActor> moving_record{s2};
    constexpr Ref<Actor> object{s1};
    constexpr Int reset_flag{s0};
    constexpr int flags_5 = 5;

    ROUTINE(0x8010B2FC, 12) {
        frame.open();
        moving_record = a0, object = a1, reset_flag = a2;
        status = moving_record->status();
        if (status & MainStatus::stops_contacts) goto finish;
        IF (AT(0x8010B32C, 3, status & MainStatus::bit_8000)) {
            IF (AT(0x8010B338, 4, object->flags() == ActorFlag::active)) {
                BLOCK(0x8010B348, 2);
                CALL(resident_8001F830(moving_record, object), 0x8010B350, 2);
            }
            goto finish;
        }
        BLOCK(0x8010B358, 4);
        CALL(resident_8001F40C(moving_record, object, 1), 0x8010B368, 3);
        contact_class = v0;
        if (contact_class < 0) goto finish;
        IF (AT(0x8010B374, 4, hands_over(moving_record)), AND(0x8010B384, 2, is_class_0_or_1())) {
            BLOCK(0x8010B38C, 4);
            CALL(hand_over(object, 2, 16), 0x8010B39C, 4);
            object_gate_byte = object_gate_2;
            goto finish;
        }
        IF (AT(0x8010B3AC, 2, reset_flag), AND(0x8010B3B4, 4, object->flags() == flags_5)) {
            BLOCK(0x8010B3C4, 5);
            object->flags() = ActorFlag::active;
            object->main_state() = Life::state_2;
            object->state() = 0;
            object->sub_state() = 0;
        }
        JOIN(0x8010B3D8, 4);
        RUN(0x8010B3E8, 0x8010B40C, push_out(moving_record, object, 14));
    finish:
        JOIN(0x8010B444, 6);
        return frame.ret();
    }
}

/// The pairing: the moving record takes state 19, and the object is marked off.
Answer pair_up(Ptr<MainActor> moving_record, Ptr<PairingObject> object) {
    SECTION(0x8010BAF0) {
        IF (AT(0x8010BAF0, 4, moving_record->main_state() == Life::state_1)) {
            IF (AT(0x8010BB00, 4, moving_record->state() != MainActorState::state_19)) {
                BLOCK(0x8010BB10, 6);
                set_state_19(moving_record);
            }
            JOIN(0x8010BB28, 1);
        }
        JOIN(0x8010BB2C, 11);
        switch_to_state_2(object);
        object->byte_2B() = to_byte_angle(contact_angle + half_turn);
        return done();
    }
}

/// Pushes the moving record out and turns it, with the turn code copied to the object; bit 0x08 is added to both when
/// the turn code's bit 0 equals +0x147 and +0x46 is 198.
Answer push_out_and_turn(Ptr<MainActor> moving_record, Ptr<PairingObject> object) {
    constexpr Int cosine_part{s1}, turn_code{a0};

    SECTION(0x8010BBA4) {
        BLOCK(0x8010BBA4, 3);
        RUN(0x8010BBB0, 0x8010BBD4, find_push(moving_record, object, cosine_part, 18));
        moving_record->x() = object->x() + cosine_part;
        moving_record->flag_60() = true;
        moving_record->z() = object->z() - push_z;
        CALL(measure_turn(moving_record->facing()), 0x8010BC1C, 8);
        store_turn_direction(moving_record->turn_code(), v0);
        object->turn_copy() = v0 + TurnCode::code_2;
        turn_code = moving_record->turn_code();
        IF (turn_bit_0_equals_147(moving_record, turn_code),
            AND(0x8010BC3C, 4, moving_record->byte_46() == value_198)) {
            BLOCK(0x8010BC4C, 5);
            moving_record->turn_code() = turn_code | TurnCode::bit_08;
            object->turn_copy() |= TurnCode::bit_08;
        }
        return done();
    }
}

/// The member with the pairing. While the gate byte is set, a non-zero answer of resident_80022F04 deals with the
/// object.
Answer react_with_pairing() {
    constexpr Frame frame{40, 16, s2, s3, ra, s4, s1, s0};
    constexpr Ref<MainActor> moving_record{s2};
    constexpr Ref<PairingObject> object{s3};

    ROUTINE(0x8010BA18, 12) {
        frame.open();
        moving_record = a0, object = a1;
        if (object_gate_byte) {
            BLOCK(0x8010BA48, 2);
            CALL(resident_80022F04(moving_record, object), 0x8010BA50, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x8010BA58, 5);
            switch_to_state_2(object);
            goto finish;
        }
        BLOCK(0x8010BA6C, 4);
        CALL(resident_8001F40C(moving_record, object, 0), 0x8010BA7C, 3);
        contact_class = v0;
        if (contact_class < 0) goto finish;
        s4 = 1;
        IF (AT(0x8010BA88, 4, hands_over(moving_record)), AND(0x8010BA98, 2, is_class_0_or_1())) {
            BLOCK(0x8010BAA0, 4);
            CALL(hand_over(object, 1, 3), 0x8010BAB0, 2);
            goto finish;
        }
        IF (AT(0x8010BAB8, 5, contacts_stopped(moving_record)), OR(0x8010BACC, 5, has_flag_0x04(moving_record)))
            goto finish;
        IF (AT(0x8010BAE0, 4, object->pairing())) {
            RUN(0x8010BAF0, 0x8010BB2C, pair_up(moving_record, object));
        } else IF (AT(0x8010BB58, 3, contact_class == ContactClass::class_1)) {
            IF (AT(0x8010BB64, 5, byte_145_bit_0(moving_record))) goto finish;
            BLOCK(0x8010BB78, 7);
            CALL(place_in_y(moving_record, object, moving_record->vertical_offset(), object->vertical_offset()),
                 0x8010BB94, 2);
        } else IF (AT(0x8010BB9C, 2, contact_class & ContactClass::class_2)) {
            RUN(0x8010BBA4, 0x8010BC4C, push_out_and_turn(moving_record, object));
        }
    finish:
        JOIN(0x8010BC60, 8);
        return frame.ret();
    }
}

/// The member that places the moving record in y as a whole word, after the call.
Answer react_with_word_placement() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Ref<MainActor> moving_record{s1};
    constexpr Ref<Actor> object{s2};

    ROUTINE(0x8010BC80, 12) {
        frame.open();
        moving_record = a0, object = a1;
        status = moving_record->status();
        if (status & MainStatus::stops_contacts) goto finish;
        IF (AT(0x8010BCB0, 3, status & MainStatus::bit_8000)) {
            BLOCK(0x8010BCBC, 2);
            CALL(resident_8001F830(moving_record, object), 0x8010BCC4, 2);
            goto finish;
        }
        BLOCK(0x8010BCCC, 4);
        CALL(resident_8001F40C(moving_record, object, 0), 0x8010BCDC, 3);
        contact_class = v0;
        if (contact_class < 0) goto finish;
        IF (AT(0x8010BCE8, 4, hands_over(moving_record)), AND(0x8010BCF8, 3, is_class_0_or_1())) {
            BLOCK(0x8010BD04, 4);
            CALL(hand_over(object, s16(0x8004), 16), 0x8010BD14, 2);
        } else IF (AT(0x8010BD1C, 2, contact_class == ContactClass::class_1)) {
            IF (AT(0x8010BD24, 5, byte_145_bit_0(moving_record))) goto finish;
            BLOCK(0x8010BD38, 2);
            CALL(resident_80022C78(moving_record), 0x8010BD40, 8);
            place_at_height(moving_record, object->y() - band_sum_above(moving_record, object));
        } else {
            IF (AT(0x8010BD60, 5, !has_flag_0x04(moving_record))) {
                BLOCK(0x8010BD74, 4);
                RUN(0x8010BD84, 0x8010BDA8, push_out(moving_record, object, 15));
            }
            JOIN(0x8010BDE4, 5);
            moving_record->flag_60() = true;
            CALL(measure_turn(moving_record->facing()), 0x8010BDF8, 2);
            store_turn_direction(moving_record->turn_code(), v0);
        }
    finish:
        JOIN(0x8010BE00, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010B168, contacts::react_while_active());
BODY(stage_b, func_8010B2FC, contacts::react_with_reset());
BODY(stage_b, func_8010BA18, contacts::react_with_pairing());
BODY(stage_b, func_8010BC80, contacts::react_with_word_placement());
