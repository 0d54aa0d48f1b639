#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first = record(1), second = record(2), third = record(3);
constexpr Address set_up_counter_driven = 0x80115A2C, set_up_three_parts = 0x80116538, set_up_follower = 0x80116634;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04;
constexpr Place count = self.u8(8), byte_09 = self.u8(9), state = self.u8(4), stack_count = mem.s16(0x800ED098),
                progress = mem.u8(0x800BF8DC);

const Answers parts{resident_8007AAE8, {first, second, third}};

// Layout entries: parent, then the offset x, y, z.
const Values layouts{{mem.u16(0x80133030), {0xFFFF, 1, 2, 3, 0, 4, 5, 6, 1, 7, 8, 9}},
                     {mem.u16(0x80133048), {0xFFFF, 11, 12, 13, 0, 14, 15, 16}}};

Values placed(Record part, int parent, int x, int y, int z) {
    return {{part.u16(6), parent}, {part.u16(0), {u32(x), u32(y), u32(z)}}, {part.u16(8), {0, 0, 0}}};
}

TEST(PartSetUps, TooFewPartsEndTheActor) {
    const Values start{{stack_count, 2}, {state, 1}, {byte_09, 0x77}};
    for (const Address set_up : {set_up_counter_driven, set_up_three_parts}) {
        play({"stage-f-01", set_up, {self}, start},
             {
                 // The comparison stays in v0 and the end state in v1.
                 {"two left", {}, {}, {}, only({{count, 3}, {state, 3}, {v1, 3}}), 1},
                 {"a negative count", {stack_count, -1}, {}, {}, only({{count, 3}, {state, 3}, {v1, 3}}), 1},
             });
    }
    play({"stage-f-01", set_up_follower, {self}, start},
         {
             {"two are enough for the follower",
              {},
              parts,
              {resident_8007AAE8, resident_80051B04, resident_8007AAE8, resident_80051B04},
              {{count, 2}, {state, 1}}},
             {"one is not", {stack_count, 1}, {}, {}, only({{count, 2}, {state, 3}})},
         });
}

TEST(PartSetUps, TakeAndPlaceTheirParts) {
    const Values start =
        layouts + fill(self, 0xCC, 0xEE) + Values{{stack_count, 3}, {state, 1}, {self.u16(0x2E), {10, 0, 20, 0, 30}}};
    play({"stage-f-01", set_up_counter_driven, {self}, start, parts},
         {
             {"the counter-driven variant",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, first, 12, 32},
               resident_8007AAE8,
               {resident_80051B04, second, 12, 33},
               resident_8007AAE8,
               {resident_80051B04, third, 12, 34}},
              placed(first, -1, 1, 2, 3) + placed(second, 0, 4, 5, 6) + placed(third, 1, 7, 8, 9)
                  + Values{{self.u32(0xC0), {first, second, third}},
                           {count, 3},
                           {byte_09, 3},
                           {self.u8(0x0B), 0},
                           {self.u8(0x0D), 0},
                           {self.u16(0x54), {0, 0, 0}},
                           {self.u8(0x2B), 0},
                           {self.u16(0x4E), {10, 20, 30}},
                           {state, 1}}},
             {"once byte 0x800BF8DC reads 255",
              {progress, 255},
              {},
              {resident_8007AAE8, resident_80051B04, resident_8007AAE8, resident_80051B04, resident_8007AAE8,
               resident_80051B04},
              placed(third, 1, 7, 8, 9) + Values{{state, 3}, {self.u16(0x4E), {0xEEEE, 0xEEEE, 0xEEEE}}}},
         });
    play({"stage-f-01", set_up_three_parts, {self}, start + fill(first, 0x40, 0xEE), parts},
         {
             {"three parts on the actor",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, first, 12, 51, with({first.u16(6), 0xFFFF})},
               resident_8007AAE8,
               {resident_80051B04, second, 12, 52},
               resident_8007AAE8,
               {resident_80051B04, third, 12, 53}},
              placed(first, -1, 0, 0, 0) + placed(third, -1, 0, 0, 0)
                  + Values{{self.u32(0xC0), {first, second, third}},
                           {first.u8(0x3F), 0},
                           {third.u8(0x3F), 0},
                           {count, 3},
                           {byte_09, 3},
                           {self.u8(0x0D), 4},
                           {self.u8(0xBF), 0},
                           {self.u8(0x0B), 0xEE}}},
         });
    play({"stage-f-01", set_up_follower, {self}, start, parts},
         {
             {"the follower",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, first, 12, 37},
               resident_8007AAE8,
               {resident_80051B04, second, 12, 38}},
              placed(first, -1, 11, 12, 13)
                  + Values{{second.u16(6), 0},
                           {second.u16(0), {14, 15, 16}},
                           {second.u16(0x0C), 4096},
                           {self.u32(0xC0), {first, second, 0xEEEEEEEE}},
                           {count, 2},
                           {byte_09, 2},
                           {self.u8(0x2B), 0},
                           {state, 1}}},
         });
}

}  // namespace
}  // namespace test
