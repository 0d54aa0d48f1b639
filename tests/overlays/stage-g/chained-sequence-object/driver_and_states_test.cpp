/*
 * Checks the driver of the chained-sequence object, its set-up and the handlers for its states. On
 * lifecycle 0 the driver runs only the set-up, which derives the first link from saved progress
 * and moves the lifecycle to 1. From then on each run submits and steps the object, and jumps
 * through a table to the handler for its state. Waiting (0) leads either through opening (1),
 * chaining (2) and closing (3) back to waiting, or through passing an id (4) and back. Handlers
 * wait for status 255 to learn that a started sequence has ended.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), own = record(1), part = record(2), linked = record(3);
constexpr Address part_set_up = 0x800519E0, set_part_id = 0x80051B04, set_state_table = 0x80040CDC, motion = 0x80041718,
                  change_motion = 0x80041768, submit = 0x80077E7C, step_table = 0x80041098, run_pass_call = 0x8004190C,
                  per_object_call = 0x800518FC, release = 0x8007A624, start_table = 0x80040D68,
                  resident_80042354 = 0x80042354, take_record = 0x8006FB0C, resident_8004D4F4 = 0x8004D4F4;
constexpr Address set_up = 0x801236C8, waiting = 0x8012383C, opening = 0x80123CD8, chaining = 0x8012396C,
                  closing = 0x80123D38, pass_id = 0x80123D54;
// The event is the input to the waiting handler, and the driver leaves it at 0 after a run, so an
// event lasts for one run only.
constexpr Place run_gate = self.u8(1), mark = self.u8(3), life = self.u8(4), state = self.u8(5), sub = self.u8(6),
                slot = self.u8(9), event = self.u8(0x2B), selector = self.u8(0x5E), id = self.u16(0x60),
                request = self.u8(0x70), status = self.u8(0x71), linked_ptr = mem.u32(0x800BF844),
                gate_byte = mem.u8(0x800BF80A), offered_id = mem.u8(0x800BF80B), marks = mem.u8(0x800BF8FE),
                fifth_mark = mem.u8(0x800BF8FF), fourth_open = mem.u8(0x800BFAFE), second_open = mem.u8(0x800BFAFF);

// These are places inside the driver rather than the handlers themselves: each jump target makes
// its handler's call and then rejoins the common end.
const Values state_table = {{mem.u32(0x80109820), {0x80123C68, 0x80123C78, 0x80123C88, 0x80123C98, 0x80123CA8}}};

// Lifecycle 1 is the only one that reaches the state handlers; 0 sets up, 3 releases, and 2, 4 and
// 255 touch nothing. Set-up does not fall through into a first run, even when it answers 1.
TEST(ChainedSequenceObject, DriverRunsByLifecycleAndState) {
    // The run gate must already be 1 when the submit call is made, which is why it is checked at
    // that call and not just at the end.
    const Calls run_calls = {{submit, self, with({run_gate, 1})}, {step_table, self}, {run_pass_call, self}};
    // The state is bounded before the table is read: state 5 skips the handler but still gets the
    // closing per-object call and the event clear. The jump does follow whatever the table holds.
    // State 1 reads the word at 0x80109820 + 4, and a replaced word there takes control away
    // before the per-object call.
    play({"stage-g-01 stage-g-02", 0x80123BB8, {self}, state_table + Values{{life, 1}, {event, 3}}},
         {
             {"lifecycle 2 idles", {life, 2}, {}, {}, only()},
             {"lifecycle 4 idles", {life, 4}, {}, {}, only()},
             {"lifecycle 255 idles", {life, 255}, {}, {}, only()},
             {"lifecycle 0 only sets up", {life, 0}, {set_up, 1}, {{set_up, self}}, only()},
             {"lifecycle 3 ends", {life, 3}, {}, {{release, self}}, only()},
             {"state 0",
              {state, 0},
              {},
              run_calls + Calls{{waiting, self}, {per_object_call, self}},
              only({{run_gate, 1}, {event, 0}})},
             {"state 1", {state, 1}, {}, run_calls + Calls{{opening, self}, {per_object_call, self}}, {event, 0}},
             {"state 2", {state, 2}, {}, run_calls + Calls{{chaining, self}, {per_object_call, self}}, {event, 0}},
             {"state 3", {state, 3}, {}, run_calls + Calls{{closing, self}, {per_object_call, self}}, {event, 0}},
             {"state 4", {state, 4}, {}, run_calls + Calls{{pass_id, self}, {per_object_call, self}}, {event, 0}},
             {"a state past the table runs no handler",
              {state, 5},
              {},
              run_calls + Calls{{per_object_call, self}},
              only({{run_gate, 1}, {event, 0}})},
             {.name = "a foreign table word leaves to it",
              .given = {{state, 1}, {mem.u32(0x80109824), 0x80125000}},
              .calls = run_calls,
              .exit = 0x80125000},
         });
}

// Progress is tested from the latest point back. The fifth-start mark selects link 4; a full chain
// byte of 255 selects 2, or 3 if the fourth is open; bit 2 of the chain byte together with an open
// second link selects 1; everything else starts at 0. Bit 2 is the one the chaining routine sets
// when the first link ends.
TEST(ChainedSequenceObject, SetUpPicksTheFirstLinkFromProgress) {
    // With slot 1, the record to clear is found through the word at 0xBC + 4 * 1 = 0xC0, while the
    // part that receives its id is always taken from +0xC4.
    const Values shared = {{mem.u32(0x800ECF90), 0x80160000},
                           {mem.u32(0x800ECFA8), 0x80150000},
                           {self.u32(0xC4), part},
                           {self.u32(0xC0), own},
                           {slot, 1},
                           {own.u32(0x40), 7}};
    // The lifecycle is among these values only when set-up succeeds. If no parts are free it stays
    // unwritten, so an object still at lifecycle 0 is set up again on the driver's next run.
    const Values filled = {{self.u32(0x3C), 0x80160000},
                           {own.u32(0x40), 0},
                           {self.u8(0), 9},
                           {self.s16(0x80), {170, 340, 200, 360}},
                           {self.u16(0x54), {0, 0, 0}},
                           {self.u8(0x0B), 0},
                           {self.u8(0x29), 0},
                           {event, 0},
                           {life, 1}};
    // The own record's word at +0x40 has to be 0 before the state table is attached, hence the
    // check at that call.
    const Calls first_calls = {{part_set_up, self, 16, 0x80150000, 0x80129158},
                               {set_part_id, part, 20, 16},
                               {set_state_table, self, 0x80139240, 0x800A3CD0, with({own.u32(0x40), 0})},
                               {motion, self, 19, 0}};
    // Nonzero beginnings make each clear visible; over zeroed memory, a missing store of 0 would
    // go unnoticed.
    const Values dirty = {{self.u8(0), 1}, {self.u8(0x0B), 5},  {self.u8(0x29), 1},
                          {event, 3},      {self.u16(0x56), 9}, {selector, 7}};
    // The value 0xFD has all bits except 2, so it shows that the test is on that bit and not on
    // the byte being nonzero. Starting at the fifth link adds a second motion call after the usual
    // one. In the store order the lifecycle comes last, after every field that a running object
    // relies on.
    play(
        {"stage-g-01 stage-g-02", set_up, {self}, shared + dirty},
        {
            {"no parts free: only the resource is kept",
             {},
             {part_set_up, 1},
             {{part_set_up, self, 16, 0x80150000, 0x80129158}},
             only({self.u32(0x3C), 0x80160000})},
            {"fresh progress starts at the first link", {}, {}, first_calls, only(filled + Values{selector, 0})},
            {"the fifth-start mark wins over the rest",
             {{fifth_mark, 255}, {marks, 255}, {fourth_open, 1}},
             {},
             first_calls + Calls{{motion, self, 2, 0}},
             only(filled + Values{selector, 4})},
            {"a full chain mark starts at the third link and marks the object",
             {marks, 255},
             {},
             first_calls,
             only(filled + Values{{selector, 2}, {mark, 1}})},
            {"or at the fourth when it is open",
             {{marks, 255}, {fourth_open, 1}},
             {},
             first_calls,
             only(filled + Values{{selector, 3}, {mark, 1}})},
            {.name = "the fill follows the set-up's calls, field by field",
             .stores = {{self.u32(0x3C), 0x80160000},
                        {own.u32(0x40), 0},
                        {selector, 0},
                        {self.u8(0), 9},
                        {self.u16(0x80), {170, 340, 200}},
                        {self.u16(0x54), {0, 0, 0}},
                        {self.u8(0x0B), 0},
                        {self.u16(0x86), 360},
                        {event, 0},
                        {self.u8(0x29), 0},
                        {life, 1}}},
            {"the first link played and the second open",
             {{marks, 2}, {second_open, 1}},
             {},
             first_calls,
             only(filled + Values{selector, 1})},
            {"the first link played, the second shut", {marks, 2}, {}, first_calls, only(filled + Values{selector, 0})},
            {"the second open but the first not played",
             {{marks, 0xFD}, {second_open, 1}},
             {},
             first_calls,
             only(filled + Values{selector, 0})},
        });
}

// The slot indexes words from +0xBC, so slot 0 clears through +0xBC and slot 2 through +0xC4. The
// record that was not named must keep its 7.
TEST(ChainedSequenceObject, SetUpClearsTheOwnRecordThatItsSlotNames) {
    const Values shared = {{self.u32(0xBC), own}, {self.u32(0xC4), part}, {own.u32(0x40), 7}, {part.u32(0x40), 7}};
    play({"stage-g-01", set_up, {self}, shared}, {
                                                     {.name = "slot 2 is the record at +0xC4",
                                                      .given = {slot, 2},
                                                      .holds = {{part.u32(0x40), 0}, {own.u32(0x40), 7}}},
                                                     {.name = "slot 0 reaches back to +0xBC",
                                                      .given = {slot, 0},
                                                      .holds = {{own.u32(0x40), 0}, {part.u32(0x40), 7}}},
                                                 });
}

// Event 2 offers an id and leads to state 4; event 3 starts the chain and leads to state 1. An
// offered id counts only with the gate byte set, and 127, 128 and 146 are accepted while 129 is
// refused. A refusal changes nothing, not even the stored id.
TEST(ChainedSequenceObject, WaitingTakesTheLinkedRecordOrOpens) {
    // Rows add to this base, and a later value for the same place replaces the earlier one, as
    // with offered_id.
    const Values gate = {{gate_byte, 1}, {offered_id, 128}, {event, 2}};
    const Calls id_sequence = {{take_record, self, 128}, {start_table, self, 0x8012C8BC}};
    // The id is stored before the record is requested, and the linked word before the sequence
    // starts, so both calls can already see them. When no record comes back, the linked word is
    // still overwritten, with 0, and the store to the record's +0x5E is skipped because there is
    // nothing to write to. The initial 9 at that place makes the reset visible.
    play({"stage-g-01 stage-g-02", waiting, {self}, {{linked.u8(0x5E), 9}}},
         {
             {"no event", {}, {}, {}, only()},
             {"another event", {event, 4}, {}, {}, only()},
             {"an id with the gate closed", {{offered_id, 128}, {event, 2}}, {}, {}, only()},
             {"another id", gate + Values{offered_id, 129}, {}, {}, only()},
             {"id 128 takes the record",
              gate,
              {take_record, linked},
              {{take_record, self, 128, with({id, 128})}, {start_table, self, 0x8012C8BC, with({linked_ptr, linked})}},
              only({{id, 128}, {linked_ptr, linked}, {linked.u8(0x5E), 0}, {request, 1}, {state, 4}})},
             {"id 146",
              gate + Values{offered_id, 146},
              {take_record, linked},
              {{take_record, self, 146}, etc},
              {{id, 146}, {state, 4}}},
             {"id 127",
              gate + Values{offered_id, 127},
              {take_record, linked},
              {{take_record, self, 127}, etc},
              {{id, 127}, {state, 4}}},
             {"no record: the word holds 0 and the id sequence starts all the same",
              gate + Values{linked_ptr, 0x80123456},
              {take_record, 0},
              id_sequence,
              only({{id, 128}, {linked_ptr, 0}, {request, 1}, {state, 4}})},
             {.name = "code 2 stores the id, the linked record and its selector, then the request and the state",
              .given = gate,
              .answers = {take_record, linked},
              .stores = {{id, 128}, {linked_ptr, linked}, {linked.u8(0x5E), 0}, {request, 1}, {state, 4}}},
             {"a start with the fourth link calls resident_80042354",
              {{event, 3}, {selector, 3}},
              {},
              {{change_motion, self, 2, 8}, {resident_80042354, 1, 3}, {start_table, self, 0x8012C6BC}},
              only({{request, 1}, {state, 1}})},
             {"with the fifth link its own sequence and no resident_80042354",
              {{event, 3}, {selector, 4}},
              {},
              {{change_motion, self, 2, 8}, {start_table, self, 0x800A3D08}},
              only({{request, 1}, {state, 1}})},
         });
    // Selectors 3 and 4 are the special cases; the rest share one path with 1 as the second
    // argument, and that includes 5, which lies beyond the five links.
    for (const int link : {0, 1, 2, 5}) {
        SCOPED_TRACE(link);
        play({"stage-g-01", waiting, {self}, {{event, 3}, {selector, link}}},
             {{"",
               {},
               {},
               {{change_motion, self, 2, 8}, {resident_80042354, 1, 1}, {start_table, self, 0x8012C6BC}},
               only({{request, 1}, {state, 1}})}});
    }
}

// Each of these handlers polls the status and does nothing until it is 255; other values, 0
// included, mean waiting.
TEST(ChainedSequenceObject, OpeningClosingAndPassingTheIdWaitForTheSequence) {
    // Selector 2 reads the table word at 0x8012C914 + 2 * 4. Clearing sub here matters because
    // chaining times its steps by that count, and the 5 left over would start the link past its
    // steps.
    play({"stage-g-01 stage-g-02", opening, {self}, {{selector, 2}, {mem.u32(0x8012C914 + 8), 0x8012C000}, {sub, 5}}},
         {
             {"opening waits", {status, 1}, {}, {}, only()},
             {"opening starts the selected link",
              {status, 255},
              {},
              {{start_table, self, 0x8012C000}},
              only({{request, 1}, {state, 2}, {sub, 0}})},
         });
    // The closing handler starts nothing itself: it waits out the sequence that chaining started
    // on entering state 3, then returns the object to state 0, where a new event can start it
    // again.
    play({"stage-g-01 stage-g-02", closing, {self}, {{state, 3}}},
         {
             {"closing waits", {status, 0}, {}, {}, only()},
             {"closing ends in waiting", {status, 255}, {}, {}, only({state, 0}), 255},
         });
    // The id is kept as an unsigned half but passed sign-extended: 0xFF80 arrives as -128, not
    // 65408. The linked word is not cleared here.
    play({"stage-g-01 stage-g-02", pass_id, {self}, {{state, 4}, {id, 0xFF80}}},
         {
             {"passing the id waits", {status, 7}, {}, {}, only()},
             {"the id goes to resident_8004D4F4 as a signed half",
              {status, 255},
              {},
              {{resident_8004D4F4, -128, 1}},
              only({state, 0})},
         });
    // Takes no object and writes only the global word; the record it pointed to is left as it was.
    // Later steps that need a linked record then find 0.
    play({"stage-g-01 stage-g-02", 0x80123D94, {}, {{linked_ptr, linked}}},
         {{"lets the linked record go", {}, {}, {}, only({linked_ptr, 0})}});
}

}  // namespace
}  // namespace test
