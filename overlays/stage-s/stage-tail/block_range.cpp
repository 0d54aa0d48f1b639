// The block range hand-off at the overlay's tail: an entry of the overlay's block range table names a range of 32-byte
// units inside the area at overlay_setup_base, which goes to resident_overlay_setup. Stages T and U hold it as their
// range set-up, with parameter tables of their own (an entry: the first record index F, and N, the record count minus
// one), and read the table's entry before the base; stage R's form of it picks one of two tables.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_s::stage_tail {
namespace {

constexpr s32 setup_code = 3;                 // a0 of resident_overlay_setup, the set-up code of stages T and U
constexpr u32 unit_size = setup_record_size;  // the table's units (stages T and U: the record array's records)

/// Which of the two the hand-off reads first.
enum class Reading { base_first, entry_first };

/// a0: the selector (stages T and U: the gate), of which only the low half counts, and only as zero or not: any other
/// calls nothing and leaves v0 as it came. a1: the entry index, taken as a signed half.
Answer hand_over_block_range(Address block_range_table, Reading reading) {
    constexpr Frame frame{24, 16, ra};
    constexpr Int selector{a0}, entry_index{a1}, start{a1}, end{a2};
    constexpr Ref<RecordRun> entry{v1};  // an entry of the block range table (T and U: the parameter table)

    ROUTINE(0x8010D248, 4) {
        frame.open();
        selector = word(selector) << 16;
        if (selector != 0) goto back;
        BLOCK(0x8010D258, 17);
        entry = block_range_table + s32(s16(entry_index)) * RecordRun::size;
        {
            u32 base = 0;
            if (reading == Reading::base_first) base = overlay_setup_base;
            a0 = setup_code;
            a3 = 0;
            const u32 start_unit = entry->start_unit();
            const u32 last_unit = entry->last_unit();
            if (reading == Reading::entry_first) base = overlay_setup_base;
            start = base + unit_size * start_unit;
            end = start + unit_size * (last_unit + 1);
        }
        CALL(resident_overlay_setup(a0, start, end, a3), 0x8010D29C);
    back:
        BLOCK(0x8010D29C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::stage_tail

BODY(stage_s, func_8010D248,
     stage_s::stage_tail::hand_over_block_range(0x8010D5C0, stage_s::stage_tail::Reading::base_first));
BODY(stage_t, func_8010C9AC,
     stage_s::stage_tail::hand_over_block_range(0x8010CAB4, stage_s::stage_tail::Reading::entry_first));
BODY(stage_u, func_8010C528,
     stage_s::stage_tail::hand_over_block_range(0x8010C644, stage_s::stage_tail::Reading::entry_first));
