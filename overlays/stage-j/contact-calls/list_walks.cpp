// Walks of the second object list for a moving record: the object pass that hands each active object of the contact
// kinds to its contact, and the search for the first object that the record can bind to.
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/resident.h"
#include "game/stage-j/routines.h"

namespace stage_j::contact_calls {
namespace {

/// The kinds of the second list that the walks act on.
enum ObjectKind : u8 { kind_19 = 19, kind_23 = 23 };

/// Taken from the sum of the two radii for the record's bind_radius.
constexpr s32 bind_radius_less = 12;

/// a0: the record. Every active object of kind 19 or 23 is handed with it to a contact routine, as in the stage's own
/// object pass.
Answer pass_objects_for_record() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<Actor> record{s1};  // the moving record, an actor record, which the walk only hands on
    constexpr Entry entry{s0};
    constexpr Ref<ListedObject> object{a1};
    constexpr Int kind{v1}, value_47{v1};

    STORES(0x8010A8A4, 0x8010A8AC, 0x8010A8C0, 0x8010A8C4, 0x8010A8C8, 0x8010A8E8);
    ROUTINE(0x8010A8A0, 14) {
        frame.open(2);  // the list is read between the saves of the first two registers and the rest
        entry = lists_1->list_a();
        v0 = lists_1->count_a();
        frame.save_from(2);
        object_pass_cursor = v0;
        record = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x8010A8D8, 1);
        s2 = scratchpad;
        do {
            JOIN(0x8010A8DC, 9);
            if (!take_active(entry, object)) goto skipped;
            BLOCK(0x8010A900, 4);
            kind = object->kind();
            if (kind == kind_19) goto kind_19_contact;
            BLOCK(0x8010A910, 2);
            if (kind != kind_23) goto skipped;
            BLOCK(0x8010A918, 4);
            value_47 = object->byte_47();
            a2 = object->reference_records(0);
            if (value_47 != ListedObject::selects_overlay_contact) goto call_8001F650;
            BLOCK(0x8010A928, 3);
            CALL(range_and_angle_contact_at_placement(record, object, a2), 0x8010A934, 2);
            v1 = scratchpad;
            goto next;
        call_8001F650:
            BLOCK(0x8010A93C, 3);
            CALL(resident_8001F650(record, object, a2), 0x8010A948, 2);
            v1 = scratchpad;
            goto next;
        kind_19_contact:
            BLOCK(0x8010A950, 3);
            CALL(margined_cylinder_contact(record, object, object->reference_records(1)), 0x8010A95C);
        skipped:
            BLOCK(0x8010A95C, 1);
            v1 = scratchpad;
        next:
            JOIN(0x8010A960, 4);
        } while ((v0 = object_pass_cursor) != 0);
    finish:
        BLOCK(0x8010A970, 6);
        return frame.ret();
    }
}

/// a0: the record. The first active object of kind 23 whose +0x47 is not 2 that resident_80024BD8 accepts is marked,
/// the record is prepared for it and the walk ends; the record's `bound_object_ptr` is not written here. Answers the
/// word in bind_candidate_ptr, which no miss clears.
Answer find_bind_object() {
    constexpr Frame frame{40, 16, s1, s2, ra, s4, s3, s0};
    constexpr Ref<ListedObject> object{s0};
    // the moving record: an actor record with the main actor's extended layout, which MainActor declares (its
    // bind_radius +0x152, +0x15C and +0x164); a layout of its own would name those cells a second time
    constexpr Ref<MainActor> record{s1};
    constexpr Entry entry{s2};
    constexpr Int one{s4};

    STORES(0x8010A98C, 0x8010A994, 0x8010A9A8, 0x8010A9AC, 0x8010A9B0, 0x8010A9B4, 0x8010A9B8, 0x8010A9DC, 0x8010AA30,
           0x8010AA3C, 0x8010AA40, 0x8010AA44, 0x8010AA48, 0x8010AA54);
    ROUTINE(0x8010A988, 16) {
        frame.open(2);  // the list is read between the saves of the first two registers and the rest
        entry = lists_1->list_b();
        v0 = lists_1->count_b();
        frame.save_from(2);
        object_pass_cursor = v0;
        record = a0;
        if (u8(v0) == 0) goto finish;
        BLOCK(0x8010A9C8, 2);
        s3 = scratchpad, one = 1;
        do {
            JOIN(0x8010A9D0, 9);
            if (!take_active(entry, object)) goto skipped;
            BLOCK(0x8010A9F4, 4);
            if (object->kind() != kind_23) goto skipped;
            BLOCK(0x8010AA04, 4);
            if (object->byte_47() == ListedObject::selects_overlay_contact) goto skipped;
            BLOCK(0x8010AA14, 4);
            CALL(resident_80024BD8(record, object, object->reference_records(0)), 0x8010AA24, 2);
            if (v0 == 0) goto skipped;
            BLOCK(0x8010AA2C, 11);
            object->flag_29() = one;
            record->byte_164() = one;
            record->byte_15C() = 0;
            bind_candidate_ptr = object;
            end_walk();
            {
                const u16 object_radius = object->record_radius();
                const u16 record_radius = record->record_radius();
                record->bind_radius() = object_radius + record_radius - bind_radius_less;
            }
        skipped:
            BLOCK(0x8010AA58, 1);
            JOIN(0x8010AA5C, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010AA6C, 10);
        v0 = bind_candidate_ptr;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::contact_calls

BODY(stage_j, func_8010A8A0, stage_j::contact_calls::pass_objects_for_record());
BODY(stage_j, func_8010A988, stage_j::contact_calls::find_bind_object());
