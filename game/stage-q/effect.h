// Stage Q's effect objects: one record for each kind, kept by the kind's behaviour and read by its drawer. The head
// and the whole-unit position are an effect's; each kind keeps what it draws from +0x32 on.
#pragma once

#include "game/actor.h"
#include "game/effects.h"

namespace stage_q {

/// The record that every effect routine of this stage receives. Its life cycle (Life) is in main_state, and its
/// frame_flag is set to 1 on every call that runs the active state.
struct EffectRecord : EffectActor {};

// ---- drawing points ----

/// The record that the drawers hand resident_80027A4C at each point that resident_800317CC lets through, and the u32
/// before it, which they hand on with it in a1.
inline constexpr Address point_record = 0x8010E534;
inline constexpr Cell<u32> point_record_word{0x8010E530};
/// The spiral's table in resident data: eight-byte entries from 0x8009DC90, of which it takes entry 0 to 35 by time,
/// after the u32 that it hands on with each in a1.
inline constexpr effects::FrameTable spiral_entries{0x8009DC8C};

/// Puts a point of the frame into vector 0 for resident_800317CC, leaving its address in v0 as the drawers do.
inline void stage_point(LocalRecord<ShortVector> point) {
    v0 = point.get();
    load_point(point.get());
}

// ---- a cloud of points thrown out in fixed directions, each at a distance that falls and is refilled ----

/// One point's distance, for a walk over the row.
struct PointDistance : Record {
    static constexpr u32 size = 2;
    FIELD(u16, value, 0)  // the drawer takes it as signed
};

struct ThrownPointCloud : EffectRecord {
    static constexpr s32 point_count = 28;
    FIELD(u16, value_4E, 0x4E)  // 0x4000 from the set-up on
    // The behaviour reads the first two distances as one word, its countdown: the two views share their bytes.
    FIELD(u32, countdown, 0x50)
    TABLE(u16, distance, 0x50)  // of each point
};

// ---- a sphere of points on rings, turning with time, whose radius eases out ----

struct RingSphere : EffectRecord {
    FIELD(u16, radius, 0x4E)  // the drawer takes it as signed; the ease reads it both ways
};

// ---- a spiral of points along a segment, drawn up to a visible length that eases in ----

struct SegmentSpiral : EffectRecord {
    FIELD(u8, spiral_phase, 0x03)      // in steps of 256 angle units
    NESTED(ShortVector, target, 0x50)  // the segment's far end; it starts at the position
    FIELD(u32, visible_length,
          0x58)  // in steps of the segment's 4096: a step makes its resident_80027A4C call only below it
};

// ---- a chain of sprites through the screen's centre, and a sphere of points about the effect ----

struct SpriteChainEffect : EffectRecord {
    FIELD(u8, fade_gate, 0x05)   // 0 is made 1, 1 lets the fade run, any other value holds it
    FIELD(u8, fade_calls, 0x06)  // counts the fading calls; it is not cleared at set-up
    FIELD(s16, bias, 0x32)       // handed to resident_800317CC, the high half of the word whose low half is z
    FIELD(u32, data_word, 0x34)  // 0 ends the drawing after the sprite chain; else handed to resident_800328BC
    FIELD(u32, word_38, 0x38)    // what resident_800328BC answered; the life copies it to data_word (0x8010E548 for 0)
    NESTED(ShortVector, angle_accumulators, 0x48)  // three, cleared at set-up
    FIELD(s16, sphere_radius, 0x4E)
    FIELD(u32, scale_s1, 0x50)  // 256 is unity; it scales scratch word 0x1F800084 and sets the sphere points' level
    FIELD(u32, scale_s2, 0x54)  // it scales the same scratch word into 0x1F800088
};

/// SpriteChainEffect::main_state: the chain is drawn only then.
inline constexpr u8 chain_shown = 1;

}  // namespace stage_q
