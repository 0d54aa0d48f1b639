// Where the stage's scrolling layer stands on the screen: its base position moved by the two view angles and wrapped
// into its width and height. The first half of the layer routine sets the record up and runs on into this one.
#include "game/tile_backdrop.h"

namespace stage_j::layer_position {
namespace {

using namespace tiled_backdrop;
using update::wrap;

/// The first half of the layer routine has lowered sp by 8 and left the record in a3.
constexpr Frame frame{8};
constexpr Ref<LayerRecord> self{a3};
constexpr Int a{a0}, b{a1};

/// Added to the base x before the halving.
constexpr s32 base_x_addend = 320;
/// Subtracted from the vertical position.
constexpr s32 vertical_term = 80;
/// The vertical position gains this for each of the count n.
constexpr s32 per_count = 8;

/// The base x is read before the view angle, and is the multiplier's first operand.
void horizontal_position() {
    const s32 x = self->base_x();
    const s32 angle = view_angle_y;
    a = ((x + base_x_addend) >> 1) - fixed_mul(x, angle);
}

void vertical_position() {
    const s32 y = self->base_y();
    const s32 angle_x = view_angle_x;
    b = fixed_mul(y, angle_x) + per_count * self->count_n() - vertical_term;
}

/// Answers 1 whether or not the delay byte has run out.
Answer place_layer() {
    ROUTINE(0x801141D4, 12) {
        horizontal_position();
        RUN(0x80114204, 0x80114240, wrap(a, self->width(), 2));
        JOIN(0x80114248, 13);
        vertical_position();
        RUN(0x8011427C, 0x801142B8, wrap(b, self->height(), 1));
        JOIN(0x801142BC, 7);
        v0 = 1;
        if (--self->delay() <= 0) {
            BLOCK(0x801142D8, 1);
            self->ready() = u8(v0);
        }
        JOIN(0x801142DC, 4);
        self->screen_x() = a;
        self->screen_y() = b;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::layer_position

BODY(stage_j, func_801141D4, stage_j::layer_position::place_layer());
