/*
 * Checks a controller that picks a close or wide follow setting from a byte of the main actor and
 * follows while a scratchpad mode byte asks for it. State 0 sets up, 1 chooses, 2 follows and 3
 * settles for twelve calls before going back to 1. The first test takes single steps from prepared
 * states, the second keeps one machine across calls to count the settling, and the third enters
 * the stage-m-13 code near its end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address move_follow_point = 0x8010BE80, resident_8006E3F4 = 0x8006E3F4, resident_8006EA00 = 0x8006EA00,
                  main_actor = 0x800E7E80;
// byte_2A is the byte at +0x2A of main_actor, given by its full address: 0x800E7E80 + 0x2A =
// 0x800E7EAA.
constexpr Place follow_state = self.u8(3), setting_half = self.s16(0x26), heading = self.u16(0x56),
                flag_byte_64 = self.u8(0x64), settle_countdown = self.u16(0x68), byte_2A = mem.u8(0x800E7EAA),
                follow_mode_byte = mem.u8(0x1F800246), progress_800BF821 = mem.u8(0x800BF821),
                follow_distance_half = mem.s16(0x1F8000EE), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BF841 = mem.u8(0x800BF841);

// The setting is three values written together; close applies while byte_2A is 14 to 20, both ends
// included, and wide otherwise.
const Values close_setting{{progress_800BF821, 0}, {follow_distance_half, -1300}, {setting_half, -256}};
const Values wide_setting{{progress_800BF821, 2}, {follow_distance_half, -1950}, {setting_half, -800}};
// The order matters: the follow point is moved first, then resident_8006E3F4 gets the record and
// its +0x38. With mode byte 2 only the second call is made.
const Calls followed{{move_follow_point, self, main_actor, 0}, {resident_8006E3F4, self, self + 0x38}};

// The baseline progress value 9 belongs to neither setting, so a missing write shows. Following
// sets bit 7 of flag_byte_64 (0x05 becomes 0x85) and ending clears it. On ending, setting_half is
// -800 even in a close setting, and is already stored when resident_8006EA00 is called; the next
// settling call puts -256 back. After settling, progress_800BF809 at 1 is cleared only in the case
// where progress_800BF841 is 4.
TEST(FollowController, ChoosesFollowsAndSettles) {
    play({"stage-m",
          0x8010C0A4,
          {self},
          {{heading, 0x123}, {flag_byte_64, 0x05}, {byte_2A, 14}, {progress_800BF821, 9}}},
         {
             {"starts wide", {follow_state, 0}, {}, {}, only({wide_setting, {heading, 0}, {follow_state, 1}})},
             {"+0x2A of 14 chooses close", {follow_state, 1}, {}, {}, only(close_setting)},
             {"+0x2A of 20 chooses close", {{follow_state, 1}, {byte_2A, 20}}, {}, {}, only(close_setting)},
             {"+0x2A of 13 chooses wide", {{follow_state, 1}, {byte_2A, 13}}, {}, {}, only(wide_setting)},
             {"+0x2A of 21 chooses wide", {{follow_state, 1}, {byte_2A, 21}}, {}, {}, only(wide_setting)},
             {"starts following in the same call",
              {{follow_state, 1}, {follow_mode_byte, 3}},
              {},
              followed,
              only({{follow_state, 2}, {flag_byte_64, 0x85}})},
             {"follows on mode byte 1", {{follow_state, 2}, {follow_mode_byte, 1}}, {}, followed, only()},
             {"only hands on while it holds",
              {{follow_state, 2}, {follow_mode_byte, 2}},
              {},
              {{resident_8006E3F4, self, self + 0x38}},
              only()},
             {"ends with the wide half in a close setting",
              {{follow_state, 2}, {flag_byte_64, 0x85}},
              {},
              {{resident_8006EA00, with({{a0, 2}, {a1, 1}, {progress_800BF821, 0}, {setting_half, -800}})}},
              only({{progress_800BF821, 0},
                    {follow_distance_half, -1300},
                    {setting_half, -800},
                    {heading, 0},
                    {flag_byte_64, 0x05},
                    {follow_state, 3},
                    {settle_countdown, 12}})},
             {"ends wide in a wide setting",
              {{follow_state, 2}, {byte_2A, 30}},
              {},
              {resident_8006EA00},
              only({wide_setting, {heading, 0}, {follow_state, 3}, {settle_countdown, 12}})},
             {"settling keeps the setting",
              {{follow_state, 3}, {settle_countdown, 5}},
              {},
              {},
              only({close_setting, {settle_countdown, 4}})},
             {"a run-out count wraps",
              {{follow_state, 3}, {settle_countdown, 0}},
              {},
              {},
              only({close_setting, {settle_countdown, 0xFFFF}})},
             {"settled, back to choosing",
              {{follow_state, 3}, {settle_countdown, 1}, {progress_800BF809, 1}},
              {},
              {},
              only({close_setting, {settle_countdown, 0}, {follow_state, 1}})},
             {"settled, clears both progress bytes",
              {{follow_state, 3}, {settle_countdown, 1}, {progress_800BF809, 1}, {progress_800BF841, 4}},
              {},
              {},
              only({close_setting,
                    {settle_countdown, 0},
                    {follow_state, 1},
                    {progress_800BF809, 0},
                    {progress_800BF841, 0}})},
             {"no state 4", {follow_state, 4}, {}, {}, only()},
         });
}

// Unlike the table cases, these calls share one memory, so each starts from what the last one
// left.
TEST(FollowController, SettlesForTwelveCalls) {
    Machine machine("stage-m");
    const Record controller = machine.record();
    machine.given({{controller.u8(3), 2}, {Record{0x800E7E80}.u8(0x2A), 17}});
    // The mode byte is not set, so this call ends the following and loads the countdown with 12.
    machine.call(0x8010C0A4, controller);
    // Eleven calls take the countdown from 12 to 1, which must still be state 3.
    for (int call = 1; call < 12; ++call) machine.call(0x8010C0A4, controller);
    EXPECT_THAT(machine, Holds({controller.u8(3), 3}));
    // The twelfth settling call reaches zero and returns to choosing. Byte 17 is in the close
    // range, so setting_half is -256 again rather than the -800 left by the ending.
    machine.call(0x8010C0A4, controller);
    EXPECT_THAT(machine, Holds({{controller.u8(3), 1}, {controller.s16(0x26), -256}}));
}

TEST(FollowController, StageM13EntersTheEndOfTheSettlingAtItsStub) {
    constexpr Address back = 0x80109000;
    // The entry is 0x1EC bytes into the controller, after the countdown has been lowered, so
    // settle_countdown is not among the changes. Since the prologue is skipped, s0, a1 and the
    // return address at stack offset 20 are supplied by hand.
    play({"stage-m-13",
          0x8010C290,
          {},
          {{s0, self}, {a1, 1}, {stack.u32(20), back}, {byte_2A, 20}, {progress_800BF809, 1}, {progress_800BF841, 4}}},
         {{.name = "the progress bytes' clear and the close setting",
           .holds = only({close_setting, {follow_state, 1}, {progress_800BF809, 0}, {progress_800BF841, 0}}),
           .exit = back}});
}

}  // namespace
}  // namespace test
