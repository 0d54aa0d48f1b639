// The two routines that only start something in the resident program: one hands a range of the 32-byte records at
// setup_record_array_ptr, picked by a selector and an index into the selector's table, to resident_overlay_setup; the
// other a fixed overlay address with the s16 at 0x800BED82 to resident_80075448.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace stage_h::tail_steps {
namespace {

constexpr u32 record_size = 32;
/// What v0 holds on the paths that call nothing.
constexpr u32 left_in_v0 = 0x80130000;

constexpr Int selector{a0}, index{a1}, table{v1}, kind{a0}, base_record_index{a2};

/// a0: the selector, a1: the index; both taken as 16-bit signed values. Selector 2 and those outside 0 to 3 call
/// nothing.
Answer set_up_record_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> entry{v1};

    ROUTINE(0x8011A35C, 10) {
        frame.open();
        selector = s32(word(selector) << 16) >> 16;
        index = s32(word(index) << 16) >> 16;
        v0 = left_in_v0;
        if (s32(selector) == 1) goto selector_1;
        BLOCK(0x8011A384, 2);
        if (s32(selector) >= 2) goto above_1;
        BLOCK(0x8011A38C, 2);
        if (s32(selector) != 0) goto back;
        BLOCK(0x8011A394, 4);
        table = 0x8012971C;
        kind = 3;
        base_record_index = 0;
        goto set_up;

    above_1:
        BLOCK(0x8011A3A4, 3);
        if (s32(selector) != 3) goto back;
        BLOCK(0x8011A3B0, 4);
        table = 0x8012976C;
        kind = 10;
        base_record_index = 951;
        goto set_up;

    selector_1:
        BLOCK(0x8011A3C0, 3);
        table = 0x80129734;
        kind = 31;
        base_record_index = 456;

    set_up:
        JOIN(0x8011A3CC, 19);
        // The entry's two halves first, then the records' base.
        entry = word(table) + s32(index) * RecordRun::size;
        a3 = entry->first();
        v1 = entry->record_count_less_one();
        v0 = setup_record_array_ptr;
        a1 = word(v0) + (word(a3) + word(base_record_index)) * record_size;
        a2 = word(a1) + (word(v1) + 1) * record_size;
        CALL(resident_overlay_setup(kind, a1, a2, 0), 0x8011A418);
    back:
        BLOCK(0x8011A418, 4);
        return frame.ret();
    }
}

constexpr Address passed_address = 0x80129134;
constexpr s32 call_a0 = 10, call_a2 = 16;

Answer pass_fixed_address() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8011A428, 9) {
        frame.open();
        CALL(resident_80075448(call_a0, passed_address, call_a2, resident_800BED82), 0x8011A44C, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::tail_steps

BODY(stage_h, func_8011A35C, stage_h::tail_steps::set_up_record_range());
BODY(stage_h, func_8011A428, stage_h::tail_steps::pass_fixed_address());
