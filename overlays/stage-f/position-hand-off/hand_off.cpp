// Two short routines that hand an actor's position to the resident placement routine and then have the resident
// program draw the model: one from the record's own words, one from a position built on its stack.
#include "game/effects.h"

namespace stage_f_hand_off {
namespace {

using namespace effects;

/// What the record-driven hand-off reads.
struct PlacedModel : Actor {
    FIELD(u8, phase, 0x29)  // the fourth argument of the draw
    FIELD(u32, model, 0x3C)
    FIELD(u16, depth_bias, 0x44)  // zero-extended into the draw
    NESTED(ShortVector, rotation, 0x48)
    NESTED(ShortVector, scale, 0x50)
    FIELD(u32, fade_level, 0x54)  // copied to the depth-cue level before the placement
};

/// What the stack-built hand-off reads.
struct HeightAdjusted : Actor {
    NESTED(ShortVector, rotation, 0x54)
    FIELD(s16, size, 0x80)  // source of the two outer scale bytes
    FIELD(u16, lowered_by, 0x84)
    FIELD(u16, raised_by, 0x86)
};

/// Three bytes in the scratchpad that the placement takes as its scale.
struct ByteScale : Record {
    FIELD(u8, x, 0)
    FIELD(u8, y, 1)
    FIELD(u8, z, 2)
};
constexpr Ptr<ByteScale> byte_scale{0x1F800094};
constexpr u8 byte_scale_y = 16;

constexpr Address fixed_model = 0x8009FAE8;
constexpr s32 fixed_model_depth_bias = -20;

/// Places the record's model at its own position, scale and rotation words, and draws it with no far colour.
Answer draw_at_own_position() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PlacedModel> self{s0};

    STORES(0x80114FA0, 0x80114FB8, 0x80114FDC);
    ROUTINE(0x80114F9C, 17) {
        frame.open();
        self = a0;
        fade_toward_black();
        depth_cue_level = self->fade_level();
        CALL(resident_800318A0(self->position(), self->scale(), self->rotation()), 0x80114FE0, 6);
        CALL(resident_80027768(self->model(), u16(self->depth_bias()), self->y(), self->phase()), 0x80114FF8, 4);
        return frame.ret();
    }
}

/// Places the resident program's fixed model at the actor's position, lowered and raised by its two adjustments, and
/// draws it.
Answer draw_fixed_model() {
    constexpr Frame frame{32, 24, ra};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Ref<HeightAdjusted> self{a0};
    constexpr Int quarter{a3};

    STORES(0x801150F4, 0x80115104, 0x8011511C, 0x80115134, 0x80115138, 0x80115140, 0x80115148);
    ROUTINE(0x801150DC, 28) {
        frame.open();
        point->x() = self->x();
        point->y() = u16(self->y()) + u16(self->raised_by()) - u16(self->lowered_by());
        {
            const s32 size = self->size();
            quarter = size >> 2;
            const s32 scale = (size - (size >> 2)) >> 3;
            byte_scale->x() = scale;
            byte_scale->z() = scale;
            byte_scale->y() = byte_scale_y;
        }
        point->z() = self->z();
        CALL(place_effect(point, byte_scale, self->rotation()), 0x8011514C, 6);
        CALL(resident_80027768(fixed_model, 0, fixed_model_depth_bias, 0), 0x80115164, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_hand_off

BODY(stage_f, func_80114F9C, stage_f_hand_off::draw_at_own_position());
BODY(stage_f, func_801150DC, stage_f_hand_off::draw_fixed_model());
