/*
 * Checks four effects whose set-up draws random numbers and which then count themselves out, call
 * by call. They share one lifecycle byte: 0 sets up and already runs the first step, 1 runs, and 3
 * hands the record to the ending routine. State 2 is an ending state for the particle cloud and
 * the sixteen-call effect, but a second working phase for the other two. Rows answer the random
 * routine with chosen words, so the expected fields show which bits are kept; longer loops then
 * check each lifetime.
 */
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a0 = record(0);
constexpr Address particle_cloud = 0x8011394C, sixteen_call_effect = 0x801149AC, flicker_then_decay = 0x80113068,
                  grow_then_shrink = 0x8011348C;
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
// While an effect is alive its calls set byte +0x01 to 1. The call that ends the cloud, the
// sixteen-call effect or the shrinking leaves the byte as it was, so rows for those calls omit it.
constexpr Place lifecycle = record_a0.u8(4), byte_01 = record_a0.u8(1);

/// The end call, and the states past the last; `from_two` where state 2 ends the effect too.
Rows ending_rows(bool from_two) {
    const Rows common = {
        {"3 ends", {lifecycle, 3}, {}, {{resident_8007A624, record_a0}}, only()},
        {"past the last state", {lifecycle, 4}, {}, {}, only()},
        {"far past it", {lifecycle, 0xFF}, {}, {}, only()},
    };
    // The short list is for effects that still work in state 2; they bring their own rows for it.
    if (!from_two) return common;
    return Rows{{"2 ends", {lifecycle, 2}, {}, {{resident_8007A624, record_a0}}, only()}} + common;
}

Calls rands(int count) {
    const std::vector<Call> calls(count, Call{resident_rand});
    return {calls.data(), calls.size()};
}

// ---- the particle cloud ----

constexpr Place phase_a = record_a0.u8(5), phase_b = record_a0.u8(6), life_counter = record_a0.u8(7),
                progress = record_a0.s16(0x48), accumulator = record_a0.u16(0x4E);
// A particle is four bytes. Bytes 0 and 1 hold random values, and byte 3 is a counter that climbs
// by 10 per call, stays put at 0, and counts as spent once its top bit is set.
Place particle(int i, int byte) { return record_a0.u8(0x50 + 4 * i + byte); }

// A progress of 1100 is past the growth, where a call adds 40 to progress and 1 to each phase.
// During growth the steps are 102 and 11, and the accumulator gains 409. The particles are left at
// 0 here, so a row that wants one stepped must give it a counter.
const Values running_cloud = {{lifecycle, 1}, {progress, 1100}, {phase_a, 3}, {phase_b, 5}, {life_counter, 8}};

// Thirty draws are three for each of ten particles. The third answer, 0x3E7, is cut to 7 and the
// same call's step makes it 17. The phases start 14 apart, at 0 and 14, so the first growth step
// leaves 11 and 25. The other particles draw 0, and a counter of 0 does not move.
TEST(ParticleCloud, SetsUpAndRunsInTheSameCall) {
    play({"stage-h-01", particle_cloud, {record_a0}, {fill(record_a0 + 0x50, 40, 0xEE)}},
         {
             {"set-up draws byte 0, byte 1, then byte 3",
              {lifecycle, 0},
              {resident_rand, {0x1AB, 0x2CD, 0x3E7, 0}},
              rands(30),
              only({{lifecycle, 1},
                    {progress, 102},
                    {accumulator, 409},
                    {phase_a, 11},
                    {phase_b, 25},
                    {life_counter, 4},
                    {byte_01, 1},
                    {record_a0.u8(0x50), {0xAB, 0xCD, 0, 17}},
                    {record_a0.u32(0x54), {0, 0, 0, 0, 0, 0, 0, 0, 0}}})},
         });
}

// Phases wrap at 28: 17 + 11 starts again at 0 while 16 + 11 = 27 stays. Progress wraps after its
// step, 2010 + 40 = 2050 to 0, and the particles are judged by the new value, so a counter going
// from 65 to 75 is seeded again. That draws byte 3 first, then bytes 0 and 1, unlike set-up, and
// leaves byte 2 alone.
TEST(ParticleCloud, StepsItsCounters) {
    play({"stage-h-01", particle_cloud, {record_a0}, {running_cloud}},
         Rows{
             {"after the growth",
              {},
              {},
              {},
              only({{progress, 1140}, {phase_a, 4}, {phase_b, 6}, {life_counter, 12}, {byte_01, 1}})},
             {.name = "a later call steps the progress that its test has read",
              .given = {progress, 1100},
              .accesses = {load(lifecycle), load(progress), store(progress, 1140), load(progress), etc}},
             {.name = "a growth call reads each counter a store ahead",
              .given = {progress, 1000},
              .accesses = {load(lifecycle), etc, load(progress), load(accumulator), load(phase_a), store(accumulator),
                           load(phase_b), store(phase_a), load(progress), store(phase_b), store(progress, 1102), etc}},
             {"a growth call lifts the phases by 11, and 28 starts again",
              {{progress, 1000}, {phase_a, 17}, {phase_b, 16}, {accumulator, 0xFFFF}},
              {},
              {},
              only({{progress, 1102},
                    {accumulator, 408},
                    {phase_a, 0},
                    {phase_b, 27},
                    {life_counter, 12},
                    {byte_01, 1}})},
             {"progress from 2048 on starts again, and then re-seeds",
              {{progress, 2010}, {particle(4, 3), 65}, {particle(4, 2), 9}},
              {resident_rand, {0x35, 0x1AA, 0x2BB}},
              {resident_rand, resident_rand, resident_rand},
              only({{progress, 0},
                    {phase_a, 4},
                    {phase_b, 6},
                    {life_counter, 12},
                    {byte_01, 1},
                    {record_a0.u8(0x50 + 16), {0xAA, 0xBB, 9, 5}}})},
             {"bit 7 of the life counter ends the running state without touching the particles",
              {{life_counter, 124}, {particle(0, 3), 70}},
              {},
              {},
              only({{progress, 1140}, {phase_a, 4}, {phase_b, 6}, {life_counter, 128}, {lifecycle, 2}})},
         } + ending_rows(true));
}

// A counter runs out at 72: 62 + 10 is spent and becomes 0xFF, while 61 + 10 = 71 lives on. The
// new progress of 1140 decides that it is spent and not seeded again, so no random number is
// drawn.
TEST(ParticleCloud, SpendsParticlesOnceTheGrowthIsOver) {
    play({"stage-h-01", particle_cloud, {record_a0}, {running_cloud}},
         {
             {"run out after the growth: spent; a spent particle or one at 0 stays",
              {{particle(0, 3), 62},
               {particle(1, 3), 61},
               {particle(2, 3), 0xFF},
               {particle(3, 3), 0},
               {particle(5, 3), 0x80}},
              {},
              {},
              only({{progress, 1140},
                    {phase_a, 4},
                    {phase_b, 6},
                    {life_counter, 12},
                    {byte_01, 1},
                    {particle(0, 3), 0xFF},
                    {particle(1, 3), 71}})},
         });
}

// The life counter gains 4 per call, and 32 x 4 = 128 sets bit 7. Growth takes 11 calls, 11 x 102
// = 1122, and the 21 calls left add 40 each, which gives 1962.
TEST(ParticleCloud, LivesThirtyTwoCalls) {
    Machine machine("stage-h-01");
    const Record cloud_record = machine.record();
    machine.answer(resident_rand, 0);
    for (int call = 1; call <= 31; ++call) {
        machine.call(particle_cloud, cloud_record);
        ASSERT_EQ(machine[cloud_record.u8(4)], 1) << call;
        if (call == 11) {
            EXPECT_EQ(machine[cloud_record.s16(0x48)], 1122);
        }
    }
    // Cleared by hand so that the last call can be seen not to write it.
    machine.set(cloud_record.u8(1), 0);
    machine.call(particle_cloud, cloud_record);
    EXPECT_THAT(machine, Holds({{cloud_record.u8(4), 2},
                                {cloud_record.u8(7), 128},
                                {cloud_record.s16(0x48), 1962},
                                {cloud_record.u8(1), 0}}));
}

TEST(ParticleCloud, SecondaryEntriesRunOnTheOpenFrame) {
    // The frame is open: s2 holds the record, s3 its particles, and s0 and s1 the set-up loop's particle and count.
    const Values open{{s2, record_a0}, {s3, record_a0 + 0x50}, {stack.u32(32), 0x80109000}};
    // The loop starts at particle 8 with a count of 8, so it seeds two particles and draws six
    // times. The fill covers the 32 bytes of the first eight; 0xEE has its top bit set, so the
    // step that follows treats them as spent and leaves them.
    play({"stage-l-01", 0x80112660, {}, {open, fill(record_a0 + 0x50, 32, 0xEE)}},
         {
             {.name = "stage L: the set-up loop, from the particle in s0 on",
              .given = {{s0, record_a0 + 0x50 + 4 * 8}, {s1, 8}, {lifecycle, 0}},
              .answers = {resident_rand, {0x111, 0x122, 0x135, 0x233, 0x244, 0x240}},
              .calls = rands(6),
              .holds = only({{lifecycle, 1},
                             {progress, 102},
                             {accumulator, 409},
                             {phase_a, 11},
                             {phase_b, 25},
                             {life_counter, 4},
                             {byte_01, 1},
                             {particle(8, 0), {0x11, 0x22, 0, 15}},
                             {particle(9, 0), {0x33, 0x44, 0, 0}}}),
              .exit = 0x80109000},
         });
    // A phase of 27 is below the wrap, so its change to 0 shows that the entry lies past the
    // comparison. Progress and the first phase were handled earlier in the routine and must stay
    // as given.
    play({"stage-j-01", 0x801128BC, {}, {open, running_cloud}},
         {
             {.name = "stage J: phase counter B's reset, then the life counter's step",
              .given = {{phase_b, 27}},
              .holds = only({{phase_b, 0}, {life_counter, 12}, {byte_01, 1}}),
              .exit = 0x80109000},
         });
}

// ---- the sixteen-call effect ----

constexpr Place sixteen_call_life_counter = record_a0.u8(7);

// Set-up counts as the first call, leaving the counter at 1, so 15 more calls bring it to 16 and
// end the effect. The two random words are stored in the order drawn.
TEST(SixteenCallEffect, CountsSixteenCalls) {
    play({"stage-h-01", sixteen_call_effect, {record_a0}},
         Rows{
             {"set-up keeps both words whole",
              {lifecycle, 0},
              {resident_rand, {0x12345678, 0x9ABCDEF0}},
              {resident_rand, resident_rand},
              only({{lifecycle, 1},
                    {sixteen_call_life_counter, 1},
                    {byte_01, 1},
                    {record_a0.u32(0x48), {0x12345678, 0x9ABCDEF0}}})},
             {"the fifteenth call still writes +0x01",
              {{lifecycle, 1}, {sixteen_call_life_counter, 14}},
              {},
              {},
              only({{sixteen_call_life_counter, 15}, {byte_01, 1}})},
             {"the sixteenth ends it and leaves +0x01",
              {{lifecycle, 1}, {sixteen_call_life_counter, 15}},
              {},
              {},
              only({{sixteen_call_life_counter, 16}, {lifecycle, 2}})},
         } + ending_rows(true));
}

// ---- the flicker that decays ----

constexpr Address flicker_factor_table = 0x801091F8;
// In lifecycle 1 the phase and timer decide when the decay begins. The row picks the factors in
// use and advances only during the decay.
constexpr Place flicker_phase = record_a0.u8(5), flicker_timer = record_a0.u8(6), factor_row = record_a0.u8(7);

// Six rows of four factors, in sixteenths: 16 keeps a base, 32 doubles it and 4 quarters it. Row 0
// has four different factors so that a mixed-up column shows. Row 1 is all 16, so its results
// equal the bases.
const Values factor_table = {
    {mem.u8(flicker_factor_table), {16, 32, 8, 4, 16, 16, 16, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 48}}};

// One draw gives all four bases: 512 plus its low five bits for the outer two, 768 plus its low
// six bits for the inner two. 0x7F gives 543 and 831, and row 0 turns 831 into 831 x 32 / 16 =
// 1662 and 831 x 8 / 16 = 415. In the decay a base loses a quarter and the row moves on before
// scaling, so 200 becomes 150 and is scaled by row 1. The effect ends when the last base falls to
// 8; at 9 it goes on.
TEST(FlickerEffect, FlickersThenDecays) {
    play({"stage-h-01", flicker_then_decay, {record_a0}, {factor_table}},
         Rows{
             {"set-up draws the bases and scales them by row 0",
              {lifecycle, 0},
              {resident_rand, 0x7F},
              {resident_rand},
              only({{lifecycle, 1},
                    {flicker_timer, 9},
                    {flicker_phase, 0},
                    {factor_row, 0},
                    {record_a0.s16(0x32), -200},
                    {byte_01, 1},
                    {record_a0.u32(0x60), {543, 831, 831, 543}},
                    {record_a0.u32(0x50), {543, 1662, 415, 135}}})},
             {"the first run-out moves the flicker phase to 1",
              {{lifecycle, 1}, {flicker_phase, 0}, {flicker_timer, 0}},
              {resident_rand, 0x40},
              {resident_rand},
              only({{flicker_phase, 1},
                    {flicker_timer, 10},
                    {byte_01, 1},
                    {record_a0.u32(0x60), {512, 768, 768, 512}},
                    {record_a0.u32(0x50), {512, 1536, 384, 128}}})},
             {"a run-out in flicker phase 1 starts the decay",
              {{lifecycle, 1}, {flicker_phase, 1}, {flicker_timer, 0}},
              {resident_rand, 0},
              {resident_rand},
              only({{lifecycle, 2},
                    {flicker_timer, 0xFF},
                    {byte_01, 1},
                    {record_a0.u32(0x60), {512, 768, 768, 512}},
                    {record_a0.u32(0x50), {512, 1536, 384, 128}}})},
             {"a phase from outside leaves the timer alone",
              {{lifecycle, 1}, {flicker_phase, 2}, {flicker_timer, 0}},
              {resident_rand, 0},
              {resident_rand},
              only({{byte_01, 1},
                    {record_a0.u32(0x60), {512, 768, 768, 512}},
                    {record_a0.u32(0x50), {512, 1536, 384, 128}}})},
             {"decay: a quarter off each base, then the next row; signed product, logical shifts",
              {{lifecycle, 2}, {factor_row, 0}, {record_a0.u32(0x60), {100, 200, 0xFFFFFFF0, 12}}},
              {},
              {},
              only({{factor_row, 1},
                    {byte_01, 1},
                    {record_a0.u32(0x60), {75, 150, 0xBFFFFFF4, 9}},
                    {record_a0.u32(0x50), {75, 150, 0x0FFFFFF4, 9}}})},
             {"row 5 goes back to 0, and a last base of 8 ends it",
              {{lifecycle, 2}, {factor_row, 5}, {record_a0.u32(0x60), {16, 32, 48, 10}}},
              {},
              {},
              only({{factor_row, 0},
                    {lifecycle, 3},
                    {byte_01, 1},
                    {record_a0.u32(0x60), {12, 24, 36, 8}},
                    {record_a0.u32(0x50), {12, 48, 18, 2}}})},
         } + ending_rows(false));
}

// The copy is made ahead of the choice by lifecycle, so the stack frame holds it even when nothing
// else is done. The six words are the table's rows read in little-endian order: 16, 32, 8, 4 is
// 0x04082010.
TEST(FlickerEffect, CopiesItsFactorsOnEveryCall) {
    play({"stage-h-01", flicker_then_decay, {record_a0}, {factor_table}},
         {{.name = "even past the last state",
           .given = {lifecycle, 4},
           .holds = only({frame(56).u32(16), {0x04082010, 0x10101010, 0, 0, 0, 0x30030201}})}});
}

// ---- the effect that grows and shrinks ----

constexpr Place eased = record_a0.u8(5), ramp = record_a0.u8(6);

// The eased value moves by (96 - value) >> 4, rounding down: 0 goes to 6, 63 to 65, 200 to 193,
// and 90 stays. The ramp gains 16 up to 128 while growing and loses 5 while shrinking. Rates are
// the random words shifted right by 9 with their sign, so 0xFFFFFE00 becomes -1. They are added to
// 16-bit accumulators that wrap, as 0xFFFF + 1 = 0 shows.
TEST(GrowShrinkEffect, GrowsThenShrinks) {
    play({"stage-h-01", grow_then_shrink, {record_a0}},
         Rows{
             {"set-up keeps three rates and grows once",
              {{lifecycle, 0}, {record_a0.u16(0x48), {0x0100, 0x0001, 0xFFFF}}},
              {resident_rand, {0x12345678, 0xFFFFFE00, 0x200}},
              {resident_rand, resident_rand, resident_rand},
              only({{lifecycle, 1},
                    {eased, 6},
                    {ramp, 16},
                    {byte_01, 1},
                    {record_a0.s32(0x54), {0x91A2B, -1, 1}},
                    {record_a0.u16(0x48), {0x1B2B, 0, 0}}})},
             {"a ramp at 128 holds, and 64 ends the growth",
              {{lifecycle, 1}, {eased, 63}, {ramp, 128}, {record_a0.s32(0x54), {1, 2, 3}}},
              {},
              {},
              only({{eased, 65}, {lifecycle, 2}, {byte_01, 1}, {record_a0.u16(0x48), {1, 2, 3}}})},
             {.name = "the ramp is read once, and each accumulator before its rate",
              .given = {{lifecycle, 1}, {eased, 0}, {ramp, 16}},
              .accesses = {save(s0), save(ra), load(lifecycle), load(ramp), store(ramp, 32), load(eased), store(eased),
                           store(byte_01, 1), load(record_a0.u16(0x48)), load(record_a0.s32(0x54)),
                           store(record_a0.u16(0x48)), load(record_a0.u16(0x4A)), load(record_a0.s32(0x58)),
                           store(record_a0.u16(0x4A)), etc}},
             {"shrinking eases down from above 96",
              {{lifecycle, 2}, {eased, 200}, {ramp, 30}, {record_a0.s32(0x54), {1, 2, 3}}},
              {},
              {},
              only({{eased, 193}, {ramp, 25}, {byte_01, 1}, {record_a0.u16(0x48), {1, 2, 3}}})},
             {"a ramp below 10 ends it, without the accumulators",
              {{lifecycle, 2}, {eased, 90}, {ramp, 14}, {record_a0.s32(0x54), {1, 2, 3}}},
              {},
              {},
              only({{eased, 90}, {ramp, 9}, {lifecycle, 3}})},
         } + ending_rows(false));
}

// From 0 the eased value needs 20 steps to pass 64, going 61, 63, 65 at the end. By then the ramp
// has long been held at 128, and 24 steps of 5 bring it to 8, the first value below 10; after 23
// it is still 13.
TEST(GrowShrinkEffect, GrowsTwentyCallsAndShrinksTwentyFour) {
    Machine machine("stage-h-01");
    const Record effect = machine.record();
    machine.answer(resident_rand, 0);
    // The count includes the set-up call, which already grows once. The limit of 100 ends the loop
    // if the lifecycle never moves on, so the test fails instead of hanging.
    int grown = 0, shrunk = 0;
    while (machine[effect.u8(4)] <= 1 && grown < 100) machine.call(grow_then_shrink, effect), ++grown;
    EXPECT_EQ(grown, 20);
    EXPECT_EQ(machine[effect.u8(5)], 65);
    while (machine[effect.u8(4)] == 2 && shrunk < 100) machine.call(grow_then_shrink, effect), ++shrunk;
    EXPECT_EQ(shrunk, 24);
    EXPECT_EQ(machine[effect.u8(6)], 8);
}

}  // namespace
}  // namespace test
