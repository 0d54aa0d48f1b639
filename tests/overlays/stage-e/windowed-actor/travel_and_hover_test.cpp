/*
 * Tests two movement routines that the actor's states build on. One advances the position by speed
 * along a climb angle and a heading. The other starts a sequence, damps speed and climb, eases the
 * height toward the variant's level and counts down, answering 1 when the count has run out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50, resident_rand = 0x8009A450,
                  resident_80077CFC = 0x80077CFC;
// y is the upper half of fine_y, so the fine values carry 16 bits of fraction. The target here is
// the heading at +0x64.
constexpr Place speed = self.s16(0x4E), climb = self.s16(0x58), target = self.s16(0x64), flag_half = self.u16(0x66),
                fine_x = self.s32(0x2C), fine_y = self.s32(0x30), fine_z = self.s32(0x34), step = self.u8(7),
                countdown = self.u16(0x42), y = self.s16(0x32), bob_phase = self.u16(0x70);

TEST(TravelStep, MovesAlongTheClimbAngleAndTheTargetHeading) {
    // At 4096 for a full cosine, a speed of 256 moves 256 * 4096 = 0x100000 in one step, which is
    // 16 whole units.
    const Values start{{speed, 256}, {fine_x, 0x01000000}, {fine_y, 0x02000000}, {fine_z, 0x03000000}};
    // The direction bit reverses the travel, so x falls by 0x100000. At a quarter-turn climb the
    // cosine is 0 and the whole step goes into y, here downward in value because the speed is
    // negative. A quarter-turn heading moves the step to z with the sign reversed. The last row
    // also fixes what remains in v1 and a1.
    const Rows rows{
        {"forward",
         {},
         {},
         {{resident_cos, 0}, {resident_sin, 0}, {resident_cos, 0}, {resident_sin, 0}},
         only({{fine_x, 0x01100000}, {fine_y, 0x02000000}, {fine_z, 0x03000000}}),
         0},
        {"direction bit set",
         {flag_half, 1},
         {},
         {etc},
         only({{fine_x, 0x00F00000}, {fine_y, 0x02000000}, {fine_z, 0x03000000}}),
         0},
        {"a quarter-turn climb angle",
         {{climb, 1024}, {target, 1024}, {speed, -256}},
         {{resident_cos, 0}, {resident_sin, 4096}},
         {{resident_cos, 1024}, {resident_sin, 1024}, {resident_cos, 1024}, {resident_sin, 1024}},
         only({{fine_x, 0x01000000}, {fine_y, 0x02000000 - 0x100000}, {fine_z, 0x03000000}}),
         0},
        {"a quarter-turn target heading",
         {{target, 1024}},
         {{resident_cos, {4096, 0}}, {resident_sin, {0, 4096}}},
         {resident_cos, resident_sin, resident_cos, resident_sin},
         {{fine_z, 0x03000000 - 0x100000}, {v1, 0x03000000 - 0x100000}, {a1, 0x100000}},
         0},
    };
    play({"stage-e-01", 0x80116620, {self}, start}, rows);
    play({"stage-e-02", 0x80116620, {self}, start}, rows);
}

TEST(HoverStep, EasesToTheLevelOfTheVariant) {
    // The defaults describe a hover already in progress exactly at variant 1's level of -5487, so
    // a row that changes nothing else shows no height change.
    const Values given{{mem.u32(0x8010983C), {0x8011689C, 0x801168F4, 0x801168FC, 0x80116904, 0x8011690C}},
                       {mem.u32(0x800ECFC4), 0x80200000},
                       {self.u32(0xC4), linked},
                       {mem.u32(0x80200008), 0x10},
                       {mem.u32(0x8020004C), 0x20},
                       {mem.u32(0x80200050), 0x30},
                       {self.u8(3), 1},
                       {y, -5487},
                       {step, 1},
                       {countdown, 5}};
    // Zero answers remove the bobbing and the random part, leaving only the pull toward the level
    // in the height rows.
    const Answers level{{resident_sin, 0}, {resident_cos, 0}, {resident_rand, 0}};
    const auto at_level = [&](const char* name, int variant, int x, int from, int to) {
        return Row{name, {{self.u8(3), variant}, {self.s16(0x2E), x}, {y, from}}, level, {etc}, {{y, to}}, 0};
    };
    // The height closes a sixteenth of the gap, rounded down: a gap of 15 gives 0, 16 gives 1, and
    // -1 gives -1. Speed loses a quarter with the same rounding, so 100 becomes 75, 3 becomes 2,
    // and -3 stays. The starting pass already counts, so a2 of 3 leaves 2, and a2 of 0 wraps to
    // 0xFFFF and answers 1 at once. Variant 5 has no level and keeps its own y.
    const Rows rows{
        {"starts",
         {{step, 0}},
         {},
         {{resident_80077CFC, self, 0x80139B24, 7, 4}, {resident_sin, 0}, {resident_cos, 0}, resident_rand},
         only({{self.u8(0x46), 7}, {linked.u32(0x40), 0x80200010}, {countdown, 2}, {step, 1}}),
         0},
        {"sequence 15 takes entry 18", {{step, 0}, {a1, 15}}, {}, {etc}, {{linked.u32(0x40), 0x80200020}}, 0},
        {"sequence 5 takes entry 19", {{step, 0}, {a1, 5}}, {}, {etc}, {{linked.u32(0x40), 0x80200030}}, 0},
        {"started already",
         {{step, 0}, {self.u8(0x46), 7}},
         {},
         {resident_sin, resident_cos, resident_rand},
         only({{countdown, 2}, {step, 1}}),
         0},
        {"no countdown", {{step, 0}, {a2, 0}, {self.u8(0x46), 7}}, {}, {etc}, {{countdown, 0xFFFF}}, 1},
        {"eases",
         {{climb, 100}, {speed, 100}, {bob_phase, 10}},
         {{resident_sin, -4096}, {resident_cos, 4096}, {resident_rand, 0x400}},
         {{resident_sin, -100}, {resident_cos, 10}, resident_rand},
         only({{climb, -28}, {speed, 75}, {bob_phase, 12}, {y, -5487 + 8}, {countdown, 4}}),
         0},
        {"a speed of -3 stays", {speed, -3}, {}, {etc}, {{speed, -3}}, 0},
        {"a speed of 3 becomes 2", {speed, 3}, {}, {etc}, {{speed, 2}}, 0},
        at_level("a gap of 15 holds", 1, 0, -5487 - 15, -5487 - 15),
        at_level("a gap of 16 moves", 1, 0, -5487 - 16, -5487 - 15),
        at_level("one off moves", 1, 0, -5486, -5487),
        at_level("ramp before", 0, 14867, -7116, -7116),
        at_level("ramp near its end", 0, 15464, -6350 + 16, -6350 + 15),
        at_level("ramp end", 0, 15465, -6348 + 16, -6348 + 15),
        at_level("variant 2", 2, 0, -7123 + 16, -7123 + 15),
        at_level("variant 3", 3, 0, -5121 + 16, -5121 + 15),
        at_level("variant 4", 4, 0, -5272 + 16, -5272 + 15),
        at_level("no rule", 5, 0, 300, 300),
        {"runs out", {countdown, 0}, {}, {etc}, {{countdown, 0xFFFF}}, 1},
        {"other steps", {step, 2}, {}, {}, only(), 0},
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-30"}) {
        play({module, 0x80116740, {self, 7, 3}, given, level}, rows);
    }
}

}  // namespace
}  // namespace test
