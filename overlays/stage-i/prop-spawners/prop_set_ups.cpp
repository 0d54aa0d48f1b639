// Set-ups of stage I's props that stand alone, each doing what one set-up entry of the props' behaviour routine does:
// three give the prop a sprite, four a model of the stage's bank.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-i/props.h"
#include "game/stage-i/routines.h"

namespace stage_i::prop_set_ups {
namespace {

/// The sprite set-ups: the prop's images, the descriptor table and the sprite within it.
constexpr s32 late_sprite = 1, first_sprite = 2, common_sprite = 356;
constexpr u8 sprite_draw_type = 16;

/// The stage's model bank, and the models of the model set-ups.
constexpr s32 stage_bank = 12;
constexpr s32 placed_model = 8, cylinder_model = 10, gated_model = 11, plain_model = 41;

/// Below this stretch of the area the gated model's prop goes at once.
constexpr u8 first_gated_section = 4;

/// The contact cylinder of the cylinder model's prop.
constexpr s16 cylinder_reach = 160, cylinder_width = 320, cylinder_top = 400, cylinder_height = 400;

/// Where the placed model stands, as integer halves.
constexpr s16 placed_x = 17581, placed_y = -1472, placed_z = 7641;
/// The sound that it starts with.
constexpr s32 placed_sound = 28, placed_sound_second = -15, placed_sound_third = -50;

inline void face_nowhere(Ptr<Actor> prop) {
    prop->rotation_x() = 0;
    prop->heading() = 0;
    prop->rotation_z() = 0;
}

/// Gives the prop the images of `images` and the sprite `sprite` of `table`, then puts it at its first frame.
Answer set_up_sprite(Cell<u32> images, Address table, s32 sprite) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80112394, 11) {
        frame.open();
        self = a0;
        a1 = table;
        v0 = images;
        a2 = sprite;
        self->resource() = v0;
        CALL(set_up_from_table(self, table, sprite), 0x801123C0, 9);
        self->half_5C() = 0;
        self->flags_0B() = sprite_draw_type;
        self->heading_copy() = 0;
        self->byte_47() = 0;
        return frame.ret();
    }
}

/// The gated model: only from the fourth stretch of the area on, else the prop is released at once.
Answer set_up_gated_model() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};
    constexpr Int section{v0};

    ROUTINE(0x801120BC, 8) {
        section = area_section;
        frame.open();
        self = a0;
        if (u32(section) >= first_gated_section) goto attach;
        BLOCK(0x801120DC, 3);
        self->main_state() = Life::released;
        goto epilogue;
    attach:
        BLOCK(0x801120E8, 4);
        CALL(resident_80051B70(self, stage_bank, gated_model), 0x801120F8, 6);
        {
            const u16 heading = self->heading();
            self->set_up_marker() = 1;
            self->vertical_acceleration() = 0;
            self->set_up_flag() = 1;
            self->heading_copy() = heading;
        }
    epilogue:
        JOIN(0x80112110, 4);
        return frame.ret();
    }
}

/// The cylinder model, with its contact cylinder.
Answer set_up_cylinder_model() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80112218, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, stage_bank, cylinder_model), 0x80112234, 13);
        self->flags() = ActorFlag::active;
        self->reach() = cylinder_reach;
        self->half_82() = cylinder_width;
        self->vertical_offset() = cylinder_top;
        self->height() = cylinder_height;
        return frame.ret();
    }
}

/// The placed model: at its fixed place, unturned, with its sound.
Answer set_up_placed_model() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x80112598, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, stage_bank, placed_model), 0x801125B4, 14);
        a0 = placed_sound, a1 = placed_sound_second, a2 = placed_sound_third;
        self->x() = placed_x;
        self->y() = placed_y;
        self->z() = placed_z;
        face_nowhere(self);
        self->run_counter() = 0;
        CALL(play_sound(placed_sound, placed_sound_second, placed_sound_third), 0x801125EC, 4);
        return frame.ret();
    }
}

/// The plain model, unturned.
Answer set_up_plain_model() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Prop> self{s0};

    ROUTINE(0x8011273C, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, stage_bank, plain_model), 0x80112758, 7);
        face_nowhere(self);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::prop_set_ups

using namespace stage_i::prop_set_ups;

BODY(stage_i, func_801120BC, set_up_gated_model());
BODY(stage_i, func_80112218, set_up_cylinder_model());
BODY(stage_i, func_80112394, set_up_sprite(resource_800ECF80, stage_sprite_descriptors, first_sprite));
BODY(stage_i, func_80112488, set_up_sprite(resource_ptr_table[0], image_ptr_table.address, common_sprite));
BODY(stage_i, func_80112598, set_up_placed_model());
BODY(stage_i, func_8011273C, set_up_plain_model());
BODY(stage_i, func_801127C0, set_up_sprite(resource_800ECF80, stage_sprite_descriptors, late_sprite));
