/*
 * Checks how byte +0xBF of a record picks a variant in two stage-k routines. The spawner allocates
 * a record and stores the byte less one in it, while the switch turns the byte into an event_step
 * of 0 or 1 and a variant number of 38 or 39. The switch is tested twice: first with
 * set_up_sub_records_alone only recorded as a call, then with it really running, so that its
 * effect on a linked record shows.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1), linked_record = record(2), main = Record{0x800E7E80};
constexpr Address spawn_kind_object = 0x8010EB90, switch_variant = 0x8010EBF0, resident_actor_alloc = 0x80072DDC,
                  set_up_sub_records_alone = 0x801094B8, resident_80051B04 = 0x80051B04;
constexpr Place byte_BF = self.u8(0xBF), event_step = mem.u8(0x800BFA58);

TEST(KindFiveSpawner, MakesAnObjectWhoseVariantIsByteBFLessOne) {
    const Calls allocates{{resident_actor_alloc, self, 0, 3, 16}};
    // The new record is filled with 0xEE first, so a field the spawner leaves alone cannot pass
    // for a written one. The fill covers 0x60 bytes, which includes the variant at +0x5E. That
    // variant is a byte, so 0 - 1 is stored as 255. An allocation answer of 0 must lead to no
    // write at all and an answer of 0.
    play({"stage-k", spawn_kind_object, {self}, fill(made, 0x60, 0xEE)},
         {
             {"byte +0xBF at 3",
              {byte_BF, 3},
              {resident_actor_alloc, made},
              allocates,
              only({{made.u32(0x1C), 0x80111744}, {made.u8(3), 5}, {made.u8(0x5E), 2}}),
              1,
              {{made.u32(0x1C), 0x80111744}, {made.u8(3), 5}, {made.u8(0x5E), 2}}},
             {"byte +0xBF at 0 wraps", {byte_BF, 0}, {resident_actor_alloc, made}, allocates, {made.u8(0x5E), 255}, 1},
             {"no record", {byte_BF, 3}, {resident_actor_alloc, 0}, allocates, only(), 0},
         });
}

TEST(VariantSwitch, OnlyByteBFOneSetsEventStepToZero) {
    // event_step starts at 7, so a stored 0 is visible as a change. The values 0, 2 and 255 around
    // the special value 1 all give 1, which shows a test for equality and not a range.
    play({"stage-k", switch_variant, {self}, {event_step, 7}},
         {
             {"byte +0xBF at 1", {byte_BF, 1}, {}, {{set_up_sub_records_alone, main}}, only({event_step, 0}), 1},
             {"byte +0xBF at 0", {byte_BF, 0}, {}, {{set_up_sub_records_alone, main}}, only({event_step, 1}), 1},
             {"byte +0xBF at 2", {byte_BF, 2}, {}, {{set_up_sub_records_alone, main}}, only({event_step, 1}), 1},
             {"byte +0xBF at 255", {byte_BF, 255}, {}, {{set_up_sub_records_alone, main}}, only({event_step, 1}), 1},
         });
}

TEST(VariantSwitch, TheByteBFSetsEventStepAndTheLinkedRecordsVariant) {
    // The byte at +9 is the number of linked records and the word at +0xC0 points to the first.
    // With a count of 0, resident_80051B04 must not be called, though event_step is still written.
    const Values one_linked_record{{main.u8(9), 1}, {main.u32(0xC0), linked_record}};
    play({"stage-k", switch_variant, {self}, {}, {set_up_sub_records_alone, runs}},
         {
             {"variant 38",
              {one_linked_record + Values{byte_BF, 1}},
              {},
              {set_up_sub_records_alone, {resident_80051B04, linked_record, 38, 0}},
              {event_step, 0},
              1},
             {"variant 39",
              {one_linked_record + Values{byte_BF, 4}},
              {},
              {set_up_sub_records_alone, {resident_80051B04, linked_record, 39, 0}},
              {event_step, 1},
              1},
             {"no linked records",
              {{byte_BF, 1}, {main.u8(9), 0}},
              {},
              {set_up_sub_records_alone},
              only({event_step, 0}),
              1},
         });
}

}  // namespace
}  // namespace test
