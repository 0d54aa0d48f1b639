/*
 * Plays single routines of stage-z-02 by entry address against the record self and checks the
 * calls they make, the memory they leave and the value they return. The first group covers set-ups
 * that run once, the next the steps that then move the prop on, and the last the binding of models
 * and the steps of those models. State passes between the routines through a few bytes of self and
 * through progress bytes at fixed addresses. A row's own starting values go over those given for
 * the whole play, as where a progress byte of 0x14 is replaced by 0 for one row.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// y is a signed half, so positions below zero compare directly and a subtraction past -32768 comes
// out positive. sub_state is written both by the set-ups and by the later steps.
constexpr Place shown_flag = self.u8(1), life = self.u8(4), sub_state = self.u8(5), y = self.s16(0x32),
                heading = self.s16(0x56);
// 0x1F80017C lies in the PlayStation's scratchpad RAM, while the two progress places are in main
// RAM. 0x800BFE56 is read here as a 16-bit half and 0x800BF9BE as a byte.
constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), progress_800BF9BE = mem.u8(0x800BF9BE),
                scratch_1F80017C = mem.u16(0x1F80017C);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_actor_alloc = 0x80072DDC,
                  resident_80074590 = 0x80074590;

TEST(PropSetUpSteps, ScaleModel13AfterBindingIt) {
    // The word at 0x800ECF80 has to be in self +0x3C by the time 0x80077B38 is called, which is
    // what the values inside with() check. The scale is written to three halves from +0x7A; with
    // 4096 as one in the hardware's fixed point, 6144 is 1.5. The same 6144 is the return value.
    play({"stage-z-02", 0x801307E0, {self}, {{mem.u32(0x800ECF80), 0x80150000}}},
         {{"scaled",
           {},
           {},
           {{0x80077B38, self, 0x80140E40, 13, with({self.u32(0x3C), 0x80150000})}},
           only({{self.u32(0x3C), 0x80150000},
                 {self.u8(0x0D), 1},
                 {self.u8(0x0B), 17},
                 {self.s16(0x7A), {6144, 6144, 6144}}}),
           6144}});
}

TEST(PropSetUpSteps, SetUpOfCase801301D4) {
    // Bit 0x20 is tested first: the first row also has 0x800BF8CE at 255, yet it makes no call and
    // only sets life to 3. With the bit clear, the routine returns the answer of 0x80051B70, 7
    // here. The byte must then be exactly 255 to give sub_state 2; at 254 y is set to -11100
    // instead.
    play({"stage-z-02", 0x80130870, {self}, {}, {resident_80051B70, 7}},
         {{"bit 0x20 of 0x800BFE56 set",
           {{progress_800BFE56, 0x20}, {mem.u8(0x800BF8CE), 255}},
           {},
           {},
           only({life, 3}),
           3},
          {"0x800BF8CE at 255",
           {mem.u8(0x800BF8CE), 255},
           {},
           {{resident_80051B70, self, 12, 20}},
           only({sub_state, 2}),
           7},
          {"not yet", {mem.u8(0x800BF8CE), 254}, {}, {{resident_80051B70, self, 12, 20}}, only({y, -11100}), 7}});
}

TEST(PropSetUpSteps, SetUpOfCase801302C0) {
    const Place progress_800BF8CD = mem.u8(0x800BF8CD), progress_800BF9EB = mem.u8(0x800BF9EB);
    // self +0x06 and 0x800BF9EB start at 4 and 9, so the row that clears them shows it and the
    // companion rows show them untouched. With 0x800BF8CD at 255, sub_state becomes 3 even if no
    // companion is allocated and 0x80051B70 refuses. A null companion must not be written to. A
    // nonzero answer from 0x80051B70 leaves heading unwritten, though -375 is still returned.
    play({"stage-z-02", 0x80130AFC, {self}, {{self.u8(6), 4}, {progress_800BF9EB, 9}}},
         {{"bit 0x20 of 0x800BFE56 set", {progress_800BFE56, 0x20}, {}, {}, only({life, 3}), 3},
          {"0x800BF8CD not 255",
           {},
           {},
           {{resident_80051B70, self, 12, 39}},
           only({{self.u8(6), 0}, {progress_800BF9EB, 0}, {heading, -375}}),
           -375},
          {"with a companion",
           {progress_800BF8CD, 255},
           {resident_actor_alloc, companion},
           {{resident_actor_alloc, 0, 1, 3, 16}, {resident_80051B70, self, 12, 44}},
           only({{sub_state, 3},
                 {heading, -375},
                 {companion.u32(0x1C), 0x801300F4},
                 {companion.u8(3), 5},
                 {companion.u8(0x5E), 1},
                 {companion.u32(0x10), self},
                 {companion.u8(0x28), 0x80}}),
           -375},
          {"no companion, refused",
           {progress_800BF8CD, 255},
           {{resident_actor_alloc, 0}, {resident_80051B70, 1}},
           {resident_actor_alloc, resident_80051B70},
           only({sub_state, 3}),
           -375}});
}

TEST(PropSetUpSteps, SetUpByIds40And41) {
    // The two entries differ only in the id they pass on, 40 or 41. When 0x80051B70 answers 1
    // nothing is stored, but the return value is -375 all the same, so a caller cannot tell a
    // refusal from it.
    for (const auto& [entry, set_up_id] : {std::pair{0x80130BC8u, 40}, std::pair{0x80130C48u, 41}}) {
        play({"stage-z-02", entry, {self}},
             {{"set up", {}, {}, {{resident_80051B70, self, 12, set_up_id}}, only({heading, -375}), -375},
              {"refused", {}, {resident_80051B70, 1}, {resident_80051B70}, only(), -375}});
    }
}

TEST(PropRunSteps, RunTheModelStep) {
    // shown_flag must already be 1 when 0x80077B5C runs; setting it afterwards would leave the
    // same memory but fail the check made at the call. The answer 9 is handed back unchanged.
    play({"stage-z-02", 0x8013084C, {self}, {}, {0x80077B5C, 9}},
         {{"+0x01 set first", {}, {}, {{0x80077B5C, self, with({shown_flag, 1})}}, only({shown_flag, 1}), 9}});
}

TEST(PropRunSteps, RaiseTheGate) {
    // This call ends each row below, including those in which the gate waits or rests.
    const Calls closing{{resident_800517F8, self}};
    // The starting 0x14 holds bit 0x04, without which the gate does not move. Each moving run
    // takes 8 off y: -12037 gives -12045, which is not yet below the limit, while -12038 gives
    // -12046 and moves sub_state to 1. From -32768 the result wraps to 32760 and the gate stays in
    // sub_state 0. On arrival y is set to -12032 whatever it was, and bit 0x08 is added to the
    // progress byte, 0x14 | 0x08 = 0x1C, keeping the other bits.
    play(
        {"stage-z-02", 0x801308D8, {self}, {{progress_800BF9BE, 0x14}}},
        {{"waits for bit 0x04", {progress_800BF9BE, 0}, {}, closing, only({shown_flag, 1}), 1},
         {"not yet below -12045",
          {{y, -12037}, {scratch_1F80017C, 4}},
          {},
          {{resident_80074590, 143, 0, 0}, {resident_800517F8, self}},
          only({{shown_flag, 1}, {y, -12045}}),
          1},
         {"not yet below -12045, without the call",
          {{y, -12037}, {scratch_1F80017C, 1}},
          {},
          closing,
          only({{shown_flag, 1}, {y, -12045}}),
          1},
         {"past it", {y, -12038}, {}, closing, only({{shown_flag, 1}, {y, -12046}, {sub_state, 1}}), 1},
         {"wraps at -32768", {{y, -32768}, {scratch_1F80017C, 3}}, {}, closing, only({{shown_flag, 1}, {y, 32760}}), 1},
         {"arrives",
          {{sub_state, 1}, {y, 5}},
          {},
          closing,
          only({{shown_flag, 1}, {y, -12032}, {progress_800BF9BE, 0x1C}, {sub_state, 2}}),
          1},
         {"rests", {sub_state, 5}, {}, closing, only({shown_flag, 1}), 1}});
}

TEST(PropRunSteps, GoDormantAfterTheSequence) {
    const Place sequence_progress_byte = mem.u8(0x800BF9C6);
    // The threshold is 21 or more, compared unsigned: a signed byte would read 255 as -1 and the
    // last row would not reach life 2. Both entries played below must satisfy these same rows.
    const Rows rows{
        {"not yet", {sequence_progress_byte, 20}, {}, {{resident_800517F8, self}}, only({shown_flag, 1}), 1},
        {"at 21", {sequence_progress_byte, 21}, {}, {{resident_800517F8, self}}, only({{shown_flag, 1}, {life, 2}}), 1},
        {"at 255",
         {sequence_progress_byte, 255},
         {},
         {{resident_800517F8, self}},
         only({{shown_flag, 1}, {life, 2}}),
         1}};
    play({"stage-z-02", 0x80130C00, {self}}, rows);
    play({"stage-z-02", 0x80130C80, {self}}, rows);
}

TEST(PropModelSteps, BindTheirModels) {
    const Place claim_bits = mem.u8(0x800BF9C0), sub_type = self.u8(0x5E);
    const Values data_word{{mem.u32(0x800ECF80), 0x80150000}};
    const auto bound = [](Word model) {
        // The model word from 0x800ECF80 must be stored in self before the call, so the check is
        // tied to the call and not only to the final memory.
        return Calls{{0x80077B38, self, 0x80140E40, model, with({self.u32(0x3C), 0x80150000})}};
    };
    const Values model_set_up{{self.u32(0x3C), 0x80150000}, {self.u8(0x0B), 16}};
    play({"stage-z-02", 0x80130CC8, {self}, {data_word, {claim_bits, 0x00}}},
         {{"model 18: no claim", {}, {}, bound(18), only(model_set_up), 16}});
    // Bit 0x01 of claim_bits decides who comes first. The first prop sets the bit and takes
    // sub_type 0; a later one finds it set, leaves the byte alone and takes sub_type 1. sub_type
    // starts at 9, so the write of 0 is visible. The later row also pins the registers v1, a0 and
    // a1 left on return.
    play({"stage-z-02", 0x80130DB4, {self}, {data_word, {sub_type, 9}}},
         {{"model 11, first",
           {claim_bits, 0x00},
           {},
           bound(11),
           only({model_set_up, {self.s16(0x5A), -1024}, {self.u8(0x47), 1}, {claim_bits, 0x01}, {sub_type, 0}}),
           0x01},
          {"model 11, later",
           {claim_bits, 0x01},
           {},
           bound(11),
           {only({model_set_up, {self.s16(0x5A), -1024}, {self.u8(0x47), 1}, {sub_type, 1}}),
            {{v1, 1}, {a0, 0x800BF870}, {a1, 1}}},
           0x01}});
    struct Pair {
        Address entry;
        Word model, bit;
    };
    // The claim bits do not follow the model numbers: model 5 has 0x04 and model 4 has 0x08. The
    // byte starts at 0x71, which has none of the three bits, so model 3 must give 0x71 | 0x02 =
    // 0x73 with the other bits kept. The first prop returns the new byte, a later one returns 1.
    for (const Pair& pair : {Pair{0x80130E88, 3, 0x02}, Pair{0x80130F58, 5, 0x04}, Pair{0x80131028, 4, 0x08}}) {
        SCOPED_TRACE(pair.entry);
        play({"stage-z-02", pair.entry, {self}, {data_word, {sub_type, 9}}},
             {{"first",
               {claim_bits, 0x71},
               {},
               bound(pair.model),
               only({model_set_up, {claim_bits, 0x71 | pair.bit.value}, {sub_type, 0}}),
               0x71 | pair.bit.value},
              {"later",
               {claim_bits, 0xFF},
               {},
               bound(pair.model),
               {only({model_set_up, {sub_type, 1}}), {{v1, 0xFF}, {a0, 0x800BF870}}},
               1}});
    }
}

TEST(PropModelSteps, RunTheirModelSteps) {
    constexpr Address launch_and_land = 0x8012FF54, resident_80077B5C = 0x80077B5C;
    // Sub-type 0 is given explicitly here, and still no launch call is expected; this is where the
    // entry differs from the four below.
    play({"stage-z-02", 0x80130D20, {self}, {{self.u8(0x5E), 0}}, {resident_80077B5C, 9}},
         {{"never launches", {}, {}, {{resident_80077B5C, self, with({shown_flag, 1})}}, only({shown_flag, 1}), 9}});
    for (const Address entry : {0x80130E40u, 0x80130F10u, 0x80130FE0u, 0x801310B0u}) {
        // For sub-type 0 the launch routine runs before the model step, and shown_flag must be set
        // by the time the model step is called. Sub-type 2 skips the launch but still runs the
        // model step and returns its answer.
        play({"stage-z-02", entry, {self}, {}, {resident_80077B5C, 9}},
             {{"sub-type 0 launches",
               {},
               {},
               {{launch_and_land, self}, {resident_80077B5C, self, with({shown_flag, 1})}},
               only({shown_flag, 1}),
               9},
              {"a later one does not", {self.u8(0x5E), 2}, {}, {{resident_80077B5C, self}}, only({shown_flag, 1}), 9}});
    }
}

}  // namespace
}  // namespace test
