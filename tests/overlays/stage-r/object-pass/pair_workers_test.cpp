/*
 * Tests the routines that the object pass hands its records to, each called directly on a scripted
 * machine. The contact and side test takes an actor and a record, marks the record and may write a
 * side code; two pairing routines walk list_0 or a linked chain against list_1 and call a resident
 * routine for the pairs that qualify. Their cursors live in memory, where a called routine can
 * change them. Two more runs enter at return sequences, and the last test repeats the pairings at
 * stage S's addresses.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

// ---- one record and an actor ----

constexpr Address test_contact_and_side = 0x801090C4, resident_8002300C = 0x8002300C, resident_atan2 = 0x80085690;
constexpr Record actor = acting, record_ = first;
// A contact leaves its results in several places: the mark in the record, the heading and side
// code at 0x1F80018C and 0x1F80018E, and a second code at 0x800BF840. A nonzero object_gate_byte
// skips the side test but not the reach test.
constexpr Place contact_mark = record_.u8(0x2B), contact_distance = mem.u16(0x1F80008C),
                side_heading = mem.u16(0x1F80018C), side_code = mem.u16(0x1F80018E),
                progress_side_code = mem.u8(0x800BF840), object_gate_byte = mem.u8(0x1F800137),
                actor_angle = actor.u16(0x140);

// Reaches 10 and 20, and a distance of 500.
const Values out_of_reach{{actor.s16(0x80), 10}, {record_.s16(0x80), 20}, {contact_distance, 500}, {actor_angle, 1024}};
// The 80 passed here is also part of the reach test: 10 + 20 + 80 = 110, which the distance of 500
// in out_of_reach exceeds, so the mark stays at 1 unless a row brings the distance down.
const Calls tested{{resident_8002300C, actor, record_, 80, with({{ra, 0x801090FC}})}};

/// resident_8002300C answering nonzero, with the direction that atan2 answers; with an angle of 1024 at +0x140 the
/// windows are centred on 0 and 2048.
Row toward(const char* name, s32 direction, Values holds) {
    // The trailing 2 is the result expected after a contact, whether or not a side was written.
    // Because of only(), a direction outside both windows must leave the side words untouched.
    return {name,        {}, {{resident_8002300C, 1}, {resident_atan2, direction}}, tested + Calls{resident_atan2},
            only(holds), 2};
}

TEST(StageRContactAndSideTest, MarksTheRecordAndWritesTheSideOfEitherWindow) {
    // Each window is centred a quarter turn, 1024 of 4096, from the actor's angle: 1024 - 1024 = 0
    // and 1024 + 1024 = 2048. The heading stored is the centre, not the measured direction, and it
    // is not wrapped: an angle of 0 stores -1024, that is 0xFC00.
    const Values minus_window{{side_code, 0x4100}, {progress_side_code, 0x42}, {side_heading, 0}, {contact_mark, 1}},
        plus_window{{side_heading, 2048}, {side_code, 0x4200}, {progress_side_code, 0x43}, {contact_mark, 1}};
    // The routine has three early answers: either bit of +0x17E is returned as it stands with no
    // call made, and 1 is returned when resident_8002300C answers 0. The windows reach 255 to
    // either side and stop short of 256. 4096 - 255 = 3841 is the same as -255, so the difference
    // has to be taken round the circle. The stores are listed in order because the two windows
    // write the heading at different points.
    play({"stage-r", test_contact_and_side, {actor, record_}, out_of_reach},
         {
             {"bit 0x0200 of +0x17E", {actor.u16(0x17E), 0x0200}, {}, {}, only(), 0x0200},
             {"bit 0x8000 of +0x17E", {actor.u16(0x17E), 0x8000}, {}, {}, only(), 0x8000},
             {"resident_8002300C answers 0", {}, {resident_8002300C, 0}, tested, only(), 1},
             toward("along the actor's angle", 1024, {contact_mark, 1}),
             toward("255 from the minus window's centre", 255, minus_window),
             toward("255 the other way from it", 4096 - 255, minus_window),
             toward("256 from the minus window's centre", 256, {contact_mark, 1}),
             toward("255 from the plus window's centre", 2048 - 255, plus_window),
             toward("256 from the plus window's centre", 2048 + 256, {contact_mark, 1}),
             {.name = "the stores in order, in the plus window",
              .answers = {{resident_8002300C, 1}, {resident_atan2, 2048}},
              .stores = {{contact_mark, 1}, {side_heading, 2048}, {side_code, 0x4200}, {progress_side_code, 0x43}}},
             {.name = "and in the minus window, the heading last",
              .answers = {{resident_8002300C, 1}, {resident_atan2, 0}},
              .stores = {{contact_mark, 1}, {side_code, 0x4100}, {progress_side_code, 0x42}, {side_heading, 0}}},
             {"the gate skips the side test",
              {object_gate_byte, 1},
              {resident_8002300C, 1},
              tested,
              only({contact_mark, 1}),
              2},
             // The reach test holds while the sum of the reaches and 80 is no less than the distance.
             {"within reach",
              {{object_gate_byte, 1}, {contact_distance, 110}},
              {resident_8002300C, 1},
              tested,
              {{contact_mark, 2}, {actor.s16(0x2E), 0}},
              2},
             {"one beyond it",
              {{object_gate_byte, 1}, {contact_distance, 111}},
              {resident_8002300C, 1},
              tested,
              only({contact_mark, 1}),
              2},
         });
    // An angle of 0 puts the minus window's centre at -1024, which wraps to 3072.
    play({"stage-r", test_contact_and_side, {actor, record_}, out_of_reach + Values{actor_angle, 0}},
         {toward("across the wrap", 3072 + 255,
                 {{side_code, 0x4100}, {progress_side_code, 0x42}, {side_heading, 0xFC00}, {contact_mark, 1}})});
}

TEST(StageRContactAndSideTest, TheDirectionIsMeasuredOnTheWrappedHalves) {
    // The differences are record minus actor, cut to 16 bits without sign. At +0x36 that is 32767
    // + 1 = 32768, the first argument; at +0x2E it is -32767 - 100 = -32867, which becomes 32669,
    // or 0x7F9D, the second.
    const Values placed{
        {actor.s16(0x2E), 100}, {actor.s16(0x36), -1}, {record_.s16(0x2E), -0x7FFF}, {record_.s16(0x36), 0x7FFF}};
    play({"stage-r", test_contact_and_side, {actor, record_}, out_of_reach + placed},
         {{"the halves' differences wrap",
           {},
           {resident_8002300C, 1},
           tested + Calls{{resident_atan2, 32768, 0x7F9D, with({{ra, 0x80109154}})}}}});
}

// ---- the lists and the chain ----

constexpr Address descriptor_1_meets_descriptor_2 = 0x8010945C, chain_meets_descriptor_2 = 0x801095A0,
                  resident_8002421C = 0x8002421C;

TEST(StageRPairWorkers, TheFirstListMeetsKinds12And31) {
    // Of the outer records o1 (0) and o4 (3) take part, while o2 (2) and o3 (9, with bit 3 set)
    // stay out. Among the inner ones i3 is inactive and i4 is of kind 13, which leaves i1 and i2,
    // so four pairs in all.
    const Record o1 = record(5), o2 = record(6), o3 = record(7), o4 = record(8);
    const Record i1 = record(9), i2 = record(16), i3 = record(17), i4 = record(18);
    // An outer record takes part whatever its bit 0; the value 2 and bit 3 keep it out.
    const Values given = listed(list_0, {o1, o2, o3, o4}) + listed(list_1, {i1, i2, i3, i4})
                         + Values{{o1.u8(0), 0}, {o2.u8(0), 2}, {o3.u8(0), 9}, {o4.u8(0), 3}} + active(i1, 12)
                         + active(i2, 31) + Values{{i3.u8(0), {0, 0, 12}}} + active(i4, 13);
    const Calls o1_meets{{resident_8002421C, o1, i1, with({{ra, 0x80109550}})}, {resident_8002421C, o1, i2}};
    // The outer and inner walks have separate cursors. Clearing the outer one during a call still
    // lets o1 finish with i2, and only then drops o4. The outer count is stored before the gate on
    // list_1 is tested, so a closed gate leaves it at 4. With an open gate and an empty list_1 it
    // runs down to 0.
    play({"stage-r", descriptor_1_meets_descriptor_2, {}, given},
         {
             {"the eligible pairs",
              {},
              {},
              o1_meets + Calls{{resident_8002421C, o4, i1}, {resident_8002421C, o4, i2}},
              {{object_pass_cursor, 0}, {outer_pass_cursor, 0}}},
             {"a routine that ends the outer walk",
              {},
              {resident_8002421C, [](Machine& m) { m.set(outer_pass_cursor, 0); }},
              o1_meets},
             // The gate is descriptor 2's count with the byte after it.
             {.name = "an empty list in descriptor 2",
              .given = {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 0}},
              .calls = {},
              .holds = only({outer_pass_cursor, 4})},
             {"an empty list in descriptor 2 behind a nonzero gate",
              {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 1}},
              {},
              {},
              only({{outer_pass_cursor, 0}, {object_pass_cursor, 0}})},
             {"an empty list in descriptor 1", {mem.u8(list_0.count), 0}, {}, {}, only({outer_pass_cursor, 0})},
         });
}

TEST(StageRPairWorkers, TheFlowControllersEntryReturnsThroughTheCallersFrame) {
    // The slot at +44 follows the seven saved registers and holds 0xBAD, while ra holds the real
    // way back. The run must exit at 0x801070A4: the sequence restores s0 to s6 and gives back 48
    // bytes of stack, but does not reload ra.
    const Values saved{{stack.u32(16), {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16}},
                       {stack.u32(44), 0xBAD},
                       {a0, 0x800E8008},
                       {ra, 0x801070A4}};
    play({"stage-r", 0x8010957C, {}, saved}, {{.name = "from the caller's frame",
                                               .calls = {},
                                               .holds = only({{s0, 0x10},
                                                              {s1, 0x11},
                                                              {s2, 0x12},
                                                              {s3, 0x13},
                                                              {s4, 0x14},
                                                              {s5, 0x15},
                                                              {s6, 0x16},
                                                              {sp, stack + 48},
                                                              {a0, 0x800E8008}}),
                                               .exit = 0x801070A4}});
    // The walk of the third list that stage R shares with stage A holds the flow controller's other entry into stage R:
    // its last three instructions.
    play({"stage-r", 0x80109450, {}, {{stack.u32(16), 0x10}, {stack.u32(36), 0xBAD}, {ra, 0x801088B0}}},
         {{.name = "s0 alone", .calls = {}, .holds = only({{s0, 0x10}, {sp, stack + 40}}), .exit = 0x801088B0}});
}

constexpr Record inactive = record(4);
// Kind 31 is in the list because the other pairing routine accepts it and this one must not. The
// inactive record is of kind 12, so its byte 0 is all that keeps it out.
const Values chain{{mem.u32(0x800F2738), record(20)},
                   {record(20).u32(0x24), record(21)},
                   {record(21).u32(0x24), record(22)},
                   {record(21).u8(0x2B), 1},
                   active(record(20), 0),
                   active(record(21), 0),
                   active(record(22), 0),
                   listed(list_1, {first, second, third, inactive}),
                   active(first, 12),
                   active(second, 18),
                   active(third, 31),
                   {inactive.u8(0), {0, 0, 12}}};

TEST(StageRPairWorkers, TheChainMeetsKinds12And18) {
    constexpr Address resident_80023618 = 0x80023618, resident_800216B4 = 0x800216B4;
    // Kind 12 and kind 18 go to different routines, and the second takes an extra argument of 0.
    // The chain is the outer walk: record(20) meets both before record(22) does, and record(21) is
    // passed over for its mark.
    const Calls meets{{resident_80023618, record(20), first, with({{ra, 0x80109664}})},
                      {resident_800216B4, record(20), second, 0, with({{ra, 0x80109678}})},
                      {resident_80023618, record(22), first},
                      {resident_800216B4, record(22), second, 0}};
    // With record(20) inactive the two calls left belong to record(22). The closed gate also
    // leaves object_pass_cursor alone, as only() demands.
    play({"stage-r", chain_meets_descriptor_2, {}, chain},
         {
             {"active unmarked records, the marked one linking on", {}, {}, meets, {{object_pass_cursor, 0}}},
             {"an inactive one", {record(20).u8(0), 2}, {}, {resident_80023618, resident_800216B4}},
             // A head outside guest memory would fail the run if it were read.
             {"an empty list in descriptor 2",
              {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 0}, {mem.u32(0x800F2738), 0xBAD00000}},
              {},
              {},
              only()},
         });
}

// Stage S holds the two at its own addresses.
TEST(StageRPairWorkers, StageSHoldsTheSameWorkers) {
    // The chain row leaves its calls open through etc and checks just that the walk ran its cursor
    // down to 0.
    play({"stage-s-01", 0x8010978C, {}, chain}, {{"the chain", {}, {}, {etc}, {{object_pass_cursor, 0}}}});
    // The outer record has nothing set in byte 0 and still takes part, as o1 does in stage R. The
    // call returns 0xF4 bytes past the entry in both stages: 0x8010945C gives 0x80109550, and
    // 0x8010959C gives 0x80109690.
    play({"stage-s-03", 0x8010959C, {}, listed(list_0, {record(5)}) + listed(list_1, {first}) + active(first, 31)},
         {{"the lists", {}, {}, {{resident_8002421C, record(5), first, with({{ra, 0x80109690}})}}}});
}

}  // namespace
}  // namespace test::passes
