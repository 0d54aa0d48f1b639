/*
 * Plays the two routines that the rolling object's behaviour calls, the set-up at 0x80116B50 and
 * the ground step at 0x80116CB0. The set-up waits on a resident call, then resets the common
 * fields and gives start values by variant. The ground step raises the vertical speed in the air;
 * on the ground it lets the slope change the speed and may leave a trail. Its result is 1 on the
 * ground and 0 in the air. The ground calls hand their findings back through scratch memory, which
 * the rows fill in as part of the answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760,
                  resident_800518FC = 0x800518FC;
constexpr Address resident_800455C0 = 0x800455C0, resident_80049674 = 0x80049674, resident_80031220 = 0x80031220;
// The ground calls write these places and the routine reads them afterwards, so the rows set them
// through sets() in an answer and not as given values.
constexpr Place probe_result_angle = mem.u16(0x1F8001A0), probe_result_slope = mem.u16(0x1F8001A2),
                probe_result_flags = mem.u16(0x1F8001A6);
constexpr Place scratch_1F80017C = mem.u16(0x1F80017C);
constexpr Place ground_contact = self.u8(0x29), speed = self.s16(0x44), vertical_speed_50 = self.s16(0x50),
                direction_flag = self.u8(0xBE);

const Values placed{{self.s16(0x2E), 1000}, {self.s16(0x32), -200}, {self.s16(0x36), 3000}};
// Fields that the set-up clears, given as something else so that each clearing shows.
const Values stale{{ground_contact, 9},    {self.u8(0x5F), 9},  {self.u8(0x2B), 9},  {self.s16(0x40), 9},
                   {self.u8(0xBF), 9},     {self.s16(0x54), 9}, {self.s16(0x56), 9}, {self.s16(0x58), 9},
                   {vertical_speed_50, 9}, {self.s16(0x6C), 9}};
// Not everything becomes 0: +0x5E gets 4, and the saved position from +0x66 takes the current one,
// so that the first distance measured from it starts where the object was set up.
const Values reset{{ground_contact, 0},    {self.u8(0x5F), 0},     {self.u8(0x2B), 0},  {self.u8(0x5E), 4},
                   {self.s16(0x40), 0},    {self.u8(0xBF), 0},     {self.s16(0x54), 0}, {self.s16(0x56), 0},
                   {self.s16(0x58), 0},    {vertical_speed_50, 0}, {self.s16(0x6C), 0}, {self.s16(0x66), 1000},
                   {self.s16(0x68), -200}, {self.s16(0x6A), 3000}};

Scene set_up(const Values& given, const Answers& answers = {}) {
    return {"stage-m-01", 0x80116B50, {self}, placed + stale + given, answers};
}

TEST(RollingObjectSetUp, WaitsWhileNotReadyWithoutTouchingTheRecord) {
    // A nonzero answer of resident_80051B70 must leave the main state alone, as main state 0 is
    // what makes the behaviour call the set-up again. Nothing may be cleared before this answer is
    // known.
    play(set_up({}, {{resident_80051B70, 1}}), {{"not ready", {}, {}, {{resident_80051B70, self, 12, 7}}, only(), 4}});
}

TEST(RollingObjectSetUp, GivesEachVariantItsStartValues) {
    // One angle from the ground call, 0x345, becomes both the heading at +0x56 and the rolling
    // direction at +0x60. The lifetime at +0x64 starts at 300 frames.
    const Values free_start{{self.u8(0), 1},         {self.u8(4), 1},       {self.s16(0x56), 0x345},
                            {self.s16(0x60), 0x345}, {self.s16(0x64), 300}, {self.s16(0x62), 0},
                            {self.s16(0x80), 141},   {self.s16(0x82), 282}, {self.s16(0x84), 141},
                            {self.s16(0x86), 282},   {self.s16(0x6E), 141}};
    // The three halfwords from +0xB8 are 29 * 350 = 10150, the same factor of 29 that the free
    // object's live frame uses.
    const Values measured_start{{self.u8(4), 1},         {self.s16(0x80), 350},   {self.s16(0x82), 700},
                                {self.s16(0x84), 350},   {self.s16(0x86), 700},   {self.s16(0x56), 1024},
                                {self.s16(0xB8), 10150}, {self.s16(0xBA), 10150}, {self.s16(0xBC), 10150},
                                {self.s16(0x70), 0}};
    // The measured object keeps what it had in the free object's fields.
    const Values kept{
        {self.s16(0x60), 7}, {self.s16(0x62), 7}, {self.s16(0x64), 7}, {self.s16(0x6E), 7}, {self.s16(0x70), 7}};
    // Later values win in these sums: reset clears +0x56 and measured_start then puts 1024 there,
    // and measured_start after kept turns the 7 at +0x70 into the expected 0. When
    // resident_8004766C answers 0, the free object goes to main state 3 after the reset, so the
    // behaviour releases it without a live frame.
    play(set_up({}, {{resident_8004766C, 1}, {resident_80049760, sets({{probe_result_angle, 0x345}})}}),
         {
             {"free",
              {},
              {},
              {{resident_80051B70, self, 12, 7}, {resident_8004766C, self}, {resident_80049760, self}},
              only(reset + free_start)},
             {"free, resident_8004766C answers 0",
              {},
              {resident_8004766C, 0},
              {{resident_80051B70, self, 12, 7}, {resident_8004766C, self}},
              only(reset + Values{{self.u8(4), 3}})},
             {"measured",
              kept + Values{{self.u8(3), 2}},
              {},
              {{resident_80051B70, self, 12, 7}, {resident_800518FC, self}},
              only(reset + measured_start + Values{{self.s16(0x56), 1024}}) + kept + measured_start},
         });
}

Scene ground_step(const Values& given, const Answers& answers = {}) {
    return {"stage-m-01", 0x80116CB0, {self}, placed + given, answers};
}

TEST(RollingObjectGroundStep, RaisesTheVerticalSpeedUpToItsLimitWithoutContact) {
    // The height offset is +0x86 less +0x84, here 300 - 100 = 200. The answer 0x100 has bit 0
    // clear and so counts as no contact, whatever its other bits hold.
    const Values airborne{{self.s16(0x84), 100}, {self.s16(0x86), 300}, {self.s16(0x60), 0x123}};
    const Calls query{{resident_800455C0, self, 0, 200, 0x123}};
    // The speed gains 48 a call as long as it is below 768. In the last row 0 - 16 must reach the
    // query as -16, not as 65520.
    play(ground_step(airborne, {{resident_800455C0, 0x100}}),
         {
             {"100 to 148", {vertical_speed_50, 100}, {}, query, only({vertical_speed_50, 148}), 0},
             {"720 to 768 stays", {vertical_speed_50, 720}, {}, query, only({vertical_speed_50, 768}), 0},
             {"768 is held", {vertical_speed_50, 768}, {}, query, only({vertical_speed_50, 768}), 0},
             // The raised speed is tested as it was stored, without reading it back.
             {.name = "the vertical speed is read once",
              .given = {vertical_speed_50, 100},
              .accesses = {etc, load(ground_contact), load(vertical_speed_50), store(vertical_speed_50, 148),
                           load(ground_contact), etc}},
             {"the height offset is a 16-bit difference",
              {{vertical_speed_50, 0}, {self.s16(0x84), 16}, {self.s16(0x86), 0}},
              {},
              {{resident_800455C0, self, 0, -16, 0x123}},
              {{vertical_speed_50, 48}}},
         });
}

// Contact sets the vertical speed to 512 at once. If the ground read clears the contact byte, the
// step takes the path for the air after all: 0 + 48 = 48, result 0 and no sine call.
TEST(RollingObjectGroundStep, ContactReadsTheGroundAndItsEndFlag) {
    // The answer 0x101 has bit 0 set and is stored as a contact byte of 1. Bit 15 of the flags
    // sets the lifetime to 0, and a lifetime of 0 is what makes a live frame begin the ending.
    const Answers landed{
        {resident_800455C0, 0x101},
        {resident_80049674,
         sets({{probe_result_angle, 0x234}, {probe_result_slope, 0x456}, {probe_result_flags, 0x8000}})},
        {math::sin, 0}};
    const Calls read{{resident_800455C0, self, 0, 0, 0x10}, {resident_80049674, self}, {math::sin, 0x456}};
    // The 1 in scratch_1F80017C keeps the trail calls out of the expected list.
    const Values on_it{{self.s16(0x60), 0x10}, {self.s16(0x64), 50}, {scratch_1F80017C, 1}};
    play(ground_step(on_it, landed),
         {
             {"bit 15 of the flags ends the lifetime",
              {},
              {},
              read,
              {{ground_contact, 1},
               {self.s16(0x60), 0x234},
               {self.s16(0x62), 0x456},
               {self.s16(0x64), 0},
               {vertical_speed_50, 512}},
              1},
             {"without it the lifetime stays",
              {},
              {resident_80049674,
               sets({{probe_result_angle, 0x234}, {probe_result_slope, 0x456}, {probe_result_flags, 0x7FFF}})},
              read,
              {{self.s16(0x64), 50}},
              1},
             {"the ground_contact byte is read again after the ground read",
              {},
              {resident_80049674, sets({{ground_contact, 0}, {probe_result_angle, 0x234}})},
              {{resident_800455C0, self, 0, 0, 0x10}, {resident_80049674, self}},
              {{ground_contact, 0}, {vertical_speed_50, 48}},
              0},
         });
}

// The slope term is the sine over 128, held between -16 and 16. Speed plus term is taken when it
// reaches 512 in size, as 496 + 16 does. Below that the term is dropped and the speed moves by 4
// along its side: 495 + 16 = 511, so the result is 495 + 4 = 499. A term of 0 gives the same push
// of 4. The limit of 768 comes last and cuts 800 + 4 as well.
TEST(RollingObjectGroundStep, TheSlopeChangesTheSpeedWithinItsLimits) {
    // Already on the ground: no query, and with the scratch_1F80017C bits set no trail.
    const Values grounded{
        {ground_contact, 1}, {self.s16(0x62), 0x300}, {scratch_1F80017C, 2}, {vertical_speed_50, 100}};
    // The sine is the answer for the slope angle at +0x62, and negative goes into the direction
    // flag. Each row also expects the vertical speed to go from 100 to 512, as it does on contact.
    const auto row = [](const char* name, int sine, int negative, int before, int after) {
        return Row{name,
                   {{direction_flag, negative}, {speed, before}},
                   {math::sin, sine},
                   {{math::sin, 0x300}},
                   only({{speed, after}, {vertical_speed_50, 512}}),
                   1};
    };
    play(ground_step(grounded), {
                                    row("a term of 16 passes", 16 << 7, 0, 500, 516),
                                    row("a term of 17 is 16", 17 << 7, 0, 500, 516),
                                    row("a term of -17 is -16", -17 << 7, 1, -500, -516),
                                    row("a slope term of 0 still pushes by 4", 0, 0, 600, 604),
                                    row("a slope term of 0 gives -4 on the negative side", 0, 1, -600, -604),
                                    row("a sum of 511 only adds 4", 16 << 7, 0, 495, 499),
                                    row("a sum of 512 is taken", 16 << 7, 0, 496, 512),
                                    row("a sum of -511 only takes 4", -16 << 7, 1, -495, -499),
                                    row("a sum of -512 is taken", -16 << 7, 1, -496, -512),
                                    row("a slope against the side slows it", -16 << 7, 0, 600, 584),
                                    row("a speed past the limit is cut", 0, 0, 800, 768),
                                    row("a speed past the negative limit is cut", 0, 1, -800, -768),
                                });
}

TEST(RollingObjectGroundStep, LeavesATrailAQuarterOfItsReachAhead) {
    const Values grounded{{ground_contact, 1}, {self.s16(0x60), 0x200}, {self.s16(0x80), 400}, {self.s16(0x84), 141},
                          {speed, 100},        {scratch_1F80017C, 4}};
    // A quarter of the reach 400 is 100, so x is 1000 + 100 * 4096 / 4096 = 1100 and z is 3000 -
    // 100 * 2048 / 4096 = 2950. The height is added to y: -200 + 141 = -59.
    const Calls trail{{math::sin, 0},
                      {math::cos, 0x200},
                      {math::sin, 0x200},
                      {resident_80031220, 3072, halves({1100, -59, 2950}), -80}};
    // The two sine answers are used in order: 0 for the slope, which leaves the plain push from
    // 100 to 104, then 2048 for the direction. Of four values of scratch_1F80017C in a row one
    // lets the trail through: 4 does, 5 does not.
    play(ground_step(grounded, {{math::sin, {0, 2048}}, {math::cos, 4096}}),
         {
             {"when the low two bits of 0x1F80017C are clear",
              {},
              {},
              trail,
              only({{speed, 104}, {vertical_speed_50, 512}}),
              1},
             {"not when they are not",
              {scratch_1F80017C, 5},
              {},
              {{math::sin, 0}},
              only({{speed, 104}, {vertical_speed_50, 512}}),
              1},
         });
}

}  // namespace
}  // namespace test
