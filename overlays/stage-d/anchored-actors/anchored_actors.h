// Actors that hang on, or drop from, one of their parent's anchor records, and a sub-state switch whose y motion takes
// the same vertical step.
#pragma once

#include "game/game.h"

namespace anchored_actors {

/// The parent: its actors react to its mode byte, and its current anchor index picks one of its anchor records.
struct AnchorParent : Actor {
    FIELD(u8, mode, 0x5E)
    FIELD(s16, current_anchor_index, 0x6C)
    TABLE(Ptr<AnchorRecord>, anchor_record, 0xC0)  // the anchor records, one word each
};

/// What the hanging actor subtracts from its anchor's y, and what the dropping actor adds to it.
inline constexpr s32 hang_y_offset = 140, drop_y_offset = 240;

/// Moves an actor's 16.16 y by its speed times 256, and then adds the increment to the speed: the step uses the speed
/// from before this frame's change. Each caller hands over the cells under its own names (the anchored actors' vertical
/// speed and acceleration, the sub-state switch's y speed and speed increment). Leaves the speed shifted in v1, the
/// position in v0 and the new speed in a0.
inline void step_vertically(Cell<s32> fine_y, Cell<s16> speed, Cell<u16> increment) {
    v1 = speed;
    v0 = fine_y;
    a0 = u16(speed);
    a1 = increment;
    v1 <<= 8;
    v0 += v1;
    a0 += a1;
    fine_y = v0;
    speed = a0;
}

}  // namespace anchored_actors
