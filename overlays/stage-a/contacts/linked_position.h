// A linked position record: the record that an object's word such as +0xC0, +0xC8, +0xCC or +0xD4 points to. It holds
// plain integer coordinates in the low halves of its words +0x2C, +0x30 and +0x34, and some contacts test against that
// position in place of the object's own.
#pragma once

#include "game/vector.h"

namespace stage_a_contacts {

struct LinkedPosition : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s32, y_word, 0x30)  // the whole word, read for a placement's new y
    FIELD(s16, z, 0x34)
};

}  // namespace stage_a_contacts
