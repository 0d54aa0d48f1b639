// What the contact tests share.
#pragma once

#include "tests/support/machine.h"

namespace test::contacts {

constexpr Record main{0x800E7E80}, one = record(0), two = record(1), three = record(2), link = record(3);
constexpr Address resident_turn_direction = 0x80077768, resident_80022F04 = 0x80022F04, resident_80022D08 = 0x80022D08,
                  resident_8001F830 = 0x8001F830, resident_80023A04 = 0x80023A04;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), contact_angle = mem.s32(0x1F80009C),
                object_gate_byte = mem.u8(0x1F800137), found_object_ptr = mem.u32(0x1F800080),
                progress_800BFE56 = mem.u16(0x800BFE56), flag_halfword = main.u16(0x17E);

/// A list's pointer; its count lies 8 bytes on for an A list and 6 for a B list.
enum ListAt : Address {
    // Both counts follow the pair of pointers: 0x1F80013C + 8 is 0x1F800144, and 0x1F800140 + 6 is
    // 0x1F800146.
    lists_0_a = 0x1F80013C,
    lists_0_b = 0x1F800140,
    lists_1_a = 0x1F800148,
    lists_1_b = 0x1F80014C
};

inline Values list(ListAt pointer, std::initializer_list<Word> actors) {
    // Each list gets its own stretch of entries. Pointers 4 bytes apart give stretches 64 bytes
    // apart, which is room for 16 actors before one list runs into the next.
    const Record entries = record(10) + 16 * (pointer - lists_0_a);
    const bool is_a = pointer == lists_0_a || pointer == lists_1_a;
    return {{mem.u32(pointer), entries}, {mem.u8(pointer + (is_a ? 8 : 6)), actors.size()}, {entries.u32(), actors}};
}

inline Values active(Record actor, int kind) { return {{actor.u8(0), 1}, {actor.u8(2), kind}}; }
inline Values placed(Record actor, int x, int y, int z) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), y}, {actor.s16(0x36), z}};
}
// The four halfwords land at +0x80, +0x82, +0x84 and +0x86; the second has to stay twice the
// first.
inline Values sized(Record actor, int reach, int upper_extent, int height) {
    return {actor.s16(0x80), {reach, 2 * reach, upper_extent, height}};
}
/// +0 = 2, +4 = 2, +5 = `state`, +6 = 0: put into state 2.
inline Values in_state_2(Record actor, int state) { return {{actor.u8(0), 2}, {actor.u8(4), {2, state, 0}}}; }

// Given as the last part of a scene, so that rows need not list these calls among the ones they
// expect.
inline const List<Address> arithmetic{math::sin, math::cos, math::atan2, math::isqrt};

}  // namespace test::contacts
