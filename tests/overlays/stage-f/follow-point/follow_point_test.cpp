/*
 * Checks the follow point kept in the scratchpad and the controller that moves it around the main
 * actor. The approach routines move the point part of the way and set a bit in the arrived byte
 * once it is near, while the placement routines put it there at once. The controller picks a
 * handler by the state byte through a table in memory, and its handlers set elevation, distance
 * term and yaw for the approaches. The values meet in follow_record and the scratchpad, so a row
 * gives both and checks both.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record follow_record{0x800E8008}, main_actor{0x800E7E80}, trailed = record(0);
constexpr Address horizontal_approach = 0x80112B1C, vertical_approach = 0x80112CE8, run_follow_controller = 0x80112DEC,
                  snap_placement = 0x80113550, set_mode_1_distance_and_elevation = 0x80113644,
                  place_around_main_actor = 0x80113394, set_angle_by_z = 0x801134E8;
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_8006E3B0 = 0x8006E3B0, resident_8006CEC4 = 0x8006CEC4,
                  resident_8006CBA8 = 0x8006CBA8;
constexpr Place point_x = mem.s16(0x1F8000D2), point_y = mem.s16(0x1F8000D6), point_z = mem.s16(0x1F8000DA);
// The same words as the points above, seen whole: the signed half at +2 is the integer part and
// the low half the fraction, so one unit is 65536.
constexpr Place fine_x = mem.s32(0x1F8000D0), fine_y = mem.s32(0x1F8000D4), fine_z = mem.s32(0x1F8000D8);
constexpr Place distance_base = mem.s16(0x1F8000EE), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817);
// The arrived byte is a set of bits: 1 for the horizontal approach, 2 for the vertical one.
constexpr Place follow_state = follow_record.u8(2), arrived = follow_record.u8(0x66), mode = follow_record.u8(0x64);
constexpr Place elevation = follow_record.s16(0xA), yaw = follow_record.s16(0x52),
                distance_term = follow_record.s32(0x58);
constexpr Place object_gate_byte = mem.u8(0x1F800137), scratch_1F800236 = mem.u8(0x1F800236),
                progress_800BF871 = mem.u8(0x800BF871);

TEST(Approach, HorizontalArrivalAt400) {
    // Mode 0 with distance base -1000 and elevation 0: the radius is 1000 along angle 0x800 (from 0x1800), so at x 1000
    // less than 5000.
    const Values start{{distance_base, -1000}, {trailed.s16(0x2E), 5000}, {trailed.s16(0x36), 3000}};
    // The angle is reduced to one turn before use: 0x1800 becomes 0x800. Arrival depends on the
    // square root's answer, 400 being near enough and 401 not. In mode 1 the byte at 0x800BF816
    // picks the elevation, +0x6E when set and +0xA when clear, which shows in the first cosine
    // call.
    play({"stage-f-01", horizontal_approach, {follow_record, trailed, 0x1800}, start, {{math::isqrt, 400}}},
         {
             {"near enough",
              {},
              {},
              {{math::cos, 0}, {math::cos, 0x800}, {math::sin, 0x800}, math::atan2, math::isqrt, math::cos, math::sin},
              {arrived, 1}},
             {.name = "not quite", .answers = {math::isqrt, 401}, .holds = {arrived, 0}},
             {"the mode-1 distance and elevation with byte 0x800BF816 set",
              {{mode, 1}, {progress_800BF816, 1}, {follow_record.s16(0x6E), 0x40}, {follow_record.s16(0x6C), 1000}},
              {},
              {{math::cos, 0x40}, etc}},
             {"the mode-1 distance with byte 0x800BF816 clear",
              {{mode, 1}, {follow_record.s16(0xA), 0x30}},
              {},
              {{math::cos, 0x30}, etc}},
         });
}

TEST(Approach, HorizontalStepIsASixteenth) {
    // Its place lies 1600 further in x; resident_isqrt is answered 100 here, a sixteenth of the gap.
    Machine machine("stage-f-01");
    // Fixing the root at 100 makes the expected step exact: a sixteenth of 100 units is 6.25, or
    // 100 * 4096 in the fine word. The point starts at 0, so the word holds the step alone.
    machine.given({{distance_base, -1600}}).answer(math::isqrt, 100);
    machine.call(horizontal_approach, follow_record, trailed, 0);
    EXPECT_EQ(machine[fine_x], 100 * 4096);
    EXPECT_EQ(machine[fine_z], 0);
}

TEST(Approach, HeightSnapsWithinTen) {
    // Base 100, distance 0 (so no vertical offset): the target is 100.
    play({"stage-f-01", vertical_approach, {follow_record, 100}, {{fine_y, 0x006E8000}}},
         {
             {"ten above", {}, {}, {math::sin}, only({{point_y, 100}, {arrived, 2}, {follow_record.s16(0xE), 100}})},
             {.name = "eleven above",
              .given = {fine_y, 0x006F0000},
              .holds = only({{fine_y, 0x006F0000 - 11 * 8192}, {follow_record.s16(0xE), 100}})},
             {.name = "ten below", .given = {fine_y, 0x005A0000}, .holds = {{point_y, 100}, {arrived, 2}}},
             {"the mode-1 elevation with byte 0x800BF816 set",
              {{mode, 1}, {progress_800BF816, 1}, {follow_record.s16(0x6E), 0x55}},
              {},
              {{math::sin, 0x55}}},
         });
}

TEST(Approach, SnapPlacementAlwaysMarksArrival) {
    // Unlike the approach, the snap reads its elevation from +0xA even in mode 1 with the byte
    // set, so the 0x400 at +0x6E must not reach the cosine call. It adds bit 1 to the arrived byte
    // and returns the whole byte, hence 3 stays 3.
    play({"stage-f-01",
          snap_placement,
          {follow_record, trailed, 0x1000},
          {{distance_base, -300},
           {trailed.s16(0x2E), 700},
           {trailed.s16(0x36), 900},
           {mode, 1},
           {progress_800BF816, 1}}},
         {
             {"mode 1 with byte 0x800BF816 set still takes +0xA",
              {{follow_record.s16(0x6C), 300}, {elevation, 0}, {follow_record.s16(0x6E), 0x400}},
              {},
              {{math::cos, 0}, {math::cos, 0}, {math::sin, 0}},
              {{point_x, 1000}, {point_z, 900}, {arrived, 1}},
              1},
             {.name = "mode 0 from the distance base",
              .given = {{mode, 0}, {arrived, 3}},
              .holds = {{point_x, 1000}, {arrived, 3}},
              .result = 3},
         });
}

TEST(Approach, AtTheRadiusFromTheMainActorAtOnce) {
    // A negative length gives a positive radius: 2570 further in x than the main actor. Stages G and I hold the same
    // routine.
    const Values start{{distance_base, -2570}, {main_actor.s16(0x2E), 100}, {main_actor.s16(0x36), 200}, {point_y, 7}};
    // The angle 0x10000 reduces to 0, so the whole radius goes into x: 100 + 2570 = 2670. The
    // height of 7 must survive, because this routine places x and z only.
    const Rows rows{{"along angle 0",
                     {},
                     {},
                     {{math::cos, 0}, {math::cos, 0}, {math::sin, 0}},
                     only({{point_x, 2670}, {point_z, 200}, {arrived, 1}}),
                     1}};
    play({"stage-f-01", place_around_main_actor, {follow_record, 0x10000}, start}, rows);
    play({"stage-g-01", 0x801167C4, {follow_record, 0x10000}, start}, rows);
    play({"stage-i-01", 0x8010B470, {follow_record, 0x10000}, start}, rows);
}

TEST(Approach, Mode1DistanceAndElevationStoreOnlyTheirTwoHalves) {
    // The fill puts 0xEE in the rest of the record, so a store wider than the two halves would
    // show.
    play({"stage-f-01", set_mode_1_distance_and_elevation, {}, fill(follow_record, 0x70, 0xEE)},
         {{"", {}, {}, {}, only({{follow_record.s16(0x6C), 0x500}, {follow_record.s16(0x6E), 0x100}})}});
}

TEST(Approach, YawFollowsTheActorsZ) {
    // The yaw is 0x800 less a quarter of the distance beyond z 0x2968, which is 10600: at 11600
    // that is 2048 - 250 = 0x706. The turn is capped at 0x300 either way, giving 0x500 and 0xB00.
    // The division rounds toward zero, so -3 adds nothing. The distance is a signed 16-bit value:
    // 0xA967 is 0x7FFF beyond and gets 0x500, while 0xFFFF comes out negative and gets 0xB00.
    const Rows rows{
        {"at 0x2968", {trailed.u16(0x36), 0x2968}, {}, {}, only({yaw, 0x800}), 0x800},
        {"1000 beyond", {trailed.u16(0x36), 11600}, {}, {}, only({yaw, 0x706})},
        {"1000 short", {trailed.u16(0x36), 9600}, {}, {}, only({yaw, 0x8FA})},
        {"capped beyond", {trailed.u16(0x36), 0x3568}, {}, {}, only({yaw, 0x500})},
        {"far beyond", {trailed.u16(0x36), 0xA967}, {}, {}, only({yaw, 0x500})},
        {"capped short", {trailed.u16(0x36), 0x1D68}, {}, {}, only({yaw, 0xB00})},
        {"three short rounds to zero", {trailed.u16(0x36), 0x2965}, {}, {}, only({yaw, 0x800})},
        {"a negative z", {trailed.u16(0x36), 0xFFFF}, {}, {}, only({yaw, 0xB00})},
    };
    play({"stage-f-01", set_angle_by_z, {follow_record, trailed}}, rows);
}

TEST(Controller, AStateBeyondTheTableReturns) {
    // The handler table has entries for states 0 to 5, so 6 is the first state that must return
    // without a read of it.
    play({"stage-f-01", run_follow_controller, {follow_record}, {{follow_state, 6}}}, {{"", {}, {}, {}, only()}});
}

TEST(Controller, ATableWordOfNoHandlerGoesToTheHost) {
    // The handler address is read from memory at run time, four bytes per state, so replacing the
    // word for state 3 redirects the jump. The run must leave at that address with nothing
    // changed.
    play({"stage-f-01",
          run_follow_controller,
          {follow_record},
          {{follow_state, 3}, {mem.u32(0x80109454 + 4 * 3), nowhere}}},
         {{.name = "", .calls = {}, .holds = only(), .exit = nowhere}});
}

// The table words for states 0 to 5 in order; tests that expect a handler to run load them first.
const Values handlers{{mem.u32(0x80109454), {0x80112E44, 0x80113068, 0x80113128, 0x8011325C, 0x80113298, 0x801132BC}}};

TEST(Controller, SetUpPlacesThePointByScratch1F800236) {
    // Heading 0x800 plus half a turn gives the yaw 0x1000, stored unreduced; the placement then
    // adds another half turn, which reduces to angle 0x800.
    const Values start = handlers
                         + Values{{main_actor.s16(0x2E), 1000},
                                  {main_actor.s16(0x36), 2000},
                                  {main_actor.s16(0x32), 300},
                                  {main_actor.s16(0x56), 0x800},
                                  {point_y, 55}};
    // State 0 chooses the next state. With 4 it places the point at the full 2570 and goes to the
    // hold, state 3. With 5 the distance term 0x320 shortens the radius to 2570 - 800 = 1770, the
    // height approach runs in the same call, and the state becomes 5. With 0x800BF871 at 3 a fixed
    // point is copied instead, state 2 follows and the arrived byte is 0. In the first row point_y
    // stays 55, because only x and z are placed there.
    play({"stage-f-01", run_follow_controller, {follow_record}, start, {{math::sin, 0}, {math::cos, 4096}}},
         {
             {"set-up distance along the heading",
              {scratch_1F800236, 4},
              {},
              {math::sin, {math::cos, 0x178}, {math::cos, 0x800}, {math::sin, 0x800}},
              {{follow_state, 3},
               {arrived, 1},
               {elevation, 0x178},
               {distance_term, 0},
               {distance_base, -2570},
               {yaw, 0x1000},
               {follow_record.s16(0xE), 300},
               {follow_record.s16(0x6C), 0x500},
               {follow_record.s16(0x6E), 0x100},
               {point_x, 1000 + 2570},
               {point_z, 2000},
               {point_y, 55}}},
             {"far with 0x1F800236 at 5",
              {scratch_1F800236, 5},
              {},
              {math::sin,
               {math::cos, 0x160},
               math::cos,
               math::sin,
               {vertical_approach, follow_record, 0},
               {resident_8006E3B0, follow_record, main_actor + 0x2C}},
              {{follow_state, 5},
               {arrived, 1},
               {elevation, 0x160},
               {distance_term, 0x320},
               {point_x, 1000 + 2570 - 0x320}}},
             {"at the second point of the pair at 0x80131E18 with 0x800BF871 at 3",
              {{scratch_1F800236, 4}, {progress_800BF871, 3}, {mem.s16(0x80131E1E), {11, 22, 33}}},
              {},
              {math::sin},
              {{follow_state, 2}, {point_x, 11}, {point_y, 22}, {point_z, 33}, {arrived, 0}}},
             {.name = "takes the angle before the radius",
              .given = {scratch_1F800236, 4},
              .accesses = {etc,
                           store(elevation, 0x178),
                           store(distance_term, 0),
                           load(yaw),
                           load(elevation),
                           {math::cos, 0x178},
                           load(distance_base),
                           load(distance_term),
                           {math::cos, 0x800},
                           etc}},
         });
}

TEST(Controller, FollowingModes) {
    const Values start =
        handlers
        + Values{
            {main_actor.s16(0x32), 300}, {main_actor.s16(0x36), 11600}, {yaw, 0x10}, {follow_record.s16(0x3E), 77}};
    // The horizontal approach uses the yaw from before the call, 0x10 + 0x800 = 0x810, and the new
    // yaw 0x706 from z 11600 is stored only for the next one. State 3 makes no horizontal approach
    // and moves to state 1 once the gate byte is clear. State 4 does its set-up and runs state 5's
    // work in the same call, so the state is 5 afterwards. That mode aims at the height at +0x3E,
    // 77, instead of the actor's 300.
    play({"stage-f-01", run_follow_controller, {follow_record}, start},
         {
             {"at the main actor's height",
              {{follow_state, 1}, {main_actor.u8(0x17A), 1}},
              {},
              {{resident_8006E3F4, follow_record, main_actor + 0x2C},
               {horizontal_approach, follow_record, main_actor, 0x810},
               {vertical_approach, follow_record, 300}},
              {{yaw, 0x706}, {elevation, 0x178}, {distance_term, 0x360}, {follow_state, 1}}},
             {"the hold while the gate byte is set",
              {{follow_state, 3}, {object_gate_byte, 1}},
              {},
              {resident_8006E3F4, {vertical_approach, follow_record, 300}},
              {{follow_state, 3}}},
             {"and once it is clear",
              {follow_state, 3},
              {},
              {resident_8006E3F4, vertical_approach},
              {{follow_state, 1}}},
             {"far set-up runs on into the base-height mode",
              {{follow_state, 4}, {object_gate_byte, 1}},
              {},
              {{resident_8006CBA8, main_actor + 0x2C},
               resident_8006E3F4,
               horizontal_approach,
               {vertical_approach, follow_record, 77}},
              {{follow_state, 5}, {distance_term, 0x320}, {elevation, 0x160}, {yaw, 0x706}}},
             {"which ends when the gate byte is clear",
              {follow_state, 5},
              {},
              {resident_8006E3F4, horizontal_approach, vertical_approach},
              {{follow_state, 1}}},
         });
}

TEST(Controller, FixedPointsOfTheStage) {
    // Points are three signed halves, six bytes each, so entry 4 starts 24 bytes into the table at
    // 0x80131DBC. Each of the two pairs holds two such points, and the distinct numbers tell which
    // one was taken.
    const Values start = handlers
                         + Values{{follow_state, 2},
                                  {mem.s16(0x80131DBC + 6 * 4), {5, 6, 7}},
                                  {mem.s16(0x80131E0C), {1, 2, 3, 4, 5, 6}},
                                  {mem.s16(0x80131E18), {8, 9, 10, 11, 12, 13}}};
    // An own point is passed with 0 as the last argument, the pair at 0x80131E18 with 0xE0. The
    // second point of that pair needs z strictly above 14000, so 14000 itself still takes the
    // first. Index 10 uses the pair at 0x80131E0C even though its own entry is nonzero. In the
    // access row the entry's first half is loaded twice but the index only once, so the index
    // cannot change between the two loads.
    play({"stage-f-01", run_follow_controller, {follow_record}, start},
         {
             {"0x800BF817's own point",
              {progress_800BF817, 4},
              {},
              {{resident_8006E3F4, follow_record, main_actor + 0x2C},
               {resident_8006CEC4, 0x1F8000D0, halves({any, 5, any, 6, any, 7}), 0}}},
             {"none for 0x800BF817: the pair at 0x80131E18",
              {{progress_800BF817, 3}, {main_actor.s16(0x36), 14000}},
              {},
              {resident_8006E3F4, {resident_8006CEC4, any, halves({any, 8, any, 9, any, 10}), 0xE0}}},
             {"z above 14000: the second of the pair",
              {{progress_800BF817, 3}, {main_actor.s16(0x36), 14001}},
              {},
              {resident_8006E3F4, {resident_8006CEC4, any, halves({any, 11, any, 12, any, 13}), 0xE0}}},
             {"0x800BF817 at 10: its pair",
              {{progress_800BF817, 10}, {mem.s16(0x80131DBC + 60), 1}, {main_actor.s16(0x36), 10001}},
              {},
              {resident_8006E3F4, {resident_8006CEC4, any, halves({any, 4, any, 5, any, 6}), 0}}},
             {.name = "reads 0x800BF817 once",
              .given = {progress_800BF817, 4},
              .accesses = {etc, resident_8006E3F4, load(progress_800BF817, 4), load(mem.s16(0x80131DBC + 6 * 4)),
                           load(mem.s16(0x80131DBC + 6 * 4), 5), etc}},
         });
}

}  // namespace
}  // namespace test
