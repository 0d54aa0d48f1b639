// The two leaf steps that behaviour set F's actors share: the phase cycle, which poses the linked part from a table and
// swells the actor's upper extents to a peak and back, and the range clamp, which keeps the actor inside its stretch
// of x or z.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::set_f {
namespace {

/// Three scales, copied into the linked part.
struct Pose : Record {
    static constexpr u32 size = 6;
    FIELD(u16, first, 0x00)
    FIELD(u16, second, 0x02)
    FIELD(u16, third, 0x04)
};

struct SetFActor : Actor {
    FIELD(u8, cycle_phase, 0x03)    // Phase
    FIELD(u16, phase_steps, 0x0E)   // steps of the current phase
    FIELD(u8, peak_selector, 0x5E)  // exactly 1: the large peak
    FIELD(s16, range_index, 0x74)   // its row of ranges
    FIELD(Ptr<Part>, linked_part, 0xC0)
};

enum Phase : u8 { resting, climbing, holding, falling };

constexpr Array<Pose> resting_poses{0x80137174}, holding_poses{0x801371A4}, climbing_poses{0x801371D4},
    falling_poses{0x801371F4};

constexpr s32 rest_extent = 60, small_peak = 180, large_peak = 580;
constexpr s32 small_slope = 6, large_slope = 26;  // per step of a rise or a fall
constexpr s32 ramp_steps = 20;
constexpr s32 last_ramp_pose = 4;  // a ramp takes a new pose every fourth step and keeps its last

/// The part takes the pose's scales; the link is read afresh for each.
void pose_model(Ptr<SetFActor> self, Ptr<Pose> pose) {
    self->linked_part()->scale_x() = pose->first();
    self->linked_part()->scale_y() = pose->second();
    self->linked_part()->scale_z() = pose->third();
}

/// The cycles' poses change every second step and repeat every sixteen.
s32 cycle_pose(u16 steps) { return (steps >> 1) & 7; }

/// One step of the actor's four-phase cycle. The rise and the fall pick their pose by the count before the step and
/// their extents by the count after it.
Answer glow_step_body() {
    constexpr Ref<SetFActor> self{a1};
    constexpr Var<u8> phase{v1}, large{a0};
    constexpr Var<s16> steps{v1};
    constexpr Int one{a2}, extent{v0}, pose{v0};

    ROUTINE(0x801208B4, 5) {
        self = a0;
        phase = self->cycle_phase();
        one = 1;
        if (phase == climbing) goto rise;
        BLOCK(0x801208C8, 2);
        if (phase >= 2) goto later_phases;
        BLOCK(0x801208D0, 2);
        if (phase == resting) goto rest;
    done:
        BLOCK(0x801208D8, 2);
        return ret();
    later_phases:
        BLOCK(0x801208E0, 3);
        if (phase == holding) goto hold;
        BLOCK(0x801208EC, 2);
        if (phase == falling) goto fall;
        BLOCK(0x801208F4, 2);
        return ret();

    rest:
        BLOCK(0x801208FC, 26);
        pose_model(self, resting_poses[cycle_pose(self->phase_steps())]);
        self->vertical_offset() = rest_extent;
        self->height() = rest_extent;
        self->phase_steps() = u16(self->phase_steps() + 1);
        return ret();

    rise:
        BLOCK(0x80120964, 8);
        pose = s16(self->phase_steps()) >> 2;
        if (pose >= last_ramp_pose) {
            BLOCK(0x80120984, 1);
            pose = last_ramp_pose;
        }
        JOIN(0x80120988, 24);
        pose_model(self, climbing_poses[pose]);
        steps = u16(self->phase_steps() + 1);
        large = self->peak_selector();
        self->phase_steps() = steps;
        if (large != one) goto rise_small;
        BLOCK(0x801209E8, 14);
        self->vertical_offset() = large_slope * steps + rest_extent;
        self->height() = large_slope * steps + rest_extent;
        goto risen;
    rise_small:
        BLOCK(0x80120A20, 9);
        self->vertical_offset() = small_slope * steps + rest_extent;
        self->height() = small_slope * steps + rest_extent;
    risen:
        JOIN(0x80120A44, 9);
        if (s16(self->phase_steps()) < ramp_steps) goto done;
        BLOCK(0x80120A68, 5);
        self->cycle_phase() = holding;
        self->phase_steps() = 0;
        if (large == one) goto at_large_peak;
        BLOCK(0x80120A7C, 2);
        extent = small_peak;
        goto set_extents;
    at_large_peak:
        BLOCK(0x80120A84, 2);
        extent = large_peak;
        goto set_extents;

    hold:
        BLOCK(0x80120A8C, 25);
        pose_model(self, holding_poses[cycle_pose(self->phase_steps())]);
        steps = u16(self->phase_steps() + 1);
        large = self->peak_selector();
        self->phase_steps() = steps;
        if (large == one) goto hold_large;
        BLOCK(0x80120AF0, 2);
        extent = small_peak;
        goto set_extents;
    hold_large:
        BLOCK(0x80120AF8, 2);
        extent = large_peak;
        goto set_extents;

    fall:
        BLOCK(0x80120B00, 8);
        pose = s16(self->phase_steps()) >> 2;
        if (pose >= last_ramp_pose) {
            BLOCK(0x80120B20, 1);
            pose = last_ramp_pose;
        }
        JOIN(0x80120B24, 24);
        pose_model(self, falling_poses[pose]);
        steps = u16(self->phase_steps() + 1);
        large = self->peak_selector();
        self->phase_steps() = steps;
        if (large != one) goto fall_small;
        BLOCK(0x80120B84, 19);
        self->vertical_offset() = large_peak - large_slope * steps;
        self->height() = large_peak - large_slope * steps;
        goto fallen;
    fall_small:
        BLOCK(0x80120BD0, 14);
        self->vertical_offset() = small_peak - small_slope * steps;
        self->height() = small_peak - small_slope * steps;
    fallen:
        JOIN(0x80120C08, 5);
        if (s16(self->phase_steps()) < ramp_steps) goto done;
        BLOCK(0x80120C1C, 2);
        self->phase_steps() = 0;
        self->cycle_phase() = resting;
        extent = rest_extent;
    set_extents:
        JOIN(0x80120C24, 4);
        self->vertical_offset() = extent;
        self->height() = extent;
        return ret();
    }
}

/// Keeps the actor's integer x or z inside its range; answers 1 when it had to move it. Both bounds of an axis are
/// stored by one instruction, from the register that the last bound was read into.
Answer clamp_to_span_body() {
    constexpr Ref<SetFActor> self{a1};
    constexpr Ref<AxisRange> range{a0};
    constexpr Int coordinate{a2}, bound{v1};

    ROUTINE(0x80120804, 12) {
        self = a0;
        range = set_f_ranges[self->range_index()];
        if (range->axis() != 0) goto along_z;
        BLOCK(0x80120834, 6);
        coordinate = self->x();
        bound = u16(range->low());
        if (coordinate >= range->low()) goto x_high;
    clamp_x:
        BLOCK(0x8012084C, 1);
        self->x() = bound;
        JOIN(0x80120850, 2);
        v0 = 1;
        goto leave;
    x_high:
        BLOCK(0x80120858, 5);
        bound = u16(range->high());
        if (range->high() < coordinate) goto clamp_x;
        BLOCK(0x8012086C, 2);
        v0 = 0;
        goto leave;

    along_z:
        BLOCK(0x80120874, 6);
        coordinate = self->z();
        bound = u16(range->low());
        if (coordinate >= range->low()) goto z_high;
    clamp_z:
        BLOCK(0x8012088C, 3);
        self->z() = bound;
        v0 = 1;
        goto leave;
    z_high:
        BLOCK(0x80120898, 5);
        bound = u16(range->high());
        v0 = 0;
        if (range->high() < coordinate) goto clamp_z;
    leave:
        BLOCK(0x801208AC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801208B4, set_f::glow_step_body());
BODY(stage_e, func_80120804, set_f::clamp_to_span_body());
