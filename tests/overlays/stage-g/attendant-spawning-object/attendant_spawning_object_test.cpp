/*
 * Checks an object that idles in a loop, creates an attendant in each round and plays a sequence
 * with a follow-up when it is triggered. A driver reads the life byte, does the set-up once and
 * then passes each run to the handler for the current state. Idling leads to the variant handler,
 * that one to state 2, and state 2 back to idling. The handlers are called directly as well, and
 * they work together through the state, sub, timer and variant bytes of the one record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link_target = record(1), attendant = record(2), structure_38 = record(3);
constexpr Address resident_80051B04 = 0x80051B04, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_8007778C = 0x8007778C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80041768 = 0x80041768, resident_80040D68 = 0x80040D68, resident_actor_alloc = 0x80072DDC,
                  resident_rand = 0x8009A450, idle_handler = 0x8011DE1C, variant_handler = 0x8011E2D8,
                  state_2_handler = 0x8011E3A8;
// variant_byte doubles as a switch: 0xFF marks a dormant object, while 0 to 2 name the variant to
// play. condition_byte reads 255 when the object may go on to its next sequence or state.
constexpr Place life = self.u8(4), state = self.u8(5), sub = self.u8(6), flag_byte = self.u8(0x2B),
                timer = self.u16(0x40), variant_byte = self.u8(0x5E), marker_byte = self.u8(0x70),
                condition_byte = self.u8(0x71), flag_79 = self.u8(0x79), progress_800BF8BE = mem.u8(0x800BF8BE),
                progress_800BF901 = mem.u8(0x800BF901), progress_800BFAFB = mem.u8(0x800BFAFB);
// The driver makes these calls ahead of the state's handler, and makes them even in state 3, which
// has no handler.
const Calls per_run{resident_8007778C, resident_80041098, resident_8004190C};

// Set-up depends on progress_800BF8BE: 255 gives an active object with variant 0, and 254 gives a
// dormant one with 0xFF. The first row starts variant_byte at 9 to show that set-up overwrites it.
TEST(AttendantSpawningObject, DriverSetsUpAndRunsItsStates) {
    // Link word 1 (+0xC4): byte +9 counts from 1.
    const Values links{{self.u8(9), 2}, {self.u32(0xC4), link_target}};
    // Each run leaves flag_byte at 0, with or without a handler, so a value set for one run does
    // not last into the next. When byte +1 is set, resident_800518FC is called after the handler.
    play({"stage-g-01", 0x8011DC88, {self}, {{life, 1}, {flag_byte, 3}}},
         {
             {"set-up of an active object",
              {links, {life, 0}, {progress_800BF8BE, 255}, {variant_byte, 9}},
              {},
              {{resident_80051B04, link_target, 27, 3},
               {resident_object_set_state_table, self, 0x80139240, 0x800A3CC0},
               {resident_80041718, self, 33, 0}},
              only({{variant_byte, 0}, {self.u16(0x56), 768}, {timer, 120}, {life, 1}})},
             {"set-up of a dormant one",
              {links, {life, 0}, {progress_800BF8BE, 254}},
              {},
              {{resident_80051B04, link_target, 27, 3},
               resident_object_set_state_table,
               {resident_80041718, self, 1, 0}},
              only({{variant_byte, 0xFF}, {self.u16(0x56), 768}, {timer, 120}, {life, 1}})},
             {"state 0, byte +1 clear", {state, 0}, {}, per_run + Calls{{idle_handler, self}}, only({flag_byte, 0})},
             {"state 1, byte +1 set",
              {{state, 1}, {self.u8(1), 1}},
              {},
              per_run + Calls{{variant_handler, self}, {resident_800518FC, self}},
              only({flag_byte, 0})},
             {"state 2", {state, 2}, {}, per_run + Calls{{state_2_handler, self}}, only({flag_byte, 0})},
             {"no handler above", {state, 3}, {}, per_run, only({flag_byte, 0})},
             {"lifecycle 2 does nothing", {life, 2}, {}, {}, only()},
             {"lifecycle 3 hands it to resident_8007A624", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"nor does anything above", {life, 4}, {}, {}, only()},
         });
}

// sub goes 0, 1, 2 and back to 0, so the attendant is asked for again in each round. If no record
// is free, sub still moves to 1 and the round carries on without one.
TEST(AttendantSpawningObject, IdlesUntilTheEvent) {
    // sub 0 waits for this halfword, at +4 of the structure that +0x38 points to, to become
    // nonzero.
    const Values gating_half_set{{self.u32(0x38), structure_38}, {structure_38.u16(4), 1}};
    // These shared values would start the random wait, so the dormant row, which expects no
    // change, shows that nothing at all runs when variant_byte is 0xFF. The flag byte comes before
    // sub: 3 leaves idling even from sub 2. A random 0x3FF is cut to 255 and 30 is added, giving
    // 285. The wait ends when the timer, read as signed, drops below 0, so 285 lasts 286 calls,
    // and 0x8001 counts as negative and ends at once.
    play({"stage-g-01", idle_handler, {self}, {{sub, 1}, {flag_79, 1}}},
         {
             {"a dormant object ignores the flag byte", {{variant_byte, 0xFF}, {flag_byte, 3}}, {}, {}, only()},
             {"the flag byte hands over the table at 0x800A3CC0",
              {{flag_byte, 3}, {sub, 2}},
              {},
              {{resident_80041768, self, 34, 8}, {resident_80040D68, self, 0x800A3CC0}},
              only({{marker_byte, 1}, {timer, 1}, {state, 1}, {sub, 0}})},
             {"the half at +4 still 0", {{sub, 0}, {self.u32(0x38), structure_38}}, {}, {}, only()},
             {"a nonzero half at +4 creates an attendant",
              {gating_half_set, {sub, 0}, {attendant.u8(3), 7}},
              {resident_actor_alloc, attendant},
              {{resident_actor_alloc, self, 0, 2, 32}},
              only({{attendant.u8(0), 1}, {attendant.u8(3), 0}, {attendant.u32(0x1C), 0x80123470}, {sub, 1}})},
             {"without a free record it goes on",
              {gating_half_set, {sub, 0}},
              {resident_actor_alloc, 0},
              {resident_actor_alloc},
              only({sub, 1})},
             {"flag +0x79 is not 1 yet", {flag_79, 2}, {}, {}, only()},
             {"flag +0x79 at 1 makes the call and starts the timer",
              {},
              {resident_rand, 0x3FF},
              {{resident_80041768, self, 34, 8}, resident_rand},
              only({{timer, 255 + 30}, {sub, 2}})},
             {"the timer runs down to 0", {{sub, 2}, {timer, 1}}, {}, {}, only({timer, 0})},
             {"and ends below it",
              {{sub, 2}, {timer, 0}},
              {},
              {{resident_80041768, self, 33, 8}},
              only({{timer, 0xFFFF}, {sub, 0}})},
             {"a timer above 0x8000 ends at once",
              {{sub, 2}, {timer, 0x8001}},
              {},
              {resident_80041768},
              only({{timer, 0x8000}, {sub, 0}})},
             {"no step above", {sub, 3}, {}, {}, only()},
         });
}

// The timer serves here as a marker for which half is due. Idling leaves it at 1, so the first
// pass picks and plays a variant and sets it to 0; the next pass with condition_byte at 255 plays
// the follow-up and moves to state 2.
TEST(AttendantSpawningObject, PlaysTheVariantThenItsFollowUp) {
    // One word per variant: variant 1 reads the word at +4 and gets 0x80100010. Three words are
    // enough, since the first pass stores 0, 1 or 2 in variant_byte before the table is used.
    const Values follow_ups{mem.u32(0x8012AE64), {0x80100000, 0x80100010, 0x80100020}};
    // progress_800BF901 at 255 is tested ahead of progress_800BFAFB, so variant 2 wins when both
    // are set. Variants 0 and 2 start the same sequence at 0x8012AD54 and differ only in the
    // follow-up their number selects.
    play({"stage-g-01", variant_handler, {self}, {follow_ups, {condition_byte, 255}, {timer, 1}}},
         {
             {"waits for +0x71 to read 255", {condition_byte, 0}, {}, {}, only()},
             {"variant 2",
              {{progress_800BF901, 255}, {progress_800BFAFB, 1}},
              {},
              {{resident_80040D68, self, 0x8012AD54}},
              only({{variant_byte, 2}, {timer, 0}, {marker_byte, 1}}),
              any,
              {{variant_byte, 2}, {timer, 0}, {marker_byte, 1}}},
             {"variant 1",
              {progress_800BFAFB, 1},
              {},
              {{resident_80040D68, self, 0x8012AD64}},
              only({{variant_byte, 1}, {timer, 0}, {marker_byte, 1}})},
             {"variant 0",
              {},
              {},
              {{resident_80040D68, self, 0x8012AD54}},
              only({{variant_byte, 0}, {timer, 0}, {marker_byte, 1}})},
             {"then the follow-up of its variant",
              {{timer, 0}, {variant_byte, 1}},
              {},
              {{resident_80040D68, self, 0x80100010}},
              only({{state, 2}, {marker_byte, 1}}),
              any,
              {{state, 2}, {marker_byte, 1}}},
         });
    // sub is cleared together with state, because idling would otherwise resume at 5, a step it
    // does not have, and do nothing from then on.
    play({"stage-g-01", state_2_handler, {self}, {{state, 2}, {sub, 5}}},
         {
             {"back to idling once +0x71 reads 255", {condition_byte, 255}, {}, {}, only({{state, 0}, {sub, 0}})},
             {"not before", {condition_byte, 254}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
