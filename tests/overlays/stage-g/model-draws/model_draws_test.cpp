#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address place = 0x800318A0, draw_model = 0x80027768, release = 0x8007A624;
constexpr Address live = 0x80127678, fading_draw = 0x80127784, grey_draw = 0x80127860;
constexpr Place life = self.u8(4), step = self.u8(5), mark = self.u8(1), level = self.u32(0x58), phase = self.u32(0x5C),
                cue = mem.u32(0x1F800090);

TEST(FadingModel, SetUpFadesInAtOnce) {
    play({"stage-g-01 stage-g-02", live, {self}, fill(self + 0, 0x60, 0xEE) + Values{{life, 0}}},
         {
             {.name = "set-up, then the first fade step",
              .calls = {},
              .holds = only({{self.u32(0x50), 0x00303030},
                             {mark, 1},
                             {level, 4096 - 256},
                             {phase, 32},
                             {self.u32(0x48), {0, 0}},
                             {life, 1},
                             {step, 0}}),
              .stores = {{self.u32(0x50), 0x00303030},
                         {mark, 1},
                         {level, 4096},
                         {phase, 0},
                         {self.u32(0x48), 0},
                         {self.u32(0x4C), 0},
                         {life, 1},
                         {step, 0},
                         {mark, 1},
                         {level, 3840},
                         {phase, 32}}},
         });
}

TEST(FadingModel, FadesInScrollsAndFadesOut) {
    play({"stage-g-01 stage-g-02", live, {self}, {{life, 1}, {mark, 0}}},
         {
             {"falling", {{level, 512}, {phase, 64}}, {}, {}, only({{mark, 1}, {level, 256}, {phase, 96}})},
             {"at 0 it is faded in", {{level, 0}, {phase, 0}}, {}, {}, only({{mark, 1}, {step, 1}, {phase, 32}})},
             {"off the step it wraps and keeps falling",
              {{level, 100}, {phase, 0}},
              {},
              {},
              only({{mark, 1}, {level, 100u - 256u}, {phase, 32}})},
             {"faded in, only the scroll",
              {{step, 7}, {level, 512}, {phase, 96}},
              {},
              {},
              only({{mark, 1}, {phase, 128}})},
             {"the scroll restarts from 160 to 191", {{step, 1}, {phase, 191}}, {}, {}, only({{mark, 1}, {phase, 0}})},
             {"and above", {{step, 1}, {phase, 0x1000}}, {}, {}, only({{mark, 1}, {phase, 0}})},
             {"fading out", {{life, 2}, {level, 4095}}, {}, {}, only({{mark, 1}, {level, 4368}})},
             {"up to 4096 it still rises", {{life, 2}, {level, 4096}}, {}, {}, only({{mark, 1}, {level, 4369}})},
             {"past it the model ends", {{life, 2}, {level, 4097}}, {}, {}, only({{mark, 1}, {life, 3}})},
             {"ending", {life, 3}, {}, {{release, self}}, only()},
             {"beyond", {life, 4}, {}, {}, only()},
         });
}

TEST(ModelDraws, FadingModelTurnsItsFirstModelAQuarterRound) {
    const Values carried{{level, 1234}, {phase, 96}, {self.u16(0x4A), 0xFF00}};
    const Calls first{{place, self + 0x2C, self + 0x50, self + 0x48,
                       with({{cue, 1234},
                             {self.u16(0x4A), 0x0300},
                             {gte::control(21), 0},
                             {gte::control(22), 0},
                             {gte::control(23), 0}})},
                      {draw_model, 0x801386BC, 0, -20, 96, with({self.u16(0x4A), 0xFF00})}};
    play({"stage-g-01 stage-g-02", fading_draw, {self}, carried},
         {
             {"one model", {}, {}, first, only({cue, 1234})},
             {"and the second at its own angles",
              {self.u8(0x2B), 9},
              {},
              first
                  + Calls{{place, self + 0x2C, self + 0x50, self + 0x48, with({self.u16(0x4A), 0xFF00})},
                          {draw_model, 0x80138794, 0, -20, 96}},
              only({cue, 1234})},
         });
}

TEST(ModelDraws, GreyModelTakesItsLevelAndPhase) {
    play({"stage-g-01 stage-g-02", grey_draw, {self}, {cue, 77}},
         {
             {"grey",
              {{self.u8(0x56), 0x40}, {self.u16(0x50), 0xFFFF}},
              {},
              {{place, self + 0x2C, points_to({{pointee.u8(0), {0x40, 0x40, 0x40}}}), self + 0x48,
                with({{cue, 0}, {gte::control(21), 0}, {gte::control(23), 0}})},
               {draw_model, 0x8013886C, 0, -50, -1}},
              only({cue, 0})},
             {"black", {}, {}, {{place, any, points_to({{pointee.u8(0), {0, 0, 0}}})}, draw_model}},
         });
}

}  // namespace
}  // namespace test
