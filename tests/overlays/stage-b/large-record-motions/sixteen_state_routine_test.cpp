/*
 * Plays the routine at 0x801139F4 of the stage-b-01 image one call per row and checks what the
 * call leaves behind. The byte sub_state picks the block to run through the jump table at
 * 0x80109C7C, so a row enters a state directly instead of walking there from state 0. The first
 * two tests check calls and resulting values, the third the order of reads and writes, and the
 * last the instruction that makes each store. The rows share one scene and override its starting
 * values where they need to; a final call on a bare Machine does without it.
 */
#include <vector>

#include "tests/overlays/stage-b/large-record-motions/records.h"
#include "tests/support/scripted_host.h"

namespace test::motions {
namespace {

// The bytes for state, sub_state and sub_sub_state lie side by side at +5, +6 and +7. That is why
// {sub_state, {10, 2}} fills two of them and {state, {7, 10, 2}} all three.
constexpr Place vertical_speed = self.s16(0x50), half_172 = self.s16(0x172), byte_145 = self.u8(0x145),
                byte_146 = self.u8(0x146), byte_147 = self.u8(0x147), sub_sub_state = self.u8(7);
// +0x146 and +0x172 begin at 1 and 5, so a row that expects 0 there proves a store took place.
// State n jumps through the word at 0x80109C7C + 4 * n; slots 0 to 13 are filled here. If a block
// moves, its slot must change too, and slot 8 is repeated in the last test.
const Scene routine{"stage-b-01",
                    0x801139F4,
                    {self},
                    {linked_to(),
                     {byte_146, 1},
                     {half_172, 5},
                     {mem.u32(0x80109C7C),
                      {0x80113A3C, 0x80113A5C, 0x80113A8C, 0x80113AB0, 0x80113AD0, 0x80113B2C, 0x80113BAC, 0x80113C8C,
                       0x80113CC4, 0x80113CD4, 0x80113CF8, 0x80113E78, 0x80113ECC, 0x80113F8C}}},
                    trigonometry()};

// States 5 and 6 add 768 to the vertical speed and move y by the sum divided by 256. From -768 the
// sum is 0, which is not above 0, so state 5 stays; from 0 it is 768, so y gains 3 and state 6
// follows. In state 6, 14000 becomes 14768, is cut to 14336 and moves y by 56.
TEST(SixteenStateRoutine, RunsItsStatesAndTheVerticalMotion) {
    // Serves states 0, 3 and 7, which differ in the code they pass. State 4 makes other calls
    // around its change of object state, so it spells out its own list.
    const auto object_state_calls = [](int state_code) {
        return Calls{resident_80054198, resident_80053D90, {resident_object_change_state, self, state_code, 4}};
    };
    // State 5 makes just these four calls; state 6 goes on to resident_8005444C, whose answer of 1
    // ends the motion.
    const Calls vertical_calls{
        {0x800541F4, self, 1}, {resident_80056B48, self, 1}, {0x80054650, self, 0}, resident_80055D5C};
    // When the motion ends, state 6 passes on to state 7, but a set byte at 0x800BFE55 or
    // 0x800BFAD5 sends it back to state 3. On the way to state 7, +0x2B takes +0x140 divided by
    // 16, so 0xC10 gives 0xC1. State 13 shows the table lookup: 0x80109C7C + 13 * 4 is 0x80109CB0.
    // State 16 would read 0x80109CBC, where the five-state routine's own table begins, so it must
    // leave before the lookup.
    play(routine,
         {
             {"state 0", {}, {}, object_state_calls(113), only({{sub_state, 1}, {byte_146, 0}})},
             {"state 1",
              {{sub_state, 1}, {kind_active_byte, 1}},
              {},
              {{resident_80022C0C, self, 1}, {resident_80056D44, self, 0}},
              only({{kind_active_byte, 9}, {half_172, 0}})},
             {"state 2", {sub_state, 2}, {}, {resident_80056D44}, only({{kind_active_byte, 3}, {half_172, 20}})},
             {"state 3", {sub_state, 3}, {}, object_state_calls(18), {sub_state, 4}},
             {"state 4",
              {{sub_state, 4}, {byte_147, 1}},
              {},
              {{0x8011B4F0, self}, {resident_object_change_state, self, 2, 4}, resident_800551C4},
              only({{sub_state, 5}, {vertical_speed, -16384}, {speed, 2560}, {byte_147, 0}, {byte_145, 1}})},
             {"bit 0x10 of 0x800BFE56 set",
              {{sub_state, 4}, {progress_800BFE56, 0x10}},
              {},
              {resident_object_change_state, resident_800551C4}},
             {"state 5, speed reaching 0",
              {{sub_state, 5}, {vertical_speed, -768}},
              {},
              vertical_calls,
              only({{vertical_speed, 0}, {half_58, 256}})},
             {"state 5, speed above 0",
              {sub_state, 5},
              {},
              vertical_calls,
              {{sub_state, 6}, {y, 3}, {kind_active_byte, 3}, {byte_145, 2}}},
             {"state 6, speed capped",
              {{sub_state, 6}, {vertical_speed, 14000}},
              {},
              {vertical_calls, resident_8005444C},
              only({{vertical_speed, 14336}, {y, 56}, {half_58, 256}})},
             {"state 6, the motion ends",
              {{sub_state, 6}, {self.u16(0x140), 0xC10}},
              {resident_8005444C, 1},
              {etc, {resident_80022C0C, self, 1}},
              {{sub_state, 7}, {kind_active_byte, 3}, {self.u8(0x2B), 0xC1}}},
             {"0x800BFE55 set",
              {{sub_state, 6}, {mem.u8(0x800BFE55), 1}},
              {resident_8005444C, 1},
              {etc, resident_8005444C},
              {sub_state, 3}},
             {"0x800BFAD5 set",
              {{sub_state, 6}, {mem.u8(0x800BFAD5), 1}},
              {resident_8005444C, 1},
              {etc, resident_8005444C},
              {sub_state, 3}},
             {"state 7", {sub_state, 7}, {}, object_state_calls(2), {sub_state, 8}},
             {"state 8", {sub_state, 8}, {}, {resident_80076D68}, only()},
             // The jump leaves the state's slot in v1.
             {"a state of no block here", {sub_state, 13}, {}, {}, only({v1, 0x80109CB0}), 0x80113F8C},
             {"past the table", {sub_state, 16}, {}, {}, only(), 0x80110000},
         });
}

// State 9 runs on into state 10 within the same call, and its row starts with +7 at 2 to show that
// the byte is reset to 0. State 10 then keeps its own steps in +7.
TEST(SixteenStateRoutine, IsPlacedBesideItsParentAndEndsInMainState23) {
    constexpr Address spawn_variant_4_catcher = 0x8012C724;  // stage B: its 0 means "no companion was created"
    constexpr Address resident_80055844 = 0x80055844;
    // Expected in both sub-state 2 rows: the record is put here whether or not a companion is
    // created, and the answer decides just what follows.
    const Values at_fixed_place{{x, 4350}, {y, -11626}, {z, 15683}, {self.u8(1), 1}, {byte_147, 1}};
    // Two separate decisions of state 12: the first answer must be 1 for the state to finish, as 2
    // keeps it waiting, and the second decides whether +0x4A is set, to -1024 or, with +0x165 set,
    // to -2048.
    const Answers both_answer_1{{resident_80076D68, 1}, {resident_80055844, 1}};
    // Sub-state 1 adds 64 to y, so -11700 becomes -11636. From -11660 the sum would be -11596,
    // past the limit, and y is held at -11626, the same y that sub-state 2 stores.
    play(routine,
         {
             {"state 9 into state 10",
              {sub_state, {9, 2}},
              {},
              {{resident_object_change_state, self, 41, 4}, resident_80076D68, {math::cos, 2048}, math::sin},
              only({round_the_parent(), {sub_state, {10, 0}}, {byte_146, 0}})},
             {"sub-state 1", {{sub_state, {10, 1}}, {y, -11700}}, {}, {}, only({y, -11636})},
             {"sub-state 1 at its limit", {{sub_state, {10, 1}}, {y, -11660}}, {}, {}, only({y, -11626})},
             {"sub-state 2",
              {sub_state, {10, 2}},
              {spawn_variant_4_catcher, 1},
              {resident_80053D90,
               resident_80054198,
               0x80055284,
               {resident_object_change_state, self, 2, 0},
               {spawn_variant_4_catcher, self}},
              only({at_fixed_place, {kind_active_byte, 8}, {sub_state, 11}, {half_172, 0}, {mem.u8(0x800E800B), 20}})},
             {.name = "sub-state 2, no companion record",
              .given = {state, {7, 10, 2}},
              .holds = only({at_fixed_place, {kind_active_byte, 3}, {half_172, 30}, {state, {0, 0, 0}}})},
             {"state 11",
              {{sub_state, 11}, {half_58, 1}},
              {},
              {{0x80055E28, self, 1},
               resident_80055D5C,
               {0x80055F48, self, 0},
               resident_80053D90,
               {resident_object_change_state, self, 22, 3},
               resident_800551C4},
              only({{sub_state, 12}, {half_58, 0}, {byte_146, 0}})},
             {"state 12, not yet",
              {sub_state, 12},
              {resident_80076D68, 2},
              {0x80055E28, resident_80055D5C, resident_80076D68, resident_800551C4},
              only()},
             {"state 12",
              {{sub_state, 12}, {vertical_speed, 1}},
              {resident_80076D68, 1},
              {etc,
               resident_80055844,
               {resident_80074590, 15, 0, 0},
               {resident_80074590, 37, 0, 0},
               {resident_object_change_state, self, 18, 4},
               {resident_800538E0, self, self + 0x2C, 0},
               resident_800551C4},
              only({{state, {23, 1, 0}}, {byte_145, 1}, {vertical_speed, 0}})},
             {.name = "resident_80055844 answers",
              .given = {sub_state, 12},
              .answers = both_answer_1,
              .holds = {self.s16(0x4A), -1024}},
             {.name = "resident_80055844 answers, +0x165 set",
              .given = {{sub_state, 12}, {self.u8(0x165), 1}},
              .answers = both_answer_1,
              .holds = {self.s16(0x4A), -2048}},
         });
}

// Each store takes its own instruction as its mark.
// State 1 reads its kind/active byte before it clears +0x172; state 4 reads the state before it sets +0x145; states 5
// and 6 read +0x58 and the vertical speed before they store either; state 10 reads the heading before the parent.
TEST(SixteenStateRoutine, ReadsWhereItsCodeDoes) {
    // The row for state 6 starts from a vertical speed below the cap; a capped speed is stored
    // once more after +0x58.
    const Accesses vertical_accesses = {load(self.u16(0x58)), load(self.u16(0x50)), store(self.u16(0x50)),
                                        store(self.u16(0x58))};
    play(routine,
         {
             {.name = "state 1",
              .given = {sub_state, 1},
              .accesses = {etc, load(self.u8(0)), store(half_172, 0), store(self.u8(0)), etc}},
             {.name = "state 4",
              .given = {sub_state, 4},
              .accesses = {etc, load(self.u8(6), 4), store(self.u8(0x145), 1), store(self.u8(6), 5), etc}},
             {.name = "state 5", .given = {sub_state, 5}, .accesses = {etc, vertical_accesses, etc}},
             {.name = "state 6", .given = {sub_state, 6}, .accesses = {etc, vertical_accesses, etc}},
             {.name = "state 10, sub-state 0",
              .given = {sub_state, {10, 0}},
              .accesses = {etc, resident_80076D68, load(self.u16(0x56)), load(self.u32(0x10)), math::cos, etc}},
         });
}

// Final values alone can't show a store that is overwritten later. State 6 is the example: the
// vertical speed is stored as 14768 and then again as 14336, and each store has its own mark.
TEST(SixteenStateRoutine, MarksEachStoreWithItsInstruction) {
    constexpr Address spawn_variant_4_catcher = 0x8012C724, resident_80055844 = 0x80055844;
    // Listed in the order of their instructions, which puts +1 between y and z. All five come
    // before the two ways out, whose first stores are at 0x80113E3C and 0x80113E58.
    const Values placed{{x, 4350, marked(0x80113DE8)},
                        {y, -11626, marked(0x80113DF0)},
                        {self.u8(1), 1, marked(0x80113DF8)},
                        {z, 15683, marked(0x80113E00)},
                        {byte_147, 1, marked(0x80113E0C)}};
    play(routine, {
                      {.name = "sub-state 2",
                       .given = {sub_state, {10, 2}},
                       .answers = {spawn_variant_4_catcher, 1},
                       .stores = {placed,
                                  {kind_active_byte, 8, marked(0x80113E58)},
                                  {sub_state, 11, marked(0x80113E64)},
                                  {half_172, 0, marked(0x80113E6C)},
                                  {mem.u8(0x800E800B), 20, marked(0x80113E74)}}},
                      {.name = "sub-state 2, no companion record",
                       .given = {sub_state, {10, 2}},
                       .stores = {placed,
                                  {kind_active_byte, 3, marked(0x80113E3C)},
                                  {half_172, 30, marked(0x80113E44)},
                                  {state, 0, marked(0x80113E48)},
                                  {sub_state, 0, marked(0x80113E4C)},
                                  {sub_sub_state, 0, marked(0x80113E54)}}},
                      {.name = "state 12, resident_80055844 answers",
                       .given = {sub_state, 12},
                       .answers = {{resident_80076D68, 1}, {resident_80055844, 1}},
                       .stores = {{state, 23, marked(0x80113EF8)},
                                  {sub_state, 1, marked(0x80113EFC)},
                                  {sub_sub_state, 0, marked(0x80113F00)},
                                  {byte_145, 1, marked(0x80113F04)},
                                  {vertical_speed, 0, marked(0x80113F0C)},
                                  {self.s16(0x4A), -1024, marked(0x80113F40)}}},
                      {.name = "state 6",
                       .given = {{sub_state, 6}, {vertical_speed, 14000}},
                       .stores = {{vertical_speed, 14768, marked(0x80113BE8)},
                                  {half_58, 256, marked(0x80113BFC)},
                                  {vertical_speed, 14336, marked(0x80113C00)},
                                  {fine_y, any, marked(0x80113C20)}}},
                  });

    // The frame's saves, the only stores of state 8.
    Machine machine("stage-b-01");
    // This machine gets none of the scene's values, so the slot for state 8 is filled by hand: 8 *
    // 4 is 32.
    machine.given({sub_state, 8}).given({mem.u32(0x80109C7C + 32), 0x80113CC4});
    machine.call(0x801139F4, self);
    std::vector<Address> marks;
    for (const ScriptedHost::Write& write : machine.host().writes)
        if (write.by_guest) marks.push_back(write.mark);
    // All four lie between the routine's entry and its first state block at 0x80113A3C. The
    // vectors must match in length and order, so a store added to state 8 fails here.
    EXPECT_EQ(marks, (std::vector<Address>{0x801139F8, 0x80113A00, 0x80113A04, 0x80113A08}));
}

}  // namespace
}  // namespace test::motions
