/*
 * Checks an actor that keeps a link to another record as a request byte in global memory asks for
 * it. While running, it makes, keeps or drops the link by comparing the posted index with its own
 * and by looking at the linked record's state. The request is used up by the call, except while
 * the main actor's byte +0x01 is 0. One table of rows serves the three modules that hold this
 * routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_8006EFF4 = 0x8006EFF4, resident_8007E038 = 0x8007E038, resident_8006F02C = 0x8006F02C,
                  resident_8006F04C = 0x8006F04C, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), link = self.u32(0x10), link_index = self.u8(0x46), byte_01 = self.u8(1);
// In these rows the request carries bit 0x40 and an index in its low bits: 0x45 asks for 5 and
// 0x47 for 7. 0x85 lacks bit 0x40 and so counts as no request, whatever its low bits say.
constexpr Place link_request = mem.u8(0x800BF840), object_gate_byte = mem.u8(0x1F800137),
                main_byte_01 = mem.u8(0x800E7E81);
constexpr Place linked_state = linked.u8(4);

const Values running{{state, 1}, {main_byte_01, 1}};

// Dropping a link writes 3 to the linked record's state, but only if that state is below 2;
// otherwise the word is cleared and the record left alone. A changed index just drops the old link
// in that call, and the new one has to wait for a later request. A failed link still stores its
// index, yet the link word stays 0, so the next request tries again. The link word is stored
// before resident_8006F02C is called, which also happens after a failure.
const Rows rows{
    {"set-up clears a posted request",
     {{state, 0}, {link_request, 0x45}, {byte_01, 1}},
     {},
     {},
     only({{state, 1}, {byte_01, 0}, {link, 0}, {link_index, 255}, {link_request, 0}})},
    {"a posted request makes the link",
     running + Values{{link_request, 0x45}},
     {resident_8007E038, linked},
     {resident_8006F04C,
      {resident_8006EFF4, 5},
      {resident_8007E038, 5, 0},
      {resident_8006F02C, 5, with({link, linked})}},
     only({{link, linked}, {link_index, 5}, {link_request, 0}})},
    {"the same request again changes nothing",
     running + Values{{link_request, 0x45}, {link, linked}, {link_index, 5}, {linked_state, 1}},
     {},
     {resident_8006F04C, {resident_8006EFF4, 5}},
     only({link_request, 0})},
    {"another index sets the old record's state to 3",
     running + Values{{link_request, 0x47}, {link, linked}, {link_index, 5}},
     {},
     {resident_8006F04C, {resident_8006EFF4, 7}},
     only({{linked_state, 3}, {link, 0}, {link_request, 0}})},
    {"a record at state 2 or more is forgotten untouched",
     running + Values{{link_request, 0x45}, {link, linked}, {link_index, 5}, {linked_state, 2}},
     {},
     {resident_8006F04C, resident_8006EFF4},
     only({{link, 0}, {link_request, 0}})},
    {"no request drops the link",
     running + Values{{link_request, 0x85}, {link, linked}},
     {},
     {resident_8006F04C},
     only({{linked_state, 3}, {link, 0}, {link_request, 0}})},
    {"resident_8006EFF4 answering nonzero drops the link",
     running + Values{{link_request, 0x45}, {link, linked}, {link_index, 5}},
     {resident_8006EFF4, 1},
     {resident_8006F04C, resident_8006EFF4},
     only({{linked_state, 3}, {link, 0}, {link_request, 0}})},
    {"a failed link asks again later",
     running + Values{{link_request, 0x43}},
     {resident_8007E038, 0},
     {resident_8006F04C, resident_8006EFF4, resident_8007E038, resident_8006F02C},
     only({{link_index, 3}, {link_request, 0}})},
    {"the main actor's byte +0x01 at 0 keeps the request",
     running + Values{{link_request, 0x45}, {main_byte_01, 0}},
     {},
     {resident_8006F04C},
     only()},
    {"object_gate_byte set drops the link before resident_8006F04C",
     running + Values{{link_request, 0x45}, {link, linked}, {object_gate_byte, 1}},
     {},
     {{resident_8006F04C, with({{linked_state, 3}, {link, 0}})}},
     only({{linked_state, 3}, {link, 0}, {link_request, 0}})},
    {"state 2 moves on",
     {{state, 2}, {link_request, 0x45}, {link, linked}},
     {},
     {},
     only({{state, 3}, {link_request, 0}})},
    {"state 3 calls resident_8007A624",
     {{state, 3}, {link_request, 0x45}},
     {},
     {{resident_8007A624, self}},
     only({link_request, 0})},
    {"a state beyond only clears", {{state, 9}, {link_request, 0x45}}, {}, {}, only({link_request, 0})},
    {.name = "reads the link word once to go by it",
     .given = running + Values{{link_request, 0x45}, {link, linked}, {link_index, 5}, {linked_state, 1}},
     .accesses = {etc, resident_8006EFF4, load(link), load(linked_state), load(link_index), store(link_request, 0),
                  etc}},
};

// The addresses differ by module, but the resident calls and the fields are the same, so a change
// to a row applies to all three.
TEST(LinkRequest, FollowsThePostedRequest) {
    play({"stage-f-01", 0x80115174, {self}}, rows);
    play({"stage-g-01", 0x8010A528, {self}}, rows);
    play({"stage-i-01", 0x801095C8, {self}}, rows);
}

}  // namespace
}  // namespace test
