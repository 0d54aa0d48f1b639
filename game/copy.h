// Block copies in guest memory: mostly tables that a routine copies into its frame before it indexes them.
#pragma once

#include "runtime/blocks.h"

using namespace psx;

/// Whole words between aligned addresses; up to four are loaded before any is stored.
inline void copy_words(Address to, Address from, u32 bytes) {
    for (u32 start = 0; start < bytes; start += 16) {
        const u32 count = bytes - start < 16 ? (bytes - start) / 4 : 4;
        u32 words[4] = {};
        for (u32 i = 0; i < count; ++i) words[i] = at<u32>(from + start + 4 * i);
        for (u32 i = 0; i < count; ++i) at<u32>(to + start + 4 * i) = words[i];
    }
}

/// The same between any addresses, with left and right load and store pairs.
inline void copy_unaligned(Address to, Address from, u32 bytes) {
    for (u32 start = 0; start < bytes; start += 16) {
        const u32 count = bytes - start < 16 ? (bytes - start) / 4 : 4;
        u32 words[4] = {};
        for (u32 i = 0; i < count; ++i) words[i] = load_unaligned(from + start + 4 * i);
        for (u32 i = 0; i < count; ++i) store_unaligned(to + start + 4 * i, words[i]);
    }
}

/// A few bytes or halfwords, one at a time.
template <class T>
void copy_cells(Address to, Address from, u32 count) {
    for (u32 i = 0; i < count; ++i) Table<T>{to}[i] = Table<T>{from}[i];
}

/// The registers that a copy loop works in. It leaves `to` and `from` at the bytes that its rounds did not cover.
struct CopyRegisters {
    Int from{v0}, to{v1}, end{a0};

    static constexpr u32 round = 16;
    void start(Address target, Address source, u32 bytes) const {
        to = target;
        from = source;
        end = source + bytes / round * round;
    }
    /// Steps past a round; false after the last.
    bool advance() const {
        to += round;
        return (from += round) != end;
    }
};

/// The registers that a copy loop loads a round into, where a routine's later calls may still find the last one.
struct RoundRegisters {
    Int first{a1}, second{a2}, third{a3}, fourth{t0};

    void load(Address from) const {
        first = at<u32>(from);
        second = at<u32>(from + 4);
        third = at<u32>(from + 8);
        fourth = at<u32>(from + 12);
    }
};

// Both sections copy the whole rounds of 16 bytes in `bytes`, at least one. What is left over belongs to the
// caller's next block: copy_words(v1, v0, 4) or copy_unaligned(v1, v0, 4).
namespace section {

/// For a table of words: one block of 11. RUN(first, first, ...), and the next block is a BLOCK at first + 0x2C.
/// With `held`, each round also stays in those registers.
inline Answer copy_word_rounds(Address to, Address from, u32 bytes, CopyRegisters copy = {},
                               const RoundRegisters* held = nullptr) {
    SECTION(0) {
        copy.start(to, from, bytes);
        do {
            JOIN(0x00, 11);
            if (held) held->load(copy.from);
            copy_words(copy.to, copy.from, copy.round);
        } while (copy.advance());
        return done();
    }
}

/// For a table of bytes or halfwords, whose address alone picks one of two loops: blocks of 1, 19, 2, 1 and 11.
/// RUN(first, first + 0x5C, ...), and the next block is a BLOCK at first + 0x88.
inline Answer copy_rounds(Address to, Address from, u32 bytes, CopyRegisters copy = {}) {
    SECTION(0) {
        copy.start(to, from, bytes);
        if (from & 3) {
            BLOCK(0x00, 1);
            do {
                JOIN(0x04, 19);
                copy_unaligned(copy.to, copy.from, copy.round);
            } while (copy.advance());
            BLOCK(0x50, 2);
            return done();
        }
        BLOCK(0x58, 1);
        do {
            JOIN(0x5C, 11);
            copy_words(copy.to, copy.from, copy.round);
        } while (copy.advance());
        return done();
    }
}

}  // namespace section
