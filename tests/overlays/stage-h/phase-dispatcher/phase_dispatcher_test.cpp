/*
 * Checks the main actor's dispatcher, which calls resident_8002288C, jumps by the phase byte, and
 * in its own cases ends with the three pair passes. The phase decides what runs before those: the
 * list-1 pass, the list-0 pass followed by the list-1 pass, or neither. The dispatcher also
 * consumes a pending code in the actor's +0x6A, and one code moves the actor to phase 3. The last
 * test covers a separate contact reaction that works on two records passed to it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80}, zero = first, one = second, reference = record(6);
constexpr Address dispatch_phase = 0x8010A7A8, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  resident_8002311C = 0x8002311C, swing_point_contact = 0x80109ED8,
                  range_and_angle_contact_at_placement = 0x80109808, resident_8001F650 = 0x8001F650,
                  resident_80022D08 = 0x80022D08, react_to_object_record = 0x80109458,
                  pair_chain_with_list_zero = 0x8010A47C, pair_chain_with_list_one = 0x8010A5F8,
                  pair_list_zero_with_list_one = 0x8010A2D4, foreign = 0x80115000;
constexpr Place phase = actor.u8(0), record_158 = actor.u32(0x158), angle_140 = actor.u16(0x140),
                heading_byte = actor.u8(0x2B), pending = actor.u16(0x6A), gate = mem.u8(0x1F800137),
                progress_800BF80D = mem.s8(0x800BF80D), progress_800BF81E = mem.u8(0x800BF81E);

// The words are for phases 0 to 4: 0 and 4 share the list-1 case, 1 is the full pass and 2 the
// pair passes alone. The word for 3 leads to none of these, so a jump through it shows up as the
// run's exit address.
const Values table{{mem.u32(0x80108FA0), {0x8010A800, 0x8010A908, 0x8010AAF4, foreign, 0x8010A800}}};
const Calls pairs{pair_chain_with_list_zero, pair_chain_with_list_one, pair_list_zero_with_list_one};

TEST(StageHPhaseDispatcher, ThePhaseChoosesThePasses) {
    const Values lists = table + listed(list_0, {zero}) + listed(list_1, {one}) + active(zero, 106) + active(one, 18);
    const Calls list_one{{resident_8002311C, actor, one}},
        full = Calls{{resident_80022760, actor}, {react_to_object_record, actor, zero}} + list_one;
    // Phases 8 and 255 lie beyond the five words set up above and run the same full pass as phase
    // 1. In the foreign row the single call is the one made before the jump; no pair pass follows.
    play({"stage-h-01", dispatch_phase, {}, lists},
         {
             {"list 1 alone", {phase, 0}, {}, Calls{{resident_8002288C, actor}} + list_one + pairs},
             {"both lists", {phase, 1}, {}, Calls{{resident_8002288C, actor}} + full + pairs},
             {"the pair passes alone", {phase, 2}, {}, Calls{{resident_8002288C, actor}} + pairs},
             {.name = "a foreign word", .given = {phase, 3}, .calls = {{resident_8002288C, actor}}, .exit = foreign},
             {"phase 8 takes both", {phase, 8}, {}, Calls{{resident_8002288C, actor}} + full + pairs},
             {"and so does 255", {phase, 255}, {}, Calls{{resident_8002288C, actor}} + full + pairs},
         });
}

TEST(StageHPhaseDispatcher, ListOneIsHandedToContactHandlersByKind) {
    const Record kind_7 = third, sub_kind_2 = record(4), sub_kind_3 = record(5);
    // The last two records must bring no call: kind 19 has no handler, and record(8) has the
    // handled kind 18 but a byte 0 of 0.
    const Values lists = table + listed(list_1, {one, kind_7, sub_kind_2, sub_kind_3, record(7), record(8)})
                         + active(one, 18) + active(kind_7, 7) + active(sub_kind_2, 23) + active(sub_kind_3, 23)
                         + active(record(7), 19) + Values{{record(8).u8(0), {0, 0, 18}}}
                         + Values{{kind_7.u32(0xC0), reference},
                                  {sub_kind_2.u32(0xC0), reference},
                                  {sub_kind_2.u8(0x47), 2},
                                  {sub_kind_3.u32(0xC0), reference},
                                  {sub_kind_3.u8(0x47), 3}};
    // Kind 23 is split by +0x47: the value 2 goes to range_and_angle_contact_at_placement and 3 to
    // resident_8001F650. The record at +0xC0 is passed on for kinds 7 and 23 but not for 18.
    const Calls met{{resident_8002311C, actor, one},
                    {swing_point_contact, actor, kind_7, reference},
                    {range_and_angle_contact_at_placement, actor, sub_kind_2, reference},
                    {resident_8001F650, actor, sub_kind_3, reference}};
    // The list-1 pass stands twice: alone, and after list 0 in the full pass.
    for (int case_phase : {0, 1}) {
        // Phase 1 calls resident_80022760 even though list 0 has no records here.
        const Calls before = case_phase == 0 ? Calls{resident_8002288C} : Calls{resident_8002288C, resident_80022760};
        // +0x158 counts as holding no record while it is below 2, compared unsigned: a signed
        // comparison would take 0xFFFFFFFF for -1 and let the walk run. The pair passes follow
        // whether the list-1 pass is skipped, cut short or empty.
        play({"stage-h-01", dispatch_phase, {}, lists + Values{{phase, case_phase}}},
             {
                 {"each kind", {}, {}, before + met + pairs, {{object_pass_cursor, 0}}},
                 {"while +0x158 holds no record", {record_158, 1}, {}, before + met + pairs},
                 {"not while it holds a record address", {record_158, 2}, {}, before + pairs},
                 {"nor with all bits", {record_158, 0xFFFFFFFF}, {}, before + pairs},
                 {"a handler that ends the walk",
                  {},
                  {swing_point_contact, [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  before + Calls{resident_8002311C, swing_point_contact} + pairs},
                 {"a count of 0", {mem.u8(list_1.count), 0}, {}, before + pairs, {{object_pass_cursor, 0}}},
             });
    }
}

// The host enters the list-1 kind switch at the lower half's jump to the default, with the frame open and the
// registers as they stand: from there the console takes no kind's case, whatever the kind in v1.
TEST(StageHPhaseDispatcher, EnteredAtTheListOneKindSwitchsDefault) {
    // The return address is the fifth word from +16, at +32 of the open frame. The record is
    // active and of kind 18, which the full walk hands to resident_8002311C, so the missing call
    // shows that the switch has been passed. The cursor at 0 ends the walk after this record.
    const Values caller =
        Values{{stack.u32(16), {0, actor, 0, 0, 0x80109000}}, {s1, actor}, {object_pass_cursor, 0}, {a1, one}, {v1, 18}}
        + active(one, 18);
    play({"stage-h-06", 0x8010AA70, {}, caller},
         {{.name = "18 calls nothing", .calls = Calls{pairs}, .exit = 0x80109000}});
}

TEST(StageHPhaseDispatcher, ListZerosRecordsGoToTheHandlerOfTheirKind) {
    const Values lists = table + listed(list_0, {zero, one, third}) + active(zero, 211) + active(one, 106)
                         + active(third, 107) + Values{{phase, 1}, {angle_140, 0x0FFF}};
    const Calls before{resident_8002288C, resident_80022760};
    // The heading byte is the angle at +0x140 divided by 16 and cut to a byte: 0x0FFF gives 0xFF.
    // If bit 0 of the record's +0x46 is set, 0x800 is added first: 0x17FF gives 0x7F, and 0x0800 +
    // 0x800 = 0x1000 gives 0. Kind 107 gets no call. In the last row a byte 0 of 2 counts as
    // inactive, so being nonzero is not enough.
    play({"stage-h-01", dispatch_phase, {}, lists},
         {
             {"the contact test answers 0",
              {},
              {},
              before + Calls{{resident_80022F04, actor, zero}, {react_to_object_record, actor, one}} + pairs,
              {{heading_byte, 0}}},
             {"the contact test answers 1",
              {},
              {resident_80022F04, 1},
              before
                  + Calls{{resident_80022F04, actor, zero},
                          {resident_80022D08, actor, zero, 1, 0},
                          react_to_object_record}
                  + pairs,
              {{heading_byte, 0xFF}}},
             {"bit 0 of the record's +0x46 adds half a turn",
              {zero.u8(0x46), 1},
              {resident_80022F04, 1},
              {etc},
              {{heading_byte, 0x7F}}},
             {"half a turn on from 0x800",
              {{zero.u8(0x46), 3}, {angle_140, 0x0800}},
              {resident_80022F04, 1},
              {etc},
              {{heading_byte, 0}}},
             {"inactive records use up their counts",
              {{zero.u8(0), 0}, {one.u8(0), 2}},
              {},
              before + pairs,
              {{object_pass_cursor, 0}}},
         });
}

TEST(StageHPhaseDispatcher, APendingCodeIsClearedAndCode700SetsPhase3) {
    const Values phase_3{{phase, 3}, {actor.u8(4), {2, 5, 0, 0}}};
    // The four 7s make a write to +4 to +7 visible: code 0x700 replaces them with 2, 5, 0, 0,
    // while a pending word without a code leaves the 7 at +5.
    const Values quiet = table + Values{{phase, 2}, {actor.u8(4), {7, 7, 7, 7}}, {progress_800BF81E, 1}};
    // Bit 15 marks the word as pending and the rest is the code, so 0x0700 is left alone. Code
    // 0x300 is cleared as well but keeps phase 2. While either gate byte is set nothing is stored,
    // so the code is held back, not lost, and a later call can still take it. The value -128 shows
    // that a negative byte counts as set.
    play({"stage-h-01", dispatch_phase, {}, quiet},
         {
             {.name = "code 0x700",
              .given = {pending, 0x8700},
              .holds = Values{{pending, 0}, {progress_800BF81E, 0}} + phase_3},
             {.name = "another code",
              .given = {pending, 0x8300},
              .holds = {{pending, 0}, {progress_800BF81E, 0}, {phase, 2}}},
             {.name = "no code but its bits", .given = {pending, 0x8000}, .holds = {{pending, 0}, {actor.u8(5), 7}}},
             {.name = "not pending", .given = {pending, 0x0700}, .stores = {}},
             {.name = "while object_gate_byte is set", .given = {{pending, 0x8700}, {gate, 1}}, .stores = {}},
             {.name = "while byte 0x800BF80D is set",
              .given = {{pending, 0x8700}, {progress_800BF80D, -128}},
              .stores = {}},
         });
}

TEST(StageHPhaseDispatcher, TheCaseEntriesRunTheirCase) {
    // Entered through the table by the host, with the dispatcher's frame and registers.
    const Values frame_open = listed(list_0, {zero}) + active(zero, 106) + listed(list_1, {one}) + active(one, 18)
                              + Values{{s1, actor}, {stack.u32(0x20), 0x80109000}};
    // None of these runs calls resident_8002288C, which comes before the jump. The cases rely on
    // what the dispatcher has set up: the actor in s1 and the return address at +0x20 of the
    // frame. The address given here is the full pass's; the other two rows bring their own start.
    play({"stage-h-01", 0x8010A908, {}, frame_open},
         {{.name = "list 1's pass",
           .calls = Calls{{resident_8002311C, actor, one}} + pairs,
           .exit = 0x80109000,
           .start = 0x8010A800},
          {.name = "the full pass",
           .calls =
               Calls{{resident_80022760, actor}, {react_to_object_record, actor, zero}, {resident_8002311C, actor, one}}
               + pairs,
           .exit = 0x80109000},
          {.name = "the pair passes", .calls = pairs, .exit = 0x80109000, .start = 0x8010AAF4}});
}

TEST(StageHContactReaction, AnyTwoRecordsReactAsKind211) {
    constexpr Record record_a = zero, record_b = one;
    // The calls and the angle arithmetic are those of kind 211 in the list-0 pass, with record_a
    // in the actor's place, and neither record is given a kind. The angle is taken from record_a,
    // the half turn from record_b. Without a contact nothing is stored.
    play({"stage-h-01", 0x8010AEE4, {record_a, record_b}, {{record_a.u16(0x140), 0x0FFF}}},
         {
             {"the contact test answers 0", {}, {}, {{resident_80022F04, record_a, record_b}}, only()},
             {"the contact test answers 1",
              {},
              {resident_80022F04, 1},
              {resident_80022F04, {resident_80022D08, record_a, record_b, 1, 0}},
              only({record_a.u8(0x2B), 0xFF})},
             {"bit 0 of +0x46 adds half a turn",
              {record_b.u8(0x46), 1},
              {resident_80022F04, 1},
              {resident_80022F04, resident_80022D08},
              only({record_a.u8(0x2B), 0x7F})},
         });
}

}  // namespace
}  // namespace test::passes
