/*
 * Checks two stage F routines that gather fields of a record, put some in the scratchpad and pass
 * the rest to the same two resident routines, resident_800318A0 first. The first passes addresses
 * inside the record; the second builds an adjusted position on its stack.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768;
constexpr Place word_90 = mem.u32(0x1F800090);

TEST(HandOff, RecordAddressesAndValuesGoToBothResidentRoutines) {
    // The values show how each field is widened: 0xFFF0 at +0x44 and 0xC8 at +0x29 arrive
    // zero-extended, while -5 at +0x32 keeps its sign. GTE controls 21 and 23 start nonzero so
    // that clearing them before the first call can be seen.
    const Values start{{self.u32(0x54), 0x1234}, {self.u32(0x3C), 0x80132000}, {self.u16(0x44), 0xFFF0},
                       {self.s16(0x32), -5},     {self.u8(0x29), 0xC8},        {gte::control(21), 7},
                       {gte::control(23), 9}};
    play({"stage-f-01", 0x80114F9C, {self}, start},
         {{"addresses, then values",
           {},
           {},
           {{resident_800318A0, self + 0x2C, self + 0x50, self + 0x48,
             with({{word_90, 0x1234}, {gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}})},
            {resident_80027768, 0x80132000, 0xFFF0, -5, 0xC8}},
           only({word_90, 0x1234})}});
}

TEST(HandOff, StackPositionAndScratchpadBytes) {
    constexpr Place byte_94 = mem.u8(0x1F800094), byte_95 = mem.u8(0x1F800095), byte_96 = mem.u8(0x1F800096);
    const Values start{{self.u16(0x2E), 300},
                       {self.u16(0x32), 1000},
                       {self.u16(0x36), 700},
                       {self.u16(0x84), 50},
                       {self.u16(0x86), 20}};
    // The y handed over is +0x32 plus +0x86 minus +0x84, here 1000 + 20 - 50 = 970.
    const auto handed = [](s32 x, s32 y, s32 z) {
        return Calls{{resident_800318A0, halves({x, y, z}), 0x1F800094, self + 0x54},
                     {resident_80027768, 0x8009FAE8, 0, -20, 0}};
    };
    // Bytes 0x94 and 0x96 fit (h - (h >> 2)) >> 3, cut to a byte. For 100 that is 75 >> 3 = 9, for
    // -100 it is -75 >> 3 = -10 or 0xF6, and for -1 it is 0. For 32767 it is 3072, whose low byte
    // is 0.
    play({"stage-f-01", 0x801150DC, {self}, start},
         {
             {"h 100", {self.s16(0x80), 100}, {}, handed(300, 970, 700), {{byte_94, 9}, {byte_95, 16}, {byte_96, 9}}},
             {"h 256", {self.s16(0x80), 256}, {}, {etc}, {{byte_94, 24}, {byte_96, 24}}},
             {"h -100", {self.s16(0x80), -100}, {}, {etc}, {{byte_94, 0xF6}, {byte_96, 0xF6}}},
             {"h -1", {self.s16(0x80), -1}, {}, {etc}, {{byte_94, 0}, {byte_96, 0}}},
             {"h 32767 keeps a low byte",
              {self.s16(0x80), 32767},
              {},
              {etc},
              {{byte_94, 0}, {byte_95, 16}, {byte_96, 0}}},
             {"a3 holds h >> 2", {self.s16(0x80), -7}, {}, {{resident_800318A0, with({a3, -2})}, etc}},
             {"the stack y wraps", {self.u16(0x84), 1100}, {}, handed(300, 1000 + 20 - 1100, 700)},
         });
}

}  // namespace
}  // namespace test
