// Lists and jump tables for the tests of the contact walks.
#pragma once

#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {

constexpr Record third = record(3), main_actor{0x800E7E80};

/// Where the scratchpad describes a list.
struct ListHead {
    Address pointer, count;
};
constexpr ListHead first_list_a{0x1F80013C, 0x1F800144}, second_list_a{0x1F800148, 0x1F800150},
    second_list_b{0x1F80014C, 0x1F800152}, third_list_a{0x1F800154, 0x1F80015C};

inline Values listed(ListHead head, std::initializer_list<Word> entries) {
    const Record array = record(8) + 16 * (head.pointer & 0xFF);
    return {{mem.u32(head.pointer), array}, {mem.u8(head.count), entries.size()}, {array.u32(), entries}};
}

inline Values active(Record actor, int type) { return {{actor.u8(0), 1}, {actor.u8(2), type}}; }

/// One word of a jump table.
struct CaseWord {
    Address table;
    int index;
    Values operator()(Address target) const { return {mem.u32(table + 4 * index), target}; }
};

}  // namespace test::contacts
