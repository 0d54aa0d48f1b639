/*
 * Checks a routine that decides whether an actor lies inside a cone given by an apex and an axis
 * held in globals. It takes the offset from the apex, gets a distance from a resident routine,
 * applies a near and a far bound, and then compares the offset's dot product with the axis against
 * the distance. The flag at +0x01 and the return value carry the same answer. The distance is
 * supplied by the rows, so bounds and angle can be tested apart.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address test_cone = 0x80119B64, resident_80077FB0 = 0x80077FB0, resident_80077EBC = 0x80077EBC;
constexpr Place inside_cone = self.u8(1), actor_x = self.u16(0x2E), actor_y = self.u16(0x32), actor_z = self.u16(0x36),
                apex_x = mem.u16(0x1F8000D2), apex_y = mem.u16(0x1F8000D6), apex_z = mem.u16(0x1F8000DA),
                axis_x = mem.s16(0x1F8000E8), axis_y = mem.s16(0x1F8000EA), axis_z = mem.s16(0x1F8000EC);

/// An actor 8000 along the axis from an apex at (100, 200, 300): inside for every distance that the bounds let by.
const Values far_along{{apex_x, 100},   {apex_y, 200},  {apex_z, 300},  {axis_x, 4096},
                       {actor_x, 8100}, {actor_y, 200}, {actor_z, 300}, {inside_cone, 1}};

// The flag is cleared on entry and set again after the tests pass, hence the two writes. A pass
// also makes a second resident call with the record.
Row inside(const char* name, s32 distance) {
    return {name,
            {},
            {resident_80077FB0, distance},
            {{resident_80077FB0, 64000000, 64000000}, {resident_80077EBC, self}},
            only({inside_cone, 1}),
            1,
            {{inside_cone, 0}, {inside_cone, 1}}};
}

// The flag starts at 1 in the shared values, so a missing clear would show.
Row outside(const char* name, s32 distance) {
    return {name,
            {},
            {resident_80077FB0, distance},
            {{resident_80077FB0, 64000000, 64000000}},
            only({inside_cone, 0}),
            0,
            {{inside_cone, 0}}};
}

// Both bounds are inclusive. The shared dot product is 4096 x 8000 = 32768000, above the 3424 x
// 8960 = 30679040 needed at the far bound, so the angle cannot decide a row here.
const Rows distances{
    outside("at the apex", 0),         outside("511 is too near", 511),
    inside("512 is near enough", 512), inside("8960 is near enough", 8960),
    outside("8961 is too far", 8961),  inside("only the low half of the distance counts", 0x10000 + 600),
};

TEST(ConeTest, DistanceBounds) { play({"stage-h-01", test_cone, {self}, far_along}, distances); }

// The resident routine gets the sum of the squares and the x square by itself.
TEST(ConeTest, DifferencesAreCutToSignedHalves) {
    // 0x10 - 0xFFF0 is 32 as a half; 0x9000 - 0 is -28672.
    play({"stage-h-01", test_cone, {self}},
         {{"squares summed",
           {{apex_x, 0xFFF0}, {apex_y, 10}, {actor_x, 0x10}, {actor_y, 7}, {actor_z, 0x9000}},
           {},
           {{resident_80077FB0, 1024 + 9 + 28672 * 28672, 1024}},
           only({inside_cone, 0}),
           0}});
}

/// An apex at 0 and a distance of 1000, so the actor's offsets are the differences.
Row angle(const char* name, s16 dx, s16 dy, s16 dz, bool passes) {
    const Values offsets{{actor_x, dx}, {actor_y, dy}, {actor_z, dz}};
    // A distance of 1000 is within both bounds, so the angle alone decides.
    if (passes) return {name, offsets, {}, {resident_80077FB0, {resident_80077EBC, self}}, only({inside_cone, 1}), 1};
    return {name, offsets, {}, {resident_80077FB0}, only({inside_cone, 0}), 0};
}

// The bound row sums to 855 x 4000 + 4002 - 2 = 3424000. With an axis of length 4096, 3424 is a
// cosine of about 0.836, or some 33 degrees.
TEST(ConeTest, AngleBound) {
    // A dot product of 856 * 4 * 1000 = 3424000 is the least that passes.
    play({"stage-h-01", test_cone, {self}, {{axis_x, 4000}, {axis_y, 1}, {axis_z, -2}}, {resident_80077FB0, 1000}},
         {
             angle("straight along the axis", 1000, 0, 0, true),
             angle("at the bound", 855, 4002, 1, true),
             angle("one below the bound", 855, 4001, 1, false),
             angle("behind the apex", -1000, 0, 0, false),
         });
}

TEST(ConeTest, TwinsInOtherOverlays) {
    for (const auto& [modules, routine] : {std::pair{"stage-j-01", 0x80117864u}, std::pair{"stage-l-01", 0x80116BECu},
                                           std::pair{"stage-l-02", 0x80116BECu}, std::pair{"stage-v-02", 0x801168DCu},
                                           std::pair{"stage-v-03", 0x801168DCu}})
        play({modules, routine, {self}, far_along}, distances);
}

}  // namespace
}  // namespace test
