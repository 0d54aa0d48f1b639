/*
 * Runs the routine at 0x8010A3DC and checks the reaction it gives an actor. A nonzero byte at
 * +0x181 makes it leave the record as it was; otherwise the old state picks the outcome, 50 from
 * state 6 and 29 from state 7. Both outcomes end in main state 1 with result 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7);
constexpr Place event_word = self.u16(0x6A), contact_enable = self.u8(0x144), byte_149 = self.u8(0x149),
                byte_181 = self.u8(0x181);

// The bytes start nonzero so that clears show. From state 6 the event word is cleared and the
// sub-state keeps its 9; from state 7 the sub-state is cleared and the event word stays 0x8100. A
// contact enable of 2 survives both, while 1 becomes 0.
const Values given{{main_state, 3},      {sub_state, 9},   {byte_07, 9},
                   {event_word, 0x8100}, {byte_149, 0xFD}, {contact_enable, 2}};

TEST(MainActorReaction, PutsTheActorIntoItsReactionState) {
    play({"stage-l-01 stage-l-02", 0x8010A3DC, {self}, given + Values{{state, 6}}},
         {
             {.name = "+0x181 set: left alone",
              .given = {{byte_181, 1}, {v1, 0x55}},
              .holds = only({v1, 0x55}),
              .result = 6},
             {.name = "from state 6",
              .holds = only({{event_word, 0}, {state, 50}, {byte_149, 3}, {main_state, 1}, {byte_07, 0}, {v1, 2}}),
              .result = 1,
              .stores = {{event_word, 0}, {state, 50}, {byte_149, 3}, {main_state, 1}, {byte_07, 0}}},
             {.name = "from another state",
              .given = {state, 7},
              .holds = only({{state, 29}, {sub_state, 0}, {main_state, 1}, {byte_07, 0}}),
              .result = 1,
              .stores = {{state, 29}, {sub_state, 0}, {main_state, 1}, {byte_07, 0}}},
             {.name = "a contact enable of 1 is cleared",
              .given = {contact_enable, 1},
              .holds = {{contact_enable, 0}, {v1, 1}},
              .result = 1,
              .stores =
                  {{event_word, 0}, {state, 50}, {byte_149, 3}, {main_state, 1}, {byte_07, 0}, {contact_enable, 0}}},
         });
}

}  // namespace
}  // namespace test
