// The two routines that hand the overlay's data to resident set-ups: a range of the shared 32-byte records, picked by
// a selector and an entry of the selector's range table, and a fixed overlay address with the half at 0x800BED82, to
// resident_80075448.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_h::tail_steps {
namespace {

constexpr u32 record_size = 32;
/// The upper half of the range tables' addresses, which stays in v0 where nothing is called.
constexpr u32 range_tables_upper_half = 0x80130000;

constexpr Int selector{a0}, entry_index{a1}, ranges{v1}, set_up_kind{a0}, first_record{a2};

/// a0: the selector, a1: the entry; both taken as 16-bit signed values. Selector 2 and those outside 0 to 3 call
/// nothing.
Answer set_up_record_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> range{v1};

    ROUTINE(0x8011A35C, 10) {
        frame.open();
        selector = s32(word(selector) << 16) >> 16;
        entry_index = s32(word(entry_index) << 16) >> 16;
        v0 = range_tables_upper_half;
        if (s32(selector) == 1) goto second_kind;
        BLOCK(0x8011A384, 2);
        if (s32(selector) >= 2) goto above_second;
        BLOCK(0x8011A38C, 2);
        if (s32(selector) != 0) goto back;
        BLOCK(0x8011A394, 4);
        ranges = 0x8012971C;
        set_up_kind = 3;
        first_record = 0;
        goto set_up;

    above_second:
        BLOCK(0x8011A3A4, 3);
        if (s32(selector) != 3) goto back;
        BLOCK(0x8011A3B0, 4);
        ranges = 0x8012976C;
        set_up_kind = 10;
        first_record = 951;
        goto set_up;

    second_kind:
        BLOCK(0x8011A3C0, 3);
        ranges = 0x80129734;
        set_up_kind = 31;
        first_record = 456;

    set_up:
        JOIN(0x8011A3CC, 19);
        // The entry's two halves first, then the records' base.
        range = word(ranges) + s32(entry_index) * RecordRun::size;
        a3 = range->first();
        v1 = range->further();
        v0 = setup_record_array_ptr;
        a1 = word(v0) + (word(a3) + word(first_record)) * record_size;
        a2 = word(a1) + (word(v1) + 1) * record_size;
        CALL(resident_overlay_setup(set_up_kind, a1, a2, 0), 0x8011A418);
    back:
        BLOCK(0x8011A418, 4);
        return frame.ret();
    }
}

constexpr Address passed_address = 0x80129134;
constexpr s32 call_a0 = 10, call_a2 = 16;

Answer set_up_table_with_half() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8011A428, 9) {
        frame.open();
        CALL(resident_80075448(call_a0, passed_address, call_a2, setup_arg_half), 0x8011A44C, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::tail_steps

BODY(stage_h, func_8011A35C, stage_h::tail_steps::set_up_record_range());
BODY(stage_h, func_8011A428, stage_h::tail_steps::set_up_table_with_half());
