// What the contact reaction handlers share: the part records that they test and the routines that test them.
#pragma once

#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_d::contact_reactions {

/// A part record of a list object, as the handlers see it.
struct ContactPart : Part {
    FIELD(s16, state_16, 0x16)  // the part record's state: the walks stop at 2, or at any positive value
};

/// A list object with the part records that the acting record is tested against.
struct PartedObject : Actor {
    static constexpr u16 tests_part_3 = 2;  // part 3 is tested as well as part 2

    FIELD(u8, byte_47, 0x47)  // the part walk stores what resident_turn_direction answered here
    FIELD(u16, half_60, 0x60)
    FIELD(s16, push, 0x48)     // a push that the slope handler gives the object
    FIELD(s16, half_78, 0x78)  // nonzero: the slope handler reports the contact and pushes nothing
};

/// The type of object A that the part handlers treat apart.
inline constexpr u8 reacting_type = 3;

/// The a3 flag of the part tests: whether object A is of the reacting type.
inline u32 reacting_flag(Ptr<Actor> object_a) { return object_a->type_02() == reacting_type ? 1 : 0; }

/// The reaction state of an object A of the reacting type after a contact: its direction byte takes contact_angle, 256
/// units a turn.
inline void start_reaction(Ptr<Actor> object_a, u8 reacting) {
    object_a->kind_active_byte() = reacting;
    const s32 angle = contact_angle;
    object_a->main_state() = 2;
    object_a->byte_05() = 0;
    object_a->byte_06() = 0;
    object_a->direction_byte() = angle >> 4;
}

// The resident tests of a record against a part record of an object: nonzero is a contact.
inline Call test_part_80023D48(Ptr<Actor> acting, Ptr<Actor> object, Ptr<Part> part, u32 reacting) {
    return resident_80023D48(acting, object, part, reacting);
}
inline Call test_part_80023870(Ptr<Actor> acting, Ptr<Actor> object, Ptr<Part> part) {
    return resident_80023870(acting, object, part);
}

}  // namespace stage_d::contact_reactions
