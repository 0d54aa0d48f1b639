// The chain that sets progress_800BF871 from a record's selector byte +0x2A, and for one selector value from the
// record's x.
// Each link branches into the next without a call, so the last one returns to the first one's caller; the
// registers that a link leaves are the next one's inputs.
#include "game/game.h"

namespace stage_d::area_checks {
namespace {

enum Selector : u8 { first_range_selector = 22, range_selectors = 3, x_test_selector = 34 };
enum Value871 : u8 { range_value = 8, x_below_value = 2, x_not_below_value = 3 };
constexpr s16 x_limit = 18259;

/// The record, as this routine reads it.
struct SelectedRecord : Actor {
    FIELD(u8, selector_byte, 0x2A)
};

constexpr Ref<SelectedRecord> record{a0};
constexpr Int selector{v1};

Answer choose_by_selector() {
    ROUTINE(0x80114C6C, 6) {
        selector = record->selector_byte();
        v0 = u32(selector - first_range_selector) < range_selectors;
        selector = selector & 0xFF;
        if (v0 == 0) return leave(0x80114C94);
        BLOCK(0x80114C84, 4);
        v1 = progress_page;
        v0 = range_value;
        progress_800BF871 = v0;
        return ret();
    }
}

/// Leaves through the return of the next link, at 80114CC8, when the selector is not the one that tests x.
Answer choose_by_x() {
    ROUTINE(0x80114C94, 3) {
        v0 = x_test_selector;
        if (selector != x_test_selector) return leave(0x80114CC8);
        BLOCK(0x80114CA0, 5);
        v0 = record->x() < x_limit;
        v1 = progress_page;
        if (v0 != 0) return leave(0x80114CC0);
        BLOCK(0x80114CB4, 3);
        v0 = x_not_below_value;
        progress_800BF871 = v0;
        return ret();
    }
}

/// v1 holds the high half of the progress bytes.
Answer choose_x_below() {
    constexpr Ref<Record> progress{v1};

    ROUTINE(0x80114CC0, 4) {
        v0 = x_below_value;
        progress->cell_at<u8>(progress_800BF871.address - progress_page) = v0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::area_checks

BODY(stage_d, func_80114C6C, area_checks::choose_by_selector());
BODY(stage_d, func_80114C94, area_checks::choose_by_x());
BODY(stage_d, func_80114CC0, area_checks::choose_x_below());
