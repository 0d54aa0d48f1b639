/*
 * Plays four routines of the stage-b-01 image that change an object's speed, with five, four,
 * three and two states. In each of them sub_state picks the block, and sub_state 0 sets up the
 * speed and counters and then runs on into the next state within the same call. Expected values
 * after a start therefore hold the start's push and one ordinary step together. Some tests check
 * calls and results, others the order in which fields are read and written. The three-state and
 * two-state routines end in the same kind of state, so one loop checks both.
 */
#include "tests/overlays/stage-b/large-record-motions/records.h"

namespace test::motions {
namespace {

constexpr Address resident_80054E24 = 0x80054E24, resident_80055824 = 0x80055824;
// Here vertical_speed is +0x4A, while the sixteen-state tests use that name for +0x50, so rows
// can't be copied between the two without changing it. Several names are second names for shared
// places: call_counter is half_40, step_counter is half_42 and direction_flag is side.
constexpr Place input = self.s16(0x142), vertical_speed = self.s16(0x4A), mark_16A = self.u8(0x16A),
                byte_144 = self.u8(0x144), accumulator = self.s16(0x14E), call_counter = half_40,
                step_counter = half_42, direction_flag = side, byte_07 = self.u8(7);
// One block address for each sub_state from 0 to 4. The scene for the five-state routine needs it
// because the routine jumps through this table; the other scenes here do without one.
const Values state_table{mem.u32(0x80109CBC), {0x80114164, 0x801141F4, 0x801142C4, 0x801143C0, 0x801144BC}};

// The mode reaches only the first of the three calls, as its second argument. The five-state
// routine passes 0 while it builds up speed and 1 in its state 3.
Calls motion_calls(int mode) { return {{resident_80056B48, self, mode}, resident_80055D5C, resident_80076D68}; }
// Builds a row that pins the speed and nothing else, for cases where one number tells the branches
// apart. It lists no calls, although the routine makes some, so use a full row when the calls
// matter.
Row speed_becomes(const char* name, Values given, int result) {
    return {.name = name, .given = given, .holds = {speed, result}};
}

// State 1 lowers the speed by four times +0x58 and stops at -16384: from -16000 with 200 the sum
// is -16800, which is cut. State 2 adds four times the input and keeps the speed at or below
// -6144: -9000 with 640 gives -6440, and 0 becomes -6144. State 3 adds 128 to the speed, up to 0,
// and 512 to the vertical speed, up to 15872, which moves y by 62.
TEST(FiveStateRoutine, RunsItsStates) {
    // A call counter at 12 brings the call with 131 and restarts at 0, while the state 2 row
    // begins at 11 and expects no such call. An input of 640 still stays in state 2; 641 begins
    // state 3. In state 3, resident_8005444C is called once the vertical speed is above 0: -512
    // comes to exactly 0, so that row leaves it out. The last state waits while resident_80076D68
    // answers 2, still writing 6 to +0x16A; the row that ends expects no 6 there.
    play({"stage-b-01", 0x8011411C, {self}, state_table},
         {
             {"starts",
              {{call_counter, 12},
               {vertical_speed, 1},
               {mem.u16(0x800E802E), 1},
               {mem.u16(0x800E8094), 1},
               {self.u8(0x145), {1, 1}}},
              {},
              {{resident_80074590, 130, 0, 0},
               resident_80053D90,
               {resident_80054E24, self, 1, 0},
               motion_calls(0),
               resident_8005444C,
               {resident_80056C00, self, 1},
               resident_800551C4},
              only({{mark_16A, 6},
                    {sub_state, 1},
                    {speed, -4096},
                    {call_counter, 1},
                    {vertical_speed, 0},
                    {kind_active_byte, 2},
                    {y, 8},
                    {self.u8(0x145), {0, 0, 1, 0, 1, 1}},
                    {mem.u8(0x800E800B), 22},
                    {mem.u16(0x800E802E), 0},
                    {mem.u16(0x800E8094), 0}})},
             {"calls with 131",
              {{sub_state, 1}, {call_counter, 12}, {half_58, 10}},
              {},
              {{resident_80074590, 131, 0, 0}, etc},
              {{call_counter, 0}, {speed, -40}}},
             speed_becomes("at least -16384", {{sub_state, 1}, {speed, -16000}, {half_58, 200}}, -16384),
             {.name = "+0x29 set, +0x142 at 0", .given = {{sub_state, 1}, {flag_29, 1}}, .holds = {sub_state, 2}},
             {"state 2",
              {{sub_state, 2}, {flag_29, 1}, {input, 640}, {speed, -9000}, {call_counter, 11}},
              {},
              {motion_calls(0), resident_8005444C, resident_80056C00, resident_800551C4},
              {{sub_state, 2}, {speed, -6440}}},
             speed_becomes("at most -6144", {sub_state, 2}, -6144),
             {"state 3 begins",
              {{sub_state, {2, 1}}, {flag_29, 1}, {input, 641}},
              {},
              {etc, {resident_object_change_state, self, 105, 6}, resident_800551C4},
              {{sub_state, {3, 0}},
               {speed, -9728},
               {vertical_speed, -9728},
               {kind_active_byte, 3},
               {self.s16(0x172), 60}}},
             {"vertical speed below 0",
              {{sub_state, 3}, {speed, -129}, {vertical_speed, -512}},
              {},
              {motion_calls(1), resident_800551C4},
              only({{mark_16A, 6}, {speed, -1}, {vertical_speed, 0}})},
             {"vertical speed above 0",
              {{sub_state, 3}, {speed, -100}, {vertical_speed, 15500}},
              {},
              {motion_calls(1), resident_8005444C, resident_800551C4},
              {{speed, 0}, {vertical_speed, 15872}, {y, 62}, {byte_144, 1}, {byte_07, 1}}},
             {"+0x29 set",
              {{sub_state, 3}, {flag_29, 1}},
              {},
              {etc,
               resident_8005314C,
               resident_80054198,
               {resident_object_change_state, self, 102, 4},
               resident_800551C4},
              {{sub_state, 4}, {byte_144, 0}}},
             {"final state waits",
              {sub_state, 4},
              {resident_80076D68, 2},
              {resident_80076D68, resident_800551C4},
              only({mark_16A, 6})},
             {"ends", {state, {9, 4, 1}}, {}, {resident_80076D68, resident_800551C4}, only({state, {0, 0, 0}})},
         });
}

// Pins the order of reads around the product: +0x29 first, then the vertical speed, the speed and
// the 32-bit word at +0x30, which is then stored back. The results of the same case are checked in
// the next test, where y ends at 9.
TEST(FourStateRoutine, MultipliesTheVerticalSpeedByTheSpeed) {
    const Values bits_0x4000_in_state_1{{sub_state, 1}, {flag_29, 1}, {self.u16(0x6A), 0x4100}, {mark_16A, 8}};
    play({"stage-b-01", 0x801144FC, {self}}, {{.name = "moving state",
                                               .given = {bits_0x4000_in_state_1, {speed, 1024}, {vertical_speed, -64}},
                                               .accesses = {etc, load(flag_29), load(vertical_speed), load(speed),
                                                            load(self.u32(0x30)), store(self.u32(0x30)), etc}}});
}

// The start pushes the speed by 512 and state 1 then adds another 512 in the same call, both in
// the direction of the speed, not of the direction flag: 300 becomes 812 and then 1324 even with
// the flag at 1. The flag decides when the speed is 0, as in the row that ends at -512. State 1
// holds the speed at -9216, so -9000 less 512 does not go through to -9512.
TEST(FourStateRoutine, RunsItsStates) {
    // +0x29 has to be set, or state 1 takes its step back and never gets to look at +0x6A. In
    // 0x4100 bits 12 to 15 are 4; the row with 0x5000 lists its value after this group so that it
    // replaces it. +0x16A starts at 8 so that rows can tell a cleared mark from one left alone.
    const Values bits_0x4000_in_state_1{{sub_state, 1}, {flag_29, 1}, {self.u16(0x6A), 0x4100}, {mark_16A, 8}};
    // In the first row y is 26 at the second call of resident_8005444C but 8 at the end: the start
    // has cleared +0x29, so the step of 18 is tried and then taken back. While bits 12 to 15 of
    // +0x6A are 4, an answer from resident_80055824 moves the object to state 2 with its lower
    // state bytes at 0. With +0x148 set, that call isn't made and sub_state stays 1, but the mark
    // at +0x16A is still cleared.
    play(
        {"stage-b-01", 0x801144FC, {self}},
        {
            {"starts by its direction flag",
             {{direction_flag, 1}, {flag_29, 1}},
             {},
             {{resident_80074590, 130},
              resident_80053D90,
              {resident_80054E24, self, 1, 0},
              resident_8005444C,
              motion_calls(1),
              {resident_8005444C, self, with({y, 26})},
              {resident_80056C00, self, 0},
              resident_800551C4},
             only({{speed, -5632}, {flag_29, 0}, {sub_state, 1}, {call_counter, 1}, {y, 8}, {self.u8(0x149), {3, 3}}})},
            speed_becomes("or pushed from its speed", {{speed, 300}, {direction_flag, 1}}, 1324),
            speed_becomes("or by its input", {{speed, 300}, {input, -3}}, -5122),
            speed_becomes("from speed 0", {{sub_state, 1}, {direction_flag, 1}}, -512),
            {.name = "+0x29 clear: the step back, y read before the speed",
             .given = {{sub_state, 1}, {speed, 300}},
             .accesses = {etc, load(y), load(speed), store(y, 8), etc, resident_8005444C, load(flag_29), load(y),
                          load(speed), store(y, 0), etc}},
            speed_becomes("limited to -9216", {{sub_state, 1}, {speed, -9000}}, -9216),
            {"moving state",
             {bits_0x4000_in_state_1, {speed, 1024}, {vertical_speed, -64}},
             {},
             {etc, {resident_80056C00, self, 1}, resident_80055824, resident_800551C4},
             only({{speed, 1536}, {call_counter, 1}, {y, 9}})},
            {"+0x148 set",
             {bits_0x4000_in_state_1, {self.u8(0x148), 1}},
             {},
             {etc, resident_80056C00, resident_800551C4},
             {{mark_16A, 0}, {sub_state, 1}}},
            {.name = "resident_80055824 answers",
             .given = bits_0x4000_in_state_1,
             .answers = {resident_80055824, 1},
             .holds = {{mark_16A, 0}, {state, {2, 0, 0}}}},
            {"+0x6A bits 12 to 15 not 0x4000",
             {bits_0x4000_in_state_1, {self.u16(0x6A), 0x5000}},
             {},
             {etc, {resident_object_change_state, self, 105, 6}, resident_800551C4},
             {{sub_state, 2}, {vertical_speed, -8192}}},
            {"state 3 begins",
             {{sub_state, {2, 1}}, {speed, 500}, {direction_flag, 1}, {byte_144, 2}, {flag_29, 1}},
             {},
             {etc, {resident_object_change_state, self, 102, 4}, resident_800551C4},
             {{speed, -372}, {vertical_speed, 800}, {byte_144, 2}, {sub_state, 3}}},
            {"final state waits",
             {sub_state, 3},
             {resident_80076D68, 2},
             {resident_80076D68, resident_800551C4},
             only()},
            {"ends",
             {{state, {9, 3, 1}}, {mark_16A, 8}},
             {},
             {resident_80076D68, resident_800551C4},
             only({{state, {0, 0, 0}}, {mark_16A, 0}})},
        });
}

// State 1 moves the speed by 128 and halves it once the step counter, counted up first, is above
// 20. A counter of 19 becomes 20 and does not halve; 20 becomes 21 and does. There -3 becomes -131
// and then -65, so the halving rounds toward 0. The accumulator rounds the other way: -133 shifted
// right by 4 is -9, not -8.
TEST(ThreeStateSpeedRoutine, State1PassesOnAtBit0x80OfItsFlagByteAndHalvesTheSpeedAbove20Steps) {
    // The scene enters state 1, and rows that test the start set sub_state back to 0. The step
    // counter starts at 30 there and ends at 1, which shows that it is cleared before state 1
    // counts it; left at 30, it would bring the halving. From a speed of -1 the start pushes by
    // 1024 and state 1 adds 128 more: -1153, or -0x481. An answer from resident_800532A0 keeps the
    // routine in state 1 although bit 0x80 is set.
    play({"stage-b-01", 0x801149B8, {self}, {sub_state, 1}},
         {
             {"starts",
              {{sub_state, 0}, {flag_29, 1}, {step_counter, 30}, {self.s16(0x48), {3, 9, -5}}},
              {},
              {resident_80053D90,
               {resident_80074590, 130},
               {resident_80054E24, self, 2, 0},
               {0x80054650, self, 0},
               resident_80055D5C,
               resident_80076D68,
               resident_8005444C,
               resident_800551C4},
              only({{sub_state, 1},
                    {flag_29, 0},
                    {step_counter, 1},
                    {call_counter, 1},
                    {byte_144, 1},
                    {vertical_speed, 0},
                    {speed, 0x1080},
                    {self.s32(0x2C), {6144, 24 << 16, -10240}}})},
             speed_becomes("a negative input", {{sub_state, 0}, {input, -1}}, -0x1201),
             speed_becomes("with its speed", {{sub_state, 0}, {speed, -1}}, -0x481),
             {"+0x61 set",
              {{self.u8(0x61), 1}, {self.u8(0x5F), 7}, {step_counter, 19}},
              {},
              {resident_80055D5C, resident_80076D68, resident_8005444C, resident_800551C4},
              {{self.u8(0x5F), 3}, {speed, -128}}},
             {"a step counter above 20",
              {{step_counter, 20}, {speed, -3}},
              {},
              {etc, {resident_80056D44, self, 0}, resident_800551C4},
              {speed, -65}},
             {"bit 0x80 of +0x29 set",
              {{flag_29, 0x80}, {speed, -5}, {step_counter, 9}, {byte_144, 1}},
              {},
              {motion_calls(1), resident_8005444C, resident_8005314C, resident_800532A0, resident_800551C4,
               resident_800551C4},
              only({{y, 10},
                    {step_counter, 0},
                    {call_counter, 1},
                    {speed, -133},
                    {direction_flag, 1},
                    {accumulator, -9},
                    {sub_state, 2},
                    {flags_177, 1},
                    {byte_144, 0}})},
             {"resident_800532A0 answers",
              {flag_29, 0x80},
              {resident_800532A0, 1},
              {etc, resident_800532A0, resident_800551C4, resident_800551C4},
              {sub_state, 1}},
         });
}

// Follows one start through into state 1. The loads and stores of different fields overlap, so
// code that finishes one field before it turns to the next gives the same values but fails here.
TEST(ThreeStateSpeedRoutine, State1ReadsEachFieldWhereTheGameDoes) {
    constexpr Place fine_x = self.u32(0x2C), fine_z = self.u32(0x34), byte_16B = self.u8(0x16B);
    // The step counter is stored only after +0x2C has been read, and +0x2C only after +0x34. The
    // byte at +0x16B is read between the last two stores. Near the end the input is read once and
    // the speed twice before the new speed is stored.
    play({"stage-b-01", 0x801149B8, {self}, {sub_state, 1}}, {{.name = "starts",
                                                               .given = {sub_state, 0},
                                                               .accesses = {etc,
                                                                            store(speed),
                                                                            load(sub_state),
                                                                            store(self.u8(0x144), 1),
                                                                            store(sub_state, 1),
                                                                            etc,
                                                                            load(step_counter),
                                                                            load(fine_x),
                                                                            store(step_counter),
                                                                            load(fine_z),
                                                                            store(fine_x),
                                                                            load(byte_16B),
                                                                            store(fine_z),
                                                                            etc,
                                                                            load(y),
                                                                            load(speed),
                                                                            store(y),
                                                                            etc,
                                                                            load(self.s16(0x142)),
                                                                            load(speed),
                                                                            load(speed),
                                                                            store(speed),
                                                                            etc}}});
}

// What the start is chosen by, the speed or the input, is not among the fields that get cleared.
// Swapping the reads and the clearing would leave the results alone, so just these access lists
// can catch it.
TEST(SpeedRoutines, ReadWhatTheStartIsChosenByBeforeClearingTheirCounters) {
    constexpr Place input = self.s16(0x142), accumulator = self.s16(0x14E);
    // Shared by the two-state and three-state routines, which clear these four fields in this same
    // order. The four-state routine is given its own shorter list below.
    const Accesses cleared = {store(accumulator, 0), store(flag_29, 0), store(call_counter, 0), store(step_counter, 0)};
    // the two-state routine reads its speed twice, then begins the routine with each field read before the stores
    // before its own
    play({"stage-b-01", 0x801150C4, {self}},
         {{.name = "two-state",
           .accesses = {etc, load(speed), load(speed), cleared, store(speed), store(direction_flag), load(flags_177),
                        load(speed), load(sub_state), store(flags_177), load(accumulator), store(sub_state),
                        store(accumulator), etc}}});
    // The input is read ahead of all four stores. What happens to the speed afterwards is left
    // open here and pinned in the row without input further down.
    play({"stage-b-01", 0x801149B8, {self}, {sub_state, 0}},
         {{.name = "three-state", .accesses = {etc, load(input), cleared, etc}}});
    // 54 is 0x36, the value of +5 that this routine treats as its own. State 2 reads the flags,
    // the speed and +0x29 before it stores the flags, and only then updates the accumulator.
    play({"stage-b-01", 0x801149B8, {self}, {{sub_state, 2}, {state, 54}}},
         {{.name = "state 2",
           .accesses = {etc, load(flags_177), load(speed), load(flag_29), store(flags_177), load(accumulator),
                        store(accumulator), etc}}});
    // y is read before +0x4A is cleared, and the input before +0x29 is. The etc between the two
    // pairs leaves room for the accesses in the middle.
    play({"stage-b-01", 0x801144FC, {self}},
         {{.name = "four-state",
           .accesses = {etc, load(y), store(self.s16(0x4A), 0), etc, load(input), store(flag_29, 0), etc}}});
    // without input, both read the speed twice before they store the new one
    play({"stage-b-01", 0x801149B8, {self}, {{sub_state, 0}, {speed, -100}}},
         {{.name = "three-state without input",
           .accesses = {etc, load(input), cleared, load(speed), load(speed), store(speed, -100 - 1024), etc}}});
    // The store expected here is the start's push alone, -612, before state 1 changes the speed
    // again. The three-state routine pushes by 1024 in the same place, so its row expects -1124.
    play(
        {"stage-b-01", 0x801144FC, {self}, {speed, -100}},
        {{.name = "four-state, +0x142 at 0",
          .accesses = {etc, load(input), store(flag_29, 0), load(speed), load(speed), store(speed, -100 - 512), etc}}});
}

// The push is 1536 and one step then takes 128 off it: 1408, or 0x580. The accumulator gets a
// sixteenth of the speed before that step, 1536 / 16 = 96, not 88. From -1 the same sum runs the
// other way: -1537 becomes -1409, or -0x581.
TEST(TwoStateSpeedRoutine, StartsWithAPush) {
    // Speed 0 counts as not negative, so a direction flag that was 1 is set to 0. With sub_state
    // at 2 the routine has no block to run: it makes its closing call and changes nothing.
    play({"stage-b-01", 0x801150C4, {self}},
         {
             {"speed 0 gives direction flag 0",
              {direction_flag, 1},
              {},
              {resident_80053D90, {resident_80074590, 130}, {resident_80054E24, self, 1, 0}, resident_80054E24, etc},
              only({{direction_flag, 0},
                    {accumulator, 96},
                    {speed, 0x580},
                    {sub_state, 1},
                    {call_counter, 1},
                    {y, 8},
                    {flags_177, 1}})},
             {.name = "speed -1 gives direction flag 1",
              .given = {speed, -1},
              .holds = {{direction_flag, 1}, {speed, -0x581}}},
             {"no sub-state", {sub_state, 2}, {}, {resident_800551C4}, only()},
         });
}

// With a small input the speed loses 128 toward 0; an input above 128 in size is added instead. So
// 500 with -128 gives 372, and with 129 it gives 629. A bit of 0x640 in the flag word raises both
// the limit and the loss to 160: an input of 160 gives 340. The speed can't cross 0 against the
// direction flag, so 500 with -501 stops at 0, and it is held at 9216.
TEST(SpeedRoutines, BothChangeTheSpeedAndEndAlike) {
    // Each entry is a routine with the value of +5 it treats as its own, the sub_state of its last
    // state and the second argument it gives resident_80054E24. All else in the loop must hold for
    // both, so a rule of one routine alone belongs in its own test.
    const struct {
        Address routine;
        int state, sub_state, argument_80054E24;
    } routines[] = {{0x801149B8, 0x36, 2, 2}, {0x801150C4, 0x37, 1, 1}};
    // 0x400 is one of the bits in 0x640. Bit 0x80 of +0x29 opens the checks that can end the
    // state, and the mark of 8 beside it lets the ending rows show that +0x16A is cleared.
    const Values rule_0x400{flag_word, 0x400}, with_flag_1{{direction_flag, 1}, {speed, -100}},
        bit_0x80_of_29{{flag_29, 0x80}, {mark_16A, 8}};
    // Ending resets both lower state bytes, the mark and the flags together. The next state is 2
    // when resident_80055824 answers, and 0 when the speed has run out or +0x5F is 2.
    const auto ended = [](int next) { return Values{{state, {next, 0, 0}}, {mark_16A, 0}, {flags_177, 0}}; };
    for (const auto& routine : routines) {
        // Named for the three-state routine, where this block is sub_state 2; in the two-state
        // routine it is sub_state 1. The calls are the same apart from the one argument.
        const Calls state_2_calls{{resident_80054E24, self, routine.argument_80054E24, 0},
                                  motion_calls(1),
                                  resident_8005444C,
                                  {resident_80056C00, self, 0},
                                  resident_800551C4};
        // Bits 0xF0 count only when input_bits and pad_buttons both have one; alone in input_bits
        // they change nothing and the speed still ends at 372. When +5 is not the routine's own
        // value, the accumulator and the flags stay at 0, and bit 0x80 of +0x29 no longer leads to
        // the checks for an end. A speed of 128 loses exactly 128 and ends the state in the same
        // call.
        play({"stage-b-01", routine.routine, {self}, {{state, {routine.state, routine.sub_state}}, {speed, 500}}},
             {
                 {.name = "an input within the limit",
                  .given = {input, -128},
                  .calls = state_2_calls,
                  .holds = only({{speed, 372}, {accumulator, 23}, {flags_177, 1}, {call_counter, 1}, {y, 8}}),
                  // the input once for its size and once to be added, around the flag word
                  .accesses = {etc, resident_8005444C, load(input), load(flag_word), load(input), etc}},
                 {"bits 0xF0 in both",
                  {{input_bits, 0x10}, {pad_buttons, 0x20}, {direction_flag, 1}},
                  {},
                  {{resident_80054E24, self, routine.argument_80054E24, 1}, etc},
                  {speed, -212}},
                 speed_becomes("a bit of 0xF0 in input_bits alone", {input_bits, 0x10}, 372),
                 speed_becomes("a larger input", {input, 129}, 629),
                 speed_becomes("a larger input against the speed", {input, -501}, 0),
                 speed_becomes("a larger input with direction flag 1", {with_flag_1, {input, 129}}, 0),
                 speed_becomes("limited to 9216", {{speed, 9100}, {input, 129}}, 9216),
                 speed_becomes("a bit of 0x640 set: the limit", {rule_0x400, {input, 160}}, 340),
                 speed_becomes("a bit of 0x640 set: a larger input", {rule_0x400, {input, 161}}, 597),
                 speed_becomes("a bit of 0x640 set: direction flag 1", {rule_0x400, with_flag_1, {input, -161}}, -197),
                 {"+5 other than its own",
                  {bit_0x80_of_29, {state, 9}},
                  {},
                  {etc, resident_80056C00, resident_800551C4},
                  {{accumulator, 0}, {flags_177, 0}}},
                 // The jump test finds the accumulator's growth, the speed of 372 shifted right by 4, in a0.
                 {"goes on",
                  bit_0x80_of_29,
                  {},
                  {etc, {resident_80055824, with({a0, 23})}, resident_800532A0, resident_800551C4},
                  {state, routine.state}},
                 {"resident_80055824 answers",
                  bit_0x80_of_29,
                  {resident_80055824, 1},
                  {etc, resident_80055824, resident_800551C4, resident_800551C4},
                  ended(2)},
                 {"speed 0",
                  {bit_0x80_of_29, {speed, 128}},
                  {},
                  {etc, resident_800532A0, {resident_80054198, self}, resident_800551C4},
                  ended(0)},
                 {"flag byte +0x5F at 2",
                  {bit_0x80_of_29, {self.u8(0x5F), 2}},
                  {},
                  {etc, resident_80054198, resident_800551C4},
                  ended(0)},
                 {"flag byte +0x5F at 3",
                  {bit_0x80_of_29, {self.u8(0x5F), 3}},
                  {},
                  {etc, resident_800532A0, resident_800551C4}},
             });
    }
}

}  // namespace
}  // namespace test::motions
