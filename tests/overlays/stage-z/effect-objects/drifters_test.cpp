/*
 * Checks two drifting effect objects that launch in a random direction, move for a fixed number of
 * calls and are then handed to resident_8007A624. Both keep their state at +4 and their remaining
 * life at +5, and both make their first move inside the set-up call. The rising one moves in y and
 * z with steps that decay; the level one moves in x and z at a constant step while its size
 * follows a sine. Fixed answers for the random, sine and cosine calls make each launch repeatable.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), lifetime = self.u8(5), progress = mem.u8(0x800BF9C6);

TEST(RisingDrifter, LaunchesInItsRangeOfDirectionsAndDecays) {
    // The angle 2565 goes to the cosine and the sine and is kept at +0x4C as 1024 - 2565. A life
    // of 15 after the first move leaves fifteen more, sixteen in all.
    const Values launched = {{self.u32(0x3C), 0x8013FDC4},
                             {self.s16(0x48), {0, 1024, 1024 - 2565, 0x1234 + 256}},
                             {self.s16(0x44), 0},
                             {self.u32(0x50), {0x00101010, 0}},
                             {self.u8(0x29), 0},
                             {self.s16(0x32), -60},
                             {state, 1},
                             {lifetime, 15},
                             {self.u32(0x5C), 256}};
    // A cosine of 448 becomes a z step of 7 and a sine of -448 a y step of -7. The y step has
    // already decayed to -6 when the call ends. If 0x800BF9C6 is at 18, the object is launched but
    // ends before it moves.
    play({"stage-z-01",
          0x801376F4,
          {self},
          {{state, 0}, {self.s16(0x2C), {10, 20, 30}}},
          {{resident_rand, {0x1234, 0x7C05}}, {resident_cos, 448}, {resident_sin, -448}}},
         {
             {.name = "set up",
              .calls =
                  {resident_rand, resident_rand, {resident_cos, 2565}, {resident_sin, 2565}, {resident_8002B278, self}},
              .holds = {launched, {self.s16(0x2C), {10, 20 - 7, 30 + 7}}, {self.s32(0x60), {7, -6}}}},
             {.name = "progress_800BF9C6 at 18 already",
              .given = {progress, 18},
              .calls = {resident_rand, resident_rand, resident_cos, resident_sin},
              .holds = {{state, 2}, {lifetime, 15}, {self.s16(0x2C), {10, 20, 30}}, {self.s32(0x60), {7, -7}}}},
         });
}

TEST(RisingDrifter, DriftsSixteenFrames) {
    const Values drifting = {{state, 1}, {self.s16(0x2C), {10, 20, 30}}, {self.s32(0x60), {7, -1}}};
    // A step loses its own value shifted right by 3, rounded down: 64 becomes 56, -7 becomes -6
    // and -1 becomes 0, while 7 stays 7. Each step is loaded once, so the move and the decay work
    // from the same value. A life of 0 wraps to 255 and ends the state without a move.
    play({"stage-z-01", 0x801376F4, {self}, drifting},
         {
             {"drifts",
              {{lifetime, 3}, {progress, 17}},
              {},
              {resident_8002B278},
              {{lifetime, 2}, {self.s16(0x2E), {19, 37}}, {self.s32(0x60), {7, 0}}, {self.u16(0x4E), 256}}},
             {"decays",
              {{lifetime, 3}, {self.s32(0x60), {64, -7}}},
              {},
              {resident_8002B278},
              {self.s32(0x60), {56, -6}}},
             {.name = "reads each step once for its move and its decay",
              .given = {lifetime, 3},
              .accesses = {etc, store(self.u16(0x4E)), load(self.u16(0x30)), load(self.s32(0x60)),
                           store(self.u16(0x30)), load(self.u16(0x2E)), load(self.s32(0x64)), store(self.u16(0x2E)),
                           store(self.s32(0x60)), store(self.s32(0x64)), load(self.u32(0x5C)), etc}},
             {"ends", {lifetime, 0}, {}, {}, only({{lifetime, 255}, {state, 2}})},
             {"handed to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {state, 4}, {}, {}, only()},
         });
}

TEST(LevelDrifter, MovesAtOneOfFourSpeeds) {
    const Values launched = {{self.u32(0x3C), 0x8013FA1C},
                             {self.u32(0x48), {0, 0}},
                             {self.s16(0x44), 0},
                             {self.u8(0x29), 0},
                             {self.s16(0x32), -4},
                             {state, 1},
                             {lifetime, 63},
                             {self.s16(0x5A), {4, -1}}};
    // The first draw is cut to a signed half, so 0x3F000 gives the angle -4096. Scaling rounds
    // down: a sine of -1 still makes a z step of -1, not 0. The third trigonometric call belongs
    // to the size, not to the direction.
    play({"stage-z-01",
          0x80137A50,
          {self},
          {{state, 0}, {self.s16(0x2C), {10, 20, 30}}},
          {{resident_rand, {0x3F000, 7}}, {resident_cos, 4096}, {resident_sin, {-1, 0}}}},
         {{.name = "set up",
           .calls = {resident_rand,
                     resident_rand,
                     {resident_cos, -4096},
                     {resident_sin, -4096},
                     {resident_sin, 16},
                     {resident_8002B278, self}},
           .holds = {launched, {self.s16(0x2C), {14, 20, 29}}, {self.u32(0x54), 64}, {self.u32(0x50), 0x00011001}}}});
}

TEST(LevelDrifter, SwellsAlongASine) {
    const Values drifting = {
        {state, 1}, {lifetime, 9}, {self.s16(0x2C), {10, 20, 30}}, {self.s16(0x5A), {-3, 2}}, {self.u32(0x54), 1020}};
    // The phase at +0x54 grows by 64 before it is used, and the sine gets a quarter of it: 1020
    // becomes 1084, then 271. A sine of 4096 adds 0x10 to two bytes of +0x50, so 0x01 becomes
    // 0x11, while the 0x10 between them stays as it is. The phase is stored before the z move and
    // the sine is called after it.
    play({"stage-z-01", 0x80137A50, {self}, drifting, {{resident_sin, 4096}}},
         {
             {"at a sine of 4096",
              {},
              {},
              {{resident_sin, 271}, resident_8002B278},
              {{self.s16(0x2C), {7, 20, 32}}, {self.u32(0x50), 0x00111011}, {lifetime, 8}}},
             {.name = "takes the sine's phase as it stored it",
              .accesses = {etc,
                           load(self.u32(0x54)),
                           store(self.u32(0x54), 1084),
                           load(self.u16(0x30)),
                           load(self.s16(0x5C)),
                           store(self.u16(0x30)),
                           {resident_sin, 271},
                           etc}},
             {"ends", {lifetime, 0}, {}, {}, only({{lifetime, 255}, {state, 2}})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

}  // namespace
}  // namespace test
