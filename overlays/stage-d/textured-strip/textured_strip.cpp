// The textured strip: a vertical strip of textured quads that a record draws for one of its linked records, segment
// by segment until it covers the link's strip length, and the link caller that draws a record's last link with it.
#include "game/game.h"
#include "game/packets.h"
#include "game/transform.h"

namespace stage_d::textured_strip {
namespace {

/// The record R that draws strips: its link count, the words that its quads' packet takes, and the strip's width and
/// segment height.
struct StripRecord : Actor {
    FIELD(u8, link_count, 0x08)
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, palette, 0x62)
    TABLE(u16, corner_texture_coordinates, 0x64)  // of corners 0 to 3
    FIELD(s16, strip_width, 0x6C)
    FIELD(s16, segment_height, 0x6E)
    FIELD(s16, value_70, 0x70)  // handed on to resident_8003B320 in a2
};

/// The linked record L that a strip is drawn for.
struct StripLink : Part {
    FIELD(u16, strip_length, 0x3A)
};

constexpr u8 textured_quad = 0x2D, strip_colour = 128;
constexpr Routine run_draw_strip{0x8012A2D8};

Answer draw_strip() {
    constexpr Frame frame{112, 0x58, s3, ra, s2, s1, s0};
    constexpr Ref<StripRecord> self{s3};
    constexpr Ref<StripLink> link{a1};
    constexpr LocalRecord<FlatTexturedQuadPacket> packet{0x10};
    constexpr LocalArray<ShortVector> corner{0x38};
    constexpr Int height{s0}, drawn{s1}, segments{s2}, half{v1}, length{v0};
    constexpr Int uv0{t0}, uv1{t1}, uv2{t2}, uv3{t3};  // the corners' texture coordinates, loaded with the packet words

    ROUTINE(0x8012A2D8, 49) {
        frame.open();
        self = a0;
        half = s16(self->strip_width());
        half = (half + (u32(half) >> 31)) >> 1;
        corner[0]->x() = -half;
        corner[1]->x() = half;
        corner[2]->x() = -half;
        corner[3]->x() = half;
        height = self->segment_height();
        packet->command() = textured_quad;
        packet->vertex(1)->page() = self->texture_page();
        packet->vertex(0)->palette() = self->palette();
        uv0 = self->corner_texture_coordinates(0);
        uv1 = self->corner_texture_coordinates(1);
        uv2 = self->corner_texture_coordinates(2);
        uv3 = self->corner_texture_coordinates(3);
        packet->red() = strip_colour;
        packet->green() = strip_colour;
        packet->blue() = strip_colour;
        corner[0]->y() = 0;
        corner[0]->z() = 0;
        corner[1]->y() = 0;
        corner[1]->z() = 0;
        corner[2]->y() = height;
        corner[2]->z() = 0;
        corner[3]->y() = height;
        corner[3]->z() = 0;
        length = link->strip_length();
        RUN(0x8012A39C, 0x8012A3B4, checked_divide(length, height));
        JOIN(0x8012A3B8, 7);
        segments = quotient();
        drawn = 0;
        packet->vertex(0)->uv() = uv0;
        packet->vertex(1)->uv() = uv1;
        packet->vertex(2)->uv() = uv2;
        packet->vertex(3)->uv() = uv3;
        if (s32(segments) < 0) goto out;
        do {
            BLOCK(0x8012A3D4, 5);
            drawn = drawn + 1;
            CALL(resident_8003B320(sp + 0x10, sp + 0x38, self->value_70()), 0x8012A3E8, 14);
            for (int i = 0; i < 4; ++i) corner[i]->y() = corner[i]->y() + height;
            v0 = s32(segments) < s32(drawn);
        } while (v0 == 0);
    out:
        BLOCK(0x8012A420, 7);
        return frame.ret();
    }
}

Answer draw_last_link() {
    constexpr Frame frame{40, 16, s3, ra, s4, s2, s1, s0};
    constexpr Ref<StripRecord> self{s3};
    constexpr Ref<StripLink> link{s4};
    constexpr Int work{s0}, vector{s1}, record_1F8000F8{s2};

    ROUTINE(0x8012A43C, 13) {
        frame.open();
        self = a0;
        self->link_count() = self->link_count() - 1;
        CALL(resident_8003CCA4(self), 0x8012A470, 24);
        v0 = u8(self->link_count() + 1);
        self->link_count() = v0;
        link = Ptr<StripLink>{u32(self->linked_record_C0(v0 - 1))};  // by the count that it stored
        work = scratch_1F800000.address;                             // the link's composed transform
        vector = scratch_1F8000C0.address;
        record_1F8000F8 = scratch_1F8000F8.address;  // handed on with the link's +0x18
        scratch_1F8000C0->x() = link->x();
        scratch_1F8000C0->y() = link->y();
        scratch_1F8000C0->z() = link->z();
        CALL(resident_80084110(record_1F8000F8, link + 0x18, work), 0x8012A4D0, 3);
        CALL(resident_80084220(vector, scratch_1F800000->translation()), 0x8012A4DC, 15);
        v0 = scratch_1F800000->translation()->x();
        scratch_1F800000->translation()->x() = v0 + scratch_1F8000F8->translation()->x();
        {
            const s32 y = scratch_1F800000->translation()->y(), added_y = scratch_1F8000F8->translation()->y();
            const s32 z = scratch_1F800000->translation()->z(), added_z = scratch_1F8000F8->translation()->z();
            a1 = added_y;
            a2 = added_z;
            scratch_1F800000->translation()->y() = y + added_y;
            scratch_1F800000->translation()->z() = z + added_z;
        }
        CALL(resident_80084660(work), 0x8012A518, 2);
        CALL(resident_80084690(work), 0x8012A520, 3);
        CALL(run_draw_strip(self, link), 0x8012A52C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::textured_strip

BODY(stage_d, func_8012A2D8, textured_strip::draw_strip());
BODY(stage_d, func_8012A43C, textured_strip::draw_last_link());
