/*
 * Runs step-driven guest routines of the stage-a overlay on a scripted host and compares their
 * stores, calls, return values and registers with tables of rows. Four routines share one
 * protocol: step 0 starts, claims or follows a first half, step 1 waits for the answer, step 2
 * flips, step 3 does the same for a second half, step 4 waits again and step 5 flips back. Some
 * paths then wait in step 6 for the zone to change before step 0 returns. The tests revisit these
 * steps to pin final memory, access order, registers and instruction addresses separately. The
 * last test covers a separate four-state routine.
 */
#include <vector>

#include "tests/overlays/stage-a/kind-table-objects/scene.h"
#include "tests/support/scripted_host.h"

namespace test::kind_table_object {
namespace {

// start_marker has a fixed address, so a kind-2 object that starts a half can set it and one that
// follows can consume it. own_half lies in the object itself and separates those two roles in the
// later steps. The extent is signed because a flip back from 0 has to give a negative value.
constexpr Place start_marker = mem.u32(0x800BF850), own_half = self.s16(0x68), half_extent_b = self.s16(0x84);

// Holds for rows that begin with the sequence parameter and the extent pair at 0. The two-element
// list covers +0x84 and +0x86, each 0 + 800 = 800.
const Values first_flipped{{activity, 1}, {step, 3}, {sequence_parameter, 1}, {half_extent_b, {800, 800}}};
// Takes the 800 off again, so from 0 both halves end at 0 - 800 = -800. The next step is left out
// because it depends on the path: either_way and a follower of second_variant go to 0, while the
// other rows that use these values expect 6.
const Values second_flipped{{activity, 1}, {sequence_parameter, 1}, {half_extent_b, {-800, -800}}};
// A claim posts 1 in the handshake byte, and the flip in step 2 then waits until the byte reads 2.
// The gate becomes 2 only where a row leaves it at 0; a gate that already holds 5 keeps its 5.
// either_way does not publish the 16, so its rows list their stores themselves.
const Values first_claimed{{activity, 2},      {step, 1}, {handshake, 1}, {published_sequence_parameter, 16},
                           {selected_kind, 7}, {gate, 2}};
// Posts 3, and step 4 then waits for 4. The kind and the sequence parameter are not published a
// second time.
const Values second_claimed{{activity, 2}, {step, 4}, {handshake, 3}, {gate, 2}};
// Added to the expected stores when a kind-2 worker begins a half itself. A follower's rows expect
// the opposite: the marker goes from 1 to 0 and own_half is not set.
const Values starts_own_half{{start_marker, 1}, {own_half, 1}};

// The word list is the jump table that the step indexes, one code address for each step, so step 2
// lands at the third entry, 0x8011D5A0. Six entries suffice because the second flip stores step 0
// directly. This worker can start a half on its own or claim it.
const Scene either_way{
    "stage-a",
    0x8011D458,
    {self},
    {{kind_byte, 7}, {mem.u32(0x80109BA4), {0x8011D4A8, 0x8011D564, 0x8011D5A0, 0x8011D608, 0x8011D6F0, 0x8011D730}}}};
// The seventh entry serves step 6, where the worker stays until its zone byte differs from byte
// +0x2A of the main actor.
const Scene claim_only{
    "stage-a",
    0x8011E1BC,
    {self},
    {{kind_byte, 7},
     {mem.u32(0x80109C1C), {0x8011E208, 0x8011E290, 0x8011E2B8, 0x8011E314, 0x8011E388, 0x8011E3C8, 0x8011E408}}}};
// A kind-2 worker that begins a half by a claim, like claim_only, but can also follow a start that
// was marked at start_marker.
const Scene first_variant{
    "stage-a",
    0x8011D798,
    {self},
    {{kind_byte, 7},
     {mem.u32(0x80109BBC), {0x8011D7E4, 0x8011D878, 0x8011D8B8, 0x8011D91C, 0x8011D9CC, 0x8011DA28, 0x8011DA6C}}}};
// A kind-2 worker that begins a half on its own or follows one. own_half matters most here: with
// it set, step 5 ends in step 6 and returns 0; with it clear, step 5 ends in step 0 and returns 1.
const Scene second_variant{
    "stage-a",
    0x8011DAA4,
    {self},
    {{kind_byte, 7},
     {mem.u32(0x80109BDC), {0x8011DAF0, 0x8011DB74, 0x8011DBE0, 0x8011DC44, 0x8011DCF4, 0x8011DD50, 0x8011DE00}}}};

TEST(Handshake, EachFormWaitsForTheAnswersAndByte800BF80F) {
    // The columns are name, given values, scripted answers, expected calls, expected changes and,
    // where present, the return value. Each row starts from the scene's values and not from the
    // row before, so a row that names no step runs step 0. An empty only() means that nothing may
    // change, which is how the waiting rows are expressed: handshake 2 is not enough for the first
    // flip while byte 0x800BF80F is set, and handshake 4 is not enough for the second answer.
    for (const Scene& scene : {either_way, claim_only, first_variant, second_variant})
        play(scene,
             {
                 {"answered while 0x800BF816 is clear", {step, 1}, {resident_80072E60, 1}, {etc}, only()},
                 {"first flip, handshake 1", {{step, 2}, {handshake, 1}}, {}, {}, only()},
                 {"byte 0x800BF80F set", {{step, 2}, {handshake, 2}, {progress_800BF80F, 1}}, {}, {}, only()},
                 {"first flip", {{step, 2}, {handshake, 2}}, {}, {}, only(first_flipped)},
                 {"main actor +0x17B set",
                  {{step, 3}, {contact, 1}, {main_actor_contact, 1}, {flag_181, 1}, {main_actor_byte_17B, 1}},
                  {},
                  {},
                  only()},
                 {"no own start back yet",
                  {{step, 3}, {contact, 1}, {main_actor_contact, 1}, {progress_800BF80F, 1}},
                  {},
                  {},
                  only()},
                 {"nor a claim", {{step, 3}, {contact, 1}, {flag_181, 1}, {progress_800BF80F, 1}}, {}, {}, only()},
                 {"second answer, handshake 3", {{step, 4}, {handshake, 3}}, {}, {}, only()},
                 {"second answer while 0x800BF80F is set",
                  {{step, 4}, {handshake, 4}, {progress_800BF80F, 1}},
                  {},
                  {},
                  only()},
                 {"second answer", {{step, 4}, {handshake, 4}}, {}, {}, only({{step, 5}, {handshake, 0}})},
                 {"no such step", {step, 7}, {}, {}, only()},
             });
}

// A claim reads the step (and byte +0xBF) before its stores; a flip reads the step before the activity byte and the
// sequence parameter before storing the step (the kind-2 workers after it, storing +0x68 between), and both
// halves of the extent-B pair before either.
TEST(Handshake, PassesInTheOrderOfItsInstructions) {
    constexpr Place extent_b = self.s16(0x86);
    // Listing both loads before both stores fixes the interleaving: a rewrite that updates +0x84
    // completely and then +0x86 would end with the same memory but fail here.
    const Accesses extent_b_pair{load(half_extent_b), load(extent_b), store(half_extent_b), store(extent_b)};
    const Values first_flip{{step, 2}, {handshake, 2}};
    // In these two the sequence parameter is read before step 3 is stored. The leading etc lets
    // accesses that do not matter come first.
    for (const Scene& scene : {either_way, claim_only})
        play(scene, {{.name = "first flip",
                      .given = first_flip,
                      .accesses = {etc, load(step), store(activity, 1), load(sequence_parameter), store(step, 3),
                                   store(sequence_parameter, 1), extent_b_pair}}});
    // Here step 3 is stored before the sequence parameter is read, and own_half is cleared between
    // that read and the parameter's own store. Final memory cannot show the difference, so the two
    // groups need separate lists.
    for (const Scene& scene : {first_variant, second_variant})
        play(scene, {{.name = "first flip, of a kind-2 worker",
                      .given = first_flip,
                      .accesses = {etc, load(step), store(activity, 1), store(step, 3), load(sequence_parameter),
                                   store(own_half, 0), store(sequence_parameter, 1), extent_b_pair}}});
    // The claim loads claim_call before it stores anything. In the second flip the step store
    // falls between the activity byte and the sequence parameter, and nothing is stored until
    // resident_80072F14 has answered 1.
    play(either_way, {{.name = "claims first",
                       .given = {{contact, 1}, {flag_181, 1}},
                       .accesses = {etc, load(step), load(claim_call), store(activity, 2), store(step, 1), etc}},
                      {.name = "second flip",
                       .given = {step, 5},
                       .answers = {resident_80072F14, 1},
                       .accesses = {etc, resident_80072F14, load(sequence_parameter), store(activity, 1),
                                    store(step, 0), store(sequence_parameter, 1), extent_b_pair}}});
    // A follower whose second flip completes on the first call reads the sequence parameter before it sets byte
    // +0xBF.
    play(second_variant,
         {{.name = "second flip on the first call",
           .given = {step, 5},
           .answers = {resident_80072F14, 1},
           .accesses = {etc, resident_80072F14, load(sequence_parameter), store(claim_call, 1), store(activity, 1),
                        store(step, 0), store(sequence_parameter, 1), extent_b_pair}}});
    // Unlike either_way, no load of claim_call is listed between the step and the first store.
    // resident_80054198 comes after the stores of activity and step, so it runs with step 1
    // already in memory.
    play(claim_only, {{.name = "claims first",
                       .given = {flag_181, 1},
                       .accesses = {etc, load(step), store(activity, 2), store(step, 1), resident_80054198, etc}}});
}

// A claim is announced with the sequence parameter read before the handshake byte is stored, and the gate byte before
// the selected kind, whose store waits in the gate test's delay slot; a claim on the second half reads the gate before
// the handshake.
TEST(Handshake, AnnouncesTheClaimInTheOrderOfItsInstructions) {
    // Shared by the two workers that publish the sequence parameter with a first claim. Stores
    // without a value, such as the handshake here, are checked for their place in the order; their
    // values are pinned by other rows.
    const Accesses announced{load(sequence_parameter), store(handshake), store(published_sequence_parameter, 16),
                             load(kind_byte),          load(gate),       store(selected_kind, 7)};
    const Accesses out{load(gate), store(handshake, 3)};
    // This worker's first claim has no load of the sequence parameter and no store of the
    // published one, so it cannot use the shared list. Its second claim matches the other workers'
    // and uses the same short list.
    play(either_way, {{.name = "claims first",
                       .given = {{contact, 1}, {flag_181, 1}},
                       .accesses = {etc, resident_80054198, store(handshake, 1), load(kind_byte), load(gate),
                                    store(selected_kind), etc}},
                      {.name = "claims second",
                       .given = {{step, 3}, {contact, 1}, {flag_181, 1}},
                       .accesses = {etc, resident_80054198, out, etc}}});
    for (const Scene& scene : {claim_only, first_variant})
        play(scene,
             {{.name = "claims first", .given = {flag_181, 1}, .accesses = {etc, resident_80054198, announced, etc}},
              {.name = "claims second",
               .given = {{step, 3}, {contact, 1}, {flag_181, 1}},
               .accesses = {etc, resident_80054198, out, etc}}});
    // An own start writes the gate before any of the listed loads, so the store cannot depend on
    // the gate's old value. resident_800732C0 comes last and therefore finds the handshake 5, the
    // 16 and the kind 7 already published.
    play(second_variant, {{.name = "starts first on its own",
                           .accesses = {etc, store(gate, 2), load(sequence_parameter), store(handshake, 5),
                                        store(published_sequence_parameter, 16), load(kind_byte),
                                        store(selected_kind, 7), resident_800732C0, etc}}});
}

TEST(Handshake, OwnStartOrClaim) {
    // The worker returns 0 in each row that checks a result except the completed second flip,
    // which returns 1. In step 0 the object's contact byte is needed first; then
    // main_actor_contact leads to an own start and flag_181 to a claim. Step 1 needs both the
    // answer of resident_80072E60 and kind_selection_flag. The row with gate 5 omits the gate from
    // only(), so the claim must leave it at 5. Rows with empty expected changes check just the
    // calls and the registers seen by them.
    play(either_way, {
                         {"object contact clear", {main_actor_contact, 1}, {}, {}, only(), 0},
                         {"neither start", {contact, 1}, {}, {}, only(), 0},
                         {"starts first on its own",
                          {{contact, 1}, {main_actor_contact, 1}},
                          {},
                          {{resident_800732C0, self}},
                          only({{step, 1}, {gate, 2}}),
                          0},
                         {"claims first, object gate set",
                          {{contact, 1}, {flag_181, 1}, {claim_call, 1}, {gate, 5}},
                          {},
                          {{resident_80074590, 23, 0, 15}, {resident_80054198, main_actor_record}},
                          only({{activity, 2}, {step, 1}, {handshake, 1}, {selected_kind, 7}}),
                          0},
                         {"the resident routine answers",
                          {{step, 1}, {kind_selection_flag, 1}},
                          {resident_80072E60, 1},
                          {resident_80072E60, resident_80072EFC},
                          only({step, 2}),
                          0},
                         {"starts second on its own",
                          {{step, 3}, {contact, 1}, {main_actor_contact, 1}},
                          {},
                          {{resident_80073300, self}},
                          only({{step, 4}, {gate, 2}}),
                          0},
                         {"claims second without resident_80074590",
                          {{step, 3}, {contact, 1}, {flag_181, 1}},
                          {},
                          {resident_80054198},
                          only(second_claimed),
                          0},
                         {"second flip test answers 0", {step, 5}, {}, {resident_80072F14}, only(), 0},
                         // The calls after a step's store find the new step in v0, and the claim's resident_80074590
                         // call the byte +0xBF in v1.
                         {"starts first, its registers",
                          {{contact, 1}, {main_actor_contact, 1}},
                          {},
                          {{resident_800732C0, self, with({{v0, 1}, {v1, 0x80109BA4}})}},
                          {}},
                         {"claims first, its registers",
                          {{contact, 1}, {flag_181, 1}, {claim_call, 3}},
                          {},
                          {{resident_80074590, 23, 0, 15, with({{v0, 1}, {v1, 3}})}, resident_80054198},
                          {}},
                         {"answered with 0x800BF816 set, its registers",
                          {{step, 1}, {kind_selection_flag, 1}},
                          {resident_80072E60, 1},
                          {resident_80072E60, {resident_80072EFC, self, with({v0, 2})}},
                          {}},
                         {"starts second, its registers",
                          {{step, 3}, {contact, 1}, {main_actor_contact, 1}},
                          {},
                          {{resident_80073300, self, with({v0, 4})}},
                          {}},
                         {"second flip",
                          {step, 5},
                          {resident_80072F14, 1},
                          {resident_80072F14},
                          only({second_flipped, {step, 0}}),
                          1},
                     });
}

// The registers that the steps leave at the return: the word's address, the bases the bytes came from, the gate byte
// as read and the extent-B pair as computed.
TEST(Handshake, LeavesTheRegistersOfItsSteps) {
    // The second flip starts its two halves from different values so that the registers can be
    // told apart: v1 holds the first, 16 - 800 = -784, and a0 the second, 0 - 800 = -800. Likewise
    // the gate is given as 5 in the claims, so the 5 found in a0 or v1 must be the byte as read
    // and not the 2 that a claim would store.
    play(either_way,
         {
             {.name = "object contact clear", .holds = {{v0, 0}, {v1, 0x80109BA4}, {a0, self}}},
             {.name = "starts first on its own",
              .given = {{contact, 1}, {main_actor_contact, 1}},
              .holds = {v1, 0x1F800000}},
             {.name = "claims first",
              .given = {{contact, 1}, {flag_181, 1}, {gate, 5}},
              .holds = {{v1, 0x800BF808}, {a0, 5}, {a1, 0x1F800000}}},
             {.name = "no answer yet", .given = {step, 1}, .answers = {resident_80072E60, 1}, .holds = {a0, self}},
             {.name = "first flip",
              .given = {{step, 2}, {handshake, 2}},
              .holds = {{v0, 0}, {v1, 800}, {a0, 0x800BF808}}},
             {.name = "claims second",
              .given = {{step, 3}, {contact, 1}, {flag_181, 1}, {gate, 5}},
              .holds = {{v1, 5}, {a0, 0x1F800000}}},
             {.name = "second flip",
              .given = {{step, 5}, {half_extent_b, 0x10}},
              .answers = {resident_80072F14, 1},
              .holds = {{v0, 1}, {v1, 0x10 - 800}, {a0, -800}}},
         });
}

// The calls after a step's store find the new step in v0; an own start finds the kind byte and the handshake byte
// as they were stored last, and a follower's answer the 1024 stored in +0x50.
TEST(Handshake, OfKind2ItsCallsFindTheValuesStoredLast) {
    // The register is checked at the moment of the call, not at the return: v0 still holds 1, the
    // step that the claim has just stored.
    play(first_variant,
         {{"claims", {flag_181, 1}, {}, {{resident_80054198, main_actor_record, with({v0, 1})}, etc}, {}}});
    // The addresses in v1 are entries of the jump table at 0x80109BDC, at four bytes a step: step
    // 1 gives 0x80109BE0 and step 5 gives 0x80109BF0. own_half is given as -2 to show that the
    // loaded word itself reaches the call, sign included, and that a value other than 1 also
    // counts as set. As a follower, the worker repeats the call within one run: after the answers
    // 0 and 1 it has made two calls and returns 1.
    play(second_variant,
         {
             {"starts its own half", {}, {}, {{resident_800732C0, self, with({{v0, 7}, {v1, 5}})}}, {}},
             {"follows the answer",
              {{step, 1}, {kind_selection_flag, 1}},
              {},
              {{resident_80072EFC, self, with({{v0, 2}, {v1, 1024}})}},
              {}},
             {"starts its second half",
              {{step, 3}, {contact, 1}, {main_actor_contact, 1}},
              {},
              {{resident_80073300, self, with({v0, 4})}},
              {}},
             // The answer's call finds the flags' page readied behind the own-half test; the second
             // flip's finds the own-half word as loaded, and a follower's later calls find the 1
             // readied behind their test.
             {"awaits its answer",
              {{step, 1}, {own_half, 1}},
              {},
              {{resident_80072E60, self, with({{v0, 0x800C0000}, {v1, 0x80109BE0}})}},
              {}},
             {"awaits the second flip",
              {{step, 5}, {own_half, -2}},
              {},
              {{resident_80072F14, self, with({{v0, -2}, {v1, 0x80109BF0}})}},
              {}},
             {"flips back as a follower",
              {step, 5},
              {resident_80072F14, {0, 1}},
              {{resident_80072F14, self, with({{v0, 0}, {v1, 0x80109BF0}})}, {resident_80072F14, self, with({v0, 1})}},
              {},
              1},
         });
}

TEST(Handshake, ByClaimsOnlyLeavesTheRegistersOfItsSteps) {
    // The result equals whatever the step left in v0, so it varies with the path: 7 after the
    // first claim is the kind byte, and 3 after the second is the handshake just posted. In the
    // last row v1 is 0 although the zone is 1, so it holds the main actor's byte of that
    // comparison.
    play(claim_only, {
                         {.name = "claims first",
                          .given = {{flag_181, 1}, {gate, 5}},
                          .holds = {{v0, 7}, {v1, 0x800BF808}, {a0, 5}, {a1, 0x1F800000}},
                          .result = 7},
                         {.name = "byte 0x800BF80F set",
                          .given = {{step, 2}, {handshake, 2}, {progress_800BF80F, 1}},
                          .holds = {{v1, 1}, {a0, 0x800BF808}},
                          .result = 1},
                         {.name = "claims second",
                          .given = {{step, 3}, {contact, 1}, {flag_181, 1}, {gate, 5}},
                          .holds = {{v1, 5}, {a0, 0x1F800000}},
                          .result = 3},
                         {.name = "left the zone",
                          .given = {{step, 6}, {zone, 1}},
                          .holds = {{v1, 0}, {a0, main_actor_record}},
                          .result = 1},
                     });
}

TEST(Handshake, ClaimsOnly) {
    // One table serves both workers; kind_2 adds the marker and own_half to the claims, and an
    // empty Values adds nothing. No answers are scripted, yet step 1 advances on
    // kind_selection_flag alone and step 5 flips at once, where either_way would have stayed. For
    // a step past the table the two differ only in the return value.
    for (const bool kind_2 : {false, true})
        play(kind_2 ? first_variant : claim_only,
             {
                 {"main actor +0x181 clear", {}, {}, {}, only()},
                 {"main actor +0x61 set", {{flag_181, 1}, {main_actor_record.u8(0x61), 1}}, {}, {}, only()},
                 {"claims first",
                  {flag_181, 1},
                  {},
                  {{resident_80054198, main_actor_record}},
                  only({first_claimed, kind_2 ? starts_own_half : Values{}})},
                 {"the resident routine answers", {{step, 1}, {kind_selection_flag, 1}}, {}, {}, only({step, 2})},
                 {"claims second",
                  {{step, 3}, {contact, 1}, {flag_181, 1}},
                  {},
                  {resident_80054198},
                  only({second_claimed, kind_2 ? starts_own_half : Values{}})},
                 {"second flip", {step, 5}, {}, {}, only({second_flipped, {step, 6}})},
                 {"still in the zone", {step, 6}, {}, {}, only()},
                 {"left the zone", {{step, 6}, {zone, 1}}, {}, {}, only({step, 0})},
                 {"past the steps", {step, 7}, {}, {}, only(), kind_2 ? 0u : 0x80110000u},
             });
}

TEST(Handshake, OfKind2AnObjectTakesTheFollowPath) {
    // A zone of 1 against the main actor's 0 is a mismatch, which keeps step 0 from starting or
    // claiming and leaves just the marker to react to. Following consumes the marker, so one start
    // is followed once. In step 4 a handshake of 0 is accepted even while byte 0x800BF80F is set,
    // unlike a handshake of 4, and then no handshake store is expected. The own_half row has no
    // only(), since the flip's other stores happen as well.
    for (const Scene& scene : {first_variant, second_variant})
        play(scene,
             {
                 {"nothing to follow", {zone, 1}, {}, {}, only(), 0},
                 {"follows the first start",
                  {{zone, 1}, {start_marker, 1}},
                  {},
                  {},
                  only({{step, 1}, {start_marker, 0}}),
                  0},
                 {"the first flip clears own_half",
                  {{step, 2}, {handshake, 2}, {own_half, 1}},
                  {},
                  {},
                  {own_half, 0},
                  0},
                 {"follows the second start",
                  {{step, 3}, {start_marker, 1}},
                  {},
                  {},
                  only({{step, 4}, {start_marker, 0}}),
                  0},
                 {"not while its contact byte is set", {{step, 3}, {start_marker, 1}, {contact, 1}}, {}, {}, only(), 0},
                 {"handshake byte 0 accepted", {{step, 4}, {progress_800BF80F, 1}}, {}, {}, only({step, 5}), 0},
                 {"left the zone", {{step, 6}, {zone, 1}}, {}, {}, only({step, 0}), 1},
             });
}

// The kind-2 workers keep the main actor in a0 from the start, and leave the bases and bytes that their steps read.
TEST(Handshake, OfKind2LeavesTheRegistersOfItsSteps) {
    // In the zone row both compared bytes are 3, so the worker stays and leaves v0 at 0 and the
    // compared value in v1.
    for (const Scene& scene : {first_variant, second_variant})
        play(
            scene,
            {
                {.name = "past the steps", .given = {step, 7}, .holds = {{v1, 7}, {a0, main_actor_record}}},
                {.name = "nothing to follow", .given = {zone, 1}, .holds = {{v1, 0x800BF808}, {a0, main_actor_record}}},
                {.name = "still in the zone",
                 .given = {{step, 6}, {main_actor_record.u8(0x2A), 3}, {zone, 3}},
                 .holds = {{v0, 0}, {v1, 3}, {a0, main_actor_record}}},
                {.name = "first flip", .given = {{step, 2}, {handshake, 2}}, .holds = {{v1, 800}, {a0, 0x800BF808}}},
            });
    // The gate's 5 ends in v1 here, whereas claim_only leaves it in a0; the two base addresses
    // also sit one register higher, in a1 and a2.
    play(first_variant, {{.name = "claims first",
                          .given = {{flag_181, 1}, {gate, 5}},
                          .holds = {{v1, 5}, {a0, 1}, {a1, 0x800BF808}, {a2, 0x1F800000}}}});
    // Where this worker calls a resident routine with the object as its argument, a0 ends as self
    // and no longer as the main actor.
    play(second_variant, {{.name = "no answer yet", .given = {step, 1}, .holds = {a0, self}},
                          {.name = "starts second",
                           .given = {{step, 3}, {contact, 1}, {main_actor_contact, 1}},
                           .holds = {v1, 0x1F800000}}});
}

TEST(Handshake, Kind2SecondVariant) {
    // Gate 7 becomes 2, so an own start overwrites a gate that a claim would have left alone. With
    // own_half set, step 1 needs an answer from resident_80072E60; a follower skips that call and
    // advances on kind_selection_flag. In the last row claim_call starts at 1, reads 0 during the
    // first call and is missing from only(), so it has to be 1 again at the end. The answers 0, 0,
    // 1 take three calls within a single run.
    play(second_variant, {
                             {"starts first on its own, gate 7",
                              {gate, 7},
                              {},
                              {{resident_800732C0, self}},
                              only({{step, 1},
                                    {gate, 2},
                                    {handshake, 5},
                                    {published_sequence_parameter, 16},
                                    {selected_kind, 7},
                                    starts_own_half,
                                    {contact, 1}}),
                              0},
                             {"the resident routine has not answered its own half",
                              {{step, 1}, {own_half, 1}, {kind_selection_flag, 1}},
                              {},
                              {resident_80072E60},
                              only(),
                              0},
                             {"the resident routine answers its own half",
                              {{step, 1}, {own_half, 1}, {kind_selection_flag, 1}},
                              {resident_80072E60, 1},
                              {resident_80072E60, resident_80072EFC},
                              only({step, 2}),
                              0},
                             {"a follower writes +0x50",
                              {{step, 1}, {kind_selection_flag, 1}},
                              {},
                              {{resident_80072EFC, self}},
                              only({{step, 2}, {self.s16(0x50), 1024}}),
                              0},
                             {"starts second on its own",
                              {{step, 3}, {contact, 1}, {main_actor_contact, 1}},
                              {},
                              {{resident_80073300, self}},
                              only({{step, 4}, {gate, 2}, starts_own_half}),
                              0},
                             {"second flip with its own half",
                              {{step, 5}, {own_half, 1}},
                              {resident_80072F14, 1},
                              {resident_80072F14},
                              only({second_flipped, {step, 6}, {own_half, 0}}),
                              0},
                             {"second flip on the first call",
                              {{step, 5}, {claim_call, 1}},
                              {resident_80072F14, {0, 0, 1}},
                              {{resident_80072F14, self, with({claim_call, 0})}, resident_80072F14, resident_80072F14},
                              only({second_flipped, {step, 0}}),
                              1},
                         });
}

TEST(Handshake, AClaimSetsTheObjectGateWithItsOwnInstruction) {
    // marked ties a store to the address of the instruction that made it, so a correct value
    // written from the wrong place still fails. The gate is left at 0 here, because the store at
    // 0x8011D560 is expected only when the gate was clear.
    play(either_way, {{.name = "claims first",
                       .given = {{contact, 1}, {flag_181, 1}, {claim_call, 1}},
                       .result = 0,
                       .stores = {{activity, 2, marked(0x8011D50C)},
                                  {step, 1, marked(0x8011D518)},
                                  {handshake, 1, marked(0x8011D544)},
                                  {selected_kind, 7, marked(0x8011D558)},
                                  {gate, 2, marked(0x8011D560)}}}});
}

TEST(Handshake, Kind2SecondVariantMarksEachStoreWithItsOwnInstruction) {
    // Step 4 has two exits that both store step 5. With handshake 4 the store comes from
    // 0x8011DD28 and the handshake is cleared after it; with handshake 0 it comes from 0x8011DD4C
    // and nothing else is stored. The final step alone could not tell which exit was taken.
    play(second_variant, {
                             {.name = "first flip",
                              .given = {{step, 2}, {handshake, 2}},
                              .stores = {{activity, 1, marked(0x8011DC10)},
                                         {step, 3, marked(0x8011DC18)},
                                         {own_half, 0, marked(0x8011DC24)},
                                         {sequence_parameter, 1, marked(0x8011DC2C)},
                                         {half_extent_b, 800},
                                         {self.s16(0x86), 800}}},
                             {.name = "second answer",
                              .given = {{step, 4}, {handshake, 4}},
                              .stores = {{step, 5, marked(0x8011DD28)}, {handshake, 0, marked(0x8011DD30)}}},
                             {.name = "handshake byte 0 accepted",
                              .given = {{step, 4}, {progress_800BF80F, 1}},
                              .stores = {{step, 5, marked(0x8011DD4C)}}},
                         });
    // Its frame is saved in the order s2, ra, s1, s0.
    Machine machine("stage-a");
    // Step 7 lies past the last step, so the worker dispatches nothing and stores nothing of its
    // own. The writes that remain are those of its frame, and no jump table has to be given.
    machine.given({{kind_byte, 7}, {step, 7}});
    machine.call(0x8011DAA4, self);
    std::vector<Address> saves;
    // The filter keeps the writes made by guest code, in the order of the host's log, and takes
    // each one's mark, the address of the storing instruction.
    for (const ScriptedHost::Write& write : machine.host().writes)
        if (write.by_guest) saves.push_back(write.mark);
    // Comparing whole vectors checks the number of saves as well as their order; a fifth guest
    // write would fail too. The first save is at the routine's entry plus 4.
    EXPECT_EQ(saves, (std::vector<Address>{0x8011DAA8, 0x8011DAB4, 0x8011DAB8, 0x8011DABC}));
}

TEST(ShakeAndBurst, ShakesAndBursts) {
    // Both are routines outside the overlay that the scripted host stands in for, so the random
    // number behind the shaking offsets is chosen by the row.
    constexpr Address resident_80027144 = 0x80027144, resident_rand = 0x8009A450;
    // The states run 0 to 3. State 0 waits until byte 0x800BFA3A reaches 5; it returns 16 on both
    // sides of that limit, so only the stores show the start. In state 1 a countdown of 1 drops to
    // 0 and the state stays, and the call that finds 0 shakes once more before it stores state 2.
    // In state 2 both calls of resident_80027144 receive the 77 taken from +0x40, although that
    // word ends as 0. claim_call is given as 1 so that its clearing shows up as a change.
    play({"stage-a", 0x8011DE38, {self}, {parts, {first_part.u32(0x40), 77}, {claim_call, 1}}},
         {
             {"0x800BFA3A below 5", {mem.u8(0x800BFA3A), 4}, {}, {}, only(), 16},
             {"starts", {mem.u8(0x800BFA3A), 5}, {}, {}, only({{state, 1}, {countdown, 16}}), 16},
             {"shakes",
              {{state, 1}, {countdown, 1}, {pacing_counter, 3}},
              {resident_rand, 4},
              {resident_rand},
              only({{countdown, 0}, {first_part.s16(0), {-12, 6, -12}}})},
             {"a last time",
              {state, 1},
              {resident_rand, 3},
              {{resident_rand, with({a0, 1})}},
              {{state, 2}, {first_part.s16(0), {6, 0, 6}}, {v0, first_part}, {v1, 6}}},
             {"bursts",
              {state, 2},
              {},
              {{resident_80027144, 77, self + 0x2C, 2560, 8},
               {resident_80074590, 12, 0, 0},
               {resident_80027144, 77, self + 0x2C, 2048, 24},
               resident_80074590},
              only({{first_part.u32(0x40), 0}, {claim_call, 0}, {state, 3}}),
              3},
             {.name = "done", .given = {state, 3}, .holds = {{v0, 2}, {v1, 3}, {a0, 1}}, .result = 2},
         });
}

}  // namespace
}  // namespace test::kind_table_object
