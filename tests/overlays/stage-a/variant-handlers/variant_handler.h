/*
 * Names the fields of an actor record and builds the starting values, expected values and expected
 * call sequences shared by cases about variant handlers. The values in fresh differ from those
 * that set_up expects in the fields they have in common, so a store that doesn't happen shows up.
 * A list after one place runs on into the next places of the same width: three halves from +0x54
 * also cover +0x56 and +0x58. The call builders return sequences, so the order of their entries
 * matters.
 */
#pragma once

#include "tests/support/machine.h"

namespace test::variant_handlers {

constexpr Record self = record(0), other = record(1), record_2 = record(2), record_3 = record(3),
                 main_actor{0x800E7E80};

constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041768 = 0x80041768;
constexpr Address resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, resident_80040D68 = 0x80040D68,
                  resident_80041098 = 0x80041098;
constexpr Address resident_8007778C = 0x8007778C, resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC;
constexpr Address resident_80074590 = 0x80074590, resident_rand = 0x8009A450, resident_80041438 = 0x80041438,
                  resident_80051B04 = 0x80051B04;
constexpr Address resident_800312D4 = 0x800312D4, resident_800440E4 = 0x800440E4, resident_800521F4 = 0x800521F4,
                  table_80148790 = 0x80148790;

constexpr Place kind_active_byte = self.u8(0), run_gate = self.u8(1), variant = self.u8(3), main_state = self.u8(4),
                sub_state = self.u8(5);
// phase and variant_worker_step are both byte +6, as code_byte and sequence_selector below are
// both +0x7A. Giving both names of a pair in one value list sets the same byte twice.
constexpr Place phase = self.u8(6), variant_worker_step = self.u8(6) /* the two-variant handler's workers */,
                flags_0B = self.u8(0xB), trigger_byte = self.u8(0x2B), heading = self.s16(0x56);
constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), byte_5E = self.u8(0x5E);
constexpr Place wait_byte = self.u8(0x70), step = self.u8(0x78), finish_byte = self.u8(0x79), code_byte = self.u8(0x7A);
constexpr Place sequence_selector = self.u8(0x7A);  // +0x7A as the four-variant and two-worker handlers write it
constexpr Place byte_7B = self.u8(0x7B), halves_80 = self.s16(0x80), progress_800BF80F = mem.u8(0x800BF80F);

/// A record before its set-up, and what every set-up leaves in it.
inline const Values fresh = {{mem.u32(0x800ECF90), {14, 15}},
                             {mem.u32(0x800ECFC8), {28, 29, 30}},
                             {trigger_byte, 9},
                             {self.s16(0x54), {9, 9, 9}},
                             {flags_0B, 0x3F},
                             {byte_7B, 9}};
// The 14 is the first of the two words that fresh puts at 0x800ECF90, so a handler that read the
// next word would leave 15 here. The heading at +0x56 also starts at 9 but isn't listed, so a case
// that depends on it has to state it.
inline const Values set_up = {{kind_active_byte, 9}, {main_state, 1},     {trigger_byte, 0},
                              {self.u32(0x3C), 14},  {self.s16(0x54), 0}, {self.s16(0x58), 0}};

inline Calls state_tables_and_call(int code) {
    return {{resident_object_set_state_table, self, table_80148790, 0x800A3D18}, {resident_80041718, self, code, 0}};
}
inline Calls triggers(Address sequence) {
    return {{resident_80042354, 1, 2}, {resident_80040D68, self, sequence}, {resident_8004190C, self}};
}
inline Calls hands_table(Address table) {
    return {{resident_80077E7C, self},
            {resident_80041098, self},
            {resident_80040D68, self, table},
            {resident_8004190C, self}};
}

/// In sub-state 1, in this phase, with the wait byte +0x70 at 255.
inline Values ended_in(int at) { return {{run_gate, 1}, {sub_state, {1, at}}, {wait_byte, 255}}; }
/// A table has gone to resident_80040D68 in this phase (+0x70 = 2).
inline Values table_handed(int at) { return {{sub_state, {1, at}}, {wait_byte, 2}}; }

// Fills the upper halves of the words at +0x2C, +0x30 and +0x34. The lower halves, which hold the
// fraction, keep whatever the case gives them.
inline Values at_point(Record actor, int at_x, int at_y, int at_z) {
    return {{actor.s16(0x2E), at_x}, {actor.s16(0x32), at_y}, {actor.s16(0x36), at_z}};
}

}  // namespace test::variant_handlers
