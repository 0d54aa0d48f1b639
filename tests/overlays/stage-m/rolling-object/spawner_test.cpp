/*
 * Plays the routine at 0x801175B8 on prepared memory and checks the record it fills, the calls it
 * makes and the bytes it changes. After the allocation, a1 picks between two paths. On the free
 * path an offset goes through resident_800844C0, the result is added to the linked record's
 * position, and the object is counted. On the measured path the calling record's own position is
 * copied and the count stays as it was. When the allocation returns 0, the routine returns 0 and
 * changes nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record calling_record = record(0), linked_record = record(1), new_record = record(2);
constexpr Address spawn_rolling_object = 0x801175B8, resident_actor_alloc_alt = 0x8007A980,
                  resident_800844C0 = 0x800844C0;
constexpr Place spawned_object_count = mem.u8(0x1F80025A), scratch_1F8000C8 = mem.s16(0x1F8000C8);

// The third sum overflows: 0xFFF0 + 0x20 is 0x10010, of which the new record keeps 0x10. The
// calling record's position is the halfwords at 0x2E, 0x32 and 0x36, so the zeros between 11, 22
// and 33 fill the halves in between.
const Values placed{{calling_record.u32(0xE4), linked_record},
                    {linked_record.u16(0x2C), {1000}},
                    {linked_record.u16(0x30), {200}},
                    {linked_record.u16(0x34), {0xFFF0}},
                    {calling_record.u16(0x2E), {11, 0, 22, 0, 33}},
                    {calling_record.u8(0x2A), 7},
                    {spawned_object_count, 4}};
const Values made_as_rolling_object{{new_record.u32(0x1C), 0x80116F00}, {new_record.u8(2), 0x4F}};
const Calls free_calls{{resident_actor_alloc_alt, 1, 2, 0},
                       {resident_800844C0, linked_record + 0x18, halves({-500, 0, 0}), 0x1F8000C8}};
// The turned offset is added to the linked record's halfwords: 1000 + 40 = 1040 and 200 - 5 = 195.
const Answers turned_by_frame{{resident_actor_alloc_alt, new_record},
                              {resident_800844C0, sets({scratch_1F8000C8, {40, -5, 0x20}})}};

TEST(RollingObjectSpawner, PlacesFreeAndMeasuredObjects) {
    // An a1 of 0x100 still takes the free path, so its higher bits do not count in the choice. The
    // direction is tested as a whole word: 0x100 has a zero low byte and still gives -256 and a
    // flag of 1.
    play({"stage-m", spawn_rolling_object, {calling_record, 0, 0}, placed, turned_by_frame},
         {
             {.name = "a free object starts along the frame, with the 16-bit sums, and is counted",
              .given = {a1, 0x100},
              .calls = free_calls,
              .holds = only({made_as_rolling_object,
                             {new_record.u8(3), 0},
                             {new_record.u16(0x2E), 1040},
                             {new_record.u16(0x32), 195},
                             {new_record.u16(0x36), 0x10},
                             {new_record.s16(0x44), 256},
                             {new_record.u8(0xBE), 0},
                             {new_record.u8(0x2A), 7},
                             {spawned_object_count, 5},
                             {mem.s16(0x1F8000C0), {-500, 0, 0}},
                             {scratch_1F8000C8, {40, -5, 0x20}}}),
              .result = new_record},
             {.name = "any nonzero direction word gives the negative direction",
              .given = {{a1, 0}, {a2, 0x100}},
              .calls = free_calls,
              .holds = {{new_record.s16(0x44), -256}, {new_record.u8(0xBE), 1}, {spawned_object_count, 5}},
              .result = new_record},
             {.name = "a measured object is put at the calling record's position and is not counted",
              .given = {{a1, 0x201}, {a2, 1}},
              .answers = {resident_actor_alloc_alt, new_record},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only({made_as_rolling_object,
                             {new_record.u8(3), 1},
                             {new_record.u16(0x2E), 11},
                             {new_record.u16(0x32), 22},
                             {new_record.u16(0x36), 33},
                             {new_record.u8(0x2A), 7}}),
              .result = new_record},
             {.name = "no record",
              .answers = {resident_actor_alloc_alt, 0},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only(),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
