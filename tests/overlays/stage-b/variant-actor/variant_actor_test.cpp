/*
 * Pins an actor whose variant byte selects one of five behaviours. The driver at 0x8011DEF4 sets
 * the actor up in main state 0, and in state 1 makes a call that depends on the progress bytes
 * before running the variant's step. Set-up stores values that the steps need later, such as the
 * starting y in +0x7E and the starting angle in +0x5A. Variant 3 has phases of its own, and its
 * two turning phases are tested both through the driver's step and by themselves. Progress bytes
 * at fixed addresses let the rest of the game move these phases on.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address variant_actor = 0x8011DEF4, resident_80073328 = 0x80073328, resident_800735F4 = 0x800735F4,
                  resident_80072EFC = 0x80072EFC;
constexpr Address turn_phase_1 = 0x8011DA24, turn_phase_2 = 0x8011DCE4;
// The byte after 0x800BF816 is tested with it, so rows often write both at once: {1, 5} puts 1 in
// 0x800BF816 and 5 in 0x800BF817.
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF917 = mem.u8(0x800BF917);
// Bytes +0x04, +0x05 and +0x06 lie side by side, so a list given at main_state or sub_state_05
// runs on into the next one. The turning routines add turning_offset to the base in +0x5A and
// store the sum in +0x56.
constexpr Place phase = self.u8(0x5E), turning_direction = self.u8(0x46), turning_offset = self.s16(0x50),
                byte_BF = self.u8(0xBF), frame_counter_40 = self.u16(0x40), sub_state_05 = self.u8(5),
                sub_state_06 = self.u8(6);
constexpr Record linked_record = record(1);  // the record that +0xC0 points to
constexpr Place tail_flag = self.u8(1);

// Two jump tables of five addresses, one entry for each of the variants 0 to 4. The driver reads
// them from memory, so a table that starts at the driver and reaches a variant's code has to
// supply them.
const Values tables = {{mem.u32(0x80109EA0), {0x8011E120, 0x8011E138, 0x8011E188, 0x8011E1A8, 0x8011E1E8}},
                       {mem.u32(0x80109EB8), {0x8011E264, 0x8011E2B0, 0x8011E2CC, 0x8011E300, 0x8011E3F4}}};

// Set-up clears leftovers, copies the variant's table data and picks the starting phase from the
// progress bytes, so an actor created late begins where the game has got to.
TEST(VariantActor, IsSetUpFromItsTables) {
    // The two bytes are entries for index 2 of their tables, and the six halfwords are the
    // variant's record. Its x and z are world positions that set-up turns into offsets from the
    // actor.
    const Values variant_2 = {{variant, 2},
                              {mem.u8(0x80141376), 33},
                              {mem.u8(0x8014137E), 9},
                              {mem.s16(0x8014139C), {150, -20, 0, 1, 81, -3}}};
    // With the actor at x 100 and z 300, a record x of 150 gives 150 - 100 = 50. A record z of 290
    // gives 290 - 300 + 40 = 30, while z 0 counts as absent and leaves 40. The starting values 4,
    // 9 and 77 are there to show what is cleared and what is copied, such as +0x56 into +0x5A. If
    // resident_80051B70 answers nonzero, nothing is written, so main state stays at 0.
    play({"stage-b-13",
          variant_actor,
          {self},
          {tables,
           position(self, 100, 200, 300),
           {self.u32(0xC0), linked_record},
           {linked_record.u32(0x40), 5},
           {self.u16(0x56), 77}}},
         {
             {"variant 0, without an entry",
              {{contact, 1}, {turning_offset, 4}, {byte_BF, 1}},
              {},
              {resident_80051B70},
              only({{main_state, 1},
                    {self.u8(0x28), 0x80},
                    {contact, 0},
                    {turning_offset, 0},
                    {self.u16(0x5A), 77},
                    {byte_BF, 0},
                    {linked_record.u32(0x40), 0},
                    {self.u16(0x7E), 200}})},
             {"variant 2, from its record",
              variant_2,
              {},
              {{resident_80051B70, self, 12, 33}},
              {{kind_active_byte, 1},
               {self.u8(0x2A), 9},
               {self.u8(0x5F), 1},
               {self.s16(0x60), {50, -20, 40}},
               {self.s16(0x80), {40, 81, -1, -3}}}},
             {.name = "a variant record with only a z",
              .given = {variant_2, {mem.s16(0x8014139C), {0, 0, 290}}},
              .holds = {self.s16(0x60), {0, 0, 30}}},
             {"0x800BF817 at 1 while 0x800BF816 is set",
              {{variant, 1}, {progress_800BF816, {1, 1}}},
              {},
              {resident_80051B70, {resident_80072EFC, self}},
              {main_state, {1, 0, 2}}},
             {"0x800BF817 at 2 while 0x800BF816 is set",
              {{variant, 1}, {progress_800BF816, {1, 2}}},
              {},
              {resident_80051B70},
              {{sub_state_06, 0}, {byte_BF, 1}}},
             {.name = "waiting phase",
              .given = {{variant, 3}, {phase, 9}},
              .holds = {{phase, 0}, {turning_direction, 1}}},
             {.name = "turning phase 1", .given = {{variant, 3}, {progress_800BF917, 2}}, .holds = {phase, 1}},
             {.name = "turning phase 2", .given = {{variant, 3}, {progress_800BF917, 3}}, .holds = {phase, 2}},
             {.name = "variant 4", .given = {{variant, 4}, {self.u8(8), 1}}, .holds = {self.u8(8), 0}},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
         });
}

// With 0x800BF816 clear the driver calls resident_8007778C. With it set, resident_80077EBC is
// called only for the actor whose variant equals 0x800BF817, and the others get no call.
TEST(VariantActor, ThePreStepCallFollowsTheProgressBytes) {
    // Variant 5 is past the five jump table entries, so no behaviour adds calls of its own and
    // tables need not be given. The list {5, 1} sets the variant and main state 1 together. The
    // call to resident_800517F8 depends on tail_flag, which is set in the first row alone.
    play({"stage-b-13", variant_actor, {self}, {{variant, {5, 1}}, {contact, 1}}},
         {
             {"0x800BF816 clear",
              {tail_flag, 1},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({contact, 0})},
             {"0x800BF817 is its variant index", {progress_800BF816, {1, 5}}, {}, {{resident_80077EBC, self}}},
             {"another index", {progress_800BF816, {1, 4}}, {}, {}},
             {"main state 3", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

/// Plays the rows on the driver and on the behaviour's own routine.
void play_step(int variant_index, Address routine, Rows rows) {
    // The driver makes one of the two calls in the last list before the step, and the routine by
    // itself does not, so they are left out of the comparison and one set of rows fits both
    // starts. A running counter of 1 keeps the calls that need its low four bits at 0 from firing.
    for (const Address start : {variant_actor, routine})
        play({"stage-b-01",
              start,
              {self},
              {tables, {variant, {variant_index, 1}}, {running_counter, 1}},
              {},
              {resident_8007778C, resident_80077EBC}},
             rows);
}

TEST(VariantActor, Variants0To2RunTheirSteps) {
    // The height is rebuilt from the y that set-up saved in +0x7E: -50 is stored as it is, or as
    // -50 + 300 = 250 once 0x800BF816 is set. It does not add up from call to call.
    play_step(0, 0x8011E4CC,
              {{"0x800BF816 clear",
                {self.s16(0x7E), -50},
                {},
                {{0x8011D878, self}, {resident_800735F4, self, 86}},
                {self.s16(0x32), -50}},
               {.name = "0x800BF816 set",
                .given = {{self.s16(0x7E), -50}, {progress_800BF816, 1}},
                .holds = {self.s16(0x32), 250}}});
    play_step(1, 0x8011E528, {{"plain", {}, {}, {{resident_80073328, self}, {resident_800735F4, self, 89}}}});
    // 0xFB has every bit but bit 2, and 4 has that bit alone, so the pair fails if another bit is
    // tested.
    play_step(2, 0x8011E558,
              {{"+0x174 bit 2 clear", {main_actor_record.u8(0x174), 0xFB}, {}, {{resident_800735F4, self, 103}}},
               {"+0x174 bit 2 set",
                {main_actor_record.u8(0x174), 4},
                {},
                {{resident_80073328, self}, {resident_800735F4, self, 103}}}});
    // The word at 0x80109E98 is entry 6 of a table at 0x80109E80, since 6 * 4 = 24 = 0x18. The
    // first row stops on arrival at that address with the main actor's record in a1. Sub-state 7
    // has no entry and must clear +0x29 and return 0 without a jump.
    play({"stage-b-13", 0x8011D878, {self}, {{contact, 1}, {mem.u32(0x80109E98), 0x8011D9E0}}},
         {
             {.name = "a case routine is the host's",
              .given = {sub_state_06, 6},
              .holds = only({a1, main_actor_record}),
              .exit = 0x8011D9E0},
             {"past the last", {sub_state_06, 7}, {}, {}, only({contact, 0}), 0},
             {.name = "after an early case",
              .given = {sub_state_06, 3},
              .holds = only(),
              .result = 0,
              .start = 0x8011DA04},
         });
}

TEST(VariantActor, ThePhasedBehaviourClimbsItsPhases) {
    // In phase 0 the effect starts once, guarded by sub_state_05, and the sound then repeats when
    // the counter's low four bits are 0, as for 32. Leaving for phase 1 puts sub_state_05 back to
    // 0, because the turning routine uses the same byte for its own steps. An unknown phase skips
    // even the resident_800735F4 call.
    play_step(3, 0x8011E59C,
              {{"waiting", {tail_flag, 1}, {}, {}, only({tail_flag, 0})},
               {"the effect is due",
                {progress_800BF917, 1},
                {},
                {{0x800313A0, 1296, self + 0x2C, -32, self + 0x54}, {resident_80074590, 13, -29, 0}},
                only({sub_state_05, 1})},
               {"calls with 13 while the low four bits of 0x1F80017C are 0",
                {{sub_state_05, 1}, {progress_800BF917, 1}, {running_counter, 32}},
                {},
                {resident_80074590},
                only()},
               {"the progress byte at 2",
                {{sub_state_05, 1}, {progress_800BF917, 2}},
                {},
                {},
                only({{phase, 1}, {sub_state_05, 0}})},
               {"phase 1", {phase, 1}, {}, {{turn_phase_1, self}, {resident_800735F4, self, 107}}},
               {"phase 2", {phase, 2}, {}, {{turn_phase_2, self}, {resident_800735F4, self, 107}}},
               {"no such phase", {phase, 3}, {}, {}}});
    // The work is spread over two calls: the first takes the contact and moves sub_state_06 to 1,
    // the second posts code 2071 and moves it to 2, so that the code goes out once. A nonzero
    // 0x800BF80D holds the first call back.
    play_step(4, 0x8011E6AC,
              {{"+0x29 set",
                {contact, 1},
                {},
                {{resident_8005082C, 0, 0, 0}},
                {{sub_state_06, 1}, {object_gate_byte, 2}, {mem.u8(0x800BF841), 1}}},
               {"byte 0x800BF80D set", {{contact, 1}, {mem.u8(0x800BF80D), 1}}, {}, {}, {sub_state_06, 0}},
               {"sub-state 1",
                {sub_state_06, 1},
                {},
                {},
                only({{sub_state_06, 2}, {scratch_1F800236, 4}, progress_code(2071)})}});
}

// The contact byte of the actor and the same offset in the main actor's record; the turning
// routines go on from their waiting state only when both are set.
const Values both_bytes_29 = {{contact, 1}, {main_actor_record.u8(0x29), 1}};

// Phase 1 waits for contact in sub-states 0 and 1, turns while 0x800BF917 is 3, and posts its code
// in a later call once the turn is over.
TEST(TurningPhases, Phase1HoldsUntilTheProgressByteLetsItTurn) {
    const Values sub_state_1 = {sub_state_05, {1, 1}};
    // The offset moves by 16 a call up to 768 either way: -752 becomes -768, and +0x56 becomes
    // 1000 - 768 = 232. Reaching the limit does not end the turn; the next call finds it there and
    // moves to sub-state 2. Losing contact in sub-state 1 resets both bytes before any turning,
    // even with the progress byte at 3. A direction other than 0 or 1 leaves the offset alone but
    // still stores the angle.
    play({"stage-b-13", turn_phase_1, {self}, {{progress_800BF917, 2}, {running_counter, 1}, {self.u16(0x5A), 1000}}},
         {
             {"+0x29 set on both", both_bytes_29, {}, {}, only({sub_state_05, 1})},
             {"main actor +0x17B set", {both_bytes_29, {main_actor_record.u8(0x17B), 1}}, {}, {}, only()},
             {"sub-state 1, +6 at 0",
              {sub_state_05, 1},
              {},
              {{0x8004ED94, 66, 65}, {resident_80074590, 25, 0, 15}},
              only({sub_state_06, 1})},
             {"bit 0 differs from +0x5F", {sub_state_1, {main_actor_record.u8(0x147), 1}}, {}, {}, only()},
             {"+0x29 clear, even with byte 3",
              {sub_state_1, {progress_800BF917, 3}, {main_actor_record.u8(0x147), 2}},
              {},
              {},
              only({sub_state_05, {0, 0}})},
             {"to the limit",
              {{progress_800BF917, 3}, {turning_offset, -752}},
              {},
              {},
              only({{turning_offset, -768}, {self.u16(0x56), 232}})},
             {"turns in sub-state 1",
              {sub_state_1, {contact, 1}, {progress_800BF917, 3}},
              {},
              {},
              {turning_offset, -16}},
             {"finish",
              {{progress_800BF917, 3}, {turning_direction, 1}, {turning_offset, 768}, {running_counter, 16}},
              {},
              {{resident_80074590, 13, -29, 0}},
              only({{self.u16(0x56), 1768},
                    {sub_state_05, 2},
                    {kind_active_byte, 2},
                    {frame_counter_40, 15},
                    {main_actor_record.u8(4), {4, 36, 0}},
                    {mem.u8(0x800BF81F), 16}})},
             {"no turning direction",
              {{progress_800BF917, 3}, {turning_direction, 2}},
              {},
              {},
              only({self.u16(0x56), 1000})},
             {"posts its code",
              {sub_state_05, 2},
              {},
              {{resident_8005082C, 0, 0, 0}},
              only({{sub_state_05, 3}, {scratch_1F800236, 1}, progress_code(4352)})},
         });
}

TEST(TurningPhases, Phase2WaitsOnItsBytesAndTurnsOnceBothBytes29AreSet) {
    // The byte 5 takes the route through sub-state 1, which waits for 0x80072F14 to answer 1;
    // another value skips to sub-state 2. As in phase 1, 752 + 16 = 768 stays in the turning state
    // and a later call notices the limit, but here that same call also posts code 4352.
    play({"stage-b-13", turn_phase_2, {self}, {running_counter, 1}},
         {
             {"byte 0x800BF871 5",
              {progress_800BF871, 5},
              {},
              {{resident_80072EFC, self}},
              only({{kind_active_byte, 2}, {sub_state_05, 1}, {turning_offset, 1024}})},
             {"another value", {}, {}, {}, only({sub_state_05, 2})},
             {"resident_80072F14 answers 0", {sub_state_05, 1}, {}, {{0x80072F14, self}}, only()},
             {.name = "resident_80072F14 answers 1",
              .given = {sub_state_05, 1},
              .answers = {0x80072F14, 1},
              .holds = only({{kind_active_byte, 1}, {sub_state_05, 2}, {progress_800BF871, 1}})},
             {"+0x29 set on both",
              {{sub_state_05, 2}, both_bytes_29},
              {},
              {},
              only({{sub_state_05, 3}, {object_gate_byte, 2}})},
             {"turning",
              {{sub_state_05, 3}, {turning_direction, 1}, {turning_offset, 752}},
              {},
              {},
              {{turning_offset, 768}, {sub_state_05, 3}}},
             {"the limit",
              {{sub_state_05, 3}, {turning_offset, -768}},
              {},
              {resident_8005082C},
              {{turning_offset, -768}, {sub_state_05, 4}, {scratch_1F800236, 1}, progress_code(4352)}},
         });
}

}  // namespace
}  // namespace test::objects
