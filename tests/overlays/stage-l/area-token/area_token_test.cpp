/*
 * Checks a stage-l token that moves and turns until its state changes, then plays a sequence and
 * records the area in which it was found. drive dispatches on main_state, and in state 2 on step:
 * arm a wait, count down, run the presentation, record the area, run an extra step if all five
 * areas are done, and write the final values before parking in state 3. The two sequence bodies
 * use sub_step for their own progress and answer 1 when finished, which lets drive advance.
 * Because they share sub_step, drive clears it before entering either body.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), word_DC = record(1), word_D0 = record(2);
constexpr Address drive = 0x80115D20, first_sequence_body = 0x801159BC, second_sequence_body = 0x80115BFC;
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8007778C = 0x8007778C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8004BD64 = 0x8004BD64, resident_80084470 = 0x80084470;
// The areas are numbered 10 to 14, and the tables and bits used here are indexed by the number
// less 10.
constexpr Place main_state = self.u8(4), step = self.u8(5), sub_step = self.u8(6), countdown = self.u16(0x40),
                state_animation_status = self.u8(0x70), area_number = mem.u8(0x800BF870),
                area_token_bits = mem.u8(0x800BFA18), progress_800BF839 = mem.u8(0x800BF839),
                progress_800BF83A = mem.u16(0x800BF83A), progress_800BF80F = mem.u8(0x800BF80F),
                half_800BFE56 = mem.u16(0x800BFE56), scratch_1F800236 = mem.u8(0x1F800236),
                orbiter_position_x = mem.u16(0x1F800240);

/// The token's own jump tables in overlay data, holding its own resume points.
const Values jump_tables{
    {mem.u32(0x8010927C), {0x80115EA8, 0x80115EE8, 0x80115F24, 0x80115F34, 0x80115F88, 0x80115FAC}},
    {mem.u32(0x80109294), {0x80115FFC, 0x8011601C, 0x8011603C, 0x8011605C, 0x8011607C}},
};

TEST(AreaToken, SetsUpOnceResident800519E0Answers0) {
    // Area 13 (index 3): the table at 0x80125028 names resource word 4, the resource table word 9.
    const Values area_13{{area_number, 13},
                         {mem.u32(0x80125028 + 12), 4},
                         {mem.u32(0x800ECF58 + 16), 0x80200000},
                         {mem.u32(0x8012503C + 12), 9},
                         {mem.u32(0x800ECF58 + 36), 0x80210000}};
    // The first resource is an argument of this call, while the second ends up in the token's own
    // field at +0x3C. The values of ra and the saved registers are compared at the moment of the
    // call, so they are part of what must hold.
    const Calls set_up_call{{resident_800519E0, self, 5, 0x80200000, 0x80124CB8,
                             with({{ra, 0x80115DC4}, {s1, 0x800C0000}, {s2, 0x800ECF58}, {s3, 1}})}};
    // Filling 0x90 bytes with 0xEE makes the three zeros stored from +0x54 visible. As long as the
    // first call answers nonzero, main_state stays 0 and the set-up is repeated.
    play({"stage-l", drive, {self}, area_13},
         {
             {"resident_800519E0 answers nonzero: nothing written, tried again",
              {main_state, 0},
              {resident_800519E0, 1},
              set_up_call,
              only()},
             {"sets up",
              {fill(self, 0x90, 0xEE), {main_state, 0}},
              {},
              set_up_call + Calls{{resident_80077C40, self, 0x80017FC0, 0, with({ra, 0x80115E08})}},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {self.u32(0x3C), 0x80210000},
                    {self.s16(0x54), {0, 0, 0}},
                    {self.s16(0x80), {50, 100, 50, 100}}})},
         });
}

TEST(AreaToken, StatesOutsideTheSequence) {
    // Both additions are 16-bit: 0xFFFC + 8 wraps to 4. The heading gains 0x40 and is kept as
    // 0x1020; masking it to 12 bits would give 0x0020.
    play({"stage-l", drive, {self}, jump_tables},
         {
             {"moves y by 8 and turns, heading unmasked",
              {{main_state, 1}, {self.u16(0x32), 0xFFFC}, {self.u16(0x56), 0x0FE0}},
              {},
              {{resident_8007778C, self, with({ra, 0x80115E60})},
               {resident_8004190C, self, with({ra, 0x80115E68})},
               {resident_800518FC, self, with({ra, 0x80115E70})}},
              only({{self.u16(0x32), 4}, {self.u16(0x56), 0x1020}})},
             {"parked", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"other states idle", {main_state, 7}, {}, {}, only()},
             {"past the last step", {{main_state, 2}, {step, 6}}, {}, {}, only()},
         });
}

TEST(AreaToken, SequenceSteps) {
    // Area 11 has index 1, so its word lies at +4 in the table and the 77 must arrive as the first
    // argument of resident_8004D4C4.
    const Values in_sequence = jump_tables + Values{{main_state, 2}, {area_number, 11}, {mem.u32(0x80125050 + 4), 77}};
    // The wait moves on in the same call that brings the countdown to 0. There sub_step goes from
    // 9 to 0, so that the presentation starts from its first table. Steps 2 and 4 work alike: an
    // answer of 0 keeps the step for the next call, and a nonzero answer advances it.
    play({"stage-l", drive, {self}, in_sequence},
         {
             {"area start arms the wait",
              {step, 0},
              {},
              {{resident_8004D4C4, 77, 1, with({ra, 0x80115ED0})}, {resident_8004B0D8, self, with({ra, 0x80115ED8})}},
              only({{countdown, 60}, {step, 1}})},
             {"counts down", {{step, 1}, {countdown, 2}}, {}, {}, only({countdown, 1})},
             {"moves on when the wait reaches 0",
              {{step, 1}, {countdown, 1}, {sub_step, 9}},
              {},
              {{resident_80042354, 1, 3, with({ra, 0x80115F1C})}},
              only({{countdown, 0}, {sub_step, 0}, {step, 2}})},
             {"presentation goes on", {step, 2}, {first_sequence_body, 0}, {{first_sequence_body, self}}, only()},
             {"presentation ends",
              {step, 2},
              {first_sequence_body, 1},
              {{first_sequence_body, self, with({ra, 0x80115F2C})}},
              only({step, 3})},
             {"extra step goes on", {step, 4}, {second_sequence_body, 0}, {{second_sequence_body, self}}, only()},
             {"extra step ends",
              {step, 4},
              {second_sequence_body, 1},
              {{second_sequence_body, self, with({ra, 0x80115F90})}},
              only({step, 5})},
         });
}

TEST(AreaToken, CountdownLastsSixtyCalls) {
    Machine m{"stage-l"};
    m.given(jump_tables + Values{{main_state, 2}, {step, 0}, {area_number, 10}});
    // This call only arms the countdown at 60 and does not count itself.
    m.call(drive, self);
    // Calls 1 to 59 bring the countdown from 60 to 1 and must stay in step 1.
    for (int call = 1; call < 60; ++call) {
        m.call(drive, self);
        ASSERT_EQ(m[step], 1) << "call " << call;
    }
    // The 60th counting call reaches 0 and changes the step.
    m.call(drive, self);
    EXPECT_EQ(m[step], 2);
    EXPECT_EQ(m[countdown], 0);
}

TEST(AreaToken, RecordsItsArea) {
    // The area sets bit number - 10, so area 14 adds 0x10 and 0x0F becomes 0x1F. When the low five
    // bits are all set, the extra step 4 follows with sub_step cleared; otherwise step 5 is next
    // and sub_step keeps its 9. Area 12 turns 0xEB into 0xEF, whose low five bits are 0x0F, so the
    // set bits above them do not make it complete. Recording an area again changes no bit but
    // still leads to step 4 when all five are there.
    play({"stage-l", drive, {self}, jump_tables + Values{{main_state, 2}, {step, 3}, {sub_step, 9}}},
         {
             {"own bit completes the five",
              {{area_number, 14}, {area_token_bits, 0x0F}},
              {},
              {},
              only({{area_token_bits, 0x1F}, {sub_step, 0}, {step, 4}})},
             {"already complete",
              {{area_number, 10}, {area_token_bits, 0x1F}},
              {},
              {},
              only({{sub_step, 0}, {step, 4}})},
             {"first of all skips the extra step",
              {area_number, 10},
              {},
              {},
              only({{area_token_bits, 0x01}, {step, 5}})},
             {"higher bits do not count",
              {{area_number, 12}, {area_token_bits, 0xEB}},
              {},
              {},
              only({{area_token_bits, 0xEF}, {step, 5}})},
         });
}

// bits_after is the whole half after the area's bits are added to the 0x8000 given at the start,
// so a routine that overwrote the half would fail.
Row final_step(const char* name, u8 number, u16 exit, u16 bits_after) {
    return {name,
            {area_number, number},
            {},
            {},
            only({{main_state, 3},
                  {progress_800BF839, 1},
                  {progress_800BF80F, 0},
                  {progress_800BF83A, exit},
                  {half_800BFE56, bits_after},
                  {scratch_1F800236, 8},
                  {orbiter_position_x, number}})};
}

TEST(AreaToken, FinalWritesPark) {
    // progress_800BF80F starts at 2 so that the final 0 shows as a write.
    const Values ending =
        jump_tables + Values{{main_state, 2}, {step, 5}, {progress_800BF80F, 2}, {half_800BFE56, 0x8000}};
    // Each of the five areas has its own exit value and its own bits: area 10 adds 0x0006 and area
    // 11 adds 0x0030. For area 15 both halves stay as they were, yet the other final values are
    // written and the token still parks.
    play({"stage-l", drive, {self}, ending}, {
                                                 final_step("area 10", 10, 0x0607, 0x8006),
                                                 final_step("area 11", 11, 0x080C, 0x8030),
                                                 final_step("area 12", 12, 0x0105, 0x8040),
                                                 final_step("area 13", 13, 0x0404, 0x8080),
                                                 final_step("area 14", 14, 0x000B, 0x8100),
                                                 {"no pair outside the five areas",
                                                  {area_number, 15},
                                                  {},
                                                  {},
                                                  only({{main_state, 3},
                                                        {progress_800BF839, 1},
                                                        {progress_800BF80F, 0},
                                                        {scratch_1F800236, 8},
                                                        {orbiter_position_x, 15}})},
                                             });
}

/// The resident step answers with the table finished.
const Answers finishes{resident_80041098, sets({state_animation_status, 255}, 0)};

TEST(AreaTokenPresentation, PlaysThreeTables) {
    // For area 13 each table's entry lies at +12. The half at 0x800E7ED6 supplies the heading that
    // the token takes over when its last table starts.
    const Values area_13{{area_number, 13},
                         {mem.u32(0x801250EC + 12), 0x80300000},
                         {mem.u32(0x80125220 + 12), 0x80310000},
                         {mem.u32(0x80125234 + 12), 0x80320000},
                         {mem.u16(0x800E7ED6), 0x0456},
                         {state_animation_status, 1}};
    // Starting the last table also sets three halves from +0xB8 to 4096 and copies the heading,
    // which the two earlier tables do not do.
    const Values last_started{
        {sub_step, 3}, {state_animation_status, 1}, {self.s16(0xB8), {4096, 4096, 4096}}, {self.u16(0x56), 0x0456}};
    // The last table depends on area_token_bits being zero or not. This works because drive
    // records the current area only in step 3, after the presentation, so zero still means that no
    // area was finished before. When the last table ends, the body answers 1 at once, without the
    // calls that hold the token in place.
    play({"stage-l", first_sequence_body, {self}, area_13},
         {
             {"first table",
              {sub_step, 0},
              {},
              {{resident_object_set_state_table, self, 0, 0x80125064, with({ra, 0x80115A2C})}},
              only({{sub_step, 1}, {state_animation_status, 1}}),
              0},
             {"waits for it", {sub_step, 1}, {}, {{resident_80041098, self}}, only(), 0},
             {"second table, by area",
              {sub_step, 1},
              finishes,
              {{resident_80041098, self, with({ra, 0x80115A3C})},
               {resident_object_set_state_table, self, 0, 0x80300000, with({ra, 0x80115A84})}},
              only({{sub_step, 2}, {state_animation_status, 1}}),
              0},
             {"last table, no area done yet",
              {sub_step, 2},
              finishes,
              {{resident_80041098, self, with({ra, 0x80115A94})},
               {resident_object_set_state_table, self, 0, 0x80320000, with({ra, 0x80115B00})}},
              only(last_started),
              0},
             {"last table, another area done",
              {{sub_step, 2}, {area_token_bits, 0x04}},
              finishes,
              {{resident_80041098, self}, {resident_object_set_state_table, self, 0, 0x80310000}},
              only(last_started + Values{{area_token_bits, 0x04}}),
              0},
             {"ends with only the step call",
              {sub_step, 3},
              finishes,
              {{resident_80041098, self}},
              only({state_animation_status, 255}),
              1},
             {"past the last step", {sub_step, 4}, {}, {}, only(), 0},
         });
}

TEST(AreaTokenPresentation, HeldAtTheMainActor) {
    // The position halves have zeros between them, as only the halves at +0x2E, +0x32 and +0x36
    // are coordinates.
    const Values holding{{sub_step, 3},
                         {state_animation_status, 1},
                         {s0, 0x5000},
                         {mem.u32(0x800E7F50), word_D0},
                         {mem.u32(0x800E7F5C), word_DC},
                         {self.u16(0x2E), {100, 0, 200, 0, 0xFFFF}}};
    // Only the low halves of these words are added: 100 + 5 = 105, 200 - 16 = 184, and 0xFFFF + 3
    // wraps to 2. The upper halves are filled so that a wider addition would show.
    const Answers turned{resident_80084470, sets({mem.u32(0x1F8000A0), {0x00010005, 0xFFFFFFF0, 0x7FFF0003}}, 0)};
    // The last table is still running here, so the body answers 0 after holding the token. The
    // order matters: the offset (-40, -48, 0) is turned before the position is written, and the
    // two closing calls follow.
    play({"stage-l", first_sequence_body, {self}, holding},
         {
             // The fifth argument lies at sp+16, below the saved registers, so the caller's s0 comes back.
             {.name = "moved by the turned offset",
              .answers = turned,
              .calls = {{resident_80041098, self, with({{s2, self}, {s0, 3}, {s1, 1}})},
                        {resident_8004BD64, self, 0, word_DC, word_D0, 0, with({ra, 0x80115B64})},
                        {resident_80084470, 0x1F800118, halves({-40, -48, 0}), 0x1F8000A0, with({ra, 0x80115B98})},
                        {resident_8007778C, self, with({ra, 0x80115BD8})},
                        {resident_800518FC, self, with({ra, 0x80115BE0})}},
              .holds = {{self.u16(0x2E), 105},
                        {self.u16(0x32), 184},
                        {self.u16(0x36), 2},
                        {s0, 0x5000},
                        {frame(40).u32(0x18), 0x5000}},
              .result = 0},
         });
}

TEST(AreaToken, RunsTheExtraStep) {
    // Area 12 has index 2, hence the entry at +8. The body has a single table: sub_step 0 starts
    // it, and sub_step 1 answers 1 once the status is 255. The starting row accepts other calls
    // before the table is set, and the ending row allows none besides the step call.
    play({"stage-l", second_sequence_body, {self}, {{area_number, 12}, {mem.u32(0x801253BC + 8), 0x80340000}}},
         {
             {"starts",
              {sub_step, 0},
              {},
              {etc, {resident_object_set_state_table, self, 0, 0x80340000}},
              {{sub_step, 1}, {state_animation_status, 1}},
              0},
             {"ends",
              {{sub_step, 1}, {state_animation_status, 1}},
              finishes,
              {{resident_80041098, self}},
              only({state_animation_status, 255}),
              1},
         });
}

}  // namespace
}  // namespace test
