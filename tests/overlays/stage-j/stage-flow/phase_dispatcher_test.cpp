/*
 * Checks the stage's update, which picks a sequence of contact passes from the main actor's phase
 * byte by way of a jump table. The first two tests enter at the top, and the last enters at the
 * table's targets with the frame already open. Longer sequences run on into shorter ones: the
 * first list's pass leads to the second list's, and that to a tail of four calls. The order of
 * calls is therefore what most rows compare.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80}, reference_C4 = record(6), reference_C0 = record(7);
constexpr Address update_stage = 0x8010A554, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  first_list_pass = 0x8010A0C8, margined_cylinder_contact = 0x80109C00,
                  range_and_angle_contact_at_placement = 0x801097FC, resident_8001F650 = 0x8001F650,
                  chain_against_first_list = 0x8010A234, chain_against_second_list = 0x8010A3D8,
                  first_list_against_second = 0x80109F08, take_state_request = 0x80109AE0, foreign = 0x80115000;
constexpr Place stage_phase = actor.u8(0), bound_object_ptr = actor.u32(0x158);

// Phases 0 and 4 share a target. The fourth word is replaced by an address outside the routine, to
// show that the jump goes through the table in memory.
const Values table{{mem.u32(0x80108FA0), {0x8010A5A8, 0x8010A678, 0x8010A750, foreign, 0x8010A5A8}}};
// These four calls close every sequence that stays within the routine, even when the object pass
// is skipped.
const Calls tail{
    chain_against_first_list, chain_against_second_list, first_list_against_second, {take_state_request, actor}};

TEST(StageJPhaseDispatcher, ThePhaseChoosesTheSequence) {
    const Values lists = table + listed(list_1, {first}) + active(first, 19) + Values{{first.u32(0xC4), reference_C4}};
    // At the contact call s0 already points at the next entry, so the list position has moved on
    // before the object is handled.
    const Calls second_list{{margined_cylinder_contact, actor, first, reference_C4,
                             with({{s0, list_1.entries + 4}, {s1, actor}, {s2, 0x1F800000}})}},
        full = Calls{{resident_80022760, actor}, {first_list_pass, actor}} + second_list;
    // resident_8002288C runs ahead of the jump, so even the foreign target sees it called. Phases
    // 8 and 255 get the same sequence as phase 1.
    play({"stage-j-01", update_stage, {}, lists},
         {
             {"the second list alone", {stage_phase, 0}, {}, Calls{{resident_8002288C, actor}} + second_list + tail},
             {"both lists", {stage_phase, 1}, {}, Calls{{resident_8002288C, actor}} + full + tail},
             {"the tail alone", {stage_phase, 2}, {}, Calls{{resident_8002288C, actor}} + tail},
             {.name = "a foreign word",
              .given = {stage_phase, 3},
              .calls = {{resident_8002288C, actor}},
              .exit = foreign},
             {"phase 8 takes both", {stage_phase, 8}, {}, Calls{{resident_8002288C, actor}} + full + tail},
             {"and so does 255", {stage_phase, 255}, {}, Calls{{resident_8002288C, actor}} + full + tail},
         });
}

TEST(StageJPhaseDispatcher, TheObjectPassHandsTheSecondListToContactRoutinesByKind) {
    // Two objects share kind 23 and differ in the byte at +0x47, which sends them to different
    // routines. The last two must be ignored, one for its first byte of 0 and one for its kind,
    // 18.
    const Record byte_47_at_2 = second, byte_47_at_3 = third, inactive = record(8), unlisted_kind = record(9);
    const Values lists = table + listed(list_1, {first, byte_47_at_2, byte_47_at_3, inactive, unlisted_kind})
                         + active(first, 19) + active(byte_47_at_2, 23) + active(byte_47_at_3, 23)
                         + active(unlisted_kind, 18)
                         + Values{{inactive.u8(0), {0, 0, 19}},
                                  {first.u32(0xC0), {reference_C0, reference_C4}},
                                  {byte_47_at_2.u32(0xC0), {reference_C0, reference_C4}},
                                  {byte_47_at_2.u8(0x47), 2},
                                  {byte_47_at_3.u32(0xC0), {reference_C0, reference_C4}},
                                  {byte_47_at_3.u8(0x47), 3}};
    // Kind 19 passes the pointer at +0xC4 and kind 23 the one at +0xC0. Both pointers are set in
    // all three objects, so taking the wrong one would show.
    const Calls handed{{margined_cylinder_contact, actor, first, reference_C4},
                       {range_and_angle_contact_at_placement, actor, byte_47_at_2, reference_C0},
                       {resident_8001F650, actor, byte_47_at_3, reference_C0}};
    // The pass stands twice: alone, and after the first list in the full sequence.
    for (int case_phase : {0, 1}) {
        // Phase 0 and phase 1 differ in what comes before the second list, and the object pass has
        // to give the same calls in both.
        const Calls before =
            case_phase == 0 ? Calls{resident_8002288C} : Calls{resident_8002288C, resident_80022760, first_list_pass};
        // The pass runs while the word at +0x158 is below 2, compared unsigned: 0xFFFFFFFF blocks
        // it, though -1 would not. The cursor counts the entries after the current one. Setting it
        // to 3 at the third of five entries visits the two ignored ones and then a sixth, at byte
        // 20, which is why the first object is placed there and met again.
        play({"stage-j-01", update_stage, {}, lists + Values{{stage_phase, case_phase}}},
             {
                 {"each kind", {}, {}, before + handed + tail, {{object_pass_cursor, 0}}},
                 {"at 1, still below 2", {bound_object_ptr, 1}, {}, before + handed + tail},
                 {"not while it is bound to a record", {bound_object_ptr, 2}, {}, before + tail},
                 {"nor with all bits", {bound_object_ptr, 0xFFFFFFFF}, {}, before + tail},
                 {"a contact that ends the pass",
                  {},
                  {margined_cylinder_contact, [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{margined_cylinder_contact} + tail},
                 {"a contact that leaves a count goes on past the list's end",
                  {list_1.entries.u32(20), {first}},
                  {resident_8001F650, [](Machine& m) { m.set(object_pass_cursor, 3); }},
                  before + handed + Calls{margined_cylinder_contact} + tail,
                  {{object_pass_cursor, 0}}},
                 {"a count of 0", {mem.u8(list_1.count), 0}, {}, before + tail, {{object_pass_cursor, 0}}},
             });
    }
}

TEST(StageJPhaseDispatcher, TheEntriesRunTheirSequence) {
    // Entered by the host through the phase table, with the frame open and s1 = the main actor.
    const Values frame_open = listed(list_1, {first}) + active(first, 19)
                              + Values{{first.u32(0xC4), reference_C4}, {s1, actor}, {stack.u32(0x1C), 0x80109000}};
    // s1 stands for the actor that the skipped opening would have loaded, and the stack word at
    // 0x1C is the return address at which each row must leave.
    const Calls second_list{{margined_cylinder_contact, actor, first, reference_C4}};
    // A row without a start of its own begins at 0x8010A678, the full sequence. resident_8002288C
    // is absent from all three, since its call lies before the jump.
    play({"stage-j-01", 0x8010A678, {}, frame_open},
         {{.name = "the second list's pass", .calls = second_list + tail, .exit = 0x80109000, .start = 0x8010A5A8},
          {.name = "the full sequence",
           .calls = Calls{{resident_80022760, actor}, {first_list_pass, actor}} + second_list + tail,
           .exit = 0x80109000},
          {.name = "the tail", .calls = tail, .exit = 0x80109000, .start = 0x8010A750}});
}

}  // namespace
}  // namespace test::passes
