// The step of the house with the machine, two of whose parts fade away once the machine has opened.
#include "overlays/stage-a/houses/house.h"

using namespace houses;

namespace {

enum State { awaiting_opening, fading, awaiting_finish };

constexpr int machine_opened = 5;  // turning_object_stage
constexpr int fading_draw_mode = 70;
constexpr Address fade_parts = 0x80125FF4;  // no module holds this state's code

// The module cuts the routine into four bodies, which hand these on.
constexpr Ref<House> self{a0};
constexpr Int page{v0}, state{v1}, one{a1};

u8 machine_stage() { return at<u8>(word(page) + (turning_object_stage.address - progress_page)); }

Answer machine_house() {
    ROUTINE(0x80125F6C, 4) {
        state = self->state();
        one = 1, v0 = state < awaiting_finish;
        if (state == fading) return leave(fade_parts);
        BLOCK(0x80125F7C, 2);
        if (state < awaiting_finish) {
            BLOCK(0x80125F84, 2);
            page = progress_page;
            IF (state == awaiting_opening, AND(0x80125FA8, 4, machine_stage() == machine_opened)) {
                BLOCK(0x80125FB8, 15);
                self->flags_0D() |= object_steps::own_draw_modes;
                self->part(1)->byte_3F() = fading_draw_mode;
                self->part(2)->byte_3F() = fading_draw_mode;
                ++self->state();
                return ret();
            }
        } else {
            BLOCK(0x80125F94, 3);
            page = progress_page;
            if (state != awaiting_finish) {
                BLOCK(0x80125FA0, 2);
                return ret();
            }
            BLOCK(0x80126064, 4);
            if (machine_stage() == machine_finished) {
                BLOCK(0x80126074, 7);
                self->part_count() = one;
                self->state() = machine_gone;
                self->flags_0D() &= ~object_steps::own_draw_modes;
                return ret();
            }
        }
        BLOCK(0x80125F8C, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80125F6C, machine_house());
