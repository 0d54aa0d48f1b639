// Stage I's multi-part object: a record that links part records and fills them from a list in the overlay's data, and
// whose main instance drives three of its parts through machines of their own, which wait on resident routines, on
// progress values and on a state of main_actor.
#pragma once

#include "game/actor.h"
#include "game/game.h"

namespace stage_i::multi_part_object {

struct MultiPartObject : Actor {
    FIELD(u8, instance, 0x03)        // picks the part list and the count; only instance 0 runs the machines
    FIELD(u8, machine_5_step, 0x05)  // the +5 machine, which drives part 1; 7 and above stop it
    FIELD(u8, machine_6_step, 0x06)  // the +6 machine, which drives part 2
    FIELD(u8, machine_7_step, 0x07)  // the +7 machine, which drives part 3
    FIELD(u8, part_count_copy, 0x09)
    FIELD(s16, frame_counter, 0x40)  // the +5 machine's frame counter
    FIELD(u8, byte_46, 0x46)         // 1 when the +5 machine starts or is triggered, 0 when another is
    FIELD(s16, parts_changed, 0x60)  // 1 once parts 5 and 6 have had their change
    FIELD(u8, byte_BF, 0xBF)
};

/// The parts of the part table that the main instance uses: 1 to 3 for its machines, 5 and 6 for the change.
enum PartIndex { part_1 = 1, part_2 = 2, part_3 = 3, part_5 = 5, part_6 = 6 };

/// The instance that runs the machines.
inline constexpr u8 main_instance = 0;

}  // namespace stage_i::multi_part_object
