/*
 * Works out the particle positions independently and compares them with the calls that the routine
 * at 0x8010C7F4 makes on a simulated machine. `field` derives the points from a fixed seed, a
 * drift and a centre, and `expected` turns them into an ordered call list, with draw calls where
 * `drawn` is set. `scene` supplies the memory behind both, so its centre and camera values must
 * agree with the arguments given to `field` and the subtractions in `expected`.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address draw_particle_field = 0x8010C7F4, resident_800329E0 = 0x800329E0, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_80078240 = 0x80078240, resident_800317CC = 0x800317CC,
                  resident_8002847C = 0x8002847C;
constexpr Place drawing_word_84 = mem.s32(0x1F800084), drawing_word_88 = mem.s32(0x1F800088),
                distance_value = mem.s32(0x1F800090);
constexpr Place heading = mem.s16(0x800E7E80 + 0x56), generator_multiplier = mem.u32(0x80115894);
constexpr u32 seed = 1234567, lcg = 0x41C64E6D;

struct Point {
    s32 x, y, z;
};

/// The 64 places, worked out step by step; `later` is the multiplier from the second particle on.
std::vector<Point> field(s32 dx, s32 dz, Point centre, u32 later = lcg) {
    std::vector<Point> points;
    u32 s = seed;
    for (int i = 0; i < 64; ++i) {
        // `later` starts with the second particle because the test that changes the multiplier
        // does so from a call made after the first particle's three steps.
        const u32 a = i == 0 ? lcg : later;
        const auto step = [&] { s = a * s + 1; };
        Point p;
        // x uses the state before any step, so the seed itself places the first particle: 1234567
        // & 0x3FFF is 5767, and with no drift and centre 100, x is 5767 + 100 - 8192 = -2325.
        // Masking after the drift is added wraps a particle round inside the 0x4000-wide box.
        p.x = s16(((u32(dx) + s) & 0x3FFF) + centre.x - 0x2000);
        step();
        p.y = s16((s & 0x3FFF) + centre.y - 0x2000);
        step();
        p.z = s16(((u32(dz) + s) & 0x3FFF) + centre.z - 0x2000);
        step();
        points.push_back(p);
    }
    return points;
}

const Values scene = {{generator_multiplier, lcg},
                      {mem.u32(0x80109068), {0xD0, 0xD1, 0xD2, 0xD3}},
                      {mem.s16(0x1F800160), {100, -200, 300}},
                      {mem.s16(0x1F8000D2), 10},
                      {mem.s16(0x1F8000D6), 20},
                      {mem.s16(0x1F8000DA), 30},
                      {drawing_word_84, 0x300},
                      {gte::far_colour, {7, 8, 9}}};

/// The run's calls out, with the particles' offsets from the camera.
Calls expected(const std::vector<Point>& points, bool drawn, s32 angle = 0) {
    // The far colour is cleared only after resident_800329E0 has run.
    Calls calls{{resident_800329E0, 6, any, any, with({{a3, 0xD3}, {gte::far_colour, {7, 8, 9}}})},
                {resident_cos, angle, any, any, with({gte::far_colour, {0, 0, 0}})},
                {resident_sin, angle}};
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        calls += {{resident_80078240, s32(s16(p.x)) - 10, s32(s16(p.y)) - 20, s32(s16(p.z)) - 30}};
        calls += {{resident_800317CC, 0, with({{gte::vxy0, xy(p.x, p.y)}, {gte::vz0, p.z}})}};
        // The descriptor follows the particle's index, not the number drawn so far, so a skipped
        // particle still uses up its turn.
        if (drawn) calls += {{resident_8002847C, 0xD0 + u32(i % 4), 0, 0}};
    }
    return calls;
}

TEST(ParticleField, DrawsTheSameSixtyFourEveryFrame) {
    const auto points = field(0, 0, {100, -200, 300});
    Machine machine("stage-k");
    machine.given(scene).given({self.s32(0x50), 0});
    machine.answer(resident_cos, 4096).answer(resident_sin, 0).answer(resident_80078240, 0x88);
    machine.call(draw_particle_field, self);
    EXPECT_THAT(machine, Called(expected(points, true)));
    // Each drawn particle doubles the word at 0x1F800084, 64 times over; the word at 0x1F800090 holds the last answer
    // of resident_80078240 shifted right by 3.
    EXPECT_THAT(machine, Holds({{drawing_word_84, 0}, {drawing_word_88, 0}, {distance_value, 0x11}}));
    // The first call leaves the far colour cleared, and `expected` wants 7, 8, 9 at the first
    // resident call, so it must be set again before the second run.
    machine.given({gte::far_colour, {7, 8, 9}});
    machine.call(draw_particle_field, self);
    EXPECT_THAT(machine, Called(expected(points, true)));
}

TEST(ParticleField, DriftsAlongTheHeading) {
    struct Case {
        const char* name;
        s32 drift, cos, sin;
    };
    const Case cases[] = {{"heading 0: x alone moves, by 20 times the drift", 7, 4096, 0},
                          {"a negative drift moves x back", -3, 4096, 0},
                          {"a quarter turn moves z", 5, 0, 4096},
                          {"between", 123, 2896, -2896}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drift 7 with cosine 4096 gives 70 * 8192 >> 12 = 140. The shift rounds down, so the
        // "between" case moves x by 1739 but z by -1740.
        const s32 m = 10 * c.drift;
        const auto points =
            field(s32(u32(m) * u32(2 * c.cos)) >> 12, s32(u32(m) * u32(2 * c.sin)) >> 12, {100, -200, 300});
        Machine machine("stage-k");
        machine.given(scene).given({{self.s32(0x50), c.drift}, {heading, 1024}});
        machine.answer(resident_cos, c.cos).answer(resident_sin, c.sin).answer(resident_800317CC, 1);
        machine.call(draw_particle_field, self);
        EXPECT_THAT(machine, Called(expected(points, false, 1024)));
    }
}

TEST(ParticleField, ReadsTheMultiplierForEachParticle) {
    Machine machine("stage-k");
    machine.given(scene);
    machine.answer(resident_cos, 4096).answer(resident_sin, 0).answer(resident_800317CC, 1);
    // This answer comes after the first particle's coordinates are made, so the new multiplier
    // takes effect from the second particle.
    machine.answer(resident_80078240, [&](Machine& m) { m.set(generator_multiplier, 5); });
    machine.call(draw_particle_field, self);
    EXPECT_THAT(machine, Called(expected(field(0, 0, {100, -200, 300}, 5), false)));
}

TEST(ParticleField, SkipsParticlesOutOfView) {
    Machine machine("stage-k");
    machine.given(scene).given({drawing_word_88, 0x1234});
    int asked = 0;
    // The top bit is set to show that the shift by 3 is unsigned: 0xFFFFFFF8 becomes 0x1FFFFFFF,
    // not -1.
    machine.answer(resident_cos, 4096).answer(resident_sin, 0).answer(resident_80078240, 0xFFFFFFF8u);
    machine.answer(resident_800317CC, [&](Machine&) { return ++asked == 2 ? 0 : 1; });
    machine.call(draw_particle_field, self);
    // Only the second particle is drawn, with the second descriptor; the word at 0x1F800090 is written for all of them.
    EXPECT_EQ(machine.count(resident_8002847C), 1);
    EXPECT_THAT(machine, Called({etc, {resident_8002847C, 0xD1, 0, 0}, etc}));
    // One drawn particle doubles 0x300 once, and the same 0x600 replaces the 0x1234 in the second
    // word.
    EXPECT_THAT(machine, HoldsOnly({{drawing_word_84, 0x600}, {drawing_word_88, 0x600}, {distance_value, 0x1FFFFFFF}}));
}

}  // namespace
}  // namespace test
