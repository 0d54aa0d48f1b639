// The case blocks of a range jump. A routine of this kind checks a selector below a count and jumps through its own
// table of words; each word leads to a case block that only sets a few registers (a range table, a number and, in most
// routines, a base: the number of the record that the entries' ranges count from) and goes on to the routine's tail,
// which hands resident_overlay_setup the run of 32-byte records (stage Z's blocks, stage E's units) that an entry of
// that range table names. Such a routine lists its case blocks as rows, in address order, and writes
// `RUN(first case block, last case block, run_cases<rows>(...))` where its jump stands; the check before the jump and
// the tail after the last case stay the routine's own, since their loads come in different orders from one routine to
// the next.
#pragma once

#include <iterator>

#include "game/game.h"

namespace range_jump {

/// The base of a case that sets none of its own: the routine's tail takes 0, or has no base at all.
inline constexpr s32 without_base = -1;

/// One case block: its address and instruction count, and what it picks.
struct RangeCase {
    Address block;
    u32 count;
    Address range_table;
    s32 number;
    s32 base = without_base;
};

/// The registers that the case blocks set, in the order in which they set them; `base` is left as it is by a case
/// without a base, and a routine whose cases set none leaves it out.
struct RangeRegisters {
    Int range_table;
    Int number;
    Int base{0};
};

/// How the routine's jump goes on.
enum class Jump : u8 {
    runs_on,        // on at the case block in the body; any other word leaves with the interrupt check's answer
    answers_other,  // the same, but a word that names no case block is also the body's answer
    always_leaves,  // every word leaves to the host, which comes back at the case block
};

inline void pick(const RangeCase& row, const RangeRegisters& into) {
    into.range_table = row.range_table;
    into.number = row.number;
    if (row.base != without_base) into.base = row.base;
}

/// The verdict of a word that leads to no case block.
inline constexpr s32 no_row = -1;

template <const auto& cases, u32 i>
Answer cases_from(const RangeRegisters& into);

/// The last case, written at its own block.
template <const auto& cases>
inline Answer last_case(const RangeRegisters& into) {
    constexpr RangeCase row = cases[std::size(cases) - 1];
    SECTION(0) {
        SELECT(selected_word())
        CASE(0x00, row.count) {
            pick(row, into);
            return done(row.base != without_base);
        }
        else return done(no_row);
    }
}

/// Case `i` and the ones after it, written at offsets from case i's block.
template <const auto& cases, u32 i>
inline Answer case_and_after(const RangeRegisters& into) {
    constexpr RangeCase row = cases[i];
    constexpr Address next = cases[i + 1].block - row.block, last = cases[std::size(cases) - 1].block - row.block;
    static_assert(next >= 4 * row.count, "the rows lie in address order, each block before the next");
    SECTION(0) {
        SELECT(selected_word())
        CASE(0x00, row.count) {
            pick(row, into);
            return done(row.base != without_base);
        }
        else RUN(next, last, cases_from<cases, i + 1>(into));
        return done(verdict());
    }
}

template <const auto& cases, u32 i>
inline Answer cases_from(const RangeRegisters& into) {
    if constexpr (i + 1 == std::size(cases)) {
        return last_case<cases>(into);
    } else {
        return case_and_after<cases, i>(into);
    }
}

/// No register that the jump leaves its word in.
inline constexpr Int no_word_register{0};

/// The jump's word, also left in `held_in` where the jump names one.
template <class Selector>
u32 jump_table_word(Table<u32> jump_table, const Selector& selector, Int held_in) {
    return held_in.number != no_word_register.number ? jump_word(jump_table[selector], held_in)
                                                     : jump_word(jump_table[selector]);
}

/// The jump and its case blocks, for a RUN from the first case block to the last in the block that ends in the jump.
/// - `cases`: the rows, one for each case block, in address order.
/// - `jump_table`, `selector`: the table of words and the view of the register that indexes it, already checked.
/// - `into`: the registers that the case blocks set.
/// - `jump`: whether a word that names a case block goes on in the body or leaves to the host, and what a word that
///   names none of them answers.
/// - `held_in`: the register that the jump also leaves its word in; `no_word_register` where the routine names none.
/// After the RUN, passed() holds when the case set a base of its own and fails after a case without one: a routine
/// whose cases without a base go on to a block that sets it tests it there.
template <const auto& cases, class Selector>
Answer run_cases(Table<u32> jump_table, const Selector& selector, const RangeRegisters& into, Jump jump = Jump::runs_on,
                 Int held_in = no_word_register) {
    constexpr Address last = cases[std::size(cases) - 1].block - cases[0].block;
    SECTION(0) {
        if (jump == Jump::always_leaves) return leave(jump_table_word(jump_table, selector, held_in));
        SELECT(jump_table_word(jump_table, selector, held_in))
        else RUN(0x00, last, cases_from<cases, 0>(into));
        if (verdict() != no_row) return done(verdict());
        return jump == Jump::answers_other ? leave_with_word(selected_word()) : leave(selected_word());
    }
}

}  // namespace range_jump
