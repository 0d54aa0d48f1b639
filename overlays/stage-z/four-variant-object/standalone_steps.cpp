// Three steps of the sprite variant as routines of their own, which the stage's data may run apart from its life.
#include "game/stage_objects.h"
#include "overlays/stage-z/four-variant-object/four_variant_object.h"

namespace four_variant_object {
namespace {

constexpr Ref<FourVariantObject> self{s0};

/// The sprite's set-up, without the step into its running state.
Answer set_up_sprite() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112D28, 11) {
        frame.open();
        self = a0;
        self->resource() = resource_ptr_table[sprite_resource];
        CALL(attach_sprite(self, sprite_images, 0), 0x80112D54, 10);
        clear_sprite(self);
        CALL(resident_8004B354(self, 0), 0x80112D7C, 4);
        return frame.ret();
    }
}

Answer follow() {
    ROUTINE(0x80112D8C, 12) {
        follow_parent(a0.as<FourVariantObject>());
        return ret();
    }
}

/// The one-time set-up of a sprite that does not follow, in an order of its own.
Answer set_up_once() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112DBC, 8) {
        frame.open();
        self = a0;
        if (self->done_once() == 0) {
            BLOCK(0x80112DDC, 17);
            self->done_once() = 1;
            self->flags() = ActorFlag::active;
            self->reach() = 32;
            self->width() = 64;
            self->top() = 64;
            a1 = 64 - self->reach();
            self->height() = 128;
            CALL(stage_objects::place_on_ground(self, a1, 0, 0), 0x80112E20, 2);
            self->spin() = once_spin;
        }
        BLOCK(0x80112E28, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace four_variant_object

BODY(stage_z, func_80112D28, four_variant_object::set_up_sprite());
BODY(stage_z, func_80112D8C, four_variant_object::follow());
BODY(stage_z, func_80112DBC, four_variant_object::set_up_once());
