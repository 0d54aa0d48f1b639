/*
 * Replays single calls of three kinds of record handler from the stage-a overlay and checks their
 * calls, stores and results. A piece is spawned with 0x8013DC04 as its handler, which runs the
 * motion routine at 0x8013D874 through a rise, a bob, a hop and a swing. A reach zone grows or
 * shrinks with a progress word and catches a record that stays in range. A relocator moves the
 * main actor once. Each handler dispatches on byte +4, where 0 is the set-up.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);
constexpr Address resident_8007A624 = 0x8007A624, resident_80077E7C = 0x80077E7C, resident_8007778C = 0x8007778C;
// Bytes +4 to +6 are adjacent, so {handler_state, {2, 1, 1}} also sets +5 and +6. The piece uses
// +5 as its motion step, the relocator as its sub-state.
constexpr Place handler_state = self.u8(4), motion_step = self.u8(5), variant = self.u8(3),
                step_counter = self.s16(0x40);

// The variant is the low byte of the argument, so 0x107 gives 7, and +0x28 gains bit 0x80 while
// keeping its 1. Only the upper half of each position word is taken: {9, 1, 9, 2, 9, 3} becomes
// {0, 1, 0, 2, 0, 3}. If the allocator answers 0, nothing is stored and 0 is returned.
TEST(Piece, IsSpawnedAtAPosition) {
    constexpr Address resident_actor_alloc = 0x80072DDC;
    play({"stage-a", 0x8013DD48, {other, 0x107}, {{other.u16(0), {9, 1, 9, 2, 9, 3}}, {self.u8(0x28), 1}}},
         {
             {"spawned",
              {},
              {resident_actor_alloc, self},
              {{resident_actor_alloc, 0, 0, 2, 71}},
              only({{self.u32(0x1C), 0x8013DC04},
                    {variant, 7},
                    {self.u8(0x28), 0x81},
                    {self.u16(0x2C), {0, 1, 0, 2, 0, 3}}}),
              self},
             {"none allocated", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(Piece, MovesUntilItsProgressByte) {
    constexpr Place progress_800BFA50 = mem.u8(0x800BFA50), end_frames = self.u16(0x42), end_calls = self.s16(0x60);
    const Calls runs = {{0x8013D874, self}, {resident_80077E7C, self}};
    // Once the progress byte is 20, variant 1 goes to state 3 in the same call, while variant 0
    // first makes seven end calls. Frame 5 makes none, frame 28 makes the seventh, and the next
    // call finds end_calls at 7 and stores state 3. The motion still runs in all of these calls.
    play({"stage-a", 0x8013DC04, {self}, {{handler_state, 1}, {progress_800BFA50, 20}, {self.u8(1), 1}}},
         {
             {.name = "set-up",
              .given = {handler_state, 0},
              .calls = {},
              .stores = {{self.u8(0x0B), 22},
                         {self.u8(0x0D), 1},
                         {self.u32(0x78), {0, 0x8011BC14}},
                         {end_calls, 0},
                         {end_frames, 0},
                         {handler_state, 1}}},
             {"before the progress byte reaches 20",
              {{progress_800BFA50, 19}, {self.u8(1), 0}},
              {},
              runs,
              only({self.u8(1), 1})},
             {"ends at once", {variant, 1}, {}, runs, only({handler_state, 3})},
             {"between end calls", {end_frames, 4}, {}, runs, only({end_frames, 5})},
             {"last end call",
              {{end_frames, 27}, {end_calls, 6}},
              {},
              {runs, {0x80074590, 56, 22, 0}},
              only({{end_frames, 28}, {end_calls, 7}})},
             {"after it", {end_calls, 7}, {}, runs, only({handler_state, 3})},
             {"handed to resident_8007A624", {handler_state, 2}, {}, {{resident_8007A624, self}}},
         });
}

TEST(Piece, RisesBobsHopsAndSwings) {
    constexpr Address resident_rand = 0x8009A450;
    // y and z hold 65536 per unit, and phases covers two half-words, +0x50 and +0x52.
    constexpr Place y = self.s32(0x30), z = self.s32(0x34), phases = self.s16(0x50);
    const Values steps = {mem.u32(0x8010A414),
                          {0x8013D8B4, 0x8013D8D8, 0x8013D984, 0x8013D9CC, 0x8013DA8C, 0x8013DB08, 0x8013DB3C}};
    // The phases advance by 40 and 24, from -5 to 35 and from 7 to 31. The second sine, 100, is
    // stored times 10 at +0x44, and the 3 at +0x4C scales that 1000 to the 3000 added to z.
    // Variant 1 fits a factor of 12: 4096 * 12 = 49152 wraps to -16384 in a signed half-word,
    // hence -3 * 16384.
    const Values swinging = {{motion_step, 6}, {phases, {-5, 7}}, {self.s16(0x4C), 3}};
    // The calls that start the rise and the hop also run their first frame, so they leave the
    // counter at 59 and 7 with y and z already moved. The rise and the bob end in a call that
    // finds 0; the hop ends when the count goes from 0 to -1, on its ninth frame. Step 7 lies past
    // the table and stores nothing.
    play({"stage-a",
          0x8013D874,
          {self},
          {steps, {mem.u16(0x80148546), -2}, {mem.s16(0x1F800162), {330, -40}}},
          {math::sin, 4096}},
         {
             {"starts to rise",
              {phases, 9},
              {resident_rand, 13},
              {resident_rand, {math::sin, 0}},
              only({{motion_step, 1},
                    {variant, 5},
                    {step_counter, 59},
                    {y, -16 * 65536},
                    {z, -2 * 65536},
                    {phases, 128}})},
             {"has risen",
              {{motion_step, 1}, {variant, 7}, {phases, 9}},
              {},
              {},
              only({{motion_step, 2}, {step_counter, 70}, {phases, 0}})},
             {"bobs",
              {{motion_step, 2}, {step_counter, 1}},
              {},
              {math::sin},
              only({{y, -8 * 65536}, {phases, 256}, {step_counter, 0}})},
             {"has bobbed", {motion_step, 2}, {}, {}, only({motion_step, 3})},
             {"hops off",
              {motion_step, 3},
              {},
              {},
              only({{motion_step, 4},
                    {self.s16(0x4A), {160, -80}},
                    {phases, {-5120, 1024}},
                    {step_counter, 7},
                    {y, -14 * 65536},
                    {z, -5 * 65536}})},
             {"ninth frame of the hop", {motion_step, 4}, {}, {}, only({{motion_step, 5}, {step_counter, -1}})},
             {"phase B 2048",
              {{motion_step, 5}, {phases, 9}},
              {resident_rand, 2},
              {resident_rand},
              only({{motion_step, 6}, {phases, {0, 2048}}})},
             {"phase B 0", {{motion_step, 5}, {phases, {9, 9}}}, {resident_rand, 1}, {resident_rand}, {phases, {0, 0}}},
             {"swings about the point",
              swinging,
              {math::sin, {4096, 100}},
              {{math::sin, -5}, {math::sin, 7}},
              only({{y, 208 << 16}, {self.s16(0x44), 1000}, {z, -40 * 65536 + 3000}, {phases, {35, 31}}})},
             {"a wide swing wraps", {swinging, {variant, 1}}, {}, {etc}, {z, -40 * 65536 - 3 * 16384}},
             {"no such step", {motion_step, 7}, {}, {}, only()},
         });
}

// Level and reach move by a quarter of the remaining distance plus 1. From 0, level gains 256 / 4
// + 1 = 65 and reach 50 / 4 + 1 = 13; shrinking from 256 and 50 takes off the same amounts.
// Without the extra 1, a reach of 1 would lose 1 / 4 = 0 and never get to 0.
TEST(ReachZone, FollowsItsProgressWordAndCatchesARecord) {
    // the range test: find_overlapping_kind_1_record answers what the reach zone calls "the caught record"
    constexpr Address find_overlapping_kind_1_record = 0x8010A83C, resident_8003116C = 0x8003116C;
    // The word is tested whole: 0x100 counts as active although its lowest byte is 0.
    constexpr Place zone_active = mem.u32(0x800BF850), level = self.s16(0x60), reach = self.s16(0x80),
                    scratchpad_counter = mem.u16(0x1F80017C), hold_counter = self.s16(0x40);
    const Values common = {{self.u8(0x0B), 32},
                           {self.u32(0x18), 0x8011973C},
                           {self.u16(0x86), 420},
                           {self.u16(0x84), 0},
                           {hold_counter, 0}};
    // One call short of a catch: 30 becomes 31 and the found record is rewritten, while 29 becomes
    // 30 and only counts. A reach of -4 or an answer of 0 from the range test resets the count, so
    // the hold must be unbroken.
    const Values holding = {{self.u8(1), 1}, {hold_counter, 30}};
    // State 1 is active and state 2 idle. A switch changes the movement only from the next call:
    // the row in state 2 with the word set still shrinks to 191 and 37 while it stores state 1.
    play(
        {"stage-a",
         0x8013DDD4,
         {self},
         {{handler_state, 1}, {zone_active, 0x100}, {level, 256}, {reach, 50}, {other.u8(6), 9}},
         {find_overlapping_kind_1_record, other}},
        {
            {.name = "set up active",
             .given = {handler_state, 0},
             .stores = {common, {level, 256}, {handler_state, 1}, {reach, 50}, {self.u8(0), 1}, {self.u16(0x82), 100}}},
            {.name = "set up idle",
             .given = {{handler_state, 0}, {zone_active, 0}},
             .stores = {common, {handler_state, 2}, {reach, 0}, {level, 0}, {self.u8(0), 2}, {self.u16(0x82), 0}}},
            {"grows while resident_8007778C answers 0",
             {{level, 0}, {reach, 0}, {hold_counter, 9}},
             {},
             {{resident_8007778C, self}},
             only({{level, 65}, {reach, 13}, {hold_counter, 0}})},
            {.name = "reads each level again for its growth",
             .given = {{level, 0}, {reach, 0}},
             .accesses = {etc, load(level, 0), load(level, 0), store(level, 65), load(reach, 0), load(reach, 0),
                          store(reach, 13), etc}},
            {"resident_8003116C call",
             {scratchpad_counter, 32},
             {resident_8007778C, 1},
             {resident_8007778C, {resident_8003116C, 2311, self + 0x2C, -20}},
             only()},
            {"between resident_8003116C calls", {scratchpad_counter, 8}, {resident_8007778C, 1}, {resident_8007778C}},
            {"too short a reach", {holding, {reach, -4}}, {}, {resident_8007778C}, {{reach, 10}, {hold_counter, 0}}},
            {"loses the record",
             holding,
             {find_overlapping_kind_1_record, 0},
             {resident_8007778C, {find_overlapping_kind_1_record, self}},
             only({hold_counter, 0})},
            {"holds it", {holding, {hold_counter, 29}}, {}, {etc}, only({hold_counter, 30})},
            {"catches it while going idle",
             {holding, {zone_active, 0}},
             {},
             {etc},
             only({{handler_state, 2},
                   {self.u8(0), 2},
                   {hold_counter, 31},
                   {other.u8(0), 2},
                   {other.u8(4), {2, 3, 0}}})},
            {"shrinks while going active",
             {holding, {handler_state, 2}},
             {},
             {resident_8007778C},
             only({{handler_state, 1}, {hold_counter, 0}, {level, 191}, {reach, 37}})},
            {"idle, reach shrinks to 0",
             {{handler_state, 2}, {zone_active, 0}, {level, 0}, {reach, 1}},
             {},
             {resident_8007778C},
             only({reach, 0})},
            {"handed to resident_8007A624", {handler_state, 3}, {}, {{resident_8007A624, self}}},
        });
}

TEST(Relocator, MovesTheMainActorOnceInItsActingState) {
    constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8;
    const Calls acting_calls = {{resident_80077E7C, self}, {resident_800517F8, self}};
    const Values byte_01_set = {self.u8(1), 1};
    // If resident_80051B70 answers nonzero, state 0 is kept, so the next call tries the set-up
    // again. Sub-state 1 narrows +0x84 from 160 to 90 and +0x86 from 136 to 80, and byte +6 keeps
    // that from being repeated. Sub-states 2 and 3 write the main actor's +0x2E and +0x36, then
    // store state 3, so the move happens once.
    play({"stage-a", 0x80140E10, {self}, {mem.u8(0x800BFA44), 1}},
         {
             {"resident_80051B70 answering nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {.name = "set-up",
              .calls = {{resident_80051B70, self, 12, 65}, {resident_800517F8, self}},
              .stores = {{self.u16(0x80), {60, 120, 160}},
                         {self.u8(0), 1},
                         {self.u16(0x86), 136},
                         {self.u8(0x29), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x54), 0},
                         {handler_state, 1}}},
             {"waits", {handler_state, 1}, {}, {{resident_8007778C, self}, resident_800517F8}, only()},
             {"acting, sub-state 1",
              {handler_state, {2, 1}},
              {},
              acting_calls,
              only({byte_01_set, {self.u16(0x84), {90, 80}}, {self.u8(6), 1}})},
             {"narrowed already", {handler_state, {2, 1, 1}}, {}, acting_calls, only(byte_01_set)},
             {"relocates at sub-state 2",
              {handler_state, {2, 2}},
              {},
              {acting_calls,
               {0x80042354, 1, 1},
               {0x8004D4C4, 27, 1, 0x800BF870, 0x800E7E80},
               {0x8004B0D8, self},
               {0x80040B48, 48}},
              only({byte_01_set,
                    {mem.u16(0x800E7EAE), 16129},
                    {mem.u16(0x800E7EB6), 7743},
                    {mem.u8(0x800BFA44), 3},
                    {handler_state, 3}})},
             {"relocates at sub-state 3", {handler_state, {2, 3}}, {}, {etc}, {handler_state, 3}},
             {"sub-state 4", {handler_state, {2, 4}}, {}, acting_calls, only(byte_01_set)},
             {"handed to resident_8007A624", {handler_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

}  // namespace
}  // namespace test
