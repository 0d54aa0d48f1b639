/*
 * Checks two routines that turn pressed buttons into an object's next state. Each call first adds
 * 1 to a signed 16-bit count, then compares the button bits with two masks held in scratch memory;
 * the selector byte says which mask leads to which outcome. The first outcome needs a count of at
 * least 6, the second comes at once. The routine at 0x8010C628 goes on to two move bits if no
 * outcome was chosen, while the one at 0x8010C114 sets a progress byte once the count is high.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), held = record(1);
constexpr Address resident_object_change_state = 0x80054D14, resident_80062A30 = 0x80062A30;
constexpr Place state_byte_07 = self.u8(7), counter = self.s16(0x42), selector_147 = self.u8(0x147),
                kind_byte_00 = self.u8(0), half_154 = self.u16(0x154), button_bits = mem.u16(0x800ECF54),
                progress_800BF840 = mem.u8(0x800BF840);
constexpr u16 mask_a = 0x100, mask_b = 0x200;

// State 3, kind 1 and the 77 are nonzero so that the clearing and the new values of an outcome
// show.
const Values scene{{mem.u16(0x1F80016C), mask_a},
                   {mem.u16(0x1F80016E), mask_b},
                   {kind_byte_00, 1},
                   {state_byte_07, 3},
                   {half_154, 77}};
// The count goes back to 0 here, so a later first outcome has to wait for six calls again. The
// second outcome and the moves keep the count.
const Values first_outcome{{state_byte_07, 0}, {half_154, 0}, {counter, 0}, {kind_byte_00, 5}};

// With selector 0, mask A leads to the first outcome and mask B to the second; selector 1 swaps
// them, and 2 accepts neither. When both masks are pressed, the first outcome wins if its count is
// reached: 5 becomes 6 and gives 56, while 0 becomes 1 and falls through to 170. The progress byte
// stays alone at a count of 150 and is 72 at 201. 0x7FFF wraps to -32768, which is below both
// limits.
TEST(ButtonChoice, ChoosesByTheSelectorAndTheCount) {
    play({"stage-o-04", 0x8010C114, {self, held}, scene},
         {
             {"both masks from the sixth call",
              {{button_bits, mask_a | mask_b}, {counter, 5}},
              {},
              {{resident_object_change_state, self, 56, 0}},
              only(first_outcome)},
             {"both masks before it",
              {button_bits, mask_a | mask_b},
              {},
              {{resident_object_change_state, self, 170, 0}},
              only({{state_byte_07, 6}, {counter, 1}})},
             {"mask B gives the first outcome with selector 1",
              {{button_bits, mask_b}, {counter, 9}, {selector_147, 1}},
              {},
              {{resident_object_change_state, self, 56, 0}},
              only(first_outcome)},
             {"another selector",
              {{button_bits, mask_a | mask_b}, {counter, 9}, {selector_147, 2}},
              {},
              {},
              only({counter, 10})},
             {"no progress byte before 151", {counter, 149}, {}, {}, only({counter, 150})},
             {"the progress byte from 151 on", {counter, 200}, {}, {}, only({{counter, 201}, {progress_800BF840, 72}})},
             {"a wrapped count", {{button_bits, mask_a}, {counter, 0x7FFF}}, {}, {}, only({counter, -32768})},
         });
}

// The limits are those of the other routine, but the state numbers differ and no progress byte is
// written, even at 201. Bit 0x10 is tested before 0x40, so 0x50 acts as 0x10. A mask that is
// pressed but refused does not end the call: with selector 2 the 0x40 beside it still starts its
// move. The count is compared as just computed, so the next load after its store is that of the
// buttons.
TEST(ButtonChoice, TheChoiceStepWithMovesGivesItsOutcomes) {
    play({"stage-o-04", 0x8010C628, {self, held}, scene},
         {
             {"mask A too early for the first outcome",
              {{button_bits, mask_a}, {counter, 4}},
              {},
              {},
              only({counter, 5})},
             {.name = "the count is tested as it is stored, without reading it again",
              .given = {{button_bits, mask_a}, {counter, 4}},
              .accesses = {load(counter, 4), store(counter, 5), load(button_bits), etc}},
             {.name = "the first outcome from the sixth call",
              .given = {{button_bits, mask_a}, {counter, 5}},
              .calls = {{resident_object_change_state, self, 55, 0}},
              .stores = {{counter, 6}, {state_byte_07, 0}, {half_154, 0}, {counter, 0}, {kind_byte_00, 5}}},
             {"mask B gives the first outcome with selector 1",
              {{button_bits, mask_b}, {counter, 5}, {selector_147, 1}},
              {},
              {{resident_object_change_state, self, 55, 0}},
              only(first_outcome)},
             {"the second outcome at once",
              {{button_bits, mask_a}, {selector_147, 1}},
              {},
              {{resident_object_change_state, self, 168, 0}},
              only({{state_byte_07, 6}, {counter, 1}})},
             {"both masks before the sixth call",
              {button_bits, mask_a | mask_b},
              {},
              {{resident_object_change_state, self, 168, 0}},
              only({{state_byte_07, 6}, {counter, 1}})},
             {"bit 0x10",
              {button_bits, 0x10},
              {},
              {{resident_object_change_state, self, 52, 0}, {resident_80062A30, self, held, 0}},
              only({{state_byte_07, 5}, {counter, 1}})},
             {"bit 0x40",
              {button_bits, 0x40},
              {},
              {{resident_object_change_state, self, 61, 0}, {resident_80062A30, self, held, 1}},
              only({{state_byte_07, 5}, {counter, 1}})},
             {"both move bits: bit 0x10 wins",
              {button_bits, 0x50},
              {},
              {{resident_object_change_state, self, 52, 0}, {resident_80062A30, self, held, 0}}},
             {"a mask that leads nowhere still lets the moves run",
              {{button_bits, mask_a | mask_b | 0x40}, {counter, 9}, {selector_147, 2}},
              {},
              {{resident_object_change_state, self, 61, 0}, {resident_80062A30, self, held, 1}},
              only({{state_byte_07, 5}, {counter, 10}})},
             {"no progress byte", {counter, 200}, {}, {}, only({counter, 201})},
             {"a wrapped count", {{button_bits, mask_a}, {counter, 0x7FFF}}, {}, {}, only({counter, -32768})},
         });
}

}  // namespace
}  // namespace test
