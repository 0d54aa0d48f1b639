// Drifting objects glide along their heading, tip over, drop and sink. A generator keeps up to five of them under way.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage_objects.h"

namespace drifting_objects {

/// The side byte of a drifting object and of its generator. Any value but 0 counts as side 1.
enum Side { side_0, side_1, no_side };

/// Only the head of an actor's record.
struct Generator : Record {
    static constexpr int slot_count = 5;
    FIELD(u8, side, 0x03)
    FIELD(u8, main_state, 0x04)
    FIELD(u8, state, 0x05)
    FIELD(s16, timer, 0x08)
    FIELD(s16, pattern_index, 0x0A)
    TABLE(Ptr<Actor>, slot, 0x0C)
};

struct DriftingObject : PathActor {
    FIELD(u8, side, 0x03)
    FIELD(Ptr<Generator>, generator, 0x10)
    FIELD(u8, resurfaces, 0x46)  // after the fall that lies ahead
    FIELD(u8, fast, 0x47)
    FIELD(u16, bob_phase, 0x50)
    FIELD(s16, tip_speed, 0x52)
    FIELD(u8, slot_index, 0x5E)
    FIELD(s16, surface_y, 0x7A)
    FIELD(s16, level_y, 0x7C)  // the level below the next fall
    FIELD(s16, fall_x, 0x7E)
};

inline constexpr int model_bank = 12, whole_model = 106, broken_model = 105;

// The values of scratch_code_byte from which each side can be seen.
inline constexpr int first_upper_zone = 24, first_lower_zone = 11, lower_border_zone = 7;

inline Call break_model(Ptr<DriftingObject> self) { return set_part_model(self->part(0), model_bank, broken_model); }

}  // namespace drifting_objects
