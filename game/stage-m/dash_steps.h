// The steps that the machine actor's dash and its retreat share: the facing target along or against its axis, the
// direction probes on the facing side and the span probe along it.
#pragma once

#include "game/maths.h"
#include "game/services.h"
#include "game/stage-j/routines.h"
#include "game/stage-m/machine_actor.h"

namespace stage_m::dash_steps {

/// What the span probe leaves in the span contact byte (`span_contact_byte`) when bit 0 of its answer is set.
inline constexpr u8 span_contact_set = 0x81;
/// Added to the difference of the vertical extents that the span probe passes.
inline constexpr s32 span_probe_addend = 80;

/// The direction that the side faces: the axis, half a turn on for side 1; reduced to 12 bits where `reduced`, the
/// sum as it stands for the probes. The side's test ends the caller's block: RUN(first, first + 0x0C, ...).
inline Answer facing_target(Ref<MachineActor> self, Int direction, bool reduced) {
    SECTION(0x00) {
        if (self->side_flag() != 0) {
            BLOCK(0x00, 3);
            direction = u32(u16(self->axis_heading())) + half_turn;
        } else {
            BLOCK(0x0C, 4);
            direction = u32(u16(self->axis_heading()));
        }
        if (reduced) direction = direction & angle_mask;
        return done();
    }
}

/// The dash's two direction probes on the facing side, at half the span between the extents and at minus half the
/// lower one: the second probe's offset in s1, the radius held in s2, the direction in s3; a contact leaves the side +
/// 2 in the direction contact byte (`direction_contact_byte`). The steps are stage J's state machine's wall probes, run
/// over the same cells under stage J's names: `axis_angle` is the axis heading, `axis_reverse` the side flag,
/// `blocked_side` the direction contact byte, `body_radius` the contact radius, and `height_low` and `height_high` the
/// lower and upper vertical extents. RUN(first, first + 0xA0, ...), where first is the block after the test of
/// `direction_contact_byte`.
inline Answer direction_probes(Ref<MachineActor> self) {
    constexpr Int lower{s1}, reach{s2}, facing{s3};
    return stage_j::state_machine::probe_walls_at_two_heights(Ref<stage_j::state_machine::StateMachineActor>{self},
                                                              lower, facing, reach, true);
}

/// The same two probes as the retreat runs them, in registers of its own: the second probe's offset in `lower`, the
/// direction in `facing` and the radius in `reach`, which is read again for the second probe. RUN(first, first + 0xA0,
/// ...), as above.
inline Answer direction_probes(Ref<MachineActor> self, Int lower, Int facing, Int reach) {
    return stage_j::state_machine::probe_walls_at_two_heights(Ref<stage_j::state_machine::StateMachineActor>{self},
                                                              lower, facing, reach, false);
}

/// The span probe along the facing side: the span contact byte (`span_contact_byte`) ends as span_contact_set when bit
/// 0 of its answer is set, else 0. RUN(first, first + 0x70, ...), where first is the block after the test of
/// `span_contact_byte`.
inline Answer span_probe(Ref<MachineActor> self) {
    constexpr Int facing{s3}, found{v0};

    SECTION(0x00) {
        BLOCK(0x00, 4);
        RUN(0x10, 0x1C, facing_target(self, facing, false));
        JOIN(0x2C, 9);
        {
            const u32 high = u16(self->upper_vertical_extent());
            const u32 low = u16(self->lower_vertical_extent());
            a2 = s16(high - low + span_probe_addend);
        }
        CALL(resident_800455C0(self, 0, a2, s16(facing)), 0x50, 4);
        self->span_contact_byte() = u8(found);
        if (u8(found) == 0) return done();
        BLOCK(0x60, 4);
        self->span_contact_byte() = found & 1;
        if ((found & 1) == 0) return done();
        BLOCK(0x70, 2);
        self->span_contact_byte() = span_contact_set;
        return done();
    }
}

}  // namespace stage_m::dash_steps
