// What the large-record motion routines of this stage share.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace stage_b_motions {

/// Values of the record's main state +5.
enum MainState { main_state_0 = 0, main_state_1 = 1, main_state_2 = 2, main_state_4 = 4 };

inline constexpr int code_41 = 41;
inline constexpr int bit_1_of_14A = 2;    // in +0x14A
inline constexpr int bit_7_of_29 = 0x80;  // in +0x29
inline constexpr int y_step = 8;          // added to y before resident_8005444C

inline constexpr Frame small_frame{24, 16, s0, ra}, medium_frame{32, 16, s0, s1, ra},
    full_frame{32, 16, s0, s1, s2, ra};

using stage_b_assets::progress_800BFE56_bit_0x10;

// ---- the state bytes ----

inline void set_state(Ptr<Actor> self, s32 state, s32 sub_state = 0) {
    self->state() = state;
    self->sub_state() = sub_state;
    self->byte_07() = 0;
}

// ---- placement round the parent ----

/// Puts the record at its distance +0x152 from the parent, on the circle of its heading plus a half turn. It takes s0,
/// and leaves each product in `product` where the game copies it there, so that the sine call finds the first. Blocks
/// 10, `count`: RUN(first, first + 0x28, ...). `heading`, where given, is the register that holds the new heading
/// already, so it is not read again.
inline Answer place_round_parent(Ref<MainActor> self, Ref<ParentRecord> parent, int count, const Int* product = nullptr,
                                 const Int* heading = nullptr) {
    constexpr Var<s16> angle{s0};

    SECTION(0) {
        angle = (heading ? s32(*heading) : s32(self->heading())) + half_turn;
        CALL(resident_cos(angle), 0x00, 10);
        {
            const s32 along_x = mul(v0, self->placement_radius());
            if (product) *product = along_x;
            self->x() = parent->x() + (along_x >> 12);
        }
        CALL(resident_sin(angle), 0x28, count);
        {
            const s32 along_z = mul(v0, self->placement_radius());
            if (product) *product = along_z;
            self->z() = parent->z() - (along_z >> 12);
        }
        return done();
    }
}

inline void place_at_parent_height(Ptr<MainActor> self, Ptr<ParentRecord> parent) {
    const s16 y = parent->y();  // before the height above it
    self->y() = y + self->height_above_parent();
}

}  // namespace stage_b_motions
