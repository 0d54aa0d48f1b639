/*
 * Checks how drive sends an object to its workers. The lifecycle byte chooses first: 0 sets up, 1
 * runs the worker for the current state, 2 jumps through a table of continuations, 3 hands the
 * object off, and 4 or 255 do nothing. While running, the status word is refreshed before any
 * worker is called, and the part pass comes last, so the parts follow whatever the worker has just
 * done.
 */
#include "tests/overlays/stage-e/behaviour-set-d/set_d.h"

namespace test::set_d {
namespace {

// The table has one word for each state from 0 to 6, and the last three share an address. State 9
// lies beyond it and skips to the part pass.
const Values continuations{mem.u32(0x80109A14),
                           {0x8011C660, 0x8011C670, 0x8011C684, 0x8011C6A4, 0x8011C6AC, 0x8011C6AC, 0x8011C6AC}};

TEST(SetDDriver, RunsTheWorkerOfTheState) {
    const Values running{lifecycle_byte, 1};
    // Bit 7 of variant, as in 0x85, leaves the object inert: the status word is refreshed, but
    // neither the target test nor a worker runs. The target test counts by its low half, so
    // 0x10000 is a miss and wake_up runs as usual. Mode 3 skips the target test altogether.
    play({"stage-e-01", drive, {self}, running},
         {
             {"set-up", {lifecycle_byte, 0}, {}, {{set_up_object, self}}, only()},
             {"lifecycle 4", {lifecycle_byte, 4}, {}, {}, only()},
             {"lifecycle 255", {lifecycle_byte, 255}, {}, {}, only()},
             {"hand-off", {lifecycle_byte, 3}, {}, {{resident_8007A624, self}}, only()},
             {"inert",
              {{variant, 0x85}, {state, 1}},
              {status_update, 7},
              {{resident_8007778C, self}, {status_update, self, 3}},
              only({status, 7})},
             {.name = "the variant read before the status word is stored",
              .given = {{variant, 0x85}, {state, 1}},
              .answers = {status_update, 7},
              .accesses = {load(lifecycle_byte), resident_8007778C, status_update, load(variant), store(status, 7),
                           load(part_pass_gate)}},
             {"only a high half",
              {},
              {target_test, 0x10000},
              {resident_8007778C, status_update, target_test, {wake_up, self}},
              only()},
             {"no worker", {state, 5}, {}, {resident_8007778C, status_update, target_test}, only()},
             {"engaged already",
              {{mode, 3}, {state, 1}},
              {},
              {resident_8007778C, status_update, {aim_and_emit, self}},
              only()},
         });
}

TEST(SetDDriver, EngagesAndRunsTheEngagementInTheSameCall) {
    // A hit replaces aim_and_emit with engagement in the same call. The preset sub_state of 5 must
    // be cleared first, or engagement would begin at its release step.
    play({"stage-e-01 stage-e-04", drive, {self}, {{lifecycle_byte, 1}, {state, 1}, {mode, 1}, {sub_state, 5}}},
         {{"engages",
           {},
           {target_test, 1},
           {resident_8007778C, status_update, target_test, {engagement, self}},
           only({{mode, 2}, {state, 2}, {sub_state, 0}})}});
}

TEST(SetDDriver, PassesThePartsAndHoldsThePartner) {
    // Variant 0x80 keeps the state workers out, leaving just the part pass to watch. The partner
    // is held after transform_parts, since hold_partner takes its position from a part.
    play({"stage-e-01", drive, {self}, {{lifecycle_byte, 1}, {variant, 0x80}, {part_pass_gate, 1}}},
         {
             {"parts", {}, {}, {resident_8007778C, status_update, {transform_parts, self}}, only()},
             {"holding",
              {holding, 1},
              {},
              {resident_8007778C, status_update, transform_parts, {hold_partner, self}},
              only()},
         });
}

TEST(SetDDriver, RunsTheContinuationThatTheTableNames) {
    // Holding is set here, yet no row expects hold_partner, so a continuation does not move the
    // partner. The status word keeps the low half of the answer, as 0xFFFF shows, and a clear gate
    // skips the parts.
    play({"stage-e-01", drive, {self}, {continuations, {lifecycle_byte, 2}, {part_pass_gate, 1}, {holding, 1}}},
         {
             {"end of run", {state, 0}, {}, {resident_8007778C, {end_run, self}, transform_parts}, only()},
             {"the status word",
              {state, 1},
              {status_update, 3},
              {resident_8007778C, status_update, transform_parts},
              only({status, 3})},
             {"the status word and the entry-15 worker",
              {state, 2},
              {status_update, 0xFFFF},
              {resident_8007778C, status_update, {entry_15_worker, self}, transform_parts},
              only({status, 0xFFFF})},
             {"thrown off", {state, 3}, {}, {resident_8007778C, {thrown_off_flight, self}, transform_parts}, only()},
             {"beyond the table", {state, 9}, {}, {resident_8007778C, transform_parts}, only()},
             {"part-pass gate clear", {{state, 9}, {part_pass_gate, 0}}, {}, {resident_8007778C}, only()},
         });
}

TEST(SetDDriver, LeavesForAForeignTableWord) {
    // State 4 reads the word at 0x80109A14 + 4 * 4 = 0x80109A24. Replacing it with an address
    // outside the known set makes the driver leave for that address instead of running a step of
    // its own.
    play({"stage-e-01",
          drive,
          {self},
          {continuations, {lifecycle_byte, 2}, {state, 4}, {mem.u32(0x80109A24), 0x80150000}}},
         {{.name = "foreign", .calls = {resident_8007778C}, .holds = only(), .exit = 0x80150000}});
}

}  // namespace
}  // namespace test::set_d
