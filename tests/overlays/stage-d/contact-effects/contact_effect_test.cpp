/*
 * Tests a trigger that starts visual effects on contact and the small state machine that paces it.
 * In state 0 the machine calls the trigger, whose nonzero answer becomes the new state and also
 * selects the kind of hold; when the hold ends, state 0 returns. The first test replaces the
 * trigger with fixed answers to check the latch and the holds, and the second enters the trigger
 * itself. Its answers run from 0 to 4, which matches the five entries of the state table.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), watched = record(1);
constexpr Address resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_800489E4 = 0x800489E4,
                  test_trigger = 0x8010C40C;
// latch remembers that the watched record's byte +0x181 has already caused a test. While that byte
// is 0 the trigger is tested on each call; once it is nonzero, only a latch of 0 lets one more
// test through.
constexpr Place state = self.u8(5), slow_flag = self.u8(6), hold_timer = self.u16(0xE), latch = self.u8(0x5F),
                trigger_latch_source = watched.u8(0x181), speed = watched.s16(0x44), class_bits = watched.u16(0x6A),
                flags_145 = watched.u8(0x145), surface_level = mem.s16(0x1F80019E),
                scratchpad_level = mem.s16(0x1F8001A4);

// The table's steps: the trigger step for state 0, the slow hold for 1 and 3, the timed one for the others.
const Values table{{mem.u32(0x80109000), {0x8010C5F0, 0x8010C6A8, 0x8010C70C, 0x8010C6A8, 0x8010C70C}},
                   {mem.u8(0x80146ED0), {10, 11, 12, 13, 14, 15, 16, 17}}};

// Expects a call with a pointer to a position, compared by what it points to. 300 and 500 are the
// record's own +0x2E and +0x36, so only the height differs from effect to effect.
Call effect_call(int id, int y, int a2) {
    return {resident_8003116C, id, points_to({{pointee.s16(2), 300}, {pointee.s16(6), y}, {pointee.s16(10), 500}}), a2};
}

// The trigger answers 3 unless a row overrides it, so most rows end in state 3.
TEST(ContactEffect, TriggersOnTheLatchedByteAndHolds) {
    // The hold length is picked from the eight bytes by speed without its sign, in steps of 0x800:
    // 0x7FF takes the first byte, 10; -0x800 and 0x801 take the second, 11; and 0x3801 takes the
    // eighth, 17. slow_flag is decided separately and is still 1 at exactly 0x800, which is why
    // those two rows share a length but not a flag.
    play({"stage-d-09", 0x8010C5A8, {self, watched}, table, {{test_trigger, 3}}},
         {
             {"no state", {state, 5}, {}, {}, only()},
             {"tests while the latch source is 0", {}, {{test_trigger, 0}}, {{test_trigger, self, watched}}, only()},
             {"tests once as the latch source becomes nonzero",
              {trigger_latch_source, 3},
              {{test_trigger, 0}},
              {test_trigger},
              only({latch, 3})},
             {"not twice", {{trigger_latch_source, 3}, {latch, 3}}, {}, {}, only()},
             {"answers the latch, not the record's byte", {{trigger_latch_source, 3}, {latch, 5}}, {}, {}, only(), 5},
             {"no answer keeps the state", {}, {{test_trigger, 0}}, {test_trigger}, only(), 2},
             {"answer 2 holds for 10 calls",
              {},
              {{test_trigger, 2}},
              {test_trigger},
              only({{state, 2}, {hold_timer, 10}})},
             {"speed -0x800: slow",
              {speed, -0x800},
              {},
              {test_trigger},
              only({{state, 3}, {hold_timer, 11}, {slow_flag, 1}})},
             {"speed 0x801: not slow",
              {{speed, 0x801}, {slow_flag, 1}},
              {},
              {test_trigger},
              only({{state, 3}, {hold_timer, 11}, {slow_flag, 0}})},
             {"speed 0x7FF", {speed, 0x7FF}, {}, {test_trigger}, {{hold_timer, 10}, {slow_flag, 1}}},
             {"speed above 0x3800", {speed, 0x3801}, {}, {test_trigger}, {{hold_timer, 17}, {slow_flag, 0}}},
         });
    // The timer is decremented before it is tested, so 1 ends the hold and 0 wraps to 0xFFFF and
    // keeps holding. States 1 and 3 can also end early, but only with slow_flag set: byte +0x145
    // or a speed beyond 0x800 either way returns to state 0 with the timer still at 4.
    play({"stage-d-09", 0x8010C5A8, {self, watched}, {table, {hold_timer, 5}}},
         {
             {.name = "counts down",
              .given = {state, 2},
              .holds = only({hold_timer, 4}),
              // the state is read once, for the bound and for the table
              .accesses = {load(state), load(mem.u32(0x80109008)), load(hold_timer), store(hold_timer, 4)}},
             {"wraps", {{state, 2}, {hold_timer, 0}}, {}, {}, only({hold_timer, 0xFFFF})},
             {"ends", {{state, 4}, {hold_timer, 1}}, {}, {}, only({{hold_timer, 0}, {state, 0}})},
             {"slow hold waits", {{state, 1}, {slow_flag, 1}, {speed, -0x800}}, {}, {}, only({hold_timer, 4})},
             {"slow hold ends on the watched record's +0x145",
              {{state, 1}, {slow_flag, 1}, {flags_145, 1}},
              {},
              {},
              only({{hold_timer, 4}, {state, 0}})},
             {"slow hold ends on speed",
              {{state, 3}, {slow_flag, 1}, {speed, -0x801}},
              {},
              {},
              only({{hold_timer, 4}, {state, 0}})},
             {"a timed hold ignores speed", {{state, 3}, {speed, -0x801}}, {}, {}, only({hold_timer, 4})},
         });
}

// The class is read from the upper byte of class_bits. 0xF1FF still counts as class 1, so the low
// byte and the top four bits must be masked off.
TEST(ContactEffect, FiresEffectsByTheWatchedClass) {
    // Different levels, 40 and 60, reveal which one an effect uses: class 1 places its effects
    // from surface_level, class 2 from scratchpad_level. The watched record's values put h exactly
    // on its limit of 20, so raising +0x84 from 50 to 51 crosses it.
    const Values given{{self.s16(0x2E), 300},  {self.s16(0x32), -7},    {self.s16(0x36), 500},  {surface_level, 40},
                       {scratchpad_level, 60}, {watched.s16(0x32), 30}, {watched.s16(0x84), 50}};
    // The speed test ignores the sign and is strict: -4097 adds effect 8, 4096 does not. The
    // answer stays 3 in both cases, so the extra effect has no influence on the hold that follows.
    play({"stage-d-09", 0x8010C40C, {self, watched}, given, {{resident_800489E4, 1}}},
         {
             {"class 0", {}, {}, {}, only(), 0},
             {"class 3", {class_bits, 0x300}, {}, {}, only(), 0},
             {"class 1, quiet", {class_bits, 0xF1FF}, {}, {effect_call(8, 40, -80)}, only(), 1},
             {"class 1, burst",
              {{class_bits, 0x100}, {flags_145, 1}},
              {},
              {effect_call(269, 40, -10), effect_call(263, 120, -10), {resident_80074590, 7, 0, 0}},
              only(),
              2},
             {"class 2, resident_800489E4 answering 0",
              {class_bits, 0x200},
              {{resident_800489E4, 0}},
              {{resident_800489E4, self, -7}},
              only(),
              0},
             {"class 2, h of 20 or less",
              {{class_bits, 0x200}, {watched.s16(0x84), 50}},
              {},
              {resident_800489E4},
              only(),
              4},
             {"class 2, h above 20",
              {{class_bits, 0x200}, {watched.s16(0x84), 51}},
              {},
              {resident_800489E4, effect_call(269, 60, -10)},
              only(),
              3},
             {"class 2, h above 20 and a speed above 0x1000",
              {{class_bits, 0x200}, {watched.s16(0x84), 51}, {speed, -4097}},
              {},
              {resident_800489E4, effect_call(269, 60, -10), effect_call(8, 60, -80)},
              only(),
              3},
             {"class 2, h above 20 and a speed of 0x1000",
              {{class_bits, 0x200}, {watched.s16(0x84), 51}, {speed, 4096}},
              {},
              {resident_800489E4, effect_call(269, 60, -10)},
              only(),
              3},
         });
    // The burst entered on its own starts from scratchpad_level: 60 for the first effect and 60 +
    // 80 = 140 for the second. Within class 1 the same pair sits at 40 and 120.
    play({"stage-d-09", 0x8010CAEC, {self}, given},
         {{"burst",
           {},
           {},
           {effect_call(269, 60, -10), effect_call(263, 140, -10), {resident_80074590, 7, 0, 0}},
           only()}});
}

}  // namespace
}  // namespace test
