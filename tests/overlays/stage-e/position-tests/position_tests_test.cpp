/*
 * Checks five small position queries at their exact boundaries. Three compare a heading with the
 * angle that resident_800782B0 gives for the record and the reference point, and they differ in
 * what they do with the answer: return it, store it in bit 0 of flag_half, or compare it with that
 * bit. The other two classify a coordinate against fixed bands and test the reference point
 * against a region chosen by the record's variant byte. Some rows also pin registers and the order
 * of loads, so a change that keeps the result can still fail.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), triple = record(1);
constexpr Address resident_800782B0 = 0x800782B0;
constexpr Address angle_past_quarter_turn = 0x80119B80, store_direction_bit = 0x80119BCC,
                  direction_bit_disagrees = 0x80119C4C;
constexpr Address classify_in_band = 0x80119D84, reference_in_region = 0x8011A03C;
constexpr Place target_heading = self.u16(0x64), flag_half = self.u16(0x66);
// The two coordinates lie in the PlayStation's scratchpad RAM, and they are the point that the
// angle and region tests measure against.
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164), byte_164 = mem.u8(0x800E7FE4);

// resident_800782B0's angle R is 0x100 in every row.
constexpr s32 r = 0x100;

// Angles use 0x1000 for a full turn, so a quarter turn is 0x400 and the test is strict: exactly
// 0x400 away on either side still answers 0.
TEST(StageEPositionTests, AnAngleMoreThanAQuarterTurnAwayFromR) {
    const Values reference{{ref_x, -300}, {ref_z, 700}};
    // The difference wraps at twelve bits. 0x1000 + r + 0x400 is 0x1500, whose low twelve bits are
    // 0x500, the same heading as in the first row, so the answer is 0 again. r - 0x400 is negative
    // and relies on the same wrap.
    play({"stage-e-01", angle_past_quarter_turn, {self, 0}, reference, {resident_800782B0, r}},
         {
             {"a quarter turn", {a1, r + 0x400}, {}, {{resident_800782B0, self + 0x2C, -300, 700}}, only(), 0},
             {"one further", {a1, r + 0x401}, {}, {etc}, {}, 1},
             {"a quarter turn the other way", {a1, r - 0x400}, {}, {etc}, {}, 0},
             {"one further that way", {a1, r - 0x401}, {}, {etc}, {}, 1},
             {"the opposite", {a1, r + 0x800}, {}, {etc}, {}, 1},
             {"only the low twelve bits count", {a1, 0x1000 + r + 0x400}, {}, {etc}, {}, 0},
             {.name = "x is read before z",
              .given = {a1, r},
              .accesses = {load(ref_x), load(ref_z), resident_800782B0, etc}},
         });
}

TEST(StageEPositionTests, TheTargetHeadingsTestIsStoredInTheDirectionBit) {
    // Only bit 0 may change: 0xFFFE becomes 0xFFFF and 0x0003 becomes 0x0002. The routine also
    // returns the new bit.
    play({"stage-e-02 stage-e-04", store_direction_bit, {self}, {}, {resident_800782B0, r}},
         {
             {"away sets it",
              {{target_heading, r + 0x401}, {flag_half, 0xFFFE}},
              {},
              {etc},
              only({flag_half, 0xFFFF}),
              1},
             {"within a quarter turn clears it",
              {{target_heading, r}, {flag_half, 0x0003}},
              {},
              {etc},
              only({flag_half, 0x0002}),
              0},
         });
    // A half turn away sets the bit, and 0x8000 shows that the top bit of the halfword survives.
    play({"stage-e-13",
          store_direction_bit,
          {self},
          {{target_heading, r + 0x800}, {flag_half, 0x8000}},
          {resident_800782B0, r}},
         {{"in a module that holds it without the other two", {}, {}, {etc}, only({flag_half, 0x8001}), 1}});
}

TEST(StageEPositionTests, TheDirectionBitDisagreesWithTheTest) {
    // The answer is the exclusive or of the stored bit and the fresh test, and nothing is written.
    // 0xFFFF and 0xFFFE give the same answers as 1 and 0 would, because the bits above bit 0 are
    // ignored.
    play({"stage-e-01", direction_bit_disagrees, {self}, {}, {resident_800782B0, r}},
         {
             {"the bit set, now away", {{flag_half, 0xFFFF}, {target_heading, r + 0x800}}, {}, {etc}, only(), 0},
             {"the bit set, now within a quarter turn", {{flag_half, 1}, {target_heading, r}}, {}, {etc}, only(), 1},
             {"the bit clear, now away", {{flag_half, 0xFFFE}, {target_heading, r + 0x800}}, {}, {etc}, only(), 1},
             {"the bit clear, now within a quarter turn", {target_heading, r}, {}, {etc}, only(), 0},
         });
}

// The heading is loaded before the call to resident_800782B0 and the flags after it, so a callee
// that changed flag_half would be seen while one that changed target_heading would not.
TEST(StageEPositionTests, TheReferenceIsReadBeforeTheTargetHeading) {
    const Accesses saves{save(s0), save(s1), save(ra)};
    play({"stage-e-01", angle_past_quarter_turn, {self, 0}, {}, {resident_800782B0, r}},
         {{.name = "x, then z", .accesses = {save(s0), save(ra), load(ref_x), load(ref_z), resident_800782B0, etc}}});
    play({"stage-e-01", store_direction_bit, {self}, {}, {resident_800782B0, r}},
         {{.name = "x, z, then the heading; the flags after the call",
           .accesses = {saves, load(ref_x), load(ref_z), load(target_heading), resident_800782B0, load(flag_half),
                        store(flag_half), etc}}});
    play({"stage-e-01", direction_bit_disagrees, {self}, {}, {resident_800782B0, r}},
         {{.name = "x, z, then the heading",
           .accesses = {saves, load(ref_x), load(ref_z), load(target_heading), resident_800782B0, load(flag_half),
                        etc}}});
}

// Band ends are inclusive and answer 0. The sign is not uniform: below the x band is +1, but below
// either z band is -1.
TEST(StageEPositionTests, TheSideOfABandBySelector) {
    const auto x = [](s32 value) { return Values{triple.s16(2), value}; };
    // A row that uses this helper overrides the selector 0 in the play call below, which is what
    // the x rows rely on.
    const auto z = [](s32 selector, s32 value) { return Values{{a0, selector}, {triple.s16(10), value}}; };
    // The register checks pin what is left behind. a1 ends as the tested coordinate for selectors
    // 0 and 1 but still holds the record for selector 2, where v1 is 1 at 11000 and 0 at 14001.
    // Selectors outside 0 to 2, negative ones included, answer 0, the same as being inside a band.
    play({"stage-e-01", classify_in_band, {0, triple}},
         {
             {"x below the band is +1", x(14202), {}, {}, {a1, 14202}, 1},
             {"its start", x(14203), {}, {}, {}, 0},
             {"its end", x(15739), {}, {}, {}, 0},
             {"past it", x(15740), {}, {}, {}, -1},
             {"x is read signed", x(-1), {}, {}, {}, 1},
             {"selector 1's z band below", z(1, 7171), {}, {}, {a1, 7171}, -1},
             {"its start", z(1, 7172), {}, {}, {}, 0},
             {"its end", z(1, 11500), {}, {}, {}, 0},
             {"past it", z(1, 11501), {}, {}, {}, 1},
             {"selector 2's z band below", z(2, 10999), {}, {}, {a1, triple}, -1},
             {"its start", z(2, 11000), {}, {}, {v1, 1}, 0},
             {"its end", z(2, 14000), {}, {}, {}, 0},
             {"past it", z(2, 14001), {}, {}, {v1, 0}, 1},
             {"a negative selector", {a0, -1}, {}, {}, {}, 0},
             {"one past the bands", {a0, 3}, {}, {}, {}, 0},
             {"selector 0x80000000", {a0, 0x80000000}, {}, {}, {}, 0},
         });
}

TEST(StageEPositionTests, RefPositionInTheVariantsRegionWhileMainActorByte164Is1) {
    // Opens the gate that the region test needs, byte_164 at exactly 1; the last two rows leave
    // this helper out to show 0 and 2 failing.
    const auto with = [](s32 variant, Values more) { return Values{{byte_164, 1}, {self.u8(3), variant}} + more; };
    // Variant 3 accepts x from 17101 to 17999, and -1 read unsigned is 65535, far past that range.
    // Variant 4 accepts a signed z below 6800, so -20000 passes. Other variants return 4, which is
    // neither 0 nor 1, so a caller that tests for nonzero takes it as yes. a0 ends as the variant
    // once the gate passes and still holds the record when it does not.
    play({"stage-e-01", reference_in_region, {self}},
         {
             {"x just before the range", with(3, {ref_x, 17100}), {}, {}, {a0, 3}, 0},
             {"its first", with(3, {ref_x, 17101}), {}, {}, {}, 1},
             {"its last", with(3, {ref_x, 17999}), {}, {}, {}, 1},
             {"past it", with(3, {ref_x, 18000}), {}, {}, {}, 0},
             {"x is read unsigned", with(3, {ref_x, -1}), {}, {}, {}, 0},
             {"z before the bound", with(4, {ref_z, 6799}), {}, {}, {}, 1},
             {"at it", with(4, {ref_z, 6800}), {}, {}, {}, 0},
             {"a negative z", with(4, {ref_z, -20000}), {}, {}, {}, 1},
             {"another variant keeps the comparison's 4", with(0, {}), {}, {}, {}, 4},
             {"and 255", with(255, {}), {}, {}, {}, 4},
             {"byte +0x164 at 0", {{self.u8(3), 3}, {ref_x, 17500}}, {}, {}, {a0, self}, 0},
             {"byte +0x164 at 2", {{byte_164, 2}, {self.u8(3), 3}, {ref_x, 17500}}, {}, {}, {a0, self}, 0},
         });
}

}  // namespace
}  // namespace test
