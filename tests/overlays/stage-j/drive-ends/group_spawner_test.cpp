/*
 * Checks how a lead end grows into a group of five records: a partner end and three members are
 * allocated one after another, and each is filled in before the next is requested. The links
 * between the five are written only once the last allocation has succeeded, so a failure part way
 * leaves filled but unlinked records and the answer 0 instead of 2. A second test enters the
 * routine half way, with the earlier records handed over in registers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record lead = record(0), partner = record(1), member_0 = record(2), member_1 = record(3),
                 member_2 = record(4);
constexpr Address spawn_drive_group = 0x80114630, resident_actor_alloc_alt = 0x8007A980;
constexpr u32 partner_end_behaviour = 0x80114B38, drive_member_behaviour = 0x80115DF0;

// Byte 3 of the lead is the input that reaches all four new records, so the value 5 comes back in
// each set of expected fields.
const Values lead_fields{{lead.u8(2), 0x31}, {lead.u8(3), 5}};

// Describes what one new record receives: its routine at +0x1C, its kind in byte 2, its role at
// +0x47 and the lead's byte 3.
Values carried(Record record, u32 routine, u8 kind, u8 role) {
    return {{record.u32(0x1C), routine}, {record.u8(2), kind}, {record.u8(0x47), role}, {record.u8(3), 5}};
}
// Roles restart for the members: the partner has role 1 and the members have 0, 1 and 2. The
// partner's kind equals the lead's 0x31.
const Values partner_fields = carried(partner, partner_end_behaviour, 0x31, 1),
             member_0_fields = carried(member_0, drive_member_behaviour, 23, 0),
             member_1_fields = carried(member_1, drive_member_behaviour, 23, 1),
             member_2_fields = carried(member_2, drive_member_behaviour, 23, 2);
// The lead and partner point at each other through +0x10, and each reaches its own member through
// +0x14. Among the members, +0x10 leads to an end for 0 and 1 but to member 1 for member 2, whose
// end, the partner, is at +0x3C.
const Values links{{lead.u32(0x10), partner},      {partner.u32(0x10), lead},      {lead.u32(0x14), member_0},
                   {partner.u32(0x14), member_1},  {member_0.u32(0x10), lead},     {member_1.u32(0x10), partner},
                   {member_2.u32(0x10), member_1}, {member_2.u32(0x14), member_0}, {member_2.u32(0x3C), partner},
                   {member_0.u32(0x14), member_1}, {member_0.u32(0x3C), member_2}, {member_1.u32(0x14), member_0},
                   {member_1.u32(0x3C), member_2}};

TEST(DriveGroupSpawner, BuildsAndLinksTheFiveRecords) {
    const Calls allocations{{resident_actor_alloc_alt, 2, 4, 0},
                            {resident_actor_alloc_alt, 1, 4, 0},
                            {resident_actor_alloc_alt, 1, 4, 0},
                            {resident_actor_alloc_alt, 1, 4, 0}};
    // The failing rows expect no call after the allocation that answered 0, so the records already
    // obtained stay as they were filled. The lead itself is not written until the links are made.
    play({"stage-j-01", spawn_drive_group, {lead}, lead_fields},
         {
             {"all four allocated",
              {},
              {resident_actor_alloc_alt, {partner, member_0, member_1, member_2}},
              allocations,
              {},
              2,
              partner_fields + member_0_fields + member_1_fields + member_2_fields + links},
             {"no partner end", {}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 2, 4, 0}}, only(), 0},
             {"no member 1",
              {},
              {resident_actor_alloc_alt, {partner, member_0, 0}},
              {etc},
              only(partner_fields + member_0_fields),
              0},
             // Without member 2 nothing is linked, and the answer is no longer that of success.
             {"no member 2",
              {},
              {resident_actor_alloc_alt, {partner, member_0, member_1, 0}},
              allocations,
              only(partner_fields + member_0_fields + member_1_fields),
              0},
         });
}

// The other module enters the spawner at its third allocation's set-up, with the first records in its registers.
TEST(DriveGroupSpawner, SecondaryEntryFinishesTheGroup) {
    // s0 to s3 stand for records that the first half would have obtained, and s4 and s5 for the
    // members' kind and routine. One allocation remains. The lead's byte 3 is still read here, and
    // the return address comes from stack + 44.
    play({"stage-j-05",
          0x801146E8,
          {},
          lead_fields
              + Values{{s0, member_1},
                       {s3, lead},
                       {s2, partner},
                       {s1, member_0},
                       {s5, drive_member_behaviour},
                       {s4, 23},
                       {stack.u32(44), 0x80114D0C}}},
         {{.name = "from member 1's fields on",
           .answers = {resident_actor_alloc_alt, member_2},
           .calls = {{resident_actor_alloc_alt, 1, 4, 0}},
           .result = 2,
           .stores = member_1_fields + member_2_fields + links,
           .exit = 0x80114D0C}});
}

}  // namespace
}  // namespace test
