/*
 * Checks an actor that waits for an event, plays two sequences and, during the second, runs a
 * stepped event on a linked record. The entry at behave picks a handler by main state and
 * sub-state, and the handler for sub-state 2 in turn jumps through a table by the event step byte.
 * The progress byte ties these together: set-up derives it from global progress, it selects the
 * second sequence, it lets the steps run at 1, and it becomes 2 when that sequence ends. Each step
 * writes the next step number, so the event moves forward over many frames.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), new_linked = record(2);
constexpr Address behave = 0x801220F8, scripted_start_on_event = 0x801224E8, scripted_play_second_sequence = 0x80122558,
                  scripted_event = 0x801222A4;
// wide_test (stage F's event actors): "the gate query"
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_8007778C = 0x8007778C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, wide_test = 0x80130CF8,
                  resident_80040D68 = 0x80040D68, resident_8003116C = 0x8003116C, spawn_pair_midpoint = 0x80119418,
                  resident_8004B0D8 = 0x8004B0D8, resident_8004D4C4 = 0x8004D4C4;
// The link at +0x14 is replaced while the event runs, first from 0x800BF844 and later by the spawn
// result, so a step must read it afresh and not rely on an earlier record.
constexpr Place main_state = self.u8(4), active_sub_state = self.u8(5), event_step = self.u8(6),
                request_byte = self.u8(1), event = self.u8(0x2B), progress = self.u8(0x5E),
                sequence_status = self.u8(0x70), sequence_flags = self.u8(0x71), linked_record = self.u32(0x14);
constexpr Place progress_800BF939 = mem.u8(0x800BF939), progress_800BFB48 = mem.u8(0x800BFB48),
                progress_800BFE56 = mem.u16(0x800BFE56);

// Bit 0x20 of 0x800BF939 outranks 0x800BFB48: with both set, progress is 2, not 1. That same case
// sets bit 0x80 of 0x800BFE56 and expects the height to go from 100 to 80, a step of 20 where the
// other gated actor takes 25.
TEST(ScriptedGatedActor, SetUpAndStates) {
    play({"stage-f-01", behave, {self}, {{main_state, 0}, {self.u16(0x32), 100}}},
         {
             {"progress 0",
              {},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x800A3CD0}, {resident_80041718, self, 23, 0}},
              only({{progress, 0}, {main_state, 1}})},
             {"progress 1 while 0x800BFB48 is nonzero",
              {progress_800BFB48, 1},
              {},
              {resident_object_set_state_table, resident_80041718},
              only({{progress, 1}, {main_state, 1}})},
             {"progress 2 once completed, whatever 0x800BFB48 holds",
              {{progress_800BF939, 0x20}, {progress_800BFB48, 1}, {progress_800BFE56, 0x80}},
              {},
              {resident_object_set_state_table, resident_80041718},
              only({{progress, 2}, {main_state, 1}, {self.u16(0x32), 80}})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// Here the request byte is an input: the case that sets it to 1 expects resident_800518FC after
// the handler, and the cases without it expect no such call. The event byte is cleared either way.
TEST(ScriptedGatedActor, Frames) {
    const Calls per_actor{{resident_8007778C, self}, {resident_80041098, self}, {resident_8004190C, self}};
    play(
        {"stage-f-01", behave, {self}, {{main_state, 1}, {event, 3}}},
        {
            {"waiting, resident_800518FC skipped with the request byte clear",
             {active_sub_state, 0},
             {},
             per_actor + Calls{{scripted_start_on_event, self}},
             only({event, 0})},
            {"first sequence",
             {{active_sub_state, 1}, {request_byte, 1}},
             {},
             per_actor + Calls{{scripted_play_second_sequence, self}, {resident_800518FC, self}},
             only({event, 0})},
            {"second sequence", {active_sub_state, 2}, {}, per_actor + Calls{{scripted_event, self}}, only({event, 0})},
            {"past the sub-states", {active_sub_state, 3}, {}, per_actor, only({event, 0})},
        });
}

// The event byte is still 3 after this handler, because clearing it is left to the entry at
// behave. Only a nonzero gate answer moves on to sub-state 1.
TEST(ScriptedGatedActor, Sequences) {
    play({"stage-f-01", scripted_start_on_event, {self}, {{event, 3}}},
         {
             {"no event", {event, 1}, {}, {}, only()},
             {"the gate query answers 0",
              {},
              {},
              {wide_test, {resident_80040D68, self, 0x80134664}},
              only({sequence_status, 1})},
             {"the gate query answers nonzero",
              {},
              {wide_test, 1},
              {wide_test, {resident_80040D68, self, 0x8013439C}},
              only({{sequence_status, 1}, {active_sub_state, 1}})},
         });
    // The second sequence comes from a table of pointers indexed by progress. Progress 2 reads the
    // word at 0x801346CC + 2 * 4 = 0x801346D4, which holds 0x80134720, so a progress value above 2
    // would read past the three entries given here.
    play({"stage-f-01",
          scripted_play_second_sequence,
          {self},
          {{sequence_flags, 0xFF}, {mem.u32(0x801346CC), {0x80134700, 0x80134710, 0x80134720}}}},
         {
             {"the first still plays", {sequence_flags, 0}, {}, {}, only()},
             {"by progress",
              {progress, 2},
              {},
              {{resident_80040D68, self, 0x80134720}},
              only({{sequence_status, 1}, {active_sub_state, 2}})},
         });
}

// Jump targets for event steps 1 to 9. The table has no entry for step 0, so step n uses word n -
// 1: step 1 goes to 0x80122340 and step 9 to 0x801224D4.
const Values steps{
    {mem.u32(0x80109934),
     {0x80122340, 0x8012235C, 0x801223BC, 0x80122440, 0x8012245C, 0x80122474, 0x80122490, 0x801224A4, 0x801224D4}}};

// The start of the arc aims at (5513, -3273, 10075) and takes 1/32 of each distance, rounded down:
// 64, -33 and -1 give 2, -2 and -1, where rounding toward zero would give 2, -1 and 0. The first
// move happens in the same call, adding the vertical speed of -15 to the -2, and leaves 33 moves
// to go. A failed spawn stores 0 in the link but keeps step 5, so the next frame tries again. Step
// 10 reads the word at offset 9 * 4 = 36 and leaves for the address found there.
TEST(ScriptedGatedActor, EventSteps) {
    // The baseline lets a step run: progress is 1 and the flags say that the second sequence is
    // still playing. Cases override one of these to show the steps being held back or the sequence
    // ending.
    const Values event_enabled{{active_sub_state, 2}, {progress, 1}, {linked_record, linked}, {sequence_flags, 0}};
    play(
        {"stage-f-01", scripted_event, {self}, steps + event_enabled},
        {
            {"the sequence ends: bit 0x20 set, the other bits kept",
             {{sequence_flags, 0xFF}, {progress_800BF939, 0x41}},
             {},
             {},
             only({{progress, 2}, {progress_800BF939, 0x61}, {active_sub_state, 0}})},
            {"ended without the event", {{sequence_flags, 0xFF}, {progress, 2}}, {}, {}, only({active_sub_state, 0})},
            {"no steps at progress 2", {{progress, 2}, {event_step, 1}}, {}, {}, only()},
            {"step byte 0", {event_step, 0}, {}, {}, only()},
            {"step byte 18", {event_step, 18}, {}, {}, only()},
            {"the linked record from 0x800BF844",
             {{event_step, 1}, {mem.u32(0x800BF844), new_linked}},
             {},
             {},
             only({{linked_record, new_linked}, {event_step, 2}})},
            {"the arc begins, and its first frame",
             {{event_step, 2},
              {linked.s16(0x2E), 5513 - 64},
              {linked.s16(0x32), -3273 + 33},
              {linked.s16(0x36), 10075 + 1}},
             {},
             {},
             only({{self.s16(0x48), {2, -2, -1}},
                   {self.s16(0x50), -15},
                   {self.s16(0x40), 33},
                   {event_step, 3},
                   {linked.s16(0x2E), 5513 - 62},
                   {linked.s16(0x32), -3273 + 33 - 2 - 15},
                   {linked.s16(0x36), 10075}})},
            {"the effect", {event_step, 4}, {}, {{resident_8003116C, 2054, linked + 0x2C, -20}}, only({event_step, 5})},
            {"a failed spawn is tried again",
             {event_step, 5},
             {},
             {{spawn_pair_midpoint, self}},
             only({linked_record, 0})},
            {"the spawn",
             {event_step, 5},
             {spawn_pair_midpoint, new_linked},
             {spawn_pair_midpoint},
             only({{linked_record, new_linked}, {event_step, 6}})},
            {"the linked record's step byte",
             {{event_step, 6}, {linked.u8(6), 255}},
             {},
             {},
             only({{linked.u8(6), 0}, {event_step, 7}})},
            {"its sub-state",
             {{event_step, 7}, {linked.u8(6), 4}},
             {},
             {},
             only({{linked.u8(5), 2}, {linked.u8(6), 0}, {event_step, 8}})},
            {"its main state",
             {event_step, 8},
             {},
             {{resident_8004B0D8, linked}, {resident_8004D4C4, 149, 1}},
             only({{linked.u8(4), 2}, {event_step, 9}})},
            {"no work", {event_step, 9}, {}, {}, only()},
            {.name = "a step that the host runs",
             .given = {{event_step, 10}, {mem.u32(0x80109934 + 36), 0x80190000}},
             .calls = {},
             .exit = 0x80190000},
        });
}

// The record starts exactly on the target point, so the even share of the distance is 0 on each
// axis and only the changing vertical speed moves it. That isolates the shape of the arc from the
// approach.
TEST(ScriptedGatedActor, WholeArc) {
    Machine machine("stage-f-01");
    const Record actor = machine.record(), linked_record = machine.record();
    machine.given(steps
                  + Values{{actor.u8(5), 2},
                           {actor.u8(0x5E), 1},
                           {actor.u8(6), 2},
                           {actor.u32(0x14), linked_record},
                           {linked_record.s16(0x2E), 5513},
                           {linked_record.s16(0x32), -3273},
                           {linked_record.s16(0x36), 10075}});
    s32 lowest = 0;
    // The first call sets up the arc and also moves, and 33 more moves follow, so the step byte
    // must reach 4 on call 34, where frame is 33.
    for (int frame = 0; frame < 34; ++frame) {
        machine.call(0x801222A4, actor);
        lowest = std::min<s32>(lowest, s16(machine[linked_record.s16(0x32)]) + 3273);
        EXPECT_EQ(machine[actor.u8(6)], frame < 33 ? 3 : 4) << frame;
    }
    // The speed starts at -15 and grows by 1 a frame, so the furthest offset is -(15 + 14 + ... +
    // 1) = -120.
    EXPECT_EQ(lowest, -120);
    // The 34 speeds run from -15 to 18 and add up to 34 * 1.5 = 51, so the arc ends 51 away from
    // the target height and is not pulled back to it.
    EXPECT_EQ(s16(machine[linked_record.s16(0x32)]), -3273 + 51);
    EXPECT_EQ(s16(machine[linked_record.s16(0x2E)]), 5513);
    EXPECT_EQ(s16(machine[linked_record.s16(0x36)]), 10075);
}

// The first routine returns 3 for a zero byte and 2 otherwise. The values 0x80 and 255 show that
// the byte is read as unsigned, with v1 left holding 255 and not -1.
TEST(StepAdvanceAndFlagChoice, ChoiceAndAdvance) {
    play({"stage-f-01", 0x801225B4, {}}, {
                                             {"with 0x800BFB48 at 0", {}, {}, {}, only(), 3},
                                             {"with it nonzero", {progress_800BFB48, 0x80}, {}, {}, only(), 2},
                                             {"any value", {progress_800BFB48, 255}, {}, {}, {v1, 255}, 2},
                                         });
    // The step is kept as a byte, so 255 becomes 0. The return value is 1 in both cases, even on
    // the wrap.
    play({"stage-f-01", 0x801225D4, {self}}, {
                                                 {"one on", {event_step, 4}, {}, {}, only({event_step, 5}), 1},
                                                 {"wraps", {event_step, 255}, {}, {}, only({event_step, 0}), 1},
                                             });
}

}  // namespace
}  // namespace test
