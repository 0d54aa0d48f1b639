// What stage F's contact handlers share: the interaction request that they post for an object, the facing test that
// goes with it, and the push to the touching distance.
#pragma once

#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_f_contacts {

/// The main actor's state 31, in which a request is posted only for the record that its +0x10 holds.
inline constexpr u8 state_31 = 31;

/// Facing limits on sixteen times the heading difference: 8193 admits differences within -512..+512, 16385 within
/// -1024..+1024.
inline constexpr s32 narrow_facing = 8193, wide_facing = 16385;

/// The direction from the main actor to what a resident contact test found, as the handlers read it.
inline s32 angle_to_contact() { return u16(at<u16>(contact_angle.address)) & angle_mask; }

/// In state 31 the main actor may post a request only for its linked record.
inline bool may_request_for(Ptr<MainActor> main, Ptr<Actor> object) {
    return main->state() != state_31 || main->linked_record_10() == object;
}

/// Posts the interaction request `code` for the object, with `progress` for progress_800BF840.
inline void post_interaction_request(Ptr<Actor> object, s32 code, s32 progress) {
    interaction_code = code;
    interaction_object = object;
    progress_800BF840 = progress;
}

/// Whether the main actor's heading lies within `limit` of `angle`, in blocks of 6, 1 and 3: the difference, its sign,
/// the compare. RUN(first, first + 0x1C, ...).
inline Answer facing_test(Int angle, Ptr<Actor> main, s32 limit) {
    constexpr Int difference{v0};

    SECTION(0) {
        BLOCK(0x00, 6);
        difference = fine_angle_difference(angle, u16(main->heading()));
        PASS(0x18, 1, difference < 0);
        JOIN(0x1C, 3);
        return done(abs(difference) < limit);
    }
}

/// Whether the sum of the two contact radii is not below the contact_distance that the resident test left.
inline bool touching(Ptr<Actor> mover, Ptr<Actor> other) { return reach_sum(mover, other) >= s32(contact_distance); }

/// Places the mover at the touching distance from the other along `angle`. The sine takes the angle in a0 before s0
/// takes the x offset, which waits there over the call; both halves are stored after the sine.
/// Starts with a call; RUN(first, first + 0x24, ...).
template <class Angle>
Answer place_at_touching(Ptr<Actor> mover, Ptr<Actor> other, u32 last_count, Angle angle) {
    SECTION(0) {
        CALL(resident_cos(angle), 0x00, 9);
        a0 = angle;
        push_x = along_reach(mover, other, v0);
        CALL(resident_sin(a0), 0x24, last_count);
        place_beside(mover, other, push_x, along_reach(mover, other, v0));
        return done();
    }
}

}  // namespace stage_f_contacts
