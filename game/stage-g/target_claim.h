// The target claim of stage G's object passes: a contact handler that finds an object ahead of the mover claims it,
// while the claim word is 0, with the claim word and the claim code that go with the way it was found. The contact
// workers post the same cells as a request for the action request check: the request code, the request record and the
// post code.
#pragma once

#include "game/actor_set.h"
#include "game/contact.h"
#include "game/progress.h"
#include "game/scratchpad.h"

/// The claim codes that a claim writes to claim_code.
enum ClaimCode : u8 {
    claim_code_73 = 73,
    claim_code_75 = 75,
    claim_code_76 = 76,
    claim_code_77 = 77,
    claim_code_78 = 78,
};
/// The same codes as the contact request workers name them: the post codes that they write to post_code.
enum PostCode : u8 {
    post_code_75 = 75,
    post_code_76 = 76,
    post_code_77 = 77,
    post_code_78 = 78,
};

/// The turn from the mover's heading to the contact, as fine_angle_difference gives it, must be no larger than this
/// either way; half a turn fails always.
inline constexpr s32 ahead_window = 16 * eighth_turn, wide_ahead_window = 16 * quarter_turn;

/// The contact angle's low 12 bits: the direction from the mover toward the object, in 4096 units.
inline s32 contact_direction() { return at<u16>(contact_angle.address) & angle_mask; }

/// Posts a request for the action request check: the request code, the request record and the post code.
inline void post_request(u16 code, Ptr<Actor> object, u8 post) {
    request_code = code;
    request_record_ptr = object;
    post_code = post;
}

/// Makes the target claim, in this order: the claim word, the claimed object and the claim code.
inline void make_target_claim(u16 word, Ptr<Actor> object, u8 claim) {
    claim_word = word;
    claimed_object_ptr = object;
    claim_code = claim;
}
