/*
 * Checks the run handlers that the dispatcher at 0x8012583C reaches through a table of addresses.
 * Most rows are played twice, once through the dispatcher and once on the handler's separate
 * routine, so both routes must give the same calls and values. Several handlers move through modes
 * in mode_byte, with the actor's byte +5 as the sub-state inside a mode, and pass control to the
 * workers tested beside them. A cycle count covers one difference between the routes that calls
 * and values cannot show.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address dispatcher = 0x8012583C, resident_8007778C = 0x8007778C, resident_800313A0 = 0x800313A0;
constexpr Place y = self.s16(0x32), rest_y = self.s16(0x8A);

/// Plays the rows on the behaviour routine, with the run handler as the variant's, and on the handler's own routine.
void play_handler(Address handler, Address routine, const Rows& rows) {
    // The handler's address goes into the table's first entry, which is the one used because
    // variant is left at 0. main_state must be 1 for the dispatcher to run it. The last brace
    // names two calls that belong to the dispatcher and are absent from the direct play below.
    play({"stage-e-07",
          dispatcher,
          {self},
          {{mem.u32(0x80109C70), handler}, {main_state, 1}},
          {},
          {resident_8007778C, 0x800517F8}},
         rows);
    play({"stage-e-07", routine, {self}}, rows);
}

// Sub-state 1 always moves on to 2 and, when resident_80073328 answers 1, reaches 3 within the
// same call; sub-state 2 asks again on later calls. Sub-state 3 returns to 0 only when the group
// bytes differ, so the handler cannot restart during the same match.
TEST(SetGRunHandlers, Handler80125D5CWaitsOnTheGroupBytesAndResident80073328) {
    play_handler(0x80125D5C, 0x80126140,
                 {
                     {"group bytes match, main_actor +5 is 0", {}, {}, {}, {{sub_state_05, 1}, {object_gate_byte, 2}}},
                     {"main_actor +5 not 0", {main_byte_05, 1}, {}, {}, {sub_state_05, 0}},
                     {"sub-state 1 reaches 3 at once",
                      {{sub_state_05, 1}, {byte_5F, 2}},
                      {resident_80073328, 1},
                      {{resident_80073328, self}},
                      {{sub_state_05, 3}, {progress_800BF81F, 0xF0}}},
                     {"sub-state 2 waits for resident_80073328",
                      {{sub_state_05, 2}, {byte_5F, 1}},
                      {},
                      {{resident_80073328, self}},
                      {{sub_state_05, 2}, {progress_800BF81F, 0}}},
                     {"group bytes differ", {{sub_state_05, 3}, {group_byte, 2}}, {}, {}, {sub_state_05, 0}},
                     {"group bytes still match", {sub_state_05, 3}, {}, {}, {sub_state_05, 3}},
                     {"other sub-states", {sub_state_05, 4}, {}, {}, {sub_state_05, 4}},
                 });
}

// Here resident_80073328 is left unanswered, so sub-state 1 stops at 2 instead of running on to 3.
// The closing call with 72 follows whatever the sub-state does, unless byte 0x800BF873 is set.
TEST(SetGRunHandlers, Handler80125D5CWithTailCallsWhileByte873IsClear) {
    play({"stage-e-07", 0x8012623C, {self}},
         {
             {"sub-state 0", {}, {}, {{resident_800735F4, self, 72}}, {sub_state_05, 1}},
             {"sub-state 1",
              {sub_state_05, 1},
              {},
              {{resident_80073328, self}, {resident_800735F4, self, 72}},
              {sub_state_05, 2}},
             {"another sub-state", {sub_state_05, 7}, {}, {{resident_800735F4, self, 72}}, only()},
             {"byte 0x800BF873 set", {{sub_state_05, 7}, {mem.u8(0x800BF873), 1}}, {}, {}, only()},
         });
}

TEST(SetGRunHandlers, Handlers80125E48And80125F1C) {
    play_handler(0x80125E48, 0x80126354,
                 {{"plain", {}, {}, {{resident_80073328, self}, {resident_800735F4, self, 82}}, {}}});
    const Rows by_bit_04 = {
        {"bit 0x04 of +0x174 clear", {}, {}, {{resident_800735F4, self, 103}}, {}},
        {"bit 0x04 of +0x174", {main_byte_174, 4}, {}, {{resident_80073328, self}, {resident_800735F4, self, 103}}, {}},
    };
    play_handler(0x80125F1C, 0x801264B4, by_bit_04);
}

// In the dispatcher a main actor without bit 0x04 of +0x174 goes straight to the resident_800735F4 call at 0x80125F40;
// only the handler's own call comes back through the one-instruction block at 0x80125F3C.
TEST(SetGRunHandlers, TheDispatchersHandler80125F1CSkipsTheBlockAfterTheCall) {
    // Index 0 holds the run with bit 0x04 clear and index 1 the run with it set; a new Machine for
    // each keeps the counts apart.
    u64 cycles[2];
    for (const u8 byte_174 : {0, 4}) {
        Machine machine("stage-e-07");
        machine.given({{mem.u32(0x80109C70), 0x80125F1C}, {main_state, 1}, {main_byte_174, byte_174}});
        machine.call(dispatcher, self);
        cycles[byte_174 != 0] = machine.cycles();
    }
    // Setting the bit must cost exactly three cycles more. If the clear path also passed through
    // the block at 0x80125F3C, the difference would come out smaller.
    EXPECT_EQ(cycles[1] - cycles[0], 2 + 1);
}

// Both bits of 0x0C are required: 0x08 and 0x04 alone fail, while 0x1C passes because other bits
// are ignored. Mode 1 runs the routine at 0x8012464C, which itself sets mode_byte to 2 and clears
// byte +5. Mode 2 depends on that zero, since it copies rest_y into y only in sub-state 0.
TEST(SetGRunHandlers, Handler80125E64) {
    const Values both_bits = {mem.u8(0x800BF9FD), 0x0C};
    play_handler(
        0x80125E64, 0x801263F8,
        {
            {"bits 2 and 3 not both set",
             {mem.u8(0x800BF9FD), 0x08},
             {},
             {{resident_800735F4, self, 74}},
             {mode_byte, 0}},
            {"bits 2 and 3 set",
             {both_bits, {mode_byte, 0}, {sub_state_05, 1}, {byte_06, 1}},
             {},
             {},
             {{mode_byte, 1}, {sub_state_05, 0}, {byte_06, 0}, {self.u8(7), 0}}},
            {"mode 1's routine", {mode_byte, 1}, {}, {{0x8012464C, self}}, {}},
            {"mode 2 puts y at its rest value", {{mode_byte, 2}, {rest_y, -40}}, {}, {}, {{sub_state_05, 1}, {y, -40}}},
            {"mode 2 only once", {{mode_byte, 2}, {sub_state_05, 1}, {rest_y, -40}}, {}, {}, {y, 0}},
            {"another mode", {mode_byte, 3}, {}, {}, {}},
        });
    play({"stage-e-07", 0x80126384, {self}},
         {
             {"bits 2 and 3 set", {mem.u8(0x800BF9FD), 0x1C}, {}, {}, only({mode_byte, 1}), 1},
             {"bits 2 and 3 not both set", {mem.u8(0x800BF9FD), 0x04}, {}, {{resident_800735F4, self, 74}}, only()},
         });
    // The routine returns 1 whether or not it moved y, so the result does not tell that the copy
    // took place.
    play({"stage-e-07", 0x801263D4, {self}, {{rest_y, 5}}},
         {
             {"sets y to its rest value", {}, {}, {}, only({{sub_state_05, 1}, {y, 5}}), 1},
             {"sub-state nonzero", {sub_state_05, 2}, {}, {}, only(), 1},
         });
}

// progress_800BF916 is awaited at 1, then at 2; the swing worker that mode 1 calls waits for the
// same byte to reach 3. Entering mode 1 puts byte +5 back to 0, which that worker then reads as
// its own first state. tail_flag is cleared in mode 0 but left alone in mode 3.
TEST(SetGRunHandlers, Handler80125F50) {
    play_handler(0x80125F50, 0x801264F8,
                 {
                     {"waiting on the progress byte", {tail_flag, 1}, {}, {}, {{tail_flag, 0}, {sub_state_05, 0}}},
                     {"the progress byte reaches 1",
                      {{progress_800BF916, 1}, {tail_flag, 1}, {scratch_1F80017C, 1}},
                      {},
                      {{resident_800313A0, 522, self + 0x2C, -32, self + 0x54}, {resident_80074590, 13, -29, 0}},
                      {{sub_state_05, 1}, {tail_flag, 0}}},
                     {"waiting for 2",
                      {{sub_state_05, 1}, {progress_800BF916, 1}, {scratch_1F80017C, 3}},
                      {},
                      {},
                      {{sub_state_05, 1}, {mode_byte, 0}}},
                     {"the progress byte reaches 2",
                      {{sub_state_05, 1}, {progress_800BF916, 2}, {scratch_1F80017C, 0x10}},
                      {},
                      {{resident_80074590, 13, -29, 0}},
                      {{sub_state_05, 0}, {mode_byte, 1}}},
                     {"mode 1", {mode_byte, 1}, {}, {{0x80124A38, self}, {resident_800735F4, self, 106}}, {}},
                     {"mode 2", {mode_byte, 2}, {}, {{0x80124CF8, self}, {resident_800735F4, self, 106}}, {}},
                     {"another mode", {{mode_byte, 3}, {tail_flag, 1}}, {}, {}, {tail_flag, 1}},
                 });
}

}  // namespace
}  // namespace test::set_g
