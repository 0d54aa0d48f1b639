// The grey model draw of stage G: one model drawn in a grey level of its own, with the s16 at +0x50 passed on.
#include "game/effects.h"

namespace stage_g::model_draws {
namespace {

using namespace effects;

struct GreyModel : Actor {
    NESTED(ShortVector, angles, 0x48)  // the angle triple, a2 of resident_800318A0
    FIELD(s16, value_50, 0x50)         // a3 of the model call
    FIELD(u8, grey_level, 0x56)
};

/// The colour byte triple on the stack, which resident_800318A0 takes in a1.
struct ColourBytes : Record {
    FIELD(u8, byte_0, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u8, byte_2, 2)
};

constexpr s32 model_call_a2 = -50;
constexpr Address model = 0x8013886C;

/// a0: the object.
Answer draw_grey_model() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr LocalRecord<ColourBytes> colour{16};
    constexpr Ref<GreyModel> self{s0};

    ROUTINE(0x80127860, 20) {
        frame.open();
        self = a0;
        {
            const u8 level = self->grey_level();
            colour->byte_2() = level;
            colour->byte_1() = level;
            colour->byte_0() = level;
        }
        clear_far_colour();
        parameter_word = 0;
        CALL(resident_800318A0(self->position(), colour, self->angles()), 0x801278B0, 6);
        CALL(resident_80027768(model, 0, model_call_a2, self->value_50()), 0x801278C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::model_draws

BODY(stage_g, func_80127860, stage_g::model_draws::draw_grey_model());
