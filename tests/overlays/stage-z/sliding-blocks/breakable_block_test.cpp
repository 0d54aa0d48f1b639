// The breakable sliding block's driver.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// stage Z: contact_stack_push puts the record on "the record stack".
constexpr Address set_up_breakable_block = 0x8012A0C8, resident_8007778C = 0x8007778C, contact_stack_push = 0x8010E5C4,
                  slide = 0x8012A634;
constexpr Address resident_800517F8 = 0x800517F8, resident_800518FC = 0x800518FC, hit_response = 0x8012AA64,
                  spawn_kind_3_or_5 = 0x801327F8;
constexpr Address resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), zone_selector = mem.u8(0x1F800207);
constexpr Place zone = self.u8(0x2A), slide_flags = self.u8(0x5F), landing = self.u8(0x29);

// Two tables of code addresses: five words for main states 0 to 4, and two for the sub-states of
// main state 2. The unknown state case replaces the word at 0x80109D6C + 4, which belongs to main
// state 1, and leaves through it.
const Values cases{{mem.u32(0x80109D6C), {0x8012AC3C, 0x8012AC4C, 0x8012AD18, 0x8012AE94, 0x8012AEA4}},
                   {mem.u32(0x80109D84), {0x8012AD58, 0x8012AD68}}};
// Nonzero seeds, so that clearing shows: main states 1 and 2 bring both bytes to 0, while 0, 3 and
// 5 leave them as they were.
const Values marked{{slide_flags, 3}, {landing, 0x40}};
const Values cleared{{slide_flags, 0}, {landing, 0}};

// A block is pushed when its zone equals the selector; selector 2 also takes zone 3, though
// selector 0 does not take zone 1. With +0xBF set, selector 3 pushes a block of zone 0 and skips
// resident_8007778C, while selector 4 makes that call as usual. Bit 0x80 in +3 or a nonzero byte
// at 0x1F80027A drops only the slide. A block outside the selected zone still has its flags
// cleared.
TEST(BreakableBlock, StandsAndSlidesInTheSelectedZones) {
    const Scene scene{"stage-z-01", 0x8012ABFC, {self}, {cases, marked, {main_state, 1}}};
    const Calls pushed{resident_8007778C, {contact_stack_push, self}, {slide, self}, {resident_800517F8, self}};
    play(scene,
         {{"zone 0 of 0", {}, {}, pushed, only(cleared)},
          {"zone 3 of 2", {{zone_selector, 2}, {zone, 3}}, {}, pushed, only(cleared)},
          {"zone 4 of 2", {{zone_selector, 2}, {zone, 4}}, {}, {resident_8007778C}, only(cleared)},
          {"zone 5 of 5", {{zone_selector, 5}, {zone, 5}}, {}, pushed, only(cleared)},
          {"zone 4 of 5", {{zone_selector, 5}, {zone, 4}}, {}, {resident_8007778C}, only(cleared)},
          {"zone 1 of 0", {zone, 1}, {}, {resident_8007778C}, only(cleared)},
          {"+0xBF set, selector 3",
           {{self.u8(0xBF), 1}, {zone_selector, 3}},
           {},
           {contact_stack_push, slide, resident_800517F8},
           only(cleared)},
          {"+0xBF set, selector 4", {{self.u8(0xBF), 1}, {zone_selector, 4}, {zone, 4}}, {}, pushed, only(cleared)},
          {"no slide bit",
           {self.u8(3), 0x80},
           {},
           {resident_8007778C, contact_stack_push, resident_800517F8},
           only(cleared)},
          {"scratchpad byte 0x1F80027A set",
           {mem.u8(0x1F80027A), 1},
           {},
           {resident_8007778C, contact_stack_push, resident_800517F8},
           only(cleared)},
          {"set up", {main_state, 0}, {}, {{set_up_breakable_block, self}}, only(marked)},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only(marked)},
          {"beyond its states", {main_state, 5}, {}, {}, only(marked)},
          {.name = "unknown state", .given = {mem.u32(0x80109D70), 0x8013F000}, .exit = 0x8013F000}});
}

// Growth adds 256 in a call and copies the sum from +0xB8 to the two halfwords after it: 4608
// gives 4864, and 4864 gives 5120, where it ends. The end sets the companion's +4 to 2 and +5 to
// 0, then the main state to 3; a null companion is skipped, but the state still changes. Main
// state 4 reaches the same end a call later, since its sub-state 0 only moves on to 1.
TEST(BreakableBlock, BreaksAndEnds) {
    // Zone 7 keeps contact_stack_push out of the plain hit case; the case with zone 0 adds it,
    // after hit_response.
    const Scene scene{
        "stage-z-01", 0x8012ABFC, {self}, {cases, marked, {main_state, 2}, {zone, 7}, {self.u32(0x10), companion}}};
    // Main state 2 makes both calls before it acts on the sub-state, so they occur even for
    // sub-state 9, which lies past the two-word table.
    const Calls first{{resident_8007778C, self}, {resident_800518FC, self}};
    // The companion link is loaded once, so both cue bytes go to the same record, +5 before +4,
    // and the main state is stored last. Growth starts at step 0 with three spawns numbered 0 to
    // 2; moving to step 1 keeps them from being repeated.
    play(scene, {{"hit", {}, {}, {first, {hit_response, self}}, only(cleared)},
                 {"hit, in zone 0", {zone, 0}, {}, {first, hit_response, {contact_stack_push, self}}, only(cleared)},
                 {"growth start",
                  {sub_state, 1},
                  {},
                  {first,
                   {spawn_kind_3_or_5, self, 0},
                   {spawn_kind_3_or_5, self, 1},
                   {spawn_kind_3_or_5, self, 2},
                   {resident_8003116C, 36, self + 0x2C, -20},
                   {resident_80074590, 131, 0, 0}},
                  only({cleared, {step, 1}, {self.u16(0xBA), {0, 0}}})},
                 {"growing",
                  {{sub_state, 1}, {step, 1}, {self.u16(0xB8), 4608}},
                  {},
                  first,
                  only({cleared, {self.u16(0xB8), {4864, 4864, 4864}}})},
                 {"growth reaching 5120",
                  {{sub_state, 1}, {step, 1}, {self.u16(0xB8), 4864}, {companion.u8(4), {1, 7}}},
                  {},
                  first,
                  only({cleared, {self.u16(0xB8), {5120, 5120, 5120}}, {companion.u8(4), {2, 0}}, {main_state, 3}})},
                 {.name = "growth reaching 5120, the companion read once for its cue",
                  .given = {{sub_state, 1}, {step, 1}, {self.u16(0xB8), 4864}},
                  .accesses = {etc, store(self.u16(0xB8), 5120), load(self.u32(0x10)), store(companion.u8(5), 0),
                               store(companion.u8(4), 2), store(main_state, 3), etc}},
                 {"growth reaching 5120 without a companion",
                  {{sub_state, 1}, {step, 1}, {self.u16(0xB8), 4864}, {self.u32(0x10), 0}},
                  {},
                  first,
                  only({cleared, {self.u16(0xB8), {5120, 5120, 5120}}, {main_state, 3}})},
                 {"past the table", {sub_state, 9}, {}, first, only(cleared)},
                 {"delay", {main_state, 4}, {}, {}, only({sub_state, 1})},
                 {"delayed end",
                  {{main_state, 4}, {sub_state, 1}, {companion.u8(4), 1}},
                  {},
                  {},
                  only({{companion.u8(4), {2, 0}}, {main_state, 3}})},
                 {.name = "delayed end, the companion read once for its cue",
                  .given = {{main_state, 4}, {sub_state, 1}},
                  .accesses = {load(main_state), load(mem.u32(0x80109D7C)), load(sub_state), load(self.u32(0x10)),
                               store(companion.u8(5), 0), store(companion.u8(4), 2), store(main_state, 3)}},
                 {"delay held", {{main_state, 4}, {sub_state, 2}}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
