// What the two followers share: their record and the step that keeps them with the record that their parent links to.
#pragma once

#include "game/game.h"

namespace stage_e_followers {

struct Follower : Actor {
    FIELD(u8, sequence_step, 0x06)
    FIELD(u8, moves_counted, 0x07)
    FIELD(s16, countdown, 0x40)  // of steps 2 and 5 of the sequence
};

/// The link record, which a follower follows: the record at its parent's word +0xC0. Its position words are read at
/// their low halfwords.
struct LinkRecord : Record {
    FIELD(u16, x_low, 0x2C)
    FIELD(u16, y_low, 0x30)
    FIELD(u16, z_low, 0x34)
};

inline constexpr int y_reduction = 72;

/// The follower's link: the record that its parent links to at +0xC0.
inline Address link_of(Ptr<Follower> self) { return self->parent()->link_word(0); }

/// The follower stands where its link is, with y reduced by 72.
inline void follow(Ptr<Follower> self, Ptr<LinkRecord> link) {
    self->x() = link->x_low();
    self->y() = link->y_low() - y_reduction;
    self->z() = link->z_low();
}

}  // namespace stage_e_followers
