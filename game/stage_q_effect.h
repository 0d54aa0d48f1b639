// Stage Q's effect records, as its effect behaviours keep them and its effect drawers read them. Every kind has the
// state byte (main_state) and the position of three halves from +0x2C; the fields from +0x32 on are the kind's own.
#pragma once

#include "game/effects.h"

namespace stage_q::effect {

using namespace effects;

/// The record that the effect routines receive in a0.
struct EffectRecord : EffectActor {};

// ---- drawing points ----

/// The image that the drawers show at each point that is in view.
inline constexpr ImageSheet point_image{0x8010E530};

/// Puts a point of the frame into vector 0 for project_effect_point, leaving its address in v0 as the drawers do.
inline void stage_point(LocalRecord<ShortVector> point) {
    v0 = point.get();
    load_point(point.get());
}

// ---- a cloud of points thrown out in fixed directions ----

inline constexpr s32 scatter_point_count = 28;

struct ScatterCloud : EffectRecord {
    TABLE(u16, point_distance, 0x50)  // one for each point, taken as signed
};

// ---- a sphere of points on rings, turning with time ----

struct RingSphere : EffectRecord {
    FIELD(u16, radius, 0x4E)  // taken as signed
};

// ---- a spiral of points along a segment ----

struct SegmentSpiral : EffectRecord {
    FIELD(u8, spiral_phase, 0x03)      // in steps of 256 angle units
    NESTED(ShortVector, target, 0x50)  // the segment's far end; it starts at the position
    FIELD(u32, visible_length, 0x58)   // a step shows its image only while its parameter is below this
};

// ---- a chain of sprites through the screen's centre, and a sprite with a sphere of points about it ----

struct SpriteChainEffect : EffectRecord {
    FIELD(u32, sprite_frame, 0x34)       // 0: the chain alone, no sprite and no sphere
    FIELD(u32, next_sprite_frame, 0x38)  // what the sprite's draw answered
    FIELD(s16, sphere_radius, 0x4E)
    FIELD(u32, width_scale, 0x50)   // 256 is unity; it also dims the sphere's points
    FIELD(u32, height_scale, 0x54)  // likewise
};

/// SpriteChainEffect::main_state: the chain is drawn only then.
inline constexpr u8 chain_shown = 1;

}  // namespace stage_q::effect
