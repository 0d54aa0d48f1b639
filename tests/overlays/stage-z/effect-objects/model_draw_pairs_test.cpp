/*
 * Checks routines that prepare a model and then draw it through resident_80027768. Two of them
 * differ in the set-up routine they call and in the record word they put in draw_param. Another
 * draws the model four times while it turns the record's angle, and the last writes random bytes
 * into a shared model block first. Expectations inside a call describe memory at that moment, not
 * at the end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), model_block = Record{0x8013FDE8};
constexpr Address resident_80027768 = 0x80027768, resident_rand = 0x8009A450;
constexpr Place draw_param = mem.u32(0x1F800090), rotation_fourth_half = self.u16(0x4E);

const Values model = {{self.u8(0x29), 3},          {self.u32(0x3C), 0x80150000}, {self.u16(0x44), 0x8001},
                      {self.s16(0x32), -7},        {self.u32(0x54), 54},         {self.u32(0x5C), 92},
                      {gte::far_colour, {1, 2, 3}}};

// The draw's arguments come from +0x3C, +0x44, +0x32 and +0x29, in that order. The far colour
// starts at {1, 2, 3} and must be zero by the time set_up is called.
Calls pair(Address set_up, u32 draw_param_value) {
    return {{set_up, self + 0x2C, self + 0x50, self + 0x48,
             with({{draw_param, draw_param_value}, {gte::far_colour, {0, 0, 0}}})},
            {resident_80027768, 0x80150000, 0x8001, -7, 3}};
}

TEST(ModelDrawPairs, SetUpThenDraw) {
    // This routine takes draw_param from +0x5C, 92, and the next one from +0x54, 54, so a swap of
    // the two words would show.
    play({"stage-z-01", 0x80139E6C, {self}, model, {{resident_80027768, 8}}},
         {{.name = "after resident_80031D24", .calls = pair(0x80031D24, 92), .result = 8}});
    play({"stage-z-01", 0x80139ED8, {self}, model, {{resident_80027768, 8}}},
         {{.name = "after resident_800318A0", .calls = pair(0x800318A0, 54), .result = 8}});
}

TEST(ModelDrawPairs, FourCopiesAQuarterTurnApart) {
    // The copies pass 0 where pair passes +0x44 and +0x29, although the model holds nonzero values
    // in both.
    const auto copy = [](s32 angle) {
        return Calls{{0x80031AC4, self + 0x2C, self + 0x50, self + 0x48, with({rotation_fourth_half, angle})},
                     {resident_80027768, 0x80150000, 0, -7, 0}};
    };
    // A quarter turn is 0x400. The angle is stored back after each copy, so it ends at 0x0800, a
    // full turn of 0x1000 past its start, having wrapped through 0 in sixteen bits.
    const Calls copies = copy(0xF800) + copy(0xFC00) + copy(0x0000) + copy(0x0400);
    for (const auto& [module, start] : {std::pair{"stage-z-01", 0x8013A078u}, std::pair{"stage-e-01", 0x8012ED88u}}) {
        play({module, start, {self}, model + Values{{rotation_fourth_half, 0xF800}}},
             {{.name = "four copies",
               .calls = copies,
               .holds = {{rotation_fourth_half, 0x0800}, {draw_param, 0}, {gte::far_colour, {0, 0, 0}}},
               .result = 0},
              {.name = "reads each copy's model before its bias",
               .accesses = {etc, 0x80031AC4, load(self.u32(0x3C)), load(self.s16(0x32)), resident_80027768, etc}}});
    }
}

TEST(ModelDrawPairs, WritesRandomBytesIntoTheSharedModel) {
    // (answer & 63) - 32 turns 0x40 into -32, stored as 0xE0, and 0x7F into 31. The companion
    // bytes are 32 lower: -64 is 0xC0 and -1 is 0xFF.
    play({"stage-z-01", 0x8013A1D0, {self}, model, {{resident_rand, {0x40, 0x7F}}}},
         {{.name = "random bytes",
           .calls = {resident_rand,
                     resident_rand,
                     {0x800318A0, self + 0x2C, self + 0x50, self + 0x48, 31, with({draw_param, 54})},
                     {resident_80027768, 0x8013FDE8, 0, -20, 3}},
           .holds = {{model_block.u8(0x57), 0xE0},
                     {model_block.u8(0x13), 0xE0},
                     {model_block.u8(0x5B), 0xC0},
                     {model_block.u8(0x0F), 0xC0},
                     {model_block.u8(0x5F), 0x1F},
                     {model_block.u8(0x33), 0x1F},
                     {model_block.u8(0x63), 0xFF},
                     {model_block.u8(0x37), 0xFF}}}});
}

}  // namespace
}  // namespace test
