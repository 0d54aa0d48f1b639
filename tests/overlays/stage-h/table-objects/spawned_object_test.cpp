/*
 * Plays an object's step routine at 0x801183C8 and the two routines that create such an object.
 * The byte at +4 picks what a step does: 0 sets the object up, 1 runs it, 3 hands it to
 * resident_8007A624, and 2 or 4 does nothing. The spawner installs the step routine in a new
 * actor, and the routine at 0x80118378 calls that spawner and links the actor to its parent.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC,
                  spawn_object = 0x80118534;
constexpr Place lifecycle = self.u8(4), sub_state = self.u8(5), byte_01 = self.u8(1), byte_70 = self.u8(0x70),
                progress_800BF9EB = mem.u8(0x800BF9EB);

// The first word reaches resident_800519E0 as its third argument; the second ends up in the
// object's +0x3C.
const Values resources{{mem.u32(0x800ECF6C), 0x16C}, {mem.u32(0x800ECF70), 0x170}};

// While resident_800519E0 answers 1, nothing is stored, so lifecycle stays 0 and the next call
// tries again. The 0xEE fill makes stores of 0 visible, and +0x70 still reading 0xEE at the state
// table call shows that its 2 is stored later.
TEST(SpawnedObject, SetUpWaitsForTheResidentSetUpThenPlacesTheObject) {
    play({"stage-h-01", 0x801183C8, {self}, resources},
         {
             {"set-up not done yet",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 18, 0x16C, 0x800A43E8}},
              only()},
             {.name = "set up",
              .given = fill(self, 0x90, 0xEE) + Values{{lifecycle, 0}},
              .calls = {{resident_800519E0, self, 18, 0x16C, 0x800A43E8},
                        {resident_80041718, self, 0, 0,
                         with({{self.u32(0x7C), 0x8001B354}, {self.u8(0x7B), 0}, {self.u32(0x3C), 0x170}})},
                        {resident_object_set_state_table, self, 0x8001B354, 0x80120C20, with({byte_70, 0xEE})}},
              .stores = {{self.u32(0x7C), 0x8001B354},
                         {self.u8(0x7B), 0},
                         {self.u32(0x3C), 0x170},
                         {byte_70, 2},
                         {self.s16(0x2E), 6880},
                         {self.s16(0x32), -13645},
                         {self.s16(0x36), 4976},
                         {self.u16(0x58), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x56), 3516},
                         {lifecycle, 1}}},
         });
}

// Byte +1 is set before resident_80041098 runs, so that call can clear it, and resident_800518FC
// is then skipped. The sub-state row gives +1 as 1 to reach both closing calls. With +0x70 at 255
// they still run, and lifecycle 3 takes effect on the following call.
TEST(SpawnedObject, RunsUntilByte70Reads255) {
    const Calls common_end{{resident_8004190C, self}, {resident_800518FC, self}};
    play(
        {"stage-h-01", 0x801183C8, {self}, {lifecycle, 1}},
        {
            {"a run", {}, {}, {{resident_80041098, self}, common_end}, only({byte_01, 1})},
            {"+0x70 at 255", {byte_70, 255}, {}, {resident_80041098, common_end}, only({{byte_01, 1}, {lifecycle, 3}})},
            {"+1 cleared",
             {},
             {resident_80041098, sets({byte_01, 0}, 0)},
             {resident_80041098, {resident_8004190C, self}},
             only()},
            {"later sub-states touch neither +1 nor +0x70",
             {{sub_state, 1}, {byte_70, 255}, {byte_01, 1}},
             {},
             common_end,
             only()},
            {"state 2 does nothing", {lifecycle, 2}, {}, {}, only()},
            {"handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
            {"beyond", {lifecycle, 4}, {}, {}, only()},
        });
}

// A failed allocation comes back as a result of 0, with nothing stored.
TEST(SpawnedObject, SpawnerInstallsTheClassUnderTheParent) {
    play({"stage-h-01", spawn_object, {parent}},
         {
             {"made",
              {},
              {resident_actor_alloc, made},
              {{resident_actor_alloc, parent, 4, 3, 36}},
              only({{made.u32(0x1C), 0x801183C8}, {made.u8(3), 1}, {made.u32(0x10), parent}}),
              made},
             {"the allocation fails", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

// The progress byte starts at 0xEE to tell clearing it from leaving it alone: a failed spawn
// leaves both it and the parent's +0x14 as they were.
TEST(SpawnedObject, SpawnAndLinkGivesTheParentTheNewActor) {
    play({"stage-h-01", 0x80118378, {parent}, {progress_800BF9EB, 0xEE}},
         {
             {"made",
              {},
              {{resident_actor_alloc, made}, {spawn_object, runs}},
              {spawn_object, resident_actor_alloc},
              only({{made.u32(0x1C), 0x801183C8},
                    {made.u8(3), 1},
                    {made.u32(0x10), parent},
                    {progress_800BF9EB, 0},
                    {parent.u32(0x14), made}}),
              1},
             {"the allocation fails",
              {},
              {{resident_actor_alloc, 0}, {spawn_object, runs}},
              {spawn_object, resident_actor_alloc},
              only(),
              0},
         });
}

}  // namespace
}  // namespace test
