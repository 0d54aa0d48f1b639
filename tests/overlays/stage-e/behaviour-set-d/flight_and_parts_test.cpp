/*
 * Covers the thrown-off flight, the partner's movement towards part 3, and the building of part
 * transforms. The flight takes its direction from a heading, then moves by velocity times scale on
 * each call until the contact test ends it. draw_in_partner brings the partner closer by small
 * steps and reports arrival, after which hold_partner pins it to the part. Several rows fix the
 * order of loads and stores as well as the results, so a rewrite that gives the same numbers but
 * reads memory in another order still fails.
 */
#include "tests/overlays/stage-e/behaviour-set-d/set_d.h"

namespace test::set_d {
namespace {

constexpr Address resident_turn_direction = 0x80077768, resident_8004766C = 0x8004766C, resident_800495DC = 0x800495DC,
                  resident_800315D4 = 0x800315D4, resident_isqrt = 0x80084080;
// Positions are 32-bit with the whole units in their upper half, so a velocity times this scale,
// 4096 after launch, adds a fraction of a unit for each step of velocity.
constexpr Place velocity_y = self.s16(0x4A), velocity_scale = self.u16(0x44), angle_58 = self.u16(0x58);

TEST(SetDThrownOff, LaunchesAlongItsHeading) {
    // The turn test receives the flag byte times 16, 0x40 becoming 0x400, together with the
    // heading. Velocity is the cosine or sine divided by 16, so 4096 gives 256, while y is always
    // launched at -512. Division rounds down, so a cosine of -1 gives -1; after a nonzero turn the
    // cosine is negated first, and 1 / 16 gives 0. The order of negating and dividing therefore
    // matters.
    play({"stage-e-01", thrown_off_flight, {self}, {{self.u8(0x2B), 0x40}, {mode, 2}}},
         {
             {"zero turn",
              {},
              {{resident_turn_direction, 0}, {math::cos, 4096}, {math::sin, 0}},
              {{start_entry, self, 9, 0, 3}, {resident_turn_direction, 0x400, 0, 0}, math::cos, math::sin},
              only({{mode, 0}, {self.s16(0x48), {256, -512, 0}}, {velocity_scale, 4096}, {sub_state, 1}})},
             {"nonzero turn",
              {self.s16(0x56), 1024},
              {{resident_turn_direction, 1}, {math::cos, 0}, {math::sin, 4096}},
              {start_entry, {resident_turn_direction, 0x400, 1024, 0}, math::cos, math::sin},
              only({{mode, 0}, {self.s16(0x48), {0, -512, 256}}, {velocity_scale, 4096}, {sub_state, 1}})},
             {"rounding down",
              {},
              {{resident_turn_direction, 0}, {math::cos, -1}, {math::sin, 0}},
              {start_entry, resident_turn_direction, math::cos, math::sin},
              only({{mode, 0}, {self.s16(0x48), {-1, -512, 0}}, {velocity_scale, 4096}, {sub_state, 1}})},
             {"negated first",
              {},
              {{resident_turn_direction, 1}, {math::cos, -1}, {math::sin, 0}},
              {start_entry, resident_turn_direction, math::cos, math::sin},
              only({{mode, 0}, {self.s16(0x48), {0, -512, 0}}, {velocity_scale, 4096}, {sub_state, 1}})},
             {"no such step", {sub_state, 2}, {}, {}, only()},
         });
}

TEST(SetDThrownOff, FliesUntilTheContactTestReportsContact) {
    // The angle starts near the top of its range so that the step of 0x180 wraps it: 0xFF00 +
    // 0x180 = 0x10080, kept as 0x0080.
    const Values flying{{sub_state, 1},
                        {self.s16(0x48), {256, -512, 0}},
                        {velocity_scale, 4096},
                        {self.s32(0x30), 0x1000000},
                        {angle_58, 0xFF00}};
    // x moves by 256 * 4096 = 0x100000. y moves by -512 * 4096 = -0x200000, from 0x1000000 to
    // 0xE00000.
    const Values moved{{self.s32(0x2C), 0x100000}, {self.s32(0x30), 0xE00000}, {angle_58, 0x0080}};
    // Without contact, y velocity gains 48 per call, as -512 becoming -464 shows, and is capped at
    // 4096: 4090 + 48 = 4138 is cut back. The sum is cut to 16 bits before the comparison, so
    // 0x7FF0 + 48 becomes -32736 and passes under the cap. On contact the gain is skipped and the
    // lifecycle byte becomes 3, which the driver treats as the hand-off; the cue and
    // resident_800315D4 need the part-pass gate.
    play({"stage-e-01", thrown_off_flight, {self}, flying},
         {
             {"no contact",
              {},
              {},
              {{resident_8004766C, self, 0, -512 * 4096}, {resident_800495DC, self, 70, 0}},
              only({moved, {velocity_y, -464}})},
             // Each velocity component is read before the scale is first needed, and the scale once: the block's
             // count leaves room for no second read before the +0x2C store.
             {.name = "the order of the steps' reads",
              .accesses = {etc, load(self.u8(0x06)), load(self.s16(0x48)), load(self.s16(0x44)), load(self.s16(0x4A)),
                           load(self.s16(0x4C)), load(self.s32(0x2C)), etc}},
             {"vertical component at its most",
              {velocity_y, 4090},
              {},
              {resident_8004766C, resident_800495DC},
              only({{self.s32(0x2C), 0x100000},
                    {self.s32(0x30), 0x1000000 + 4090 * 4096},
                    {angle_58, 0x80},
                    {velocity_y, 4096}})},
             {"wraps",
              {velocity_y, 0x7FF0},
              {},
              {resident_8004766C, resident_800495DC},
              only({{self.s32(0x2C), 0x100000},
                    {self.s32(0x30), 0x1000000 + 0x7FF0 * 4096},
                    {angle_58, 0x80},
                    {velocity_y, -32736}})},
             {"contact, no part pass",
              {},
              {resident_800495DC, 1},
              {resident_8004766C, resident_800495DC},
              only({moved, {lifecycle_byte, 3}})},
             {"contact, with the part pass",
              {part_pass_gate, 1},
              {resident_800495DC, 1},
              {resident_8004766C, resident_800495DC, {resident_80074590, 27, 0, 0}, {resident_800315D4, self + 0x2C}},
              only({moved, {lifecycle_byte, 3}})},
         });
}

TEST(SetDThrownOff, ReadsEachVelocityOnceInTheGamesOrder) {
    // The heading is read afresh for each call, and the sine's before the cosine's part is stored in that call's
    // delay slot.
    play({"stage-e-01", thrown_off_flight, {self}, {{self.u8(0x2B), 0x40}}},
         {{.name = "the direction, then the heading",
           .answers = {resident_turn_direction, 0},
           .accesses = {etc, start_entry, load(self.u8(0x2B)), load(self.s16(0x56)), resident_turn_direction,
                        load(self.s16(0x56)), math::cos, load(self.s16(0x56)), store(self.s16(0x48)), math::sin, etc}},
          {.name = "nonzero turn",
           .answers = {resident_turn_direction, 1},
           .accesses = {etc, resident_turn_direction, load(self.s16(0x56)), math::cos, load(self.s16(0x56)),
                        store(self.s16(0x48)), math::sin, etc}}});
    // The uncapped sum, 4138, is stored before the capped 4096, with no load between the two
    // stores. Both y and z are loaded before either is stored back, so those steps cannot be
    // folded into one simple update per axis.
    play({"stage-e-01", thrown_off_flight, {self}, {{sub_state, 1}, {velocity_scale, 4096}, {velocity_y, 4090}}},
         {{.name = "the scale read once; the pull kept in a register",
           .accesses = {load(sub_state), load(self.s16(0x48)), load(velocity_scale), load(velocity_y),
                        load(self.s16(0x4C)), load(self.u32(0x2C)), store(self.u32(0x2C)), load(self.u32(0x30)),
                        load(self.u32(0x34)), store(self.u32(0x30)), store(self.u32(0x34)), resident_8004766C,
                        load(angle_58), store(angle_58), resident_800495DC, load(velocity_y), store(velocity_y),
                        store(velocity_y, 4096), etc}}});
}

// Drawing in works with the straight-line distance to part 3, and a distance of 50 or less counts
// as arrived.
TEST(SetDPartner, IsDrawnInToPart3) {
    // The partner is d units from the point 100 along x.
    const Values placed{{link, partner},
                        {self.u32(0xCC), part3},
                        {part3.u16(0x2C), 100},
                        {part3.u16(0xC), 0x321},
                        {partner.u16(0xB8), 2700}};
    // At 50 the partner has arrived and nothing is written; at 49 it is 51 away and moves 8 units,
    // to 57. An answer of 0x8000 counts as arrived too, since it is negative as a signed half.
    // Each axis gets its share of the 8 units: with 6 and 60 to go, x gets 48 / 60, which
    // truncates to 0, and y gets 8. The values at +0xB8 shrink by 128 per call, 2700 to 2572, but
    // stop at 2560.
    play({"stage-e-01", draw_in_partner, {self}, placed},
         {
             {.name = "arrived", .given = {partner.u16(0x2E), 50}, .holds = only(), .result = 1},
             {.name = "very far",
              .given = {partner.u16(0x2E), 50},
              .answers = {resident_isqrt, 0x8000},
              .holds = only(),
              .result = 1},
             {.name = "one step",
              .given = {partner.u16(0x2E), 49},
              .calls = {resident_isqrt, {resident_800518FC, partner}},
              .holds =
                  only({{partner.u16(0x2E), 57}, {partner.u16(0x58), 0x321}, {partner.u16(0xB8), {2572, 2572, 2572}}}),
              .result = 0},
             {.name = "bit 7 of +3: resident_800517F8, small step",
              .given =
                  {{partner.u16(0x2E), 94}, {partner.u16(0x32), -60}, {partner.u8(3), 0x80}, {partner.u16(0xB8), 2560}},
              .calls = {resident_isqrt, {resident_800517F8, partner}},
              .holds = only({{partner.u16(0x32), -52}, {partner.u16(0x58), 0x321}}),
              .result = 0},
         });
}

TEST(SetDPartner, IsHeldAtPart3) {
    const Values held{{link, partner},        {self.u32(0xCC), part3}, {part3.u16(0x2C), 100},
                      {part3.u16(0x30), 200}, {part3.u16(0x34), 300},  {partner.u16(0xB8), 2600}};
    // The offset at +0x60 is set to 0, -80, 0 and applied twice over, so y becomes 200 - 2 * 80 =
    // 40. The size would fall from 2600 to 2472 and is held at 2560 instead. With both angles 0, x
    // and z are simply those of the part.
    play({"stage-e-01", hold_partner, {self}, held}, {{"angles 0",
                                                       {},
                                                       {},
                                                       {math::cos, math::sin, math::sin, math::cos, resident_800518FC},
                                                       only({{self.s16(0x60), {0, -80, 0}},
                                                             {partner.u16(0x2E), 100},
                                                             {partner.u16(0x32), 40},
                                                             {partner.u16(0x36), 300},
                                                             {partner.u16(0x58), 0},
                                                             {partner.u16(0xB8), {2560, 2560, 2560}}})}});
}

TEST(SetDParts, BuildsTheTransformsOfItsParts) {
    constexpr Address resident_80051794 = 0x80051794, resident_800847F0 = 0x800847F0, resident_80084110 = 0x80084110,
                      resident_800517BC = 0x800517BC, resident_80084250 = 0x80084250;
    // The half at +6 names the part a part hangs from. -1 in part_0 selects the object's own
    // transform at +0x98, and 0 in part_1 selects part_0's transform at +0x18, so a parent has to
    // be built before its child.
    constexpr Record part_0 = record(4), part_1 = record(3);  // in the part links +0xC0 and +0xC4
    const Values parts{
        {self.u32(0xC0), {part_0, part_1}}, {part_0.s16(6), -1}, {part_1.s16(6), 0}, {part_1.s16(0x38), {1, 2, 3}}};
    // The byte at +8 counts the parts and the one at +9 limits how many are rebuilt, so 1 and 3
    // rebuild one part. Factors are applied in a second pass over all counted parts, even with
    // nothing rebuilt. Keeping the passes apart matters: part_1 must be built from part_0 before
    // part_0 is given its factors.
    play({"stage-e-01", transform_parts, {self}, parts},
         {
             {"both",
              {{self.u8(8), 2}, {self.u8(9), 2}},
              {},
              {{resident_800518FC, self},
               resident_80051794,
               {resident_800847F0, part_0 + 8},
               {resident_80084110, self + 0x98, any, part_0 + 0x18},
               resident_80051794,
               {resident_800847F0, part_1 + 8},
               {resident_80084110, part_0 + 0x18, any, part_1 + 0x18},
               resident_800517BC,
               {resident_80084250, part_0 + 0x18},
               {resident_800517BC, any, 1, 2, 3},
               {resident_80084250, part_1 + 0x18}},
              only()},
             {"rebuilds no more than it has",
              {{self.u8(8), 1}, {self.u8(9), 3}},
              {},
              {resident_800518FC, resident_80051794, resident_800847F0, resident_80084110, resident_800517BC,
               resident_80084250},
              only()},
             {"rebuilds none",
              {{self.u8(8), 1}, {self.u8(9), 0}},
              {},
              {resident_800518FC, resident_800517BC, resident_80084250},
              only()},
             {"no parts", {}, {}, {resident_800518FC}, only()},
             {.name = "each part read once, then its three factor values",
              .given = {{self.u8(8), 1}, {self.u8(9), 0}},
              .accesses = {resident_800518FC, load(self.u8(9)), load(self.u8(8)), load(self.u32(0xC0)),
                           load(part_0.s16(0x38)), load(part_0.s16(0x3A)), load(part_0.s16(0x3C)), resident_800517BC,
                           etc}},
         });
}

}  // namespace
}  // namespace test::set_d
