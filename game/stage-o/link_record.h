// The link record of stage O's contact routines: the record whose address a listed record (an entry of a pointer list
// of an object_list_desc descriptor) keeps in its link word +0xC0, and which its contact routines are handed beside it.
#pragma once

#include "runtime/values.h"

namespace stage_o {

using namespace psx;

/// Its reference point is x, y and z, the low halves of its words +0x2C, +0x30 and +0x34; a tilted slab's link record
/// holds the slab's tilt angle at +0x0C.
struct LinkRecord : Record {
    FIELD(s16, tilt, 0x0C)
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

}  // namespace stage_o
