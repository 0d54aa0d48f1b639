#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address ease_behind_target = 0x8010BE80, resident_8006E3F4 = 0x8006E3F4, resident_8006EA00 = 0x8006EA00,
                  main_actor = 0x800E7E80;
constexpr Place state = self.u8(3), half_26 = self.s16(0x26), heading = self.u16(0x56), flags = self.u8(0x64),
                settle_countdown = self.u16(0x68), byte_2A = mem.u8(0x800E7EAA), follow_mode_byte = mem.u8(0x1F800246),
                progress_821 = mem.u8(0x800BF821), distance_half = mem.s16(0x1F8000EE),
                progress_809 = mem.u8(0x800BF809), progress_841 = mem.u8(0x800BF841);

const Values close_setting{{progress_821, 0}, {distance_half, -1300}, {half_26, -256}};
const Values wide_setting{{progress_821, 2}, {distance_half, -1950}, {half_26, -800}};
const Calls followed{{ease_behind_target, self, main_actor, 0}, {resident_8006E3F4, self, self + 0x38}};

TEST(FollowController, ChoosesFollowsAndSettles) {
    play({"stage-m", 0x8010C0A4, {self}, {{heading, 0x123}, {flags, 0x05}, {byte_2A, 14}, {progress_821, 9}}},
         {
             {"starts wide", {state, 0}, {}, {}, only({wide_setting, {heading, 0}, {state, 1}})},
             {"+0x2A of 14 chooses close", {state, 1}, {}, {}, only(close_setting)},
             {"+0x2A of 20 chooses close", {{state, 1}, {byte_2A, 20}}, {}, {}, only(close_setting)},
             {"+0x2A of 13 chooses wide", {{state, 1}, {byte_2A, 13}}, {}, {}, only(wide_setting)},
             {"+0x2A of 21 chooses wide", {{state, 1}, {byte_2A, 21}}, {}, {}, only(wide_setting)},
             {"starts following in the same call",
              {{state, 1}, {follow_mode_byte, 3}},
              {},
              followed,
              only({{state, 2}, {flags, 0x85}})},
             {"follows on mode byte 1", {{state, 2}, {follow_mode_byte, 1}}, {}, followed, only()},
             {"only hands on while it holds",
              {{state, 2}, {follow_mode_byte, 2}},
              {},
              {{resident_8006E3F4, self, self + 0x38}},
              only()},
             {"ends with the wide half in a close setting",
              {{state, 2}, {flags, 0x85}},
              {},
              {{resident_8006EA00, with({{a0, 2}, {a1, 1}, {progress_821, 0}, {half_26, -800}})}},
              only({{progress_821, 0},
                    {distance_half, -1300},
                    {half_26, -800},
                    {heading, 0},
                    {flags, 0x05},
                    {state, 3},
                    {settle_countdown, 12}})},
             {"ends wide in a wide setting",
              {{state, 2}, {byte_2A, 30}},
              {},
              {resident_8006EA00},
              only({wide_setting, {heading, 0}, {state, 3}, {settle_countdown, 12}})},
             {"settling keeps the setting",
              {{state, 3}, {settle_countdown, 5}},
              {},
              {},
              only({close_setting, {settle_countdown, 4}})},
             {"a run-out count wraps",
              {{state, 3}, {settle_countdown, 0}},
              {},
              {},
              only({close_setting, {settle_countdown, 0xFFFF}})},
             {"settled, back to choosing",
              {{state, 3}, {settle_countdown, 1}, {progress_809, 1}},
              {},
              {},
              only({close_setting, {settle_countdown, 0}, {state, 1}})},
             {"settled, clears both progress bytes",
              {{state, 3}, {settle_countdown, 1}, {progress_809, 1}, {progress_841, 4}},
              {},
              {},
              only({close_setting, {settle_countdown, 0}, {state, 1}, {progress_809, 0}, {progress_841, 0}})},
             {"no state 4", {state, 4}, {}, {}, only()},
         });
}

TEST(FollowController, SettlesForTwelveCalls) {
    Machine machine("stage-m");
    const Record controller = machine.record();
    machine.given({{controller.u8(3), 2}, {Record{0x800E7E80}.u8(0x2A), 17}});
    machine.call(0x8010C0A4, controller);
    for (int call = 1; call < 12; ++call) machine.call(0x8010C0A4, controller);
    EXPECT_THAT(machine, Holds({controller.u8(3), 3}));
    machine.call(0x8010C0A4, controller);
    EXPECT_THAT(machine, Holds({{controller.u8(3), 1}, {controller.s16(0x26), -256}}));
}

TEST(FollowController, StageM13EntersTheEndOfTheSettlingAtItsStub) {
    constexpr Address back = 0x80109000;
    play({"stage-m-13",
          0x8010C290,
          {},
          {{s0, self}, {a1, 1}, {stack.u32(20), back}, {byte_2A, 20}, {progress_809, 1}, {progress_841, 4}}},
         {{.name = "the progress bytes' clear and the close setting",
           .holds = only({close_setting, {state, 1}, {progress_809, 0}, {progress_841, 0}}),
           .exit = back}});
}

}  // namespace
}  // namespace test
