// The main actor (A) against record B's reference point, the position of the record at B +0xCC shifted by B's offsets
// +0x60, +0x62 and +0x64: on contact A is pushed out to its reach plus 0x96 from the point, or, when the point test
// finds none but resident_80022F04 does, to the sum of both reaches from B's own position; either way resident_80022D08
// is called.
#include "overlays/stage-e/main-actor-contacts/contacts.h"

namespace stage_e_contacts {
namespace {

constexpr Routine test_linked_point{0x8010CF68};  // the reference-point test
constexpr u8 resident_tested = 0x80;              // in record B's +3: resident_8001F830 decides
constexpr int point_reach_addend = 0x96;          // added to the main actor's reach for the push-out from the point
constexpr int result_2 = 2;                       // the point test's results below this are handled apart from 2 and 3
constexpr int resident_8001FF7C_a3 = 2;

constexpr Int answer{v0}, test_result{a2};
constexpr Int push_z{v1};  // the sine's share, taken before the point is read again

/// The push-out distance from the point, and the point itself.
s32 point_push_distance(Ptr<MainActor> actor) { return actor->reach() + point_reach_addend; }
s32 point_x(Ptr<PointObject> record_b) {
    const u16 x = record_b->record_p()->x();
    return x + u16(record_b->offset_x());
}
s32 point_z(Ptr<PointObject> record_b) {
    const u16 z = record_b->record_p()->z();
    return z + u16(record_b->offset_z());
}

Answer reference_point_contact() {
    constexpr Frame frame{0x20, 0x10, s1, ra, s2, s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<PointObject> record_b{s2};

    ROUTINE(0x8010D188, 11) {
        frame.open();
        actor = a0, record_b = a1, s0 = scratchpad;
        if (contacts_stopped(actor)) goto finish;
        BLOCK(0x8010D1B4, 5);
        if (actor->state_byte() >= state_byte_limit) goto finish;
        BLOCK(0x8010D1C8, 5);
        if (record_b->byte_03() & resident_tested) {
            BLOCK(0x8010D1DC, 2);
            CALL(resident_8001F830(actor, record_b), 0x8010D1E4, 2);
            if (!answer) goto finish;
            BLOCK(0x8010D1EC, 2);
            CALL(resident_80058304(actor, 1), 0x8010D1F4, 5);
            if (progress_800BFAD6 != 0) goto finish;
            BLOCK(0x8010D208, 8);
            note_contact_direction(actor);
            goto call_80022D08;
        }
        BLOCK(0x8010D228, 5);
        CALL(test_linked_point(actor, record_b, record_b->record_p(), 0), 0x8010D23C, 3);
        if (answer >= 0) goto met_point;

        BLOCK(0x8010D248, 3);  // no reference-point contact: resident_80022F04 may still find one
        CALL(resident_80022F04(actor, record_b), 0x8010D254, 2);
        if (!answer) goto finish;
        BLOCK(0x8010D25C, 6);
        note_contact_direction(actor);
        if (has_flag_0x04(actor)) goto call_80022D08_after_push;
        BLOCK(0x8010D274, 3);
        RUN(0x8010D280, 0x8010D2A4, push_out(actor, record_b, 14));
        goto call_80022D08_after_push;

    met_point:
        BLOCK(0x8010D2DC, 2);
        test_result = answer;
        if (test_result >= result_2) goto result_2_or_more;
        BLOCK(0x8010D2E4, 4);
        if (record_b->byte_5E() != 1) goto push_from_point;
        BLOCK(0x8010D2F4, 4);
        if (actor->byte_144() != 1) goto push_from_point;
        BLOCK(0x8010D304, 3);
        CALL(resident_8001FF7C(actor, record_b, test_result, resident_8001FF7C_a3), 0x8010D310, 2);
        goto finish;

    result_2_or_more:
        BLOCK(0x8010D318, 1);
    push_from_point:
        JOIN(0x8010D31C, 6);
        note_contact_direction(actor);
        if (has_flag_0x04(actor)) goto call_80022D08_after_point;
        BLOCK(0x8010D334, 3);
        CALL(resident_cos(contact_angle), 0x8010D340, 8);
        push_x = fixed_mul(point_push_distance(actor), v0);
        CALL(resident_sin(contact_angle), 0x8010D360, 19);
        push_z = fixed_mul(point_push_distance(actor), v0);
        actor->x() = point_x(record_b) + push_x;
        actor->z() = point_z(record_b) - push_z;
    call_80022D08_after_point:
        JOIN(0x8010D3AC, 1);
    call_80022D08_after_push:
        JOIN(0x8010D3B0, 4);
    call_80022D08:
        JOIN(0x8010D3C0, 2);
        CALL(resident_80022D08(actor, record_b, 1, 0), 0x8010D3C8);
    finish:
        BLOCK(0x8010D3C8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_contacts

BODY(stage_e, func_8010D188, stage_e_contacts::reference_point_contact());
