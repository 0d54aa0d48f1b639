/*
 * Checks a routine that marks a record by setting its byte 1 and, if a progress byte is nonzero,
 * first puts the record into state 3 and sets a second progress byte.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), progress_800BFB0C = mem.u8(0x800BFB0C),
                progress_800BFE55 = mem.u8(0x800BFE55);

TEST(StageRRecordMark, PutsTheRecordIntoState3OnlyWhileTheProgressByteIsSet) {
    const Values before{{main_state, 7}, {progress_800BFE55, 0}};
    const Values leaves{{v0, 1}, {v1, 0x800BF870}};
    // Byte 1 is stored last on both paths. The value 0x80 shows that the test is for nonzero, not
    // for 1 or for the low bit.
    play({"stage-r", 0x8010D124, {self}, before},
         {
             {.name = "progress byte clear", .holds = only({byte_01, 1}) + leaves, .stores = {{byte_01, 1}}},
             {.name = "progress byte set",
              .given = {progress_800BFB0C, 1},
              .holds = only({{main_state, 3}, {progress_800BFE55, 1}, {byte_01, 1}}) + leaves,
              .stores = {{main_state, 3}, {progress_800BFE55, 1}, {byte_01, 1}}},
             {.name = "any nonzero progress byte",
              .given = {progress_800BFB0C, 0x80},
              .holds = only({{main_state, 3}, {progress_800BFE55, 1}, {byte_01, 1}})},
         });
}

}  // namespace
}  // namespace test
