// Contact routines over one object's part records: two walks from entry 2 on, a test of part 1, and tests of parts 1
// and 0.
#include "game/stage-d/passes.h"
#include "game/stage-d/routines.h"

namespace stage_d_passes {
namespace {

constexpr int first_walked_part = 2;
constexpr int resident_80074590_a0 = 141;
constexpr int flagging_answer = 2;  // what a test of contact_tilted_box answers when it flags the object

constexpr Frame walk_frame{40, 16, s0, s1, s2, s3, ra};
constexpr Ref<Actor> acting{s3};
constexpr Ref<ListObject> object{s2};
constexpr Int index{s1}, count{v1}, answer{v0};
constexpr Ref<Actor> part_slot{s0};  // the object moved on by four bytes a part: part_slot->part(0) is part `index`
constexpr Ref<WalkedPart> part{a2}, last_part{v0};

/// Entries 2 to n - 2; the last of them goes to resident_80022E04 instead when entry n - 1 has +0x16 = 0.
Answer walk_parts_and_turn() {
    ROUTINE(0x8011454C, 14) {
        walk_frame.open();
        acting = a0, object = a1;
        count = object->part_count(), index = first_walked_part, part_slot = object + 4 * first_walked_part;
        if (!(answer = first_walked_part < count - 1)) goto finish;
        do {
            BLOCK(0x80114584, 6);
            part = part_slot->part(0);
            answer = count - 2;
            if (part->state() == walk_ends) goto finish;
            BLOCK(0x8011459C, 2);
            if (index != count - 2) goto call_8001F650;
            BLOCK(0x801145A4, 8);
            last_part = object->part(count - 1);
            if (last_part->state() != 0) goto call_8001F650;
            BLOCK(0x801145C4, 2);
            CALL(resident_80022E04(acting, object, part), 0x801145CC, 2);
            if (!answer) goto next_part;
            BLOCK(0x801145D4, 6);
            object->contact_mark_29() = 1;
            CALL(measure_turn(acting->heading()), 0x801145EC, 2);
            object->turn_result() = answer;
            goto finish;
        call_8001F650:
            BLOCK(0x801145F4, 2);
            JOIN(0x801145FC, 2);
            CALL(resident_8001F650(acting, object, part), 0x80114604, 2);
            if (answer) goto finish;
        next_part:
            BLOCK(0x8011460C, 6);
            count = object->part_count(), ++index, part_slot = part_slot + 4;
        } while ((answer = index < count - 1));
    finish:
        BLOCK(0x80114624, 7);
        return walk_frame.ret();
    }
}

/// Every part from entry 2 on; the first with a contact goes to resident_8001E860, then resident_80074590(141, 0, 0)
/// is called and the object pass ends.
Answer walk_parts_and_hand_over() {
    ROUTINE(0x801146E0, 12) {
        walk_frame.open();
        acting = a0, object = a1;
        count = object->part_count(), index = first_walked_part;
        if (!(answer = first_walked_part < count)) goto finish;
        BLOCK(0x80114710, 1);
        part_slot = object + 4 * first_walked_part;
        do {
            JOIN(0x80114714, 6);
            part = part_slot->part(0);
            if ((answer = part->state()) == walk_ends) goto finish;
            BLOCK(0x8011472C, 2);
            CALL(resident_80022E04(acting, object, part), 0x80114734, 2);
            ++index;
            if (answer) {
                BLOCK(0x8011473C, 5);
                CALL(resident_8001E860(acting, object, part_slot->part(0), 0), 0x80114750, 4);
                CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80114760, 3);
                end_walk();
                v0 = scratchpad;
                goto finish;
            }
            BLOCK(0x8011476C, 5);
            if (!(answer = index < object->part_count())) goto finish;
            part_slot = part_slot + 4;
        } while (true);
    finish:
        BLOCK(0x80114780, 7);
        return walk_frame.ret();
    }
}

Answer contact_part_1() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> list_object{a1};

    ROUTINE(0x80114640, 5) {
        frame.open();
        CALL(contact_linked_cylinder(a0, list_object, list_object->part(1), a3), 0x80114654, 4);
        return frame.ret();
    }
}

/// The test with the sideways push on part 1, then the one without on part 0; the object is flagged when one of them
/// answers 2.
Answer contact_parts_1_and_0() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ListObject> list_object{s0};
    constexpr Ref<Actor> acting_record{s1};

    ROUTINE(0x80114664, 10) {
        frame.open();
        list_object = a1, acting_record = a0;
        a2 = list_object->part(1);
        list_object->contact_mark_29() = 0;  // as the call is made
        CALL(contact_tilted_box(acting_record, list_object, a2, 1), 0x8011468C, 3);
        if (answer == flagging_answer) {
            v0 = 1;
            BLOCK(0x80114698, 2);
            goto mark;
        }
        v0 = 1;
        BLOCK(0x801146A0, 5);
        CALL(contact_tilted_box(acting_record, list_object, list_object->part(0), 0), 0x801146B4, 3);
        if (answer != flagging_answer) {
            v0 = answer == 0 ? 2 : 1;
            goto finish;
        }
        BLOCK(0x801146C0, 2);
        v0 = 1;
    mark:
        JOIN(0x801146C8, 1);
        list_object->contact_mark_29() = answer;
    finish:
        JOIN(0x801146CC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_8011454C, stage_d_passes::walk_parts_and_turn());
BODY(stage_d, func_80114640, stage_d_passes::contact_part_1());
BODY(stage_d, func_80114664, stage_d_passes::contact_parts_1_and_0());
BODY(stage_d, func_801146E0, stage_d_passes::walk_parts_and_hand_over());
