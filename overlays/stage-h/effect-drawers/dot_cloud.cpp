// The dot cloud: the points of the point shell, through the effect's matrix and standing at its position, drawn
// as single semi-transparent dots, each in its own colour and linked at its own depth.
#include "game/draw.h"
#include "game/stage-h/effect_actors.h"
#include "game/stage-h/point_shell.h"

namespace stage_h::effect_drawers {
namespace {

constexpr u32 semi_transparent_dot = (gpu::dot | gpu::translucent) << 24;
constexpr u32 dot_tag_length = tag_length<DotPacket>;
constexpr s32 eased_factor = 64;

/// Composes the object matrix, which the resident routines prepared, with the view matrix, translates it to the
/// effect's position and loads it.
void place_cloud(Ptr<GrowShrinkEffect> self) {
    load_rotation(view_matrix);
    rotate_matrix(object_matrix, object_matrix);
    gte::load(gte::VXY0, self->position()->xy_word());
    gte::load(gte::VZ0, self->position()->z_word());
    gte::run(gte::MVMVA_ROTATE_V0);
    gte::store(gte::MAC1, object_matrix->translation()->x());
    gte::store(gte::MAC2, object_matrix->translation()->y());
    gte::store(gte::MAC3, object_matrix->translation()->z());
    add_vector(object_matrix->translation(), view_matrix->translation());
    load_matrix(object_matrix);
}

/// a0: the effect.
Answer draw_dot_cloud() {
    constexpr Frame frame{72, 40, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr LocalRecord<Vector> vector{16};
    constexpr Ref<GrowShrinkEffect> self{s0};
    constexpr Cursor<DotPacket> packet{s1};
    constexpr Cursor<ShortVector> point{s2};
    constexpr Int colour{s3}, point_count{s4}, point_index{s5}, depth{s6};
    constexpr Cell<s32> work = point_depth_word;

    ROUTINE(0x801135EC, 28) {
        frame.open();
        self = a0;
        packet = prim_buffer_ptr;
        {
            const s32 part = self->eased() * eased_factor;
            vector->x() = part;
            vector->y() = part;
            vector->z() = part;
        }
        CALL(resident_80085480(self->vector(), object_matrix), 0x8011365C, 3);
        CALL(resident_80084520(object_matrix, vector), 0x80113668, 113);
        place_cloud(self);
        point_count = self->ramp() >> 2;  // up to the 32 points of the shell
        if (point_count == 0) goto leave;

        BLOCK(0x8011382C, 6);
        point = shell_points.address;
        colour = shell_colours.address;
        point_index = 0;
        do {
            JOIN(0x80113844, 12);
            project_point(point);
            if (projection_failed(work)) goto next_dot;
            BLOCK(0x80113874, 5);
            gte::store(gte::SZ3, work);
            if (work == 0) goto next_dot;
            BLOCK(0x80113888, 4);
            depth = work >> 2;
            if (s32(depth) >= slot_4) goto depth_kept;
            BLOCK(0x80113898, 1);
            depth = slot_4;
        depth_kept:
            JOIN(0x8011389C, 11);
            work = depth;
            if (!is_slot(work = compress_depth(work))) {
                BLOCK(0x801138C8, 1);
                work = -1;
            }
            JOIN(0x801138CC, 16);
            if (work < 0) goto next_dot;
            {
                const Cell<u32> slot = ordering_slot(work);
                gte::store(gte::SXY2, packet->point()->xy());
                packet->colour() = at<u32>(colour) | semi_transparent_dot;
                packet->tag() = slot | dot_tag_length;
                slot = packet;
            }
            ++packet;
        next_dot:
            JOIN(0x8011390C, 4);
            ++point;
            colour = colour + 4;
            point_index = point_index + 1;
        } while (s32(point_index) < s32(point_count));

    leave:
        BLOCK(0x8011391C, 12);
        prim_buffer_ptr = packet;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_drawers

BODY(stage_h, func_801135EC, stage_h::effect_drawers::draw_dot_cloud());
