/*
 * Checks an actor that spawns up to three children, turns the main actor and plays a scripted
 * sequence, together with its second kind and a small set-up routine. The lifecycle byte at +4
 * leads from set-up to running to removal. While kind 0 runs, the mode byte at +5 picks a handler
 * from a table, and the bytes at +6 and +7 hold the position inside that handler. The progress and
 * spawn flag bytes lie outside the actor, at fixed addresses, and tie the routines together: one
 * routine stores them and another acts on them. Many rows write the jump table entry they need
 * into memory first.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), partner = record(2), main_actor{0x800E7E80};
// sub and step are the same bytes that step_index, loop_counter, last_progress and
// target_point_sub_step name below. A row must therefore not give two of these names for one byte
// different values.
constexpr Place lifecycle = self.u8(4), kind = self.u8(3), mode = self.u8(5), sub = self.u8(6), step = self.u8(7),
                countdown_byte = self.u8(0x70), pending = self.u8(0x5F);
// The scripted sequence and its target-point sub-sequence name +0x06 and +0x07 for themselves.
constexpr Place step_index = self.u8(6), loop_counter = self.u8(7), last_progress = self.u8(7),
                target_point_sub_step = self.u8(7);
// In child_spawn_flags bits 0 to 2 ask for a child and bits 4 to 6 record that it was spawned.
// What is pending is the low group without the high one: 0x13 asks for children 0 and 1, has child
// 0 already, and leaves 0x02.
constexpr Place progress = mem.u8(0x800BF9DE), child_spawn_flags = mem.u8(0x800BF9E3);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_80040D68 = 0x80040D68;

TEST(ThreeChildParent, Life) {
    constexpr Address kind_0_modes = 0x8011A600, kind_1_routine = 0x8011A804, resident_80077F3C = 0x80077F3C;
    const Values resources = {{mem.u32(0x800ECF94), 0x1234}, {mem.u32(0x800ECFA8), 0x5678}};
    // A nonzero answer from resident_800519E0 stores nothing, so the lifecycle stays 0 and the
    // next call tries again. On success +0x3C is filled before resident_object_set_state_table is
    // called, as the with() entry demands. When running, +0x2B still holds its 3 while
    // resident_800518FC is called and is cleared after it. Lifecycle 3 makes just the call to
    // resident_8007A624.
    play({"stage-d-01", 0x8011A928, {self}, resources},
         {
             {"the set-up is to be tried again",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 17, 0x1234, 0x801485F8}},
              only()},
             {"kind 0 is set up",
              {},
              {},
              {resident_800519E0,
               {resident_object_set_state_table, self, 0x8014C9C0, 0x80148680, with({self.u32(0x3C), 0x5678})},
               {resident_80041718, self, 1, 0}},
              only({{self.u8(0), 1},
                    {self.u32(0x3C), 0x5678},
                    {self.s16(0x80), {200, 400, 128, 288}},
                    {self.u8(0x7B), 1},
                    {lifecycle, 1}})},
             {"kind 1 is set up with the heading 0x800",
              {kind, 1},
              {},
              {resident_800519E0, resident_object_set_state_table, {resident_80041718, self, 0, 0}},
              {{self.u8(0), 9}, {self.u16(0x56), 0x800}, {self.s16(0x80), {80, 160, 128, 288}}, {lifecycle, 1}}},
             {"kind 0 runs",
              {{lifecycle, 1}, {progress, 21}},
              {resident_80077F3C, 1},
              {{kind_0_modes, self}, resident_80077F3C, resident_800518FC}},
             {"kind 0 makes no resident_80077F3C call once the progress byte passes 21",
              {{lifecycle, 1}, {progress, 22}},
              {},
              {kind_0_modes}},
             {"kind 1 runs",
              {{lifecycle, 1}, {kind, 1}, {self.u8(0x2B), 3}},
              {},
              {kind_1_routine},
              only({self.u8(0x2B), 0})},
             {"another kind runs nothing but the tail",
              {{lifecycle, 1}, {kind, 2}, {self.u8(1), 1}, {self.u8(0x2B), 3}},
              {},
              {{resident_800518FC, self, with({self.u8(0x2B), 3})}},
              only({self.u8(0x2B), 0})},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"unknown state", {lifecycle, 4}, {}, {}, only()},
             {"finished", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

constexpr Address handlers = 0x80109818;
// The table holds one 4-byte address per mode, so mode 2 reads its handler from 0x80109820.
Values runs_mode(int index, Address handler) { return {{mode, index}, {mem.u32(handlers + 4 * index), handler}}; }

TEST(ThreeChildParent, Modes) {
    constexpr Address run_spawn_and_turn = 0x8011965C;
    // These two calls come before the mode handler and are made even when the mode is out of
    // range.
    const Calls per_actor_calls = {{resident_80041098}, {resident_8004190C, self}};
    const Values start_point = {mem.u16(0x8014886C), {100, 200, 300}};
    // The countdown byte is tested as a signed number: 1 still waits, while 0 and 0x80 both count
    // as over. The handlers here set it to 1 and test it but do not count it down. Mode 6 waits
    // for +0x71 to read 255, then puts the actor back at the start point and returns to mode 0. It
    // writes just the upper halves of the position words, so the 7 at +0x2C survives.
    play({"stage-d-01", 0x8011A600, {self}, start_point},
         {
             {"no such mode", {mode, 8}, {}, per_actor_calls, only()},
             {"arms the countdown",
              runs_mode(1, 0x8011A660),
              {},
              per_actor_calls,
              only({{countdown_byte, 1}, {sub, 1}})},
             {"then sets mode 6",
              {runs_mode(1, 0x8011A660), {sub, 1}},
              {},
              per_actor_calls,
              only({{mode, 6}, {sub, 0}})},
             {"waits for the countdown",
              {runs_mode(2, 0x8011A680), {sub, 1}, {countdown_byte, 1}},
              {},
              per_actor_calls,
              only()},
             {"a negative countdown is over",
              {runs_mode(2, 0x8011A680), {sub, 1}, {countdown_byte, 0x80}, {step, 5}},
              {},
              per_actor_calls,
              only({{sub, 2}, {step, 0}})},
             {"the spawn and turn sequence is over",
              {runs_mode(2, 0x8011A680), {sub, 2}},
              {run_spawn_and_turn, 1},
              {resident_80041098, resident_8004190C, {run_spawn_and_turn, self}},
              only({{countdown_byte, 1}, {mode, 6}, {sub, 0}})},
             {"back to the start",
              {runs_mode(6, 0x8011A760), {sub, 1}, {self.u16(0x2C), 7}},
              {},
              {resident_80041098, resident_8004190C, 0x80042310, 0x8006E1E4, {resident_80041718, self, 1, 0}},
              only({{self.s16(0x2E), 100}, {self.s16(0x32), 200}, {self.s16(0x36), 300}, {mode, 0}, {sub, 0}})},
             {"the reset waits for +0x71 at 255",
              {runs_mode(6, 0x8011A760), {self.u8(0x71), 254}},
              {},
              per_actor_calls,
              only()},
             {"a foreign word",
              runs_mode(3, 0x80100000),
              {},
              per_actor_calls,
              only(),
              0x80100000,
              any_stores(),
              {etc},
              0x80100000},
         });
}

TEST(ThreeChildParent, SpawnsItsPendingChildren) {
    constexpr Address spawn_child = 0x8011C610, resident_8004D604 = 0x8004D604;
    // Step 1 takes the second word of the table at 0x80109720, hence the + 4.
    const Values spawning = {{step, 1}, {mem.u32(0x80109720 + 4), 0x8011970C}};
    // The lowest pending bit is tried first, and bit n is passed to spawn_child as 4 + n. For
    // 0b110 that is bit 1, so the argument is 5, the spawned flag is 0x20 and 0x07 becomes 0x27.
    // The pending bit is dropped once a record is returned. With no record, the remaining bits are
    // tried in the same call, all of them stay pending, and the sequence goes on to step 3 instead
    // of 2.
    play({"stage-d-01", 0x8011965C, {self}}, {
                                                 {"the lowest pending child",
                                                  {spawning, {pending, 0b110}, {child_spawn_flags, 0x07}},
                                                  {spawn_child, child},
                                                  {{spawn_child, self, 5}, {resident_8004D604, 42, 1, 0x800BF870, 2}},
                                                  only({{child.u8(0x28), 0x80},
                                                        {child_spawn_flags, 0x27},
                                                        {pending, 0b100},
                                                        {self.u16(0x40), 72},
                                                        {step, 2}}),
                                                  0},
                                                 {"no record: the bits stay pending",
                                                  {spawning, {pending, 0b101}},
                                                  {spawn_child, 0},
                                                  {{spawn_child, self, 4}, {spawn_child, self, 6}},
                                                  only({step, 3}),
                                                  0},
                                                 {"out of range", {step, 5}, {}, {}, only(), 0},
                                             });
    const Values turning = {{step, 4}, {mem.u32(0x80109720 + 16), 0x801197D8}, {self.s16(0x42), 1024}};
    // The answer of 0x800776F8 is stored as the main actor's heading and compared with the target
    // at +0x42. 768 is short of 1024, so the step is kept and 0 returned. 1024 matches, so the
    // step goes back to 0 and the caller gets 1, the sign that the whole sequence is over.
    play({"stage-d-01", 0x8011965C, {self}, turning},
         {
             {"turns the main actor", {}, {0x800776F8, 768}, {etc}, only({main_actor.u16(0x56), 768}), 0},
             {"faces the actor", {}, {0x800776F8, 1024}, {etc}, only({{main_actor.u16(0x56), 1024}, {step, 0}}), 1},
         });
    // This routine spawns without the step byte or its table, and its return value says whether a
    // child was made.
    play({"stage-d-01", 0x8011ACDC, {self}}, {
                                                 {"spawns the first pending child",
                                                  {pending, 0b001},
                                                  {spawn_child, child},
                                                  {{spawn_child, self, 4}, {resident_8004D604, 42, 1}},
                                                  {pending, 0},
                                                  1},
                                                 {"none pending", {}, {}, {}, only(), 0},
                                             });
}

// The paths that keep the step byte branch straight to the epilogue (12 + 7 + the step's blocks + 6 instructions);
// only those that store it pass the one-instruction block at 0x8011980C.
TEST(ThreeChildParent, SpawnAndTurnReturnPaths) {
    const struct {
        const char* name;
        Values given;
        // The sums add up block lengths in instructions, so the machine is expected to count one
        // cycle for each. The path that stores the step byte comes to 36, and the one that finds
        // the countdown still running to 29.
        u64 cycles;
    } paths[] = {
        {"out of range", {step, 5}, 12 + 6},
        {"the countdown runs", {{step, 0}, {countdown_byte, 1}}, 12 + 7 + 4 + 6},
        {"the pause runs", {{step, 2}, {self.u16(0x40), 5}}, 12 + 7 + 7 + 6},
        {"the main actor still turns", {step, 4}, 12 + 7 + 4 + 6 + 6},
        {"the countdown is over", {step, 0}, 12 + 7 + 4 + 3 + 3 + 1 + 6},
    };
    for (const auto& path : paths) {
        // A fresh machine for each path keeps the stores and the cycle count of one path out of
        // the next.
        Machine machine("stage-d-01");
        // All five step addresses are needed because the paths start at different steps. The
        // target of 100 differs from the answer of 5 set below, so the main actor is still turning
        // in the step 4 path.
        machine.given({{mem.u32(0x80109720), {0x801196A8, 0x8011970C, 0x80119778, 0x801197A8, 0x801197D8}},
                       {self.s16(0x42), 100}});
        machine.given(path.given).answer(0x800776F8, 5);
        // The five paths all return 0, so the return value cannot tell them apart and the cycle
        // count has to.
        EXPECT_EQ(machine.call(0x8011965C, self), 0) << path.name;
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

TEST(ThreeChildParent, ChoosesTheChildrenAndTheMode) {
    const Values choosing = {{sub, 1}, {self.u8(0x71), 255}, {mem.u8(0x800BF80E), 1}};
    // On the first pass, with progress at 0, progress becomes 1 and the pending children choose
    // the mode: child 2 leads to mode 3 whatever else is pending, other children to mode 2, and
    // none to mode 1. A later pass goes to mode 5 and leaves progress as it is. Nothing is chosen
    // until +0x71 reads 255.
    play({"stage-d-01", 0x80119828, {self}, choosing},
         {
             {"child 2 pending on the first pass",
              {child_spawn_flags, 0x05},
              {},
              {{resident_80040D68, self, 0x80148708}},
              only({{progress, 1}, {pending, 0x05}, {main_actor.u8(5), 38}, {mode, 3}, {sub, 0}})},
             {"some pending on the first pass",
              {child_spawn_flags, 0x13},
              {},
              {{resident_80040D68, self, 0x801486F8}},
              {{pending, 0x02}, {mode, 2}}},
             {"all spawned",
              {child_spawn_flags, 0x77},
              {},
              {{resident_80040D68, self, 0x801486F0}},
              {{pending, 0}, {mode, 1}}},
             {"later pass",
              {{progress, 4}, {child_spawn_flags, 0x01}},
              {},
              {{resident_80040D68, self, 0x80148720}},
              only({{pending, 0x01}, {main_actor.u8(5), 38}, {mode, 5}, {sub, 0}})},
             {"+0x71 not yet 255", {self.u8(0x71), 254}, {}, {}, only()},
             {"no such sub-step", {sub, 2}, {}, {}, only(), 255},
         });
}

TEST(ThreeChildParent, SpawnModes) {
    constexpr Address run_spawn_and_turn = 0x8011965C;
    const Values mode_3_spawning = {{sub, 3}, {mem.u32(0x80109738 + 12), 0x80119B54}};
    // When the spawn and turn sequence answers 1, the spawned bits decide what follows. 0x70 means
    // all three children exist and leads to mode 7. 0x30 lacks the third, so the countdown is
    // armed and the mode goes on to its closing steps.
    play({"stage-d-01", 0x80119A9C, {self}, mode_3_spawning},
         {
             {"all children spawned",
              {child_spawn_flags, 0x70},
              {run_spawn_and_turn, 1},
              {run_spawn_and_turn},
              only({{mode, 7}, {sub, 0}})},
             {"some still to come",
              {child_spawn_flags, 0x30},
              {run_spawn_and_turn, 1},
              {etc},
              only({{countdown_byte, 1}, {sub, 4}})},
             {"the spawn and turn sequence not over", {}, {}, {run_spawn_and_turn}, only()},
         });
    // The gate byte at 0x800BF843 is 2 here and still counts as shut, so the test is for a
    // particular value and not for nonzero.
    play({"stage-d-01", 0x80119BD4, {self}},
         {
             {"opens",
              {mem.u32(0x80109750), 0x80119C14},
              {},
              {{0x80070724, 1, 0, 99}, {0x80070888, 0x801486A0}},
              only({{countdown_byte, 1}, {sub, 1}})},
             {"the gate is shut",
              {{sub, 1}, {mem.u32(0x80109750 + 4), 0x80119C4C}, {mem.u8(0x800BF843), 2}},
              {},
              {},
              only()},
         });
}

TEST(ThreeChildParent, ScriptedSequence) {
    constexpr Address steps = 0x801097C8;
    // The speed grows by 0x100 a call up to 0x3000 and is shifted left by 8 before it is added to
    // the y word: 0x2F80 is capped at 0x3000 and moves 0xFF000000 to 0xFF300000. Once y has passed
    // the limit of -100 its upper half is set to the limit and the fraction kept. The loop ends on
    // a countdown of exactly 255, unlike the modes above, where 0x80 is enough. Its progress value
    // of 22 also stops kind 0's call to resident_80077F3C, and the closing step sets lifecycle 3,
    // which removes the actor on its next run.
    play({"stage-d-01", 0x8011A14C, {self}, {mem.s16(0x80148874), -100}},
         {
             {"out of range", {step_index, 20}, {}, {}, only()},
             {"moves on y, the speed capped",
              {{step_index, 1},
               {mem.u32(steps + 4), 0x8011A398},
               {self.s16(0x4A), 0x2F80},
               {self.u32(0x30), 0xFF000000}},
              {},
              {},
              only({{self.s16(0x4A), 0x3000}, {self.u32(0x30), 0xFF300000}})},
             {"snaps to the limit",
              {{step_index, 1}, {mem.u32(steps + 4), 0x8011A398}, {self.s16(0x32), -99}, {self.u16(0x30), 0x1234}},
              {},
              {{0x80041768, self, 10, 2}},
              only({{self.s16(0x4A), 0x100}, {self.s16(0x32), -100}, {self.u16(0x30), 0x1234}, {step_index, 2}})},
             {.name = "reads its y half before the limit",
              .given = {{step_index, 1}, {mem.u32(steps + 4), 0x8011A398}},
              .accesses = {etc, store(self.u32(0x30)), load(self.s16(0x32)), load(mem.s16(0x80148874)), etc}},
             {.name = "moves the y word by the speed, reading the word first",
              .given = {{step_index, 1}, {mem.u32(steps + 4), 0x8011A398}},
              .accesses = {etc, store(self.s16(0x4A), 0x100), load(self.u32(0x30)), load(self.s16(0x4A)),
                           store(self.u32(0x30), 0x10000), etc}},
             {"the loop ends on 255",
              {{step_index, 2}, {mem.u32(steps + 8), 0x8011A52C}, {countdown_byte, 255}},
              {},
              {},
              only({{step_index, 3}, {progress, 22}})},
             {"other negative counts pass on",
              {{step_index, 2}, {mem.u32(steps + 8), 0x8011A52C}, {countdown_byte, 0x80}},
              {},
              {0x800707E0},
              only({loop_counter, 1})},
             {"the closing step",
              {{step_index, 3}, {mem.u32(steps + 12), 0x8011A5C0}, {main_actor.u8(0x16B), 8}},
              {},
              {0x80070798, 0x80042310, {0x8006E1E4, with({{progress, 23}, {main_actor.u8(0x16B), 0}})}},
              only({{progress, 23}, {main_actor.u8(0x16B), 0}, {lifecycle, 3}})},
         });
}

TEST(ThreeChildParent, ProgressActions) {
    constexpr Address actions = 0x80109780;
    // last_progress remembers the value handled last, so an action runs once when progress changes
    // and not again while it stays the same. A value beyond the table is remembered too but runs
    // nothing. The table starts at progress 4, so 10 reads the entry at 4 * (10 - 4) = 24. A
    // return value of 1 tells the caller to end its step.
    play({"stage-d-01", 0x80119E98, {self}, {mem.u32(0x1F800214), partner}},
         {
             {"nothing new", {{progress, 9}, {last_progress, 9}}, {}, {}, only(), 0},
             {"remembered, out of range", {progress, 22}, {}, {}, only({last_progress, 22}), 0},
             {"ends the step at once",
              {{progress, 10}, {mem.u32(actions + 24), 0x80119FFC}},
              {0x80070870, 1},
              {{0x800708B4, 2}, {0x80041768, self, 9, 2}, 0x80070870},
              {last_progress, 10},
              1},
             {"ends the step after resident_800707B0",
              {{progress, 10}, {mem.u32(actions + 24), 0x80119FFC}},
              {},
              {0x800708B4, 0x80041768, 0x80070870, 0x800707B0},
              {},
              1},
             {"turns the partner",
              {{progress, 12}, {mem.u32(actions + 32), 0x8011A088}},
              {},
              {},
              only({{last_progress, 12}, {partner.u16(0x56), 0x400}}),
              0},
         });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(ThreeChildParent, Kind1Routine) {
    constexpr Address resident_80077E7C = 0x80077E7C, resident_80042354 = 0x80042354;
    const Values allowed = {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 2}};
    // sub starts at 9 so that becoming active is seen to clear it.
    const Values flags_allow = allowed + Values{{self.u8(0x2B), 3}, {mem.u8(0x1F800207), 42}, {sub, 9}};
    // Mode 0 does nothing at all unless 0x800BF816 is set and 0x800BF817 is 2. It becomes active
    // when +0x2B is 3 and 0x1F800207 is 42. Since the lifecycle handler clears +0x2B after each
    // run, that 3 has to arrive anew for each call. The byte at +0x7A is written before
    // resident_80040D68 is called. Mode 1 does not look at the two gate bytes and returns to mode
    // 0 when the countdown byte reads 255.
    play({"stage-d-01", 0x8011A804, {self}},
         {
             {"0x800BF816 clear", {mem.u8(0x800BF817), 2}, {}, {}, only()},
             {"0x800BF817 not 2", {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 3}}, {}, {}, only()},
             {"+0x2B not 3",
              allowed,
              {},
              {{resident_80077E7C, self, with({self.u8(1), 1})}, {resident_8004190C, self}},
              only({self.u8(1), 1})},
             {"+0x2B at 3, 0x1F800207 not 42",
              {allowed, {self.u8(0x2B), 3}, {mem.u8(0x1F800207), 41}},
              {},
              {resident_80077E7C, resident_8004190C}},
             {"becomes active",
              {flags_allow, {mem.u8(0x800BF8CD), 255}},
              {},
              {resident_80077E7C,
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x80148884, with({self.u8(0x7A), 38})},
               resident_8004190C},
              only({{self.u8(1), 1}, {self.u8(0x7A), 38}, {countdown_byte, 2}, {sub, 0}, {mode, 1}})},
             {"37 in +0x7A unless byte 0x800BF8CD is 255",
              {flags_allow, {mem.u8(0x800BF8CD), 254}},
              {},
              {etc},
              {self.u8(0x7A), 37}},
             {"mode 1 runs until +0x70 reads 255",
              {mode, 1},
              {},
              {{resident_80077E7C, self, with({self.u8(1), 1})}, {resident_80041098, self}, {resident_8004190C, self}},
              only({self.u8(1), 1})},
             {"back to waiting", {{mode, 1}, {countdown_byte, 255}}, {}, {etc}, only({{self.u8(1), 1}, {mode, 0}})},
             {"no such mode", {{mode, 2}, {self.u8(1), 1}}, {}, {{resident_8004190C, self}}, only()},
         });
}

TEST(ThreeChildParent, TargetPoint) {
    constexpr Address table = 0x80109768, resident_80041438 = 0x80041438, resident_80041BF0 = 0x80041BF0;
    // The target point is three halves, and the angle call receives its first and third, 100 and
    // -300.
    const Values steps = {{mem.u32(table), {0x80119D58, 0x80119DA0, 0x80119DB8, 0x80119DF0, 0x80119E28, 0x80119E58}},
                          {mem.s16(0x8014887E), {100, 200, -300}}};
    // Sub-step 0 stores the angle at +0x42, and sub-step 2 passes it on as a signed number, as the
    // -5 shows. In sub-step 3 an answer from resident_80041BF0 leads to the resident_80041718 call
    // even while the countdown runs, but the sub-step moves on only once the countdown is over.
    // The last sub-step resets itself to 0 and raises step_index, so the next scripted step starts
    // with a clean counter.
    play({"stage-d-01", 0x80119D14, {self}, steps},
         {
             {"hands over the point, keeping the angle",
              {},
              {0x800782B0, 0x1234},
              {{0x80041B08, self, 0x8014887E, 15, with({countdown_byte, 1})}, {0x800782B0, self + 0x2C, 100, -300}},
              only({{countdown_byte, 1}, {self.u16(0x42), 0x1234}, {target_point_sub_step, 1}})},
             {"waits for the countdown", {{target_point_sub_step, 1}, {countdown_byte, 1}}, {}, {}, only()},
             {"waits for resident_80041438",
              {{target_point_sub_step, 2}, {self.s16(0x42), -5}},
              {resident_80041438, 0},
              {{resident_80041438, self, -5, 128}},
              only()},
             {"resident_80041438 answers",
              {target_point_sub_step, 2},
              {resident_80041438, 1},
              {resident_80041438, {resident_80041718, self, 2, 2, with({target_point_sub_step, 3})}},
              only({target_point_sub_step, 3})},
             {"resident_80041BF0 answers while the countdown runs",
              {{target_point_sub_step, 3}, {countdown_byte, 1}},
              {resident_80041BF0, 1},
              {{resident_80041BF0, self}, {resident_80041718, self, 0, 2}},
              only()},
             {"resident_80041BF0 answers",
              {target_point_sub_step, 3},
              {resident_80041BF0, 1},
              {resident_80041BF0, resident_80041718},
              only({{countdown_byte, 1}, {target_point_sub_step, 4}})},
             {"moves on",
              {target_point_sub_step, 4},
              {},
              {{resident_80041718, self, 5, 0}},
              only({target_point_sub_step, 5})},
             {"waits for +0x79 to read 1", {{target_point_sub_step, 5}, {self.u8(0x79), 2}}, {}, {}, only()},
             {"advances the step index",
              {{target_point_sub_step, 5}, {self.u8(0x79), 1}, {step_index, 4}},
              {},
              {{0x80074590, 50, 0, 0, with({target_point_sub_step, 5})}},
              only({{target_point_sub_step, 0}, {step_index, 5}})},
             {"no such sub-step", {target_point_sub_step, 6}, {}, {}, only()},
         });
}

TEST(ThreeChildParent, SmallSetUp) {
    const Values resources = {{mem.u32(0x800ECFB8), 0x11}, {mem.u32(0x800ECFBC), 0x22}};
    // As in the larger set-up, a nonzero answer from resident_800519E0 leaves the record
    // untouched, but here the caller is told through the return value: 0 for not done, 1 for done.
    play({"stage-d-14", 0x8011D8AC, {self}, resources},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 13, 0x11, 0x8014C0BC}},
              only(),
              0},
             {"set up", {}, {}, {resident_800519E0}, only({{self.u32(0x7C), 0x8014DE54}, {self.u32(0x3C), 0x22}}), 1},
         });
}

TEST(ThreeChildParent, MoreProgressActions) {
    constexpr Address actions = 0x80109780, resident_object_change_state = 0x80054D14;
    const auto action = [](int progress_value, Address target) {
        // Progress 4 is the first entry, so progress 5 fills the word at 0x80109784.
        return Values{{progress, progress_value}, {mem.u32(actions + 4 * (progress_value - 4)), target}};
    };
    // The partner is reached through the pointer at 0x1F800214, so that word must be set before an
    // action that writes to it runs.
    const Values placed = {
        {mem.u32(0x1F800214), partner}, {main_actor.s16(0x36), 1000}, {mem.s16(0x80148878), {1, 2, 3}}};
    // The partner's +0x52 is derived from the main actor's z of 1000: 1010 for progress 6 and 1090
    // for progress 13. For progress 5 the main actor's new heading must already be stored when
    // resident_object_change_state is called. Progress 11 copies the actor's own place from the
    // point at 0x80148878, while the main actor goes to a fixed position.
    play({"stage-d-01", 0x80119E98, {self}, placed},
         {
             {"turns the main actor and the partner",
              action(5, 0x80119F24),
              {},
              {{resident_object_change_state, main_actor, 185, 0, with({main_actor.u16(0x56), 0xA00})},
               {0x80041768, partner, 8, 0}},
              only({{last_progress, 5}, {main_actor.u16(0x56), 0xA00}, {partner.u16(0x56), 0xA00}}),
              0},
             {"turns the main actor and the partner to 0x400",
              action(6, 0x80119F5C),
              {},
              {{0x80054DAC, main_actor, 180, 0}},
              only({{last_progress, 6},
                    {main_actor.u16(0x56), 0x400},
                    {partner.u16(0x56), 0x400},
                    {partner.s16(0x52), 1010}}),
              0},
             {"places all",
              {action(11, 0x8011A038), {self.u16(0x56), 5}},
              {},
              {},
              only({{last_progress, 11},
                    {self.s16(0x2E), 1},
                    {self.s16(0x32), 2},
                    {self.s16(0x36), 3},
                    {self.u16(0x56), 0},
                    {main_actor.s16(0x2E), 0x4FC2},
                    {main_actor.s16(0x32), -2636},
                    {main_actor.s16(0x36), 0x1A00},
                    {main_actor.u16(0x56), 0x400}}),
              0},
             {"writes the main actor's +0x1EC, +0x1F6 and +0x1F8",
              action(13, 0x8011A09C),
              {},
              {{resident_80041718, self, 4, 0},
               {resident_80041718, partner, 3, 0},
               {resident_object_change_state, main_actor, 193, 0},
               {0x8006CBA8, main_actor + 0x2C}},
              only({{last_progress, 13},
                    {main_actor.u16(0x56), 0x800},
                    {partner.u16(0x56), 0x800},
                    {partner.s16(0x52), 1090},
                    {main_actor.u8(0x1EC), 1},
                    {main_actor.u16(0x1F6), 0x180},
                    {main_actor.u16(0x1F8), 0x240}}),
              0},
             {"a resident_80074590 call with 114 ends the step",
              action(14, 0x8011A118),
              {},
              {{0x80074590, 114, 0, 0}},
              only({{last_progress, 14}, {countdown_byte, 1}}),
              1},
             {"resident_800708B4 and resident_80041768 end the step",
              action(8, 0x80119FC0),
              {},
              {{0x800708B4, 1}, {0x80041768, partner, 8, 0}},
              only({last_progress, 8}),
              1},
         });
}

TEST(ThreeChildParent, SpawnModeSteps) {
    // All six step addresses are given and the gate byte is open at 1, so a row only has to choose
    // the step and what differs.
    const Values steps = {
        {mem.u32(0x80109738), {0x80119ADC, 0x80119B00, 0x80119B2C, 0x80119B54, 0x80119B8C, 0x80119BB0}},
        {mem.u8(0x800BF843), 1}};
    // Step 1 needs both the open gate and an answer from resident_800707E0. Step 2 clears the step
    // byte, here from 9, because the spawn and turn routine called in step 3 dispatches on that
    // byte and would otherwise begin out of range. The last step hands over to mode 6, which
    // resets the actor.
    play({"stage-d-01", 0x80119A9C, {self}, steps},
         {
             {"opens", {}, {}, {{0x80070724, 1, 0, 99}, {0x80070888, 0x80148698}}, only({sub, 1})},
             {"the gate is shut", {{sub, 1}, {mem.u8(0x800BF843), 0}}, {}, {}, only()},
             {"resident_800707E0 answers", {sub, 1}, {0x800707E0, 1}, {0x800707E0}, only({sub, 2})},
             {"waits for resident_80070830", {sub, 2}, {}, {0x80070830}, only()},
             {"arms the countdown",
              {{sub, 2}, {step, 9}},
              {0x80070830, 1},
              {0x80070830},
              only({{countdown_byte, 1}, {step, 0}, {sub, 3}})},
             {"a negative countdown is over", {{sub, 4}, {countdown_byte, 0x80}}, {}, {}, only({sub, 5})},
             {"closes", {sub, 5}, {}, {0x80070798}, only({{mode, 6}, {sub, 0}})},
             {"no such step", {sub, 6}, {}, {}, only()},
         });
    // This sequence has five steps, one fewer than the table above, because its opening step
    // already arms the countdown.
    const Values five = {{mem.u32(0x80109750), {0x80119C14, 0x80119C4C, 0x80119C7C, 0x80119CA8, 0x80119CE0}},
                         {mem.u8(0x800BF843), 1}};
    // Step 1 tests both the gate and the countdown, and it clears the step byte before the spawn
    // and turn routine runs in step 2. With children still to come the sequence moves to step 3
    // without arming the countdown again, where the six-step sequence does arm it.
    play(
        {"stage-d-01", 0x80119BD4, {self}, five},
        {
            {"the countdown is over", {{sub, 1}, {step, 9}}, {}, {}, only({{step, 0}, {sub, 2}})},
            {"some children still to come",
             {{sub, 2}, {child_spawn_flags, 0x30}},
             {0x8011965C, 1},
             {{0x8011965C, self}},
             only({sub, 3})},
            {"all spawned", {{sub, 2}, {child_spawn_flags, 0x70}}, {0x8011965C, 1}, {etc}, only({{mode, 7}, {sub, 0}})},
            {"closes", {sub, 4}, {0x80070830, 1}, {0x80070830, 0x80070798}, only({{mode, 6}, {sub, 0}})},
        });
}

}  // namespace
}  // namespace test
