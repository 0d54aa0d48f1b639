/*
 * Checks a routine that works through the steps kept in sequence_byte: prime, wait for a trigger,
 * follow, then close and sit out a delay before waiting for the trigger again. Each row sets the
 * step and its inputs for a single call and checks the calls made and the fields changed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address move_follow_point = 0x8010B474, resident_8006E3F4 = 0x8006E3F4, resident_8006EA00 = 0x8006EA00,
                  main_actor = 0x800E7E80;
constexpr Place sequence_byte = self.u8(3), heading = self.u16(0x56), byte_64 = self.u8(0x64), delay = self.u16(0x68),
                trigger_byte = mem.u8(0x1F800246), progress_800BF821 = mem.u8(0x800BF821),
                distance_word = mem.u16(0x1F8000EE), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BF841 = mem.u8(0x800BF841);

// Written at step 0 and again when the follow closes. The cycle returns to step 1, not 0, so the
// closing has to restore these values for the next round.
const Values primed{{progress_800BF821, 2}, {heading, 0}, {distance_word, 0xF736}};
const Calls followed{{move_follow_point, self, main_actor, 0}, {resident_8006E3F4, self, self + 0x38}};

TEST(FollowSequencer, PrimesWaitsFollowsAndComesBackToWaiting) {
    // Starting sets the top bit of byte_64 and closing clears it, 0x05 to 0x85 and back, with the
    // other bits kept. A delay of 1 reaches 0 and ends the wait, but a delay of 0 wraps and the
    // wait goes on. When the wait ends with progress_800BF841 at 0, progress_800BF809 keeps its
    // value; with 4 there, both are cleared.
    play({"stage-j-01", 0x8010B698, {self}, {{heading, 0x123}, {byte_64, 0x05}}},
         {
             {"primes once", {sequence_byte, 0}, {}, {}, only({primed, {sequence_byte, 1}})},
             {"waits for the trigger", {sequence_byte, 1}, {}, {}, only()},
             {"starts following in the same call",
              {{sequence_byte, 1}, {trigger_byte, 3}},
              {},
              followed,
              only({{sequence_byte, 2}, {byte_64, 0x85}})},
             {"runs the follow step on trigger 1", {{sequence_byte, 2}, {trigger_byte, 1}}, {}, followed, only()},
             {"only resident_8006E3F4 on other triggers",
              {{sequence_byte, 2}, {trigger_byte, 2}},
              {},
              {{resident_8006E3F4, self, self + 0x38}},
              only()},
             {"closes when the trigger falls to 0",
              {{sequence_byte, 2}, {byte_64, 0x85}},
              {},
              {{resident_8006EA00, with({{a0, 2}, {a1, 1}})}},
              only({primed, {sequence_byte, 3}, {byte_64, 0x05}, {delay, 12}})},
             {"counts the delay", {{sequence_byte, 3}, {delay, 5}}, {}, {}, only({delay, 4})},
             {"a run-out delay wraps", {{sequence_byte, 3}, {delay, 0}}, {}, {}, only({delay, 0xFFFF})},
             {"back to waiting",
              {{sequence_byte, 3}, {delay, 1}, {progress_800BF809, 1}},
              {},
              {},
              only({{delay, 0}, {sequence_byte, 1}})},
             {"clears both progress bytes",
              {{sequence_byte, 3}, {delay, 1}, {progress_800BF809, 1}, {progress_800BF841, 4}},
              {},
              {},
              only({{delay, 0}, {sequence_byte, 1}, {progress_800BF809, 0}, {progress_800BF841, 0}})},
             {"no step of its own", {sequence_byte, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
