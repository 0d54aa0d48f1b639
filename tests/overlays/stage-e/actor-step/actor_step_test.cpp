/*
 * Checks a stage-e routine that steps an actor, then asks two resident tests in turn whether to
 * send it back to main state 0. The heading from scratch memory and the cleared +0x29 are expected
 * whichever way the tests answer. The two state bytes are cleared when one of the tests answers
 * non-zero, and that answer becomes the routine's result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address step_and_test = 0x80119F10, travel_step = 0x80116620, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760;
constexpr Address resident_800493E8 = 0x800493E8, resident_80049250 = 0x80049250;
constexpr Place main_state = self.u8(5), sub_state = self.u8(6), flag_29 = self.u8(0x29),
                target_heading = self.u16(0x64);
constexpr Place scratch_1F8001A0 = mem.u16(0x1F8001A0);

TEST(StageEActorStep, EitherTestPutsTheActorBackIntoMainStateZero) {
    // These starting values differ from the ones in reset, so a missed store shows.
    const Values given{{main_state, 4}, {sub_state, 2}, {flag_29, 1}, {scratch_1F8001A0, 0x9ABC}};
    const Values reset{{main_state, 0}, {sub_state, 0}, {flag_29, 0}, {target_heading, 0x9ABC}};
    // The heading must be stored before resident_800493E8 runs, which the with(...) on that call
    // checks. The answer 0x10000 has its low 16 bits clear, so a result narrowed to a halfword
    // would read as 0 and miss the reset.
    play({"stage-e-01", step_and_test, {self}, given},
         {
             {"neither holds",
              {},
              {},
              {{travel_step, self},
               {resident_8004766C, self},
               {resident_80049760, self},
               {resident_800493E8, self, 0, -90},
               {resident_80049250, self, 0, 90}},
              only({{flag_29, 0}, {target_heading, 0x9ABC}}),
              0,
              {{target_heading, 0x9ABC}, {flag_29, 0}}},
             {"resident_800493E8 holds, resident_80049250 is not asked",
              {},
              {resident_800493E8, 7},
              {travel_step, resident_8004766C, resident_80049760, {resident_800493E8, with({target_heading, 0x9ABC})}},
              only(reset),
              7},
             {"resident_80049250 holds",
              {},
              {resident_80049250, 0x10000},
              {etc, resident_80049250},
              only(reset),
              0x10000},
         });
}

}  // namespace
}  // namespace test
