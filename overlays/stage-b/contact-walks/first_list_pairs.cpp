// The pairs of the first list, each taken once: the first record's type picks the case, and several actions are made
// with the two records swapped.
#include "overlays/stage-b/contact-walks/walkers.h"

namespace stage_b::contacts {
namespace {

// Together these admit first-record types 8 to 48: the table is indexed by the type minus 8, so
// the highest index used is 40.
constexpr int first_type = 8, type_count = 41;
constexpr int flags_5 = 5;   // in +0: selects the push-out
constexpr int left_out = 7;  // as with 2 (marked off), the record takes part in no pair
constexpr int test_mode_0 = 0, test_mode_1 = 1, test_mode_3 = 3, test_mode_4 = 4;  // modes of resident_80023A04

constexpr Table<u32> pair_cases{0x80109240};  // by the first record's type

constexpr Routine push_actors_apart{0x8010E554};

// Tails that several cases share. flag_first_by_mode expects `mode` to be set.
constexpr Address turn_first = 0x8010EFDC;
constexpr Address push_second = 0x8010F0B0, test_then_turn_second = 0x8010F0D0, turn_second = 0x8010F0E4,
                  flag_second_mode_4 = 0x8010F104, flag_second_on_contact = 0x8010F114;
constexpr Address push_first = 0x8010F144, flag_first_by_mode = 0x8010F15C, flag_first_on_contact = 0x8010F164;

// Both are bound to registers, so the case functions share the current pair without parameters.
// The walk loads the two before it runs a case.
constexpr Ref<TurnedRecord> first{s1}, second{s0};
// second_type overwrites the index that picked the case, since both live in v1, and a new call
// result replaces the previous answer in v0.
constexpr Int answer{v0}, second_type{v1}, mode{a2};

/// The answer action on P, the record that may be changed, and Q: turns P or sets its contact flag, going on at the
/// given tail. RUN(first, first + 0x20, ...).
Answer answer_action(Ptr<Actor> record_p, Ptr<Actor> record_q, Address turn, Address flag_on_contact) {
    SECTION(0) {
        BLOCK(0x00, 4);
        CALL(resident_80023A04(record_p, record_q, test_mode_1), 0x10, 2);
        if (answer < 0) return done();
        IF (AT(0x18, 2, answer == PairTestAnswer::turn)) return continue_at(turn);
        // The flag tail compares the answer with contact itself, so a non-negative answer that is
        // neither turn nor contact changes nothing.
        BLOCK(0x20, 2);
        return continue_at(flag_on_contact);
    }
}

/// With a second record of type 27: when the first is turned, the second takes its turn code.
Answer turn_both() {
    constexpr Int turned{v0};

    SECTION(0x8010EF6C) {
        BLOCK(0x8010EF6C, 4);
        CALL(resident_80023A04(first, second, test_mode_3), 0x8010EF7C, 2);
        if (answer >= 0) {
            BLOCK(0x8010EF84, 4);
            CALL(measure_heading_turn(first), 0x8010EF94, 3);
            // This has to come before turned is set: turned lives in the same register as answer,
            // and setting it destroys the measured turn.
            store_turn_direction(first->turn_code(), answer);
            turned = true;
        } else {
            turned = false;
        }
        JOIN(0x8010EFA0, 2);
        if (turned) {
            BLOCK(0x8010EFA8, 3);
            // The code is copied, not measured again for the second record. After a negative
            // answer both records keep their old turn codes.
            second->turn_code() = first->turn_code();
        }
        return done();
    }
}

// Acts when the second record is of type 8, 17, 27 or 41. Type 27 goes to turn_both; the other
// three turn the first record alone.
Answer turn_first_by_type() {
    SECTION(0x8010EF64) {
        second_type = second->type_02();
        if (second_type != TypeByte::type_41) {
            IF (AT(0x8010EF64, 2, second_type == TypeByte::type_27)) {
                RUN(0x8010EF6C, 0x8010EFA8, turn_both());
                return done();
            }
            IF (AT(0x8010EFB4, 2, second_type != TypeByte::type_17),
                AND(0x8010EFBC, 2, second_type != TypeByte::type_8))
                return done();
        }
        BLOCK(0x8010EFC4, 4);
        CALL(resident_80023A04(first, second, test_mode_3), 0x8010EFD4, 2);
        if (answer < 0) return done();
        // answer_action enters here after its mode 1 test has answered turn, so the mode 3 test
        // above is not made for it.
        BLOCK(0x8010EFDC, 4);
        CALL(measure_heading_turn(first), 0x8010EFEC, 3);
        store_turn_direction(first->turn_code(), answer);
        return done();
    }
}

// Has no action of its own: it enters second_by_type part way, type 27 at the mode 3 test and type
// 41 at the mode 4 test, and both change the second record.
Answer turn_or_flag_second() {
    SECTION(0x8010F008) {
        second_type = second->type_02();
        if (second_type == TypeByte::type_27) return continue_at(test_then_turn_second);
        IF (AT(0x8010F008, 2, second_type == TypeByte::type_41)) return continue_at(flag_second_mode_4);
        BLOCK(0x8010F010, 2);
        return done();
    }
}

Answer flag_first_or_turn_second() {
    // Type 17 is compared first, then lower types with 8 and higher ones with 27. Type 20, for
    // example, meets the first, fourth and fifth conditions, matches no WHEN and leaves the pair
    // alone.
    constexpr int pivot = TypeByte::type_17;

    SECTION(0x8010F028) {
        second_type = second->type_02();
        PASS(0x8010F028, 2, second_type != pivot);
        PASS(0x8010F030, 2, second_type < pivot);
        PASS(0x8010F038, 2, second_type < pivot && second_type != TypeByte::type_8);
        PASS(0x8010F040, 3, second_type > pivot);
        PASS(0x8010F04C, 2, second_type > pivot && second_type != TypeByte::type_27);
        SELECT(second_type)
        WHEN(TypeByte::type_27) return continue_at(test_then_turn_second);
        WHEN(TypeByte::type_8, TypeByte::type_17) {
            BLOCK(0x8010F054, 4);
            // The tail hands mode to its test, so it must be set before the jump.
            // push_or_flag_first reaches the same block with mode 0.
            mode = test_mode_4;
            return continue_at(flag_first_by_mode);
        }
        return done();
    }
}

// The calls here pass the second record first, or alone, and only that record's fields are stored
// to. Other cases enter these blocks by address, so a change to a block changes those cases too.
Answer second_by_type() {
    constexpr int pivot = TypeByte::type_27;

    SECTION(0x8010F074) {
        second_type = second->type_02();
        PASS(0x8010F074, 2, second_type != pivot);
        PASS(0x8010F07C, 2, second_type < pivot);
        PASS(0x8010F084, 2, second_type < pivot && second_type != TypeByte::type_13);
        PASS(0x8010F08C, 3, second_type > pivot);
        PASS(0x8010F098, 2, second_type > pivot && second_type != TypeByte::type_41);
        SELECT(second_type)
        WHEN(TypeByte::type_13) {
            // Only this path checks the flags; the case for a second record of type 39 enters at
            // the push directly.
            IF (AT(0x8010F0A0, 4, first->flags() == flags_5)) {
                BLOCK(0x8010F0B0, 2);
                CALL(push_actors_apart(second, first), 0x8010F0B8, 2);
                return done();
            }
            BLOCK(0x8010F0C0, 3);
            mode = test_mode_0;
            // The jump passes over the type 41 assignment, which would replace mode 0 with 4.
            goto flag_second;
        }
        WHEN(TypeByte::type_27) {
            BLOCK(0x8010F0CC, 1);
            JOIN(0x8010F0D0, 3);
            CALL(resident_80023A04(second, first, test_mode_3), 0x8010F0DC, 2);
            if (answer < 0) return done();
            BLOCK(0x8010F0E4, 4);
            CALL(measure_heading_turn(second), 0x8010F0F4, 3);
            store_turn_direction(second->turn_code(), answer);
        }
        WHEN(TypeByte::type_41) {
            BLOCK(0x8010F100, 1);
            JOIN(0x8010F104, 2);
            mode = test_mode_4;
        flag_second:
            JOIN(0x8010F10C, 2);
            CALL(resident_80023A04(second, first, mode), 0x8010F114, 2);
            // Only contact sets the flag. answer_action also arrives here, with the answer of its
            // own mode 1 test still in the register.
            if (answer != PairTestAnswer::contact) return done();
            BLOCK(0x8010F11C, 2);
            second->contact() = true;
        }
        return done();
    }
}

// The counterpart of the type 13 case in second_by_type: the first record is changed, and the
// flags of the second select the push.
Answer push_or_flag_first() {
    SECTION(0x8010F134) {
        second_type = second->type_02();
        if (second_type != TypeByte::type_8) return done();
        IF (AT(0x8010F134, 4, second->flags() == flags_5)) {
            BLOCK(0x8010F144, 2);
            CALL(push_actors_apart(first, second), 0x8010F14C, 2);
            return done();
        }
        BLOCK(0x8010F154, 2);
        mode = test_mode_0;
        JOIN(0x8010F15C, 2);
        CALL(resident_80023A04(first, second, mode), 0x8010F164, 2);
        if (answer != PairTestAnswer::contact) return done();
        BLOCK(0x8010F16C, 1);
        first->contact() = true;
        JOIN(0x8010F170, 1);
        return done();
    }
}

// The order in the list decides which record is first, so the same two types can lead to a
// different case when their places are exchanged.
Answer pair_contact_action() {
    constexpr Int index{v1};
    // This block only returns, so table entries that point to it mean no action.
    constexpr Address no_contact = 0x8010F170;

    SECTION(0x8010EE80) {
        BLOCK(0x8010EE80, 6);
        index = first->type_02() - first_type;
        // The unsigned comparison rejects both ends at once: type 7 gives -1, which becomes
        // 4294967295, and type 49 gives 41.
        if (u32(index) >= type_count) return done();
        BLOCK(0x8010EE98, 7);
        JUMP(pair_cases[index])
        CASE(0x8010EEB4, 4) {
            if (second->type_02() != TypeByte::type_48) return done();
            BLOCK(0x8010EEC4, 2);
            return continue_at(push_first);
        }
        CASE(0x8010EECC, 4) {
            if (second->type_02() != TypeByte::type_39) return done();
            BLOCK(0x8010EEDC, 2);
            return continue_at(push_second);
        }
        CASE(0x8010EEE4, 4) {
            if (second->type_02() != TypeByte::type_42) return done();
            RUN(0x8010EEF4, 0x8010EF14, answer_action(first, second, turn_first, flag_first_on_contact));
        }
        CASE(0x8010EF1C, 4) {
            if (second->type_02() != TypeByte::type_28) return done();
            // Second is passed as P here, so the tails must be the ones that act on second.
            RUN(0x8010EF2C, 0x8010EF4C, answer_action(second, first, turn_second, flag_second_on_contact));
        }
        CASE(0x8010EF54, 4) RUN(0x8010EF64, 0x8010EFEC, turn_first_by_type());
        CASE(0x8010EFF8, 4) RUN(0x8010F008, 0x8010F010, turn_or_flag_second());
        CASE(0x8010F018, 4) RUN(0x8010F028, 0x8010F054, flag_first_or_turn_second());
        CASE(0x8010F064, 4) RUN(0x8010F074, 0x8010F11C, second_by_type());
        CASE(0x8010F124, 4) RUN(0x8010F134, 0x8010F170, push_or_flag_first());
        WHEN(no_contact) return continue_at(no_contact);
        END_JUMP
        return done();
    }
}

Answer walk_first_list_pairs() {
    constexpr Frame frame{48, 16, ra, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry first_entry{s6}, second_entry{s5};
    constexpr Int count{a0}, flags{v1};

    ROUTINE(0x8010EDB0, 16) {
        frame.open();
        outer_pass_cursor = count = lists_0->count_a();
        // Fewer than two records make no pair. The exit still goes through finish, because the
        // frame is already open.
        if (count < 2) goto finish;
        BLOCK(0x8010EDF0, 7);
        first_entry = lists_0->list_a();
        // The last record has no later partner. With 4 records the outer cursor runs 3, 2, 1 and
        // the inner loop starts from the same values, which gives 6 pairs.
        outer_pass_cursor = count - 1;
        BLOCK(0x8010EE0C, 2);
        s2 = scratchpad, s3 = 2, s4 = 1;
        do {
            JOIN(0x8010EE14, 6);
            first = first_entry->actor();
            ++first_entry;
            IF ((flags = first->flags()) == ActorFlag::marked_off, OR(0x8010EE2C, 3, flags == left_out))
                goto next_first;
            BLOCK(0x8010EE38, 7);
            // first_entry has already moved on, so the inner loop starts at the record after first
            // and neither pairs a record with itself nor repeats a pair.
            second_entry = first_entry;
            if ((object_pass_cursor = outer_pass_cursor) == 0) goto next_first;
            do {
                BLOCK(0x8010EE54, 8);
                take_next(second_entry, second);
                // The second record's flags are read again for each pair, so a change made by an
                // earlier pair counts; the first record's are tested once per outer pass.
                IF ((flags = second->flags()) != ActorFlag::marked_off, AND(0x8010EE74, 3, flags != left_out))
                    RUN(0x8010EE80, 0x8010F170, pair_contact_action());
                JOIN(0x8010F174, 4);
            } while (object_pass_cursor != 0);
        next_first:
            // Skipped first records come through here too, so the cursor stays in step with
            // first_entry.
            BLOCK(0x8010F184, 8);
        } while (--outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010F1A4, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010EDB0, contacts::walk_first_list_pairs());
