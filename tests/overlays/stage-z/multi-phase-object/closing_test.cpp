// The end of the closing sequence: the linked records signalled, the fall-away, and the closing hold.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Both 0x8012.... addresses are routines run directly here; the driver test expects them as the
// calls made at driver_sub_state 2 and 3 of the fixed sequence. The resident ones are calls the
// routines are expected to make.
constexpr Address release_linked_parts = 0x801257E8, closing_hold = 0x80125A20, resident_80051B04 = 0x80051B04,
                  resident_8003116C = 0x8003116C;
constexpr Record record_800E8008{0x800E8008};
// Five different records, so that an expected call or byte shows which link it belongs to.
constexpr Record links[] = {record(2), record(3), record(4), record(5), record(6)};
// fine_y is the 32-bit word at +0x30 and so also covers the halfword at +0x32 that `placed` sets.
// Speeds enter it shifted left by 8 bits: a speed of 512 moves it by 0x20000.
constexpr Place fall_timer = self.u16(0x40), vertical_speed = self.s16(0x4A), fine_y = self.s32(0x30),
                angle_58 = self.u16(0x58), frame_shortening = mem.u32(0x800BF85C),
                progress_800BF9C9 = mem.u8(0x800BF9C9), byte_9C3 = mem.u8(0x800BF9C3), byte_841 = mem.u8(0x800BF841),
                main_byte_1EC = mem.u8(0x800E806C);

const Values placed{{self.s16(0x2E), 100}, {self.s16(0x32), 200}, {self.s16(0x36), 300}, {mem.s16(0x1F8000EE), -900}};
// Expected after a run that starts from `placed`: the three position halfwords are copied to
// +0x3A, +0x3E and +0x42, and the -900 at 0x1F8000EE arrives at +0x6C with its sign flipped.
const Values record_800E8008_values{{record_800E8008.u16(0x3A), 100}, {record_800E8008.u16(0x3E), 200},
                                    {record_800E8008.u16(0x42), 300}, {record_800E8008.s16(0x6C), 900},
                                    {record_800E8008.s16(0x6E), 128}, {record_800E8008.s16(0x70), 0}};

/// Link words from +0xC4 on, as many as `count` - 1, each naming the same record.
Values further_links(int count, Record linked) {
    Values words;
    // Starts at 1 so that the scene's own first link at +0xC0 stays in place. A count of 129 gives
    // k = 1 to 128, the last word at +0x2C0; a count of 1 gives no words.
    for (int k = 1; k < count; ++k) words += Values{self.u32(0xC0 + 4 * k), linked};
    return words;
}

TEST(PhaseObjectClosing, ReleasesItsLinkedPartsAndFallsAway) {
    // Byte +9 says 3 although five links are placed. The release signals all five regardless,
    // while the later marking obeys the count, which is why links[3] is expected to stay at 0.
    const Values linked{{self.u32(0xC0), {links[0], links[1], links[2], links[3], links[4]}},
                        {self.u8(9), 3},
                        {self.u16(0x7A), {100, 200, 300}},
                        {self.u16(0x60), 0xF00}};
    // The 7 at +0x2E makes the copy from +0x7A visible, since it must turn into 100. In the fall
    // the old speed moves fine_y before the acceleration is added: with both at 512, fine_y gains
    // 512 << 8 and the speed becomes 1024. The timer is lowered first and then tested, so 1 ends
    // the fall in that run. Marking moves driver_sub_state from 2 to 3, which hands over to the
    // closing hold. At step 3 the record at 0x800E8008 is still refreshed.
    play({"stage-z-01", release_linked_parts, {self}, linked + Values{{self.s16(0x2E), 7}}, {{resident_rand, 0x35}}},
         {{"signals its five links",
           {},
           {},
           {{resident_80051B04, links[0], 28, 0},
            {resident_80051B04, links[1], 28, 1},
            {resident_80051B04, links[2], 28, 2},
            {resident_80051B04, links[3], 28, 3},
            {resident_80051B04, links[4], 28, 4},
            resident_rand},
           {{self.u8(0), 2},
            {fall_timer, 15},
            {self.s16(0x50), 512},
            {vertical_speed, 0},
            {step_06, 1},
            {self.s16(0x2E), 100},
            {self.u16(0x56), 0x1300},
            {angle_58, 0x500},
            {record_800E8008.u16(0x3A), 100}}},
          {"falls away with the 1548 call",
           {{step_06, 1}, {fall_timer, 15}, {vertical_speed, 512}, {self.s16(0x50), 512}, {angle_58, 0x100}},
           {},
           {{resident_8003116C, 1548, self + 0x2C, -50}},
           {{fall_timer, 14},
            {self.s16(0x2E), 37},
            {vertical_speed, 1024},
            {fine_y, 512 << 8},
            {angle_58, 0x200},
            {step_06, 1}}},
          {.name = "falls away", .given = {{step_06, 1}, {fall_timer, 14}}, .holds = {{fall_timer, 13}, {step_06, 1}}},
          {"the fall timer reaching 0",
           {{step_06, 1}, {fall_timer, 1}},
           {},
           {resident_8003116C},
           {{fall_timer, 0}, {step_06, 2}}},
          {"marks its links",
           {{step_06, 2}, {driver_sub_state, 2}},
           {},
           {{resident_80074590, 16, 3, 0}, {resident_8003116C, 0, self + 0x2C, -50}},
           {{self.u8(0x0D), 4},
            {links[0].u8(0x3F), 72},
            {links[1].u8(0x3F), 48},
            {links[2].u8(0x3F), 48},
            {links[3].u8(0x3F), 0},
            {step_06, 0},
            {driver_sub_state, 3}}},
          {.name = "marks link 0 only",
           .given = {{step_06, 2}, {self.u8(9), 1}},
           .holds = {{links[0].u8(0x3F), 72}, {links[1].u8(0x3F), 0}}},
          // The count is a byte that is compared as a signed word: a count of 129 marks links 1 to 128 as well, not
          // none.
          {.name = "marks 129 links",
           .given = Values{{step_06, 2}, {self.u8(9), 129}} + further_links(129, links[4]),
           .holds = {{links[0].u8(0x3F), 72}, {links[4].u8(0x3F), 48}}},
          {.name = "beyond its steps", .given = {{step_06, 3}, {placed}}, .holds = only(record_800E8008_values)}});
}

TEST(PhaseObjectClosing, HoldsAndMovesTheProgressByte) {
    // The set-up leaves 19 in the wait counter, and a run ends the wait when its decrement gives
    // exactly 0; starting from 0 it wraps to 0xFFFF and the step stays 1. The byte at 0x800BF9C9
    // becomes 255 only if it was 63. That 255 matters in the final step: with it, byte_841 and the
    // gate are left alone, while with 7 byte_841 is cleared. The gate is then cleared if
    // 0x800BF9C3 is 0 or has bit 0x80, and kept for a value such as 5.
    play({"stage-z-01",
          closing_hold,
          {self},
          placed
              + Values{{frame_shortening, 4},
                       {progress_800BF9C9, 63},
                       {byte_841, 1},
                       {object_gate_byte, 1},
                       {main_byte_1EC, 8}}},
         {{"sets up",
           {},
           {},
           {{resident_80077C40, self, table_80142108, 0, 1, with({step_06, 1})}},
           Values{{step_06, 1}, {angle_58, 0}, {wait_counter, 19}} + record_800E8008_values},
          {.name = "waits",
           .given = {{step_06, 1}, {wait_counter, 18}},
           .holds = only(Values{{wait_counter, 17}} + record_800E8008_values)},
          {"with a resident_80074590 call",
           {{step_06, 1}, {wait_counter, 17}},
           {},
           {{resident_80074590, 16, 3, 0}},
           {wait_counter, 16}},
          {.name = "the wait ends",
           .given = {{step_06, 1}, {wait_counter, 1}},
           .holds = {{wait_counter, 0}, {step_06, 2}, {frame_shortening, 5}, {progress_800BF9C9, 255}}},
          {.name = "the wait ends, 0x800BF9C9 other than 63",
           .given = {{step_06, 1}, {wait_counter, 1}, {progress_800BF9C9, 7}},
           .holds = {{frame_shortening, 5}, {progress_800BF9C9, 7}}},
          {.name = "the wait counter wrapping from 0",
           .given = {{step_06, 1}, {wait_counter, 0}},
           .holds = {{wait_counter, 0xFFFF}, {step_06, 1}}},
          {.name = "the final step",
           .given = {{step_06, 2}, {progress_800BF9C9, 255}},
           .holds = only({{step_06, 3}, {main_byte_1EC, 0}})},
          {.name = "the final step, bit 0x80 of 0x800BF9C3",
           .given = {{step_06, 2}, {progress_800BF9C9, 7}, {byte_9C3, 0x81}},
           .holds = only({{step_06, 3}, {main_byte_1EC, 0}, {byte_841, 0}, {object_gate_byte, 0}})},
          {.name = "the final step, with 0x800BF9C3 at 0",
           .given = {{step_06, 2}, {progress_800BF9C9, 7}, {byte_9C3, 0}},
           .holds = {{object_gate_byte, 0}}},
          {.name = "the final step, the gate kept",
           .given = {{step_06, 2}, {progress_800BF9C9, 7}, {byte_9C3, 5}},
           .holds = {{object_gate_byte, 1}, {byte_841, 0}}},
          {.name = "step 3, done", .given = {step_06, 3}, .calls = {}, .holds = only()}});
}

}  // namespace
}  // namespace test::phase_object
