/*
 * Checks four routines that take an actor and an object and decide whether, and how, the two
 * touch. Two of them choose by the object's byte +0x47 between a routine for the value 2 and a
 * resident one for other values; the others act on a contact answer only after further tests of
 * position or progress flags. The object's word +0xC0 supplies the anchor record that several
 * calls take as third argument. Where a routine ends the running pass, it does so by writing 0 to
 * object_pass_cursor, so rows that leave the cursor alone show that the pass goes on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), object = record(1), anchor = record(2);
constexpr Record main_actor{0x800E7E80};
constexpr Address contact_then_store_6A = 0x801103C0, handle_object_by_byte_47 = 0x80110430,
                  react_within_window = 0x801105B8, contact_by_byte_47 = 0x8011064C;
constexpr Address range_and_angle_contact_at_placement = 0x8010C008, resident_80022E04 = 0x80022E04,
                  resident_8001E860 = 0x8001E860, resident_80020F7C = 0x80020F7C, resident_80022F04 = 0x80022F04,
                  resident_8001DC9C = 0x8001DC9C, resident_8001F650 = 0x8001F650;
// The cursor lies in the scratchpad and is shared with whatever loop is walking the objects, so
// each test that watches it starts it above 0 to make a write of 0 visible.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), progress_800BF80D = mem.u8(0x800BF80D),
                progress_800BFE56 = mem.u16(0x800BFE56);

// The store needs four things at once: a contact answer of 2, progress_800BF80D at 0, bit 0x02 of
// progress_800BFE56 clear, and an actor y of at least -0x987. The y of -0x987 itself passes and
// -0x988 fails.
TEST(StageEObjectContacts, SetOnTopStoresItsHalfword6A) {
    const Values given{{object.u32(0xC0), anchor}, {actor.s16(0x32), -0x987}};
    // The stored 0x8700 reads as -0x7900 when sign-extended (0x8700 - 0x10000). The row refused
    // for its y returns it too, so the value is in v0 before the store is decided and the result
    // does not tell whether anything was written.
    play({"stage-e-05", contact_then_store_6A, {actor, object}, given, {range_and_angle_contact_at_placement, 2}},
         {
             // v0 is left as the last test had it: the high half of the flags' address, bit 0x02, or the value stored.
             {"on top",
              {},
              {},
              {{range_and_angle_contact_at_placement, actor, object, anchor}},
              only({actor.u16(0x6A), 0x8700}),
              -0x7900},
             {"a y less than -0x987", {actor.s16(0x32), -0x988}, {}, {etc}, only(), -0x7900},
             {"beside", {}, {range_and_angle_contact_at_placement, 1}, {etc}, only(), s32(0x800C0000)},
             {"below", {}, {range_and_angle_contact_at_placement, 3}, {etc}, only(), s32(0x800C0000)},
             {"progress_800BF80D set", {progress_800BF80D, 0xFF}, {}, {etc}, only(), s32(0x800C0000)},
             {"bit 0x02 of 0x800BFE56 set", {progress_800BFE56, 0x02}, {}, {etc}, only(), 2},
             {"its other bits", {progress_800BFE56, 0xFFFD}, {}, {etc}, only({actor.u16(0x6A), 0x8700})},
         });
}

TEST(StageEObjectContacts, OsByte47ChoosesHowXIsHandled) {
    // The numbers are chosen so that the y written can be traced: the anchor's 500, less the
    // object's offset 20, plus its 70, plus the actor's own 8, gives 558. The actor's old y of 3
    // plays no part in it.
    const Values given{{object.u32(0xC0), anchor}, {anchor.u16(0x30), 500}, {object.u16(0x84), 20},
                       {object.u16(0x86), 70},     {actor.u16(0x84), 8},    {actor.u16(0x32), 3},
                       {object_pass_cursor, 4}};
    const Values byte_47_is_2{object.u8(0x47), 2};
    // With +0x47 at 2, resident_80022E04 acts as a gate: an answer of 0 stops everything, while 1
    // leads to resident_8001E860 and the end of the pass. On the other path the cursor stays as it
    // was. There the object held in the main actor's +0x158 is skipped, but only for an actor
    // whose +2 is 0.
    play({"stage-e-05", handle_object_by_byte_47, {actor, object}, given},
         {
             {"an actor whose +0x5F is 0x10 takes the y write",
              {byte_47_is_2, {actor.u8(0x5F), 0x10}},
              {resident_80022E04, 1},
              {{resident_80022E04, actor, object, anchor}, {resident_8001E860, actor, object, anchor, 0x1200}},
              only({{actor.u16(0x32), 558}, {object_pass_cursor, 0}})},
             {"others only make the resident call",
              byte_47_is_2,
              {resident_80022E04, 1},
              {{resident_80022E04}, {resident_8001E860, actor, object, anchor, 0x1200}},
              only({object_pass_cursor, 0})},
             {"a refusal leaves the pass going", byte_47_is_2, {}, {{resident_80022E04}}, only()},
             {"an object whose +0x47 is not 2", {}, {}, {{resident_80020F7C, actor, object, anchor, 0x1200}}, only()},
             {"is passed over by an actor whose +2 is 0 when it is the main actor's +0x158",
              {main_actor.u32(0x158), object},
              {},
              {},
              only()},
             {"but not by others",
              {{main_actor.u32(0x158), object}, {actor.u8(2), 1}},
              {},
              {{resident_80020F7C}},
              only()},
         });
}

// The sum is compared as an unsigned halfword, so a single comparison covers both ends of the
// window. With offset 0 and height 50 the limit is 50 + 120 = 170: dy 50 gives 170 and passes, 51
// gives 171 and fails, -120 gives 0 and passes, and -121 gives -1, which is 65535 and fails. Even
// a height of 0x7F00 gives a limit of only 32632, so a taller record cannot let a wrapped sum
// through.
TEST(StageEObjectContacts, AReactionWithinTheWindow) {
    // The window test: (X+0x84 + dy + 0x78) as a halfword may not exceed X+0x86 + 0x78, with dy = X's y less O's.
    const Values given{{actor.u16(0x32), 1000},
                       {object.u16(0x32), 1000},
                       {actor.u16(0x84), 0},
                       {actor.s16(0x86), 50},
                       {object_pass_cursor, 3}};
    // resident_80022F04 is asked before any position is loaded, and the row with accesses fixes
    // that order. Answer 0x7F has every low bit but 0x80, which shows that this one bit decides
    // the write to +0x2B, while the pass ends either way.
    play({"stage-e-05", react_within_window, {actor, object}, given, {resident_80022F04, 1}},
         {
             {"bit 0x80 of the answer stores 2 into +0x2B",
              {},
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, actor, object}, {resident_8001DC9C, actor, object, 0, 1}},
              only({{actor.u8(0x2B), 2}, {object_pass_cursor, 0}})},
             {.name = "another only ends the pass",
              .answers = {resident_8001DC9C, 0x7F},
              .calls = {{resident_80022F04}, {resident_8001DC9C}},
              .holds = only({object_pass_cursor, 0}),
              // dy, then the offset, then the height
              .accesses = {resident_80022F04, load(actor.u16(0x32)), load(object.u16(0x32)), load(actor.u16(0x84)),
                           load(actor.s16(0x86)), resident_8001DC9C, etc}},
             {"dy at the height",
              {actor.u16(0x32), 1050},
              {},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"dy past the height", {actor.u16(0x32), 1051}, {}, {{resident_80022F04}}, only()},
             {"dy at -0x78",
              {actor.u16(0x32), 1000 - 0x78},
              {},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"dy past -0x78: the sum wraps", {actor.u16(0x32), 1000 - 0x79}, {}, {{resident_80022F04}}, only()},
             {"whatever the height",
              {{actor.u16(0x32), 1000 - 0x79}, {actor.s16(0x86), 0x7F00}},
              {},
              {{resident_80022F04}},
              only()},
             {"a refusal", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only()},
         });
}

TEST(StageEObjectContacts, TheContactByTheObjectsByte47) {
    // The chosen routine's answer comes back unchanged; -1 shows that it is not narrowed or turned
    // into a yes or no.
    play(
        {"stage-e-05", contact_by_byte_47, {actor, object}, {{object.u32(0xC0), anchor}}},
        {
            {"the stage's contact",
             {object.u8(0x47), 2},
             {range_and_angle_contact_at_placement, 3},
             {{range_and_angle_contact_at_placement, actor, object, anchor}},
             only(),
             3},
            {"the resident one", {}, {resident_8001F650, -1}, {{resident_8001F650, actor, object, anchor}}, only(), -1},
        });
}

// The two ways by byte +0x47, instruction by instruction: 6 to the byte's test, the stage's call (3) and its
// jump to the end (2), or the resident call (3), and the closing 4, which reach the next routine at 0x80110694.
TEST(StageEObjectContacts, TheContactByByte47RunsToTheEndOfItsCode) {
    // The totals are 15 and 13. They leave out the called routines' own code, and the difference
    // of 2 is the jump over the resident call.
    const struct {
        const char* name;
        u8 byte_47;
        u64 cycles;
    } paths[] = {{"the stage's contact", 2, 6 + 3 + 2 + 4}, {"the resident one", 0, 6 + 3 + 4}};
    for (const auto& path : paths) {
        // A fresh machine for each path keeps the count and the record bytes of one run out of the
        // next.
        Machine machine("stage-e-05");
        machine.given({{object.u8(0x47), path.byte_47}, {object.u32(0xC0), anchor}});
        machine.call(contact_by_byte_47, actor, object);
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

}  // namespace
}  // namespace test
