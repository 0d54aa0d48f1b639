// Routines of stage H that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

// What the returning object and the spinning returning object share.
/// (record): once, in lifecycle 0: clears the flight fields and gives the record its size and variant values.
inline constexpr Routine set_up_flying_object{0x8010D394};
/// (record): the returning object's launch: pitch, speed, counters, and its place beside the current actor.
inline constexpr Routine launch_returning_object{0x8010C198};
/// (record): the spinning returning object's launch.
inline constexpr Routine launch_spinning_object{0x8010CA3C};
/// (record): 1 once the object is back within reach of the current actor, else 0.
inline constexpr Routine is_back_at_current_actor{0x8010C0A8};

/// (parent, flag byte, variant): makes an object record of one of the driven kinds.
inline constexpr Routine spawn_stage_object{0x8010DD30};

/// (record, anchored list record, its anchor): the solid contact of two cylinders, measured at the anchor.
inline constexpr Routine meet_part_cylinder{0x80109808};
