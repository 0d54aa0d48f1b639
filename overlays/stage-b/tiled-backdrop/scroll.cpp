// Sets a backdrop up from its data block, and then scrolls it on every run.
#include "game/stage-b/assets.h"
#include "game/tile_backdrop.h"

namespace tiled_backdrop {
namespace {

using namespace update;

constexpr s32 scroll_factor_x = 0x900, scroll_factor_y = 0x8E8;
constexpr s32 span_x = scroll_factor_x, span_y = scroll_factor_y;  // stage Z's words

void compute_x() {
    const s32 factor = self->half_2C();
    x = ((factor + screen_width) >> 1) - fixed_mul(scratch_1F8000F2, factor);
}

/// The half at 0x1F8000F0 is read before the half at +0x2E, and the rows after both.
void compute_y() {
    const s32 vertical = scratch_1F8000F0;
    const s32 factor = self->half_2E();
    y = fixed_mul(vertical, factor) + tile_size / 2 * self->rows();
}

/// Answers the wrap height.
s32 set_up() {
    self->state() = running;
    self->ready() = false;
    for (int i = 0; i < BackdropData::header_halves; ++i) self->header(i) = data->header(i);
    self->columns() = data->columns();
    self->rows() = data->rows();
    self->scroll_factor_x() = scroll_factor_x;
    self->scroll_factor_y() = scroll_factor_y;

    const Address section_1 = word(data) + BackdropData::size;
    const Address tile_map = section_1 + data->section_1_bytes();
    const Address section_3 = tile_map + data->tile_map_bytes();
    self->section_3() = section_3;
    self->section_1() = section_1;
    self->tile_map() = tile_map;
    self->section_3_copy() = section_3;

    self->wrap_width() = divide_by<wrap_divisor>(mul(self->columns(), scroll_factor_x));
    const s32 height = self->wrap_height() = divide_by<wrap_divisor>(mul(self->rows(), scroll_factor_y));
    self->countdown() = 1;
    return height;
}

/// Stage Z's set-up of its scroll_record: both block lengths are read, the later one first, and each span is stored
/// before the map's size is read back for its period.
void set_up_scroll_record() {
    self->byte_00() = 1;
    self->scroll_state() = 0;
    for (int i = 0; i < BackdropData::header_halves; ++i) self->header(i) = data->header(i);
    self->map_columns() = data->columns();
    self->map_rows() = data->rows();

    const u32 block_2_bytes = data->tile_map_bytes();
    const u32 block_1_bytes = data->block_1_bytes();
    self->span_x() = span_x;
    const s32 period_x = divide_by<wrap_divisor>(mul(span_x, self->map_columns()));
    self->span_y() = span_y;
    const s32 period_y = divide_by<wrap_divisor>(mul(span_y, self->map_rows()));

    const Address block_1 = word(data) + BackdropData::size;
    const Address tile_map = block_1 + block_1_bytes;
    const Address block_3 = tile_map + block_2_bytes;
    self->block_3() = block_3;
    self->block_1() = block_1;
    self->tile_map() = tile_map;
    self->block_3_copy() = block_3;
    self->period_x() = period_x;
    self->period_y() = period_y;
    self->scroll_countdown() = 1;
}

/// Stage B keeps its backdrop only while bit 0x10 of progress_800BFE56 is set.
Answer run_while_bit_0x10_set() {
    constexpr Int result{v0};

    ROUTINE(0x8013EE84, 8) {
        frame.open();
        self = a0;
        data = backdrop_data;
        result = 0;
        if (stage_b_assets::progress_800BFE56_bit_0x10()) {
            BLOCK(0x8013EEA4, 4);
            state = self->state();
            PASS(0x8013EEB4, 2, state != running);
            PASS(0x8013EEBC, 2, state < running);
            SELECT(state)
            WHEN(set_up_pending) {
                BLOCK(0x8013EEC4, 65);
                result = set_up();
            }
            WHEN(running) {
                BLOCK(0x8013EFC8, 12);
                compute_x();
                RUN(0x8013EFF8, 0x8013F034, wrap(x, self->wrap_width(), 2));
                JOIN(0x8013F03C, 12);
                compute_y();
                RUN(0x8013F06C, 0x8013F0CC, finish_scroll(2));
                result = 1;
            }
        }
        JOIN(0x8013F0D4, 2);
        return frame.ret();
    }
}

/// Which byte holds the State: +0 for stages D, F and K, stage Z's scroll_state at +3. Stage Z's set-up clears its
/// scroll_state, so every call repeats the set-up until the record's owner sets it to 1.
enum Start { after_set_up, by_scroll_state };

/// The other stages test no bit of 0x800BFE56, and take 32 from the vertical position before it is wrapped. One body
/// for all four: its update keeps the names of the shared record, where stage Z's scroll_state, period_x, period_y
/// and scroll_countdown are ready, wrap_width, wrap_height and countdown.
Answer run(Start start) {
    constexpr Address bare_return = 0x80136F20;  // no body holds it: the host closes the frame
    constexpr s32 subtracted_from_y = 32;

    ROUTINE(0x80136CDC, 7) {
        self = a0;
        state = start == by_scroll_state ? self->scroll_state() : self->state();
        data = backdrop_data;
        if (state == running) {
            frame.open();
            BLOCK(0x80136E10, 12);
            compute_x();
            RUN(0x80136E40, 0x80136E7C, wrap(x, self->wrap_width(), 2));
            JOIN(0x80136E84, 13);
            compute_y();
            y -= subtracted_from_y;
            RUN(0x80136EB8, 0x80136F18, finish_scroll(4));
            return frame.ret();
        }
        ENTRY(0x80136CF4, 1);
        frame.open();
        BLOCK(0x80136CF8, 3);
        IF (state <= running, AND(0x80136D04, 2, state == set_up_pending)) {
            BLOCK(0x80136D0C, 65);
            if (start == by_scroll_state) {
                set_up_scroll_record();
            } else {
                set_up();
            }
        }
        return jump_to(bare_return);
    }
}

}  // namespace
}  // namespace tiled_backdrop

BODY(stage_b, func_8013EE84, tiled_backdrop::run_while_bit_0x10_set());
BODY(stage_d, func_8011534C, tiled_backdrop::run(tiled_backdrop::after_set_up));
BODY(stage_f, func_8012F6EC, tiled_backdrop::run(tiled_backdrop::after_set_up));
BODY(stage_z, func_80136CDC, tiled_backdrop::run(tiled_backdrop::by_scroll_state));
BODY(stage_k, func_8010B918, tiled_backdrop::run(tiled_backdrop::after_set_up));
