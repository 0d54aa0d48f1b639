/*
 * Checks two stage-a objects and the routines that belong to them, from prepared memory to
 * expected calls and values. The first object runs a multi-step interaction and records its
 * completion as one bit of a shared byte; when that bit is already set, its set-up starts it in
 * the finished state. Its sequence routine is tested twice over: as a stubbed call made by the
 * object, then on its own, step by step. The second object waits for a trigger, puts the main
 * actor into a fixed state and then waits for its own flag to be cleared. The two share the values
 * expected of the main actor.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

constexpr Address sequence_routine = 0x80122280;
// Each object owns the bit numbered by its index: index 1 tests 2, index 2 tests 4, and index 3
// turns 1 into 9 by adding 8. Once the five low bits are all set, bit 7 is added as well, so 0x1F
// becomes 0x9F.
constexpr Place bits = mem.u8(0x800BFA32);

// Nonzero on purpose, so that a routine which forgets to clear either byte is noticed.
const Values main_actor_before = {{main_actor_record.u8(6), 9}, {main_actor_record.u8(0x61), 9}};
// The list fills bytes +4, +5 and +6 in a row; byte +6 is therefore one of the two that must drop
// from 9 to 0.
const Values main_actor_states_set = {{main_actor_record.u8(4), {4, 33, 0}}, {main_actor_record.u8(0x61), 0}};

TEST(FlagBitObject, SetsUpByItsBit) {
    const Values index_2 = {{main_state, 1}, {self.u8(0x0D), 4}, {part0.u8(0x3F), 16}};
    // An answer of 1 from resident_80051B70 must leave everything untouched, so that main state 0
    // tries the set-up again on the next run. With its bit set, index 1 starts with state 1 beside
    // main state 1 and takes record 63 instead of 62. For index 2 the word +0x40 of part 0 is
    // cleared while the bit is clear and keeps its 0x1234 once the bit is set.
    play({"stage-a", 0x80122544, {self}, {parts, {part0.u32(0x40), 0x1234}}},
         {
             {"set-up retried", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"bit clear",
              {{index, 1}, {bits, 0xFD}},
              {},
              {{resident_80051B70, self, 12, 62}},
              only({{kind_active_byte, 1}, {main_state, 1}, {halves_80, {200, 400, 256, 256}}})},
             {"bit set", {{index, 1}, {bits, 2}}, {}, {{resident_80051B70, self, 12, 63}}, only({main_state, {1, 1}})},
             {"index 2",
              {index, 2},
              {},
              {{resident_80051B70, self, 12, 64}},
              only({index_2, {kind_active_byte, 1}, {halves_80, {80, 160, 104, 104}}, {part0.u32(0x40), 0}})},
             {"index 2, bit set", {{index, 2}, {bits, 4}}, {}, {resident_80051B70}, only(index_2)},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

TEST(FlagBitObject, FollowsItsParentAndStartsTheInteraction) {
    constexpr Address resident_8005308C = 0x8005308C, resident_800782B0 = 0x800782B0;
    // Every condition for the interaction is met here, so that each row below can break one of
    // them and show that the test is skipped.
    const Values following = {{main_state, 1},
                              {index, 2},
                              {self.u32(0x10), other},
                              {other.s32(0x2C), {100, 200, 300}},
                              {interaction_condition, 1},
                              {main_actor_record.u8(0x29), 1},
                              {main_actor_record.s16(0x140), -5}};
    // The parent's words hold whole numbers, which are stored as halfwords, with y raised by 107:
    // 200 becomes 93. The answer 0x1FFFE must be cut to 16 signed bits, giving the -2 passed to
    // resident_turn_direction, whose own answer goes to byte +0x147 of the main actor. The
    // sequence routine runs whether or not the interaction starts; what differs is the interaction
    // byte it sees, 3 or 0. Its answer of 1 moves the object to state 1.
    play({"stage-a",
          0x80122544,
          {self},
          following,
          {{resident_8005308C, 1}, {resident_800782B0, 0x1FFFE}, {resident_turn_direction, 1}}},
         {
             {"interaction",
              {},
              {sequence_routine, 1},
              {{resident_8005308C, self},
               {resident_800782B0, main_actor_record + 0x2C, 100, 300},
               {resident_turn_direction, -2, -5, 0},
               {0x80055284, main_actor_record},
               {sequence_routine, self, with({interaction_byte, 3})},
               {resident_8007778C, self}},
              only({{x, {100, 0, 93, 0, 300}},
                    {interaction_condition, 0},
                    {state, 1},
                    {main_actor_record.u8(0x147), 1}})},
             {.name = "the x before the z",
              .answers = {sequence_routine, 1},
              .accesses = {etc, resident_8005308C, store(interaction_byte, 3), load(x), load(self.s16(0x36)),
                           resident_800782B0, etc}},
             {"interaction test fails",
              {},
              {resident_8005308C, 0},
              {resident_8005308C, {sequence_routine, with({interaction_byte, 0})}, resident_8007778C}},
             {"main actor +0x29 clear", {main_actor_record.u8(0x29), 0}, {}, {sequence_routine, resident_8007778C}},
             {"main actor +0x174 bit 4", {main_actor_record.u8(0x174), 4}, {}, {sequence_routine, resident_8007778C}},
             {"bit 0x200 of 0x800BF89E set", {mem.u16(0x800BF89E), 0x200}, {}, {sequence_routine, resident_8007778C}},
             {"scratchpad byte 0x1F800207 at 15",
              {{index, 0}, {state, 1}, {mem.u8(0x1F800207), 15}},
              {},
              {resident_80077EBC, resident_800517F8},
              only({{byte_01, 1}, {interaction_condition, 0}})},
         });
}

// Sub-state 0 branches on byte 0x800BFAE9. When it is set, sub-states 1, 2 and 3 count, count
// again and record the bit; otherwise sub-state 4 counts and ends in 99, which accepts a new
// interaction just as 0 does. The answer is 1 from sub-state 3 alone, whether or not all the bits
// are set.
TEST(FlagBitObject, RunsItsSequence) {
    constexpr Address resident_object_change_state = 0x80054D14;
    // The two kinds of count end differently. In sub-states 1 and 2 a timer going from 1 to 0
    // still waits and the next run ends it, so 45 takes 46 runs. In sub-state 4 reaching 0 is the
    // end, so 30 takes 30 runs. Index 2 then has an extra stop: sub-state 5 holds it until the
    // interaction byte is no longer 3, which keeps the same interaction from starting again at
    // once.
    play({"stage-a", sequence_routine, {self}, {parts, {index, 3}}},
         {
             {"interaction byte not 3", {interaction_byte, 1}, {}, {}, only(), 0},
             {"completing branch",
              {{interaction_byte, 3}, {mem.u8(0x800BFAE9), 1}, main_actor_before},
              {},
              {{resident_80042354, 1, 2},
               {resident_object_change_state, main_actor_record, 114, 0},
               {0x80040B48, 59},
               {0x801294B4, 3},
               {0x8004D604, 53, 1}},
              only({main_actor_states_set, {sub_state, 1}, {timer, 45}}),
              0},
             {"counting 45", {{sub_state, 1}, {timer, 1}}, {}, {}, only({timer, 0}), 0},
             {"count 45 over",
              {sub_state, 1},
              {},
              {{resident_object_change_state, main_actor_record, 115, 0}},
              only({{sub_state, 2}, {timer, 30}}),
              0},
             {"count 30 over",
              {{sub_state, 2}, {bits, 1}},
              {},
              {{resident_80051B04, part0, 12, 63}, {resident_80074590, 26, 10, 0}},
              only({{sub_state, 3}, {timer, -1}, {bits, 9}}),
              0},
             {"count 30 over, index 2",
              {{sub_state, 2}, {index, 2}},
              {},
              {{resident_80051B04, part0, 12, 64}, resident_80074590}},
             {.name = "the index before the second record",
              .given = {sub_state, 2},
              .accesses = {etc, store(sub_state, 3), load(index), load(self.u32(0xC0)), resident_80051B04, etc}},
             {"bits not all set",
              {{sub_state, 3}, {bits, 0x0F}},
              {},
              {{resident_80042310, 0x0F, 0x800BF870}},
              only({{sub_state, 0}, {kind_active_byte, 2}}),
              1},
             // The test reads the byte through the base 0x800BF870, and both stay in a0 and a1 when no call follows.
             {"bits all set",
              {{sub_state, 3}, {bits, 0x1F}},
              {},
              {},
              only({{sub_state, 0}, {bits, 0x9F}, {a0, 0x1F}, {a1, 0x800BF870}}),
              1},
             {"re-armed, other branch",
              {{sub_state, 99}, {interaction_byte, 3}},
              {},
              {{0x8004ED94, 114, 65}},
              only({{kind_active_byte, 1}, {sub_state, 4}, {timer, 30}}),
              0},
             {"other count over",
              {{sub_state, 4}, {timer, 1}},
              {},
              {},
              only({{kind_active_byte, 2}, {sub_state, 99}, {timer, 0}}),
              0},
             {"other count over, index 2",
              {{sub_state, 4}, {timer, 1}, {index, 2}},
              {},
              {},
              only({{sub_state, 5}, {timer, 0}}),
              0},
             {"interaction byte not cleared", {{sub_state, 5}, {interaction_byte, 3}}, {}, {}, only(), 0},
             {"interaction byte cleared", {sub_state, 5}, {}, {}, only({{kind_active_byte, 2}, {sub_state, 99}}), 0},
         });
}

TEST(StateSettingObject, SetsTheMainActorsStateAndWaits) {
    // The first is the byte whose value 255 finishes the object; the byte that sends it to main
    // state 3 when zero is 0x800BF816, set in the list of running values below.
    constexpr Place progress = mem.u8(0x800BF8F8), triggered = self.u8(0x5E);
    const Values placed = {
        {main_state, 1}, {x, {11524, 0, -3984, 0, 6638}}, {heading, -728}, {halves_80, {940, 1880, 128, 256}}};
    // Byte +1 is already 1, so its being set again by a run does not show up as a change.
    const Values inside = {{main_state, 1}, {progress_800BF816, 1}, {byte_01, 1}};
    // Expected in this order on every run that gets past the progress test, whatever the state did
    // before them.
    const Calls closing_calls = {{resident_80077EBC, self}, {0x80051C8C, self}};
    // A trigger byte of 2 is consumed without effect, while 3 also starts the action; both end at
    // 0. State 1 then waits for byte +0x5E to be cleared, which none of these runs does. Once it
    // is clear, the object returns to state 0 to be triggered again, or goes to state 2 if the
    // progress byte is 255. Finding 255 already at set-up leads to state 2 at once, with the
    // rotation at -1024.
    play({"stage-a", 0x8012485C, {self}},
         {
             {"armed", {}, {}, {{resident_80051B70, self, 12, 35}}, only({placed, {kind_active_byte, 1}})},
             {"finished at once",
              {progress, 255},
              {},
              {resident_80051B70},
              only({placed, {state, 2}, {rotation, -1024}})},
             {"progress byte 0", {main_state, 1}, {}, {}, only({main_state, 3})},
             {"trigger byte 2", {inside, {trigger_byte, 2}}, {}, closing_calls, only({trigger_byte, 0})},
             {"triggered",
              {inside, {trigger_byte, 3}, main_actor_before},
              {},
              {{resident_80042354, 1, 2}, closing_calls},
              only({main_actor_states_set, {state, 1}, {triggered, 1}, {trigger_byte, 0}})},
             {"waits", {inside, {state, 1}, {triggered, 1}}, {}, closing_calls, only()},
             {"re-arms", {inside, {state, 1}}, {}, closing_calls, only({state, 0})},
             {"finishes",
              {inside, {state, 1}, {progress, 255}},
              {},
              closing_calls,
              only({{state, 2}, {kind_active_byte, 2}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
    // Here the new record is `self` and the caller is `other`, the reverse of the usual roles, so
    // the names declared above describe the spawned object. Its byte +0x5E must be cleared, since
    // the record may come with a 1 in it, and bit 7 is added to byte +0x28 without losing bit 0.
    play({"stage-a", 0x80124A48, {other}, {{triggered, 1}, {self.u8(0x28), 1}}},
         {
             {"spawned",
              {},
              {resident_actor_alloc, self},
              {{resident_actor_alloc, other, 1, 4, 89}},
              only({{self.u32(0x1C), 0x8012485C}, {triggered, 0}, {self.u8(0x28), 0x81}}),
              self},
             // The new record's byte +0x28 is read before its first store.
             {.name = "reads its byte +0x28 first",
              .answers = {resident_actor_alloc, self},
              .accesses = {resident_actor_alloc, load(self.u8(0x28), 1), store(self.u32(0x1C), 0x8012485C),
                           store(triggered, 0), store(self.u8(0x28), 0x81)}},
             {"none allocated", {}, {}, {resident_actor_alloc}, only(), 0},
         });
}

}  // namespace
}  // namespace test::objects
