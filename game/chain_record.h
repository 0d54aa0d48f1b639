// The records of the primary chain, which the contact walks pair with the records of the object lists.
#pragma once

#include "game/actor.h"
#include "game/resident.h"

struct ChainRecord : Actor {
    static constexpr u8 placement_enabled = 0x10;  // in placement_enable: the contact routines may place the record

    // Bit 3 set: the direction is 64; otherwise bits 0 to 2 index a table of directions.
    FIELD(u8, direction_code, 0x46)
    // Stage O's type-71 contact, stage A's placement contacts, stage D's face and two-part contacts and stage E's
    // anchor placement: shifted right by 1, it selects the placement.
    FIELD(u8, placement_selector, 0x46)
    FIELD(u8, byte_46, 0x46)            // where its role is not known
    FIELD(u8, face_table_index, 0x46)   // stage D's face contact, outside its placement: the face table index
    FIELD(u8, response_selector, 0x46)  // stage H's swing-point contact: shifted right by 1, it selects the response
    // Where its role is not known. Nonzero: bit 0x08 joins the contact class or code, the contact mark 0x81 in place
    // of 1, bit 7 joins the face mark, the larger push, plank, slope or box-object speed, or, for a record of kind 2,
    // a hit counted on the kind-79 entry met.
    FIELD(u8, byte_5E, 0x5E)
    FIELD(u8, placement_enable, 0x5F)
    FIELD(u8, lift_enable, 0x5F)  // stage D's sloped part contact: the value 16 allows the lift onto the slope
    FIELD(u8, hang_enable, 0x5F)  // stage B's box contact of a primary record: the value 16 allows hanging it
    // stage E's anchor placement: the angle of the record's direction, 4096 a turn; its placement on the circle around
    // the anchor point uses it plus half a turn
    FIELD(s16, direction_angle, 0x68)
    FIELD(s16, push_out_angle, 0x68)  // stage H's swing-point contact
    // stage A's placement contacts, stage B's chain walk over the second list and its ring placement, stage O's
    // chain passes: the angle, 4096 a turn; the placement on the circle uses it plus half a turn
    FIELD(s16, angle_68, 0x68)
    FIELD(s16, ring_heading, 0x68)  // stage D's face and two-part contacts: the heading that the ring placement uses
};

/// Both records go to main state 2, and the second takes the first as its parent: the first's +0, +4 and +5 take 2,
/// then the second's parent word, +4 = 2 and +5 = +6 = 0.
inline void link_second_to_first(Ptr<Actor> first, Ptr<Actor> second) {
    first->kind_active_byte() = ActorFlag::flag_0x02;
    first->main_state() = Life::state_2;
    first->state() = 2;
    second->parent() = first;
    second->main_state() = Life::state_2;
    second->state() = 0;
    second->sub_state() = 0;
}

/// Bits of the answer of a reaction or a contact response.
struct ReactionAnswer {
    enum : s32 {
        ends_unmarked = 0x10,      // the walk ends without marking the object
        goes_on = 0x80,            // clear: the caller ends its walk
        leaves_record_out = 0x80,  // stage E's chain pass: set, later passes leave the chain record out
        bit_0x80 = 0x80,           // where its role is not known
    };
};
