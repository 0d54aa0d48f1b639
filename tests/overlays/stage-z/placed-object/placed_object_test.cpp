// The spawned object, given a fixed position by its set-up when its byte +0x03 is 0, and its spawner.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4);

// The three words are positions with the whole part in the upper half: 0x35200000 is 13600,
// 0xCEC80000 is -12600 and 0x35E80000 is 13800.
const Values placement{{self.u16(0x80), {140, 280, 500, 1000}},
                       {self.u8(0x2A), 4},
                       {self.u32(0x2C), {0x35200000, 0xCEC80000, 0x35E80000}}};

/// Stage E holds the same spawner at its own address, for its own behaviour.
void play_spawner(const char* modules, Address spawner, u32 behaviour) {
    // The second argument is wider than a byte on purpose: 0x1FF must arrive in byte +0x03 as
    // 0xFF. When the allocator answers 0, the spawner answers 0 too and must store nothing, as
    // there is no record to write to.
    play({modules, spawner, {parent, 0x1FF}},
         {{.name = "spawned",
           .given = {self.u8(0x28), 0x81},
           .answers = {resident_actor_alloc, self},
           .calls = {{resident_actor_alloc, 0, 1, 4, 31}},
           .result = self,
           .stores = {{self.u32(0x1C), behaviour},
                      {self.u8(3), 0xFF},
                      {self.u16(0x58), 0},
                      {self.u16(0x56), 0},
                      {self.u16(0x54), 0},
                      {self.u32(0x10), parent},
                      {self.u8(0x28), 0x81}}},
          {.name = "no record", .answers = {resident_actor_alloc, 0}, .result = 0, .stores = {}}});
}

TEST(PlacedObject, SpawnerLinksTheChild) {
    // The behaviour address stored at +0x1C, 0x801297EC, is the routine that the set-up test below
    // plays.
    play_spawner("stage-z-01", 0x80129924, 0x801297EC);
    play_spawner("stage-e-12", 0x8012B654, 0x8012B464);
}

TEST(PlacedObject, StageEsCopyStoresA1InByte03) {
    // Byte +0x28 starts clear here and ends as 0x80, while the rows above start and end with 0x81:
    // the spawner adds bit 0x80 and keeps the others.
    play({"stage-e-12", 0x8012B654, {parent, 1}},
         {{.name = "spawned",
           .answers = {resident_actor_alloc, self},
           .calls = {{resident_actor_alloc, 0, 1, 4, 31}},
           .result = self,
           .stores = {{self.u32(0x1C), 0x8012B464},
                      {self.u8(3), 1},
                      {self.u16(0x58), 0},
                      {self.u16(0x56), 0},
                      {self.u16(0x54), 0},
                      {self.u32(0x10), parent},
                      {self.u8(0x28), 0x80}}},
          {.name = "no record", .answers = {resident_actor_alloc, 0}, .result = 0, .stores = {}}});
}

TEST(PlacedObject, SetsUpWithItsPlacement) {
    const Values set_up{{self.u8(8), 0},    {self.u8(9), 0},    {self.u8(0), 1}, {self.u8(0xB), 0},
                        {self.u8(0x5E), 0}, {self.u8(0x29), 0}, {main_state, 1}};
    // Byte +0x03 has to be read before it is overwritten with 2, since its old value both decides
    // on the placement and is kept at +0x60: 5 ends up there and skips the placement. The 0xEE
    // fill proves that the 0 at +0x60 is really stored, and already there when resident_800517F8
    // is called.
    play({"stage-z-01", 0x801297EC, {self}, {fill(self, 0xC0, 0xEE), {main_state, 0}}},
         {{.name = "byte +0x03 at 0",
           .given = {self.u8(3), 0},
           .calls = {{resident_800517F8, self, 1, with({self.u16(0x60), 0})}},
           .stores = {set_up, placement, {self.u8(3), 2}, {self.u16(0x60), 0}}},
          {.name = "byte +0x03 at 5",
           .given = {self.u8(3), 5},
           .calls = {{resident_800517F8, self, 1}},
           .stores = {set_up, {self.u8(3), 2}, {self.u16(0x60), 5}}}});
    // Main states 2 and 3 both go to resident_8007A624, and 4 does nothing at all.
    play({"stage-z-01", 0x801297EC, {self}},
         {{"running", {main_state, 1}, {}, {{resident_8007778C, self, 1}}, only()},
          {"main state 2", {main_state, 2}, {}, {{resident_8007A624, self, 1}}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self, 1}}, only()},
          {"main state 4", {main_state, 4}, {}, {}, only()}});
    // Played alone, the placement routine answers 0x35E80000, the same value it stores in the last
    // word.
    play({"stage-z-01", 0x801298E0, {self}}, {{"placement", {}, {}, {}, {}, 0x35E80000, placement}});
}

}  // namespace
}  // namespace test
