/*
 * Runs the handlers of three kinds of sequence object on prepared records and compares their
 * calls, stores and results. The handlers share a lifecycle byte: 0 sets up, 1 runs, 2 does
 * nothing and 3 hands the record over for release. While running, smaller bytes such as phase and
 * step say where the object stands, and global progress bytes decide when it may go on. The
 * table-driven actors install a table, run it on later calls and move on when status reads 255.
 */
#include "tests/overlays/stage-a/sequence-objects/common.h"

namespace test::sequence_objects {
namespace {

constexpr Address resident_8001B4DC = 0x8001B4DC;
constexpr Place lifecycle = self.u8(4);
// Further down, the two-variant actors use the same byte offsets in other ways, so these names
// hold for the idle and shift actor alone.
constexpr Place timer = half_40, flag_5E = self.u8(0x5E);  // the idle and shift actor's
constexpr Place progress_800BFA4E = mem.u8(0x800BFA4E), progress_800BF8F4 = mem.u8(0x800BF8F4),
                progress_800BF938 = mem.u8(0x800BF938);

// A nonzero answer from resident_800519E0 must leave the whole record as it was: lifecycle stays
// 0, which is what makes the next run try again. A store made before that check would show up here
// for each of the five handlers.
TEST(SequenceObjects, RetryTheirSetUpDoNothingInState2AndHandState3On) {
    for (const Address start : {0x8012B414, 0x8012BC44, 0x8012C524, 0x8012CA40, 0x80130070}) {
        play({"stage-a", start, {self}},
             {
                 {"resident_800519E0 answering nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
                 {"state 2", {lifecycle, 2}, {}, {}, only()},
                 {"handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             });
    }
}

TEST(IdleAndShiftActor, SetsUp) {
    constexpr Place mode = self.u8(5);
    constexpr Address resident_80077E20 = 0x80077E20;
    constexpr Place progress_800BF9F3 = mem.u8(0x800BF9F3);
    // The present y is kept at +0x62 as the rest height, to which the shift later returns. The two
    // words at 0x800ECFE8 are split: 11 goes to the set-up call and 12 is stored at +0x3C. With
    // 0x40 in 0x800BF9F3 the actor starts in mode 1 and flag_5E stays clear; the case with 4 there
    // starts in mode 0 with 4 in flag_5E.
    play({"stage-a", 0x8012B414, {self}, {{mem.u32(0x800ECFE8), {11, 12}}, {y, -500}, {progress_800BF9F3, 0x40}}},
         {
             {"variant 0",
              {},
              {},
              {{resident_800519E0, self, 15, 11, 0x8014184C},
               {resident_80077E20, self, 64, 128, 138},
               {resident_80077C40, self, 0x80149D08, 1},
               resident_800518FC},
              only({{lifecycle, 1},
                    {mode, 1},
                    {self.u32(0x3C), 12},
                    {heading, 2048},
                    {self.s16(0xB8), {2048, 2048, 2048}},
                    {self.s16(0x62), -500}})},
             {"0x800BF8F4 at 255 and 0x800BF9F3 at 4",
              {{progress_800BF8F4, 255}, {progress_800BF9F3, 4}},
              {},
              {etc},
              {{mode, 0}, {flag_5E, 4}}},
             {"variant 3",
              {variant, 3},
              {},
              {resident_800519E0, {resident_80077E20, self, 138, 96, 80}, etc},
              {{mode, 0}, {timer, 48}}},
         });
}

// Mode 0 idles, mode 1 does something once and falls back to 0, and mode 2 is the shift. The shift
// has four phases: wait, move until 64 below the rest value, wait again, and move back. Its moves
// are 6 per run, and the end is a clamp: -560 - 6 = -566 is held at -500 - 64 = -564, and -503 + 6
// = -497 is held at -500. The step from -507 to -501 falls short, so the phase goes on.
TEST(IdleAndShiftActor, IdlesAndShifts) {
    constexpr Place mode = self.u8(5), phase = self.u8(6);
    constexpr Address resident_80076D68 = 0x80076D68, resident_80077CFC = 0x80077CFC, resident_rand = 0x8009A450,
                      table_80149D08 = 0x80149D08;
    // The random answer 0x1F6 becomes a timer of 0xF6, its low byte. An answer list such as {1,
    // 16} is used up in order by successive calls. resident_80076D68 answering 0x10001 counts as
    // 1, so just the low halfword is compared. A progress byte of 10 takes the actor out of idling
    // even from phase 1 and resets phase to 0; a byte of 15 ends the wait at the low point.
    play({"stage-a",
          0x8012B414,
          {self},
          {{lifecycle, 1}, {byte_01, 1}, {self.s16(0x62), -500}},
          {resident_rand, 0x1F6},
          {resident_80077E7C, resident_80076D68, resident_rand}},
         {
             {"counts down", {timer, 2}, {}, {resident_800518FC}, only({timer, 1})},
             {"draws a new timer", {}, {}, {resident_800518FC}, only({timer, 0xF6})},
             {"calls resident_80077CFC with 2",
              {},
              {resident_rand, {1, 16}},
              {{resident_80077CFC, self, table_80149D08, 2, 2}, resident_800518FC},
              only({{timer, 3}, {phase, 1}})},
             {"phase 1 waits for a resident_80076D68 result of 1", {phase, 1}, {}, {resident_800518FC}, only()},
             {"phase 1 expires",
              {{phase, 1}, {timer, 1}},
              {resident_80076D68, 0x10001},
              {{resident_80077CFC, self, table_80149D08, 1, 2}, resident_800518FC},
              only({{timer, 0xF6}, {phase, 0}, {self.u16(0x60), 1}})},
             {"one-shot",
              {mode, 1},
              {},
              {{0x80040C00, 64}, resident_800518FC},
              only({{mode, 0}, {mem.u8(0x800BFA47), 129}})},
             {"one-shot waits for the gate", {{mode, 1}, {mem.u8(0x1F800137), 1}}, {}, {resident_800518FC}, only()},
             {"progress byte at 10",
              {{phase, 1}, {progress_800BFA4E, 10}},
              {},
              {resident_800518FC},
              only({{mode, 2}, {phase, 0}, {timer, 6}})},
             {"phase 0 expires",
              {{mode, 2}, {timer, 1}},
              {},
              {{resident_80077CFC, self, table_80149D08, 0, 4}, resident_800518FC},
              {phase, 1}},
             {"shifts down", {{mode, 2}, {phase, 1}, {y, -500}}, {}, {resident_800518FC}, only({y, -506})},
             {"floored, progress byte at 15",
              {{mode, 2}, {phase, 1}, {y, -560}, {progress_800BFA4E, 15}},
              {},
              {resident_800518FC},
              only({{y, -564}, {phase, 2}, {timer, 6}})},
             {"has waited", {{mode, 2}, {phase, 2}, {timer, 1}}, {}, {resident_800518FC}, {phase, 3}},
             {"shifts back", {{mode, 2}, {phase, 3}, {y, -507}}, {}, {resident_800518FC}, only({y, -501})},
             {"back at rest",
              {{mode, 2}, {phase, 3}, {y, -503}},
              {},
              {{resident_80077CFC, self, table_80149D08, 1, 8}, resident_800518FC},
              only({{y, -500}, {mode, 0}, {phase, 0}})},
         });
}

// The height is read once as it moves; the floor and the rest height are stored as they were read.
TEST(IdleAndShiftActor, ReadsItsHeightOnce) {
    constexpr Place mode = self.u8(5), phase = self.u8(6);
    const Place rest = self.s16(0x62);
    // The moved height is written before the limit is known, so -566 is in memory until -564
    // replaces it; the same happens with -497 and -500. A version that clamps first and stores
    // once leaves the same final state but fails this order.
    play({"stage-a", 0x8012B414, {self}, {{lifecycle, 1}, {mode, 2}, {rest, -500}}},
         {{.name = "floored",
           .given = {{phase, 1}, {y, -560}},
           .accesses = {etc, load(y), store(y, -566), load(rest), store(y, -564), load(progress_800BFA4E), etc}},
          {.name = "back at rest",
           .given = {{phase, 3}, {y, -503}},
           .accesses = {etc, load(y), store(y, -497), load(rest), store(y, -500), store(mode, 0), etc}}});
}

constexpr Place progress_800BFA46 = mem.u8(0x800BFA46);
// This is the same byte, +5, that the idle and shift tests call mode.
constexpr Place phase = self.u8(5);  // both two-variant actors'

// The variant given beforehand does not count: bit 0x40 of 0x800BFA46 decides, and the first case
// overwrites variant 1 with 0. With the bit set the actor becomes variant 1, placed at fixed
// coordinates and turned to 1024 instead of 2048. A running actor of variant 2 has no routine of
// its own and just has its trigger byte cleared.
TEST(TwoVariantActor, SetsUpAsEitherVariant) {
    // Expected after either set-up; each case adds the variant, the heading and, where it applies,
    // the position.
    const Values common{{kind_active_byte, 9},
                        {lifecycle, 1},
                        {self.u8(0x7B), 5},
                        {self.u32(0x3C), 12},
                        {halves_80, {90, 180, 80, 144}},
                        {self.s16(0xB8), {2048, 2048, 2048}}};
    play({"stage-a", 0x8012BC44, {self}, {{mem.u32(0x800ECF94), 11}, {mem.u32(0x800ECFE4), 12}}},
         {
             {"variant 0",
              {variant, 1},
              {},
              {{resident_800519E0, self, 15, 11, 0x80145AAC},
               {resident_object_set_state_table, self, resident_8001B4DC, 0x800A3D18},
               {resident_80041718, self, 8, 0}},
              only({common, {variant, 0}, {heading, 2048}})},
             {"variant 1 at the fixed position",
              {progress_800BFA46, 0x40},
              {},
              {etc, {resident_80041718, self, 5, 0}},
              only({common, {variant, 1}, {heading, 1024}, {x, 18017}, {y, -6964}, {z, 4304}})},
             {"variant 2",
              {{lifecycle, 1}, {variant, 2}, {byte_01, 1}, {trigger_byte, 3}},
              {},
              {resident_800518FC},
              only({trigger_byte, 0})},
         });
}

TEST(TwoVariantActor, RunsItsTables) {
    // The same cases run through the whole handler and through variant 0's routine alone. That
    // works because resident_800518FC, which the handler adds, is ignored. The value 0xBF has
    // every bit but 0x40 set, so it proves that the one bit is tested. After its table ends, the
    // actor turns into variant 1 in phase 0 and from then on follows the routine tested below.
    for (const Address start : {0x8012BC44, 0x8012BF5C}) {
        play({"stage-a", start, {self}, {lifecycle, 1}, {}, {resident_800518FC}},
             {
                 {"waits for the bit", {progress_800BFA46, 0xBF}, {}, {resident_8007778C, resident_8004190C}, only()},
                 {"installs its table",
                  {progress_800BFA46, 0x40},
                  {},
                  {resident_8007778C, {resident_80040D68, self, 0x80145B34}, resident_8004190C},
                  only({{status, 2}, {phase, 1}})},
                 {"runs its table",
                  {phase, 1},
                  {},
                  {resident_80077E7C, resident_80041098, resident_8004190C},
                  only({byte_01, 1})},
                 {"becomes variant 1",
                  {{phase, 1}, {status, 255}},
                  {},
                  {etc},
                  only({{byte_01, 1}, {variant, 1}, {phase, 0}})},
             });
    }
    // Variant 1 can be triggered again and again. Trigger byte 3 installs the first table and
    // resets step to 0, since a finished round leaves it at 1. When status reaches 255 in step 0,
    // the second table is installed and step becomes 1; at the next 255 phase returns to 0, ready
    // for a new trigger. In step 2 an ended table changes nothing.
    for (const Address start : {0x8012BC44, 0x8012C018}) {
        play({"stage-a", start, {self}, {{lifecycle, 1}, {variant, 1}, {byte_01, 1}}, {}, {resident_800518FC}},
             {
                 {"waits", {}, {}, {resident_8007778C, resident_8004190C}, only()},
                 {"trigger 3",
                  {{trigger_byte, 3}, {step, 1}},
                  {},
                  {resident_8007778C,
                   {resident_80042354, 1, 3},
                   {resident_80040D68, self, 0x800A3CF0},
                   resident_8004190C},
                  {{status, 2}, {step, 0}, {phase, 1}}},
                 {"second table",
                  {{phase, 1}, {status, 255}},
                  {},
                  {resident_80077E7C, resident_80041098, {resident_80040D68, self, 0x80145B24}, resident_8004190C},
                  only({{byte_7A, 19}, {status, 2}, {step, 1}})},
                 {"ends", {{phase, 1}, {step, 1}, {status, 255}}, {}, {etc}, only({phase, 0})},
                 {"step 2", {{phase, 1}, {step, 2}, {status, 255}}, {}, {etc}, only()},
             });
    }
}

TEST(TwoVariantEventActor, SetsUpByItsVariantAndProgressBytes) {
    constexpr Place progress_800BFA48 = mem.u8(0x800BFA48);
    // The given list at +0xEC fills both words, since they follow each other.
    constexpr Record record_EC = third, record_F0 = other;  // the records at the words +0xEC and +0xF0
    // phase starts at 9 so that a stored 0 can be seen. For variant 0, 0x800BFA4E at 2 gives phase
    // 0, and at 3 it gives phase 2 with another animation and heading 3328. For variants 1 and 2,
    // 0x800BFA48 picks the pair of part animations: 0 gives 15 and 16, 1 gives 19 and 20, 2 gives
    // 17 and 18. Once running, the variant's routine must still see trigger byte 3; it is cleared
    // only afterwards.
    play({"stage-a", 0x8012C524, {self}, {{self.u32(0xEC), {record_EC, record_F0}}, {phase, 9}}},
         {
             {"variant 0",
              {progress_800BFA4E, 2},
              {},
              {resident_800519E0, {resident_80077C40, self, resident_8001B4DC, 5}},
              only({{kind_active_byte, 9},
                    {lifecycle, 1},
                    {phase, 0},
                    {heading, 2048},
                    {halves_80, {60, 120, 80, 144}},
                    {self.s16(0xB8), {2048, 2048, 2048}}})},
             {.name = "reads between its stores",
              .accesses = {etc, load(mem.u32(0x800ECFE4)), store(kind_active_byte, 9), etc, store(self.s16(0x86), 144),
                           load(lifecycle, 0), store(self.s16(0xB8), 2048), etc, store(self.u32(0x3C)), load(variant),
                           store(lifecycle, 1), etc}},
             {"0x800BF871 at 16", {mem.u8(0x800BF871), 16}, {}, {etc}, {heading, 3840}},
             {"0x800BF8F4 at 255", {progress_800BF8F4, 255}, {}, {etc}, {heading, 3840}},
             {"0x800BFA4E at 3",
              {progress_800BFA4E, 3},
              {},
              {resident_800519E0, {resident_80077C40, self, resident_8001B4DC, 6}},
              {{phase, 2}, {heading, 3328}}},
             {"variant 1",
              {variant, 1},
              {},
              {resident_800519E0,
               {resident_80051B04, record_EC, 15, 15},
               {resident_80051B04, record_F0, 15, 16},
               {resident_80077C40, self, resident_8001B4DC, 5}},
              {{phase, 0}, {heading, 2048}, {x, 0}}},
             {"variant 1 at progress byte 1",
              {{variant, 1}, {progress_800BFA48, 1}},
              {},
              {resident_800519E0, {resident_80051B04, record_EC, 15, 19}, {resident_80051B04, record_F0, 15, 20}, etc}},
             {"variant 2 at progress byte 2",
              {{variant, 2}, {progress_800BFA48, 2}, {progress_800BF938, 255}},
              {},
              {resident_800519E0, {resident_80051B04, record_EC, 15, 17}, {resident_80051B04, record_F0, 15, 18}, etc},
              {{phase, 1}, {x, 14141}, {y, -8912}, {z, 6020}}},
             {"variant 0 runs",
              {{lifecycle, 1}, {trigger_byte, 3}},
              {},
              {{0x8012C118, self, with({trigger_byte, 3})}, resident_8007778C, resident_8004190C, resident_800518FC},
              only({trigger_byte, 0})},
             {"variant 1 runs",
              {{lifecycle, 1}, {variant, 1}, {phase, 1}},
              {},
              {{0x8012C3A4, self}, resident_8007778C, resident_8004190C, resident_800518FC}},
         });
}

TEST(TwoVariantEventActor, Variant0InstallsTheTableOfItsPhase) {
    // step must already be 2 when the install call is made, so the store cannot be moved behind
    // the call.
    const auto installs = [](Address table) {
        return Calls{{resident_object_set_state_table, self, resident_8001B4DC, table, with({step, 2})}};
    };
    // Step 0 waits for the trigger, 1 installs a table and 2 runs it. The table depends on the
    // phase and, in phases 0 and 1, on whether a progress byte is nonzero. A value of 255 in
    // 0x800BF8F4 installs nothing in phase 0: it sets phase 1 and leaves step at 1, so the next
    // run installs a table of phase 1. Phases 0 and 1 end at step 0 and can be triggered again,
    // while phase 2 ends by setting lifecycle to 3.
    play({"stage-a", 0x8012C118, {self}},
         {
             {"0x800BF8F4 at 255",
              {{progress_800BF8F4, 255}, {step, 1}},
              {},
              {},
              only({{phase, 1}, {mem.u8(0x800BF871), 18}, {a0, 0x800BF870}})},
             {"phase 0", {step, 1}, {}, installs(0x80145BC0), {status, 1}},
             {"phase 0, 0x800BF8F4 nonzero", {{step, 1}, {progress_800BF8F4, 1}}, {}, installs(0x80145C50)},
             {"phase 1", {{phase, 1}, {step, 1}}, {}, installs(0x80145C88)},
             {"phase 1, 0x800BF938 nonzero", {{phase, 1}, {step, 1}, {progress_800BF938, 1}}, {}, installs(0x80145D08)},
             {"phase 2", {{phase, 2}, {step, 1}}, {}, installs(0x80145D50), {status, 1}},
             {"ends", {{step, 2}, {status, 255}}, {}, {resident_80041098, resident_80042310}, only({step, 0})},
             {"ends in phase 1",
              {{phase, 1}, {step, 2}, {status, 255}},
              {},
              {resident_80041098, resident_80042310},
              only({step, 0})},
             {"ends in phase 2", {{phase, 2}, {step, 2}, {status, 255}}, {}, {resident_80041098}, only({lifecycle, 3})},
         });
    // Waiting and running are the same in all three phases: trigger byte 2 is not enough, 3 moves
    // to step 1, and a table whose status is not yet 255 just keeps running.
    for (const int phase_value : {0, 1, 2}) {
        play({"stage-a", 0x8012C118, {self}, {phase, phase_value}},
             {
                 {"trigger byte 2", {trigger_byte, 2}, {}, {}, only()},
                 {"trigger byte 3", {trigger_byte, 3}, {}, {{resident_80042354, 1, 3}}, only({step, 1})},
                 {"running its table", {step, 2}, {}, {resident_80041098}, only()},
             });
    }
}

TEST(TwoVariantEventActor, Variant1RunsPhase0ThenItsRepeatablePhase) {
    // Phase 0 needs no trigger byte: it starts by itself once 0x800BFA4E reaches 30, with 29 still
    // waiting. It plays once, and its end sets phase to 1 and step to 0, where the routine at
    // 0x8012C3A4 takes over and does wait for a trigger.
    for (const Address start : {0x8012C524, 0x8012C928}) {
        play({"stage-a",
              start,
              {self},
              {{lifecycle, 1}, {variant, 1}},
              {},
              {resident_8007778C, resident_8004190C, resident_800518FC}},
             {
                 {"0x800BFA4E below 30", {progress_800BFA4E, 29}, {}, {}, only()},
                 {"0x800BFA4E at 30", {progress_800BFA4E, 30}, {}, {}, only({step, 1})},
                 {"starts",
                  {step, 1},
                  {},
                  {{resident_object_set_state_table, self, resident_8001B4DC, 0x80145E80}},
                  only({{step, 2}, {status, 1}})},
                 {"phase 0 ends",
                  {{step, 2}, {status, 255}},
                  {},
                  {resident_80041098, resident_80042310},
                  only({{step, 0}, {phase, 1}})},
             });
    }
    // The cases fill four bytes from here: all zero gives 19 in byte_7A, one zero among the four
    // gives 20, and four nonzero bytes give 21.
    constexpr Place counted_bytes = mem.u8(0x800BF8AC);
    // The count matters once 0x800BFA4E is at 40; at 39 another table is installed and byte_7A
    // stays as it was. The result is 0 until the table has ended and 1 on that run. step must
    // still be 2 while resident_80042310 is called and goes to 0 afterwards, which makes the phase
    // repeatable.
    play({"stage-a", 0x8012C3A4, {self}, {{step, 1}, {progress_800BFA4E, 40}}},
         {
             {"trigger byte 3", {{step, 0}, {trigger_byte, 3}}, {}, {{resident_80042354, 1, 3}}, only({step, 1}), 0},
             {"byte 0x800BFA4E below 40",
              {progress_800BFA4E, 39},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x80145EC0}},
              only({{step, 2}, {status, 1}}),
              0},
             {"none counted",
              {},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x80145EE0}},
              {{byte_7A, 19}, {status, 1}}},
             {"some counted", {counted_bytes, {1, 255, 0, 1}}, {}, {etc}, {byte_7A, 20}},
             {"all counted", {counted_bytes, {2, 255, 1, 1}}, {}, {etc}, {byte_7A, 21}},
             {"ends",
              {{step, 2}, {status, 255}},
              {},
              {resident_80041098, {resident_80042310, with({step, 2})}},
              only({step, 0}),
              1},
         });
}

// Each of these routines answers 1, whatever it did. The first maps 0x800BFA48 to byte_7A: 0 gives
// 1, 1 gives 2, and a value as high as 200 gives 3. The last two replace the flag byte as a whole
// and do not touch single bits: 6 becomes 1, where setting bit 0 would give 7, and 7 becomes 0,
// where clearing it would give 6.
TEST(TwoVariantEventActor, SmallRoutinesAnswerOne) {
    constexpr Place progress_800BFA48 = mem.u8(0x800BFA48), flag_byte = main_actor_record.u8(0x1FE);
    play({"stage-a", 0x8012C8CC, {self}},
         {
             {"progress byte 0", {}, {}, {}, only({byte_7A, 1}), 1},
             {"progress byte 1", {progress_800BFA48, 1}, {}, {}, only({byte_7A, 2}), 1},
             {"progress byte 200", {progress_800BFA48, 200}, {}, {}, only({byte_7A, 3}), 1},
             {.name = "spawn", .calls = {{0x80128D1C, self}}, .result = 1, .start = 0x8012C8AC},
             {.name = "sets the flag byte",
              .given = {flag_byte, 6},
              .holds = only({flag_byte, 1}),
              .result = 1,
              .start = 0x8012C904},
             {.name = "clears the flag byte",
              .given = {flag_byte, 7},
              .holds = only({flag_byte, 0}),
              .result = 1,
              .start = 0x8012C918},
         });
}

}  // namespace
}  // namespace test::sequence_objects
