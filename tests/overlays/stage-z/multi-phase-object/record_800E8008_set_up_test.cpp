// The set-up of the record at 0x800E8008 from an actor, with its two tails.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Checks the routine that copies an actor's position into the record at 0x800E8008 and then fills
// two halves by one of two tails. The argument a1 picks the tail; without it the word at
// 0x800BF854 decides the sign of the last half.
constexpr Record record_800E8008{0x800E8008};
constexpr Place progress_800BF854 = mem.s32(0x800BF854), half_6E = record_800E8008.u16(0x6E),
                half_70 = record_800E8008.u16(0x70);

TEST(PhaseObjectRecord800E8008, IsSetFromTheActor) {
    // The five halves start at +0x2E, so the zeros fall between the coordinates. half_70 starts at
    // 77 so that the flagged tail's store of 0 shows.
    const Values placed{{self.u16(0x2E), {0xFFF0, 0, 200, 0, 300}}, {mem.u16(0x1F8000EE), 1}, {half_70, 77}};
    // Position halves are copied unchanged, while the 1 from 0x1F8000EE is negated into 0xFFFF.
    const Values seen{{record_800E8008.u16(0x3A), 0xFFF0},
                      {record_800E8008.u16(0x3E), 200},
                      {record_800E8008.u16(0x42), 300},
                      {record_800E8008.u16(0x6C), 0xFFFF}};
    // Word 3 gives -512, while 2 and -1 give 512. The access row fixes the store at +0x6C before
    // the one at +0x42.
    play({"stage-z-01", 0x80126ABC, {self, 0}, placed},
         {{"no flag, word 0x800BF854 at 2",
           {progress_800BF854, 2},
           {},
           {},
           only(seen + Values{{half_6E, 288}, {half_70, 512}})},
          {"no flag, word 0x800BF854 at 3",
           {progress_800BF854, 3},
           {},
           {},
           only(seen + Values{{half_6E, 288}, {half_70, -512}})},
          {"no flag, a negative word", {progress_800BF854, -1}, {}, {}, {half_70, 512}},
          {"flagged", {{a1, 1}, {progress_800BF854, 3}}, {}, {}, only(seen + Values{{half_6E, 128}, {half_70, 0}})},
          {.name = "in the order of its stores",
           .accesses = {load(self.u16(0x2E)), store(record_800E8008.u16(0x3A)), load(self.u16(0x32)),
                        store(record_800E8008.u16(0x3E)), load(mem.u16(0x1F8000EE)), load(self.u16(0x36)),
                        store(record_800E8008.u16(0x6C)), store(record_800E8008.u16(0x42)), load(progress_800BF854),
                        etc}}});
}

}  // namespace
}  // namespace test::phase_object
