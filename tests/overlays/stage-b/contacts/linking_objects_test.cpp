/*
 * Checks the routines that measure a mover against a linked point and those that act on the
 * contact. The linked-point test is first run on its own, over real distances and heights. The
 * later linking tests replace it with canned answers, where -1 means no contact, and check what
 * follows: a push, a hold, a link or a call to a resident routine. Contact angles are noted in
 * memory by the real test, so scenes that replace it must supply the angle themselves.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

constexpr Address test_linked_point = 0x8010BE1C;
// The byte form drops the low four bits of the angle: 0x123 becomes 0x12.
const Values noted = {contact_angle, direction}, byte_angle = {mover.u8(0x2B), direction >> 4};

// The point lies at the placement's position plus the offsets at the object's +0x60: 990 + 10,
// 1980 + 20 and 2970 + 30 give (1000, 2000, 3000), the centre that `offset` counts from.
TEST(LinkedPoint, ClassifiesAndResolves) {
    // It is touched at a distance of 130, and in height from 140 above to 160 below.
    const Values point = {sizes(), {placement.s32(0x2C), {990, 1980, 2970}}, {other.s16(0x60), {10, 20, 30}}};
    // Rows sit on the limits and one step past them. Offsets of 50 and 120 give a distance of
    // exactly 130, still in reach, while 131 is not. At that distance a height of -25 is a side
    // contact (2) but -26 gives 0. The last column is the returned class, -1 for none.
    const Rows rows = {
        {"out of reach", offset(0, 0, 131), {}, {math::isqrt}, only(), -1},
        {"too high", offset(0, -141), {}, {math::isqrt}, only(), -1},
        {"too low", offset(0, 161), {}, {math::isqrt}, only(), -1},
        {"negative y side, horizontal the smaller",
         offset(50, -26, 120),
         {},
         {math::isqrt, {math::atan2, -120, 50}},
         only(noted),
         0},
        {"a side contact", offset(130, -25), {}, {etc}, only(noted), 2},
        {"negative y side, vertical the smaller", offset(130, -140), {}, {etc}, only(noted), 1},
        {"a y contact",
         {offset(130, 160), {byte_145, 1}, {vertical_speed, -1}},
         {},
         {etc},
         only({noted, {ceiling_bump_byte, 4}, {y, 2140}, {vertical_speed, 0}}),
         3},
        {"the ceiling bump gate set", {offset(0, 160), {ceiling_bump_gate, 1}}, {}, {etc}, only(noted), 3},
    };
    play({"stage-b-01", test_linked_point, {mover, other, placement, 0}, point, fixed_angles()}, rows);
    // The stage-e-01 routine has to pass the very same rows, so a changed expectation must hold
    // for both modules.
    play({"stage-e-01", 0x8010CF68, {mover, other, placement, 0}, point, fixed_angles()}, rows);
    // With the last argument 1 the class is still returned and the angle noted, but the mover is
    // left as it was. The linking routines pass 1 and resolve the contact themselves.
    play({"stage-b-01", test_linked_point, {mover, other, placement, 1}, point, fixed_angles()},
         {{"only classifies", offset(0, 160), {}, {etc}, only(noted), 3}});
}

// The resident routine is asked first: a class of 2 from it is handed on even with status bit
// 0x0200 set. With an answer of -1 that bit ends the work before any distance is measured.
TEST(PointLinkingObject, HandsOnAContactAtTheLinkedRecord) {
    // The 8 at +0x62 is a single bit. The row with 0xFFF7 sets every other bit of the halfword and
    // still goes no further, so the routine tests the bit and not for a nonzero value.
    const Values measuring = {
        sizes(), placement_at_centre(), {other.u32(0xFC), placement}, {other.u16(0x62), 8}, offset(0, 0)};
    play({"stage-b-01", 0x8010B8A0, {mover, other}, measuring, {fixed_angles(), {resident_8001F40C, -1}}},
         {
             {"a resident class",
              {status, 0x200},
              {resident_8001F40C, 2},
              {{resident_8001F40C, mover, other, 1}, {resident_8001FF7C, mover, other, 2, 1}},
              only()},
             {"status bit 0x0200", {status, 0x200}, {}, {resident_8001F40C}, only()},
             {"+0x62 at 0xFFF7", {other.u16(0x62), 0xFFF7}, {}, {resident_8001F40C}, only()},
             {"out of reach", offset(141, 0), {}, {resident_8001F40C, math::isqrt}, only()},
             {"too high", offset(0, -101), {}, {resident_8001F40C, math::isqrt}, only()},
             {"too low", offset(0, 121), {}, {resident_8001F40C, math::isqrt}, only()},
             {"a contact",
              offset(0, 120, 140),
              {},
              {etc, {math::atan2, -140, 0}, {resident_80022D08, mover, other, 1, 0, with(byte_angle)}}},
             {"0x800BFAD5 set", {offset(0, -100), {progress_800BFAD5, 1}}, {}, {etc, math::atan2}, only(noted)},
         });
}

// In the held state the flags go from 1 to 6 and the object's +0x10 points at the mover. The same
// scene with flags at 3 gives a plain push, and with the gate byte set it stores nothing. When the
// linked point is missed but resident_80022F04 answers 1, the fallback hands on the contact and
// pushes.
TEST(LinkingObject, HoldsTheMovingRecordOrHandsOnTheContact) {
    // The angle is given here because the replaced linked-point test does not write it, yet the
    // push and the byte angle depend on it.
    const Values linking = {sizes(), other_at_centre(), noted, {other.u32(0xCC), placement}, {flags, 1}};
    const Values hold_allowed = {other.s16(0x7E), 0x100};
    play({"stage-b-01", 0x8010C320, {mover, other}, linking, {fixed_angles(), {resident_80022F04, 1}}},
         {
             {"status bit 0x0200", {status, 0x200}, {}, {}},
             {"flags at 4", {flags, 4}, {}, {}},
             {"sub-kind bit 0x80",
              {other.u8(3), 0x80},
              {resident_8001F830, 1},
              {{resident_8001F830, mover, other}, {resident_80022D08, mover, other, 1, 1}},
              only(byte_angle)},
             {"apart",
              hold_allowed,
              {{test_linked_point, -1}, {resident_80022F04, 0}},
              {{test_linked_point, mover, other, placement, 1}, resident_80022F04},
              only()},
             {"a contact, not held",
              {hold_allowed, {flags, 3}},
              {},
              {test_linked_point, resident_80022F04, math::cos, math::sin},
              only(pushed())},
             {.name = "the held state",
              .given = hold_allowed,
              .calls = {test_linked_point},
              .stores = {{progress_800BF81E, 0},
                         {flags, 6},
                         {mover.u8(5), {24, 4}},
                         {other.u8(0x2B), 3},
                         {other.u32(0x10), mover},
                         {object_pass_cursor, 0}}},
             {"the gate byte set", {hold_allowed, {object_gate_byte, 1}}, {}, {test_linked_point}, only()},
             {"the fallback",
              hold_allowed,
              {test_linked_point, -1},
              {etc, {resident_80022D08, mover, other, 1, 0}},
              only({byte_angle, pushed()})},
             {"+0x7E at 0", {}, {}, {etc, resident_80022D08}, only({byte_angle, pushed()})},
         });
}

TEST(LinkingObject, IsLinkedToAPrimaryRecordOfClassTwo) {
    constexpr Place class_byte = mem.u8(0x8013FF3C + 10), class_adjustment = mem.u32(0x80108FA0 + 40);
    // The adjustment word is a code address that the routine jumps to, which the row exiting at
    // `nowhere` proves. The cursor starts at 5 so that a store of 0 shows.
    const Values linkable = {
        {other.u32(0xCC), placement},   {other.u8(0x5E), 2},    {mover.u8(2), 10}, {class_byte, 0x50},
        {class_adjustment, 0x8010C660}, {object_pass_cursor, 5}};
    const Values stopped = only({object_pass_cursor, 0});
    // Each store of the link carries the address of its own instruction.
    const Values linked = {{flags, 2, marked(0x8010C6C0)},
                           {mover.u8(0x2B), 2, marked(0x8010C6C4)},
                           {mover.u8(4), 2, marked(0x8010C6C8)},
                           {mover.u8(5), 2, marked(0x8010C6CC)},
                           {other.u8(0x2B), 2, marked(0x8010C6D0)},
                           {other.u32(0x10), mover, marked(0x8010C6DC)},
                           {object_pass_cursor, 0, marked(0x8010C6F4)}};
    const Calls responds = {etc, {resident_8001E860, mover, other, 0, 0}};
    // Registers the routine would have filled by the time it jumps. The loop at the end starts
    // inside the routine, so it must supply them itself.
    const Values midway = {{s1, mover}, {s2, other}, {a0, 0x10}};
    // The first row fixes the order at entry: the progress byte is loaded before any register is
    // saved. In the later rows, failing one condition of the link leads to the ordinary response,
    // which still resets the cursor.
    play({"stage-b-01", 0x8010C588, {mover, other}, linkable, {resident_80022F04, 1}},
         {
             {.name = "0x800BF80D set",
              .given = {progress_800BF80D, 0x80},
              .calls = {},
              .holds = only(),
              .accesses = {load(progress_800BF80D), save(s1), save(s2), save(s0), save(ra), etc}},
             {"sub-kind bit 0x80",
              {other.u8(3), 0x80},
              {},
              {resident_80022F04, {resident_8001DC9C, mover, other, 0, 5}},
              stopped},
             {"apart",
              {},
              {{test_linked_point, -1}, {resident_80022F04, 0}},
              {{test_linked_point, mover, other, placement, 1}, resident_80022F04},
              only()},
             {"a negative contact test", {}, {test_linked_point, -1}, responds, stopped},
             {.name = "linked", .calls = {test_linked_point}, .stores = linked},
             {"another +0x5E", {other.u8(0x5E), 1}, {}, responds, stopped},
             {"the primary record's +0x5E set", {mover.u8(0x5E), 1}, {}, responds, stopped},
             {"another class", {class_byte, 1}, {}, responds, stopped},
             {"a primary type of 11", {{mover.u8(2), 11}, {mem.u8(0x8013FF3C + 11), 2}}, {}, responds, stopped},
             {.name = "another class adjustment word", .given = {class_adjustment, nowhere}, .exit = nowhere},
         });
    Machine machine("stage-b-01");
    // Steps through six possible jump targets, 8 bytes apart. Entering at 0x8010C660 goes on
    // without the response call, and each of the other five must make that call exactly once.
    for (Address entry = 0x8010C660; entry <= 0x8010C688; entry += 8) {
        machine.given({linkable, midway}).call(entry);
        EXPECT_EQ(machine.count(resident_8001E860), entry != 0x8010C660) << std::hex << entry;
    }
}

}  // namespace
}  // namespace test::contacts
