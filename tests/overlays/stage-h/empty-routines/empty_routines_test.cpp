/*
 * Runs routines of several overlays and checks that they leave the marked registers as they found
 * them, apart from an answer in v0 for some. Each test loops over pairs of modules and entry
 * address and hands each pair to play with the same marks and a single row. The three tests differ
 * in what v0 must hold at the end: its own mark, 0 or 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

struct Copy {
    // One or more module names, separated by spaces and handed to play as a single string.
    const char* modules;
    Address entry;
};

// Registers that the routines must leave alone hold marks.
const Values marked{{v0, 5}, {v1, 6}, {a0, 7}, {a1, 8}, {a3, 9}, {s0, 10}, {t0, 11}};

TEST(EmptyRoutines, ReturnWithEveryRegisterAsItWas) {
    constexpr Copy copies[] = {
        {"stage-h-01", 0x8010C098},
        {"stage-h-01", 0x8010C0A0},
        {"stage-h-01 stage-h-09", 0x801175B8},
        {"stage-j", 0x8010B824},
        {"stage-j", 0x8010B82C},
        {"stage-j", 0x801136F8},
        {"stage-j", 0x80113700},
        {"stage-k", 0x8010A7D0},
        {"stage-k", 0x8010A7D8},
        {"stage-l-01 stage-l-02", 0x8010BCB8},
        {"stage-l-01 stage-l-02", 0x8010BCC0},
        {"stage-l-01 stage-l-02", 0x80110128},
        {"stage-e-01 stage-e-02", 0x80115D04},
        {"stage-f-01 stage-f-02", 0x80125DD0},
        {"stage-g-01 stage-g-02", 0x80114F90},
        {"stage-g-01 stage-g-02", 0x80117BC4},
        {"stage-i-01 stage-i-02 stage-i-08", 0x8010A498},
        {"stage-i-01 stage-i-02", 0x8010B460},
        {"stage-i-01 stage-i-02", 0x8010B468},
        {"stage-i-01 stage-i-02", 0x80112F70},
        {"stage-m-01 stage-m-02", 0x8010C300},
        {"stage-m-01 stage-m-02", 0x8010C308},
        {"stage-z-01 stage-z-02", 0x80115470},
        {"stage-z-01 stage-z-02", 0x80126AB4},
    };
    // The 5 is the mark that v0 brings in, so a routine that answered 0 or 1 would fail here.
    for (const Copy& copy : copies)
        play({copy.modules, copy.entry, {}, marked}, {{"returns", {}, {}, {}, only(marked), 5, {}}});
}

TEST(EmptyRoutines, AnswerZeroAndLeaveTheRestAlone) {
    constexpr Copy copies[] = {
        {"stage-e-01 stage-e-02", 0x80112800}, {"stage-f-01 stage-f-02", 0x80125DC8},
        {"stage-g-01 stage-g-02", 0x8010F844}, {"stage-l-01 stage-l-02", 0x8010A494},
        {"stage-l-01 stage-l-02", 0x8010A660}, {"stage-m-01 stage-m-02 stage-m-14", 0x8010B734},
    };
    // v0 is left out of the kept registers because the answer replaces its mark of 5.
    for (const Copy& copy : copies)
        play({copy.modules, copy.entry, {}, marked},
             {{"answers 0", {}, {}, {}, only({{v1, 6}, {a0, 7}, {a1, 8}, {a3, 9}, {s0, 10}, {t0, 11}}), 0, {}}});
}

TEST(EmptyRoutines, AnswerOneAndLeaveTheRestAlone) {
    // With 5 in v0 beforehand, a 1 at the end can only have been written by the routine.
    for (const Copy& copy : {Copy{"stage-b-01", 0x80127E3C}, Copy{"stage-f-01 stage-f-02", 0x8010CF54}})
        play({copy.modules, copy.entry, {}, marked},
             {{"answers 1", {}, {}, {}, only({{v1, 6}, {a0, 7}, {a1, 8}, {a3, 9}, {s0, 10}, {t0, 11}}), 1, {}}});
}

}  // namespace
}  // namespace test
