// What the contact workers of stage G's object passes share besides the request post: the push-out past both reaches.
#pragma once

#include "game/main_actor.h"
#include "game/stage-g/target_claim.h"

namespace stage_g::contact_workers {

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
