// The scripted event object's counter-driven sequences: the wait for byte 0x800BF80F, the count, the tables and
// choices that the count picks, and the hand-over to the next form.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Sub_state picks the step, so "step 2" in a row name means sub_state 1. Setting a table leaves
// status at 1, a step keeps playing while status is 0, and 255 lets it move on.
constexpr Place form = self.u8(5), sub_state = self.u8(6), status = self.u8(0x70), value_7A = self.u8(0x7A),
                countdown = self.u16(0x40);
// The counter picks tables and values in two of the sequences and is raised by two of them, up to
// 9. A nonzero byte_80F keeps each sequence in its first step with nothing written.
constexpr Place byte_80F = mem.u8(0x800BF80F), counter = mem.u8(0x800BF9CA), challenge_state = mem.u8(0x800BF9C3),
                byte_92F = mem.u8(0x800BF92F), progress_800BFB02 = mem.u8(0x800BFB02),
                main_byte_1EC = mem.u8(0x800E806C);
constexpr Address resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8006CBA8 = 0x8006CBA8;
constexpr u32 data = 0x80140F7C;

// Five step addresses, indexed by sub_state: 3 leads to 0x801216F4, for example. A sub_state of 5
// is turned away before any step runs.
const Values steps_801215BC{{mem.u32(0x80109B4C), {0x80121600, 0x8012164C, 0x8012169C, 0x801216F4, 0x801217A8}}};
const Values steps_801217E8{{mem.u32(0x80109B64), {0x8012182C, 0x8012185C, 0x801218E8, 0x8012193C, 0x801219FC}}};

TEST(CounterDrivenSequences, Sequence801215BCCountsAndPlaysByTheCount) {
    // Step 4 picks two things from the counter. Counts 1 and 2 share one table and counts 3 and 9
    // the other, while value_7A is 4 for counts 1 and 3 and 5 for counts 2 and 9. The last number
    // in a row is what the routine returns.
    const auto by_count = [](const char* name, int count, u32 table, int picked) {
        return Row{name,
                   {{sub_state, 3}, {status, 255}, {counter, count}},
                   {},
                   {resident_8006CBA8,
                    resident_80041098,
                    {resident_object_set_state_table, self, data, table, with({sub_state, 4})}},
                   only({{sub_state, 4}, {value_7A, picked}, {status, 1}}),
                   1};
    };
    // The counter goes from 8 to 9 and then stays, yet the row at 9 returns 10: the raised value
    // is worked out first and stored only if it is within the limit. In step 3, main_byte_1EC has
    // to be 8 before resident_8006CBA8 is called. Step 4 makes that call first and plays
    // afterwards, even when the play is about to end. The last step leaves sub_state 5, where
    // later passes do nothing.
    play({"stage-z-01", 0x801215BC, {self}, steps_801215BC},
         {{"byte 0x800BF80F set", {{sub_state, 0}, {byte_80F, 2}}, {}, {}, only(), 2},
          {"counter raised",
           {{sub_state, 0}, {counter, 8}},
           {},
           {{resident_80042354, 1, 1, with({sub_state, 1})}},
           only({{sub_state, 1}, {counter, 9}}),
           9},
          {"counter at 9 kept", {{sub_state, 0}, {counter, 9}}, {}, {resident_80042354}, only({sub_state, 1}), 10},
          {"step 2, counter below 3",
           {{sub_state, 1}, {counter, 2}},
           {},
           {{resident_object_set_state_table, self, data, 0x8013E970, with({sub_state, 2})}},
           only({{sub_state, 2}, {status, 1}}),
           1},
          {"step 2, counter 3 or more",
           {{sub_state, 1}, {counter, 3}},
           {},
           {{resident_object_set_state_table, self, data, 0x8013E9C8}},
           only({{sub_state, 2}, {status, 1}}),
           1},
          {"step 3 playing", {{sub_state, 2}, {status, 0}}, {}, {{resident_80041098, self}}, only(), 0xFF},
          {"step 3 played",
           {{sub_state, 2}, {status, 255}},
           {},
           {resident_80041098,
            {resident_8006CBA8, self + 0x2C, with({main_byte_1EC, 8})},
            {resident_object_set_state_table, self, data, 0x8013E8E8, with({sub_state, 3})}},
           only({{main_byte_1EC, 8}, {sub_state, 3}, {status, 1}}),
           1},
          {"step 4 playing",
           {{sub_state, 3}, {status, 0}},
           {},
           {{resident_8006CBA8, self + 0x2C}, resident_80041098},
           only(),
           0xFF},
          by_count("step 4 played, counter 1", 1, 0x8013E9B0, 4),
          by_count("step 4 played, counter 2", 2, 0x8013E9B0, 5),
          by_count("step 4 played, counter 3", 3, 0x8013EA08, 4),
          by_count("step 4 played, counter 9", 9, 0x8013EA08, 5),
          {"step 5 played",
           {{sub_state, 4}, {status, 255}},
           {resident_80042310, 7},
           {resident_80041098, {resident_80042310, with({sub_state, 5})}},
           only({sub_state, 5}),
           7},
          {"beyond its steps", {sub_state, 5}, {}, {}, only({v1, 5}), 0x80110000}});
}

TEST(CounterDrivenSequences, Sequence801217E8HandsOverByAProgressByte) {
    // Step 2 splits the tables at counter 3 as well, but value_7A takes four different values: 11
    // and 13 for counts 1 and 2, 10 and 12 for counts 3 and 9.
    const auto step_2_by_count = [](const char* name, int count, u32 table, int picked) {
        return Row{name,
                   {{sub_state, 1}, {counter, count}},
                   {},
                   {{resident_object_set_state_table, self, data, table, with({sub_state, 2})}},
                   only({{sub_state, 2}, {value_7A, picked}, {status, 1}}),
                   1};
    };
    // For the same count, step 4 leaves a value_7A one higher than step 2 does: count 1 gives 11
    // and then 12, count 9 gives 12 and then 13. The tables change too, with the split still at 3.
    const auto step_4_by_count = [](const char* name, int count, u32 table, int picked) {
        return Row{name,
                   {{sub_state, 3}, {status, 255}, {counter, count}},
                   {},
                   {resident_80041098, {resident_object_set_state_table, self, data, table}},
                   only({{sub_state, 4}, {value_7A, picked}, {status, 1}}),
                   1};
    };
    // Unlike 0x801215BC, this sequence starts without raising the counter, and in step 4 it plays
    // before it calls resident_8006CBA8, whose answer it returns while the play goes on. The end
    // picks form 3, or form 9 when byte 0x800BF92F is 255, and clears sub_state so that the new
    // form begins at its first step. The foreign step shows that the address is really read from
    // the table: the word put there is where control goes.
    play({"stage-z-01", 0x801217E8, {self}, steps_801217E8},
         {{"byte 0x800BF80F set", {{sub_state, 0}, {byte_80F, 1}}, {}, {}, only(), 1},
          {"resident_80042354 called",
           {sub_state, 0},
           {resident_80042354, 5},
           {{resident_80042354, 1, 1, with({sub_state, 1})}},
           only({sub_state, 1}),
           5},
          step_2_by_count("step 2, counter 1", 1, 0x8013EA20, 11),
          step_2_by_count("step 2, counter 2", 2, 0x8013EA20, 13),
          step_2_by_count("step 2, counter 3", 3, 0x8013EA70, 10),
          step_2_by_count("step 2, counter 9", 9, 0x8013EA70, 12),
          {"step 3 played",
           {{sub_state, 2}, {status, 255}},
           {},
           {resident_80041098,
            {resident_8006CBA8, self + 0x2C, with({main_byte_1EC, 8})},
            {resident_object_set_state_table, self, data, 0x8013E8E8}},
           only({{main_byte_1EC, 8}, {sub_state, 3}, {status, 1}}),
           1},
          {"step 4 playing",
           {{sub_state, 3}, {status, 0}},
           {resident_8006CBA8, 4},
           {resident_80041098, {resident_8006CBA8, self + 0x2C}},
           only(),
           4},
          step_4_by_count("step 4 played, counter 1", 1, 0x8013EA58, 12),
          step_4_by_count("step 4 played, counter 2", 2, 0x8013EA58, 14),
          step_4_by_count("step 4 played, counter 3", 3, 0x8013EAA8, 11),
          step_4_by_count("step 4 played, counter 9", 9, 0x8013EAA8, 13),
          {"step 5 playing", {{sub_state, 4}, {status, 0}}, {}, {resident_80041098}, only(), 0xFF},
          {"step 5 played",
           {{sub_state, 4}, {status, 255}},
           {},
           {resident_80041098, resident_80042310},
           only({{form, 3}, {sub_state, 0}}),
           3},
          {"step 5 played, 0x800BF92F at 255",
           {{sub_state, 4}, {status, 255}, {byte_92F, 255}},
           {},
           {resident_80041098, resident_80042310},
           only({{form, 9}, {sub_state, 0}}),
           9},
          {"beyond its steps", {sub_state, 7}, {}, {}, only({v1, 7}), 0x80110000},
          {.name = "a foreign step",
           .given = {{sub_state, 0}, {mem.u32(0x80109B64), 0x80100000}},
           .calls = {},
           .exit = 0x80100000}});
}

TEST(CounterDrivenSequences, Sequence80121A50CountsDownOrHandsOver) {
    // The start clears challenge_state whether or not the counter can still rise. When the play
    // ends, a clear progress_800BFB02 hands over to form 6 at sub_state 0, with both bytes stored
    // before resident_80042310 is called. If it is set, that call is left out, and a wait of 60
    // leads to form 6 at sub_state 1, past its first step. The wait subtracts before it tests for
    // 0, so a countdown that starts at 0 wraps to 0xFFFF and needs 65535 more passes to end.
    play({"stage-z-01", 0x80121A50, {self}},
         {{"byte 0x800BF80F set", {{sub_state, 0}, {byte_80F, 3}}, {}, {}, only(), 3},
          {"counter raised",
           {{sub_state, 0}, {counter, 8}, {challenge_state, 0x81}},
           {},
           {{resident_80042354, 1, 1, with({sub_state, 1})}},
           only({{sub_state, 1}, {counter, 9}, {challenge_state, 0}}),
           9},
          {"counter at 9 kept",
           {{sub_state, 0}, {counter, 9}},
           {},
           {resident_80042354},
           only({{sub_state, 1}, {challenge_state, 0}}),
           10},
          {"set-up",
           {sub_state, 1},
           {resident_object_set_state_table, 4},
           {{resident_object_set_state_table, self, data, 0x8013EAC0, with({sub_state, 2})}},
           only({{sub_state, 2}, {status, 1}}),
           4},
          {"playing", {{sub_state, 2}, {status, 0}}, {}, {resident_80041098}, only(), 0x800C0000},
          {"played",
           {{sub_state, 2}, {status, 255}},
           {resident_80042310, 8},
           {resident_80041098, {resident_80042310, with({{form, 6}, {sub_state, 0}})}},
           only({{form, 6}, {sub_state, 0}}),
           8},
          {"played, with the countdown",
           {{sub_state, 2}, {status, 255}, {progress_800BFB02, 1}},
           {},
           {resident_80041098},
           only({{countdown, 60}, {sub_state, 3}}),
           3},
          {"counting down", {{sub_state, 3}, {countdown, 2}}, {}, {}, only({countdown, 1}), 6},
          {"counted down",
           {{sub_state, 3}, {countdown, 1}},
           {},
           {},
           only({{countdown, 0}, {form, 6}, {sub_state, 1}}),
           6},
          {"countdown from 0", {{sub_state, 3}, {countdown, 0}}, {}, {}, only({countdown, 0xFFFF}), 6},
          {"beyond its steps", {sub_state, 4}, {}, {}, only(), 3}});
}

}  // namespace
}  // namespace test
