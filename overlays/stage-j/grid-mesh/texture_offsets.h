// The animated texture offsets of the grid mesh: the driver steps them once per non-empty call, and the textured list
// drawers add their low bytes to the u and v of the polygons whose polygon_flags ask for them.
#pragma once

#include "game/game.h"

namespace stage_j::grid_mesh {

/// Bits of a polygon's polygon_flags: 4 adds the scrolled u offset and the v offset, 8 the u offset and the v offset.
/// A polygon with both gets both, and so the v offset twice.
constexpr u32 scrolled_u_and_v = 4, u_and_v = 8;

/// Six phases of four non-empty calls each give the offsets; the scroll counter runs down through 64 values beside
/// them.
struct TextureAnimState : Record {
    static constexpr s32 phases = 6, calls_per_phase = 4, counter_mask = 63;

    FIELD(u16, scrolled_u, 0x00)  // the phase's u plus the scroll counter
    FIELD(u8, scrolled_u_low, 0x00)
    FIELD(u16, v_offset, 0x02)
    FIELD(u8, v_offset_low, 0x02)
    FIELD(u16, scroll_counter, 0x04)
    FIELD(u16, u_offset, 0x06)
    FIELD(u8, u_offset_low, 0x06)
    FIELD(s16, delay, 0x08)  // the frame delay: below 0 moves the phase on
    FIELD(s16, phase, 0x0A)
    TABLE(u8, phase_table, 0x0C)  // a (u, v) pair for each phase
};
inline constexpr Ptr<TextureAnimState> texture_anim_state{0x8011BF14};

/// The upper half of the state's addresses, which the drawers and the driver hold in registers.
inline constexpr Address offsets_page = 0x80120000;

}  // namespace stage_j::grid_mesh
