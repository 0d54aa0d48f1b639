// The object list pass of stages R, S, T and U: by the main actor's state, the walks that let the object lists meet it,
// the pairing of the primary chain with the list at 0x1F80013C, and the height clamp that ends the pass. The stages
// also carry some walks as routines of their own, with the same blocks from each loop's head on; what a walk's set-up
// does in its caller's blocks differs. Stages T and U's kind tables cover one kind more, and their kind walk for a
// record of its own is the same loop.
#pragma once

#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace pass_walks {

/// The kind of the records of the list at 0x1F80013C that the contact and chain walks hand to resident_800205CC and
/// resident_80021394.
inline constexpr s32 resident_met_kind = 8;

/// The kind tables begin with kind 12.
inline constexpr s32 first_tabled_kind = 12;

/// For each state below 8, where the pass goes on: the first kind walk, resident_80022760 with the contact walk and the
/// second kind walk, or the pairings alone. A word of the table that is none of them leaves to the host. Stage Q's
/// frame step has its own table at the same place of its image, with the blocks of that step.
inline constexpr Table<u32> stage_step_table{0x80108FA0};
inline constexpr Table<u32> state_jump_table = stage_step_table;  // stages T and U
inline constexpr u32 tabled_states = 8;

/// How a stage's kind walks hand a record on: how many kinds from 12 its tables cover, and the resident routines that
/// the third and the fourth case block call (the first two call resident_8001FAE0 and resident_80020868 everywhere).
struct KindCases {
    u32 kinds;
    Routine third, fourth;
};
inline constexpr KindCases kind_cases_of_r_and_s{20, resident_8002311C, resident_80023764},
    kind_cases_of_t_and_u{21, resident_80023764, resident_8002311C};

/// The tables of the pass's two kind walks over the list at 0x1F800148, by kind, and their cases.
struct KindWalks {
    Table<u32> first, second;
    KindCases cases;
};
/// Stages T and U's kind tables of kind walks A and B.
inline constexpr Table<u32> kind_jump_table_a{0x80108FC0}, kind_jump_table_b{0x80109018};
inline constexpr KindWalks kind_walks_of_r_and_s{{0x80108FC0}, {0x80109010}, kind_cases_of_r_and_s},
    kind_walks_of_t_and_u{kind_jump_table_a, kind_jump_table_b, kind_cases_of_t_and_u};

inline constexpr Entry entry{s0};
inline constexpr Ref<Actor> listed{a1};

/// The bytes that the contact walk and the chain walk test, read under the names of the stage whose pass runs them:
/// +0x0C, whose value 9 hands a listed record to the stage's contact and side test whatever its kind, and +0x2B, which
/// keeps a chain record out of the chain walk while it is nonzero.
struct WalkedBytes {
    Cell<u8> (*byte_0C)(Ptr<Actor>);
    Cell<u8> (*byte_2B)(Ptr<Actor>);
};
/// Stage R's: the two bytes by their offsets, having no role of their own there; the walks that stages R, S, T and U
/// share as routines of their own read them so too.
inline constexpr WalkedBytes walked_bytes_of_r{[](Ptr<Actor> record) { return record->byte_0C(); },
                                               [](Ptr<Actor> record) { return record->byte_2B(); }};
/// Stage S's: the sub-kind, and +0x2B by its offset.
inline constexpr WalkedBytes walked_bytes_of_s{[](Ptr<Actor> record) { return record->sub_kind_0C(); },
                                               [](Ptr<Actor> record) { return record->byte_2B(); }};
/// Stages T and U's: the contact type and the contact flag.
inline constexpr WalkedBytes walked_bytes_of_t_and_u{[](Ptr<Actor> record) { return record->contact_type(); },
                                                     [](Ptr<Actor> record) { return record->contact_flag(); }};

/// Starts a walk over a descriptor's first list: the position into `entry`, the count through v0 into the cursor.
/// Answers whether the list has any entry.
inline bool begin_walk(Entry at, Ptr<ObjectListDesc> lists) {
    constexpr Var<u8> count{v0};
    at = lists->list_a();
    count = lists->count_a();
    object_pass_cursor = count;
    return count != 0;
}

// "Active" below is bit 0x01 of a record's +0x00, as stages Q, R, T and U say; stage S's pass calls the record "live".
/// Each active record of the list at 0x1F800148 is handed with `actor` to the resident routine that the record's kind
/// picks through `kinds`, a table of the stage's data. The table word is left to through the host, which comes back
/// at one of the cases. `at` walks the list. The block before the loop's head runs into it; RUN(head, head + 0x8C,
/// ...).
inline Answer dispatch_by_kind(Ptr<Actor> actor, Table<u32> kinds, KindCases cases = kind_cases_of_r_and_s,
                               Entry at = entry) {
    constexpr Int index{v0};

    SECTION(0) {
        do {
            JOIN(0x00, 9);
            if (!take_active(at, listed)) goto next;
            BLOCK(0x24, 6);
            if (u32(index = listed->kind() - first_tabled_kind) >= cases.kinds) goto next;
            BLOCK(0x3C, 5);
            JUMP_OUT(kinds[index])
            CASE(0x50, 2) CALL(resident_8001FAE0(actor, listed), 0x58, 2);
            CASE(0x60, 2) CALL(resident_80020868(actor, listed), 0x68, 2);
            CASE(0x70, 2) CALL(cases.third(actor, listed), 0x78, 2);
            CASE(0x80, 2) {
                CALL(cases.fourth(actor, listed), 0x88);
                // The reload of the cursor, which the branches to the test below make in their delay slots. It is
                // also the table's word for a kind that meets nothing.
                BLOCK(0x88, 1);
            }
            END_JUMP
        next:
            JOIN(0x8C, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

/// Each active record of the list at 0x1F80013C meets `actor`: a record whose byte +0x0C is 9 through the stage's
/// contact and side test, whatever its kind, else one of kind 8 through resident_800205CC. `bytes` names
/// +0x0C for the stage. RUN(first, first + 0x64, ...) right after the test of the list's count.
inline Answer test_contacts(Ptr<Actor> actor, Routine side_test, WalkedBytes bytes) {
    SECTION(0) {
        BLOCK(0x00, 1);
        s1 = scratchpad;
        do {
            JOIN(0x04, 9);
            if (!take_active(entry, listed)) goto next;
            BLOCK(0x28, 4);
            if (bytes.byte_0C(listed) == overlay_contact_value_0C) {
                BLOCK(0x38, 2);
                CALL(side_test(actor, listed), 0x40, 2);
                goto next;
            }
            BLOCK(0x48, 4);
            if (listed->kind() == resident_met_kind) {
                BLOCK(0x58, 2);
                CALL(resident_800205CC(actor, listed), 0x60, 1);
            }
        next:
            JOIN(0x64, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

/// Each record of the primary chain that is active and whose byte +0x2B is 0 meets the active kind-8 records of the
/// list at 0x1F80013C, through resident_80021394 with a2 = 256. `kind` holds 8 and `chain` the chain's head. The block
/// before the loop's head runs into it; `bytes` names +0x2B for the stage. RUN(head, head + 0x98, ...).
inline Answer pair_chain_with_list(Ref<Actor> chain, Int kind, WalkedBytes bytes) {
    constexpr s32 value_256 = 256;

    SECTION(0) {
        do {
            JOIN(0x00, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_record;
            BLOCK(0x14, 4);
            if (bytes.byte_2B(chain) != 0) goto next_record;
            BLOCK(0x24, 8);
            if (!begin_walk(entry, lists_0)) goto next_record;
            do {
                BLOCK(0x44, 9);
                IF (take_active(entry, listed), AND(0x68, 4, listed->kind() == kind)) {
                    BLOCK(0x78, 3);
                    CALL(resident_80021394(chain, listed, value_256), 0x84, 1);
                }
                JOIN(0x88, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x98, 4);
        } while ((chain = chain->next()));
        return done();
    }
}

/// The pass from the read of the main actor's state, which the frame step may have changed, to the end of the chain
/// walk: the state picks the first kind walk, or resident_80022760 with the contact walk and the second kind walk,
/// or neither; the pairings with the chain follow in every case. `actor` is the main actor,
/// `side_test` the stage's contact and side test, `walks` its kind tables and `bytes` its names of the bytes that the
/// contact and chain walks test. Its first test runs in the frame step's block; RUN(first, first + 0x340, ...).
inline Answer walk_by_state(Ptr<MainActor> actor, Routine side_test, KindWalks walks = kind_walks_of_r_and_s,
                            WalkedBytes bytes = walked_bytes_of_r) {
    constexpr Ref<Actor> chain{s1};
    constexpr Int state{v1}, kind{s4};

    SECTION(0) {
        if (u32(state = actor->pass_state()) >= tabled_states) goto call_80022760;
        BLOCK(0x00, 7);
        JUMP(stage_step_table[state])
        CASE(0x1C, 5) {
            if (actor->walk_gate() >= walk_gate_shut) goto pairings;
            BLOCK(0x30, 8);
            if (!begin_walk(entry, lists_1)) goto pairings;
            BLOCK(0x50, 2);
            s1 = scratchpad, s2 = walks.first.address;
            RUN(0x58, 0xE4, dispatch_by_kind(actor, walks.first, walks.cases));
            BLOCK(0xF4, 2);
            goto pairings;
        }
        ALSO(0xFC);
        ALSO(0x274);
        END_JUMP

    call_80022760:
        BLOCK(0xFC, 2);
        CALL(resident_80022760(actor), 0x104, 9);
        if (begin_walk(entry, lists_0)) RUN(0x128, 0x18C, test_contacts(actor, side_test, bytes));
        BLOCK(0x19C, 5);
        if (actor->walk_gate() >= walk_gate_shut) goto pairings;
        BLOCK(0x1B0, 8);
        if (!begin_walk(entry, lists_1)) goto pairings;
        BLOCK(0x1D0, 2);
        s1 = scratchpad, s2 = walks.second.address;
        RUN(0x1D8, 0x264, dispatch_by_kind(actor, walks.second, walks.cases));

    pairings:
        BLOCK(0x274, 2);
        CALL(resident_80022554(), 0x27C, 5);
        if (lists_0->wide_count_a() == 0) return done();
        BLOCK(0x290, 4);
        if (!(chain = primary_object_ptr)) return done();
        BLOCK(0x2A0, 2);
        s2 = scratchpad, kind = resident_met_kind;
        RUN(0x2A8, 0x340, pair_chain_with_list(chain, kind, bytes));
        return done();
    }
}

/// Bit 0 of the main actor's byte +0x145 switches the height clamp off.
inline constexpr u8 height_clamp_off = 0x01;

/// Where the height clamp reads the limit into a1: after the test of height_clamp_off, or before it, so that a1 holds
/// the limit whenever the clamp runs.
enum class LimitRead { after_clamp_off_test, before_clamp_off_test };

/// While progress_800BF816 is nonzero and height_clamp_off is clear, the main actor's y is kept from passing the limit
/// less its offset +0x62: at or beyond that, its y is set there and resident_80022C78 is called with it, with the limit
/// left in a1. Its first test runs in the caller's block; RUN(first, first + 0x34, ...), and the call returns to first
/// + 0x40.
inline Answer clamp_height(Ptr<MainActor> actor, LimitRead read = LimitRead::after_clamp_off_test) {
    constexpr Var<u16> limit{a1};
    constexpr Var<s16> offset{v1};

    SECTION(0) {
        if (progress_800BF816 == 0) return done();
        BLOCK(0x00, 5);
        if (read == LimitRead::before_clamp_off_test) limit = progress_800BF812;
        if (actor->byte_145() & height_clamp_off) return done();
        BLOCK(0x14, 8);
        if (read == LimitRead::after_clamp_off_test) limit = progress_800BF812;
        offset = actor->height_62();
        if (s32(actor->y()) < s16(limit) - offset) return done();
        BLOCK(0x34, 3);
        actor->y() = u16(limit) - u16(offset);
        return leave_to_callee(resident_80022C78(actor), 0x40);
    }
}

}  // namespace pass_walks
