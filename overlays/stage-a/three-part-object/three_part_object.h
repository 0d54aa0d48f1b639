// The three-part object: part 0 and two side parts. They swing apart as the main actor comes near and then pull it in;
// a third sequence holds the main actor while part 0 shakes.
// Stages B, E and Q have one too, with the same workers under drivers of their own.
#pragma once

#include "game/three_part_object.h"
#include "overlays/stage-a/stage-objects/steps.h"
