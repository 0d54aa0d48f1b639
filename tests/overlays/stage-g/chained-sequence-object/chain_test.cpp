/*
 * Checks how an object plays a chain of up to five sequences, called links. A selector names the
 * current link, and a status of 255 means that its sequence has ended; the chaining routine then
 * either starts another link from the table or starts a closing sequence and enters state 3. While
 * a link still runs, the same routine counts its quiet runs in sub and uses that count to time
 * actions on a linked record. The last test covers the edge-triggered call that the fourth link
 * makes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), frame_record = record(2);
constexpr Address start_table = 0x80040D68, resident_80042354 = 0x80042354, run_pass_call = 0x8004190C,
                  resident_80074590 = 0x80074590, edge_call = 0x80123DA4, chaining = 0x8012396C;
// The linked record is reached through a global word that may be 0, not through a field of the
// object, so steps that write to it depend on that word being set.
constexpr Place mark = self.u8(3), state = self.u8(5), sub = self.u8(6), armed = self.s16(0x40),
                byte_46 = self.u8(0x46), heading = self.u16(0x56), selector = self.u8(0x5E), request = self.u8(0x70),
                status = self.u8(0x71), linked_ptr = mem.u32(0x800BF844), marks = mem.u8(0x800BF8FE),
                fourth_open = mem.u8(0x800BFAFE), second_open = mem.u8(0x800BFAFF);

// Indexed by the selector in words: link 1 takes the second entry, 0x8012C200, and link 3 takes
// 0x8012C400.
const Values sequences = {{mem.u32(0x8012C914), {0x8012C100, 0x8012C200, 0x8012C300, 0x8012C400, 0x8012C500}}};
// Continuing and closing both leave these two values: the count must restart for the next link's
// timed steps, and the request is raised along with each started sequence.
const Values started = {{sub, 0}, {request, 1}};

// Link 0 leads to 1 if the second is open, and link 1 leads to 3 if the fourth is open. Otherwise
// link 1 moves the selector to 2 but closes at once, and link 3 likewise moves it to 4, so the
// third and fifth links are not started from here. The selector is thus left on the link to resume
// with.
TEST(ChainedSequenceObject, AnEndedLinkLeadsToTheNextOrCloses) {
    const Values closed = started + Values{state, 3};
    // Sub starts at 6 and mark at 9 so that untouched fields can be told from cleared ones: the
    // third link's close leaves mark at 9, the second's sets 1 and the fourth's clears it. The end
    // of the first link ORs 2 into the progress byte, turning 0x11 into 0x13, whether or not the
    // second link is open.
    play(
        {"stage-g-01 stage-g-02", chaining, {self}, sequences + Values{{status, 255}, {state, 2}, {sub, 6}, {mark, 9}}},
        {
            {"the first link goes on to the second when it is open",
             {{selector, 0}, {second_open, 1}, {marks, 0x11}},
             {},
             {{start_table, self, 0x8012C200}},
             only(started + Values{{selector, 1}, {marks, 0x13}})},
            {"the first link closes when the second is shut, marking it played",
             {{selector, 0}, {marks, 0x11}},
             {},
             {{start_table, self, 0x800A3E58}},
             only(closed + Values{marks, 0x13})},
            {"the second link goes on to the fourth with resident_80042354",
             {{selector, 1}, {fourth_open, 1}},
             {},
             {{resident_80042354, 1, 3}, {start_table, self, 0x8012C400}},
             only(started + Values{selector, 3})},
            {"the second link closes at the third, marking the object",
             {selector, 1},
             {},
             {{start_table, self, 0x800A3E58}},
             only(closed + Values{{selector, 2}, {mark, 1}})},
            {"the third link closes", {selector, 2}, {}, {{start_table, self, 0x800A3E58}}, only(closed)},
            {"the fourth link closes at the fifth and clears the mark",
             {selector, 3},
             {},
             {{start_table, self, 0x800A3E58}},
             only(closed + Values{{selector, 4}, {mark, 0}})},
            {"the fifth link closes", {selector, 4}, {}, {{start_table, self, 0x800A3E58}}, only(closed)},
            {"so does a selector past the table", {selector, 9}, {}, {{start_table, self, 0x800A3E58}}, only(closed)},
            {.name = "a link's end stores the selector and the mark before the state, the count and the request",
             .given = {selector, 1},
             .stores = {{selector, 2}, {mark, 1}, {state, 3}, {sub, 0}, {request, 1}}},
            {.name = "the first link marks its progress byte before the next link starts",
             .given = {{selector, 0}, {second_open, 1}},
             .stores = {{marks, 2}, {selector, 1}, {sub, 0}, {request, 1}}},
        });
}

// Status 0 is a quiet run: it raises the request and increments sub before the link's step looks
// at it. A nonzero status other than 255, such as 7, leaves the count alone, but the step for the
// current count still runs.
TEST(ChainedSequenceObject, StepsOfALinkCountTheQuietRuns) {
    const Values with_link = {{linked_ptr, linked}, {heading, 0x0123}};
    // Because counting comes first, one run can pass several counts. With the fourth link at 2, a
    // quiet run makes it 3, the step for 3 marks the linked record and moves on to 4, and the step
    // for 4 copies the heading in the same run. The second link similarly goes from 0 to 1 and on
    // to 2, but it stays at 1 until a linked record exists.
    play({"stage-g-01 stage-g-02", chaining, {self}, with_link + Values{{state, 2}, {linked.u8(0x5F), 0x40}}},
         {
             {"a quiet run counts", {{status, 0}, {selector, 2}, {sub, 4}}, {}, {}, only({{request, 1}, {sub, 5}})},
             {"a busy run leaves the count", {{status, 7}, {selector, 2}, {sub, 4}}, {}, {}, only()},
             {"the second link turns the linked record at count 1",
              {{status, 0}, {selector, 1}, {sub, 0}},
              {},
              {},
              only({{request, 1}, {sub, 2}, {linked.u16(0x56), 3072}})},
             {"without a linked record the count stays",
              {{status, 0}, {selector, 1}, {sub, 0}, {linked_ptr, 0}},
              {},
              {},
              only({{request, 1}, {sub, 1}})},
             {"an ended link restarts the count, so no step runs",
              sequences + Values{{status, 255}, {selector, 0}, {second_open, 1}, {sub, 0}},
              {},
              {{start_table, self, 0x8012C200}},
              only({{selector, 1}, {marks, 2}, {sub, 0}, {request, 1}})},
             {"the fourth link animates at count 1",
              {{status, 7}, {selector, 3}, {sub, 1}},
              {},
              {{run_pass_call, self}},
              only()},
             {"and makes the edge-triggered call while byte +0x46 is 23",
              {{status, 7}, {selector, 3}, {sub, 1}, {byte_46, 23}},
              {},
              {{run_pass_call, self}, {edge_call, self}},
              only()},
             {"at count 3 it marks the linked record and leads it",
              {{status, 7}, {selector, 3}, {sub, 3}},
              {},
              {},
              only({{linked.u8(0x5F), 0x41}, {linked.u16(0x62), 32}, {sub, 4}, {linked.u16(0x56), 0x0123}})},
             {"from count 4 it leads it on every run",
              {{status, 7}, {selector, 3}, {sub, 4}},
              {},
              {},
              only({linked.u16(0x56), 0x0123})},
             {.name = "the marks go to the linked record in the text's order",
              .given = {{status, 0}, {selector, 3}, {sub, 2}},
              .stores = {{request, 1},
                         {sub, 3},
                         {linked.u8(0x5F), 0x41},
                         {linked.u16(0x62), 32},
                         {sub, 4},
                         {linked.u16(0x56), 0x0123}}},
             {"count 2 does nothing", {{status, 7}, {selector, 3}, {sub, 2}}, {}, {}, only()},
             {"count 5 does nothing", {{status, 7}, {selector, 3}, {sub, 5}}, {}, {}, only()},
             {"the first link takes no step", {{status, 7}, {selector, 0}, {sub, 1}}, {}, {}, only()},
         });
}

TEST(ChainedSequenceObject, TheResidentCallComesOncePerRise) {
    // The watched half is found through the pointer at +0x38, so it belongs to whichever frame
    // record the object currently points to.
    const Place watched = frame_record.u16(2);
    // A nonzero value fires only while armed and disarms in the same run; only a zero arms again.
    // A value that stays at 5 therefore makes one call, however many runs see it.
    play({"stage-g-01 stage-g-02", edge_call, {self}, {{self.u32(0x38), frame_record}}},
         {
             {"armed, a rise makes the call and disarms",
              {{armed, 1}, {watched, 5}},
              {},
              {{resident_80074590, 46, -12, -40}},
              only({armed, 0})},
             {"armed, a zero waits", {{armed, 1}, {watched, 0}}, {}, {}, only()},
             {"disarmed, a zero arms", {{armed, 0}, {watched, 0}}, {}, {}, only({armed, 1})},
             {"disarmed, a value held high stays quiet", {{armed, 0}, {watched, 5}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
