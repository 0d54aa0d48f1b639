// The set-up of the view record from an actor, with its two tails, and the empty state routine.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Checks that the view record takes its position from an actor's three position halfwords, and
// that the second argument and the progress word select the last two fields.
constexpr Record view_record{0x800E8008};
constexpr Place progress_800BF854 = mem.s32(0x800BF854), half_6E = view_record.u16(0x6E),
                half_70 = view_record.u16(0x70);

TEST(PhaseObjectViewRecord, IsSetFromTheActor) {
    // The five halfwords run from +0x2E to +0x36, so the position parts are the first, third and
    // fifth. half_70 starts at 77 so that a stored 0 can be told from an untouched field.
    const Values placed{{self.u16(0x2E), {0xFFF0, 0, 200, 0, 300}}, {mem.u16(0x1F8000EE), 1}, {half_70, 77}};
    const Values seen{{view_record.u16(0x3A), 0xFFF0},
                      {view_record.u16(0x3E), 200},
                      {view_record.u16(0x42), 300},
                      {view_record.u16(0x6C), 0xFFFF}};
    // With a second argument of 0, progress below 3, negative values included, gives 512, and 3
    // gives -512. The last row fixes the interleaving: a position part is stored before the next
    // one is loaded, so reading them together first would fail it.
    play({"stage-z-01", 0x80126ABC, {self, 0}, placed},
         {{"from further off", {progress_800BF854, 2}, {}, {}, only(seen + Values{{half_6E, 288}, {half_70, 512}})},
          {"further on", {progress_800BF854, 3}, {}, {}, only(seen + Values{{half_6E, 288}, {half_70, -512}})},
          {"before it all", {progress_800BF854, -1}, {}, {}, {half_70, 512}},
          {"close by", {{a1, 1}, {progress_800BF854, 3}}, {}, {}, only(seen + Values{{half_6E, 128}, {half_70, 0}})},
          {.name = "in the order of its stores",
           .accesses = {load(self.u16(0x2E)), store(view_record.u16(0x3A)), load(self.u16(0x32)),
                        store(view_record.u16(0x3E)), load(mem.u16(0x1F8000EE)), load(self.u16(0x36)),
                        store(view_record.u16(0x6C)), store(view_record.u16(0x42)), load(progress_800BF854), etc}}});
}

}  // namespace
}  // namespace test::phase_object
