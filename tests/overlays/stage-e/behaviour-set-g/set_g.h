// What the tests of stage E's behaviour set G share.
#pragma once

#include "tests/support/machine.h"

namespace test::set_g {

// self is the actor passed to the routines, spawned is what the allocator answers with, and linked
// is the record whose address the tests store at self +0xC0.
inline constexpr Record self = record(0), spawned = record(1), linked = record(2);
inline constexpr Address resident_80074590 = 0x80074590, resident_8004ED94 = 0x8004ED94, resident_80073328 = 0x80073328,
                         resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14, resident_80072E60 = 0x80072E60,
                         resident_800735F4 = 0x800735F4, resident_actor_alloc = 0x80072DDC;
// Some names share storage: state and sub_state_05 are both byte +5, and sub_state and byte_06 are
// both byte +6, so seeding one seeds the other. match_for_800BF871 is a signed halfword although
// its counterpart is a byte.
inline constexpr Place kind_active_byte = self.u8(0), tail_flag = self.u8(1), variant = self.u8(3),
                       main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), sub_state_05 = self.u8(5),
                       byte_06 = self.u8(6), flag_29 = self.u8(0x29), group_byte = self.u8(0x2A),
                       swing_direction = self.u8(0x46), swing_offset = self.s16(0x50), heading = self.u16(0x56),
                       base_heading = self.u16(0x5A), mode_byte = self.u8(0x5E), byte_5F = self.u8(0x5F),
                       value_for_800BF83A = self.u16(0x7A), match_for_800BF871 = self.s16(0x7C);
// These are fields of one record based at 0x800E7E80; +0x29, for example, lies at 0x800E7EA9.
inline constexpr Place main_byte_04 = mem.u8(0x800E7E84), main_byte_05 = mem.u8(0x800E7E85),
                       main_byte_06 = mem.u8(0x800E7E86), main_flag_29 = mem.u8(0x800E7EA9),
                       main_group_byte = mem.u8(0x800E7EAA), main_byte_147 = mem.u8(0x800E7FC7),
                       main_byte_174 = mem.u8(0x800E7FF4), main_byte_17B = mem.u8(0x800E7FFB);
// progress_800BF83A is a halfword and also covers the byte at 0x800BF83B. It starts right after
// the separate byte progress_800BF839.
inline constexpr Place object_gate_byte = mem.u8(0x1F800137), scratch_1F800236 = mem.u8(0x1F800236),
                       scratch_1F80017C = mem.u16(0x1F80017C), progress_800BF80F = mem.u8(0x800BF80F),
                       progress_800BF839 = mem.u8(0x800BF839), progress_800BF83A = mem.u16(0x800BF83A),
                       progress_800BF871 = mem.u8(0x800BF871), progress_800BF916 = mem.u8(0x800BF916),
                       progress_800BF81F = mem.u8(0x800BF81F);

/// The flag gate holds: +0x29 of the actor and of main_actor both set.
inline const Values both_29_set = {{flag_29, 1}, {main_flag_29, 1}};

}  // namespace test::set_g
