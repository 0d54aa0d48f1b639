/*
 * Checks the passes that test list objects against each other: list 0 against list 1, one list 2
 * object against both lists, and the pairs within list 0. List 0 against list 1 jumps through a
 * table indexed by the list 1 object's type, so those tests put the block they want in that slot.
 * Nested walks count down in outer_pass_cursor and object_pass_cursor, and a contact can end the
 * inner walk early. The last test compares instruction counts to follow the branches on the outer
 * object's type.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address list_0_against_list_1 = 0x80112C0C, test_parts_2_and_3 = 0x801114F4,
                  list_2_object_against_lists_1_and_0 = 0x80112A60, pairs_within_list_0 = 0x80112F14;
// resolve_obstacle_contact (stage D): "the part contact routine"
constexpr Address resolve_obstacle_contact = 0x80111620, resident_80023D48 = 0x80023D48, resident_80023870 = 0x80023870,
                  resident_8002423C = 0x8002423C, resident_turn_direction = 0x80077768, resident_80023A04 = 0x80023A04;
// A fourth record beside first, second and third; it serves as a part in these tests and not as a
// list object.
constexpr Record fourth = record(5);

// Type 2 fills 0x80109098 + 8 = 0x801090A0. The highest type with a handler is 16, in slot
// 0x801090D8.
Values pair_handler(int type, Address block) { return {mem.u32(0x80109098 + 4 * type), block}; }
/// The reaction state of a list-0 object of type 3, after a contact at angle 0x1230.
const Values reacting{{acting.u8(0), {3, 0, 3, 0, 2, 0, 0}}, {acting.u8(0x2B), 0x23}};

TEST(ListPairs, List0AgainstList1ByType) {
    // The angle 0x1230 makes the reaction state visible: shifted right by four it is 0x123, and
    // the low byte 0x23 is what reacting expects in +0x2B. The two list 1 objects have different
    // types, so their calls can be told apart.
    const Values given{
        listed(list_0, {acting}), listed(list_1, {first, second}), active(acting, 3),           active(first, 2),
        active(second, 4),        pair_handler(2, 0x80112D48),     pair_handler(4, 0x80112DE4), {first.u32(0xC0), part},
        {angle, 0x1230}};
    // The first handler passes 1 as its last argument when the list 0 object has type 3 and 0 for
    // type 5. A contact ends the inner walk, so 0x80134DE8 is not called for second. The last two
    // cases differ in the guard: 0x100 has a low byte of 0 but is nonzero as two bytes, so the
    // outer walk runs down to 0 while the inner one has nothing to visit. With a count of 0 the
    // outer cursor stays at 1.
    play({"stage-d-05", list_0_against_list_1, {}, given},
         {
             {.name = "each object its handler",
              .calls = {{resolve_obstacle_contact, acting, first, part, 1}, {0x80134DE8, acting, second}},
              .holds = {{outer_pass_cursor, 0}, {object_pass_cursor, 0}},
              // s7 is saved before the counts are read, the others after
              .accesses = {save(s7), load(mem.u32(0x1F80013C)), load(mem.u8(0x1F800144)), load(mem.u16(0x1F800150)),
                           save(ra), save(fp), save(s6), save(s5), save(s4), save(s3), save(s2), save(s1), save(s0),
                           store(outer_pass_cursor), etc}},
             {"a contact with an object whose +0x5F is 1 starts the reaction",
              {first.u8(0x5F), 1},
              {resolve_obstacle_contact, 1},
              {resolve_obstacle_contact},
              reacting},
             {"a contact with another ends the walk only",
              {},
              {resolve_obstacle_contact, 1},
              {resolve_obstacle_contact},
              {{acting.u8(0), 1}, {acting.u8(4), 0}}},
             {"an object of another type tests with a3 = 0",
              {acting.u8(2), 5},
              {},
              {{resolve_obstacle_contact, acting, first, part, 0}, etc}},
             {"skipped in list 0", {acting.u8(0), 9}, {}, {}},
             {"skipped when its +0 is 2", {acting.u8(0), 2}, {}, {}},
             {"inactive in list 1", {first.u8(0), 0}, {}, {{0x80134DE8}}},
             {"no handler above type 16", {first.u8(2), 17}, {}, {{0x80134DE8}}},
             {"an empty list 1 walks nothing, but the count is set",
              {mem.u8(list_1.count), 0},
              {},
              {},
              {outer_pass_cursor, 1}},
             {"the guard reads two bytes", {mem.u16(list_1.count), 0x100}, {}, {}, {outer_pass_cursor, 0}},
         });
}

TEST(ListPairs, PartTestsEndTheWalkOnlyOnAContact) {
    // The first object has parts at +0xC0 and +0xC4, and the second has fourth at +0xC0, so the
    // arguments show which object and which part a call belongs to.
    const Values given{
        listed(list_0, {acting}), listed(list_1, {first, second}),  active(acting, 3),         active(first, 1),
        active(second, 1),        {first.u32(0xC0), {part, third}}, {second.u32(0xC0), fourth}};
    // Both blocks use the slot of type 1, so the objects stay the same and a case selects the
    // one-part or the two-part handler by its given values.
    const Values one_part = pair_handler(1, 0x80112D28), two_parts = pair_handler(1, 0x80112DAC);
    // Without a contact two_parts makes four calls, two for each object. With the answers {0, 1}
    // the contact comes at the first object's second part, and the second object is not tested at
    // all.
    play({"stage-d-05", list_0_against_list_1, {}, given},
         {
             {"one part, no contact: the next object",
              one_part,
              {},
              {{resident_80023870, acting, first, part}, {resident_80023870, acting, second, fourth}},
              {object_pass_cursor, 0}},
             {"one part, a contact ends the walk",
              one_part,
              {resident_80023870, 1},
              {{resident_80023870, acting, first, part}}},
             {"two parts in turn",
              two_parts,
              {},
              {{resident_80023D48, acting, first, part, 0},
               {resident_80023D48, acting, first, third, 0},
               resident_80023D48,
               resident_80023D48}},
             {"the second part's contact ends the walk",
              two_parts,
              {resident_80023D48, {0, 1}},
              {{resident_80023D48, acting, first, part, 0}, {resident_80023D48, acting, first, third, 0}}},
         });
}

TEST(ListPairs, ThePartWalkTestsTheSecondToLastPartWithResident80023D48) {
    // The names match the part numbers here: p2 is part 2 at +0xC8, p3 is part 3 at +0xCC and p4
    // is part 4 at +0xD0.
    constexpr Record p2 = record(20), p3 = record(21), p4 = record(22);
    // The value 77 in acting's +0x56 has to reappear as the second argument of
    // resident_turn_direction.
    const Values given{
        listed(list_0, {acting}),    listed(list_1, {first}), active(acting, 3),           active(first, 9),
        pair_handler(9, 0x80112DF8), {first.u8(8), 4},        {first.u32(0xC8), {p2, p3}}, {acting.s16(0x56), 77}};
    // The walk runs from part 2 to the last but one, so three parts give no test, four give part 2
    // and five give parts 2 and 3. The last but one goes to resident_80023D48 if the last part's
    // +0x16 is 0, and to the plain resident_80023870 otherwise. After a contact the answer of
    // resident_turn_direction, 3, is stored in the object's +0x47.
    play({"stage-d-05", list_0_against_list_1, {}, given},
         {
             {"four parts: part 2 is the last but one", {}, {}, {{resident_80023D48, acting, first, p2, 1}}},
             {"its contact marks the object",
              {},
              {{resident_80023D48, 1}, {resident_turn_direction, 3}},
              {{resident_80023D48}, {resident_turn_direction, any, 77, 1}},
              {{first.u8(0x29), 1}, {first.u8(0x47), 3}}},
             {"a last part whose +0x16 is not 0 leaves the plain test",
              {p3.s16(0x16), 1},
              {},
              {{resident_80023870, acting, first, p2}}},
             {"a part whose +0x16 is 2 ends it", {p2.s16(0x16), 2}, {}, {}},
             {"three parts test none", {first.u8(8), 3}, {}, {}},
             {"five parts test 2 plainly, then 3",
              {{first.u8(8), 5}, {first.u32(0xD0), p4}},
              {},
              {{resident_80023870, acting, first, p2}, {resident_80023D48, acting, first, p3, 1}}},
         });
}

TEST(ListPairs, PartsTwoAndThreeOfAListObject) {
    constexpr Record part_2 = record(20), part_3 = record(21);
    // The object's +0x5E is 2, the lowest value that lets the reaction start, and the cursor is 5
    // so that its reset to 0 can be seen.
    const Values given{active(acting, 3),
                       {first.u32(0xC8), {part_2, part_3}},
                       {first.u8(0x5E), 2},
                       {angle, 0x1230},
                       {object_pass_cursor, 5}};
    // Ending the walk and starting the reaction are separate: each contact zeroes the cursor, but
    // acting's state changes only if its byte +3 is not 0x80 and the object's +0x5E is at least 2.
    // In the two cases that fail this, only() requires that nothing else was written. Part 3 is
    // tried after part 2 misses and needs bit 1 of +0x60. This group runs in stage-d-25, the
    // others in stage-d-05.
    play({"stage-d-25", test_parts_2_and_3, {acting, first}, given},
         {
             {"part 2 starts the reaction",
              {},
              {resident_80023D48, 1},
              {{resident_80023D48, acting, first, part_2, 1}},
              {reacting, {object_pass_cursor, 0}}},
             {"byte +3 at 0x80 only ends the walk",
              {acting.u8(3), 0x80},
              {resident_80023D48, 1},
              {resident_80023D48},
              only({object_pass_cursor, 0})},
             {"a +0x5E below 2 too",
              {first.u8(0x5E), 1},
              {resident_80023D48, 1},
              {resident_80023D48},
              only({object_pass_cursor, 0})},
             {"part 3 when bit 1 of +0x60 is set",
              {first.u16(0x60), 2},
              {resident_80023D48, {0, 1}},
              {resident_80023D48, {resident_80023D48, acting, first, part_3, 1}},
              {reacting, {object_pass_cursor, 0}}},
             {"no contact leaves the walk", {}, {}, {resident_80023D48}, only()},
         });
}

TEST(ListPairs, AListTwoObjectAgainstLists1And0) {
    constexpr Place byte_5F = acting.u8(0x5F);
    // List 1 offers a type 0 object, tested by its parts, and a type 3 object, tested as a whole
    // by resident_8002423C. The 9 in first's +0x5E is the value to look for in acting's +0x5F.
    const Values given{listed(list_1, {first, second}),
                       active(first, 0),
                       active(second, 3),
                       listed(list_0, {third}),
                       active(third, 8),
                       {first.u32(0xC8), {part, fourth}},
                       {first.u8(0x5E), 9}};
    // The answers matter by value. At part 2 both 2 and 3 end the list 1 walk, but 2 alone copies
    // +0x5E. At part 3 an answer of 1 does not end it, so second is still tested. Ending list 1
    // does not stop the routine: list 0 follows in each case, with third tested while its type is
    // 8.
    play({"stage-d-05", list_2_object_against_lists_1_and_0, {acting}, given},
         {
             {"both lists",
              {},
              {},
              {{resident_80023D48, acting, first, part, 0},
               {resident_8002423C, acting, second},
               {resident_8002423C, acting, third}}},
             {"a contact of 2 copies +0x5E and ends list 1",
              {},
              {resident_80023D48, 2},
              {resident_80023D48, {resident_8002423C, acting, third}},
              {byte_5F, 9}},
             {"another contact ends list 1 without a copy",
              {},
              {resident_80023D48, 3},
              {resident_80023D48, resident_8002423C},
              {byte_5F, 0}},
             {"part 3 ends it only with 2",
              {first.u16(0x60), 2},
              {resident_80023D48, {0, 1}},
              {resident_80023D48,
               {resident_80023D48, acting, first, fourth, 0},
               {resident_8002423C, acting, second},
               resident_8002423C},
              {byte_5F, 0}},
             {"list 0 passes only its type-8 objects", {third.u8(2), 7}, {}, {resident_80023D48, resident_8002423C}},
             {"empty list 1", {mem.u8(list_1.count), 0}, {}, {{resident_8002423C, acting, third}}},
         });
}

TEST(ListPairs, PairsWithinList0) {
    // Three objects make three pairs. Types 8 and 3, and 8 and 7, are tested; the remaining pair,
    // 3 and 7, is not.
    const Values given{listed(list_0, {acting, first, second}), active(acting, 8), active(first, 3), active(second, 7)};
    // A pair needs one type 8 object and one of type 3 or 7, and the type 8 object is passed
    // second whichever comes first in the list. With acting as type 3 there is no type 8 object
    // left, hence no call. A list of one object has no pair, and outer_pass_cursor is left at its
    // count of 1.
    play({"stage-d-05", pairs_within_list_0, {}, given},
         {
             {"the type 3 or 7 object comes first",
              {},
              {},
              {{resident_80023A04, first, acting, 0}, {resident_80023A04, second, acting, 0}},
              {{outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {"a pair of type-8 objects is passed over",
              {first.u8(2), 8},
              {},
              {{resident_80023A04, second, acting, 0}, {resident_80023A04, second, first, 0}}},
             {"a pair of 3 and 7 neither", {acting.u8(2), 3}, {}, {}},
             {"an object whose +0 is 7 takes no part", {first.u8(0), 7}, {}, {{resident_80023A04, second, acting, 0}}},
             {"nor one whose +0 is 2", {acting.u8(0), 2}, {}, {}},
             {"one object", listed(list_0, {acting}), {}, {}, {outer_pass_cursor, 1}},
         });
}

// The switch on the outer object's type tests 7 at once, then splits at 7: what lies below it meets the test for 3,
// what lies above it the test for 8. One pair, so the path is 58 instructions before the tree and 24 after the case.
TEST(ListPairs, PairsPassTheTypeTreeOnTheirWay) {
    // The totals are 90, 94, 93, 96, 88 and 88. With an outer type 8 the inner type is tested for
    // 3 before 7, which costs three more instructions for a 7. Outer types 5 and 9 leave the tree
    // after 2 + 2 + 2 instructions, although the inner types 8 and 3 could form a pair with
    // another partner.
    const struct {
        const char* name;
        int outer_type, inner_type;
        u64 cycles;
    } paths[] = {
        {"7 at once", 7, 8, 58 + 4 + 2 + 2 + 24},
        {"3 below 7", 3, 8, 58 + 2 + 2 + 4 + 2 + 2 + 24},
        {"8 above 7, with a 3", 8, 3, 58 + 2 + 2 + 4 + 1 + 2 + 24},
        {"8 above 7, with a 7", 8, 7, 58 + 2 + 2 + 4 + 2 + 1 + 1 + 2 + 24},
        {"another below 7", 5, 8, 58 + 2 + 2 + 2 + 24},
        {"another above 8", 9, 3, 58 + 2 + 2 + 2 + 24},
    };
    for (const auto& path : paths) {
        Machine machine("stage-d-05");
        // The outer object comes first in the list, so acting takes outer_type and first takes
        // inner_type. Two objects keep it to a single pair.
        machine.given(
            {listed(list_0, {acting, first}), active(acting, path.outer_type), active(first, path.inner_type)});
        machine.call(pairs_within_list_0);
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

}  // namespace
}  // namespace test::passes
