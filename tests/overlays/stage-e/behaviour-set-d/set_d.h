// What the tests of behaviour set D share.
#pragma once

#include "tests/support/machine.h"

namespace test::set_d {

// Each name has its own record index, so no two of them alias. The digit in a part's name is not
// its index: part3 is record 3, but part2 is record 4.
inline constexpr Record self = record(0), partner = record(1), child = record(2), part3 = record(3), part2 = record(4),
                        current_block = record(5);
// take_aim, target_test and set_front_offset are stage B's bodies; stage E calls them the aim step, the partner step
// and the aim offset.
inline constexpr Address drive = 0x8011C4D0, set_up_object = 0x8011C6E4, wake_up = 0x8011C854,
                         aim_and_emit = 0x8011C998, engagement = 0x8011CCB4, thrown_off_flight = 0x8011D104,
                         draw_in_partner = 0x8011D540, hold_partner = 0x8011D754, transform_parts = 0x8011D8C8,
                         apply_part_layout = 0x8011D9E4, proximity_test = 0x8011DBA4, entry_15_worker = 0x8011DCE0,
                         synchronise_parts_only = 0x8011DD88, start_entry = 0x8011DE34, status_update = 0x8011DF24,
                         spawn_partner = 0x8011DFEC, end_run = 0x8011E040, take_aim = 0x8011CF9C,
                         target_test = 0x8011D2C4, set_front_offset = 0x8011DC4C;
// A name that ends in digits carries the routine's own address, so name and value have to change
// together. spawn_emitted_child lies above the routines under test, not below them like the rest.
inline constexpr Address resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624, resident_rand = 0x8009A450,
                         resident_80074590 = 0x80074590, resident_80077C40 = 0x80077C40, resident_80077CFC = 0x80077CFC,
                         resident_80076D68 = 0x80076D68, resident_80051B04 = 0x80051B04, resident_8003116C = 0x8003116C,
                         resident_800519E0 = 0x800519E0, spawn_emitted_child = 0x80133CAC,
                         resident_800517F8 = 0x800517F8, resident_800518FC = 0x800518FC;
// Set-up hands this to resident_80077C40 together with 0 or, for a completed variant, 10.
inline constexpr Address entry_table = 0x80139FE0;
// All of these but completion_counters are offsets into self. That byte has a fixed address and is
// shared between variants, which set-up tells apart by bit.
inline constexpr Place lifecycle_byte = self.u8(4), variant = self.u8(3), state = self.u8(5), sub_state = self.u8(6),
                       part_pass_gate = self.u8(1), mode = self.u8(0x5E), status = self.u16(0x6A),
                       counter = self.u16(0x40), holding = self.u16(0x72), link = self.u32(0x10),
                       completion_counters = mem.u8(0x800BF9EC);

}  // namespace test::set_d
