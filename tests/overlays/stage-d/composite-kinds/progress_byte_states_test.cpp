/*
 * Runs a twelve-state machine that reacts to a shared command byte, with the state kept in byte +5
 * of the record. Some states wait for a command, others call a resident routine on each pass until
 * it answers nonzero, and two of them time themselves with the halfword at +0x40. States 3 to 9
 * form a loop that returns to waiting in state 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The driver passes sub-record 1 as the second argument, but here given and sub_record_1 are
// separate records. A store through the wrong pointer therefore shows up.
constexpr Record self = record(0), given = record(1), sub_record_1 = record(2);
// calls counts up in state 2 and down in state 6, so each use must be preceded by a fresh value:
// command 2 clears it, and leaving state 5 loads 24.
constexpr Place state = self.u8(5), calls = self.s16(0x40), command_byte = mem.u8(0x800BF818);
constexpr Address resident_80074590 = 0x80074590, resident_80072FE0 = 0x80072FE0, resident_80073194 = 0x80073194,
                  resident_8007302C = 0x8007302C, resident_800730C8 = 0x800730C8;

// States 10 and 11 share the last entry, which only returns. State 12 is the first that must be
// refused before the table is read.
const Values table = {{mem.u32(0x80109D20),
                       {0x8012C71C, 0x8012C740, 0x8012C760, 0x8012C79C, 0x8012C838, 0x8012C850, 0x8012C86C, 0x8012C890,
                        0x8012C8A8, 0x8012C8D8, 0x8012C900, 0x8012C900}},
                      {self.u32(0xC4), sub_record_1}};

Values at(int s) { return {{state, s}}; }

// Taking a command does not always consume it: 2 and 3 are left in the byte, while 7, 8 and 9 are
// cleared.
TEST(ProgressByteStates, Steps) {
    // State 2 begins asking at 25, so 23 becomes 24 without a call and 24 becomes 25 with one. In
    // state 6 only a count that reaches 0 moves on: 1 ends it, while 0 wraps to -1 and stays. The
    // with() entries require the listed stores to be in memory before the call is made.
    play({"stage-d-03", 0x8012C6DC, {self, given}, table},
         {
             {"past the last state", at(12), {}, {}, only()},
             {"a state that only returns", at(10), {}, {}, only()},
             {"starts",
              {given.u16(0xA), 77},
              {},
              {{resident_80072FE0, self, given}},
              only({{state, 1}, {given.u16(0xE), 77}})},
             {"takes command 2 and leaves it standing",
              at(1) + Values{{command_byte, 2}, {calls, 9}},
              {},
              {},
              only({{state, 2}, {calls, 0}})},
             {"counts to 25", at(2) + Values{{calls, 23}}, {}, {}, only({calls, 24})},
             {"then asks until it is answered",
              at(2) + Values{{calls, 30}},
              {resident_80073194, 0},
              {{resident_80073194, self, given}},
              only({calls, 31})},
             {"answered",
              at(2) + Values{{calls, 24}},
              {resident_80073194, 1},
              {resident_80073194},
              only({{calls, 25}, {state, 3}})},
             {"command 3 sets bit 2 of +0xD and sub-record 1's +0x3F",
              at(3) + Values{{command_byte, 3}, {self.u8(0xD), 1}},
              {},
              {},
              only({{state, 4}, {self.u8(0xD), 5}, {sub_record_1.u8(0x3F), 200}})},
             {"unless byte 0x800BF817 is 2",
              at(3) + Values{{command_byte, 3}, {mem.u8(0x800BF817), 2}},
              {},
              {},
              only({state, 4})},
             {"command 7",
              at(3) + Values{{command_byte, 7}},
              {},
              {{resident_80074590, 23, 0, 0, with({{command_byte, 0}, {state, 6}})}},
              only({{command_byte, 0}, {state, 6}})},
             {"command 8",
              at(3) + Values{{command_byte, 8}},
              {},
              {{resident_80074590, 23, 0, 0}},
              only({{command_byte, 0}, {state, 9}})},
             {"no value that it takes", at(3) + Values{{command_byte, 9}}, {}, {}, only()},
             {"waits for resident_8007302C", at(5), {resident_8007302C, 0}, {{resident_8007302C, self, given}}, only()},
             {"resident_8007302C answers nonzero",
              at(5),
              {resident_8007302C, 1},
              {resident_8007302C},
              only({{calls, 24}, {state, 6}})},
             {"the countdown wraps from 0", at(6), {}, {}, only({calls, -1})},
             {"the countdown ends", at(6) + Values{{calls, 1}}, {}, {}, only({{calls, 0}, {state, 7}})},
             {"takes command 9", at(8) + Values{{command_byte, 9}}, {}, {}, only({{command_byte, 0}, {state, 9}})},
             {"back to waiting",
              at(9),
              {resident_800730C8, 1},
              {{resident_800730C8, self, given}, {resident_80074590, 24, 0, 0, with({state, 3})}},
              only({state, 3})},
         });
}

}  // namespace
}  // namespace test
