// An object of stage G drawn as a sprite, which shows while the main actor is inside one room: it waits for room 3,
// keeps its sprite mode each frame while the room lasts, and waits again once it is left. Closing it ends its sprite.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/sprite_actor.h"
#include "game/stage-g/assets.h"
#include "game/stage_objects.h"

namespace stage_g::room_sprite_object {
namespace {

struct RoomSprite : sprite_actor::SpriteActor {
    FIELD(u16, sprite_setting, 0x68)  // given with the sprite; the body itself never reads it
};

enum Lifecycle : u8 { setting_up, running, closing, ending };
enum Step : u8 { waiting, showing };
/// Actor::flags as the steps leave it.
enum Presence : u8 { present = 1, set_aside = 2 };

constexpr u8 shown_room = 3;
constexpr s32 sprite = 5, sprite_mode = 0;
constexpr u16 setting = 121;
constexpr s32 closing_event = 79;

/// The driver that the game runs once a frame for the object.
Answer run() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<RoomSprite> self{s0};
    constexpr Int life{a0}, step{s1};

    STORES(0x8011C104, 0x8011C10C, 0x8011C110, 0x8011C164, 0x8011C174, 0x8011C184, 0x8011C18C, 0x8011C198, 0x8011C1A0,
           0x8011C1A4, 0x8011C1A8, 0x8011C1AC, 0x8011C1B0, 0x8011C1B4, 0x8011C1B8, 0x8011C1C0, 0x8011C214, 0x8011C220,
           0x8011C238, 0x8011C240, 0x8011C24C, 0x8011C280);
    ROUTINE(0x8011C100, 9) {
        frame.open();
        self = a0;
        life = self->main_state();
        v0 = life < 2;
        if (life == running) goto run_step;
        RUN(0x8011C124, 0x8011C150, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(setting_up) goto set_up;
        WHEN(closing) goto close;
        WHEN(ending) goto release;
        else {
            v0 = 3;  // the compare tree's last constant
            goto leave;
        }

    set_up:
        BLOCK(0x8011C158, 8);
        self->palette() = 0;
        self->resource() = v0 = sprite_images;
        CALL(attach_sprite(self, stage_g_sprite_table, sprite), 0x8011C178, 19);
        self->flags_0B() = sprite_actor::plain_sprite;
        self->sprite_setting() = setting;
        self->flags() = set_aside;
        self->flags_0D() = 0;
        self->flip() = 0;
        self->depth_bias() = 0;
        self->spin() = 0;
        self->reach() = 50;
        self->width() = 100;
        self->top() = 50;
        self->height() = 100;
        CALL(resident_8004B354(self, sprite_mode), 0x8011C1C4, 2);
        goto next_lifecycle;

    run_step:
        BLOCK(0x8011C1CC, 4);
        step = self->state();
        v0 = s32(progress_page);
        if (step == waiting) goto wait;
        BLOCK(0x8011C1DC, 2);
        if (step == life) goto show;
        BLOCK(0x8011C1E4, 2);
        goto leave;

    wait:
        BLOCK(0x8011C1EC, 5);
        v1 = s32(progress_flags);
        {
            const u8 inside = entry_flag;
            v0 = 3;
            if (inside == 0) goto leave;
        }
        BLOCK(0x8011C200, 4);
        v1 = entry_byte;
        if (v1 != shown_room) goto leave;
        BLOCK(0x8011C210, 5);
        v0 = self->state();
        self->flags() = u8(life);
        v0 = v0 + 1;
        self->state() = u8(v0);
        goto leave;

    show:
        BLOCK(0x8011C224, 4);
        v0 = entry_flag;
        a0 = self;
        if (v0 != 0) goto keep_showing;
        BLOCK(0x8011C234, 4);
        self->flags() = v0 = set_aside;
        self->state() = waiting;
        goto leave;
    keep_showing:
        BLOCK(0x8011C244, 2);
        CALL(resident_8004B374(self, sprite_mode), 0x8011C24C, 3);
        self->visible() = u8(step);
        CALL(stage_objects::show_object(self), 0x8011C258, 2);
        goto leave;

    close:
        BLOCK(0x8011C260, 2);
        CALL(resident_80040B48(closing_event), 0x8011C268, 2);
        CALL(resident_8004A3D4(self), 0x8011C270);
    next_lifecycle:
        BLOCK(0x8011C270, 5);
        v0 = self->main_state();
        v0 = v0 + 1;
        self->main_state() = u8(v0);
        goto leave;

    release:
        BLOCK(0x8011C284, 2);
        CALL(release_actor(self), 0x8011C28C);
    leave:
        BLOCK(0x8011C28C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::room_sprite_object

BODY(stage_g, func_8011C100, stage_g::room_sprite_object::run());
