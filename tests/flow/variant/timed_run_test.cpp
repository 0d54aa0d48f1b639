/*
 * Checks the timed run, a three-step routine on the mode record, and the two call sequences it
 * chooses between. Step 0 sets up an area and arms the countdown, step 1 runs one sequence per
 * pass until time or a resident routine ends it, and step 2 closes and returns top_mode to 0. The
 * sequences are also run alone to show how the pause byte cuts them short.
 */
#include "tests/flow/variant/variant_record.h"

namespace test {
namespace {

constexpr Address eleven_call_sequence = 0x80106E28, seven_call_sequence = 0x80106EE4, resident_800524B4 = 0x800524B4;
constexpr Place run_area_index = modes.u8(0x6E), area = mem.u8(0x800BF870), byte_1F80019A = mem.u8(0x1F80019A),
                passes = mem.u16(0x1F80017C), pause = mem.u8(0x1F800136);

TEST(TimedRun, SetsUpRunsAndCloses) {
    // The index picks the area from the table {4, 6, 3} and then moves on, wrapping from 2 to 0:
    // index 1 gives area 6 and leaves 2. Area 3 gets the seven-call sequence instead of the
    // eleven-call one. An answer of 0x10000 does not end the run while 1 does, so the upper half
    // is ignored. When the countdown runs out, step becomes 2 without asking resident_800524B4.
    play({"flow-variant", 0x80106C24, {}, {mode_record(), {step, 1}, {countdown, 5}, {mem.u32(0x8010770C), {4, 6, 3}}}},
         {{.name = "set-up",
           .given = {{step, 0}, {run_area_index, 1}},
           .calls = {{0x8007A8E0, modes},
                     {0x80044BD4, 0x800452C0, 6, 1, 2},
                     Calls{0x8007B18C, 0x800796DC, 0x800263E8, 0x80072A78, 0x80075240, 0x800783DC, 0x80078610},
                     {0x80079464, 1}},
           .stores = {{step, 1},
                      {countdown, 900},
                      {area, 6},
                      {mem.u8(0x800BF89C), 4},
                      {byte_1F80019A, 1},
                      {run_area_index, 2}}},
          {.name = "last of three",
           .given = {{step, 0}, {run_area_index, 2}},
           .holds = {{area, 3}, {run_area_index, 0}}},
          {.name = "runs on",
           .answers = {resident_800524B4, 0x10000},
           .calls = {eleven_call_sequence, {resident_800524B4, 0}},
           .stores = {countdown, 4}},
          {.name = "bit 0x10 of the pass count, and area 3",
           .given = {{passes, 0x10}, {area, 3}},
           .calls = {{0x80079374, 256, 32, 0, 0x8010624C, 0}, seven_call_sequence, resident_800524B4}},
          {.name = "resident_800524B4 answers nonzero", .answers = {resident_800524B4, 1}, .holds = {step, 2}},
          {.name = "time is up", .given = {countdown, 1}, .calls = {eleven_call_sequence}, .holds = {step, 2}},
          {.name = "closes", .given = {step, 2}, .calls = {0x80074BC4}, .stores = {{byte_1F80019A, 0}, {top_mode, 0}}},
          {.name = "no such step", .given = {step, 3}, .calls = {}, .holds = only()}});
}

TEST(TimedRun, RunSequencesHeedThePauseState) {
    // These two calls end the sequence in every pause state tested here.
    const Calls closing{0x80077D8C, 0x80075A80};
    // Pause 1 skips the eleven calls but keeps 0x8003F9A8; pause 2 skips that as well, yet the
    // pass is still counted. The last row sets pause to 2 from inside the first call: the eleven
    // still run to their end, and only 0x8003F9A8 is dropped, so the byte is read again after
    // them.
    play({"flow-variant", eleven_call_sequence},
         {{.name = "eleven calls",
           .calls = {0x80059D28, 0x80069B28, 0x80026368, 0x8007A904, 0x80025588, 0x8004FE84, 0x80026C88, 0x80022A80,
                     0x8006EC44, 0x80050DE4, 0x8001CAC0, 0x8003F9A8, closing},
           .stores = {passes, 1}},
          {.name = "seven calls",
           .calls = {0x80026368, 0x8007A904, 0x80059D28, 0x80025588, 0x8004FE84, 0x8006EC44, 0x80050DE4, 0x8010B328,
                     closing},
           .stores = {passes, 1},
           .start = seven_call_sequence},
          {.name = "frame list stopped", .given = {pause, 1}, .calls = {{0x8003F9A8, with({v0, 1})}, closing}},
          {.name = "all stopped",
           .given = {pause, 2},
           .calls = closing,
           .stores = {passes, 1},
           .start = seven_call_sequence},
          {.name = "all stopped meanwhile",
           .answers = {0x80059D28, sets({pause, 2})},
           .calls = {etc, 0x8001CAC0, closing}}});
}

}  // namespace
}  // namespace test
