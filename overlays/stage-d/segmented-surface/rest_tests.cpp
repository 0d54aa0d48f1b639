// The tests that the object passes run on a record and the segmented surface: the first marks a record that has reached
// the surface, the second sets a mover onto it with the segment's slope.
#include "game/game.h"
#include "game/stage-d/segmented_surface.h"

namespace stage_d::segmented_surface {
namespace {

/// The stretch of z that the segments cover, ends included.
constexpr s32 lowest_z = 0x1130, highest_z = 0x1643;
constexpr s16 no_segment = -1;

/// A record that the second test moves: its extra height offset is used only for kind 3.
struct Mover : Actor {
    FIELD(s16, extra_height, 0x7E)
};

constexpr Int z{t0}, last{t2}, index{a2}, segment{a3};

/// Leaves in `segment` the segment under z, or no_segment. The first goes from lowest_z to the start of the second,
/// whatever its own start, and the last from its start to highest_z.
Answer find_segment(Ptr<SegmentedSurface> surface) {
    SECTION(0x00) {
        segment = no_segment;
        if (s32(z) < lowest_z) return done();
        BLOCK(0x00, 7);
        segment = 0;
        if (s32(z) < surface->segment(1)->start_z()) return done();
        BLOCK(0x1C, 12);
        last = surface->segment_count() - 1;
        if (s32(z) < surface->segment(last)->start_z()) goto search;
        BLOCK(0x4C, 2);
        if (s32(z) > highest_z) goto search;
        BLOCK(0x54, 2);
        segment = last;
        return done();
    search:
        BLOCK(0x5C, 3);
        index = 1;
        if (!(s32(index) < s32(last))) goto none;
    next_segment:
        BLOCK(0x68, 9);
        if (s32(z) < surface->segment(index)->start_z()) goto further;
        BLOCK(0x8C, 7);
        if (s32(z) < surface->segment(index + 1)->start_z()) goto found;
    further:
        BLOCK(0xA8, 4);
        index = index + 1;
        if (s32(index) < s32(last)) goto next_segment;
    none:
        BLOCK(0xB8, 2);
        segment = no_segment;
        return done();
    found:
        BLOCK(0xC0, 1);
        segment = index;
        return done();
    }
}

/// The slope term of the height at z: the low 32 bits of the product, in 4.12.
s32 slope_term(Ptr<SurfaceSegment> part) {
    const s32 start_z = part->start_z(), slope = part->slope();
    return mul(s32(z) - start_z, slope);
}

/// Marks a record that has reached the surface and the surface itself, and ends the pass's inner walk.
Answer test_surface_contact() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> record{a0};
    constexpr Ref<SegmentedSurface> surface{a1};
    constexpr Ref<SurfaceSegment> part{v1};
    constexpr u8 contact_mark = 2;
    constexpr s32 value_2 = 2;

    ROUTINE(0x80134C5C, 6) {
        frame.open();
        z = record->z();
        RUN(0x80134C74, 0x80134D34, find_segment(surface));
        JOIN(0x80134D38, 5);
        if (s16(segment) == no_segment) goto back;
        BLOCK(0x80134D4C, 17);
        part = surface->segment(s16(segment));
        {
            // The slope term, the segment's start height, then the record's y.
            const s32 term = slope_term(part);
            const s32 start_y = part->start_y(), y = record->y();
            v0 = y - (start_y + (term >> 12));
        }
        if (s32(v0) < 0) goto back;
        BLOCK(0x80134D90, 16);
        record->byte_2B() = contact_mark;
        surface->contact_flag_29() = contact_mark;
        a1 = word(record) + 0x2C;
        a2 = record->byte_5E();
        a3 = word(record) + 0x68;
        CALL(resident_80031470(value_2, a1, a2, a3), 0x80134DD0, 2);
        object_pass_cursor = 0;
    back:
        JOIN(0x80134DD8, 4);
        return frame.ret();
    }
}

/// Sets a mover whose resting point has reached the surface onto it, keeping the fraction of its y, and gives it the
/// vertical speed of the slope.
Answer place_mover() {
    constexpr Ref<Mover> mover{a0};
    constexpr Ref<SegmentedSurface> surface{a1};
    constexpr Ref<SurfaceSegment> part{v1};
    constexpr Int offset{t1}, rest_offset{t3}, term{t4};
    constexpr u8 offset_kind = 3, speed_keeping_kind = 7, placed = 1;

    ROUTINE(0x80134DE8, 4) {
        z = mover->z();
        RUN(0x80134DF8, 0x80134EB8, find_segment(surface));
        JOIN(0x80134EBC, 5);
        if (s16(segment) == no_segment) goto back;
        BLOCK(0x80134ED0, 6);
        part = surface->segment(s16(segment));
        offset = 0;
        if (mover->kind() != offset_kind) goto measured;
        BLOCK(0x80134EE8, 2);
        offset = mover->extra_height();
    measured:
        JOIN(0x80134EF0, 22);
        // The slope term and the segment's start height, then the mover's y and its resting point.
        term = slope_term(part);
        {
            const s32 start_y = part->start_y(), y = mover->y(), half_86 = mover->half_86();
            rest_offset = half_86 - mover->half_84();
            v0 = y + s32(offset) + s32(rest_offset) - (start_y + (s32(term) >> 12));
        }
        if (s32(v0) < 0) goto back;
        BLOCK(0x80134F48, 16);
        mover->flag_29() = placed;
        mover->y() = part->start_y() - s32(rest_offset) - s32(offset);
        mover->fine_y() = mover->fine_y() + (term << 4);
        if (mover->kind() != speed_keeping_kind) goto follow_slope;
        BLOCK(0x80134F88, 4);
        if (mover->vertical_speed() < 0) goto back;
    follow_slope:
        BLOCK(0x80134F98, 14);
        mover->vertical_speed() = -(part->slope() >> 4);
    back:
        JOIN(0x80134FD0, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::segmented_surface

BODY(stage_d, func_80134C5C, stage_d::segmented_surface::test_surface_contact());
BODY(stage_d, func_80134DE8, stage_d::segmented_surface::place_mover());
