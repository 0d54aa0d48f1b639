/*
 * Tests two spawners that run as state machines on byte +4 of their own record and request pieces
 * through resident_800310F4. State 0 sets up the counters, state 1 counts and spawns, and state 3
 * passes the record to resident_8007A624; state 4 does nothing. The first spawner looks up its
 * frame count in a table of code addresses, while the second fires bursts at certain counts and
 * then has a further counting state. Both fill the records they get in the way placed() describes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1), other = record(2), layouts = Record{0x80140298};
constexpr Address resident_800310F4 = 0x800310F4, resident_8007A624 = 0x8007A624;
// The last two names are the same word at +0x54: the first spawner counts frames in it, and the
// second adds 682 to it.
constexpr Place main_state = self.u8(4), frame_count = self.u32(0x54), word_54 = self.u32(0x54);

// Expected state of a placed piece: position and angles as halfwords, -300 at +0x32 and bit 0x80
// added to byte +0x28, which the tests start at 1, giving 0x81.
Values placed(Record record, s32 x, s32 y, s32 z, s32 a, s32 b, s32 c) {
    return {{record.s16(0x32), -300},
            {record.s16(0x2C), {x, y, z}},
            {record.s16(0x48), {a, b, c}},
            {record.u8(0x28), 0x81}};
}

// The count is raised first and the new value looked up, so a count of 439 acts as 440. That is
// the first scheduled value; 492 takes word 492 - 440 = 52, the last one set here, and 504 ends
// the state.
TEST(ScheduledSpawner, PlacesThePiecesOfItsSchedule) {
    constexpr Place schedule = mem.u32(0x8010A1D0);
    // The layout sits at byte 16 * 3 = 48, in the fourth 16-byte block. Its fourth and eighth
    // halfwords are 99 and must not turn up in the piece, which shows that they are skipped.
    const Values running = {{main_state, 1},
                            {made.u8(0x28), 1},
                            {layouts.s16(16 * 3), {10, 20, 30, 99, 40, 50, 60, 99}},
                            {schedule, 0x8013882C},
                            {mem.u32(0x8010A1D0 + 4 * 52), 0x8013885C}};
    // The table words are jump targets: 0x8013882C places a piece from that layout, 0x8013885C
    // places none, and an address of no case leaves the routine. When the request gets 0 the count
    // still moves on, so that piece is dropped and not retried.
    play({"stage-z-01", 0x80138758, {self}, running, {{resident_800310F4, made}}},
         {
             {"starts",
              {fill(self + 4, 3, 0xEE), fill(self + 0x50, 8, 0xEE), {main_state, 0}},
              {},
              {},
              only({{main_state, 1}, {self.u8(5), {60, 0}}, {self.u32(0x50), {0, 1}}})},
             {"before the schedule", {frame_count, 438}, {}, {}, only({frame_count, 439})},
             {"a piece",
              {frame_count, 439},
              {},
              {{resident_800310F4, 1552, -30}},
              only(Values{{frame_count, 440}} + placed(made, 10, 20, 30, 40, 50, 60))},
             {"none scheduled", {frame_count, 491}, {}, {}, only({frame_count, 492})},
             {"after the schedule", {frame_count, 492}, {}, {}, only({frame_count, 493})},
             {"none made", {frame_count, 439}, {resident_800310F4, 0}, {resident_800310F4}, only({frame_count, 440})},
             {"ends", {frame_count, 503}, {}, {}, only({{frame_count, 504}, {main_state, 2}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the last state", {main_state, 4}, {}, {}, only()},
             {.name = "a word of no case", .given = {{schedule, 0x80120000}, {frame_count, 439}}, .exit = 0x80120000},
         });
}

// Follows the counter in byte +5 through the bursting state, which ends at 20, and then the next
// one, which ends at 12.
TEST(BurstSpawner, SendsTwoBurstsAsItsLevelRises) {
    const Values here = {
        {self.s16(0x2C), {1, 2, 3}}, {self.s16(0x48), {4, 5, 6}}, {made.u8(0x28), 1}, {other.u8(0x28), 1}};
    // Nine requests make a burst. The second argument, -30, is given for the first two and left
    // unchecked for the other seven.
    const Calls burst = {{resident_800310F4, 1550, -30}, {resident_800310F4, 1553, -30}, {resident_800310F4, 1553},
                         {resident_800310F4, 1553},      {resident_800310F4, 1553},      {resident_800310F4, 1553},
                         {resident_800310F4, 1553},      {resident_800310F4, 1553},      {resident_800310F4, 1553}};
    // A burst depends on the low four bits of the raised count: 3 matches, and so does 23, as 23
    // AND 0xF = 7. Answers of 0 don't cut a burst short; the fourth request still gets `other`
    // after two failures. In state 2 a count of 11 is below 12, so 682 is added, 100 + 682 = 782,
    // but 12 moves to state 3 without adding. The count is one byte, so 255 becomes 0 and is again
    // below 12.
    play({"stage-z-01", 0x80138904, {self}, here},
         {
             {"starts",
              {main_state, 0},
              {},
              {},
              only({{main_state, 1}, {self.u8(5), 1}, {word_54, 0}, {self.u8(1), 1}, {self.u32(0x50), 0x00103C10}})},
             {.name = "the burst at count 3",
              .given = {{main_state, 1}, {self.u8(5), 2}, {self.u16(0x50), 0x3C00}},
              .answers = {resident_800310F4, {made, 0, 0, other, 0}},
              .calls = burst,
              .holds = only(placed(made, 1, 2, 3, 4, 5, 6) + placed(other, 1, 2, 3, 4, 5, 6)
                            + Values{{self.u8(5), 3}, {self.u8(1), 1}, {self.u32(0x50), 0x00105A10}})},
             {"the burst at count 23 (AND 0xF = 7)",
              {{main_state, 1}, {self.u8(5), 22}},
              {resident_800310F4, 0},
              burst,
              {}},
             {"stops bursting",
              {{main_state, 1}, {self.u8(5), 19}, {self.u16(0x50), 0x8000}},
              {},
              {},
              only({{self.u8(5), 0}, {main_state, 2}, {self.u8(1), 1}, {self.u32(0x50), 0x0010FC10}})},
             {"adds 682 to +0x54",
              {{main_state, 2}, {self.u8(5), 10}, {word_54, 100}},
              {},
              {},
              only({{self.u8(5), 11}, {self.u8(1), 1}, {word_54, 782}})},
             {"stops counting", {{main_state, 2}, {self.u8(5), 11}}, {}, {}, only({{self.u8(5), 12}, {main_state, 3}})},
             {"a count that wraps to 0 goes on counting",
              {{main_state, 2}, {self.u8(5), 255}, {word_54, 100}},
              {},
              {},
              only({{self.u8(5), 0}, {self.u8(1), 1}, {word_54, 782}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the last state", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
