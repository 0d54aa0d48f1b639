// The carrier of stage I: an actor that the main actor rides on, and the ground effect that it raises at its base.
#pragma once

#include "game/actor.h"
#include "game/maths.h"
#include "game/services.h"
#include "game/vector.h"

namespace stage_i_carrier {

/// One of the two records whose words +0x2C and +0x34 place the ground effect.
struct PlacingRecord : Record {
    FIELD(s32, word_2C, 0x2C)
    FIELD(s32, word_34, 0x34)
};

struct Carrier : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, sequence_step, 0x05)  // a Step
    FIELD(u16, pause, 0x40)         // the pause counter of step 4
    FIELD(s16, rider_offset, 0x60)  // from the carrier's y to the rider's
    FIELD(s16, stage_height, 0x62)  // the carrier's own height, before the view offset is taken off
    FIELD(u32, word_7C, 0x7C)
    FIELD(s16, base_offset, 0x84)     // added to y for the ground effect's point
    FIELD(s16, further_offset, 0x8A)  // a further offset added into the rider's y; not written here
    FIELD(u8, airborne, 0xBF)
    FIELD(Ptr<PlacingRecord>, placing_record_E8, 0xE8)  // the ground effect stands midway between these two records
    FIELD(Ptr<PlacingRecord>, placing_record_F8, 0xF8)
};

inline constexpr s32 ground_effect = 53, ground_effect_value = -90;

/// Fills the effect point midway between the carrier's two placing records, at its base; its other halves stay as
/// they are.
inline void place_ground_effect(Ptr<Carrier> carrier, LocalRecord<Position> point) {
    const Ptr<PlacingRecord> record_E8 = carrier->placing_record_E8();
    const Ptr<PlacingRecord> record_F8 = carrier->placing_record_F8();
    {
        const s32 x_E8 = record_E8->word_2C();
        const s32 x_F8 = record_F8->word_2C();
        point->x() = s16(midway(x_E8, x_F8));
    }
    {
        const s16 y = carrier->y();
        const s16 base = carrier->base_offset();
        point->y() = s16(y + base);
    }
    const s32 z_E8 = record_E8->word_34();
    const s32 z_F8 = record_F8->word_34();
    point->z() = s16(midway(z_E8, z_F8));
}

}  // namespace stage_i_carrier
