// Sets stage H's backdrop up from the area's data, a turn of the view wide, and then scrolls it on every run.
#include "game/tile_backdrop.h"

namespace tiled_backdrop {
namespace {

using namespace update;

constexpr s32 turn_width = 640, span_y = 2280;

/// The wrap width is the span itself; the stores come in the game's order, the fixed spans between the two multiplies.
void set_up_one_turn_wide() {
    self->state() = scrolling;
    self->ready() = false;
    for (int i = 0; i < BackdropData::header_halves; ++i) self->header(i) = data->header(i);
    self->columns() = data->columns();
    const s32 rows = data->rows();
    self->rows() = rows;

    const s32 height = mul(rows, span_y);
    const u32 tile_map_bytes = data->tile_map_bytes();
    const u32 first_section_bytes = data->first_section_bytes();
    self->span_x() = turn_width;
    self->wrap_width() = turn_width;
    const s32 wrap_height = divide_by<tiles_to_a_turn>(height);

    const Address first_section = word(data) + BackdropData::size;
    self->first_section() = first_section;
    self->span_y() = span_y;
    self->countdown() = 1;
    const Address tile_map = first_section + first_section_bytes;
    const Address last_section = tile_map + tile_map_bytes;
    self->last_section() = last_section;
    self->tile_map() = tile_map;
    self->last_section_cursor() = last_section;
    self->wrap_height() = wrap_height;
}

/// Stage H reads the view's angle before the span that it scales.
void aim_x_from_heading() {
    const s32 heading = view_heading;
    const s32 span = self->span_x();
    x = ((span + screen_width) >> 1) - fixed_mul(heading, span);
}

/// A level view looks at the middle of the map.
void aim_y_from_pitch() {
    const s32 pitch = view_pitch;
    const s32 span = self->span_y();
    y = fixed_mul(pitch, span) + tile_size / 2 * self->rows();
}

/// The scroll step is a body of its own in stage H; in stages J and M the same update leads to a scroll step of
/// that stage's, and the bare return lies one instruction further on.
Answer run(Address bare_return) {
    ROUTINE(0x80116560, 7) {
        self = a0;
        state = self->state();
        data = backdrop_data;
        if (state == scrolling) {
            frame.open();
            BLOCK(0x80116664, 12);
            aim_x_from_heading();
            RUN(0x80116694, 0x801166D0, wrap(x, self->wrap_width(), 2));
            JOIN(0x801166D8, 12);
            aim_y_from_pitch();
            RUN(0x80116708, 0x80116768, finish_scroll(4));
            return frame.ret();
        }
        ENTRY(0x80116578, 1);
        frame.open();
        BLOCK(0x8011657C, 3);
        IF (state <= scrolling, AND(0x80116588, 2, state == unset)) {
            BLOCK(0x80116590, 53);
            set_up_one_turn_wide();
        }
        return leave(bare_return);
    }
}

}  // namespace
}  // namespace tiled_backdrop

BODY(stage_h, func_80116560, tiled_backdrop::run(0x80116770));
BODY(stage_j, func_801140D0, tiled_backdrop::run(0x801142E4));
BODY(stage_m, func_80113F94, tiled_backdrop::run(0x801141A8));
