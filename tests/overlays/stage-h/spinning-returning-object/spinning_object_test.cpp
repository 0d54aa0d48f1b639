/*
 * Checks a flying object's routines one at a time: the driver that runs it each frame, the state
 * routine, the stop and the contact check. The driver picks set-up, run or end by the lifecycle
 * byte, and the state routine picks a step by the state byte and then moves the object once it has
 * been released. Calls between these routines are recorded and answered, not run, so each test
 * sees the effect of one routine alone. They work together through fields of the same record: the
 * stop hands on to the turn by writing the state byte, and a contact or an arrival ends the flight
 * by writing lifecycle 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), actor = record(1), coordinates = record(2), linked = record(3);
constexpr Address drive = 0x8010D830, state_routine = 0x8010CE24, step_stop = 0x8010CB8C, check_contact = 0x8010CD20;
constexpr Address common_object_set_up = 0x8010D394, launch_spinning_object = 0x8010CA3C, has_arrived = 0x8010C0A8;
constexpr Address resident_8007778C = 0x8007778C, resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624,
                  resident_800844C0 = 0x800844C0, resident_80074590 = 0x80074590, resident_angle_approach = 0x800776F8,
                  resident_800782B0 = 0x800782B0, resident_80069858 = 0x80069858, resident_80027144 = 0x80027144,
                  resident_80031470 = 0x80031470;
// The contact state is shared by several routines: 1 means a countdown is running, and 2 cuts the
// stop short at its next step. Positions are 16.16 words at 0x2C, 0x30 and 0x34, so the halfwords
// at 0x2E, 0x32 and 0x36 are their whole parts.
constexpr Place activity = self.u8(0), variant = self.u8(3), lifecycle = self.u8(4), state_byte = self.u8(6),
                stop_sub_state = self.u8(7), contact_state = self.u8(0x2B), counter_40 = self.u16(0x40),
                contact_countdown = self.u16(0x42), speed = self.s16(0x44), flag_bits = self.u8(0x46),
                pitch = self.u16(0x6A), steering_step = self.u16(0x70), homing_flag = self.s16(0x72),
                object_end_flag = mem.u16(0x1F800266);

// ---- the driver ----

TEST(SpinningObjectDriver, SetsUpAndRunsInTheSameFrame) {
    // This table is indexed by the variant, so variant 2 takes 7. The value lands at 0x76, which
    // the stop later subtracts from the speed on each call.
    constexpr Place variant_byte76_table = mem.u8(0x8011A9E4);
    // Set-up falls through into a normal run, with lifecycle 1 stored before the state routine is
    // called. The angle at 0x56 moves to 0x68 and its source is cleared, so 0x321 ends up as the
    // heading copy. The record starts full of 0xEE, so each expected zero must really be written.
    // Lifecycle 2 and 3 both raise the end flag and make the same call; from 4 up nothing happens.
    play({"stage-h-01", drive, {self}, {fill(self, 0x80, 0xEE), {variant_byte76_table, {9, 8, 7, 6}}}},
         {
             {"set-up",
              {{lifecycle, 0}, {variant, 2}, {self.u16(0x56), 0x321}},
              {},
              {{common_object_set_up, self},
               {resident_8007778C, self},
               {state_routine, self, with({lifecycle, 1})},
               {resident_80051844, self}},
              {{lifecycle, 1},
               {self.u16(0x68), 0x321},
               {self.u16(0x56), 0},
               {pitch, 0},
               {self.u16(0x66), 1},
               {activity, 2},
               {self.u16(0x54), 1024},
               {contact_state, 0},
               {self.u16(0x76), 7}}},
             {"run",
              {lifecycle, 1},
              {},
              {{resident_8007778C, self}, {state_routine, self}, {resident_80051844, self}},
              only()},
             {"end", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only({object_end_flag, 1})},
             {"end again", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only({object_end_flag, 1})},
             {"nothing above", {lifecycle, 4}, {}, {}, only()},
             {"nor at 0xFF", {lifecycle, 0xFF}, {}, {}, only()},
         });
}

// ---- the state routine ----

const Values table{{mem.u32(0x80109004),
                    {0x8010CE84, 0x8010CEA0, 0x8010CF4C, 0x8010CF70, 0x8010CFA4, 0x8010D054, 0x8010D0F0, 0x8010D1D8}}};
// The translation halves of the current actor's coordinate record: x 1000, y 500, z -300.
const Values current_actor_at{
    table, {mem.u32(0x1F80024C), actor}, {actor.u32(0xE4), coordinates}, {coordinates.s32(0x2C), {1000, 500, -300}}};
// A still sine of the pitch and a cosine of 0 keep the flight step to the height step and the spin half.
const Answers level{{math::sin, 0}, {math::cos, 0}};

// States 0 and 1 return before the flight step. State 2 moves on to 3 and flies in the same call,
// which is why the contact check shows up twice there. The 640 added at offset 0x58 marks that a
// flight step took place.
TEST(SpinningObjectStates, LaunchHoldReleaseStop) {
    // This is the answer written to scratch memory for the offset 0, -200, 0. Added to the actor's
    // translation it puts the held object at x 1000 + 10 = 1010 and y 500 - 200 = 300.
    const Values scratch_rotated_vector{mem.s16(0x1F8000C8), {10, -200, 0x7FFF}};
    // In the stop state, activity 2 makes the end check set contact state 2 and lifecycle 2,
    // unless the variant is 3. The check does not cut the call short, so the flight step still
    // follows. The jump table has eight targets, for states 0 to 7; state 8 runs none of them and
    // goes straight to flying.
    play({"stage-h-01", state_routine, {self}, current_actor_at, level},
         {
             // Before the stop the flight step returns at once, leaving the state byte in v0.
             {"launch, no flight yet", {state_byte, 0}, {}, {{launch_spinning_object, self}}, only({state_byte, 1}), 1},
             {"hold at the actor",
              {{state_byte, 1}, {self.u16(0x54), 1024}, {coordinates.u16(0x34), 0x8001}, {self.u16(0x36), 0x1234}},
              {{resident_800844C0, sets(scratch_rotated_vector)}},
              {{resident_800844C0, coordinates + 0x18, 0x1F8000C0, 0x1F8000C8,
                with({{mem.s16(0x1F8000C0), {0, -200, 0}}})},
               {resident_80074590, 11, 3, 20},
               {check_contact, self}},
              only({{mem.s16(0x1F8000C0), {0, -200, 0}},
                    {self.u16(0x2E), 1010},
                    {self.u16(0x32), 300},
                    {self.u16(0x36), 0x0000},  // 0x8001 + 0x7FFF wraps
                    {activity, 1},
                    {self.u16(0x54), 0},
                    {state_byte, 2}})},
             {"release, then the first flight step",
              {{state_byte, 2}, {stop_sub_state, 3}, {self.u16(0x66), 1}},
              {},
              {{check_contact, self}, {math::sin, 0}, {math::cos, 0}, {check_contact, self}},
              only({{stop_sub_state, 0}, {state_byte, 3}, {self.u16(0x66), 0}, {self.u16(0x58), 640}})},
             {"stop, and its end check hands the record on",
              {{state_byte, 3}, {activity, 2}},
              {},
              {{step_stop, self}, etc},
              only({{contact_state, 2}, {lifecycle, 2}, {self.u16(0x58), 640}})},
             {"stop of variant 3",
              {{state_byte, 3}, {activity, 2}, {variant, 3}},
              {},
              {{step_stop, self}, etc},
              only({self.u16(0x58), 640})},
             {"stop with the activity byte 1",
              {{state_byte, 3}, {activity, 1}},
              {},
              {{step_stop, self}, etc},
              only({self.u16(0x58), 640})},
             {"a state beyond the table still flies",
              {state_byte, 8},
              {},
              {{math::sin, 0}, {math::cos, 0}, {check_contact, self}},
              only({self.u16(0x58), 640})},
         });
}

TEST(SpinningObjectStates, TurnSpeedsUpAndSteers) {
    // The current actor lies 500 along the negated heading copy 0 and 200 on in y: the aim is atan2(200, 500).
    const Values turning{
        {state_byte, 4}, {self.s16(0x2E), 500}, {self.s16(0x32), 300}, {self.s16(0x36), -300}, {pitch, 40}};
    // The pitch moves from 40 towards the aim of 777 with a limit of 64, and the prepared answer
    // 90 is what must be stored. The trailing etc leaves room for the calls of the flight step.
    const Calls steered{
        {math::cos, 0}, {math::sin, 0}, {math::atan2, 200, 500}, {resident_angle_approach, 777, 40, 64}, etc};
    // Each call adds 18 to the speed, and the steering step ends at 64 plus the new speed. 62
    // gives 80, which is still allowed and leads to state 5; 63 gives 81 and jumps to state 6 with
    // contact state 2 and the counter cleared, yet the pitch is steered in that call too. A
    // countdown going from 1 to 0 clears the contact state and is reloaded with 2. One that starts
    // at 0 wraps to 0xFFFF and leaves the contact state at 1.
    play({"stage-h-01",
          state_routine,
          {self},
          {current_actor_at, turning},
          {{math::atan2, 777}, {resident_angle_approach, 90}, {math::sin, 0}, {math::cos, 4096}}},
         {
             {"up to 80 it only turns",
              {speed, 62},
              {},
              steered,
              only({{state_byte, 5}, {steering_step, 64 + 80}, {speed, 80}, {pitch, 90}, {self.u16(0x58), 640}})},
             {"past 80 it is cut short and steers on",
              {{speed, 63}, {counter_40, 9}},
              {},
              steered,
              only({{state_byte, 6},
                    {steering_step, 64 + 81},
                    {speed, 81},
                    {contact_state, 2},
                    {counter_40, 0},
                    {pitch, 90},
                    {self.u16(0x58), 640}})},
             {"countdown runs out",
              {{speed, 0}, {contact_state, 1}, {contact_countdown, 1}},
              {},
              steered,
              only({{state_byte, 5},
                    {steering_step, 64 + 18},
                    {speed, 18},
                    {contact_state, 0},
                    {contact_countdown, 2},
                    {pitch, 90},
                    {self.u16(0x58), 640}})},
             {"countdown wraps from 0",
              {{speed, 0}, {contact_state, 1}, {contact_countdown, 0}},
              {},
              steered,
              only({{state_byte, 5},
                    {steering_step, 64 + 18},
                    {speed, 18},
                    {contact_countdown, 0xFFFF},
                    {pitch, 90},
                    {self.u16(0x58), 640}})},
             // Seen along the negated heading copy 256: (-500 × 2047 + -300 × 4096) >> 12 rounds down to -550.
             {"the distance along a turned heading",
              {{speed, 0}, {self.s16(0x68), 256}, {self.s16(0x2E), 1500}, {self.s16(0x36), 0}},
              {{math::cos, {2047, 4096}}, {math::sin, {4096, 0}}},
              {{math::cos, -256},
               {math::sin, -256},
               {math::atan2, 200, -550},
               {resident_angle_approach, 777, 40, 64},
               etc},
              only({{state_byte, 5}, {steering_step, 64 + 18}, {speed, 18}, {pitch, 90}, {self.u16(0x58), 640}})},
             {"an end check on the way still steers",
              {{speed, 0}, {activity, 2}},
              {},
              steered,
              only({{state_byte, 5},
                    {steering_step, 64 + 18},
                    {speed, 18},
                    {contact_state, 2},
                    {lifecycle, 2},
                    {pitch, 90},
                    {self.u16(0x58), 640}})},
         });
}

// The state byte is loaded before the over-speed branch writes its fields, and the branch then
// stores 6. Moving that load would break this sequence even though the final memory is the same.
TEST(SpinningObjectStates, TheTurnReadsItsStateBeforeItIsCutShort) {
    play({"stage-h-01", state_routine, {self}, {current_actor_at, {{state_byte, 4}, {speed, 63}}}},
         {{.name = "past 80",
           .accesses = {etc, store(speed, 81), load(state_byte), store(contact_state, 2), store(counter_40, 0),
                        store(state_byte, 6), etc}}});
}

// Homing takes the aim angle as the pitch directly instead of approaching it in limited steps. It
// stays in state 6 until the arrival check answers nonzero.
TEST(SpinningObjectStates, HomesInUntilItArrives) {
    const Values homing_in{{state_byte, 6}, {self.s16(0x2E), 500}, {self.s16(0x32), 300}, {self.s16(0x36), -300}};
    // The heading request gets the address of the object's position and the actor's x and z. It
    // comes before the arrival check, so pitch, heading and homing flag are stored even in the
    // call that ends the flight.
    const Calls aimed{{math::cos, 0},
                      {math::sin, 0},
                      {math::atan2, 200, 500},
                      {resident_800782B0, self + 0x2C, 1000, -300},
                      {has_arrived, self}};
    // The speed grows by 50 and is held at 420, so 370 and 371 both end there. On arrival activity
    // and lifecycle become 2 and the call returns without flying: no sine of the pitch is asked
    // for and offset 0x58 keeps its value. Contact state is left alone, unlike in the end check of
    // the stop state.
    play(
        {"stage-h-01",
         state_routine,
         {self},
         {current_actor_at, homing_in},
         {{math::atan2, 777}, {resident_800782B0, 1234}, {math::sin, 0}, {math::cos, {4096, 0}}}},
        {
            {"speeds up to 420",
             {speed, 370},
             {},
             {aimed, {math::sin, 777}, {math::cos, 777}, {math::cos, 1234}, {math::sin, 1234}},
             only({{pitch, 777}, {homing_flag, 1}, {self.u16(0x74), 1234}, {speed, 420}, {self.u16(0x58), 640}})},
            {"and no faster",
             {speed, 371},
             {},
             {aimed, etc},
             only({{pitch, 777}, {homing_flag, 1}, {self.u16(0x74), 1234}, {speed, 420}, {self.u16(0x58), 640}})},
            {"arrival ends the flight without a step",
             {{speed, 0}, {lifecycle, 1}},
             {{has_arrived, 1}},
             aimed,
             only(
                 {{pitch, 777}, {homing_flag, 1}, {self.u16(0x74), 1234}, {speed, 50}, {activity, 2}, {lifecycle, 2}})},
        });
}

TEST(SpinningObjectFlight, MovesBySpeedAndPitch) {
    constexpr Place x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34);
    // State 7 goes directly to the flight step here, so the listed changes come from the movement
    // alone. The nonzero start positions show that steps are added to the old values, not stored
    // over them.
    const Values flying{{state_byte, 7}, {speed, 100}, {x, 0x10000}, {y, 0x20000}, {z, 0x30000}};
    // The sine is scaled first and cut towards zero: 4096 × 80 / 100 = 3276, then 3276 × 16 × 100
    // = 5241600. The negative sine gives the same size, where rounding down would not. Bit 0 of
    // the flags mirrors the pitch to 2048 - 0x0C00 = -1024. Horizontally, speed 100 and cosine
    // 2048 give 12800, multiplied by the factors at 0x48 and 0x4C. Homing drops the sign of the
    // pitch cosine, so -2048 still gives +12800, and uses the heading at 0x74 instead. The spin
    // wraps: 0xFF00 + 0x280 is 0x0180.
    play({"stage-h-01", state_routine, {self}, {current_actor_at, flying}},
         {
             {"y grows by 80/100 of the sine",
              {pitch, 1024},
              {{math::sin, 4096}, {math::cos, 0}},
              {{math::sin, 1024}, {math::cos, 1024}, {check_contact, self}},
              only({{y, 0x20000 + 5241600}, {self.u16(0x58), 640}})},
             {"and shrinks by as much",
              {{pitch, 3072}, {self.u16(0x58), 0xFF00}},
              {{math::sin, -4096}, {math::cos, 0}},
              {{math::sin, 3072}, etc},
              only({{y, 0x20000 - 5241600}, {self.u16(0x58), 0x0180}})},
             {"a mirrored pitch",
              {{pitch, 0x0C00}, {flag_bits, 1}},
              {{math::sin, 0}, {math::cos, 0}},
              {{math::sin, s16(2048 - 0x0C00)}, {math::cos, s16(2048 - 0x0C00)}, {check_contact, self}},
              only({self.u16(0x58), 640})},
             {"along the direction factors",
              {{self.s16(0x48), 3}, {self.s16(0x4C), -2}},
              {{math::sin, 0}, {math::cos, 2048}},
              {etc, {check_contact, self}},
              only({{x, 0x10000 + 12800 * 3}, {z, 0x30000 - 12800 * 2}, {self.u16(0x58), 640}})},
             {"homing goes forward along its heading, with no contact test",
              {{homing_flag, 1}, {self.s16(0x74), 512}},
              {{math::sin, {0, 1000}}, {math::cos, {-2048, 2000}}},
              {{math::sin, 0}, {math::cos, 0}, {math::cos, 512}, {math::sin, 512}},
              only({{x, 0x10000 + (12800 * 2000 >> 4)}, {z, 0x30000 - (12800 * 1000 >> 4)}, {self.u16(0x58), 640}})},
         });
}

// ---- the stop ----

TEST(SpinningObjectStop, StepsOncePerCall) {
    // Speed 20 with a deceleration of 8 survives one step, 20 - 8 = 12, so the slowing branch can
    // be seen without the stop ending.
    const Values slowing{{stop_sub_state, 3}, {speed, 20}, {self.u16(0x76), 8}, {pitch, 0x1000}};
    // Sub-states 0 and 1 both lead to 2, except that contact state 2 at the start goes directly to
    // 3 with speed 0. In sub-state 3 each call lowers the pitch by 128 and the speed by the value
    // at 0x76. Reaching exactly 0 does not end the stop; that takes a result below 0 on a later
    // call. With a deceleration of 0 the speed therefore stays at 20 while the pitch keeps
    // falling. The contact countdown runs alongside and does not interrupt the slowing.
    play({"stage-h-01", step_stop, {self}},
         {
             {"begins and hands on", {stop_sub_state, 0}, {}, {}, only({stop_sub_state, 2})},
             {"the same from 1", {{stop_sub_state, 1}, {contact_state, 1}}, {}, {}, only({stop_sub_state, 2})},
             {"cut short at once",
              {{stop_sub_state, 0}, {contact_state, 2}, {speed, 50}},
              {},
              {},
              only({{stop_sub_state, 3}, {speed, 0}})},
             {"sub-state 2 leaves to 8010CC08",
              {{stop_sub_state, 2}, {speed, 50}},
              {},
              {},
              only(),
              any,
              {},
              {},
              0x8010CC08},
             {"nothing at 4", {{stop_sub_state, 4}, {speed, 50}}, {}, {}, only()},
             {"slows and lowers", slowing, {}, {}, only({{speed, 12}, {pitch, 0x1000 - 128}})},
             {"at 0 it goes on", {slowing, {speed, 8}}, {}, {}, only({{speed, 0}, {pitch, 0x1000 - 128}})},
             {"without deceleration only the pitch falls",
              {slowing, {self.u16(0x76), 0}},
              {},
              {},
              only({pitch, 0x1000 - 128})},
             {"the countdown runs out, the stop goes on",
              {slowing, {contact_state, 1}, {contact_countdown, 1}},
              {},
              {},
              only({{speed, 12}, {pitch, 0x1000 - 128}, {contact_state, 0}, {contact_countdown, 2}})},
         });
}

TEST(SpinningObjectStop, EndsWithTheReturnPitch) {
    // Speed 4 minus 8 is below zero, so a single call is enough to end the stop.
    const Values ending{{stop_sub_state, 3}, {state_byte, 3}, {speed, 4}, {self.u16(0x76), 8}, {pitch, 0x1000}};
    // Ending resets the sub-state and moves the state byte from 3 to 4, which starts the turn in
    // the state routine. The speed is set to 0 instead of keeping the negative remainder.
    const Values ended{{speed, 0}, {stop_sub_state, 0}, {state_byte, 4}, {contact_state, 2}};
    // The flag value is taken from bits 1 and 2, so the other bits must not matter: 0xF3 has 01
    // there and counts as 1, 4 counts as 2 and 6 as 3. Values 0 and 1 share the same pitch.
    // Contact state 2 ends the stop at once, even at speed 100.
    play({"stage-h-01", step_stop, {self}, ending},
         {
             {"flag value 0: 0xC00", {flag_bits, 0}, {}, {}, only({ended, {pitch, 0xC00}})},
             {"flag value 1: 0xC00", {flag_bits, 0xF3}, {}, {}, only({ended, {pitch, 0xC00}})},
             {"flag value 2: 0x980", {flag_bits, 4}, {}, {}, only({ended, {pitch, 0x980}})},
             {"flag value 3: 0x700", {flag_bits, 6}, {}, {}, only({ended, {pitch, 0x700}})},
             {"cut short by a contact", {{speed, 100}, {contact_state, 2}}, {}, {}, only({ended, {pitch, 0xC00}})},
         });
}

// ---- the contact routine ----

TEST(SpinningObjectContact, MarksAndEndsTheFlight) {
    // These two calls are shared by the contact cases. The second receives addresses inside the
    // record, of its position at 0x2C and its angles at 0x68, not copies of their values.
    const Calls reported{{resident_80074590, 47, 0, 0}, {resident_80031470, 2, self + 0x2C, 0, self + 0x68}};
    // An answer of 0 from the touch test returns 0 and leaves the record as it was. Otherwise
    // activity and contact state become 2, the routine returns 1, and lifecycle becomes 2 except
    // for variant 3. A positive speed is cleared, while -30 is kept. Variant 5 makes its extra
    // calls before the shared ones, and one of them takes the word at offset 0x40 of the linked
    // record, reached through the pointer at 0xC0, so that pointer has to be valid for it.
    play({"stage-h-01",
          check_contact,
          {self},
          {{activity, 1}, {speed, 30}, {self.u32(0xC0), linked}, {linked.u32(0x40), 0x80123450}},
          {resident_80069858, 1}},
         {
             {"touches nothing", {}, {{resident_80069858, 0}}, {{resident_80069858, self, 0, 0}}, only(), 0},
             {"a forward speed stops",
              {},
              {},
              {{resident_80069858, self, 0, 0}, reported},
              only({{speed, 0}, {activity, 2}, {contact_state, 2}, {lifecycle, 2}}),
              1},
             {"a backward one stays",
              {speed, -30},
              {},
              {etc},
              only({{activity, 2}, {contact_state, 2}, {lifecycle, 2}}),
              1},
             {"variant 3 has no end check",
              {variant, 3},
              {},
              {etc},
              only({{speed, 0}, {activity, 2}, {contact_state, 2}}),
              1},
             {"variant 6 plays one effect", {variant, 6}, {}, {resident_80069858, reported}, {}, 1},
             {"variants 4 and 5 make the extra calls",
              {variant, 5},
              {},
              Calls{resident_80069858,
                    {resident_80074590, 44, 0, 0},
                    {resident_80074590, 45, 0, 0},
                    {resident_80027144, 0x80123450, self + 0x2C, 1024, 21},
                    {resident_80074590, 12, 0, 0},
                    reported},
              only({{speed, 0}, {activity, 2}, {contact_state, 2}, {lifecycle, 2}}),
              1},
         });
}

}  // namespace
}  // namespace test
