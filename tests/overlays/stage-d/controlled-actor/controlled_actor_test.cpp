/*
 * Drives one actor's update routine through its life: placement, running, finishing and hand-over.
 * main_state picks the stage, sub_state_05 the step within it, and variant one of two behaviours
 * that share the same fields. Motion values live in a separate block reached through self +0x10,
 * and following a base also reads a linked record at +0xC0, so both pointers must be set before a
 * running step. Some rows check the order of memory accesses or start in the middle of the
 * routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The three records are the actor, its motion block and the linked record whose values shift the
// followed position.
constexpr Record self = record(0), block = record(1), link_record = record(2);
constexpr Address resident_80077B38 = 0x80077B38, resident_8004B354 = 0x8004B354, resident_80051B70 = 0x80051B70,
                  resident_80074590 = 0x80074590, resident_rand = 0x8009A450, pick_primary_list_object = 0x801141C8,
                  resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C, resident_800517F8 = 0x800517F8,
                  resident_8004B374 = 0x8004B374, resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8,
                  resident_8004D4F4 = 0x8004D4F4, resident_8004ED94 = 0x8004ED94, resident_8004BD04 = 0x8004BD04,
                  resident_8004BEA8 = 0x8004BEA8, resident_80042354 = 0x80042354, resident_8005308C = 0x8005308C,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8007A624 = 0x8007A624;
// phase_5E acts as a signal: while it is 1 a count starts or goes on, and ending the count sets it
// to 2. half_14 and angle belong to the block, not to the actor.
constexpr Place main_state = self.u8(4), sub_state_05 = self.u8(5), variant = self.u8(3), phase_5E = self.u8(0x5E),
                half_14 = block.s16(0x14), idle_timer = block.s16(0x16), angle = block.s16(0x0E);

const Values linked = {{self.u32(0x10), block}, {self.u32(0xC0), link_record}};

// Placement moves main_state to 1 once it is complete. In variant 1 that depends on
// resident_80051B70 answering 0; any earlier writes stay, and main_state remains 0 so that the
// next update tries again.
TEST(ControlledActor, IsPlacedByVariant) {
    // The actor's coordinates keep their whole part in the upper 16 bits: 0x13D20000 is 5074 and
    // 0x15AA0000 is 5546, the same numbers the block receives. The middle one differs, 0xF7E0 =
    // -2080 for the actor against -2500 in the block.
    const Values variant_0 = {{self.u8(0x0B), 0x10},
                              {self.u8(0x08), 0xF8},
                              {self.u8(0x47), 0},
                              {self.u16(0x5A), 0},
                              {self.u8(0x0D), 0},
                              {self.u32(0x3C), 0xABCD},
                              {self.s32(0x2C), 0x13D20000},
                              {self.s32(0x30), s32(0xF7E00000)},
                              {self.s32(0x34), 0x15AA0000},
                              {self.u16(0x80), {60, 120, 80, 160}},
                              {self.u8(0), 4},
                              {block.s16(0x06), {5074, -2500, 5546}},
                              {idle_timer, 30},
                              {main_state, 1}};
    // Here 0x28D2 is 10450 and 0x0F80 is 3968, again equal to the block's first and third values,
    // while 0xF9E8 = -1560 stands against -1960. The fourth value, 82, lands in the block's +0x0C.
    const Values variant_1 = {{self.u8(0), 4},
                              {phase_5E, 0},
                              {self.s32(0x2C), 0x28D20000},
                              {self.s32(0x30), s32(0xF9E80000)},
                              {self.s32(0x34), 0x0F800000},
                              {self.u16(0x80), {70, 140, 140, 140}},
                              {block.s16(0x06), {10450, -1960, 3968, 82}},
                              {main_state, 1}};
    // The 0xEE bytes from +8 on make a written zero, such as the one at +0x0D, differ from a byte
    // left alone.
    play({"stage-d-01", 0x80117658, {self}, {linked, {mem.u32(0x800ECF80), 0xABCD}, fill(self + 8, 8, 0xEE)}},
         {{"variant 0",
           {},
           {},
           {{resident_80077B38, self, 0x8014C808, 1}, {resident_8004B354, self, 0}},
           only(variant_0)},
          {"variant 1",
           {variant, 1},
           {},
           {{resident_80051B70, self, 1, 0}, {resident_8004B354, self, 1}},
           only(variant_1)},
          {"variant 1 waits for resident_80051B70",
           {{variant, 1}, {phase_5E, 9}},
           {resident_80051B70, 1},
           {{resident_80051B70}},
           only({{self.u8(0), 4}, {phase_5E, 0}})},
          {"no variant", {variant, 2}, {}, {}, only()},
          {"beyond", {main_state, 4}, {}, {}, only()}});
}

// Sub-state 0 idles until phase_5E is 1, sub-state 1 counts down while it stays 1, and sub-state 2
// follows the end of the count. resident_8007778C is called in all these rows; left at answer 0,
// it keeps the follow step from adding writes.
TEST(ControlledActor, RunsAndCounts) {
    const Values running = {linked, {main_state, 1}};
    // An idle timer of 1 drops to 0 without drawing numbers; the draw comes on an update that
    // finds it at 0, and not while half_14 is nonzero. A count ends as soon as phase_5E is no
    // longer 1, even with 5 left. In the last row the count is given in register v1 and not in
    // memory, so the stored 4 must come from the register.
    play({"stage-d-01", 0x80117658, {self}, running},
         {{"starts counting",
           {phase_5E, 1},
           {},
           {{resident_80074590, 146, 0, 0}, {resident_8007778C, self}},
           only({{block.s16(0x18), 36}, {block.s16(0x1A), 0x580}, {half_14, 0x2800}, {sub_state_05, 1}})},
          {"the idle timer counts", {idle_timer, 1}, {}, {{resident_8007778C}}, only({idle_timer, 0})},
          {"the idle timer runs out",
           {idle_timer, 0},
           {resident_rand, {6, 0x1000, 5}},
           {{resident_rand}, {resident_rand}, {resident_rand}, {resident_8007778C}},
           only({{idle_timer, 92}, {half_14, -3840}})},
          {"+0x14 set", {{idle_timer, 0}, {half_14, 1}}, {}, {{resident_8007778C}}, only()},
          {"counts",
           {{sub_state_05, 1}, {block.s16(0x18), 5}, {phase_5E, 1}},
           {},
           {{resident_8007778C}},
           only({block.s16(0x18), 4})},
          {"ends its count",
           {{sub_state_05, 1}, {block.s16(0x18), 5}},
           {},
           {{resident_8007778C}},
           only({{half_14, -10240},
                 {block.s16(0x1A), 0x200},
                 {self.s16(0x36), 5520},
                 {self.u8(0), 1},
                 {phase_5E, 2},
                 {sub_state_05, 2}})},
          {"variant 1 ends its count",
           {{sub_state_05, 1}, {variant, 1}},
           {},
           {{resident_8007778C}},
           only({{half_14, -10240},
                 {block.s16(0x1A), 0x200},
                 {self.s16(0x36), 3968},
                 {self.u8(0), 1},
                 {phase_5E, 2},
                 {sub_state_05, 2}})},
          // The block after the phase test is one instruction, so a run resumed there ends the count, and the
          // count goes down in the block before the follow step.
          {.name = "resumed after the phase test",
           .given = {{sub_state_05, 1}, {block.s16(0x18), 5}, {phase_5E, 1}, {s1, self}, {s2, block}},
           .calls = {{resident_8007778C}},
           .holds = only({{half_14, -10240},
                          {block.s16(0x1A), 0x200},
                          {self.s16(0x36), 5520},
                          {self.u8(0), 1},
                          {phase_5E, 2},
                          {sub_state_05, 2}}),
           .start = 0x801179CC},
          {.name = "resumed at the count's step down",
           .given = {{sub_state_05, 1}, {v1, 5}, {phase_5E, 1}, {s1, self}, {s2, block}},
           .calls = {{resident_8007778C}},
           .holds = only({block.s16(0x18), 4}),
           .start = 0x80117A2C}});
}

TEST(ControlledActor, ReadsTheCountOnceAndTheBaseBeforeTheLinkedRecord) {
    const Values running = {linked, {main_state, 1}};
    // The count must be stored from the value loaded before the phase test, with no second load.
    // When following, the pointer at +0xC0 is loaded before the block's coordinate, and the first
    // coordinate is stored before the second is read.
    play({"stage-d-01", 0x80117658, {self}, running, {}, {resident_8007778C}},
         {{.name = "counts down",
           .given = {{sub_state_05, 1}, {block.s16(0x18), 5}, {phase_5E, 1}},
           .holds = only({block.s16(0x18), 4}),
           .accesses = {etc, load(block.s16(0x18)), load(phase_5E), store(block.s16(0x18), 4), etc}},
          {.name = "follows its base",
           .given = {{sub_state_05, 3}, {variant, 1}},
           .answers = {resident_8007778C, 1},
           .accesses = {etc, load(self.u32(0xC0)), load(block.u16(0)), load(link_record.s16(0x1A)),
                        store(self.u16(0x2E)), load(block.u16(2)), load(link_record.s16(0x20)), store(self.u16(0x32)),
                        etc}}});
}

TEST(ControlledActor, RewritesTheBlockOnAContact) {
    // +0x2B starts at 9, a kind none of the rows use, so a leftover value can't pass for the one
    // that pick_primary_list_object reports.
    const Values touched = {linked, {main_state, 1}, {variant, 1}, {self.u8(0x2B), 9}};
    const auto contact = [](int kind) { return Answers{{pick_primary_list_object, sets({self.u8(0x2B), kind})}}; };
    const Call call_801141C8 = {pick_primary_list_object, self};
    // Kind 2 takes 2047 to 2047 - 4096 = -2049, and kind 4 takes -2047 to 2049. At the edges the
    // two rules meet, since 2048 - 4096 and the negation of 2048 are both -2048, so the angle has
    // no jump there. half_14 gets 3072 for kind 2 and -3072 for kind 4.
    play({"stage-d-01", 0x80117658, {self}, touched, {}, {resident_8007778C}},
         {{"kind 2 subtracts 0x1000",
           {angle, 2047},
           contact(2),
           {call_801141C8},
           only({{self.u8(0x2B), 2}, {angle, -2049}, {half_14, 0x0C00}})},
          {"kind 2 negates from 0x800",
           {angle, 2048},
           contact(2),
           {call_801141C8},
           only({{self.u8(0x2B), 2}, {angle, -2048}, {half_14, 0x0C00}})},
          {"kind 4 adds 0x1000",
           {angle, -2047},
           contact(4),
           {call_801141C8},
           only({{self.u8(0x2B), 4}, {angle, 2049}, {half_14, -3072}})},
          {"kind 4 negates below -2047",
           {angle, -2048},
           contact(4),
           {call_801141C8},
           only({{self.u8(0x2B), 4}, {angle, 2048}, {half_14, -3072}})},
          {"no contact", {}, contact(0), {call_801141C8}, only({self.u8(0x2B), 0})}});
}

TEST(ControlledActor, FollowsTheBlock) {
    // The linked values are 256 and -256, equal in size and opposite in sign, so a lost sign or a
    // swap of the two shows in the result.
    const Values following = {linked,
                              {main_state, 1},
                              {sub_state_05, 3},
                              {block.s16(0), 1000},
                              {block.s16(2), 2000},
                              {block.s16(0x0C), 5},
                              {link_record.s16(0x1A), 256},
                              {link_record.s16(0x20), -256},
                              {mem.s16(0x1F800160), {7, 8, 9}}};
    // Variant 0 ends 32 below the block's 1000 and 80 above its 2000; variant 1 is shifted by 9
    // and -9, and also stores the block's +0x0C negated, 5 becoming -5. In sub-state 2 the three
    // values at 0x1F800160 go to +0x2E, +0x32 and +0x36 instead; the zeros listed between them are
    // the lower halves of the next coordinates. An answer of 0 from resident_8007778C stops
    // everything after it.
    play({"stage-d-01", 0x80117658, {self}, following, {resident_8007778C, 1}},
         {{"variant 0 at its base",
           {},
           {},
           {{resident_8007778C, self}, {resident_80077B5C, self}, {resident_8004B374, self, 0}},
           only({{self.s16(0x2E), 968}, {self.s16(0x32), 2080}})},
          {"variant 0 at ref_position", {sub_state_05, 2}, {}, {etc}, only({self.s16(0x2E), {7, 0, 8, 0, 9}})},
          {"variant 0, resident_8007778C answering 0", {}, {resident_8007778C, 0}, {{resident_8007778C}}, only()},
          {"variant 1 at its base",
           {variant, 1},
           {},
           {{resident_8007778C, self}, {resident_800517F8, self}, {resident_8004B374, self, 1}},
           only({{self.s16(0x2E), 1009}, {self.s16(0x32), 1991}, {self.s16(0x58), -5}})},
          {"variant 1 with 0x1F800207 at 5", {{variant, 1}, {mem.u8(0x1F800207), 5}}, {}, {}, only()}});
}

TEST(ControlledActor, Finishes) {
    const Values finishing = {linked, {main_state, 2}, {variant, 1}};
    // These four calls happen in step 1 whatever resident_8004BD04 answers; its answer decides
    // whether the two further calls and the flag follow.
    const Calls step_1_calls = {{resident_8004D4F4, 40, 1},
                                {resident_8004ED94, 45, 66},
                                {resident_8004B0D8, self},
                                {resident_8004BD04, self, 0, 0}};
    // Step 2 repeats until resident_8005308C answers nonzero. Step 3 looks at +0x70 before doing
    // its work, so at 0xFF it moves main_state to 3 without calling resident_80041098 again.
    const Rows finishing_steps = {
        {"finishing step 1, with 40",
         {},
         {resident_8004BD04, 7},
         {step_1_calls, {resident_8004BEA8, 40, 7}, {resident_80042354, 1, 1}},
         only({{mem.u8(0x800BF9DC), 0x81}, {sub_state_05, 1}})},
        {"finishing step 1, resident_8004BD04 answering 0", {}, {}, {step_1_calls}, only({sub_state_05, 1})},
        {"finishing step 2 sets the state table",
         {sub_state_05, 1},
         {resident_8005308C, 1},
         {{resident_8005308C}, {resident_object_set_state_table, self, 0, 0x80148574}},
         only({{self.u8(0x70), 2}, {sub_state_05, 2}})},
        {"waits for resident_8005308C", {sub_state_05, 1}, {}, {{resident_8005308C}}, only()},
        {"finishing step 3 runs resident_80041098", {sub_state_05, 2}, {}, {{resident_80041098, self}}, only()},
        {"finishing step 3 ends at 0xFF", {{sub_state_05, 2}, {self.u8(0x70), 0xFF}}, {}, {}, only({main_state, 3})},
        {"beyond", {sub_state_05, 3}, {}, {}, only()},
    };
    // Bit 0x80 is already set, so the expected 0x81 proves that step 1 adds its bit and keeps the
    // others.
    const Values flags = {mem.u8(0x800BF9DC), 0x80};
    play({"stage-d-01", 0x80117658, {self}, {finishing, flags}}, finishing_steps);
    // The same rows run straight against the finishing routine. main_state 9 and variant 7 show
    // that it consults neither of them; sub_state_05 alone selects the step.
    play({"stage-d-01", 0x80117FAC, {self}, {{main_state, 9}, {variant, 7}, flags}}, finishing_steps);
    // Variant 0 has no steps: it makes its two calls and reaches main_state 3 in one update. From
    // there the actor is passed to resident_8007A624.
    play(
        {"stage-d-01", 0x80117658, {self}, {linked, {main_state, 2}}},
        {{"variant 0 finishes", {}, {}, {{resident_8004D4C4, 58, 1}, {resident_8004B0D8, self}}, only({main_state, 3})},
         {"no variant", {variant, 2}, {}, {}, only()},
         {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
}

}  // namespace
}  // namespace test
