/*
 * Tests the search at 0x8010B888, which takes a subject over the list at 0x1F80014C and asks a
 * contact test chosen by each record's type. A hit marks the record at +0x29, stores it in the hit
 * word and notes its kind in the subject. Types 1 and 17 then clear the cursor, which ends the
 * walk, while type 71 leaves the cursor to its test, so a later record can replace the hit. The
 * answer is the hit word itself, even when nothing was hit.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), first = record(1), second = record(2), third = record(3), link = record(4),
                 list = record(5), earlier = record(6);
constexpr Address resident_80024BD8 = 0x80024BD8, test_slab_end_grip = 0x8010A55C, test_support_contact = 0x8010A870;
// contact_kind becomes 1 after a hit on type 1 or 71 and 3 on type 17. byte_15C is cleared for
// types 1 and 71 only, and contact_offset is written for type 1 only.
constexpr Place cursor = mem.u8(0x1F800182), hit = mem.u32(0x1F800080), contact_kind = subject.u8(0x164),
                byte_15C = subject.u8(0x15C), contact_offset = subject.u16(0x152);

/// Three active records in the second descriptor's second list, with reaches 50, 60 and 70 and one link; the subject
/// has reach 90 and an earlier hit in the word.
Values listed(u8 first_type, u8 second_type, u8 third_type) {
    // The hit word starts at earlier, so a search without a hit is seen to return that old record
    // and not 0. Callers cannot take a nonzero answer as proof of a new hit.
    Values values{{mem.u32(0x1F80014C), list}, {mem.u8(0x1F800152), 3}, {list.u32(0), {first, second, third}},
                  {subject.s16(0x80), 90},     {hit, earlier},          {byte_15C, 7}};
    int reach = 50;
    for (const auto& [record, type] : {std::pair{first, first_type}, {second, second_type}, {third, third_type}}) {
        // Every record shares one link, so the contact calls are told apart by their second
        // argument.
        values += {{record.u8(0), 1}, {record.u8(2), type}, {record.u32(0xC0), link}, {record.s16(0x80), reach}};
        // Distinct reaches make the stored offset show which record was hit. It is both reaches
        // added, less 12: 90 + 50 - 12 = 128 for the first record and 90 + 60 - 12 = 138 for the
        // second.
        reach += 10;
    }
    return values;
}

TEST(HitSearch, MarksTheFirstRecordHitAndAnswersTheHitWord) {
    // Type 71 shows that the cursor is lowered before the test runs: from a count of 1 it is 0 by
    // then, and a test that sets it back to 1 buys one more slot, whose type-1 hit replaces the
    // first. For type 8 the answer 1 is ignored and the walk reaches the third record. The offset
    // is kept in 16 bits, so 3 + 2 - 12 = -7 is stored as 0xFFF9.
    play({"stage-o-02", 0x8010B888, {subject}, listed(1, 1, 1)},
         {
             {"a type-1 record",
              {},
              {resident_80024BD8, {0, 1}},
              {{resident_80024BD8, subject, first, link}, {resident_80024BD8, subject, second, link}},
              only({{second.u8(0x29), 1},
                    {contact_kind, 1},
                    {byte_15C, 0},
                    {hit, second},
                    {cursor, 0},
                    {contact_offset, 138}}),
              second},
             {.name = "every register is saved before the list is read",
              .answers = {resident_80024BD8, 0},
              .accesses = {save(s1), save(s4), save(ra), save(s5), save(s3), save(s2), save(s0),
                           load(mem.u32(0x1F80014C)), load(mem.u8(0x1F800152)), etc}},
             {"a type-17 record",
              listed(17, 17, 17),
              {resident_80024BD8, {0, 1}},
              {{resident_80024BD8, subject, first, link}, {resident_80024BD8, subject, second, link}},
              only({{second.u8(0x29), 1}, {contact_kind, 3}, {hit, second}, {cursor, 0}}),
              second},
             {"a type-71 test that ends the walk",
              listed(71, 71, 71),
              {test_support_contact, sets({cursor, 0}, 1)},
              {{test_support_contact, subject, first, link}},
              only({{hit, first}, {byte_15C, 0}, {contact_kind, 1}, {first.u8(0x29), 1}, {cursor, 0}}),
              first},
             {"a type-71 test that sets the cursor to 1: one more slot, past the list's end here, is examined",
              {listed(71, 1, 1), {mem.u8(0x1F800152), 1}},
              {{test_support_contact, sets({cursor, 1}, 1)}, {resident_80024BD8, 1}},
              {{test_support_contact, subject, first, link}, {resident_80024BD8, subject, second, link}},
              only({{first.u8(0x29), 1},
                    {second.u8(0x29), 1},
                    {contact_kind, 1},
                    {byte_15C, 0},
                    {hit, second},
                    {cursor, 0},
                    {contact_offset, 138}}),
              second},
             {"type-8 records never end it",
              listed(8, 8, 1),
              {test_slab_end_grip, 1},
              {{test_slab_end_grip, subject, first, link},
               {test_slab_end_grip, subject, second, link},
               {resident_80024BD8, subject, third, link}},
              only({cursor, 0}),
              earlier},
             {"no hit leaves the word",
              listed(17, 71, 1),
              {},
              {resident_80024BD8, test_support_contact, resident_80024BD8},
              only({cursor, 0}),
              earlier},
             {"inactive records and other types call nothing",
              {listed(2, 9, 72), {first.u8(0), 0xFE}, {first.u8(2), 1}},
              {},
              {},
              only({cursor, 0}),
              earlier},
             {"the offset wraps",
              {{subject.s16(0x80), 3}, {first.s16(0x80), 2}},
              {resident_80024BD8, 1},
              {resident_80024BD8},
              {{contact_offset, 0xFFF9}},
              first},
             {"an empty list", {mem.u8(0x1F800152), 0}, {}, {}, only({cursor, 0}), earlier},
         });
}

TEST(HitSearch, StoresAfterAHitInItsOwnOrder) {
    // A count of 1 keeps the cursor's stores short: 1 from the count, then 0 before the test.
    const Values alone{{mem.u8(0x1F800152), 1}};
    // Final values alone would hide the order of the stores. Types 1 and 17 mark the record first,
    // write the hit word later and clear the cursor after it, with type 1 storing the offset last.
    // Type 71 begins with the hit word, marks the record last and makes no cursor store of its own
    // after the test.
    play(
        {"stage-o-02", 0x8010B888, {subject}, listed(1, 17, 71) + alone},
        {
            {.name = "type 1",
             .answers = {resident_80024BD8, 1},
             .stores = {{cursor, 1},
                        {cursor, 0},
                        {first.u8(0x29), 1},
                        {contact_kind, 1},
                        {byte_15C, 0},
                        {hit, first},
                        {cursor, 0},
                        {contact_offset, 128}}},
            {.name = "type 17",
             .given = {first.u8(2), 17},
             .answers = {resident_80024BD8, 1},
             .stores = {{cursor, 1}, {cursor, 0}, {first.u8(0x29), 1}, {contact_kind, 3}, {hit, first}, {cursor, 0}}},
            {.name = "type 71",
             .given = {first.u8(2), 71},
             .answers = {test_support_contact, 1},
             .stores = {{cursor, 1}, {cursor, 0}, {hit, first}, {byte_15C, 0}, {contact_kind, 1}, {first.u8(0x29), 1}}},
        });
}

}  // namespace
}  // namespace test
