/*
 * Drives a stage-m actor routine that counts quick button presses and releases the actor on the
 * fifth. Sub-state 0 sets up the counters and runs straight on into the first frame of sub-state
 * 1, while sub-state 2 only raises a flag. Every running frame moves the actor, slows its speed
 * and looks at the pad; a press adds a random call before the frame's last call. The final test
 * enters the stage-m-14 code halfway, just after that random call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80056B48 = 0x80056B48, resident_80055D5C = 0x80055D5C, resident_8005444C = 0x8005444C,
                  resident_rand = 0x8009A450, resident_80054198 = 0x80054198, resident_80056C00 = 0x80056C00;
// press_timer packs two counters: the high byte holds the presses so far and the low byte the
// frames since the last one. A press clears the low byte.
constexpr Place kind_active_byte = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), flag_29 = self.u8(0x29), y = self.u16(0x32), press_timer = self.u16(0x40),
                speed = self.s16(0x44), jittered_value = self.u16(0x58), saved_copy = self.u16(0x7E),
                flags_177 = self.u8(0x177), pad_buttons = mem.u16(0x800E7E68), button_mask_170 = mem.u16(0x1F800170),
                button_mask_172 = mem.u16(0x1F800172), button_mask_174 = mem.u16(0x1F800174),
                progress_800BF81E = mem.u8(0x800BF81E);

// jittered_value starts away from saved_copy, so a frame without a press shows the copy being put
// back: 123 becomes 500. main_state and state are nonzero to make their reset on release visible.
const Values running{{sub_state, 1},    {y, 100},        {saved_copy, 500}, {jittered_value, 123},
                     {flags_177, 0x41}, {main_state, 7}, {state, 3}};
const Calls frame_calls{
    {resident_80056B48, self, 1}, {resident_80055D5C, self}, {resident_8005444C, self}, {resident_80056C00, self, 1}};
const Calls pressed_calls{{resident_80056B48, self, 1},
                          {resident_80055D5C, self},
                          {resident_8005444C, self},
                          resident_rand,
                          {resident_80056C00, self, 1}};

// A press counts when the low byte is at most 8: 0x0208 becomes 0x0300, but 0x0209 becomes 0.
// Without a press the low byte grows by one and stops at 128, so it cannot carry into the count.
// Bit 0x10 works with no mask given, while the other buttons count only through one of the three
// mask words.
TEST(PressRelease, CountsQuickPressesAndReleases) {
    // A press sets jittered_value to saved_copy - 64 + 4 * (random & 0x1F): 0x25 keeps 5, giving
    // 500 - 64 + 20 = 456, so the range is 436 to 560. Release keeps only bit 0x02 of flags_177,
    // and does so before resident_80054198 is called. Init copies jittered_value to saved_copy and
    // clears press_timer but leaves speed alone.
    play(
        {"stage-m", 0x8010B73C, {self}, running},
        {
            {"an idle sub-state only raises the flag", {{sub_state, 2}, {flag_29, 1}}, {}, {}, only({flags_177, 0x43})},
            {"init runs the first frame: no button",
             {{sub_state, 0}, {jittered_value, 500}, {press_timer, 0x0305}, {speed, 1000}},
             {},
             frame_calls,
             only({{kind_active_byte, 1},
                   {press_timer, 1},
                   {saved_copy, 500},
                   {sub_state, 1},
                   {y, 108},
                   {speed, 776},
                   {flags_177, 0x43}})},
            {"bit 0x10 in the first frame is a counted press",
             {{sub_state, 0}, {jittered_value, 500}, {pad_buttons, 0x0010}},
             {resident_rand, 0x25},
             pressed_calls,
             only({{kind_active_byte, 1},
                   {press_timer, 0x0100},
                   {saved_copy, 500},
                   {sub_state, 1},
                   {y, 108},
                   {jittered_value, 456},
                   {flags_177, 0x43}})},
            {"a quick press counts",
             {{press_timer, 0x0208}, {pad_buttons, 0x4000}, {button_mask_172, 0x4000}},
             {resident_rand, 0x1F},
             pressed_calls,
             only({{press_timer, 0x0300}, {y, 108}, {jittered_value, 560}, {flags_177, 0x43}})},
            {"a slow press starts the count again",
             {{press_timer, 0x0209}, {pad_buttons, 0x2000}, {button_mask_174, 0x2000}},
             {resident_rand, 0},
             pressed_calls,
             only({{press_timer, 0}, {y, 108}, {jittered_value, 436}, {flags_177, 0x43}})},
            {"buttons outside the masks do not count",
             {{press_timer, 0x0202}, {pad_buttons, 0x8001}, {button_mask_170, 0x0008}},
             {},
             frame_calls,
             only({{press_timer, 0x0203}, {y, 108}, {jittered_value, 500}, {flags_177, 0x43}})},
            {"the frame byte stops at 128", {press_timer, 0x0180}, {}, frame_calls, {press_timer, 0x0180}},
            {"the fifth press releases the actor",
             {{press_timer, 0x0400},
              {pad_buttons, 0x0800},
              {button_mask_170, 0x0800},
              {flags_177, 0xFD},
              {byte_07, 9},
              {flag_29, 1}},
             {},
             {resident_80056B48,
              resident_80055D5C,
              resident_8005444C,
              resident_rand,
              {resident_80054198, self, with({{kind_active_byte, 1}, {flags_177, 2}, {s0, 1}})},
              resident_80056C00},
             only({{kind_active_byte, 1},
                   {press_timer, 0x0500},
                   {y, 108},
                   {jittered_value, 436},
                   {flags_177, 2},
                   {main_state, 1},
                   {state, 0},
                   {sub_state, 0},
                   {byte_07, 0},
                   {progress_800BF81E, 1}})},
        });
}

// Each frame takes 224 off the magnitude, and anything within 224 of zero becomes exactly 0
// instead of changing sign.
TEST(PressRelease, SpeedDecaysTowardZero) {
    const std::pair<s16, s16> decays[] = {{0, 0},   {100, 0},   {224, 0},    {-224, 0},
                                          {225, 1}, {-225, -1}, {1000, 776}, {-32768, -32544}};
    for (const auto& [from, to] : decays) {
        SCOPED_TRACE(from);
        Machine machine("stage-m");
        // The record starts in sub-state 1, so one call makes exactly one decay step.
        machine.given(running).given({speed, from});
        machine.call(0x8010B73C, self);
        EXPECT_THAT(machine, Holds({speed, to}));
    }
}

// One machine is kept for all five calls, so the count builds up in its memory. The same pad word
// is counted in each call, as the routine itself does not wait for the button to be let go.
TEST(PressRelease, FivePressesInARowFromTheInit) {
    Machine machine("stage-m");
    machine.given({{sub_state, 0}, {pad_buttons, 0x0020}});
    for (int press = 1; press <= 4; ++press) {
        machine.call(0x8010B73C, self);
        // The low byte must be 0 after each press, which keeps the next one inside the quick
        // limit.
        EXPECT_EQ(machine[press_timer], u32(press) << 8);
        EXPECT_EQ(machine[sub_state], 1u);
    }
    machine.call(0x8010B73C, self);
    EXPECT_THAT(machine, Holds({{press_timer, 0x0500}, {main_state, 1}, {sub_state, 0}, {kind_active_byte, 1}}));
}

// v0 stands in for the random result and s1 for the actor, as the code before the entry point
// would have left them. Movement and the raising of flag 0x02 come earlier, so y stays put and
// 0x41 ends as 0. The random value 0x3F keeps 31, giving 500 - 64 + 124 = 560. Unlike the stage-m
// release, this one expects no change to progress_800BF81E.
TEST(PressRelease, StageM14ResumesAfterTheRandomCallAtItsStub) {
    constexpr Address back = 0x80109000;
    play({"stage-m-14", 0x8010B874, {}, running + Values{{s1, self}, {v0, 0x3F}, {stack.u32(24), back}}},
         {{.name = "the fifth quick press releases",
           .given = {press_timer, 0x0403},
           .calls = {{resident_80054198, self, with({{kind_active_byte, 1}, {flags_177, 0}, {s0, 1}})},
                     {resident_80056C00, self, 1}},
           .holds = only({{kind_active_byte, 1},
                          {press_timer, 0x0500},
                          {jittered_value, 560},
                          {flags_177, 0},
                          {main_state, 1},
                          {state, 0},
                          {sub_state, 0},
                          {byte_07, 0}}),
           .exit = back},
          {.name = "a slow press",
           .given = {press_timer, 0x040A},
           .calls = {{resident_80056C00, self, 1}},
           .holds = only({{press_timer, 0}, {jittered_value, 560}}),
           .exit = back}});
}

}  // namespace
}  // namespace test
