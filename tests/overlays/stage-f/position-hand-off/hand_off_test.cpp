#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address place = 0x800318A0, draw = 0x80027768;
constexpr Place depth_cue = mem.u32(0x1F800090);

TEST(HandOff, RecordWordsGoToThePlacementAndTheDraw) {
    const Values start{{self.u32(0x54), 0x1234}, {self.u32(0x3C), 0x80132000}, {self.u16(0x44), 0xFFF0},
                       {self.s16(0x32), -5},     {self.u8(0x29), 0xC8},        {gte::control(21), 7},
                       {gte::control(23), 9}};
    play({"stage-f-01", 0x80114F9C, {self}, start},
         {{"addresses, then values",
           {},
           {},
           {{place, self + 0x2C, self + 0x50, self + 0x48,
             with({{depth_cue, 0x1234}, {gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}})},
            {draw, 0x80132000, 0xFFF0, -5, 0xC8}},
           only({depth_cue, 0x1234})}});
}

TEST(HandOff, StackPositionAndScaleBytes) {
    constexpr Place scale_x = mem.u8(0x1F800094), scale_y = mem.u8(0x1F800095), scale_z = mem.u8(0x1F800096);
    const Values start{{self.u16(0x2E), 300},
                       {self.u16(0x32), 1000},
                       {self.u16(0x36), 700},
                       {self.u16(0x84), 50},
                       {self.u16(0x86), 20}};
    const auto placed = [](s32 x, s32 y, s32 z) {
        return Calls{{place, halves({x, y, z}), 0x1F800094, self + 0x54}, {draw, 0x8009FAE8, 0, -20, 0}};
    };
    play(
        {"stage-f-01", 0x801150DC, {self}, start},
        {
            {"size 100", {self.s16(0x80), 100}, {}, placed(300, 970, 700), {{scale_x, 9}, {scale_y, 16}, {scale_z, 9}}},
            {"size 256", {self.s16(0x80), 256}, {}, {etc}, {{scale_x, 24}, {scale_z, 24}}},
            {"size -100", {self.s16(0x80), -100}, {}, {etc}, {{scale_x, 0xF6}, {scale_z, 0xF6}}},
            {"size -1", {self.s16(0x80), -1}, {}, {etc}, {{scale_x, 0}, {scale_z, 0}}},
            {"size 32767 keeps a low byte",
             {self.s16(0x80), 32767},
             {},
             {etc},
             {{scale_x, 0}, {scale_y, 16}, {scale_z, 0}}},
            {"a3 holds the quarter", {self.s16(0x80), -7}, {}, {{place, with({a3, -2})}, etc}},
            {"the height wraps", {self.u16(0x84), 1100}, {}, placed(300, 1000 + 20 - 1100, 700)},
        });
}

}  // namespace
}  // namespace test
