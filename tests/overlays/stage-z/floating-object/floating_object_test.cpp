/*
 * Checks an object made of three parts through its outer routine at 0x8012D340 and its sub-state
 * routine at 0x8012D0C8. The outer one builds the parts, then calls the inner one while the object
 * is enabled, and clears the touch byte +0x2B afterwards. The inner one works out a travel, moves
 * until touched, then steps the third part through a short sequence. Part addresses live in the
 * record from +0xC0, so the word at +0xC8 must hold part 2 before the inner routine is run by
 * itself.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
Record part(int i) { return record(1 + i); }

// countdown is used twice: as the length of the travel and later as the wait between steps.
// Starting the sequence loads it afresh with 2, so what is left of the travel doesn't matter.
constexpr Place main_state = self.u8(4), sub_state_05 = self.u8(5), step_sequence_state = self.u8(7),
                countdown = self.u16(0x40), step_counter = self.s16(0x0E), travel_speed = self.s16(0x4A),
                enabled = self.s16(0x60);
constexpr Place level = mem.u8(0x800BF9CA), progress_800BF9C3 = mem.u8(0x800BF9C3),
                object_stack_count = mem.s16(0x800ED098);
constexpr Address resident_80051B04 = 0x80051B04;

// Three free entries are needed. With two, no part is taken and main_state goes straight to 3, the
// state that hands the record to resident_8007A624.
TEST(FloatingObject, SetsItselfUp) {
    Values table;
    // Table entries are five halfwords, hence the stride of 10 bytes. The values depend on i so
    // that a read from the wrong entry shows up.
    for (int i = 0; i < 3; ++i)
        table = table + Values{{mem.s16(0x8013F1E8 + 10 * i), {-1, 10 * i, 10 * i + 1, 10 * i + 2, 50 + i}}};
    Values built{{self.u8(8), {3, 3}}, {self.u8(0x0D), 4}, {self.s16(0xB8), {4096, 4096, 4096}},
                 {self.u8(0x0B), 0},   {main_state, 1},    {self.s16(0x80), {32, 64, 120, 240}}};
    Calls made;
    for (int i = 0; i < 3; ++i) {
        // The entry isn't copied in order: its first halfword, -1, lands at +6 of the part, behind
        // the next three. For part 1 that gives 10, 11, 12, -1.
        built = built
                + Values{{self.u32(0xC0 + 4 * i), part(i)},
                         {part(i).s16(0), {10 * i, 10 * i + 1, 10 * i + 2, -1, 0, 0, 0}},
                         {part(i).s16(0x38), {4096, 4096, 4096}},
                         {part(i).u8(0x3F), 24}};
        // The fifth halfword goes to no part field checked here; it is passed on as the last
        // argument, 50 to 52. Taking and finishing alternate, so a part is complete before the
        // next one is requested.
        made = made + Calls{0x8007AAE8, {resident_80051B04, part(i), 12, 50 + i}};
    }
    // Starting +0x32 at 100 makes both outcomes visible: with bit 0x80 set it stays as it is and
    // the object is enabled, with the bit clear it becomes 740 and enabled isn't touched.
    play({"stage-z-02",
          0x8012D340,
          {self},
          table + Values{{object_stack_count, 3}, {self.s16(0x32), 100}},
          {0x8007AAE8, {part(0), part(1), part(2)}}},
         {{"object_stack_count below 3", {object_stack_count, 2}, {}, {}, only({main_state, 3})},
          {"bit 0x80 of 0x800BF9C3 set",
           {progress_800BF9C3, 0x80},
           {},
           made,
           only({built, {self.u8(0), 1}, {enabled, 1}})},
          {"bit 0x80 clear", {}, {}, made, only(built + Values{{self.s16(0x32), 740}})}});
}

// The first store into a new part takes the part's address from the record, as every later one does.
TEST(FloatingObject, ReadsEachPartsAddressAfreshBeforeFillingIt) {
    // Address 0x8013F1F0 is the first table entry plus 8, its fifth halfword. It is read after the
    // part's fields are filled and its address has been loaded again, right before the call that
    // uses both.
    play({"stage-z-02",
          0x8012D340,
          {self},
          {{object_stack_count, 3}, {mem.s16(0x8013F1E8), -1}},
          {0x8007AAE8, {part(0), part(1), part(2)}}},
         {
             {.name = "part 0",
              .accesses = {etc, 0x8007AAE8, store(self.u32(0xC0), part(0)), etc, load(self.u32(0xC0), part(0)), etc,
                           store(part(0).s16(6), -1), etc}},
             {.name = "the part filled before resident_80051B04",
              .accesses = {etc,
                           store(part(0).s16(0x3C), 4096),
                           load(self.u32(0xC0), part(0)),
                           load(mem.s16(0x8013F1F0)),
                           {resident_80051B04, part(0), 12},
                           etc}},
         });
}

// enabled has to be exactly 1; with 2 the two frame calls still follow but the inner routine is
// skipped. Because +0x2B is cleared after the inner call, a touch can be seen there once before it
// is gone.
TEST(FloatingObject, RunsItsSubStateRoutineOnlyWhileEnabledAndIsReleased) {
    const Calls run_frame_calls{{0x80077EBC, self}, {0x80051844, self}};
    play({"stage-z-02", 0x8012D340, {self}, {{main_state, 1}, {mem.u32(0x800BF858), 1}, {self.u8(0x2B), 1}}},
         {{"enabled",
           {enabled, 1},
           {},
           Calls{{0x8012D0C8, self}} + run_frame_calls,
           only({{self.u8(1), 1}, {self.u8(0x2B), 0}})},
          {"not enabled", {enabled, 2}, {}, run_frame_calls, only({{self.u8(1), 1}, {self.u8(0x2B), 0}})},
          {"progress word 0x800BF858 at 0", {mem.u32(0x800BF858), 0}, {}, run_frame_calls, {{self.u8(0), 2}}},
          {"released through resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
          {"idle", {main_state, 2}, {}, {}, only()}});
}

// Frames are distance * 256 / speed: 360 * 256 / 1536 is 60, and 480 * 256 / 2560 is 48. At level
// 125 the speed wraps to 0 and the expected quotient is 0xFFFF; times 15, cut to 16 bits, that
// leaves 0xFFF1 in countdown. Level 0 skips the calculation but still enters sub-state 1.
TEST(FloatingObject, WorksOutItsTravel) {
    // Timer factors are 4 bytes apart and indexed by level, so level 1 reads 11 at 0x8013F21C and
    // 60 * 11 gives 660. The index stops at 5, which is why level 7 multiplies by 15.
    const Values timers{{mem.u16(0x8013F218), {10, 0, 11, 0, 12, 0, 13, 0, 14, 0, 15}}, {self.u32(0xC8), part(2)}};
    const Calls call_with_6{{resident_80051B04, part(2), 12, 6}};
    play({"stage-z-02", 0x8012D0C8, {self}, timers},
         {{.name = "the timer factor is read after the travel frames are stored",
           .given = {{level, 1}, {self.u8(3), 3}},
           .accesses = {etc, store(self.u16(0x64), 60), load(mem.u16(0x8013F21C)), load(self.u16(0x64)),
                        store(countdown, 660), etc}},
          {"distance 360, level 1",
           {{level, 1}, {self.u8(3), 3}},
           {},
           call_with_6,
           only({{sub_state_05, 1},
                 {travel_speed, 1536},
                 {self.s16(0x62), 360},
                 {self.s16(0x42), 0},
                 {step_counter, 0},
                 {self.u8(0x47), 1},
                 {self.u16(0x64), 60},
                 {countdown, 660},
                 {self.u8(0x5E), 1}})},
          {"distance 480, level 2",
           {{level, 2}, {self.u8(3), 2}},
           {},
           call_with_6,
           {{travel_speed, 2560}, {self.s16(0x62), 480}, {self.u16(0x64), 48}, {countdown, 48 * 12}}},
          {"level 7 takes the timer factor of entry 5",
           {{level, 7}, {self.u8(3), 4}},
           {},
           call_with_6,
           {{travel_speed, 5120}, {self.u16(0x64), 24}, {countdown, 24 * 15}}},
          {"a travel speed of 0",
           {{level, 125}, {self.u8(3), 4}},
           {},
           call_with_6,
           {{travel_speed, 0}, {self.u16(0x64), 0xFFFF}, {countdown, u16(0xFFFF * 15)}}},
          {"level 0", {level, 0}, {}, call_with_6, only({{sub_state_05, 1}, {self.u8(0x5E), 1}})}});
}

// A touch replaces the travel calls for that pass and resets step_sequence_state, so sub-state 2
// begins at its start. Each step then takes two calls: countdown 2 becomes 1, then 0 triggers the
// next value, 70, 71 or 72 by step_counter. The third step leaves both counters at 0 and the state
// at 2.
TEST(FloatingObject, IsTouchedAndSteps) {
    play({"stage-z-02",
          0x8012D0C8,
          {self},
          {{sub_state_05, 1},
           {level, 1},
           {self.u8(3), 3},
           {self.u32(0xC8), part(2)},
           {mem.s16(0x8013F208), {70, 71, 72}}}},
         {{"travels", {}, {}, {{0x8012C978, self}, {0x8012CA78, self}}, only()},
          {"level 0: nothing moves", {level, 0}, {}, {}, only()},
          {"touched",
           {{self.u8(0x2B), 1}, {self.u8(6), 4}, {step_sequence_state, 4}},
           {},
           {{0x80074590, 133, 0, 0}},
           only({{sub_state_05, 2},
                 {self.u8(0), 2},
                 {self.u8(6), 0},
                 {step_sequence_state, 0},
                 {mem.u32(0x800BF854), 3}})},
          {"starts stepping",
           {{sub_state_05, 2}, {self.u8(0x5E), 1}},
           {},
           {{0x8012CE34, self}},
           only({{step_sequence_state, 1}, {countdown, 2}, {self.u8(0x5E), 0}})},
          {"counts down",
           {{sub_state_05, 2}, {step_sequence_state, 1}, {countdown, 2}},
           {},
           {0x8012CE34},
           only({countdown, 1})},
          {"steps",
           {{sub_state_05, 2}, {step_sequence_state, 1}, {countdown, 1}, {step_counter, 1}},
           {},
           {0x8012CE34, {resident_80051B04, part(2), 12, 71}},
           only({{countdown, 2}, {step_counter, 2}})},
          {"the third step ends the sequence",
           {{sub_state_05, 2}, {step_sequence_state, 1}, {countdown, 1}, {step_counter, 2}},
           {},
           {0x8012CE34, {resident_80051B04, part(2), 12, 72}},
           only({{countdown, 0}, {step_counter, 0}, {step_sequence_state, 2}})}});
    // Calls the stepping routine directly: the same table and countdown apply, but 0x8012CE34
    // isn't called. This also covers the first value, 70, which the cases above don't reach.
    play({"stage-z-02", 0x8012D5B8, {self}, {{self.u32(0xC8), part(2)}, {mem.s16(0x8013F208), {70, 71, 72}}}},
         {{"alone",
           {{step_sequence_state, 1}, {countdown, 1}},
           {},
           {{resident_80051B04, part(2), 12, 70}},
           only({{countdown, 2}, {step_counter, 1}})}});
}

}  // namespace
}  // namespace test
