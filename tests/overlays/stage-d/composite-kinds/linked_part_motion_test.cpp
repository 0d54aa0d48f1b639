/*
 * Steps the inner sub-records of a row through a scripted fall, landing and swing, with
 * sequence_value choosing one of seven steps. The steps wait on the shared progress byte and also
 * advance it: 17 arms the fall, 18 runs it, 19 starts the second phase, and the routine itself
 * writes 20 when all have come to rest and 21 when the closing countdown ends. A limit on how many
 * sub-records take part rises as a counter runs, so they start one after another. Each row enters
 * at one step with the state that the step before would leave.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// answered stands for the record that resident_8003116C returns; the landing step must set bit 7
// of its byte +0x28.
constexpr Record self = record(0), sub_record_2 = record(3), sub_record_3 = record(4), answered = record(8);
// fall_reach and countdown are the same halfword at +0x40. That works because the falling steps
// are over when step 4 stores 20 there as the countdown, so no step may need both.
constexpr Place sequence_value = self.u8(6), fall_reach = self.s16(0x40), countdown = self.u16(0x40),
                fall_counter = self.u16(0x42), motion_mark = self.u8(0x2B), sequence = mem.u8(0x800BF9DE),
                signal = mem.u8(0x800E807E);
// Entries are 16 bytes long and indexed by sub-record number, which puts sub-record 2 at entries +
// 32 and sub-record 3 at entries + 48. The halfword at +4 is the position where a fall stops.
constexpr Address entries = 0x80149F90, resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C,
                  resident_80054DAC = 0x80054DAC;

// A row of six sub-records, so that sub-records 2 and 3 move.
const Values row = {
    {self.u8(8), 6},
    {self.u32(0xC8), {sub_record_2, sub_record_3}},
    {mem.u32(0x80109D00), {0x8012BF98, 0x8012C00C, 0x8012C098, 0x8012C25C, 0x8012C660, 0x8012C678, 0x8012C6AC}},
    {mem.u8(0x80149F86), {3, 2}},
    {mem.s16(entries + 32 + 4), 100},
    {mem.s16(entries + 48 + 4), 200}};

// Sets the step to enter. A row without it starts at step 0.
Values at(int s) { return {{sequence_value, s}}; }

// fall_reach is an exclusive upper bound on sub-record numbers, starting at 2: in the second phase
// a reach of 2 still moves sub-record 2 only if it counts that one in, as the landing row shows,
// and 3 brings in sub-record 3.
TEST(LinkedPartMotion, Steps) {
    // In the first fall the order bytes {3, 2} decide who goes first, so sub-record 3 moves alone:
    // 190 plus its speed of 20 would be 210 and is held at its limit of 200. In the second phase
    // the reach grows when the raised counter has no bits in common with the mask at +0x62: 31 + 1
    // = 32 against 31 gives 0, so reach 4 becomes 5 and the mask drops to 15. From 8 the mask is
    // 7, so starts come twice as often again. The step ends only when every moving sub-record has
    // reached 3 at +0x16.
    play({"stage-d-03", 0x8012BF34, {self}, row},
         {
             {"past the last sequence value", at(7), {}, {}, only()},
             {"places the sub-records at 3000",
              {},
              {},
              {},
              only({{sequence_value, 1}, {sub_record_2.s16(2), 3000}, {sub_record_3.s16(2), 3000}})},
             {"ends at once when the progress byte is 21", {sequence, 21}, {}, {}, only({sequence_value, 6})},
             {"a row of four moves nothing", {self.u8(8), 4}, {}, {}, only({sequence_value, 1})},
             {"arms at sequence byte 17",
              at(1) + Values{{sequence, 17}, {fall_counter, 5}, {motion_mark, 1}, {self.s16(0x60), 1}},
              {},
              {},
              only({{sequence_value, 2},
                    {sub_record_2.s16(2), -3000},
                    {sub_record_2.s16(0x10), {1, 0, 64, 0}},
                    {sub_record_3.s16(2), -3000},
                    {sub_record_3.s16(0x10), {1, 0, 64, 0}},
                    {fall_reach, 2},
                    {fall_counter, 0},
                    {motion_mark, 0},
                    {self.s16(0x60), 0}})},
             {"the first fall moves the sub-record that the order names, up to its limit",
              at(2)
                  + Values{{sequence, 18},
                           {fall_reach, 2},
                           {fall_counter, 3},
                           {sub_record_3.s16(2), 190},
                           {sub_record_3.s16(0x10), {1, 20}}},
              {},
              {},
              only({{sub_record_3.s16(2), 200},
                    {sub_record_3.s16(0x12), 21},
                    {sub_record_3.s16(0xC), 64},
                    {fall_counter, 4},
                    {fall_reach, 3}})},
             {"the second falling phase begins at sequence byte 19",
              at(2) + Values{{sequence, 19}, {fall_reach, 1}, {mem.u16(entries + 32 + 8), {5, 6, 7}}},
              {},
              {},
              {{sequence_value, 3},
               {sub_record_2.s16(2), -2400},
               {sub_record_2.s16(8), {5, 6, 7}},
               {sub_record_2.s16(0x10), {2, 16, 64, 0}},
               {self.u16(0x62), 31}}},
             {"a first landing calls on an arc and signals",
              at(3)
                  + Values{{fall_reach, 2},
                           {sub_record_2.s16(2), 95},
                           {sub_record_2.s16(0x12), 10},
                           {sub_record_2.s16(0x2C), 1000},
                           {self.u16(0x62), 31}},
              {resident_8003116C, answered},
              {{resident_80074590, 133, -10, 27},
               etc,
               {resident_8003116C, 0, halves({any, 1000, any, 90, any, -300}), -100},
               etc,
               {resident_80054DAC, 0x800E7E80, 180, 0}},
              {{sub_record_2.s16(2), 100},
               {sub_record_2.s16(0x10), {4, -12}},
               {sub_record_2.s16(0x16), 1},
               {signal, 1},
               {self.s16(0x60), 1},
               {motion_mark, 0},
               {answered.u8(0x28), 0x80}}},
             {"the first swing turns back at -64",
              at(3)
                  + Values{{fall_reach, 2},
                           {sub_record_2.s16(2), 100},
                           {sub_record_2.s16(0x14), -32},
                           {sub_record_2.s16(0x16), 1},
                           {sub_record_2.u16(0xC), 10}},
              {},
              {},
              {{sub_record_2.u16(0xC), -22}, {sub_record_2.s16(0x14), 32}, {sub_record_2.s16(0x16), 2}, {signal, 1}}},
             {"a still row sets the signal byte to 3",
              at(3)
                  + Values{{fall_reach, 2},
                           {sub_record_2.s16(0x16), 3},
                           {sub_record_2.s16(2), 100},
                           {signal, 1},
                           {self.s16(0x60), 1}},
              {},
              {},
              {{signal, 3}, {self.s16(0x60), 0}, {sequence_value, 3}}},
             {"the last sub-record done moves the sequence on",
              at(3)
                  + Values{{fall_reach, 3},
                           {sub_record_2.s16(0x16), 3},
                           {sub_record_3.s16(0x16), 3},
                           {sub_record_2.s16(2), 100},
                           {sub_record_3.s16(2), 200}},
              {},
              {},
              {{sequence_value, 4}, {sequence, 20}}},
             {"the pace quickens from 5",
              at(3) + Values{{fall_reach, 4}, {fall_counter, 31}, {self.u16(0x62), 31}},
              {},
              {},
              {{fall_reach, 5}, {self.u16(0x62), 15}}},
             {"and again from 8",
              at(3) + Values{{fall_reach, 7}, {fall_counter, 15}, {self.u16(0x62), 15}},
              {},
              {},
              {{fall_reach, 8}, {self.u16(0x62), 7}}},
             {"settles", at(4), {}, {}, only({{countdown, 20}, {sequence_value, 5}})},
             {"counts out",
              at(5) + Values{{countdown, 1}},
              {},
              {},
              only({{countdown, 0}, {sequence_value, 6}, {sequence, 21}})},
         });
}

// A landing reads the limit once, for its test and the store, and the pace stores its count before it reads the mask.
TEST(LinkedPartMotion, ReadsInTurn) {
    // Between the etc markers the accesses must follow one another exactly. The new speed is
    // stored before the limit is loaded, and the position is written once, as 100 and not first as
    // the overshooting sum. Reading the limit a second time, or the mask before the counter is
    // stored, fails the row even though the final memory would be the same.
    play({"stage-d-03", 0x8012BF34, {self}, row},
         {{.name = "lands",
           .given =
               at(3)
               + Values{{fall_reach, 2}, {sub_record_2.s16(2), 95}, {sub_record_2.s16(0x12), 10}, {self.u16(0x62), 31}},
           .answers = {resident_8003116C, answered},
           .accesses = {etc, store(sub_record_2.u16(0x12)), load(mem.u16(entries + 32 + 4)), load(sub_record_2.u16(2)),
                        store(sub_record_2.u16(2), 100), load(sub_record_2.u16(0x16)), resident_80074590, etc,
                        load(fall_counter), store(fall_counter), load(self.u16(0x62)), etc}}});
}

}  // namespace
}  // namespace test
