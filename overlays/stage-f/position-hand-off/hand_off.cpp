// A routine that has the resident program draw its fixed model at the foot of an actor's contact cylinder, scaled
// by the cylinder's reach. (Stage F's other hand-off, which draws a record's own model from its own words, is the
// placed-model drawer of stage Z.)
#include "game/effects.h"

namespace stage_f_hand_off {
namespace {

using namespace effects;

/// Three bytes in the scratchpad that the placement takes as its scale.
struct ByteScale : Record {
    FIELD(u8, x, 0)
    FIELD(u8, y, 1)
    FIELD(u8, z, 2)
};
constexpr Ptr<ByteScale> byte_scale{0x1F800094};
constexpr u8 byte_scale_y = 16;

constexpr s32 fixed_model_depth_bias = -20;

/// Places the resident program's fixed model at the actor's position, moved down by the cylinder's height less its
/// top, and draws it.
Answer draw_fixed_model() {
    constexpr Frame frame{32, 24, ra};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Ref<Actor> self{a0};
    constexpr Int quarter{a3};

    STORES(0x801150F4, 0x80115104, 0x8011511C, 0x80115134, 0x80115138, 0x80115140, 0x80115148);
    ROUTINE(0x801150DC, 28) {
        frame.open();
        point->x() = self->x();
        point->y() = u16(self->y()) + u16(self->height()) - u16(self->vertical_offset());
        {
            const s32 reach = self->reach();
            quarter = reach >> 2;
            const s32 scale = (reach - (reach >> 2)) >> 3;
            byte_scale->x() = scale;
            byte_scale->z() = scale;
            byte_scale->y() = byte_scale_y;
        }
        point->z() = self->z();
        CALL(place_effect(point, byte_scale, self->rotation()), 0x8011514C, 6);
        CALL(draw_effect_model(resident_8009FAE8, fixed_model_depth_bias), 0x80115164, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_hand_off

BODY(stage_f, func_801150DC, stage_f_hand_off::draw_fixed_model());
