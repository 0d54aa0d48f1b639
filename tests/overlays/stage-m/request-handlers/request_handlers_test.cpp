/*
 * Plays two handlers that take a pending request from a record's word at +0x6A, clear it and act
 * on its code. The same rows run against both, and a further test holds the point where they
 * differ, a gate byte in scratch memory. The last test enters the code 9 branch directly, with the
 * code already in a register.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address take_request_unless_blocked = 0x8010B444, take_request_unless_gated = 0x8010B4E4,
                  resident_80022D08 = 0x80022D08;
constexpr Place request_word = self.u16(0x6A), progress_800BF80D = mem.u8(0x800BF80D),
                progress_800BF81E = mem.u8(0x800BF81E), object_gate_byte = mem.u8(0x1F800137),
                direction_byte = self.u8(0x2B), heading = self.s16(0x56);

// A taken request clears both places, even when its code is then dropped.
const Values taken{{request_word, 0}, {progress_800BF81E, 0}};
const Values fixed_state{{self.u8(0), 3}, {self.u8(4), {2, 5, 0, 0}}};

// Bit 15 marks a request as pending and bits 8 to 11 carry the code, so 0xF7FF still counts as
// code 7. For code 9 the direction byte is the heading over 16 plus 0x80, cut to a byte: 0x0800
// gives 0x80 + 0x80 = 0x100, kept as 0, and -0x10 gives 0x7F.
const Rows shared_rows{
    {"no request", {request_word, 0x0700}, {}, {}, only()},
    {"held back by progress_800BF80D", {{request_word, 0x8700}, {progress_800BF80D, 0x80}}, {}, {}, only()},
    {"code 7 puts the record into a fixed state",
     {{request_word, 0x8700}, {progress_800BF81E, 1}, {self.u8(0), 1}, {self.u8(4), {9, 9, 9, 9}}},
     {},
     {},
     only(taken + fixed_state) + Values{{a1, 0x800BF808}}},
    {"other bits play no part", {request_word, 0xF7FF}, {}, {}, only(taken + fixed_state)},
    {"another code is cleared and dropped",
     {{request_word, 0x8800}, {progress_800BF81E, 1}, {a1, 7}},
     {},
     {},
     only(taken) + Values{{a1, 0}}},
    {"code 9 sets the direction byte half a turn from the heading and hands the record on",
     {{request_word, 0x8900}, {heading, 0}},
     {resident_80022D08, 0x55},
     {{resident_80022D08, self, 0, 1, 1, with({ra, any})}},
     only(taken + Values{{direction_byte, 0x80}}),
     0x55},
    {"the direction byte wraps",
     {{request_word, 0x8900}, {heading, 0x0800}},
     {},
     {resident_80022D08},
     only(taken + Values{{direction_byte, 0}})},
    {"a negative heading",
     {{request_word, 0x8900}, {heading, -0x10}},
     {},
     {resident_80022D08},
     only(taken + Values{{direction_byte, 0x7F}})},
};

TEST(StageMRequestHandlers, TakeAPendingRequest) {
    play({"stage-m-01", take_request_unless_blocked, {self}}, shared_rows);
    play({"stage-m-01", take_request_unless_gated, {self}}, shared_rows);
}

TEST(StageMRequestHandlers, OnlyOneWaitsForTheGate) {
    // The request word must stay whole here, so that a later call can still take it.
    play({"stage-m-01", take_request_unless_gated, {self}, {{request_word, 0x8700}, {object_gate_byte, 1}}},
         {{"the request stays", {}, {}, {}, only()}});
    play({"stage-m-01", take_request_unless_blocked, {self}, {{request_word, 0x8700}, {object_gate_byte, 1}}},
         {{"the gate is not looked at", {}, {}, {}, only(taken + fixed_state)}});
}

TEST(StageMRequestHandlers, TheCodeNineEntryTakesTheMaskedCode) {
    // No request word is given, as v1 already holds 0x0900; heading 0x100 gives 0x10 + 0x80 =
    // 0x90.
    play(
        {"stage-m-09", 0x8010B558, {}, {{v1, 0x0900}, {a0, self}, {heading, 0x100}}},
        {{"code 9", {}, {}, {{resident_80022D08, self, 0, 1, 1, with({ra, 0x8010B580})}}, only({direction_byte, 0x90})},
         {"another code returns", {v1, 0x0700}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
