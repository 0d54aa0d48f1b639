// The swing: after a set-up, 90-frame waits alternate with half turns of the heading, out to 2048 and back to 0 at
// 128 a frame, while the offset's x swings with a velocity that the acceleration turns round.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/parent-placement/parent_placement.h"

namespace stage_d::parent_placement {
namespace {

using namespace ::parent_placement;

constexpr u32 swing_states = 5;  // the words of the branch table

constexpr Table<u32> swing_branch_table{0x80109B18};
constexpr u16 wait_frames = 90;
constexpr s16 swing_start_velocity = 16, swing_start_acceleration = -2, turn_step = 128, turned_out = 2048;

/// Moves the offset's x by the swing velocity, and the velocity by the acceleration.
template <class View>
void swing_offset(const View& self) {
    self->offset_x() = u16(self->offset_x()) + u16(self->swing_velocity());
    self->swing_velocity() = u16(self->swing_velocity()) + u16(self->swing_acceleration());
}

/// Answers what resident_80077B5C answers.
Answer swing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PlacedActor> self{s0};
    constexpr Int state{v1}, heading{v0};

    ROUTINE(0x80123E9C, 8) {
        frame.open();
        self = a0;
        state = self->swing_state();
        if (u32(state) >= swing_states) goto call_80077B5C;
        BLOCK(0x80123EBC, 8);
        JUMP(swing_branch_table[u32(state)])
        CASE(0x80123EDC, 8) {
            ++self->swing_state();
            CALL(resident_80077B38(self, swing_set_table, 3), 0x80123EFC, 13);
            self->wait_counter() = wait_frames;
            self->swing_velocity() = swing_start_velocity;
            self->swing_acceleration() = swing_start_acceleration;
            self->offset_x() = 0;
            self->offset_z() = 0;
            LANDING(0x80123F1C, 5);
            if (--self->wait_counter() != 0) goto call_80077B5C;
            BLOCK(0x80123F30, 5);
            ++self->swing_state();
        }
        ALSO(0x80123F1C);
        CASE(0x80123F44, 15) {
            swing_offset(self);
            heading = s16(u16(self->heading()) + turn_step);
            self->heading() = heading;
            if (heading != turned_out) goto call_80077B5C;
            BLOCK(0x80123F80, 9);
            self->wait_counter() = wait_frames;
            self->swing_velocity() = -swing_start_velocity;
            self->swing_acceleration() = -swing_start_acceleration;
            ++self->swing_state();
        }
        CASE(0x80123FA4, 12) {
            swing_offset(self);
            heading = u16(u16(self->heading()) - turn_step);
            self->heading() = heading;
            if (heading != 0) goto call_80077B5C;
            BLOCK(0x80123FD4, 8);
            self->swing_state() = 1;
            self->wait_counter() = wait_frames;
            self->swing_velocity() = swing_start_velocity;
            self->swing_acceleration() = swing_start_acceleration;
        }
        END_JUMP
    call_80077B5C:
        JOIN(0x80123FF4, 2);
        CALL(resident_80077B5C(self), 0x80123FFC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::parent_placement

BODY(stage_d, func_80123E9C, stage_d::parent_placement::swing());
