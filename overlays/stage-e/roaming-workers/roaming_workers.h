// The roaming actor's workers: one frame each of its cruise, of its turn-back manoeuvre and of its aim-and-emit
// sequence. Each keeps the actor near its variant's target height with a slow cosine bob.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-e/routines.h"
#include "game/stage-e/windowed_actor.h"

namespace roaming_workers {

inline constexpr s32 sequence_data_offset = 8;

/// A sixteenth of a gap, rounded toward zero.
inline s32 sixteenth(s32 gap) { return (gap < 0 ? gap + 15 : gap) >> 4; }

/// The steering difference: the target heading less the heading, plus half a turn while the direction bit is set.
inline s32 steering_difference(Ptr<WindowedActor> self, bool direction_bit_set) {
    const s32 target = self->target_heading_signed();
    return target - self->heading() + (direction_bit_set ? half_turn : 0);
}

/// The sequence start, unless the sequence id already holds `sequence`, the number of the last sequence start. The test
/// runs in the caller's block, then the set-up's block of `count` instructions: RUN(first, first, ...); its call
/// returns to the caller's block at first + 4 count.
inline Answer start_sequence(Ptr<WindowedActor> self, u8 sequence, s32 parameter, u32 count) {
    constexpr Int block{v1}, offset{v0};

    SECTION(0) {
        if (self->sequence_id() == sequence) return done();
        BLOCK(0x00, count);
        self->sequence_id() = sequence;
        block = windowed_sequence_block;
        offset = at<u32>(block + sequence_data_offset);
        self->linked()->sequence_data() = block + offset;
        return leave_to_callee(resident_80077CFC(self, stage_e_data_80139B24, sequence, parameter), 4 * count);
    }
}

/// The target height of the actor's variant at its x, into `height`; a variant past the rules keeps its own. The
/// variant test runs in the caller's block: RUN(first, first + 0x98, ...), and the caller goes on at first + 0x9C.
inline Answer variant_height(Ptr<WindowedActor> self, Address rules, Int height) {
    constexpr Int variant{v0}, x{v1};

    SECTION(0) {
        variant = self->variant();
        if (u32(variant) >= height_rule_count) goto own_height;
        BLOCK(0x00, 8);
        JUMP(Table<u32>{rules}[variant], v0)
        CASE(0x20, 5) {
            x = self->x();
            height = ramp_start_height;
            if (x < ramp_low_x) return done();
            BLOCK(0x34, 3);
            if (x >= ramp_high_x) goto past_ramp;
            BLOCK(0x40, 12);
            height = ramp_height(x);
            return done();
        past_ramp:
            BLOCK(0x70, 2);
            height = ramp_end_height;
            return done();
        }
        CASE(0x78, 2) {
            height = constant_rule_minus_5487;
            return done();
        }
        CASE(0x80, 2) {
            height = constant_rule_minus_7123;
            return done();
        }
        CASE(0x88, 2) {
            height = constant_rule_minus_5121;
            return done();
        }
        CASE(0x90, 2) {
            height = constant_rule_minus_5272;
            return done();
        }
        END_JUMP
    own_height:
        BLOCK(0x98, 1);
        height = self->y();
        return done();
    }
}

}  // namespace roaming_workers
