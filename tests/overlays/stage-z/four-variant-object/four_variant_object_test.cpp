/*
 * Plays a four-variant object's behaviour routine through its main states, then several routines
 * of the same overlay directly at their own addresses. Main state 0 sets the object up by variant,
 * 1 runs it, 2 finishes it and 3 hands it to resident_8007A624. Variant 0 follows a parent record,
 * while variant 1 copies a linked record and finishes through a stepped sequence of its own. Calls
 * out of the routine under test are listed and answered by the case, so a state is checked without
 * running the routines it calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// word_DC and word_D0 serve by address alone: they are the two different pointers placed at
// main_actor +0xDC and +0xD0, so a call that swaps them fails.
constexpr Record self = record(0), parent = record(1), linked = record(2), word_DC = record(3), word_D0 = record(4);
constexpr Record main_actor{0x800E7E80};
constexpr Address four_variant_behaviour = 0x801128F0, spawn_four_variant_object = 0x80112CD8,
                  finish_variant_1 = 0x80112778;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38, resident_8007778C = 0x8007778C,
                  resident_80041194 = 0x80041194, resident_80040B48 = 0x80040B48, resident_8004A3D4 = 0x8004A3D4,
                  resident_8004BD64 = 0x8004BD64, resident_80041098 = 0x80041098,
                  resident_object_set_state_table = 0x80040CDC;
// Byte +5 goes by three names in these tests: one_time_flag here, sequence_state for
// finish_variant_1 and routine_state for the routine at 0x80112E38. It is one byte of the record,
// so a value stored under one name is what the others read.
constexpr Place main_state = self.u8(4), variant = self.u8(3), one_time_flag = self.u8(5), mode = self.u8(0x5E),
                progress_800BF816 = mem.u8(0x800BF816);

// The second argument is 0x101 and the mode byte must end at 1, its low byte. The word at +0x1C
// receives the address of four_variant_behaviour, which ties the new object to the routine played
// below. When the allocator answers 0, nothing may be written and the 0 is passed on as the
// result.
TEST(FourVariantObject, Spawns) {
    play({"stage-z", spawn_four_variant_object, {parent, 0x101}},
         {{.name = "a variant 0 object",
           .answers = {resident_actor_alloc, self},
           .calls = {{resident_actor_alloc, parent, 128, 5, 3}},
           .holds = only({{variant, 0}, {mode, 1}, {self.u32(0x1C), 0x801128F0}}),
           .result = self},
          {.name = "the allocator answering 0", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0}});
}

// Shared by the set-up reached through the behaviour and the same step played alone at 0x80112D28.
// Byte +0xB is the exception among the zeros and gets 16.
const Values cleared_variant_0{{self.u8(0xD), 0},   {self.u16(0x5C), 0}, {self.u8(0xB), 16},
                               {self.u16(0x5A), 0}, {self.u8(0x47), 0},  {self.u8(8), 0}};

// Variants 1 to 3 share their set-up values and differ in the halfword at +0x68 alone: 86, 37 or
// 134. An unknown variant gets no set-up values but still moves on to main state 1, so it is not
// set up again on the next call.
TEST(FourVariantObject, SetsEachVariantUp) {
    // The fill covers +0x08 to +0x87 with 0xEE, so a field that must become 0 shows whether it was
    // really stored. Variant at +3 and main_state at +4 lie below the fill and keep the values the
    // cases give them. The word at 0x800ECF80 has to be in +0x3C by the time resident_80077B38 is
    // called.
    const Values resource{mem.u32(0x800ECF80), 0x5555}, dirty = fill(self.address + 8, 0x80, 0xEE);
    const Values set_up_halves{{self.u16(0x80), {40, 80, 40, 80}},
                               {self.u8(0), 1},
                               {self.u8(0x47), 0},
                               {self.u16(0x5A), {0, 0}},
                               {main_state, 1}};
    play({"stage-z", four_variant_behaviour, {self}, {resource, dirty}},
         {{.name = "variant 0",
           .calls = {{resident_80077B38, 1, 0x80140E40, 0, with({self.u32(0x3C), 0x5555})}, {0x8004B354, self, 0}},
           .holds = only({cleared_variant_0, {self.u32(0x3C), 0x5555}, {main_state, 1}}),
           .stores = {{self.u32(0x3C), 0x5555}, cleared_variant_0, {main_state, 1}}},
          {"variant 1", {variant, 1}, {}, {}, only({set_up_halves, {self.u16(0x68), 86}})},
          {"variant 2", {variant, 2}, {}, {}, only({set_up_halves, {self.u16(0x68), 37}})},
          {"variant 3", {variant, 3}, {}, {}, only({set_up_halves, {self.u16(0x68), 134}})},
          {"unknown variant", {variant, 5}, {}, {}, only({main_state, 1})}});
}

// Byte 0x800BF816 is tested first: at 0 the object goes straight to main state 3 without the
// closing calls. Otherwise the mode picks the work. Mode 0 copies the parent's halfwords +0x2E and
// +0x36 and takes 100 off +0x32, so 50 becomes -50. Mode 1 does its set-up once, guarded by
// one_time_flag, and mode 2 goes directly to the closing calls.
TEST(FourVariantObject, RunsVariant0) {
    const Values running{{main_state, 1}, {progress_800BF816, 1}};
    const Calls closing_calls{{resident_8007778C, self}, {0x8004B374, self, 0}};
    play({"stage-z", four_variant_behaviour, {self}, running},
         {{"byte 0x800BF816 at 0", {progress_800BF816, 0}, {}, {}, only({main_state, 3})},
          {"follows its parent",
           {{self.u32(0x10), parent}, {parent.s16(0x2E), {-5, 0, 50, 0, 7}}},
           {},
           closing_calls,
           only({self.s16(0x2E), {-5, 0, -50, 0, 7}})},
          {.name = "sets up once",
           .given = {mode, 1},
           .calls = {{resident_80041194, 1, 32, 0, 0}, closing_calls},
           .holds = only(
               {{self.u16(0x80), {32, 64, 64, 128}}, {one_time_flag, 1}, {self.u8(0), 1}, {self.u16(0x5A), 1024}})},
          {"set up already", {{mode, 1}, {one_time_flag, 1}}, {}, closing_calls, only()},
          {"another mode", {mode, 2}, {}, closing_calls, only()}});
}

// While the linked record's byte +4 is 1, its byte +0x2A and position are copied on each call. At
// 2 they are copied one last time and one_time_flag is set, which stops the copying from then on.
// A zero pointer at +0x14 sets the flag without a copy. resident_8007778C is called in all of
// these cases, and only the unknown variant skips it.
TEST(FourVariantObject, Variant1CopiesItsLinkedRecord) {
    const Values following{{main_state, 1}, {variant, 1}, {self.u32(0x14), linked}};
    const Values place{{linked.u8(0x2A), 4}, {linked.s16(0x2E), {1, 0, 2, 0, 3}}};
    const Values copied{{self.u8(0x2A), 4}, {self.s16(0x2E), {1, 0, 2, 0, 3}}};
    play({"stage-z", four_variant_behaviour, {self}, following},
         {{"linked record's byte +4 at 1", {place, {linked.u8(4), 1}}, {}, {{resident_8007778C, self}}, only(copied)},
          {"linked record's byte +4 at 2",
           {place, {linked.u8(4), 2}},
           {},
           {{resident_8007778C, self}},
           only({copied, {one_time_flag, 1}})},
          {"no linked record", {self.u32(0x14), 0}, {}, {{resident_8007778C, self}}, only({one_time_flag, 1})},
          {"its flag already set", {{one_time_flag, 1}, place}, {}, {{resident_8007778C, self}}, only()},
          {"variant 2 calls resident_8007778C only", {variant, 2}, {}, {{resident_8007778C, self}}, only()},
          {"an unknown variant does nothing", {variant, 4}, {}, {}, only()}});
}

// The progress bytes start with other bits set, so the results show single bits being added: 0x41
// becomes 0x43 for variant 0, and 0x11 becomes 0x15 for variant 2 or 0x19 for variant 3. Variant 0
// must set its bit before it calls resident_80040B48. For variant 2 a negative answer from that
// routine skips the bit and resident_8004A3D4, yet the object still reaches main state 3. Variant
// 1 leaves main_state to finish_variant_1, which is only recorded as a call here.
TEST(FourVariantObject, FinishesByVariant) {
    constexpr Place progress_800BF9BA = mem.u8(0x800BF9BA), progress_800BFA08 = mem.u8(0x800BFA08);
    play({"stage-z",
          four_variant_behaviour,
          {self},
          {{main_state, 2}, {progress_800BF9BA, 0x41}, {progress_800BFA08, 0x11}}},
         {{"variant 0",
           {},
           {},
           {{0x8004D4C4, 78, 1}, {0x8004B0D8, self}, {resident_80040B48, 122, with({progress_800BF9BA, 0x43})}},
           only({{progress_800BF9BA, 0x43}, {main_state, 3}})},
          {"variant 1", {variant, 1}, {}, {{finish_variant_1, self}}, only()},
          {"variant 2",
           {variant, 2},
           {},
           {{resident_80040B48, 26}, {resident_8004A3D4, self}},
           only({{progress_800BFA08, 0x15}, {main_state, 3}})},
          {"variant 2, resident_80040B48 negative",
           {variant, 2},
           {{resident_80040B48, -1}},
           {{resident_80040B48, 26}},
           only({main_state, 3})},
          {"variant 3",
           {variant, 3},
           {},
           {{resident_8004A3D4, self}},
           only({{progress_800BFA08, 0x19}, {main_state, 3}})},
          {"unknown variant", {variant, 4}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
          {"unknown state", {main_state, 4}, {}, {}, only()}});
}

// Step 0 clears the count, step 1 counts calls, step 2 waits for main actor byte +0x29 or +0x164
// to be nonzero, and step 3 runs until byte +0x70 is 255. The count moves on when it reaches 3, so
// 2 advances and 1 does not. From -2 it goes to -1 and stays in step 1, which an unsigned test
// against 3 would get wrong, as it would see 65535. Only the end of step 3 sets main state 3.
TEST(FourVariantObject, Variant1FinishesWithAFourStepSequence) {
    constexpr Place sequence_state = self.u8(5), frame_count = self.s16(0x40), sequence_status = self.u8(0x70);
    // Byte +0x164 matters twice: when set, it suppresses the call to 0x80054198 in step 0, and it
    // ends the wait in step 2.
    constexpr Place byte_164 = main_actor.u8(0x164), byte_29 = main_actor.u8(0x29);
    const Values words_DC_D0{{main_actor.u32(0xDC), word_DC}, {main_actor.u32(0xD0), word_D0}};
    // The three halfwords start at 7 so that the zeros expected in step 3 prove they were stored.
    // Their address is then passed as the fifth argument of resident_8004BD64.
    const Values scratch{{mem.u16(0x1F8000C0), {7, 7, 7}}};
    play({"stage-z", finish_variant_1, {self}, {words_DC_D0, scratch}},
         {{"starts",
           {},
           {},
           {{0x80042354, 1, 1}, {0x80054198, main_actor}},
           only({{frame_count, 0}, {sequence_state, 1}})},
          {"starts with main actor byte +0x164 set", {byte_164, 2}, {}, {{0x80042354, 1, 1}}},
          {"counts", {{sequence_state, 1}, {frame_count, 1}}, {}, {}, only({frame_count, 2})},
          {"count reaches 3",
           {{sequence_state, 1}, {frame_count, 2}},
           {},
           {},
           only({{frame_count, 3}, {sequence_state, 2}})},
          {"a count that wraps", {{sequence_state, 1}, {frame_count, -2}}, {}, {}, only({frame_count, -1})},
          {"waits", {sequence_state, 2}, {}, {}, only()},
          {.name = "main actor byte +0x29 set",
           .given = {{sequence_state, 2}, {byte_29, 1}, {self.u8(0x7A), 9}},
           .calls = {{resident_object_set_state_table, self, 0, 0x8013C4D0, with({self.u8(0x7A), 0})}},
           .holds = only({{self.u8(0x7A), 0}, {sequence_status, 2}, {sequence_state, 3}})},
          {"main actor byte +0x164 set", {{sequence_state, 2}, {byte_164, 1}}, {}, {resident_object_set_state_table}},
          {.name = "byte +0x70 not 255",
           .given = {sequence_state, 3},
           .calls = {{resident_8007778C, self},
                     {resident_8004BD64, self, 0, word_DC, word_D0, 0x1F8000C0},
                     {resident_80041098, self}},
           .holds = only({mem.u16(0x1F8000C0), {0, 0, 0}})},
          {"byte +0x70 at 255",
           {{sequence_state, 3}, {sequence_status, 255}},
           {},
           {{resident_8007778C, self}, {resident_8004A3D4, self}},
           only({self.u8(4), 3})},
          {"past the steps", {sequence_state, 4}, {}, {}, only()}});
}

// Entry is at 0x801128BC, between the start of finish_variant_1 and four_variant_behaviour, so the
// case supplies what the skipped instructions would have left: the scratchpad base in v0, four
// arguments in a0 to a3, self in s1 and the return address on the stack. The first halfword stays
// 7 because its store comes before this entry point, while the next two are still cleared.
TEST(FourVariantObject, TheFlowControllerEntersTheFinishingSequence) {
    play({"stage-z-01", 0x801128BC, {}, {{mem.u16(0x1F8000C0), {7, 7, 7}}}},
         {{.name = "from the scratchpad's base",
           .given = {{v0, 0x1F800000}, {a0, 1}, {a1, 2}, {a2, 3}, {a3, 4}, {s1, self}, {stack.u32(36), caller}},
           .calls = {{resident_8004BD64, 1, 2, 3, 4, 0x1F8000C0}, {resident_80041098, self}},
           .holds = only({mem.u16(0x1F8000C0), {7, 0, 0}})}});
}

// These steps receive self directly, so resident_80077B38 and resident_80041194 are expected with
// self as first argument. Reached through four_variant_behaviour, the same calls are expected with
// 1 there. Keep both expectations when changing how the steps pass their arguments on.
TEST(FourVariantObject, StepsOfVariant0OnTheirOwn) {
    play({"stage-z", 0x80112D28, {self}, {mem.u32(0x800ECF80), 0x5555}},
         {{.name = "set up",
           .calls = {{resident_80077B38, self, 0x80140E40, 0}, {0x8004B354, self, 0}},
           .holds = only({cleared_variant_0, {self.u32(0x3C), 0x5555}})}});
    // The same offset of 100 applies here: 30 in the parent's +0x32 gives -70, and the two other
    // coordinates are copied unchanged.
    play({"stage-z", 0x80112D8C, {self}, {{self.u32(0x10), parent}, {parent.s16(0x2E), {9, 0, 30, 0, -9}}}},
         {{"follows", {}, {}, {}, only({self.s16(0x2E), {9, 0, -70, 0, -9}})}});
    play({"stage-z", 0x80112DBC, {self}},
         {{.name = "once",
           .calls = {{resident_80041194, self, 32, 0, 0}},
           .holds =
               only({{self.u16(0x80), {32, 64, 64, 128}}, {one_time_flag, 1}, {self.u8(0), 1}, {self.u16(0x5A), 1024}}),
           .stores = {{one_time_flag, 1},
                      {self.u8(0), 1},
                      {self.u16(0x80), 32},
                      {self.u16(0x82), 64},
                      {self.u16(0x84), 64},
                      {self.u16(0x86), 128},
                      {self.u16(0x5A), 1024}}},
          {"done already", {one_time_flag, 1}, {}, {}, only()}});
}

// The routine at 0x80112E38 gives the same results as variant 0's running state, but it passes
// self to resident_80041194 and stores its set-up values in another order. Its offset wraps in 16
// bits: 60 less 100 is -40, held as 0xFFD8. The access list also pins that the parent pointer is
// loaded again from +0x10 after the first coordinate is stored, so a cached pointer would fail the
// case.
TEST(TableReachedObjectRoutines, GatedAndOneShotRoutines) {
    constexpr Place routine_state = self.u8(5), selector = self.u8(0x5E);
    const Calls closing_calls{{resident_8007778C, self}, {0x8004B374, self, 0}};
    play({"stage-z", 0x80112E38, {self}, {progress_800BF816, 1}},
         {{"byte 0x800BF816 at 0", {{progress_800BF816, 0}, {selector, 1}}, {}, {}, only({main_state, 3})},
          {"follows its parent, wrapping",
           {{self.u32(0x10), parent}, {parent.u16(0x2E), {5, 0, 60, 0, 7}}},
           {},
           closing_calls,
           only({self.u16(0x2E), {5, 0, 0xFFD8, 0, 7}})},
          {.name = "reads its parent twice",
           .given = {{self.u32(0x10), parent}, {parent.u16(0x2E), {5, 0, 60, 0, 7}}},
           .accesses = {etc, load(self.u32(0x10)), load(parent.u16(0x2E)), store(self.u16(0x2E), 5),
                        load(self.u32(0x10)), load(parent.u16(0x32)), store(self.u16(0x32)), load(parent.u16(0x36)),
                        store(self.u16(0x36), 7), etc}},
          {.name = "sets up once",
           .given = {selector, 1},
           .calls = {{resident_80041194, self, 32, 0, 0}, closing_calls},
           .stores = {{self.u16(0x80), {32, 64, 64}},
                      {routine_state, 1},
                      {self.u8(0), 1},
                      {self.u16(0x86), 128},
                      {self.u16(0x5A), 1024}}},
          {"set up already", {{selector, 1}, {routine_state, 3}}, {}, closing_calls, only()},
          {"another selector value", {selector, 7}, {}, closing_calls, only()}});
    // With bit 0x02 set beforehand the byte must stay 0x02, which rules out adding or toggling the
    // bit. The calls match those of variant 0's finish.
    play({"stage-z", 0x80112F30, {self}, {mem.u8(0x800BF9BA), 0x02}},
         {{"the one-shot routine, bit 0x02 already set",
           {},
           {},
           {{0x8004D4C4, 78, 1}, {0x8004B0D8, self}, {resident_80040B48, 122, with({mem.u8(0x800BF9BA), 0x02})}},
           only({main_state, 3})}});
}

}  // namespace
}  // namespace test
