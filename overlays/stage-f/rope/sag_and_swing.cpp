// The hanging rope's sag and swing: it carries the load that an actor writes each frame, and once the load has left
// it swings back to rest, halving its amplitude at every full turn.
#include "overlays/stage-f/rope/rope.h"

namespace stage_f_rope {
namespace {

constexpr s32 swing_start_angle = 1024, swing_step = 240;

/// Moves the swing state by this frame's load, then clears the load for the next frame.
Answer sag_and_swing_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Rope> self{a0};
    constexpr Ref<RopeFields> fields{s0};
    constexpr Int state{v1}, one{a1};

    STORES(0x80117940, 0x80117944, 0x80117970, 0x80117984, 0x8011799C, 0x801179B0, 0x801179B8, 0x801179E8, 0x801179F4,
           0x80117A00, 0x80117A14, 0x80117A24, 0x80117A50, 0x80117A54, 0x80117A58, 0x80117A60, 0x80117A70, 0x80117A9C,
           0x80117AA0, 0x80117AA4);
    ROUTINE(0x8011793C, 7) {
        frame.open();
        state = self->swing_state();
        one = 1;
        fields = self->fields_60();
        if (state == loaded) goto carry;
        BLOCK(0x80117958, 3);
        v0 = state < 2;
        if (v0 == 0) goto swinging_or_beyond;
        BLOCK(0x80117964, 2);
        if (state == at_rest) goto rest;
        BLOCK(0x8011796C, 2);
        fields->load_flag() = 0;
        goto finish;
    swinging_or_beyond:
        BLOCK(0x80117974, 3);
        v0 = swinging;
        if (state == swinging) goto swing;
        BLOCK(0x80117980, 2);
        fields->load_flag() = 0;
        goto finish;

    rest:  // only a flag of exactly 1 counts as a load
        BLOCK(0x80117988, 4);
        v0 = self->fields_60()->load_flag();
        if (v0 != 1) goto clear_load;
        BLOCK(0x80117998, 2);
        self->swing_state() = loaded;
        goto clear_load;

    carry:
        BLOCK(0x801179A0, 4);
        v0 = swinging;
        if (self->fields_60()->load_flag() != 0) goto clear_load;
        BLOCK(0x801179B0, 3);
        self->swing_phase() = swing_to_start;
        self->swing_state() = swinging;
        goto clear_load;

    swing:
        BLOCK(0x801179BC, 4);
        v0 = self->fields_60()->load_flag();
        if (v0 != 0) goto hold_still;
        BLOCK(0x801179CC, 4);
        v0 = self->swing_phase();
        if (v0 == swing_to_start) goto start_swing;
        BLOCK(0x801179DC, 2);
        if (v0 == swing_running) goto run_swing;
        BLOCK(0x801179E4, 2);
        fields->load_flag() = 0;
        goto finish;

    start_swing:  // the release height is the sample at three quarters of a turn; this frame keeps it
        BLOCK(0x801179EC, 11);
        v1 = u16(self->fields_60()->sag_y());
        self->fields_60()->swing_angle() = swing_start_angle;
        v0 = rest_height - word(v1);
        self->fields_60()->swing_amplitude() = v0;
        v0 = self->swing_phase() + 1;
        self->swing_phase() = v0;
        goto clear_load;

    run_swing:
        BLOCK(0x80117A18, 9);
        v0 = self->fields_60()->swing_angle() + swing_step;
        self->fields_60()->swing_angle() = v0;
        v0 = s16(v0) < full_turn;
        if (v0 != 0) goto sample;
        BLOCK(0x80117A3C, 6);
        // The shift rounds down, so a negative amplitude never reaches 0 and the swing goes on for ever.
        v0 = s16(self->fields_60()->swing_amplitude()) >> 1;
        self->fields_60()->swing_amplitude() = v0;
        if (v0 != 0) goto wrap_angle;
        BLOCK(0x80117A54, 4);
        self->fields_60()->swing_amplitude() = 0;
        self->fields_60()->swing_angle() = 0;
        self->swing_state() = at_rest;
        goto sample;
    wrap_angle:
        BLOCK(0x80117A64, 4);
        v0 = self->fields_60()->swing_angle() & 0xFFF;
        self->fields_60()->swing_angle() = v0;
    sample:
        JOIN(0x80117A74, 3);
        CALL(resident_sin(s16(fields->swing_angle())), 0x80117A80, 8);
        v1 = fields->swing_amplitude();
        a2 = mul(v0, v1);
        v0 = (s32(a2) >> 12) + rest_height;
        fields->sag_y() = v0;
        goto clear_load;

    hold_still:  // the load stops the swing where it stands
        BLOCK(0x80117AA0, 1);
        fields->load_flag() = one;
    clear_load:
        JOIN(0x80117AA4, 1);
        fields->load_flag() = 0;
    finish:
        JOIN(0x80117AA8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_rope

BODY(stage_f, func_8011793C, stage_f_rope::sag_and_swing_body());
