/*
 * Checks two routines that walk one list each on behalf of a single record and pass that record
 * and the entry to a handler chosen by the entry's kind. List 0 serves kinds 102, 85 and 79, list
 * 1 kind 8 alone. Both keep the number of entries left in object_pass_cursor, which a handler can
 * set to 0 to stop the walk.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record given = record(5), plank_pose = record(6), fourth = record(7), fifth = record(8), sixth = record(9);
constexpr Address walk_list_zero = 0x8010B590, walk_list_one = 0x8010B680, kind_85_contact = 0x8010A93C,
                  actor_against_kind_79_entry = 0x8010A3D0, react_to_object_record = 0x801093F4,
                  make_plank_solid = 0x80109630;

TEST(StageMRecordListWalks, ListZeroHandsTheRecordToEachEntrysKindRoutine) {
    // Kinds 103 and 80 are neighbours of handled kinds and must get no call. The sixth entry has a
    // handled kind, but its first byte is 0xFE: nonzero with bit 0 clear, which does not count as
    // active.
    const Values lists = listed(list_0, {first, second, third, fourth, fifth, sixth}) + active(first, 102)
                         + active(second, 85) + active(third, 79) + active(fourth, 103) + active(fifth, 80)
                         + Values{{sixth.u8(0), {0xFE, 0, 79}}};
    play({"stage-m-01", walk_list_zero, {given}, lists},
         {
             {"each kind, inactive ones counted",
              {},
              {},
              {{react_to_object_record, given, first},
               {kind_85_contact, given, second},
               {actor_against_kind_79_entry, given, third}},
              {{object_pass_cursor, 0}}},
             {"a handler that ends the walk",
              {},
              {react_to_object_record, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {react_to_object_record}},
             {"a count of 0",
              {{mem.u8(list_0.count), 0}, {object_pass_cursor, 0x55}},
              {},
              {},
              only({object_pass_cursor, 0})},
         });
}

// The handler's third argument is the word at +0xC0 of the plank. The fourth entry leaves it unset
// and the call is still made, with 0. A list count of 0 is still written to the cursor, replacing
// the old 0x55.
TEST(StageMRecordListWalks, ListOneHandsItsPlanksOn) {
    const Values lists = listed(list_1, {first, second, third, fourth}) + active(first, 9) + active(second, 8)
                         + active(fourth, 8) + Values{{third.u8(0), {0, 0, 8}}, {second.u32(0xC0), plank_pose}};
    play({"stage-m-01", walk_list_one, {given}, lists},
         {
             {"planks alone, inactive ones counted",
              {},
              {},
              {{make_plank_solid, given, second, plank_pose}, {make_plank_solid, given, fourth, 0}},
              {{object_pass_cursor, 0}}},
             {"whatever the record holds", {given.u32(0x158), 2}, {}, {make_plank_solid, make_plank_solid}},
             {"a handler that ends the walk",
              {},
              {make_plank_solid, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {make_plank_solid}},
             {"a count of 0",
              {{mem.u8(list_1.count), 0}, {object_pass_cursor, 0x55}},
              {},
              {},
              only({object_pass_cursor, 0})},
         });
}

TEST(StageMRecordListWalks, TheEntriesGoOnFromTheirPlace) {
    // Entered by the host where the kind-79 handler comes back, with the routine's frame and registers.
    constexpr Address back = 0x80109000;
    // One entry is left, and s0 already points at the second slot, 4 bytes into the list. s2 holds
    // the base 0x1F800000, to which the cursor's address belongs. The return address comes from
    // 0x1C in the frame.
    const Values walking =
        listed(list_0, {first, second}) + active(second, 79)
        + Values{
            {s0, list_0.entries + 4}, {s1, given}, {s2, 0x1F800000}, {object_pass_cursor, 1}, {stack.u32(0x1C), back}};
    play({"stage-m-09", 0x8010B634, {}, walking},
         {{.name = "list 0's loop", .calls = {{actor_against_kind_79_entry, given, second}}, .exit = back}});
}

}  // namespace
}  // namespace test::passes
