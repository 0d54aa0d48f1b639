// The arithmetic of contacts. Actors are upright cylinders; one, the mover, is measured against another and pushed out.
//
// The usual test, between its markers:
//
//     dx = mover->x() - other->x(), dz = mover->z() - other->z(), dy = mover->y() - other->y()
//     CALL(measure_distance(dx, dz))         then  within_reach(mover, other, v0) && heights_overlap(mover, other, dy)
//     RUN(section::choose_contact_side(...))
//     CALL(measure_direction(dx, dz))        then  contact_angle = v0
//     sideways when reach_overlap(...) < height_overlap(...):
//         CALL(resident_cos(contact_angle))  then  push_x = along_reach(mover, other, v0)
//         CALL(resident_sin(contact_angle))  then  place_beside(mover, other, push_x, along_reach(mover, other, v0))
//         CALL(measure_turn(mover->facing()))  then  store_turn_direction(mover->turn_code(), v0)
//     else place_at_height(mover, other->y() + s16(placement_offset))
//
// Differences, distances and offsets count by their low halves only, so the helpers take them as they stand.
#pragma once

#include "game/game.h"
#include "game/maths.h"
#include "game/work_space.h"

// ---- what a test leaves for its caller ----

// The work words 0x1F800080 to 0x1F800090 and contact_angle at 0x1F80009C, with the names that the searches, contact
// tests and drawers give them, are in game/work_space.h.

/// Only read by the contact handlers, which give it no name. While it is nonzero stage E's vertical contact moves the
/// mover's y in place of its vertical speed (its short path does nothing), stage M's kind-85 entry lowers the mover's y
/// by the contact depth, stage E's sloped contact moves a mover on the far x side to the segment's end instead of
/// landing it, and stage D's segment contact makes its moves in z.
inline constexpr Cell<u32> scratch_1F800094{0x1F800094};
inline constexpr Cell<u32> side_block_mode{0x1F800094};  // stage G's part contacts: nonzero chooses that mode
/// Only read by the contact routines: nonzero, they place nothing on the high-y side of another record; some of their
/// rules want it to be 1.
inline constexpr Cell<u32> scratch_1F800098{0x1F800098};
inline constexpr Cell<u32> ceiling_bump_gate{0x1F800098};  // stage B's contact routines
/// Set to 4 whenever a contact routine places the acting record under the other, on its high-y side; who reads it lies
/// outside these routines.
inline constexpr Cell<u8> byte_1F800253{0x1F800253};
inline constexpr Cell<u8> ceiling_bump_byte{0x1F800253};        // stage B's contact routines
inline constexpr Cell<u8> contact_support_byte{0x1F800253};     // stage H's contact routines
inline constexpr Cell<u8> under_face_contact_mark{0x1F800253};  // stage M's planks

/// A box-shaped record of stage F's contact handlers, its +0x80 to +0x86 under each handler's words (beside): the box
/// contacts' x half-width, x span, z half-width and z span; the block, barrier and platform contacts' x and z sizes.
struct ContactBox : Actor {
    FIELD(s16, x_half, 0x80)  // stage F's box contacts: the x half-width
    FIELD(s16, x_span, 0x82)  // and the x span
    FIELD(s16, z_half, 0x84)
    FIELD(s16, z_span, 0x86)
    FIELD(s16, x_size, 0x82)  // stage F's block, barrier and platform contacts: the x size
    FIELD(s16, z_size, 0x86)  // and the z size
};

/// A record of the object lists as the contact routines see it.
struct ListedObject : Actor {
    // in +0x47, stage H's sub-kind of a kind-23 record: 2 selects the contact measured from its reference record
    // (+0xC0), any other value resident_8001F650
    static constexpr u8 reference_contact = 2;
    // the same value where stage H's chain pass and kind-23 step say that it excludes the record from their call
    static constexpr u8 excluding_sub_kind = reference_contact;
    // stage J: the value that selects the overlay contact routine and keeps the object from binding
    static constexpr u8 selects_overlay_contact = reference_contact;

    FIELD(u8, byte_47, 0x47)          // where its role is not known beyond the value 2
    FIELD(u8, sub_kind, 0x47)         // stage H: the sub-kind
    FIELD(u8, gate, 0xBF)             // stage E's record selection and second-list pass: a gate, in each its own sense
    FIELD(u8, no_request_byte, 0xBF)  // stage F's kind-5 contact: nonzero, no interaction request is posted
    // stage E's chain pass and pair reactions: chooses the reaction call, 0 resident_8001DC9C, other values
    // resident_8001E860
    FIELD(u8, reaction_choice, 0xBF)
    FIELD(Ptr<Part>, word_C4, 0xC4)  // stage E's chain pass over the second list: handed to resident_80020F7C
    FIELD(Ptr<Part>, reference_record_CC, 0xCC)  // stage E's object chain pass: the reference record
};

/// What most solid contacts answer.
struct ContactResult {
    enum : s32 { none = -1, beside = 1, on_top = 2, underneath = 3 };
};

// ---- in the ground plane ----

inline Call measure_distance(s32 dx, s32 dz) { return resident_isqrt(sum_of_squares(s16(dx), s16(dz))); }
/// The same, with the two squares left where some callers have them at the call.
inline Call measure_distance(s32 dx, s32 dz, Int dx_squared, Int dz_squared) {
    dx_squared = mul(s16(dx), s16(dx));
    dz_squared = mul(s16(dz), s16(dz));
    return resident_isqrt(dx_squared + dz_squared);
}
inline Call measure_direction(s32 dx, s32 dz) { return resident_atan2(-s16(dz), s16(dx)); }

/// `from` and `to` are anything with x() and z(): actors, parts, points. Each difference reads `to`, then `from`; the x
/// difference comes first.
template <class From, class To>
Call measure_distance_between(const From& from, const To& to) {
    const s32 to_x = to->x(), from_x = from->x();
    const s32 to_z = to->z(), from_z = from->z();
    return measure_distance(to_x - from_x, to_z - from_z);
}

template <class From, class To>
Call measure_direction_between(const From& from, const To& to) {
    const s32 to_x = to->x(), from_x = from->x();
    const s32 to_z = to->z(), from_z = from->z();
    return measure_direction(to_x - from_x, to_z - from_z);
}

/// resident_atan2(to z − from z, from x − to x), read in that order.
template <class From, class To>
Call measure_heading_between(const From& from, const To& to) {
    const s32 to_z = to->z(), from_z = from->z();
    const s32 from_x = from->x(), to_x = to->x();
    return resident_atan2(to_z - from_z, from_x - to_x);
}

/// resident_atan2(z − z_less, x − x_less), the four read in that order: cells, or plain numbers.
template <class Z, class ZLess, class X, class XLess>
Call atan2_of_differences(const Z& z, const ZLess& z_less, const X& x, const XLess& x_less) {
    const s32 z_value = z, z_less_value = z_less;
    const s32 x_value = x, x_less_value = x_less;
    return resident_atan2(z_value - z_less_value, x_value - x_less_value);
}

/// The distance at which the two touch.
inline s32 reach_sum(Ptr<Actor> mover, Ptr<Actor> other) { return mover->reach() + other->reach(); }

inline bool within_reach(Ptr<Actor> mover, Ptr<Actor> other, s32 distance, s32 margin = 0) {
    return u16(distance) <= reach_sum(mover, other) + margin;
}

/// How deep the two are into each other sideways.
inline s32 reach_overlap(Ptr<Actor> mover, Ptr<Actor> other, s32 distance) {
    return reach_sum(mover, other) - s16(distance);
}

// ---- in height ----

/// 0 <= difference + offset <= span, where the sum wraps at 16 bits.
constexpr bool in_contact_window(s32 difference, s32 offset, s32 span) { return u16(difference + offset) <= span; }

/// The band sums of the height test: above, the sum of the two band offsets (+0x84); below, the sum of each one's
/// band extent (+0x86) less its band offset.
inline s32 band_sum_above(Ptr<Actor> mover, Ptr<Actor> other) {
    return u16(mover->vertical_offset()) + u16(other->vertical_offset());
}
inline s32 band_sum_below(Ptr<Actor> mover, Ptr<Actor> other) {
    return (u16(other->height()) - u16(other->vertical_offset()))
           + (u16(mover->height()) - u16(mover->vertical_offset()));
}

/// dy is the mover's y less the other's.
inline bool heights_overlap(Ptr<Actor> mover, Ptr<Actor> other, s32 dy) {
    const s32 offset = band_sum_above(mover, other);
    return in_contact_window(dy, offset, mover->height() + other->height());
}

/// How deep the two are into each other in height, from what choose_contact_side leaves.
constexpr s32 height_overlap(s32 band_sum, s32 difference) { return s16(band_sum) - s16(difference); }

/// Makes the height difference, dy, non-negative, and finds the band sum on the mover's side and the same, signed, as
/// the placement offset in y.
inline void choose_contact_side(Ptr<Actor> mover, Ptr<Actor> other, Int difference, Int band_sum,
                                Int placement_offset) {
    if (s16(difference) < 0) {
        difference = -difference;
        placement_offset = -(band_sum = band_sum_above(mover, other));
    } else {
        placement_offset = band_sum = band_sum_below(mover, other);
    }
}

namespace section {

/// Blocks 3, 4, 4: RUN(first, first + 0x1C, ...), and the next block is a JOIN at first + 0x2C.
inline Answer choose_contact_side(Ptr<Actor> mover, Ptr<Actor> other, Int difference, Int band_sum,
                                  Int placement_offset) {
    SECTION(0) {
        BLOCK(0x00, 3);
        if (s16(difference) < 0) {
            BLOCK(0x0C, 4);
        } else {
            BLOCK(0x1C, 4);
        }
        ::choose_contact_side(mover, other, difference, band_sum, placement_offset);
        return done();
    }
}

}  // namespace section

// ---- placing the mover ----

/// The touching distance times a sine or a cosine.
inline s32 along_reach(Ptr<Actor> mover, Ptr<Actor> other, s32 factor) {
    return fixed_mul(factor, reach_sum(mover, other));
}

/// Angles turn from x toward -z. `centre` is anything with x() and z(). The fractions stay.
template <class Centre>
void place_beside(Ptr<Actor> mover, const Centre& centre, s32 cosine_part, s32 sine_part) {
    mover->x() = centre->x() + cosine_part;
    mover->z() = centre->z() - sine_part;
}

/// Clears the fraction.
inline void place_at_height(Ptr<Actor> mover, s32 y) { mover->fine_y() = y << 16; }

inline void set_byte_1F800253_to_4() { byte_1F800253 = 4; }
inline void mark_high_y_placement() { byte_1F800253 = 4; }  // stage D: its high-y mark
inline void mark_bump_from_below() { byte_1F800253 = 4; }   // stage O: 4 after a bump from below

// ---- telling the actors ----

/// Hands the contact angle and `facing` to resident_turn_direction; store_turn_direction takes the answer. The angle is
/// read first.
inline Call measure_turn(Cell<s16> facing) {
    const s16 angle = at<s16>(contact_angle.address);
    return resident_turn_direction(angle, s16(facing), 1);
}
/// The same for a mover with a facing(), read after the direction, in the order of the call's a0 and a1.
template <class Mover>
Call measure_turn_of(const Mover& mover) {
    const s32 direction = at<s16>(contact_angle.address);
    return resident_turn_direction(direction, mover->facing(), 1);
}
/// Stores what measure_turn answered, plus 2, in the byte +0x5F under the name that the caller's stage gives it.
inline void store_turn_direction(Cell<u8> byte_5F, s32 turn_direction) { byte_5F = turn_direction + 2; }
/// The same, as stage Z's contact routines name the byte: its push direction code.
inline void set_push_direction_code(Ptr<Actor> mover, s32 turn_direction) {
    mover->push_direction_code() = turn_direction + 2;
}

/// Gives the actor's byte +0x2B contact_angle shifted right by 4, 256 steps to a turn: the direction byte of stages A
/// and D, stage Z's contact direction, stage M's direction, stage B's byte angle of the last contact; stages J and O
/// give the value alone.
inline void note_contact_direction(Ptr<Actor> actor) { actor->byte_2B() = to_byte_angle(contact_angle); }

/// Stores 2 to byte +0 (clearing bit 0) and 2, 2, 0 to +4, +5, +6.
inline void switch_to_state_2(Ptr<Actor> object) {
    object->kind_active_byte() = ActorFlag::flag_0x02;
    object->main_state() = Life::state_2;
    object->state() = 2;
    object->sub_state() = 0;
}
