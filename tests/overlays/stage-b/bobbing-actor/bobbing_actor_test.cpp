/*
 * Plays a stage-b actor that waits, bobs twice when triggered, and can later wobble, settle or
 * finish. main_state selects the phase, state the behaviour inside it and handler_step the stage
 * of a wobble or settle. Heights are always worked out from home_y and a sine, so set-up must
 * store home_y before any motion. Behaviours are run both through the handler and as separate
 * steps, while the frame animation is tested on its own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_80040B48 = 0x80040B48, resident_8003116C = 0x8003116C;
constexpr Address bobbing_actor = 0x80138C80, ping_pong_frame_step = 0x80138A98, settle = 0x80138B74;
constexpr Address spawn_line_endpoint = 0x8011BDFC, spawn_pulsing_part = 0x8011BF00, spawn_item_actor = 0x8013EBE4;

// These bytes are adjacent, so one list starting at main_state can set main_state, state and
// handler_step together, as the last settle row does.
constexpr Place main_state = self.u8(4), state = self.u8(5), handler_step = self.u8(6),
                animation_direction = self.u8(7), frame_countdown = self.s16(0xE);
constexpr Place trigger_flag = self.u8(0x2B), y = self.s16(0x32), frame_index = self.s16(0x40),
                bob_count = self.s16(0x42);
constexpr Place bob_angle = self.s16(0x4E), image_id = self.u16(0x5C), home_y = self.s16(0x66);

// With main_state 0 the handler either retires the actor, spawning two items and going straight to
// state 3, or sets it up. A nonzero answer from resident_80051B70 leaves everything unchanged.
TEST(BobbingActor, SetsUpOrRetires) {
    // frame_index and bob_angle start nonzero so that their reset by set-up is visible. The
    // position's whole parts are 1, 2 and 3, which must turn up at +0x64 to +0x68; the middle one
    // is home_y.
    const Values given = {{self.u32(0xC0), linked},  {self.s16(0x2C), {0, 1, 0, 2, 0, 3}},
                          {mem.s16(0x1F8001A0), 77}, {self.u8(0xD), 1},
                          {frame_index, 3},          {bob_angle, 9}};
    const Rows rows = {
        {"retires",
         {mem.u8(0x800BFA0C), 0x96},
         {},
         {{spawn_item_actor, self + 0x2C, 1, 0}, {spawn_item_actor, self + 0x2C, 1, 3}},
         only({main_state, 3})},
        {"set-up not done this run", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
        {"set up",
         {},
         {},
         {{resident_80051B70, self, 12, 36},
          0x8004766C,
          0x80048750,
          {spawn_line_endpoint, self, 0},
          {spawn_line_endpoint, self, 1},
          {spawn_pulsing_part, self, 0},
          {spawn_pulsing_part, self, 1},
          {spawn_pulsing_part, self, 2},
          {spawn_pulsing_part, self, 3},
          {spawn_pulsing_part, self, 4},
          {resident_800517F8, self, 2, 3}},
         only({{self.u8(0), 1},
               {main_state, 1},
               {self.s16(0x80), {100, 100, 110, 220}},
               {self.s16(0x56), 77},
               {linked.s16(0xC), 0x300},
               {image_id, 0x363F},
               {frame_index, 0},
               {self.u8(0xD), 9},
               {self.s16(0x64), {1, 2, 3}},
               {bob_angle, 0}})},
    };
    play({"stage-b-01", bobbing_actor, {self}, given}, rows);
}

// Angles use 4096 units to a turn, and reaching a full turn ends a bob or a wobble.
TEST(BobbingActor, BobsInItsBehaviourAndInSingleSteps) {
    // home_y at 1000 makes each expected height read directly as an offset from rest.
    const Values given = {{home_y, 1000}, {mem.u32(0x8010A3BC), {0x80138F68, 0x80138FE0, 0x80138FF0, 0x80139010}}};
    // Runs one set of rows twice: through the handler, with in_behaviour selecting the step, and
    // at single_step, which needs no selector. A row may only expect what holds for both entries.
    const auto play_both = [&](Values in_behaviour, Address single_step, const Rows& rows) {
        // A sine of -2049 sits just past a half, so rounding shows. The handler's extra call to
        // resident_8007778C is ignored here, since the single step is not expected to make it.
        play({"stage-b-01", bobbing_actor, {self}, {given, in_behaviour}, {math::sin, -2049}, {resident_8007778C}},
             rows);
        play({"stage-b-01", single_step, {self}, given, {math::sin, -2049}}, rows);
    };
    // A bob advances the angle by 512, so 3584 wraps to 0 and takes one off the count; when the
    // count runs out, state returns to 0. The height is 1000 + (-2049 * 32 >> 12) = 983, the
    // product rounding down from -16.01 to -17.
    play_both({main_state, 1}, 0x801390EC,
              {
                  {"waiting", {}, {}, {}, only()},
                  {"triggered", {trigger_flag, 1}, {}, {}, {{state, 1}, {bob_count, 2}}},
                  {"a bob ends with the count at 2",
                   {{state, 1}, {bob_count, 2}, {bob_angle, 3584}},
                   {},
                   {{math::sin, 0}},
                   only({{bob_count, 1}, {bob_angle, 0}, {y, 983}})},
                  {"a bob ends with the count at 1",
                   {{state, 1}, {bob_count, 1}, {bob_angle, 3584}},
                   {},
                   {math::sin},
                   {state, 0}},
              });
    // The wobble moves by 256 with an amplitude of 64: -2049 * 64 >> 12 is -33, giving 967. Its
    // first step also makes the call with 108. After a full turn handler_step becomes 2, and from
    // then on nothing changes.
    play_both({main_state, 2}, 0x80139058,
              {
                  {"wobble starts",
                   {},
                   {},
                   {{resident_80040B48, 108}, {math::sin, 256}},
                   only({{handler_step, 1}, {bob_angle, 256}, {y, 967}})},
                  {"the wobble ends", {{handler_step, 1}, {bob_angle, 3840}}, {}, {math::sin}, {handler_step, 2}},
                  {"wobble over", {handler_step, 2}, {}, {}, only()},
              });
    // main_state must already be 3 when resident_80040B48 is called, so the store comes before the
    // second call.
    play_both({{main_state, 2}, {state, 2}}, 0x801391A4,
              {
                  {"finishes",
                   {},
                   {},
                   {{resident_8003116C, 0x50C, self + 0x2C, -50}, {resident_80040B48, 108, with({main_state, 3})}},
                   only({main_state, 3})},
              });
    // Settling runs the angle backward by 256, so 0 wraps to 3840. With a sine of 2048 the offset
    // is 2048 * 96 / 4096 = 48 in step 0 and 32 in step 1. Step 1 ends when the angle gets back to
    // 0, and step 2 returns the actor to waiting with state and handler_step cleared.
    play({"stage-b-01", settle, {self}, given, {math::sin, 2048}},
         {
             {"settle step 0, k = 96", {}, {}, {{math::sin, 3840}}, only({{bob_angle, 3840}, {y, 1048}})},
             {"settle step 1, k = 64",
              {{handler_step, 1}, {bob_angle, 256}},
              {},
              {math::sin},
              only({{bob_angle, 0}, {y, 1032}, {handler_step, 2}})},
             {"settle step 2", {main_state, {2, 1, 2}}, {}, {}, only({{self.u8(0), 1}, {main_state, {1, 0, 0}}})},
         });

    // Both values sit exactly on the accepted side of their limits: 12300 is the least that passes
    // and 1023 the greatest. The rows below move one of them by one and expect resident_8007778C
    // instead.
    const Values calls_8007703C = {{main_state, 1}, {mem.s16(0x1F800164), 12300}, {mem.s16(0x1F8000F2), 1023}};
    // The frame step and resident_800517F8 run at the end, after the behaviour: here either with
    // +1 set or after resident_8007778C answers 1. The trigger flag is cleared in the same pass.
    play({"stage-b-01", bobbing_actor, {self}, given},
         {
             {"+1 set, 0x1F800164 at 12300 and 0x1F8000F2 below 1024",
              {calls_8007703C, {self.u8(1), 1}, {trigger_flag, 1}},
              {},
              {0x8007703C, {ping_pong_frame_step, self}, resident_800517F8},
              {trigger_flag, 0}},
             {"0x1F800164 at 12299", {calls_8007703C, {mem.s16(0x1F800164), 12299}}, {}, {resident_8007778C}},
             {"0x1F8000F2 at 1024", {calls_8007703C, {mem.s16(0x1F8000F2), 1024}}, {}, {resident_8007778C}},
             {"settles",
              {{main_state, 2}, {state, 1}},
              {resident_8007778C, 1},
              {{settle, self}, resident_8007778C, ping_pong_frame_step, resident_800517F8}},
             {"the closing step alone", {{main_state, 2}, {state, 3}}, {}, {resident_8007778C}, only()},
         });
}

// Frames run from 0 up to 6 and back. The direction byte is 0 for forward, 1 for backward and 2
// for stopped, which leaves the countdown untouched.
TEST(BobbingActor, PlaysItsFramesToAndFro) {
    // The table gives each frame's duration, so frame 5 loads 15. The image id is 0x363F + 0x40 *
    // index, for instance 0x377F at 5. A frame changes when the countdown is 0 on entry; a
    // negative one just goes on down. Reaching frame 0 while going backward leaves through
    // 0x80138AFC with v0 at 0 and a1 still the actor.
    play({"stage-b-01", ping_pong_frame_step, {self}, {mem.u16(0x801421B8), {10, 11, 12, 13, 14, 15, 16}}},
         {
             {"lasts", {frame_countdown, 3}, {}, {}, only({frame_countdown, 2})},
             {"a negative countdown, backward",
              {{frame_countdown, -1}, {animation_direction, 1}},
              {},
              {},
              only({frame_countdown, -2})},
             {"next", {frame_index, 4}, {}, {}, only({{frame_index, 5}, {image_id, 0x377F}, {frame_countdown, 15}})},
             {"turns back",
              {frame_index, 5},
              {},
              {},
              only({{frame_index, 6}, {animation_direction, 1}, {image_id, 0x37BF}, {frame_countdown, 16}})},
             {"previous",
              {{frame_index, 2}, {animation_direction, 1}},
              {},
              {},
              only({{frame_index, 1}, {image_id, 0x367F}, {frame_countdown, 11}})},
             {.name = "the host turns it forward",
              .given = {{frame_index, 1}, {animation_direction, 1}},
              .holds = {{frame_index, 0}, {v0, 0}, {a1, self}},
              .exit = 0x80138AFC},
             {"stopped", {{animation_direction, 2}, {frame_countdown, 3}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
