/*
 * Runs three addresses with distinct values in six registers and expects those values back; the
 * third address is also run with one more overlay named.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

TEST(NoOpRoutines, ReturnWithEveryRegisterAsItWas) {
    const Values registers{{v0, 5}, {v1, 6}, {a0, 7}, {a3, 8}, {s0, 9}, {t0, 10}};
    for (const Address entry : {0x8010B460, 0x8010B468})
        play({"stage-i-01 stage-i-02", entry, {}, registers}, {{"returns", {}, {}, {}, only(registers)}});
    play({"stage-i-01 stage-i-02 stage-i-08", 0x8010A498, {}, registers}, {{"returns", {}, {}, {}, only(registers)}});
}

}  // namespace
}  // namespace test
