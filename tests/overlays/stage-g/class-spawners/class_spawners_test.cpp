/*
 * Tests four spawn routines by entry address: each asks a resident allocator for a record and
 * fills it in, or answers 0 when the allocator does. Three share one table-driven test, since they
 * differ in entry, allocator arguments, stored constants and two optional writes. The fourth also
 * sets a position and answers 1 instead of the new record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1);
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_actor_alloc = 0x80072DDC;

// The allocator's record comes with flag bits, a parent, a lifecycle and a position of its own.
const Values handed{{made.u8(0x28), 0x15}, {made.u32(0x10), 0x1234}, {made.u8(4), 2}, fill(made + 0x2C, 12, 0xEE)};

// alloc_a0 and alloc_a1 are the first two allocator arguments (the third is 0 in each row); kind
// is expected at +2 of the new record and driver at +0x1C.
struct Family {
    const char* name;
    Address entry;
    s32 alloc_a0, alloc_a1;
    u8 kind;
    u32 driver;
    bool writes_parent, sets_bit_0x80;
};

TEST(ClassSpawners, FamilyMakesItsRecordOrNothing) {
    for (const Family& spawner : {
             Family{"five-part mover", 0x8011B8AC, 3, 4, 37, 0x8011B5C4, true, false},
             Family{"hopping object", 0x8011BF84, 1, 4, 40, 0x8011BE48, true, true},
             Family{"two-variant object", 0x8011C94C, 3, 9, 1, 0x8011C52C, false, true},
         }) {
        SCOPED_TRACE(spawner.name);
        // The second argument 0x1234 is cut to its low byte, so +3 gets 0x34.
        Values written{{made.u8(2), spawner.kind}, {made.u8(3), 0x34}, {made.u32(0x1C), spawner.driver}};
        if (spawner.writes_parent) written = written + Values{{made.u32(0x10), self}};
        // The bit is ORed into what the allocator handed over: 0x15 | 0x80 = 0x95.
        if (spawner.sets_bit_0x80) written = written + Values{{made.u8(0x28), 0x95}};
        play({"stage-g-01", spawner.entry, {self, 0x1234}, handed},
             {
                 {"only the variant's low byte",
                  {},
                  {resident_actor_alloc_alt, made},
                  {{resident_actor_alloc_alt, spawner.alloc_a0, spawner.alloc_a1, 0}},
                  only(written),
                  made},
                 {"none free",
                  {},
                  {resident_actor_alloc_alt, 0},
                  {{resident_actor_alloc_alt, spawner.alloc_a0, spawner.alloc_a1, 0}},
                  only(),
                  0},
             });
    }
}

TEST(ClassSpawners, SwingingObjectStandsAtItsPoint) {
    // The three s16 stores are the upper halves of the words at +0x2C, +0x30 and +0x34; the low
    // halves are not listed, so they keep the 0xEE filling. The 3 at +3 comes from the caller's
    // +0x5E.
    play({"stage-g-01", 0x8011AAC0, {self}, {handed, {self.u8(0x5E), 3}}},
         {
             {"placed by its integer halves",
              {},
              {resident_actor_alloc, made},
              {{resident_actor_alloc, 0, 0x81, 4, 36}},
              only({{made.s16(0x2E), 3540},
                    {made.s16(0x32), -2090},
                    {made.s16(0x36), 6050},
                    {made.u32(0x1C), 0x8011A8D4},
                    {made.u8(3), 3}}),
              1},
             {"none free", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

}  // namespace
}  // namespace test
