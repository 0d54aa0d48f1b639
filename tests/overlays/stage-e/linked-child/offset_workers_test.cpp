/*
 * Checks the worker that moves a child's offset between -1024 and 0, along with the rise and shake
 * routines it relies on. Sub-state 0 moves the offset by the parent's +0x4A and +0x46; it leads to
 * a rise in 1 or a shake in 2, both of which end in the wait of 3, and the wait returns to 0. A
 * common tail turns the request flag and counter into occasional calls to resident_80074590. The
 * rise and the shake are also played alone, where their answer of 1 means finished.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked_record = record(2);
constexpr Address resident_80074590 = 0x80074590, rise_worker = 0x8012757C;
constexpr Place sub_state = self.u8(6), step = self.u8(7), shake_countdown = self.s16(0x42),
                rise_speed = self.s16(0x44), offset = self.s16(0x58), request_counter = self.s16(0x60),
                request_flag = self.u8(0xBF), half_4A = parent.s16(0x4A), byte_46 = parent.u8(0x46),
                shake_flag = mem.u8(0x800E807E), scratchpad_counter = mem.u16(0x1F80017C),
                progress_800BF80F = mem.u8(0x800BF80F), jitter = linked_record.s16(2);

const Values linked = {{self.u32(0x10), parent}, {self.u32(0xC0), linked_record}};

TEST(ChildOffset, MovesByTheParents4AAnd46) {
    // With byte_46 at 1 the offset drops by +0x4A / 512, so 1024 takes -100 to -102, and -1023 - 2
    // is held at -1024. Otherwise it climbs, by +0x4A / 512 below -767 and by +0x4A / 256 above:
    // 1024 takes -700 to -696, while 511 / 512 is 0 and moves nothing. -2 + 4 passes 0, so the
    // offset is held there and the shake begins. The request counter restarts even when 0x800BF80F
    // suppresses the call. Changes of sub-state also clear step, because the next sub-state starts
    // from step 0.
    play(
        {"stage-e-02", 0x801276E4, {self}, linked},
        {
            {"+0x4A at 0 and the offset below -767: nothing", {offset, -768}, {}, {}, only()},
            {"+0x4A at 0 and the offset at -767: rise",
             {{offset, -767}, {step, 9}},
             {},
             {},
             only({{sub_state, 1}, {step, 0}})},
            {"lowered", {{offset, -100}, {half_4A, 1024}, {byte_46, 1}}, {}, {}, only({{offset, -102}})},
            {"lowered to the limit", {{offset, -1023}, {half_4A, 1024}, {byte_46, 1}}, {}, {}, only({{offset, -1024}})},
            {"below -767 by +0x4A / 512: a small +0x4A does not move it",
             {{offset, -800}, {half_4A, 511}},
             {},
             {},
             only({{offset, -800}})},
            {"up by +0x4A / 256", {{offset, -700}, {half_4A, 1024}}, {}, {}, only({{offset, -696}})},
            {"up past 0: shake",
             {{offset, -2}, {half_4A, 1024}, {step, 9}},
             {},
             {},
             only({{offset, 0}, {sub_state, 2}, {step, 0}})},
            {"+0x4A at 4096 counts toward the request",
             {{offset, -700}, {half_4A, 4096}, {request_counter, 3}},
             {},
             {},
             only({{offset, -684}, {request_counter, 4}})},
            {"request 1 at 31",
             {{offset, -700}, {half_4A, 4096}, {request_counter, 31}},
             {},
             {{resident_80074590, 0x83, 0, 0}},
             only({{offset, -684}, {request_counter, 1}})},
            {"no call while byte 0x800BF80F is set",
             {{offset, -700}, {half_4A, 4096}, {request_counter, 31}, {progress_800BF80F, 1}},
             {},
             {},
             only({{offset, -684}, {request_counter, 1}})},
            {"rising", {{sub_state, 1}}, {{rise_worker, 1}}, {{rise_worker, self, parent}}, only({{sub_state, 3}})},
            {"still rising", {{sub_state, 1}}, {{rise_worker, 0}}, {rise_worker}, only()},
            {"the wait ends on +0x4A nonzero and +0x46 at 1",
             {{sub_state, 3}, {half_4A, 5}, {byte_46, 1}, {step, 9}},
             {},
             {},
             only({{sub_state, 0}, {step, 0}})},
            {"waiting on", {{sub_state, 3}, {half_4A, 5}, {byte_46, 2}}, {}, {}, only()},
            {"sub-state 4: only the tail",
             {{sub_state, 4}, {request_flag, 2}, {request_counter, 15}},
             {},
             {{resident_80074590, 0x83, 0, 0}},
             only({{request_counter, 0}, {request_flag, 0}})},
        });
}

// Each sum is tested as it was stored, and each step and offset tested twice is read once.
TEST(ChildOffset, TestsEachValueAsItStoredIt) {
    // The final memory does not show that the request flag was set to 1, because the tail has
    // cleared it again by then; the access order does. The shake's first call stores 8 and counts
    // it down at once, which is why the other tests see 7.
    play({"stage-e-02", 0x801276E4, {self}, linked},
         {
             {.name = "lowered",
              .given = {{offset, -100}, {half_4A, 1024}, {byte_46, 1}},
              .accesses = {etc, load(offset), store(offset, -102), store(request_flag, 1), etc}},
             {.name = "raised",
              .given = {{offset, -700}, {half_4A, 1024}},
              .accesses = {etc, store(offset, -696), store(request_flag, 1), etc}},
             {.name = "shaking",
              .given = {{sub_state, 2}, {step, 1}, {shake_countdown, 5}},
              .accesses = {etc, load(shake_countdown), store(shake_countdown, 4), load(request_flag), etc}},
             {.name = "the shake's step is read once",
              .given = {sub_state, 2},
              .accesses = {etc, load(sub_state), load(step), store(shake_countdown, 8), etc}},
         });
    // One load of the offset serves the tests against both 0 and -1024. When rising, the speed is
    // stored first and then read back for the sum: 8 + 4 = 12, and -100 + 12 = -88.
    play({"stage-e-02", rise_worker, {self, parent}, linked},
         {
             {.name = "the offset is read once for both ends",
              .given = {offset, -100},
              .accesses = {etc, load(step), load(offset), store(step, 1), etc}},
             {.name = "rising",
              .given = {{step, 1}, {rise_speed, 8}, {offset, -100}},
              .accesses = {etc, load(rise_speed), store(rise_speed, 12), load(offset), load(rise_speed),
                           store(offset, -88), store(request_flag, 2), etc}},
         });
}

TEST(ChildOffset, TheShakeLastsEightFrames) {
    // State after the first shake call: the countdown of 8 has already lost one. The scratchpad
    // counter is 0 here, which gives the jitter -24; a counter of 7 gives 12.
    const Values started = {{shake_countdown, 7}, {shake_flag, 1}, {jitter, -24}};
    // The starting call takes 8 to 7 and seven more bring it to 0, eight in all. The last one
    // still writes the jitter, clears the shake flag and moves on to sub-state 3.
    play({"stage-e-02", 0x801276E4, {self}, linked + Values{{sub_state, 2}}},
         {
             {"starts", {}, {}, {{resident_80074590, 0x84, 0, 0}}, only({started, {step, 1}, {request_flag, 0}})},
             {"and jitters by the scratchpad counter 0x1F80017C",
              {{step, 1}, {shake_countdown, 3}, {scratchpad_counter, 7}},
              {},
              {},
              only({{shake_countdown, 2}, {jitter, 12}})},
             {"ends",
              {{step, 1}, {shake_countdown, 1}, {shake_flag, 1}},
              {},
              {},
              only({{shake_countdown, 0}, {shake_flag, 0}, {sub_state, 3}, {jitter, -24}})},
             {"another step", {step, 2}, {}, {}, only()},
         });
    // Played alone, the shake has no tail behind it, so the request flag stays at 2 where the full
    // worker ends with 0. Sub-state is left alone as well: the answer 1 tells the caller to
    // advance.
    play({"stage-e-02", 0x80127DC4, {self}, linked},
         {
             {"alone: starts",
              {},
              {},
              {{resident_80074590, 0x84, 0, 0}},
              only({started, {step, 1}, {request_flag, 2}}),
              0},
             {"byte 0x800BF80F set: no call", {progress_800BF80F, 1}, {}, {}, {started}, 0},
             {"ends", {{step, 1}, {shake_countdown, 1}}, {}, {}, only({{shake_countdown, 0}, {jitter, -24}}), 1},
             {"another step", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(ChildOffset, TheRiseSpeedsUpTo0AndShakes) {
    // Starting discards the old speed: 50 becomes 0 + 4, and the offset moves in that same call.
    // The speed grows by 4 up to 32, so 30 + 4 is held at 32 and -100 becomes -68. Landing exactly
    // on 0, as -8 + 8 does, stays in step 1; -7 + 8 = 1 is past it, so the offset is held at 0 and
    // step 2 follows. An offset already at either end answers 1 without a shake.
    play({"stage-e-02", rise_worker, {self, parent}, linked},
         {
             {"at 0 already", {offset, 0}, {}, {}, only(), 1},
             {"or at -1024", {offset, -1024}, {}, {}, only(), 1},
             {"starts",
              {{offset, -100}, {rise_speed, 50}},
              {},
              {},
              only({{step, 1}, {rise_speed, 4}, {offset, -96}, {request_flag, 2}}),
              0},
             {"at most 32",
              {{step, 1}, {offset, -100}, {rise_speed, 30}},
              {},
              {},
              only({{rise_speed, 32}, {offset, -68}, {request_flag, 2}}),
              0},
             {"ending at 0 goes on",
              {{step, 1}, {offset, -8}, {rise_speed, 4}},
              {},
              {},
              only({{rise_speed, 8}, {offset, 0}, {request_flag, 2}}),
              0},
             {"past 0",
              {{step, 1}, {offset, -7}, {rise_speed, 4}},
              {},
              {},
              only({{rise_speed, 8}, {offset, 0}, {step, 2}}),
              0},
             {"the shake",
              {step, 2},
              {},
              {{resident_80074590, 0x84, 0, 0}},
              only({{step, 3}, {shake_countdown, 7}, {shake_flag, 1}, {jitter, -24}}),
              0},
             {"its end",
              {{step, 3}, {shake_countdown, 1}, {shake_flag, 1}},
              {},
              {},
              only({{shake_countdown, 0}, {shake_flag, 0}, {jitter, -24}}),
              1},
             {"step 4", {step, 4}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
