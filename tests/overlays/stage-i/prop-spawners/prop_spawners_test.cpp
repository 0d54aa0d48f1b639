/*
 * Checks the routines that allocate a prop record and those that fill one in. The spawner tests
 * make the allocator answer a fixed record or 0, then compare the fields written and the value
 * returned. The set-up tests run a routine on an existing record and compare its resident calls
 * and the fields it leaves. Some fields are also checked at the moment of a call, which fixes the
 * order of store and call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), spawned = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_8004D688 = 0x8004D688, resident_80051B70 = 0x80051B70,
                  resident_80077B38 = 0x80077B38, resident_80074590 = 0x80074590;
constexpr Word prop_behaviour = 0x8011187C;  // stage I: "the companions' behaviour routine"
constexpr Place behaviour_word = spawned.u32(0x1C), type = spawned.u8(3);

// Both modules hold every routine of the family at the same address.
const char* const holders[] = {"stage-i-01", "stage-i-02"};

// The second argument is 0x1FF, and only its low byte 0xFF reaches +0x5E. The parent goes into the
// record, while the allocator gets 0 as its first argument. When the allocator answers 0, the
// empty only() demands that no field is written through that null record.
TEST(PropSpawners, Type0PropKeepsItsParentRecordAndOneByteOfMode) {
    for (const char* module : holders) {
        play(
            {module, 0x80111E0C, {parent, 0x1FF}, {}, {resident_actor_alloc, spawned}},
            {
                {"made",
                 {},
                 {},
                 {{resident_actor_alloc, 0, 3, 3, 16}},
                 only({{behaviour_word, prop_behaviour},
                       {type, 0},
                       {spawned.u8(0x5E), 0xFF},
                       {spawned.u32(0x10), parent}}),
                 spawned},
                {.name = "the allocator answers 0", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0},
            });
    }
    // A parent of 0 is stored like any other: the planted 0xEEEEEEEE has to turn into 0.
    play({"stage-i-01", 0x80111E0C, {0, 7}, {{spawned.u32(0x10), 0xEEEEEEEE}}, {resident_actor_alloc, spawned}},
         {{.name = "no parent", .holds = {{spawned.u32(0x10), 0}, {spawned.u8(0x5E), 7}}, .result = spawned}});
}

TEST(PropSpawners, EachWritesItsTypeAndAnswersTheRecordOrOne) {
    struct Spawner {
        Address entry;
        // made is the result on success: the first routine answers the new record, the other four
        // a plain 1. All five answer 0 when allocation fails, so a caller can test for nonzero but
        // can't use the 1 as a pointer.
        Word alloc_a1, type, made;
    };
    const Spawner spawners[] = {
        {0x80112350, 0, 3, spawned}, {0x8011243C, 0, 4, 1}, {0x8011254C, 1, 5, 1},
        {0x801126E0, 1, 6, 1},       {0x80112774, 0, 7, 1},
    };
    for (const char* module : holders) {
        for (const Spawner& spawner : spawners) {
            SCOPED_TRACE(spawner.entry);
            // Only the type 6 spawner makes a second call. with() checks that type already holds 6
            // when resident_8004D688 is entered, so the store can't move behind that call.
            const Calls made =
                spawner.entry == 0x801126E0
                    ? Calls{{resident_actor_alloc, self, 1, 3, 16}, {resident_8004D688, 0x53, 1, with({{type, 6}})}}
                    : Calls{{resident_actor_alloc, self, spawner.alloc_a1, 3, 16}};
            play({module, spawner.entry, {self}}, {
                                                      {"made",
                                                       {},
                                                       {resident_actor_alloc, spawned},
                                                       made,
                                                       only({{behaviour_word, prop_behaviour}, {type, spawner.type}}),
                                                       spawner.made},
                                                      {"the allocator answers 0: nothing written, no further call",
                                                       {},
                                                       {resident_actor_alloc, 0},
                                                       {{resident_actor_alloc, self, spawner.alloc_a1}},
                                                       only(),
                                                       0},
                                                  });
        }
    }
}

TEST(PropSetUps, SpriteSetUpsStoreTheResourceBeforeTheCallAndCloseAfter) {
    struct SpriteSetUp {
        // resource is the address of a word, not the word itself: the routine loads it and keeps
        // the value at +0x3C. table and a2 become the second and third arguments of
        // resident_80077B38.
        Address entry, resource, table;
        Word a2;
    };
    const SpriteSetUp set_ups[] = {
        {0x80112394, 0x800ECF80, 0x8011FC38, 2},
        {0x80112488, 0x800ECF58, 0x80017334, 356},
        {0x801127C0, 0x800ECF80, 0x8011FC38, 1},
    };
    for (const char* module : holders) {
        for (const SpriteSetUp& set_up : set_ups) {
            SCOPED_TRACE(set_up.entry);
            // The record is filled with 0xEE first, so the zeros at +0x5C, +0x5A and +0x47 must
            // come from the routine. The word at +0x3C is checked inside the call as well as at
            // the end.
            play({module, set_up.entry, {self}, {{mem.u32(set_up.resource), 0x80123450}, fill(self, 0x100, 0xEE)}},
                 {{"set up",
                   {},
                   {},
                   {{resident_80077B38, self, set_up.table, set_up.a2, with({{self.u32(0x3C), 0x80123450}})}},
                   {},
                   any,
                   {{self.u32(0x3C), 0x80123450},
                    {self.u16(0x5C), 0},
                    {self.u8(0x0B), 16},
                    {self.u16(0x5A), 0},
                    {self.u8(0x47), 0}}}});
        }
    }
}

TEST(PropSetUps, TheGatedSetUpCallsOnlyFromByte871At4) {
    const Place progress_871 = mem.u8(0x800BF871);
    const Values written{{self.u8(0xBF), 1}, {self.u16(0x50), 0}, {self.u8(0x46), 1}, {self.u16(0x5A), 0x345}};
    // The byte is compared unsigned: 3 writes lifecycle 3 and makes no call, while 4 and 255 both
    // go on to the set-up. There +0x5A gets a copy of +0x56, here 0x345, and the 9 planted at
    // +0x50 becomes 0.
    play({"stage-i-01", 0x801120BC, {self}, {{self.u16(0x56), 0x345}, {self.u16(0x50), 9}}},
         {
             {"0x800BF871 at 3: lifecycle 3 at once", {progress_871, 3}, {}, {}, only({self.u8(4), 3})},
             {"0x800BF871 at 4", {progress_871, 4}, {}, {{resident_80051B70, self, 12, 11}}, {}, any, written},
             {"0x800BF871 at 255 counts as above",
              {progress_871, 255},
              {},
              {{resident_80051B70, self, 12, 11}},
              {},
              any,
              written},
         });
}

TEST(PropSetUps, SetUpsOn80051B70WriteTheirFieldsInOrder) {
    // Each coordinate is a 32-bit word with its fraction in the low half, here at +0x2C, +0x30 and
    // +0x34, and its whole part two bytes above. The set-up stores whole parts only, so the
    // planted fractions must come through unchanged.
    const Values fractions{{self.u16(0x2C), 0x1111}, {self.u16(0x30), 0x2222}, {self.u16(0x34), 0x3333}};
    play({"stage-i-02", 0x80112218, {self}}, {{"the four halves from +0x80",
                                               {},
                                               {},
                                               {{resident_80051B70, self, 12, 10}},
                                               {},
                                               any,
                                               {{self.u8(0), 1},
                                                {self.u16(0x80), 160},
                                                {self.u16(0x82), 320},
                                                {self.u16(0x84), 400},
                                                {self.u16(0x86), 400}}}});
    // The 0xFA40 at +0x32 is -1472 as a signed half. +0x60 must already be 0 when
    // resident_80074590 is called.
    play({"stage-i-01", 0x80112598, {self}, fractions},
         {{"put at its position, the fractions kept, then its call of resident_80074590",
           {},
           {},
           {{resident_80051B70, self, 12, 8}, {resident_80074590, 28, -15, -50, with({{self.s16(0x60), 0}})}},
           fractions,
           any,
           {{self.u16(0x2E), 17581},
            {self.u16(0x32), 0xFA40},
            {self.u16(0x36), 7641},
            {self.u16(0x54), 0},
            {self.u16(0x56), 0},
            {self.u16(0x58), 0},
            {self.u16(0x60), 0}}}});
    play({"stage-i-01", 0x8011273C, {self}}, {{"plain",
                                               {},
                                               {},
                                               {{resident_80051B70, self, 12, 41}},
                                               {},
                                               any,
                                               {{self.u16(0x54), 0}, {self.u16(0x56), 0}, {self.u16(0x58), 0}}}});
}

}  // namespace
}  // namespace test
