/*
 * Follows an object through its whole life: set-up, hold, release, stop, turn, flight back and
 * arrival. The driver picks its branch by the life byte and, while the object runs, calls the
 * state routine. That routine jumps through a state table to a state body, then makes the anchor
 * check against the current actor, then takes a flight step, each of which can end or change what
 * follows. The tests enter the driver, the state routine and the stop step separately, with the
 * routines below them answered by the machine, so most rows check calls as well as stored fields.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), current = record(1), coordinates = record(2);
// The resident_ routines, the launch routine and has_arrived are never entered as subjects here.
// They appear as expected calls, and answers are given where their result or output decides the
// path.
constexpr Address common_object_set_up = 0x8010D394, resident_8007778C = 0x8007778C, state_routine = 0x8010C448,
                  resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624, launch_returning_object = 0x8010C198,
                  take_stop_step = 0x8010C2F4, has_arrived = 0x8010C0A8, resident_800844C0 = 0x800844C0,
                  resident_80074590 = 0x80074590, resident_80069948 = 0x80069948, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_800495DC = 0x800495DC, resident_80031470 = 0x80031470,
                  resident_800782B0 = 0x800782B0;
// Three bytes steer the object at different levels: life chooses the driver's branch, state_byte
// the state body, and stop_sub_state the step within the stop. The 16-bit fields are stored
// unsigned here, but speed and pitch are read as signed, which several rows depend on.
constexpr Place kind_active = self.u8(0), variant = self.u8(3), life = self.u8(4), state_byte = self.u8(6),
                stop_sub_state = self.u8(7), contact_state = self.u8(0x2B), stop_countdown = self.u16(0x40),
                speed = self.u16(0x44), mode = self.u16(0x66), pitch = self.u16(0x6A), homing_flag = self.u16(0x72),
                object_end_flag = mem.u16(0x1F800266);

TEST(ReturningObject, DriverRunsTheLifecycle) {
    // The order is fixed: resident_8007778C runs before the state routine on each running call.
    const Calls run{{resident_8007778C, self}, {state_routine, self}};
    // The 0xEE fill covers + 0x66 to + 0x6D, so the zeros and the 0x345 copied from + 0x56 must
    // really be written. Set-up leaves state_byte at 7 and stop_sub_state at 5, since only() lists
    // neither. Variant 0 skips the call of resident_80051844. Life 2 and 3 take the same ending,
    // and from 4 up nothing is called or stored.
    play({"stage-h-01", 0x8010D738, {self}},
         {
             {.name = "set-up, then the first run in the same call",
              .given = {{life, 0},
                        {variant, 2},
                        {self.u16(0x56), 0x345},
                        fill(self + 0x66, 8, 0xEE),
                        {mem.u8(0x8011A9E6), 9},
                        {state_byte, 7},
                        {stop_sub_state, 5}},
              .calls = {{common_object_set_up, self}, run, {resident_80051844, self}},
              .holds = only({{mode, 0},
                             {self.u16(0x68), 0x345},
                             {pitch, 0},
                             {self.u16(0x6C), 0},
                             {life, 1},
                             {kind_active, 2},
                             {self.u16(0x76), 9}}),
              .stores = {{self.u16(0x68), 0x345},
                         {life, 1},
                         {mode, 0},
                         {pitch, 0},
                         {self.u16(0x6C), 0},
                         {kind_active, 2},
                         {self.u16(0x76), 9}}},
             {"running, variant 0", {life, 1}, {}, run, only()},
             {"running, other variant", {{life, 1}, {variant, 1}}, {}, {run, {resident_80051844, self}}, only()},
             {"arrived", {life, 2}, {}, {{resident_8007A624, self}}, only({object_end_flag, 1})},
             {"ended by the anchor check", {life, 3}, {}, {{resident_8007A624, self}}, only({object_end_flag, 1})},
             {"inert from 4", {life, 4}, {}, {}, only()},
             {"inert up to 255", {life, 255}, {}, {}, only()},
         });
}

TEST(ReturningObject, StopSubStatesCountDownAndSlow) {
    // Sub-state 2 ends when the countdown reaches 0 after the decrement, so a start at 0 wraps to
    // 0xFFFF and goes on. Its two exits lie four bytes apart: at 0x8010C370 v0 is already 3, while
    // at 0x8010C36C it is still 2 and has yet to be raised. Sub-state 3 takes 10 off the speed
    // each time. Variant 0 ends below 0 and the others below 70, so 80 goes on as 70 but 79 ends
    // at 69. The end stores state 5, one above the 4 given.
    play({"stage-h-01", take_stop_step, {self}, {{state_byte, 4}, {self.u16(0x76), 10}}},
         {
             {.name = "sub-state 0 runs on through sub-state 1 in one call",
              .given = {stop_sub_state, 0},
              .holds = only({{stop_sub_state, 2}, {mode, 3}, {stop_countdown, 1}}),
              .stores = {{stop_sub_state, 1}, {mode, 3}, {stop_countdown, 1}, {stop_sub_state, 2}}},
             {"sub-state 0 with a contact: state 8, speed 0",
              {{stop_sub_state, 0}, {contact_state, 1}, {speed, 300}, {stop_countdown, 7}},
              {},
              {},
              only({{stop_sub_state, 1}, {mode, 3}, {state_byte, 8}, {speed, 0}})},
             {"sub-state 1 with a contact: the countdown stays",
              {{stop_sub_state, 1}, {contact_state, 1}, {speed, 300}, {stop_countdown, 7}},
              {},
              {},
              only({{state_byte, 8}, {speed, 0}})},
             {"the countdown from 0 wraps",
              {{stop_sub_state, 2}, {stop_countdown, 0}},
              {},
              {},
              only({stop_countdown, 0xFFFF})},
             {.name = "the countdown's last count: the host stores the raised sub-state",
              .given = {{stop_sub_state, 2}, {stop_countdown, 1}},
              .holds = only({{stop_countdown, 0}, {v0, 3}}),
              .exit = 0x8010C370},
             {.name = "counting down with a contact: speed 0, the host raises the sub-state",
              .given = {{stop_sub_state, 2}, {contact_state, 1}, {speed, 5}, {stop_countdown, 9}},
              .holds = only({{speed, 0}, {v0, 2}}),
              .exit = 0x8010C36C},
             {"variant 0, down to exactly 0: the stop goes on",
              {{stop_sub_state, 3}, {speed, 10}},
              {},
              {},
              only({speed, 0})},
             {.name = "variant 0, below 0: the end of the stop",
              .given = {{stop_sub_state, 3}, {speed, 9}},
              .holds = only({{speed, 0}, {kind_active, 2}, {state_byte, 5}}),
              .stores = {{speed, 0xFFFF}, {speed, 0}, {kind_active, 2}, {state_byte, 5}}},
             {"variant 0, bit 15 set: the end of the stop",
              {{stop_sub_state, 3}, {speed, 0x9010}},
              {},
              {},
              only({{speed, 0}, {kind_active, 2}, {state_byte, 5}})},
             {"other variant at 70: the stop goes on",
              {{stop_sub_state, 3}, {variant, 1}, {speed, 80}},
              {},
              {},
              only({speed, 70})},
             {"other variant at 69: the end of the stop",
              {{stop_sub_state, 3}, {variant, 1}, {speed, 79}},
              {},
              {},
              only({{speed, 0}, {kind_active, 2}, {state_byte, 5}})},
             {.name = "running down with a contact: the speed step taken, then the end of the stop",
              .given = {{stop_sub_state, 3}, {variant, 1}, {speed, 200}, {contact_state, 1}},
              .holds = only({{speed, 0}, {kind_active, 2}, {state_byte, 5}}),
              .stores = {{speed, 190}, {speed, 0}, {kind_active, 2}, {state_byte, 5}}},
             {"sub-state 4 and above do nothing", {{stop_sub_state, 4}, {contact_state, 1}}, {}, {}, only()},
         });
}

// The state table is overlay data; here it sends states 0 to 5 to the six state bodies in order and 6 to 8 straight to
// the anchor check.
const Values at_current_actor{
    {mem.u32(0x1F80024C), current},
    {current.u16(4), 0x0501},
    {current.u32(0xE4), coordinates},
    {mem.u32(0x80108FDC),
     {0x8010C4A8, 0x8010C4BC, 0x8010C578, 0x8010C6A0, 0x8010C6B0, 0x8010C71C, 0x8010C804, 0x8010C804, 0x8010C804}},
    {coordinates.u16(0x2C), 1000},
    {coordinates.u16(0x30), 2000},
    {coordinates.u16(0x34), 3000},
    {self.u32(0x2C), 0x1234ABCD}};
// The turned offset comes back through scratchpad memory, not as a result. Added to the coordinate
// record's (1000, 2000, 3000), it gives the (1005, 1993, 3009) that the placing rows expect.
const Answers turned{{resident_800844C0, sets({mem.s16(0x1F8000C8), {5, -7, 9}}, 0)}};

TEST(ReturningObject, HoldAndReleasePlaceItAtTheCoordinateRecord) {
    // Positions are 32-bit words with the whole part in the high half. Placing writes only that
    // half, so the fraction 0xABCD at + 0x2C must survive.
    const Values placed{
        {self.u16(0x2E), 1005}, {self.u16(0x2C), 0xABCD}, {self.u16(0x32), 1993}, {self.u16(0x36), 3009}};
    // The first call's answer can settle the matter: a negative one is a hit and resident_800495DC
    // is then not asked. Otherwise a non-zero answer from resident_800495DC makes the hit.
    const Calls check_contact{{resident_8004766C, self, 9}, {resident_80049760, self}};
    // Hold and release both place the object, so it follows the coordinate record up to the moment
    // it is let go. Release stores state 3 and clears stop_sub_state from 3 to 0, so the stop
    // starts from its beginning. It then goes on to the flight step in the same call, which is why
    // sine, cosine and a second contact check follow the first.
    play({"stage-h-01", state_routine, {self}, at_current_actor, turned},
         {
             {"launch: the launch routine, then the next state",
              {state_byte, 0},
              {},
              {{launch_returning_object, self}},
              only({state_byte, 1})},
             {"hold, variant 0: -180 along the coordinate record's y",
              {state_byte, 1},
              {},
              {{resident_800844C0, coordinates + 0x18, halves({0, -180, 0}), 0x1F8000C8},
               {resident_80074590, 11, -3, 20},
               {resident_80069948, self}},
              only(placed
                   + Values{{kind_active, 1},
                            {state_byte, 2},
                            {mem.s16(0x1F8000C0), {0, -180, 0}},
                            {mem.s16(0x1F8000C8), any},
                            {mem.s16(0x1F8000CA), any},
                            {mem.s16(0x1F8000CC), any}})},
             {"hold, other variant: -60",
              {{state_byte, 1}, {variant, 4}},
              {},
              {{resident_800844C0, any, halves({0, -60, 0})}, etc}},
             {.name = "release: placed, the stop reset, nothing met, and flown at once",
              .given = {{state_byte, 2}, {stop_sub_state, 3}},
              .calls = {{resident_800844C0, coordinates + 0x18, halves({0, -180, 0}), 0x1F8000C8},
                        check_contact,
                        {resident_800495DC, self, 0, 0},
                        {math::sin, 0},
                        {math::cos, 0},
                        {resident_8004766C, self, 0},
                        etc},
              .holds = placed + Values{{stop_sub_state, 0}, {state_byte, 3}, {kind_active, 0}, {contact_state, 0}}},
             {.name = "release, a hit: +0 = 2 and the contact state 2, and the calls of resident_80074590 and "
                      "resident_80031470",
              .given = {{state_byte, 2}, {stop_sub_state, 3}},
              .answers = {{resident_800495DC, 1}},
              .calls = {etc,
                        check_contact,
                        {resident_800495DC, self, 0, 0},
                        {resident_80074590, 14, 0, 0},
                        {resident_80031470, 2, self + 0x2C, 0, self + 0x68},
                        etc},
              .holds = {{stop_sub_state, 0}, {state_byte, 3}, {kind_active, 2}, {contact_state, 2}}},
             {.name = "release, v0 negative: a hit without resident_800495DC",
              .given = {{state_byte, 2}, {stop_sub_state, 3}},
              .answers = {{resident_8004766C, -1}},
              .calls = {etc,
                        check_contact,
                        {resident_80074590, 14, 0, 0},
                        {resident_80031470, 2, self + 0x2C, 0, self + 0x68},
                        etc},
              .holds = {{kind_active, 2}, {contact_state, 2}}},
         });
}

TEST(ReturningObject, StateTableJumpsThroughTheHost) {
    Machine machine("stage-h-01");
    const Record object = machine.record(), actor = machine.record();
    // The actor word 0x0501 passes the anchor check, and sub-state 4 makes the stop body do
    // nothing, so the jump is all that these calls show. The first table word sends state 0 to the
    // stop body, which proves that the table decides and not the state number.
    machine.given({{mem.u32(0x1F80024C), actor},
                   {actor.u16(4), 0x0501},
                   {mem.u32(0x80108FDC), {0x8010C6A0, 0x80012340}},
                   {object.u8(7), 4}});
    machine.call(state_routine, object);  // the stop body, a word of the body itself
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8010C6A0});
    // State 1 now reads the second table word. As no body is known at that address, the run has to
    // leave through it.
    machine.given({object.u8(6), 1});
    machine.call(state_routine, object);  // a word that no body holds
    EXPECT_EQ(machine.exit(), 0x80012340u);
}

TEST(ReturningObject, AnchorCheckEndsItAtOnce) {
    // The check needs both bytes of the actor's word at + 4 to match 0x0501: 0x0502 fails on the
    // low byte and 0x0101 on the high one. It comes after the state body, so the launch still
    // happens and state 1 is stored, but before the flight step, so a speed of 100 moves nothing.
    // Life 3 sends the driver's next call to its ending.
    play(
        {"stage-h-01", state_routine, {self}, at_current_actor + Values{{current.u16(4), 0x0502}}},
        {
            {"in state 0",
             {state_byte, 0},
             {},
             {{launch_returning_object, self}},
             only({{state_byte, 1}, {kind_active, 2}, {life, 3}})},
            {"in flight: no flight step", {{state_byte, 6}, {speed, 100}}, {}, {}, only({{kind_active, 2}, {life, 3}})},
            {"the other byte counts too",
             {{state_byte, 6}, {current.u16(4), 0x0101}},
             {},
             {},
             only({{kind_active, 2}, {life, 3}})},
        });
}

TEST(ReturningObject, FreeFlightFollowsPitchAndFactors) {
    // State 9 lies past the states that have bodies, so what a row shows comes from the flight
    // step alone.
    const Values flying = at_current_actor + Values{{state_byte, 9},           {speed, 16},
                                                    {self.s16(0x48), 3},       {self.s16(0x4C), -2},
                                                    {self.u32(0x30), 0x10000}, {self.u32(0x34), 0x20000}};
    // With 4096 standing for 1, speed 16 at a sine of 2048 climbs 8 whole units: 16 * 2048 * 16 =
    // 0x80000. The factors at + 0x48 and + 0x4C scale the cosine directly, so 3 * -1024 takes 3072
    // off x and -2 * -1024 adds 2048 to z. Bit 0 of + 0x46 swaps the pitch for 2048 minus the
    // pitch, read signed: 0xF000 is -4096 and gives 6144.
    play(
        {"stage-h-01", state_routine, {self}, flying, {{math::sin, 2048}, {math::cos, -1024}}},
        {
            {.name = "state 9 runs no state body and flies",
             .given = {pitch, 0x123},
             .calls = {{math::sin, 0x123},
                       {math::cos, 0x123},
                       {resident_8004766C, self, 2048},
                       {resident_80049760, self},
                       {resident_800495DC, self, 0, 0}},
             .holds = only(
                 {{self.u32(0x30), 0x90000}, {self.u32(0x2C), 0x1234ABCD - 3072}, {self.u32(0x34), 0x20000 + 2048}})},
            {"bit 0 of +0x46, pitch 0: 2048", {{pitch, 0}, {self.u8(0x46), 1}}, {}, {{math::sin, 2048}, etc}},
            {"bit 0 of +0x46, pitch 3072: -1024", {{pitch, 3072}, {self.u8(0x46), 1}}, {}, {{math::sin, -1024}, etc}},
            {"bit 0 of +0x46, pitch 0xF000: 6144", {{pitch, 0xF000}, {self.u8(0x46), 1}}, {}, {{math::sin, 6144}, etc}},
            {"bit 0 clear, pitch 0xF000: -4096", {pitch, 0xF000}, {}, {{math::sin, -4096}, etc}},
            {.name = "speed 0 stays put and still runs the contact check",
             .given = {{speed, 0}, {pitch, 0}},
             .answers = {{resident_800495DC, 1}},
             .calls = {etc,
                       {resident_800495DC, self, 0, 0},
                       {resident_80074590, 14, 0, 0},
                       {resident_80031470, 2, self + 0x2C, 0, self + 0x68}},
             .holds = only({{kind_active, 2}, {contact_state, 2}})},
        });
}

TEST(ReturningObject, TurnLowersThePitchAndBuildsSpeed) {
    // The turn takes 1344 off the pitch, 2000 to 656, and adds 40 to the speed. Below 61 the state
    // goes up by one to 5; from 61 it goes up twice to 6 and the countdown is cleared. The
    // comparison is signed: 0x7FF0 + 40 is 0x8018, which reads as negative and so stays at state
    // 5.
    play({"stage-h-01",
          state_routine,
          {self},
          at_current_actor + Values{{state_byte, 4}, {pitch, 2000}, {stop_countdown, 7}}},
         {
             {"speed 20 reaches 60: one step",
              {speed, 20},
              {},
              {etc},
              {{pitch, 656}, {mode, 2}, {speed, 60}, {state_byte, 5}, {stop_countdown, 7}}},
             {"speed 21 reaches 61: a second step",
              {speed, 21},
              {},
              {etc},
              {{pitch, 656}, {mode, 2}, {speed, 61}, {state_byte, 6}, {stop_countdown, 0}}},
             {"a sum that reads negative is below 61", {speed, 0x7FF0}, {}, {etc}, {{speed, 0x8018}, {state_byte, 5}}},
         });
}

TEST(ReturningObject, HomingSteersBackToTheCoordinateRecord) {
    // The object stands 60, 150 and 240 short of the target (1000, 2000, 3000) in x, y and z.
    // These three differences feed the aiming sums.
    const Values homing_in = at_current_actor
                             + Values{{state_byte, 5},
                                      {self.u16(0x68), 0x100},
                                      {self.u16(0x2E), 940},
                                      {self.u16(0x32), 1850},
                                      {self.u16(0x36), 2760}};
    const Answers aimed{{resident_800782B0, 0x456}, {math::cos, 2048}, {math::sin, 1024}, {math::atan2, 0x321}};
    // The heading at + 0x68 is negated to project the x and z differences onto it: (60 * 2048 +
    // 240 * 1024) >> 12 = 90. The new pitch is then the arctangent of 150 over 90. has_arrived is
    // asked only after the aim and the speed are stored.
    const Calls steered{{resident_800782B0, self + 0x2C, 1000, 3000},
                        {math::cos, -0x100},
                        {math::sin, -0x100},
                        {math::atan2, 150, (60 * 2048 + 240 * 1024) >> 12},
                        {has_arrived, self}};
    // Each step adds 50 to the speed and caps it at 420. The uncapped sum is stored first, so 371
    // shows as 421 and then 420. The cap compares signed, so 0x7FF0 + 50 = 0x8022 passes under it.
    // In the arrival row the actor word 0 would fail the anchor check and store life 3; life 1,
    // raised from 0, shows that arrival returns before it.
    play({"stage-h-01", state_routine, {self}, homing_in, aimed},
         {
             {"speed 370 reaches 420 and stays",
              {speed, 370},
              {},
              {steered, etc},
              {{homing_flag, 1}, {self.u16(0x74), 0x456}, {pitch, 0x321}, {speed, 420}, {state_byte, 5}}},
             {.name = "speed 371 is stored as 420",
              .given = {speed, 371},
              .calls = {steered, etc},
              .holds = {{speed, 420}},
              .stores = {{homing_flag, 1},
                         {self.u16(0x74), 0x456},
                         {pitch, 0x321},
                         {speed, 421},
                         {speed, 420},
                         {self.u32(0x30), any},
                         {self.u32(0x2C), any},
                         {self.u32(0x34), any}}},
             {"a sum that reads negative is not clamped", {speed, 0x7FF0}, {}, {steered, etc}, {{speed, 0x8022}}},
             {"the target is read signed",
              {{speed, 0}, {coordinates.u16(0x2C), 0xFC18}, {coordinates.u16(0x30), 0xFF00}},
              {},
              {{resident_800782B0, self + 0x2C, -1000, 3000},
               etc,
               {math::atan2, -256 - 1850, (-1940 * 2048 + 240 * 1024) >> 12},
               etc}},
             {.name = "arrival: +0 = 2 and the lifecycle raised, with no anchor check and no flight step",
              .given = {{speed, 10}, {current.u16(4), 0}},
              .answers = {{has_arrived, 1}},
              .calls = steered,
              .holds = only({{homing_flag, 1},
                             {self.u16(0x74), 0x456},
                             {pitch, 0x321},
                             {speed, 60},
                             {kind_active, 2},
                             {life, 1}})},
         });
}

TEST(ReturningObject, ArrivalReadsTheLifecycleBeforeItStoresByte0) {
    const Values homing_in = at_current_actor + Values{{state_byte, 5}, {speed, 10}, {life, 1}};
    // Only the order of the accesses is held here: life is loaded, byte 0 is stored, and then the
    // raised life is stored. Life goes from 1 to 2, the value that the driver treats as arrived.
    play({"stage-h-01", state_routine, {self}, homing_in, {{has_arrived, 1}}},
         {{.name = "arrival", .accesses = {etc, has_arrived, load(life), store(kind_active, 2), store(life, 2), etc}}});
}

TEST(ReturningObject, HomingFlightTakesTheAbsoluteCosineTerm) {
    const Values homing_back =
        at_current_actor + Values{{state_byte, 6}, {homing_flag, 1},    {self.u16(0x74), 0x200}, {pitch, 0x80},
                                  {speed, 32},     {self.u32(0x30), 0}, {self.u32(0x34), 0}};
    // The climb is 32 * 100 * 16 = 51200. The level part is 32 * -512, made positive as 16384, so
    // the object keeps moving along the heading at + 0x74 even when the pitch points backwards. x
    // gains 16384 * 2048 >> 8 = 131072, or two whole units. z takes the sine with its sign turned,
    // so -1024 adds 65536, one unit.
    play({"stage-h-01", state_routine, {self}, homing_back, {{math::sin, {100, -1024}}, {math::cos, {-512, 2048}}}},
         {
             {"a negative cosine term turns positive; no contact check",
              {},
              {},
              {{math::sin, 0x80}, {math::cos, 0x80}, {math::cos, 0x200}, {math::sin, 0x200}},
              only({{self.u32(0x30), 51200}, {self.u32(0x2C), 0x1234ABCD + 131072}, {self.u32(0x34), 65536}})},
         });
}

}  // namespace
}  // namespace test
