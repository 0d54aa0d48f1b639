/*
 * Checks the swing step at 0x801138F0, a state machine that turns one segment of an object. The
 * state is kept at +5 of the object and moves on when the shared phase byte has an awaited value
 * or when a resident routine answers 1. State 3 is the hub: phase 3 leads to state 4, phase 7 to 6
 * and phase 9 to 9, and states 7 and 11 return to it. States 9 and 11 do the swinging, one step of
 * the offset in each call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), segment = record(1);
constexpr Address swing_step = 0x801138F0, resident_80072FE0 = 0x80072FE0, resident_80073194 = 0x80073194,
                  resident_8007302C = 0x8007302C, resident_800730C8 = 0x800730C8, resident_80074590 = 0x80074590;
constexpr Place state = self.u8(5), direction = self.u8(0x46), offset = self.s16(0x50), rest = self.s16(0x5A),
                half_40 = self.u16(0x40), angle = segment.s16(0x0A), phase = mem.u8(0x800BF818);

const Values state_table{mem.u32(0x80109434),
                         {0x80113930, 0x80113954, 0x80113964, 0x8011397C, 0x801139E4, 0x801139FC, 0x80113A14,
                          0x80113A24, 0x80113BB4, 0x80113A3C, 0x80113AE8, 0x80113B10}};

// Leaving state 3 on phase 7 or 9 also clears the phase byte and calls resident_80074590 with 23;
// coming back from state 7 clears it too, with 24. Phase 3 makes no such call. The angle is the
// rest angle minus the offset: 100 - 300 = -200.
TEST(StageGSegmentSwing, StatesWaitForPhasesAndAnswers) {
    play({"stage-g-01 stage-g-02", swing_step, {self, segment}, {state_table, {angle, 0x321}}},
         {
             {"12 and above stop the machine", {state, 12}, {}, {}, only()},
             {"state 0 saves the angle",
              {state, 0},
              {},
              {{resident_80072FE0, self, segment}},
              only({{state, 1}, {segment.u16(0x0E), 0x321}})},
             {"waits for phase 2", {{state, 1}, {phase, 3}}, {}, {}, only()},
             {"phase 2", {{state, 1}, {phase, 2}}, {}, {}, only({state, 2})},
             {"resident_80073194 answers 0",
              {state, 2},
              {resident_80073194, 0},
              {{resident_80073194, self, segment}},
              only()},
             {"resident_80073194 answers 1", {state, 2}, {resident_80073194, 1}, {resident_80073194}, only({state, 3})},
             {"phase 3 advances", {{state, 3}, {phase, 3}}, {}, {}, only({state, 4})},
             {.name = "phase 7: state 6",
              .given = {{state, 3}, {phase, 7}},
              .calls = {{resident_80074590, 23, 0, 0}},
              .stores = {{phase, 0}, {state, 6}}},
             {.name = "phase 9: state 9",
              .given = {{state, 3}, {phase, 9}},
              .calls = {{resident_80074590, 23, 0, 0}},
              .stores = {{phase, 0}, {state, 9}}},
             {"other phases do nothing", {{state, 3}, {phase, 5}}, {}, {}, only()},
             {"resident_8007302C answers 1, in two states",
              {state, 4},
              {resident_8007302C, 1},
              {{resident_8007302C, self, segment}},
              only({state, 5})},
             {"", {state, 5}, {resident_8007302C, 1}, {resident_8007302C}, only({state, 6})},
             {"resident_8007302C answers 0", {state, 5}, {resident_8007302C, 0}, {resident_8007302C}, only()},
             {"waits for phase 8", {{state, 6}, {phase, 8}}, {}, {}, only({state, 7})},
             {.name = "resident_800730C8 answers 1: state 3",
              .given = {state, 7},
              .answers = {resident_800730C8, 1},
              .calls = {{resident_800730C8, self, segment}, {resident_80074590, 24, 0, 0}},
              .stores = {{state, 3}, {phase, 0}}},
             {"state 8 does nothing", {{state, 8}, {phase, 2}}, {}, {}, only()},
             {"waits for phase 10", {{state, 10}, {phase, 10}}, {}, {}, only({state, 11})},
             {"another swing direction only sets the angle",
              {{state, 9}, {direction, 2}, {offset, 300}, {rest, 100}},
              {},
              {},
              only({angle, -200})},
         });
}

struct Swing {
    const char* name;
    int start_state, rest_angle, direction, start_offset, calls;
    int end_offset, end_angle, end_state;
};

// Each swing stops where its counts say: the limit counts from the rest angle, the offset kept at it does not.
TEST(StageGSegmentSwing, SwingsCountToTheirLimits) {
    // A call moves the offset by 64, so 16 calls make 1024, and the state changes only on the call
    // that would go past the limit. With a rest angle of 100, 17 calls give 100 - 1088 = -988,
    // still short of -1024; the 18th would pass it, so the offset is set to 1024 and the angle
    // ends at -924.
    const Swing swings[] = {
        {"out, 16 steps reach a quarter turn", 9, 0, 0, 0, 16, 1024, -1024, 9},
        {"out, the 17th reports the limit", 9, 0, 0, 0, 17, 1024, -1024, 10},
        {"out from a rest angle of 100", 9, 100, 0, 0, 17, 1088, 100 - 1088, 9},
        {"", 9, 100, 0, 0, 18, 1024, 100 - 1024, 10},
        {"out the other way", 9, 0, 1, 0, 17, -1024, 1024, 10},
        {"back, 16 steps reach 0", 11, 0, 0, 1024, 16, 0, 0, 11},
        {"back, the 17th closes", 11, 0, 0, 1024, 17, 0, 0, 3},
        {"back from 0 closes at once", 11, 0, 0, 0, 1, 0, 0, 3},
        {"back the other way", 11, 0, 1, -64, 1, 0, 0, 11},
        {"", 11, 0, 1, -64, 2, 0, 0, 3},
    };
    for (const Swing& s : swings) {
        SCOPED_TRACE(std::string(s.name) + " " + std::to_string(s.calls));
        // Each case needs a new machine, since the offset, the state and the call count build up
        // over the calls.
        Machine machine("stage-g-01");
        machine.given(state_table)
            .given({{state, s.start_state}, {rest, s.rest_angle}, {direction, s.direction}, {offset, s.start_offset}});
        for (int i = 0; i < s.calls; ++i) machine.call(swing_step, self, segment);
        EXPECT_EQ(machine[offset], s.end_offset);
        EXPECT_EQ(machine[angle], s.end_angle);
        EXPECT_EQ(machine[state], s.end_state);
        const bool closed = s.start_state == 11 && s.end_state == 3;
        EXPECT_EQ(machine.count(resident_80074590), closed ? 1u : 0u);
        // The halfword at +0x40 becomes 12 only on the call that ends the outward swing and moves
        // state 9 to 10; a swing still under way or going back leaves it at 0.
        EXPECT_EQ(machine[half_40], s.start_state == 9 && s.end_state == 10 ? 12 : 0);
    }
}

}  // namespace
}  // namespace test
