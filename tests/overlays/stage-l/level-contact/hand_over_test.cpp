/*
 * Checks the two sub-states of one stage L routine that prepare a record and later hand it to main
 * state 23. Sub-state 14 prepares and moves to 15. Sub-state 15 makes its waiting calls each run
 * and hands over only when resident_80076D68 answers 1. The rows also fix which fields must be
 * written before which calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place main_state = self.u8(5), sub_state = self.u8(6), bob_state = self.u8(7), half_4A = self.u16(0x4A),
                vertical_speed = self.u16(0x50), half_58 = self.u16(0x58), byte_145 = self.u8(0x145),
                byte_146 = self.u8(0x146), byte_165 = self.u8(0x165);
constexpr Address resident_80055E28 = 0x80055E28, resident_80055D5C = 0x80055D5C, resident_80055F48 = 0x80055F48,
                  resident_80053D90 = 0x80053D90, resident_object_change_state = 0x80054D14,
                  resident_800551C4 = 0x800551C4, resident_80076D68 = 0x80076D68, resident_80055844 = 0x80055844,
                  resident_80074590 = 0x80074590, resident_800538E0 = 0x800538E0;

TEST(StageLHandOver, PreparesWaitsAndHandsOver) {
    // Both outcomes of sub-state 15 begin with these three calls; the answer of the last one
    // decides whether the hand-over follows.
    const Calls waiting{{resident_80055E28, self, 1}, {resident_80055D5C, self}, {resident_80076D68, self}};
    // The fields that the hand-over clears start at nonzero values, so a missing store would show.
    const Values prepared{{sub_state, 15}, {half_4A, 5000}, {vertical_speed, 7}, {bob_state, 3}, {main_state, 9}};
    // The parameter is +0x4A alone, because it is the one field whose value differs between the
    // rows and between the calls of a single hand-over.
    const auto handed_over = [](int lowered_to) {
        return Values{{main_state, 23}, {sub_state, 1},      {bob_state, 0},
                      {byte_145, 1},    {vertical_speed, 0}, {half_4A, lowered_to}};
    };
    // The main state is handed over before resident_80055844 is asked, and +0x4A is lowered before the
    // resident_80074590 calls.
    const auto hand_over_calls = [&](int half_4A_before, int lowered_to) {
        // At resident_80055844 the half still has its old value; by the first resident_80074590
        // call it has been lowered, if that answer was nonzero.
        return waiting
               + Calls{{resident_80055844, with(handed_over(half_4A_before))},
                       {resident_80074590, 15, 0, 0, with({half_4A, lowered_to})},
                       {resident_80074590, 37, 0, 0},
                       {resident_object_change_state, self, 18, 4},
                       {resident_800538E0, self, self + 0x2C, 0},
                       {resident_800551C4, self}};
    };
    // Both answers default to 1, so a prepared record hands over unless a row says otherwise. The
    // half drops by 1024, or by 2048 with +0x165 set: 5000 becomes 3976 or 2952. It is unsigned,
    // so 512 - 1024 wraps to 65024. An answer of 0 from resident_80055844 leaves the half at 5000
    // but stops none of the later calls. In the preparation +0x58 keeps its 9 through
    // resident_80053D90 and is cleared before the state change.
    play({"stage-l", 0x8010AF4C, {self}, {}, {{resident_80076D68, 1}, {resident_80055844, 1}}},
         {
             {"another sub-state", {sub_state, 13}, {}, {}, only()},
             {"prepares",
              {{sub_state, 14}, {byte_146, 5}, {half_58, 9}},
              {},
              {{resident_80055E28, self, 1},
               {resident_80055D5C, self},
               {resident_80055F48, self, 0},
               {resident_80053D90, self, with({{sub_state, 15}, {byte_146, 0}, {half_58, 9}})},
               {resident_object_change_state, self, 22, 3, with({half_58, 0})},
               {resident_800551C4, self}},
              only({{sub_state, 15}, {byte_146, 0}, {half_58, 0}})},
             {"the wait call answers 2",
              {sub_state, 15},
              {resident_80076D68, 2},
              waiting + Calls{{resident_800551C4, self}},
              only()},
             {"the wait call answers 0",
              {sub_state, 15},
              {resident_80076D68, 0},
              waiting + Calls{{resident_800551C4, self}},
              only()},
             {.name = "hands over",
              .given = prepared,
              .calls = hand_over_calls(5000, 3976),
              .holds = only(handed_over(3976)),
              .stores = {{main_state, 23},
                         {sub_state, 1},
                         {bob_state, 0},
                         {byte_145, 1},
                         {vertical_speed, 0},
                         {half_4A, 3976}}},
             {"hands over with +0x165 set",
              {prepared, {byte_165, 1}},
              {},
              hand_over_calls(5000, 2952),
              only(handed_over(2952) + Values{{byte_165, 1}})},
             {"resident_80055844 answers 0",
              prepared,
              {resident_80055844, 0},
              hand_over_calls(5000, 5000),
              only(handed_over(5000))},
             {"the lowered value wraps",
              {prepared, {half_4A, 512}},
              {},
              hand_over_calls(512, 65024),
              only(handed_over(65024))},
         });
}

}  // namespace
}  // namespace test
