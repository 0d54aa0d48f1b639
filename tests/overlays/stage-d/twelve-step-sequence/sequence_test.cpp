/*
 * Plays the routine at 0x8012A99C, which uses the byte at self+5 to choose one of twelve steps
 * acting on three groups of four records. The steps lower the first group, raise the second, place
 * and push the third, and later drop the second again, with waits between them on a countdown, an
 * answer or the shared progress byte. The first test checks what the steps leave behind, and the
 * second fixes the order of memory accesses where a result depends on it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Each group has four pointers but two distinct records: the second record fills the last three
// slots, so work done once per slot reaches it three times.
constexpr Record self = record(0), group_C0_0 = record(1), group_C0_1 = record(2), group_D0_0 = record(3),
                 group_D0_1 = record(4), group_E0_0 = record(5), group_E0_1 = record(6);
// place is the same address that placement_test.cpp plays, and it takes the same arguments: self,
// a base record and a count.
constexpr Address resident_8006CBD0 = 0x8006CBD0, resident_80074590 = 0x80074590, resident_800270F8 = 0x800270F8,
                  place = 0x8012A6A0, resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC;
// progress is both written and awaited here: steps store 4, 5, 6 and 7 in it, while step 0 waits
// for 3 and step 9 for 10.
constexpr Place step = self.u8(5), countdown = self.u16(0x40), progress = mem.u8(0x800BF9DE);

// Twelve table entries cover steps 0 to 11, so step 12 must do nothing. The twelve pointers from
// self+0xC0 run on without a gap, which puts the second group at +0xD0 and the third at +0xE0.
const Values placed{{mem.u32(0x80109C78),
                     {0x8012A9E8, 0x8012AA28, 0x8012AA60, 0x8012AB00, 0x8012AC94, 0x8012AD28, 0x8012AD74, 0x8012AD98,
                      0x8012ADB4, 0x8012ADDC, 0x8012ADF8, 0x8012AE5C}},
                    {self.u32(0xC0),
                     {group_C0_0, group_C0_1, group_C0_1, group_C0_1, group_D0_0, group_D0_1, group_D0_1, group_D0_1,
                      group_E0_0, group_E0_1, group_E0_1, group_E0_1}}};

// Lowering takes 16 per call and stops at 90, so 120 becomes 104 but 91 becomes 90; the step ends
// once the whole group is there. Rising adds 8 to the speed, up to 32, then adds the speed to the
// height, up to 736. The shared record goes through speeds 8, 16 and 24 in one call, so 300
// becomes 348, while 730 with a speed of 16 stops at 736.
TEST(TwelveStepSequence, StepsThroughItsGroupsAndPlacements) {
    // In the launch row, the 5 answered by resident_800270F8 becomes the count for all four place
    // calls. In the push row, four pushes of 4 bytes take the top from 0x80180010 down to
    // 0x80180000 and the count from 2 to 6. The first record pushed therefore ends up at the
    // highest address, last in the expected list.
    const Rows rows{
        {"waits for the progress byte at 3", {{step, 0}, {progress, 2}}, {}, {}, only()},
        {"the progress byte at 3",
         {{step, 0}, {progress, 3}},
         {},
         {{resident_8006CBD0, 0x800E8008, 0x8014A1B0}},
         only({{step, 1}, {mem.u8(0x800E806C), 7}, {countdown, 30}})},
        {"a count of 0 wraps", {{step, 1}, {countdown, 0}}, {}, {}, only({countdown, 0xFFFF})},
        {"counted", {{step, 1}, {countdown, 1}}, {}, {}, only({{countdown, 0}, {step, 2}, {progress, 4}})},
        {"lowers",
         {{step, 2}, {group_C0_0.s16(2), 120}, {group_C0_1.s16(2), 91}},
         {},
         {},
         only({{group_C0_0.s16(2), 104}, {group_C0_1.s16(2), 90}})},
        {"lowered",
         {{step, 2}, {group_C0_0.s16(2), 100}, {group_C0_1.s16(2), 90}, {group_D0_0.s16(0xE), 5}},
         {},
         {{resident_80074590, 54, -5, 0}},
         only({{group_C0_0.s16(2), 90}, {group_C0_1.s16(2), 90}, {step, 3}, {group_D0_0.s16(0xE), 0}})},
        // group_D0_1 stands for three records of the group, so it is stepped three times.
        {"rises",
         {{step, 3}, {group_D0_0.s16(0xE), 30}, {group_D0_0.s16(8), 100}, {group_D0_1.s16(8), 300}},
         {},
         {},
         only({{group_D0_0.s16(0xE), 32},
               {group_D0_0.s16(8), 132},
               {group_D0_1.s16(0xE), 24},
               {group_D0_1.s16(8), 348}})},
        {"high enough for the rising case record",
         {{step, 3}, {group_D0_0.s16(8), 300}},
         {},
         {{resident_8006CBD0, 0x800E8008, 0x8014A1E0}},
         {{step, 3}}},
        {"launches",
         {{step, 3},
          {group_D0_0.s16(8), 730},
          {group_D0_0.s16(0xE), 8},
          {group_E0_0.u32(0x40), 0x1234},
          {self.u8(0xD), 6},
          {mem.u16(0x8014A074), 11},
          {mem.u16(0x8014A0A4), 44}},
         {resident_800270F8, 5},
         {{resident_8006CBD0},
          {resident_800270F8, 0x1234, 6},
          {place, self, group_E0_0, 5},
          {place, self, group_E0_1, 5},
          {place, self, group_E0_1, 5},
          {place, self, group_E0_1, 5},
          {resident_80074590, 7, 0, 0}},
         {{group_D0_0.s16(8), 736},
          {step, 4},
          {progress, 5},
          {group_C0_0.s16(2), 11},
          {group_C0_1.s16(2), 44},
          {countdown, 3}}},
        {"pushes the third group",
         {{step, 4},
          {countdown, 1},
          {mem.s16(0x800ED098), 2},
          {mem.u32(0x800E7E74), 0x80180010},
          {self.u8(8), 12},
          {self.u8(9), 12}},
         {},
         {{resident_80074590, 7, 0, 0}},
         {{step, 5},
          {mem.s16(0x800ED098), 6},
          {mem.u32(0x800E7E74), 0x80180000},
          {mem.u32(0x80180000), {group_E0_1, group_E0_1, group_E0_1, group_E0_0}},
          {self.u8(8), {8, 8}}}},
        {"the records at 0x8014A1BC and 0x8014A1C8",
         {{step, 5}},
         {},
         {{resident_8006CBD0, 0x800E8008, 0x8014A1BC}, {resident_8006CC1C, 0x800E8008, 0x8014A1C8, 64}},
         only({{progress, 6}, {countdown, 10}, {step, 6}})},
        {"resident_8006CDCC answers 0", {{step, 7}}, {resident_8006CDCC, 0}, {{resident_8006CDCC, 0x800E8008}}, only()},
        {"resident_8006CDCC answers nonzero",
         {{step, 7}},
         {resident_8006CDCC, 1},
         {{resident_8006CDCC}},
         only({{countdown, 30}, {step, 8}})},
        {"the end of the wait", {{step, 8}, {countdown, 1}}, {}, {}, only({{countdown, 0}, {progress, 7}, {step, 9}})},
        {"waits for the progress byte at 10", {{step, 9}, {progress, 9}}, {}, {}, only()},
        {"the progress byte at 10", {{step, 9}, {progress, 10}}, {}, {}, only({step, 10})},
        {"falls",
         {{step, 10}, {group_D0_0.s16(8), 7}, {group_D0_1.s16(8), 20}},
         {},
         {},
         only({{group_D0_0.s16(8), 0}, {group_D0_1.s16(8), 0}, {step, 11}})},
        {"the last step", {{step, 11}}, {}, {}, only({step, 12})},
        {"no step beyond", {{step, 12}}, {}, {}, only()},
    };
    play({"stage-d-20", 0x8012A99C, {self}, placed}, rows);
}

// The rise adds the speed to the +8 that it read first, and each push writes at the new top that it stored.
TEST(TwelveStepSequence, ReadsInTurn) {
    // This word holds the address of the latest push, so a push lowers it by 4 before writing.
    const Place top = mem.u32(0x800E7E74);
    // The etc entries leave room for other accesses, and those between them must come in the order
    // given. In the rise, the new speed is stored and then loaded again after the height. In the
    // push, the count and the new top are both stored before the record's pointer is read from
    // self+0xE0.
    play({"stage-d-20", 0x8012A99C, {self}, placed},
         {{.name = "rises",
           .given = {step, 3},
           .accesses = {etc, store(group_D0_0.u16(0xE)), load(self.u32(0xD0)), load(group_D0_0.u16(8)),
                        load(group_D0_0.u16(0xE)), store(group_D0_0.u16(8)), etc}},
          {.name = "pushes",
           .given = {{step, 4}, {countdown, 1}, {top, 0x80180010}},
           .accesses = {etc, resident_80074590, load(mem.u16(0x800ED098)), store(mem.u16(0x800ED098)), load(top),
                        store(top, 0x8018000C), load(self.u32(0xE0)), store(mem.u32(0x8018000C)), etc}}});
}

}  // namespace
}  // namespace test
