/*
 * Checks a routine that moves a record along its heading and, when asked, probes the point in
 * front of it. The step adds the speed to the position through cosine and sine, and with its
 * second argument set it calls the probe and passes the answer on. The probe turns heading and
 * distance into an offset and hands that to the push-out. Each row changes a few of the shared
 * starting values and names the calls, memory and answer expected.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address step_ahead = 0x80130E20, probe_ahead = 0x80130EBC, push_out = 0x8012EE08, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
constexpr Place x = self.s32(0x2C), z = self.s32(0x34), speed = self.s16(0x44), heading = self.s16(0x56),
                probe_distance = self.s16(0x80), half_84 = self.u16(0x84), half_86 = self.u16(0x86);

TEST(MoveAlongHeading, MovesBySpeedAndProbesOnlyWhenAsked) {
    // Speed 0x100 at heading 0 adds 0x10000 to x: 256 times a cosine of 4096, divided by 16. The z
    // term is subtracted, so at heading 1024 a speed of -16 raises z by 0x1000.
    play({"stage-f-01", step_ahead, {self, 0}, {{x, 0x50000}, {z, 0x70000}, {speed, 0x100}}},
         {
             {"heading 0: along +x only", {}, {}, {resident_cos, resident_sin}, only({{x, 0x60000}, {z, 0x70000}}), 0},
             {"a quarter turn, backwards: z grows",
              {{heading, 1024}, {speed, -16}},
              {},
              {resident_cos, resident_sin},
              {{z, 0x71000}},
              0},
             {"asked to probe, pushed",
              {a1, 1},
              {probe_ahead, 1},
              {resident_cos, resident_sin, {probe_ahead, self}},
              {{x, 0x60000}},
              1},
             {"asked to probe, the push-out answers 0",
              {a1, 1},
              {probe_ahead, 0},
              {resident_cos, resident_sin, probe_ahead},
              {},
              0},
         });
    // Stage G's copy, in each of its modules that share these routines.
    for (const char* module : {"stage-g-01", "stage-g-02", "stage-g-13"}) {
        play({module, 0x8010A73C, {self, 1}, {{speed, 0x100}}},
             {{"its own probe", {}, {0x8010A7D8, 1}, {resident_cos, resident_sin, 0x8010A7D8}, {{x, 0x10000}}, 1}});
    }
}

TEST(ProbeAhead, HandsThePointAheadToThePushOut) {
    const Call pushed{push_out, self + 0x2C, halves({0, 20, -100}), 1};
    // The probe height is half_86 less half_84: 30 - 10 gives 20, and 30 - 40 gives -10, which has
    // to stay signed. A push-out answer of 7 comes back as 1.
    play({"stage-f-01", probe_ahead, {self}, {{heading, 1024}, {probe_distance, 100}, {half_84, 10}, {half_86, 30}}},
         {
             {"a quarter turn: z -100", {}, {push_out, 1}, {resident_sin, resident_cos, pushed}, {}, 1},
             {"any nonzero answer is 1", {}, {push_out, 7}, {resident_sin, resident_cos, pushed}, {}, 1},
             {"the push-out answers 0", {}, {push_out, 0}, {resident_sin, resident_cos, push_out}, {}, 0},
             {"a negative probe height",
              {{half_84, 40}, {heading, 0}},
              {push_out, 0},
              {resident_sin, resident_cos, {push_out, self + 0x2C, halves({100, -10, 0}), 1}},
              {},
              0},
         });
}

}  // namespace
}  // namespace test
