// The colour ramp: an effect that raises its own colour word in shrinking steps for four calls while its top byte
// falls, then ends. Its frame pointer is the address of that colour word.
#include "overlays/stage-e/effect-behaviours/effect_behaviours.h"

namespace stage_e::effect_behaviours {
namespace {

constexpr Address ramp_appearance = 0x801382C8;
// The low 24 bits run 0x022020, 0x0E2020, 0x172020, 0x1D2020, 0x232020. The last is above
// ramp_end, so the fifth call ends the ramp.
constexpr u32 initial_step = 0x000C0000, initial_colour = 0x00022020, ramp_end = 0x001FFFFF;
// The step goes from 0x0C0000 to 0x090000 to 0x060000 and stays there, being no longer above the
// floor.
constexpr u32 step_floor = 0x0006FFFF, step_shrink = 0x00030000;
constexpr s32 initial_top_byte = 127, top_byte_fall = 18;
constexpr s16 ramp_half_32 = -140, ramp_2C = 6847, ramp_2E = -6727, ramp_30 = 9380;

// a1 does not survive a call. That works because the routine's one call comes last; a call added
// earlier would lose the record.
constexpr Ref<ColourRampEffect> self{a1};

Answer colour_ramp() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int state{v1}, colour{v1};

    ROUTINE(0x8012E370, 6) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == running) goto run;
        BLOCK(0x8012E388, 2);
        if (u32(state) >= running + 1) goto later;
        BLOCK(0x8012E390, 28);
        self->appearance() = ramp_appearance;
        self->colour_step() = initial_step;
        self->top_byte_source() = initial_top_byte;
        // The pointer leads into the record itself, so it holds only as long as the record stays
        // in place.
        self->frame() = self->colour().address;  // its frame pointer: the address of its own colour word
        self->half_32() = ramp_half_32;
        self->placement_2C() = ramp_2C;
        self->placement_2E() = ramp_2E;
        self->placement_30() = ramp_30;
        self->colour() = initial_colour;
        self->triple_48()->x() = 0;
        self->triple_48()->y() = 0;
        self->triple_48()->z() = 0;
        self->byte_29() = 0;
        self->main_state() = running;
    run:
        JOIN(0x8012E400, 6);
        colour = self->colour();
        // The top byte is masked off because it would put the word above the limit at once.
        if ((u32(colour) & 0x00FFFFFF) > ramp_end) goto ramp_over;
        BLOCK(0x8012E424, 28);
        self->byte_01() = 1;
        {
            const u32 step = self->colour_step();
            const s32 top = self->top_byte_source();
            // Masking the sum keeps a carry out of the top byte, which receives the value from
            // before its fall: 127, 109, 91, then 73.
            self->colour() = ((u32(colour) + step) & 0x00FFFFFF) | (u32(top) << 24);
            self->top_byte_source() = top - top_byte_fall;
            if (step > step_floor) self->colour_step() = step - step_shrink;
        }
        goto leave;
    ramp_over:
        BLOCK(0x8012E418, 3);
        self->main_state() = state_2;
        goto leave;
    later:
        BLOCK(0x8012E494, 2);
        // States 2 and 3 reach resident_8007A624, so that call comes one call after the ramp ends.
        if (u32(state) >= state_3 + 1) goto leave;
        BLOCK(0x8012E49C, 2);
        CALL(resident_8007A624(self), 0x8012E4A4);
    leave:
        BLOCK(0x8012E4A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::effect_behaviours

BODY(stage_e, func_8012E370, stage_e::effect_behaviours::colour_ramp());
