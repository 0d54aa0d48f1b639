// The records that the contact geometry tests start from, and the resident routines that it calls.
#pragma once

#include "tests/support/machine.h"

namespace test::geometry {

constexpr Record mover = record(0), object = record(1), link = record(2), list = record(3), second = record(4);

constexpr Address resident_80022C78 = 0x80022C78, resident_turn_direction = 0x80077768, resident_80054E24 = 0x80054E24,
                  resident_80022F04 = 0x80022F04, resident_8001E860 = 0x8001E860, resident_8002300C = 0x8002300C;

constexpr Place contact_angle = mem.s32(0x1F80009C), contact_distance = mem.u16(0x1F80008C),
                high_y_mark = mem.u8(0x1F800253), object_gate_byte = mem.u8(0x1F800137),
                object_pass_cursor = mem.u8(0x1F800182), progress_800BF80D = mem.u8(0x800BF80D),
                scratch_1F800098 = mem.u32(0x1F800098), contact_object_ptr = mem.u32(0x1F800080),
                contact_part_ptr = mem.u32(0x1F800084);

constexpr Place x = mover.s16(0x2E), y = mover.s16(0x32), z = mover.s16(0x36), fine_y = mover.s32(0x30);

/// The link point, as whole units in words.
inline Values link_at(int lx, int ly, int lz) { return {link.s32(0x2C), {lx, ly, lz}}; }

}  // namespace test::geometry
