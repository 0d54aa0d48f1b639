/*
 * Checks a ground wait and a turn to a target angle, both in stage F and in the copies other
 * stages carry. The wait routine counts down on the ground and returns to state 0, or holds and
 * goes on to state 0x20; the turn routine steps the heading until it equals the target. Both
 * finish a frame by probing the ground and then either falling faster or stopping the fall. Rows
 * start at a chosen sub-state by setting the actor's fields. Some compare exact loads and stores,
 * because the copies agree in result but differ in details such as the landing limit or the order
 * of writes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The actor under test. The stage-g-13 case passes it in register s0 instead of as an argument,
// because that entry lies past the point where the routine would have saved its argument.
constexpr Record self = record(0);
// probe_ground is stage F's own routine. The stage G copies call 0x8010B634 instead, so their rows
// must answer that address.
constexpr Address resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14, resident_angle_approach = 0x800776F8,
                  probe_ground = 0x8010DF90;
// fine_y and y overlap: y is the upper halfword of the 32-bit position at +0x30. A baseline y of
// 100 therefore means fine_y is 100 << 16.
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), state_parameter = self.u8(7),
                ground_contact = self.u8(0x29), fine_y = self.s32(0x30), y = self.s16(0x32), countdown = self.u16(0x40),
                fall_speed = self.s16(0x50), heading = self.u16(0x56), action_done = mem.u8(0x800BF80E);

// Leaves out the call list, for rows where only the values at the end are of interest.
Row expect(const char* name, const Values& given, const Answers& answers, const Values& holds) {
    return {.name = name, .given = given, .answers = answers, .holds = holds};
}

// Makes the probe both store contact 0x81 in the actor and return 0x81. Rows without this answer
// leave the contact at 0 and take the falling path.
const Answers landed{probe_ground, sets({ground_contact, 0x81}, 0x81)};

// The wait and the hold test their counter differently. The wait looks for 0 before lowering it,
// so a count of 0 stays 0 and ends the wait. The hold lowers first and ends on reaching 0, so
// starting from 0 it wraps to 0xFFFF and keeps holding.
TEST(GroundWait, KeepsToTheGroundThenReturnsToState0) {
    // Falling adds 0x800 to the speed and then moves by the new speed: 0x2800 becomes 0x3000, and
    // fine_y gains 0x3000 << 8 = 0x300000 on top of ten units, from 100 to 110. Landing clears the
    // speed in both cases, but resident_80074590 is called only above 0x1400, so 0x1401 triggers
    // it and 0x1400 does not. Sub-state 4 still calls resident_80076D68, since that comes before
    // the sub-state is acted on.
    play({"stage-f-01", 0x8010E244, {self}, {{countdown, 5}, {state, 9}, {y, 100}, {action_done, 7}}},
         {
             {"starts with its first frame",
              {{sub_state, 0}, {self.u8(0x146), 3}},
              landed,
              {{resident_80076D68, self},
               {0x80053D90, self},
               {0x80054198, self},
               {resident_object_change_state, self, 0xE1, 4},
               {resident_80074590, 0x39, 0, 0},
               {0x800551C4, self},
               {0x80055D5C, self},
               {probe_ground, self}},
              only({{self.u8(0x146), 0}, {countdown, 29}, {sub_state, 1}, {y, 110}, {ground_contact, 0x81}})},
             expect("falls", {{sub_state, 1}, {fall_speed, 0x2800}}, {},
                    {{fall_speed, 0x3000}, {fine_y, (110 << 16) + 0x300000}, {countdown, 4}}),
             expect("faster", {{sub_state, 1}, {fall_speed, 0x2000}}, {}, {{fall_speed, 0x2800}}),
             expect("rising", {{sub_state, 1}, {fall_speed, -0x4000}}, {}, {{fall_speed, -0x3800}}),
             {"lands above 0x1400",
              {{sub_state, 1}, {fall_speed, 0x1401}},
              landed,
              {resident_80076D68, 0x80055D5C, probe_ground, {resident_80074590, 3, 0, 0}},
              {{fall_speed, 0}}},
             {"lands without the landing effect",
              {{sub_state, 1}, {fall_speed, 0x1400}},
              landed,
              {resident_80076D68, 0x80055D5C, probe_ground},
              {{fall_speed, 0}}},
             expect("done waiting", {{sub_state, 1}, {countdown, 0}}, landed,
                    {{state, 0}, {sub_state, 0}, {countdown, 0}}),
             {"starts to hold",
              {sub_state, 2},
              {},
              {resident_80076D68,
               0x80053D90,
               0x80054198,
               {resident_object_change_state, self, 0xE1, 4},
               {resident_80074590, 0x39, 0, 0}},
              only({{action_done, 0}, {countdown, 30}, {sub_state, 3}})},
             {"holds", {sub_state, 3}, {}, {resident_80076D68, {0x800551C4, self}}, only({countdown, 4})},
             {"done holding",
              {{sub_state, 3}, {countdown, 1}, {state_parameter, 5}},
              {},
              {resident_80076D68, 0x800551C4},
              only({{countdown, 0},
                    {action_done, 1},
                    {main_state, 4},
                    {state, 0x20},
                    {sub_state, 0},
                    {state_parameter, 0}})},
             expect("holding from zero", {{sub_state, 3}, {countdown, 0}}, {}, {{countdown, 0xFFFF}, {sub_state, 3}}),
             {"beyond", {sub_state, 4}, {}, {resident_80076D68}, only()},
         });
}

// Compares memory accesses because the final values alone could not show this order. The start
// stores 30, then loads it back and stores 29 in the same call, so the first frame already counts.
TEST(GroundWait, StepsOnFromTheSubStateItReadAndCountsFromTheFrameItTested) {
    // The code shared by the three overlays reads the sub-state before it stores the frame count.
    const auto starts = [](u32 next) {
        // The new sub-state is one more than the value read: 0 leads to 1 for the wait and 2 leads
        // to 3 for the hold.
        return Accesses{load(sub_state), store(countdown, 30), store(sub_state, next)};
    };
    // The same rows run on both modules, and only the entry address differs. The answer for stage
    // F's probe does not matter to stage G here, as the traces end before or skip over the probe.
    for (const auto& [module, entry] : {std::pair{"stage-f-01", 0x8010E244}, {"stage-g-01", 0x8010B8B8}})
        play({module, Address(entry), {self}, {{countdown, 5}}},
             {{.name = "the wait starts",
               .given = {sub_state, 0},
               .answers = landed,
               .accesses =
                   {etc, {resident_80074590, 0x39, 0, 0}, starts(1), etc, load(countdown, 30), store(countdown, 29)}},
              {.name = "the hold starts",
               .given = {sub_state, 2},
               .accesses = {etc, {resident_80074590, 0x39, 0, 0}, starts(3)}}});
}

// Stage G's landing limit is higher, so a fall speed of 0x1401 stops without the resident_80074590
// call that stage F makes at that speed. The stage-g-13 case starts in the middle of a routine, so
// registers and the return address at stack offset 24 must be filled in by hand; leaving through
// 0x80101234 shows that the saved address was used.
TEST(GroundWait, TwinsLandAndFallTheirOwnWay) {
    play({"stage-g-01", 0x8010B8B8, {self}, {{sub_state, 1}, {countdown, 5}, {fall_speed, 0x1401}}},
         {{"stage G lands without the landing effect below 0x1E01",
           {},
           {0x8010B634, sets({ground_contact, 0x81}, 0x81)},
           {resident_80076D68, 0x80055D5C, {0x8010B634, self}},
           {{fall_speed, 0}}}});
    // Stage G ends the hold with a byte store to +6 and another to +7, in this order.
    play({"stage-g-01",
          0x8010B8B8,
          {self},
          {{sub_state, 3}, {countdown, 1}, {state_parameter, 5}, {state, 9}, {action_done, 7}}},
         {{.name = "stage G clears the sub-state and the state parameter apart",
           .calls = {resident_80076D68, 0x800551C4},
           .stores = {{countdown, 0},
                      {action_done, 1},
                      {main_state, 4},
                      {state, 0x20},
                      {sub_state, 0},
                      {state_parameter, 0}}}});
    // Stage G 13 enters its set-up after the first resident call, with the frame and the record in s0.
    play({"stage-g-13", 0x8010B91C, {}, {{s0, self}, {s1, 1}, {stack.u32(24), 0x80101234}, {sub_state, 0}}},
         {{.name = "stage G 13 from the set-up",
           .answers = {0x8010B634, sets({ground_contact, 0x81}, 0x81)},
           .calls = {{0x80054198, self},
                     {resident_object_change_state, self, 225, 4},
                     {resident_80074590, 57, 0, 0},
                     {0x800551C4, self},
                     {0x80055D5C, self},
                     {0x8010B634, self}},
           .holds = {{countdown, 29}, {sub_state, 1}},
           .exit = 0x80101234}});
    // Speed rises from 0x3C00 to 0x3E00, a gain of 0x200; the 0x800 step seen in the stage F rows
    // would give 0x4400.
    play({"stage-i-01", 0x8010C7D4, {self}, {{sub_state, 1}, {countdown, 5}, {fall_speed, 0x3C00}}},
         {expect("stage I falls slower, to 0x3E00", {}, {}, {{fall_speed, 0x3E00}})});
}

// The turn is finished when the stored heading equals the target reduced to 0..0xFFF. The heading
// itself is not reduced: an answer of 0x1800 is stored as it is, does not match 0x800, and the
// turn goes on. Sub-state 2 then only keeps the actor on the ground.
TEST(TurnToAngle, TurnsToTheTargetAngle) {
    // The target 0x1800 lies outside one turn of 0x1000 on purpose: resident_angle_approach must
    // receive 0x1800 & 0xFFF = 0x800. Since the heading is also 0x800, the first row can start and
    // finish in a single call.
    const Values given{{mem.u16(0x1F800192), 0x1800}, {heading, 0x800}, {self.u16(0x58), 9}, {action_done, 7}};
    // The step passed for each frame is 0x100. Airborne frames add 0x800 to the fall speed and
    // 0x80000 to fine_y, without the extra ten units that the ground wait adds.
    play({"stage-f-01", 0x8010E728, {self}, given},
         {
             {"already facing it",
              {},
              {{resident_angle_approach, 0x800}, landed},
              {{resident_object_change_state, self, 2, 0},
               {resident_angle_approach, 0x800, 0x800, 0x100},
               {resident_80076D68, self},
               {probe_ground, self}},
              only({{self.u16(0x58), 0}, {action_done, 1}, {sub_state, 2}, {ground_contact, 0x81}})},
             {"turning",
              {{sub_state, 1}, {heading, 0x600}},
              {resident_angle_approach, 0x700},
              {{resident_angle_approach, 0x800, 0x600, 0x100}, resident_80076D68, probe_ground},
              only({{heading, 0x700}, {fall_speed, 0x800}, {fine_y, 0x80000}})},
             {"turned",
              {{sub_state, 1}, {heading, 0x7F0}},
              {{resident_angle_approach, 0x800}, landed},
              {resident_angle_approach, resident_80076D68, probe_ground},
              only({{heading, 0x800}, {sub_state, 2}, {action_done, 1}, {ground_contact, 0x81}})},
             {"keeps to the ground",
              {sub_state, 2},
              landed,
              {resident_80076D68, probe_ground},
              only({ground_contact, 0x81})},
             {"a heading outside 0..0xFFF",
              {sub_state, 1},
              {resident_angle_approach, 0x1800},
              {resident_angle_approach, resident_80076D68, probe_ground},
              {{heading, 0x1800}, {sub_state, 1}, {action_done, 7}}},
         });
}

// The load at the top only selects the step. Unlike the ground wait, which adds one to what it
// read, the start writes a fixed 1, and all three stores come before resident_object_change_state
// is called.
TEST(TurnToAngle, TheStartStoresTheTurningSubStateWithoutReadingIt) {
    // The answer 0x700 differs from the target 0x800, so the turn stays unfinished and the start
    // can be seen apart from the finishing writes.
    for (const auto& [module, entry] : {std::pair{"stage-f-01", 0x8010E728}, {"stage-g-01", 0x8010BD80}})
        play({module, Address(entry), {self}, {{mem.u16(0x1F800192), 0x800}, {heading, 0x700}}},
             {{.name = "the start",
               .answers = {resident_angle_approach, 0x700},
               .accesses = {load(sub_state), store(self.u16(0x58)), store(action_done, 0), store(sub_state, 1),
                            resident_object_change_state, etc}}});
}

// Stage G's copy probes with its own routine and makes the landing call only above 0x1E00.
TEST(TurnToAngle, StageGLandsItsOwnWay) {
    // The stage G counterpart of landed: the same contact and return value, tied to the probe
    // address that stage G calls.
    const Answers landed_g{0x8010B634, sets({ground_contact, 0x81}, 0x81)};
    // Sub-state 2 leaves out the turning calls, so only the landing remains. The two speeds sit on
    // either side of the limit: 0x1E00 lands without the extra call and 0x1E01 with it, and both
    // end at speed 0.
    play({"stage-g-09", 0x8010BD80, {self}, {{sub_state, 2}}},
         {
             {"no landing call at 0x1E00",
              {fall_speed, 0x1E00},
              landed_g,
              {resident_80076D68, {0x8010B634, self}},
              {fall_speed, 0}},
             {"a landing call above",
              {fall_speed, 0x1E01},
              landed_g,
              {resident_80076D68, 0x8010B634, {resident_80074590, 3, 0, 0}},
              {fall_speed, 0}},
         });
}

}  // namespace
}  // namespace test
