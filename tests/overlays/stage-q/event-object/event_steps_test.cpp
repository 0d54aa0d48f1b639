/*
 * Plays single calls of the event routines in the stage-q-01 module and compares the calls they
 * make, the values they store and the result they return with the ones listed. The routines that
 * last several frames keep their place in the object itself, a phase at +0x78 and a countdown at
 * +0x40, so a row can start at any point by giving those two. Result 0 asks to be called again and
 * 1 ends the step. The steps hand records on through two words in memory: the record that
 * 0x8010BA24 stores at 0x800BF864 is the one that 0x8010BB20 later retires. Two tests also repeat
 * a call until it returns 1, which checks that the phases join up.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// first_link is the same record as record_a. The two names are used in separate tests, so their
// values never meet.
constexpr Record self = record(0), record_a = record(1), previous = record(2), new_record = record(3),
                 first_link = record(1), second_link = record(4);
constexpr Address resident_8006E1C0 = 0x8006E1C0, resident_8006CBA8 = 0x8006CBA8, resident_8003116C = 0x8003116C,
                  resident_80074590 = 0x80074590;
// The numbers in byte_1EC to byte_1FE are offsets from 0x800E7E80: 0x800E7E80 + 0x1EC is
// 0x800E806C. The other addresses here are absolute words and halves that the steps share.
constexpr Place phase = self.u8(0x78), countdown = self.u16(0x40), record_a_half_30 = record_a.u16(0x30),
                record_a_byte_4 = record_a.u8(4), previous_byte_4 = previous.u8(4),
                new_record_byte_4 = new_record.u8(4), half_801003F8 = mem.s16(0x801003F8),
                byte_1EC = mem.u8(0x800E806C), byte_1EE = mem.u8(0x800E806E), half_1F4 = mem.u16(0x800E8074),
                half_1F6 = mem.u16(0x800E8076), half_1F8 = mem.u16(0x800E8078), byte_1FE = mem.u8(0x800E807E),
                spawned_object_ptr_a = mem.u32(0x800BF860), spawned_object_ptr_b = mem.u32(0x800BF864);

// Every step leaves its phase as it is on a value that it does not know.
TEST(EventSteps, UnknownPhasesDoNothing) {
    // Both spawn words point at real records here, so a stray write through either of them would
    // land in a record and break the empty only().
    for (Address step : {0x8010B8B4, 0x8010BA24, 0x8010BB20, 0x8010BBFC}) {
        play({"stage-q-01", step, {self}, {{spawned_object_ptr_a, record_a}, {spawned_object_ptr_b, previous}}},
             {{"phase 3", {phase, 3}, {}, {}, only(), 0}});
    }
}

// The stored half is five times the s16 at 0x801003F8: 5 * -2 = -10, or 0xFFF6. The point keeps x
// at 700, takes y from 0xFF00 (-256) + 320 = 64, or 0x0040, and z from 100 - 400 = -300, or
// 0xFED4. A negative y that crosses zero shows that the sums wrap as 16-bit halves. The phase is
// already 1 when resident_8006E1C0 is called.
TEST(EventSteps, WriteThePointThenAwait1EE) {
    play({"stage-q-01",
          0x8010B8B4,
          {self},
          {{half_801003F8, -2}, {self.u16(0x2E), 700}, {self.u16(0x32), 0xFF00}, {self.u16(0x36), 100}}},
         {
             {"writing, with the point at y + 320 and z - 400",
              {phase, 0},
              {},
              {{resident_8006E1C0, 1, with({{phase, 1}})}},
              {},
              0,
              {{phase, 1},
               {half_1F6, 128},
               {half_1F8, 1024},
               {half_1F4, 0xFFF6},
               {mem.u16(0x800E8042), 700},
               {mem.u16(0x800E8046), 0x0040},
               {mem.u16(0x800E804A), 0xFED4}}},
             {"waiting for +0x1EE", {{phase, 1}, {byte_1EE, 1}}, {}, {}, only(), 0},
             {"once +0x1EE is 3", {{phase, 1}, {byte_1EE, 3}}, {}, {}, only(), 1},
         });
}

// Neither routine reads a phase: each does all its work in one call and returns 1. The product is
// still in v0 at the call of resident_8006CBA8, whose argument 0x800E7EAC is 0x800E7E80 + 0x2C.
TEST(EventSteps, SetTheMainActorsHalves) {
    const Values given{{half_801003F8, -2}};
    play({"stage-q-01", 0x8010B974, {self}, given},
         {{"+0x1EC = 2, +0x1F4 five times the s16 at 0x801003F8",
           {},
           {},
           {{resident_8006CBA8, 0x800E7EAC, with({v0, -10})}},
           only({{byte_1EC, 2}, {half_1F6, 128}, {half_1F8, 1024}, {half_1F4, 0xFFF6}}),
           1}});
    // The same -2 times seven gives -14, or 0xFFF2. Only the multiplier and the byte at +0x1EC
    // differ from the routine above.
    play({"stage-q-01", 0x8010B9CC, {self}, given},
         {{"+0x1EC = 1, +0x1F4 seven times the s16 at 0x801003F8",
           {},
           {},
           {{resident_8006CBA8, 0x800E7EAC, with({v0, -14})}},
           only({{byte_1EC, 1}, {half_1F6, 128}, {half_1F8, 1024}, {half_1F4, 0xFFF2}}),
           1}});
}

// The countdown is tested before it is lowered, so a phase that starts at n counts for n frames
// and acts on the next one. That is why the final row leaves 0xFFFF behind. The frame that spawns
// does not raise the record, and the frame that starts the countdown does not either.
TEST(EventSteps, RaiseThenSpawn) {
    play({"stage-q-01",
          0x8010BA24,
          {self},
          {{spawned_object_ptr_a, record_a}, {record_a_half_30, 100}},
          {resident_8003116C, new_record}},
         {
             {"starts the countdown", {phase, 0}, {}, {}, only({{phase, 1}, {countdown, 10}}), 0},
             {"raises the spawned_object_ptr_a record",
              {{phase, 1}, {countdown, 5}},
              {},
              {},
              only({{countdown, 4}, {record_a_half_30, 116}}),
              0},
             {"spawns the next once the countdown has run out",
              {{phase, 1}, {countdown, 0}},
              {},
              {{resident_8003116C, 2560, self + 0x2C, 0, with({{phase, 2}})}},
              only({{phase, 2}, {countdown, 30}, {spawned_object_ptr_b, new_record}}),
              0},
             {"waits", {{phase, 2}, {countdown, 3}}, {}, {}, only({{countdown, 2}}), 0},
             {"and is done", {{phase, 2}, {countdown, 0}}, {}, {}, only({{countdown, 0xFFFF}}), 1},
         });
}

// Joins the phases that the rows above check one by one: 1 frame starts the countdown, 10 raise
// the record, 1 spawns, and 30 count down before 1 more ends it, 43 in all. The record rises 16 in
// each of the ten raising frames: 100 + 10 * 16 = 260.
TEST(EventSteps, RaiseThenSpawnTakesFortyThreeFrames) {
    Machine machine("stage-q-01");
    machine.given({{spawned_object_ptr_a, record_a}, {record_a_half_30, 100}}).answer(resident_8003116C, new_record);
    // Starts at 1 because the call that returns 1 leaves the loop without passing the increment.
    // The limit of 100 turns a step that never ends into a failed test instead of a hang.
    int frames = 1;
    while (machine.call(0x8010BA24, self) == 0) ASSERT_LT(++frames, 100);
    EXPECT_EQ(frames, 43);
    EXPECT_EQ(machine[record_a_half_30], 260);
    EXPECT_EQ(machine[spawned_object_ptr_b], new_record.address);
}

// The order matters because one word serves both records. The previous record must get its 3 while
// the word still points at it, since the spawn's answer then replaces it. The with() lists pin
// this down: at the spawn call the word still holds the previous record, and at the call of
// resident_80074590 it already holds the new one.
TEST(EventSteps, ReplaceAndHoldByte1FE) {
    play({"stage-q-01", 0x8010BB20, {self}, {{spawned_object_ptr_b, previous}}, {resident_8003116C, new_record}},
         {
             {"sets the previous record's +4 to 3 before it spawns the next",
              {phase, 0},
              {},
              {{resident_8003116C, 2561, self + 0x2C, 0,
                with({{previous_byte_4, 3}, {spawned_object_ptr_b, previous}, {byte_1FE, 1}, {phase, 1}})},
               {resident_80074590, 55, -20, 0, with({{spawned_object_ptr_b, new_record}})}},
              only({{phase, 1},
                    {byte_1FE, 1},
                    {previous_byte_4, 3},
                    {spawned_object_ptr_b, new_record},
                    {countdown, 90}}),
              0},
             {"holds the byte",
              {{phase, 1}, {countdown, 1}, {byte_1FE, 1}, {spawned_object_ptr_b, new_record}},
              {},
              {},
              only({{countdown, 0}}),
              0},
             {"then sets the new record's +4 to 3 too",
              {{phase, 1}, {countdown, 0}, {byte_1FE, 1}, {spawned_object_ptr_b, new_record}},
              {},
              {},
              only({{countdown, 0xFFFF}, {byte_1FE, 0}, {new_record_byte_4, 3}}),
              1},
         });
}

// The compare uses the height from before the raise and is strict: at 100 against 100 the record
// still climbs to 132 without counting as past, while 101 is past and ends at 133 in phase 1. A
// half of 0x8000 is -32768 as a signed value, so it is below 100; an unsigned compare would have
// found it past. Phase 1 goes on adding 32 each frame until something else sets the record's byte
// +4 to 3, and that frame adds nothing.
TEST(EventSteps, RaisePastTheRecord) {
    play({"stage-q-01", 0x8010BBFC, {self}, {{spawned_object_ptr_a, record_a}, {self.s16(0x36), 100}}},
         {
             {"not past the record's z, left in v1",
              {{phase, 0}, {record_a_half_30, 100}},
              {},
              {},
              only({{record_a_half_30, 132}}) + Values{v1, 100},
              0},
             {"past it: +4 = 2 with a call of resident_80074590",
              {{phase, 0}, {record_a_half_30, 101}},
              {},
              {{resident_80074590, 55, 22, 0, with({{record_a_byte_4, 2}, {phase, 1}})}},
              only({{phase, 1}, {record_a_byte_4, 2}, {record_a_half_30, 133}}),
              0},
             {"the halves compare signed",
              {{phase, 0}, {record_a_half_30, 0x8000}},
              {},
              {},
              only({{record_a_half_30, 0x8020}}),
              0},
             {"raised until its byte +4 reads 3",
              {{phase, 1}, {record_a_byte_4, 2}, {record_a_half_30, 200}},
              {},
              {},
              only({{record_a_half_30, 232}}),
              0},
             {"byte +4 reads 3", {{phase, 1}, {record_a_byte_4, 3}, {record_a_half_30, 200}}, {}, {}, only(), 1},
         });
}

// A failed spawn leaves 0 in its word; the steps go on as before, but write nothing through it.
TEST(EventSteps, WriteNothingThroughAnEmptySpawnWord) {
    // A zero word makes +0x30 of its record fall on address 0x30. That half is given as 0 so that
    // a write through the word would show up as a change. With +0x36 at -1 the 0 found there
    // counts as past, which carries 0x8010BBFC into phase 1 without a record.
    const Values empty{{spawned_object_ptr_a, 0}, {spawned_object_ptr_b, 0}, {mem.u16(0x30), 0}, {self.s16(0x36), -1}};
    play({"stage-q-01", 0x8010BA24, {self}, empty},
         {{"raising", {{phase, 1}, {countdown, 5}}, {}, {}, only({{countdown, 4}}), 0}});
    // resident_8003116C has no answer here, so the spawn word stays at 0 and does not appear among
    // the stores. The countdown and the byte at +0x1FE run just as they do with a record.
    play({"stage-q-01", 0x8010BB20, {self}, empty}, {
                                                        {"replacing",
                                                         {phase, 0},
                                                         {},
                                                         {resident_8003116C, resident_80074590},
                                                         only({{phase, 1}, {byte_1FE, 1}, {countdown, 90}}),
                                                         0},
                                                        {"the countdown's end",
                                                         {{phase, 1}, {countdown, 0}, {byte_1FE, 1}},
                                                         {},
                                                         {},
                                                         only({{countdown, 0xFFFF}, {byte_1FE, 0}}),
                                                         1},
                                                    });
    play({"stage-q-01", 0x8010BBFC, {self}, empty},
         {
             {"passing", {phase, 0}, {}, {resident_80074590}, only({{phase, 1}}), 0},
             {"waiting", {phase, 1}, {}, {}, only(), 0},
         });
}

// Each frame moves both links by 64 in opposite directions, and only the first link decides the
// end. The frame that finds it at 0 makes the closing call and leaves the second link alone.
TEST(EventSteps, LowersTheFirstLinkAndRaisesTheSecondUntilTheFirstIsAt0) {
    play({"stage-q-01", 0x8010BC9C, {self}, {{self.u32(0xC4), first_link}, {self.u32(0xC8), second_link}}},
         {
             {"lowers the first and raises the second",
              {{first_link.u16(0x0A), 2048}, {second_link.u16(0x0A), 2048}},
              {},
              {},
              only({{first_link.u16(0x0A), 1984}, {second_link.u16(0x0A), 2112}}),
              0},
             {"the first link at 0", {first_link.u16(0x0A), 0}, {}, {{resident_80074590, 24, -12, 0}}, only(), 1},
         });

    // From 2048 the first link needs 2048 / 64 = 32 frames to reach 0 and one more to be found
    // there, hence 33. The second link gains 32 * 64 = 2048 and stops at 4096.
    Machine machine("stage-q-01");
    machine.given({{self.u32(0xC4), first_link},
                   {self.u32(0xC8), second_link},
                   {first_link.u16(0x0A), 2048},
                   {second_link.u16(0x0A), 2048}});
    int frames = 1;
    while (machine.call(0x8010BC9C, self) == 0) ASSERT_LT(++frames, 100);
    EXPECT_EQ(frames, 33);
    EXPECT_EQ(machine[second_link.u16(0x0A)], 4096);
}

}  // namespace
}  // namespace test
