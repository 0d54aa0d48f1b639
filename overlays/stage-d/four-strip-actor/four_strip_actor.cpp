// An actor that draws four textured strips, two from each of two linked records up to a fixed anchor each: for every
// strip it measures the distance and direction from the linked record's point to the anchor in the y/z plane, hands
// the direction and the point to resident routines, and draws the distance as a column of quads 120 units high, the
// last shorter.
#include "game/draw.h"

namespace stage_d::four_strip_actor {
namespace {

struct StripActor : Actor {
    FIELD(u8, second_link_index, 0x08)  // the link word that the last two strips start from
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, palette, 0x62)
    TABLE(u16, texture_corner, 0x64)  // four
    FIELD(s16, strip_width, 0x6C)
    TABLE(Ptr<Part>, link, 0xC0)
};

// ---- one strip ----

constexpr LocalRecord<FlatTexturedQuadPacket> quad_template{0x10};
constexpr LocalArray<ShortVector> quad_corners{0x38};
constexpr s32 segment_height = 120, draw_a2 = -8;

/// The template and the corners of the strip's first quad, in the order that the worker stores them.
void prepare_first_quad(Ptr<StripActor> self) {
    const s32 width = s16(self->strip_width());
    const s32 half = (width + (u32(width) >> 31)) >> 1;
    quad_template->vertex(1)->page() = self->texture_page();
    quad_template->vertex(0)->palette() = self->palette();
    quad_template->red() = 128;
    quad_template->green() = 128;
    quad_template->blue() = 128;
    quad_corners[1]->x() = half;
    quad_corners[3]->x() = half;
    quad_corners[0]->x() = -half;
    quad_corners[2]->x() = -half;
    quad_corners[0]->y() = 0;
    quad_corners[1]->y() = 0;
    quad_corners[2]->y() = -segment_height;
    quad_corners[3]->y() = -segment_height;
    for (int i = 0; i < 4; ++i) quad_corners[i]->z() = 0;
    for (int i = 0; i < 4; ++i) quad_template->vertex(i)->uv() = self->texture_corner(i);
}

Call draw_strip_quad() { return resident_8003B320(sp + 0x10, sp + 0x38, draw_a2); }

/// Takes the actor and the strip's length, its low 16 bits taken as s16.
Answer draw_strip() {
    constexpr Frame frame{112, 0x58, s0, s1, s2, s3, ra};
    constexpr Ref<StripActor> self{a0};
    constexpr Int length{a1}, drawn{s0}, height{s1}, whole_quads{s2}, rest{s3};

    ROUTINE(0x80134064, 17) {
        frame.open();
        length = s16(length);
        quad_template->command() = gpu::flat_quad | gpu::textured | gpu::raw_texture;
        height = segment_height;
        RUN(0x801340A8, 0x801340C0, checked_divide(length, height));
        JOIN(0x801340C4, 37);
        whole_quads = quotient();
        rest = high_word();
        prepare_first_quad(self);
        drawn = 0;
        if (s32(whole_quads) > 0) {
            do {
                BLOCK(0x80134158, 4);
                CALL(draw_strip_quad(), 0x80134168, 15);
                drawn = drawn + 1;
                for (int i = 0; i < 4; ++i) quad_corners[i]->y() = u16(quad_corners[i]->y()) - segment_height;
            } while (s32(drawn) < s32(whole_quads));
        }
        BLOCK(0x801341A4, 10);
        quad_corners[2]->y() = u16(quad_corners[0]->y()) - rest;
        quad_corners[3]->y() = u16(quad_corners[1]->y()) - rest;
        CALL(draw_strip_quad(), 0x801341CC, 7);
        return frame.ret();
    }
}

// ---- the four strips ----

constexpr Routine run_draw_strip{0x80134064};
constexpr Ptr<Matrix> work_record = scratch_1F800000;  // work record T
constexpr s16 point_a_x_offset = 235;                  // point A's x is the linked record's x minus this, or plus it
constexpr s16 first_link_anchor_y = -1900, first_link_anchor_z = 4400, second_link_anchor_y = -2250,
              second_link_anchor_z = 5804;
// At this value of the main actor's +0x2A, and up to this x of the reference point, the run skips resident_8003CCA4.
constexpr u8 skip_call_value = 1;
constexpr s16 skip_call_x_limit = 10900;

/// Stores point A, at the linked record, and point B, the fixed anchor, in the order of the compiled code; all but
/// point A's z, which the four passes store in a tail that they share.
void place_strip(Ptr<Part> linked, s32 start_x, s16 anchor_y, s16 anchor_z) {
    scratch_point_a->x() = start_x;
    scratch_point_a->y() = u16(linked->y());
    scratch_point_b->y() = anchor_y;
    scratch_point_b->z() = anchor_z;
}

Answer draw_strips() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<StripActor> self{s6};
    constexpr Ref<Part> linked{v1};  // the linked record L, read as a part for its halves +0x2C, +0x30, +0x34
    constexpr Int pass{s4}, angle{s0}, length{s1}, dy{s0}, dz{s1}, start_x{v0};
    constexpr Int work{s2}, start{s3}, anchor{s5}, work_too{s7}, below_record_u{fp};

    ROUTINE(0x801341E8, 16) {
        frame.open();
        self = a0;
        if (main_actor->byte_2A() != skip_call_value) goto byte_not_1;
        BLOCK(0x80134228, 6);
        if (s32(ref_position->x()) > skip_call_x_limit) goto call_8003CCA4;
        BLOCK(0x80134240, 2);
        goto strips;
    byte_not_1:
        BLOCK(0x80134248, 1);
    call_8003CCA4:
        JOIN(0x8013424C, 2);
        CALL(resident_8003CCA4(self), 0x80134254);
    strips:
        BLOCK(0x80134254, 9);
        pass = 0;
        work_too = work = work_record;
        start = scratch_point_a;
        anchor = scratch_point_b;
        // so that +0x3C is U+0x14, the first of the three words of record U at 0x1F8000F8
        below_record_u = scratch_1F8000F8.address - 0x28;
        do {
            JOIN(0x80134278, 2);
            if (pass != 0) goto test_pass_1;
            BLOCK(0x80134280, 14);
            linked = self->link(0);
            place_strip(linked, u16(linked->x()) - point_a_x_offset, first_link_anchor_y, first_link_anchor_z);
            goto start_z;
        test_pass_1:
            BLOCK(0x801342B8, 3);
            if (pass != 1) goto test_pass_2;
            BLOCK(0x801342C4, 14);
            linked = self->link(0);
            place_strip(linked, u16(linked->x()) + point_a_x_offset, first_link_anchor_y, first_link_anchor_z);
            goto start_z;
        test_pass_2:
            BLOCK(0x801342FC, 3);
            if (pass != 2) goto test_pass_3;
            BLOCK(0x80134308, 9);
            linked = self->link(self->second_link_index());
            start_x = u16(linked->x()) - point_a_x_offset;
            goto second_link_strip;
        test_pass_3:
            BLOCK(0x8013432C, 3);
            if (pass != 3) goto measure;
            BLOCK(0x80134338, 9);
            linked = self->link(self->second_link_index());
            start_x = u16(linked->x()) + point_a_x_offset;
        second_link_strip:
            JOIN(0x8013435C, 8);
            place_strip(linked, start_x, second_link_anchor_y, second_link_anchor_z);
        start_z:
            JOIN(0x8013437C, 2);
            scratch_point_a->z() = u16(linked->z());
        measure:
            JOIN(0x80134384, 19);
            dy = s16(u16(scratch_point_b->y()) - u16(scratch_point_a->y()));
            dz = s16(u16(scratch_point_b->z()) - u16(scratch_point_a->z()));
            pass = pass + 1;
            a0 = mul(dz, dz);
            CALL(resident_isqrt(a0 + mul(dy, dy)), 0x801343D0, 4);
            a0 = 0 - dz;
            a1 = 0 - dy;
            length = v0;
            CALL(resident_atan2(a0, a1), 0x801343E0, 3);
            angle = v0;
            CALL(resident_80051794(work), 0x801343EC, 4);
            CALL(resident_80084D10(s16(angle), work), 0x801343FC, 4);
            CALL(resident_80084360(scratch_1F8000F8, work), 0x8013440C, 5);
            CALL(resident_80084470(scratch_1F8000F8, start, work_record->translation()), 0x80134420, 14);
            work_record->translation()->x() = work_record->translation()->x() + scratch_1F8000F8->translation()->x();
            a1 = scratch_1F8000F8->translation()->y();
            work_record->translation()->y() = work_record->translation()->y() + s32(a1);
            a2 = scratch_1F8000F8->translation()->z();
            work_record->translation()->z() = work_record->translation()->z() + s32(a2);
            CALL(resident_80084660(work), 0x80134458, 2);
            CALL(resident_80084690(work), 0x80134460, 4);
            CALL(run_draw_strip(self, s16(length)), 0x80134470, 3);
        } while (s32(pass) < 4);
        BLOCK(0x8013447C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::four_strip_actor

BODY(stage_d, func_801341E8, stage_d::four_strip_actor::draw_strips());
BODY(stage_d, func_80134064, stage_d::four_strip_actor::draw_strip());
