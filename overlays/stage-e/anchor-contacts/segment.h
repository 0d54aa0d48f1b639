// A segment in the x-y plane through the point of an anchor record, turned by its record's angle and reaching its
// half length either side of the point: the straight bar of the bar routines, the straight surface of the sloped
// surface contact. A record meets it only within a depth band on the smaller-z side of the point and within the
// segment record's box around the point.
#pragma once

#include "game/chain_record.h"
#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/object_walk.h"
#include "game/part.h"

namespace stage_e_anchors {

/// The record that holds the segment: the bar record, or the sloped surface's entry. `angle` is the segment's angle,
/// `reach` its half length and the offset of the box, `box_width` the box's width and `half_thickness` the segment's
/// half thickness in y.
struct Segment : Actor {
    FIELD(s16, angle, 0x58)  // 4096 per turn
    FIELD(s16, half_thickness, 0x84)
};

/// The case (the sloped surface's class) that the segment's terms select: its x extent at least its y extent (0) or
/// smaller (1), its sine term 0 (2) or its cosine term 0 (3). Cases 0 and 2 resolve in y, 1 and 3 in x.
enum SegmentCase : s32 { wider = 0, taller = 1, sine_zero = 2, cosine_zero = 3 };

inline constexpr int depth_band = 0x258;               // on the smaller-z side of the point
inline constexpr int end_offset = 8, end_span = 0x38;  // (d + 8) at most 0x38: the record is moved onto the end
inline constexpr int line_gap =
    0x6E;  // a segment of case 1 or 3 leaves a record this far from its line, beyond its reach

/// The low half as signed, negated when it is negative.
inline s32 magnitude(s32 v) { return s16(v) < 0 ? -v : v; }

inline bool in_depth_band(Ptr<Actor> record, Ptr<AnchorRecord> anchor) {
    return u16(u16(record->z()) - u16(anchor->z()) + depth_band) <= depth_band;
}

/// Whether `difference` from the point lies within the segment's box along one axis.
inline bool in_box(Ptr<Segment> segment, s32 difference) {
    return !(segment->box_width() < s32(u16(difference + u16(segment->reach()))));
}

/// The segment's cosine and sine terms: its half length times the cosine, >> 12, and the negated product of its half
/// length and the sine, >> 12.
inline s32 cosine_term_of(Ptr<Segment> segment, s32 factor) { return fixed_mul(segment->reach(), factor); }
inline s32 sine_term_of(Ptr<Segment> segment, s32 factor) { return s32(0 - u32(mul(segment->reach(), factor))) >> 12; }

inline constexpr Int cosine_magnitude{t6}, sine_magnitude{t7};

/// The box tests, the segment's ends and its case, from the x window on. Passes with `segment_case` set when the record
/// is within the box. RUN(first, first + 0xE8, ...) in the block that follows the depth band's test.
inline Answer measure_segment(Ptr<Actor> record, Ptr<Segment> segment, Ptr<AnchorRecord> anchor, Int dx, Int dy,
                              Int cosine_term, Int cosine_term_too, Int sine_term, Int segment_case) {
    SECTION(0) {
        BLOCK(0x00, 11);
        dx = u16(record->x()) - u16(anchor->x());
        if (!in_box(segment, dx)) return done(false);
        BLOCK(0x2C, 10);
        dy = u16(record->y()) - u16(anchor->y());
        if (!in_box(segment, dy)) return done(false);
        BLOCK(0x54, 3);
        CALL(resident_cos(segment->angle()), 0x60, 7);
        cosine_term = cosine_term_too = cosine_term_of(segment, v0);
        CALL(resident_sin(segment->angle()), 0x7C, 12);
        sine_term = sine_term_of(segment, v0);
        cosine_magnitude = cosine_term;
        if (s16(cosine_term) < 0) {
            BLOCK(0xAC, 1);
            cosine_magnitude = -cosine_term;
        }
        JOIN(0xB0, 3);
        sine_magnitude = sine_term;
        if (s16(sine_term) < 0) {
            BLOCK(0xBC, 1);
            sine_magnitude = -sine_term;
        }
        JOIN(0xC0, 5);
        segment_case = cosine_zero;
        if (s16(cosine_magnitude) == 0) return done(true);
        BLOCK(0xD4, 2);
        segment_case = sine_zero;
        if (s16(sine_magnitude) == 0) return done(true);
        BLOCK(0xDC, 2);
        segment_case = wider;
        if (s16(cosine_magnitude) < s16(sine_magnitude)) {
            BLOCK(0xE4, 1);  // runs on into the common tail
            segment_case = taller;
        }
        JOIN(0xE8, 1);
        return done(true);
    }
}

inline constexpr Int product{t8};

/// The segment's offset at the record's position, `product` over `divisor`, which the case makes nonzero: the guards
/// of the division only take time. RUN(first, first + 0x18, ...) where first follows the block that divides; the
/// quotient is in lo.
inline Answer divide_along_segment(Int divisor) {
    SECTION(0) {
        divide(product, s16(divisor));
        PASS(0x00, 1, s16(divisor) == 0);
        JOIN(0x04, 3);
        PASS(0x10, 2, s16(divisor) == -1);
        PASS(0x18, 1, s16(divisor) == -1 && u32(product) == 0x80000000);
        return done();
    }
}

}  // namespace stage_e_anchors
