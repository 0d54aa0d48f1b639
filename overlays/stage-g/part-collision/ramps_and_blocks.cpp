// Stage G's ramp parts, which double as side blocks. As a ramp, a part holds a mover in its window on the cross axis,
// carries it toward minus along the ramp while its y grows, and stands it on the surface once its y reaches the surface
// height. While the scratch word says so, the part is a block instead, out of which the mover is pushed on the axis of
// least overlap.
#include "game/contact_steps.h"
#include "overlays/stage-g/part-collision/part_collision.h"

namespace stage_g::part_collision {
namespace {

/// What tells the two ramps apart, beyond the axis they run along.
struct Ramp {
    s32 angle;  // of the slope, 4096 to the turn
    s32 base;   // K, the height base of the surface height
};
constexpr Ramp ramp_along_x{341, 164}, ramp_along_z{409, 250};

constexpr s32 ramp_lo = 300, ramp_span = 600;  // added to the vertical window
constexpr s32 y_step = 4;           // added to y on every carried call, with ten times the sine of the ramp angle
constexpr s32 held_distance = 260;  // below it along the x ramp, the mover is only held
constexpr s32 edge_280 = 280, edge_320 = 320;

inline bool is_negative(s32 difference) { return difference & 0x8000; }

/// How far along the ramp the mover is from its start: the mover's coordinate is read first, then the part's, then
/// the ramp's start offset.
inline s32 from_start_x(Ptr<Actor> mover, Ptr<MultiPartObject> object, Ptr<PartRecord> part) {
    const s32 mover_x = u16(mover->x()), part_x = u16(part->x());
    return mover_x - (part_x - u16(object->ramp_start()));
}
inline s32 from_start_z(Ptr<Actor> mover, Ptr<MultiPartObject> object, Ptr<PartRecord> part) {
    const s32 mover_z = u16(mover->z()), part_z = u16(part->z());
    return mover_z - (part_z - u16(object->ramp_start()));
}

/// v0 = 1 when it held or pushed the mover, 0 when the mover lies outside the part; for a mover set on the surface,
/// h less the base, or the top part's standing height.
Answer ramp_along_x_or_block() {
    constexpr Frame frame{40, 16, s1, s2, s3, ra, s0};
    constexpr Ref<Actor> mover{s1};
    constexpr Ref<MultiPartObject> object{s2};
    constexpr Ref<PartRecord> part{s3};
    constexpr Ref<PartRecord> top{a2};
    constexpr Int reach{a1}, along{s0}, h{s0}, bound{a1}, top_y{v0}, surface{v1}, mover_offset{a1};
    constexpr Int abs_dx{v0}, abs_dz{v1}, limit_x{a2}, offset_x{a3}, limit_z{t0}, offset_z{t1};

    ROUTINE(0x80110E20, 14) {
        frame.open();
        mover = a0;
        object = a1;
        part = a2;
        reach = wide_reach;
        if (mover->byte_0D() & wide_reach_bit) goto at_0x80110E5C;
        BLOCK(0x80110E58, 1);
        reach = narrow_reach;
        JOIN(0x80110E5C, 5);
        if (side_block_mode == 0) goto ramp;

        BLOCK(0x80110E70, 10);
        v0 = 0;
        if (!in_contact_window(dx(mover, part), edge_280 + reach, 2 * reach + 2 * edge_280)) goto at_0x80111168;
        BLOCK(0x80110E98, 12);
        v0 = 0;
        if (!in_contact_window(dz(mover, part), edge + reach, 2 * reach + 2 * edge)) goto at_0x80111168;
        BLOCK(0x80110EC8, 3);
        abs_dx = dx(mover, part);
        if (!is_negative(abs_dx)) goto at_0x80110EE0;
        BLOCK(0x80110ED4, 3);
        abs_dx = -abs_dx;
        limit_x = edge_280 + reach;
        offset_x = -limit_x;
        goto at_0x80110EE8;
        BLOCK(0x80110EE0, 2);
        limit_x = reach;
        offset_x = reach;
        JOIN(0x80110EE8, 3);
        abs_dz = dz(mover, part);
        limit_z = edge + reach;
        if (!is_negative(abs_dz)) goto at_0x80110F00;
        BLOCK(0x80110EF4, 3);
        abs_dz = -abs_dz;
        offset_z = -limit_z;
        goto at_0x80110F0C;
        BLOCK(0x80110F00, 3);
        offset_z = limit_z;
        JOIN(0x80110F0C, 13);
        if (s16(limit_x) - s16(abs_dx) >= s16(limit_z) - s16(abs_dz)) goto at_0x80110F54;
        BLOCK(0x80110F40, 5);
        mover->x() = u16(part->x()) + offset_x;
        goto at_0x80110F64;
        BLOCK(0x80110F54, 4);
        mover->z() = u16(part->z()) + offset_z;
        JOIN(0x80110F64, 2);
        v0 = 1;
        goto at_0x80111168;

    ramp:
        BLOCK(0x80110F6C, 16);
        v0 = 0;
        if (!in_vertical_window(mover, object, part, ramp_lo, ramp_span)) {
            goto at_0x80111168;
        }
        BLOCK(0x80110FAC, 11);
        v0 = 0;
        if (!in_contact_window(dx(mover, part), 250 + reach, 2 * reach + 820)) goto at_0x80111168;
        BLOCK(0x80110FD8, 11);
        if (in_contact_window(dz(mover, part), edge + reach, 2 * reach + 2 * edge)) goto at_0x8011100C;
        BLOCK(0x80111004, 2);  // the last window's miss jumps to the return from here
        v0 = 0;
        goto at_0x80111168;
        BLOCK(0x8011100C, 7);
        bound = u16(part->z()) + edge;
        if (part->z() + edge < mover->z()) goto at_0x80111038;
        BLOCK(0x80111028, 4);
        bound = u16(part->z()) - edge;
        if (mover->z() >= part->z() - edge) goto at_0x8011103C;
        BLOCK(0x80111038, 1);
        mover->z() = bound;
        JOIN(0x8011103C, 10);
        v0 = 1;
        if (s16(from_start_x(mover, object, part)) < held_distance) goto at_0x80111168;

        BLOCK(0x80111064, 3);
        mover->x() = u16(mover->x()) - carry_step;
        CALL(resident_sin(ramp_along_x.angle), 0x80111070, 15);
        mover->y() = u16(mover->y()) + y_step + (mul(carry_step, v0) >> 12);
        along = from_start_x(mover, object, part);
        CALL(resident_sin(ramp_along_x.angle), 0x801110AC, 24);
        h = mul(s16(along), v0) >> 12;
        {
            // The mover's offset is read once, into a1, for the slope and the top alike.
            const s32 part_y = part->y();
            mover_offset = mover->vertical_offset();
            surface = part_y - (s16(h) - ramp_along_x.base) - s32(mover_offset);
        }
        top = object->top_part();
        top_y = s16(u16(top->y()) - u16(object->surface_height()) - u16(mover_offset));
        if (top_y < surface) goto ramp_branch;
        BLOCK(0x8011110C, 2);
        CALL(resident_80022C78(mover), 0x80111114, 8);
        top = object->top_part();
        v0 = u16(top->y()) - u16(object->surface_height()) - u16(mover->vertical_offset());
        mover->y() = v0;
        goto at_0x80111168;

    ramp_branch:
        BLOCK(0x80111134, 5);
        v0 = 1;
        if (mover->y() < surface) goto at_0x80111168;
        BLOCK(0x80111148, 2);
        CALL(resident_80022C78(mover), 0x80111150, 6);
        mover->y() = u16(part->y()) - (h - ramp_along_x.base) - u16(mover->vertical_offset());
        v0 = h - ramp_along_x.base;
        JOIN(0x80111168, 7);
        return frame.ret();
    }
}

/// v0 as the first; the ramp along z gives the block mode only to a mover whose y is greater than the part's.
Answer ramp_along_z_or_block() {
    constexpr Frame frame{32, 16, s1, s0, s2, ra};
    constexpr Ref<Actor> mover{s1};
    constexpr Ref<MultiPartObject> object{s0};
    constexpr Ref<PartRecord> part{s2};
    constexpr Int reach{t2}, along{s0}, h{s0}, bound{v1}, abs_dz_s16{v1}, surface{v1};
    constexpr Int abs_dx{a0}, abs_dz{a1}, limit_x{a2}, offset_x{a3}, limit_z{t0}, offset_z{t1};

    ROUTINE(0x80111184, 13) {
        frame.open();
        mover = a0;
        object = a1;
        part = a2;
        reach = wide_reach;
        if (mover->byte_0D() & wide_reach_bit) goto at_0x801111BC;
        BLOCK(0x801111B8, 1);
        reach = narrow_reach;
        JOIN(0x801111BC, 6);
        if (part->y() >= mover->y()) goto ramp;
        BLOCK(0x801111D4, 4);
        if (side_block_mode == 0) goto ramp;

        BLOCK(0x801111E4, 8);
        abs_dz_s16 = s16(dz(mover, part));
        if (abs_dz_s16 >= 0) goto at_0x80111208;
        BLOCK(0x80111204, 1);
        abs_dz_s16 = -abs_dz_s16;
        JOIN(0x80111208, 3);
        v0 = 0;
        if (abs_dz_s16 > edge_320) goto at_0x80111498;
        BLOCK(0x80111214, 11);
        v0 = 0;
        if (!in_contact_window(dx(mover, part), edge + reach, 2 * reach + 2 * edge)) goto at_0x80111498;
        BLOCK(0x80111240, 7);
        v0 = 0;
        if (!in_contact_window(dz(mover, part), edge_320, 2 * reach + edge_320)) goto at_0x80111498;
        BLOCK(0x8011125C, 3);
        abs_dx = dx(mover, part);
        limit_x = edge + reach;
        if (!is_negative(abs_dx)) goto at_0x80111274;
        BLOCK(0x80111268, 3);
        abs_dx = -abs_dx;
        offset_x = -limit_x;
        goto at_0x80111278;
        BLOCK(0x80111274, 1);
        offset_x = limit_x;
        JOIN(0x80111278, 3);
        abs_dz = dz(mover, part);
        if (!is_negative(abs_dz)) goto at_0x80111290;
        BLOCK(0x80111284, 3);
        abs_dz = -abs_dz;
        limit_z = edge_320;
        offset_z = -edge_320;
        goto at_0x80111298;
        BLOCK(0x80111290, 2);
        limit_z = reach;
        offset_z = reach;
        JOIN(0x80111298, 13);
        if (s16(limit_x) - s16(abs_dx) >= s16(limit_z) - s16(abs_dz)) goto at_0x801112E0;
        BLOCK(0x801112CC, 5);
        mover->x() = u16(part->x()) + offset_x;
        goto at_0x801112F0;
        BLOCK(0x801112E0, 4);
        mover->z() = u16(part->z()) + offset_z;
        JOIN(0x801112F0, 2);
        v0 = 1;
        goto at_0x80111498;

    ramp:
        BLOCK(0x801112F8, 16);
        v0 = 0;
        if (!in_vertical_window(mover, object, part, ramp_lo, ramp_span)) {
            goto at_0x80111498;
        }
        BLOCK(0x80111338, 11);
        v0 = 0;
        if (!in_contact_window(dx(mover, part), edge + reach, 2 * reach + 2 * edge)) goto at_0x80111498;
        BLOCK(0x80111364, 12);
        if (in_span_window(dz, mover, object, part, reach)) {
            goto at_0x8011139C;
        }
        BLOCK(0x80111394, 2);  // as in the ramp along x, the miss jumps to the return from here
        v0 = 0;
        goto at_0x80111498;
        BLOCK(0x8011139C, 3);
        abs_dz_s16 = s16(dz(mover, part));
        if (abs_dz_s16 >= 0) goto at_0x801113AC;
        BLOCK(0x801113A8, 1);
        abs_dz_s16 = -abs_dz_s16;
        JOIN(0x801113AC, 3);
        v0 = 0;
        if (abs_dz_s16 > edge_320) goto at_0x80111498;

        BLOCK(0x801113B8, 7);
        bound = u16(part->x()) + edge;
        if (part->x() + edge < mover->x()) goto at_0x801113E4;
        BLOCK(0x801113D4, 4);
        bound = u16(part->x()) - edge;
        if (mover->x() >= part->x() - edge) goto at_0x801113E8;
        BLOCK(0x801113E4, 1);
        mover->x() = bound;
        JOIN(0x801113E8, 5);
        mover->z() = u16(mover->z()) - carry_step;
        CALL(resident_sin(ramp_along_z.angle), 0x801113FC, 15);
        mover->y() = u16(mover->y()) + y_step + (mul(carry_step, v0) >> 12);
        along = from_start_z(mover, object, part);
        CALL(resident_sin(ramp_along_z.angle), 0x80111438, 16);
        h = mul(s16(along), v0) >> 12;
        surface = part->y() - (s16(h) - ramp_along_z.base) - mover->vertical_offset();
        v0 = 1;
        if (mover->y() < surface) goto at_0x80111498;
        BLOCK(0x80111478, 2);
        CALL(resident_80022C78(mover), 0x80111480, 6);
        mover->y() = u16(part->y()) - (h - ramp_along_z.base) - u16(mover->vertical_offset());
        v0 = h - ramp_along_z.base;
        JOIN(0x80111498, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::part_collision

BODY(stage_g, func_80110E20, stage_g::part_collision::ramp_along_x_or_block());
BODY(stage_g, func_80111184, stage_g::part_collision::ramp_along_z_or_block());
