// The point-list actor's movement step: one step along its direction vector, then the resident calls as far as
// the caller wants them.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

/// Flags of the step.
constexpr int backward_half = 1, movement_only = 2, stop_after_second = 4;

/// Answers 1 when resident_8004954C answered nonzero, 0 when it answered 0 or was not called.
Answer move_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PointListActor> self{s0};
    constexpr Int flags{s1}, px{t0}, py{a1}, pz{a0}, hx{v1}, hy{a0}, hz{a1}, sign{a2};

    ROUTINE(0x80120498, 8) {
        frame.open();
        self = a0;
        flags = a1;
        a1 = flags & backward_half;
        if (!a1) {
            BLOCK(0x801204B8, 19);
            {
                const s32 x = self->dir_x(), y = self->dir_y(), z = self->dir_z(), speed = self->speed();
                px = mul(x, speed);
                py = mul(y, speed);
                pz = mul(z, speed);
            }
            self->fine_x() = self->fine_x() + px;
            self->fine_y() = self->fine_y() + py;
            self->fine_z() = self->fine_z() + pz;
        } else {
            BLOCK(0x80120504, 31);
            {
                const s32 x = self->dir_x(), y = self->dir_y(), z = self->dir_z(), speed = self->speed();
                px = mul(x, speed);
                py = mul(y, speed);
                pz = mul(z, speed);
            }
            sign = u32(px) >> 31;
            hx = (px + s32(sign)) >> 1;  // halves round toward zero
            {
                // hy takes pz's register and hz takes py's, so both halves are formed before either is held
                const s32 y_half = (py + s32(u32(py) >> 31)) >> 1, z_half = (pz + s32(u32(pz) >> 31)) >> 1;
                hy = y_half;
                hz = z_half;
            }
            self->fine_x() = self->fine_x() - hx;
            self->fine_y() = self->fine_y() - hy;
            self->fine_z() = self->fine_z() - hz;
        }
        JOIN(0x80120580, 4);
        if (flags & movement_only) {
            v0 = 0;
            goto finish;
        }
        BLOCK(0x80120590, 5);
        CALL(::resident_8004766C(self), 0x801205A4, 4);
        CALL(resident_80049250(self, 0, 200), 0x801205B4, 4);
        if (flags & stop_after_second) {
            v0 = 0;
            goto finish;
        }
        BLOCK(0x801205C4, 2);
        CALL(resident_8004954C(self, 100, 0), 0x801205CC, 2);
        v0 = v0 != 0;
    finish:
        JOIN(0x801205D4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_80120498, point_list_actor::move_step());
