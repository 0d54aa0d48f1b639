/*
 * Pins the behaviour of an actor whose type byte at +0x03 picks its sizes, its follow-up and its
 * finish. A table passed to play gives a start address and shared starting values; its rows change
 * a few of them and state the expected calls, memory and result. The driver at 0x8011FD54 goes
 * from main state 0 for set-up through 1 for running to 2 for the finish, and a finish that has
 * counted down leaves 3. Set-up and the finish can both reach the follow-up routine, which calls
 * the spawners tested after it. The word at 0x800BF850 ties together the type 8 growth, the
 * follow-up and the order check.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address follow_up_routine = 0x8011F700, finish = 0x8011FA5C, finish_for_5 = 0x8011FBD4,
                  resident_actor_alloc_alt = 0x8007A980;
// The places under self, child and part are offsets into a record, while the mem ones are fixed
// addresses shared by the routines. The driver, the follow-up routine and the order check
// therefore all see the same step_counter or check_enable.
constexpr Place type = self.u8(3), type_7_byte = mem.u8(0x800BF8CB), step_counter = mem.u32(0x800BF850),
                check_enable = mem.u32(0x800BF854), linked_scale = part.u16(0x3A), behaviour = child.u32(0x1C);
// Common start of the tables that run on a placed actor. The 9 at +0x2A differs from zero so that
// a copy into a child shows up, and +0xC0 must point to part before linked_scale can be reached.
const Values placed = {position(self, 10, 1000, 30), {self.u8(0x2A), 9}, {self.u32(0xC0), part}};
// The byte holds 35 and the mask 8, which is 1 << 3: the bit number is what is left of 35 once the
// 32 is dropped. A value of plain 3 would not show that the higher bit is ignored.
const Values with_area_bit = {{mem.u8(0x800BF870), 32 + 3}, {area_bits, 8}};
const Values child_placed = position(child, 10, 1000, 30);

// Set-up either prepares the actor and moves it to main state 1, or finds its work already done
// and goes straight to 3 without touching the sizes.
TEST(TypedActor, SetUp) {
    // The halfword table is indexed by type: type 0 passes 0 to resident_80051B70 and type 2
    // passes -2, so entries are signed. The byte at 0x800BF929 is signed too, since 0x80 still
    // sets the actor up while 1 sends it to state 3. With the area bit set, the follow-up is
    // called while main state is still 0, which that routine can tell apart from a call made by
    // the finish. For type 6, +0x0D goes from 1 to 5, so bit 2 is added and the old bit kept.
    play({"stage-b-06", 0x8011FD54, {self}, {placed, {mem.s16(0x801413FC), {0, 1, -2, 0, 0, 0, 31}}}},
         {
             {"type 0 with 0x800BF929 negative",
              {mem.u8(0x800BF929), 0x80},
              {},
              {{resident_80051B70, self, 12, 0}, {resident_80041194, self, 0, 1, 0}},
              only({{kind_active_byte, 1}, {main_state, 1}, {self.u8(0x2A), 0}, {sizes, {110, 220, 300, 300}}})},
             {.name = "type 1", .given = {type, 1}, .holds = {sizes, {140, 280, 426, 426}}},
             {"another table entry",
              {{type, 2}, {sizes, {1, 2, -3, 4}}},
              {},
              {{resident_80051B70, self, 12, -2}, {resident_80041194, self, 7}}},
             {"type 6",
              {{type, 6}, {mem.u16(0x1F8001A0), 99}, {self.u8(0xD), 1}},
              {},
              {resident_80051B70, {0x8004766C, self}, {0x80048750, self}},
              {{sizes, {310, 620, 468, 468}},
               {self.u16(0x56), 99},
               {self.u8(0xD), 5},
               {part.u8(0x3F), 240},
               {self.u8(0x2A), 9}}},
             {"the area bit set",
              with_area_bit,
              {},
              {{follow_up_routine, self, with({main_state, 0})}},
              only({main_state, 3})},
             {"type 6, bit 0 set", {{type, 6}, {progress_800BF9B4, 1}}, {}, {}, only({main_state, 3})},
             {"type 0 with 0x800BF929 above 0", {mem.u8(0x800BF929), 1}, {}, {}, only({main_state, 3})},
             {"type 7, the companion",
              {{type, 7}, {type_7_byte, 1}},
              {{resident_actor_alloc, child}, {resident_80051B70, 1}},
              {{resident_actor_alloc, 0, 2, 2, 48}, resident_80051B70},
              only({{behaviour, 0x80138140}, {child.u8(3), 1}, {child.u32(0x10), self}, child_placed})},
             {"no room for it",
              {{type, 7}, {type_7_byte, 1}},
              {},
              {resident_actor_alloc, resident_80051B70, resident_80041194},
              {main_state, 1}},
             {"type 7, no companion", {type, 7}, {}, {resident_80051B70, resident_80041194}},
         });
}

// In main state 1 the driver picks between resident_8007703C and resident_8007778C and, for type
// 8, steps the growth. In state 2 it hands over to one of two finishes, chosen by +0x05.
TEST(TypedActor, ActiveState) {
    // Builds a type 6 start from the three values its windows test. The failing rows move one
    // value to a boundary and keep the other two inside, so a failure names the comparison that
    // broke: x 5500 is refused where 5501 is taken, and w 1024 lies in neither window, between
    // 1023 for A and 1025 for B.
    const auto type_6_at = [](int x, int z, int w) {
        return Values{{type, 6}, {mem.s16(0x1F800160), {x, 0, z}}, {scratch_1F8000F2, w}};
    };
    constexpr Place growth_step = self.u8(5);
    // Starts one call before the scale is chosen. Later entries in a row override these, as in the
    // row that puts growth_step back to 1 to see it merely count to 2.
    const Values type_8 = {{byte_01, 1}, {type, 8}, {growth_step, 2}};
    // When growth_step goes from 2 to 3, the step counter picks the scale: 4 gives 6144, 3 gives
    // 5120 and another value 4096, that is 1.5, 1.25 and 1 times 4096. At growth_step 3 nothing is
    // written again, even with the counter at 4. In the last row {main_state, {2, 5}} fills two
    // neighbouring bytes, +0x04 with 2 and +0x05 with 5.
    play({"stage-b-06", 0x8011FD54, {self}, {placed, {main_state, 1}}},
         {
             {"+0x01 set", {byte_01, 1}, {}, {{resident_8007778C, self}, {resident_800517F8, self}}},
             {"type 6, window A", type_6_at(5501, 6701, 1023), {}, {{resident_8007703C, self}}},
             {"type 6, x 5500", type_6_at(5500, 8999, 1023), {}, {resident_8007778C}},
             {"type 6, z 9000", type_6_at(5501, 9000, 1023), {}, {resident_8007778C}},
             {"type 6, window B", type_6_at(0, 14999, 1025), {}, {resident_8007703C}},
             {"type 6, w 1024", type_6_at(5501, 12001, 1024), {}, {resident_8007778C}},
             {"counts its growth step",
              {type_8, {growth_step, 1}},
              {},
              {resident_8007778C, {resident_80051844, self}},
              only({growth_step, 2})},
             {.name = "step counter at 4",
              .given = {type_8, {step_counter, 4}},
              .holds = only({{growth_step, 3}, {self.s16(0x84), {200, 200}}, {linked_scale, 6144}})},
             {.name = "step counter at 3",
              .given = {type_8, {step_counter, 3}},
              .holds = only({{growth_step, 3}, {self.s16(0x84), {120, 120}}, {linked_scale, 5120}})},
             {.name = "step counter at any other value",
              .given = type_8,
              .holds = only({{growth_step, 3}, {linked_scale, 4096}})},
             {.name = "only once", .given = {type_8, {growth_step, 3}, {step_counter, 4}}, .holds = only()},
             {"the finish", {main_state, 2}, {}, {resident_8007778C, {finish, self}}, only({kind_active_byte, 2})},
             {"the finish with +5 at 5", {main_state, {2, 5}}, {}, {resident_8007778C, {finish_for_5, self}}},
         });
}

// The first call of a finish starts the follow-up and the effects and also takes the first step of
// the shrinking; later calls only shrink, apart from type 6, which keeps adding effects.
TEST(TypedActor, Finishes) {
    // Each coordinate is the upper half of a 32-bit value, so the half before it may hold
    // anything. For a record at +0x2C that puts x at +0x2E, y at +0x32 and z at +0x36.
    const auto at = [](int y, int z) { return halves({any, 10, any, y, any, z}); };
    constexpr Place m = mem.u16(0x1F80017C);
    const Values type_6 = {{type, 6}, {step, 1}};
    // The scale drops by 256 a call: 513 becomes 257 and the finish goes on, but 512 would become
    // 256, and the actor goes to main state 3. For type 6 the value m both times the extra effect
    // and moves it in z: 0 gives 30 - 192 = -162, 28 gives 30 + 192 = 222, and 1 gives no effect.
    // The row with accesses fixes the order of the loads, type first, then m, then x. An unknown
    // step still calls resident_80051844 but changes nothing.
    play({"stage-b-06", finish, {self}, {placed, {linked_scale, 513}}},
         {
             {"starts",
              {},
              {},
              {{follow_up_routine, self},
               {resident_80074590, 135, 0, 0},
               {resident_8003116C, 1286, self + 0x2C, -80},
               resident_80051844},
              only({{step, 1}, {linked_scale, 257}})},
             {"type 6 starts",
              {type, 6},
              {},
              {follow_up_routine,
               resident_80074590,
               {resident_8003116C, 1286, at(1000, 30), -100},
               {resident_8003116C, 1286, at(1000, -170), -100},
               {resident_8003116C, 1286, at(1000, 230), -100},
               {resident_8003116C, 1284, at(800, 30 - 192), -100},
               resident_80051844}},
             {"its periodic effect moves on",
              {type_6, {m, 28}},
              {},
              {{resident_8003116C, 1284, at(800, 30 + 192)}, resident_80051844},
              {linked_scale, 257}},
             {.name = "m is read once for the periodic effect",
              .given = {type_6, {m, 28}},
              .accesses = {etc, load(self.u8(3)), load(m), load(self.u16(0x2E)), etc}},
             {.name = "z offsets of 96 apart in the finish for +5 at 5",
              .given = {type_6, {m, 4}},
              .calls = {{resident_8003116C, 1284, at(800, 30 - 96)}, resident_80051844},
              .holds = {linked_scale, 257},
              .start = finish_for_5},
             {"counted down", {type_6, {m, 1}, {linked_scale, 512}}, {}, {resident_80051844}, {main_state, 3}},
             {"no such step", {step, 2}, {}, {resident_80051844}, only()},
         });
}

// The follow-up routine chooses by type what the actor leaves behind. Several types try a spawner
// or test a byte first and fall back to resident_8004C0E4 with a number of their own, for example
// 5 for type 0 and 6 for type 3.
TEST(TypedActor, FollowUpSpawns) {
    constexpr Address resident_8004C0E4 = 0x8004C0E4, spawn_linked_scale_actor = 0x8011D0A4,
                      spawn_table_entry = 0x8011F5FC;
    // The three allocators answer with child unless a row overrides one with 0. A failed
    // allocation ends the call without the fallback, whereas a spawner that answers 0 leads to it,
    // as for types 0 and 4. Type 1 takes the fallback at count 255 but still makes its child at
    // 254. Type 6 sets bit 0 of the progress byte, so 4 becomes 5, and set-up later reads that bit
    // to skip the actor. Type 8 at main state 0 sets check_enable without looking at the counter.
    play(
        {"stage-b-06",
         follow_up_routine,
         {self},
         {placed, {main_state, 2}},
         {{resident_8004C0E4, child}, {resident_actor_alloc, child}, {resident_actor_alloc_alt, child}}},
        {
            {"type 0, table entry 0", {}, {spawn_table_entry, 1}, {{spawn_table_entry, self, 0}}},
            {"type 0, refused", {}, {}, {spawn_table_entry, {resident_8004C0E4, self, 5, 0}}, only(child_placed)},
            {"resident_8004C0E4 answers 0", {}, {resident_8004C0E4, 0}, {spawn_table_entry, resident_8004C0E4}, only()},
            {"none with the area bit", with_area_bit, {}, {spawn_table_entry}},
            {"type 3, table entry 1", {type, 3}, {}, {{spawn_table_entry, self, 1}, {resident_8004C0E4, self, 6}}},
            {"type 1 child",
             {{type, 1}, {mem.u8(0x800BF8C8), 254}},
             {},
             {{resident_actor_alloc_alt, 1, 2, 0}},
             only({{child.u8(2), 38}, {behaviour, 0x80131E08}, {child.u8(0x2A), 9}, position(child, 10, 1020, 30)})},
            {"no room for it", {type, 1}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only()},
            {"type 1, 0x800BFAE1 set", {{type, 1}, {mem.u8(0x800BFAE1), 1}}, {}, {{resident_8004C0E4, self, 4}}},
            {"type 1, 0x800BF8C8 at 255", {{type, 1}, {mem.u8(0x800BF8C8), 255}}, {}, {{resident_8004C0E4, self, 4}}},
            {"type 2 child", {type, 2}, {}, {{resident_actor_alloc, 0, 1, 2, 78}}, only({behaviour, 0x801397C0})},
            {"no room for the type 2 child", {type, 2}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only()},
            {"linked-scale actor", {type, 4}, {spawn_linked_scale_actor, 1}, {{spawn_linked_scale_actor, self}}},
            {"no linked-scale actor", {type, 4}, {}, {spawn_linked_scale_actor, {resident_8004C0E4, self, 1}}},
            {"squash actor", {type, 5}, {}, {{0x801211E4, self}}},
            {"no squash actor with the area bit", {{type, 5}, with_area_bit}, {}, {}},
            {"type 6", {{type, 6}, {progress_800BF9B4, 4}}, {}, {}, only({progress_800BF9B4, 5})},
            {"type 7 child",
             {type, 7},
             {},
             {{resident_80040B48, 23}, {resident_actor_alloc, 0, 2, 2, 48}},
             only({{behaviour, 0x80138140}, {child.u32(0x10), self}, child_placed})},
            {"no room for the type 7 child",
             {type, 7},
             {resident_actor_alloc, 0},
             {resident_80040B48, resident_actor_alloc},
             only()},
            {"type 7, the byte set", {{type, 7}, {type_7_byte, 1}}, {}, {{resident_8004C0E4, self, 2}}},
            {"type 8, counter set", {{type, 8}, {step_counter, 1}}, {}, {}, only({check_enable, 1})},
            {"type 8, counter clear", {type, 8}, {}, {{resident_8004C0E4, self, 3}}},
            {"type 8 at set-up", {type, {8, 0}}, {}, {}, only({check_enable, 1})},
            {"no such type", {type, 9}, {}, {}, only()},
        });
}

// The result matters as much as the child, because the follow-up routine decides from it whether
// to fall back.
TEST(TypedActor, Spawners) {
    constexpr Address resident_8004D7EC = 0x8004D7EC;
    const Values byte_2A_copied = {child.u8(0x2A), 9};
    // The bit 0x40 is tested before the allocator is called, so that row expects no calls at all.
    // Both ways of failing answer 0.
    play({"stage-b-06", 0x8011D0A4, {self}, placed},
         {{"linked-scale actor",
           {},
           {resident_actor_alloc, child},
           {{resident_actor_alloc, self, 1, 4, 3}},
           only({{child.u8(3), 6}, {behaviour, 0x8011CF80}, byte_2A_copied, child_placed}),
           1},
          {"no room", {}, {}, {resident_actor_alloc}, only(), 0},
          {"its finished-once bit set", {mem.u8(0x800BF9CC), 0x40}, {}, {}, only(), 0}});
    // The child appears 100 below the actor's y value, 1000 - 100 = 900, while x and z are copied.
    play({"stage-b-06", 0x801211E4, {self}, placed},
         {{"squash actor",
           {},
           {resident_actor_alloc_alt, child},
           {{resident_actor_alloc_alt, 2, 4, 0}},
           only({{child.u8(2), 49}, {behaviour, 0x80120F08}, byte_2A_copied, position(child, 10, 900, 30)}),
           1},
          {"no room", {}, {}, {resident_actor_alloc_alt}, only(), 0}});
    // Here 1 means that resident_8004D7EC did not refuse, not that a child exists: without room
    // the result is still 1, so the caller makes no replacement. The test comes before the
    // allocation, so a refusal cannot leak an actor. The entry's 0x103 shows that +0x03 of the
    // child takes the low byte, 3, and the -7 that the first halfword keeps its sign.
    play({"stage-b-13", 0x8011F5FC, {self, 1}, {placed, {mem.s16(0x80141420), {-7, 0x103, 5, 6}}}},
         {{"table entry",
           {},
           {resident_actor_alloc, child},
           {{resident_8004D7EC, -7, 1}, {resident_actor_alloc, self, 2, 2, 8}},
           only({{behaviour, 0x80040558},
                 byte_2A_copied,
                 child_placed,
                 {child.u8(0x5E), 1},
                 {child.s16(0xE), -7},
                 {child.u8(3), 3},
                 {child.s16(0x60), {6, 4, 2, 0, 5}}}),
           1},
          {.name = "entry +6 at 0",
           .given = {mem.s16(0x80141424), 0},
           .answers = {resident_actor_alloc, child},
           .holds = {child.s16(0x62), 1}},
          {"no room", {}, {}, {resident_8004D7EC, resident_actor_alloc}, only(), 1},
          {"refused", {}, {resident_8004D7EC, 1}, {resident_8004D7EC}, only(), 0}});
    // The second argument ends up in +0x03 of the child, and +0x10 links it back to its parent.
    // Set-up expects the same behaviour address and link for its type 7 companion, with 1 in
    // +0x03.
    play({"stage-b-09", 0x80120260, {self, 2}, placed, {resident_actor_alloc, child}},
         {{"kind 2",
           {},
           {},
           {{resident_actor_alloc, 0, 2, 2, 48}},
           only({{behaviour, 0x80138140},
                 {child.u8(3), 2},
                 {child.u8(0x28), 0x80},
                 {child.u32(0x10), self},
                 child_placed})},
          {"no room", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only()}});
}

// One routine advances the counter and returns the new value; the other compares it with the
// number expected for the actor's type.
TEST(StepCounter, AdvancesAndChecksTheOrder) {
    play({"stage-b-06", 0x80120188, {self}, {step_counter, 2}},
         {{"bit 0x10 of 0x800BFE56 clear", {}, {}, {{0x8003FBC4, self}}, only({step_counter, 3}), 3},
          {.name = "bit 0x10 set raises y by 90", .given = {progress_800BFE56, 0x10}, .holds = {self.s16(0x32), 90}}});
    // The expected number is a byte at 0x80141410 plus the type, here 3 for type 1. The whole
    // counter word is compared: 0x103 has 3 as its low byte and must still count as out of order,
    // giving 5 instead of 1. Nothing is compared until check_enable is set, which the type 8
    // follow-up does, and resident_8007778C answers nonzero.
    play({"stage-b-06",
          0x801201E0,
          {self},
          {{check_enable, 1}, {type, 1}, {mem.u8(0x80141411), 3}},
          {resident_8007778C, 1}},
         {{"in order",
           {step_counter, 3},
           {},
           {resident_8007778C, {resident_800517F8, self}},
           only({kind_active_byte, 1}),
           1},
          {.name = "out of order", .given = {step_counter, 0x103}, .holds = only({kind_active_byte, 5}), .result = 5},
          {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {resident_8007778C}, only(), 0},
          {"check not enabled", {check_enable, 0}, {}, {}, only(), 0}});
}

}  // namespace
}  // namespace test::objects
