/*
 * Plays the stage H wobble routine through its states and checks the fields it writes. State 0
 * sets up and goes straight on to a wobble, state 1 adds three scaled cosines to the accumulators,
 * state 2 lowers one word and raises another until the vanishing ends, and state 3 makes the end
 * call. The last test checks the default data pointer in three other overlays.
 */
#include <tuple>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a0 = record(0);
constexpr Address wobble = 0x801140F4, resident_8007A624 = 0x8007A624, resident_cos = 0x80083F50;
constexpr Place lifecycle = record_a0.u8(4), byte_01 = record_a0.u8(1), vanish_gate = record_a0.u8(5),
                vanish_counter = record_a0.u8(6), data_pointer = record_a0.u32(0x34),
                replacing_pointer = record_a0.u32(0x38), accumulators = record_a0.u16(0x48),
                falling_word = record_a0.s32(0x50), rising_word = record_a0.s32(0x54),
                scratch_1F80017C = mem.u16(0x1F80017C);

TEST(Wobble, AdvancesByThreeCosines) {
    // The cosines are divided by 32, 128 and 64 before they are added: 0x1000 gives 128, 0x800
    // gives 16 and -0x400 gives -16, held as 0xFFF0. In the second row they come to 1, -1 and 1,
    // so 0xFFFF wraps to 0.
    play({"stage-h-01", wobble, {record_a0}, {scratch_1F80017C, 0xFFFF}},
         {
             {"set-up, then the first wobble; the last argument is not masked",
              {lifecycle, 0},
              {resident_cos, {0x1000, 0x800, -0x400}},
              {{resident_cos, 511}, {resident_cos, 4095}, {resident_cos, 131070}},
              only({{lifecycle, 1},
                    {byte_01, 1},
                    {falling_word, 256},
                    {rising_word, 256},
                    {record_a0.u16(0x4E), 240},
                    {record_a0.s16(0x32), -80},
                    {data_pointer, 0x80120880},
                    {accumulators, {128, 16, 0xFFF0}}})},
             {"a pointer at +0x38 replaces the default; the accumulators wrap",
              {{lifecycle, 1}, {replacing_pointer, 0x80150000}, {accumulators, {0xFFFF, 1, 2}}},
              {resident_cos, {0x20, -0x80, 0x40}},
              {resident_cos, resident_cos, resident_cos},
              only({{byte_01, 1}, {data_pointer, 0x80150000}, {accumulators, {0, 0, 3}}})},
         });
}

TEST(Wobble, VanishesOnceStarted) {
    // Each step takes 16 from the falling word and adds 128 to the rising one. From 256 the
    // falling word reaches 0 after 16 steps, so the 17th needs the floor; the second row shows it
    // with 10, which would otherwise become -6.
    play({"stage-h-01", wobble, {record_a0}, {{lifecycle, 2}, {falling_word, 256}, {rising_word, 256}}},
         {
             {"the first vanish call sets the gate to 1",
              {},
              {},
              {},
              only({{vanish_gate, 1}, {falling_word, 240}, {rising_word, 384}, {vanish_counter, 1}, {byte_01, 1}})},
             {"the falling word stops at 0, and the 17th call ends it",
              {{vanish_gate, 1}, {falling_word, 10}, {vanish_counter, 16}},
              {},
              {},
              only({{falling_word, 0}, {rising_word, 384}, {vanish_counter, 17}, {lifecycle, 3}, {byte_01, 1}})},
             {"a gate of 2 makes the call do nothing", {vanish_gate, 2}, {}, {}, only()},
             {"end call", {lifecycle, 3}, {}, {{resident_8007A624, record_a0}}, only()},
             {"past the last state", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(Wobble, TakesEachOverlaysOwnDefault) {
    for (const auto& [modules, routine, pointer] :
         {std::tuple{"stage-j-01", 0x80112F0Cu, 0x8011EB40u}, std::tuple{"stage-l-02", 0x80112DA8u, 0x8011CEB8u},
          std::tuple{"stage-w-04", 0x80112D50u, 0x8011DC64u}}) {
        Machine machine(modules);
        // State 1 is entered directly and no replacing pointer is given, so the default is what
        // gets stored.
        machine.given({lifecycle, 1});
        machine.call(routine, record_a0);
        EXPECT_THAT(machine, Holds({data_pointer, pointer})) << modules;
    }
}

}  // namespace
}  // namespace test
