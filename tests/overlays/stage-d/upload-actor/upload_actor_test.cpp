/*
 * Tests a handler at 0x80131D08 and the worker it calls at 0x80131840, which sends rectangles to
 * resident_80081218. Set-up stores two sub-records and the starting values of the worker's
 * counters in the actor. The first running call chooses run sub-state 1 or 2, and the worker runs
 * while it is 1. At its finish the worker itself writes 2, after which the handler makes just its
 * common closing calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first = record(1), second = record(2);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_800778E4 = 0x800778E4,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, worker = 0x80131840,
                  resident_80081218 = 0x80081218;
constexpr Place main_state = self.u8(4), run_sub_state = self.u8(5), phase = self.u8(6),
                object_stack_count = mem.s16(0x800ED098), progress_8B8 = mem.u8(0x800BF8B8),
                progress = mem.u8(0x800BF9E0), scratchpad_counter = mem.u16(0x1F80017C);

TEST(UploadActor, Handler) {
    const Values sub_records = {{self.u32(0xC0), first}, {self.u32(0xC4), second}};
    // The halfwords 40 and 100 give the argument expected by resident_800778E4: 40 - 100 = -60.
    const Values running = sub_records + Values{{main_state, 1}, {self.u16(0x32), 100}, {mem.u16(0x1F800162), 40}};
    // Sixteen bytes cover the eight halfwords that set-up writes in each sub-record; the 0xEE
    // filling makes a missing zero visible.
    const Values cleared = fill(first, 16, 0xEE) + fill(second, 16, 0xEE);
    // Both sub-records are obtained before either goes to resident_80051B04. Choosing the worker
    // and running it take two calls: the choosing call makes no worker call. The turn subtracts
    // 0x20 and keeps 12 bits, so 0 becomes 0xFE0 and 0x123 becomes 0x103. The row with a start
    // address enters in the middle of set-up, so it must supply s1 and the stored sub-record
    // addresses itself.
    play({"stage-d-65", 0x80131D08, {self}},
         {
             {"object_stack_count below 2", {object_stack_count, 1}, {}, {}, only({main_state, 3})},
             {"set up",
              cleared + Values{{object_stack_count, 2}, {main_state, 0}, {self.u8(0xB), 9}, {self.u8(0xD), 9}},
              {resident_8007AAE8, {first, second}},
              {resident_8007AAE8,
               resident_8007AAE8,
               {resident_80051B04, first, 12, 2},
               {resident_80051B04, second, 12, 3}},
              only(sub_records
                   + Values{{self.u8(0), 1},
                            {main_state, 1},
                            {self.u8(8), {2, 2}},
                            {self.u8(0xB), 0},
                            {self.u8(0xD), 0},
                            {first.u16(0), {0, 0, 0, 0xFFFF, 0, 0, 0, 0}},
                            {second.u16(0), {6, 0xFA88, 0, 0xFFFF, 0, 0, 0, 0}},
                            {self.s16(0x80), {50, 100, 1328, 1328}},
                            {self.u16(0x40), 0},
                            {self.u16(0x42), 0},
                            {self.u16(0x48), {0, 1, 3}}})},
             {.name = "finishes the set-up at the second sub-record's resident_80051B04 call",
              .given = sub_records + Values{{s1, self}},
              .calls = {{resident_80051B04, second, 12, 3}},
              .holds = {{second.u16(0), {6, 0xFA88}}, {self.s16(0x80), {50, 100, 1328, 1328}}, {self.u16(0x4C), 3}},
              .start = 0x80131E10},
             {"skips the worker while progress_800BF8B8 is 255",
              running + Values{{progress_8B8, 255}},
              {},
              {{resident_800778E4, self, -60}},
              only({run_sub_state, 2})},
             {"chooses the worker", running, {}, {resident_800778E4}, only({run_sub_state, 1})},
             {"runs the worker and turns when resident_800778E4 answers nonzero",
              running + Values{{run_sub_state, 1}},
              {resident_800778E4, 1},
              {{worker, self}, {resident_800778E4, self, -60}, {resident_800517F8, self}},
              only({second.u16(0xA), 0xFE0})},
             {"only the common tail",
              running + Values{{run_sub_state, 2}, {second.u16(0xA), 0x123}},
              {resident_800778E4, 1},
              {resident_800778E4, resident_800517F8},
              only({second.u16(0xA), 0x103})},
             {.name = "reads the second sub-record's word once for its turn",
              .given = running + Values{{run_sub_state, 2}},
              .answers = {resident_800778E4, 1},
              .accesses = {etc, resident_800778E4, load(self.u32(0xC4)), load(second.u16(0xA)), store(second.u16(0xA)),
                           resident_800517F8, etc}},
             {"main state 2", {main_state, 2}, {}, {}, only()},
             {"main state 3 only calls resident_8007A624", {main_state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"main state 4", {main_state, 4}, {}, {}, only()},
         });
}

// The first list is two rectangles of x, y, w and h. The second is four pairs of a block number
// and a duration, indexed by +0x42: entry 3 is block 7 for 5 ticks, entry 2 is block 4 for 0.
const Values templates = {{mem.s16(0x80109E38), {10, 20, 30, 40, 50, 60, 70, 80}},
                          {mem.s16(0x80109E48), {2, 3, 1, 1, 4, 0, 7, 5}}};

// The four values are matched as packed halfwords, and block is the second argument.
Call upload(Word x, Word y, Word w, Word h, Word block) { return {resident_80081218, halves({x, y, w, h}), block}; }

TEST(UploadActor, Worker) {
    // The count at +0x40 is 5, so these rows do not load a new entry and most simply expect 4
    // afterwards.
    const Values active = templates + Values{{phase, 1}, {run_sub_state, 1}, {self.u16(0x40), 5}};
    // A newly loaded duration is counted down in the same call: 5 is stored as 4, and 0 wraps to
    // 0xFFFF. Each block number picks data 32 bytes apart. The other counters upload their current
    // number before moving on: +0x4C goes from 5 back to 3, +0x48 from 2 to 0, +0x4A from 2 to 1.
    // The +0x4C upload needs a scratchpad counter divisible by 5, and with progress 7 an odd
    // counter uploads nothing.
    const Rows rows = {
        {"arms", {}, {}, {}, only({phase, 1})},
        {"phase 2", {phase, 2}, {}, {}, only()},
        {"five fixed blocks at the finish",
         active + Values{{progress, 17}},
         {},
         {upload(10, 20, 30, 40, 0x8014A404), upload(10, 229, 30, 40, 0x8014A424), upload(10, 222, 30, 40, 0x8014A4A4),
          upload(50, 60, 70, 80, 0x8014A584), upload(0x330, 0xCD, 70, 80, 0x8014A664)},
         only({{phase, 0}, {run_sub_state, 2}})},
        {"reloads the last entry and wraps",
         templates + Values{{phase, 1}, {self.u16(0x42), 3}, {progress_8B8, 255}, {scratchpad_counter, 7}},
         {},
         {upload(10, 20, 30, 40, 0x8014A3A4 + 32 * 7), upload(10, 229, 30, 40, 0x8014A3A4 + 32 * 7),
          upload(10, 222, 30, 40, 0x8014A444 + 32 * 7)},
         only({{self.u16(0x40), 4}, {self.u16(0x42), 0}})},
        {"a duration of 0",
         templates + Values{{phase, 1}, {self.u16(0x42), 2}, {scratchpad_counter, 1}},
         {},
         {etc},
         only({{self.u16(0x40), 0xFFFF}, {self.u16(0x42), 3}})},
        {"variant 1, a multiple of 5",
         active + Values{{progress_8B8, 255}, {self.u16(0x4C), 5}, {scratchpad_counter, 10}},
         {},
         {upload(50, 60, 70, 80, 0x8014A4C4 + 32 * 5), upload(0x330, 0xCD, 70, 80, 0x8014A5A4 + 32 * 5)},
         only({{self.u16(0x40), 4}, {self.u16(0x4C), 3}})},
        {"variant 1, not a multiple of 5",
         active + Values{{progress_8B8, 255}, {scratchpad_counter, 7}},
         {},
         {},
         only({self.u16(0x40), 4})},
        {"variant 3",
         active + Values{{self.u16(0x48), 1}, {progress, 6}, {scratchpad_counter, 2}},
         {},
         {upload(50, 60, 70, 80, 0x8014A4C4 + 32), upload(0x330, 0xCD, 70, 80, 0x8014A5A4 + 32)},
         only({{self.u16(0x40), 4}, {self.u16(0x48), 2}})},
        {"variant 3 restarts",
         active + Values{{self.u16(0x48), 2}, {progress, 6}},
         {},
         {etc, upload(any, any, any, any, 0x8014A5A4 + 64)},
         only({{self.u16(0x40), 4}, {self.u16(0x48), 0}})},
        {"variant 2 restarts at 1",
         active + Values{{self.u16(0x4A), 2}, {progress, 7}},
         {},
         {upload(50, 60, 70, 80, 0x8014A4C4 + 64), etc},
         only({{self.u16(0x40), 4}, {self.u16(0x4A), 1}})},
        {"an odd scratchpad counter",
         active + Values{{progress, 7}, {scratchpad_counter, 3}},
         {},
         {},
         only({self.u16(0x40), 4})},
    };
    play({"stage-d-65", worker, {self}}, rows);
    // The worker has the same address in both overlays and must pass the same rows, so a changed
    // row applies to both.
    play({"stage-d-67", worker, {self}}, rows);
}

TEST(UploadActor, WorkerEntryPastTheArming) {
    // Entering here skips the load of the phase, so s3 must hold the actor and v1 the phase. A v1
    // of 0 returns without a store, whereas the full worker would arm itself at phase 0.
    play({"stage-d-65", 0x801318BC, {self}},
         {{"active",
           templates + Values{{s3, self}, {v1, 1}, {self.u16(0x40), 2}, {progress, 7}, {scratchpad_counter, 1}},
           {},
           {},
           only({self.u16(0x40), 1})},
          {"a phase other than 1 returns", {{s3, self}, {v1, 0}}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
