/*
 * Checks a falling object of overlay stage-j from spawning to retirement, entering its routines
 * with prepared memory and comparing calls, stores and results. The spawner gives a new record its
 * behaviour, and the behaviour does one step per run, chosen by main_state and, while that is 1,
 * by phase: delay, fall, wait after landing. Steps hand over to each other only through fields of
 * the record, so a row sets those fields instead of playing the whole sequence. Calls the
 * behaviour makes are matched and answered, not run, which is why placement and landing effects
 * are tested separately.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// main has a fixed address because place_at_main_actor is given only the object and finds the main
// actor itself. The other two are records that the tests hand out.
constexpr Record self = record(0), companion_record = record(1), main = Record{0x800E7E80};
// falling_behaviour calls the last two, so they appear there as expected calls and are entered
// directly in their own tests.
constexpr Address spawn_falling_object = 0x80118C8C, falling_behaviour = 0x80118A5C, place_at_main_actor = 0x801188C0,
                  set_off_landing_effects = 0x80118CE0;
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_80048894 = 0x80048894, resident_800310F4 = 0x800310F4,
                  resident_80074590 = 0x80074590, resident_8007778C = 0x8007778C, resident_8003116C = 0x8003116C,
                  resident_8007A624 = 0x8007A624;
// run_counter changes meaning with phase: the delay before the fall in phase 0, a limit of 50 runs
// on the fall in phase 1, and a wait of 7 runs after landing in phase 2. Whatever moves phase on
// to 1 or 2 must therefore reload it too. Falling means that y grows toward stop_height.
constexpr Place kind_active_byte = self.u8(0), spawn_parameter_03 = self.u8(3), main_state = self.u8(4),
                phase = self.u8(5), run_counter = self.u16(0x40), has_landed = self.u8(0x5E), y = self.s16(0x32),
                stop_height = self.s16(0x76);
// At 1 it freezes the delay and the fall, but not the wait after landing. The follow sequencer's
// test names the same byte progress_800BF809.
constexpr Place hold_flag_byte = mem.u8(0x800BF809);
// Each probe leaves its results at these fixed places, so the next probe overwrites them and the
// placement has to take what it needs in between.
constexpr Place probe_angle = mem.s16(0x1F8001A0), probe_reading = mem.u16(0x1F8001A2),
                probe_height = mem.u16(0x1F8001A4);

// The phases are steps of main_state 1, so both bytes are set together.
Values in_phase(s32 value) { return {{main_state, 1}, {phase, value}}; }

TEST(FallingObjectSpawner, MakesAKind75RecordThatRunsTheBehaviour) {
    // The allocator is answered with self unless a row overrides it. If it gives 0, the spawner
    // returns 0 and stores nothing, so a null record is not written through. The expected ra pins
    // the call site: on MIPS a call leaves there the address after its delay slot.
    play({"stage-j-01 stage-j-04 stage-j-10", spawn_falling_object, {}, {}, {resident_actor_alloc_alt, self}},
         {
             {.name = "parameter 2",
              .given = {a0, 2},
              .calls = {{resident_actor_alloc_alt, 0, 2, 0, with({ra, 0x80118CAC})}},
              .result = self,
              .stores = {{self.u32(0x1C), falling_behaviour}, {self.u8(2), 75}, {spawn_parameter_03, 2}}},
             {"only the low byte is kept",
              {a0, 0x181},
              {},
              {etc},
              only({{self.u32(0x1C), falling_behaviour}, {self.u8(2), 75}, {spawn_parameter_03, 0x81}}),
              self},
             {"no record", {a0, 2}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 0, 2, 0}}, only(), 0},
         });
}

TEST(FallingObject, SetUpTakesItsDelayFromTheTableAndWaits) {
    // The parameter picks the delay: with 2, the byte at 0x80127172 is read and its 9 ends up in
    // run_counter. Since main_state goes to 1, the countdown starts on the next run, and this run
    // makes no call.
    play({"stage-j-01 stage-j-04", falling_behaviour, {self}, {{spawn_parameter_03, 2}, {mem.u8(0x80127172), 9}}},
         {{.name = "set-up",
           .calls = {},
           .stores = {{self.u16(0x80), {120, 240, 200, 340}},
                      {main_state, 1},
                      {has_landed, 0},
                      {self.u8(0xB), 22},
                      {self.u32(0x7C), 0x80113C70},
                      {self.u8(0xD), 1},
                      {self.u32(0x78), 0x8011C090},
                      {run_counter, 9}}}});
}

TEST(FallingObject, WaitsOutItsDelayUnlessHeld) {
    // The count is lowered before it is tested, so a 1 is out in the same run while a 0 wraps.
    // place_at_main_actor is only matched here, so the last row ends with run_counter 0 and phase
    // 0; the real routine writes 50 and phase 1.
    play({"stage-j-01 stage-j-04", falling_behaviour, {self}, in_phase(0)},
         {
             {"counting", {run_counter, 3}, {}, {}, only({run_counter, 2})},
             {"held", {{run_counter, 3}, {hold_flag_byte, 1}}, {}, {}, only()},
             // A delay of 0 starts a count of 65536 runs.
             {"a delay of 0", {run_counter, 0}, {}, {}, only({run_counter, 0xFFFF})},
             {"the delay is out",
              {run_counter, 1},
              {},
              {{place_at_main_actor, self, with({ra, 0x80118B88})},
               {resident_80074590, 6, 22, 0, with({ra, 0x80118B98})}},
              only({run_counter, 0})},
         });
}

TEST(FallingObject, FallsUntilTheStopHeightOrTheLastRun) {
    // resident_8007778C is called on every falling run, even a held one, while the other two calls
    // belong to the run that lands. The -2 goes with spawn parameter 2, set below.
    const Calls lands{{resident_8007778C, self, with({ra, 0x80118BA8})},
                      {resident_80074590, 140, -2, 0, with({ra, 0x80118C10})},
                      {set_off_landing_effects, self, with({ra, 0x80118C18})}};
    // Landing replaces whatever is left of the fall's count with 7. y is not in this list because
    // it stays where the last step put it, which can be past the stop height.
    const Values landed_fields{{run_counter, 7}, {has_landed, 1}, {phase, 2}};
    // A run adds 130 to y, lowers run_counter, and lands if y has reached stop_height or the count
    // is out. 9869 becomes 9999 and falls on; 9870 becomes 10000 and lands. From -1600 the step
    // gives -1470, which read unsigned would be 64066 and would land at once on a stop height of
    // 100. A count of 0 lands here, whereas in phase 0 it wraps. Where joined lists name a place
    // twice, the later value counts.
    play({"stage-j-01 stage-j-04",
          falling_behaviour,
          {self},
          in_phase(1) + Values{{spawn_parameter_03, 2}, {stop_height, 10000}}},
         {
             {"a step",
              {{y, 1000}, {run_counter, 50}},
              {},
              {{resident_8007778C, self}},
              only({{y, 1130}, {run_counter, 49}})},
             // Heights compare signed: a negative y is far from the stop height.
             {"a negative y",
              {{y, -1600}, {run_counter, 50}, {stop_height, 100}},
              {},
              {{resident_8007778C, self}},
              only({{y, -1470}, {run_counter, 49}})},
             {"just short",
              {{y, 9869}, {run_counter, 50}},
              {},
              {{resident_8007778C, self}},
              only({{y, 9999}, {run_counter, 49}})},
             {"reaches the stop height",
              {{y, 9870}, {run_counter, 50}},
              {},
              lands,
              only(landed_fields + Values{{y, 10000}, {run_counter, 7}})},
             {"the last run", {{y, 0}, {run_counter, 1}}, {}, lands, only(landed_fields + Values{{y, 130}})},
             {"a count that was 0 is out at once",
              {{y, 0}, {run_counter, 0}},
              {},
              lands,
              only(landed_fields + Values{{y, 130}})},
             // The stop height compares signed too: a negative one is still reached.
             {"a stop height below zero",
              {{y, -1200}, {run_counter, 50}, {stop_height, -1100}},
              {},
              lands,
              only(landed_fields + Values{{y, -1070}})},
             {"held", {{y, 1000}, {run_counter, 50}, {hold_flag_byte, 1}}, {}, {{resident_8007778C, self}}, only()},
         });
}

TEST(FallingObject, TheLandingCallsA1FollowsTheParameter) {
    struct Case {
        u8 parameter;
        s32 a1;
    };
    // a1 is 2 * (1 - parameter) cut to a signed byte. 0x40 gives 2 * -63 = -126, 0x41 gives -128,
    // the lowest value a signed byte holds, and 0x81 gives -256, whose low byte is 0.
    for (const Case c : std::vector<Case>{{2, -2}, {1, 0}, {0, 2}, {0x81, 0}, {0x40, -126}, {0x41, -128}}) {
        SCOPED_TRACE(c.parameter);
        // A count of 1 makes this run land whatever the heights are, so y and stop_height need no
        // values.
        play({"stage-j-01",
              falling_behaviour,
              {self},
              in_phase(1) + Values{{spawn_parameter_03, c.parameter}, {run_counter, 1}}},
             {{"lands", {}, {}, {etc, {resident_80074590, 140, c.a1, 0}, etc}}});
    }
}

TEST(FallingObject, WaitsAfterLandingAndRetires) {
    // Landing leaves a count of 7, so the object stays for seven more runs, and the seventh marks
    // it for retirement. resident_8007778C is still called on each of them, including the last.
    play({"stage-j-01 stage-j-04", falling_behaviour, {self}, in_phase(2)},
         {
             {"counting",
              {run_counter, 2},
              {},
              {{resident_8007778C, self, with({ra, 0x80118C3C})}},
              only({run_counter, 1})},
             {"the hold flag does not stop it",
              {{run_counter, 2}, {hold_flag_byte, 1}},
              {},
              {{resident_8007778C, self}},
              only({run_counter, 1})},
             {"the wait is out",
              {run_counter, 1},
              {},
              {{resident_8007778C, self}},
              only({{run_counter, 0}, {kind_active_byte, 2}, {main_state, 2}})},
             {"another phase", {phase, 3}, {}, {}, only()},
         });
    // State 2 does nothing but move on to 3. State 3 passes the record to resident_8007A624 and
    // keeps its state, so the call repeats for as long as the behaviour is run.
    play({"stage-j-01 stage-j-04", falling_behaviour, {self}},
         {
             {"retiring", {main_state, 2}, {}, {}, only({main_state, 3})},
             {"handed to resident_8007A624 on every run",
              {main_state, 3},
              {},
              {{resident_8007A624, self, with({ra, 0x80118C78})}},
              only()},
             {"another state", {main_state, 4}, {}, {}, only()},
         });
}

/// resident_80048894 leaves the probe angle, the probe height and a reading at 0x1F8001A2 that tells where it probed.
Answers probing(s16 angle, s16 x, s16 z) {
    // The answer is worked out at each call from the x and z then in the record. It can tell the
    // probes apart only because the placement moves the object itself to each probing point.
    return {resident_80048894, [=](Machine& m) {
                const s16 px = s16(m[self.s16(0x2E)]), pz = s16(m[self.s16(0x36)]);
                m.set(probe_angle, angle);
                m.set(probe_height, 3000);
                // At angle 0 the probe at x 528 reads 11 and the one at 272 reads 22, so readings
                // stored the wrong way round would show in the companion record.
                m.set(probe_reading, px == x && pz == z ? 0 : (px > x || pz < z) ? 11 : 22);
            }};
}

// Byte 0x2A gets a nonzero value so that its copies in the object and the companion record can be
// seen.
Values main_actor_at(s16 x, s16 y, s16 z) {
    return {{main.s16(0x2E), x}, {main.s16(0x32), y}, {main.s16(0x36), z}, {main.u8(0x2A), 7}};
}

// The fractional halves of the position are the object's own and stay.
const Values fractions{{self.u16(0x2C), 0xABCD}, {self.u16(0x34), 0x1234}, {phase, 0}};
// y is the main actor's 1000 less 2600, and stop_height is the probed 3000 less 50. From -1600 to
// 2950 is 4550, or 35 steps of 130, so such a fall reaches the stop height before its 50 runs are
// out.
const Values placed{{run_counter, 50}, {kind_active_byte, 1}, {phase, 1},         {self.s16(0x2E), 400},
                    {y, -1600},        {self.s16(0x36), 900}, {self.u8(0x2A), 7}, {stop_height, 2950}};

TEST(FallingObjectPlacement, StandsAtTheMainActorLess2600InYAndProbesAroundThePoint) {
    // The two records point at each other through offset 0x10. The companion keeps the probed
    // height itself, 3000, without the 50 taken off for the object. Its angle at 0x4A is left out
    // here because it differs by row.
    const Values companion{{companion_record.u32(0x10), self}, {companion_record.u16(0x48), 0},
                           {companion_record.u16(0x4E), 3000}, {companion_record.u8(0x2A), 7},
                           {companion_record.u16(0x4C), 11},   {companion_record.u16(0x32), 22}};
    // The x offset is the cosine >> 5 and the z offset the negated sine >> 5, with 4096 standing
    // for one: angle 0 gives 128 and 0. The second probe takes the same offsets with the opposite
    // sign. The object must be put back afterwards, hence the last two stores of 400 and 900. If
    // resident_800310F4 answers 0, that 0 is stored and the placement ends without the two outer
    // probes.
    play({"stage-j-01 stage-j-04",
          place_at_main_actor,
          {self},
          fractions + main_actor_at(400, 1000, 900),
          {{resident_800310F4, companion_record}}},
         {
             {.name = "angle 0: along x",
              .answers = probing(0, 400, 900),
              .calls =
                  {{resident_80048894, self,
                    with({{self.s16(0x2E), 400}, {y, -1600}, {self.s16(0x36), 900}, {ra, 0x80118938}})},
                   {resident_800310F4, 2826, 0, with({ra, 0x80118954})},
                   {math::cos, 0},
                   {math::sin, 0},
                   {resident_80048894, self, with({{self.s16(0x2E), 528}, {self.s16(0x36), 900}, {ra, 0x801189E8}})},
                   {resident_80048894, self, with({{self.s16(0x2E), 272}, {self.s16(0x36), 900}, {ra, 0x80118A18}})}},
              .holds = only(fractions + placed + companion
                            + Values{{self.u32(0x10), companion_record}, {companion_record.u16(0x4A), 0}, {phase, 1}}),
              .stores = {{run_counter, 50},
                         {kind_active_byte, 1},
                         {phase, 1},
                         {self.s16(0x2E), 400},
                         {y, -1600},
                         {self.s16(0x36), 900},
                         {self.u8(0x2A), 7},
                         {stop_height, 2950},
                         {self.u32(0x10), companion_record},
                         {companion_record.u32(0x10), self},
                         {companion_record.u16(0x48), 0},
                         {companion_record.u16(0x4E), 3000},
                         {companion_record.u16(0x4A), 0},
                         {companion_record.u8(0x2A), 7},
                         {self.s16(0x2E), 528},
                         {self.s16(0x36), 900},
                         {companion_record.u16(0x4C), 11},
                         {self.s16(0x2E), 272},
                         {self.s16(0x36), 900},
                         {companion_record.u16(0x32), 22},
                         {self.s16(0x2E), 400},
                         {self.s16(0x36), 900}}},
             {.name = "angle 1024: the forward probe is at lower z",
              .answers = probing(1024, 400, 900),
              .calls = {etc,
                        {resident_80048894, self, with({{self.s16(0x2E), 400}, {self.s16(0x36), 772}})},
                        {resident_80048894, self, with({{self.s16(0x2E), 400}, {self.s16(0x36), 1028}})}},
              .holds =
                  companion + Values{{companion_record.u16(0x4A), 1024}, {self.s16(0x2E), 400}, {self.s16(0x36), 900}}},
             // The angle is read signed: at -1024 the forward probe is at higher z.
             {.name = "angle -1024",
              .answers = probing(-1024, 400, 900),
              .calls = {etc,
                        {math::cos, -1024},
                        {math::sin, -1024},
                        {resident_80048894, self, with({{self.s16(0x2E), 400}, {self.s16(0x36), 1028}})},
                        {resident_80048894, self, with({{self.s16(0x2E), 400}, {self.s16(0x36), 772}})}},
              .holds = {{companion_record.u16(0x4A), 0xFC00}}},
             // Both offsets round toward minus infinity, and the sine's is negated before its shift: cosine -4001
             // gives -126, sine 100 gives -4 (-3 if negated after).
             {.name = "offsets that do not divide evenly",
              .answers = Answers{probing(300, 400, 900), {math::cos, u32(-4001)}, {math::sin, 100}},
              .calls =
                  {etc,
                   {resident_80048894, self, with({{self.s16(0x2E), 274}, {self.s16(0x36), 896}, {ra, 0x801189E8}})},
                   {resident_80048894, self, with({{self.s16(0x2E), 526}, {self.s16(0x36), 904}, {ra, 0x80118A18}})}},
              .holds = {{self.s16(0x2E), 400}, {self.s16(0x36), 900}}},
             {.name = "no companion record: the object falls all the same",
              .answers = Answers{probing(0, 400, 900), {resident_800310F4, 0}},
              .calls = {{resident_80048894, self}, {resident_800310F4, 2826, 0}},
              .holds = only(fractions + placed + Values{{self.u32(0x10), 0}}),
              .stores = {{run_counter, 50},
                         {kind_active_byte, 1},
                         {phase, 1},
                         {self.s16(0x2E), 400},
                         {y, -1600},
                         {self.s16(0x36), 900},
                         {self.u8(0x2A), 7},
                         {stop_height, 2950},
                         {self.u32(0x10), 0}}},
         });
}

TEST(FallingObjectLanding, SetsOffFourEffectsAtThePosition) {
    // Each x, y and z takes four bytes with its fractional half first, so the position starts at
    // 0x2C although whole x is at 0x2E.
    const Address at = self + 0x2C;
    // The calls get the address of the position inside the record. Their answer, 0x99, comes back
    // as the routine's own result, and no memory changes.
    play({"stage-j-01 stage-j-04", set_off_landing_effects, {self}},
         {{"landing",
           {},
           {resident_8003116C, 0x99},
           {{resident_8003116C, 2821, at, -30, with({ra, 0x80118D00})},
            {resident_8003116C, 2821, at, -30, with({ra, 0x80118D10})},
            {resident_8003116C, 2825, at, -40, with({ra, 0x80118D20})},
            {resident_8003116C, 2827, at, 0, with({ra, 0x80118D30})}},
           only(),
           0x99}});
}

}  // namespace
}  // namespace test
