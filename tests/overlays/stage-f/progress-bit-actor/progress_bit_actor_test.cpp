/*
 * Checks a stage F actor whose set-up depends on one bit of a progress byte and whose running
 * state is a restartable countdown. The instance number at +3 picks the bit, and the bit decides
 * the layout choice, which later decides an argument of the call that starts the count. Set-up
 * also spawns a variant actor at the same position, even when another progress byte sends the
 * actor straight to state 3. In state 1 an activation byte starts the count, and the byte is
 * cleared before the call ends.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), variant = record(1);
constexpr Address progress_bit_actor = 0x8011C02C, spawn_variant_here = 0x8011C2D0;
// state_routine (stage F's progress-bit actor): "runs the actor's sub-sequence on byte +5"
constexpr Address resident_800519E0 = 0x800519E0, configure_parts = 0x8011BC60, resident_80077C40 = 0x80077C40,
                  resident_actor_alloc = 0x80072DDC, resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68,
                  resident_8004ED94 = 0x8004ED94, resident_80042310 = 0x80042310, state_routine = 0x8011BD6C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), countdown_sub_state = self.u8(6), activation = self.u8(0x2B),
                countdown = self.u16(0x40), layout_choice = self.u8(0x5E);
constexpr Place progress_800BF873 = mem.u8(0x800BF873), progress_800BFA13 = mem.u8(0x800BFA13);

const Values placed{{self.u16(0x2E), 100}, {self.u16(0x32), 0xFF00}, {self.u16(0x36), 300}};
// The expected variant carries its own behaviour address and the value 5 at +3, and its three
// position halfwords equal those in the placed values above.
const Values variant_actor{{variant.u32(0x1C), 0x80116B88},
                           {variant.u8(3), 5},
                           {variant.u16(0x2E), 100},
                           {variant.u16(0x32), 0xFF00},
                           {variant.u16(0x36), 300}};

TEST(ProgressBitActor, SetUpStoresInTheGamesOrder) {
    const Values start = placed + Values{{mem.u32(0x800ECFA4), 0x80160000}, {self.u8(3), 2}};
    const Values spawned{{self.u16(0x80), 240}, {self.u16(0x82), 480}};
    // Both paths meet in one ending that stores 240 and 480 and then spawns the variant. State is
    // therefore written before the spawn, as 1 or as 3, and a retiring actor skips +0x84, +0x86
    // and the clearing of +0x29 and the activation byte.
    play({"stage-f-01", progress_bit_actor, {self}, start, {{resident_actor_alloc, variant}}},
         {
             {.name = "its bit set",
              .given = {progress_800BFA13, 0x04},
              .stores = Values{{self.u32(0x3C), 0x80160000},
                               {layout_choice, 0},
                               {self.u8(0), 1},
                               {self.u16(0x84), 180},
                               {self.u16(0x86), 180},
                               {self.u8(0x29), 0},
                               {activation, 0},
                               {state, 1},
                               {self.u8(5), 4}}
                        + spawned + variant_actor},
             {.name = "retired",
              .given = {progress_800BF873, 1},
              .stores = Values{{self.u32(0x3C), 0x80160000}, {state, 3}} + spawned + variant_actor},
         });
}

TEST(ProgressBitActor, SetUp) {
    // Bytes +0x29 and +0x2B start at 1 so that their clearing shows on the normal path, and so
    // that the retiring path can be seen to leave them alone.
    const Values start = placed
                         + Values{{mem.u32(0x800ECFA0), 0x80150000},
                                  {mem.u32(0x800ECFA4), 0x80160000},
                                  {self.u8(3), 2},
                                  {self.u8(0x29), 1},
                                  {activation, 1}};
    // The allocator must find 240 and 480 already in the parent record, so those two stores may
    // not move below the call.
    const Call spawn{resident_actor_alloc, self, 1, 3, 16, with({{self.u16(0x80), 240}, {self.u16(0x82), 480}})};
    // The bit is the progress byte shifted right by the instance number. Instance 2 with 0x04
    // gives 1; instance 9 shifts 0xFF down to 0 and reads as clear; instance 34 shifts by 34 mod
    // 32 = 2, because the processor uses only the low five bits of a shift count. A clear bit
    // calls configure_parts, whose stubbed answer supplies layout 1 in the first case; a set bit
    // skips it and stores layout 0 and 4 at +5. With no variant, nothing is written through the
    // null answer.
    play({"stage-f-01", progress_bit_actor, {self}, start, {{resident_actor_alloc, variant}}},
         {
             {"its bit clear",
              {progress_800BFA13, 0x03},
              {configure_parts, sets({layout_choice, 1}, 0)},
              {{resident_800519E0, self, 3, 0x80150000, 0x80133210},
               {configure_parts, self, 1, 18},
               {resident_80077C40, self, 0x8001B7B0, 1},
               spawn},
              only(variant_actor
                   + Values{{self.u32(0x3C), 0x80160000},
                            {self.u8(0), 1},
                            {self.u16(0x80), {240, 480, 180, 180}},
                            {self.u8(0x29), 0},
                            {activation, 0},
                            {layout_choice, 1},
                            {state, 1}})},
             {"its bit set",
              {progress_800BFA13, 0x04},
              {},
              {resident_800519E0, {resident_80077C40, self, 0x8001B7B0, 0}, spawn},
              {{layout_choice, 0}, {self.u8(5), 4}, {state, 1}}},
             {"an instance number past the byte reads the bit clear",
              {{progress_800BFA13, 0xFF}, {self.u8(3), 9}},
              {},
              {resident_800519E0, configure_parts, {resident_80077C40, self, 0x8001B7B0, 1}, resident_actor_alloc},
              {state, 1}},
             {"and one of 32 or more is taken modulo 32",
              {{progress_800BFA13, 0x04}, {self.u8(3), 34}},
              {},
              {resident_800519E0, {resident_80077C40, self, 0x8001B7B0, 0}, resident_actor_alloc},
              {self.u8(5), 4}},
             {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             {"progress byte 0x800BF873 set: it retires, and still spawns",
              {progress_800BF873, 1},
              {},
              {resident_800519E0, spawn},
              only(variant_actor + Values{{self.u32(0x3C), 0x80160000}, {self.u16(0x80), {240, 480}}, {state, 3}})},
             {"no variant to be had",
              {},
              {resident_actor_alloc, 0},
              {resident_800519E0, configure_parts, resident_80077C40, resident_actor_alloc},
              {{state, 1}, {variant.u8(3), 0}}},
         });
}

TEST(ProgressBitActor, Countdown) {
    // These two calls close each frame for which resident_8007778C answered nonzero, whatever the
    // sub-state did, even sub-state 3, which does nothing itself.
    const Calls tail{{state_routine, self, 18}, {resident_800518FC, self}};
    // Sub-state 0 starts the count only for activation 1; a 2 is just cleared. The starting call
    // leaves 30 in place, so the count reaches 0 on the 30th call after it, setting sub-state 2
    // and byte +0 to 2. The next call puts sub-state 0 and byte +0 = 1 back and runs on into the
    // sub-state 0 check, so an activation byte set by then starts a new count in that same call.
    // An answer of 0 from resident_8007778C freezes the count and drops a pending activation.
    play({"stage-f-01", progress_bit_actor, {self}, {{state, 1}, {self.u8(0x29), 1}}, {{resident_8007778C, 1}}},
         {
             {"resident_8007778C answers 0: only bytes +0x29 and +0x2B are cleared",
              {activation, 1},
              {resident_8007778C, 0},
              {resident_8007778C},
              only({{self.u8(0x29), 0}, {activation, 0}})},
             {"at rest",
              {activation, 2},
              {},
              Calls{resident_8007778C, {resident_80076D68, self}} + tail,
              only({{self.u8(0x29), 0}, {activation, 0}})},
             {"the activation byte starts the count",
              {{activation, 1}, {layout_choice, 1}},
              {},
              Calls{resident_8007778C, resident_80076D68, {resident_8004ED94, 97, 65}} + tail,
              only({{countdown, 30}, {countdown_sub_state, 1}, {self.u8(0x29), 0}, {activation, 0}})},
             {"with the layout of a set bit",
              {{activation, 1}, {layout_choice, 0}},
              {},
              Calls{resident_8007778C, resident_80076D68, {resident_8004ED94, 98, 65}} + tail,
              {countdown, 30}},
             {"counting",
              {{countdown_sub_state, 1}, {countdown, 2}},
              {},
              Calls{resident_8007778C, resident_80076D68} + tail,
              {countdown, 1}},
             // The count is tested as it was stored, not read back.
             {.name = "the lowered count is not read again",
              .given = {{countdown_sub_state, 1}, {countdown, 2}},
              .accesses = {etc, load(countdown, 2), store(countdown, 1), {state_routine, self, 18}, etc}},
             {"the count runs out",
              {{countdown_sub_state, 1}, {countdown, 1}},
              {},
              Calls{resident_8007778C, resident_80076D68, resident_80042310} + tail,
              only({{countdown, 0}, {countdown_sub_state, 2}, {self.u8(0), 2}, {self.u8(0x29), 0}})},
             {"re-arming",
              {countdown_sub_state, 2},
              {},
              Calls{resident_8007778C, resident_80076D68} + tail,
              only({{countdown_sub_state, 0}, {self.u8(0), 1}, {self.u8(0x29), 0}})},
             {"re-arming with the activation byte starts again at once",
              {{countdown_sub_state, 2}, {activation, 1}},
              {},
              Calls{resident_8007778C, resident_80076D68, resident_8004ED94} + tail,
              {{countdown_sub_state, 1}, {self.u8(0), 1}, {countdown, 30}}},
             {"past the sub-states",
              {countdown_sub_state, 3},
              {},
              Calls{resident_8007778C, resident_80076D68} + tail,
              only({self.u8(0x29), 0})},
         });
}

TEST(ProgressBitActor, OtherStates) {
    // State 2 does nothing and never leaves by itself, so another piece of code has to change the
    // state byte; values past 3 are ignored in the same way.
    play({"stage-f-01", progress_bit_actor, {self}},
         {
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

TEST(ProgressBitActor, SpawnsItsVariantForAnyRecord) {
    // This entry makes the same allocator call as the set-up and writes the same variant, but it
    // stores nothing in the calling record, so it works for a record of another kind that has a
    // position at the same offsets.
    play({"stage-f-01", spawn_variant_here, {self}, placed, {{resident_actor_alloc, variant}}},
         {
             {"a variant where the record stands",
              {},
              {},
              {{resident_actor_alloc, self, 1, 3, 16}},
              only(variant_actor)},
             {"none to be had", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only()},
         });
}

}  // namespace
}  // namespace test
