// Reads the controller into the steered actor's input direction and level: the axes of a pad of kind 7, else
// the direction buttons.
#include "game/actor_set.h"

namespace stage_f::steering {
namespace {

constexpr s8 button_level = 3;

/// The direction that the buttons give, in 128ths of a turn from the right, or -1 for any other set of bits.
s32 button_direction(u32 buttons) {
    switch (buttons & Pad::directions) {
        case Pad::right:
            return 0x00;
        case Pad::right | Pad::down:
            return 0x10;
        case Pad::down:
            return 0x20;
        case Pad::down | Pad::left:
            return 0x30;
        case Pad::left:
            return 0x40;
        case Pad::left | Pad::up:
            return 0x50;
        case Pad::up:
            return 0x60;
        case Pad::up | Pad::right:
            return 0x70;
        default:
            return -1;
    }
}

Answer read_input_direction() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int direction{v1};

    ROUTINE(0x8010DAB4, 28) {
        frame.open();
        self = a0;
        {
            const u32 x = u8(pad_state->axis_x());
            if (x + u8(pad_state->axis_y()) == 0 || pad_state->kind() != Pad::with_axes) goto buttons;
        }
        {
            const u8 level_8 = pad_state->level_8();
            const u8 level_9 = pad_state->level_9();
            self->input_level() = level_8 > level_9 ? level_8 : level_9;
        }
        a0 = pad_state->axis_y();
        a1 = pad_state->axis_x();
        CALL(resident_atan2(a0, a1), 0x8010DB24, 5);
        self->input_direction() = (v0 & 0xFFF) >> 5;
        goto leave;

    buttons:
        BLOCK(0x8010DB38, 50);
        direction = button_direction(button_word);
        if (direction < 0) goto no_direction;
        BLOCK(0x8010DC00, 4);
        self->input_direction() = direction;
        self->input_level() = button_level;
        goto leave;
    no_direction:
        BLOCK(0x8010DC10, 5);
        self->input_level() = 0;
        self->input_direction() = self->input_direction() | InputDirection::none;
    leave:
        JOIN(0x8010DC24, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::steering

BODY(stage_f, func_8010DAB4, stage_f::steering::read_input_direction());
BODY(stage_g, func_8010B2D0, stage_f::steering::read_input_direction());
BODY(stage_i, func_8010C160, stage_f::steering::read_input_direction());
