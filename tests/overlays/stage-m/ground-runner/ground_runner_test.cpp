/*
 * Checks the spawner and the per-call behaviour of a runner that falls, lands, runs along the
 * ground while growing, and ends. The spawner stores the behaviour's address in the new record and
 * raises a shared count, which the release lowers again. The behaviour goes by its state byte: 0
 * sets up and fetches a companion, 1 runs, 2 ends the companion and then itself, 3 releases. In
 * state 1 the motion byte picks falling (0) or ground running (1), after which the timer, growth
 * and extents are handled for either.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), source = record(2), frame_record = record(3);
constexpr Address behave = 0x801179BC, spawn_ground_runner = 0x80117FD8, resident_actor_alloc_alt = 0x8007A980,
                  resident_800844C0 = 0x800844C0, resident_80041AC0 = 0x80041AC0, resident_800310F4 = 0x800310F4,
                  resident_80045CAC = 0x80045CAC, resident_80041A1C = 0x80041A1C, resident_800455C0 = 0x800455C0,
                  resident_80049674 = 0x80049674, resident_80074590 = 0x80074590, resident_80077E7C = 0x80077E7C,
                  resident_8007A624 = 0x8007A624;
// fine_y and y overlap: y is the upper half of the 32-bit value at 0x30, so adding 0x10000 to
// fine_y moves y by one.
constexpr Place flags = self.u8(0), byte_01 = self.u8(1), state = self.u8(4), motion = self.u8(5),
                link = self.u32(0x10), contact = self.u8(0x29), fine_y = self.s32(0x30), y = self.u16(0x32),
                timer = self.s16(0x40), speed = self.s16(0x44), vertical = self.s16(0x4A), blocking = self.u8(0x5E),
                blocked = self.u8(0x5F), heading = self.u16(0x60), extent_80 = self.u16(0x80),
                extent_82 = self.u16(0x82), extent_84 = self.u16(0x84), extent_86 = self.u16(0x86),
                size = self.u16(0xB8), direction_flag = self.u8(0xBE), count = mem.u8(0x1F80025A),
                end_all = mem.u8(0x1F800259), hold_flag = mem.u8(0x800BF809), probe_angle = mem.u16(0x1F8001A0),
                probe_flags = mem.u16(0x1F8001A6);

// A point 300 along the frame's x axis is turned by the matrix at frame_record + 0x18, and the
// frame's own position is added to the result.
TEST(GroundRunnerSpawner, PlacesTheRunnerAlongTheLinkedFrame) {
    // The position halves sit at 0x2C, 0x30 and 0x34, where the translation of a matrix at 0x18
    // lies. 0xFFFF checks that the sum wraps at 16 bits, and a count of 0xFF that it wraps at 8.
    const Values placed{{source.u32(0xC4), frame_record},
                        {frame_record.u16(0x2C), {0xFFFF}},
                        {frame_record.u16(0x30), {300}},
                        {frame_record.u16(0x34), {-700}},
                        {source.u8(0x2A), 9},
                        {source.u8(0xBE), 1},
                        {count, 0xFF}};
    // With the turned vector answered as 2, -10, 100, the position is -1 + 2 = 1, 300 - 10 = 290
    // and -700 + 100 = -600. When the allocation answers 0, the spawner returns 0 and leaves the
    // count alone, so only runners that exist are counted.
    play({"stage-m", spawn_ground_runner, {source}, placed},
         {
             {.name = "made, placed and counted with an 8-bit wrap",
              .answers = {{resident_actor_alloc_alt, self},
                          {resident_800844C0, sets({mem.s16(0x1F8000C8), {2, -10, 100}})}},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0},
                        {resident_800844C0, frame_record + 0x18, halves({300, 0, 0}), 0x1F8000C8}},
              .holds = only({{self.u32(0x1C), 0x801179BC},
                             {self.u8(2), 0x55},
                             {self.u8(3), 0},
                             {self.u16(0x2E), 1},
                             {self.u16(0x32), 290},
                             {self.u16(0x36), -600},
                             {self.u8(0x2A), 9},
                             {direction_flag, 1},
                             {count, 0},
                             {mem.s16(0x1F8000C0), {300, 0, 0}},
                             {mem.s16(0x1F8000C8), {2, -10, 100}}}),
              .result = self},
             {.name = "no record",
              .answers = {resident_actor_alloc_alt, 0},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only(),
              .result = 0},
         });
}

TEST(GroundRunner, SetsUpWithOrWithoutACompanion) {
    // These are written whether or not a companion is found. The extents are those of the starting
    // size 512: 15, 30, 80 and 80.
    const Values set_up{{self.u8(0x0B), 0xFF}, {size, 512},         {extent_80, 15}, {extent_82, 30},
                        {contact, 0},          {blocked, 0},        {blocking, 0},   {flags, 1},
                        {self.u16(0x64), 0},   {self.u16(0x66), 0}, {timer, 320},    {extent_84, 80},
                        {extent_86, 80},       {vertical, 0}};
    // Filling the record with 0xEE makes each field that the set-up clears or leaves alone tell
    // itself apart. The -1 from resident_80041AC0 is ignored here, though the same answer ends a
    // runner in state 1. Without a companion the state goes straight to 3, so the release comes
    // with the next call.
    play({"stage-m", behave, {self}, {fill(self, 0x100, 0xEE), {state, 0}}},
         {
             {"a companion links both ways and the runner runs",
              {},
              {{resident_80041AC0, -1}, {resident_800310F4, companion}},
              {{resident_80041AC0, self}, {resident_800310F4, 0xC02, 0}},
              only({set_up, {companion.u32(0x10), self}, {link, companion}, {state, 1}})},
             {"without one it releases itself",
              {},
              {resident_800310F4, 0},
              {{resident_80041AC0, self}, {resident_800310F4, 0xC02, 0}},
              only({set_up, {link, 0}, {state, 3}})},
         });
}

// Motion 2 is neither falling nor ground running, so these cases show the timing and growth
// without any movement calls. contact and blocked start at 1 to prove that they are cleared.
const Values running{{state, 1}, {motion, 2}, {timer, 100}, {size, 600}, {contact, 1}, {blocked, 1}};
// What a state 1 call leaves behind even when it is held or told to end: both hit bytes are
// cleared for the next call, and +0x01 is set.
const Values tail{{contact, 0}, {blocked, 0}, {byte_01, 1}};
// One step adds 32 to the size: 600 becomes 632. extent_80 is 632 * 15 / 512 = 18.5, cut to 18,
// and extent_82 is twice that cut value, 36, where 632 * 30 / 512 would give 37. The last two are
// 632 * 80 / 512 = 98.75, cut to 98.
const Values grown{{timer, 99}, {size, 632}, {extent_80, 18}, {extent_82, 36}, {extent_84, 98}, {extent_86, 98}};

// end_all and hold_flag are handled before the timer, so neither lowers it nor changes the size.
// The resident_80074590 call depends on the lowered timer: 33 becomes 32, a multiple of 32. A
// timer already at 0 is not lowered further; it ends the runner, and the extents come from the
// unchanged size, 1024 giving 30, 60, 160 and 160. Near the limit, 5100 + 32 is cut to 5120.
TEST(GroundRunner, TimesGrowsAndEnds) {
    play(
        {"stage-m", behave, {self}, running},
        {
            {"told to end, it ends at once and only calls resident_80077E7C with +0x01 set",
             {end_all, 1},
             {},
             {{resident_80077E7C, self}},
             only({tail, {flags, 2}, {state, 2}})},
            {"held still, it only calls resident_80077E7C with +0x01 set",
             {hold_flag, 1},
             {},
             {{resident_80077E7C, self}},
             only(tail)},
            {"another sub-state still times, grows and takes its extents",
             {},
             {},
             {{resident_80077E7C, self}},
             only({tail, grown})},
            {"resident_80074590 every 32 steps",
             {timer, 33},
             {},
             {{resident_80074590, 140, 0, 0}, {resident_80077E7C, self}},
             {{timer, 32}, {size, 632}}},
            {"the size stops at 5120, compared unsigned",
             {size, 5100},
             {},
             {{resident_80077E7C, self}},
             {{size, 5120}, {extent_80, 150}, {extent_82, 300}, {extent_84, 800}, {extent_86, 800}}},
            {"a spent timer ends it without growth, the extents still taken",
             {{timer, 0}, {size, 1024}},
             {},
             {{resident_80077E7C, self}},
             only(
                 {tail, {flags, 2}, {state, 2}, {extent_80, 30}, {extent_82, 60}, {extent_84, 160}, {extent_86, 160}})},
        });
}

TEST(GroundRunner, FallsUntilItLands) {
    // vertical starts just under its limit: 0x1F00 + 0x300 would be 0x2200 and is held at 0x2000.
    // It is added to fine_y times 256, so 0x10000 becomes 0x210000 and y moves by 32.
    const Values falling{{state, 1},   {motion, 0},        {timer, 100},      {size, 600},
                         {speed, 100}, {vertical, 0x1F00}, {fine_y, 0x10000}, {heading, 0x700}};
    // The call order of a fall with nothing in the way: two tests ahead at offsets -30 and 130,
    // the step, resident_80041AC0, then the ground probe. The step's last argument is 1 in a fall
    // and 0 on the ground.
    const Calls free_fall{{resident_80045CAC, self, 60, -30, 0x700},
                          {resident_80045CAC, self, 60, 130, 0x700},
                          {resident_80041A1C, self, 1},
                          {resident_80041AC0, self},
                          {resident_800455C0, self, 0, 0, 0x700},
                          {resident_80077E7C, self}};
    // Speed gains 128 a call, up to 768, worked on the magnitude: -700 becomes 828, is held at 768
    // and gets its sign back. 0x7F90 + 0x80 is 0x8010, negative as a signed half, so the limit
    // does not catch it. With the direction flag, 0x7900 + 0x800 = 0x8100 is passed as -0x7F00. A
    // nonzero test answer or the blocking byte skips the step only; the probe still runs. The
    // probe's low byte becomes contact: nonzero lets the surface flags be read, and bit 0 is
    // needed to land.
    play({"stage-m", behave, {self}, falling},
         {
             {"speeds up and falls faster, to its limits",
              {},
              {},
              free_fall,
              only({tail, grown, {speed, 228}, {vertical, 0x2000}, {fine_y, 0x210000}})},
             {"the direction flag negates the speed and turns the heading, passed signed",
              {{direction_flag, 1}, {heading, 0x7900}, {speed, -700}, {vertical, 0}},
              {},
              {{resident_80045CAC, self, 60, -30, -0x7F00},
               {resident_80045CAC, self, 60, 130, -0x7F00},
               {resident_80041A1C, self, 1},
               {resident_80041AC0, self},
               {resident_800455C0, self, 0, 0, -0x7F00},
               {resident_80077E7C, self}},
              {{speed, -768}, {vertical, 0x300}, {fine_y, 0x40000}}},
             {"a magnitude past 0x7FFF is not limited", {speed, 0x7F90}, {}, free_fall, {speed, 0x8010}},
             {"a blocking hit skips the step and the second test",
              {},
              {resident_80045CAC, 1},
              {{resident_80045CAC, self, 60, -30, 0x700},
               {resident_80041AC0, self},
               {resident_800455C0, self, 0, 0, 0x700},
               {resident_80077E7C, self}},
              {}},
             {"the high test alone blocks too",
              {},
              {resident_80045CAC, {0, 1}},
              {{resident_80045CAC, self, 60, -30, 0x700},
               {resident_80045CAC, self, 60, 130, 0x700},
               {resident_80041AC0, self},
               etc},
              {}},
             {"the blocking byte alone skips the step",
              {blocking, 1},
              {},
              {{resident_80045CAC, self, 60, -30, 0x700},
               {resident_80045CAC, self, 60, 130, 0x700},
               {resident_80041AC0, self},
               etc},
              {}},
             {"a negative answer zeroes the timer and ends it in the same run",
              {},
              {resident_80041AC0, -1},
              free_fall,
              {{timer, 0}, {flags, 2}, {state, 2}, {size, 600}}},
             {"lands on contact bit 0 and takes the ground's heading",
              {probe_angle, 0x345},
              {resident_800455C0, 0x301},
              {etc, {resident_800455C0, self, 0, 0, 0x700}, {resident_80049674, self}, {resident_80077E7C, self}},
              {{heading, 0x345}, {vertical, 0}, {motion, 1}, {timer, 99}, {contact, 0}}},
             {"an ending surface zeroes the timer; contact without bit 0 is no landing",
              {probe_flags, 0x8000},
              {resident_800455C0, 2},
              {etc, {resident_800455C0, self, 0, 0, 0x700}, {resident_80077E7C, self}},
              {{motion, 0}, {vertical, 0x2000}, {timer, 0}, {flags, 2}, {state, 2}, {size, 600}}},
             {"only the answer's low byte is contact: no flags read, no landing",
              {probe_flags, 0x8000},
              {resident_800455C0, 0x100},
              {etc, {resident_800455C0, self, 0, 0, 0x700}, {resident_80077E7C, self}},
              {{motion, 0}, {timer, 99}, {state, 1}}},
             {"a contact left from before lands it without a probe",
              {{contact, 1}, {blocked, 0}},
              {},
              {etc, {resident_80041AC0, self}, {resident_80077E7C, self}},
              {{motion, 1}, {vertical, 0}}},
         });
}

TEST(GroundRunner, RunsAlongTheGround) {
    // 0x1B00 is one gain of 0x200 away from passing the ground limit: 0x1D00 is held at 0x1C00.
    // Both the gain and the limit are larger than in a fall.
    const Values on_ground{{state, 1},      {motion, 1}, {timer, 100},    {size, 600},
                           {speed, 0x1B00}, {y, 100},    {heading, 0x100}};
    // y grows by 10 before the probe and by 20 more when the probe finds nothing, so 100 becomes
    // 130 in the air and 110 on the ground. A contact set beforehand counts as ground and saves
    // the probe, leaving 110 as well. The direction flag's half turn goes only into the calls:
    // 0x100 is passed as 0x900 while the record keeps its heading.
    play({"stage-m", behave, {self}, on_ground},
         {
             {"y grows before the probe, and more where it finds nothing",
              {},
              {},
              {{resident_80045CAC, self, 60, -30, 0x100},
               {resident_80045CAC, self, 60, 130, 0x100},
               {resident_80041A1C, self, 0},
               {resident_80041AC0, self},
               {resident_800455C0, self, 0, 0, 0x100},
               {resident_80077E7C, self}},
              only({tail, grown, {speed, 0x1C00}, {y, 130}})},
             {"a contact from before skips the probe",
              {{contact, 1}, {direction_flag, 1}, {speed, 0x100}},
              {},
              {{resident_80045CAC, self, 60, -30, 0x900},
               {resident_80045CAC, self, 60, 130, 0x900},
               {resident_80041A1C, self, 0},
               {resident_80041AC0, self},
               {resident_80077E7C, self}},
              only({tail, grown, {speed, -0x300}, {y, 110}})},
             {"ground found keeps the small step and takes its heading",
              {probe_angle, 0xABC},
              {resident_800455C0, 1},
              {etc, {resident_800455C0, self, 0, 0, 0x100}, {resident_80049674, self}, {resident_80077E7C, self}},
              {{y, 110}, {heading, 0xABC}, {motion, 1}}},
         });
}

// Ending takes two calls when there is a companion. The first puts the companion in state 2 and
// clears the link; the next finds no link and releases the runner.
TEST(GroundRunner, EndsThroughItsCompanionAndReleases) {
    // The count starts at 3 so that the release shows as 2. It must not drop while the link is
    // being cleared, or one runner would be counted off twice.
    play({"stage-m", behave, {self}, {count, 3}},
         {
             {"ending sends the companion to state 2 first",
              {{state, 2}, {link, companion}},
              {},
              {},
              only({{companion.u8(4), 2}, {link, 0}})},
             {"ending without a companion calls resident_8007A624",
              {state, 2},
              {},
              {{resident_8007A624, self}},
              only({count, 2})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only({count, 2})},
             {"other states do nothing", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
