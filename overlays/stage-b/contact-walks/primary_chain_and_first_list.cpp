// The records of the primary chain against list A of the first descriptor, each pair by the case that the table
// gives the list record's type.
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

constexpr int first_type = 8, type_count = 60;
// Each is stored over the whole mark, so an earlier value is replaced, not added to.
constexpr int mark_2 = 2, mark_4 = 4;  // in the list record's contact mark

// The first table is indexed by the list record's type less 8, the second by the primary record's
// type as it stands.
constexpr Table<u32> contact_cases{0x801097A0}, primary_type_cases{0x80109890};

constexpr Routine primary_linking_object_contact{0x8010C588}, react_by_type_unless_flagged{0x8010E6DC};

// The pair is handed over in these registers: the walk fills s1 and s0, and handler_by_type, which
// takes no arguments, reads them there.
constexpr Ref<PrimaryRecord> primary{s1};
constexpr Ref<Actor> list_record{s0};
constexpr Int answer{v0};

/// Picks the handler by the list record's type, and for one case by the primary record's type too.
Answer handler_by_type() {
    constexpr Int index{v1};

    SECTION(0x8010FC94) {
        BLOCK(0x8010FC94, 6);
        index = list_record->type_02() - first_type;
        // The unsigned comparison bounds both ends at once: type 8 gives index 0 and type 67 gives
        // 59, while type 7 gives -1, which as u32 is far above 60 and skips the table.
        if (u32(index) >= type_count) goto no_contact;
        BLOCK(0x8010FCAC, 8);
        JUMP_OUT(contact_cases[index])
        CASE(0x8010FCCC, 4) CALL(resident_80021394(primary, list_record, 256), 0x8010FCDC, 2);
        CASE(0x8010FCE4, 3) CALL(primary_linking_object_contact(primary, list_record), 0x8010FCF0, 2);
        CASE(0x8010FCF8, 4) CALL(resident_80021AB0(primary, list_record, 2), 0x8010FD08, 2);
        CASE(0x8010FD10, 4) CALL(resident_80021AB0(primary, list_record, 1), 0x8010FD20, 2);
        CASE(0x8010FD28, 4) CALL(resident_8002192C(primary, list_record, 0), 0x8010FD38, 2);
        CASE(0x8010FD40, 3) {  // the primary record's type picks the case through a second table
            CALL(resident_80022F04(primary, list_record), 0x8010FD4C, 2);
            // The index now holds the primary record's type in place of the list record's. The
            // bound must come before the second table is read; a type beyond it leaves the pair
            // without a reaction and the walk running.
            IF (!answer, OR(0x8010FD54, 5, (index = primary->type_02()) >= PrimaryRecord::types)) return done();
            BLOCK(0x8010FD68, 8);
            return leave(primary_type_cases[index]);
        }
        CASE(0x8010FD88, 5) {
            CALL(resident_8001DC9C(primary, list_record, 0, 0), 0x8010FD9C, 1);
            // A plain assignment: the other flag bits are dropped, among them bit 0x04, which
            // another case tests.
            list_record->flags() = ActorFlag::marked_off;
        stop:
            JOIN(0x8010FDA0, 2);
            end_walk();
        }
        CASE(0x8010FDA8, 1) {
        // Also entered from the case that tests +0x5E, which has asked resident_80022F04 by then;
        // entered through the table, this call is made without that question.
        call_8001E860:
            JOIN(0x8010FDAC, 4);
            CALL(resident_8001E860(primary, list_record, 0, 0), 0x8010FDBC, 2);
            end_walk();
        }
        CASE(0x8010FDC4, 5) {
            CALL(resident_8001DC9C(primary, list_record, 0, 0), 0x8010FDD8, 3);
            list_record->flags() = ActorFlag::marked_off;
            primary->contact_mark() = PrimaryRecord::marked;
            // Both records are marked by now, so the shared tail has only the walk left to end.
            goto stop;
        }
        // Marks the list record off as the case at 0x8010FD88 does, but without end_walk, so the
        // same primary record goes on to the next list record.
        CASE(0x8010FDE4, 5) {
            CALL(resident_8001DC9C(primary, list_record, 0, 0), 0x8010FDF8, 2);
            list_record->flags() = ActorFlag::marked_off;
        }
        CASE(0x8010FE00, 3) {  // with +0x5E set, resident_8001E860; else resident_8001DC9C with a3 5
            CALL(resident_80022F04(primary, list_record), 0x8010FE0C, 2);
            if (!answer) return done();
            IF (AT(0x8010FE14, 4, list_record->byte_5E())) goto call_8001E860;
            BLOCK(0x8010FE24, 4);
            // The answer is not looked at here: the walk ends whatever resident_8001DC9C returns.
            CALL(resident_8001DC9C(primary, list_record, 0, reaction_a3_5), 0x8010FE34, 2);
            end_walk();
        }
        CASE(0x8010FE3C, 3) {  // with bit 0x04 of its flags, the record gets resident_8001E860 and mark 4
            CALL(resident_80022F04(primary, list_record), 0x8010FE48, 2);
            if (!answer) return done();
            IF (AT(0x8010FE50, 5, list_record->flags() & ActorFlag::flag_0x04)) {
                BLOCK(0x8010FE64, 4);
                CALL(resident_8001E860(primary, list_record, 0, 0), 0x8010FE74, 3);
                // Returns without end_walk and without testing the answer, unlike the path for a
                // record whose bit is clear.
                list_record->contact_mark() = mark_4;
                return done();
            }
            BLOCK(0x8010FE80, 4);
            CALL(resident_8001DC9C(primary, list_record, 0, 0), 0x8010FE90, 2);
            goto stop_unless_it_goes_on;
        }
        CASE(0x8010FE98, 3) {
            CALL(resident_80022F04(primary, list_record), 0x8010FEA4, 2);
            if (!answer) return done();
            BLOCK(0x8010FEAC, 5);
            CALL(resident_8001DC9C(primary, list_record, 0, 0), 0x8010FEC0, 2);
            // Stored before the answer is tested, so the record gets mark 2 whether or not the
            // walk goes on.
            list_record->contact_mark() = mark_2;
        // Two cases meet here with the answer of resident_8001DC9C still in v0; a step put before
        // this that changes v0 would change the decision.
        stop_unless_it_goes_on:
            JOIN(0x8010FEC8, 2);
            if (answer & ReactionAnswer::goes_on) return done();
            BLOCK(0x8010FED0, 2);
            end_walk();
        }
        CASE(0x8010FED8, 4) CALL(resident_8002192C(primary, list_record, 1), 0x8010FEE8, 2);
        CASE(0x8010FEF0, 3) CALL(react_by_type_unless_flagged(primary, list_record), 0x8010FEFC, 2);
        CASE(0x8010FF04, 3) CALL(resident_80021DF4(primary, list_record), 0x8010FF10, 2);
        CASE(0x8010FF18, 4) {
            CALL(resident_800216B4(primary, list_record, 0), 0x8010FF28);
        // Types outside the table land here, past the last case's call, and so cause no reaction.
        no_contact:
            BLOCK(0x8010FF28, 1);
        }
        END_JUMP
        return done();
    }
}

Answer walk_primary_chain_over_first_list() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Entry entry{s4};

    STORES(0x8010FBF8, 0x8010FBFC, 0x8010FC00, 0x8010FC04, 0x8010FC08, 0x8010FC10, 0x8010FC60, 0x8010FC7C, 0x8010FD9C,
           0x8010FDA4, 0x8010FDC0, 0x8010FDD8, 0x8010FDE0, 0x8010FDFC, 0x8010FE38, 0x8010FE7C, 0x8010FEC0, 0x8010FED4);
    ROUTINE(0x8010FBEC, 10) {
        // s0 is saved in the delay slot of the count's test, after the count is read.
        frame.open(5);
        v0 = lists_0->wide_count_a();
        frame.save_from(5);
        // Both loops below run their body before testing, so an empty list or an empty chain has
        // to be turned away here.
        IF (v0 == 0, OR(0x8010FC14, 5, (primary = primary_object_ptr) == 0)) goto finish;
        BLOCK(0x8010FC28, 1);
        s2 = scratchpad, s3 = 2;
        do {
            JOIN(0x8010FC2C, 5);
            // Made anew for each primary record, so each one starts its own pass over the list;
            // when it does not pass, only this primary record is skipped.
            RUN(0x8010FC40, 0x8010FC50, begin_chain_record_walk(primary, entry, lists_0));
            if (!passed()) goto next_primary;
            do {
                BLOCK(0x8010FC70, 9);
                if (take_active(entry, list_record)) RUN(0x8010FC94, 0x8010FF28, handler_by_type());
                JOIN(0x8010FF2C, 4);
            } while (object_pass_cursor != 0);
        next_primary:
            // Ending the inner loop, early or at the end of the list, leads here, so a reaction
            // that stops the walk for one primary record leaves the rest of the chain to be
            // handled. The link is read only now, after the handlers have run.
            BLOCK(0x8010FF3C, 4);
        } while ((primary = primary->next()) != 0);
    finish:
        BLOCK(0x8010FF4C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010FBEC, contacts::walk_primary_chain_over_first_list());
