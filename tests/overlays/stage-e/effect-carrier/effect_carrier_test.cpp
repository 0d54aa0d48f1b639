/*
 * Checks an object that owns one effect record, from set-up through following its parent to its
 * finish. main_state chooses the stage, and the type byte at +3 decides which effect is made,
 * whether the object follows its parent and which progress byte the finish marks. The link at
 * +0x14 is zero when there is no effect, and rows cover that case in set-up, following and
 * finishing. Most steps run twice, once through effect_carrier and once by their own address, with
 * the same expected values, so a change to a step has to hold for both ways in.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), effect = record(2);
constexpr Address resident_8003116C = 0x8003116C, resident_80077E7C = 0x80077E7C, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624;
constexpr Address effect_carrier = 0x801236CC, set_up_effect_201 = 0x80123A48, set_up_effect_202 = 0x80123AAC,
                  follow_parent = 0x80123B40, forward_to_8007778C = 0x80123BD8, jump_by_byte_05 = 0x80123BF8,
                  finish = 0x80123C3C;
constexpr Place main_state = self.u8(4), type = self.u8(3), sub_state_05 = self.u8(5), effect_word = self.u32(0x14),
                halves_80 = self.s16(0x80), area = mem.u8(0x800BF870), progress_800BF9FC = mem.u8(0x800BF9FC),
                progress_800BFA06 = mem.u8(0x800BFA06);
// State 2 jumps through this table by sub_state_05. The table that jump_by_byte_05 reads starts 32
// bytes further on, directly behind its eight words.
constexpr Address state_2_table = 0x80109B90;

// The coordinates are every second half, at +0x2E, +0x32 and +0x36, while an effect keeps its own
// three side by side from +0x2C. Copying between the two therefore goes half by half.
const Values at_place{{self.s16(0x2E), {100, 0, 500, 0, 300}}};  // x, y, z

TEST(EffectCarrier, SetsUpItsTypesEffect) {
    const Values with_201 = {{effect_word, effect},
                             {effect.u32(0x10), self},
                             {effect.u8(7), 0},
                             {halves_80, {100, 200, 256, 256}},
                             {self.u8(0x5E), 0}};
    // The effect's y is 48 less than the object's: 500 - 48 = 452. The type-0 set-up writes no
    // position, which is why with_201 lists none.
    const Values with_202 = {
        {effect_word, effect}, {effect.u32(0x10), self},          {effect.s16(0x2C), {100, 452, 300}},
        {effect.u8(7), 2},     {halves_80, {200, 400, 720, 784}}, {self.u8(0x5E), 0}};
    // The 9 at +0x5E shows an order: the object copies +0x5E into +0 before the effect set-up
    // clears +0x5E, so +0 ends as 9 and +0x5E as 0. Clearing first would leave 0 in both. When
    // resident_8003116C gives no effect, the four halves at +0x80 are still written, but nothing
    // goes through the empty link. Outside area 1 the old link word 0x1234 stays as it was.
    play({"stage-e-12", effect_carrier, {self}, at_place + Values{{area, 1}, {self.u8(0x5E), 9}}},
         {
             {"type 0 in area 1",
              {},
              {resident_8003116C, effect},
              {{resident_8003116C, 0x201, 0, 0}},
              with_201 + Values{{main_state, 1}, {self.u8(0), 9}}},
             {"type 1", {type, 1}, {resident_8003116C, effect}, {{resident_8003116C, 0x202, 0, 0}}, with_202},
             {"type 3 is set up as type 1",
              {type, 3},
              {resident_8003116C, effect},
              {{resident_8003116C, 0x202, 0, 0}},
              with_202},
             {"no effect",
              {type, 1},
              {},
              {resident_8003116C},
              {{effect_word, 0}, {halves_80, {200, 400, 720, 784}}, {effect.u32(0x10), 0}}},
             {"type 2 gets none", {type, 2}, {}, {}, {{main_state, 1}, {self.u8(0x5E), 9}}},
             {"outside area 1, no effect",
              {{area, 2}, {effect_word, 0x1234}},
              {},
              {},
              only({{main_state, 1}, {self.u8(0), 9}, {effect_word, 0x1234}})},
         });
    play({"stage-e-12", set_up_effect_201, {self}}, {{"the type-0 effect set-up alone",
                                                      {},
                                                      {resident_8003116C, effect},
                                                      {{resident_8003116C, 0x201, 0, 0}},
                                                      only(with_201)}});
    play({"stage-e-12", set_up_effect_202, {self}, at_place},
         {{"the type-1 effect set-up alone",
           {},
           {resident_8003116C, effect},
           {{resident_8003116C, 0x202, 0, 0}},
           only(with_202)},
          {"none", {}, {}, {resident_8003116C}, only({{halves_80, {200, 400, 720, 784}}})}});
}

TEST(EffectCarrier, FollowsItsParent) {
    const Values following{
        {main_state, 1}, {self.u32(0x10), parent}, {effect_word, effect}, {parent.s16(0x2E), {70, 0, 40, 0, 900}}};
    // The effect is placed 64 above the copied y: 40 - 64 = -24. When the parent's +1 is set, the
    // object sets its own +1 and calls resident_80077E7C; when it is clear, neither happens. The
    // missing effect skips only the effect's position, not the object's.
    const Rows rows{
        {"the parent's +1 clear",
         {},
         {},
         {},
         only({{self.s16(0x2E), {70, 0, 40, 0, 900}}, {effect.s16(0x2C), {70, -24, 900}}})},
        {"the parent's +1 set",
         {parent.u8(1), 1},
         {},
         {{resident_80077E7C, self}},
         {{self.u8(1), 1}, {effect.s16(0x2E), -24}}},
        {"without an effect it only follows", {effect_word, 0}, {}, {}, only({self.s16(0x2E), {70, 0, 40, 0, 900}})},
    };
    play({"stage-e-12", effect_carrier, {self}, following}, rows);
    play({"stage-e-12", follow_parent, {self}, following}, rows);
    // Type 3 in state 1 leaves the position alone, so only type 0 rows use the `following` values.
    play({"stage-e-12", effect_carrier, {self}, {{main_state, 1}, {type, 3}}},
         {{"types 1 and 3 only call resident_8007778C", {}, {}, {{resident_8007778C, self}}, only()}});
}

TEST(EffectCarrier, FinishesByItsTable) {
    // Only the first three words are filled in. Word 0 returns to state 1, word 1 does the finish
    // and word 2 does nothing.
    const Values table{{mem.u32(state_2_table), {0x80123938, 0x8012394C, 0x80123A38}},
                       {effect_word, effect},
                       {self.u32(0x10), parent}};
    const Values closed{{self.u8(0), 2}, {main_state, 3}};
    // The finish adds a bit to progress_800BF9FC and keeps the others: type 1 turns 1 into 0x81
    // and type 3 adds 0x40. Type 0 leaves that byte alone and writes progress_800BFA06 and its
    // parent instead. An effect below state 2 is moved to 2 and unlinked; one already there keeps
    // its link. The last row puts word 0's target in the ninth place, so a missing range check
    // would show as a return to state 1.
    play({"stage-e-12", effect_carrier, {self}, table + Values{{main_state, 2}}},
         {
             {"back to state 1, sub-state 1",
              {sub_state_05, 0},
              {},
              {},
              only({{self.u8(0), 1}, {main_state, 1}, {sub_state_05, 1}})},
             {"type 3",
              {{sub_state_05, 1}, {type, 3}},
              {},
              {},
              only(closed + Values{{progress_800BF9FC, 0x40}, {effect.u8(4), 2}, {effect_word, 0}})},
             {"type 1", {{sub_state_05, 1}, {type, 1}, {progress_800BF9FC, 1}}, {}, {}, {{progress_800BF9FC, 0x81}}},
             {"type 0 stores 1 in its parent's +0",
              {sub_state_05, 1},
              {},
              {},
              {{parent.u8(0), 1}, {progress_800BFA06, 1}, {progress_800BF9FC, 0}}},
             {"an effect at state 2 or more keeps its link",
              {{sub_state_05, 1}, {type, 2}, {effect.u8(4), 2}},
              {},
              {},
              only(closed + Values{{effect_word, effect}})},
             {"a word that does nothing", {sub_state_05, 2}, {}, {}, only()},
             {"no word past the table", {{sub_state_05, 8}, {mem.u32(state_2_table + 32), 0x80123938}}, {}, {}, only()},
         });
    // Unlike the finish, state 3 leaves the link word in place after it sets the effect to state
    // 2. An effect at 5 is not pulled back to 2.
    play({"stage-e-12", effect_carrier, {self}, {{main_state, 3}, {effect_word, effect}}},
         {{"closing sets the effect's state to 2", {}, {}, {{resident_8007A624, self}}, only({effect.u8(4), 2})},
          {"and leaves one at state 2 or more alone", {effect.u8(4), 5}, {}, {{resident_8007A624, self}}, only()}});
    play({"stage-e-12", finish, {self}, table},
         {{"the finish alone",
           {type, 3},
           {},
           {},
           only(closed + Values{{progress_800BF9FC, 0x40}, {effect.u8(4), 2}, {effect_word, 0}})},
          {"type 0", {type, 0}, {}, {}, {{parent.u8(0), 1}, {progress_800BFA06, 1}}},
          {"without an effect", {{effect_word, 0}, {type, 2}}, {}, {}, only(closed)}});
}

TEST(EffectCarrier, StandaloneSteps) {
    // Index 7 reads the word at 0x80109BCC, so the table starts 28 bytes earlier, at 0x80109BB0.
    // The word's value is only a target to recognise: the row expects control to leave through it
    // with nothing written.
    play({"stage-e-12", jump_by_byte_05, {self}, {{mem.u32(0x80109BCC), 0x80400000}}},
         {{.name = "the last word", .given = {sub_state_05, 7}, .holds = only(), .exit = 0x80400000},
          {"past the table it returns", {sub_state_05, 8}, {}, {}, only()}});
    // All four arguments have to arrive unchanged, and the answer 7 has to come back as the
    // function's own result.
    play({"stage-e-12", forward_to_8007778C, {self, 2, 3, 4}},
         {{"resident_8007778C's answer", {}, {resident_8007778C, 7}, {{resident_8007778C, self, 2, 3, 4}}, only(), 7}});
}

}  // namespace
}  // namespace test
