// The pair of actors that the contact tests start from.
#pragma once

#include "tests/support/machine.h"

namespace test::contacts {

// placement: the placement record that a2 hands on (B's +0xC0); the linked-point tests link it as record L.
constexpr Record mover = record(0), other = record(1), placement = record(2);

constexpr Address resident_turn_direction = 0x80077768, resident_80022C78 = 0x80022C78, resident_80022F04 = 0x80022F04,
                  resident_8001F40C = 0x8001F40C, resident_8001F830 = 0x8001F830, resident_8001FF7C = 0x8001FF7C,
                  resident_80022D08 = 0x80022D08, resident_8001DC9C = 0x8001DC9C, resident_8001E860 = 0x8001E860;

constexpr Place contact_angle = mem.s32(0x1F80009C), ceiling_bump_gate = mem.u32(0x1F800098),
                ceiling_bump_byte = mem.u8(0x1F800253), object_gate_byte = mem.u8(0x1F800137),
                object_pass_cursor = mem.u8(0x1F800182), outer_cursor = mem.u8(0x1F800183),
                found_record = mem.u32(0x1F800080), progress_800BF81E = mem.u8(0x800BF81E),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BFAD5 = mem.u8(0x800BFAD5),
                progress_800BF80D = mem.u8(0x800BF80D);

constexpr Place flags = mover.u8(0), x = mover.s16(0x2E), y = mover.s16(0x32), z = mover.s16(0x36),
                fine_y = mover.s32(0x30), vertical_speed = mover.s16(0x4A), turn_code = mover.u8(0x5F),
                flag_60 = mover.u8(0x60), byte_145 = mover.u8(0x145), side = mover.u8(0x147), status = mover.u16(0x17E);

constexpr int direction = 0x123, facing = 0x456;

/// The mover's place, from (1000, 2000, 3000).
inline Values offset(int dx, int dy, int dz = 0) { return {{x, 1000 + dx}, {y, 2000 + dy}, {z, 3000 + dz}}; }

/// They touch at a distance of 200, and in height from 200 above to 320 below.
inline Values sizes() {
    return {{mover.s16(0x80), {40, 90, 50, 120}}, {other.s16(0x80), {160, 320, 150, 400}}, {mover.s16(0x140), facing}};
}
inline Values other_at_centre() { return {{other.s16(0x2E), 1000}, {other.s16(0x32), 2000}, {other.s16(0x36), 3000}}; }
inline Values placement_at_centre() { return {placement.s32(0x2C), {1000, 2000, 3000}}; }

/// A push with these ends where pushed() says; the sine shows the rounding.
inline Answers fixed_angles() {
    return {{math::atan2, direction}, {math::cos, 2048}, {math::sin, -1025}, {resident_turn_direction, 1}};
}
inline Values pushed() { return {{x, 1100}, {z, 3051}}; }

inline Values state(int state, int sub_state = 0) { return {mover.u8(5), {state, sub_state, 0}}; }
inline Values state_19_set() { return {state(19), {mover.u8(0x2B), direction >> 4}}; }
/// 2 in +0, +4 and +5 and 0 in +6: the record marked off, with its state bytes.
inline Values marked_off(Record actor) { return {{actor.u8(0), 2}, {actor.u8(4), {2, 2, 0}}}; }

/// For `stores`: none.
inline const Values nothing;

}  // namespace test::contacts
