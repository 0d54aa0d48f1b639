// Draws the dot field. The dots keep no state: the same numbers, moved by the drift, wrap into a cube before the view.
#include "overlays/stage-b/calm-and-swell-actor/calm_and_swell.h"

namespace stage_b::calm_and_swell {
namespace {

constexpr s32 cube_side = 2048, ordering_entry = 256, near_depth = 1536;
constexpr u32 multiplier = 0x7D2B89DD, size_2x2 = 0x00020002, size_1x1 = 0x00010001;
constexpr u32 room_limit_0 = 0x0D3E68, room_limit_1 = 0x0E7E68, room_needed = 0x8000;

constexpr LocalRecord<ShortVector> corner{16};
constexpr Local<Ptr<ParameterFields>> parameters{24};
constexpr Int generator{s2}, offset_x{s6}, offset_y{s5}, offset_z{s4};
constexpr Cursor<TilePacket> packet{s3, a2, 4};

/// Takes the packet-room limit first.
bool has_room() {
    const u32 limit = scratch_1F800135 ? room_limit_1 : room_limit_0;
    return prim_buffer_ptr < limit - room_needed;
}

void place_cube(Ptr<CalmAndSwellActor> self) {
    // Half the third row of view_transform, all read before the origin.
    const Ptr<MatrixRow> row_2 = view_transform->row(2);
    const s32 half_x = row_2->x() >> 1;
    const s32 half_y = row_2->y() >> 1;
    const s32 half_z = row_2->z() >> 1;
    const s16 x = corner->x() = view_origin->x() - cube_side / 2 + half_x;
    const s16 y = corner->y() = view_origin->y() - cube_side / 2 + half_y;
    const s16 z = corner->z() = view_origin->z() - cube_side / 2 + half_z;
    offset_x = self->drift()->x() - x;
    offset_y = self->drift()->y() - y;
    offset_z = self->drift()->z() - z;
}

/// A place within the cube.
struct Dot {
    s32 x, y, z;
};

void step_generator() { generator = mul(generator, s32(multiplier)) + 1; }

s32 coordinate(s32 offset) { return ((generator >> 16) + offset) & (cube_side - 1); }

/// From the generator's present number and the two after it.
Dot make_dot() {
    const s32 x = coordinate(offset_x);
    step_generator();
    const s32 y = coordinate(offset_y);
    step_generator();
    return {x, y, coordinate(offset_z)};
}

void stage(Dot dot) { effects::set_point(staged_dot, dot.x, dot.y, dot.z); }

/// The fixed region test in world space: a dot's z up to 10000, or up to 11500 where its y is -9000 or less.
bool in_region(Dot dot) {
    const s32 z = corner->z() + dot.z;
    return z <= 10000 || (corner->y() + dot.y <= -9000 && z <= 11500);
}

/// Projects the staged dot while it makes the new one. Unless that is staged in its turn, the former is not drawn yet.
bool project_and_stage_next() {
    project_point(staged_dot);
    step_generator();
    const Dot new_dot = make_dot();
    if (!in_region(new_dot)) return false;
    stage(new_dot);
    return true;
}

/// Only the screen x is tested.
Answer draw_projected_dot() {
    SECTION(0x8013B04C) {
        BLOCK(0x8013B04C, 10);
        if (projection_failed(point_depth_word)) return done();
        BLOCK(0x8013B074, 8);
        store_point(packet->point());
        gte::store(gte::SZ3, point_depth_word);
        if (u16(packet->point()->x()) >= screen_width) return done();
        BLOCK(0x8013B094, 17);
        packet->extent() = point_depth_word < near_depth ? size_2x2 : size_1x1;
        packet->colour() = gpu::command(gpu::tile, gpu::grey(255));
        emit(packet, ordering_slot(ordering_entry));
        return done();
    }
}

Answer draw_dot_field() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<CalmAndSwellActor> self{a0};
    constexpr Int dots_left{t1};

    ROUTINE(0x8013AD90, 30) {
        frame.open();
        generator = effects::fixed_seed;
        packet = prim_buffer_ptr;
        fp = s7 = point_depth_word.address;
        parameters = self->parameters();
        if (!has_room()) goto finish;
        BLOCK(0x8013AE10, 46);
        place_cube(self);
        CALL(resident_80084660(view_transform), 0x8013AEC8, 5);
        CALL(resident_80084220(corner, work_matrix->translation()), 0x8013AEDC, 15);
        add_vector(work_matrix->translation(), view_transform->translation());
        CALL(resident_80084690(work_matrix), 0x8013AF18, 38);
        stage(make_dot());
        step_generator();  // so the fourth number goes unused
        packet = s3;       // the calls have spoilt its follower
        dots_left = parameters->count();
        while (dots_left >= 0) {
            JOIN(0x8013AFB0, 39);
            if (project_and_stage_next()) RUN(0x8013B04C, 0x8013B094, draw_projected_dot());
            JOIN(0x8013B0D8, 2);
            --dots_left;
        }
        BLOCK(0x8013B0E0, 2);
        prim_buffer_ptr = packet;
    finish:
        JOIN(0x8013B0E8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::calm_and_swell

BODY(stage_b, func_8013AD90, calm_and_swell::draw_dot_field());
