// The subject record of stage O's contact routines: the first record that each of them is handed.
#pragma once

#include "game/main_actor.h"

namespace stage_o {

/// An actor record extended beyond +0x164: the main actor, a chain record or a list record. It takes the main actor's
/// layout, the one record that declares the fields it reaches at +0x152, +0x158, +0x15C and +0x164.
using SubjectRecord = MainActor;

}  // namespace stage_o
