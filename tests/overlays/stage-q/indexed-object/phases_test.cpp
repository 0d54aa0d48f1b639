/*
 * Checks the three handlers that an indexed object runs through in state 1: the arrival, the wait
 * for a flag and the timed event. Each keeps its own place, the first two in the sub-step at +6
 * and the event in the one at +7, and all of them leave the object as it is on a value they do not
 * know. The arrival and the wait return 1 when they are done, while the event ends by putting the
 * object itself into state 3. The arrival and the event share the timer at +0x40, so each loads it
 * before it counts.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), linked_record_C0 = record(2);
constexpr Address arrive = 0x8010C01C, wait_for_flag = 0x8010BD00, run_timed_event = 0x8010BE20;
constexpr Address resident_80031220 = 0x80031220, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590,
                  resident_80040B48 = 0x80040B48, resident_80042728 = 0x80042728, resident_8006E1C0 = 0x8006E1C0,
                  resident_80027144 = 0x80027144;

// fine_y and y overlap: y is the upper half of the 32-bit word at +0x30, and the lower half holds
// the fraction.
constexpr Place byte_01 = self.u8(1), index = self.u8(3), state = self.u8(4), sub_step = self.u8(6),
                event_sub_step = self.u8(7), flags_0D = self.u8(0x0D), companion_record = self.u32(0x10),
                byte_2B = self.u8(0x2B), fine_y = self.u32(0x30), y = self.u16(0x32), timer = self.s16(0x40),
                move_speed = self.s16(0x4A), home_y = self.u16(0x60), extent_84 = self.s16(0x84);
constexpr Place progress_800BFA41 = mem.u8(0x800BFA41), progress_800BFA40 = mem.u8(0x800BFA40);
// main_actor's record from +0x188 (0x800E8008): its point, three halves and byte +0x1FE.
constexpr Place record_point_x = mem.u16(0x800E8042), record_point_y = mem.u16(0x800E8046),
                record_point_z = mem.u16(0x800E804A), half_1F4 = mem.u16(0x800E8074), half_1F6 = mem.u16(0x800E8076),
                half_1F8 = mem.u16(0x800E8078), main_byte_1FE = mem.u8(0x800E807E);

const Values placed{{self.u16(0x2E), 1000}, {y, 2000}, {self.u16(0x36), 3000}};

// ---- the arrival ----

TEST(IndexedObjectArrival, WaitsForProgress800BFA41ToReachItsValue) {
    // For index 2 the awaited value lies at 0x8010E3A4 + 4. The progress byte is compared as 0 to
    // 255 with a signed half, so 0x105 does not match 5 and -5 does not match 0xFB, which reads as
    // 251. On a match the object starts 600 from its home y, at 2000 - 600 = 1400. The point's y
    // is the home y less half of +0x84, rounded towards zero: 2000 - (-3) = 2003, where a plain
    // shift would have given -4 and 2004.
    play({"stage-q-01", arrive, {self}, {{index, 2}, {byte_01, 1}}},
         {
             {"below its value", {{progress_800BFA41, 4}, {mem.s16(0x8010E3A8), 5}}, {}, {}, only({byte_01, 0}), 0},
             {"an entry beyond a byte never comes",
              {{progress_800BFA41, 5}, {mem.s16(0x8010E3A8), 0x105}},
              {},
              {},
              only({byte_01, 0}),
              0},
             {"nor does a negative one",
              {{progress_800BFA41, 0xFB}, {mem.s16(0x8010E3A8), -5}},
              {},
              {},
              only({byte_01, 0}),
              0},
             {"at its value its y is its home y less 600, and record_800E8008's point is set at its home y",
              {{progress_800BFA41, 5},
               {mem.s16(0x8010E3A8), 5},
               placed,
               {flags_0D, 0x81},
               {move_speed, 99},
               {extent_84, -7}},
              {},
              {},
              only({{byte_01, 0},
                    {self.u8(0x18), {255, 255, 255}},
                    {flags_0D, 0x83},
                    {move_speed, 0},
                    {sub_step, 1},
                    {home_y, 2000},
                    {y, 1400},
                    {record_point_x, 1000},
                    {record_point_y, 2003},  // half of -7 is -3
                    {record_point_z, 3000}}),
              0},
             {"an unknown sub-step does nothing", {sub_step, 3}, {}, {}, only(), 0},
         });
}

// The speed grows by 512 before each move and counts in 1/256 of a unit. After 24 frames the moves
// add up to 512 * (1 + 2 + ... + 24) = 512 * 300 = 153600, and 153600 / 256 is exactly the 600 to
// cover. The fraction 0x1234 is therefore still there at the end.
TEST(IndexedObjectArrival, MovesToItsHomeYInTwentyFourFramesAndArrivesExactly) {
    Machine machine("stage-q-01");
    machine.given({placed, {sub_step, 1}, {home_y, 2000}, {fine_y, (1400u << 16) | 0x1234}, {flags_0D, 0x82}})
        .answer(resident_80031220, 0);
    // Only 23 frames run in the loop; the 24th is called on its own below, because it is the one
    // that must change the sub-step.
    for (int frame = 1; frame < 24; ++frame) {
        EXPECT_EQ(machine.call(arrive, self), 0);
        EXPECT_EQ(machine[sub_step], 1) << frame;
    }
    EXPECT_EQ(machine[move_speed], 23 * 512);
    EXPECT_EQ(machine.call(arrive, self), 0);
    EXPECT_EQ(machine[move_speed], 12288);
    EXPECT_THAT(
        machine,
        Holds({{fine_y, (2000u << 16) | 0x1234}, {sub_step, 2}, {timer, 8}, {main_byte_1FE, 4}, {flags_0D, 0x80}}));
    // The three calls of resident_8003116C take the home point and the points 64 to either side of
    // it in x. Halves marked any are not compared.
    EXPECT_THAT(machine, Called({{resident_80031220, 2562, 0, 0},
                                 {resident_8003116C, 0, halves({any, 1000, any, 2000, any, 3000}), -64},
                                 {resident_8003116C, 0, halves({any, 1064}), -64},
                                 {resident_8003116C, 0, halves({any, 936}), -64},
                                 {resident_80074590, 50, -14, 0}}));
}

// A speed of 12288 moves the object 12288 / 256 = 48, or 0x30, in a frame. The home y is far off
// so that the arrival does not interfere.
TEST(IndexedObjectArrival, SpeedStaysAtItsTop) {
    play({"stage-q-01", arrive, {self}, {{sub_step, 1}, {move_speed, 12288}, {home_y, 0x7000}}},
         {{"", {}, {}, {}, only({{move_speed, 12288}, {y, 0x30}}), 0}});
}

// The object starts beyond its home y, so the first move already counts as an arrival and y is set
// back to exactly 1990. The companion's y is taken from that corrected value, 1990 - 150 = 1840,
// so it has to be made after the correction.
TEST(IndexedObjectArrival, ArrivalMakesTheCompanion) {
    play({"stage-q-01", arrive, {self}, {placed, {sub_step, 1}, {home_y, 1990}, {index, 1}}},
         {{"with another index's triple",
           {},
           {resident_80031220, companion},
           {resident_80031220, resident_8003116C, resident_8003116C, resident_8003116C, resident_80074590},
           {{y, 1990},
            {companion.u8(3), 2},
            {companion.u16(0x2E), 1990 - 150},
            {companion.s16(0x50), {3328, -1257, 3309}},
            {companion_record, companion}},
           0}});
}

// The timer is lowered first and ends the arrival only on reaching -1. From 8 that takes eight
// counting frames and a ninth that ends it. A timer that is already at -1 goes to -2 and does not
// end.
TEST(IndexedObjectArrival, ItsCountdownEndsOnTheNinthFrame) {
    play({"stage-q-01", arrive, {self}, {{sub_step, 2}, {main_byte_1FE, 4}}},
         {
             {"counting", {timer, 8}, {}, {}, only({timer, 7}), 0},
             {"ended", {timer, 0}, {}, {}, only({{timer, -1}, {main_byte_1FE, 0}}), 1},
             {"a timer below -1 runs on", {timer, -1}, {}, {}, only({timer, -2}), 0},
         });
}

// ---- the flag ----

TEST(IndexedObjectFlag, WaitsForTheFlagOrResident80042728) {
    // Index 3's index_flag_table entry is 7, whose byte lies at 0x800BF8BB.
    const Values flag_entry{{index, 3}, {mem.s16(0x8010E39E), 7}};
    // The flag lies at the start of the flag bytes, 0x800BF8B4, plus the table entry 7.
    const Place flag = mem.u8(0x800BF8BB);
    // In sub-step 1 the value 3 at +0x2B comes before the flag: the row has the flag set as well,
    // yet the handler returns 0 and moves on to sub-step 2. From there the flag no longer counts,
    // and only a nonzero answer from resident_80042728 ends the wait. That answer is turned into
    // 1, as the row with 5 shows.
    play({"stage-q-01", wait_for_flag, {self}, flag_entry},
         {
             {"a set flag ends it at once", {flag, 9}, {}, {}, only(), 1},
             {"a clear one goes on testing", {}, {}, {}, only({sub_step, 1}), 0},
             {"testing", {sub_step, 1}, {}, {}, only(), 0},
             {"testing finds it set", {{sub_step, 1}, {flag, 1}}, {}, {}, only(), 1},
             {"+0x2B at 3: resident_80040B48 with the table entry",
              {{sub_step, 1}, {byte_2B, 3}, {flag, 1}},
              {},
              {{resident_80040B48, 7}},
              only({sub_step, 2}),
              0},
             {"until resident_80042728 answers", {sub_step, 2}, {}, {resident_80042728}, only(), 0},
             {"then it is done", {sub_step, 2}, {resident_80042728, 5}, {resident_80042728}, only(), 1},
             {"an unknown sub-step does nothing", {{sub_step, 3}, {flag, 1}}, {}, {}, only(), 0},
         });
}

// The entry is used as a signed offset, so -4 reads 0x800BF8B0. No index is given, which makes it
// 0 and selects the first entry of the table.
TEST(IndexedObjectFlag, ATableEntryBelowZeroReadsBelowTheFlagBytes) {
    play({"stage-q-01", wait_for_flag, {self}, {{mem.s16(0x8010E398), -4}, {mem.u8(0x800BF8B0), 1}}},
         {{"", {}, {}, {}, only(), 1},
          {"and is handed to resident_80040B48 as it is",
           {{sub_step, 1}, {byte_2B, 3}},
           {},
           {{resident_80040B48, -4}},
           only({sub_step, 2}),
           0}});
}

// ---- the timed event ----

TEST(IndexedObjectEvent, StartsWhenProgress800BFA40ReadsTwo) {
    // The half at +0x1F4 is four times the s16 at 0x801003F8, 4 * 300 = 1200, and the point's y is
    // 2000 - 100 / 2 = 1950.
    play({"stage-q-01", run_timed_event, {self}, {placed, {extent_84, 100}, {mem.s16(0x801003F8), 300}}},
         {
             {"not yet", {progress_800BFA40, 1}, {}, {}, only()},
             {"record_800E8008's point set on it",
              {progress_800BFA40, 2},
              {},
              {{resident_8006E1C0, 2, 1}, {resident_80074590, 45, -17, 20, with({a3, 0x800E8008})}},
              only({{event_sub_step, 1},
                    {timer, 8},
                    {half_1F6, 192},
                    {half_1F8, 768},
                    {half_1F4, 1200},
                    {record_point_x, 1000},
                    {record_point_y, 1950},
                    {record_point_z, 3000}})},
             {"an unknown sub-step does nothing", {{event_sub_step, 3}, {progress_800BFA40, 2}}, {}, {}, only()},
         });
}

// The timer acts on the frame that finds it at 0, then starts again at 60 for the next sub-step.
// The first two calls that take a point use the one raised by half of +0x84, while the second call
// of resident_80027144 takes the object's own position at +0x2C. Its first argument is read from
// +0x40 of the record that +0xC0 points to. With +0x10 at 0 the same calls are made and no
// companion byte is written.
TEST(IndexedObjectEvent, MakesItsResidentCallsAfterTheFirstCountdown) {
    const Calls event_calls{{resident_8003116C, 55, halves({any, 1000, any, 1950, any, 3000}), -32},
                            {resident_80027144, 0x80123450, halves({any, 1000, any, 1950, any, 3000}), 768, 8},
                            {resident_80074590, 12, 0, 0},
                            {resident_80027144, 0x80123450, self + 0x2C, 768, 8},
                            {resident_80074590, 12, 0, 0}};
    play({"stage-q-01",
          run_timed_event,
          {self},
          {placed,
           {extent_84, 100},
           {event_sub_step, 1},
           {self.u32(0xC0), linked_record_C0},
           {linked_record_C0.u32(0x40), 0x80123450}}},
         {
             {"counting", {timer, 1}, {}, {}, only({timer, 0})},
             {"the timed event puts the companion in state 3",
              {{timer, 0}, {companion_record, companion}},
              {},
              event_calls,
              only({{timer, 60}, {event_sub_step, 2}, {companion.u8(4), 3}})},
             {"without a companion", {timer, 0}, {}, event_calls, only({{timer, 60}, {event_sub_step, 2}})},
         });
}

// A timer of 60 counts for 60 frames and ends the event on the 61st. The progress byte goes from 2
// to 3 in that same frame, so it no longer reads the value that starts an event.
TEST(IndexedObjectEvent, EndsItsRunAfterTheSecondCountdown) {
    play({"stage-q-01", run_timed_event, {self}, {{event_sub_step, 2}, {byte_01, 1}, {progress_800BFA40, 2}}},
         {
             {"counting", {timer, 60}, {}, {}, only({{timer, 59}, {byte_01, 0}})},
             {"the end", {timer, 0}, {}, {}, only({{timer, -1}, {state, 3}, {progress_800BFA40, 3}, {byte_01, 0}})},
         });
}

}  // namespace
}  // namespace test
