// The two keepers. One keeps the tally of the springy objects; the other keeps a gate shut until it is given an item.
#pragma once

#include "overlays/stage-a/talkers/talker.h"

namespace stage_a_talkers {

struct Gate : Actor {
    FIELD(s16, tilt_speed, 0x4E)
    FIELD(s16, tilt_limit, 0x50)
    FIELD(u8, reached, 0x5E)  // the player has come up to it
};

struct Keeper : Actor {
    FIELD(Ptr<Gate>, gate, 0x14)  // 0 if there was no room for one
    FIELD(u8, stage, 0x5E)        // picks the speech
};

struct TallyStage {
    enum : u8 { request, reminder, reward, gate_shut, gate_open };
};

struct GateStage {
    enum : u8 { request, reminder, opening, open };
};

inline constexpr int tally_requested = 0x80;

}  // namespace stage_a_talkers
