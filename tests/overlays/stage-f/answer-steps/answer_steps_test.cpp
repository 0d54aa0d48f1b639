/*
 * Drives step routines that are called repeatedly on one record and answer 0 while they wait and 1
 * once they are done. Those that wait keep their step in the byte at +0x78, so a row sets that
 * byte to enter a step directly, and a value past the last step answers 0 and writes nothing. The
 * routines at 0x80121E04 and 0x80121E18 answer 1 on the first call and leave the byte alone. An
 * empty `only()` means that the call must change nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// linked and record_14 are one record under two names. No test uses both: the first is reached
// through the pointer at +0x38, the second through the one at +0x14.
constexpr Record self = record(0), linked = record(1), record_14 = record(1), scratch_record = record(2);
constexpr Record main{0x800E7E80};
constexpr Address resident_80041718 = 0x80041718, resident_80074590 = 0x80074590, resident_8004ED0C = 0x8004ED0C,
                  resident_8004EDDC = 0x8004EDDC, resident_80070F00 = 0x80070F00, resident_800708B4 = 0x800708B4,
                  resident_8004D650 = 0x8004D650;
constexpr Place step_byte = self.u8(0x78);

TEST(AnswerSteps, CopiesByte72) {
    play({"stage-f-01", 0x80120C30, {self}, {self.u8(0x72), 7}},
         {
             {"the first call copies +0x72 to +0x47", {}, {}, {}, only({{self.u8(0x47), 7}, {step_byte, 1}}), 0},
             {"the second answers 1", {step_byte, 1}, {}, {}, only(), 1},
             {"later phases answer 0", {step_byte, 2}, {}, {}, only(), 0},
         });
}

// Step 1 does not return when its wait ends. With the linked byte at 2 it stores step 2 and goes
// straight on to the test of +0x79, so a single call can make both resident calls and answer 1.
// Step 2 does not advance the byte, so the call with 23 and the answer 1 repeat on each later
// call.
TEST(AnswerSteps, WaitsForTheLinkedRecord) {
    const Values base{{self.u32(0x38), linked}, {self.u8(0x7B), 23}};
    const Place progress_800BF9D6 = mem.u8(0x800BF9D6);
    play({"stage-f-01", 0x80120C7C, {self}, base},
         {
             {"hands resident_80041718 45 and 4", {}, {}, {{resident_80041718, self, 45, 4}}, only({step_byte, 1}), 0},
             {"the linked record's byte +4 not 2", {step_byte, 1}, {}, {}, only(), 0},
             {"byte +4 at 2, +0x79 not 1",
              {{step_byte, 1}, {linked.u8(4), 2}},
              {},
              {{resident_80074590, 50, 0, 0}},
              only({{progress_800BF9D6, 5}, {step_byte, 2}}),
              0},
             {"byte +4 at 2 and +0x79 at 1, on one call",
              {{step_byte, 1}, {linked.u8(4), 2}, {self.u8(0x79), 1}},
              {},
              {resident_80074590, {resident_80041718, self, 23, 4}},
              only({{progress_800BF9D6, 5}, {step_byte, 2}}),
              1},
             {"each later call hands on byte +0x7B again",
              {{step_byte, 2}, {self.u8(0x79), 1}},
              {},
              {{resident_80041718, self, 23, 4}},
              only(),
              1},
             {"later phases", {{step_byte, 3}, {self.u8(0x79), 1}}, {}, {}, only(), 0},
         });
}

TEST(AnswerSteps, PutsTheMainActorIntoState33) {
    // Its three saved registers fill sp+16 to +27 of a 32-byte frame: the caller's word at sp stays.
    const Values state{{main.u8(4), 1}, {main.u8(5), 2},         {main.u8(6), 3},
                       {main.u8(7), 4}, {mem.u8(0x800BF81E), 1}, {stack.u32(0), 0x5A5A5A5A}};
    // With +0x6F clear, resident_8004ED0C must find byte +5 at 33, while the byte ends at 58. It
    // therefore holds 33 during that call and gets 58 afterwards, which is the value the next step
    // waits on.
    const Values taken{{mem.u8(0x800BF81E), 0}, {main.u8(4), 4}, {main.u8(5), 58},
                       {main.u8(6), 0},         {main.u8(7), 0}, {mem.u32(0x1F80023C), 0x00002104},
                       {main.u8(0x6F), 16},     {step_byte, 1},  {stack.u32(0), 0x5A5A5A5A}};
    const Rows rows{
        {"bits 0x180: 1 at once, nothing written", state + Values{{main.u16(0x17E), 0x0100}}, {}, {}, only(), 1},
        {"+0x6F clear", state, {}, {{resident_8004ED0C, 16, 0, with({main.u8(5), 33})}}, only(taken), 0},
        {"+0x6F set", state + Values{{main.u8(0x6F), 9}}, {}, {{resident_8004EDDC, 9, 16}}, only(taken), 0},
        {"waiting while +5 is 58", {{step_byte, 1}, {main.u8(5), 58}}, {}, {}, only(), 0},
        {"+5 at 33", {{step_byte, 1}, {main.u8(5), 33}}, {}, {}, only(), 1},
        {"later phases", {{step_byte, 2}, {main.u8(5), 33}}, {}, {}, only(), 0},
    };
    // The same rows run at two entry addresses, so both routines must keep the same behaviour, and
    // a change to one has to be matched in the other.
    play({"stage-f-01", 0x80121C64, {self}}, rows);
    play({"stage-f-01", 0x80125BAC, {self}}, rows);
}

TEST(AnswerSteps, PassesAPositionForTheScratchRecordAndSetsByte4OfTheRecordAt14) {
    // The scratch record is found through the pointer at 0x1F800214, and its byte +3 is what step
    // 1 waits on. The 77 in +0x4A is there so that the clearing to 0 at the end shows up as a
    // change.
    const Values base{{mem.u32(0x1F800214), scratch_record}, {scratch_record.u8(3), 1}, {self.u16(0x4A), 77}};
    play({"stage-f-01", 0x80121D58, {self}, base},
         {
             {"hands on the position",
              {},
              {},
              {{resident_80070F00, scratch_record, 1, frame(40) + 16,
                with({{(frame(40) + 16).s16(2), 8840},
                      {(frame(40) + 16).s16(6), -2850},
                      {(frame(40) + 16).s16(10), 14780}})},
               {resident_800708B4, 3}},
              {step_byte, 1},
              0},
             {"its byte +3 still set", {step_byte, 1}, {}, {}, only(), 0},
             {"its byte +3 at 0",
              {{step_byte, 1}, {scratch_record.u8(3), 0}},
              {},
              {{resident_800708B4, 1}},
              only({self.u16(0x4A), 0}),
              1},
             {"later phases", {{step_byte, 2}, {scratch_record.u8(3), 0}}, {}, {}, only(), 0},
         });
    play({"stage-f-01", 0x80121E04, {self}, {self.u32(0x14), record_14}},
         {{"byte +4 of the record at +0x14 to 3", {}, {}, {}, only({record_14.u8(4), 3}), 1}});
    play({"stage-f-01", 0x80121E18, {self}}, {{"hands on 50 and 1", {}, {}, {{resident_8004D650, 50, 1}}, only(), 1}});
}

}  // namespace
}  // namespace test
