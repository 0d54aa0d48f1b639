// The move step with vertical acceleration: a record's 16.16 position moves along the angle at +0x60 at its
// horizontal speed and by its vertical speed, which each step then raises by 45.
#include "game/actor.h"
#include "game/resident.h"

namespace stage_o::late_routines {
namespace {

/// The record that the step moves, an actor record of no kind that the step tells.
struct MovedRecord : Actor {
    FIELD(s16, horizontal_speed, 0x4E)
    FIELD(s16, vertical_speed_50, 0x50)  // the vertical speed: y grows by it << 12, then it grows by 45
    FIELD(s16, travel_angle, 0x60)       // the angle of travel
};

/// What each step adds to the vertical speed.
constexpr s16 vertical_acceleration = 45;

/// One step of the move; v0 is left with the new x word.
Answer move_with_vertical_acceleration() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<MovedRecord> self{s0};
    constexpr Int angle{s1}, x_step{s2};

    ROUTINE(0x801181CC, 9) {
        frame.open();
        self = a0;
        angle = self->travel_angle();
        CALL(resident_cos(angle), 0x801181F0, 6);
        v1 = self->horizontal_speed();
        x_step = mul(v0, v1);
        CALL(resident_sin(angle), 0x80118208, 24);
        v1 = self->horizontal_speed();
        v0 = 0 - word(v0);
        v1 = mul(v0, v1);
        {
            const s32 vy = self->vertical_speed_50();
            self->fine_y() += vy << 12;
        }
        self->vertical_speed_50() = u16(u16(self->vertical_speed_50()) + vertical_acceleration);
        v0 = self->fine_x();
        v0 += x_step;
        self->fine_x() = v0;
        self->fine_z() += v1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::late_routines

BODY(stage_o, func_801181CC, stage_o::late_routines::move_with_vertical_acceleration());
