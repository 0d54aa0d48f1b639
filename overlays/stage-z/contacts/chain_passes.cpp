// How the records of the chain that starts at primary_object_ptr meet the entries of the two object lists, and the
// same handlings as pair handlers of their own.
#include "game/chain_record.h"
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

/// Mode values (a3) of the reactions resident_8001DC9C and resident_8001E860; what they mean is the resident routines'.
enum ReactionMode { mode_0 = 0, mode_1 = 1, mode_4 = 4, mode_5 = 5, mode_0x400 = 0x400, mode_0x1101 = 0x1101 };
// When this bit is missing from the answer, the kind-0x2D entry gets mark 10; the walk ends in
// both cases.
constexpr int answer_bit_4 = 0x04;  // tested in the answer of the kind-0x2D reaction

/// Kinds of a record of the chain that the code tells apart; the record-kind tables take 0 to 10.
enum RecordKind { kind_0 = 0, kind_3 = 3, kind_9 = 9, record_kind_count = 11 };

// A nonzero mark on a record of the chain keeps start_walk from starting a walk for it, so mark 2
// takes the record out of later walks for as long as it stands.
constexpr int mark_10 = 10, mark_2 = 2, mark_1 = 1,
              mark_0x81 = 0x81;                          // values of the mark or direction byte
constexpr int reaction_mark_1 = 1, reaction_mark_2 = 2;  // the other record's byte +7
constexpr int byte_07_1 = 1, byte_07_2 = 2;              // the same values, where the entry's byte +7 has no role
constexpr u8 push_direction_16 = 16;                     // of push_direction_code
// The sum is 0x0A, and either bit alone is enough to choose resident_8001E860 in common_reaction.
constexpr u8 bits_0x0A = 0x08 | ActorFlag::flag_0x02;    // of the other record's byte +0

/// Its kind is read once for both kinds.
bool is_kind_3_or_9(Ptr<Actor> record) {
    const u8 kind = record->kind();
    return kind == kind_3 || kind == kind_9;
}

// Tests the answer that the latest call left, so no other call may come between the reaction and
// this one.
void stop_unless_goes_on() {
    if (!(answer & ReactionAnswer::goes_on)) end_walk();
}

// ---- reactions that the walks and the handlers share ----

Answer common_reaction(Ref<ChainRecord> record, Ref<Actor> other) {
    // The block numbers in a SECTION(0) are offsets from the start that RUN names, which lets a
    // walk and a handler share the code: 0x48 is 0x8010DD44 for the walk and 0x8010ECE8 for the
    // handler. The operands come in as Ref because the walks hold the record in s1 and the
    // handlers hold it in s0.
    SECTION(0) {
        BLOCK(0x00, 5);
        if (other->flags() & bits_0x0A) {
            BLOCK(0x14, 4);
            CALL(resident_8001E860(record, other, 0, 0), 0x24, 2);
        } else {
            BLOCK(0x2C, 4);
            CALL(resident_8001DC9C(record, other, 0, mode_1), 0x3C, 1);
        }
        JOIN(0x40, 2);
        // This condition repeats the test inside stop_unless_goes_on; the two have to change
        // together.
        PASS(0x48, 1, !(answer & ReactionAnswer::goes_on));
        stop_unless_goes_on();
        return done();
    }
}

// Once the first call answers nonzero, the walk ends whichever reaction follows, without a look at
// the goes_on bit. A zero answer leaves the walk running and both objects unmarked by this
// routine.
Answer meet_kind_3(Ref<ChainRecord> record, Ref<LinkedObject> other) {
    SECTION(0) {
        CALL(resident_8002313C(record, other, other->link_record_C0(0)), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 4);
        // A zero half_62 leads to the plain reaction in mode 5, which gets no link record and
        // leaves the other's mark and contact direction alone.
        if (!other->half_62()) {
            BLOCK(0x18, 4);
            CALL(resident_8001DC9C(record, other, 0, mode_5), 0x28, 2);
        } else {
            BLOCK(0x30, 4);
            CALL(resident_8001E860(record, other, other->link_record_C0(0), mode_0x400), 0x40, 10);
            other->mark_or_direction() = mark_1;
            other->contact_direction_byte() = to_byte_angle(contact_angle);
            if (record->selector()) {
                BLOCK(0x68, 1);
                // Replaces the mark 1 stored just before; 0x81 is the same value with the top bit
                // added. The contact direction is stored for both marks.
                other->mark_or_direction() = mark_0x81;
            }
            JOIN(0x6C, 1);
        }
        JOIN(0x70, 1);
        end_walk();
        return done();
    }
}

// Takes over x and z and works out y from both extents. With the other at y 100, height 50 and
// +0x84 of 20, and the record's +0x84 at 30, the record ends at 100 + 30 + 30 = 160.
void place_onto(Ptr<Actor> record, Ptr<Actor> other) {
    record->x() = other->x();
    record->z() = other->z();
    record->y() = other->y() + (other->height() - other->upper_extent_84()) + record->upper_extent_84();
}

/// With the other's byte +0x5E clear, a record whose byte +0x5F is 0x10 is placed onto the other first.
Answer meet_kind_65(Ref<ChainRecord> record, Ref<Actor> other) {
    // The mode is set straight into a3, the fourth argument register, so that both branches can
    // share one call. Nothing between setting it and that call may write a3.
    constexpr Int mode{a3};

    SECTION(0) {
        CALL(resident_80022F04(record, other), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 4);
        // With this progress byte set, the selector and the push direction are not looked at, and
        // the record is not moved.
        if (progress_800BF873) {
            BLOCK(0x18, 4);
            CALL(resident_8001E860(record, other, 0, 0), 0x28, 2);
        } else {
            BLOCK(0x30, 4);
            if (other->selector()) {
                BLOCK(0x40, 3);
                mode = mode_1;
            } else {
                BLOCK(0x4C, 4);
                // The placing has to come before the reaction, which then works with the record's
                // new position. Mode 0x1101 is used whether or not the record was moved.
                if (record->push_direction_code() == push_direction_16) {
                    BLOCK(0x5C, 16);
                    place_onto(record, other);
                }
                JOIN(0x9C, 3);
                mode = mode_0x1101;
            }
            JOIN(0xA8, 2);
            CALL(resident_8001DC9C(record, other, 0, mode), 0xB0, 1);
        }
        JOIN(0xB4, 2);
        // Both reactions meet here, so the answer tested is that of whichever one ran.
        PASS(0xBC, 1, !(answer & ReactionAnswer::goes_on));
        stop_unless_goes_on();
        return done();
    }
}

// ---- the walks ----

namespace walks {

// Holds 11 entries, for kinds 0 to 10. The index is not checked by the table, so a user has to
// compare the kind with record_kind_count first.
constexpr Table<Address> record_kind_table{0x80109578};  // by the record's kind

// Both sit in saved registers because they must outlive the calls made for each entry; the meet
// routines below read them directly instead of taking parameters.
constexpr Ref<ChainRecord> record{s1};
constexpr Ref<Actor> entry{s0};

/// Starts the record's walk when it is active and its byte +0x2B is 0.
bool start_walk(Entry next_word, Ptr<ObjectListDesc> list) {
    // The order matters: begin_list_a, which sets up next_word, runs only for a record that passes
    // both tests before it.
    return is_active(record) && record->mark_or_direction() == 0 && begin_list_a(next_word, list);
}

// Chooses the handling by the entry's kind; a kind without a case is passed over and the walk goes
// on. For kinds 8 and 80 the answer of the call is not used here.
Answer meet_list_0_entry() {
    SECTION(0x8010DBF4) {
        BLOCK(0x8010DBF4, 12);
        SELECT(entry->kind())
        WHEN(ListKind::kind_8) CALL(resident_80021394(record, entry, 256), 0x8010DC60, 2);
        WHEN(ListKind::kind_45) {
            CALL(resident_80022F04(record, entry), 0x8010DC74, 7);
            if (!answer) return done();
            CALL(resident_8001DC9C(record, entry, 0, mode_4), 0x8010DC90, 5);
            // The entry is marked only when bit 4 is missing, but the walk ends either way, since
            // this record has met its entry.
            if (!(answer & answer_bit_4)) entry->mark_or_direction() = mark_10;
            end_walk();
        }
        WHEN(ListKind::kind_66) {
            CALL(resident_80022F04(record, entry), 0x8010DCB0, 4);
            // Jumps into the case of kind 46, so both kinds use the same reaction. Without a
            // contact it falls out and the walk continues.
            if (answer) goto met;
        }
        WHEN(ListKind::kind_46) {
            // While the progress bit is clear, this kind gets a different routine and never
            // reaches the common reaction.
            if (!stage_z_area::progress_800BFE56_bit_0x20()) {
                CALL(resident_800216B4(record, entry, 0), 0x8010DD58, 2);
                return done();
            }
            CALL(resident_80022F04(record, entry), 0x8010DCF4, 2);
            if (!answer) return done();
        met:
            RUN(0x8010DCFC, 0x8010DD44, common_reaction(record, entry));
        }
        WHEN(ListKind::kind_80) CALL(resident_80021DF4(record, entry), 0x8010DD6C, 1);
        return done();
    }
}

// Takes each record of the chain in turn and walks it over the whole list until a reaction ends
// the walk. Ending a walk concerns the current record; the outer loop still moves on to the next
// one.
Answer chain_pass_over_list_0() {
    // The frame lists each saved register that the pass fills: entry in s0, record in s1, the
    // scratchpad in s2 and next_word in s3. A further saved register used in the body has to be
    // added here.
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Entry next_word{s3};

    ROUTINE(0x8010DB50, 15) {
        frame.open();
        s2 = scratchpad;
        if (lists_0->wide_count_a() == 0) goto finish;
        // A null address ends the chain. The link is read after the record's walk, so the loop
        // follows whatever link the reactions left in it.
        for (record = primary_object_ptr; word(record) != 0; record = record->next()) {
            BLOCK(0x8010DB8C, 17);
            if (start_walk(next_word, lists_0)) {
                do {
                    BLOCK(0x8010DBD0, 9);
                    // An entry that take_active refuses is skipped, and the walk goes on to the
                    // test below.
                    if (take_active(next_word, entry)) RUN(0x8010DBF4, 0x8010DD6C, meet_list_0_entry());
                    JOIN(0x8010DD70, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010DD80, 4);
        }
    finish:
        BLOCK(0x8010DD90, 7);
        return frame.ret();
    }
}

// Picks the reaction by the record's kind through a table. The cases differ in which side they
// mark, and the answers of the reactions themselves are not tested.
Answer meet_kind_47() {
    constexpr Int kind{v1};

    SECTION(0x8010DF84) {
        CALL(resident_80022F04(record, entry), 0x8010DF84, 15);
        // The kind is read only after a contact, and the bound protects the table: kind 10 uses
        // its last entry, kind 11 returns. That return leaves the walk running.
        if (!answer || (kind = record->kind()) >= record_kind_count) return done();
        JUMP_OUT(record_kind_table[kind])
        CASE(0x8010DFC0, 5) {
            CALL(resident_8001DC9C(record, entry, 0, mode_0), 0x8010DFD4, 6);
            // The entry's byte tells the two selector states apart: 2 when it is nonzero, 1 when
            // it is zero. The record is marked 2 for both.
            entry->byte_07() = record->selector() ? byte_07_2 : byte_07_1;
            record->mark_or_direction() = mark_2;
        }
        CASE(0x8010DFEC, 5) {
            CALL(resident_8001DC9C(record, entry, 0, mode_0), 0x8010E000, 3);
            entry->byte_07() = byte_07_2;
        }
        CASE(0x8010E00C, 5) CALL(resident_8001E860(record, entry, 0, 0), 0x8010E020, 2);
        CASE(0x8010E028, 5) {
            CALL(resident_8001DC9C(record, entry, 0, mode_0), 0x8010E03C, 3);
            entry->byte_07() = byte_07_2;
            record->mark_or_direction() = mark_2;
        }
        CASE(0x8010E048, 5) {
            CALL(resident_8001DC9C(record, entry, 0, mode_0), 0x8010E05C, 2);
            entry->byte_07() = byte_07_2;
            // This is the one case that returns before end_walk, so the record can still meet
            // further entries of the list.
            return done();
        }
        END_JUMP
        end_walk();
        return done();
    }
}

// The progress byte is tested before the record's kind and overrides it. Of the three reactions,
// only the last, for kinds other than 3 and 9, marks the entry.
Answer meet_kind_48() {
    SECTION(0x8010E070) {
        CALL(resident_80022F04(record, entry), 0x8010E070, 10);
        if (!answer) return done();
        if (progress_800BF873) {
            CALL(resident_8001E860(record, entry, 0, 0), 0x8010E098, 4);
        } else if (is_kind_3_or_9(record)) {
            CALL(resident_8001DC9C(record, entry, 0, mode_0), 0x8010E0CC, 4);
        } else {
            CALL(resident_8001E860(record, entry, 0, 0), 0x8010E0E4, 5);
            entry->mark_or_direction() = mark_1;
        }
        // The mark stored above leaves the answer untouched, so this still tests the reaction of
        // the branch that ran.
        stop_unless_goes_on();
        return done();
    }
}

// Works like meet_list_0_entry for the other list, with its own set of kinds; the rest are passed
// over.
Answer meet_list_1_entry() {
    SECTION(0x8010DE64) {
        BLOCK(0x8010DE64, 16);
        SELECT(entry->kind())
        WHEN(ListKind::kind_3) RUN(0x8010DEF4, 0x8010DF64, meet_kind_3(record, Ref<LinkedObject>{entry}));
        WHEN(ListKind::kind_12) CALL(resident_80023618(record, entry), 0x8010DF70, 2);
        WHEN(ListKind::kind_47) RUN(0x8010DF84, 0x8010E05C, meet_kind_47());
        WHEN(ListKind::kind_48) RUN(0x8010E070, 0x8010E0E4, meet_kind_48());
        WHEN(ListKind::kind_65) {
            // A record whose kind is not 0 ignores the entry that the main actor has grabbed or is
            // attached to, before any contact test. The comparison is of addresses, and records of
            // kind 0 are not held back by it.
            if (record->kind() != kind_0 && word(main_actor->grabbed_or_attached()) == word(entry)) return done();
            RUN(0x8010E124, 0x8010E1E0, meet_kind_65(record, entry));
        }
        WHEN(ListKind::kind_18, ListKind::kind_103) CALL(resident_800216B4(record, entry, 0), 0x8010E1F8, 1);
        return done();
    }
}

// Has the same loop as the pass over list 0, but also fills s3 and s5, so next_word moves to s4
// and the frame saves s0 to s5.
Answer chain_pass_over_list_1() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Entry next_word{s4};

    ROUTINE(0x8010DDAC, 20) {
        frame.open();
        s2 = scratchpad, s3 = 2, s5 = progress_800BF870.address;
        if (lists_1->wide_count_a() == 0) goto finish;
        for (record = primary_object_ptr; word(record) != 0; record = record->next()) {
            BLOCK(0x8010DDFC, 17);
            if (start_walk(next_word, lists_1)) {
                do {
                    BLOCK(0x8010DE40, 9);
                    if (take_active(next_word, entry)) RUN(0x8010DE64, 0x8010E1F8, meet_list_1_entry());
                    JOIN(0x8010E1FC, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010E20C, 4);
        }
    finish:
        BLOCK(0x8010E21C, 9);
        return frame.ret();
    }
}

}  // namespace walks

// ---- the same reactions as routines of their own ----
// Each is the chain passes' handling of the list entry kind that it is named for; kind 65's without that kind's first
// test.

namespace handlers {

// A table apart from record_kind_table, used by kind_47 below. A change to how a record kind is
// routed has to be made in both tables to keep the walk and the handler alike.
constexpr Table<Address> jump_table{0x801095C8};  // by the acting record's kind

constexpr Frame frame{32, 16, s0, s1, ra};
// The roles of s0 and s1 are the reverse of those in the walks, so code taken from there has to go
// through the names or through Ref parameters.
constexpr Ref<ChainRecord> record{s0};
constexpr Ref<Actor> other{s1};

// The frame has to be opened first, since it saves the caller's s0 and s1 before they are
// overwritten. The arguments are copied at once because a0 and a1 do not outlive a call.
void take_pair() {
    frame.open();
    record = a0, other = a1;
}

// Without a contact it returns with the walk untouched; with one it ends the walk whether or not
// the other object was marked.
Answer kind_45() {
    ROUTINE(0x8010EA50, 7) {
        take_pair();
        CALL(resident_80022F04(record, other), 0x8010EA6C, 2);
        if (answer) {
            BLOCK(0x8010EA74, 4);
            CALL(resident_8001DC9C(record, other, 0, mode_4), 0x8010EA84, 3);
            if (!(answer & answer_bit_4)) {
                BLOCK(0x8010EA90, 3);
                other->mark_or_direction() = mark_10;
            }
            JOIN(0x8010EA9C, 1);
            end_walk();
        }
        JOIN(0x8010EAA0, 5);
        return frame.ret();
    }
}

Answer kind_65() {
    ROUTINE(0x8010EAB4, 7) {
        take_pair();
        RUN(0x8010EAD0, 0x8010EB8C, meet_kind_65(record, other));
        JOIN(0x8010EB90, 5);
        return frame.ret();
    }
}

Answer kind_66() {
    ROUTINE(0x8010EC7C, 7) {
        take_pair();
        CALL(resident_80022F04(record, other), 0x8010EC98, 2);
        if (answer) RUN(0x8010ECA0, 0x8010ECE8, common_reaction(record, other));
        JOIN(0x8010ECEC, 5);
        return frame.ret();
    }
}

Answer kind_3() {
    ROUTINE(0x8010ED00, 8) {
        take_pair();
        RUN(0x8010ED20, 0x8010ED90, meet_kind_3(record, Ref<LinkedObject>{other}));
        JOIN(0x8010ED94, 5);
        return frame.ret();
    }
}

Answer kind_47() {
    constexpr Int kind{v1}, selector{v0};

    ROUTINE(0x8010EE08, 7) {
        take_pair();
        CALL(resident_80022F04(record, other), 0x8010EE24, 2);
        // The second test, which also loads the kind, is reached only when the first finds a
        // contact. It keeps kinds of 11 and above away from the jump table.
        IF (!answer, OR(0x8010EE2C, 5, (kind = record->kind()) >= record_kind_count)) goto finish;
        BLOCK(0x8010EE40, 7);
        JUMP(jump_table[kind])
        CASE(0x8010EE5C, 5) {
            CALL(resident_8001DC9C(record, other, 0, mode_0), 0x8010EE70, 4);
            // The selector goes into v0 and so replaces the reaction's answer, which this case
            // does not need.
            selector = record->selector();
            PASS(0x8010EE80, 2, !selector);
            PASS(0x8010EE88, 1, selector);
            JOIN(0x8010EE8C, 3);
            other->reaction_mark() = selector ? reaction_mark_2 : reaction_mark_1;
            // Joins the fourth case at its last store, so both mark the record 2 through the same
            // line; the mark for the other object is already set by then.
            goto mark_record;
        }
        CASE(0x8010EE98, 5) {
            CALL(resident_8001DC9C(record, other, 0, mode_0), 0x8010EEAC, 3);
            other->reaction_mark() = reaction_mark_2;
        }
        CASE(0x8010EEB8, 5) CALL(resident_8001E860(record, other, 0, 0), 0x8010EECC, 2);
        CASE(0x8010EED4, 5) {
            CALL(resident_8001DC9C(record, other, 0, mode_0), 0x8010EEE8, 2);
            other->reaction_mark() = reaction_mark_2;
        mark_record:
            JOIN(0x8010EEF0, 1);
            record->mark_or_direction() = mark_2;
        }
        CASE(0x8010EF00, 5) {
            CALL(resident_8001DC9C(record, other, 0, mode_0), 0x8010EF14, 2);
            other->reaction_mark() = reaction_mark_2;
            // Skips end_walk, as the matching case in meet_kind_47 does, so the walk can go on.
            goto finish;
        }
        END_JUMP
        JOIN(0x8010EEF4, 1);
        JOIN(0x8010EEF8, 2);
        end_walk();
    finish:
        JOIN(0x8010EF1C, 5);
        return frame.ret();
    }
}

}  // namespace handlers
}  // namespace

BODY(stage_z, func_8010DB50, walks::chain_pass_over_list_0());
BODY(stage_z, func_8010DDAC, walks::chain_pass_over_list_1());
BODY(stage_z, func_8010EA50, handlers::kind_45());
BODY(stage_z, func_8010EAB4, handlers::kind_65());
BODY(stage_z, func_8010EC7C, handlers::kind_66());
BODY(stage_z, func_8010ED00, handlers::kind_3());
BODY(stage_z, func_8010EE08, handlers::kind_47());
