/*
 * Covers an object whose byte at +3 selects a hopping or a sequence variant: the driver that sets
 * up and runs either one, the hopping handler, and the sequence variant's own set-up. Set-up takes
 * two frames and ends by putting the lifecycle at 1; from then on the driver calls the chosen
 * handler once a frame between two resident calls. The hopping handler finishes by writing 3 to
 * the lifecycle, which makes the driver call resident_8007A624 on its next run. Progress bytes in
 * global memory decide when the hopping variant moves on and which mode the sequence variant
 * starts in.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_D0 = record(1), record_DC = record(2);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_800416A8 = 0x800416A8, resident_80041718 = 0x80041718, resident_80041768 = 0x80041768,
                  resident_80077E7C = 0x80077E7C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C, resident_80051B04 = 0x80051B04,
                  search_ground_height = 0x80126C18, hopping_handler = 0x8011C2A0, set_up_sequence = 0x8011C9C8,
                  sequence_handler = 0x8011CA78;
// Byte +5 has two uses: the set-up step while the lifecycle is 0 and the handler's phase once it
// is 1. Set-up therefore has to put it back to 0 before running starts, or the handler would begin
// in phase 1.
constexpr Place life = self.u8(4), set_up_step = self.u8(5), phase = self.u8(5), sub = self.u8(6), variant = self.u8(3),
                flags_0B = self.u8(0xB), step_handshake = self.u8(0x70), mode = self.u8(0x5E),
                progress_800BF9FE = mem.u8(0x800BF9FE), progress_800BF9FA = mem.u8(0x800BF9FA);

// The first word is passed on to resident_800519E0 as its third argument; the second ends up in
// the record at +0x3C.
const Values resources{{mem.u32(0x800ECFA4), 0x80150000}, {mem.u32(0x800ECF90), 0x80160000}};
// Written for each variant, including variant 2, which has neither a set-up nor a handler of its
// own.
const Values common{{self.u8(0xB), 0x40},         {self.u8(0), 9},       {self.s16(0x80), {170, 340, 128, 240}},
                    {self.u32(0x3C), 0x80160000}, {self.u8(0x7B), 0x29}, {life, 1}};

TEST(TwoVariantObjectClass, DriverSetsUpOverTwoFramesAndRunsItsVariant) {
    // A nonzero answer from resident_800519E0 drops the step back to 0 with the lifecycle still 0,
    // so the next frame arms again and the frame after retries. The bytes at +0x29 and +0x2B are
    // cleared on a running frame too. The sequence variant's first phase reads +0x2B, so that
    // clearing has to come after the handler call. Variant 2 still gets both surrounding resident
    // calls when it runs.
    play({"stage-g-01 stage-g-02", 0x8011C52C, {self}, resources},
         {
             {"the first frame arms the set-up", {}, {}, {}, only({set_up_step, 1})},
             {"resident_800519E0 answers nonzero: disarmed again",
              {set_up_step, 1},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x80150000, 0x801290E0}},
              only({set_up_step, 0})},
             {"the hopping variant",
              {{set_up_step, 1}, {self.u8(0x29), 5}, {self.u8(0x2B), 6}, {self.s16(0x54), 7}, {self.s16(0x58), 8}},
              {},
              {{resident_800519E0, self, 15, 0x80150000, 0x801290E0},
               {resident_object_set_state_table, self, 0x80139240, 0x8012A214},
               {resident_800416A8, self, -1, 0},
               {resident_80041718, self, 0x58, 0}},
              only(common
                   + Values{{set_up_step, 0},
                            {self.u8(0x29), 0},
                            {self.u8(0x2B), 0},
                            {self.s16(0x54), 0},
                            {self.s16(0x58), 0},
                            {self.s16(0x32), -1960},
                            {self.s16(0x56), 0x600}})},
             {"the sequence variant sets itself up",
              {{set_up_step, 1}, {variant, 1}},
              {},
              {{resident_800519E0, self, 15, 0x80150000, 0x801290E0}, {set_up_sequence, self}},
              only(common + Values{{set_up_step, 0}})},
             {"variant 2 only takes the common fields",
              {{set_up_step, 1}, {variant, 2}},
              {},
              {resident_800519E0},
              only(common + Values{{set_up_step, 0}})},
             // Every variant goes on to the block that sets the lifecycle, and its stores take that block's marks.
             {.name = "the hopping variant starts running",
              .given = {set_up_step, 1},
              .accesses = {etc, store(self.u8(0x7B), 0x29, marked(0x8011C680)), etc,
                           store(life, 1, marked(0x8011C694))}},
             {.name = "variant 2 starts running",
              .given = {{set_up_step, 1}, {variant, 2}},
              .accesses = {etc, store(self.u8(0x7B), 0x29, marked(0x8011C680)), etc,
                           store(life, 1, marked(0x8011C694))}},
             {"running the hopping variant",
              {{life, 1}, {self.u8(0x29), 5}, {self.u8(0x2B), 6}},
              {},
              {{resident_80077E7C, self}, {hopping_handler, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {self.u8(0x29), 0}, {self.u8(0x2B), 0}})},
             {"running the sequence variant",
              {{life, 1}, {variant, 1}},
              {},
              {resident_80077E7C, sequence_handler, resident_800518FC}},
             {"running variant 2", {{life, 1}, {variant, 2}}, {}, {resident_80077E7C, resident_800518FC}},
             {"idle does nothing", {life, 2}, {}, {}, only()},
             {"final calls resident_8007A624", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond final nothing", {life, 4}, {}, {}, only()},
         });
}

// Each 32-bit word is a position with 16 fraction bits, and x and z name its upper half, two bytes
// further on. Steps and velocities are scaled by 256 when added, so a step of 1 moves the word by
// 0x100.
constexpr Place x = self.s16(0x2E), z = self.s16(0x36), fine_x = self.s32(0x2C), fine_y = self.s32(0x30),
                fine_z = self.s32(0x34), x_step = self.s16(0x48), y_velocity = self.s16(0x4A), z_step = self.s16(0x4C),
                y_acceleration = self.s16(0x50);
// The hopping handler makes these two calls last, whatever the phase, even for phase and sub-state
// values it has no code for.
const Calls closing{resident_80041098, resident_8004190C};

// Vertical motion adds the acceleration to the velocity first, then 256 times the new velocity to
// y. In the landing row 256 + 896 is 1152, which lifts y from -1861 to -1856.5; that is past
// -1860, so the upper half is set to -1860 and the fraction 0x8000 remains. The next hop starts at
// -10240 again, but with the acceleration tripled to 2688.
TEST(TwoVariantObjectClass, HoppingVariantAimsHopsAndOffersItsHandshake) {
    // The target is x 9400, z 8500, and the steps are signed towards it. The clamp compares the
    // full word with the whole-unit target: 0x1F00 plus 0x100 is 8192, below 9400, so the upper
    // half becomes 9400 and the fraction 0x2000 stays, while a z word of 0x10000 is already above
    // its target.
    play({"stage-g-01 stage-g-02", 0x8011C2A0, {self}},
         {
             {"waits for byte 0x800BF9FE to read 3", {progress_800BF9FE, 2}, {}, closing, only()},
             {"aims from short of the point and from beyond it",
              {{progress_800BF9FE, 3}, {flags_0B, 0xFF}, {x, 9376}, {z, 8525}},
              {},
              {{resident_80041768, self, 20, 4}, resident_80041098, resident_8004190C},
              only({{flags_0B, 0x3F},
                    {y_velocity, -10240},
                    {y_acceleration, 896},
                    {sub, 1},
                    {x_step, 256},
                    {z_step, -257}})},
             {"already there",
              {{progress_800BF9FE, 3}, {x, 9400}, {z, 8500}},
              {},
              {resident_80041768, resident_80041098, resident_8004190C},
              only({{y_velocity, -10240}, {y_acceleration, 896}, {sub, 1}, {x_step, 0}, {z_step, 0}})},
             {"the clamp compares the whole word, so only a small one is clamped",
              {{sub, 1}, {fine_x, 0x1F00}, {x_step, 1}, {fine_z, 0x10000}, {z_step, 0}, {fine_y, -3000 << 16}},
              {},
              closing,
              only({{fine_x, 0x24B80000 | 0x2000}, {fine_z, 0x10000}, {fine_y, -3000 << 16}})},
             {"a landing triples the y acceleration and hops again",
              {{sub, 1},
               {fine_x, 0x30000000},
               {fine_z, 0x30000000},
               {fine_y, -1861 << 16},
               {y_velocity, 0x100},
               {y_acceleration, 896},
               {flags_0B, 0x9F}},
              {},
              {{resident_80041768, self, 0x58, 4}, resident_80041098, resident_8004190C},
              only({{fine_x, 0x30000000},
                    {fine_z, 0x30000000},
                    {self.u16(0x30), 0x8000},
                    {self.s16(0x32), -1860},
                    {y_velocity, -10240},
                    {y_acceleration, 2688},
                    {sub, 2},
                    {flags_0B, 0xC0}})},
             {"sub-state 2 only runs the vertical motion",
              {{sub, 2}, {fine_x, 5}, {fine_y, -3000 << 16}, {y_velocity, -256}, {y_acceleration, 512}},
              {},
              closing,
              only({{fine_y, (-3000 << 16) + 256 * 256}, {y_velocity, 256}})},
             {"sub-state 3 writes 7 to 0x800BF9FA",
              {sub, 3},
              {},
              closing,
              only({{progress_800BF9FA, 7}, {sub, 0}, {phase, 1}})},
             {"waits for 0x800BF9FA at 10", {{phase, 1}, {progress_800BF9FA, 9}}, {}, closing, only()},
             {"offers 2 in its handshake byte",
              {{phase, 1}, {progress_800BF9FA, 10}},
              {},
              closing,
              only({{step_handshake, 2}, {phase, 2}})},
             {"ends when the byte reads 3", {{phase, 2}, {step_handshake, 3}}, {}, closing, only({life, 3})},
             {"not before", {{phase, 2}, {step_handshake, 2}}, {}, closing, only()},
             {"no sub-state 4", {sub, 4}, {}, closing, only()},
             {"no phase 3", {phase, 3}, {}, closing, only()},
         });
}

// The last phases work as a handshake: the object writes 7 to 0x800BF9FA, waits for 10 there,
// offers 2 in its own byte at +0x70, and ends when that byte reads 3. The sequence variant covered
// from here on picks its mode once, during set-up.
TEST(TwoVariantObjectClass, SequenceVariantTakesItsModeFromTwoProgressBytes) {
    // Mode starts at 9 so that storing a 0 is seen as a change.
    const Values words_D0_DC{{self.u32(0xD0), record_D0}, {self.u32(0xDC), record_DC}, {mode, 9}};
    const Calls set_up{{resident_80051B04, record_D0, 19, 16},
                       {resident_80051B04, record_DC, 19, 17},
                       {resident_object_set_state_table, self, 0x80139240, 0x8012A3C0},
                       {resident_80041718, self, 45, 0},
                       {search_ground_height, self}};
    // 0x800BFAFD counts only when 0x800BF91C is set: alone it still gives mode 0, while both
    // together give 2 instead of 1.
    play({"stage-g-01 stage-g-02", 0x8011C9C8, {self}, words_D0_DC},
         {
             {"byte 0x800BF91C clear", {mem.u8(0x800BFAFD), 1}, {}, set_up, only({{self.s16(0x56), 0xA00}, {mode, 0}})},
             {"byte 0x800BF91C set", {mem.u8(0x800BF91C), 1}, {}, set_up, only({{self.s16(0x56), 0xA00}, {mode, 1}})},
             {"byte 0x800BF91C set, with 0x800BFAFD set",
              {{mem.u8(0x800BF91C), 1}, {mem.u8(0x800BFAFD), 1}},
              {},
              set_up,
              only({{self.s16(0x56), 0xA00}, {mode, 2}})},
         });
}

}  // namespace
}  // namespace test
