/*
 * Runs the object pass at 0x801098A0 and checks which routines it calls, in what order, and mostly
 * with which arguments and return addresses. A run starts with the frame step, then branches on
 * the main actor's first byte: continuation A walks list_1 by kind, B walks list_0 first and then
 * list_1, and both go on into C. C walks the object chain against list_0, makes four fixed walk
 * calls and applies the height limit. The expected call lists are joined from shared pieces in
 * that order, so a change to one piece changes what several tests expect. Both list walks count
 * down object_pass_cursor in memory, which lets a called routine shorten or lengthen them.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80}, chain_one = record(20), chain_two = record(21);
// by_kind is indexed by kind less 12, so kind 14 expects by_kind[2], 0x8002311C.
constexpr Address run_object_pass = 0x801098A0, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  resident_80022554 = 0x80022554, test_contact_and_side = 0x80109180, resident_800205CC = 0x800205CC,
                  resident_80021394 = 0x80021394, resident_80022C78 = 0x80022C78,
                  by_kind[] = {0x8001FAE0, 0x80020868, 0x8002311C, 0x80023764};
constexpr Place state = main_actor.u8(0), word_158 = main_actor.u32(0x158), primary_object_ptr = mem.u32(0x800F2738);

// One word for each state from 0 to 3, leading to continuations A, B and C and then to nowhere,
// which is the exit that the state 3 row expects.
const Values dispatch_table{mem.u32(0x80108FA0), {0x801098FC, 0x801099DC, 0x80109B54, nowhere}};
// Kinds 12 to 16 lead to the four calls and to the point without one, in both tables.
const Values kind_tables{{mem.u32(0x80108FC0), {0x80109988, 0x80109998, 0x801099A8, 0x801099B8, 0x801099C0}},
                         {mem.u32(0x80109010), {0x80109B08, 0x80109B18, 0x80109B28, 0x80109B38, 0x80109B40}}};

// Made whatever the state is, and before the state is read, so it opens the expected calls of each
// run that enters at run_object_pass.
const Calls frame_step{{resident_8002288C, main_actor, with({{ra, 0x801098CC}})}};
// The four object walks, then nothing more while the height limit is off.
const Calls walks{{0x8010978C, with({{ra, 0x80109C38}})},
                  {0x80109378, with({{ra, 0x80109C40}})},
                  {0x8010959C, with({{ra, 0x80109C48}})},
                  {0x801096E0, with({{ra, 0x80109C50}})}};
// What C calls when no chain record meets a list_0 record. The chain's own calls fall between
// resident_80022554 and the walks, so a test with such a meeting has to spell the sequence out.
const Calls from_continuation_c = Calls{{resident_80022554, with({{ra, 0x80109B5C}})}} + walks;

/// The calls of a kind walk for records of kinds 12 to 15, with the return points of table A or table B.
Calls kind_calls(std::initializer_list<Record> records, bool table_b) {
    Calls calls;
    // Stands for both the kind and the return point, so the records must be given in the order of
    // their kinds, starting at 12, and there can be at most four of them.
    int i = 0;
    for (Record record : records) {
        // Each return point lies 8 bytes past the address that the kind table holds, beyond the
        // call and its delay slot, and the calls are 0x10 apart. Kind 13 in table B starts at
        // 0x80109B18 and returns to 0x80109B10 + 0x10 = 0x80109B20.
        const Address back = (table_b ? 0x80109B10 : 0x80109990) + 0x10 * i;
        calls = calls + Calls{{by_kind[i++], main_actor, record, with({{ra, back}})}};
    }
    return calls;
}

TEST(StageSObjectPass, TheStateChoosesTheWalks) {
    // One record in each list is enough to tell the walks apart: first, of kind 12, can only be
    // reached through list_1, and second, of kind 8, through list_0.
    const Values given = dispatch_table + kind_tables + listed(list_1, {first}) + live(first, 12)
                         + listed(list_0, {second}) + live(second, 8);
    const Calls walk_a = kind_calls({first}, false);
    // B's order matters: resident_80022760, then the list_0 walk, then the kind walk through table
    // B, whose return points differ from those of table A.
    const Calls walks_b = Calls{{resident_80022760, main_actor, with({{ra, 0x801099E4}})},
                                {resident_800205CC, main_actor, second, with({{ra, 0x80109A68}})}}
                          + kind_calls({first}, true);
    // The cursor starts at 0x55 in the row for C alone and must keep that value, while A has to
    // leave it at 0. The +0x158 value of 0xFFFFFFFF shows that the word is compared unsigned,
    // since as a signed -1 it would be below 2 and let the kind walk run.
    play({"stage-s-01", run_object_pass, {}, given},
         {
             {"continuation A", {state, 0}, {}, frame_step + walk_a + from_continuation_c, {{object_pass_cursor, 0}}},
             {"continuation B", {state, 1}, {}, frame_step + walks_b + from_continuation_c},
             {"continuation C alone",
              {{state, 2}, {object_pass_cursor, 0x55}},
              {},
              frame_step + from_continuation_c,
              {{object_pass_cursor, 0x55}}},
             {.name = "a word of no continuation", .given = {state, 3}, .calls = frame_step, .exit = nowhere},
             {.name = "a kind's word of no continuation",
              .given = {{state, 0}, {mem.u32(0x80108FC0), nowhere}},
              .calls = frame_step,
              .exit = nowhere},
             {"state 8 goes to B", {state, 8}, {}, frame_step + walks_b + from_continuation_c},
             {"no kind walk from A while +0x158 is 2 or more",
              {{state, 0}, {word_158, 2}},
              {},
              frame_step + from_continuation_c},
             {"nor from B, which keeps its first-list walk",
              {{state, 1}, {word_158, 0xFFFFFFFF}},
              {},
              frame_step + Calls{resident_80022760, resident_800205CC} + from_continuation_c},
         });
    play({"stage-s-02", run_object_pass, {}, given + Values{state, 2}},
         {{"the state as the frame step leaves it",
           {},
           {resident_8002288C, [](Machine& m) { m.set(state, 0); }},
           frame_step + walk_a + from_continuation_c}});
}

TEST(StageSObjectPass, TheKindTablesPickTheResidentRoutine) {
    // The record that is not live carries kind 13, so a walk that ignored its first byte would
    // make a second by_kind[1] call. The live records of kinds 12 to 15 stand in rising order, as
    // kind_calls needs.
    const Record not_live = record(4), fourth = record(5), fifth = record(6), sixth = record(7), seventh = record(8);
    // A record that is not live and kinds 11 and 32 are passed over, but each counts the cursor down.
    const Values given = dispatch_table + kind_tables
                         + listed(list_1, {first, not_live, second, third, fourth, fifth, sixth, seventh})
                         + live(first, 12) + Values{{not_live.u8(0), {0, 0, 13}}} + live(second, 13) + live(third, 14)
                         + live(fourth, 15) + live(fifth, 16) + live(sixth, 11) + live(seventh, 32);
    for (const bool table_b : {false, true}) {
        // In state 1 list_0 is left unset, so B adds only resident_80022760 ahead of the kind
        // walk.
        const Calls before = table_b ? Calls{resident_8002288C, resident_80022760} : Calls{resident_8002288C};
        // The cursor is counted down before a routine is called and read again afterwards. In the
        // lengthening row the count is 2, but the first routine sets the cursor to 3, so three
        // more entries are visited: the one that is not live, which makes no call, then second and
        // third.
        play({"stage-s-04", run_object_pass, {}, given + Values{state, table_b ? 1 : 0}},
             {
                 {"each kind",
                  {},
                  {},
                  before + kind_calls({first, second, third, fourth}, table_b) + from_continuation_c,
                  {{object_pass_cursor, 0}}},
                 {"a routine that ends the walk",
                  {},
                  {by_kind[0], [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{by_kind[0]} + from_continuation_c},
                 {"one that lengthens it",
                  {mem.u8(list_1.count), 2},
                  {by_kind[0], [](Machine& m) { m.set(object_pass_cursor, 3); }},
                  before + Calls{by_kind[0], by_kind[1], by_kind[2]} + from_continuation_c},
                 {"an empty list",
                  {{mem.u8(list_1.count), 0}, {object_pass_cursor, 0x55}},
                  {},
                  before + from_continuation_c,
                  {{object_pass_cursor, 0}}},
             });
    }
    // A count of 255 walks 255 entries: the lists' pointers all lead to one record of kind 12.
    const Values long_list{{mem.u32(list_1.pointer), list_1.entries}, {mem.u8(list_1.count), 255}};
    Machine machine("stage-s-01");
    machine.given(dispatch_table + kind_tables + long_list + live(first, 12) + Values{state, 0});
    // Entries are four-byte pointers, hence the step of 4, and repeating one record spares setting
    // up 255 of them.
    for (int i = 0; i < 255; ++i) machine.given(Values{{list_1.entries.u32(4 * i), first}});
    machine.call(run_object_pass);
    // Shows that the count byte is taken as 0 to 255 and not as a signed value, which would make
    // it -1.
    EXPECT_EQ(machine.count(by_kind[0]), 255);
}

TEST(StageSObjectPass, TheFirstListWalkSendsSubKind9ToTheContactAndSideTest) {
    // first has kind 8 as well as 9 at +0x0C, so its call shows that +0x0C decides before the kind
    // does. third has kind 8 but is not live, so it must draw no call. State 1 is needed because
    // only B walks list_0 this way.
    const Values given = dispatch_table + listed(list_0, {first, second, third}) + live(first, 8)
                         + Values{{first.u8(0x0C), 9}} + live(second, 8) + Values{{third.u8(0), {0, 0, 8}}}
                         + Values{state, 1};
    play({"stage-s-01", run_object_pass, {}, given},
         {
             {"sub-kind 9 whatever its kind, then kind 8",
              {},
              {},
              Calls{resident_8002288C,
                    resident_80022760,
                    {test_contact_and_side, main_actor, first, with({{ra, 0x80109A48}})},
                    {resident_800205CC, main_actor, second, with({{ra, 0x80109A68}})}}
                  + from_continuation_c,
              {{object_pass_cursor, 0}}},
             {"the contact and side test ends the walk",
              {},
              {test_contact_and_side, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              Calls{resident_8002288C, resident_80022760, test_contact_and_side} + from_continuation_c},
         });
}

// Records link through +0x24, and a link of 0 ends the chain. Only the pair of chain_one and
// first, of kind 8, leads to resident_80021394; second is live too, but its kind 9 draws no call.
TEST(StageSObjectPass, TheChainIsWalkedAgainstTheFirstList) {
    // The second record's +0x2B is set, so it does not take part; it links on to none.
    const Values chain{{primary_object_ptr, chain_one},
                       {chain_one.u32(0x24), chain_two},
                       {chain_two.u8(0x2B), 1},
                       live(chain_one, 0),
                       live(chain_two, 0),
                       listed(list_0, {first, second}),
                       live(first, 8),
                       live(second, 9),
                       {state, 2}};
    play(
        {"stage-s-01", run_object_pass, {}, dispatch_table + chain},
        {
            {"a live record that takes part",
             {},
             {},
             frame_step + Calls{resident_80022554, {resident_80021394, chain_one, first, 256, with({{ra, 0x80109C0C}})}}
                 + walks},
            {"the count byte alone is 0",
             {{mem.u8(list_0.count), 0}, {mem.u8(list_0.count + 1), 1}},
             {},
             frame_step + from_continuation_c},
            // A head outside guest memory would fail the run if it were read.
            {"a zero count and byte after it",
             {{mem.u8(list_0.count), 0}, {mem.u8(list_0.count + 1), 0}, {primary_object_ptr, 0xBAD00000}},
             {},
             frame_step + from_continuation_c},
            {"no chain", {primary_object_ptr, 0}, {}, frame_step + from_continuation_c},
        });
}

TEST(StageSObjectPass, TheHeightLimitKeepsTheMainActorAtTheLevel) {
    // The limit is reached when y plus the actor's +0x62 is at least 100, and y is then set to 100
    // - 30 = 70. A y of 69 gives 99 and is left alone, 70 gives exactly 100 and is stored again
    // and reported, and 95 is pulled back to 70.
    const Values limited{{mem.u8(0x800BF816), 1}, {mem.u16(0x800BF812), 100}, {main_actor.s16(0x62), 30}, {state, 2}};
    const Place y = main_actor.s16(0x32);
    // Passes the limit itself, 100, not the corrected y, and comes after the four object walks.
    const Calls reported{{resident_80022C78, main_actor, 100, with({{ra, 0x80109CA8}})}};
    // The row beyond the limit also fills the halfword at +0x30, just below y, so that a store
    // wider than y's two bytes would show.
    play({"stage-s-01", run_object_pass, {}, dispatch_table + limited},
         {
             {"at the limit", {y, 70}, {}, frame_step + from_continuation_c + reported, only({y, 70})},
             {"beyond it",
              {{y, 95}, {main_actor.u16(0x30), 0x1234}},
              {},
              frame_step + from_continuation_c + reported,
              only({y, 70})},
             {"one short", {y, 69}, {}, frame_step + from_continuation_c, only()},
             {"switched off by the main_actor",
              {{y, 95}, {main_actor.u8(0x145), 1}},
              {},
              frame_step + from_continuation_c,
              only()},
             {"switched off by the stage",
              {{y, 95}, {mem.u8(0x800BF816), 0}},
              {},
              frame_step + from_continuation_c,
              only()},
         });
}

TEST(StageSObjectPass, TheEntriesGoOnInTheOpenFrame) {
    constexpr Address back = 0x80109000;
    // Starting inside the pass skips its entry code, so the frame must already hold what that code
    // leaves: the main actor in s3 and the return address at stack offset 36, through which the
    // run exits to back.
    const Values frame_open =
        kind_tables + listed(list_1, {first}) + live(first, 12) + Values{{s3, main_actor}, {stack.u32(36), back}};
    // At the point without a call, s0 already points to the next entry and the cursor is 0, so the
    // walk must end there and go on into C.
    play({"stage-s-02", 0x801098FC, {}, frame_open},
         {
             {.name = "continuation A", .calls = kind_calls({first}, false) + from_continuation_c, .exit = back},
             {.name = "continuation B",
              .calls = Calls{resident_80022760} + kind_calls({first}, true) + from_continuation_c,
              .exit = back,
              .start = 0x801099DC},
             {.name = "continuation C", .calls = from_continuation_c, .exit = back, .start = 0x80109B54},
             {.name = "table A's point without a call",
              .given = Values{{s0, list_1.entries + 4}, {a1, first}, {object_pass_cursor, 0}},
              .calls = from_continuation_c,
              .exit = back,
              .start = 0x801099C0},
         });
    // The height limit row starts past the test of the stage's switch byte, so the call is
    // expected although the row does not set 0x800BF816.
    play({"stage-s-04", 0x80109B38, {}, frame_open + Values{{a1, first}, {object_pass_cursor, 0}}},
         {
             {.name = "table B's last call",
              .calls = Calls{{by_kind[3], main_actor, first}} + from_continuation_c,
              .exit = back},
             {.name = "the height limit",
              .given = {{mem.u16(0x800BF812), 100}, {main_actor.s16(0x62), 30}, {main_actor.s16(0x32), 70}},
              .calls = {{resident_80022C78, main_actor, 100}},
              .exit = back,
              .start = 0x80109C7C},
         });
}

}  // namespace
}  // namespace test::passes
