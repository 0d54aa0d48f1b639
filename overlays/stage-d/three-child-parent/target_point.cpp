// A step of the kind-0 parent's sequence that has steps of its own: it hands the position table's target point to a
// resident routine and keeps the angle to it, calls two resident routines until each answers nonzero, and waits on its
// countdown byte and on byte +0x79 before the sequence goes on.
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

constexpr Table<u32> sub_steps{0x80109768};
constexpr u32 sub_step_count = 6;
constexpr int point_call_a2 = 15, angle_call_a2 = 128, value_50 = 50;

constexpr Ref<Parent> self{s1};
constexpr Int sub_step{v1}, answer{v0};

Answer target_point_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    ROUTINE(0x80119D14, 10) {
        frame.open();
        self = a0;
        sub_step = self->target_point_sub_step();
        if (u32(sub_step) >= sub_step_count) goto done;
        BLOCK(0x80119D3C, 7);
        JUMP(sub_steps[sub_step])
        CASE(0x80119D58, 8) {  // hands over the point, and keeps the angle to it
            self->countdown_byte() = 1;
            CALL(resident_80041B08(self, PositionTable::x(target_entry).address, point_call_a2), 0x80119D78, 5);
            a1 = s16(PositionTable::x(target_entry));  // x before z
            a2 = s16(PositionTable::z(target_entry));
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x80119D8C, 5);
            self->angle_42() = v0;
            ++self->target_point_sub_step();
        }
        CASE(0x80119DA0, 4) {
            if (self->countdown_byte() != 0) goto done;
            BLOCK(0x80119DB0, 2);
            goto advance;
        }
        CASE(0x80119DB8, 4) {
            CALL(resident_80041438(self, s16(self->angle_42()), angle_call_a2), 0x80119DC8, 2);
            if (!answer) goto done;
            BLOCK(0x80119DD0, 6);
            ++self->target_point_sub_step();
            CALL(resident_80041718(self, 2, 2), 0x80119DE8, 2);
        }
        CASE(0x80119DF0, 2) {
            CALL(resident_80041BF0(self), 0x80119DF8, 2);
            if (!answer) goto done;
            BLOCK(0x80119E00, 3);
            CALL(resident_80041718(self, 0, 2), 0x80119E0C, 4);
            if (self->countdown_byte() != 0) goto done;
            BLOCK(0x80119E1C, 3);
            self->countdown_byte() = 1;
            goto advance;
        }
        CASE(0x80119E28, 4) {
            if (self->countdown_byte() != 0) goto done;
            BLOCK(0x80119E38, 3);
            CALL(resident_80041718(self, 5, 0), 0x80119E44, 1);
        advance:
            JOIN(0x80119E48, 4);
            ++self->target_point_sub_step();
        }
        CASE(0x80119E58, 4) {  // once byte +0x79 reads 1, the sequence goes on
            if (self->byte_79() != 1) goto done;
            BLOCK(0x80119E68, 3);
            CALL(resident_80074590(value_50, 0, 0), 0x80119E74, 4);
            self->target_point_sub_step() = 0;
            ++self->step_index();
        }
        END_JUMP
    done:
        JOIN(0x80119E84, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_80119D14, stage_d::three_child_parent::target_point_sequence());
