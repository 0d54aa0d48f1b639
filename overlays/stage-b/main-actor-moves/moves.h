// What the main actor's special moves in this area share.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace stage_b_moves {

/// Values of the main actor's `state`.
enum PlayerState { standing = 0, walking = 1, jumping = 2, clinging = 4 };

inline constexpr int clinging_pose = 41;
inline constexpr int direction_held = 2;  // in steering and flags_14A
inline constexpr int firm_ground = 0x80;  // in contact
inline constexpr int ground_pull = 8;     // added to y before a probe, so that it follows the ground downhill

inline constexpr Frame small_frame{24, 16, s0, ra}, medium_frame{32, 16, s0, s1, ra},
    full_frame{32, 16, s0, s1, s2, ra};

using stage_b_assets::stage_in_plain_form;

// ---- resident steps ----

inline void set_state(Ptr<Actor> self, s32 state, s32 sub_state = 0) {
    self->state() = state;
    self->sub_state() = sub_state;
    self->step() = 0;
}

// ---- holding on to an upright part ----

/// Puts the main actor at its hold distance from the part's axis, looking at it. It takes s0, and leaves each product
/// in `product` where the game copies it there, so that the sine call finds the first.
/// Blocks 10, `count`: RUN(first, first + 0x28, ...).
/// `heading`, where given, is the register that holds the new heading already, so it is not read again.
inline Answer place_round_anchor(Ref<MainActor> self, Ref<Part> anchor, int count, const Int* product = nullptr,
                                 const Int* heading = nullptr) {
    constexpr Var<s16> angle{s0};

    SECTION(0) {
        angle = (heading ? s32(*heading) : s32(self->heading())) + half_turn;
        CALL(resident_cos(angle), 0x00, 10);
        {
            const s32 along_x = mul(v0, self->hold_distance());
            if (product) *product = along_x;
            self->x() = anchor->x() + (along_x >> 12);
        }
        CALL(resident_sin(angle), 0x28, count);
        {
            const s32 along_z = mul(v0, self->hold_distance());
            if (product) *product = along_z;
            self->z() = anchor->z() - (along_z >> 12);
        }
        return done();
    }
}

inline void place_at_hold_height(Ptr<MainActor> self, Ptr<Part> anchor) {
    const s16 y = anchor->y();  // before the hold height
    self->y() = y + self->hold_height();
}

}  // namespace stage_b_moves
