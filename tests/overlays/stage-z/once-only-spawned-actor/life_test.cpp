// The once-only spawned actor: made unless its progress bit is set, set up on its parent or at a fixed point of the
// stage, waiting, following, dropping, hopping and its closing.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38, follow_with_bob = 0x80126B34,
                  hop = 0x80126CD4, resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C,
                  resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250, resident_8003116C = 0x8003116C,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_8007A624 = 0x8007A624;
// The main state selects set-up (0), running (1), closing (2) and the hand-over to 0x8007A624 (3).
// While running, mode 0 follows the sub-mode (0 waits, 1 follows, 2 drops) and mode 1 hops.
constexpr Place progress_800BFA49 = mem.u8(0x800BFA49), progress_800BF9CC = mem.u8(0x800BF9CC), mode = self.u8(3),
                main_state = self.u8(4), sub_state = self.u8(5), sub_mode = self.u8(0x5E);

TEST(OnceOnlySpawnedActor, IsMadeUnlessItsProgressBitIsSet) {
    // The second argument becomes the mode at +3, and +0x1C receives 0x80126E4C, the routine that
    // the set-up, running and closing cases call. The progress bit is tested before the
    // allocation, so a finished actor costs no record; a failed allocation returns 0 and writes
    // nothing.
    play({"stage-z-01", 0x80127168, {parent, 0}, {}, {{resident_actor_alloc, made}}},
         {{"made",
           {},
           {},
           {{resident_actor_alloc, parent, 0, 2, 80}},
           only({{made.u32(0x1C), 0x80126E4C}, {made.u8(3), 0}}),
           made},
          {.name = "made to hop", .given = {a1, 1}, .holds = {made.u8(3), 1}, .result = made},
          {"allocation failing", {}, {{resident_actor_alloc, 0}}, {resident_actor_alloc}, only(), 0},
          {.name = "bit 0 of 0x800BFA49 set", .given = {progress_800BFA49, 1}, .holds = only(), .result = 0}});
}

TEST(OnceOnlySpawnedActor, SetsUpOnItsParentOrAtAFixedPoint) {
    // The list from +0x2E fills consecutive halfwords, so the zeros fall on +0x30 and +0x34 and
    // the position is 100, 200, 300.
    const Values parented{{self.u32(0x10), parent},
                          {parent.s16(0x2E), {100, 0, 200, 0, 300}},
                          {parent.s16(0x84), -7},
                          {mem.u32(0x800ECF80), 0x55}};
    const Values set{
        {main_state, 1}, {self.u32(0x3C), 0x55}, {self.u8(0x0B), 0x10}, {self.s16(0x80), {32, 64, 64, 128}}};
    // On its parent, the actor's vertical position is the parent's 200 plus the offset 3 from
    // +0x62, which makes 203. In mode 1 the parent's position is not used, and 0xD3AA is the
    // negative height -11350.
    play({"stage-z-01", 0x80126E4C, {self}, parented},
         {{"on its parent",
           {},
           {},
           {{resident_80077B38, self, 0x80140E40, 5}},
           set
               + Values{{self.s16(0x60), {0, 3, 0}},
                        {self.s16(0x2E), 100},
                        {self.s16(0x32), 203},
                        {self.s16(0x36), 300}}},
          {.name = "at the fixed point",
           .given = {mode, 1},
           .holds =
               set
               + Values{
                   {self.s16(0x2E), 0x3A80}, {self.u16(0x32), 0xD3AA}, {self.s16(0x36), 0x2936}, {self.u8(0), 1}}}});
}

TEST(OnceOnlySpawnedActor, WaitsFollowsDropsAndHops) {
    // These two calls end each running case, including a mode with no step of its own.
    const Calls tail{{resident_8007778C, self}, {resident_80077B5C, self}};
    // The difference 144 - 80 = 64 is what the drop passes to resident_80049250.
    const Values active_on_parent{{main_state, 1}, {self.u32(0x10), parent}, {self.s16(0x84), {80, 144}}};
    // Following starts only when the parent's +0x5F and +0x62 are both set. It also resets the
    // sub-state, here from 4, because the bob keeps its own phase there and a stale value would
    // skip its start. A drop adds 16 to the height per call, 10 to 26, until resident_80049250
    // answers non-zero; landing then switches to mode 1, so the actor hops from then on.
    play({"stage-z-01", 0x80126E4C, {self}, active_on_parent, {{resident_80049250, 1}}},
         {{"waits", {}, {}, tail, only()},
          {"parent's +0x5F and +0x62 set",
           {{parent.u8(0x5F), 1}, {parent.s16(0x62), 1}, {sub_state, 4}},
           {},
           tail,
           only({{sub_mode, 1}, {sub_state, 0}})},
          {"parent's +0x5F set alone", {parent.u8(0x5F), 1}, {}, tail, only()},
          {"made to drop", {progress_800BF9CC, 0x80}, {}, tail, only({{sub_mode, 2}, {self.u8(0), 1}})},
          {"follows", {sub_mode, 1}, {}, Calls{{follow_with_bob, self, parent}} + tail},
          {"drops",
           {{sub_mode, 2}, {self.u16(0x32), 10}},
           {{resident_80049250, 0}},
           Calls{{resident_8004766C, self, parent}, {resident_80049250, self, 0, 64}} + tail,
           only({self.u16(0x32), 26})},
          {"lands",
           {sub_mode, 2},
           {},
           Calls{resident_8004766C, resident_80049250, {resident_8003116C, 8, self + 0x2C, -10}} + tail,
           {{mode, 1}, {self.u8(0), 1}, {sub_mode, 0}}},
          {"hops", {mode, 1}, {}, Calls{{hop, self}} + tail},
          {"neither", {mode, 2}, {}, tail, only()}});
}

TEST(OnceOnlySpawnedActor, ClosesAndMarksItsFinish) {
    // The blocks are out of order: sub-state 1 goes to 0x80127150, the epilogue, and sub-state 2
    // to 0x80127110, which finishes.
    const Values closing{{main_state, 2}, {mem.u32(0x80109C40), {0x801270FC, 0x80127150, 0x80127110}}};
    // When resident_8007778C answers 0, resident_80077B5C is left out. Sub-state 0 moves itself on
    // to 1, but sub-state 1 changes nothing, so the step to 2 has to come from elsewhere.
    play({"stage-z-01", 0x80126E4C, {self}, closing, {{resident_8007778C, 1}}},
         {{"advances", {}, {}, {resident_8007778C, resident_80077B5C}, only({sub_state, 1})},
          {"to the epilogue", {sub_state, 1}, {{resident_8007778C, 0}}, {resident_8007778C}, only()},
          {"finishes",
           {sub_state, 2},
           {},
           {resident_8007778C, resident_80077B5C, {resident_8004D4C4, 59, 1}, {resident_8004B0D8, self}},
           only({{main_state, 3}, {progress_800BFA49, 1}})},
          {"beyond its table", {sub_state, 7}, {}, {resident_8007778C, resident_80077B5C}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
    // The finish is also callable by itself. It sets bit 0 and keeps the others, so 2 becomes 3;
    // that bit is what stops the actor from being made again.
    play({"stage-z-01", 0x801272EC, {self}, {progress_800BFA49, 2}},
         {{"finishes for a caller",
           {},
           {},
           {{resident_8004D4C4, 59, 1}, {resident_8004B0D8, self}},
           only({{main_state, 3}, {progress_800BFA49, 3}})}});
}

// Here the parent comes as the second argument, not from +0x10, and the two closing calls of the
// running state are left to the caller.
TEST(OnceOnlySpawnedActor, TakesItsMode0StepForACaller) {
    const Values height_difference{{self.s16(0x84), {80, 144}}};
    play({"stage-z-01", 0x801271CC, {self, parent}, height_difference, {{resident_80049250, 1}}},
         {{.name = "waits", .calls = {}, .holds = only()},
          {.name = "parent's +0x5F and +0x62 set",
           .given = {{parent.u8(0x5F), 1}, {parent.s16(0x62), 1}},
           .holds = only({sub_mode, 1})},
          {"follows", {sub_mode, 1}, {}, {{follow_with_bob, self, parent}}},
          {"lands",
           {sub_mode, 2},
           {},
           {{resident_8004766C, self, parent}, resident_80049250, resident_8003116C},
           {{mode, 1}, {sub_mode, 0}}}});
}

}  // namespace
}  // namespace test
