/*
 * Runs the actor's waiting routines on a simulated machine: each row gives memory and the answers
 * of called routines, then the expected calls and memory. The series routine moves through
 * sub_state: 0 counts down, 1 requests children, 2 waits for countdown to reach 0, and 255 raises
 * the trigger itself. Both waiting routines finish by installing a record that depends on the wide
 * test and setting state to 1 or 3. Memory a row does not give reads as 0, and a call without a
 * listed answer returns 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), found_record = record(1);
constexpr Address wait_series = 0x8012A308, wait_for_trigger = 0x8012A7A4, window_test = 0x8012AA74;
constexpr Address resident_80042354 = 0x80042354, resident_80041768 = 0x80041768, wide_test = 0x80130CF8,
                  resident_80040D68 = 0x80040D68, spawn_hopping_child = 0x80127358, resident_8006FB0C = 0x8006FB0C;
// countdown changes meaning with sub_state: a delay in 0, the children still to be requested in 1,
// and in 2 a count that must fall to 0 before the actor goes on.
constexpr Place state = self.u8(5), sub_state = self.u8(6), series_done = self.u8(7), trigger_byte = self.u8(0x2B),
                countdown = self.u16(0x40), next_child_in = self.u16(0x42), phase_marker = self.u8(0xBF),
                byte_70 = self.u8(0x70);
constexpr Place object_gate_byte = mem.u8(0x1F800137), progress_800BF80A = mem.u8(0x800BF80A),
                progress_800BF80B = mem.u8(0x800BF80B);

TEST(ProgressStagedActor, Stage7CountsDownThenStartsASeries) {
    // The count is lowered before it is tested, so 0 becomes 0xFFFF and already counts as run out.
    // The .stores list catches that store, which the following 5 hides in the final memory.
    // next_child_in starts at 0 so that the next call requests a child at once.
    play({"stage-f-01", wait_series, {self}}, {
                                                  {"counting", {countdown, 3}, {}, {}, only({countdown, 2})},
                                                  {.name = "from the set-up's 0 at once",
                                                   .given = {countdown, 0},
                                                   .calls = {{resident_80041768, self, 41, 4}},
                                                   .stores = {{countdown, 0xFFFF},
                                                              {countdown, 5},
                                                              {series_done, 0},
                                                              {next_child_in, 0},
                                                              {phase_marker, 1},
                                                              {sub_state, 1}}},
                                                  {"another sub-state does nothing", {sub_state, 3}, {}, {}, only()},
                                              });
}

TEST(ProgressStagedActor, TriggerInstallsTheRecordThatTheWideTestChooses) {
    const Values triggered = {trigger_byte, 3};
    // object_gate_byte picks the opening call, while the wide test picks the record and the state.
    // In the last row no trigger is given: sub_state 255 stores 3 in trigger_byte itself and takes
    // the same path within that call.
    play({"stage-f-01", wait_series, {self}, triggered},
         {
             {"the wide test answers 0, object_gate_byte clear",
              {},
              {},
              {{resident_80042354, 1, 1}, wide_test, {resident_80040D68, self, 0x801360C4}},
              only({{byte_70, 1}, {state, 3}})},
             {"the wide test answers 1, object_gate_byte set",
              {object_gate_byte, 1},
              {wide_test, 1},
              {{resident_80041768, self, 23, 4}, wide_test, {resident_80040D68, self, 0x80135C34}},
              only({{byte_70, 1}, {state, 1}})},
             {"sub-state 255 triggers itself",
              {{trigger_byte, 0}, {sub_state, 255}},
              {},
              {resident_80042354, wide_test, resident_80040D68},
              only({{trigger_byte, 3}, {byte_70, 1}, {state, 3}})},
         });
}

TEST(ProgressStagedActor, SeriesMakesFiveChildrenSixteenFramesApart) {
    const Values child_series = {{sub_state, 1}, {countdown, 5}};
    // The gap set to 16 reaches 0 sixteen calls later, and the request follows in that same call.
    // The child receives countdown before it is lowered, so the first gets 5 and the last 1. The
    // answer 0x10000 has a zero low halfword and counts as no child, so both counters stay and the
    // next call tries again. A trigger leaves 2 in countdown, equal to the 5 - 3 children made,
    // and installs no record yet.
    play({"stage-f-01", wait_series, {self}, child_series},
         {
             {"first request",
              {next_child_in, 0},
              {spawn_hopping_child, 1},
              {{spawn_hopping_child, self, 5}},
              only({{countdown, 4}, {next_child_in, 16}})},
             {"no child made",
              {next_child_in, 0},
              {spawn_hopping_child, 0x10000},
              {spawn_hopping_child},
              only({{next_child_in, 0}})},
             {"between children", {next_child_in, 9}, {}, {}, only({next_child_in, 8})},
             {"the last child",
              {{countdown, 1}, {next_child_in, 1}},
              {spawn_hopping_child, 1},
              {{spawn_hopping_child, self, 1}},
              only({{countdown, 0}, {next_child_in, 0}, {phase_marker, 2}, {series_done, 1}})},
             {"series over", {series_done, 1}, {}, {}, only()},
             {"trigger after two children",
              {{countdown, 3}, {next_child_in, 5}, {trigger_byte, 3}},
              {},
              {{resident_80042354, 1, 1}},
              only({{next_child_in, 4}, {phase_marker, 3}, {sub_state, 2}, {countdown, 2}})},
         });
}

TEST(ProgressStagedActor, SubState2WaitsForTheCountToReachZero) {
    // At 2 the routine changes nothing, so the count has to be lowered from elsewhere. At 0 it
    // sets sub_state 255, which makes the next call trigger itself.
    play({"stage-f-01", wait_series, {self}, {sub_state, 2}},
         {
             {"children left", {countdown, 2}, {}, {}, only()},
             {"the count at 0", {phase_marker, 3}, {}, {}, only({{phase_marker, 0}, {sub_state, 255}})},
         });
}

TEST(ProgressStagedActor, OtherStagesWaitForTrigger3OrTrigger2InTheWindow) {
    const Values in_window = {{trigger_byte, 2}, {progress_800BF80A, 1}, {progress_800BF80B, 66}};
    // Trigger 2 needs progress_800BF80A set before window_test is called at all, and then a
    // nonzero answer from it. The answer of resident_8006FB0C is stored at 0x800BF844 even when it
    // is 0, but +0x5E is cleared just for a found record.
    play({"stage-f-01", wait_for_trigger, {self}},
         {
             {"nothing", {trigger_byte, 1}, {}, {}, only()},
             {"triggered, the wide test answers 0",
              {trigger_byte, 3},
              {},
              {wide_test, {resident_80040D68, self, 0x801360BC}},
              only({{byte_70, 1}, {state, 3}})},
             {"triggered, the wide test answers 1",
              {trigger_byte, 3},
              {wide_test, 1},
              {wide_test, {resident_80040D68, self, 0x80135C2C}},
              only({{byte_70, 1}, {state, 1}})},
             {"trigger 2 with progress_800BF80A clear", {{trigger_byte, 2}, {progress_800BF80B, 66}}, {}, {}, only()},
             {"trigger 2, progress_800BF80B outside the window",
              in_window + Values{progress_800BF80B, 69},
              {},
              {{window_test, self}},
              only()},
             {"trigger 2 in the window, the wide test answers 0",
              in_window,
              {{window_test, 1}, {resident_8006FB0C, found_record}},
              {window_test, {resident_8006FB0C, self, 66}, wide_test, {resident_80040D68, self, 0x801360BC}},
              only({{mem.u32(0x800BF844), found_record}, {found_record.u8(0x5E), 0}, {byte_70, 1}, {state, 3}})},
             {"trigger 2 in the window, the wide test answers 1, no record",
              in_window,
              {{window_test, 1}, {wide_test, 1}},
              {window_test, resident_8006FB0C, wide_test, {resident_80040D68, self, 0x80135BCC}},
              only({{mem.u32(0x800BF844), 0}, {byte_70, 1}, {state, 1}})},
         });
}

TEST(ProgressStagedActor, WindowRunsFromSixtyFourToSixtyEight) {
    const Values filled = {{self.u16(0x60), 7}, {self.u8(0x5E), 2}};
    // Both ends, 64 and 68, belong to the window. Outside it +0x60 becomes 0xFFFF and the wide
    // test is not asked. The 2 filled in at +0x5E shows that the byte changes to 8 when the wide
    // test answers 1 and otherwise stays.
    play({"stage-f-01", window_test, {self}, filled},
         {
             {"63", {progress_800BF80B, 63}, {}, {}, only({self.u16(0x60), 0xFFFF}), 0},
             {"64", {progress_800BF80B, 64}, {}, {wide_test}, only({self.u16(0x60), 64}), 1},
             {"68, the wide test answers 1",
              {progress_800BF80B, 68},
              {wide_test, 1},
              {wide_test},
              only({{self.u16(0x60), 68}, {self.u8(0x5E), 8}}),
              1},
             {"69", {progress_800BF80B, 69}, {}, {}, only({self.u16(0x60), 0xFFFF}), 0},
             {"200", {progress_800BF80B, 200}, {}, {}, only({self.u16(0x60), 0xFFFF}), 0},
         });
}

}  // namespace
}  // namespace test
