/*
 * Checks the stage mode: how it picks a sub-mode for the area, the call sequences that make up a
 * pass, and the step machines of five sub-modes. A step either prepares, runs a pass and then
 * tests the progress bytes, or hands over by writing new levels for the next pass to act on. Most
 * ways out meet in mode 1, sub-mode 2, step 6, where 0x80106B98 carries out the area change. The
 * shared call lists and value sets below let one expectation serve several sub-modes, so editing
 * one changes what all its users must do.
 */
#include "tests/flow/controller.h"

namespace test::controller {
namespace {

constexpr Address sub_mode_80106B98 = 0x80106B98, run_eleven_call_sequence = 0x80108B0C,
                  run_nine_call_sequence = 0x80108BE4, run_seven_call_sequence = 0x80108CAC;
constexpr Address resident_80074F24 = 0x80074F24, resident_80074BC4 = 0x80074BC4, routine_80114B90 = 0x80114B90,
                  overlay_set_up_routine = 0x801128BC;
// half_16E lies 0x16E bytes past 0x800E7E80, the address that step 4 of 0x80106B98 passes to
// 0x80058304. total counts passes in 32 bits, whereas passes wraps at 16.
constexpr Place half_16E = mem.s16(0x800E7FEE), progress_800BF871 = mem.u8(0x800BF871), passes = mem.u16(0x1F80017C),
                total = mem.u32(0x800BF878);

const Calls preparation{0x8007B18C, 0x800796DC, 0x800263E8, 0x80072A78, 0x80075240, 0x800783DC, 0x80078610};
// These three calls end every kind of pass and are made even when pause is 2, so stage_step keeps
// running and can lift the pause.
const Calls closing{stage_step, 0x80077D8C, 0x80075A80};
// The name counts the calls up to 0x8001CAC0, which need pause to be 0. The twelfth, 0x8003F9A8,
// has its own check and is still made when pause is 1.
const Calls eleven_calls{0x80059D28, 0x80069B28, 0x80026368, 0x8007A904, 0x80025588, 0x8004FE84, 0x80026C88,
                         0x80022A80, 0x8006EC44, 0x80050DE4, 0x8001CAC0, 0x8003F9A8, closing};
// Differs from eleven_calls in using 0x8007B04C for 0x8007A904, leaving out 0x80050DE4 and
// 0x8001CAC0, and calling 0x8003FA44 before the closing calls.
const Calls nine_calls{0x80059D28, 0x80069B28, 0x80026368, 0x8007B04C, 0x80025588, 0x8004FE84,
                       0x80026C88, 0x80022A80, 0x8006EC44, 0x8003FA44, closing};

// area_change selects mode 1, sub-mode 2, step 6. The sub-modes that use it do not change the area
// themselves; step 6 does so on a later pass.
const Values prepared{{step, 1}, {state, 0}}, counted{{passes, 1}, {total, 1}}, area_change = levels(1, 2, 6);
// A 3 in progress_800BF80D triggers the halfword branch, and half_16E decides its outcome. A
// nonzero value, 5 here, is copied to 0x1F800194 and byte 0x800BF880 is set to 1; with 0 the
// branch goes elsewhere or copies nothing.
const Values halfword_branch_with_half{{progress_800BF80D, 3}, {half_16E, 5}},
    copied{{mem.u8(0x800BF880), 1}, {mem.u16(0x1F800194), 5}};

TEST(StageMode, HandsTheAreaToResident80044BD4AndRunsItsSubMode) {
    const Values entered{{scratch_1F800234, 0}, {sub_mode, 5}};
    // The sub-mode comes from a byte table at 0x80108F60 indexed by the area. Area 200 shows that
    // the index is unsigned: as a signed byte it would be -56 and miss the 5 placed at 0x80108F60
    // + 200. Sub-mode 1 repeats the table lookup without the two calls, which suits an area change
    // that has already made its own.
    play({"stage-z-03", 0x801088D8, {}, {game_data(), {area, 200}, {mem.u8(0x80108F60 + 200), 5}}},
         {{.name = "hands on the area",
           .calls = {0x8005245C, {resident_80044BD4, resident_800452C0, 200, 0, 2}},
           .stores = entered},
          {.name = "the area block alone", .given = {sub_mode, 1}, .calls = {}, .stores = entered},
          {"sub_mode_80106B98", {sub_mode, 2}, {}, {sub_mode_80106B98}},
          {"801070B4", {sub_mode, 3}, {}, {0x801070B4}},
          {"80107230", {sub_mode, 4}, {}, {0x80107230}},
          {"8010766C", {sub_mode, 5}, {}, {0x8010766C}},
          {"80107790", {sub_mode, 6}, {}, {0x80107790}},
          {"no such sub-mode", {sub_mode, 7}, {}, {}, only()}});
}

// Pause 0 runs everything, 1 drops the first group of calls, and 2 leaves just the closing ones.
// Both counters advance in all three cases.
TEST(StageMode, PassesHeedThePauseState) {
    // The total is raised before the first call, so 0x1FFFF arrives there as 0x20000 in v0. The
    // pause state is read again after the first group: when 0x80059D28 sets it to 2, the group
    // still runs through 0x8001CAC0, but 0x8003F9A8 is dropped.
    play({"stage-z-03", run_eleven_call_sequence},
         {{.name = "eleven-call", .calls = eleven_calls, .stores = counted},
          {.name = "nine-call", .calls = nine_calls, .stores = counted, .start = run_nine_call_sequence},
          {.name = "seven-call, with the overlay's gated call",
           .calls = {0x80026368, 0x8007A904, 0x80059D28, 0x80025588, 0x8004FE84, 0x8006EC44, 0x80050DE4, 0x8010B328,
                     closing},
           .stores = counted,
           .start = run_seven_call_sequence},
          {.name = "the new total is left in v0 for the frame list",
           .given = {total, 0x1FFFF},
           .calls = {{0x80059D28, with({v0, 0x20000})}, etc}},
          {"frame list stopped", {pause, 1}, {}, {0x8003F9A8, closing}},
          {"all stopped; the counts wrap",
           {{pause, 2}, {passes, -1}, {total, -1}},
           {},
           closing,
           only({{passes, 0}, {total, 0}})},
          {.name = "all stopped meanwhile",
           .answers = {0x80059D28, sets({pause, 2})},
           .calls = {etc, 0x8001CAC0, closing}}});
}

// The routines are started directly by address. Their results match branches tested below:
// levels(3, 0, 0) and levels(1, 2, 3) are what special value 8 produces in 0x80106B98 and
// 0x801070B4.
TEST(StageMode, HasRoutinesWithoutCallers) {
    // The two exit cases mark the limit for resident_80050894: scratch_1F800236 at 4 makes no
    // call, 5 does. The area change follows either way.
    play({"stage-z-03", 0x80108DA4, {}, game_data()},
         {{.name = "exit", .given = {scratch_1F800236, 4}, .calls = {}, .stores = area_change},
          {.name = "exit, with the call of resident_80050894",
           .given = {scratch_1F800236, 5},
           .calls = {{resident_80050894, 0}},
           .stores = area_change},
          {.name = "sequences", .stores = levels(3, 0, 0), .start = 0x80108D64},
          {.name = "step 3 of 80106B98", .stores = levels(1, 2, 3), .start = 0x80108D80},
          {.name = "prepares", .calls = preparation, .stores = prepared, .start = 0x80108DF4}});
}

TEST(SubMode80106B98, PreparesAnArea) {
    // The comparison with 21 covers the halfword made of area and the byte after it. Area 21 with
    // 0 in progress_800BF871 goes to step 11 without an area call; with 1 there the halfword is
    // 0x0115, so the normal preparation applies. A 2 in progress_800BF89C selects step 9 and, in
    // area 8, also leaves out routine_80114B90.
    play({"stage-z-03", sub_mode_80106B98, {}, game_data()},
         {{.name = "progress byte 0x800BF89C at 2: step 9",
           .given = {{progress_800BF89C, 2}, {area, 8}},
           .calls = {preparation, {resident_80074F24, 8}},
           .stores = {prepared, {step, 9}}},
          {.name = "area 8",
           .given = {area, 8},
           .calls = {preparation, routine_80114B90, resident_80074F24},
           .stores = prepared},
          {.name = "halfword 21: step 11, no area call",
           .given = {area, 21},
           .calls = preparation,
           .stores = {prepared, {step, 11}}},
          {.name = "halfword 0x0115: the area call",
           .given = {{area, 21}, {progress_800BF871, 1}},
           .calls = {preparation, {resident_80074F24, 21}},
           .stores = prepared},
          {"step 11, the sequence block", {step, 11}, {}, {{0x8010957C, 0x800E8008}}, only()},
          {"no such step", {step, 12}, {}, {}, only()}});
}

// Both branches are tested after the pass has run, and a nonzero progress_800BF80F holds back
// both.
TEST(SubMode80106B98, RunsUntilTheHalfwordBranchOrTheProgressBranch) {
    // A nonzero halfword returns to step 0 and prepares again, while 0 moves to step 4 and so to
    // the menu mode. Step 4 runs on into step 5 within the same pass, so its stored 5 is at once
    // replaced by levels(2, 0, 0). Step 2 likewise stores step 1, then runs a pass and tests the
    // exit, whereas step 1 in area 7 ignores the same progress byte.
    play({"stage-z-03", sub_mode_80106B98, {}, {game_data(), {step, 3}}},
         {{"runs", {}, {}, {run_eleven_call_sequence}, only()},
          {"halfword branch, 0x800BF80F set",
           {halfword_branch_with_half, {progress_800BF80F, 1}},
           {},
           {run_eleven_call_sequence},
           only()},
          {.name = "halfword branch",
           .given = {halfword_branch_with_half, {progress_800BF839, 1}},
           .calls = {run_eleven_call_sequence, resident_80074BC4},
           .stores = {copied, {step, 0}}},
          {.name = "halfword branch, halfword 0", .given = {progress_800BF80D, 3}, .stores = {step, 4}},
          {.name = "exit, 0x800BF80F set", .given = {{progress_800BF839, 1}, {progress_800BF80F, 2}}, .holds = only()},
          {.name = "exit",
           .given = {{progress_800BF839, 1}, {scratch_1F800236, 5}},
           .calls = {run_eleven_call_sequence, {resident_80050894, 0}},
           .stores = area_change},
          {.name = "special value 8", .given = {progress_800BF839, 8}, .stores = levels(3, 0, 0)},
          {.name = "step 2",
           .given = {{step, 2}, {progress_800BF839, 1}},
           .calls = {0x8006C7C4, 0x800508A8, run_eleven_call_sequence},
           .stores = {{step, 1}, area_change}},
          {.name = "area 7 is set up, and nothing checked",
           .given = {{step, 1}, {area, 7}, {progress_800BF839, 1}},
           .calls = {overlay_set_up_routine, 0x800508A8, run_eleven_call_sequence},
           .stores = {step, 1}},
          {.name = "step 4 leaves for the menu mode",
           .given = {step, 4},
           .calls = {{0x80058304, 0x800E7E80, 12}, resident_80074BC4, {0x8005082C, 0, 0, 0}},
           .stores = {{step, 5}, levels(2, 0, 0)}},
          {.name = "step 5 in area 8 leaves for the menu mode",
           .given = {{step, 5}, {area, 8}},
           .calls = {resident_80074BC4, {routine_80114B90, 0}, 0x8005082C},
           .stores = levels(2, 0, 0)}});
}

TEST(SubMode80106B98, ChangesTheArea) {
    // 0xF5C1 gives area 21 and 1 for the byte after it: 0xF5 without its top three bits is 0x15,
    // and 0xC1 without its top two bits is 0x01.
    const Values arrived{{area, 21}, {progress_800BF871, 1}}, to_area_block{top_mode, {2, 1, 1, 0}};
    // Value 1 in progress_800BF839 takes the route through mode 5 and sets sub-mode 4 for the
    // return. Value 3 goes to sub-mode 1, the area block without the calls. Value 7 makes one more
    // call, stores 3 and then ends as value 3 does.
    play({"stage-z-03",
          sub_mode_80106B98,
          {},
          {game_data(), {step, 6}, {mem.u16(0x800BF83A), 0xF5C1}, {scratch_1F800236, 4}}},
         {{.name = "through mode 5",
           .given = {{progress_800BF839, 1}, {half_16E, 5}},
           .calls = {resident_80074BC4},
           .stores = {copied, arrived, {top_mode, {2, 5}}, {step, 0}, {sub_mode, 4}}},
          {.name = "0x800BF839 at 3",
           .given = {progress_800BF839, 3},
           .calls = {resident_80074BC4, 0x8005245C},
           .stores = {arrived, to_area_block}},
          {.name = "0x800BF839 at 7",
           .given = {progress_800BF839, 7},
           .calls = {resident_80074BC4, routine_80114B90, 0x8005245C},
           .stores = {arrived, {progress_800BF839, 3}, to_area_block}}});
}

// Follows steps 9, 10, 7 and 8 in that order: wait for Start, fade, poll resident_80045580 until
// it returns nonzero, then wait for scratch_1F80019B.
TEST(SubMode80106B98, TheResultWaitLeadsToTheFadeOnStart) {
    constexpr Address resident_80045580 = 0x80045580;
    // Set to 31 by Start and lowered once per pass, so the fade takes 31 passes and moves to step
    // 7 when 0 is stored.
    constexpr Place fade_counter = modes.u8(0x6E);
    // The colour rises as the counter falls, each channel being (32 - counter) * 8: 31 gives 0x08
    // and 1 gives 0xF8. The counter is read before the drawing call and written afterwards, so a
    // 99 stored by that call is lost and 5 still becomes 4. Step 8 leaves 3 in progress_800BF839,
    // so the area change that follows takes the area-block route.
    play({"stage-z-03", sub_mode_80106B98, {}, {game_data(), {progress_800BF89C, 2}}},
         {{"runs", {{step, 9}, {pad, cross}}, {}, {run_eleven_call_sequence}, only()},
          {.name = "0x800BF89C at 4", .given = {{step, 9}, {pad, start}, {progress_800BF89C, 4}}, .holds = only()},
          {.name = "Start",
           .given = {{step, 9}, {pad, start}},
           .stores = {{step, 10}, {mem.u8(0x800BF809), 1}, {fade_counter, 31}}},
          {"fades",
           {{step, 10}, {fade_counter, 31}},
           {},
           {run_eleven_call_sequence, {resident_8007E9C8, 0x080808, 0, 0}},
           only({fade_counter, 30})},
          {.name = "counts down from the fade counter it read",
           .given = {{step, 10}, {fade_counter, 5}},
           .answers = {resident_8007E9C8, sets({fade_counter, 99}, 0)},
           .stores = {{fade_counter, 4}}},
          {.name = "faded",
           .given = {{step, 10}, {fade_counter, 1}},
           .calls = {run_eleven_call_sequence, {resident_8007E9C8, 0xF8F8F8}, 0x8001CF2C},
           .stores = {{fade_counter, 0}, {step, 7}}},
          {"polls", {step, 7}, {}, {{resident_80045580, 1}}, only()},
          {.name = "ready", .given = {step, 7}, .answers = {resident_80045580, 1}, .stores = {step, 8}},
          {"waits", {step, 8}, {}, {}, only()},
          {.name = "result block, 0x1F80019B set",
           .given = {{step, 8}, {scratch_1F80019B, 1}},
           .stores = {{progress_800BF89C, 4},
                      {scratch_1F800236, 0},
                      {progress_800BF839, 3},
                      {mem.u16(0x800BF83A), 0},
                      area_change}}});
}

// Each exit selects sub-mode 2, and the step says where 0x80106B98 resumes: 0 prepares again, 2
// follows a zero halfword, 3 goes on running and 6 changes the area.
TEST(SubMode801070B4, HandsEveryOutcomeTo80106B98) {
    // This routine's own step 2 merely stores step 1 and runs no pass, unlike step 2 of
    // 0x80106B98, which the zero-halfword case reaches by writing sub-mode 2 first.
    play(
        {"stage-z-03", 0x801070B4, {}, {game_data(), {step, 1}}},
        {{.name = "enters",
          .given = {step, 0},
          .calls = {{0x8006C77C, modes, 1}, {0x8005082C, 0, 0, 0}, run_nine_call_sequence},
          .stores = {step, 1}},
         {.name = "halfword branch",
          .given = halfword_branch_with_half,
          .calls = {run_nine_call_sequence, resident_80074BC4},
          .stores = {{sub_mode, 2}, copied, {step, 0}}},
         {.name = "halfword branch, halfword 0", .given = {progress_800BF80D, 3}, .stores = {{sub_mode, 2}, {step, 2}}},
         {.name = "0x800BF80F set", .given = {{progress_800BF839, 8}, {progress_800BF80F, 1}}, .holds = only()},
         {.name = "special value 8", .given = {progress_800BF839, 8}, .stores = levels(1, 2, 3)},
         {.name = "the 1/2/6 exit",
          .given = {{progress_800BF839, 1}, {scratch_1F800236, 5}},
          .calls = {run_nine_call_sequence, resident_80050894},
          .stores = area_change},
         {"step 2 sets step 1", {step, 2}, {}, {}, only({step, 1})},
         {"no such step", {step, 3}, {}, {}, only()}});
}

// The calls of each pass are listed one by one because this sub-mode makes them itself instead of
// calling the run_ routines. Pause handling and counting have to match those routines all the
// same.
TEST(SubMode80107230, RunsBothKindsOfPassItself) {
    // Neither kind of pass treats progress_800BF839 alike: value 2 leads from the eleven-call pass
    // to step 3 of sub-mode 2, but from the nine-call pass to the area change. The halfword branch
    // is absent, so its trigger values change nothing. Step 5 sets up, stores step 1 and runs a
    // pass without testing for an exit, and with pause at 2 just the closing calls remain.
    play({"stage-z-03", 0x80107230, {}, {game_data(), {scratch_1F800236, 5}, {area, 7}}},
         {{.name = "prepares", .calls = {preparation, {resident_80074F24, 7}}, .stores = {{state, 0}, {step, 1}}},
          {.name = "no halfword branch",
           .given = {{step, 1}, halfword_branch_with_half},
           .calls = eleven_calls,
           .stores = counted},
          {.name = "q = 1: the 1/2/6 exit",
           .given = {{step, 1}, {progress_800BF839, 1}},
           .calls = {eleven_calls, {resident_80050894, 0}},
           .stores = {counted, {sub_mode, 2}, {mode, 1}, {step, 6}}},
          {.name = "other q: step 3",
           .given = {{step, 1}, {progress_800BF839, 2}},
           .calls = eleven_calls,
           .stores = {counted, {sub_mode, 2}, {mode, 1}, {step, 3}}},
          {.name = "step 2, the nine-call pass",
           .given = {step, 2},
           .calls = {0x8006C77C, nine_calls},
           .stores = {{step, 3}, counted}},
          {.name = "exit from the nine-call pass",
           .given = {{step, 3}, {progress_800BF839, 2}},
           .calls = {nine_calls, resident_80050894},
           .stores = {counted, area_change}},
          {"step 4", {step, 4}, {}, {0x8006C7C4}, only({step, 1})},
          {.name = "the area-7 run block",
           .given = {{step, 5}, {pause, 2}, {progress_800BF839, 1}},
           .calls = {overlay_set_up_routine, closing},
           .stores = {{step, 1}, counted}},
          {"no such step", {step, 6}, {}, {}, only()}});
}

TEST(SubMode8010766C, PreparesAgainOnTheHalfwordBranchAndLeavesThroughTheAreaChange) {
    // The default step 0xFFFF shows that a step other than 0 can run the pass without being 1.
    // Preparation lacks 0x80072A78, so the shared list cannot be used. Leaving needs a 3 in
    // progress_800BF839 and first stores 2 both there and in scratch_1F800236, so the 7 given here
    // does not bring the call of resident_80050894 seen in other exits. The accesses entry fixes
    // the order of the first loads and saves.
    play({"stage-z-03", 0x8010766C, {}, {game_data(), {step, 0xFFFF}, {area, 3}, {scratch_1F800236, 7}}},
         {{.name = "prepares",
           .given = {step, 0},
           .calls = {0x8007B18C, 0x800796DC, 0x800263E8, 0x80075240, 0x800783DC, 0x80078610, {resident_80074F24, 3}},
           .stores = prepared,
           .accesses = {save(s0), load(mem.u32(0x1F800138)), save(ra), load(step), etc}},
          {.name = "halfword branch", .given = halfword_branch_with_half, .stores = {copied, {step, 0}}},
          {.name = "halfword branch, halfword 0", .given = {progress_800BF80D, 3}, .stores = {step, 0}},
          {.name = "0x800BF839 not 3: stops", .given = {progress_800BF839, 1}, .holds = only()},
          {.name = "leaves",
           .given = {progress_800BF839, 3},
           .calls = {run_seven_call_sequence},
           .stores = {{progress_800BF839, 2}, {scratch_1F800236, 2}, area_change}}});
}

TEST(SubMode80107790, PreparesAgainOnTheHalfwordBranchAndLeavesThroughTheAreaChange) {
    // Area 5 gets 3 in progress_800BF871 before the usual preparation values. Leaving again needs
    // a 3 in progress_800BF839, but here scratch_1F800236 keeps its 7, so resident_80050894 is
    // called before the area change. With progress_800BF80F set the pass is counted and nothing
    // more follows.
    play({"stage-z-03", 0x80107790, {}, {game_data(), {step, 1}, {scratch_1F800236, 7}}},
         {{.name = "prepares",
           .given = {{step, 0}, {area, 4}},
           .calls = {preparation, {0x80075024, 4}},
           .stores = prepared,
           .accesses = {save(s2), load(mem.u32(0x1F800138)), save(ra), save(s1), save(s0), load(step), etc}},
          {.name = "prepares area 5", .given = {{step, 0}, {area, 5}}, .stores = {{progress_800BF871, 3}, prepared}},
          {.name = "halfword branch", .given = halfword_branch_with_half, .stores = {counted, copied, {step, 0}}},
          {.name = "0x800BF80F set", .given = {{progress_800BF839, 3}, {progress_800BF80F, 1}}, .stores = counted},
          {.name = "leaves",
           .given = {progress_800BF839, 3},
           .calls = {eleven_calls, {resident_80050894, 0}},
           .stores = {counted, area_change}}});
}

}  // namespace
}  // namespace test::controller
