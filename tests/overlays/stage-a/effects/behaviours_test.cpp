/*
 * Runs the effect behaviours of stage-a, two of them also from other overlays, and checks one call
 * at a time. Byte +0x04 holds the state: 0 sets up and goes straight on into the first running
 * step, later values run the effect and let it end, and 3 hands the record to resident_8007A624.
 * What drives an effect varies: the main actor, a parent record, a countdown, a table or a
 * progress byte. Rows place an effect just before or on a limit, so the numbers show whether the
 * limit itself still counts as running.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The main actor sits at a fixed address, which the behaviours read directly. A parent is reached
// through the pointer at +0x10 of the effect instead.
constexpr Record self = record(0), parent = record(1), child = record(2), main_actor{0x800E7E80};
constexpr Address resident_8007A624 = 0x8007A624, resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278,
                  resident_8003116C = 0x8003116C;
// half_32, y_half and y_integer_half are all the half at +0x32, so a store through one shows in
// the others. sub_state is also used as a plain counter by some of the effects.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), byte_01 = self.u8(1), half_32 = self.s16(0x32),
                y_half = self.s16(0x32), y_integer_half = self.s16(0x32), byte_29 = self.u8(0x29),
                word_3C = self.u32(0x3C);

// State 3 releases the record and state 4 does nothing, so a record that reached 4 would stay as
// it is.
TEST(Effects, AreHandedToTheResidentOnceTheyHaveEnded) {
    const Rows rows{{"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                    {"idle", {main_state, 4}, {}, {}, only()}};
    // These five still have work in state 2, such as shrinking, fading or holding, so state 2 is
    // left to their own tests.
    for (const Address start : {0x80116F70, 0x80117198, 0x80118514, 0x80118CC4, 0x8011B124}) {
        SCOPED_TRACE(testing::Message() << std::hex << start);
        play({"stage-a", start, {self}}, rows);
    }
    // These six have no closing phase: state 2 releases the record just as state 3 does.
    for (const Address start : {0x80116D3C, 0x80118374, 0x801198CC, 0x8011B6C0, 0x8011B9D0, 0x8011BA90}) {
        SCOPED_TRACE(testing::Message() << std::hex << start);
        play({"stage-a", start, {self}},
             rows + Rows{{"at once", {main_state, 2}, {}, {{resident_8007A624, self}}, only()}});
    }
}

TEST(MainActorFollower, FollowsTheMainActor) {
    constexpr Place main_actor_44 = main_actor.s16(0x44), smoothed_value = self.s16(0x4E), size_pair = self.u32(0x50),
                    level_54 = self.u32(0x54), call_counter = self.u8(5);
    // The effect stands 30 units from the position at 0x1F800160 along the main actor's vector at
    // +0x98, +0x9E and +0xA4, where 4096 is 1.0. So x is 100 + 30 = 130 and z is 300 - 15 = 285.
    // For y, 30 * -1 >> 12 rounds down to -1, and a further 20 makes 219.
    const Values following{{main_state, 1},
                           {main_actor.u8(0x181), 1},
                           {main_actor.u8(1), 1},
                           {main_actor.s16(0x56), {500, 600}},
                           {main_actor.s16(0x98), 4096},
                           {main_actor.s16(0x9E), -1},
                           {main_actor.s16(0xA4), -2048},
                           {mem.s16(0x1F800160), {100, 200, 300}}};
    // The smoothed value moves by 100 towards the magnitude of +0x44: from 1320 towards 1040 gives
    // 1220. level_54 uses the unsmoothed magnitude, 4136 - 1040 = 3096, kept between 0 and 4096,
    // so 12000 gives 0. A +0x147 that differs from the copy at +0x58 resets the smoothed value to
    // 0. With +0x181 at 0 even the set-up ends in state 2, and the next call releases the effect.
    play({"stage-a", 0x80116D3C, {self}, following},
         {
             {"set up with +0x181 at 0",
              {fill(self + 5, 0x58, 9), {main_state, 0}, {main_actor.u8(0x181), 0}, {main_actor.u8(0x147), 1}},
              {},
              {},
              only({{main_state, {2, 1}},
                    {byte_01, 1},
                    {byte_29, 0},
                    {self.s16(0x2C), {130, 219, 285, -20}},
                    {word_3C, 0x80144BEC},
                    {self.s16(0x48), {0, 500, 600, 0}},
                    {size_pair, {xy(21, 21), 4096, 1}}})},
             {"third frame", {{call_counter, 2}, {byte_29, 224}}, {}, {}, {{main_state, {1, 0}}, {byte_29, 0}}},
             {"a negative +0x44",
              {{main_actor_44, -1040}, {smoothed_value, 1320}},
              {},
              {},
              {{smoothed_value, 1220}, {size_pair, xy(23, 23)}, {level_54, 3096}}},
             {"a magnitude past 4136",
              {{main_actor_44, 12000}, {smoothed_value, 6000}},
              {},
              {},
              {{size_pair, xy(31, 31)}, {level_54, 0}}},
             {"main actor +0x147 changes",
              {{main_actor.u8(0x147), 1}, {smoothed_value, 6000}},
              {},
              {},
              {{smoothed_value, 0}, {self.u32(0x58), 1}}},
         });
}

// State 1 grows in sub-state 0 and pulses in sub-state 1. Either its own countdown or its parent's
// state 2 sends it to state 2, where it shrinks.
TEST(ParentFollower, GrowsPulsesAndShrinks) {
    constexpr Place countdown = self.u8(6), size = self.u32(0x50), pulse_angle = self.u32(0x54),
                    word_58 = self.u32(0x58);
    // The parent's x, y and z are every second half from +0x2E, with the fractions between them at
    // 0. The effect stands 40 units back along the parent's vector: x is 100 - 40 = 60, and z is
    // 300 + 20 = 320 because the vector's z is -0.5.
    const Values given{{self.u32(0x10), parent},
                       {parent.u8(1), 1},
                       {parent.s16(0x2E), {100, 0, 200, 0, 300}},
                       {parent.s16(0x98), 4096},
                       {parent.s16(0xA4), -2048},
                       {mem.u16(0x80143CF8), {7, 8}},
                       {self.u32(0x38), 0x80143D00},
                       {countdown, 9},
                       {pulse_angle, 1024}};
    // Growth adds 34 per call, and 990 + 34 = 1024 is the full size that starts the pulse at angle
    // 0. The sine is taken at the old angle 1024, which then moves on by 409. The countdown leaves
    // state 1 from 0 and wraps to 255, while an ended parent leaves it at 9. Shrinking takes 102
    // off: 129 leaves 27 and goes on, but 128 would leave 26, so the effect is hidden and ends
    // with its size not stored.
    play({"stage-a", 0x80116F70, {self}, given},
         {
             {"set up",
              {{sub_state, 5}, {size, 5}},
              {},
              {},
              only({{main_state, {1, 0, 49}},
                    {byte_01, 1},
                    {self.s16(0x2C), {60, 90, 320, -40}},
                    {self.u32(0x34), {0x80143CFC, 0x80143CFC}},
                    {self.u16(0x44), {7, 8}},
                    {size, 34},
                    {word_58, 2048},
                    {a0, 7}})},
             {"grown",
              {{main_state, 1}, {size, 990}},
              {},
              {},
              {{sub_state, 1}, {size, {1024, 0}}, {self.u32(0x34), 0x80143D00}}},
             {"pulses", {main_state, {1, 1}}, {math::sin, -4096}, {{math::sin, 1024}}, {size, {512, 1433}}},
             {"time is up",
              {main_state, {1, 2, 0}},
              {},
              {},
              {{main_state, {2, 2, 255}}, {self.s16(0x2C), 0}, {byte_01, 1}},
              2},
             {"its parent's state reaches 2",
              {{main_state, 1}, {parent.u8(4), 2}},
              {},
              {},
              {{main_state, 2}, {countdown, 9}},
              2},
             {"shrinks",
              {{main_state, 2}, {size, 129}},
              {},
              {},
              {{main_state, 2}, {size, 27}, {word_58, 512}, {byte_01, 1}}},
             {"shrunk", {{main_state, 2}, {size, 128}}, {}, {}, {{main_state, 3}, {size, 128}, {byte_01, 0}}},
         });
}

// The main actor's follower eases its smoothed value on one read of it; the parent's follower reads the two u16 at
// 0x80143CF8 among its set-up stores.
TEST(Followers, ReadInTheOrderOfTheirSteps) {
    constexpr Place smoothed_value = self.s16(0x4E), data_halves = mem.u16(0x80143CF8);
    play({"stage-a", 0x80116D3C, {self}, {{main_state, 1}, {main_actor.s16(0x44), -1040}, {smoothed_value, 1320}}},
         {{.name = "main actor's follower",
           .accesses = {etc, load(main_actor.s16(0x44)), load(smoothed_value), store(smoothed_value, 1220),
                        store(self.u32(0x50)), etc}}});
    // Both halves are loaded early but stored at +0x44 and +0x46 after the state and the word at
    // +0x58. They have to be held in between, and reading them again at the end would break the
    // order.
    play({"stage-a", 0x80116F70, {self}, {{self.u32(0x10), parent}, {data_halves, {7, 8}}}},
         {{.name = "parent's follower",
           .accesses = {etc, store(half_32, -40), load(data_halves, 7), store(self.u32(0x38), 0),
                        load(mem.u16(0x80143CFA), 8), store(main_state, 1), etc, store(self.u32(0x58), 4096),
                        store(self.u16(0x44), 7), store(self.u16(0x46), 8), etc}}});
}

// Here the sub-state byte is the countdown, and byte +0x29 is a phase that goes back to 0 after
// 53.
TEST(FadeEffect, FadesInAndOut) {
    constexpr Place phase = byte_29;
    constexpr Place level = self.s16(0x4E);
    // The countdown starts at 45, so the set-up call leaves 44. When the parent's state is 2 the
    // effect leaves before counting, and 45 stays. The word at +0x54 is (256 - level) * 4: level
    // 32 gives 896 and 249 gives 28, which shows that 249 rises no further. Fading takes 5 off per
    // call: 38 becomes 33 and goes on, while 37 becomes 32 and ends the effect.
    play(
        {"stage-a", 0x80117198, {self}, {self.u32(0x10), parent}},
        {
            {"set up",
             {{level, 99}, {phase, 9}},
             {},
             {},
             only({{main_state, {1, 44}},
                   {byte_01, 1},
                   {word_3C, 0x80144508},
                   {phase, 3},
                   {y_half, -20},
                   {level, 32},
                   {self.u32(0x50), {xy(0x1006, 22), 896}}})},
            {"time is up",
             {{main_state, 1}, {level, 249}, {phase, 53}},
             {},
             {},
             {{main_state, {2, 255}}, {phase, 0}, {self.u32(0x50), {xy(0x101A, 42), 28}}}},
            {"its parent's state reaches 2", {parent.u8(4), 2}, {}, {}, {main_state, {2, 45}}},
            {"fades out", {{main_state, 2}, {level, 38}}, {}, {}, {{main_state, 2}, {level, 33}}},
            {"finished", {{main_state, 2}, {level, 37}}, {}, {}, {{main_state, 3}, {level, 32}, {self.u32(0x54), 896}}},
        });
}

// The routine returns the spawned record or 0. The drifting object's bob calls this same address
// at its zero crossings.
TEST(SpawnerOf2327Records, WritesTheHalvesOfTheRecordItGets) {
    constexpr Place halves_50 = self.s16(0x50);
    // The arguments count as signed low halves: 0x1FFF6 is -10 and goes to the resident call, and
    // 0x10014 is 20 and goes to +0x50. +0x52 is cleared and 100 goes to +0x54. The row also fixes
    // v0, which must still hold the first argument when the resident is called. With no record the
    // routine must not write, since there is nothing to write to.
    play({"stage-a", 0x8011B344, {parent, 0x1FFF6, 0x10014, 100}},
         {
             {"spawned",
              {},
              {resident_8003116C, self},
              {{resident_8003116C, 2327, parent, -10, with({v0, parent})}},
              only({halves_50, {20, 0, 100}}),
              self},
             {"none spawned", {}, {}, {resident_8003116C}, only(), 0},
         });
}

// Both handlers make their resident call with the old counter, then add the step and compare.
// Reaching the limit is not enough to end: 190 + 10 = 200 stays in state 1, and 191 + 10 = 201
// goes to state 2.
TEST(TimedHandlers, GrowTheirCounterUntilItIsBeyondItsLimit) {
    constexpr Place halves_50 = self.s16(0x50);  // the counter, its step and its limit
    // This handler brings its own counter 20, step 10 and limit 200. The check inside the call
    // shows the counter at 20, although it is 30 by the time the set-up returns.
    play({"stage-a", 0x8011B9D0, {self}}, {
                                              {"set up",
                                               {},
                                               {},
                                               {{resident_8002B278, self, with({halves_50, 20})}},
                                               only({{main_state, 1}, {halves_50, {30, 10, 200}}})},
                                              {"at its limit",
                                               {{main_state, 1}, {halves_50, {190, 10}}},
                                               {},
                                               {resident_8002B278},
                                               only({halves_50, 200})},
                                              {"beyond",
                                               {{main_state, 1}, {halves_50, {191, 10}}},
                                               {},
                                               {resident_8002B278},
                                               only({{halves_50, 201}, {main_state, 2}})},
                                          });
    // This one keeps the counter and limit already in the record and sets just the step to 10.
    // Whoever makes the record must therefore fill +0x50 and +0x54 beforehand. Its set-up row goes
    // from 90 to exactly the limit 100 and keeps running.
    play({"stage-a", 0x8011BA90, {self}}, {
                                              {"set up",
                                               {halves_50, {90, 0, 100}},
                                               {},
                                               {{resident_8002B278, self}},
                                               only({{main_state, 1}, {halves_50, {100, 10}}})},
                                              {"beyond",
                                               {{main_state, 1}, {halves_50, {91, 10, 100}}},
                                               {},
                                               {resident_8002B278},
                                               only({{halves_50, 101}, {main_state, 2}})},
                                          });
}

TEST(TwelveStepBurst, SkipsToItsSpawnAndEnds) {
    // Three overlays hold this behaviour, each with its own frame table, so the rows are built
    // from that table's address. The table has 4-byte entries, followed at +0x34 by one byte per
    // step that is copied to +0x29.
    const auto rows = [](Address frames) {
        constexpr Place step_counter = self.u8(0x54);
        // At step 6 with sub-state 1 the spawn is due. The child is placed 140 above the effect,
        // 200 - 140 = 60, and takes over the byte at +0x28.
        const Values due{
            {main_state, {1, 1}}, {step_counter, 6}, {self.u8(0x28), 0x81}, {self.s16(0x2C), {10, 200, 30}}};
        // Sub-state 0 skips every second step, 0, 2 and 4, and hands over at step 6; from there
        // the counter goes up by 1. The word at +0x3C follows the step before it advances: step 4
        // gives frames + 16 and step 11 gives frames + 44. Coming to step 12 ends the effect, and
        // that call leaves out resident_8002B278. A failed spawn still moves on to sub-state 2, so
        // it is not tried again.
        return Rows{
            {"set up",
             {fill(self + 0x48, 0x10, 9), {sub_state, 2}, {mem.u8(frames + 0x34), 7}},
             {},
             {{resident_8002B278, self}},
             only({{main_state, {1, 0}},
                   {self.u16(0x48), {0, 0, 0}},
                   {self.u32(0x50), 0x800A0B38},
                   {step_counter, 2},
                   {word_3C, frames},
                   {byte_29, 7}})},
            {"third frame",
             {{main_state, 1}, {step_counter, 4}},
             {},
             {resident_8002B278},
             {{sub_state, 1}, {step_counter, 6}, {word_3C, frames + 16}}},
            {"spawn",
             due,
             {resident_8003116C, child},
             {resident_8002B278, {resident_8003116C, 8, halves({any, 10, any, 60, any, 30}), 0}},
             {{sub_state, 2}, {step_counter, 7}, {child.u8(0x28), 0x81}}},
            {"none spawned",
             due,
             {},
             {resident_8002B278, resident_8003116C},
             only({{sub_state, 2}, {step_counter, 7}, {word_3C, any}})},
            {"last step",
             {{main_state, {1, 2}}, {step_counter, 11}, {mem.u8(frames + 0x34 + 11), 8}},
             {},
             {},
             only({{main_state, 2}, {step_counter, 12}, {word_3C, frames + 44}, {byte_29, 8}})},
        };
    };
    play({"stage-a", 0x80118374, {self}}, rows(0x801450DC));
    play({"stage-b-01", 0x8013C7C8, {self}}, rows(0x80143BDC));
    play({"stage-l-02", 0x80112260, {self}}, rows(0x8011CE64));
}

TEST(RisingSprite, RisesToItsLimitAndPlaysOut) {
    // The word at +0x54 is the limit for y at +0x2E. A smaller y is higher, so -51 has passed the
    // limit -50. The three halves at 0x1F8000F0 are negated and kept at +0x48, here as -1, -2 and
    // 3.
    const Values given{{self.s16(0x2C), {100, -50, 300}}, {self.s32(0x54), -50}, {mem.s16(0x1F8000F0), {1, 2, -3}}};
    // The two random answers shift x by -16 to 84 and z by 15 to 315. Passing the limit changes
    // the sub-state and nothing else. In sub-state 1 the word at +0x40 is copied to +0x3C on each
    // call, and a copied 0 ends the effect.
    play({"stage-a", 0x801198CC, {self}, given, {resident_rand, {0x7FF, 0xF800}}},
         {
             {"set up",
              {{sub_state, 1}, {byte_29, 1}},
              {resident_8002B278, 1},
              {resident_rand, resident_rand, {resident_8002B278, self}},
              only({{main_state, {1, 0}},
                    {byte_29, 0},
                    {word_3C, {0x8014511C, 0x8014511C}},
                    {self.u32(0x50), 0x801450B4},
                    {self.s16(0x2C), {84, -76, 315}},
                    {self.s16(0x48), {-1, -2, 3}}})},
             {"passes its limit, answered 0",
              {{main_state, 1}, {self.s16(0x2E), -51}},
              {},
              {resident_8002B278, {0x80031708, self}},
              only({sub_state, 1})},
             {"plays out", {{main_state, {1, 1}}, {self.u32(0x40), 5}}, {}, {etc}, only({word_3C, 5})},
             {"gone",
              {{main_state, {1, 1}}, {word_3C, 5}},
              {},
              {resident_8002B278, etc},
              only({{word_3C, 0}, {main_state, 2}})},
         });
}

TEST(StepTableEffect, StepsThroughItsTable) {
    constexpr Place step_index = self.u8(7), word_50 = self.u32(0x50);
    // Table entries are pairs of words, 8 bytes apart. The second list fills entry 12 with 31 and
    // 32 and entry 13, the last one used, with 21 and 22.
    const Values given{
        {mem.u32(0x80109864), {11, 12}}, {mem.u32(0x80109864 + 12 * 8), {31, 32, 21, 22}}, {self.u32(0x38), 5}};
    // The index advances before the table is read. The set-up therefore stores 255 first and lets
    // the shared increment bring it to 0, so that entry 0 is shown and not skipped. Index 12 moves
    // to 13 and shows 21 and 22. Index 13 moves to 14, which ends the effect without a copy or a
    // resident call. The random answer 0x12345 is kept as a half, 0x2345.
    play({"stage-a", 0x8011B6C0, {self}, given},
         {
             {"set up",
              {step_index, 4},
              {resident_rand, 0x12345},
              {resident_rand, {resident_8002B278, self}},
              only({{main_state, 1},
                    {step_index, 0},
                    {self.u16(0x4E), 0x2345},
                    {self.u32(0x34), 5},
                    {word_3C, 11},
                    {word_50, 12}})},
             // Without a call before it, the step's call finds the copy's last round in a1 to a3.
             {"last step",
              {{main_state, 1}, {step_index, 12}},
              {},
              {{resident_8002B278, self, with({{a1, 31}, {a2, 32}, {a3, 21}, {v1, 21}, {v0, 22}})}},
              {{word_3C, 21}, {word_50, 22}}},
             {"over",
              {{main_state, 1}, {step_index, 13}},
              {},
              {},
              only({{main_state, 2}, {step_index, 14}, {a0, self}}),
              2},
             {"idle", {main_state, 4}, {}, {}, only(), 0},
         });
    // Each store is marked with its own instruction.
    play({"stage-a", 0x8011B6C0, {self}, given},
         {{.name = "set up marks",
           .given = {step_index, 4},
           .stores = {{self.u16(0x4E), any, marked(0x8011B754)},
                      {main_state, 1, marked(0x8011B75C)},
                      {step_index, 255, marked(0x8011B760)},
                      {step_index, 0, marked(0x8011B770)},
                      {self.u32(0x34), 5, marked(0x8011B79C)},
                      {word_3C, 11, marked(0x8011B7B0)},
                      {word_50, 12, marked(0x8011B7BC)}}},
          {.name = "over marks",
           .given = {{main_state, 1}, {step_index, 13}},
           .stores = {{step_index, 14, marked(0x8011B770)}, {main_state, 2, marked(0x8011B78C)}}}});
}

// The factors form six rows of four bytes, one byte for each level. The cycle counter picks the
// row and goes from 5 back to 0, so byte 23 of the table is the last factor of row 5.
TEST(DecayingLevels, CycleTheirFactorsAsTheyDecay) {
    const auto rows = [](Address table) {
        constexpr Place cycle_counter = self.u8(7), last_level = self.u32(0x6C);
        // Each level loses a quarter of itself, rounded down, per call: 12 becomes 9 and 10
        // becomes 8. An output is the new level times its factor / 16, so 384 * 8 / 16 = 192 and
        // 192 * 255 / 16 = 3060. The last level decides the end: at 9 the effect stays in its
        // state, and at 8 it goes to state 3. The counter also advances before the factors are
        // read, so the set-up uses row 1.
        return Rows{
            {"set up",
             {mem.u8(table + 4), {16, 8, 4, 255}},
             {},
             {},
             only({{main_state, 1},
                   {byte_01, 1},
                   {cycle_counter, 1},
                   {y_integer_half, -200},
                   {self.u32(0x50), {192, 192, 96, 3060, 192, 384, 384, 192}}})},
            {"last factors",
             {{main_state, 2}, {cycle_counter, 4}, {last_level, 12}, {mem.u8(table + 23), 32}},
             {},
             {},
             {{main_state, 2}, {cycle_counter, 5}, {last_level, 9}, {self.u32(0x5C), 18}}},
            {"gone",
             {{main_state, 1}, {cycle_counter, 5}, {last_level, 10}, {mem.u8(table + 3), 32}},
             {},
             {},
             {{main_state, 3}, {cycle_counter, 0}, {self.u32(0x5C), 16}}},
            {.name = "reads its levels before it stores them, and the cycle counter once for the outputs",
             .given = {{main_state, 1}, {last_level, 100}},
             .accesses = {etc,
                          load(self.u32(0x60)),
                          load(self.u32(0x64)),
                          load(self.u32(0x68)),
                          load(last_level),
                          store(self.u32(0x60)),
                          store(self.u32(0x64)),
                          store(last_level),
                          store(self.u32(0x68)),
                          load(cycle_counter),
                          store(cycle_counter),
                          load(cycle_counter),
                          load(self.u32(0x60)),
                          store(self.u32(0x50)),
                          load(self.u32(0x64)),
                          store(self.u32(0x54)),
                          load(self.u32(0x68)),
                          store(self.u32(0x58)),
                          store(byte_01, 1),
                          load(last_level),
                          store(self.u32(0x5C)),
                          etc}},
        };
    };
    // Both overlays are held to the same rows, and the table address is the one value the rows
    // take from outside.
    play({"stage-a", 0x8011B124, {self}}, rows(0x80109B60));
    play({"stage-f-02", 0x801143C0, {self}}, rows(0x801094E8));
}

TEST(SpiralColumn, EasesPulsesAndMovesItsParticles) {
    constexpr Place visible = byte_01;
    // Level and spread close an eighth of their distance per call: towards 56 and 0 in state 1,
    // towards 16 and 2048 in state 2. The shift rounds down, so the level stops short on its way
    // up, as (56 - 49) >> 3 is 0; that is why sub-state 1 waits for 49 and not for 56. On the way
    // down (16 - 49) >> 3 is -5, which gives 44.
    constexpr Place pulse_countdown = self.s8(0x50), level = self.s8(0x51), spread = self.s16(0x52),
                    particle_heights = self.s16(0x5C), byte_2A = main_actor.u8(0x2A);
    // In state 1 a main actor byte other than 39 hides the effect and freezes it; state 2 ignores
    // that byte and can finish. A particle climbs by 30 when +0x55 is 0: -870 reaches -900 and
    // stays, while -871 would reach -901 and starts again near 0 from a random answer. In state 2
    // such a particle is set to 0 without a random call. A pulse is due when its countdown is at
    // 0, and it sets the countdown to 40.
    play({"stage-a", 0x80118514, {self}, {byte_2A, 39}},
         {
             {"set up",
              {fill(self + 0x48, 9, 9), {sub_state, {9, 9, 9}}, {spread, 800}},
              {resident_rand, {0x405, 9}},
              {etc},
              only({{main_state, {1, 1, 0, 0}},
                    {visible, 1},
                    {self.s16(0x48), {0, 13, 0, 0}},
                    {pulse_countdown, {0, 7}},
                    {spread, 700},
                    {self.s16(0x58), -58},
                    {particle_heights, {-36, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40}}})},
             {"another +0x2A", {{main_state, 1}, {visible, 1}, {byte_2A, 38}}, {}, {}, only({visible, 0})},
             {"level 48", {{main_state, {1, 1}}, {level, 48}}, {}, {}, {{sub_state, 1}, {level, 49}}},
             {"level 49 moves on to sub-state 2",
              {{main_state, {1, 1}}, {level, 49}},
              {},
              {},
              {{sub_state, 2}, {level, 49}}},
             {"a pulse",
              {{main_state, {1, 2}}, {level, 40}, {self.s16(0x56), 999}},
              {},
              {},
              {{pulse_countdown, {40, 42}}, {self.u8(0x54), {17, 38}}, {self.s16(0x56), 136}}},
             {"between pulses",
              {{main_state, {1, 2}}, {pulse_countdown, 1}, {self.s8(0x55), -1}},
              {},
              {},
              {{pulse_countdown, 0}, {self.s8(0x54), {0, -1}}}},
             {"a particle past -900 wraps",
              {{main_state, {1, 3}}, {particle_heights, {-870, -871, 5}}},
              {resident_rand, 0x23},
              {resident_rand},
              {particle_heights, {-900, -4, 5}}},
             {"state 2 at any +0x2A",
              {{main_state, 2}, {byte_2A, 0}, {level, 49}, {particle_heights, -871}},
              {},
              {},
              {{sub_state, 1}, {level, 44}, {spread, 256}, {particle_heights, 0}, {visible, 1}}},
             {"state 2, sub-state 2 does not ease",
              {{main_state, {2, 2}}, {level, 49}},
              {},
              {},
              {{level, 49}, {spread, 0}}},
         });
    // Each easing, and each particle's step, reads its cell once.
    const Values particles_out{particle_heights, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // The loads carry their values, which ties each store to a single read. In state 1, 800 gives
    // 700 and 40 gives 42. In state 2, (2048 - 800) >> 3 = 156 gives 956, and (16 - 40) >> 3 = -3
    // gives 37.
    play({"stage-a", 0x80118514, {self}, {{byte_2A, 39}, particles_out}},
         {
             {.name = "state 1 easing",
              .given = {{main_state, {1, 3}}, {level, 40}, {spread, 800}},
              .accesses = {etc, load(sub_state, 3), load(spread, 800), store(spread, 700), load(level, 40),
                           store(level, 42), etc}},
             {.name = "state 2 easing",
              .given = {{main_state, {2, 1}}, {level, 40}, {spread, 800}},
              .accesses = {etc, load(sub_state, 1), load(spread, 800), store(spread, 956), load(level, 40),
                           store(level, 37), etc}},
             {.name = "a particle",
              .given = {{main_state, {1, 3}}, {particle_heights, -100}},
              .accesses = {etc, load(self.s8(0x55)), load(particle_heights, -100), store(particle_heights, -130),
                           load(self.s16(0x5E)), etc}},
         });
}

// The effect jumps through three tables of five addresses: one for the step of the level, one for
// the first colour set and one for the second. They lie in memory, so a test has to supply them
// along with the progress byte.
const Values progress_byte_set{{mem.u8(0x800BF816), 1},
                               {mem.u32(0x80109A2C), {0x80118DA4, 0x80118DAC, 0x80118DC4, 0x80118E1C, 0x80118E4C}},
                               {mem.u32(0x80109A44), {0x80118EAC, 0x80118F2C, 0x80118F58, 0x80118FAC, 0x80118FE0}},
                               {mem.u32(0x80109A5C), {0x80119010, 0x80119090, 0x801190C0, 0x80119114, 0x801191E0}}};
// The level runs backwards: 4096 is dark, and the colours grow brighter as it falls towards 0.
constexpr Place level = self.s16(0x52);

// Fills four neighbouring bytes: state 1 at +4, then the level's step at +5 and the steps of the
// two colour sets at +6 and +7.
Values steps(int of_level, int of_first, int of_second) { return {main_state, {1, of_level, of_first, of_second}}; }
// Both names are the byte at +5. State 1 must leave it at 0 when it ends, or the holding phase
// would not reset the colours on its first call.
constexpr Place level_step = self.u8(5), reset_step = self.u8(5);  // the running phase's and the holding phase's

TEST(TwoColourSetEffect, LivesWhileItsProgressByteIsSet) {
    const Values progress_byte_clear{mem.u8(0x800BF816), 0};
    // The set-up runs even with the progress byte clear; that byte is tested from states 1 and 2,
    // which then go to 3. The first holding call clears colour 0 of both sets and builds colour 1
    // from the random answer: 0x105 leaves 5, which with 0x80 gives 0x85. The spread is stored as
    // a half, so the 0x909 filled in above it survives. The effect shows with the scratchpad half
    // at 14670 and is hidden at 14671.
    play({"stage-a", 0x80118CC4, {self}, progress_byte_set, {resident_rand, 0x105}},
         {
             {"set up",
              {fill(self + 5, 0x68, 9), progress_byte_clear},
              {},
              {},
              only({steps(0, 0, 0),
                    {level, 4096},
                    {self.u16(0x5C), 0},
                    {self.u16(0x68), 0},
                    {self.u8(0x57), 0},
                    {self.u8(0x63), 0}})},
             {"0x800BF8E3 is 0xFF", {mem.u8(0x800BF8E3), 255}, {}, {}, {main_state, 2}},
             {"left early", {{main_state, 1}, progress_byte_clear}, {}, {}, only({main_state, 3})},
             {"left late", {{main_state, 2}, progress_byte_clear}, {}, {}, only({main_state, 3})},
             {"holding",
              {{main_state, 2}, fill(self + 0x54, 0x18, 9), {mem.s16(0x1F8000D2), 14670}},
              {},
              {resident_rand},
              only({{reset_step, 1},
                    {byte_01, 1},
                    {self.u32(0x54), {0, 0x85, xy(4096, 0x909), 0, 0x85, xy(4096, 0x909)}}})},
             {.name = "left early, marked",
              .given = {{main_state, 1}, progress_byte_clear},
              .stores = {{main_state, 3, marked(0x80119168)}}},
             {.name = "marks the holding flicker",
              .given = {{main_state, 2}, {mem.s16(0x1F8000D2), 14670}},
              .stores = {{self.u32(0x54), 0, marked(0x801191AC)},
                         {self.u32(0x60), 0, marked(0x801191B0)},
                         {self.u32(0x58), 0, marked(0x801191B4)},
                         {self.u32(0x64), 0, marked(0x801191B8)},
                         {self.u16(0x5C), 4096, marked(0x801191BC)},
                         {self.u16(0x68), 4096, marked(0x801191C0)},
                         {reset_step, 1, marked(0x801191C4)},
                         {self.u8(0x64), 0x85, marked(0x801191D8)},
                         {self.u8(0x58), 0x85, marked(0x801191DC)},
                         {byte_01, 1, marked(0x801191E8)}}},
             {"steady", {main_state, {2, 2}}, {}, {}, only({byte_01, 1})},
             {"scratchpad half at 14671",
              {{main_state, 2}, {byte_01, 1}, {mem.s16(0x1F8000D2), 14671}},
              {},
              {},
              only({byte_01, 0})},
         });
}

TEST(TwoColourSetEffect, StepsItsLevel) {
    // The level is tested before it moves: 1 becomes 1 - 68 = -67 in step 1, while a level already
    // at 0 changes the step and does not move. The flicker is -4096 >> 4 = -256 plus 5 from 0x205,
    // which gives -251. Step 2 ends when both colour sets are at 3, and it moves both to 4. The
    // rise adds 409, so 4095 overshoots to 4504 and step 3 ends on a later call. Step 4 waits for
    // both sets to be at 4.
    play({"stage-a", 0x80118CC4, {self}, {progress_byte_set, {byte_01, 1}}},
         {
             {"starts", {steps(0, 4, 4), {level, 4096}}, {}, {}, only({{level_step, 1}, {level, 4028}})},
             {"overshoots", {steps(1, 4, 4), {level, 1}}, {}, {}, only({level, -67})},
             {"fallen to 0", steps(1, 4, 4), {}, {}, only({level_step, 2})},
             {"flickers",
              {steps(2, 4, 1), {mem.u16(0x1F80017C), 7}},
              {{math::sin, -4096}, {resident_rand, 0x205}},
              {{math::sin, 7}, resident_rand},
              {{level_step, 2}, {level, -251}}},
             {"both have faded", steps(2, 3, 3), {}, {etc}, steps(3, 4, 4)},
             {"rises", {steps(3, 5, 5), {level, 4095}}, {}, {}, only({level, 4504})},
             {"risen to 4096", {steps(3, 4, 4), {level, 4096}}, {}, {}, only({level_step, 4})},
             {"waits", steps(4, 4, 1), {}, {}, {main_state, {1, 4}}},
             {"over", steps(4, 4, 4), {}, {}, only({main_state, {2, 0}})},
             {.name = "a foreign case", .given = {steps(0, 4, 4), {mem.u32(0x80109A2C), nowhere}}, .exit = nowhere},
         });
}

TEST(TwoColourSetEffect, StepsEachColourSet) {
    // The two sets must behave alike, so the same rows run for each; what changes is the record
    // offset, the step byte and the jump table.
    for (const int number : {0, 1}) {
        SCOPED_TRACE(number);
        // A set takes 12 bytes: colour 0, colour 1 and, at +8, the half that holds its spread. The
        // sets therefore start at +0x54 and +0x60.
        const Record colour_set = self + 0x54 + 12 * number;
        const Place step = self.u8(6 + number);
        const auto colours = [&](u32 colour_0, u32 colour_1) { return Values{colour_set.u32(), {colour_0, colour_1}}; };
        // Level step 5 lies past the five table entries, so the level stands still unless a row
        // sets step 0 or 1. The level moves before the colours are made: 4096 becomes 4028, which
        // gives 0x020103. The spread grows by 45 up to 4096, so 4050 gives 4095 and 4060 is
        // capped. Fading halves each byte of colour 0 and takes a quarter off the upper two of
        // colour 1, while its low byte stays: 0x204080 becomes 0x102040 and 0x183080.
        play({"stage-a", 0x80118CC4, {self}, {progress_byte_set, steps(5, 4, 4)}},
             {
                 {"brightens",
                  {{level_step, 0}, {step, 0}, {level, 4096}},
                  {},
                  {},
                  {colours(0x020103, 0x020103), {step, 0}}},
                 {"at its brightest", {{step, 0}, {level, -52}}, {}, {}, {colours(0x974FDF, 0x974FDF), {step, 1}}},
                 {"dark", {{step, 0}, {level, 4097}, colours(1, 1)}, {}, {}, colours(0, 0)},
                 {"spreads",
                  {{step, 1}, {colour_set.s16(8), 4050}},
                  {},
                  {},
                  only({{colour_set.s16(8), 4095}, {byte_01, 1}})},
                 {"has spread", {{step, 1}, {colour_set.s16(8), 4060}}, {}, {}, {{colour_set.s16(8), 4096}, {step, 2}}},
                 {"fades", {{step, 2}, colours(0x204080, 0x204080)}, {}, {}, {colours(0x102040, 0x183080), {step, 2}}},
                 {.name = "fades on one read of each byte of colour 1",
                  .given = {{step, 2}, colours(0x204080, 0x204080)},
                  .accesses = {etc, load(mem.u32((number ? 0x80109A5C : 0x80109A44) + 8)), load(colour_set.u8(5), 0x40),
                               store(colour_set.u8(5), 0x30), load(colour_set.u8(6), 0x20),
                               store(colour_set.u8(6), 0x18), load(colour_set.u8(0)), etc}},
                 {"has faded", {{step, 2}, colours(0x1F4080, 0)}, {}, {}, {step, 3}},
                 {"flickers",
                  {{level_step, 1}, {level, 1}, {step, 3}},
                  {resident_rand, 0x105},
                  {resident_rand},
                  {colours(0, 0x85), {step, 3}}},
             });
    }
}

}  // namespace
}  // namespace test
