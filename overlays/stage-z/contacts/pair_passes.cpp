// The pair passes: list A of the first descriptor against list A of the second, and list A of the first against
// itself.
#include "game/contact_steps.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

constexpr int lowest_kind = 3, kind_count = 66;  // the case table takes kinds 3 to 68
constexpr u8 bit_0x08 = 0x08;                    // in the first-list record's state byte +0: the record is skipped
constexpr u8 kind_active_7 = ActorFlag::bit_0x01 | ActorFlag::flag_0x02 | ActorFlag::flag_0x04;  // like 2: no pair
constexpr int state_1 = 1, state_2 = 2;  // +5 of a record put into state 2
constexpr s32 answer_2 = 2;  // the answer of resident_8002421C that case 8010C82C tests for; its role is the resident's

constexpr Table<Address> case_table{0x80108FA0};
constexpr Routine place_around_offset_point{0x8010C548};

constexpr Ref<Actor> first_record{s0}, second_record{s1};
/// The second-list record as the handler's caller handed it, still in a1.
constexpr Ref<Actor> handed_second{a1};

// ---- a first-list record and a second-list record ----

Answer put_into_state_2() {
    SECTION(0) {
        CALL(resident_800240FC(first_record, second_record), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 7);
        first_record->kind_active_byte() = ActorFlag::flag_0x02;
        first_record->main_state() = Life::state_2;
        first_record->sub_state() = 0;
        if (second_record->selector() == 0) {
            BLOCK(0x24, 2);
            first_record->state() = state_1;
        } else {
            BLOCK(0x2C, 1);
            first_record->state() = state_2;
        }
        return done();
    }
}

Answer put_into_state_2_handler() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8010EDA8, 7) {
        frame.open();
        first_record = a0, second_record = a1;
        RUN(0x8010EDC4, 0x8010EDF0, put_into_state_2());
        JOIN(0x8010EDF4, 5);
        return frame.ret();
    }
}

bool is_main_actors_parent() { return word(main_actor->parent()) == word(first_record); }
bool is_past_state_2() { return first_record->main_state() >= Life::state_3; }

void put_into_main_state_3() {
    first_record->kind_active_byte() = ActorFlag::flag_0x02;
    first_record->main_state() = Life::state_3;
}

/// On a nonzero answer of resident_800240FC the record goes to main state 3, unless the main actor's +0x10 points to it
/// while its +0x78 is nonzero, or the record is past state 2.
Answer put_into_main_state_3_handler() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8010EF30, 5) {
        frame.open();
        first_record = a0;
        CALL(resident_800240FC(first_record, handed_second), 0x8010EF44, 2);
        IF (!answer, OR(0x8010EF4C, 5, main_actor->byte_78()), AND(0x8010EF60, 4, is_main_actors_parent()),
            OR(0x8010EF70, 5, is_past_state_2()))
            goto finish;
        BLOCK(0x8010EF84, 3);
        put_into_main_state_3();
    finish:
        JOIN(0x8010EF90, 4);
        return frame.ret();
    }
}

/// Case 8010C82C, by the first-list kind: nothing for 0x2D and 8, resident_80023A04 for 0x21, else resident_8002421C.
Answer case_8010C82C() {
    SECTION(0x8010C854) {
        SELECT(first_record->kind())
        WHEN(ListKind::kind_45, ListKind::kind_8) return done();
        WHEN(ListKind::kind_33) {
            BLOCK(0x8010C854, 3);
            CALL(resident_80023A04(first_record, second_record, 0), 0x8010C860, 2);
            if (answer < 0) return done();
            BLOCK(0x8010C868, 5);
            put_record_into_state_2(first_record, state_1);
            return done();
        }
        BLOCK(0x8010C87C, 2);
        CALL(resident_8002421C(first_record, second_record), 0x8010C884, 2);
        if (answer == answer_2) {
            BLOCK(0x8010C88C, 2);
            first_record->contact_marks() = true;
        }
        return done();
    }
}

Answer run_case_handler() {
    constexpr Int index{v1};

    SECTION(0x8010C7D4) {
        BLOCK(0x8010C7D4, 6);
        if (u32(index = second_record->kind() - lowest_kind) >= kind_count) return done();
        BLOCK(0x8010C7EC, 6);
        JUMP_OUT(case_table[index])
        CASE(0x8010C804, 3) CALL(place_around_offset_point(first_record, second_record), 0x8010C810, 2);
        CASE(0x8010C818, 3) CALL(resident_8002421C(first_record, second_record), 0x8010C824, 2);
        CASE(0x8010C82C, 10) RUN(0x8010C854, 0x8010C88C, case_8010C82C());
        CASE(0x8010C894, 4) {
            if (first_record->kind() != ListKind::kind_33) return done();
            BLOCK(0x8010C8A4, 3);
            RUN(0x8010C8B0, 0x8010C8DC, put_into_state_2());
        }
        CASE(0x8010C8E4, 3) {
            CALL(resident_800240FC(first_record, second_record), 0x8010C8F0, 15);
            if (!answer || (main_actor->byte_78() && is_main_actors_parent()) || is_past_state_2()) return done();
            BLOCK(0x8010C92C, 3);
            put_into_main_state_3();
        }
        END_JUMP
        return done();
    }
}

/// This walk reads the entry before its count.
void take_first_record(Entry entry) {
    first_record = entry->actor();
    const u8 left = outer_pass_cursor;
    outer_pass_cursor = left - 1;
    ++entry;
}

/// A first-list record that a handler has put into state 2 still meets the rest of the second list in that frame.
Answer list_pair_pass() {
    constexpr Frame frame{56, 16, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry second_entry{s3}, first_entry{s7};
    constexpr Int count{a0}, state_byte{v1}, second_count{v0};

    STORES(0x8010C890);
    ROUTINE(0x8010C6E0, 20) {
        frame.open();
        first_entry = lists_0->list_a();
        count = lists_0->count_a();
        second_count = lists_1->wide_count_a();
        outer_pass_cursor = count;
        IF (second_count == 0, OR(0x8010C730, 3, count == 0)) goto finish;
        BLOCK(0x8010C73C, 4);
        s2 = 2, s5 = 1, s6 = scratchpad, fp = case_table;
        do {
            JOIN(0x8010C74C, 9);
            take_first_record(first_entry);
            IF (first_record->kind() != ListKind::kind_46,
                AND(0x8010C770, 4, (state_byte = first_record->kind_active_byte()) != ActorFlag::flag_0x02),
                AND(0x8010C780, 2, !(state_byte & bit_0x08)), AND(0x8010C788, 8, begin_list_a(second_entry, lists_1))) {
                BLOCK(0x8010C7A8, 2);
                s4 = main_actor;
                do {
                    JOIN(0x8010C7B0, 9);
                    if (take_active(second_entry, second_record)) RUN(0x8010C7D4, 0x8010C92C, run_case_handler());
                    JOIN(0x8010C938, 1);
                    JOIN(0x8010C93C, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010C94C, 1);
            JOIN(0x8010C950, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010C960, 12);
        return frame.ret();
    }
}

// ---- list A of the first descriptor against itself ----

bool takes_part(Ptr<Actor> record) {
    const u8 kind_active = record->kind_active_byte();
    return kind_active != ActorFlag::flag_0x02 && kind_active != kind_active_7;
}

constexpr Ref<Actor> first{s1}, second{a1};

Answer call_for_kind_45_and_8() {
    constexpr Ref<Actor> kind_45_record{a0}, kind_8_record{a1};
    constexpr Int kind{v0};  // the first one's, read once for both tests

    SECTION(0x8010D3E0) {
        BLOCK(0x8010D3E0, 10);
        kind = first->kind();
        if (kind == ListKind::kind_45 && second->kind() == ListKind::kind_8) {
            BLOCK(0x8010D408, 2);
            kind_45_record = first;
        } else if (kind == ListKind::kind_8 && second->kind() == ListKind::kind_45) {
            BLOCK(0x8010D420, 2);
            kind_45_record = second, kind_8_record = first;
        } else {
            return done();
        }
        JOIN(0x8010D428, 2);
        CALL(resident_80023A04(kind_45_record, kind_8_record, 2), 0x8010D430, 1);
        return done();
    }
}

/// Hands every pair of a kind-45 and a kind-8 record of the first list to resident_80023A04.
Answer kind_45_and_8_pair_step() {
    constexpr Frame frame{56, 16, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry inner_entry{s0}, outer_entry{s2};
    constexpr Int count{v1};

    ROUTINE(0x8010D308, 18) {
        frame.open();
        if ((count = outer_pass_cursor = lists_0->count_a()) < 2) goto finish;
        BLOCK(0x8010D350, 7);
        outer_entry = lists_0->list_a();
        outer_pass_cursor = count - 1;
        JOIN(0x8010D36C, 5);
        s3 = s6 = scratchpad, s4 = ListKind::kind_45, s5 = ListKind::kind_8, s7 = kind_active_7, fp = 2;
        do {
            JOIN(0x8010D380, 8);
            first = outer_entry->actor();
            ++outer_entry;
            IF (takes_part(first), AND(0x8010D3A0, 6, start_inner_walk(inner_entry, outer_entry))) {
                do {
                    BLOCK(0x8010D3B8, 10);
                    take_next(inner_entry, second);
                    if (takes_part(second)) RUN(0x8010D3E0, 0x8010D430, call_for_kind_45_and_8());
                    JOIN(0x8010D434, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010D444, 7);
        } while (--outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010D460, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010C6E0, list_pair_pass());
BODY(stage_z, func_8010D308, kind_45_and_8_pair_step());
BODY(stage_z, func_8010EDA8, put_into_state_2_handler());
BODY(stage_z, func_8010EF30, put_into_main_state_3_handler());
