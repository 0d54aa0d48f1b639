/*
 * Checks five short routines that fill in an actor's fields, create an actor or move it to its
 * next main state. Each test plays one routine on its own and compares the calls, the fields left
 * behind and, where it matters, the returned value. Several calls carry a with(...) condition,
 * which fixes the stores that must already be in place when the resident routine runs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), made = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38, resident_8004B354 = 0x8004B354,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_80051614 = 0x80051614,
                  resident_80077EFC = 0x80077EFC, resident_80051B70 = 0x80051B70;
constexpr Place progress_800BF9E5 = mem.u8(0x800BF9E5), first_selector_flag = mem.u8(0x800E7FC5),
                second_selector_flag = mem.u8(0x800E7FC6);

// The second selector flag outranks the first: variant b needs the first flag set and the second
// clear, and any other combination gives variant a. The vector is written before the progress byte
// has its say, so at 7 it is still there although no call follows and main state 3 is set; at 6
// both calls are made.
TEST(FlagSelectedSetUp, PicksItsParametersByTheMainActor) {
    const Values variant_a_vector{{mem.u16(0x1F8000C0), {6, 10, 28}}, {self.u16(0x54), 0x800}};
    const Values variant_b_vector{{mem.u16(0x1F8000C0), {60, 8, 72}}, {self.u16(0x54), 0x800}};
    // self.u8(1) has to be 1 by the time resident_80077EFC is called, not just at the end.
    play({"stage-d-37", 0x801174D8, {self}},
         {{"the second selector flag alone: mode 3",
           {second_selector_flag, 1},
           {},
           {{resident_80051614, self, 0x1F8000C0, 3, 0}, {resident_80077EFC, self}},
           only({variant_a_vector, {self.u8(1), 1}})},
          {"the first selector flag alone: mode 4",
           {first_selector_flag, 1},
           {},
           {{resident_80051614, self, 0x1F8000C0, 4, 0}, {resident_80077EFC, self, with({self.u8(1), 1})}},
           {variant_b_vector}},
          {"both set",
           {{first_selector_flag, 1}, {second_selector_flag, 1}},
           {},
           {{resident_80051614, any, any, 3}, resident_80077EFC},
           {variant_a_vector}},
          {"progress byte at 7: main state 3",
           {{first_selector_flag, 1}, {progress_800BF9E5, 7}},
           {},
           {},
           only({variant_b_vector, {self.u8(4), 3}}),
           3},
          {"progress byte at 6",
           {progress_800BF9E5, 6},
           {},
           {resident_80051614, resident_80077EFC},
           {variant_a_vector}}});
}

TEST(FixedPositionSetUp, PlacesTheActorAndItsLinkedRecord) {
    // The position words carry whole units in their upper half, so 0x13D20000 stands for 0x13D2.
    // The linked record gets the same first and third coordinates, but its second is 0xF63C
    // against 0xF7E0, which is 420 less. The byte at 4 starts as 0xFF to show that it is cleared,
    // and cleared before resident_8004B354 runs.
    play({"stage-d-70",
          0x80117D7C,
          {self},
          {{self.u32(0x10), linked}, {mem.u32(0x800ECF80), 0xABCD}, {self.u8(4), 0xFF}}},
         {{.name = "placed",
           .calls = {{resident_80077B38, self, 0x8014C808, 1, with({{self.u32(0x3C), 0xABCD}, {self.u8(0x0B), 0x10}})},
                     {resident_8004B354, self, 0, with({self.u8(4), 0})}},
           .holds = only({{self.u8(0), 4},
                          {self.u8(8), 0xF8},
                          {self.u8(0x0B), 0x10},
                          {self.u32(0x3C), 0xABCD},
                          {self.u32(0x2C), {0x13D20000, 0xF7E00000, 0x15AA0000}},
                          {self.u16(0x80), {60, 120, 80, 160}},
                          {self.u8(4), 0},
                          {linked.u16(6), {0x13D2, 0xF63C, 0x15AA}},
                          {linked.u16(0x16), 30}})}});
}

TEST(VariantSpawnedActor, SpawnsWithItsVariant) {
    // The argument 0x1FF is cut to its low byte, 0xFF, when stored at 0x5E. If the allocation
    // answers 0, nothing is stored and 0 is returned, so the caller has to expect it.
    play({"stage-d-37", 0x8011740C, {self, 0x1FF}, {}, {{resident_actor_alloc, made}}},
         {{.name = "made",
           .calls = {{resident_actor_alloc, self, 129, 5, 1}},
           .result = made,
           .stores = {{made.u8(3), 1}, {made.u8(0x5E), 0xFF}, {made.u32(0x1C), 0x80117228}}},
          {"no record", {}, {{resident_actor_alloc, 0}}, {resident_actor_alloc}, only(), 0}});
}

TEST(VariantSpawnedActor, SetsUpUnlessResident80051B70AnswersNonzero) {
    const Values set{{self.u16(0x80), {40, 80, 75, 115}}, {self.u16(0x54), {0, 0, 0}}, {self.u8(0x29), 0}};
    // Filling self with 0xEE makes stores of 0 visible and exposes any stray write. A nonzero
    // answer from resident_80051B70 leaves all of it untouched and returns 40 instead of 1. The
    // variant byte at 0x5E is written only in the case where the progress byte is 4.
    play({"stage-d-37", 0x80117460, {self}, {fill(self.address, 0x90, 0xEE)}},
         {{"set up", {}, {}, {{resident_80051B70, self, 1, 2}}, only(set), 1},
          {"variant byte 1 at progress byte 4",
           {progress_800BF9E5, 4},
           {},
           {resident_80051B70},
           only({set, {self.u8(0x5E), 1}}),
           1},
          {"resident_80051B70 answers nonzero",
           {progress_800BF9E5, 4},
           {{resident_80051B70, 1}},
           {resident_80051B70},
           only(),
           40}});
}

TEST(StateStep, CallsResident8004D4C4FirstAndEndsInMainState3) {
    // The main state still reads 0 during the first call, so 3 must be stored after it.
    play({"stage-d-70", 0x80117E5C, {self}},
         {{"to main state 3",
           {},
           {},
           {{resident_8004D4C4, 58, 1, with({self.u8(4), 0})}, {resident_8004B0D8, self}},
           only({self.u8(4), 3}),
           3}});
}

}  // namespace
}  // namespace test
