/*
 * Checks the routine at 0x8010CF6C, which turns pad input into the follower's steering value,
 * normally held between -7 and 7. The stick decides in states 5 and 6 with controller kind 7 when
 * it is off centre; otherwise the buttons do, and with neither the value drifts back to 0 after a
 * delay. last_direction carries the kind of the previous run into the next one, which is how a
 * release is noticed. The action flag is worked out after the steering, whichever input decided
 * it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place main_state = self.u8(4), state = self.u8(5), release_delay = self.s16(0x42), path_flags = self.u8(0x72),
                last_direction = self.u8(0x73), steering = self.s16(0x76), kind = mem.u16(0x800ECF48),
                stick_x = mem.s8(0x800ECF52), stick_y = mem.s8(0x800ECF53), pad_state_buttons = mem.u16(0x800ECF54),
                pad_buttons = mem.u16(0x800E7E68);

// These three values together let the stick decide. The tests below break one at a time to fall
// back on the buttons.
const Values stick{{main_state, 1}, {state, 5}, {kind, 7}};

TEST(Steering, StickStepsByHowFarItIsPushed) {
    // The step depends on x * x + y * y: (-100, 0) gives 10000 and steps by 1, while (-100, 2)
    // gives 10004 and steps by 2, so -6 would reach -8 and is held at -7. A value of 9 pushed left
    // becomes 8 and is not pulled in to 7, since only the lower bound is checked on that side.
    // With x 0 and y not, steering is zeroed and the release delay is left alone.
    play({"stage-n", 0x8010CF6C, {self}, stick},
         {
             {"a magnitude of 10000 steps by 1", {stick_x, -100}, {}, {}, only({{steering, -1}, {last_direction, 1}})},
             {"10001 steps by 2", {{stick_x, -100}, {stick_y, 2}}, {}, {}, only({{steering, -2}, {last_direction, 1}})},
             {"clamped at -7",
              {{stick_x, -100}, {stick_y, 2}, {steering, -6}},
              {},
              {},
              only({{steering, -7}, {last_direction, 1}})},
             {"clamped at 7",
              {{stick_x, 30}, {steering, 7}, {state, 6}},
              {},
              {},
              only({{steering, 7}, {last_direction, 1}})},
             {"the clamp acts only on the side of the step",
              {{stick_x, -30}, {steering, 9}},
              {},
              {},
              only({{steering, 8}, {last_direction, 1}})},
             {"x 0 and y not: 0 at once",
              {{stick_y, 50}, {steering, 5}, {release_delay, 2}},
              {},
              {},
              only({{steering, 0}, {last_direction, 1}})},
             {"main state 2: nothing", {{main_state, 2}, {stick_x, -100}, {pad_buttons, 0x80}}, {}, {}, only()},
         });
}

TEST(Steering, ButtonsDecideUnlessTheStickMay) {
    // Button 0x80 steps down and leaves direction 2; 0x20 steps up and leaves 3. The step is 1.
    // pad_buttons is consulted first, so its 0x20 wins over 0x80 in pad_state_buttons. Within one
    // word 0x80 wins. At a limit the steering is not written, but the direction still is.
    play({"stage-n", 0x8010CF6C, {self}, {{main_state, 1}, {state, 5}, {kind, 7}}},
         {
             {"state 4 ignores the stick",
              {{state, 4}, {stick_x, -100}, {pad_buttons, 0x20}},
              {},
              {},
              only({{steering, 1}, {last_direction, 3}})},
             {"another controller kind too",
              {{kind, 4}, {stick_x, -100}, {pad_state_buttons, 0x20}},
              {},
              {},
              only({{steering, 1}, {last_direction, 3}})},
             {"both stick bytes 0 too", {pad_buttons, 0x80}, {}, {}, only({{steering, -1}, {last_direction, 2}})},
             {"pad_buttons before pad_state",
              {{pad_buttons, 0x20}, {pad_state_buttons, 0x80}},
              {},
              {},
              only({{steering, 1}, {last_direction, 3}})},
             {"both at once steer left", {pad_buttons, 0xA0}, {}, {}, only({{steering, -1}, {last_direction, 2}})},
             {"-6 goes to -7",
              {{pad_buttons, 0x80}, {steering, -6}},
              {},
              {},
              only({{steering, -7}, {last_direction, 2}})},
             {"-7 stays", {{pad_buttons, 0x80}, {steering, -7}}, {}, {}, only({last_direction, 2})},
             {"7 stays", {{pad_state_buttons, 0x20}, {steering, 7}}, {}, {}, only({last_direction, 3})},
         });
}

TEST(Steering, ReleaseWaitsThreeRunsThenStepsTowardZero) {
    // Direction 1 means that no button steered on the last run. A stick run leaves 1 too, so
    // letting go of the stick starts no new delay.
    const Values released{{main_state, 1}, {last_direction, 1}};
    // After a button the first free run only sets the delay to 3. The next runs leave 2, 1 and 0
    // with steering still at 4, and the run after that makes it 3. A delay of 0 is written back as
    // 0 even when steering is already 0 and is not stored.
    play({"stage-n", 0x8010CF6C, {self}, released},
         {
             {"first run without a direction sets the delay",
              {{last_direction, 2}, {steering, 4}},
              {},
              {},
              only({{release_delay, 3}, {last_direction, 1}})},
             {.name = "then counts it down from the delay it has read",
              .given = {{release_delay, 1}, {steering, 4}},
              .holds = only({{release_delay, 0}, {last_direction, 1}}),
              .accesses = {etc, load(last_direction), load(release_delay), store(release_delay, 0),
                           store(last_direction), etc}},
             {"then steps a positive value down", {steering, 4}, {}, {}, only({{steering, 3}, {last_direction, 1}})},
             {"and a negative one up", {steering, -4}, {}, {}, only({{steering, -3}, {last_direction, 1}})},
             {.name = "0 is not stored",
              .given = {steering, 0},
              .calls = {},
              .stores = {{release_delay, 0}, {last_direction, 1}}},
         });
}

TEST(Steering, ActionFlagOnLaneAOnly) {
    const Values masks{{mem.u16(0x1F800170), {0x0100, 0x0200, 0x4000}}};
    // Bit 0x01 of path_flags is lane A, and bit 0x08 is the action flag that gets added: 0x11
    // becomes 0x19. A button from any of the three masks will do. The other bits must come through
    // unchanged, as the updater and the lane logic share this byte.
    play({"stage-n", 0x8010CF6C, {self}, masks + Values{{main_state, 1}, {last_direction, 1}}},
         {
             {"a mask's button on lane A",
              {{path_flags, 0x11}, {pad_state_buttons, 0x4000}},
              {},
              {},
              only({path_flags, 0x19})},
             {"the mask at 0x1F800170 counts too",
              {{path_flags, 0x01}, {pad_state_buttons, 0x0100}},
              {},
              {},
              only({path_flags, 0x09})},
             {"after a stick run",
              {stick + Values{{path_flags, 0x01}, {pad_state_buttons, 0x0200}, {stick_x, 10}}},
              {},
              {},
              only({{path_flags, 0x09}, {steering, 1}, {last_direction, 1}})},
             {"not on lane B", {{path_flags, 0x10}, {pad_state_buttons, 0x4000}}, {}, {}, only()},
             {"nor with another button", {{path_flags, 0x01}, {pad_state_buttons, 0x0010}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
