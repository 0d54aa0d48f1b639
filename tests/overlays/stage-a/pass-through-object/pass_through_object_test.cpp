/*
 * Replays single calls of an object's update code from the stage-a overlay and checks the calls it
 * makes, the memory and registers it leaves and, in some rows, the order of its reads and writes.
 * Main state 0 builds the object low or raised; main state 1 dispatches on the state byte. A low
 * object first runs the rising sequence in state 0. A touch in state 1 starts the carry in state
 * 2, which leads to the clearance walk in state 3, either directly or through the load sequence in
 * state 6. States 4 and 5 release the main actor and count down to state 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), main_actor_record{0x800E7E80};
constexpr Address driver = 0x801214FC, rising_sequence = 0x80121208;
constexpr Address resident_80074590 = 0x80074590, resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C,
                  resident_80058304 = 0x80058304;
// Bytes +4 to +6 are adjacent, so a pair given to one place fills the next as well: {state, {6,
// 0}} expects state 6 and sub-state 0.
constexpr Place kind_active_byte = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                contact = self.u8(0x29);
constexpr Place x = self.s16(0x2E), y = self.s16(0x32), counter = self.s16(0x40), part_byte_3F = part.u8(0x3F);
constexpr Place object_progress = mem.u8(0x800BFA35), object_gate_byte = mem.u8(0x1F800137),
                main_actor_x = main_actor_record.s16(0x2E);

// A row's own values replace these where both name a place, and a place given nowhere reads as 0.
// The two word lists are jump tables, for states 0 to 6 and sub-states 0 to 4. State 1 is looked
// up at 0x80109D34 + 4 * 1 = 0x80109D38, which the untouched row expects in v1.
const Values running{
    {main_state, 1},
    {self.u32(0xC0), part},
    {x, 1000},
    {counter, 7},
    {mem.u32(0x80109D34), {0x8012165C, 0x8012166C, 0x801216D4, 0x801217F8, 0x8012188C, 0x801218B8, 0x80121914}},
    {mem.u32(0x80109D54), {0x8012197C, 0x801219E4, 0x80121A08, 0x80121A50, 0x80121A64}}};

// Progress byte 0 builds the object at y -6496 and leaves state 0, so the next call in main state
// 1 enters the rising sequence. Progress byte 1 builds it at -6912, 416 further along, and already
// in state 1, so the rise is skipped.
TEST(PassThroughObject, StartsLowOrRaised) {
    constexpr Address resident_80051B70 = 0x80051B70;
    const Values built{{main_state, 1}, {self.u16(0x80), {320, 640, 416, 416}}, {self.u8(0x0D), 4}, {part_byte_3F, 60}};
    // Rows that give no main state use 0 and test the build. In main state 1 with state 0, a 6 in
    // the byte 0x1F800207 replaces the call to resident_8007778C with 0x8007703C, but the rising
    // sequence still follows.
    play({"stage-a", driver, {self}, {running, {main_state, 0}}},
         {
             // The calls find what was stored last in v0, and the first part in v1.
             {"low",
              {},
              {},
              {{resident_80051B70, self, 12, 57, with({v0, 2})},
               {resident_800517F8, self, with({{v0, 60}, {v1, part}})}},
              only({built, {kind_active_byte, 2}, {y, -6496}})},
             {.name = "raised",
              .given = {object_progress, 1},
              .calls = {{resident_80051B70, self, 12, 58, with({v0, -6912})}, resident_800517F8},
              .holds = only({built, {kind_active_byte, 1}, {y, -6912}, {state, 1}}),
              .stores = {{self.u16(0x80), 320, marked(0x80121560)},
                         {self.u16(0x82), 640, marked(0x80121568)},
                         {self.u16(0x84), 416, marked(0x80121570)},
                         {self.u16(0x86), 416, marked(0x80121574)},
                         {main_state, 1, marked(0x8012157C)},
                         {kind_active_byte, 1, marked(0x801215C0)},
                         {y, -6912, marked(0x801215C8)},
                         {state, 1, marked(0x801215CC)},
                         {self.u8(0x0D), 4, marked(0x801215E0)},
                         {part_byte_3F, 60, marked(0x801215E8)},
                         {contact, 0, marked(0x801215EC)},
                         {self.u8(0x46), 0, marked(0x801215F4)}}},
             {"rises", {main_state, 1}, {}, {{resident_8007778C, self}, {rising_sequence, self}}},
             {"with the byte 0x1F800207 at 6",
              {{main_state, 1}, {mem.u8(0x1F800207), 6}},
              {},
              {{0x8007703C, self}, rising_sequence}},
             // The first call finds the byte 0x1F800207 and the 6 it was compared with.
             {"rises, its registers",
              {{main_state, 1}, {mem.u8(0x1F800207), 2}},
              {},
              {{resident_8007778C, self, with({{v0, 6}, {v1, 2}})}, rising_sequence}},
             {"main state 3", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

// In state 2 the main actor moves 12 per call, toward -x when contact is 1 and toward +x when it
// is 0. Landing exactly on the object's x of 1000 keeps state 2; the state changes only past it,
// as with 1011 - 12 = 999 or 989 + 12 = 1001. Toward -x that leads to state 3, toward +x to state
// 6, or to 3 if bit 0x04 of +0x174 is set.
TEST(PassThroughObject, CarriesTheMainActorThrough) {
    // With these widths the main actor is clear when it is more than 320 + 30 + 50 = 400 away from
    // x 1000. Toward +x, 1388 moves to 1400 and stays in state 3, while 1389 moves to 1401 and
    // reaches state 4. Toward -x the edge lies between 600 and 599.
    const Values half_widths{{self.s16(0x80), 320}, {main_actor_record.s16(0x80), 30}};
    // A count of 6 makes the cue's call and becomes 7, while the 7 from running makes none. State
    // 5 counts down from the 20 stored on release. The gate byte is then cleared in the row with
    // contact and +0x46 at 1, but keeps its 2 in the row without them. State 7 has no table entry:
    // nothing is stored, and the result is 0x80110000, the upper half used to form the table's
    // address.
    play({.modules = "stage-a", .start = driver, .arguments = {self}, .given = running, .ignore = {resident_8007778C}},
         {
             {"untouched", {state, 1}, {}, {}, only({v1, 0x80109D38}), 0},
             {"touched",
              {{state, 1}, {contact, 3}},
              {},
              {{0x800551C4, main_actor_record}},
              only({{state, 2},
                    {part_byte_3F, 246},
                    {object_progress, 3},
                    {counter, 0},
                    {main_actor_record.u8(0x147), 1}})},
             {"toward -x to its x",
              {{state, 2}, {contact, 1}, {counter, 6}, {main_actor_x, 1012}},
              {},
              {{resident_80074590, 137, 0, 0}},
              only({{counter, 7}, {main_actor_x, 1000}})},
             // The touch's call finds the carry direction and the progress byte's page; the cue's finds its test and
             // the count.
             {"touched, its registers",
              {{state, 1}, {contact, 3}},
              {},
              {{0x800551C4, main_actor_record, with({{v0, 1}, {v1, 0x800C0000}})}}},
             {"the cue, its registers",
              {{state, 2}, {counter, 6}, {main_actor_x, 988}},
              {},
              {{resident_80074590, 138, 0, 0, with({{v0, 0}, {v1, 6}})}}},
             {"and past it",
              {{state, 2}, {contact, 1}, {main_actor_x, 1011}},
              {},
              {{resident_80058304, main_actor_record, 7, with({v0, 3})}},
              {state, 3}},
             {"toward +x to its x",
              {{state, 2}, {counter, 6}, {main_actor_x, 988}},
              {},
              {{resident_80074590, 138, 0, 0}},
              only({{counter, 7}, {main_actor_x, 1000}})},
             {"and past it",
              {{state, {2, 9}}, {main_actor_x, 989}},
              {},
              {{resident_80058304, main_actor_record, 6, with({v0, 6})}},
              {state, {6, 0}}},
             {"bit 0x04 of main_actor +0x174 skips the sequence",
              {{state, 2}, {main_actor_x, 989}, {main_actor_record.u8(0x174), 4}},
              {},
              {},
              {{state, 3}, {a0, main_actor_record}},
              3},
             {"nearly clear toward +x",
              {half_widths, {state, 3}, {main_actor_x, 1388}},
              {},
              {},
              only({main_actor_x, 1400})},
             {"clear toward +x", {half_widths, {state, 3}, {main_actor_x, 1389}}, {}, {}, {state, 4}},
             {"nearly clear toward -x",
              {half_widths, {state, 3}, {contact, 1}, {main_actor_x, 612}},
              {},
              {},
              only({{main_actor_x, 600}, {v1, 0}, {a0, 320}, {a1, 30}}),
              600},
             {"clear toward -x", {half_widths, {state, 3}, {contact, 1}, {main_actor_x, 611}}, {}, {}, {state, 4}},
             {"releases",
              {state, 4},
              {},
              {{0x80054D14, main_actor_record, 2, 6, with({v0, 20})}},
              only({{state, 5}, {counter, 20}})},
             {"ready again",
              {{state, 5}, {counter, 1}, {contact, 1}, {self.u8(0x46), 1}, {object_gate_byte, 2}},
              {},
              {},
              only({{state, 1},
                    {counter, 0},
                    {contact, 0},
                    {self.u8(0x46), 0},
                    {object_gate_byte, 0},
                    {object_progress, 2},
                    {part_byte_3F, 30}})},
             {"gate byte 2 stays",
              {{state, 5}, {counter, 1}, {object_gate_byte, 2}},
              {},
              {},
              {{state, 1}, {object_gate_byte, 2}}},
             {"past the table", {state, 7}, {}, {}, only(), 0x80110000},
         });
}

// The steps read the flag byte +0x0D or the state with the part's address before their stores, and the clearance test
// reads the main actor's x and half-width before it moves it, the object's after.
TEST(PassThroughObject, ReadsInTheOrderOfItsInstructions) {
    const Values half_widths{{self.s16(0x80), 320}, {main_actor_record.s16(0x80), 30}};
    play({"stage-a", driver, {self}, {running, {main_state, 0}, {object_progress, 1}}},
         {{.name = "set up",
           .accesses = {etc, load(self.u8(0x0D)), load(self.u32(0xC0)), store(self.u8(0x0D), 4),
                        store(part_byte_3F, 60), etc}}});
    // etc at either end stands for accesses the row does not spell out. The store of 599 or 1401
    // comes before the loads of the object's x and half-width, so the main actor has already moved
    // by 12 when the clearance is judged.
    play({.modules = "stage-a", .start = driver, .arguments = {self}, .given = running, .ignore = {resident_8007778C}},
         {{.name = "touched",
           .given = {{state, 1}, {contact, 3}},
           .accesses = {etc, load(contact), load(state), load(self.u32(0xC0)), store(state, 2),
                        store(part_byte_3F, 246), etc}},
          {.name = "ready again",
           .given = {{state, 5}, {counter, 1}},
           .accesses = {etc, store(object_progress, 2), load(self.u32(0xC0)), store(state, 1), store(self.u8(0x46), 0),
                        store(contact, 0), store(part_byte_3F, 30), etc}},
          {.name = "clear toward -x",
           .given = {half_widths, {state, 3}, {contact, 1}, {main_actor_x, 611}},
           .accesses = {etc, load(contact), load(main_actor_x), load(main_actor_record.s16(0x80)),
                        store(main_actor_x, 599), load(x), load(self.s16(0x80)), etc}},
          {.name = "clear toward +x",
           .given = {half_widths, {state, 3}, {main_actor_x, 1389}},
           .accesses = {etc, load(contact), load(main_actor_x), load(main_actor_record.s16(0x80)),
                        store(main_actor_x, 1401), load(x), load(self.s16(0x80)), etc}}});
}

// The start clears byte +1 of the main actor and sets 0x800BF841 to 1; the last step reverses both
// and goes to state 3 for the clearance walk. Three steps can wait over many calls: step 1 until
// the half-word at 0x801FE0E0 is 0, step 2 until resident_80044CD4 answers 1, and step 4 until
// 0x1F80019B is set. Step 3 passes on at once.
TEST(PassThroughObject, RunsItsLoadSequence) {
    constexpr Address resident_8001CF2C = 0x8001CF2C, resident_80044CD4 = 0x80044CD4, resident_80057FD4 = 0x80057FD4;
    constexpr Place progress_800BF841 = mem.u8(0x800BF841), half_17E = main_actor_record.u16(0x17E),
                    scratch_1F80019B = mem.u8(0x1F80019B);
    // The two words at 0x800FB180 supply the call's later arguments: 0x3000 / 0x800 = 6 is the
    // second and 0x4800 - 0x3000 = 0x1800 the third. The 77 is passed on as the first.
    const Values load_entry_2{
        {sub_state, 2}, {half_17E, 0x42}, {mem.u32(0x800FB180), {0x3000, 0x4800}}, {mem.u32(0x800ED014), 77}};
    // A row without a sub-state tests step 0. With object_gate_byte at 1, the last step leaves out
    // 0x80074F24 but still calls resident_80057FD4. Sub-state 5 lies past the five-entry table, so
    // nothing is stored.
    play({.modules = "stage-a",
          .start = driver,
          .arguments = {self},
          .given = {running, {state, 6}},
          .ignore = {resident_8007778C}},
         {
             {"starts",
              {{main_actor_record.u8(1), 1}, {main_actor_record.u8(0x6E), {1, 5}}, {mem.u8(0x800BF88F), 5}},
              {},
              {0x8004BEC4, {resident_8001CF2C, with({{v0, 1}, {v1, 0x800C0000}})}, {0x80067EF4, main_actor_record}},
              only({{sub_state, 1},
                    {progress_800BF841, 1},
                    {main_actor_record.u8(1), 0},
                    {main_actor_record.u8(0x6F), 0},
                    {mem.u8(0x800BF88F), 0}})},
             {"bits 0x2210 skip it",
              {{half_17E, 0x200}, {mem.u8(0x800BFE55), 1}},
              {},
              {},
              only({{state, 3}, {mem.u8(0x800BFE55), 0}})},
             {"0x801FE0E0 is not 0",
              {{sub_state, 1}, {mem.u16(0x801FE0E0), 1}, {counter, 6}},
              {},
              {{resident_80074590, 138}, resident_8001CF2C},
              only({counter, 7})},
             {"0x801FE0E0 is 0", {sub_state, 1}, {}, {}, only({sub_state, 2})},
             {"resident_80044CD4 answers 0",
              load_entry_2,
              {},
              {{resident_80044CD4, 77, 6, 0x1800, with({{v0, 0x800FB184}, {v1, 0x3000}})}},
              only()},
             {"resident_80044CD4 answers 1",
              load_entry_2,
              {resident_80044CD4, 1},
              {resident_80044CD4},
              only({sub_state, 3})},
             {"step 3", {sub_state, 3}, {}, {}, only({sub_state, 4})},
             {"0x1F80019B is 0", {sub_state, 4}, {}, {}, only()},
             {"0x1F80019B set",
              {{sub_state, 4}, {scratch_1F80019B, 1}, {progress_800BF841, 1}, {mem.u8(0x800BF870), 3}},
              {},
              {{0x80074F24, 3}, {resident_80057FD4, main_actor_record}},
              only({{state, {3, 0}}, {progress_800BF841, 0}, {main_actor_record.u8(1), 1}})},
             {"0x1F80019B set, gate byte 1",
              {{sub_state, 4}, {scratch_1F80019B, 1}, {object_gate_byte, 1}},
              {},
              {resident_80057FD4}},
             // The sequence's first call finds the main actor's byte +0x6E and the flags' page; the calls at the end
             // find the page readied behind the gate's test.
             {"starts, its registers",
              {main_actor_record.u8(0x6E), 5},
              {},
              {{0x8004BEC4, with({{v0, 5}, {v1, 0x800C0000}})}, etc}},
             {"0x1F80019B set, its registers",
              {{sub_state, 4}, {scratch_1F80019B, 1}, {mem.u8(0x800BF870), 3}},
              {},
              {{0x80074F24, 3, with({{v0, 0x800C0000}, {s2, 1}})}, resident_80057FD4}},
             {"0x1F80019B set, gate byte 1, its registers",
              {{sub_state, 4}, {scratch_1F80019B, 1}, {object_gate_byte, 1}},
              {},
              {{resident_80057FD4, main_actor_record, with({{v0, 0x800C0000}, {s2, 1}})}}},
             {"past the steps", {sub_state, 5}, {}, {}, only(), 0x80110000},
         });
}

// The height changes by 2 per call from -6496, so 208 calls reach -6912 exactly, and step 2 still
// goes on. The next call gets -6914, clamps it to -6912 and moves to step 3. The steady height and
// x are kept at +0x60 and +0x62 and the jitter goes only into y and x, so it does not add up from
// call to call. Finishing copies the steady pair back, which removes the last jitter.
TEST(PassThroughObject, RisesWithAJitter) {
    constexpr Address resident_rand = 0x8009A450, resident_8003116C = 0x8003116C, resident_800521F4 = 0x800521F4;
    // The height, the steady x and the burst count are consecutive half-words from +0x60, so
    // {-6496, 1000, 0} expects the object's y and x and a count reset from 9.
    constexpr Place rise_height = self.s16(0x60), burst_counter = self.s16(0x64), pacing_counter = mem.u16(0x1F80017C);
    // Expected call for one effect of a burst. dx is added to the object's x of 1000, so -320
    // means 680, and any leaves the lower half of each coordinate unchecked.
    const auto burst_effect = [](int dx, int dz) {
        return Calls{{resident_8003116C, 0, halves({any, 1000 + dx, any, -6896, any, dz}), -20}};
    };
    // The rand answers fit a jitter of their low three bits less 4: 8 gives 0 - 4 = -4, so y is
    // -6916 for a height of -6912, and 15 gives 7 - 4 = 3, so x is 503 for 500. A pacing counter
    // of 1 keeps bursts out of the other rows; the burst row sets 8. Step 0 waits for the progress
    // byte, and step 1 then counts down from 30.
    play({.modules = "stage-a",
          .start = rising_sequence,
          .arguments = {self},
          .given = {running, {y, -6496}, {pacing_counter, 1}},
          .answers = {resident_rand, {8, 15}},
          .ignore = {resident_rand}},
         {
             {"progress byte 0", {}, {}, {}, only(), 30},
             {"progress byte set", {object_progress, 1}, {}, {}, only({{sub_state, 1}, {counter, 30}, {a2, 1}}), 30},
             {"delaying", {{sub_state, 1}, {counter, 5}}, {}, {}, only({{counter, 4}, {a1, 12}}), 4 << 16},
             {"past its steps", {sub_state, 4}, {}, {}, only({{v1, 4}, {a0, 2}}), 30},
             {"starts",
              {{sub_state, 1}, {counter, 1}, {burst_counter, 9}},
              {},
              {{0x80051B04, part, 12, 58}},
              only({{sub_state, 2}, {counter, 0}, {rise_height, {-6496, 1000, 0}}})},
             {"exactly at -6912",
              {{sub_state, 2}, {rise_height, {-6910, 500}}},
              {},
              {{resident_800521F4, 0, 0, 129, 2}, resident_800517F8},
              only({{rise_height, -6912}, {y, -6916}, {x, 503}})},
             {"past it", {{sub_state, 2}, {rise_height, -6912}}, {}, {etc}, {{sub_state, 3}, {rise_height, -6912}}},
             {"a burst",
              {{sub_state, 2}, {pacing_counter, 8}, {burst_counter, 1}},
              {},
              {{resident_80074590, 12, -30, 0},
               burst_effect(-320, 200),
               burst_effect(-320, -136),
               burst_effect(320, -72),
               burst_effect(-128, -200),
               burst_effect(-64, 200),
               burst_effect(128, -200),
               burst_effect(192, 200),
               resident_800521F4,
               resident_800517F8},
              {burst_counter, 2}},
             {"finishes",
              {{sub_state, 3}, {rise_height, {-6912, 500}}},
              {},
              {{resident_800517F8, self}},
              only({{state, {1, 0}},
                    {kind_active_byte, 1},
                    {object_progress, 2},
                    {part_byte_3F, 30},
                    {y, -6912},
                    {x, 500}})},
             // Each step reads what it stores later before its first store.
             {.name = "starts, reading the place and the step first",
              .given = {{sub_state, 1}, {counter, 1}},
              .accesses = {etc, 0x80051B04, load(y), load(x), load(sub_state), store(burst_counter, 0),
                           store(rise_height), store(self.s16(0x62)), store(sub_state, 2), etc}},
             {.name = "at -6912, reading the step before the rise height is clamped",
              .given = {{sub_state, 2}, {rise_height, -6912}},
              .accesses = {etc, store(rise_height, -6914), load(sub_state), store(rise_height, -6912),
                           store(sub_state, 3), etc}},
             {.name = "finishes, reading the place and the state before the kind/active byte",
              .given = {{sub_state, 3}, {rise_height, {-6912, 500}}},
              .accesses = {etc, store(object_progress, 2), load(rise_height), load(self.s16(0x62)), load(state),
                           store(kind_active_byte, 1), store(sub_state, 0), store(y), store(x), store(state, 1), etc}},
         });
}

}  // namespace
}  // namespace test
