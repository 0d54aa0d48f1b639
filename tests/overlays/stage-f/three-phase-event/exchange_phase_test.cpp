/*
 * Steps the exchange phase through its sub-states 0 to 4, which start three sequences in turn and
 * then hand the object on to phase 1. The function jumps through a table of case addresses in
 * memory, and sequence status 0xFF is what lets sub-states 2, 3 and 4 move on. The two closing
 * calls end each frame that stays inside the function, including one whose sub-state is past the
 * table.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link_15 = record(1), link_14 = record(2), stack_page = record(3);
constexpr Address exchange_phase = 0x80120120;
constexpr Address resident_80041718 = 0x80041718, resident_8007778C = 0x8007778C, resident_80042354 = 0x80042354,
                  resident_80040D68 = 0x80040D68, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C;
constexpr Place phase_sub_state = self.u8(5), request_byte = self.u8(1), event_code = self.u8(0x2B),
                sequence_status = self.u8(0x70), phase_0_flag = self.u8(0x47), flag_byte_28 = self.u8(0x28),
                link_count = self.u8(9), link_copy = self.u8(8);
// Order matters here: resident_80041098 comes before resident_8004190C, and both come after the
// sub-state's own calls.
const Calls closing{{resident_80041098, self}, {resident_8004190C, self}};
// One word for each sub-state from 0 to 4. The word for sub-state 1 is at 0x801098D4, which the
// last row of Exchange replaces to show that the jump follows memory.
const Values cases{{mem.u32(0x801098D0), {0x80120160, 0x801201B4, 0x801201EC, 0x80120228, 0x80120270}}};

// Count and copy start equal, so storing the count into the copy leaves no change for a row to
// list. A count of 2 also keeps clear of the case for 16 links, which ExchangeEnds covers.
Values at(int s) { return {{phase_sub_state, s}, {link_count, 2}, {link_copy, 2}}; }

TEST(ThreePhaseEventActor, Exchange) {
    // Bit 0x80 of +0x28 is cleared before the first call: 0xC1 becomes 0x41. Event code 3 alone
    // moves sub-state 1 on, as the first row does with an answer of 0 from resident_8007778C,
    // while the second stays put with an answer of 1 and event code 2. In sub-state 2 the status
    // 0xFE still counts as playing.
    play(
        {"stage-f-01", exchange_phase, {self}, cases + Values{{flag_byte_28, 0xC1}}},
        {
            {"set up, then waiting in the same frame",
             at(0) + Values{{event_code, 3}},
             {},
             Calls{{resident_80041718, self, 23, 0, with({flag_byte_28, 0x41})},
                   {resident_8007778C, self},
                   {resident_80042354, 1, 3, with({phase_0_flag, 1})},
                   {resident_80040D68, self, 0x80133B70}}
                 + closing,
             only({{self.u16(0x56), 2048},
                   {self.u16(0x2E), 5900},
                   {self.u16(0x32), -3340},
                   {self.u16(0x36), 11543},
                   {self.u8(0x7B), 23},
                   {flag_byte_28, 0x41},
                   {phase_0_flag, 1},
                   {sequence_status, 2},
                   {phase_sub_state, 2}})},
            {"resident_8007778C's answer does not matter",
             at(1) + Values{{event_code, 2}},
             {resident_8007778C, 1},
             Calls{{resident_8007778C, self}} + closing,
             only()},
            {"the phase-0 flag goes to the request byte, and resident_80077E7C runs",
             at(2) + Values{{phase_0_flag, 1}, {sequence_status, 0xFF}},
             {},
             Calls{{resident_80077E7C, self}, {resident_80040D68, self, 0x80133C00}} + closing,
             only({{request_byte, 1}, {sequence_status, 2}, {phase_sub_state, 3}})},
            {"without the phase-0 flag the request byte gets 0 and resident_80077E7C is skipped",
             at(2) + Values{{request_byte, 5}, {sequence_status, 0xFE}},
             {},
             closing,
             only({request_byte, 0})},
            {"the third sequence",
             at(3) + Values{{sequence_status, 0xFF}},
             {},
             Calls{{resident_80077E7C, self, with({request_byte, 1})}, {resident_80040D68, self, 0x80133CF0}} + closing,
             only({{request_byte, 1}, {sequence_status, 2}, {phase_sub_state, 4}})},
            {"the second still plays",
             at(3) + Values{{sequence_status, 2}},
             {},
             Calls{resident_80077E7C} + closing,
             only({request_byte, 1})},
            {"past the cases", at(5), {}, closing, only()},
            {.name = "a case that the host runs",
             .given = at(1) + Values{{mem.u32(0x801098D4), 0x80190000}},
             .calls = {},
             .exit = 0x80190000},
        });
}

TEST(ThreePhaseEventActor, ExchangeEnds) {
    // With 16 links the last word is at 0xC0 + 4 * 15 = 0xFC. link_14 stands below it, so a write
    // to the wrong sub-record after the count drops to 15 would show.
    const Values sixteen_links{
        {phase_sub_state, 4}, {link_count, 16}, {self.u32(0xFC), link_15}, {self.u32(0xF8), link_14}};
    // The ending sets bit 0x80 of +0x28 again, which sub-state 0 had cleared, and puts 1 in +0x5E
    // so that the behaviour's next frame goes to the scripted event. The link is given back before
    // the test for 16, so that frame writes no halves.
    play({"stage-f-01",
          exchange_phase,
          {self},
          cases + sixteen_links
              + Values{{mem.u32(0x800E7E74), stack_page + 0x40}, {mem.u16(0x800ED098), 1}, {flag_byte_28, 0x01}}},
         {
             {"the last link goes back; the count is already lower for the two halves",
              {sequence_status, 0xFF},
              {},
              closing,
              only({{link_count, 15},
                    {link_copy, 15},
                    {mem.u16(0x800ED098), 2},
                    {mem.u32(0x800E7E74), stack_page + 0x3C},
                    {stack_page.u32(0x3C), link_15},
                    {self.u8(0x5E), 1},
                    {self.u8(6), 0},
                    {phase_sub_state, 0},
                    {flag_byte_28, 0x81}})},
             {"while the link count is 16, link word +0xFC's sub-record gets its two halves",
              {sequence_status, 2},
              {},
              closing,
              only({{link_15.u16(10), 64}, {link_15.u16(12), 3600}, {link_copy, 16}})},
         });
}

}  // namespace
}  // namespace test
