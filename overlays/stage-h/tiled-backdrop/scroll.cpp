// Sets stage H's backdrop up from the backdrop_descriptor, a span of one full turn wide, and then scrolls it on every
// run.
#include "game/tile_backdrop.h"

namespace tiled_backdrop {
namespace {

using namespace update;

constexpr s32 turn_width = 640, span_y = 2280;

/// The wrap width is the span itself; the stores come in the game's order, the fixed spans between the two multiplies.
void set_up_one_turn_wide() {
    self->state() = running;
    self->ready() = false;
    for (int i = 0; i < BackdropDescriptor::header_halves; ++i) self->header(i) = data->header(i);
    self->columns() = data->columns();
    const s32 rows = data->rows();
    self->rows() = rows;

    const s32 height = mul(rows, span_y);
    const u32 byte_length_0E = data->byte_length_0E();
    const u32 byte_length_10 = data->byte_length_10();
    self->span_x() = turn_width;
    self->wrap_width() = turn_width;
    const s32 wrap_height = divide_by<wrap_divisor>(height);

    const Address data_start = word(data) + BackdropDescriptor::size;  // the descriptor + 20
    self->word_18() = data_start;
    self->span_y() = span_y;
    self->countdown() = 1;
    const Address tile_map = data_start + byte_length_10;
    const Address word_1C = tile_map + byte_length_0E;
    self->word_1C() = word_1C;
    self->tile_map() = tile_map;
    self->word_34() = word_1C;
    self->wrap_height() = wrap_height;
}

/// Stage H reads the view heading before the span that it scales.
void scroll_x_from_heading(const StepForm& form) {
    const s32 heading = view_heading;
    const s32 span = self->span_x();
    const s32 heading_product = form.span_first ? mul(span, heading) : mul(heading, span);
    form.x = ((span + screen_width) >> 1) - (heading_product >> 12);
}

/// y = ((the s16 at 0x1F8000F0 x span) >> 12) + 8 x rows, less what the stage takes off y.
void scroll_y_from_value_F0(const StepForm& form, s32 y_less) {
    const s32 value_F0 = scratch_1F8000F0;
    const s32 span = self->span_y();
    const s32 value_product = form.span_first ? mul(span, value_F0) : mul(value_F0, span);
    const s32 row_term = tile_size / 2 * self->rows();
    if (form.answers) t1 = value_product;
    form.y = (value_product >> 12) + row_term - y_less;
}

/// The scroll step is a body of its own in stage H; in stage J the same update leads to a scroll step of that
/// stage's, and the bare return lies one instruction further on. Stage M's copy takes `y_less` off the y position,
/// an instruction more, so that the rest of the step lies one instruction further on and the bare return lies at the
/// same distance from the entry as stage J's.
template <s32 y_less = 0>
Answer run(Address bare_return, StepForm form = stage_h_form) {
    constexpr u32 extra_instruction = y_less == 0 ? 0 : 1;

    ROUTINE(0x80116560, 7) {
        self = a0;
        state = self->state();
        data = backdrop_descriptor;
        if (state == running) {
            frame.open();
            BLOCK(0x80116664, 12);
            scroll_x_from_heading(form);
            RUN(0x80116694, 0x801166D0, wrap(form.x, self->wrap_width(), 2, form.adding, form.x_size));
            JOIN(0x801166D8, 12 + extra_instruction);
            scroll_y_from_value_F0(form, y_less);
            RUN(0x80116708 + 4 * extra_instruction, 0x80116768 + 4 * extra_instruction, finish_scroll(4, form));
            return frame.ret();
        }
        ENTRY(0x80116578, 1);
        frame.open();
        BLOCK(0x8011657C, 3);
        IF (state <= running, AND(0x80116588, 2, state == set_up_pending)) {
            BLOCK(0x80116590, 53);
            set_up_one_turn_wide();
        }
        return leave(bare_return);
    }
}

/// Stage M's step keeps the position in a1 and v1 and the height in a0, takes the x scale P and the y scale Q as the
/// first operands of its multiplies, and its callers find 1 in v0.
constexpr StepForm stage_m_form{
    .x = a1, .y = v1, .adding = v0, .x_size = v1, .y_size = a0, .span_first = true, .answers = true};
constexpr s32 stage_m_y_less = 32;

}  // namespace
}  // namespace tiled_backdrop

BODY(stage_h, func_80116560, tiled_backdrop::run(0x80116770));
BODY(stage_j, func_801140D0, tiled_backdrop::run(0x801142E4));
BODY(stage_m, func_80113F94,
     tiled_backdrop::run<tiled_backdrop::stage_m_y_less>(0x801141A8, tiled_backdrop::stage_m_form));
