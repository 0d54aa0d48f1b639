// The primary chain against the second list. The kind of the list record picks one of nine handlers through the
// overlay's contact table; several end the walk of the list for that chain record after a contact.
#include "overlays/stage-e/chain-contacts/chain_contacts.h"

namespace stage_e_chain_contacts {
namespace {

// Two nested loops pair each chain record that takes part and has no contact mark with the list
// records that take part. The list record's kind indexes the jump table, and the handler makes the
// contact test and the reaction through resident or overlay routines. Handlers come back to one
// label, where object_pass_cursor decides whether the list goes on, so a handler that wants to
// stop calls end_walk() first. Chain record, list record and slot address stay in saved registers
// because they must outlast those calls.
constexpr Table<u32> contact_table{0x80109508};
// Kinds 0x0C to 0x65 have a table entry: 0x0C is index 0 and 0x65 is index 89.
constexpr int table_base_kind = 0x0C, kinds = 90;
constexpr s32 value_0x8C = 0x8C;  // handler 7: a list record whose y is less than the main actor's less this is passed
constexpr u8 handler_7_mark = 2, contact_mark = 1;
constexpr u8 byte_47_value_2 = 2;  // selects the first branch of handler 2
constexpr u8 byte_5F_0x10 = 0x10;  // handler 2: the chain record's +0x5F at this value has its y rewritten
constexpr int value_0x1200 = 0x1200, handler_7_argument = 0x80;

constexpr Routine straight_bar_contact{0x8010D568}, place_at_anchor{0x8010DF24}, contact_with_placement{0x8010BCC8};

constexpr Ref<ChainRecord> chain{s1};
constexpr Ref<ListedObject> list_record{s0};  // the inner record, from the second list
constexpr Entry entry{s3};
constexpr Ref<MainActor> main_actor_s4{s4};  // main_actor, kept in s4
// answer shares v0 with the result of every call, so it has to be tested or used before the next
// one.
constexpr Int answer{v0}, index{v1};

/// Whether the record is the one at main_actor +0x158.
bool linked_to_main_actor(Ptr<Actor> record) { return main_actor_s4->linked_record() == record; }

Answer chain_against_second_list() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int wide_count{v0};

    ROUTINE(0x8010FD5C, 10) {
        wide_count = lists_1->wide_count_a();
        frame.open();
        // Tested after the frame is opened, because finish closes the frame on this path too.
        if (s16(wide_count) == 0) goto finish;
        BLOCK(0x8010FD84, 5);
        chain = primary_object_ptr, s2 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x8010FD98, 2);
        main_actor_s4 = main_actor;
        do {
            JOIN(0x8010FDA0, 5);
            if (!(chain->flags() & ActorFlag::takes_part)) goto next_record;
            BLOCK(0x8010FDB4, 4);
            // A nonzero mark keeps the record out of the whole list walk, including a mark that
            // handler 7 or an earlier pass has left on it.
            if (chain->contact_mark()) goto next_record;
            BLOCK(0x8010FDC4, 8);
            // The inner loop tests its cursor only at the bottom, so a list with nothing to walk
            // has to be turned away here.
            if (!begin_list_a(entry, lists_1)) goto next_record;
            do {
                BLOCK(0x8010FDE4, 9);
                // A record that does not take part goes to next, not out of the loop, so the
                // cursor test still decides whether another follows.
                if (!take_taking_part(entry, list_record)) goto next;
                BLOCK(0x8010FE08, 6);
                // Unsigned, so kinds below 0x0C are passed over too: kind 0x0B gives -1, which
                // reads as a huge index.
                if (u32(index = list_record->kind() - table_base_kind) >= kinds) goto next;
                BLOCK(0x8010FE20, 8);
                JUMP(contact_table[index])
                CASE(0x8010FE40, 3) {
                    CALL(resident_80023618(chain, list_record), 0x8010FE4C, 2);
                    goto next;
                }
                CASE(0x8010FE54, 4) {
                    CALL(resident_800216B4(chain, list_record, 0), 0x8010FE64, 4);
                    // The linked record is dropped here only for chain kinds other than 0. For
                    // kind 0 it can still reach the branch for a +0x47 of 2, but not the other
                    // branch, which tests the link again.
                    if (chain->kind() != 0) {
                        BLOCK(0x8010FE74, 4);
                        if (linked_to_main_actor(list_record)) goto next;
                    }
                    BLOCK(0x8010FE84, 4);
                    if (list_record->byte_47() != byte_47_value_2) goto byte_47_not_2;
                    BLOCK(0x8010FE94, 4);
                    CALL(resident_80022E04(chain, list_record, list_record->anchor_record()), 0x8010FEA4, 2);
                    if (!answer) goto answer_0;
                    BLOCK(0x8010FEAC, 4);
                    // The whole byte must equal 0x10; with other bits set as well, such as 0x90, y
                    // is left alone.
                    if (chain->byte_5F() == byte_5F_0x10) {
                        BLOCK(0x8010FEBC, 10);
                        // Worked in 16-bit operands. With an anchor y of 0x100, a span of 0x50, a
                        // list offset of 0x20 and a chain offset of 0x10, y becomes 0x100 + 0x30 +
                        // 0x10 = 0x140. It is stored before the reaction call, which therefore
                        // runs with the new height.
                        chain->y() = u16(list_record->anchor_record()->y())
                                     + (u16(list_record->vertical_span()) - u16(list_record->vertical_offset()))
                                     + u16(chain->vertical_offset());
                    }
                    BLOCK(0x8010FEE4, 4);
                    CALL(resident_8001E860(chain, list_record, list_record->anchor_record(), value_0x1200), 0x8010FEF4,
                         2);
                    // After this contact no further list record is tried for the chain record; a
                    // miss goes to next with the walk still running.
                    end_walk();
                    goto next;
                answer_0:
                    BLOCK(0x8010FEFC, 2);
                    goto next;
                byte_47_not_2:
                    BLOCK(0x8010FF04, 4);
                    if (linked_to_main_actor(list_record)) goto next;
                    BLOCK(0x8010FF14, 1);
                    JOIN(0x8010FF18, 4);
                    CALL(resident_80020F7C(chain, list_record, list_record->anchor_record(), value_0x1200), 0x8010FF28,
                         2);
                    // This branch does not look at the answer and lets the walk go on, unlike the
                    // one for a +0x47 of 2.
                    goto next;
                }
                CASE(0x8010FF30, 4) {
                    CALL(straight_bar_contact(chain, list_record, list_record->anchor_record()), 0x8010FF40, 2);
                    goto next;
                }
                CASE(0x8010FF48, 5) {
                    CALL(resident_80020F7C(chain, list_record, list_record->word_C4(), 0), 0x8010FF5C, 2);
                    goto next;
                }
                CASE(0x8010FF64, 3) {
                    CALL(resident_80022F04(chain, list_record), 0x8010FF70, 2);
                    if (!answer) goto next;
                    BLOCK(0x8010FF78, 5);
                    // With bit 0x80 clear, +0x46 decides: 0x04 or 0x08 goes on, 0x03 is passed
                    // over.
                    if (!(chain->byte_5F() & bit_5F_0x80)) {
                        BLOCK(0x8010FF8C, 5);
                        if (!(chain->byte_46() & bits_0x0C)) goto next;
                        BLOCK(0x8010FFA0, 1);
                    }
                    JOIN(0x8010FFA4, 4);
                    CALL(resident_8001E860(chain, list_record, 0, 0), 0x8010FFB4, 2);
                    // v0 still holds the reaction's answer, so the mark is loaded before joining
                    // the store that handler 7 also uses.
                    v0 = contact_mark;
                    goto mark_contact;
                }
                CASE(0x8010FFBC, 3) {
                    CALL(resident_80021800(chain, list_record), 0x8010FFC8, 2);
                    goto next;
                }
                CASE(0x8010FFD0, 6) {
                    // With the main actor's y at 0x200 the limit is 0x174: a list record at 0x173
                    // is passed over and one at 0x174 is tested.
                    if (list_record->y() < main_actor_s4->y() - value_0x8C) goto next;
                    BLOCK(0x8010FFE8, 3);
                    CALL(resident_80022F04(chain, list_record), 0x8010FFF4, 2);
                    if (!answer) goto next;
                    BLOCK(0x8010FFFC, 5);
                    CALL(resident_8001DC9C(chain, list_record, 0, handler_7_argument), 0x80110010, 3);
                    if (answer & ReactionAnswer::bit_0x80) {
                        BLOCK(0x8011001C, 6);
                        // Only this answer marks the chain record, which the test at the top of
                        // the outer loop then refuses. Otherwise the contact marks just the list
                        // record.
                        chain->contact_mark() = handler_7_mark;
                        list_record->flags() = handler_7_mark;
                        list_record->main_state() = 2;
                        list_record->state() = 6;
                        list_record->sub_state() = 0;
                    }
                    JOIN(0x80110034, 1);
                    v0 = contact_mark;
                mark_contact:
                    JOIN(0x80110038, 3);
                    // Both routes through handler 7 end here, so the list record's contact mark is
                    // 1 even when its flags have just been set to 2.
                    list_record->contact_mark() = v0;
                    end_walk();
                    goto next;
                }
                CASE(0x80110044, 3) {
                    CALL(place_at_anchor(chain, list_record), 0x80110050, 2);
                    goto next;
                }
                CASE(0x80110058, 3) {
                    CALL(contact_with_placement(chain, list_record), 0x80110064, 1);
                }
                ALSO(0x80110064);
                ALSO(0x80110068);
                END_JUMP
            next:
                JOIN(0x80110068, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x80110078, 4);
        } while ((chain = chain->next()));
    finish:
        BLOCK(0x80110088, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_chain_contacts

BODY(stage_e, func_8010FD5C, stage_e_chain_contacts::chain_against_second_list());
