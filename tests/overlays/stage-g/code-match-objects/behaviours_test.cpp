/*
 * Checks small per-object behaviours that choose between the timed-release and flag-sequence
 * machines by the state byte at +5. In the ten standard ones, 0xFF in 0x800BF8BE moves state 0 to
 * state 1, and that call runs neither machine; the next one finds state 1 and runs the flag
 * sequence.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Address timed_release = 0x801169D8, flag_sequence = 0x80116C14;
constexpr Place state = object.u8(5), progress_800BF8BE = mem.u8(0x800BF8BE);

TEST(StageGCodeMatchBehaviours, ByState) {
    const Rows rows{
        {"0xFF in 0x800BF8BE moves it to state 1", {progress_800BF8BE, 0xFF}, {}, {}, only({state, 1})},
        {"the timed-release machine with the arguments as they came",
         {},
         {},
         {{timed_release, object, 0x11, 0x22, 0x33}},
         only()},
        {"the flag-sequence machine", {state, 1}, {}, {{flag_sequence, object, 0x11, 0x22, 0x33}}, only()},
        {"a later state", {state, 2}, {}, {}, only()},
    };
    // The same rows must hold for all ten copies, which lie 0x6C apart.
    for (Address entry : {0x8011778C, 0x801177F8, 0x80117864, 0x801178D0, 0x8011793C, 0x801179A8, 0x80117A14,
                          0x80117A80, 0x80117AEC, 0x80117B58}) {
        SCOPED_TRACE(entry);
        // The values 0x11 to 0x33 are there to show that the second to fourth arguments reach the
        // machine unchanged.
        play({"stage-g-01 stage-g-02", entry, {object, 0x11, 0x22, 0x33}}, rows);
    }
}

TEST(StageGCodeMatchBehaviours, FixedMachines) {
    for (Address entry : {0x80117BCC, 0x80117BEC}) {
        play({"stage-g-01 stage-g-02", entry, {object}},
             {{"whatever the state", {{state, 0}, {progress_800BF8BE, 0xFF}}, {}, {{flag_sequence, object}}, only()}});
    }
    // Here 0xFF in 0x800BF8BE does not move state 0 on: the timed-release machine still runs.
    play({"stage-g-01 stage-g-02", 0x80117C0C, {object}},
         {
             {"state 0", {progress_800BF8BE, 0xFF}, {}, {{timed_release, object}}, only()},
             {"state 1 runs no machine", {state, 1}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
