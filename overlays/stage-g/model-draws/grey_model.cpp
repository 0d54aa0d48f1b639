// The grey model draw of stage G: one model drawn in a grey level of its own, with the s16 at +0x50 passed on.
#include "game/effects.h"

namespace stage_g::model_draws {
namespace {

using namespace effects;

struct GreyModel : EffectActor {
    FIELD(s16, value_50, 0x50)  // a3 of the model call
    FIELD(u8, grey_level, 0x56)
};

struct ColourBytes : Record {
    FIELD(u8, red, 0)
    FIELD(u8, green, 1)
    FIELD(u8, blue, 2)
};

constexpr s32 model_call_a2 = -50;
constexpr Address model = 0x8013886C;

/// a0: the model.
Answer draw_grey_model() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr LocalRecord<ColourBytes> colour{16};
    constexpr Ref<GreyModel> self{s0};

    ROUTINE(0x80127860, 20) {
        frame.open();
        self = a0;
        {
            const u8 level = self->grey_level();
            colour->blue() = level;
            colour->green() = level;
            colour->red() = level;
        }
        set_far_colour_black();
        drawing_word_90 = 0;
        CALL(resident_800318A0(self->position(), colour, self->rotation()), 0x801278B0, 6);
        CALL(resident_80027768(model, 0, model_call_a2, self->value_50()), 0x801278C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::model_draws

BODY(stage_g, func_80127860, stage_g::model_draws::draw_grey_model());
