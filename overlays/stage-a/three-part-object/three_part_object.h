// The three-part object: part 0 and two side parts. It swings open as the main actor comes near, pulls it in, and
// breaks apart on its return.
// Stages B, E and Q have one too, with the same workers under drivers of their own.
#pragma once

#include "game/three_part_object.h"
#include "overlays/stage-a/stage-objects/steps.h"
