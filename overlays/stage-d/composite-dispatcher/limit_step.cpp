// The type handler of handler block 0x8012EC08: on sub-state 0 its entry step; then, unless bit 1 of the half +0x7A is
// set, it either clears the mode half when its bit 1 is set (mode bits 0x40 in +0x60) or asks whether to switch to type
// 1, and otherwise turns sub-record 1's first angle 4 units a frame down toward the limit.
#include "game/game.h"
#include "overlays/stage-d/composite-dispatcher/composite.h"

namespace stage_d::composite {
namespace {

constexpr u8 stepping_variant = 2, switched_type = 1;
constexpr s16 angle_step = 4;

Answer step_to_limit() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Composite> self{s0};
    constexpr Int b{v1}, a{v0};
    constexpr Ref<ActorSubrecord> sub{a0};

    ROUTINE(0x8012F494, 8) {
        frame.open();
        self = a0;
        if (self->sub_state() != 0) goto started;
        BLOCK(0x8012F4B4, 2);
        CALL(place_side_parts(self), 0x8012F4BC, 4);
        ++self->sub_state();
    started:
        JOIN(0x8012F4CC, 4);
        if ((self->half_7A() & 2) != 0) goto back;
        BLOCK(0x8012F4DC, 5);
        if ((self->variant_bits() & variant_mode_mask) == variant_mode_0x40) goto mode_0x40;
        BLOCK(0x8012F4F0, 3);
        CALL(test_push_direction(self, 1), 0x8012F4FC, 2);
        if (v0 == 0) goto step_angle;
        BLOCK(0x8012F504, 4);
        self->type() = switched_type;
        self->sub_state() = 0;
        goto call_801308E0;

    step_angle:
        BLOCK(0x8012F514, 4);
        if (self->variant() != stepping_variant) goto call_801308E0;
        BLOCK(0x8012F524, 5);
        b = self->angle_limit();
        if (s32(b & 0xFFF) == self->half_54()) goto call_801308E0;
        BLOCK(0x8012F538, 10);
        sub = self->sub_record(1);
        a = s16(u16(sub->angle_08()) - angle_step);
        if (a <= half_turn) goto compare;
        BLOCK(0x8012F560, 1);
        a = s16(a | 0xF000);  // the 12-bit angle moved into the negative range
    compare:
        JOIN(0x8012F564, 4);
        if (s16(b) < a) goto take_angle;
        BLOCK(0x8012F574, 3);
        sub->angle_08() = b & 0xFFF;
        goto call_801308E0;
    take_angle:
        BLOCK(0x8012F580, 2);
        sub->angle_08() = a & 0xFFF;
        goto call_801308E0;

    mode_0x40:
        BLOCK(0x8012F588, 4);
        if ((self->mode() & ModeBit::bit_1) == 0) goto call_801308E0;
        BLOCK(0x8012F598, 1);
        self->mode() = 0;
    call_801308E0:
        JOIN(0x8012F59C, 2);
        CALL(check_multi_part_hit(self), 0x8012F5A4);
    back:
        BLOCK(0x8012F5A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite

BODY(stage_d, func_8012F494, stage_d::composite::step_to_limit());
