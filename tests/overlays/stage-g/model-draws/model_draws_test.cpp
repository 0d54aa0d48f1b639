/*
 * Checks an object's step routine and two model-drawing routines. The step goes by life: 0 sets
 * up, 1 shrinks parameter_word from 4096 and runs cycle_value round, 2 grows parameter_word, and 3
 * hands the object to a resident routine. The two-model draw takes the same two words from the
 * object, one through the scratchpad and one as an argument. The grey draw uses a level byte and a
 * half of its own instead.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768, resident_8007A624 = 0x8007A624;
constexpr Address live = 0x80127678, draw_two_models = 0x80127784, draw_grey_model = 0x80127860;
constexpr Place life = self.u8(4), sub_state = self.u8(5), byte_01 = self.u8(1), parameter_word = self.u32(0x58),
                cycle_value = self.u32(0x5C), scratchpad_parameter_word = mem.u32(0x1F800090);

// Set-up does not return after moving life to 1 but goes on into the shrink step, so byte_01,
// parameter_word and cycle_value are stored twice in one call. The 0xEE fill makes a stray store
// into the object's first 0x60 bytes show.
TEST(TwoModelObject, SetUpRunsOnIntoTheFirstStep) {
    play({"stage-g-01 stage-g-02", live, {self}, fill(self + 0, 0x60, 0xEE) + Values{{life, 0}}},
         {
             {.name = "set-up, then the first shrink step",
              .calls = {},
              .holds = only({{self.u32(0x50), 0x00303030},
                             {byte_01, 1},
                             {parameter_word, 4096 - 256},
                             {cycle_value, 32},
                             {self.u32(0x48), {0, 0}},
                             {life, 1},
                             {sub_state, 0}}),
              .stores = {{self.u32(0x50), 0x00303030},
                         {byte_01, 1},
                         {parameter_word, 4096},
                         {cycle_value, 0},
                         {self.u32(0x48), 0},
                         {self.u32(0x4C), 0},
                         {life, 1},
                         {sub_state, 0},
                         {byte_01, 1},
                         {parameter_word, 3840},
                         {cycle_value, 32}}},
         });
}

// Shrinking tests for exactly 0 before it takes 256 off. From 4096 that is 16 steps, and the call
// after them sets sub_state to 1; a value that is not a multiple of 256, such as 100, passes 0 and
// wraps. With sub_state nonzero only cycle_value still moves: it gains 32 and restarts at 0 once
// the sum reaches 192.
TEST(TwoModelObject, ShrinksCyclesAndGrows) {
    // Growing compares before it adds 273. From 0, fifteen steps reach 4095 and a sixteenth gives
    // 4368; the next call finds more than 4096 and sets life to 3 without adding. cycle_value
    // stands still meanwhile.
    play({"stage-g-01 stage-g-02", live, {self}, {{life, 1}, {byte_01, 0}}},
         {
             {"falling",
              {{parameter_word, 512}, {cycle_value, 64}},
              {},
              {},
              only({{byte_01, 1}, {parameter_word, 256}, {cycle_value, 96}})},
             {"at 0 it has reached zero",
              {{parameter_word, 0}, {cycle_value, 0}},
              {},
              {},
              only({{byte_01, 1}, {sub_state, 1}, {cycle_value, 32}})},
             {"off the step it wraps and keeps falling",
              {{parameter_word, 100}, {cycle_value, 0}},
              {},
              {},
              only({{byte_01, 1}, {parameter_word, 100u - 256u}, {cycle_value, 32}})},
             {"reached zero, only the cycle",
              {{sub_state, 7}, {parameter_word, 512}, {cycle_value, 96}},
              {},
              {},
              only({{byte_01, 1}, {cycle_value, 128}})},
             {"the cycle restarts from 160 to 191",
              {{sub_state, 1}, {cycle_value, 191}},
              {},
              {},
              only({{byte_01, 1}, {cycle_value, 0}})},
             {"and above", {{sub_state, 1}, {cycle_value, 0x1000}}, {}, {}, only({{byte_01, 1}, {cycle_value, 0}})},
             {"growing", {{life, 2}, {parameter_word, 4095}}, {}, {}, only({{byte_01, 1}, {parameter_word, 4368}})},
             {"up to 4096 it still rises",
              {{life, 2}, {parameter_word, 4096}},
              {},
              {},
              only({{byte_01, 1}, {parameter_word, 4369}})},
             {"past it the object ends", {{life, 2}, {parameter_word, 4097}}, {}, {}, only({{byte_01, 1}, {life, 3}})},
             {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {life, 4}, {}, {}, only()},
         });
}

TEST(ModelDraws, TwoModelDrawTurnsItsFirstModelAQuarterRound) {
    // A quarter round is 0x400, so 0xFF00 becomes 0x10300, cut to 0x0300 in the half. The turn is
    // made in the object's own field, which therefore has to be put back before the second model
    // uses it.
    const Values carried{{parameter_word, 1234}, {cycle_value, 96}, {self.u16(0x4A), 0xFF00}};
    // The scratchpad word and the three GTE far-colour registers must be set by the time of the
    // first resident call. The 96 in the second call is cycle_value.
    const Calls first{{resident_800318A0, self + 0x2C, self + 0x50, self + 0x48,
                       with({{scratchpad_parameter_word, 1234},
                             {self.u16(0x4A), 0x0300},
                             {gte::control(21), 0},
                             {gte::control(22), 0},
                             {gte::control(23), 0}})},
                      {resident_80027768, 0x801386BC, 0, -20, 96, with({self.u16(0x4A), 0xFF00})}};
    play({"stage-g-01 stage-g-02", draw_two_models, {self}, carried},
         {
             {"one model", {}, {}, first, only({scratchpad_parameter_word, 1234})},
             {"and the second at its own angles",
              {self.u8(0x2B), 9},
              {},
              first
                  + Calls{{resident_800318A0, self + 0x2C, self + 0x50, self + 0x48, with({self.u16(0x4A), 0xFF00})},
                          {resident_80027768, 0x80138794, 0, -20, 96}},
              only({scratchpad_parameter_word, 1234})},
         });
}

// The level byte is repeated in three colour bytes passed by pointer. The two-model draw passes
// self + 0x50 as its colour, but here that place holds a signed half: 0xFFFF is handed on as -1.
// The scratchpad word goes from 77 to 0 and is not put back.
TEST(ModelDraws, GreyModelTakesItsLevelAndTheHalfAt0x50) {
    play({"stage-g-01 stage-g-02", draw_grey_model, {self}, {scratchpad_parameter_word, 77}},
         {
             {"grey",
              {{self.u8(0x56), 0x40}, {self.u16(0x50), 0xFFFF}},
              {},
              {{resident_800318A0, self + 0x2C, points_to({{pointee.u8(0), {0x40, 0x40, 0x40}}}), self + 0x48,
                with({{scratchpad_parameter_word, 0}, {gte::control(21), 0}, {gte::control(23), 0}})},
               {resident_80027768, 0x8013886C, 0, -50, -1}},
              only({scratchpad_parameter_word, 0})},
             {"black", {}, {}, {{resident_800318A0, any, points_to({{pointee.u8(0), {0, 0, 0}}})}, resident_80027768}},
         });
}

}  // namespace
}  // namespace test
