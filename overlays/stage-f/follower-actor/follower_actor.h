// The follower actor: it turns toward the reference point and walks after it in two modes. Mode 0 waits for its
// progress bytes, starts its sequences and steers toward the point; mode 1 stands at a post, follows the point when it
// comes near, and hands the actor back to mode 0. This header holds its record and what its routines share.
#pragma once

#include "game/actor_set.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_f_follower {

/// The record at +0x38 whose halfword at +2 must be 0 before a step or a call pair is made.
struct GateRecord : Record {
    FIELD(u16, gate_half, 0x02)
};

struct Follower : Actor {
    FIELD(u8, mode_state, 0x05)  // the state of the current mode
    FIELD(u8, mode_step, 0x06)   // the step inside mode 1's states 3 and 5
    FIELD(Ptr<GateRecord>, gate_record, 0x38)
    FIELD(u16, mode_1_counter, 0x40)
    FIELD(u8, mode, 0x5E)
    FIELD(u16, half_68, 0x68)  // 128 after set-up and after each call pair; resident_80042EA4 takes its address
};

struct Mode {
    enum : u8 { mode_0, mode_1 };
};

/// What the steering answers.
struct Steering {
    enum : u8 { result_0, near, far, out_of_band };
};

// Where the reference point counts: its height band, and the distances of the steering and the reach test.
constexpr s32 band_start = -3240, band_span = 1080;
constexpr s32 near_distance = 501, far_distance = 900;
/// The nearness test and mode 1's wait: the point counts as near below this distance.
constexpr s32 near_enough_distance = 900;
constexpr s32 facing_gap = 128;  // a heading nearer the target than this faces it

constexpr u8 code_0 = 0, code_1 = 1, n_4 = 4;
constexpr s16 walk_speed = 3072;
constexpr s32 turn_step = 64;
/// Ids that the follower's routines hand resident_80074590.
constexpr s32 id_130 = 130, id_131 = 131;
constexpr u16 half_68_value = 128;
/// What the modes wait for in Actor::sequence_status.
constexpr u8 status_255 = 255;
/// Values of the kind/active byte +0x00: after set-up, and as mode 1 starts its hand-back sequence.
constexpr u8 kind_active_3 = 3, kind_active_2 = 2;

constexpr Routine steer_toward_ref{0x80125F40}, move_along_heading{0x80125E40}, reach_test{0x80126188};
/// (actor): places it beside the first record of list B of the first descriptor that resident_80022F04 answers for.
constexpr Routine keep_out_of_obstacles{0x8010B5BC};

/// The difference of a reference point coordinate and the actor's half, as the follower's routines take it: both
/// loaded unsigned, subtracted, cut to 16 bits.
inline s16 ref_offset(Cell<s16> ref, Cell<s16> own) { return s16(u16(ref) - u16(own)); }

/// dx·dx + dz·dz, the x product first.
inline s32 squared_length(s32 dx, s32 dz) {
    const s32 xx = mul(dx, dx);
    return xx + mul(dz, dz);
}

/// Nonzero while the reference point's y lies from -3240 to -2160.
inline bool ref_in_band() { return u16(u16(ref_position->y()) - band_start) <= band_span; }

/// How far the heading is from the target, with no wrap at a full turn.
inline s32 heading_gap(s32 heading, s32 target) {
    const s32 gap = heading - target;
    return gap < 0 ? -gap : gap;
}

}  // namespace stage_f_follower
