// The second build of the flow controller runs the title: the opening stream, two menus and a stage that plays itself.
#pragma once

#include "game/game.h"

namespace flow_variant {

/// This build's top modes, in the order of its case table.
enum class Screen : u16 { start, opening, first_menu, second_menu, loading, hand_over, options, timed_run };

/// The first menu's two items, then the second's.
enum MenuItem : u8 { item_start, item_continue, item_new_game, item_options };
enum MenuResult { undecided, timed_out, confirmed, backed_out };
enum ItemSet { first_menu_items, second_menu_items };

/// The mode record, with the meanings that this build gives it.
struct TitleRecord : Record {
    FIELD(Screen, screen, 0x48)
    FIELD(u16, step, 0x4A)  // of the routine that the screen calls
    FIELD(u16, sub_step, 0x4C)
    FIELD(u16, operation_step, 0x50)
    FIELD(u16, countdown, 0x5A)
    FIELD(u8, selection, 0x68)
    FIELD(u8, stream_number, 0x69)
    // +0x6B is ModeRecord::operation_status and +0x6E ModeRecord::run_area_index, cells that the other builds use too.
};

inline constexpr Cell<Ptr<TitleRecord>> title{mode_record_ptr.address};

inline constexpr Routine draw_title_picture{0x80106690};
/// Takes the ItemSet and which of its two items is selected.
inline constexpr Routine draw_menu_items{0x80106824};

}  // namespace flow_variant
