/*
 * Checks the two per-frame bodies of an actor, one that stands and one that wanders, and the
 * interaction both of them run. behaviour_state leads from waiting (0) to armed (1) and from there
 * to the interaction (2) or, for the wandering body alone, to walking about (3); both of these
 * fall back to armed. The interaction keeps its own place in step and answers 1 when it is over,
 * which is the answer the bodies wait for. The bodies are tested with that routine's answer
 * supplied, and its steps are tested separately.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// entry plays the list entry whose address the actor keeps at +0x14; the interaction reads a
// sequence address at +12 and a byte at +16 from it.
constexpr Record self = record(0), entry = record(1);
constexpr Address standing_body = 0x8011F6A4, wandering_body = 0x8011F7F4, interaction = 0x8011EFF8;
// wide_test (stage F's event actors): "the gate query"
constexpr Address search_ground_height = 0x80130BA4, resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68,
                  wide_choice = 0x80130D80, resident_80041768 = 0x80041768, wander_home = 0x8011F190,
                  resident_80077E7C = 0x80077E7C, resident_80040D68 = 0x80040D68, wide_test = 0x80130CF8,
                  resident_80041438 = 0x80041438, resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310,
                  resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C;
// A trigger holds when it is 0xFF, or when event_active is set and event_number equals it; a
// matching number alone is not enough while event_active is clear. sequence_status is set to 2
// when a sequence starts, and 255 means that it is over.
constexpr Place kind_active_byte = self.u8(0), request_byte = self.u8(1), behaviour_state = self.u8(5),
                step = self.u8(6), event = self.u8(0x2B), trigger = self.u8(0xBF), countdown = self.u16(0x40),
                sequence_status = self.u8(0x70), event_active = mem.u8(0x800BF816), event_number = mem.u8(0x800BF817),
                object_gate_byte = mem.u8(0x1F800137);

// Both variants wait and arm alike.
const Rows waiting_and_armed{
    {"waiting for a trigger that never holds", {{behaviour_state, 0}, {trigger, 7}}, {}, {}, only()},
    {"a trigger that always holds arms it",
     {{behaviour_state, 0}, {trigger, 0xFF}},
     {},
     {},
     only({behaviour_state, 1})},
    {"the trigger holds by 0x800BF816 and 0x800BF817: search_ground_height, one state on",
     {{behaviour_state, 0}, {trigger, 7}, {event_active, 1}, {event_number, 7}},
     {},
     {{search_ground_height, self}},
     only({behaviour_state, 1})},
    {"both at once",
     {{behaviour_state, 0}, {trigger, 0xFF}, {event_active, 1}, {event_number, 0xFF}},
     {},
     {search_ground_height},
     only({behaviour_state, 2})},
    {"armed, resident_8007778C answers 0",
     {{behaviour_state, 1}, {trigger, 0xFF}, {event, 3}},
     {},
     {{resident_8007778C, self}},
     only()},
    {"armed, byte 0x800BF816 clear: the trigger fails",
     {{behaviour_state, 1}, {trigger, 7}, {event, 3}, {event_number, 7}},
     {{resident_8007778C, 1}},
     {},
     only()},
    {"armed, the object gate set",
     {{behaviour_state, 1}, {trigger, 0xFF}, {event, 3}, {object_gate_byte, 1}},
     {{resident_8007778C, 1}},
     {resident_8007778C, {resident_80076D68, self}},
     only()},
    {"event code 3",
     {{behaviour_state, 1}, {trigger, 7}, {event_active, 1}, {event_number, 7}, {event, 3}, {step, 9}},
     {{resident_8007778C, 1}},
     {resident_8007778C, resident_80076D68, {wide_choice, 1}},
     only({{behaviour_state, 2}, {step, 0}})},
    {"the interaction goes on", {behaviour_state, 2}, {}, {{interaction, self}}, only()},
    {"and ends", {behaviour_state, 2}, {{interaction, 1}}, {interaction}, only({behaviour_state, 1})},
    {"state 4", {behaviour_state, 4}, {}, {}, only()},
};

// State 0 makes two separate tests, and each that passes adds one to the state. A trigger of 0xFF
// passes the first; a running event with the same number passes the second, which also calls
// search_ground_height. With trigger and event number both 0xFF the two pass in one call, so the
// state goes from 0 to 2 and skips armed.
TEST(WanderingActorBodies, StandingVariant) {
    // Once armed, the trigger must still hold, resident_8007778C must answer nonzero and the
    // object gate must be clear before event code 3 opens the interaction. Opening it also clears
    // step, given as 9 here, because the interaction would otherwise resume at a stale step.
    play({"stage-f-01", standing_body, {self}}, waiting_and_armed);
    // These rows are where the bodies part: event code 0 leaves this one armed, and state 3 has no
    // meaning for it.
    play({"stage-f-01", standing_body, {self}}, {
                                                    {"an armed standing actor stays armed",
                                                     {{behaviour_state, 1}, {trigger, 0xFF}, {event, 0}},
                                                     {{resident_8007778C, 1}},
                                                     {resident_8007778C, resident_80076D68},
                                                     only()},
                                                    {"state 3 is nothing to it", {behaviour_state, 3}, {}, {}, only()},
                                                });
}

// Bit 1 of the event code decides between walking and staying. Code 0 sends an armed actor to
// state 3, code 2 keeps it armed, and code 2 during state 3 brings it back to 1.
TEST(WanderingActorBodies, WanderingVariant) {
    play({"stage-f-01", wandering_body, {self}}, waiting_and_armed);
    // A trigger of 0xFF always holds, so the rows below depend only on the event code, the object
    // gate and the answer of resident_8007778C.
    const Values ready{{trigger, 0xFF}};
    // Stopping passes the byte at +0x7B on to resident_80041768; the rows use 23 and 5 to show
    // that it is read from the record and is not a constant. kind_active_byte is 3 while walking
    // and returns to 9 on stopping. When resident_8007778C answers 0 the frame is skipped, but
    // state 3 is kept.
    play({"stage-f-01", wandering_body, {self}, ready, {{resident_8007778C, 1}}},
         {
             {"armed, bit 1 of the event code clear: it wanders",
              {{behaviour_state, 1}, {event, 0}, {step, 9}},
              {},
              {resident_8007778C, resident_80076D68},
              only({{kind_active_byte, 3}, {step, 0}, {behaviour_state, 3}})},
             {"bit 1 of the event code keeps it armed",
              {{behaviour_state, 1}, {event, 2}},
              {},
              {resident_8007778C, resident_80076D68},
              only()},
             {"wandering",
              {{behaviour_state, 3}, {event, 0}},
              {},
              {resident_8007778C, resident_80076D68, {wander_home, self}},
              only()},
             {"resident_8007778C answers 0: it skips a frame",
              {behaviour_state, 3},
              {{resident_8007778C, 0}},
              {resident_8007778C},
              only()},
             {"bit 1 of the event code stops it",
              {{behaviour_state, 3}, {event, 2}, {self.u8(0x7B), 23}},
              {},
              {resident_8007778C, resident_80076D68, {resident_80041768, self, 23, 8}},
              only({{kind_active_byte, 9}, {behaviour_state, 1}})},
             {"the object gate stops it too",
              {{behaviour_state, 3}, {object_gate_byte, 1}, {self.u8(0x7B), 5}},
              {},
              {resident_8007778C, resident_80076D68, {resident_80041768, self, 5, 8}},
              only({{kind_active_byte, 9}, {behaviour_state, 1}})},
         });
}

// Whatever the step, request_byte is set to 1 first, and the first row checks that this has
// happened by the time resident_80077E7C is called. The last value in each row is the answer: 1
// only for the call that brings the countdown to 0. Step 5 matches nothing and answers 0 each
// time, so step must be cleared before a new interaction.
TEST(WanderingActorBodies, InteractionSequence) {
    // Five code addresses a little above the routine's own start, one for each of steps 0 to 4.
    const Values steps{{mem.u32(0x801097F0), {0x8011F048, 0x8011F07C, 0x8011F0E0, 0x8011F0FC, 0x8011F140}}};
    // These two calls close each frame except the last one, which returns before reaching them.
    const Calls tail{{resident_80041098, self}, {resident_8004190C, self}};
    // The facing is saved in a single byte without its low four bits: 0x0ABC is kept as 0xAB, and
    // the turn back aims at 0xAB0. The second sequence comes from the list entry when wide_test
    // answers 1, and is 0x80133900 otherwise. Step 3 repeats until the turn reports that it is
    // done and then loads 20; step 4 takes one off per call, so its twentieth call ends the
    // interaction.
    play({"stage-f-01", interaction, {self}, steps},
         {
             {"the first sequence, facing as it was",
              {{step, 0}, {self.u16(0x56), 0x0ABC}},
              {},
              Calls{{resident_80077E7C, self, with({request_byte, 1})}, {resident_80040D68, self, 0x800A3D18}} + tail,
              only({{request_byte, 1}, {kind_active_byte, 3}, {self.u8(0x47), 0xAB}, {sequence_status, 2}, {step, 1}}),
              0},
             {"the first sequence still playing",
              {{step, 1}, {sequence_status, 2}},
              {},
              Calls{resident_80077E7C} + tail,
              only({request_byte, 1}),
              0},
             {"the second sequence 0x80133900",
              {{step, 1}, {sequence_status, 255}},
              {},
              Calls{resident_80077E7C, wide_test, {resident_80040D68, self, 0x80133900}} + tail,
              only({{request_byte, 1}, {sequence_status, 2}, {step, 2}}),
              0},
             {"its own second sequence",
              {{step, 1},
               {sequence_status, 255},
               {self.u32(0x14), entry},
               {entry.u32(12), 0x80171000},
               {entry.u8(16), 4}},
              {{wide_test, 1}},
              Calls{resident_80077E7C, wide_test, {resident_80040D68, self, 0x80171000}} + tail,
              only({{request_byte, 1}, {sequence_status, 2}, {step, 2}, {self.u8(0x7A), 4}}),
              0},
             {"the second sequence over",
              {{step, 2}, {sequence_status, 255}},
              {},
              Calls{resident_80077E7C} + tail,
              only({{request_byte, 1}, {step, 3}}),
              0},
             {"turning back",
              {{step, 3}, {self.u8(0x47), 0xAB}},
              {},
              Calls{resident_80077E7C, {resident_80041438, self, 0xAB0, 256}} + tail,
              only({request_byte, 1}),
              0},
             {"turned back",
              {step, 3},
              {{resident_80041438, 1}},
              Calls{resident_80077E7C, resident_80041438, resident_8006E1E4, resident_80042310} + tail,
              only({{request_byte, 1}, {countdown, 20}, {step, 4}}),
              0},
             {"counting down",
              {{step, 4}, {countdown, 2}},
              {},
              Calls{resident_80077E7C} + tail,
              only({{request_byte, 1}, {countdown, 1}}),
              0},
             {"the end skips the tail",
              {{step, 4}, {countdown, 1}},
              {},
              {resident_80077E7C},
              only({{request_byte, 1}, {countdown, 0}, {kind_active_byte, 9}}),
              1},
             {"a step past the end never ends",
              {step, 5},
              {},
              Calls{resident_80077E7C} + tail,
              only({request_byte, 1}),
              0},
         });
}

}  // namespace
}  // namespace test
