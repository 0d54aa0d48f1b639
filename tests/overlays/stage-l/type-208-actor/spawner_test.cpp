/*
 * Runs the spawner at 0x80117960 with scripted answers for the two resident routines it calls, and
 * checks the record it fills in. A nonzero a1 takes the pulsing route, which copies the parent's
 * position; a1 of 0 takes the moving route, which writes the input vector, calls resident_800844C0
 * and adds the result halves to the part's position. Both routes depend on the allocator's answer,
 * since a 0 there must leave memory untouched.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), part = record(1), made = record(2);
constexpr Address spawn_type_208_actor = 0x80117960, resident_actor_alloc_alt = 0x8007A980,
                  resident_800844C0 = 0x800844C0;
constexpr Place projectile_active_flag = mem.u8(0x1F80025A), input_vector = mem.s16(0x1F8000C0),
                result_halves = mem.s16(0x1F8000C8);

// The part pointer sits at 0xE4, which is 0xC0 + 4 * 9, hence part_record 9. The third coordinate
// is chosen to overflow: 0xFFF0 + 0x20 is 0x10010, and the record must keep 0x10. The 0x55 in
// made's 0x5A is there so that the expected 0 proves a write.
const Values parent_and_part{{parent.u32(0xE4), part},
                             {part.u16(0x2C), {1000}},
                             {part.u16(0x30), {200}},
                             {part.u16(0x34), {0xFFF0}},
                             {parent.u16(0x2E), {11, 0, 22, 0, 33}},
                             {parent.u16(0x54), {0x101, 0x202, 0x303}},
                             {parent.u8(0x2A), 7},
                             {made.u16(0x5A), 0x55}};
// What both routes leave in the record: the halves at 0x54 and the byte at 0x2A come from the
// parent, while 0x5A is cleared.
const Values made_as_type_208{{made.u32(0x1C), 0x80117600},
                              {made.u8(2), 208},
                              {made.u16(0x54), {0x101, 0x202, 0x303}},
                              {made.u16(0x5A), 0},
                              {made.u8(0x2A), 7}};

// Each case overrides the shared arguments {parent, 0, 0}. The direction case passes 0x100, whose
// low byte is 0, so a test of that byte alone would wrongly give 768. The pulsing cases start with
// the flag at 0, so an unwanted write of 1 would show up against only().
TEST(Type208Spawner, PlacesMovingAndPulsingRecords) {
    play({"stage-l-01",
          spawn_type_208_actor,
          {parent, 0, 0},
          parent_and_part,
          {{resident_actor_alloc_alt, made}, {resident_800844C0, sets({result_halves, {40, -5, 0x20}})}}},
         {
             {.name = "moving: at part_record 9 plus the result halves, by 16-bit sums, and flagged",
              .calls = {{resident_actor_alloc_alt, 1, 2, 0},
                        {resident_800844C0, part + 0x18, halves({0, -112, 0}), 0x1F8000C8, with({ra, 0x80117A18})}},
              .holds = only({made_as_type_208,
                             {made.u8(3), 0},
                             {made.u16(0x2E), 1040},
                             {made.u16(0x32), 195},
                             {made.u16(0x36), 0x10},
                             {made.s16(0x44), 768},
                             {projectile_active_flag, 1},
                             {input_vector, {0, -112, 0}},
                             {result_halves, {40, -5, 0x20}}}),
              .result = made},
             {.name = "any nonzero direction flag gives -768",
              .given = {a2, 0x100},
              .holds = {{made.s16(0x44), -768}, {projectile_active_flag, 1}},
              .result = made},
             {.name = "pulsing: on the parent's own position, no resident_800844C0 call and no flag",
              .given = {{a1, 1}, {a2, 1}, {projectile_active_flag, 0}},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only({made_as_type_208,
                             {made.u8(3), 1},
                             {made.u16(0x2E), 11},
                             {made.u16(0x32), 22},
                             {made.u16(0x36), 33},
                             {made.s16(0x44), -768}}),
              .result = made},
             {.name = "the whole of a1 picks the sub-kind; only its low byte is stored",
              .given = {{a1, 0x100}, {projectile_active_flag, 0}, {made.u8(3), 9}},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only({made_as_type_208,
                             {made.u8(3), 0},
                             {made.u16(0x2E), 11},
                             {made.u16(0x32), 22},
                             {made.u16(0x36), 33},
                             {made.s16(0x44), 768}}),
              .result = made},
             {.name = "no record: nothing written, not even the vector or the flag",
              .answers = {resident_actor_alloc_alt, 0},
              .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
              .holds = only(),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
