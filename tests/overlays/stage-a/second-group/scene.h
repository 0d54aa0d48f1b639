// The second group's record and callees, as its tests see them.
#pragma once

#include "tests/support/machine.h"

namespace test::second_group {

constexpr Record self = record(0), link = record(1), link_c4 = record(2), effect = record(3), record_38 = record(4);

// timer and countdown are the same halfword, so a case must not give them different values.
// Neighbouring fields can be set as one list: {facing_flag, {1, 2}} also puts 2 in movement_mode.
constexpr Place effect_gate = self.u8(1), variant = self.u8(3), main_state = self.u8(4), state = self.u8(5),
                sub_state = self.u8(6), flags_1B = self.u8(0x1B), byte_29 = self.u8(0x29), ground_code = self.u8(0x2A),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), timer = self.s16(0x40),
                countdown = self.s16(0x40), speed = self.s16(0x44), airborne_flag = self.u8(0x46),
                re_hop = self.u8(0x47), vertical_speed = self.s16(0x4A), heading = self.s16(0x56), mark = self.u8(0x5E),
                one_frame_flag_5F = self.u8(0x5F), path_direction = self.s16(0x60), half_turn_state = self.s16(0x6E),
                distance = self.s16(0x70), aim_pose = self.s16(0x72), began_in_state_4 = self.s16(0x74),
                return_flag = self.s16(0x78), floor_height = self.s16(0x7A), facing_flag = self.u8(0xBE),
                movement_mode = self.u8(0xBF);
constexpr Place ground_heading = mem.s16(0x1F8001A0), ground_height = mem.s16(0x1F8001A4),
                floor_attribute = mem.u16(0x1F8001A6), scratch_1F800207 = mem.u8(0x1F800207),
                running_counter = mem.u16(0x1F80017C);

// Several of these serve both as the start of a test and as a callee with a supplied answer.
// check_for_fall, for example, is run in its own test but answered when prologue or place_height
// runs, so a wrong address here affects the tests of several routines.
constexpr Address step_half_turn = 0x80134814, distance_band = 0x80134904, path_move = 0x801349CC,
                  effect_cue = 0x80134B2C, check_for_fall = 0x80134CEC, prologue = 0x80135158,
                  measure_elevation = 0x80135230, must_turn = 0x801352CC, place_height = 0x80135424,
                  update_path_direction = 0x801354F4, ground_line_bob = 0x80135574, set_animation = 0x80135630,
                  probe_ground = 0x8012DE84;
constexpr Address resident_8004766C = 0x8004766C, resident_80074590 = 0x80074590, resident_80051B04 = 0x80051B04,
                  resident_80049250 = 0x80049250, resident_turn_direction = 0x80077768, resident_800315D4 = 0x800315D4,
                  resident_8007778C = 0x8007778C;

// Two words in a row: +0xC0 points to link and +0xC4 to link_c4.
inline const Values links = {self.u32(0xC0), {link, link_c4}};

// Covers these two bytes alone; other fields that change with the state, such as timer or speed,
// must be listed beside it.
inline Values in(int in_state, int in_sub_state) { return {{state, in_state}, {sub_state, in_sub_state}}; }

}  // namespace test::second_group
