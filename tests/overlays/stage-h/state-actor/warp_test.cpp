/*
 * Drives an actor's warp routine through its six sub-states: start, wait for the sequence bit,
 * rise and fade out, stay hidden until placed at a chosen point, sink and fade in, finish. The
 * sub-state at +6 selects the step through a table, and the timer at +0x40 ends the rise, the
 * hidden wait and the sink. The tests lay out the tables themselves, so area and pattern lead to
 * known branches, and they answer the routines it calls with set values. Rows check the calls made
 * as well as the values left behind.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routine reaches the other three records through pointers in the first, at +0x38, +0xE0 and
// +0xE8.
constexpr Record self = record(0), sequence = record(1), record_e0 = record(2), record_e8 = record(3);
constexpr Address warp = 0x8010EDF8, resident_80041768 = 0x80041768, proximity_test = 0x8010E550,
                  resident_80074590 = 0x80074590, choose_warp_point = 0x8010E74C, resident_80048894 = 0x80048894,
                  resident_rand = 0x8009A450, resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8,
                  resident_80041AC0 = 0x80041AC0;
constexpr Address place_a = 0x8010EFE0, place_b = 0x8010F0C8, place_c = 0x8010F1E4;
// These are the branches that raise a placed actor further: by 100, by 200 or by a random amount.
// The random ones take bits 4 and 5 of the number times 8 or 9, so 0x20 by 8 gives 256 and 0xFFFF
// by 9 gives 0x30 * 9 = 432.
constexpr Address lift_100 = 0x8010F1BC, lift_200 = 0x8010F1D0, lift_by_8 = 0x8010F19C, lift_by_9 = 0x8010F178;
constexpr Address next_0 = 0x8010F3E0, next_2 = 0x8010F434, next_3 = 0x8010F43C, next_by_counter = 0x8010F3E8;

// y is the upper half of fine_y, which makes fine_y a 16.16 number. A frame adds the speed times
// 256 to it, so a speed of 256 moves y by one. A smaller y is higher up.
constexpr Place kind_active_byte = self.u8(0), frame_flag = self.u8(1), state = self.u8(5), sub_state = self.u8(6),
                state_count = self.u8(7), flags_0D = self.u8(0x0D), zone = self.u8(0x2A), fine_y = self.s32(0x30),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), timer = self.u16(0x40),
                vertical_speed = self.s16(0x4A), heading = self.s16(0x56), pattern_index = self.s16(0x64),
                counter_6E = self.s16(0x6E);
constexpr Place area = mem.u8(0x800BF870), progress_800BF809 = mem.u8(0x800BF809), ground_height = mem.s16(0x1F8001A4),
                ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162), ref_z = mem.s16(0x1F800164),
                main_actor_byte_145 = mem.u8(0x800E7FC5), byte_25B = mem.u8(0x1F80025B);

// The three level bytes at +0x18 move together, from 128 to 0 in the fade-out and back to 128 in
// the fade-in.
Values levels(u8 level) { return {self.u8(0x18), {level, level, level}}; }

/// The overlay's tables as the tests lay them out: areas 10 and 11 take placement variant A, 12 and 13 variant B,
/// 14 and 15 variant C; patterns 0 to 5 pick their lifts and next states in the order below.
const Values tables = {
    {mem.u32(0x8010909C), {0x8010EE38, 0x8010EE58, 0x8010EEE4, 0x8010EF68, 0x8010F318, 0x8010F398}},
    {mem.u32(0x801090B4), {place_a, place_a, place_b, place_b, place_c, place_c}},
    {mem.u32(0x801090CC), {lift_100, lift_200, lift_by_8, lift_100, lift_200, lift_by_8}},
    {mem.u32(0x801090E4), {lift_100, lift_200, lift_by_9, lift_by_8, lift_200, lift_by_9}},
    {mem.u32(0x801090FC), {next_0, next_2, next_3, next_by_counter, next_by_counter, next_0}},
    // entry 3 of the point table
    {mem.s16(0x8011EBAC + 24), {100, -500, 300}},
    {mem.u16(0x8011EBAC + 30), 0x1207},
    {self.u32(0x38), sequence},
    {self.s16(0x84), 70},
    {self.s16(0x86), 140},
    {ref_x, 11},
    {ref_y, -2000},
    {ref_z, 33},
    {ground_height, -1000},
};

// The upper half 0xABCD must not survive: the low half 0x8000 is passed on sign-extended, as the
// 0xFFFF8000 that the tail expects. The last answer becomes the new heading.
const Answers placement_answers = {
    {choose_warp_point, 3}, {resident_800782B0, 0xABCD8000}, {resident_angle_approach, 0x0456}};

/// The calls of the placement's tail, after any ground query and lift.
const Calls placement_tail{{resident_80041768, self, 4, 4},
                           {resident_800782B0, self + 0x2C, 11, 33},
                           {resident_angle_approach, 0xFFFF8000, 0x0123, 128},
                           {resident_80041AC0, self},
                           {resident_80074590, 129, 0, 0}};

TEST(Warp, StartsAndWaitsForTheSequenceBit) {
    // Sub-state 0 falls through into the wait within the same call. A touch sets the first byte to
    // 2 but leaves the sub-state at 1. Once bit 0x8000 is set, the old speed of 99 has to be
    // cleared, because the rise builds on whatever speed it finds. Bit 1 of the flags is set then,
    // 0x41 to 0x43, and stays set until the sink ends.
    play({"stage-h-01", warp, {self}, tables},
         {
             {"start runs on into the wait",
              {sub_state, 0},
              {},
              {{resident_80041768, self, 2, 6}, {proximity_test, self}},
              only({sub_state, 1})},
             {"touched while waiting",
              {sub_state, 1},
              {proximity_test, 1},
              {{proximity_test, self}, {resident_80041768, self, 3, 2}},
              only({kind_active_byte, 2})},
             {"the bit set: fade-out starts",
              {{sub_state, 1}, {sequence.u16(2), 0x8000}, {flags_0D, 0x41}, {vertical_speed, 99}},
              {},
              {{proximity_test, self}, {resident_80074590, 128, 0, 0}},
              only({{kind_active_byte, 2},
                    {timer, 16},
                    levels(128),
                    {vertical_speed, 0},
                    {sub_state, 2},
                    {flags_0D, 0x43}})},
             {"sub-state 6 and above do nothing", {sub_state, 6}, {}, {}, only()},
             {.name = "a table word outside the routine leaves to the host",
              .given = {{sub_state, 2}, {mem.u32(0x8010909C + 8), 0x80123456}},
              .calls = {},
              .holds = only(),
              .exit = 0x80123456},
         });
}

TEST(Warp, RisesFadesOutAndWaitsHidden) {
    // Each rising frame takes 768 from the speed, moves by the new speed and lowers the levels by
    // 8. From -12000 the step would give -12768, so the limit of -12288 takes hold. The hidden
    // wait counts down from 40 but stands still while 0x800BF809 is set.
    play({"stage-h-01", warp, {self}, tables},
         {
             {"the top speed holds",
              {{sub_state, 2}, {vertical_speed, -12000}, {timer, 9}, levels(64)},
              {},
              {},
              only({{vertical_speed, -12288}, {fine_y, -12288 * 256}, {timer, 8}, levels(56)})},
             {"the last rising frame clears the frame flag",
              {{sub_state, 2}, {timer, 1}, {frame_flag, 1}, levels(8)},
              {},
              {},
              only({{vertical_speed, -768},
                    {fine_y, -768 * 256},
                    {timer, 40},
                    {frame_flag, 0},
                    {sub_state, 3},
                    levels(0)})},
             {"hidden, with 0x800BF809 set: the timer holds",
              {{sub_state, 3}, {progress_800BF809, 1}, {timer, 5}, {frame_flag, 1}},
              {},
              {},
              only({frame_flag, 0})},
             {"hidden, counting", {{sub_state, 3}, {timer, 5}}, {}, {}, only({timer, 4})},
         });

    Machine machine("stage-h-01");
    machine.given(tables + Values{{sub_state, 2}, {timer, 16}, levels(128), {fine_y, 0}});
    // The speeds run from 768 to 12288 in steps of 768 and add up to 768 * 136 = 104448; times 256
    // that is 408 whole units. The levels reach 0 on the same frame, since 16 * 8 is 128.
    for (int frame = 0; frame < 16; ++frame) machine.call(warp, self);
    EXPECT_EQ(machine[fine_y], -408 * 65536);
    EXPECT_EQ(machine[vertical_speed], -12288);
    EXPECT_THAT(machine, Holds({{sub_state, 3}, {timer, 40}, levels(0)}));
}

TEST(Warp, TheStateAndTheFlagsAreReadAheadOfTheStoresThatShareTheirBlock) {
    // End values alone cannot show this order, so the rows list the accesses. Where the flags
    // change as well, the sub-state and the flags are both loaded before either is stored. At the
    // end of the rise the sub-state is loaded even before the new timer is written.
    play({"stage-h-01", warp, {self}, tables},
         {{.name = "the fade-out begins",
           .given = {{sub_state, 1}, {sequence.u16(2), 0x8000}, {flags_0D, 0x41}},
           .accesses = {etc, resident_80074590, store(kind_active_byte, 2), store(timer, 16), etc,
                        store(vertical_speed, 0), load(sub_state), load(flags_0D), store(sub_state, 2),
                        store(flags_0D, 0x43)}},
          {.name = "the rise ends",
           .given = {{sub_state, 2}, {timer, 1}},
           .accesses = {etc, store(timer, 0), store(frame_flag, 0), load(sub_state), store(timer, 40),
                        store(sub_state, 3), etc}},
          {.name = "the sink ends",
           .given = {{sub_state, 4}, {timer, 1}, {flags_0D, 0x43}},
           .accesses = {etc, store(timer, 0), load(sub_state), load(flags_0D), store(sub_state, 5),
                        store(flags_0D, 0x41), etc}}});
}

TEST(Warp, PlacesAtTheDestination) {
    // With the timer at 1 the wait runs out in this call, so one call covers the whole placement.
    const Values due = {{sub_state, 3}, {timer, 1}, {self.u16(0x56), 0x0123}};
    // The zone takes the low byte of the point's zone word, 0x07 of 0x1207. The speed and the
    // timer are already set for the sink that follows.
    const Values placed = {
        {x, 100}, {z, 300}, {zone, 0x07}, {timer, 16}, {sub_state, 4}, {vertical_speed, 0x3000}, {heading, 0x0456}};
    // The base is the smallest y the variant looks at. A compares the point's -500, the ground's
    // -1000 and, unless +0x145 is set, the reference's -2000; B leaves out the reference, and C
    // takes the point alone. Then 360 for the coming sink, 70 from the record and the lift are
    // subtracted: the first row gives -2000 - 360 - 70 - 256 = -2686. In area 9 the picker is
    // still called and the tail still runs, but position and zone keep their values.
    play({"stage-h-01", warp, {self}, tables + due, placement_answers},
         {
             {"variant A: limited by the reference point, then a random lift of 128s",
              {{area, 10}, {pattern_index, 2}},
              {resident_rand, 0x20},
              {{choose_warp_point, self, 2}, {resident_80048894, self}, resident_rand, placement_tail},
              only(placed + Values{y, -2000 - 360 - 70 - 256})},
             {"variant A with main_actor +0x145 set: the reference point does not limit",
              {{area, 11}, {pattern_index, 0}, {main_actor_byte_145, 1}},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed + Values{y, -1000 - 430 - 100})},
             {"variant B: random lift of 144s",
              {{area, 12}, {pattern_index, 2}},
              {resident_rand, 0xFFFF},
              {choose_warp_point, {resident_80048894, self}, resident_rand, placement_tail},
              only(placed + Values{y, -1000 - 430 - 432})},
             {"variant B, the ground lower than the point: the point's y stays",
              {{area, 12}, {pattern_index, 1}, {ground_height, -400}},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed + Values{y, -500 - 430 - 200})},
             {"variant C: no query, no lift",
              {{area, 15}, {pattern_index, 2}},
              {},
              {choose_warp_point, placement_tail},
              only(placed + Values{y, -500 - 430})},
             {"a pattern outside 0..5 adds no lift",
              {{area, 10}, {pattern_index, -1}},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed + Values{y, -2430})},
             {"outside areas 10..15 the actor stays where it rose",
              {{area, 9}, {x, 5}, {y, 6}, {z, 7}},
              {},
              {choose_warp_point, placement_tail},
              only({{timer, 16}, {sub_state, 4}, {vertical_speed, 0x3000}, {heading, 0x0456}})},
         });
}

TEST(Warp, CopiesTheTwoProgressWordsIntoItsRecordsInArea13) {
    // These values meet all the conditions for the copy: area 13, a counter of 2, a zero word at
    // +0x40 of the record at +0xE0, and byte 0x1F80025B clear. The later rows break one each, and
    // then neither word is copied.
    const Values words = {{sub_state, 3},
                          {heading, 0x0123},
                          {timer, 1},
                          {area, 13},
                          {pattern_index, 0},
                          {counter_6E, 2},
                          {self.u32(0xE0), record_e0},
                          {self.u32(0xE8), record_e8},
                          {mem.u32(0x800BF860), 0x80100100},
                          {mem.u32(0x800BF868), 0x80100200}};
    // The y follows variant B with pattern 0: the ground's -1000 less 430 and the lift of 100.
    const Values placed = {
        {x, 100},         {y, -1530}, {z, 300}, {zone, 0x07}, {timer, 16}, {sub_state, 4}, {vertical_speed, 0x3000},
        {heading, 0x0456}};
    play({"stage-h-01", warp, {self}, tables + words, placement_answers},
         {
             {"both words written",
              {},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed + Values{{record_e0.u32(0x40), 0x80100100}, {record_e8.u32(0x40), 0x80100200}})},
             {"a counter below 2",
              {counter_6E, 1},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed)},
             {"the word +0x40 of the record at +0xE0 is set already",
              {record_e0.u32(0x40), 1},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed)},
             {"byte 0x1F80025B set",
              {byte_25B, 1},
              {},
              {choose_warp_point, resident_80048894, placement_tail},
              only(placed)},
         });
}

TEST(Warp, SinksFadesInAndTurns) {
    Machine machine("stage-h-01");
    machine
        .given(
            tables
            + Values{{sub_state, 4}, {timer, 16}, levels(0), {vertical_speed, 0x3000}, {fine_y, 0}, {flags_0D, 0x43}})
        .answer(resident_800782B0, 0x7FF)
        .answer(resident_angle_approach, 0x0321);
    // The speed loses 768 before each move, so the moves use 11520 down to 0, and 768 * 120 * 256
    // is 360 whole units. That takes back exactly the 360 added at the placement, so a change to
    // the speed, the step or the frame count must keep the two equal.
    for (int frame = 0; frame < 16; ++frame) machine.call(warp, self);
    EXPECT_EQ(machine[fine_y], 360 * 65536);
    EXPECT_THAT(machine,
                Holds({{sub_state, 5}, {vertical_speed, 0}, {flags_0D, 0x41}, levels(128), {heading, 0x0321}}));
    // The old heading is left open because it changes: from the second frame on it is the answer
    // of the frame before.
    EXPECT_THAT(machine,
                Called({{resident_800782B0, self + 0x2C, 11, 33}, {resident_angle_approach, 0x7FF, any, 128}}));
}

TEST(Warp, FinishesWithTheNextStateOfThePattern) {
    // The starting values differ from the expected ones so that a missing store shows: the count
    // must go from 9 to 0 and the first byte from 2 to 1.
    const Values finishing = {{sub_state, 5}, {state_count, 9}, {state, 1}, {kind_active_byte, 2}};
    const Calls finish{{resident_80041768, self, 0, 6}, resident_800782B0, resident_angle_approach};
    // The heading ends at 0 because no answer is set for the angle routine here.
    const Values done = {{kind_active_byte, 1}, {sub_state, 0}, {state_count, 0}, {heading, 0}};
    // Patterns 3 and 4 decide by the counter: in area 15 a 2 still leads to state 6 and a 3 to
    // state 5, while elsewhere the change comes one earlier, between 1 and 2. Pattern 6 lies past
    // the table, so the state stays 1 although the rest of the finish runs.
    play({"stage-h-01", warp, {self}, tables + finishing},
         {
             {"pattern 0: state 0", {pattern_index, 0}, {}, finish, only(done + Values{state, 0})},
             {"pattern 1: state 2", {pattern_index, 1}, {}, finish, only(done + Values{state, 2})},
             {"pattern 2: state 3", {pattern_index, 2}, {}, finish, only(done + Values{state, 3})},
             {"area 15, counter 2: state 6",
              {{pattern_index, 3}, {area, 15}, {counter_6E, 2}},
              {},
              finish,
              only(done + Values{state, 6})},
             {"area 15, counter 3: state 5",
              {{pattern_index, 3}, {area, 15}, {counter_6E, 3}},
              {},
              finish,
              only(done + Values{state, 5})},
             {"other areas, counter 1: state 6",
              {{pattern_index, 4}, {area, 12}, {counter_6E, 1}},
              {},
              finish,
              only(done + Values{state, 6})},
             {"other areas, counter 2: state 5",
              {{pattern_index, 4}, {area, 12}, {counter_6E, 2}},
              {},
              finish,
              only(done + Values{state, 5})},
             {"a pattern outside 0..5 keeps the state", {pattern_index, 6}, {}, finish, only(done)},
         });
}

TEST(Warp, EachStageReadsItsOwnTables) {
    // Here steps is the table of sub-states, areas the table of placements from area 10 on, and
    // destination the picker that this stage's warp calls.
    struct Stage {
        const char* module;
        Address entry, steps, areas, points, destination;
    };
    const Stage stages[] = {
        {"stage-h-01", 0x8010EDF8, 0x8010909C, 0x801090B4, 0x8011EBAC, 0x8010E74C},
        {"stage-j-01", 0x8010C850, 0x8010903C, 0x80109054, 0x8011BA78, 0x8010C1A4},
        {"stage-l-01", 0x8010CD54, 0x80109070, 0x80109088, 0x8011AB28, 0x8010C6A8},
        {"stage-o-01", 0x8010E4C8, 0x8010905C, 0x80109074, 0x8011BBFC, 0x8010DE1C},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.module);
        // The shift is unsigned and wraps for stages whose routine lies lower, yet adding it still
        // lands on the right address: for J, 0x8010EF68 becomes 0x8010C9C0. This path needs just
        // two table words, for sub-state 3 and for area 14. The record's +0x84 and +0x86 are not
        // given here, so y is only -8 - 360 = -368.
        const u32 shift = stage.entry - warp;
        // Area 14 places the actor at point 1 itself.
        play({stage.module, stage.entry, {self}, {}, {stage.destination, 1}},
             {{"placed at the point",
               {{sub_state, 3},
                {timer, 1},
                {area, 14},
                {mem.u32(stage.steps + 12), 0x8010EF68 + shift},
                {mem.u32(stage.areas + 16), place_c + shift},
                {mem.s16(stage.points + 8), {-7, -8, -9}},
                {mem.u16(stage.points + 14), 0x0305}},
               {},
               {{stage.destination, self, 0},
                {resident_80041768, self, 4, 4},
                resident_800782B0,
                resident_angle_approach,
                resident_80041AC0,
                resident_80074590},
               only({{x, -7},
                     {y, -8 - 360},
                     {z, -9},
                     {zone, 5},
                     {timer, 16},
                     {sub_state, 4},
                     {vertical_speed, 0x3000}})}});
    }
}

}  // namespace
}  // namespace test
