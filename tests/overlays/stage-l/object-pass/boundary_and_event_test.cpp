/*
 * Checks the handler that holds a record at a boundary on x and then takes the event pending in
 * its word at +0x6A. Neither half runs while the byte at 0x800BF80D is nonzero. Holding does not
 * skip the event half, so one call can both move the record and change its state. Some events stay
 * pending after the call, so the state one call leaves decides what the next does with them. A
 * small gate in front chooses whether the handler is called.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), boundary_record = record(1);
constexpr Address hold_at_boundary_and_react = 0x8010967C, hold_and_react_unless_gated = 0x8010A49C,
                  resident_80022D08 = 0x80022D08;
constexpr Place pass_state = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), byte_2A = self.u8(0x2A), direction_byte = self.u8(0x2B), x = self.s16(0x2E),
                event_word = self.u16(0x6A), reach = self.s16(0x80), heading_140 = self.u16(0x140),
                contact_enable = self.u8(0x144), byte_146 = self.u8(0x146), byte_149 = self.u8(0x149),
                half_17E = self.u16(0x17E), byte_181 = self.u8(0x181);
// The limit is not at a fixed address: the handler follows the pointer at 0x1F800260 to a record
// and reads the half at +0x2C. A null pointer means there is no boundary, and the hold is skipped.
constexpr Place progress_800BF80D = mem.s8(0x800BF80D), boundary_mode = mem.u32(0x800BF850),
                progress_800BF81E = mem.u8(0x800BF81E), boundary_record_ptr = mem.u32(0x1F800260),
                x_limit = boundary_record.s16(0x2C), scratch_1F80027B = mem.u8(0x1F80027B);

// Holding makes this one call. The return address ties it to a single call site in the handler.
const Calls held_call{{resident_80022D08, self, 0, 1, 1, with({{ra, 0x80109744}})}};

TEST(StageLBoundaryHandler, HoldsTheRecordAtTheBoundary) {
    // The hold needs mode 128 exactly, since 127 and 129 both leave the record alone. The lowest
    // free position is the limit plus the reach, here 100 + 20 = 120.
    const Values at_boundary{{boundary_mode, 128},
                             {boundary_record_ptr, boundary_record},
                             {x_limit, 100},
                             {reach, 20},
                             {progress_800BF81E, 9}};
    // The direction byte is the heading shifted right by four, with a half turn of 0x800 added
    // first unless +0x2A is 15. Heading 0 reversed gives 0x800 and so 0x80. Heading 0xFFF0 gives
    // 0xFF as it is; reversed it becomes 0x107F0, whose shifted low byte is 0x7F.
    play(
        {"stage-l-01", hold_at_boundary_and_react, {self}, at_boundary},
        {
            {.name = "clear of it", .given = {x, 121}, .calls = {}, .stores = {}},
            {"exactly at it, still held", {x, 120}, {}, held_call, {{x, 120}, {direction_byte, 0x80}}},
            {"short of it", {x, -5}, {}, held_call, {{x, 120}, {direction_byte, 0x80}}},
            {"a negative limit", {{x_limit, -100}, {x, -81}}, {}, held_call, {{x, -80}}},
            // The compare takes the full sum, the store its low half.
            {"a sum beyond a half",
             {{x_limit, 0x7FF0}, {reach, 0x20}, {x, 0x7FFF}},
             {},
             held_call,
             {{self.u16(0x2E), 0x8010}}},
            {"+0x2A of 15 takes the heading as it is", {{x, 0}, {byte_2A, 15}}, {}, held_call, {{direction_byte, 0}}},
            {"a heading of 0xF000, reversed",
             {{x, 0}, {byte_2A, 14}, {heading_140, 0xF000}},
             {},
             held_call,
             {{direction_byte, 0x80}}},
            {"0xFFF0 as it is",
             {{x, 0}, {byte_2A, 15}, {heading_140, 0xFFF0}},
             {},
             held_call,
             {{direction_byte, 0xFF}}},
            {"0xFFF0 reversed", {{x, 0}, {byte_2A, 0}, {heading_140, 0xFFF0}}, {}, held_call, {{direction_byte, 0x7F}}},
            {.name = "no boundary record", .given = {{boundary_record_ptr, 0}, {x, 0}}, .calls = {}, .stores = {}},
            {.name = "mode 127", .given = {{boundary_mode, 127}, {x, 0}}, .calls = {}, .stores = {}},
            {.name = "mode 129", .given = {{boundary_mode, 129}, {x, 0}}, .calls = {}, .stores = {}},
            {"then the event",
             {{x, 0}, {event_word, 0x8700}},
             {},
             held_call,
             {{x, 120}, {event_word, 0}, {progress_800BF81E, 0}, {pass_state, 3}}},
            {.name = "nothing while progress_800BF80D is nonzero",
             .given = {{progress_800BF80D, -1}, {x, 0}, {event_word, 0x8700}},
             .calls = {},
             .stores = {}},
        });
}

TEST(StageLBoundaryHandler, TakesThePendingEvent) {
    // Nonzero starting values make the clears visible. Bit 8 of +0x17E is set here because code 1
    // without it takes a different path, to main state 2 and state 4. Main state 1 matters too, as
    // code 2 in main state 2 changes nothing in the record.
    const Values quiet{{progress_800BF81E, 9}, {main_state, 1},     {state, 7},         {sub_state, 7},
                       {byte_07, 7},           {contact_enable, 1}, {half_17E, 0x0100}, {byte_149, 0xFD}};
    // Bit 15 of the event word means pending and the code sits in the bits from 8 up, so 0x8700 is
    // code 7 and 0x0100 is ignored. The byte at 0x800BF81E is cleared for any pending event here,
    // even one that has no other effect. Code 7 applies from main state 9 as well. The block on a
    // reaction needs both +0x146 equal to 4 and 0x1F80027B set; either one alone lets it through.
    play({"stage-l-01", hold_at_boundary_and_react, {self}, quiet},
         {
             {.name = "code 7 sets the fourth reaction state",
              .given = {{event_word, 0x8700}, {main_state, 9}},
              .calls = {},
              .stores = {{progress_800BF81E, 0},
                         {pass_state, 3},
                         {main_state, 2},
                         {event_word, 0},
                         {state, 5},
                         {sub_state, 0},
                         {byte_07, 0}}},
             {.name = "another code only clears the byte",
              .given = {event_word, 0x8300},
              .stores = {{progress_800BF81E, 0}}},
             {.name = "not pending", .given = {event_word, 0x0100}, .stores = {}},
             {.name = "code 1 without bit 8 of +0x17E",
              .given = {{event_word, 0x8100}, {half_17E, 0}},
              .stores =
                  {{progress_800BF81E, 0}, {pass_state, 3}, {main_state, 2}, {state, 4}, {sub_state, 0}, {byte_07, 0}}},
             {.name = "code 2 in main state 2",
              .given = {{event_word, 0x8200}, {main_state, 2}},
              .stores = {{progress_800BF81E, 0}}},
             {.name = "in state 6",
              .given = {{event_word, 0x8200}, {state, 6}},
              .stores = {{progress_800BF81E, 0},
                         {event_word, 0},
                         {state, 50},
                         {byte_149, 3},
                         {main_state, 1},
                         {byte_07, 0},
                         {contact_enable, 0}}},
             {.name = "in another state, with the contact enable left at 2",
              .given = {{event_word, 0x8100}, {contact_enable, 2}, {byte_146, 4}},
              .holds = {{event_word, 0x8100}, {contact_enable, 2}},
              .stores = {{progress_800BF81E, 0}, {state, 29}, {sub_state, 0}, {main_state, 1}, {byte_07, 0}}},
             {.name = "+0x146 = 4 while 0x1F80027B is set",
              .given = {{event_word, 0x8100}, {byte_146, 4}, {scratch_1F80027B, 1}},
              .stores = {{progress_800BF81E, 0}}},
             {.name = "0x1F80027B alone",
              .given = {{event_word, 0x8100}, {byte_146, 3}, {scratch_1F80027B, 1}},
              .stores = {{progress_800BF81E, 0},
                         {state, 29},
                         {sub_state, 0},
                         {main_state, 1},
                         {byte_07, 0},
                         {contact_enable, 0}}},
             {.name = "while +0x181 is set",
              .given = {{event_word, 0x8100}, {byte_181, 1}},
              .stores = {{progress_800BF81E, 0}}},
         });
}

// The first call moves the record to main state 2 but leaves 0x8100 in the event word. The second
// finds the same event and, because of the new main state, stores nothing except the clear of the
// progress byte. Without that check the state would be restarted on each call.
TEST(StageLBoundaryHandler, AnEventLeftPendingMeetsTheNextCallInItsNewState) {
    Machine machine("stage-l-02");
    machine.given({{event_word, 0x8100}, {main_state, 1}, {progress_800BF81E, 9}});
    machine.call(hold_at_boundary_and_react, self);
    EXPECT_THAT(machine,
                Holds({{pass_state, 3}, {main_state, 2}, {state, 4}, {event_word, 0x8100}, {progress_800BF81E, 0}}));
    // The progress byte is put back to 9 because the first call already cleared it.
    machine.given({{progress_800BF81E, 9}});
    machine.call(hold_at_boundary_and_react, self);
    EXPECT_THAT(machine, Stored({{progress_800BF81E, 0}}));
}

// With the byte at 0x1F800137 clear, all four argument registers reach the handler unchanged. With
// it set, the gate returns without a call or a store.
TEST(StageLBoundaryHandler, TheGateHandsTheRegistersOn) {
    play({"stage-l-01", hold_and_react_unless_gated, {self, 7, 8, 9}},
         {
             {"open", {}, {}, {{hold_at_boundary_and_react, self, 7, 8, 9, with({{ra, 0x8010A4B8}})}}},
             {.name = "shut", .given = {mem.u8(0x1F800137), 1}, .calls = {}, .holds = {{a0, self}}, .stores = {}},
         });
}

}  // namespace
}  // namespace test
