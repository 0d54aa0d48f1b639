/*
 * Checks two routines that share thirty slot bytes at +0x52 of the ring record. ring_life runs the
 * state machine: it ages slots, restarts free ones while spawning, drains them, then hands the
 * record to resident_8007A624. ring_slot_pass reads the same bytes and places the live slots on a
 * circle around the record's position. A slot byte with its high bit set is free; otherwise it
 * holds the slot's age.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record ring = record(0);
constexpr Address ring_life = 0x801145E0, ring_slot_pass = 0x80114770;
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624, resident_800329E0 = 0x800329E0,
                  resident_800317CC = 0x800317CC, resident_80027A4C = 0x80027A4C;
constexpr Place ring_state = ring.u8(4), spawn_timer = ring.u8(0x50), phase_timer = ring.u8(0x51), byte_01 = ring.u8(1);
constexpr Place slot(int i) { return ring.u8(0x52 + i); }

TEST(RingParticle, SetUpFreesTheSlotsAndStartsTheFirst) {
    // The spawn timer counts down once for each free slot passed, not once per call. Slot 0
    // restarts and answer 0 gives a timer of 9, slots 1 to 9 use that up, and slot 10 restarts
    // with 9 + 15 = 24. The remaining 19 free slots leave 24 - 19 = 5.
    Values holds{{ring.u32(4), 1}, {phase_timer, 59}, {byte_01, 1}, {spawn_timer, 24 - 19}};
    for (int i = 0; i < 30; ++i) holds = holds + Values{{slot(i), i == 0 || i == 10 ? 0 : 0xFF}};
    play({"stage-f-01",
          ring_life,
          {ring},
          fill(ring, 0x80, 0x11) + Values{{ring.u32(4), 0}},
          {{resident_rand, {0, 15}}}},
         {{"a spawn timer of 9 restarts slot 10 too, with one of 24",
           {},
           {},
           {resident_rand, resident_rand},
           only(holds),
           1}});
}

TEST(RingParticle, SlotsAgeAndFree) {
    // In the draining state nothing restarts, so every slot shows its own step.
    const Values start = fill(ring + 0x52, 30, 0x80) + Values{{ring_state, 2}, {phase_timer, 5}};
    // An age grows by 1 + (age >> 3), so 8 becomes 10, and 56 becomes 64 and is freed. The limit
    // test is on a signed byte: 0x7F + 16 = 0x8F counts as negative, so it is not replaced by 0xFF
    // although its high bit now marks it free.
    play({"stage-f-01", ring_life, {ring}, start},
         {
             {"slots age",
              {{slot(0), 0}, {slot(1), 8}},
              {},
              {},
              {{slot(0), 1}, {slot(1), 10}, {phase_timer, 4}, {byte_01, 1}},
              1},
             {"56 and 63 are freed", {{slot(0), 56}, {slot(1), 63}}, {}, {}, {{slot(0), 0xFF}, {slot(1), 0xFF}}},
             {"0x7F wraps below 64 and stays", {slot(0), 0x7F}, {}, {}, {{slot(0), 0x8F}, {slot(2), 0x80}}},
         });
}

TEST(RingParticle, PhasesAndEnd) {
    // With every slot live at age 0 nothing can restart, so a random call appears only in the row
    // that frees slot 3.
    const Values live = fill(ring + 0x52, 30, 0);
    // The phase timer is decremented first and then tested as a signed byte: 0x80 becomes 0x7F,
    // which is positive and goes on, while 0x81 becomes 0x80 and ends the phase. The spawn timer
    // is tested before it is decremented, so 1 becomes 0 and the slot waits for the next pass.
    play({"stage-f-01", ring_life, {ring}, live},
         {
             {"spawning ends",
              {{ring_state, 1}, {phase_timer, 1}},
              {},
              {},
              {{ring_state, 2}, {phase_timer, 30}, {byte_01, 1}},
              1},
             {"draining ends", {{ring_state, 2}, {phase_timer, 1}}, {}, {}, {{ring_state, 3}, {phase_timer, 0}}, 1},
             {"0x80 goes on", {{ring_state, 2}, {phase_timer, 0x80}}, {}, {}, {{ring_state, 2}, {phase_timer, 0x7F}}},
             {"0x81 ends", {{ring_state, 2}, {phase_timer, 0x81}}, {}, {}, {{ring_state, 3}}},
             {"spawn timer 0 restarts a free slot at once",
              {{ring_state, 1}, {phase_timer, 9}, {spawn_timer, 0}, {slot(3), 0x80}},
              {{resident_rand, 15}},
              {resident_rand},
              {{slot(3), 0}, {spawn_timer, 24}}},
             {"spawn timer 1 only counts",
              {{ring_state, 1}, {phase_timer, 9}, {spawn_timer, 1}, {slot(3), 0x80}},
              {},
              {},
              {{slot(3), 0x80}, {spawn_timer, 0}}},
             {"handed to resident_8007A624", {ring_state, 3}, {}, {{resident_8007A624, ring}}, only()},
             {"beyond", {ring_state, 4}, {}, {}, only(), 3},
         });
}

TEST(RingParticle, PlacesLiveSlotsOnTheCircle) {
    const Values start = fill(ring + 0x52, 30, 0xFF)
                         + Values{{mem.u32(0x80109500), 0x11223344},
                                  {ring.u16(0x2C), 1000},
                                  {ring.u16(0x2E), 0x10},
                                  {ring.u16(0x30), 3000},
                                  {ring.s16(0x4A), 100},
                                  {mem.u32(0x80132D9C), 0xABCD},
                                  {mem.u32(0x1F800084), 7},
                                  {gte::control(21), 5}};
    // Slot 2 lies at angle 100 + 2 * 136 = 372. Cosine -4096 puts x at 1000 - 200, and sine 4095
    // gives 199 after rounding down, so z is 3199. Age 56 lifts the point by 56 * 16 = 896: y is
    // 16 - 896 = -880, or 0xFC90. The same 896 is added to the random answer's low nine bits,
    // 0x145. A nonzero answer from resident_800317CC skips the random call and resident_80027A4C.
    play({"stage-f-01", ring_slot_pass, {ring}, start},
         {
             {"all free", {}, {}, {{resident_800329E0, 6, any, 0, 0, 0x11223344, with({gte::control(21), 0})}}, {}, 0},
             {"slot 2, resident_800317CC answers 0",
              {slot(2), 56},
              {{math::cos, -4096}, {math::sin, 4095}, {resident_800317CC, 0}, {resident_rand, 0x12345}},
              {resident_800329E0,
               {math::cos, 100 + 2 * 136},
               {math::sin, 100 + 2 * 136},
               {resident_800317CC, -50, with({{gte::vxy0, xy(800, 0xFC90)}, {gte::vz0, 3199}})},
               resident_rand,
               {resident_80027A4C, 0x80132DA0, 0xABCD,
                with({{mem.u32(0x1F800088), 14}, {mem.u32(0x1F800090), 0x145 + 896}})}},
              {},
              0},
             {"slot 2, resident_800317CC answers 1",
              {slot(2), 3},
              {{resident_800317CC, 1}},
              {resident_800329E0, math::cos, math::sin, resident_800317CC}},
             {.name = "reads the word at 0x80132D9C before the store in the call's delay slot",
              .given = {slot(2), 56},
              .answers = {{math::cos, -4096}, {math::sin, 4095}, {resident_800317CC, 0}, {resident_rand, 0x12345}},
              .accesses = {etc, resident_rand, load(mem.u32(0x80132D9C)), store(mem.u32(0x1F800090)), resident_80027A4C,
                           etc}},
         });
}

}  // namespace
}  // namespace test
