/*
 * Checks the routine at 0x80116328, which feeds level pairs to one periodic handle and to the
 * handles of five points, by their distance from ref_position. The actor's byte +0x04 chooses
 * between set-up, the pass and a hand-over. A pass serves the periodic handle first, then points 0
 * to 4, and ends by giving resident_80075D24 an overall level that falls as the points' levels
 * rise. A point's byte +0x0E rules its handle: 0 starts one, 1 feeds it, 2 leaves it alone. The
 * tests begin with points_left_alone and wake just the points they need.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800752B4 = 0x800752B4, resident_80074AF0 = 0x80074AF0, resident_rand = 0x8009A450,
                  resident_80074590 = 0x80074590, resident_8007496C = 0x8007496C, resident_80074A38 = 0x80074A38,
                  resident_80078240 = 0x80078240, resident_atan2 = 0x80085690, resident_80074A60 = 0x80074A60,
                  resident_80075D24 = 0x80075D24, resident_8007ADD0 = 0x8007ADD0;
// These two words follow the five point records directly: 0x80148074 + 5 * 24 = 0x801480EC.
constexpr Place main_2A = mem.u8(0x800E7EAA), periodic_countdown = mem.s32(0x801480EC),
                periodic_handle = mem.u32(0x801480F0);

Record point(int i) { return Record{0x80148074 + 24 * u32(i)}; }

/// Every point with a handle state that is left alone (2) and outside its +0x2A window, unless a row says otherwise.
Values points_left_alone() {
    // With main_2A at 5, outside 18 to 26, the periodic countdown stands still, so a pass changes
    // no memory on its account.
    Values values = {{mem.u32(0x801096D8), {0x801166D0, 0x801166D8, 0x801166E0, 0x801166E8, 0x801166F0}},
                     {self.u8(4), 1},
                     {main_2A, 5},
                     {periodic_countdown, 100},
                     {periodic_handle, 0x44}};
    // The window's upper end at +0x15 is 4, one below main_2A, which keeps the point out of the
    // overall level.
    for (int i = 0; i != 5; ++i) values = values + Values{{point(i).u8(0x0E), 2}, {point(i).u8(0x15), 4}};
    return values;
}

/// A point at 50 from ref_position, with the level 35 and a weight of one, for +0x2A 0 to 10.
Values near(int i) {
    // The distance 50 is below the range 100 at +0x06, so the level is 60 - 50 / 2 = 35. The
    // weight at +0x0C counts in 128ths: 128 takes the full 35 off the overall level.
    const Record p = point(i);
    return {{p.s16(0), 30},   {p.s16(4), 40},    {p.s16(6), 100}, {p.s16(8), 1},
            {p.s16(0xA), 60}, {p.s16(0xC), 128}, {p.u8(0x15), 10}};
}
/// Point 0 so, with a running handle.
const Values near_point = near(0) + Values{{point(0).u8(0x0E), 1}, {point(0).u32(0x10), 0x1234}};
// resident_80074A60 answers a pair in one word: 0x00400020 splits into 0x40 and 0x20, the last two
// arguments of resident_8007496C. The answer 1 from the latter keeps the handle in state 1.
const Answers measured = {
    {resident_80078240, 50}, {resident_atan2, 0x200}, {resident_80074A60, 0x00400020}, {resident_8007496C, 1}};

TEST(RangedHandles, FeedTheLevelsOfThePointsInRange) {
    const Call periodic_feed = {resident_8007496C, 0x44, 109, 109};
    // The overall level starts at 0x7FFC, loses the weighted levels and is shifted right by 2:
    // 0x1FFF with nothing in range, (0x7FFC - 35) >> 2 = 0x1FF6 with one point. A distance equal
    // to the range is already outside. A top level of 20 gives 20 - 25, taken as 0. In the floor
    // row both levels are cut to 127 and each takes off 127 * 0x7FFF / 128 = 32511, together more
    // than the total. A point's handle that is answered with 0 gets state 0, so a later pass
    // starts a new one.
    play({"stage-d-12 stage-d-01", 0x80116328, {self}, points_left_alone()},
         {{"nothing in range", {}, {}, {periodic_feed, {resident_80075D24, 0x1FFF}}, only()},
          {"a point in range",
           near_point,
           measured,
           {periodic_feed,
            {resident_80078240, 30, 0, 40},
            {resident_atan2, 40, 30},
            {resident_80074A60, 35, 0x200},
            {resident_8007496C, 0x1234, 0x40, 0x20},
            {resident_80074A38, 0x1234},
            {resident_80075D24, 0x1FF6}},
           only()},
          {"halved while object_gate_byte is set",
           {near_point, {mem.u8(0x1F800137), 1}},
           measured,
           {etc, {resident_8007496C, 0x1234, 0x20, 0x10}, {resident_80074A38}, {resident_80075D24, 0x1FF6}},
           only()},
          {"out of range",
           {near_point, {point(0).s16(6), 50}},
           measured,
           {periodic_feed,
            {resident_80078240},
            {resident_8007496C, 0x1234, 0, 0},
            {resident_80074A38},
            {resident_80075D24, 0x1FFF}},
           only()},
          {"at level 0",
           {near_point, {point(0).s16(0xA), 20}},
           measured,
           {periodic_feed,
            {resident_80078240},
            {resident_8007496C, 0x1234, 0, 0},
            {resident_80074A38},
            {resident_80075D24, 0x1FFF}},
           only()},
          {"progress byte 0x800BF816 set",
           {near_point, {mem.u8(0x800BF816), 1}},
           measured,
           {periodic_feed, {resident_8007496C, 0x1234, 0, 0}, etc},
           only()},
          {"overall level floors at 0",
           {near_point,
            near(1),
            {point(0).s16(0xA), 200},
            {point(1).s16(0xA), 200},
            {point(0).s16(0xC), 0x7FFF},
            {point(1).s16(0xC), 0x7FFF}},
           measured,
           {etc, {resident_80074A60, 127, 0x200}, etc, {resident_80075D24, 0}},
           only()},
          {"a handle that resident_8007496C answers 0 for starts again",
           near_point,
           {measured, {resident_8007496C, {1, 0}}},
           {etc, {resident_8007496C, 0x1234, 0x40, 0x20}, {resident_80075D24, 0x1FF6}},
           only({point(0).u8(0x0E), 0})}});
}

TEST(RangedHandles, PointRules) {
    const Values point_1 = near(1), point_4 = near(4);
    // Points 1 and 4 each have a progress byte that silences them: 0x800BF8F7 at 1 and 0x800BF9E0
    // at 16. The final 0x1FFF shows that nothing was then taken from the overall level.
    play({"stage-d-12", 0x80116328, {self}, points_left_alone(), measured},
         {{"point 1 counts", point_1, {}, {etc, {resident_80075D24, 0x1FF6}}, only()},
          {"point 1 at level 0", {point_1, {mem.u8(0x800BF8F7), 1}}, {}, {etc, {resident_80075D24, 0x1FFF}}, only()},
          {"point 4 counts", point_4, {}, {etc, {resident_80075D24, 0x1FF6}}, only()},
          {"point 4 at level 0", {point_4, {mem.u8(0x800BF9E0), 16}}, {}, {etc, {resident_80075D24, 0x1FFF}}, only()}});
}

/// The host may resume the pass at any block of the last point; its registers are as the pass leaves them there.
TEST(RangedHandles, ResumesInTheLastPoint) {
    const Record last = point(4);
    // s1 is the point, s3 its index and s5 the overall level so far; s2, s4 and s0 hold z, x and
    // the point's level. a2 holds the pair for the handle, which a block entered late uses as it
    // finds it.
    const Values in_pass = {points_left_alone(),
                            {{s1, last}, {s3, 4}, {s5, 0x7FFC}, {s6, 0x800BF870}, {s7, 1}, {fp, 5}},
                            {{s2, 40}, {s4, 30}, {s0, 50}, {a2, 0x00400020}},
                            {{last.s16(0xC), 128}, {last.u8(0x0E), 1}, {last.u32(0x10), 0x1234}}};
    // Entered at the bound, the level 200 is cut to 127 and the result is (0x7FFC - 127) >> 2 =
    // 0x1FDF. The two later entries lie past the subtraction and end at 0x1FFF. At 0x80116620 the
    // pair is replaced by zeros, while at 0x80116668 the pair already in a2 is passed on.
    play({"stage-d-01",
          0x80116328,
          {},
          in_pass,
          {{resident_atan2, 0x200}, {resident_80074A60, 0x00400020}, {resident_8007496C, 1}}},
         {{.name = "at the level's bound, which runs on into the angle's calls",
           .given = {s0, 200},
           .calls = {{resident_atan2, 40, 30},
                     {resident_80074A60, 127, 0x200},
                     {resident_8007496C, 0x1234, 0x40, 0x20},
                     {resident_80074A38, 0x1234},
                     {resident_80075D24, 0x1FDF}},
           .holds = only(),
           .start = 0x801165A4},
          {.name = "entered where the progress sets the point to level 0",
           .calls = {{resident_8007496C, 0x1234, 0, 0}, {resident_80074A38, 0x1234}, {resident_80075D24, 0x1FFF}},
           .holds = only(),
           .start = 0x80116620},
          {.name = "at the test of the handle's state",
           .calls = {{resident_8007496C, 0x1234, 0x40, 0x20}, {resident_80074A38, 0x1234}, {resident_80075D24, 0x1FFF}},
           .holds = only(),
           .start = 0x80116668}});
}

TEST(RangedHandles, StartEachPointsHandle) {
    // This one call feeds the periodic handle. A point's handle is not fed in the pass that starts
    // it.
    const Calls around = {{resident_8007496C}};
    // State 0 brings a start even outside the point's +0x2A window. A nonzero old handle goes to
    // resident_80074AF0 before +0x10 is overwritten. The first argument of the start depends on
    // the point: 134 for 0 and 2, 128 for 3, 147 for 4. With 0x800BF9E0 at 16, point 4 goes to
    // state 1 without a start and its handle word stays as it was.
    const Rows rows = {
        {"point 0",
         {{point(0).u8(0x0E), 0}, {point(0).u32(0x10), 0x1234}},
         {resident_80074590, 0x5555},
         {around, {resident_80074AF0, 0x1234}, {resident_80074590, 134, 0, -127}, {resident_80075D24}},
         only({{point(0).u8(0x0E), 1}, {point(0).u32(0x10), 0x5555}})},
        {"no handle to resident_80074AF0",
         {point(2).u8(0x0E), 0},
         {resident_80074590, 0x5555},
         {around, {resident_80074590, 134, 0, -127}, {resident_80075D24}},
         only({{point(2).u8(0x0E), 1}, {point(2).u32(0x10), 0x5555}})},
        {"point 3",
         {point(3).u8(0x0E), 0},
         {resident_80074590, 0x5555},
         {around, {resident_80074590, 128, 0, -127}, {resident_80075D24}},
         only({{point(3).u8(0x0E), 1}, {point(3).u32(0x10), 0x5555}})},
        {"point 4",
         {point(4).u8(0x0E), 0},
         {resident_80074590, 0x5555},
         {around, {resident_80074590, 147, 0, -127}, {resident_80075D24}},
         only({{point(4).u8(0x0E), 1}, {point(4).u32(0x10), 0x5555}})},
        {"point 4 with byte 0x800BF9E0 at 16",
         {{point(4).u8(0x0E), 0}, {mem.u8(0x800BF9E0), 16}},
         {},
         {around, {resident_80075D24}},
         only({point(4).u8(0x0E), 1})},
    };
    play({"stage-d-12", 0x80116328, {self}, points_left_alone()}, rows);
}

TEST(RangedHandles, PeriodicHandleAndStates) {
    // 18 is the lowest main_2A at which the countdown runs, and a countdown of 0 is due at once.
    const Values periodic_window = {
        points_left_alone(), {main_2A, 18}, {periodic_countdown, 0}, {periodic_handle, 0x77}};
    // A restart stores the new handle 0x99 and feeds it in the same pass. resident_rand sets the
    // next countdown: 8 gives 150 and 9 gives 151. At main_2A 27 the count stays at 5 but the
    // handle is still fed. Its level follows ref_position y and is kept within 0 to 127, as -7000
    // and 2000 show.
    play({"stage-d-12", 0x80116328, {self}, periodic_window, {{resident_rand, 8}, {resident_80074590, 0x99}}},
         {{"restarts when its count runs out",
           {},
           {},
           {{resident_80074AF0, 0x77},
            {resident_rand},
            {resident_80074590, 157, 0, 0},
            {resident_8007496C, 0x99, 109, 109},
            {resident_80075D24}},
           only({{periodic_countdown, 150}, {periodic_handle, 0x99}})},
          {"a countdown of 151",
           {},
           {resident_rand, 9},
           {etc},
           only({{periodic_countdown, 151}, {periodic_handle, 0x99}})},
          {"counts down",
           {periodic_countdown, 5},
           {},
           {{resident_8007496C, 0x77, 109, 109}, {resident_80075D24}},
           only({periodic_countdown, 4})},
          {"only while +0x2A is 18 to 26",
           {{main_2A, 27}, {periodic_countdown, 5}},
           {},
           {{resident_8007496C, 0x77}, {resident_80075D24}},
           only()},
          {"level from ref_position y",
           {{main_2A, 5}, {mem.s16(0x1F800162), -7000}},
           {},
           {{resident_8007496C, 0x77, 0, 0}, etc},
           only()},
          {"level at most 127",
           {{main_2A, 5}, {mem.s16(0x1F800162), 2000}},
           {},
           {{resident_8007496C, 0x77, 127, 127}, etc},
           only()},
          {"hands over", {self.u8(4), 2}, {}, {{resident_8007ADD0, self}}, only()},
          {"hands over too", {self.u8(4), 3}, {}, {{resident_8007ADD0, self}}, only()},
          {"state 4 does nothing", {self.u8(4), 4}, {}, {}, only()}});
    // The 9 in +0x0F is there so that its clearing by set-up can be seen.
    Values set_up = points_left_alone() + Values{{self.u8(4), 0}};
    for (int i = 0; i != 5; ++i) set_up = set_up + Values{{point(i).u8(0x0F), 9}};
    // Set-up leaves the five points in state 1 with +0x0F at 0, although they began in state 2.
    // The handle each one gets is not checked, hence any.
    Values cleared = {{self.u8(4), 1}};
    for (int i = 0; i != 5; ++i)
        cleared = cleared + Values{{point(i).u8(0x0E), 1}, {point(i).u8(0x0F), 0}, {point(i).u32(0x10), any}};
    play({"stage-d-12", 0x80116328, {self}, set_up},
         {{"sets up", {}, {}, {{resident_800752B4, 6}, etc}, only(cleared)}});
}

}  // namespace
}  // namespace test
