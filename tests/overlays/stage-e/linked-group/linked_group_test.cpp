/*
 * Covers how a group of linked actors is made, given its parts and moved. Spawning allocates four
 * children in turn and connects them with the parent only after the last one has been had. Set-up
 * takes part records if the count at 0x800ED098 allows, and otherwise sets the state in which the
 * drivers hand an actor over to 0x8007A624. The step then drives or follows as a member of the
 * group, turning its second part and signalling the record at +0x10. Two tests count cycles as
 * well, so they fix the path through the blocks and not just the outcome.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first = record(1), second = record(2), third = record(3), fourth = record(4),
                 first_part = record(5), second_part = record(6), third_part = record(7), linked = record(8);
constexpr Address spawn_linked_group = 0x80126608, set_up_part_records = 0x80126A80, linked_state_step = 0x801267E8,
                  resident_actor_alloc_alt = 0x8007A980, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                  resident_80074590 = 0x80074590, resident_800777FC = 0x800777FC, resident_800517F8 = 0x800517F8;
constexpr Place kind = self.u8(2), variant = self.u8(3), lifecycle = self.u8(4), state = self.u8(5),
                object_stack_count = mem.s16(0x800ED098);

// The 4 and the 6 are the parent's own variant and +0x2A byte, which the children inherit, so this
// helper fits only rows that leave the parent at those values.
Values child(Record r, u32 behaviour, int kind_, int role) {
    return {{r.u32(0x1C), behaviour}, {r.u8(2), kind_}, {r.u8(0x47), role}, {r.u8(3), 4}, {r.u8(0x2A), 6}};
}

TEST(LinkedGroup, SpawnsFourChildrenAndLinksThem) {
    // The links go both ways between parent and children: self reaches first and second, and both
    // point back through +0x10. Third and fourth are reached through the others.
    const Values links = {{self.u32(0x10), first},    {self.u32(0x14), second},  {first.u32(0x10), self},
                          {first.u32(0x14), third},   {second.u32(0x10), self},  {second.u32(0x14), third},
                          {second.u32(0x3C), fourth}, {third.u32(0x10), first},  {third.u32(0x14), second},
                          {third.u32(0x3C), fourth},  {fourth.u32(0x10), third}, {fourth.u32(0x14), second},
                          {fourth.u32(0x3C), first}};
    // The allocator hands out the four records in the order listed. The parent's kind picks the
    // first child's behaviour: 0x80126D50 for 19 and 0x801273AC for 18. If the third allocation
    // fails, the two children already made keep their fields, but no link is written, not even in
    // the parent; with no first child nothing is written at all. The trace shows the fourth
    // child's last field stored before the first link.
    play({"stage-e-07",
          spawn_linked_group,
          {self},
          {{kind, 19}, {variant, 4}, {self.u8(0x2A), 6}},
          {resident_actor_alloc_alt, {first, second, third, fourth}}},
         {
             {"a whole group",
              {},
              {},
              {{resident_actor_alloc_alt, 2, 4, 0},
               {resident_actor_alloc_alt, 1, 4, 0},
               {resident_actor_alloc_alt, 1, 4, 0},
               {resident_actor_alloc_alt, 1, 4, 0}},
              only({child(first, 0x80126D50, 19, 1), child(second, 0x8012A454, 23, 0), child(third, 0x8012A454, 23, 1),
                    child(fourth, 0x8012A454, 23, 2), links})},
             {"another kind and variant",
              {{kind, 18}, {variant, 1}},
              {},
              {{resident_actor_alloc_alt, 2, 3, 1},
               {resident_actor_alloc_alt, 1, 4, 0},
               {resident_actor_alloc_alt, 1, 4, 0},
               {resident_actor_alloc_alt, 1, 3, 1}},
              {first.u32(0x1C), 0x801273AC}},
             {"no first child", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only()},
             {.name = "the parent's last +0x2A is read once and left in v0",
              .holds = {v0, 6},
              .accesses = {etc, load(self.u8(0x2A)), store(fourth.u8(0x2A), 6), store(self.u32(0x10), first), etc,
                           store(third.u32(0x3C), fourth), load(test::frame(48).u32(44)), etc}},
             {"no third child",
              {},
              {resident_actor_alloc_alt, {first, second, 0}},
              {resident_actor_alloc_alt, resident_actor_alloc_alt, resident_actor_alloc_alt},
              only({child(first, 0x80126D50, 19, 1), child(second, 0x8012A454, 23, 0)})},
         });
}

// Each kind allocates its first child in a block of its own and tests the answer where that call returns, so a first
// child that is not had costs the entry, the call's block, its return block and the exit (14 + 3 + 3 + 10) either way.
TEST(LinkedGroup, EachKindTestsItsFirstChildWhereItsCallReturns) {
    for (const u8 parent_kind : {19, 18}) {
        Machine machine("stage-e-07");
        machine.given({kind, parent_kind}).answer(resident_actor_alloc_alt, 0);
        machine.call(spawn_linked_group, self);
        EXPECT_EQ(machine.cycles(), 14 + 3 + 3 + 10) << int(parent_kind);
        // The allocator's 0 is not passed on: the result register holds 0x80120000 here, so a
        // caller cannot read the failure from a zero result.
        EXPECT_EQ(machine.result(), s32(0x80120000));
    }
}

TEST(LinkedGroup, AMemberTakesItsPartsWhenTheStackCountAllows) {
    // The table has five halfwords for each part. The first goes to +6, the next three to +0, +2
    // and +4, and the fifth is a signed argument: 1, 2, 3, 4, 0xFFFE becomes {2, 3, 4, 1} and -2.
    // The byte table at 0x801375E4 has a step of two bytes per variant, so variant 3 reads the 7.
    const Values table = {{mem.u16(0x801375C4), {1, 2, 3, 4, 0xFFFE, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                          {mem.u8(0x801375E4 + 2 * 3), 7}};
    // Variant 3 needs three parts and variant 2 needs two. A count equal to the need is enough;
    // with 2 for three, no part is taken and the state becomes 3, though +8 already holds the
    // wanted number because it is stored before the test. With two parts, +0xC8 stays 0 and the
    // second part's +0x3F is cleared, whereas the third part of variant 3 gets 64.
    play({"stage-e-07",
          set_up_part_records,
          {self},
          {table, {variant, 3}, {object_stack_count, 3}, {lifecycle, 0}, {self.u8(0x5E), 9}},
          {resident_8007AAE8, {first_part, second_part, third_part}}},
         {
             {"three",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, first_part, 12, -2},
               resident_8007AAE8,
               {resident_80051B04, second_part, 12, 9},
               resident_8007AAE8,
               {resident_80051B04, third_part, 12, 14}},
              only({{self.u8(8), 3},
                    {self.u8(9), 3},
                    {self.u8(0xD), 4},
                    {self.u8(0), 1},
                    {self.u8(0x5E), 0},
                    {lifecycle, 1},
                    {self.u8(0x2A), 7},
                    {self.u32(0xC0), {first_part, second_part, third_part}},
                    {first_part.u16(0), {2, 3, 4, 1}},
                    {second_part.u16(0), {6, 7, 8, 5}},
                    {third_part.u16(0), {11, 12, 13, 10}},
                    {third_part.u8(0x3F), 64}})},
             {"two, for variant 2",
              {{variant, 2}, {second_part.u8(0x3F), 9}},
              {},
              {etc},
              {{self.u8(8), 2}, {second_part.u8(0x3F), 0}, {self.u32(0xC8), 0}}},
             {"object_stack_count too small", {object_stack_count, 2}, {}, {}, only({{self.u8(8), 3}, {lifecycle, 3}})},
             {.name = "the count is stored twice from one value",
              .accesses = {etc, store(self.u8(8), 3), load(object_stack_count), load(lifecycle), store(self.u8(9), 3),
                           etc}},
         });
}

// The slow drive reaches resident_80074590 through the one-instruction block at 0x80126974 (11 + 1 instructions after
// the drive test); the one at the limit counts in two blocks of 4 and 13 and goes straight to the call at 0x80126978.
TEST(LinkedGroup, ADriveAtTheLimitGoesStraightToItsCall) {
    u64 cycles[2];
    for (const bool at_limit : {false, true}) {
        Machine machine("stage-e-07");
        // Variant 7 with role byte 0 leaves out the tail that calls resident_800777FC, so the
        // cycle difference comes from the pulse path alone. A counter of 6 reaches the limit of 7
        // at either drive.
        machine.given({{self.u32(0x14), linked},
                       {self.u32(0xC4), second_part},
                       {variant, 7},
                       {state, 1},
                       {self.s16(0x60), 6},
                       {linked.s16(0x4A), at_limit ? 8000 : 7935}});
        machine.call(linked_state_step, self);
        // Both runs have to make the call, or the difference below would compare a pulse with a
        // wait.
        EXPECT_EQ(machine.count(resident_80074590), 1u);
        cycles[at_limit] = machine.cycles();
    }
    EXPECT_EQ(cycles[1] - cycles[0], (4 + 13) - (11 + 1));
}

TEST(LinkedGroup, AMemberTurnsWithTheDrive) {
    const Values group = {{self.u32(0x14), linked},
                          {self.u32(0x10), first},
                          {self.u32(0xC4), second_part},
                          {self.u32(0xC8), third_part},
                          {variant, 7},
                          {self.u8(0x47), 0}};
    constexpr Place drive = linked.s16(0x4A), half_0C = second_part.s16(0xC), pulse_counter = self.s16(0x60);
    // Unlike the step of the second driver pair, this one reads the direction byte from the actor
    // itself, not from the linked record. The turn is again drive / 62 toward zero and goes to
    // +0xC of the second part: 62 takes 10 to 11, and -62 with the direction byte set does the
    // same. At a drive of 1 the pulse comes when the counter reaches 68, so 67 fires and 66 waits.
    play({"stage-e-07", linked_state_step, {self}, group},
         {
             {"starts driving",
              {{drive, 5}, {self.u8(0x46), 1}},
              {},
              {},
              only({{first.u8(0x5E), 2}, {first.u8(0x46), 1}, {state, 1}})},
             {"follows its partner", {self.u8(0x5E), 2}, {}, {}, only({state, 2})},
             {"turns by a 62nd", {{state, 1}, {drive, 62}, {half_0C, 10}}, {}, {}, {{half_0C, 11}, {pulse_counter, 1}}},
             {"not by 61", {{state, 1}, {drive, 61}, {half_0C, 10}}, {}, {}, {half_0C, 10}},
             {"backward", {{state, 1}, {drive, -62}, {half_0C, 10}, {self.u8(0x46), 1}}, {}, {}, {half_0C, 11}},
             {"calls resident_80074590 every 7th step at the limit",
              {{state, 1}, {drive, 7936}, {pulse_counter, 6}},
              {},
              {{resident_80074590, 130, 0, 0}},
              {pulse_counter, 0}},
             {"every 68th when slow",
              {{state, 1}, {drive, 1}, {pulse_counter, 67}},
              {},
              {{resident_80074590, 130, 0, 0}},
              {pulse_counter, 0}},
             {"not before", {{state, 1}, {drive, 1}, {pulse_counter, 66}}, {}, {}, {pulse_counter, 67}},
             {"stops", {{state, 1}, {first.u8(0x5E), 2}}, {}, {}, only({{state, 0}, {first.u8(0x5E), 0}})},
             {"+0x5E at 0 ends the following", {state, 2}, {}, {}, only({state, 0})},
             {"still following", {{state, 2}, {self.u8(0x5E), 2}, {drive, -124}, {half_0C, 0}}, {}, {}, {half_0C, -2}},
         });
    // In variant 0 the tail asks resident_800777FC first, and only a nonzero answer lets it write.
    // The third part's +0xA then becomes -(100 + 20) = -120, from the actor's +0x56 and the
    // halfword at 0x1F8000F2, and the third part is passed on to resident_800517F8.
    play({"stage-e-07",
          linked_state_step,
          {self},
          {group, {variant, 0}, {self.u16(0x56), 100}, {mem.u16(0x1F8000F2), 20}}},
         {
             {"resident_800777FC answers 0", {}, {}, {{resident_800777FC, self}}, only(), 0x1F800000},
             {"resident_800777FC answers 1",
              {self.u8(0x29), 1},
              {resident_800777FC, 1},
              {resident_800777FC, {resident_800517F8, self, third_part}},
              only({{third_part.s16(0xA), -120}, {self.u8(0x29), 0}})},
         });
    // The role byte overrides the variant: with 1 instead of the group's 0, variant 7 runs the
    // tail too.
    play({"stage-e-07", linked_state_step, {self}, {group, {self.u8(0x47), 1}}},
         {{"role byte 1 runs the tail in variant 7", {}, {}, {{resident_800777FC, self}}, only(), 0x1F800000}});
}

}  // namespace
}  // namespace test
