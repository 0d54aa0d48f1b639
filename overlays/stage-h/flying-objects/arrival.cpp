// The flying objects' arrival test: back when within 230 on each axis of the point that the offset (0, -100, 0)
// gives through the current actor's coordinate record.
#include "overlays/stage-h/flying-objects/flying_object.h"

namespace stage_h::flying {
namespace {

constexpr s16 arrival_offset = -100;
// Adding 230 moves the range -230..230 onto 0..460, so one unsigned comparison with 461 covers
// both ends: 230 gives 460 and passes, 231 gives 461 and fails, and -231 gives -1, which the
// 16-bit mask turns into 65535.
constexpr s32 arrival_reach = 230;

/// Whether a 16-bit difference lies within -230..230, tested as the game does.
bool within_reach(s32 difference) { return u32((difference + arrival_reach) & 0xFFFF) < 2 * arrival_reach + 1; }

// Leaves 1 in v0 when all three axes are in reach, else 0.
Answer has_arrived() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<FlyingObject> self{s3};
    constexpr Ref<CurrentActor> current{s1};
    constexpr Ref<CoordinateRecord> coordinates{v1};
    constexpr Int point_x{a2}, point_y{a1}, arrived{v0};

    STORES(0x8010C0AC, 0x8010C0B8, 0x8010C0C4, 0x8010C0C8, 0x8010C0CC, 0x8010C0D0, 0x8010C0D4, 0x8010C0E8);
    ROUTINE(0x8010C0A8, 21) {
        frame.open(1);
        self = a0;
        scratch_offset_vector->x() = 0;
        frame.save_from(1);
        scratch_offset_vector->y() = arrival_offset;
        current = current_actor_ptr;
        scratch_offset_vector->z() = 0;
        a0 = current->coordinates()->matrix();
        // The offset must be complete by now; the record's translation is added afterwards, axis
        // by axis.
        CALL(resident_800844C0(a0, scratch_offset_vector, scratch_rotated_vector), 0x8010C0FC, 16);
        coordinates = current->coordinates();
        {
            const s32 point_z = placed_axis(coordinates->translation_z(), scratch_rotated_vector->z());
            // Reading the half unsigned does no harm, because the mask in within_reach drops whole
            // multiples of 65536: point 100 and object -50 still count as 150 apart.
            const u16 object_z = self->z();
            arrived = within_reach(point_z - object_z);
        }
        point_x = placed_axis(coordinates->translation_x(), scratch_rotated_vector->x());
        point_y = placed_axis(coordinates->translation_y(), scratch_rotated_vector->y());
        if (!arrived) goto away;
        BLOCK(0x8010C13C, 8);
        if (!within_reach(point_x - u16(self->x()))) goto away;
        BLOCK(0x8010C15C, 7);
        arrived = within_reach(point_y - u16(self->y()));
        goto finish;
    away:
        // Reached when z or x is out of reach; a miss in y already leaves 0.
        BLOCK(0x8010C178, 1);
        arrived = 0;
    finish:
        JOIN(0x8010C17C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::flying

BODY(stage_h, func_8010C0A8, stage_h::flying::has_arrived());
