// The walks of the object list pass. The pass runs them inline and the stage also carries them as routines of their
// own, with the same blocks from each loop's head on; what a walk's set-up does in its caller's blocks differs.
#pragma once

#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace stage_r::object_pass {

/// The kind of descriptor 1's records that the resident contact routines take, in the contact walk and the chain walk.
inline constexpr s32 resident_met_kind = 8;

/// The kinds that a kind table covers: 20 of them from 12.
inline constexpr s32 first_tabled_kind = 12, tabled_kinds = 20;

/// The stage's contact and side test, which the contact walk hands category-9 records to.
inline constexpr Routine contact_and_side_test{0x801090C4};

inline constexpr Entry entry{s0};
inline constexpr Ref<Actor> listed{a1};

/// Starts a walk over a descriptor's first list: the position into `entry`, the count through v0 into the cursor.
/// Answers whether the list has any entry.
inline bool begin_walk(Entry at, Ptr<ObjectListDesc> lists) {
    constexpr Var<u8> count{v0};
    at = lists->list_a();
    count = lists->count_a();
    object_pass_cursor = count;
    return count != 0;
}

/// Each active record of descriptor 2's list is handed with `actor` to the resident routine that the record's kind
/// picks through `kinds`, a table of the stage's data. The table word is left to through the host, which comes back
/// at one of the cases. The block before the loop's head runs into it; RUN(head, head + 0x8C, ...).
inline Answer dispatch_by_kind(Ptr<Actor> actor, Table<u32> kinds) {
    constexpr Int index{v0};

    SECTION(0) {
        do {
            JOIN(0x00, 9);
            if (!take_active(entry, listed)) goto next;
            BLOCK(0x24, 6);
            if (u32(index = listed->kind() - first_tabled_kind) >= tabled_kinds) goto next;
            BLOCK(0x3C, 5);
            JUMP_OUT(kinds[index])
            CASE(0x50, 2) CALL(resident_8001FAE0(actor, listed), 0x58, 2);
            CASE(0x60, 2) CALL(resident_80020868(actor, listed), 0x68, 2);
            CASE(0x70, 2) CALL(resident_8002311C(actor, listed), 0x78, 2);
            CASE(0x80, 2) {
                CALL(resident_80023764(actor, listed), 0x88);
                BLOCK(0x88, 1);  // also the table's word for a kind that meets nothing
            }
            END_JUMP
        next:
            JOIN(0x8C, 4);
        } while (object_pass_cursor != 0);
        return done();
    }
}

/// Each active record of descriptor 1's list meets `actor`: a category-9 record through the contact and side test,
/// whatever its kind, else one of kind 8 through the resident contact routine. RUN(first, first + 0x64, ...) right
/// after the test of the list's count.
inline Answer test_contacts(Ptr<Actor> actor, Routine side_test) {
    SECTION(0) {
        BLOCK(0x00, 1);
        s1 = scratchpad;
        do {
            JOIN(0x04, 9);
            if (!take_active(entry, listed)) goto next;
            BLOCK(0x28, 4);
            if (listed->category() == bystander_category) {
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

/// Each record of the primary chain that is active and unmarked meets the active kind-8 records of descriptor 1's
/// list, through the resident routine with a reach of 256. `kind` holds 8 and `chain` the chain's head. The block
/// before the loop's head runs into it; RUN(head, head + 0x98, ...).
inline Answer pair_chain_with_list(Ref<Actor> chain, Int kind) {
    constexpr s32 chain_reach = 256;

    SECTION(0) {
        do {
            JOIN(0x00, 5);
            if (!(chain->flags() & ActorFlag::active)) goto next_record;
            BLOCK(0x14, 4);
            if (chain->event() != 0) goto next_record;
            BLOCK(0x24, 8);
            if (!begin_walk(entry, actor_lists)) goto next_record;
            do {
                BLOCK(0x44, 9);
                IF (take_active(entry, listed), AND(0x68, 4, listed->kind() == kind)) {
                    BLOCK(0x78, 3);
                    CALL(resident_80021394(chain, listed, chain_reach), 0x84, 1);
                }
                JOIN(0x88, 4);
            } while (object_pass_cursor != 0);
        next_record:
            BLOCK(0x98, 4);
        } while ((chain = chain->next()));
        return done();
    }
}

}  // namespace stage_r::object_pass
