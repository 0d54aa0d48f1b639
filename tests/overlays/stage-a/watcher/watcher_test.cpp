/*
 * Runs the watcher's routines from prepared records and checks the fields they change, the calls
 * they make and, in some cases, the order or address of their stores. The entry, behaviour, sets
 * the record up in main state 0, picks a worker by sub-state in 1, winds up in 2 and hands the
 * record on in 3. The workers are then run directly; they share the phase, the countdown and the
 * half-turn state, which one leaves for the next. turn_and_spawn, snap_and_wait and rise end by
 * putting the record back into a rest phase of watch.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);

constexpr Address resident_80077C40 = 0x80077C40, resident_80077CFC = 0x80077CFC, table_80149A50 = 0x80149A50,
                  resident_80074590 = 0x80074590, resident_rand = 0x8009A450;
constexpr Address watch = 0x80138784, turn_and_spawn = 0x80138B08, snap_and_wait = 0x80138F00, rise = 0x80138CFC;
constexpr Address step_half_turn = 0x80138E10, must_turn = 0x801391C4, in_range_of_ref_position = 0x80139040,
                  test_watcher_variant = 0x8013910C;
constexpr Address behaviour = 0x801383F0, call_8007778C_if_variant_passes = 0x8013900C, resident_800518FC = 0x800518FC;

// These four bytes and idle_step sit next to one another where it matters: +4 to +7 are main
// state, sub-state, phase and idle step. A list such as {main_state, {1, 0, 4}} therefore gives
// main state 1, sub-state 0 and phase 4.
constexpr Place byte_01 = self.u8(1), variant = self.u8(3), main_state = self.u8(4), sub_state_05 = self.u8(5),
                phase_06 = self.u8(6);
constexpr Place idle_step = self.u8(7), flag_29 = self.u8(0x29), flag_byte = self.u8(0x2B), y = self.s16(0x32);
constexpr Place countdown = self.s16(0x40), idle_countdown = self.s16(0x42), vertical_speed_44 = self.s16(0x44),
                heading = self.s16(0x56);
// half_turn_state is -1 while no half turn is under way and is set to 0 to start one. watch holds
// back its move to sub-state 1 until it reads -1 again.
constexpr Place result_80076D68 = self.s16(0x6A), half_turn_state = self.s16(0x6E), home_y = self.s16(0x7A),
                facing_flag = self.u8(0xBE);
constexpr Place scratch_code_byte = mem.u8(0x1F800207);

// Jump tables that the routines read from memory, so cases that go through them must supply them.
// The first has targets for phases 0 to 4 of watch, the second for idle steps 0 to 5, the third
// for phases 0 to 5 of turn_and_spawn. The order of the entries is the numbering of the steps:
// idle step 1 goes to 0x801389B0, just before the stores marked from 0x801389C8 on.
const Values tables = {{mem.u32(0x8010A34C), {0x801387C4, 0x801387DC, 0x8013882C, 0x80138848, 0x80138860}},
                       {mem.u32(0x8010A364), {0x801388C8, 0x801389B0, 0x80138A34, 0x80138A64, 0x80138AC0, 0x80138AD8}},
                       {mem.u32(0x8010A37C), {0x80138B48, 0x80138B90, 0x80138BB0, 0x80138BD8, 0x80138C20, 0x80138CB0}}};
// Sub-state 0, phase 3, idle step 0. Phase 3 starts a rest of 90 calls in watch, so a finished
// reaction doesn't go straight back to counting toward the next one.
const Values resting = {sub_state_05, {0, 3, 0}};

TEST(Watcher, SetsUpAtItsHome) {
    constexpr Address resident_800519E0 = 0x800519E0;
    // The 0xEE fill covers +0x28 to +0x87, so fields the set-up must clear can't pass by already
    // being zero. The facing flag at +0xBE lies beyond it and gets its own nonzero start. Position
    // 1, 2, 3 uses three different numbers because the home is saved in the order y, x, z, which
    // the expected 2, 1, 3 makes visible.
    const Values given = {fill(self + 0x28, 0x60, 0xEE),
                          {variant, 2},
                          {mem.u8(0x80146EA2), 12},
                          {facing_flag, 1},
                          {mem.u32(0x800ECFAC), {21, 22}},
                          {mem.u16(0x1F8001A0), 3000},
                          {self.s16(0x2C), {0, 1, 0, 2, 0, 3}}};
    // When resident_800519E0 answers nonzero the record stays untouched, main state 0 included, so
    // the next call tries the set-up again. Otherwise heading and +0x60 both take 3000, and
    // must_turn then decides whether the heading is turned by half a circle of 4096: 3000 - 2048 =
    // 952. +0x60 keeps the unturned value, from which snap_and_wait later works out both headings.
    play({"stage-a", behaviour, {self}, given},
         {
             {"resident_800519E0 answering nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             {"set up",
              {},
              {},
              {{resident_800519E0, self, 5, 21, 0x801417EC},
               {resident_80077C40, self, table_80149A50, 0, 22},
               {0x8004766C, self},
               {0x80049760, self},
               {must_turn, self}},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {flag_29, {0, 12, 0}},
                    {self.u32(0x3C), 22},
                    {self.s16(0x4A), 0},
                    {self.s16(0x4E), 0},
                    {self.s16(0x54), {0, 3000, 0}},
                    {self.s16(0x60), 3000},
                    {half_turn_state, -1},
                    {home_y, {2, 1, 3, 110, 220, 170, 205}},
                    {facing_flag, 0}})},
             {.name = "starts facing the other way",
              .answers = {must_turn, 1},
              .holds = {{heading, 952}, {facing_flag, 1}}},
         });
}

TEST(Watcher, SetsUpInTheOrderOfItsSteps) {
    const Place scratch_heading = mem.u16(0x1F8001A0);
    // The listed accesses have to come in this order, with etc standing for stretches that aren't
    // pinned down. must_turn is called before the heading is loaded, so its answer can't depend on
    // a heading the set-up has yet to store.
    play({"stage-a", behaviour, {self}, {{self.s16(0x2E), {1, 0, 2, 0, 3}}, {scratch_heading, 3000}}, {must_turn, 1}},
         {{.name = "starts facing the other way",
           // the state is read before the first store; the facing flag before the heading's store, and the
           // three halves of the home before the stores that close the set-up
           .accesses = {etc,
                        0x800519E0,
                        load(main_state),
                        store(self.u16(0x80), 110),
                        etc,
                        {must_turn, self},
                        load(scratch_heading),
                        load(facing_flag),
                        store(heading, 952),
                        store(facing_flag, 1),
                        load(y),
                        load(self.s16(0x2E)),
                        load(self.s16(0x36)),
                        store(self.s16(0x4A), 0),
                        store(self.s16(0x4E), 0),
                        store(half_turn_state, -1),
                        store(home_y, 2),
                        store(self.s16(0x7C), 1),
                        store(self.s16(0x7E), 3),
                        etc}}});
}

TEST(Watcher, SwaysUnlessAReactionIsForced) {
    constexpr Address resident_80076D68 = 0x80076D68;
    const Calls opening = {{call_8007778C_if_variant_passes, self}, {resident_80076D68, self}};
    // +0x4A and +0x4E are two angles that advance by 0x40 and 24 per call. Starting at 0x7FC0, the
    // first reaches 0x8000, which as a signed half goes to sin as -32768. The cases also fix the
    // priority: bit 1 of +0x2B forces sub-state 2, but a nonzero +0x29 makes it 3 instead. Both
    // forced reactions skip the sway. With 0x800BF809 or the object gate set, the two opening
    // calls still run, but no worker does, and +0x2B keeps its value for a later call.
    play({"stage-a",
          behaviour,
          {self},
          {{main_state, {1, 0, 4}}, {self.s16(0x48), {2, 0x7FC0, -3, 6}}},
          {{resident_80076D68, 1}, {math::sin, 5}, {math::cos, 80}}},
         {
             {"watches",
              {{byte_01, 1}, {flag_byte, 1}},
              {},
              {opening, {watch, self}, {math::sin, -32768}, {math::cos, 30}, {resident_800518FC, self}},
              only({{result_80076D68, 1},
                    {flag_byte, 0},
                    {self.s32(0x2C), {20, 320, -30}},
                    {self.s16(0x4A), 0x8000},
                    {self.s16(0x4E), 30}})},
             {"turn and spawn", {sub_state_05, 1}, {}, {opening, {turn_and_spawn, self}, math::sin, math::cos}},
             {"bit 1 of +0x2B",
              {flag_byte, 2},
              {},
              {opening, {snap_and_wait, self}},
              only({{result_80076D68, 1}, {sub_state_05, {2, 0}}, {flag_byte, 0}})},
             {"+0x29 set",
              {{flag_byte, 2}, {flag_29, 1}},
              {},
              {opening, {rise, self}},
              {{sub_state_05, {3, 0}}, {flag_29, 0}}},
             {"0x800BF809 set",
              {{mem.u8(0x800BF809), 1}, {flag_byte, 2}, {byte_01, 1}},
              {},
              opening,
              only({result_80076D68, 1})},
             {"object gate set", {mem.u8(0x1F800137), 1}, {}, opening},
         });
}

TEST(Watcher, SpawnsAFollowerUnlessItsLastTestAnswers) {
    // the winding up: spawn_child_object makes "a spawned follower"
    constexpr Address resident_80080750 = 0x80080750, spawn_child_object = 0x801247C4;
    // Sub-state 0 winds up and spawns at once, while the cases with sub-state 11 first ask
    // resident_80080750 about the record at +0xC0. Main state becomes 3 whatever it answers; a
    // nonzero answer skips the spawn, and also resident_800518FC although +1 is set. The two ways
    // out store the same 3, so the marked store addresses are what tells them apart.
    play({"stage-a", behaviour, {self}, {{main_state, 2}, {self.u32(0xC0), other}}},
         {
             {.name = "winds up",
              .given = {byte_01, 1},
              .calls = {call_8007778C_if_variant_passes,
                        {resident_80074590, 140, 0, 0},
                        {0x800315D4, self + 0x2C},
                        {spawn_child_object, self},
                        resident_800518FC},
              .holds = only({main_state, 3}),
              .stores = {{main_state, 3, marked(0x80138750)}}},
             {"last test answers 0",
              {sub_state_05, 11},
              {},
              {call_8007778C_if_variant_passes, {resident_80080750, self, other, 0}, spawn_child_object},
              only({main_state, 3})},
             {.name = "last test answers nonzero",
              .given = {{sub_state_05, 11}, {byte_01, 1}},
              .answers = {resident_80080750, 1},
              .calls = {call_8007778C_if_variant_passes, resident_80080750},
              .stores = {{main_state, 3, marked(0x80138714)}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(Watcher, TurnsAndSpawnsOnceRefPositionStaysInRange) {
    // The point must stay in range while the countdown runs from 60 to 0; one call out of range
    // puts it back to 60. Starting and resting fall through into the phase they select, which is
    // why the first call already shows 60 - 1 = 59 and 90 - 1 = 89. Reaching 0 during a half turn
    // moves to phase 2, which waits for half_turn_state to return to -1. Idling goes on meanwhile,
    // as idle_countdown falling from 9 to 8 shows, but the call that enters sub-state 1 leaves it
    // at 9. A point in range cuts the rest short.
    play({"stage-a",
          watch,
          {self},
          {tables, {half_turn_state, -1}, {idle_step, 5}, {idle_countdown, 9}, {countdown, 1}},
          {{in_range_of_ref_position, 1}, {resident_rand, 7}}},
         {
             {.name = "starts", .holds = only({{phase_06, {1, 2}}, {countdown, 59}})},
             {"out of range",
              {phase_06, 1},
              {in_range_of_ref_position, 0},
              {{in_range_of_ref_position, self}},
              only({{countdown, 60}, {idle_countdown, 8}})},
             {.name = "sub-state 1", .given = {phase_06, 1}, .holds = only({{sub_state_05, {1, 0}}, {countdown, 0}})},
             {.name = "mid-turn",
              .given = {{phase_06, 1}, {half_turn_state, 1}},
              .holds = only({{phase_06, 2}, {countdown, 0}, {idle_countdown, 8}})},
             {"still turning", {{phase_06, 2}, {half_turn_state, 1}}, {}, {}, only({idle_countdown, 8})},
             {"turned", {phase_06, 2}, {}, {}, only({sub_state_05, {1, 0}})},
             {.name = "rests",
              .given = {phase_06, 3},
              .answers = {in_range_of_ref_position, 0},
              .holds = only({{phase_06, {4, 2}}, {countdown, 89}})},
             {.name = "point in range while resting",
              .given = {{phase_06, 4}, {countdown, 50}},
              .holds = {{phase_06, 1}, {countdown, 60}}},
             {.name = "rested",
              .given = {phase_06, 4},
              .answers = {in_range_of_ref_position, 0},
              .holds = {{phase_06, 1}, {countdown, 60}}},
         });
}

TEST(Watcher, Idles) {
    // Phase 5 is past the phase table, so these cases reach the idle steps without the range test.
    // In step 0 the first random number picks the action, the second the length of a bob, and the
    // third its direction, drawn only within 160 of home; beyond that the bob heads back. Speed
    // counts in 1/512 of a unit: 4096 moves y by 8, from 1000 to 1008. From 1312 that reaches
    // 1320, which is home + 320, and the limit already reverses the speed. From 685, -6144 gives
    // 673, which is pulled up to 680 and reversed too.
    play({"stage-a",
          watch,
          {self},
          {tables, {phase_06, 5}, {idle_countdown, 1}, {home_y, 1000}, {y, 1000}, {half_turn_state, -1}}},
         {
             {"bobs",
              {y, 1160},
              {resident_rand, {6, 1, 0}},
              {resident_rand, resident_rand, resident_rand},
              only({{idle_step, 1}, {idle_countdown, 75}, {vertical_speed_44, 6144}})},
             {"bobs toward smaller y",
              {y, 840},
              {resident_rand, {16, 0, 1}},
              {resident_rand, resident_rand, resident_rand},
              {vertical_speed_44, -4096}},
             {"more than 160 past home toward larger y",
              {y, 1161},
              {},
              {resident_rand, resident_rand},
              {vertical_speed_44, -4096}},
             {"more than 160 past home toward smaller y",
              {y, 839},
              {resident_rand, 1},
              {resident_rand, resident_rand},
              {vertical_speed_44, 6144}},
             {"index 2",
              {},
              {resident_rand, 10},
              {resident_rand, {resident_80077C40, self, table_80149A50, 2}},
              only({idle_step, 2})},
             {"index 1",
              {},
              {resident_rand, 11},
              {resident_rand, {resident_80077CFC, self, table_80149A50, 1, 2}},
              only({{idle_step, 3}, {idle_countdown, 90}})},
             {.name = "held at home + 320",
              .given = {{idle_step, 1}, {y, 1312}, {vertical_speed_44, 4096}},
              .calls = {},
              .stores = {{self.u32(0x30), any, marked(0x801389C8)},
                         {y, 1320, marked(0x801389FC)},
                         {vertical_speed_44, -4096, marked(0x80138A04)},
                         {idle_countdown, 0, marked(0x80138A14)},
                         {idle_countdown, 15, marked(0x80138A24)},
                         {idle_step, 5, marked(0x80138A30)}}},
             {.name = "bobbing",
              .given = {{idle_step, 1}, {vertical_speed_44, 4096}, {idle_countdown, 9}},
              .calls = {},
              .stores = {{self.u32(0x30), 1008 << 16, marked(0x801389C8)}, {idle_countdown, 8, marked(0x80138A14)}}},
             {"held at home - 320",
              {{idle_step, 1}, {y, 685}, {vertical_speed_44, -6144}, {idle_countdown, 9}},
              {},
              {},
              only({{y, 680}, {vertical_speed_44, 6144}, {idle_countdown, 8}})},
             {"idle step 2 waits for +0x6A", {idle_step, 2}, {}, {}, only()},
             {"+0x6A reads 1",
              {{idle_step, 2}, {result_80076D68, 1}},
              {},
              {{resident_80077CFC, self, table_80149A50, 0, 2}},
              only({idle_step, 0})},
             {"half turn requested",
              {idle_step, 3},
              {resident_rand, 9},
              {{resident_80077CFC, self, table_80149A50, 0, 4}, resident_rand},
              {{idle_step, 4}, {half_turn_state, 0}}},
             {.name = "no half turn",
              .given = {idle_step, 3},
              .answers = {resident_rand, 10},
              .calls = {resident_80077CFC, resident_rand},
              .stores = {{idle_countdown, 0, marked(0x80138A70)}, {idle_step, 0, marked(0x80138AF4)}}},
             {"turning", {idle_step, 4}, {}, {{step_half_turn, self}}, only()},
             {"has turned", {idle_step, 4}, {step_half_turn, 1}, {step_half_turn}, only({idle_step, 0})},
             {.name = "has paused",
              .given = {idle_step, 5},
              .calls = {},
              .stores = {{idle_countdown, 0, marked(0x80138AE4)}, {idle_step, 0, marked(0x80138AF4)}}},
         });
}

TEST(Watcher, TurnsWaitsAndSpawns) {
    // idle_step starts at 4 so that the 0 written by resting is visible. The countdown of 1 lets
    // phases 3, 4 and 5 expire within a single call.
    const Values given = {tables,
                          {sub_state_05, 1},
                          {idle_step, 4},
                          {half_turn_state, -1},
                          {countdown, 1},
                          {self.u32(0xCC), other},
                          {other.s32(0x2C), {1, 2, 3}}};
    // The position comes from the record at +0xCC, not from self. Its three words are narrowed to
    // halves before the call, which receives 1, 2 and 3.
    const Calls spawn = {{0x8012E61C, 0, self, halves({1, 2, 3})}};
    // If must_turn answers 0, phase 1 is skipped. Otherwise phase 1 repeats step_half_turn until
    // it answers nonzero, then requests index 3 within that same call, so both paths arrive in
    // phase 3 with a countdown of 59. The delays that follow are 2 calls before the spawn and 30
    // after it; only with +1 set does the spawn also call resident_80074590.
    play({"stage-a", turn_and_spawn, {self}, given},
         {
             {"faces",
              {},
              {},
              {{must_turn, self}, {resident_80077CFC, self, table_80149A50, 0, 2}},
              only({phase_06, 2})},
             {"faces away",
              {},
              {must_turn, 1},
              {must_turn, resident_80077CFC},
              only({{phase_06, 1}, {half_turn_state, 0}})},
             {"turning", {phase_06, 1}, {}, {{step_half_turn, self}}, only()},
             {"turned",
              {phase_06, 1},
              {step_half_turn, 1},
              {step_half_turn, {resident_80077C40, self, table_80149A50, 3}},
              only({{phase_06, 3}, {countdown, 59}})},
             {"index 3", {phase_06, 2}, {}, {resident_80077C40}, only({{phase_06, 3}, {countdown, 59}})},
             {"index 5",
              {phase_06, 3},
              {},
              {{resident_80077C40, self, table_80149A50, 5}},
              only({{phase_06, 4}, {countdown, 2}})},
             {"spawned",
              {{phase_06, 4}, {byte_01, 1}},
              {},
              {spawn, {resident_80074590, 141, 0, 0}},
              only({{phase_06, 5}, {countdown, 30}})},
             {"spawned, +1 clear", {phase_06, 4}, {}, spawn},
             {"index 7", {phase_06, 5}, {}, {{resident_80077C40, self, table_80149A50, 7}}, resting},
         });
}

TEST(Watcher, SnapsAndWaitsOrRises) {
    // Both cases in phase 0 end with the facing flag opposite to its start, and the heading
    // follows from the flag and +0x60: 3000 for 0, and (3000 + 2048) mod 4096 = 952 for 1. The
    // snap also drops a half turn under way by writing -1; otherwise the turn would carry on from
    // the new heading. The wait begins in the same call, hence 29 rather than 30.
    play({"stage-a",
          snap_and_wait,
          {self},
          {{sub_state_05, {2, 0, 4}}, {self.u32(0xD0), other}, {self.s16(0x60), 3000}}},
         {
             {"bit 1 of +0x2B",
              {},
              {},
              {{resident_80077C40, self, table_80149A50, 9}},
              only({{phase_06, 1},
                    {countdown, 29},
                    {other.s16(0x38), {4096, 4096, 4096}},
                    {facing_flag, 1},
                    {heading, 952},
                    {half_turn_state, -1}})},
             {"other side",
              {{flag_byte, 3}, {facing_flag, 1}},
              {},
              {resident_80077C40},
              {{facing_flag, 0}, {heading, 3000}}},
             {"back to rest",
              {{phase_06, 1}, {countdown, 1}},
              {},
              {{resident_80077CFC, self, table_80149A50, 0, 4}},
              resting},
         });
    // A half turn that was under way is still stepped here, unlike in snap_and_wait. The speed
    // drops by 128 per call, 640 to 512, and movement ends in phase 2 either when less than 128 is
    // left, as with 127, or when y passes home + 320. Home is 0 here, so y 400 is pulled back to
    // 320. Phase 2 then waits for +0x6A to read 1.
    play({"stage-a", rise, {self}, {{sub_state_05, {3, 1, 4}}, {half_turn_state, -1}, {vertical_speed_44, 640}}},
         {
             {"starts rising",
              {{phase_06, 0}, {half_turn_state, 1}, {result_80076D68, 1}},
              {},
              {{step_half_turn, self}, {resident_80077C40, self, table_80149A50, 8}},
              only({{phase_06, 1}, {vertical_speed_44, 6144}})},
             {"slows", {}, {}, {}, only({{vertical_speed_44, 512}, {y, 1}})},
             {"stops at home y + 320", {y, 400}, {}, {}, only({{vertical_speed_44, 0}, {y, 320}, {phase_06, 2}})},
             {"spent", {vertical_speed_44, 127}, {}, {}, only({{vertical_speed_44, 0}, {phase_06, 2}})},
             {"back to rest", {{phase_06, 2}, {result_80076D68, 1}}, {}, {}, only(resting)},
         });
}

TEST(Watcher, MarksEachStoreOfItsReactionsWithItsOwnInstruction) {
    // The phase_06 is written after the arms of the face test join, whichever ran.
    play({"stage-a", turn_and_spawn, {self}, {tables, {sub_state_05, 1}}},
         {
             {.name = "faces", .stores = {{phase_06, 2, marked(0x80138B6C)}}},
             {.name = "faces away",
              .answers = {must_turn, 1},
              .stores = {{half_turn_state, 0, marked(0x80138B5C)}, {phase_06, 1, marked(0x80138B6C)}}},
         });
    // The speed is stored twice: the slowed 512 first, then 0 once the new y is found past the
    // limit. Looking at the final value alone would hide the first store.
    play({"stage-a",
          rise,
          {self},
          {{sub_state_05, {3, 1, 4}}, {half_turn_state, -1}, {vertical_speed_44, 640}, {y, 400}}},
         {{.name = "stops at home y + 320",
           .stores = {{vertical_speed_44, 512, marked(0x80138D94)},
                      {self.u32(0x30), any, marked(0x80138DB4)},
                      {y, 320, marked(0x80138DD4)},
                      {vertical_speed_44, 0, marked(0x80138DDC)},
                      {phase_06, 2, marked(0x80138DE0)}}}});
    // The three values of resting are written by three separate stores, sub-state first and idle
    // step last.
    play({"stage-a", snap_and_wait, {self}, {{sub_state_05, {2, 1, 4}}, {countdown, 1}, {result_80076D68, 1}}},
         {{.name = "back to rest",
           .stores = {{countdown, 0, marked(0x80138FC8)},
                      {sub_state_05, 0, marked(0x80138FEC)},
                      {phase_06, 3, marked(0x80138FF0)},
                      {idle_step, 0, marked(0x80138FF8)}}}});
}

TEST(Watcher, PassesItsVariantsThresholds) {
    // Rows hold variant, code and expected answer, chosen next to the points where the answer
    // flips: variant 0 passes 3 but not 4, variant 4 passes 25 but not 24. Variant 1 flips more
    // than once, passing 7, failing 10 and passing 11, so a single limit can't describe it.
    const int cases[][3] = {{0, 3, 1},  {0, 4, 0}, {1, 6, 0},  {1, 7, 1},  {1, 10, 0},
                            {1, 11, 1}, {2, 0, 1}, {4, 24, 0}, {4, 25, 1}, {5, 0, 1}};
    for (const auto& [variant_value, code, passes] : cases) {
        play({"stage-a", test_watcher_variant, {self}, {{variant, variant_value}, {scratch_code_byte, code}}},
             {{.name = "by scratch_code_byte", .result = passes}});
    }
    // Variant 3 leaves at 0x80139198 with 0x1F800000 as the result, so this case expects neither
    // of the plain answers 0 and 1 and stands apart from the table.
    play({"stage-a", test_watcher_variant, {self}},
         {{.name = "host's case", .given = {variant, 3}, .result = 0x1F800000, .exit = 0x80139198}});
    play({"stage-a", call_8007778C_if_variant_passes, {self}},
         {
             {"variant test answers 0", {}, {}, {{test_watcher_variant, self}}},
             {"variant test answers 1", {}, {test_watcher_variant, 1}, {test_watcher_variant, {0x8007778C, self}}},
         });
}

TEST(Watcher, RangesWithinAHeightWindow) {
    constexpr Place distance = self.s16(0x70);
    // Distance is measured on x and z alone: 900² + 1200² = 2250000, whose root 1500 is still in
    // range, while 1501 is not. Height is a separate window of 200 either way around the point's y
    // of 200, so y 0 and 400 pass, and -1 and 401 fail before any root is taken. +0x70 is
    // therefore written only when the root was computed, including when it is too far, and
    // otherwise keeps an older distance. The main actor's bit 0x8000 ends the test before the
    // variant is asked.
    play({"stage-a",
          in_range_of_ref_position,
          {self},
          {mem.s16(0x1F800160), {900, 200, -1200}},
          {test_watcher_variant, 1}},
         {
             {"at the limits",
              {},
              {},
              {{test_watcher_variant, self}, {math::isqrt, 2250000}},
              only({distance, 1500}),
              1},
             {"too far", {y, 400}, {math::isqrt, 1501}, {test_watcher_variant, math::isqrt}, only({distance, 1501}), 0},
             {"201 toward smaller y", {y, -1}, {}, {test_watcher_variant}, only(), 0},
             {"201 toward larger y", {y, 401}, {}, {test_watcher_variant}, only(), 0},
             {"variant test answers 0", {}, {test_watcher_variant, 0}, {test_watcher_variant}, only(), 0},
             {"main actor bit 0x8000", {mem.u16(0x800E7FFE), 0x8000}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
