// The sub-records that stage D's composite actors own.
#pragma once

#include "game/part.h"

/// A composite actor's actor_subrecord: one of the records that resident_8007AAE8 hands out, laid out as a Part.
using ActorSubrecord = Part;
