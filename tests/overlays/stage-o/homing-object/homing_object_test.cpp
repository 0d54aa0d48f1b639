/*
 * Drives one object's state machine a call at a time and checks the calls, stores and fields of
 * each state. The main state goes from set-up (0) through the run (1) and release (2) to the end
 * (3). Within the run a sub-state goes from accelerating (0) to homing (1), testing the position
 * (2) and holding (3). The object shares its heading source, reference position and end flags with
 * the rest of the program through fixed addresses, and in the last two sub-states it also changes
 * the main actor. The pitch turn, a listed call in the homing test, is tested by itself at the
 * end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// The main actor lies at a fixed address, so its position at +0x2C is 0x800E7EAC, the second
// argument expected by the position test below.
constexpr Record main_actor{0x800E7E80};
constexpr Address run_homing_object = 0x8011845C, turn_toward_reference = 0x8011836C, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_800310F4 = 0x800310F4, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_atan2 = 0x80085690, resident_angle_approach = 0x800776F8,
                  resident_8006CEC4 = 0x8006CEC4, resident_80022D08 = 0x80022D08, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624;
// Several fields serve more than one state: the timer and the press counter are used both while
// testing the position and while holding, and the speed carries over from accelerating to homing.
// Bytes +4 and +5 are the two state numbers, so a wrong width here would overwrite one with the
// other.
constexpr Place kind_active_byte = self.u8(0), main_state = self.u8(4), run_sub_state = self.u8(5),
                companion_record = self.u32(0x10), byte_2B = self.u8(0x2B), call_timer = self.u16(0x40),
                press_counter = self.u16(0x42), speed = self.s16(0x44), heading = self.u16(0x56),
                heading_copy = self.u16(0x60), lifetime = self.u16(0x62), pitch = self.s16(0x64),
                live_record_count = mem.u8(0x1F80025B), end_objects_flag = mem.u8(0x1F800259),
                progress_800BF80D = mem.u8(0x800BF80D), progress_800BF809 = mem.u8(0x800BF809),
                heading_source = mem.u16(0x1F8001A0), pad_buttons = mem.u16(0x800E7E68),
                main_speed = main_actor.s16(0x44), main_byte_164 = main_actor.u8(0x164),
                main_byte_2B = main_actor.u8(0x2B);

// A lifetime of 100 keeps the run from expiring in rows about something else; one ordinary call
// leaves it at 99.
const Values running{{main_state, 1}, {lifetime, 100}};
// This call ends an ordinary run step, and it is still made when a flag ends or suspends the run.
// The call on which the lifetime runs out leaves without it.
const Calls closing{{resident_8007778C, self}};

// Release and end take separate calls. State 2 passes its own number to the companion, if there is
// one, and moves to 3; state 3 makes the resident call and lowers the shared count. That count is
// a byte with no test for 0, so 0 - 1 is stored as 255. States above 3 must leave the record as it
// is.
TEST(HomingObject, MainStatesPast3DoNothingAndTheLastTwoReleaseAndEnd) {
    play({"stage-o-06", run_homing_object, {self}, {fill(self, 0x100, 0xEE), {companion.u8(4), 1}}},
         {
             {"main state 4", {main_state, 4}, {}, {}, only()},
             {"main state 0xFF", {main_state, 0xFF}, {}, {}, only()},
             {"release tells the companion",
              {{main_state, 2}, {companion_record, companion}},
              {},
              {},
              only({{companion.u8(4), 2}, {main_state, 3}})},
             {"release with no companion", {{main_state, 2}, {companion_record, 0}}, {}, {}, only({main_state, 3})},
             {"the end lowers the count",
              {{main_state, 3}, {live_record_count, 2}},
              {},
              {{resident_8007A624, self}},
              only({live_record_count, 1})},
             {"the count is a byte",
              {{main_state, 3}, {live_record_count, 0}},
              {},
              {{resident_8007A624, self}},
              only({live_record_count, 255})},
         });
}

// The three extra arguments go on unchanged to the first resident call, and its answer decides the
// rest. Nonzero sets main state 1 before the next call is made, then fills in speed, headings and
// pitch and links the companion. An answer of 0 sets main state 3, which skips release, as no
// companion has been linked yet. A missing companion does not stop the set-up: the link is 0 and
// the run starts.
TEST(HomingObject, SetUpLinksACompanionAndStartsFromTheSourceHeading) {
    // Filling the record with 0xEE makes the stores of 0 visible. +0xBE has to be cleared again
    // after the fill, or the first row would get pitch 2048.
    const Values given{fill(self, 0x100, 0xEE), {main_state, 0}, {heading_source, 0x345}, {self.u8(0xBE), 0}};
    // These stores come before the first resident call, so they appear even in the row where that
    // call answers 0.
    const Values fields{{self.u8(0x0B), 0xFF}, {self.u8(0x0D), 1}, {self.u8(0x29), 0}, {self.u8(0x5F), 0}, {byte_2B, 0},
                        {self.u8(0x5E), 0},    {self.u8(0xBF), 0}, {lifetime, 300},    {press_counter, 0}};
    play({"stage-o-06",
          run_homing_object,
          {self, 0x11, 0x22, 0x33},
          given,
          {{resident_8004766C, 1}, {resident_800310F4, companion}}},
         {
             {.name = "every store, in order",
              .calls = {{resident_8004766C, self, 0x11, 0x22, 0x33},
                        {resident_80049760, self, with({{main_state, 1}})},
                        {resident_800310F4, 3329, 0}},
              .stores = fields
                        + Values{{main_state, 1},
                                 {speed, 256},
                                 {heading_copy, 0x345},
                                 {heading, 0x345},
                                 {pitch, 0},
                                 {self.u16(0x80), {80, 160, 80, 160}},
                                 {companion_record, companion},
                                 {companion.u32(0x10), self}}},
             {.name = "any nonzero +0xBE gives pitch 2048", .given = {self.u8(0xBE), 0x40}, .holds = {pitch, 2048}},
             {.name = "no companion",
              .answers = {resident_800310F4, 0},
              .holds = {{companion_record, 0}, {main_state, 1}}},
             {.name = "resident_8004766C answers 0: it ends",
              .answers = {resident_8004766C, 0},
              .calls = {{resident_8004766C, self}},
              .stores = fields + Values{{main_state, 3}}},
         });
}

// The flags are tested before the lifetime is counted, so those rows leave it at 100. The first
// two flags end the run, while 0x800BF809 just holds it still for the call. A lifetime of 1 drops
// to 0 and ends the run in that same call, before any sub-state runs.
TEST(HomingObject, FlagsAndTheLifetimeEndTheRun) {
    play({"stage-o-06", run_homing_object, {self}, running + Values{{run_sub_state, 4}}},
         {
             {"0x1F800259 set", {end_objects_flag, 1}, {}, closing, only({{kind_active_byte, 2}, {main_state, 2}})},
             {"0x800BF80D set", {progress_800BF80D, 1}, {}, closing, only({{kind_active_byte, 2}, {main_state, 2}})},
             {"0x800BF809 set: only the closing call", {progress_800BF809, 1}, {}, closing, only()},
             {"the last call of its lifetime",
              {lifetime, 1},
              {},
              {},
              only({{lifetime, 0}, {kind_active_byte, 2}, {main_state, 2}})},
             {"a sub-state past the last only closes", {run_sub_state, 0xFF}, {}, closing, only({lifetime, 99})},
         });
}

// Speed rises by 224 and is capped at 4096 before the step is worked out. 3872 + 224 is exactly
// 4096 and stays in sub-state 0; 4064 + 224 = 4288 is cut to 4096 and moves on to sub-state 1.
// Both rows therefore step alike: x by 2 * 4096 = 8192 and z by -3 * 4096 = -12288, the two values
// also handed to the resident call.
TEST(HomingObject, AcceleratesAlongItsPitchUntilFullSpeed) {
    // cos 4096 and sin 2048 at speed s: x steps by 2s, z by -3s, y by (2048 * s) >> 12 whole units.
    const Values given =
        running + Values{{run_sub_state, 0},        {pitch, 0x123},      {self.s16(0x48), 2}, {self.s16(0x4C), -3},
                         {self.s32(0x2C), 0x10000}, {self.s32(0x30), 0}, {self.s32(0x34), 0}, {heading_source, 0x777}};
    play({"stage-o-06", run_homing_object, {self, 1, 2, 3}, given, {{resident_cos, 4096}, {resident_sin, 2048}}},
         {
             {"3872 + 224 is not above the cap",
              {speed, 3872},
              {},
              {{resident_cos, 0x123},
               {resident_sin, 0x123},
               {resident_8004766C, self, 8192, -12288},
               {resident_80049760, self},
               closing},
              {{speed, 4096},
               {run_sub_state, 0},
               {self.s32(0x2C), 0x10000 + 8192},
               {self.s32(0x30), 2048 << 8},
               {self.s32(0x34), -12288},
               {heading, 0x777},
               {heading_copy, 0x777}}},
             {"4064 + 224 is capped before the step",
              {speed, 4064},
              {},
              {etc, {resident_8004766C, self, 8192, -12288}, etc},
              {{speed, 4096}, {kind_active_byte, 1}, {run_sub_state, 1}, {self.s32(0x30), 2048 << 8}}},
             {.name = "the cosine term keeps the 16 bits of its product",
              .given = {speed, 0x7000},
              .answers = {resident_sin, 4096},
              .holds = {{speed, 4096}, {self.s32(0x30), 4096 << 8}}},
         });
}

// The object moves first and turns its pitch afterwards, so a new pitch and speed take effect on
// the next call. Set-up clears +0x2B; once it is nonzero the object stops homing, and the timer is
// loaded with 150 for the timed calls of the next sub-state.
TEST(HomingObject, HomesUntilByte2BIsSetThenTestsItsPosition) {
    const Values given = running + Values{{run_sub_state, 1}, {speed, 5000}, {heading_source, 0x200}};
    play({"stage-o-06", run_homing_object, {self}, given},
         {
             {.name = "homing",
              .calls = {resident_cos,
                        resident_sin,
                        {resident_8004766C, self},
                        {resident_80049760, self},
                        {turn_toward_reference, self},
                        closing},
              .holds = {{run_sub_state, 1}, {heading, 0x200}, {lifetime, 99}}},
             {.name = "+0x2B nonzero", .given = {byte_2B, 3}, .holds = {{run_sub_state, 2}, {call_timer, 150}}},
         });
}

// A nonzero answer selects sub-state 3, but slowing, timer and press count still run in the same
// call. The speed is halved only outside -5120 to 5120, rounding down: 5121 gives 2560 and -5121
// gives -2561. When the timer reaches 0 it restarts at 150. Before the timed call, byte +0x2B of
// the main actor takes bits 4 to 11 of its halfword +0x56: 0x1234 gives 0x23.
TEST(HomingObject, ThePositionTestSlowsTheMainActorAndMakesTheTimedCall) {
    const Values given =
        running + Values{{run_sub_state, 2}, {call_timer, 5}, {press_counter, 0}, {main_actor.u16(0x56), 0x1234}};
    play({"stage-o-06", run_homing_object, {self}, given},
         {
             {"the test",
              {},
              {},
              {{resident_8006CEC4, self + 0x2C, 0x800E7EAC, 0}, closing},
              {{run_sub_state, 2}, {call_timer, 4}}},
             {"a nonzero answer: the rest still runs",
              {main_speed, 6000},
              {resident_8006CEC4, 1},
              {etc},
              {{run_sub_state, 3}, {call_timer, 4}, {main_speed, 3000}, {press_counter, 1}}},
             {"5120 is kept", {main_speed, 5120}, {}, {etc}, {main_speed, 5120}},
             {"5121 is halved", {main_speed, 5121}, {}, {etc}, {main_speed, 2560}},
             {"-5120 is kept", {main_speed, -5120}, {}, {etc}, {main_speed, -5120}},
             {"-5121 is halved", {main_speed, -5121}, {}, {etc}, {main_speed, -2561}},
             {"not while byte +0x164 is set", {{main_speed, 9000}, {main_byte_164, 1}}, {}, {etc}, {main_speed, 9000}},
             {"the timed call",
              {call_timer, 1},
              {},
              {resident_8006CEC4, {resident_80022D08, main_actor, self, 1, 1, with({main_byte_2B, 0x23})}, closing},
              {{call_timer, 150}, {main_byte_2B, 0x23}}},
         });
}

// Here the halving has no threshold: -5 becomes -3, again rounding down. The timed call comes
// before both the halving and the move to the reference, so it still sees speed -5 and x 0x777.
// Only the upper halfwords of the position are written; the fractions 0xAAAA, 0xBBBB and 0xCCCC
// must survive.
TEST(HomingObject, HoldingKeepsItOnTheReferenceAndHalvesTheMainActorEveryCall) {
    const Values given = running
                         + Values{{run_sub_state, 3},
                                  {call_timer, 1},
                                  {self.u16(0x2C), 0xAAAA},
                                  {self.s16(0x2E), 0x777},
                                  {self.u16(0x30), 0xBBBB},
                                  {self.u16(0x34), 0xCCCC},
                                  {mem.s16(0x1F800160), {10, -20, 30}},
                                  {main_actor.u16(0x56), 0x0FF0}};
    play({"stage-o-06", run_homing_object, {self}, given},
         {
             {"held",
              {main_speed, -5},
              {},
              {{resident_80022D08, main_actor, self, 1, 1,
                with({{main_byte_2B, 0xFF}, {main_speed, -5}, {self.s16(0x2E), 0x777}})},
               closing},
              {{main_speed, -3},
               {call_timer, 150},
               {self.s16(0x2E), 10},
               {self.s16(0x32), -20},
               {self.s16(0x36), 30},
               {self.u16(0x2C), 0xAAAA},
               {self.u16(0x30), 0xBBBB},
               {self.u16(0x34), 0xCCCC},
               {run_sub_state, 3}}},
             {"not while byte +0x164 is set", {{main_speed, 100}, {main_byte_164, 2}}, {}, {etc}, {main_speed, 100}},
         });
}

// The counter's high byte holds the presses and its low byte the calls since the last one. The low
// byte stops at 0x80, since counting past 0xFF would carry into the presses. The call is counted
// before the press is judged: 0x0208 becomes nine calls and counts, giving 0x0300, while 0x0209
// becomes ten and clears both bytes. A late press is thus not a first press either.
TEST(HomingObject, FiveCountedPressesEndTheRun) {
    // The same counter serves both sub-states that slow the main actor.
    for (const u8 slowing : {2, 3}) {
        // The timer of 5 and the set byte +0x164 keep the timed call and the slowing out of these
        // rows.
        const Values given = running + Values{{run_sub_state, slowing}, {call_timer, 5}, {main_byte_164, 1}};
        play({"stage-o-06", run_homing_object, {self}, given},
             {
                 {"no press: the calls are counted",
                  {press_counter, 0x0203},
                  {},
                  {etc},
                  {{press_counter, 0x0204}, {main_state, 1}}},
                 {"the low byte stops at 128", {press_counter, 0x0280}, {}, {etc}, {{press_counter, 0x0280}}},
                 {"a press within nine calls counts",
                  {{press_counter, 0x0208}, {pad_buttons, 0x10}},
                  {},
                  {etc, closing},
                  {{press_counter, 0x0300}, {main_state, 1}}},
                 {"a slower press clears it",
                  {{press_counter, 0x0209}, {pad_buttons, 0x80}},
                  {},
                  {etc, closing},
                  {{press_counter, 0}}},
                 {"other buttons are no press",
                  {{press_counter, 0x0208}, {pad_buttons, 0xFF0F}},
                  {},
                  {etc},
                  {{press_counter, 0x0209}}},
                 {"the fifth ends the run",
                  {{press_counter, 0x0400}, {pad_buttons, 0x20}},
                  {},
                  {etc, closing},
                  {{press_counter, 0x0500}, {kind_active_byte, 2}, {main_state, 2}}},
             });
    }
}

// The offset to the reference is 200 in x, 60 in z and -100 in y. Turning x and z by the negated
// heading gives the forward distance 40, and atan2 takes -100 and 40. Its answer 0x1ABCD is cut to
// a signed halfword, 0xABCD or -0x5433, before the approach call, whose answer becomes the pitch.
// The speed cap here is 6144, above the 4096 of the acceleration. The result 0x1800 is that cap,
// even when the speed ends at 4320.
TEST(HomingTurn, TurnsThePitchTowardTheReferenceAndSpeedsUp) {
    const Values given{{mem.s16(0x1F800160), {300, -50, 100}},
                       {self.s16(0x2E), 100},
                       {self.s16(0x32), 50},
                       {self.s16(0x36), 40},
                       {heading, 0x400},
                       {pitch, 0x10}};
    // Forward = (cos * 200 + sin * 60) >> 12 with cos 2048 and sin -4096: 100 - 60 = 40.
    play({"stage-o-06",
          turn_toward_reference,
          {self},
          given,
          {{resident_cos, 2048}, {resident_sin, -4096}, {resident_atan2, 0x1ABCD}, {resident_angle_approach, 0x50}}},
         {
             {"4096 speeds up by 224",
              {speed, 4096},
              {},
              {{resident_cos, -0x400},
               {resident_sin, -0x400},
               {resident_atan2, -100, 40},
               {resident_angle_approach, -0x5433, 0x10, 64}},
              {{pitch, 0x50}, {speed, 4320}},
              0x1800},
             {"6112 + 224 is capped", {speed, 6112}, {}, {etc}, {{speed, 6144}}, 0x1800},
             {"above the cap it is set back", {speed, 0x7000}, {}, {etc}, {{speed, 6144}}, 0x1800},
         });
}

}  // namespace
}  // namespace test
