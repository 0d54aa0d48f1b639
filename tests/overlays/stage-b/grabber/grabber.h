// The grabber's record and callees, by raw offset and address.
#pragma once

#include "tests/support/machine.h"

namespace test::grabber {

inline constexpr Record self = record(0), record_C8 = record(1), record_38 = record(2), main_actor{0x800E7E80};

inline constexpr Address place = 0x8012CF08, reference_point_test = 0x8012E87C, set_up_reaction = 0x8012E9EC,
                         vertical_step = 0x8012EAF4, aim = 0x8012EC48, carry_main_actor = 0x8012EE00,
                         sway_step = 0x8012F054, choose_next_action = 0x8012F298, turn_about = 0x8012F32C,
                         start_sequence = 0x8012F41C, move = 0x8012F4FC, place_main_actor = 0x8012F56C,
                         count_presses = 0x8012F634, set_ranges = 0x8012F690;
inline constexpr Address resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760, resident_8004954C = 0x8004954C,
                         resident_80049250 = 0x80049250, resident_turn_direction = 0x80077768,
                         resident_80074590 = 0x80074590, resident_rand = 0x8009A450, resident_80076D68 = 0x80076D68;

// Offset 0x5E carries three names, hold_mark, pitch_offset_selector and reaction_flag, so a store
// through one changes what the other two read. A list of values given to one name runs on into the
// fields behind it: three values at direction fill 0x48, 0x4A and 0x4C.
inline constexpr Place gate = self.u8(1), variant = self.u8(2), main_state = self.u8(4), behaviour_index = self.u8(5),
                       sub_state = self.u8(6), move_phase = self.u8(7), flags_1B = self.u8(0x1B),
                       contact_flags = self.u8(0x29), y = self.s16(0x32), countdown = self.s16(0x40),
                       counter = self.s16(0x42), speed = self.s16(0x44), direction = self.s16(0x48),
                       direction_y = self.s16(0x4A), sequence_phase = self.s16(0x4E), turn_step = self.s16(0x50),
                       rate = self.s16(0x52), heading = self.s16(0x56), pitch = self.s16(0x58),
                       hold_mark = self.u8(0x5E), pitch_offset_selector = self.u8(0x5E), reaction_flag = self.u8(0x5E),
                       reach_66 = self.s16(0x66), target_pitch = self.s16(0x6A), target_heading = self.s16(0x6C),
                       aim_flag = self.s16(0x6E), height_mark = self.s16(0x70), swoop_at_once = self.s16(0x72),
                       side = self.u8(0xBE);
inline constexpr Place reference_heading = mem.s16(0x1F8001A0), current_zone = mem.u8(0x1F800207),
                       status = main_actor.u16(0x17E);

// Each coordinate is the upper half of a 32-bit word, at 0x2C, 0x30 and 0x34, to which the flight
// code adds in 16.16 fixed point. These values are therefore whole units.
inline Values at(Record actor, int x, int height, int z) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), height}, {actor.s16(0x36), z}};
}

inline const Values enlarged = {variant, 28};
// Many expected results are worked out from these numbers: y at -2000 with a drop of 16 must give
// -1984, and the 200 and 90 at 0x64 and 0x66 come back as arguments of ground and
// resident_8004954C. Changing them means changing the cases of both test files.
inline const Values placed = {at(self, 1000, -2000, 3000), {self.u8(3), 1},
                              {self.s16(0x64), {200, 90}}, {self.s16(0x74), {3, 4}},
                              {self.u32(0xC8), record_C8}, {self.u32(0x38), record_38}};

}  // namespace test::grabber
