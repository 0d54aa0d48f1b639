/*
 * Checks an actor that either roams around a fixed point or waits for an event, with the choice
 * made at set-up from progress values. The dispatcher calls one of three variant functions per
 * frame; variants 0 and 2 roam alike, but variant 0 turns into the waiting variant 1 once
 * 0x800BF8D8 is set. Each function keeps its place in the sub-state byte, and the waiting one in
 * the step byte too. A variant change has to zero both, since the next function starts from the
 * same bytes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1);
constexpr Address three_variant_actor = 0x80122D04, roaming_variant = 0x801225EC, waiting_variant = 0x80122874,
                  roaming_without_change_variant = 0x80122ABC;
// wide_test (stage F's event actors): "the gate query"; spawn_thrown_object: "spawn a child actor"
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80041768 = 0x80041768, resident_8007778C = 0x8007778C, resident_80077E7C = 0x80077E7C,
                  resident_80041098 = 0x80041098, resident_80041438 = 0x80041438, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_80040D68 = 0x80040D68,
                  wide_test = 0x80130CF8, wide_choice = 0x80130D80, spawn_thrown_object = 0x8012C104,
                  resident_rand = 0x8009A450, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_80041A1C = 0x80041A1C, resident_8002AE0C = 0x8002AE0C;
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), event_code = self.u8(0x2B),
                variant = self.u8(0x5E), sequence_status = self.u8(0x70), flag_byte = self.u8(0x28),
                speed = self.u16(0x44), countdown = self.u16(0x40), countdown_start = self.u16(0x42);
constexpr Place progress_800BF8D8 = mem.u8(0x800BF8D8), progress_800BFE56 = mem.u16(0x800BFE56);

TEST(ThreeVariantActor, Dispatcher) {
    // +0x7B already holds 23, the same number as the second argument, when resident_80041718 is
    // called.
    const Calls set_up = {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18},
                          {resident_80041718, self, 23, 0, with({self.u8(0x7B), 23})}};
    const Values set_up_writes = {{self.u8(0x7B), 23}, {self.u16(0x54), {0, 0, 0}}, {state, 1}};
    // Byte 0 starts at 7 and the variant at 9 so that a kept value differs from a stored one. Bit
    // 0x80 is tested ahead of 0x800BF8D8: the first row has both set and still gets variant 2.
    // Without the bit, a nonzero 0x800BF8D8 gives variant 1, which leaves byte 0 at 7, and zero
    // gives variant 0. In state 1 the event code is cleared even for variant 3, which has no
    // function.
    play({"stage-f-01", three_variant_actor, {self}, {fill(self + 0x54, 6, 0xEE), {self.u8(0), 7}, {variant, 9}}},
         {
             {"bit 0x80 of 0x800BFE56",
              {{progress_800BFE56, 0x80}, {progress_800BF8D8, 1}},
              {},
              set_up,
              only(set_up_writes + Values{{self.u8(0), 3}, {variant, 2}})},
             {"roaming", {}, {}, set_up, only(set_up_writes + Values{{self.u8(0), 3}, {variant, 0}})},
             {"waiting keeps byte 0", {progress_800BF8D8, 4}, {}, set_up, only(set_up_writes + Values{{variant, 1}})},
             {"roaming frame",
              {{state, 1}, {variant, 0}, {event_code, 3}},
              {},
              {{roaming_variant, self}},
              only({event_code, 0})},
             {"waiting frame",
              {{state, 1}, {variant, 1}, {self.u8(1), 1}},
              {},
              {{waiting_variant, self}, {resident_800518FC, self}},
              only({event_code, 0})},
             {"variant 2's roaming frame",
              {{state, 1}, {variant, 2}},
              {},
              {{roaming_without_change_variant, self}},
              only({event_code, 0})},
             {"no variant", {{state, 1}, {variant, 3}, {event_code, 3}}, {}, {}, only({event_code, 0})},
             {"idle", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

TEST(ThreeVariantActor, RoamingGivesWayToWaiting) {
    // The change takes the whole frame: none of the roaming calls follow. Bit 0x80 of the flag
    // byte and the 9 in byte 0 are stored before the call, and sub-state 0 makes the waiting
    // function place the actor on its next frame.
    play(
        {"stage-f-01", roaming_variant, {self}, {{progress_800BF8D8, 1}, {flag_byte, 0x01}, {sub_state, 3}, {step, 2}}},
        {{"",
          {},
          {},
          {{resident_80041718, self, 23, 0, with({{flag_byte, 0x81}, {self.u8(0), 9}})}},
          only({{self.u8(0), 9}, {flag_byte, 0x81}, {variant, 1}, {step, 0}, {sub_state, 0}})}});
}

/// The rows that both roaming variants answer alike, for the one whose y and spawn a1 are given.
Rows roaming_rows(Address table, s32 y, s32 spawn_a1, Address case_0) {
    // The second half passed to resident_8002AE0C is -2560 for both variants, although they stand
    // at different heights. Most rows leave +0x32 at 0 and still expect -2560, so it does not come
    // from the actor's y.
    const Calls closing = {{resident_8002AE0C, halves({8256, -2560, 7273}), 300, 1}, {resident_8004190C, self}};
    const Values placed = {{self.u16(0x2E), 8256}, {self.u16(0x32), y}, {self.u16(0x36), 7273}};
    // Sub-state 0 stores this x and z itself. Rows that begin later need them given, together with
    // the 300 at +0x80, to match what the closing call expects.
    const Values fixed_point = {{self.u16(0x2E), 8256}, {self.u16(0x36), 7273}, {self.s16(0x80), 300}};
    // Both functions lay out their five cases at the same distances from the first, so one case
    // address is enough to build either table.
    const Values base =
        fixed_point + Values{{mem.u32(table), {case_0, case_0 + 0x58, case_0 + 0x84, case_0 + 0x12C, case_0 + 0x178}}};
    // A zero answer from resident_8007778C ends a frame of sub-states 1 and up before the closing
    // calls; sub-state 0 runs on without asking. Placing doubles +0x86 in 16 bits, 0x9001 to
    // 0x2002, and the random heading keeps 12 bits, 0x1234 to 0x234. Once turned, an answer of 8
    // has its low two bits clear and picks a new heading; 1 and 2 start a motion. Its length is 10
    // plus low bits of the second answer, so 0x13 gives 13, and the third answer picks the sign of
    // the speed. Sub-state 4 undoes sub-state 3 over the same count.
    return {
        {"placed, then sub-states 1 and 2",
         base + Values{{flag_byte, 0xFF}, {self.u16(0x86), 0x9001}, {self.u8(0xB), 0xFF}},
         {{spawn_thrown_object, child}, {resident_rand, 0x1234}},
         {{spawn_thrown_object, self, spawn_a1, with({{flag_byte, 0x7F}, {self.u16(0x86), 0x2002}})},
          {resident_80041768, self, 29, 4},
          resident_rand,
          {resident_80041438, self, 0x234, 48},
          closing},
         only(placed
              + Values{{flag_byte, 0x7F},
                       {self.u16(0x86), 0x2002},
                       {self.u32(0x10), child},
                       {self.u8(0xB), 0x3F},
                       {self.u16(0x60), 0x234},
                       {sub_state, 2}})},
        {"resident_8007778C answers 0", base + Values{{sub_state, 1}}, {}, {{resident_8007778C, self}}, only()},
        {"back to sub-state 1, one time in four",
         base + Values{{sub_state, 2}, {self.u16(0x60), 100}},
         {{resident_8007778C, 1}, {resident_80041438, 1}, {resident_rand, 8}},
         {resident_8007778C, {resident_80041438, self, 100, 48}, resident_rand, closing},
         only({sub_state, 1})},
        {"resident_80041438 answers 0",
         base + Values{{sub_state, 2}},
         {resident_8007778C, 1},
         {resident_8007778C, resident_80041438, closing},
         only()},
        {"a motion starts",
         base + Values{{sub_state, 2}, {self.u16(0x56), 512}},
         {{resident_8007778C, 1},
          {resident_80041438, 1},
          {resident_rand, {1, 0x13, 0}},
          {resident_cos, 0x1000},
          {resident_sin, 0x800}},
         {resident_8007778C,
          resident_80041438,
          resident_rand,
          {resident_80041768, self, 30, 4},
          {resident_cos, 512},
          {resident_sin, 512, with({self.s16(0x48), 256})},
          {resident_rand, with({self.s16(0x4C), -128})},
          {resident_rand, with({countdown_start, 13})},
          closing},
         only({{self.s16(0x48), 256},
               {self.s16(0x4C), -128},
               {countdown, 13},
               {countdown_start, 13},
               {speed, -1536},
               {sub_state, 3}})},
        // The +0x48 component is stored while the sine is called, after the heading has been read for it.
        {.name = "the heading for the sine before the +0x48 component",
         .given = base + Values{{sub_state, 2}, {self.u16(0x56), 512}},
         .answers = {{resident_8007778C, 1},
                     {resident_80041438, 1},
                     {resident_rand, {1, 0x13, 0}},
                     {resident_cos, 0x1000},
                     {resident_sin, 0x800}},
         .accesses = {etc, resident_cos, load(self.s16(0x56), 512), store(self.s16(0x48), 256), resident_sin, etc}},
        {"a motion the other way",
         base + Values{{sub_state, 2}},
         {{resident_8007778C, 1}, {resident_80041438, 1}, {resident_rand, {2, 0, 1}}},
         {resident_8007778C, resident_80041438, resident_rand, resident_80041768, resident_cos, resident_sin,
          resident_rand, resident_rand, closing},
         only({{self.s16(0x48), any},
               {self.s16(0x4C), any},
               {countdown, 10},
               {countdown_start, 10},
               {speed, 1536},
               {sub_state, 3}})},
        {"sub-state 3 counts down",
         base + Values{{sub_state, 3}, {countdown, 5}},
         {resident_8007778C, 1},
         {resident_8007778C, {resident_80041A1C, self, 1}, closing},
         only({countdown, 4})},
        {"the speed negated",
         base + Values{{sub_state, 3}, {countdown, 1}, {countdown_start, 12}, {speed, 1536}},
         {resident_8007778C, 1},
         {resident_8007778C, resident_80041A1C, closing},
         only({{speed, -1536}, {countdown, 12}, {sub_state, 4}})},
        {"a countdown of 0 wraps",
         base + Values{{sub_state, 3}},
         {resident_8007778C, 1},
         {resident_8007778C, resident_80041A1C, closing},
         only({countdown, 0xFFFF})},
        {"the opposite phase ends",
         base + Values{{sub_state, 4}, {countdown, 1}, {speed, 1536}},
         {resident_8007778C, 1},
         {resident_8007778C, {resident_80041A1C, self, 1}, closing},
         only({{countdown, 0}, {speed, 0}, {sub_state, 1}})},
        {"past the sub-states",
         base + Values{{sub_state, 5}},
         {resident_8007778C, 1},
         {resident_8007778C, closing},
         only()},
        {.name = "a foreign word",
         .given = base + Values{{sub_state, 1}, {mem.u32(table + 4), 0x80100000}},
         .answers = {resident_8007778C, 1},
         .calls = {resident_8007778C},
         .holds = only(),
         .exit = 0x80100000},
    };
}

TEST(ThreeVariantActor, Variant0Roaming) {
    // 0x800BF8D8 is not given and reads 0, which keeps this variant roaming. The 1 passed to the
    // spawn becomes the thrown object's variant, and that object is then carried in mode 0.
    play({"stage-f-01", roaming_variant, {self}}, roaming_rows(0x80109978, -2864, 1, 0x8012268C));
}

TEST(ThreeVariantActor, Variant2RoamingWithoutTheVariantChange) {
    // 0x800BF8D8 is 1 here, the value that makes variant 0 give way, and the same rows still hold.
    // The spawn gets 3, so this actor's object is carried in mode 3, with the larger y offset.
    play({"stage-f-01", roaming_without_change_variant, {self}, {{progress_800BF8D8, 1}}},
         roaming_rows(0x80109990, -2905, 3, 0x80122B1C));
}

TEST(ThreeVariantActor, Waiting) {
    // Sub-states 2 and 3 close with both calls. Sub-state 1 and a sub-state past the end leave out
    // resident_80041098, even in the frame that starts a sequence.
    const Calls closing_a = {{resident_80041098, self}, {resident_8004190C, self}},
                closing_b = {{resident_8004190C, self}};
    // While waiting, 0x800BF816 has to be nonzero and 0x800BF817 has to be 6; otherwise the frame
    // ends with no calls at all. Placing comes before this test, so an actor that is held back
    // still gets its position and sub-state 1.
    const Values progress_bytes_allow = {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 6}};
    // A trigger needs a nonzero answer from resident_8007778C and event code 3. The answer of
    // wide_test then picks the branch: 0 leads to sub-state 2, nonzero to sub-state 3. Step starts
    // at 7 to show that a trigger zeroes it, which is needed because both branches return to
    // sub-state 1 with step still at 1. Sub-state 2 ends by turning back to 3072, the heading
    // given at placing. In sub-state 3, +0x7A becomes 7 for a progress byte of 0 and 8 for 4, and
    // keeps its value for 5.
    play({"stage-f-01", waiting_variant, {self}, progress_bytes_allow + Values{{step, 7}}},
         {
             {"placed with bit 0x80 set, then triggered",
              {{progress_800BFE56, 0x80}, {event_code, 3}},
              {resident_8007778C, 1},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x8013F730}, closing_b},
              only({{self.u16(0x56), 3072},
                    {self.u16(0x2E), 3244},
                    {self.u16(0x36), 5318},
                    {self.u16(0x32), -2720},
                    {sub_state, 2},
                    {step, 0},
                    {sequence_status, 2}})},
             {"placed, with byte 0x800BF817 not 6",
              {mem.u8(0x800BF817), 5},
              {},
              {},
              only({{self.u16(0x56), 3072},
                    {self.u16(0x2E), 3244},
                    {self.u16(0x36), 5318},
                    {self.u16(0x32), -2688},
                    {sub_state, 1}})},
             {"byte 0x800BF816 clear", {{sub_state, 1}, {mem.u8(0x800BF816), 0}, {event_code, 3}}, {}, {}, only()},
             {"resident_8007778C answers 0", {sub_state, 1}, {}, {resident_8007778C}, only()},
             {"another event code",
              {{sub_state, 1}, {event_code, 2}},
              {resident_8007778C, 1},
              {resident_8007778C, closing_b},
              only()},
             {"the gate query answers nonzero",
              {{sub_state, 1}, {event_code, 3}},
              {{resident_8007778C, 1}, {wide_test, 1}},
              {resident_8007778C, wide_choice, wide_test, {resident_80040D68, self, 0x800A3D18}, closing_b},
              only({{sub_state, 3}, {step, 0}, {sequence_status, 2}})},
             {"the first sequence ends",
              {{sub_state, 2}, {step, 0}, {sequence_status, 255}},
              {},
              {{resident_80077E7C, self, with({self.u8(1), 1})}, closing_a},
              only({{self.u8(1), 1}, {step, 1}})},
             {"the call toward the heading 3072 pays no heed to the sequence status",
              {{sub_state, 2}, {step, 1}, {sequence_status, 2}},
              {resident_80041438, 1},
              {resident_80077E7C, {resident_80041438, self, 3072, 256}, closing_a},
              only({{self.u8(1), 1}, {sub_state, 1}})},
             {"the second sequence, with progress byte 0x800BF9D7 at 0",
              {{sub_state, 3}, {step, 0}, {sequence_status, 255}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x801346D8, with({self.u8(0x7A), 7})}, closing_a},
              only({{self.u8(1), 1}, {self.u8(0x7A), 7}, {sequence_status, 2}, {step, 1}})},
             {"the second sequence, with progress byte 0x800BF9D7 at 4",
              {{sub_state, 3}, {step, 0}, {sequence_status, 255}, {mem.u8(0x800BF9D7), 4}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x801346D8}, closing_a},
              only({{self.u8(1), 1}, {self.u8(0x7A), 8}, {sequence_status, 2}, {step, 1}})},
             {"the second sequence, with progress byte 0x800BF9D7 at 5",
              {{sub_state, 3}, {step, 0}, {sequence_status, 255}, {mem.u8(0x800BF9D7), 5}, {self.u8(0x7A), 3}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x801346D8}, closing_a},
              only({{self.u8(1), 1}, {sequence_status, 2}, {step, 1}})},
             {"both ended",
              {{sub_state, 3}, {step, 1}, {sequence_status, 255}},
              {},
              {resident_80077E7C, closing_a},
              only({{self.u8(1), 1}, {sub_state, 1}})},
             {"waits on the second",
              {{sub_state, 3}, {step, 1}, {sequence_status, 2}},
              {},
              {resident_80077E7C, closing_a},
              only({self.u8(1), 1})},
             {"past the sub-states", {sub_state, 4}, {}, closing_b, only()},
         });
}

}  // namespace
}  // namespace test
