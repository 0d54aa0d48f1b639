// The two glides that open the closing sequence, with the position copied into the record at 0x800E8008.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Checks two consecutive glides, the first ending in driver sub state 1 and the second in 2. Both
// turn the distance to a target into per-frame speeds, count the timer at +0x40 down and refresh
// the record at 0x800E8008 from the actor. The first waits for bit 0x80 of 0x800BF9C9 before
// gliding, and the second takes its target from a table and holds for a while after arriving.
constexpr Address wait_and_glide_phase = 0x801251F4, table_point_glide = 0x80125560, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_atan2 = 0x80085690;
constexpr Record record_800E8008{0x800E8008};
constexpr Place glide_timer = self.u16(0x40), timer = self.u16(0x40), glide_speed_x = self.s16(0x4E),
                glide_speed_y = self.s16(0x50), glide_speed_z = self.s16(0x52), fine_x = self.s32(0x2C),
                fine_y = self.s32(0x30), fine_z = self.s32(0x34), progress_800BF9C9 = mem.u8(0x800BF9C9),
                progress_800BF854 = mem.s32(0x800BF854), main_byte_1EC = mem.u8(0x800E806C);

// The fine positions are 16.16 values, so these are the whole coordinates 100, 200 and 300 that
// the record receives. The -900 is stored negated, as 900, and byte 1 starts at 1 so that its
// clearing shows.
const Values placed{
    {fine_x, 0x00640000}, {fine_y, 0x00C80000}, {fine_z, 0x012C0000}, {mem.s16(0x1F8000EE), -900}, {self.u8(1), 1}};
// The two parameters are the halves that differ by caller and by the word at 0x800BF854; the other
// values follow from the placement above.
Values record_800E8008_values(int half_6E, int half_70) {
    return {{record_800E8008.u16(0x3A), 100},
            {record_800E8008.u16(0x3E), 200},
            {record_800E8008.u16(0x42), 300},
            {record_800E8008.s16(0x6C), 900},
            {record_800E8008.s16(0x6E), half_6E},
            {record_800E8008.s16(0x70), half_70},
            {self.u8(1), 0}};
}

TEST(PhaseObjectGlides, WaitAndGlideMovesOnceWaitsAndGlidesToItsPoint) {
    // The target (93, 250, 400) is -7, 50 and 100 away. Speeds are those distances times 16
    // divided by 10 frames, truncated toward zero: -112 / 10 gives -11, then 80 and 160. Each
    // frame adds speed * 4096, so a speed of 16 is one whole unit. The timer is decremented before
    // the zero test, so a timer of 0 wraps and the glide goes on. Its end clears bit 0x80 of
    // 0x800BF9C9, turning 0x81 into 1.
    play({"stage-z-01",
          wait_and_glide_phase,
          {self},
          placed + Values{{self.s16(0x6E), {93, 250, 400}}},
          {{resident_sin, 0}, {resident_cos, 4096}, {resident_atan2, 0x123}}},
         {{"step 0, one flight move",
           {{self.s16(0x44), 16}, {self.s16(0x48), 1}},
           {},
           {{resident_sin, 0, 1}, {resident_cos, 0}, {resident_atan2, 0, 4096}},
           {{step_06, 1}, {fine_x, 0x00640000 + 4096}, {self.u16(0x56), 0x123}}},
          {"step 0 in flight mode 8", {self.u8(0x46), 8}, {}, {resident_sin, resident_cos}, {self.u16(0x56), 0}},
          {.name = "waits", .given = {step_06, 1}, .holds = only(record_800E8008_values(288, 512))},
          {.name = "waits, the word 0x800BF854 at 3",
           .given = {{step_06, 1}, {progress_800BF854, 3}},
           .holds = {record_800E8008.s16(0x70), -512}},
          {.name = "the glide's set-up",
           .given = {{step_06, 1}, {progress_800BF9C9, 0x80}, {progress_800BF854, 2}},
           .holds = Values{{step_06, 2},
                           {main_byte_1EC, 17},
                           {glide_timer, 10},
                           {glide_speed_x, -11},
                           {glide_speed_y, 80},
                           {glide_speed_z, 160}}
                    + record_800E8008_values(288, 512)},
          {.name = "glides",
           .given = {{step_06, 2},
                     {glide_timer, 5},
                     {glide_speed_x, -11},
                     {glide_speed_y, 80},
                     {glide_speed_z, 160},
                     {frame_counter, 1}},
           .holds = {{glide_timer, 4},
                     {fine_x, 0x00640000 - 11 * 4096},
                     {fine_y, 0x00C80000 + 80 * 4096},
                     {fine_z, 0x012C0000 + 160 * 4096}}},
          {"glides with a resident_80074590 call",
           {{step_06, 2}, {glide_timer, 5}, {frame_counter, 16}},
           {},
           {{resident_80074590, 147, 0, 0}}},
          {.name = "the glide ends",
           .given = {{step_06, 2}, {glide_timer, 1}, {driver_sub_state, 0}, {progress_800BF9C9, 0x81}},
           .holds = {{glide_timer, 0}, {step_06, 0}, {driver_sub_state, 1}, {progress_800BF9C9, 1}}},
          {.name = "the glide timer wrapping from 0",
           .given = {{step_06, 2}, {glide_timer, 0}},
           .holds = {{glide_timer, 0xFFFF}, {step_06, 2}}},
          {.name = "beyond its steps", .given = {step_06, 3}, .calls = {}, .holds = only()}});
}

TEST(PhaseObjectGlides, TablePointGlideGlidesToATablePointAndHolds) {
    // Three halves make a 6-byte entry, so offset 12 is entry 2, matching the word 2 set at
    // 0x800BF854.
    const Values table{{mem.u16(0x8013EE74 + 12), {543, 425, 300}}};
    // The stored target (93, 200, 300) is the table entry less 450 in x and 225 in y. Only x
    // differs from the placement: -7 * 16 / 45 truncates to -2. At the end of the glide the same
    // timer is reloaded with 10 for the hold, during which x stays put. Beyond the last step the
    // record is still written and the call on frame 8 still made, unlike in the first glide, which
    // then does nothing.
    play({"stage-z-01", table_point_glide, {self}, placed + table + Values{{progress_800BF854, 2}, {frame_counter, 1}}},
         {{.name = "the glide's set-up",
           .given = {},
           .holds = Values{{step_06, 1},
                           {self.s16(0x7A), {93, 200, 300}},
                           {timer, 45},
                           {glide_speed_x, -2},
                           {glide_speed_y, 0},
                           {glide_speed_z, 0}}
                    + record_800E8008_values(128, 0)},
          {.name = "glides",
           .given = {{step_06, 1}, {timer, 45}, {glide_speed_x, 16}},
           .holds = {{timer, 44}, {fine_x, 0x00640000 + 16 * 4096}}},
          {.name = "the glide ends in the hold",
           .given = {{step_06, 1}, {timer, 1}},
           .holds = {{timer, 10}, {step_06, 2}}},
          {.name = "holds",
           .given = {{step_06, 2}, {timer, 2}},
           .holds = {{timer, 1}, {step_06, 2}, {fine_x, 0x00640000}}},
          {.name = "the hold ends",
           .given = {{step_06, 2}, {timer, 1}, {driver_sub_state, 1}},
           .holds = {{step_06, 0}, {driver_sub_state, 2}}},
          {"with a resident_80074590 call", {frame_counter, 8}, {}, {{resident_80074590, 147, 0, 0}}},
          {"beyond its steps",
           {{step_06, 3}, {frame_counter, 8}},
           {},
           {{resident_80074590, 147, 0, 0}},
           only(record_800E8008_values(128, 0))}});
}

}  // namespace
}  // namespace test::phase_object
