// Stage Z's sliding blocks: the breakable sliding block, which the populator places, and the sliding block. Both slide
// on one step, settle on the ground on another, and join the stage's record stack while the zone test passes.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"

namespace sliding_blocks {

/// The block record, in the breakable block's layout; the ground settling and the slide step take the sliding block's
/// record as one too.
struct BlockRecord : Actor {
    FIELD(u8, kind_byte, 0x03)    // KindByte bits
    FIELD(u8, slide_phase, 0x05)  // of the slide step
    FIELD(u8, step_06, 0x06)      // the breakable block's step, in the state-2 routines and the hit response
    FIELD(u8, damage, 0x07)       // of the current hit
    FIELD(Ptr<Actor>, companion_record, 0x10)  // the breakable block's, or 0
    FIELD(u8, landing, 0x29)                   // Landing bits
    // +0x40: the hit response's shake countdown; the sliding block and the slide step use it as the slide's phase timer
    FIELD(s16, countdown, 0x40)           // the hit response
    FIELD(s16, phase_timer, 0x40)         // the sliding block and the slide step
    FIELD(s16, slide_acceleration, 0x4E)  // the slide step
    FIELD(s16, fall_accumulator, 0x50)    // added to y, a sixteenth at a time
    FIELD(s16, shake_offset, 0x58)        // the hit response's
    FIELD(u8, slide_flags, 0x5F)
    FIELD(s16, ground_reference, 0x60)
    // +0x62: the breakable block's tilt angle on its ground, which its set-up and the ground settling take from the
    // ground (the set-up calls the value it takes the ground angle); its role in the sliding block and the slide step
    // is not known
    FIELD(s16, tilt, 0x62)          // the breakable block, its set-up and the ground settling
    FIELD(s16, half_62, 0x62)       // the sliding block and the slide step
    FIELD(s16, damage_total, 0x64)  // the damage taken so far, which the hit response adds up
    // +0x66: the breakable block's set-up writes it 0, then 1 for kind 24 when that kind starts in the active state
    // although progress bit 0x20 is set; the slide step reads it as its impact-sound suppression.
    FIELD(u16, half_66, 0x66)  // the breakable block's set-up
    FIELD(s16, impact_sound_suppression, 0x66)
    FIELD(s16, extent, 0x80)       // the ground settling: the corner offset is it less 70
    FIELD(s16, half_extent, 0x80)  // the slide step: a1 of its probe, with the sign of the speed
    FIELD(u16, growth, 0xB8)       // grows with its copies growth_BA and growth_BC once it breaks
    FIELD(u16, growth_BA, 0xBA)
    FIELD(u16, growth_BC, 0xBC)
    FIELD(u8, byte_BE, 0xBE)
    // +0xBF: while it is nonzero, the active state calls resident_8007778C only at zone selectors of 4 and up
    FIELD(u8, byte_BF, 0xBF)
};

struct Landing {
    enum : u8 { on_ground = 0x40, skip_settling = 0x80 };
};

/// Bits of the kind byte +0x03 of these blocks.
struct KindByte {
    enum : u8 { kind_mask = 0x1F, no_ground_break = 0x40, no_slide = 0x80 };
};

/// Values of Actor::main_state for the breakable block.
struct BlockMainState {
    // states 3 and 4 are the two closing states; the set-up calls 4 the delayed end
    enum : u8 { set_up, active, breaking, closing, delayed_end, count };
};

inline constexpr u8 kind_24 = 24;
/// The damage of the current hit that the breaking paths of the ground settling and the slide step write.
inline constexpr u8 breaking_damage_value = 2;

inline constexpr Routine settle_block_on_ground{0x8012A244}, slide{0x8012A634};

}  // namespace sliding_blocks
