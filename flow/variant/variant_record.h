// The second build of the flow controller runs a stream sequence, two menu screens, two polled operations, a hand-over
// and a timed stage run.
#pragma once

#include "game/game.h"

namespace flow_variant {

/// This build's top modes, in the order of its case table.
enum class VariantMode : u16 {
    start,
    sequence,
    first_menu,
    second_menu,
    first_operation,
    hand_over,
    second_operation,
    timed_run
};

/// The first menu's two items, then the second's.
enum MenuItem : u8 { item_0, item_1, item_2, item_3 };
enum MenuResult { undecided, timed_out, confirmed, backed_out };
enum ItemSet { first_menu_items, second_menu_items };

/// The mode record, with the meanings that this build gives it.
struct VariantRecord : Record {
    FIELD(VariantMode, top_mode, 0x48)
    FIELD(u16, step, 0x4A)     // of the routine that the mode calls
    FIELD(u16, half_4C, 0x4C)  // cleared on a menu timeout
    // cleared before the operation cases; the second operation case draws the menu picture while it is 3
    FIELD(u16, half_50, 0x50)
    FIELD(u16, countdown, 0x5A)
    FIELD(u8, selection, 0x68)
    FIELD(u8, stream_number, 0x69)
    // +0x6B is ModeRecord::operation_status and +0x6E ModeRecord::run_area_index, cells that the other builds use too.
};

inline constexpr Cell<Ptr<VariantRecord>> variant_record{mode_record_ptr.address};

inline constexpr Routine draw_menu_picture{0x80106690};
/// Takes the ItemSet and the shade choice.
inline constexpr Routine draw_menu_items{0x80106824};

}  // namespace flow_variant
