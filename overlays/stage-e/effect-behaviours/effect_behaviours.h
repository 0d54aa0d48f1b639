// What the short effects of stage E's object set share: the state skeleton.
#pragma once

#include "game/game.h"

namespace stage_e::effect_behaviours {

/// Values of the effect's main state. Both ending states hand the record back on every run.
enum EffectState : u8 { setting_up, running, ending, released };

}  // namespace stage_e::effect_behaviours
