// The falling child: it starts below its parent's reference point and falls ever faster until the contact test reports
// contact.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::child_actors {
namespace {

struct FallingChild : Actor {
    FIELD(s16, fall_speed, 0x4A)
    FIELD(s16, table_index, 0x40)  // into the byte table byte_table_801485F0, which gives +0x2A
    FIELD(u16, fall_acceleration, 0x50)
};

/// Values of Actor::sub_state.
enum Fall : u8 { set_up, falling, resting };

constexpr s16 drop_below = 240, set_up_fall_speed = 4096;
constexpr u16 acceleration = 512;

Answer fall() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FallingChild> self{s0};
    constexpr Ref<ParentRecord> parent{a0};  // its u16 +0x2C, +0x30 and +0x34 are the x, y and z copied
    constexpr Int sub_state{v1};

    ROUTINE(0x80119254, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        parent = self->parent();
        if (sub_state == falling) goto fall_frame;
        BLOCK(0x80119278, 2);
        if (sub_state == set_up) goto set_up_frame;
        BLOCK(0x80119280, 2);
        goto out;

    set_up_frame:
        BLOCK(0x80119288, 21);
        self->sub_state() = falling;
        self->byte_2A() = byte_table_801485F0[self->table_index()];
        self->x() = u16(parent->x());
        self->y() = u16(parent->y()) + drop_below;
        self->fall_speed() = set_up_fall_speed;
        self->fall_acceleration() = acceleration;
        self->z() = u16(parent->z());
        goto out;

    fall_frame:
        BLOCK(0x801192DC, 11);
        a1 = self->fall_speed() << 8;
        self->fine_y() = self->fine_y() + a1;
        a2 = self->fall_acceleration();
        self->fall_speed() = u16(self->fall_speed()) + a2;
        CALL(resident_8004766C(self, a1, a2), 0x80119308, 8);
        CALL(resident_80049250(self, 0, s16(u16(self->half_86()) - u16(self->half_84()))), 0x80119328, 2);
        if (v0 != 0) {
            BLOCK(0x80119330, 4);
            ++self->sub_state();
        }
    out:
        JOIN(0x80119340, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::child_actors

BODY(stage_d, func_80119254, child_actors::fall());
