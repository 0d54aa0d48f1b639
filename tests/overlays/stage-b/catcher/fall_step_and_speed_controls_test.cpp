/*
 * Checks three stage B routines that move a single record: a fall step and two speed controls. A
 * table row sets up memory, and the routine's calls, final memory and result are compared with the
 * row. The routines share the slope value at +0x62, which a landing writes and the speed controls
 * add into the speed. The expected numbers pin down the exact steps, clamps and rounding.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place speed = self.s16(0x44), slope_value = self.s16(0x62), speed_latch = self.s16(0x66),
                mask = mem.u16(0x800ECF54);
// Puts 0x20 at 0x1F80016C and 0x80 at 0x1F80016E; the rows turn either input on by setting the
// same bit in mask.
const Values inputs{mem.u16(0x1F80016C), {0x20, 0x80}};

TEST(CatcherFallStep, LandsOrFalls) {
    constexpr Address heading_probe = 0x801322A8;  // stage B: "the ground probe"
    constexpr Address resident_80049674 = 0x80049674;
    constexpr Place landing_latch = self.u8(0x29), y = self.s16(0x32), fall_speed = self.s16(0x68),
                    ground_result = mem.u16(0x1F8001A6);
    // A step adds 16 to y before the probe, which gets 300 - 128 = 172 as its height argument.
    // Without a landing the speed gains 768, up to 12288, and y gains speed / 256: 12000 becomes
    // 12288, so y ends at 16 + 48 = 64.
    play({"stage-b-35",
          0x8012A480,
          {self},
          {{self.s16(0x84), {128, 300}}, {fall_speed, 12000}, {mem.s16(0x1F8001A2), 7}}},
         {
             {"on the ground", {landing_latch, 0x81}, {}, {}, only({{fall_speed, 0}, {a1, 0}}), 0x81},
             {.name = "falls",
              .calls = {{heading_probe, self, 0, 172, with({y, 16})}},
              .holds = only({{fall_speed, 12288}, {y, 64}}),
              .result = 0,
              .accesses = {load(landing_latch), load(y), load(self.s16(0x86)), load(self.s16(0x84)), store(y, 16),
                           heading_probe, etc}},
             {.name = "lands",
              .given = {ground_result, 0x700},
              .answers = {heading_probe, 1},
              .calls = {heading_probe, resident_80049674},
              .holds = only({{landing_latch, 0x81}, {slope_value, 7}, {fall_speed, 0}, {y, 16}}),
              .result = 0x81,
              .accesses = {etc, load(ground_result), load(landing_latch, 1), store(landing_latch, 0x81),
                           resident_80049674, etc}},
             {"bit 15 and kind 7",
              {{ground_result, 0x8700}, {fall_speed, 0}},
              {heading_probe, 2},
              {heading_probe},
              only({{self.u8(0x5F), 255}, {fall_speed, 768}, {y, 19}}),
              0},
         });
}

TEST(CatcherSpeedControls, KeepItsSpeedInRange) {
    constexpr Place direction = self.u8(0xBE);
    // Below 4096 the speed gains 256, plus 128 for bit 0x80, negated when direction is set: -(256
    // + 128) = -384. Once latched, its size stays within 4096 to 6144.
    play({"stage-b-01", 0x8012A598, {self}, inputs},
         {
             {"slow start", {speed, 1000}, {}, {}, only({speed, 1256}), 1},
             {"latched: snaps to 4096", {{speed, 1000}, {speed_latch, 1}}, {}, {}, only({speed, 4096})},
             {"direction set", {{direction, 1}, {mask, 0x80}}, {}, {}, only({speed, -384})},
             {"latches at 4096 or more", {{speed, 6000}, {mask, 0x80}}, {}, {}, only({speed_latch, 1})},
             {"both inputs", {{speed, 5000}, {slope_value, 10}, {mask, 0xA0}}, {}, {}, {speed, 5138}},
             {"top speed",
              {{direction, 1}, {speed, -6000}, {slope_value, -200}},
              {},
              {},
              {{speed, -6144}, {speed_latch, 1}}},
         });
    // Speeds are negative here, latched between -13312 and -8192. Slope is halved rounding down,
    // so -7 takes -9000 to -9004.
    play({"stage-b-01", 0x8012A714, {self, 2}, inputs},
         {
             {"slow start", {}, {}, {}, only({speed, -96}), 1},
             {"bit 0 set", {{a1, 3}, {mask, 0x20}, {speed, -9000}}, {}, {}, {{speed, -8936}, {speed_latch, 1}}},
             {"bit 1 clear", {{a1, 0}, {mask, 0x20}, {slope_value, -7}, {speed, -9000}}, {}, {}, {speed, -9004}},
             {"its least speed", {{slope_value, 400}, {speed, -8200}, {speed_latch, 1}}, {}, {}, {speed, -8192}},
             {"its top speed", {{mask, 0x80}, {speed, -13200}}, {}, {}, {speed, -13312}},
         });
}

}  // namespace
}  // namespace test
