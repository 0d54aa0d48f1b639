// What stage Z's contact routines share: the kinds, the list walk and the push out of a cylinder.
#pragma once

#include "game/contact_steps.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace stage_z_contacts {

using namespace stage_z_main_actor;

/// The kinds that the code tells apart; the others are only known to the jump tables.
struct ListKind {
    enum : u8 {
        kind_3 = 3,
        kind_8 = 8,
        kind_12 = 12,
        kind_18 = 18,
        kind_24 = 24,
        kind_33 = 33,
        kind_45 = 45,
        kind_46 = 46,
        kind_47 = 47,
        kind_48 = 48,
        kind_50 = 50,
        kind_63 = 63,
        kind_65 = 65,
        kind_66 = 66,
        kind_80 = 80,
        kind_103 = 103,
    };
};

/// Bits of Actor::contact_marks: the cylinder resolvers write both; the solid contact sets `carrying` when it stands
/// the main actor on the object, and the main actor's contacts test both.
struct Stacking {
    enum : u8 { carrying = 0x01, resting = 0x80 };
};

/// An object whose word +0xC0 points to a second record, the link record. The platform contact goes by that record's
/// position unless +0x62 is 0, which leaves it to the resident alternative; the kind-3 handlings of the chain passes
/// only hand the word on to the resident routines, and choose their reaction by +0x62 too.
struct LinkedObject : Actor {
    FIELD(u8, contact_direction_byte,
          0x46)  // the direction byte: the contact_angle shifted right by 4, written by the kind-3 handlings
    FIELD(u8, top_contact_end, 0x5E)  // the platform contact: how its last contact on top ended
    FIELD(u8, direct_switch, 0x5F)    // the platform contact: 1 switches a main actor met from the side into state 19
    FIELD(s16, half_62, 0x62)         // 0: the platform contact's resident alternative, the kind-3 handlings' mode 5
};

/// The link record that a platform's word +0xC0, or a list record's word +0xC8, points to: its position is held in
/// whole units in the words +0x2C, +0x30 and +0x34, whose low halves the contacts read.
struct LinkRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s32, y_word, 0x30)  // used whole where the main actor is placed on top
    FIELD(s16, z, 0x34)
};

constexpr Int answer{v0};

inline bool is_active(Ptr<Actor> actor) { return actor->flags() & ActorFlag::active; }
inline bool has_flag_0x02(Ptr<Actor> actor) { return actor->flags() & ActorFlag::flag_0x02; }

/// +0 = 2, +4 = 2, +5 = `state`, +6 = 0, in this order: the record put into state 2.
inline void put_record_into_state_2(Ptr<Actor> actor, int state) {
    actor->kind_active_byte() = ActorFlag::flag_0x02;
    actor->main_state() = Life::state_2;
    actor->state() = state;
    actor->sub_state() = 0;
}

// ---- walking a list ----

inline bool walk_goes_on() { return object_pass_cursor != 0; }

/// In a pass over the pairs of one list: the inner walk starts on the entries that follow the first of the pair.
inline bool start_inner_walk(Entry inner_entry, Entry following) {
    inner_entry = following;
    return (object_pass_cursor = outer_pass_cursor) != 0;
}

// ---- pushing out ----

constexpr Int push_z{v1};

/// push_out without the placing. RUN(first, first + 0x24, ...) ends in a block of `count`.
inline Answer measure_push(Ptr<Actor> mover, Ptr<Actor> other, u32 count) {
    SECTION(0) {
        CALL(resident_cos(contact_angle), 0x00, 9);
        push_x = along_reach(mover, other, answer);
        CALL(resident_sin(contact_angle), 0x24, count);
        push_z = along_reach(mover, other, answer);
        return done();
    }
}

/// The same push, for the other of the two.
inline void push_other_away(Ptr<Actor> mover, Ptr<Actor> other) { place_beside(other, mover, -push_x, -push_z); }

template <class Centre>
void push_main_actor_aside(Ptr<MainActor> main, const Centre& centre) {
    main->x() = centre->x() + push_x;
    main->flag_60() = true;
    main->z() = centre->z() - push_z;
}

/// The mover's height plus the other's upper extent less its own: what the vertical test adds to the difference of
/// the two y values.
inline s32 vertical_terms(Ptr<Actor> mover, Ptr<Actor> other) {
    return mover->height() + other->upper_extent_84() - mover->upper_extent_84();
}

/// `centre` is where the other stands.
template <class Centre>
bool cylinders_touch(Ptr<Actor> mover, Ptr<Actor> other, const Centre& centre, s32 distance) {
    if (!within_reach(mover, other, distance)) return false;
    const s32 dy = mover->y() - centre->y(), terms = vertical_terms(mover, other);
    return in_contact_window(dy, terms, mover->height() + other->height());
}

/// Keeps the differences for measure_direction.
template <class Centre>
Call measure_offset(Ptr<Actor> mover, const Centre& centre, Int dx, Int dz) {
    dx = mover->x() - centre->x();
    dz = mover->z() - centre->z();
    return measure_distance(dx, dz);
}

}  // namespace stage_z_contacts
