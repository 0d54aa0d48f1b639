#include "runtime/wide_screen.h"

#include "runtime/interface.h"

namespace psx {
namespace {

/// What a gated site adds on each side. The decision and the value are asked for separately.
s32 gated_widening() {
    constexpr s32 slack = 256;
    return psx_ws_x_margin() > 0 ? slack + psx_ws_x_margin() : 0;
}

}  // namespace

bool on_screen_x(s32 x) { return psx_ws_cull_sltiu(x, screen_width); }
bool left_of_screen_edge(s32 x) { return psx_ws_cull_slti(x, screen_width); }
s32 widened_offset(s32 x, s32 offset) { return x + offset + gated_widening(); }
bool in_widened_range(u32 x, u32 range) { return x < range + 2 * gated_widening(); }
s32 widened_constant(s32 value) { return s32(psx_ws_angle_widen(value)); }

}  // namespace psx
