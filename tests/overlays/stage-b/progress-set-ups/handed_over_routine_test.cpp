/*
 * Runs each listed copy of one small routine and checks its two calls, the value it returns and
 * the mark on its store.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record mode = record(0);
constexpr Place byte_1F80019B = mem.u8(0x1F80019B);

struct Copy {
    const char* module;
    Address entry;
    int passed_on;
};

// Every address at which a stage carries the routine, each through a module that holds it.
constexpr Copy copies[] = {
    {"stage-b-01", 0x801127AC, 15}, {"stage-b-01", 0x80115EB0, 15}, {"stage-d-26", 0x8010C740, 15},
    {"stage-d-46", 0x8010DA70, 15}, {"stage-e-01", 0x8010BAA4, 15}, {"stage-z-01", 0x80110F38, 15},
    {"stage-z-02", 0x80111A74, 15}, {"stage-a", 0x80114C78, 15},    {"stage-a", 0x80114CB8, 8},
};

TEST(HandedOverRoutine, PassesModeRecordByte6EOnAndSetsScratchByte1F80019B) {
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.module);
        // Byte 0x6E is 0xFF so that sign extension would show: it must reach 0x80045258 as 255,
        // not -1. The answer 9 must come back as the result, and entry + 0x24 is the tenth
        // four-byte instruction.
        play({copy.module, copy.entry, {}, {{mem.u32(0x1F800138), mode}, {mode.u8(0x6E), 0xFF}}, {{0x80051FB4, 9}}},
             {{"entered",
               {},
               {},
               {{0x80045258, 255, copy.passed_on, with({byte_1F80019B, 0})},
                {0x80051FB4, with({{byte_1F80019B, 1}, {v0, 1}, {v1, 0x1F800000}})}},
               only({byte_1F80019B, 1}),
               9,
               {byte_1F80019B, 1, marked(copy.entry + 0x24)}}});
    }
}

}  // namespace
}  // namespace test
