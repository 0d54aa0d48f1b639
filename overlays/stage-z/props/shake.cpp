// The shake step of the thirteen-part prop: a sine oscillation into its part record at +0xF0, its place at a fixed
// point plus offsets, and three resident calls whose records it marks.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

constexpr int shaken_part = 12;
constexpr u8 calls_below_progress = 18;  // of sequence_progress_byte
constexpr s32 call_a1 = -20;
constexpr s32 id_1537 = 1537, id_1545 = 1545, id_1547 = 1547;

/// The scratchpad counter is read before the mask.
bool counter_meets_mask(Ref<Prop> self) {
    const u16 counter = scratch_1F80017C;
    return counter & self->shake_mask();
}

Answer shake_prop_body() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Ref<Actor> answered{v0};

    ROUTINE(0x8012F7C0, 5) {
        frame.open();
        self = a0;
        CALL(resident_rand(), 0x8012F7D4, 7);
        a0 = s16(self->shake_phase() + (v0 & 0x7FF));
        self->shake_phase() = a0;
        CALL(resident_sin(a0), 0x8012F7F0, 9);
        self->part(shaken_part)->half_08() = mul(v0, self->shake_amplitude()) >> 12;
        CALL(resident_80070698(offset_argument), 0x8012F814, 4);
        self->x() = v0 + fixed_point_x;
        CALL(resident_80070698(offset_argument), 0x8012F824, 4);
        self->y() = v0 + fixed_point_y;
        CALL(resident_80070698(offset_argument), 0x8012F834, 8);
        self->z() = v0 + fixed_point_z;
        if (sequence_progress_byte >= calls_below_progress) goto finish;
        BLOCK(0x8012F854, 6);
        if (counter_meets_mask(self)) goto finish;
        BLOCK(0x8012F86C, 2);
        CALL(resident_800310F4(id_1537, call_a1), 0x8012F874, 3);
        if (answered) {
            BLOCK(0x8012F880, 4);
            raise_byte_28_top_bit(answered);
        }
        JOIN(0x8012F890, 2);
        CALL(resident_800310F4(id_1545, call_a1), 0x8012F898, 3);
        if (answered) {
            BLOCK(0x8012F8A4, 4);
            raise_byte_28_top_bit(answered);
        }
        JOIN(0x8012F8B4, 2);
        CALL(resident_800310F4(id_1547, call_a1), 0x8012F8BC, 3);
        if (answered) {
            BLOCK(0x8012F8C8, 4);
            raise_byte_28_top_bit(answered);
        }
    finish:
        JOIN(0x8012F8D8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012F7C0, stage_z_props::shake_prop_body());
