/*
 * Pins an actor routine at 0x80121978 and two of the variant workers it calls. The main state at
 * +0x04 sets the actor up at 0 and runs it at 1, where the variant at +0x03 picks a worker,
 * anchor_step follows, and +0x2B is cleared last. The workers of variants 97 and 0 are then
 * entered at their own addresses and driven through their states at +0x05 and sub-states at +0x06.
 * Both start state tables through resident_80040CDC's address and watch +0x70 to learn when a
 * table is over.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
// In the cases state_table_progress is 1 after a table has been started and 255 once it is over.
// The byte progress at 0x800BF9DD is global, so it outlives a single state and steers set-up,
// clamping and the change of variant.
constexpr Place main_state = self.u8(4), variant = self.u8(3), state = self.u8(5), sub_state = self.u8(6),
                flag_byte = self.u8(0x2B), state_table_progress = self.u8(0x70), progress = mem.u8(0x800BF9DD);
// anchor_step (stage D): "the common per-frame step"
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_80077CFC = 0x80077CFC,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, resident_8004190C = 0x8004190C,
                  resident_8007778C = 0x8007778C, resident_800518FC = 0x800518FC, anchor_step = 0x80122BF4;

// The value in +0x2B lasts for one running call: anchor_step still sees 3 and the byte is 0
// afterwards, so workers that wait for it must read it during that call. A main state of 3 hands
// the actor on and leaves the byte alone.
TEST(VariantController, LifeAndVariants) {
    // The first planted word is passed to resident_800519E0 and the second has to be in +0x3C
    // before resident_80077C40 is called. A nonzero answer from resident_800519E0 postpones
    // set-up, leaving main state 0 so that the next call tries again. For variant 99 the case also
    // checks ra at the call, which fixes the place the region returns to.
    play({"stage-d-35", 0x80121978, {self}, {{mem.u32(0x800ECFCC), 0x1111}, {mem.u32(0x800ECFD0), 0x2222}}},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 18, 0x1111, 0x8014C02C}},
              only()},
             {"is set up",
              {{flag_byte, 7}, {self.u8(0x47), 5}},
              {},
              {{resident_800519E0, self}, {resident_80077C40, self, 0x8014E4EC, 0, with({self.u32(0x3C), 0x2222})}},
              only({{self.u32(0x3C), 0x2222},
                    {self.s16(0x80), {140, 280, 128, 256}},
                    {flag_byte, 0},
                    {self.s16(0x44), 384},
                    {self.u8(0x47), 0},
                    {main_state, 1}})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {{main_state, 3}, {flag_byte, 3}}, {}, {{0x8007A624, self}}, only()},
             {"beyond the states", {main_state, 200}, {}, {}, only()},
             {"variant 99 leaves to the card file region first",
              {{main_state, 1}, {variant, 99}, {flag_byte, 3}},
              {},
              {{0x8018BF08, self, with({ra, 0x80121B18})}, {anchor_step, self, with({flag_byte, 3})}},
              only({flag_byte, 0})},
             {"a variant without a worker",
              {{main_state, 1}, {variant, 94}, {flag_byte, 3}},
              {},
              {{anchor_step, self}},
              {flag_byte, 0}},
         });
    // A worker address of 0 marks a variant that has none. Variants 2 and 100 test the gap after
    // the low workers and the first number beyond 99.
    const std::pair<int, Address> workers[] = {{0, 0x801225BC},  {1, 0x80122D58},  {95, 0x801220FC}, {96, 0x80121B44},
                                               {97, 0x80121CF8}, {98, 0x80122CA4}, {2, 0},           {100, 0}};
    for (auto [number, worker] : workers) {
        // anchor_step is expected with or without a worker, and after the worker when there is
        // one.
        const Calls calls = worker ? Calls{{worker, self}, anchor_step} : Calls{anchor_step};
        play({"stage-d-35", 0x80121978, {self}}, {{"variant", {{main_state, 1}, {variant, number}}, {}, calls, {}}});
    }
}

// After set-up the worker loops: state 1 waits until +0x2B is 3, state 2 starts the table, state 3
// runs it, and at 255 the worker goes back to state 1, ready for another round.
TEST(VariantController, Variant97Worker) {
    // These three calls end each case, including the one with an unknown state, and they do not
    // depend on the answer of resident_8007778C, which is 0 here.
    const Calls closing = {{resident_8004190C, self}, {resident_8007778C, self}, {resident_800518FC, self}};
    // State 3 must be stored before the call that installs the table, while +0x70 becomes 1 as
    // part of the same step. A value of 2 in +0x2B is not enough to leave state 1.
    play({"stage-d-35", 0x80121CF8, {self}},
         {
             {"set-up",
              {},
              {},
              {{resident_80077CFC, self, 0x8014E4EC, 0, 4, with({self.u8(0x0B), 0})}, closing},
              only({{self.u8(0), 9}, {self.s16(0x80), {80, 160, 128, 224}}, {state, 1}})},
             {"waits for 3 in +0x2B", {{state, 1}, {flag_byte, 2}}, {}, closing, only()},
             {"+0x2B at 3", {{state, 1}, {flag_byte, 3}}, {}, {{resident_80042354, 1, 1}, closing}, only({state, 2})},
             {"runs its table",
              {state, 2},
              {},
              {{resident_object_set_state_table, self, 0x8014E4EC, 0x801494D0, with({state, 3})}, closing},
              only({{state, 3}, {state_table_progress, 1}})},
             {"the table runs", {state, 3}, {}, {{resident_80041098, self}, closing}, only()},
             {"the table is over",
              {{state, 3}, {state_table_progress, 255}},
              {},
              {resident_80041098, resident_80042310, closing},
              only({state, 1})},
             {"beyond the states", {state, 4}, {}, closing, only()},
         });
}

// Progress decides first: at 2 the actor turns into variant 1, with +0x05 to +0x07 cleared so that
// the other worker begins at its own set-up, and no call is made. At 0 set-up stores kind 2 at
// +0x00 and at 1 it stores kind 9.
TEST(VariantController, Variant0Worker) {
    // Unlike in variant 97, the last two calls happen just when resident_8007778C answers nonzero.
    // Most cases give it no answer, so their lists stop after that first call.
    const Calls closing = {{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    // Clamping needs 16 in the main actor's +0x2A; with 18 there a z of 9000 is left alone. The
    // +0x29 byte set here is what lets a clamp at progress 0 also move the worker to state 2.
    const Values clamping = {{state, 1}, {main_actor.u8(0x2A), 16}, {main_actor.u8(0x29), 1}};
    // The z limit is 4360 at progress 0 and 4380 at progress 1, and the limit itself is still
    // allowed: 4360 stays, 4361 is pulled back. At progress 1 a clamp takes precedence over +0x2B,
    // so 4381 with the byte at 3 is clamped and the state stays 1, whereas 4380 goes on to state
    // 3. State 2 waits in sub-state 2 for 0xFFFF at 0x800BF830 and writes progress 1 before
    // calling resident_80042310. States 2 and 3 both return to state 1 with sub-state 0.
    play(
        {"stage-d-35", 0x801225BC, {self}},
        {
            {"turns into variant 1",
             {{progress, 2}, {state, 3}, {sub_state, 1}, {self.u8(7), 4}},
             {},
             {},
             only({{variant, 1}, {state, 0}, {sub_state, 0}, {self.u8(7), 0}})},
            {"set-up, kind 2",
             {},
             {resident_8007778C, 1},
             {{resident_80077CFC, self, 0x8014E4EC, 4, 4, with({flag_byte, 0})}, closing},
             only({{self.s16(0x80), {60, 120, 128, 224}},
                   {state, 1},
                   {self.u8(0), 2},
                   {self.s16(0x2E), {14680}},
                   {self.s16(0x32), -2082},
                   {self.s16(0x36), 4300},
                   {self.u16(0x56), 0xC00},
                   {self.u8(0x2A), 16},
                   {self.u8(0x0B), 1}})},
            {"set-up, kind 9", {progress, 1}, {}, {resident_80077CFC, resident_8007778C}, {self.u8(0), 9}},
            {"state 1, resident_8007778C answers 0", {state, 1}, {resident_8007778C, 0}, {resident_8007778C}, only()},
            {"z at the limit", {clamping, {main_actor.s16(0x36), 4360}}, {}, {resident_8007778C}, only()},
            {"z clamped, main_actor +0x29 at 0",
             {clamping, {main_actor.s16(0x36), 4361}, {main_actor.u8(0x29), 0}},
             {},
             {resident_8007778C},
             only({main_actor.s16(0x36), 4360})},
            {"z clamped, main_actor +0x29 set",
             {clamping, {main_actor.s16(0x36), 4361}},
             {},
             {{0x80054198, 0x800E7E80}, {resident_80042354, 1, 1}, resident_8007778C},
             only({{main_actor.s16(0x36), 4360}, {state, 2}})},
            {"main_actor +0x2A at 18",
             {clamping, {main_actor.u8(0x2A), 18}, {main_actor.s16(0x36), 9000}},
             {},
             {resident_8007778C},
             only()},
            {"byte 0x800BF9DD at 1: z clamped whatever +0x2B holds",
             {clamping, {progress, 1}, {main_actor.s16(0x36), 4381}, {flag_byte, 3}},
             {},
             {resident_8007778C},
             only({main_actor.s16(0x36), 4380})},
            {"byte 0x800BF9DD at 1, +0x2B at 3",
             {clamping, {progress, 1}, {main_actor.s16(0x36), 4380}, {flag_byte, 3}},
             {},
             {0x80054198, {resident_80042354, 1, 1}, resident_8007778C},
             only({state, 3})},
            {"state 2: state table 0x80149794",
             {{state, 2}, {mem.u8(0x800BF9EB), 5}},
             {},
             {{resident_object_set_state_table, self, 0x8014E4EC, 0x80149794, with({sub_state, 1})}, resident_8007778C},
             only({{sub_state, 1}, {state_table_progress, 1}, {mem.u8(0x800BF9EB), 0}})},
            {"state 2: the state table over",
             {{state, 2}, {sub_state, 1}, {state_table_progress, 255}},
             {},
             {resident_80041098, resident_8007778C},
             only({sub_state, 2})},
            {"waits for the u16 at 0x800BF830", {{state, 2}, {sub_state, 2}}, {}, {resident_8007778C}, only()},
            {"the u16 at 0x800BF830 reads 0xFFFF",
             {{state, 2}, {sub_state, 2}, {mem.u16(0x800BF830), 0xFFFF}},
             {},
             {{resident_80042310, with({progress, 1})}, resident_8007778C},
             only({{sub_state, 3}, {progress, 1}})},
            {"state 2 done: back to state 1 with kind 9",
             {{state, 2}, {sub_state, 3}},
             {},
             {resident_8007778C},
             only({{sub_state, 0}, {state, 1}, {self.u8(0), 9}})},
            {"state 3: state table 0x80149854",
             {{state, 3}},
             {},
             {{resident_object_set_state_table, self, 0x8014E4EC, 0x80149854}, resident_8007778C},
             only({{sub_state, 1}, {state_table_progress, 1}})},
            {"state 3: the state table over",
             {{state, 3}, {sub_state, 1}, {state_table_progress, 255}},
             {},
             {resident_80041098, resident_80042310, resident_8007778C},
             only({sub_state, 2})},
            {"state 3 done", {{state, 3}, {sub_state, 2}}, {}, {resident_8007778C}, only({{sub_state, 0}, {state, 1}})},
            {"beyond the sub-states of state 3", {{state, 3}, {sub_state, 3}}, {}, {resident_8007778C}, only()},
            {"beyond the sub-states of state 2", {{state, 2}, {sub_state, 4}}, {}, {resident_8007778C}, only()},
        });
}

}  // namespace
}  // namespace test
