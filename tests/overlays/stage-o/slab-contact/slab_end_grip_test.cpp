/*
 * Checks the routine at 0x8010A55C, which lets a subject take hold of a slab's end with a second
 * point kept at +0x14C, apart from its own position. The point has to lie near an end and near the
 * centre line, and the side bit has to suit that end. On success the records are linked through
 * the two words at 0x1F800080 and the row expects 1; otherwise nothing is written and it expects
 * 0. The tests run the same conditions on a level and on a sloped slab.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), slab = record(1), link = record(2);
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Place cursor = mem.u8(0x1F800182), hit = mem.u32(0x1F800080), hit_link = mem.u32(0x1F800084),
                point_y = subject.u16(0x14E), point_z = subject.u16(0x150), side_bit = subject.u8(0x147),
                sense = slab.u8(3);

// A level slab 200 long each way of its link point (1000, 500, 2000), with a window of 500; the second point 150 into
// the end at negative dz', 50 from that end.
const Values level_slab{{subject.u16(0x14C), 800}, {point_y, 500},
                        {point_z, 2150},           {slab.u8(2), 8},
                        {slab.u16(0x80), 200},     {slab.u16(0x82), 500},
                        {link.u16(0x2C), 1000},    {link.u16(0x30), 500},
                        {link.u16(0x34), 2000},    {cursor, 5}};
const Answers level{{resident_cos, 4096}, {resident_sin, 0}};

// The state after a grip, with along for dz' and offset for the place of the hold. The first row
// also uses this list for the order of the writes, so the order of its entries matters: the slab's
// fields come first and the cursor last.
Values gripped(s32 along, s32 offset) {
    return {{slab.u8(0x29), 1},        {slab.s16(0x60), along},
            {subject.s16(0x156), -64}, {subject.s16(0x152), offset},
            {hit_link, link},          {hit, slab},
            {subject.u8(0x164), 8},    {cursor, 0}};
}

// dz' is dz with its sign turned while the sense byte is 0, so the point at dz = 150 counts as
// -150. A negative dz' needs the side bit clear, and one of 0 or more needs it set. The offset is
// the half-length less 30, 200 - 30 = 170, and is negated in the rows that set the sense byte.
TEST(StageOSlabEndGrip, TakesHoldOfTheEndThatItsSideAllows) {
    // The row with dz' = 0 shortens the slab to 80, because the middle of a slab of 200 would be
    // too far from either end to be held.
    play({"stage-o-02", 0x8010A55C, {subject, slab, link}, level_slab, level},
         {
             {"negative dz' with the side bit clear",
              {},
              {},
              {resident_cos, resident_sin},
              only(gripped(-150, 170)),
              1,
              gripped(-150, 170)},
             {"not with it set", {side_bit, 1}, {}, {resident_cos, resident_sin}, only(), 0},
             {"the sense byte keeps dz, for the other end",
              {{sense, 1}, {side_bit, 1}},
              {},
              {resident_cos, resident_sin},
              only(gripped(150, -170)),
              1},
             {"which needs the bit", {sense, 1}, {}, {resident_cos, resident_sin}, only(), 0},
             {"dz' of 0 is the non-negative end, with offset L - 30",
              {{point_z, 2000}, {slab.u16(0x80), 80}, {side_bit, 1}},
              {},
              {resident_cos, resident_sin},
              only(gripped(0, 50)),
              1},
             {"only bit 0 of +0x147 counts",
              {side_bit, 0xFE},
              {},
              {resident_cos, resident_sin},
              only(gripped(-150, 170)),
              1},
         });
}

TEST(StageOSlabEndGrip, TheSecondPointMustBeNearAnEndAndTheCentreLine) {
    // Unlike the actor's contact, a level slab refuses a point past its length here: dz = 201 is
    // inside the window's 250 but beyond 200. The first row moves the second point away and leaves
    // the subject's own position over the slab, and it fails before any cosine is asked for.
    const Rows misses{
        {"its position on the slab does not count",
         {{subject.u16(0x14C), 2000}, {subject.u16(0x2E), 800}, {subject.u16(0x32), 500}, {subject.u16(0x36), 2150}},
         {},
         {},
         only(),
         0},
        {"a level slab still has ends", {point_z, 2201}, {}, {resident_cos, resident_sin}, only(), 0},
        {"85 from the end", {point_z, 2115}, {}, {resident_cos, resident_sin}, only(), 0},
        {"65 above the centre line", {point_y, 435}, {}, {resident_cos, resident_sin}, only(), 0},
        {"65 below it", {point_y, 565}, {}, {resident_cos, resident_sin}, only(), 0},
        {"one unit past the link point in x", {subject.u16(0x14C), 1001}, {}, {}, only(), 0},
    };
    play({"stage-o-02", 0x8010A55C, {subject, slab, link}, level_slab, level}, misses);
    // Both limits are inclusive: 200 - 116 = 84 from the end, and 64 to either side of the centre
    // line at 500.
    play({"stage-o-02", 0x8010A55C, {subject, slab, link}, level_slab, level},
         {
             {"84 from the end", {point_z, 2116}, {}, {resident_cos, resident_sin}, only(gripped(-116, 170)), 1},
             {"64 above", {point_y, 436}, {}, {resident_cos, resident_sin}, only(gripped(-150, 170)), 1},
             {"64 below", {point_y, 564}, {}, {resident_cos, resident_sin}, only(gripped(-150, 170)), 1},
         });
}

TEST(StageOSlabEndGrip, OnASlopedSlabTheCentreLineFollowsZ) {
    // Cosine and sine of one half: run 100, rise 100 (or -100 with the sense byte), so h = dz on the slab.
    const Answers half{{resident_cos, 2048}, {resident_sin, 2048}};
    // In the last row the point lies exactly on the centre line, 500 - 101 = 399, so the refusal
    // can come just from dz = 101 passing the run of 100.
    play({"stage-o-02", 0x8010A55C, {subject, slab, link}, level_slab + Values{{point_z, 2050}}, half},
         {
             {"h = 50 puts the centre line at 450",
              {point_y, 450},
              {},
              {resident_cos, resident_sin},
              only(gripped(-50, 170)),
              1},
             {"65 below it", {point_y, 515}, {}, {resident_cos, resident_sin}, only(), 0},
             {"the sense byte turns h to -50",
              {{sense, 1}, {side_bit, 1}, {point_y, 550}},
              {},
              {resident_cos, resident_sin},
              only(gripped(50, -170)),
              1},
             {"past the end", {{point_z, 2101}, {point_y, 399}}, {}, {resident_cos, resident_sin}, only(), 0},
         });
}

// The sloped slab's own copy of the end and side tests: h = dz, so the centre line lies at 500 - dz.
TEST(StageOSlabEndGrip, OnASlopedSlabTheEndAndTheSideHoldToo) {
    const Answers half{{resident_cos, 2048}, {resident_sin, 2048}};
    // Each row moves y along with z to stay on the centre line, so that the end or the side
    // decides. Distances count along the run, 100 - 16 = 84, but the offset uses the half-length:
    // a slab of 160 has a run of 80, near enough to hold at its middle, and an offset of 160 - 30
    // = 130.
    play({"stage-o-02", 0x8010A55C, {subject, slab, link}, level_slab + Values{{point_z, 2050}, {point_y, 450}}, half},
         {
             {"the negative end refuses the side bit", {side_bit, 1}, {}, {resident_cos, resident_sin}, only(), 0},
             {"the other end needs it", {{sense, 1}, {point_y, 550}}, {}, {resident_cos, resident_sin}, only(), 0},
             {"84 from the end",
              {{point_z, 2016}, {point_y, 484}},
              {},
              {resident_cos, resident_sin},
              only(gripped(-16, 170)),
              1},
             {"85 from it", {{point_z, 2015}, {point_y, 485}}, {}, {resident_cos, resident_sin}, only(), 0},
             {"dz' of 0 with the side bit, offset L - 30",
              {{point_z, 2000}, {point_y, 500}, {slab.u16(0x80), 160}, {side_bit, 1}},
              {},
              {resident_cos, resident_sin},
              only(gripped(0, 130)),
              1},
         });
}

}  // namespace
}  // namespace test
