// The trail: an emitter launched from an actor, which travels first along a pitch and then along the ground and drops
// a numbered segment at its own place every five frames, twenty in all; each segment stays where it was dropped and
// grows. Both kinds share one behaviour routine and tell themselves apart by their number, 0 for the emitter.
#pragma once

#include "game/game.h"

namespace stage_j::trail {

/// Values of TrailRecord::sub_state, on the emitter.
struct Travel {
    enum : u8 { airborne };  // any other value: on the ground
};

struct TrailRecord : Actor {
    FIELD(u8, number, 0x03)  // 0 the emitter, 1 to 20 a segment
    FIELD(u8, ground_contact_flag, 0x29)
    FIELD(u8, reverse_flag, 0x46)  // negates the horizontal step; the probes aim at direction + 2048
    FIELD(u8, obstacle_flag, 0x5F)
    FIELD(u16, direction, 0x60)  // 4096 to a turn
    FIELD(u16, lower_extent, 0x84)
    FIELD(u16, upper_extent, 0x86)
};

/// The emitter, number 0. `speed` scales its step along the pitch.
struct TrailEmitter : TrailRecord {
    FIELD(u16, drop_timer, 0x40)         // frames until the next segment
    FIELD(s16, next_number, 0x42)        // of the segment that it drops next
    FIELD(s16, step_multiplier_x, 0x48)  // the multipliers of the horizontal step for x and z, set outside
    FIELD(s16, step_multiplier_z, 0x4C)
    FIELD(s16, pitch_angle, 0x64)    // 4096 to a turn; 0 once it has met the ground
    FIELD(s16, obstacle_hits, 0x66)  // obstacles met on the ground
};

/// A segment. `half_80` and `half_82` are set from its number; nothing here reads them.
struct TrailSegment : TrailRecord {
    FIELD(s16, age, 0x40)
    FIELD(u16, growth, 0x42)    // per frame
    FIELD(u16, scale_54, 0x54)  // the two scale factors of its draw routine
    FIELD(u16, scale_56, 0x56)
    FIELD(s16, size, 0x62)
    FIELD(s16, size_limit, 0x64)
    FIELD(u32, model,
          0x78)  // the model data to draw, first an address in the overlay's data; its draw routine stores the next
    FIELD(s16, model_low, 0x78)
    FIELD(Routine, draw_routine, 0x7C)
};

/// Both probes aim along the direction, or half a turn from it when reversed, as a sign-extended half.
inline constexpr u32 reversed_turn = 2048;

/// The emitter's height, the span between its extents, which the probes and the ground placement go by.
inline s16 emitter_height(Ptr<TrailRecord> self) {
    const u16 upper = self->upper_extent();
    const u16 lower = self->lower_extent();
    return s16(upper - lower);
}

/// The obstacle probes' a1, and what the second probe's a2 adds to the height before it is negated.
inline constexpr s32 obstacle_probe_a1 = 60, second_probe_extra = 40;

/// The two obstacle probes, the second only when the first misses; a hit leaves 1 in
/// `obstacle_flag` and in v0, a miss leaves 0 in v0. `height` and `angle` are saved registers that keep them for the
/// second probe. Its top, 8 instructions, ends the caller's block before it: RUN(first, first + 0x70, ...), 0x20 on
/// from the top.
inline Answer probe_obstacles(Ref<TrailRecord> self, Int height, Int angle) {
    SECTION(0x00) {
        height = emitter_height(self);
        self->obstacle_flag() = 0;
        angle = self->direction();
        if (self->reverse_flag() == 0) goto aimed;
        BLOCK(0x00, 2);
        angle = angle + reversed_turn;
    aimed:
        JOIN(0x08, 14);
        angle = s16(angle);
        CALL(resident_80045CAC(self, obstacle_probe_a1, s16(height), angle), 0x40, 2);
        if (v0 != 0) goto hit;
        BLOCK(0x48, 8);
        CALL(resident_80045CAC(self, obstacle_probe_a1, s16(-(height + second_probe_extra)), angle), 0x68, 2);
        if (v0 == 0) return done();
    hit:
        BLOCK(0x70, 2);
        v0 = 1;
        self->obstacle_flag() = v0;
        return done();
    }
}

/// The ground probe up to its call, its contact flag cleared first; the caller's block 0x34 after the section's
/// first takes the answer. Its top, 6 instructions, ends the caller's block before it: RUN(first, first + 4, ...),
/// 0x18 on from the top.
inline Answer probe_ground(Ref<TrailRecord> self) {
    constexpr Int angle{a3};

    SECTION(0x00) {
        self->ground_contact_flag() = 0;
        angle = self->direction();
        if (self->reverse_flag() == 0) goto aimed;
        BLOCK(0x00, 1);
        angle = angle + reversed_turn;
    aimed:
        JOIN(0x04, 12);
        a2 = emitter_height(self);
        return leave_to_callee(resident_800455C0(self, 0, a2, s16(angle)), 0x34);
    }
}

}  // namespace stage_j::trail
