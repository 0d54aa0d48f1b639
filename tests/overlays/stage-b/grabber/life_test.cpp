/*
 * Checks the grabber's life from set-up to release by running single routines of the stage image
 * against prepared memory. Each case lays its own values over those its play shares, supplies the
 * answers of the callees, and compares the calls, the memory afterwards and sometimes the order of
 * loads and stores. Where the expected memory is wrapped in only(), nothing else may have changed.
 * The first test covers the dispatch on life and state; the others enter the placing, struck,
 * knocked-away and held routines directly.
 */
#include "tests/overlays/stage-b/grabber/grabber.h"

namespace test::grabber {
namespace {

TEST(Grabber, RunsTheRoutineOfItsState) {
    constexpr Address attach = 0x800519E0, view = 0x80121C70, struck_view = 0x8007778C, draw = 0x800518FC;
    constexpr Address gone = 0x80080750, knocked_away = 0x8012E6A4;
    // The two lists of code addresses are jump tables that lead back into the routine under test,
    // so it cannot choose a state without them. The byte 0x20 is the phase step of sequence 2:
    // 0xFF0 + 0x20 = 0x1010 wraps at 4096 and leaves the 0x10 of the perch case. Of the three
    // words, the first is handed to attach and the third ends up at 0x3C.
    const Values tables = {{mem.u32(0x8010A120), {0x8012CD58, 0x8012CD68, 0x8012CD78, 0x8012CD88, 0x8012CD98}},
                           {mem.u32(0x8010A138), {0x8012CE38, 0x8012CE6C, 0x8012CEA4, 0x8012CEAC, 0x8012CE7C}},
                           {mem.u8(0x80141B02), 1},
                           {mem.u8(0x80141B0E), 0x20},
                           {mem.u32(0x800ECFA8), {111, 0, 222}}};
    // A pass that runs the state's routine clears contact and 0x5F, so a touch lasts for one pass.
    // The stunned, frozen and gone cases start touched as well and must leave both bytes as they
    // were.
    const Values touched = {{visible, 1}, {contact, 1}, {self.u8(0x5F), 2}},
                 forgotten = {{contact, 0}, {self.u8(0x5F), 0}};
    // A non-zero answer from attach leaves life at 0, so set-up is tried again on the next call.
    // In life 1, a non-zero 0x2B skips the routine and play_on but still draws, while 0x800BF809
    // stops the drawing too. In life 2, state 4, an answer of 0 from gone changes to state 2 and
    // runs knocked_away in the same call, while 1 sets life to 3. At life 3 a set bit 0x40 in
    // flags_1B is cleared first, and the release waits for a later call.
    play({"stage-b-01",
          0x8012CBD4,
          {self},
          {tables, {life, 1}, {self.u32(0x38), frame_header}, {self.s16(0x7A), 2}, {phase, 0xFF0}}},
         {
             {"no parts", {life, 0}, {attach, 1}, {{attach, self, 16, 111, 0x801415BC}}, only()},
             {"set-up",
              {life, 0},
              {},
              {attach, {animate, self, 1, 0}, {place, self}},
              only({{life, 1},
                    {self.u8(0xB), 15},
                    {self.u32(0x3C), 222},
                    {self.s16(0x64), {200, 90}},
                    {self.s16(0x74), {3, 4}}})},
             {"perch",
              {touched, {frame_header.u16(4), 1}},
              {},
              {view, play_on, {0x8012D05C, self}, {sound, 143, 0, 0}, draw},
              only({forgotten, {phase, 0x10}})},
             {"rise", {state, 1}, {play_on, 1}, {view, play_on, 0x8012D1A0}, only({{phase, 0}, {self.s16(0x7C), 1}})},
             {"patrol", {{state, 2}, touched}, {}, {view, play_on, 0x8012D424, draw}},
             {"descend", {state, 3}, {}, {view, play_on, 0x8012D844}},
             {"swoop", {state, 4}, {}, {view, play_on, 0x8012DA04}},
             {"stunned", {touched, {self.u8(0x2B), 2}}, {}, {view, draw}, only({self.u8(0x2B), 1})},
             {"frozen", {touched, {mem.u8(0x800BF809), 1}}, {}, {view}, only()},
             {"falls", {{life, 2}, touched}, {}, {struck_view, 0x8012E0A8, draw}, only(forgotten)},
             {"not in a scene", {{life, 2}, {mem.u8(0x1F800137), 1}}, {}, {struck_view}},
             {"held", {life, {2, 1}}, {}, {struck_view, 0x8012F1E4}},
             {"knocked away", {life, {2, 2}}, {}, {struck_view, knocked_away}},
             {"stays", {life, {2, 4}}, {}, {struck_view, {gone, self, 0, 0}, knocked_away}, only({state, 2})},
             {"gone", {{life, {2, 4}}, touched}, {gone, 1}, {struck_view, gone}, only({life, 3})},
             {"the end still held", {{life, 3}, {flags_1B, 0x41}}, {}, {}, only({flags_1B, 1})},
             {"released", {life, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(Grabber, IsPlacedSizedAndAnimated) {
    // The record is filled with 0xEE from 0x28 on, so an expected zero there proves a store.
    // resize runs for real, which is why the measures from 0x80 on appear, 1.5 times as big when
    // large (40 becomes 60). A large grabber faces half a turn away, 0xF00 - 0x800 = 0x700. While
    // 0x800BF9C8 is zero it is also raised by 316, from -20 to -336, with height_mark 240 above
    // that; otherwise it stays at -20 with the small one's 400.
    play({"stage-b-01",
          place,
          {self},
          {fill(self + 0x28, 0x98, 0xEE), {self.u8(3), 1}, {mem.s16(0x80141AD2), {10, -20, 30}}, {path_heading, 0xF00}},
          {resize, runs}},
         {
             {"small",
              {},
              {},
              {resize, {follow, self, 100, 40, 60}, find_heading},
              only({{self.u8(0), 1},
                    {contact, 0},
                    {self.u8(0x2B), 0},
                    {hold_mark, {0, 0}},
                    at(self, 10, -20, 30),
                    {phase, 0},
                    {self.s16(0x54), {0, 0xF00, 0}},
                    {target_pitch, {0, 0xF00}},
                    {height_mark, -420},
                    {reversed, 0},
                    {self.s16(0x7E), {0, 60, 120, 40, 100}}})},
             {.name = "large",
              .given = large,
              .holds = {{heading, 0x700},
                        {reversed, 1},
                        {y, -336},
                        {height_mark, -576},
                        {self.s16(0x80), {90, 180, 60, 150}}},
              .accesses = {etc, load(self.u8(2)), load(mem.u16(0x1F8001A0)), store(reversed, 1), etc, load(self.u8(2)),
                           load(mem.u8(0x800BF9C8)), load(y), store(y, -336), etc}},
             {.name = "large, later",
              .given = {large, {mem.u8(0x800BF9C8), 1}},
              .holds = {{y, -20}, {height_mark, -420}}},
         });
    // An argument of -1 leaves its measure alone. The value at 0x86 is the one at 0x84 plus the
    // depth, 3 + 60 = 63, and a large grabber adds half the depth again for 93. A top of 40 that
    // comes without a depth is not stored either.
    play({"stage-b-01", resize, {self, -1, -1, 60}, {large, {self.s16(0x80), {1, 2, 3, 4}}}},
         {
             {.name = "depth alone",
              .calls = {},
              .holds = only({self.s16(0x86), 93}),
              .accesses = {etc, load(self.u16(0x84)), store(self.s16(0x86), 63), load(self.u8(2)),
                           store(self.s16(0x86), 93), etc}},
             {"no depth, no top", {{a2, 40}, {a3, -1}}, {}, {}, only()},
         });
    constexpr Address set_model = 0x80051B04;
    // Without a blend the phase starts at 4096. A blend length of 8 takes off 8 steps of 200, the
    // rate of sequence 2, and gives 2496. The blended case already holds 7 at 0x7E, the value the
    // sequence asks for, so set_model must not be called.
    play({"stage-b-01", animate, {self, 2, 0}, {placed, {mem.u8(0x80141AF6), 7}, {mem.u8(0x80141B0E), 200}}},
         {
             {"at once",
              {},
              {},
              {{0x80077C40, self, 0x80144A98, 2}, {set_model, head, 21, 7}},
              only({{phase, 4096}, {self.s16(0x7A), 2}, {self.s16(0x7E), 7}})},
             {"large", large, {}, {etc, {set_model, head, 20, 7}}},
             {.name = "the head before the kind",
              .accesses = {etc, load(self.s16(0x7E)), load(self.u32(0xC8)), load(kind), set_model, etc}},
             {"blended", {{a2, 8}, {self.s16(0x7E), 7}}, {}, {{0x80077CFC, self, 0x80144A98, 2, 8}}, {phase, 2496}},
         });
}

// The list at life fills four bytes, so the grabber goes on in life 1, state 4, sub_state 6, step
// 0. The timer is checked apart from these: it is y less height_mark, -2000 + 2400 = 400.
const Values recovered = {{self.u8(0), 1}, {life, {1, 4, 6, 0}}, {speed, 5120},      {direction_y, -256},
                          {flags_1B, 0},   {self.u8(0xD), 0},    {self.s16(0x78), 0}};
const Calls recovery = {{animate, self, 0, 8}, {resize, self, -1, 40, 60}};
// flags_1B, 0xD and 0x78 start non-zero because recovery has to clear them, and a field that was
// zero already would not show it.
const Values end_held_flags = {{flags_1B, 0x40}, {self.u8(0xD), 1}, {self.s16(0x78), 1}, {height_mark, -2400}};
constexpr Address tint = 0x80077E20;

TEST(StruckGrabber, ReadsWhatItTestsBeforeItStores) {
    const Values falling = {{sub_state, 1}, {counter, 9}, {turn_rate, -256}, {heading, 0x1300}, {target, -256}};
    // These cases pin the order of accesses. visible is read before 0x2B and hold_mark are
    // cleared, and on landing path_heading is read after find_heading, since the heading found is
    // picked up from there and kept at 0x60.
    play({"stage-b-01",
          0x8012E0A8,
          {self},
          {placed, end_held_flags, {self.s16(0x84), {66, 156}}, {path_heading, 77}},
          {},
          {follow}},
         {
             {.name = "struck in view",
              .given = {{visible, 1}, {flags_1B, 0}, {hold_mark, 1}, {self.u8(0x2B), 1}},
              .accesses = {etc, load(visible), store(self.u8(0x2B), 0), store(hold_mark, 0), {sound, 145}, etc}},
             {.name = "lands",
              .given = {falling, {pitch, -3000}},
              .answers = {ground, 1},
              .accesses = {etc,
                           find_heading,
                           load(path_heading),
                           store(self.s16(0x60), 77),
                           load(target),
                           {turn, -256, 77, 1},
                           etc}},
         });
}

TEST(StruckGrabber, FallsDazedAndRecovers) {
    constexpr Address slide = 0x80045CAC;
    const Values falling = {{sub_state, 1}, {counter, 9}, {turn_rate, -256}, {heading, 0x1300}, {target, -256}};
    // Slipping off the ground repeats these calls, because losing the ground in step 1 begins the
    // fall again in step 0.
    const Calls tumbles = {{animate, self, 6, 0}, {resize, self, -1, 66, 90}, dice};
    // Each call in the air adds turn_rate to pitch and direction_y to y. Landing sets pitch to
    // 1024 and counts the turns of 256 still to make: heading ends at 0x200, the target 0xF00 lies
    // 0x300 behind it, so the timer holds 3. If counter runs out in the air, step 2 first brings
    // pitch back to zero: 257 leaves 1 and needs another call, 256 reaches 0 and recovers. On the
    // ground, recovery waits until counter is 0.
    play({"stage-b-01",
          0x8012E0A8,
          {self},
          {placed, end_held_flags, {self.s16(0x84), {66, 156}}, {path_heading, 77}},
          {},
          {follow}},
         {
             {"in the air",
              {{visible, 1}, {flags_1B, 0}, {hold_mark, 1}, {self.u8(0x2B), 1}, {pitch, 0x1100}, {state, 5}},
              {{ground, 2}, {dice, 1}},
              {{sound, 145},
               {0x800331D8, self, head, -50, 0},
               {ground, self, 0, 140},
               tumbles,
               {tint, self, 129, 128, 128},
               play_on},
              only({{flags_1B, 0x40},
                    {hold_mark, 0},
                    {self.u8(0x2B), 0},
                    {pitch, 0x100},
                    {counter, 100},
                    {sub_state, 1},
                    {turn_rate, {256, 128}},
                    {direction_y, 16}})},
             {"on the ground",
              {large, {state, 5}, {contact, 2}, {timer, 5}, {pitch, -1}},
              {},
              {{animate, self, 5, 4}, {tint, self, 255, 0, 119}, play_on},
              {{step, 1}, {timer, 0}, {pitch, -1}}},
             {"tumbles",
              {falling, {pitch, -768}, {direction_y, 16}, {self.s16(0x60), 5}},
              {},
              {{slide, self, 200, 0, 5}, {ground, self, 0, 90}, play_on},
              only({{pitch, -1024}, {y, -1984}, {counter, 8}})},
             {"lands",
              {falling, {pitch, -3000}},
              {ground, 1},
              {slide, ground, {animate, self, 5, 4}, find_heading, {turn, -256, 77, 1}, play_on},
              only({{step, 1},
                    {pitch, 1024},
                    {heading, 0x200},
                    {target, 0xF00},
                    {timer, 3},
                    {reversed, 1},
                    {counter, 8},
                    {self.s16(0x60), 77}})},
             {"comes to in the air",
              {falling, {counter, 1}},
              {turn, 1},
              {slide, ground, find_heading, turn, play_on},
              {{step, 2}, {reversed, 0}}},
             {"lies", {falling, {step, 1}, {counter, 1}, {contact, 1}}, {}, {slide, play_on}, only({counter, 0})},
             {"slips off",
              {falling, {step, 1}, {counter, 0}, {timer, 1}},
              {},
              {slide, {ground, self, 0, 90}, tumbles, play_on},
              only({{step, 0}, {timer, 0}, {heading, 0x1200}, {rate, 128}})},
             {"gets up", {falling, {step, 1}, {counter, 0}}, {}, {slide, recovery, play_on}, {recovered, {timer, 400}}},
             {"not yet level", {falling, {step, 2}, {pitch, 257}}, {}, {slide, play_on}, only({pitch, 1})},
             {"level", {falling, {step, 2}, {pitch, 256}}, {}, {slide, recovery, play_on}, recovered},
         });
    // The number of turns follows the sign of turn_rate and not the shorter way. Going forward
    // from heading 1 to a target of 0 is 4095 units, and 4095 / 256 rounds down to 15, which is
    // stored in the timer and also returned.
    play({"stage-b-01", 0x8012F148, {self}, {placed, end_held_flags}},
         {
             {"recovery alone", {}, {}, recovery, only({recovered, {timer, 400}})},
             {.name = "turn alone",
              .given = {{turn_rate, 1}, {heading, 1}},
              .holds = only({{timer, 15}, {reversed, 1}}),
              .result = 15,
              .start = 0x8012F090},
         });
}

TEST(StruckGrabber, IsKnockedAwayOrHeld) {
    constexpr Address crash = 0x800495DC;
    // The answers 17 and 33 are no multiples of 16, so they show the rounding: the sign is applied
    // before a shift right by 4, which rounds down. 17 gives 1 but -17 gives -2, and 33 gives 2
    // but -33 gives -3; the answer of turn decides which component is negated. In sub_state 1 a
    // non-zero answer from crash sets life to 3 whether or not the grabber is in view, while the
    // sound and the call after it need visible.
    play({"stage-b-01",
          0x8012E6A4,
          {self},
          {{flags_1B, 0x41}, {hold_mark, 1}, {heading, 300}, {self.u8(0x2B), 0x80}},
          {{math::cos, 17}, {math::sin, 33}},
          {math::cos, math::sin}},
         {
             {"forward",
              {},
              {},
              {{animate, self, 4, 0}, {turn, 0x800, 300, 0}},
              only({{flags_1B, 1}, {hold_mark, 0}, {direction, {1, -512, -3}}, {speed, 4096}, {sub_state, 1}})},
             {.name = "backward",
              .given = {{visible, 1}, {state, 8}},
              .answers = {turn, 1},
              .calls = {{sound, 145}, animate, turn, {tint, self, 129, 128, 128}},
              .holds = {direction, {-2, -512, 2}},
              .accesses =
                  {etc, load(flags_1B), load(visible), store(hold_mark, 0), store(flags_1B, 1), {sound, 145}, etc}},
             {"hurtles",
              {{sub_state, 1}, {direction_y, 4049}},
              {},
              {{fly_on, self, 0}, follow, {crash, self, 90, 90}},
              only({{pitch, 384}, {direction_y, 4096}})},
             {"crashes",
              {{sub_state, 1}, {visible, 1}},
              {crash, 1},
              {etc, crash, {sound, 27}, {0x800315D4, self + 0x2C}},
              {life, 3}},
             {"unseen", {sub_state, 1}, {crash, 1}, {etc, crash}, {life, 3}},
         });
    // Being seized clears bit 0x40 of flags_1B and keeps bit 1. Sound 145 is expected although
    // visible is not set, unlike in the struck and knocked-away routines.
    play({"stage-b-01", 0x8012F1E4, {self}, {{flags_1B, 0x41}, {hold_mark, 1}}},
         {
             {"seized",
              large,
              {},
              {{sound, 145}, {animate, self, 3, 0}, {0x80026100, 12}, {resize, self, -1, 20, 60}, play_on},
              only({{flags_1B, 1}, {hold_mark, 0}, {sub_state, 1}})},
             {"no motion step", {{sub_state, 2}, {self.s16(0x78), 1}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::grabber
