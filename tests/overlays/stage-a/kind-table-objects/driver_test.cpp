/*
 * Runs the object driver at 0x8011F16C through its main states: 0 sets the object up, 1 runs it
 * and 3 hands it to resident_8007A624. The kind byte picks a block from one table for the set-up
 * and from another for the run, and most tests choose a block by writing its address into the slot
 * of kind 2. Rows passed to play_kind are played on the driver and on the kind's own routine, so a
 * change to one must be made in the other too.
 */
#include <vector>

#include "tests/overlays/stage-a/kind-table-objects/scene.h"
#include "tests/support/scripted_host.h"

namespace test::kind_table_object {
namespace {

// The record that resident_actor_alloc is made to answer with, so that what is stored in a new
// child can be checked at a known place.
constexpr Record child = record(3);
constexpr Address kind_table_object = 0x8011F16C, resident_80051B70 = 0x80051B70, resident_80051B04 = 0x80051B04,
                  resident_actor_alloc = 0x80072DDC;
constexpr Address resident_8007778C = 0x8007778C, resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8,
                  resident_800735F4 = 0x800735F4;
// Both positions are unsigned halves, so a sum past 0xFFFF wraps when stored: 0xFFF0 + 355 is kept
// as 0x153.
constexpr Place x = self.u16(0x2E), z = self.u16(0x36), byte_46 = self.u8(0x46), part_count = self.u8(8);
constexpr Place progress_800BF8E2 = mem.u8(0x800BF8E2);

// Both values are needed: the kind counts as selected when the flag is on and selected_kind equals
// its own kind, which is 2 in these tests. With the flag off, a selected_kind of 2 has no effect.
const Values kind_2_selected{{kind_selection_flag, 1}, {selected_kind, 2}};
// The table has one word for each kind, so + 8 is the slot of kind 2. The run's table begins 0x38
// bytes later, which leaves room for 14 kinds, 0 to 13; that is why the tests use 14 as a kind
// that does not exist.
Values set_up_case(Address block) { return {mem.u32(0x80109C8C + 8), block}; }

TEST(KindTableObject, TakesItsValuesFromTheTables) {
    // Kind 2 reads byte 2 of each byte table and the placement entry at 2 * 12 = 24, six halves
    // long. The first three are a position, stored relative to the object: 1000 - 300 = 700. The
    // last two are stored both halved and whole; -5 halves to -2, rounding toward zero, and 201 to
    // 100.
    const Values tables{{mem.u8(0x80145328 + 2), 33},
                        {mem.u8(0x80145338 + 2), 7},
                        set_up_case(0x8011F47C),
                        {mem.s16(0x80145348 + 24), {1000, -20, 0, 1, -5, 201}}};
    // A zero x or z in a placement entry means no offset, not a distance to 0: with z 450 and no x
    // the result is 450 - 400 = 50 and 0. Kind 102 turns into 2 with 99 in +0x66, and while
    // resident_80051B70 answers nonzero the main state stays 0, so the next frame tries the set-up
    // again.
    play({"stage-a",
          kind_table_object,
          {self},
          {tables, {kind_byte, 2}, {x, 300}, {z, 400}, {self.u16(0x56), 9}, {self.u16(0x66), 5}}},
         {
             {"with a placement entry",
              {},
              {},
              {{resident_80051B70, self, 12, 33}},
              only({{activity, 1},
                    {main_state, 1},
                    {self.u8(0x28), 0x80},
                    {zone, 7},
                    {self.s16(0x60), {700, -20, 0, 0}},
                    {self.u8(0x5F), 1},
                    {self.s16(0x80), {-2, -5, 100, 201}},
                    {self.u16(0x5A), 9},
                    {claim_call, 1},
                    {byte_46, 1}})},
             {"a placement entry with a z and no x",
              {mem.s16(0x80145348 + 24), {0, 0, 450}},
              {},
              {etc},
              {self.s16(0x60), {0, 0, 50}}},
             {"kind 102 while resident_80051B70 answers nonzero",
              {kind_byte, 102},
              {resident_80051B70, 1},
              {etc},
              only({{kind_byte, 2}, {self.u16(0x66), 99}})},
             {"no zone and no case",
              {kind_byte, 14},
              {},
              {resident_80051B70},
              only({{main_state, 1}, {self.u8(0x28), 0x80}, {self.u16(0x5A), 9}, {claim_call, 1}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(KindTableObject, IsSetUpByKind) {
    // These name what several set-up cases share. The home position is a copy of x and z, which
    // the shifting kinds later add their offsets to. The common set-up has already put 1 in
    // claim_call, so the 0 here shows that the case itself cleared it.
    const Values home{{self.u16(0x88), 300}, {self.u16(0x8C), 400}},
        case_head{{byte_46, 1}, {claim_call, 0}, {part_count, 0}};
    // Part count, byte +0x46 and the part's +0x40 start nonzero so that a clearing store is
    // visible and a missing one too: case 8011F4C0 must leave the 9 in +0x46. Byte 0x800BFA3A is
    // tried at 4 and 5, the two sides of its limit; from 5 on the object starts in state 3 with
    // the part's +0x40 cleared.
    play(
        {.modules = "stage-a",
         .start = kind_table_object,
         .arguments = {self},
         .given = {parts, {kind_byte, 2}, {x, 300}, {z, 400}, {part_count, 1}, {byte_46, 9}, {first_part.u32(0x40), 5}},
         .ignore = {resident_80051B70}},
        {
            {.name = "the home position",
             .given = set_up_case(0x8011F3C8),
             .holds = {home, {byte_46, 1}},
             // the heading before the kind, and the position before the stores of its case
             .accesses = {etc, load(self.u16(0x56)), load(kind_byte), store(self.u16(0x50), 0), store(claim_call, 1),
                          store(self.u16(0x5A)), etc, load(x), load(z), store(byte_46, 1), store(self.u16(0x88), 300),
                          store(self.u16(0x8C), 400), etc}},
            {"the shake-and-burst",
             {set_up_case(0x8011F3E4), {mem.u8(0x800BFA3A), 4}},
             {},
             {},
             {{first_part.u32(0x40), 5}, {state, 0}}},
            {"the shake-and-burst, straight to state 3",
             {set_up_case(0x8011F3E4), {mem.u8(0x800BFA3A), 5}},
             {},
             {},
             {{first_part.u32(0x40), 0}, {claim_call, 0}, {state, 3}}},
            {.name = "kind 102",
             .given = {set_up_case(0x8011F3E4), {kind_byte, 102}},
             .calls = {{resident_80051B04, first_part, 12, 25}},
             .holds = {{zone, 9}, {self.s16(0x60), {0x2C77 - 300, -192, 0x166D - 400}}},
             .accesses = {etc, load(self.s16(0x66)), store(byte_46, 1), store(self.s16(0x68), 0), etc, store(zone, 9),
                          load(self.u32(0xC0)), etc, resident_80051B04, etc}},
            {"0x800BF873 set",
             {set_up_case(0x8011F488), {progress_800BF873, 1}},
             {},
             {{resident_80051B04, first_part, 12, 113}},
             {byte_46, 0}},
            {"another, 0x800BF873 set",
             {set_up_case(0x8011F604), {progress_800BF873, 1}},
             {},
             {{resident_80051B04, first_part, 12, 112}},
             {byte_46, 1}},
            {"case 8011F4B4", set_up_case(0x8011F4B4), {}, {}, case_head},
            {"case 8011F4C0 clears +0x08 only",
             set_up_case(0x8011F4C0),
             {},
             {},
             {{byte_46, 9}, {claim_call, 1}, {part_count, 0}}},
            {"kind 2 selected",
             {set_up_case(0x8011F4C8), kind_2_selected},
             {},
             {{resident_80072EFC, self}},
             {case_head, home, {state, {0, 2}}}},
            {"another kind selected", {set_up_case(0x8011F4C8), {kind_selection_flag, 1}}, {}, {}, {home, {step, 0}}},
            {"case 8011F52C, kind 2 selected",
             {set_up_case(0x8011F52C), kind_2_selected},
             {},
             {resident_80072EFC},
             {case_head, {state, {2, 2}}, {self.u16(0x88), 0}, {self.u16(0x8C), 400}}},
            {"case 8011F588, 0x800BF8E2 not 255",
             {set_up_case(0x8011F588), kind_2_selected},
             {},
             {},
             {{activity, 2}, {phase, 0}}},
            {"case 8011F588, 0x800BF8E2 at 255",
             {set_up_case(0x8011F588), kind_2_selected, {progress_800BF8E2, 255}},
             {},
             {resident_80072EFC},
             {{phase, 1}, {step, 2}}},
            {"case 8011F738",
             set_up_case(0x8011F738),
             {},
             {},
             {{self.u8(2), 31},
              {phase, 0},
              {part_count, 1},
              {first_part.u8(0x3F), 16},
              {self.u16(0x56), 295},
              {self.u16(0x80), {48, 96, 576, 576}}}},
            {"case 8011F738, bit 0x80 of 0x800BFA44 set",
             {set_up_case(0x8011F738), {mem.u8(0x800BFA44), 0x80}},
             {},
             {},
             {{phase, 1}, {part_count, 0}}},
            {"no such kind", {kind_byte, 14}, {}, {}, {}, 0x80110000},
        });
}

TEST(KindTableObject, ItsSetUpCase8011F638AddsAPartAndSpawnsAChild) {
    const Values given{
        parts, set_up_case(0x8011F638), {kind_byte, 2}, {mem.s16(0x800ED098), 2}, {self.u16(0x54), {1, 2, 3}}};
    // Without the bit the parts start together; with it they start 630 to each side in state 99,
    // which is where the opening sequence's 70 moves of 9 would leave them. That row also gets no
    // child record, and address 0x1C must stay 0, since a store through the null answer would land
    // there. A count of 1 gives up before the parts are touched and sets main state 3.
    const Rows rows{
        {"bit 0x80 of 0x800BFA32 clear",
         {},
         {resident_actor_alloc, child},
         // the fifth argument is stored from v0, and the second part and the 40 of its byte +0x3F stay in v0 and v1
         {etc,
          {resident_80051B70, self, 12, 60},
          {0x801268D8, self, 0x801453F8, 4, 12, 61, with({v0, 61})},
          {resident_actor_alloc, first_part, 1, 4, 79, with({{v0, second_part}, {v1, 40}})}},
         {{self.u16(0x54), {0, 0, 0}},
          {self.u8(0x0D), 4},
          {first_part.u8(0x3F), 40},
          {second_part.u8(0x3F), 40},
          {first_part.s16(0), 0},
          {child.u32(0x1C), 0x80122544},
          {child.u8(3), 2}},
         2},
        {.name = "bit 0x80 set, and no child record",
         .given = {mem.u8(0x800BFA32), 0x80},
         .calls = {etc},
         .holds =
             {{state, 99}, {activity, 2}, {first_part.s16(0), -630}, {second_part.s16(0), 630}, {mem.u32(0x1C), 0}},
         .result = 0x80120000,
         // the first part's address before the state's store
         .accesses = {etc, load(self.u32(0xC0)), store(self.u8(5), 99), store(self.u8(0), 2), load(first_part.u16(0)),
                      etc}},
        {"object_stack_count 1", {mem.s16(0x800ED098), 1}, {}, {etc}, {{main_state, 3}, {first_part.u8(0x3F), 0}}, 3},
    };
    play({"stage-a", kind_table_object, {self}, given}, rows);
    // The same rows run on the kind's stand-alone set-up, so its v0 on return must match the
    // driver's as well.
    play({"stage-a", 0x801200AC, {self}, given}, rows);
    // This helper takes the first part, not the object, and ends without a store when no record is
    // allocated.
    play({"stage-a", 0x80120068, {first_part}},
         {
             {"the child alone",
              {},
              {resident_actor_alloc, child},
              {{resident_actor_alloc, first_part, 1, 4, 79}},
              only({{child.u32(0x1C), 0x80122544}, {child.u8(3), 2}}),
              2},
             {"none allocated", {}, {}, {resident_actor_alloc}, only(), 0x80120000},
         });
}

// As set_up_case, but for the run: main state 1 selects the second table, and kind 2 again has the
// slot at + 8.
Values run_case(Address block) { return {{main_state, 1}, {kind_byte, 2}, {mem.u32(0x80109CC4 + 8), block}}; }

TEST(KindTableObject, RunsItsKindBetweenTheHeadCallAndTheTail) {
    // The head call is resident_8007778C with the selection off and resident_80077EBC with this
    // kind selected; with another kind selected there is none. Contact is given as 1 because a run
    // clears it even when the kind has no block. The tail call resident_800517F8 follows when byte
    // +0x01 is set. In the opening case a 0x1F800207 of 12 adds resident_80077EBC and brings the
    // tail call too.
    play({"stage-a", kind_table_object, {self}, {run_case(0x8011FA10), {contact, 1}}},
         {
             {"kind selection off",
              {self.u8(1), 1},
              {},
              {{resident_8007778C, self}, {0x8011DFA4, self}, {resident_800517F8, self}},
              only({contact, 0})},
             {"kind 2 selected",
              {kind_2_selected, run_case(0x8011FA54)},
              {},
              {{resident_80077EBC, self}, {0x8011E1BC, self}}},
             {"another kind selected", {{kind_selection_flag, 1}, run_case(0x8011FADC)}, {}, {{0x8011E438, self}}},
             {"the contact sequence", run_case(0x8011FBA0), {}, {resident_8007778C, {0x8011E608, self}}},
             {"the contact trigger", run_case(0x8011FBF8), {}, {resident_8007778C, {0x8011EBA8, self}}},
             {"the opening case, 0x1F800207 neither 6 nor 12",
              run_case(0x8011FBB0),
              {},
              {resident_8007778C, {0x8011E884, self}}},
             {"the opening case, 0x1F800207 = 12",
              {run_case(0x8011FBB0), {mem.u8(0x1F800207), 12}},
              {},
              {resident_8007778C, resident_80077EBC, 0x8011E884, resident_800517F8}},
             {"no such kind", {kind_byte, 14}, {}, {resident_8007778C}, only({contact, 0})},
         });
}

/// Plays the rows on a case of the driver and on the same kind's own routine.
void play_kind(Address block, Address routine, Rows rows) {
    // The home x lies 16 below the top of the 16-bit range, so a positive offset must wrap and a
    // negative one must not.
    const Values given{run_case(block), {self.u16(0x88), 0xFFF0}, {self.u16(0x8C), 500}};
    // The driver's head and tail calls are ignored since the kind's own routine does not make
    // them; what is left has to be the same for both starts.
    for (const Address start : {kind_table_object, routine})
        play({.modules = "stage-a",
              .start = start,
              .arguments = {self},
              .given = given,
              .ignore = {resident_8007778C, resident_80077EBC, resident_800517F8}},
             rows);
}

TEST(KindTableObject, ShiftsWhileItsKindIsSelected) {
    // The position is rebuilt from home on each run, so dropping the selection puts the object
    // back. Selected, the offset is (355, 178): x wraps to 0x153 and z becomes 500 + 178 = 678.
    play_kind(
        0x8011F824, 0x8011FC88,
        {
            {"kind selection off", {selected_kind, 2}, {}, {{resident_80073328, self}}, only({{x, 0xFFF0}, {z, 500}})},
            {"kind 2 selected", kind_2_selected, {}, {resident_80073328}, only({{x, 0x153}, {z, 678}})},
        });
    play_kind(0x8011F884, 0x8011FCF4,
              {{"the offset (-84, 171)",
                kind_2_selected,
                {},
                {resident_80073328, {resident_800735F4, self, 125}},
                {{x, 0xFFF0 - 84}, {z, 671}}}});
    // Just z is shifted here, by 256 from 500 to 756. Bit 0x04 of +0x174 adds the
    // resident_80073328 call.
    play_kind(0x8011FA64, 0x8011FF10,
              {
                  {"z offset, selected",
                   {kind_2_selected, {byte_174, 4}},
                   {},
                   {resident_80073328, {resident_800735F4, self, 132}},
                   only({z, 756})},
                  {"z offset, not selected", {}, {}, {resident_800735F4}, only({z, 500})},
              });
    // Phase 0 waits until 0x800BF8E2 is 255 and 0x800BF873 is 0, and the frame that activates the
    // object makes no call. From phase 1 on the place is a constant, not an offset from home, with
    // a second constant pair while the kind is selected.
    play_kind(0x8011FAEC, 0x8011FF9C,
              {
                  {"awaiting activation", {}, {}, {}, only()},
                  {"0x800BF873 set", {{progress_800BF8E2, 255}, {progress_800BF873, 1}}, {}, {}, only()},
                  {"activated", {progress_800BF8E2, 255}, {}, {}, only({{activity, 1}, {phase, 1}})},
                  {"fixed place",
                   {phase, 1},
                   {},
                   {resident_80073328, {resident_800735F4, self, 130}},
                   only({{x, 0x31E0}, {z, 0x1A36}})},
                  {"fixed place, selected", {{phase, 1}, kind_2_selected}, {}, {etc}, only({{x, 0x3312}, {z, 0x1CA4}})},
              });
}

// The kinds' own routines that return without a last call leave the bytes that their tests read.
TEST(KindTableObject, ItsOwnRoutinesLeaveTheRegistersOfTheirTests) {
    // On return v1 holds the byte that was tested and v0 the last value loaded for a test: 255 is
    // the constant that 0x800BF8E2 is compared with, not the byte, which is 0 in the first row.
    play({"stage-a", 0x8011FF9C, {self}},
         {
             {.name = "awaiting activation", .holds = {{v1, 0}, {a0, 0x800BF870}}, .result = 255},
             {.name = "0x800BF873 set",
              .given = {{progress_800BF8E2, 255}, {progress_800BF873, 1}},
              .holds = {v1, 255},
              .result = 1},
             {.name = "neither", .given = {phase, 2}, .holds = {v1, 2}, .result = 0x800C0000},
         });
    // States 0 to 3 are known here; state 4 returns with its number in a0 and changes nothing
    // further.
    play({"stage-a", 0x8011FDD0, {self}},
         {
             {.name = "main actor state 1",
              .given = {main_actor_record.u8(5), 1},
              .holds = {v1, 0x1F800000},
              .result = 1},
             {.name = "in the zone", .holds = {v1, 0x1F800000}, .result = 2},
             {.name = "left the zone", .given = {{state, 3}, {zone, 1}}, .holds = {{v1, 0}, {a0, 3}}, .result = 1},
             {.name = "past the states", .given = {state, 4}, .holds = {a0, 4}, .result = 3},
         });
}

// The driver's tail reads the tail flag into v0, and leaves it there when it makes no call.
TEST(KindTableObject, ItsTailLeavesTheTailFlag) {
    play({.modules = "stage-a",
          .start = kind_table_object,
          .arguments = {self},
          .given = {run_case(0x8011F934)},
          .ignore = {resident_8007778C}},
         {
             {.name = "case 8011F934 in the zone", .holds = {v1, 0x1F800000}, .result = 0},
             {.name = "awaiting activation",
              .given = {run_case(0x8011FAEC)},
              .holds = {{v1, 0}, {a0, 0x800BF870}},
              .result = 0},
         });
}

// What the dispatch, the set-up and the run's head and cases leave in the registers, at the exits and for the calls.
TEST(KindTableObject, ItsStepsLeaveTheRegistersOfTheirTests) {
    const Values case_8011F588 = {set_up_case(0x8011F588), kind_2_selected};
    // Many rows check what the last test left behind: 300 is the x just copied home, and 4 is byte
    // 0x800BFA3A found below 5. The row for another kind uses kind 5, whose slot is at 5 * 4 = 20,
    // and its half -3 at +0x66 is sign-extended to 0xFFFFFFFD in v1.
    play({.modules = "stage-a",
          .start = kind_table_object,
          .arguments = {self},
          .given = {parts, {kind_byte, 2}, {x, 300}, {z, 400}}},
         {
             {.name = "main state 2", .given = {main_state, 2}, .holds = {v1, 2}, .result = 3},
             {.name = "past the states", .given = {main_state, 5}, .holds = {v1, 5}, .result = 3},
             {.name = "handed to resident_8007A624",
              .given = {main_state, 3},
              .calls = {{0x8007A624, self, with({v0, 3})}}},
             // The set-up's tests leave 102 or 99 in v0 for the set-up call, which finds the kind read again in v1.
             {.name = "set up",
              .given = set_up_case(0x8011F47C),
              .calls = {{resident_80051B70, self, 12, with({{v0, 102}, {v1, 2}})}},
              .holds = {{v0, 0x80109C8C}, {v1, 1}}},
             {.name = "kind 102",
              .given = {kind_byte, 102},
              .answers = {resident_80051B70, 1},
              .calls = {{resident_80051B70, self, 12, with({{v0, 99}, {v1, 2}})}},
              .result = 1},
             {.name = "no such kind",
              .given = {kind_byte, 14},
              .calls = {resident_80051B70},
              .holds = {{v1, 1}, {a0, 14}}},
             {.name = "home kept",
              .given = set_up_case(0x8011F3C8),
              .calls = {resident_80051B70},
              .holds = {a0, 400},
              .result = 300},
             {.name = "0x800BFA3A below 5",
              .given = {set_up_case(0x8011F3E4), {mem.u8(0x800BFA3A), 4}},
              .calls = {resident_80051B70},
              .result = 4},
             {.name = "0x800BFA3A below 5, another kind",
              .given = {{kind_byte, 5}, {mem.u32(0x80109C8C + 20), 0x8011F3E4}, {self.s16(0x66), -3}},
              .calls = {resident_80051B70},
              .holds = {v1, 0xFFFFFFFD},
              .result = 0},
             {.name = "0x800BF873 clear",
              .given = set_up_case(0x8011F488),
              .calls = {resident_80051B70},
              .holds = {a1, 12},
              .result = 0},
             {.name = "selected",
              .given = {set_up_case(0x8011F4C8), kind_2_selected},
              .calls = {resident_80051B70, {resident_80072EFC, self, 1, with({{v0, 2}, {v1, 2}})}}},
             {.name = "awaiting activation",
              .given = {case_8011F588, {progress_800BF8E2, 0x7F}},
              .calls = {resident_80051B70},
              .holds = {{v1, 0x7F}, {a1, 1}},
              .result = 2},
             {.name = "case 8011F588, 0x800BF8E2 at 255",
              .given = {case_8011F588, {progress_800BF8E2, 255}},
              .calls = {resident_80051B70, {resident_80072EFC, self, 1, with({{v0, 2}, {v1, 2}})}}},
             {.name = "case 8011F638",
              .given = {set_up_case(0x8011F638), {mem.s16(0x800ED098), 2}},
              .calls = {resident_80051B70, {resident_80051B70, self, 12, 60, with({v0, 3})}, etc}},
             // The run's head leaves the flag and the progress base, or the two kinds, for its calls.
             {.name = "run, no kind selected",
              .given = run_case(0x8011FA10),
              .calls = {{resident_8007778C, with({{v0, 0}, {v1, 0x800BF808}})}, etc}},
             {.name = "run, selected",
              .given = {run_case(0x8011FA54), kind_2_selected},
              .calls = {{resident_80077EBC, with({{v0, 2}, {v1, 2}})}, etc}},
             {.name = "case 8011F934 in state 2",
              .given = {run_case(0x8011F934), {state, 2}},
              .calls = {resident_8007778C, {resident_80073328, self, with({v0, 3})}}},
             // The masked bit of +0x174 stays in v0, and the scratchpad's base or the second zone value too.
             {.name = "case 8011FA20, bit 0x04 of +0x174",
              .given = {run_case(0x8011FA20), {byte_174, 6}},
              .calls = {resident_8007778C, {resident_80073328, self, with({v0, 4})}, resident_800735F4}},
             {.name = "case 8011FA20, bit 0x04 of +0x174 clear",
              .given = {run_case(0x8011FA20), {byte_174, 3}},
              .answers = {resident_8007778C, 1},
              .calls = {resident_8007778C, {resident_800735F4, self, 103, with({v0, 0})}}},
             {.name = "the opening case, tail flag set",
              .given = {run_case(0x8011FBB0), {self.u8(1), 1}},
              .calls = {resident_8007778C, {0x8011E884, self, with({v0, 0x1F800000})}, resident_800517F8}},
             {.name = "the opening case, 0x1F800207 neither 6 nor 12",
              .given = run_case(0x8011FBB0),
              .calls = {resident_8007778C, {0x8011E884, self, with({v0, 12})}}},
         });
    // Just bit 0x04 is kept in v0: 6 leaves 4 and makes the first call, 3 leaves 0 and skips it.
    play({"stage-a", 0x8011FECC, {self}}, {
                                              {.name = "bit 0x04 of +0x174",
                                               .given = {byte_174, 6},
                                               .calls = {{resident_80073328, self, with({v0, 4})}, resident_800735F4}},
                                              {.name = "bit 0x04 of +0x174 clear",
                                               .given = {byte_174, 3},
                                               .calls = {{resident_800735F4, self, 103, with({v0, 0})}}},
                                          });
    // The phase worker finds 1 in v0, which the byte +0x01 is stored from after it.
    const Rows by_phase{
        {.name = "the phase worker",
         .calls = {etc, {0x8011EE7C, self, with({v0, 1})}, {resident_80077EBC, self, with({v0, 1})}, etc}}};
    play({"stage-a", kind_table_object, {self}, run_case(0x8011FC08)}, by_phase);
    // The kind's own routine has to make the same calls; the closing etc in the row leaves room
    // for what follows them.
    play({"stage-a", 0x801201C4, {self}}, by_phase);
    // The stand-alone kind set-up leaves its test's answer, 0, for the set-up call.
    play({"stage-a", 0x801200AC, {self}, {parts, {mem.s16(0x800ED098), 2}}},
         {{.name = "the kind set-up", .calls = {{resident_80051B70, self, 12, 60, with({v0, 0})}, etc}}});
}

// The variant half read for the choice, the progress base of the selection test and the published sequence parameter
// stay in the registers for the calls that follow, in the driver's cases and in the kinds' own routines alike.
TEST(KindTableObject, ItsCasesLeaveTheirTestsForTheirCalls) {
    // The half +0x66 is read as signed, so -2 reaches the worker's call as 0xFFFFFFFE in v0.
    play_kind(0x8011F8F0, 0x8011FD74,
              {
                  {"the shake-and-burst", {}, {}, {{0x8011DE38, self, with({v0, 0})}, etc}},
                  {"variant half nonzero",
                   {self.s16(0x66), -2},
                   {},
                   {{0x8011DAA4, self, with({v0, 0xFFFFFFFE})}, resident_800735F4}},
              });
    // With the selection off, v1 keeps the progress base 0x800BF808 from the flag's test; once the
    // kinds are compared it holds the kind, 2. A +0x174 of 3 leaves 0 in v0 because bit 0x04 is
    // clear.
    play_kind(
        0x8011FA64, 0x8011FF10,
        {
            {"not selected", {byte_174, 3}, {}, {{resident_800735F4, self, 132, with({{v0, 0}, {v1, 0x800BF808}})}}},
            {"kind 2 selected",
             {kind_2_selected, {byte_174, 4}},
             {},
             {{resident_80073328, self, with({{v0, 4}, {v1, 2}})}, resident_800735F4}},
        });
    // The sums are 32 bits wide in the registers; only the stores are cut to halves.
    play_kind(
        0x8011F824, 0x8011FC88,
        {{"placed past the end", kind_2_selected, {}, {{resident_80073328, self, with({{v0, 0x10153}, {v1, 678}})}}}});
    play_kind(0x8011F884, 0x8011FCF4,
              {{"placed back",
                kind_2_selected,
                {},
                {{resident_80073328, self, with({{v0, 0xFFF0 - 84}, {v1, 671}})}, resident_800735F4}}});
    // The z constant is the last one loaded before the call, so it is what v0 holds, while v1
    // tells whether the kinds were compared.
    play_kind(0x8011FAEC, 0x8011FF9C,
              {
                  {"fixed place",
                   {phase, 1},
                   {},
                   {{resident_80073328, self, with({{v0, 0x1A36}, {v1, 0x800BF808}})}, resident_800735F4}},
                  {"fixed place, selected",
                   {{phase, 1}, kind_2_selected},
                   {},
                   {{resident_80073328, self, with({{v0, 0x1CA4}, {v1, 2}})}, resident_800735F4}},
              });
    // The sum is 16 - 16 * 2 = -16, still 32 bits wide in v0 at the call, while the published
    // value is a byte.
    play_kind(0x8011F934, 0x8011FDD0,
              {
                  {"publishes sequence parameter 2",
                   {{state, 1}, {sequence_parameter, 2}},
                   {},
                   {{resident_80073328, self, with({{v0, 0xFFFFFFF0}, {v1, 0x800C0000}})}}},
              });
}

TEST(KindTableObject, ItsShiftsMarkTheirSavesAndStoresWithTheirOwnInstructions) {
    // Returns the marks of the stores that a routine makes, in the order made. A fresh machine for
    // each call keeps the two lists apart, and selecting the kind makes the routine take its
    // shifted path.
    const auto marks = [](Address routine) {
        Machine machine("stage-a");
        machine.given({kind_2_selected, {self.u16(0x88), 0xFFF0}, {self.u16(0x8C), 500}}).ignore({resident_800735F4});
        machine.call(routine, self);
        std::vector<Address> marks;
        // Writes that were not made by the guest are left out, so the expected lists name the
        // routine's own instructions alone.
        for (const ScriptedHost::Write& write : machine.host().writes)
            if (write.by_guest) marks.push_back(write.mark);
        return marks;
    };
    // The first mark is the register save near the routine's start, and the last two are the
    // stores of x and z. The second routine has two saves, so its list has four marks, and
    // comparing whole vectors fixes their number and order too.
    EXPECT_EQ(marks(0x8011FC88), (std::vector<Address>{0x8011FC94, 0x8011FCD8, 0x8011FCE0}));
    EXPECT_EQ(marks(0x8011FCF4), (std::vector<Address>{0x8011FD00, 0x8011FD04, 0x8011FD48, 0x8011FD4C}));  // ra first
}

TEST(KindTableObject, ChoosesItsWorkers) {
    // A half +0x66 of 0 runs two workers, and 99, the value that set-up leaves for a former kind
    // 102, runs the other variant. Both ways end in resident_800735F4.
    play_kind(
        0x8011F8F0, 0x8011FD74,
        {
            {"the shake-and-burst", {}, {}, {{0x8011DE38, self}, {0x8011D798, self}, {resident_800735F4, self, 126}}},
            {"variant half 99", {self.u16(0x66), 99}, {}, {{0x8011DAA4, self}, resident_800735F4}},
        });
    play_kind(0x8011FA20, 0x8011FECC,
              {
                  {"bit 0x04 of +0x174 clear", {byte_174, 3}, {}, {{resident_800735F4, self, 103}}},
                  {"bit 0x04 of +0x174", {byte_174, 4}, {}, {{resident_80073328, self}, resident_800735F4}},
              });
    // Phase 0 ends by setting phase 1, which changes the worker from the next frame on. Byte +0x01
    // is set to 1 even in phase 2, where no worker runs, and in the driver that byte is what
    // brings the tail call.
    play_kind(0x8011FC08, 0x801201C4,
              {
                  {"phase 0: the part-raising sequence", {}, {}, {{0x8011EE7C, self}}, only({self.u8(1), 1})},
                  {"phase 1: the pass-through trigger", {phase, 1}, {}, {{0x8011F030, self}}},
                  {"neither", {phase, 2}, {}, {}, {self.u8(1), 1}},
              });
}

TEST(KindTableObject, RunsItsSequenceOnceForEachEntryIntoItsZone) {
    constexpr Place sequence_state = self.u8(5);
    // State 3 is the resting place: it holds while the object's zone is still occupied and returns
    // to 0 once it is left, so staying inside cannot start the sequence again. State 1 sets
    // contact before its call, since the step must find it as 1 and the driver's run clears it,
    // and goes to state 2, which repeats the call until it answers nonzero.
    play_kind(0x8011F934, 0x8011FDD0,
              {
                  {"elsewhere", {zone, 1}, {}, {}, only()},
                  {"main actor state 1", {main_actor_record.u8(5), 1}, {}, {}, only()},
                  {"in the zone", {}, {}, {}, only({{sequence_state, 1}, {gate, 2}})},
                  {"state 1",
                   {sequence_state, 1},
                   {},
                   {{resident_80073328, self, main_actor_record, 1, with({contact, 1})}},
                   {{sequence_state, 2}, {published_sequence_parameter, 16}}},
                  {"the step answers nonzero",
                   {sequence_state, 2},
                   {resident_80073328, 1},
                   {{resident_80073328, self, main_actor_record, 1}, etc},
                   only({sequence_state, 3})},
                  {"still in the zone", {sequence_state, 3}, {}, {}, only()},
                  {"left the zone", {{sequence_state, 3}, {zone, 1}}, {}, {}, only({sequence_state, 0})},
              });
}

}  // namespace
}  // namespace test::kind_table_object
