// The main actor against the first and the second object list. Types pick the handlers through tables; in the
// second list most hand the main actor, the object and one of its part records to a contact or support routine.
#include "game/stage-d/passes.h"
#include "game/stage-d/routines.h"

namespace stage_d_passes {
namespace {

constexpr Table<u32> first_list_cases{0x801090E0}, second_list_cases{0x80109230};
// The first table starts at type 3, so its 84 entries cover types 3 to 86. The second is indexed
// by the type itself and covers types 0 to 101. Each bound has to match the length of its table,
// because it is the only check made before the jump.
constexpr int first_case_type = 3, first_list_types = 84, second_list_types = 102;
// What the special reaction passes to resident_8001FDB4 with the object, and the first argument of the knock-back's
// resident_8004ED94 call.
constexpr int special_reaction_a1 = -32767, special_reaction_a2 = 16, special_reaction_a3 = 32;
constexpr int knock_back_call = 42;
constexpr int marking_answer = 2;  // what a part test answers for the contact that marks the object
constexpr u16 part_2_support = 16, part_3_support = 32;
// Bit 7 on top of the 1 written for part 2, so the mark tells which of the two parts was met.
constexpr int part_3_mark = 0x81;
constexpr int first_walked_part = 2;

constexpr Routine push_out_beside{0x80111304}, offset_cylinder_handler{0x8010E258}, push_out_or_knock_back{0x8010EA80};
constexpr Routine contact_circling_cylinder{0x8010EC58}, clamp{0x80134990}, keep_off_segment{0x8010F608},
    ring_hold_or_progress_trigger{0x8010DCB8};

constexpr Ref<ListObject> object{s0};
// Both names are plain registers: answer is v0, where a call leaves its result, and index is v1. A
// call may overwrite either, so their values must be used before the next call.
constexpr Int answer{v0}, index{v1};

// Walks the first list once. A class 9 object is handled before its type is looked at, and the
// other objects go through the table. The frame lists each s register that the body writes, since
// a caller expects those back unchanged.
Answer main_actor_over_first_list() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry entry{s2};

    ROUTINE(0x801130C4, 17) {
        frame.open();
        actor = a0;
        // The loop tests its cursor only at the bottom, so a list that cannot be begun has to
        // bypass it entirely.
        if (!begin_list_a(entry, lists_0)) goto finish;
        BLOCK(0x80113108, 5);
        s3 = scratchpad, s5 = first_list_cases, s4 = area_number.address;
        do {
            JOIN(0x8011311C, 9);
            // Nothing else in the loop steps entry or object_pass_cursor, so this call has to move
            // the walk on even for an object that it turns down.
            if (!take_taking_part(entry, object)) goto skipped;
            BLOCK(0x80113140, 4);
            if (object->class_0C() == class_9) {
                BLOCK(0x80113150, 5);
                // One set bit of the mask is enough to leave the object alone.
                if (actor->flag_bits() & MainStatus::bits_8200) goto skipped;
                BLOCK(0x80113164, 3);
                CALL(push_out_beside(actor, object), 0x80113170, 2);
                goto next;
            }
            BLOCK(0x80113178, 6);
            // The unsigned comparison checks both ends at once: type 2 gives -1, which becomes
            // 0xFFFFFFFF and is skipped, type 3 gives index 0, and type 86 gives 83, the last one
            // allowed.
            if (u32(index = object->type_02() - first_case_type) >= first_list_types) goto skipped;
            BLOCK(0x80113190, 5);
            JUMP_OUT(first_list_cases[index])
            CASE(0x801131A4, 3) {
                CALL(offset_cylinder_handler(actor, object), 0x801131B0, 2);
                goto next;
            }
            CASE(0x801131B8, 3) {
                CALL(resident_800235A0(actor, object), 0x801131C4, 2);
                goto next;
            }
            CASE(0x801131CC, 4) {
                CALL(resident_8001F40C(actor, object, 1), 0x801131DC, 3);
                // A negative answer means no reaction, and the walk goes on to the next object.
                if (answer < 0) goto next;
                BLOCK(0x801131E8, 5);
                // Comes before the tests below, so the walk ends on this object even when they
                // then refuse the knock-back.
                end_walk();
                if (progress_800BF9E5 != special_reaction_mode) goto knock_back;
                BLOCK(0x801131FC, 4);
                if (actor->reaction_gate() != 1) goto knock_back;
                BLOCK(0x8011320C, 3);
                // This is still the answer of resident_8001F40C, so nothing since that call may
                // write v0. Only 0 and 1 get the special reaction; 2 or more takes the knock-back
                // path even in the special mode.
                if (answer >= 2) goto knock_back;
                BLOCK(0x80113218, 4);
                CALL(resident_8001FDB4(object, special_reaction_a1, special_reaction_a2, special_reaction_a3),
                     0x80113228, 2);
                goto next;
            knock_back:
                BLOCK(0x80113230, 1);
                JOIN(0x80113234, 4);
                // The knock-back needs all four conditions: object_gate_byte zero, the blocking
                // flag clear, reaction_gate below the bar, and no contact kind set. Failing one
                // leaves the actor as it is.
                if (object_gate_byte) goto next;
                BLOCK(0x80113244, 5);
                if (actor->flags() & blocks_knock_back) goto next;
                BLOCK(0x80113258, 5);
                if (actor->reaction_gate() >= bars_knock_back) goto next;
                BLOCK(0x8011326C, 4);
                if (actor->contact_kind()) goto next;
                BLOCK(0x8011327C, 4);
                // The special mode leaves out only the resident_8004ED94 call. An answer of 2 in
                // that mode, for example, still reaches knock_back once the four conditions hold.
                if (progress_800BF9E5 == special_reaction_mode) goto knocked;
                BLOCK(0x8011328C, 2);
                CALL(resident_8004ED94(knock_back_call, 65), 0x80113294);
            knocked:
                BLOCK(0x80113294, 13);
                knock_back(actor);
                goto next;
            }
            CASE(0x801132C8, 4) {
                // Only the argument registers are loaded here, because two cases share one call
                // below and differ just in a2, 0 here and 2 in the other.
                a0 = actor, a1 = object, a2 = 0;
                goto call_80020364;
            }
            CASE(0x801132D8, 3) {
                CALL(resident_800205CC(actor, object), 0x801132E4, 2);
                goto next;
            }
            CASE(0x801132EC, 3) {
                CALL(push_out_or_knock_back(actor, object), 0x801132F8, 2);
                goto next;
            }
            CASE(0x80113300, 3) {
                // Falls through to the shared call, so this has to remain the last case before the
                // label.
                a0 = actor, a1 = object, a2 = 2;
            }
            END_JUMP
        call_80020364:
            JOIN(0x8011330C, 2);
            CALL(resident_80020364(a0, a1, a2), 0x80113314);
        skipped:
            BLOCK(0x80113314, 1);
        next:
            JOIN(0x80113318, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x80113328, 9);
        return frame.ret();
    }
}

// Walks the second list once. Several cases leave their result in the object's contact_mark_29,
// and in the case that walks the parts also in its turn_result.
Answer main_actor_over_second_list() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<MainActor> actor{s3};
    constexpr Entry entry{s7};
    // count shares v1 with index, and last_part below shares v0 with answer, so the type index is
    // lost once a count is loaded, and an earlier answer once the last part is.
    constexpr Int part_index{s1}, count{v1};
    constexpr Ref<Actor> part_slot{
        s2};  // the object moved on by four bytes a part: part_slot->part(0) is part `part_index`
    constexpr Ref<WalkedPart> part{a2}, last_part{v0};

    ROUTINE(0x8011334C, 19) {
        frame.open();
        actor = a0;
        if (!begin_list_a(entry, lists_1)) goto finish;
        BLOCK(0x80113398, 3);
        s4 = 2, s5 = 1, s6 = scratchpad;
        do {
            JOIN(0x801133A4, 9);
            if (!take_taking_part(entry, object)) goto next;
            BLOCK(0x801133C8, 5);
            // No first type is subtracted here, so type 0 uses entry 0 and type 101 the last
            // entry.
            if (u32(index = object->type_02()) >= second_list_types) goto next;
            BLOCK(0x801133DC, 7);
            JUMP(second_list_cases[index])
            CASE(0x801133F8, 5) {
                // Cleared before the tests, so that the mark stays 0 on each path that finds no
                // marking contact, including the riding one.
                object->contact_mark_29() = 0;
                if (actor->riding()) {
                    BLOCK(0x8011340C, 4);
                    // While riding, the actor is placed only on the object that supports it; other
                    // objects of this case get no contact test.
                    if (support_object_ptr != object) goto next;
                    BLOCK(0x8011341C, 4);
                    CALL(place_on_sloped_object(actor, object, object->part(1)), 0x8011342C, 2);
                    goto next;
                }
                BLOCK(0x80113434, 4);
                CALL(resolve_platform_contact(actor, object, object->part(2)), 0x80113444, 2);
                // The answer has three outcomes: 0 moves on to part 3, 2 marks the object, and
                // another value ends the case with the mark still 0.
                if (answer == 0) goto part_3;
                BLOCK(0x8011344C, 2);
                if (answer != marking_answer) goto next;
                BLOCK(0x80113454, 5);
                object->contact_mark_29() = 1;
                // The code is replaced only when it is already nonzero: a 32 becomes 16 here,
                // while a 0 stays 0.
                if (at<s16>(support_part_code.address) == 0) goto next;
                BLOCK(0x80113468, 2);
                support_part_code = part_2_support;
                goto next;
            part_3:
                BLOCK(0x80113470, 5);
                // Part 3 is tried only after part 2 answered 0, and only for objects that carry
                // this flag. If it then answers 2, the mark becomes 0x81 and a nonzero support
                // code becomes 32.
                if (!(object->part_flags() & tests_part_3)) goto next;
                BLOCK(0x80113484, 4);
                CALL(resolve_platform_contact(actor, object, object->part(3)), 0x80113494, 2);
                if (answer != marking_answer) goto next;
                BLOCK(0x8011349C, 6);
                object->contact_mark_29() = part_3_mark;
                if (at<s16>(support_part_code.address) == 0) goto next;
                BLOCK(0x801134B4, 2);
                support_part_code = part_3_support;
                goto next;
            }
            CASE(0x801134BC, 4) {
                CALL(resident_8001F650(actor, object, object->part(0)), 0x801134CC, 2);
                goto next;
            }
            CASE(0x801134D4, 4) {
                CALL(contact_circling_cylinder(actor, object, object->part(0)), 0x801134E4, 2);
                goto next;
            }
            CASE(0x801134EC, 4) {
                CALL(touch_at_linked_record(actor, object, object->part(0)), 0x801134FC, 2);
                goto next;
            }
            CASE(0x80113504, 6) {
                a2 = object->part(1);
                object->contact_mark_29() = 0;  // as the call is made
                CALL(contact_tilted_box(actor, object, a2, 1), 0x8011351C, 2);
                // Anything but 2 goes on to part 0, even another nonzero answer, unlike in the
                // platform case above. Part 1 is called with a last argument of 1 and part 0 with
                // 0.
                if (answer != marking_answer) goto part_0_test;
                BLOCK(0x80113524, 2);
                object->contact_mark_29() = 1;
                goto next;
            part_0_test:
                BLOCK(0x8011352C, 4);
                CALL(contact_tilted_box(actor, object, object->part(0), 0), 0x8011353C, 2);
                if (answer != marking_answer) goto parts_done;
                BLOCK(0x80113544, 2);
                object->contact_mark_29() = 1;
            parts_done:
                JOIN(0x8011354C, 2);
                goto next;
            }
            CASE(0x80113554, 3) {
                CALL(clamp(actor, object), 0x80113560, 2);
                goto next;
            }
            CASE(0x80113568, 4) {
                CALL(keep_off_segment(actor, object, object->part(0)), 0x80113578, 2);
                goto next;
            }
            CASE(0x80113580, 3) {
                CALL(resident_8001FAE0(actor, object), 0x8011358C, 2);
                goto next;
            }
            CASE(
                0x80113594,
                6) {  // the part walk from part 2 on; part n - 2 goes to resident_80022E04 when part n - 1's +0x16 is 0
                count = object->part_count(), part_index = first_walked_part;
                // Eight bytes on, so part_slot->part(0) reads the same word as object->part(2).
                part_slot = object + 4 * first_walked_part;
                // The last part is never tested for contact itself. With 3 parts the walk does not
                // start, with 4 it tests part 2 alone, and with 5 it tests parts 2 and 3.
                if (!(first_walked_part < count - 1)) goto no_action;
                do {
                    BLOCK(0x801135AC, 6);
                    part = part_slot->part(0);
                    // This state ends the walk over the object's parts, rather than skipping one
                    // part.
                    if (part->state() == walk_ends) goto no_action;
                    BLOCK(0x801135C4, 2);
                    // Only the last part the walk can reach qualifies for the special call; with 5
                    // parts that is part 3, and part 4 supplies the state checked next.
                    if (part_index != count - 2) goto plain_test;
                    BLOCK(0x801135CC, 9);
                    last_part = object->part(count - 1);
                    if (last_part->state() != 0) goto plain_test;
                    BLOCK(0x801135F0, 2);
                    CALL(resident_80022E04(actor, object, part), 0x801135F8, 2);
                    // After a zero answer the index steps to count - 1, so the loop ends without a
                    // plain test of this part.
                    if (!answer) goto next_part;
                    BLOCK(0x80113600, 5);
                    // In this case the mark is written only on a hit; a miss leaves its earlier
                    // value.
                    object->contact_mark_29() = 1;
                    CALL(measure_turn(actor->heading()), 0x80113614, 2);
                    object->turn_result() = answer;
                    goto no_action;
                plain_test:
                    BLOCK(0x8011361C, 2);
                    CALL(resident_8001F650(actor, object, part), 0x80113624, 2);
                    // The first part that is hit ends the object's turn, so later parts go
                    // untested.
                    if (answer) goto next;
                next_part:
                    BLOCK(0x8011362C, 6);
                    // The count is read again because v1 does not survive the calls. part_slot
                    // must advance together with part_index, or the part tested and the index
                    // compared would drift apart.
                    count = object->part_count(), ++part_index, part_slot = part_slot + 4;
                } while (part_index < count - 1);
                BLOCK(0x80113644, 2);
                goto no_action;
            }
            CASE(0x8011364C, 4) {
                CALL(contact_linked_cylinder(actor, object, object->part(1)), 0x8011365C, 2);
                goto next;
            }
            CASE(0x80113664, 3) {
                CALL(resident_80020868(actor, object), 0x80113670, 2);
                goto next;
            }
            CASE(0x80113678, 3) {
                CALL(resident_8002311C(actor, object), 0x80113684, 2);
                goto next;
            }
            CASE(0x8011368C, 3) {
                CALL(resident_80020B08(actor, object), 0x80113698, 2);
                goto next;
            }
            CASE(0x801136A0, 3) {
                CALL(ring_hold_or_progress_trigger(actor, object), 0x801136AC, 2);
                goto next;
            }
            // The last case has no jump of its own and runs on through no_action to the loop test.
            CASE(0x801136B4, 3) CALL(resident_8001FC50(actor, object), 0x801136C0);
            ALSO(0x801136C0);
            END_JUMP
        no_action:
            BLOCK(0x801136C0, 1);
            v0 = scratchpad;
        next:
            JOIN(0x801136C4, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x801136D4, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_801130C4, stage_d_passes::main_actor_over_first_list());
BODY(stage_d, func_8011334C, stage_d_passes::main_actor_over_second_list());
