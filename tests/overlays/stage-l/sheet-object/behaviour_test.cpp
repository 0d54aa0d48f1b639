/*
 * Checks one behaviour routine that sets a record up and slides it along x in two stretches. Main
 * state 0 clears a pool of 200 words, places the record and goes on into the step code in the same
 * call. There a table of five addresses leads to the steps: wait for a bit, slide to 6460, wait
 * for the progress word, slide to 9090, rest. A progress word of 1 lets the second slide begin,
 * and the routine writes 2 when that slide reaches its end. Main states 2 and 3 go to
 * resident_8007A624 instead.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address sheet_behaviour = 0x80110268, resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590,
                  resident_8006CBA8 = 0x8006CBA8;
constexpr Address particle_slot_table = 0x8012686C;
// x, y and z are signed halfwords, so a sum above 32767 has turned negative by the time it is
// compared with a limit.
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), run_step = self.u8(5), x = self.s16(0x2C),
                y = self.s16(0x2E), z = self.s16(0x30), boundary_record_ptr = mem.u32(0x1F800260),
                progress_800BFA1A = mem.u8(0x800BFA1A), progress_800BF850 = mem.u32(0x800BF850),
                frame_tick = mem.u16(0x1F80017C);

// The step table as the overlay's data holds it.
const Values steps{mem.u32(0x80109204), {0x80110338, 0x80110358, 0x801103B0, 0x801103D8, 0x801104AC}};

// With y at 100 and z at 300, step 3 has to hand on 100 - 500 = -400 and 300.
Values at_step(int n, int at_x) { return {{main_state, 1}, {run_step, n}, {x, at_x}, {y, 100}, {z, 300}}; }

/// The set-up's stores: the pool from its last slot to its first, then the place, the boundary_record_ptr and the
/// main_state.
Values set_up_stores() {
    Values stores;
    // The direction matters because the rows compare stores in sequence. The 200 words of 4 bytes
    // end just before particle_slot_table + 800.
    for (int slot = 199; slot >= 0; --slot) stores += Values{mem.u32(particle_slot_table + 4 * slot), 0};
    // byte_01 is left out because it is stored after the step code has run; the row adds it at the
    // end.
    stores += Values{{self.s16(0x4A), 1024},      {x, 2290},           {y, -2761},          {z, 9216},
                     {boundary_record_ptr, self}, {self.s16(0x48), 0}, {self.s16(0x4C), 0}, {main_state, 1}};
    return stores;
}

TEST(SheetBehaviour, SetsItselfUpAsTheBoundary) {
    // The fill spans 4 + 800 + 4 = 808 bytes, so one word on either side of the table has to keep
    // its 0xEE. The second row starts with run_step 2 and still has it afterwards: the set-up does
    // not reset the step.
    play(
        {"stage-l-01 stage-l-02", sheet_behaviour, {self}, steps},
        {
            {.name = "first run: set up, then waits in step 0",
             .given =
                 {fill(particle_slot_table - 4, 808, 0xEE), fill(self + 0x48, 6, 0xEE), {main_state, 0}, {run_step, 0}},
             .calls = {},
             .holds = {{mem.u32(particle_slot_table - 4), 0xEEEEEEEE},
                       {mem.u32(particle_slot_table + 800), 0xEEEEEEEE},
                       {run_step, 0}},
             .result = 1,
             .stores = set_up_stores() + Values{byte_01, 1}},
            {"a record set up in step 2 waits there in the same call",
             {{main_state, 0}, {run_step, 2}, {progress_800BF850, 0}},
             {},
             {},
             {{main_state, 1}, {run_step, 2}, {x, 2290}, {byte_01, 1}},
             1},
        });
}

// Step 1 adds 10: from 6449 it reaches 6459 and goes on, from 6450 it reaches 6460 and moves to
// step 2. If the progress word is already 1, step 1 stores its ordinary 3010, then jumps to 6460
// and step 3. Step 3 adds 8 and ends at 9090, for instance from 9082. A progress word of 2 makes
// it jump there, and the word is then not written again.
TEST(SheetBehaviour, SlidesAsProgressAllows) {
    // 32760 + 10 = 32770 is stored as -32766, which is below the limit, so the slide goes on. The
    // step 3 rows use ticks 1 and 21, which are not multiples of 20, to keep the periodic call
    // out. Step 4 reads its address at 0x80109204 + 16 = 0x80109214. The last row replaces the
    // word for step 1, which proves that the jump goes where the table says.
    play({"stage-l-01", sheet_behaviour, {self}, steps},
         {
             {"step 0 waits for its bit", {at_step(0, 2290), {progress_800BFA1A, 0xEF}}, {}, {}, only({byte_01, 1}), 1},
             {"bit 0x10 ends step 0",
              {at_step(0, 2290), {progress_800BFA1A, 0x10}},
              {},
              {},
              only({{run_step, 1}, {byte_01, 1}}),
              1},
             {"step 1 moves by 10", {at_step(1, 6449)}, {}, {}, only({{x, 6459}, {byte_01, 1}}), 1},
             {"step 1 stops at its limit",
              {at_step(1, 6450)},
              {},
              {},
              only({{x, 6460}, {run_step, 2}, {byte_01, 1}}),
              1},
             {"x is compared as the halfword it was stored as",
              {at_step(1, 32760)},
              {},
              {},
              only({{x, -32766}, {byte_01, 1}}),
              1},
             {"so in step 3 too",
              {at_step(3, 32767), {progress_800BF850, 1}, {frame_tick, 1}},
              {},
              {{resident_8006CBA8, halves({any, -32761, any, -400, any, 300})}},
              only({{x, -32761}, {byte_01, 1}}),
              1},
             {"the progress word at 1 in step 1 skips step 2",
              {at_step(1, 3000), {progress_800BF850, 1}},
              {},
              {},
              {{x, 6460}, {run_step, 3}},
              1,
              {{x, 3010}, {x, 6460}, {run_step, 3}, {byte_01, 1}}},
             {"step 2 waits for the progress word at 1",
              {at_step(2, 6460), {progress_800BF850, 2}},
              {},
              {},
              only({byte_01, 1}),
              1},
             {"step 2 ends at the progress word 1",
              {at_step(2, 6460), {progress_800BF850, 1}},
              {},
              {},
              only({{run_step, 3}, {byte_01, 1}}),
              1},
             {"step 3 moves by 8 and hands on its place with y less 500",
              {at_step(3, 7000), {progress_800BF850, 1}, {frame_tick, 21}},
              {},
              {{resident_8006CBA8, halves({any, 7008, any, -400, any, 300})}},
              only({{x, 7008}, {byte_01, 1}}),
              1},
             {"reaching 9090 writes 2 to the progress word",
              {at_step(3, 9082), {progress_800BF850, 1}, {frame_tick, 1}},
              {},
              {{resident_8006CBA8, halves({any, 9090, any, -400, any, 300})}},
              only({{x, 9090}, {run_step, 4}, {progress_800BF850, 2}, {byte_01, 1}}),
              1},
             {"the progress word at 2 ends step 3 at once, without writing it again",
              {at_step(3, 7000), {progress_800BF850, 2}, {frame_tick, 1}},
              {},
              {{resident_8006CBA8, halves({any, 9090, any, -400, any, 300})}},
              {},
              1,
              {{x, 7008}, {x, 9090}, {run_step, 4}, {byte_01, 1}}},
             {.name = "step 4 does nothing, its step read once for the bound and the table",
              .given = {at_step(4, 9090), {progress_800BF850, 2}},
              .calls = {},
              .holds = only({byte_01, 1}),
              .result = 1,
              .accesses = {load(main_state, 1), load(run_step, 4), load(mem.u32(0x80109214)), store(byte_01, 1)}},
             {"a step past the table only sets +1", {at_step(5, 9090)}, {}, {}, only({byte_01, 1}), 1},
             {"a foreign table word leaves the routine",
              {at_step(1, 3000), {mem.u32(0x80109208), 0x80120000}},
              {},
              {},
              {},
              any,
              {},
              {},
              0x80120000},
         });
}

TEST(SheetBehaviour, CallsResident80074590EveryTwentyTicksInStep3) {
    // The periodic call comes before the resident_8006CBA8 call, which step 3 makes on the other
    // ticks too.
    const Calls periodic_calls{{resident_80074590, 139, 0, 0}, {resident_8006CBA8, any}};
    const Calls no_periodic_call{{resident_8006CBA8, any}};
    // A tick of 0 counts as a multiple of 20, while 65535 leaves a remainder of 15. From x = 7000
    // the slide cannot reach its end in one call, so the tick alone makes the rows differ.
    play({"stage-l-01", sheet_behaviour, {self}, at_step(3, 7000) + steps},
         {
             {"frame_tick 0", {frame_tick, 0}, {}, periodic_calls},
             {"frame_tick 20", {frame_tick, 20}, {}, periodic_calls},
             {"frame_tick 40", {frame_tick, 40}, {}, periodic_calls},
             {"frame_tick 19", {frame_tick, 19}, {}, no_periodic_call},
             {"frame_tick 65535", {frame_tick, 65535}, {}, no_periodic_call},
             {"no periodic call outside step 3", {{run_step, 1}, {frame_tick, 0}}, {}, {}},
         });
}

TEST(SheetBehaviour, CallsResident8007A624OrDoesNothingByMainState) {
    // The answer 77 comes back as the result, so the routine passes on what resident_8007A624
    // returns; main states 4 and 255 give 0. With run_step at 1, the step code would move x if it
    // ran by mistake, and the row would fail.
    play({"stage-l-01", sheet_behaviour, {self}, steps},
         {
             {.name = "main state 2, read once for all three tests",
              .given = {{main_state, 2}, {run_step, 1}},
              .answers = {resident_8007A624, 77},
              .calls = {{resident_8007A624, self}},
              .holds = only(),
              .result = 77,
              .accesses = {load(main_state, 2), resident_8007A624}},
             {"main state 3",
              {{main_state, 3}, {run_step, 1}},
              {resident_8007A624, 0},
              {{resident_8007A624, self}},
              only(),
              0},
             {"main state 4", {{main_state, 4}, {run_step, 1}}, {}, {}, only(), 0},
             {"main state 255", {{main_state, 255}, {run_step, 1}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
