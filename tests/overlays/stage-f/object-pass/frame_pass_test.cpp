/*
 * Tests the stage-f object pass, the gate it goes through and the trigger behind that gate. The
 * pass calls a resident routine first, enters a chain of contact passes at a point chosen by the
 * main actor's state byte, and walks a list whose qualifying objects go to the contact dispatcher.
 * The gate calls the trigger only while three bytes are clear, and the trigger sets one of them
 * when it fires. Tests of one part therefore set up the others to stay quiet: state 3 skips the
 * chain, and a nonzero 0x800BF839 closes the gate.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80};
constexpr Record kind_1_object = record(4);
constexpr Address run_object_pass = 0x8010CD8C, gate_stage_trigger = 0x8010CEDC, stage_trigger = 0x8010A7FC,
                  resident_8002288C = 0x8002288C, third_list_contacts = 0x8010C940,
                  first_list_contact_pass = 0x8010C584, second_list_contact_pass = 0x8010C6F4,
                  dispatch_contacts = 0x8010CBB8, resident_80054198 = 0x80054198;
constexpr Place table = mem.u32(0x80109120), state = main_actor.u8(0), byte_17B = main_actor.u8(0x17B),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BF839 = mem.u8(0x800BF839),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                progress_800BF873 = mem.u8(0x800BF873), outcome_value = mem.u16(0x800BF83A),
                object_gate_byte = mem.u8(0x1F800137);

// States 0 to 3 begin the chain at each of its four entries; 4 to 7 like 3.
const Values chain{
    {table, {0x8010CDE0, 0x8010CDE8, 0x8010CDF0, 0x8010CDF8, 0x8010CDF8, 0x8010CDF8, 0x8010CDF8, 0x8010CDF8}},
    {progress_800BF839, 1}};

// The table entries lie 8 bytes apart, the size of one call with its delay slot, and each entry
// runs on into the next. State 1 enters at 0x8010CDE8, so it skips the third list's pass and still
// makes the two calls after it. State 0xFF lies beyond the eight table words and starts none of
// them.
TEST(ObjectPass, TheStateChoosesHowMuchOfTheChainRuns) {
    play({"stage-f-01", run_object_pass, {}, chain},
         {
             {"all three",
              {state, 0},
              {},
              {{resident_8002288C, main_actor},
               {third_list_contacts, main_actor},
               {first_list_contact_pass, main_actor},
               {second_list_contact_pass, main_actor}}},
             {"from the first list",
              {state, 1},
              {},
              {resident_8002288C, {first_list_contact_pass, main_actor}, second_list_contact_pass}},
             {"the second list alone", {state, 2}, {}, {resident_8002288C, {second_list_contact_pass, main_actor}}},
             {"none", {state, 3}, {}, {resident_8002288C}},
             {"state 0xFF", {state, 0xFF}, {}, {resident_8002288C}},
         });
}

// State 3 keeps the chain out of the expected calls, so what follows the resident routine comes
// from the walk alone. Kind 1 is never dispatched, and a byte 0 of 3 drops second although its
// kind, 4, qualifies.
TEST(ObjectPass, StageObjectsOfThreeKindsGoToTheContactDispatcher) {
    const Values given_lists =
        listed(list_2, {first, second, third, kind_1_object})
        + Values{taking_part(first, 0), taking_part(second, 4), taking_part(third, 5), taking_part(kind_1_object, 1)};
    // The cursor is preset to 9 in the empty case to show that this walk stores the count even
    // when it is 0. The routine that ends the walk does so by writing 0 to the cursor, which
    // leaves second and third unvisited.
    play({"stage-f-01", run_object_pass, {}, chain + given_lists + Values{{state, 3}}},
         {
             {"kinds 0, 4 and 5",
              {},
              {},
              {resident_8002288C, {dispatch_contacts, first}, {dispatch_contacts, second}, {dispatch_contacts, third}},
              {outer_pass_cursor, 0}},
             {"left out whatever the kind",
              {second.u8(0), 3},
              {},
              {resident_8002288C, {dispatch_contacts, first}, {dispatch_contacts, third}}},
             {"a routine that ends the walk",
              {},
              {dispatch_contacts, [](Machine& m) { m.set(outer_pass_cursor, 0); }},
              {resident_8002288C, {dispatch_contacts, first}}},
             {"an empty list",
              {{mem.u8(list_2.count), 0}, {outer_pass_cursor, 9}},
              {},
              {resident_8002288C},
              {outer_pass_cursor, 0}},
         });
}

// The order matters because a dispatched routine may write 0 to the cursor to stop the walk. If
// the count went down after the call, that 0 would be lowered as well and the walk would not end
// there.
TEST(ObjectPass, CountsTheWalkDownBeforeItTakesAnEntry) {
    play({"stage-f-01",
          run_object_pass,
          {},
          chain + listed(list_2, {first}) + Values{{state, 3}, taking_part(first, 0)}},
         {{.name = "the first entry", .accesses = {etc, counted_walk(list_2, outer_pass_cursor), etc}}});
}

TEST(ObjectPass, TheGateRunsTheTriggerWhileItsThreeBytesAreClear) {
    // Only the table word for state 3 is needed: 0x80109120 + 3 * 4 = 0x8010912C. Unlike the chain
    // values, this set leaves 0x800BF839 clear so that the gate can open.
    const Values no_chain_call{{state, 3}, {mem.u32(0x8010912C), 0x8010CDF8}};
    play({"stage-f-01", run_object_pass, {}, no_chain_call},
         {
             {"all three clear", {}, {}, {resident_8002288C, {stage_trigger, main_actor}}},
             {"the main_actor's +0x17B set", {byte_17B, 1}, {}, {resident_8002288C}},
             {"byte 0x800BF80D set", {progress_800BF80D, -1}, {}, {resident_8002288C}},
             {"byte 0x800BF839 set", {progress_800BF839, 2}, {}, {resident_8002288C}},
         });
    // Called directly with another record, the gate reads +0x17B from the record it is given, not
    // from the fixed main actor, and passes that same record on.
    play({"stage-f-01", gate_stage_trigger, {first}, {}}, {
                                                              {"all three clear", {}, {}, {{stage_trigger, first}}},
                                                              {"+0x17B set", {first.u8(0x17B), 1}, {}, {}},
                                                              {"byte 0x800BF80D set", {progress_800BF80D, 1}, {}, {}},
                                                              {"byte 0x800BF839 set", {progress_800BF839, 1}, {}, {}},
                                                          });
}

TEST(ObjectPass, TheStageTrigger) {
    // These stores are common to both ways of firing. The 1 in 0x800BF839 also closes the gate, so
    // the trigger is not reached again while that byte stays set.
    const Values fired{{mem.u8(0x1F800236), 1}, {object_gate_byte, 2}, {mem.u8(0x800BF80F), 2}, {progress_800BF839, 1}};
    // With 0x800BF816 set and 0x800BF817 at 12, z is held at 17000 whatever the code, but only
    // code 8205 fires. The limit is strict: 17001 is pulled back and fires, while 17000 causes no
    // store. With 0x800BF817 at 11 not even the hold applies.
    play({"stage-f-01",
          stage_trigger,
          {first},
          {{progress_800BF816, 1}, {progress_800BF817, 12}, {first.s16(0x36), 17001}, {first.u16(0x6A), 8205}}},
         {
             {"from progress_800BF817 12",
              {},
              {},
              {{resident_80054198, first}},
              {fired, {first.s16(0x36), 17000}, {outcome_value, 2048}}},
             {"held at z 17000 without firing", {first.u16(0x6A), 8192}, {}, {}, only({first.s16(0x36), 17000})},
             {"at z 17000 already", {{first.s16(0x36), 17000}, {first.u16(0x6A), 1}}, {}, {}, only()},
             {"another progress_800BF817", {progress_800BF817, 11}, {}, {}, only()},
         });
    // With 0x800BF816 clear the test is on x and code 8192 instead: 4346 fires and 4347 does not.
    // This way leaves z at 20000, stores 1552 rather than 2048 and does not call
    // resident_80054198.
    play({"stage-f-01",
          stage_trigger,
          {first},
          {{first.u16(0x6A), 8192}, {first.s16(0x2E), 4346}, {first.s16(0x36), 20000}}},
         {
             {"with progress_800BF816 clear", {}, {}, {}, only(fired + Values{{outcome_value, 1552}})},
             {"x 4347", {first.s16(0x2E), 4347}, {}, {}, only()},
             {"another code", {first.u16(0x6A), 8205}, {}, {}, only()},
             // Read signed or unsigned, a code with bit 15 set meets neither 8192 nor 8205.
             {"the code 0xA000", {first.u16(0x6A), 0xA000}, {}, {}, only()},
             {"progress_800BF873 set", {progress_800BF873, 1}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::passes
