/*
 * Drives an object that turns toward the main actor, picks a band id from its height and passes
 * through set-up, active, phase and finished states. The function at 0x8011B91C dispatches:
 * main_state picks the state, sub_state the piece within it and step the progress inside that
 * piece. Pieces hand over to each other by writing those three bytes, and many are also run alone
 * by address. The object holds links to an effect, a marker and, in one slot, a companion, and
 * slot_index picks its bit in a shared mask of recorded slots.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sub = record(1), effect = record(2), marker = record(3), made = record(4),
                 companion = record(5);
constexpr Address resident_80051B04 = 0x80051B04, resident_atan2 = 0x80085690, resident_turn_direction = 0x80077768,
                  resident_800778E4 = 0x800778E4, resident_800517F8 = 0x800517F8, resident_80051844 = 0x80051844,
                  resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_80040C00 = 0x80040C00,
                  resident_80040B48 = 0x80040B48, resident_actor_alloc = 0x80072DDC,
                  spawn_size_cycle_actor = 0x80133574, resident_80051B70 = 0x80051B70, resident_80041194 = 0x80041194,
                  resident_8004130C = 0x8004130C, resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C;
constexpr Address facing_turn = 0x8011AFF0, height_band = 0x8011AE9C, follow_trigger = 0x8011B100;
// heading counts 4096 to a full turn. count serves both the cycle's rounds and the timed wait, so
// each of them sets it again when it starts. variant_flag is tested in two ways: the band id
// treats anything but 0 as set, while the extent rule tells 0, 1 and other values apart.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), turn_step_byte = self.u8(7),
                trigger_byte = self.u8(1), slot_index = self.u8(3), effect_link = self.u32(0x10),
                variant_flag = self.u8(0x5E), y = self.s16(0x32), count = self.u16(0x40), cycle_index = self.u16(0x0E),
                heading = self.u16(0x56), extent_84 = self.u16(0x84), extent_86 = self.u16(0x86);
// slot_mask_byte holds one bit per recorded slot, 1 << slot_index, so slot 2 is 4 and slot 3 is 8.
// slot_count_byte goes up with each recording, whether or not the bit fits in the byte.
constexpr Place slot_mask_byte = mem.u8(0x800BF9F4), slot_count_byte = mem.u8(0x800BF9F5),
                slot_complete_byte = mem.u8(0x800BF9F9), progress_800BF8BE = mem.u8(0x800BF8BE),
                main_16E = mem.s16(0x800E7FEE), ref_y = mem.s16(0x1F800162);

// height_band and the cycles reach the sub record through this link: the first passes it on as an
// argument, the others write their table entry into it at +0x38. Scenes that run them need it in
// their start values.
const Values linked{{self.u32(0xC0), sub}};

TEST(FacingObject, HeightBandPicksTheBandIdBySteps) {
    // The id is 13 plus the number of whole hundreds between y and ref_y, held between 0 and 5. So
    // 499 gives 13 + 4 = 17, 800 stops at 18 and -300 stays at 13. With ref_y at -50, a y of 50
    // counts as 100 and gives 14. A set flag adds 25: 250 gives 13 + 2 + 25 = 40.
    play({"stage-e-01", height_band, {self}, linked},
         {
             {"99 gives id 13", {y, 99}, {}, {{resident_80051B04, sub, 12, 13}}, only()},
             {"100 gives id 14", {y, 100}, {}, {{resident_80051B04, sub, 12, 14}}},
             {"499 gives id 17", {y, 499}, {}, {{resident_80051B04, sub, 12, 17}}},
             {"500 and above give id 18", {y, 800}, {}, {{resident_80051B04, sub, 12, 18}}},
             {"below the reference", {y, -300}, {}, {{resident_80051B04, sub, 12, 13}}},
             {"from the reference", {{y, 50}, {ref_y, -50}}, {}, {{resident_80051B04, sub, 12, 14}}},
             {"the variant's ids", {{y, -300}, {variant_flag, 1}}, {}, {{resident_80051B04, sub, 12, 38}}},
             {"any flag but 0", {{y, 250}, {variant_flag, 2}}, {}, {{resident_80051B04, sub, 12, 40}}},
         });
}

TEST(FacingObject, TurnsHalfRoundWhenTheMainActorChangesSides) {
    // The differences are taken in opposite directions: z is object minus main actor, 80 - 50 =
    // 30, and x is main actor minus object, 100 - 40 = 60. Swapping one would mirror the angle.
    const Values placed{{self.s16(0x2E), 40},      {self.s16(0x36), 80},    {mem.s16(0x800E7EAE), 100},
                        {mem.s16(0x800E7EB6), 50}, {self.s16(0x60), 0x123}, {heading, 1000}};
    // A side that differs from +0x46 starts a half turn: the target at +0x96 is heading + 2048
    // modulo 4096, so 1000 gives 3048 and 3000 gives 952. Side 1 turns by 128 a frame, side 0 by
    // -128. The turn ends when heading equals the target, which 128 reaches exactly after 16
    // frames; a step that does not divide 2048 would pass it. Only at the end is +0xBE copied to
    // +0x46. The side is the low byte of the answer, so 0x0101 and 0x0201 both mean 1.
    play({"stage-e-01", facing_turn, {self}, placed},
         {
             {"a new side",
              {},
              {{resident_atan2, 0x10400}, {resident_turn_direction, 0x0101}},
              {{resident_atan2, 30, 60}, {resident_turn_direction, 0x400, 0x123, 0}, {height_band, self}},
              only({{self.u8(0xBE), 1}, {turn_step_byte, 1}, {self.s16(0x96), 3048}, {self.s16(0x92), 128}})},
             {"back from the other side",
              {{self.u8(0x46), 1}, {heading, 3000}},
              {resident_turn_direction, 0},
              {resident_atan2, resident_turn_direction, height_band},
              {{turn_step_byte, 1}, {self.s16(0x96), 952}, {self.s16(0x92), -128}}},
             {"the same side, whatever the upper bits",
              {self.u8(0x46), 1},
              {resident_turn_direction, 0x0201},
              {resident_atan2, resident_turn_direction, height_band},
              only({self.u8(0xBE), 1})},
             {"the heading wraps",
              {{turn_step_byte, 1}, {heading, 4000}, {self.s16(0x92), 128}, {self.s16(0x96), 100}},
              {},
              {{height_band, self}},
              only({heading, 32})},
             {"the turn ends",
              {{turn_step_byte, 1}, {heading, 1920}, {self.s16(0x92), 128}, {self.s16(0x96), 2048}, {self.u8(0xBE), 1}},
              {},
              {height_band},
              only({{heading, 2048}, {turn_step_byte, 0}, {self.u8(0x46), 1}})},
             {"neither", {turn_step_byte, 2}, {}, {height_band}, only()},
         });
}

TEST(FacingObject, WatchesAndTurnsInTheGamesOrder) {
    // Shared by the rows below as the opening reads of the side step: both z values come before
    // both x values, and for each axis the main actor is read first.
    const Accesses toward_main_actor{load(mem.s16(0x800E7EB6)), load(self.s16(0x36)), load(mem.s16(0x800E7EAE)),
                                     load(self.s16(0x2E)), resident_atan2};
    // +0xBE is stored but not read back for the comparison with +0x46. turn_step_byte, however, is
    // loaded a second time before it is raised.
    play({"stage-e-01", facing_turn, {self}, {}, {resident_turn_direction, 1}},
         {{.name = "z before x; the side compared from the register",
           .accesses = {load(turn_step_byte), toward_main_actor, load(self.s16(0x60)), resident_turn_direction,
                        store(self.u8(0xBE)), load(self.u8(0x46)), load(turn_step_byte), store(turn_step_byte), etc}}});
    play({"stage-e-01", 0x8011C0E8, {self}},
         {{.name = "the side step",
           .accesses = {toward_main_actor, load(self.s16(0x60)), resident_turn_direction, store(self.u8(0xBE))}}});
    // The target 5 keeps the heading of 0 from matching, so the list covers a frame in the middle
    // of a turn. heading is stored before the target is loaded, and is not loaded again.
    play({"stage-e-01", facing_turn, {self}, {{turn_step_byte, 1}, {self.s16(0x96), 5}}},
         {{.name = "the new heading compared from the register",
           .accesses = {load(turn_step_byte), load(heading), load(self.s16(0x92)), store(heading), load(self.s16(0x96)),
                        height_band}}});
}

TEST(FacingObject, KeepsAnEffectWhileTriggered) {
    const Values at{{self.s16(0x2E), 10}, {y, 100}, {self.s16(0x36), 30}, {trigger_byte, 1}};
    // Both tests run in each row, before the trigger step is looked at, even for a step that does
    // nothing.
    const Calls tests{{facing_turn, self}, {resident_800778E4, self, -100}};
    // Step 0 waits for the trigger byte and step 1 for its clearing. Step 0 moves on even when
    // resident_8003116C answers 0, and step 1 makes no new attempt, so the object stays without an
    // effect until the trigger byte clears and is set again. A link that already exists is kept
    // and no second effect is asked for. The effect sits 48 above the object, 100 - 48 = 52.
    // Ending it sets its state to 3 and clears the link; with no link only step goes back to 0.
    play({"stage-e-01", follow_trigger, {self}, at},
         {
             {"slot 1: id 514",
              {slot_index, 1},
              {resident_8003116C, effect},
              {tests, {resident_8003116C, 514, 0, 0}},
              only({{step, 1},
                    {effect_link, effect},
                    {effect.u32(0x10), self},
                    {effect.s16(0x2C), {10, 52, 30}},
                    {effect.u8(7), 1}})},
             {"another slot: id 513",
              {{slot_index, 2}, {effect.u8(7), 9}},
              {resident_8003116C, effect},
              {tests, {resident_8003116C, 513, 0, 0}},
              {{effect.u8(7), 0}, {effect_link, effect}}},
             {"resident_8003116C answers 0", {}, {resident_8003116C, 0}, {tests, resident_8003116C}, only({step, 1})},
             {"still linked", {effect_link, effect}, {}, tests, only({step, 1})},
             {"the vertical test answers 1",
              {},
              {{resident_800778E4, 1}, {resident_8003116C, 0}},
              {facing_turn, resident_800778E4, {resident_800517F8, self}, resident_8003116C}},
             {"trigger byte cleared",
              {{step, 1}, {trigger_byte, 0}, {effect_link, effect}},
              {},
              tests,
              only({{effect.u8(4), 3}, {effect_link, 0}, {step, 0}})},
             {"trigger byte cleared, unlinked", {{step, 1}, {trigger_byte, 0}}, {}, tests, only({step, 0})},
             {"trigger byte still set", {step, 1}, {}, tests, only()},
             {"another step", {step, 2}, {}, tests, only()},
         });
}

// An effect that ends, a marker that takes the new object and a companion advanced are each read once.
TEST(FacingObject, ReadsEachLinkOnceForItsWrites) {
    play({"stage-e-01", follow_trigger, {self}, {{step, 1}, {effect_link, effect}}},
         {{.name = "the effect ended as the trigger byte clears",
           .accesses = {etc, load(trigger_byte), load(effect_link), store(effect.u8(4), 3), store(effect_link, 0),
                        store(step, 0), etc}}});
    play({"stage-e-01", 0x8011B6B0, {self}, {linked, {variant_flag, 1}, {effect_link, effect}}},
         {{.name = "the effect ended by the cycle",
           .accesses = {etc,
                        {resident_80040B48, 10},
                        load(effect_link),
                        store(effect.u8(4), 3),
                        store(effect_link, 0),
                        height_band,
                        etc}}});
    const Values steps{{mem.u32(0x801099E0), {0x8011B434, 0x8011B4CC, 0x8011B4E0, 0x8011B54C, 0x8011B54C}}};
    // The marker link is loaded twice, before and after spawn_size_cycle_actor, and slot_index is
    // read again after the two resident_80074590 calls. The order matters because the spawn sits
    // between the marker's flag at +0x5E and its new link at +0x14.
    play({"stage-e-01",
          0x8011B3EC,
          {self},
          {linked, steps, {slot_index, 6}, {self.u32(0x14), marker}, {self.u32(0x3C), companion}}},
         {{.name = "the hand-over",
           .answers = {spawn_size_cycle_actor, made},
           .accesses = {etc, resident_80051B04, load(self.u32(0x14)), store(marker.u8(0x5E), 1), load(slot_index),
                        spawn_size_cycle_actor, load(self.u32(0x14)), store(marker.u32(0x14), made), resident_80074590,
                        resident_80074590, load(slot_index), load(self.u32(0x3C)), load(companion.u8(5)),
                        store(companion.u8(5)), etc}}});
    // Slot 2 tests bit 1 << 2 = 4, so this start value counts as already recorded and the set-up
    // goes straight to state 3.
    play({"stage-e-01", 0x8011B91C, {self}, {linked, {slot_mask_byte, 4}, {slot_index, 2}}},
         {{.name = "the set-up of a recorded slot",
           .answers = {{resident_actor_alloc, marker}, {spawn_size_cycle_actor, made}},
           .accesses = {etc, spawn_size_cycle_actor, load(self.u32(0x14)), store(marker.u32(0x14), made),
                        store(main_state, 3), etc}}});
}

TEST(FacingObject, AttachAndDetachStepsStandAlone) {
    const Values at{{self.s16(0x2E), 10}, {y, 0x10}, {self.s16(0x36), 30}};
    // The same attach work as in follow_trigger's step 0, but without a look at the trigger byte.
    // y is 16 here, so the effect's y goes below zero: 16 - 48 = -32. If there is no new effect
    // the link stays 0.
    play({"stage-e-01", 0x8011C19C, {self}, at},
         {
             {"slot 1",
              {slot_index, 1},
              {resident_8003116C, effect},
              {{resident_8003116C, 514, 0, 0}},
              only({{effect_link, effect},
                    {effect.u32(0x10), self},
                    {effect.s16(0x2C), {10, -32, 30}},
                    {effect.u8(7), 1}})},
             {"any other slot",
              {{slot_index, 0}, {effect.u8(7), 9}},
              {resident_8003116C, effect},
              {{resident_8003116C, 513, 0, 0}},
              {{effect.u8(7), 0}}},
             {"resident_8003116C answers 0", {slot_index, 3}, {resident_8003116C, 0}, {resident_8003116C}, only()},
             {"already linked", {effect_link, effect}, {}, {}, only()},
             {.name = "reads the object's x between the links and its z before it stores the variant",
              .given = {slot_index, 0},
              .answers = {resident_8003116C, effect},
              .accesses = {etc, store(effect.u32(0x10), self), load(self.u16(0x2E)), store(self.u32(0x10), effect),
                           store(effect.u16(0x2C), 10), etc, load(self.u16(0x36)), store(effect.u8(7), 0),
                           store(effect.u16(0x30), 30), etc}},
         });
    play({"stage-e-01", 0x8011C270, {self}},
         {
             {"linked", {effect_link, effect}, {}, {}, only({{effect.u8(4), 3}, {effect_link, 0}})},
             {"unlinked", {}, {}, {}, only()},
         });
}

// Eight entries of three halves each. Entry n starts with n * 10, so the value found in the sub
// record tells which entry was copied: 30, 31, 32 can only be entry 3.
const Values cycle_table{{mem.u16(0x8013610C), {0,  1,  2,  10, 11, 12, 20, 21, 22, 30, 31, 32,
                                                40, 41, 42, 50, 51, 52, 60, 61, 62, 70, 71, 72}}};

// Both cycles have to pass these rows. cycle_index goes up first and the entry it then names is
// copied, so index 2 copies entry 3 and index 7 goes back to entry 0. Only that return lowers
// count, and step becomes 2 when count reaches 0. A count of 0 goes to 0xFFFF and the cycle
// carries on, so the start has to set count. When the vertical test answers 1, these functions
// call resident_80051844, not the resident_800517F8 used by the waiting pieces.
const Rows cycle_steps{
    {"last round ends",
     {{step, 1}, {cycle_index, 7}, {count, 1}},
     {},
     {{resident_800778E4, self, any}},
     only({{cycle_index, 0}, {count, 0}, {step, 2}, {sub.u16(0x38), {0, 1, 2}}})},
    {"mid round",
     {{step, 1}, {cycle_index, 2}, {count, 3}},
     {},
     {resident_800778E4},
     only({{cycle_index, 3}, {sub.u16(0x38), {30, 31, 32}}})},
    {"a count of 0 wraps",
     {{step, 1}, {cycle_index, 7}, {count, 0}},
     {},
     {resident_800778E4},
     {{count, 0xFFFF}, {step, 1}}},
    {"resident_800778E4 answers 1",
     {{step, 1}, {cycle_index, 2}, {count, 3}},
     {resident_800778E4, 1},
     {resident_800778E4, {resident_80051844, self}}},
    {"another step", {step, 3}, {}, {resident_800778E4}, only()},
};

TEST(FacingObject, PlainCycleTakesThirtyTwoCycleSteps) {
    const Scene scene{"stage-e-01", 0x8011B268, {self}, {linked, cycle_table}};
    play(scene, cycle_steps);
    // The start ignores the old index 6 and count 9 and takes its first cycle step in the same
    // call, which leaves index 1 and count 4. From there the first return to 0 needs 7 calls and
    // the other three need 8 each: 1 + 7 + 24 = 32. The end clears variant_flag and goes to
    // sub_state 0, the trigger piece.
    play(scene, {
                    {"starts with the first entry",
                     {{cycle_index, 6}, {count, 9}},
                     {},
                     {{resident_80074590, 147, 0, 0}, resident_800778E4},
                     only({{step, 1}, {count, 4}, {cycle_index, 1}, {sub.u16(0x38), {10, 11, 12}}})},
                    {"ends in the trigger sub-state",
                     {{step, 2}, {variant_flag, 1}, {main_state, 2}, {sub_state, 3}},
                     {},
                     {resident_800778E4},
                     only({{variant_flag, 0}, {main_state, 1}, {sub_state, 0}, {step, 0}, {self.u8(0), 1}})},
                });
}

TEST(FacingObject, CycleWithEffectsStartsFourMoreEffectsForSlotIndex1) {
    const Values at{{self.s16(0x2E), 10}, {y, 1000}, {self.s16(0x36), 30}, {slot_index, 1}, {effect_link, effect}};
    const Calls after{{resident_80074590, 147, 0, 0},
                      {resident_80040C00, 9},
                      {resident_80040B48, 10},
                      {height_band, self},
                      {resident_800778E4, self, any}};
    const Scene scene{"stage-e-01", 0x8011B6B0, {self}, {linked, cycle_table, at}};
    play(scene, cycle_steps);
    // The first effect gets the object's own point at +0x2C. The other four get a copy laid out
    // the same way, with x at +2, y at +6 and z at +10, and y falls by 200 each time: 800, 600,
    // 400, 200. A variant_flag that is already set skips all of them, but the linked effect is
    // still ended. This cycle finishes in sub_state 1 and leaves variant_flag set; the timed wait
    // clears it later.
    play(scene, {
                    {"five effects",
                     {},
                     {},
                     {{resident_8003116C, 36, self + 0x2C, -50},
                      {resident_8003116C, 36, points_to({pointee.s16(2), {10, 0, 800, 0, 30}}), -50},
                      {resident_8003116C, 36, points_to({pointee.s16(6), 600}), -50},
                      {resident_8003116C, 36, points_to({pointee.s16(6), 400}), -50},
                      {resident_8003116C, 36, points_to({pointee.s16(6), 200}), -50},
                      after},
                     {{variant_flag, 1}, {count, 4}, {cycle_index, 1}, {step, 1}, {effect.u8(4), 3}, {effect_link, 0}}},
                    {"one for another slot", {slot_index, 0}, {}, {{resident_8003116C, 36, self + 0x2C, -50}, after}},
                    {"none once the flag is set", {variant_flag, 1}, {}, after, {{effect.u8(4), 3}, {effect_link, 0}}},
                    {"ends in the timed wait",
                     {{step, 2}, {variant_flag, 1}},
                     {},
                     {resident_800778E4},
                     only({{main_state, 1}, {sub_state, 1}, {step, 0}, {self.u8(0), 1}})},
                });
}

// A recording needs the main actor's +0x16E to be other than 0. Slot 3 gives bit 8.
const Values can_record{{main_16E, 5}, {slot_index, 3}};

TEST(FacingObject, ArcPhaseRecordsTheSlotAndMovesTheObjectOnItsArc) {
    // Recording and the start of the arc share step 0, and the arc starts even when nothing is
    // recorded. Each frame adds the speed at +0x4A to y and then raises the speed by 3: -2 takes
    // 500 to 498 and leaves 1. The start uses -32, so y becomes 468 and the speed -29. Completion
    // needs the count to be exactly 8 after the increase, so 9 does not set it. Slot 9 raises the
    // count but finds no bit in the byte, while slot 33 acts as slot 1 and gives 2.
    play({"stage-e-01", 0x8011B594, {self}, {can_record, {trigger_byte, 1}, {y, 500}}},
         {
             {"the eighth step of the count",
              {slot_count_byte, 7},
              {},
              {{resident_8007778C, self}, {resident_80040C00, 10}},
              only({{slot_mask_byte, 8},
                    {slot_count_byte, 8},
                    {slot_complete_byte, 1},
                    {step, 1},
                    {self.s16(0x4A), -29},
                    {y, 468},
                    {self.u16(0x58), 256}})},
             {"no completion while progress_800BF8BE is 255",
              {{slot_count_byte, 7}, {progress_800BF8BE, 255}},
              {},
              {resident_8007778C},
              {{slot_count_byte, 8}, {slot_complete_byte, 0}}},
             {"not at nine",
              {slot_count_byte, 8},
              {},
              {resident_8007778C},
              {{slot_count_byte, 9}, {slot_complete_byte, 0}}},
             {"the count wraps", {slot_count_byte, 255}, {}, {resident_8007778C}, {{slot_count_byte, 0}}},
             {"a slot beyond the mask",
              {slot_index, 9},
              {},
              {resident_8007778C},
              {{slot_mask_byte, 0}, {slot_count_byte, 1}}},
             {"slot indexes act modulo 32", {slot_index, 33}, {}, {resident_8007778C}, {{slot_mask_byte, 2}}},
             {"nothing while main_actor +0x16E is 0",
              {main_16E, 0},
              {},
              {resident_8007778C},
              only({{step, 1}, {self.s16(0x4A), -29}, {y, 468}, {self.u16(0x58), 256}})},
             {"on the arc",
              {{step, 1}, {self.s16(0x4A), -2}},
              {{resident_8007778C, 1}},
              {resident_8007778C, {resident_800517F8, self}},
              only({{self.s16(0x4A), 1}, {y, 498}, {self.u16(0x58), 256}})},
             {"trigger byte 0 ends it", {{step, 1}, {trigger_byte, 0}}, {}, {resident_8007778C}, only({main_state, 3})},
             {"another step", {step, 2}, {}, {resident_8007778C}, only()},
         });
}

TEST(FacingObject, HandOverPhaseMarksTheMarkerAndFinishes) {
    // Words 3 and 4 share one target. The table has five words, so step 5 is the first value past
    // it and does nothing beyond the vertical test.
    const Values steps{{mem.u32(0x801099E0), {0x8011B434, 0x8011B4CC, 0x8011B4E0, 0x8011B54C, 0x8011B54C}}};
    // The second argument of spawn_size_cycle_actor is the slot index, 6 in the start rows. The
    // vertical test comes last, after the step's own work.
    const Calls start{{resident_80051B04, sub, 12, 44},
                      {spawn_size_cycle_actor, 0, 6},
                      {resident_80074590, 146, 0, 0},
                      {resident_80074590, 128, 0, 0},
                      {resident_800778E4, self, any}};
    // The start row with a companion raises the companion's sub-state from 4 to 5 and sets bit
    // 0x20 of 0x800BF9FC; without a companion neither is done. Without a marker the new actor is
    // still spawned, only not linked. Recording waits for step 2, two calls later, and main_state
    // becomes 3 with it.
    play({"stage-e-01", 0x8011B3EC, {self}, {linked, steps, can_record, {self.u32(0x14), marker}}},
         {
             {"start for the companion's slot",
              {{slot_index, 6}, {self.u32(0x3C), companion}, {companion.u8(5), 4}},
              {spawn_size_cycle_actor, made},
              start,
              only({{marker.u8(0x5E), 1},
                    {marker.u32(0x14), made},
                    {companion.u8(5), 5},
                    {mem.u8(0x800BF9FC), 0x20},
                    {step, 1}})},
             {"start without a companion",
              {slot_index, 6},
              {spawn_size_cycle_actor, made},
              start,
              only({{marker.u8(0x5E), 1}, {marker.u32(0x14), made}, {step, 1}})},
             {"start without a marker",
              {{slot_index, 6}, {self.u32(0x14), 0}},
              {spawn_size_cycle_actor, made},
              start,
              only({step, 1})},
             {"advance", {step, 1}, {}, {resident_800778E4}, only({step, 2})},
             {"record",
              {{step, 2}, {slot_count_byte, 2}},
              {},
              {resident_800778E4},
              only({{slot_mask_byte, 8}, {slot_count_byte, 3}, {main_state, 3}})},
             {"beyond the table", {step, 5}, {}, {resident_800778E4}, only()},
         });
}

TEST(FacingObject, SetUpMakesItsSlotMarkerAndSecondCompanion) {
    const Values at{{self.s16(0x2E), 10}, {y, 100}, {self.s16(0x36), 30}, {slot_index, 2}, {self.u8(0xBE), 1}};
    // The marker is allocated before the recorded-slot test, because a recorded slot still needs
    // it to hold the size cycle actor.
    const Calls spawn{{resident_80041194, self, 0, 1, 0}, {resident_actor_alloc, self, 0, 3, 19}};
    const Values marked{{marker.u32(0x1C), 0x8011BED0}, {marker.s16(0x60), 2},  {marker.s16(0x2E), 10},
                        {marker.s16(0x32), 100},        {marker.s16(0x36), 30}, {self.u32(0x14), marker}};
    // +0x46 takes the side from +0xBE, so the object starts on the side it already has and does
    // not begin with a half turn. The last two halves at +0x80 are the extents, 160 for slot 2.
    const Values set_up{{self.u8(0), 1},
                        {self.s16(0xB8), {4096, 4096, 4096}},
                        {main_state, 1},
                        {variant_flag, 0},
                        {sub.s16(0x0A), -1024},
                        {self.u8(0x46), 1},
                        {self.s16(0x80), {110, 220, 160, 160}}};
    // Two global bytes are tested before anything is made: one sends the object to state 3, the
    // other keeps it waiting with nothing changed. A start with sub_state 2 uses id 38 and sets
    // variant_flag to 1, but the extents were chosen by the earlier flag of 0 and are 160, not
    // 120. If resident_80051B70 answers 1, main_state stays 0 and the set-up comes round again.
    // Slot 6 also gets a companion, unless bit 0x20 of 0x800BF9FC, which the hand-over sets, is
    // already there.
    play({"stage-e-01", 0x8011B91C, {self}, {linked, at}},
         {
             {"with byte 0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {}, only({main_state, 3})},
             {"waits while byte 0x800BF816 is set", {mem.u8(0x800BF816), 1}, {}, {}, only()},
             {"any other byte +5",
              {},
              {resident_actor_alloc, marker},
              {spawn, {resident_80051B70, self, 12, 13}, {resident_8004130C, self, 1}},
              {marked, set_up}},
             {"the re-spawned variant, its extent by the flag it had",
              {sub_state, 2},
              {resident_actor_alloc, marker},
              {spawn, {resident_80051B70, self, 12, 38}, resident_8004130C},
              {{variant_flag, 1}, {extent_84, 160}, {extent_86, 160}}},
             {"slot 1",
              {slot_index, 1},
              {resident_actor_alloc, 0},
              {spawn, resident_80051B70, resident_8004130C},
              {{extent_84, 800}, {self.u32(0x14), 0}}},
             {"resident_80051B70 answers 1",
              {},
              {{resident_actor_alloc, marker}, {resident_80051B70, 1}},
              {spawn, resident_80051B70},
              {marked, {main_state, 0}}},
             {"its slot is recorded",
              {slot_mask_byte, 4},
              {{resident_actor_alloc, marker}, {spawn_size_cycle_actor, made}},
              {spawn, {spawn_size_cycle_actor, 0, 2}},
              {marked, {marker.u32(0x14), made}, {main_state, 3}}},
             {"the companion's slot",
              {slot_index, 6},
              {resident_actor_alloc, {marker, companion}},
              {spawn, {resident_actor_alloc, self, 1, 4, 28}, resident_80051B70, resident_8004130C},
              {{companion.u32(0x1C), 0x8012AC84}, {self.u32(0x3C), companion}}},
             {"the companion's slot with bit 0x20 of 0x800BF9FC set",
              {{slot_index, 6}, {mem.u8(0x800BF9FC), 0x20}},
              {resident_actor_alloc, marker},
              {spawn, resident_80051B70, resident_8004130C}},
         });
}

TEST(FacingObject, ActiveStateWaitsAndFaces) {
    const Calls faces{{facing_turn, self}, {resident_800778E4, self, any}};
    // The wait stores 119 on its first call and counts down by one on each later call, so it ends
    // on call 120. The extent rule runs after the sub-state: in the row where the wait ends, the
    // flag has just been cleared from 1 to 0, and the extents come out as 160 rather than 120.
    // With a flag of 2, extent_84 keeps its 7 and is only copied to extent_86.
    play({"stage-e-01", 0x8011B91C, {self}, {{main_state, 1}, {extent_84, 7}}},
         {
             {"the trigger sub-state", {}, {}, {{follow_trigger, self}}, only({{extent_84, 160}, {extent_86, 160}})},
             {"the wait starts",
              {sub_state, 1},
              {},
              faces,
              only({{step, 1}, {count, 119}, {extent_84, 160}, {extent_86, 160}})},
             {"and ends on the 120th call",
              {{sub_state, 2}, {step, 1}, {count, 1}, {variant_flag, 1}},
              {},
              faces,
              only({{sub_state, 0}, {step, 0}, {count, 0}, {variant_flag, 0}, {extent_84, 160}, {extent_86, 160}})},
             {"another step", {{sub_state, 1}, {step, 2}, {variant_flag, 2}}, {}, faces, only({extent_86, 7})},
             {"the vertical test answers 1",
              {sub_state, 1},
              {resident_800778E4, 1},
              {facing_turn, resident_800778E4, {resident_800517F8, self}}},
             {"no sub-state", {{sub_state, 3}, {variant_flag, 1}}, {}, {}, only({{extent_84, 120}, {extent_86, 120}})},
             {"clears its bytes +0x29 and +0x2B",
              {{self.u8(0x29), 1}, {self.u8(0x2B), 3}},
              {},
              {follow_trigger},
              {{self.u8(0x29), 0}, {self.u8(0x2B), 0}}},
         });
}

TEST(FacingObject, PhaseStateRunsThePhaseTable) {
    // Seven words, the last two with the same target, which does nothing. sub_state 7 is therefore
    // the first value past the table.
    const Values phases{
        {mem.u32(0x801099F8), {0x8011BCDC, 0x8011BCEC, 0x8011BCFC, 0x8011BD0C, 0x8011BD58, 0x8011BD60, 0x8011BD60}}};
    // The flag of 2 and the 7 in extent_84 make the closing extent copy visible: extent_86 becomes
    // 7 even when no phase runs. States 3 and 4 do not get that far and leave extent_86 alone.
    play({"stage-e-01", 0x8011B91C, {self}, {phases, {main_state, 2}, {extent_84, 7}, {variant_flag, 2}}},
         {
             {"plain cycle", {sub_state, 0}, {}, {{0x8011B268, self}}, only({extent_86, 7})},
             {"hand-over", {sub_state, 1}, {}, {{0x8011B3EC, self}}},
             {"arc", {sub_state, 2}, {}, {{0x8011B594, self}}},
             {"back to activity",
              {sub_state, 3},
              {},
              {{resident_800778E4, self, any}},
              only({{self.u8(0), 1}, {main_state, 1}, {sub_state, 1}, {step, 0}, {extent_86, 7}})},
             {"cycle with effects", {sub_state, 4}, {}, {{0x8011B6B0, self}}},
             {"nothing", {sub_state, 5}, {}, {}, only({extent_86, 7})},
             {"beyond the table", {sub_state, 7}, {}, {}, only({extent_86, 7})},
             {"finished", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"no state", {main_state, 4}, {}, {}, only()},
         });
}

TEST(FacingObject, ReadsEachTableIndexOnce) {
    const Values phases{{mem.u32(0x801099F8), {0x8011BCDC, 0x8011BCEC, 0x8011BCFC}}};
    // sub_state is loaded once and serves both the range check and the table index, so the two
    // cannot disagree.
    play({"stage-e-01", 0x8011B91C, {self}, {phases, {main_state, 2}, {sub_state, 2}}},
         {{.name = "the phase",
           .accesses = {load(main_state), load(sub_state), load(mem.u32(0x801099F8 + 8)), {0x8011B594, self}, etc}}});
    const Values steps{{mem.u32(0x801099E0), {0x8011B434, 0x8011B4CC, 0x8011B4E0, 0x8011B54C, 0x8011B54C}}};
    play({"stage-e-01", 0x8011B3EC, {self}, {steps, {step, 1}}},
         {{.name = "the hand-over phase's step table", .accesses = {load(step), load(mem.u32(0x801099E0 + 4)), etc}}});
}

TEST(FacingObject, TheExtentRuleReadsItsFlagOnce) {
    // variant_flag is 1 here, which gives 120. extent_86 is filled by loading extent_84 again
    // after the store, not from the value just chosen, and all of this comes before the call to
    // resident_80041194.
    play({"stage-e-01", 0x8011B91C, {self}, {linked, {variant_flag, 1}}},
         {{.name = "the set-up copies the +0x84 it stored",
           .accesses = {etc, store(self.u16(0x82)), load(variant_flag), store(extent_84, 120), load(extent_84),
                        store(extent_86, 120), resident_80041194, etc}}});
    // The active and phase states end with the same accesses. The clearing of +0x29 and +0x2B
    // falls between the store of extent_84 and its reload for extent_86. Both scenes use a
    // sub_state that runs no piece, so nothing else appears in between.
    const Accesses closing{load(main_state),     load(sub_state),      load(variant_flag), store(extent_84, 120),
                           store(self.u8(0x29)), store(self.u8(0x2B)), load(extent_84),    store(extent_86)};
    play({"stage-e-01", 0x8011B91C, {self}, {{main_state, 1}, {sub_state, 3}, {variant_flag, 1}}},
         {{.name = "the active frame", .accesses = closing}});
    play({"stage-e-01", 0x8011B91C, {self}, {{main_state, 2}, {sub_state, 7}, {variant_flag, 1}}},
         {{.name = "the phase frame", .accesses = closing}});
}

TEST(FacingObject, StandAloneSteps) {
    // The slot is only looked at while the flag is 0: slot 1 gives 800 and the others 160. Flag 1
    // gives 120, and a further value leaves extent_84 as it is and copies it.
    play({"stage-e-01", 0x8011C158, {self}, {{extent_84, 7}}},
         {
             {"slot 1", {slot_index, 1}, {}, {}, only({{extent_84, 800}, {extent_86, 800}})},
             {"another slot", {slot_index, 2}, {}, {}, only({{extent_84, 160}, {extent_86, 160}})},
             {"variant flag 1", {variant_flag, 1}, {}, {}, only({{extent_84, 120}, {extent_86, 120}})},
             {"any other flag", {variant_flag, 2}, {}, {}, only({extent_86, 7})},
         });
    const Calls faces{{facing_turn, self}, {resident_800778E4, self, -100}, {resident_800517F8, self}};
    // Two separate functions have to pass the same rows, so a change to one wait has to be made in
    // the other as well. A count of 0 at step 1 goes to 0xFFFF instead of ending the wait.
    for (const Address wait : {0x8011C314u, 0x8011C3C0u}) {
        play({"stage-e-01", wait, {self}, {{y, 100}}, {{resident_800778E4, 1}}},
             {
                 {"starts", {}, {}, faces, only({{step, 1}, {count, 119}})},
                 {"ends",
                  {{step, 1}, {count, 1}, {sub_state, 2}, {variant_flag, 1}},
                  {},
                  faces,
                  only({{step, 0}, {count, 0}, {sub_state, 0}, {variant_flag, 0}})},
                 {"wraps", {{step, 1}, {count, 0}}, {}, faces, only({count, 0xFFFF})},
                 {"holds", {step, 2}, {}, faces, only()},
             });
    }
    // Whatever phase and step it finds, this piece returns to the active state at its timed wait,
    // with step at 0 so that the wait sets its own count.
    play({"stage-e-01", 0x8011C46C, {self}, {{y, 100}, {main_state, 2}, {sub_state, 4}, {step, 3}}},
         {
             {"activates",
              {},
              {},
              {{resident_800778E4, self, -100}},
              only({{self.u8(0), 1}, {main_state, 1}, {sub_state, 1}, {step, 0}})},
             {"the vertical test answers 1",
              {},
              {{resident_800778E4, 1}},
              {resident_800778E4, {resident_800517F8, self}}},
         });
    // The difference 0 - (-32768) is passed as 32768, so it is worked out wider than 16 bits and
    // does not wrap. The angle is then cut to 16 bits and keeps its sign: 0x1FFFF arrives as -1.
    // Only the low byte of 0x302 is stored as the side.
    play({"stage-e-01",
          0x8011C0E8,
          {self},
          {{self.s16(0x36), 0}, {mem.s16(0x800E7EB6), -32768}, {mem.s16(0x800E7EAE), 5}, {self.s16(0x60), 7}}},
         {
             {"the side",
              {},
              {{resident_atan2, 0x1FFFF}, {resident_turn_direction, 0x302}},
              {{resident_atan2, 32768, 5}, {resident_turn_direction, -1, 7, 0}},
              only({self.u8(0xBE), 2})},
             {.name = "z is read before x, the main actor before the object",
              .accesses = {load(mem.s16(0x800E7EB6)), load(self.s16(0x36)), load(mem.s16(0x800E7EAE)),
                           load(self.s16(0x2E)), resident_atan2, etc}},
         });
}

}  // namespace
}  // namespace test
