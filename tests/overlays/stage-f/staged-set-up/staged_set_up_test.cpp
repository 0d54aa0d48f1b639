/*
 * Checks a spawner that allocates an actor and installs its behaviour, and a set-up routine that
 * advances through two gated sub-states. The spawner passes the new record back, or 0 with nothing
 * stored when the allocation fails. The set-up does at most one step a call, and its two closing
 * calls follow whether or not the step went through.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1);
constexpr Address spawn_link_request_actor = 0x80115334, staged_set_up = 0x80115388;
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_80070F00 = 0x80070F00, resident_80040D68 = 0x80040D68,
                  resident_8007101C = 0x8007101C, resident_80041098 = 0x80041098, resident_80070E60 = 0x80070E60,
                  resident_8004190C = 0x8004190C;
constexpr Place sub_state = self.u8(6), set_up_status = self.u8(0x70), progress_800BF9D5 = mem.u8(0x800BF9D5);

TEST(LinkRequestSpawner, InstallsTheLinkRequestBehaviour) {
    // Bit 0x80 is added to what +0x28 already holds: 0x05 becomes 0x85. Starting from 0x05 shows
    // that the low bits survive.
    play({"stage-f-01", spawn_link_request_actor, {}, {}, {{resident_actor_alloc_alt, made}}},
         {
             {.name = "made",
              .given = {made.u8(0x28), 0x05},
              .calls = {{resident_actor_alloc_alt, 0, 3, 1}},
              .holds = only({{made.u32(0x1C), 0x80115174}, {made.u8(2), 1}, {made.u8(0x28), 0x85}}),
              .result = made,
              .accesses = {etc, resident_actor_alloc_alt, store(made.u32(0x1C)), load(made.u8(0x28)), store(made.u8(2)),
                           store(made.u8(0x28), 0x85), etc}},
             {.name = "the allocation fails", .answers = {resident_actor_alloc_alt, 0}, .holds = only(), .result = 0},
         });
}

TEST(LinkRequestSpawner, StageICopyInstallsStageILinkRequestBehaviour) {
    // The same routine in four overlays, with its own behaviour address. It stores +2 before
    // loading +0x28, the reverse of stage F. The bit is set beforehand, so the byte does not
    // change, yet the store is still expected.
    play({"stage-i-01 stage-i-02 stage-i-08 stage-i-10", 0x80109788, {}, {}, {{resident_actor_alloc_alt, made}}},
         {
             {.name = "made",
              .given = {made.u8(0x28), 0x85},
              .calls = {{resident_actor_alloc_alt, 0, 3, 1}},
              .holds = only({{made.u32(0x1C), 0x801095C8}, {made.u8(2), 1}}),
              .result = made,
              .accesses = {etc, resident_actor_alloc_alt, store(made.u32(0x1C)), store(made.u8(2)), load(made.u8(0x28)),
                           store(made.u8(0x28), 0x85), etc}},
             {.name = "the allocation fails", .answers = {resident_actor_alloc_alt, 0}, .holds = only(), .result = 0},
         });
}

TEST(StagedSetUp, TwoGatedSteps) {
    // Appended to the expected calls of a row; the answer of the second one becomes the routine's
    // own result, as the 0x77 below shows.
    const Calls closing{{resident_80070E60, self}, {resident_8004190C, self}};
    // Step one needs 0x800BF9D5 to read exactly 1, and both 0 and 2 hold it. It leaves the status
    // at 2, and step two waits for 255. resident_80041098 is called even when resident_8007101C
    // answers 0, and that answer is held in s0 across the call. Moving on to sub-state 2 takes
    // both a nonzero answer and the 255.
    play({"stage-f-01 stage-f-02", staged_set_up, {self}},
         {
             {"0x800BF9D5 at 2 holds the first step", {progress_800BF9D5, 2}, {}, closing, only()},
             {"0x800BF9D5 at 0 holds it too", {progress_800BF9D5, 0}, {}, closing, only()},
             {"hands the table 0x80132E34 to resident_80040D68",
              {progress_800BF9D5, 1},
              {},
              Calls{{resident_80070F00, self, 0, 0}, {resident_80040D68, self, 0x80132E34}} + closing,
              only({{set_up_status, 2}, {sub_state, 1}})},
             {"over once resident_8007101C answers nonzero and the status reads 255",
              {{sub_state, 1}, {set_up_status, 255}},
              {{resident_8007101C, 0x41}, {resident_8004190C, 0x77}},
              Calls{{resident_8007101C, self, 0}, {resident_80041098, self, with({s0, 0x41})}} + closing,
              only({sub_state, 2}),
              0x77},
             {"the set-up status still at 2",
              {{sub_state, 1}, {set_up_status, 2}},
              {{resident_8007101C, 1}},
              {resident_8007101C, resident_80041098, etc},
              only()},
             {"resident_8007101C answers 0",
              {{sub_state, 1}, {set_up_status, 255}},
              {},
              {resident_8007101C, resident_80041098, etc},
              only()},
             {"later sub-states only close", {sub_state, 7}, {}, closing, only()},
         });
}

}  // namespace
}  // namespace test
