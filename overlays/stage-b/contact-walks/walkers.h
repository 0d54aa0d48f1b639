// What the walks share that keep walking actors off the scenery and off each other.
#pragma once

#include "game/contact_steps.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {

/// The kinds that these walks tell apart, named for what they do here.
struct ActorKind {
    enum : u8 {
        walker = 8,
        pushed_walker = 13,
        second_walker = 17,
        roller = 27,
        brittle = 28,
        tethered = 39,
        carrier = 41,
        brittle_support = 42,
        obstacle = 48,
        missile = 51,
        ghost = 52,
    };
};

/// The answers of resident_80023A04 that the pairs tell apart: 0 turns the record toward the angle word that it leaves,
/// 2 is a contact; a negative one does nothing.
struct PairTestAnswer {
    enum : s32 { turn = 0, contact = 2 };
};

inline constexpr Routine push_actors_apart{0x8010E554};

inline Call measure_walker_turn(Ptr<PathActor> walker) { return measure_turn(walker->path_heading()); }

}  // namespace stage_b::contacts
