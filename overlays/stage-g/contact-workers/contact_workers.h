// What the contact workers of stage G's object passes share: the posting of a request for the action request check,
// the window ahead of the mover in which an object must lie to be offered, and the push-out past both reaches.
#pragma once

#include "game/actor_set.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"

namespace stage_g::contact_workers {

/// What the workers leave in prompt_code as they post, one for each request.
enum Prompt : u8 { front_tie_prompt = 75, first_list_prompt = 76, second_list_prompt = 77, side_tie_prompt = 78 };

/// The turn from the mover's heading to the contact, as fine_angle_difference gives it, must be no larger than this
/// either way; half a turn fails always.
constexpr s32 ahead_window = 16 * eighth_turn, wide_ahead_window = 16 * quarter_turn;

/// The contact's direction from the mover toward the object.
inline s32 contact_heading() { return at<u16>(contact_angle.address) & angle_mask; }

/// Names the object to the action request check.
inline void post_request(u16 event, Ptr<PartnerRecord> object, u8 prompt) {
    pending_event = event;
    pending_partner = object;
    prompt_code = prompt;
}

namespace section {

/// When the mover is no further from the object than their reaches together, it is set that far from the object on
/// the side away from the contact. Blocks 7, 2, 9, 14: RUN(first, first + 0x48, ...), after the caller's
/// one-instruction block; what follows at first + 0x80 is a JOIN.
inline Answer push_out_past_reach(Ref<ActorSetActor> mover, Ref<PartnerRecord> object, Int angle) {
    SECTION(0) {
        JOIN(0x00, 7);
        if (reach_sum(mover, object) < s32(contact_distance)) return done();
        BLOCK(0x1C, 2);
        CALL(resident_cos(angle + half_turn), 0x24, 9);
        a0 = angle + half_turn;
        angle = along_reach(mover, object, v0);
        CALL(resident_sin(a0), 0x48, 14);
        place_beside(mover, object, angle, along_reach(mover, object, v0));
        return done();
    }
}

}  // namespace section
}  // namespace stage_g::contact_workers
