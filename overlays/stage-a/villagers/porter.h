// The porter: a villager who lifts a load, lets it drop, and leaps away.
#pragma once

#include "overlays/stage-a/villagers/villager.h"

namespace stage_a::villagers {

struct Porter : Actor {
    FIELD(s16, gravity, 0x50)
    FIELD(u8, load_mode, 0x5F)
    FIELD(u32, motions, 0x7C)
    FIELD(Ptr<Part>, first_hand, 0xD0)
    FIELD(Ptr<Part>, second_hand, 0xDC)
};

/// Values of load_mode: where its companion, the load, is.
struct Load {
    enum : u8 { below, in_hands, falling, landed };
};

/// Values of ordered_sequence_stage.
struct PorterScene {
    enum : u8 { due = 0x80, load_lifted = 0x82, load_landed, walk_begun, walk_ending };
};

inline constexpr s16 porter_ledge_y = -5772;

}  // namespace stage_a::villagers
