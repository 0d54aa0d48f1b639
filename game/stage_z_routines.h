// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/game.h"

/// (object, with scenery): the contact walks of an object over the scenery, if asked, and the characters. Answers
/// its event byte, whose bit 0 says that it met a character.
inline constexpr Routine find_obstacles{0x8010BE54};
