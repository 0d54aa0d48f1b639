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

/// A link record: one that an object keeps at +0xC0, +0xC4, +0xC8 or +0xCC, and the layout of an attached actor's
/// parent record too. It holds three angles and a whole-unit position as words, read mostly by their low halves.
struct Link : Record {
    FIELD(s16, angle_08, 0x08)
    FIELD(s16, angle_0A, 0x0A)
    FIELD(s16, angle_0C, 0x0C)
    FIELD(s16, x, 0x2C)  // the low halves of the position words
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
    FIELD(s32, y_word, 0x30)  // the whole word, where a placement reads it so
};

/// Low 16 bits, signed and unsigned.
constexpr s32 h(s32 value) { return s16(value); }
constexpr s32 u(s32 value) { return u16(value); }

}  // namespace stage_d::geometry
