// A sprite at a record's point: the resident program projects the point, and only a point that shows gets the
// record's sprite, drawn square at the size that the projection left.
#include "game/draw.h"
#include "game/effects.h"

namespace stage_w::point_sprite {
namespace {

using namespace effects;

/// Any record with an actor's whole-unit position that keeps a sprite for this routine.
struct SpriteHolder : Actor {
    FIELD(u32, sprite, 0x78)  // what the drawer is handed; 0: nothing to draw
};

/// The overlay's word that goes to the drawer with every sprite.
constexpr Cell<u32> sprite_word{0x8011C6F0};
constexpr s32 depth_bias = -20;

/// a0: the record.
Answer draw_sprite_at_point() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Ref<SpriteHolder> self{s0};
    constexpr Int sprite{s1}, hidden{v0}, word_for_drawer{a1}, size{a2};

    ROUTINE(0x8011353C, 8) {
        frame.open();
        self = a0;
        sprite = self->sprite();
        if (sprite == 0) goto leave;
        BLOCK(0x8011355C, 2);
        CALL(set_up_projection(), 0x80113564, 12);
        copy_position(point, self);
        gte::load(gte::VXY0, point->xy_word());
        gte::load(gte::VZ0, point->z_word());
        CALL(project_effect_point(depth_bias), 0x80113594, 2);
        if (hidden != 0) goto leave;
        BLOCK(0x8011359C, 12);
        size = draw_scale_x;
        word_for_drawer = sprite_word;
        draw_param = 0;
        draw_scale_y = size;
        CALL(draw_image(sprite, word_for_drawer, size), 0x801135CC);
    leave:
        BLOCK(0x801135CC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_w::point_sprite

BODY(stage_w, func_8011353C, stage_w::point_sprite::draw_sprite_at_point());
