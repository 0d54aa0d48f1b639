/*
 * Plays the state routine at 0x8010D884, which carries a record through a dash in five sub-states:
 * aim, turn and launch, fly, brake, decide. Each sub-state leaves its result in the record for the
 * next one: aiming stores the side, speed and pitch, launching starts the timer, flying and
 * braking move the position, and deciding either goes back to aiming or leaves the state. A
 * contact found by proximity_test breaks off sub-states 0, 1 and 4 through one common exit. The
 * tests set a sub-state directly and play one frame of it, except the last, which plays two
 * decisions on one machine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), status_record = record(1);
constexpr Address resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768, proximity_test = 0x8010C948,
                  choose_state = 0x8010CA34, resident_80041768 = 0x80041768, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_atan2 = 0x80085690, resident_angle_approach = 0x800776F8,
                  resident_800310F4 = 0x800310F4, resident_80074590 = 0x80074590, resident_80045CAC = 0x80045CAC,
                  resident_80041AC0 = 0x80041AC0, resident_800455C0 = 0x800455C0, resident_rand = 0x8009A450;
// The position is held twice over: x, y and z are the upper halves of fine_x, fine_y and fine_z,
// so 0x10000 in fine_x is one unit of x. Setting one form changes the other, and a scene should
// set only one of them. axis_heading and heading are declared unsigned here, though the routine
// reads them signed when aiming.
constexpr Place status_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), work_byte = self.u8(7),
                span_contact_byte = self.u8(0x29), fine_x = self.s32(0x2C), fine_y = self.s32(0x30),
                fine_z = self.s32(0x34), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                timer = self.u16(0x40), speed = self.s16(0x44), x_step_factor = self.s16(0x48),
                z_step_factor = self.s16(0x4C), heading = self.u16(0x56), direction_contact_byte = self.u8(0x5F),
                axis_heading = self.u16(0x60), action_kind = self.s16(0x64), dash_pitch = self.s16(0x6C),
                side_flag = self.u8(0xBE), status_halfword = status_record.u16(2), hold_flag_byte = mem.u8(0x800BF809),
                area_number = mem.u8(0x800BF870), ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162),
                ref_z = mem.s16(0x1F800164), scratch_1F800250 = mem.u8(0x1F800250);

// The five words are the jump table the sub-state byte selects from, one for each of 0 to 4. The
// three extents are all different, so that a probe given the wrong one shows.
const Values placed{{mem.u32(0x801090C8), {0x8010D8E0, 0x8010DA50, 0x8010DB20, 0x8010DD80, 0x8010E034}},
                    {state, 2},
                    {self.u32(0x38), status_record},
                    {self.s16(0x80), 90},
                    {self.s16(0x84), 170},
                    {self.s16(0x86), 270},
                    {axis_heading, 1000},
                    {ref_x, 700},
                    {ref_y, -50},
                    {ref_z, 400}};
// What the contact exit leaves behind. It stores 2 in the status byte before calling
// resident_80041768, which the with() on that call checks; the blocked exit in the aiming test
// makes the same call while the byte is still 0, and so spells out its calls itself.
const Values contact_holds{{status_byte, 2}, {state, 1}, {sub_state, 1}, {work_byte, 0}};
const Calls contact_calls{{resident_80041768, self, 3, 4, with({status_byte, 2})}, {choose_state, self}};

/// The resident_800782B0 with the heading's cosine 2048 and sine 1024: the reference point lies 400 ahead.
const Calls aim_calls{{proximity_test, self},
                      {resident_800782B0, self + 0x2C, 700, 400},
                      {resident_turn_direction, 0x1234, 1000, 0},
                      {resident_80041768, self, 7, 2},
                      {resident_cos, 0},
                      {resident_sin, 0},
                      {resident_atan2, -50 - 20, 400}};
// With these positions the distance ahead is ((700 - 100) * 2048 + (400 - 0) * 1024) >> 12 = 400,
// and the height difference is -50 - 20 = -70; both go to resident_atan2. work_byte starts at 7 so
// that the contact exit's clearing of it shows, as does its being left alone when aiming succeeds.
const Values aimed{{x, 100}, {y, 20}, {z, 0}, {sub_state, 0}, {work_byte, 7}};
const Answers aim_answers{{resident_800782B0, 0x1234}, {resident_cos, 2048}, {resident_sin, 1024}};

// The table has no word for 5 or 255, so the bound must be checked before the jump; the hold flag
// stops even a valid sub-state.
TEST(Dash, HoldsAndBoundsTheSubState) {
    play({"stage-m", 0x8010D884, {self}, placed}, {
                                                      {"returns at once while the hold flag 0x800BF809 is set",
                                                       {{hold_flag_byte, 1}, {sub_state, 2}},
                                                       {},
                                                       {},
                                                       only()},
                                                      {"no sub-state 5", {sub_state, 5}, {}, {}, only()},
                                                      {"no sub-state 255", {sub_state, 255}, {}, {}, only()},
                                                  });
}

// The pitch is limited to -128 to 128, both ends included. The held value is stored a second time
// even when it equals the raw one, so each row expects two stores to dash_pitch.
TEST(Dash, AimsAtTheReferencePointWithinTheLimit) {
    // The raw pitch is stored, then the held one.
    const auto aim_row = [](const char* name, s32 raw, s32 held) {
        return Row{name,
                   aimed,
                   {aim_answers, {resident_turn_direction, 0}, {resident_atan2, raw}},
                   aim_calls,
                   only({{side_flag, 0}, {speed, 0x3000}, {sub_state, 1}, {dash_pitch, held}}),
                   any,
                   {{side_flag, 0}, {speed, 0x3000}, {sub_state, 1}, {dash_pitch, raw}, {dash_pitch, held}}};
    };
    play({"stage-m", 0x8010D884, {self}, placed}, {
                                                      aim_row("a raw pitch of 200 is held at 128", 200, 128),
                                                      aim_row("a raw pitch of -300 is held at -128", -300, -128),
                                                      aim_row("128 stays", 128, 128),
                                                      aim_row("-128 stays", -128, -128),
                                                      aim_row("a shallow pitch stays", -40, -40),
                                                  });
}

// Side 1 is blocked by a direction contact byte of 3 and not by 2. The side flag is stored before
// that check, so it stays 1 after a blocked exit, while speed and pitch are never reached. In the
// signed row 0xF000 stands for -4096: the axis is passed on as -4096, and the heading is negated
// first, so the cosine and sine get 4096.
TEST(Dash, AimBreaksOffOnContactOrABlockedSide) {
    play(
        {"stage-m", 0x8010D884, {self}, placed},
        {
            {"a contact",
             aimed,
             {proximity_test, 1},
             Calls{{proximity_test, self}} + contact_calls,
             only(contact_holds)},
            {"a direction contact on the side it would take: the blocked exit calls resident_80041768 before the store",
             aimed + Values{{direction_contact_byte, 3}},
             {{resident_800782B0, 0x1234}, {resident_turn_direction, 1}},
             {{proximity_test, self},
              {resident_800782B0, self + 0x2C, 700, 400},
              {resident_turn_direction, 0x1234, 1000, 0},
              {resident_80041768, self, 3, 4, with({status_byte, 0})},
              {choose_state, self}},
             only(contact_holds + Values{{side_flag, 1}})},
            {"the axis and the heading are read signed",
             aimed + Values{{axis_heading, 0xF000}, {heading, 0xF000}},
             {aim_answers, {resident_turn_direction, 0}, {resident_atan2, 5}},
             {etc,
              {resident_turn_direction, 0x1234, -4096, 0},
              {resident_80041768, self, 7, 2},
              {resident_cos, 4096},
              {resident_sin, 4096},
              etc},
             {{dash_pitch, 5}}},
            {"a direction contact on the other side does not block",
             aimed + Values{{direction_contact_byte, 2}},
             {aim_answers, {resident_turn_direction, 1}, {resident_atan2, 5}},
             {etc, {resident_80041768, self, 7, 2}, etc},
             only({{side_flag, 1}, {speed, 0x3000}, {sub_state, 1}, {dash_pitch, 5}})},
        });
}

// The turn goes by at most 128 toward the axis, or toward its opposite when the side flag is set:
// (3000 + 2048) & 0xFFF = 952. Launching comes after the turn in the same frame, so the heading is
// stored in that row too. scratch_1F800250 must already be 1 when resident_800310F4 is called, and
// it stays 1 until the dash has braked to a stand.
TEST(Dash, TurnsAndLaunchesOnBit0x8000OfTheStatusHalfword) {
    const Values turning{{sub_state, 1}, {heading, 100}, {area_number, 12}, {mem.u32(0x8011A55C + 8), 0x1234}};
    play({"stage-m", 0x8010D884, {self}, placed + turning},
         {
             {"turns toward the axis",
              {side_flag, 0},
              {resident_angle_approach, 700},
              {{proximity_test, self}, {resident_angle_approach, 1000, 100, 128}},
              only({heading, 700})},
             {"turns toward the heading against the axis within a turn",
              {{side_flag, 1}, {axis_heading, 3000}},
              {resident_angle_approach, 700},
              {{proximity_test, self}, {resident_angle_approach, 952, 100, 128}},
              only({heading, 700})},
             {"launches with the area's effect and resident_80074590",
              {status_halfword, 0x8000},
              {resident_angle_approach, 700},
              {{proximity_test, self},
               {resident_angle_approach, 1000, 100, 128},
               {resident_80041768, self, 8, 5},
               {resident_800310F4, 0x1234, 0, with({scratch_1F800250, 1})},
               {resident_80074590, 130, 0, 0}},
              only({{heading, 700}, {timer, 40}, {sub_state, 2}, {scratch_1F800250, 1}})},
             {"a contact", {}, {proximity_test, 1}, Calls{{proximity_test, self}} + contact_calls, only(contact_holds)},
         });
}

// Flight ends in three ways: the timer runs out, resident_80041AC0 answers below zero, which also
// clears the timer, or the direction contact byte matches the side, 2 for side 0. A contact for
// the other side, 3, lets it go on, and so does a span contact, which only stores 0x81. A byte
// that is already nonzero keeps its probe from being made, and a first probe that finds contact
// makes the second needless.
TEST(Dash, FliesAlongThePitchAndProbesTheFacingSide) {
    // With cosine 2048 and sine 1024, speed 0x3000 has a level part of 0x1800 and a rise of 0xC00.
    // The level part times 2 and -3 gives the x and z steps 0x3000 and -0x4800; the rise shifted
    // left by 8 gives 0xC0000.
    const Values flying{{sub_state, 2}, {speed, 0x3000}, {dash_pitch, 30},  {x_step_factor, 2}, {z_step_factor, -3},
                        {timer, 10},    {heading, 500},  {fine_x, 0x10000}, {fine_y, 0x20000},  {fine_z, 0x30000}};
    // Level flight uses the whole speed, so x moves by 2 * 0x3000 = 0x6000 and y not at all; with
    // the side flag set the x and z steps change sign.
    const Answers level{{resident_cos, 4096}, {resident_sin, 0}, {resident_angle_approach, 900}};
    // Both probes look along the axis at different heights. Half a turn on, they get the plain sum
    // -4096 + 2048 = -2048, while resident_angle_approach gets it masked to 12 bits, 0x800.
    const Call first_probe{resident_80045CAC, self, 90, 50, 1000}, second_probe{resident_80045CAC, self, 90, -85, 1000};
    play(
        {"stage-m", 0x8010D884, {self}, placed + flying},
        {
            {"a frame of flight",
             {},
             {{resident_cos, 2048}, {resident_sin, 1024}, {resident_angle_approach, 900}},
             {{resident_cos, 30},
              {resident_sin, 30},
              first_probe,
              second_probe,
              {resident_80041AC0, self},
              {resident_800455C0, self, 0, 180, 1000},
              {resident_angle_approach, 1000, 500, 64}},
             only({{fine_x, 0x10000 + 0x3000},
                   {fine_y, 0x20000 + 0xC0000},
                   {fine_z, 0x30000 - 0x4800},
                   {timer, 9},
                   {heading, 900}}),
             any,
             // The position is stored x, y, z.
             {{fine_x, 0x10000 + 0x3000},
              {fine_y, 0x20000 + 0xC0000},
              {fine_z, 0x30000 - 0x4800},
              {span_contact_byte, 0},
              {timer, 9},
              {heading, 900}}},
            {"against the axis the step turns round and the probes look half a turn on",
             {{side_flag, 1}, {axis_heading, 0xF000}},
             {level, {resident_800455C0, 3}},
             {{resident_cos, 30},
              {resident_sin, 30},
              {resident_80045CAC, self, 90, 50, -2048},
              {resident_80045CAC, self, 90, -85, -2048},
              {resident_80041AC0, self},
              {resident_800455C0, self, 0, 180, -2048},
              {resident_angle_approach, 0x800, 500, 64}},
             only({{fine_x, 0x10000 - 0x6000},
                   {fine_z, 0x30000 + 0x9000},
                   {timer, 9},
                   {heading, 900},
                   {span_contact_byte, 0x81}})},
            {"marked contact bytes skip the probes",
             {{direction_contact_byte, 2}, {span_contact_byte, 1}},
             level,
             {{resident_cos, 30},
              {resident_sin, 30},
              {resident_80041AC0, self},
              {resident_angle_approach, 1000, 500, 64}},
             only(
                 {{fine_x, 0x10000 + 0x6000}, {fine_z, 0x30000 - 0x9000}, {heading, 900}, {sub_state, 3}, {timer, 9}})},
            {"a span probe answer without bit 0 leaves +0x29 at 0",
             {},
             {level, {resident_800455C0, 2}},
             {etc, {resident_800455C0, self, 0, 180, 1000}, etc},
             {{span_contact_byte, 0}, {sub_state, 2}}},
            {"a negative answer of resident_80041AC0 ends the flight at once",
             {},
             {level, {resident_80041AC0, -1}},
             {etc, {resident_80041AC0, self}, etc},
             {{timer, 0}, {sub_state, 3}}},
            {"the last frame of the timer", {timer, 1}, level, {etc}, {{timer, 0}, {sub_state, 3}}},
            {"a direction contact in flight ends it at once",
             {},
             {level, {resident_80045CAC, 1}},
             {{resident_cos, 30},
              {resident_sin, 30},
              first_probe,
              {resident_80041AC0, self},
              {resident_800455C0, self, 0, 180, 1000},
              {resident_angle_approach, 1000, 500, 64}},
             {{direction_contact_byte, 2}, {sub_state, 3}, {timer, 9}}},
            {"the lower probe alone finds contact",
             {},
             {level, {resident_80045CAC, {0, 1}}},
             {etc, first_probe, second_probe, etc},
             {{direction_contact_byte, 2}, {sub_state, 3}}},
            {"a direction contact on the other side lets the flight go on",
             {direction_contact_byte, 3},
             level,
             {{resident_cos, 30},
              {resident_sin, 30},
              {resident_80041AC0, self},
              {resident_800455C0, self, 0, 180, 1000},
              {resident_angle_approach, 1000, 500, 64}},
             {{direction_contact_byte, 3}, {sub_state, 2}, {timer, 9}}},
        });
}

// A nonzero status halfword replaces the approach to the axis with a fixed turn of -768 a frame,
// whatever the sign of the speed. The result is kept as 16 bits and not cut to one turn: 100 - 768
// wraps to 64868.
TEST(Dash, TurnsTheHeadingWhileTheStatusHalfwordIsSet) {
    // Both contact bytes are marked to keep the probes out of the call lists. 3 is the other
    // side's contact, so it does not end the flight.
    const Values status_set{
        {sub_state, 2},        {timer, 10}, {heading, 1000}, {status_halfword, 1}, {direction_contact_byte, 3},
        {span_contact_byte, 1}};
    play({"stage-m", 0x8010D884, {self}, placed + status_set},
         {
             {"a positive speed",
              {speed, 0x3000},
              {},
              {{resident_cos, 0}, {resident_sin, 0}, {resident_80041AC0, self}},
              {heading, 232}},
             {"a negative speed by the same",
              {speed, -0x3000},
              {},
              {{resident_cos, 0}, {resident_sin, 0}, {resident_80041AC0, self}},
              {heading, 232}},
             {"through zero", {{speed, 0x3000}, {heading, 100}}, {}, {etc}, {heading, 100 - 768 + 0x10000}},
         });
}

// Each frame takes 512 off the speed toward zero, 12288 to 11776 in the first row. The stand comes
// only when the result passes zero: 512 becomes 0 and brakes for one more frame, while 0 - 512 and
// -300 + 512 = 212 both cross and are stored as 0. The timer keeps its 7, and the -1 from
// resident_80041AC0 ends nothing here. In the frame that comes to a stand the position is still
// stored first.
TEST(Dash, BrakesToAStand) {
    const Values braking{
        {sub_state, 3}, {direction_contact_byte, 2}, {span_contact_byte, 1}, {scratch_1F800250, 1}, {timer, 7}};
    play({"stage-m", 0x8010D884, {self}, placed + braking},
         {
             {"from the launch speed",
              {speed, 0x3000},
              {{resident_80041AC0, -1}, {resident_angle_approach, 40}},
              {{resident_cos, 0}, {resident_sin, 0}, {resident_80041AC0, self}, {resident_angle_approach, 1000, 0, 64}},
              only({{speed, 11776}, {heading, 40}})},
             {"a negative speed toward zero", {speed, -1000}, {}, {etc}, {{speed, -488}, {sub_state, 3}}},
             {"down to zero it still brakes",
              {speed, 512},
              {},
              {etc},
              {{speed, 0}, {sub_state, 3}, {scratch_1F800250, 1}}},
             {"below zero it stands",
              {speed, 0},
              {},
              {etc},
              {{speed, 0}, {sub_state, 4}, {scratch_1F800250, 0}},
              any,
              {{fine_x, 0},
               {fine_y, 0},
               {fine_z, 0},
               {sub_state, 4},
               {scratch_1F800250, 0},
               {speed, 0},
               {heading, any}}},
             {"a negative remnant stands too",
              {speed, -300},
              {},
              {etc},
              {{speed, 0}, {sub_state, 4}, {scratch_1F800250, 0}}},
         });
}

// The action kind is lowered by one to allow another dash: 4 becomes 3 and aiming starts again,
// but 3 is cleared and the state is left. Bit 0x40 of the random answer then picks the way out:
// 0x40 goes to state 0, and 0xBF, with every other bit of its low byte set, to state 4.
TEST(Dash, DecidesWhatFollows) {
    play({"stage-m", 0x8010D884, {self}, placed + Values{{sub_state, 4}, {work_byte, 5}}},
         {
             {"dashes once more",
              {action_kind, 4},
              {},
              {{proximity_test, self}},
              only({{action_kind, 3}, {sub_state, 0}})},
             {"back to state 0",
              {action_kind, 3},
              {resident_rand, 0x40},
              {{proximity_test, self}, {resident_rand}, {resident_80041768, self, 0, 5}},
              only({{state, 0}, {sub_state, 0}, {action_kind, 0}})},
             {"on to state 4",
              {action_kind, 3},
              {resident_rand, 0xBF},
              {{proximity_test, self}, {resident_rand}},
              only({{state, 4}, {sub_state, 0}, {action_kind, 0}})},
             {"a contact",
              {action_kind, 4},
              {proximity_test, 1},
              Calls{{proximity_test, self}} + contact_calls,
              only(contact_holds)},
         });
}

TEST(Dash, ActionKind4DashesOnceMoreThenLeavesTheState) {
    // The machine is kept between the two calls, so the second decision reads the action kind 3
    // that the first one wrote. That is what shows the repeat is bounded; separate rows would each
    // set the kind afresh.
    Machine machine("stage-m");
    // A random answer of 0 has bit 0x40 clear, so the second decision leads to state 4.
    machine.given(placed + Values{{sub_state, 4}, {action_kind, 4}}).answer(resident_rand, 0);
    machine.call(0x8010D884, self);
    EXPECT_THAT(machine, Holds({{action_kind, 3}, {sub_state, 0}, {state, 2}}));
    machine.given({sub_state, 4});  // the second dash has come to its decision
    machine.call(0x8010D884, self);
    EXPECT_THAT(machine, Holds({{action_kind, 0}, {sub_state, 0}, {state, 4}}));
}

}  // namespace
}  // namespace test
