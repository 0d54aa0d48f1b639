// The staged object: its stage from the progress bytes, the sequences of its handlers, its common tail; and the
// five-step sequence that one handler runs.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), gate_record = record(1);
constexpr Place life_state = self.u8(4), stage = self.u8(5), sub_state = self.u8(6), trigger = self.u8(0x2B),
                status = self.u8(0x70), heading = self.u16(0x56), byte_01 = self.u8(1);
// selector_x picks the stage at set-up. selector_y decides between two stages where selector_x
// alone does not, and it is read again when the five-step sequence picks its second table and when
// its handler picks the next stage.
constexpr Place selector_x = mem.u8(0x800BF9C5), selector_y = mem.u8(0x800BF928),
                progress_800BFE56 = mem.u16(0x800BFE56), scratch_1F80017C = mem.u16(0x1F80017C);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, run_five_steps = 0x80120378,
                  resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  spawn_kind_1 = 0x801327A4, resident_8007A624 = 0x8007A624;
// stage_table holds one handler address for each of the stages 0 to 7, four bytes apart, so stage
// 3 is read at +12.
constexpr u32 table_80140F7C = 0x80140F7C, stage_table = 0x80109AFC;

// selector_x maps to a stage as follows: 0, 1 and 6 give 0; 2, 3 and 4 give 1, 2 and 3; 5 gives 4
// or 5; 7 and the tested 200 give 6 or 7. In the last two cases a nonzero selector_y takes the
// higher stage. Stages 1 to 3 also start with heading -512.
TEST(StagedObject, SetsUpItsStageFromItsProgressBytes) {
    // These fields come out the same for every stage. The word at 0x800ECF90 is copied to +0x3C,
    // while its neighbour at 0x800ECF94 is passed as the third argument of resident_800519E0.
    const Values prepared{{self.u8(0), 9},          {self.u16(0x80), 170}, {self.u16(0x82), 340},
                          {self.u16(0x84), 128},    {self.u16(0x86), 256}, {trigger, 0},
                          {self.u8(0x29), 0},       {self.u16(0x54), 0},   {self.u16(0x58), 0},
                          {self.u32(0x3C), 0x1234}, {life_state, 1}};
    // Builds a row for a set-up that goes through, with resident_800519E0 left to its default
    // answer. Since `only` lists every change, the row also proves that a stage without a turn has
    // its heading written as 0 over the 0xEE fill.
    const auto staged = [&](const char* name, Values given, int expected, s32 heading_value, int a2_value) {
        return Row{name,
                   given,
                   {},
                   {resident_800519E0, {resident_80077C40, self, table_80140F7C, a2_value}},
                   only({prepared, {stage, expected}, {heading, heading_value}})};
    };
    // A nonzero answer from resident_800519E0 leaves the object wholly untouched, life state 0
    // included. Bit 0x20 of 0x800BFE56 changes only the last argument of that call.
    play({"stage-z-01",
          0x801204E8,
          {self},
          {fill(self, 0x100, 0xEE), {life_state, 0}, {mem.u32(0x800ECF90), 0x1234}, {mem.u32(0x800ECF94), 0x5678}}},
         {{"resident_800519E0 answering nonzero",
           {},
           {resident_800519E0, 1},
           {{resident_800519E0, self, 16, 0x5678, 0x8013B5B4}},
           only()},
          {"bit 0x20 of 0x800BFE56 set",
           {progress_800BFE56, 0x20},
           {},
           {{resident_800519E0, self, 16, 0x5678, 0x8013B724}, resident_80077C40}},
          staged("zero", {selector_x, 0}, 0, 0, 3),
          staged("one", {selector_x, 1}, 0, 0, 3),
          staged("two", {selector_x, 2}, 1, -512, 25),
          staged("three", {selector_x, 3}, 2, -512, 23),
          staged("four", {selector_x, 4}, 3, -512, 23),
          staged("five, progress byte at 0", {{selector_x, 5}, {selector_y, 0}}, 4, 0, 3),
          staged("five, progress byte nonzero", {{selector_x, 5}, {selector_y, 1}}, 5, 0, 3),
          staged("six", {selector_x, 6}, 0, 0, 3),
          staged("seven, progress byte at 0", {{selector_x, 7}, {selector_y, 0}}, 6, 0, 3),
          staged("beyond, progress byte at 255", {{selector_x, 200}, {selector_y, 255}}, 7, 0, 3)});
}

TEST(StagedObject, IdlesOrIsHandedToResident8007A624) {
    play({"stage-z-01", 0x801204E8, {self}},
         {{"idle", {life_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {life_state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"beyond", {life_state, 4}, {}, {}, only()}});
}

// Byte +1 must already be 1 when the first of the three calls is made, which is why `with` checks
// it there and not just at the end.
const Calls tail{{resident_80077E7C, self, with({byte_01, 1})}, {resident_8004190C, self}, {resident_800518FC, self}};

// All eight table slots name the same handler, so a row may set any stage below 8 and still reach
// the handler under test. The pointer at +0x38 has to be valid because the common tail reads a
// halfword through it to decide on a spawn.
Values running(u32 handler) {
    return {{life_state, 1},
            {stage, 0},
            {mem.u32(stage_table), {handler, handler, handler, handler, handler, handler, handler, handler}},
            {self.u32(0x38), gate_record}};
}

// Stage 8 lies past the table, so no handler runs and the tail is seen alone. A spawn needs a
// nonzero gate halfword and the low five bits of scratch_1F80017C all clear: 0x21 & 0x1F = 1 holds
// it back. The stage is loaded a single time, so the value checked against the bound is the one
// that indexes the table.
TEST(StagedObject, CommonTailSpawnsByItsGateAndTheLowFiveBits) {
    play({"stage-z-01", 0x801204E8, {self}, {{life_state, 1}, {stage, 8}, {self.u32(0x38), gate_record}}},
         {{"no spawn due", {}, {}, tail, only({byte_01, 1})},
          {"spawn due", {gate_record.s16(2), 1}, {}, tail + Calls{{spawn_kind_1, self}}, only({byte_01, 1})},
          {"spawn due, low five bits of scratch_1F80017C set",
           {{gate_record.s16(2), -1}, {scratch_1F80017C, 0x21}},
           {},
           tail,
           only({byte_01, 1})},
          {.name = "the stage read once, for its bound and its table word",
           .given = {{stage, 3}, {mem.u32(stage_table + 12), 0x80100000}},
           .exit = 0x80100000,
           .accesses = {etc, load(life_state, 1), load(stage, 3), load(mem.u32(stage_table + 12))}},
          {.name = "a foreign handler",
           .given = {{stage, 0}, {mem.u32(stage_table), 0x80100000}},
           .calls = {},
           .exit = 0x80100000}});
}

/// The three steps that most handlers share, from a sub-state `first` on; `ended` is what the end of a play adds.
Rows sequence(u32 handler, int first, u32 table, const Values& ended) {
    // With `first` at 1, the steps are sub-states 1 to 3 and 4 is beyond them. Trigger 3 starts
    // the play while 2 does not, and each step stores the next sub-state before making its call.
    // Selecting the table sets status to 1; status 255 ends the play and returns to sub-state 0,
    // not to `first`. That row starts at stage 2, so a handler that moves on to stage 3 shows a
    // change and one that stays shows none.
    const Values at = running(handler);
    return {{"untriggered", at + Values{{sub_state, first}, {trigger, 2}}, {}, tail, only({byte_01, 1})},
            {"triggered",
             at + Values{{sub_state, first}, {trigger, 3}},
             {},
             Calls{{resident_80042354, 1, 1, with({sub_state, first + 1})}} + tail,
             only({{byte_01, 1}, {sub_state, first + 1}})},
            {"set up",
             at + Values{{sub_state, first + 1}},
             {},
             Calls{{resident_object_set_state_table, self, table_80140F7C, table, with({sub_state, first + 2})}} + tail,
             only({{byte_01, 1}, {sub_state, first + 2}, {status, 1}})},
            {"status not 255",
             at + Values{{sub_state, first + 2}, {status, 0}},
             {},
             Calls{{resident_80041098, self}} + tail,
             only({byte_01, 1})},
            {"status 255",
             at + Values{{sub_state, first + 2}, {status, 255}, {stage, 2}},
             {},
             Calls{resident_80041098, {resident_80042310, with({sub_state, 0})}} + tail,
             only(Values{{byte_01, 1}, {sub_state, 0}} + ended)},
            {"beyond its steps", at + Values{{sub_state, first + 3}}, {}, tail, only({byte_01, 1})}};
}

// The handlers differ in their table, in whether a step of their own comes before the shared three
// (`first` at 1), and in what follows the play: 0x80120930 and 0x80120798 leave for stage 3, the
// others keep their stage.
TEST(StagedObject, HandlersPlayTheirTables) {
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x801208F8, 0, 0x8013E618, {}));
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x80120930, 0, 0x8013E6F8, {{stage, 3}}));
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x80120A00, 0, 0x8013E738, {}));
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x80120A28, 0, 0x8013E778, {}));
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x80120714, 0, 0x8013E454, {}));
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x80120798, 1, 0x8013E474, {{stage, 3}}));
    play({"stage-z-01", 0x801204E8, {self}}, sequence(0x80120834, 1, 0x8013E51C, {}));
}

// While untriggered, 0x80120714 watches for selector_x at 2 and then applies what set-up gives for
// that value: heading -512, stage 1 and argument 25, both fields stored before the call. A trigger
// in the same run wins, and the switch is not made. Sub-state 0 of 0x80120798 does nothing but
// advance, whereas 0x80120834 uses it to turn to heading -200.
TEST(StagedObject, HandlersOwnFirstSteps) {
    play({"stage-z-01", 0x801204E8, {self}},
         {{"untriggered, byte 0x800BF9C5 at 2",
           running(0x80120714) + Values{{selector_x, 2}, {sub_state, 0}},
           {},
           Calls{{resident_80077C40, self, table_80140F7C, 25, with({{heading, -512}, {stage, 1}})}} + tail,
           only({{byte_01, 1}, {heading, -512}, {stage, 1}})},
          {"triggered, byte 0x800BF9C5 at 2",
           running(0x80120714) + Values{{selector_x, 2}, {sub_state, 0}, {trigger, 3}},
           {},
           Calls{resident_80042354} + tail,
           only({{byte_01, 1}, {sub_state, 1}})},
          {"sub-state 0", running(0x80120798) + Values{{sub_state, 0}}, {}, tail, only({{byte_01, 1}, {sub_state, 1}})},
          {"turning",
           running(0x80120834) + Values{{sub_state, 0}},
           {},
           Calls{{resident_80077C40, self, table_80140F7C, 23, with({sub_state, 1})}} + tail,
           only({{byte_01, 1}, {sub_state, 1}, {heading, -200}})}});
}

// The answer of run_five_steps is the end signal: 0 keeps the stage and 1 leaves it, for stage 4
// if selector_y is 0 and for stage 6 otherwise. The tail runs in either case.
TEST(StagedObject, FiveStepHandlerTakesTheStageThatAProgressByteNames) {
    play({"stage-z-01", 0x801204E8, {self}, running(0x801208C4)},
         {{"running", {}, {run_five_steps, 0}, Calls{{run_five_steps, self}} + tail, only({byte_01, 1})},
          {"ended, progress byte at 0",
           {},
           {run_five_steps, 1},
           Calls{run_five_steps} + tail,
           only({{byte_01, 1}, {stage, 4}})},
          {"ended, progress byte nonzero",
           {selector_y, 1},
           {run_five_steps, 1},
           Calls{run_five_steps} + tail,
           only({{byte_01, 1}, {stage, 6}})}});
}

// The routine returns 1 only in the run that ends the second play and 0 in every other row,
// including a step past the last. That ending run puts the step back to 0 before calling
// resident_80042310, so the next call would start again with the turn.
TEST(FiveStepSequence, TurnsWaitsAndPlaysTwoTables) {
    constexpr Place step = self.u8(6);  // the step of the sequence
    // The five words are the code addresses of steps 0 to 4. Step 1 is therefore looked up at
    // 0x80109AE4 + 4 = 0x80109AE8, the load that the last row expects.
    const Values step_table{mem.u32(0x80109AE4), {0x801203B8, 0x801203E4, 0x80120414, 0x80120438, 0x801204AC}};
    // In steps 3 and 4 resident_80041098 is called first whatever the status, so the run that sees
    // 255 still makes that call before it moves on. From step 3 it selects the second table in the
    // same run, 0x8013E5F0 or 0x8013E638 by selector_y, and status goes back to 1 so that the old
    // 255 cannot end the new play at once.
    play(
        {"stage-z-01", 0x80120378, {self}, step_table},
        {{"turning",
          {step, 0},
          {},
          {{resident_80077C40, self, table_80140F7C, 23, with({step, 1})}},
          only({{step, 1}, {heading, -512}}),
          0},
         {"not triggered", {{step, 1}, {trigger, 2}}, {}, {}, only(), 0},
         {"triggered", {{step, 1}, {trigger, 3}}, {}, {{resident_80042354, 1, 1, with({step, 2})}}, only({step, 2}), 0},
         {"first table",
          {step, 2},
          {},
          {{resident_object_set_state_table, self, table_80140F7C, 0x8013E530, with({step, 3})}},
          only({{step, 3}, {status, 1}}),
          0},
         {"first playing", {{step, 3}, {status, 0}}, {}, {{resident_80041098, self}}, only(), 0},
         {"second table, progress byte at 0",
          {{step, 3}, {status, 255}},
          {},
          {resident_80041098, {resident_object_set_state_table, self, table_80140F7C, 0x8013E5F0, with({step, 4})}},
          only({{step, 4}, {status, 1}}),
          0},
         {"second table, progress byte nonzero",
          {{step, 3}, {status, 255}, {selector_y, 2}},
          {},
          {resident_80041098, {resident_object_set_state_table, self, table_80140F7C, 0x8013E638}},
          only({{step, 4}, {status, 1}}),
          0},
         {"second playing", {{step, 4}, {status, 7}}, {}, {resident_80041098}, only(), 0},
         {"ended",
          {{step, 4}, {status, 255}},
          {},
          {resident_80041098, {resident_80042310, with({step, 0})}},
          only({step, 0}),
          1},
         {"beyond its steps", {step, 5}, {}, {}, only(), 0},
         {.name = "the step read once, for its bound and its table word",
          .given = {{step, 1}, {trigger, 2}},
          .result = 0,
          .accesses = {etc, save(ra), load(step, 1), load(mem.u32(0x80109AE8)), load(trigger, 2), etc}}});
}

}  // namespace
}  // namespace test
