// The contacts of the walks over the first list that move the record in a0: the push-out of two records, the
// contact with an inclined surface and the placement around an offset point. Their windows take the moved record's
// extent toward larger y first.
#include "overlays/stage-b/contact-walks/walkers.h"
#include "overlays/stage-b/contacts/board.h"
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

struct Anchor : OffsetObject {
    FIELD(u8, opposite_side, 0x5F)  // nonzero: P is placed half a turn from its +0x60
};

constexpr int takes_turn_code = 2;                             // in byte +0x0C
constexpr int on_smaller_y_face = 1, on_larger_y_face = 0x80;  // in the moved record's contact flag

// The heights are read in the order of the sums: the mover's y first, then the other's y and what comes with it.

s32 larger_y_extent(Ptr<Actor> mover) {
    const s32 height = mover->height();
    return height - mover->vertical_offset();
}

bool window_holds(Ptr<Actor> mover, Ptr<Actor> other, s32 dy) {
    const s32 other_offset = other->vertical_offset();
    const s32 window_start = other_offset + larger_y_extent(mover);
    const s32 mover_height = mover->height();
    return in_contact_window(dy, window_start, mover_height + other->height());
}

bool extents_overlap(Ptr<Actor> mover, Ptr<Actor> other) {
    const s32 mover_y = mover->y();
    return window_holds(mover, other, mover_y - other->y());
}

/// Moves the first record straight out of the second, and answers whether it had to.
Answer push_actors_apart() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<TurnedRecord> mover{s1};
    constexpr Ref<Actor> other{s2};
    constexpr Var<s16> dx{s3}, dz{s0};

    ROUTINE(0x8010E554, 26) {
        frame.open();
        mover = a0, other = a1;
        dx = mover->x() - other->x();
        dz = mover->z() - other->z();
        CALL(measure_distance(dx, dz), 0x8010E5BC, 7);
        IF (within_reach(mover, other, v0), AND(0x8010E5D8, 17, extents_overlap(mover, other))) {
            BLOCK(0x8010E61C, 3);
            CALL(measure_direction(dx, dz), 0x8010E628, 6);
            s0 = scratchpad;
            contact_angle = v0;
            if (mover->byte_0C() == takes_turn_code) {
                BLOCK(0x8010E640, 4);
                CALL(measure_heading_turn(mover), 0x8010E650, 2);
                store_turn_direction(mover->turn_code(), v0);
            }
            JOIN(0x8010E658, 3);
            RUN(0x8010E664, 0x8010E688, push_out(mover, other, 14));
            v0 = true;
        } else {
            v0 = false;
        }
        JOIN(0x8010E6C0, 7);
        return frame.ret();
    }
}

// Where the anchor's point lies; each half is read before its offset.
s32 offset_x(Ptr<Anchor> anchor) {
    const s32 x = anchor->x();
    return x + anchor->offset_x();
}
s32 offset_z(Ptr<Anchor> anchor) {
    const s32 z = anchor->z();
    return z + anchor->offset_z();
}

bool point_extents_overlap(Ptr<Actor> mover, Ptr<Anchor> anchor) {
    const s32 mover_y = mover->y();
    const s32 anchor_y = anchor->y();
    return window_holds(mover, anchor, mover_y - (anchor_y + anchor->offset_y()));
}

/// Puts P back onto the circle of the two reaches around the anchor's offset point, in the direction of its +0x60 or
/// half a turn from it. Answers 0 when they are apart.
Answer place_around_offset_point() {
    constexpr Frame frame{32, 16, s2, s1, ra, s0};
    constexpr Ref<TurnedRecord> placed{s2};  // P, the record to be placed
    constexpr Ref<Anchor> anchor{s1};
    constexpr Var<s16> angle{s0};
    constexpr Int z{v0};

    ROUTINE(0x8010E814, 27) {
        frame.open();
        placed = a0, anchor = a1;
        {
            const s32 placed_x = placed->x();
            const s32 dx = placed_x - offset_x(anchor);
            const s32 placed_z = placed->z();
            const s32 dz = placed_z - offset_z(anchor);
            a0 = sum_of_squares(s16(dx), s16(dz));
        }
        CALL(resident_isqrt(a0), 0x8010E880, 7);
        IF (!within_reach(placed, anchor, v0), OR(0x8010E89C, 18, !point_extents_overlap(placed, anchor))) {
            BLOCK(0x8010E8E4, 2);
            v0 = 0;
            goto finish;
        }
        IF (AT(0x8010E8EC, 4, anchor->opposite_side())) {
            BLOCK(0x8010E908, 4);
            angle = placed->placement_angle() + half_turn;
        } else {
            BLOCK(0x8010E8FC, 3);
            angle = placed->placement_angle();
        }
        JOIN(0x8010E918, 3);
        CALL(resident_cos(angle), 0x8010E924, 9);
        a0 = angle;  // before push_x takes its register
        push_x = along_reach(placed, anchor, v0);
        CALL(resident_sin(a0), 0x8010E948, 19);
        push_z = along_reach(placed, anchor, v0);
        placed->x() = anchor->x() + anchor->offset_x() + push_x;
        placed->z() = z = u16(anchor->z()) + anchor->offset_z() - push_z;
    finish:
        JOIN(0x8010E994, 6);
        return frame.ret();
    }
}

// ---- the inclined surface: a slab about the placement record's point, whose level changes along z ----

constexpr Ref<Actor> mover{s2};
constexpr Ref<Board> surface{s3};
constexpr Ref<PlacementRecord> record_c{s4};  // C, the placement record (the surface's +0xC0): its point and angle
constexpr Local<s32> level_offset{16};        // q

/// Answers whether the moved record lies within the slab's windows, and finds the slab's level there.
Answer locate_slab() {
    constexpr Var<s16> dz{s1}, ct{s0}, st{a1};
    constexpr Int dividend{v0};

    SECTION(0x8010E31C) {
        IF (!within_breadth(mover->x() - record_c->x()),
            OR(0x8010E31C, 10, !within_window(surface, s5 = dz = mover->z() - record_c->z())),
            OR(0x8010E344, 9, !within_window(surface, mover->y() - record_c->y())))
            return done(false);
        BLOCK(0x8010E368, 3);
        CALL(resident_cos(record_c->angle()), 0x8010E374, 7);
        ct = board_run(surface, v0);
        CALL(resident_sin(record_c->angle()), 0x8010E390, 12);
        st = board_rise(surface, v0);
        PASS(0x8010E3C0, 1, ct < 0);
        JOIN(0x8010E3C4, 3);
        PASS(0x8010E3D0, 2, st < 0);
        JOIN(0x8010E3D8, 2);
        if (st == 0) {
            BLOCK(0x8010E3E0, 3);
            level_offset = 0;
            return done(true);
        }
        BLOCK(0x8010E3EC, 2);
        PASS(0x8010E3F4, 1, dz < 0);
        JOIN(0x8010E3F8, 5);
        if (magnitude(dz) > magnitude(ct)) return done(false);
        BLOCK(0x8010E40C, 10);
        dividend = mul(st, dz);
        RUN(0x8010E434, 0x8010E44C, checked_divide(dividend, ct));
        JOIN(0x8010E450, 3);
        level_offset = quotient();
        return done(true);
    }
}

/// Stops a record that moves toward one of the slab's faces on that face.
Answer inclined_surface_contact() {
    constexpr Frame frame{56, 24, s2, s4, ra, s5, s3, s1, s0};
    constexpr Int level{a0}, y{a1}, new_y{v1};

    ROUTINE(0x8010E2D0, 19) {
        frame.open();
        mover = a0, surface = a1, record_c = a2;
        RUN(0x8010E31C, 0x8010E450, locate_slab());
        if (!passed()) goto finish;
        JOIN(0x8010E45C, 9);
        y = mover->y();
        level = record_c->y() - level_offset;
        if (y - Board::half_thickness < level) {
            BLOCK(0x8010E480, 12);
            new_y = level - Board::half_thickness - larger_y_extent(mover);
            IF (y < new_y, OR(0x8010E4B0, 4, mover->vertical_speed() < 0)) goto finish;
            BLOCK(0x8010E4C0, 8);
            mover->contact() = on_smaller_y_face;
        } else {
            BLOCK(0x8010E4E0, 9);
            new_y = level + Board::half_thickness + mover->vertical_offset();
            IF (y > new_y, OR(0x8010E504, 4, mover->vertical_speed() >= 0)) goto finish;
            BLOCK(0x8010E514, 6);
            mover->contact() = on_larger_y_face;
        }
        JOIN(0x8010E52C, 1);
        mover->y() = new_y;
    finish:
        JOIN(0x8010E530, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010E2D0, contacts::inclined_surface_contact());
BODY(stage_b, func_8010E554, contacts::push_actors_apart());

BODY(stage_b, func_8010E814, contacts::place_around_offset_point());
BODY(stage_z, func_8010C548, stage_b::contacts::place_around_offset_point());
