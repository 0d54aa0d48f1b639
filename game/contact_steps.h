// The steps of a solid contact. Those that hold markers are sections that may stand at any address.
#pragma once

#include "game/main_actor_contact.h"
#include "game/point_range.h"

inline bool has_flag_0x04(Ptr<Actor> mover) { return mover->flags() & ActorFlag::flag_0x04; }

inline void enter_state(Ptr<MainActor> main_actor_record, s32 state, s32 sub_state = 0) {
    main_actor_record->state() = state;
    main_actor_record->sub_state() = sub_state;
    main_actor_record->step() = 0;
}

/// The registers in which a handler keeps how the mover lies to the other.
struct Overlap {
    Int dx, dz, distance;
    // Set by choose_contact_side; in the solid object contact, D (the height difference, made non-negative),
    // P (the band sum, later the vertical overlap) and Q (the signed placement offset).
    Int gap, span, offset;

    bool offset_is_negative() const { return s16(offset) < 0; }
    s32 in_height() const { return height_overlap(span, gap); }
    s32 sideways(Ptr<Actor> mover, Ptr<Actor> other) const { return reach_overlap(mover, other, distance); }
};

struct Separation {
    enum : s32 { none, out_of_reach, in_height };
};

/// Where the handlers that take the height test's operands over into the choice of side hold them: as loaded, the sum
/// of the two offsets and dy as it was formed; the other's extent less its offset is set on the way to the side below.
inline constexpr Int held_other_extent{a0}, held_dy{a1}, held_offset_sum{a2}, held_other_offset{a3},
    held_mover_offset{t0}, held_mover_extent{v1}, held_other_extent_less_offset{v0};

/// Whether the height test leaves its operands in the held registers, for a choice of side that takes them over.
enum class HeightOperands { dropped, held };

/// Whether the distance call finds dx squared in a1 and dz squared in a3.
enum class Squares { dropped, kept };

/// heights_overlap, leaving its operands (the offsets, their sum, dy and the extents) in the held registers.
inline bool heights_overlap_keeping_operands(Ptr<Actor> mover, Ptr<Actor> other, s32 dy) {
    held_dy = dy;
    held_mover_offset = u16(mover->vertical_offset());
    held_other_offset = u16(other->vertical_offset());
    held_offset_sum = held_mover_offset + held_other_offset;
    held_mover_extent = u16(mover->height());
    held_other_extent = u16(other->height());
    return in_contact_window(held_dy, held_offset_sum, s16(held_mover_extent) + s16(held_other_extent));
}

/// Tests the mover against the other's cylinder as it would stand at `centre`. The verdict is a Separation.
/// Starts with a call; RUN(first, first + 0x20, ...).
template <class Centre>
Answer test_overlap(Ptr<Actor> mover, Ptr<Actor> other, Centre centre, Overlap overlap,
                    HeightOperands operands = HeightOperands::dropped, Squares squares = Squares::dropped) {
    SECTION(0) {
        overlap.dx = s16(mover->x() - centre->x());
        overlap.dz = s16(mover->z() - centre->z());
        CALL(squares == Squares::kept ? measure_distance(overlap.dx, overlap.dz, a1, a3)
                                      : measure_distance(overlap.dx, overlap.dz),
             0x00, 8);
        overlap.distance = v0;
        if (!within_reach(mover, other, overlap.distance)) return done(Separation::out_of_reach);
        BLOCK(0x20, 16);
        overlap.gap = mover->y() - centre->y();
        return done((operands == HeightOperands::held ? heights_overlap_keeping_operands(mover, other, overlap.gap)
                                                      : heights_overlap(mover, other, overlap.gap))
                        ? Separation::none
                        : Separation::in_height);
    }
}

/// choose_contact_side from the held operands, with `gap` already dy. Blocks 3, 4, 4, as there.
inline Answer take_contact_side(Int gap, Int span, Int offset) {
    SECTION(0) {
        BLOCK(0x00, 3);
        held_other_extent_less_offset = held_other_extent - held_other_offset;
        if (s16(held_dy) < 0) {
            BLOCK(0x0C, 4);
            gap = -held_dy;
            span = held_offset_sum;
            offset = -held_offset_sum;
        } else {
            BLOCK(0x1C, 4);
            offset = span = held_other_extent_less_offset + (held_mover_extent - held_mover_offset);
        }
        return done();
    }
}

/// Completes the Overlap and sets contact_angle, in a block of `last_count`; with held operands, the side is chosen
/// from those. RUN(first, first + 0x44, ...).
inline Answer measure_contact(Ptr<Actor> mover, Ptr<Actor> other, Overlap overlap, u32 last_count,
                              HeightOperands operands = HeightOperands::dropped) {
    SECTION(0) {
        RUN(0x00, 0x1C,
            operands == HeightOperands::held
                ? take_contact_side(overlap.gap, overlap.span, overlap.offset)
                : section::choose_contact_side(mover, other, overlap.gap, overlap.span, overlap.offset));
        JOIN(0x2C, 6);
        CALL(measure_direction(overlap.dx, overlap.dz), 0x44, last_count);
        contact_angle = v0;
        return done();
    }
}

/// Passes, with contact_angle set, when the mover is in range of the point, anything with x(), y() and z(). Starts
/// with a call; RUN(first, first + 0x60, ...).
template <class Point>
Answer touch_point(Ptr<Actor> mover, Point point, PointMargins margins, Int dx, Int dz) {
    constexpr Int touched{v0};

    SECTION(0) {
        RUN(0x00, 0x18, section::test_point_in_range(mover, point, margins, dx, dz));
        if ((touched = passed())) {
            BLOCK(0x48, 3);
            CALL(measure_direction(dx, dz), 0x54, 3);
            contact_angle = v0;
            touched = true;
        }
        JOIN(0x60, 2);
        return done(touched);
    }
}

/// Where a push keeps its x term between the cosine and the sine.
inline constexpr Int push_x{s0};

/// Places the mover so that it just touches the other, in a block of `last_count`. `angle` is a view.
/// Starts with a call; RUN(first, first + 0x24, ...).
template <class Angle = Cell<s32>>
Answer push_out(Ptr<Actor> mover, Ptr<Actor> other, u32 last_count, Angle angle = contact_angle) {
    SECTION(0) {
        CALL(resident_cos(angle), 0x00, 9);
        push_x = along_reach(mover, other, v0);
        CALL(resident_sin(angle), 0x24, last_count);
        place_beside(mover, other, push_x, along_reach(mover, other, v0));
        return done();
    }
}
