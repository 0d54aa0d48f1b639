// The swinging object's place: at the end of its arm from the anchor, tilted by the swing toward its heading.
#include "game/game.h"

namespace stage_z_swinging_object {
namespace {

struct PlacementRecord : Actor {
    FIELD(u16, anchor_x, 0x60)
    FIELD(u16, anchor_y, 0x62)
    FIELD(u16, anchor_z, 0x64)
    FIELD(s16, arm_length, 0x68)
    FIELD(s16, swing_angle, 0x58)
};

/// The anchor's y is read before the arm's length.
s32 y_on_arm(Ptr<PlacementRecord> self) {
    const u16 anchor = self->anchor_y();
    return anchor + (mul(v0, self->arm_length()) >> 12);
}

Answer place_on_arm() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PlacementRecord> self{s1};
    constexpr Int S{s0}, R{s0};

    ROUTINE(0x8012DD44, 8) {
        frame.open();
        self = a0;
        CALL(resident_sin(self->swing_angle()), 0x8012DD64, 3);
        S = v0;
        CALL(resident_cos(self->swing_angle()), 0x8012DD70, 15);
        self->y() = y_on_arm(self);
        R = s16(mul(0 - S, self->arm_length()) >> 12);
        CALL(resident_sin(self->heading()), 0x8012DDAC, 11);
        self->z() = self->anchor_z() + (mul(0 - v0, R) >> 12);
        CALL(resident_cos(self->heading()), 0x8012DDD8, 12);
        self->x() = self->anchor_x() + (mul(0 - v0, R) >> 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012DD44, stage_z_swinging_object::place_on_arm());
