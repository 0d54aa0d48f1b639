// The swaying strip: an object drawn as a strip of textured quads along y, a slanted foot piece and then 80-unit
// segments toward smaller y, each shifted along x by a half sine whose amplitude swings with the object's phase angle.
// While +0x29 is set, the segment whose y range holds ref_position's y sets main_actor +0x152 from its x offset.
#include "game/draw.h"
#include "game/game.h"
#include "game/main_actor.h"
#include "game/packets.h"
#include "game/part.h"
#include "game/scratchpad.h"
#include "game/vector.h"

namespace stage_h::swaying_strip {
namespace {

struct SwayingStrip : Actor {
    FIELD(u8, coupling_enable, 0x29)  // nonzero enables the main_actor coupling
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, clut_word, 0x62)
    TABLE(u16, texture_corner, 0x64)  // four u, v pairs of the segments; the last two also give the foot
    FIELD(s16, strip_width, 0x6C)
    FIELD(s16, sway_phase, 0x7C)           // the phase angle, 4096 to a turn
    FIELD(s16, sway_amplitude, 0x7E)       // 0: a straight strip
    FIELD(u16, coupling_operand_80, 0x80)  // with the segment's offset, what main_actor +0x152 is set to
    FIELD(u16, coupling_operand_82, 0x82)  // from which that is taken while bit 0 of main_actor +0x147 is clear
};

/// The first linked model record, which gives the strip its length and the base height of the height test.
struct LinkedModelRecord : Part {
    FIELD(s32, base_height, 0x30)
    FIELD(u16, strip_length, 0x3A)
};

constexpr u8 textured_quad = 0x2D;
constexpr s32 segment_height = 80, foot_dy = 50, foot_dz = 20;  // the foot's vertices 2 and 3: y + 50, z = 20
constexpr u8 foot_dv = 10;               // the foot's corners 2 and 3: the v of corners 0 and 1 + 10
constexpr s32 segments_past_length = 2;  // the loop's bound beyond the length's own segments

Call draw_strip_quad() { return resident_8003B320(strip_quad_packet, strip_quad_vertices, 0); }

void shift_vertices(s32 minus_half, s32 half, s32 offset_01, s32 offset_23) {
    strip_quad_vertices[0]->x() = minus_half + offset_01;
    strip_quad_vertices[1]->x() = half + offset_01;
    strip_quad_vertices[2]->x() = minus_half + offset_23;
    strip_quad_vertices[3]->x() = half + offset_23;
}

Answer draw_strip() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<s32> segment_count{16}, minus_half{20};
    constexpr Ref<SwayingStrip> self{s0};
    constexpr Ref<LinkedModelRecord> linked_model{s1};
    constexpr Int pass{s2}, angle_01{s3}, divisor{s4}, offset_01{s6}, offset_23{s7}, half{fp};
    constexpr Var<s16> amplitude{s5};
    constexpr Int angle_23{a0}, base{v1}, reference_y{a1};

    ROUTINE(0x801175C0, 69) {
        frame.open();
        self = a0;
        linked_model = self->linked_model_record()[0];
        strip_quad_packet->command() = textured_quad;
        half = s16(self->strip_width());
        half = s32(half + (u32(half) >> 31)) >> 1;
        strip_quad_vertices[0]->x() = -s32(half);
        strip_quad_vertices[1]->x() = half;
        strip_quad_vertices[2]->x() = -s32(half);
        strip_quad_vertices[3]->x() = half;
        strip_quad_packet->vertex(1)->page() = self->texture_page();
        strip_quad_packet->vertex(0)->palette() = self->clut_word();
        strip_quad_packet->vertex(0)->uv() = self->texture_corner()[2];
        strip_quad_packet->vertex(1)->uv() = self->texture_corner()[3];
        strip_quad_packet->vertex(2)->u() = strip_quad_packet->vertex(0)->u();
        strip_quad_packet->vertex(2)->v() = strip_quad_packet->vertex(0)->v() + foot_dv;
        strip_quad_packet->vertex(3)->u() = strip_quad_packet->vertex(1)->u();
        strip_quad_packet->vertex(3)->v() = strip_quad_packet->vertex(1)->v() + foot_dv;
        strip_quad_vertices[0]->y() = linked_model->strip_length();
        strip_quad_vertices[0]->z() = 0;
        strip_quad_vertices[1]->y() = linked_model->strip_length();
        strip_quad_vertices[1]->z() = 0;
        strip_quad_vertices[2]->y() = linked_model->strip_length() + foot_dy;
        strip_quad_vertices[2]->z() = foot_dz;
        strip_quad_vertices[3]->y() = linked_model->strip_length() + foot_dy;
        strip_quad_vertices[3]->z() = foot_dz;
        CALL(draw_strip_quad(), 0x801176D4, 41);

        strip_quad_packet->vertex(0)->uv() = self->texture_corner()[0];
        strip_quad_packet->vertex(1)->uv() = self->texture_corner()[1];
        strip_quad_packet->vertex(2)->uv() = self->texture_corner()[2];
        strip_quad_packet->vertex(3)->uv() = self->texture_corner()[3];
        strip_quad_vertices[2]->z() = 0;
        strip_quad_vertices[3]->z() = 0;
        strip_quad_vertices[0]->y() = linked_model->strip_length() - segment_height;
        strip_quad_vertices[1]->y() = linked_model->strip_length() - segment_height;
        strip_quad_vertices[2]->y() = linked_model->strip_length();
        strip_quad_vertices[3]->y() = linked_model->strip_length();
        segment_count = (mul_unsigned_high(linked_model->strip_length(), 0xCCCCCCCD) >> 6) & 0xFFFF;
        divisor = segment_count + 1;
        pass = 0;
        angle_01 = half_turn;
        minus_half = -s32(half);
        do {
            JOIN(0x80117778, 4);
            if (self->sway_amplitude() == 0) goto draw;
            BLOCK(0x80117788, 3);
            CALL(resident_sin(self->sway_phase()), 0x80117794, 6);
            amplitude = mul(self->sway_amplitude(), v0) >> 12;
            RUN(0x801177AC, 0x801177C4, checked_divide(angle_01, divisor));
            JOIN(0x801177C8, 4);
            CALL(resident_sin(quotient()), 0x801177D8, 4);
            offset_01 = mul(amplitude, v0) >> 12;
            angle_23 = pass << 11;
            RUN(0x801177E8, 0x80117800, checked_divide(angle_23, divisor));
            JOIN(0x80117804, 12);
            CALL(resident_sin(quotient()), 0x80117834, 12);
            offset_23 = mul(amplitude, v0) >> 12;
            shift_vertices(minus_half, half, offset_01, offset_23);
            if (self->coupling_enable() == 0) goto draw;

            // Only the segment whose y range holds ref_position's y sets main_actor +0x152.
            BLOCK(0x80117864, 8);
            base = linked_model->base_height();
            reference_y = ref_position->y();
            if (s32(strip_quad_vertices[0]->y()) + s32(base) > s32(reference_y)) goto draw;
            BLOCK(0x80117884, 5);
            if (s32(reference_y) >= s32(strip_quad_vertices[2]->y()) + s32(base)) goto draw;
            BLOCK(0x80117898, 4);
            if ((main_actor->byte_147() & 1) == 0) goto bit_0_clear;
            BLOCK(0x801178A8, 6);
            main_actor->half_152() = self->coupling_operand_80() + offset_23;
            goto draw;
        bit_0_clear:
            BLOCK(0x801178C0, 11);
            {
                const s32 with_offset = self->coupling_operand_80() + offset_23;
                main_actor->half_152() = self->coupling_operand_82() - with_offset;
            }
        draw:
            BLOCK(0x801178EC, 4);
            CALL(draw_strip_quad(), 0x801178FC, 18);
            for (s32 i = 0; i < 4; ++i) strip_quad_vertices[i]->y() = u16(strip_quad_vertices[i]->y()) - segment_height;
            pass = pass + 1;
            angle_01 = angle_01 + half_turn;
        } while (s32(pass) <= s32(segment_count) + segments_past_length);
        BLOCK(0x80117944, 4);
        CALL(draw_strip_quad(), 0x80117954, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::swaying_strip

BODY(stage_h, func_801175C0, stage_h::swaying_strip::draw_strip());
