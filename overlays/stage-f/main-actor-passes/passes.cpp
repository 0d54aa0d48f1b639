// The main actor's walks over list A of the first and of the second object list descriptor, and its search for a
// record that it touches.
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/contact_window.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_f_passes {
namespace {

constexpr int kind_84 = 84, kind_8 = 8;
constexpr int kind_23 = 23, kind_205 = 205, kind_50 = 50;  // the search's candidates
constexpr int found_mark = 2;                              // in the found record's contact mark
// The first is added to the actor's contact radius, the second to both the height difference and
// the span of the vertical window.
constexpr int inline_reach = 200, window_320 = 320;

/// Which handler block each kind of the second list leads to, from kind 9 on.
constexpr Table<u32> contact_kind_table{0x80108FA0};
// The table covers kinds 9 to 103, as index 0 to 94.
constexpr int tabled_kinds_from = 9, tabled_kinds = 95;

// Handlers are called through their stage F addresses, so each constant has to agree with the
// address at which the handler's ROUTINE starts.
constexpr Routine class_9_contact{0x8010C1C8}, kind_8_contact{0x8010BAD0};
constexpr Routine push_out_then_post{0x8010B944}, push_apart{0x8010C0B8}, solid_box_contact{0x8010AFFC},
    post_on_touch{0x8010BE08}, post_then_push_out{0x8010BF14}, wall_or_top_contact{0x8010A8F0},
    post_on_bits_then_push_out{0x8010BC9C}, platform_contact{0x8010ABE4};

/// The main actor against list A of the first descriptor: records whose +0x0C is 9, kind 8, and kind 84, which pushes
/// it out when resident_80022F04 reports a contact.
Answer first_list_contact_pass() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<MainActor> actor{s2};
    constexpr Entry entry{s3};
    constexpr Ref<Actor> record{s1};
    constexpr Int kind{v1};

    ROUTINE(0x8010C584, 15) {
        frame.open();
        actor = a0, s4 = scratchpad, s5 = scratchpad;
        // The loop tests its cursor only at the bottom, so an empty list has to be turned away
        // before the first pass.
        if (!begin_list_a(entry, lists_0)) goto finish;
        do {
            BLOCK(0x8010C5C0, 11);
            if (!take_taking_part_counted(entry, record)) goto next;
            BLOCK(0x8010C5EC, 4);
            // The +0x0C test comes before the kind tests, so a record with 9 there goes to
            // class_9_contact even when its kind is 8 or 84.
            if (record->contact_class() != overlay_contact_value_0C) goto by_kind;
            BLOCK(0x8010C5FC, 5);
            CALL(class_9_contact(actor, record), 0x8010C610, 2);
            goto next;
        by_kind:
            BLOCK(0x8010C618, 4);
            if ((kind = record->kind()) == kind_8) goto kind_8_record;
            BLOCK(0x8010C628, 2);
            // Kinds other than 8 and 84 get no contact handling in this walk.
            if (kind != kind_84) goto next;
            BLOCK(0x8010C630, 3);
            CALL(resident_80022F04(actor, record), 0x8010C63C, 2);
            if (v0 == 0) goto next;
            BLOCK(0x8010C644, 3);
            RUN(0x8010C650, 0x8010C674, push_out(actor, record, 15));
            goto next;
        kind_8_record:
            BLOCK(0x8010C6B0, 3);
            CALL(kind_8_contact(actor, record), 0x8010C6BC);
        next:
            // object_pass_cursor is shared by the walks in this file and read afresh on each pass.
            // A handler that started another such walk would upset the length of this one.
            BLOCK(0x8010C6BC, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010C6CC, 10);
        return frame.ret();
    }
}

/// The main actor against list A of the second descriptor, each object by the handler that its kind's table word
/// names.
Answer second_list_contact_pass() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<Actor> object{s0};
    constexpr Entry entry{s2};
    constexpr Int index{v0}, distance{v0};

    ROUTINE(0x8010C6F4, 12) {
        frame.open();
        if (!begin_list_a(entry, lists_1)) goto finish;
        BLOCK(0x8010C724, 5);
        // The argument is still read from a0 after begin_list_a, so that step must leave a0
        // unchanged.
        actor = a0, s3 = contact_kind_table;
        do {
            JOIN(0x8010C738, 9);
            if (!take_taking_part(entry, object)) goto next;
            BLOCK(0x8010C75C, 6);
            // The unsigned compare rejects both ends at once: kind 8 gives -1, which becomes a
            // huge number, and kind 104 gives 95. Without it the jump would read outside the
            // table.
            if (u32(index = object->kind() - tabled_kinds_from) >= tabled_kinds) goto next;
            BLOCK(0x8010C774, 5);
            // The table word is itself a block address, and must match one of the CASE addresses
            // or the ALSO address below.
            JUMP(contact_kind_table[index])
            CASE(0x8010C788, 3) {
                CALL(push_out_then_post(actor, object), 0x8010C794, 2);
                goto next;
            }
            CASE(0x8010C79C, 3) {
                CALL(resident_80020868(actor, object), 0x8010C7A8, 2);
                goto next;
            }
            CASE(0x8010C7B0, 3) {
                // push_apart moves its first argument, so the order here makes the main actor give
                // way while the object stays put.
                CALL(push_apart(actor, object), 0x8010C7BC, 2);
                goto next;
            }
            CASE(0x8010C7C4, 3) {
                CALL(resident_8002311C(actor, object), 0x8010C7D0, 2);
                goto next;
            }
            CASE(0x8010C7D8, 3) {
                CALL(resident_80020B08(actor, object), 0x8010C7E4, 2);
                goto next;
            }
            CASE(0x8010C7EC, 3) {
                CALL(resident_80023764(actor, object), 0x8010C7F8, 2);
                goto next;
            }
            CASE(0x8010C800, 3) {
                CALL(solid_box_contact(actor, object), 0x8010C80C, 2);
                goto next;
            }
            CASE(0x8010C814, 3) {
                // This handler leaves the main actor where it is, unlike the next one, which also
                // pushes it out.
                CALL(post_on_touch(actor, object), 0x8010C820, 2);
                goto next;
            }
            CASE(0x8010C828, 3) {
                CALL(post_then_push_out(actor, object), 0x8010C834, 2);
                goto next;
            }
            CASE(0x8010C83C, 3) {
                CALL(wall_or_top_contact(actor, object), 0x8010C848, 2);
                goto next;
            }
            CASE(0x8010C850, 18) {
                // The inline radius and height test: +0x29 and resident_8001F830 come first only when the actor is
                // within its contact radius plus 200 horizontally and within the vertical window; func_8010BC9C runs
                // for every object whose table entry is this block.
                {
                    const s32 dx = s16(actor->x() - object->x());
                    CALL(measure_distance(dx, actor->z() - object->z()), 0x8010C898);
                }
                BLOCK(0x8010C898, 7);
                // The limit is inclusive: with a contact radius of 100, a distance of 300 goes on
                // to the height test and 301 skips it.
                if (actor->contact_radius() + inline_reach < s32(u16(distance))) goto call_8010BC9C;
                BLOCK(0x8010C8B4, 11);
                if (!in_window({actor->y() - object->y() + window_320, u16(actor->vertical_offset()),
                                actor->vertical_span() + window_320}))
                    goto call_8010BC9C;
                BLOCK(0x8010C8E0, 4);
                object->flag_29() = 1;
                CALL(resident_8001F830(actor, object), 0x8010C8F0);
            // Failing the radius or height test leads here and not to next, because the handler
            // makes its own test, with the object's contact radius plus 200 instead of the
            // actor's.
            call_8010BC9C:
                BLOCK(0x8010C8F0, 3);
                CALL(post_on_bits_then_push_out(actor, object), 0x8010C8FC, 2);
                goto next;
            }
            CASE(0x8010C904, 3) {
                CALL(platform_contact(actor, object), 0x8010C910);
            }
            // 0x8010C910 is also the address of next, so a kind whose table word holds it is
            // passed over without a handler.
            ALSO(0x8010C910);
            END_JUMP
        next:
            BLOCK(0x8010C910, 5);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010C924, 7);
        return frame.ret();
    }
}

/// Finds the first record of list B of the first descriptor, then of list B of the second, that the main actor
/// touches.
Answer find_touched_record() {
    // The search takes no argument: it works for the record in main_actor and leaves its result in
    // found_contact_ptr as well as returning it.
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<MainActor> actor{s5};
    constexpr Ref<Actor> record{s0};
    constexpr Entry first_entry{s2}, second_entry{s1};
    constexpr Int mark{s3}, kind{v1}, count{v0};

    ROUTINE(0x8010C3C4, 17) {
        frame.open();
        first_entry = lists_0->list_b();
        count = lists_0->count_b();  // read before found_contact_ptr is cleared
        // Cleared first, because 0 afterwards means that nothing was found, both for the test
        // between the two walks and for the caller.
        found_contact_ptr = 0;
        mark = found_mark, actor = main_actor;
        // Sets the length of the walk and skips it when the list is empty.
        if ((object_pass_cursor = count) == 0) goto first_done;
        do {
            BLOCK(0x8010C408, 10);
            if (!take_taking_part_counted(first_entry, record)) goto next_first;
            BLOCK(0x8010C430, 4);
            // A candidate in the first list needs both the class and one of the two kinds; the
            // second list is judged by kind alone.
            if (record->contact_class() != class_9) goto next_first;
            BLOCK(0x8010C440, 4);
            if ((kind = record->kind()) == kind_23) goto test_first;
            BLOCK(0x8010C450, 2);
            if (kind != kind_205) goto next_first;
        test_first:
            BLOCK(0x8010C458, 10);
            // The test range is twice the record's own contact radius, so a radius of 150 gives
            // 300.
            CALL(resident_8002300C(actor, record, 2 * record->contact_radius()), 0x8010C480, 2);
            if (v0 == 0) goto next_first;
            BLOCK(0x8010C488, 4);
            // No jump leaves the loop on a match; ending the walk makes the test at the bottom
            // fail, so later records cannot replace this one.
            end_walk();
            found_contact_ptr = record;
            record->contact_mark() = mark;
        next_first:
            JOIN(0x8010C498, 4);
        } while (object_pass_cursor != 0);
    first_done:
        BLOCK(0x8010C4A8, 4);
        // A match in the first list takes precedence, and the second list is then not walked at
        // all.
        if (found_contact_ptr != 0) goto finish;
        BLOCK(0x8010C4B8, 6);
        if (!begin_list_b(second_entry, lists_1)) goto finish;
        do {
            BLOCK(0x8010C4D0, 9);
            if (!take_taking_part_counted(second_entry, record)) goto next_second;
            BLOCK(0x8010C4F4, 4);
            if (record->kind() != kind_50) goto next_second;
            BLOCK(0x8010C504, 9);
            CALL(resident_8002300C(actor, record, 2 * record->contact_radius()), 0x8010C528, 2);
            if (v0 == 0) goto next_second;
            BLOCK(0x8010C530, 3);
            found_contact_ptr = record;
            // As in the first walk, this stops the loop at its bottom test, after the mark has
            // been written.
            end_walk();
            record->contact_mark() = mark;
        next_second:
            JOIN(0x8010C53C, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010C54C, 14);
        // Reloaded from the shared pointer, so one exit serves a match in either list and the
        // answer 0 for none.
        v0 = found_contact_ptr;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_passes

// The three passes are bound for stage F alone, at the addresses that their ROUTINE lines give.
BODY(stage_f, func_8010C584, stage_f_passes::first_list_contact_pass());
BODY(stage_f, func_8010C6F4, stage_f_passes::second_list_contact_pass());
BODY(stage_f, func_8010C3C4, stage_f_passes::find_touched_record());
