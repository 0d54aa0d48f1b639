/*
 * Runs one routine of the overlay a step at a time and checks how it swaps the object held in a
 * global word for a newly made one. The sub-state byte carries the cycle from run to run: 0 loads
 * the counter, 1 does a pass on the signal, and 2 holds until the signal is back at 0, so one long
 * signal counts once. Cases differ in the memory and call answers they supply, and check the
 * calls, the writes and the returned value, which is 1 when the counter runs out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routine never receives made as an argument: it is the answer supplied for resident_8006FDE8,
// and from there it reaches handled_object_ptr.
constexpr Record self = record(0), source = record(1), handled = record(2), made = record(3);
constexpr Address resident_80074590 = 0x80074590, resident_8006FDE8 = 0x8006FDE8;
// signal belongs to source, which self reaches through the pointer at +0x38. pass_counter is an
// unsigned half, so counting down from 0 gives 0xFFFF and the cycle does not end there.
constexpr Place sub_state = self.u8(6), pass_counter = self.u16(0x40), signal = source.u16(4),
                handled_object_ptr = mem.u32(0x800BF844);

// A cycle loaded with 8 ends on the pass that finds 1, and that pass skips resident_8006FDE8, so
// eight passes ask for seven new objects. State 2 goes to the object held before the swap. A
// failed make stores 0 in the word, which is why the next pass must test it before writing.
TEST(HandledObjectExchange, EightPassesEachSetTheObjectsStateAndMakeAnother) {
    play({"stage-g-01 stage-g-02", 0x8011C810, {self}, {{self.u32(0x38), source}, {handled_object_ptr, handled}}},
         {
             {"starts the cycle and awaits the signal",
              {pass_counter, 3},
              {},
              {},
              only({{pass_counter, 8}, {sub_state, 1}}),
              0},
             {"a pass: the object gets main state 2 and one with mode byte 1 is made",
              {{sub_state, 1}, {pass_counter, 8}, {signal, 1}},
              {resident_8006FDE8, made},
              {{resident_80074590, 8, 6, -30}, {resident_8006FDE8, self, 0}},
              only({{handled.u8(4), 2},
                    {pass_counter, 7},
                    {sub_state, 2},
                    {handled_object_ptr, made},
                    {made.u8(0x5E), 1}}),
              0},
             {"any other signal gives mode byte 4",
              {{sub_state, 1}, {pass_counter, 8}, {signal, 2}},
              {resident_8006FDE8, made},
              {resident_80074590, resident_8006FDE8},
              only({{handled.u8(4), 2},
                    {pass_counter, 7},
                    {sub_state, 2},
                    {handled_object_ptr, made},
                    {made.u8(0x5E), 4}}),
              0},
             {"none could be made",
              {{sub_state, 1}, {pass_counter, 8}, {signal, 2}},
              {},
              {resident_80074590, resident_8006FDE8},
              only({{handled.u8(4), 2}, {pass_counter, 7}, {sub_state, 2}, {handled_object_ptr, 0}}),
              0},
             {"with the word at 0, as after a pass that made none, nothing is written through it",
              {{sub_state, 1}, {pass_counter, 5}, {signal, 2}, {handled_object_ptr, 0}},
              {resident_8006FDE8, made},
              {resident_80074590, resident_8006FDE8},
              only({{pass_counter, 4}, {sub_state, 2}, {handled_object_ptr, made}, {made.u8(0x5E), 4}}),
              0},
             {"the eighth pass ends the cycle",
              {{sub_state, 1}, {pass_counter, 1}, {signal, 1}},
              {},
              {resident_80074590},
              only({{handled.u8(4), 2}, {pass_counter, 0}, {sub_state, 0}}),
              1},
             {"a counter of 0 wraps and goes on",
              {{sub_state, 1}, {pass_counter, 0}, {signal, 1}},
              {resident_8006FDE8, made},
              {resident_80074590, resident_8006FDE8},
              {{pass_counter, 0xFFFF}, {sub_state, 2}},
              0},
             {"awaits the signal at 0", {{sub_state, 2}, {signal, 1}}, {}, {}, only(), 0},
             {"then the next pass", {sub_state, 2}, {}, {}, only({sub_state, 1}), 0},
             {"a sub-state of 3 does nothing", {{sub_state, 3}, {signal, 1}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
