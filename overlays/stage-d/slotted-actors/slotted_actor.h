// The actors that a spawner gives a variant and a slot: each variant runs its own handler, and when variants 0, 1 and 5
// finish they set their slot's bit in a progress byte, which keeps the spawner from bringing them out again.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::slotted_actors {

struct SlottedActor : Actor {
    FIELD(u8, hop_phase_05, 0x05)     // the hop's: 0 set-up, 1 start of a hop, 2 rising, 3 falling
    FIELD(u8, phase_05, 0x05)         // the pacing worker's: 0 first run, 1 later runs
    FIELD(u8, hop_state, 0x05)        // the hopping workers'
    FIELD(u8, phase_06, 0x06)         // the variant handlers': 0 on the first run; also the placement routine's phase
    FIELD(u8, pacing_step, 0x06)      // 0 to 4
    FIELD(u8, link_word_count, 0x08)  // one of the counts of the record's link words, +8 and +9
    FIELD(u8, set_up_byte, 0x0B)
    FIELD(Ptr<Actor>, anchor, 0x10)     // the pacing worker's anchor record
    FIELD(u8, direction_byte_46, 0x46)  // one of the two direction bytes, +0x46 and +0x47
    FIELD(u8, hop_phase, 0x46)          // the hopping workers' word for it
    FIELD(u8, direction_byte_47, 0x47)  // the other direction byte
    FIELD(u8, landing_toggle, 0x47)     // the hopping workers: 0 or 1, changed at every landing
    FIELD(u16, hop_counter, 0x40)
    FIELD(s16, glide_speed, 0x44)  // while it paces
    FIELD(s16, drift_speed, 0x48)  // while it turns
    FIELD(s16, x_speed, 0x48)      // the hopping workers' word for it
    FIELD(s16, y_speed, 0x4A)      // the hopping workers' word for the vertical speed
    FIELD(s16, z_speed, 0x4C)      // the hopping workers'
    FIELD(s16, drift_step, 0x4E)
    FIELD(s16, vertical_acceleration, 0x50)  // as the flight step that the hop and the hopping workers share reads it
    FIELD(s16, pull, 0x50)                   // the hop's word for it
    FIELD(s16, y_acceleration, 0x50)         // the hopping workers' word for it
    FIELD(s16, glide_step, 0x52)             // added to glide_speed on every glide step
    FIELD(u8, landed, 0x29)                  // the hopping worker 0x801246B4: nonzero once it has landed
    FIELD(s16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(u8, mode, 0x5E)  // which worker runs; progress byte 0x800BF9DD raises it
    FIELD(s16, slot, 0x60)
    NESTED(ShortVector, offset_vector,
           0x64)  // handed to resident_80051D90; its x is the swing offset that the swing keeps
    FIELD(s16, offset_66, 0x66)
    FIELD(s16, bounce_offset, 0x6C)  // the vertical bounce offset that the placement routine 0x80123C94 keeps
    FIELD(s16, half_6C, 0x6C)        // where its role is not known
    FIELD(u16, saved_x, 0x7E)
    TABLE(s16, parameter_set, 0x80)       // the four halves from +0x80, written together at set-up
    NESTED(ShortVector, vector_88, 0x88)  // its address is handed to resident_80051D90
    FIELD(s16, half_88, 0x88)
    FIELD(s16, half_8A, 0x8A)
    FIELD(s16, half_8C, 0x8C)
    NESTED(Record, block_98, 0x98)
};

/// The record that pacing and hopping actors keep by. Its position is in whole units.
struct UnitAnchor : Record {
    FIELD(s32, x, 0x2C)
    FIELD(s32, y, 0x30)
    FIELD(s32, z, 0x34)
    FIELD(u16, x_half, 0x2C)  // the low halves, which is what the placements copy
    FIELD(u16, y_half, 0x30)
    FIELD(u16, z_half, 0x34)
};

/// A parent on which the actor is placed each run while its byte +0x3F is set.
struct PlacingParent : Actor {
    FIELD(u8, byte_3F, 0x3F)
};

/// A parent that its riders keep to, until its bit in detach_bits is set.
struct RiddenParent : Actor {
    FIELD(u8, bit_number, 0x03)        // of its detach bit in detach_bits
    FIELD(s16, height_84, 0x84)        // halved for the actor's +0x66
    FIELD(Ptr<Record>, word_C0, 0xC0)  // the first argument of resident_80051D90, its only known role
};

/// One frame in the air: the 16.16 y moves by the vertical speed, which then takes +0x50. The speed is read
/// once, into `speed`, which leaves with the new speed.
inline void flight_step(Ptr<SlottedActor> self, const Int& speed) {
    speed = self->vertical_speed();
    self->fine_y() += s32(s16(speed)) << 8;
    speed = s16(speed + self->vertical_acceleration());
    self->vertical_speed() = speed;
}

inline constexpr Routine run_behaviour_dispatcher{0x80124E74};
/// (record): the swing routine; it keeps its cycle in the state byte and the x of offset_vector.
inline constexpr Routine swing{0x80123E9C};

}  // namespace stage_d::slotted_actors
