/*
 * Drives the roaming actor's update routine through its main states and checks the calls, writes
 * and memory accesses of single passes. The main state at +5 selects a block through a jump table,
 * and the height change and the approach select again by the sub-state at +6. Many paths then run
 * a shared motion tail, whose checks can replace the state just left behind. Other tests start in
 * the middle of the routine, so registers, stack and fields that the skipped part would have
 * prepared are supplied by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address travel_step = 0x80116620, resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760,
                  resident_800493E8 = 0x800493E8, resident_80049250 = 0x80049250, zone_check = 0x80117188,
                  resident_rand = 0x8009A450, cruise_step = 0x80117290, turn_back_manoeuvre = 0x801175D0,
                  hover_step = 0x80116740, aim_and_emit_sequence = 0x80117BCC, climb_step = 0x80117A00,
                  resident_80077CFC = 0x80077CFC, resident_sin = 0x80083E80, spawn_emitted_child = 0x80133CAC;
// The height target and the spawn countdown are the same halfword at +0x40. The approach uses it
// first as a height and later overwrites it with 75 as a countdown, so the two meanings must not
// overlap in time.
constexpr Place main_state = self.u8(5), sub_state = self.u8(6), step = self.u8(7), speed = self.s16(0x4E),
                target = self.s16(0x40), spawn_countdown = self.s16(0x40), y = self.s16(0x32),
                ref_y = mem.s16(0x1F800162), flag_half = self.u16(0x66);
// States 0-9: re-pick, the two direction picks, cruise, manoeuvre, slow, spawn-turn, height change,
// approach.
const Values tables{{mem.u32(0x80109914),
                     {0x801180B8, 0x801180EC, 0x8011810C, 0x8011812C, 0x801181FC, 0x80118318, 0x80118494, 0x80118614,
                      0x80118B5C, 0x801180B8}},
                    {mem.u32(0x8010993C), {0x80118680, 0x80118748, 0x80118880, 0x80118954, 0x80118A9C}},
                    {mem.u32(0x80109954), {0x801186C0, 0x80118718, 0x80118720, 0x80118728, 0x80118730}},
                    {mem.u32(0x8010996C), {0x801187F4, 0x8011884C, 0x80118854, 0x8011885C, 0x80118864}},
                    {mem.u32(0x80109984), {0x80118A00, 0x80118A58, 0x80118A60, 0x80118A68, 0x80118A70}},
                    {mem.u32(0x8010999C), {0x80118BB0, 0x80118BE8, 0x80118CD4, 0x80118D1C, 0x80118EE8}},
                    {mem.u32(0x80135BE8), {0x03020100, 0x07060504, 0x0B0A0908, 0x0F0E0D0C}},
                    {mem.u32(0x800ECFC4), 0x80200000},
                    {mem.u32(0x80200008), 0x10},
                    {self.u32(0xC4), linked},
                    {mem.u16(0x1F8001A0), 0x345},
                    {self.u8(3), 0},
                    {y, -6000},
                    {ref_y, -6000}};
// The order matters: the tail moves the actor first and then makes its checks. If
// resident_800493E8 answers nonzero, resident_80049250 is skipped, but the zone check still runs.
const Calls tail{travel_step, resident_8004766C, resident_80049760, resident_800493E8, resident_80049250, zone_check};
// 0x345 is what the tables place at 0x1F8001A0, so finding it at +0x64 proves that the halfword
// was copied during the pass.
const Values after_tail{{self.u16(0x64), 0x345}, {self.u8(0x29), 0}};

// The defaults keep y and ref_y equal at -6000, and unanswered calls count as 0, so a row changes
// only what its case needs. Re-picks, direction picks and an out-of-range state return without the
// tail; their expected values therefore lack after_tail.
TEST(RoamingActor, DispatchesItsStatesAndEndsInTheMotionTail) {
    // A re-pick uses bits 8-11 of the random value as a table index: 0x0F00 gives 15, while 0x10FF
    // gives 0. It also clears bit 2 of +0x66, turning 0xFFFF into 0xFFFB. Answers from cruise_step
    // and the zone check count only in their low half: 0x10005 selects state 5, 0x50000 selects
    // nothing. A zone answer equal to the current state still resets the sub-state in state 3, but
    // not in state 4. The slow state's speeds fit a step of (32 - speed) >> 4: 100 gives -5 and so
    // 95, 0 gives 2, 33 gives 32.
    const Rows rows{
        {"out of range", {{main_state, 10}, {sub_state, 3}}, {}, {}, only({{main_state, 0}, {sub_state, 0}})},
        {.name = "re-picks",
         .given = {{main_state, 0}, {sub_state, 3}, {flag_half, 0xFFFF}},
         .answers = {resident_rand, 0x0F00},
         .calls = {resident_rand},
         .holds = only({{main_state, 15}, {sub_state, 0}, {flag_half, 0xFFFB}}),
         .accesses = {etc, resident_rand, load(mem.u8(0x80135BE8 + 15)), store(sub_state, 0), store(main_state, 15),
                      etc}},
        {"re-picks by bits 8-11 of the random value",
         {main_state, 9},
         {resident_rand, 0x10FF},
         {resident_rand},
         only({{main_state, 0}, {sub_state, 0}, {flag_half, 0}})},
        {"the pick of 0x801180EC, direction bit set",
         {{main_state, 1}, {flag_half, 1}, {sub_state, 2}},
         {},
         {},
         only({{main_state, 3}, {sub_state, 0}})},
        {"the pick of 0x801180EC", {{main_state, 1}, {sub_state, 2}}, {}, {}, only({{main_state, 1}, {sub_state, 0}})},
        {"the pick of 0x8011810C, direction bit set",
         {{main_state, 2}, {flag_half, 1}},
         {},
         {},
         only({{main_state, 1}, {sub_state, 0}})},
        {"the pick of 0x8011810C", {main_state, 2}, {}, {}, only({{main_state, 2}, {sub_state, 0}})},
        {"cruise starts",
         {{main_state, 3}, {step, 4}},
         {},
         {{cruise_step, self},
          {travel_step, self},
          {resident_8004766C, self},
          {resident_80049760, self},
          {resident_800493E8, self, 0, -90},
          {resident_80049250, self, 0, 90},
          {zone_check, self}},
         only({after_tail, {sub_state, 1}, {step, 0}, {self.u16(0x42), 90}})},
        {"cruise picks a state",
         {{main_state, 3}, {sub_state, 1}},
         {cruise_step, 0x10005},
         {cruise_step, tail},
         only({after_tail, {main_state, 5}, {sub_state, 0}})},
        {"only the low half counts",
         {{main_state, 3}, {sub_state, 1}},
         {cruise_step, 0x50000},
         {cruise_step, tail},
         only(after_tail)},
        {"resident_800493E8 sends it back",
         {{main_state, 3}, {sub_state, 2}},
         {resident_800493E8, 1},
         {travel_step, resident_8004766C, resident_80049760, resident_800493E8, zone_check},
         only({after_tail, {main_state, 0}, {sub_state, 0}})},
        {"resident_80049250 sends it back",
         {{main_state, 3}, {sub_state, 2}},
         {resident_80049250, 1},
         {tail},
         only({after_tail, {main_state, 0}, {sub_state, 0}})},
        {"the zone check answers another state",
         {{main_state, 3}, {sub_state, 2}},
         {zone_check, 2},
         {tail},
         only({after_tail, {main_state, 2}, {sub_state, 0}})},
        {"the zone check answers the state it is in",
         {{main_state, 3}, {sub_state, 2}},
         {zone_check, 3},
         {tail},
         only({after_tail, {sub_state, 0}})},
        {"manoeuvre keeps its sub-state", {{main_state, 4}, {sub_state, 2}}, {zone_check, 4}, {tail}, only(after_tail)},
        {"the zone's upper half does not count",
         {{main_state, 3}, {sub_state, 2}},
         {zone_check, 0x30000},
         {tail},
         only(after_tail)},
        {"manoeuvre starts",
         {{main_state, 4}, {self.u8(0x46), 0}},
         {},
         {{resident_80077CFC, self, 0x80139B24, 2, 8}, {turn_back_manoeuvre, self}, tail},
         only({after_tail, {sub_state, 1}, {step, 0}, {self.u8(0x46), 2}, {linked.u32(0x40), 0x80200010}})},
        {"manoeuvre ends",
         {{main_state, 4}, {sub_state, 1}},
         {turn_back_manoeuvre, 1},
         {turn_back_manoeuvre, tail},
         only({after_tail, {main_state, 1}, {sub_state, 0}})},
        {"slow eases", {{main_state, 5}, {sub_state, 3}, {speed, 100}}, {}, {tail}, only({after_tail, {speed, 95}})},
        {"slow hovers",
         {{main_state, 5}, {sub_state, 0}, {speed, 0}},
         {hover_step, 1},
         {{hover_step, self, 5, 180}, tail},
         only({after_tail, {sub_state, 2}, {step, 0}, {speed, 2}})},
        {"slow steers",
         {{main_state, 5}, {sub_state, 2}, {speed, 33}},
         {hover_step, 1},
         {resident_sin, {hover_step, self, 7, 30}, tail},
         only({after_tail, {main_state, 0}, {sub_state, 0}, {speed, 32}, {self.u16(0x56), any}})},
        {"spawn-turn",
         {{main_state, 6}, {sub_state, 1}},
         {aim_and_emit_sequence, 1},
         {{aim_and_emit_sequence, self}, tail},
         only({after_tail, {sub_state, 2}, {step, 0}})},
        {"spawn-turn hovers",
         {{main_state, 6}, {sub_state, 2}},
         {},
         {{hover_step, self, 8, 20}, tail},
         only(after_tail)},
        {"spawn-turn ends",
         {{main_state, 6}, {sub_state, 3}},
         {hover_step, 1},
         {resident_sin, {hover_step, self, 7, 50}, tail},
         only({after_tail, {main_state, 0}, {sub_state, 0}, {self.u16(0x56), any}})},
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13"}) {
        play({module, 0x80118070, {self}, tables}, rows);
    }
}

// The tail's two checks and their shared clearing of the state, at the blocks where the host resumes them: the
// second check returns to 801181C8, whose test skips the clearing at 801181D0.
TEST(RoamingActor, ResumesItsMotionTailAtEachCheck) {
    struct Point {
        const char* name;
        // Address at which execution resumes inside the routine that begins at 0x80118070; the
        // code before it does not run.
        Address block;
        Values given;
        Values stores;
        Calls calls;
    };
    // Holds the writes of a pass that goes through the clearing. The zero at +0x29 comes last
    // because it belongs to the code after the clearing, and the other points expect it alone.
    const Values cleared{{main_state, 0}, {sub_state, 0}, {self.u8(0x29), 0}};
    // v0 stands for the answer of the call just finished. At 0x801181C8 it decides whether the
    // state is cleared, but at 0x801181D0 that test is already behind, so the state is cleared
    // even with v0 at 0.
    const Point points[]{
        {"the resident_80049250 call goes on",
         0x801181BC,
         {},
         {{self.u8(0x29), 0}},
         {{resident_80049250, self, 0, 90}, {zone_check, self}}},
        {"resident_80049250 answered 0", 0x801181C8, {v0, 0}, {{self.u8(0x29), 0}}, {{zone_check, self}}},
        {"resident_80049250 answered 1", 0x801181C8, {v0, 1}, cleared, {{zone_check, self}}},
        {"the clearing", 0x801181D0, {v0, 0}, cleared, {{zone_check, self}}},
        {"the zone check", 0x801181D8, {}, {{self.u8(0x29), 0}}, {{zone_check, self}}},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        Machine machine("stage-e-01");
        // A resumed block skips the routine's entry code, so s1 must already hold the actor and
        // the stack frame must already contain the saved registers: s0 at +32, s1 at +36 and the
        // return address at +40.
        machine.given(tables).given({{main_state, 3}, {sub_state, 2}, {s1, self}, {stack.u32(32), {77, 88, caller}}});
        machine.given(point.given);
        machine.resume(0x80118070, point.block);
        EXPECT_THAT(machine, Called(point.calls));
        EXPECT_THAT(machine, Stored(point.stores));
        // The exit code must restore both saved registers and release the 48-byte frame, whichever
        // block the run began at.
        EXPECT_THAT(machine, Holds({{s0, 77}, {s1, 88}, {sp, stack + 48}}));
    }
    // Here the block is entered as a routine of its own. The answer of 1 clears main state 3 and
    // sub-state 2, and the zone check still follows.
    play({"stage-e-04 stage-e-13", 0x801181BC, {}, {tables, {s1, self}, {main_state, 3}, {sub_state, 2}}},
         {{"the entry at the resident_80049250 call",
           {},
           {resident_80049250, 1},
           {{resident_80049250, self, 0, 90}, {zone_check, self}},
           only({{main_state, 0}, {sub_state, 0}})}});
}

// State 7 moves through successive height targets, and climb_step's nonzero answer advances it.
// Two conditions end it before any call: variant 1 goes to state 4, and a ref_y below y, such as
// -6001 against -6000, goes to state 1.
TEST(RoamingActor, ChangesItsHeightInStages) {
    // The base height depends on the variant; for variant 0 it follows x, from -7116 at 14867 to
    // -6350 at 15464, and is -6348 at 15465. Variant 7 has no rule and uses its current y.
    // Sub-state 0 aims 192 above the base value, sub-state 1 aims 192 below it, and the last
    // target is the base itself. Sub-state 2 aims at ref_y but at most 600 beyond y: with y at
    // -6000, -5401 is taken as it is, while -5000 is limited to -5400. The replaced table word
    // shows that the jump follows memory: word 2 sits at 0x8010993C + 8.
    const Rows rows{
        {"variant 1 leaves",
         {{main_state, 7}, {self.u8(3), 1}, {sub_state, 3}},
         {},
         {},
         only({{main_state, 4}, {sub_state, 0}})},
        {"ref_position y less than its y",
         {{main_state, 7}, {ref_y, -6001}},
         {},
         {},
         only({{main_state, 1}, {sub_state, 0}})},
        {"the target of sub-state 0",
         {{main_state, 7}, {self.s16(0x2E), 14867}},
         {},
         {{climb_step, self, -7116 + 192, 68}, tail},
         {{target, -7116 + 192}, {sub_state, 1}}},
        {"on the ramp", {{main_state, 7}, {self.s16(0x2E), 15464}}, {}, {{climb_step, self, -6350 + 192}, etc}, {}},
        {"above the ramp", {{main_state, 7}, {self.s16(0x2E), 15465}}, {}, {{climb_step, self, -6348 + 192}, etc}, {}},
        {"the current height", {{main_state, 7}, {self.u8(3), 7}}, {}, {{climb_step, self, -6000 + 192}, etc}, {}},
        {"the target of sub-state 1",
         {{main_state, 7}, {sub_state, 1}, {self.u8(3), 2}},
         {climb_step, 1},
         {climb_step, {resident_80077CFC, self, 0x80139B24, 4, 4}, tail},
         {{target, -7123 - 192}, {sub_state, 2}, {step, 0}, {self.u8(0x46), 4}}},
        {"toward the reference",
         {{main_state, 7}, {sub_state, 2}, {ref_y, -5401}},
         {climb_step, 1},
         {climb_step, {resident_80077CFC, self, 0x80139B24, 3, 4}, tail},
         {{target, -5401}, {speed, 48}, {sub_state, 3}}},
        {.name = "R - Y of 600 gives Y + 600",
         .given = {{main_state, 7}, {sub_state, 2}, {ref_y, -5400}},
         .answers = {climb_step, 1},
         .calls = {etc},
         .holds = {{target, -5400}},
         // the two heights are read once, before the target is chosen
         .accesses = {etc, resident_80077CFC, load(ref_y), load(self.s16(0x32)), store(target, -5400), etc}},
        {.name = "R - Y of 1000 gives Y + 600",
         .given = {{main_state, 7}, {sub_state, 2}, {ref_y, -5000}},
         .answers = {climb_step, 1},
         .calls = {etc},
         .holds = {{target, -5400}},
         .accesses = {etc, resident_80077CFC, load(ref_y), load(self.s16(0x32)), store(target, -5400), etc}},
        {"last target",
         {{main_state, 7}, {sub_state, 3}, {self.u8(3), 4}},
         {climb_step, 1},
         {climb_step, resident_80077CFC, tail},
         {{target, -5272}, {speed, 96}, {sub_state, 4}}},
        {"sub-state 4 ends in main state 1",
         {{main_state, 7}, {sub_state, 4}, {speed, 0}},
         {climb_step, 1},
         {climb_step, tail},
         {{main_state, 1}, {sub_state, 0}, {speed, 4}}},
        {"past the steps", {{main_state, 7}, {sub_state, 5}}, {}, {tail}, only(after_tail)},
        {.name = "a sub-state table word that is no known target",
         .given = {{main_state, 7}, {sub_state, 2}, {mem.u32(0x80109944), 0x80123456}},
         .calls = {},
         .holds = only(),
         .exit = 0x80123456},
    };
    play({"stage-e-01", 0x80118070, {self}, tables}, rows);
    play({"stage-e-13", 0x80118070, {self}, tables}, rows);
    // Enters at the second word of the 0x8010996C table, the block for variant 1 in sub-state 1,
    // which the rows above do not reach. The target is -5487 - 192 = -5679. Step starts at 3 so
    // that its reset to 0 is visible.
    play({"stage-e-04 stage-e-13", 0x8011884C, {}, {tables, {s1, self}, {main_state, 7}, {sub_state, 1}, {step, 3}}},
         {{"the entry at the constant rule's height of -5487",
           {},
           {},
           {tail},
           only({after_tail, {target, -5487 - 192}, {sub_state, 2}, {step, 0}})}});
}

// An index that selects a jump has to come from a single read; a second read could see a different
// value from the one already used.
TEST(RoamingActor, ReadsEachIndexOnceForItsTableJump) {
    // The second load of the sub-state in the first row belongs to its increment, not to the jump.
    // In the second row, sub-state 4 reads the table word at 0x8010999C + 16.
    play({"stage-e-01", 0x80118070, {self}, tables},
         {{.name = "the sub-state, the variant and x once each",
           .given = {{main_state, 7}, {self.s16(0x2E), 15000}},
           .accesses = {etc, load(y), load(sub_state), load(mem.u32(0x8010993C)), store(step), load(sub_state),
                        store(sub_state), load(self.u8(3)), load(mem.u32(0x80109954)), load(self.s16(0x2E)),
                        store(target), etc}},
          {.name = "the approach's sub-state once",
           .given = {{main_state, 8}, {sub_state, 4}},
           .accesses = {etc, load(y), load(sub_state), load(mem.u32(0x8010999C + 16)), store(main_state), etc}}});
}

// State 8 climbs to a target, waits, spawns and hands over to state 1. It leaves at once when
// ref_y is less than y; equal heights let it continue.
TEST(RoamingActor, ApproachesAndSpawns) {
    // The direction is scaled by 95/16 and rounded down, so the signs differ in the last digit:
    // 4096 gives 24320, 1 gives 5, but -1 gives -6. The three words at +0x2C supply the position
    // 100, 200, 300.
    const Values linked_record{{linked.s16(0x18), 4096}, {linked.s16(0x1E), -1},  {linked.s16(0x24), 1},
                               {linked.u32(0x2C), 100},  {linked.u32(0x30), 200}, {linked.u32(0x34), 300}};
    // Variant 1 has the fixed target -5300, while the default variant takes ref_y - 240, so 100
    // gives -140; y is raised to 100 as well, or the row would leave the state. The wait ends on
    // the pass that finds the count already 0: a count of 1 becomes 0 and stays in sub-state 2,
    // and the next pass moves on. Spawning emits once when it starts and again when the countdown
    // is found at 0, which leaves -1 and moves to sub-state 4.
    const Rows rows{
        {"ref_position y less than its y",
         {{main_state, 8}, {ref_y, -6001}, {sub_state, 2}},
         {},
         {},
         only({{main_state, 1}, {sub_state, 0}})},
        {"ref_position y equal to its y", {{main_state, 8}, {sub_state, 5}}, {}, {tail}, only(after_tail)},
        {"fixed target",
         {{main_state, 8}, {self.u8(3), 1}, {speed, -16}},
         {},
         {resident_sin, {climb_step, self, -5300, 68}, tail},
         {{target, -5300}, {sub_state, 1}, {speed, 0}}},
        {"the reference height - 240", {{main_state, 8}, {ref_y, 100}, {y, 100}}, {}, {etc}, {{target, -140}}},
        {"reached",
         {{main_state, 8}, {sub_state, 1}},
         {climb_step, 1},
         {resident_sin, climb_step, {resident_80077CFC, self, 0x80139B24, 10, 4}, tail},
         {{self.u16(0x42), 30}, {sub_state, 2}, {step, 0}}},
        {"holds",
         {{main_state, 8}, {sub_state, 2}, {self.u16(0x42), 1}},
         {},
         {tail},
         {{self.u16(0x42), 0}, {sub_state, 2}}},
        {"held", {{main_state, 8}, {sub_state, 2}, {self.u16(0x42), 0}}, {}, {tail}, {{sub_state, 3}}},
        {"starts spawning",
         {{main_state, 8}, {sub_state, 3}},
         {},
         {{resident_80077CFC, self, 0x80139B24, 11, 16},
          resident_sin,
          {spawn_emitted_child, 0, self, halves({100, 200, 300}), halves({24320, -6, 5})},
          tail},
         {{spawn_countdown, 75}, {step, 1}}},
        {"last spawn",
         {{main_state, 8}, {sub_state, 3}, {step, 1}, {spawn_countdown, 0}},
         {},
         {resident_sin, spawn_emitted_child, tail},
         {{spawn_countdown, -1}, {sub_state, 4}, {step, 1}}},
        {"idles", {{main_state, 8}, {sub_state, 3}, {step, 2}}, {}, {tail}, {{sub_state, 3}}},
        {"hands over",
         {{main_state, 8}, {sub_state, 4}},
         {},
         {tail},
         only({after_tail, {main_state, 1}, {sub_state, 0}})},
        {.name = "a sub-state table word that is no known target",
         .given = {{main_state, 8}, {sub_state, 4}, {mem.u32(0x801099AC), 0x80123456}},
         .calls = {},
         .holds = only(),
         .exit = 0x80123456},
    };
    for (const char* module : {"stage-e-01", "stage-e-04"}) {
        play({module, 0x80118070, {self}, {tables, linked_record}}, rows);
    }
    // Enters the approach at its zone check with the earlier tail calls left out. The answer 3
    // differs from the current state 8, so it replaces the main state and resets the sub-state.
    play({"stage-e-04 stage-e-13", 0x80118F50, {}, {tables, {s1, self}, {main_state, 8}}},
         {{"the entry at the zone check",
           {},
           {zone_check, 3},
           {zone_check},
           only({{self.u8(0x29), 0}, {main_state, 3}, {sub_state, 0}})}});
}

}  // namespace
}  // namespace test
