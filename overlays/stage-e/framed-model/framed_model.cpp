// The drawer of an actor that draws a small textured model with its own rotation and scale, whose texture u is offset
// by 32 times the actor's frame number, and a sprite at a point of the actor whose picture follows the same frame.
#include "game/draw.h"
#include "game/effects.h"

namespace stage_e::framed_model {
namespace {

// The drawer builds one transform from the actor's rotation, scale and position, then walks the
// face list: each face is scaled, projected, and either emitted as a quad or skipped. The helpers
// take no arguments for the face, packet, scale and u offset but read them from shared registers,
// so draw must set these first. The packet pointer is written back after the loop, and the sprite
// comes last, picked by the same frame number.
struct FramedModelActor : Actor {
    FIELD(s8, frame_number, 0x41)  // the high byte of the frame halfword at +0x40
    NESTED(ShortVector, sprite_point, 0x60)
    NESTED(ShortVector, model_scale, 0x68)
    FIELD(s16, sprite_scale_factor, 0x70)  // 2048 = unchanged
};

constexpr Address model_face_list = 0x80137E24;
// The tables stand 24 bytes apart, so the first has room for six words, frames 0 to 5. The frame
// number is used as the index without a range check.
constexpr Table<u32> sprite_frame_table{0x80138790}, sprite_frame_table_8{0x801387A8};
constexpr u8 second_sprite_variant = 8;
constexpr s32 frame_u_step = 32, vertex_scale = 8, depth_bias = 100;
constexpr u32 semi_transparent_quad = 0x3E000000, colour_bits = 0x00FFFFFF;
constexpr u32 uv_and_page_bits = 0x007FFFFF;  // of vertex 1's texture word: its u, v and texture page

constexpr Ref<FramedModelActor> self{s4};
constexpr Cursor<QuadPacket> packet{s2};
constexpr Cursor<QuadFaceRecord> face{s1};
constexpr Int u_offset{s3}, scale{s0}, last_face{v1};
constexpr LocalArray<ShortVector> vertices{0x10};
constexpr LocalRecord<Vector> scale_factors{0x30};
constexpr LocalRecord<ShortVector> position{0x40};
constexpr Local<s32> flag_copy{0x48}, face_depth{0x4C};

/// The texture word with the u offset added to its u, modulo 256 within its byte.
u32 with_u_offset(u32 texture) { return (texture & ~0xFFu) | ((texture + u32(u_offset)) & 0xFF); }

// Stored face points are multiplied by 8, so a coordinate of 5 becomes 40.
void build_vertices() {
    vertices[0]->x() = mul(face->x0(), scale);
    vertices[0]->y() = mul(face->y0(), scale);
    vertices[0]->z() = mul(face->z0(), scale);
    vertices[1]->x() = mul(face->x1(), scale);
    vertices[1]->y() = mul(face->y1(), scale);
    vertices[1]->z() = mul(face->z1(), scale);
    vertices[2]->x() = mul(face->x2(), scale);
    vertices[2]->y() = mul(face->y2(), scale);
    vertices[2]->z() = mul(face->z2(), scale);
    vertices[3]->x() = mul(face->x3(), scale);
    vertices[3]->y() = mul(face->y3(), scale);
    vertices[3]->z() = mul(face->z3(), scale);
}

void fill_packet() {
    // The top byte of the first colour word is the GPU command, so the face's own top byte is
    // masked off before the command is put in.
    packet->vertex(0)->colour() = (face->colour(0) & colour_bits) | semi_transparent_quad;
    packet->vertex(0)->texture() = with_u_offset(face->texture0());
    packet->vertex(1)->colour() = face->colour(1);
    // The mask drops the top nine bits, among them the sign bit that the end-of-list test looks
    // at, and keeps the texture page in the upper half.
    packet->vertex(1)->texture() = with_u_offset(face->texture1() & uv_and_page_bits);
    packet->vertex(2)->colour() = face->colour(2);
    packet->vertex(2)->texture() = with_u_offset(face->texture23());
    packet->vertex(3)->colour() = face->colour(3);
    // One face word holds the texture coordinates of vertices 2 and 3, those of vertex 3 in the
    // upper half. The GPU ignores the upper half of the texture word for both vertices, so what is
    // left there does no harm.
    packet->vertex(3)->texture() = with_u_offset(s32(face->texture23()) >> 16);
}

Answer draw() {
    constexpr Frame frame{104, 0x50, s0, s1, s2, s3, s4, ra};
    constexpr Int depth{v0};

    ROUTINE(0x8012D9E8, 20) {
        frame.open();
        self = a0;
        packet = prim_buffer_ptr;
        // Frame 3 gives 96. Frame 8 gives 256, which with_u_offset wraps back to no shift.
        u_offset = self->frame_number() * frame_u_step;
        CALL(resident_80085480(self->rotation(), scratch_transform_block), 0x8012DA38, 10);
        scale_factors->x() = self->model_scale()->x();
        scale_factors->y() = self->model_scale()->y();
        scale_factors->z() = self->model_scale()->z();
        CALL(resident_80084520(scratch_transform_block, scale_factors.get()), 0x8012DA60, 110);
        position->x() = self->x();
        position->y() = self->y();
        position->z() = self->z();
        place_in_view(scratch_transform_block, position);
        face = model_face_list;
        scale = vertex_scale;
        do {
            JOIN(0x8012DC18, 80);  // run into from the set-up; the loop's branch comes back here
            // A texture word of vertex 1 that is zero or negative marks the last face. It is read
            // before the projection so that a skipped face can still end the loop, and the marked
            // face itself is drawn too.
            last_face = face->texture1() <= 0;
            build_vertices();
            project_points(vertices[0], vertices[1], vertices[2]);
            // A skipped face leaves the packet pointer where it is, so the next face reuses the
            // same space.
            if (projection_failed(flag_copy.cell())) goto next_face;
            BLOCK(0x8012DD58, 12);
            // These points must be stored before the fourth is projected, because the GTE keeps
            // only the last three screen points.
            store_points(packet);
            project_point(vertices[3]);
            if (projection_failed(flag_copy.cell())) goto next_face;
            BLOCK(0x8012DD88, 16);
            store_point(packet->vertex(3)->point());
            // The average needs the depths of all four vertices, so it follows the second
            // projection.
            gte::run(gte::AVSZ4);
            depth = compress_depth(u16(gte::get(gte::OTZ)));
            if (!is_slot(depth)) goto next_face;
            BLOCK(0x8012DDC8, 88);
            // A depth of 500 becomes 400, and a result below slot_4 is raised to slot_4.
            face_depth = depth - depth_bias < slot_4 ? slot_4 : depth - depth_bias;
            fill_packet();
            emit(packet, ordering_slot(face_depth));
        next_face:
            JOIN(0x8012DF28, 9);
            ++face;
        } while (last_face == 0);
        BLOCK(0x8012DF4C, 4);
        // The buffer pointer moves past the emitted quads before the sprite's calls are made.
        prim_buffer_ptr = packet;
        a3 = face, a1 = a3 + 24, a2 = packet + 48;  // as the face loop leaves them
        CALL(resident_800329E0(6), 0x8012DF5C, 6);
        load_point(self->sprite_point());
        CALL(resident_800317CC(0), 0x8012DF74, 2);
        // A nonzero answer drops the sprite only, since the model's quads are already linked in.
        if (v0 != 0) goto leave;
        BLOCK(0x8012DF7C, 30);
        {
            const s32 biased = sprite_depth - depth_bias;
            sprite_depth = biased < slot_4 ? slot_4 : biased;
            const s32 unscaled = sprite_scale_pair[0];
            // The factor has 11 fraction bits: a scale of 1000 with a factor of 3072 gives 1500.
            // Both entries of the pair get the result, worked out from the first.
            const s32 sprite_scale = mul(unscaled, self->sprite_scale_factor()) >> 11;
            sprite_scale_pair[0] = sprite_scale;
            sprite_scale_pair[1] = sprite_scale;
            const Table<u32> frames =
                self->variant() == second_sprite_variant ? sprite_frame_table_8 : sprite_frame_table;
            a0 = frames[self->frame_number()];
        }
        CALL(resident_800328EC(a0), 0x8012DFF4);
    leave:
        BLOCK(0x8012DFF4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::framed_model

BODY(stage_e, func_8012D9E8, stage_e::framed_model::draw());
