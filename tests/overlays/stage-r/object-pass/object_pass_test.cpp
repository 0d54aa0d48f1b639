/*
 * Runs stage R's object pass at 0x801096B4 on a scripted machine and checks its calls, their
 * arguments and return addresses, and the memory it leaves. The pass calls resident_8002288C, then
 * reads the state byte and jumps to a kind walk, to a contact walk followed by a kind walk, or
 * straight to the closing calls, which pair groups of records; a height clamp comes last. The
 * walks share object_pass_cursor, and a called routine can change it to cut a walk short. Further
 * tests enter the stand-alone walks of stages R to U and blocks inside the pass.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80}, chain_one = record(20), chain_two = record(21), chain_three = record(22);
constexpr Address run_object_pass = 0x801096B4, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  resident_80022554 = 0x80022554, test_contact_and_side = 0x801090C4, resident_800205CC = 0x800205CC,
                  resident_80021394 = 0x80021394, resident_80022C78 = 0x80022C78,
                  by_kind[] = {0x8001FAE0, 0x80020868, 0x8002311C, 0x80023764};
// The state byte chooses the walks. The word at +0x158 holds the kind walks back from 2 upward and
// is compared without sign, so 0x80000000 counts as large.
constexpr Place state = main_actor.u8(0), word_158 = main_actor.u32(0x158), primary_object_ptr = mem.u32(0x800F2738);

// Indexed by the state: 0 leads to the first kind walk, 1 to the contact walk and 2 to the closing
// calls. Entry 3 is an address where the run is expected to exit, which shows that the jump takes
// the word from this table.
const Values step_table{mem.u32(0x80108FA0), {0x80109710, 0x801097F0, 0x80109968, nowhere, 0x80109710}};
// Kinds 12 to 16 lead to the four calls and to the block without one, in both of the pass's tables.
const Values kind_tables{{mem.u32(0x80108FC0), {0x8010979C, 0x801097AC, 0x801097BC, 0x801097CC, 0x801097D4}},
                         {mem.u32(0x80109010), {0x8010991C, 0x8010992C, 0x8010993C, 0x8010994C, 0x80109954}}};

const Calls call_8002288C{{resident_8002288C, main_actor, with({{ra, 0x801096E0}})}};
// Every state ends with these calls: resident_80022554, then the three routines that pair the records of two groups.
const Calls from_80022554{{resident_80022554, with({{ra, 0x80109970}})},
                          {0x801095A0, with({{ra, 0x80109A4C}})},
                          {0x80109238, with({{ra, 0x80109A54}})},
                          {0x8010945C, with({{ra, 0x80109A5C}})}};

/// The calls of a kind walk for records of kinds 12 to 15, with the return addresses of the first walk or the second.
Calls kind_calls(std::initializer_list<Record> records, bool second) {
    // A record's position stands for its kind: the first is taken as kind 12, the next as 13, and
    // so on. Callers must pass the records in that order and no more than four, the size of
    // by_kind.
    Calls calls;
    int i = 0;
    for (Record record : records) {
        // The table's blocks lie 0x10 apart, and a call returns 8 bytes into its block: kind 12 in
        // the first walk enters at 0x8010979C and returns to 0x801097A4, kind 13 enters at
        // 0x801097AC and returns to 0x801097B4. The address is worked out before i moves on in the
        // next statement.
        const Address back = (second ? 0x80109924 : 0x801097A4) + 0x10 * i;
        calls = calls + Calls{{by_kind[i++], main_actor, record, with({{ra, back}})}};
    }
    return calls;
}

TEST(StageRObjectPass, TheStateChoosesTheWalks) {
    // One record in each list is enough to tell the walks apart: first, of kind 12, can be reached
    // by a kind walk alone, and second, of kind 8, by the contact walk alone.
    const Values given = step_table + kind_tables + listed(list_1, {first}) + active(first, 12)
                         + listed(list_0, {second}) + active(second, 8);
    const Calls first_walk = kind_calls({first}, false);
    // State 1 runs the contact walk over list_0 before the kind walk over list_1. That kind walk
    // is a second piece of code with its own table, hence the different return addresses.
    const Calls contact_walks = Calls{{resident_80022760, main_actor, with({{ra, 0x801097F8}})},
                                      {resident_800205CC, main_actor, second, with({{ra, 0x8010987C}})}}
                                + kind_calls({first}, true);
    // The value 0x55 marks an untouched cursor: state 2 starts no walk and must leave it, while a
    // walk that runs brings it to 0. States 8 and 255 have no word in step_table, yet they take
    // the same path as 1. In the row with 0x80000000 a signed comparison would see a negative
    // number and let the kind walk run.
    play({"stage-r", run_object_pass, {}, given},
         {
             {"the first kind walk",
              {state, 0},
              {},
              call_8002288C + first_walk + from_80022554,
              {{object_pass_cursor, 0}}},
             {"resident_80022760 and the contact walk", {state, 1}, {}, call_8002288C + contact_walks + from_80022554},
             {"resident_80022554 and the pairings alone",
              {{state, 2}, {object_pass_cursor, 0x55}},
              {},
              call_8002288C + from_80022554,
              {{object_pass_cursor, 0x55}}},
             {.name = "a foreign word", .given = {state, 3}, .calls = call_8002288C, .exit = nowhere},
             {"state 8 takes the contact walk", {state, 8}, {}, call_8002288C + contact_walks + from_80022554},
             {"and so does 255", {state, 255}, {}, call_8002288C + contact_walks + from_80022554},
             {"no kind walk while +0x158 is 2 or more", {{state, 0}, {word_158, 2}}, {}, call_8002288C + from_80022554},
             {"but the contact-test walk",
              {{state, 1}, {word_158, 0x80000000}},
              {},
              call_8002288C + Calls{resident_80022760, resident_800205CC} + from_80022554},
             {"1 at +0x158 is below 2", {{state, 0}, {word_158, 1}}, {}, call_8002288C + first_walk + from_80022554},
         });
    // resident_8002288C may change the state before it is read.
    play({"stage-r", run_object_pass, {}, given + Values{state, 2}},
         {{"the state as resident_8002288C leaves it",
           {},
           {resident_8002288C, [](Machine& m) { m.set(state, 0); }},
           call_8002288C + first_walk + from_80022554}});
}

TEST(StageRObjectPass, TheKindTablesPickTheResidentRoutine) {
    // The inactive record has kind 13, a kind with a routine, so an extra by_kind[1] call would
    // betray a walk that ignored byte 0. Kind 16 has a table word, but its block makes no call.
    const Record inactive = record(4), fourth = record(5), fifth = record(6), sixth = record(7), seventh = record(8);
    // Kinds 11 and 32 lie outside the tables, which hold no word for them; an inactive record is counted through.
    const Values given =
        step_table + kind_tables + listed(list_1, {first, inactive, second, third, fourth, fifth, sixth, seventh})
        + active(first, 12) + Values{{inactive.u8(0), {0, 0, 13}}} + active(second, 13) + active(third, 14)
        + active(fourth, 15) + active(fifth, 16) + active(sixth, 11) + active(seventh, 32);
    // State 0 reaches the first kind walk and state 1 the second. The same rows run on both,
    // because the two walks have separate code and tables.
    for (const bool second_walk : {false, true}) {
        // No record is put in list_0 here, so in state 1 the calls go from resident_80022760
        // straight to the kind routines.
        const Calls before = second_walk ? Calls{resident_8002288C, resident_80022760} : Calls{resident_8002288C};
        const Calls walk = kind_calls({first, second, third, fourth}, second_walk);
        // The cursor holds the entries still to come and has already been lowered when a routine
        // is called. Setting it to 2 during first's call therefore leaves the inactive record and
        // second: the inactive one uses up an entry silently, by_kind[1] runs for second, and
        // third is not reached. An empty list still stores its count, which turns 0x55 into 0.
        play({"stage-r", run_object_pass, {}, given + Values{state, second_walk ? 1 : 0}},
             {
                 {"each kind", {}, {}, before + walk + from_80022554, {{object_pass_cursor, 0}}},
                 {"a routine that ends the walk",
                  {},
                  {by_kind[0], [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{by_kind[0]} + from_80022554},
                 {"one that leaves fewer entries",
                  {},
                  {by_kind[0], [](Machine& m) { m.set(object_pass_cursor, 2); }},
                  before + Calls{by_kind[0], by_kind[1]} + from_80022554},
                 {"an empty list",
                  {{mem.u8(list_1.count), 0}, {object_pass_cursor, 0x55}},
                  {},
                  before + from_80022554,
                  {{object_pass_cursor, 0}}},
             });
    }
}

// The contact walk of the pass and the routine that stands alone make the same calls; only the actor differs.
Calls contact_calls(Record by, Address first_back, Address second_back,
                    Address contact_and_side_test_at = test_contact_and_side) {
    // Just two of the four records in contact_lists earn a call: first through its byte at +0x0C,
    // second through kind 8. Stages S, T and U pass their own address for the contact and side
    // test; resident_800205CC is the same for all.
    return {{contact_and_side_test_at, by, first, with({{ra, first_back}})},
            {resident_800205CC, by, second, with({{ra, second_back}})}};
}
// Active but of kind 7, with no 9 at +0x0C, so the contact walk has to pass it by.
constexpr Record kind_7 = record(4);
// The record first is of kind 8 as well as holding 9 at +0x0C. It gets one call, to the contact
// and side test, so the byte decides ahead of the kind. The record third has the right kind but is
// inactive.
const Values contact_lists = listed(list_0, {first, second, third, kind_7}) + active(first, 8)
                             + Values{{first.u8(0x0C), 9}} + active(second, 8) + Values{{third.u8(0), {0, 0, 8}}}
                             + active(kind_7, 7);

TEST(StageRObjectPass, TheContactWalkSendsByte0COf9ToTheContactAndSideTest) {
    const Values given = step_table + contact_lists + Values{state, 1};
    // In the second row the test sets the cursor to 0 during first's call, so second loses its
    // resident_800205CC call although it qualifies.
    play({"stage-r", run_object_pass, {}, given},
         {
             {"byte +0x0C of 9 whatever its kind, then kind 8",
              {},
              {},
              Calls{resident_8002288C, resident_80022760} + contact_calls(main_actor, 0x8010985C, 0x8010987C)
                  + from_80022554,
              {{object_pass_cursor, 0}}},
             {"the contact and side test ends the walk",
              {},
              {test_contact_and_side, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              Calls{resident_8002288C, resident_80022760, test_contact_and_side} + from_80022554},
         });
    const Record other = record(8);
    // The stand-alone routine takes its actor as an argument, so a record other than the main
    // actor must turn up in both calls. They return 0x78 and 0x98 bytes past the entry: 0x80109C7C
    // gives 0x80109CF4 and 0x80109D14. The offsets are the same in stages S, T and U.
    play({"stage-r", 0x80109C7C, {other}, contact_lists},
         {
             {"for the actor given", {}, {}, contact_calls(other, 0x80109CF4, 0x80109D14), {{object_pass_cursor, 0}}},
             {"an empty list",
              {{mem.u8(list_0.count), 0}, {object_pass_cursor, 0x55}},
              {},
              {},
              only({object_pass_cursor, 0})},
         });
    // Stages S, T and U hold it, each with its own contact and side test.
    play({"stage-s-01", 0x80109E70, {other}, contact_lists},
         {{"in stage S", {}, {}, contact_calls(other, 0x80109EE8, 0x80109F08, 0x80109180), {{object_pass_cursor, 0}}}});
    play({"stage-t-01 stage-t-02", 0x80109BA8, {other}, contact_lists},
         {{"in stage T", {}, {}, contact_calls(other, 0x80109C20, 0x80109C40, 0x801090F0), {{object_pass_cursor, 0}}}});
    play({"stage-u", 0x80109EE8, {other}, contact_lists},
         {{"in stage U", {}, {}, contact_calls(other, 0x80109F60, 0x80109F80, 0x801090DC), {{object_pass_cursor, 0}}}});
}

// The chain: the first record and the third meet the kind-8 record; the second is marked, and still links on.
const Values chain = {{primary_object_ptr, chain_one},
                      {chain_one.u32(0x24), chain_two},
                      {chain_two.u32(0x24), chain_three},
                      {chain_two.u8(0x2B), 1},
                      active(chain_one, 0),
                      active(chain_two, 0),
                      {chain_three.u8(0), 3},
                      listed(list_0, {first, second}),
                      active(first, 8),
                      active(second, 9)};

Calls chain_calls(Address back) {
    // The record second is of kind 9 and gets no call, and chain_two is skipped for its mark at
    // +0x2B. The link at +0x24 must still be followed from a skipped record, or chain_three would
    // never be met.
    return {{resident_80021394, chain_one, first, 256, with({{ra, back}})},
            {resident_80021394, chain_three, first, 256}};
}

// The gate covers the count and the byte after it, so both must be 0 to close it. The chain's head
// is then an address that cannot be read, which proves that the gate is tested before the head is
// followed.
const Values gate_off{{mem.u8(list_0.count), 0}, {mem.u8(list_0.count + 1), 0}, {primary_object_ptr, 0xBAD00000}};

TEST(StageRObjectPass, TheChainMeetsDescriptor1sList) {
    // State 2 keeps the walks out of the way, leaving the chain between resident_80022554 and
    // 0x801095A0. chain_three holds 3 in byte 0 and is met, whereas a 2 in chain_one keeps it out,
    // as a test of bit 0 would. The row for that names 0x801095A0 right after the single
    // resident_80021394 call, so a second one would fail.
    play({"stage-r", run_object_pass, {}, step_table + chain + Values{state, 2}},
         {
             {"active unmarked records",
              {},
              {},
              call_8002288C + Calls{resident_80022554} + chain_calls(0x80109A20) + Calls{etc}},
             {"an inactive one",
              {chain_one.u8(0), 2},
              {},
              Calls{resident_8002288C, resident_80022554, resident_80021394, 0x801095A0, etc}},
             // The count byte alone is 0: the chain is walked, and each walk of the list ends at once.
             {"an empty list behind a nonzero gate",
              {{mem.u8(list_0.count), 0}, {mem.u8(list_0.count + 1), 1}},
              {},
              call_8002288C + from_80022554},
             // A chain record outside guest memory would fail the run if it were read.
             {"a zero gate", gate_off, {}, call_8002288C + from_80022554},
             {"no chain", {primary_object_ptr, 0}, {}, call_8002288C + from_80022554},
         });
    // The first element spells out std::pair so that the list's type can be deduced; the others
    // follow it. In these routines the first call returns 0xC0 bytes past the entry, which for
    // stage R is 0x80109F00.
    for (const auto& [modules, entry] :
         {std::pair{"stage-r", 0x80109E40}, {"stage-t-01 stage-t-02", 0x80109D6C}, {"stage-u", 0x8010A0AC}})
        play({modules, entry, {}, chain},
             {
                 {"alone", {}, {}, chain_calls(entry + 0xC0), {{object_pass_cursor, 0}}},
                 {"a zero gate", gate_off + Values{object_pass_cursor, 0x55}, {}, {}, only()},
             });
}

TEST(StageRObjectPass, TheHeightClampHoldsTheMainActorsYAtOrBelowTheLimit) {
    // The limit is the halfword at 0x800BF812 less the actor's +0x62: 100 - 30 = 70. The clamp
    // acts when y is 70 or more, so 69 is left alone.
    const Values clamp_on{{mem.u8(0x800BF816), 1}, {mem.u16(0x800BF812), 100}, {main_actor.s16(0x62), 30}};
    const Place y = main_actor.s16(0x32);
    // The call receives 100, the halfword itself and not the limit, and y is already lowered to 70
    // when it is made. In the last row the limit is -32768 - 1 = -32769, which y = -32768 still
    // exceeds, so the comparison must be made in more than 16 bits; the store then keeps the low
    // half, 0x7FFF.
    play({"stage-r", run_object_pass, {}, step_table + clamp_on + Values{state, 2}},
         {
             {"on the limit",
              {y, 70},
              {},
              call_8002288C + from_80022554 + Calls{{resident_80022C78, main_actor, 100}},
              only({y, 70})},
             {"past it",
              {y, 95},
              {},
              call_8002288C + from_80022554 + Calls{{resident_80022C78, main_actor, with({{y, 70}})}}},
             {"one under it", {y, 69}, {}, call_8002288C + from_80022554, only()},
             {"bit 0 of +0x145 switches it off",
              {{y, 95}, {main_actor.u8(0x145), 1}},
              {},
              call_8002288C + from_80022554,
              only()},
             {"a zero byte at 0x800BF816",
              {{y, 95}, {mem.u8(0x800BF816), 0}},
              {},
              call_8002288C + from_80022554,
              only()},
             {"a limit below the range",
              {{mem.u16(0x800BF812), 0x8000}, {main_actor.s16(0x62), 1}, {y, -0x8000}},
              {},
              call_8002288C + from_80022554 + Calls{resident_80022C78},
              only({y, 0x7FFF})},
         });
}

TEST(StageRObjectPass, TheStandAloneKindWalkHasTheThirdKindTable) {
    // The table is indexed by kind minus 12: kind 12 reads word 0 and kind 31 word 19, at
    // 0x801090AC. Only those two words are given, since no other kind is in the list.
    const Values given = listed(list_1, {first, second}) + active(first, 31) + active(second, 12)
                         + Values{{mem.u32(0x80109060), 0x80109DE8}, {mem.u32(0x80109060 + 4 * 19), 0x80109E08}};
    const Record other = record(8);
    // Here kind 12 goes to by_kind[1], not to by_kind[0] as in the pass, so kind_calls cannot
    // build these expectations. The second row sets +0x158 to 2, which would stop the pass's kind
    // walks but does not stop this one.
    play({"stage-r", 0x80109D40, {other}, given},
         {
             {"for the actor given",
              {},
              {},
              {{by_kind[3], other, first, with({{ra, 0x80109E10}})}, {by_kind[1], other, second}},
              {{object_pass_cursor, 0}}},
             {"whatever the main actor holds at +0x158", {word_158, 2}, {}, {by_kind[3], by_kind[1]}},
         });
}

TEST(StageRObjectPass, TheEntriesGoOnFromTheTableWords) {
    constexpr Address back = 0x80109000;
    // A run that starts at a table word skips the pass's opening, so the test supplies what that
    // would have left: the main actor in s3 and the return address in the frame at +36. Leaving
    // through that slot takes the run to back.
    const Values frame_open =
        kind_tables + listed(list_1, {first}) + active(first, 12) + Values{{s3, main_actor}, {stack.u32(36), back}};
    // None of these rows expects resident_8002288C, which is called before the jump. The last row
    // starts just after a kind's call with the cursor at 0 and s0 one entry further on, so the
    // walk ends and the closing calls follow.
    play({"stage-r", 0x80109710, {}, frame_open},
         {
             {.name = "the first kind walk", .calls = kind_calls({first}, false) + from_80022554, .exit = back},
             {.name = "resident_80022760 and the walks after it",
              .calls = Calls{resident_80022760} + kind_calls({first}, true) + from_80022554,
              .exit = back,
              .start = 0x801097F0},
             {.name = "resident_80022554 and the pairings", .calls = from_80022554, .exit = back, .start = 0x80109968},
             {.name = "the table's block without a call",
              .given = Values{{s0, list_1.entries + 4}, {a1, first}, {object_pass_cursor, 0}},
              .calls = from_80022554,
              .exit = back,
              .start = 0x801097D4},
         });
}

}  // namespace
}  // namespace test::passes
