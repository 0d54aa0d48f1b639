#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record source = record(0), frame_record = record(1), made = record(2);
constexpr Address spawn_rolling_object = 0x801175B8, resident_actor_alloc_alt = 0x8007A980,
                  resident_800844C0 = 0x800844C0;
constexpr Place count = mem.u8(0x1F80025A), turned = mem.s16(0x1F8000C8);

const Values placed{{source.u32(0xE4), frame_record},
                    {frame_record.u16(0x2C), {1000}},
                    {frame_record.u16(0x30), {200}},
                    {frame_record.u16(0x34), {0xFFF0}},
                    {source.u16(0x2E), {11, 0, 22, 0, 33}},
                    {source.u8(0x2A), 7},
                    {count, 4}};
const Values made_as_rolling_object{{made.u32(0x1C), 0x80116F00}, {made.u8(2), 0x4F}};
const Calls free_calls{{resident_actor_alloc_alt, 1, 2, 0},
                       {resident_800844C0, frame_record + 0x18, halves({-500, 0, 0}), 0x1F8000C8}};
const Answers turned_by_frame{{resident_actor_alloc_alt, made}, {resident_800844C0, sets({turned, {40, -5, 0x20}})}};

TEST(RollingObjectSpawner, PlacesFreeAndMeasuredObjects) {
    play({"stage-m", spawn_rolling_object, {source, 0, 0}, placed, turned_by_frame},
         {
             {.name = "a free object starts along the frame, with the 16-bit sums, and is counted",
              .given = {a1, 0x100},
              .calls = free_calls,
              .holds = only({made_as_rolling_object,
                             {made.u8(3), 0},
                             {made.u16(0x2E), 1040},
                             {made.u16(0x32), 195},
                             {made.u16(0x36), 0x10},
                             {made.s16(0x44), 256},
                             {made.u8(0xBE), 0},
                             {made.u8(0x2A), 7},
                             {count, 5},
                             {mem.s16(0x1F8000C0), {-500, 0, 0}},
                             {turned, {40, -5, 0x20}}}),
              .result = made},
             {.name = "any nonzero direction word rolls it the other way",
              .given = {{a1, 0}, {a2, 0x100}},
              .calls = free_calls,
              .holds = {{made.s16(0x44), -256}, {made.u8(0xBE), 1}, {count, 5}},
              .result = made},
             {.name = "a measured object stands on the source and is not counted",
              .given = {{a1, 0x201}, {a2, 1}},
              .answers = {resident_actor_alloc_alt, made},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only({made_as_rolling_object,
                             {made.u8(3), 1},
                             {made.u16(0x2E), 11},
                             {made.u16(0x32), 22},
                             {made.u16(0x36), 33},
                             {made.u8(0x2A), 7}}),
              .result = made},
             {.name = "no record",
              .answers = {resident_actor_alloc_alt, 0},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only(),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
