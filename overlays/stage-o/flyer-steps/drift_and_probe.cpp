// The flyer's motion in every frame of its waits, half turns and dashes: a bob and a weave by its two phases, the
// resident calls with fixed offset arguments (a series of up to three, then two pairs), and its heading lined up with
// the scratchpad angle at 0x1F8001A0 unless a half turn is running.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/flyer.h"

namespace stage_o::flyer_steps {
namespace {

using flyer::Flyer;

// The fixed offset arguments of the first series and of the second and third pairs.
constexpr s32 a1_8004954C = 108, a2_8004954C_0 = 0, a2_8004954C_100 = 100, a2_8004954C_minus_120 = -120;
constexpr s32 a1_800493E8 = 100, a2_800493E8 = -140;
constexpr s32 a1_80049250 = 100, a2_80049250 = 120;

/// a0 the flyer. No result.
Answer drift_and_probe() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Flyer> self{s0};
    constexpr Int scratchpad_base{s1}, angle{v0};

    ROUTINE(0x8011796C, 8) {
        frame.open();
        self = a0;
        scratchpad_base = scratchpad;
        CALL(resident_sin(self->bob_phase()), 0x8011798C, 6);
        self->fine_y() = self->fine_y() + (s32(v0) << 6);
        CALL(resident_cos(self->drift_phase()), 0x801179A4, 16);
        {
            const s32 weave = s32(v0) >> 3;
            const s16 x_factor = self->direction_x_factor();
            const s16 z_factor = self->direction_z_factor();
            const s32 dx = mul(weave, x_factor);
            const s32 dz = mul(weave, z_factor);
            self->fine_x() = self->fine_x() + dx;
            self->fine_z() = self->fine_z() + dz;
            CALL(resident_8004766C(self, dz), 0x801179E4);  // a1 keeps the z step
        }
        BLOCK(0x801179E4, 5);

        probe_hit_byte = 0;
        CALL(resident_8004954C(self, a1_8004954C, a2_8004954C_0), 0x801179F8, 4);
        if (probe_hit_byte == 0) {
            BLOCK(0x80117A08, 3);
            CALL(resident_8004954C(self, a1_8004954C, a2_8004954C_100), 0x80117A14, 4);
            if (probe_hit_byte == 0) {
                BLOCK(0x80117A24, 3);
                CALL(resident_8004954C(self, a1_8004954C, a2_8004954C_minus_120), 0x80117A30, 1);
            }
        }

        // Each pair makes its second call, with the mirrored offset, only when its first call answers 0.
        JOIN(0x80117A34, 3);
        CALL(resident_800493E8(self, a1_800493E8, a2_800493E8), 0x80117A40, 2);
        if (v0 == 0) {
            BLOCK(0x80117A48, 3);
            CALL(resident_800493E8(self, -a1_800493E8, a2_800493E8), 0x80117A54, 1);
        }
        JOIN(0x80117A58, 3);
        CALL(resident_80049250(self, a1_80049250, a2_80049250), 0x80117A64, 2);
        if (v0 == 0) {
            BLOCK(0x80117A6C, 3);
            CALL(resident_80049250(self, -a1_80049250, a2_80049250), 0x80117A78);
        }
        BLOCK(0x80117A78, 2);
        CALL(resident_80049760(self), 0x80117A80, 6);

        angle = u16(heading_source);
        self->angle_copy() = angle;
        if (self->turn_state() != flyer::no_turn) goto finish;
        BLOCK(0x80117A98, 4);
        if (self->facing_flag() == 0) goto set_heading;
        BLOCK(0x80117AA8, 2);
        angle = angle + half_turn;  // not wrapped: a heading above 0xFFF stays
    set_heading:
        JOIN(0x80117AB0, 1);
        self->heading() = angle;
    finish:
        JOIN(0x80117AB4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::flyer_steps

BODY(stage_o, func_8011796C, stage_o::flyer_steps::drift_and_probe());
