// The two routines at the end of the overlay's code that hand a span of guest memory and a table to the resident
// program: a range of guest memory measured in 32-byte units from the span base pointer, picked by a selector and an
// entry of that selector's span table; and a fixed table of the overlay's data with a halfword of resident data.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_j::set_up_tail {
namespace {

/// What a selector picks: its span table, the id that the set-up receives and the unit that its table counts from.
struct SelectorConstants {
    Address spans;
    s32 id;
    u32 base_unit;
};

constexpr SelectorConstants selector_0{0x801277DC, 3, 0}, selector_1{0x801277F4, 29, 452},
    selector_2{0x8012781C, 31, 456}, selector_3{0x80127854, 9, 626};

constexpr Int selector{a0}, spans{v1}, span_id{a0}, base_unit{a2}, entry_index{a1}, start{a1}, end{a2};

/// The span's start and end, in 32-byte units counted from the span base pointer, in 32-bit wrap-around arithmetic.
constexpr u32 unit_bytes = 32;
u32 span_start(Ptr<RecordRun> entry, u32 selector_base_unit) {
    return span_base_ptr + unit_bytes * entry->first_unit() + unit_bytes * selector_base_unit;
}
u32 span_end(Ptr<RecordRun> entry, u32 span_first) {
    return span_first + unit_bytes * (entry->unit_count_less_one() + 1);
}

void choose(SelectorConstants constants) {
    spans = constants.spans;
    span_id = constants.id;
    base_unit = constants.base_unit;
}

/// a0: the selector, a1: the index of an entry in its span table, both taken as 16-bit signed values. Only the selector
/// is checked; one outside 0 to 3 calls nothing.
Answer set_up_unit_span() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> span_entry{v1};  // the span table's entry: first unit, then unit count minus one

    ROUTINE(0x80118D40, 6) {
        frame.open();
        selector = s16(selector);
        v0 = 1;
        if (s32(selector) == 1) goto selector_is_1;
        BLOCK(0x80118D58, 3);
        v0 = s32(selector) < 2;
        if (v0 == 0) goto above_1;
        BLOCK(0x80118D64, 2);
        if (s32(selector) != 0) goto back;
        BLOCK(0x80118D6C, 5);
        choose(selector_0);
        goto set_up;

    above_1:
        BLOCK(0x80118D80, 3);
        v0 = 2;
        if (s32(selector) == 2) goto selector_is_2;
        BLOCK(0x80118D8C, 2);
        v0 = 3;
        if (s32(selector) != 3) goto back;
        BLOCK(0x80118D94, 5);
        choose(selector_3);
        goto set_up;

    selector_is_2:
        BLOCK(0x80118DA8, 5);
        choose(selector_2);
        goto set_up;

    selector_is_1:
        BLOCK(0x80118DBC, 4);
        choose(selector_1);

    set_up:
        JOIN(0x80118DCC, 19);
        span_entry = word(spans) + s32(s16(entry_index)) * RecordRun::size;
        start = span_start(span_entry, base_unit);
        end = span_end(span_entry, start);
        CALL(resident_overlay_setup(span_id, start, end, 0), 0x80118E18);
    back:
        BLOCK(0x80118E18, 4);
        return frame.ret();
    }
}

constexpr Address registered_table = 0x801271F4;
constexpr s32 a0_value = 10, a2_value = 16;

/// No arguments.
Answer register_table() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80118E28, 9) {
        frame.open();
        CALL(resident_80075448(a0_value, registered_table, a2_value, resident_800BED82), 0x80118E4C, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::set_up_tail

BODY(stage_j, func_80118D40, stage_j::set_up_tail::set_up_unit_span());
BODY(stage_j, func_80118E28, stage_j::set_up_tail::register_table());
