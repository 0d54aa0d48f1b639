/*
 * Plays single calls of the routine at 0x8010F48C in stage-h-01, and of stage J's copy, and checks
 * the calls made and the memory left behind. Sub-states 0 to 4 take the actor through aiming,
 * turning, running, braking and deciding what follows. Aiming, turning and deciding call the
 * contact test first, and a hit drops the move for state 1. The side, speed and pitch stored while
 * aiming steer the run, and the wall flag is weighed against the side.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), status_record = record(1);
constexpr Address resident_80041768 = 0x80041768, resident_80074590 = 0x80074590, resident_800782B0 = 0x800782B0,
                  resident_turn_direction = 0x80077768;
constexpr Address resident_angle_approach = 0x800776F8, resident_80045CAC = 0x80045CAC, resident_80041AC0 = 0x80041AC0,
                  resident_800455C0 = 0x800455C0;
constexpr Address resident_800310F4 = 0x800310F4, resident_rand = 0x8009A450, proximity_test = 0x8010E550,
                  choose_state = 0x8010E63C;
constexpr Place progress_800BF809 = mem.u8(0x800BF809), area = mem.u8(0x800BF870), run_under_way = mem.u8(0x1F800250);
constexpr Place kind_active_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), state_count = self.u8(7);
constexpr Place floor_flag = self.u8(0x29), timer = self.u16(0x40), speed = self.s16(0x44), heading = self.s16(0x56);
// The wall flag is 2 plus the side the actor had when a probe hit, so 2 for side 0 and 3 for side
// 1. Comparing it with the current side tells a wall ahead from one met while facing the other
// way.
constexpr Place wall_flag = self.u8(0x5F), pattern = self.s16(0x64), pitch = self.s16(0x6C), side = self.u8(0xBE);
constexpr Place status = status_record.u16(2);

// Side 1 of a base direction of 0xF00 is 0x1700, 0x700 once masked.
const Values actor{{mem.u32(0x80109114), {0x8010F4E8, 0x8010F658, 0x8010F728, 0x8010F988, 0x8010FC3C}},
                   {mem.u32(0x8011F088), 0xABC},
                   {area, 11},
                   {self.u32(0x38), status_record},
                   {self.u16(0x60), 0xF00},
                   {side, 1},
                   {heading, 0x200},
                   {self.s16(0x80), 70},
                   {self.u16(0x84), 140},
                   {self.s16(0x86), 240},
                   {pattern, 2}};
// Later values have to win over earlier ones: a case that gives side 0 replaces the side 1 of the
// shared actor.
Scene in_step(const Values& given, const Answers& answers = {}) {
    return {"stage-h-01", 0x8010F48C, {self}, actor + given, answers};
}

// On a touch the byte at +0 already reads 2 when resident_80041768 is called. A wall found while
// aiming stores it after that call, so that case spells out its own list.
const Calls contact{{resident_80041768, self, 3, 4, with({{kind_active_byte, 2}})}, {choose_state, self}};
const Values after_contact{{kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {state_count, 0}};

// Both guards come before any work. Not even the contact test is called, and sub-state 5, the
// first past the table, changes nothing.
TEST(AimAndRun, WhileProgress800BF809IsSetOrPastItsStepsItDoesNothing) {
    play(in_step({}), {
                          {"aiming while 0x800BF809 is set", {{progress_800BF809, 1}, {sub_state, 0}}, {}, {}, only()},
                          {"running while 0x800BF809 is set", {{progress_800BF809, 1}, {sub_state, 2}}, {}, {}, only()},
                          {"sub-state 5", {sub_state, 5}, {}, {}, only()},
                      });
}

// The order matters: the side is chosen from the angle to the target, the wall check needs that
// side, and the pitch is measured only if no wall stops the move.
TEST(AimAndRun, AimPicksTheSideAndClampsThePitch) {
    const Values aiming{{sub_state, 0},
                        {mem.s16(0x1F800160), {100, -50, 40}},
                        {self.s16(0x2E), 0},
                        {self.s16(0x32), 0},
                        {self.s16(0x36), 0}};
    // Only the low 16 bits of 0x18000 go on, read as signed, so resident_turn_direction receives
    // -0x8000. Sines and cosines are in units of 1/4096: 4096 is one and 2048 a half.
    const Answers turned{
        {resident_800782B0, 0x18000}, {resident_turn_direction, 1}, {math::cos, 4096}, {math::sin, 2048}};
    // The heading 0x200 is negated for the cosine and sine. They turn the offsets 100 and 40 into
    // a forward distance of 100 * 1 + 40 / 2 = 120, which atan2 takes with the height difference
    // of -50.
    const Calls aimed{{proximity_test, self},
                      {resident_800782B0, self + 0x2C, 100, 40},
                      {resident_turn_direction, -0x8000, 0xF00, 0},
                      {resident_80041768, self, 7, 2},
                      {math::cos, -0x200},
                      {math::sin, -0x200},
                      {math::atan2, -50, 100 + 20}};
    // The speed is 0x3000 for either side. The side reverses the movement later, when the run is
    // stepped.
    const auto ready = [](int aimed_pitch, int to_side) {
        return only({{side, to_side}, {speed, 0x3000}, {sub_state, 1}, {pitch, aimed_pitch}});
    };
    // The pitch comes from the low 16 bits of the atan2 answer, so 0x10080 counts as 128, and is
    // then held to -128..128 with both ends allowed. With side 1, wall flag 2 lets the aim go
    // through and 3 turns it into contact before cos, sin and atan2 are reached.
    play(
        in_step(aiming, turned),
        {
            {"128 stays", {}, {math::atan2, 0x10080}, aimed, ready(128, 1)},
            {"129 is cut", {}, {math::atan2, 129}, aimed, ready(128, 1)},
            {"-128 stays", {}, {math::atan2, -128}, aimed, ready(-128, 1)},
            {"-129 is cut", {}, {math::atan2, -129}, aimed, ready(-128, 1)},
            {"no turn is side 0", {}, {{resident_turn_direction, 0}, {math::atan2, 5}}, {etc}, ready(5, 0)},
            {"a wall on the other side", {wall_flag, 2}, {math::atan2, 5}, {etc}, ready(5, 1) + Values{{wall_flag, 2}}},
            {"a wall on this side is contact, the store after the call",
             {wall_flag, 3},
             {},
             {{proximity_test, self},
              resident_800782B0,
              resident_turn_direction,
              {resident_80041768, self, 3, 4, with({{kind_active_byte, 0}})},
              {choose_state, self}},
             only(after_contact + Values{{side, 1}, {wall_flag, 3}})},
            {"contact", {}, {proximity_test, 1}, Calls{{proximity_test, self}} + contact, only(after_contact)},
        });
}

// Readiness comes from the status word and not from the angle: 0x8000 starts the run although the
// heading is 0x321 and its target 0x700. The heading takes the new angle in either case, but stays
// as it was on contact, which is tested first.
TEST(AimAndRun, TurnsUntilReadyThenStartsTheRun) {
    const Values turning{{sub_state, 1}};
    play(in_step(turning, {{resident_angle_approach, 0x321}}),
         {
             {"not ready",
              {},
              {},
              {{proximity_test, self}, {resident_angle_approach, 0x700, 0x200, 128}},
              only({heading, 0x321})},
             {"side 0 turns to the base direction",
              {side, 0},
              {},
              {proximity_test, {resident_angle_approach, 0xF00}},
              only({heading, 0x321})},
             {"ready",
              {status, 0x8000},
              {},
              {proximity_test,
               resident_angle_approach,
               {resident_80041768, self, 8, 5},
               {resident_800310F4, 0xABC, 0},
               {resident_80074590, 0x82, 0, 0}},
              only({{heading, 0x321}, {timer, 40}, {sub_state, 2}, {run_under_way, 1}})},
             {"contact", {}, {proximity_test, 1}, Calls{{proximity_test, self}} + contact, only(after_contact)},
         });
}

// The run along a pitch whose cosine is a half and sine a quarter, at 0x3000 and from side 1.
const Values running{
    {sub_state, 2}, {speed, 0x3000}, {self.s16(0x48), 2}, {self.s16(0x4C), -3}, {self.s32(0x2C), 0x100000},
    {timer, 10},    {pitch, 0x55}};
const Answers pitched{{math::cos, 2048}, {math::sin, 1024}, {resident_angle_approach, 0x321}};
// The cosine leaves 0x3000 / 2 = 0x1800 along the ground. Times the factors 2 and -3 and negated
// for side 1, that moves x by -0x3000 and z by +0x4800. The height takes 0x3000 / 4 * 256 =
// 0xC0000 whatever the side.
const Values moved{{self.s32(0x2C), 0x100000 - 0x3000}, {self.s32(0x30), 0xC0000}, {self.s32(0x34), 0x4800}};
// The wall probes are offset by (240 - 140) / 2 = 50 and then by -140 / 2 = -70, the floor probe
// by 240 - 140 + 80 = 180. They get the direction unmasked, 0x1700, where the steering gets 0x700.
const Calls probes{{math::cos, 0x55},
                   {math::sin, 0x55},
                   {resident_80045CAC, self, 70, 50, 0x1700},
                   {resident_80045CAC, self, 70, -70, 0x1700},
                   {resident_80041AC0, self},
                   {resident_800455C0, self, 0, 180, 0x1700}};

// A frame moves the actor, probes for walls, calls resident_80041AC0, probes for a floor and
// steers last. Ending the run does not cut the frame short: the heading still turns on the frame
// that sets sub-state 3.
TEST(AimAndRun, RunsProbingForWallsAndFloor) {
    // The second wall probe is made only if the first finds nothing. A wall flag of 2 or 3 turns
    // both off, and one that differs from 2 plus the side lets the run go on. A floor counts by
    // bit 0 of the answer's low byte: 0x103 leaves 0x81, 0x102 leaves 0. In the rounding case -141
    // / 2 gives -70, and the floor offset is 0 - 141 + 80 = -61.
    play(in_step(running, pitched),
         {
             {"a frame of the run",
              {},
              {},
              probes + Calls{{resident_angle_approach, 0x700, 0x200, 64}},
              only(moved + Values{{timer, 9}, {heading, 0x321}})},
             {"the vertical offsets round toward zero",
              {{self.u16(0x84), 141}, {self.s16(0x86), 0}},
              {},
              {etc,
               {resident_80045CAC, self, 70, -70},
               {resident_80045CAC, self, 70, -70},
               etc,
               {resident_800455C0, self, 0, -61},
               etc},
              only(moved + Values{{timer, 9}, {heading, 0x321}})},
             {"a wall on the running side ends the run",
              {},
              {resident_80045CAC, {0, 1}},
              {etc, resident_80041AC0, resident_800455C0, resident_angle_approach},
              only(moved + Values{{wall_flag, 3}, {timer, 9}, {sub_state, 3}, {heading, 0x321}})},
             {"side 0 probes toward the base direction",
              {side, 0},
              {resident_80045CAC, 1},
              {etc, {resident_80045CAC, self, 70, 50, 0xF00}, resident_80041AC0, etc},
              only({{self.s32(0x2C), 0x100000 + 0x3000},
                    {self.s32(0x30), 0xC0000},
                    {self.s32(0x34), -0x4800},
                    {wall_flag, 2},
                    {timer, 9},
                    {sub_state, 3},
                    {heading, 0x321}})},
             {"a wall met from the other side neither ends it nor is probed again",
              {{side, 0}, {wall_flag, 3}},
              {},
              {math::cos, math::sin, resident_80041AC0, resident_800455C0, resident_angle_approach},
              only({{self.s32(0x2C), 0x100000 + 0x3000},
                    {self.s32(0x30), 0xC0000},
                    {self.s32(0x34), -0x4800},
                    {timer, 9},
                    {heading, 0x321}})},
             {"a flagged wall is not probed again",
              {wall_flag, 2},
              {},
              {math::cos, math::sin, resident_80041AC0, resident_800455C0, resident_angle_approach},
              only(moved + Values{{timer, 9}, {heading, 0x321}})},
             {"a negative resident_80041AC0 answer ends it at once",
              {},
              {resident_80041AC0, -1},
              {etc, resident_angle_approach},
              only(moved + Values{{timer, 0}, {sub_state, 3}, {heading, 0x321}})},
             {"a timer of 0 wraps", {timer, 0}, {}, {etc}, only(moved + Values{{timer, 0xFFFF}, {heading, 0x321}})},
             {"a floor",
              {},
              {resident_800455C0, 0x103},
              {etc},
              only(moved + Values{{floor_flag, 0x81}, {timer, 9}, {heading, 0x321}})},
             {"a low byte without bit 0 is none",
              {},
              {resident_800455C0, 0x102},
              {etc},
              only(moved + Values{{timer, 9}, {heading, 0x321}})},
             {"a set floor flag skips the probe",
              {floor_flag, 0x81},
              {},
              {math::cos, math::sin, resident_80045CAC, resident_80045CAC, resident_80041AC0, resident_angle_approach},
              only(moved + Values{{timer, 9}, {heading, 0x321}})},
             {"a nonzero status word steers by the speed",
              {status, 1},
              {},
              probes,
              only(moved + Values{{timer, 9}, {heading, 0x200 - 0x300}})},
         });
}

TEST(AimAndRun, TheWallFlagIsReadOnceAndTheSideAfterIt) {
    const Values aiming{{sub_state, 0}, {wall_flag, 2}};
    // The side has to be stored before the wall check loads it, or the check would compare the
    // wall with the side of an earlier aim.
    play(in_step(aiming, {{resident_turn_direction, 1}}),
         {{.name = "aiming past a wall on the other side",
           .accesses = {etc, resident_turn_direction, store(side, 1), load(wall_flag), load(side), resident_80041768,
                        etc}}});
    // Flag 3 does not match side 0, so after these two loads the code goes on to the status
    // pointer at +0x38 without writing the sub-state.
    play(in_step(running + Values{{side, 0}, {wall_flag, 3}}, pitched),
         {{.name = "running past a wall met from the other side",
           .accesses = {etc, store(timer, 9), load(wall_flag), load(side), load(self.u32(0x38)), etc}}});
}

// Entered at the run's steering by the speed (a resume point and an entry of its own), the turn is taken from the
// speed then and there, whatever v1 held.
TEST(AimAndRun, TheRunsSteeringReadsTheSpeedAtItsOwnBlock) {
    // Both signs give the same turn, because the size of the speed counts: 0x3000 / 16 = 0x300
    // comes off the heading.
    for (const s32 run_speed : {0x3000, -0x3000}) {
        SCOPED_TRACE(run_speed);
        Machine machine("stage-h-01");
        machine.given(actor).given({{speed, run_speed}, {s4, self}, {v1, 0x7777}});
        // Entering in mid-routine skips the code that builds the stack frame, so it is laid out
        // here: five saved words from offset 16 and the return address at 36, 40 bytes in all. s4
        // carries the actor inside the routine and must come back as the fifth word.
        machine.given({stack.u32(16), {1, 2, 3, 4, 5, caller}});
        machine.resume(0x8010F48C, 0x8010F970);
        EXPECT_THAT(machine, Called({}));
        EXPECT_THAT(machine, Holds({{heading, 0x200 - 0x300}, {s4, 5}, {sp, stack + 40}}));
    }
}

// Braking takes 0x200 off the size of the speed and steers by the result: -0x3000 becomes -0x2E00,
// and 0x2E00 / 16 = 0x2E0 comes off the heading. Reaching 0 does not end it; the next frame, which
// finds 0 already there, sets sub-state 4 and clears run_under_way.
TEST(AimAndRun, BrakesKeepingTheSign) {
    // With the wall and floor flags already set no probe is called, which keeps the call lists
    // down to cos, sin and resident_80041AC0.
    const Values braking{{sub_state, 3}, {status, 1}, {run_under_way, 1}, {pitch, 0}, {wall_flag, 3}, {floor_flag, 1}};
    // Zero answers hold the position still, so it does not show up among the changes.
    const Answers level{{math::cos, 0}, {math::sin, 0}};
    play(in_step(braking, level),
         {
             {"from -0x3000",
              {speed, -0x3000},
              {},
              {math::cos, math::sin, {resident_80041AC0, self}},
              only({{speed, -0x2E00}, {heading, 0x200 - 0x2E0}})},
             {"from -0x200 to 0 it goes on", {speed, -0x200}, {}, {etc}, only({speed, 0})},
             {"from 0 it stops", {speed, 0}, {}, {etc}, only({{sub_state, 4}, {run_under_way, 0}})},
             {"without a status it steers toward its side",
              {{speed, 0x1000}, {status, 0}},
              {resident_angle_approach, 0x321},
              {etc, {resident_angle_approach, 0x700, 0x200, 64}},
              only({{speed, 0xE00}, {heading, 0x321}})},
         });
}

TEST(AimAndRun, DecidesWhatFollows) {
    const Values deciding{{sub_state, 4}, {state, 3}};
    // Pattern 4 is counted down to 3 and aims again without asking resident_rand. At 3 or 2 the
    // move ends and the pattern is cleared: an answer with bit 0x40 leads to state 0, an answer of
    // 0 to state 4.
    play(in_step(deciding),
         {
             {"a pattern of 4 runs again",
              {pattern, 4},
              {},
              {{proximity_test, self}},
              only({{pattern, 3}, {sub_state, 0}})},
             {"then the next pass ends the move",
              {pattern, 3},
              {resident_rand, 0},
              {proximity_test, resident_rand},
              only({{state, 4}, {sub_state, 0}, {pattern, 0}})},
             {"the random bit goes to state 0",
              {},
              {resident_rand, 0x40},
              {proximity_test, resident_rand, {resident_80041768, self, 0, 5}},
              only({{state, 0}, {sub_state, 0}, {pattern, 0}})},
             {"contact", {}, {proximity_test, 1}, Calls{{proximity_test, self}} + contact, only(after_contact)},
         });
}

// Stage J's copies of the two routines that stage J's copy of the state calls.
namespace stage_j {
constexpr Address proximity_test = 0x8010BFA8, choose_state = 0x8010C094;
}

// Stage J's copy: its own step and effect tables, its own overlap test and pattern picker; the pitch is stored as
// it came and then at the limit.
TEST(AimAndRun, StageJsCopyRunsOnItsOwnTablesAndNeighbours) {
    // Stage H's words stay in memory beside stage J's. A read from stage H's address would pass on
    // 0xABC in place of 0xDEF and fail the effect case.
    const Values j_actor = actor
                           + Values{{mem.u32(0x801090B4), {0x8010CF40, 0x8010D0B0, 0x8010D180, 0x8010D3E0, 0x8010D694}},
                                    {mem.u32(0x8011BCE4), 0xDEF}};
    const Values aiming{{sub_state, 0}, {mem.s16(0x1F800160), {100, -50, 40}}};
    const Answers turned{{resident_800782B0, 0x18000},
                         {resident_turn_direction, 1},
                         {math::cos, 4096},
                         {math::sin, 2048},
                         {resident_angle_approach, 0x321}};
    // The final pitch alone would hide the double store, so the store lists pin it: 129 is written
    // and then 128, while 128 is within the limit and is written once.
    play({"stage-j-01", 0x8010CEE4, {self}, j_actor, turned},
         {
             {.name = "129 is stored, then cut to 128",
              .given = aiming,
              .answers = {math::atan2, 129},
              .calls = {{stage_j::proximity_test, self},
                        resident_800782B0,
                        resident_turn_direction,
                        {resident_80041768, self, 7, 2},
                        etc},
              .stores = {{side, 1}, {speed, 0x3000}, {sub_state, 1}, {pitch, 129}, {pitch, 128}}},
             {.name = "-129 is stored, then cut to -128",
              .given = aiming,
              .answers = {math::atan2, -129},
              .stores = {{side, 1}, {speed, 0x3000}, {sub_state, 1}, {pitch, -129}, {pitch, -128}}},
             {.name = "128 is stored once",
              .given = aiming,
              .answers = {math::atan2, 128},
              .stores = {{side, 1}, {speed, 0x3000}, {sub_state, 1}, {pitch, 128}}},
             {"ready: the area's effect",
              {{sub_state, 1}, {status, 0x8000}},
              {},
              {{stage_j::proximity_test, self},
               resident_angle_approach,
               {resident_80041768, self, 8, 5},
               {resident_800310F4, 0xDEF, 0},
               {resident_80074590, 0x82, 0, 0}},
              only({{heading, 0x321}, {timer, 40}, {sub_state, 2}, {run_under_way, 1}})},
             {"contact while ending",
              {{sub_state, 4}, {state, 2}},
              {stage_j::proximity_test, 1},
              {{stage_j::proximity_test, self},
               {resident_80041768, self, 3, 4, with({{kind_active_byte, 2}})},
               {stage_j::choose_state, self}},
              only(after_contact)},
             {"a pattern of 4 rushes again",
              {{sub_state, 4}, {pattern, 4}},
              {},
              {{stage_j::proximity_test, self}},
              only({{pattern, 3}, {sub_state, 0}})},
         });
}

}  // namespace
}  // namespace test
