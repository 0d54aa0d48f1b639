/*
 * Checks two stage-b actors whose variant byte follows progress bytes in global memory. Set-up
 * turns 0x800BF939, 0x800BFB48 and 0x800BFB49 into a variant, the behaviour then runs the worker
 * of the current run state, and a worker that meets the end mark raises an even variant by one and
 * returns to run state 0. The trigger byte links the actors: one stores 1 when its event starts
 * it, the second starts on 1 and stores 2, and the first starts on 2. Workers are also played
 * directly by address, with their state bytes placed in memory.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1);
constexpr Address progress_variant_behaviour = 0x80139D8C, second_behaviour = 0x8013A294;
constexpr Address spawn_companion = 0x8011C364;  // the spawner of a child actor
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80042354 = 0x80042354;
constexpr Address resident_80040D68 = 0x80040D68, resident_rand = 0x8009A450;

// The bytes nest: life 0 sets up, life 1 runs the worker picked by the run state, and the
// sub-state is the step inside that worker. They are adjacent, so a two-value list placed at
// run_state also covers sub_state.
constexpr Place life = self.u8(4), run_state = self.u8(5), sub_state = self.u8(6), event_byte = self.u8(0x2B);
// Headings count 4096 to a full turn and are kept within 0 to 4095, so an angle of -1 is stored as
// 4095.
constexpr Place heading = self.s16(0x56), variant = self.u8(0x5E), byte_70 = self.u8(0x70), end_mark = self.u8(0x71);
constexpr Place byte_939 = mem.u8(0x800BF939), trigger_byte = mem.u8(0x800BFA51), byte_B48 = mem.u8(0x800BFB48);
constexpr Place byte_B49 = mem.u8(0x800BFB49), child_word = self.u32(0x14);

TEST(ProgressVariantActors, TakeTheirVariantFromTheProgressBytes) {
    const struct {
        // The 0x7F row shows that bit 0x80 of the first byte comes first: with it clear the
        // variant is 0 although both other bytes are set. 0xC0 and 0xFF with the same other bytes
        // give 4 and 5, so the lower bits count too.
        int byte_939, byte_B48, byte_B49, variant, argument_80041718, heading_of_actor, heading_of_second_actor;
    } cases[] = {
        {0xFF, 1, 1, 5, 0, 3072, 1024}, {0x7F, 1, 1, 0, 1, 2048, 2048}, {0xC0, 1, 1, 4, 0, 0, 0},
        {0xC0, 0, 0, 1, 1, 0, 0},       {0xC0, 1, 0, 3, 0, 0, 0},       {0x80, 1, 0, 2, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        // Heading, event byte and child word start at values that differ from the expected ones,
        // so a set-up that skipped a store could not match. The four words let one table serve
        // both actors: the first takes 41 and 42, the second 43 and 44.
        const Values given = {{byte_939, c.byte_939},
                              {byte_B48, {c.byte_B48, c.byte_B49}},
                              {mem.u32(0x800ECFFC), {41, 42, 43, 44}},
                              {heading, 9},
                              {event_byte, 3},
                              {trigger_byte, 2},
                              {child_word, 9}};
        // The three halves fill 0x80, 0x82 and 0x84; the next one, 0x86, differs between the
        // actors (244 and 194) and is therefore listed with each.
        const Values common = {{self.u8(0), 9},      {life, 1},
                               {self.u8(0xB), 64},   {event_byte, 0},
                               {variant, c.variant}, {self.s16(0x80), {120, 240, 122}}};
        const Calls calls_80041718 = {{resident_80041718, self, c.argument_80041718, 0}};
        // Just the second actor spawns during set-up, for variant 5 and with argument 2. Its
        // worker spawns later with argument 0, so the two calls are not interchangeable.
        const Calls spawning = c.variant == 5 ? Calls{{spawn_companion, self, 2}} : Calls{};
        play({"stage-b-01", progress_variant_behaviour, {self}, given},
             {
                 {"the progress-variant actor",
                  {},
                  {},
                  {{resident_800519E0, self, 10, 41, 0x8013FEAC},
                   {resident_object_set_state_table, self, 0x80146098, 0x800A3D70},
                   calls_80041718},
                  only({common, {self.u32(0x3C), 42}, {self.s16(0x86), 244}, {heading, c.heading_of_actor}})},
                 {.name = "the progress-variant actor reads its lifecycle before the set-up stores",
                  .accesses = {etc, resident_80041718, etc, load(life), store(self.u8(0xB), 64), etc, store(life, 1)}},
             });
        // The child word is expected to be 0 for variant 5 as well, although the spawner answers
        // with a child: set-up does not record that child. The trigger byte falls from 2 to 0,
        // which drops a start left over from before.
        play({"stage-b-01", second_behaviour, {self}, given, {spawn_companion, child}},
             {
                 {"second actor",
                  {},
                  {},
                  {{resident_800519E0, self, 8, 43, 0x8013FEFC},
                   {resident_object_set_state_table, self, 0x801461BC, 0x800A3D70},
                   calls_80041718,
                   spawning},
                  only({common,
                        {self.u32(0x3C), 44},
                        {self.s16(0x86), 194},
                        {heading, c.heading_of_second_actor},
                        {trigger_byte, 0},
                        {child_word, 0}})},
             });
    }
}

TEST(ProgressVariantActors, RunTheWorkerOfTheirRunState) {
    const Address routines[][4] = {{progress_variant_behaviour, 0x80139FF0, 0x8013A0D8, 0x8013A138},
                                   {second_behaviour, 0x8013A518, 0x8013A7F8, 0x8013A6B8}};
    // These calls surround the worker, and run state 3 has no worker but still makes them. The
    // event byte is still 3 when the run state 0 worker is called and is 0 at the end of the run
    // state 3 pass, so a worker must read it before the behaviour clears it.
    const Calls before = {0x80077E7C, 0x80041098, 0x8004190C}, after = {0x800518FC};
    for (const auto& [behaviour, state_0, state_1, state_2] : routines) {
        play({"stage-b-01", behaviour, {self}, {{life, 1}, {event_byte, 3}}},
             {
                 {"resident_800519E0 answers nonzero", {life, 0}, {resident_800519E0, 1}, {resident_800519E0}, only()},
                 {"run state 0", {}, {}, {before, {state_0, self, with({event_byte, 3})}, after}},
                 {"run state 1", {run_state, 1}, {}, {before, {state_1, self}, after}},
                 {"run state 2", {run_state, 2}, {}, {before, {state_2, self}, after}},
                 {"run state 3", {run_state, 3}, {}, {before, after}, only({{self.u8(1), 1}, {event_byte, 0}})},
                 {"handed to resident_8007A624", {life, 3}, {}, {0x8007A624}, only()},
             });
    }
}

TEST(ProgressVariantActors, ProgressVariantActorInstallsAndAdvancesItsVariant) {
    // The worker starts on event byte 3 or trigger byte 2. The four words are indexed by variant,
    // so variant 2 passes 12 and variant 3 passes 13. An event on an odd variant passes a fixed
    // address instead and goes to run state 1, not 2. With both causes present the event wins, as
    // the resident_80042354 call and the new trigger value 1 show.
    play({"stage-b-01", 0x80139FF0, {self}, {mem.u32(0x80142454), {10, 11, 12, 13}}},
         {
             {"no start", {{trigger_byte, 1}, {event_byte, 2}}, {}, {}, only()},
             {"even variant",
              {{event_byte, 3}, {variant, 2}, {trigger_byte, 2}},
              {},
              {{resident_80042354, 1, 1}, {resident_80040D68, self, 12}},
              only({{run_state, 2}, {trigger_byte, 1}, {byte_70, 1}})},
             {"odd variant",
              {{event_byte, 3}, {variant, 1}},
              {},
              {resident_80042354, {resident_80040D68, self, 0x800A3D70}},
              only({{run_state, 1}, {byte_70, 1}})},
             {"trigger byte 2",
              {{trigger_byte, 2}, {variant, 3}},
              {},
              {{resident_80040D68, self, 13}},
              only({{run_state, 2}, {byte_70, 1}})},
         });
    // Chosen so that the differences are distinct: z is 50 - 70 = -20 and x is 130 - 100 = 30,
    // which are the atan2 arguments in that order. Swapped axes or a flipped sign would show up.
    const Values places = {{self.s16(0x2E), 100}, {self.s16(0x36), 50}, {mem.s16(0x1F800160), {130, 0, 70}}};
    // End mark 255 closes the animation step: variant 0 becomes 1 and sets bit 0x80 (0x01 to
    // 0x81), 2 becomes 3, and 3 stays. Set-up reads that bit, so the step also decides which
    // variants can be chosen later. Rows that turn the actor put the end mark back to 0.
    play({"stage-b-01", 0x8013A138, {self}, {places, {run_state, 2}, {sub_state, 1}, {end_mark, 255}, {byte_939, 1}}},
         {
             {"variant 0 sets bit 0x80 of byte P", {}, {}, {}, only({{run_state, 0}, {variant, 1}, {byte_939, 0x81}})},
             {"variant 2 advances", {variant, 2}, {}, {}, only({{run_state, 0}, {variant, 3}})},
             {"odd variant stays", {variant, 3}, {}, {}, only({run_state, 0})},
             {"faces ref_position",
              {{end_mark, 0}, {variant, 4}},
              {math::atan2, -1},
              {{math::atan2, -20, 30}},
              only({heading, 4095})},
             {.name = "the z difference first",
              .given = {{end_mark, 0}, {variant, 4}},
              .accesses = {etc, load(self.s16(0x36)), load(mem.s16(0x1F800164)), load(mem.s16(0x1F800160)),
                           load(self.s16(0x2E)), math::atan2, etc}},
             {"another sub-state", {{end_mark, 0}, {variant, 4}, {sub_state, 2}}, {}, {}, only()},
         });
}

TEST(ProgressVariantActors, SecondActorTurnsAtRandomAndSignalsTheChild) {
    constexpr Place countdown = self.s16(0x40), turn_step = self.s16(0x50);
    const Calls table_80142478 = {{resident_80040D68, self, 0x80142478}};
    const Values run_state_1 = {{run_state, 1}, {byte_70, 1}};
    // On trigger byte 1 the actor starts and stores 2, which is the value the other actor starts
    // on. Idle turning alternates two sub-states, each lasting until the countdown is 0. The step
    // is added on the closing pass too: 10 - 64 = -54, which wraps to 4042. The first random
    // answer goes to the turn step and the second to the countdown.
    play({"stage-b-01", 0x8013A518, {self}},
         {
             {"even variant",
              {event_byte, 3},
              {},
              {{resident_80042354, 1, 1}, table_80142478},
              only({run_state_1, {trigger_byte, 2}})},
             {"odd variant",
              {{event_byte, 3}, {variant, 1}, {trigger_byte, 1}},
              {},
              {resident_80042354, {resident_80040D68, self, 0x800A3D70}},
              only(run_state_1)},
             {"trigger byte 1", {trigger_byte, 1}, {}, table_80142478, only({run_state_1, {trigger_byte, 2}})},
             {"variant 3 does not turn", {variant, 3}, {}, {}, only()},
             {"waits", {{countdown, 1}, {variant, 2}, {trigger_byte, 2}}, {}, {}, only({countdown, 0})},
             {"starts a turn",
              {},
              {resident_rand, {2, 0x1F}},
              {resident_rand, resident_rand},
              only({{turn_step, -64}, {countdown, 21}, {sub_state, 1}})},
             {"ends it",
              {{sub_state, 1}, {heading, 10}, {turn_step, -64}},
              {resident_rand, 0x7F},
              {resident_rand},
              only({{heading, 4042}, {sub_state, 0}, {countdown, 93}})},
         });
    // Closing variant 2 sets bit 0x40 (0x80 to 0xC0) and clears run state and sub-state together.
    // When the spawner answers 0 the sub-state stays at 1; with a child it moves to 2 and the
    // child word is filled. Steps 3 and 5 write into the child's own state bytes and move on by
    // one, so each signal is sent once. They rely on the child word being set.
    play({"stage-b-01", 0x8013A6B8, {self}, {{run_state, 2}, {variant, 4}, {child_word, child}}},
         {
             {"variant 2 advances",
              {{end_mark, 255}, {variant, 2}, {sub_state, 3}, {byte_939, 0x80}},
              {},
              {},
              only({{run_state, {0, 0}}, {variant, 3}, {byte_939, 0xC0}})},
             {"variant 4 advances", {end_mark, 255}, {}, {}, only({{run_state, 0}, {variant, 5}})},
             {"another variant", {{variant, 2}, {sub_state, 1}}, {}, {}, only()},
             {"the spawner answers 0", {sub_state, 1}, {}, {{spawn_companion, self, 0}}, only({child_word, 0})},
             {"makes the child",
              {{sub_state, 1}, {child_word, 0}},
              {spawn_companion, child},
              {spawn_companion, {0x8004ED0C, 149, 4}, {0x8004D650, 149, 1}},
              only({{sub_state, 2}, {child_word, child}})},
             {"signal step 2", {sub_state, 2}, {}, {}, only()},
             {"signal step 3", {sub_state, 3}, {}, {}, only({{sub_state, 4}, {child.u8(6), 1}})},
             {"signal step 5",
              {{sub_state, 5}, {child.u8(6), 1}},
              {},
              {},
              only({{sub_state, 6}, {child.u8(5), {1, 0}}})},
         });
}

TEST(ProgressVariantActors, SmallRoutinesTestTheProgressBytes) {
    const struct {
        Address start;
        Place progress_byte;
        Values effect;
    } routines[] = {
        {0x8013A230, byte_B48, {{variant, 2}, {trigger_byte, 2}}},
        {0x8013A260, byte_B49, {{variant, 4}, {trigger_byte, 2}}},
        {0x8013A870, byte_B48, {{variant, 2}, {byte_939, 0xC0}}},
        {0x8013A8A8, byte_B49, {variant, 4}},
    };
    for (const auto& routine : routines) {
        // The result tells a caller which way the test went: 2 when the progress byte is clear and
        // nothing changes, 3 when it is set. Starting from 0x40 shows that 0x8013A870 adds bit
        // 0x80 and keeps the old one, giving 0xC0.
        play({"stage-b-01", routine.start, {self}, {byte_939, 0x40}},
             {
                 {"byte clear", {}, {}, {}, only(), 2},
                 {"byte set", {routine.progress_byte, 1}, {}, {}, only(routine.effect), 3},
             });
    }
    // The last row replaces the start address, so it plays a different routine on the same record.
    play({"stage-b-01", 0x8013A8D0, {self}},
         {
             {"+0x79 at 1", {self.u8(0x79), 1}, {}, {}, only(), 1},
             {"+0x79 at 2", {self.u8(0x79), 2}, {}, {}, only(), 0},
             {.name = "advances the sub-state", .holds = only({sub_state, 1}), .result = 1, .start = 0x8013A858},
         });
}

}  // namespace
}  // namespace test
