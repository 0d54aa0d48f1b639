/*
 * Drives the variant's entry at 0x80131F6C through its main states, then tests some of the
 * routines beneath it on their own. Main state 0 sets the record up, 1 and 2 each pick a routine
 * from a table of their own by the state byte, and 3 ends it. The routine at 0x801323A4, which
 * main state 1 calls in state 0, has its own test and moves the record on to state 1. Calls are
 * answered by the test, so a case checks the path taken and the bytes written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), motion_frame_record = record(1);
constexpr Place gate = self.u8(1), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                byte_29 = self.u8(0x29), class_value = mem.u8(0x1F800207), progress_800BF809 = mem.u8(0x800BF809),
                object_gate_byte = mem.u8(0x1F800137);
constexpr Address start_sequence = 0x8012F41C, resident_80074590 = 0x80074590, resident_800518FC = 0x800518FC;
// The word at +0x38 points to a second record whose +4 holds the frame number. The expected calls
// to 0x80074590 depend on it, so a case that wants one needs both values.
const Values frame_counter_1 = {{self.u32(0x38), motion_frame_record}, {motion_frame_record.u16(4), 1}};

// In the watch state the phase at +0x4E grows by the 100 read from 0x80141B0E and wraps at 4096:
// 4000 becomes 4100 and is kept as 4. The rise case answers 0x10001 to show that only the low half
// of the answer counts.
TEST(GrabberVariant, IsSetUpAndRunsItsStates) {
    constexpr Address resident_800519E0 = 0x800519E0, zone_group_test = 0x80116B48, resident_80076D68 = 0x80076D68;
    constexpr Place motion_phase = self.u16(0x4E);
    // A nonzero answer from 0x800519E0 leaves main_state at 0, so the next call tries the setup
    // again. The table has five entries, and state 5 must get by without a jump through it.
    play({"stage-b-01",
          0x80131F6C,
          {self},
          {{mem.u32(0x8010A1D0), {0x801320F8, 0x80132108, 0x80132118, 0x80132128, 0x80132138}},
           {mem.u32(0x800ECFAC), {0xAC, 0xB0}},
           {main_state, 1},
           {self.s16(0x7A), 2},
           {mem.u8(0x80141B0E), 100},
           frame_counter_1}},
         {{"resident_800519E0 answers nonzero", {main_state, 0}, {resident_800519E0, 1}, {resident_800519E0}, only()},
          {"set up",
           {{main_state, 0}, {self.u8(0x0B), 9}, {self.u16(0x72), 9}},
           {},
           {{resident_800519E0, self, 16, 0xAC, 0x8014163C},
            {start_sequence, self, 1, 0},
            {0x8012CF08, self, with({self.u8(0x2A), 17})}},
           only({{main_state, 1},
                 {self.u8(0x0B), 0},
                 {self.u8(0x2A), 17},
                 {self.u32(0x3C), 0xB0},
                 {self.u16(0x64), {135, 60}},
                 {self.u16(0x72), {0, 15, 18}}})},
          {"watch state",
           {{motion_phase, 4000}, {byte_29, 1}, {self.u8(0x5F), 1}},
           {resident_80076D68, 2},
           {zone_group_test, resident_80076D68, {0x801323A4, self}},
           only({{motion_phase, 4}, {byte_29, 0}, {self.u8(0x5F), 0}, {self.u16(0x7C), 2}})},
          {"rise, resident_80076D68 answers 1 in its low half",
           {state, 1},
           {resident_80076D68, 0x10001},
           {etc, 0x8012D1A0},
           {motion_phase, 0}},
          {"patrols with its gate set", {{state, 2}, {gate, 1}}, {}, {etc, 0x8012D424, resident_800518FC}},
          {"descends, with the frame-1 call",
           {{state, 3}, {gate, 1}, {mem.u8(0x80141B02), 1}},
           {},
           {etc, 0x8012D844, {resident_80074590, 143, 0, 0}, resident_800518FC}},
          {"swoops", {state, 4}, {}, {etc, 0x8012DA04}},
          {"past the table", {state, 5}, {}, {zone_group_test, resident_80076D68}},
          {"paused",
           {{self.u8(0x2B), 2}, {gate, 1}, {progress_800BF809, 1}, {byte_29, 1}},
           {},
           {zone_group_test, resident_800518FC},
           only({self.u8(0x2B), 1})},
          {"object gate set", {{object_gate_byte, 1}, {gate, 1}}, {}, {zone_group_test}, only()}});
}

TEST(GrabberVariant, RunsItsSecondRunningModeAndEnds) {
    constexpr Address resident_8007778C = 0x8007778C, resident_80080750 = 0x80080750, launch = 0x8012E6A4;
    // States 2 and 3 both reach launch. State 3 first asks resident_80080750: on 0 it launches and
    // goes back to state 2, otherwise it moves to main state 3 and skips both the launch and the
    // gated call. Main state 3 clears bit 0x40 of +0x1B, so 0x41 becomes 1, and makes its own call
    // only in a case where that bit was clear.
    play({"stage-b-04",
          0x80131F6C,
          {self},
          {{mem.u32(0x8010A1E8), {0x801321D8, 0x8013220C, 0x80132244, 0x8013221C, 0x8013224C}},
           {main_state, 2},
           {gate, 1},
           {byte_29, 1}}},
         {{"mode 2, state 0", {}, {}, {resident_8007778C, {0x8012E0A8, self}, resident_800518FC}, only({byte_29, 0})},
          {"0x800BF809 set", {progress_800BF809, 1}, {}, {resident_8007778C, resident_800518FC}},
          {"hold state", {state, 1}, {}, {resident_8007778C, 0x8012F1E4, resident_800518FC}},
          {"launch", {state, 2}, {}, {resident_8007778C, {launch, self}, resident_800518FC}},
          {"resident_80080750 answers 0",
           {state, 3},
           {},
           {resident_8007778C, {resident_80080750, self, 0, 0}, launch, resident_800518FC},
           {state, 2}},
          {"resident_80080750 answers nonzero",
           {state, 3},
           {resident_80080750, 1},
           {resident_8007778C, resident_80080750},
           only({main_state, 3})},
          {"nothing to do", {state, 4}, {}, {resident_8007778C, resident_800518FC}},
          {"mode 3 clears its hold flag", {{main_state, 3}, {self.u8(0x1B), 0x41}}, {}, {}, only({self.u8(0x1B), 1})},
          {"mode 3 calls resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()}});
}

TEST(GrabberVariant, PlaysMotionsUntilTheTargetTestPasses) {
    constexpr Address reference_point_test = 0x8012E87C;  // this variant's word for it: the target test
    // Two halves are in use: +0x40 counts the frames down and +0x42 arms a single call. On frame 1
    // the armed half is cleared even when 0x1F800207 is 14, outside the range from 15 to 18 held
    // at +0x74 and +0x76, and no call is made. With the gate clear it stays armed.
    constexpr Place countdown = self.u16(0x40);
    // The answer 0x10000 has a low half of 0 and counts as a failed test, so that case goes on to
    // choose a motion.
    play({"stage-b-01",
          0x801323A4,
          {self},
          {{sub_state, 1}, {gate, 1}, {countdown, {5, 1}}, {self.s16(0x74), {15, 18}}, frame_counter_1}},
         {{"found",
           {},
           {reference_point_test, 1},
           {{reference_point_test, self, 1}, {start_sequence, self, 0, 0}},
           only({state, {1, 0}})},
          {"chooses",
           {sub_state, 0},
           {reference_point_test, 0x10000},
           {reference_point_test, {0x8012F298, self}},
           only()},
          {"makes the call",
           {class_value, 18},
           {},
           {reference_point_test, {resident_80074590, 144, 0, 0}},
           only({countdown, {4, 0}})},
          {"no call", {class_value, 14}, {}, {reference_point_test}, only({countdown, {4, 0}})},
          {"the countdown runs out",
           {{countdown, 1}, {gate, 0}},
           {},
           {reference_point_test},
           only({{countdown, 0}, {sub_state, 0}})}});
}

TEST(GrabberVariant, ResetTestWholeAndCut) {
    constexpr Place ref_y = mem.s16(0x1F800162);
    // Both modules hold this test at the same address and must agree. A byte outside 15 to 20
    // answers 1 at once. Inside that range the answer is 1 only with y at -10000 or more and byte
    // +1 clear, so -10001 gives 0.
    for (const char* module : {"stage-b-01", "stage-b-17"})
        play({module, 0x8012F734, {self}, {{class_value, 15}, {ref_y, -10001}}},
             {{.name = "byte 14", .given = {class_value, 14}, .result = 1},
              {.name = "byte 21", .given = {class_value, 21}, .result = 1},
              {.name = "byte 15, y below -10000", .result = 0},
              {.name = "y at -10000, byte +1 clear", .given = {{class_value, 20}, {ref_y, -10000}}, .result = 1},
              {.name = "y at -10000, byte +1 set", .given = {{ref_y, -10000}, {gate, 3}}, .result = 0}});
}

// The press counter's early ends jump here. Its alias body holds only these two instructions.
TEST(GrabberVariant, BareReturnLeavesEverythingAsItWas) {
    constexpr Address reset_test_return = 0x8012D458;
    // The same values serve as input and as expectation, so a write to any of these registers or
    // to the halfword at +0x6C would show.
    const Values left = {{a3, self}, {v0, 0x1234}, {ra, reset_test_return}, {self.u16(0x6C), 0x305}};
    play({"stage-b-01", 0x8012CBCC, {}, left},
         {{.name = "returns", .calls = {}, .holds = only(left), .exit = reset_test_return}});
}

}  // namespace
}  // namespace test
