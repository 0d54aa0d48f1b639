// What the tests of behaviour set F share.
#pragma once

#include "tests/support/machine.h"

namespace test::set_f {

// The tests join the other records to object by storing their addresses in it: link at +0x10,
// companion at +0x14 and second_record at +0xC0.
inline constexpr Record object = record(0), link = record(1), second_record = record(2), companion = record(3);
// The set's workers call phase_step "the glow step", range_clamp "the span clamp" and spawn_ahead_actor "the
// companion spawner".
inline constexpr Address phase_step = 0x801208B4, range_clamp = 0x80120804, spawn_ahead_actor = 0x80113CB4,
                         resident_rand = 0x8009A450, resident_isqrt = 0x80084080, resident_angle_approach = 0x800776F8,
                         resident_turn_direction = 0x80077768, resident_atan2 = 0x80085690,
                         resident_8004130C = 0x8004130C, resident_80041A1C = 0x80041A1C, resident_8004954C = 0x8004954C,
                         resident_80041AC0 = 0x80041AC0, resident_80041938 = 0x80041938, resident_80049280 = 0x80049280,
                         resident_80051B04 = 0x80051B04, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590;
// Several names share one address: wait_counter, look_passes, patrol_timer, frame_counter and
// flight_frame_counter are all +0x40, so setting one overwrites the others. link_value is the
// object's own field and is separate from the value held in the link.
inline constexpr Place life = object.u8(4), state = object.u8(5), sub_state = object.u8(6),
                       second_sub_state = object.u8(7), glow_phase = object.u8(3), x = object.u16(0x2E),
                       y = object.u16(0x32), z = object.u16(0x36), wait_counter = object.u16(0x40),
                       look_passes = object.u16(0x40), patrol_timer = object.u16(0x40),
                       frame_counter = object.u16(0x40), flight_frame_counter = object.u16(0x40),
                       after_turn = object.u16(0x42), speed = object.s16(0x44), heading = object.u16(0x56),
                       base_heading = object.u16(0x60), turn_target = object.u16(0x64), link_value = object.s16(0x6A),
                       link_vertical_offset = object.s16(0x72), kind_index = object.s16(0x74),
                       facing_flag = object.u8(0xBE), no_link = object.u8(0xBF), link_word = object.u32(0x10),
                       link_mark = object.u8(0x5E), byte_2A = object.u8(0x2A);
// Counted from 0x800E7E80, main_x is at +0x2E and main_z at +0x36, the same offsets as x and z in
// object. The reference position is packed in adjacent halves instead.
inline constexpr Place ref_x = mem.u16(0x1F800160), ref_y = mem.u16(0x1F800162), ref_z = mem.u16(0x1F800164),
                       main_half_17E = mem.u16(0x800E7FFE), main_x = mem.u16(0x800E7EAE), main_z = mem.u16(0x800E7EB6);

/// The object at (1000, 2000, 3000), and the reference position `dx` along x and `dy` along y from it.
inline Values reference_at(s32 dx, s32 dy) {
    // Both positions have the same z, so the horizontal distance is dx alone: reference_at(2000,
    // 0) puts ref_x at 3000. A dy of -800 gives ref_y 1200.
    return {{x, 1000}, {y, 2000}, {z, 3000}, {ref_x, 1000 + dx}, {ref_y, 2000 + dy}, {ref_z, 3000}};
}

}  // namespace test::set_f
