/*
 * Checks the two passes that test the main actor against the objects of list 0 and list 1. Each
 * pass jumps by the object's type through its own table, and the groups fill the one slot they
 * need. The first pass can knock the actor back, while the second looks for the part that supports
 * the actor and records it in the object's +0x29 and in support_part_code. The contact routines
 * return codes whose meaning differs between them, so the cases state both the codes that count
 * and those that do not.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80};
constexpr Address main_actor_over_first_list = 0x801130C4, main_actor_over_second_list = 0x8011334C,
                  resident_8001F40C = 0x8001F40C, resident_8001FDB4 = 0x8001FDB4, resident_8004ED94 = 0x8004ED94,
                  resolve_platform_contact = 0x80111E18, contact_tilted_box = 0x8010F390;
constexpr Place progress_800BF9E5 = mem.u8(0x800BF9E5), reaction_gate = actor.u8(0x144),
                support_part_code = mem.u16(0x1F80018E);

// This table starts at type 3, so type 10 fills 0x801090E0 + 28 = 0x801090FC. A type below 3 has
// no slot.
Values first_case(int type, Address block) {
    return {listed(list_0, {first}), active(first, type), {mem.u32(0x801090E0 + 4 * (type - 3)), block}};
}
// This table starts at type 0, and type 102 would land on 0x801093C8, where the first chain table
// begins. The records second, third and record(5) serve as parts 1, 2 and 3 here, not as list
// objects.
Values second_case(int type, Address block) {
    return {listed(list_1, {first}),
            active(first, type),
            {mem.u32(0x80109230 + 4 * type), block},
            {first.u32(0xC0), {part, second, third, record(5)}}};
}

// The 0xF0 in +0x2B comes from the angle -256 used below: -256 >> 4 = -16, which is 0xF0 as a
// byte.
const Values knocked_back{{actor.u8(0), 3}, {actor.u8(4), {2, 2, 0}}, {actor.u16(0x172), 120}, {actor.u8(0x2B), 0xF0}};

TEST(MainActorPasses, TheFirstListsResidentContact) {
    // Here 0 is a contact and -1 is none, so the first case gets its contact without giving an
    // answer. The special reaction needs the result 1 together with progress_800BF9E5 at 6 and
    // reaction_gate at 1; with the result 2 the same state leads to the knock-back. A set byte at
    // 0x1F800137 or a contact kind of 1 stops the knock-back, but the walk still ends with the
    // cursor at 0.
    play({"stage-d-05", main_actor_over_first_list, {actor}, {first_case(10, 0x801131CC), {angle, -256}}},
         {
             {"a contact knocks the main actor back",
              {},
              {},
              {{resident_8001F40C, actor, first, 1}, {resident_8004ED94, 42, 65}},
              {knocked_back, {object_pass_cursor, 0}}},
             {"progress_800BF9E5 at 6 makes the special reaction",
              {{progress_800BF9E5, 6}, {reaction_gate, 1}},
              {resident_8001F40C, 1},
              {resident_8001F40C, {resident_8001FDB4, first, -32767, 16, 32}},
              {{actor.u8(0), 0}, {object_pass_cursor, 0}}},
             {"a result of 2 is knocked back without resident_8001FDB4",
              {{progress_800BF9E5, 6}, {reaction_gate, 1}},
              {resident_8001F40C, 2},
              {resident_8001F40C},
              knocked_back},
             {"no knock-back while the object gate byte is set",
              {mem.u8(0x1F800137), 1},
              {},
              {resident_8001F40C},
              {{actor.u8(4), 0}, {object_pass_cursor, 0}}},
             {"nor while its contact kind is 1", {actor.u8(0x164), 1}, {}, {resident_8001F40C}, {actor.u8(4), 0}},
             {"no contact",
              {},
              {resident_8001F40C, -1},
              {resident_8001F40C},
              {{actor.u8(4), 0}, {object_pass_cursor, 0}}},
         });
    // The object's +0xC selects between the two calls. The value 0x200 is one of the two bits in
    // 0x8200 and is enough to suppress the call for class 9.
    play({"stage-d-05", main_actor_over_first_list, {actor}, first_case(10, 0x80113300)},
         {
             {"a2 = 2 to resident_80020364", {}, {}, {{0x80020364, actor, first, 2}}},
             {"class 9 has a handler of its own", {first.u8(0xC), 9}, {}, {{0x80111304, actor, first}}},
             {"which bits 0x8200 of +0x17E shut out", {{first.u8(0xC), 9}, {actor.u16(0x17E), 0x200}}, {}, {}},
             {"no table below type 3", {first.u8(2), 2}, {}, {}},
         });
}

TEST(MainActorPasses, TheSecondListsSupportParts) {
    // The 7 placed in +0x29 shows that an old mark is cleared even when no support is found. Only
    // the answer 2 counts as support: part 2 then marks 1 and turns the code 1 into 16, part 3
    // marks 0x81 and turns it into 32. With the riding flag at +0x16B set, the object must be the
    // one stored at 0x1F800184.
    play({"stage-d-05", main_actor_over_second_list, {actor}, {second_case(0, 0x801133F8), {first.u8(0x29), 7}}},
         {
             {"a result of 2 at part 2 marks the object",
              {support_part_code, 1},
              {resolve_platform_contact, 2},
              {{resolve_platform_contact, actor, first, third}},
              {{first.u8(0x29), 1}, {support_part_code, 16}}},
             {"another answer is no support",
              {support_part_code, 1},
              {resolve_platform_contact, 1},
              {resolve_platform_contact},
              {{first.u8(0x29), 0}, {support_part_code, 1}}},
             {"part 3 when part 2 misses",
              {{first.u16(0x60), 2}, {support_part_code, 1}},
              {resolve_platform_contact, {0, 2}},
              {resolve_platform_contact, {resolve_platform_contact, actor, first, record(5)}},
              {{first.u8(0x29), 0x81}, {support_part_code, 32}}},
             {"riding flag set, only the support object goes to part 1",
              {{actor.u8(0x16B), 1}, {mem.u32(0x1F800184), first}},
              {},
              {{0x80111B34, actor, first, second}},
              {first.u8(0x29), 0}},
             {"riding flag set, other objects are left", {actor.u8(0x16B), 1}, {}, {}},
         });
    // Part 1 is tested with a last argument of 1, then part 0 with 0. The answer 3 at part 1 is
    // not a hit, so part 0 follows; a 2 at part 1 makes that second test unnecessary.
    play({"stage-d-05", main_actor_over_second_list, {actor}, second_case(4, 0x80113504)},
         {
             {.name = "part 1 first, with the side-push flag",
              .answers = {contact_tilted_box, 2},
              .calls = {{contact_tilted_box, actor, first, second, 1}},
              .holds = {first.u8(0x29), 1},
              // the part is taken before the mark is cleared
              .accesses = {etc, load(first.u32(0xC4)), store(first.u8(0x29), 0), contact_tilted_box, etc}},
             {"then part 0",
              {},
              {contact_tilted_box, {3, 2}},
              {contact_tilted_box, {contact_tilted_box, actor, first, part, 0}},
              {first.u8(0x29), 1}},
             {"neither", {first.u8(0x29), 9}, {}, {contact_tilted_box, contact_tilted_box}, {first.u8(0x29), 0}},
             {"no table from type 102", {first.u8(2), 102}, {}, {}},
         });
}

}  // namespace
}  // namespace test::passes
