// Hands the record's +0x2C, level word and rotation to resident_800321D8, then draws the model data at 0x8013FA88,
// with draw_param from the record's +0x54.
#include "game/effects.h"

namespace {

using namespace effects;

struct FixedModelActor : EffectActor {
    FIELD(u32, level_word, 0x50)
    FIELD(u32, param_54, 0x54)
};

constexpr Address model_data = 0x8013FA88;

constexpr Ref<FixedModelActor> self{a2};

Answer draw_fixed_model() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8013A3F8, 16) {
        frame.open();
        self = a0;
        t0 = t1 = t2 = 0;  // the far colour is written from these
        set_far_colour(t0, t1, t2);
        draw_param = self->param_54();
        // The set-up call, then the drawing call.
        CALL(resident_800321D8(self->short_position(), self->level_word().address, self->rotation()), 0x8013A438, 6);
        CALL(resident_80027768(model_data, 0, 0, 0), 0x8013A450, 3);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013A3F8, draw_fixed_model());
