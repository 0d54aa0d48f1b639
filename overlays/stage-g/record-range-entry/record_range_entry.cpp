// Stage G's entry routine: a selector picks one of 25 cases, each with its own range table, number and base index, and
// an entry of the case's range table a range of 32-byte records; the range's bounds go to the resident set-up routine.
#include "game/game.h"
#include "game/range_jump.h"

namespace stage_g::record_range_entry {
namespace {

using namespace range_jump;

// The case blocks, in address order. A case without a base of its own takes 0 on the shared way out.
constexpr RangeCase entry_cases[] = {
    {0x801281A4, 4, 0x80138B18, 3},       {0x801281B4, 4, 0x80138B30, 26},      {0x801281C4, 5, 0x80138B5C, 19, 296},
    {0x801281D8, 5, 0x80138BDC, 20, 101}, {0x801281EC, 4, 0x80138C20, 7},       {0x801281FC, 4, 0x80138C2C, 6},
    {0x8012820C, 5, 0x80138CE0, 6, 767},  {0x80128220, 5, 0x80138CE8, 16, 556}, {0x80128234, 4, 0x80138D2C, 23},
    {0x80128244, 5, 0x80138D98, 4, 43},   {0x80128258, 4, 0x80138DC0, 11},      {0x80128268, 5, 0x80138DD4, 15, 572},
    {0x8012827C, 5, 0x80138E18, 5, 834},  {0x80128290, 4, 0x80138E44, 1},       {0x801282A0, 4, 0x80138E50, 25},
    {0x801282B0, 5, 0x80138EA8, 19, 818}, {0x801282C4, 4, 0x80138EB8, 8},       {0x801282D4, 5, 0x80138EF4, 17, 366},
    {0x801282E8, 5, 0x80138F10, 23, 504}, {0x801282FC, 5, 0x80138F24, 4, 225},  {0x80128310, 5, 0x80138F64, 22, 506},
    {0x80128324, 5, 0x80138FA0, 5, 1018}, {0x80128338, 5, 0x80138FDC, 22, 804}, {0x8012834C, 5, 0x80139028, 26, 274},
    {0x80128360, 3, 0x80139078, 30},
};

constexpr Table<u32> entry_jump_table{0x8010A4C4};
constexpr u32 selector_count = 25;
constexpr u32 record_size = 32;

constexpr Int range_table{v0}, number{a3}, base_index{a2}, entry_index{a1}, selector{v1};

/// Takes the selector and the entry index, both as halves; only the selector is checked.
Answer overlay_entry() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> range_entry{v0};  // e: the entry of the case's range table
    constexpr Int start{a1}, end{a2};

    ROUTINE(0x8012816C, 6) {
        frame.open();
        selector = s16(a0);
        v0 = u32(selector) < selector_count;
        if (v0 != 0) {
            BLOCK(0x80128184, 8);
            // A word that leads to none of the cases leaves to it, and the body answers that word.
            RUN(0x801281A4, 0x80128360,
                run_cases<entry_cases>(entry_jump_table, selector, {range_table, number, base_index},
                                       Jump::answers_other));
            if (passed()) goto hand_range;
            JOIN(0x8012836C, 1);  // a case without a base of its own
            base_index = 0;
        hand_range:
            JOIN(0x80128370, 17);
            range_entry = range_table + RecordRun::size * s16(entry_index);
            {
                const u32 records = record_array_ptr;
                const u32 first = range_entry->first();
                const u32 last = range_entry->last();
                start = records + record_size * first + record_size * base_index;
                end = start + record_size * (last + 1);
            }
            CALL(resident_overlay_setup(number, start, end, 0), 0x801283B4);
        }
        BLOCK(0x801283B4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::record_range_entry

BODY(stage_g, func_8012816C, stage_g::record_range_entry::overlay_entry());
