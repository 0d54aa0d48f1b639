/*
 * Covers two walks over object lists: one hands objects to a contact routine chosen by kind, the
 * other looks for the first object that a resident routine accepts and binds the moving record to
 * it. Both take list and count from fixed addresses and count down in object_pass_cursor. The
 * helpers build a full list, and the rows then disable, change or lengthen it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record moving_record = record(0), first = record(1), second = record(2), third = record(3),
                 reference_c0 = record(4), reference_c4 = record(5), list = record(6), earlier = record(7);
constexpr Address range_and_angle_contact_at_placement = 0x801097FC, resident_8001F650 = 0x8001F650,
                  margined_cylinder_contact = 0x80109C00, resident_80024BD8 = 0x80024BD8;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), bind_candidate_ptr = mem.u32(0x1F800080);

/// Three objects in list A of the second descriptor, each with its two reference records.
Values listed_a(u8 first_kind, u8 second_kind, u8 third_kind) {
    Values values{{mem.u32(0x1F800148), list}, {mem.u8(0x1F800150), 3}, {list.u32(0), {first, second, third}}};
    for (const auto& [object, kind] : {std::pair{first, first_kind}, {second, second_kind}, {third, third_kind}})
        values += {{object.u8(0), 1}, {object.u8(2), kind}, {object.u32(0xC0), {reference_c0, reference_c4}}};
    return values;
}

TEST(ObjectPass, HandsEachActiveObjectOfTheContactKindsToItsContact) {
    // For kind 23, +0x47 at 2 picks the other of two routines. Kind 19 takes its reference record
    // from +0xC4, kind 23 from +0xC0. A nonzero byte +0 is not enough to be active: 0xFE, with
    // every bit but the lowest set, is passed over. The cursor steps down before the call and is
    // read again after it, so setting it to 3 during the first call allows three more objects, up
    // to the fourth pointer at list offset 12.
    play({"stage-j-01", 0x8010A8A0, {moving_record}, listed_a(19, 23, 23)},
         {
             {"all three",
              {second.u8(0x47), 2},
              {},
              {{margined_cylinder_contact, moving_record, first, reference_c4},
               {range_and_angle_contact_at_placement, moving_record, second, reference_c0},
               {resident_8001F650, moving_record, third, reference_c0}},
              only({object_pass_cursor, 0})},
             {"inactive and other kinds pass",
              {{first.u8(0), 0xFE}, {second.u8(2), 18}},
              {},
              {{resident_8001F650, moving_record, third, reference_c0, with({object_pass_cursor, 0})}},
              {}},
             {"a contact that ends the walk",
              {},
              {margined_cylinder_contact, sets({object_pass_cursor, 0}, 0)},
              {margined_cylinder_contact},
              only({object_pass_cursor, 0})},
             {"a contact that lengthens it",
              {{list.u32(12), first}},
              {margined_cylinder_contact, {sets({object_pass_cursor, 3}, 0), 0}},
              {margined_cylinder_contact, resident_8001F650, resident_8001F650, margined_cylinder_contact},
              {}},
             {"an empty list", {mem.u8(0x1F800150), 0}, {}, {}, only({object_pass_cursor, 0})},
         });
}

/// Three objects in list B of the second descriptor, each of kind 23, with radii of 50, 60 and 70.
Values listed_b() {
    // The values `earlier` and 7 act as marks: a search that accepts nothing leaves them, and a
    // successful one replaces both.
    Values values{{mem.u32(0x1F80014C), list},   {mem.u8(0x1F800152), 3},       {list.u32(0), {first, second, third}},
                  {moving_record.s16(0x80), 90}, {bind_candidate_ptr, earlier}, {moving_record.u8(0x15C), 7}};
    int radius = 50;
    for (const Record object : {first, second, third}) {
        values += {{object.u8(0), 1}, {object.u8(2), 23}, {object.u32(0xC0), reference_c0}, {object.s16(0x80), radius}};
        radius += 10;
    }
    return values;
}

TEST(BindSearch, ReadiesTheRecordForTheFirstObjectThatResident80024BD8Accepts) {
    // +0x152 gets the two radii less 12: 90 + 60 - 12 = 138. The cursor is 0 although the third
    // object was not tried, because an acceptance ends the walk.
    const Values bound_to_second{{second.u8(0x29), 1},         {moving_record.u8(0x164), 1},
                                 {moving_record.u8(0x15C), 0}, {bind_candidate_ptr, second},
                                 {object_pass_cursor, 0},      {moving_record.s16(0x152), 138}};
    // The result matches what bind_candidate_ptr holds at the end, so a search without success
    // returns the earlier candidate, not null. The sum for +0x152 keeps its low 16 bits: 0x7FF0 +
    // 50 - 12 = 32790, which reads back as -32746.
    play({"stage-j-01", 0x8010A988, {moving_record}, listed_b()},
         {
             {"the second accepts",
              {},
              {resident_80024BD8, {0, 1}},
              {{resident_80024BD8, moving_record, first, reference_c0},
               {resident_80024BD8, moving_record, second, reference_c0}},
              only(bound_to_second),
              second},
             {"the first passed over",
              {{first.u8(0), 0}},
              {resident_80024BD8, 1},
              {{resident_80024BD8, moving_record, second, reference_c0}},
              only(bound_to_second),
              second},
             {"objects whose +0x47 is 2 and other kinds are no candidates",
              {{first.u8(0x47), 2}, {second.u8(2), 19}},
              {resident_80024BD8, 1},
              {{resident_80024BD8, moving_record, third, reference_c0}},
              {{bind_candidate_ptr, third}, {moving_record.s16(0x152), 148}},
              third},
             {"none accepts",
              {},
              {},
              {resident_80024BD8, resident_80024BD8, resident_80024BD8},
              only({object_pass_cursor, 0}),
              earlier},
             {"an empty list", {mem.u8(0x1F800152), 0}, {}, {}, only({object_pass_cursor, 0}), earlier},
             {"a bind_radius past 16 bits",
              {{moving_record.s16(0x80), 0x7FF0}},
              {resident_80024BD8, 1},
              {resident_80024BD8},
              {{moving_record.s16(0x152), u16(0x7FF0 + 50 - 12)}},
              first},
         });
}

}  // namespace
}  // namespace test
