// What the area's contact and placement geometry shares: the records it measures and the answers it gives.
#pragma once

#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"

namespace stage_d::geometry {

/// The answer of the cylinder, tilted box, obstacle and platform tests: no contact, pushed out sideways, or set on
/// the low-y or the high-y side.
struct Contact {
    enum : s32 { none = 0, sideways = 1, low_side = 2, high_side = 3 };
};

/// A point of an object: its angles and its whole-unit position, of which the low halves are read.
using Link = Part;

/// Low 16 bits, signed and unsigned.
constexpr s32 h(s32 value) { return s16(value); }
constexpr s32 u(s32 value) { return u16(value); }

}  // namespace stage_d::geometry
