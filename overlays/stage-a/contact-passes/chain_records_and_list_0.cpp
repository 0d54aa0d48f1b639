// The pass pairs each chain record that takes part with the records of object list 0. Three of the reactions also
// stand as routines of their own.
#include "game/chain_record.h"
#include "overlays/stage-a/contact-passes/chain_records.h"

namespace {

using namespace stage_a_passes;

/// The list record of the kind-95 reaction.
struct Kind95Record : Actor {
    static constexpr int first_form = 0x80;  // in +0x03: selects the first form of the reaction

    FIELD(u8, mark_47, 0x47)   // set to 1 by the first form: the mark
    FIELD(u8, byte_BF, 0xBF)   // nonzero: the reaction does nothing
    FIELD(u32, word_C0, 0xC0)  // handed to the resident routines
    FIELD(u32, word_D4, 0xD4)  // the same
};

enum Kind { kind_8 = 8, kind_80 = 80, kind_91 = 91, kind_92 = 92, kind_94 = 94, kind_95 = 95, kind_96 = 96 };
constexpr int value_256 = 256;
// The mark is therefore 2 or 3: a +0x46 of 4 gives 2, and one of 5 gives 3.
constexpr int contact_mark_base = 2;  // plus bit 0 of the chain record's +0x46

constexpr Ref<ChainRecord> chain_record{s1};
constexpr Ref<Actor> list_record{s0};
constexpr Ref<Kind95Record> kind_95_record{list_record};
// Both names stand for v0, where a call leaves its answer, so an answer has to be tested before
// the next call replaces it.
constexpr Int gate{v0}, outcome{v0};  // gate: zero or not, it gates the call that follows

void set_contact_mark_from_byte_46(Ptr<Actor> list_record, Ptr<ChainRecord> chain_record) {
    list_record->contact_mark() = contact_mark_base + (chain_record->byte_46() & 1);
}

// The kind-95 reaction's second form has two halves: one on the word at +0xD4, and one on the word at +0xC0 while
// +0x5E is nonzero. One chain record may run both.

Call test_c0_half() { return resident_80022E04(chain_record, kind_95_record, kind_95_record->word_C0()); }

/// The +0xD4 half. Passes if the +0xC0 half is to be tried too.
Answer kind_95_d4_half() {
    // Relative addresses let the pass run this at 0x8010EC24 and the single-pair routine at
    // 0x8010F510. Both must have their records in s1 and s0.
    SECTION(0) {
        CALL(resident_80022E04(chain_record, kind_95_record, kind_95_record->word_D4()), 0x00, 2);
        // A zero gate skips this half's reaction but not the test of +0x5E below, so the other
        // half may still run.
        if (gate) {
            BLOCK(0x08, 4);
            CALL(resident_8001E860(chain_record, kind_95_record, kind_95_record->word_D4(), 0), 0x18, 3);
            // Ending the walk does not leave the pair: the count is cleared at once, yet the +0xC0
            // half is still tried if +0x5E is nonzero.
            if (!(outcome & ReactionAnswer::goes_on)) {
                BLOCK(0x24, 1);
                end_walk();
            }
        }
        JOIN(0x28, 4);
        return done(kind_95_record->byte_5E() != 0);
    }
}

/// Passes when the count at 0x1F800182 is to be cleared.
Answer kind_95_reaction() {
    // Chooses the form by bit 0x80 of the list record's +0x03. Both forms leave the last
    // reaction's answer in v0 and meet at the final test, where a clear goes_on bit passes and has
    // the caller end the walk.
    SECTION(0x8010EBC4) {
        BLOCK(0x8010EBC4, 4);
        if (kind_95_record->byte_BF()) return done(false);
        BLOCK(0x8010EBD4, 5);
        if (kind_95_record->byte_03() & Kind95Record::first_form) {
            BLOCK(0x8010EBE8, 2);
            CALL(resident_80022F04(chain_record, kind_95_record), 0x8010EBF0, 2);
            if (!gate) return done(false);
            BLOCK(0x8010EBF8, 5);
            CALL(resident_8001E860(chain_record, kind_95_record, 0, 0), 0x8010EC0C, 3);
            // The mark is set whatever the reaction answered, and before that answer is looked at.
            kind_95_record->mark_47() = true;
        } else {
            BLOCK(0x8010EC18, 3);
            RUN(0x8010EC24, 0x8010EC4C, kind_95_d4_half());
            // Not passing here doesn't undo the first half: if that half ended the walk, it stays
            // ended.
            if (!passed()) return done(false);
            BLOCK(0x8010EC5C, 4);
            CALL(test_c0_half(), 0x8010EC6C, 2);
            if (!gate) return done(false);
            BLOCK(0x8010EC74, 5);
            CALL(resident_8001DC9C(chain_record, kind_95_record, kind_95_record->word_C0(), 0), 0x8010EC88);
        }
        BLOCK(0x8010EC88, 3);
        return done(!(outcome & ReactionAnswer::goes_on));
    }
}

/// Passes if the answer ends the walk unmarked.
Answer kind_96_reaction() {
    // There are three ways out once the contact test succeeds. With ends_unmarked set, the contact
    // mark is left alone and the caller ends the walk; with goes_on clear, the walk ends here and
    // the mark is still set; with goes_on set, the mark is set and the walk continues.
    SECTION(0x8010EC9C) {
        BLOCK(0x8010EC9C, 3);
        CALL(resident_80022F04(chain_record, list_record), 0x8010ECA8, 2);
        if (!gate) return done(false);
        BLOCK(0x8010ECB0, 5);
        CALL(resident_8001E860(chain_record, list_record, 0, resident_8001E860_a3), 0x8010ECC4, 4);
        if (outcome & ReactionAnswer::ends_unmarked) return done(true);
        BLOCK(0x8010ECD4, 2);
        if (!(outcome & ReactionAnswer::goes_on)) {
            BLOCK(0x8010ECDC, 1);
            end_walk();
        }
        JOIN(0x8010ECE0, 6);
        set_contact_mark_from_byte_46(list_record, chain_record);
        return done(false);
    }
}

/// One chain record and one list record: the reaction by the list record's kind.
Answer reaction_by_kind() {
    constexpr Int kind{v1};

    SECTION(0x8010EB28) {
        // An inactive record goes straight to the tail block, past the kind compares.
        if (!(list_record->flags() & ActorFlag::active)) goto loop_tail;
        BLOCK(0x8010EB28, 4);
        kind = list_record->kind();
        // The conditions spell out a search tree with 92 at its root. Kind 94 meets the four at
        // 0x8010EB38, 0x8010EB74, 0x8010EB80 and 0x8010EB88 and then reaches its reaction; kind 93
        // also meets the one at 0x8010EB90 and gets none. A kind added to the SELECT has to be
        // fitted into these conditions too.
        PASS(0x8010EB38, 2, kind != kind_92);
        PASS(0x8010EB40, 2, kind < kind_92);
        PASS(0x8010EB48, 2, kind < kind_92 && kind != kind_80);
        PASS(0x8010EB50, 2, kind < kind_80);
        PASS(0x8010EB58, 2, kind < kind_80 && kind != kind_8);
        PASS(0x8010EB60, 3, kind > kind_80 && kind < kind_92);
        PASS(0x8010EB6C, 2, kind > kind_80 && kind < kind_91);
        PASS(0x8010EB74, 3, kind > kind_92);
        PASS(0x8010EB80, 2, kind > kind_92 && kind != kind_95);
        PASS(0x8010EB88, 2, kind > kind_92 && kind < kind_95);
        PASS(0x8010EB90, 2, kind > kind_92 && kind < kind_94);
        PASS(0x8010EB98, 3, kind > kind_95);
        PASS(0x8010EBA4, 2, kind > kind_96);
        SELECT(kind)
        WHEN(kind_8) {
            BLOCK(0x8010EBAC, 4);
            CALL(resident_80021394(chain_record, list_record, value_256), 0x8010EBBC, 2);
        }
        WHEN(kind_95) {
            RUN(0x8010EBC4, 0x8010EC88, kind_95_reaction());
            // Passing falls into clear_count, which the kind-96 reaction also jumps to when its
            // answer ends the walk unmarked.
            if (!passed()) return done();
        clear_count:
            BLOCK(0x8010EC94, 2);
            end_walk();
            goto loop_tail;
        }
        WHEN(kind_96) {
            RUN(0x8010EC9C, 0x8010ECE0, kind_96_reaction());
            if (passed()) goto clear_count;
        }
        WHEN(kind_91) {
            BLOCK(0x8010ECF8, 3);
            CALL(resident_80021F34(chain_record, list_record), 0x8010ED04, 2);
        }
        WHEN(kind_94) {
            BLOCK(0x8010ED0C, 4);
            // Kind 94 is skipped while its +0x5E is nonzero. Kind 92 calls the same resident
            // routine without that test and with 1 as the last argument.
            if (list_record->byte_5E()) return done();
            BLOCK(0x8010ED1C, 4);
            CALL(resident_8002192C(chain_record, list_record, 0), 0x8010ED2C, 2);
        }
        WHEN(kind_92) {
            BLOCK(0x8010ED34, 4);
            CALL(resident_8002192C(chain_record, list_record, 1), 0x8010ED44, 2);
        }
        WHEN(kind_80) {
            BLOCK(0x8010ED4C, 3);
            // The call carries no count because the block at its return address is also entered by
            // jumps to loop_tail, and is counted there.
            CALL(resident_80021DF4(chain_record, list_record), 0x8010ED58);
        loop_tail:
            BLOCK(0x8010ED58, 1);
        }
        return done();
    }
}

// Walks the chain from primary_object_ptr and, for each record that begin_chain_record_walk
// passes, goes through list 0. Ending a walk stops the inner loop for the current chain record;
// the outer loop carries on with the next one.
Answer pair_chain_with_list_0() {
    constexpr Frame frame{40, 16, ra, s3, s2, s1, s0};
    constexpr Entry entry{s3};

    STORES(0x8010EA94, 0x8010EA98, 0x8010EA9C, 0x8010EAA0, 0x8010EAA8, 0x8010EAF4, 0x8010EB10, 0x8010EC14, 0x8010EC48,
           0x8010EC98, 0x8010ECDC, 0x8010ECF4);
    ROUTINE(0x8010EA88, 9) {
        v0 = lists_0->wide_count_a();
        frame.open();
        // An empty list leaves before the chain is looked at.
        if (v0 == 0) goto finish;
        BLOCK(0x8010EAAC, 5);
        s2 = scratchpad;
        for (chain_record = primary_object_ptr; chain_record; chain_record = chain_record->next()) {
            BLOCK(0x8010EAC0, 5);
            RUN(0x8010EAD4, 0x8010EAE4, begin_chain_record_walk(chain_record, entry, lists_0));
            if (passed()) {
                // The body runs before the count is tested, so the walk may be entered only with
                // at least one entry to take.
                do {
                    BLOCK(0x8010EB04, 9);
                    take_next(entry, list_record);
                    // A reaction that ends the walk clears the count that the loop condition
                    // reads, which makes this pair the last one for the chain record.
                    RUN(0x8010EB28, 0x8010ED58, reaction_by_kind());
                    JOIN(0x8010ED5C, 4);
                    v0 = scratchpad;  // the base that the count's read goes through, which the exit keeps
                } while (object_pass_cursor != 0);
            }
            BLOCK(0x8010ED6C, 4);
        }
    finish:
        BLOCK(0x8010ED7C, 7);
        return frame.ret();
    }
}

// The kind-95 reaction for one pair given in a0 and a1. It takes the same decisions as the pass
// but ends the walk itself, where kind_95_reaction passes that on to its caller.
Answer single_pair_kind_95_reaction() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    STORES(0x8010F4A0, 0x8010F4A8, 0x8010F4AC, 0x8010F4FC, 0x8010F534, 0x8010F578);
    ROUTINE(0x8010F49C, 9) {
        frame.open();
        // The two records go to the registers that kind_95_d4_half and test_c0_half read, and
        // those registers keep them across the calls.
        chain_record = a0, list_record = a1;
        if (kind_95_record->byte_BF()) goto finish;
        BLOCK(0x8010F4C0, 5);
        if (kind_95_record->byte_03() & Kind95Record::first_form) {
            BLOCK(0x8010F4D4, 2);
            CALL(resident_80022F04(chain_record, kind_95_record), 0x8010F4DC, 2);
            if (!gate) goto finish;
            BLOCK(0x8010F4E4, 4);
            CALL(resident_8001E860(chain_record, kind_95_record, 0, 0), 0x8010F4F4, 3);
            kind_95_record->mark_47() = true;
        } else {
            BLOCK(0x8010F500, 4);
            RUN(0x8010F510, 0x8010F538, kind_95_d4_half());
            // Without a nonzero +0x5E there is no second half, and a walk that the first half
            // ended needs nothing more.
            if (!passed()) goto finish;
            BLOCK(0x8010F548, 3);
            CALL(test_c0_half(), 0x8010F554, 2);
            if (!gate) goto finish;
            BLOCK(0x8010F55C, 4);
            CALL(resident_8001DC9C(chain_record, kind_95_record, kind_95_record->word_C0(), 0), 0x8010F56C);
        }
        BLOCK(0x8010F56C, 3);
        if (!(outcome & ReactionAnswer::goes_on)) {
            BLOCK(0x8010F578, 1);
            end_walk();
        }
    finish:
        JOIN(0x8010F57C, 5);
        return frame.ret();
    }
}

Answer single_pair_type_96_reaction() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    // The registers are the other way round from the file-level pair, so helpers that read s1 and
    // s0 directly would see the records swapped. set_contact_mark_from_byte_46 takes its records
    // as arguments and works with either layout.
    constexpr Ref<ChainRecord> chain_record{s0};
    constexpr Ref<Actor> list_record{s1};

    STORES(0x8010F594, 0x8010F59C, 0x8010F5A0, 0x8010F5D8, 0x8010F5E8, 0x8010F5FC);
    ROUTINE(0x8010F590, 7) {
        frame.open();
        chain_record = a0, list_record = a1;
        CALL(resident_80022F04(chain_record, list_record), 0x8010F5AC, 2);
        if (!gate) goto finish;
        BLOCK(0x8010F5B4, 4);
        CALL(resident_8001E860(chain_record, list_record, 0, resident_8001E860_a3), 0x8010F5C4, 4);
        if (outcome & ReactionAnswer::ends_unmarked) {
            BLOCK(0x8010F5D4, 2);
            end_walk();
            // The jump passes over the contact mark, which keeps its earlier value.
            goto finish;
        }
        BLOCK(0x8010F5DC, 3);
        // Unlike the case above, ending the walk here still leads on to the mark.
        if (!(outcome & ReactionAnswer::goes_on)) {
            BLOCK(0x8010F5E8, 1);
            end_walk();
        }
        JOIN(0x8010F5EC, 5);
        set_contact_mark_from_byte_46(list_record, chain_record);
    finish:
        JOIN(0x8010F600, 5);
        return frame.ret();
    }
}

Answer single_pair_kind_94_reaction() {
    constexpr Frame frame{24, 16, ra};
    // Nothing is called before the records are used, so they stay in a0 and a1 and the frame saves
    // just ra.
    constexpr Ref<Actor> list_record{a1};

    STORES(0x8010F794);
    ROUTINE(0x8010F790, 6) {
        frame.open();
        if (!list_record->byte_5E()) {
            BLOCK(0x8010F7A8, 2);
            CALL(resident_8002192C(a0, list_record, 0), 0x8010F7B0);
        }
        BLOCK(0x8010F7B0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010EA88, pair_chain_with_list_0());
BODY(stage_a, func_8010F49C, single_pair_kind_95_reaction());
BODY(stage_a, func_8010F590, single_pair_type_96_reaction());
BODY(stage_a, func_8010F790, single_pair_kind_94_reaction());
