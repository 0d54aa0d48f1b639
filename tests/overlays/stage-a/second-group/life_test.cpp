/*
 * Drives the routine at 0x801327A8, and the routines it hands over to, case by case on a prepared
 * record with the callees' answers supplied. The life byte picks the route: 0 sets the object up,
 * 1 calls the handler of its state, 2 goes through knock-down or flight, and 3 releases it. The
 * dispatch is tested first with the handlers as callees; the knock-down, one-shot and flight
 * routines are then started on their own. The record links them: one run leaves state, step, timer
 * and life for the next to read.
 */
#include "tests/overlays/stage-a/second-group/scene.h"

namespace test::second_group {
namespace {

constexpr Address driver = 0x801327A8, set_up_call = 0x800519E0, show = 0x80135354, advance = 0x80076D68,
                  draw = 0x800518FC, resident_80077E20 = 0x80077E20;

// A nonzero answer from set_up_call leaves the record untouched, life included, so the next run
// tries the set-up again. On success the resting height is the ground height plus 40: ground -100
// turns the y of -70 into -60. When must_turn answers 1 the object starts reversed: path stays
// 3000 and heading is half a turn away, 3000 - 2048 = 952.
TEST(SecondGroupObject, SetsUpAtTheRestingHeight) {
    // The two words at 0x800ECFBC go different ways: 0x111 is passed to set_up_call, 0x222 is
    // stored at +0x3C. The fills with 7 make an expected zero prove a store, since memory that was
    // already zero would pass without one. The access case wants ground, x and z loaded before the
    // first of the four stores, so the same values serve both the fields and the later call, where
    // -5 appears as the halfword 0xFFFB.
    play({"stage-a",
          driver,
          {self},
          {parts,
           {mem.u32(0x800ECFBC), {0x111, 0x222}},
           {variant, 2},
           {mem.u8(0x80146DDE), 9},
           {x, -5},
           {y, -70},
           {z, 8},
           {ground, -100},
           {ref_heading, 3000}}},
         {
             {"no parts free", {}, {set_up_call, 1}, {{set_up_call, self, 15, 0x111, 0x801416E4}}, only()},
             {"faced toward ref_position",
              {fill(self + 0x40, 0x80, 7), fill(self + 0x29, 3, 7)},
              {},
              {set_up_call,
               {resident_80051B04, part_1, 25, 16},
               {animate, self, 0, 0},
               follow,
               {floor_query, self, -70},
               {0x80049674, self, 0xFFFB, 8},
               must_turn},
              only({{self.u8(0), 1},
                    {life, 1},
                    {self.u32(0x3C), 0x222},
                    {contact, {0, 9, 0}},
                    {airborne_flag, {0, 0}},
                    {self.s16(0x54), {0, 3000, 0}},
                    {dive_mark, {0, 0}},
                    {path, 3000},
                    {turn, -1},
                    {value_74, 0},
                    {way_home, {0, -100, -5, 8}},
                    {y, -60},
                    {reversed, {0, 0}}})},
             {.name = "reads its place once before it keeps it",
              .accesses = {etc,
                           load(ground),
                           load(x),
                           load(z),
                           store(y, -60),
                           store(self.s16(0x7A), -100),
                           store(self.s16(0x7C), -5),
                           store(self.s16(0x7E), 8),
                           {0x80049674, self, 0xFFFB, 8},
                           etc}},
             {"turned round", {}, {must_turn, 1}, {etc}, {{heading, 952}, {path, 3000}, {reversed, 1}}},
         });
}

TEST(SecondGroupObject, RunsTheHandlerOfItsState) {
    // The index in this list is the state number, so the order matters. The table words are places
    // past the driver's start, 16 bytes apart, and not the handlers themselves: for state 2 the
    // word at 0x8010A1D8 holds 0x801329C8, and the call that must follow show and advance is
    // 0x80132DD4.
    const Address handlers[] = {0x80134E44, 0x80132BC8, 0x80132DD4, 0x80132F90, 0x80134F68, 0x8013500C,
                                0x801331A8, 0x8013342C, 0x801336F0, 0x80133CB8, 0x80133E8C};
    // The bound has to match the number of handlers. State 11 is the first without one; the "no
    // such state" case of the next test covers it.
    for (int i = 0; i < 11; ++i) {
        play({"stage-a", driver, {self}, {{life, 1}, {state, i}, {mem.u32(0x8010A1D0 + 4 * i), 0x801329A8 + 16 * i}}},
             {{"handler", {}, {advance, 1}, {show, advance, {handlers[i], self}}, only({self.s16(0x6A), 1})}});
    }
}

// While the object is held in life 1, a nonzero +0x2B is counted down and the object is still
// drawn, with contact and push cleared. With +0x2B at 0, the hold byte or the object gate ends the
// run after show and leaves both fields set. The moment of clearing differs as well: draw still
// finds contact at 1 in life 1, but finds both fields cleared after a knock-down in life 2.
TEST(SecondGroupObject, IsHeldUpHitAndReleased) {
    constexpr Address knock_down = 0x8013404C, flight = 0x801345B4, spawn_settling_object = 0x8012E1A4,
                      resident_80080750 = 0x80080750;
    constexpr Place hold_byte = mem.u8(0x800BF809), gate = mem.u8(0x1F800137);
    // Entry n is where life 2 continues for state n, so the six words must stay in state order.
    // States 4 and 5 can pass into flight: when their callee reports no success, state becomes 2
    // and the flight routine runs in the same call.
    const Values table = {mem.u32(0x8010A200),
                          {0x80132AA4, 0x80132AF8, 0x80132B5C, 0x80132B6C, 0x80132B18, 0x80132B34}};
    const Values cleared = {{contact, 0}, {push, 0}};
    // The spawn answer is judged by its low 16 bits: 1 sets life to 3, while 0x10000 counts as a
    // failure. In life 3, bit 0x40 of +0x1B takes a run of its own: 0x41 becomes 1 with no call
    // listed, and the release through 0x8007A624 is expected when the bit is clear.
    play(
        {"stage-a", driver, {self}, {parts, table, {life, 2}, {visible, 1}, {contact, 1}, {push, 2}}},
        {
            {"counts +0x2B down while held",
             {{life, 1}, {self.u8(0x2B), 3}, {hold_byte, 1}},
             {},
             {show, draw},
             only({cleared, {self.u8(0x2B), 2}})},
            {"held by 0x800BF809", {{life, 1}, {hold_byte, 1}}, {}, {show}, only()},
            {"held by the object gate", {{life, 1}, {gate, 1}}, {}, {show}, only()},
            {"no such state", {{life, 1}, {state, 11}}, {}, {show, advance, {draw, with({contact, 1})}}, only(cleared)},
            {"knock-down", {}, {}, {show, advance, knock_down, {draw, with(cleared)}}},
            {"+0x74 set", {value_74, 1}, {}, {show, knock_down, draw}},
            {"knock-down, held by the object gate", {gate, 1}, {}, {show, draw}, only(cleared)},
            {"one-shot step", {state, 1}, {}, {in_view, advance, 0x801350D8, draw}},
            {"flight", {state, 2}, {}, {in_view, flight, draw}},
            {"end step only", {state, 3}, {}, {draw}},
            {"the spawn succeeds", {state, 4}, {spawn_settling_object, 1}, {spawn_settling_object}, only({life, 3})},
            {"the spawn fails",
             {state, 4},
             {spawn_settling_object, 0x10000},
             {spawn_settling_object, in_view, flight, draw},
             only({cleared, {state, 2}})},
            {"resident_80080750 answers nonzero",
             {state, 5},
             {resident_80080750, 1},
             {{resident_80080750, self, body, 2}},
             only({life, 3})},
            {"resident_80080750 answers 0", {state, 5}, {}, {resident_80080750, in_view, flight, draw}, {state, 2}},
            {"clears bit 0x40 of +0x1B", {{life, 3}, {marks, 0x41}}, {}, {}, only({marks, 1})},
            {"released", {life, 3}, {}, {{0x8007A624, self}}},
        });
}

// Step 0 starts the knock-down, 1 drops, 2 sinks while braking, 3 returns to the resting height
// and 4 waits for the timer. Step 1 adds gravity to climb, step 2 subtracts it, and y moves by
// climb / 128. Dropping at 6000 with 256 gives 6256, capped at 6144, so y gains 48. Sinking at 640
// with 384 leaves 256, so y gains 2. Once climb is down to 0, step 3 follows.
TEST(SecondGroupObject, IsKnockedDownAndRecovers) {
    // Gravity is a field of the record and changes on the way: the drop uses 256, and floor
    // contact raises it to 384, which step 2 then uses as its brake.
    constexpr Place gravity = self.s16(0x50);
    const Values table = {mem.u32(0x8010A290), {0x80134094, 0x80134208, 0x80134380, 0x801343BC, 0x801343FC}};
    // Step 4 ends when the count arrives at 0, so a timer of 1 makes this its last run; the cases
    // that begin at 0 go to -1 and stay. On that last run flag_47 leads to state 8 with sub-state
    // 0, airborne_flag to state 8 with sub-state 8, and neither of them to state 1 with a timer of
    // 30.
    const Values dropping = {{step, 1}, {gravity, 256}}, last_frame = {{step, 4}, {timer, 1}, {life, 2}};
    // In the drop, a probe answer of 1 is a rebound and jumps to step 4; 2 is contact, where the
    // ground decides. A ground_kind of 0x1700 counts as kind 7 and sets life to 3. For variant 4,
    // ground at -5000 also sets life to 3, while ground at -5001 goes on to step 2. In step 4 a
    // ground change of 320 is followed, but one of -321 goes back to step 1 with climb cleared.
    play({.modules = "stage-a",
          .start = 0x8013404C,
          .arguments = {self},
          .given = {parts, table, {turn, -1}},
          .ignore = {follow}},
         {
             {"knocked down in the air",
              {{visible, 1}, {state, 4}, {y, -1}, {speed, 5}, {climb, 5}, {self.s16(0x58), 5}, {self.u8(0x2B), 5}},
              {},
              {{sound, 132, 0, 0},
               {0x800331D8, self, body, -100, 0},
               {resident_80051B04, part_1, 25, 15},
               {animate, self, 18, 0},
               0x80049760,
               {resident_80077E20, self, 96, 96, 129}},
              only({{marks, 0x40},
                    {gravity, 256},
                    {airborne, 2},
                    {timer, 100},
                    {speed, 0},
                    {climb, 0},
                    {self.s16(0x58), 0},
                    {self.u8(0x2B), 0},
                    {value_74, 1},
                    {step, 1}})},
             {"knocked down again while turning",
              {{marks, 0x40},
               {state, 5},
               {value_74, 1},
               {turn, 1},
               {reversed, 1},
               {ref_heading, 3000},
               {airborne_flag, 1}},
              {},
              {resident_80051B04, animate, 0x80049760, {resident_80077E20, self, 255, 64, 64}, {animate, self, 17, 8}},
              {{turn, -1}, {path, 3000}, {heading, 952}, {value_74, 0}, {step, 3}, {airborne_flag, 0}}},
             {"drops", {dropping, {climb, 6000}}, {}, {{probe, self, 0, 80}, steer}, only({{climb, 6144}, {y, 48}})},
             {"a rebound", dropping, {probe, 1}, {probe, steer}, {{airborne_flag, 1}, {step, 4}}},
             {"on an object", {dropping, {contact, 1}}, {probe, 2}, {probe, steer}, {{airborne_flag, 1}, {step, 4}}},
             {"on ground kind 7", {dropping, {ground_kind, 0x1700}}, {probe, 2}, {probe}, {life, 3}},
             {"too far down",
              {dropping, {variant, 4}, {ground, -5000}, {visible, 1}},
              {probe, 2},
              {probe, {sound, 27, 0, 0}, {burst, self + 0x2C}},
              {{life, 3}, {step, 1}}},
             {"floor contact",
              {dropping, {variant, 3}, {ground, -9}, {flag_47, 1}, {airborne_flag, 1}},
              {probe, 2},
              {probe, {effect_cue, self, 0, 3}, {animate, self, 17, 8}, steer},
              {{airborne_flag, {0, 0}}, {home_height, -9}, {gravity, 384}, {step, 2}}},
             {"with flag 47",
              {dropping, {variant, 4}, {ground, -5001}, {zone, 28}, {y, -7503}},
              {probe, 2},
              {etc},
              {{flag_47, 1}, {step, 2}}},
             {"sinks", {{step, 2}, {gravity, 384}, {climb, 640}}, {}, {}, only({{climb, 256}, {y, 2}})},
             {"stopped", {{step, 2}, {gravity, 384}, {climb, 384}}, {}, {}, only({{climb, 0}, {step, 3}})},
             {"at the resting height again", {{step, 3}, {y, 55}}, {}, {}, only({{y, 40}, {step, 4}})},
             {"bobs",
              {{step, 4}, {ground, 320}},
              {},
              {floor_query, {bob, self, 100, 300}},
              only({{home_height, 320}, {timer, -1}})},
             {"the fall check began a fall",
              {{step, 4}, {ground, -321}, {climb, 9}},
              {},
              {floor_query, {animate, self, 18, 4}},
              only({{step, 1}, {climb, 0}, {timer, -1}})},
             {"lands on ground kind 1",
              {{step, 4}, {airborne_flag, 1}, {ground, 8}, {ground_kind, 0x100}},
              {probe, 2},
              {probe},
              {{y, 8}, {airborne_flag, 0}, {home_height, 8}}},
             {"stays on other ground",
              {{step, 4}, {airborne_flag, 1}, {ground_kind, 0x200}},
              {probe, 2},
              {probe},
              {airborne_flag, 1}},
             {"recovers",
              {last_frame, {marks, 0x41}, {value_74, 1}, {self.u8(7), 1}, {self.u8(0xD), 1}},
              {},
              {floor_query, bob, {resident_80051B04, part_1, 25, 1}, {animate, self, 1, 6}},
              only({{self.u8(0), 1}, {life, {1, 1, 1, 0}}, {timer, 30}, {marks, 1}, {value_74, 0}, {self.u8(0xD), 0}})},
             {"to leap back", {last_frame, {flag_47, 1}}, {}, {etc, resident_80051B04}, in(8, 0)},
             {"to fall off",
              {last_frame, {airborne_flag, 1}},
              {},
              {etc, {animate, self, 16, 8}},
              {in(8, 8), {speed, 0x800}, {timer, 0}, {airborne, 2}}},
         });
}

// The routine guards itself with step: its first run stores 1 there, and a run that finds 1
// neither calls nor stores anything. Of marks it takes bit 0x40 alone, so 0x41 must become 1 and
// not 0.
TEST(SecondGroupObject, RunsItsOneShotStepOnce) {
    play({"stage-a", 0x801350D8, {self}, {parts, {marks, 0x41}}},
         {
             {"first frame",
              {},
              {},
              {{resident_80051B04, part_1, 25, 15}, {animate, self, 18, 4}, {0x80026100, 8}, {sound, 133, 0, 0}},
              only({{marks, 1}, {step, 1}})},
             {"later", {step, 1}, {}, {}, only()},
         });
}

// The first run fixes the direction, later runs move. The cosine and sine are divided by 16 and
// rounded down, as an arithmetic shift does: forward, 1601 gives 100 and -321 gives -21; backward,
// -1601 gives -101 and 321 gives 20. The byte at +0x2B is multiplied by 16 before turn_test sees
// it, so 200 arrives as 3200.
TEST(SecondGroupObject, FliesAwayAfterAKnock) {
    constexpr Address impact = 0x800495DC;
    constexpr Place motion = self.s16(0x48);
    // speed times motion is a distance with 16 fraction bits: 4096 * 16 = 0x10000 moves x by 1,
    // 4096 * -32 moves y by -2 and 4096 * 48 moves z by 3. The move uses the old climb, the middle
    // word of motion, which then gains 48: -32 becomes 16, and 4090 is capped at 4096.
    const Values flying = {{step, 1}, {speed, 4096}, {motion, {16, -32, 48}}};
    // The timer of 20 set by the first run holds back the impact check: with timer at 1 the call
    // is still absent, at 0 it is expected. A hit sets life to 3 even when visible is 0, which
    // merely drops the sound and the burst, and it leaves climb at -32 because the run ends before
    // 48 is added.
    play({"stage-a", 0x801345B4, {self}, {parts, {heading, 77}}, {{math::cos, 1601}, {math::sin, 321}}},
         {
             {"forward",
              {{self.u8(0x2B), 200}, {zone_byte, 6}, {marks, 0x41}, {state, 7}, {visible, 1}},
              {},
              {{resident_80051B04, part_1, 25, 15},
               {animate, self, 20, 0},
               {turn_test, 3200, 77, 0},
               {math::cos, 77},
               {math::sin, 77},
               {resident_80077E20, self, 96, 96, 129},
               {sound, 134, 0, 0}},
              only({{zone, 6}, {marks, 1}, {motion, {100, -512, -21}}, {speed, 4096}, {timer, 20}, {step, 1}})},
             {"backward",
              {state, 8},
              {turn_test, 1},
              {etc, {resident_80077E20, self, 255, 64, 64}},
              {motion, {-101, -512, 20}}},
             {"in its grace time",
              {flying, {timer, 1}},
              {},
              {{follow, self, 0x10000, 0x30000}},
              only({{x, 1}, {y, -2}, {z, 3}, {self.s16(0x58), 384}, {timer, 0}, {climb, 16}})},
             {"at full speed", {flying, {climb, 4090}}, {}, {follow, {impact, self, 90, 90}}, {climb, 4096}},
             {"hits something",
              {flying, {visible, 1}},
              {impact, 1},
              {follow, impact, {sound, 27}, {burst, self + 0x2C}},
              {{life, 3}, {climb, -32}}},
             {"effect gate closed", flying, {impact, 1}, {follow, impact}, {life, 3}},
         });
}

}  // namespace
}  // namespace test::second_group
