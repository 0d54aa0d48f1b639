// The swallower: rooted to the spot, it sucks in the main actor and spits it out, or swallows thrown prey for good.
// This is its record and the steps that its routines have in common.
#pragma once

#include "game/chain_record.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_b::swallower {

/// The stream of air that is drawn in front of the mouth.
struct Draught : EffectActor {
    FIELD(u16, flow, 0x4E)
    FIELD(u32, shape, 0x58)
};

/// What the swallower's animation frames carry.
struct Pose : Record {
    FIELD(u16, draught_shape, 0x02)
    FIELD(s16, looks, 0x04)  // bits 0-3 the Layout; above them, in the last layout, the model of the third part
};

/// What the main actor has thrown. Its `event` is nonzero once it is spent.
struct Prey : ChainRecord {
    FIELD(u32, identity_word, 0x00)  // flags, visible, kind and variant at once
};

struct Swallower : Actor {
    FIELD(Ptr<Prey>, prey, 0x10)  // or, once it is sated, what has grown out of it
    FIELD(Ptr<Draught>, draught, 0x14)
    FIELD(Ptr<Pose>, pose, 0x38)
    FIELD(u8, feeding, 0x5E)                 // has the bit `occupied` from the moment that it goes for prey
    TABLE(s16, slot, 0x60)                   // the next seven, for the routines that take an index
    NESTED(ShortVector, mouth_offset, 0x60)  // from the head
    FIELD(s16, shown_model, 0x66)
    FIELD(s16, shown_layout, 0x68)
    FIELD(s16, motion_status, 0x6A)  // 1: the motion has played through
    FIELD(s16, aim, 0x6C)            // the elevation of the mouth, in eighths of a turn
    FIELD(s16, height_limit, 0x6E)
    FIELD(s16, holding, 0x72)
    FIELD(s16, watch, 0x74)        // Watch
    FIELD(s16, player_hold, 0x7E)  // PlayerHold
    NESTED(Matrix, matrix, 0x98)
    FIELD(u8, has_swallowed, 0xBF)
    FIELD(Ptr<Part>, head, 0xCC)
};

struct State {
    enum : u8 { lurking, sucking, feeding };
};

/// The sub-states of State::lurking.
struct Lurk {
    enum : u8 { waiting, stirring, opening, rearing };
};

struct PlayerHold {
    enum : s16 { none, pulling, caught };
};

/// What is known of the prey that was last picked.
struct Watch {
    enum : s16 { rejected = -1, picking, too_high, too_far };
};

/// Whom the aiming and the pulling are for.
enum Victim { the_player, the_prey };

struct Motion {
    enum : u8 {
        rest = 0,
        stir = 1,
        swell = 2,
        open = 3,
        rear = 4,
        sated = 10,
        bite_low = 16,
        bite_high = 17,
        gulp = 18,
        digest = 19,
    };
};

inline constexpr u8 sated = 0x80;  // in the variant byte, whose other bits are the swallower's number
inline constexpr int occupied = 2;
inline constexpr int unset = 255;  // no aim and no layout equals it
inline constexpr int upright = 2;  // an aim
inline constexpr int resting_mouth_height = 60;
inline constexpr int model_slot = 3;  // shown_model, with shown_layout after it
inline constexpr Address motions = 0x80145A00, first_layout = 0x801416BC;
inline constexpr int first_models = 33;  // in resource_ptr_table: one word for each layout

namespace routine {
inline constexpr Routine set_up{0x801282A8}, lurk{0x80128414}, suck{0x801285BC}, feed{0x801288E0},
    senses_player{0x80128BEC}, take_aim{0x80128D84}, watch_prey{0x80128EEC}, pull{0x80129168}, hold{0x8012948C},
    place_parts{0x80129628}, switch_layout{0x80129744}, set_aim{0x80129904}, find_prey{0x80129998},
    place_draught{0x801299E8}, end_draught{0x80129A88}, start_motion{0x80129B54}, advance_motion{0x80129C44},
    burst{0x80129D0C};
/// (swallower, 1 if it has only just been sated)
inline constexpr Routine spawn_stack{0x80119F24};
}  // namespace routine

inline Call start_motion(Ptr<Swallower> self, s32 motion, s32 blend) {
    return routine::start_motion(self, motion, blend, model_slot);
}

inline bool motion_is_over(Ptr<Swallower> self) { return self->motion_status() == 1; }

/// Sums of unsigned halves: only their low halves mean anything.
struct Point {
    s32 x, y, z;
};

inline Point mouth_of(Ptr<Swallower> self, Ptr<Part> head) {
    const Ptr<ShortVector> offset = self->mouth_offset();
    return {u16(offset->x()) + u16(head->x()), u16(offset->y()) + u16(head->y()), u16(offset->z()) + u16(head->z())};
}

inline Point mouth_of(Ptr<Swallower> self) { return mouth_of(self, self->head()); }

inline Call place_draught(Ptr<Swallower> self, Point at) {
    return routine::place_draught(self, s16(at.x), s16(at.y), s16(at.z));
}

/// These two turn the distance in the mouth offset's x by the heading; the sine comes first.
inline void turn_mouth_z(Ptr<Swallower> self, s32 sine) {
    self->mouth_offset()->z() = fixed_mul(0 - u32(sine), self->mouth_offset()->x());
}
inline void turn_mouth_x(Ptr<Swallower> self, s32 cosine) {
    self->mouth_offset()->x() = fixed_mul(cosine, self->mouth_offset()->x());
}

/// The lower of a swallower's two bits in instance_counters, if its number is below 4.
constexpr u32 counter_unit(u32 number) { return 1u << (2 * number & 31); }

}  // namespace stage_b::swallower
