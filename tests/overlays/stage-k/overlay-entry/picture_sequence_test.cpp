/*
 * Runs a sequence that shows two pictures, each with a colour that falls to black and rises again,
 * and then writes the next modes to the mode record. A step byte separates the single set-up from
 * the running part, where a sub-step byte picks one of six blocks through a jump table in memory.
 * The blocks share one level, which the fades count down from 31, and a timer for the pause
 * between the pictures. The tests check single sub-steps, the order of memory accesses, one whole
 * run and entry straight into a block.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record camera{0x800E8008}, mode = record(0);
constexpr Address run_picture_sequence = 0x8010957C, resident_8005082C = 0x8005082C, resident_8001D71C = 0x8001D71C,
                  resident_8007E9C8 = 0x8007E9C8, cross_fade_step = 0x8010CC68, reset_fade_and_sway = 0x8010D030,
                  foreign = 0x80115000, caller = 0x80109000;
constexpr Place step = camera.u8(2), substep = camera.u8(3), timer = camera.u16(0x68), level = camera.s16(0x6A),
                cue = mem.u8(0x800BFA55), mode_pointer = mem.u32(0x1F800138), progress_839 = mem.u8(0x800BF839),
                progress_83A = mem.u16(0x800BF83A);
constexpr Address blocks[] = {0x80109634, 0x8010968C, 0x80109704, 0x8010972C, 0x80109784, 0x801097E4};

// The jump goes through these words in memory, so each case that reaches a sub-step below 6 needs
// them. Word n belongs to sub-step n; the foreign word at 0x80108FC0 replaces entry 2.
const Values table{{mem.u32(0x80108FB8), {blocks[0], blocks[1], blocks[2], blocks[3], blocks[4], blocks[5]}}};

// Repeats one brightness in the three colour bytes: 248 gives 0xF8F8F8.
constexpr u32 grey(u32 g) { return g * 0x010101; }

TEST(StageKPictureSequence, TheSetUpRunsOnceAndTheLaterStatesDoNothing) {
    // The level still holds its old 3 when the reset is called and is 31 by the time of the colour
    // call. A sub-step of 6 lies past the six table entries and does nothing, which is also where
    // the hand-back leaves the sequence.
    play({"stage-k", run_picture_sequence, {camera}, table + Values{{cue, 5}, {substep, 9}, {level, 3}}},
         {
             {.name = "set-up",
              .given = {step, 0},
              .calls = {{resident_8005082C, 0, 0, 0},
                        {resident_8001D71C, 11},
                        {reset_fade_and_sway, with({{cue, 0}, {substep, 0}, {step, 1}, {level, 3}})},
                        {resident_8007E9C8, 0xFFFFFF, 0, 0, with({level, 31})}},
              .holds = only({{cue, 0}, {substep, 0}, {step, 1}, {level, 31}}),
              .stores = {{cue, 0}, {substep, 0}, {step, 1}, {level, 31}}},
             {"state 2", {step, 2}, {}, {}, only()},
             {"state 255", {step, 255}, {}, {}, only()},
             {"sub-step 6", {{step, 1}, {substep, 6}}, {}, {}, only()},
             {"sub-step 255", {{step, 1}, {substep, 255}}, {}, {}, only()},
             {.name = "a foreign word",
              .given = {{step, 1}, {substep, 2}, {mem.u32(0x80108FC0), foreign}},
              .calls = {},
              .exit = foreign},
         });
}

TEST(StageKPictureSequence, EachSubStepFadesDrawsAndMovesOn) {
    const Values running = table + Values{{step, 1}, {mode_pointer, mode}};
    auto at = [](int n, s16 start) { return Values{{substep, n}, {level, start}}; };
    // A falling fade shows 8 * level and ends when the cross-fade step answers nonzero, whatever
    // the level is. A rising one shows the low byte of 8 * (32 - level), so level 31 gives 8,
    // level 1 gives 248 and level 0 gives 256, cut to 0. It ignores that answer and ends once the
    // level is 0. The pause tests its timer after lowering it: 1 ends it, while 0 wraps to 0xFFFF
    // and goes on waiting.
    play({"stage-k", run_picture_sequence, {camera}, running},
         {
             {"first falling, not done",
              at(0, 31),
              {},
              {{resident_8007E9C8, grey(248), 0, 1}, {cross_fade_step, 0}},
              only({level, 30})},
             {"first falling, level 0 stays",
              at(0, 0),
              {},
              {{resident_8007E9C8, 0, 0, 1}, {cross_fade_step, 0}},
              only()},
             {"first falling, done",
              at(0, 5),
              {cross_fade_step, 1},
              {{resident_8007E9C8, grey(40), 0, 1}, {cross_fade_step, 0}},
              only({{level, 31}, {substep, 1}})},
             {"first rising",
              at(1, 31),
              {cross_fade_step, 1},
              {{resident_8007E9C8, grey(8), 0, 1}, {cross_fade_step, 0}},
              only({level, 30})},
             // The sub-step moves on before the drawer's reset, the pause is loaded after it.
             {"first rising, last",
              at(1, 1) + Values{timer, 5},
              {},
              {{resident_8007E9C8, grey(248), 0, 1, with({level, 1})},
               {cross_fade_step, 0, with({level, 0})},
               {reset_fade_and_sway, with({{substep, 2}, {timer, 5}})}},
              only({{level, 0}, {substep, 2}, {timer, 20}})},
             {"first rising from 0",
              at(1, 0),
              {},
              {{resident_8007E9C8, 0, 0, 1}, {cross_fade_step, 0}, reset_fade_and_sway},
              only({{substep, 2}, {timer, 20}})},
             {"pause", at(2, 7) + Values{timer, 2}, {}, {}, only({timer, 1})},
             {"pause over", at(2, 7) + Values{timer, 1}, {}, {}, only({{timer, 0}, {level, 31}, {substep, 3}})},
             {"pause from 0", at(2, 7) + Values{timer, 0}, {}, {}, only({timer, 0xFFFF})},
             {"second falling, done",
              at(3, 1),
              {cross_fade_step, 1},
              {{resident_8007E9C8, grey(8), 0, 1}, {cross_fade_step, 1}},
              only({{level, 31}, {substep, 4}})},
             {"second rising, last",
              at(4, 1),
              {},
              {{resident_8007E9C8, grey(248), 0, 1}, {cross_fade_step, 1}},
              only({{level, 0}, {substep, 5}})},
             {.name = "hand-back",
              .given = at(5, 9),
              .calls = {},
              .holds = only({{mode.u16(0x4A), 1},
                             {mode.u16(0x4C), 2},
                             {mode.u16(0x4E), 6},
                             {progress_839, 3},
                             {progress_83A, 0x1501},
                             {substep, 6}}),
              .stores = {{mode.u16(0x4A), 1},
                         {mode.u16(0x4C), 2},
                         {mode.u16(0x4E), 6},
                         {progress_839, 3},
                         {progress_83A, 0x1501},
                         {substep, 6}}},
         });
}

TEST(StageKPictureSequence, EachFadeCountsDownFromTheLevelThatItTested) {
    const Values running = table + Values{{step, 1}, {mode_pointer, mode}};
    // The level is loaded once after the colour call, and the value tested is the one lowered and
    // stored. The final memory would be the same with a second load, so the row lists the accesses
    // themselves. The store also has to come before the cross-fade step.
    const auto fade = [](const char* name, int n) {
        return Row{.name = name,
                   .given = {{substep, n}, {level, 31}},
                   .accesses = {etc, resident_8007E9C8, load(level, 31), store(level, 30), cross_fade_step, etc}};
    };
    play({"stage-k", run_picture_sequence, {camera}, running},
         {fade("first falling", 0), fade("first rising", 1), fade("second falling", 3), fade("second rising", 4)});
}

TEST(StageKPictureSequence, TheWholeSequenceFallsAndRisesTwice) {
    Machine machine("stage-k");
    machine.given(table + Values{{step, 0}, {mode_pointer, mode}});
    // Here the stand-in for the cross-fade step finishes on its 40th call since its last reset.
    int drawn = 0;
    // The sequence calls the reset at set-up and after the first rise. Without the second one the
    // count would already stand at 71, and the second fade would end on its first call.
    machine.answer(reset_fade_and_sway, [&](Machine&) { drawn = 0; });
    // The count runs on past 40 during a rise, where the answer is ignored.
    machine.answer(cross_fade_step, [&](Machine&) { return ++drawn >= 40 ? 1 : 0; });
    std::vector<u32> colours;
    machine.answer(resident_8007E9C8, [&](Machine& m) { colours.push_back(m[a0]); });
    int calls = 0;
    // The test of the step keeps the loop going until the set-up has run, whatever the sub-step
    // held before. The hand-back then raises the sub-step to 6.
    while (machine[substep] < 6 || machine[step] == 0) {
        machine.call(run_picture_sequence, camera);
        // The limit stops a sequence that gets stuck; a full run takes 164 calls.
        ASSERT_LT(++calls, 300);
    }
    EXPECT_EQ(machine[mode.u16(0x4E)], 6);
    // Set-up, then 40 calls of the first fade, 31 of the rise, 20 of the pause, 40 and 31 again, and the hand-back.
    EXPECT_EQ(calls, 1 + 40 + 31 + 20 + 40 + 31 + 1);
    // The set-up sends white once. The pause and the hand-back send no colour, so they leave no
    // entry in the list.
    std::vector<u32> expected{0xFFFFFF};
    for (int picture = 0; picture < 2; ++picture) {
        // The fall takes 32 calls from 248 down to 0. The colour then stays at 0 for eight more,
        // until the 40th call ends the fade.
        for (int n = 31; n >= 0; --n) expected.push_back(grey(8 * n));
        for (int n = 32; n < 40; ++n) expected.push_back(0);
        for (int n = 1; n <= 31; ++n) expected.push_back(grey(8 * n));
    }
    EXPECT_EQ(colours, expected);
}

TEST(StageKPictureSequence, TheTableEntriesRunTheirSubStep) {
    // Entered through the table by the host, with the entry's frame open and the record in s0.
    const Values frame_open = Values{{s0, camera}, {stack.u32(0x14), caller}, {step, 1}};
    // The blocks return through the address saved in the open frame, so each case must exit at
    // caller. A row without its own start enters at blocks[2], the pause. The second rise at level
    // 2 shows 8 * (32 - 2) = 240.
    play({"stage-k", blocks[2], {}, frame_open},
         {
             {.name = "pause", .given = {timer, 5}, .calls = {}, .holds = only({timer, 4}), .exit = caller},
             {.name = "first falling",
              .given = {level, 2},
              .calls = {{resident_8007E9C8, grey(16), 0, 1}, {cross_fade_step, 0}},
              .holds = only({level, 1}),
              .exit = caller,
              .start = blocks[0]},
             {.name = "second rising",
              .given = {level, 2},
              .calls = {{resident_8007E9C8, grey(240), 0, 1}, {cross_fade_step, 1}},
              .holds = only({level, 1}),
              .exit = caller,
              .start = blocks[4]},
         });
}

}  // namespace
}  // namespace test
