/*
 * Plays the top loop, the mode switch and three mode handlers against tables of cases, checking
 * the calls they make and the values they leave in memory. Each case starts afresh from the play's
 * shared memory plus its own given values, so a later case repeats the sub_mode or step it needs.
 * The handlers are linked through memory: start leads to stage, the sequences lead to reset, and
 * reset leads back to start. levels(a, b, c) gives mode, sub_mode and step, which follow top_mode
 * in that order.
 */
#include "tests/flow/controller.h"

namespace test::controller {
namespace {

constexpr Address top_loop = 0x8010637C, resident_80051F80 = 0x80051F80, mode_switch = 0x80108784;
// first_top_mode selects the set-up: 0 leads to 0x801086E0 and 1 to 0x80108720.
constexpr Place first_top_mode = mem.u8(0x1F800134), top_passes = mem.u16(0x1F800198);

TEST(TopLoop, SetsUpAndThenRunsTheModes) {
    const Values cleared{{mem.u8(0x1F800206), 0}, {scratch_1F800236, 0}, {scratch_1F800234, 0}};
    const auto started = [&](int first) -> Values {
        return {cleared,
                {mem.u8(0x1F80019A), 2},
                {top_passes, 0},
                {mem.u8(0x800BE0E4), 0},
                {top_mode, {first, 0, 0, 0, 0}}};
    };
    // The set-up takes the first pass and mode_switch runs in the second, so the count is stored
    // as 1 and then 2.
    const Values two_passes{{top_passes, 1}, {top_passes, 2}};
    // resident_80051F80 is called once per pass; returning 0 once and stopping at its second call
    // limits the loop to two passes. With top mode 3 both passes still happen, but neither a
    // set-up nor mode_switch is called.
    play({"stage-z-03",
          top_loop,
          {},
          game_data(),
          {{resident_80051F80, {0, stops}}, {0x801086E0, runs}, {0x80108720, runs}}},
         {{.name = "top mode 0, set-up A",
           .calls = {0x801086E0, 0x8007A8E0, 0x8007B38C, {resident_80051F80, 1}, mode_switch, {resident_80051F80, 1}},
           .stores = {started(0), {top_mode, {2, 0, 0}}, {modes.u8(0x69), 0}, two_passes},
           .exit = resident_80051F80},
          {.name = "top mode 1, set-up B",
           .given = {first_top_mode, 1},
           .calls = {0x80108720, 0x8007B3F4, resident_80051F80, mode_switch, resident_80051F80},
           .stores = {started(1),
                      {top_mode, {2, 1, 0}},
                      {modes.u8(0x69), 0},
                      {mem.u8(0x1F8001FF), 0xFF},
                      {mem.u16(0x1F800278), 0},
                      cleared,
                      two_passes},
           .exit = resident_80051F80},
          {.name = "no such top mode",
           .given = {first_top_mode, 3},
           .calls = {resident_80051F80, resident_80051F80},
           .exit = resident_80051F80}});
}

// The run stops inside the fifth pass, so top_passes still reads 4: one pass each for the set-up,
// handing on the area, preparing it, and the stage_step that sets state 6. The next stage_step
// enters the area's routine.
TEST(TopLoop, LeadsFromSetUpBToTheAreasEntry) {
    constexpr Address area_3_entry = 0x8011185C;
    // Byte 0x80108F63 is entry 3 of the table at 0x80108F60, from which the stage mode takes an
    // area's sub-mode, so area 3 runs in sub-mode 2.
    play({"stage-z-03", top_loop, {}, game_data(), {{all_others, runs}, {area_3_entry, stops}}},
         {{.name = "the state-6 request's button is pressed in area 3",
           .given = {{first_top_mode, 1},
                     {area, 3},
                     {mem.u8(0x80108F63), 2},
                     {progress_800BF89C, 4},
                     {scratch_1F80019B, 1},
                     {pad, 0x100},
                     {mem.u16(0x1F800176), 0x100},
                     {mem.u8(0x800BF81E), 1},
                     {mem.u8(0x800E7E84), 1}},
           .calls = {0x80108720,
                     etc,
                     {resident_80044BD4, resident_800452C0, 3},
                     etc,
                     {0x80074F24, 3},
                     etc,
                     stage_step,
                     etc,
                     stage_step,
                     {area_3_entry, 0x800BF870}},
           .holds = {levels(1, 2, 1), {state, 6}, {top_passes, 4}},
           .exit = area_3_entry}});
}

TEST(ModeSwitch, CallsTheHandlerOfTheMode) {
    // The handler address is read from a table at 0x8010631C, as the replaced word for mode 0
    // shows. Mode 0xFFFF must fail the range check; taken as -1 against an upper bound alone, it
    // would index in front of the table.
    play({"stage-z-01", mode_switch, {}, game_data()},
         {{"start", {mode, 0}, {}, {0x8010882C}},
          {"stage", {mode, 1}, {}, {0x801088D8}},
          {"menu", {mode, 2}, {}, {0x80106478}},
          {"sequence", {mode, 3}, {}, {0x80106A24}},
          {"reset", {mode, 4}, {}, {0x801089C4}},
          {"mode 5", {mode, 5}, {}, {0x80108A60}},
          {"no such mode", {mode, 0xFFFF}, {}, {}, only()},
          {.name = "a foreign table word", .given = {mem.u32(0x8010631C), nowhere}, .exit = nowhere}});
}

// Step 1 repeats its call without storing anything, so sub-mode 0 lasts until something else
// writes sub_mode 1. The next pass then selects mode 1, the stage mode.
TEST(StartMode, CallsTheRoutineAt80109450UntilOtherCodeMovesTheSubMode) {
    play({"stage-z-03", 0x8010882C, {}, game_data()},
         {{.name = "begins", .calls = {{0x8005082C, 0, 0, 0}}, .stores = {{overlay_sub_state, 0}, {step, 1}}},
          {"calls the code at 0x80109450", {step, 1}, {}, {{0x80109450, 0}}, only()},
          {.name = "leaves", .given = {sub_mode, 1}, .calls = {}, .stores = {{sub_mode, 0}, {mode, 1}}},
          {"no such step", {step, 2}, {}, {}, only()},
          {"no such sub-mode", {sub_mode, 2}, {}, {}, only()}});
}

// Takes two passes: sub-mode 0 makes its call and advances, then sub-mode 1 clears three bytes
// from modes + 0x69 and sets all three levels to 0, which selects the start mode.
TEST(ResetMode, LeadsBackToTheStartMode) {
    play({"stage-z-03", 0x801089C4, {}, game_data()},
         {{.name = "calls resident_80074BC4", .calls = {{0x80074BC4, modes}}, .stores = {sub_mode, 1}},
          {.name = "clears",
           .given = {sub_mode, 1},
           .calls = {{0x80052078, 1}},
           .stores = {{modes.u8(0x69), {0, 0, 0}}, levels(0, 0, 0)}},
          {"no such sub-mode", {sub_mode, 2}, {}, {}, only()}});
}

// Even sub-modes prepare or leave, odd ones run a sequence until the routine returns 1. The
// argument is 0 for the first sequence and 1 for the second.
TEST(SequenceMode, RunsTwoSequencesOfWhichTheFirstCanBeSkippedLate) {
    constexpr Address sequence_routine = 0x80112660;
    constexpr Place skip_request = mem.u8(0x1F80019D), sequence_count = mem.s32(0x1F800250);
    const Values rewound{{skip_request, 0}, {mem.u8(0x1F80019C), 0}, {sequence_count, 0}};
    // Cross is down and the count is 1126 by default, the first count at which a skip is accepted;
    // 1125 is refused. Skipping sets skip_request, while the move to sub-mode 2 comes with the
    // routine's return of 1. The same button and count do nothing in the second sequence.
    play(
        {"stage-z-03", 0x80106A24, {}, {game_data(), {pad, cross}, {sequence_count, 1126}}},
        {{.name = "prepares the first",
          .calls = {{resident_80050894, 0}, 0x8001CF2C, 0x80075240, {0x8001CF00, 1}},
          .stores = {rewound, {pad, 0}, {step, 0}, {sub_mode, 1}}},
         {"too early to skip", {{sub_mode, 1}, {sequence_count, 1125}}, {}, {{sequence_routine, 0}}, only()},
         {.name = "no button", .given = {{sub_mode, 1}, {pad, 0}}, .holds = only()},
         {.name = "skipped", .given = {sub_mode, 1}, .stores = {skip_request, 1}},
         {.name = "the first ends", .given = {sub_mode, 1}, .answers = {sequence_routine, 1}, .stores = {sub_mode, 2}},
         {.name = "prepares the second",
          .given = {sub_mode, 2},
          .calls = {0x80075240, {0x8001CF00, 1}},
          .stores = {rewound, {step, 0}, {sub_mode, 3}}},
         {"the second is not skipped", {sub_mode, 3}, {}, {{sequence_routine, 1}}, only()},
         {.name = "the second ends", .given = {sub_mode, 3}, .answers = {sequence_routine, 1}, .stores = {sub_mode, 4}},
         {.name = "goes to the reset mode", .given = {sub_mode, 4}, .calls = {0x8001CF2C}, .stores = levels(4, 0, 0)},
         {"no such step", {sub_mode, 5}, {}, {}, only()}});
}

}  // namespace
}  // namespace test::controller
