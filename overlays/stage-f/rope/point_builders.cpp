// The rope's point builders: each frame they place the 16 points of a rope in the world, project them, and hand the
// drawer their screen points, depths and texture columns.
#include "overlays/stage-f/rope/rope.h"

namespace stage_f_rope {
namespace {

struct Depth : Record {
    static constexpr u32 size = 4;
    FIELD(s32, value, 0)
};

// The builders' work area in their frames.
constexpr LocalTable<u32> screen_points{16};
constexpr LocalTable<s32> point_depths{80};
constexpr LocalTable<u8> texture_columns{144};
constexpr LocalRecord<ShortVector> world_point{160};

/// The hanging rope's texture runs from column 0 at the anchor of point 0 to 216 at that of point 15.
constexpr s32 last_column = 216;

/// The column of a point at z, divided with the multiplier of the division by 2558 that the frame keeps.
u8 column_at(s32 z, Local<u32> multiplier) {
    const s32 scaled = (s16(z) - anchor_z_point_0) * last_column;
    const s32 high = mul_high(scaled, s32(multiplier.get()));
    return u8(((high + scaled) >> 11) - (scaled >> 31));
}

/// Hangs the rope from its anchors: pass i places point i at z 9376 + trunc(i × (load_z - 9376) / 8) and point 15 - i
/// at z 11934 + trunc(i × (load_z - 11934) / 8), both at the height -3200 + ((sin(128 i) × (sag_y + 3200)) >> 12).
Answer build_hanging_rope_body() {
    constexpr Frame frame{232, 192, s1, s0, ra, fp, s7, s6, s5, s4, s3, s2};
    constexpr Ref<Rope> self{a0};
    constexpr Ref<RopeFields> fields{s1};
    constexpr Ref<Depth> depth_k{t0};
    constexpr Int angle{s7}, pass{s5}, sum_d1{s3}, sum_d2{s4}, d2{s1}, offset_k{s0};
    constexpr Cursor<Depth> depth_i{s2};
    constexpr Cursor<ScreenPoint> point_i{s6};
    constexpr Local<s32> term_a{168}, d1{172};
    constexpr Local<u32> division_multiplier{176}, columns_at{180}, depths_at{184}, points_at{188};
    constexpr u32 divide_by_anchor_span = 0xCCF5CAC3;  // with the shift by 11: 2558, the anchors' distance
    constexpr s32 angle_step = 128, half_points = rope_points / 2;

    STORES(0x80117D50, 0x80117D58, 0x80117D68, 0x80117D6C, 0x80117D70, 0x80117D74, 0x80117D78, 0x80117D7C, 0x80117D80,
           0x80117D88, 0x80117DA4, 0x80117DB4, 0x80117DC0, 0x80117DD0, 0x80117DE0, 0x80117DF0, 0x80117DF4, 0x80117E20,
           0x80117E60, 0x80117E84, 0x80117E90, 0x80117EDC, 0x80117F04, 0x80117F14, 0x80117F30, 0x80117F44, 0x80117F60,
           0x80117F74);
    ROUTINE(0x80117D4C, 16) {
        frame.open();
        fields = self->fields_60();
        s0 = scratch_1F8000F8;
        CALL(resident_80084660(s0), 0x80117D8C, 2);
        CALL(resident_80084690(s0), 0x80117D94, 25);
        angle = 0, pass = 0;
        division_multiplier = divide_by_anchor_span;
        fp = world_point.get().address;
        sum_d2 = 0;
        columns_at = texture_columns.get();
        depth_i = point_depths.get();
        depths_at = point_depths.get();
        point_i = screen_points.get();
        sum_d1 = 0;
        points_at = screen_points.get();
        a0 = fields->sag_y();
        v1 = fields->load_z();
        world_point->x() = anchor_x;
        term_a = word(a0) - rest_height;
        t0 = word(v1) - anchor_z_point_0;
        d2 = word(v1) - anchor_z_point_15;
        d1 = t0;
        // Pass i places point i and point 15 - i, at one height.
        do {
            JOIN(0x80117DF8, 2);
            CALL(resident_sin(angle), 0x80117E00, 9);
            world_point->y() = (mul(v0, term_a) >> 12) + rest_height;
            a2 = sum_d1;
            if (sum_d1 < 0) {
                BLOCK(0x80117E24, 1);
                a2 = sum_d1 + 7;
            }
            JOIN(0x80117E28, 24);
            v1 = (s32(a2) >> 3) + anchor_z_point_0;
            v0 = column_at(v1, division_multiplier);
            world_point->z() = v1;
            Table<u8>{columns_at}[pass] = word(v0);
            CALL(resident_8003F7A0(world_point, point_i), 0x80117E88, 3);
            a3 = sum_d2;
            depth_i->value() = v0;
            if (sum_d2 < 0) {
                BLOCK(0x80117E94, 1);
                a3 = sum_d2 + 7;
            }
            JOIN(0x80117E98, 28);
            v1 = (s32(a3) >> 3) + anchor_z_point_15;
            offset_k = (rope_points - 1 - pass) << 2;
            v0 = column_at(v1, division_multiplier);
            world_point->z() = v1;
            a1 = word(points_at) + offset_k;
            Table<u8>{columns_at}[rope_points - 1 - pass] = word(v0);
            CALL(resident_8003F7A0(world_point, a1), 0x80117F08, 15);
            Table<s32>{depths_at}[offset_k >> 2] = v0;
            v0 = compress_depth(depth_i->value());
            depth_i->value() = v0;
            if (!is_slot(v0)) {
                BLOCK(0x80117F44, 1);
                depth_i->value() = -1;
            }
            JOIN(0x80117F48, 11);
            t0 = word(depths_at) + offset_k;
            v0 = compress_depth(depth_k->value());
            depth_k->value() = v0;
            if (!is_slot(v0)) {
                BLOCK(0x80117F74, 1);
                depth_k->value() = -1;
            }
            JOIN(0x80117F78, 9);
            angle += angle_step;
            sum_d2 += d2;
            ++depth_i;
            ++point_i;
            sum_d1 += d1;
        } while (++pass < half_points);

        BLOCK(0x80117F9C, 5);
        CALL(draw_rope_ribbon(rope_points, screen_points, point_depths, texture_columns), 0x80117FB0, 12);
        return frame.ret();
    }
}

/// Lays the straight rope from one end toward the other in sixteenths, while its creator has it drawn.
Answer build_straight_rope_body() {
    constexpr Frame frame{216, 176, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<Rope> self{a0};
    constexpr Ref<RopeFields> fields{s2};
    constexpr Ref<Depth> depth{a0};
    constexpr Int pass{s5}, sum_x{s1}, sum_y{s3}, sum_z{s4}, dz{fp}, offset{s0};
    constexpr Local<s32> dx{168}, dy{172};

    STORES(0x80117FE4, 0x80117FE8, 0x80117FEC, 0x80117FF0, 0x80117FF4, 0x80117FF8, 0x80117FFC, 0x80118000, 0x80118004,
           0x80118008, 0x80118050, 0x8011806C, 0x801180A8, 0x801180B8, 0x801180CC, 0x801180F0, 0x8011810C, 0x80118120);
    ROUTINE(0x80117FE0, 15) {
        frame.open();
        fields = self->fields_60();
        v0 = fields->draw_flag();
        if (v0 == 0) goto finish;
        BLOCK(0x8011801C, 4);
        s0 = scratch_1F8000F8;
        CALL(resident_80084660(s0), 0x8011802C, 2);
        CALL(resident_80084690(s0), 0x80118034, 15);
        pass = 0, sum_z = 0, sum_y = 0, sum_x = 0;
        {
            const s32 to_x = fields->end_b()->x();
            dx = to_x - fields->end_a()->x();
            const s32 to_y = fields->end_b()->y();
            const s32 dy_value = to_y - fields->end_a()->y();
            const s32 to_z = fields->end_b()->z();
            dz = to_z - fields->end_a()->z();
            dy = dy_value;  // stored after Dz is formed
        }
        // Point i lies i sixteenths of the way, each step rounded toward end_a.
        do {
            JOIN(0x80118070, 2);
            a0 = sum_x;
            if (sum_x < 0) {
                BLOCK(0x80118078, 1);
                a0 = sum_x + 15;
            }
            JOIN(0x8011807C, 3);
            a0 = s32(a0) >> 4;
            a1 = sum_y;
            if (sum_y < 0) {
                BLOCK(0x80118088, 1);
                a1 = sum_y + 15;
            }
            JOIN(0x8011808C, 3);
            a1 = s32(a1) >> 4;
            a2 = sum_z;
            if (sum_z < 0) {
                BLOCK(0x80118098, 1);
                a2 = sum_z + 15;
            }
            JOIN(0x8011809C, 13);
            a2 = s32(a2) >> 4;
            world_point->x() = u16(fields->end_a()->x()) + word(a0);
            world_point->y() = u16(fields->end_a()->y()) + word(a1);
            world_point->z() = u16(fields->end_a()->z()) + word(a2);
            CALL(resident_80078240(a0, a1, a2), 0x801180D0, 9);
            offset = pass << 2;
            s7 = screen_points.get(), s6 = texture_columns.get();
            a1 = word(s7) + offset;
            s6.table<u8>()[pass] = u8(u32(v0) >> 4);
            CALL(resident_8003F7A0(world_point, a1), 0x801180F4, 11);
            a2 = point_depths.get();
            a0 = word(a2) + offset;
            v0 = compress_depth(v0);
            depth->value() = v0;
            if (!is_slot(v0)) {
                BLOCK(0x80118120, 1);
                depth->value() = -1;
            }
            JOIN(0x80118124, 8);
            sum_z += dz;
            sum_y += dy;
            sum_x += dx;
        } while (++pass < rope_points);

        BLOCK(0x80118144, 4);
        CALL(draw_rope_ribbon(rope_points, s7, a2, s6), 0x80118154);
    finish:
        BLOCK(0x80118154, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_rope

BODY(stage_f, func_80117D4C, stage_f_rope::build_hanging_rope_body());
BODY(stage_f, func_80117FE0, stage_f_rope::build_straight_rope_body());
