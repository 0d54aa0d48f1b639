// Where the stage's scrolling layer stands on the screen: its base position moved by the two view angles and wrapped
// into its width and height. The layer's update sets the record up and runs on into this step.
#include "game/tile_backdrop.h"

namespace stage_j::layer_position {
namespace {

using namespace tiled_backdrop;
using update::wrap;

/// The layer's update has lowered sp by 8 and left the record in a3.
constexpr Frame frame{8};
constexpr Ref<Backdrop> self{a3};
constexpr Int x{a0}, y{a1};

/// This stage raises the layer by 80 pixels against the others.
constexpr s32 layer_raise = 80;

/// The span is read before the view's angle, and is the multiplier's first operand.
void aim_x_from_heading() {
    const s32 span = self->span_x();
    const s32 heading = view_angle_y;
    x = ((span + screen_width) >> 1) - fixed_mul(span, heading);
}

void aim_y_from_view_half() {
    const s32 span = self->span_y();
    const s32 view_half = view_angle_x;  // the view point's s16 at +0x20
    y = fixed_mul(span, view_half) + tile_size / 2 * self->rows() - layer_raise;
}

/// Answers 1 whether or not the countdown has run out.
Answer place_layer() {
    ROUTINE(0x801141D4, 12) {
        aim_x_from_heading();
        RUN(0x80114204, 0x80114240, wrap(x, self->wrap_width(), 2));
        JOIN(0x80114248, 13);
        aim_y_from_view_half();
        RUN(0x8011427C, 0x801142B8, wrap(y, self->wrap_height(), 1));
        JOIN(0x801142BC, 7);
        v0 = 1;
        if (--self->countdown() <= 0) {
            BLOCK(0x801142D8, 1);
            self->ready() = u8(v0);
        }
        JOIN(0x801142DC, 4);
        self->scroll_x() = x;
        self->scroll_y() = y;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::layer_position

BODY(stage_j, func_801141D4, stage_j::layer_position::place_layer());
