// Searches of the lists: for a kind-88 object that a probe point touches, for an object within reach of the main actor,
// and for a kind-1 record that a record overlaps.
#include "game/contact.h"
#include "game/object_walk.h"

namespace {

// ---- a kind-88 object that the probe point touches ----

constexpr int kind_88 = 88;
constexpr int value_164 = 2;  // written into the actor's +0x164

constexpr Routine test_kind_88_contact_routine{0x8010D9AC};

/// The object's contact radius first, then the scratchpad margin.
s32 widened_radius(Ptr<Actor> object) {
    const s32 radius = object->contact_radius();
    return radius + word(radius_margin);
}

/// The difference, then the window offset, then the limit, each term in the order of its sum.
bool is_in_vertical_window(Ptr<MainActor> actor, Ptr<Actor> object, Ptr<Part> linked) {
    const s32 point_y = actor->probe_point_y();
    const s32 difference = point_y - linked->y();
    const s32 offset = object->vertical_offset();
    const s32 window_offset = offset + actor->probe_half_height();
    const s32 extent = object->band_extent();
    return in_contact_window(difference, window_offset, extent + 2 * actor->probe_half_height());
}

/// Records the object and ends the scan, if the probe point touches its linked record.
Answer test_kind_88_contact() {
    constexpr Frame frame{40, 16, s3, s4, ra, s2, s1, s0};
    constexpr Ref<MainActor> actor{s3};
    constexpr Ref<Actor> object{s4};
    constexpr Ref<Part> linked{s1};  // the object's linked position record
    constexpr Var<s16> dx{s2}, dz{s0};
    constexpr Var<u16> distance{v0};
    constexpr Int in_contact{a1};

    STORES(0x8010D9B0, 0x8010D9B8, 0x8010D9C0, 0x8010D9C4, 0x8010D9C8, 0x8010D9CC, 0x8010DA8C, 0x8010DA9C, 0x8010DAA4,
           0x8010DAB0, 0x8010DAB8, 0x8010DAC0, 0x8010DAC8, 0x8010DACC);
    ROUTINE(0x8010D9AC, 28) {
        frame.open();
        actor = a0, object = a1;
        linked = object->linked_position_record();
        dx = actor->probe_point_x() - linked->x();
        dz = actor->probe_point_z() - linked->z();
        CALL(measure_distance(dx, dz), 0x8010DA1C, 8);
        in_contact = false;
        IF (distance <= widened_radius(object), AND(0x8010DA3C, 15, is_in_vertical_window(actor, object, linked))) {
            BLOCK(0x8010DA78, 3);
            CALL(measure_direction(dx, dz), 0x8010DA84, 9);
            in_contact = true;
            kind_88_contact_angle = v0;
            contact_linked_record_ptr = linked;
            actor->height_difference() = actor->y() - linked->y();
        }
        JOIN(0x8010DAA8, 2);
        v0 = value_164;  // loaded ahead of the test, so a miss leaves it in v0 too
        if (in_contact) {
            BLOCK(0x8010DAB0, 8);
            actor->height_difference() = 0;
            actor->byte_164() = v0;
            selected_object_ptr = object;
            end_walk();
            actor->half_152() = object->contact_radius();
            v0 = scratchpad;  // the base of the last stores, left over as the game leaves it
        }
        JOIN(0x8010DAD0, 8);
        return frame.ret();
    }
}

/// Answers selected_object_ptr, which it does not clear first: with no contact, the answer is what was there.
Answer scan_kind_88(Routine worker) {
    constexpr Frame frame{40, 16, s3, s0, ra, s2, s1};
    constexpr Ref<Actor> actor{s3};
    constexpr Entry entry{s0};

    STORES(0x8010F8D8, 0x8010F8E0, 0x8010F8F4, 0x8010F8F8, 0x8010F8FC, 0x8010F900, 0x8010F924);
    ROUTINE(0x8010F8D4, 15) {
        frame.open();
        actor = a0;
        if (begin_list_b(entry, lists_1)) {
            BLOCK(0x8010F910, 2);
            s1 = scratchpad, s2 = kind_88;
            do {
                JOIN(0x8010F918, 9);
                RUN(0x8010F93C, 0x8010F958, visit_next(entry, actor, kind_88, worker));
            } while (passed());
        }
        BLOCK(0x8010F968, 9);
        return frame.ret(selected_object_ptr);
    }
}

// ---- an object within reach of the main actor ----

constexpr int first_list_kind = 0x17, first_list_byte_0C = 9;
enum SecondListKind {
    kind_0x32 = 0x32,
    kind_0x4E = 0x4E
};                             // kind 0x4E is taken without a reach test while its +0x5E is 1
constexpr int found_mark = 2;  // written into the +0x2B of what is found

constexpr Ref<MainActor> main_actor_record{s4};
constexpr Ref<Actor> candidate{s0};
constexpr Int in_reach{v0};

Answer search_first_list(Entry entry) {
    SECTION(0x8010DF00) {
        BLOCK(0x8010DF00, 1);
        do {
            JOIN(0x8010DF04, 9);
            IF (take_taking_part(entry, candidate), AND(0x8010DF28, 4, candidate->byte_0C() == first_list_byte_0C),
                AND(0x8010DF38, 4, candidate->kind() == first_list_kind)) {
                BLOCK(0x8010DF48, 4);
                CALL(resident_8002300C(main_actor_record, candidate, 2 * candidate->contact_radius()), 0x8010DF58, 2);
                if (in_reach) {
                    BLOCK(0x8010DF60, 5);
                    selected_object_ptr = candidate;
                    end_walk();
                    candidate->contact_mark() = found_mark;
                }
            }
            JOIN(0x8010DF74, 1);
            JOIN(0x8010DF78, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

Answer search_second_list(Entry entry) {
    constexpr Int kind{v1};

    SECTION(0x8010DFC0) {
        BLOCK(0x8010DFC0, 1);
        s1 = scratchpad;
        do {
            JOIN(0x8010DFC4, 9);
            if (!take_taking_part(entry, candidate)) goto next;
            BLOCK(0x8010DFE8, 4);
            if ((kind = candidate->kind()) == kind_0x32) {
                BLOCK(0x8010DFF8, 4);
                CALL(resident_8002300C(main_actor_record, candidate, candidate->contact_radius()), 0x8010E008, 2);
                if (!in_reach) goto next;
                BLOCK(0x8010E010, 5);
                end_walk();
                selected_object_ptr = candidate;
                candidate->contact_mark() = found_mark;
            } else IF (AT(0x8010E024, 2, kind == kind_0x4E), AND(0x8010E02C, 4, candidate->byte_5E() == 1)) {
                BLOCK(0x8010E03C, 2);
                end_walk();
                selected_object_ptr = candidate;
            }
        next:
            JOIN(0x8010E044, 1);
            JOIN(0x8010E048, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

/// The first record of the first list's kind within the main actor's reach, or else the first of the second list, or 0.
Answer find_within_reach() {
    constexpr Frame frame{40, 16, s1, s4, ra, s3, s2, s0};
    constexpr Entry first_list_entry{s1}, second_list_entry{s2};
    constexpr Ref<Actor> found{v0};

    STORES(0x8010DEC0, 0x8010DED4, 0x8010DEDC, 0x8010DEE0, 0x8010DEE4, 0x8010DEE8, 0x8010DEEC, 0x8010DEF0, 0x8010DF10,
           0x8010DF64, 0x8010DF6C, 0x8010DF70, 0x8010DFB0, 0x8010DFD0, 0x8010E014, 0x8010E018, 0x8010E020, 0x8010E03C,
           0x8010E040);
    ROUTINE(0x8010DEB4, 19) {
        // The list, the answer's clearing and the count come between the frame's first save and the others.
        frame.open(1);
        first_list_entry = lists_0->list_b();
        selected_object_ptr = nullptr;
        v0 = lists_0->count_b();
        frame.save_from(1);
        main_actor_record = main_actor, s2 = s3 = scratchpad;
        if ((object_pass_cursor = v0) != 0) RUN(0x8010DF00, 0x8010DF78, search_first_list(first_list_entry));
        BLOCK(0x8010DF88, 5);
        found = selected_object_ptr;
        if (!found) {
            BLOCK(0x8010DF9C, 9);
            if (begin_list_b(second_list_entry, lists_1))
                RUN(0x8010DFC0, 0x8010E048, search_second_list(second_list_entry));
            BLOCK(0x8010E058, 2);
            found = selected_object_ptr;
        }
        JOIN(0x8010E060, 8);
        return frame.ret();
    }
}

// ---- a kind-1 record that a record overlaps ----

constexpr int kind_1 = 1, required_byte_03 = 0;

/// The difference, then the window sum, then the extent sum, each term in the order of its sum.
bool is_in_band(Ptr<Actor> record_a, Ptr<Actor> listed) {
    const s32 record_a_y = record_a->y();
    const s32 difference = record_a_y - listed->y();
    const s32 listed_offset = listed->band_offset();
    const s32 offset_plus_extent = listed_offset + record_a->band_extent();
    const s32 window_sum = offset_plus_extent - record_a->band_offset();
    const s32 extent = record_a->band_extent();
    return in_contact_window(difference, window_sum, extent + listed->band_extent());
}

/// Answers the first such record, or 0.
Answer find_overlapping_kind_1_record() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<Actor> record_a{s1}, listed{s0}, found{v0};
    constexpr Entry entry{s2};
    constexpr Int in_contact{v0};

    STORES(0x8010A840, 0x8010A848, 0x8010A85C, 0x8010A860, 0x8010A864, 0x8010A868, 0x8010A888);
    ROUTINE(0x8010A83C, 15) {
        // The list and its count are read between the frame's second save and the others.
        frame.open(2);
        entry = lists_2->list_b();
        v0 = lists_2->count_b();
        frame.save_from(2);
        object_pass_cursor = v0;
        record_a = a0;
        if (!v0) goto none;
        BLOCK(0x8010A878, 1);
        s3 = scratchpad;
        do {
            JOIN(0x8010A87C, 9);
            IF (take_taking_part(entry, listed), AND(0x8010A8A0, 4, listed->kind() == kind_1),
                AND(0x8010A8B0, 4, listed->byte_03() == required_byte_03)) {
                BLOCK(0x8010A8C0, 18);
                CALL(measure_distance_between(listed, record_a), 0x8010A908, 7);
                if ((in_contact = within_reach(record_a, listed, v0))) {
                    BLOCK(0x8010A924, 16);
                    in_contact = is_in_band(record_a, listed);
                }
                JOIN(0x8010A964, 2);
                if (in_contact) {
                    BLOCK(0x8010A96C, 2);
                    found = listed;
                    goto finish;
                }
            }
            BLOCK(0x8010A974, 1);
            JOIN(0x8010A978, 4);
        } while (object_pass_cursor != 0);
    none:
        BLOCK(0x8010A988, 1);
        found = nullptr;
    finish:
        JOIN(0x8010A98C, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010A83C, find_overlapping_kind_1_record());
BODY(stage_a, func_8010D9AC, test_kind_88_contact());
BODY(stage_a, func_8010DEB4, find_within_reach());
BODY(stage_a, func_8010F8D4, scan_kind_88(test_kind_88_contact_routine));
