/*
 * Checks the main actor's object pass and a related walk that serves any record given to it. The
 * pass runs a resident pre-step, then jumps through a table by the state byte to one of its
 * phases: a walk over list 1, the contact pass followed by that walk, or neither. These phases all
 * finish in the same handlers. The walk keeps its position in a cursor in memory, which the
 * routines it calls can change to cut it short.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80}, other = record(5);
constexpr Address run_object_pass = 0x8010A1D4, act_on_record = 0x8010A59C, resident_8002288C = 0x8002288C,
                  resident_80022760 = 0x80022760, resident_8002311C = 0x8002311C, push_out_of_solid_object = 0x80109870,
                  main_actor_contact_pass = 0x80109DB8, pair_chain_with_list_zero = 0x80109F44,
                  chain_against_second_list = 0x8010A0C0, hold_at_boundary = 0x80109CEC,
                  pair_first_list_with_second = 0x80109B30, hold_at_boundary_and_react = 0x8010967C, foreign = nowhere;
constexpr Place pass_state = main_actor.u8(0), walk_gate = main_actor.u32(0x158), object_gate_byte = mem.u8(0x1F800137);

// State bytes 0 to 4 index this table; 8 and 255 lie outside it and take the contact pass and
// walk. Entry 3 is replaced by a foreign address to show that the pass jumps to whatever word it
// finds there.
const Values table{{mem.u32(0x80108FA0), {0x8010A228, 0x8010A2D4, 0x8010A388, foreign, 0x8010A228}}};
// The order of these calls is fixed. The boundary handler comes last and is the only one dropped
// when the byte at 0x1F800137 is set.
const Calls passes{pair_chain_with_list_zero, chain_against_second_list, hold_at_boundary, pair_first_list_with_second},
    handlers = passes + Calls{{hold_at_boundary_and_react, main_actor, with({{ra, 0x8010A3C4}})}};

// The walks of phases 8010A228 and 8010A2D4 differ only in their return addresses.
Calls walk_of_8010A228(Record object, bool solid_kind) {
    // Kind 72 goes to the routine that pushes the actor out and kind 18 to the resident one. The
    // return address tells which of the two call sites was used.
    return {{solid_kind ? push_out_of_solid_object : resident_8002311C, main_actor, object,
             with({{ra, solid_kind ? 0x8010A2B8 : 0x8010A2A8}})}};
}
Calls walk_of_8010A2D4(Record object, bool solid_kind) {
    return {{solid_kind ? push_out_of_solid_object : resident_8002311C, main_actor, object,
             with({{ra, solid_kind ? 0x8010A374 : 0x8010A364}})}};
}

TEST(StageLObjectPass, TheStateByteChoosesThePhase) {
    // One object of each handled kind, so a walk that runs must make exactly two calls, in list
    // order.
    const Values lists = table + listed(list_1, {first, second}) + taking_part(first, 18) + taking_part(second, 72);
    // The pre-step comes before the state byte is read, so it is expected in every row, even the
    // one that leaves through the foreign word.
    const Calls before{{resident_8002288C, main_actor, with({{ra, 0x8010A1F8}})}};
    const Calls full = Calls{{resident_80022760, main_actor, with({{ra, 0x8010A2DC}})},
                             {main_actor_contact_pass, main_actor, with({{ra, 0x8010A2E4}})}}
                       + walk_of_8010A2D4(first, false) + walk_of_8010A2D4(second, true);
    const Calls walk_alone = walk_of_8010A228(first, false) + walk_of_8010A228(second, true);
    // The cursor shows whether a walk took place: it ends at 0 after one, while the handlers alone
    // leave its 0x55 untouched.
    play(
        {"stage-l-01", run_object_pass, {}, lists},
        {
            {"the walk alone", {pass_state, 0}, {}, before + walk_alone + handlers, {{object_pass_cursor, 0}}},
            {"the contact pass and the walk", {pass_state, 1}, {}, before + full + handlers, {{object_pass_cursor, 0}}},
            {"the handlers alone",
             {{pass_state, 2}, {object_pass_cursor, 0x55}},
             {},
             before + handlers,
             {{object_pass_cursor, 0x55}}},
            {.name = "a foreign word", .given = {pass_state, 3}, .calls = before, .exit = foreign},
            {"state byte 8 takes the contact pass", {pass_state, 8}, {}, before + full + handlers},
            {"and so does 255", {pass_state, 255}, {}, before + full + handlers},
            {"without the last handler while the gate is set",
             {{pass_state, 2}, {object_gate_byte, 1}},
             {},
             before + passes},
        });
    // The pre-step may change the state byte before it is read.
    play({"stage-l-02", run_object_pass, {}, lists + Values{{pass_state, 2}}},
         {{"the state byte as the pre-step leaves it",
           {},
           {resident_8002288C, [](Machine& m) { m.set(pass_state, 0); }},
           before + walk_alone + handlers}});
}

TEST(StageLObjectPass, TheWalkHandsKinds18And72ToTheirRoutines) {
    const Record fourth = record(6), fifth = record(7);
    // Only the first and fourth objects should be acted on. The second has kind 18 but is passed
    // over for its leading bytes 2 and 0, and kinds 5 and 73 have no routine. Kind 73 also shows
    // that 72 is matched exactly, not as a lower bound.
    const Values lists = table + listed(list_1, {first, second, third, fourth, fifth}) + taking_part(first, 72)
                         + Values{{second.u8(0), {2, 0, 18}}} + taking_part(third, 5) + taking_part(fourth, 18)
                         + taking_part(fifth, 73);
    // Phases 0 and 1 must treat the list alike; they differ only in the calls made before the walk
    // and in the return addresses.
    for (int case_phase : {0, 1}) {
        const Calls before = case_phase == 0 ? Calls{resident_8002288C}
                                             : Calls{resident_8002288C, resident_80022760, main_actor_contact_pass};
        const auto walk_of = case_phase == 0 ? walk_of_8010A228 : walk_of_8010A2D4;
        // The cursor is read back after a routine returns. Set to 0, it ends the walk at once; set
        // to 2 after the first object, it runs out before the fourth, whose call is missing. The
        // walk gate allows 0 and 1 but not 2 or 0x80000000, so the top bit counts as a large
        // value, not a negative one. A shut gate leaves the cursor alone, whereas an empty list
        // still stores 0 to it.
        play({"stage-l-01", run_object_pass, {}, lists + Values{{pass_state, case_phase}, {object_pass_cursor, 0x55}}},
             {
                 {"each kind, and those passed over counted",
                  {},
                  {},
                  before + walk_of(first, true) + walk_of(fourth, false) + handlers,
                  {{object_pass_cursor, 0}}},
                 {"a handler that ends the walk",
                  {},
                  {push_out_of_solid_object, [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{push_out_of_solid_object} + handlers},
                 {"one that leaves fewer entries to visit",
                  {},
                  {push_out_of_solid_object, [](Machine& m) { m.set(object_pass_cursor, 2); }},
                  before + walk_of(first, true) + handlers,
                  {{object_pass_cursor, 0}}},
                 {"while the walk gate is 1",
                  {walk_gate, 1},
                  {},
                  before + Calls{push_out_of_solid_object, resident_8002311C} + handlers},
                 {"not while it is 2", {walk_gate, 2}, {}, before + handlers, {{object_pass_cursor, 0x55}}},
                 {"nor with the top bit set",
                  {walk_gate, 0x80000000},
                  {},
                  before + handlers,
                  {{object_pass_cursor, 0x55}}},
                 {"a count of 0", {mem.u8(list_1.count), 0}, {}, before + handlers, {{object_pass_cursor, 0}}},
             });
    }
}

TEST(StageLObjectPass, ThePhaseEntriesGoOnWithTheFrameAsTheyFindIt) {
    constexpr Address back = 0x80109000;
    // Starting at a phase entry skips the code that opens the frame, so the test supplies what the
    // phases rely on: the actor in s1 and the return address in the stack word at 28. Leaving
    // through that address shows that the shared ending reloads it.
    const Values frame_open =
        listed(list_1, {first}) + taking_part(first, 18) + Values{{s1, main_actor}, {stack.u32(28), back}};
    play({"stage-l-01", 0x8010A228, {}, frame_open},
         {
             {.name = "the walk", .calls = walk_of_8010A228(first, false) + handlers, .exit = back},
             {.name = "the contact pass",
              .calls = Calls{resident_80022760, main_actor_contact_pass} + walk_of_8010A2D4(first, false) + handlers,
              .exit = back,
              .start = 0x8010A2D4},
             {.name = "the handlers", .calls = handlers, .exit = back, .start = 0x8010A388},
         });
}

TEST(StageLObjectWalk, TheObjectsActOnTheRecordGiven) {
    // The third object has the right kind, 72, but its leading zero bytes keep it out of the walk.
    const Values lists = listed(list_1, {first, second, third}) + taking_part(first, 18) + taking_part(second, 72)
                         + Values{{third.u8(0), {0, 0, 72}}};
    // This walk passes on the record it was given, ignores the main actor's walk gate and runs
    // none of the handlers. An empty list still resets the cursor from 0x55 to 0.
    play({"stage-l-01", act_on_record, {other}, lists},
         {
             {"its own record, not the main actor",
              {},
              {},
              {{resident_8002311C, other, first, with({{ra, 0x8010A624}})},
               {push_out_of_solid_object, other, second, with({{ra, 0x8010A634}})}},
              {{object_pass_cursor, 0}}},
             {"whatever the walk gate reads", {walk_gate, 2}, {}, {resident_8002311C, push_out_of_solid_object}},
             {"a count of 0",
              {{mem.u8(list_1.count), 0}, {object_pass_cursor, 0x55}},
              {},
              {},
              only({object_pass_cursor, 0})},
         });
}

}  // namespace
}  // namespace test::passes
