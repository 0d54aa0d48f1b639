/*
 * Drives one object made of four parts through its routine at 0x80119570. State 0 builds the parts
 * or gives up with state 3. State 1 first calls resident_8007778C and then runs a handler chosen
 * from a table by sub_state. From the opening check the object goes on to a wait and then a
 * turning phase, to an activation, or straight to sub-state 10, where it rests. story_step and the
 * progress bytes choose the way.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), p2 = record(3), p3 = record(4), p = record(5),
                 q = record(6);
constexpr Address behave = 0x80119570;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_80074590 = 0x80074590,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_8007A624 = 0x8007A624;
// story_step is compared against limits, not single values: 11 ends the wait and 13 ends the
// turning, while 200 still counts as past 13. carrier_announcement holds an address that the
// turning handler follows, with 0 for none.
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), object_stack_count = mem.s16(0x800ED098),
                story_step = mem.u8(0x800BF9D6), carrier_announcement = mem.u32(0x800BF860),
                progress_800BFA4B = mem.u8(0x800BFA4B);

/// The handler table as the handlers' own values of byte +5 read it.
const Values handlers{{mem.u32(0x80109624),
                       {0x80119714, 0x801197AC, 0x801197F8, 0x801199A4, 0x801198AC, 0x801199A4, 0x801199A4, 0x801199A4,
                        0x801199A4, 0x801199A4, 0x801199A4}}};
// An object that is already built: state 1, with the four part addresses at +0xC0, so the later
// tests can start in any sub-state without a set-up pass.
const Values built = handlers + Values{{state, 1}, {self.u32(0xC0), {p0, p1, p2, p3}}};

TEST(TriggeredFourPart, BuildsItsFourParts) {
    // Four rows of five halfwords. The first of a row goes behind the next three, so 1, 2, 3, 4 is
    // stored in the part as 2, 3, 4, 1, followed by three zeros. The fifth, 50 to 53, is the last
    // argument of resident_80051B04.
    const Values layout{
        {mem.u16(0x80133070), {1, 2, 3, 4, 50, 11, 12, 13, 14, 51, 21, 22, 23, 24, 52, 31, 32, 33, 34, 53}},
        {object_stack_count, 4}};
    // resident_8007AAE8 hands out p0 to p3 in turn. A count of 4 is just enough; with 3, no record
    // is taken at all and state 3 sends the object to resident_8007A624 on the next pass. Byte +8
    // is set to 4 even then, so it doesn't prove that parts exist.
    play({"stage-f", behave, {self}, layout, {{resident_8007AAE8, {p0, p1, p2, p3}}}},
         {
             {"four parts from the layout",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, p0, 12, 50},
               resident_8007AAE8,
               {resident_80051B04, p1, 12, 51},
               resident_8007AAE8,
               {resident_80051B04, p2, 12, 52},
               resident_8007AAE8,
               {resident_80051B04, p3, 12, 53}},
              {{state, 1},
               {self.u8(8), 4},
               {self.u8(9), 4},
               {self.u32(0xC0), {p0, p1, p2, p3}},
               {p0.u16(0), {2, 3, 4, 1, 0, 0, 0}},
               {p3.u16(0), {32, 33, 34, 31, 0, 0, 0}},
               {self.u16(0x54), {0, 2048, 0}}}},
             {"too few records left", {object_stack_count, 3}, {}, {}, only({{state, 3}, {self.u8(8), 4}})},
         });
}

TEST(TriggeredFourPart, OpeningCheckFollowsTheStoryStep) {
    // Below 13 the object goes to the wait. From 13 on it is armed only if byte 0x800BF937 is
    // nonzero and bit 0x04 of 0x800BFA4B is clear; otherwise it goes to sub-state 10. The table
    // has eleven words, for sub-states 0 to 10, and 11 must make no jump, as the word behind the
    // table doesn't belong to it. The word for sub-state 3 lies at 0x80109624 + 12 = 0x80109630.
    play({"stage-f", behave, {self}, built},
         {
             {"below 13 it only steps on", {story_step, 12}, {}, {resident_8007778C}, only({sub_state, 1})},
             {"13 with byte 0x800BF937 zero: done",
              {story_step, 13},
              {},
              {resident_8007778C, {resident_80051B04, p0, 12, 26}},
              only({sub_state, 10})},
             {"progress bit 0x04 at 0x800BFA4B set: done",
              {{story_step, 13}, {mem.u8(0x800BF937), 1}, {progress_800BFA4B, 4}},
              {},
              {resident_8007778C},
              only({sub_state, 10})},
             {"armed",
              {{story_step, 200}, {mem.u8(0x800BF937), 1}},
              {},
              {resident_8007778C, {resident_80051B04, p0, 12, 26}},
              only({{sub_state, 4}, {self.u8(0), 1}, {self.u16(0x80), {150, 300, 200, 400}}})},
             {"a nonzero answer of the per-actor step adds its second call",
              {{story_step, 12}},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_800517F8, self}}},
             {"no handler beyond the table", {sub_state, 11}, {}, {resident_8007778C}, only()},
             {.name = "a table word of another routine leaves to it",
              .given = {{sub_state, 3}, {mem.u32(0x80109630), nowhere}},
              .calls = {resident_8007778C},
              .holds = only(),
              .exit = nowhere},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"halted", {state, 2}, {}, {}, only()},
         });
}

TEST(TriggeredFourPart, WaitsAndTurnsPartsOneAndTwoByThePointerP) {
    // The handler goes from carrier_announcement to P, from P's word +0x38 to Q and reads Q's
    // halfword +2. p2 starts just below the 16-bit limit to show the wrap: 0xFFC0 + 0x80 is
    // 0x10040, which is kept as 0x0040.
    const Values turning{{sub_state, 2}, {carrier_announcement, p}, {p.u32(0x38), q},
                         {q.u16(2), 3},  {p2.u16(8), 0xFFC0},       {mem.u16(0x1F80017C), 0x10}};
    // The wait clears carrier_announcement as it ends, so an old value such as 0x1234 is never
    // followed as a pointer; the turning then does nothing until a new address appears. At
    // story_step 13 the angles of both parts go back to 0 instead of staying where the turn left
    // them, and the announcement is cleared again.
    play({"stage-f", behave, {self}, built},
         {
             {"the wait goes on", {{sub_state, 1}, {story_step, 10}}, {}, {resident_8007778C}, only()},
             {"the wait ends at 11",
              {{sub_state, 1}, {story_step, 11}, {carrier_announcement, 0x1234}},
              {},
              {resident_8007778C,
               {resident_80074590, 26, 27, 0, with({carrier_announcement, 0})},
               {resident_80051B04, p0, 12, 26}},
              only({{sub_state, 2}, {carrier_announcement, 0}})},
             {"the parts turn by P's record Q, with a paced resident_80074590 call",
              turning,
              {},
              {resident_8007778C, {resident_80074590, 133, 0, 0}},
              only({{p1.u16(8), 1024}, {p2.u16(8), 0x0040}})},
             {"no call between the paces",
              turning + Values{{mem.u16(0x1F80017C), 0x11}},
              {},
              {resident_8007778C},
              only({{p1.u16(8), 1024}, {p2.u16(8), 0x0040}})},
             {"the rotation ends at 13",
              turning + Values{{story_step, 13}},
              {},
              {resident_8007778C, resident_80074590},
              only({{p1.u16(8), 0}, {p2.u16(8), 0}, {carrier_announcement, 0}, {sub_state, 10}})},
             {"a P of 0 leaves the parts", {{sub_state, 2}, {story_step, 12}}, {}, {resident_8007778C}, only()},
         });
}

TEST(TriggeredFourPart, ActivationPlaysItsStateTable) {
    const Values armed = built + Values{{sub_state, 4}};
    // Makes the replaced resident_80041098 write 255 to +0x70 during the call. The handler must
    // therefore read that byte after the call to end in the same pass.
    const auto table_ends = sets({self.u8(0x70), 255});
    // Step 0 clears the trigger flag whether or not it accepts it: 1 starts the table and 5 is
    // dropped. Step 1 keeps the table running until byte 0x800BFADA is nonzero, then sets bit
    // 0x04, turning 1 into 5. This is the bit that the opening check reads, so an object built
    // later goes straight to sub-state 10 and isn't armed again.
    play({"stage-f", behave, {self}, armed},
         {
             {"triggered",
              {self.u8(0x2B), 1},
              {},
              {resident_8007778C, {resident_object_set_state_table, self, 0, 0x80133098}},
              only({{self.u8(0x70), 2}, {self.u8(0), 2}, {step, 1}, {self.u8(0x2B), 0}})},
             {"another trigger flag value is discarded",
              {self.u8(0x2B), 5},
              {},
              {resident_8007778C},
              only({self.u8(0x2B), 0})},
             {"step 1 with 0x800BFADA at 0 sets no bit",
              {step, 1},
              {},
              {resident_8007778C, {resident_80041098, self}},
              only()},
             {"the progress bit is set",
              {{step, 1}, {mem.u8(0x800BFADA), 1}, {progress_800BFA4B, 1}},
              {},
              {resident_8007778C, {resident_80051B04, p0, 12, 30}, {resident_80041098, self}},
              only({{progress_800BFA4B, 5}, {step, 2}})},
             {"the state table ends",
              {step, 2},
              {resident_80041098, table_ends},
              {resident_8007778C, resident_80041098, resident_80042310},
              only({{self.u8(0x70), 255}, {sub_state, 10}, {step, 0}})},
             {"another step", {step, 3}, {}, {resident_8007778C}, only()},
         });
}

}  // namespace
}  // namespace test
