/*
 * Checks an emitter that watches another record and makes two resident calls when that record is
 * fast enough, or has a nonzero launch_phase, and carries request code 10. State 0 watches; a
 * successful call-out stores a cooldown picked by speed band and moves to state 1, which counts
 * down and returns to 0. The last test enters the stage-m-14 code midway, at the band lookup.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), watched = record(1);
constexpr Address resident_800489E4 = 0x800489E4, resident_8003116C = 0x8003116C;
constexpr Place state = self.u8(5), cooldown = self.u16(0x0E), x = self.u16(0x2E), y = self.s16(0x32),
                z = self.u16(0x36), speed = watched.s16(0x44), request_word = watched.u16(0x6A),
                launch_phase = watched.u8(0x145), scratchpad_height = mem.u16(0x1F8001A4),
                effect_cooldown_table = mem.u8(0x8011827C);

// The eight table bytes differ, so the stored cooldown tells which band was read. 0xF000 tests the
// sign of z, which must be passed on as -0x1000.
const Values placed{{state, 0},
                    {x, 1200},
                    {y, -40},
                    {z, 0xF000},
                    {scratchpad_height, 77},
                    {request_word, 0x0A00},
                    {effect_cooldown_table, {11, 12, 13, 14, 15, 16, 17, 0}}};
// The second call's height is the scratchpad's 77, not the record's own y of -40, which goes to
// the first call only. The ra values pin each call to its place in the routine.
const Calls calls_out{{resident_800489E4, self, -40, with({ra, 0x8010BC10 + 0x90})},
                      {resident_8003116C, 13, halves({any, 1200, any, 77, any, -0x1000}), -50, with({ra, 0x8010BCD0})}};

Values cooling(u16 frames) { return {{state, 1}, {cooldown, frames}}; }

// The band is the speed's magnitude divided by 2048, at most 7: -7000 gives 3 and so cooldown 14,
// and 30000 would give 14 but is held at 7. -32768 has no positive 16-bit counterpart; used as it
// is, it would index -16, the byte at 0x8011826C, which is set to 99 to reveal such a read.
TEST(SpeedGatedEmitter, CallsOutWhenTheWatchedActorIsFastWithRequestCode10) {
    play({"stage-m-01", 0x8010BC10, {self, watched}, placed, {resident_800489E4, 1}},
         {
             {"2047 is too slow", {speed, 2047}, {}, {}, only()},
             {"2048 is fast enough: band 1", {speed, 2048}, {}, calls_out, only(cooling(12))},
             {"so is -4095", {speed, -4095}, {}, calls_out, only(cooling(12))},
             {"a nonzero launch_phase counts at speed 0: band 0",
              {{speed, 0}, {launch_phase, 1}},
              {},
              calls_out,
              only(cooling(11))},
             {"14336 is the last band", {speed, 14336}, {}, calls_out, only(cooling(0))},
             {"and faster stays in it", {speed, 30000}, {}, calls_out, only(cooling(0))},
             {"-32768 with a nonzero launch_phase counts as the fastest, not before the table",
              {{speed, -32768}, {launch_phase, 1}, {mem.u8(0x8011826C), 99}},
              {},
              calls_out,
              only(cooling(0))},
             {"band 3", {speed, -7000}, {}, calls_out, only(cooling(14))},
             {"only bits 8-11 of the request word count",
              {{speed, 3000}, {request_word, 0x8AFF}},
              {},
              calls_out,
              only(cooling(12))},
             {"another request code", {{speed, 3000}, {request_word, 0x0B00}}, {}, {}, only()},
             {"resident_800489E4 answers 0: it goes on watching",
              {speed, 3000},
              {resident_800489E4, 0},
              {calls_out[0]},
              only()},
         });
}

// The count is lowered before it is tested for zero, so 1 ends the wait in this call, while 0
// becomes 0xFFFF and goes on waiting.
TEST(SpeedGatedEmitter, CoolsDownAndStops) {
    play({"stage-m-01", 0x8010BC10, {self, watched}, {{speed, 9000}, {request_word, 0x0A00}}},
         {
             {"counts down", cooling(5), {}, {}, only({cooldown, 4})},
             {"the last frame makes it watch again", cooling(1), {}, {}, only({{cooldown, 0}, {state, 0}})},
             {"a cooldown of 0 wraps", cooling(0), {}, {}, only({cooldown, 0xFFFF})},
             {"another state stops it", {{state, 2}, {cooldown, 3}}, {}, {}, only()},
         });
}

TEST(SpeedGatedEmitter, StageM14ResumesAtTheBandTest) {
    constexpr Address back = 0x80109000;
    // The entry lies past both calls, so registers and stack must hold what the routine would have
    // set up: the record in s0, the speed in s1, the return address at stack offset 56. Speed 5000
    // falls in band 2, hence cooldown 3.
    play({"stage-m-14",
          0x8010BCDC,
          {},
          {{s0, self}, {s1, 5000}, {stack.u32(56), back}, {effect_cooldown_table, {1, 2, 3}}}},
         {{"the band of the speed gives the cooldown",
           {},
           {},
           {},
           only({cooldown, 3}),
           any,
           any_stores(),
           {etc},
           back}});
}

}  // namespace
}  // namespace test
