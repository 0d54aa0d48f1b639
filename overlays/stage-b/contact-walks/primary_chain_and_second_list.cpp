// The records of the primary chain against list A of the second descriptor, each pair by the case that the table
// gives the list record's type.
#include "game/chain_record.h"
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

struct ListRecord : PlacedListRecord {
    static constexpr int mark_1 = 1, mark_81 = 0x81;  // in the contact mark
    FIELD(u8, byte_angle, 0x46)
};

constexpr int first_type = 1, type_count = 101;
constexpr int sub_kind_98 = 98, sub_kind_3 = 3;      // in the list record's +3
constexpr int a3_0x400 = 0x400, a3_0x1200 = 0x1200;  // a3 of resident_8001E860

constexpr Table<u32> contact_cases{0x801098C0}, primary_class_cases{0x80109A58};

constexpr Routine contact_with_placement{0x8010A668};
constexpr Routine primary_board_contact{0x8010D270};  // stage B: "the box contact routine"

constexpr Ref<PrimaryRecord> primary{s2};
constexpr Ref<ListRecord> list_record{s1};
constexpr Int answer{v0};

// Each of these answers whether the walk over the list stops for the current primary record.

/// On a nonzero answer of resident_8002313C, which is handed the placement record too, resident_8001E860 with 0x400,
/// and the record is marked and takes the byte angle.
Answer call_8001E860_and_mark() {
    SECTION(0x80110064) {
        CALL(resident_8002313C(primary, list_record, list_record->placement_record(0)), 0x80110064, 2);
        if (!answer) return done(false);
        BLOCK(0x8011006C, 5);
        CALL(resident_8001E860(primary, list_record, list_record->placement_record(0), a3_0x400), 0x80110080, 9);
        list_record->contact_mark() = ListRecord::mark_1;
        list_record->byte_angle() = to_byte_angle(contact_angle);
        if (primary->byte_5E()) {
            BLOCK(0x801100A4, 2);
            list_record->contact_mark() = ListRecord::mark_81;
        }
        return done(true);
    }
}

/// A primary record of a type other than 0 passes over the record that the main actor's +0x158 points at. On a
/// contact, one whose +0x5F is 16 is pushed out from R along its +0x68 plus half a turn before resident_8001E860.
Answer push_and_call_8001E860() {
    constexpr Ref<PlacementRecord> record_r{s3};  // R, the placement record (the list record's +0xC0)
    constexpr Int a3_8001E860{a3};

    SECTION(0x801100BC) {
        IF (primary->type_02() != 0, AND(0x801100BC, 4, word(main_actor->held()) == word(list_record)))
            return done(false);
        BLOCK(0x801100CC, 6);
        record_r = list_record->placement_record(0);
        s0 = word(primary) + 0x60;
        CALL(resident_80022E04(primary, list_record, record_r), 0x801100E4, 2);
        if (!answer) return done(false);
        IF (AT(0x801100EC, 5, list_record->sub_kind_03() >= sub_kind_98)) {
            BLOCK(0x80110100, 5);
            a3_8001E860 = 0;
        } else {
            IF (AT(0x80110114, 4, may_be_placed(primary))) {
                BLOCK(0x80110124, 3);
                CALL(resident_cos(primary->angle_68() + half_turn), 0x80110130, 11);
                push_x = along_reach(primary, list_record, v0);
                CALL(resident_sin(primary->angle_68() + half_turn), 0x8011015C, 14);
                place_beside(primary, record_r, push_x, along_reach(primary, list_record, v0));
            }
            JOIN(0x80110194, 4);
            a3_8001E860 = a3_0x1200;
        }
        JOIN(0x801101A4, 2);
        CALL(resident_8001E860(primary, list_record, record_r, a3_8001E860), 0x801101AC, 5);
        IF (list_record->sub_kind_03() == sub_kind_3, AND(0x801101C0, 2, answer)) return done(true);
        BLOCK(0x801101C8, 2);
        list_record->contact_mark() = ListRecord::mark_1;
        return done(true);
    }
}

/// On a contact, the reaction; with its bit 0x80 the primary record is marked.
Answer react_and_mark_primary() {
    SECTION(0x80110224) {
        CALL(resident_80022F04(primary, list_record), 0x80110224, 2);
        if (!answer) return done(false);
        BLOCK(0x8011022C, 5);
        CALL(resident_8001DC9C(primary, list_record, 0, 0), 0x80110240, 3);
        if (answer & ReactionAnswer::bit_0x80) {
            BLOCK(0x8011024C, 2);
            primary->contact_mark() = PrimaryRecord::marked;
        }
        return done(true);
    }
}

/// On a contact, the list record is linked to a primary record of the linking class.
Answer link_by_class() {
    SECTION(0x80110260) {
        CALL(resident_80022F04(primary, list_record), 0x80110260, 2);
        if (!answer) return done(false);
        RUN(0x80110268, 0x801102E8, test_linking_primary(primary, primary_class_cases));
        if (passed()) {
            BLOCK(0x801102F4, 8);
            link_second_to_first(primary, list_record);
        }
        return done(true);
    }
}

/// Picks the handler by the list record's type.
Answer handler_by_type() {
    constexpr Int index{v1};

    SECTION(0x8011001C) {
        BLOCK(0x8011001C, 6);
        index = list_record->type_02() - first_type;
        if (u32(index) >= type_count) goto no_contact;
        BLOCK(0x80110034, 8);
        JUMP_OUT(contact_cases[index])
        CASE(0x80110054, 4) {
            RUN(0x80110064, 0x801100A4, call_8001E860_and_mark());
            if (passed()) goto stop;
        }
        CASE(0x801100AC, 4) {
            RUN(0x801100BC, 0x801101C8, push_and_call_8001E860());
            if (passed()) goto stop;
        }
        CASE(0x801101D0, 5)
            CALL(resident_80021150(primary, list_record, list_record->placement_record(0), 512), 0x801101E4, 2);
        CASE(0x801101EC, 4)
            CALL(primary_board_contact(primary, list_record, list_record->placement_record(0)), 0x801101FC, 2);
        CASE(0x80110204, 3) CALL(resident_80023618(primary, list_record), 0x80110210, 2);
        CASE(0x80110218, 3) {
            RUN(0x80110224, 0x8011024C, react_and_mark_primary());
            if (passed()) goto stop;
        }
        CASE(0x80110254, 3) {
            RUN(0x80110260, 0x801102F4, link_by_class());
            if (passed()) goto stop;
        }
        CASE(0x80110314, 3) {
            CALL(resident_80022F04(primary, list_record), 0x80110320, 2);
            if (!answer) return done();
            BLOCK(0x80110328, 5);
            CALL(resident_8001DC9C(primary, list_record, 0, reaction_a3_5), 0x8011033C);
        stop:
            BLOCK(0x8011033C, 2);
            end_walk();
        }
        CASE(0x80110344, 3) {
            CALL(resident_80022F04(primary, list_record), 0x80110350, 2);
            if (!answer) return done();
            BLOCK(0x80110358, 5);
            CALL(resident_8001E860(primary, list_record, 0, 0), 0x8011036C, 3);
            list_record->contact_mark() = ListRecord::mark_1;
            if (answer & ReactionAnswer::goes_on) return done();
            BLOCK(0x80110378, 2);
            end_walk();
        }
        CASE(0x80110380, 3) CALL(contact_with_placement(primary, list_record), 0x8011038C, 2);
        CASE(0x80110394, 4) {
            CALL(resident_800216B4(primary, list_record, 0), 0x801103A4);
        no_contact:
            BLOCK(0x801103A4, 1);
        }
        END_JUMP
        return done();
    }
}

Answer walk_primary_chain_over_second_list() {
    constexpr Frame frame{48, 16, ra, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry entry{s5};

    STORES(0x8010FF78, 0x8010FF7C, 0x8010FF80, 0x8010FF84, 0x8010FF88, 0x8010FF8C, 0x8010FF90, 0x8010FF98, 0x8010FFE8,
           0x80110004, 0x80110088, 0x80110090, 0x801100A8, 0x8011017C, 0x80110190, 0x801101CC, 0x80110250, 0x801102F4,
           0x801102F8, 0x801102FC, 0x80110300, 0x80110304, 0x80110308, 0x80110310, 0x80110340, 0x80110374, 0x8011037C);
    ROUTINE(0x8010FF6C, 12) {
        // s0 is saved in the delay slot of the count's test, after the count is read.
        frame.open(7);
        v0 = lists_1->wide_count_a();
        frame.save_from(7);
        IF (v0 == 0, OR(0x8010FF9C, 5, (primary = primary_object_ptr) == 0)) goto finish;
        BLOCK(0x8010FFB0, 1);
        s4 = scratchpad, s6 = 1;
        do {
            JOIN(0x8010FFB4, 5);
            RUN(0x8010FFC8, 0x8010FFD8, begin_chain_record_walk(primary, entry, lists_1));
            if (!passed()) goto next_primary;
            do {
                BLOCK(0x8010FFF8, 9);
                if (take_active(entry, list_record)) RUN(0x8011001C, 0x801103A4, handler_by_type());
                JOIN(0x801103A8, 4);
            } while (object_pass_cursor != 0);
        next_primary:
            BLOCK(0x801103B8, 4);
        } while ((primary = primary->next()) != 0);
    finish:
        BLOCK(0x801103C8, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010FF6C, contacts::walk_primary_chain_over_second_list());
