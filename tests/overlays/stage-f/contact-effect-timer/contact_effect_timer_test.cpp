#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect = record(1);
constexpr Address timer_step = 0x8010D6A8, spawn = 0x8003116C, sound = 0x80074590;
constexpr Place contact = self.u8(0x29), timer = self.u16(0x40), alternate = self.s16(0x42), kind = self.u8(0x46);

// Kinds 4 to 7 take the four actions in turn; the others of the table take the last.
const Values actions{{mem.u32(0x80109140),
                      {0x8010D770, 0x8010D7B0, 0x8010D7C8, 0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834,
                       0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834, 0x8010D834}},
                     {self.s16(0x2E), 100},
                     {self.s16(0x32), 50},
                     {self.s16(0x36), 300},
                     {self.u16(0x84), 20},
                     {timer, 1}};
const Argument at_the_feet = halves({any, 100, any, 70, any, 300});

TEST(ContactEffectTimer, FiresWhenTheCountdownRunsOut) {
    play(
        {"stage-f-01", timer_step, {self}, actions},
        {
            {"counting", {timer, 5}, {}, {}, only({timer, 4})},
            {"from zero", {timer, 0}, {}, {}, only({timer, 0xFFFF})},
            {"the first path, kind 0x10",
             {{contact, 3}, {kind, 0x10}},
             {},
             {{spawn, 8, at_the_feet, -80}, {sound, 2, 0, 0}},
             only({timer, 11})},
            {"the first path",
             {{contact, 3}, {kind, 4}},
             {},
             {{spawn, 8, at_the_feet, -80}, {sound, 2, 0, 0}},
             only({timer, 9})},
            {"the first action", {kind, 4}, {}, {{sound, 0, -3, 0}}, only({{timer, 9}, {alternate, 1}})},
            {"the first action, alternated",
             {{kind, 4}, {alternate, 1}},
             {},
             {{sound, 0, 5, 0}},
             only({{timer, 9}, {alternate, 0}})},
            {"an odd alternation flag",
             {{kind, 4}, {alternate, 7}},
             {},
             {{sound, 0, 5, 0}},
             only({{timer, 9}, {alternate, -6}})},
            {"the second action", {kind, 5}, {}, {{sound, 1, 0, 0}}, only({timer, 9})},
            {"the third action",
             {kind, 6},
             {spawn, effect},
             {{sound, 1, 0, 0}, {spawn, 0x35, at_the_feet, -90}},
             only({{timer, 11}, {effect.u8(0x28), 0x80}})},
            {"the third action, no effect record", {kind, 6}, {spawn, 0}, {{sound, 1, 0, 0}, spawn}, only({timer, 11})},
            {"the fourth action", {kind, 7}, {}, {}, only({timer, 9})},
            {"below the table", {kind, 3}, {}, {}, only({timer, 9})},
            {"above it", {kind, 17}, {}, {}, only({timer, 9})},
        });
}

}  // namespace
}  // namespace test
