// What the kind-table objects' tests share.
#pragma once

#include "tests/support/machine.h"

namespace test::kind_table_object {

// The main actor has a fixed address while the other three are numbered records, so each of its
// fields is a constant address: +0x181 is 0x800E8001.
constexpr Record self = record(0), first_part = record(1), second_part = record(2), main_actor_record{0x800E7E80};

constexpr Address resident_80074590 = 0x80074590, resident_8004ED94 = 0x8004ED94, resident_80054198 = 0x80054198,
                  resident_80073328 = 0x80073328;
constexpr Address resident_800732C0 = 0x800732C0, resident_80073300 = 0x80073300;
constexpr Address resident_80072E60 = 0x80072E60, resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14;

constexpr Place activity = self.u8(0), kind_byte = self.u8(3), main_state = self.u8(4), state = self.u8(5),
                step = self.u8(6);
constexpr Place contact = self.u8(0x29), zone = self.u8(0x2A), phase = self.u8(0x5E),
                sequence_parameter = self.u8(0x5F);
// The count is signed, so one that passes zero reads as negative.
constexpr Place countdown = self.s16(0x42), claim_call = self.u8(0xBF);
constexpr Place main_actor_contact = main_actor_record.u8(0x29), main_actor_byte_17B = main_actor_record.u8(0x17B),
                flag_181 = main_actor_record.u8(0x181);
constexpr Place byte_174 = main_actor_record.u8(0x174);
// entry_set_ups_test.cpp calls the last two of these bytes entry_flag and entry_byte, so both sets
// of tests rest on the same storage.
constexpr Place progress_800BF80F = mem.u8(0x800BF80F), kind_selection_flag = mem.u8(0x800BF816),
                selected_kind = mem.u8(0x800BF817);
constexpr Place handshake = mem.u8(0x800BF818), published_sequence_parameter = mem.u8(0x800BF81F),
                progress_800BF873 = mem.u8(0x800BF873);
constexpr Place gate = mem.u8(0x1F800137), pacing_counter = mem.u16(0x1F80017C);

// The two pointers fill consecutive words, +0xC0 and +0xC4. As an inline variable this is one
// object, shared by the sources that include the header.
inline const Values parts{self.u32(0xC0), {first_part, second_part}};

}  // namespace test::kind_table_object
