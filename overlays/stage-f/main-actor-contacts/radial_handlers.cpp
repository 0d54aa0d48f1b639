// The main actor's contacts with objects: each asks the resident test whether the two touch, may post an
// interaction request for the object that the main actor faces, and all but one push it out to the touching distance.
#include "overlays/stage-f/main-actor-contacts/contacts.h"

namespace stage_f_contacts {
namespace {

constexpr int no_request = 0x02;  // in the object's flags: no request is posted for it
constexpr int margin_90 = 90;     // mark 2 needs the radii's sum plus this to be not below contact_distance
constexpr int range_200 = 200;    // added to the object's contact radius for the range of the contact test

enum Mark : u8 { contact_mark_1 = 1, contact_mark_2 = 2 };  // the object's contact mark

// The requests' codes and the bytes for progress_800BF840, by the handlers that post them.
constexpr int kind_8_code = 5120, progress_75 = 75, code_16384 = 16384, progress_76 = 76;
constexpr int code_4608 = 4608, code_6144 = 6144, kind_14_code = 0x4400, other_kind_code = 0x4800, progress_77 = 77;
constexpr int kind_14 = 14, kind_15 = 15, kind_76 = 76, handed_on_kind = 11;
constexpr int byte_61_value =
    128;  // in the main actor's +0x61: then the request of push_out_then_post comes without its byte
constexpr int kind_76_heading_low = 1536, kind_76_heading_span = 1024;  // kind 76: a heading of 1536 to 2560
constexpr int state_2 = 2;  // post_on_touch and post_then_push_out post nothing in it

constexpr Routine kind_11_contact{0x8010A660};

constexpr Ref<MainActor> main{s2};
constexpr Ref<Actor> object{s1};
constexpr Int angle{s0};

bool has_bit_8000(Ptr<MainActor> actor) { return actor->flag_bits() & MainStatus::bit_8000; }

/// Pushes the main actor out along the angle a half turn from what the test left; nothing if it lies beyond the
/// touching distance. Its test is a JOIN at `first`, its call's block at first + 0x1C;
/// RUN(first, first + 0x48, ...).
template <u32 call_count>
Answer push_out_when_touching(u32 last_count) {
    SECTION(0) {
        JOIN(0x00, 7);
        if (!touching(main, object)) return done();
        BLOCK(0x1C, call_count);
        angle = angle + half_turn;
        RUN(0x1C + 4 * call_count, 0x40 + 4 * call_count, place_at_touching(main, object, last_count, angle));
        return done();
    }
}

// ---- the handlers of the main actor contact pass ----

/// A kind-8 object: a request is posted for it while none is pending; one with the no-request bit is not pushed out,
/// and gets 1 in its +0x29 while contact_distance is not above its contact radius.
Answer kind_8_contact() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x8010BAD0, 12) {
        frame.open();
        main = a0, object = a1;
        if (contacts_stopped(main)) goto finish;
        BLOCK(0x8010BB00, 2);
        CALL(resident_8002300C(main, object, object->contact_radius() + 150), 0x8010BB08, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BB10, 7);
        angle = angle_to_contact();
        if (has_bit_8000(main)) goto after_request;
        IF (AT(0x8010BB2C, 4, interaction_code == 0), AND(0x8010BB3C, 4, !object_gate_byte),
            AND(0x8010BB4C, 4, !(object->flags() & no_request))) {
            RUN(0x8010BB5C, 0x8010BB78, facing_test(angle, main, narrow_facing));
            if (!passed()) goto after_request;
            BLOCK(0x8010BB84, 4);
            if (main->state() == state_31) {
                BLOCK(0x8010BB94, 3);
                if (main->linked_record_10() != object) goto after_request;
            }
            BLOCK(0x8010BBA0, 7);
            post_interaction_request(object, kind_8_code, progress_75);
        }
    after_request:
        JOIN(0x8010BBBC, 5);
        if (object->flags() & no_request) {
            BLOCK(0x8010BBD0, 5);
            if (object->contact_radius() < s32(contact_distance)) goto finish;
            BLOCK(0x8010BBE4, 3);
            object->byte_29() = 1;
            goto finish;
        }
        BLOCK(0x8010BBF0, 7);
        if (!touching(main, object)) goto finish;
        BLOCK(0x8010BC0C, 7);
        angle = angle + half_turn;
        RUN(0x8010BC28, 0x8010BC4C, place_at_touching(main, object, 14, angle));
    finish:
        JOIN(0x8010BC84, 6);
        return frame.ret();
    }
}

/// A kind-11 object, for which a request is posted only while the main actor's flag bits have bit 0x8000. The game
/// flow controller names the address of its test of the no-request bit, 0x8010A704, among its overlay entries.
Answer kind_11_contact_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x8010A660, 12) {
        frame.open();
        main = a0, object = a1;
        if (contacts_stopped(main)) goto finish;
        BLOCK(0x8010A690, 2);
        CALL(resident_8002300C(main, object, 2 * object->contact_radius()), 0x8010A698, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010A6A0, 9);
        object->contact_mark() = contact_mark_1;
        if (reach_sum(main, object) + margin_90 < s32(contact_distance)) goto finish;
        BLOCK(0x8010A6C4, 12);
        object->contact_mark() = contact_mark_2;
        angle = angle_to_contact();
        if (!has_bit_8000(main)) goto push;
        IF (AT(0x8010A6F4, 4, !object_gate_byte), AND(0x8010A704, 5, !(object->flags() & no_request))) {
            RUN(0x8010A718, 0x8010A734, facing_test(angle, main, narrow_facing));
            if (!passed()) goto push;
            BLOCK(0x8010A740, 7);
            post_interaction_request(object, code_16384, progress_76);
        }
    push:
        RUN(0x8010A75C, 0x8010A7AC, push_out_when_touching<4>(14));
    finish:
        JOIN(0x8010A7E4, 6);
        return frame.ret();
    }
}

/// A record whose +0x0C is 9: kind 11 is handed on; others get contact marks 1 and 2 by the two range tests, and a
/// request is posted for them when the main actor faces them, for kind 76 only at a heading of 1536 to 2560.
Answer class_9_contact() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int heading{v0};

    ROUTINE(0x8010C1C8, 10) {
        frame.open();
        main = a0, object = a1;
        if (object->kind() != handed_on_kind) goto other_kinds;
        BLOCK(0x8010C1F0, 2);
        CALL(kind_11_contact(main, object), 0x8010C1F8, 2);
        goto finish;
    other_kinds:
        BLOCK(0x8010C200, 5);
        if (!(main->flag_bits() & MainStatus::bits_8200)) goto marked;
        BLOCK(0x8010C214, 3);
        CALL(resident_8002300C(main, object, object->contact_radius()), 0x8010C220, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010C228, 3);
        angle = angle_to_contact();
        goto push;
    marked:
        BLOCK(0x8010C234, 4);
        CALL(resident_8002300C(main, object, 2 * object->contact_radius()), 0x8010C244, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010C24C, 9);
        object->contact_mark() = contact_mark_1;
        if (reach_sum(main, object) + margin_90 < s32(contact_distance)) goto finish;
        BLOCK(0x8010C270, 8);
        object->contact_mark() = contact_mark_2;
        angle = angle_to_contact();
        if (object_gate_byte) goto push;
        BLOCK(0x8010C290, 5);
        if (object->flags() & no_request) goto push;
        BLOCK(0x8010C2A4, 3);
        if (object->kind() == kind_76) {
            BLOCK(0x8010C2B0, 7);
            heading = u16(main->heading()) & angle_mask;
            main->heading() = heading;
            if (!is_between(heading, kind_76_heading_low, kind_76_heading_low + kind_76_heading_span)) goto push;
        }
        RUN(0x8010C2CC, 0x8010C2E8, facing_test(angle, main, narrow_facing));
        if (!passed()) goto push;
        BLOCK(0x8010C2F4, 9);
        post_interaction_request(object, code_16384, progress_76);
    push:
        RUN(0x8010C318, 0x8010C374, push_out_when_touching<7>(14));
    finish:
        JOIN(0x8010C3AC, 6);
        return frame.ret();
    }
}

// ---- the handlers that func_8010C6F4 runs ----

/// Pushes the main actor out of the object first, at whatever distance the test found, then may post a request for
/// it.
Answer push_out_then_post() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int code{v0};

    ROUTINE(0x8010B944, 10) {
        frame.open();
        main = a0, object = a1;
        CALL(resident_8002300C(main, object, object->contact_radius()), 0x8010B96C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010B974, 3);
        s3 = scratchpad;
        CALL(resident_cos(contact_angle + half_turn), 0x8010B980, 11);
        push_x = along_reach(main, object, v0);
        CALL(resident_sin(contact_angle + half_turn), 0x8010B9AC, 10);
        place_beside(main, object, push_x, along_reach(main, object, v0));
        if (object->kind() == kind_15) {
            BLOCK(0x8010B9D4, 4);
            if (progress_800BF873) goto finish;
        }
        BLOCK(0x8010B9E4, 4);
        if (object_gate_byte) goto finish;
        BLOCK(0x8010B9F4, 3);
        angle = angle_to_contact();
        interaction_angle = angle;
        RUN(0x8010BA00, 0x8010BA1C, facing_test(angle, main, wide_facing));
        if (!passed()) goto finish;
        BLOCK(0x8010BA28, 4);
        if (main->state() == state_31) {
            BLOCK(0x8010BA38, 4);
            if (main->linked_record_10() != object) goto finish;
        }
        BLOCK(0x8010BA48, 4);
        code = other_kind_code;
        if (object->kind() == kind_14) {
            BLOCK(0x8010BA58, 1);
            code = kind_14_code;
        }
        JOIN(0x8010BA5C, 8);
        interaction_code = code;
        interaction_object = object;
        object->contact_mark() = contact_mark_1;
        if (main->byte_61() == byte_61_value) goto finish;
        BLOCK(0x8010BA7C, 2);
        progress_800BF840 = progress_77;
    finish:
        JOIN(0x8010BA84, 7);
        return frame.ret();
    }
}

/// An object for which a request is posted while any of bits 0x7C00 of the main actor's +0x17E is set, then pushes it
/// out.
Answer post_on_bits_then_push_out() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr u16 bits_0x7C00 = 0x7C00;

    ROUTINE(0x8010BC9C, 10) {
        frame.open();
        main = a0, object = a1;
        CALL(resident_8002300C(main, object, object->contact_radius() + range_200), 0x8010BCC4, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BCCC, 6);
        angle = angle_to_contact();
        IF ((u16(main->flag_bits()) & bits_0x7C00) != 0, AND(0x8010BCE4, 4, !progress_800BF809),
            AND(0x8010BCF4, 4, !object_gate_byte), AND(0x8010BD04, 5, !(object->flags() & no_request))) {
            RUN(0x8010BD18, 0x8010BD34, facing_test(angle, main, wide_facing));
            if (!passed()) goto push;
            BLOCK(0x8010BD40, 8);
            post_interaction_request(object, code_6144, progress_75);
        }
    push:
        RUN(0x8010BD60, 0x8010BDB8, push_out_when_touching<6>(14));
    finish:
        JOIN(0x8010BDF0, 6);
        return frame.ret();
    }
}

/// An object that only has a request posted for it: no push-out, and every failed test returns.
Answer post_on_touch() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Int facing_angle{a2};

    ROUTINE(0x8010BE08, 11) {
        frame.open();
        actor = a0, object = a1;
        if (progress_800BF873) goto finish;
        BLOCK(0x8010BE34, 4);
        if (actor->flag_bits() & MainStatus::bits_8200) goto finish;
        BLOCK(0x8010BE44, 2);
        CALL(resident_8002300C(actor, object, object->contact_radius() + range_200), 0x8010BE4C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BE54, 5);
        facing_angle = angle_to_contact();
        if (interaction_code != 0) goto finish;
        BLOCK(0x8010BE68, 4);
        if (object_gate_byte) goto finish;
        BLOCK(0x8010BE78, 5);
        if (object->flags() & no_request) goto finish;
        BLOCK(0x8010BE8C, 4);
        if (actor->state() == state_2) goto finish;
        RUN(0x8010BE9C, 0x8010BEB8, facing_test(facing_angle, actor, narrow_facing));
        if (!passed()) goto finish;
        BLOCK(0x8010BEC8, 4);
        if (actor->state() == state_31) {
            BLOCK(0x8010BED8, 4);
            if (actor->linked_record_10() != object) goto finish;
        }
        BLOCK(0x8010BEE8, 6);
        post_interaction_request(object, code_4608, progress_75);
    finish:
        JOIN(0x8010BF00, 5);
        return frame.ret();
    }
}

/// An object that may have a request posted for it, then pushes the main actor out: a failed test only skips the
/// request.
Answer post_then_push_out() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x8010BF14, 10) {
        frame.open();
        main = a0, object = a1;
        CALL(resident_8002300C(main, object, object->contact_radius() + range_200), 0x8010BF3C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010BF44, 6);
        angle = angle_to_contact();
        if (main->flag_bits() & MainStatus::bits_8200) goto push;
        BLOCK(0x8010BF5C, 4);
        if (interaction_code != 0) goto push;
        BLOCK(0x8010BF6C, 4);
        if (object_gate_byte) goto push;
        BLOCK(0x8010BF7C, 5);
        if (object->flags() & no_request) goto push;
        BLOCK(0x8010BF90, 4);
        if (progress_800BF873) goto push;
        BLOCK(0x8010BFA0, 4);
        if (main->state() == state_2) goto push;
        RUN(0x8010BFB0, 0x8010BFCC, facing_test(angle, main, narrow_facing));
        if (!passed()) goto push;
        BLOCK(0x8010BFD8, 4);
        if (main->state() == state_31) {
            BLOCK(0x8010BFE8, 4);
            if (main->linked_record_10() != object) goto push;
        }
        BLOCK(0x8010BFF8, 8);
        post_interaction_request(object, code_4608, progress_75);
    push:
        RUN(0x8010C018, 0x8010C068, push_out_when_touching<4>(14));
    finish:
        JOIN(0x8010C0A0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_contacts

BODY(stage_f, func_8010BAD0, stage_f_contacts::kind_8_contact());
BODY(stage_g, func_80110370, stage_f_contacts::kind_8_contact());
BODY(stage_f, func_8010A660, stage_f_contacts::kind_11_contact_body());
BODY(stage_f, func_8010C1C8, stage_f_contacts::class_9_contact());
BODY(stage_f, func_8010B944, stage_f_contacts::push_out_then_post());
BODY(stage_f, func_8010BC9C, stage_f_contacts::post_on_bits_then_push_out());
BODY(stage_f, func_8010BE08, stage_f_contacts::post_on_touch());
BODY(stage_f, func_8010BF14, stage_f_contacts::post_then_push_out());
