/*
 * Checks an object routine that sets itself up by its type byte, then runs one stage routine per
 * call until the object ends. +4 says whether the object is being set up, running, ending or
 * dormant, +0xBF picks the stage for the type, +5 is the state inside that stage and +6 a step
 * inside one state. A stage hands over by writing +0xBF and clearing +5, so the next run
 * dispatches to the new stage from its first state. Progress bytes outside the record, P1 to P7,
 * decide where setup starts and which branch a stage takes. The stage routines are tested alone,
 * and the dispatch test looks just at which of them is called.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), made = record(2);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_80077E7C = 0x80077E7C,
                  resident_8007778C = 0x8007778C, resident_80042354 = 0x80042354, resident_80077C40 = 0x80077C40,
                  resident_8006FB0C = 0x8006FB0C, resident_actor_alloc_alt = 0x8007A980, resident_8005308C = 0x8005308C,
                  resident_80070724 = 0x80070724, resident_80074810 = 0x80074810, resident_800440E4 = 0x800440E4,
                  resident_80041768 = 0x80041768, resident_rand = 0x8009A450, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
// The first three stages belong to type 0 and the next two to type 3; +0xBF counts from 0 within
// each group.
constexpr Address first_stage = 0x8011ECFC, second_stage = 0x8011EEC4, third_stage = 0x8011F0AC,
                  type_3_first_stage = 0x8011F2A4, swing_stage = 0x8011F4B8, spawn_strip_object = 0x80115D84,
                  spawn_variant_2_prop = 0x8012C2B4, spawn_placed_companion = 0x8012B654;
// life goes from 0 at setup to 1 while running and 3 when ending; 4 is dormant. status is written
// as 2 when a table is started, and the states that wait for the table go on when it reads 255.
constexpr Place life = self.u8(4), state = self.u8(5), step = self.u8(6), type = self.u8(3), worker = self.u8(0xBF),
                status = self.u8(0x70), trigger_byte = self.u8(0x2B), byte_01 = self.u8(1);
// P1, P2, P3 and P5 steer the first type, and P4 and P7 the second. Bit 1 of P3 is the lasting
// record that the first type is finished: its last states set it and setup tests it. P6 bit 0
// remembers that the first trigger has happened once.
constexpr Place p1 = mem.u8(0x800BF8BF), p2 = mem.u8(0x800BF8C1), p3 = mem.u8(0x800BFA01), p4 = mem.u8(0x800BF9FA),
                p5 = mem.u8(0x800BF8BE), p6 = mem.u8(0x800BF9F0), p7 = mem.u8(0x800BFADF);
// The range checks pair the byte at 0x1F800207 with one coordinate: 16 with z for the first type,
// 10 with x for the second.
constexpr Place scratch_1F800207 = mem.u8(0x1F800207), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);
// Setup copies the first word into +0x3C and passes the second to resident_800519E0, so two
// distinct values show that they are not swapped.
const Values resources{{mem.u32(0x800ECF90), 0x111}, {mem.u32(0x800ECFB0), 0x222}};
// One five-entry table for each stage that jumps through memory, in the order second_stage,
// third_stage, type_3_first_stage, swing_stage. The entries are addresses inside the stage they
// serve. first_stage has no table here, which is why its test does without this constant.
const Values jump_tables{{mem.u32(0x80109A68), {0x8011EF00, 0x8011EF20, 0x8011EF94, 0x8011EFB0, 0x8011F018}},
                         {mem.u32(0x80109A80), {0x8011F0E8, 0x8011F158, 0x8011F178, 0x8011F1F8, 0x8011F230}},
                         {mem.u32(0x80109A98), {0x8011F2E0, 0x8011F34C, 0x8011F3B4, 0x8011F40C, 0x8011F448}},
                         {mem.u32(0x80109AB0), {0x8011F5BC, 0x8011F5F8, 0x8011F638, 0x8011F664, 0x8011F6CC}}};
// Setup writes these for every type tested, including one with no stage of its own. The rows add
// their type's fields to this set, and only() then rejects stray writes.
const Values common_fields{{self.u8(0x0B), 64},         {self.s16(0x80), {160, 320, 224, 384}},
                           {self.u16(0x54), {0, 0, 0}}, {trigger_byte, 0},
                           {self.u8(0x29), 0},          {self.u32(0x3C), 0x111}};

// Setup has two parts: fields common to all types, then a position and a starting stage that
// depend on the type and on how far the progress bytes have got.
TEST(PlacedObject, IsSetUpByItsType) {
    // The calls that open setup whatever the type. The object can go on to the second one only if
    // the first answers 0.
    const Calls first{{resident_800519E0, self, 15, 0x222, 0x801357A4},
                      {resident_object_set_state_table, self, 0x801393C0, 0x800A3CD0}};
    // The record is filled with 0xEE first, so a field left alone shows: in the finished case the
    // worker byte still reads 0xEE. When resident_800519E0 answers 1 just +0x3C is written and
    // life stays 0, so setup is tried again on the next run. P3 at 0xFD has all bits but bit 1 set
    // and still gives the third stage, whereas 2 has that bit alone and makes the object dormant.
    play(
        {"stage-e-01", 0x8011F7CC, {self}, resources + Values{fill(self, 0xC0, 0xEE), {life, 0}, {type, 0}}},
        {
            {"no parts yet", {}, {{resident_800519E0, 1}}, {resident_800519E0}, only({self.u32(0x3C), 0x111})},
            {"first type, first worker",
             {},
             {},
             first + Calls{{resident_80077C40, self, 0x801393C0, 2}},
             only(common_fields
                  + Values{{self.u8(0), 9},
                           {self.u8(0x2A), 16},
                           {self.s16(0x2E), 13800},
                           {self.s16(0x32), -6147},
                           {self.s16(0x36), 15200},
                           {self.u8(0x7B), 2},
                           {worker, 0},
                           {state, 0},
                           {life, 1}})},
            {"first type, second worker", {p1, 255}, {}, {etc}, {{worker, 1}, {life, 1}}},
            {"first type, third worker", {{p1, 255}, {p2, 1}, {p3, 0xFD}}, {}, {etc}, {{worker, 2}, {life, 1}}},
            {"first type, all done", {{p1, 255}, {p2, 1}, {p3, 2}}, {}, {etc}, {{worker, 0xEE}, {life, 4}, {state, 0}}},
            {"another type", {type, 5}, {}, first, only(common_fields + Values{{state, 0}, {life, 1}})},
        });
    // The companion's +0x5F starts at 0x40 so that the expected 0x41 shows bit 0 being added while
    // the bit already there is kept.
    const Values second_type{{type, 3}, {companion.u8(0x5F), 0x40}};
    // P4 at 24 starts the object directly at the swing: x is 21100 in place of 20313, the worker
    // is 1, and two more objects are spawned before the last call. When resident_8006FB0C answers
    // 0, setup stores that 0 in +0x14 and must not write through it; the companion's 0x40 staying
    // as it was shows this.
    play({"stage-e-01", 0x8011F7CC, {self}, resources + second_type, {{resident_8006FB0C, companion}}},
         {
             {"second type",
              {},
              {},
              {resident_800519E0,
               resident_object_set_state_table,
               {resident_8006FB0C, self, 44},
               {resident_80077C40, self, 0x801393C0, 0}},
              only(common_fields
                   + Values{{self.u32(0x14), companion},
                            {companion.u8(0xBE), 0},
                            {companion.s16(0x60), -128},
                            {companion.u8(0x5E), 3},
                            {companion.u8(0x5F), 0x41},
                            {self.s16(0x2E), 20313},
                            {worker, 0},
                            {self.u8(0), 2},
                            {self.u8(0x2A), 10},
                            {self.s16(0x32), -6924},
                            {self.s16(0x36), 9024},
                            {self.u16(0x56), 2048},
                            {self.u8(0x7B), 0},
                            {state, 0},
                            {life, 1}})},
             {"second type at its swing",
              {p4, 24},
              {},
              {resident_800519E0,
               resident_object_set_state_table,
               resident_8006FB0C,
               {spawn_strip_object, self},
               spawn_variant_2_prop,
               resident_80077C40},
              {{self.s16(0x2E), 21100}, {worker, 1}}},
             {"no companion", {}, {{resident_8006FB0C, 0}}, {etc}, {{self.u32(0x14), 0}, {companion.u8(0x5F), 0x40}}},
         });
}

TEST(PlacedObject, RunsTheWorkerOfItsTypeAndStage) {
    // The trigger byte starts at 3 and is cleared on each running pass, even with +1 clear, so a
    // trigger lasts for one pass. +1 decides whether resident_800518FC follows the stage. A worker
    // number beyond the type's stages, or a type with none, skips the stage but still makes that
    // call. With life at 2, 3 or 4 the trigger byte is left alone.
    play({"stage-e-01", 0x8011F7CC, {self}, {{life, 1}, {trigger_byte, 3}, {byte_01, 1}}},
         {
             {"first", {}, {}, {{first_stage, self}, {resident_800518FC, self}}, only({trigger_byte, 0})},
             {"second", {worker, 1}, {}, {second_stage, resident_800518FC}},
             {"third", {worker, 2}, {}, {third_stage, resident_800518FC}},
             {"none of the first type", {worker, 3}, {}, {resident_800518FC}},
             {"type 3 first", {type, 3}, {}, {type_3_first_stage, resident_800518FC}},
             {"swing", {{type, 3}, {worker, 1}}, {}, {swing_stage, resident_800518FC}},
             {"none of the second type", {{type, 3}, {worker, 2}}, {}, {resident_800518FC}},
             {"another type", {type, 1}, {}, {resident_800518FC}},
             {"+1 clear", {byte_01, 0}, {}, {first_stage}, only({trigger_byte, 0})},
             {"idle", {life, 2}, {}, {}, only()},
             {"dormant", {life, 4}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(PlacedObject, SpawnerMakesTheSecondType) {
    // 0x103 does not fit the type byte, so the record gets its low byte, 3. The 0x1234 passed
    // first turns up in none of the expected calls or writes. The new record's routine is
    // 0x8011F7CC, the one set up and dispatched in the tests above. With no record to be had the
    // answer is 0 and nothing is written.
    play({"stage-e-01", 0x8011FB2C, {0x1234, 0x103}},
         {
             {"made",
              {},
              {{resident_actor_alloc_alt, made}},
              {{resident_actor_alloc_alt, 3, 9, 0}},
              only({{made.u8(2), 22}, {made.u8(3), 3}, {made.u32(0x1C), 0x8011F7CC}}),
              made},
             {"no room", {}, {{resident_actor_alloc_alt, 0}}, {resident_actor_alloc_alt}, only(), 0},
         });
}

// The two calls that end a stage's pass, in this order. Type 3's first stage leaves them out while
// +1 is clear.
const Calls closing{{resident_80041098, self}, {resident_8004190C, self}};
// Used by the paths that call resident_80077E7C in place of resident_8007778C. Those paths also
// leave +1 at 1, the byte the dispatcher tests before resident_800518FC.
const Calls marking{{resident_80077E7C, self}, closing};

// State 0 waits for P1 or for the range check, state 1 waits for a trigger or for P1 to reach 255,
// and state 2 waits for the table to finish and goes back to state 1.
TEST(PlacedObjectFirstType, FirstStageStartsATableOnEachTrigger) {
    // Exactly at the limit on z, with +1 set, so that a row can spoil one condition at a time and
    // see the range trigger fail.
    const Values near{{scratch_1F800207, 16}, {ref_z, 14750}, {byte_01, 1}};
    // A nonzero P1 moves state 0 on without asking resident_8005308C. P1 at 254 stays and 255
    // hands over to the second stage, so that byte must match in full. On a trigger, +0x7A
    // receives the old value of P6 bit 0 and the bit is then set: a P6 of 0 gives +0x7A 0 and P6
    // 1, while 0x81 gives +0x7A 1 and stays 0x81.
    play({"stage-e-01", first_stage, {self}, near, {{resident_8005308C, 1}}},
         {
             {"P1 nonzero", {p1, 1}, {}, {resident_8007778C, closing}, only({state, 1})},
             {"range trigger",
              {},
              {},
              {resident_8007778C,
               resident_8005308C,
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x8013687C},
               closing},
              only({{status, 2}, {state, 2}})},
             {"just short", {ref_z, 14749}, {}, {resident_8007778C, closing}, only()},
             {"elsewhere", {scratch_1F800207, 15}, {}, {resident_8007778C, closing}, only()},
             {"+1 clear", {byte_01, 0}, {}, {resident_8007778C, closing}, only()},
             {"answered 0", {}, {{resident_8005308C, 0}}, {resident_8007778C, resident_8005308C, closing}, only()},
             {"P1 255 hands over",
              {{state, 1}, {p1, 255}},
              {},
              {resident_8007778C, closing},
              only({{state, 0}, {worker, 1}})},
             {"P1 254 stays", {{state, 1}, {p1, 254}}, {}, {resident_8007778C, closing}, only()},
             {"first trigger",
              {{state, 1}, {trigger_byte, 3}},
              {},
              {resident_8007778C, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x80136808}, closing},
              only({{p6, 1}, {self.u8(0x7A), 0}, {status, 2}, {state, 2}})},
             {"P6 bit 0 set",
              {{state, 1}, {trigger_byte, 3}, {p6, 0x81}},
              {},
              {etc},
              only({{self.u8(0x7A), 1}, {status, 2}, {state, 2}})},
             {"status wait", {state, 2}, {}, marking, only({byte_01, 1})},
             {"table done", {{state, 2}, {status, 255}}, {}, marking, only({state, 1})},
             {"no such state", {state, 3}, {}, closing, only()},
         });
}

// The states run in a line from 0 to 4, starting a table at each turn. P5 at 255 changes which
// table state 3 starts and whether state 4 hands over or ends the object.
TEST(PlacedObjectFirstType, SecondStageBringsACompanion) {
    // The limit on z is 14900 here, against 14750 in the first stage. status is already 255, so a
    // waiting state goes on at once unless the row lowers it.
    const Values near{{scratch_1F800207, 16}, {ref_z, 14900}, {status, 255}};
    // State 0 stores the companion and goes straight on to state 1's range check, so one run can
    // move from 0 to 2. Here resident_8007778C must answer nonzero as well. Handing over writes 3
    // to the companion's +4 before the third stage takes over. Ending turns P3 from 0x10 into
    // 0x12, keeping its other bit. The last row replaces entry 1 of the table and expects a jump
    // there, which shows that the target is read from memory.
    play(
        {"stage-e-01",
         second_stage,
         {self},
         near + jump_tables,
         {{resident_8005308C, 1}, {resident_8007778C, 1}, {spawn_placed_companion, companion}}},
        {
            {"companion and range trigger at once",
             {},
             {},
             {{spawn_placed_companion, self, 0},
              resident_8007778C,
              resident_8005308C,
              {resident_80042354, 1, 1},
              {resident_80040D68, self, 0x8013694C},
              closing},
             only({{self.u32(0x14), companion}, {status, 2}, {state, 2}})},
            {"not near", {{state, 1}, {ref_z, 14899}}, {}, {resident_8007778C, closing}, only()},
            {"resident_8007778C answers 0", {state, 1}, {{resident_8007778C, 0}}, {resident_8007778C, closing}, only()},
            {"second table",
             {state, 2},
             {},
             {{resident_80040D68, self, 0x80136974}, marking},
             only({{status, 2}, {state, 3}, {byte_01, 1}})},
            {"waits", {{state, 3}, {status, 2}}, {}, marking, only({byte_01, 1})},
            {"fourth table",
             {state, 3},
             {},
             {{resident_80040D68, self, 0x80136A1C}, marking},
             only({{status, 2}, {state, 4}, {byte_01, 1}})},
            {"third table, P5 = 255",
             {{state, 3}, {p5, 255}},
             {},
             {{resident_80040D68, self, 0x801369BC}, marking},
             only({{self.u8(0), 2}, {status, 2}, {state, 4}, {byte_01, 1}})},
            {"hands over",
             {{state, 4}, {self.u32(0x14), companion}},
             {},
             marking,
             only({{companion.u8(4), 3}, {state, 0}, {worker, 2}, {byte_01, 1}})},
            {"ends",
             {{state, 4}, {p5, 255}, {p3, 0x10}},
             {},
             marking,
             only({{self.u8(0), 2}, {life, 3}, {p3, 0x12}, {byte_01, 1}})},
            {"no such state", {state, 5}, {}, closing, only()},
            {"a foreign step", {{state, 1}, {mem.u32(0x80109A6C), 0x80140000}}, {}, {}, {}, any, {}, {etc}, 0x80140000},
        });
}

// With P5 below 255 the stage goes round between states 0 and 1, one table per trigger. P5 at 255
// brings the companion and opens the way through states 2, 3 and 4 to the end.
TEST(PlacedObjectFirstType, ThirdStageEndsIt) {
    // The trigger byte is set in the common scene, so state 0 acts at once; one row clears it to
    // see the companion arrive without a table being started.
    const Values near{{scratch_1F800207, 16}, {ref_z, 14900}, {status, 255}, {trigger_byte, 3}};
    // With P5 at 255 state 0 spawns the companion in both cases: with a trigger it goes to state
    // 3, without one to state 2, which then waits for the range check. Both ways meet in state 3.
    // The final state writes 3 to the companion's +4 and to its own, and sets bit 1 of P3, which
    // makes a later setup dormant.
    play({"stage-e-01",
          third_stage,
          {self},
          near + jump_tables,
          {{resident_8005308C, 1}, {resident_8007778C, 1}, {spawn_placed_companion, companion}}},
         {
             {"state 0 trigger",
              {},
              {},
              {resident_8007778C,
               {resident_80042354, 1, 1},
               {resident_80070724, 1, 0, 154},
               {resident_80040D68, self, 0x80136A54},
               closing},
              only({{status, 2}, {state, 1}})},
             {"P5 255: companion and trigger at once",
              {p5, 255},
              {},
              {spawn_placed_companion, resident_8007778C, resident_80042354, resident_80070724, resident_80040D68,
               closing},
              only({{self.u32(0x14), companion}, {status, 2}, {state, 3}})},
             {"P5 255, no trigger",
              {{p5, 255}, {trigger_byte, 0}},
              {},
              {spawn_placed_companion, resident_8007778C, closing},
              only({{self.u32(0x14), companion}, {state, 2}})},
             {"state 1 table done", {state, 1}, {}, marking, only({{state, 0}, {byte_01, 1}})},
             {"state 2 range trigger",
              {state, 2},
              {},
              {resident_8007778C,
               resident_8005308C,
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x8013690C},
               closing},
              only({{status, 2}, {state, 3}})},
             {"closing",
              {state, 3},
              {},
              {{resident_80040D68, self, 0x80136A7C}, marking},
              only({{status, 2}, {state, 4}, {byte_01, 1}})},
             {"ends",
              {{state, 4}, {self.u32(0x14), companion}},
              {},
              marking,
              only({{companion.u8(4), 3}, {life, 3}, {p3, 2}, {byte_01, 1}})},
         });
}

// P4 and P7 choose the table and the next state once the reference x has come into range; going
// out of range again returns the stage to its start.
TEST(PlacedObjectSecondType, FirstStagePlaysByP4AndP7) {
    // Exactly at the limit on x. +1 is left clear, unlike in the first type's scene, so the rows
    // can show whether the stage sets it.
    const Values far{{scratch_1F800207, 10}, {ref_x, 19300}, {status, 255}};
    // Being in range sets +1 and runs the closing calls; out of range they run just if +1 was set
    // before. P4 at 21 is advanced to 22, so that branch is not taken a second time. P7 leads to
    // state 3 when clear and state 4 when set. State 3 holds until x drops to 19299, and state 4
    // hands over to the swing stage.
    play({"stage-e-01", type_3_first_stage, {self}, far + jump_tables, {{resident_8005308C, 1}}},
         {
             {"met",
              {},
              {},
              {resident_8005308C, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x80136B58}, marking},
              only({{status, 2}, {state, 1}, {byte_01, 1}})},
             {"just short", {ref_x, 19299}, {}, {resident_8007778C}, only()},
             {"+1 set earlier", {{ref_x, 0}, {byte_01, 1}}, {}, {resident_8007778C, closing}, only()},
             {"P4 21 rewritten",
              {{state, 1}, {p4, 21}},
              {},
              {{resident_80040D68, self, 0x80136BA8}, resident_80077E7C, closing},
              only({{p4, 22}, {state, 2}, {status, 2}, {byte_01, 1}})},
             {"P7 clear",
              {state, 1},
              {},
              {{resident_80040D68, self, 0x80136BF8}, etc},
              only({{state, 3}, {status, 2}, {byte_01, 1}})},
             {"P7 set", {{state, 1}, {p7, 1}}, {}, {{resident_80040D68, self, 0x80136C08}, etc}, {state, 4}},
             {"state 2, P7 clear", {state, 2}, {}, {{resident_80040D68, self, 0x800A3E38}, etc}, {state, 3}},
             {"state 2, P7 set", {{state, 2}, {p7, 1}}, {}, {{resident_80040D68, self, 0x80136C08}, etc}, {state, 4}},
             {"still there", {state, 3}, {}, {resident_80077E7C, closing}, only({byte_01, 1})},
             {"reference x at 19299", {{state, 3}, {ref_x, 19299}}, {}, {resident_8007778C}, only({state, 0})},
             {"hands over", {state, 4}, {}, {resident_8007778C}, only({{state, 0}, {worker, 1}})},
             {"no such state", {state, 5}, {}, {resident_80077E7C, closing}, only({byte_01, 1})},
         });
}

// States 0 and 1 start two tables in turn, state 2 moves the companion through steps 0 to 4, and
// state 3 ends the object. The companion hangs from an anchor at +0x48 and +0x4A, with its angle
// at +0x58, and its +0x4C serves as shake count and then as turning speed.
TEST(PlacedObjectSecondType, SwingsItsCompanionRound) {
    // State 2 needs the companion in +0x14; without one the pass just makes the marking calls. +6
    // is left out here, so a row that does not set it tests step 0.
    const Values swinging{{state, 2}, {self.u32(0x14), companion}};
    // At angle 1024 the companion sits 192 past its anchor on both axes (100 to 292, -7000 to
    // -6808); at angle 0 it sits on it. The drop adds 30 a run and is clamped: -7070 + 30 would
    // pass -7052. A random 0x1F lifts it by 7, the low three bits. When turning, the speed grows
    // by 32 before it is added: 64 becomes 96 and the angle goes from 96 to 192, while 896 + 256 =
    // 1152 is held at 1024.
    play(
        {"stage-e-01", swing_stage, {self}, jump_tables + Values{status, 255}},
        {
            {"P4 not 25", {p4, 24}, {}, marking, only({byte_01, 1})},
            {"P4 25",
             {p4, 25},
             {},
             {{resident_80040D68, self, 0x80136CE0}, marking},
             only({{status, 2}, {state, 1}, {byte_01, 1}})},
            {"state 1 table",
             {{state, 1}, {step, 3}},
             {},
             {{resident_80040D68, self, 0x80136DA0}, marking},
             only({{status, 2}, {step, 0}, {state, 2}, {byte_01, 1}})},
            {"no companion", {state, 2}, {}, marking, only({byte_01, 1})},
            {.name = "waits for its own x",
             .given =
                 swinging
                 + Values{{self.s16(0x2E), 18551}, {companion.s16(0x48), {100, -7000}}, {companion.s16(0x58), 1024}},
             .calls = {{resident_sin, 1024}, {resident_cos, 1024}, marking},
             .holds = only({{companion.s16(0x2E), 292}, {companion.s16(0x32), -6808}, {byte_01, 1}}),
             // the angle is read again for the cosine before the x is stored in that call's delay slot
             .accesses = {etc, load(companion.s16(0x58)), resident_sin, load(companion.s16(0x48)),
                          load(companion.s16(0x58)), store(companion.s16(0x2E), 292), resident_cos, etc}},
            {"anchors",
             swinging
                 + Values{{self.s16(0x2E), 18550},
                          {companion.s16(0x2E), 300},
                          {companion.s16(0x32), -7100},
                          {companion.s16(0x60), -128}},
             {},
             {resident_sin, resident_cos, marking},
             only({{companion.s16(0x48), {300, -7100}},
                   {companion.s16(0x60), 0},
                   {companion.u8(5), 1},
                   {step, 1},
                   {byte_01, 1}})},
            {"the anchor y moves by 30",
             swinging + Values{{step, 1}, {companion.s16(0x4A), -7100}},
             {},
             {resident_sin, resident_cos, marking},
             only({{companion.s16(0x4A), -7070}, {companion.s16(0x32), -7070}, {byte_01, 1}})},
            {"the anchor y at -7052",
             swinging + Values{{step, 1}, {companion.s16(0x4A), -7070}, {companion.u16(0x4C), 5}},
             {},
             {{resident_80074810, 152, 0}, resident_sin, resident_cos, marking},
             only({{companion.s16(0x4A), -7052},
                   {companion.u16(0x4C), 0},
                   {step, 2},
                   {companion.s16(0x32), -7052},
                   {byte_01, 1}})},
            {"shakes",
             swinging + Values{{step, 2}, {companion.u16(0x4C), 2}},
             {{resident_rand, 0x1F}},
             {resident_rand, resident_sin, resident_cos, marking},
             only(
                 {{companion.s16(0x4A), -7059}, {companion.u16(0x4C), 3}, {companion.s16(0x32), -7059}, {byte_01, 1}})},
            {"eighth shake",
             swinging + Values{{step, 2}, {companion.u16(0x4C), 7}},
             {},
             {resident_sin, resident_cos, marking},
             only({{companion.s16(0x4A), -7052},
                   {companion.u16(0x4C), 0},
                   {step, 3},
                   {companion.s16(0x32), -7052},
                   {byte_01, 1}})},
            {"turns",
             swinging + Values{{step, 3}, {companion.u16(0x4C), 64}, {companion.s16(0x58), 96}},
             {},
             {resident_sin, resident_cos, marking},
             {{companion.u16(0x4C), 96}, {companion.s16(0x58), 192}, {step, 3}}},
            {"turned",
             swinging
                 + Values{{step, 3},
                          {companion.u16(0x4C), 224},
                          {companion.s16(0x58), 896},
                          {mem.u32(0x1F800214), made}},
             {},
             {{resident_80074810, 152, 0},
              {resident_800440E4, 0x800E7E80, 32948, 4},
              {resident_80041768, made, 4, 4},
              resident_sin,
              resident_cos,
              marking},
             {{companion.u16(0x4C), 256}, {companion.s16(0x58), 1024}, {step, 4}}},
            {"last shake",
             swinging + Values{{step, 4}, {companion.u16(0x4C), 255}},
             {},
             {resident_sin, resident_cos, marking},
             {{companion.u16(0x4C), 256}, {mem.u32(0x800BF844), companion}, {state, 3}, {step, 4}}},
            {"ends", {state, 3}, {}, marking, only({{life, 3}, {byte_01, 1}})},
            {"no such state", {state, 4}, {}, marking, only({byte_01, 1})},
        });
}

}  // namespace
}  // namespace test
