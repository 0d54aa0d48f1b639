// The textured quad model draw: one fixed model of the overlay, a list of textured, gouraud-shaded quads, drawn for an
// actor with its own rotation angles, scale and position, the texture u shifted by the actor's frame number, and a
// sprite at a point of the actor whose descriptor that frame number picks. Nothing is drawn while the progress byte
// 0x800BFA55 is below 4.
#include "game/draw.h"
#include "game/effects.h"
#include "game/progress.h"

namespace stage_k::quad_model {
namespace {

struct QuadModelActor : Actor {
    FIELD(u8, byte_03, 0x03)       // 8 selects the second sprite descriptor table
    FIELD(s8, frame_number, 0x41)  // the high byte of the half at +0x40
    NESTED(ShortVector, sprite_point, 0x60)
    FIELD(s16, model_scale_x, 0x68)
    FIELD(s16, model_scale_y, 0x6A)
    FIELD(s16, model_scale_z, 0x6C)
    FIELD(s16, factor_70, 0x70)  // applied to the word at 0x1F800084; 2048 leaves it unchanged
};

constexpr Address model_face_list = 0x801154E0;
constexpr Table<u32> sprite_descriptors{0x80115864}, second_sprite_descriptors{0x8011587C};
constexpr u8 second_table_value = 8, drawn_from_value = 4;
constexpr s32 frame_u_step = 32, otz_offset = 100, sprite_point_argument = -100, unit_shift = 11;
constexpr u32 shaded_textured_semi_transparent_quad = 0x3E000000, colour_bits = 0x00FFFFFF, texture1_bits = 0x007FFFFF;

constexpr Ref<QuadModelActor> self{s0};
constexpr Cursor<QuadPacket> packet{s1};
constexpr Cursor<QuadFaceRecord> face{s2};
constexpr Int u_shift{s3}, last_face{s4}, descriptors{v0};
constexpr LocalArray<ShortVector> vertices{0x10};
constexpr LocalRecord<Vector> scale_factors{0x30};
constexpr LocalRecord<ShortVector> position{0x40};
constexpr Local<s32> flag_copy{0x48}, face_depth{0x4C};

bool is_drawn() { return progress_800BFA55 >= drawn_from_value; }

/// Each coordinate byte, sign-extended and multiplied by 8.
void set_vertex(int k, Cell<s8> x, Cell<s8> y, Cell<s8> z) {
    vertices[k]->x() = x << 3;
    vertices[k]->y() = y << 3;
    vertices[k]->z() = z << 3;
}

void build_vertices() {
    set_vertex(0, face->x0(), face->y0(), face->z0());
    set_vertex(1, face->x1(), face->y1(), face->z1());
    set_vertex(2, face->x2(), face->y2(), face->z2());
    set_vertex(3, face->x3(), face->y3(), face->z3());
}

/// The words in the order the drawer writes them; each u byte is then raised in the packet by the shift.
void fill_packet() {
    const u8 us = u8(u_shift);
    packet->vertex(0)->colour() = (face->colour(0) & colour_bits) | shaded_textured_semi_transparent_quad;
    packet->vertex(1)->texture() = face->texture1() & texture1_bits;
    packet->vertex(0)->texture() = face->texture0();
    packet->vertex(2)->texture() = face->texture23();
    packet->vertex(3)->texture() = u32(s32(face->texture23()) >> 16);
    packet->vertex(1)->colour() = face->colour(1);
    packet->vertex(2)->colour() = face->colour(2);
    packet->vertex(1)->u() += us;
    packet->vertex(0)->u() += us;
    packet->vertex(3)->u() += us;
    packet->vertex(3)->colour() = face->colour(3);
    packet->vertex(2)->u() += us;
}

/// a0: the actor.
Answer draw_quad_model() {
    constexpr Frame frame{112, 0x50, s0, s1, s2, s3, s4, s5, ra};

    ROUTINE(0x8010C1D8, 21) {
        frame.open();
        self = a0;
        packet = prim_buffer_ptr;
        u_shift = self->frame_number() * frame_u_step;
        if (!is_drawn()) goto leave;

        BLOCK(0x8010C22C, 5);
        CALL(resident_80085480(self->rotation(), work_matrix), 0x8010C240, 10);
        scale_factors->x() = self->model_scale_x();
        scale_factors->y() = self->model_scale_y();
        scale_factors->z() = self->model_scale_z();
        CALL(resident_80084520(work_matrix, scale_factors.get()), 0x8010C268, 122);
        load_rotation(camera_matrix);
        rotate_matrix(work_matrix, work_matrix);
        position->x() = self->x();
        position->y() = self->y();
        position->z() = self->z();
        rotate_point(position, work_matrix->translation());
        add_vector(work_matrix->translation(), camera_matrix->translation());
        load_matrix(work_matrix);
        face = model_face_list;
        do {
            JOIN(0x8010C450, 85);
            last_face = face->texture1() <= 0;
            build_vertices();
            project_points(vertices[0], vertices[1], vertices[2]);
            if (projection_failed(flag_copy.cell())) goto next_face;

            BLOCK(0x8010C5A4, 22);
            store_points(packet);
            project_point(vertices[3]);
            if (projection_failed(flag_copy.cell())) goto next_face;

            BLOCK(0x8010C5FC, 19);
            store_point(packet->vertex(3)->point());
            store_average_depth(gte::AVSZ4, face_depth.cell());
            face_depth = compress_depth(face_depth - otz_offset);
            if (is_slot(face_depth)) goto depth_kept;
            BLOCK(0x8010C648, 1);
            face_depth = -1;
        depth_kept:
            JOIN(0x8010C64C, 4);
            if (face_depth < 0) goto next_face;

            BLOCK(0x8010C65C, 49);
            fill_packet();
            emit(packet, ordering_slot(face_depth));
        next_face:
            JOIN(0x8010C720, 3);
            ++face;
        } while (last_face == 0);

        BLOCK(0x8010C72C, 11);
        prim_buffer_ptr = packet;
        if (!is_drawn()) goto leave;

        BLOCK(0x8010C758, 2);
        CALL(resident_800329E0(6), 0x8010C760, 4);
        load_point(self->sprite_point());
        CALL(resident_800317CC(sprite_point_argument), 0x8010C770, 2);
        if (v0 != 0) goto leave;

        BLOCK(0x8010C778, 13);
        {
            const s32 factor = self->factor_70();
            const s32 w = mul(factor, drawing_word_84) >> unit_shift;
            drawing_word_84 = w;
            drawing_word_88 = w;
        }
        if (self->byte_03() == second_table_value) {
            BLOCK(0x8010C7AC, 2);
            descriptors = second_sprite_descriptors.address;
        } else {
            BLOCK(0x8010C7B4, 2);
            descriptors = sprite_descriptors.address;
        }
        JOIN(0x8010C7BC, 5);
        CALL(resident_800328EC(Table<u32>{u32(descriptors)}[self->frame_number()]), 0x8010C7D0);

    leave:
        BLOCK(0x8010C7D0, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::quad_model

BODY(stage_k, func_8010C1D8, stage_k::quad_model::draw_quad_model());
