/*
 * Tests how one record reacts to touching another, in three routines. The first marks the other
 * record on contact, the second claims it through shared memory words when the toucher faces it,
 * and the third walks the other object's segments and hands each to a handler chosen by its type.
 * Each has early refusals that skip its stores, and the expected result is then whatever the
 * failed test left in v0, so those odd numbers are part of the check. The claim routine is also
 * entered partway, as another routine does.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), first = record(2), second = record(3), third = record(4);
constexpr Address mark_on_contact = 0x8011281C, claim_when_facing = 0x80112864, walk_segments = 0x80112958,
                  resident_80022F04 = 0x80022F04, resident_8002300C = 0x8002300C,
                  carry_along_x_with_state_switch = 0x801108A0, carry_along_x = 0x80110AB8, carry_along_z = 0x80110C7C,
                  ramp_along_x_or_block = 0x80110E20, ramp_along_z_or_block = 0x80111184;
// The three claim places work together: claim_word says that a claim stands, claimed names the
// record and claim_code gives its code. A claim_word of 0x1000 already blocks a new claim, so a
// second contact cannot replace the first.
constexpr Place flag_bits = self.u16(0x17E), heading = self.u16(0x56), angle = mem.u16(0x1F80009C),
                claim_word = mem.s16(0x1F80018E), claimed = mem.u32(0x1F800184), claim_code = mem.u8(0x800BF840),
                object_gate_byte = mem.u8(0x1F800137);

TEST(StageGContactReactions, TheOtherRecordIsMarkedOnContact) {
    // The result is 2 with or without contact, so callers can tell a contact only from the marks
    // at +0 and +4. Flag bit 0x200 skips even the contact test.
    play({"stage-g-01 stage-g-02 stage-g-08", mark_on_contact, {self, other}, {}},
         {
             {"contact",
              {},
              {resident_80022F04, 1},
              {{resident_80022F04, self, other}},
              only({{other.u8(0), 2}, {other.u8(4), 2}}),
              2},
             {"no contact", {}, {resident_80022F04, 0}, {{resident_80022F04, self, other}}, only(), 2},
             {"flag bit 0x200", {flag_bits, 0x0200}, {}, {}, only(), 0x200},
         });
}

const Values claimed_values{{claim_word, 0x1200}, {claimed, other}, {claim_code, 75}};

TEST(StageGContactReactions, TheOtherRecordIsClaimedWhenFacing) {
    // The contact lies at 0x0A00; a heading of 0x0800 is 512 short of it, which still passes the facing test.
    const Calls met{{resident_8002300C, self, other, 40}};
    // The angle is used modulo 0x1000, so 0xFA00 becomes 0x0A00, the value also expected in a0.
    // The half-word at +0x80 of the other record is passed on as the third contact argument, 40.
    const Values facing{{other.s16(0x80), 40}, {angle, 0xFA00}, {heading, 0x0800}};
    // The facing limit is 512 units: 0x0A00 - 0x0800 = 512 passes, while 0x07FF (513 short) and
    // 0x0C01 (513 past) fail. State 31 may claim only the record that its +0x10 names as parent.
    play({"stage-g-01 stage-g-02 stage-g-08", claim_when_facing, {self, other}, facing},
         {
             {.name = "facing the contact",
              .answers = {resident_8002300C, 1},
              .calls = met,
              .holds = {{a0, 0xA00}},
              .result = 75,
              .stores = claimed_values},
             {"513 short of it", {heading, 0x07FF}, {resident_8002300C, 1}, met, only(), 31},
             {"513 past it", {heading, 0x0C01}, {resident_8002300C, 1}, met, only(), 31},
             {"no contact", {}, {resident_8002300C, 0}, met, only(), 0},
             {"flag bit 0x8000", {flag_bits, 0x8000}, {resident_8002300C, 1}, met, only(), 0x1F800000},
             {"claimed already", {claim_word, 0x1000}, {resident_8002300C, 1}, met, only(), 0xFA00},
             {"the gate set", {object_gate_byte, 3}, {resident_8002300C, 1}, met, only(), 3},
             {"bit 1 of the other's byte +0 set", {other.u8(0), 3}, {resident_8002300C, 1}, met, only(), 2},
             {"state 31, its parent",
              {{self.u8(5), 31}, {self.u32(0x10), other}},
              {resident_8002300C, 1},
              met,
              {},
              75,
              claimed_values},
             {"state 31, another parent",
              {{self.u8(5), 31}, {self.u32(0x10), first}},
              {resident_8002300C, 1},
              met,
              only(),
              0x1200},
         });
    // The flow controller enters past the first tests, with the caller's frame and registers as they stand.
    const Values caller{{stack.u32(16), {self, other, 0x80109000}},
                        {s0, self},
                        {s1, other},
                        {a0, 0xA00},
                        {v0, 0x1F800000},
                        {heading, 0x0800}};
    // The entry shares its caller's 32-byte frame, so the saved s0, s1 and return address must
    // stand at 16, 20 and 24 above sp. Both outcomes have to pop that frame and leave through
    // 0x80109000.
    play({"stage-g-01", 0x801128BC, {}, caller}, {
                                                     {.name = "claims and returns to the caller",
                                                      .holds = {{s0, self}, {s1, other}, {sp, stack + 32}},
                                                      .result = 75,
                                                      .stores = claimed_values,
                                                      .exit = 0x80109000},
                                                     {.name = "the gate set",
                                                      .given = {object_gate_byte, 1},
                                                      .holds = only({sp, stack + 32}),
                                                      .result = 1,
                                                      .exit = 0x80109000},
                                                 });
}

TEST(StageGContactReactions, EachSegmentRunsTheHandlerOfItsType) {
    // Three segments; the table leads types 0 to 4 to the five handlers, type 5 straight on.
    const Values object{
        {other.u8(8), 3},
        {other.u32(0xC0), {first, second, third}},
        {mem.u32(0x801093AC), {0x801129E4, 0x80112A00, 0x80112A1C, 0x80112A38, 0x80112A54, 0x80112A60}}};
    // Byte +0x3E of a segment is its type and selects the table word.
    const auto types = [](int a, int b, int c) {
        return Values{{first.u8(0x3E), a}, {second.u8(0x3E), b}, {third.u8(0x3E), c}};
    };
    // A nonzero answer from the handler with the state switch stops the walk and becomes its
    // result: 6 leaves the third segment without a call. The 9 answered by ramp_along_z_or_block
    // is ignored, and the walk still gives 0. The segment count is read again after each handler,
    // so dropping it from 3 to 1 during the first call ends the walk there. Types past the six
    // table words are skipped without a call.
    play({"stage-g-01 stage-g-02 stage-g-08", walk_segments, {self, other}, object},
         {
             {"the three carrying handlers, each answering 0",
              types(0, 1, 2),
              {},
              {{carry_along_x_with_state_switch, self, other, first},
               {carry_along_x, self, other, second},
               {carry_along_z, self, other, third}},
              only(),
              0},
             {"the two ramp handlers and a type that the table passes over",
              types(3, 4, 5),
              {ramp_along_z_or_block, 9},
              {{ramp_along_x_or_block, self, other, first}, {ramp_along_z_or_block, self, other, second}},
              only(),
              0},
             {"the first nonzero answer ends the walk",
              types(4, 0, 1),
              {carry_along_x_with_state_switch, 6},
              {ramp_along_z_or_block, {carry_along_x_with_state_switch, self, other, second}},
              only(),
              6},
             {"types past the table", types(9, 200, 255), {}, {}, only(), 0},
             {"a handler that drops the count",
              types(1, 1, 1),
              {carry_along_x, [](Machine& m) { m.set(other.u8(8), 1); }},
              {carry_along_x},
              {},
              0},
             {"the byte 0x1F80027A set", {mem.u8(0x1F80027A), 4}, {}, {}, only(), 4},
             {"the record's byte +0 at 7", {self.u8(0), 7}, {}, {}, only(), 7},
             {"no segments", {other.u8(8), 0}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
