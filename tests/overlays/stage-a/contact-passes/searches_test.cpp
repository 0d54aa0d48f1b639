/*
 * Checks three stage-a searches that walk object lists and stop at the first entry that matches.
 * Each test lays out lists and records as starting values, enters a routine at its guest address
 * and compares calls, stores, accesses and result, with a row's own values overriding the shared
 * ones. Two of the searches answer through one shared word, preset to 77 so that an untouched
 * answer can be told from a cleared one; the third answers by its result alone. The object pass
 * cursor counts down the entries left.
 */
#include <vector>

#include "tests/overlays/stage-a/contact-passes/lists.h"
#include "tests/support/scripted_host.h"

namespace test::passes {
namespace {

// On a miss the probe search leaves this word alone, so the preset 77 comes back, while the
// two-list search clears it first and ends with 0.
constexpr Place selected = mem.u32(0x1F800080);

// The walk hands only kind 88 to the worker: first is kind 87 and is skipped, second touches, and
// third, also kind 88, is not tried after that. If second misses, the worker is called again for
// third.
TEST(Searches, TheProbePointFindsTheFirstKind88ObjectItTouches) {
    constexpr Address test_kind_88_contact = 0x8010D9AC;
    constexpr Place point_y = acting.s16(0x14E), point_z = acting.s16(0x150);
    // The reach is 30 + 15 = 45, and the z difference 700 - 655 = 45 still touches, while 654
    // gives 46 and misses. In height, t = point y - linked y + 10 + 4 must not pass 40 + 4 + 4 =
    // 48: -566 gives 48 and touches, -565 gives 49 and misses, and -615 gives -1, which wraps to a
    // large unsigned value and so misses through the same comparison.
    const Values given{listed(list_1b, {first, second, third}),
                       bit_0x01_set(first, 87),
                       bit_0x01_set(second, 88),
                       bit_0x01_set(third, 88),
                       {second.u32(0xC0), linked},
                       {third.u32(0xC0), record(5)},
                       {second.s16(0x80), {30, 0, 10, 40}},
                       {linked.s32(0x2C), {500, -600, 700}},
                       {acting.s16(0x14C), {500, -600, 655}},
                       {acting.s16(0x68), 4},
                       {mem.u32(0x1F800088), 15},
                       {selected, 77}};
    // The worker is run here instead of being given a scripted answer, so its stores appear among
    // those of the search. Rows with their own start enter the worker directly and must therefore
    // put the record in a1 themselves.
    play({"stage-a", 0x8010F8D4, {acting}, given, {test_kind_88_contact, runs}, {math::isqrt, math::atan2}},
         {
             {"touched",
              {point_y, -566},
              {},
              {{test_kind_88_contact, acting, second}},
              {},
              second,
              {{object_pass_cursor, 3},
               {object_pass_cursor, 2},
               {object_pass_cursor, 1},
               {mem.u32(0x1F80008C), 1024},
               {mem.u32(0x1F800084), linked},
               {acting.s16(0x156), 600},
               {acting.s16(0x156), 0},
               {acting.u8(0x164), 2},
               {selected, second},
               {object_pass_cursor, 0},
               {acting.s16(0x152), 30}}},
             {"too far", {point_z, 654}, {}, {test_kind_88_contact, test_kind_88_contact}, only(), 77},
             {.name = "t past the limit", .given = {point_y, -565}, .result = 77},
             {.name = "t below 0, wrapped", .given = {point_y, -615}, .result = 77},
             // The worker alone leaves 1 in a1 after a contact and 0 after a miss, and in v0 the last constant that it
             // used.
             {.name = "a contact, in the worker alone",
              .given = {{point_y, -566}, {a1, second}},
              .holds = {a1, 1},
              .result = 0x1F800000,
              .start = test_kind_88_contact},
             {.name = "each term in the order of its sum",
              .given = {point_y, -566},
              .accesses = {etc, load(second.u16(0x80)), load(mem.u32(0x1F800088)), load(point_y),
                           load(linked.u16(0x30)), load(second.u16(0x84)), load(acting.u16(0x68)),
                           load(second.u16(0x86)), load(acting.u16(0x68)), etc}},
             {.name = "a miss, in the worker alone",
              .given = {{point_z, 654}, {a1, second}},
              .holds = {a1, 0},
              .result = 2,
              .start = test_kind_88_contact},
         });
}

// Each kind has its own condition. Kind 0x17 needs +0x0C at 9 (8 is passed over) and is tested
// with 60 for a +0x80 of 30; kind 0x32 is tested with its 25 unchanged; kind 0x4E needs +0x5E at 1
// and is accepted without a call to the contact routine.
TEST(Searches, TheFirstListComesBeforeTheSecond) {
    constexpr Address resident_8002300C = 0x8002300C, main_actor = 0x800E7E80;
    const Values given{listed(list_0b, {first}), listed(list_1b, {second, third}),
                       taking_part(first, 0x17), {first.u8(0x0C), 9},
                       {first.s16(0x80), 30},    taking_part(second, 0x32),
                       {second.s16(0x80), 25},   taking_part(third, 0x4E),
                       {third.u8(0x5E), 1},      {selected, 77}};
    // The scripted contact answer is 1, so the first entry that qualifies wins; rows that must
    // reach third set it to 0. A record found by contact also gets 2 in +0x2B, but the kind 0x4E
    // record does not.
    play({"stage-a", 0x8010DEB4, {}, given, {resident_8002300C, 1}},
         {
             {"kind 0x17 of the first list",
              {},
              {},
              {{resident_8002300C, main_actor, first, 60}},
              only({{selected, first}, {first.u8(0x2B), 2}}),
              first},
             {"kind 0x32 of the second list",
              {first.u8(0x0C), 8},
              {},
              {{resident_8002300C, main_actor, second, 25}},
              only({{selected, second}, {second.u8(0x2B), 2}}),
              second},
             {"kind 0x4E with +0x5E = 1",
              {},
              {resident_8002300C, 0},
              {resident_8002300C, resident_8002300C},
              only({selected, third}),
              third},
             {"none", {third.u8(0x5E), 2}, {resident_8002300C, 0}, {etc}, only({selected, 0}), 0},
             // The count too is read before the other saves, which stand back to back before its store.
             {.name = "the list before the answer is cleared",
              .accesses = {save(s1), load(mem.u32(0x1F800140)), store(selected, 0), load(mem.u8(0x1F800146)), save(s4),
                           save(ra), save(s3), save(s2), save(s0), store(object_pass_cursor), etc}},
         });
}

// Clearing the answer comes between the first save and the others, and each store takes its own instruction.
TEST(Searches, TheFirstListSearchMarksEachStore) {
    Machine machine("stage-a");
    machine
        .given({listed(list_0b, {first}),
                taking_part(first, 0x17),
                {first.u8(0x0C), 9},
                {first.s16(0x80), 30},
                {selected, 77}})
        .answer(0x8002300C, 1);
    EXPECT_EQ(machine.call(0x8010DEB4), first);
    // The same search again, now tying each store to the address of the instruction that makes it.
    // The cursor is written with 0 twice, once as the count drops from 1 and once after the find,
    // and the marks keep these two equal stores apart.
    EXPECT_THAT(machine, Stored({{selected, 0, marked(0x8010DED4)},
                                 {object_pass_cursor, 1, marked(0x8010DEF0)},
                                 {object_pass_cursor, 0, marked(0x8010DF10)},
                                 {selected, first, marked(0x8010DF64)},
                                 {object_pass_cursor, 0, marked(0x8010DF6C)},
                                 {first.u8(0x2B), 2, marked(0x8010DF70)}}));
    // Register saves are picked out as guest writes inside the stack range, whose top address is
    // excluded; writes that the guest did not make are left out.
    std::vector<Address> saves;
    for (const ScriptedHost::Write& write : machine.host().writes) {
        if (write.by_guest && write.address >= layout::stack_bottom && write.address < layout::stack_top)
            saves.push_back(write.mark);
    }
    // The gap between the first address and the other five is where the answer is cleared, at
    // 0x8010DED4.
    EXPECT_EQ(saves, (std::vector<Address>{0x8010DEC0, 0x8010DEDC, 0x8010DEE0, 0x8010DEE4, 0x8010DEE8, 0x8010DEEC}));
}

TEST(Searches, ARecordFindsTheFirstKind1RecordThatItOverlaps) {
    constexpr Place x = acting.s16(0x2E), y = acting.s16(0x32);
    // The radius sum is 40 + 10 = 50, so x = -50 touches and 51 does not. The window sum is y + 5
    // + (50 - 20) and must lie from 0 to 50 + 15 = 65: y = -35 gives 0 and y = 30 gives 65, both
    // hits, while -36 wraps below 0 and 31 gives 66.
    const Values given{listed(list_2b, {first, second, third}),
                       taking_part(first, 1, 1),
                       taking_part(second, 1),
                       taking_part(third, 2),
                       {acting.s16(0x80), {40, 0, 20, 50}},
                       {second.s16(0x80), {10, 0, 5, 15}}};
    // The hit leaves the cursor at 1, with third still unvisited. First is of kind 1 as well but
    // is passed over for its extra argument. A miss or an empty list gives 0, not an earlier
    // answer.
    play({"stage-a", 0x8010A83C, {acting}, given},
         {
             {.name = "at the radius sum, with the window sum at 0",
              .given = {{x, -50}, {y, -35}},
              .holds = only({object_pass_cursor, 1}),
              .result = second},
             {.name = "the window sum at the extent sum", .given = {y, 30}, .result = second},
             {.name = "too far", .given = {x, 51}, .result = 0},
             {.name = "the window sum below 0, wrapped", .given = {y, -36}, .result = 0},
             {.name = "the window sum past the extent sum", .given = {y, 31}, .result = 0},
             {.name = "empty", .given = {mem.u8(0x1F80015E), 0}, .result = 0},
             {.name = "the window's terms in the order of their sums",
              .given = {y, 30},
              .accesses = {etc, load(acting.u16(0x32)), load(second.u16(0x32)), load(second.u16(0x84)),
                           load(acting.u16(0x86)), load(acting.u16(0x84)), load(acting.u16(0x86)),
                           load(second.u16(0x86)), etc}},
         });
}

}  // namespace
}  // namespace test::passes
