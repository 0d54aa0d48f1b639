// The actor's fields and callees, as its tests see them.
#pragma once

#include "tests/support/machine.h"

namespace test::actor {

inline constexpr Record self = record(0), further_record = record(1), motion_record = record(2), other = record(3);
// state_word spans main_state, state, sub_state and sub_phase, lowest byte first, so 0x10401 means
// main state 1, state 4, sub-state 1 and sub-phase 0. x, y and z are the upper halves of the
// 32-bit words at +0x2C, +0x30 and +0x34, whose lower halves hold fractions of a unit. gate_word
// and status lie in separate records, reached through the pointers at +0xFC and +0x38, so a test
// that uses them needs those pointers set, as `placed` does.
inline constexpr Place kind_active_byte = self.u8(0), variant = self.u8(3), state_word = self.u32(4),
                       main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), sub_phase = self.u8(7),
                       landing_latch = self.u8(0x29), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                       first_timer = self.s16(0x40), second_timer = self.s16(0x42), motion_number = self.u8(0x46),
                       forward_speed = self.s16(0x4E), vertical_speed = self.s16(0x50), heading = self.u16(0x56),
                       angle = self.s16(0x58), contact_side = self.u8(0x5F), reference_heading = self.u16(0x60),
                       flag_halfword = self.u16(0x62), step_event = self.u8(0x67), gate_word = further_record.u32(0x40),
                       status = motion_record.u16(4);
// The tests set bit 0x10 of the first, and bits 0x200 and 0x8000 of the second.
inline constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), main_actor_17E = mem.u16(0x800E7FFE);

inline constexpr Address motions = 0x80144F14, resident_80077CFC = 0x80077CFC, resident_80077C40 = 0x80077C40,
                         resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_rand = 0x8009A450,
                         resident_800781E0 = 0x800781E0, resident_800782B0 = 0x800782B0, resident_80077E20 = 0x80077E20,
                         zone_group_test = 0x80116B48, resident_800518FC = 0x800518FC;
// Several of these are both started directly by one test and expected as calls by another, so an
// address changed here shifts both.
inline constexpr Address shared_state_step = 0x80124A08, facing_test = 0x80124E18, jump_80124F04 = 0x80124F04,
                         jump_80125600 = 0x80125600, pause_after_jump = 0x80125B94, play_timed_motion = 0x80125D5C,
                         random_wait = 0x80125ECC, two_motion_pause = 0x801262F4, turn_around = 0x801264FC,
                         accelerating_travel = 0x80126718, jump_sequence = 0x80126A20, arc = 0x801270EC,
                         launch_sequence = 0x801272D8, carry_sequence = 0x80127478, leave_test = 0x80127E14;

/// At (100, 200, 300), and one unit along x and two against z for every 256 of forward speed.
inline const Values placed{
    {self.u32(0xFC), further_record}, {self.u32(0x38), motion_record}, {x, 100}, {y, 200}, {z, 300},
    {self.s16(0x48), {256, 0, -512}}};

/// What a new motion leaves.
inline Values playing(int number) { return {{motion_number, number}, {self.s16(0x80), {80, 160, 140, 240}}}; }

}  // namespace test::actor
