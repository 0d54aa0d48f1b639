/*
 * Checks three routines of one overlay: a toggle that follows a level byte across 25, a four-step
 * cycle that runs a sequence, waits and reports once, and a child actor that rides on its parent's
 * block and then leaps to a landing point. The child copies its kind and landing point at setup,
 * follows the block until the parent's +0x2B reaches 2, saves its position as the start of the
 * leap, and leaves main state 1 on contact or at the end. Each routine keeps its progress in the
 * record, so the rows can enter at any step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), block = record(2);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8007ADDC = 0x8007ADDC,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_80084470 = 0x80084470, resident_cos = 0x80083F50,
                  resident_8003116C = 0x8003116C, scan_for_record_contact = 0x80110DE8, resident_80022F04 = 0x80022F04,
                  resident_80077E7C = 0x80077E7C, resident_8007A624 = 0x8007A624, driver_param_table = 0x8014E4EC;
// The toggle keeps its state in byte +7 and the cycle in byte +6, so the two do not disturb each
// other on one record. The marker at +0x70 tells the cycle that its sequence has ended.
constexpr Place toggle_level = mem.u8(0x1F800207), side = self.u8(7), cycle_step = self.u8(6),
                sequence_marker = self.u8(0x70);

// The result follows the level and not the side: a refusal, which is any nonzero answer such as 3,
// leaves the side at 0 and still returns 1. That leaves the flip to be tried again on the next
// call. With a side other than 0 or 1 no result is set, so the caller gets whatever a1 held.
TEST(ThresholdToggle, FlipsItsSideAs25IsCrossed) {
    play({"stage-d-02", 0x801231E0, {self}},
         {
             {"below 25", {toggle_level, 24}, {}, {}, only(), 0},
             {"flips to 1 at 25",
              {toggle_level, 25},
              {},
              {{resident_800519E0, self, 18, 0, 0x8014C02C}, {resident_80077C40, self, driver_param_table, 15}},
              only({side, 1}),
              1},
             {"refused", {toggle_level, 25}, {{resident_800519E0, 3}}, {resident_800519E0}, only(), 1},
             {"0xFF at 0x800BF8F6 picks resident_80077C40 4",
              {{toggle_level, 25}, {mem.u8(0x800BF8F6), 0xFF}},
              {},
              {resident_800519E0, {resident_80077C40, self, driver_param_table, 4}},
              only({side, 1}),
              1},
             {"stays 1 at 25", {{side, 1}, {toggle_level, 25}}, {}, {}, only(), 1},
             {"flips back to 0 below 25",
              {{side, 1}, {toggle_level, 24}},
              {},
              {{resident_8007ADDC, self}},
              only({side, 0}),
              0},
             {"another side answers what a1 held", {{side, 5}, {a1, 0x1234}}, {}, {}, only(), 0x1234},
         });
}

// Step 1 reads the marker after resident_80041098 has run, so an end mark of 0xFF written by that
// call counts at once, while 0xFE keeps the sequence going. The new step is stored before the
// calls in steps 0 and 2, as the with checks show. Step 2 needs exactly 0xFFFF; 0xFFFE still
// waits. Step 3 returns 1 and goes back to 0, so the next call starts a new cycle.
TEST(SequenceCycle, RunsWaitsAndReportsOnce) {
    constexpr Place progress_800BF830 = mem.u16(0x800BF830);
    play({"stage-d-02", 0x801232DC, {self}},
         {
             {"starts",
              {mem.u8(0x800BF9EB), 5},
              {},
              {{resident_object_set_state_table, self, driver_param_table, 0x80149794, with({cycle_step, 1})}},
              only({{cycle_step, 1}, {sequence_marker, 1}, {mem.u8(0x800BF9EB), 0}}),
              0},
             {"runs the sequence",
              {{cycle_step, 1}, {sequence_marker, 0xFE}},
              {},
              {{resident_80041098, self}},
              only(),
              0},
             {"the sequence has ended",
              {cycle_step, 1},
              {{resident_80041098, sets({sequence_marker, 0xFF})}},
              {resident_80041098},
              only({{sequence_marker, 0xFF}, {cycle_step, 2}}),
              0},
             {"waits", {{cycle_step, 2}, {progress_800BF830, 0xFFFE}}, {}, {}, only(), 0},
             {"0xFFFF ends the wait",
              {{cycle_step, 2}, {progress_800BF830, 0xFFFF}},
              {},
              {{resident_80042310, with({{cycle_step, 3}, {mem.u8(0x800BF9DD), 1}})}},
              only({{cycle_step, 3}, {mem.u8(0x800BF9DD), 1}}),
              0},
             {"reports", {cycle_step, 3}, {}, {}, only({cycle_step, 0}), 1},
             {"no such step", {cycle_step, 4}, {}, {}, only(), 0},
         });
}

// Main state 1 covers both the ride (sub-states 0 and 1) and the leap (sub-state 2). Phase belongs
// to the leap and the countdown to the ride.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), phase = self.s16(0x40),
                ride_countdown = self.s16(0x64);
// Both vectors lie in the routine's 56-byte stack frame. The offset goes into resident_80084470 as
// halfwords and the turned result comes back as words.
constexpr Record offset = frame(56) + 16, turned = frame(56) + 24;
// The child reaches the block through its parent, so both pointers must be set before a riding row
// runs.
const Values riding_on = {
    {self.u32(0x10), parent}, {parent.u8(8), 2}, {parent.u32(0xC4), block}, {main_state, 1}, {parent.u8(3), 2}};

// The parent's index is read as a signed byte, and the -1 here picks the pair at 0x80149898. Its
// values become the landing x at +0x88 and z at +0x8C. The countdown of 20 is the length of the
// ride's slide along the block.
TEST(LeapingChild, SetsUpWithItsLandingPoint) {
    play({"stage-d-02", 0x801234A4, {self}, {{self.u32(0x10), parent}, {parent.s8(0x46), -1}}},
         {{"by its parent's kind and index",
           {{parent.u8(3), 2}, {mem.u16(0x80149898), {300, 400}}},
           {},
           {},
           only({{self.u8(0xB), 32},
                 {self.u32(0x18), 0x8013D454},
                 {self.u8(0), 2},
                 {self.s16(0x80), {100, 200, 80, 160}},
                 {main_state, 1},
                 {self.u8(3), 2},
                 {self.s16(0x88), 300},
                 {self.s16(0x8C), 400},
                 {ride_countdown, 20}})}});
}

// The offset slides from (0, -146, 27) at count 20 to (0, 25, -163) at count 0. Half way, at 10, y
// is -60.5 cut to -60 and z is -68. A negative count such as -3 uses the end point and is not
// counted down further.
TEST(LeapingChild, RidesItsParentsBlock) {
    // The position is the turned offset plus the block's position, cut to 16 bits: 0x10000 + 2 is
    // stored as 2, and 0x20000 - 5 as -5. The angle at +0x56 is the scratchpad value negated, so
    // 0x100 gives 0xFF00. The wobble angle at +0x42 goes to the cosine before it grows by 409, and
    // it is sign-extended, so 0x9000 arrives as 0xFFFF9000. Sub-state 2 is entered with the
    // current position saved at +0x48, which the leap then uses as its start.
    play({"stage-d-02",
          0x801234A4,
          {self},
          riding_on + Values{{mem.u16(0x1F8000F2), 0x100}, {ride_countdown, 20}},
          {{resident_cos, 4096}}},
         {
             {"at the start of the ride, noting the parent's +0x2B",
              {{parent.u8(0x2B), 1}, {block.s32(0x2C), {0x10000, -5, 7}}},
              {{resident_80084470, sets({turned.s32(0), {2, 0x20000, -7}})}},
              {{resident_80084470, block + 0x18, offset, turned, with({offset.s16(0), {0, -146, 27}})},
               {resident_cos, 0},
               {resident_80077E7C, self}},
              only({{sub_state, 1},
                    {self.u16(0x56), 0xFF00},
                    {self.s16(0x2E), 2},
                    {self.s16(0x32), -5},
                    {self.s16(0x36), 0},
                    {ride_countdown, 19},
                    {self.s16(0x62), 12 + 16},
                    {self.u16(0x42), 409},
                    {self.u8(1), 1}})},
             {"half way",
              {ride_countdown, 10},
              {},
              {{resident_80084470, block + 0x18, offset, turned, with({offset.s16(0), {0, -60, -68}})}, etc}},
             {"below the end keeps its count",
              {ride_countdown, -3},
              {},
              {{resident_80084470, block + 0x18, offset, turned, with({offset.s16(0), {0, 25, -163}})}, etc},
              {{ride_countdown, -3}}},
             {.name = "counts down the count that it tested",
              .accesses = {etc, store(self.u16(0x36)), load(ride_countdown, 20), store(ride_countdown, 19), etc}},
             {"the turn value grows by 12 only below 257",
              {self.s16(0x62), 257},
              {},
              {resident_80084470, resident_cos, resident_80077E7C},
              {{self.s16(0x62), 257 + 16}}},
             {"hands the wobble on signed",
              {self.u16(0x42), 0x9000},
              {},
              {resident_80084470, {resident_cos, 0xFFFF9000}, resident_80077E7C}},
             {"sets off once the parent's +0x2B reaches 2",
              {{sub_state, 1}, {parent.u8(0x2B), 2}},
              {{resident_80084470, sets({turned.s32(0), {5, 6, 7}})}},
              {resident_80084470, resident_cos, resident_80077E7C},
              {{sub_state, 2}, {self.s16(0x48), {5, 6, 7}}}},
         });
}

// Phase normally grows by 768 per call but only by 256 at 8192, which slows the top of the leap.
// At 25000 the next step gives 25768, past the end at 25600, and the child lands exactly on x 1000
// and z 2000.
TEST(LeapingChild, Leaps) {
    const Values leaping =
        riding_on
        + Values{{sub_state, 2}, {self.s16(0x48), {0, 100, 0}}, {self.s16(0x88), 1000}, {self.s16(0x8C), 2000}};
    // At phase 8192 the child first scans for record contacts and tests the main actor only if
    // that scan answers 0. A hit keeps the phase at 8192 but still stores the new position, 780 in
    // x. The effect call then receives a copy of the position on the stack, with the halfwords at
    // +18, +22 and +26 matching +0x2E, +0x32 and +0x36 of the record. Both ways out go straight to
    // main state 3, because the resident_8003116C call has already been made.
    play({"stage-d-02", 0x801234A4, {self}, leaping, {{resident_cos, 4096}}},
         {
             {"from the start",
              {},
              {},
              {{resident_cos, 0}, {resident_80077E7C, self}},
              only({{phase, 768},
                    {self.u16(0x42), 409},
                    {self.s16(0x62), 16},
                    {self.s16(0x60), 0},
                    {self.s16(0x2E), 61},
                    {self.s16(0x32), 75},
                    {self.s16(0x36), 123},
                    {self.u8(1), 1}})},
             {"slowly over the top",
              {phase, 8192},
              {{scan_for_record_contact, 0}, {resident_80022F04, 0}},
              {resident_cos, {scan_for_record_contact, self}, {resident_80022F04, 0x800E7E80, self}, resident_80077E7C},
              {{phase, 8448}, {self.s16(0x60), 0}}},
             {"the leap ends at 25600",
              {phase, 25000},
              {},
              {resident_cos, {resident_8003116C, 263, self + 0x2C, -60}, resident_80077E7C},
              {{main_state, 3},
               {phase, 25768},
               {self.s16(0x60), 5},
               {self.s16(0x2E), 1000},
               {self.s16(0x32), 776},
               {self.s16(0x36), 2000}}},
             {"a contact with the main actor",
              {phase, 8192},
              {{resident_80022F04, 1}},
              {resident_cos,
               scan_for_record_contact,
               resident_80022F04,
               {resident_8003116C, 259, frame(56) + 16, -4,
                with({{frame(56).s16(18), 780}, {frame(56).s16(22), -100}, {frame(56).s16(26), 1560}})},
               resident_80077E7C},
              {{main_state, 3}, {phase, 8192}, {self.s16(0x2E), 780}}},
             {"no main actor test while func_80110DE8 answers nonzero",
              {phase, 8192},
              {{scan_for_record_contact, 1}},
              {resident_cos, scan_for_record_contact, resident_80077E7C},
              {{phase, 8448}}},
             {"hands the wobble on signed",
              {self.u16(0x42), 0x8000},
              {},
              {{resident_cos, 0xFFFF8000}, resident_80077E7C}},
             {"kind 1 skips the call at +0x2A 4", {{self.u8(3), 1}, {mem.u8(0x800E7EAA), 4}}, {}, {resident_cos}, {}},
         });
}

// Main state 2 makes the same resident_8003116C call as a contact does, again with a stack copy of
// the position, and then ends the record in the same call. Main state 3 skips that call, so a
// child that ended its leap does not make it twice.
TEST(LeapingChild, Ends) {
    play({"stage-d-02", 0x801234A4, {self}},
         {
             {"after a last resident_8003116C call",
              {{main_state, 2}, {self.s16(0x2E), {7, 0, 8, 0, 9}}},
              {},
              {{resident_8003116C, 259, frame(56) + 16, -4, with({frame(56).s16(18), {7, 0, 8, 0, 9}})},
               {resident_8007A624, self}},
              only()},
             {"state 3 hands it to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"no such state", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
