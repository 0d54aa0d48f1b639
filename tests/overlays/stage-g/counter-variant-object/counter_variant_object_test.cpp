/*
 * Checks an object that waits for a signal, starts a sequence, and waits again once it is over,
 * with the variant byte choosing the sequence. The lifecycle byte leads: 0 sets up, 1 runs the
 * handler of the current state, and 3 passes the object to resident_8007A624. Within a run, state
 * 0 waits, state 1 starts the sequence, and state 2 goes back to state 0 or ends the object. The
 * first test goes through the entry function and the others call one handler directly.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80041768 = 0x80041768, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_8004190C = 0x8004190C, resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, state_0_handler = 0x80120564,
                  state_1_handler = 0x80120610, state_2_handler = 0x8012067C;
// The counter and the trigger sit at fixed addresses outside the record, while the other bytes
// belong to it. States 1 and 2 do nothing until the condition byte reads 255.
constexpr Place lifecycle = self.u8(4), state = self.u8(5), sub_state = self.u8(6), flag_byte = self.u8(0x2B),
                variant = self.u8(0x5E), marker_byte = self.u8(0x70), condition = self.u8(0x71),
                counter = mem.u8(0x800BF901), trigger = mem.u8(0x800BFA0B);

// The counter byte picks the variant at set-up: 0 and 1 give 0, 2 and 254 give 1, and 255 gives 2.
// Set-up does not go on into a run, so the first state handler has to wait for the next call.
TEST(CounterVariantObject, PicksItsVariantAndRunsTheHandlerOfItsState) {
    // These calls come before the state's handler and resident_800518FC comes after it, even for a
    // state that has no handler. Byte +0x01 must already be 1 at the first of them. A run ends
    // with the flag byte at 0, so a flag value counts for one run and has to be set again for the
    // next.
    const Calls per_run = {
        {resident_80077E7C, self, with({self.u8(1), 1})}, {resident_80041098, self}, {resident_8004190C, self}};
    play({"stage-g-01", 0x801203F0, {self}, {{lifecycle, 1}, {flag_byte, 3}}},
         {
             {"set-up, the counter byte at 0",
              {lifecycle, 0},
              {},
              {{resident_object_set_state_table, self, 0x80139240, 0x8012B504}, {resident_80041718, self, 0, 0}},
              only({{variant, 0}, {lifecycle, 1}})},
             {.name = "the counter byte at 1",
              .given = {{lifecycle, 0}, {counter, 1}},
              .holds = only({{variant, 0}, {lifecycle, 1}})},
             {.name = "the counter byte at 2",
              .given = {{lifecycle, 0}, {counter, 2}},
              .holds = only({{variant, 1}, {lifecycle, 1}})},
             {.name = "at 254",
              .given = {{lifecycle, 0}, {counter, 254}},
              .holds = only({{variant, 1}, {lifecycle, 1}})},
             {.name = "at 255",
              .given = {{lifecycle, 0}, {counter, 255}},
              .holds = only({{variant, 2}, {lifecycle, 1}})},
             {"state 0",
              {state, 0},
              {},
              per_run + Calls{{state_0_handler, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"state 1", {state, 1}, {}, per_run + Calls{{state_1_handler, self}, resident_800518FC}, {flag_byte, 0}},
             {"state 2", {state, 2}, {}, per_run + Calls{{state_2_handler, self}, resident_800518FC}, {flag_byte, 0}},
             {"another state runs no handler", {state, 3}, {}, per_run + Calls{resident_800518FC}, {flag_byte, 0}},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"lifecycle 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"above that, idle", {lifecycle, 4}, {}, {}, only()},
         });
}

// The flag value wins: with 3 in it, the trigger keeps its 2. A trigger of 2 is used up by writing
// 0 before the sequence call, so it fires once. It goes straight to state 2, because it passes its
// own sequence, 0x8012B5C8, the address right after the three-word table that state 1 reads.
TEST(CounterVariantObject, WaitsForTheFlagValueOrTheTriggerByte) {
    play({"stage-g-01", 0x80120564, {self}, {}}, {
                                                     {"flag value 3: state 1, the trigger byte left",
                                                      {{flag_byte, 3}, {trigger, 2}},
                                                      {},
                                                      {{resident_80040D68, self, 0x8012B504},
                                                       {resident_80041768, self, 0, 8, with({marker_byte, 1})},
                                                       {resident_80042354, 1, 1}},
                                                      only({{marker_byte, 1}, {state, 1}})},
                                                     {"the trigger byte: variant 3 and state 2",
                                                      {{flag_byte, 2}, {trigger, 2}, {variant, 1}},
                                                      {},
                                                      {{resident_80040D68, self, 0x8012B5C8, with({trigger, 0})}},
                                                      only({{trigger, 0}, {marker_byte, 1}, {variant, 3}, {state, 2}})},
                                                     {"nothing else", {{flag_byte, 2}, {trigger, 1}}, {}, {}, only()},
                                                 });
}

// The variant indexes a table of 4-byte addresses: variant 2 reads 0x8012B5BC + 2 * 4 =
// 0x8012B5C4, which holds 0x80130200 here. Variant 3 has no entry among these three and needs
// none, since it is set together with state 2.
TEST(CounterVariantObject, StartsTheSequenceOfItsVariant) {
    const Values sequence_table = {mem.u32(0x8012B5BC), {0x80130000, 0x80130100, 0x80130200}};
    play({"stage-g-01", 0x80120610, {self}, sequence_table + Values{condition, 255}},
         {
             {"the condition byte not yet 255", {condition, 254}, {}, {}, only()},
             {"variant 2's sequence",
              {variant, 2},
              {},
              {{resident_80040D68, self, 0x80130200}, {resident_80041768, self, 10, 4}},
              only({{marker_byte, 1}, {state, 2}})},
             {.name = "variant 0's",
              .given = {variant, 0},
              .calls = {{resident_80040D68, self, 0x80130000}, resident_80041768}},
         });
}

// Variant 0 takes the counter from 7 to 8 and turns into variant 1, so another round through the
// states does not raise it again. Variant 3 writes lifecycle 3 and leaves the state as it is; the
// next call of the entry function then passes the object to resident_8007A624.
TEST(CounterVariantObject, EndsStateTwoByVariant) {
    play({"stage-g-01", 0x8012067C, {self}, {{condition, 255}, {state, 2}, {sub_state, 5}, {counter, 7}}},
         {
             {"the condition byte not yet 255", {condition, 0}, {}, {}, only()},
             {"variant 0 raises the counter byte once",
              {variant, 0},
              {},
              {{resident_80041768, self, 0, 4}},
              only({{counter, 8}, {variant, 1}, {state, 0}, {sub_state, 0}})},
             {"the others leave it",
              {variant, 2},
              {},
              {{resident_80041768, self, 0, 4}},
              only({{state, 0}, {sub_state, 0}})},
             {"variant 3 ends the object", {variant, 3}, {}, {}, only({lifecycle, 3})},
         });
}

}  // namespace
}  // namespace test
