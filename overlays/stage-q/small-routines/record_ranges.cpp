// Hands a range of 32-byte records to resident_overlay_setup: a selector picks one of two record range tables, and
// an entry of that table picks the range. Stage R carries the routine with tables and numbers of its own.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_q::small_routines {
namespace {

/// What each selector picks: the record range table, the number that the set-up receives and the record offset that
/// the table counts from.
struct Selection {
    Address record_range_table;
    s32 number;
    u32 record_offset;
};

struct Selections {
    Selection selector_0, selector_1;
};

/// The upper half of both tables' addresses, which stays in v0 when the selector picks neither.
constexpr u32 table_page = 0x80110000;

/// a0: the selector, a1: the entry of its table, both taken as 16-bit signed values. Only the selector is checked;
/// one other than 0 and 1 calls nothing.
Answer set_up_record_range(Selections selections) {
    constexpr Frame frame{24, 16, ra};
    constexpr Int selector{a0}, table{v0}, number{a3}, record_offset{a2}, entry_index{a1}, start{a1}, end{a2};
    constexpr Ref<RecordRun> entry{v1};

    STORES(0x8010DF78);
    ROUTINE(0x8010DF68, 5) {
        frame.open();
        selector = s16(selector);
        if (selector == 0) goto selector_0;
        BLOCK(0x8010DF7C, 3);
        table = table_page;
        if (selector == 1) goto selector_1;
        BLOCK(0x8010DF88, 2);
        goto back;

    selector_0:
        BLOCK(0x8010DF90, 5);
        table = selections.selector_0.record_range_table, number = selections.selector_0.number,
        record_offset = selections.selector_0.record_offset;
        goto set_up;

    selector_1:
        BLOCK(0x8010DFA4, 3);
        table = selections.selector_1.record_range_table, number = selections.selector_1.number,
        record_offset = selections.selector_1.record_offset;

    set_up:
        JOIN(0x8010DFB0, 17);
        entry = word(table) + s32(s16(entry_index)) * RecordRun::size;
        {
            const u32 records = setup_record_base_ptr;
            start = records + setup_record_size * entry->first() + setup_record_size * record_offset;
        }
        end = start + setup_record_size * (entry->further() + 1);
        CALL(resident_overlay_setup(number, start, end, 0), 0x8010DFF4);
    back:
        BLOCK(0x8010DFF4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::small_routines

BODY(stage_q, func_8010DF68, stage_q::small_routines::set_up_record_range({{0x8010E5A8, 3, 0}, {0x8010E5C0, 11, 979}}));
BODY(stage_r, func_8010D154, stage_q::small_routines::set_up_record_range({{0x8010D83C, 3, 0}, {0x8010D854, 17, 796}}));
