// Two cylinders that touch at a distance of 100, from 70 above the object's y to 130 below it.
#pragma once

#include "tests/support/machine.h"

namespace test::contacts {

inline constexpr Record acting = record(0), object = record(1), linked = record(2);
inline constexpr Address resident_80022C78 = 0x80022C78, resident_80022D08 = 0x80022D08,
                         resident_turn_direction = 0x80077768, resident_80022F04 = 0x80022F04,
                         resident_8002300C = 0x8002300C, resident_8001F40C = 0x8001F40C,
                         resident_object_change_state = 0x80054D14;
inline constexpr Place x = acting.s16(0x2E), y = acting.s16(0x32), z = acting.s16(0x36), state_byte = acting.u8(0),
                       state = acting.u8(5), flag_halfword = acting.u16(0x17E), byte_145 = acting.u8(0x145),
                       half_4A = acting.s16(0x4A), turn_code = acting.u8(0x5F), flag_60 = acting.u8(0x60);
inline constexpr Place contact_angle = mem.s32(0x1F80009C), object_gate_byte = mem.u8(0x1F800137);

inline Values offset(int dx, int dy, int dz = 0) { return {{x, 1000 + dx}, {y, -2000 + dy}, {z, 3000 + dz}}; }
inline Values placed(int dy) { return {acting.s32(0x30), (-2000 + dy) * 0x10000}; }
/// The acting is at this offset, and nothing but the direction has been noted besides.
inline Values only_at(int dx, int dy, int dz = 0) { return only({offset(dx, dy, dz), {contact_angle, any}}); }

inline Scene meeting(Address handler, Values more = {}, Answers answers = {}) {
    const Values given{{state_byte, 1},
                       {acting.u8(4), 1},
                       {acting.s16(0x140), 300},
                       {acting.s16(0x16E), 4},
                       {acting.u16(0x30), 0x1234},
                       {acting.s16(0x80), {40, 0, 20, 50}},
                       {object.s16(0x80), {60, 0, 50, 150}},
                       {object.s16(0x2E), {1000, 0, -2000, 0, 3000}},
                       {linked.s32(0x2C), {1000, -2000, 3000}},
                       offset(0, 0),
                       more};
    return {"stage-a", handler, {acting, object, linked},
            given,     answers, {math::isqrt, math::atan2, math::sin, math::cos}};
}

/// For a handler that must take the object's position from the linked record.
inline Values object_elsewhere() { return {object.s16(0x2E), {0, 0, 0, 0, 0}}; }

}  // namespace test::contacts
