/*
 * Runs routines of stage-f-01 that take one offered value and move an object through three
 * sub-states, and checks their calls, stores and results. Sub-state 0 waits for event code 3 or an
 * offer that acceptance_check takes, 1 waits for the first sequence to end and starts a second
 * one, and 2 updates the progress byte and returns to 0. The progress byte at +0x5E links the
 * steps: acceptance sets it to 2 or 3, it picks the second sequence, and the last step turns it
 * into 1 or 4.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), answered = record(1);
constexpr Address resident_80040D68 = 0x80040D68, resident_8006FB0C = 0x8006FB0C, resident_8004D4F4 = 0x8004D4F4,
                  acceptance_check = 0x8011DEB8;
// Branch targets inside acceptance_check. A value reaches one of them through the table, and
// common_exit is also played on its own below.
constexpr Address outcome_3 = 0x8011DF18, outcome_2 = 0x8011DF24, refuse = 0x8011DF30, common_exit = 0x8011DF40;
constexpr Place sub_state = self.u8(5), event = self.u8(0x2B), progress_byte = self.u8(0x5E),
                offered_value = self.u16(0x60), sequence_status = self.u8(0x70), sequence_flags = self.u8(0x71),
                main_17E = mem.u16(0x800E7FFE), progress_800BF80A = mem.u8(0x800BF80A), offered = mem.u8(0x800BF80B),
                progress_800BF844 = mem.u32(0x800BF844), progress_800BF913 = mem.u8(0x800BF913);

/// The outcome table of the values 89 to 104: the first writes 3 into +0x5E, the second 2, the third is refused, the
/// fourth taken without a further write, and so on.
Values outcome_table() {
    Values table;
    for (u32 i = 0; i < 16; ++i) {
        // Entry i serves value 89 + i, and the four targets repeat: 91 has i = 2 and is refused,
        // while 104 has i = 15, and 15 % 4 = 3 gives common_exit.
        const Address outcomes[] = {outcome_3, outcome_2, refuse, common_exit};
        table = table + Values{{mem.u32(0x80109784 + 4 * i), outcomes[i % 4]}};
    }
    return table;
}

// An offer that passes every condition, so a row need change just one value to show what that
// value decides. The offered_value of 7 is neither a value on offer nor 0xFFFF, so both a store
// and its absence show.
const Values offer =
    outcome_table() + Values{{event, 2}, {progress_800BF80A, 1}, {offered, 89}, {progress_byte, 1}, {offered_value, 7}};

// Code 3 starts the sequence at 0x801333F0, an accepted offer the one at 0x80133418. The bits of
// +0x17E and progress_800BF80A are tested before acceptance_check, as those rows expect no call to
// it. A refusal leaves sub_state alone. The answer of resident_8006FB0C is kept in
// progress_800BF844 even when it is 0, but +0x5E of the answered record is cleared only for a
// nonzero answer.
TEST(ValueAcceptor, WaitsForEventCode3OrAnAcceptedOffer) {
    // acceptance_check really runs here, so its stores to offered_value and progress_byte count
    // among those of its caller.
    play({"stage-f-01", 0x8011DC14, {self}, {}, {{acceptance_check, runs}}},
         {
             {"code 3 needs nothing else",
              {{event, 3}, {progress_byte, 4}, {offered_value, 7}},
              {},
              {{resident_80040D68, self, 0x801333F0}},
              only({{sequence_status, 1}, {sub_state, 1}})},
             {"an offer of 89 is taken with outcome 3",
              offer,
              {resident_8006FB0C, answered},
              {{acceptance_check, self}, {resident_8006FB0C, self, 89}, {resident_80040D68, self, 0x80133418}},
              only({{offered_value, 89},
                    {progress_byte, 3},
                    {progress_800BF844, answered},
                    {answered.u8(0x5E), 0},
                    {sequence_status, 1},
                    {sub_state, 1}}),
              any,
              {{offered_value, 89},
               {progress_byte, 3},
               {progress_800BF844, answered},
               {answered.u8(0x5E), 0},
               {sequence_status, 1},
               {sub_state, 1}}},
             {"resident_8006FB0C answers 0",
              offer + Values{{offered, 90}},
              {resident_8006FB0C, 0},
              {acceptance_check, {resident_8006FB0C, self, 90}, {resident_80040D68, self, 0x80133418}},
              only({{offered_value, 90},
                    {progress_byte, 2},
                    {progress_800BF844, 0},
                    {sequence_status, 1},
                    {sub_state, 1}})},
             {"refused by the table",
              offer + Values{{offered, 91}},
              {},
              {acceptance_check},
              only({offered_value, 0xFFFF})},
             {"104, the last entry, is taken without a further write",
              offer + Values{{offered, 104}},
              {},
              {acceptance_check, resident_8006FB0C, resident_80040D68},
              only({{offered_value, 104}, {progress_800BF844, 0}, {sequence_status, 1}, {sub_state, 1}})},
             {"88 is out of range",
              offer + Values{{offered, 88}},
              {},
              {acceptance_check},
              only({offered_value, 0xFFFF})},
             {"105 is out of range",
              offer + Values{{offered, 105}},
              {},
              {acceptance_check},
              only({offered_value, 0xFFFF})},
             {"while byte 0x800BF913 reads 0xFF",
              offer + Values{{progress_800BF913, 0xFF}},
              {},
              {acceptance_check},
              only()},
             {"while the main actor has bit 0x200 of +0x17E", offer + Values{{main_17E, 0x0200}}, {}, {}, only()},
             {"while the main actor has bit 0x8000 of +0x17E", offer + Values{{main_17E, 0x8000}}, {}, {}, only()},
             {"while progress_800BF80A is 0", offer + Values{{progress_800BF80A, 0}}, {}, {}, only()},
             {"while progress_800BF80A is 2", offer + Values{{progress_800BF80A, 2}}, {}, {}, only()},
             {"another code", {event, 1}, {}, {}, only()},
         });
}

// The result is 1 for a value taken and 0 for one refused. A refused value leaves 0xFFFF in
// offered_value, while 0xFF at 0x800BF913 ends the check before it stores anything.
TEST(ValueAcceptor, AcceptanceCheckAnswersByItsTable) {
    const Values given = outcome_table() + Values{{offered, 89}, {progress_byte, 1}};
    play({"stage-f-01", acceptance_check, {self}, given},
         {
             {"outcome 3", {}, {}, {}, only({{offered_value, 89}, {progress_byte, 3}}), 1},
             {"outcome 2", {offered, 90}, {}, {}, only({{offered_value, 90}, {progress_byte, 2}}), 1},
             {"refused", {offered, 91}, {}, {}, only({offered_value, 0xFFFF}), 0},
             {"taken without a further write", {offered, 92}, {}, {}, only({offered_value, 92}), 1},
             {"byte 0x800BF913 at 0xFF", {progress_800BF913, 0xFF}, {}, {}, only(), 0},
         });
    // Entering in the middle skips the code before it, so v0 has to be supplied. The offered byte
    // at 0x800BF80B lies 0x7F5 below 0x800C0000, within reach of a signed 16-bit offset.
    play({"stage-f-01", 0x8011DED4, {self}, given + Values{{v0, 0x800C0000}}},
         {{"entered at the look-up", {}, {}, {}, only({{offered_value, 89}, {progress_byte, 3}}), 1}});
    // The exit answers 1 and stores nothing, so for a value such as 92 offered_value must be
    // written before the jump.
    play({"stage-f-01", common_exit, {self}}, {{"the common exit", {}, {}, {}, only(), 1}});
}

// The sequence comes from a table of words at 0x80133610 indexed by progress: progress 2 reads the
// word at +8. The flags 255 and 254 differ only in bit 0, so that bit marks the end of the first
// sequence.
TEST(ValueAcceptor, PlaysTheSecondSequenceByProgress) {
    play({"stage-f-01", 0x8011DCEC, {self}, {{mem.u32(0x80133610 + 8), 0x80133700}, {sub_state, 1}}},
         {
             {"once the first has ended",
              {{sequence_flags, 255}, {progress_byte, 2}},
              {},
              {{resident_80040D68, self, 0x80133700}},
              only({{sub_state, 2}, {sequence_status, 1}}),
              any,
              {{sub_state, 2}, {sequence_status, 1}}},
             {"while it runs", {{sequence_flags, 254}, {progress_byte, 2}}, {}, {}, only()},
         });
}

// Once the sequence has ended, sub_state returns to 0 whatever the progress. Progress 0 and 2
// become 1, 3 becomes 4, and 1, 4 and 200 stay. For progress 2 the 16-bit value is sign-extended
// for the call, so 0xFFFF arrives as -1.
TEST(ValueAcceptor, MovesItsProgressOn) {
    play({"stage-f-01", 0x8011DD48, {self}, {{sequence_flags, 255}, {sub_state, 2}, {offered_value, 0xFFFF}}},
         {
             {"from progress 0", {progress_byte, 0}, {}, {}, only({{progress_byte, 1}, {sub_state, 0}})},
             {"progress 1 stays", {progress_byte, 1}, {}, {}, only({sub_state, 0})},
             {"passes a value of outcome 2 on, signed",
              {progress_byte, 2},
              {},
              {{resident_8004D4F4, -1, 1}},
              only({{progress_byte, 1}, {sub_state, 0}})},
             {"a value of outcome 3 becomes progress 4",
              {progress_byte, 3},
              {},
              {},
              only({{progress_byte, 4}, {sub_state, 0}})},
             {"progress 4", {progress_byte, 4}, {}, {}, only({sub_state, 0})},
             {"beyond", {progress_byte, 200}, {}, {}, only({sub_state, 0})},
             {"while it runs", {{progress_byte, 0}, {sequence_flags, 0}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
