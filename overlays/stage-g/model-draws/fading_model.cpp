// The fading model of stage G: it fades in from the far colour while its texture scrolls through six steps, and,
// once something outside sends it on, fades out again and ends. Its draw shows the model a quarter turn round, and a
// second model beside it when its flag is set.
#include "game/effects.h"

namespace stage_g::model_draws {
namespace {

using namespace effects;

struct FadingModel : EffectActor {
    FIELD(u8, with_second_model, 0x2B)
    FIELD(u32, colour, 0x50)        // three colour bytes, then a 0; place_effect reads them
    FIELD(u32, fade_level, 0x58)    // toward the far colour: 4096 is all of it
    FIELD(u32, scroll_phase, 0x5C)  // of the texture
};

/// FadingModel::main_state.
enum Life : u8 { setting_up, fading_in, fading_out, ending };
/// FadingModel::state while it fades in.
enum FadeIn : u8 { falling, faded_in };

constexpr u32 dim_grey = 0x00303030, full_fade = 4096, fade_in_step = 256, fade_out_step = 273;
constexpr u32 scroll_step = 32, scroll_end = 192;
constexpr s32 model_bias = -20;
constexpr Address first_model = 0x801386BC, second_model = 0x80138794;

/// a0: the model. One call of its life: set-up runs on into the fade-in in the same call.
Answer live() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<FadingModel> self{a0};
    constexpr Int life{v1}, one{a1}, level{v0}, phase{v0};

    ROUTINE(0x80127678, 6) {
        frame.open();
        life = self->main_state();
        one = 1;
        if (life == fading_in) goto fade_in;
        BLOCK(0x80127690, 2);
        if (s32(life) >= 2) goto later_life;
        BLOCK(0x80127698, 2);
        if (life == setting_up) goto set_up;
        BLOCK(0x801276A0, 2);
        goto leave;
    later_life:
        BLOCK(0x801276A8, 3);
        if (life == fading_out) goto fade_out;
        BLOCK(0x801276B4, 2);
        if (life == ending) goto end_step;
        BLOCK(0x801276BC, 2);
        goto leave;

    set_up:
        BLOCK(0x801276C4, 10);
        self->colour() = dim_grey;
        self->frame_flag() = one;
        self->fade_level() = full_fade;
        self->scroll_phase() = 0;
        self->rotation()->xy_word() = 0;
        self->rotation()->z_word() = 0;
        self->main_state() = fading_in;
        self->state() = falling;

    fade_in:
        JOIN(0x801276EC, 4);
        self->frame_flag() = one;
        if (self->state() != falling) goto scroll;
        BLOCK(0x801276FC, 4);
        level = self->fade_level();
        // A level that is no multiple of the step never reads 0: it wraps and goes on falling.
        if (level == 0) goto faded;
        BLOCK(0x8012770C, 2);
        self->fade_level() = level - fade_in_step;
        goto scroll;
    faded:
        BLOCK(0x80127714, 2);
        self->state() = faded_in;
    scroll:
        JOIN(0x8012771C, 7);
        phase = self->scroll_phase() + scroll_step;
        self->scroll_phase() = phase;
        if (u32(phase) < scroll_end) goto leave;
        BLOCK(0x80127738, 2);
        self->scroll_phase() = 0;
        goto leave;

    fade_out:
        BLOCK(0x80127740, 5);
        self->frame_flag() = one;
        level = self->fade_level();
        if (u32(level) > full_fade) goto faded_out;
        BLOCK(0x80127754, 3);
        self->fade_level() = level + fade_out_step;
        goto leave;
    faded_out:
        BLOCK(0x80127760, 3);
        self->main_state() = ending;
        goto leave;

    end_step:
        BLOCK(0x8012776C, 2);
        CALL(release_actor(self), 0x80127774);
    leave:
        BLOCK(0x80127774, 4);
        return frame.ret();
    }
}

/// a0: the model. Draws it a quarter turn round at its fade level, and the second model at its own angles.
Answer draw() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<FadingModel> self{s0};
    constexpr Int position{s3}, colour{s2}, angles{s1};

    ROUTINE(0x80127784, 26) {
        frame.open();
        self = a0;
        position = word(self) + 0x2C;
        colour = word(self) + 0x50;
        angles = word(self) + 0x48;
        set_far_colour_black();
        parameter_word_90 = self->fade_level();
        self->rotation()->y() = u16(self->rotation()->y()) + quarter_turn;
        CALL(place_effect(Ptr<ShortVector>{u32(position)}, colour, angles), 0x801277EC, 9);
        self->rotation()->y() = u16(self->rotation()->y()) - quarter_turn;
        CALL(draw_effect_model(first_model, model_bias, self->scroll_phase()), 0x80127810, 4);
        if (self->with_second_model() == 0) goto leave;
        BLOCK(0x80127820, 3);
        CALL(place_effect(Ptr<ShortVector>{u32(position)}, colour, angles), 0x8012782C, 6);
        CALL(draw_effect_model(second_model, model_bias, self->scroll_phase()), 0x80127844);
    leave:
        BLOCK(0x80127844, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::model_draws

BODY(stage_g, func_80127678, stage_g::model_draws::live());
BODY(stage_g, func_80127784, stage_g::model_draws::draw());
