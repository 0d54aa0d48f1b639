// The passes that test the lists against each other: list 0 against list 1, a list-2 object against lists 1 and 0,
// and the pairs within list 0.
#include "game/contact_steps.h"
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr Table<u32> pair_handlers{0x80109098};
// The last valid type, not a count: it is compared with `>`, so type 16 still has an entry and the
// table has 17.
constexpr int last_pair_type = 16;
// The first is compared as a whole value, the second as a bit. Flags of 2 or 0x0A are both passed
// over, the latter for bit 3, while flags of 3 are not.
constexpr int skipped_flags = 2, skipped_bit_3 = 0x08;  // a list-0 object's flags
constexpr int reacting_type = 3;
constexpr int type_3 = 3;              // the pair pass within list 0: pairs of 3 or 7 with 8
constexpr int blocks_reaction = 0x80;  // in a list-0 object's byte +3
constexpr int first_walked_part = 2;
constexpr int contact_tested_type = 0, direct_call_type = 3,
              type_8 = 8;          // of the objects that a list-2 object is tested against
constexpr int copying_answer = 2;  // the answer of a contact test that copies byte_5E
constexpr int no_pairs_flags = 7;  // a list-0 object's flags

constexpr Routine place_mover{0x80134DE8};

constexpr Ref<Actor> object_a{s3};
constexpr Ref<ListObject> other{s0};
constexpr Int answer{v0};

/// A contact test of the object of list 0 against part 2 of the other, and against part 3 when bit 1 of the other's
/// +0x60 is set; it can put a type-3 object into its reaction state.
Answer test_parts_2_and_3() {
    constexpr Frame frame{40, 16, s0, s1, s3, ra, s2};
    constexpr Ref<Actor> object{s0};
    constexpr Ref<ListObject> object_b{s1};
    constexpr Int flag{s2};

    ROUTINE(0x801114F4, 15) {
        frame.open();
        object = a0, object_b = a1, s3 = reacting_type;
        // Worked out once and kept in s2, because a3 need not survive the first call and the test
        // of part 3 needs the same value.
        flag = a3 = object->type_02() == reacting_type;
        CALL(resident_80023D48(object, object_b, object_b->part(2), a3), 0x80111530, 2);
        if (answer) {
            IF (AT(0x80111538, 4, object->type_02() != reacting_type)) goto end_walk;
            IF (AT(0x80111548, 4, object->byte_03() == blocks_reaction)) goto end_walk;
            IF (AT(0x80111558, 5, object_b->byte_5E() < 2)) goto end_walk;
            BLOCK(0x8011156C, 3);
            object->flags() = byte_00_3;
        } else {
            // Reached only when part 2 was not touched, so at most one part causes a reaction in a
            // call.
            IF (AT(0x80111578, 5, !(object_b->part_flags() & tests_part_3))) goto finish;
            BLOCK(0x8011158C, 4);
            CALL(resident_80023D48(object, object_b, object_b->part(3), flag), 0x8011159C, 2);
            if (!answer) goto finish;
            // The type is read again into a0, where it also serves as the value stored below: the
            // store is reached only when it is 3.
            IF (AT(0x801115A4, 4, (a0 = object->type_02()) != reacting_type)) goto end_walk;
            IF (AT(0x801115B4, 4, object->byte_03() == blocks_reaction)) goto end_walk;
            IF (AT(0x801115C4, 5, object_b->byte_5E() < 2)) goto end_walk;
            BLOCK(0x801115D8, 2);
            object->flags() = a0;
        }
        JOIN(0x801115E0, 8);
        start_reaction(object);
    end_walk:
        JOIN(0x80111600, 1);
        // Contacts that fail one of the reaction's conditions arrive here as well. They stop the
        // walk but leave the object's state as it was.
        end_walk();
    finish:
        JOIN(0x80111604, 7);
        return frame.ret();
    }
}

/// Every object of list 0 against every object of list 1; the type of the list-1 object picks the handler.
Answer list_0_against_list_1() {
    constexpr Routine test_parts_2_and_3{0x801114F4};  // the body above, reached through the host
    constexpr Frame frame{56, 16, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry outer{s7}, inner{s4};
    constexpr Int count{a0}, wide_count{v0}, flags{v0}, type{v1}, tries{s2};
    constexpr Ref<Actor> part_0_slot{s1};
    constexpr Int index{s1}, parts{v1};
    constexpr Ref<Actor> slot{s2};  // the object moved on by four bytes a part: slot->part(0) is part `index`
    constexpr Ref<WalkedPart> part{a2}, last_part{v0};

    ROUTINE(0x80112C0C, 20) {
        frame.open(1);  // s7's slot before the loads, the others after them
        outer = lists_0->list_a();
        count = lists_0->count_a(), wide_count = lists_1->wide_count_a(), v1 = scratchpad;
        frame.save_from(1);
        // Stored before the tests of the counts, so the cursor takes list 0's count even when the
        // routine leaves at once.
        outer_pass_cursor = count;
        if (s16(wide_count) == 0) goto finish;
        BLOCK(0x80112C5C, 3);
        s6 = 2;
        if (u8(count) == 0) goto finish;
        BLOCK(0x80112C68, 2);
        s5 = scratchpad, fp = 3;
        do {
            JOIN(0x80112C70, 8);
            // The entry moves on before the flags are tested, so the two jumps below pass over
            // this object without holding up the walk.
            take_next(outer, object_a, outer_pass_cursor);
            if ((flags = object_a->flags()) == skipped_flags) goto next_outer;
            IF (AT(0x80112C90, 3, flags & skipped_bit_3)) goto next_outer;
            // With nothing to walk in list 1, this goes straight to the outer loop's test.
            IF (AT(0x80112C9C, 8, !begin_list_a(inner, lists_1))) goto outer_test;
            do {
                BLOCK(0x80112CBC, 9);
                if (!take_active(inner, other)) goto loop_tail;
                BLOCK(0x80112CE0, 5);
                v0 = scratchpad;
                if (u32(type = other->type_02()) > last_pair_type) goto next;
                BLOCK(0x80112CF4, 8);
                JUMP_OUT(pair_handlers[type])
                CASE(0x80112D14, 3) {
                    // No answer is needed: on a contact the called routine ends the walk itself,
                    // and the loop's test then sees it.
                    CALL(test_parts_2_and_3(object_a, other), 0x80112D20, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80112D28, 4) {
                    CALL(resident_80023870(object_a, other, other->part(0)), 0x80112D38, 2);
                    {
                        const bool touched = answer != 0;  // tested before v0 takes the scratchpad's base
                        v0 = scratchpad;
                        if (!touched) goto next;
                    }
                    goto end_walk;
                }
                CASE(0x80112D48, 7) {
                    // resolve_obstacle_contact (stage D): "the part contact routine"
                    CALL(resolve_obstacle_contact(object_a, other, other->part(0),
                                                  a3 = object_a->type_02() == reacting_type),
                         0x80112D64, 2);
                    // A contact ends the walk in any case. The reaction follows only for an object
                    // of type 3 when the other's +0x5F is 1; unlike the test of parts 2 and 3,
                    // this case does not look at the object's +3.
                    if (!answer) goto next;
                    BLOCK(0x80112D6C, 4);
                    v0 = 1;
                    if ((a0 = object_a->type_02()) != reacting_type) goto end_walk;
                    BLOCK(0x80112D7C, 4);
                    v0 = scratchpad;
                    if (other->byte_5F() != 1) goto end_walk;
                    BLOCK(0x80112D8C, 8);
                    object_a->flags() = byte_00_3;
                    start_reaction(object_a);
                    goto end_walk;
                }
                CASE(0x80112DAC, 2) {
                    // Tries parts 0 and 1 in turn: the slot moves on by four bytes, so part(0) of
                    // the moved slot is part 1. The first one touched ends the walk, and part 1 is
                    // then not tried.
                    tries = 0, part_0_slot = other;
                    do {
                        JOIN(0x80112DB4, 5);
                        CALL(resident_80023D48(object_a, other, part_0_slot->part(0), 0), 0x80112DC8, 2);
                        ++tries;
                        if (answer) goto end_walk;
                        BLOCK(0x80112DD0, 3);
                        part_0_slot = part_0_slot + 4;
                    } while (tries < 2);
                    BLOCK(0x80112DDC, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80112DE4, 3) {
                    CALL(place_mover(object_a, other), 0x80112DF0, 2);
                    v0 = scratchpad;
                    goto next;
                }
                CASE(0x80112DF8, 6) {  // the part walk from part 2 on; part n - 2 goes to resident_80023D48 when part n
                                       // - 1's +0x16 is 0
                    parts = other->part_count(), index = first_walked_part;
                    if (!(first_walked_part < parts - 1)) goto next;
                    BLOCK(0x80112E10, 1);
                    slot = other + 4 * first_walked_part;
                    do {
                        JOIN(0x80112E14, 6);
                        part = slot->part(0);
                        // Such a part stops the part walk only; the next object of list 1 is still
                        // tried.
                        if (part->state() == walk_ends) goto loop_tail;
                        BLOCK(0x80112E2C, 2);
                        if (index != parts - 2) goto plain_test;
                        BLOCK(0x80112E34, 9);
                        last_part = other->part(parts - 1);
                        if (last_part->state() != 0) goto plain_test;
                        BLOCK(0x80112E58, 5);
                        CALL(resident_80023D48(object_a, other, part, a3 = object_a->type_02() == reacting_type),
                             0x80112E6C, 2);
                        // The index is n - 2 here, so the step at `next_part` brings it to n - 1
                        // and the part walk is over.
                        if (!answer) goto next_part;
                        BLOCK(0x80112E74, 6);
                        // The contact is recorded on the list-1 object: a mark, and the turn
                        // measured from the list-0 object's heading. It leaves through
                        // `loop_tail`, without end_walk(), so further objects of list 1 are still
                        // tested.
                        other->contact_mark_29() = 1;
                        CALL(measure_turn(object_a->heading()), 0x80112E8C, 2);
                        other->turn_result() = answer;
                        goto loop_tail;
                    plain_test:
                        BLOCK(0x80112E94, 2);
                        CALL(resident_80023870(object_a, other, part), 0x80112E9C, 2);
                        // A touched part ends the part walk, and end_walk() is not called here.
                        if (answer) goto next;
                    next_part:
                        BLOCK(0x80112EA4, 6);
                        // The count is read again, as the test just made may have changed the
                        // object.
                        parts = other->part_count(), ++index, slot = slot + 4;
                    } while (index < parts - 1);
                    goto loop_tail;
                }
                END_JUMP
            end_walk:
                BLOCK(0x80112D40, 2);
                end_walk();
            loop_tail:
                BLOCK(0x80112EBC, 1);
                v0 = scratchpad;
            next:
                JOIN(0x80112EC0, 4);
            } while (object_pass_cursor != 0);
        next_outer:
            BLOCK(0x80112ED0, 1);
            v1 = scratchpad;
        outer_test:
            JOIN(0x80112ED4, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x80112EE4, 12);
        return frame.ret();
    }
}

/// A list-2 object against the objects of list 1, then against the type-8 objects of list 0.
Answer list_2_object_against_lists_1_and_0() {
    constexpr Frame frame{40, 16, s3, s2, ra, s4, s1, s0};
    constexpr Ref<Actor> listed{s3};
    constexpr Ref<ListObject> object{s0};
    constexpr Entry entry{s2}, list_0_entry{s0};
    constexpr Int type{v1};

    ROUTINE(0x80112A60, 16) {
        frame.open();
        listed = a0;
        if (!begin_list_a(entry, lists_1)) goto list_0;
        BLOCK(0x80112AA0, 2);
        s1 = scratchpad, s4 = 2;
        do {
            JOIN(0x80112AA8, 9);
            if (!take_active(entry, object)) goto loop_tail;
            BLOCK(0x80112ACC, 4);
            // Type 3 goes to its routine with no part and no answer read, type 0 is tested part by
            // part, and other types are passed over.
            if ((type = object->type_02()) == direct_call_type) {
                BLOCK(0x80112ADC, 2);
                CALL(resident_8002423C(listed, object), 0x80112AE4, 2);
                v1 = scratchpad;
                goto next;
            }
            BLOCK(0x80112AEC, 2);
            if (type != contact_tested_type) goto next;
            BLOCK(0x80112AF4, 5);
            CALL(resident_80023D48(listed, object, object->part(2), 0), 0x80112B08, 2);
            // The answer has three outcomes: 0 moves on to part 3, 2 copies +0x5E and ends the
            // walk, and any other value ends the walk without the copy.
            if (!answer) goto part_3;
            BLOCK(0x80112B10, 2);
            if (answer == copying_answer) goto copy_5E;
            BLOCK(0x80112B18, 2);
            end_walk();
            goto loop_tail;
        part_3:
            BLOCK(0x80112B20, 5);
            if (!(object->part_flags() & tests_part_3)) goto next;
            BLOCK(0x80112B34, 5);
            CALL(resident_80023D48(listed, object, object->part(3), 0), 0x80112B48, 2);
            // Stricter than for part 2: an answer other than 2, even a nonzero one, neither copies
            // nor ends the walk.
            if (answer != copying_answer) goto next;
        copy_5E:
            BLOCK(0x80112B50, 4);
            // The value lands at +0x5F of the list-2 object, not at the +0x5E it was read from.
            listed->byte_5F() = object->byte_5E();
            end_walk();
        loop_tail:
            JOIN(0x80112B60, 1);
            v1 = scratchpad;
        next:
            JOIN(0x80112B64, 4);
        } while (object_pass_cursor != 0);
    list_0:
        BLOCK(0x80112B74, 9);
        s1 = scratchpad;
        if (!begin_list_a(list_0_entry, lists_0)) goto finish;
        BLOCK(0x80112B98, 1);
        // s2 held the entry of the first walk, which is finished by now.
        s2 = type_8;
        do {
            JOIN(0x80112B9C, 9);
            // The type and the routine are handed in together, so this one step does for list 0
            // what the first loop spells out for list 1's type 3.
            RUN(0x80112BC0, 0x80112BDC, visit_next(list_0_entry, listed, type_8, resident_8002423C));
        } while (passed());
    finish:
        BLOCK(0x80112BEC, 8);
        return frame.ret();
    }
}

/// Every pair within list 0 of an object of type 3 or 7 and one of type 8; the 3 or 7 comes first.
Answer pairs_within_list_0() {
    constexpr Frame frame{56, 16, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry outer{s2}, inner{s1};
    constexpr Ref<Actor> outer_object{s0}, inner_object{a1};
    constexpr Int count{v1}, flags{v1}, type{v1};

    ROUTINE(0x80112F14, 18) {
        frame.open();
        count = lists_0->count_a(), a0 = scratchpad;
        outer_pass_cursor = count;
        // Fewer than two objects make no pair. The cursor has already been set to the count by
        // then.
        if (u32(count) < 2) goto finish;
        BLOCK(0x80112F5C, 7);
        outer = lists_0->list_a();
        fp = 2;
        // One less than the count, because the last object has none behind it to be paired with.
        if ((outer_pass_cursor = count - 1) == 0) goto finish;
        BLOCK(0x80112F78, 5);
        s3 = 7, s4 = s7 = scratchpad, s6 = 3, s5 = type_8;
        do {
            JOIN(0x80112F8C, 6);
            outer_object = outer->actor(), ++outer;
            // Flags of exactly 2 or 7 take an object out of its pairs. The inner object is held to
            // the same two values below.
            if ((flags = outer_object->flags()) == skipped_flags) goto next_outer;
            BLOCK(0x80112FA4, 2);
            if (flags == no_pairs_flags) goto next_outer;
            BLOCK(0x80112FAC, 6);
            inner = outer;
            // The outer cursor is also the number of objects behind the outer one, which is just
            // how many the inner walk has to visit.
            if ((object_pass_cursor = outer_pass_cursor) == 0) goto next_outer;
            do {
                BLOCK(0x80112FC4, 8);
                take_next(inner, inner_object);
                if ((flags = inner_object->flags()) == skipped_flags) goto next;
                BLOCK(0x80112FE4, 2);
                v0 = scratchpad;
                if (flags == no_pairs_flags) goto test;
                BLOCK(0x80112FEC, 4);
                type = outer_object->type_02();
                // The compiled switch tests 7 first, then sends what lies above it to the test for 8 and what lies
                // below to the test for 3.
                PASS(0x80112FFC, 2, type != 7);
                PASS(0x80113004, 2, type < 7);
                PASS(0x8011300C, 2, type < 7 && type != type_3);
                PASS(0x80113014, 2, type > 7);
                PASS(0x8011301C, 2, type > type_8);
                if (type == type_3 || type == 7) {
                    BLOCK(0x80113024, 4);
                    if (inner_object->type_02() != type_8) goto next;
                    BLOCK(0x80113034, 2);
                    // inner_object is bound to a1, so the second argument is already in place on
                    // this path.
                    a0 = outer_object;
                    goto test_pair;
                }
                if (type != type_8) goto next;
                BLOCK(0x8011303C, 4);
                // Has to come before a1 is written below: a1 still holds the inner object here,
                // and this copy is what keeps it.
                a0 = inner_object;
                if ((type = inner_object->type_02()) == type_3) goto inner_as_a0;
                BLOCK(0x8011304C, 2);
                if (type != 7) goto next;
                BLOCK(0x80113054, 1);
                a0 = inner_object;
            inner_as_a0:
                JOIN(0x80113058, 1);
                // Swaps the roles when the outer object is the type 8, so that resident_80023A04
                // gets the 3 or 7 first whichever way round the two stand in the list. From here
                // on inner_object no longer names the inner object.
                a1 = outer_object;
            test_pair:
                JOIN(0x8011305C, 2);
                CALL(resident_80023A04(a0.as<Actor>(), a1.as<Actor>(), 0), 0x80113064);
            next:
                BLOCK(0x80113064, 1);
                v0 = scratchpad;
            test:
                JOIN(0x80113068, 4);
            } while (object_pass_cursor != 0);
        next_outer:
            // Passed-over objects are counted down here too; the entry itself was moved on at the
            // head of the loop.
            BLOCK(0x80113078, 7);
        } while ((outer_pass_cursor = outer_pass_cursor - 1) != 0);
    finish:
        BLOCK(0x80113094, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

// list_0_against_list_1 reaches this body through the same address, 0x801114F4, so the two have to
// change together.
BODY(stage_d, func_801114F4, stage_d_passes::test_parts_2_and_3());
BODY(stage_d, func_80112A60, stage_d_passes::list_2_object_against_lists_1_and_0());
// run_object_passes calls this after its walk over list 2, and the pairs within list 0 directly
// afterwards.
BODY(stage_d, func_80112C0C, stage_d_passes::list_0_against_list_1());
BODY(stage_d, func_80112F14, stage_d_passes::pairs_within_list_0());
