// The breakable block's set-up.
#include "tests/support/machine.h"

namespace test {
namespace {

// The companion is the spawn call's answer, and the set-up keeps it at +0x10 of the block, where
// hit_response_test finds it again when the block ends.
constexpr Record self = record(0), companion = record(1);
// stage Z: spawn_attached_object answers "the companion record".
constexpr Address spawn_attached_object = 0x80133E8C, resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760;
// ground_settling_test plays settle_block_on_ground itself. Here its answer alone matters: 0
// leaves +0x62 at 0, and 0x40 brings in the ground's angle.
constexpr Address resident_8004130C = 0x8004130C, settle_block_on_ground = 0x8012A244, resident_800517F8 = 0x800517F8;
// Bit 0x40 is a flag beside the kind: 0x45 spawns kind 5, 0x58 spawns kind 24 (0x18), and 0x40
// alone is kind 0, which spawns nothing.
constexpr Place kind_byte = self.u8(3), main_state = self.u8(4), progress_800BFE56 = mem.u16(0x800BFE56);

TEST(BreakableSetUp, TakesItsCompanionSetUpsAndGround) {
    // The 9 in +0x29 makes the clearing of that byte visible. resident_8004766C answers 1 here
    // because an answer of 0 ends the set-up early.
    const Scene scene{"stage-z-01",
                      0x8012A0C8,
                      {self},
                      {{kind_byte, 0x45}, {mem.u16(0x1F8001A0), 77}, {mem.u16(0x1F8001A2), 300}, {self.u8(0x29), 9}},
                      {{spawn_attached_object, companion}, {resident_8004766C, 1}}};
    // This is the tail of a set-up that runs through. When the block settles, the angle is already
    // in +0x62 and +0x58 before resident_800517F8 gets the record.
    const Calls rest{{resident_8004766C, self},
                     {resident_80049760, self},
                     {resident_8004130C, self, 0},
                     {settle_block_on_ground, self},
                     {resident_800517F8, self}};
    // Both early exits leave the main state at 0. A nonzero resident_80051B70 stops after the
    // companion is stored but before +0x00 is set; a 0 from resident_8004766C stops with +0x00
    // already 1. A failed spawn does not stop the run: the kind byte drops to 0x40 and the state
    // becomes 4. Kind 24 with the progress bit passes 34 instead of 36 and sets +0x66, the word
    // that silences an impact in slide_test.
    play(scene, {{"kind 5",
                  {},
                  {},
                  {{spawn_attached_object, self, 5}, {resident_80051B70, self, 12, 36}, rest},
                  {{self.u32(0x10), companion},
                   {kind_byte, 0x45},
                   {self.u8(0), 1},
                   {self.u16(0x80), {160, 320, 160, 320}},
                   {self.u16(0x60), 77},
                   {self.u16(0x62), 0},
                   {self.u8(0x29), 0},
                   {main_state, 1}}},
                 {"settled",
                  {},
                  {settle_block_on_ground, 0x40},
                  {spawn_attached_object, resident_80051B70, rest},
                  {{self.u16(0x62), 300}, {self.u16(0x58), 300}, {main_state, 1}}},
                 {.name = "settled, the ground's angle read once for both",
                  .answers = {settle_block_on_ground, 0x40},
                  .accesses = {etc, settle_block_on_ground, load(mem.u16(0x1F8001A2)), store(self.u16(0x62), 300),
                               store(self.u16(0x58), 300), resident_800517F8, etc}},
                 {"kind 0",
                  {kind_byte, 0x40},
                  {},
                  {{resident_80051B70, self, 12, 36}, rest},
                  {{self.u32(0x10), 0}, {main_state, 1}}},
                 {"no companion",
                  {{kind_byte, 0x58}, {progress_800BFE56, 0x20}},
                  {spawn_attached_object, 0},
                  {{spawn_attached_object, self, 24}, {resident_80051B70, self, 12, 36}, rest},
                  {{kind_byte, 0x40}, {main_state, 4}}},
                 {"kind 24, bit 0x20 of 0x800BFE56 set",
                  {{kind_byte, 24}, {progress_800BFE56, 0x20}},
                  {},
                  {spawn_attached_object, {resident_80051B70, self, 12, 34}, rest},
                  {{main_state, 1}, {self.u16(0x66), 1}}},
                 {"resident_80051B70 answers nonzero",
                  {},
                  {resident_80051B70, 1},
                  {spawn_attached_object, resident_80051B70},
                  {{self.u32(0x10), companion}, {main_state, 0}, {self.u8(0), 0}}},
                 {"resident_8004766C answers 0",
                  {},
                  {resident_8004766C, 0},
                  {spawn_attached_object, resident_80051B70, resident_8004766C},
                  {{self.u8(0), 1}, {main_state, 0}}}});
}

}  // namespace
}  // namespace test
