// The number label: a point that bobs about the label's position is projected, and the label's characters are drawn
// side by side, centred on it, a glyph a character; the last two take palette value 31870 when word 0x800BF85C is
// nonzero. It retires as soon as event_step reaches 2.
#include "game/game.h"
#include "game/glyphs.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-k/objects.h"
#include "game/transform.h"

namespace stage_k::number_label {
namespace {

/// The label's own uses of the kind object's fields; its characters, their count and its base point are the kind
/// object's label fields.
struct NumberLabel : KindObject {
    FIELD(u16, glyph_x, 0x2E)  // where the resident placement routines left the current character
    FIELD(u16, glyph_y, 0x32)
    FIELD(s16, slow_counter, 0x42)
    FIELD(u8, centring_offset, 0x5F)
    TABLE(u16, cleared_halves, 0x60)  // 16 of them, not read here
};

enum Phase : u8 { set_up_pending, drawing };

constexpr s16 second_extent = 8;
constexpr int cleared_half_count = 16;
constexpr s16 bob_step = 256, bob_height = 48;
/// Drawn in place of the character before the last while word 0x800BF85C is nonzero; that character is not used.
constexpr s32 second_last_glyph = 104;
constexpr u16 palette_31806 = 31806, palette_31870 = 31870;

/// a0: the label. In phase 0 its set-up, then in phases 0 and 1 the bob, the projection and the glyphs; once event_step
/// is 2 or more, only its retirement.
Answer draw_number_label() {
    constexpr Frame frame{88, 48, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr LocalRecord<GlyphText> glyph_text{16};
    constexpr LocalRecord<GlyphAttributes> attributes{24};  // its bytes 4 to 7 are left as they are
    constexpr LocalRecord<GlyphRect> position_block{32};
    constexpr LocalRecord<ProjectedPoint> projected{40};
    constexpr Ref<NumberLabel> self{s0};
    constexpr Int index{s1}, x0{s2}, y0{s3}, glyph_words{s4}, resource{s5}, glyph_number{s6}, palette{s7};
    constexpr Int phase{v1}, count{v0}, half{v1};
    constexpr Var<s16> sine{v0};

    ROUTINE(0x80111298, 15) {
        frame.open();
        self = a0;
        if (stage_k_event_step >= 2) {
            BLOCK(0x801112D4, 3);
            self->lifecycle_byte() = Life::retiring;
            goto finish;
        }
        BLOCK(0x801112E0, 4);
        phase = self->phase();
        if (phase == drawing) goto frame_step;
        BLOCK(0x801112F0, 2);
        if (phase == set_up_pending) goto set_up;
        BLOCK(0x801112F8, 2);
        goto finish;

    set_up:
        BLOCK(0x80111300, 3);
        self->phase() = drawing;
        v1 = 0;
        do {
            JOIN(0x8011130C, 10);
            self->cleared_halves(v1) = 0;
            v1 = v1 + 1;
        } while (s32(v1) < cleared_half_count);
        BLOCK(0x80111334, 15);
        self->bob_angle() = 0;
        self->extents(1) = second_extent;
        self->slow_counter() = 0;
        self->label_call_counter() = 0;
        count = self->character_count();
        half = s32(count) / 2;
        if ((count & 1) == 0) goto even_count;
        BLOCK(0x80111370, 3);
        v0 = half * centring_step;
        goto store_offset;

    even_count:
        BLOCK(0x8011137C, 4);
        v0 = half * centring_step - centring_step / 2;
    store_offset:
        JOIN(0x8011138C, 1);
        self->centring_offset() = v0;

    frame_step:
        BLOCK(0x80111390, 7);
        v0 = u8(self->label_call_counter() + 1);
        self->label_call_counter() = v0;
        if ((v0 & 1) != 0) goto view;
        BLOCK(0x801113AC, 4);
        self->slow_counter() = self->slow_counter() + 1;
    view:
        JOIN(0x801113BC, 4);
        CALL(resident_80084660(camera_matrix), 0x801113CC, 2);
        CALL(resident_80084690(camera_matrix), 0x801113D4, 7);
        scratchpad_point->x() = self->label_x();
        CALL(resident_sin(self->bob_angle()), 0x801113F0, 16);
        scratchpad_point->y() = self->label_y() + ((bob_height * s32(sine)) >> 12);
        scratchpad_point->z() = self->label_z();
        self->bob_angle() = (self->bob_angle() + bob_step) & angle_mask;
        CALL(resident_8003F7A0(scratchpad_point, projected), 0x80111430, 13);
        attributes->projection_low_byte() = v0;
        attributes->byte_0() = 0;
        position_block->half_4() = 0;
        position_block->half_6() = 0;
        if (self->character_count() < 1) goto finish;
        BLOCK(0x80111464, 7);
        {
            const u16 x = projected->x();
            x0 = s16(x - self->centring_offset());
        }
        y0 = projected->y();
        glyph_words = glyph_table.address;
        resource = resource_ptr_table_0;
        index = 0;

    next_glyph:
        JOIN(0x80111480, 3);
        if (index != 0) goto later_glyph;
        BLOCK(0x8011148C, 3);
        CALL(resident_80071C48(self, x0, y0, 0), 0x80111498, 2);
        goto glyph_placed;

    later_glyph:
        BLOCK(0x801114A0, 3);
        CALL(resident_80071CF4(self, x0, y0, index), 0x801114AC);
    glyph_placed:
        BLOCK(0x801114AC, 11);
        position_block->x() = self->glyph_x();
        position_block->y() = self->glyph_y();
        glyph_text->character() = self->character_buffer(index);
        glyph_text->end() = 0;
        if (progress_800BF85C == 0) goto plain;
        BLOCK(0x801114D8, 6);
        if (s32(index) != self->character_count() - 2) goto not_second_last;
        glyph_number = second_last_glyph;
        palette = palette_31870;
        goto draw;

    not_second_last:
        BLOCK(0x801114F0, 3);
        if (s32(index) != self->character_count() - 1) goto plain;
        BLOCK(0x801114FC, 2);
        palette = palette_31870;
        JOIN(0x80111504, 2);
        CALL(resident_8009A1F0(glyph_text), 0x8011150C, 3);
        glyph_number = v0 + glyph_number_offset;
        goto draw;

    plain:
        BLOCK(0x80111518, 2);
        CALL(resident_8009A1F0(glyph_text), 0x80111520, 2);
        glyph_number = v0 + glyph_number_offset;
        palette = palette_31806;

    draw:
        JOIN(0x80111528, 12);
        self->palette() = palette;
        attributes->palette() = self->palette();
        CALL(resident_8007E1B8(position_block, glyph_words.table<u32>()[s16(glyph_number)], resource, attributes),
             0x80111558, 8);
        index = index + 1;
        if (s32(index) < self->character_count()) goto next_glyph;

    finish:
        BLOCK(0x80111578, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::number_label

BODY(stage_k, func_80111298, stage_k::number_label::draw_number_label());
