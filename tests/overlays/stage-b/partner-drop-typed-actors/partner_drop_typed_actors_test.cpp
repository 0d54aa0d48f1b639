/*
 * Replays three kinds of actors: one that steps through a sequence with the main actor and a
 * partner, one whose code block is looked up in a table by type and main_state, and one that falls
 * from a fixed place until it is stopped. The sequence actor sets object_gate_byte to 2, and the
 * falling one puts it back to 0 when its wait ends. Several blocks of the typed actor also exist
 * as routines of their own, and play_both holds both forms to the same rows.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), main_actor{0x800E7E80};
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), object_gate_byte = mem.u8(0x1F800137);
constexpr Address resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C, resident_8004B354 = 0x8004B354,
                  resident_8004B374 = 0x8004B374;

// A nonzero byte +0x5E holds the actor back: in state 0 it skips 0x8004BEF4 but still moves
// main_state to 1, and in state 1 it skips the worker. The worker first runs in the run after the
// set-up.
TEST(PartnerSequenceActor, Life) {
    constexpr Address sequence_worker = 0x80118858;
    play({"stage-b-01", 0x801189C4, {self}},
         {
             {"prepares", {}, {}, {{0x8004BEF4, self}}, only({main_state, 1})},
             {"held back at first", {self.u8(0x5E), 1}, {}, {}, only({main_state, 1})},
             {"runs", {main_state, 1}, {}, {{sequence_worker, self}}},
             {"held back", {{main_state, 1}, {self.u8(0x5E), 1}}, {}, {}},
             {"the resident step of state 2", {main_state, 2}, {}, {{0x8004B9C8, self}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

// The sequence waits until the main actor's byte +5 is 18, then keeps the answer of 0x800782B0 at
// +0x4E, and sub-state 1 passes it on as a signed half. Sub-states 2 and 3 ask the same routine
// but wait for different answers: 1 leaves sub-state 2 and marks the partner at +0xBF, and then 2
// ends the actor.
TEST(PartnerSequenceActor, RunsItsSequenceAgainstThePartner) {
    constexpr Address resident_80041438 = 0x80041438, resident_8004B528 = 0x8004B528;
    // These two calls close each run from sub-state 1 on, even in sub-state 4, which does nothing
    // else. The run that starts the sequence leaves without them. The main actor's words at +0xDC
    // and +0xD0 hold their own offsets, so swapped arguments would show.
    const Calls common_tail = {{0x8004BD64, self, 0, 0xDC, 0xD0, 0}, {0x80077EFC, self}};
    const Values byte_01_set = {self.u8(1), 1};
    play({"stage-b-01",
          0x80118858,
          {self},
          {{self.u32(0x14), other},
           {other.s16(0x2E), -5},
           {other.s16(0x36), 6},
           {main_actor.u32(0xDC), 0xDC},
           {main_actor.u32(0xD0), 0xD0}}},
         {
             {"waits", {main_actor.u8(5), 17}, {}, {}, only()},
             {"main actor +5 at 18",
              {main_actor.u8(5), 18},
              {0x800782B0, 700},
              {{0x80054198, main_actor, with({object_gate_byte, 2})}, {0x800782B0, 0x800E7EAC, -5, 6}},
              only({{sub_state, 1}, {object_gate_byte, 2}, {self.u16(0x4E), 700}})},
             {.name = "at 18, the partner's x is read before its z",
              .given = {main_actor.u8(5), 18},
              .accesses = {etc, 0x80054198, load(other.s16(0x2E)), load(other.s16(0x36)), 0x800782B0, etc}},
             {"hands the angle on",
              {{sub_state, 1}, {self.s16(0x4E), -9}, {main_actor.u16(0x56), 33}},
              {},
              {{resident_80041438, main_actor, -9, 256}, common_tail},
              only({byte_01_set, {self.u16(0x56), 33}})},
             {"resident_80041438 answers nonzero",
              {sub_state, 1},
              {resident_80041438, 1},
              {resident_80041438, common_tail},
              {sub_state, 2}},
             {"sub-state 2, answer 2",
              {sub_state, 2},
              {resident_8004B528, 2},
              {{resident_8004B528, self, other}, common_tail},
              only(byte_01_set)},
             {"sub-state 2, answer 1",
              {sub_state, 2},
              {resident_8004B528, 1},
              {resident_8004B528, common_tail},
              only({byte_01_set, {sub_state, 3}, {other.u8(0xBF), 1}})},
             {"sub-state 3, answer 1",
              {sub_state, 3},
              {resident_8004B528, 1},
              {{resident_8004B528, self, other}, common_tail},
              only(byte_01_set)},
             {"sub-state 3, answer 2",
              {sub_state, 3},
              {resident_8004B528, 2},
              {resident_8004B528, common_tail},
              only({byte_01_set, {main_state, 3}})},
             {"sub-state 4", {sub_state, 4}, {}, common_tail},
         });
}

constexpr Address typed_actor_behaviour = 0x80118A8C;

/// Type 3 runs this block in that main state.
Values runs_block(int state, Address block) {
    // The table has a row of 0x18 bytes for each main state, and type 3's word lies 12 bytes in.
    // State 2 thus reads its block address from 0x80109D6C + 0x30 + 12 = 0x80109DA8. The pair
    // stored from +3 sets the type and main_state together.
    return {{self.u8(3), {3, state}}, {mem.u32(0x80109D6C + 0x18 * state + 12), block}};
}

/// Plays the rows on a block of the behaviour, and on the routine that does the same.
void play_both(int state, Address block, Address routine, Rows rows) {
    const Values given = {runs_block(state, block), {mem.u32(0x800ECF80), 0x1234}};
    play({"stage-b-01", routine, {self}, given}, rows);
    Rows in_behaviour;
    // Each row is copied, because the behaviour may need other stores than the routine and the
    // caller's rows must stay as they are.
    for (Row row : rows) {
        // In state 0 the behaviour moves main_state to 1 before it runs the block, which the
        // routine alone does not do. The store therefore goes in front, and it is expected even
        // when the block gives up early, as with the nonzero answer of resident_80051B70.
        if (state == 0) row.stores = Values{main_state, 1} + row.stores;
        in_behaviour += Rows{row};
    }
    play({"stage-b-01", typed_actor_behaviour, {self}, given}, in_behaviour);
}

TEST(TypedSetUpActor, SetsUp) {
    constexpr Address resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38;
    // The 0x1234 at +0x3C is the word that play_both puts at 0x800ECF80, so this store shows that
    // the word is fetched from there.
    const Values stored_before_80077B38 = {{self.u8(0x0B), 17},     {self.u16(0x7A), {7168, 7168, 7168}},
                                           {self.u16(0x5A), 0},     {self.u8(0x47), 0},
                                           {self.u16(0x5C), 0},     {self.u8(0x0D), 0},
                                           {self.u32(0x3C), 0x1234}};
    const Values byte_00_set = {self.u8(0), 1}, halves_80_to_86 = {self.u16(0x80), {32, 64, 32, 64}};
    play_both(0, 0x80118B14, 0x80118E50,
              {
                  {.name = "block 1",
                   .calls = {{resident_80051B70, self, 12, 55}, {resident_8004B354, self, 1}},
                   .stores = {{self.u8(0x0B), 15}, byte_00_set, {self.u8(0x0D), 0}, halves_80_to_86}},
                  {.name = "resident_80051B70 answers nonzero",
                   .answers = {resident_80051B70, 1},
                   .calls = {resident_80051B70},
                   .stores = {}},
              });
    play_both(
        0, 0x80118B5C, 0x80118F04,
        {
            {.name = "block 2",
             .calls = {{resident_80077B38, self, 0x80144360, 10}, {resident_8004B354, self, 0}},
             .stores = {stored_before_80077B38, {self.u8(0x2A), 7}, byte_00_set, {self.u16(0x80), {32, 64, 64, 128}}}},
        });
    play_both(0, 0x80118BE4, 0x80119080,
              {{.name = "block 3",
                .calls = {{resident_80077B38, self, 0x80144360, 11}},
                .stores = {stored_before_80077B38, byte_00_set, halves_80_to_86}}});
    // Block 4 writes the type byte twice, first 38 and then 4, so both stores are listed in order
    // and the actor is left as type 4. Type 5 has nothing to set up and just moves on to state 1.
    play({"stage-b-01", typed_actor_behaviour, {self}},
         {
             {.name = "block 4",
              .given = runs_block(0, 0x80118C50),
              .calls = {{0x8004A828, self}, {0x80041194, self, 32, 0, 0}},
              .stores = {{main_state, 1}, {self.u8(3), 38}, {self.u8(3), 4}, byte_00_set, {self.u8(0x2A), 0}}},
             {"type 5", {self.u8(3), 5}, {}, {}, only({main_state, 1})},
         });
}

// Blocks 1 and 2 go on only when resident_8007778C answers nonzero; a routine with no answer given
// returns 0. Block 3 ignores the answer because it has nothing after the test, while block 4 makes
// its second call even on 0.
TEST(TypedSetUpActor, Steps) {
    play({"stage-b-01", typed_actor_behaviour, {self}},
         {
             {"block 1",
              runs_block(1, 0x80118CC0),
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {0x800517F8, self}, {resident_8004B374, self, 1}}},
             {"block 1, resident_8007778C answers 0", runs_block(1, 0x80118CC0), {}, {resident_8007778C}},
             {"block 2",
              runs_block(1, 0x80118CEC),
              {resident_8007778C, 1},
              {resident_8007778C, {resident_8004B374, self, 0}}},
             {"block 2, resident_8007778C answers 0", runs_block(1, 0x80118CEC), {}, {resident_8007778C}},
             {"block 3", runs_block(1, 0x80118D04), {resident_8007778C, 1}, {resident_8007778C}},
             {"block 4", runs_block(1, 0x80118D14), {}, {resident_8007778C, {resident_8004B374, self, 0}}},
         });
}

TEST(TypedSetUpActor, Finishes) {
    constexpr Address resident_80040B48 = 0x80040B48, resident_80040C00 = 0x80040C00;
    constexpr Place progress_800BF939 = mem.u8(0x800BF939), type_counters = mem.u8(0x800BF9EC);
    const auto calls_after_test = [](int a0_8004D4C4) {
        return Calls{{0x8004D4C4, a0_8004D4C4, 1}, {0x8004B0D8, self}};
    };
    // A negative answer skips the two calls and leaves the progress bytes alone, yet main_state
    // still goes to 3, so the actor ends either way.
    const auto negative = [](Address tested) {
        return Row{"a negative answer", {}, {tested, -1}, {tested}, only({main_state, 3})};
    };
    play_both(2, 0x80118D60, 0x80118EB8,
              {{"block 1", {}, {}, {{resident_80040B48, 97}, calls_after_test(82)}, only({main_state, 3})},
               negative(resident_80040B48)});
    // The progress byte goes from 1 to 0x11: bit 0x10 is added and the bits already there are
    // kept.
    play_both(2, 0x80118D88, 0x80118FA0,
              {{"block 2",
                {progress_800BF939, 1},
                {},
                {{resident_80040B48, 133}, calls_after_test(148)},
                only({{main_state, 3}, {progress_800BF939, 0x11}})},
               negative(resident_80040B48)});
    // The top two bits of the byte are a counter, raised by adding 0x40: 0x41 becomes 0x81, with
    // the low six bits kept. Setting a bit instead could not clear 0x40.
    play_both(2, 0x80118DC4, 0x80119104,
              {{"block 3",
                {type_counters, 0x41},
                {},
                {{resident_80040C00, 102}, calls_after_test(63)},
                only({{main_state, 3}, {type_counters, 0x81}})},
               negative(resident_80040C00)});
    play({"stage-b-01", typed_actor_behaviour, {self}, runs_block(2, 0x80118E14)},
         {
             {"block 4 waits", {}, {}, {{0x8004A3D4, self}}, only()},
             {"block 4 ends", {}, {0x8004A3D4, 1}, {etc}, only({main_state, 3})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

TEST(TypedSetUpActor, ModelSetUpAndCounterStepsLeaveTheirLastValue) {
    play({"stage-b-01", 0x80119080, {self}}, {{.name = "set up", .result = 64}});
    // The result is whatever the routine stored last, here the 3 for main_state. On the negative
    // path a0 already holds 63, the first argument for 0x8004D4C4, although that call is not made,
    // so the register is loaded before the branch takes effect.
    play({"stage-b-01", 0x80119104, {self}},
         {{.name = "finishes", .result = 3},
          {.name = "a negative answer", .answers = {0x80040C00, -1}, .holds = {a0, 63}, .result = 3}});
}

TEST(TypedSetUpActor, IsSpawned) {
    constexpr Address resident_actor_alloc = 0x80072DDC;
    // The new actor takes the upper halves of the three position words and zeros below them:
    // 0x10009 becomes 0x10000. Its type is derived rather than copied, 0x86 giving 2. When none is
    // allocated the result is 0 and nothing is stored.
    play({"stage-b-01", 0x80119004, {self}, {{self.u8(3), 0x86}, {self.u32(0x2C), {0x10009, 0x20009, 0x30009}}}},
         {
             {"spawned",
              {},
              {resident_actor_alloc, other},
              {{resident_actor_alloc, self, 0, 5, 3}},
              only({{other.u32(0x1C), typed_actor_behaviour},
                    {other.u8(3), 2},
                    {other.u32(0x2C), {0x10000, 0x20000, 0x30000}}}),
              other},
             {"none allocated", {}, {}, {resident_actor_alloc}, only(), 0},
             {.name = "the wrapper",
              .answers = {0x8004C0E4, 9},
              .calls = {{0x8004C0E4, self, 0, 0}},
              .result = 9,
              .start = 0x80119588},
         });
}

TEST(DropActor, FallsUntilStoppedThenWaits) {
    constexpr Address resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250;
    constexpr Place timer = self.s16(0x40), vertical_speed = self.s16(0x4A), state = self.u8(5);
    const Calls closing_calls = {{resident_8007778C, self}, {resident_8004B374, self, 0}},
                after_motion = {{0x8006CBA8, self + 0x2C}, closing_calls};
    // Sideways movement is subtracted: x changes by -(3 * 10) = -30 and z by -(-4 * 10) = 40. The
    // fall is added, as 0x2F00 * 256 = 0x2F0000, using the speed from before this run's 0x200 is
    // put on it.
    const Values moving = {
        {self.s16(0x44), 10}, {self.s16(0x48), {3, 0x2F00, -4}}, {self.s16(0x50), 0x200}, {self.s16(0x84), {64, 32}}};
    const Values has_moved = {self.s32(0x2C), {-30, 0x2F0000, 40}};
    // The timed fall lowers its timer first and ends when it is negative, so the 8 from the set-up
    // lasts nine runs, while the later wait ends at 0 and its 30 lasts thirty. Speed is held at
    // 0x3000 in the timed fall, but the next state lets 0x2F00 + 0x200 reach 0x3100. When
    // resident_80049250 answers nonzero, the actor stays where it is for that run. The closing
    // calls are made in all states, including 5, which has no entry in the table.
    play({"stage-b-01",
          0x80119170,
          {self},
          {mem.u32(0x80109DB0), {0x801191B0, 0x80119204, 0x801192C8, 0x80119378, 0x801193B0}}},
         {
             {"set-up",
              {vertical_speed, 1},
              {},
              {{resident_8004B354, self, 0}, closing_calls},
              only({{self.s16(0x2E), {0x0FC0, 0, -10120, 0, 0x2D50}},
                    {self.s16(0x44), 0x1600},
                    {self.s16(0x50), 0x200},
                    {vertical_speed, 0},
                    {timer, 8},
                    {state, 1}})},
             {"timed fall",
              {moving, {state, 1}, {timer, 1}},
              {},
              {{resident_8004766C, self}, {0x80049760, self}, after_motion},
              only({has_moved, {vertical_speed, 0x3000}, {timer, 0}})},
             {"timed fall ends", {state, 1}, {}, {etc}, only({{state, 2}, {timer, -1}})},
             {.name = "each sideways step reads its direction before the speed",
              .given = {moving, {state, 2}},
              .accesses = {etc, load(self.s16(0x48)), load(self.s16(0x44)), load(self.s32(0x2C)), store(self.s32(0x2C)),
                           load(self.s16(0x4C)), load(self.s16(0x44)), etc}},
             {"fall until stopped",
              {moving, {state, 2}},
              {},
              {resident_8004766C, {resident_80049250, self, 0, -32}, after_motion},
              only({has_moved, {vertical_speed, 0x3100}})},
             {"stopped",
              {moving, {state, 2}},
              {resident_80049250, 1},
              {resident_8004766C, resident_80049250, closing_calls},
              only({{state, 3}, {timer, 30}})},
             {"waits", {{state, 3}, {timer, 2}}, {}, closing_calls, only({timer, 1})},
             {"wait ends",
              {{state, 3}, {timer, 1}, {object_gate_byte, 2}},
              {},
              {0x8006E1E4, closing_calls},
              only({{timer, 0}, {state, 4}, {self.u8(0), 1}, {object_gate_byte, 0}})},
             {"idle", {state, 4}, {}, closing_calls, only()},
             {"state 5", {state, 5}, {}, closing_calls, only()},
         });
}

}  // namespace
}  // namespace test
