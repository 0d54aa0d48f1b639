// An object that the saved game remembers being hit: until then it keeps a sprite beside it and, while it is tested,
// rises and spins until the ground probe meets it; the hit bursts its model, counts on the sprite and is saved.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::hit_flag_object {
namespace {

/// The record whose model the hit bursts.
struct ModelHolder : Record {
    FIELD(u32, model, 0x40)
};

struct HitFlagObject : Actor {
    FIELD(Ptr<Actor>, sprite, 0x10)  // the sprite that counts its hits
    FIELD(u8, test_phase, 0x05)      // the hit test runs in phases 2 and 3
    FIELD(u16, spin, 0x58)
    FIELD(Ptr<ModelHolder>, model_holder, 0xC0)
};

/// Bits of progress_800BF9BA.
struct HitFlag {
    enum : u8 {
        hit = 1,         // it has been hit: it never comes back
        sprite_gone = 2  // the sprite that marks where it stood has been taken too
    };
};

enum State : u8 { setting_up, live, tested, released };
enum SpriteMode : u8 { counting_sprite, marking_sprite };

constexpr u8 placed_flags = 1, first_tested_phase = 2, last_tested_phase = 3;
constexpr int model_bank = 12, model = 91;
constexpr u16 spin_step = 0x200, rise_step = 0x20;
constexpr s32 burst_speed = 2048, burst_style = 24;
constexpr int hit_sound = 131, hit_sound_second = 8;

constexpr Ref<HitFlagObject> self{s0};
constexpr Int answer{v0};

/// Its record once its model is attached: the extents are read back as they are stored, for the foot depth.
void prepare() {
    self->flags() = placed_flags;
    self->reach() = 64;
    self->height() = 128;
    const s16 height = self->height();
    self->vertical_offset() = 128;
    const s16 offset = self->vertical_offset();
    self->half_82() = 128;
    const u8 life = self->main_state();
    self->contact() = 0;
    self->rotation_x() = 0;
    self->rotation_z() = 0;
    self->main_state() = life + 1;
    a0 = self, a1 = height - offset, a2 = 0, a3 = 0;
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1}, flags{v1}, phase{v1};
    constexpr Ref<Actor> sprite{v0};

    ROUTINE(0x80120160, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80120180, 0x801201AC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(setting_up) {
            BLOCK(0x801201B4, 5);
            flags = progress_800BF9BA;
            if (!(flags & HitFlag::hit)) {
                BLOCK(0x801201C8, 3);
                CALL(spawn_four_variant_object(self, counting_sprite), 0x801201D4, 2);
                self->sprite() = sprite;
                BLOCK(0x80120220, 4);
                CALL(resident_80051B70(self, model_bank, model), 0x80120230, 2);
                if (answer) goto leave;
                BLOCK(0x80120238, 20);
                prepare();
                CALL(resident_80041194(self, a1, 0, 0), 0x80120288, 2);
                goto leave;
            }
            BLOCK(0x801201DC, 2);
            if (flags & HitFlag::sprite_gone) {
                BLOCK(0x80120218, 2);
                self->main_state() = released;
                goto leave;
            }
            JOIN(0x801201E4, 3);
            CALL(spawn_four_variant_object(self, marking_sprite), 0x801201F0, 10);
            // The game writes through the answer unseen; with no record free there is nowhere to mark the place.
            if (sprite) {
                sprite->x() = self->x();
                sprite->y() = self->y();
                sprite->z() = self->z();
            }
            self->main_state() = released;
            goto leave;
        }
        WHEN(tested) {
            BLOCK(0x80120290, 5);
            phase = s8(self->test_phase());
            if (phase >= last_tested_phase + 1) goto live_step;
            BLOCK(0x801202A4, 2);
            if (phase < first_tested_phase) goto live_step;
            BLOCK(0x801202AC, 7);
            self->spin() = self->spin() + spin_step;
            self->y() = u16(self->y()) + rise_step;
            CALL(resident_8004766C(self), 0x801202C8, 8);
            // The depth is taken to a halfword here, unlike the set-up's.
            CALL(probe_for_ground(self, 0, s16(stage_objects::foot_depth(self))), 0x801202E8, 2);
            if (!answer) goto live_step;
            BLOCK(0x801202F0, 11);
            if (Ptr<Actor> counter = self->sprite()) ++counter->selector();
            CALL(resident_80027144(self->model_holder()->model(), self->position(), burst_speed, burst_style),
                 0x8012031C, 11);
            self->main_state() = released;
            progress_800BF9BA = progress_800BF9BA | HitFlag::hit;
            CALL(play_sound(hit_sound, hit_sound_second, 0), 0x80120348);
        }
        WHEN(live) {
        live_step:
            BLOCK(0x80120348, 2);
            CALL(test_visibility(self), 0x80120350, 2);
            CALL(resident_800517F8(self), 0x80120358, 2);
        }
        WHEN(released) {
            BLOCK(0x80120360, 2);
            CALL(release_actor(self), 0x80120368);
        }
    leave:
        BLOCK(0x80120368, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::hit_flag_object

BODY(stage_z, func_80120160, stage_z::hit_flag_object::behave());
