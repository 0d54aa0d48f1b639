// What the multi-phase object's tests share.
#pragma once

#include "tests/support/machine.h"

namespace test::phase_object {

// Names the records, addresses and fields that the tests in this namespace use, so that one offset
// is written in one place.
constexpr Record self = record(0), main{0x800E7E80}, record_at_38 = record(1);
constexpr Address resident_8007778C = 0x8007778C, walk_contact_lists = 0x8010BE54, choose_next_action = 0x80123108,
                  replace_by_level = 0x80122E10, resident_80076D68 = 0x80076D68, resident_800518FC = 0x800518FC,
                  resident_80077C40 = 0x80077C40, resident_80074590 = 0x80074590, resident_800493E8 = 0x800493E8,
                  step_and_probe = 0x80122CD4, resident_rand = 0x8009A450, resident_isqrt = 0x80084080,
                  resident_8004954C = 0x8004954C;
constexpr Address table_80142108 = 0x80142108;
// Several names deliberately share storage: state and driver_sub_state are byte 5, sub_state and
// step_06 byte 6, wait and wait_counter the half at +0x40, probe_answer and mode_half the half at
// +0x66. Setting one sets its twin, so a row should not give both different values.
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), driver_sub_state = self.u8(5),
                step_06 = self.u8(6), object_gate_byte = mem.u8(0x1F800137), progress_800BF80F = mem.u8(0x800BF80F),
                frame_counter = mem.u16(0x1F80017C), zone = self.u8(0x2A), main_actor_zone = main.u8(0x2A),
                wait = self.u16(0x40), wait_counter = self.u16(0x40), aim_selector = self.s16(0x64),
                probe_answer = self.s16(0x66), mode_half = self.s16(0x66), next_action = self.s16(0x6C),
                level = self.u8(0x1B), contact = self.u8(0x29), collision_bits = self.u8(0x2B);

}  // namespace test::phase_object
