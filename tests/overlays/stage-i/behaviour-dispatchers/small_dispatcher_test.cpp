/*
 * Checks the routine at 0x8010ED6C, which first writes a button flag into the record and then
 * jumps through its own table of 59 words, indexed by the state byte. The flag is written before
 * the state is tested, so most rows expect it beside the stores of the target. After some targets
 * a set object_gate_byte starts a finish sequence, the opposite sense to the large dispatcher,
 * where a gate byte of 0 triggers the closing check. As there, table_of leads all states to one
 * target, and the last test enters at addresses inside the routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address dispatch_small = 0x8010ED6C, resident_80076D68 = 0x80076D68,
                  resident_object_change_state = 0x80054D14, stand = 0x8010E0F4, progress_flag_state = 0x8010E60C;
// The flag at +0x165 depends on two sources: the button word masked with button_mask_170, and the
// bits 0x30 of the byte at +0x174.
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), button_flag = self.u8(0x165), byte_174 = self.u8(0x174),
                byte_180 = self.u8(0x180), button_word = mem.u16(0x800ECF54), button_mask_170 = mem.u16(0x1F800170),
                object_gate_byte = mem.u8(0x1F800137), completion_flag_80E = mem.u8(0x800BF80E),
                substitute_pad_buttons = mem.u16(0x1F800166), substitute_button_word = mem.u16(0x1F800190);

/// The dispatch table with every state leading to one target, and the parent linked.
Values table_of(Address target) {
    // The parent pointer at +0x10 is needed by the target at 0x8010EE48, which writes to byte 0x2B
    // of that record.
    Values table{self.u32(0x10), parent};
    // Indexes 0 to 58 fill the words from 0x801090B0 to 0x80109198. State 59 is the first one the
    // routine refuses.
    for (u32 n = 0; n < 59; ++n) table += Values(mem.u32(0x801090B0 + 4 * n), target);
    return table;
}

// Both words start with values other than 0, so their clearing by the finish sequence can be seen.
const Values substitute_words{{substitute_pad_buttons, 5}, {substitute_button_word, 6}};
// The finish sequence leaves state and sub_state untouched: it changes the two outer bytes,
// kind_active and main_state, and clears the two substitute words.
const Values finished{{kind_active, 3},
                      {main_state, 4},
                      {substitute_pad_buttons, 0},
                      {substitute_button_word, 0},
                      {v0, 4}};  // v0 as the last store left it

TEST(StageISmallDispatcher, SetsTheButtonFlagOnEveryCall) {
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-05"}) {
        // State 59 is past the table, which leaves the flag as the one thing written, and the
        // starting value 7 shows that it is written even when the result is 0. 0x0300 & 0x0100 is
        // not 0 and sets the flag, 0x0300 & 0x0400 is 0. 0xCF has every bit except 0x10 and 0x20,
        // and either of those two is enough to set it.
        play({module, dispatch_small, {self}, {{state, 59}, {button_flag, 7}, {button_word, 0x0300}}},
             {
                 {"a button of the mask", {button_mask_170, 0x0100}, {}, {}, only({button_flag, 1})},
                 {"no button, +0x174 = 0xCF",
                  {{button_mask_170, 0x0400}, {byte_174, 0xCF}},
                  {},
                  {},
                  only({button_flag, 0})},
                 {"+0x174 = 0x10", {byte_174, 0x10}, {}, {}, only({button_flag, 1})},
                 {"+0x174 = 0x20", {byte_174, 0x20}, {}, {}, only({button_flag, 1})},
                 {"state 255", {state, 255}, {}, {}, only({button_flag, 0})},
             });
    }
}

// The button flag is stored in the delay slot of the jump over its clearing, or by the clearing itself.
TEST(StageISmallDispatcher, StoreMarksOfTheButtonFlag) {
    // On MIPS the instruction after a jump still runs before the jump takes effect. The store of 1
    // at 0x8010EDB0 sits in that slot, and the jump then skips the store of 0 four bytes on. The
    // marks check which of the two instructions made the store.
    for (const char* module : {"stage-i-01", "stage-i-05"}) {
        play({module, dispatch_small, {self}, {state, 59}},
             {
                 {.name = "set", .given = {byte_174, 0x10}, .stores = {{button_flag, 1, marked(0x8010EDB0)}}},
                 {.name = "clear", .stores = {{button_flag, 0, marked(0x8010EDB4)}}},
             });
    }
    // This entry lies behind the tests of the buttons and of +0x174, so the flag becomes 1
    // whatever they hold.
    play({"stage-i-03", 0x8010EDA8, {self}, {{s0, self}, {state, 59}}},
         {{.name = "from the button flag", .stores = {{button_flag, 1, marked(0x8010EDB0)}}}});
}

TEST(StageISmallDispatcher, RunsTheStateRoutineOfEachTarget) {
    struct Case {
        const char* name;
        Address target, routine;
    };
    // stand and progress_flag_state are followed by a look at the gate byte. It is 0 in these
    // rows, so they expect no finish sequence, and the tests further down set it.
    const Case cases[] = {
        {"stand", 0x8010EDE8, stand},
        {"walk", 0x8010EE28, 0x8010E3B8},
        {"steered move", 0x8010EE38, 0x8010EB6C},
        {"resident_8005F2F0", 0x8010EED0, 0x8005F2F0},
        {"progress_flag_state", 0x8010EEE0, progress_flag_state},
        {"timed sequence", 0x8010EEF0, 0x8010C7D4},
        {"walking timed sequence", 0x8010EF00, 0x8010C9D8},
        {"resident_800624B4", 0x8010EF10, 0x800624B4},
        {"resident_80061A7C", 0x8010EF20, 0x80061A7C},
        {"partner_approach", 0x8010EF30, 0x8010CD70},
    };
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-05"}) {
        for (const Case& c : cases) {
            // State 58 checks the last word of the table, and the routine called must receive self
            // as its argument.
            play({module, dispatch_small, {self}, table_of(c.target) + Values{{state, 58}}},
                 {{c.name, {}, {}, {{c.routine, self}}, only({button_flag, 0})}});
        }
        play({module, dispatch_small, {self}, table_of(0x8010EF70)}, {{"nothing", {}, {}, {}, only({button_flag, 0})}});
        // This target is the gate check without a routine before it. A gate byte of 0 returns with
        // the substitute words unchanged.
        play({module, dispatch_small, {self}, table_of(0x8010EF40) + substitute_words},
             {
                 {"the gate alone, gate 0", {}, {}, {}, only({button_flag, 0})},
                 {"the gate alone, gate set", {object_gate_byte, 1}, {}, {}, only(finished + Values{{button_flag, 0}})},
             });
        play({module, dispatch_small, {self}, table_of(0x80100000)}, {{.name = "a foreign word", .exit = 0x80100000}});
    }
}

TEST(StageISmallDispatcher, TheGateByteAfterAStateRunsTheFinishSequence) {
    // Runs in place of the answer of stand and changes the record while the call is in progress,
    // as a routine that starts another state would.
    const auto moves_on = [](Machine& m) { m.set(state, 1); };
    // After stand returns, the state byte is read again, and the finish sequence runs only if it
    // is still 0 and the gate byte is set. This path also stores 1 in completion_flag_80E. In the
    // last row stand answers 5 but v0 ends as 0, because the gate byte has been loaded over the
    // answer.
    play(
        {"stage-i-05", dispatch_small, {self}, table_of(0x8010EDE8) + substitute_words + Values{{object_gate_byte, 1}}},
        {
            {"state still 0", {}, {}, {stand}, only(finished + Values{{completion_flag_80E, 1}, {button_flag, 0}})},
            {"stand moved the state to 1", {}, {stand, moves_on}, {stand}, only({{state, 1}, {button_flag, 0}})},
            {"gate 0",
             {object_gate_byte, 0},
             Answers{stand, 5},
             {stand},
             only({{button_flag, 0}, {v0, 0}})},  // v0: the gate byte
        });
    // This target finishes without touching completion_flag_80E, so the 7 given here has to
    // survive.
    play({"stage-i-05",
          dispatch_small,
          {self},
          table_of(0x8010EEE0) + substitute_words + Values{{object_gate_byte, 1}, {completion_flag_80E, 7}}},
         {
             {"gate set, the progress byte stays",
              {},
              {},
              {progress_flag_state},
              only(finished + Values{{button_flag, 0}})},
             {"gate 0", {object_gate_byte, 0}, {}, {progress_flag_state}, only({button_flag, 0})},
         });
}

TEST(StageISmallDispatcher, TheParentSequence) {
    // Written when the gate byte is 0, before the call of resident_object_change_state, as
    // with(reset) checks. The mark on the parent is made earlier, by sub-state 0 alone.
    const Values reset{{byte_180, 20}, {main_state, 1}, {state, 0}, {sub_state, 0}, {byte_07, 0}};
    // Sub-state 0 stores 1 and carries on into the work of sub-state 1 in the same call. A set
    // gate byte gives the finish sequence instead of the reset, and it does so even from sub-state
    // 5, which makes no call at all.
    play({"stage-i-05",
          dispatch_small,
          {self},
          table_of(0x8010EE48) + substitute_words + Values{{state, 3}, {byte_07, 9}}},
         {
             {"sub-state 0, gate 0",
              {},
              {},
              {{resident_80076D68, self}, {resident_object_change_state, self, 2, 6, with(reset)}},
              only(reset + Values{{parent.u8(0x2B), 1}, {button_flag, 0}})},
             {"sub-state 1, gate set",
              {{sub_state, 1}, {object_gate_byte, 1}},
              {},
              {resident_80076D68},
              only(finished + Values{{button_flag, 0}})},
             {"sub-state 0, gate set",
              {object_gate_byte, 1},
              {},
              {resident_80076D68},
              only(finished + Values{{parent.u8(0x2B), 1}, {sub_state, 1}, {button_flag, 0}})},
             {"sub-state 5", {sub_state, 5}, {}, {}, only({button_flag, 0})},
             {"sub-state 5, gate set",
              {{sub_state, 5}, {object_gate_byte, 1}},
              {},
              {},
              only(finished + Values{{button_flag, 0}})},
         });
}

TEST(StageISmallDispatcher, EveryBuildEntersWhereItsListSays) {
    // The split builds run the head, then the rest from the second entry; stage-i-03 holds only the rest.
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-03"}) {
        // At this entry the button word and the mask are already expected in v0 and v1, so the
        // rows pass them in registers and leave the memory words alone. 0x0300 & 0x0100 sets the
        // flag, 0x0300 & 0x0400 clears it.
        play({module, 0x8010ED7C, {self}, table_of(0x8010EE28) + Values{{state, 1}}}, {
                                                                                          {"a button of the mask",
                                                                                           {{v0, 0x0300}, {v1, 0x0100}},
                                                                                           {},
                                                                                           {{0x8010E3B8, self}},
                                                                                           only({button_flag, 1})},
                                                                                          {"no button of the mask",
                                                                                           {{v0, 0x0300}, {v1, 0x0400}},
                                                                                           {},
                                                                                           {{0x8010E3B8, self}},
                                                                                           only({button_flag, 0})},
                                                                                      });
    }
    play({"stage-i-03", 0x8010EDA8, {self}, table_of(0x8010EF30) + Values{{s0, self}}},
         {{"from the button flag", {}, {}, {{0x8010CD70, self}}, only({button_flag, 1})}});
    // Entering at a target address skips the flag as well as the table, so the call is expected
    // without any store.
    play({"stage-i-03", 0x8010EF30, {self}, {s0, self}},
         {{"from partner_approach", {}, {}, {{0x8010CD70, self}}, only()}});
    // The return block loads s0 back from stack offset 16, so the 0x1234 in the register must give
    // way to the 0x5678 saved there.
    play({"stage-i-03", 0x8010EF28, {self}, {{s0, 0x1234}, {stack.u32(16), 0x5678}}},
         {{"from the return block", {}, {}, {}, only({s0, 0x5678})}});
}

}  // namespace
}  // namespace test
