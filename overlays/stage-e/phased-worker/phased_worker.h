// The phased worker of behaviour set G: an actor that waits for the main actor to come into its zone, holds the
// scene while it plays, and then lifts its part out of the way. Phase 0 opens the scene, phase 1 plays the lift and
// phase 2 only hands the stage over whenever the main actor comes back.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_e::phased_worker {

struct PhasedActor : Actor {
    FIELD(u8, lift_step, 0x05)  // LiftStep in phase 1, the phase's wait otherwise
    FIELD(u8, steering, 0x06)   // Steering: how the scene walks the main actor
    FIELD(s16, first_speed, 0x52)
    FIELD(s16, second_speed, 0x50)
    FIELD(u8, phase, 0x5E)  // Phase
    FIELD(u8, side, 0x5F)   // which side of it the main actor is sent to
    FIELD(u8, landed, 0xBF)
    FIELD(Ptr<Part>, lifted, 0xC0)
};

enum Phase : u8 { opening, lifting, handing_over };

/// Its waits in phases 0 and 2 begin when the main actor has entered its zone and is at rest.
inline bool main_actor_arrived(Ptr<Actor> self) {
    return main_actor->zone() == self->zone() && main_actor->state() == 0;
}

/// The main actor's side, times 16, as side_flag_byte keeps it.
inline u8 side_code(s32 side) { return u8(side << 4); }

constexpr s32 resident_800735F4_number = 72;  // what resident_800735F4 is given with the actor

}  // namespace stage_e::phased_worker
