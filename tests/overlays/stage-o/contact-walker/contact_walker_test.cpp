/*
 * Calls the routine at 0x8010BE10 with one subject and a list of records, and checks which contact
 * routine the type byte of an active record leads to and which slots are visited. The list address
 * sits at 0x1F800148 and the slot count at 0x1F800150; the count goes into a cursor byte that is
 * stepped down before a contact call and ends the walk at 0. One table keeps the list to a single
 * slot and varies the type, the other fixes the type at 8 and varies the cursor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), listed = record(1), other = record(2), link = record(3), list = record(9);
constexpr Address resident_8001F650 = 0x8001F650, subject_tilted_slab_contact = 0x80109E04,
                  upright_cylinder_contact = 0x80109AA0, resident_8002311C = 0x8002311C,
                  range_and_angle_contact_at_placement = 0x801097BC;
// The cursor lives in shared memory, so a contact routine called during the walk can change how
// far the walk goes.
constexpr Place cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800150), type_02 = listed.u8(2);
// What a walk over one slot leaves when no contact routine is called.
const auto walked = only({{cursor, 0}, {v1, 0x1F800000}});

TEST(StageOContactWalker, TypeBytesPickTheContact) {
    // One slot is walked, holding a record with byte 0 at 1 and its link at +0xC0; the rows supply
    // the type at +2.
    const Values lists{{mem.u32(0x1F800148), list},
                       {count, 1},
                       {list.u32(0), {listed, other}},
                       {listed.u8(0), 1},
                       {listed.u32(0xC0), link}};
    // The types that call nothing sit right beside the handled ones: 0 below 1, 7 and 9 around 8,
    // 16 and 19 around 17 and 18, 70 and 72 around 71. A handled type passes the word at +0xC0 as
    // third argument, except type 18, whose callee still finds the 0x1234 the caller had in a2.
    // The value 0xFE has its upper seven bits set and bit 0 clear, so even type 8 makes no call.
    play({"stage-o-02", 0x8010BE10, {subject}, lists},
         {
             {"an empty list reads no slot",
              {{count, 0}, {mem.u32(0x1F800148), 0}},
              {},
              {},
              only({v1, 0x1F800000}),
              0,
              {{cursor, 0}}},
             {"type 1", {type_02, 1}, {}, {{resident_8001F650, subject, listed, link}}, only({cursor, 0}), 0},
             {"type 8", {type_02, 8}, {}, {{subject_tilted_slab_contact, subject, listed, link}}, only({cursor, 0})},
             {"type 17", {type_02, 17}, {}, {{upright_cylinder_contact, subject, listed, link}}, only({cursor, 0})},
             {"type 71",
              {type_02, 71},
              {},
              {{range_and_angle_contact_at_placement, subject, listed, link}},
              only({cursor, 0})},
             {"type 18 keeps the caller's a2",
              {{type_02, 18}, {a2, 0x1234}},
              {},
              {{resident_8002311C, subject, listed, 0x1234}},
              only({cursor, 0})},
             {"other types call nothing and leave v1 the scratchpad page", {type_02, 0}, {}, {}, walked},
             {"type 7", {type_02, 7}, {}, {}, walked},
             {"type 9", {type_02, 9}, {}, {}, walked},
             {"type 16", {type_02, 16}, {}, {}, walked},
             {"type 19", {type_02, 19}, {}, {}, walked},
             {"type 70", {type_02, 70}, {}, {}, walked},
             {"type 72", {type_02, 72}, {}, {}, walked},
             {"type 255", {type_02, 255}, {}, {}, walked},
             {"only bit 0 makes a record active",
              {{type_02, 8}, {listed.u8(0), 0xFE}},
              {},
              {},
              only({{cursor, 0}, {v1, 0x1F800000}}),
              0},
         });
}

TEST(StageOContactWalker, TheCursorByteAloneBoundsTheWalk) {
    // The middle record has type 8 as well, so it is its byte 0, not set here, that keeps it from
    // being called.
    const Values lists{{mem.u32(0x1F800148), list},
                       {count, 3},
                       {list.u32(0), {listed, other, listed}},
                       {listed.u8(0), 1},
                       {listed.u32(0xC0), link},
                       {type_02, 8},
                       {other.u8(2), 8}};
    // With a count of 3 the first call sees the cursor at 2 and the second at 0, the inactive
    // middle record having taken the step to 1.
    play({"stage-o-02", 0x8010BE10, {subject}, lists},
         {
             {"an inactive record uses up a count and a slot",
              {},
              {},
              {{subject_tilted_slab_contact, subject, listed, link, with({{cursor, 2}})},
               {subject_tilted_slab_contact, subject, listed, link, with({{cursor, 0}})}},
              only({cursor, 0})},
             {"a callee that clears it ends the walk after its own record",
              {},
              {subject_tilted_slab_contact, sets({cursor, 0})},
              {{subject_tilted_slab_contact, subject, listed}}},
             {"a callee that raises it walks further slots",
              {list.u32(12), listed},
              {subject_tilted_slab_contact,
               [](Machine& m) {
                   // Raising the cursor on the first call only lets the walk end. From 3 it goes
                   // on to slots 1, 2 and 3; slot 1 is inactive and slot 3 is the record added at
                   // list +12, which makes three calls in total.
                   if (m.count(0x80109E04) == 1) m.set(cursor, 3);
               }},
              {subject_tilted_slab_contact, subject_tilted_slab_contact, subject_tilted_slab_contact}},
         });
}

}  // namespace
}  // namespace test
