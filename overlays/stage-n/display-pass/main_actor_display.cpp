// The main actor's display step: its colours from its colour mode and the scratchpad's phase, then its transform and
// its parts' from its parent's, and its hand-over to resident_8003CCA4 when its byte +1 is nonzero.
#include "game/game.h"
#include "game/stage-n/routines.h"

namespace stage_n::display_pass {
namespace {

/// The main actor as its display step sees it.
struct ColouredMainActor : MainActor {
    FIELD(u8, colour_mode_byte, 0x0D)
    TABLE(u8, colour_bytes, 0x18)  // three components
};

/// Bits of ColouredMainActor::colour_mode_byte. Any of `mode_bits` turns the mode on; `mode_on` marks it on.
struct ColourMode {
    enum : u8 { mode_on = 0x02, flash = 0x10, hold = 0x20, dim = 0x40, pulse = 0x80, mode_bits = pulse | dim | flash };
};

constexpr u8 flash_colour = 0xD0, colour_0x80 = 0x80, colour_0x20 = 0x20, pulse_base = 48;

constexpr Ref<ColouredMainActor> self{s0};
constexpr Int mode{v0}, phase{v1}, colour{a1}, sine{v0};

void set_colour_bytes(u8 value) {
    self->colour_bytes(0) = value;
    self->colour_bytes(1) = value;
    self->colour_bytes(2) = value;
}

/// The pulse's angle covers 0 to 1920 of the turn, so +0x18 rises from 48 to 112.
void set_pulse_angle() {
    a0 = colour_phase_byte;
    a0 = (a0 & 0x0F) << 7;
}

void set_pulse_colour_bytes() {
    self->colour_bytes(0) = (s16(sine) >> 6) + pulse_base;
    colour = colour_0x20;
    self->colour_bytes(1) = colour;
    self->colour_bytes(2) = colour;
}

Answer display_main_actor() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80109CE0, 10) {
        frame.open();
        self = main_actor;
        mode = self->colour_mode_byte();
        if ((mode & ColourMode::mode_bits) != 0) goto mode_on;
        BLOCK(0x80109D08, 2);
        self->colour_mode_byte() = 0;
        goto update;

    mode_on:
        BLOCK(0x80109D10, 3);
        mode |= ColourMode::mode_on;
        self->colour_mode_byte() = mode;
        if (mode & ColourMode::hold) goto update;
        BLOCK(0x80109D1C, 3);
        if (!(mode & ColourMode::flash)) goto no_flash;

        BLOCK(0x80109D28, 5);
        phase = colour_phase_byte;
        if ((phase & 0x30) != 0) goto not_flash_phase;
        BLOCK(0x80109D3C, 3);
        colour = flash_colour;
        if ((phase & 3) >= 2) goto set_all_colour_bytes;
    not_flash_phase:
        BLOCK(0x80109D48, 5);
        mode = self->colour_mode_byte();
        if (!(mode & ColourMode::pulse)) goto flash_without_pulse;
        BLOCK(0x80109D5C, 5);
        set_pulse_angle();
        CALL(resident_sin(a0), 0x80109D70, 8);
        set_pulse_colour_bytes();
        goto update;
    flash_without_pulse:
        BLOCK(0x80109D90, 2);
        colour = colour_0x80;
        if (!(mode & ColourMode::dim)) goto set_all_colour_bytes;
        BLOCK(0x80109D98, 2);
        colour = colour_0x20;
        goto set_all_colour_bytes;

    no_flash:
        BLOCK(0x80109DA0, 3);
        colour = colour_0x20;
        if (!(mode & ColourMode::pulse)) goto set_all_colour_bytes;
        BLOCK(0x80109DAC, 5);
        set_pulse_angle();
        CALL(resident_sin(a0), 0x80109DC0, 8);
        set_pulse_colour_bytes();
        goto update;

    set_all_colour_bytes:
        BLOCK(0x80109DE0, 3);
        set_colour_bytes(colour);
    update:
        JOIN(0x80109DEC, 3);
        CALL(follow_parent(self), 0x80109DF8, 4);
        if (self->byte_01() != 0) {
            BLOCK(0x80109E08, 2);
            CALL(resident_8003CCA4(self), 0x80109E10);
        }
        BLOCK(0x80109E10, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::display_pass

BODY(stage_n, func_80109CE0, stage_n::display_pass::display_main_actor());
