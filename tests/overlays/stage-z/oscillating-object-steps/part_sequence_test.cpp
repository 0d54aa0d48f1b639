// The oscillating object's timed part sequence.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590;
// wait counts down the pauses in phases 0 and 2. part_step_timer spaces the steps inside phases 1
// and 3: it is reloaded with 4, and a step happens on the call that takes it from 1 to 0.
constexpr Place phase = self.u8(7), step_index = self.u16(0x0E), wait = self.u16(0x40),
                part_step_timer = self.u16(0x66);
// A low progress word overrides the waits: 89 sends phase 0 to phase 5, and 10 ends phase 2 with
// wait still at 6. The 500 in the tables lets phase 0 count normally.
constexpr Place kind_03 = self.u8(3), progress_800BF858 = mem.u32(0x800BF858);

// The six words at 0x80109E04 lead phases 0 to 5. Phase 1 takes its step values from the halfwords
// at 0x8013F208 (21, 22, 23) and phase 3 from 0x8013F210 (31, 32, 33); the 0 only fills the gap
// between them. A new wait is a factor from 0x8013F218 times the 100 at offset 0x64: entry 11, at
// 0x8013F22E, is 12 and gives 1200.
const Values tables{{mem.u32(0x80109E04), {0x8012CAF0, 0x8012CBC4, 0x8012CC60, 0x8012CD34, 0x8012CE20, 0x8012CE1C}},
                    {mem.s16(0x8013F208), {21, 22, 23, 0, 31, 32, 33}},
                    {mem.u16(0x8013F218), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    {self.u32(0xC8), part},
                    {self.u16(0x64), 100},
                    {progress_800BF858, 500},
                    {kind_03, 2}};

// Phase 0 waits, phase 1 steps through three values, phase 2 waits again and phase 3 steps through
// the second three. From there the sequence returns to phase 0 or rests in phase 4, which changes
// nothing.
TEST(PartSequence, WaitsStepsAndCallsResident80074590) {
    const Scene scene{"stage-z-01", 0x8012CA78, {self}, tables};
    // Parking leaves wait at 5, whereas cutting phase 2 short still lowers it from 7 to 6. The
    // sound of phase 1 starting, call 135, can be missing without holding the phase back: kind 3
    // and a 2 in 0x800BF80F both skip the call, yet the timer and phase are set as usual. The
    // access rows fix the order of loads, which the final values alone could not show.
    play(scene,
         {{"kind 1", {{kind_03, 1}, {wait, 5}}, {}, {}, only()},
          {"kind 4", {{kind_03, 4}, {wait, 5}}, {}, {}, only()},
          {"waiting", {wait, 5}, {}, {}, only({wait, 4})},
          {"parked", {{wait, 5}, {progress_800BF858, 89}}, {}, {}, only({phase, 5})},
          {"wait over",
           {wait, 1},
           {},
           {{resident_80074590, 135, 0, 0}},
           only({{wait, 0}, {part_step_timer, 4}, {step_index, 0}, {phase, 1}})},
          {"wait over, kind 3", {{wait, 1}, {kind_03, 3}}, {}, {}, only({{wait, 0}, {part_step_timer, 4}, {phase, 1}})},
          {"wait over, kind 5",
           {{wait, 1}, {kind_03, 5}, {mem.u8(0x800BF9C9), 0x0C}},
           {},
           {{resident_80074590, 135, 0, 0}},
           only({{wait, 0}, {part_step_timer, 4}, {phase, 1}})},
          {"wait over, calls suppressed",
           {{wait, 1}, {mem.u8(0x800BF80F), 2}},
           {},
           {},
           only({{wait, 0}, {part_step_timer, 4}, {phase, 1}})},
          {"step",
           {{phase, 1}, {part_step_timer, 1}, {step_index, 1}},
           {},
           {{resident_80051B04, part, 12, 22}},
           only({{part_step_timer, 4}, {step_index, 2}})},
          {"last step",
           {{phase, 1}, {part_step_timer, 1}, {step_index, 2}, {mem.u8(0x800BF9CA), 9}, {self.u8(0x5E), 1}},
           {},
           {{resident_80051B04, part, 12, 23}},
           only({{part_step_timer, 0}, {step_index, 0}, {phase, 2}, {self.u8(0x5E), 0}, {wait, 1200}})},
          {.name = "last step, the factor read before the length",
           .given = {{phase, 1}, {part_step_timer, 1}, {step_index, 2}, {mem.u8(0x800BF9CA), 9}},
           .accesses = {etc, store(self.u8(0x5E), 0), load(mem.u16(0x8013F22E)), load(self.u16(0x64)),
                        store(wait, 1200), etc}},
          {.name = "wait over, the kind read once for the call check",
           .given = {{phase, 0}, {wait, 1}, {kind_03, 3}},
           .accesses = {etc, store(phase, 1), load(kind_03), load(mem.u8(0x800BF9C9)), etc}},
          {"phase 2 cut short",
           {{phase, 2}, {wait, 7}, {progress_800BF858, 10}},
           {},
           {{resident_80074590, 134, 0, 0}},
           only({{wait, 6}, {part_step_timer, 4}, {phase, 3}})},
          {"phase 3 begins",
           {{phase, 3}, {part_step_timer, 1}},
           {},
           {{resident_80051B04, part, 12, 31}},
           only({{step_index, 1}, {self.u8(0x5E), 1}, {part_step_timer, 4}})},
          {"phase 3 ends",
           {{phase, 3}, {part_step_timer, 1}, {step_index, 2}, {mem.u8(0x800BF9CA), 1}},
           {},
           {resident_80051B04},
           only({{part_step_timer, 0}, {step_index, 0}, {wait, 300}, {phase, 4}})},
          {.name = "phase 3 ends, the factor read before the length",
           .given = {{phase, 3}, {part_step_timer, 1}, {step_index, 2}, {mem.u8(0x800BF9CA), 1}},
           .accesses = {etc, store(step_index, 0), load(mem.u16(0x8013F21C)), load(self.u16(0x64)), store(wait, 300),
                        etc}},
          {"phase 3 ends, even count",
           {{phase, 3}, {part_step_timer, 1}, {step_index, 2}, {mem.u8(0x800BF9CA), 2}, {kind_03, 3}},
           {},
           {resident_80051B04},
           only({{part_step_timer, 0}, {step_index, 0}, {wait, 500}, {phase, 0}})},
          {"phase 4", {phase, 4}, {}, {}, only()},
          {"parked, to the reset block", {phase, 5}, {}, {}, only({phase, 0})},
          {"beyond", {phase, 6}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
