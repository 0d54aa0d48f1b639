// A companion that stays on the ground below its parent: in every running call it takes the parent's position, heading
// and display flag, and two values that fall as the parent rises above the ground point; it clears its display flag
// when either falls below 0.
#include "game/game.h"
#include "game/services.h"
#include "game/stage-i/routines.h"

namespace stage_i::shadow_companion {
namespace {

struct ShadowCompanion : Actor {
    FIELD(u8, lifecycle, 0x04)
    // Stored by the set-up; what reads them is not known.
    FIELD(s16, half_40, 0x40)
    FIELD(s16, half_42, 0x42)
    FIELD(s16, ground_point_x, 0x48)
    FIELD(s16, ground_point_y, 0x4A)
    FIELD(s16, ground_point_z, 0x4C)
    FIELD(s16, first_value, 0x4E)   // 0 to 128
    FIELD(s16, second_value, 0x50)  // 0 to 256
};

/// What the companion reads of its parent beyond an actor's head.
struct Parent : Actor {
    FIELD(s16, base_offset, 0x84)  // from its y down to its base
    FIELD(u8, airborne, 0xBF)
};

constexpr s16 half_40_value = 200, half_42_value = 140;
/// An airborne parent's ground point y: its base offset - 1568 - view_y_offset.
constexpr s32 airborne_y_less = 1568;
constexpr s32 h_offset = 80, first_value_limit = 128, second_value_limit = 256;

/// a0: the companion. Every path leaves through the one epilogue.
Answer shadow_companion_behaviour() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ShadowCompanion> self{a0};
    constexpr Ref<Parent> parent{a1};
    constexpr Int life{v1}, h{v0}, value{v1};

    ROUTINE(0x80112D80, 7) {
        frame.open();
        parent = self->parent().as<Parent>();
        life = self->lifecycle();
        if (life == Life::running) goto running;
        BLOCK(0x80112D9C, 2);
        if (life < 2) goto below_two;
        BLOCK(0x80112DA4, 3);
        if (life >= 4) goto finish;
        BLOCK(0x80112DB0, 2);
        goto release;

    below_two:
        BLOCK(0x80112DB8, 2);
        if (life != Life::set_up) goto finish;
        BLOCK(0x80112DC0, 9);
        self->half_40() = half_40_value;
        self->lifecycle() = Life::running;
        self->half_54() = 0;
        self->half_42() = half_42_value;
        self->half_0E() = 0;
        goto finish;

    running:
        BLOCK(0x80112DE4, 5);
        v0 = parent->display_flag();
        self->display_flag() = v0;
        if (v0 == 0) goto finish;
        BLOCK(0x80112DF8, 13);
        self->fine_x() = parent->fine_x();
        self->fine_y() = parent->fine_y();
        self->fine_z() = parent->fine_z();
        self->ground_point_x() = parent->x();
        self->ground_point_z() = parent->z();
        if (parent->airborne() != 0) goto airborne;
        BLOCK(0x80112E2C, 5);
        v0 = parent->y();
        v1 = parent->base_offset();
        self->ground_point_y() = v0 + v1;
        goto heading_and_values;

    airborne:
        BLOCK(0x80112E40, 6);
        v0 = parent->base_offset();
        v1 = view_y_offset;
        self->ground_point_y() = v0 - airborne_y_less - v1;

    heading_and_values:
        JOIN(0x80112E58, 16);
        self->half_58() = 0;
        self->heading() = parent->heading();
        h = self->ground_point_y();
        v1 = parent->y();
        h = h - s32(s16(v1));
        value = first_value_limit - ((h + h_offset) >> 2);
        self->first_value() = value;
        if (s16(value) >= 0) goto first_not_negative;
        BLOCK(0x80112E98, 3);
        self->first_value() = 0;
        self->display_flag() = 0;
        goto second_value;

    first_not_negative:
        BLOCK(0x80112EA4, 4);
        if (s16(value) <= first_value_limit) goto second_value;
        BLOCK(0x80112EB4, 1);
        self->first_value() = first_value_limit;

    second_value:
        BLOCK(0x80112EB8, 12);
        h = self->ground_point_y();
        v1 = parent->y();
        h = h - s32(s16(v1));
        value = second_value_limit - ((h - h_offset) >> 2);
        self->second_value() = value;
        if (s16(value) >= 0) goto second_not_negative;
        BLOCK(0x80112EE8, 3);
        self->second_value() = 0;
        self->display_flag() = 0;
        goto finish;

    second_not_negative:
        BLOCK(0x80112EF4, 4);
        if (s16(value) <= second_value_limit) goto finish;
        BLOCK(0x80112F04, 3);
        self->second_value() = second_value_limit;
        goto finish;

    release:
        BLOCK(0x80112F10, 5);
        CALL(resident_8007A624(self), 0x80112F24);
    finish:
        BLOCK(0x80112F24, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::shadow_companion

BODY(stage_i, func_80112D80, stage_i::shadow_companion::shadow_companion_behaviour());
