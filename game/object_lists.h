// The object lists: three descriptors in the scratchpad, each with two arrays of actor addresses and their counts.
#pragma once

#include "game/actor.h"

/// A place in an array of actor pointers; a Cursor steps through them.
struct ObjectListEntry : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Actor>, actor, 0)
};

struct ObjectListDesc : Record {
    static constexpr u32 size = 12;
    FIELD(Ptr<ObjectListEntry>, list_a, 0)
    FIELD(Ptr<ObjectListEntry>, list_b, 4)
    FIELD(u8, count_a, 8)
    FIELD(u8, count_b, 10)
    FIELD(s16, wide_count_a, 8)  // as some opening guards read list A's count, with the byte after it
};

//        list_a      list_b      count_a     count_b
//   [0]  0x1F80013C  0x1F800140  0x1F800144  0x1F800146
//   [1]  0x1F800148  0x1F80014C  0x1F800150  0x1F800152
//   [2]  0x1F800154  0x1F800158  0x1F80015C  0x1F80015E
inline constexpr Array<ObjectListDesc> object_list_desc{0x1F80013C};

// Entries left in the walk. It is read anew at every loop test, so a handler ends the walk by storing 0.
inline constexpr Cell<u8> object_pass_cursor{0x1F800182};
inline constexpr Cell<u8> outer_pass_cursor{0x1F800183};  // object_pass_cursor's second byte: the outer walk's
inline constexpr Cell<u8> walk_cursor{0x1F800183};        // stage L's boundary pass: the second cursor byte

/// Head of the chain that Actor::next links.
inline constexpr Cell<Ptr<Actor>> primary_object_ptr{0x800F2738};
