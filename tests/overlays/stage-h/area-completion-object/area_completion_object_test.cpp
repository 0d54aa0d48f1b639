/*
 * Plays an object that runs once an area is completed. Its driver goes by a main state: set-up,
 * idle turning, a sequence of numbered steps, and finally release. The steps start a countdown,
 * run a first sequence, set the area's bit, run a second sequence only if all five area bits are
 * set, and write the progress values that end in main state 3. Both sequences are routines of
 * their own that count sub-steps in the same record and return 1 when done. Tables throughout are
 * indexed by area number minus 10.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), word_DC = record(1), word_D0 = record(2);
constexpr Address drive = 0x80118C98, first_sequence = 0x80118934, second_sequence = 0x80118B74;
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8007778C = 0x8007778C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8004BD64 = 0x8004BD64, resident_80084470 = 0x80084470;
// Three counters nest here: the main state selects the driver's branch, the sequence step counts
// within main state 2, and the sub-step belongs to whichever sequence is running. The driver must
// clear the sub-step before each sequence starts, or it would resume at a leftover value.
constexpr Place main_state = self.u8(4), sequence_step = self.u8(5), sub_step = self.u8(6), countdown = self.u16(0x40),
                state_table_status = self.u8(0x70), area_number = mem.u8(0x800BF870),
                area_bit_byte = mem.u8(0x800BFA18), progress_800BF839 = mem.u8(0x800BF839),
                progress_800BF83A = mem.u16(0x800BF83A), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BFE56 = mem.u16(0x800BFE56), scratch_1F800236 = mem.u8(0x1F800236),
                morph_position_copy_x = mem.u16(0x1F800240);

// The first table has one target for each sequence step from 0 to 5, the second one for each area
// from 10 to 14. Values outside those ranges must be turned away before the lookup, as the rows
// for step 6 and area 15 check.
const Values jump_tables{
    {mem.u32(0x80109294), {0x80118E20, 0x80118E60, 0x80118E9C, 0x80118EAC, 0x80118F00, 0x80118F24}},
    {mem.u32(0x801092AC), {0x80118F74, 0x80118F94, 0x80118FB4, 0x80118FD4, 0x80118FF4}},
};

/// Area 12 (index 2): table A names resource word 3, table B word 7.
const Values area_12_data{{area_number, 12},
                          {mem.u32(0x80128CE8 + 8), 3},
                          {mem.u32(0x800ECF58 + 12), 0x80200000},
                          {mem.u32(0x80128CFC + 8), 7},
                          {mem.u32(0x800ECF58 + 28), 0x80210000}};

// For area 12 the table offset is (12 - 10) × 4 = 8. Table A then holds 3, which selects the
// resource word at 3 × 4 = 12, and table B holds 7, which selects the one at 28.
TEST(AreaCompletionObject, SetUpAndIdle) {
    // A nonzero answer leaves main state 0 and everything else untouched, so the next call tries
    // again. Idle adds 8 to the height and 0x40 to the heading, both in 16 bits: 0xFFFC becomes 4
    // and 0xFFE0 becomes 0x20.
    play({"stage-h-01", drive, {self}, area_12_data},
         {
             {"resident_800519E0 answers nonzero",
              {main_state, 0},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 5, 0x80200000, 0x80128978}},
              only()},
             {"sets up",
              {fill(self, 0x90, 0xEE), {main_state, 0}},
              {},
              {{resident_800519E0, self, 5, 0x80200000, 0x80128978}, {resident_80077C40, self, 0x80017FC0, 0}},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {self.u32(0x3C), 0x80210000},
                    {self.s16(0x54), {0, 0, 0}},
                    {self.s16(0x80), {50, 100, 50, 100}}})},
             {"turns while idle",
              {{main_state, 1}, {self.u16(0x32), 0xFFFC}, {self.u16(0x56), 0xFFE0}},
              {},
              {{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}},
              only({{self.u16(0x32), 4}, {self.u16(0x56), 0x20}})},
             {"finished", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"main state 4", {main_state, 4}, {}, {}, only()},
             {"step 6", {{main_state, 2}, {sequence_step, 6}}, {}, {}, only()},
         });
}

TEST(AreaCompletionObject, SequenceSteps) {
    // Area 11 has index 1, so its word of table C lies 4 bytes in.
    const Values in_sequence = jump_tables + Values{{main_state, 2}, {area_number, 11}, {mem.u32(0x80128D10 + 4), 77}};
    // The two sequences are answered here, so these rows show only how the driver reacts: 0 keeps
    // the step, 1 moves it on. The countdown is lowered before it is compared, so 2 still waits at
    // 1, while 1 reaches 0 and starts the sequence in the same call. The leftover sub-step of 9
    // shows that it is cleared there.
    play({"stage-h-01", drive, {self}, in_sequence},
         {
             {"hands on the area's word of table C",
              {sequence_step, 0},
              {},
              {{resident_8004D4C4, 77, 1}, {resident_8004B0D8, self}},
              only({{countdown, 60}, {sequence_step, 1}})},
             {"waits", {{sequence_step, 1}, {countdown, 2}}, {}, {}, only({countdown, 1})},
             {"starts the first sequence",
              {{sequence_step, 1}, {countdown, 1}, {sub_step, 9}},
              {},
              {{resident_80042354, 1, 3}},
              only({{countdown, 0}, {sub_step, 0}, {sequence_step, 2}})},
             {"first sequence runs", {sequence_step, 2}, {first_sequence, 0}, {{first_sequence, self}}, only()},
             {"first sequence ends",
              {sequence_step, 2},
              {first_sequence, 1},
              {{first_sequence, self}},
              only({sequence_step, 3})},
             {"second sequence ends",
              {sequence_step, 4},
              {second_sequence, 1},
              {{second_sequence, self}},
              only({sequence_step, 5})},
         });
}

TEST(AreaCompletionObject, SetsTheAreasBit) {
    // The bit is 1 << (area - 10), added to those already set. Area 14 gives 0x0F | 0x10 = 0x1F,
    // which completes the low five bits. Area 12 gives 0xEB | 0x04 = 0xEF, whose low five bits are
    // only 0x0F, so the second sequence is skipped. Area 18 would need 0x100, which a byte cannot
    // hold. The sub-step is cleared only on the way to step 4; elsewhere the 9 stays.
    play({"stage-h-01", drive, {self}, jump_tables + Values{{main_state, 2}, {sequence_step, 3}, {sub_step, 9}}},
         {
             {"all five bits: step 4 follows",
              {{area_number, 14}, {area_bit_byte, 0x0F}},
              {},
              {},
              only({{area_bit_byte, 0x1F}, {sub_step, 0}, {sequence_step, 4}})},
             {"area 10's bit alone: step 5 follows",
              {area_number, 10},
              {},
              {},
              only({{area_bit_byte, 0x01}, {sequence_step, 5}})},
             {"higher bits do not count",
              {{area_number, 12}, {area_bit_byte, 0xEB}},
              {},
              {},
              only({{area_bit_byte, 0xEF}, {sequence_step, 5}})},
             {"bits past the byte are lost", {area_number, 18}, {}, {}, only({sequence_step, 5})},
         });
}

// Builds the row for an area that has progress values of its own. Besides the two that vary, each
// ending writes the same fixed fields, copies the area number to 0x1F800240 and moves the main
// state to 3.
Row writes_progress_values(const char* name, u8 number, u16 value, u16 after) {
    return {name,
            {area_number, number},
            {},
            {},
            only({{main_state, 3},
                  {progress_800BF839, 1},
                  {progress_800BF80F, 0},
                  {progress_800BF83A, value},
                  {progress_800BFE56, after},
                  {scratch_1F800236, 8},
                  {morph_position_copy_x, number}})};
}

TEST(AreaCompletionObject, WritesTheAreasProgressValues) {
    // The 0x8000 set beforehand must survive, which shows that bits are added to 0x800BFE56 and
    // not stored over it: area 10 gives 0x8000 | 0x0006 = 0x8006. The value at 0x800BF83A is
    // replaced outright.
    const Values ending =
        jump_tables + Values{{main_state, 2}, {sequence_step, 5}, {progress_800BF80F, 2}, {progress_800BFE56, 0x8000}};
    play({"stage-h-01", drive, {self}, ending}, {
                                                    writes_progress_values("area 10", 10, 0x0607, 0x8006),
                                                    writes_progress_values("area 11", 11, 0x080C, 0x8030),
                                                    writes_progress_values("area 12", 12, 0x0105, 0x8040),
                                                    writes_progress_values("area 13", 13, 0x0404, 0x8080),
                                                    writes_progress_values("area 14", 14, 0x000B, 0x8100),
                                                    {"area 15 leaves 0x800BF83A and 0x800BFE56 alone",
                                                     {area_number, 15},
                                                     {},
                                                     {},
                                                     only({{main_state, 3},
                                                           {progress_800BF839, 1},
                                                           {progress_800BF80F, 0},
                                                           {scratch_1F800236, 8},
                                                           {morph_position_copy_x, 15}})},
                                                });
}

/// resident_80041098 answers with +0x70 at 255.
const Answers leaves_255{resident_80041098, sets({state_table_status, 255}, 0)};

// A status of 255 means the running state table has finished. The sequence calls resident_80041098
// first and reads the status afterwards, so the rows that move on have to plant 255 during that
// call.
TEST(AreaCompletionFirstSequence, Steps) {
    // Area 13 has index 3, so each of the tables D, E and F is read 12 bytes in.
    const Values area_13{{area_number, 13},
                         {mem.u32(0x80128DAC + 12), 0x80300000},
                         {mem.u32(0x80128EE0 + 12), 0x80310000},
                         {mem.u32(0x80128EF4 + 12), 0x80320000},
                         {mem.u16(0x800E7ED6), 0x0456},
                         {state_table_status, 1}};
    // Starting another table puts the status back to 1; if 255 stayed, the next sub-step would end
    // at once. The heading comes from 0x800E7ED6, and the three halves at 0xB8 become 4096.
    const Values sub_step_2_writes{
        {sub_step, 3}, {state_table_status, 1}, {self.s16(0xB8), {4096, 4096, 4096}}, {self.u16(0x56), 0x0456}};
    // Sub-step 2 tests the low five area bits, before the driver's step 3 has added the bit for
    // this run. A byte of 0 therefore takes table F, and any earlier area, such as 0x04, takes
    // table E. The last sub-step returns 1 but leaves the sub-step at 3 and the status at 255, so
    // clearing up is left to the caller.
    play({"stage-h-01", first_sequence, {self}, area_13},
         {
             {"sub-step 0 starts its state table",
              {sub_step, 0},
              {},
              {{resident_object_set_state_table, self, 0, 0x80128D24}},
              only({{sub_step, 1}, {state_table_status, 1}}),
              0},
             {"sub-step 1 waits", {sub_step, 1}, {}, {{resident_80041098, self}}, only(), 0},
             {"sub-step 1 starts table D",
              {sub_step, 1},
              leaves_255,
              {{resident_80041098, self}, {resident_object_set_state_table, self, 0, 0x80300000}},
              only({{sub_step, 2}, {state_table_status, 1}}),
              0},
             {"sub-step 2, no area bit: table F",
              {sub_step, 2},
              leaves_255,
              {{resident_80041098, self}, {resident_object_set_state_table, self, 0, 0x80320000}},
              only(sub_step_2_writes),
              0},
             {"sub-step 2, an area bit set: table E",
              {{sub_step, 2}, {area_bit_byte, 0x04}},
              leaves_255,
              {{resident_80041098, self}, {resident_object_set_state_table, self, 0, 0x80310000}},
              only(sub_step_2_writes + Values{{area_bit_byte, 0x04}}),
              0},
             {"bits above bit 4 do not count",
              {{sub_step, 2}, {area_bit_byte, 0xE0}},
              leaves_255,
              {{resident_80041098, self}, {resident_object_set_state_table, self, 0, 0x80320000}},
              only(sub_step_2_writes + Values{{area_bit_byte, 0xE0}}),
              0},
             {"ends", {sub_step, 3}, leaves_255, {{resident_80041098, self}}, only({state_table_status, 255}), 1},
             {"past the last step", {sub_step, 4}, {}, {}, only(), 0},
         });
}

TEST(AreaCompletionFirstSequence, PlacedFromTheMainActorsData) {
    // The status stays at 1 here, so sub-step 3 places the object instead of ending. The five
    // halves from 0x2E on cover x, y and z at every other half: 100, 200 and 0xFFFF.
    const Values placing{{sub_step, 3},
                         {state_table_status, 1},
                         {mem.u32(0x800E7F50), word_D0},
                         {mem.u32(0x800E7F5C), word_DC},
                         {self.u16(0x2E), {100, 0, 200, 0, 0xFFFF}}};
    // Only the low half of each answered word counts. 0x00010005 adds 5 to 100, 0xFFFFFFF0 takes
    // 16 from 200 to leave 184, and 0x7FFF0003 adds 3 to 0xFFFF, which wraps to 2.
    const Answers offset_words{resident_80084470, sets({mem.u32(0x1F8000A0), {0x00010005, 0xFFFFFFF0, 0x7FFF0003}}, 0)};
    // The two pointers are passed in the order word_DC, word_D0, the reverse of their order in
    // memory. The offset is added to the position as it stands after resident_8004BD64, which here
    // leaves the given one.
    play({"stage-h-01", first_sequence, {self}, placing},
         {
             {"placed",
              {},
              offset_words,
              {{resident_80041098, self},
               {resident_8004BD64, self, 0, word_DC, word_D0, 0},
               {resident_80084470, 0x1F800118, halves({-40, -48, 0}), 0x1F8000A0},
               {resident_8007778C, self},
               {resident_800518FC, self}},
              {{self.u16(0x2E), 105}, {self.u16(0x32), 184}, {self.u16(0x36), 2}},
              0},
         });
}

TEST(AreaCompletionSecondSequence, Steps) {
    // Area 14 has index 4, hence 16 bytes into the table. The base position is the upper half of
    // each of three words from 0x1F8000DC on, at 0xDE, 0xE2 and 0xE6.
    const Values area_14_data{{area_number, 14},
                              {mem.u32(0x8012907C + 16), 0x80330000},
                              {mem.u16(0x1F8000DE), 1000},
                              {mem.u16(0x1F8000E2), 0xFFF0},
                              {mem.u16(0x1F8000E6), 3000}};
    // The low halves are added in 16 bits: 1000 + 7 = 1007, 0xFFF0 + 0x20 wraps to 0x0010, and
    // 3000 - 0x100 = 2744.
    const Answers offset_words{resident_80084470, sets({mem.u32(0x1F8000A0), {0x12340007, 0x00000020, 0xFFFFFF00}}, 0)};
    // This sequence has two sub-steps: 0 places the object and starts its table, 1 waits for the
    // status of 255. Placing happens once, so unlike the first sequence it does not follow
    // anything while waiting.
    play({"stage-h-01", second_sequence, {self}, area_14_data},
         {
             {"placed from the words at 0x1F8000DC",
              {sub_step, 0},
              offset_words,
              {{resident_80084470, 0x1F800118, halves({0, -1680, 1000}), 0x1F8000A0},
               {resident_object_set_state_table, self, 0, 0x80330000}},
              {{sub_step, 1},
               {state_table_status, 1},
               {self.u16(0x2E), 1007},
               {self.u16(0x32), 0x0010},
               {self.u16(0x36), 2744}},
              0},
             {"waits", {{sub_step, 1}, {state_table_status, 1}}, {}, {{resident_80041098, self}}, only(), 0},
             {"ends",
              {{sub_step, 1}, {state_table_status, 1}},
              leaves_255,
              {{resident_80041098, self}},
              only({state_table_status, 255}),
              1},
             {"past the last step", {sub_step, 2}, {}, {}, only(), 0},
         });
}

// Area 10 has index 0, so the address supplied in each case is the start of that module's table. A
// routine that read another module's table would not find the planted value.
TEST(AreaCompletionObject, TwinsRunTheirOwnTables) {
    // The copies at other addresses read their own overlay's tables: stage L's and stage V's second sequences, and
    // stage J's driver.
    play({"stage-l-01", 0x80115BFC, {self}, {{area_number, 10}, {mem.u32(0x801253BC), 0x80340000}}},
         {
             {"stage L",
              {sub_step, 0},
              {},
              {etc, {resident_object_set_state_table, self, 0, 0x80340000}},
              {sub_step, 1},
              0},
         });
    play({"stage-v-02", 0x801158EC, {self}, {{area_number, 10}, {mem.u32(0x80126100), 0x80340000}}},
         {
             {"stage V",
              {sub_step, 0},
              {},
              {etc, {resident_object_set_state_table, self, 0, 0x80340000}},
              {sub_step, 1},
              0},
         });
    // The driver needs its own jump table as well; only the entry for step 0 is supplied because
    // only that step is played.
    play({"stage-j-01",
          0x80116998,
          {self},
          {{area_number, 10},
           {main_state, 2},
           {sequence_step, 0},
           {mem.u32(0x80109288), 0x80116B20},
           {mem.u32(0x80126DB4), 55}}},
         {
             {"stage J",
              {},
              {},
              {{resident_8004D4C4, 55, 1}, {resident_8004B0D8, self}},
              {{countdown, 60}, {sequence_step, 1}}},
         });
}

}  // namespace
}  // namespace test
