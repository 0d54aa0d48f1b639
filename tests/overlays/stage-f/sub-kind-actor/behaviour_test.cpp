/*
 * Checks the behaviour routine of an actor whose variant byte selects its work. State 0 stores
 * state 1 and jumps through one table to the variant's set-up, state 1 jumps through a second
 * table to its update, and state 3 goes to resident_8007A624. Some variants are handled inside the
 * routine; others are passed on to separate set-up and run routines, of which only the call is
 * checked here. Variant n uses entry n - 1 of both tables, so their order must match the variant
 * numbers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part = record(2);
constexpr Address sub_kind_actor_behaviour = 0x80116B88;
constexpr Address resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38, resident_800517F8 = 0x800517F8,
                  resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590,
                  resident_8007703C = 0x8007703C, resident_80077B5C = 0x80077B5C, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
constexpr Address set_up_counter_driven = 0x80115A2C, set_up_three_parts = 0x80116538, set_up_follower = 0x80116634,
                  run_counter_driven_update = 0x80115B7C, run_follower = 0x80116764, run_countdown = 0x80116A0C;
// The sweep of variant 1 keeps its progress in step, and variant 4 keeps its own in sub_state, so
// update() has to clear both.
constexpr Place call_flag = self.u8(1), variant = self.u8(3), state = self.u8(4), sub_state = self.u8(5),
                step = self.u8(6), heading = self.u16(0x56);
// The sweep needs progress_gate set and step_number equal to 6. The same gate byte, when clear,
// sends variants 3 and 9 to state 3 instead of making them wait.
constexpr Place progress_gate = mem.u8(0x800BF816), step_number = mem.u8(0x800BF817),
                progress_800BFA2C = mem.u8(0x800BFA2C), progress_800BFA3C = mem.u8(0x800BFA3C),
                resource_800ECF80 = mem.u32(0x800ECF80);

// The tables name the set-up and update cases in address order.
const Values tables{
    {mem.u32(0x801095AC),
     {0x80116C18, 0x80116C54, 0x80116C64, 0x80116CBC, 0x80116CCC, 0x80116CE4, 0x80116CF4, 0x80116D20, 0x80116D60}},
    {mem.u32(0x801095D4),
     {0x80116DDC, 0x80116EB0, 0x80116EC0, 0x80116EDC, 0x80116F2C, 0x80116F3C, 0x80116F4C, 0x80116F5C, 0x80116FF8}}};

// Variants 0 and 10 lie outside the nine table entries; they still reach state 1, but no set-up
// case runs for them.
Values set_up(int kind) { return {{state, 0}, {variant, kind}}; }
// call_flag is cleared because the play fills the record with 0xEE, and a flag that is not 0 makes
// the sweep call resident_800517F8.
Values update(int kind) { return {{call_flag, 0}, {state, 1}, {variant, kind}, {sub_state, 0}, {step, 0}}; }

TEST(SubKindActor, StatesAndSetUps) {
    // These are the fields that variants 3, 7, 8 and 9 set alike. The rows add what differs, such
    // as +0x0D, which variant 7 leaves untouched.
    const Values set_up_fields{{self.u8(0x0B), 16}, {self.u16(0x5C), 0}, {self.u16(0x5A), 0}, {self.u8(0x47), 0}};
    // The record starts as 0xEE bytes so that a field set to 0 shows as a change. The with()
    // values must hold at the moment of the call: state is already 1 when resident_80051B70 is
    // called, and +0x3C already has the resource pointer when resident_80077B38 is. The last row
    // replaces variant 2's entry, at 0x801095AC + 4, by an address outside the routine, and the
    // run must leave there with state 1 already stored.
    play({"stage-f-01",
          sub_kind_actor_behaviour,
          {self},
          tables + Values{{resource_800ECF80, 0x80190000}} + fill(self, 0x60, 0xEE)},
         {
             // The sub-kind that was tested stays in v0.
             {"no variant", set_up(0), {}, {}, only({state, 1}), 0},
             {"variant 10", set_up(10), {}, {}, only({state, 1}), 10},
             // The compare tree's last value stays in v0.
             {"state 2", {{state, 2}, {variant, 3}}, {}, {}, only(), 3},
             {"state 4", {{state, 4}, {variant, 3}}, {}, {}, only(), 3},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"a sweep that waits",
              set_up(1),
              {},
              {{resident_80051B70, self, 12, 20, with({{state, 1}, {v0, 10}})}},
              only({{state, 1}, {step, 0}, {heading, 0xFC00}})},
             {"0x800BFA2C set: step 10",
              set_up(1) + Values{{progress_800BFA2C, 3}},
              {},
              {resident_80051B70},
              {step, 10}},
             {"the counter-driven variant", set_up(2), {}, {{set_up_counter_driven, self}}, only({state, 1})},
             {"the fixed resource set-up",
              set_up(3),
              {},
              {{resident_80077B38, self, 0x8013FF68, 12, with({self.u32(0x3C), 0x80190000})}},
              only(set_up_fields
                   + Values{{state, 1},
                            {self.u32(0x3C), 0x80190000},
                            {self.u16(0x2E), 1662},
                            {self.u16(0x32), -2800},
                            {self.u16(0x36), 6850},
                            {self.u8(0x0D), 0},
                            {self.u8(0x08), 0}})},
             {"three parts", set_up(4), {}, {{set_up_three_parts, self}}},
             {"resident_80051B70 with 12 and 55",
              set_up(5),
              {},
              {{resident_80051B70, self, 12, 55}, {resident_800517F8, self}}},
             {"the follower", set_up(6), {}, {{set_up_follower, self}}},
             {"the resource set-up of number 13",
              set_up(7),
              {},
              {{resident_80077B38, self, 0x8013FF68, 13}},
              only(set_up_fields + Values{{state, 1}, {self.u32(0x3C), 0x80190000}, {self.u8(0x08), 240}})},
             {"the resource set-up of number 7",
              set_up(8),
              {},
              {{resident_80077B38, self, 0x8013FF68, 7}},
              only(set_up_fields
                   + Values{{state, 1}, {self.u32(0x3C), 0x80190000}, {self.u8(0x0D), 0}, {self.u8(0x08), 0}})},
             {"the resource set-up of number 16",
              set_up(9),
              {},
              {{resident_80077B38, self, 0x8013FF68, 16}},
              only(set_up_fields
                   + Values{{state, 1}, {self.u32(0x3C), 0x80190000}, {self.u8(0x0D), 1}, {self.u8(0x08), 240}})},
             {.name = "a set-up case that the host runs",
              .given = set_up(2) + Values{{mem.u32(0x801095B0), 0x80190000}},
              .calls = {},
              .holds = {state, 1},
              .exit = 0x80190000},
         });
}

// The sweep turns by 0x40 a frame: from the 0xFC00 of its set-up, 24 steps reach 0xF600. That
// value still steps, to 0xF5C0, and the next frame puts the heading back to 0xF600, writes 2 to
// 0x800BFA2C and ends in step 2.
TEST(SubKindActor, Updates) {
    const Values sweeping = update(1) + Values{{progress_gate, 1}, {step_number, 6}};
    // resident_8007703C is expected in each sweep row that passes the gate, even when the sweep
    // waits or is over, and it comes before the other calls. Variants 4 and 9 store call_flag
    // before they call resident_800517F8 and resident_80077B5C, so swapping the store and the call
    // would fail the with() check.
    play({"stage-f-01", sub_kind_actor_behaviour, {self}, tables + fill(self, 0x60, 0xEE)},
         {
             // The value 6 that the gate compares 0x800BF817 with is left in v0 on both ways out.
             {"a sweep with byte 0x800BF816 clear", update(1) + Values{{step_number, 6}}, {}, {}, only(), 6},
             {"byte 0x800BF817 not 6", update(1) + Values{{progress_gate, 1}, {step_number, 5}}, {}, {}, only(), 6},
             {"a sweep that waits", sweeping + Values{{step, 0}}, {}, {{resident_8007703C, self}}, only()},
             {"a sweep that starts",
              sweeping + Values{{step, 0}, {progress_800BFA2C, 1}},
              {},
              {resident_8007703C, {resident_80074590, 133, 0, 0}},
              only({step, 1})},
             {"a step of the turn",
              sweeping + Values{{step, 1}, {heading, 0xF600}},
              {},
              {resident_8007703C},
              only({heading, 0xF5C0})},
             {"the last step",
              sweeping + Values{{step, 1}, {heading, 0xF5C0}, {call_flag, 1}},
              {},
              {resident_8007703C, {resident_800517F8, self}},
              only({{heading, 0xF600}, {progress_800BFA2C, 2}, {step, 2}})},
             {"a sweep that is over", sweeping + Values{{step, 2}}, {}, {resident_8007703C}, only()},
             {"the counter-driven variant", update(2), {}, {{run_counter_driven_update, self}}, only()},
             {"update 0x80116EC0 with byte 0x800BF816 clear: the end state", update(3), {}, {}, only({state, 3})},
             {"update 0x80116EC0 with byte 0x800BF816 set",
              update(3) + Values{{progress_gate, 1}},
              {},
              {{resident_8007778C, self, with({v0, 3})}},
              only()},
             {"update 0x80116EDC waits for byte 0x800BFA3C", update(4), {}, {}, only()},
             {"the flag is set: on", update(4) + Values{{progress_800BFA3C, 1}}, {}, {}, only({sub_state, 1})},
             {"update 0x80116EDC in sub-state 1",
              update(4) + Values{{sub_state, 1}},
              {},
              {{resident_800517F8, self, with({call_flag, 1})}},
              only({call_flag, 1})},
             {"sub-state 2", update(4) + Values{{sub_state, 2}}, {}, {}, only()},
             {"update 0x80116F2C: resident_8007778C alone", update(5), {}, {{resident_8007778C, self}}, only()},
             {"the follower", update(6), {}, {{run_follower, self}}},
             {"the countdown", update(7), {}, {{run_countdown, self}}},
             {"update 0x80116FF8 with byte 0x800BF816 clear: the end state", update(9), {}, {}, only({state, 3})},
             {"update 0x80116FF8 with byte 0x800BF816 set",
              update(9) + Values{{progress_gate, 1}},
              {},
              {{resident_80077B5C, self, with({call_flag, 1})}},
              only({call_flag, 1})},
             {.name = "an update case that the host runs",
              .given = update(1) + Values{{mem.u32(0x801095D4), 0x80190000}},
              .calls = {},
              .exit = 0x80190000},
         });
}

// The actor is placed 50 units from the parent's part along the parent's heading: x is the part's
// x + 50 * cos / 4096 and z is the part's z - 50 * sin / 4096, where 4096 stands for 1. The part's
// y and the parent's heading are copied unchanged, and the heading must be stored before
// resident_8007778C is called.
TEST(SubKindActor, PlacementAheadOfTheParent) {
    const Values start =
        update(8) + Values{{self.u32(0x10), parent}, {parent.u32(0xC0), part}, {parent.u16(0x56), 0x0123},
                           {part.u16(0x2C), 1000},   {part.u16(0x30), 0xFF00}, {part.u16(0x34), 3000}};
    // Each product is rounded down before it is added or subtracted. For x, 50 * -1 / 4096 becomes
    // -1 and gives 999, where rounding toward zero would give 1000; for z, 50 * 4095 / 4096
    // becomes 49 and gives 2951.
    play({"stage-f-01", sub_kind_actor_behaviour, {self}, tables + start},
         {
             {"along x",
              {},
              {{resident_cos, 4096}, {resident_sin, 0}},
              {{resident_cos, 0x123}, {resident_sin, 0x123}, {resident_8007778C, self, with({heading, 0x123})}},
              only({{self.u16(0x2E), 1050}, {self.u16(0x32), 0xFF00}, {self.u16(0x36), 3000}, {heading, 0x123}})},
             {"back along x, and along z",
              {},
              {{resident_cos, -4096}, {resident_sin, 4096}},
              {resident_cos, resident_sin, resident_8007778C},
              {{self.u16(0x2E), 950}, {self.u16(0x36), 2950}}},
             {"the shift takes the floor",
              {},
              {{resident_cos, -1}, {resident_sin, 4095}},
              {resident_cos, resident_sin, resident_8007778C},
              {{self.u16(0x2E), 999}, {self.u16(0x36), 2951}}},
         });
}

}  // namespace
}  // namespace test
