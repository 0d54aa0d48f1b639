// The bobbing actor: it bobs on its base height, starts a fresh bob when its contact flag is raised, can be pushed by
// the main actor along its heading inside a box, tilts its four parts with the main actor and swings them back after
// the release. Every bob hands its place, raised by 60, to its parent record.
#pragma once

#include "game/game.h"

namespace stage_d::bobbing_actor {

/// The parent record (the word +0x10), as far as the actor writes it.
struct BobbingParent : Record {
    FIELD(s16, mode, 0x40)  // Mode
    FIELD(s16, actor_x, 0x4E)
    FIELD(s16, raised_actor_y, 0x50)
    FIELD(s16, actor_z, 0x52)
};

struct BobbingActor : Actor {
    FIELD(u8, active, 0x00)  // set to 1 at set-up
    FIELD(Ptr<BobbingParent>, parent_record, 0x10)
    FIELD(u8, hold_flag, 0x2B)         // set from outside: the idle bob skips one step
    FIELD(s16, idle_phase, 0x42)       // of the cosine that the idle amplitude follows
    FIELD(s16, sound_countdown, 0x42)  // while pushed
    FIELD(s16, swing_velocity, 0x44)   // of the parts' angle
    FIELD(u16, bob_phase, 0x48)
    FIELD(s16, bob_amplitude, 0x4A)
    FIELD(s16, base_height, 0x60)
    FIELD(s16, copy_58, 0x62)  // of the main actor's +0x58 while pushed
};

/// Values of BobbingParent::mode.
enum Mode : s16 { still, touched, pushed };

/// Values of Actor::sub_state.
enum SubState : u8 { settle, idle, contact_start, contact, push_start, push, none, release, swing_back };

/// A home by variant: the place and the heading that the push follows.
struct Home : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, heading, 6)
};
inline constexpr Array<Home> homes{0x8014A7A0};

/// The box that a push keeps the actor in, by variant.
struct PushBox : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x_min, 0)
    FIELD(s16, x_max, 2)
    FIELD(s16, z_min, 4)
    FIELD(s16, z_max, 6)
};
inline constexpr Array<PushBox> push_boxes{0x8014A7B8};

inline constexpr u8 variants_with_parts = 2, bobbing_variants = 3, part_count = 4;
inline constexpr s16 fresh_amplitude = 50;
inline constexpr u16 fresh_phase = 512;

}  // namespace stage_d::bobbing_actor
