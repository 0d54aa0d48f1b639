#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), follower = record(1);
constexpr Address set_up_record = 0x8010F9E4, spawn_link_request_actor = 0x8010A6E8,
                  resident_object_change_state = 0x80054D14, resident_8003315C = 0x8003315C;
constexpr Place run_gate = self.u8(1), main_state = self.u8(4), heading = self.u16(0x56), angle = self.u16(0x58),
                surface = self.u16(0x6A), turnaround = self.u16(0x172), scratch_1F800236 = mem.u8(0x1F800236),
                progress_800BF871 = mem.u8(0x800BF871), gate = mem.u8(0x1F800137), reached = mem.u16(0x1F8001C6),
                behaviour = follower.u32(0x1C);

TEST(StageGRecordSetUp, FacesTheWayScratchByte236AndTheProgressByteAsk) {
    const Values cleared{{run_gate, 1}, {surface, 0}, {angle, 0}, {turnaround, 0}, {reached, 0}};
    const Calls calls{{spawn_link_request_actor, with({a0, self})},
                      {resident_object_change_state, self, 2, 0},
                      {resident_8003315C, self}};
    play({"stage-g-01 stage-g-02",
          set_up_record,
          {self},
          {fill(self, 0x180, 0xEE), {reached, 1}, {gate, 0}},
          {resident_8003315C, follower}},
         {
             {"byte 0x1F800236 at 5, byte 0x800BF871 at 1",
              {{scratch_1F800236, 5}, {progress_800BF871, 1}},
              {},
              calls,
              cleared + Values{{heading, 3072}}},
             {"byte 0x1F800236 at 5, byte 0x800BF871 at 8",
              {{scratch_1F800236, 5}, {progress_800BF871, 8}},
              {},
              calls,
              cleared + Values{{heading, 1024}, {gate, 0}, {main_state, 0xEE}}},
             {"byte 0x1F800236 at 4, byte 0x800BF871 at 8: the gate set, the record held",
              {{scratch_1F800236, 4}, {progress_800BF871, 8}},
              {},
              calls,
              cleared + Values{{heading, 2048}, {gate, 2}, {main_state, 4}}},
             {"byte 0x1F800236 at 4, byte 0x800BF871 at 1",
              {{scratch_1F800236, 4}, {progress_800BF871, 1}},
              {},
              calls,
              cleared + Values{{heading, 3072}, {main_state, 0xEE}}},
         });
}

TEST(StageGRecordSetUp, ClearsTheReachedHalfOnceItsRegistersAreBack) {
    play({"stage-g-01", set_up_record, {self}, {}},
         {{.name = "the exit",
           .accesses = {etc, resident_8003315C, load(frame(24).u32(20)), load(frame(24).u32(16)), store(reached, 0)}}});
}

TEST(StageGRecordSetUp, GivesTheFollowerItsRoutine) {
    const Values before{{reached, 1}, {scratch_1F800236, 5}, {progress_800BF871, 1}};
    play({"stage-g-01", set_up_record, {self}, before},
         {
             {.name = "a follower",
              .answers = {resident_8003315C, follower},
              .holds = {{behaviour, 0x8010CFAC}, {reached, 0}},
              .result = 0x1F800000},
             {.name = "none",
              .answers = {resident_8003315C, 0},
              .holds = {{behaviour, 0}, {reached, 0}},
              .result = 0x1F800000},
             {.name = "no spawn either",
              .answers = {{spawn_link_request_actor, 0}, {resident_8003315C, 0}},
              .holds = {{reached, 0}, {heading, 3072}},
              .result = 0x1F800000},
             {.name = "store order",
              .answers = {resident_8003315C, follower},
              .stores = {{run_gate, 1},
                         {surface, 0},
                         {heading, 3072},
                         {angle, 0},
                         {turnaround, 0},
                         {behaviour, 0x8010CFAC},
                         {reached, 0}}},
         });
}

}  // namespace
}  // namespace test
