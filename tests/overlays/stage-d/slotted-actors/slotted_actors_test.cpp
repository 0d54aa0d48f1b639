/*
 * Drives the main routine of the slotted actors, at 0x80124E74, through its four states. State 0
 * fills in the fields, state 1 picks a handler by the variant byte, state 2 finishes the actor and
 * may record its slot as a bit, and state 3 passes it to resident_8007A624. The handlers for
 * riding, pacing and hopping are seen here just as calls with their arguments, while the shorter
 * ones are followed through their own phases. The mode byte and the progress byte together decide
 * which worker variants 1 and 4 call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
// The handlers' phase is the byte at +6. The byte at +5 is separate and is the one that state 2
// tests, so the two must not be mixed up.
constexpr Place state = self.u8(4), variant = self.u8(3), phase = self.u8(6), mode = self.u8(0x5E),
                flag_29 = self.u8(0x29), progress = mem.u8(0x800BF9DD);
constexpr Address pacing_worker = 0x801244E8, hop_worker_801246B4 = 0x801246B4, hop_worker_801249D4 = 0x801249D4,
                  resident_8007778C = 0x8007778C, resident_80077B38 = 0x80077B38;

// The handlers in address order, one for each variant.
const Values handlers = {mem.u32(0x80109B88),
                         {0x80124F58, 0x80124F68, 0x80124FAC, 0x80125080, 0x801250D8, 0x80125164, 0x80125174}};

// State 1 with the given variant. flag_29 starts at 7 to make its clearing visible, which happens
// even for a variant that has no handler.
Values running(int number) { return {handlers, {state, 1}, {variant, number}, {flag_29, 7}}; }

// Variant 1 goes from pacing to its hop worker when progress reaches 15: the mode is raised to 1
// and the hop worker runs in that same call. Variant 4 goes to mode 2 at that point, which still
// calls the pacing worker but with 1 as second argument, so that it places the actor at its entry
// and not by the anchor. In both, a mode past the known ones calls nothing.
TEST(SlottedActors, SetUpAndVariants) {
    // The fill with 0xEE puts garbage where the set-up has to store zeros, so a field it left out
    // would show. The second row fixes the order of the stores as well as their values.
    play({"stage-d-07", 0x80124E74, {self}, {mem.u32(0x800ECF80), 0x5555}},
         {
             {"set-up",
              fill(self + 0x40, 0x80, 0xEE),
              {},
              {},
              only({{state, 1},
                    {self.u8(0x0B), 18},
                    {self.s16(0x80), {30, 40, 16, 32}},
                    {self.u16(0x5C), 0},
                    {self.u8(0x46), {0, 0}},
                    {self.u16(0x54), {0, 0, 0}},
                    {flag_29, 0},
                    {self.u16(0x6C), 0},
                    {self.u32(0x3C), 0x5555}})},
             {.name = "the set-up stores the resource word last",
              .stores = {{state, 1},
                         {self.u8(0x0B), 18},
                         {self.s16(0x80), 30},
                         {self.s16(0x82), 40},
                         {self.s16(0x84), 16},
                         {self.u16(0x5C), 0},
                         {self.u8(0x46), 0},
                         {self.u8(0x47), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x58), 0},
                         {self.s16(0x86), 32},
                         {flag_29, 0},
                         {self.u16(0x6C), 0},
                         {self.u32(0x3C), 0x5555}}},
             {"beyond the states", {state, 4}, {}, {}, only()},
             {"no such variant", running(7), {}, {}, only({flag_29, 0})},
             {"rides", running(0), {}, {{0x801241BC, self}}, only({flag_29, 0})},
             {"paces", running(1), {}, {{pacing_worker, self, 0}}, only({flag_29, 0})},
             {"hops", {running(1), {mode, 1}}, {}, {{hop_worker_801246B4, self}}, only({flag_29, 0})},
             {"mode of nothing", {running(1), {mode, 2}}, {}, {}, only({flag_29, 0})},
             {"progress at 14 keeps the mode", {running(1), {progress, 14}}, {}, {pacing_worker}, only({flag_29, 0})},
             {"progress at 15 raises it",
              {running(1), {progress, 15}},
              {},
              {hop_worker_801246B4},
              only({{mode, 1}, {flag_29, 0}})},
             {"the hop worker 0x801249D4", {running(4), {mode, 1}}, {}, {{hop_worker_801249D4, self}}, {}},
             {"mode 0 paces, placed at an offset from the anchor", running(4), {}, {{pacing_worker, self, 0}}, {}},
             {"progress at 15 sets mode 2, which paces placed at its entry",
              {running(4), {progress, 15}},
              {},
              {{pacing_worker, self, 1}},
              only({{mode, 2}, {flag_29, 0}})},
             {"mode of none", {running(4), {mode, 3}}, {}, {}, only({flag_29, 0})},
             {"the hop worker 0x80124C6C", running(5), {}, {{0x80124C6C, self}}, only({flag_29, 0})},
         });
}

// Handlers 2, 3 and 6 use phase 0 to prepare or wait and phase 1 to work. Handler 3 sets state 3
// itself when resident_8004DAEC answers nonzero, and so skips the finishing state with its slot
// bit.
TEST(SlottedActors, PlacingTestingAndWaitingHandlers) {
    // For variant 2 the checks inside the calls fix an order: byte +1 is set before 0x80077E7C,
    // and the position is in place before 0x80077B5C. Variant 6 keeps its x of 900 at +0x7E when
    // the wait ends and afterwards adds the half at +0x64 to that base, not to the current x:
    // 0xFFF0 is -16, giving 884. Adding to the current x would let the actor wander off.
    play({"stage-d-07", 0x80124E74, {self}, {{self.u32(0x10), parent}}},
         {
             {"handler 0x80124FAC sets up",
              running(2),
              {},
              {{resident_80077B38, self, 0x8014C808, 4}},
              only({{phase, 1},
                    {self.u8(0x0B), 16},
                    {self.s16(0x5A), 2560},
                    {self.u8(8), 252},
                    {self.s16(0x88), {24, 80, 0}},
                    {flag_29, 0}})},
             {"placed by the parent",
              {running(2), {phase, 1}, {parent.u8(0x3F), 1}},
              {0x80051D90, sets({{mem.s16(0x1F8000C0), {11, 22, 33}}})},
              {{0x80077E7C, self, with({self.u8(1), 1})},
               {0x80051D90, parent, self + 0x88, 0x1F8000C0},
               {0x80077B5C, self, with({self.s16(0x36), 33})}},
              {{self.s16(0x2E), {11}}, {self.s16(0x32), 22}, {flag_29, 0}}},
             {"handler 0x80125080 sets up",
              running(3),
              {},
              {{resident_80077B38, self, 0x8014C808, 4}},
              only({{phase, 1}, {flag_29, 0}})},
             {"resident_8004DAEC answers 0", {running(3), {phase, 1}}, {}, {{0x8004DAEC, self}}, only({flag_29, 0})},
             {"resident_8004DAEC answers nonzero",
              {running(3), {phase, 1}},
              {0x8004DAEC, 1},
              {0x8004DAEC},
              only({{state, 3}, {flag_29, 0}})},
             {"waits for byte 0x800BF8BC at 255", running(6), {}, {}, only({flag_29, 0})},
             {"byte 0x800BF8BC at 255",
              {running(6), {mem.u8(0x800BF8BC), 255}, {self.u16(0x2E), 900}},
              {},
              {},
              only({{phase, 1}, {self.u8(0), 1}, {self.u16(0x7E), 900}, {flag_29, 0}})},
             {"resident_8007778C answers 0",
              {running(6), {phase, 1}, {self.u16(0x2E), 5}},
              {},
              {resident_8007778C},
              only({flag_29, 0})},
             {"swings",
              {running(6), {phase, 1}, {self.u16(0x7E), 900}, {self.u16(0x64), 0xFFF0}},
              {resident_8007778C, 1},
              {resident_8007778C, {0x80123E9C, self}},
              only({{self.u16(0x2E), 884}, {flag_29, 0}})},
         });
}

// Finishing marks the slot so that it can be held back later: variant 0 in byte 0x800BF9E7,
// variants 1 and 5 in 0x800BF9E8. The spawner tests the same two bytes before it makes an actor.
TEST(SlottedActors, Finish) {
    // The gate's answer is not needed here: the calls behind it are made although no row supplies
    // one.
    const Calls finishing = {
        {resident_8007778C, self}, {0x8004D4C4, 119, 1}, {0x8004B0D8, self}, {0x80074590, 17, 0, 0}};
    // Slot 3 stands for the bit 1 << 3, so 0x81 becomes 0x89 and 0x40 becomes 0x48. Both bytes
    // begin with other bits set, to show that these survive.
    const Values in_finishing = {
        {state, 2}, {self.u8(5), 2}, {self.s16(0x60), 3}, {mem.u8(0x800BF9E7), 0x81}, {mem.u8(0x800BF9E8), 0x40}};
    // Byte +5 lets the finish through at 2 and 3 but not at 1 or 4. Slot 9 would need the bit
    // 0x200, which a byte cannot hold, so 0x40 stays as it is and that slot is never recorded.
    play({"stage-d-07", 0x80124E74, {self}, in_finishing},
         {
             {"not yet", {self.u8(5), 1}, {}, {resident_8007778C}, only()},
             {"nor after", {self.u8(5), 4}, {}, {resident_8007778C}, only()},
             {"variant 0", {}, {}, finishing, only({{state, 3}, {mem.u8(0x800BF9E7), 0x89}})},
             {"variant 5",
              {{variant, 5}, {self.u8(5), 3}},
              {},
              finishing,
              only({{state, 3}, {mem.u8(0x800BF9E8), 0x48}})},
             {"variant 1, a slot beyond the byte",
              {{variant, 1}, {self.s16(0x60), 9}},
              {},
              finishing,
              only({{state, 3}, {mem.u8(0x800BF9E8), 0x40}})},
             {"variant 2 sets no flag bit", {variant, 2}, {}, finishing, only({state, 3})},
             {"handed to resident_8007A624", {state, 3}, {}, {{0x8007A624, self}}, only()},
         });
}

}  // namespace
}  // namespace test
