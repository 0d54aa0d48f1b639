// The acting record against list B of the second descriptor: the first object that it touches is marked and kept in
// contact_object_ptr. Two of the handlers also stand as routines of their own, beside a third marker.
#include "game/stage-d/passes.h"
#include "game/stage-d/routines.h"

namespace stage_d_passes {
namespace {

// Indexed by the list object's type; the unsigned test against handler_types keeps the index
// within 0 to 17.
constexpr Table<u32> jump_table{0x80109640};
constexpr int handler_types = 18;
constexpr int first_walked_part = 2;
constexpr int part_3_mark = 0x81;
constexpr int value_12 = 12;                                 // taken off the summed radius halves
constexpr int handler_5_offset = 20;                         // written to +0x156 by handler 5
constexpr int byte_3_is_1_offset = -88, other_offset = -30;  // the vertical offset after resident_80024338's test

/// The contact kinds that the handlers write to the acting record's +0x164.
enum ContactKind { kind_1 = 1, kind_2 = 2, kind_3 = 3, kind_5 = 5 };

constexpr Routine test_support_contact{0x80111A00}, test_probe_contact{0x8011040C};

constexpr Int answer{v0};

/// The stores of a contact at part 2 (byte_15C 0) or at part 3 (byte_15C 1), in their order.
void note_part(Ptr<MainActor> acting, Ptr<ListObject> object, int byte_15C_value) {
    // These stores do not end the walk, and the object's own mark is left to the caller, because
    // it differs: 1 for part 2 and 0x81 for part 3.
    contact_object_ptr = object;
    acting->byte_15C() = byte_15C_value;
    acting->contact_kind() = kind_1;
}

/// Handler 2's stores, in their order.
void mark_summed_radii(Ptr<MainActor> acting, Ptr<ListObject> object) {
    // Radii of 40 and 30 give a push of 40 + 30 - 12 = 58. The push is positive here, while
    // handler 5 writes a negative one.
    const s32 radius = u16(object->horizontal_radius());
    object->contact() = 1;
    const s32 own_radius = u16(acting->horizontal_radius());
    acting->contact_kind() = kind_1;
    acting->byte_15C() = 0;
    contact_object_ptr = object;
    end_walk();
    acting->push_value() = own_radius + radius - value_12;
}

// Walks list B and sends each active object to the handler of its type. The answer is
// contact_object_ptr itself. No line here clears it, so without a contact the caller gets back
// what the pointer held before, unless a called routine has changed it.
Answer acting_against_list_b() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<MainActor> acting{s3};
    constexpr Ref<ListObject> object{s0};
    constexpr Entry entry{s7};
    constexpr Int type{v1}, index{s2}, count{v1};
    constexpr Ref<Actor> part_slot{s1};  // the object moved on by four bytes a part: part_slot->part(0) is part `index`
    constexpr Ref<WalkedPart> part{a2};
    constexpr Ref<Part> part_1{v0};

    ROUTINE(0x80113DD8, 19) {
        frame.open();
        acting = a0;
        if (!begin_list_b(entry, lists_1)) goto finish;
        BLOCK(0x80113E24, 3);
        s6 = s5 = scratchpad, s4 = 1;
        do {
            JOIN(0x80113E30, 9);
            if (!take_active(entry, object)) goto next;
            BLOCK(0x80113E54, 5);
            if (u32(type = object->type_02()) >= handler_types) goto next;
            BLOCK(0x80113E68, 7);
            JUMP(jump_table[type])
            CASE(0x80113E84, 4) {
                // Part 3 is tried only when part 2 was not touched and the object's flag allows
                // it. Neither branch calls end_walk(), so while the cursor is nonzero the walk
                // goes on, and a later contact overwrites the pointer, byte_15C and the kind.
                CALL(test_support_contact(acting, object, object->part(2)), 0x80113E94, 2);
                if (answer) {
                    BLOCK(0x80113E9C, 5);
                    note_part(acting, object, 0);
                    object->contact() = 1;
                    goto next;
                }
                BLOCK(0x80113EB0, 5);
                if (!(object->part_flags() & tests_part_3)) goto next;
                BLOCK(0x80113EC4, 4);
                CALL(test_support_contact(acting, object, object->part(3)), 0x80113ED4, 2);
                if (!answer) goto next;
                BLOCK(0x80113EDC, 6);
                note_part(acting, object, 1);
                object->contact() = part_3_mark;
                goto next;
            }
            CASE(0x80113EF4, 4) {
                CALL(resident_80024BD8(acting, object, object->part(0)), 0x80113F04, 2);
                if (!answer) goto next;
                BLOCK(0x80113F0C, 11);
                mark_summed_radii(acting, object);
                goto next;
            }
            CASE(0x80113F38, 4) {
                CALL(test_probe_contact(acting, object, object->part(0)), 0x80113F48, 2);
                if (!answer) goto next;
                BLOCK(0x80113F50, 3);
                // The kind has to be written before the jump, since `mark` only stores the pointer
                // and ends the walk. This handler leaves the object's contact mark alone; the next
                // one sets it to 1.
                acting->contact_kind() = kind_3;
                goto mark;
            }
            CASE(0x80113F5C, 4) {
                CALL(resident_80024BD8(acting, object, object->part(1)), 0x80113F6C, 2);
                if (!answer) goto next;
                BLOCK(0x80113F74, 4);
                object->contact() = 1;
                acting->contact_kind() = kind_3;
                goto mark;
            }
            CASE(0x80113F84, 4) {
                CALL(resident_80024BD8(acting, object, object->part(1)), 0x80113F94, 2);
                if (!answer) goto next;
                BLOCK(0x80113F9C, 4);
                // A contact found by the test is dropped while the acting record's +0x147 is
                // nonzero.
                if (acting->byte_147()) goto next;
                BLOCK(0x80113FAC, 8);
                part_1 = object->part(1);
                // The contact counts only when the acting record's x is not beyond part 1's x less
                // the object's radius. With part 1 at 500 and a radius of 40 the limit is 460: an
                // x of 460 is accepted, 470 is not.
                if (part_1->world_x() - object->horizontal_radius() < acting->x()) goto next;
                BLOCK(0x80113FCC, 12);
                acting->offset_value() = handler_5_offset;
                acting->contact_kind() = kind_2;
                contact_object_ptr = object;
                end_walk();
                // Radii of 40 and 30 give -70; the 12 of the other push values is not taken off
                // here.
                acting->push_value() = -(u16(object->horizontal_radius()) + u16(acting->horizontal_radius()));
                goto next;
            }
            CASE(0x80113FFC, 4) {
                // The answer is not read, so any mark for such a contact has to be made inside the
                // call.
                CALL(attach_to_segment(acting, object, object->part(0)), 0x8011400C, 2);
                goto next;
            }
            CASE(0x8011402C, 6) {  // the parts from entry 2 on, while their state +0x16 is not above 0
                count = object->part_count(), index = first_walked_part;
                // The last part is left out: with a count of 5, parts 2 and 3 are tested, and with
                // a count of 3 none is.
                if (!(first_walked_part < count - 1)) goto next;
                BLOCK(0x80114044, 1);
                part_slot = object + 4 * first_walked_part;
                do {
                    JOIN(0x80114048, 6);
                    part = part_slot->part(0);
                    if (part->state() > 0) goto next;
                    BLOCK(0x80114060, 2);
                    CALL(resident_80024BD8(acting, object, part), 0x80114068, 2);
                    ++index;
                    if (answer) goto kind_5_contact;
                    BLOCK(0x80114070, 6);
                    // The count is read again after each call, and part_slot moves only once
                    // another part is known to follow.
                    count = object->part_count();
                    if (!(index < count - 1)) goto next;
                    part_slot = part_slot + 4;
                } while (true);
            }
            ALSO(0x80114088);
            END_JUMP
        kind_5_contact:
            // The kind and byte_15C are the only traces of a part hit, as the number of the part
            // is not kept. The code then runs on into `mark`.
            BLOCK(0x80114014, 3);
            acting->contact_kind() = kind_5;
            acting->byte_15C() = 1;
        mark:
            JOIN(0x80114020, 3);
            contact_object_ptr = object;
            end_walk();
        next:
            BLOCK(0x80114088, 1);
            JOIN(0x8011408C, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8011409C, 13);
        // The pointer is read at the very end, so the answer reflects the last store made during
        // the walk.
        return frame.ret(contact_object_ptr);
    }
}

/// Handler 1 of the pass as a routine: a contact with part 2 or part 3.
Answer mark_part_2_or_3_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListObject> object{s0};
    constexpr Ref<MainActor> acting{s1};

    ROUTINE(0x80114290, 8) {
        frame.open();
        object = a1, acting = a0;
        CALL(test_support_contact(acting, object, object->part(2)), 0x801142B0, 2);
        if (answer) {
            BLOCK(0x801142B8, 5);
            note_part(acting, object, 0);
            answer = 1;  // the mark, whatever the test answered
            goto mark;
        }
        BLOCK(0x801142CC, 5);
        // With the flag clear, v0 is left at 0 and the object stays unmarked.
        if (!(answer = object->part_flags() & tests_part_3)) goto finish;
        BLOCK(0x801142E0, 3);
        CALL(test_support_contact(acting, object, object->part(3)), 0x801142EC, 2);
        if (!answer) {
            v0 = scratchpad;
            goto finish;
        }
        BLOCK(0x801142F4, 5);
        note_part(acting, object, 1);
        answer = part_3_mark;
    mark:
        JOIN(0x80114308, 1);
        object->contact() = answer;
    finish:
        JOIN(0x8011430C, 5);
        return frame.ret();
    }
}

/// Handler 2 of the pass as a routine.
Answer mark_part_0_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListObject> object{s0};
    constexpr Ref<MainActor> acting{s1};

    ROUTINE(0x8011415C, 8) {
        frame.open();
        object = a1, acting = a0;
        CALL(resident_80024BD8(acting, object, object->part(0)), 0x8011417C, 2);
        if (!answer) {
            v0 = 1;
            goto finish;
        }
        v0 = 1;
        BLOCK(0x80114184, 12);
        mark_summed_radii(acting, object);
        v0 = scratchpad;
    finish:
        JOIN(0x801141B4, 5);
        return frame.ret();
    }
}

/// A contact that resident_80024338 finds, with a vertical offset that the object's byte +3 picks.
Answer mark_contact_with_vertical_offset() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> acting{s0};
    constexpr Ref<ListObject> object{s1};
    constexpr Int offset{v1};

    ROUTINE(0x80114320, 7) {
        frame.open();
        acting = a0, object = a1;
        // a2 and a3 are handed on just as the caller passed them, so nothing may change them
        // before this call.
        CALL(resident_80024338(acting, object, a2, a3), 0x8011433C, 2);
        if (!answer) {
            v0 = 1;
            goto finish;
        }
        v0 = 1;
        BLOCK(0x80114344, 4);
        offset = other_offset;
        // A +3 of exactly 1 picks -88; other values keep -30.
        if (object->byte_03() != 1) goto write_offset;
        BLOCK(0x80114354, 1);
        offset = byte_3_is_1_offset;
    write_offset:
        JOIN(0x80114358, 14);
        acting->offset_value() = offset;
        acting->push_value() = u16(object->horizontal_radius()) + u16(acting->horizontal_radius()) - value_12;
        // The object is marked at +0x5E here, not through contact() as in the two routines above.
        // The push follows the rule of part 0 contacts: 40 + 30 - 12 = 58.
        object->byte_5E() = 1;
        acting->contact_kind() = kind_1;
        contact_object_ptr = object;
        end_walk();
        v0 = scratchpad;
    finish:
        JOIN(0x80114390, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_80113DD8, stage_d_passes::acting_against_list_b());
BODY(stage_d, func_8011415C, stage_d_passes::mark_part_0_contact());
BODY(stage_d, func_80114290, stage_d_passes::mark_part_2_or_3_contact());
BODY(stage_d, func_80114320, stage_d_passes::mark_contact_with_vertical_offset());
