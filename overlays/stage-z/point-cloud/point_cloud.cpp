// Draws a cloud of points scattered about an object. The generator starts afresh from the object's seed on every
// call and the seed is never advanced, so an object whose fields stay the same gives the same cloud on every call.
// Even passes draw image entry B (0x80140010), odd passes entry A (0x80140004).
#include "game/effects.h"

namespace {

using namespace effects;

struct CloudObject : Record {
    FIELD(u16, base_x, 0x2C)
    FIELD(u16, base_y, 0x2E)
    FIELD(u16, base_z, 0x30)
    FIELD(s16, draw_bias, 0x32)  // a0 of every resident_800317CC call
    FIELD(s32, spread, 0x50)     // the spread unit W
    FIELD(u32, seed, 0x54)
};

/// The two image entries: each a word followed by a block, which the drawing call takes by address.
constexpr Cell<u32> entry_a_word{0x80140004}, entry_b_word{0x80140010};
constexpr Address entry_a_block = 0x80140008, entry_b_block = 0x80140014;
constexpr s32 points = 22, m_addend = 3, scale_shift = 8, sine_scale_shift = 12;

constexpr LocalRecord<ShortVector> point{24};
constexpr LocalTable<u32> image_words{40};   // entry B's word, then entry A's
constexpr LocalTable<u32> image_blocks{48};  // likewise
constexpr Local<s32> point_param{56};

constexpr Ref<CloudObject> self{s5};
constexpr Int generator{s4}, pass{s7}, angle{s0}, spread{s2}, radius{s1}, height_term{s3}, size_a{fp}, size_b{s6},
    refused{v0};

s32 next_number() {
    generator = 5 * word(generator) + 1;
    return generator;
}

/// 63 to 190.
s32 next_size() { return (next_number() & 0x7F) + 63; }

/// The pass's image entry: its block address is read before its word.
Call draw_chosen_image() {
    const s32 which = pass & 1;
    const u32 block = image_blocks[which];
    const u32 entry_word = image_words[which];
    return resident_80027A4C(block, entry_word, a2, draw_scale_y.address);
}

Answer draw_point_cloud() {
    constexpr Frame frame{104, 64, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x80139C0C, 28) {
        frame.open();
        self = a0;
        pass = 0;
        generator = self->seed();
        image_blocks[0] = entry_b_block;
        image_blocks[1] = entry_a_block;
        image_words[0] = entry_b_word;
        image_words[1] = entry_a_word;
        CALL(resident_800329E0(6, image_words[0]), 0x80139C7C, 1);
        radius = word(generator) & 3;
        do {
            JOIN(0x80139C80, 34);
            height_term = next_number() & 0x1F;
            angle = next_number();
            size_a = next_size();
            size_b = next_size();
            radius = radius + m_addend;
            spread = self->spread();
            radius = mul(radius, spread);
            point_param = (next_number() & 0x3FF) - 512;
            next_number();
            CALL(resident_cos(angle), 0x80139D08, 8);
            point->x() = self->base_x() + (mul(v0, radius) >> sine_scale_shift);
            CALL(resident_sin(angle), 0x80139D28, 19);
            point->z() = self->base_z() + (mul(v0, radius) >> sine_scale_shift);
            point->y() = self->base_y() + mul(spread - height_term, spread);
            gte::load(gte::VXY0, point->xy_word());
            gte::load(gte::VZ0, point->z_word());
            CALL(resident_800317CC(self->draw_bias()), 0x80139D74, 2);
            if (refused == 0) {
                BLOCK(0x80139D7C, 28);
                {
                    const s32 scale = draw_scale_x;
                    draw_param = point_param;
                    draw_scale_y = mul(scale, size_b) >> scale_shift;
                    a2 = mul(scale, size_a);
                }
                draw_scale_x = s32(a2) >> scale_shift;
                CALL(draw_chosen_image(), 0x80139DEC);
            }
            BLOCK(0x80139DEC, 4);
            pass = pass + 1;
            radius = word(generator) & 3;
        } while (pass < points);
        BLOCK(0x80139DFC, 12);
        return frame.ret(0);
    }
}

}  // namespace

BODY(stage_z, func_80139C0C, draw_point_cloud());
