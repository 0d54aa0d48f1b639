/*
 * Checks a behaviour routine shared by several variants of one prop, along with the steps it hands
 * over to. state 0 sets the variant up, 1 idles, 2 runs the variant's action and 3 passes the
 * record to resident_8007A624. Within an action, step counts the phases, and code decides whether
 * the action runs, waits or falls back to idling. The collapse and event actions are played twice
 * from the same rows, once through the behaviour routine and once at their own entry, so both
 * forms must stay in agreement.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// part is reached through the pointer at self +0xC0, and at_D0 and at_DC through the main actor.
// new_record stands for whatever an allocation or spawn returns.
constexpr Record self = record(0), part = record(1), at_D0 = record(2), at_DC = record(3), new_record = record(4);
constexpr Address prop_behaviour = 0x8012BBA4, spawn_variant_2_prop = 0x8012C2B4, variant_2_idle_step = 0x8012C304;
// These three actions are called as routines from state 2, so the dispatch test checks just the
// call and the tests further down cover their work.
constexpr Address variant_0_pulse = 0x8012B6CC, variant_3_collapse = 0x8012B86C, variant_4_pulse = 0x8012BA60;
// Separate entries to actions that the behaviour routine also carries out in place for variants 1
// and 2.
constexpr Address collapse_alone = 0x8012C18C, event_alone = 0x8012C410;
constexpr Address resident_80051B70 = 0x80051B70, set_up_two_parts = 0x80113D44, spawn_type_7 = 0x80115F70;
constexpr Address resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_80051844 = 0x80051844,
                  resident_8007A624 = 0x8007A624;
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_80042354 = 0x80042354, resident_80027144 = 0x80027144,
                  resident_80074590 = 0x80074590;
constexpr Address spawn_kind_26_chain = 0x80133900;

constexpr Place activity = self.u8(0), variant = self.u8(3), state = self.u8(4), code = self.u8(5), step = self.u8(6);
// scale uses 4096 as full size. countdown is unsigned, so lowering it from 0 gives 0xFFFF.
constexpr Place flag_byte = self.u8(0x2B), scale = self.u16(0xBA), countdown = self.u16(0x40);
constexpr Place byte_871 = mem.u8(0x800BF871), byte_873 = mem.u8(0x800BF873), progress_9FA = mem.u8(0x800BF9FA);
constexpr Place scratch_27A = mem.u8(0x1F80027A), object_gate_byte = mem.u8(0x1F800137);

/// The three case tables of the behaviour routine, filled as the overlay's data holds them.
const Values cases = {{mem.u32(0x80109D70), {0x8012BC28, 0x8012BC64, 0x8012BC98, 0x8012BD5C, 0x8012BD94}},
                      {mem.u32(0x80109D88), {0x8012BF2C, 0x8012BF2C, 0x8012BE44, 0x8012BF2C, 0x8012BF2C}},
                      {mem.u32(0x80109DA0), {0x8012BF7C, 0x8012BF8C, 0x8012C088, 0x8012C154, 0x8012C164}}};
/// The two records that the main actor's words +0xD0 and +0xDC point to.
const Values records_D0_DC = {{mem.u32(0x800E7E80 + 0xD0), at_D0}, {mem.u32(0x800E7E80 + 0xDC), at_DC}};

// A nonzero answer from resident_80051B70 means not ready: nothing is written, state stays put and
// the next run tries again. Variant 4 needs byte 0x800BF871 at 26 and otherwise goes straight to
// state 3, without asking for its resources.
TEST(ReactiveProp, SetsUpEachVariant) {
    // Each variant that completes set-up here ends with these writes, and variant 5 has no others.
    const Values finished = {{activity, 1}, {self.u8(0x29), 0}, {flag_byte, 0}, {state, 1}};
    // The value stored at +0x60 for variants 0 and 4 is the base extent that their pulses later
    // scale. Variant 4 also keeps the record returned by spawn_type_7 at +0x10, which its pulse
    // uses as a companion.
    play(
        {"stage-e-20", prop_behaviour, {self}, cases + Values{{self.u8(0x29), 7}, {flag_byte, 7}}},
        {
            {"variant 0",
             {variant, 0},
             {},
             {{resident_80051B70, self, 12, 25}},
             finished + Values{{self.s16(0x80), {64, 164, 138, 138}}, {self.s16(0x60), 138}}},
            {"variant 0 while resident_80051B70 answers 1",
             {variant, 0},
             {resident_80051B70, 1},
             {{resident_80051B70, self, 12, 25}},
             only()},
            {"variant 1",
             {variant, 1},
             {},
             {{resident_80051B70, self, 12, 30}},
             finished + Values{{self.s16(0x80), {105, 210, 146, 146}}}},
            {"variant 3",
             {variant, 3},
             {},
             {{resident_80051B70, self, 12, 48}},
             finished + Values{{self.s16(0x80), {90, 180, 160, 207}}}},
            {"variant 4 with byte 0x800BF871 at 26",
             {{variant, 4}, {byte_871, 26}},
             {spawn_type_7, new_record},
             {{resident_80051B70, self, 12, 71}, {spawn_type_7, self}},
             finished
                 + Values{{self.s16(0x80), {100, 200, 130, 130}}, {self.s16(0x60), 130}, {self.u32(0x10), new_record}}},
            {"variant 4, byte 0x800BF871 not 26", {{variant, 4}, {byte_871, 25}}, {}, {}, only({state, 3})},
            {"variant 5 only finishes", {variant, 5}, {}, {}, only(finished)},
            {"state 4 does nothing", {state, 4}, {}, {}, only()},
        });
}

// set_up_two_parts answers the other way round from resident_80051B70: here 0 means not ready and
// holds the prop in state 0.
TEST(ReactiveProp, Variant2PropSetsUpAtTheMidpoint) {
    // The byte at +0x0D goes from 0xFF to 0xFD, so just bit 0x02 is lost.
    const Values placed = {{self.u8(0x0D), 0xFD}, {self.u8(0x18), {0, 0, 0}}, {self.s16(0x80), {64, 128, 140, 140}}};
    // The first row traces three sums. -3 + 0 halves to -1, where a plain arithmetic shift would
    // give -2. 0x7FFFFFFF + 1 wraps to 0x80000000, and half of that has a low half of 0. 100 + 301
    // is 401 and halves to 200.
    play({"stage-e-20",
          prop_behaviour,
          {self},
          cases + records_D0_DC + Values{{variant, 2}, {self.u8(0x0D), 0xFF}, {self.u8(0x18), {9, 9, 9}}},
          {set_up_two_parts, 1}},
         {
             {"rounds toward zero",
              {{at_D0.s32(0x2C), {-3, 0x7FFFFFFF, 100}}, {at_DC.s32(0x2C), {0, 1, 301}}},
              {},
              {{set_up_two_parts, self}},
              placed + Values{{self.s16(0x2E), -1}, {self.s16(0x32), 0}, {self.s16(0x36), 200}, {state, 1}}},
             {"while func_80113D44 answers 0", {}, {set_up_two_parts, 0}, {{set_up_two_parts, self}}, only()},
         });
}

TEST(ReactiveProp, IdlesAndPlacesTheVariant2Prop) {
    // The halved sum's low half becomes the integer half, as the game has it.
    const Values midpoint = {{at_D0.s32(0x2C), {0x10, 0x20, 0x30}}, {at_DC.s32(0x2C), {0x30, 0x40, 0x50}}};
    // While code is 0, the variant 2 prop follows the midpoint up to progress 23, for example
    // (0x10 + 0x30) / 2 = 0x20. At 24 it is placed once at a fixed point, whose integer halves are
    // 18150, -6850 and 9024, and code becomes 1 so that later passes leave it there. With code 2
    // even the call to resident_8007778C is skipped. flag_byte is cleared whichever path is taken.
    play({"stage-e-20", prop_behaviour, {self}, cases + records_D0_DC + midpoint + Values{{state, 1}, {flag_byte, 7}}},
         {
             {"variant 0",
              {variant, 0},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({flag_byte, 0})},
             {"variant 5", {variant, 5}, {}, {{resident_800517F8, self}}, only({flag_byte, 0})},
             {"variant-2 prop follows the midpoint",
              {{variant, 2}, {progress_9FA, 23}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({{activity, 2},
                    {self.s16(0x2E), 0x20},
                    {self.s16(0x32), 0x30},
                    {self.s16(0x36), 0x40},
                    {flag_byte, 0}})},
             {"variant-2 prop goes to the fixed point",
              {{variant, 2}, {progress_9FA, 24}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({{activity, 1}, {self.u32(0x2C), {0x46E60000, 0xE53E0000, 0x23400000}}, {code, 1}, {flag_byte, 0}})},
             {"variant-2 prop with code 1",
              {{variant, 2}, {code, 1}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({flag_byte, 0})},
             {"variant-2 prop with code 2",
              {{variant, 2}, {code, 2}},
              {},
              {{resident_800517F8, self}},
              only({flag_byte, 0})},
         });
}

TEST(ReactiveProp, Variant2IdleStepAlone) {
    // flag_byte keeps its 7 and resident_800517F8 is not called, because both belong to the
    // behaviour routine around this step.
    play({"stage-e-20", variant_2_idle_step, {self}, Values{{flag_byte, 7}} + records_D0_DC},
         {
             {"goes to the fixed point",
              {progress_9FA, 24},
              {},
              {{resident_8007778C, self}},
              only({{activity, 1}, {self.u32(0x2C), {0x46E60000, 0xE53E0000, 0x23400000}}, {code, 1}})},
             {"code 2", {code, 2}, {}, {}, only()},
         });
}

TEST(ReactiveProp, DispatchesActionsAndEnds) {
    // resident_8007778C runs before the variant's action, and flag_byte ends at 0. State 3 skips
    // both and leaves flag_byte at 7.
    play(
        {"stage-e-20", prop_behaviour, {self}, cases + Values{{state, 2}, {flag_byte, 7}}},
        {
            {"variant 0", {variant, 0}, {}, {{resident_8007778C, self}, {variant_0_pulse, self}}, only({flag_byte, 0})},
            {"variant 3",
             {variant, 3},
             {},
             {{resident_8007778C, self}, {variant_3_collapse, self}},
             only({flag_byte, 0})},
            {"variant 4", {variant, 4}, {}, {{resident_8007778C, self}, {variant_4_pulse, self}}, only({flag_byte, 0})},
            {"variant 5", {variant, 5}, {}, {{resident_8007778C, self}}, only({flag_byte, 0})},
            {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
        });
}

// Played on the behaviour routine, where resident_8007778C is called first, and on the routines of their own.
const Rows collapse_rows = {
    {"starts with resident_80042354",
     {{step, 0}, {part.u16(0x3A), 4096}},
     {},
     {etc, {resident_80042354, 1, 1, with({activity, 2})}, {resident_80051844, self}},
     {{step, 1}, {part.u16(0x3A), 3072}, {state, 2}}},
    {"exactly 1024 left",
     {{step, 1}, {part.u16(0x3A), 2048}},
     {},
     {etc, {resident_80051844, self}},
     {{part.u16(0x3A), 1024}, {state, 2}}},
    {"completes the squash",
     {{step, 1}, {part.u16(0x3A), 1024}},
     {},
     {etc,
      {resident_80027144, 0x80110000, self + 0x2C, 1024, 12},
      {resident_80074590, 12, 0, 0},
      {resident_80074590, 151, 0, 0, with({state, 3})},
      {resident_80051844, self}},
     {{part.u16(0x3A), 0}, {mem.u8(0x800BF9FC), 0x81}, {state, 3}, {step, 1}}},
    {"a step 2 that variant 1 never sets", {step, 2}, {}, {etc, {resident_80051844, self}}, {{step, 2}, {state, 2}}},
    {"a trigger code below 6", {code, 5}, {}, {etc}, {{activity, 1}, {state, 1}}},
    {"a trigger code above 6", {code, 7}, {}, {etc}, {{activity, 0}, {state, 2}}},
};

// The checks attached to calls fix the order of stores: progress_9FA is already 25 when
// resident_80042354 runs, and byte 0x1F800233 is already 1 at the last call. The leading etc lets
// one row fit both entries, since the behaviour routine makes a call of its own first. A code
// below 6 returns the prop to idling with activity 1.
const Rows event_rows = {
    {"runs the event action",
     {},
     {},
     {etc,
      {0x800521F4, 0, 1, 192, 4},
      {resident_80042354, 1, 1, with({progress_9FA, 25})},
      {0x80054198, 0x800E7E80},
      {resident_80027144, 0x80110000, self + 0x2C, 1536, 8},
      {resident_80074590, 12, 0, 0},
      {0x80074810, 151, 0},
      {0x80043B88, 1},
      {0x8001D71C, 1, with({mem.u8(0x1F800233), 1})}},
     {{state, 3}, {progress_9FA, 25}}},
    {"a trigger code below 6", {code, 0}, {}, {etc}, {{activity, 1}, {state, 1}}},
};

// Code 6 is the value that lets the action run. Byte 0x800BF9FC starts at 0x80 so that the
// finished collapse, which leaves 0x81, shows that it adds bit 0 and keeps the rest.
const Values variant_1_prop = cases + Values{{state, 2},
                                             {variant, 1},
                                             {code, 6},
                                             {self.u32(0xC0), part},
                                             {part.u32(0x40), 0x80110000},
                                             {mem.u8(0x800BF9FC), 0x80}};
// The word at part +0x40 is handed on as the first argument of resident_80027144, so it needs a
// recognisable value.
const Values variant_2_prop =
    cases + Values{{state, 2}, {variant, 2}, {code, 6}, {self.u32(0xC0), part}, {part.u32(0x40), 0x80110000}};

// The squash takes 1024 off the part's +0x3A in each pass, the starting pass included, so 4096
// becomes 3072 at once. Reaching exactly 1024 does not finish it; the next pass gets to 0 and
// does. state is already 3 at the last resident_80074590 call, while step stays at 1.
TEST(ReactiveProp, CollapsesInPlace) { play({"stage-e-20", prop_behaviour, {self}, variant_1_prop}, collapse_rows); }
TEST(ReactiveProp, CollapsesAlone) { play({"stage-e-20", collapse_alone, {self}, variant_1_prop}, collapse_rows); }
TEST(ReactiveProp, RunsTheEventActionInPlace) {
    play({"stage-e-20", prop_behaviour, {self}, variant_2_prop}, event_rows);
}
TEST(ReactiveProp, RunsTheEventActionAlone) { play({"stage-e-20", event_alone, {self}, variant_2_prop}, event_rows); }

TEST(ReactiveProp, SpawnsAVariant2Prop) {
    // The bytes at +2 and +3 become 32 and the variant number 2, and +0x1C receives the address of
    // prop_behaviour. The rest of the set-up is left to that routine's state 0. A failed
    // allocation must return before any of these stores.
    play({"stage-e-20", spawn_variant_2_prop, {}},
         {
             {"made",
              {},
              {resident_actor_alloc_alt, new_record},
              {{resident_actor_alloc_alt, 2, 4, 0}},
              only({{new_record.u8(2), {32, 2}}, {new_record.u32(0x1C), 0x8012BBA4}}),
              new_record},
             {"none allocated", {}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 2, 4, 0}}, only(), 0},
         });
}

// Every module that shares the stage's object kinds holds the prop, also one without the polygon renderer.
TEST(ReactiveProp, SpawnsInEachModuleThatSharesTheKinds) {
    for (const char* module : {"stage-e-06", "stage-e-12", "stage-e-31"}) {
        // Checking the variant byte and the returned record is enough here, as the full set of
        // writes is pinned above for stage-e-20.
        play({module, spawn_variant_2_prop, {}}, {{"made",
                                                   {},
                                                   {resident_actor_alloc_alt, new_record},
                                                   {{resident_actor_alloc_alt, 2, 4, 0}},
                                                   {{new_record.u8(3), 2}},
                                                   new_record}});
    }
}

// Either blocking byte, 0x800BF873 or 0x1F80027A, sends the prop back to idling, but a code above
// 6 leaves it waiting in state 2 with nothing written.
TEST(ReactiveProp, Variant0Pulses) {
    // A start takes 512 off the scale in the same pass. Only a scale above 2304 spawns the chain
    // and loads the countdown with 90; at 2304 the old 7 stays. The extents are base times scale
    // over 4096: 138 * 1793 / 4096 is 60.4 and gives 60. They round toward zero, so -138 * 3584 /
    // 4096 = -120.75 gives -120. Step 1 ends with the scale kept at 512, step 2 waits for the
    // countdown, and step 3 grows back to 4096 and returns to state 1.
    play({"stage-e-20", variant_0_pulse, {self}, {{code, 6}, {self.s16(0x60), 138}}},
         {
             {"byte 0x800BF873 set", {byte_873, 1}, {}, {}, only({{activity, 1}, {state, 1}})},
             {"scratch byte 0x1F80027A set", {scratch_27A, 1}, {}, {}, only({{activity, 1}, {state, 1}})},
             {"a trigger code above 6", {code, 7}, {}, {}, only()},
             {"starts at 2305",
              {scale, 2305},
              {},
              {{spawn_kind_26_chain, self}, {resident_80051844, self}},
              only({{step, 1}, {countdown, 90}, {activity, 1}, {scale, 1793}, {self.s16(0x84), {60, 60}}})},
             {"starts at 2304",
              {{scale, 2304}, {countdown, 7}},
              {},
              {{resident_80051844, self}},
              only({{step, 1}, {activity, 1}, {scale, 1792}, {self.s16(0x84), {60, 60}}})},
             {"at a scale of 512",
              {{step, 1}, {scale, 512}},
              {},
              {{resident_80051844, self}},
              {{activity, 2}, {step, 2}, {scale, 512}}},
             {"holds", {{step, 2}, {countdown, 5}}, {}, {{resident_80051844, self}}, {{countdown, 4}, {step, 2}}},
             {"held", {{step, 2}, {countdown, 0}}, {}, {{resident_80051844, self}}, {{step, 3}, {activity, 1}}},
             {"grows to 4096",
              {{step, 3}, {scale, 3840}, {state, 2}},
              {},
              {{resident_80051844, self}},
              {{scale, 4096}, {state, 1}}},
             {"extents round toward zero",
              {{step, 4}, {scale, 3584}, {self.s16(0x60), -138}},
              {},
              {{resident_80051844, self}},
              only({self.s16(0x84), {-120, -120}})},
         });
}

// This pulse resembles variant 0's, but its exits differ. Byte 0x1F80027A makes it wait without a
// write, byte 0x800BF873 is ignored, and a code of 7 sends it back to idling.
TEST(ReactiveProp, Variant4Pulses) {
    // The start marks the companion at +0xBF, but a null pointer at +0x10 must skip that store, or
    // it would land at address 0xBF. The extents come from the lowered scale: 130 * 3584 / 4096 =
    // 113.75 gives 113. When shrinking ends the countdown is loaded with 16, and activity is 0
    // both then and after the hold, where variant 0 has 2 and then 1.
    play({"stage-e-20", variant_4_pulse, {self}, {{code, 6}, {self.s16(0x60), 130}, {self.u32(0x10), new_record}}},
         {
             {"scratch byte 0x1F80027A set", {scratch_27A, 1}, {}, {}, only()},
             {"byte 0x800BF873 set, it goes on", {{byte_873, 1}, {step, 4}}, {}, {{resident_80051844, self}}, {}},
             {"another code", {code, 7}, {}, {}, only({{activity, 1}, {state, 1}})},
             {"starts",
              {scale, 4096},
              {},
              {{resident_80051844, self}},
              only({{step, 1}, {activity, 1}, {new_record.u8(0xBF), 1}, {scale, 3584}, {self.s16(0x84), {113, 113}}})},
             {"starts without a companion",
              {{scale, 4096}, {self.u32(0x10), 0}},
              {},
              {{resident_80051844, self}},
              {{mem.u8(0xBF), 0}, {step, 1}}},
             {"below a scale of 512",
              {{step, 1}, {scale, 0}},
              {},
              {{resident_80051844, self}},
              {{countdown, 16}, {step, 2}, {activity, 0}}},
             {"held", {{step, 2}, {countdown, 0}}, {}, {{resident_80051844, self}}, {{step, 3}, {activity, 0}}},
         });
}

TEST(ReactiveProp, PulsesReadInTheGamesOrder) {
    // The extents read the base extent before the scale; the companion pointer is read once.
    const Accesses extents = {
        etc, load(self.s16(0x60)), load(scale), store(self.s16(0x86)), store(self.s16(0x84)), {resident_80051844, self},
        etc};
    // Step 4 lies past the pulse's phases, so the pass does nothing but recompute the extents,
    // which isolates those accesses.
    const Values given = {{code, 6}, {step, 4}, {scale, 3584}, {self.s16(0x60), 138}};
    play({"stage-e-20", variant_0_pulse, {self}, given}, {{.name = "variant 0", .accesses = extents}});
    // The start row overrides step with 0. It requires activity to be stored before the companion
    // is touched, and the scale to be loaded only after the companion's mark is written.
    play({"stage-e-20", variant_4_pulse, {self}, given + Values{{self.u32(0x10), new_record}}},
         {
             {.name = "variant 4", .accesses = extents},
             {.name = "variant 4 starts",
              .given = {step, 0},
              .accesses = {etc, store(activity, 1), load(self.u32(0x10)), store(new_record.u8(0xBF), 1), load(scale),
                           etc}},
         });
}

// After the squash this action goes on to steer a point in the main actor: step 2 moves it, step 3
// waits, and the end undoes what was borrowed by clearing object_gate_byte and main_1EC.
TEST(ReactiveProp, Variant3CollapseMovesTheMainActorsPoint) {
    // point_y is the middle of three halfwords at +0x1C2, +0x1C6 and +0x1CA, which are placed
    // together when the squash completes.
    constexpr Place point_y = mem.s16(0x800E7E80 + 0x1C6), main_1EC = mem.u8(0x800E7E80 + 0x1EC);
    // From -6955 the point loses 100 a pass. Step 2 ends only below -8100, so -8100 itself stays,
    // and the twelfth pass, at -8155, moves on with a countdown of 90. The wait ends when lowering
    // the countdown gives exactly 0; a countdown already at 0 wraps to 0xFFFF and goes on waiting.
    // The word at part +0x40 is cleared once the squash completes, yet resident_80027144 still
    // receives its old value, so it must be read before it is cleared.
    play({"stage-e-20", variant_3_collapse, {self}, {{code, 6}, {self.u32(0xC0), part}, {part.u32(0x40), 0x80110000}}},
         {
             {"byte 0x800BF873 set", {byte_873, 1}, {}, {}, only({{activity, 1}, {state, 1}})},
             {"starts",
              {part.u16(0x3A), 4096},
              {},
              {{resident_80051844, self}},
              only({{activity, 2}, {object_gate_byte, 2}, {step, 1}, {part.u16(0x3A), 3072}})},
             {"completes the squash",
              {{step, 1}, {part.u16(0x3A), 1024}},
              {},
              {{resident_80027144, 0x80110000, self + 0x2C, 1024, 12},
               {resident_80074590, 12, 0, 0},
               {resident_80074590, 151, 0, 0},
               {resident_80051844, self}},
              only({{part.u16(0x3A), 0},
                    {part.u32(0x40), 0},
                    {step, 2},
                    {main_1EC, 8},
                    {mem.s16(0x800E7E80 + 0x1C2), 11484},
                    {point_y, -6955},
                    {mem.s16(0x800E7E80 + 0x1CA), 13731}})},
             {"the point's y falls by 100",
              {{step, 2}, {point_y, -8000}},
              {},
              {{resident_80051844, self}},
              only({point_y, -8100})},
             {"the point is below -8100",
              {{step, 2}, {point_y, -8050}},
              {},
              {{resident_80051844, self}},
              only({{point_y, -8150}, {mem.u8(0x800BFA06), 8}, {countdown, 90}, {step, 3}})},
             {"waits", {{step, 3}, {countdown, 0}}, {}, {{resident_80051844, self}}, only({countdown, 0xFFFF})},
             {.name = "the squash reads its part once to lower it, then afresh to test it",
              .given = {{step, 1}, {part.u16(0x3A), 4096}},
              .accesses = {etc, load(self.u32(0xC0)), load(part.u16(0x3A)), store(part.u16(0x3A), 3072),
                           load(self.u32(0xC0)), load(part.u16(0x3A)), etc}},
             {.name = "the point is tested as it was stored",
              .given = {{step, 2}, {point_y, -8000}},
              .accesses = {etc, load(point_y), store(point_y, -8100), {resident_80051844, self}, etc}},
             {"ends",
              {{step, 3}, {countdown, 1}, {object_gate_byte, 2}, {main_1EC, 8}},
              {},
              {{resident_80051844, self}},
              only({{countdown, 0}, {state, 3}, {object_gate_byte, 0}, {main_1EC, 0}})},
         });
}

}  // namespace
}  // namespace test
