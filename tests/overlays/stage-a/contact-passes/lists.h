// The object lists of the scratchpad, as tests fill them.
#pragma once

#include "tests/support/machine.h"

namespace test::passes {

inline constexpr Record acting = record(0), first = record(1), second = record(2), third = record(3),
                        linked = record(4);  // a record that another links
/// The same record as a part record, for the tests of the stages whose objects keep the addresses of their part
/// records (from +0xC0 on).
inline constexpr Record part = linked;
inline constexpr Place object_pass_cursor = mem.u8(0x1F800182), outer_pass_cursor = mem.u8(0x1F800183),
                       angle = mem.s32(0x1F80009C);
inline constexpr Address resident_80022F04 = 0x80022F04;

/// Where a list's address is kept; its count follows. list_N and list_Nb are the A and B lists of descriptor N.
struct ListPlace {
    Address pointer, count;
    Record entries;
};
inline constexpr ListPlace list_0{0x1F80013C, 0x1F800144, record(10)}, list_0b{0x1F800140, 0x1F800146, record(11)},
    list_1{0x1F800148, 0x1F800150, record(12)}, list_1b{0x1F80014C, 0x1F800152, record(13)},
    list_2{0x1F800154, 0x1F80015C, record(14)}, list_2b{0x1F800158, 0x1F80015E, record(15)};

inline Values listed(ListPlace list, std::initializer_list<Word> members) {
    return {
        {mem.u32(list.pointer), list.entries}, {mem.u8(list.count), members.size()}, {list.entries.u32(0), members}};
}

/// A walk's start and its first entry, for the walks that count down before they take an entry: the list's address
/// and count read, the count stored, then the cursor read and stored back one less before the entry is loaded.
inline Accesses counted_walk(ListPlace list, Place cursor = object_pass_cursor) {
    return {load(mem.u32(list.pointer)), load(mem.u8(list.count)), store(cursor), load(cursor), store(cursor),
            load(list.entries.u32(0))};
}

/// A listed record with bit 0x01 of +0x00 set, the kind at +0x02 and the byte +0x03: the active bit of the stages that
/// call it so.
inline Values active(Record actor, int kind, int byte_03 = 0) { return {actor.u8(0), {1, 0, kind, byte_03}}; }
/// The same record where the stage's walks say that it takes part.
inline Values taking_part(Record actor, int kind, int byte_03 = 0) { return active(actor, kind, byte_03); }
/// The same record where the stage's walks call it live.
inline Values live(Record actor, int kind, int byte_03 = 0) { return active(actor, kind, byte_03); }
/// The same record where the walk gives bit 0x01 no role.
inline Values bit_0x01_set(Record actor, int kind, int byte_03 = 0) { return active(actor, kind, byte_03); }

}  // namespace test::passes
