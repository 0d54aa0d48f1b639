/*
 * Checks the dispatcher that runs the main actor's contact passes for one frame. One resident call
 * comes first, then a jump table indexed by the actor's state picks the path: the second list
 * alone, both lists, or neither. All three paths meet in the same closing calls, after which a
 * pending request may be taken and change the state. The pass over the second list keeps its
 * countdown in memory, so the contact routines it calls can shorten or lengthen it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80}, link = record(6);
constexpr Address dispatch_contacts = 0x8010B558, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  subject_against_first_list = 0x8010AFF8, resident_8001F650 = 0x8001F650,
                  resident_8002311C = 0x8002311C, upright_cylinder_contact = 0x80109AA0,
                  subject_tilted_slab_contact = 0x80109E04, range_and_angle_contact_at_placement = 0x801097BC,
                  chain_against_first_list = 0x8010B174, chain_against_second_list = 0x8010B36C,
                  first_list_against_second = 0x8010AD5C, foreign = 0x80115000;
constexpr Place state = main_actor.u8(0), held = main_actor.u32(0x158), request_word = main_actor.u16(0x6A),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF80D = mem.s8(0x800BF80D),
                progress_800BF81E = mem.u8(0x800BF81E);

// The words serve states 0 to 4 in order: the second list alone, the full path, the closing
// sequence, an address outside the dispatcher, and again the second list alone.
const Values table{{mem.u32(0x80108FA0), {0x8010B5AC, 0x8010B6C8, 0x8010B7EC, foreign, 0x8010B5AC}}};
const Calls closing{chain_against_first_list, chain_against_second_list, first_list_against_second};

// States 8 and 255 lie past the table's five words and must not index it; they take the full path,
// as state 1 does. For state 3 the run stops at the foreign address with that address in v0, after
// only the first resident call, because the dispatcher jumps to whatever word the table holds.
TEST(StageOContactDispatcher, TheStateChoosesThePath) {
    const Values lists = table + listed(list_1, {first}) + active(first, 18);
    const Calls second_list{{resident_8002311C, main_actor, first}};
    const Calls full = Calls{{resident_80022760, main_actor}, {subject_against_first_list, main_actor}} + second_list;
    play({"stage-o-02", dispatch_contacts, {}, lists},
         {
             {"the second list alone", {state, 0}, {}, Calls{{resident_8002288C, main_actor}} + second_list + closing},
             {"the full path", {state, 1}, {}, Calls{{resident_8002288C, main_actor}} + full + closing},
             {"the closing sequence alone", {state, 2}, {}, Calls{{resident_8002288C, main_actor}} + closing},
             {.name = "a foreign word",
              .given = {state, 3},
              .calls = {{resident_8002288C, main_actor}},
              .holds = {{v0, foreign}},
              .exit = foreign},
             {"state 8 takes the full path", {state, 8}, {}, Calls{{resident_8002288C, main_actor}} + full + closing},
             {"and so does 255", {state, 255}, {}, Calls{{resident_8002288C, main_actor}} + full + closing},
         });
}

// The type selects the routine: 17, 18, 8, 1 and 71 have one, while 0, 9, 72 and 2 are passed
// over. Every routine but the one for type 18 also gets the word at the record's +0xC0 as its
// third argument.
TEST(StageOContactDispatcher, TheSecondListPassHandsEachTypeToItsContactRoutine) {
    // One record of each type that has a contact routine with `main_actor`, between types that call nothing.
    const Record type_8_record = third, type_1_record = record(5), type_71_record = record(7),
                 type_9_record = record(8), other = record(9);
    // record(20) holds 0xFE, 0, 17 in its first bytes. It must bring no call, although 17 is a
    // type that has a routine. Each link word is different, so a routine that got another record's
    // link would show.
    const Values lists = table
                         + listed(list_1, {first, other, second, type_8_record, type_1_record, type_71_record,
                                           type_9_record, record(20), record(21), record(22)})
                         + active(first, 17) + active(second, 18) + active(type_8_record, 8) + active(type_1_record, 1)
                         + active(type_71_record, 71) + active(other, 0) + active(type_9_record, 9)
                         + Values{{record(20).u8(0), {0xFE, 0, 17}}} + active(record(21), 72) + active(record(22), 2)
                         + Values{{first.u32(0xC0), link},
                                  {type_8_record.u32(0xC0), link + 0x100},
                                  {type_1_record.u32(0xC0), link + 0x200},
                                  {type_71_record.u32(0xC0), link + 0x300}};
    // The calls follow the order of the list, not of the types, with the silent records dropping
    // out between them.
    const Calls handed{{upright_cylinder_contact, main_actor, first, link},
                       {resident_8002311C, main_actor, second},
                       {subject_tilted_slab_contact, main_actor, type_8_record, link + 0x100},
                       {resident_8001F650, main_actor, type_1_record, link + 0x200},
                       {range_and_angle_contact_at_placement, main_actor, type_71_record, link + 0x300}};
    // The pass stands twice: on the path of the second list alone, and after the first list on the full path.
    for (int path_state : {0, 1}) {
        const Calls before = path_state == 0 ? Calls{resident_8002288C}
                                             : Calls{resident_8002288C, resident_80022760, subject_against_first_list};
        // The pass runs only while +0x158 is below 2, compared unsigned, so all bits set refuses
        // it too. The cursor counts the records still to come and is lowered before each call.
        // With a count of 1 it is 0 during the first call; setting it to 2 there brings in
        // `other`, which calls nothing, and `second`. Setting it to 0 during the second call ends
        // the pass. The closing calls follow in each case.
        play({"stage-o-02", dispatch_contacts, {}, lists + Values{{state, path_state}}},
             {
                 {"each type", {}, {}, before + handed + closing, {{object_pass_cursor, 0}}},
                 {"while +0x158 is below 2", {held, 1}, {}, before + handed + closing},
                 {"not at 2", {held, 2}, {}, before + closing},
                 {"nor with all bits set", {held, 0xFFFFFFFF}, {}, before + closing},
                 {"a routine that ends the pass",
                  {},
                  {resident_8002311C, [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{upright_cylinder_contact, resident_8002311C} + closing},
                 {"a routine that lengthens it",
                  {mem.u8(list_1.count), 1},
                  {upright_cylinder_contact, [](Machine& m) { m.set(object_pass_cursor, 2); }},
                  before + Calls{upright_cylinder_contact, resident_8002311C} + closing},
                 {"a count of 0", {mem.u8(list_1.count), 0}, {}, before + closing, {{object_pass_cursor, 0}}},
                 {"type 18 is not given its link word",
                  {second.u32(0xC0), link + 0x400},
                  {resident_8002311C, [](Machine& m) { EXPECT_NE(m[a2], link + 0x400); }},
                  before + handed + closing},
             });
    }
}

// Bit 15 marks a request as pending, and the rest of the high byte is its code: 0x8700 is code 7,
// 0x8C00 is code 12. Taking a request clears the word and the byte at 0x800BF81E whatever the
// code, but only code 7 changes the state. While either gate is nonzero nothing is stored, so the
// request stays pending for a later run.
TEST(StageOContactDispatcher, APendingRequestIsTakenAndCodeSevenSetsState3) {
    // State 2 keeps both list passes out of the way. The 7s and the 1 are there so that each byte
    // the request writes differs from its old value.
    const Values closing_only = table + Values{{state, 2}, {main_actor.u8(4), {7, 7, 7, 7}}, {progress_800BF81E, 1}};
    play({"stage-o-02", dispatch_contacts, {}, closing_only},
         {
             {.name = "code 7",
              .given = {request_word, 0x8700},
              .stores = {{request_word, 0},
                         {progress_800BF81E, 0},
                         {state, 3},
                         {main_actor.u8(4), 2},
                         {main_actor.u8(5), 5},
                         {main_actor.u8(6), 0},
                         {main_actor.u8(7), 0}}},
             {.name = "another code",
              .given = {request_word, 0x8C00},
              .holds = {{state, 2}, {main_actor.u8(5), 7}},
              .stores = {{request_word, 0}, {progress_800BF81E, 0}}},
             {.name = "code 7 without bit 15", .given = {request_word, 0x0700}, .stores = {}},
             {.name = "while object_gate_byte is nonzero",
              .given = {{request_word, 0x8700}, {object_gate_byte, 1}},
              .stores = {}},
             {.name = "while 0x800BF80D is nonzero",
              .given = {{request_word, 0x8700}, {progress_800BF80D, -128}},
              .stores = {}},
         });
}

TEST(StageOContactDispatcher, TheEntriesGoOnWhereTheyStand) {
    // Entered by the host with the dispatcher's frame open and its registers set.
    const Values frame_open = listed(list_1, {first}) + active(first, 18)
                              + Values{{s1, main_actor}, {s2, 0x1F800000}, {stack.u32(0x1C), 0x80109000}};
    // Each start must do only what comes after it. From 0x8010B6D0 the first list is next, without
    // the two resident calls before it. At 0x8010B590 the index is already in v1, and 0 leads to
    // the second list alone. 0x8010B82C lies behind the closing calls, so it makes none and still
    // turns code 7 into state 3.
    play(
        {"stage-o-02", 0x8010B6D0, {}, frame_open},
        {
            {.name = "after the full path's resident call",
             .calls = Calls{{subject_against_first_list, main_actor}, {resident_8002311C, main_actor, first}} + closing,
             .exit = 0x80109000},
            {.name = "the table's jump",
             .given = table + Values{{v1, 0}},
             .calls = Calls{{resident_8002311C, main_actor, first}} + closing,
             .exit = 0x80109000,
             .start = 0x8010B590},
            {.name = "the request check",
             .given = {request_word, 0x8700},
             .calls = {},
             .holds = {{state, 3}},
             .exit = 0x80109000,
             .start = 0x8010B82C},
        });
}

}  // namespace
}  // namespace test::passes
