// The two routines that hand tables of the overlay's data to resident routines: a range of the 32-byte records at
// setup_record_base, picked by a selector and an index into that selector's range table, and two fixed tables with the
// s16 at 0x800BED82.
#include "game/game.h"
#include "game/range_jump.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_i::data_table_calls {
namespace {

using namespace range_jump;

// The case blocks, in address order: each sets a range table and a code.
constexpr RangeCase range_cases[] = {
    {0x8011740C, 4, 0x8011D888, 3},  {0x8011741C, 4, 0x8011D8A0, 19}, {0x8011742C, 4, 0x8011D8EC, 20},
    {0x8011743C, 4, 0x8011D908, 10}, {0x8011744C, 3, 0x8011D94C, 17},
};

constexpr Table<u32> jump_table{0x8010951C};
constexpr u32 selector_count = 5;
constexpr u32 record_size = 32;

constexpr Int range_table{v1}, code{a0}, index{a1}, selector{v1};

/// a0: the selector, a1: the index into its range table, both taken as halves; only the selector is checked.
Answer set_up_record_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> entry{a1};
    constexpr Int start{a1}, end{a2};

    ROUTINE(0x801173D4, 6) {
        frame.open();
        selector = s16(a0);
        v0 = u32(selector) < selector_count;
        if (v0 != 0) {
            BLOCK(0x801173EC, 8);
            RUN(0x8011740C, 0x8011744C, run_cases<range_cases>(jump_table, selector, {range_table, code}));
            JOIN(0x80117458, 18);
            entry = range_table + RecordRun::size * s16(index);
            {
                u32 first = entry->first();
                u32 extra = entry->extra();
                start = setup_record_base + record_size * first;
                end = start + record_size * (extra + 1);
            }
            CALL(resident_overlay_setup(code, start, end, 0), 0x801174A0);
        }
        BLOCK(0x801174A0, 4);
        return frame.ret();
    }
}

/// The two fixed tables, and the third argument of both calls.
constexpr Address table_8011D5D0 = 0x8011D5D0, table_8011D774 = 0x8011D774;
constexpr s32 value_16 = 16;
/// The upper half of 0x800BED82's address, the base from which it is read.
constexpr Address base_of_800BED82 = 0x800C0000;

/// No arguments; the s16 at 0x800BED82 is read again for the second call.
Answer pass_fixed_tables() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801174B0, 10) {
        frame.open();
        s0 = base_of_800BED82;
        CALL(resident_80075448(12, table_8011D5D0, value_16, resident_800BED82), 0x801174D8, 6);
        CALL(resident_80075448(11, table_8011D774, value_16, resident_800BED82), 0x801174F0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::data_table_calls

BODY(stage_i, func_801173D4, stage_i::data_table_calls::set_up_record_range());
BODY(stage_i, func_801174B0, stage_i::data_table_calls::pass_fixed_tables());
