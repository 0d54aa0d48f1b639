// The raw fields and callees that the spin actor's tests share.
#pragma once

#include "tests/support/machine.h"

namespace test::spin {

// The two parts are the records that set_parts reaches through the pointers at +0xC0 and +0xC4 of
// self.
inline constexpr Record self = record(0), first_part = record(1), second_part = record(2);
// Some offsets carry two names: +0x2B is hold_counter and angle_byte, +0x5F is state_5F and
// contact_byte_5F, so storing through one changes the other. y and z are the upper halves of
// 32-bit positions; movement smaller than one unit shows up just in the full words at +0x30 and
// +0x34.
inline constexpr Place kind_active_byte = self.u8(0), tail_switch = self.u8(1), main_state = self.u8(4),
                       state = self.u8(5), sub_state = self.u8(6), step = self.u8(7), flags_1B = self.u8(0x1B),
                       contact = self.u8(0x29), hold_counter = self.u8(0x2B), angle_byte = self.u8(0x2B),
                       y = self.s16(0x32), z = self.s16(0x36), half_40 = self.s16(0x40), state_timer = self.s16(0x42),
                       move_speed = self.s16(0x44), dir_x = self.s16(0x48), dir_y = self.s16(0x4A),
                       gravity = self.s16(0x50), spin_speed = self.s16(0x52), heading = self.s16(0x56),
                       spin_angle = self.s16(0x58), state_5F = self.u8(0x5F), contact_byte_5F = self.u8(0x5F),
                       answer_76D68 = self.s16(0x68), turn_phase = self.s16(0x6E), facing_flag = self.u8(0xBE),
                       air_state = self.u8(0xBF), parts = self.u32(0xC0), shape_values = self.s16(0x80);
// ground_heading starts a pair whose second halfword, at 0x1F8001A2, supplies the slope for
// spin_angle.
inline constexpr Place ground_heading = mem.s16(0x1F8001A0), ground_height = mem.s16(0x1F8001A4),
                       scratch_1F80017C = mem.u16(0x1F80017C), progress_800BFE56 = mem.u16(0x800BFE56);
// Entry points inside the overlay; they hold for the several stage-b modules the tests load.
inline constexpr Address motion_step = 0x80134EBC, ground_step = 0x80135570, set_parts = 0x801351B8,
                         test_range = 0x80135250, copy_shape = 0x80135300, must_turn = 0x80135340,
                         half_turn_step = 0x801353C8, start_jittered_effect = 0x801354B8;
// Callees outside the overlay, whose answers the rows supply.
inline constexpr Address resident_rand = 0x8009A450, resident_80074590 = 0x80074590, resident_8004766C = 0x8004766C,
                         resident_turn_direction = 0x80077768, resident_80049760 = 0x80049760,
                         resident_80051B04 = 0x80051B04;

}  // namespace test::spin
