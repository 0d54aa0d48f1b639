// The records and resident routines that this area's contact routines and contact walks share.
#pragma once

#include "game/chain_record.h"
#include "game/contact_steps.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_b::contacts {

// ---- the main actor ----

using Player = MainActor;

/// Values of Player::state.
struct PlayerState {
    enum : u8 { standing = 0, clinging = 4, sliding = 15, knocked_back = 19, bouncing = 23, caught = 24 };
};

/// Values of Player::contact_code.
struct Hold {
    enum : u8 { pole = 1, handle = 3, ladder = 4, board_end = 8, thin_pole = 9, attack = 12, loose_pole = 0x81 };
};

/// Values of Player::footing.
struct Footing {
    enum : u8 { ridge_front = 2, ridge_back = 3, sheltered = 6, slippery = 8, dome = 10 };
};

/// Bits of a turn code.
struct TurnCode {
    enum : u8 { side = 1, sideways = 2, shoving = 8 };
};

constexpr int shoving_animation = 198;
constexpr int special_garb = 0x0030;                        // in its status: either bit changes some contacts
constexpr int dome_top_slope = 256, dome_side_slope = 768;  // what round things do to its slope

inline bool faces_contact(Ptr<Player> player, s32 turn_code) { return (turn_code & TurnCode::side) == player->side(); }

inline void knock_back(Ptr<Player> player) {
    enter_state(player, PlayerState::knocked_back);
    note_contact_direction(player);
}

/// How far from a pole's axis it clings.
/// The pole's reach is read first.
inline s32 clinging_distance(Ptr<Player> player, Ptr<Actor> pole) {
    const s32 pole_reach = pole->reach();
    return pole_reach + player->reach() - 12;
}

// ---- the other actors ----

/// The strikers are weapons here. `event` is nonzero once one is spent.
struct Weapon : ChainRecord {
    static constexpr int kinds = 11, grapple = 16, spent = 2;
};

/// Such a weapon stays on what it hits.
inline bool is_grappling(Ptr<Weapon> thrown) { return thrown->placement_enable() == Weapon::grapple; }

/// An object that is touched at a point beside its own position, or beside that of a part.
struct OffsetObject : Actor {
    FIELD(u16, offset_x, 0x60)
    FIELD(u16, offset_y, 0x62)
    FIELD(u16, offset_z, 0x64)
};

// ---- resident routines ----

/// The answers of classify_contact and test_linked_point. A negative one means no contact.
struct ContactClass {
    enum : s32 { upper_side, top, lower_side, bottom };
};

constexpr int dull_strike = 5;

}  // namespace stage_b::contacts
