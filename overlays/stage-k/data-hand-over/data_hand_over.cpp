// The two routines that hand the overlay's data to resident routines: a range of 32-byte units, picked by a selector
// and an entry of that selector's range table, and three fixed blocks with one shared signed value.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_k::data_hand_over {
namespace {

/// What a selector picks: its range table, the first argument of resident_overlay_setup and the unit offset that its
/// table counts from.
struct UnitRange {
    Address table;
    s32 first_argument;
    u32 unit_offset;
};

constexpr UnitRange range_0{0x8011A5BC, 3, 0}, range_1{0x8011A5D4, 31, 843}, range_2{0x8011A640, 18, 1083};

constexpr Int selector{a0}, table{v1}, first_argument{a0}, unit_offset{a2}, entry_index{a1}, start{a1}, end{a2};

void choose(UnitRange range) {
    table = range.table;
    first_argument = range.first_argument;
    unit_offset = range.unit_offset;
}

/// a0: the selector, a1: the index of an entry of its range table, both taken as 16-bit signed values. Only the
/// selector is checked; one outside 0 to 2 calls nothing.
Answer hand_over_unit_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> entry{v1};  // the entry of the range table: a first unit and a unit count minus 1

    ROUTINE(0x801106A8, 6) {
        frame.open();
        selector = s16(selector);
        entry_index = s16(entry_index);
        v0 = 1;
        if (s32(selector) == 1) goto selector_1;
        BLOCK(0x801106C0, 3);
        v0 = s32(selector) < 2;
        if (v0 == 0) goto above_1;
        BLOCK(0x801106CC, 2);
        if (s32(selector) == 0) goto selector_0;
        BLOCK(0x801106D4, 2);
        goto back;

    above_1:
        BLOCK(0x801106DC, 3);
        v0 = 2;
        if (s32(selector) == 2) goto selector_2;
        BLOCK(0x801106E8, 2);
        goto back;

    selector_0:
        BLOCK(0x801106F0, 4);
        choose(range_0);
        goto set_up;

    selector_1:
        BLOCK(0x80110700, 5);
        choose(range_1);
        goto set_up;

    selector_2:
        BLOCK(0x80110714, 3);
        choose(range_2);

    set_up:
        JOIN(0x80110720, 17);
        entry = word(table) + s32(entry_index) * RecordRun::size;
        start = run_first_record(range_base_ptr, entry, unit_offset);
        end = run_records_end(entry, start);
        CALL(resident_overlay_setup(first_argument, start, end, 0), 0x80110764);
    back:
        BLOCK(0x80110764, 4);
        return frame.ret();
    }
}

/// The upper half of resident_800A4F7E's address, kept in a register over the calls.
constexpr Address argument_page = 0x800A0000;

struct DataBlock {
    s32 number;
    Address address;
    s32 count;
};

constexpr DataBlock block_1{10, 0x801179E0, 22}, block_2{11, 0x80118AA8, 16}, block_3{12, 0x80119AA0, 16};

Call hand_over(DataBlock block) {
    return resident_80075448(block.number, block.address, block.count, resident_800A4F7E);
}

/// No arguments.
Answer hand_over_data_blocks() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80110774, 10) {
        frame.open();
        s0 = argument_page;
        CALL(hand_over(block_1), 0x8011079C, 6);
        CALL(hand_over(block_2), 0x801107B4, 6);
        CALL(hand_over(block_3), 0x801107CC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::data_hand_over

BODY(stage_k, func_801106A8, stage_k::data_hand_over::hand_over_unit_range());
BODY(stage_k, func_80110774, stage_k::data_hand_over::hand_over_data_blocks());
