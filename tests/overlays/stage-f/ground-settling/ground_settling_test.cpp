/*
 * Checks a probe that asks the ground query once and remembers a hit, and a height search that
 * moves y and calls that probe until it succeeds or 200 tries have failed. The memo byte links
 * them: the search clears it first, since a nonzero memo makes the probe answer without a query.
 * Each routine is also run at its stage G address in three modules, where it must call stage G's
 * own routines.
 */
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address grid_ground_probe = 0x80130F50, search_ground_height = 0x80130BA4, ground_query = 0x8012F1BC;
constexpr Place ground_memo = self.u8(0x29), y_half = self.u16(0x32), half_84 = self.u16(0x84),
                half_86 = self.u16(0x86), dx = mem.s16(0x1F8000C0), dy = mem.s16(0x1F8000C2), dz = mem.s16(0x1F8000C4);

// Only dy varies: it is +0x86 minus +0x84, so 30 and 10 give 20, and 30 and 40 give -10.
Call queried(int offset_y) {
    return {ground_query, self + 0x2C, 0x1F8000C0, 0, with({{dx, 0}, {dy, offset_y}, {dz, 0}})};
}

// A nonzero memo is returned unchanged, as the 5 shows, while any fresh hit is stored and returned
// as 1, even an answer of 255.
TEST(GroundProbe, AsksOnceAndRemembersGround) {
    // Nonzero leftovers in dx and dz prove that the probe writes its own zeros there before the
    // query.
    const Values poisoned{{dx, 7}, {dz, 7}};
    play({"stage-f-01", grid_ground_probe, {self}, Values{{half_84, 10}, {half_86, 30}} + poisoned},
         {
             {"remembered: no query", {ground_memo, 5}, {}, {}, only({ground_memo, 5}), 5},
             {"ground found", {}, {ground_query, 1}, {queried(20)}, {{ground_memo, 1}}, 1},
             {"an empty cell (255) sets the memo too", {}, {ground_query, 255}, {queried(20)}, {{ground_memo, 1}}, 1},
             {"none", {}, {ground_query, 0}, {queried(20)}, {{ground_memo, 0}}, 0},
             {"+0x84 beyond +0x86 gives a negative dy",
              {{half_84, 40}, {half_86, 30}},
              {ground_query, 0},
              {queried(-10)},
              {},
              0},
         });
    // Stage G's copy asks its own ground query, in each of its modules that share these routines.
    for (const char* module : {"stage-g-01", "stage-g-02", "stage-g-13"}) {
        play({module, 0x8010A868, {self}, {{half_84, 10}, {half_86, 30}}}, {{"its own query",
                                                                             {},
                                                                             {0x80125C5C, 1},
                                                                             {{0x80125C5C, self + 0x2C, 0x1F8000C0, 0}},
                                                                             {{ground_memo, 1}},
                                                                             1}});
    }
}

/// The 200 probes of a search that finds nothing.
Calls two_hundred_probes() {
    // The vector is static because the result is built from a bare pointer and a length; a local
    // one would be destroyed on return.
    static std::vector<Call> probes(200, Call{grid_ground_probe});
    return {probes.data(), probes.size()};
}

// From y 1000 the first probe sees 872, which is 1000 - 128, and the third sees 936. Only failure
// restores 1000.
TEST(HeightSearch, ProbesFurtherUntilOneFindsGround) {
    // Each probe sees the y that the search left: the third, at 936, finds ground, which it snaps to 77.
    const auto third_finds = [](Machine& m) -> Word {
        if (m[y_half] != 936) return 0;
        // 77 is no height the search would step to, so finding it afterwards shows that a success
        // leaves the probe's y alone.
        m.set(y_half, 77);
        return 1;
    };
    play({"stage-f-01", search_ground_height, {self}, {{y_half, 1000}, {ground_memo, 1}}},
         {
             {"the first probe, at y - 128",
              {},
              {grid_ground_probe, 1},
              {{grid_ground_probe, self, with({{y_half, 872}, {ground_memo, 0}})}},
              {{y_half, 872}, {ground_memo, 0}},
              1},
             {"the third, 64 further",
              {},
              {grid_ground_probe, third_finds},
              {grid_ground_probe, grid_ground_probe, {grid_ground_probe, self, with({{y_half, 936}})}},
              {{y_half, 77}, {ground_memo, 0}},
              1},
             {"200 failures put y back",
              {},
              {grid_ground_probe, 0},
              two_hundred_probes(),
              {{y_half, 1000}, {ground_memo, 0}},
              0},
         });
    for (const char* module : {"stage-g-01", "stage-g-02", "stage-g-13"}) {
        // 0x8010A868 is the stage G probe run in the test above.
        play({module, 0x80126C18, {self}, {{y_half, 1000}}},
             {{"stage G's copy probes with its own probe", {}, {0x8010A868, 1}, {0x8010A868}, {{y_half, 872}}, 1}});
    }
}

}  // namespace
}  // namespace test
