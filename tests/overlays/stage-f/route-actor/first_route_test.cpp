/*
 * Runs the first route of the actor, a chain of eleven steps chosen through a jump table. It flies
 * to point 0, sinks, flies to point 1, boards a carrier, rides it, jumps to point 2 and bounces
 * there until the third landing hands over to the second route. The story step ties it to the rest
 * of the game: steps 0 and 3 wait for a value, and reaching point 1 and the last landing write new
 * ones. The carrier arrives through a shared pointer, which the route clears before it waits for
 * it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), carrier = record(1), tilt_record = record(2);
constexpr Address run_first = 0x801182E8, resident_8006E1C0 = 0x8006E1C0, resident_8006CBA8 = 0x8006CBA8,
                  resident_80041718 = 0x80041718, resident_80041438 = 0x80041438, resident_80074590 = 0x80074590;
// x, y and z are the upper halves of 32-bit positions with the fraction below. A speed of 256
// therefore moves the actor by one unit a frame, as 2560 moves it by 10.
constexpr Place route_step = self.u8(5), closing_calls_switch = self.u8(1), story_step = mem.u8(0x800BF9D6),
                frame_pacing = mem.u16(0x1F80017C), carrier_announcement = mem.u32(0x800BF860), x = self.s16(0x2E),
                y = self.s16(0x32), z = self.s16(0x36), speed = self.s16(0x44), sinking_speed = self.s16(0x50),
                heading = self.u16(0x56), jump_speed = self.s16(0x60), vertical_acceleration = self.s16(0x62),
                landing_counter = self.s16(0x40);

constexpr s16 p0x = 200, p0y = -100, p0z = 300, p1x = 1000, p1y = -500, p1z = 2000, p2x = 4000, p2y = -800, p2z = 6000;
// The first address holds the jump table for steps 0 to 10, the second the nine halfwords of the
// three points. The real table must be given, since the routine jumps to the words it reads from
// it.
const Values world{{mem.u32(0x801095F8),
                    {0x80118348, 0x8011844C, 0x801184EC, 0x8011858C, 0x8011867C, 0x80118738, 0x8011877C, 0x80118900,
                     0x80118924, 0x80118A04, 0x80118AB4}},
                   {mem.s16(0x80133058), {p0x, p0y, p0z, p1x, p1y, p1z, p2x, p2y, p2z}}};
// A direction part of 256 is the full speed along that axis: 5120 * 256 / 65536 = 20 units a
// frame.
const Values direction{{self.s16(0x48), {256, 0, 0}}};
// With frame_pacing 0, the moving steps make this call on frames in which they go on. Frames that
// reach a point or land on it leave it out.
const Call cue{resident_80074590, 45, 20, -80};

TEST(FirstRoute, TheStepTable) {
    // Entry 3 lies at 0x801095F8 + 4 * 3 = 0x80109604, and a changed word there takes control away
    // from the routine. Step 11 is past the table and isn't looked up, but the closing calls are
    // still switched on. Waiting in step 0 leaves that switch as it was.
    play({"stage-f-01", run_first, {self}, world},
         {
             {"step 0 waits and leaves +1 alone", {{route_step, 0}, {story_step, 1}}, {}, {}, only()},
             {"step 11 and on", {route_step, 11}, {}, {}, only({closing_calls_switch, 1})},
             {.name = "a foreign word leaves",
              .given = {{route_step, 3}, {mem.u32(0x80109604), 0x80100000}},
              .exit = 0x80100000},
         });
}

TEST(FirstRoute, FliesToPoint0AndSinks) {
    // The heading is the negated angle: an atan2 answer of 0x400 is stored as 0xFC00.
    play({"stage-f-01", run_first, {self}, world, {{math::atan2, 0x400}}},
         {
             {"story 2 aims",
              {{route_step, 0}, {story_step, 2}},
              {},
              {{resident_8006E1C0, 8},
               {resident_8006CBA8, self + 0x2C},
               {resident_80041718, self, 1, 4},
               {math::atan2, with({{s2, 0x80133058}})},
               math::cos,
               math::sin,
               math::isqrt,
               math::atan2,
               math::sin},
              {{speed, 5120}, {route_step, 1}, {heading, 0xFC00}}},
         });
    // From 190 a step of 20 leads to 210, past point 0 at 200, so all three coordinates are set to
    // the point. The fraction 0x1234 stays, because just the upper halves are written. Arrival
    // also loads the sinking speed, 2560, for step 2.
    const Values flying =
        direction + Values{{route_step, 1}, {speed, 5120}, {self.u16(0x2C), 0x1234}, {frame_pacing, 0}};
    play({"stage-f-01", run_first, {self}, world + flying},
         {
             {"short of it: the cue",
              {x, 100},
              {},
              {{resident_8006CBA8, self + 0x2C}, cue},
              {{x, 120}, {closing_calls_switch, 1}, {route_step, 1}}},
             {"reaches it: snapped, no cue",
              {{x, 190}, {y, 7}, {z, 9}},
              {},
              {resident_8006CBA8},
              {{x, p0x}, {y, p0y}, {z, p0z}, {self.u16(0x2C), 0x1234}, {sinking_speed, 2560}, {route_step, 2}}},
         });
    // The sinking speed falls by 128 a frame, but not below 1024: 1100 - 128 = 972 is raised to
    // 1024, which is 4 units. The new speed moves the actor in the same frame: 2432 is 9.5 units,
    // enough to go from 91 to the goal of 100, and equality is enough to end the step.
    play({"stage-f-01", run_first, {self}, world + Values{{route_step, 2}, {frame_pacing, 1}}},
         {
             {"slows to its least",
              {{sinking_speed, 1100}, {y, -1000}},
              {},
              {{resident_80041438, self, 1024, 80}},
              {{sinking_speed, 1024}, {y, -996}}},
             {"sunk 200 below",
              {{sinking_speed, 2560}, {y, p0y + 191}},
              {},
              {resident_80041438, {resident_80041718, self, 0, 8}},
              {{sinking_speed, 2432}, {heading, 1024}, {y, p0y + 200}, {route_step, 3}}},
         });
}

TEST(FirstRoute, FliesToPoint1AndWritesStoryStep4) {
    // Sinking ends in a wait: step 3 goes on when the story step is 3, not at 2, where it just
    // keeps the closing calls switched on.
    play({"stage-f-01", run_first, {self}, world + Values{{route_step, 3}}},
         {
             {"story 2", {story_step, 2}, {}, {}, only({closing_calls_switch, 1})},
             {"story 3", {story_step, 3}, {}, {{resident_80041718, self, 1, 4}, etc}, {{speed, 8192}, {route_step, 4}}},
         });
    // The announcement starts nonzero so that its clearing on arrival shows. An old pointer left
    // there would let step 5 board at once.
    const Values flying{{route_step, 4},
                        {speed, 8192},
                        {self.s16(0x48), {0, 0, -256}},
                        {carrier_announcement, 0x80200000},
                        {story_step, 3}};
    // A frame covers 8192 / 256 = 32 units toward lower z. From p1z + 32 the actor stands exactly
    // on the point and the step goes on; from p1z + 31 it is one unit past and is set to the
    // point.
    play({"stage-f-01", run_first, {self}, world + flying},
         {
             {"equal is not past",
              {{z, p1z + 32}, {frame_pacing, 0}},
              {},
              {cue},
              {{z, p1z}, {route_step, 4}, {story_step, 3}}},
             {"past it",
              {z, p1z + 31},
              {},
              {{resident_80041718, self, 2, 4}},
              {{x, p1x}, {y, p1y}, {z, p1z}, {story_step, 4}, {carrier_announcement, 0}, {route_step, 5}}},
         });
}

TEST(FirstRoute, BoardsAndRidesTheCarrier) {
    // Boarding stores the distance along z, carrier minus actor, 300 - 100 = 200, and step 6 uses
    // it for the whole ride. The carrier pointer is stored at 0x10, so the ride doesn't depend on
    // the announcement any more.
    play({"stage-f-01", run_first, {self}, world + Values{{route_step, 5}, {z, 100}, {carrier.s16(0x36), 300}}},
         {
             {"nothing announced", {}, {}, {}, only({closing_calls_switch, 1})},
             {"boards",
              {carrier_announcement, carrier},
              {},
              {{resident_80041718, self, 0, 4}},
              only({{closing_calls_switch, 1}, {self.u32(0x10), carrier}, {self.s16(0x64), 200}, {route_step, 6}})},
             {.name = "the offset reads the carrier's half before the actor's",
              .given = {carrier_announcement, carrier},
              .accesses = {etc, resident_80041718, store(self.u32(0x10), carrier), load(carrier.s16(0x36)), load(z),
                           store(self.s16(0x64), 200), etc}},
         });
    // The tilt is reached through two pointers, the actor's 0x10 and the carrier's 0xC4. The
    // actor's x is set to 77 to show that the ride changes y and z alone.
    const Values riding{{route_step, 6},
                        {self.u32(0x10), carrier},
                        {self.s16(0x64), 100},
                        {carrier.u32(0xC4), tilt_record},
                        {tilt_record.s16(0xC), 512},
                        {carrier.s16(0x32), -1000},
                        {carrier.s16(0x36), 3000},
                        {x, 77}};
    // The carrier's byte 5 drives this step: 0 waits, 1 rides and 2 starts the jump. The offset is
    // turned by the tilt, so z is 3000 - 100 * 4096 / 4096 = 2900. At 2 the actor is moved first,
    // so the jump starts from where the carrier is in this frame. The 8 at 0x800E806C must be in
    // place before the resident call that follows.
    play({"stage-f-01", run_first, {self}, world + riding, {{math::sin, 2048}, {math::cos, 4096}}},
         {
             {"the carrier at 0 keeps it waiting", {carrier.u8(5), 0}, {}, {}, only({closing_calls_switch, 1})},
             {"rides",
              {carrier.u8(5), 1},
              {},
              {{math::sin, 512}, {math::cos, 512}},
              only({{closing_calls_switch, 1}, {y, -1200}, {z, 2900}})},
             // Each axis reads the offset along the tilt before the carrier's half.
             {.name = "the ride reads the offset first",
              .given = {carrier.u8(5), 1},
              .accesses = {etc, math::sin, load(self.s16(0x64)), load(carrier.s16(0x32)), store(y, -1200), math::cos,
                           load(self.s16(0x64)), load(carrier.s16(0x36)), store(z, 2900), etc}},
             {"the carrier at 2: moves once more, then the jump is set up",
              {carrier.u8(5), 2},
              {},
              {math::sin, math::cos, etc, {resident_8006CBA8, self + 0x2C, with({{mem.u8(0x800E806C), 8}})}},
              {{y, -1200},
               {z, 2900},
               {x, 77},
               {jump_speed, -12800},
               {vertical_acceleration, 416},
               {speed, 4096},
               {route_step, 7}}},
         });
}

TEST(FirstRoute, JumpsToPoint2) {
    // Horizontal speed 4096 with direction -256 moves x by -16 a frame, so p2x + 100 becomes p2x +
    // 84.
    const Values jumping{{speed, 4096}, {self.s16(0x48), {-256, 0, 0}}, {x, p2x + 100}, {frame_pacing, 0}};
    // The sign of the vertical speed is tested before the acceleration is added, and a quartered
    // acceleration counts at once: 0 becomes 104, not 416. The cap also comes before the move, so
    // 6100 + 104 is cut to 6144 and y gains 24. Reaching x exactly is enough here, p2x + 16 - 16,
    // unlike at point 1. The height is left alone because step 9 still has to fall to it.
    play({"stage-f-01", run_first, {self}, world + jumping},
         {
             {"a negative vertical speed",
              {{route_step, 7}, {jump_speed, -500}, {vertical_acceleration, 416}},
              {},
              {{resident_8006CBA8, self + 0x2C}, cue},
              {{route_step, 7}, {vertical_acceleration, 416}, {jump_speed, -84}, {x, p2x + 84}}},
             {"no longer negative: the vertical acceleration drops to a quarter",
              {{route_step, 7}, {jump_speed, 0}, {vertical_acceleration, 416}},
              {},
              {resident_8006CBA8, cue},
              {{route_step, 8}, {vertical_acceleration, 104}, {jump_speed, 104}}},
             {"an arithmetic quarter",
              {{route_step, 7}, {jump_speed, 0}, {vertical_acceleration, -416}},
              {},
              {resident_8006CBA8, cue},
              {{vertical_acceleration, -104}, {jump_speed, -104}}},
             {"capped at 6144",
              {{route_step, 8}, {jump_speed, 6100}, {vertical_acceleration, 104}, {y, 0}},
              {},
              {resident_8006CBA8, cue},
              {{jump_speed, 6144}, {y, 24}}},
             {"over the point: x and z snapped",
              {{route_step, 8}, {jump_speed, 0}, {vertical_acceleration, 104}, {x, p2x + 16}, {y, 5}},
              {},
              {resident_8006CBA8, {resident_80041718, self, 1, 4}},
              {{x, p2x}, {z, p2z}, {y, 5}, {route_step, 9}}},
         });
    // Step 9 falls straight down, so x keeps its 1. From p2y - 10 a fall of 24 passes the point: y
    // is set to p2y, and the speed turns to -6144 for the first bounce. The landing counter must
    // be cleared here, since step 10 counts up from it.
    play({"stage-f-01",
          run_first,
          {self},
          world + Values{{route_step, 9}, {vertical_acceleration, 104}, {x, 1}, {frame_pacing, 0}}},
         {
             {"short of point 2's y",
              {{jump_speed, 1000}, {y, p2y - 100}},
              {},
              {{resident_8006CBA8, self + 0x2C}, {resident_80041438, self, 0, 128}, cue},
              {{jump_speed, 1104}, {x, 1}}},
             {"lands",
              {{jump_speed, 6144}, {y, p2y - 10}, {landing_counter, 5}, {heading, 99}},
              {},
              {resident_8006CBA8, resident_80041438, {resident_80041718, self, 2, 4}},
              {{jump_speed, -6144}, {landing_counter, 0}, {heading, 0}, {y, p2y}, {route_step, 10}}},
         });
}

TEST(FirstRoute, BouncesThreeTimesThenTakesTheSecondRoute) {
    // This step caps the fall at 5120, or 20 units a frame. A landing needs both a height at or
    // past the point and a speed that isn't negative; otherwise the upward start of a bounce could
    // count as another landing. Landings one and two launch again at -6144. The third keeps its
    // speed of 104, has story step 7 written before the last resident call, and sets variant 1 and
    // step 0 for the dispatcher's next run.
    play({"stage-f-01",
          run_first,
          {self},
          world + Values{{route_step, 10}, {vertical_acceleration, 104}, {frame_pacing, 0}}},
         {
             {"its own cap", {{jump_speed, 6100}, {y, p2y - 100}}, {}, {cue}, {{jump_speed, 5120}, {y, p2y - 80}}},
             {"a negative vertical speed past the point is no landing",
              {{jump_speed, -200}, {y, p2y + 50}},
              {},
              {cue},
              {{landing_counter, 0}}},
             {"a landing",
              {{jump_speed, 0}, {y, p2y + 5}, {landing_counter, 1}},
              {},
              {},
              {{y, p2y}, {landing_counter, 2}, {jump_speed, -6144}}},
             {"the third ends the route",
              {{jump_speed, 0}, {y, p2y}, {landing_counter, 2}},
              {},
              {{resident_80041718, self, 0, 4, with({{story_step, 7}})}},
              {{y, p2y}, {landing_counter, 3}, {self.u8(0x5E), 1}, {route_step, 0}, {jump_speed, 104}}},
         });
}

}  // namespace
}  // namespace test
