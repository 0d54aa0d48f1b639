// The staged event actor's behaviour routine: its set-up, its lifecycle, the fixed sequence and the stage handlers.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_staged_event_actor = 0x8010BE40;
// The lifecycle byte picks set-up, running or ending, the stage picks the handler within a running
// step, and the sub-state tells whether a sequence is playing. The stage memory byte lies outside
// the record, at a fixed address, and set-up reads it to choose the stage.
constexpr Place lifecycle = self.u8(4), stage = self.u8(5), sub_state = self.u8(6), trigger = self.u8(0x2B),
                table_progress = self.u8(0x70), stage_memory_byte = mem.u8(0x800BFA34), word_17C = mem.u32(0x800E7FFC);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address common_table = 0x8010D904, two_phase_sequence_8010BAD8 = 0x8010BAD8,
                  two_phase_sequence_8010BC8C = 0x8010BC8C;
constexpr Address set_up_word_value = 0x80140000, resource_word_value = 0x80150000;

// Set-up reads both words: the first is an argument of resident_800519E0, the second is stored at
// +0x3C of the record.
const Values resources{{mem.u32(0x800ECFA0), set_up_word_value}, {mem.u32(0x800ECF90), resource_word_value}};

// ---- set-up ----

Row set_up(const char* name, s32 memory, s32 stage_after) {
    // The stage starts at 3, which set-up never picks by itself, so a 3 afterwards means that the
    // stage was not written. Memory 0 gives stage 0, 1 gives stage 2 and 255 gives stage 4; 2 and
    // 254 leave the 3.
    return {name,
            {{stage_memory_byte, memory}, {stage, 3}},
            {},
            {{resident_800519E0, self, 16, set_up_word_value, 0x8010D288}, {resident_80077C40, self, common_table, 0}},
            only({{self.u32(0x3C), resource_word_value},
                  {self.u8(0), 9},
                  {self.s16(0x80), {140, 280, 80, 144}},
                  {lifecycle, 1},
                  {stage, stage_after}})};
}

TEST(StageRStagedEventActor, SetUpTakesTheEventUpWhereTheStageMemoryLeftIt) {
    // While resident_800519E0 answers nonzero, nothing is stored and the lifecycle stays 0, so the
    // next step tries again. The last row fills the record with 0xEE to expose the stores of 0 to
    // the trigger and to +0x29, which would not show in a record that was already zero. It also
    // requires the word at +0x3C to be in place before resident_80077C40 is called.
    play({"stage-r", run_staged_event_actor, {self}, resources},
         {
             {"a nonzero answer: again next step", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             set_up("at the start", 0, 0),
             set_up("the stage memory byte at 1", 1, 2),
             set_up("the stage memory byte at 255", 255, 4),
             set_up("another value keeps the stage", 2, 3),
             set_up("and so does 254", 254, 3),
             {.name = "the stores in order",
              .given = fill(self, 0x100, 0xEE) + Values{{lifecycle, 0}, {stage_memory_byte, 1}},
              .calls = {resident_800519E0, {resident_80077C40, with({self.u32(0x3C), resource_word_value})}},
              .stores = {{self.u32(0x3C), resource_word_value},
                         {self.u8(0), 9},
                         {self.s16(0x80), 140},
                         {self.s16(0x82), 280},
                         {self.s16(0x84), 80},
                         {self.s16(0x86), 144},
                         {trigger, 0},
                         {self.u8(0x29), 0},
                         {lifecycle, 1},
                         {stage, 2}}},
         });
}

TEST(StageRStagedEventActor, Lifecycle) {
    // The trigger of 3 survives in each of these rows: only a running step clears it. Values above
    // the known range, such as 200, do nothing.
    play({"stage-r", run_staged_event_actor, {self}, {trigger, 3}},
         {
             {"2 leaves it as it is", {lifecycle, 2}, {}, {}, only()},
             {"3 calls resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 leaves it as it is", {lifecycle, 4}, {}, {}, only()},
             {"nor does 200", {lifecycle, 200}, {}, {}, only()},
         });
}

// ---- running steps ----

constexpr u32 both_bits_clear = 0xFE7FFFFF;
// One handler address for each stage, 0 to 4, so stage 1 takes its word from 0x801090B4. The test
// supplies the words because the routine reads them from memory.
const Values table{mem.u32(0x801090B0), {0x8010BFF8, 0x8010C02C, 0x8010C074, 0x8010C0BC, 0x8010C104}};
const Values running{{lifecycle, 1}, {word_17C, 0x00800000}};
// With no answer given, resident_8007778C returns 0 and the step ends there. A nonzero answer adds
// the calls to resident_8004190C and resident_800518FC.
const Calls frame_end{{resident_8007778C, self}};

TEST(StageRStagedEventActor, WithBits23And24ClearItPlaysTheFixedSequence) {
    // The later value for word_17C replaces the one in running. Every bit but 23 and 24 is set,
    // which shows that no other bit leads to the stage handlers.
    const Values fixed = running + Values{{word_17C, both_bits_clear}, {stage, 0}};
    // The sequence has two sub-states. In 0 a trigger of 3 stores sub-state 1 and only then makes
    // the starting calls. In 1 the step calls resident_80041098, and a table progress of 255
    // brings sub-state 0 back before resident_80042310 is called. The trigger is cleared at each
    // running step whether or not it was used, so one that arrives during play is not kept for
    // later.
    play({"stage-r", run_staged_event_actor, {self}, table + fixed},
         {
             {"the trigger starts it, and is cleared",
              {trigger, 3},
              {},
              Calls{{resident_80042354, 1, 2, with({sub_state, 1})},
                    {resident_object_set_state_table, self, common_table, 0x8010D7E4}}
                  + frame_end,
              only({{sub_state, 1}, {table_progress, 1}, {trigger, 0}})},
             {"no trigger", {}, {}, frame_end, only()},
             {"a trigger while it plays is lost",
              {{sub_state, 1}, {table_progress, 1}, {trigger, 3}},
              {},
              Calls{{resident_80041098, self}} + frame_end,
              only({trigger, 0})},
             {"the table runs out",
              {{sub_state, 1}, {table_progress, 255}},
              {},
              Calls{{resident_80041098, self}, {resident_80042310, with({sub_state, 0})}} + frame_end,
              only({sub_state, 0})},
             {"beyond the sub-states", {{sub_state, 2}, {trigger, 3}}, {}, frame_end, only({trigger, 0})},
             {"resident_8007778C answers nonzero: the two calls follow",
              {},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}},
              only()},
         });
}

/// A running step at the stage, with either of the two bits.
Row at_stage(const char* name, Values given, Answers answers, Calls calls, Values holds, u32 bit = 0x01000000) {
    // The frame end is added here, so a row lists only what its handler does. Bit 24 is the
    // default and a few rows pass bit 23 instead, since either one alone is enough to reach the
    // handlers.
    return {name, running + Values{word_17C, bit} + given, answers, calls + frame_end, only(holds)};
}

TEST(StageRStagedEventActor, TheStageHandlersMoveTheEventOn) {
    // The value 0x55 is none that the handlers write, so an unwanted store to the stage memory
    // would show.
    const Values untouched_memory{stage_memory_byte, 0x55};
    // An answer of 1 moves to the next stage and 2 jumps to stage 4 with 255 in the stage memory;
    // 0 and 3 change nothing. Only stage 0 records its success, as 1. Set-up turns these values
    // back into stages: after a 1 it resumes at stage 2, not at stage 1, and after a 255 at stage
    // 4. The trigger is cleared last, after the stage and its memory, and also for a stage of 5
    // that has no handler.
    play({"stage-r", run_staged_event_actor, {self}, table + untouched_memory},
         {
             at_stage("stage 0, result 1", {stage, 0}, {two_phase_sequence_8010BAD8, 1},
                      {{two_phase_sequence_8010BAD8, self}}, {{stage, 1}, {stage_memory_byte, 1}}, 0x00800000),
             at_stage("stage 0 ends it", {stage, 0}, {two_phase_sequence_8010BAD8, 2}, {two_phase_sequence_8010BAD8},
                      {{stage, 4}, {stage_memory_byte, 255}}),
             at_stage("stage 0 plays on", {stage, 0}, {two_phase_sequence_8010BAD8, 0}, {two_phase_sequence_8010BAD8},
                      {}),
             at_stage("and takes no other answer", {stage, 0}, {two_phase_sequence_8010BAD8, 3},
                      {two_phase_sequence_8010BAD8}, {}),
             at_stage("stage 2, result 1, and the memory stays", {stage, 2}, {two_phase_sequence_8010BC8C, 1},
                      {{two_phase_sequence_8010BC8C, self}}, {stage, 3}),
             at_stage("stage 2 ends it", {stage, 2}, {two_phase_sequence_8010BC8C, 2}, {two_phase_sequence_8010BC8C},
                      {{stage, 4}, {stage_memory_byte, 255}}),
             at_stage("stage 2 plays on", {stage, 2}, {two_phase_sequence_8010BC8C, 0}, {two_phase_sequence_8010BC8C},
                      {}),
             at_stage("beyond the handlers", {{stage, 5}, {trigger, 3}}, {}, {}, {trigger, 0}),
             {.name = "the stage moves on before the memory is written",
              .given = running + Values{stage, 0},
              .answers = {two_phase_sequence_8010BAD8, 1},
              .calls = Calls{{two_phase_sequence_8010BAD8, self, with({{s0, 1}, {s1, self}, {s2, 1}})}} + frame_end,
              .stores = {{stage, 1}, {stage_memory_byte, 1}, {trigger, 0}}},
             {.name = "and so does an ending",
              .given = running + Values{stage, 2},
              .answers = {two_phase_sequence_8010BC8C, 2},
              .stores = {{stage, 4}, {stage_memory_byte, 255}, {trigger, 0}}},
         });
}

TEST(StageRStagedEventActor, TheOtherStagesPlayASingleSequence) {
    // Each row gets the trigger, so the handler in sub-state 0 starts its sequence at once, and
    // the row that is already playing shows the trigger being dropped.
    const Values triggered{trigger, 3};
    const Calls started{{resident_80042354, 1, 2}};
    // Stages 1, 3 and 4 differ only in the second table they pass. They share one sub-state, so a
    // sequence under way is carried on by whichever handler the stage now selects. In the row for
    // stage 0, putting 0x8010C104 in the first word makes it play stage 4's table. The last row
    // jumps to a foreign address and never comes back to clear the trigger, which is why nothing
    // in the record changes.
    play({"stage-r", run_staged_event_actor, {self}, table + triggered},
         {
             at_stage("stage 1", {stage, 1}, {},
                      started + Calls{{resident_object_set_state_table, self, common_table, 0x8010D5F4}},
                      {{sub_state, 1}, {table_progress, 1}, {trigger, 0}}),
             at_stage("stage 3", {stage, 3}, {},
                      started + Calls{{resident_object_set_state_table, self, common_table, 0x8010D6DC}},
                      {{sub_state, 1}, {table_progress, 1}, {trigger, 0}}),
             at_stage("stage 4", {stage, 4}, {},
                      started + Calls{{resident_object_set_state_table, self, common_table, 0x8010D7B4}},
                      {{sub_state, 1}, {table_progress, 1}, {trigger, 0}}, 0x00800000),
             at_stage("a sequence plays on under another handler", {{stage, 3}, {sub_state, 1}, {table_progress, 255}},
                      {}, {{resident_80041098, self}, {resident_80042310, with({sub_state, 0})}},
                      {{sub_state, 0}, {trigger, 0}}),
             at_stage("the handler is the table's word, not the stage's",
                      {{stage, 0}, {mem.u32(0x801090B0), 0x8010C104}}, {},
                      started + Calls{{resident_object_set_state_table, self, common_table, 0x8010D7B4}},
                      {{sub_state, 1}, {table_progress, 1}, {trigger, 0}}),
             {.name = "a word of no handler leaves for it, without the frame end",
              .given = running + Values{{stage, 1}, {mem.u32(0x801090B4), 0x80123450}},
              .calls = {},
              .holds = only(),
              .exit = 0x80123450},
         });
}

}  // namespace
}  // namespace test
