/*
 * Checks the routines of an actor that drives a chain of parts, each routine entered at its own
 * address with its callees answered by the test. The dispatcher goes from set-up to a wait for the
 * parent's release, then to the main behaviour, and hands the parts' scales on last. Set-up fills
 * the part pointers from +0xC0 that the scale, emit and morph routines later follow. Variant 0 is
 * a plain chain; the others have a head as their last part, which can turn, emit an actor and, in
 * the variants tested for it, morph its mesh between keyframes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), new_actor = record(5), part_0 = record(10), part_1 = record(11);
// Several of these are shared between routines: countdown times the wait for release here and the
// pulse interval in the main behaviour, and counter decides whether an emission counts as the
// first attack.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), sub_step = self.u8(6), gate = self.u8(1),
                variant = self.u8(3), count = self.u8(8), count_copy = self.u8(9), countdown = self.u16(0x40),
                counter = self.u16(0x42), wait_half = self.s16(0x6A), flag = mem.u8(0x800BF821),
                release_half = parent.s16(0x76), half_78 = parent.s16(0x78);
constexpr Address resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624, set_up = 0x80136F08,
                  main_behaviour = 0x80137198, wait_step = 0x80138A64, scale_pass = 0x801389C8,
                  region_wait = 0x8018CDC4, region_routine = 0x8018CA1C, resident_8007AAE8 = 0x8007AAE8,
                  resident_80051B04 = 0x80051B04, resident_80051C8C = 0x80051C8C, start_morph = 0x80137E70,
                  resident_80074590 = 0x80074590, resident_8004ED94 = 0x8004ED94, resident_8003116C = 0x8003116C,
                  resident_rand = 0x8009A450, resident_actor_alloc = 0x80072DDC;

// Both count bytes get the same value because the routines go by different ones: the scale pass
// stops on +8, while the main behaviour takes its number of parts from +9. A row that changes just
// one of them shows which is used.
const Values chain_of(std::initializer_list<Record> parts) {
    Values links{{count_copy, u32(parts.size())}, {count, u32(parts.size())}};
    u32 i = 0;
    for (Record part : parts) links += {self.u32(0xC0 + 4 * i++), part};
    return links;
}

TEST(ChainActor, DispatchesOnItsStates) {
    // In state 1 the order is the resident call, one step chosen by sub_state, then the scale
    // pass. With sub_state unset the step is the wait, which variant 3 replaces by the region's
    // own; 1 is the main behaviour, 2 the region routine, and 5 has no step at all. The last row
    // clears the gate from inside the main behaviour and expects no scale pass, so the gate must
    // not be read early and kept.
    play({"stage-d-21", 0x80136D9C, {self}, {{gate, 1}, {self.u32(0x10), parent}}},
         {
             {"set-up alone", {main_state, 0}, {}, {{set_up, self}}, {}},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"unknown state", {main_state, 7}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, {}},
             {"main behaviour",
              {{main_state, 1}, {sub_state, 1}},
              {},
              {{resident_8007778C, self}, {main_behaviour, self}, {scale_pass, self}},
              {}},
             {"byte 0x800BF809 set: no main behaviour",
              {{main_state, 1}, {sub_state, 1}, {mem.u8(0x800BF809), 1}},
              {},
              {resident_8007778C, {scale_pass, self}},
              {}},
             {"variant 2 with the main actor's +0x2A at 1 skips the resident call",
              {{main_state, 1}, {variant, 2}, {mem.u8(0x800BF89C), 0}, {mem.u8(0x800E7EAA), 1}},
              {},
              {{wait_step, self}, {scale_pass, self}},
              {}},
             {"byte 0x800BF89C at 2 makes the resident call",
              {{main_state, 1}, {variant, 2}, {mem.u8(0x800BF89C), 2}, {mem.u8(0x800E7EAA), 1}, {sub_state, 5}},
              {},
              {{resident_8007778C, self}, {scale_pass, self}},
              {}},
             {"variant 3 waits in the region",
              {{main_state, 1}, {variant, 3}},
              {},
              {resident_8007778C, {region_wait, self}, scale_pass},
              {}},
             {"the region routine",
              {{main_state, 1}, {sub_state, 2}},
              {},
              {resident_8007778C, {region_routine, self}, scale_pass},
              {}},
             {"the gate is read after the step",
              {{main_state, 1}, {sub_state, 1}},
              {main_behaviour, sets({gate, 0})},
              {resident_8007778C, main_behaviour},
              {}},
         });
    // Enters 0x44 bytes into the dispatcher, past the code that loads the registers, so the record
    // goes in s0 and the state in v1 and v0 instead of as an argument.
    play({"stage-d-21", 0x80136DE0, {}, {{s0, self}, {v1, 3}, {v0, 3}}},
         {{"handed to resident_8007A624 from the entry", {}, {}, {{resident_8007A624, self}}, {}}});
}

TEST(ChainActor, WaitsForItsRelease) {
    // The countdown is lowered first and the stored 16-bit result is tested by its sign. 0 becomes
    // 0xFFFF, which is negative, and the wait ends; 0x8000 becomes 0x7FFF, which is positive, so
    // it counts on. Testing a wider result would end that wait at once. Running out clears
    // wait_half and the flag even without a release, and the release then needs 1 in the parent's
    // +0x76. Just a chain with a head, and a parent whose +0x78 is 0, raises the flag.
    const Rows rows{
        {"counts down", {{wait_half, 1}, {variant, 1}, {countdown, 5}}, {}, {}, only({countdown, 4})},
        {"a plain chain holds", {{wait_half, 1}, {variant, 0}, {countdown, 5}, {release_half, 1}}, {}, {}, only()},
        {"0x8000 counts on",
         {{wait_half, 1}, {variant, 1}, {countdown, 0x8000}, {release_half, 1}},
         {},
         {},
         only({countdown, 0x7FFF})},
        {"runs out and is released",
         {{wait_half, 1}, {variant, 1}, {countdown, 0}, {release_half, 1}, {sub_state, 0}, {sub_step, 4}},
         {},
         {},
         only({{countdown, 0xFFFF}, {wait_half, 0}, {flag, 1}, {sub_state, 1}, {sub_step, 0}})},
        {"runs out while the parent's +0x76 is not 1",
         {{wait_half, 1}, {variant, 1}, {countdown, 0}, {release_half, 2}, {flag, 1}},
         {},
         {},
         only({{countdown, 0xFFFF}, {wait_half, 0}, {flag, 0}})},
        {"a plain chain leaves the flag",
         {{release_half, 1}, {flag, 5}},
         {},
         {},
         only({{sub_state, 1}, {sub_step, 0}})},
        {"a nonzero +0x78 in the parent leaves the flag",
         {{variant, 2}, {release_half, 1}, {half_78, 1}},
         {},
         {},
         only({{sub_state, 1}, {sub_step, 0}})},
    };
    // Both modules hold this routine at the same address, so one set of rows must pass in each.
    for (const char* module : {"stage-d-21", "stage-d-54"})
        play({module, 0x80138A64, {self}, {{self.u32(0x10), parent}, {sub_step, 0}}}, rows);
}

TEST(ChainActor, HandsOnEachPartsScale) {
    const Values parts =
        chain_of({part_0, part_1}) + Values{{part_0.s16(0x38), {0x1000, -2, 7}}, {part_1.s16(0x38), {1, 2, 3}}};
    // Every part's three scale halves are turned into a matrix at 0x1F800000, which is then passed
    // on with the address part + 0x18; the buffer is reused, so the two calls must stay paired
    // part by part. The count is read again after each part: lowering it to 1 during the first
    // part's second call ends the loop there, although two parts were linked.
    play({"stage-d-21", 0x801389C8, {self}, parts}, {
                                                        {"every part",
                                                         {},
                                                         {},
                                                         {{resident_80051C8C, self},
                                                          {0x800517BC, 0x1F800000, 0x1000, -2, 7},
                                                          {0x80084250, part_0 + 0x18, 0x1F800000},
                                                          {0x800517BC, 0x1F800000, 1, 2, 3},
                                                          {0x80084250, part_1 + 0x18, 0x1F800000}},
                                                         {}},
                                                        {"no parts", {count, 0}, {}, {{resident_80051C8C, self}}, {}},
                                                        {"a count lowered on the way",
                                                         {},
                                                         {0x80084250, sets({count, 1})},
                                                         {resident_80051C8C, 0x800517BC, 0x80084250},
                                                         {}},
                                                    });
}

TEST(ChainActor, SetsUpItsParts) {
    // A layout holds seven halves for each part: three offsets, three angles and the half passed
    // as the last argument of resident_80051B04. The second part's entry therefore starts at the
    // eighth half, with 5, 6 and 8.
    constexpr Record layout = record(20);
    // The byte table gives the number of parts by variant, 1 for variant 0 and 2 for variant 1,
    // and the word table gives the layout. The 0xEE fill makes the clearing of +0x54 to +0x5B
    // visible, since memory that was already zero would prove nothing.
    const Values tables{{mem.u8(0x8014A9A4), {1, 2}},
                        {mem.u32(0x8014A994), {layout, layout}},
                        {layout.s16(0), {10, 20, 30, 1, 2, 3, 7, 5, 6, 8, 100, 200, 300, -9}},
                        {mem.s16(0x800ED098), 2},
                        {self.u16(0x2C), {0x1234, 1000, 0, 2000, 0x5678, 0x7FF0}},
                        fill(self + 0x54, 8, 0xEE)};
    // The first part's offsets are added to the actor's own position while the part itself gets
    // zeros. They go to the halves at +0x2E, +0x32 and +0x36 and leave those between alone: 1000 +
    // 10 = 1010, and 0x7FF0 + 30 = 0x800E wraps past the signed limit unclamped. Half +6 of a part
    // is one less than its index, so -1 for the first. The actor keeps the last part's angles from
    // +0x62. The record count is checked before anything is allocated and as a signed value, so -1
    // is too few and leads to state 3.
    play({"stage-d-21", 0x80136F08, {self}, tables},
         {
             {"two parts with a head",
              {variant, 1},
              {resident_8007AAE8, {part_0, part_1}},
              {resident_8007AAE8,
               {resident_80051B04, part_0, 28, 7},
               resident_8007AAE8,
               {resident_80051B04, part_1, 28, -9},
               {resident_80051C8C, self},
               {start_morph, self, 12, 0}},
              {{main_state, 1},
               {count, 2},
               {count_copy, 2},
               {self.u32(0xC0), {part_0, part_1}},
               {part_0.s16(0), {0, 0, 0, -1, 1, 2, 3}},
               {part_1.s16(0), {5, 6, 8, 0, 100, 200, 300}},
               {part_0.s16(0x38), {0x1000, 0x1000, 0x1000}},
               {part_1.s16(0x38), {0x1000, 0x1000, 0x1000}},
               {self.u16(0x2C), {0x1234, 1010, 0, 2020, 0x5678, 0x800E}},
               {self.u32(0x54), {0, 0}},
               {self.s16(0x62), {100, 200, 300, 0x1000, 0}},
               {self.s16(0xB8), {0x1000, 0x1000, 0x1000}}}},
             {"one plain part",
              {variant, 0},
              {resident_8007AAE8, part_0},
              {resident_8007AAE8, {resident_80051B04, part_0, 28, 7}, {resident_80051C8C, self}},
              {{main_state, 1},
               {count_copy, 1},
               {part_0.s16(6), -1},
               {self.s16(0x62), {1, 2, 3}},
               {part_0.s16(0), {0, 0, 0}}}},
             {.name = "a part's half 6 is read before its word",
              .given = {variant, 0},
              .answers = {resident_8007AAE8, part_0},
              .accesses = {etc, store(part_0.s16(0x3C)), load(layout.s16(12)), load(self.u32(0xC0)), resident_80051B04,
                           etc}},
             {"too few records", {{variant, 1}, {mem.s16(0x800ED098), 1}}, {}, {}, only({{count, 2}, {main_state, 3}})},
             {"a negative count of records", {{mem.s16(0x800ED098), -1}}, {}, {}, only({{count, 1}, {main_state, 3}})},
         });
}

TEST(ChainActor, EmitsFromItsLastPart) {
    // The last part is the source, so its position is given and its turn starts at 7, a value no
    // row produces; a result of 0 is then a real write.
    const Values head = chain_of({part_0, part_1})
                        + Values{{gate, 1},
                                 {self.u32(0x10), parent},
                                 {part_1.u16(0x2C), 100},
                                 {part_1.u16(0x30), 200},
                                 {part_1.u16(0x34), 300},
                                 {part_1.s16(0x14), 7}};
    // The plain chain emits at an offset of +40, -50, -50 from the last part, so 100, 200, 300
    // becomes 140, 150, 250. A head's actor is placed 140 off on the second axis alone, giving
    // 100, 60, 300. The turn comes from the low four bits of the random number: 0x21 counts as 1
    // and turns by 24, 2 turns by -24, and 0x1D counts as 13 and gives none. Byte +0x46 keeps the
    // sign of the turn, with 255 for -1. When the allocation answers 0, nothing is written through
    // it.
    const Rows rows{
        {"the id 259 from a plain chain",
         {},
         {},
         {{resident_80074590, 140, 0, 0}, {resident_8003116C, 259, halves({any, 140, any, 150, any, 250}), -10}},
         only()},
        {"a plain chain with its gate clear", {gate, 0}, {}, {}, only()},
        {"variant 3 turns by -24",
         {variant, 3},
         {resident_actor_alloc, new_actor},
         {resident_80074590, {resident_actor_alloc, self, 2, 2, 14}},
         only({{part_1.s16(0x14), -24},
               {self.u8(0x46), 255},
               {new_actor.u32(0x1C), 0x801234A4},
               {new_actor.s16(0x48), {100, 60, 300}}})},
        {"a first attack calls resident_8004ED94 and turns by 24",
         {{variant, 1}, {counter, 3}},
         {{resident_rand, 0x21}, {resident_actor_alloc, 0}},
         {resident_80074590, {resident_8004ED94, 35, 65}, resident_rand, resident_actor_alloc},
         only({{part_1.s16(0x14), 24}, {self.u8(0x46), 1}})},
        {"a nonzero +0x78 in the parent makes no such call",
         {{variant, 1}, {counter, 3}, {half_78, 1}},
         {resident_rand, 2},
         {resident_80074590, resident_rand, resident_actor_alloc},
         {{part_1.s16(0x14), -24}}},
        {"random low bits of 12 or more give no turn",
         {variant, 2},
         {resident_rand, 0x1D},
         {resident_80074590, resident_rand, resident_actor_alloc},
         {{part_1.s16(0x14), 0}, {self.u8(0x46), 0}}},
        {"a head with its gate clear turns but makes nothing",
         {{variant, 2}, {gate, 0}},
         {resident_rand, 1},
         {resident_rand},
         only({{part_1.s16(0x14), 24}, {self.u8(0x46), 1}})},
    };
    // The emit routine is at the same address in both modules and must behave alike in them.
    for (const char* module : {"stage-d-21", "stage-d-47"}) play({module, 0x80137BE8, {self}, head}, rows);
}

// The keyframe block at record 13 holds K0, K1 and K2 at +0x100, +0x200 and +0x300.
constexpr Record mesh = record(12), keys = record(13);
// These offsets must match the three words at keys + 0x64 in the scene, which are relative to the
// start of the block.
constexpr Address k0 = keys + 0x100, k1 = keys + 0x200, k2 = keys + 0x300;
constexpr u32 x0 = 0x10 + 0x10, quad_at = 0x10 + 36;  // triangle 0's x0, and the quad after it

// The live mesh differs from all three keyframes, so a test can tell whether the morph started
// from a keyframe or from the mesh as it stood. The five words at 0x80109F18 are code addresses
// inside start_morph, one for each selector from 0 to 4.
const Values morph_scene() {
    return chain_of({part_0})
           + Values{{variant, 1},
                    {part_0.u32(0x40), mesh},
                    {mesh.u16(0), {1, 1}},
                    {mem.u32(0x800ECFC8), keys},
                    {keys.u32(0x64), {0x100, 0x200, 0x300}},
                    {mem.u32(0x80109F18), {0x80137EBC, 0x80137ED0, 0x80137EE4, 0x80137EF8, 0x80137F0C}},
                    {Record{k0}.s16(x0), {10, 0, 0, 0, 3}},
                    {Record{k1}.s16(x0), {17, -7, 0, 0, 3}},
                    {Record{k1}.s16(quad_at + 0x14), {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
                    {Record{k2}.s16(x0), 100},
                    {mesh.s16(x0), {50, 60}},
                    {mesh.s16(quad_at + 0x26), 9}};
}

TEST(ChainActor, StartsAMorphOfItsHead) {
    // The arguments after the record are the number of steps and the selector. A step is the
    // difference divided by that number, truncated toward zero: from K0 to K1 in 4 steps, (17 -
    // 10) / 4 = 1 and (-7 - 0) / 4 = -1. From K2, (17 - 100) / 4 = -20. The starting keyframe is
    // copied over the mesh first, except with selector 4, which keeps the live 50 and 60. A count
    // of 0 does not stop the routine, because the MIPS divide yields a quotient instead of
    // trapping. Selector 5 still stores the count but builds no steps.
    const Rows rows{
        {"from K0 to K1",
         {},
         {},
         {},
         {{self.u16(0x60), 4},
          {mem.s16(0x8014C4FC), {1, -1, 0, 0, 0, 0}},
          {mem.s16(0x8014C60C), {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
          {mesh.s16(x0), {10, 0, 0, 0, 3}},
          {mesh.s16(quad_at + 0x26), 0}}},
        {"from K2 to K1", {a2, 2}, {}, {}, {{mem.s16(0x8014C4FC), {-20, -1}}, {mesh.s16(x0), 100}}},
        {"from the live mesh to K0",
         {{a2, 4}, {a1, 2}},
         {},
         {},
         {{mem.s16(0x8014C4FC), {-20, -30}}, {mesh.s16(x0), {50, 60}}}},
        {"step buffer set 2 for variant 2",
         {variant, 2},
         {},
         {},
         {{mem.s16(0x8014C63C), {1, -1}}, {mem.s16(0x8014C4FC), 0}}},
        {"n = 0: each step is -1 where d is 0 or more and 1 below",
         {a1, 0},
         {},
         {},
         {{self.u16(0x60), 0}, {mem.s16(0x8014C4FC), {-1, 1, -1}}}},
        {"a plain chain has no morph", {variant, 0}, {}, {}, only()},
        {"a selector beyond the table", {a2, 5}, {}, {}, only({self.u16(0x60), 4})},
    };
    // The base arguments are 4 steps and selector 0; rows replace a1 or a2 where they need
    // another.
    for (const char* module : {"stage-d-21", "stage-d-47"})
        play({module, 0x80137E70, {self, 4, 0}, morph_scene()}, rows);
}

TEST(ChainActor, StepsTheMorph) {
    // Steps are stored corner by corner, but the faces are not: step 5 of the triangle lands on
    // its half 3, turning 0 into 5, and step 11 of the quad lands on +0x26, turning 9 into 7.
    // Nonzero values at just these places catch a walk that treats both layouts as the same.
    const Values steps{{mem.s16(0x8014C4FC), {1, -1, 0, 0, 0, 5}}, {mem.s16(0x8014C60C + 22), -2}};
    // The answer is 1 just when the counter arrives at 0, which is how the main behaviour learns
    // that a morph has finished. A call made with the counter already at 0 still moves the mesh,
    // wraps to 0xFFFF and answers 0.
    play({"stage-d-21", 0x801386A0, {self}, morph_scene() + steps},
         {
             {"the last step",
              {self.u16(0x60), 1},
              {},
              {},
              {{self.u16(0x60), 0}, {mesh.s16(x0), {51, 59, 0, 5, 0}}, {mesh.s16(quad_at + 0x26), 7}},
              1},
             {"one step more wraps the counter",
              {self.u16(0x60), 0},
              {},
              {},
              {{self.u16(0x60), 0xFFFF}, {mesh.s16(x0), 51}},
              0},
             {"a step on the way", {self.u16(0x60), 3}, {}, {}, {{self.u16(0x60), 2}}, 0},
             {"a plain chain answers 0", {variant, 0}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
