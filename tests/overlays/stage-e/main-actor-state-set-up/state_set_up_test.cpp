/*
 * Two routines set up and take down a state of the main actor, and both branch on the variant byte
 * at 0x800BF817. The first stores 0x24 in byte +5, raises progress_800BF816 and, for some
 * variants, loads data; the second clears what was raised and picks the value of byte +6. Fields
 * are seeded with values unlike the expected ones, so an omitted store shows up as a difference.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_actor{0x800E7E80};
constexpr Address resident_80054198 = 0x80054198, resident_80044BD4 = 0x80044BD4, resident_80074F24 = 0x80074F24,
                  resident_800782F0 = 0x800782F0;
// The address of byte_1EC is main_actor + 0x1EC (0x800E7E80 + 0x1EC = 0x800E806C), so it is a
// field of the same record written as a plain address.
constexpr Place progress_800BF816 = mem.u8(0x800BF816), variant_number = mem.u8(0x800BF817),
                area_number = mem.u8(0x800BF870), scratch_1F80019C = mem.u8(0x1F80019C),
                scratch_1F800184 = mem.u32(0x1F800184), scratch_1F800210 = mem.u16(0x1F800210),
                byte_1EC = mem.u8(0x800E806C), byte_16B = main_actor.u8(0x16B), heading_140 = main_actor.u16(0x140);

// The 0x11 and 9 are there to survive: variant 2 leaves byte_1EC at 0x11, and variants 1 and 4,
// which load nothing, leave scratch_1F80019C at 9.
const Values before{
    {area_number, 4}, {scratch_1F800184, 1}, {heading_140, 0x900}, {byte_1EC, 0x11}, {scratch_1F80019C, 9}};
// Writes common to the five variants. Bytes +5 and +6 become 0x24 and 0, though variant 5 then
// ends with 5 in +6, and the 0x900 is heading_140 copied to scratch_1F800210.
const Values entered{{main_actor.u8(5), {0x24, 0}},
                     {progress_800BF816, 1},
                     {scratch_1F800184, 0},
                     {byte_16B, 8},
                     {scratch_1F800210, 0x900}};

// The scratch byte must already be 3 when the load is called and back at 0 by the next call, so
// the checks are tied to the moment of each call and not just to the final memory.
Calls loaded(int number) {
    return {{resident_80044BD4, 0x8010BAA4, number, 0, 3, with({scratch_1F80019C, 3})},
            {resident_80074F24, 4, with({scratch_1F80019C, 0})}};
}

TEST(MainActorStateSetUp, WithTheProgressFlagRaisedActsOnTheVariantByte) {
    play({"stage-e-01", 0x8010AD08, {}, before},
         {
             {"variant byte 0",
              {},
              {},
              {{resident_80054198, main_actor}, loaded(0x1A)},
              only({entered, {byte_1EC, 0x80}, {scratch_1F80019C, 0}})},
             {"variant byte 2",
              {variant_number, 2},
              {},
              {{resident_80054198, main_actor}, {resident_800782F0, 4, 3}, loaded(0x16)},
              only({entered, {scratch_1F80019C, 0}})},
             {"variant byte 5",
              {variant_number, 5},
              {},
              {resident_80054198, loaded(0x18)},
              only({entered, {main_actor.u8(6), 5}, {byte_1EC, 0x80}, {scratch_1F80019C, 0}})},
             {"variant byte 1",
              {variant_number, 1},
              {},
              {{resident_80054198, main_actor}, {resident_80074F24, 4}},
              only({entered, {byte_1EC, 0x80}})},
             {"variant byte 4",
              {variant_number, 4},
              {},
              {resident_80054198, resident_80074F24},
              only({entered, {byte_1EC, 0x80}})},
         });
}

TEST(MainActorStateSetUp, WithTheProgressFlagClearedActsOnTheVariantByte) {
    // Byte +5 stays in state 0x24 here while the other four fields drop to 0. Byte +6 depends on
    // the variant: 6 for variant 4, 5 for variant 5, and 0 for variant 2 even when it starts at 3.
    const Values left{
        {main_actor.u8(5), 0x24}, {progress_800BF816, 0}, {scratch_1F800184, 0}, {byte_16B, 0}, {byte_1EC, 0}};
    play({"stage-e-01",
          0x8010BAE4,
          {},
          {{progress_800BF816, 1}, {scratch_1F800184, 1}, {byte_16B, 8}, {byte_1EC, 0x80}}},
         {
             {"variant byte 4",
              {variant_number, 4},
              {},
              {{resident_80054198, main_actor}},
              only({left, {main_actor.u8(6), 6}}),
              0x1F800000},
             {.name = "variant byte 5",
              .given = {variant_number, 5},
              .calls = {resident_80054198},
              .holds = only({left, {main_actor.u8(6), 5}}),
              .accesses = {etc, store(byte_1EC, 0), load(frame(32).u32(24)), load(frame(32).u32(20)),
                           load(frame(32).u32(16)), store(scratch_1F800184, 0)}},  // the last store after the reloads
             {"variant byte 2",
              {{variant_number, 2}, {main_actor.u8(6), 3}},
              {},
              {resident_80054198},
              only({left, {main_actor.u8(6), 0}})},
         });
}

}  // namespace
}  // namespace test
