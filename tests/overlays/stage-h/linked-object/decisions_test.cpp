/*
 * Runs one table of rows against two overlays' copies of a decision routine for a linked object.
 * The routine raises a counter, weighs control bits against two masks and the side byte, and then
 * either changes the object's state or leaves it and calls resident_80062A30.
 */
#include "tests/overlays/stage-h/linked-object/linked_object.h"

namespace test::linked_object {
namespace {

// The side byte decides what mask a does: with 0 it resets, with 1 it leads to state 6, where mask
// b resets instead. The counter is raised before it is tested, so 4 becomes 5 and is too early,
// while 5 becomes 6 and passes.
const Rows decision_rows{
    {"resets",
     {control_bits, 0x100},
     {},
     {{resident_object_change_state, self, 55, 0}},
     only({{state_byte, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 4}})},
    {.name = "the reset reads the kind/active byte before the stores",
     .given = {control_bits, 0x100},
     .accesses = {etc,
                  load(side_selector),
                  load(self.u8(0)),
                  store(state_byte, 0),
                  store(self.u16(0x154), 0),
                  store(counter, 0),
                  store(self.u8(0), 4),
                  {resident_object_change_state, self, 55, 0},
                  etc}},
    {"too early to reset",
     {{control_bits, 0x100}, {counter, 4}},
     {},
     {{resident_80062A30, self, link, 3}},
     only({counter, 5})},
    {"state 6",
     {{control_bits, 0x100}, {side_selector, 1}},
     {},
     {{resident_object_change_state, self, 168, 0}},
     only({{counter, 6}, {state_byte, 6}})},
    {"mask b with the side byte 1 resets",
     {{control_bits, 0x200}, {side_selector, 1}},
     {},
     {{resident_object_change_state, self, 55, 0}}},
    {"bit 0x10",
     {control_bits, 0x10},
     {},
     {{resident_object_change_state, self, 52, 0}, {resident_80062A30, self, link, 0}},
     {{state_byte, 5}}},
    {"bit 0x40",
     {control_bits, 0x40},
     {},
     {{resident_object_change_state, self, 61, 0}, {resident_80062A30, self, link, 1}},
     {{state_byte, 5}}},
    {"a count of 151 writes 72",
     {counter, 150},
     {},
     {{resident_80062A30, self, link, 3}},
     only({{counter, 151}, {mem.u8(0x800BF840), 72}})},
    {"a count of 150 writes nothing", {counter, 149}, {}, {resident_80062A30}, only({counter, 150})},
    {"byte 0x1F800137 set as well",
     {mem.u8(0x1F800137), 1},
     {},
     {{resident_80062A30, self, link, 3}},
     only({counter, 6})},
};

TEST(LinkedObject, MakesTheSharedDecisions) {
    // Shared by the rows, which override single values such as the counter.
    const Values given{{control_mask_a, 0x100}, {control_mask_b, 0x200}, {counter, 5}};
    play({"stage-h-01", 0x8010B2F8, {self, link}, given}, decision_rows);
    // The same rows serve both copies, so an expectation changed for one changes for the other.
    play({"stage-j-01", 0x8010AA94, {self, link}, given}, decision_rows);
}

}  // namespace
}  // namespace test::linked_object
