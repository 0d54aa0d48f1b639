/*
 * Checks a routine that makes its last call only if the word at +0x78 is not 0 and the test at
 * 0x800317CC does not answer 1. Both ways out early must leave the scratchpad as it was, so the
 * two scratchpad stores have to come after the test.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address position_tested_call = 0x8011353C, resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC,
                  resident_80027A4C = 0x80027A4C;
constexpr Place data_word = self.u32(0x78), scratch_1F800084 = mem.u32(0x1F800084),
                scratch_1F800088 = mem.u32(0x1F800088), scratch_1F800090 = mem.u32(0x1F800090),
                word_8011C6F0 = mem.u32(0x8011C6F0);
constexpr u32 data_address = 0x80150000;

// 0x55 and 0x66 differ from the values stored later, 0x180 and 0, so a store made too early or
// left out shows up.
const Values placed{{self.u16(0x2E), 100},     {self.u16(0x32), 0xFF38}, {self.u16(0x36), 300},
                    {data_word, data_address}, {word_8011C6F0, 0x7C00},  {scratch_1F800084, 0x180},
                    {scratch_1F800088, 0x55},  {scratch_1F800090, 0x66}};
// The halfwords at +0x2E, +0x32 and +0x36 lie four bytes apart in the record but are packed
// together in the frame, with 0xFF38 read as -200.
const Calls tested{{resident_800329E0, 6},
                   {resident_800317CC, -20,
                    with({{gte::data(0), xy(100, -200)},
                          {gte::data(1), 300},
                          {frame(40).s16(16), {100, -200, 300}},
                          {ra, 0x80113594}})}};

TEST(PositionTestedCall, CallsOnlyWhenTheTestPasses) {
    play({"stage-w-02", position_tested_call, {self}, placed},
         {
             {.name = "the test passes",
              .calls = {tested,
                        {resident_80027A4C, data_address, 0x7C00, 0x180,
                         with({{scratch_1F800088, 0x180}, {scratch_1F800090, 0}, {ra, 0x801135CC}})}},
              .holds = only({{scratch_1F800088, 0x180}, {scratch_1F800090, 0}}),
              .stores = {{scratch_1F800090, 0}, {scratch_1F800088, 0x180}}},
             // The scratchpad words stay as they were.
             {.name = "the test answers nonzero",
              .answers = {resident_800317CC, 1},
              .calls = tested,
              .holds = only(),
              .stores = {}},
             {.name = "no data word", .given = {data_word, 0}, .calls = {}, .holds = only(), .stores = {}},
         });
}

}  // namespace
}  // namespace test
