/*
 * Checks three routines that draw clouds of points around a record's position: a thrown cloud, a
 * sphere of rings and a spiral about a segment. Each works out a point, passes it through the GTE
 * registers to resident_800317CC and, if that answers 0, sets the drawing words and calls
 * resident_80027A4C. Stubbed sines, cosines and answers make the expected points simple sums. The
 * random sequences are rebuilt here from their seeds, so the order of the calls matters as much as
 * their arguments.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C,
                  resident_rand = 0x8009A450;
constexpr Address cos = math::cos, sin = math::sin;
constexpr Address draw_thrown_point_cloud = 0x8010CEC4, draw_ring_sphere = 0x8010D0B0, draw_segment_spiral = 0x8010D30C;
// resident_800317CC leaves a value in the word at 0x1F800084. The cloud and the sphere copy it to
// 0x1F800088, and the spiral puts a scaled value in both. The word at 0x1F800090 carries the
// level.
constexpr Place drawing_word_84 = mem.s32(0x1F800084), drawing_word_88 = mem.s32(0x1F800088),
                drawing_word_90 = mem.s32(0x1F800090), time = mem.u16(0x1F80017C);
constexpr Place point_record_word = mem.u32(0x8010E530), spiral_word = mem.u32(0x8009DC8C);
constexpr Address point_record = 0x8010E534, spiral_entries = 0x8009DC90;
// GTE control registers 21 to 23 hold the far colour, which must already be zero when
// resident_800329E0 is called.
const Argument far_colour_0 = with({{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}});

// One step of the generator, modulo 2^32 through the unsigned arithmetic.
constexpr u32 next(u32 state) { return 5 * state + 1; }

const Values placed = {{self.s16(0x2C), {100, 200, 300}}, {point_record_word, 0xABCD}, {spiral_word, 0x5555}};

// ---- the thrown point cloud ----

constexpr u32 thrown_seed = 0x0FEDCBA9;

/// The four angle calls of a point whose two angles are `angle` and the generator's step after it.
Calls thrown_angles(u32 angle) {
    // The second angle is the generator's state one step after the first, and its two calls lie
    // between those of the first angle.
    const u32 next_angle = next(angle);
    return {{cos, angle}, {cos, next_angle}, {sin, next_angle}, {sin, angle}};
}

// With every cosine 4096 and every sine 0 each direction is along x, so a point lies its distance out in x.
TEST(ThrownPointCloud, PutsEachPointItsDistanceOutWithALevelFromIt) {
    const Answers along_x{{cos, 4096}, {sin, 0}, {resident_800317CC, sets({drawing_word_84, 0x300}, 0)}};
    // The level is the distance divided by 8, held at 255 from above but not from below, and is
    // stored times 16. Distance 800 gives 100 and a word of 1600; 2048 would give 256 and is held.
    const auto point_0 = [](s32 x, s32 level) {
        return Calls{
            {resident_800329E0, 6, far_colour_0},
            etc,
            {resident_800317CC, -10, with({{gte::vxy0, xy(x, 200)}, {gte::vz0, 300}})},
            {resident_80027A4C, point_record, 0xABCD, with({{drawing_word_90, level << 4}, {drawing_word_88, 0x300}})},
            etc};
    };
    // The distances are signed halves from +0x50 on, one for each of points 0 to 27. 0xFCE0 is
    // -800, so x is 100 - 800 = -700.
    play({"stage-q-01 stage-q-03", draw_thrown_point_cloud, {self}, placed, along_x},
         {
             {"800 out, level 100", {self.u16(0x50), 800}, {}, point_0(900, 100)},
             {"2047 out: level 255", {self.u16(0x50), 2047}, {}, point_0(2147, 255)},
             {"2048 out: held at 255", {self.u16(0x50), 2048}, {}, point_0(2148, 255)},
             {"a distance of 0xFCE0 lies 800 the other way, with a negative level",
              {self.u16(0x50), 0xFCE0},
              {},
              point_0(-700, -100)},
             {"the last distance is point 27's",
              {self.u16(0x50 + 2 * 27), 1000},
              {},
              {etc, {resident_800317CC, -10, with({gte::vxy0, xy(1100, 200)})}, resident_80027A4C}},
         });
}

TEST(ThrownPointCloud, ItsGeneratorStepsTwiceForEveryPointLetThroughOrNot) {
    Machine machine("stage-q-03");
    // An answer of 0 lets a point through and 1 stops it, so the sequence below covers both cases.
    machine.given(placed).answer(resident_800317CC, {0, 1}).ignore({resident_80027A4C});
    machine.call(draw_thrown_point_cloud, self);
    // A point uses the state and its successor as angles, so the next point starts two steps on,
    // whether or not the last one was drawn.
    const u32 point_1 = next(next(thrown_seed)), point_2 = next(next(point_1));
    EXPECT_THAT(machine, Called(Calls{resident_800329E0} + thrown_angles(thrown_seed) + Calls{resident_800317CC}
                                + thrown_angles(point_1) + Calls{resident_800317CC} + thrown_angles(point_2)
                                + Calls{resident_800317CC, etc}));
    EXPECT_EQ(machine.count(resident_800317CC), 28);

    // The directions come out the same on the next call.
    machine.call(draw_thrown_point_cloud, self);
    EXPECT_THAT(machine, Called(Calls{resident_800329E0} + thrown_angles(thrown_seed) + Calls{etc}));
}

// ---- the ring sphere ----

// The sines answer the rings and their points in turn. Rings of size 1, 2, 4 and 16 (sine >> 8) have 0, 1, 3 and 15
// points, the azimuths starting at the time base and 4096 / size apart; the four rings after them have none.
const std::initializer_list<Reply> ring_sines{256, 512, 0, 1024, 0, 0, 0, 4096, 0, 0, 0, 0,     0,
                                              0,   0,   0, 0,    0, 0, 0, 0,    0, 0, 0, -4096, 0};

// After the fifteen points of the size 16 ring come sines of 0 and -4096, so a ring of size 0 and
// one of negative size are both shown to hold no points.
TEST(RingSphere, RingsHoldAsManyPointsAsTheirSizeAllows) {
    Machine machine("stage-q-01 stage-q-03");
    machine.given(placed + Values{time, 5}).answer({{sin, ring_sines}, {resident_800317CC, 1}});
    machine.call(draw_ring_sphere, self);
    const auto point = [](u32 azimuth) { return Calls{{cos, azimuth}, {sin, azimuth}, resident_800317CC}; };
    // The rings stand 256 apart. In the ring of size 4 the azimuths are 4096 / 4 = 1024 apart and
    // start at the time base: 5, 1029 and 2053.
    EXPECT_THAT(machine, Called(Calls{{resident_800329E0, 6, far_colour_0}, {cos, 0}, {sin, 0}, {cos, 256}, {sin, 256}}
                                + point(5) + Calls{{cos, 512}, {sin, 512}} + point(5) + point(1029) + point(2053)
                                + Calls{{cos, 768}, {sin, 768}, etc}));
    EXPECT_EQ(machine.count(resident_800317CC), 1 + 3 + 15);
    // One cosine for each of the 8 rings and one for each of the 19 points.
    EXPECT_EQ(machine.count(cos), 8 + 19);
}

TEST(RingSphere, ItsLevelFallsWithTheRadiusBelow500AndRisesFromIt) {
    // A ring of size 4 a quarter of the radius across, with point 0's azimuth along x.
    const Answers quarter_ring{
        {cos, 4096}, {sin, {1024, 0}}, {resident_800317CC, sets({drawing_word_84, 0x180}, 0)}, {resident_rand, 0x1234}};
    // A ring sine of 1024 is a quarter of 4096, so the point lies radius / 4 out in x, with the
    // whole radius in y from the cosine of 4096. The random answer 0x1234 adds 0x234 to the level,
    // without its bit 0x1000.
    const auto point_0 = [](s32 radius, s32 level) {
        return Calls{resident_800329E0,
                     etc,
                     {resident_800317CC, 0, with({{gte::vxy0, xy(100 + radius / 4, 200 + radius)}, {gte::vz0, 300}})},
                     {resident_rand, with({drawing_word_88, 0x180})},
                     {resident_80027A4C, point_record, 0xABCD, with({drawing_word_90, 0x234 + level})},
                     etc};
    };
    // From 500 on the level is (radius - 500) * 16: 756 gives 256 * 16 = 4096, and 760 would give
    // 4160 but is held.
    play({"stage-q-03", draw_ring_sphere, {self}, placed, quarter_ring},
         {
             {"radius 100: (255 - 50) * 16", {self.u16(0x4E), 100}, {}, point_0(100, 205 * 16)},
             {"radius 496: (255 - 248) * 16", {self.u16(0x4E), 496}, {}, point_0(496, 7 * 16)},
             {"radius 500: 0", {self.u16(0x4E), 500}, {}, point_0(500, 0)},
             {"radius 756: 4096", {self.u16(0x4E), 756}, {}, point_0(756, 4096)},
             {"radius 760: held at 4096", {self.u16(0x4E), 760}, {}, point_0(760, 4096)},
         });
}

// ---- the segment spiral ----

constexpr u32 spiral_seed = 0xFEDCBA97;

/// Position (100, 200, 300), target 4096 on in x, 8192 in y and 4096 back in z: step s lies (s, 2s, -s) out.
const Values segment = placed + Values{{self.s16(0x50), {100 + 4096, 200 + 8192, 300 - 4096}}};

TEST(SegmentSpiral, StepsAlongTheSegmentWithTheSpiralAbout) {
    // `parameter` is the distance along x, and `offset` is what the spiral adds to every axis.
    const auto step_point = [](s32 parameter, s32 offset) {
        return Calls{{resident_800317CC, -10,
                      with({{gte::vxy0, xy(100 + parameter + offset, 200 + 2 * parameter + offset)},
                            {gte::vz0, 300 - parameter + offset}})}};
    };
    const Calls angles{sin, cos, sin, cos};
    // The steps run from 0 by 124 while below 4096; the last is 33 * 124 = 4092, which makes 34
    // points. With the sines at 0 and the cosines at 4096 the spiral adds nothing.
    play({"stage-q-01 stage-q-03", draw_segment_spiral, {self}, segment, {resident_800317CC, 1}},
         {
             {"no spiral: on the segment, 34 steps of 124",
              {},
              {{sin, 0}, {cos, 4096}},
              Calls{{resident_800329E0, 6, far_colour_0}} + angles + step_point(0, 0) + angles + step_point(124, 0)
                  + Calls{etc} + angles + step_point(4092, 0)},
             {"sines and cosines of 4096: 20 out on every axis",
              {},
              {{sin, 4096}, {cos, 4096}},
              Calls{resident_800329E0} + angles + step_point(0, 20) + Calls{etc}},
         });
}

TEST(SegmentSpiral, CallsOnlyWithinItsVisibleLength) {
    Machine machine("stage-q-03");
    machine.given(segment).ignore({sin, cos});
    // All 34 steps reach resident_800317CC whatever the length, but a step is drawn only if its
    // parameter is below the length: 124 lets step 0 through, and 125 also step 1. The counts
    // start again with each call of the routine.
    for (const auto& [length, calls] : {std::pair{0u, 0u}, {124u, 1u}, {125u, 2u}, {4092u, 33u}, {4093u, 34u}}) {
        machine.set(self.u32(0x58), length);
        machine.call(draw_segment_spiral, self);
        EXPECT_EQ(machine.count(resident_800317CC), 34u) << length;
        EXPECT_EQ(machine.count(resident_80027A4C), calls) << length;
    }
}

// The length 0x1000 lies beyond the last step at 4092, so it hides none of them.
TEST(SegmentSpiral, ScalesTheCallByAFactorFromAGeneratorThatStepsOnlyWhenOneIsMade) {
    // Steps 0 and 1, with the time base at 3 and the spiral's phase at 8 (angle 2048 - 48 at step 0).
    const Values wide = segment + Values{{self.u32(0x58), 0x1000}, {time, 3}, {self.u8(3), 8}};
    const u32 advanced = next(spiral_seed);
    // The frame picks an entry of 8 bytes. At step 0 the factor is (0xFEDCBA97 & 0x1FF) + 768 =
    // 151 + 768 = 919 with the angle 2000 inside the band, and 151 + 384 = 535 outside it.
    const auto draw = [](u32 frame, s32 factor) {
        return Calls{{resident_80027A4C, spiral_entries + 8 * frame, 0x5555,
                      with({{drawing_word_84, factor}, {drawing_word_88, factor}, {drawing_word_90, 0}})}};
    };
    // The frame: 9 * (((time << 7) + 0x1766C * step) & 0xFFF) >> 10, so 3 at step 0 and 17 at step 1.
    play({"stage-q-03",
          draw_segment_spiral,
          {self},
          wide,
          {{resident_800317CC, sets({drawing_word_84, 1024}, 0)}},
          {sin, cos}},
         {
             {"steps 0 and 1 let through: step 1 takes the stepped generator",
              {},
              {},
              {resident_800329E0, resident_800317CC, draw(3, (spiral_seed & 0x1FF) + 768), resident_800317CC,
               draw(17, (advanced & 0x1FF) + 768), etc}},
             {"resident_800317CC answers 1 for step 0: step 1 takes the seed",
              {},
              {resident_800317CC, {sets({drawing_word_84, 1024}, 1), sets({drawing_word_84, 1024}, 0)}},
              {resident_800329E0, resident_800317CC, resident_800317CC, draw(17, (spiral_seed & 0x1FF) + 768), etc}},
             {"a spiral angle outside 1921 to 2175: the smaller factors",
              {self.u8(3), 0},
              {},
              {resident_800329E0, resident_800317CC, draw(3, (spiral_seed & 0xFF) + 384), etc}},
         });
}

}  // namespace
}  // namespace test
