/*
 * Runs the trail particle's per-frame routine on one record and checks its memory, calls and
 * projections. State 0 fills a trail of sixteen packed screen points with the first projection;
 * state 1 shifts the trail by one entry, puts the new point in entry 0 and counts life down. Both
 * states also move the particle by its speeds. States 2 and 3 hand the record to a resident
 * routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address fly_trail_particle = 0x80110F60, resident_800329E0 = 0x800329E0, resident_8007A624 = 0x8007A624;
constexpr Record self = record(0);
constexpr Place frame_flag = self.u8(1), state = self.u8(4), life = self.u8(5), work_word = mem.s32(0x1F800080);

Place trail_points(int k) { return self.u32(0x3C + 4 * k); }

/// Older points 1..15 in entries 0..14, so that the shift shows.
Values older_points() {
    Values v;
    for (int k = 0; k < 15; ++k) v = v + Values{trail_points(k), xy(k + 1, 100 + k)};
    return v;
}

// Entry k must now hold what `older_points` gave entry k - 1: entry 1 is (1, 100) and entry 15 is
// (15, 114). Entry 0 is left out because it takes the frame's new point, which differs by row.
Values shifted_points() {
    Values v;
    for (int k = 1; k < 16; ++k) v = v + Values{trail_points(k), xy(k, 99 + k)};
    return v;
}

Values all_points(u32 word) {
    Values v;
    for (int k = 0; k < 16; ++k) v = v + Values{trail_points(k), word};
    return v;
}

// From +0x2C: x, y, z, a half that must stay as it is, then the speeds of x, y and z. One frame
// gives 10 + 1, 20 + 2 and 30 + 3, and the y speed alone grows, from 2 to 4.
const Values flying = {{self.s16(0x2C), {10, 20, 30, 0x1234, 1, 2, 3}}};

Answers projected_at(u32 screen, s32 depth) { return {gte::rtps, sets({{gte::sxy2, screen}, {gte::sz3, depth}})}; }

// The projection must get (10, 20, 30), the position before this frame's move. Life is set to 15
// and not yet counted down. With SZ3 15 the depth code is -1, and the whole trail is filled with 0
// instead of the screen point.
TEST(TrailParticle, SetsUpAndTakesItsFirstPointForTheWholeTrail) {
    play({"stage-n", fly_trail_particle, {self}, flying},
         {
             {"depth code in range",
              {state, 0},
              projected_at(xy(100, 50), 400),
              {{resident_800329E0, 6, 0}},
              only({all_points(xy(100, 50)),
                    {{state, 1}, {life, 15}, {frame_flag, 1}, {work_word, 100}},
                    {self.s16(0x2C), {11, 22, 33, 0x1234, 1, 4, 3}}}),
              any,
              any_stores(),
              {{gte::rtps, with({{gte::vxy0, xy(10, 20)}, {gte::vz0, 30}})}}},
             {"depth code out of range",
              {state, 0},
              projected_at(xy(100, 50), 15),
              {etc},
              {all_points(0), {life, 15}, {work_word, -1}}},
         });
}

TEST(TrailParticle, ShiftsTheTrailAndKeepsOnlyPointsOfAValidDepthCode) {
    const auto running = [](const char* name, Answers seen, u32 entry0, s32 work_value) {
        return Row{name,
                   {{state, 1}, {life, 9}, older_points()},
                   seen,
                   {{resident_800329E0, 6, 0}},
                   {shifted_points(),
                    {{trail_points(0), entry0}, {work_word, work_value}, {life, 8}, {frame_flag, 1}, {state, 1}}}};
    };
    // A refused point leaves 0 in entry 0, yet the older points still shift. SZ3 16 and 4096 give
    // a quarter of their value, but 16383 gives 2047, not 4095, so the code is no plain division.
    // With bit 31 of the flag set, the flag itself lands in the work word, though SZ3 400 would
    // pass.
    play({"stage-n", fly_trail_particle, {self}, flying},
         {
             running("the lowest valid SZ3", projected_at(xy(3, 4), 16), xy(3, 4), 4),
             running("SZ3 15", projected_at(xy(3, 4), 15), 0, -1),
             running("SZ3 4096", projected_at(xy(3, 4), 4096), xy(3, 4), 1024),
             running("the highest valid SZ3", projected_at(xy(3, 4), 16383), xy(3, 4), 2047),
             running("SZ3 16384", projected_at(xy(3, 4), 16384), 0, -1),
             running("projection failed", {gte::rtps, sets({{gte::flag, 0x80001000}, {gte::sz3, 400}})}, 0,
                     s32(0x80001000)),
         });
}

TEST(TrailParticle, EndsAfterItsLifeAndIsHandedToResident8007A624After) {
    // Life is counted down before it is compared with 0: 1 becomes 0 and ends the flight without
    // setting the frame flag, while 0 wraps to 255 and flies on.
    play({"stage-n", fly_trail_particle, {self}, flying},
         {
             {"last frame",
              {{state, 1}, {life, 1}, {frame_flag, 0}},
              {},
              {etc},
              {{life, 0}, {state, 2}, {frame_flag, 0}}},
             {"life found 0 wraps", {{state, 1}, {life, 0}}, {}, {etc}, {{life, 255}, {state, 1}, {frame_flag, 1}}},
             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4 does nothing", {state, 4}, {}, {}, only()},
         });
}

TEST(TrailParticle, MovesWithWrappingHalves) {
    // 0x7FFF + 1 gives -32768, and 5 - 6 gives -1. y adds the speed it finds, -32768 + 0x7FFF =
    // -1, and only the stored speed grows, 0x7FFF + 2 = -32767.
    play({"stage-n", fly_trail_particle, {self}, {{self.s16(0x2C), {0x7FFF, -32768, 5, 0, 1, 0x7FFF, -6}}, {state, 1}}},
         {
             {"wraps", {}, {}, {etc}, {self.s16(0x2C), {-32768, -1, -1, 0, 1, -32767, -6}}},
         });
}

}  // namespace
}  // namespace test
