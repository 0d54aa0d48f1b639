/*
 * Checks a record routine at 0x8012AF08 and the routine at 0x8012B2D8 that allocates a record for
 * it. main_state selects set-up, the running state, an idle state or the hand-over to
 * resident_8007A624. In the running state step_index picks a code address from the table at
 * 0x80109D5C: wait for a progress value, arm, run two series of bursts, end. The progress byte is
 * both input and output: reading 27 starts the steps, and the ends of the two series store 29 and
 * 30. Byte +1 switches on a tail call after the step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), made = record(2);
constexpr Address resident_80051B70 = 0x80051B70, resident_80077870 = 0x80077870, resident_8003116C = 0x8003116C,
                  resident_800725D4 = 0x800725D4, resident_80077EBC = 0x80077EBC, resident_rand = 0x8009A450,
                  resident_80070698 = 0x80070698, resident_80027144 = 0x80027144, copy_palette_row = 0x80111BE0,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, resident_actor_alloc_alt = 0x8007A980;
constexpr Address wait = 0x8012B000, arm = 0x8012B074, burst = 0x8012B084, end = 0x8012B28C;
// level sits at +0x62, so the self + 0x62 handed to resident_800725D4 is the address of level.
constexpr Place main_state = self.u8(4), step_index = self.u8(5), countdown = self.s16(0x40), bursts = self.u16(0x42),
                ramp = self.s16(0x60), level = self.s16(0x62), progress_800BF9FA = mem.u8(0x800BF9FA);

const Values scene{{mem.u32(0x80109D5C), {wait, arm, burst, burst, end}},
                   {self.u32(0xC0), linked},
                   {linked.u32(0x40), 0x80150000},
                   {main_state, 1},
                   {self.u32(0x2C), {0x00640000, 0x01F40000, 0x012C0000}},
                   {countdown, 5}};

TEST(BurstObject, SetsUpOnceResident80051B70AnswersZero) {
    // The list from +0x2E runs over consecutive halfwords, so the zeros between the three
    // coordinates are the low halves of the next fixed-point words. A nonzero answer from
    // resident_80051B70 leaves the record untouched, main_state included, so set-up is tried again
    // on the next call. In state 3 a set byte +1 brings no tail call.
    play({"stage-e-20", 0x8012AF08, {self}, {}},
         {
             {"ready",
              {},
              {},
              {{resident_80051B70, self, 12, 21}},
              only({{self.s16(0x2E), {19883, 0, -6720, 0, 9026}},
                    {self.u16(0x80), {280, 560, 3000, 3110}},
                    {self.u16(0x54), {0, 0, 0}},
                    {self.u8(0), 1},
                    {self.u8(0x29), 0},
                    {self.u8(0x2B), 0},
                    {main_state, 1}})},
             {"not yet", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"parked, tail switch set or not",
              {{main_state, 3}, {self.u8(1), 1}},
              {},
              {{resident_8007A624, self}},
              only()},
         });
    // The word at +0x1C of the new record gets the address of the routine tested above, which ties
    // the two together. When the allocation answers 0 there is no record to fill, so nothing is
    // written and 0 is returned.
    play({"stage-e-20", 0x8012B2D8, {}, {}},
         {
             {"spawned",
              {},
              {resident_actor_alloc_alt, made},
              {{resident_actor_alloc_alt, 1, 4, 0}},
              only({{made.u8(2), {29, 0}}, {made.u32(0x1C), 0x8012AF08}}),
              made},
             {"none", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
         });
}

// The ramp and the bursts run side by side in one step: ramp counts calls up to 9 and places
// effect 518 at 0, 4 and 8, while countdown drops by one per call. A burst comes when countdown
// goes from 1 to 0, and the resident_rand call that closes it precedes the new countdown.
TEST(BurstObject, WaitsThenRampsAndBursts) {
    // Effects are placed off the record's y of 500: 500 - 200 = 300 for effect 520, 500 - 100 =
    // 400 at ramp 0 and 500 - 240 = 260 at ramp 8. Arming runs on into the burst code in the same
    // call, so its case already shows ramp 1 and countdown 4. The burst that takes bursts from 15
    // to 16 ends the series: the counters return to 0 for the next one, and the progress byte gets
    // 27 plus the step just finished, 29 after step 2 and 30 after step 3.
    play({"stage-e-20", 0x8012AF08, {self}, scene},
         {
             {"waiting", {progress_800BF9FA, 26}, {}, {{resident_80077870, self}}, only()},
             {"the progress byte reads 27",
              {{progress_800BF9FA, 27}, {bursts, 3}, {ramp, 4}},
              {},
              {{resident_80077870, self},
               {resident_8003116C, 520, halves({any, 100, any, 300, any, 300}), -50},
               {resident_800725D4, self + 0x62}},
              only({{bursts, 0}, {countdown, 0}, {ramp, 0}, {step_index, 1}})},
             {"armed: tail switch set, and a ramp effect at once",
              {step_index, 1},
              {},
              {{resident_80077EBC, self},
               {resident_8003116C, 518, halves({any, 100, any, 400, any, 300}), -10},
               {resident_800517F8, self}},
              only({{self.u8(1), 1}, {level, 255}, {ramp, 1}, {countdown, 4}})},
             {"ramp 4 gives level 253",
              {{step_index, 2}, {ramp, 4}},
              {},
              {resident_8003116C},
              only({{level, 253}, {ramp, 5}, {countdown, 4}})},
             {"from ramp 5 the level is -1",
              {{step_index, 2}, {ramp, 5}},
              {},
              {},
              only({{level, -1}, {ramp, 6}, {countdown, 4}})},
             {"the last effect of the ramp",
              {{step_index, 2}, {ramp, 8}},
              {},
              {{resident_8003116C, 518, halves({any, 100, any, 260, any, 300}), -10}},
              {{ramp, 9}}},
             {"the ramp done", {{step_index, 2}, {ramp, 9}}, {}, {}, only({countdown, 4})},
             {"a burst of three",
              {{step_index, 2}, {ramp, 9}, {countdown, 1}, {bursts, 4}},
              {{resident_rand, {0, 0x1FF, 0x3FF, 0x4}}, {resident_80070698, {428, 40}}},
              {resident_rand,
               {resident_80070698, 128},
               resident_rand,
               {resident_80070698, 512},
               resident_rand,
               {resident_80027144, 0x80150000, halves({any, 228, any, 89, any, 340}), 0xBFF, 8},
               {resident_8003116C, 517, any, -10},
               etc,
               {resident_8003116C, 517, any, -10},
               resident_rand},
              only({{countdown, 2}, {bursts, 5}})},
             {"the series' end stamps the progress byte, and reaching step 3 raises the second effect",
              {{step_index, 2}, {ramp, 9}, {countdown, 1}, {bursts, 15}},
              {resident_rand, 0},
              {resident_rand,
               etc,
               resident_rand,
               {resident_8003116C, 520, halves({any, 100, any, 300, any, 300}), -50},
               {copy_palette_row}},
              {{bursts, 0}, {countdown, 0}, {ramp, 0}, {progress_800BF9FA, 29}, {step_index, 3}}},
             {"the series at step 3",
              {{step_index, 3}, {ramp, 9}, {countdown, 1}, {bursts, 15}},
              {resident_rand, 0},
              {resident_rand, etc, resident_rand},
              {{progress_800BF9FA, 30}, {step_index, 4}}},
             {"the end",
              {{step_index, 4}, {self.u8(1), 1}},
              {},
              {{resident_800517F8, self}},
              only({{level, -2}, {main_state, 3}})},
             {"past the table", {step_index, 5}, {}, {}, only()},
         });
}

// The ramp places its effect by the value it read; the countdown and the step index are tested as they were stored.
TEST(BurstObject, BurstStepsReadOnce) {
    // The entries between two etc marks are meant to be consecutive, so a reload of the tested
    // field there would fail the case. The word for step 4 lies 4 * 4 = 16 bytes into the table.
    // The effect's vector is built on the stack from byte 16 of the 48-byte frame, and the whole
    // part of y is 6 bytes into it, hence halfword 22.
    play({"stage-e-20", 0x8012AF08, {self}, scene},
         {
             {.name = "the step index is read once",
              .given = {step_index, 4},
              .accesses = {etc, load(main_state), load(step_index), load(mem.u32(0x80109D5C + 16)), etc}},
             {.name = "a ramp effect",
              .given = {{step_index, 2}, {ramp, 4}},
              .accesses = {etc, load(self.u16(0x32)), store(test::frame(48).u16(22)), etc}},
             {.name = "the countdown",
              .given = {{step_index, 2}, {ramp, 9}, {countdown, 3}},
              .accesses = {etc, load(countdown), store(countdown, 2), load(self.u8(1)), etc}},
             {.name = "the step index",
              .given = {{step_index, 3}, {ramp, 9}, {countdown, 1}, {bursts, 15}},
              .answers = {resident_rand, 0},
              .accesses = {etc, store(step_index, 4), load(self.u8(1)), etc}},
         });
}

// A step word that names none of the four steps leaves to the host at that word, though the tail starts there.
TEST(BurstObject, LeavesThroughTheHostForAStepWordThatNamesNoStep) {
    Machine machine("stage-e-20");
    // The order of this list matters: scene has already put arm in the slot for step 1, at 4 bytes
    // into the table, and the foreign word has to replace it.
    machine.given({scene, {step_index, 1}, {mem.u32(0x80109D5C + 4), 0x8012B29C}});
    machine.call(0x8012AF08, self);
    // The comparison is with the whole list of jumps, so a second jump, or none because the code
    // carried on at the tail by itself, would fail.
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8012B29C});
}

}  // namespace
}  // namespace test
