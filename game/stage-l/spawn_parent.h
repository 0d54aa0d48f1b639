// The parent record as stage L's two spawners see it: the part records whose translation places the new record.
#pragma once

#include "game/actor.h"
#include "game/part.h"

namespace stage_l {

struct SpawnParent : Actor {
    FIELD(Ptr<Part>, part_record_1, 0xC4)  // the type-210 actor's spawner
    FIELD(Ptr<Part>, part_record_9, 0xE4)  // the type-208 actor's spawner, for sub-kind 0
};

}  // namespace stage_l
