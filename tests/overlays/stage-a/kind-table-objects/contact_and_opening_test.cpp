/*
 * Runs the zone, contact, opening and part-raising routines of stage-a from their addresses and
 * checks the calls, memory, registers and, in some rows, the order of loads and stores. Most rows
 * cover one frame of a state machine whose state is byte +0x05 of the object, so a test's rows
 * read together give its path from state to state. Positional row fields are name, given values,
 * answers, calls, held values and result, the order the designated rows use. Values given to play
 * hold for its rows, and a row's own values go on top.
 */
#include "tests/overlays/stage-a/kind-table-objects/scene.h"

namespace test::kind_table_object {
namespace {

// The first is a signed byte: a stored 0xFF is read as -1 and left in v0 as 0xFFFFFFFF, the -1u
// that a refusing row of the contact sequence expects.
constexpr Place progress_800BF80D = mem.s8(0x800BF80D), progress_800BF839 = mem.u8(0x800BF839);

// The transitions tested here differ only in the number: 286, 0x1300 or 10. Byte 0x800BF839, set
// to 1 here, also makes a contact trigger refuse, so no second transition starts while it stays
// set.
Values transition_to(int number) {
    return {{mem.u8(0x1F800236), 1}, {progress_800BF80F, 2}, {progress_800BF839, 1}, {mem.u16(0x800BF83A), number}};
}

// State 1 chooses by byte +0x174: 3 leads to state 2 and the action, 1 to state 5 and the wait, 4
// to state 6 and the release. The action reaches state 7 through 3, the wait through 6. Leaving
// the zone takes state 7 back to 0, which readies the sequence for the next entry.
TEST(ZoneEventSequence, ChoosesByCondition) {
    // One block address for each state from 0 to 7; states 4 and 5 share a block, and state 8 has
    // none. State 1 leaves its slot's address in v1: 0x80109BFC + 1 * 4 = 0x80109C00.
    const Values table{
        mem.u32(0x80109BFC),
        {0x8011DFEC, 0x8011E034, 0x8011E09C, 0x8011E0E4, 0x8011E0FC, 0x8011E0FC, 0x8011E124, 0x8011E190}};
    // What the action publishes fits 16 - 16 * parameter: 0 gives 16, and 3 gives -32, stored as
    // the byte 0xE0 while v0 keeps the full -32 for the call. With 0x800BF873 set the release
    // leaves out its two calls, but it still clears the gate, publishes the parameter and goes to
    // state 7.
    play({"stage-a", 0x8011DFA4, {self}, table},
         {
             {"elsewhere", {zone, 1}, {}, {}, only({{v0, 1}, {v1, 0}}), 1},
             // The resident_80040B48 call finds the gate's value and the scratchpad's base in v0 and v1.
             {"entered", {}, {}, {{0x80040B48, 87, with({{v0, 2}, {v1, 0x1F800000}})}}, only({{state, 1}, {gate, 2}})},
             {"main actor +0x17B set", {{state, 1}, {main_actor_byte_17B, 1}}, {}, {}, only({v1, 0x80109C00}), 1},
             {"the resident action",
              {{state, 1}, {byte_174, 3}},
              {},
              {},
              only({{state, 2}, {main_actor_record.u8(5), {57, 2}}, {v1, 2}}),
              57},
             {"the wait", {{state, 1}, {byte_174, 1}}, {}, {}, only({{state, 5}, {main_actor_record.u8(5), {56, 2}}})},
             {"neither: the release", {{state, 1}, {byte_174, 4}}, {}, {}, only({state, 6})},
             {"the action starts",
              {state, 2},
              {},
              {{resident_8004ED94, 80, 65, 0x800C0000}, {resident_80074590, 145, 0, 0}, {resident_80073328, self}},
              only({{state, 3}, {contact, 1}, {published_sequence_parameter, 16}}),
              7},
             {"the action's call finds the parameter's sum and the sequence parameter",
              {{state, 2}, {sequence_parameter, 3}},
              {},
              {{resident_8004ED94, 80, 65, 0x800C0000, with({{v0, -32}, {v1, 3}})}, etc},
              only({{state, 3}, {contact, 1}, {published_sequence_parameter, 0xE0}})},
             {"the action ends", {state, 3}, {resident_80073328, 1}, {etc}, only({state, 7})},
             {"0x800BF80E set", {{state, 5}, {mem.u8(0x800BF80E), 1}}, {}, {}, only({state, 6}), 6},
             {"the release",
              {{state, 6}, {gate, 2}, {sequence_parameter, 1}},
              {},
              {{resident_8004ED94, 81, 65}, {resident_80074590, 25, 0, 0}},
              only({{state, 7}, {main_actor_record.u8(4), {4, 36, 0}}, {gate, 0}, {published_sequence_parameter, 16}})},
             {"the release with 0x800BF873 set",
              {{state, 6}, {progress_800BF873, 1}},
              {},
              {},
              {{state, 7}, {a0, 81}},
              7},
             {.name = "the release, in the order of its instructions",
              .given = {{state, 6}, {gate, 2}, {sequence_parameter, 1}, {progress_800BF873, 1}},
              .holds = Values{v1, 16},
              .accesses = {etc, store(main_actor_record.u8(6), 0), load(sequence_parameter), store(gate, 0),
                           store(published_sequence_parameter, 16)}},
             {"left the zone", {{state, 7}, {zone, 1}}, {}, {}, only({state, 0})},
             {"past the table", {state, 8}, {}, {}, only(), 0x80110000},
             // The state and the sequence parameter +0x5F are each read before the store that comes before theirs.
             {.name = "the action starts, in the order of its instructions",
              .given = {state, 2},
              .accesses = {load(state), etc, load(state), store(contact, 1), load(sequence_parameter), store(state, 3),
                           store(published_sequence_parameter, 16), resident_8004ED94, etc}},
         });
}

// Entering copies +0x8C, here 500, to +0x36, and the next step lowers that to 428. If
// resident_80073328 answers nonzero at once, state 1 goes to 3 within one call; otherwise the
// sequence rests in state 2.
TEST(ZoneSequence, MakesItsThreePositionCalls) {
    constexpr Address resident_8003116C = 0x8003116C;
    const auto position_call = [](int x, int y) {
        return Calls{{resident_8003116C, 8, halves({any, x, any, y, any, 3000}), -30}};
    };
    // The positions are made from the main actor's (1000, 2000, 3000): first y - 140, then x - 60
    // and x + 60 at the unchanged y. Bit 0x04 of +0x174 makes the first y - 80 = 1920. The later
    // reads are unsigned, so a y of -2000 stands in v1 as 0xF830.
    play({"stage-a",
          0x8011E438,
          {self},
          {{main_actor_record.s16(0x2C), {0, 1000, 0, 2000, 0, 3000}}, {self.s16(0x8C), 500}}},
         {
             {"entered",
              {},
              {},
              {position_call(1000, 1860), position_call(940, 2000), position_call(1060, 2000)},
              only({{state, 1}, {gate, 2}, {self.s16(0x36), 500}})},
             {"bit 0x04 of +0x174", {byte_174, 4}, {}, {position_call(1000, 1920), etc}},
             {"through in one frame",
              {{state, 1}, {kind_selection_flag, 1}},
              {resident_80073328, 1},
              {resident_80073328},
              only({{state, 3}, {contact, 1}, {published_sequence_parameter, 16}, {self.s16(0x36), 428}}),
              3},
             {"left the zone", {{state, 3}, {zone, 1}}, {}, {}, {{state, 0}, {v1, 0}, {a0, 3}, {a1, 1}}, 1},
             // The resident step finds the parameter's sum and the flags' page; the position calls find the last half
             // read, or the sum made from it, and the tested bit of +0x174.
             {"the step finds the sequence parameter",
              {{state, 1}, {kind_selection_flag, 1}, {sequence_parameter, 3}},
              {},
              {{resident_80073328, self, 1, with({{v0, -32}, {v1, 0x800C0000}})}},
              only({{state, 2}, {contact, 1}, {published_sequence_parameter, 0xE0}, {self.s16(0x36), 428}})},
             {"the position calls find the halves",
              {{main_actor_record.u8(0x174), 5}, {main_actor_record.s16(0x32), -2000}},
              {},
              {{resident_8003116C, 8, any, -30, with({{v0, 3000}, {v1, 4}})},
               {resident_8003116C, 8, any, -30, with({{v0, 940}, {v1, 0xF830}})},
               {resident_8003116C, 8, any, -30, with({v0, 1060})}}},
             {.name = "reads the main actor before it sets object_gate_byte to 2",
              .accesses = {etc,
                           store(state, 1),
                           load(main_actor_record.u16(0x2E)),
                           load(main_actor_record.u8(0x174)),
                           store(gate, 2),
                           etc,
                           {0x8003116C, 8},
                           load(main_actor_record.u16(0x2E)),
                           load(main_actor_record.u16(0x32)),
                           {0x8003116C, 8},
                           etc}},
             {.name = "the sequence parameter before the contact",
              .given = {{state, 1}, {kind_selection_flag, 1}},
              .answers = {resident_80073328, 1},
              .accesses = {etc, store(state, 2), load(sequence_parameter), store(contact, 1),
                           store(published_sequence_parameter, 16), etc}},
         });
}

// Byte 0x800BF871 picks the way in: 20 runs the countdown and the poll, which ends by writing 18,
// while 0 goes straight to state 3. There mutual contact leads to state 5 and a transition if bit
// 1 of 0x800BFE56 is set, or else to state 4, which ends back in state 0.
TEST(ContactSequence, ClaimsWithBit1Of800BFE56Set) {
    constexpr Place byte_871 = mem.u8(0x800BF871);
    const Values table{mem.u32(0x80109C3C), {0x8011E650, 0x8011E69C, 0x8011E6C4, 0x8011E6F4, 0x8011E7A0, 0x8011E830}};
    const Values mutual_contact{{state, 3}, {contact, 1}, {main_actor_contact, 1}},
        with_bit_1_of_800BFE56{mem.u16(0x800BFE56), 2};
    // A countdown found at 1 is stored as 0 and the state stays; one found at 0 moves on. From 8,
    // eight frames count and the ninth advances. State 4 makes its calls at step 0, then waits at
    // step 1 on bit 0 of main actor +0x147; the value 2 shows that bit 1 does not hold it back.
    play({"stage-a", 0x8011E608, {self}, table},
         {
             {"byte 0x800BF871 not 20", {}, {}, {}, only({{state, 3}, {v1, 0}, {a0, main_actor_record}}), 3},
             {"byte 0x800BF871 20",
              {byte_871, 20},
              {},
              {{resident_80072EFC, self}},
              only({{state, 1}, {activity, 2}, {self.s16(0x50), 1024}, {countdown, 8}})},
             {"counts down", {{state, 1}, {countdown, 1}}, {}, {}, only({{countdown, 0}, {v1, -1}}), 0},
             {"count over", {state, 1}, {}, {}, {state, 2}},
             {"polled nonzero",
              {state, 2},
              {resident_80072F14, 1},
              {etc},
              only({{state, 3}, {activity, 1}, {byte_871, 18}})},
             {"without bit 1 of 0x800BFE56", mutual_contact, {}, {}, only({state, 4})},
             {"the resident_8004ED94 and resident_80074590 calls",
              {{state, 4}, {gate, 2}},
              {{resident_8004ED94, 1}, {resident_80074590, 1}},
              {{resident_8004ED94, 43, 65}, {resident_80074590, 25, 0, 15}},
              only({{step, 1}, {gate, 0}})},
             {"bit 0 of +0x147 differs", {{state, {4, 1}}, {main_actor_record.u8(0x147), 1}}, {}, {}, only()},
             {"bit 0 of +0x147 equals",
              {{state, {4, 1}}, {main_actor_record.u8(0x147), 2}},
              {},
              {},
              only({state, {0, 0}})},
             {"0x800BF80D set",
              {mutual_contact, with_bit_1_of_800BFE56, {progress_800BF80D, -1}},
              {},
              {},
              only({v1, 0x800BF808}),
              -1u},
             {"with bit 1 of 0x800BFE56: the claim",
              {mutual_contact, with_bit_1_of_800BFE56},
              {},
              {{resident_80054198, main_actor_record}, {resident_80074590, 23, 0, 15}},
              only({{state, 5}, {gate, 2}, {activity, 2}})},
             {"transition",
              {state, 5},
              {resident_80072E60, 1},
              {etc},
              only({{state, 6}, transition_to(286), {v1, 286}, {a0, 1}}),
              0x800BF808},
             {"past the table", {state, 6}, {}, {}, only(), 0x80110000},
         });
}

// From state 0, a nonzero 0x800BF80F gives state 1 and activity 2, and 0 gives state 2 and
// activity 1. In state 2 mutual contact starts the transition. Main actor +0x17B, 0x800BF80D and
// 0x800BF839 each have a row because one of them set is enough to refuse.
TEST(ContactTrigger, StartsATransitionOnMutualContact) {
    const Values mutual_contact{{state, 2}, {contact, 1}, {main_actor_contact, 1}};
    for (const Address start : {0x8011EBA8, 0x8011F030})
        play({"stage-a", start, {self}},
             {
                 {"byte 0x800BF80F clears",
                  {progress_800BF80F, 1},
                  {},
                  {},
                  only({{state, 1}, {activity, 2}, {v1, 1}, {a0, main_actor_record}}),
                  1},
                 {"0x800BF80F already 0", {}, {}, {}, only({{state, 2}, {activity, 1}})},
                 {"main actor contact clear", {mutual_contact, {main_actor_contact, 0}}, {}, {}, only()},
                 {"main actor +0x17B set", {mutual_contact, {main_actor_byte_17B, 1}}, {}, {}, only(), 0x800C0000},
                 {"0x800BF80D set", {mutual_contact, {progress_800BF80D, -1}}, {}, {}, only()},
                 {"0x800BF839 set", {mutual_contact, {progress_800BF839, 1}}, {}, {}, only(), 3},
             });
    // The gate is given as 5 to tell a conditional store from an unconditional one: the first
    // trigger keeps the 5 and writes 2 over a 0, while the pass-through trigger writes 2 even over
    // 5. The latter also adds bit 0 to 0x800BF9DB, so 4 becomes 5.
    play({"stage-a", 0x8011EBA8, {self}, {mutual_contact, {gate, 5}}},
         {
             // The call finds the gate byte as it was read, and the scratchpad's base.
             {"the transition",
              {},
              {},
              {{resident_80054198, main_actor_record, with({{v0, 5}, {v1, 0x1F800000}})}},
              only({{state, 3}, {activity, 2}, transition_to(0x1300)}),
              0x1300},
             {"sets the object gate when it reads 0",
              {gate, 0},
              {},
              {{resident_80054198, main_actor_record, with({{gate, 2}, {v0, 0}, {v1, 0x1F800000}})}}},
             // It returns with byte 0x800BF9DB as it read it.
             {.name = "the pass-through trigger, with other bits of 0x800BF9DB",
              .given = {mem.u8(0x800BF9DB), 4},
              .calls = {{resident_80054198, main_actor_record, with({v0, 3})}},
              .holds = {{mem.u8(0x800BF9DB), 5}, {v0, 4}},
              .start = 0x8011F030},
             {.name = "the pass-through trigger",
              .calls = {{resident_80054198, main_actor_record}},
              .holds = only(
                  {{state, 3}, {activity, 2}, {gate, 2}, transition_to(10), {mem.u8(0x800BF9DB), 1}, {a0, 0x800BF870}}),
              .start = 0x8011F030},
         });
}

// A step that stores something first and then advances the state reads the state before that store.
TEST(KindTableObject, AdvancesFromTheStateReadBeforeTheStoresThatPrecedeIt) {
    constexpr Place byte_871 = mem.u8(0x800BF871), burst_countdown = self.s16(0x40);
    const Values contact_case_table{mem.u32(0x80109C3C),
                                    {0x8011E650, 0x8011E69C, 0x8011E6C4, 0x8011E6F4, 0x8011E7A0, 0x8011E830}};
    // The state's load must fall between the store to activity and the store of the new state.
    // Code that read the state at the top of the block would leave the same final memory, so only
    // the accesses lists catch it.
    play({"stage-a", 0x8011E608, {self}, contact_case_table},
         {{.name = "byte 0x800BF871 20",
           .given = {byte_871, 20},
           .accesses = {etc, store(activity, 2), load(state), store(self.s16(0x50), 1024), store(state, 1),
                        resident_80072EFC, etc}},
          {.name = "polled nonzero",
           .given = {state, 2},
           .answers = {resident_80072F14, 1},
           .accesses = {etc, resident_80072F14, load(state), store(activity, 1), store(state, 3), store(byte_871, 18),
                        etc}}});
    for (const Address start : {0x8011EBA8, 0x8011F030})
        play({"stage-a", start, {self}},
             {{.name = "0x800BF80F already 0",
               .accesses = {etc, load(progress_800BF80F), load(state), store(activity, 1), store(state, 2), etc}}});
    const Values raising_table{mem.u32(0x80109C74), {0x8011EEBC, 0x8011EEE0, 0x8011EF28, 0x8011EF84, 0x8011EFE8}};
    // A burst countdown of 1 lets a single call end the bursts: it is stored as 0 before the state
    // is read and set to 2.
    play({"stage-a", 0x8011EE7C, {self}, {raising_table, parts, {burst_countdown, 1}}},
         {{.name = "bit 0x80 set",
           .given = {mem.u8(0x800BFA44), 0x80},
           .accesses = {etc, load(mem.u8(0x800BFA44)), load(state), store(burst_countdown, 5), store(state, 1), etc}},
          {.name = "bursts with rule 0 end",
           .given = {state, 1},
           .accesses = {etc, store(burst_countdown, 0), load(state), store(self.s16(0x4E), 0), store(state, 2), etc}}});
    const Values second_variant_steps{
        mem.u32(0x80109BDC), {0x8011DAF0, 0x8011DB74, 0x8011DBE0, 0x8011DC44, 0x8011DCF4, 0x8011DD50, 0x8011DE00}};
    // The store to +0x50 has no value because its place is what counts here: after the step is
    // read and before it is written back.
    play({"stage-a", 0x8011DAA4, {self}, {second_variant_steps, {step, 1}, {kind_selection_flag, 1}}},
         {{.name = "a follower writes +0x50",
           .accesses = {etc, load(kind_selection_flag), load(step), store(self.s16(0x50)), store(step), etc}}});
    // The part is reached through its address at +0xC0, so that load precedes the clearing of the
    // part's +0x40. The state is read after that store and before claim_call is cleared.
    play({"stage-a", 0x8011DE38, {self}, {parts, {state, 2}}},
         {{.name = "bursts",
           .accesses = {etc, resident_80074590, etc, resident_80074590, load(self.u32(0xC0)),
                        store(first_part.u32(0x40), 0), load(state), store(claim_call, 0), store(state, 3), etc}}});
}

// State 0 waits for bit 7 of 0x800BFA32 and state 1 for main actor +0x1EE to be 3. States 2 to 5
// run countdowns of 30, 70, 30 and 16. State 6 waits for the 3 again, then clears main actor bytes
// +0x05 to +0x07.
TEST(OpeningSequence, MovesItsPartsApartAndTheMainActor) {
    constexpr Address resident_object_change_state = 0x80054D14;
    constexpr Place byte_1EE = main_actor_record.u8(0x1EE), byte_1FE = main_actor_record.u8(0x1FE),
                    half_1F6 = main_actor_record.s16(0x1F6), scratch_1F800190 = mem.u16(0x1F800190);
    const Values table{
        mem.u32(0x80109C54),
        {0x8011E8D8, 0x8011E954, 0x8011E98C, 0x8011E9C4, 0x8011EAA8, 0x8011EB00, 0x8011EB4C, 0x8011EB84}};
    // The idle row gives 0x7F to show that the bits below bit 7 start nothing. In state 3 a frame
    // that finds the countdown above 0 moves the parts by -9 and 9; the frame that finds 0 leaves
    // them but still takes 8 off +0x1F6. A countdown of 70 so makes 70 * 9 = 630 to each side, the
    // offsets that the driver's set-up case 8011F638 stores for parts already apart.
    play({"stage-a", 0x8011E884, {self}, {table, parts, {self.u16(0x7E), 1}}},
         {
             {"bit 7 of 0x800BFA32 clear", {mem.u8(0x800BFA32), 0x7F}, {}, {}, only({{v1, 0x80109C54}, {a0, 1}}), 0},
             {"starts",
              {{mem.u8(0x800BFA32), 0x80}, {mem.s16(0x801003F8), 300}, {self.s16(0x2C), {0, 10, 0, 20, 0, 30}}},
              {},
              {{0x8006E1C0, 1}},
              only({{state, 1},
                    {activity, 2},
                    {main_actor_record.s16(0x1F4), {1500, 256, 1024}},
                    {main_actor_record.s16(0x1C2), {10, 0, -180, 0, 30}}})},
             {"main actor +0x1EE is 3",
              {{state, 1}, {byte_1EE, 3}},
              {},
              {},
              only({{state, 2}, {byte_1FE, 1}, {countdown, 30}, {self.u16(0x7E), 0}})},
             {"the countdown of state 2 ends",
              {{state, 2}, {byte_1FE, 1}, {self.u16(0x7E), 16}},
              {},
              {{resident_80074590, 13, -29, -20}},
              only({{state, 3}, {byte_1FE, 0}, {countdown, 70}, {self.u16(0x7E), 17}})},
             {"moves the parts apart",
              {{state, 3}, {countdown, 1}},
              {},
              {},
              {{first_part.s16(0), -9},
               {second_part.s16(0), 9},
               {half_1F6, -8},
               {main_actor_record.s16(0x1C6), -10},
               {v1, -10},
               {a0, 13}}},
             {"the parts' countdown ends",
              {state, 3},
              {},
              {{resident_object_change_state, main_actor_record, 196, 8, with({{v0, 15}, {v1, 30}})}},
              {{state, 4},
               {countdown, 30},
               {first_part.s16(0), 0},
               {half_1F6, -8},
               {main_actor_record.u8(0x2A), 15},
               {main_actor_record.u16(0x2E), {0x4340, 0, 0xDCF4, 0, 0x1100}}}},
             {"the countdown of state 4 ends",
              {state, 4},
              {},
              {{0x8006CBA8, 0x800E7EAC, with({{v0, 1024}, {v1, 16}})}},
              only({{state, 5}, {countdown, 16}, {main_actor_record.u8(0x1EC), 2}, {half_1F6, {256, 1024}}})},
             {"the countdown of state 5 ends",
              {state, 5},
              {},
              {{0x8006E1E4, self, with({v0, 6})}, {resident_object_change_state, main_actor_record, 2, 4}},
              {state, 6}},
             {"main actor +0x1EE is 3 again",
              {{state, 6}, {byte_1EE, 3}, {scratch_1F800190, 9}, {main_actor_record.u8(5), {1, 2, 3}}},
              {},
              {},
              only({{state, 7}, {scratch_1F800190, 0}, {main_actor_record.u8(5), {0, 0, 0}}})},
             {"state 7 writes 0x1F800190", {state, 7}, {}, {}, only({{scratch_1F800190, 128}, {v1, 0x1F800000}}), 128},
             // The calls find what their blocks stored last in v0 and v1, and the z that the sequence ends with is
             // unsigned.
             {"starts, its registers",
              {{mem.u8(0x800BFA32), 0x80}, {self.s16(0x36), -30}},
              {},
              {{0x8006E1C0, 1, with({{v0, 1}, {v1, 2}})}},
              {v0, 0xFFE2}},
             // Each state and the main actor's two halves +0x1F6 and +0x1F8 are read before the stores of their blocks.
             {.name = "starts, in order",
              .given = {mem.u8(0x800BFA32), 0x80},
              .accesses = {etc,
                           load(state, 0),
                           store(activity, 2),
                           store(state, 1),
                           {0x8006E1C0, 1},
                           store(half_1F6, 256),
                           load(mem.s16(0x801003F8)),
                           store(main_actor_record.s16(0x1F8), 1024),
                           etc}},
             {.name = "the countdown of state 2 ends, in order",
              .given = {state, 2},
              .accesses = {etc, store(countdown, -1), load(state, 2), store(countdown, 70), store(state, 3), etc}},
             {.name = "moves the parts apart, in order",
              .given = {{state, 3}, {countdown, 1}},
              .accesses = {etc, store(second_part.s16(0), 9), load(half_1F6), load(main_actor_record.s16(0x1C6)),
                           store(half_1F6, -8), store(main_actor_record.s16(0x1C6), -10), etc}},
             {"past the table", {state, 8}, {}, {}, only(), 0x80110000},
         });
}

// States 1 and 3 make effect bursts with rules 0 and 1, and state 2 raises the part between them.
// State 4 waits for the gate to be 0, then sets phase 1 and state 0. The driver picks its worker
// by phase, so the pass-through trigger takes over and finds state 0.
TEST(PartRaising, RaisesItsFirstPartBetweenEffectBursts) {
    constexpr Address effect_burst = 0x8011ECE4;
    constexpr Place step_byte = self.u8(5);
    constexpr Place burst_countdown = self.s16(0x40), raise_speed = self.s16(0x4E), half_08 = first_part.s16(8),
                    progress_800BFA44 = mem.u8(0x800BFA44);
    const Values table{mem.u32(0x80109C74), {0x8011EEBC, 0x8011EEE0, 0x8011EF28, 0x8011EF84, 0x8011EFE8}};
    // The speed grows by 2 before use: 10 becomes 12, and -1011 - 12 = -1023 is still kept. From
    // -1020 the sum is -1032, which is stored and then overwritten with -1024, so the ordered row
    // lists both stores. A pacing counter of 4 skips the burst in state 1 but not in state 3.
    play({"stage-a", 0x8011EE7C, {self}, {table, parts, {burst_countdown, 1}, {raise_speed, 10}}},
         {
             {"bit 0x80 clear", {}, {}, {}, only({v1, 5}), 0},
             {"bit 0x80 set", {progress_800BFA44, 0x80}, {}, {}, only({{step_byte, 1}, {burst_countdown, 5}})},
             {"between bursts", {{step_byte, 1}, {pacing_counter, 4}}, {}, {}, only({a0, self}), 4},
             {"bursts with rule 0 end",
              {step_byte, 1},
              {},
              {{effect_burst, self, 0}},
              only({{step_byte, 2}, {burst_countdown, 0}, {raise_speed, 0}})},
             {"not below -1023",
              {{step_byte, 2}, {half_08, -1011}},
              {},
              {},
              only({{raise_speed, 12}, {half_08, -1023}, {v0, 0}, {v1, first_part}, {a0, self}})},
             {"held at -1024",
              {{step_byte, 2}, {half_08, -1020}},
              {},
              {{effect_burst, self, 1}},
              {{step_byte, 3}, {half_08, -1024}, {burst_countdown, 5}}},
             // The part is read before the raise speed is stored, and twice in all.
             {.name = "held at -1024, in order",
              .given = {{step_byte, 2}, {half_08, -1020}},
              .accesses = {etc, load(raise_speed, 10), load(self.u32(0xC0)), store(raise_speed, 12), load(half_08),
                           store(half_08, -1032), load(self.u32(0xC0)), load(half_08), store(half_08, -1024),
                           store(burst_countdown, 5), etc}},
             {"bursts with rule 1 end",
              {{step_byte, 3}, {pacing_counter, 4}},
              {},
              {{effect_burst, self, 1}},
              {{step_byte, 4}, {progress_800BFA44, 0x40}, {v1, 0x40}}},
             {"the object gate is set", {{step_byte, 4}, {gate, 1}}, {}, {}, only(), 1},
             {"+0x02 becomes 24",
              {{step_byte, 4}, {first_part.u32(0x40), 7}, {self.u8(8), 1}},
              {},
              {},
              only({{step_byte, 0}, {phase, 1}, {self.u8(2), 24}, {self.u8(8), 0}, {first_part.u32(0x40), 0}})},
             {"past the table", {step_byte, 5}, {}, {}, only(), 0x80110000},
         });
}

// Four passes each make one call ahead of the object, with -30, and one behind it, with -10. Rule
// 0 uses 321 as the height, while rule 1 keeps the height at -20 and puts the 321 into the
// horizontal offset.
TEST(PartRaising, BurstsAheadOfAndBehindTheObject) {
    constexpr Address resident_800312D4 = 0x800312D4, resident_rand = 0x8009A450;
    const auto four_times = [](int ahead_x, int behind_x, int y, int ahead_z, int behind_z) {
        const Calls pass{{resident_800312D4, 0, halves({any, ahead_x, any, y, any, ahead_z}), -30},
                         {resident_800312D4, 0, halves({any, behind_x, any, y, any, behind_z}), -10}};
        return Calls{pass, pass, pass, pass};
    };
    // Under rule 1 the unturned offsets (x, z) are (201, 321) ahead and (-201, 321) behind. A
    // heading of 1024 is a quarter of the 4096 in a turn and sends (x, z) to (z, -x), giving (321,
    // -201) and (321, 201).
    play({.modules = "stage-a",
          .start = 0x8011ECE4,
          .arguments = {self},
          .answers = {resident_rand, 0x341},
          .ignore = {resident_rand, math::sin, math::cos}},
         {
             {"rule 0", {a1, 0}, {}, four_times(201, -201, -321, 0, 0)},
             {"rule 1", {a1, 1}, {}, four_times(201, -201, -20, 321, 321)},
             {"rule 1, turned a quarter", {{a1, 1}, {self.s16(0x56), 1024}}, {}, four_times(321, 321, -20, -201, 201)},
         });

    // Each product is left in a3 before its shift, so the next call finds it there.
    const s32 diagonal = *math::compute(math::sin, 512), distance = 201, lift = 321;
    // At 512, an eighth of a turn, sine and cosine should be equal, so one value serves for both
    // below. If rounding made them differ, the expected products would be wrong, so the test stops
    // here.
    ASSERT_EQ(*math::compute(math::cos, 512), diagonal);
    // The a3 value shows which product was made last before each call. Angle 1536 is 512 plus a
    // quarter turn, which sets the lift at right angles to the distance; its cosine is negative,
    // hence the minus sign of the lift's first product.
    play({.modules = "stage-a", .start = 0x8011ECE4, .arguments = {self, 1}, .answers = {resident_rand, 0x341}},
         {{.name = "the products in a3",
           .given = {self.s16(0x56), 512},
           .calls = {resident_rand,
                     {math::cos, 512},
                     {math::sin, 512, with({a3, diagonal * distance})},
                     {resident_rand, with({a3, -diagonal * distance})},
                     {math::cos, 1536},
                     {math::sin, 1536, with({a3, -diagonal * lift})},
                     {resident_800312D4, 0, any, -30, with({a3, -diagonal * lift})},
                     resident_rand,
                     math::cos,
                     {math::sin, with({a3, -diagonal * distance})},
                     etc}}});
}

// The host re-enters after the cosine calls with what the machine keeps: the distance in the upper half of s0, and
// under height rule 1 the lift both in the upper half of s1 and signed in s0.
TEST(PartRaising, ResumesAfterTheCosinesWithTheSavedRegisters) {
    constexpr Address resident_800312D4 = 0x800312D4, resident_rand = 0x8009A450;
    // Register s6 is 3 for the last of the four passes and s3 is 1 for the half behind the object,
    // so a single resident_800312D4 call remains after the re-entry.
    const Values last_pass_behind{{s4, self}, {s6, 3}, {s3, 1}};
    // Here v0 stands for the cosine just returned, 4096 being 1 in fixed point. The first row
    // takes -201 from the upper half of s0. In the second, the stack holds 50 and 60: x is 50 -
    // 100 from s2 = -50, and z is 60 + 321 = 381.
    play(
        {.modules = "stage-a", .given = last_pass_behind, .answers = {resident_rand, 0x341}, .ignore = {resident_rand}},
        {{.name = "the distance, from the upper half",
          .given = {{s7, 0}, {s0, -201 * 65536}, {v0, 4096}},
          .calls = {{math::sin, 0, with({a3, -201 * 4096})},
                    {resident_800312D4, 0, halves({any, -201, any, -321, any, 0}), -10}},
          .start = 0x8011ED54},
         {.name = "the lift, signed in s0",
          .given =
              {{s7, 1}, {s0, 321}, {s1, 321 * 65536}, {s2, 100}, {v0, 4096}, {stack.s16(18), 50}, {stack.s16(26), 60}},
          .calls = {{resident_800312D4, 0, halves({any, -50, any, -20, any, 381}), -10, with({a3, -4096 * 321})}},
          .start = 0x8011EDD4}});
}

}  // namespace
}  // namespace test::kind_table_object
