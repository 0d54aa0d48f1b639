// The sprite routine whose entry the swinging object's form 1 stores at +0x7C: it draws the frame that its cursor
// points at, at the record's position with a random drawing parameter, and moves the cursor to the drawing call's
// result, or back to the first frame when that is 0.
#include "game/effects.h"
#include "game/transform.h"

namespace stage_z_swinging_object {
namespace {

using namespace effects;

/// The record that this routine receives; the swinging object's form 1 stores the routine's entry at its +0x7C.
struct CursorImage : Actor {
    FIELD(u8, gate, 0x5E)  // 0: no drawing
    FIELD(u32, frame_cursor, 0x78)
};

/// The header word in front of the image sequence's frames, which this routine reads as two halfwords and packs again.
struct HeaderWord : Record {
    FIELD(u16, low, 0)
    FIELD(u16, high, 2)
};

constexpr FrameTable image_sequence{0x8013F818};
constexpr Address first_frame = image_sequence.frames();
constexpr Ref<HeaderWord> header_word{s5};
constexpr s32 projection_offset = -50, random_shift = 6, draw_param_base = 512;

constexpr LocalRecord<ShortVector> point{16};

constexpr Ref<CursorImage> self{s0};
constexpr Int low_half{s3}, high_half{s2}, old_cursor{s1}, next_frame{v0}, refused{v0}, random{v0};

Answer draw_cursor_frame() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};

    ROUTINE(0x8013A5F0, 17) {
        frame.open();
        self = a0;
        header_word = image_sequence.address, s4 = 0x1F800000;
        low_half = header_word->low();
        high_half = header_word->high();
        old_cursor = self->frame_cursor();
        if ((v0 = self->gate()) == 0) goto finish;
        BLOCK(0x8013A634, 10);
        point->x() = self->x();
        point->y() = self->y();
        point->z() = self->z();
        CALL(resident_800329E0(6), 0x8013A65C, 8);
        a2 = 0, a3 = 0, t0 = 0;
        set_far_colour(a2, a3, t0);
        CALL(resident_rand(), 0x8013A67C, 9);
        draw_param = (random >> random_shift) + draw_param_base;
        load_point(point);
        CALL(resident_800317CC(projection_offset), 0x8013A6A0, 2);
        if (refused != 0) goto finish;
        BLOCK(0x8013A6A8, 9);
        {
            const s32 doubled = draw_scale_x << 1;
            draw_scale_x = doubled;
            draw_scale_y = doubled;
        }
        CALL(resident_80027A4C(old_cursor, low_half | high_half << 16), 0x8013A6CC, 2);
        self->frame_cursor() = next_frame;
        if (next_frame == 0) {
            BLOCK(0x8013A6D4, 2);
            next_frame = first_frame;
            self->frame_cursor() = next_frame;
        }
    finish:
        JOIN(0x8013A6DC, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8013A5F0, stage_z_swinging_object::draw_cursor_frame());
