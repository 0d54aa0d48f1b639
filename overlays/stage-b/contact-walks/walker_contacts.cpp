// Contacts that move a walking actor. Unlike the main actor's, its extent runs from y - top downward.
#include "overlays/stage-b/contact-walks/walkers.h"
#include "overlays/stage-b/contacts/board.h"
#include "overlays/stage-b/contacts/steps.h"

namespace stage_b::contacts {
namespace {

struct Anchor : OffsetObject {
    FIELD(u8, keeps_behind, 0x5F)
};

constexpr int turning_category = 2;
constexpr int on_floor = 1, under_ceiling = 0x80;  // in the walker's contact byte

// The heights are read in the order of the sums: the walker's y first, then the other's y and what comes with it.

s32 foot_room(Ptr<Actor> walker) {
    const s32 height = walker->height();
    return height - walker->vertical_offset();
}

bool window_holds(Ptr<Actor> walker, Ptr<Actor> other, s32 dy) {
    const s32 other_offset = other->vertical_offset();
    const s32 lead = other_offset + foot_room(walker);
    const s32 walker_height = walker->height();
    return in_contact_window(dy, lead, walker_height + other->height());
}

bool extents_overlap(Ptr<Actor> walker, Ptr<Actor> other) {
    const s32 walker_y = walker->y();
    return window_holds(walker, other, walker_y - other->y());
}

/// Moves the first actor straight out of the second, and answers whether it had to.
Answer push_actors_apart_body() {
    constexpr Frame frame{40, 16, s1, s2, ra, s3, s0};
    constexpr Ref<PathActor> walker{s1};
    constexpr Ref<Actor> other{s2};
    constexpr Var<s16> dx{s3}, dz{s0};

    ROUTINE(0x8010E554, 26) {
        frame.open();
        walker = a0, other = a1;
        dx = walker->x() - other->x();
        dz = walker->z() - other->z();
        CALL(measure_distance(dx, dz), 0x8010E5BC, 7);
        IF (within_reach(walker, other, v0), AND(0x8010E5D8, 17, extents_overlap(walker, other))) {
            BLOCK(0x8010E61C, 3);
            CALL(measure_direction(dx, dz), 0x8010E628, 6);
            s0 = scratchpad;
            contact_angle = v0;
            if (walker->category() == turning_category) {
                BLOCK(0x8010E640, 4);
                CALL(measure_walker_turn(walker), 0x8010E650, 2);
                set_turn_code(walker, v0);
            }
            JOIN(0x8010E658, 3);
            RUN(0x8010E664, 0x8010E688, push_out(walker, other, 14));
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

bool point_extents_overlap(Ptr<Actor> walker, Ptr<Anchor> anchor) {
    const s32 walker_y = walker->y();
    const s32 anchor_y = anchor->y();
    return window_holds(walker, anchor, walker_y - (anchor_y + anchor->offset_y()));
}

/// Moves the walker along its own path out of a cylinder at the anchor's offset. Answers 0 when they are apart.
Answer keep_off_point() {
    constexpr Frame frame{32, 16, s2, s1, ra, s0};
    constexpr Ref<PathActor> walker{s2};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Var<s16> angle{s0};
    constexpr Int z{v0};

    ROUTINE(0x8010E814, 27) {
        frame.open();
        walker = a0, anchor = a1;
        {
            const s32 walker_x = walker->x();
            const s32 dx = walker_x - offset_x(anchor);
            const s32 walker_z = walker->z();
            const s32 dz = walker_z - offset_z(anchor);
            a0 = sum_of_squares(s16(dx), s16(dz));
        }
        CALL(resident_isqrt(a0), 0x8010E880, 7);
        IF (!within_reach(walker, anchor, v0), OR(0x8010E89C, 18, !point_extents_overlap(walker, anchor))) {
            BLOCK(0x8010E8E4, 2);
            v0 = 0;
            goto finish;
        }
        IF (AT(0x8010E8EC, 4, anchor->keeps_behind())) {
            BLOCK(0x8010E908, 4);
            angle = walker->path_heading() + half_turn;
        } else {
            BLOCK(0x8010E8FC, 3);
            angle = walker->path_heading();
        }
        JOIN(0x8010E918, 3);
        CALL(resident_cos(angle), 0x8010E924, 9);
        a0 = angle;  // before push_x takes its register
        push_x = along_reach(walker, anchor, v0);
        CALL(resident_sin(a0), 0x8010E948, 19);
        push_z = along_reach(walker, anchor, v0);
        walker->x() = anchor->x() + anchor->offset_x() + push_x;
        walker->z() = z = u16(anchor->z()) + anchor->offset_z() - push_z;
    finish:
        JOIN(0x8010E994, 6);
        return frame.ret();
    }
}

// ---- a tilting board, which to a walker is a floor however steep it stands ----

constexpr Ref<Actor> walker{s2};
constexpr Ref<Board> board{s3};
constexpr Ref<Part> part{s4};
constexpr Local<s32> slab_height{16};  // above its centre

/// Answers whether the walker is over or under the board, and finds the board's height there.
Answer locate_slab() {
    constexpr Var<s16> dz{s1}, run{s0}, rise{a1};
    constexpr Int dividend{v0};

    SECTION(0x8010E31C) {
        IF (!within_breadth(walker->x() - part->x()),
            OR(0x8010E31C, 10, !within_sweep(board, s5 = dz = walker->z() - part->z())),
            OR(0x8010E344, 9, !within_sweep(board, walker->y() - part->y())))
            return done(false);
        BLOCK(0x8010E368, 3);
        CALL(resident_cos(part->roll()), 0x8010E374, 7);
        run = board_run(board, v0);
        CALL(resident_sin(part->roll()), 0x8010E390, 12);
        rise = board_rise(board, v0);
        PASS(0x8010E3C0, 1, run < 0);
        JOIN(0x8010E3C4, 3);
        PASS(0x8010E3D0, 2, rise < 0);
        JOIN(0x8010E3D8, 2);
        if (rise == 0) {
            BLOCK(0x8010E3E0, 3);
            slab_height = 0;
            return done(true);
        }
        BLOCK(0x8010E3EC, 2);
        PASS(0x8010E3F4, 1, dz < 0);
        JOIN(0x8010E3F8, 5);
        if (magnitude(dz) > magnitude(run)) return done(false);
        BLOCK(0x8010E40C, 10);
        dividend = mul(rise, dz);
        RUN(0x8010E434, 0x8010E44C, checked_divide(dividend, run));
        JOIN(0x8010E450, 3);
        slab_height = quotient();
        return done(true);
    }
}

/// Stops a walker that moves toward one of the board's faces on that face.
Answer meet_slab() {
    constexpr Frame frame{56, 24, s2, s4, ra, s5, s3, s1, s0};
    constexpr Int middle{a0}, y{a1}, resting_y{v1};

    ROUTINE(0x8010E2D0, 19) {
        frame.open();
        walker = a0, board = a1, part = a2;
        RUN(0x8010E31C, 0x8010E450, locate_slab());
        if (!passed()) goto finish;
        JOIN(0x8010E45C, 9);
        y = walker->y();
        middle = part->y() - slab_height;
        if (y - Board::half_thickness < middle) {
            BLOCK(0x8010E480, 12);
            resting_y = middle - Board::half_thickness - foot_room(walker);
            IF (y < resting_y, OR(0x8010E4B0, 4, walker->vertical_speed() < 0)) goto finish;
            BLOCK(0x8010E4C0, 8);
            walker->contact() = on_floor;
        } else {
            BLOCK(0x8010E4E0, 9);
            resting_y = middle + Board::half_thickness + walker->vertical_offset();
            IF (y > resting_y, OR(0x8010E504, 4, walker->vertical_speed() >= 0)) goto finish;
            BLOCK(0x8010E514, 6);
            walker->contact() = under_ceiling;
        }
        JOIN(0x8010E52C, 1);
        walker->y() = resting_y;
    finish:
        JOIN(0x8010E530, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010E2D0, contacts::meet_slab());
BODY(stage_b, func_8010E554, contacts::push_actors_apart_body());

BODY(stage_b, func_8010E814, contacts::keep_off_point());
BODY(stage_z, func_8010C548, stage_b::contacts::keep_off_point());
