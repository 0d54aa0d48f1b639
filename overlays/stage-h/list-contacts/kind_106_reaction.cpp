// The reaction of one record to an object record of kind 106 (the other stages' twins below react to kinds of
// their own): by the record's contact mode the object is handed on, given the mode-2 flags and state bytes, or placed
// against the record along contact_angle, which gives the record a heading byte.
#include "overlays/stage-h/list-contacts/list_objects.h"

namespace stage_h::list_contacts {
namespace {

constexpr int mode_1 = 1, mode_2 = 2;
constexpr int hand_over_a1 = 6, hand_over_a2 = 3, hand_over_a3 = 30;
constexpr int answer_gate = 2;  // a contact answer of this or more diverts mode 1 to the placing
constexpr int gate_area = 14;   // the area in which the object's byte +0xBF may divert mode 1 to the placing
constexpr int mode_1_gate_flags = 0x18, mode_2_gate_flags = 0x0A;
constexpr int mode_2_flags = 3;
constexpr int not_placed_bit = 0x200;  // in the record's flag word: the object is not placed

/// The object at the placing distance from the record along contact_angle, x - cos and z + sin.
void place_along_contact(Ptr<Actor> record, Ptr<Actor> object, s32 cosine_part, s32 sine_product) {
    object->x() = u16(record->x()) - cosine_part;
    object->z() = u16(record->z()) + (sine_product >> 12);
}

/// a0: the record (the main actor where the dispatcher calls), a1: the object. a3 reaches the contact test as the
/// caller left it.
Answer react_to_object_record() {
    constexpr Frame frame{40, 16, s3, s2, ra, s1, s0};
    constexpr Ref<MainActor> record{s3};
    constexpr Ref<Kind106Record> object{s2};
    constexpr Int answer{s1}, cosine_part{s0}, placing_cosine_part{s1}, cosine_product{t1};

    STORES(0x8010945C, 0x80109464, 0x80109470, 0x80109474, 0x8010947C, 0x801094AC, 0x801095A0, 0x801095B8, 0x801095C0,
           0x801095C4, 0x801095C8, 0x801095CC, 0x801095DC, 0x80109658, 0x8010966C, 0x80109674);
    ROUTINE(0x80109458, 10) {
        frame.open(2);
        record = a0;
        // The game flow controller leaves to this point of stage L's copy, between the saves.
        ENTRY(0x80109468, 6);
        object = a1;
        frame.save_from(2);
        CALL(resident_8001F40C(record, object, 1), 0x80109480, 3);
        answer = v0;
        a2 = 1;
        if (answer < 0) goto finish;
        BLOCK(0x8010948C, 7);
        s0 = scratchpad;
        a0 = s16(u16(contact_angle_low) + half_turn);
        a1 = object->comparison_angle();
        a2 = 1;
        CALL(resident_turn_direction(a0, a1, a2), 0x801094A8, 6);
        store_turn_direction(object->direction_code_5F(), v0);
        a0 = record->contact_mode();
        if (a0 == mode_1) goto mode_1_gates;
        BLOCK(0x801094C0, 2);
        if (a0 == mode_2) goto mode_2_outcomes;
        BLOCK(0x801094C8, 2);
        goto place;

    mode_1_gates:
        BLOCK(0x801094D0, 5);
        if (area_number != gate_area) goto mode_1_flag_gate;
        BLOCK(0x801094E4, 4);
        if (object->byte_BF() != 0) goto place;
    mode_1_flag_gate:
        BLOCK(0x801094F4, 5);
        if ((object->flags() & mode_1_gate_flags) != 0) goto place;
        BLOCK(0x80109508, 2);
        if (answer >= answer_gate) goto place;
        BLOCK(0x80109510, 4);
        CALL(resident_8001FDB4(object, hand_over_a1, hand_over_a2, hand_over_a3), 0x80109520, 2);
        goto finish;

    mode_2_outcomes:
        BLOCK(0x80109528, 5);
        if ((object->flags() & mode_2_gate_flags) == 0) goto mode_2_outcome;
        // The mode-2 fallback places the object along the contact, without heading byte or resident call.
        BLOCK(0x8010953C, 5);
        if (record->flag_word() & not_placed_bit) goto finish;
        BLOCK(0x80109550, 3);
        CALL(resident_cos(contact_angle), 0x8010955C, 9);
        cosine_product = mul(v0, reach_sum(record, object));
        a0 = contact_angle;
        cosine_part = cosine_product >> 12;
        CALL(resident_sin(a0), 0x80109580);
        // Entered in the delay slot of the sine's call, the shift alone runs before the stores.
        ENTRY(0x8010957C, 1);
        cosine_part = cosine_product >> 12;
        BLOCK(0x80109580, 15);
        mul(v0, reach_sum(record, object));
        // The game flow controller leaves to this point of stage L's copy, with the product waiting in lo.
        ENTRY(0x80109594, 10);
        place_along_contact(record, object, cosine_part, low_word());
        goto finish;

    mode_2_outcome:
        BLOCK(0x801095BC, 9);
        {
            const s32 angle = contact_angle;  // read ahead of the stores, as the block's count leaves no room after
            object->flags() = mode_2_flags;
            object->main_state() = a0;
            object->state() = 0;
            object->sub_state() = 0;
            object->heading_byte() = to_byte_angle(angle + half_turn);
        }
        goto finish;

    place:
        BLOCK(0x801095E0, 5);
        s0 = scratchpad;
        if (record->flag_word() & not_placed_bit) goto finish;
        BLOCK(0x801095F4, 3);
        CALL(resident_cos(contact_angle), 0x80109600, 9);
        placing_cosine_part = fixed_mul(v0, reach_sum(record, object));
        CALL(resident_sin(contact_angle), 0x80109624, 21);
        {
            // The heading byte goes in the call's delay slot, so the angle is read before z is stored.
            const s32 sine_product = mul(v0, reach_sum(record, object));
            object->x() = u16(record->x()) - placing_cosine_part;
            const u16 record_z = record->z();
            const s32 angle = contact_angle;
            object->z() = record_z + (sine_product >> 12);
            record->heading_byte() = to_byte_angle(angle);
        }
        CALL(resident_80022D08(record, object, 1, 0), 0x80109678);

    finish:
        BLOCK(0x80109678, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::list_contacts

// Each stage's object pass hands it the objects of its own kind: 106 here, 101 in stage J, 105 in stage L, 102 in
// stage M and 103 in stage O.
BODY(stage_h, func_80109458, stage_h::list_contacts::react_to_object_record());
BODY(stage_j, func_8010944C, stage_h::list_contacts::react_to_object_record());
BODY(stage_l, func_80109440, stage_h::list_contacts::react_to_object_record());
BODY(stage_m, func_801093F4, stage_h::list_contacts::react_to_object_record());
BODY(stage_o, func_8010940C, stage_h::list_contacts::react_to_object_record());
