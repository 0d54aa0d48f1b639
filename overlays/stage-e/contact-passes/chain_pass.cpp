// The records of the primary chain against the first object list. Most case blocks call resident_80022F04, apply a
// height window and make a reaction call (resident_8001DC9C or resident_8001E860); a reaction ends the walk for
// that record, and one whose answer has bit 0x80 leaves it out.
#include "game/stage-e/routines.h"
#include "overlays/stage-e/contact-passes/passes.h"

namespace stage_e_passes {
namespace {

// Two routines share the work. The outer one pairs chain records with list entries and jumps by
// the entry's kind; one of its cases hands the pair to the second routine, which classes the chain
// record by its own kind and either reacts or links the two. Both stop a walk the same way, with
// end_walk(), and the outer loop sees it when it tests object_pass_cursor. Hits in the outer
// routine pass their answer through a shared tail that may mark the chain record.
constexpr Table<u32> kind_table{0x80109458};
// Entry kinds 0 to 0x1E index the table; 0x1F and above are passed over.
constexpr int chain_case_kinds = 0x1F;
constexpr Table<u32> reaction_jump_table{0x801090F0};
constexpr int classed_kinds = 11;

constexpr Routine react_by_kind_or_link{0x8010D3E0}, test_linked_point{0x8010CF68};

constexpr u8 left_out = 2;       // in a chain record's flags and contact mark: later passes leave it out
constexpr u8 linking_store = 2;  // what the linking branch also stores into chain +4, +5 and the entry's +0x2B
// Above 0xB4 an entry's first extent is not used as it stands; a window of 0xB4 both ways replaces
// its own.
constexpr int fixed_extent = 0x78, extent_cap = 0xB4;
constexpr int linking_class = 2, linking_value = 2, class_bit_0x08 = 8, class_bits = 0x0F;

constexpr Int answer{v0}, index{v1};

/// The height window: whether the chain record's vertical extents overlap the entry's, with the entry's +0x84 and +0x86
/// given.
bool within_height_window(Ptr<Actor> chain, Ptr<Actor> entry, s32 entry_extent_84, s32 entry_extent_86) {
    // One unsigned comparison covers both ends. With chain extents 0x20 and 0x50 and entry extents
    // of 0x78, the sum is 0xC8. A y difference of 0x10 gives 0xA8, inside; 0x30 gives 0xC8, still
    // inside, and 0x31 is out. At the other end -0x98 gives 0, inside, while -0x99 wraps to 0xFFFF
    // and is out.
    const s32 sum_86 = chain->second_vertical_extent() + entry_extent_86;
    const u16 chain_y = chain->y();
    const u16 entry_y = entry->y();
    return !(sum_86 < s32(u16(chain_y - entry_y + entry_extent_84 + u16(chain->first_vertical_extent()))));
}

/// The same with the entry's own extents, read where the sums take them.
bool within_own_height_window(Ptr<Actor> chain, Ptr<Actor> entry) {
    // Same arithmetic as within_height_window, so equality again counts as inside; only the source
    // of the entry's extents differs.
    const s16 chain_extent_86 = chain->second_vertical_extent();
    const s32 sum_86 = chain_extent_86 + entry->second_vertical_extent();
    const u16 chain_y = chain->y();
    const u16 entry_y = entry->y();
    const u16 chain_extent_84 = chain->first_vertical_extent();
    return !(sum_86 < s32(u16(chain_y - entry_y + chain_extent_84 + u16(entry->first_vertical_extent()))));
}

Answer chain_against_first_list() {
    constexpr Frame frame{0x28, 0x10, ra, s4, s3, s2, s1, s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Ref<ListedObject> entry{s0};
    constexpr Entry next_slot{s3};  // the address of the next list slot

    ROUTINE(0x8010F87C, 10) {
        v0 = lists_0->wide_count_a();
        frame.open();
        // The count is read before the frame is opened but tested after it, since finish closes
        // the frame.
        if (!v0) goto finish;
        BLOCK(0x8010F8A4, 5);
        chain = primary_object_ptr;
        s2 = scratchpad;
        if (!chain) goto finish;
        BLOCK(0x8010F8B8, 1);
        // Kept in a saved register for the whole pass; the shared tail stores it as the chain
        // record's contact mark.
        s4 = left_out;
        do {
            JOIN(0x8010F8BC, 5);
            if (!(chain->flags() & ActorFlag::takes_part)) goto next_record;
            BLOCK(0x8010F8D0, 4);
            // A mark stored in an earlier pass keeps the record out of this one.
            if (chain->contact_mark()) goto next_record;
            BLOCK(0x8010F8E0, 8);
            // The inner loop runs its body before it first tests the cursor, so an empty list must
            // not get past this line.
            if (!begin_list_a(next_slot, lists_0)) goto next_record;
            do {
                BLOCK(0x8010F900, 9);
                // The entry is taken before its flags are tested. Nothing at next moves the walk
                // on, so an entry that is passed over must already have been taken.
                take_counted(next_slot, entry);
                if (!(entry->flags() & ActorFlag::takes_part)) goto next;
                BLOCK(0x8010F924, 5);
                if (u32(index = entry->kind()) >= chain_case_kinds) goto next;
                BLOCK(0x8010F938, 8);
                JUMP_OUT(kind_table[index])
                CASE(0x8010F958, 4) {
                    // The answer is not looked at here or in the next case, and the walk goes on
                    // after both.
                    CALL(resident_80021AB0(chain, entry, 0), 0x8010F968, 2);
                    goto next;
                }
                CASE(0x8010F970, 4) {
                    CALL(resident_80021394(chain, entry, 0x100), 0x8010F980, 2);
                    goto next;
                }
                CASE(0x8010F988, 3) {
                    CALL(resident_80022F04(chain, entry), 0x8010F994, 2);
                    if (!answer) goto next;
                    BLOCK(0x8010F99C, 13);
                    // The entry's own extents play no part for these kinds; 0x78 stands in for
                    // both.
                    if (!within_height_window(chain, entry, fixed_extent, fixed_extent)) goto next;
                    BLOCK(0x8010F9D0, 5);
                    CALL(resident_8001DC9C(chain, entry, 0, 1), 0x8010F9E4, 2);
                    // Only the leave-out bit is kept, because the shared tail takes any nonzero
                    // answer as an order to mark the chain record.
                    answer = answer & ReactionAnswer::leaves_record_out;
                    goto end_walk_of_record;
                }
                CASE(0x8010F9EC, 4) {  // only an entry whose byte_5E stays 0 through the test has the reaction
                    if (entry->byte_5E()) goto next;
                    BLOCK(0x8010F9FC, 3);
                    CALL(resident_80022F04(chain, entry), 0x8010FA08, 2);
                    if (!answer) goto next;
                    BLOCK(0x8010FA10, 4);
                    // Read a second time because the contact test may have changed it. If it is
                    // now nonzero the walk ends without a reaction, and the jump skips the mark
                    // test, as answer still holds the contact result and not a reaction's.
                    if (entry->byte_5E()) goto end_walk_here;
                    BLOCK(0x8010FA20, 4);
                    CALL(resident_8001DC9C(chain, entry, 0, 2), 0x8010FA30, 2);
                    answer = answer & ReactionAnswer::leaves_record_out;
                    goto end_walk_of_record;
                }
                CASE(0x8010FA38, 3) {
                    CALL(resident_80022F04(chain, entry), 0x8010FA44, 2);
                    if (!answer) goto next;
                    BLOCK(0x8010FA4C, 5);
                    // An entry whose first extent is 0x100 is tested with 0xB4 for both extents,
                    // so its second is replaced too. At exactly 0xB4 the comparison fails and the
                    // entry's own extents are used.
                    if (entry->first_vertical_extent() > extent_cap) {
                        BLOCK(0x8010FA60, 12);
                        if (within_height_window(chain, entry, extent_cap, extent_cap)) goto react;
                        goto missed;
                    }
                    BLOCK(0x8010FA90, 11);
                    if (within_own_height_window(chain, entry)) goto react;
                missed:
                    BLOCK(0x8010FABC, 2);
                    goto next;
                react:
                    BLOCK(0x8010FAC4, 4);
                    // Chooses which reaction routine is called; both answers are masked the same
                    // way and meet at the same tail.
                    if (!entry->reaction_choice()) {
                        BLOCK(0x8010FAD4, 4);
                        CALL(resident_8001DC9C(chain, entry, 0, 3), 0x8010FAE4, 2);
                        answer = answer & ReactionAnswer::leaves_record_out;
                        goto end_walk_of_record;
                    }
                    BLOCK(0x8010FAEC, 4);
                    CALL(resident_8001E860(chain, entry, 0, 0), 0x8010FAFC, 1);
                    answer = answer & ReactionAnswer::leaves_record_out;
                end_walk_of_record:
                    JOIN(0x8010FB00, 2);
                    // The walk ends with or without the mark. A zero answer leaves the chain
                    // record unmarked, so a later pass can still take it.
                    if (answer) {
                        BLOCK(0x8010FB08, 1);
                        chain->contact_mark() = s4;
                    }
                end_walk_here:
                    JOIN(0x8010FB0C, 2);
                    end_walk();
                    goto next;
                }
                CASE(0x8010FB14, 3) {
                    // Nothing is done with an answer here: the routine sets the mark and ends the
                    // walk itself, and the cursor test at next picks that up.
                    CALL(react_by_kind_or_link(chain, entry), 0x8010FB20, 1);
                    goto next;
                }
                ALSO(0x8010FB20);
                END_JUMP
            next:
                JOIN(0x8010FB24, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x8010FB34, 4);
            // Read after the cases have run, so nothing called from them may break the chain
            // record's link.
            chain = chain->next();
        } while (chain);
    finish:
        BLOCK(0x8010FB44, 8);
        return frame.ret();
    }
}

/// A chain record against an entry with a reference record at +0xCC: the direct reaction through resident_8001DC9C
/// (bit 0x80 of the entry's +3), the reaction through resident_8001E860, or, for class 2 and an entry whose +0x5E is
/// 2, the linking branch, which leaves the chain record out of the passes.
Answer react_by_kind_or_link_body() {
    constexpr Frame frame{0x20, 0x10, s1, s2, s0, ra};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Ref<ListedObject> entry{s2};
    constexpr Int negative_test{s0}, chain_class{t0}, code{v0};

    ROUTINE(0x8010D3E0, 11) {
        v0 = progress_800BF80D;
        frame.open();
        chain = a0, entry = a1, negative_test = 0;
        // While this progress byte is nonzero the pair is ignored altogether, and the caller's
        // walk goes on to the next entry.
        if (v0) goto finish;
        BLOCK(0x8010D40C, 5);
        // These entries skip both the linked point and the class. A hit gets the direct reaction,
        // and its answer does not mark the chain record, unlike in the outer routine.
        if (entry->byte_03() & 0x80) {
            BLOCK(0x8010D420, 2);
            CALL(resident_80022F04(chain, entry), 0x8010D428, 2);
            if (!answer) goto finish;
            BLOCK(0x8010D430, 4);
            CALL(resident_8001DC9C(chain, entry, 0, 3), 0x8010D440, 2);
            goto end_walk_of_record;
        }
        BLOCK(0x8010D448, 5);
        CALL(test_linked_point(chain, entry, entry->reference_record_CC(), 1), 0x8010D45C, 2);
        // Only a negative answer falls back to the plain contact test; 0 and above go on to the
        // class. The fallback joins after the class test, so it can react but never link.
        if (answer < 0) {
            BLOCK(0x8010D464, 2);
            CALL(resident_80022F04(chain, entry), 0x8010D46C, 2);
            if (!answer) goto finish;
            BLOCK(0x8010D474, 2);
            negative_test = 1;
            goto from_negative_test;
        }
        BLOCK(0x8010D47C, 8);
        index = chain->kind();
        chain_class = chain_kind_classes[index];
        // Kinds of 11 and above, and negative ones through the unsigned comparison, go to the case
        // that sets the class to 0, whatever the class table gave.
        if (u32(index) >= classed_kinds) goto at_0x8010D4C8;
        BLOCK(0x8010D49C, 7);
        JUMP(reaction_jump_table[index])
        CASE(0x8010D4B8, 2) {
            // ORed onto the table's value, so the result depends on both: a table value of 0 gives
            // class 2, while 4 gives 6.
            chain_class = chain_class | 2;
            goto classed;
        }
        CASE(0x8010D4C0, 2) {
            chain_class = chain_class | 1;
            goto classed;
        }
        CASE(0x8010D4C8, 2) {
            chain_class = 0;
            goto classed;
        }
        CASE(0x8010D4D0, 2) {
            chain_class = chain_class | 3;
            goto classed;
        }
        CASE(0x8010D4D8, 2) {
            chain_class = chain_class | 4;
            goto classed;
        }
        CASE(0x8010D4E0, 1) {
            chain_class = chain_class | 5;
        }
        END_JUMP
    classed:
        JOIN(0x8010D4E4, 4);
        // A nonzero +0x5E on the chain record rules out linking, since it turns class 2 into 0x0A.
        if (chain->byte_5E()) {
            BLOCK(0x8010D4F4, 2);
            chain_class = chain_class | class_bit_0x08;
        }
        JOIN(0x8010D4FC, 3);
        // Bits above the low four do not count: 0x12 still compares as 2.
        code = chain_class & class_bits;
        if (code != linking_class) goto respond;
        BLOCK(0x8010D508, 4);
        // Both conditions are needed; a class 2 record against an entry with any other +0x5E gets
        // the ordinary reaction.
        if (entry->byte_5E() != linking_value) goto respond;
        BLOCK(0x8010D518, 8);
        // Linking takes the place of the reaction call. The chain record gets 2 in its flags, mark
        // and both states, and the entry is marked and given the chain record as its parent, while
        // the entry's own flags stay as they are.
        chain->flags() = left_out;
        chain->contact_mark() = left_out;
        chain->main_state() = linking_store;
        chain->state() = linking_store;
        entry->contact_mark() = linking_store;
        entry->parent() = chain;
        goto end_walk_of_record;
    respond:
        BLOCK(0x8010D538, 1);
    from_negative_test:
        JOIN(0x8010D53C, 3);
        CALL(resident_8001E860(chain, entry, 0, 0), 0x8010D548, 1);
    end_walk_of_record:
        JOIN(0x8010D54C, 1);
        // Reached after a reaction or a link. It stops the walk that the caller is running, so the
        // chain record meets no further entries in this pass.
        end_walk();
    // Misses jump straight here past end_walk(), which lets the caller try the next entry.
    finish:
        JOIN(0x8010D550, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_passes

// The outer routine calls this body through react_by_kind_or_link, so the address there and the
// one in this name have to agree.
BODY(stage_e, func_8010D3E0, stage_e_passes::react_by_kind_or_link_body());
BODY(stage_e, func_8010F87C, stage_e_passes::chain_against_first_list());
