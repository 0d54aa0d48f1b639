/*
 * Plays the routines that start and fade a wobble, kept as a counter at +0x7C and a level at
 * +0x7E. A start zeroes the counter and takes the level from a value in the linked model; a decay
 * step then advances the counter and lowers the level whenever the counter wraps. One routine
 * starts it when flag +0x29 is first found set, another when +0x2B is set, and the latter decays
 * it otherwise.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), model = record(1);
constexpr Address watch_flag_29 = 0x80117E6C, restart_or_decay = 0x80117F08, decay_step = 0x80117F68;
constexpr Place watch_state = self.u8(5), flag_29 = self.u8(0x29), flag_2B = self.u8(0x2B), counter = self.u16(0x7C),
                level = self.u16(0x7E), start_value = model.u16(0x3A);

const Values linked{{self.u32(0xC0), model}, {counter, 100}, {level, 8}};

// The state at +5 makes the start happen once per setting of the flag: it goes to 1 with the start
// and back to 0 only when the flag reads clear.
TEST(WobbleSteps, Flag29Watch) {
    play({"stage-h-01", watch_flag_29, {self}, linked},
         {
             {"waits", {}, {}, {}, only(), 1},
             {.name = "flag +0x29 first found",
              .given = {{flag_29, 1}, {start_value, 1000}},
              .holds = only({{watch_state, 1}, {counter, 0}, {level, 24}}),
              .result = 24,
              .stores = {{watch_state, 1}, {counter, 0}, {level, 24}}},
             {"flag +0x29 still set", {{watch_state, 1}, {flag_29, 1}}, {}, {}, only(), 1},
             {"flag +0x29 clear again", {watch_state, 1}, {}, {}, only({watch_state, 0}), 0},
             {"unknown state", {{watch_state, 2}, {flag_29, 1}}, {}, {}, only(), 1},
         });
}

// The level is 8 for each whole 320 in the start value, held within 8 to 32: 639 gives 8, 640
// gives 16, and 0xFFFF, read unsigned, gives 32. When a level of 0 wraps, the result is -8 but the
// stored level stays 0.
TEST(WobbleSteps, RestartOrDecay) {
    play(
        {"stage-h-01", restart_or_decay, {self}, linked},
        {
            {"+0x2B set, 639", {{flag_2B, 1}, {start_value, 639}}, {}, {}, only({{counter, 0}, {level, 8}}), 8},
            {"+0x2B set, 640", {{flag_2B, 1}, {start_value, 640}}, {}, {}, only({{counter, 0}, {level, 16}}), 16},
            {"+0x2B set, 959", {{flag_2B, 1}, {start_value, 959}}, {}, {}, only({{counter, 0}, {level, 16}}), 16},
            {"+0x2B set, 0xFFFF", {{flag_2B, 1}, {start_value, 0xFFFF}}, {}, {}, only({{counter, 0}, {level, 32}}), 32},
            {"decays", {}, {}, {}, only({counter, 580}), 0},
            {"wraps", {counter, 3616}, {}, {}, only({{counter, 0}, {level, 0}}), 0},
            {"a level of 0 stays", {{counter, 3616}, {level, 0}}, {}, {}, only({counter, 0}), -8},
        });
}

// A wrap keeps the remainder, so the gaps are uneven. Nine steps of 480 make 4320, leaving 224
// past 4096; the next wrap leaves 448, from which eight steps are enough, so the third drop comes
// at step 26 and not 27.
TEST(WobbleSteps, ALevelOf32ReachesZeroOnTheThirtyFifthStep) {
    Machine machine("stage-h-01");
    machine.given({{counter, 0}, {level, 32}});
    std::vector<int> drops;
    for (int step = 1; step <= 40; ++step) {
        const u16 before = machine[level];
        machine.call(decay_step, self);
        if (machine[level] != before) drops.push_back(step);
    }
    EXPECT_EQ(drops, (std::vector<int>{9, 18, 26, 35}));
    EXPECT_EQ(machine[level], 0);
}

}  // namespace
}  // namespace test
