/*
 * Checks how one acting object is tested against the objects of a list, and how the first contact
 * is recorded in acting, in the touched object and in contact_object_ptr. The object's type
 * selects a block through a jump table, and some contacts are recorded by separate marker
 * routines, which the second test calls directly. A contact ends the walk by zeroing
 * object_pass_cursor, and the walk returns whatever contact_object_ptr then holds.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address acting_against_list_b = 0x80113DD8, mark_part_2_or_3_contact = 0x80114290,
                  mark_part_0_contact = 0x8011415C, mark_contact_with_vertical_offset = 0x80114320,
                  test_support_contact = 0x80111A00, resident_80024BD8 = 0x80024BD8, resident_80024338 = 0x80024338;
constexpr Place contact_object_ptr = mem.u32(0x1F800080), contact_kind = acting.u8(0x164), byte_15C = acting.u8(0x15C),
                push_value = acting.s16(0x152), offset_value = acting.s16(0x156);
// The names run one ahead of the part numbers here: part is part 0, p2 is part 1, p3 is part 2 and
// p4 is part 3.
constexpr Record p2 = record(20), p3 = record(21), p4 = record(22);

// The second object has type 0, and slot 0 holds 0x80114088, the block that makes no test, so the
// expected calls come from first alone. Type 3 fills slot 0x80109640 + 12 = 0x8010964C.
Values handler_for(int type, Address block) {
    return {listed(list_1b, {first, second}),
            active(first, type),
            active(second, 0),
            {mem.u32(0x80109640 + 4 * type), block},
            {first.u32(0xC0), {part, p2, p3, p4}},
            {mem.u32(0x80109640), 0x80114088}};
}

TEST(ListBContacts, TheFirstObjectTouchedIsMarked) {
    // The limit is exact: 530 - 30 = 500 is not below acting's 500 and marks, while 529 - 30 = 499
    // does not, although the contact test answered 1. The push is -(30 + 20) = -50, from the two
    // +0x80 values. Without a mark contact_object_ptr keeps third, and third is returned.
    play({"stage-d-05",
          acting_against_list_b,
          {acting},
          {handler_for(3, 0x80113F84), {first.s16(0x80), 30}, {acting.s16(0x80), 20}}},
         {
             {"part 1's x less the radius not below the x",
              {{p2.s32(0x2C), 530}, {acting.s16(0x2E), 500}},
              {resident_80024BD8, 1},
              {{resident_80024BD8, acting, first, p2}},
              {{offset_value, 20},
               {contact_kind, 2},
               {contact_object_ptr, first},
               {push_value, -50},
               {object_pass_cursor, 0}},
              first},
             {"not when it is below",
              {{p2.s32(0x2C), 529}, {acting.s16(0x2E), 500}, {contact_object_ptr, third}},
              {resident_80024BD8, 1},
              {resident_80024BD8},
              {{contact_kind, 0}, {object_pass_cursor, 0}},
              third},
             {"not while +0x147 is set", {acting.u8(0x147), 1}, {resident_80024BD8, 1}, {etc}, {contact_kind, 0}},
         });
    // Part 3 is tried when part 2 misses and bit 1 of the object's +0x60 is set. It sets byte_15C
    // to 1 and the mark to 0x81, where part 2 leaves 0 and 1. In the second case the answer itself
    // zeroes object_pass_cursor, because this way relies on the contact test to end the walk.
    play({"stage-d-05", acting_against_list_b, {acting}, handler_for(5, 0x80113E84)},
         {
             {"part 3",
              {first.u16(0x60), 2},
              {test_support_contact, {0, 1}},
              {{test_support_contact, acting, first, p3}, {test_support_contact, acting, first, p4}},
              {{contact_object_ptr, first}, {byte_15C, 1}, {contact_kind, 1}, {first.u8(0x29), 0x81}}},
             {"part 2 leaves the end to the test",
              {},
              {test_support_contact, sets({object_pass_cursor, 0}, 1)},
              {test_support_contact},
              {{byte_15C, 0}, {contact_kind, 1}, {first.u8(0x29), 1}}},
         });
    // The walk starts at part 2 and leaves out the last part: with five parts it tests 2 and 3 but
    // not 4. A part whose +0x16 is above 0 stops it before that part is tested.
    play({"stage-d-05", acting_against_list_b, {acting}, {handler_for(7, 0x8011402C), {first.u8(8), 5}}},
         {
             {"the parts from 2 while their state +0x16 is not above 0",
              {p4.s16(0x16), 1},
              {},
              {{resident_80024BD8, acting, first, p3}}},
             {"five parts test two",
              {},
              {},
              {{resident_80024BD8, acting, first, p3}, {resident_80024BD8, acting, first, p4}}},
             {"handler 7 marks the contact",
              {},
              {resident_80024BD8, 1},
              {{resident_80024BD8, acting, first, p3}},
              {{contact_kind, 5}, {byte_15C, 1}, {contact_object_ptr, first}}},
         });
    // Both cases preset contact_object_ptr to show that a walk without a contact neither clears
    // nor replaces it; the old pointer is what the caller gets back.
    play({"stage-d-05", acting_against_list_b, {acting}, {handler_for(0, 0x80114088), {contact_object_ptr, third}}},
         {
             {"no handler", {}, {}, {}, {object_pass_cursor, 0}, third},
             {"an empty list", {mem.u8(list_1b.count), 0}, {}, {}, {object_pass_cursor, 0}, third},
         });
}

TEST(ListBContacts, TheMarkersAsRoutines) {
    // The cursor starts at 4 so that a marker which ends the walk can be told from one which
    // leaves it alone.
    const Values given{
        {first.u32(0xC0), {part, p2, p3, p4}}, {first.s16(0x80), 30}, {acting.s16(0x80), 20}, {object_pass_cursor, 4}};
    // The return value is the mark written to +0x29: 1 for part 2, 0x81 for part 3 and 0 for no
    // contact. An answer of 2 still marks 1. The cursor is missing from the only() list of the
    // first case, so this marker does not end the walk itself.
    play({"stage-d-05", mark_part_2_or_3_contact, {acting, first}, given},
         {
             {"part 2",
              {},
              {test_support_contact, 1},
              {{test_support_contact, acting, first, p3}},
              only({{contact_object_ptr, first}, {byte_15C, 0}, {contact_kind, 1}, {first.u8(0x29), 1}}),
              1},
             {"any contact marks 1", {}, {test_support_contact, 2}, {test_support_contact}, {first.u8(0x29), 1}, 1},
             {"no part 3", {}, {}, {test_support_contact}, only(), 0},
             {"part 3",
              {first.u16(0x60), 2},
              {test_support_contact, {0, 1}},
              {test_support_contact, {test_support_contact, acting, first, p4}},
              {{byte_15C, 1}, {first.u8(0x29), 0x81}},
              0x81},
         });
    // Both outcomes return something other than 0: 0x1F800000 after a contact and 1 after a miss.
    // A caller must not read a nonzero result as a contact. The push of 38 is 12 less than 30 +
    // 20, the sum of the two +0x80 values.
    play({"stage-d-05", mark_part_0_contact, {acting, first}, given},
         {
             {"a contact",
              {},
              {resident_80024BD8, 1},
              {{resident_80024BD8, acting, first, part}},
              only({{first.u8(0x29), 1},
                    {contact_kind, 1},
                    {byte_15C, 0},
                    {contact_object_ptr, first},
                    {object_pass_cursor, 0},
                    {push_value, 38}}),
              0x1F800000},
             {"missed", {}, {}, {resident_80024BD8}, only(), 1},
         });
    // The mark goes to the object's +0x5E here and not to +0x29. The offset is first's +0x80
    // negated, -30, unless byte +3 is 1, which gives -88. The arguments 7 and 8 reach the contact
    // test unchanged.
    play({"stage-d-05", mark_contact_with_vertical_offset, {acting, first, 7, 8}, given},
         {
             {"the offset -30",
              {},
              {resident_80024338, 1},
              {{resident_80024338, acting, first, 7, 8}},
              {{offset_value, -30},
               {push_value, 38},
               {first.u8(0x5E), 1},
               {contact_kind, 1},
               {contact_object_ptr, first},
               {object_pass_cursor, 0}}},
             {"byte +3 at 1 takes the offset -88",
              {first.u8(3), 1},
              {resident_80024338, 1},
              {resident_80024338},
              {offset_value, -88}},
             {"missed", {}, {}, {resident_80024338}, only(), 1},
         });
}

}  // namespace
}  // namespace test::passes
