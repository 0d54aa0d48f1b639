// Objects that carry the main actor along y, together with themselves or their first part.
#pragma once

#include "game/game.h"
#include "game/stage_objects.h"

namespace carriers {

/// The carriers use +0x05, Actor's state, as the sub-state of main state 0, and +0x06, Actor's sub_state, as the
/// step of the running carry.
struct Carrier : Actor {
    FIELD(u8, carrier_sub_state, 0x05)  // 0 set-up (the two-part carrier's build), 1 arrival carry
    FIELD(u8, carry_step, 0x06)         // the step of the running carry
    FIELD(s16, step_timer, 0x40)
};

/// The part that moves with the main actor: its y offset from the carrier.
struct CarriedPart : Part {
    FIELD(u16, offset_y, 0x02)  // its y offset from the carrier
};

inline constexpr int carry_speed = 10;
// The two-part carrier's counter tick and the values that its carries write into the record at 0x800E8008.
inline constexpr int counter_tick_a0 = 54, counter_tick_a1 = -9, counter_tick_a2 = -60;
inline constexpr int value_6C_1750 = 1750, value_6E_64 = 64, value_70_3072 = 3072;

/// While a carry is past its first step, the counter tick calls resident_80074590 on every run on which the
/// scratchpad counter at 0x1F80017C is a multiple of 10.
inline bool counter_tick_is_due() {
    constexpr u32 period = 10;
    const u32 q = scratchpad_counter;
    return u16(q - divide_unsigned_by<period>(q) * period) == 0;
}

inline Call counter_tick_call() { return resident_80074590(counter_tick_a0, counter_tick_a1, counter_tick_a2); }

/// Moves the main actor along y by `by`, and the part with it.
inline void carry(Ptr<CarriedPart> part, s32 by) {
    part->offset_y() = part->offset_y() + by;
    main_actor->y() = main_actor->y() + by;
}

inline void set_up_record_800E8008() {
    record_800E8008->half_6C() = value_6C_1750;
    record_800E8008->half_6E() = value_6E_64;
    record_800E8008->byte_64() = Byte64::value_1;
    record_800E8008->half_70() = value_70_3072;
}

/// The steps of a carrier's two carries: the arrival carry, and the boarding carry once the main actor meets its
/// conditions.
enum Arrival : u8 { arrival_start, arrival_wait, arrival_moving, arrival_end };
enum Boarding : u8 { boarding_wait, boarding_moving, boarding_progress, boarding_onward };

}  // namespace carriers
