/*
 * Plays one entry point, 0x8012DA04, against seeded memory and checks the stores and resident
 * calls of an actor whose byte +3 picks its bodies and whose byte +4 holds its state. State 0 runs
 * a set-up body and state 1 a working body, each fetched from a table of addresses; states 2 and 3
 * close the actor and hand it on. The tests cover the states first, then the set-up bodies, then
 * the working bodies that attach the record to the main actor or to its parent. They share one
 * memory image, to which each case adds its own values.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked = record(2);
constexpr Place type = self.u8(3), life_cycle = self.u8(4), attach_sub_state = self.u8(5), byte_01 = self.u8(1),
                progress_800BF9DD = mem.u8(0x800BF9DD), progress_800BF9B5 = mem.u8(0x800BF9B5);
constexpr Address resident_80077B38 = 0x80077B38, resident_8004BD64 = 0x8004BD64, resident_8004D4C4 = 0x8004D4C4,
                  resident_8004B0D8 = 0x8004B0D8;
constexpr u32 main_actor = 0x800E7E80;

/// Type t runs the set-up body s and the working body w.
Values tables(u32 t, u32 set_up, u32 working) {
    // Entries are four bytes wide and the two tables lie 0x20 apart, which leaves room for types 0
    // to 7. For t = 5 the set-up address goes to 0x80109DC0 and the working address to 0x80109DE0.
    // A t of 8 would put the set-up word at 0x80109DCC, on top of the working entry of type 0.
    return {{type, t}, {mem.u32(0x80109DAC + 4 * t), set_up}, {mem.u32(0x80109DCC + 4 * t), working}};
}

// The seeded numbers differ so that an expected value names its source: 7 in byte +1 came from the
// parent, 0xABCD in +0x3C came from 0x800ECF80, and 0x1D0 or 0xD0D0 as a call argument tells the
// main actor's +0xD0 from the parent's. Changing one of them means changing the expectations that
// repeat it.
const Values parented = {{self.u32(0x10), parent},
                         {parent.u8(1), 7},
                         {parent.u32(0xD0), 0xD0D0},
                         {parent.u32(0xDC), 0xDCDC},
                         {self.u32(0xC0), linked},
                         {mem.u32(0x800ECF80), 0xABCD},
                         {mem.u32(main_actor + 0xD0), 0x1D0},
                         {mem.u32(main_actor + 0xDC), 0x1DC}};

// The state byte decides before the type does, and type 8 is the first value beyond the tables: it
// still moves from state 0 to 1, but runs no body in either.
TEST(EightTypeActor, Lifecycle) {
    // In state 2 the type matters again: type 2 makes the two closing calls and goes to state 3,
    // while type 1 stays in state 2 without a call. State 3 makes its call and leaves the state
    // byte as it is.
    play({"stage-d-01 stage-d-03 stage-d-62", 0x8012DA04, {self}, parented},
         {
             {"type 8 only starts working", {type, 8}, {}, {}, only({{life_cycle, 1}})},
             {"type 8 runs nothing", {{type, 8}, {life_cycle, 1}}, {}, {}, only()},
             {"finishing closes type 2",
              {{type, 2}, {life_cycle, 2}},
              {},
              {{resident_8004D4C4, 29, 1}, {resident_8004B0D8, self}},
              only({{life_cycle, 3}})},
             {"finishing of another type does nothing", {{type, 1}, {life_cycle, 2}}, {}, {}, only()},
             {"handed to resident_8007A624", {life_cycle, 3}, {}, {{0x8007A624, self}}, only()},
             {"state 4 idles", {life_cycle, 4}, {}, {}, only()},
         });
}

// Each case starts in state 0 and expects state 1 afterwards, whatever the set-up body did. The
// working entry is 0 here, because set-up and work happen in separate passes.
TEST(EightTypeActor, SetUpBodies) {
    // An answer of 0 from 0x80051B70 lets the body go on to 0x800517F8 and, for types 3 and 4, to
    // the store in the linked record; a nonzero answer skips both, yet the state is still 1. The
    // foreign body shows the order: the state is already 1 when control leaves for 0x80100000, an
    // address that is expected as the exit and not as a call.
    play({"stage-d-01", 0x8012DA04, {self}, parented}, {
                                                           {"stores its set-up fields",
                                                            tables(5, 0x8012DA90, 0),
                                                            {},
                                                            {},
                                                            only({{life_cycle, 1},
                                                                  {self.u8(0xB), 0x10},
                                                                  {self.u8(0xD), 0},
                                                                  {self.u16(0x5C), 0},
                                                                  {self.u16(0x5A), 0},
                                                                  {self.u8(0x47), 0},
                                                                  {self.u16(0x60), 0},
                                                                  {self.u8(8), 0xF0}})},
                                                           {"type 3 sets its linked record's +8 to 182",
                                                            tables(3, 0x8012DAB8, 0),
                                                            {{0x80051B70, 0}},
                                                            {{0x80051B70, self, 12, 79}, {0x800517F8, self}},
                                                            only({{life_cycle, 1}, {linked.s16(8), 182}})},
                                                           {"type 4 sets it to -182",
                                                            tables(4, 0x8012DAB8, 0),
                                                            {{0x80051B70, 0}},
                                                            {etc},
                                                            only({{life_cycle, 1}, {linked.s16(8), -182}})},
                                                           {"type 5 leaves the linked record",
                                                            tables(5, 0x8012DAB8, 0),
                                                            {{0x80051B70, 0}},
                                                            {0x80051B70, 0x800517F8},
                                                            only({{life_cycle, 1}})},
                                                           {"resident_80051B70 answers nonzero",
                                                            tables(3, 0x8012DAB8, 0),
                                                            {{0x80051B70, 1}},
                                                            {0x80051B70},
                                                            only({{life_cycle, 1}})},
                                                           {"set-up body 0x8012DB08",
                                                            tables(6, 0x8012DB08, 0),
                                                            {{0x80051B70, 0}},
                                                            {{0x80051B70, self, 12, 7}, {0x800517F8, self}},
                                                            only({{life_cycle, 1}})},
                                                           {"a foreign body leaves",
                                                            tables(6, 0x80100000, 0),
                                                            {},
                                                            {},
                                                            only({{life_cycle, 1}}),
                                                            any,
                                                            any_stores(),
                                                            {etc},
                                                            0x80100000},
                                                       });
}

// The gate byte 0x800BF9DD drives the whole sequence: 8 waits, 9 starts, 10 keeps the actor
// attached and 11 closes it.
TEST(EightTypeActor, AttachesToTheMainActor) {
    // Starting and following take two passes here, so the start case expects no call to
    // resident_8004BD64. The three halves stored at +0x60 on the start are what later passes hand
    // over as self + 0x60. Closing at 11 still makes the attach call first, and sets state 3
    // without the calls to resident_8004D4C4 and resident_8004B0D8.
    play({"stage-d-01", 0x8012DA04, {self}, parented + tables(0, 0, 0x8012DB60) + Values{{life_cycle, 1}}},
         {
             {"waits for the gate", {progress_800BF9DD, 8}, {}, {}, only()},
             {"starts",
              {progress_800BF9DD, 9},
              {},
              {{resident_80077B38, self, 0x8014C808, 15}},
              only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {64, 0, -32}}})},
             {"stays on",
              {{attach_sub_state, 1}, {progress_800BF9DD, 10}},
              {},
              {{resident_8004BD64, self, 2, 0x1DC, 0x1D0, self + 0x60}},
              only({{byte_01, 1}})},
             {"closes at 11",
              {{attach_sub_state, 1}, {progress_800BF9DD, 11}},
              {},
              {resident_8004BD64},
              only({{byte_01, 1}, {life_cycle, 3}})},
             {"another sub-state does nothing", {attach_sub_state, 2}, {}, {}, only()},
         });
}

// Unlike the main actor body, the parent rows start and follow in the same pass, so a start case
// expects both resident calls and byte +1 copied from the parent.
TEST(EightTypeActor, AttachesToItsParent) {
    // The table entry, not the type number, selects the row, which is why type 2 serves for both
    // row D and row E. Row B passes the parent's +0xDC and a 0, rows D and E a 0 and the parent's
    // +0xD0. Row D closes at progress 5 and not at 6; row E closes at 6, and at 5 it merely
    // starts. The first argument of the closing call differs too: 14 for D, 35 for E.
    play({"stage-d-01", 0x8012DA04, {self}, parented + Values{{life_cycle, 1}}},
         {
             {"row B, in one pass",
              tables(1, 0, 0x8012DC20),
              {},
              {{resident_80077B38, self, 0x8014C808, 2}, {resident_8004BD64, self, 1, 0xDCDC, 0, self + 0x60}},
              only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {32, 16, 0}}, {byte_01, 7}})},
             {"row D, and progress 6 does not close it",
              tables(2, 0, 0x8012DCB0) + Values{{progress_800BF9B5, 6}},
              {},
              {{resident_80077B38, self, 0x8014C808, 17}, {resident_8004BD64, self, 2, 0, 0xD0D0, self + 0x60}},
              only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {-200, 32, 0}}, {byte_01, 7}})},
             {"row D closes at 5",
              tables(2, 0, 0x8012DCB0) + Values{{progress_800BF9B5, 5}, {attach_sub_state, 1}},
              {},
              {resident_8004BD64, {resident_8004D4C4, 14, 1}, {resident_8004B0D8, self}},
              only({{byte_01, 7}, {life_cycle, 3}})},
             {"row E closes at 6 only",
              tables(2, 0, 0x8012DD4C) + Values{{progress_800BF9B5, 6}, {attach_sub_state, 1}},
              {},
              {resident_8004BD64, {resident_8004D4C4, 35, 1}, resident_8004B0D8},
              only({{byte_01, 7}, {life_cycle, 3}})},
             {"row E starts",
              tables(2, 0, 0x8012DD4C) + Values{{progress_800BF9B5, 5}},
              {},
              {{resident_80077B38, self, 0x8014C808, 14}, resident_8004BD64},
              only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {-200, 48, 0}}, {byte_01, 7}})},
             {"calls 0x8018C574", tables(1, 0, 0x8012DC10), {}, {{0x8018C574, self}}, only()},
             {"body 0x8012DCA0 calls resident_8007778C", tables(1, 0, 0x8012DCA0), {}, {{0x8007778C, self}}, only()},
             {"a foreign body leaves", tables(1, 0, 0x80100000), {}, {}, only(), any, any_stores(), {etc}, 0x80100000},
         });
}

}  // namespace
}  // namespace test
