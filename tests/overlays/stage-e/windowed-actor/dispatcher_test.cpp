/*
 * Plays the actor's per-frame entry routine, which picks its work by main_state: 0 sets up and
 * goes on into a normal frame, 1 is the normal frame, 2 hands the frame to another routine and 3
 * ends the actor. In state 1 a running sway countdown comes first, then the hold bytes, then the
 * step of the actor's variant. The behaviour routines are scripted here, so the rows check which
 * ones are called, in what order, and what the dispatcher itself stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// The address of anchored_step is the one played in anchored_test.cpp, and that of run_handed_over
// the one in handed_over_test.cpp. Here they are only expected as calls.
constexpr Address set_up_windowed_actor = 0x8011638C, test_window = 0x80116294, anchored_step = 0x80119320,
                  roaming_step = 0x80118070, run_handed_over = 0x80116994, resident_800777FC = 0x800777FC,
                  resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_8007778C = 0x8007778C,
                  resident_80076D68 = 0x80076D68, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), variant = self.u8(3), sway_countdown = self.u8(0x2B), heading = self.u16(0x56),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BF9F0 = mem.u8(0x800BF9F0), scratch_1F80017C = mem.u16(0x1F80017C);
// Set to 1 beforehand so that a frame which fails to clear them shows up.
const Values set_29_and_6B{{self.u8(0x29), 1}, {self.u8(0x6B), 1}};
const Values cleared{{self.u8(0x29), 0}, {self.u8(0x6B), 0}};

TEST(WindowedActor, RunsItsSetUpThenTheFrameOfItsVariant) {
    // Outside the window a normal frame skips the behaviour step but still clears the two bytes,
    // whereas a held frame leaves them alone. The sway adds or subtracts 0x80 and wraps at 16
    // bits: 0xFFC0 + 0x80 = 0x0040. After the handed-over routine, +5 is looked at again, and a 4
    // written during that call suppresses the call that normally follows. In the ending, bit 0x40
    // of +0x1B delays the release by one frame: 0xC1 becomes 0x81, and 0x81 then lets it go
    // through.
    const Rows rows{
        {"set up, then a frame",
         {{main_state, 0}, {self.u8(5), 9}, set_29_and_6B},
         {},
         {{set_up_windowed_actor, self},
          {test_window, self},
          {resident_8007778C, self},
          {roaming_step, self},
          {resident_800518FC, self}},
         only({{main_state, 1}, {self.u8(5), 0}, cleared})},
        {"anchored, resident_8007778C answers 1",
         {{main_state, 1}, {variant, 3}},
         {resident_8007778C, 1},
         {test_window, resident_8007778C, {anchored_step, self}, {resident_80076D68, self}, resident_800518FC}},
        {"the other anchored variant",
         {{main_state, 1}, {variant, 4}},
         {},
         {test_window, resident_8007778C, anchored_step, resident_800518FC}},
        {"outside the window", {{main_state, 1}, set_29_and_6B}, {test_window, 1}, {test_window}, only(cleared)},
        {"clamped", {{main_state, 1}, {variant, 1}, {self.s16(0x32), -5801}}, {}, {etc}, {{self.s16(0x32), -5800}}},
        {"not clamped at the limit",
         {{main_state, 1}, {variant, 1}, {self.s16(0x32), -5800}},
         {},
         {etc},
         only(cleared)},
        {"only the clamped variant",
         {{main_state, 1}, {variant, 2}, {self.s16(0x32), -6000}},
         {},
         {etc},
         only(cleared)},
        {"counting down, swaying on",
         {{main_state, 1}, {sway_countdown, 1}, {scratch_1F80017C, 1}, {heading, 0xFFC0}},
         {},
         {{resident_800777FC, self}},
         only({{sway_countdown, 0}, {heading, 0x0040}})},
        {"counting down, swaying back",
         {{main_state, 1}, {sway_countdown, 5}, {heading, 0x0040}},
         {resident_800777FC, 1},
         {resident_800777FC, {resident_800518FC, self}},
         only({{sway_countdown, 4}, {heading, 0xFFC0}})},
        {"held, outside the window", {{main_state, 1}, {object_gate_byte, 1}}, {test_window, 1}, {test_window}, only()},
        {"held", {{main_state, 1}, {progress_800BF809, 1}, {variant, 3}}, {}, {test_window, resident_800777FC}, only()},
        {"held, ended",
         {{main_state, 1}, {progress_800BF809, 1}},
         {resident_800777FC, 1},
         {test_window, resident_800777FC, resident_800518FC},
         only()},
        {"held, byte +1 set",
         {{main_state, 1}, {object_gate_byte, 1}, {variant, 3}, {progress_800BF9F0, 2}},
         {},
         {test_window, resident_800777FC, {resident_80077E7C, self}, resident_800518FC},
         only({self.u8(1), 1})},
        {"handed over", {main_state, 2}, {}, {{run_handed_over, self}, {resident_80076D68, self}}, only()},
        {"handed over, +5 set to 4",
         {main_state, 2},
         {{run_handed_over, sets({self.u8(5), 4}, 0)}},
         {run_handed_over},
         only({self.u8(5), 4})},
        {"ending",
         {{main_state, 3}, {self.u32(0x10), companion}, {self.u8(0x1B), 0x81}},
         {},
         {{resident_8007A624, self}},
         only({{self.u8(0), 2}, {companion.u8(4), 3}})},
        {"ending without companion", {main_state, 3}, {}, {resident_8007A624}, only({self.u8(0), 2})},
        {"ending, held a frame",
         {{main_state, 3}, {self.u32(0x10), companion}, {self.u8(0x1B), 0xC1}},
         {},
         {},
         only({{self.u8(0), 2}, {self.u8(0x1B), 0x81}})},
        {"no other state", {main_state, 4}, {}, {}, only()},
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13"}) {
        play({module, 0x80119778, {self}}, rows);
    }
}

TEST(WindowedActor, ReadsTheVariantOnceForTheBehaviourStep) {
    // The variant is loaded after resident_8007778C returns, and the byte at +0x29 is cleared only
    // after resident_800518FC, so both the behaviour step and that call still run with its old
    // value.
    play({"stage-e-01", 0x80119778, {self}, {{main_state, 1}, {variant, 3}}},
         {{.name = "both compares test one read",
           .accesses = {etc, test_window, resident_8007778C, load(variant), anchored_step, resident_800518FC,
                        store(self.u8(0x29)), etc}}});
}

// The countdown frame holds a block of its own after the countdown's test: the host may resume there.
TEST(WindowedActor, TheCountdownFrameResumesAfterItsTest) {
    // The saved registers stand in for what the start of the routine would have set up. The
    // heading moves by 0x80 either way from 0x100, to 0x180 or 0x080.
    play({"stage-e-01 stage-e-04", 0x80119870, {}, {{s0, self}, {s1, 1}, {s2, self + 0x60}, {v0, 3}}},
         {{"sways on", {{scratch_1F80017C, 1}, {heading, 0x100}}, {}, {{resident_800777FC, self}}, {{heading, 0x180}}},
          {"sways back", {heading, 0x100}, {}, {{resident_800777FC, self}}, {{heading, 0x080}}}});
}

TEST(WindowedActor, TheHoldPathCanBeEnteredAtTheVariantTest) {
    // The window test and resident_800777FC come before this address, so neither is expected.
    // Variant 3 with a progress byte of 2 is what sets byte +1.
    play({"stage-e-04 stage-e-13", 0x80119828, {}, {{s0, self}, {s1, 1}, {progress_800BF9F0, 2}, {variant, 3}}},
         {{"byte +1 set", {}, {}, {resident_80077E7C, resident_800518FC}, only({self.u8(1), 1})}});
}

}  // namespace
}  // namespace test
