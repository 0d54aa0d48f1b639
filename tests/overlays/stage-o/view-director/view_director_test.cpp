/*
 * Runs the view director at 0x8010D2D8 in module stage-o-04 on seeded memory and checks the
 * routines it calls and the values it leaves. Byte +3 of its record selects the work: with no
 * state seeded it sets up and follows in one run, 1 follows, 2 aims while the event byte is set,
 * and 3 counts down and goes back to 1. The other values tried, 4 and 255, reach only the closing
 * limit on the view's y. Each test seeds the shared scene plus a starting state, then plays rows
 * that change that start.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_248 = record(1), record_24C = record(2);
constexpr Address resident_8006D960 = 0x8006D960, resident_8006D654 = 0x8006D654, resident_8006DA54 = 0x8006DA54,
                  resident_8006C80C = 0x8006C80C, resident_8006DCF4 = 0x8006DCF4, resident_8006D02C = 0x8006D02C,
                  resident_8006E010 = 0x8006E010, resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4,
                  run_follow_step = 0x8010D108;
// The three view coordinates are signed halves at +2, +6 and +0xA from the view base. When the
// limit acts, it writes clamped_y in the director's record together with view_y, so the two agree
// afterwards. The countdown is an unsigned half, which matters when it steps below 0.
constexpr Place director_state = self.u8(3), flags_64 = self.u8(0x64), flags_66 = self.u8(0x66),
                state_3_countdown = self.u16(0x68), clamp_flag = self.u8(0x74), clamped_y = self.s16(0x4A),
                event_byte = mem.u8(0x1F800246), event_record_248_ptr = mem.u32(0x1F800248),
                event_record_24C_ptr = mem.u32(0x1F80024C), view_x = mem.s16(0x1F8000D2), view_y = mem.s16(0x1F8000D6),
                view_z = mem.s16(0x1F8000DA), view_record_word_44 = mem.s32(0x1F800114),
                progress_800BF809 = mem.u8(0x800BF809), progress_800BF841 = mem.u8(0x800BF841);
// The main actor's byte +0x17A is at 0x800E7FFA, which puts the actor at 0x800E7E80 and this
// position at its +0x2C. The event records are passed on with the same +0x2C offset.
constexpr u32 view = 0x1F8000D0, main_position = 0x800E7EAC;

// The two records differ at +0x7C so that a mix-up shows: the aiming rows expect 600, which is 100
// less than the 700 in record_248 and does not fit the 900 in record_24C.
const Values scene{{event_record_248_ptr, record_248},
                   {event_record_24C_ptr, record_24C},
                   {record_248.u16(0x7C), 700},
                   {record_24C.u16(0x7C), 900}};
// The calls of a follow run when nothing is skipped. Rows that skip one write the list out again,
// or put etc in place of the leading calls.
const Calls follow_calls{{resident_8006D960, self, main_position},
                         {resident_8006D654, self},
                         {resident_8006DA54, self, self + 0x08},
                         {resident_8006C80C, self},
                         {resident_8006DCF4, self},
                         {resident_8006D02C, self},
                         {resident_8006E010, self}};
// The writes of a follow run whose y is within the limit. The 0x20000 matches what the tests seed
// at the record's +0x34 and replaces the 0x50000 seeded in the view.
const Values followed{
    {view_x, 0x1600}, {view_z, 0x12C0}, {flags_64, 0x80}, {view_record_word_44, 0x20000}, {clamp_flag, 0}};

// In the second row the event byte takes the state to 2 before the first call, yet that run still
// makes the follow calls, so aiming starts on a later run. It lists no clamp_flag because the
// limit is skipped while the event byte is set.
TEST(ViewDirector, SetsUpAndFollowsInOneRun) {
    // A row holds its name, extra memory values, replies of the called routines, the expected
    // calls and the expected memory.
    play({"stage-o-04",
          0x8010D2D8,
          {self},
          scene
              + Values{{self.u32(0x28), 0x10000},
                       {self.s32(0x34), 0x20000},
                       {view_record_word_44, 0x50000},
                       {self.u16(0x56), 77}}},
         {
             {"set-up",
              {},
              {},
              follow_calls,
              only(followed
                   + Values{{director_state, 1},
                            {self.s16(0x26), 200},
                            {mem.u8(0x800BF821), 2},
                            {self.u16(0x56), 0},
                            {mem.s16(0x1F8000EE), -2250}})},
             {"an event on the set-up run raises the state before the calls",
              {event_byte, 2},
              {},
              {{resident_8006D960, self, main_position, with({director_state, 2})}, etc},
              only(Values{{view_x, 0x1600},
                          {view_z, 0x12C0},
                          {flags_64, 0x80},
                          {view_record_word_44, 0x20000},
                          {director_state, 2},
                          {self.s16(0x26), 200},
                          {mem.u8(0x800BF821), 2},
                          {self.u16(0x56), 0},
                          {mem.s16(0x1F8000EE), -2250}})},
         });
}

// Two separate bytes can suppress resident_8006DCF4, the record's +0x76 and the main actor's
// +0x17A, and the calls after it still go out. A reply of 1 from resident_8006D960 ends up in
// flags_66 and skips nothing.
TEST(ViewDirector, FollowSkipsTheCallsItIsToldTo) {
    // Starting in state 1 keeps set-up out: its writes, such as 200 at +0x26, would break the
    // only(...) lists.
    const Values following_state{
        {director_state, 1}, {self.u32(0x28), 0x10000}, {self.s32(0x34), 0x20000}, {view_record_word_44, 0x50000}};
    play({"stage-o-04", 0x8010D2D8, {self}, scene + following_state},
         {
             {"resident_8006D960 answers",
              {},
              {resident_8006D960, 1},
              follow_calls,
              only(followed + Values{flags_66, 1})},
             {"+0x76 skips resident_8006DCF4",
              {self.u8(0x76), 1},
              {},
              {{resident_8006D960, self, main_position},
               {resident_8006D654, self},
               {resident_8006DA54, self, self + 0x08},
               {resident_8006C80C, self},
               {resident_8006D02C, self},
               {resident_8006E010, self}},
              only(followed)},
             {"main actor's +0x17A skips resident_8006DCF4",
              {mem.u8(0x800E7FFA), 1},
              {},
              {etc, {resident_8006C80C, self}, {resident_8006D02C, self}, {resident_8006E010, self}},
              only(followed)},
             {"+0x77 skips resident_8006E010",
              {self.u8(0x77), 1},
              {},
              {etc, {resident_8006DCF4, self}, {resident_8006D02C, self}},
              only(followed)},
             {"y below -4976",
              {view_y, -5000},
              {},
              follow_calls,
              only(followed + Values{{clamp_flag, 2}, {view_y, -4976}, {clamped_y, -4976}})},
         });
}

// Leaving state 2 clears just bit 0x80 of flags_64, so 0x81 becomes 0x01, and loads the countdown
// with 12 without counting in that run. The seeded y of -6000 is raised to -4976 only in the row
// without an event; in the others it has to survive untouched.
TEST(ViewDirector, AimsWhileTheEventLasts) {
    play({"stage-o-04", 0x8010D2D8, {self}, scene + Values{{director_state, 2}, {flags_64, 0x81}, {view_y, -6000}}},
         {
             {"event over",
              {},
              {},
              {},
              only({{state_3_countdown, 12},
                    {flags_64, 0x01},
                    {director_state, 3},
                    {clamp_flag, 2},
                    {view_y, -4976},
                    {clamped_y, -4976}})},
             {"event 1 steers the view by the record at 0x1F800248",
              {event_byte, 1},
              {},
              {{run_follow_step, self, record_248, 0}, {resident_8006E3F4, self, record_24C + 0x2C}},
              only()},
             {"event 2 takes the reference position from 0x1F80024C and aims by the record at 0x1F800248",
              {event_byte, 2},
              {},
              {{resident_8006E3F4, self, record_24C + 0x2C},
               {resident_8006CEC4, view, halves({any, 0x15C8, any, 600, any, 0x1701}), 0}},
              only()},
             {"3 and above take the reference position from the record at 0x1F800248",
              {event_byte, 200},
              {},
              {{resident_8006E3F4, self, record_248 + 0x2C},
               {resident_8006CEC4, view, halves({any, 0x15C8, any, 600, any, 0x1701}), 0}},
              only()},
         });
}

// The count is lowered first and tested for 0 afterwards, so 12 takes twelve runs to get back to
// state 1. Starting at 0 gives 0xFFFF, which is not 0, and the state stays 3 for another 65535
// runs.
TEST(ViewDirector, CountsDownBackToFollowing) {
    play({"stage-o-04", 0x8010D2D8, {self}, scene + Values{director_state, 3}},
         {
             {"counting", {state_3_countdown, 12}, {}, {}, only({{state_3_countdown, 11}, {clamp_flag, 0}})},
             {"done",
              {state_3_countdown, 1},
              {},
              {},
              only({{state_3_countdown, 0}, {director_state, 1}, {clamp_flag, 0}})},
             {"done with progress_800BF841 set",
              {{state_3_countdown, 1}, {progress_800BF809, 1}, {progress_800BF841, 1}},
              {},
              {},
              only({{state_3_countdown, 0},
                    {director_state, 1},
                    {clamp_flag, 0},
                    {progress_800BF809, 0},
                    {progress_800BF841, 0}})},
             {"entered at 0 it wraps",
              {state_3_countdown, 0},
              {},
              {},
              only({{state_3_countdown, 0xFFFF}, {clamp_flag, 0}})},
         });
}

TEST(ViewDirector, OtherStatesOnlyClampTheY) {
    // The seeded clamp_flag of 9 tells a skipped check from a passed one: a y of exactly -4976
    // resets it to 0, -4977 makes it 2, and with the event byte set it stays 9.
    play({"stage-o-04", 0x8010D2D8, {self}, scene + Values{{director_state, 4}, {clamp_flag, 9}}},
         {
             {"at -4976", {view_y, -4976}, {}, {}, only({clamp_flag, 0})},
             {"below it",
              {{director_state, 255}, {view_y, -4977}},
              {},
              {},
              only({{clamp_flag, 2}, {view_y, -4976}, {clamped_y, -4976}})},
             {"not while the event byte is set", {{event_byte, 1}, {view_y, -8000}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
