// The talkers: characters with a fixed place, who run a script when the main actor speaks to them.
#pragma once

#include "overlays/stage-b/placed-actors/placed_actor.h"

namespace stage_b::talkers {

using namespace placed;

struct Talker : PathActor {
    FIELD(u8, motion_number, 0x46)
    FIELD(s16, gravity, 0x50)
    FIELD(u32, motions, 0x7C)
};

inline constexpr int motion_slot = 14;  // of resource_ptr_table
inline constexpr int alarmed_motion = 226;
inline constexpr u8 approachable = 9;  // the flags of one that can be spoken to

inline Call use_common_motions(Ptr<Talker> self) { return choose_motion_table(self, -1, 0); }
inline Call use_own_motions(Ptr<Talker> self) { return choose_motion_table(self, motion_slot, character_motions); }

}  // namespace stage_b::talkers
