/*
 * Runs routines of the stage-d-01 image on planted memory and scripted answers, plus one spawner
 * from the stage-d image, and pins what they write, call and return. The spawner gives a child the
 * routine 0x8011C164, which dispatches on the life byte at +0x04: set-up moves 0 to 1, the
 * variant's handler runs at 1, the ending at 2, and workers finish by storing 3. Hops, completion
 * and the phase workers are entered at their own addresses, so a case starts from a chosen state
 * byte instead of playing a sequence through. Two tests also fix the order of memory accesses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The three records are actors made for the test, while main_actor is a fixed address because the
// routines reach it without being handed it as an argument.
constexpr Record self = record(0), parent = record(1), child = record(2), main_actor{0x800E7E80};
// Several names cover one field: step and hop_state are both +0x07, sub is also phase_06 and
// swing_phase at +0x06, state is also phase_05 at +0x05, and pause is also timer at +0x40. Setting
// one of them in a case therefore sets its twins, so pick the name that fits the routine under
// test and do not give two twins different values.
constexpr Place life = self.u8(4), variant = self.u8(3), state = self.u8(5), sub = self.u8(6), step = self.u8(7),
                hop_state = self.u8(7), pause = self.u16(0x40), speed = self.s16(0x4A), angle_5A = self.u16(0x5A);
// The workers of variants 3 to 13 count +0x40 as their timer and keep their phases in +0x05 or +0x06.
constexpr Place timer = self.u16(0x40), phase_05 = self.u8(5), phase_06 = self.u8(6), swing_phase = self.u8(6);
// The cases use sequence_progress as a selector and a limit: 3, 4 and 5 choose swing, descent and
// change of variant at 0x8011B324, while 15 keeps phase 7 circling and 16 ends it.
// child_spawn_flags holds one mark bit per child.
constexpr Place sequence_progress = mem.u8(0x800BF9DE), child_spawn_flags = mem.u8(0x800BF9E3),
                progress_800BF9E0 = mem.u8(0x800BF9E0);
// Calls to these addresses are recorded and answered by the case, not run. Without an answer the
// caller sees 0, which is how the case that waits for resident_80077B5C to answer nonzero stays in
// place.
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_80077B38 = 0x80077B38, resident_rand = 0x8009A450,
                  resident_80077B5C = 0x80077B5C;
// Goes with a number as the last arguments of resident_80077B38. The number depends on the moment:
// 8 at the set-up of variant 1, 7 for a pause, 10 on landing, and 12 in the turn, the swing and
// the one-time ending step.
constexpr Address table_8014C808 = 0x8014C808;

// The second argument 0x105 is cut to its low byte, so the child's variant at +0x03 becomes 5. The
// child also gets its parent at +0x10 and, at +0x1C, the routine that the Life test enters. When
// the allocator answers 0 the spawner returns 0 and must not write through that null record.
TEST(VariantChildren, Spawner) {
    play({"stage-d", 0x8011C610, {parent, 0x105}},
         {
             {"a child",
              {},
              {resident_actor_alloc_alt, child},
              {{resident_actor_alloc_alt, 0, 2, 0}},
              only({{child.u32(0x1C), 0x8011C164}, {child.u32(0x10), parent}, {child.u8(2), 4}, {child.u8(3), 5}}),
              child},
             {"no record", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only({v1, 0x80120000}), 0},
         });
}

// Covers the dispatch on the life byte. Value 0 sets the child up, 1 runs the handler found
// through the variant, 2 runs the ending, and an unknown value such as 4 must change and call
// nothing.
TEST(VariantChildren, Life) {
    // The first two are routines that later tests enter directly. Here they are just expected
    // calls that do not run, so a failure inside a hop or a completion shows up in its own test
    // and not in this one.
    constexpr Address hop_with_floor_test = 0x8011BC3C, complete_child = 0x8011C090, resident_80077870 = 0x80077870;
    // The smallest state in which variant 0 acts: its handler sits in the first table word, and
    // the main actor's +0x2A is 26, since the case with 25 does nothing.
    const Values roaming = {{life, 1}, {variant, 0}, {mem.u32(0x801098B8), 0x8011C2D0}, {main_actor.u8(0x2A), 26}};
    // A handler is looked up at 0x801098B8 plus four times the variant, so variant 2 needs its
    // address planted at +8. Variant 21 has no entry, yet its +0x29 is still cleared, so that
    // reset does not depend on a handler running. In the pause cases a random answer of 0xFFFF is
    // reduced to 63 before it is stored, and a pause of 1 counts down to 0 and returns sub and
    // step to 0 in the same call. The word 0xABCD must be in +0x3C before resident_80077B38 is
    // called.
    play({"stage-d-01", 0x8011C164, {self}, {mem.u32(0x800ECF80), 0xABCD}},
         {
             {"variant 1 takes its place from the table",
              {{variant, 1}, {mem.u16(0x8014891C), {11, 22, 33}}, {mem.u8(0x80148922), 9}},
              {},
              {{resident_80077B38, self, table_8014C808, 8, with({self.u32(0x3C), 0xABCD})}},
              {{life, 1},
               {self.u8(0), 1},
               {self.s16(0x2E), 11},
               {self.s16(0x32), 22},
               {self.s16(0x36), 33},
               {self.u8(0x2A), 9},
               {self.s16(0x80), {50, 100, 70, 100}},
               {self.u8(0x0B), 16}}},
             {"variant 3 ends when the byte reads 0xFF",
              {{variant, 3}, {mem.u8(0x800BF8BC), 255}},
              {},
              {resident_80077B38},
              {life, 3}},
             {"a variant beyond the table",
              {{life, 1}, {variant, 21}, {self.u8(0x29), 1}},
              {},
              {},
              only({self.u8(0x29), 0})},
             {"the main actor's +0x2A below 26", {roaming, {main_actor.u8(0x2A), 25}}, {}, {}, only()},
             {"chooses to act",
              roaming,
              {{resident_80077870, 1}, {resident_rand, 3}},
              {resident_80077870, resident_rand},
              only({sub, 1})},
             {"acts",
              {roaming, {sub, 1}},
              {resident_80077870, 1},
              {resident_80077870, {hop_with_floor_test, self}},
              only()},
             {"a long pause",
              {roaming, {sub, 2}},
              {{resident_80077870, 1}, {resident_rand, 0xFFFF}},
              {resident_80077870, resident_80077B5C, {resident_80077B38, self, table_8014C808, 7}, resident_rand},
              only({{pause, 63}, {step, 1}})},
             {"the pause ends",
              {roaming, {sub, 2}, {step, 1}, {pause, 1}},
              {resident_80077870, 1},
              {etc},
              only({{pause, 0}, {sub, 0}, {step, 0}})},
             {"ends", {{life, 2}, {state, 0}}, {}, {0x80077E7C, {complete_child, self}}, only({self.u8(1), 1})},
             {"the one-time ending step",
              {{life, 2}, {state, 1}, {angle_5A, 5}},
              {},
              {0x80077E7C, {resident_80077B38, self, table_8014C808, 12}},
              only({{self.u8(1), 1}, {sub, 1}, {angle_5A, 0}})},
             {"the handler that passes the parent's +0xDC",
              {{life, 1},
               {variant, 2},
               {mem.u32(0x801098B8 + 8), 0x8011C4B8},
               {self.u32(0x10), parent},
               {parent.u32(0xDC), 0x3333},
               {self.u8(0x29), 1}},
              {},
              {{0x8004BD64, self, 1, 0x3333, 0x3333, halves({0xFFFE, 0, 0xFFEA})},
               {resident_80077B5C, self},
               {0x80077E7C, self, with({self.u8(1), 1})}},
              only({{self.u8(1), 1}, {self.u8(0x29), 0}})},
             {"unknown state", {life, 4}, {}, {}, only()},
         });
}

// A finishing child sets the bit of its own variant and moves to life 3. With flags 0x05, variant
// 1 adds 0x02 and gives 0x07, and this third mark triggers the two extra calls and the 7 in
// 0x800BF9E5.
TEST(VariantChildren, Completion) {
    constexpr Address resident_8004ED94 = 0x8004ED94, resident_8004B0D8 = 0x8004B0D8, resident_8004D4F4 = 0x8004D4F4;
    // The first argument of resident_8004ED94 is 40 with two children marked before and 38 with
    // none. Bit 4 of the flags is not a mark of children 0 to 2 and must survive, hence 0x10
    // becoming 0x11. For variant 9 the bit 1 << 9 lies outside the byte, so the flags stay 0x03
    // although the closing 7 is still written. A nonzero 0x800BF80D skips marks and calls and
    // leaves just the change to life 3.
    play({"stage-d-01", 0x8011C090, {self}},
         {
             {"child 1 completes the marks of children 0 to 2",
              {{child_spawn_flags, 0x05}, {variant, 1}},
              {},
              {{resident_8004ED94, 40, 66},
               {resident_8004B0D8, self},
               {resident_8004D4F4, 42, 1},
               {0x80040C00, 7},
               {0x80040B48, 8}},
              only({{child_spawn_flags, 0x07}, {mem.u8(0x800BF9E5), 7}, {life, 3}})},
             {"child 0, with no child marked before",
              {child_spawn_flags, 0x10},
              {},
              {{resident_8004ED94, 38, 66}, resident_8004B0D8, resident_8004D4F4},
              only({{child_spawn_flags, 0x11}, {life, 3}})},
             {"a variant above the byte",
              {{child_spawn_flags, 0x03}, {variant, 9}},
              {},
              {resident_8004ED94, resident_8004B0D8, resident_8004D4F4},
              only({{mem.u8(0x800BF9E5), 7}, {life, 3}})},
             {"progress_800BF80D set", {mem.u8(0x800BF80D), 0x80}, {}, {}, only({life, 3})},
         });
}

// Two hop routines share the launch and flight fields but land differently: 0x8011BC3C asks
// 0x80049250 about the floor, while 0x8011BDB8 compares the height itself.
TEST(VariantChildren, Hops) {
    // A flight step moves the word at +0x30 by the old speed times 256 and then adds 1024 to the
    // speed, capped at 12288. From 12000 the position gains 12000 * 256, and the sum 13024 is cut
    // to 12288. On landing the position still takes its last step of 100 * 256 before the speed is
    // zeroed. A launch with random answer 0x7FF gives -11775, and negative is upward.
    play({"stage-d-01", 0x8011BC3C, {self}},
         {
             {"launches",
              {hop_state, 1},
              {{resident_80077B5C, 1}, {resident_rand, 0x7FF}},
              {resident_80077B5C, {0x80074590, 5, 0, 0}, resident_rand},
              only({{speed, -11775}, {hop_state, 2}})},
             {"waits for resident_80077B5C to answer nonzero", {hop_state, 1}, {}, {resident_80077B5C}, only()},
             {"the speed is capped",
              {{hop_state, 2}, {speed, 12000}},
              {},
              {resident_80077B5C, 0x8004766C, {0x80049250, self, 0, 20}},
              only({{speed, 12288}, {self.u32(0x30), 12000 * 256}})},
             {"lands",
              {{hop_state, 2}, {speed, 100}},
              {0x80049250, 1},
              {resident_80077B5C,
               0x8004766C,
               0x80049250,
               {0x80074590, 3, 3, -10},
               {resident_80077B38, self, table_8014C808, 10}},
              only({{speed, 0}, {self.u8(0x29), 1}, {self.u32(0x30), 100 * 256}, {hop_state, 3}})},
             {"no such state", {hop_state, 4}, {}, {resident_80077B5C}, only()},
         });
    // The signed half at +0x32 is the upper half of the position word at +0x30. The two heights
    // bracket the floor: -1990 keeps falling and -1980 lands. The starting speed is 0, so the
    // position does not move in this step and the result depends on the given height alone.
    play({"stage-d-01", 0x8011BDB8, {self}},
         {
             {"short of the floor",
              {{hop_state, 2}, {self.s16(0x32), -1990}},
              {},
              {resident_80077B5C, resident_80077B5C},
              only({{speed, 1024}, {self.s16(0x32), -1990}})},
             {"on the floor",
              {{hop_state, 2}, {self.s16(0x32), -1980}},
              {},
              {resident_80077B5C, resident_80077B5C, {resident_80077B38, self, table_8014C808, 10}},
              only({{speed, 1024}, {hop_state, 3}})},
         });
    // State 4 is looked up at 0x801098A0 plus 4 * 4, so its handler address is planted at +16.
    const Values pausing = {{state, 4}, {mem.u32(0x801098A0 + 16), 0x8011C004}};
    // The pause is decremented before it is tested, so a pause of 0 wraps to 0xFFFF and still
    // ends. At progress 17 the state moves to 5 without touching the pause. At 18 life becomes 3,
    // yet the handler of state 2 has run in the same call, as the speed of 1024 shows. An answer
    // of 0 from resident_8007778C holds everything still.
    play({"stage-d-01", 0x8011BF04, {self}, pausing},
         {
             {"resident_8007778C answers 0", {}, {}, {{0x8007778C, self}}, only()},
             {"a pause of 0 ends at once", {}, {0x8007778C, 1}, {etc}, only({{pause, 0xFFFF}, {state, 0}})},
             {"byte 0x800BF9E0 at 17 moves the pause on",
              {progress_800BF9E0, 17},
              {0x8007778C, 1},
              {0x8007778C, resident_80077B5C, {resident_80077B38, self, table_8014C808, 7}},
              only({state, 5})},
             {"byte 0x800BF9E0 at 18 ends the lifecycle",
              {{progress_800BF9E0, 18}, {state, 2}, {mem.u32(0x801098A0 + 8), 0x8011BF94}, {self.s16(0x32), -3000}},
              {0x8007778C, 1},
              {etc},
              {{self.s16(0x4A), 1024}, {life, 3}}},
         });
}

// A flight tests the speed that it has just stored, and the completion reads the flags before the child's variant.
TEST(VariantChildren, HopsAndCompletionReadOnce) {
    // The uncapped sum 13024 reaches memory first and 12288 replaces it in a second store. The
    // position store lies between the two, so folding the cap into the first store would break
    // this list even though the final values agree.
    const Accesses fall = {load(speed),           load(self.u32(0x30)), load(speed), store(speed, 12000 + 1024),
                           store(self.u32(0x30)), store(speed, 12288)};
    const Values falling = {{hop_state, 2}, {speed, 12000}};
    // After the shared fall this routine goes on to the call 0x8004766C.
    play({"stage-d-01", 0x8011BC3C, {self}, falling},
         {{.name = "with the floor test", .accesses = {etc, fall, 0x8004766C, etc}}});
    // Here the fall is followed by a load of the height half, which has to come after the position
    // store to see the new height.
    play({"stage-d-01", 0x8011BDB8, {self}, falling},
         {{.name = "to the floor", .accesses = {etc, fall, load(self.s16(0x32)), etc}}});
    // Variant 1 turns flags 0x10 into 0x12. Both loads come after the call 0x8004D4F4, so a flag
    // changed by that call would be included in the stored value.
    play(
        {"stage-d-01", 0x8011C090, {self}, {{child_spawn_flags, 0x10}, {variant, 1}}},
        {{.name = "completes",
          .accesses = {etc, 0x8004D4F4, load(child_spawn_flags), load(variant), store(child_spawn_flags, 0x12), etc}}});
    // The handler for state 2 comes from 0x801098A0 + 8. Unlike the hops above, this flight loads
    // the position before the speed and stores it before loading the speed a second time. 100
    // becomes 1124, below the cap, so there is a single speed store.
    play({"stage-d-01", 0x8011BF04, {self}, {{state, 2}, {mem.u32(0x801098A0 + 8), 0x8011BF94}, {speed, 100}}},
         {{.name = "a long flight reads the y word before the speed",
           .answers = {0x8007778C, 1},
           .accesses = {etc, load(mem.u32(0x801098A8)), load(self.u32(0x30)), load(speed),
                        store(self.u32(0x30), 100 * 256), load(speed), store(speed, 1124), etc}}});
}

// Phases at +0x06 run through a table of eight handlers, and the variant decides the direction: 11
// turns up toward 0x400, 12 turns down toward 0xC00, and 14 has no drift at all but still counts
// its timer.
TEST(VariantChildren, EightPhases) {
    constexpr Address phases = 0x80109838;
    // This closing call is expected even when the phase is out of range or the child has just been
    // set to life 3.
    const Calls tail = {{0x8007778C, self}};
    // Angles wrap at 0x1000, so one downward step of 0x80 from 0 gives 0xF80. A turn that already
    // stands on its target of 0x400 keeps the angle and advances the phase. A drift moves x and z
    // by equal amounts in opposite directions, 5 and -5 for variant 12. A timer of 1 reaches 0 and
    // moves to the next phase in the same call.
    play({"stage-d-01", 0x8011ADA8, {self}},
         {
             {"no such phase", {phase_06, 8}, {}, tail, only()},
             {"turns up to 0x400",
              {{variant, 11}, {phase_06, 2}, {mem.u32(phases + 8), 0x8011AF58}, {angle_5A, 0x400}},
              {},
              {{resident_80077B38, self, table_8014C808, 12}, etc},
              only({{self.u8(8), 216}, {angle_5A, 0x400}, {phase_06, 3}})},
             {"turns down toward 0xC00",
              {{variant, 12}, {phase_06, 2}, {mem.u32(phases + 8), 0x8011AF58}},
              {},
              tail,
              only({{self.u8(8), 216}, {angle_5A, 0xF80}})},
             {"drifts and makes its call",
              {{variant, 12}, {phase_06, 1}, {mem.u32(phases + 4), 0x8011AE60}, {timer, 2}, {mem.u16(0x1F80017C), 8}},
              {},
              {{0x80074590, 0, 5, -15}, etc},
              only({{timer, 1}, {self.s16(0x2E), 5}, {self.s16(0x36), -5}})},
             {"a variant without a direction still counts",
              {{variant, 14}, {phase_06, 1}, {mem.u32(phases + 4), 0x8011AE60}, {timer, 1}},
              {},
              tail,
              only({{timer, 0}, {phase_06, 2}})},
             {"circles until the progress byte reaches 16",
              {{variant, 13}, {phase_06, 7}, {mem.u32(phases + 28), 0x8011B2B0}, {sequence_progress, 15}},
              {0x8012CE8C, 100},
              {{0x8012CE8C, self + 0x2C}, {0x8012A814, self + 0x2C, 0, 1}, etc},
              only({angle_5A, 132})},
             {"then ends",
              {{phase_06, 7}, {mem.u32(phases + 28), 0x8011B2B0}, {sequence_progress, 16}},
              {},
              tail,
              only({life, 3})},
         });
}

TEST(VariantChildren, OnlyTheEightPhasesContinueInTheBody) {
    // Uses the machine directly because this test checks the recorded jumps, which the play cases
    // do not list.
    Machine machine("stage-d-01");
    // This record belongs to the local machine and hides the child declared at the top, so later
    // uses in this test must go through it.
    const Record child = machine.record();
    // Phase 0 selects the first table word, here an address inside the routine's own range instead
    // of a real phase handler.
    machine.given({{child.u8(6), 0}, {mem.u32(0x80109838), 0x8011B2F8}});
    machine.call(0x8011ADA8, child);
    // The list must hold exactly this one jump, so an additional jump would fail the test just as
    // a wrong target would.
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8011B2F8});
}

// The routine at 0x8011B324 chooses by sequence_progress before it looks at its own phase bytes,
// so a child still in step 2 waits while the progress is 4 and leaves as soon as it is 5.
TEST(VariantChildren, SwingAndDescent) {
    // Descending adds 8 to the height, -3000 to -2992, but from -2390 the height is set to -2396
    // and the step ends. Variant 3 becomes 10, with state, swing phase and step cleared so that
    // the new variant starts from zero. In the swing, +0x34 moves by the old speed, -512 * 256 =
    // 0xFFFE0000, before the speed takes its increment of -8 and becomes -520. The angle goes from
    // 0 back by 16 to 0xFF0.
    play({"stage-d-01", 0x8011B324, {self}},
         {
             {"reaches the fixed height, and stops drifting",
              {{sequence_progress, 4}, {step, 1}, {self.s16(0x32), -2390}},
              {},
              {},
              only({{self.s16(0x32), -2396}, {step, 2}})},
             {"drifts",
              {{sequence_progress, 4}, {step, 1}, {variant, 8}, {timer, 3}, {self.s16(0x32), -3000}},
              {},
              {},
              only({{self.s16(0x32), -2992}, {timer, 2}, {self.s16(0x2E), 6}, {self.s16(0x36), -6}})},
             {"waits for the progress byte to reach 5", {{sequence_progress, 4}, {step, 2}}, {}, {}, only()},
             {"becomes a later variant",
              {{sequence_progress, 5}, {step, 2}, {variant, 3}, {state, 1}, {swing_phase, 1}},
              {},
              {},
              only({{state, 0}, {swing_phase, 0}, {step, 0}, {variant, 10}})},
             {"swings",
              {{sequence_progress, 3},
               {swing_phase, 2},
               {mem.u32(0x80109858 + 8), 0x8011B58C},
               {self.s16(0x4C), -512},
               {self.s16(0x52), -8},
               {self.u32(0x30), 0x10000}},
              {},
              {{resident_80077B38, self, table_8014C808, 12}},
              only({{angle_5A, 0xFF0},
                    {self.u32(0x30), 0xFFFFC000},
                    {self.s16(0x4C), -520},
                    {self.u32(0x34), 0xFFFE0000},
                    {swing_phase, 3}})},
         });
}

// Phases at +0x05 run through ten handlers, and some fall into the next within one call, so the
// expected phase can be two further on, as in 0 to 2.
TEST(VariantChildren, TenPhases) {
    constexpr Address phases = 0x80109878;
    // Aiming takes the distance to the point times eight as the speed: x 64 - 32 = 32 gives 256
    // and y 96 - 0 gives 768. The timer already reads 31 because the flight's first step follows
    // in the same call. At placement the final position 1, 2, 3 comes from 0x1F800160 and not from
    // the point itself. Phase 9 with 0x800BF816 at 0 sets life 3 and skips 0x80077E7C, which an
    // unknown phase still calls.
    play({"stage-d-01", 0x8011B738, {self}},
         {
             {"no such phase", {phase_05, 10}, {}, {resident_80077B5C, 0x80077E7C}, only({self.u8(1), 1})},
             {"is placed, and the main actor turns to its heading in the same run",
              {{variant, 5},
               {mem.u32(phases), 0x8011B788},
               {mem.u16(0x801488F2), {64, 96, 32}},
               {mem.s16(0x1F800160), {1, 2, 3}},
               {main_actor.u16(0x56), 0x100}},
              {{0x800782B0, 0x123}, {0x800776F8, 0x123}},
              {{0x800782B0, main_actor + 0x2C, 64, 32},
               {0x8006CBA8, self + 0x2C},
               {0x800776F8, 0x123, 0x100, 256},
               resident_80077B5C,
               0x80077E7C},
              only({{self.u8(1), 1},
                    {self.u16(0x56), 0x123},
                    {main_actor.u16(0x56), 0x123},
                    {mem.u8(0x800E806C), 8},
                    {self.s16(0x2E), 1},
                    {self.s16(0x32), 2},
                    {self.s16(0x36), 3},
                    {phase_05, 2}})},
             {"paired calls with the main actor's words +0xDC and +0xD0",
              {{phase_05, 3},
               {mem.u32(phases + 12), 0x8011B880},
               {timer, 1},
               {main_actor.u32(0xD0), 0x2222},
               {main_actor.u32(0xDC), 0x1111}},
              {},
              {{0x8004BD64, self, 0, 0x1111, 0x2222, 0}, {0x8006CBA8, self + 0x2C}, resident_80077B5C, 0x80077E7C},
              only({{self.u8(1), 1}, {timer, 0}, {phase_05, 4}})},
             {"aims at its point, and the flight begins in the same run",
              {{variant, 5},
               {phase_05, 4},
               {mem.u32(phases + 16), 0x8011B8D0},
               {mem.u16(0x801488F2), {64, 96, 32}},
               {self.s16(0x2E), 32}},
              {},
              {{0x8006CBA8, self + 0x2C}, etc},
              {{phase_05, 5},
               {self.s16(0x48), 256},
               {self.s16(0x4A), 768},
               {self.s16(0x4C), 256},
               {self.s16(0x50), -12288 + 768},
               {timer, 31}}},
             {"when resident_8003116C answers 0 the call is still made",
              {{phase_05, 5}, {mem.u32(phases + 20), 0x8011B9F4}, {timer, 1}},
              {},
              {0x8006CBA8, {0x8003116C, 263, self + 0x2C, -10}, {0x80074590, 7, 0, 0}, etc},
              {phase_05, 6}},
             {"phase 9 ends when byte 0x800BF816 is 0",
              {{phase_05, 9}, {mem.u32(phases + 36), 0x8011BBBC}},
              {},
              {resident_80077B5C},
              only({life, 3})},
             {"becomes a later variant",
              {{phase_05, 9},
               {mem.u32(phases + 36), 0x8011BBBC},
               {mem.u8(0x800BF816), 1},
               {sequence_progress, 2},
               {variant, 4},
               {angle_5A, 9}},
              {},
              {{0x8011B324, self}, resident_80077B5C, 0x80077E7C},
              only({{self.u8(1), 1}, {angle_5A, 0}, {variant, 7}})},
         });
}

// The point's z is read once, for its store and the call, and each difference reads the point before the child.
TEST(VariantChildren, TenPhasesReadThePointFirst) {
    constexpr Address phases = 0x80109878;
    // The point of variant 5 is three adjacent halfwords, x, y and z, so the single list at
    // point_x fills them all.
    const Place point_x = mem.u16(0x801488F2), point_y = mem.u16(0x801488F4), point_z = mem.u16(0x801488F6);
    const Values point = {{variant, 5}, {point_x, {64, 96, 32}}};
    // The x passed to 0x800782B0 is loaded back from the child, so its store has to come first,
    // while z is passed from the value already loaded. Both values are the same either way, which
    // is why only the access list can tell the orders apart.
    play({"stage-d-01", 0x8011B738, {self}, point},
         {{.name = "is placed",
           .given = {mem.u32(phases), 0x8011B788},
           .accesses = {etc,
                        load(point_x),
                        store(self.u16(0x2E), 64),
                        load(point_z),
                        load(self.s16(0x2E)),
                        store(self.u16(0x36), 32),
                        {0x800782B0, main_actor + 0x2C, 64, 32},
                        etc}},
          {.name = "aims",
           .given = {{phase_05, 4}, {mem.u32(phases + 16), 0x8011B8D0}},
           .accesses = {etc, load(point_x), load(self.u16(0x2E)), etc, load(point_y), load(self.u16(0x32)), etc,
                        load(point_z), load(self.u16(0x36)), etc}}});
}

}  // namespace
}  // namespace test
