#include "tests/support/machine.h"

namespace test {
namespace {

TEST(EmptyRoutines, ReturnWithEveryRegisterAsItWas) {
    const Values registers{{v0, 5}, {v1, 6}, {a0, 7}, {a3, 8}, {s0, 9}, {t0, 10}};
    for (const Address entry : {0x8010C098, 0x8010C0A0})
        play({"stage-h-01", entry, {}, registers}, {{"returns", {}, {}, {}, only(registers)}});
    for (const Address entry : {0x8010B824, 0x8010B82C, 0x801136F8, 0x80113700})
        play({"stage-j", entry, {}, registers}, {{"returns", {}, {}, {}, only(registers)}});
    for (const Address entry : {0x8010A7D0, 0x8010A7D8})
        play({"stage-k", entry, {}, registers}, {{"returns", {}, {}, {}, only(registers)}});
    for (const Address entry : {0x8010BCB8, 0x8010BCC0})
        play({"stage-l-01 stage-l-02", entry, {}, registers}, {{"returns", {}, {}, {}, only(registers)}});
}

}  // namespace
}  // namespace test
