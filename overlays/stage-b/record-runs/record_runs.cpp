// Looks up a run of set-up records in one of nine tables, and hands it to the resident program.
#include "game/game.h"
#include "game/range_jump.h"

namespace {

using namespace range_jump;

struct SetUpRecord : Record {
    static constexpr u32 size = 32;
};

// The case blocks, in address order: each sets a selection table, the value for a0 and a record offset.
constexpr RangeCase cases[] = {
    {0x8013E40C, 5, 0x80143FAC, 3, 0},    {0x8013E420, 5, 0x80143FC4, 3, 180},  {0x8013E434, 5, 0x8014407C, 15, 928},
    {0x8013E448, 5, 0x80144094, 14, 0},   {0x8013E45C, 5, 0x801440E8, 31, 0},   {0x8013E470, 5, 0x8014414C, 23, 901},
    {0x8013E484, 5, 0x8014419C, 20, 771}, {0x8013E498, 5, 0x801441A0, 27, 918}, {0x8013E4AC, 4, 0x80144200, 2, 97},
};

constexpr Table<u32> case_table{0x8010A4D4};
constexpr u32 table_count = 9;

constexpr Int selection_table{v1}, case_value{a0}, record_offset{a2};

Call set_up_run(s32 index) {
    const Ptr<RecordRun> entry = Array<RecordRun>{word(selection_table)}[index];
    const Array<SetUpRecord> records{setup_record_base_ptr};
    const s32 first = record_offset + entry->first();
    return resident_overlay_setup(case_value, records[first], records[first + entry->record_count_less_one() + 1], 0);
}

/// Takes the table's number and the entry's. The entry's is not checked.
Answer select_run() {
    constexpr Frame frame{0x18, 0x10, ra};
    constexpr Var<s16> selector{a0}, index{a1};

    ROUTINE(0x8013E3D4, 6) {
        frame.open();
        if (u32(selector) < table_count) {
            BLOCK(0x8013E3EC, 8);
            // The jump leaves to the host, which comes back at the case block.
            RUN(0x8013E40C, 0x8013E4AC,
                run_cases<cases>(case_table, selector, {selection_table, case_value, record_offset},
                                 Jump::always_leaves));
            JOIN(0x8013E4BC, 17);
            CALL(set_up_run(index), 0x8013E500);
        } else {
            v0 = 0;  // a selector out of range returns with the range test's answer
        }
        BLOCK(0x8013E500, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8013E3D4, select_run());
