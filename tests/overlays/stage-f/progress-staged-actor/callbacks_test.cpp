/*
 * Runs nine small routines between 0x8012A90C and 0x8012AB5C, each alone on one record. They read
 * a flag, a kept value or a progress byte, store what follows from it and report the outcome as a
 * small number: 2 or 3 in most of them, 0 or 1 in the last two. Some also write stage and
 * sub_state, through which they steer the staged actor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8004D650 = 0x8004D650, resident_8004ED94 = 0x8004ED94, resident_8004D4F4 = 0x8004D4F4;
constexpr Place stage = self.u8(0x5E), flag_62 = self.u16(0x62), pending_value = self.u16(0x60), sub_state = self.u8(6);
constexpr Place progress_800BF935 = mem.u8(0x800BF935), progress_800BFA2A = mem.u8(0x800BFA2A),
                progress_800BFB2A = mem.u8(0x800BFB2A), progress_800BFA2F = mem.u8(0x800BFA2F);

TEST(ProgressStagedCallbacks, Flag62) {
    // The flag is consumed when it is seen: the halfword goes to 0 with the answer 3, so a second
    // call would answer 2. The value 0x8000 shows that the high byte counts too.
    play({"stage-f-01", 0x8012A90C, {self}},
         {
             {"no flag", {}, {}, {}, only(), 2},
             {"flagged, taken once", {flag_62, 0x8000}, {}, {}, only({flag_62, 0}), 3},
         });
    // 0xFFFF marks an empty place. Another value is passed on sign-extended, so 0xFFFE arrives as
    // -2, and the place is then set back to 0xFFFF so that it is handed over once.
    play({"stage-f-01", 0x8012AAE4, {self}}, {
                                                 {"nothing kept", {pending_value, 0xFFFF}, {}, {}, only(), 2},
                                                 {"a value kept",
                                                  {pending_value, 0xFFFE},
                                                  {},
                                                  {{resident_8004D4F4, -2, 1}},
                                                  only({pending_value, 0xFFFF}),
                                                  3},
                                             });
}

TEST(ProgressStagedCallbacks, ProgressCounts) {
    // Bit 0x02 is added and the other bits stay: 0x41 becomes 0x43. The values left in a1 and v1
    // are part of the expected result.
    play({"stage-f-01", 0x8012A930, {self}, {progress_800BF935, 0x41}},
         {
             {"0x800BFB2A at 0", {}, {}, {}, only(), 2},
             {"0x800BFB2A nonzero",
              {progress_800BFB2A, 1},
              {},
              {},
              only({{progress_800BF935, 0x43}, {stage, 3}, {a1, 0x800BF870}, {v1, 3}}),
              3},
         });
    // The byte grows by 11 in these cases and is stored before the call. 18 gives 29, which is
    // short; 19 gives 30, which sets stage 4 and answers 3. The limit is tested on the stored
    // byte, so 250 wraps to 5 and counts as short.
    play({"stage-f-01", 0x8012A96C, {self}, {progress_800BFB2A, 10}},
         {
             {"short of the limit",
              {progress_800BFA2A, 18},
              {},
              {{resident_8004D650, 118, 10, with({progress_800BFA2A, 29})}},
              only({progress_800BFA2A, 29}),
              2},
             {"limit reached",
              {progress_800BFA2A, 19},
              {},
              {resident_8004D650},
              only({{progress_800BFA2A, 30}, {stage, 4}}),
              3},
             {"the byte wraps", {progress_800BFA2A, 250}, {}, {resident_8004D650}, only({progress_800BFA2A, 5}), 2},
         });
    // The answers run the other way from the routine before: 3 means too few, with no call, and 2
    // means that both calls were made.
    play({"stage-f-01", 0x8012A9DC, {self}}, {
                                                 {"nine", {progress_800BFB2A, 9}, {}, {}, only(), 3},
                                                 {"ten",
                                                  {progress_800BFB2A, 10},
                                                  {},
                                                  {{resident_8004D650, 118, 10}, {resident_8004ED94, 93, 65}},
                                                  only(),
                                                  2},
                                             });
}

TEST(ProgressStagedCallbacks, CountOf0x800BFA2F) {
    // Nonzero beforehand, so that the resets on the fifth count show as stores.
    const Values earlier_values = {{self.u8(0), 1}, {self.u8(0x5F), 1}, {stage, 4}, {sub_state, 7}};
    // Only a new value of exactly 5 starts stage 9; 6 and the wrap from 255 to 0 merely count.
    // sub_state must go to 0 with it, because stage 9 uses it as its step, and 0x5F because it is
    // that stage's turn flag.
    play({"stage-f-01", 0x8012AA28, {self}, earlier_values},
         {
             {"fourth", {progress_800BFA2F, 3}, {}, {}, only({progress_800BFA2F, 4}), 2},
             {"fifth: stage 9",
              {progress_800BFA2F, 4},
              {},
              {},
              only({{progress_800BFA2F, 5}, {self.u8(0), 2}, {self.u8(0x5F), 0}, {stage, 9}, {sub_state, 0}}),
              3},
             {"sixth", {progress_800BFA2F, 5}, {}, {}, only({progress_800BFA2F, 6}), 2},
             {"wraps", {progress_800BFA2F, 255}, {}, {}, only({progress_800BFA2F, 0}), 2},
         });
    // This routine moves the byte on from 5, the value that the fifth count above leaves, and does
    // not touch 4.
    play({"stage-f-01", 0x8012AB5C, {self}},
         {
             {"four stays", {progress_800BFA2F, 4}, {}, {}, only(), 2},
             {"five to six", {progress_800BFA2F, 5}, {}, {}, {{progress_800BFA2F, 6}, {a0, 0x800BF870}}, 3},
         });
}

TEST(ProgressStagedCallbacks, StepAndPhaseMarker) {
    play({"stage-f-01", 0x8012AB2C, {self}, {sub_state, 2}}, {{"next step", {}, {}, {}, only({sub_state, 3}), 1}});
    // The byte is zero-extended and the halfword sign-extended before they are compared. 255
    // against 0xFFFF is therefore 255 against -1 and differs, while 255 against 255 matches.
    play({"stage-f-01", 0x8012AB44, {self}},
         {
             {"equal", {{self.u8(0xBF), 3}, {self.u16(0x72), 3}}, {}, {}, only(), 1},
             {"differ", {{self.u8(0xBF), 3}, {self.u16(0x72), 4}}, {}, {}, only(), 0},
             {"a halfword of -1 never matches", {{self.u8(0xBF), 255}, {self.u16(0x72), 0xFFFF}}, {}, {}, only(), 0},
             {"255 matches", {{self.u8(0xBF), 255}, {self.u16(0x72), 255}}, {}, {}, only(), 1},
         });
}

}  // namespace
}  // namespace test
