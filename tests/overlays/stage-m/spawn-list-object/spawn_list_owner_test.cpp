/*
 * Runs a small state machine at 0x8010C488 once for each mode byte and checks its calls and its
 * writes. Mode 0 moves itself on to 1, and mode 1 then stays, so each run with a nonzero answer
 * from resident_80026AD0 spawns the list again.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address spawn_table = 0x8010C310, resident_80026AD0 = 0x80026AD0, resident_80026A68 = 0x80026A68,
                  resident_8007ADD0 = 0x8007ADD0;
constexpr Place spawn_list_index = self.u8(3), mode = self.u8(4);

TEST(SpawnListOwner, SpawnsList0ThenWhenResident80026AD0ReportsSo) {
    // The list index is 5 in all rows, which shows that the first run passes a fixed 0. Mode is
    // already 1 when spawn_table is entered there, so the store comes before the call.
    play({"stage-m", 0x8010C488, {self}, {spawn_list_index, 5}},
         {
             {"the first run spawns list 0 once",
              {mode, 0},
              {},
              {{spawn_table, self, 0, with({mode, 1})}, {0x800310F4, 3077, 0}, {0x800752B4, 1}, {0x80075D24, 8191}},
              only({mode, 1})},
             {"running with a zero answer",
              {mode, 1},
              {},
              {{resident_80026AD0, self}, {resident_80026A68, self}},
              only()},
             {"running with a nonzero answer spawns the named list",
              {mode, 1},
              {resident_80026AD0, 1},
              {{resident_80026AD0, self}, {spawn_table, self, 5}, {resident_80026A68, self}},
              only()},
             {"idle", {mode, 2}, {}, {}, only()},
             {"closing hands the record to resident_8007ADD0", {mode, 3}, {}, {{resident_8007ADD0, self}}, only()},
             {"other modes do nothing", {mode, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
