// What the short effects of stage E's object set share: the state skeleton.
#pragma once

#include "game/game.h"

namespace stage_e::effect_behaviours {

/// Values of the effect's main state. The drift and the colour ramp hand the actor to resident_8007A624 in states 2
/// and 3; the size roll shrinks in state 2 and hands it over in state 3.
enum EffectState : u8 { setting_up, running, state_2, state_3 };

}  // namespace stage_e::effect_behaviours
