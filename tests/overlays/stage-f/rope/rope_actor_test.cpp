/*
 * Runs the rope actor's behaviour routine, the routine that creates a straight rope and the set-up
 * of the hanging one. The state byte picks set-up, running, hand-over or idling, and the variant
 * byte picks the rope kind within the first two. A hanging rope moves its load before it builds
 * its points, so the points follow this frame's height. A straight rope gets its variant,
 * behaviour address and parent from the routine that creates it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record rope = record(0), parent = record(1), straight_rope = record(2);
constexpr Address run_rope = 0x80118184, spawn_straight_rope = 0x80118294, set_up_hanging_rope = 0x80118270;
constexpr Address sag_and_swing = 0x8011793C, build_hanging_rope = 0x80117D4C, build_straight_rope = 0x80117FE0;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_8007A624 = 0x8007A624;
constexpr Place variant = rope.u8(3), state = rope.u8(4), rope_actor_ptr = mem.u32(0x800BF864);
constexpr Place load_flag = rope.s16(0x60), load_z = rope.s16(0x62), sag_y = rope.s16(0x64);

TEST(RopeActor, SetsUpAndRunsEachVariant) {
    // The sevens make each reset visible, and they also show that set-up of the straight rope
    // leaves these fields alone. It has to, since its builder reads 0x60 as the draw flag and 0x64
    // as the start x.
    const Values filled{{load_flag, 7}, {load_z, 7}, {sag_y, 7}};
    // Set-up makes no calls and just moves the state to 1, so swinging and point building begin
    // with the next run. States 2 and 3 lead to the same resident call whatever the variant, and
    // from 4 up to 255 nothing happens.
    play({"stage-f-01", run_rope, {rope}, filled},
         {
             {"the hanging rope publishes itself at rest",
              {state, 0},
              {},
              {},
              only({{load_flag, 0}, {load_z, 10655}, {sag_y, -3200}, {rope_actor_ptr, rope}, {state, 1}})},
             {"a straight rope only moves on", {{state, 0}, {variant, 1}}, {}, {}, only({state, 1})},
             {"hanging: swing, then its points",
              {state, 1},
              {},
              {{sag_and_swing, rope}, {build_hanging_rope, rope}},
              only()},
             {"straight: its points", {{state, 1}, {variant, 1}}, {}, {{build_straight_rope, rope}}, only()},
             {"another variant does nothing", {{state, 1}, {variant, 2}}, {}, {}, only()},
             {"state 2, handed over: resident_8007A624", {state, 2}, {}, {{resident_8007A624, rope}}, only()},
             {"handed over by its creator", {{state, 3}, {variant, 1}}, {}, {{resident_8007A624, rope}}, only()},
             {"idle", {state, 4}, {}, {}, only()},
             {"idle at the top", {state, 255}, {}, {}, only()},
         });
}

TEST(RopeActor, SpawnsAStraightRopeForItsParent) {
    // The allocator's answer is tested before anything is written: on 0 the routine stores nothing
    // and returns 0. The state byte isn't written here either, so run_rope relies on the value the
    // allocator leaves there.
    play({"stage-f-01", spawn_straight_rope, {parent}}, {
                                                            {.name = "made",
                                                             .answers = {resident_actor_alloc, straight_rope},
                                                             .calls = {{resident_actor_alloc, parent, 0, 3, 24}},
                                                             .holds = {v1, run_rope},
                                                             .result = straight_rope,
                                                             .stores = {{straight_rope.u8(3), 1},
                                                                        {straight_rope.u32(0x1C), run_rope},
                                                                        {straight_rope.u32(0x10), parent}}},
                                                            {.name = "no record",
                                                             .answers = {resident_actor_alloc, 0},
                                                             .calls = {resident_actor_alloc},
                                                             .holds = {v1, 1},
                                                             .result = 0,
                                                             .stores = {}},
                                                        });
}

TEST(RopeActor, SetUpLeafPublishesTheHangingRope) {
    // 0x299F is 10655, midway between the rope's ends: (9376 + 11934) / 2 = 10655. In v0 stays the
    // upper half of the published pointer's address, 0x800C0000 - 0x79C = 0x800BF864.
    play({"stage-f-01", set_up_hanging_rope, {rope}},
         {
             {.name = "at rest",
              .calls = {},
              .holds = {{v0, 0x800C0000}, {v1, rope + 0x60}},
              .stores = {{load_flag, 0}, {load_z, 0x299F}, {sag_y, -3200}, {rope_actor_ptr, rope}}},
         });
}

}  // namespace
}  // namespace test
