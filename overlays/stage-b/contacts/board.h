// A board tilted about the x axis: the box object of the board contacts. Its placement record gives its centre and
// its angle.
#pragma once

#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {

struct Board : Actor {
    static constexpr int breadth = 600;  // from the centre toward smaller x
    static constexpr int half_thickness = 64;
    FIELD(s16, contact_dz, 0x60)  // the z difference at a landing or a catch
    FIELD(s16, half_length, 0x80)
    FIELD(s16, window_bound, 0x82)  // the upper bound of the z and y windows
};

inline bool within_breadth(s32 dx) { return in_contact_window(dx, Board::breadth, Board::breadth); }

/// Whether a difference in z or y lies within the board's window.
inline bool within_window(Ptr<Board> board, s32 difference) {
    const s32 half_length = board->half_length();
    return in_contact_window(difference, half_length, board->window_bound());
}

// From the centre to the end at larger z. The rise counts upward, and is negated before it is rounded.
inline s32 board_run(Ptr<Board> board, s32 cosine) { return fixed_mul(cosine, board->half_length()); }
inline s32 board_rise(Ptr<Board> board, s32 sine) { return -mul(sine, board->half_length()) >> 12; }

/// In 16 bits, so that the most negative value stays what it is.
inline s16 magnitude(s32 value) { return s16(abs(s16(value))); }

}  // namespace stage_b::contacts
