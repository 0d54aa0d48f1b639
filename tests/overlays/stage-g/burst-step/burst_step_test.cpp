/*
 * Checks a routine that answers 0 while it works and 1 once it is done. Step 0 waits for a half in
 * a second record, step 1 counts calls up to 25 and places bursts on even counts, and step 2 waits
 * for sequence_step_byte to read 4. Random numbers are scripted, so a row fixes how many bursts
 * appear and where.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), awaited_record = record(1);
constexpr Address resident_80074590 = 0x80074590, resident_rand = 0x8009A450, resident_8003116C = 0x8003116C;
// byte_1FE has a fixed address, 0x800E7E80 + 0x1FE, and does not belong to self.
constexpr Place step = self.u8(0x78), runs = self.u16(0x72), byte_1FE = mem.u8(0x800E807E),
                sequence_step_byte = mem.u8(0x800BFA03);

// The routine reaches the awaited half through the pointer at +0x38. It is nonzero here, so a row
// must clear it to keep step 0 waiting.
const Values record_set{{self.u32(0x38), awaited_record}, {awaited_record.u16(4), 1}};

Argument at(s16 x, s16 y, s16 z) { return points_to({{pointee.s16(2), x}, {pointee.s16(6), y}, {pointee.s16(10), z}}); }
Call burst_at(s16 x, s16 y, s16 z) { return {resident_8003116C, 0, at(x, y, z), -30}; }

TEST(BurstStep, WaitsBurstsAndWaitsAgain) {
    // The first random value sizes the burst: 2 gives no call, 3 one and 1 three. A call then
    // takes five more: x size, x sign, z size, z sign and y. 255 * 255 / 256 = 254 is subtracted
    // for a sign value of 1 and added for 0; 15 * 15 / 256 leaves 0; 0x3F is cut to 31. The count
    // is compared as signed, so 0x8000 does not end the step.
    play({"stage-g-01", 0x80120D1C, {self}, record_set},
         {
             {"the half is still 0", {awaited_record.u16(4), 0}, {}, {}, only(), 0},
             {.name = "the half starts the bursts",
              .given = {runs, 9},
              .calls = {{resident_80074590, 128, -8, 30, with({{a3, 1}, {byte_1FE, 1}})}},
              .result = 0,
              .stores = {{byte_1FE, 1}, {sequence_step_byte, 3}, {runs, 0}, {step, 1}}},
             {"an odd count only counts", {{step, 1}, {runs, 23}}, {}, {}, only({runs, 24}), 0},
             {"a sizing value of 2 makes an empty burst",
              {{step, 1}, {runs, 4}},
              {resident_rand, 2},
              {resident_rand},
              only({runs, 5}),
              0},
             {"one call: the square's scatter, signed by the next value, and a fall in y",
              {{step, 1}, {runs, 0}},
              {resident_rand, {3, 255, 1, 15, 0, 0x3F}},
              {resident_rand, resident_rand, resident_rand, resident_rand, resident_rand, resident_rand,
               burst_at(11886 - 254, -3200 - 31, 11646)},
              {{runs, 1}, {step, 1}},
              0},
             {"three calls walk on from each other",
              {{step, 1}, {runs, 0}},
              {resident_rand, {1, 255, 0, 255, 0, 31, 255, 0, 255, 0, 31, 255, 0, 255, 0, 31}},
              {etc, burst_at(12140, -3231, 11900), etc, burst_at(12394, -3262, 12154), etc,
               burst_at(12648, -3293, 12408)},
              {},
              0},
             {"the count's end clears byte +0x1FE",
              {{step, 1}, {runs, 24}, {byte_1FE, 1}},
              {resident_rand, 2},
              {resident_rand},
              only({{runs, 25}, {byte_1FE, 0}, {step, 2}}),
              0},
             {"a negative count goes on",
              {{step, 1}, {runs, 0x8000}, {byte_1FE, 1}},
              {resident_rand, 2},
              {resident_rand},
              only({runs, 0x8001}),
              0},
             {"then it waits for the sequence-step byte", {{step, 2}, {sequence_step_byte, 3}}, {}, {}, only(), 0},
             {"and finishes while it reads 4", {{step, 2}, {sequence_step_byte, 4}}, {}, {}, only(), 1},
             {"later steps do nothing", {{step, 3}, {sequence_step_byte, 4}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
