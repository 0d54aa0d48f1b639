/*
 * Checks the routine at 0x8013A104, which walks a ring of seven 8-byte points and draws a segment
 * between neighbours in use, the last point joining the first. After drawing, the pair's first
 * point loses brightness.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, draw_ribbon_segment = 0x80137BDC;

constexpr Record point(int i) { return self + (0x50 + 8 * i); }
constexpr Place brightness(int i) { return point(i).s16(6); }

TEST(TrailDrawer, JoinsNeighboursThatAreInUse) {
    // Points 3 and 5 get no values, so 2, 4 and 5 start no segment.
    const Values ring = {{point(0).s16(0), 5}, {brightness(0), 128}, {point(1).s16(0), 6},        {brightness(1), -19},
                         {point(2).s16(0), 7}, {brightness(2), 50},  {point(4).s16(0), 8},        {brightness(4), 60},
                         {point(6).s16(0), 9}, {brightness(6), 70},  {gte::far_colour, {1, 1, 1}}};
    // The colour uses the brightness before it drops by 21: 128 is drawn as 0x808080, then stored
    // as 107. The bytes are ORed together from the sign-extended value, so -19 gives 0xFFFFFFED.
    play({"stage-z-01", 0x8013A104, {self}, ring},
         {{.name = "pairs",
           .calls = {{resident_800329E0, 6, with({gte::far_colour, {0, 0, 0}})},
                     {draw_ribbon_segment, point(0), point(1), 0, 0x808080},
                     {draw_ribbon_segment, point(1), point(2), 0, 0xFFFFFFED},
                     {draw_ribbon_segment, point(6), point(0), 0, 0x464646}},
           .holds = only({{brightness(0), 107}, {brightness(1), -40}, {brightness(6), 49}}),
           .result = 0}});
    play({"stage-z-01", 0x8013A104, {self}, {}},
         {{.name = "empty ring", .calls = {resident_800329E0}, .holds = only()}});
}

}  // namespace
}  // namespace test
