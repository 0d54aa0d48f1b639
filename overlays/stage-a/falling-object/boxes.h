// What the falling object's message box and choice box share.
#pragma once

#include "game/game.h"

namespace falling_object {

struct Box : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, width, 4)
    FIELD(s16, height, 6)
};

/// The box's width per count, its line step for a count of 0 or more, and the x about which it is centred.
inline constexpr int width_per_count = 8, single_line_step = 16, centre_x = 160;

/// Both routines keep their box at the same place in the frame.
inline constexpr LocalRecord<Box> box{24};

/// The count that sizes the box: its magnitude gives the width, a negative count the doubled line step.
inline Call call_80073750(Address text) { return resident_80073750(text); }
inline Call draw_text(s32 x, s32 y, Address text) { return resident_80079374(s16(x), s16(y), 0, text, 0); }
inline Call draw_box(s32 a3) { return resident_8005019C(box, 7, 1, a3); }

/// Centres the box about a text, and answers its left edge.
inline s32 centre_box(s32 count, s32 y) {
    const s32 x = centre_x - count * (width_per_count / 2);
    box->x() = x;
    box->y() = y;
    box->width() = count * width_per_count;
    return x;
}

}  // namespace falling_object
