// The record of stage K's kind-dispatched objects: one behaviour word serves every kind, through handler tables.
#pragma once

#include "game/actor.h"

namespace stage_k {

/// The kind picks the set-up and the per-frame handler; the phase is the handler's own; the variant is the spawner's.
struct KindObject : Actor {
    FIELD(u8, object_kind, 0x03)
    FIELD(u8, phase, 0x05)
    FIELD(u8, kind_variant, 0x5E)
};

}  // namespace stage_k
