// What the path follower spawns to one side as it leans or acts: a record of the resident program's kind 1024, put
// beside the follower in its own axes and given a vector from its node's orientation and four random numbers.
#include "game/maths.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"

namespace stage_n::path_follower {
namespace {

/// The new record from its position on.
struct SpawnedPlacement : Record {
    FIELD(s16, x, 0x0)
    FIELD(s16, y, 0x2)
    FIELD(s16, z, 0x4)
    FIELD(s16, vector_x, 0x8)
    FIELD(s16, vector_y, 0xA)
    FIELD(s16, vector_z, 0xC)
};

/// What resident_800310F4 is handed; their use lies with the resident program.
constexpr s32 record_kind = 1024, call_a1 = -40;
constexpr s32 first_axis_offset = -110;  // 192 (as 3 >> 6) along the second axis, the side along the third
/// The vector's random terms: f = (r1 >> 8) + 768 along the node's column 0, u = ((r2 r3) >> 16) + 0x3E00 of which
/// (13 u) >> 12 comes off its y, and the lateral term l = (r4 >> 8) - 64, negated for a negative side, along its
/// column 2.
constexpr s32 column_0_base = 768, u_base = 0x3E00, u_factor = 13, lateral_base = 64;

constexpr Ref<PathFollower> self{s0};
constexpr Int side{s4}, f{s2}, u{s0}, lateral_term{v1}, answer{v0};
constexpr Ref<Matrix> rotation{s1};
constexpr Ref<SpawnedPlacement> placed{s1};
constexpr Ref<NodeOrientation> node_orientation{s3};
constexpr Ref<Record> new_record{t0};  // of kind 1024, with its own layout

/// One coordinate of the position: the follower's, plus the offset (-110, 192, side) turned by the row.
s32 beside(s32 base, s32 row) {
    const s32 along_third = mul(rotation->element(row, 2), side) >> 12;
    const s32 along_first = mul(rotation->element(row, 0), first_axis_offset) >> 12;
    const s32 along_second = (3 * rotation->element(row, 1)) >> 6;
    return base + along_third + along_first + along_second;
}

/// Adds (axis >> shift) times the factor, as 4.12, to a coordinate of the vector.
void push_along(Cell<s16> coordinate, s32 axis, int shift, s32 factor) {
    const s32 term = mul(axis >> shift, factor) >> 12;
    coordinate = coordinate + term;
}

/// a0 the follower, a1 the side offset (the callers pass 160 or -160).
Answer spawn_beside() {
    constexpr Frame frame{40, 16, s0, s4, s1, ra, s3, s2};

    STORES(0x8010C7C0, 0x8010C7C4, 0x8010C7DC, 0x8010C84C, 0x8010C86C, 0x8010C8A0, 0x8010C8AC, 0x8010C8D4, 0x8010C8FC,
           0x8010C924);
    ROUTINE(0x8010C678, 15) {
        frame.open();
        self = a0;
        side = a1;
        s1 = a0 + 0x98;
        v1 = self->current_node();
        s3 = v1 + 16;
        CALL(resident_800310F4(record_kind, call_a1), 0x8010C6B4, 3);
        new_record = answer;
        if (answer == 0) goto leave;
        BLOCK(0x8010C6C0, 4);
        if (self->main_state() != main_state_1) goto leave;

        BLOCK(0x8010C6D0, 68);
        {
            const s32 x = beside(self->x(), 0);
            const s32 y = beside(self->y(), 1);
            const s32 z = beside(self->z(), 2);
            placed = new_record + 0x2C;
            placed->x() = x;
            placed->y() = y;
            placed->z() = z;
        }
        CALL(resident_rand(), 0x8010C7E0, 3);
        f = (answer >> 8) + column_0_base;
        CALL(resident_rand(), 0x8010C7EC, 2);
        u = answer;
        CALL(resident_rand(), 0x8010C7F4, 5);
        u = (mul(u, answer) >> 16) + u_base;
        if (side >= 0) {
            BLOCK(0x8010C820, 2);
            CALL(resident_rand(), 0x8010C828, 2);
            lateral_term = (answer >> 8) - lateral_base;
        } else {
            BLOCK(0x8010C808, 2);
            CALL(resident_rand(), 0x8010C810, 4);
            lateral_term = lateral_base - (answer >> 8);
        }
        JOIN(0x8010C830, 62);
        {
            const s32 m00 = node_orientation->m00();
            placed->vector_x() = mul(m00 >> 4, f) >> 12;
        }
        {
            const s32 m10 = node_orientation->m10();
            placed->vector_y() = mul(m10 >> 4, f) >> 12;
        }
        {
            const s32 taken_off = (u_factor * u) >> 12;
            placed->vector_y() = placed->vector_y() - taken_off;
        }
        {
            const s32 m20 = node_orientation->m20();
            placed->vector_z() = mul(m20 >> 4, f) >> 12;
        }
        push_along(placed->vector_x(), node_orientation->m02(), 3, lateral_term);
        push_along(placed->vector_y(), node_orientation->m12(), 3, lateral_term);
        push_along(placed->vector_z(), node_orientation->m22(), 3, lateral_term);

    leave:
        BLOCK(0x8010C928, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010C678, path_follower::spawn_beside());
