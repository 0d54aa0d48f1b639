/*
 * Checks an actor that dispatches on its main state: 0 sets it up from two tables, 1 runs it, 3
 * hands over to a resident routine and the other states tried do nothing. While running, variant 0
 * has a watch that compares its zone with the main actor's and, on a mismatch, starts a timed
 * spawn. The watch and the spawn keep separate phase bytes, so the spawn carries on whatever the
 * watch does. The spawn step is also called directly, at its address in each stage that holds it,
 * and through two entries inside its body.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned = record(1);
constexpr Address run_zone_actor = 0x8010C5F0, run_timed_spawn = 0x8010C958;
constexpr Address resident_80051B70 = 0x80051B70, resident_80040C00 = 0x80040C00, resident_8007E038 = 0x8007E038,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
// The pair table has two bytes per variant: the last argument for resident_80051B70, then the
// zone, where 0 means no zone.
constexpr Address variant_pair_table = 0x8010D81C, variant_record_table = 0x8010D820;

// watch_phase goes from 0 (armed) to 1 (triggered) to 2 (done). sub_phase is 0 when idle, 1 when a
// spawn is due and 2 while counting down.
constexpr Place kind_active_byte = self.u8(0), variant = self.u8(3), main_state = self.u8(4), watch_phase = self.u8(5),
                sub_phase = self.u8(7), count_down = self.u16(0x0E), spawned_record = self.u32(0x14),
                byte_29 = self.u8(0x29), zone = self.u8(0x2A), spawned_state = spawned.u8(4);
// Both lie in the record at 0x800E7E80, at +5 and +0x2A; the latter is the same offset as the
// actor's own zone byte.
constexpr Place main_actor_5 = mem.u8(0x800E7E85), main_zone = mem.u8(0x800E7EAA);

// ---- set-up ----

TEST(StageRZoneActor, SetUpPlacesAVariantWithAZone) {
    // Worked through for variant 0: x is 90 - 100 = -10, stored as 0xFFF6, and z is 10 - (-16) =
    // 26, while the middle value 0xFF00 is copied as it is. Half of 9 is 4 and half of -5 is -2
    // (0xFFFE); an arithmetic shift would give -3.
    const Values given{{self.u16(0x2E), 100},
                       {self.u16(0x36), 0xFFF0},
                       {self.u16(0x56), 0x300},
                       {self.u8(0x28), 0x01},
                       {mem.u8(variant_pair_table), {7, 4}},
                       {mem.u16(variant_record_table), {90, 0xFF00, 10}},
                       {mem.u8(variant_record_table + 6), 0x33},
                       {mem.u16(variant_record_table + 8), {9, 0xFFFB}}};
    // The differences wrap in 16 bits; the extents are halved toward zero.
    play({"stage-r", run_zone_actor, {self}, given}, {{.name = "variant 0",
                                                       .calls = {{resident_80051B70, self, 12, 7}},
                                                       .result = 2,
                                                       .stores = {{self.u8(0xBF), 1},
                                                                  {self.u16(0x50), 0},
                                                                  {main_state, 1},
                                                                  {self.u16(0x5A), 0x300},
                                                                  {self.u8(0x28), 0x81},
                                                                  {zone, 4},
                                                                  {self.u16(0x60), 0xFFF6},
                                                                  {self.u16(0x62), 0xFF00},
                                                                  {self.u16(0x64), 26},
                                                                  {self.u8(0x5F), 0x33},
                                                                  {self.u16(0x82), 9},
                                                                  {self.u16(0x80), 4},
                                                                  {kind_active_byte, 1},
                                                                  {self.u16(0x86), 0xFFFB},
                                                                  {self.u16(0x84), 0xFFFE},
                                                                  {byte_29, 0},
                                                                  {self.u8(0x5E), 0},
                                                                  {kind_active_byte, 2},
                                                                  {self.u8(8), 0}}}});
}

TEST(StageRZoneActor, SetUpWithoutAZone) {
    // Every byte that the set-up does not write stays 0xEE.
    const Values blank = fill(self.address, 0xC0, 0xEE) + Values{{main_state, 0}, {self.u16(0x56), 0x300}};
    // Nonzero data for both variants, so that copying a placement despite the zero zone byte would
    // change the 0xEE filling.
    const Values placement{{mem.u16(variant_record_table), {1, 2, 3, 4, 5, 6}},
                           {mem.u16(variant_record_table + 12), {1, 2, 3, 4, 5, 6}}};
    // What both variants end up with when there is no zone. Neither the zone byte nor the fields
    // from +0x60 on are in the list, so they must keep their filling.
    const Values set_up{{self.u8(0xBF), 1},    {self.u16(0x50), 0}, {main_state, 1},   {self.u16(0x5A), 0x300},
                        {self.u8(0x28), 0xEE}, {byte_29, 0},        {self.u8(0x5E), 0}};
    // Variant 0 alone sets its first byte to 2, clears +8 and returns 2; variant 1 returns 1. If
    // resident_80051B70 answers 1 nothing is written, and the main state still at 0 is what makes
    // the next call try again.
    play({"stage-r", run_zone_actor, {self}, blank + placement},
         {
             {"variant 1",
              {{variant, 1}, {mem.u8(variant_pair_table + 2), {8, 0}}},
              {},
              {{resident_80051B70, self, 12, 8}},
              only(set_up),
              1},
             {"variant 0",
              {{variant, 0}, {mem.u8(variant_pair_table), {7, 0}}},
              {},
              {{resident_80051B70, self, 12, 7}},
              only(set_up + Values{{kind_active_byte, 2}, {self.u8(8), 0}}),
              2},
             {"resident_80051B70 answers 1: tried again next time",
              {{variant, 0}, {mem.u8(variant_pair_table), {7, 4}}},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 7}},
              only()},
         });
}

// ---- running ----

const Values running{{main_state, 1}, {byte_29, 5}, {zone, 3}, {main_zone, 3}};
const Calls tested{{resident_8007778C, self}};

TEST(StageRZoneActor, RunEndsWithTheResidentPair) {
    // byte_29 is cleared whatever resident_8007778C answers; a nonzero answer adds the call to
    // resident_800517F8. In the second row the zones differ and a spawn is due, so variant 0 would
    // have made further calls.
    play({"stage-r", run_zone_actor, {self}, running}, {
                                                           {"resident_8007778C answers nonzero",
                                                            {},
                                                            {resident_8007778C, 1},
                                                            {{resident_8007778C, self}, {resident_800517F8, self}},
                                                            only({byte_29, 0})},
                                                           // Variant 1 reads neither its watch nor its step.
                                                           {"variant 1 with the watch and the step primed",
                                                            {{variant, 1}, {main_zone, 4}, {sub_phase, 1}},
                                                            {},
                                                            tested,
                                                            only({byte_29, 0})},
                                                       });
}

TEST(StageRZoneActor, TheWatchTriggersWhenTheMainActorLeavesAndEndsWhenItIsBack) {
    // Both conditions are needed to finish the watch: the zones equal again and main_actor_5 at 0.
    // The rows after the finishing one break them one at a time.
    const Values back_with_5_at_0{{watch_phase, 1}, {main_actor_5, 0}};
    // The watch runs before the spawn step, which is why sub_phase passes through 1 to 2 within
    // one call, and resident_8007778C comes after both. Phase 2 is final: leaving the zone again
    // starts nothing.
    play(
        {"stage-r", run_zone_actor, {self}, running},
        {
            {"armed, the main actor in the zone", {}, {}, tested, only({byte_29, 0})},
            // The timed spawn starts in the same call.
            {.name = "armed, the main actor gone",
             .given = {main_zone, 4},
             .answers = {resident_8007E038, spawned},
             .calls = {{resident_80040C00, 59}, {resident_8007E038, 109, 2}, {resident_8007778C, self}},
             .stores = {{watch_phase, 1},
                        {kind_active_byte, 1},
                        {sub_phase, 1},
                        {spawned_record, spawned},
                        {count_down, 90},
                        {sub_phase, 2},
                        {byte_29, 0}}},
            {.name = "triggered, the main actor back with +5 at 0",
             .given = back_with_5_at_0,
             .calls = tested,
             .stores = {{watch_phase, 2},
                        {mem.u8(0x1F800137), 2},
                        {mem.u8(0x1F800236), 1},
                        {mem.u8(0x800BF80F), 2},
                        {mem.u8(0x800BF839), 1},
                        {mem.u16(0x800BF83A), 2059},
                        {byte_29, 0}}},
            {"triggered, the main actor back with +5 at 4",
             {{watch_phase, 1}, {main_actor_5, 4}},
             {},
             tested,
             only({byte_29, 0})},
            {"triggered, the main actor away", back_with_5_at_0 + Values{main_zone, 4}, {}, tested, only({byte_29, 0})},
            {"done", {{watch_phase, 2}, {main_zone, 4}}, {}, tested, only({byte_29, 0})},
        });
}

TEST(StageRZoneActor, TheStepRunsWhateverTheWatch) {
    const Values counted_out{{sub_phase, 2}, {spawned_record, spawned}, {count_down, 0}, {spawned_state, 1}};
    // The watch is armed with the zones equal in both rows, so it has nothing to do, yet the step
    // still counts down or asks for its spawn.
    play({"stage-r", run_zone_actor, {self}, running},
         {
             {"the count-down ends",
              counted_out,
              {},
              tested,
              only({{count_down, 0xFFFF}, {spawned_state, 2}, {spawned_record, 0}, {sub_phase, 0}, {byte_29, 0}})},
             {"nothing spawned: tried again next time",
              {{sub_phase, 1}, {spawned_record, 0xDEAD}},
              {resident_8007E038, 0},
              {{resident_8007E038, 109, 2}, {resident_8007778C, self}},
              only({{spawned_record, 0}, {byte_29, 0}})},
         });
}

TEST(StageRZoneActor, OtherStates) {
    // State 3 returns what the resident routine answered; the idle states return 3. A spawn is
    // primed in the idle rows, so running the step there would show as a call.
    play({"stage-r", run_zone_actor, {self}},
         {
             {"handed to resident_8007A624",
              {main_state, 3},
              {resident_8007A624, 9},
              {{resident_8007A624, self}},
              only(),
              9},
             {"idle", {{main_state, 2}, {sub_phase, 1}}, {}, {}, only(), 3},
             {"main state 4 is idle too", {{main_state, 4}, {sub_phase, 1}}, {}, {}, only(), 3},
         });
}

// ---- the timed spawn step as a routine ----

const Values spawned_kept{{spawned_record, spawned}, {sub_phase, 2}};

// The count is lowered first and the 16-bit result is then tested for being negative. So 0 becomes
// 0xFFFF and ends the wait, while 0x8000 becomes 0x7FFF and does not. At the end a spawned state
// below 2 is raised to 2 and the record pointer cleared; at 2 or above both are left, and just the
// sub-phase returns to 0.
const Rows step_rows{
    {"idle", {sub_phase, 0}, {}, {}, only()},
    {"beyond its sub-phases", {sub_phase, 3}, {}, {}, only()},
    {"spawns",
     {sub_phase, 1},
     {resident_8007E038, spawned},
     {{resident_8007E038, 109, 2}},
     only({{spawned_record, spawned}, {count_down, 90}, {sub_phase, 2}})},
    {"only the low half of the kind counts",
     {{sub_phase, 1}, {a1, 0xFFFF}},
     {resident_8007E038, 0},
     {{resident_8007E038, -1, 2}},
     only()},
    {"nothing spawned",
     {{sub_phase, 1}, {spawned_record, 0xDEAD}},
     {resident_8007E038, 0},
     {{resident_8007E038, 109, 2}},
     only({spawned_record, 0})},
    {"counts down", spawned_kept + Values{count_down, 5}, {}, {}, only({count_down, 4})},
    {"through 0 to the end",
     spawned_kept + Values{{count_down, 0}, {spawned_state, 1}},
     {},
     {},
     only({{count_down, 0xFFFF}, {spawned_state, 2}, {spawned_record, 0}, {sub_phase, 0}})},
    {"a spawned object at state 2 or above is left as it is",
     spawned_kept + Values{{count_down, 0}, {spawned_state, 2}},
     {},
     {},
     only({{count_down, 0xFFFF}, {sub_phase, 0}})},
    {"not over at 0x8000", spawned_kept + Values{count_down, 0x8000}, {}, {}, only({count_down, 0x7FFF})},
};

TEST(StageRTimedSpawn, StepsOnItsSubPhase) {
    // The first entry names std::pair to give the list its element type; the bare braces after it
    // rely on that.
    for (const auto& [modules, entry] : {std::pair{"stage-r", run_timed_spawn},
                                         {"stage-s-01", 0x8010B91C},
                                         {"stage-s-02", 0x8010B91C},
                                         {"stage-s-03", 0x8010B91C},
                                         {"stage-t-01", 0x8010ACA0},
                                         {"stage-t-02", 0x8010ACA0},
                                         {"stage-u", 0x8010A854}})
        play({modules, entry, {self, 0x1234006D}}, step_rows);
}

TEST(StageRTimedSpawn, TheCountDownEndsOnThe91stCallAfterTheSpawn) {
    // One machine is kept for the whole test, since the count must carry over from call to call.
    Machine machine("stage-r");
    machine.given({{sub_phase, 1}}).answer(resident_8007E038, spawned);
    // This call spawns and sets the count to 90 without lowering it.
    machine.call(run_timed_spawn, self, 109);
    // These 90 calls take the count from 90 down to 0, which is not yet negative, so the spawned
    // object must stay untouched.
    for (int call = 1; call <= 90; ++call) {
        machine.call(run_timed_spawn, self, 109);
        ASSERT_EQ(machine[spawned_state], 0) << "call " << call;
    }
    // The 91st call takes 0 to 0xFFFF and ends the wait.
    machine.call(run_timed_spawn, self, 109);
    EXPECT_THAT(machine, Holds({{spawned_state, 2}, {sub_phase, 0}, {spawned_record, 0}, {count_down, 0xFFFF}}));
}

TEST(StageRTimedSpawn, SecondaryEntriesOfStageS) {
    // Both find the frame open and the record in s0.
    const Values open_frame{{s0, self}, {stack.u32(16), 0x5150}, {stack.u32(20), caller}};
    // Each entry must close the 24-byte frame it did not open: s0 gets back the 0x5150 saved at
    // +16, and sp moves up by 24.
    const Values closed{{s0, 0x5150}, {sp, stack + 24}};
    // a2 decides here, not the byte in the record: with a2 at 1 the count-down is skipped although
    // sub_phase is 2.
    play({"stage-s-03", 0x8010B944, {}, open_frame + spawned_kept + Values{{count_down, 0}, {spawned_state, 1}}},
         {
             {"at the test for sub-phase 2",
              {a2, 2},
              {},
              {},
              only(closed + Values{{count_down, 0xFFFF}, {spawned_state, 2}, {spawned_record, 0}, {sub_phase, 0}})},
             {"with another sub-phase in a2", {a2, 1}, {}, {}, only(closed)},
         });
    // A spawn is due on entry, and this path drops it without calling anything.
    play({"stage-s-03", 0x8010B9CC, {}, open_frame + Values{sub_phase, 1}},
         {{"sets the step idle", {}, {}, {}, only(closed + Values{sub_phase, 0})}});
}

}  // namespace
}  // namespace test
