/*
 * Checks the behaviour at 0x8011A9E4, which picks a block of code by main state and kind, together
 * with standalone routines that do the same work as its blocks. Most steps go through play_both,
 * which plays one set of rows on the routine and again on the behaviour, with the block put into
 * the dispatch table under kind 8. Main state 0 sets the actor up, 1 runs its kind and 2 rests,
 * while set-up steps that lack room on the object stack go to 3. The longer per-kind routines,
 * which the behaviour calls, are tested on their own at the end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Records are shared between names: part_0 is also caller, and effect is also new_part. A test
// that used both names of a pair would be writing to the same memory.
constexpr Record self = record(0), part_0 = record(1), part_1 = record(2), effect = record(3), main_actor{0x800E7E80};
constexpr Record caller = record(1);    // the spawner's a0
constexpr Record new_part = record(3);  // the part_record that resident_8007AAE8 hands out
constexpr Place main_state = self.u8(4), state = self.u8(5), timer = self.u16(0x40),
                object_stack_count = mem.s16(0x800ED098), progress_800BFA00 = mem.u8(0x800BFA00),
                progress_800BF9BB = mem.u8(0x800BF9BB), scratch_1F80017C = mem.u16(0x1F80017C);
constexpr Address nine_kind_behaviour = 0x8011A9E4, resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38,
                  resident_8007AAE8 = 0x8007AAE8, resident_800517F8 = 0x800517F8, resident_8003116C = 0x8003116C,
                  resident_8007778C = 0x8007778C, resident_80074590 = 0x80074590;

// Bytes +0xC0 and +0xC4 hold the two part pointers, so set-up steps that add part 1 replace the
// second one.
const Values byte_01_set = {self.u8(1), 1}, parts = {self.u32(0xC0), {part_0, part_1}};

/// In this main state, kind 8 runs this block.
Values runs_block(int in_state, Address block) {
    // A main state has a table of 0x28 bytes, ten words, and entry 8 lies 32 bytes into it. For
    // state 1 that is 0x80109E00 + 0x28 + 32 = 0x80109E48. Writing the block's address there lets
    // a test reach it whichever kind normally owns it.
    return {{self.u8(3), {8, in_state}}, {mem.u32(0x80109E00 + 0x28 * in_state + 32), block}};
}

/// Plays the rows on a block of the behaviour, and on the routine that does the same.
void play_both(int in_state, Address block, Address routine, Rows rows) {
    // The word at 0x800ECF80 is given to all rows, though just the model set-up steps expect it
    // back, at +0x3C.
    const Values given = {runs_block(in_state, block), parts, {mem.u32(0x800ECF80), 0x1234}};
    play({"stage-b-01", routine, {self}, given}, rows);
    Rows in_behaviour;
    for (Row row : rows) {
        // The behaviour moves main_state to 1 in state 0 even when the set-up step is refused,
        // which the standalone routine doesn't do. The store goes in front of the row's own,
        // because a step may store 3 there later and that value has to win. The loop works on a
        // copy, so the rows already played stay as they were.
        if (in_state == 0) row.stores = Values{main_state, 1} + row.stores;
        in_behaviour += Rows{row};
    }
    play({"stage-b-01", nine_kind_behaviour, {self}, given}, in_behaviour);
}

TEST(NineKindActor, RunsItsModelSetUpSteps) {
    const Values begun = {{self.u32(0x3C), 0x1234}, {self.u8(0x0D), 1}}, half_5C_cleared = {self.u16(0x5C), 0},
                 fields_5A_47_cleared = {{self.u16(0x5A), 0}, {self.u8(0x47), 0}};
    // Builds the one row these steps need; they differ in the number passed to resident_80077B38
    // and in the fields they write.
    const auto model_set_up = [](int number, Values stores) {
        return Rows{
            {.name = "model set-up", .calls = {{resident_80077B38, self, 0x80144360, number}}, .stores = stores}};
    };
    // The three steps leave different values at +8, 0, 240 and 224, and the last also sets three
    // halfwords from +0x7A to 4096. A mix-up between the steps would therefore show.
    play_both(0, 0x8011AA64, 0x8011AFD8,
              model_set_up(4, {begun, half_5C_cleared, {self.u8(0x0B), 16}, fields_5A_47_cleared, {self.u8(8), 0}}));
    play_both(0, 0x8011AAA8, 0x8011B058,
              model_set_up(5, {begun, {self.u8(0x0B), 16}, half_5C_cleared, fields_5A_47_cleared, {self.u8(8), 240}}));
    play_both(0, 0x8011ACF4, 0x8011B460,
              model_set_up(7, {begun,
                               {self.u8(0x0B), 17},
                               {self.u8(8), 224},
                               half_5C_cleared,
                               fields_5A_47_cleared,
                               {self.u16(0x7A), {4096, 4096, 4096}}}));
}

// On this processor a call overwrites ra, so ra has to be saved before resident_80077B38 is
// called. The load of the resource word sits between the save of s0 and that of ra, and the rows
// pin that order in the three routines.
TEST(NineKindActor, ModelSetUpStepsReadTheResourceWordBetweenTheirSaves) {
    const Accesses order = {
        save(s0), load(mem.u32(0x800ECF80)), save(ra), store(self.u32(0x3C), 0x1234), resident_80077B38, etc};
    play({"stage-b-01", 0x8011AFD8, {self}, {mem.u32(0x800ECF80), 0x1234}},
         {
             {.name = "the step at 0x8011AFD8", .accesses = order},
             {.name = "the step at 0x8011B058", .start = 0x8011B058, .accesses = order},
             {.name = "the step at 0x8011B460", .start = 0x8011B460, .accesses = order},
         });
}

TEST(NineKindActor, SetsItselfUpOnceResident80051B70Answers0) {
    const Values angles_cleared = {self.u16(0x54), {0, 0, 0}};
    // The set-up steps that use this row write nothing of their own when refused; through
    // play_both, main_state still becomes 1.
    const Row answered_nonzero{.name = "resident_80051B70 answers nonzero",
                               .answers = {resident_80051B70, -1},
                               .calls = {resident_80051B70},
                               .stores = {}};
    // Both given values go to each step, but a step may ignore them. The byte 200 at 0x80141AB7
    // matters to the step at 0x8011B538, which passes it as the id, while the others pass fixed
    // ids. The 0x81 at +0x0D shows that a later step adds bit 4 and keeps the rest, giving 0x85.
    const auto set_up_step = [&](int argument, int id, Values stores) {
        return Rows{{.name = "set-up",
                     .given = {{mem.u8(0x80141AB7), 200}, {self.u8(0x0D), 0x81}},
                     .calls = {{resident_80051B70, self, argument, id}},
                     .stores = stores},
                    answered_nonzero};
    };
    play_both(0, 0x8011AAF0, 0x8011B0DC, set_up_step(12, 21, angles_cleared));
    play_both(0, 0x8011ABEC, 0x8011B22C, set_up_step(1, 19, {{self.u16(0x54), {1024, 2048, -256}}, {timer, 100}}));
    play_both(0, 0x8011AD4C, 0x8011B538, set_up_step(12, 200, angles_cleared));
    // Here the id comes from memory, and its load falls between the two register saves, ahead of
    // the call that takes it.
    play({"stage-b-01", 0x8011B538, {self}},
         {{.name = "the set-up id at 0x80141AB7 between the saves",
           .accesses = {save(s0), load(mem.u8(0x80141AB7)), save(ra), resident_80051B70, etc}}});
    play_both(0, 0x8011AD7C, 0x8011B618,
              set_up_step(12, 18, {angles_cleared, {self.u8(0x0D), 0x85}, {part_0.u8(0x3F), 48}, {self.u8(0x46), 0}}));

    // The new part is linked at +0xC4 with -1 in its halfword at +6, and bytes +8 and +9 both
    // become 2, the number of parts after the addition.
    const Values linked = {{self.u32(0xC4), new_part}, {new_part.u16(6), -1}}, counted = {self.u8(8), {2, 2}};
    // This form needs object_stack_count to be at least 2 and tests it before any call: at 1 it
    // makes no call and goes to main state 3.
    play_both(
        0, 0x8011AB00, 0x8011B11C,
        {
            {.name = "adds part 1, first form",
             .given = {object_stack_count, 2},
             .answers = {resident_8007AAE8, new_part},
             .calls =
                 {{resident_80051B70, self, 12, 0}, resident_8007AAE8, {resident_800517F8, self}, {0x8013DE84, self}},
             .stores = {{self.u8(0x0B), 7},
                        {part_0.u16(2), -64},
                        {part_0.u16(0x0C), -1792},
                        {part_0.u16(0x3A), 1800},
                        linked,
                        {new_part.u16(0), {0, 96, 0}},
                        {new_part.u16(8), {0, 0, -1536}},
                        {new_part.u16(0x3A), 1800},
                        {self.u16(0x56), 3072},
                        {self.u16(0x54), 0},
                        {self.u16(0x58), 0},
                        counted,
                        {self.u16(0x50), 0}}},
            {.name = "object_stack_count at 1",
             .given = {object_stack_count, 1},
             .calls = {},
             .stores = {main_state, 3}},
        });
    // This form is content with a count of 1, and calls resident_80051B70 before it looks at the
    // count. So the row at 0 still expects that call, and a nonzero answer ends the step without
    // going to main state 3.
    play_both(0, 0x8011AC24, 0x8011B378,
              {
                  {.name = "adds part 1, second form",
                   .given = {object_stack_count, 1},
                   .answers = {resident_8007AAE8, new_part},
                   .calls = {{resident_80051B70, self, 12, 25}, resident_8007AAE8, {0x80051B04, new_part, 18, 0}},
                   .stores = {counted,
                              linked,
                              {new_part.u16(0), {50, 0, 0}},
                              {new_part.u16(8), {0, 0, 0}},
                              {new_part.u16(0x38), {6000, 4096, 6000}},
                              {self.u16(0x56), -250}}},
                  {.name = "object_stack_count at 0", .calls = {resident_80051B70}, .stores = {main_state, 3}},
                  answered_nonzero,
              });
}

// Pins the value left in the result register. The angle step leaves 0x400 whichever way
// resident_80051B70 answers. The other step leaves 48, the byte it stored last at the part's
// +0x3F, or the answer itself, 7, when it is refused.
TEST(NineKindActor, SetUpStepsLeaveTheirLastValue) {
    play({"stage-b-01", 0x8011B22C, {self}},
         {{.name = "angle step", .result = 0x400},
          {.name = "angle step, answered nonzero", .answers = {resident_80051B70, -1}, .result = 0x400}});
    play({"stage-b-01", 0x8011B618, {self}, parts},
         {{.name = "marked", .result = 48},
          {.name = "marked, answered 7", .answers = {resident_80051B70, 7}, .result = 7}});
}

TEST(NineKindActor, RunsItsKind) {
    // The first four rows check that a block hands the actor to its per-kind routine. Main state 2
    // does nothing, and 200 shows that the hand-over to resident_8007A624 also covers values well
    // past 3.
    play({"stage-b-01", nine_kind_behaviour, {self}},
         {
             {"first angle turned", runs_block(1, 0x8011AE08), {}, {{0x8011A3C0, self}}},
             {"parts turned opposite ways", runs_block(1, 0x8011AE18), {}, {{0x8011A554, self}}},
             {"part 1 turned down", runs_block(1, 0x8011AF04), {}, {{0x8011A6C4, self}}},
             {"short progress sequence", runs_block(1, 0x8011AFAC), {}, {{0x8011A8A0, self}}},
             {"kind 9", {self.u8(3), 9}, {}, {}, only({main_state, 1})},
             {"at rest", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 200}, {}, {{0x8007A624, self}}},
         });
    // Two separate routines are compared with the same block, so the behaviour plays its row
    // twice.
    for (const Address step : {0x8011B034, 0x8011B0B8})
        play_both(1, 0x8011ADF0, step, {{"flag step", {}, {}, {{0x80077B5C, self}}, only(byte_01_set)}});
    // The answer of resident_8007778C, 7, also has to come back as the step's own result.
    play_both(1, 0x8011AF14, 0x8011B4D0,
              {{"forwarding step", {}, {resident_8007778C, 7}, {{resident_8007778C, self}}, only(), 7}});
}

TEST(NineKindActor, EmitterRequestsItsEffect) {
    constexpr Address resident_rand = 0x8009A450;
    // The halfwords at +0x18, +0x1E and +0x24 are offsets in units of 1/32, added to the words
    // from +0x2C: 100 + 64/32 = 102, 200 - 2 = 198 and 300 + 320/32 = 310. The value -33 is there
    // for the rounding: it goes down to -2, where a division that truncates would give -1 and 199.
    const Values part_0_point = {{part_0.s16(0x18), {64, 0, 0, -33, 0, 0, 320}}, {part_0.s32(0x2C), {100, 200, 300}}};
    // The timer counts down and the effect is requested when it reaches 0, or was there already.
    // The new timer is 120 plus the low six bits of the random answer, so 0x1FF gives 120 + 63 =
    // 183. Without an effect record the mark at +0x28 is left out, but the timer restarts all the
    // same. At progress 3 the emitter stops requesting and goes to main state 2. The position
    // check covers the upper half of each word and lets the lower half be anything.
    play_both(
        1, 0x8011AE28, 0x8011B27C,
        {
            {"waits",
             {{timer, 2}, {progress_800BFA00, 2}},
             {},
             {{resident_800517F8, self}},
             only({byte_01_set, {timer, 1}})},
            {"requests",
             {part_0_point, {timer, 1}},
             {{resident_8003116C, effect}, {resident_rand, 0x1FF}},
             {{resident_8003116C, 20, halves({any, 102, any, 198, any, 310}), -50}, resident_rand, resident_800517F8},
             only({byte_01_set, {timer, 183}, {effect.u8(0x28), 0x80}})},
            {"no effect record",
             {},
             {},
             {resident_8003116C, resident_rand, resident_800517F8},
             only({byte_01_set, {timer, 120}})},
            {"from progress 3", {progress_800BFA00, 3}, {}, {resident_800517F8}, only({byte_01_set, {main_state, 2}})},
        });
}

TEST(NineKindActor, FollowerLastsUntilTheMainActorsFlagByte) {
    constexpr Address resident_actor_alloc = 0x80072DDC;
    // The 9s are decoys in fields that must not be copied. Positions are taken from +0x2E, +0x32
    // and +0x36, skipping the halfwords between them, and the angles at +0x56 and +0x58 come from
    // two different places in the main actor, +0x140 and +0x58.
    play_both(
        1, 0x8011AF24, 0x8011B57C,
        {
            {"follows",
             {{main_actor.u16(0x2E), {1, 9, 2, 9, 3}}, {main_actor.u16(0x140), 4}, {main_actor.u16(0x54), {9, 9, 5}}},
             {},
             {{resident_8007778C, self}},
             only({{self.u16(0x2E), {1, 0, 2, 0, 3}}, {self.u16(0x56), {4, 5}}})},
            {"ends",
             {main_actor.u8(0x29), 1},
             {resident_8007778C, 1},
             {{resident_8003116C, 1286, self + 0x2C, -50}, resident_8007778C, {resident_800517F8, self}},
             only({main_state, 3})},
        });
    // The spawner returns the new record after giving it its behaviour and kind 7. When the
    // allocation answers 0 it returns 0 and stores nothing, so a caller has to allow for a null
    // result.
    play({"stage-b-01", 0x8011B4F0, {caller}}, {
                                                   {"spawned",
                                                    {},
                                                    {resident_actor_alloc, self},
                                                    {{resident_actor_alloc, caller, 1, 3, 16}},
                                                    only({{self.u32(0x1C), nine_kind_behaviour}, {self.u8(3), 7}}),
                                                    self},
                                                   {"no record", {}, {}, {resident_actor_alloc}, only(), 0},
                                               });
}

TEST(KindRoutines, TurnTheFirstAngle) {
    // threshold_choice tells which limit the angle is heading for: 0 means down to 1792, 1 means
    // 3840 or above. It flips when a limit is met, so the calls that go with it come once per
    // crossing and not on each run.
    constexpr Place turning_speed = self.s16(0x4E), first_angle = self.u16(0x54), threshold_choice = self.u8(0xBF);
    // The least that lets state 1 turn: progress at 3 and bit 0 of 0x1F80017C set. Two rows below
    // take away one of these and expect no turn.
    const Values started = {{state, 1}, {progress_800BF9BB, 3}, {scratch_1F80017C, 1}};
    const Calls sounds = {resident_800517F8, {resident_80074590, 24, 20, -35}};
    // The speed grows by 2 before it is used: 28 becomes 30 and the angle goes from 3000 to 2970.
    // Reaching 32 writes progress 4, and reaching 64 writes 3 and enters state 2, which turns by
    // 64 a run. The limits are tested after the turn: 1857 - 64 = 1793 is not enough, 1856 - 64 =
    // 1792 is. Angles wrap at 4096, so 0 - 64 becomes 4032, which counts as at or above 3840.
    play(
        {"stage-b-01", 0x8011A3C0, {self}, {first_angle, 3000}},
        {
            {"state 0 at progress 0",
             {{turning_speed, 9}, {threshold_choice, 1}},
             {},
             {{resident_800517F8, self}},
             only({byte_01_set, {state, 1}, {turning_speed, 0}, {threshold_choice, 0}})},
            {"state 0 at progress 1", {progress_800BF9BB, 1}, {}, {resident_800517F8}, only({byte_01_set, {state, 2}})},
            {"progress below 3", {started, {progress_800BF9BB, 2}}, {}, {resident_800517F8}, only(byte_01_set)},
            {"bit 0 of 0x1F80017C clear", {started, {scratch_1F80017C, 2}}, {}, {resident_800517F8}, only(byte_01_set)},
            {"speeds up",
             {started, {turning_speed, 28}},
             {},
             {resident_800517F8},
             only({byte_01_set, {turning_speed, 30}, {first_angle, 2970}})},
            {"speed 32 writes 4",
             {started, {turning_speed, 30}},
             {},
             {resident_800517F8},
             {{progress_800BF9BB, 4}, {state, 1}}},
            {"full speed",
             {started, {turning_speed, 62}},
             {},
             {resident_800517F8},
             {{progress_800BF9BB, 3}, {state, 2}}},
            {.name = "the speed is read again after the turn",
             .given = {started, {turning_speed, 30}},
             .accesses = {etc, store(turning_speed, 32), load(first_angle), store(first_angle), load(turning_speed, 32),
                          etc}},
            {"not yet at or below 1792", {{state, 2}, {first_angle, 1857}}, {}, {resident_800517F8}},
            {"at or below 1792", {{state, 2}, {first_angle, 1856}}, {}, sounds, {threshold_choice, 1}},
            {"not yet at 3840", {{state, 2}, {first_angle, 3903}, {threshold_choice, 1}}, {}, {resident_800517F8}},
            {"at 3840 or above",
             {{state, 2}, {first_angle, 0}, {threshold_choice, 1}},
             {},
             sounds,
             {{first_angle, 4032}, {threshold_choice, 0}}},
        });
}

TEST(KindRoutines, TurnTheTwoPartsOppositeWays) {
    constexpr Place parts_turning_speed = self.s16(0x50);
    // Sets +0x3A of both parts at once, part 0 first, since the two move by equal amounts in
    // opposite directions.
    const auto part_values = [](int a, int b) { return Values{{part_0.u16(0x3A), a}, {part_1.u16(0x3A), b}}; };
    // Unlike the first angle's routine, this one needs the low bits of 0x1F80017C clear: 4 lets it
    // speed up and 2 doesn't.
    const Values started = {{state, 1}, {progress_800BF9BB, 3}, {scratch_1F80017C, 4}};
    // The speed grows by 1 before use, so 10 moves the parts by 11, to 1811 and 1789, and reaching
    // 12 enters state 2. There part 0 climbs and part 1 falls by 12 a run. 1907 + 12 = 1919 and
    // 1693 - 12 = 1681 are kept, while 1920 and 1680 send the parts back to 1800.
    play({"stage-b-01", 0x8011A554, {self}, {parts, part_values(1800, 1800)}},
         {
             {"state 0 at progress 0",
              {parts_turning_speed, 9},
              {},
              {},
              only({byte_01_set, {state, 1}, {parts_turning_speed, 0}})},
             {"state 0 at progress 1", {progress_800BF9BB, 1}, {}, {}, only({byte_01_set, {state, 2}})},
             {"progress below 3", {started, {progress_800BF9BB, 2}}, {}, {}, only(byte_01_set)},
             {"low bits of 0x1F80017C set", {started, {scratch_1F80017C, 2}}, {}, {}, only(byte_01_set)},
             {"speeds up",
              {started, {parts_turning_speed, 10}},
              {},
              {},
              only({byte_01_set, {parts_turning_speed, 11}, part_values(1811, 1789)})},
             {"full speed", {started, {parts_turning_speed, 11}}, {}, {}, {state, 2}},
             {"at the ends of their ranges", {{state, 2}, part_values(1907, 1693)}, {}, {}, part_values(1919, 1681)},
             {"back to 1800", {{state, 2}, part_values(1908, 1692)}, {}, {}, part_values(1800, 1800)},
         });
}

TEST(KindRoutines, TurnPart1Down) {
    constexpr Address resident_80051844 = 0x80051844;
    constexpr Place part_1_3A = part_1.u16(0x3A);
    // The mark goes on the record that resident_8003116C answers. With an answer of 0 the routine
    // must skip it and still enter state 1.
    const Values marked = {effect.u8(0x28), 0x80};
    // The effect's place is the actor's words with 50 and 80 added to the upper halves of the
    // first two: 0x10001 becomes halves 1 and 51, 0x20002 becomes 2 and 82, and the third is
    // unchanged. Part 1 then falls by 256 a run: 385 gives 129 and goes on, 384 gives 128 and
    // finishes. Finishing writes progress 5, stores the actor at 0x800BF860 and lowers the count
    // at +8 from 2 to 1. State 2 then waits for progress 6.
    play({"stage-b-01",
          0x8011A6C4,
          {self},
          {parts, {self.u32(0x2C), {0x10001, 0x20002, 0x30003}}, {self.u8(8), 2}},
          {resident_8003116C, effect}},
         {
             {"awaits progress 4", {progress_800BFA00, 3}, {}, {{resident_80051844, self}}, only(byte_01_set)},
             {"starts",
              {progress_800BFA00, 4},
              {},
              {{resident_80074590, 149, 15, 0},
               {resident_8003116C, 36, halves({1, 51, 2, 82, 3, 3}), -150},
               resident_80051844},
              only({byte_01_set, marked, {state, 1}})},
             {"starts without an effect",
              {progress_800BFA00, 4},
              {resident_8003116C, 0},
              {etc},
              only({byte_01_set, {state, 1}})},
             {"turns down",
              {{state, 1}, {part_1_3A, 385}, {self.u16(0xBA), 4000}},
              {},
              {{resident_8003116C, 1283, self + 0x2C, -50}, resident_80051844},
              only({byte_01_set, marked, {part_1.u16(0x38), {6000, 129, 6000}}})},
             {"turned down",
              {{state, 1}, {part_1_3A, 384}, {scratch_1F80017C, 1}},
              {},
              {resident_80051844},
              only({byte_01_set,
                    {part_1_3A, 128},
                    {mem.u32(0x800BF860), self},
                    {progress_800BFA00, 5},
                    {self.u8(8), 1},
                    {state, 2}})},
             {"progress 5", {{state, 2}, {progress_800BFA00, 5}}, {}, {resident_80051844}, only(byte_01_set)},
             {"progress 6",
              {{state, 2}, {progress_800BFA00, 6}},
              {},
              {resident_80051844},
              only({byte_01_set, {main_state, 2}})},
         });
}

}  // namespace
}  // namespace test
