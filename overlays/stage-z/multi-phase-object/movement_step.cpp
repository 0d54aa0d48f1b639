// One frame's step of the multi-phase object along its direction, then the contact probe at the new position.
#include "overlays/stage-z/multi-phase-object/phase_object.h"

namespace stage_z::phase_object {
namespace {

/// The object type whose block mode can refuse a step in one of the two senses.
constexpr u8 blocking_type = 46;
constexpr u8 blocks_adding = 2, blocks_subtracting = 3;
constexpr int probe_above_base = 32;

constexpr Ref<PhaseObject> self{a0};
constexpr Int horizontal_only{a1}, refused{v0};

/// The speed times one component of the motion: the speed is read first.
template <class Component>
s32 along(const Component& component) {
    const s16 speed = self->speed();
    return mul(speed, s16(component));
}

Answer step_and_probe_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int product{a3}, speed{v1}, m{v1};

    ROUTINE(0x80122CD4, 6) {
        frame.open();
        if (self->object_type_02() == blocking_type) {
            BLOCK(0x80122CEC, 6);
            // The block mode is read once, and the sense once on either way.
            if ((m = self->block_mode() & 7) == blocks_subtracting) {
                BLOCK(0x80122D14, 2);
                if (self->sense() != 1) goto step;
            } else {
                BLOCK(0x80122D04, 4);
                const u8 s = self->sense();
                if (m != blocks_adding || s != 0) goto step;
            }
            BLOCK(0x80122D1C, 2);
            refused = 1;
            goto epilogue;
        }
    step:
        BLOCK(0x80122D24, 4);
        JOIN(0x80122D34, 4);
        if (self->sense() == 0) {
            BLOCK(0x80122D44, 15);
            self->fine_x() += along(self->direction_x());
            self->fine_z() += along(self->direction_z());
        } else {
            BLOCK(0x80122D80, 14);
            self->fine_x() -= along(self->direction_x());
            self->fine_z() -= along(self->direction_z());
        }
        JOIN(0x80122DB8, 2);
        if (horizontal_only == 0) {
            BLOCK(0x80122DC0, 4);
            if ((speed = self->speed()) < 0) {
                BLOCK(0x80122DD0, 1);
                speed = -speed;
            }
            JOIN(0x80122DD4, 5);
            product = mul(speed, self->vertical_component());
            self->fine_y() += product;
        }
        JOIN(0x80122DE8, 6);
        CALL(resident_8004954C(self, s16(u16(self->probe_height()) + probe_above_base), 0), 0x80122E00);
    epilogue:
        BLOCK(0x80122E00, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80122CD4, stage_z::phase_object::step_and_probe_body());
