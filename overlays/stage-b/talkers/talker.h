// The talkers: characters with a fixed place, who run a script when the main actor speaks to them.
#pragma once

#include "game/game.h"

namespace stage_b::talkers {

struct Talker : PathActor {
    FIELD(u8, current_motion, 0x46)
    FIELD(s16, gravity, 0x50)
    FIELD(u32, motion_set, 0x7C)
};

inline constexpr int motion_slot = 14;  // of resource_ptr_table
inline constexpr Address talker_motions = 0x80144404;
inline constexpr int alarmed_motion = 226;
inline constexpr u8 approachable = 9;  // the flags of one that can be spoken to

/// Nonzero: the actor is in a zone near the main actor's, and in view.
inline constexpr Routine test_zone_and_view{0x80116B48};

inline Call animate(Ptr<Talker> self) { return resident_8004190C(self); }

inline Call use_common_motions(Ptr<Talker> self) { return resident_800416A8(self, -1, 0); }
inline Call use_own_motions(Ptr<Talker> self) { return resident_800416A8(self, motion_slot, talker_motions); }

inline bool script_has_finished(Ptr<Talker> self) { return self->script_status() == ScriptStatus::finished; }

}  // namespace stage_b::talkers
