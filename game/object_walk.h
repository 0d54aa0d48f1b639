// Walking the object lists. The count of entries left is in the scratchpad, where any handler may clear it.
#pragma once

#include "game/chain_record.h"
#include "game/contact.h"

using Entry = Cursor<ObjectListEntry>;

/// Descriptors 0, 1 and 2 of object_list_desc, whose lists A are object lists 0, 1 and 2.
inline constexpr Ptr<ObjectListDesc> lists_0 = object_list_desc[0], lists_1 = object_list_desc[1],
                                     lists_2 = object_list_desc[2];

/// The value of a listed record's byte +0x0C that hands it to the overlay's own contact routine, whatever its kind.
inline constexpr int overlay_contact_value_0C = 9;
// stage D's passes, stage F's contact search: the (contact) class byte +0x0C's value 9
inline constexpr int class_9 = overlay_contact_value_0C;
inline constexpr int category_9 = overlay_contact_value_0C;  // stage E's passes: the category byte's value 9
inline constexpr int type_9 = overlay_contact_value_0C;      // stage I's passes: the type byte's value 9

/// Values of an outer record's byte +0x00 (stage L's state byte) that the passes pairing the first list with the second
/// read and write.
struct PairedFlags {
    enum : u8 {
        passed_over = 2,      // left out as an outer record
        skipped_bit = 0x08,   // any value with this bit is left out too
        flags_4 = 4,          // only these meet the type-24 records of the second list (and, in some passes, type 100)
        open_to_kind_24 = 4,  // stage L's pair pass: open to the kind-24 test
        flags_10 = 10,        // what a hit or a meeting leaves: it has the skipped bit
        state_10 = 10,        // stage L's and stage J's pair passes
    };
};

/// The type bytes of the second object list's records that choose their contact routine. The main actor holds records
/// of type 1 and of type 71; only the record-pair pass reacts to the last two.
struct ListedType {
    enum : u8 {
        type_1 = 1,                   // met through a resident routine
        tilted_slab = 8,              // a tilted slab, with its link record
        solid_upright_cylinder = 17,  // stage O: the record of a solid upright cylinder
        type_18 = 18,                 // met through resident routines only
        type_71 = 71,                 // a cylinder measured from its link record
        type_24 = 24,                 // hits an outer record whose flags are flags_4
        type_100 = 100,               // met only when the outer record is of type 103
    };
};

/// Which a walk reads first when it starts: the list's address or its count.
enum class ListStart { address_first, count_first };

// Both answer whether the list has any entry.
inline bool begin_list_a(Entry entry, Ptr<ObjectListDesc> lists, Cell<u8> left = object_pass_cursor,
                         ListStart start = ListStart::address_first) {
    if (start == ListStart::count_first) {
        const u8 count = lists->count_a();
        entry = lists->list_a();
        return (left = count) != 0;
    }
    entry = lists->list_a();
    return (left = lists->count_a()) != 0;
}

inline bool begin_list_b(Entry entry, Ptr<ObjectListDesc> lists) {
    entry = lists->list_b();
    return (object_pass_cursor = lists->count_b()) != 0;
}

template <class R>
void take_next(Entry entry, Ref<R> actor, Cell<u8> left = object_pass_cursor) {
    const u8 count = left;
    actor = entry->actor();
    left = count - 1;
    ++entry;
}

/// The same; answers whether the actor is active.
template <class R>
bool take_active(Entry entry, Ref<R> actor) {
    take_next(entry, actor);
    return actor->flags() & ActorFlag::active;
}

/// The same; answers whether the record takes part in the walk, the word that stages A, D, E, F, I and L give bit 0x01
/// of +0x00.
template <class R>
bool take_taking_part(Entry entry, Ref<R> actor) {
    take_next(entry, actor);
    return actor->flags() & ActorFlag::takes_part;
}

/// Takes the next entry as the walks whose cursor is stored back before the entry is loaded.
template <class R>
void take_counted(Entry entry, Ref<R> actor, Cell<u8> left = object_pass_cursor) {
    left = u8(left - 1);
    actor = entry->actor();
    ++entry;
}

/// Takes the next entry as the walks that load the entry before they count it down.
template <class R>
void take_then_count(Entry entry, Ref<R> actor, Cell<u8> left = object_pass_cursor) {
    actor = entry->actor();
    left = u8(left - 1);
    ++entry;
}

/// The same; answers whether the actor is active.
template <class R>
bool take_active_counted(Entry entry, Ref<R> actor) {
    take_counted(entry, actor);
    return actor->flags() & ActorFlag::active;
}

/// The same; answers whether the record takes part in the walk.
template <class R>
bool take_taking_part_counted(Entry entry, Ref<R> actor) {
    take_counted(entry, actor);
    return actor->flags() & ActorFlag::takes_part;
}

/// The walk stops after the entry in hand.
inline void end_walk() { object_pass_cursor = 0; }

/// One round of a walk that hands the active actors of one kind to a routine. Passes while entries are left.
/// The loop head is the caller's; RUN(head + 0x24, head + 0x40, ...).
inline Answer visit_next(Entry entry, Ptr<Actor> visitor, s32 kind, Routine visit) {
    constexpr Ref<Actor> actor{a1};

    SECTION(0) {
        IF (take_active(entry, actor), AND(0x00, 4, actor->kind() == kind)) {
            BLOCK(0x10, 2);
            CALL(visit(visitor, actor), 0x18);
        }
        BLOCK(0x18, 1);
        JOIN(0x1C, 4);
        return done(object_pass_cursor != 0);
    }
}

/// A chain record takes part while it is active and its byte +0x2B is 0: stage B's and stage Q's chain walks call bit
/// 0x01 of +0x00 "active", stage A's say the record takes part while that bit is set. RUN(first, first + 0x10, ...) in
/// the block that begins its turn.
inline Answer begin_chain_record_walk(Ptr<ChainRecord> record, Entry entry, Ptr<ObjectListDesc> lists) {
    SECTION(0) {
        IF (record->flags() & ActorFlag::active, AND(0x00, 4, !record->event()),
            AND(0x10, 8, begin_list_a(entry, lists)))
            return done(true);
        return done(false);
    }
}

/// Stage E's walk over the third list: each record without bit 0x02 of +0x00 that is of kind 0 or 4, or of kind 1 with
/// +3 at 1, meets the other lists through its record contact routine. Its start runs in the caller's block;
/// RUN(head, head + 0x78, ...), where head is the loop's first block.
inline Answer walk_third_list(Entry entry) {
    constexpr int excluded_bit = 0x02;  // of a listed record's flags: the walk passes over it
    constexpr int kind_0 = 0, kind_4 = 4, kind_1 = 1, sub_kind_1 = 1;
    constexpr Routine test_against_lists{0x8010EFBC};
    constexpr Ref<Actor> record{a0};
    constexpr Int kind{v1};

    SECTION(0) {
        if (!begin_list_a(entry, lists_2, outer_pass_cursor)) return done();
        do {
            BLOCK(0x00, 9);
            take_counted(entry, record, outer_pass_cursor);
            if (record->flags() & excluded_bit) goto next;
            BLOCK(0x24, 4);
            if ((kind = record->kind()) == kind_1) goto sub_kind_test;
            BLOCK(0x34, 2);
            if (kind >= 2) goto other_kinds;
            BLOCK(0x3C, 2);
            if (kind == kind_0) goto meet;
            BLOCK(0x44, 2);  // the tree's way for what lies below 0, which a byte never does
            goto next;
        other_kinds:
            BLOCK(0x4C, 2);
            if (kind == kind_4) goto meet;
            BLOCK(0x54, 2);
            goto next;
        sub_kind_test:
            BLOCK(0x5C, 4);
            if (record->sub_kind_03() != sub_kind_1) goto next;  // +3, read for kind 1 only
        meet:
            BLOCK(0x6C, 2);
            CALL(test_against_lists(record), 0x74, 1);
        next:
            JOIN(0x78, 4);
        } while (outer_pass_cursor != 0);
        return done();
    }
}
