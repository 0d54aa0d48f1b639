// The portal that stages A, B, E and Q each drive with workers of their own: a frame of three parts that opens as the
// main actor comes near, draws it in and sends it on to another area, and falls apart when it comes back by the
// portal's entrance.
#pragma once

#include "game/actor.h"

struct Portal : PathActor {
    FIELD(u8, approach_side, 0x46)  // 0 or 1: where the main actor stands
    FIELD(u8, sequence, 0x5E)
    FIELD(s16, number, 0x78)           // set for other code to read
    FIELD(s16, return_entrance, 0x7A)  // the area_section by which the main actor comes back out
    FIELD(s16, frame_heading, 0x7C)
    FIELD(s16, listed_id, 0x7E)   // it exists only while this is among listed_ids
    FIELD(u8, destination, 0xBF)  // an area number, times 16
    FIELD(Ptr<Part>, frame, 0xC0)
    FIELD(Ptr<Part>, part_1, 0xC4)
    FIELD(Ptr<Part>, part_2, 0xC8)
};

namespace portal {

/// Values of Portal::sequence. Each counts its own steps in `state`. The third holds the main actor while part 0
/// shakes and a burst of effects goes off.
enum Sequence { opening, drawing_in, shake_and_burst };

inline void start_sequence(Ptr<Portal> self, Sequence sequence) {
    self->main_state() = Life::running;
    self->state() = 0;
    self->sequence() = sequence;
}

}  // namespace portal
