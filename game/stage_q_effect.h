// Stage Q's effect objects: the record that their life-cycle routines keep and that their draw routines read. The head
// and the whole-unit position are an effect's; each kind keeps what it draws from +0x32 on.
#pragma once

#include "game/actor.h"
#include "game/effects.h"

namespace stage_q {

/// The record that every effect routine of this stage receives. Its life cycle (Life) is in main_state.
struct EffectRecord : EffectActor {};

// ---- the scattered points: 28 points thrown in fixed directions, each at a distance of its own ----

struct ScatteredPointsEffect : EffectRecord {
    static constexpr int point_count = 28;
    FIELD(u16, preset, 0x4E)     // 0x4000 from the set-up on; nothing of this stage reads it
    FIELD(u32, countdown, 0x50)  // the same bytes as distance(0) and distance(1)
    TABLE(u16, distance, 0x50)   // of each point; the draw takes them as s16
};

// ---- the glow: a sprite chain toward the screen's centre and a sphere of points that fade out together ----

struct GlowEffect : EffectRecord {
    FIELD(u8, fade_gate, 0x05)      // 0 is made 1, 1 lets the fade run, any other value holds it
    FIELD(u8, fade_calls, 0x06)     // counts the fading calls; it is not cleared at set-up
    FIELD(u32, frame, 0x34)         // the sprite frame that the draw shows; 0 draws no sphere
    FIELD(u32, next_frame, 0x38)    // what the draw's sprite call answered; 0 starts the frames again
    FIELD(s16, radius, 0x4E)        // of the sphere
    FIELD(s32, first_scale, 0x50)   // 256 is full: it scales the points' projected size and their level
    FIELD(s32, second_scale, 0x54)  // 256 is full: it scales the size's copy
};

// ---- the growing sphere: points on the rings of a turning sphere whose radius eases out ----

struct GrowingSphereEffect : EffectRecord {
    FIELD(s16, radius, 0x4E)
};

// ---- the trail: points along the way from the effect to a target, shown up to a length that eases in ----

struct TrailEffect : EffectRecord {
    FIELD(s16, target_x, 0x50)
    FIELD(s16, target_y, 0x52)
    FIELD(s16, target_z, 0x54)
    FIELD(u32, visible_length, 0x58)  // in steps of the way's 4096
};

}  // namespace stage_q

// The draw routines' view of the same records.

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
