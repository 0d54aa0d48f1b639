// Keeps one record out of another in the ground plane, measuring the distance and direction itself.
#include "overlays/stage-f/main-actor-contacts/contacts.h"

namespace stage_f_contacts {
namespace {

/// Moves the first record straight away from the second until the two just touch.
Answer push_apart() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> moved{s3}, other{s2};
    constexpr Int dx{s0}, dz{s1}, direction{s1};

    ROUTINE(0x8010C0B8, 26) {
        frame.open();
        moved = a0, other = a1;
        dx = s16(moved->x() - other->x());
        dz = s16(moved->z() - other->z());
        CALL(measure_distance(dx, dz), 0x8010C120, 7);
        if (reach_sum(moved, other) < s32(u16(v0))) goto finish;
        BLOCK(0x8010C13C, 2);
        CALL(measure_direction(dx, dz), 0x8010C144, 3);
        direction = v0 & angle_mask;
        RUN(0x8010C150, 0x8010C174, place_at_touching(moved, other, 14, direction));
    finish:
        JOIN(0x8010C1AC, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_contacts

BODY(stage_f, func_8010C0B8, stage_f_contacts::push_apart());
