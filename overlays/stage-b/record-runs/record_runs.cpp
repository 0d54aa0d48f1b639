// Looks up a run of set-up records in one of nine tables, and hands it to the resident program.
#include "game/game.h"

namespace {

struct SetUpRecord : Record {
    static constexpr u32 size = 32;
};

constexpr Table<u32> case_table{0x8010A4D4};
constexpr u32 table_count = 9;

constexpr Int selection_table{v1}, case_value{a0}, record_offset{a2};

void choose(Address table, s32 value, s32 offset) {
    selection_table = table;
    case_value = value;
    record_offset = offset;
}

Call set_up_run(s32 index) {
    const Ptr<RecordRun> entry = Array<RecordRun>{word(selection_table)}[index];
    const Array<SetUpRecord> records{setup_record_base_ptr};
    const s32 first = record_offset + entry->first();
    return resident_overlay_setup(case_value, records[first], records[first + entry->run_length_less_one() + 1], 0);
}

/// Takes the table's number and the entry's. The entry's is not checked.
Answer select_run() {
    constexpr Frame frame{0x18, 0x10, ra};
    constexpr Var<s16> selector{a0}, index{a1};

    ROUTINE(0x8013E3D4, 6) {
        frame.open();
        if (u32(selector) < table_count) {
            BLOCK(0x8013E3EC, 8);
            JUMP_OUT(case_table[selector])
            CASE(0x8013E40C, 5) {
                choose(0x80143FAC, 3, 0);
            }
            CASE(0x8013E420, 5) {
                choose(0x80143FC4, 3, 180);
            }
            CASE(0x8013E434, 5) {
                choose(0x8014407C, 15, 928);
            }
            CASE(0x8013E448, 5) {
                choose(0x80144094, 14, 0);
            }
            CASE(0x8013E45C, 5) {
                choose(0x801440E8, 31, 0);
            }
            CASE(0x8013E470, 5) {
                choose(0x8014414C, 23, 901);
            }
            CASE(0x8013E484, 5) {
                choose(0x8014419C, 20, 771);
            }
            CASE(0x8013E498, 5) {
                choose(0x801441A0, 27, 918);
            }
            CASE(0x8013E4AC, 4) {
                choose(0x80144200, 2, 97);
            }
            END_JUMP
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
