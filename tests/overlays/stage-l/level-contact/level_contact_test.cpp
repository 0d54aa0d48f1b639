/*
 * Checks how stage L reacts when one record touches a level surface near another. The effect
 * routine reads the kind of level, makes the effects and answers 0 to 4. The state routine stores
 * a nonzero answer as its next state and sets a timer, then counts that timer down until it is
 * back in the waiting state 0. Two modules hold the timed states, but stage-l-01 leaves the
 * waiting state to code outside it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);
// test_and_emit (0x8010B09C) is stage L's "level contact effect routine".
constexpr Address test_and_emit = 0x8010B09C, resident_800312D4 = 0x800312D4, resident_80074590 = 0x80074590,
                  resident_800489E4 = 0x800489E4;

/// The position that an effect is asked for: the integer halves of three 16.16 words.
auto spot(s32 x, s32 y, s32 z) { return halves({any, x, any, y, any, z}); }

TEST(StageLLevelContact, EffectsFollowTheKindOfLevel) {
    // The kind is in bits 8 to 11 of the level code: 0xF1FF still counts as kind 1, and 0x1100
    // does too.
    constexpr Place level_code = other.u16(0x6A), byte_145 = other.u8(0x145), y = other.s16(0x32),
                    extent = other.s16(0x84), speed = other.s16(0x44), level_height = mem.s16(0x1F80019E),
                    probe_height = mem.s16(0x1F8001A4);
    // Kind 2 compares y + extent with the probe height of 40. Here 50 + 11 = 61 lies 21 beyond it
    // and makes an effect; with y at 49 the distance is exactly 20 and the answer is 4 without
    // one.
    const Values kind_2{{level_code, 0x0200}, {y, 50}, {extent, 11}};
    const Calls effects_3846{resident_800489E4, {resident_800312D4, 3846, spot(1, 40, 3), -10}};
    // This answer overwrites the integer halves of the position behind a1, so the next call shows
    // which of them the routine sets again.
    const Answers moved{resident_800312D4, sets({behind(a1).s16(2), {99, 0, 98, 0, 97}}, 0)};
    // The second effect sits 80 further along y, 30 + 80 = 110. The routine adds this to the
    // position as the first effect left it: a moved y of 98 gives 178, and the moved x and z stay.
    const Calls pair{{resident_800312D4, 3846, spot(1, 30, 3), -10},
                     {resident_800312D4, 3852, spot(1, 110, 3), -10},
                     {resident_80074590, 7, 0, 0}};
    // The record's own y of 2 is not used for the effects: kind 1 takes the level height of 30 and
    // kind 2 the probe height of 40. The extra kind 2 effect needs a speed magnitude above 4096.
    // At -32768 it is absent, because that magnitude does not fit a signed half and reads as
    // negative.
    play({"stage-l",
          test_and_emit,
          {self, other},
          {{self.s16(0x2E), {1, 0, 2, 0, 3}}, {level_height, 30}, {probe_height, 40}},
          {resident_800489E4, 1}},
         {
             {"no kind", {level_code, 0x0000}, {}, {}, only(), 0},
             {"kind 3", {level_code, 0x0300}, {}, {}, only(), 0},
             {"kind 1", {level_code, 0x0100}, {}, {{resident_800312D4, 8, spot(1, 30, 3), -80}}, only(), 1},
             {"kind 1 among other bits",
              {level_code, 0xF1FF},
              {},
              {{resident_800312D4, 8, spot(1, 30, 3), -80}},
              only(),
              1},
             {"kind 1 with +0x145 set", {{level_code, 0x1100}, {byte_145, 1}}, {}, pair, only(), 2},
             {"kind 2 without a height", kind_2, {resident_800489E4, 0}, {{resident_800489E4, self, 2}}, only(), 0},
             {"kind 2 within 20", {kind_2, {y, 49}}, {}, {resident_800489E4}, only(), 4},
             {"kind 2 beyond 20", {kind_2, {speed, 4096}}, {}, effects_3846, only(), 3},
             {"kind 2 at speed -4096", {kind_2, {speed, -4096}}, {}, effects_3846, only(), 3},
             {"kind 2 at speed -32768", {kind_2, {speed, -32768}}, {}, effects_3846, only(), 3},
             {"kind 2 at speed 4097",
              {kind_2, {speed, 4097}},
              {},
              effects_3846 + Calls{{resident_800312D4, 8, spot(1, 40, 3), -80}},
              only(),
              3},
             // An effect that moves the position it was given: the pair rewrites only the y half, the second kind-2
             // effect all three.
             {"kind 1 with +0x145 set, the position moved",
              {{level_code, 0x0100}, {byte_145, 1}},
              moved,
              {{resident_800312D4, 3846, spot(1, 30, 3), -10},
               {resident_800312D4, 3852, spot(99, 178, 97), -10},
               {resident_80074590, 7, 0, 0}},
              only(),
              2},
             {"kind 2 at speed 4097, the position moved",
              {kind_2, {speed, 4097}},
              moved,
              effects_3846 + Calls{{resident_800312D4, 8, spot(1, 40, 3), -80}},
              only(),
              3},
             {"kind 2 at speed -4097",
              {kind_2, {speed, -4097}},
              {},
              effects_3846 + Calls{{resident_800312D4, 8, spot(1, 40, 3), -80}},
              only(),
              3},
         });
}

constexpr Place state = self.u8(5), slow = self.u8(6), timer_0E = self.u16(0x0E), counter = self.u8(0x2B),
                latch = self.u8(0x5F), speed = other.s16(0x44), byte_145 = other.u8(0x145),
                trigger_byte_181 = other.u8(0x181);
constexpr Address run_level_contact_state = 0x8010B238;

// States 1, 3 and 4 share one table word, so they behave alike; states 0, 2 and 5 have their own.
// The eight bytes at 0x80118034 are timer lengths, shorter for higher speeds.
const Values tables{{mem.u32(0x80108FE0), {0x8010B280, 0x8010B338, 0x8010B39C, 0x8010B338, 0x8010B338, 0x8010B3B4}},
                    {mem.u8(0x80118034), {20, 19, 18, 17, 16, 15, 14, 13}}};

TEST(StageLLevelContact, WaitHasTheEffectsMadeAndSetsATimer) {
    // The timer index is the speed magnitude divided by 2048, with the magnitude capped at 0x3800:
    // 2048 gives index 1 and timer 19, and 0x3801 gives index 7 and timer 13. For -32768 the index
    // is -16, hence the byte planted at 0x80118024. Result 2 bypasses the table, takes a timer of
    // 10 and leaves the slow flag as it was. A trigger byte already held in the latch skips the
    // contact test, and a trigger of 0 clears the latch.
    play({"stage-l-02", run_level_contact_state, {self, other}, tables},
         {
             {"beyond the states", {state, 6}, {}, {}, only()},
             {"trigger held", {{trigger_byte_181, 1}, {latch, 1}}, {}, {}, only()},
             {"trigger new", {trigger_byte_181, 3}, {}, {{test_and_emit, self, other}}, only({latch, 3})},
             {"no trigger", {latch, 5}, {}, {{test_and_emit, self, other}}, only({latch, 0})},
             {"result 2: timer 10", {slow, 1}, {test_and_emit, 2}, {test_and_emit}, only({{state, 2}, {timer_0E, 10}})},
             {"slow",
              {speed, -2048},
              {test_and_emit, 3},
              {test_and_emit},
              only({{state, 3}, {timer_0E, 19}, {slow, 1}})},
             {"fast",
              {{speed, 0x7000}, {slow, 1}},
              {test_and_emit, 1},
              {test_and_emit},
              only({{state, 1}, {timer_0E, 13}, {slow, 0}})},
             {"a speed above 0x3800 is capped",
              {speed, 0x3801},
              {test_and_emit, 4},
              {test_and_emit},
              only({{state, 4}, {timer_0E, 13}})},
             // The magnitude of -32768 reads as negative: the index falls before the table.
             {"a speed of -32768",
              {{speed, -32768}, {mem.u8(0x80118024), 77}},
              {test_and_emit, 4},
              {test_and_emit},
              only({{state, 4}, {timer_0E, 77}, {slow, 1}})},
         });
}

/// The timed and counter states, which both modules hold.
const Rows timed_states{
    {"slow timer", {{state, 1}, {timer_0E, 5}, {slow, 1}, {speed, 2048}}, {}, {}, only({timer_0E, 4})},
    {"slow timer, speed magnitude above 2048",
     {{state, 3}, {timer_0E, 5}, {slow, 1}, {speed, -2049}},
     {},
     {},
     only({{state, 0}, {timer_0E, 4}})},
    {"slow timer, +0x145 set",
     {{state, 4}, {timer_0E, 5}, {slow, 1}, {byte_145, 1}},
     {},
     {},
     only({{state, 0}, {timer_0E, 4}})},
    {"slow flag clear, +0x145 set",
     {{state, 1}, {timer_0E, 5}, {byte_145, 1}, {speed, 4000}},
     {},
     {},
     only({timer_0E, 4})},
    {"slow timer over", {{state, 1}, {timer_0E, 1}, {slow, 1}}, {}, {}, only({{state, 0}, {timer_0E, 0}})},
    {"slow timer wraps", {{state, 1}, {timer_0E, 0}}, {}, {}, only({timer_0E, 65535})},
    {"timer counts down", {{state, 2}, {timer_0E, 2}}, {}, {}, only({timer_0E, 1})},
    {"timer over", {{state, 2}, {timer_0E, 1}}, {}, {}, only({{state, 0}, {timer_0E, 0}})},
    {"timer wraps", {{state, 2}, {timer_0E, 0}}, {}, {}, only({timer_0E, 65535})},
    {"counted", {{state, 5}, {counter, 2}}, {}, {}, only({counter, 1})},
    {"count over", {{state, 5}, {counter, 1}}, {}, {}, only({{state, 0}, {counter, 0}})},
    {"count wraps", {{state, 5}, {counter, 0}}, {}, {}, only({counter, 255})},
};

TEST(StageLLevelContact, TimedAndCounterStatesEndAlike) {
    // In states 1, 3 and 4 the slow flag allows an early end, on a speed magnitude above 2048 or a
    // set +0x145. The timer is still decremented in that run, so 5 becomes 4. With the flag clear
    // neither condition matters. Each count is decremented before it is tested, so a count of 0
    // wraps instead of ending.
    play({"stage-l-02", run_level_contact_state, {self, other}, tables}, timed_states);
    play({"stage-l-01", run_level_contact_state, {self, other}, tables}, timed_states);
}

TEST(StageLLevelContact, FlowModuleLeavesTheWaitToTheHost) {
    constexpr Address back = 0x80101234;
    // The return path reloads s0, s1 and the return address from sp+32, sp+36 and sp+40. A start
    // inside the routine skips the code that saves them, so the test fills those slots itself.
    const Values in_frame{{s0, self}, {s1, other}, {stack.u32(32), 0x11}, {stack.u32(36), 0x22}, {stack.u32(40), back}};
    // State 0 leaves for 0x8010B280, the table's first word, without a call or a store. Entry at
    // 0x8010B328 stores 0 and then 1 in the slow flag, so the order matters: the final value is 1,
    // and the result is 1 as well.
    play({"stage-l-01", run_level_contact_state, {self, other}, tables},
         {
             {.name = "waiting", .calls = {}, .holds = only(), .exit = 0x8010B280},
             {.name = "beyond the states", .given = {state, 6}, .calls = {}, .holds = only()},
             // The flow controller's call lands in the delay slot of the jump that ends the slow flag's set-up.
             {.name = "the flow controller's entry",
              .given = in_frame,
              .calls = {},
              .holds = only({{slow, 1}, {s0, 0x11}, {s1, 0x22}}),
              .result = 1,
              .stores = {{slow, 0}, {slow, 1}},
              .exit = back,
              .start = 0x8010B328},
             {.name = "the return alone",
              .given = in_frame,
              .calls = {},
              .holds = only({{s0, 0x11}, {s1, 0x22}}),
              .exit = back,
              .start = 0x8010B3D4},
         });
}

}  // namespace
}  // namespace test
