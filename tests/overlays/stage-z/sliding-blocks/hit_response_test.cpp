// A hit on a breakable block: it stands again, or it ends after a countdown.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), companion = record(2);
constexpr Address resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590, spawn_kind_3_or_5 = 0x801327F8;
// The damage byte is added to a total that lasts between hits. Step 0 takes the hit and step 1
// counts down to the end.
constexpr Place step = self.u8(6), damage = self.u8(7), damage_total = self.u16(0x64), countdown = self.u16(0x40);
constexpr Place shake_offset = self.u16(0x58);

TEST(HitResponse, StandsAgainOrEnds) {
    const Scene scene{"stage-z-01", 0x8012AA64, {self}, {{self.u32(0xC0), part}, {damage, 1}}};
    // Ending calls the spawn three times, with 0, 1 and 2, before resident_80074590. These calls
    // depend on byte +1 being set; the countdown starts either way.
    const Calls end_calls{{spawn_kind_3_or_5, self, 0},
                          {spawn_kind_3_or_5, self, 1},
                          {spawn_kind_3_or_5, self, 2},
                          {resident_80074590, 131, 0, 0}};
    // A total below 2 returns the block to main state 1. With speed 0 its phase becomes 0, but a
    // moving block gets 2, the running phase of slide_test, so its slide goes on. The total works
    // as a signed 16-bit value: 0xFFFF plus 2 is 1, still below 2. At 2 the countdown is set to 4
    // and the step to 1.
    play(scene,
         {{"total below 2, speed 0",
           {},
           {},
           {{resident_80051B04, part, 12, 37}, {resident_80074590, 130, 0, 0}},
           only({{damage_total, 1}, {self.u8(4), {1, 0}}, {self.u8(0), 1}})},
          {"total below 2, speed nonzero",
           {{self.s16(0x44), -5}, {self.u8(3), 0x38}},
           {},
           {{resident_80051B04, part, 12, 35}, resident_80074590},
           only({{damage_total, 1}, {self.u8(4), {1, 2}}, {self.u8(0), 1}})},
          {"total below 2 from a negative total",
           {{damage_total, 0xFFFF}, {damage, 2}},
           {},
           {resident_80051B04, resident_80074590},
           only({{damage_total, 1}, {self.u8(4), {1, 0}}, {self.u8(0), 1}})},
          {"total 2, byte +1 clear", {damage_total, 1}, {}, {}, only({{damage_total, 2}, {countdown, 4}, {step, 1}})},
          {"total 2, byte +1 set",
           {{damage, 2}, {self.u8(1), 1}},
           {},
           end_calls,
           only({{damage_total, 2}, {countdown, 4}, {step, 1}})}});
}

TEST(HitResponse, ShakesThenEnds) {
    // Step 1 is where the first test leaves an ending block, so a countdown of 4 reaches 0 on the
    // fourth run from here.
    const Scene scene{"stage-z-01", 0x8012AA64, {self}, {{step, 1}, {self.u32(0x10), companion}}};
    // The offset is written positive first and negated by a second store when the new countdown is
    // odd: 3 gives 60 then -60, 2 gives 60, 1 gives -30. At 0 the companion's +0x05 is cleared
    // before its +0x04 becomes 2, and the block's own state becomes 3 last. A zero companion
    // pointer skips the writes to the companion alone. A step other than 0 or 1 changes nothing.
    play(scene, {{.name = "countdown at 4",
                  .given = {countdown, 4},
                  .stores = {{countdown, 3}, {shake_offset, 60}, {shake_offset, -60}}},
                 {.name = "countdown at 3", .given = {countdown, 3}, .stores = {{countdown, 2}, {shake_offset, 60}}},
                 {.name = "countdown at 2",
                  .given = {countdown, 2},
                  .stores = {{countdown, 1}, {shake_offset, 30}, {shake_offset, -30}}},
                 {"the countdown reaching 0",
                  {{countdown, 1}, {companion.u8(4), {1, 5}}},
                  {},
                  {},
                  only({{countdown, 0}, {companion.u8(4), {2, 0}}, {self.u8(4), 3}})},
                 {.name = "the countdown reaching 0, the companion read once for its cue",
                  .given = {countdown, 1},
                  .accesses = {etc, store(countdown, 0), load(self.u32(0x10)), store(companion.u8(5), 0),
                               store(companion.u8(4), 2), store(self.u8(4), 3)}},
                 {"the countdown reaching 0 without a companion",
                  {{countdown, 1}, {self.u32(0x10), 0}},
                  {},
                  {},
                  only({{countdown, 0}, {self.u8(4), 3}})},
                 {"other step", {step, 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
