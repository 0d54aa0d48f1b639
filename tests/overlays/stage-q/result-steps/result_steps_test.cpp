/*
 * Checks two routines that are called again and again and answer 0 until their work is done, then
 * 1. The first copies a position out of its record once and then watches a byte of the main actor.
 * The second waits on progress bytes, installs a state table and calls resident_80041098 each run
 * until the installed step reads 255. Both keep their place in a byte of the record, so each row
 * starts from a chosen step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

// ---- the position copy step ----

constexpr Address copy_position_once = 0x8010CAF8;
constexpr Place step = self.u8(0x78), main_actor_1EE = mem.u8(0x800E806E);

// The y of 0xFF00 is -256 as a signed half, which lets small changes to it show the rounding and
// the wrap.
const Values placed_record{
    {self.u16(0x2E), 1000}, {self.u16(0x32), 0xFF00}, {self.u16(0x36), 3000}, {mem.s16(0x801003F8), -300}};

TEST(PositionCopyStep, CopiesThePositionOnceInOrder) {
    // The stored x is 200 less than the record's, so 100 becomes -100, or 0xFF9C. The stored y is
    // less by half of +0x84, and z is copied as it is. Halving by a shift would round -3 down to
    // -2 and give 0xFF02 instead of 0xFF01.
    play({"stage-q-01", copy_position_once, {self}, placed_record},
         {
             {.name = "first call",
              .given = {self.u16(0x84), 100},
              .calls = {},
              .result = 0,
              .stores = {{step, 1},
                         {mem.u8(0x800E806C), 1},
                         {mem.u16(0x800E8076), 0xC0},
                         {mem.u16(0x800E8078), 0x680},
                         {mem.u16(0x800E8074), -1200},
                         {mem.u16(0x800E8042), 800},
                         {mem.u16(0x800E8046), 0xFF00 - 50},
                         {mem.u16(0x800E804A), 3000}}},
             // Half of +0x84 is taken toward zero, and the sums wrap in 16 bits.
             {"+0x84 of -1", {self.u16(0x84), 0xFFFF}, {}, {}, {{mem.u16(0x800E8046), 0xFF00}}, 0},
             {"+0x84 of -3", {self.u16(0x84), 0xFFFD}, {}, {}, {{mem.u16(0x800E8046), 0xFF01}}, 0},
             {"x 100", {self.u16(0x2E), 100}, {}, {}, {{mem.u16(0x800E8042), 0xFF9C}}, 0},
         });
}

TEST(PositionCopyStep, ThenReportsWhetherTheMainActorByteHasReachedThree) {
    // Once the step is 1 the routine stores nothing more, so the position is not copied again. The
    // answer is 1 only with step 1 and the byte at 3 together.
    play({"stage-q-01", copy_position_once, {self}, placed_record},
         {
             {"once +0x1EE is 3", {{step, 1}, {main_actor_1EE, 3}}, {}, {}, only(), 1},
             {"+0x1EE not 3", {{step, 1}, {main_actor_1EE, 1}}, {}, {}, only(), 0},
             {"other step", {{step, 2}, {main_actor_1EE, 3}}, {}, {}, only(), 0},
         });
}

// ---- the state table step ----

constexpr Address run_state_table_step = 0x8010CBB0;
constexpr Address resident_80040B48 = 0x80040B48, resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098;
constexpr Address state_table = 0x8010E3B0;
constexpr Place sub_state = self.u8(6), flag_29 = self.u8(0x29), installed_step = self.u8(0x70);
constexpr Place progress_800BF809 = mem.u8(0x800BF809), progress_800BF8E6 = mem.u8(0x800BF8E6),
                progress_800BFA40 = mem.u8(0x800BFA40);

TEST(StateTableStep, WaitsOnItsFlagBytes) {
    const Values free{{sub_state, 0}, {flag_29, 1}};
    // The 0x800BF809 byte and +0x29 stop the step before it makes a call. A progress_800BF8E6 of
    // 255 skips resident_80040B48 but still lets the step begin. The sub-state is already 1 when
    // resident_80042354 is called, while progress_800BFA40 is set only after that call.
    play({"stage-q-01", run_state_table_step, {self}, free},
         {
             {"0x800BF809 set", {progress_800BF809, 1}, {}, {}, only(), 0},
             {"+0x29 is 0", {flag_29, 0}, {}, {}, only(), 0},
             // resident_80040B48 is called even when progress_800BFA40 then stops the step.
             {"progress_800BFA40 set", {progress_800BFA40, 1}, {}, {{{resident_80040B48, 50}}}, only(), 0},
             {"both progress bytes set", {{progress_800BF8E6, 255}, {progress_800BFA40, 1}}, {}, {}, only(), 0},
             {"begins",
              {},
              {},
              {{resident_80040B48, 50}, {resident_80042354, 1, 4, with({{sub_state, 1}, {progress_800BFA40, 0}})}},
              only({{sub_state, 1}, {progress_800BFA40, 1}}),
              0},
             {"begins, progress_800BF8E6 set",
              {progress_800BF8E6, 255},
              {},
              {{{resident_80042354, 1, 4}}},
              only({{sub_state, 1}, {progress_800BFA40, 1}}),
              0},
         });
}

TEST(StateTableStep, SetsTheTableUpThenCallsResident80041098UntilTheInstalledStepReads255) {
    // Each sub-state is stored before the call that goes with it. In sub-state 2 the installed
    // step is read after resident_80041098 returns, so the run in which it becomes 255 also
    // finishes: it clears the sub-state, calls resident_80042310 and answers 1.
    play({"stage-q-01", run_state_table_step, {self}},
         {
             {"the state-table set-up",
              {sub_state, 1},
              {},
              {{resident_object_set_state_table, self, 0, state_table, with({sub_state, 2})}},
              only({{sub_state, 2}, {installed_step, 1}}),
              0},
             {"+0x70 at 1", {{sub_state, 2}, {installed_step, 1}}, {}, {{{resident_80041098, self}}}, only(), 0},
             {"+0x70 at 254", {{sub_state, 2}, {installed_step, 254}}, {}, {{{resident_80041098, self}}}, only(), 0},
             {"+0x70 reaching 255",
              {sub_state, 2},
              {{resident_80041098, sets({installed_step, 255})}},
              {{resident_80041098, self}, {resident_80042310, with({sub_state, 0})}},
              only({{sub_state, 0}, {installed_step, 255}}),
              1},
             {"other sub-state", {sub_state, 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
