// The ground probe of stage I's steered actors: while an actor has no ground contact it probes the stage grid under
// it, then ahead of it and behind it, and snaps it onto the first surface that it finds. An empty grid cell counts as
// ground.
#include "overlays/stage-i/actor-support/steered_actor.h"

namespace stage_i::actor_support {
namespace {

/// Sets the probe offsets to (x, the vertical offset of the probe point, z).
void set_probe_offsets(Ref<ShortVector> offsets, Ref<SteeredActor> self, s32 x, s32 z) {
    offsets->x() = x;
    offsets->y() = u16(self->probe_point_offset());
    offsets->z() = z;
}

/// The ground query's flag: with it set, a query that finds a surface leaves its attribute at 0x1F8001A6.
constexpr s32 query_flag = 1;

Answer probe_ground() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<SteeredActor> self{s1};
    constexpr Ref<ShortVector> offsets{s2};
    constexpr Int distance{s0}, position{s3}, ahead_z{s4}, ahead_x{s5}, found{v0};

    ROUTINE(0x8010C4C4, 13) {
        frame.open();
        self = a0;
        self->ground_attribute() = 0;
        if (self->ground_contact() != 0) goto leave;
        BLOCK(0x8010C4F8, 4);
        if (self->half_17E() < 0) goto halved;
        BLOCK(0x8010C508, 3);
        distance = self->probe_distance();
        goto centre;
    halved:
        BLOCK(0x8010C514, 8);
        distance = s16(self->probe_distance()) / 2;  // toward zero, as the game adds the sign bit before the shift
    centre:
        JOIN(0x8010C534, 9);
        position = word(self->position());
        offsets = probe_vector;
        set_probe_offsets(offsets, self, 0, 0);
        CALL(stage_i_ground_query(position, offsets, query_flag), 0x8010C558, 4);
        self->ground_contact() = u8(found);
        if (u8(found) != 0) goto on_ground;

        BLOCK(0x8010C568, 3);
        CALL(resident_sin(self->heading()), 0x8010C574, 7);
        ahead_z = mul(-s32(v0), distance) >> 12;
        CALL(resident_cos(self->heading()), 0x8010C590, 11);
        ahead_x = mul(v0, distance) >> 12;
        set_probe_offsets(offsets, self, ahead_x, ahead_z);
        CALL(stage_i_ground_query(position, offsets, query_flag), 0x8010C5BC, 4);
        self->ground_contact() = u8(found);
        if (u8(found) != 0) goto on_ground;

        BLOCK(0x8010C5CC, 10);
        set_probe_offsets(offsets, self, -ahead_x, -ahead_z);
        CALL(stage_i_ground_query(position, offsets, query_flag), 0x8010C5F4, 4);
        self->ground_contact() = u8(found);
        if (u8(found) != 0) goto on_ground;
        BLOCK(0x8010C604, 4);
        surface_height_copy = surface_height;
        goto leave;

    on_ground:
        BLOCK(0x8010C614, 11);
        surface_height_copy = surface_height;
        self->ground_attribute() = surface_attribute;
        found = self->ground_contact() & 1;
        self->ground_contact() = found;
        if (found == 0) goto leave;
        BLOCK(0x8010C640, 3);
        self->vertical_speed_50() = 0;
        self->ground_contact() = GroundContact::on_ground;
    leave:
        JOIN(0x8010C64C, 10);
        v0 = self->ground_contact();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::actor_support

BODY(stage_i, func_8010C4C4, stage_i::actor_support::probe_ground());
