/*
 * Plays single frames of a rolling object's behaviour routine. The main state at +4 picks the
 * path: 0 sets up, 1 is live, 2 ends and 3 releases. A free object grows, moves, tests for walls
 * and ground and counts its lifetime down, while one with variant 1 is measured: its spin comes
 * from how far it was moved since the last frame. Both kinds use the spin angle, the cue sum and
 * the saved position from which the distance is taken. The rows answer the set-up, wall and ground
 * calls, so those routines do not run here.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address set_up = 0x80116B50, ground_step = 0x80116CB0, resident_8004766C = 0x8004766C,
                  resident_80045CAC = 0x80045CAC;
constexpr Address resident_angle_approach = 0x800776F8, resident_80077FB0 = 0x80077FB0, resident_80074590 = 0x80074590,
                  resident_80077E7C = 0x80077E7C;
constexpr Address resident_800518FC = 0x800518FC, resident_8003116C = 0x8003116C, resident_800782B0 = 0x800782B0,
                  resident_8007A624 = 0x8007A624;
constexpr Place progress_800BF809 = mem.u8(0x800BF809), half_16E = mem.s16(0x800E7FEE),
                spawned_object_count = mem.u8(0x1F80025A);
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), variant = self.u8(3), main_state = self.u8(4);
constexpr Place live_sub_state = self.u8(5), ending_step = self.u8(6), ground_contact = self.u8(0x29),
                pause_flag = self.u8(0x2B);
constexpr Place pause_timer = self.s16(0x40), speed = self.s16(0x44), pause_kick = self.u8(0x46),
                spin_angle = self.u16(0x58);
constexpr Place stop_flags = self.u8(0x5F), lifetime = self.s16(0x64), rolling_cue_accumulator = self.s16(0x6C),
                direction_flag = self.u8(0xBE);

// half_16E is 100 because a 0 there freezes the live frame; a row that wants the freeze gives its
// own 0, which comes later and wins.
Scene behaviour(const Values& given, const Answers& answers = {}) {
    return {"stage-m-01", 0x80116F00, {self}, Values{{half_16E, 100}} + given, answers};
}

// These two calls close a free object's live frame and each ending frame, in this order. The
// measured object makes them first and works out its movement afterwards.
const Calls closing{{resident_80077E7C, self}, {resident_800518FC, self}};

TEST(RollingObject, MainStatesPast3DoNothingAndTheFirstRunSetsUp) {
    // Main state 0 runs the set-up alone, without the closing calls, and leaves byte_01 as it was.
    play(behaviour({}), {
                            {"main state 4", {main_state, 4}, {}, {}, only()},
                            {"main state 255", {main_state, 255}, {}, {}, only()},
                            {"set-up", {main_state, 0}, {}, {{set_up, self}}, only()},
                        });
}

// The count is a byte, so 0 - 1 becomes 255. The retreat test reads the same byte as children,
// where 2 keeps the sequence from spawning, so counting a measured object here would upset that
// limit.
TEST(RollingObject, ReleaseCountsOnlyTheFreeObject) {
    play(behaviour({{main_state, 3}, {spawned_object_count, 5}}),
         {
             {"free", {}, {}, {{resident_8007A624, self}}, only({spawned_object_count, 4})},
             {"the spawned_object_count wraps",
              {spawned_object_count, 0},
              {},
              {{resident_8007A624, self}},
              only({spawned_object_count, 255})},
             {"measured", {variant, 1}, {}, {{resident_8007A624, self}}, only()},
         });
}

// Steps 0 to 3 take one frame each. The fourth frame sets main state 3 and leaves ending_step at
// 3, so the release itself comes one frame later.
TEST(RollingObject, EndsInFourFrames) {
    const Calls ending_effects{{resident_8003116C, 3073, self + 0x2C, -80},
                               {resident_8003116C, 3078, self + 0x2C, -80},
                               {resident_80074590, 141, 0, 0}};
    // The step is raised from what memory holds after the effect calls, not from the value the
    // frame began with: a call that writes 5 leaves 6, not 1. At step 4 the object stays in main
    // state 2 and just makes the closing calls.
    play(behaviour({{main_state, 2}}),
         {
             {"step 0: the effects",
              {ending_step, 0},
              {},
              ending_effects + closing,
              only({{ending_step, 1}, {byte_01, 1}})},
             {"step 1", {ending_step, 1}, {}, closing, only({{ending_step, 2}, {byte_01, 1}})},
             {"step 2", {ending_step, 2}, {}, closing, only({{ending_step, 3}, {byte_01, 1}})},
             {"step 3: released next", {ending_step, 3}, {}, closing, only({{main_state, 3}, {byte_01, 1}})},
             {"past the steps", {ending_step, 4}, {}, closing, only({byte_01, 1})},
             {"the step is read again after the calls",
              {ending_step, 0},
              {resident_80074590, sets({ending_step, 5})},
              ending_effects + closing,
              {{ending_step, 6}}},
         });
}

// A free object of the set-up's sizes at (1000, -100, 2000), rolling along direction 0x400.
const Values rolling{{kind_active_byte, 1},
                     {main_state, 1},
                     {self.s32(0x2C), 1000 << 16},
                     {self.s32(0x30), -100 << 16},
                     {self.s32(0x34), 2000 << 16},
                     {speed, 256},
                     {self.s16(0x50), 512},
                     {self.s16(0x56), 0x100},
                     {self.s16(0x60), 0x400},
                     {lifetime, 300},
                     {rolling_cue_accumulator, 3000},
                     {self.s16(0x6E), 141},
                     {self.s16(0x80), 141},
                     {self.s16(0x84), 141},
                     {ground_contact, 1}};
// The low half of the answer to resident_80077FB0 is what counts: 0x10024 is used as 36, the whole
// root of 1344, the sum of the three squares.
const Answers rolling_answers{
    {math::cos, 4096}, {math::sin, 2048}, {resident_angle_approach, 0x3F0}, {resident_80077FB0, 0x10024}};

// Speed times cosine goes into x as 16.16 fixed point: 256 * 4096 = 16 << 16. The sine part is
// taken away from z, 256 * 2048 = 8 << 16, and the vertical speed 512 moves y by 32.
TEST(RollingObject, ARollingFrameGrowsMovesSpinsAndCountsDown) {
    // Growth comes before the move, so the wall test already gets the new reach 144 and not 141.
    // The heading is turned after the ground step, and the answer 0x3F0 is stored as it comes.
    const Calls frame{{math::cos, 0x400},
                      {math::sin, 0x400},
                      {resident_80045CAC, self, 144, 0, 0x400},
                      {ground_step, self},
                      {resident_8004766C, self},
                      {resident_angle_approach, 0x400, 0x100, 32},
                      // The saved position is the one before the move: 16 back in x, 32 in y, 8 in z.
                      {resident_80077FB0, 16 * 16 + 32 * 32 + 8 * 8, 16 * 16},
                      {resident_80074590, 142, 0, 0}};
    // Height 143: the spin step is (36 << 10) / 143 = 257.
    const Values moved{{self.s16(0x6E), 143},        {self.s16(0x84), 143},
                       {self.s16(0x80), 144},        {self.s16(0x82), 288},
                       {self.s16(0x86), 286},        {self.s16(0xB8), 4147},
                       {self.s16(0xBA), 4147},       {self.s16(0xBC), 4147},
                       {self.s16(0x66), 1000},       {self.s16(0x68), -100},
                       {self.s16(0x6A), 2000},       {self.s32(0x2C), 1016 << 16},
                       {self.s32(0x30), -68 << 16},  {self.s32(0x34), 1992 << 16},
                       {self.s16(0x56), 0x3F0},      {spin_angle, 257},
                       {rolling_cue_accumulator, 0}, {lifetime, 299},
                       {ground_contact, 0},          {byte_01, 1}};
    // The size at +0x6E and the height at +0x84 are compared with 350 and 280 before 2 is added,
    // which is how 349 becomes 351. The doubled sizes follow in the same frame, 2 * 144 = 288 and
    // 2 * 143 = 286, and the three halfwords from +0xB8 become 29 * 143 = 4147. The cue sum takes
    // in the spin step: 3000 + 257 is past 3072, so the cue is called and the sum cleared, while
    // 2815 + 257 = 3072 is not past it and stays.
    play(behaviour(rolling, rolling_answers),
         {
             {"a frame", {}, {}, frame + closing, only(moved)},
             {"on the negative side it spins the other way and its wall test takes the negated reach",
              {{direction_flag, 1}, {speed, -256}},
              {{math::cos, -4096}, {math::sin, -2048}},
              {etc, {resident_80045CAC, self, -144, 0, 0x400}, etc},
              {{spin_angle, -257 & 0xFFFF}, {self.s32(0x2C), 1016 << 16}}},
             {"the cue waits for a sum past 3072",
              {rolling_cue_accumulator, 2815},
              {},
              {etc, resident_angle_approach, resident_80077FB0, resident_80077E7C, resident_800518FC},
              {{rolling_cue_accumulator, 3072}}},
             {"sizes stop at their limits",
              {{self.s16(0x6E), 350}, {self.s16(0x84), 280}, {self.s16(0x80), 280}},
              {},
              {etc},
              {{self.s16(0x6E), 350}, {self.s16(0x84), 280}, {self.s16(0x80), 280}, {self.s16(0x86), 560}}},
             {"size and height still grow one step past their limits",
              {{self.s16(0x6E), 349}, {self.s16(0x84), 279}, {self.s16(0x80), 199}},
              {},
              {etc},
              {{self.s16(0x6E), 351}, {self.s16(0x84), 281}, {self.s16(0x80), 281}}},
         });
}

// Both causes lead to the same fields, but a wall leaves the lifetime at 300, as that frame is not
// counted. A lifetime already at 0 is not taken down to -1.
TEST(RollingObject, AWallOrTheEndOfItsLifetimeBeginsTheEnding) {
    const Values ending{{kind_active_byte, 2}, {main_state, 2},     {ending_step, 0},
                        {stop_flags, 0},       {ground_contact, 0}, {byte_01, 1}};
    // ending_step is given as 9 so that its clearing shows. The stop flags, 1 | 4 = 5, are checked
    // during the ground_step call because the tail of the frame clears them again. They are read
    // after the sine call, so a value set there still skips the wall test; the flag value 1 does
    // not begin the ending.
    play(behaviour(rolling + Values{{ending_step, 9}}, rolling_answers),
         {
             {"a wall: the stop flags take the direction flag OR 4",
              {direction_flag, 1},
              {resident_80045CAC, 1},
              {etc, {ground_step, self, with({{stop_flags, 5}})}, etc},
              ending + Values{{lifetime, 300}}},
             {"the lifetime at 0", {lifetime, 0}, {}, {etc}, ending + Values{{lifetime, 0}}},
             {"a negative resident_8004766C answer cuts the lifetime",
              {},
              {resident_8004766C, -1},
              {etc},
              ending + Values{{lifetime, 0}}},
             {"a positive one does not", {}, {resident_8004766C, 1}, {etc}, {{main_state, 1}, {lifetime, 299}}},
             {"stop flags set during the move skip the wall test",
              {},
              {math::sin, sets({stop_flags, 1}, 2048)},
              {math::cos, math::sin, ground_step, etc},
              {{main_state, 1}, {stop_flags, 0}}},
         });
}

TEST(RollingObject, FrozenOrPastSubState2ItOnlyRunsTheLiveFrameTailAndTheClosingCalls) {
    // The tail clears the contact byte and the stop flags even in a frozen frame, so neither
    // carries over into the next one. Position, speed and lifetime stay as they were.
    const Values tail{{ground_contact, 0}, {stop_flags, 0}, {byte_01, 1}};
    play(behaviour(rolling + Values{{stop_flags, 3}}, rolling_answers),
         {
             {"the progress byte freezes", {progress_800BF809, 1}, {}, closing, only(tail)},
             {"main actor +0x16E at 0", {half_16E, 0}, {}, closing, only(tail)},
             {"a live sub-state of 3", {live_sub_state, 3}, {}, closing, only(tail)},
         });
}

// The request frame does not move the object; it sets the timer to 20 and goes to sub-state 2. The
// frames after it move and use up lifetime as usual while the timer counts, and the one that
// brings it to 0 goes back to sub-state 0.
TEST(RollingObject, APauseCostsAFrameThenMovesTwentyFramesAndKicksOn) {
    const Values pausing{{live_sub_state, 2}, {pause_timer, 1}, {pause_kick, 1}};
    // pause_kick keeps whether the request cleared the speed: 1 with pause_flag set, 0 without it,
    // even over an earlier 7. The kick is added before the move, so the last pause frame already
    // uses it: 256 + 128 = 384 moves x by 24, and 256 - 128 = 128 on the negative side moves it by
    // 8. The end of the pause also puts kind_active_byte back to 1.
    play(behaviour(rolling, rolling_answers),
         {
             {"a request with +0x2B set clears the speed",
              {{live_sub_state, 1}, {pause_flag, 1}},
              {},
              closing,
              only({{pause_timer, 20},
                    {live_sub_state, 2},
                    {speed, 0},
                    {pause_kick, 1},
                    {ground_contact, 0},
                    {byte_01, 1}})},
             {"a request without it keeps the speed",
              {{live_sub_state, 1}, {pause_kick, 7}},
              {},
              closing,
              only({{pause_timer, 20}, {live_sub_state, 2}, {pause_kick, 0}, {ground_contact, 0}, {byte_01, 1}})},
             {"pausing moves",
              {{live_sub_state, 2}, {pause_timer, 5}},
              {},
              {math::cos, etc},
              {{pause_timer, 4}, {live_sub_state, 2}, {lifetime, 299}}},
             {"the last frame ends the pause with a kick of 128",
              pausing + Values{{kind_active_byte, 9}},
              {},
              {etc},
              {{pause_timer, 0},
               {live_sub_state, 0},
               {kind_active_byte, 1},
               {speed, 384},
               {self.s32(0x2C), 1024 << 16}}},
             {"the kick is negative on the negative side",
              pausing + Values{{direction_flag, 1}},
              {},
              {etc},
              {{speed, 128}, {self.s32(0x2C), 1008 << 16}}},
             {"no kick when +0x46 is 0",
              pausing + Values{{pause_kick, 0}},
              {},
              {etc},
              {{live_sub_state, 0}, {speed, 256}}},
         });
}

// The distance takes in y as well: 900 + 100 + 1600 = 2600, whose whole root is 50, the low half
// of 0x20032. The spin step is taken away from the angle here, while a free object with its
// direction flag at 0 adds it.
TEST(RollingObject, TheMeasuredObjectSpinsAndLeavesATrailByHowFarItWasMoved) {
    // Moved 30 in x and 40 in z since the last frame; height 350: (50 << 10) / 350 = 146.
    const Values moved{
        {main_state, 1},      {variant, 1},          {self.s16(0x2E), 30}, {self.s16(0x32), -10},
        {self.s16(0x36), 40}, {self.s16(0x84), 350}, {spin_angle, 1000},   {rolling_cue_accumulator, 100},
        {self.s16(0x70), 900}};
    // The trail point is the position with the height added to y: -10 + 350 = 340. The heading
    // call needs the saved x and z of the last frame, so it must come before they are renewed.
    const Calls measured{
        {resident_80077E7C, self, with({{byte_01, 1}})},
        {resident_800518FC, self},
        {resident_80077FB0, 30 * 30 + 10 * 10 + 40 * 40, 900},
        {resident_8003116C, 3072, points_to({{pointee.s16(2), 30}, {pointee.s16(6), 340}, {pointee.s16(10), 40}}), -80},
        {resident_800782B0, self + 0x2C, 0, 0}};
    // The step of 146 goes into three places: the angle, the cue sum, 100 + 146 = 246, and the
    // trail sum, 900 + 146 = 1046, which is past 1024 and starts again from 0.
    const Values after{{byte_01, 1},          {spin_angle, 1000 - 146}, {rolling_cue_accumulator, 246},
                       {self.s16(0x70), 0},   {self.s16(0x56), 0x777},  {self.s16(0x66), 30},
                       {self.s16(0x68), -10}, {self.s16(0x6A), 40}};
    // A sum must be past its limit to act: 878 + 146 = 1024 leaves no trail, 2927 + 146 = 3073
    // calls the cue. A distance of 0 leaves angle, heading and sums alone but still renews the
    // saved position. With a height of 0 the MIPS divide does not trap and leaves -1 as the
    // quotient, so the angle becomes 1000 + 1 = 1001.
    play(behaviour(moved, {{resident_80077FB0, 0x20032}, {resident_800782B0, 0x777}}),
         {
             {"moved", {}, {}, measured, only(after)},
             {"the trail waits for a sum past 1024",
              {self.s16(0x70), 878},
              {},
              {resident_80077E7C, resident_800518FC, resident_80077FB0, resident_800782B0},
              {{self.s16(0x70), 1024}}},
             {"the cue past 3072",
              {rolling_cue_accumulator, 2927},
              {},
              {resident_80077E7C,
               resident_800518FC,
               resident_80077FB0,
               {resident_80074590, 142, 0, 0},
               resident_8003116C,
               resident_800782B0},
              {{rolling_cue_accumulator, 0}}},
             {"the heading is taken from the saved x and z",
              {{self.s16(0x66), 5}, {self.s16(0x6A), -7}},
              {},
              {etc, {resident_800782B0, self + 0x2C, 5, -7}},
              {{self.s16(0x66), 30}, {self.s16(0x6A), 40}}},
             {"not moved: no turn",
              {},
              {resident_80077FB0, 0},
              {resident_80077E7C, resident_800518FC, resident_80077FB0},
              only({{byte_01, 1}, {self.s16(0x66), 30}, {self.s16(0x68), -10}, {self.s16(0x6A), 40}})},
             {"a height of 0 divides without a trap",
              {self.s16(0x84), 0},
              {resident_80077FB0, 5},
              {etc},
              {{spin_angle, 1001}}},
         });
}

}  // namespace
}  // namespace test
