/*
 * Checks a cloud that grows from random sizes, shrinks, and is then handed to resident_8007A624,
 * together with the pass that scatters points around it. update_cloud keeps four base sizes at
 * +0x60 and writes them, multiplied by the current frame's factors, to +0x50. scatter_points reads
 * those scaled words as units of distance, so the two routines meet in the record. The last test
 * enters the scatter loop halfway through, at secondary_entry, with the registers and stack values
 * that its second half needs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record cloud = record(0);
constexpr Address update_cloud = 0x80114CF8, scatter_points = 0x80114ADC, secondary_entry = 0x80114B90;
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624, resident_800318A0 = 0x800318A0,
                  resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C;
constexpr Place cloud_state = cloud.u8(4), cloud_timer = cloud.u8(6), cloud_frame = cloud.u8(7);
constexpr Place base(int k) { return cloud.u32(0x60 + 4 * k); }
// A scaled size is base * factor >> 4, so a factor of 16 leaves the size as it is. In frame 0 the
// factor 32 doubles 143 to 286.
constexpr Place scaled(int k) { return cloud.u32(0x50 + 4 * k); }

// The factors: 32 in frame 0; 8, 0, 4 and 2 in frame 5; 16 in the others.
const Values factors{
    {mem.u8(0x801094E8), {32, 32, 32, 32, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 8, 0, 4, 2}}};

TEST(ScatterCloud, GrowsFromARandomValue) {
    // Set-up runs on into the first growth: the word at +4 reads 0x00090001 because the state is 1
    // and the timer has already gone from 10 to 9. Random answers 0 and 0x40 lead to the same base
    // sizes, 128 and 256, so bit 0x40 has no effect, while 0x7FF adds 15 and 31. The store list
    // fixes the order, with the full sizes 256 and 512 written before their halves. Growing ends
    // when timer 0 wraps to 0xFF, and that last call still draws new sizes.
    play({"stage-f-01", update_cloud, {cloud}, factors + Values{{cloud_state, 0}}, {{resident_rand, 0x7FF}}},
         {
             {"set-up and the first growth",
              {},
              {},
              {resident_rand},
              only({{cloud.u32(4), 0x00090001},
                    {cloud.u16(0x32), 0xFF38},
                    {cloud.u8(1), 1},
                    {base(0), 143},
                    {base(1), 287},
                    {base(2), 287},
                    {base(3), 143},
                    {scaled(0), 286},
                    {scaled(1), 574},
                    {scaled(2), 574},
                    {scaled(3), 286}}),
              286},
             {.name = "r = 0",
              .answers = {resident_rand, 0x40},
              .holds = {{base(0), 128}, {base(1), 256}, {scaled(3), 256}}},
             {.name = "each size is written twice",
              .answers = {resident_rand, 0},
              .stores = {{cloud.u8(4), 1},
                         {cloud_timer, 10},
                         {cloud_frame, 0},
                         {cloud.u16(0x32), 0xFF38},
                         {cloud_timer, 9},
                         {base(0), 256},
                         {base(1), 512},
                         {base(2), 512},
                         {base(3), 256},
                         {base(0), 128},
                         {base(1), 256},
                         {base(2), 256},
                         {base(3), 128},
                         {scaled(0), any},
                         {scaled(1), any},
                         {scaled(2), any},
                         {cloud.u8(1), 1},
                         {scaled(3), any}}},
             {"timer 0 ends the growth",
              {{cloud_state, 1}, {cloud_timer, 0}},
              {},
              {resident_rand},
              {{cloud_state, 2}, {cloud_timer, 0xFF}, {base(3), 143}}},
         });
}

TEST(ScatterCloud, ShrinksAndSteps) {
    // Starting at frame 4, an ordinary row moves on to frame 5, whose factors 8, 0, 4 and 2
    // differ, so a factor taken from the wrong column would show.
    const Values start = factors + Values{{cloud_state, 2}, {cloud_frame, 4}};
    // Gives the four base sizes one common value, so a row needs a single number.
    const auto sizes = [](u32 w) { return Values{{base(0), w}, {base(1), w}, {base(2), w}, {base(3), w}}; };
    // Each size loses a quarter, rounded down: 9 - 2 = 7 falls below the limit of 9 and ends the
    // state, while 12 - 3 = 9 does not. The frame is stepped before its factors are read, so from
    // frame 5 the factor is that of frame 0 and 128 gives 96 * 2 = 192. Any frame past 5 must
    // return to 0, because the table holds six rows of four factors.
    play(
        {"stage-f-01", update_cloud, {cloud}, start},
        {
            {"9 falls below 9",
             sizes(9),
             {},
             {},
             sizes(7) + Values{{cloud_state, 3}, {cloud_frame, 5}, {scaled(0), 3}, {scaled(1), 0}}},
            {"12 stays at 9", sizes(12), {}, {}, sizes(9) + Values{{cloud_state, 2}}},
            {"frame 5 wraps to 0", sizes(128) + Values{{cloud_frame, 5}}, {}, {}, {{cloud_frame, 0}, {scaled(0), 192}}},
            {"frame 0xFF wraps to 0", sizes(128) + Values{{cloud_frame, 0xFF}}, {}, {}, {{cloud_frame, 0}}},
            {"handed to resident_8007A624", {cloud_state, 3}, {}, {{resident_8007A624, cloud}}, only()},
            {"beyond", {cloud_state, 4}, {}, {}, only(), 3},
        });
}

// Inputs shared by the scatter tests: the centre, the -200 that resident_800317CC receives, the
// word passed on as 0xABCD, and a scratchpad word that the pass reads before it overwrites it.
const Values centre{{cloud.u16(0x2C), 1000}, {cloud.u16(0x2E), 2000},       {cloud.u16(0x30), 3000},
                    {cloud.s16(0x32), -200}, {mem.u32(0x80132DD4), 0xABCD}, {mem.u32(0x1F800084), 256}};

TEST(ScatterCloud, ScattersTwentyTwoPoints) {
    // The calls made for one point, in order. The placing call differs between rows and is passed
    // in.
    const auto one = [](s32 angle, const Call& placed) {
        return Calls{{math::cos, angle}, {math::sin, angle}, placed, {resident_800317CC, -200}};
    };
    // Only the first scaled size is 16 in the second row, so the first point moves to x 1000 + 8 *
    // 16 = 1128 and y 2000 + 31 * 16 = 2496, and sine 0 leaves z alone. resident_800317CC answers
    // 0 and then 1, so that one point alone reaches resident_80027A4C and the three scratchpad
    // words keep its values.
    play({"stage-f-01", scatter_points, {cloud}, centre + Values{{cloud.u32(0x54), 0}}},
         {
             {"a unit of 0 keeps every point at the centre",
              {},
              {{resident_800317CC, 1}},
              one(6, {resident_800318A0, halves({1000, 2000, 3000}), 0x800A1CD4, cloud + 0x48, 0,
                      with({{gte::dqa, 6}, {gte::dqb, 0}})})
                  + Calls{etc},
              only(),
              0},
             {"a unit of 16: distance 8 x 16, y offset (32 - 1) x 16, and resident_800317CC answers 0",
              {cloud.u32(0x50), 16},
              {{math::cos, 4096}, {math::sin, 0}, {resident_800317CC, {0, 1}}},
              one(6, {resident_800318A0, halves({1128, 2496, 3000}), any, any, 496})
                  + Calls{{resident_80027A4C, 0x80132DD8, 0xABCD,
                           with({{mem.u32(0x1F800090), 781}, {mem.u32(0x1F800088), 284}, {mem.u32(0x1F800084), 159}})},
                          etc},
              only({{mem.u32(0x1F800090), 781}, {mem.u32(0x1F800088), 284}, {mem.u32(0x1F800084), 159}})},
         });
    Machine machine("stage-f-01");
    // Answering 1 cuts every point short after resident_800317CC, which is still called once per
    // point, so its count is the number of points.
    machine.given(centre).answer(resident_800317CC, 1);
    EXPECT_EQ(machine.call(scatter_points, cloud), 0);
    EXPECT_EQ(machine.count(resident_800317CC), 22u);
}

TEST(ScatterCloud, SecondPartOfAnIterationFromTheFlowController) {
    // The last iteration, entered with the registers and frame that the first part leaves.
    const Values registers{{s5, cloud},
                           {s0, 6},
                           {s1, 8},
                           {s2, 16},
                           {s3, 1},
                           {v0, 5},
                           {a2, 31},
                           {a1, 156},
                           {t1, 781},
                           {fp, 21},
                           {stack.u32(44), stack + 24}};
    // The register values reproduce the first point of the unit-16 row: s0 is the angle 6, s1 the
    // distance 8 and s2 the unit 16, so x is again 1000 + 8 * 16, and a2 gives y 31 * 16 = 496
    // more. fp is 21, the last index of 22, so the loop ends after this point. The access row also
    // pins that the word at 0x1F800084 is loaded before the new 159 is stored there, and that
    // stack word 40 is written before the calls and read back after them.
    play({"stage-f-01", secondary_entry, {}, centre + registers, {{math::cos, 4096}, {math::sin, 0}}},
         {{"the point as the whole pass places it",
           {},
           {},
           {{math::cos, 6},
            {math::sin, 6},
            {resident_800318A0, halves({1128, 2496, 3000}), 0x800A1CD4, cloud + 0x48, 496},
            {resident_800317CC, -200},
            {resident_80027A4C, 0x80132DD8, 0xABCD}},
           {{mem.u32(0x1F800090), 781}, {mem.u32(0x1F800088), 284}, {mem.u32(0x1F800084), 159}},
           0},
          {.name = "reads and stores in the order of its instructions",
           .accesses = {load(cloud.u16(0x2C)),
                        store(stack.u32(40)),
                        store(stack.u16(32)),
                        load(cloud.u16(0x2E)),
                        store(stack.u16(34)),
                        load(cloud.u16(0x30)),
                        store(stack.u16(36)),
                        math::cos,
                        load(stack.u16(32)),
                        store(stack.u16(24)),
                        math::sin,
                        load(stack.u32(44)),
                        load(stack.u16(36)),
                        load(stack.u16(34)),
                        store(stack.u16(28)),
                        store(stack.u16(26)),
                        resident_800318A0,
                        etc,
                        resident_800317CC,
                        load(mem.u32(0x1F800084)),
                        load(stack.u32(40)),
                        load(mem.u32(0x80132DD4)),
                        store(mem.u32(0x1F800090)),
                        store(mem.u32(0x1F800088)),
                        store(mem.u32(0x1F800084)),
                        resident_80027A4C,
                        etc}}});
}

}  // namespace
}  // namespace test
