/*
 * Checks a stage-a routine that picks one handler per run, and the four handlers it can pick: one
 * for entry positions and three chosen by an area byte. The area handlers jump through tables
 * indexed by the main actor's selector, and their cases either copy a position into the tracker
 * and call towards a target or just set fields. The tests place the case under test in such a
 * table themselves, run the handler directly and require that nothing else changes. Much of the
 * data sits right at a limit, with a partner row just across it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The main actor and the scratch point live at fixed addresses, the latter in the PlayStation
// scratchpad, so cases can expect changes there even when only the tracker is passed.
constexpr Record tracker = record(0), main_actor{0x800E7E80}, scratch_point{0x1F8000D0};
constexpr Address entry_position_handler = 0x80113AD8, low_area_handler = 0x80113DDC, mid_area_handler = 0x80114118,
                  high_area_handler = 0x801144D4;
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4;
constexpr Place handler_state = tracker.u8(3), flag_byte = tracker.u8(0x64), byte_66 = tracker.u8(0x66),
                byte_72 = tracker.u8(0x72), half_26 = tracker.s16(0x26), selector = main_actor.u8(0x2A),
                entry_flag = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817);

struct Point {
    int x, y, z;
};

// Writes the upper halfwords of three consecutive 32-bit coordinates, hence the offsets 2, 6 and
// 10. The lower halves are not set.
Values at(Record position, Point p) {
    return {{position.s16(2), p.x}, {position.s16(6), p.y}, {position.s16(10), p.z}};
}
Values main_at(Point p) { return at(main_actor + 0x2C, p); }
// Matches a point in memory with the same layout as `at`, accepting anything in the halfwords
// between the coordinates.
auto is(Point p) { return halves({any, p.x, any, p.y, any, p.z}); }

/// Puts the case in the last place of its routine's table.
Values choosing(Address block) {
    // The table follows from where the block lies, so the handler addresses must stay in ascending
    // order. `base` is the selector of the first entry: for the middle table the last of 38
    // entries has selector 4 + 37 = 41.
    const auto [table, base, count] = block < mid_area_handler    ? std::tuple{0x801095BC, 1, 37}
                                      : block < high_area_handler ? std::tuple{0x80109654, 4, 38}
                                                                  : std::tuple{0x801096EC, 1, 44};
    // State 1 skips the presets of a first run. The flag byte and `byte_72` start at nonzero
    // values so that clearing them shows: 0x81 turns into 1, and 9 into 0.
    return {{mem.u32(table + 4 * (count - 1)), block},
            {selector, base + count - 1},
            {handler_state, 1},
            {flag_byte, 0x81},
            {byte_72, 9}};
}
Address routine_of(Address block) {
    return block < mid_area_handler    ? low_area_handler
           : block < high_area_handler ? mid_area_handler
                                       : high_area_handler;
}

TEST(Tracker, FollowCases) {
    // Position is what the tracker must receive for the given actor, and vector is what the target
    // call must be passed. They reveal the limits: at 0x801142B4 an x of 17811 is held at 17810,
    // and at 0x80114888 a z of 11247 is replaced by a whole fixed point while 11248 passes
    // through. Between x 7763 and 7764 the case at 0x80113FFC switches to another vector.
    const struct {
        Address block;
        Point actor, position, vector;
    } cases[] = {
        {0x80113EE0, {7208, 5, 6}, {7208, 5, 6}, {5759, -595, 8729}},
        {0x80113F5C, {12801, 5, 6}, {12801, 5, 6}, {12031, 5, 2844}},
        {0x80113FFC, {7763, 5, 6}, {7763, 5, 6}, {6335, -5842, 9533}},
        {0x80113FFC, {7764, 5, 6}, {7764, 5, 6}, {6803, -5785, 8578}},
        {0x801141FC, {13633, 5, 6}, {13634, 5, 6}, {14432, -4572, 2485}},
        {0x801142B4, {17001, -8301, 6}, {17001, -8301, 6}, {17167, -9021, 2405}},
        {0x801142B4, {17811, -8301, 6}, {17810, -8301, 6}, {17167, -9021, 2405}},
        {0x801142B4, {17229, -6400, 6}, {17229, -6400, 6}, {16895, -5852, 2364}},
        {0x801143E0, {14199, 5, 6}, {14199, 5, 6}, {14002, -9692, 2421}},
        {0x80114454, {}, {13952, -8972, 4357}, {13072, -9636, 3745}},
        {0x801145FC, {6482, -6000, 6}, {6481, -5572, 11202}, {4828, -6083, 10794}},
        {0x801145FC, {5900, -5571, 6}, {5900, -5572, 6}, {4828, -6083, 10794}},
        {0x801145FC, {5899, -6000, 6}, {5900, -6000, 12263}, {4828, -6083, 10794}},
        {0x801146B8, {13000, 5, 6}, {13000, 5, 6}, {10565, -9287, 5215}},
        {0x801147B4, {13738, 5, 6}, {13738, 5, 6}, {13477, -6840, 2326}},
        {0x80114828, {4, 5, 6}, {4, 5, 6}, {5587, -6481, 10746}},
        {0x80114888, {4, 5, 11248}, {4, 5, 11248}, {7280, -6808, 9690}},
        {0x80114888, {4, 5, 11247}, {7007, -5452, 11248}, {7280, -6808, 9690}},
        {0x8011491C, {4, -6800, 12647}, {4, -6800, 12647}, {5875, -9077, 10630}},
        {0x8011491C, {4, -6799, 12646}, {6110, -6799, 12647}, {5875, -7099, 10630}},
        {0x801149D4, {4, 5, 6}, {4, 5, 6}, {13716, -9692, 6994}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.block);
        // Following leaves the flag byte at 0x81, unlike the cases of the next test, which clear
        // its upper bit.
        const Values followed{at(tracker + 8, c.position), {byte_72, 0}};
        // Only an answer of 1 from the target call stores 3 in `byte_66`; the copied position is
        // the same either way.
        play({"stage-a", routine_of(c.block), {tracker, main_actor}, {choosing(c.block), main_at(c.actor)}},
             {
                 {"target call answers 0",
                  {},
                  {},
                  {{resident_8006E3F4, tracker, tracker + 8}, {resident_8006CEC4, scratch_point, is(c.vector), 224}},
                  only(followed)},
                 {.name = "target call answers 1",
                  .answers = {resident_8006CEC4, 1},
                  .holds = only({followed, {byte_66, 3}})},
             });
    }
}

TEST(Tracker, SettingCasesAndGuardsThatFail) {
    // Merged after the general `byte_72` value of 0 below, so its 64 wins for these cases.
    const auto setting_case = [](int value) { return Values{{byte_72, 64}, {tracker.s16(0x8C), value}}; };
    // The guard rows sit just across the limits of the follow cases: x 7208 follows at 0x80113EE0
    // and 7209 does not, 12801 follows at 0x80113F5C and 12800 does not. The last three rows use
    // selectors one past their tables, 38, 42 and 45, so the case put in the last place must not
    // run.
    const struct {
        Address block;
        Values given, changes;
    } cases[] = {
        {0x80113EE0, main_at({7209, 0, 0}), {}},
        {0x80113F5C, main_at({12800, 0, 0}), {}},
        {0x80113FFC, main_at({8130, 0, 0}), {}},
        {0x80113FFC, main_at({8801, 0, 0}), {half_26, -700}},
        {0x801140FC, {}, {half_26, -700}},
        {0x80113FD4, {}, setting_case(1746)},
        {0x80113FE8, {}, setting_case(1408)},
        {0x80114104, {}, {}},
        {0x80114278, {}, setting_case(1024)},
        {0x8011428C, {}, setting_case(1152)},
        {0x801142A0, {}, setting_case(1344)},
        {0x801142B4, main_at({17000, -8301, 0}), {}},
        {0x801142B4, main_at({18000, -8300, 0}), {}},
        {0x801142B4, main_at({17228, -5000, 0}), {}},
        {0x801142B4, main_at({18000, -4600, 0}), {}},
        {0x801143E0, main_at({14200, 0, 0}), {}},
        {0x801146B8, {entry_flag, 1}, {}},
        {0x80114774, {}, setting_case(1326)},
        {0x80114788, {}, setting_case(896)},
        {0x8011479C, {half_26, 9}, {setting_case(2112), {half_26, 0}}},
        {0x801147B4, main_at({13737, 0, 0}), {}},
        {0x801149D4, {mem.u8(0x800BF8E3), 255}, {}},
        {0x80113FD4, {selector, 38}, {}},
        {0x80114278, {selector, 42}, {}},
        {0x80114774, {selector, 45}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.block);
        // A failed guard still clears the upper flag bit and `byte_72`. With the handler state at
        // 2 not even that happens.
        play({"stage-a", routine_of(c.block), {tracker, main_actor}, {choosing(c.block), c.given}},
             {
                 {"running", {}, {}, {}, only({{flag_byte, 1}, {byte_72, 0}, c.changes})},
                 {"switched off", {handler_state, 2}, {}, {}, only()},
             });
    }
    // With the byte at 0x800BF873 set, this case writes to the main actor itself: x goes from
    // 12519 to 12518 and z from 0 to 6220. Without it, the follow case leaves an actor at x 13000
    // where it is.
    play({"stage-a",
          high_area_handler,
          {tracker, main_actor},
          {choosing(0x801146B8), main_at({12519, 0, 0}), {mem.u8(0x800BF873), 1}}},
         {{.name = "x clamped to 12518", .holds = main_at({12518, 0, 6220})}});
}

// The handler state is not given, so the handler takes its first run, moves the state to 1 and
// fills the scratch point according to the selector. Selectors with an empty point, such as 2 in
// the low area, have no preset and leave it at zero.
TEST(Tracker, PresetsOnTheFirstRun) {
    const struct {
        Address routine;
        int selector;
        Point scratch_point;
    } cases[] = {
        {low_area_handler, 1, {5759, -500, 8729}},     {low_area_handler, 5, {12031, -500, 2844}},
        {low_area_handler, 37, {6335, -5842, 9533}},   {low_area_handler, 2, {}},
        {mid_area_handler, 0, {14432, -500, 2485}},    {mid_area_handler, 6, {}},
        {mid_area_handler, 15, {17167, -9692, 2405}},  {high_area_handler, 1, {4828, -6083, 10794}},
        {high_area_handler, 37, {5587, -6481, 10746}}, {high_area_handler, 38, {7280, -6808, 9690}},
        {high_area_handler, 39, {5875, -9077, 10630}}, {high_area_handler, 40, {}},
    };
    for (const auto& c : cases) {
        Machine machine("stage-a");
        machine.given({{selector, c.selector}, main_at({0, 100, 0})});
        // Each table is filled completely with a single block, so that the selector can vary
        // without a case adding changes of its own to the preset.
        for (int i = 0; i < 37; ++i) machine.given({mem.u32(0x801095BC + 4 * i), 0x80114104});
        for (int i = 0; i < 38; ++i) machine.given({mem.u32(0x80109654 + 4 * i), 0x801144C0});
        for (int i = 0; i < 44; ++i) machine.given({mem.u32(0x801096EC + 4 * i), 0x80114A5C});
        machine.call(c.routine, tracker, main_actor);
        // The first `scratch_point` is the record at its fixed address, the second the expected
        // coordinates from the row.
        EXPECT_THAT(machine, HoldsOnly({{handler_state, 1}, at(scratch_point, c.scratch_point)})) << c.selector;
    }
}

TEST(Tracker, EntryPositionCases) {
    // The numbers identify the triple that was read. Entry bytes 1 to 4 take the first to fourth
    // triple at 0x801418DE, so byte 3 gives 31, 32, 33. Entry byte 0 reads the other table by
    // selector: 8 takes the first triple, 9 the second and the remaining tested value the third.
    const Values tables{{mem.u32(0x80109594), {0x80113B20, 0x80113BD8, 0x80113C2C, 0x80113CD8, 0x80113D28}},
                        {mem.s16(0x801418DE), {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43}},
                        {mem.s16(0x80141914), {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    const Values done{{flag_byte, 0x80}, {byte_66, 3}};
    // Where a limit applies only to the point passed on, the main actor stays unchanged: y 0 is
    // passed as -3700, while -3701 goes through as it is. The cases for bytes 3 and 4 instead
    // correct the main actor, for example x 18211 to 18210, and the last passes a pointer straight
    // to its position.
    play({"stage-a", entry_position_handler, {tracker, main_actor}, {tables, main_at({6058, 0, 50})}},
         {
             {"case 0x80113B20",
              {selector, 8},
              {},
              {{resident_8006E3F4, tracker, is({6058, -3700, 50})},
               {resident_8006CEC4, scratch_point, is({1, 2, 3}), 0}},
              only(done),
              1},
             {"its selector 9",
              {{selector, 9}, main_at({1, -3701, 2})},
              {},
              {{resident_8006E3F4, tracker, is({1, -3701, 2})}, {resident_8006CEC4, scratch_point, is({4, 5, 6})}}},
             {"its other +0x2A values", {}, {}, {resident_8006E3F4, {resident_8006CEC4, scratch_point, is({7, 8, 9})}}},
             {"case 0x80113BD8",
              {entry_byte, 1},
              {},
              {{resident_8006E3F4, tracker, is({6058, -3790, 50})}},
              only({done, at(scratch_point, {11, 12, 13})}),
              1},
             {"case 0x80113C2C",
              {entry_byte, 2},
              {},
              {{resident_8006E3F4, tracker, is({6058, -9006, 50})},
               {resident_8006CEC4, scratch_point, is({21, 22, 23}), 0}},
              only(done),
              1},
             {"case 0x80113CD8",
              {{entry_byte, 3}, main_at({18211, 1, 2})},
              {},
              {{resident_8006E3F4, tracker, is({18210, 1, 2})}},
              only({done, main_at({18210, 1, 2}), at(scratch_point, {31, 32, 33})})},
             {"case 0x80113D28",
              {entry_byte, 4},
              {},
              {{resident_8006E3F4, tracker, main_actor + 0x2C}},
              only({done, main_at({6059, 0, 11955}), at(scratch_point, {41, 42, 43})})},
             {"entry byte without a case", {{entry_byte, 10}, {flag_byte, 0x81}}, {}, {}, only({flag_byte, 1}), 0},
         });
}

TEST(Tracker, DriverRunsOneHandlerAndClampsTheScratchY) {
    constexpr Place scratch_y = scratch_point.s16(6), byte_74 = tracker.u8(0x74);
    // Written whenever an area handler is chosen, but not when the entry handler answers 1.
    const Values driver_halves{{half_26, -400}, {tracker.s16(0x56), 0}};
    // The area bytes stand on both sides of each boundary: 8 is the last low one, 9 and 15 enclose
    // the middle range and 16 is the first high one.
    for (const auto& [area_byte, handler] :
         {std::pair{8, low_area_handler}, {9, mid_area_handler}, {15, mid_area_handler}, {16, high_area_handler}}) {
        SCOPED_TRACE(area_byte);
        // A scratch y of -4400 or more is held at -4400 and sets `byte_74` to 2, while -4401 gives
        // 0. When the entry handler answers 1 the driver changes nothing further; when it answers
        // 0 the area handler still runs, but the clamp is skipped, so the scratch y stays at 0.
        play(
            {"stage-a", 0x80114A70, {tracker}, {{mem.u8(0x800BF871), area_byte}, {tracker.s16(0x56), 9}, {byte_74, 9}}},
            {
                {"clamped",
                 {},
                 {},
                 {{handler, tracker, main_actor}},
                 only({driver_halves, {byte_74, 2}, {scratch_y, -4400}, {tracker.s16(0x4A), -4400}})},
                {"at the limit", {scratch_y, -4400}, {}, {handler}, {byte_74, 2}},
                {"below the limit", {scratch_y, -4401}, {}, {handler}, only({driver_halves, {byte_74, 0}})},
                {"an entry byte case",
                 {entry_flag, 1},
                 {entry_position_handler, 1},
                 {{entry_position_handler, tracker, main_actor}},
                 only()},
                {"an entry byte without a case",
                 {entry_flag, 1},
                 {},
                 {entry_position_handler, handler},
                 only({driver_halves, {byte_74, 0}})},
            });
    }
}

}  // namespace
}  // namespace test
