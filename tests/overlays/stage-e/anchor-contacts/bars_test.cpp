/*
 * Checks two stage-e routines that test a record against a bar laid through an anchor point at an
 * angle. The first pushes the record out of the bar, in y or onto the bar's end, or in x when the
 * cosine is 0. The second reports the contact through resident_8001E860 and may rewrite the
 * record's y from the bar's line. Both take the bar's direction from the resident cosine and sine,
 * so the cases steer the geometry by choosing those answers rather than by changing the angle.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a = record(0), bar = record(1), anchor = record(2);
constexpr Address push_out_of_bar = 0x8010E8D8, straight_bar_contact = 0x8010D568, resident_8001E860 = 0x8001E860,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Place x = record_a.s16(0x2E), y = record_a.s16(0x32), object_pass_cursor = mem.u8(0x1F800182);

// As for the sloped surface: the point at 0x1000, the bar 0x100 long either side, a box 0x240 wide, 0x10 thick.
const Values placed{{anchor.s16(0x2C), 0x1000},
                    {anchor.s16(0x30), 0x1000},
                    {anchor.s16(0x34), 0x1000},
                    {record_a.s16(0x2E), 0x1000},
                    {record_a.s16(0x36), 0x1000},
                    {bar.s16(0x58), 0x123},
                    {bar.s16(0x80), {0x100, 0x240, 0x10}},
                    {record_a.s16(0x80), {0x10, 0x20, 0x20, 0x40}},
                    {object_pass_cursor, 5}};
// Here 4096 stands for 1.0, so 2896 is the cosine and sine of 45 degrees. The taller pair is no
// true unit vector; its ratio of 1024 to 4096 makes the line move 1 in x for every 4 in y.
const Answers level{{resident_cos, 4096}, {resident_sin, 0}}, cosine_zero{{resident_cos, 0}, {resident_sin, 4096}},
    slanting{{resident_cos, 2896}, {resident_sin, 2896}}, taller{{resident_cos, 1024}, {resident_sin, 4096}};

TEST(BarPush, PushesTheRecordOutOfTheBar) {
    // The push in y is the bar's thickness 0x10 plus the record's span less its offset, 0x40 -
    // 0x20 = 0x20. From a line at 0x1000 that gives 0xFD0 on one side and 0x1030 on the other. At
    // 45 degrees a record 0x10 along x meets the line at 0x1010, so it is set at 0x1010 - 0x30 =
    // 0xFE0. Near the end at 0x1100 x is moved instead and y is kept. The depth case expects no
    // calls: it is turned away before the cosine is taken.
    play({"stage-e-01", push_out_of_bar, {record_a, bar, anchor}, placed, level},
         {
             {.name = "on the smaller-y side of the line",
              .given = {y, 0xFE0},
              .calls = {resident_cos, resident_sin},
              .holds = {y, 0xFD0},
              // the record's y before the point's; the record's span before its offset, in the test and in the
              // height it is set at
              .accesses = {etc, load(y), load(anchor.s16(0x30)), load(record_a.s16(0x86)), load(record_a.s16(0x84)),
                           load(bar.s16(0x84)), load(anchor.u16(0x30)), load(bar.u16(0x84)), etc,
                           load(record_a.u16(0x86)), load(record_a.u16(0x84)), store(y), etc}},
             {"too far on the smaller-y side", {y, 0xFBF}, {}, {resident_cos, resident_sin}, {y, 0xFBF}},
             {"on the larger-y side of the line", {y, 0x1010}, {}, {resident_cos, resident_sin}, {y, 0x1030}},
             {"too far on the larger-y side", {y, 0x1031}, {}, {resident_cos, resident_sin}, {y, 0x1031}},
             {"near the end", {{y, 0x1010}, {x, 0x1108}}, {}, {resident_cos, resident_sin}, {{x, 0x1100}, {y, 0x1010}}},
             {"just beyond the end's span",
              {{y, 0x1010}, {x, 0x10CF}},
              {},
              {resident_cos, resident_sin},
              {{x, 0x10CF}, {y, 0x1030}}},
             {"slanting, the line follows x",
              {{y, 0xFF0}, {x, 0x1010}},
              slanting,
              {resident_cos, resident_sin},
              {y, 0x1000 - 0x10 + 0x10 - 0x20}},
             {"out of the depth band", {{y, 0xFE0}, {record_a.s16(0x36), 0x1001}}, {}, {}, {y, 0xFE0}},
         });
    // Both sides are pushed to the same distance, 0x7E from the line: 0x107E and 0xF82. With the
    // taller pair, a y of 0x40 past the point shifts the line by 0x40 * 1024 / 4096 = 0x10, so x
    // becomes 0x1010 + 0x7E = 0x108E.
    play(
        {"stage-e-01", push_out_of_bar, {record_a, bar, anchor}, {placed, {y, 0x1000}}, cosine_zero},
        {
            {.name = "a bar of cosine 0 pushes x out",
             .given = {x, 0x1020},
             .calls = {resident_cos, resident_sin},
             .holds = {x, 0x107E},
             // the record's x, read once, before the point's
             .accesses = {etc, load(x), load(anchor.s16(0x2C)), load(record_a.s16(0x80)), etc}},
            {"on either side", {x, 0xFE0}, {}, {resident_cos, resident_sin}, {x, 0xF82}},
            {"a taller one goes with y", {{x, 0x1020}, {y, 0x1040}}, taller, {resident_cos, resident_sin}, {x, 0x108E}},
        });
}

TEST(ChainBar, CallsResident8001E860AndMayRewriteTheChainRecordsY) {
    // Bit 0x10 in +0x5F enables placement, as the case that clears it shows. The y of 0xFE0
    // differs from every rewritten height, so a kept y can be recognised.
    const Values placement_on{{record_a.u8(0x5F), 0x10}, {y, 0xFE0}};
    // The last argument to resident_8001E860 is 0x200 when the record may be placed and 0 when it
    // may not; the call itself and the cleared cursor do not depend on it. The angle is read as a
    // signed 12-bit number, so 0xFF8 is 0xFF8 - 0x1000 = -8, which refuses placement, and 0xFF9 is
    // -7, which allows it. The window includes its edge: y 0x1060 is a contact and 0x1061 is not.
    // With cosine 0 the window is measured in x, from 0x1050 to 0x1051, but y is still what gets
    // rewritten.
    play({"stage-e-01", straight_bar_contact, {record_a, bar, anchor}, {placed, placement_on}, level},
         {
             {"y rewritten from the line",
              {},
              {},
              {resident_cos, resident_sin, {resident_8001E860, record_a, bar, anchor, 0x200}},
              {{y, 0x1060}, {object_pass_cursor, 0}}},
             {"slanting, by the bar's height at its x",
              {x, 0x1010},
              slanting,
              {etc, {resident_8001E860, record_a, bar, anchor, 0x200}},
              {y, 0x1070}},
             {"only a chain record whose placement is enabled",
              {record_a.u8(0x5F), 0},
              {},
              {resident_cos, resident_sin, {resident_8001E860, record_a, bar, anchor, 0}},
              {{y, 0xFE0}, {object_pass_cursor, 0}}},
             {"nor one on a bar whose angle reads -8",
              {bar.s16(0x58), 0xFF8},
              {},
              {etc, {resident_8001E860, record_a, bar, anchor, 0}},
              {y, 0xFE0}},
             {"an angle that reads -7",
              {bar.s16(0x58), 0xFF9},
              {},
              {etc, {resident_8001E860, record_a, bar, anchor, 0x200}}},
             {"the window's edge", {y, 0x1060}, {}, {resident_cos, resident_sin, resident_8001E860}},
             {"beyond it", {y, 0x1061}, {}, {resident_cos, resident_sin}, {object_pass_cursor, 5}},
             {"a bar of cosine 0 tests the window in x",
              {{y, 0x1000}, {x, 0x1050}},
              cosine_zero,
              {resident_cos, resident_sin, {resident_8001E860, record_a, bar, anchor, 0x200}},
              {y, 0x1060}},
             {"and no more",
              {{y, 0x1000}, {x, 0x1051}},
              cosine_zero,
              {resident_cos, resident_sin},
              {object_pass_cursor, 5}},
         });
    // The anchor moves out with the record, keeping it in contact. At x 0x4AFF placement is still
    // allowed; at 0x4B00 the call is made with 0 and y stays at 0xFE0.
    play({"stage-e-01",
          straight_bar_contact,
          {record_a, bar, anchor},
          {placed, placement_on, {anchor.s16(0x2C), 0x4A00}, {x, 0x4AFF}},
          level},
         {
             {"far along x", {}, {}, {etc, {resident_8001E860, record_a, bar, anchor, 0x200}}},
             {"too far", {x, 0x4B00}, {}, {etc, {resident_8001E860, record_a, bar, anchor, 0}}, {y, 0xFE0}},
         });
}

}  // namespace
}  // namespace test
