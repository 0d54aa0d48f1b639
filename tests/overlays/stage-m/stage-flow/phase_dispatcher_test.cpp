/*
 * Runs the dispatcher at 0x8010B128, which tests one actor against two object lists in an order
 * chosen by the actor's phase index. A jump table leads to the walk of list 1, to the walks of
 * both lists, or straight to three closing routines that pair the remaining lists. Both walks keep
 * their remaining count in object_pass_cursor, which handlers can change. After the closing
 * routines a pending request word is taken, if two gate bytes allow it. The last test enters the
 * dispatcher at its inner addresses instead of its start.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80}, plank_pose = record(6);
constexpr Address dispatch_phase = 0x8010B128, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  kind_85_contact = 0x8010A93C, actor_against_kind_79_entry = 0x8010A3D0,
                  react_to_object_record = 0x801093F4, make_plank_solid = 0x80109630,
                  pair_chain_with_list_zero = 0x8010AE50, pair_chain_with_list_one = 0x8010B010,
                  pair_list_zero_with_list_one = 0x8010ACA8, resident_80022D08 = 0x80022D08, foreign = 0x80115000;
constexpr Place phase_index = actor.u8(0), walk_gate = actor.u32(0x158), heading = actor.s16(0x56),
                direction_byte = actor.u8(0x2B), request_word = actor.u16(0x6A), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BF81E = mem.u8(0x800BF81E);

// The words stand for phase indices 0 to 4 in order: list 1 alone, both lists, the closing
// routines alone, an address outside the dispatcher, and list 1 alone again.
const Values table{{mem.u32(0x80108FD0), {0x8010B180, 0x8010B218, 0x8010B374, foreign, 0x8010B180}}};
const Calls phases{pair_chain_with_list_zero, pair_chain_with_list_one, pair_list_zero_with_list_one};

TEST(StageMPhaseDispatcher, ThePhaseIndexChoosesTheWalks) {
    const Values lists = table + listed(list_0, {first}) + active(first, 102) + listed(list_1, {second})
                         + active(second, 8) + Values{{second.u32(0xC0), plank_pose}};
    // The plank handler gets a third argument, the pointer kept at 0xC0 of the listed record,
    // while the handler for kind 102 gets the two records alone.
    const Calls list_one{{make_plank_solid, actor, second, plank_pose}},
        full = Calls{{resident_80022760, actor}, {react_to_object_record, actor, first}} + list_one;
    // Indices 8 and 255 do not go through the table but take both walks. The foreign word is
    // jumped to as it stands, so the closing routines do not run in that case.
    play({"stage-m-01", dispatch_phase, {}, lists},
         {
             {"list 1 alone", {phase_index, 0}, {}, Calls{{resident_8002288C, actor}} + list_one + phases},
             {"both lists", {phase_index, 1}, {}, Calls{{resident_8002288C, actor}} + full + phases},
             {"the phase routines alone", {phase_index, 2}, {}, Calls{{resident_8002288C, actor}} + phases},
             {.name = "a foreign word",
              .given = {phase_index, 3},
              .calls = {{resident_8002288C, actor}},
              .exit = foreign},
             {"phase index 8 takes both", {phase_index, 8}, {}, Calls{{resident_8002288C, actor}} + full + phases},
             {"and so does 255", {phase_index, 255}, {}, Calls{{resident_8002288C, actor}} + full + phases},
         });
    // The module without the controller's entry holds the same dispatcher.
    play({"stage-m-02", dispatch_phase, {}, lists},
         {{"both lists", {phase_index, 1}, {}, Calls{{resident_8002288C, actor}} + full + phases}});
}

TEST(StageMPhaseDispatcher, TheMainActorIsWalkedAgainstListZeroByKind) {
    const Record fourth = record(7), fifth = record(8), sixth = record(9);
    // Kinds 86 and 78 stand next to the handled 85 and 79 and get no call. The sixth record has a
    // handled kind, but its first byte is 2, so it is passed over.
    const Values lists = table + Values{{phase_index, 1}} + listed(list_0, {first, second, third, fourth, fifth, sixth})
                         + active(first, 85) + active(second, 79) + active(third, 102) + active(fourth, 86)
                         + active(fifth, 78) + Values{{sixth.u8(0), {2, 0, 85}}};
    const Calls before{resident_8002288C, resident_80022760};
    // The cursor falls for passed-over entries too, or it would not reach 0 after six. It is read
    // from memory again after a handler returns: setting it to 0 in the second one keeps the third
    // record from being visited.
    play({"stage-m-01", dispatch_phase, {}, lists},
         {
             {"each kind, inactive ones counted",
              {},
              {},
              before
                  + Calls{{kind_85_contact, actor, first},
                          {actor_against_kind_79_entry, actor, second},
                          {react_to_object_record, actor, third}}
                  + phases,
              {{object_pass_cursor, 0}}},
             {"a handler that ends the walk",
              {},
              {actor_against_kind_79_entry, [](Machine& m) { m.set(object_pass_cursor, 0); }},
              before + Calls{kind_85_contact, actor_against_kind_79_entry} + phases},
             {"a count of 0", {mem.u8(list_0.count), 0}, {}, before + phases, {{object_pass_cursor, 0}}},
         });
}

TEST(StageMPhaseDispatcher, TheMainActorIsWalkedAgainstListOneWhileItsGateIsOpen) {
    // The second record's kind 9 has no handler here, and the third is a plank whose first byte is
    // 0, so the first record alone leads to a call.
    const Values lists = table + listed(list_1, {first, second, third}) + active(first, 8) + active(second, 9)
                         + Values{{third.u8(0), {0, 0, 8}}, {first.u32(0xC0), plank_pose}};
    // The walk of list 1 stands twice: alone, and after list 0 in the full walk.
    for (int case_phase : {0, 1}) {
        const Calls before = case_phase == 0 ? Calls{resident_8002288C} : Calls{resident_8002288C, resident_80022760};
        // The gate is compared as an unsigned number: 0 and 1 let the walk run, while 2 and
        // 0xFFFFFFFF stop it. The cursor starts at 0x55 to show whether a walk touched it. With
        // the gate shut and list 1 alone it keeps 0x55, but in the full walk list 0 has already
        // left 0 there.
        play({"stage-m-01", dispatch_phase, {}, lists + Values{{phase_index, case_phase}, {object_pass_cursor, 0x55}}},
             {
                 {"a plank, other kinds and an inactive one",
                  {},
                  {},
                  before + Calls{{make_plank_solid, actor, first, plank_pose}} + phases,
                  {{object_pass_cursor, 0}}},
                 {"while its gate is 1", {walk_gate, 1}, {}, before + Calls{make_plank_solid} + phases},
                 {"not while it is 2",
                  {walk_gate, 2},
                  {},
                  before + phases,
                  {{object_pass_cursor, case_phase ? 0 : 0x55}}},
                 {"nor with all bits", {walk_gate, 0xFFFFFFFF}, {}, before + phases},
                 {"a count of 0", {mem.u8(list_1.count), 0}, {}, before + phases, {{object_pass_cursor, 0}}},
             });
    }
}

TEST(StageMPhaseDispatcher, APendingRequestIsTaken) {
    // Phase index 2 leaves out both walks. The sevens and the 1 are there so that the zeros
    // written by a taken request can be seen.
    const Values quiet = table + Values{{phase_index, 2}, {actor.u8(4), {7, 7, 7, 7}}, {progress_800BF81E, 1}};
    const Calls code_9_calls = Calls{{resident_8002288C, actor}} + phases + Calls{{resident_80022D08, actor, 0, 1, 1}};
    // The top bit marks a request as pending, so 0x8700 is taken and 0x7900 is not. Both gate
    // bytes must be 0, otherwise the word stays for a later run. For code 9 the direction byte is
    // the heading divided by 16 plus 0x80, kept to 8 bits: 4095 gives 255 + 128 = 383, which is
    // 0x7F, and 2048 gives 256, which is 0.
    play({"stage-m-01", dispatch_phase, {}, quiet},
         {
             {.name = "code 7 puts it into a fixed state",
              .given = {request_word, 0x8700},
              .holds = {{request_word, 0}, {progress_800BF81E, 0}, {phase_index, 3}, {actor.u8(4), {2, 5, 0, 0}}}},
             {.name = "another code is dropped",
              .given = {request_word, 0xF8FF},
              .calls = Calls{{resident_8002288C, actor}} + phases,
              .holds = only({{request_word, 0}, {progress_800BF81E, 0}})},
             {.name = "not pending", .given = {request_word, 0x7900}, .stores = {}},
             {.name = "while object_gate_byte is nonzero",
              .given = {{request_word, 0x8700}, {object_gate_byte, 1}},
              .stores = {}},
             {.name = "while progress_800BF80D is negative",
              .given = {{request_word, 0x8900}, {progress_800BF80D, -128}},
              .stores = {}},
             {.name = "or another", .given = {{request_word, 0x8900}, {progress_800BF80D, 1}}, .stores = {}},
             {"code 9 from heading 0",
              {request_word, 0x8900},
              {},
              code_9_calls,
              {{direction_byte, 0x80}, {request_word, 0}}},
             {"from half a turn", {{request_word, 0x8900}, {heading, 2048}}, {}, code_9_calls, {{direction_byte, 0}}},
             {"from just short of a turn",
              {{request_word, 0x8900}, {heading, 4095}},
              {},
              code_9_calls,
              {{direction_byte, 0x7F}}},
             {"from minus half a turn",
              {{request_word, 0x8900}, {heading, -2048}},
              {},
              code_9_calls,
              {{direction_byte, 0}}},
         });
}

TEST(StageMPhaseDispatcher, TheEntriesGoOnFromTheirPlace) {
    // Entered by the host with the dispatcher's frame and registers.
    constexpr Address back = 0x80109000;
    // Entering past the start skips the code that would set s1 and save the return address, so
    // both are supplied here. The run ends at the address stored at 0x20 in the frame.
    const Values frame_open = listed(list_0, {first}) + active(first, 85) + listed(list_1, {second, third})
                              + active(second, 8) + active(third, 8) + Values{{s1, actor}, {stack.u32(0x20), back}};
    // This is the state in the middle of the walk: v0 holds the count left, a1 the current record,
    // s0 the place in the list and s3 the kind that is compared.
    const Values mid_walk{{v0, 2},          {a1, second}, {s0, list_1.entries},
                          {s2, 0x1F800000}, {s3, 8},      {object_pass_cursor, 2}};
    // In the last row memory says 9 but v0 says 1. The walk stops after one record and stores 0,
    // so the decrement works on the register.
    play({"stage-m-01", 0x8010B180, {}, frame_open},
         {
             {.name = "list 1's walk", .calls = Calls{make_plank_solid, make_plank_solid} + phases, .exit = back},
             {.name = "the full walk",
              .calls =
                  Calls{{resident_80022760, actor}, {kind_85_contact, actor, first}, make_plank_solid, make_plank_solid}
                  + phases,
              .exit = back,
              .start = 0x8010B218},
             {.name = "the phase routines", .calls = phases, .exit = back, .start = 0x8010B374},
             // The controller's entry: the count just read is what the decrement takes, whatever memory holds.
             {.name = "inside list 1's walk",
              .given = mid_walk,
              .calls = Calls{{make_plank_solid, actor, second}, {make_plank_solid, actor, third}} + phases,
              .exit = back,
              .start = 0x8010B328},
             {.name = "with one entry left",
              .given = mid_walk + Values{{v0, 1}, {object_pass_cursor, 9}},
              .calls = Calls{{make_plank_solid, actor, second}} + phases,
              .holds = {{object_pass_cursor, 0}},
              .exit = back,
              .start = 0x8010B328},
         });
}

}  // namespace
}  // namespace test::passes
