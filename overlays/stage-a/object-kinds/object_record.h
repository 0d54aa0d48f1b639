// What the objects of this folder share.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "game/table_set_up_actor.h"

namespace stage_a_objects {

// The resource_ptr_table word that the settling and swaying objects copy into +0x3C.
inline constexpr int shared_resource_word = 10;

inline constexpr int byte_0B_value = 32;  // what the launched and sequence-gated objects store into +0x0B

struct ObjectRecord : Actor {
    FIELD(u8, byte_47, 0x47)  // 0 at set-up; the swaying object flips it (1 - itself) at the end of each pause
    FIELD(s16, half_5A, 0x5A)
    FIELD(s16, half_5C, 0x5C)
};

/// resident_80049250 with a1 = 0 and a2 = +0x86 less +0x84, as s16.
inline Call test_range_86_less_84(Ptr<Actor> actor) {
    return resident_80049250(actor, 0, s16(actor->half_86() - actor->half_84()));
}

/// Whether the sub-state is 2 or 3, in which a main state 2 set from outside takes the object: RUN(first, first + 8,
/// ...).
inline Answer is_taken_state(Ptr<Actor> object) {
    constexpr Int sub_state{v1};

    SECTION(0) {
        sub_state = object->sub_state_05();
        PASS(0x00, 2, sub_state != 2);
        PASS(0x08, 2, sub_state != 2 && sub_state != 3);
        return done(is_between(sub_state, 2, 3));
    }
}

}  // namespace stage_a_objects
