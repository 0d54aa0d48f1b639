// Three contact request and push-out workers of the object passes: each asks whether the mover touches an object, may
// post a request for the action request check when the object lies ahead of the mover, and pushes the mover out of
// it. No caller reads v0.
#include "overlays/stage-g/contact-workers/contact_workers.h"

namespace stage_g::contact_workers {
namespace {

/// The kind that lifts the test of the mover's flag bits.
constexpr u8 flag_free_kind = 37;
/// The kind that is posted with the request code 0x4400; any other, 0x4800.
constexpr u8 kind_of_4400 = 14;
/// The object's partner state: in contact, within the reach sum and the margin (mark_partner_and_post_request), or
/// posted (push_out_then_post_request).
constexpr u8 in_contact = 1, within_reach = 2, posted = 1;
constexpr s32 reach_margin = 90;

/// a0: the mover, a1: the object, a2: the range factor, in the object's reaches.
Answer post_request_ahead() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> mover{s2};
    constexpr Ref<PartnerRecord> object{s1};
    constexpr Int angle{s0}, heading_difference{v0};

    ROUTINE(0x801101D4, 12) {
        frame.open();
        mover = a0;
        object = a1;
        CALL(resident_8002300C(mover, object, mul(a2, object->reach())), 0x80110204, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011020C, 6);
        angle = contact_direction();
        if (object->kind() == flag_free_kind) goto at_0x80110238;
        BLOCK(0x80110224, 5);
        if ((u16(mover->flag_word()) & MainStatus::bits_8200) != 0) goto push_out;
        BLOCK(0x80110238, 5);
        if (request_code != 0) goto push_out;
        BLOCK(0x8011024C, 4);
        if (object_gate_byte != 0) goto push_out;
        BLOCK(0x8011025C, 5);
        if ((object->flags() & ActorFlag::no_request) != 0) goto push_out;
        BLOCK(0x80110270, 7);
        heading_difference = fine_angle_difference(angle, u16(mover->heading()));
        if (heading_difference >= 0) goto at_0x80110290;
        BLOCK(0x8011028C, 1);
        heading_difference = -heading_difference;
        JOIN(0x80110290, 3);
        if (heading_difference > ahead_window) goto push_out;
        BLOCK(0x8011029C, 4);
        if (mover->type() != ActorSetState::state_31) goto at_0x801102BC;
        BLOCK(0x801102AC, 4);
        if (u32(mover->parent()) != word(object)) goto push_out;
        BLOCK(0x801102BC, 6);
        post_request(RequestCode::code_1200, object, post_code_75);
    push_out:
        JOIN(0x801102D4, 1);
        RUN(0x801102D8, 0x80110320, section::push_out_past_reach(mover, object, angle));
    finish:
        JOIN(0x80110358, 6);
        return frame.ret();
    }
}

/// a0: the mover, a1: an object of list A of the second object list descriptor. The mover is pushed out on every
/// contact; while object_gate_byte is 0 the request angle is written and, for an object ahead of it, request code
/// 0x4400 or 0x4800 is posted.
Answer push_out_then_post_request() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ActorSetActor> mover{s2};
    constexpr Ref<PartnerRecord> object{s1};
    constexpr Int x_offset{s0}, base{s3}, angle{v1}, heading_difference{v0};
    constexpr Var<u16> code{v0};

    ROUTINE(0x8010FE90, 10) {
        frame.open();
        mover = a0;
        object = a1;
        base = scratchpad;
        CALL(resident_8002300C(mover, object, object->reach()), 0x8010FEB8, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010FEC0, 3);
        // The whole contact angle word, unmasked, plus 0x800.
        CALL(resident_cos(contact_angle + half_turn), 0x8010FECC, 11);
        a0 = contact_angle + half_turn;
        x_offset = along_reach(mover, object, v0);
        CALL(resident_sin(a0), 0x8010FEF8, 16);
        place_beside(mover, object, x_offset, along_reach(mover, object, v0));
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x8010FF38, 10);
        angle = contact_direction();
        request_angle = angle;
        heading_difference = fine_angle_difference(angle, u16(mover->heading()));
        if (heading_difference >= 0) goto at_0x8010FF64;
        BLOCK(0x8010FF60, 1);
        heading_difference = -heading_difference;
        JOIN(0x8010FF64, 3);
        if (heading_difference > wide_ahead_window) goto finish;
        BLOCK(0x8010FF70, 4);
        if (mover->type() != ActorSetState::state_31) goto at_0x8010FF90;
        BLOCK(0x8010FF80, 4);
        if (u32(mover->parent()) != word(object)) goto finish;
        BLOCK(0x8010FF90, 4);
        if (object->kind() != kind_of_4400) goto at_0x8010FFA8;
        BLOCK(0x8010FFA0, 2);
        code = RequestCode::code_4400;
        goto post;
        BLOCK(0x8010FFA8, 1);
        code = RequestCode::code_4800;
    post:
        JOIN(0x8010FFAC, 9);
        request_code = code;
        request_record_ptr = object;
        object->partner_state() = posted;
        if (mover->byte_61() == 0x80) goto finish;
        BLOCK(0x8010FFD0, 2);
        post_code = post_code_77;
    finish:
        JOIN(0x8010FFD8, 7);
        return frame.ret();
    }
}

/// a0: the mover, a1: an object of list A of the first object list descriptor. Within twice the object's reach it is
/// in contact; within the reach sum plus 90, request code 0x4000 is posted for it when it lies ahead. A mover whose
/// flag word has any of `flag_bits` is only pushed out.
Answer mark_partner_and_post_request(u16 flag_bits) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> mover{s2};
    constexpr Ref<PartnerRecord> object{s1};
    constexpr Int angle{s0}, heading_difference{v0};

    ROUTINE(0x801106F0, 11) {
        frame.open();
        mover = a0;
        object = a1;
        if ((u16(mover->flag_word()) & flag_bits) == 0) goto at_0x8011073C;
        BLOCK(0x8011071C, 3);
        CALL(resident_8002300C(mover, object, object->reach()), 0x80110728, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80110730, 3);
        angle = contact_direction();
        goto distance_test;

        BLOCK(0x8011073C, 5);
        CALL(resident_8002300C(mover, object, 2 * object->reach()), 0x80110750, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80110758, 10);
        object->partner_state() = in_contact;
        if (reach_sum(mover, object) + reach_margin < s32(contact_distance)) goto finish;
        BLOCK(0x80110780, 10);
        object->partner_state() = within_reach;
        angle = contact_direction();
        if (object_gate_byte != 0) goto push_out;
        BLOCK(0x801107A8, 5);
        if ((object->flags() & ActorFlag::no_request) != 0) goto push_out;
        BLOCK(0x801107BC, 7);
        heading_difference = fine_angle_difference(angle, u16(mover->heading()));
        if (heading_difference >= 0) goto at_0x801107DC;
        BLOCK(0x801107D8, 1);
        heading_difference = -heading_difference;
        JOIN(0x801107DC, 3);
        if (heading_difference > ahead_window) goto push_out;
        BLOCK(0x801107E8, 7);
        post_request(RequestCode::code_4000, object, post_code_76);
    push_out:
        JOIN(0x80110804, 1);
    distance_test:
        RUN(0x80110808, 0x80110850, section::push_out_past_reach(mover, object, angle));
    finish:
        JOIN(0x80110888, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::contact_workers

BODY(stage_g, func_801101D4, stage_g::contact_workers::post_request_ahead());
BODY(stage_g, func_8010FE90, stage_g::contact_workers::push_out_then_post_request());
BODY(stage_g, func_801106F0, stage_g::contact_workers::mark_partner_and_post_request(MainStatus::bits_8200));
// Stage I's copy, for the first list's entries whose type byte +0x0C is 9; its first test reads bit 0x200 alone.
// stage I: "the contact handler"
BODY(stage_i, func_80109C0C, stage_g::contact_workers::mark_partner_and_post_request(MainStatus::bit_0200));
