// What the overlay's two pairs of polygon list renderers share: the registers that carry a list, and the near clamp
// that they apply to a depth before they compress it into a slot.
#pragma once

#include "game/draw.h"

namespace stage_s::renderers {

inline constexpr Int ordering_table{a1}, remaining{a2}, staged{t4}, packed{v1}, mode{v1};
/// The addresses of the renderers' working words, scratch_test_word (0x1F800000) and scratch_depth_word (0x1F800004),
/// stay in registers for the whole list.
inline constexpr Int depth_cell{t1}, test_cell{t6}, nibble_mask{t7};
/// The link word's length byte, in its top byte: set once a face's slot is known, drawn or not, so that a list
/// leaves the last one there.
inline constexpr Int link_length{a0};

// Each cursor has a second register that follows it: the face's last halfword or texture word, and the packet's last
// word.
inline constexpr Cursor<TriangleSourceRecord> triangle{t5, t3, 0x22};
inline constexpr Cursor<TrianglePacket> triangle_packet{t2, t0, 0x24};
inline constexpr Cursor<QuadSourceRecord> quad{t5, t3, 0x10};
inline constexpr Cursor<QuadPacket> quad_packet{t2, t0, 0x30};

/// A depth from -reach to 39 is raised to 40, so that the slots that packets reach start at 40. This overlay's
/// renderers reach 399 back; stage U carries the model part pair with a window that reaches 599 back, and is otherwise
/// the same.
inline constexpr s32 nearest_drawn_depth = 40;
struct NearWindow {
    s32 reach;
};
inline constexpr NearWindow near_window{399}, stage_u_near_window{599};
constexpr bool too_near(s32 depth, NearWindow window) {
    return u32(depth + window.reach) < u32(window.reach + nearest_drawn_depth);
}

namespace section {

/// Raises a depth that is too near. Its test ends the caller's block; one block of 1.
inline Answer near_clamp(Cell<s32> depth, NearWindow window = near_window) {
    SECTION(0) {
        if (too_near(depth, window)) {
            BLOCK(0x00, 1);
            depth = nearest_drawn_depth;
        }
        return done();
    }
}

/// The near clamp, then the compression into a slot: false when the depth has none. Blocks 6, 1, depth_slot's; last at
/// 0x4C.
inline Answer clamped_depth_slot(Cell<s32> depth, NearWindow window = near_window) {
    SECTION(0) {
        JOIN(0x00, 6);
        RUN(0x18, 0x18, near_clamp(depth, window));
        RUN(0x1C, 0x4C, ::section::depth_slot(depth));
        return done(passed());
    }
}

}  // namespace section
}  // namespace stage_s::renderers
