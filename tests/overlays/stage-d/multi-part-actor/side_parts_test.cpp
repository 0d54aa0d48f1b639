/*
 * Checks two routines that update parts 2 and 3: one sets a flag in their state bytes when a
 * resident condition holds, the other gives them opposite offsets computed from part 1's angle.
 * Both handle part 2 alone unless bit 1 of the mode is set, which adds part 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record part(int k) { return record(1 + k); }
constexpr Address resident_8004D868 = 0x8004D868, resident_8004D7EC = 0x8004D7EC, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
constexpr Place mode = self.u16(0x60), base = self.u8(0x63), length = self.s16(0x6A);
// Entries are four bytes apart, with flags at 0 and a signed id at 2.
constexpr Record entry(int e) { return Record{0x801485BC + 4 * u32(e)}; }

const Values parts = {
    {self.u32(0xC0), {part(0), part(1), part(2), part(3)}}, {part(2).u8(0x3E), 0x81}, {part(3).u8(0x3E), 0x02}};

TEST(SideParts, FlagsByCondition) {
    // Base 0x85 leads to entries 6 and 7, so its top bit does not count. Bit 7 of an entry's flags
    // picks which resident routine is asked. The low byte of the answer decides: 0x100 fails,
    // while 0x201 sets bit 4 and turns 0x02 into 0x12.
    play({"stage-d-03 stage-d-42",
          0x801312CC,
          {self},
          parts
              + Values{{base, 0x85},
                       {entry(6).u8(0), 0x80},
                       {entry(6).s16(2), -7},
                       {entry(7).u8(0), 0x7F},
                       {entry(7).s16(2), 300}}},
         {
             {"one side", {}, {resident_8004D868, 1}, {{{resident_8004D868, -7, 1}}}, only({part(2).u8(0x3E), 0x91})},
             {.name = "reads an entry's flags before its id, and the part once for its flag",
              .answers = {resident_8004D868, 1},
              .accesses = {load(base), load(entry(6).u8(0)), load(entry(6).s16(2)), resident_8004D868,
                           load(self.u32(0xC8)), load(part(2).u8(0x3E)), store(part(2).u8(0x3E), 0x91), etc}},
             {"both sides",
              {mode, 2},
              {{resident_8004D868, 0x100}, {resident_8004D7EC, 0x201}},
              {{resident_8004D868, -7, 1}, {resident_8004D7EC, 300, 1}},
              only({part(3).u8(0x3E), 0x12})},
         });
}

TEST(SideParts, Offsets) {
    // The distance is length * 4096 / cosine plus 64 * |sine| / 4096: 16 + 32 = 48, negated for
    // part 2 as 0xFFD0. A zero cosine makes the first term -1, or 1 for a negative length, so with
    // sine 64 the sum is -1 + 1 = 0.
    play({"stage-d-03", 0x801314B4, {self}, parts + Values{{part(1).s16(8), 0x234}, {length, 16}}},
         {
             {"one side",
              {},
              {{resident_cos, 4096}, {resident_sin, -2048}},
              {{resident_cos, 0x234}, {resident_sin, 0x234}},
              only({part(2).u16(4), 0xFFD0})},
             {"both sides",
              {mode, 2},
              {{resident_cos, 4096}, {resident_sin, 2048}},
              {resident_cos, resident_sin},
              only({{part(2).u16(4), 0xFFD0}, {part(3).u16(4), 48}})},
             {"zero cosine",
              {},
              {{resident_cos, 0}, {resident_sin, 64}},
              {resident_cos, resident_sin},
              only({part(2).u16(4), 0})},
             {"zero cosine, negative length",
              {length, -1},
              {{resident_cos, 0}, {resident_sin, 0}},
              {resident_cos, resident_sin},
              only({part(2).u16(4), 0xFFFF})},
             {"negative cosine",
              {},
              {{resident_cos, -2048}, {resident_sin, 0}},
              {resident_cos, resident_sin},
              only({part(2).u16(4), 32})},
         });
    // Entered with the cosine term 5 already in s1 and the sine -640 in v0: 5 + 64 * 640 / 4096 =
    // 15, stored as -15 and 15.
    play({"stage-d-03",
          0x80131520,
          {},
          parts + Values{{s0, self}, {s1, 5}, {v0, -640}, {mode, 2}, {stack.u32(0x18), 0x80100000}}},
         {{.name = "after the sine",
           .holds = only({{part(2).u16(4), 0xFFF1}, {part(3).u16(4), 15}}),
           .exit = 0x80100000}});
}

}  // namespace
}  // namespace test
