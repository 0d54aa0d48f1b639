// The two-phase mode hand-over: the object_gate_byte and a progress flag set, and once that flag is back at 0
// the mode levels and progress bytes written.
#include "tests/support/machine.h"

namespace test {
namespace {

// main lies at a fixed address, whereas mode is found through the pointer at 0x1F800138, which the
// test has to fill in first.
constexpr Record self = record(0), main{0x800E7E80}, mode = record(1);
constexpr Address resident_80042310 = 0x80042310;
constexpr Place phase = self.u8(7), object_gate_byte = mem.u8(0x1F800137), progress_800BF80F = mem.u8(0x800BF80F),
                scratch_1F800190 = mem.u16(0x1F800190);

// The phase byte is already 1 when the resident routine is called, so code running inside that
// call finds the start done. Later calls write 0x20 to the scratch word even while they wait, and
// return 0 until the hand-over returns 1. The hand-over adds 1 to byte 6, which wraps from 0xFF to
// 0, and copies main's halfword at 0x16E, here 77, to 0x1F800194. The marked rows tie each store
// to the instruction making it, so a change of order fails even if the final memory is the same.
// The mode pointer is loaded once, after the store to byte 6. Phase 5 does nothing and returns 0.
TEST(ModeHandOver, StartsThenHandsOverOnceTheFlagIsBack) {
    play({"stage-z-01", 0x801224E4, {self}, {{mem.u32(0x1F800138), mode}, {main.u16(0x16E), 77}}},
         {{"starts",
           {main.u8(5), {3, 4, 5}},
           {},
           {{resident_80042310, with({phase, 1})}},
           only({{phase, 1},
                 {object_gate_byte, 2},
                 {progress_800BF80F, 2},
                 {scratch_1F800190, 0},
                 {main.u8(5), {0, 0, 0}}}),
           0},
          {"waits", {{phase, 1}, {progress_800BF80F, 2}}, {}, {}, only({scratch_1F800190, 0x20}), 0},
          {"hands over",
           {{phase, 1}, {self.u8(6), 0xFF}},
           {},
           {},
           only({{scratch_1F800190, 0x20},
                 {self.u8(6), 0},
                 {mode.u16(0x4C), {6, 0}},
                 {mem.u8(0x800BF880), 1},
                 {mem.u8(0x800BF9C3), 0x80},
                 {mem.u8(0x800BF9C9), 0},
                 {mem.u16(0x1F800194), 77}}),
           1},
          {.name = "starts, marking its stores",
           .stores = {{phase, 1, marked(0x80122524)},
                      {object_gate_byte, 2, marked(0x80122530)},
                      {progress_800BF80F, 2, marked(0x80122538)},
                      {scratch_1F800190, 0, marked(0x80122540)},
                      {main.u8(5), 0, marked(0x80122544)},
                      {main.u8(6), 0, marked(0x80122548)},
                      {main.u8(7), 0, marked(0x80122550)}}},
          {.name = "hands over, marking its stores",
           .given = {phase, 1},
           .stores = {{scratch_1F800190, 0x20, marked(0x80122568)},
                      {self.u8(6), 1, marked(0x80122578)},
                      {mode.u16(0x4C), 6, marked(0x80122588)},
                      {mode.u16(0x4E), 0, marked(0x80122594)},
                      {mem.u8(0x800BF880), 1, marked(0x8012259C)},
                      {mem.u8(0x800BF9C3), 0x80, marked(0x801225A0)},
                      {mem.u8(0x800BF9C9), 0, marked(0x801225A4)},
                      {mem.u16(0x1F800194), 77, marked(0x801225B4)}}},
          {.name = "hands over, reading where the mode lies once",
           .given = {phase, 1},
           .accesses = {etc, store(self.u8(6), 1), load(mem.u32(0x1F800138)), store(mode.u16(0x4C), 6),
                        store(mode.u16(0x4E), 0), etc}},
          {.name = "phase 5", .given = {phase, 5}, .calls = {}, .holds = only(), .result = 0}});
}

}  // namespace
}  // namespace test
