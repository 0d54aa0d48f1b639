/*
 * Checks a stage's dispatcher and the steps it shares with single records: walks over contact
 * lists, a probe of two edge entries and a position trigger. The first group of tests runs the
 * dispatcher on the fixed main record, where state 0 adds the object passes and the edge probe,
 * while the kind pass and the trigger are also reached without them. The second group enters the
 * steps at their own addresses with the record as an argument. Each scene gives starting values,
 * which its rows override before stating the expected calls, memory or result. The walks keep
 * their counts in two cursors in memory, which the routines they call can change.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

// The dispatcher is started without an argument and finds this record at its fixed address.
// Records four to seven go on from first, second and third, so a test can fill two lists without
// putting one record in both.
constexpr Record main{0x800E7E80}, fourth = record(4), fifth = record(5), sixth = record(6), seventh = record(7);
constexpr Address dispatch_stage = 0x801122A4, resident_8002288C = 0x8002288C, resident_80022060 = 0x80022060,
                  claim_side_point = 0x80111D24, mark_partner_and_post_request = 0x801106F0,
                  kind_8_contact = 0x80110370, second_list_contact_pass = 0x80111974, box_test = 0x8010FAB0,
                  pair_with_first_lists = 0x80112140, edge_entry_0 = 0x801287E8, edge_entry_1 = 0x801287F0;
// Width and sign matter here: byte 0x800BF80D is signed and 0x800BF839 is not, which shows when a
// step hands the byte back as its result. The place table is just the first word of the jump
// table; states fills eight words from there.
constexpr Place table = mem.u32(0x8010938C), state = main.u8(0), half_16E = main.s16(0x16E), byte_17B = main.u8(0x17B),
                flag_bits = main.u16(0x17E), x = main.s16(0x2E), z = main.s16(0x36),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BF839 = mem.u8(0x800BF839),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                progress_800BFE56 = mem.u16(0x800BFE56);

// State 0 takes the object-pass case, 1 goes straight to the kind pass, 2 leaves for a foreign word.
const Values states{
    {table, {0x801122FC, 0x80112528, 0x80115000, 0x801122FC, 0x801122FC, 0x801122FC, 0x801122FC, 0x801122FC}},
    {half_16E, 1}};

// In little-endian order the half-word 0x0102 puts 2 at 0x800BF83A and 1 at 0x800BF83B. The 1
// stored at 0x800BF839 also closes one of the gates in front of the trigger, so the dispatcher
// does not fire it again while that byte stays set.
const Values trigger_fired{{mem.u8(0x1F800236), 1},
                           {mem.u8(0x1F800137), 2},
                           {mem.u8(0x800BF80F), 2},
                           {progress_800BF839, 1},
                           {mem.u16(0x800BF83A), 0x0102}};

// The table covers states 0 to 7, so 8 is the first value past its end and must give the same
// calls as state 1. State 2 has a word outside the dispatcher, and the run is expected to leave at
// exactly that address. No list is filled here, so the kind pass calls nothing.
TEST(StageGDispatcher, TheStateChoosesWhetherTheObjectPassCaseRuns) {
    play({"stage-g-01", dispatch_stage, {}, states},
         {
             {"the object-pass case", {state, 0}, {}, {{resident_8002288C, main}, {second_list_contact_pass, main}}},
             {"the kind pass alone", {state, 1}, {}, {{resident_8002288C, main}}},
             {"above the table", {state, 8}, {}, {{resident_8002288C, main}}},
             {.name = "a foreign word", .given = {state, 2}, .calls = {{resident_8002288C, main}}, .exit = 0x80115000},
         });
}

TEST(StageGDispatcher, TheObjectPassCaseRunsTheThirdAndFirstListPassesForTheMainActor) {
    // The third list: kind 3 and kind 5 are handed on, kind 6 is not, and a flag byte of 3 is not exactly 1. The first
    // list: the byte +0x0C of 9 whatever its kind, kind 8, and kind 8 that is not active.
    const Values lists = listed(list_2, {first, second, third, fourth}) + listed(list_0, {fifth, sixth, seventh})
                         + Values{active(first, 3), active(second, 5),   active(third, 6), {fourth.u8(0), {3, 0, 0}},
                                  {fifth.u8(0), 1}, {fifth.u8(0x0C), 9}, {fifth.u8(2), 8}, {sixth.u8(0), 3},
                                  {sixth.u8(2), 8}, {seventh.u8(2), 8},  {state, 0}};
    // The third list is walked first, then the first list, then the second-list pass is called
    // once. The fifth record has both 9 at +0x0C and kind 8 yet gets a single call, so the test of
    // +0x0C comes before the kind. The sixth is taken with 3 in byte +0x00: the first list accepts
    // a value other than 1 there, which the third list does not.
    const Calls main_actor{{resident_8002288C, main},        {resident_80022060, main, first},
                           {claim_side_point, main, second}, {mark_partner_and_post_request, main, fifth},
                           {kind_8_contact, main, sixth},    {second_list_contact_pass, main}};
    // The gates at +0x16E, 0x800BF80D and flag bit 0x200 shut out the third-list walk alone; the
    // first list, the second-list pass and the kind pass still run. In the last row a contact sets
    // the shared cursor to 0 and the first list is still walked in full, because each walk stores
    // its own count before it starts.
    play({"stage-g-01 stage-g-08", dispatch_stage, {}, states + lists},
         {
             {"every pass",
              {},
              {},
              {main_actor, {pair_with_first_lists, second}},
              {{object_pass_cursor, 0}, {outer_pass_cursor, 0}}},
             {"+0x16E at 0",
              {half_16E, 0},
              {},
              {resident_8002288C,
               mark_partner_and_post_request,
               kind_8_contact,
               second_list_contact_pass,
               {pair_with_first_lists, second}}},
             {"byte 0x800BF80D set",
              {progress_800BF80D, -1},
              {},
              {resident_8002288C,
               mark_partner_and_post_request,
               kind_8_contact,
               second_list_contact_pass,
               {pair_with_first_lists, second}}},
             {"flag bit 0x200",
              {flag_bits, 0x200},
              {},
              {resident_8002288C,
               mark_partner_and_post_request,
               kind_8_contact,
               second_list_contact_pass,
               {pair_with_first_lists, second}}},
             {"a contact that ends the walk",
              {},
              {claim_side_point, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              {resident_8002288C,
               resident_80022060,
               claim_side_point,
               mark_partner_and_post_request,
               kind_8_contact,
               second_list_contact_pass,
               {pair_with_first_lists, second}}},
         });
}

TEST(StageGDispatcher, ItsWalksTakeEachEntryBeforeTheyCountItDown) {
    // For a list of one entry the cursor gets 1, the entry is loaded, and the cursor is read back
    // from memory and stored as 0. The read back matters: a called routine may have changed the
    // cursor, and the walk must go by the changed value.
    const auto takes = [](ListPlace list, Place cursor) {
        return Accesses{store(cursor, 1), load(list.entries.u32(0)), load(cursor, 1), store(cursor, 0)};
    };
    // The one entry of the third list is walked twice, under the object cursor and later under the
    // outer one. Neither record is made active, so no contact call comes between the expected
    // accesses.
    const Values lists = listed(list_2, {first}) + listed(list_0, {fifth}) + Values{state, 0};
    play({"stage-g-01", dispatch_stage, {}, states + lists},
         {{.name = "the three walks",
           .accesses = {etc, takes(list_2, object_pass_cursor), etc, takes(list_0, object_pass_cursor), etc,
                        takes(list_2, outer_pass_cursor), etc}}});
}

TEST(StageGDispatcher, TheKindPassTakesKinds0And4And5) {
    // State 8 lies past the table and so skips the object passes, which leaves the calls of the
    // kind pass alone to be compared. Kinds 1 and 6 are the near misses around the accepted 0, 4
    // and 5.
    const Values given_lists = listed(list_2, {first, second, third, fourth, fifth})
                               + Values{active(first, 0),  active(second, 4), active(third, 5),
                                        active(fourth, 1), active(fifth, 6),  {state, 8}};
    // With byte +0x00 of the second record at 3 its kind 4 no longer counts, so this pass, like
    // the third-list walk, wants exactly 1 there.
    play({"stage-g-01", dispatch_stage, {}, states + given_lists},
         {
             {"kinds 0, 4 and 5",
              {},
              {},
              {resident_8002288C,
               {pair_with_first_lists, first},
               {pair_with_first_lists, second},
               {pair_with_first_lists, third}}},
             {"left out whatever the kind",
              {second.u8(0), 3},
              {},
              {resident_8002288C, {pair_with_first_lists, first}, {pair_with_first_lists, third}}},
             {"a routine that lengthens the walk",
              {mem.u8(list_2.count), 1},
              {pair_with_first_lists,
               [](Machine& m) {
                   // The list count is 1, and the cursor is already down to 0 when the first call
                   // is made. Setting it to 2 therefore gives two more entries, the second and the
                   // third. Were it counted down after the call, the 2 would become 1 and the
                   // third would be missed.
                   if (m[a0] == first) m.set(outer_pass_cursor, 2);
               }},
              {resident_8002288C,
               {pair_with_first_lists, first},
               {pair_with_first_lists, second},
               {pair_with_first_lists, third}}},
         });
}

TEST(StageGDispatcher, TheEdgeProbePutsTheMainActorInState7AtEntry0) {
    // These values come after states, so +0x16E ends up 0 and the third-list walk stays shut. The
    // probe needs byte 0x800BF816 set, byte 0x800BF817 at exactly 7 and bit 2 of 0x800BFE56 clear;
    // the last three rows break one condition each and expect no box test.
    const Values probe_gates{{state, 0}, {progress_800BF816, 1}, {progress_800BF817, 7}, {half_16E, 0}};
    const Calls probes{
        resident_8002288C, second_list_contact_pass, {box_test, main, edge_entry_0}, {box_test, main, edge_entry_1}};
    // The three values fill bytes +0x05 to +0x07, so going into state 7 also clears the two bytes
    // after +0x05.
    const Values in_state_7{{state, 7}, {main.u8(5), {7, 0, 0}}};
    // Two listed answers go to the two box tests in turn. An answer of 3 for entry 0 sets 0x80 in
    // byte +0x2B, and 2 for entry 1 sets 0x40, while 1 for entry 1 adds nothing. Both boxes are
    // tested even when the first has already answered. With byte +0x05 at 2 the tests still run
    // but the state stays 0.
    play({"stage-g-01 stage-g-08", dispatch_stage, {}, states + probe_gates},
         {
             {"out through side 3", {}, {box_test, {3, 1}}, probes, {in_state_7, {main.u8(0x2B), 0x80}}},
             {"entry 1 alone", {}, {box_test, {0, 2}}, probes, {in_state_7, {main.u8(0x2B), 0x40}}},
             {"out of neither", {}, {}, probes, {{state, 0}, {main.u8(0x2B), 0}}},
             {"byte +0x05 at 2", {main.u8(5), 2}, {box_test, 3}, probes, {{state, 0}, {main.u8(5), 2}}},
             {"byte 0x800BF817 not 7", {progress_800BF817, 6}, {}, {resident_8002288C, second_list_contact_pass}},
             {"byte 0x800BF816 clear", {progress_800BF816, 0}, {}, {resident_8002288C, second_list_contact_pass}},
             {"bit 2 of 0x800BFE56 set", {progress_800BFE56, 4}, {}, {resident_8002288C, second_list_contact_pass}},
         });
}

TEST(StageGDispatcher, TheMainActorFiresThePositionTrigger) {
    // The position is one step inside both limits, which are strict: x must be above 10000 and z
    // below 2800, so the rows that put either on its limit must not fire.
    const Values trigger_place{{state, 8}, {x, 10001}, {z, 2799}};
    // The kind pass writes 0 to its cursor even for an empty list, so that store is expected in
    // each row, whether or not the trigger fires.
    play({"stage-g-01", dispatch_stage, {}, states + trigger_place},
         {
             {.name = "beyond x 10000 and short of z 2800", .stores = Values{{outer_pass_cursor, 0}} + trigger_fired},
             {.name = "x at 10000", .given = {x, 10000}, .stores = {{outer_pass_cursor, 0}}},
             {.name = "z at 2800", .given = {z, 2800}, .stores = {{outer_pass_cursor, 0}}},
             {.name = "+0x17B set", .given = {byte_17B, 1}, .stores = {{outer_pass_cursor, 0}}},
             {.name = "byte 0x800BF80D set", .given = {progress_800BF80D, 1}, .stores = {{outer_pass_cursor, 0}}},
             {.name = "byte 0x800BF839 set", .given = {progress_800BF839, 1}, .stores = {{outer_pass_cursor, 0}}},
         });
}

constexpr Address gated_position_trigger = 0x80112654, position_trigger = 0x801126DC, probe_edges = 0x80112738,
                  contact_pass = 0x80112B5C, first_list_pass = 0x80112A98;
// The offsets are the same as for the main record, but taken from the record passed to the step,
// since these entries do not assume the main one.
constexpr Place byte_17B_of = acting.u8(0x17B), x_of = acting.s16(0x2E), z_of = acting.s16(0x36);

TEST(StageGRecordSteps, ThePositionTriggerAnswersWhyItStopped) {
    const Values trigger_place{{x_of, 10001}, {z_of, 2799}};
    // The result is whatever the last test left in the register, not a uniform status. A set
    // progress byte comes back as itself, with its sign for 0x800BF80D; x at 10000 gives 1, as a
    // test for x below 10001 would; firing gives the half-word 0x0102 just stored. A caller cannot
    // take a nonzero result to mean that the trigger fired.
    play({"stage-g-01 stage-g-02 stage-g-08", gated_position_trigger, {acting}, trigger_place},
         {
             {.name = "beyond x 10000 and short of z 2800",
              .holds = {{a0, 1}, {a1, 0x800BF808}, {v1, 0x1F800000}},
              .result = 0x0102,
              .stores = trigger_fired},
             {"+0x17B set", {byte_17B_of, 1}, {}, {}, only(), 0x800C0000},
             {"byte 0x800BF80D set", {progress_800BF80D, -2}, {}, {}, only(), -2},
             {"byte 0x800BF839 set", {progress_800BF839, 3}, {}, {}, only(), 3},
             {"x at 10000", {x_of, 10000}, {}, {}, only(), 1},
             {"z at 2800", {z_of, 2800}, {}, {}, only(), 0x1F800000},
         });
    // The flow controller enters past the record's test, with 0 for the record: the position is read low in memory.
    play({"stage-g-01", 0x80112660, {0}, {{mem.s16(0x2E), 10001}, {mem.s16(0x36), 0}}},
         {
             {.name = "beyond x 10000 and short of z 2800", .result = 0x0102, .stores = trigger_fired},
             {"x at 10000", {mem.s16(0x2E), 10000}, {}, {}, only(), 1},
         });
    // This entry tests the position alone, so it fires with byte 0x800BF839 already set, and it
    // returns 0x800BF808 where the gated one returns 0x0102. The entry at 0x80112704 below lies
    // 0x28 bytes further on, past the position tests.
    play({"stage-g-01 stage-g-02 stage-g-08", position_trigger, {acting}, trigger_place},
         {
             {.name = "beyond x 10000 and short of z 2800, even with byte 0x800BF839 set",
              .given = {progress_800BF839, 1},
              .holds = {{a0, 1}, {v1, 0x0102}},
              .result = 0x800BF808,
              .stores = trigger_fired},
             {"x at 10000", {x_of, 10000}, {}, {}, only(), 1},
             {"z at 2800", {z_of, 2800}, {}, {}, only(), 0x1F800000},
         });
    // One module may also enter at the trigger's stores.
    play({"stage-g-08", 0x80112704, {}, {{v0, 0x1F800000}}},
         {{.name = "the stores alone", .result = 0x800BF808, .stores = trigger_fired}});
}

TEST(StageGRecordSteps, TheEdgeProbeOnTheRecord) {
    const Values probe_gates{{progress_800BF816, 1}, {progress_800BF817, 7}};
    const Calls probes{{box_test, acting, edge_entry_0}, {box_test, acting, edge_entry_1}};
    // Answers 4 and 2 set both bits, 0x80 + 0x40 = 0xC0. Byte +0x00 becomes 7, which includes bit
    // 2, so a record changed once then meets the condition of the third row. On an early stop the
    // result is again a leftover value, such as 0x800C0000, and not a reason code.
    play({"stage-g-01 stage-g-08", probe_edges, {acting}, probe_gates},
         {
             {"out through the +z side",
              {},
              {box_test, {4, 2}},
              probes,
              only({{acting.u8(0), 7}, {acting.u8(0x2B), 0xC0}, {acting.u8(5), 7}}),
              0},
             {"out of neither", {}, {}, probes, only(), 0},
             {"bit 2 of byte +0x00 set already", {acting.u8(0), 4}, {box_test, 1}, probes, only(), 0},
             {"byte 0x800BF816 clear", {progress_800BF816, 0}, {}, {}, only(), 0},
             {"byte 0x800BF817 not 7", {progress_800BF817, 6}, {}, {}, only(), 0x800C0000},
             {"bit 2 of 0x800BFE56 set", {progress_800BFE56, 0xFFFF}, {}, {}, only(), 0x80130000},
         });
}

TEST(StageGRecordSteps, TheRecordsPassesTakeEachEntryBeforeTheyCountItDown) {
    // The count goes down before byte +0x00 of the entry is even read, so an entry that is then
    // passed over has still been counted.
    const Accesses takes{store(object_pass_cursor, 1), load(list_2.entries.u32(0)), load(object_pass_cursor, 1),
                         store(object_pass_cursor, 0)};
    // The 1 at +0x16E is needed to get past the gate; with 0 the pass would return before it
    // touched the list.
    play({"stage-g-01", contact_pass, {acting}, listed(list_2, {first}) + Values{acting.s16(0x16E), 1}},
         {{.name = "the third list", .accesses = {etc, takes, load(first.u8(0)), etc}}});
    const Accesses first_takes{store(object_pass_cursor, 1), load(list_0.entries.u32(0)), load(object_pass_cursor, 1),
                               store(object_pass_cursor, 0)};
    play({"stage-g-01", first_list_pass, {acting}, listed(list_0, {first})},
         {{.name = "the first list", .accesses = {etc, first_takes, load(first.u8(0)), etc}}});
}

TEST(StageGRecordSteps, TheContactPassOnTheRecord) {
    // The fourth record has the accepted kind 5 but 5 in byte +0x00, so it is left out for not
    // being exactly 1. Kind 7 is left out by its kind.
    const Values lists =
        listed(list_2, {first, second, third, fourth})
        + Values{
            active(first, 4), active(second, 5), active(third, 7), {fourth.u8(0), {5, 0, 5}}, {acting.s16(0x16E), 1}};
    // A closed gate returns before the cursor is written, whereas an empty list still stores its
    // count of 0 over the 9 left there. The gates are those the dispatcher applies to the main
    // record.
    play({"stage-g-01 stage-g-08", contact_pass, {acting}, lists},
         {
             {"kinds below 5 and kind 5",
              {},
              {},
              {{resident_80022060, acting, first}, {claim_side_point, acting, second}},
              {object_pass_cursor, 0},
              0},
             {"+0x16E at 0", {acting.s16(0x16E), 0}, {}, {}, only(), 0x800C0000},
             {"byte 0x800BF80D set", {progress_800BF80D, 4}, {}, {}, only(), 4},
             {"flag bit 0x200", {acting.u16(0x17E), 0x200}, {}, {}, only(), 0x1F800000},
             {"an empty list",
              {{mem.u8(list_2.count), 0}, {object_pass_cursor, 9}},
              {},
              {},
              only({object_pass_cursor, 0}),
              0},
         });
    // The pass over the first list, which the record's own step leaves without the second list.
    const Values first_list = listed(list_0, {first, second, third})
                              + Values{{first.u8(0), 1}, {first.u8(0x0C), 9}, active(second, 8), {third.u8(2), 8}};
    // The first record is taken for the 9 at +0x0C although its kind is not 8. The third has kind
    // 8 but is not active, so it gets no call.
    play({"stage-g-01 stage-g-08", first_list_pass, {acting}, first_list},
         {
             {"byte +0x0C of 9 and kind 8",
              {},
              {},
              {{mark_partner_and_post_request, acting, first}, {kind_8_contact, acting, second}},
              {object_pass_cursor, 0},
              0},
             {"an empty list", {mem.u8(list_0.count), 0}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test::passes
