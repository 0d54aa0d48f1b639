/*
 * Checks a stage-e-01 object that picks one of seven variants from progress bytes and then works
 * through four states, each with its own worker. The outer routine is tested first, with the
 * workers expected as calls; the workers are then entered directly. Variant, state and sub-state
 * are shared by all of them, and the variant also indexes tables of state-table pointers. Workers
 * can change the variant too, so a choice made at set-up does not last for good.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80040D68 = 0x80040D68,
                  resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_80077E7C = 0x80077E7C, resident_8007A624 = 0x8007A624, resident_80041718 = 0x80041718,
                  resident_80041768 = 0x80041768, resident_80042354 = 0x80042354;
constexpr Address state_0_worker = 0x8011E9E8, state_1_worker = 0x8011EA60, state_2_worker = 0x8011E6D0,
                  state_3_worker = 0x8011E804;
// The workers write +0x70 when they hand on a table or advance, and the later stages wait for 255
// in the neighbouring byte +0x71.
constexpr Place lifecycle = self.u8(4), state = self.u8(5), sub_state = self.u8(6), variant = self.u8(0x5E),
                status_byte_70 = self.u8(0x70), status_byte_71 = self.u8(0x71), flag_byte = self.u8(0x2B);
constexpr Place progress_f = mem.u8(0x800BF9FB), progress_a = mem.u8(0x800BF909), progress_b = mem.u8(0x800BF907),
                progress_c = mem.u8(0x800BF908), progress_d = mem.u8(0x800BF906), progress_e = mem.u8(0x800BFB15),
                progress_g = mem.u8(0x800BFAFA);

// The calls at the start of set-up, where only the table depends on the variant. resident_80077E7C
// also opens a normal running pass: set-up goes straight on into one. The closing etc leaves the
// worker calls open.
Calls set_up(Address table) {
    return {{resident_object_set_state_table, self, 0x801393C0, table},
            {resident_80041718, self, 0, 0},
            resident_80077E7C,
            etc};
}

// progress_f at 3 or more selects the late rules, and 0 or 2 the early ones. Late rules look at
// progress_a first, then progress_b, and progress_f at exactly 4 turns variant 3 into 4 and
// variant 0 into 1. Early rules also put progress_a at 255 first, giving variant 6; with
// progress_b at 255, progress_e and then progress_c refine the choice. The late progress_a rows
// force state 3, while the early one leaves state 9 untouched.
TEST(VariantObject, PicksItsVariantFromTheProgressBytes) {
    const Values late{{progress_f, 3}, {state, 0}};
    play({"stage-e-01", 0x8011E404, {self}, {{lifecycle, 0}, {self.u8(0x2B), 7}}},
         {
             {"late, A at 255",
              late + Values{progress_a, 255},
              {},
              set_up(0x800A3E58),
              {{variant, 5}, {state, 3}, {lifecycle, 1}, {self.u16(0x56), 2048}, {flag_byte, 0}, {self.u8(1), 1}}},
             {"late, A nonzero", late + Values{progress_a, 1}, {}, set_up(0x801363D4), {{variant, 3}, {state, 3}}},
             {"late with F at 4, A nonzero", {{progress_f, 4}, {progress_a, 1}}, {}, set_up(0x801363D4), {variant, 4}},
             {"late, B at 255", {{progress_f, 9}, {progress_b, 255}}, {}, {etc}, {variant, 2}},
             {"late with F at 4, none of them", {progress_f, 4}, {}, {etc}, {variant, 1}},
             {"late, none of them", {progress_f, 255}, {}, {etc}, {variant, 0}},
             {"early keeps its state",
              {{progress_f, 2}, {progress_a, 255}, {state, 9}},
              {},
              set_up(0x800A3D40),
              {{variant, 6}, {state, 9}, {lifecycle, 1}}},
             {"early, B and no E", {progress_b, 255}, {}, {etc}, {variant, 2}},
             {"early, B and E", {{progress_b, 255}, {progress_e, 1}}, {}, {etc}, {variant, 5}},
             {"early, B at 255, E set, C at 255, A nonzero",
              {{progress_b, 255}, {progress_e, 1}, {progress_c, 255}, {progress_a, 7}},
              {},
              {etc},
              {variant, 3}},
             {"early, B at 255, E set, C at 255, A at 0",
              {{progress_b, 255}, {progress_e, 1}, {progress_c, 255}},
              {},
              {etc},
              {variant, 4}},
             {"early, D", {progress_d, 255}, {}, {etc}, {variant, 1}},
         });
}

// States 0 to 2 get resident_80041098 and resident_8004190C before their worker. State 3 must not,
// because its worker makes those calls itself and decides per sub-state whether the first is due.
// State 4 has no worker, but the closing call and the two byte writes still happen.
TEST(VariantObject, RunsTheWorkerOfItsState) {
    const Calls before{resident_80041098, resident_8004190C};
    play({"stage-e-01", 0x8011E404, {self}, {{lifecycle, 1}, {flag_byte, 3}}},
         {
             {"state 0",
              {state, 0},
              {},
              {resident_80077E7C,
               resident_80041098,
               resident_8004190C,
               {state_0_worker, self},
               {resident_800518FC, self}},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"state 1", {state, 1}, {}, {resident_80077E7C, before, state_1_worker, resident_800518FC}},
             {"state 2", {state, 2}, {}, {resident_80077E7C, before, state_2_worker, resident_800518FC}},
             {"state 3 alone", {state, 3}, {}, {resident_80077E7C, state_3_worker, resident_800518FC}},
             {"no worker",
              {state, 4},
              {},
              {resident_80077E7C, resident_800518FC},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"lifecycle 4", {lifecycle, 4}, {}, {}, only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// State 0 waits for flag byte 3, state 1 for +0x71 at 255, and state 2 finishes by sub-state.
// State 1 loads the sub-state from a byte table, so whatever state 2 left there is replaced on the
// next round.
TEST(VariantObject, CyclesThroughItsStates) {
    play({"stage-e-01", state_0_worker, {self}},
         {
             {"flag byte at 2", {flag_byte, 2}, {}, {}, only()},
             {"variant 6: resident_80042354 (1, 3)",
              {{flag_byte, 3}, {variant, 6}},
              {},
              {{resident_80040D68, self, 0x800A3D40}, {resident_80042354, 1, 3}},
              only({{status_byte_70, 1}, {state, 1}})},
             {"variant 5: resident_80042354 (1, 1)",
              {{flag_byte, 3}, {variant, 5}},
              {},
              {resident_80040D68, {resident_80042354, 1, 1}}},
         });
    // Variant 2 reads the word at 0x8013677C + 2 * 4 and the byte at 0x801367D2. The byte is
    // copied as it stands: 7 becomes the sub-state although the state 2 worker has no case tested
    // beyond 3.
    play({"stage-e-01",
          state_1_worker,
          {self},
          {{variant, 2}, {mem.u32(0x8013677C + 8), 0x80139000}, {mem.u8(0x801367D2), 7}}},
         {
             {"+0x71 at 254", {status_byte_71, 254}, {}, {}, only()},
             {"byte +0x71 at 255: state 2",
              {status_byte_71, 255},
              {},
              {{resident_80041768, self, 5, 4}, {resident_80040D68, self, 0x80139000}},
              only({{status_byte_70, 1}, {state, 2}, {sub_state, 7}})},
         });
    // The tables start at 0x8013677C, 0x80136798 and 0x801367B4, each 28 bytes after the last:
    // seven words, for variants 0 to 6. A larger variant would read into the data that follows.
    // Variant 1 uses the word at +4.
    const Values tables{{status_byte_71, 255},
                        {variant, 1},
                        {mem.u32(0x80136798 + 4), 0x80139100},
                        {mem.u32(0x801367B4 + 4), 0x80139200}};
    // In sub-state 0 a nonzero variant just returns to state 0. Variant 0 becomes 1 when
    // progress_d is 255; otherwise it gets a table chosen by progress_g and stays in this state.
    // The return to state 0 does not show in the "D at 255" row because state already starts at 0,
    // but the access row lists the store. Sub-state 1 leaves for state 0 with sub-state 2, while
    // sub-state 2 keeps state 2 and resets to sub-state 0.
    play(
        {"stage-e-01", state_2_worker, {self}, tables},
        {
            {"waits", {status_byte_71, 0}, {}, {}, only()},
            {"another variant back to state 0", {sub_state, 0}, {}, {}, only({state, 0})},
            {"variant 0 with D at 255", {{variant, 0}, {progress_d, 255}}, {}, {}, only({variant, 1})},
            {.name = "the variant read once for its test and its step",
             .given = {{variant, 0}, {progress_d, 255}},
             .accesses = {load(status_byte_71), load(sub_state), load(variant), load(progress_d), store(variant, 1),
                          store(state, 0)}},
            {"variant 0, G nonzero",
             {{variant, 0}, {progress_g, 1}},
             {},
             {{resident_80040D68, self, 0x801365B4}},
             only({status_byte_70, 1})},
            {"variant 0, G at 0", {variant, 0}, {}, {{resident_80040D68, self, 0x800A3E58}}, only({status_byte_70, 1})},
            {"sub-state 1",
             {sub_state, 1},
             {},
             {{resident_80040D68, self, 0x80139100}},
             only({{status_byte_70, 1}, {sub_state, 2}, {state, 0}})},
            {"sub-state 2",
             {{sub_state, 2}, {state, 2}},
             {},
             {{resident_80040D68, self, 0x80139200}},
             only({{status_byte_70, 1}, {sub_state, 0}})},
            {"sub-state 3", {sub_state, 3}, {}, {}, only()},
        });
}

// The z comparison is signed, with 16400 the last value that passes, so -5 passes as well. Variant
// 5 skips sub-state 1 because the pointer table there has five words: entry 5 at 0x80136584 + 20
// is already 0x80136598, the first word of the sub-state 3 table.
TEST(VariantObject, WaitsForRefPositionZBelow16401) {
    constexpr Place z = mem.s16(0x1F800164);
    // Sub-state 1 with variant 3 reads the word at +12 and the byte at 0x801365AF, which becomes
    // the next sub-state. Sub-state 2 picks a new variant and returns to state 0, testing
    // progress_a, then progress_b, then progress_c. Its first case also stores 2 in progress_f,
    // which puts a later set-up under the early rules, where progress_a at 255 again gives variant
    // 6.
    play({"stage-e-01", state_3_worker, {self}, {{state, 3}, {status_byte_71, 255}}},
         {
             {"z at 16401", {z, 16401}, {}, {resident_8004190C}, only()},
             {"z at 16400",
              {{z, 16400}, {variant, 2}},
              {},
              {resident_8004190C},
              only({{status_byte_70, 1}, {sub_state, 1}})},
             {"a negative z, variant 4",
              {{z, -5}, {variant, 4}},
              {},
              {resident_8004190C, {resident_80042354, 1, 3}},
              only({{status_byte_70, 1}, {sub_state, 1}})},
             {"variant 5 goes to sub-state 2",
              {{z, 0}, {variant, 5}},
              {},
              {resident_8004190C},
              only({{status_byte_70, 1}, {sub_state, 2}})},
             {"sub-state 1, +0x71 not 255",
              {{sub_state, 1}, {status_byte_71, 3}},
              {},
              {resident_8004190C, resident_80041098},
              only()},
             {"sub-state 1",
              {{sub_state, 1}, {variant, 3}, {mem.u32(0x80136584 + 12), 0x80139300}, {mem.u8(0x801365AF), 3}},
              {},
              {resident_8004190C, resident_80041098, {resident_80040D68, self, 0x80139300}},
              only({{status_byte_70, 1}, {sub_state, 3}})},
             {"sub-state 2, A at 255",
              {{sub_state, 2}, {progress_a, 255}},
              {},
              {resident_8004190C, resident_80041098},
              only({{variant, 6}, {state, 0}, {progress_f, 2}})},
             {"sub-state 2, B not 255", {sub_state, 2}, {}, {etc}, {{variant, 1}, {state, 0}, {sub_state, 2}}},
             {"sub-state 2, C at 255", {{sub_state, 2}, {progress_b, 255}, {progress_c, 255}}, {}, {etc}, {variant, 3}},
             {"sub-state 2, none of them", {{sub_state, 2}, {progress_b, 255}}, {}, {etc}, {variant, 5}},
             {"sub-state 3",
              {{sub_state, 3}, {variant, 0}, {mem.u32(0x80136598), 0x80139400}},
              {},
              {resident_8004190C, resident_80041098, {resident_80040D68, self, 0x80139400}},
              only({{status_byte_70, 1}, {sub_state, 2}})},
         });
}

// The values written lead into the state 2 worker's second pointer table: variant 4 takes the word
// at 0x801367B4 + 16 once +0x71 reaches 255, and the following sub-state 0 sends the object back
// to state 0.
TEST(VariantObject, TheVariantSetterWritesState2SubState2Variant4) {
    play({"stage-e-01", 0x8011EAE4, {self}},
         {{"set", {}, {}, {}, only({{state, 2}, {sub_state, 2}, {variant, 4}}), 1}});
}

}  // namespace
}  // namespace test
