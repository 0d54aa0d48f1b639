/*
 * Runs the stage-a object routine at 0x80132228 and the three handlers it selects, each against a
 * table of cases that set memory, script the answers of called routines and check the resulting
 * calls and writes. While +4 is 0 the routine sets the object up; once it is 1, the selector at
 * +0x5E passes control to 0x801310D8, 0x80131BC4 or 0x801320B4. The handlers are state machines on
 * +5 and +6: an event of 3 starts a sequence, and a step is left once +0x70 reads 255. A case
 * supplies the state that an earlier call would have left, so the cases do not build on each
 * other.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// part is the record that +0xC4 points to in the upper variant, and effect is what the spawn call
// answers, so writes and calls that go through those pointers can be told apart from those on
// self.
constexpr Record self = record(0), part = record(1), effect = record(2);
// A resident_ name carries nothing but the address of the routine. Naming the callees lets a case
// check their order and arguments and choose what they answer.
constexpr Address part_set_up = 0x800519E0, resident_80051B04 = 0x80051B04, set_table = 0x80040CDC, motion = 0x80041718,
                  resident_80077E7C = 0x80077E7C, resident_test = 0x8007778C, resident_8004190C = 0x8004190C,
                  resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68, run = 0x80041098,
                  resident_800521F4 = 0x800521F4, random = 0x8009A450, spawn_2327_record = 0x8011B344;
// state and step are neighbouring bytes, +5 and +6. y is signed and falls as the object rises, so
// -8652 lies above -8452.
constexpr Place life = self.u8(4), state = self.u8(5), step = self.u8(6), event = self.u8(0x2B),
                selector = self.u8(0x5E), status = self.u8(0x70), choice = self.u8(0x7A), y = self.s16(0x32),
                run_gate = self.u8(1);
// 0x800BF8E2 is read at set-up and again by handler 1 in state 0. 0x800BF8E0 chooses between
// sequence parameters in handlers 0 and 1.
constexpr Place progress_800BF8E2 = mem.u8(0x800BF8E2), progress_800BF8E0 = mem.u8(0x800BF8E0);

// The three coordinates are 16-bit values four bytes apart, so they are listed one by one instead
// of as a run of values.
Values at(int x, int height, int z) { return {{self.s16(0x2E), x}, {y, height}, {self.s16(0x36), z}}; }
Values in(int in_state, int in_step) { return {{state, in_state}, {step, in_step}}; }
// 255 in +0x70 is what lets a handler leave its current step. With 0 there, the "sequence running"
// case calls run and changes nothing.
Values ended(int in_state, int in_step) { return {in(in_state, in_step), {status, 255}}; }
// Expected after a new sequence is started: +0x70 goes to 2, so the step just entered has to wait
// until it reads 255 again.
Values playing(int in_state, int in_step) { return {in(in_state, in_step), {status, 2}}; }

// Follows +4 through its values: 0 sets up, 1 runs a handler, 2 does nothing and 3 calls
// 0x8007A624. The event byte is cleared after the handler returns, so an event lasts for one
// handler call, while the idle case leaves it at 3. 0x800518FC is called in the case with +1 set
// and not in those with it clear.
TEST(FirstGroupObject, SetsUpByVariantAndRunsTheSelectedHandler) {
    // What set-up leaves in both variants and in the "built already" case. The 0x222 in +0x3C is
    // the word given at 0x800ECFA8, and +4 moves to 1 so that the next call goes to a handler.
    const Values common = {
        {self.u8(0), 9},    {self.u8(3), 2},    {life, 1}, {self.u32(0x3C), 0x222}, {self.u16(0x54), {0, 2350, 0}},
        {self.u8(0x7B), 0}, {self.u8(0x29), 0}, {event, 0}};
    // Filling with 7 makes a cleared byte show up as a write. The second fill covers +0x54 to
    // +0x5F and so includes the selector: the lower variant has to store its 0, since zeroed
    // memory would hide a forgotten store.
    const Values used = {fill(self + 0x29, 3, 7), fill(self + 0x54, 12, 7), {self.u8(0x7B), 7}};
    const Calls start_up = {{set_table, self, 0x80148E68, 0x800A3D18}, {motion, self, 0, 0}};
    // When part_set_up answers 1, nothing is written; +4 stays 0 and the next call tries the
    // set-up again. +3 chooses the variant: 0 gives selector 0, 1 gives selector 1, or selector 2
    // if 0x800BF8E2 is already 255. With +3 at 5 no part is set up and the selector keeps its
    // value.
    play({"stage-a", 0x80132228, {self}, {{mem.u32(0x800ECFA0), 0x111}, {mem.u32(0x800ECFA8), 0x222}}},
         {
             {"no parts free", {}, {part_set_up, 1}, {part_set_up}, only()},
             {"none for the upper", {self.u8(3), 1}, {part_set_up, 1}, {part_set_up}, only()},
             {"lower",
              used,
              {},
              {{part_set_up, self, 11, 0x111, 0x8014168C}, start_up},
              only({common, {selector, 0}, {self.u16(0x80), {170, 340, 340, 940}}})},
             {"upper",
              {{self.u8(3), 1}, {self.u8(9), 2}, {self.u32(0xC4), part}},
              {},
              {{part_set_up, self, 12}, {resident_80051B04, part, 18, 11}, start_up},
              only({common, {selector, 1}, {self.u16(0x80), {150, 300, 300, 900}}})},
             {"progress byte 0xFF", {{self.u8(3), 1}, {progress_800BF8E2, 255}}, {}, {etc}, {selector, 2}},
             {"built already", {self.u8(3), 5}, {}, start_up, only(common)},
             {"selector 0",
              {{life, 1}, {event, 3}, {run_gate, 1}},
              {},
              {{0x801310D8, self}, {0x800518FC, self}},
              only({event, 0})},
             {"selector 1", {{life, 1}, {selector, 1}}, {}, {{0x80131BC4, self}}},
             {"selector 2", {{life, 1}, {selector, 2}}, {}, {{0x801320B4, self}}},
             {"idle", {{life, 2}, {event, 3}}, {}, {}, only()},
             {"released", {life, 3}, {}, {{0x8007A624, self}}},
         });
}

// Jump tables that handler 0 reads from memory. The first has ten entries, matching states 0 to 9,
// and takes 40 bytes, so the second begins right behind it at 0x8010A150.
const Values lower_tables = {{mem.u32(0x8010A128),
                              {0x8013112C, 0x801311B0, 0x801311E8, 0x801312E4, 0x80131384, 0x801313E8, 0x8013141C,
                               0x80131458, 0x801314BC, 0x801314F8}},
                             {mem.u32(0x8010A150), {0x8013167C, 0x801315F0}}};

// States 1, 3, 6 and 8 wait for event 3, and each moves to the state one higher, which plays a
// sequence. From there the handler returns to a waiting state: 2 leads to 1 or 3, 4 to 3, 7 and 9
// to 8. State 5 is entered from 3 without an event, through bit 0x08, and ends in 6.
TEST(FirstGroupHandler0, TriggersAndStartsItsSequences) {
    // progress has to be 255 before the bits in 0x800BFA3F count: with 0x30 set but progress at 0,
    // state 0 goes to 1. At 255, no bit gives state 3, 0x10 gives 6 and 0x30 gives 8.
    constexpr Place progress = mem.u8(0x800BF93E), bits = mem.u8(0x800BFA3F), byte_8DE = mem.u8(0x800BF8DE),
                    byte_B53 = mem.u8(0x800BFB53), effect_enable = self.u8(0x47);
    // The same two calls in this order answer a trigger in each waiting state. The cases start
    // with step 9 to show that the step is reset to 0.
    const Calls trigger_step = {{resident_80042354, 1, 2}, {resident_80040D68, self, 0x800A3D70}};
    // In state 2, 0x800BFB53 decides where the sequence leads: clear goes through step 1 back to
    // state 1, set goes through steps 2 and 3 to state 3. 0x800BF8DE changes only the parameter,
    // and the choice byte when it is set alone. The two ignored routines are checked in the effect
    // test below.
    play({.modules = "stage-a",
          .start = 0x801310D8,
          .arguments = {self},
          .given = {lower_tables, {run_gate, 1}},
          .ignore = {resident_80077E7C, resident_8004190C}},
         {
             {"progress not 255", {bits, 0x30}, {}, {}, only({{state, 1}, {effect_enable, 1}})},
             {"no spot bit", {progress, 255}, {}, {}, only({{state, 3}, {effect_enable, 1}})},
             {"second spot", {{progress, 255}, {bits, 0x10}}, {}, {}, {{state, 6}, at(11883, -3668, 5992)}},
             {"first spot", {{progress, 255}, {bits, 0x30}}, {}, {}, {{state, 8}, at(11707, -3668, 5784)}},
             {"no trigger", {{state, 1}, {event, 2}}, {}, {}, only()},
             {"trigger in 1", {in(1, 9), {event, 3}}, {}, trigger_step, only(playing(2, 0))},
             {"trigger in 3", {in(3, 9), {event, 3}}, {}, trigger_step, only(playing(4, 0))},
             {"trigger in 6", {in(6, 9), {event, 3}}, {}, trigger_step, only(playing(7, 0))},
             {"trigger in 8", {in(8, 9), {event, 3}}, {}, trigger_step, only(playing(9, 0))},
             {"sequence running", in(2, 1), {}, {{run, self}}, only()},
             {"step 0", ended(2, 0), {}, {run, {resident_80040D68, self, 0x80146694}}, only(playing(2, 1))},
             {"step 0, 0x800BFB53 set",
              {ended(2, 0), {byte_B53, 1}},
              {},
              {run, {resident_80040D68, self, 0x80146694}},
              only(playing(2, 2))},
             {"step 0, 0x800BF8DE set",
              {ended(2, 0), {byte_8DE, 1}},
              {},
              {run, {resident_80040D68, self, 0x80146654}},
              only({playing(2, 1), {choice, 12}})},
             {"step 0, both set",
              {ended(2, 0), {byte_8DE, 1}, {byte_B53, 1}},
              {},
              {run, {resident_80040D68, self, 0x801467FC}},
              only(playing(2, 2))},
             {"step 1", ended(2, 1), {}, {run}, only({state, 1})},
             {"step 2",
              ended(2, 2),
              {},
              {run, {resident_80040D68, self, 0x80146644}},
              only({playing(2, 3), {choice, 14}})},
             {"step 3", ended(2, 3), {}, {run}, only({state, 3})},
             {"state 4 step 0",
              {ended(4, 0), {mem.u8(0x800BF8DF), 255}},
              {},
              {run, {resident_80040D68, self, 0x80146644}},
              only({playing(4, 1), {choice, 15}})},
             {"state 4 step 1", ended(4, 1), {}, {run}, only({state, 3})},
             {"bit 0x08, progress not 255", {{state, 3}, {bits, 8}, {event, 3}}, {}, {}, only()},
             {"bit 0x08",
              {in(3, 1), {bits, 8}, {progress, 255}},
              {},
              {{0x80054198, 0x800E7E80}, {resident_80042354, 1, 2}, {resident_80040D68, self, 0x801468F4}},
              only(playing(5, 0))},
             {"state 5 ends", ended(5, 0), {}, {run}, only({{state, 6}, {effect_enable, 1}})},
             {"state 7 step 0", ended(7, 0), {}, {run, {resident_80040D68, self, 0x80146954}}, only(playing(7, 1))},
             {"state 7 step 1", ended(7, 1), {}, {run}, only({state, 8})},
             {"state 9 step 0", ended(9, 0), {}, {run, {resident_80040D68, self, 0x8014682C}}, only(playing(9, 1))},
             {"state 9 step 1", ended(9, 1), {}, {run, {resident_80040D68, self, 0x8014683C}}, only(playing(9, 2))},
             {"state 9 step 0, 0x800BF8E0 set",
              {ended(9, 0), {progress_800BF8E0, 1}},
              {},
              {run, {resident_80040D68, self, 0x80146674}},
              only({playing(9, 2), {choice, 9}})},
             {"state 9 step 2", ended(9, 2), {}, {run}, only({state, 8})},
         });
}

// The spawn routine gets a pointer to +0x2C, so the handler shifts the object's own y for the
// length of the call and puts it back afterwards. From -500, states up to 5 pass -560 (60 higher)
// and state 6 passes -400 (100 lower).
TEST(FirstGroupHandler0, SpawnsItsSelectedEffect) {
    // An effect needs +0x46 at 1, +0x47 set and a fitting value in 0x1F80017C: 64 spawns, 16 does
    // not. If no record is answered, the write of 0x80 to the record's +0x28 must be skipped. +1
    // is set in either case.
    play({"stage-a",
          0x801310D8,
          {self},
          {lower_tables, {self.u8(0x46), {1, 1}}, {y, -500}, in(5, 1), {mem.u16(0x1F80017C), 64}}},
         {
             {"state 5 or less",
              {},
              {spawn_2327_record, effect},
              {{resident_80077E7C, self},
               {spawn_2327_record, self + 0x2C, -10, 20, 200, with({y, -560})},
               {resident_8004190C, self}},
              only({{run_gate, 1}, {effect.u8(0x28), 0x80}})},
             {"state 6, no record",
              {state, 6},
              {},
              {resident_80077E7C, {spawn_2327_record, with({y, -400})}, resident_8004190C},
              only({run_gate, 1})},
             {"between effects", {mem.u16(0x1F80017C), 16}, {}, {resident_80077E7C, resident_8004190C}},
             {"effect disabled", {self.u8(0x47), 0}, {}, {resident_80077E7C, resident_8004190C}},
             {"another effect", {self.u8(0x46), 0}, {}, {resident_80077E7C, resident_8004190C}},
         });
}

// State 0 places the object by 0x800BF8E2, state 1 raises it from -8452 to -8652, state 2 waits
// for a trigger and state 3 plays the sequence. The long branch ends by setting selector 2 and
// state 0, so the next call enters handler 2 at its placing state.
TEST(FirstGroupHandler1, RisesTriggersAndRunsItsSequence) {
    // The counter is shared with code outside the handler: state 1 waits until it is 1 and later
    // writes 2, and state 3 waits for 11 and then times its steps by it. +0x5F is set by the long
    // branch, and in step 3 it adds the call to resident_80077E7C.
    constexpr Place counter = mem.u8(0x800BFA3B), flag_5F = self.u8(0x5F);
    // Expected copy of the position at +0x4E, with the offset of the moment added. The targets are
    // 16-bit values four bytes apart.
    const auto copied = [](int x, int height, int z) -> Values {
        return {{mem.s16(0x800E8042), x}, {mem.s16(0x800E8046), height}, {mem.s16(0x800E804A), z}};
    };
    const Values tables = {{mem.u32(0x8010A190), {0x80131E3C, 0x80131EA4, 0x80131EC4, 0x80131EF8, 0x80132044}},
                           {mem.u32(0x8010A1A8), {0x80131F3C, 0x80131F5C, 0x80131F7C}},
                           {mem.u32(0x8010A1CC), 0x80131F9C}};
    // The rise covers a sixteenth of the remaining distance, rounded down, but at least 16. From
    // -8000, -652 / 16 gives -41 and y becomes -8041; from -8635 the minimum applies and y becomes
    // -8651; from -8640 it would pass the target and is held at -8652. In state 3 each offset is
    // half the size, rounded down, less the masked random value: for size 7 the answers 0, 0xFF
    // and 2 give 3 - 0 = 3, 3 - 7 = -4 and 3 - 2 = 1, hence 103, 196, 301. Counter 20 copies the
    // plain position.
    play({"stage-a", 0x80131BC4, {self}, {tables, {self.s16(0x4E), {100, 200, 300}}}, {random, {0, 0xFF, 2}}},
         {
             {"byte 0x800BF8E2 is 0",
              {{step, 5}, {self.u8(0xBF), 1}},
              {},
              {resident_8004190C},
              only({in(1, 0), at(13106, -8452, 5968), {self.u8(0xBF), 0}})},
             {"byte 0x800BF8E2 is 1",
              {progress_800BF8E2, 1},
              {},
              {resident_8004190C},
              only({{state, 2}, at(13106, -8652, 5968)})},
             {"byte 0x800BF8E2 is 255",
              {progress_800BF8E2, 255},
              {},
              {resident_8004190C},
              only({{state, 4}, at(13441, -8898, 5788)})},
             {"0xBF set: +8 = 12", {{state, 4}, {self.u8(0xBF), 1}}, {}, {resident_8004190C}, only({self.u8(8), 12})},
             {"counter not 1", {state, 1}, {}, {}, only()},
             {"counter 1", {{state, 1}, {counter, 1}}, {}, {resident_8004190C}, only({step, 1})},
             {"rises by a sixteenth",
              {in(1, 1), {y, -8000}},
              {},
              {resident_80077E7C, resident_8004190C},
              only({{y, -8041}, {run_gate, 1}})},
             {"rises by 16",
              {in(1, 1), {y, -8635}},
              {},
              {resident_80077E7C, resident_8004190C},
              {{y, -8651}, {step, 1}}},
             {"reaches -8652",
              {in(1, 1), {y, -8640}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x8014683C}, resident_8004190C},
              {{y, -8652}, playing(1, 2)}},
             {"reaches it, 0x800BF8E0 set",
              {in(1, 1), {y, -8636}, {progress_800BF8E0, 1}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x801468DC}, resident_8004190C}},
             {"state 1 step 2", ended(1, 2), {}, {resident_80077E7C, run, resident_8004190C}, {{counter, 2}, in(2, 0)}},
             {"resident_8007778C answers 0", {{state, 2}, {event, 3}}, {}, {resident_test, resident_8004190C}, only()},
             {"trigger",
              {in(2, 1), {event, 3}, {self.u8(0xBF), 1}},
              {resident_test, 1},
              {resident_test, {resident_80042354, 1, 2}, {resident_80040D68, self, 0x800A3D90}, resident_8004190C},
              only({playing(3, 0), {self.u8(0xBF), 0}})},
             {"short branch",
              ended(3, 0),
              {},
              {run, {resident_80040D68, self, 0x80146674}, resident_80077E7C, resident_8004190C},
              {playing(3, 1), {choice, 9}}},
             {"step 1", ended(3, 1), {}, {etc}, {state, 2}},
             {"long branch",
              {ended(3, 0), {mem.u8(0x800BFB58), 1}},
              {},
              {run, {resident_80040D68, self, 0x80146ACC}, etc},
              {playing(3, 2), {flag_5F, 1}}},
             {"counter 10", {in(3, 2), {counter, 10}}, {}, {etc}, {step, 2}},
             {"counter 11", {in(3, 2), {counter, 11}}, {}, {etc}, {step, 3}},
             {"size 7",
              {in(3, 3), {counter, 11}},
              {},
              {run, {resident_800521F4, 0, 1, 0x80, 2}, random, random, random, resident_8004190C},
              only(copied(103, 196, 301))},
             {"size 15",
              {in(3, 3), {counter, 12}, {flag_5F, 1}},
              {},
              {run, {resident_800521F4, 0, 0, 0xA0, 6}, etc, resident_80077E7C, resident_8004190C},
              copied(107, 192, 305)},
             {"size 31",
              {in(3, 3), {counter, 13}},
              {},
              {run, {resident_800521F4, 0, 0, 0xF0, 4}, etc},
              copied(115, 184, 313)},
             {"counter 20",
              {in(3, 3), {counter, 20}},
              {},
              {run, resident_8004190C},
              only({{step, 4}, copied(100, 200, 300)})},
             {"counter 21", {in(3, 3), {counter, 21}}, {}, {run, resident_8004190C}, only({step, 4})},
             {"hands over", ended(3, 4), {}, {etc}, {{state, 0}, {selector, 2}}},
         });
}

// State 0 falls through to the trigger test, so one call can both place the object and start its
// sequence. A trigger needs event 3 and a nonzero answer from resident_8007778C.
TEST(FirstGroupHandler2, TriggersAndChoosesItsSequenceParameter) {
    // The two conditions are combined into the choice byte: bit 0x100 alone gives 11, progress at
    // 255 alone gives 12, and both together give 13.
    constexpr Place progress = mem.u8(0x800BF8E3), areas = mem.u16(0x800BFE56);
    // While the sequence runs, +1 is still set to 1, and marked ties that store to the instruction
    // at 0x80132170. After step 1 the state returns to 1 and the step is left at 1.
    play({"stage-a", 0x801320B4, {self}},
         {
             {"placed and triggered at once",
              {{event, 3}, {self.u8(0x7B), 1}},
              {resident_test, 1},
              {resident_test, resident_80042354, {resident_80040D68, self, 0x800A3D90}, resident_8004190C},
              only({playing(2, 0), at(13106, -8652, 5968), {self.u8(0x7B), 0}})},
             {"resident_8007778C answers 0", {{state, 1}, {event, 3}}, {}, {resident_test, resident_8004190C}, only()},
             {.name = "sequence running",
              .given = in(2, 0),
              .calls = {resident_80077E7C, run, resident_8004190C},
              .holds = only({run_gate, 1}),
              .stores = {run_gate, 1, marked(0x80132170)}},
             {"choice 11",
              {ended(2, 0), {areas, 0x100}},
              {},
              {resident_80077E7C, run, {resident_80040D68, self, 0x80146684}, resident_8004190C},
              {{choice, 11}, playing(2, 1)}},
             {"choice 12", {ended(2, 0), {progress, 255}}, {}, {etc}, {choice, 12}},
             {"choice 13", {ended(2, 0), {progress, 255}, {areas, 0x100}}, {}, {etc}, {choice, 13}},
             {"over", ended(2, 1), {}, {resident_80077E7C, run, resident_8004190C}, in(1, 1)},
         });
}

}  // namespace
}  // namespace test
