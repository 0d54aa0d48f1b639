/*
 * Checks an object's driver, its set-up and its three state handlers, each played alone with the
 * routines it calls recorded. After set-up the states go round: state 0 idles until event code 3
 * or an accepted number starts a sequence, state 1 waits for status_byte 255 and starts the
 * sequence that the selector picks, and state 2 waits for 255 again, chooses the next selector and
 * returns to state 0. What one handler leaves for the next is held in the object's own fields.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link_word_2 = record(1), record_2 = record(2), link_word_1 = record(3);
constexpr Address resident_800519E0 = 0x800519E0, resident_80051B04 = 0x80051B04,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80041768 = 0x80041768, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_8006FB0C = 0x8006FB0C, resident_80040D68 = 0x80040D68, resident_rand = 0x8009A450,
                  resident_8004D4F4 = 0x8004D4F4;
constexpr Address set_up = 0x80121C74, state_0_handler = 0x80121DA4, state_2_handler = 0x80121ED8,
                  state_1_handler = 0x80122140, check_number = 0x801222DC, edge_call_on_half_4 = 0x801221EC,
                  edge_call_on_half_2 = 0x80122264;
// idle_timer and armed are the same half: state 0 counts it down, and state 1 sets it to 1 as the
// flag for state 2's edge-triggered calls. sub_step has two uses as well, picking the idle call in
// state 0 and counting passes with status 0 in state 2, so it is set to 0 on the way into and out
// of state 2.
constexpr Place lifecycle = self.u8(4), state = self.u8(5), sub_step = self.u8(6), event = self.u8(0x2B),
                idle_timer = self.u16(0x40), armed = self.u16(0x40), selector = self.u8(0x5E), number = self.u16(0x60),
                request_byte = self.u8(0x70), status_byte = self.u8(0x71), contact_extent_80 = self.u16(0x80),
                contact_extent_82 = self.u16(0x82);
constexpr Place progress_800BF80A = mem.u8(0x800BF80A), progress_800BF80B = mem.u8(0x800BF80B),
                linked_record_ptr = mem.u32(0x800BF844), progress_800BF905 = mem.u8(0x800BF905),
                progress_800BFA1E = mem.u8(0x800BFA1E);

// A live pass leaves event at 0, so a code lasts for one run of the handler, and state 0 must act
// on it at once. At lifecycle 2 the code is left standing because the driver does nothing there. A
// state past 2 skips the handler but not the calls around it.
TEST(NumberCheckObject, DriverRunsItsLifecycleAndStates) {
    const Calls before{{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}};
    play({"stage-g-01 stage-g-02", 0x80122030, {self}},
         {
             {"set-up", {}, {}, {{set_up, self}}, only()},
             {"state 0",
              {{lifecycle, 1}, {event, 3}},
              {},
              before + Calls{{state_0_handler, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"state 1",
              {{lifecycle, 1}, {state, 1}},
              {},
              before + Calls{{state_1_handler, self}, {resident_800518FC, self}},
              only({self.u8(1), 1})},
             {"state 2",
              {{lifecycle, 1}, {state, 2}},
              {},
              before + Calls{{state_2_handler, self}, {resident_800518FC, self}}},
             {"no handler beyond",
              {{lifecycle, 1}, {state, 3}, {event, 2}},
              {},
              before + Calls{{resident_800518FC, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"lifecycle 2", {{lifecycle, 2}, {event, 2}}, {}, {}, only()},
             {"lifecycle 3: the end step", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {lifecycle, 4}, {}, {}, only()},
         });
}

TEST(NumberCheckObject, SetUpIsRetriedUntilResident800519E0AnswersZeroAndPicksItsSelector) {
    // The byte at 9 counts link words from 1: index 2 reads 0xBC + 2 * 4 = 0xC4, and index 0 reads
    // 0xBC itself. Each of these words holds a different record, so the argument of
    // resident_80051B04 shows which was taken.
    const Values resources{
        {mem.u32(0x800ECFB0), 0x80150000}, {mem.u32(0x800ECF90), 0x80160000}, {self.u8(9), 2},
        {self.u32(0xC0), link_word_1},     {self.u32(0xC4), link_word_2},     {self.u32(0xBC), record_2}};
    // The calls after the first depend on its answer of 0. When it answers 1 nothing is stored, so
    // lifecycle stays 0 and the driver comes back to set-up on its next pass.
    const Calls ready{{resident_800519E0, self, 16, 0x80150000, 0x801291D8},
                      {resident_80051B04, link_word_2, 27, 5},
                      {resident_object_set_state_table, self, 0x80139240, 0x8012C278},
                      {resident_80041718, self, 3, 0}};
    // State 0 clears the 170 and 340 when a sequence starts, and state 2 puts them back when it
    // ends, so both routines must agree on the values. The timer's 30 is also the least that state
    // 0 reloads it with.
    const Values set_up_fields{{self.u16(0x56), 2048},
                               {self.u8(0), 9},
                               {contact_extent_80, 170},
                               {contact_extent_82, 340},
                               {self.u16(0x84), 120},
                               {self.u16(0x86), 240},
                               {self.u32(0x3C), 0x80160000},
                               {self.u16(0x54), 0},
                               {self.u16(0x58), 0},
                               {self.u8(0xB), 0},
                               {event, 0},
                               {self.u8(0x29), 0},
                               {idle_timer, 30},
                               {lifecycle, 1}};
    // While progress_800BFA1E is 0 the selector is 0. With 7 there, progress_800BF905 decides: 0
    // gives selector 1 and 255 gives selector 3. The fill covers 0x29 to 0x2B, and the middle byte
    // must keep its 0xEE.
    play({"stage-g-01 stage-g-02", set_up, {self}, resources + fill(self + 0x29, 3, 0xEE)},
         {
             {"resident_800519E0 answers nonzero: tried again later",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 16, 0x80150000, 0x801291D8}},
              only()},
             {.name = "selector 0, its fields stored in order",
              .calls = ready,
              .holds = only(set_up_fields + Values{{selector, 0}}),
              .stores = {{self.u32(0x3C), 0x80160000},
                         {self.u16(0x56), 2048},
                         {self.u8(0), 9},
                         {contact_extent_80, 170},
                         {contact_extent_82, 340},
                         {self.u16(0x84), 120},
                         {self.u16(0x86), 240},
                         {self.u16(0x54), 0},
                         {self.u16(0x58), 0},
                         {self.u8(0xB), 0},
                         {event, 0},
                         {self.u8(0x29), 0},
                         {idle_timer, 30},
                         {lifecycle, 1},
                         {selector, 0}}},
             {"selector 1", {progress_800BFA1E, 7}, {}, ready, only(set_up_fields + Values{{selector, 1}})},
             {"selector 3",
              {{progress_800BFA1E, 7}, {progress_800BF905, 255}},
              {},
              ready,
              only(set_up_fields + Values{{selector, 3}})},
             {"a link word index of 0 takes the word before the link words",
              {self.u8(9), 0},
              {},
              {resident_800519E0,
               {resident_80051B04, record_2, 27, 5},
               resident_object_set_state_table,
               resident_80041718}},
         });
}

TEST(NumberCheckObject, StateZeroStartsOnCodeThreeOrAnAcceptedNumberAndIdlesElse) {
    // The handler sets no selector itself: the sequence uses the one left by set-up or state 2,
    // unless the number check has just stored its own.
    const Values started{{contact_extent_80, 0}, {contact_extent_82, 0}, {request_byte, 1}, {state, 1}};
    // A number start needs progress_800BF80A at 1 and the answer 1 from the check. The look-up
    // then gets 120 straight from progress_800BF80B, and its answer replaces linked_record_ptr
    // even when it is 0; the byte at 0x5E is cleared only in a record that was found.
    const Values with_number{{event, 2},
                             {progress_800BF80A, 1},
                             {progress_800BF80B, 120},
                             {linked_record_ptr, 0x80123456},
                             {record_2.u8(0x5E), 9},
                             {contact_extent_80, 170},
                             {contact_extent_82, 340},
                             {idle_timer, 9}};
    // Idling takes 1 off the timer and acts only when that gives 0, so a timer already at 0 wraps
    // without a call. On the acting pass sub_step 0 and 1 take turns at two calls, and the reload
    // is 30 plus the low byte of the random number: 0x1234 gives 0x34 + 30 = 82, and 0xFF gives
    // the most, 285.
    play({"stage-g-01 stage-g-02", state_0_handler, {self}},
         {
             {"event code 3 starts it at once",
              {{event, 3}, {contact_extent_80, 170}, {contact_extent_82, 340}, {idle_timer, 9}},
              {},
              {},
              only(started)},
             {"an accepted number has its record asked for",
              with_number,
              {{check_number, 1}, {resident_8006FB0C, record_2}},
              {{check_number, self}, {resident_8006FB0C, self, 120}, {resident_80040D68, self, 0x8012C298}},
              only(started + Values{{linked_record_ptr, record_2}, {record_2.u8(0x5E), 0}})},
             {"no record for it: the phase starts all the same",
              with_number,
              {{check_number, 1}, {resident_8006FB0C, 0}},
              {check_number, resident_8006FB0C, {resident_80040D68, self, 0x8012C298}},
              only(started + Values{{linked_record_ptr, 0}})},
             {"a refused number idles", with_number, {}, {{check_number, self}}, only({idle_timer, 8})},
             {"progress_800BF80A not 1 idles",
              with_number + Values{{progress_800BF80A, 2}},
              {},
              {},
              only({idle_timer, 8})},
             {"the idle timer runs down", {idle_timer, 5}, {}, {}, only({idle_timer, 4})},
             {"and wraps from 0", {idle_timer, 0}, {}, {}, only({idle_timer, 0xFFFF})},
             {"idle call 0, a1 = 23",
              {idle_timer, 1},
              {resident_rand, 0x1234},
              {{resident_80041768, self, 23, 12}, resident_rand},
              only({{sub_step, 1}, {idle_timer, 0x34 + 30}})},
             {"idle call 1, a1 = 3",
              {{idle_timer, 1}, {sub_step, 1}},
              {resident_rand, 0xFF},
              {{resident_80041768, self, 3, 12}, resident_rand},
              only({{sub_step, 0}, {idle_timer, 285}})},
             {"none after that", {{idle_timer, 1}, {sub_step, 2}}, {}, {resident_rand}, only({idle_timer, 30})},
         });
}

TEST(NumberCheckObject, StateOneStartsTheSelectorsSequence) {
    // Selector 4 takes the fifth word. The table address's low half is added as a signed offset,
    // so its upper half is loaded one higher: 0x80130000 - 0x3A80 = 0x8012C580. The waiting pass
    // leaves that upper half in v1.
    const Values table{{mem.u32(0x8012C580), {0x8012D000, 0x8012D100, 0x8012D200, 0x8012D300, 0x8012D400}}};
    play({"stage-g-01 stage-g-02", state_1_handler, {self}, table},
         {
             {"not yet: v1 keeps the table's upper half",
              {{status_byte, 254}, {selector, 4}, {armed, 9}},
              {},
              {},
              only() + Values{v1, 0x80130000}},
             {"its sequence",
              {{status_byte, 255}, {selector, 4}, {sub_step, 7}},
              {},
              {{resident_80040D68, self, 0x8012D400}},
              only({{request_byte, 1}, {armed, 1}, {state, 2}, {sub_step, 0}})},
         });
}

TEST(NumberCheckObject, StateTwoCallsAndAdvancesTheSelector) {
    const Values ended{{contact_extent_80, 170}, {contact_extent_82, 340}, {state, 0}, {sub_step, 0}};
    // At 255 the old selector decides the next: 0 sets progress_800BFA1E and becomes 1, 1 and 3
    // stay, and 2 becomes 3. For 6 and 8 the number is passed on first, sign-extended so that
    // 0xFFFF arrives as -1; then progress_800BF905 decides, 255 giving 3, and 0 giving 1 with
    // progress_800BFA1E set.
    const Values status_255{{state, 2}, {sub_step, 3}, {status_byte, 255}};
    const Calls rest_again{{resident_80040D68, self, 0x8012C278}};
    // A pass with status 0 adds 1 to sub_step before the edge-triggered call is chosen. Selector 0
    // calls while the count is 0, so the pass that makes it 1 has no call; selector 2 calls at a
    // count of 1, so it starts on that same pass and stops on the one that makes it 2.
    play({"stage-g-01 stage-g-02", state_2_handler, {self}},
         {
             {"selector 0", status_255, {}, rest_again, only(ended + Values{{progress_800BFA1E, 1}, {selector, 1}})},
             {"selector 1 stays", status_255 + Values{{selector, 1}}, {}, rest_again, only(ended)},
             {"selector 2 goes on to selector 3",
              status_255 + Values{{selector, 2}, {number, 103}},
              {},
              rest_again,
              only(ended + Values{{selector, 3}})},
             {"selector 3 stays", status_255 + Values{{selector, 3}}, {}, rest_again, only(ended)},
             {"selector 6 calls resident_8004D4F4, then selector 1",
              status_255 + Values{{selector, 6}, {number, 0xFFFF}},
              {},
              {{resident_8004D4F4, -1, 1}, {resident_80040D68, self, 0x8012C278}},
              only(ended + Values{{progress_800BFA1E, 1}, {selector, 1}})},
             {"or selector 3",
              status_255 + Values{{selector, 8}, {number, 124}, {progress_800BF905, 255}},
              {},
              {{resident_8004D4F4, 124, 1}, {resident_80040D68, self, 0x8012C278}},
              only(ended + Values{{selector, 3}})},
             {"status 0: counted and requested",
              {{sub_step, 0}, {selector, 1}},
              {},
              {},
              only({{request_byte, 1}, {sub_step, 1}})},
             {"selector 0 makes its edge-triggered call until the first pass of status 0",
              {{status_byte, 7}, {selector, 0}},
              {},
              {{edge_call_on_half_4, self}},
              only()},
             {"not on that pass", {{status_byte, 0}, {selector, 0}}, {}, {}, only({{request_byte, 1}, {sub_step, 1}})},
             {"selector 2 makes its edge-triggered call from the first pass of status 0",
              {{status_byte, 0}, {selector, 2}},
              {},
              {{edge_call_on_half_2, self}},
              only({{request_byte, 1}, {sub_step, 1}})},
             {"up to its second",
              {{status_byte, 0}, {selector, 2}, {sub_step, 1}},
              {},
              {},
              only({{request_byte, 1}, {sub_step, 2}})},
             {"not before the first", {{status_byte, 7}, {selector, 2}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
