// The two routines through which the overlay hands its data to resident set-ups: a run of the 32-byte blocks of the
// block area, picked by a selector and an entry of that selector's range table, and a fixed parameter block with
// the s16 of resident data at 0x800BED82. Stage L and a fragment of stage W hold the same two with their own tables and
// blocks.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_m::data_hand_over {
namespace {

/// An entry of a range table: it covers the blocks from `first_block` to `first_block` + `extra_blocks`, counted from
/// the table's block offset.
struct SetupRangeEntry : Record {
    static constexpr u32 size = 4;
    FIELD(u16, first_block, 0)
    FIELD(u16, extra_blocks, 2)
};

/// What a selector picks: its range table, the kind that the set-up receives and the block offset that its table
/// counts from.
struct BlockRange {
    Address table;
    s32 kind;
    u32 block_offset;
};

/// The four that selectors 0 to 3 pick; each overlay that holds this routine has its own.
struct BlockRanges {
    BlockRange selector_0, selector_1, selector_2, selector_3;
};

constexpr BlockRanges stage_m_ranges{
    {0x80124C94, 3, 0}, {0x80124CAC, 27, 768}, {0x80124CD0, 31, 456}, {0x80124D08, 9, 626}};
constexpr BlockRanges stage_l_ranges{
    {0x80125A5C, 3, 0}, {0x80125A74, 31, 456}, {0x80125AAC, 11, 748}, {0x80125AD0, 9, 626}};
constexpr BlockRanges stage_w_ranges{
    {0x801267C8, 3, 0}, {0x801267E0, 30, 453}, {0x80126800, 31, 456}, {0x80126838, 9, 626}};
/// The upper half of the range tables' addresses, set before the selector is tested; the selectors that call
/// nothing leave it in v0.
constexpr u32 range_table_page = 0x80120000;

/// The block area is counted in blocks of 32 bytes.
constexpr u32 block_size = setup_record_size;

constexpr Int selector{a0}, entry_index{a1}, table{v0}, kind{a3}, block_offset{a2};

void choose(BlockRange range) {
    table = range.table;
    kind = range.kind;
    block_offset = range.block_offset;
}

/// a0: the selector, a1: the entry of its range table, both taken as 16-bit signed values. Only the selector is
/// checked; one outside 0 to 3 calls nothing.
Answer hand_over_block_range(BlockRanges ranges) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetupRangeEntry> entry{v1};

    ROUTINE(0x801178A0, 6) {
        frame.open();
        selector = s16(selector);
        v0 = range_table_page;
        if (s32(selector) == 1) goto selector_1;
        BLOCK(0x801178B8, 3);
        if (s32(selector) >= 2) goto above_1;
        BLOCK(0x801178C4, 2);
        if (s32(selector) == 0) goto selector_0;
        BLOCK(0x801178CC, 2);
        goto back;

    above_1:
        BLOCK(0x801178D4, 3);
        if (s32(selector) == 2) goto selector_2;
        BLOCK(0x801178E0, 2);
        if (s32(selector) == 3) goto selector_3;
        BLOCK(0x801178E8, 2);
        goto back;

    selector_0:
        BLOCK(0x801178F0, 4);
        choose(ranges.selector_0);
        goto set_up;

    selector_1:
        BLOCK(0x80117900, 5);
        choose(ranges.selector_1);
        goto set_up;

    selector_2:
        BLOCK(0x80117914, 5);
        choose(ranges.selector_2);
        goto set_up;

    selector_3:
        BLOCK(0x80117928, 3);
        choose(ranges.selector_3);

    set_up:
        JOIN(0x80117934, 17);
        entry = word(table) + s32(s16(entry_index)) * SetupRangeEntry::size;
        a1 = block_area_ptr;
        a0 = word(kind);
        v0 = entry->first_block();
        kind = 0;
        a1 = word(a1) + word(v0) * block_size;
        v0 = word(block_offset) * block_size;
        a2 = entry->extra_blocks();
        a1 = word(a1) + word(v0);
        a2 = (word(a2) + 1) * block_size;
        a2 = word(a2) + word(a1);
        CALL(resident_overlay_setup(a0, a1, a2, a3), 0x80117978);
    back:
        BLOCK(0x80117978, 4);
        return frame.ret();
    }
}

constexpr s32 value_10 = 10, value_16 = 16;

/// `setup_param_block`: the overlay's own parameter block.
Answer hand_over_param_block(Address setup_param_block) {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80117988, 9) {
        frame.open(0);
        v0 = page_800C0000;      // the page of the half below; the call finds it in v0
        a3 = resident_800BED82;  // read before ra is saved
        frame.save_from(0);
        CALL(resident_80075448(value_10, setup_param_block, value_16, a3), 0x801179AC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::data_hand_over

BODY(stage_m, func_801178A0, stage_m::data_hand_over::hand_over_block_range(stage_m::data_hand_over::stage_m_ranges));
BODY(stage_l, func_801173C4, stage_m::data_hand_over::hand_over_block_range(stage_m::data_hand_over::stage_l_ranges));
BODY(stage_w, func_80117194, stage_m::data_hand_over::hand_over_block_range(stage_m::data_hand_over::stage_w_ranges));

BODY(stage_m, func_80117988, stage_m::data_hand_over::hand_over_param_block(0x801246AC));
BODY(stage_l, func_801174AC, stage_m::data_hand_over::hand_over_param_block(0x80125474));
BODY(stage_w, func_8011727C, stage_m::data_hand_over::hand_over_param_block(0x801261E0));
