// The primary chain against lists 0 and 1. The type of the list object picks the handler; a contact ends the walk
// of the list for that chain record, and the next record starts afresh.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr Table<u32> list_0_handlers{0x801093C8}, list_1_handlers{0x80109488};
// Both are counts, compared unsigned with `>=`, so the last types with a table entry are 47 and
// 101.
constexpr int list_0_types = 48, list_1_types = 102;
constexpr int first_walked_part = 2;
constexpr int flags_value = 2;  // written to a list object's +0x00 when resident_80022F04 answers nonzero
constexpr int value_141 = 141;
constexpr int mark_with_5E = 0x81;  // the mark when the chain record's byte +0x5E is nonzero

constexpr Routine support_push_or_face_contact{0x801125EC}, touch_swing_point{0x80110024},
    test_surface_contact{0x80134C5C}, contact_two_parts{0x80110298}, contact_sloped_part{0x8010FB88},
    contact_with_placement{0x8010DE0C};

// The list 0 pass binds its record to s1 and its entry to s2. The list 1 pass needs those two
// registers for its part walk and so keeps its own record in s3 and its entry in s6; object,
// answer and type serve both passes.
constexpr Ref<ChainRecord> chain{s1};
constexpr Ref<ListObject> object{s0};
constexpr Entry entry{s2};
constexpr Int answer{v0}, type{v1};

/// A chain record takes part while bit 0 of its +0x00 is set; the pass also passes over one whose +0x2B is set.
bool takes_part(Ptr<Actor> record) { return record->flags() & ActorFlag::takes_part; }

// Two nested walks: the outer one follows next() from primary_object_ptr until it is null, the
// inner one steps through list 0 while object_pass_cursor is nonzero. Nothing is answered to the
// caller; results stay in the records and objects. An empty list or a null chain leaves before any
// record is looked at.
Answer chain_against_list_0() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int wide_count{v0};

    ROUTINE(0x80113700, 10) {
        wide_count = lists_0->wide_count_a();
        frame.open();
        // Tested before the chain pointer is read, so an empty list 0 costs no walk over the
        // records.
        if (s16(wide_count) == 0) goto finish;
        BLOCK(0x80113728, 5);
        chain = primary_object_ptr, s3 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x8011373C, 2);
        s4 = list_0_handlers;
        do {
            JOIN(0x80113744, 5);
            if (!takes_part(chain)) goto next_record;
            BLOCK(0x80113758, 4);
            if (chain->byte_2B()) goto next_record;
            BLOCK(0x80113768, 8);
            // The walk is set up again for each record. That is what lets a later record meet the
            // objects that an earlier record's walk never reached.
            if (!begin_list_a(entry, lists_0)) goto next_record;
            do {
                BLOCK(0x80113788, 9);
                // Nothing else in this loop moves the entry on, so this step has to run for each
                // object, including one that is then passed over.
                if (!take_active(entry, object)) goto loop_tail;
                BLOCK(0x801137AC, 5);
                // `next` expects the scratchpad's base in v0. Each path either loads it before
                // jumping there or goes through `loop_tail`, which loads it; a new handler has to
                // do the same.
                v0 = scratchpad;
                if (u32(type = object->type_02()) >= list_0_types) goto next;
                BLOCK(0x801137C0, 6);
                JUMP_OUT(list_0_handlers[type])
                CASE(0x801137D8, 4) {
                    // The answer is not read here. Whether the walk goes on depends only on
                    // object_pass_cursor when the loop's test is reached, as in the other cases
                    // that go straight to `next` after their call.
                    CALL(resident_8002192C(chain, object, 0), 0x801137E8, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x801137F0, 4) {
                    CALL(resident_80021AB0(chain, object, 1), 0x80113800, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113808, 3) {
                    CALL(resident_80022F04(chain, object), 0x80113814, 2);
                    // The answer and the scratchpad's base share v0, so the test has to come
                    // before the load.
                    if (!answer) {
                        v0 = scratchpad;
                        goto next;
                    }
                    v0 = scratchpad;
                    BLOCK(0x8011381C, 5);
                    // These are the arguments of the call at `common_tail`. This case differs from
                    // the later one with the same test in that it leaves the object's +0x2B and
                    // direction alone.
                    a0 = chain, a1 = object, a2 = 0, a3 = 0;
                    goto common_tail;
                }
                CASE(0x80113830, 4) {
                    CALL(resident_80021394(chain, object, 256), 0x80113840, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113848, 4) {
                    CALL(resident_800216B4(chain, object, 0), 0x80113858, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113860, 3) {
                    CALL(resident_80022F04(chain, object), 0x8011386C, 2);
                    if (!answer) {
                        v0 = scratchpad;
                        goto next;
                    }
                    v0 = scratchpad;
                    BLOCK(0x80113874, 9);
                    object->byte_2B() = 1;
                    // The heading is cut down by four bits, as in 0x0800 >> 4 = 0x80. The case
                    // then runs on into `common_tail`, so both cases that test with
                    // resident_80022F04 finish with the same call and end the walk.
                    object->direction() = u16(chain->heading()) >> 4;
                }
                END_JUMP
            common_tail:
                JOIN(0x80113898, 2);
                CALL(resident_8001E860(chain, object, 0, 0), 0x801138A0, 1);
                end_walk();
            loop_tail:
                JOIN(0x801138A4, 1);
                v0 = scratchpad;
            next:
                JOIN(0x801138A8, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x801138B8, 4);
        } while ((chain = chain->next()));
    finish:
        BLOCK(0x801138C8, 8);
        return frame.ret();
    }
}

/// Whether the list object is the one that main_actor's +0x158 holds; a chain record whose +0x02 is 0 does not ask.
bool is_main_actor_158(Ptr<Actor> record) { return main_actor->word_158() == record.address; }

// Built like the list 0 pass, with more handlers. They leave in one of four ways: `next` when v0
// already holds the scratchpad's base, `list_step` when it still has to be loaded, `ends_walk`
// after a contact that was marked in place, and `hit_part` after a hit in the part walk.
Answer chain_against_list_1() {
    constexpr Frame frame{56, 16, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<ChainRecord> record{s3};
    constexpr Entry slot{s6};
    constexpr Int wide_count{v0}, index{s1};
    constexpr Ref<Actor> part_slot{s2};  // the object moved on by four bytes a part: part_slot->part(0) is part `index`
    constexpr Ref<WalkedPart> part{a2};

    STORES(0x80113AEC);
    ROUTINE(0x801138E8, 14) {
        wide_count = lists_1->wide_count_a();
        frame.open();
        if (s16(wide_count) == 0) goto finish;
        BLOCK(0x80113920, 5);
        record = primary_object_ptr, s5 = scratchpad;
        if (!record) goto finish;
        BLOCK(0x80113934, 3);
        fp = main_actor, s7 = 2;
        do {
            JOIN(0x80113940, 5);
            if (!takes_part(record)) goto next_record;
            BLOCK(0x80113954, 4);
            if (record->byte_2B()) goto next_record;
            BLOCK(0x80113964, 8);
            if (!begin_list_a(slot, lists_1)) goto next_record;
            do {
                BLOCK(0x80113984, 9);
                if (!take_taking_part(slot, object)) goto list_step;
                BLOCK(0x801139A8, 5);
                if (u32(type = object->type_02()) >= list_1_types) goto list_step;
                BLOCK(0x801139BC, 8);
                JUMP_OUT(list_1_handlers[type])
                CASE(0x801139DC, 4) {
                    if (record->byte_02() == 0) goto support_case;
                    BLOCK(0x801139EC, 4);
                    // Only a record whose +0x02 is nonzero gets here, and for it the object is
                    // passed over without a contact test. The same guard stands before the next
                    // case.
                    if (is_main_actor_158(object)) goto list_step;
                    BLOCK(0x801139FC, 1);
                support_case:
                    JOIN(0x80113A00, 2);
                    CALL(support_push_or_face_contact(record, object), 0x80113A08, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113A10, 4) {
                    if (record->byte_02() == 0) goto part_case;
                    BLOCK(0x80113A20, 4);
                    if (is_main_actor_158(object)) goto list_step;
                    BLOCK(0x80113A30, 1);
                part_case:
                    JOIN(0x80113A34, 4);
                    CALL(resident_80020F7C(record, object, object->part(0), 0x1200), 0x80113A44, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113A4C, 4) {
                    CALL(touch_swing_point(record, object, object->part(0)), 0x80113A5C, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113A64, 3) {
                    CALL(test_surface_contact(record, object), 0x80113A70, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113A78, 5) {
                    CALL(resident_80021150(record, object, object->part(1), 0x200), 0x80113A8C, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113A94, 4) {
                    CALL(resident_8002313C(record, object, object->part(0)), 0x80113AA4, 2);
                    // This test only answers whether there is a contact. The response follows in a
                    // second call, and the marks come from the case below.
                    if (!answer) {
                        v0 = scratchpad;
                        goto next;
                    }
                    BLOCK(0x80113AAC, 5);
                    CALL(resident_8001E860(record, object, object->part(0), 0x400), 0x80113AC0);
                    goto mark;
                }
                // Entered from the table, this case makes no test of its own: an active object of
                // such a type is marked at once and ends the record's walk.
                CASE(0x80113AC0, 10) {
                mark:
                    object->byte_2B() = 1;
                    // No line in this routine writes contact_angle; it is used as the calls before
                    // it left it.
                    object->direction() = to_byte_angle(contact_angle);
                    if (!record->byte_5E()) goto ends_walk;
                    BLOCK(0x80113AE8, 2);
                    // Replaces the 1 just written. 0x81 keeps bit 0 set and adds bit 7, so a
                    // reader that compares with 1 sees only the plain mark.
                    object->byte_2B() = mark_with_5E;
                    goto ends_walk;
                }
                CASE(0x80113AF0, 3) {
                    CALL(contact_two_parts(record, object), 0x80113AFC, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113B04, 4) {
                    CALL(contact_sloped_part(record, object, object->part(0)), 0x80113B14, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113B1C, 5) {  // the parts from entry 2 on, up to one whose state ends the walk
                    // With a part count of 5, parts 2, 3 and 4 can be tested; with a count of 2 or
                    // less the walk does not start. Unlike the part walks of the other passes,
                    // this one includes the last part.
                    index = first_walked_part;
                    if (!(first_walked_part < object->part_count())) goto list_step;
                    BLOCK(0x80113B30, 1);
                    part_slot = object + 4 * first_walked_part, s4 = part_slot;
                    do {
                        JOIN(0x80113B34, 7);
                        part = part_slot->part(0);
                        if (part->state() == walk_ends) goto list_step;
                        BLOCK(0x80113B50, 2);
                        CALL(resident_80022E04(record, object, part), 0x80113B58, 2);
                        // The index moves on before the answer is looked at, but part_slot does
                        // not. On a hit the index is therefore one too high, while
                        // part_slot->part(0) is still the part that was hit.
                        ++index;
                        if (answer) goto hit_part;
                        BLOCK(0x80113B60, 5);
                        part_slot = part_slot + 4, s4 = part_slot;
                    } while (index < object->part_count());
                    BLOCK(0x80113B74, 2);
                    goto list_step;
                }
                CASE(0x80113B7C, 3) {
                    CALL(resident_80023618(record, object), 0x80113B88, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113B90, 4) {
                    CALL(resident_800216B4(record, object, 0), 0x80113BA0, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80113BA8, 3) {
                    CALL(resident_80022F04(record, object), 0x80113BB4, 2);
                    if (!answer) {
                        v0 = scratchpad;
                        goto next;
                    }
                    BLOCK(0x80113BBC, 3);
                    // On a contact the list object itself is put into a new state: +0x00 and the
                    // main state become 2 and the state starts at 0. No response call is made for
                    // the record.
                    object->flags() = flags_value;
                    object->main_state() = 2;
                    object->state() = 0;
                    goto ends_walk;
                }
                CASE(0x80113BFC, 3) {
                    // The answer is dropped, and v0 is loaded again at `list_step`.
                    CALL(contact_with_placement(record, object), 0x80113C08);
                    goto list_step;
                }
                END_JUMP
            hit_part:
                BLOCK(0x80113BD0, 5);
                // The part is read again through part_slot, which lives in a saved register; a2,
                // which held it during the walk, need not survive the test's call.
                CALL(resident_8001E860(record, object, part_slot->part(0), 0), 0x80113BE4, 4);
                CALL(resident_80074590(value_141, 0, 0), 0x80113BF4, 2);
                end_walk();
                v0 = scratchpad;
                goto next;
            ends_walk:
                JOIN(0x80113BC8, 2);
                end_walk();
                v0 = scratchpad;
                goto next;
            list_step:
                // Reached with anything in v0, so the base is loaded here before the loop's test.
                BLOCK(0x80113C08, 1);
                v0 = scratchpad;
            next:
                JOIN(0x80113C0C, 4);
            } while (object_pass_cursor != 0);
        next_record:
            // Passed-over records come here too, so the step to next() is shared by all ways out
            // of a record.
            BLOCK(0x80113C1C, 4);
        } while ((record = record->next()));
    finish:
        BLOCK(0x80113C2C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

// run_object_passes calls this address first and the list 1 pass right after it, so changes made
// by list 0 contacts are already in place when list 1 is walked.
BODY(stage_d, func_80113700, stage_d_passes::chain_against_list_0());
BODY(stage_d, func_801138E8, stage_d_passes::chain_against_list_1());
