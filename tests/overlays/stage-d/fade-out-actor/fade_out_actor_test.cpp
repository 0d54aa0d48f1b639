#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place active = self.u8(0), raised = self.u8(1), variant = self.u8(3), state = self.u8(4), step = self.u8(5),
                fade = self.u8(6), flags_0B = self.u8(0xB), flags_0D = self.u8(0xD), level_a = self.u8(0x18),
                level_b = self.u8(0x19), level_c = self.u8(0x1A), y = self.s16(0x32);
constexpr Place zone = mem.u8(0x1F800207), lock = mem.u8(0x800BF80D), bits = mem.u8(0x800BF9DF),
                companion = mem.u8(0x800BF9B5), main_z = mem.s16(0x800E7EB6), view_x = mem.s16(0x1F8000DE);
constexpr Address set_up_gate = 0x80051B70, update = 0x800517F8, release = 0x8007A624, behaviour = 0x8012D4EC;
constexpr Address sequenced_a = 0x8012D62C, sequenced_b = 0x8012D6F0, flag_c = 0x8012D85C, flag_d = 0x8012D87C,
                  flag_e = 0x8012D89C;

/// The three level bytes, in the order that they are stored.
Values levels(Word level) { return {{level_c, level}, {level_b, level}, {level_a, level}}; }
/// The jump table with variant `n` naming `block`.
Values table(u32 n, Address block) { return {mem.u32(0x80109D94 + 4 * n), block}; }

TEST(FadeOutActor, SetUpAndLifecycle) {
    play({"stage-d-01 stage-d-03", behaviour, {self}},
         {
             {"refused", {variant, 1}, {{set_up_gate, 1}}, {{set_up_gate, self, 12, 73}}, only()},
             {"a sequenced one still to come",
              {variant, 1},
              {{set_up_gate, 0}},
              {{set_up_gate, self, 12, 73}, {update, self}},
              only({{active, 1}, {state, 1}, {flags_0B, 0}})},
             {"a sequenced one already done ends at once",
              {{variant, 0}, {bits, 4}},
              {{set_up_gate, 0}},
              {{set_up_gate, self, 12, 72}},
              only({{active, 1}, {state, 3}})},
             {.name = "the set-up marks the record before it counts the state on, and may then end it",
              .given = {{variant, 1}, {bits, 4}},
              .answers = {{set_up_gate, 0}},
              .stores = {{active, 1}, {state, 1}, {state, 3}}},
             {.name = "and otherwise sets the draw type after the state",
              .given = {variant, 1},
              .answers = {{set_up_gate, 0}},
              .stores = {{active, 1}, {state, 1}, {flags_0B, 0}}},
             {"a flag one",
              {{variant, 2}, {bits, 4}},
              {{set_up_gate, 0}},
              {{set_up_gate, self, 12, 74}, {update, self}},
              only({{active, 1}, {state, 1}, {flags_0B, 2}})},
             {"state 2", {state, 2}, {}, {}, only()},
             {"final", {state, 3}, {}, {{release, self}}, only()},
         });
}

TEST(FadeOutActor, TheGateComesBeforeEveryBehaviour) {
    const Values running = {{state, 1}, {variant, 2}, table(2, flag_c), {zone, 40}};
    play({"stage-d-01 stage-d-03", behaviour, {self}, running},
         {
             {"below the gate zone", {zone, 21}, {}, {}, only()},
             {"at the gate zone, short of its z", {{zone, 22}, {main_z, 10799}}, {}, {}, only()},
             {"at the gate zone, past its z", {{zone, 22}, {main_z, 10800}, {lock, 1}}, {}, {}, only({{raised, 1}})},
             {"the scene lock only raises the flag", {lock, 0x80}, {}, {}, only({{raised, 1}})},
             {"variant 6 does nothing", {variant, 6}, {}, {}, only()},
             {"a foreign word is left to the host",
              table(2, 0x80050000),
              {},
              {},
              only(),
              any,
              any_stores(),
              {etc},
              0x80050000},
         });
}

TEST(FadeOutActor, FlagBehaviours) {
    const Values running = {{state, 1}, table(2, flag_c), table(3, flag_d), table(4, flag_e)};
    play({"stage-d-01 stage-d-03", behaviour, {self}, running},
         {
             {"C by its zone", {{variant, 2}, {zone, 31}}, {}, {}, only({{raised, 1}})},
             {"C short of it", {{variant, 2}, {zone, 30}}, {}, {}, only()},
             {"C by the scene bits", {{variant, 2}, {zone, 23}, {bits, 1}}, {}, {}, only({{raised, 1}})},
             {"D by its zone", {{variant, 3}, {zone, 32}}, {}, {}, only({{raised, 1}})},
             {"D short of it", {{variant, 3}, {zone, 31}}, {}, {}, only()},
             {"E in its window", {{variant, 4}, {zone, 30}}, {}, {}, only()},
             {"E in its window, companion stage 3",
              {{variant, 4}, {zone, 31}, {companion, 3}},
              {},
              {},
              only({{raised, 1}})},
             {"E in its window, scene bits", {{variant, 4}, {zone, 31}, {bits, 2}}, {}, {}, only({{raised, 1}})},
             {"E outside its window", {{variant, 4}, {zone, 32}}, {}, {}, only({{raised, 1}})},
         });
}

TEST(FadeOutActor, SequencedBehavioursWaitMoveAndFade) {
    const Values running = {{state, 1}, {zone, 22}, {main_z, 10800}, table(0, sequenced_a), table(1, sequenced_b)};
    play({"stage-d-01 stage-d-03", behaviour, {self}, running},
         {
             {"A waits", {}, {}, {}, only()},
             {"A starts, below its zone", {bits, 2}, {}, {}, only({{step, 1}, {fade, 0}})},
             {"A starts and raises at 23",
              {{bits, 2}, {zone, 23}, {fade, 5}},
              {},
              {},
              only({{step, 1}, {fade, 0}, {raised, 1}})},
             {"B needs the view too", {{variant, 1}, {zone, 28}, {view_x, 16267}}, {}, {}, only()},
             {"B raises", {{variant, 1}, {zone, 28}, {view_x, 16268}}, {}, {}, only({{raised, 1}})},
             {"moving", {{step, 1}, {y, -1622}}, {}, {{update, self}}, only({{y, -1618}, {raised, 1}})},
             {"the move that reaches the height starts the fade",
              {{variant, 1}, {step, 1}, {y, -1618}},
              {},
              {{update, self}},
              only(Values{{y, -1614}, {flags_0D, 2}, {fade, 1}, {raised, 1}} + levels(127))},
             {"fading",
              Values{{step, 1}, {fade, 1}} + levels(4),
              {},
              {{update, self}},
              only(levels(1) + Values{raised, 1})},
             {"A's fade ends with its bit",
              Values{{step, 1}, {fade, 1}, {bits, 2}} + levels(1),
              {},
              {{update, self}},
              only(levels(0) + Values{{bits, 6}, {state, 3}, {raised, 1}})},
             {"B's fade ends with its own bit",
              Values{{variant, 1}, {step, 1}, {fade, 1}} + levels(1),
              {},
              {{update, self}},
              only(levels(0) + Values{{bits, 8}, {state, 3}, {raised, 1}})},
             {"another fade state only raises", {{step, 1}, {fade, 2}}, {}, {{update, self}}, only({{raised, 1}})},
             {"step 2 does nothing", {step, 2}, {}, {}, only()},
         });
}

TEST(FadeOutActor, MoveAndFadeAlone) {
    play({"stage-d-01 stage-d-03", 0x8012D908, {self}},
         {
             {"moving", {y, -1700}, {}, {{update, self}}, only({{y, -1696}, {raised, 1}})},
             {"reaches the height",
              {y, -1618},
              {},
              {{update, self}},
              only(Values{{y, -1614}, {flags_0D, 2}, {fade, 1}, {raised, 1}} + levels(127))},
             {.name = "the last fade step writes 0xFE and then 0",
              .given = Values{{fade, 1}, {bits, 0x10}} + levels(1),
              .calls = {{update, self}},
              .stores = levels(0xFE) + Values{bits, 0x14} + levels(0) + Values{{state, 3}, {raised, 1}}},
         });
}

}  // namespace
}  // namespace test
