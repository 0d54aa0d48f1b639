// The main actor against the stage objects of the third list: the resident contact for kinds below 5, and for
// kind 5 an interaction request for the object that it faces, then the push to the touching distance.
#include "overlays/stage-f/main-actor-contacts/contacts.h"

namespace stage_f_contacts {
namespace {

constexpr int flag_byte_1 = 1;  // records whose flag byte is 1 or 5 take part, those with 5 at kind 5 only
constexpr int kind_5 = 5;
constexpr int kind_5_code = 4096, kind_5_progress = 73;
constexpr int kind_5_facing = 12289;  // within 768 units either side, inclusive

constexpr Routine kind_5_contact{0x8010B6F4};

/// A kind-5 record: posts an interaction request for it when the main actor stands close, at its height and facing
/// it; then, when the resident contact test reports a contact, pushes the main actor out.
Answer kind_5_contact_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> actor{s2};
    constexpr Ref<ListedObject> object{s1};
    constexpr Int dx{s3}, dz{s0}, facing_angle{a0}, difference{v0};

    STORES(0x8010B878, 0x8010B880, 0x8010B888, 0x8010B894, 0x8010B89C, 0x8010B910, 0x8010B924);
    ROUTINE(0x8010B6F4, 12) {
        frame.open();
        actor = a0, object = a1;
        if (actor->mode_bits() & MainStatus::stops_contacts) goto finish;
        BLOCK(0x8010B724, 4);
        if (object->no_request_byte()) goto contact;
        BLOCK(0x8010B734, 18);
        dx = s16(actor->x() - object->x());
        dz = s16(actor->z() - object->z());
        CALL(measure_distance(dx, dz), 0x8010B77C, 8);
        if (!within_reach(actor, object, v0)) goto contact;
        BLOCK(0x8010B79C, 12);
        if (!heights_overlap(actor, object, actor->y() - object->y())) goto contact;
        BLOCK(0x8010B7CC, 4);
        if (actor->mode_bits() & MainStatus::no_request) goto contact;
        BLOCK(0x8010B7DC, 4);
        CALL(measure_direction(dx, dz), 0x8010B7EC, 6);
        facing_angle = (v0 + half_turn) & angle_mask;
        if (interaction_code != 0) goto contact;
        BLOCK(0x8010B804, 4);
        if (object_gate_byte) goto contact;
        BLOCK(0x8010B814, 4);
        if (object->flags() != flag_byte_1) goto contact;
        BLOCK(0x8010B824, 6);
        difference = fine_angle_difference(facing_angle, u16(actor->heading()));
        PASS(0x8010B83C, 1, difference < 0);
        JOIN(0x8010B840, 3);
        if (abs(difference) >= kind_5_facing) goto contact;
        BLOCK(0x8010B84C, 4);
        if (actor->state() == state_31) {
            BLOCK(0x8010B85C, 4);
            if (actor->parent() != object) goto contact;
        }
        BLOCK(0x8010B86C, 13);
        interaction_code = kind_5_code;
        interaction_object = object;
        scratch_1F800272 = 0;
        scratch_1F800276 = 0;
        progress_800BF840 = kind_5_progress;
    contact:
        JOIN(0x8010B8A0, 4);
        CALL(resident_8002300C(actor, object, object->contact_radius()), 0x8010B8B0, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8010B8B8, 3);
        CALL(resident_cos(contact_angle + half_turn), 0x8010B8C4, 11);
        push_x = along_reach(actor, object, v0);
        CALL(resident_sin(contact_angle + half_turn), 0x8010B8F0, 14);
        place_beside(actor, object, push_x, along_reach(actor, object, v0));
    finish:
        JOIN(0x8010B928, 7);
        return frame.ret();
    }
}

/// Walks the third list for the main actor while its half_16E is nonzero, progress_800BF80D is 0 and bit 0x200 of its
/// mode bits (no contacts) is clear.
Answer third_list_contacts() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Entry entry{s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<Actor> object{a1};
    constexpr Int five{s2}, flags{v1}, kind{v0};

    ROUTINE(0x8010C940, 11) {
        frame.open();
        actor = a0;
        if (actor->half_16E() == 0) goto finish;
        BLOCK(0x8010C96C, 4);
        if (progress_800BF80D) goto finish;
        BLOCK(0x8010C97C, 5);
        if (actor->mode_bits() & MainStatus::stops_contacts) goto finish;
        BLOCK(0x8010C990, 7);
        s3 = scratchpad, five = kind_5;
        if (!begin_list_a(entry, lists_2)) goto finish;
        do {
            BLOCK(0x8010C9AC, 8);
            take_counted(entry, object);
            if ((flags = object->flags()) == flag_byte_1) goto flag_1;
            BLOCK(0x8010C9CC, 2);
            if (flags != five) goto next;
            BLOCK(0x8010C9D4, 4);
            if ((kind = object->kind()) != five) goto next;
            BLOCK(0x8010C9E4, 2);
            goto kind_5_record;
        flag_1:
            BLOCK(0x8010C9F0, 4);
            if ((kind = object->kind()) >= kind_5) goto later_kinds;
            BLOCK(0x8010CA00, 2);
            CALL(resident_80022060(actor, object), 0x8010CA08, 2);
            goto next;
        later_kinds:
            BLOCK(0x8010CA10, 2);
            if (kind != five) goto next;
        kind_5_record:
            BLOCK(0x8010CA18, 6);
            CALL(kind_5_contact(actor, object), 0x8010CA30);
        next:
            BLOCK(0x8010CA30, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010CA40, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_contacts

BODY(stage_f, func_8010B6F4, stage_f_contacts::kind_5_contact_body());
BODY(stage_f, func_8010C940, stage_f_contacts::third_list_contacts());
