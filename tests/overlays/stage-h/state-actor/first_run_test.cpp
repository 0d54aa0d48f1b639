/*
 * Plays frames of the routine at 0x8011290C, which takes a record through a script and then along
 * a path, and of the script routine itself in the two stages that hold a copy. Phase 0 calls the
 * script, whose last step sets phase 1 with the first path point already taken. Phase 1 moves the
 * record a point a frame, waits, and stores 0x801123F0 at +0x1C to give the record back to the
 * driver. Script and walk count their steps in the same byte, so the script has to leave it at 0
 * for the walk.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), path_object = record(1), companion = record(2);
constexpr Record main_actor{0x800E7E80};
constexpr Address first_run_sequence = 0x8011290C, resident_8006CBD0 = 0x8006CBD0, resident_8003116C = 0x8003116C,
                  resident_800782B0 = 0x800782B0, resident_80041098 = 0x80041098, resident_8006E1C0 = 0x8006E1C0,
                  resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310, resident_80077E7C = 0x80077E7C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_object_change_state = 0x80054D14, resident_actor_alloc = 0x80072DDC,
                  resident_8004D604 = 0x8004D604;
// phase and step are the bytes the driver reads as state and sub-state, so the values left in them
// at hand-over matter to both routines. path_index is -1 once the path has ended. wait_count is
// signed, and a value below 0 ends the wait just as 0 does.
constexpr Place kind_active_byte = self.u8(0), frame_flag = self.u8(1), phase = self.u8(5), step = self.u8(6),
                timer = self.u16(0x40), path_index = self.s16(0x6A), wait_count = self.s8(0x70),
                path_end_flag = self.u8(0x47), heading = self.u16(0x56), path_effect_ptr = mem.u32(0x1F800254),
                progress_800BFA1A = mem.u8(0x800BFA1A), progress_800BF80E = mem.u8(0x800BF80E),
                progress_800BF80F = mem.u8(0x800BF80F), main_actor_state = main_actor.u8(5),
                main_actor_sub_state = main_actor.u8(6);
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// One index serves both tables, but entries are 12 bytes apart and points 6: index 3 uses the
// entry at +36 and the point at +18.
constexpr Address path_entries = 0x8011AEF0, points = 0x8011D770;
Values point(Address table, int index, int x, int y, int z) { return {mem.u16(table + 6 * index), {x, y, z}}; }
// The record keeps its coordinates in every second halfword from +0x2E, while the path object
// takes the same three side by side from +0x2C.
Values placed(int x, int y, int z) { return {{self.u16(0x2E), x}, {self.u16(0x32), y}, {self.u16(0x36), z}}; }
// Here resident_8004190C comes between the two others; in the driver it runs before the state step
// instead.
const Calls closing{{resident_80077E7C, self}, {resident_8004190C, self}, {resident_800518FC, self}};

// Neither phase makes the closing calls: in phase 0 the script call is the whole frame.
TEST(StateActorFirstRun, ScriptFirstThenNothingFromPhase2) {
    play({"stage-h-01", first_run_sequence, {self}}, {
                                                         {"the script", {phase, 0}, {}, {{0x80110D4C, self}}, only()},
                                                         {"nothing after the walk", {phase, 2}, {}, {}, only()},
                                                     });
}

// Step 0 makes the path object and goes on into step 1 in the same frame. A point is copied and
// the index raised, then the first halfword of the next entry is read: nonzero goes on, 0 means
// the point just taken was the last. The end sets path_index to -1, path_end_flag to 1, wait_count
// to 2 and step to 2.
TEST(StateActorFirstRun, PathWalkTakesAPointAFrameUntilItsLast) {
    // The entry after index 0 starts with 5, so the path goes on. The entry after index 3, at 4 *
    // 12 = 48, starts with 0, so the path ends there.
    const Values given{{phase, 1},
                       {ref_x, 7},
                       {ref_z, -7},
                       point(points, 0, 10, 20, 30),
                       point(points, 3, 40, 50, 60),
                       {mem.s16(path_entries + 12), 5},
                       {mem.s16(path_entries + 48), 0},
                       {path_effect_ptr, path_object}};
    // Made in steps 0 and 1 even when no point is left to take. Its answer 0x10234 ends up in
    // heading as 0x234.
    const Calls face{{resident_800782B0, self + 0x2C, 7, -7}};
    // The walk leaves the counting to resident_80041098 and reads wait_count after that call, so a
    // 0 set there moves step to 3 in the same frame. The hand-back leaves phase at 1, so the
    // driver resumes at its second set-up step. It also turns 0x41 into 0x61 in 0x800BFA1A, adding
    // bit 0x20, the one the driver tests before it chooses this routine.
    play({"stage-h-01",
          first_run_sequence,
          {self},
          given,
          {{resident_8003116C, path_object}, {resident_800782B0, 0x10234}}},
         {
             {"the first frame makes the path object and follows at once",
              {{step, 0}, {path_index, 0}, {path_effect_ptr, 0}},
              {},
              Calls{{resident_8006CBD0, 0x800E8008, path_entries}, {resident_8003116C, 4099, self + 0x2C, 0}} + face,
              only(placed(10, 20, 30)
                   + Values{{path_index, 1},
                            {frame_flag, 1},
                            {path_effect_ptr, path_object},
                            {step, 1},
                            {path_object.u16(0x2C), {10, 20, 30}},
                            {heading, 0x234}})},
             {"no path object: nothing is written through it",
              placed(1, 2, 3) + Values{{step, 0}, {path_index, -1}, {path_effect_ptr, 0}},
              {resident_8003116C, 0},
              Calls{resident_8003116C} + face,
              only({{frame_flag, 1}, {heading, 0x234}, {path_end_flag, 1}, {wait_count, 2}, {step, 2}})},
             {"the last point ends the path",
              {{step, 1}, {path_index, 3}},
              {},
              Calls{{resident_8006CBD0, 0x800E8008, path_entries + 36}} + face,
              {placed(40, 50, 60),
               {path_index, -1},
               {path_end_flag, 1},
               {wait_count, 2},
               {step, 2},
               {path_object.u16(0x2C), {40, 50, 60}}}},
             {"no point once it has ended",
              {{step, 1}, {path_index, -1}},
              {},
              face,
              {{path_index, -1}, {path_end_flag, 1}, {wait_count, 2}, {step, 2}}},
             {"the wait ends at 0",
              {{step, 2}, {path_index, -1}, {path_end_flag, 1}},
              {{resident_80041098, sets({wait_count, 0}, 0)}},
              {{resident_80041098, self}},
              only({{frame_flag, 1}, {step, 3}, {wait_count, 0}})},
             {"or below",
              {{step, 2}, {path_index, -1}, {path_end_flag, 1}, {wait_count, -3}},
              {},
              {resident_80041098},
              {{step, 3}}},
             {"and the frame flag takes the end flag",
              {{step, 2}, {path_index, -1}, {path_end_flag, 0}, {wait_count, 1}},
              {},
              Calls{{resident_80041098, self}} + closing,
              only({frame_flag, 1})},
             {"hand-back to the driver",
              {{step, 3}, {path_index, -1}, {progress_800BFA1A, 0x41}, {self.u16(0x58), 9}, {frame_flag, 1}},
              {},
              {resident_8006E1E4, resident_80042310},
              only({{kind_active_byte, 1},
                    {self.u32(0x1C), 0x801123F0},
                    {phase, 1},
                    {step, 0},
                    {self.u16(0x58), 0},
                    {progress_800BFA1A, 0x61}})},
             {"then nothing but the frame", {{step, 4}, {path_index, -1}}, {}, closing, only({frame_flag, 1})},
         });
}

// path_index is loaded before resident_8006CBD0 and not again for this point, so one value picks
// both the entry and the coordinates even if the call were to change the field. The raised index
// is stored before the next entry is looked at, and step is loaded after that.
TEST(StateActorFirstRun, APointsIndexIsReadOnce) {
    const Values given{
        {phase, 1}, {step, 1}, {path_index, 0}, {mem.s16(path_entries + 12), 5}, {path_effect_ptr, path_object}};
    play({"stage-h-01", first_run_sequence, {self}, given},
         {{.name = "a point taken",
           .accesses = {load(phase), load(path_index), resident_8006CBD0, load(mem.u16(points)), store(self.u16(0x2E)),
                        load(mem.u16(points + 2)), store(self.u16(0x32)), load(mem.u16(points + 4)),
                        store(self.u16(0x36)), store(path_index, 1), load(mem.s16(path_entries + 12)), load(step),
                        etc}}});
}

/// Where a copy of the script is and where it finds its tables and its companion's routine.
struct ScriptCopy {
    const char* modules;
    // area_words is where step 1 finds its word: with 12 in the byte at 0x800BF870 it takes the
    // one at +8. rising goes into the companion's +0x1C. path_entries and points share their names
    // with the stage-h constants above, so rows must read them through the copy.
    Address entry, table, area_words, path_entries, points, rising;
};

// 0x800BF80F holds back step 1 while it is set, and 0x800BF80E holds back steps 2 and 7 while it
// is 0. Steps 4 and 6 act when their decrement reaches 0, so the 10 stored by step 3 lets step 4
// act on its tenth frame.
Rows script_rows(const ScriptCopy& copy) {
    // Distance from the stage-h copy, which is 0 for stage h itself. The stage-j entry lies 0x25A8
    // lower, so its step 0 target is 0x80110D94 - 0x25A8 = 0x8010E7EC. This holds only while both
    // copies have the same inner layout.
    const Address s = copy.entry - 0x80110D4C;
    // Nine words, for steps 0 to 8; step 9 has none and does nothing.
    const Values table{mem.u32(copy.table),
                       {0x80110D94 + s, 0x80110DF0 + s, 0x80110E44 + s, 0x80110E78 + s, 0x80110EB0 + s, 0x80110EF0 + s,
                        0x80110F24 + s, 0x80110F68 + s, 0x80110FAC + s}};
    // The sub-state starts at 6 so that a store of 0 or 2 shows and so that calls can be timed
    // against it.
    const Values base = table + Values{{main_actor_sub_state, 6}, {self.u32(0x14), companion}};
    // Step 2 calls resident_object_change_state while the sub-state is still 6 and clears it
    // afterwards; step 4 clears it before the call. A failed allocation stores 0 at +0x14 and the
    // script goes on, so step 3 has to test the pointer before writing through it. Step 8 zeroes
    // path_index before resident_8006CBD0 and leaves it at 1, because it places the first point
    // itself.
    return {
        {"0: the main actor's state, its object state 115 and the companion",
         base + Values{{step, 0}, {self.u32(0x14), 0}},
         {resident_actor_alloc, companion},
         {{resident_object_change_state, main_actor, 115, 0}, {resident_actor_alloc, 0, 1, 3, 33}},
         only({{main_actor_state, 34},
               {main_actor_sub_state, 2},
               {companion.u32(0x1C), copy.rising},
               {self.u32(0x14), companion},
               {step, 1}})},
        {"0: no companion",
         base + Values{step, 0},
         {resident_actor_alloc, 0},
         {resident_object_change_state, resident_actor_alloc},
         only({{main_actor_state, 34}, {main_actor_sub_state, 2}, {self.u32(0x14), 0}, {step, 1}})},
        {.name = "0: the step is read before the companion is stored",
         .given = base + Values{step, 0},
         .answers = {resident_actor_alloc, 0},
         .accesses = {etc, resident_actor_alloc, load(step), store(self.u32(0x14), 0), store(step, 1), etc}},
        {"1: waits while 0x800BF80F is set", base + Values{{step, 1}, {progress_800BF80F, 1}}, {}, {}, only()},
        {"1: the area's word",
         base + Values{{step, 1}, {mem.u8(0x800BF870), 12}, {mem.u32(copy.area_words + 8), 0x1234}},
         {},
         {{resident_8004D604, 0x1234, 1}},
         only({{step, 2}, {main_actor_sub_state, 0}})},
        {"2: waits while 0x800BF80E is 0", base + Values{step, 2}, {}, {}, only()},
        {"2: object state 234",
         base + Values{{step, 2}, {progress_800BF80E, 1}},
         {},
         {{resident_object_change_state, main_actor, 234, 2, with({main_actor_sub_state, 6})}},
         only({{step, 3}, {main_actor_sub_state, 0}})},
        {"3: sets the companion's +0x05 to 1",
         base + Values{{step, 3}, {progress_800BF80E, 1}},
         {},
         {},
         only({{step, 4}, {companion.u8(5), 1}, {timer, 10}})},
        {"3: no companion to set",
         base + Values{{step, 3}, {progress_800BF80E, 1}, {self.u32(0x14), 0}},
         {},
         {},
         only({{step, 4}, {timer, 10}})},
        {"4: counts", base + Values{{step, 4}, {timer, 2}}, {}, {}, only({timer, 1})},
        {"4: then object state 2",
         base + Values{{step, 4}, {timer, 1}},
         {},
         {{resident_object_change_state, main_actor, 2, 5, with({main_actor_sub_state, 0})}},
         only({{timer, 0}, {step, 5}, {main_actor_sub_state, 0}})},
        {"5: starts the wait of 100",
         base + Values{{step, 5}, {progress_800BF80E, 1}},
         {},
         {},
         only({{step, 6}, {main_actor_sub_state, 0}, {timer, 100}})},
        {"6: then object state 1",
         base + Values{{step, 6}, {timer, 1}},
         {},
         {{resident_object_change_state, main_actor, 1, 5}},
         only({{step, 7}, {main_actor_sub_state, 0}, {timer, 20}})},
        {"7: counts first, 0x800BF80E set or not",
         base + Values{{step, 7}, {timer, 20}, {progress_800BF80E, 1}},
         {},
         {},
         only({timer, 19})},
        {"7: then waits while 0x800BF80E is 0", base + Values{{step, 7}, {timer, 0}}, {}, {}, only()},
        {"7: and ends",
         base + Values{{step, 7}, {timer, 0}, {progress_800BF80E, 1}},
         {},
         {},
         only({{step, 8}, {main_actor_sub_state, 0}})},
        {"8: waits while main_actor +0x1EC is 7", base + Values{{step, 8}, {main_actor.u8(0x1EC), 7}}, {}, {}, only()},
        {"8: puts the record on the path",
         base + point(copy.points, 0, 11, 22, 33) + Values{{step, 8}, {main_actor.u8(0x1EC), 6}, {path_index, 9}},
         {},
         {{resident_8006CBD0, 0x800E8008, copy.path_entries, with({path_index, 0})}, {resident_8006E1C0, 7}},
         only(placed(11, 22, 33) + Values{{step, 0}, {phase, 1}, {path_index, 1}})},
        {"nothing from 9", base + Values{step, 9}, {}, {}, only()},
        {.name = "a word of its own",
         .given = base + Values{{step, 2}, {mem.u32(copy.table + 8), 0x80109000}},
         .exit = 0x80109000},
    };
}

TEST(StateActorScript, ChangesTheMainActorsObjectStateThenStartsThePath) {
    // These are the path tables the walk test uses, so the index of 1 left by step 8 carries on in
    // them.
    const ScriptCopy h{"stage-h-01", 0x80110D4C, 0x80109184, 0x8011F06C, path_entries, points, 0x8010E380};
    play({h.modules, h.entry, {self}}, script_rows(h));
}

TEST(StateActorScript, StandsInStageJWithItsOwnTables) {
    // Sharing the rows demands that steps, timers, progress bytes and resident routines match
    // stage h; the entry, the tables and the address given to the companion are what may differ.
    const ScriptCopy j{"stage-j-01", 0x8010E7A4, 0x80109124, 0x8011BCC8, 0x801193B8, 0x8011AD8C, 0x8010BDD8};
    play({j.modules, j.entry, {self}}, script_rows(j));
}

}  // namespace
}  // namespace test
