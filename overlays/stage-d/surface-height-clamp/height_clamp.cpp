// The ground under the main actor along one stretch of stage D: two fixed heights and the sloped segments of a
// segmented surface, onto which the actor is set when it is at or below them.
#include "game/game.h"
#include "game/stage-d/segmented_surface.h"

namespace stage_d::surface_height_clamp {
namespace {

/// The segment as the clamp reads it: the low half of its base height is what a clamped actor's y is set from.
struct Segment : SurfaceSegment {
    FIELD(u16, base_height_low, 0x30)
};

constexpr u8 acting_from = 16, acting_values = 3;
constexpr u8 bit_0x01 = 0x01;  // of the main actor's +0x145: while it is set, the routine does nothing
/// The contact mark that the surface's contact_flag_29 takes when the main actor is clamped onto one of its
/// segments: 2 in the variant that the main actor's +0x145 = 2 selects, else 1.
enum ContactMark : u8 { mark_1 = 1, mark_2 = 2 };
/// The value of the main actor's +0x145 that selects the variant, in which only a d of 0 or more clamps.
constexpr u8 variant_selector = 2;
constexpr s16 first_height_from = 4300, segments_from = 4400, second_height_from = 5620, last_segment_until = 5700;
constexpr s16 first_height = -2092, first_height_when_negative = -2022, second_height = -2340,
              second_height_when_negative = -2300;
/// Main states in which an actor above a segment is pulled down onto it (while its state is 0 or 1).
constexpr u8 pulled_down_state = 1, also_pulled_down_state = 4;

Answer clamp() {
    constexpr Ref<MainActor> main{a0};
    constexpr Ref<SegmentedSurface> surface{a1};
    constexpr Ref<Segment> segment{t6};
    constexpr Int z{a2}, count{t0}, last{t1}, found{t2}, mark{t3}, slope_term{t4}, d{t5}, height{v1};

    ROUTINE(0x80134990, 5) {
        if (main->byte_145() & bit_0x01) goto back;
        BLOCK(0x801349A4, 6);
        if (u32(main->zone() - acting_from) >= acting_values) goto back;
        BLOCK(0x801349BC, 5);
        z = main->z();
        if (s32(z) >= segments_from) goto on_segments;
        BLOCK(0x801349D0, 3);
        if (s32(z) < first_height_from) goto back;
        BLOCK(0x801349DC, 4);
        height = first_height;
        if (main->half_17E() >= 0) goto first_height_chosen;
        BLOCK(0x801349EC, 1);
        height = first_height_when_negative;
    first_height_chosen:
        // Fixed heights take y itself: the height offset counts only on the segments.
        JOIN(0x801349F0, 4);
        if (main->y() < s32(height)) goto back;
        BLOCK(0x80134A00, 5);
        main->y() = height;
        main->half_4A() = 0;
        main->flag_29() = 1;
        return ret();

    on_segments:
        BLOCK(0x80134A14, 7);
        count = surface->segment_count();
        if (s32(z) < surface->segment(1)->start_z()) goto segment_0;
        BLOCK(0x80134A30, 9);
        last = count - 1;
        if (s32(z) < surface->segment(last)->start_z()) goto search;
        BLOCK(0x80134A54, 3);
        if (s32(z) >= last_segment_until) goto search;
        BLOCK(0x80134A60, 3);
        found = last;
        goto segment_found;
    search:
        BLOCK(0x80134A6C, 4);
        found = 1;
        if (!(s32(found) < s32(last))) goto back;
    next_segment:
        BLOCK(0x80134A7C, 8);
        if (s32(z) < surface->segment(found)->start_z()) goto not_this_one;
        BLOCK(0x80134A9C, 5);
        if (s32(z) < surface->segment(found + 1)->start_z()) goto segment_found;
    not_this_one:
        BLOCK(0x80134AB0, 4);
        found = found + 1;
        if (s32(found) < s32(last)) goto next_segment;
        BLOCK(0x80134AC0, 2);
        goto back;
    segment_0:
        BLOCK(0x80134AC8, 1);
        found = 0;

    segment_found:
        JOIN(0x80134ACC, 18);
        segment = surface->segment(found);
        {
            // The segment's start z, slope and base height, then the actor's y and offset, as the game reads them.
            const s32 start_z = segment->start_z(), slope = segment->slope();
            slope_term = mul(z - start_z, slope);
            const s32 base_height = segment->base_height(), y = main->y(), height_offset = main->height_offset();
            d = y + height_offset - (base_height + (s32(slope_term) >> 12));
        }
        mark = mark_2;
        if (main->byte_145() != variant_selector) goto other_variant;
        BLOCK(0x80134B14, 3);
        if (s32(d) >= 0) goto set_onto_segment;
        BLOCK(0x80134B20, 2);
        goto second_height_test;
    other_variant:
        // In some main states the actor is pulled down onto the segment from above too.
        BLOCK(0x80134B28, 3);
        mark = mark_1;
        if (s32(d) >= 0) goto set_onto_segment;
        BLOCK(0x80134B34, 4);
        if (main->main_state() == pulled_down_state) goto check_state;
        BLOCK(0x80134B44, 2);
        if (main->main_state() != also_pulled_down_state) goto second_height_test;
    check_state:
        BLOCK(0x80134B4C, 5);
        if (u32(main->state()) >= 2) goto second_height_test;

    set_onto_segment:
        // The integer half first, then the slope term at full precision, so that the old fraction stays.
        BLOCK(0x80134B60, 14);
        {
            const u16 base_height = segment->base_height_low(), height_offset = main->height_offset();
            main->y() = base_height - height_offset;
        }
        main->fine_y() = main->fine_y() + (slope_term << 4);
        main->flag_29() = 1;
        main->half_4A() = 0;
        surface->contact_flag_29() = mark;

    second_height_test:
        JOIN(0x80134B98, 4);
        if (s32(z) < second_height_from) goto back;
        BLOCK(0x80134BA8, 5);
        if (main->byte_145() & bit_0x01) goto back;
        BLOCK(0x80134BBC, 5);
        height = second_height;
        if (main->half_17E() >= 0) goto second_height_chosen;
        BLOCK(0x80134BD0, 1);
        height = second_height_when_negative;
    second_height_chosen:
        JOIN(0x80134BD4, 14);
        if (main->y() < s32(height)) goto back;
        BLOCK(0x80134C0C, 18);
        main->y() = height;
        main->flag_29() = 1;
        main->half_4A() = 0;
    back:
        JOIN(0x80134C54, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::surface_height_clamp

BODY(stage_d, func_80134990, stage_d::surface_height_clamp::clamp());
