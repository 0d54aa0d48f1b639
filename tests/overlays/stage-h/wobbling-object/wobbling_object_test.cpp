/*
 * Plays the whole object around the wobble: the dispatcher at 0x80117C70, the set-up it calls and
 * the facing step. Lifecycle 0 leads to set-up, 1 runs a frame and 3 hands the object to
 * resident_8007A624. Set-up links the model at +0xC0, and run frames later read the size in it to
 * choose a wobble level. A run frame faces the object, updates the counter and level, and consumes
 * flag +0x2B.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), model = record(1);
constexpr Address set_up = 0x80117A64, resident_800517F8 = 0x800517F8, resident_80077EBC = 0x80077EBC,
                  resident_8007A624 = 0x8007A624, resident_8007AAE8 = 0x8007AAE8;
constexpr Place lifecycle = self.u8(4), contact_state = self.u8(5), flag_29 = self.u8(0x29), flag_2B = self.u8(0x2B),
                heading = self.s16(0x56), counter = self.u16(0x7C), level = self.u16(0x7E), size = model.u16(0x3A),
                facing_angle_source = mem.u16(0x1F8000F2);

// The model must be linked for the rows that start a wobble, since the level comes from its size.
const Values linked{{self.u32(0xC0), model}, {facing_angle_source, 0x0123}};

// Set-up is only expected as a call here; its own effects are checked in the SetUp test.
TEST(WobblingObject, LifeCycle) {
    play({"stage-h-01", 0x80117C70, {self}, linked},
         {
             {"sets up", {lifecycle, 0}, {}, {{set_up, self}}, only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"removal", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"unknown", {lifecycle, 4}, {}, {}, only()},
         });
}

/// A run frame: the object takes the negated facing angle source as its heading, sets its +0x01 and clears the flag
/// byte +0x2B.
Values ran(Values more) { return Values{{heading, -0x0123}, {self.u8(1), 1}, {flag_2B, 0}} + more; }

// A frame that starts a wobble ends with the counter at 0, not 480, so no decay step is left on
// top of the start. The level is 8 for each whole 320 of size, held within 8 to 32: 0 still gives
// 8, 1279 gives 24, and 1600 gives 32 and not 40.
TEST(WobblingObject, RunFrame) {
    // The checks made at the calls fix the order: the heading is stored before the first call, and
    // +1 is set before the second.
    const Calls faces{{resident_800517F8, self, with({heading, -0x0123})},
                      {resident_80077EBC, self, with({self.u8(1), 1})}};
    // Counting on from 100 by 480 gives 580. A counter of 3615 reaches 4095 and does not wrap,
    // while 3616 reaches 4096, wraps to 0 and takes 8 from the level.
    const Values running{{lifecycle, 1}, {counter, 100}, {level, 16}};
    play({"stage-h-01", 0x80117C70, {self}, linked + running},
         {
             {"counts 480 on", {}, {}, faces, only(ran({counter, 580}))},
             {"wraps", {counter, 3616}, {}, faces, only(ran({{counter, 0}, {level, 8}}))},
             {"just short of a turn", {counter, 3615}, {}, faces, only(ran({counter, 4095}))},
             {"a level of 0 stays", {{counter, 3616}, {level, 0}}, {}, faces, only(ran({counter, 0}))},
             {"+0x2B set, small", {{flag_2B, 1}, {size, 100}}, {}, faces, only(ran({{counter, 0}, {level, 8}}))},
             {"+0x2B set, no size", {flag_2B, 1}, {}, faces, only(ran({{counter, 0}, {level, 8}}))},
             {"+0x2B set, 320", {{flag_2B, 1}, {size, 320}}, {}, faces, only(ran({{counter, 0}, {level, 8}}))},
             {"+0x2B set, 1279", {{flag_2B, 1}, {size, 1279}}, {}, faces, only(ran({{counter, 0}, {level, 24}}))},
             {"+0x2B set, 1280", {{flag_2B, 1}, {size, 1280}}, {}, faces, only(ran({{counter, 0}, {level, 32}}))},
             {"+0x2B set, 1600", {{flag_2B, 1}, {size, 1600}}, {}, faces, only(ran({{counter, 0}, {level, 32}}))},
             {"flag +0x29 first found",
              {{flag_29, 1}, {size, 700}},
              {},
              faces,
              only(ran({{counter, 0}, {level, 16}, {contact_state, 1}}))},
             {"flag +0x29 still set", {{flag_29, 1}, {contact_state, 1}}, {}, faces, only(ran({counter, 580}))},
             {"flag +0x29 clear again", {contact_state, 1}, {}, faces, only(ran({{counter, 580}, {contact_state, 0}}))},
             {"other contact state", {{flag_29, 1}, {contact_state, 2}}, {}, faces, only(ran({counter, 580}))},
             {"+0x2B and +0x29 set",
              {{flag_2B, 1}, {flag_29, 1}, {size, 960}},
              {},
              faces,
              only(ran({{counter, 0}, {level, 24}, {contact_state, 1}}))},
         });
}

// With the s16 at 0x800EE898 at 0, no model is requested and lifecycle goes straight to 3, so the
// dispatcher hands the object over on its next call.
TEST(WobblingObject, SetUp) {
    constexpr Address table = 0x80120998;
    constexpr Place resident_800EE898 = mem.s16(0x800EE898);
    // Distinct table values show where each one lands: 1 to 3 at +0x88, 4 and 6 around the
    // heading, and 8 to 11 at +0x80. The 5 is not used, as the negated facing angle source takes
    // its place. The 700 becomes the model's size and is also taken from the y at +0x32, giving
    // 1000 - 700 = 300.
    const Values table_values{{mem.u16(table), {1, 2, 3, 4, 5, 6, 700, 8, 9, 10, 11}}, {self.s16(0x32), 1000}};
    const Values filled{
        {self.u8(0), 1},
        {self.u8(8), {1, 1}},
        {self.u8(0xB), 2},
        {lifecycle, 1},
        {self.s16(0x60), {10, 16363, -7168, -7153, -3072, -3057, 80, 0}},
        {self.s16(0x88), {1, 2, 3}},
        {self.s16(0x54), {4, -0x0123, 6}},
        {self.s16(0x80), {8, 9, 10, 11}},
        {self.s16(0x32), 300},
        {self.u8(0x47), 3},
        {self.s16(0x4A), 0},
        {self.u16(0x50), 512},
        {self.u16(0x78), 320},
        {self.u32(0xC0), model},
        {model.s16(0), {0, 320, 0, -1, 0, 0, 0}},
        {model.u16(0x12), 0},
        {model.u16(0x16), 700},
        {size, 700},
        {model.u32(0x40), 0},
    };
    // The 0xEE bytes make the fields that set-up must zero differ from 0 beforehand. The table
    // values and lifecycle 0 are added after the fill because they overlap it.
    const Values cleared = fill(self, 0x80, 0xEE) + fill(model, 0x44, 0xEE);
    play({"stage-h-01", set_up, {self}, {{facing_angle_source, 0x0123}}},
         {
             {"the s16 at 0x800EE898 at 0", {resident_800EE898, 0}, {}, {}, only({{self.u8(8), 1}, {lifecycle, 3}})},
             {"the s16 at 0x800EE898 at 1",
              cleared + table_values + Values{{resident_800EE898, 1}, {lifecycle, 0}},
              {resident_8007AAE8, model},
              {resident_8007AAE8, {resident_800517F8, self, with({heading, -0x0123})}},
              only(filled
                   + Values{{self.u8(0x29), 0},
                            {self.u8(0x2B), 0},
                            {self.u8(0x5E), 0},
                            {self.u8(0xBF), 0},
                            {counter, 0},
                            {level, 0},
                            {self.u16(0x7A), 0}})},
         });
}

// The negation wraps in 16 bits: 0x10000 - 0xF000 is 0x1000, and it is stored before the call.
TEST(WobblingObject, TakesTheNegatedFacingAngleSource) {
    play({"stage-h-01", 0x80117E40, {self}, {{facing_angle_source, 0xF000}}},
         {{"faces", {}, {}, {{resident_800517F8, self, with({heading, 0x1000})}}, only({heading, 0x1000})}});
}

}  // namespace
}  // namespace test
