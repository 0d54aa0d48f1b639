// Stage O's mesh effect: a wobbling textured mesh that keeps to its parent's position and records it as a trail, fades
// in while it grows, and fades out and ends when told to.
#pragma once

#include "game/actor.h"

namespace stage_o {

/// The `mesh_effect_record`: its behaviour keeps its fields, its drawer reads them.
struct MeshEffectRecord : EffectActor {
    FIELD(s16, fade, 0x50)               // 0 full brightness, 4096 invisible
    FIELD(s16, size, 0x52)               // in 256ths of the scale that resident_800317CC leaves
    FIELD(u16, animation_counter, 0x54)  // 0 to 31; the drawer takes two counts to a texture cell
    FIELD(u16, half_56, 0x56)            // 68 more in each running call
};

}  // namespace stage_o
