// A portal: a frame with two leaves. It opens as the main actor comes near, draws it in, and falls apart on its return.
// Stages B, E and Q have one too, with the same workers under drivers of their own.
#pragma once

#include "game/three_part_object.h"
#include "overlays/stage-a/set-pieces/steps.h"
