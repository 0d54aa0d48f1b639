/*
 * Plays three small spawners that ask resident_actor_alloc for a record, store a variant and, for
 * variants 1 and 2, one field from the second argument, and finally the behaviour address
 * 0x80118240 at +0x1C. They return the new record, or 0 without any store if there is none.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record caller = record(0), made = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC;

TEST(FourVariantSpawners, FillTheVariantAndOneField) {
    const Calls asked{{resident_actor_alloc, caller, 0, 5, 3}};
    // The argument is cut to the width of its field: 0x12345 is kept as 0x2345 in the half-word at
    // +0x60, which the finish of variant 2 reads as a bit number.
    play({"stage-d-34", 0x8011884C, {caller, 0x12345}, {}, {{resident_actor_alloc, made}}},
         {{.name = "variant 2",
           .calls = asked,
           .result = made,
           .stores = {{made.u8(3), 2}, {made.u16(0x60), 0x2345}, {made.u32(0x1C), 0x80118240}}},
          {"no record", {}, {{resident_actor_alloc, 0}}, asked, only(), 0}});
    // Here the field is the mode byte at +0x5E, so 0x1FF is stored as 0xFF.
    play({"stage-d-60", 0x80118920, {caller, 0x1FF}, {}, {{resident_actor_alloc, made}}},
         {{.name = "variant 1",
           .calls = asked,
           .result = made,
           .stores = {{made.u8(3), 1}, {made.u8(0x5E), 0xFF}, {made.u32(0x1C), 0x80118240}}},
          {"no record", {}, {{resident_actor_alloc, 0}}, asked, only(), 0}});
    // Variant 0 has no such field, and the 7 passed in must not turn up anywhere in the record.
    play({"stage-d-34", 0x80118974, {caller, 7}, {}, {{resident_actor_alloc, made}}},
         {{.name = "variant 0",
           .calls = asked,
           .result = made,
           .stores = {{made.u8(3), 0}, {made.u32(0x1C), 0x80118240}}},
          {"no record", {}, {{resident_actor_alloc, 0}}, asked, only(), 0}});
}

}  // namespace
}  // namespace test
