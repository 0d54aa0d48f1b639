// The resident steps that the main actor's states are made of, in every area.
#pragma once

#include "game/game.h"

namespace main_actor_moves {

inline Call set_pose(Ptr<Record> actor, s32 pose, s32 blend) {
    return resident_object_change_state(actor, pose, blend);
}
inline Call end_action(Ptr<Record> actor) { return resident_80053D90(actor); }
inline Call reset_stance(Ptr<Record> actor) { return resident_80054198(actor); }
/// The same, where the game's caller has values of its own in a1 and a2 that the routine is handed too.
template <class InA1, class InA2>
Call reset_stance(Ptr<Record> actor, const InA1& in_a1, const InA2& in_a2) {
    return resident_80054198(actor, in_a1, in_a2);
}
/// Bit 0 of the answer is the side that the player steers to.
inline Call read_direction(Ptr<Record> actor, s32 mode) { return resident_80055E28(actor, mode); }
/// Moves it by the speed that its state has set.
inline Call move_at_speed(Ptr<Record> actor, s32 mode) { return resident_80056B48(actor, mode); }
/// Turns it to the way that its `side` names.
inline Call face_side(Ptr<Record> actor) { return resident_80055284(actor); }
inline Call finish_move(Ptr<Record> actor) { return resident_800551C4(actor); }
/// Nonzero, and `contact` set: it stands on something.
inline Call find_ground(Ptr<Record> actor) { return resident_8005444C(actor); }
inline Call check_footing(Ptr<Record> actor, s32 mode) { return resident_80056C00(actor, mode); }
inline Call start_falling(Ptr<Record> actor) { return resident_80056D44(actor, 0); }
inline Call touch_down(Ptr<Record> actor) { return resident_8005314C(actor); }
inline Call set_slide_pose(Ptr<Record> actor, s32 style, s32 braking) {
    return resident_80054E24(actor, style, braking);
}
/// Sets the main actor's motion from outside its states, as scenes do.
inline Call set_main_actor_motion(s32 motion, s32 blend) { return resident_800440E4(main_actor, motion, blend); }

}  // namespace main_actor_moves
