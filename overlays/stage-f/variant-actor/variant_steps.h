// The steps that the variant actor's behaviour routine does inline and its stand-alone handlers do on their own: the
// sprite set-ups and the placement ahead of a parent.
#pragma once

#include "game/variant_actor.h"

namespace stage_f_variant {

/// The numbers of the sprite set-ups in variant_sprite_table, and the model that the model variants take.
inline constexpr int fixed_sprite = 12, waiting_sprite = 13, plain_sprite = 7, lit_sprite = 16;
inline constexpr int model_bank = 12, sweeping_model = 20, pulsing_model = 55;
inline constexpr u8 sprite_draw_type = 16, lit_shade = 240;

/// Where the fixed sprite stands.
inline constexpr s16 fixed_sprite_x = 1662, fixed_sprite_y = -2800, fixed_sprite_z = 6850;

/// The distance of a placement ahead of a parent, for a sine or cosine scaled by 4096. The game multiplies with
/// shifts and adds in 32 bits, and the shift takes the floor.
inline constexpr s32 placement_distance = 50;
inline s32 fifty_along(s32 ratio) { return s32(u32(ratio) * 50) >> 12; }

/// What the fixed sprite's set-up writes once attach_sprite has returned.
inline void finish_fixed_sprite(Ptr<VariantActor> self) {
    self->draw_type() = sprite_draw_type;
    self->x() = fixed_sprite_x;
    self->y() = fixed_sprite_y;
    self->draw_flags() = 0;
    self->sprite_step() = 0;
    self->sprite_clock() = 0;
    self->sprite_frame() = 0;
    self->sprite_shade() = 0;
    self->z() = fixed_sprite_z;
}

/// The same for the plain sprite, which keeps its place.
inline void finish_plain_sprite(Ptr<VariantActor> self) {
    self->draw_flags() = 0;
    self->sprite_step() = 0;
    self->draw_type() = sprite_draw_type;
    self->sprite_clock() = 0;
    self->sprite_frame() = 0;
    self->sprite_shade() = 0;
}

/// The last writes of the waiting and the lit sprite's set-ups.
inline void clear_sprite_animation(Ptr<VariantActor> self) {
    self->sprite_step() = 0;
    self->sprite_clock() = 0;
    self->sprite_frame() = 0;
    self->sprite_shade() = lit_shade;
}

/// The placement's x: ahead of the part, along the cosine. The part is read from the parent's link afresh.
inline void place_x_ahead(Ptr<VariantActor> self, Ptr<VariantActor> parent, s32 cosine) {
    const s32 offset = fifty_along(cosine);
    self->x() = u16(parent->part(0)->x()) + offset;
    self->y() = parent->part(0)->y();
}

/// The placement's z: the sine's part is subtracted, as z grows toward the viewer.
inline void place_z_ahead(Ptr<VariantActor> self, Ptr<VariantActor> parent, s32 sine) {
    const s32 offset = fifty_along(sine);
    self->z() = u16(parent->part(0)->z()) - offset;
}

}  // namespace stage_f_variant
