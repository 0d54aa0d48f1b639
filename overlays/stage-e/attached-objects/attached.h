// What the two images that stay with a parent record share: their spawn and their set-up.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage-e/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_e_attached {

using namespace table_set_up_actor;

enum AttachedState : u8 { setting_up, attached, stepping_off, released };

/// The allocator's arguments for either image.
inline constexpr int image_pool = 0, image_category = 3, image_kind = 15;
inline constexpr s8 image_depth_bias = -16;
inline constexpr Cell<u32> attached_images = resource_ptr_table[10];

/// An image that the parent word holds to its parent.
struct AttachedImage : TableSetUpActor {};

/// The set-up that both images share, up to the image's own fields.
inline void set_up_image(Ptr<AttachedImage> self) {
    self->main_state() = attached;
    self->flags_0B() = set_up_16;
    self->flags_0D() = 1;
    self->half_5C() = 0;
    self->byte_47() = 0;
    self->half_5A() = 0;
    self->byte_08() = image_depth_bias;
}

}  // namespace stage_e_attached
