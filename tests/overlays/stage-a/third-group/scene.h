// The third group's record and callees, as its tests see them.
#pragma once

#include "tests/support/machine.h"

namespace test::third_group {

constexpr Record self = record(0), part_0 = record(1), main_part = record(2), other = record(3),
                 progress_record = record(4), main_actor_record{0x800E7E80};

// state, sub_state and step are neighbours at +5 to +7, and tests rely on that when they give
// state a list of values. Moving or widening one of them would shift what those lists write.
constexpr Place kind_active_byte = self.u8(0), effect_gate = self.u8(1), variant = self.u8(3), main_state = self.u8(4),
                state = self.u8(5), sub_state = self.u8(6), step = self.u8(7), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36), timer = self.s16(0x40), speed = self.s16(0x44), hold_phase = self.u8(0x46),
                one_frame_flag_47 = self.u8(0x47), heading = self.s16(0x56), chose_middle_band = self.s16(0x68),
                result_80076D68 = self.s16(0x6A), half_turn_state = self.s16(0x6E), floor_height = self.s16(0x7A),
                facing_flag = self.u8(0xBE), movement_mode = self.u8(0xBF);
constexpr Place ground_height = mem.s16(0x1F8001A4), scratch_1F800207 = mem.u8(0x1F800207);

constexpr Address resident_80077CFC = 0x80077CFC, resident_80074590 = 0x80074590, probe_ground = 0x8012DE84,
                  must_turn = 0x80137898, start_by_kind = 0x80137B18, animation_set = 0x80149588;

// The handlers reach the parts and the progress record through these pointers, so a scene has to
// include them before a case can set a height or a progress value.
inline const Values parts = {{self.u32(0xC0), part_0}, {self.u32(0xD4), main_part}, {self.u32(0x38), progress_record}};

// One expected call, always with self and the same animation set, so that cases name only the
// motion and its mode.
inline Calls selects_motion(int motion, int mode) { return {{resident_80077CFC, self, animation_set, motion, mode}}; }

}  // namespace test::third_group
