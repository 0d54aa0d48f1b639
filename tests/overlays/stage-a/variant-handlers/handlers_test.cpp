/*
 * Plays six object behaviours of one stage and the workers they call. A behaviour goes by
 * main_state: it sets the object up, then runs the worker that a selector byte or sub_state names,
 * and in state 3 hands the object to 0x8007A624. A worker waits for its trigger, hands over a
 * state table and, when that has ended, goes on by its phase and the progress bytes in memory.
 * Some workers change the selector and so pass the object on to the next worker. Part of the tests
 * compare calls and final values; others pin the order of reads and stores and the instruction
 * each store belongs to.
 */
#include "tests/overlays/stage-a/variant-handlers/variant_handler.h"

namespace test::variant_handlers {
namespace {

// A nonzero answer from resident_800519E0 must leave main_state untouched, because that is what
// makes the next call try the set-up again. The empty only() fails on a change made before the
// answer is known.
TEST(VariantHandlers, RetryTheirSetUpAndHandMainState3On) {
    for (const Address behaviour : {0x80139710, 0x8013A398, 0x8013A9F8, 0x8013BCAC, 0x8013C6B4, 0x8013C8A8}) {
        play({"stage-a", behaviour, {self}, fresh},
             {
                 {"resident_800519E0 answering nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
                 {"main state 2", {main_state, 2}, {}, {}, only()},
                 {"main state 3", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             });
    }
}

TEST(VariantHandlers, RunTheWorkerThatTheirSelectorNames) {
    // The last field is what trigger_byte holds after the worker: the two behaviours that select
    // by variant clear it, the two that select by byte_5E leave the 3 standing.
    const struct {
        Address behaviour;
        Place selector;
        std::vector<Address> workers;
        int trigger_byte_after;
    } kinds[] = {
        {0x80139710, variant, {0x8013924C, 0x80139458}, 0},
        {0x8013A398, variant, {0x80139E58, 0x8013A208}, 0},
        {0x8013BCAC, byte_5E, {0x8013B1DC, 0x8013B32C, 0x8013B9F8, 0x8013BB64}, 3},
        {0x8013C6B4, byte_5E, {0x8013C354, 0x8013C530}, 3},
    };
    for (const auto& kind : kinds) {
        int number = 0;
        for (const Address worker : kind.workers) {
            // number++ gives each worker its place in the list as the selector value. run_gate is
            // clear here, so the worker is the only call.
            play({"stage-a", kind.behaviour, {self}, {{main_state, 1}, {trigger_byte, 3}, {kind.selector, number++}}},
                 {{"runs the worker", {}, {}, {{worker, self}}, only({trigger_byte, kind.trigger_byte_after})}});
        }
        // number now equals the count of workers, 4 for 0x8013BCAC and 2 for the others, which is
        // the first selector value without a worker. With run_gate set, resident_800518FC is still
        // called.
        play({"stage-a", kind.behaviour, {self}, {{main_state, 1}, {run_gate, 1}, {kind.selector, number}}},
             {{"no worker named", {}, {}, {{resident_800518FC, self}}}});
    }
}

TEST(VariantHandlers, StartOnTheTriggerAndWaitForTheirSequences) {
    // needs_pass tells whether the answer of the first call counts. The first three workers listed
    // start their sequence whatever it answers.
    const struct {
        Address worker, first_call, trigger_sequence;
        bool needs_pass;
    } workers[] = {
        {0x8013924C, 0x8012E168, 0x800A3D90, false},        {0x80139458, resident_8007778C, 0x800A3D70, false},
        {0x80139E58, resident_8007778C, 0x800A3D70, false}, {0x8013A208, resident_8007778C, 0x800A3D70, true},
        {0x8013B32C, resident_8007778C, 0x800A3D70, true},  {0x8013B9F8, resident_8007778C, 0x800A3D70, true},
        {0x8013BB64, resident_8007778C, 0x800A3D70, true},  {0x8013C354, resident_8007778C, 0x800A3D90, true},
        {0x8013C530, resident_8007778C, 0x800A3D90, true},
    };
    for (const auto& [worker, first_call, trigger_sequence, needs_pass] : workers) {
        // The base gives phase 1 so that the trigger's phase 0 shows as a change, and
        // kind_active_byte 2 so that a worker storing 2 there changes nothing. Trigger byte 3
        // starts the sequence, 2 does not. When the first call answers 0, sub_state is expected as
        // !needs_pass: 0 where the answer counts, 1 where it does not. The last case has a table
        // still running: run_gate is set and no new table is handed over.
        play({"stage-a", worker, {self}, {{kind_active_byte, 2}, {phase, 1}, {trigger_byte, 3}}, {first_call, 1}},
             {
                 {"trigger", {}, {}, {{first_call, self}, triggers(trigger_sequence)}, only(table_handed(0))},
                 {"trigger byte 2", {trigger_byte, 2}, {}, {first_call, resident_8004190C}, only()},
                 {.name = "the first call answers 0", .answers = {first_call, 0}, .holds = {sub_state, !needs_pass}},
                 {"phases",
                  table_handed(0),
                  {},
                  {{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}},
                  only({run_gate, 1})},
             });
    }
}

TEST(VariantHandlers, ReadTheirStateBeforeClearingTheTriggerByte) {
    for (const Address behaviour : {0x80139710, 0x8013A398, 0x8013BCAC, 0x8013C6B4}) {
        // main_state goes from 0 to 1, and it has to be read before trigger_byte is cleared. Final
        // values cannot show this order, so the case lists the accesses.
        play({"stage-a", behaviour, {self}, fresh},
             {{.name = "set up",
               .accesses = {etc, load(main_state), store(trigger_byte, 0), store(main_state, 1), etc}}});
    }
}

TEST(TwoVariantHandler, TakesItsHeadingFromItsVariant) {
    // byte_7B agrees with the number given to state_tables_and_call: 1 here, 0 and 2 in set-ups of
    // other objects below.
    const Values after_set_up = {set_up, {flags_0B, 0x80}, {byte_7B, 1}, {halves_80, {140, 280, 192, 384}}};
    // Variant 0 takes heading 3680 or, with 0x800BFA3A set, 1326. Variant 2 has no heading of its
    // own, so the one already there must stay.
    play({"stage-a", 0x80139710, {self}, fresh},
         {
             {"variant 0",
              {},
              {},
              {{resident_800519E0, self, 15, 28, 0x80141434}, state_tables_and_call(1)},
              only({after_set_up, {heading, 3680}})},
             {.name = "variant 0, 0x800BFA3A set", .given = {mem.u8(0x800BFA3A), 1}, .holds = {heading, 1326}},
             {.name = "variant 1", .given = {variant, 1}, .holds = only({after_set_up, {heading, 1024}})},
             {.name = "variant 2", .given = {variant, 2}, .holds = only(after_set_up)},
         });
}

TEST(TwoVariantHandler, Variant0Worker) {
    const Values byte_A3A = {mem.u8(0x800BFA3A), 1}, byte_ADB = {mem.u8(0x800BFADB), 1};
    // In step 1 two bytes set together are a case of their own: 0x800BFA3A alone gives table
    // 0x80146EB8 with code 6, 0x800BFADB alone gives 0x80146EE0 and step 2, but both give
    // 0x80146F78, the table that step 2 hands over when 0x800BFADB is set. Step 3 only puts
    // sub_state back to 0, so the object can be triggered again. 0x800BF8DE at 255 ends the object
    // through main_state 3 without a single call.
    play(
        {"stage-a", 0x8013924C, {self}},
        {
            {"0x800BF8DE is 255", {mem.u8(0x800BF8DE), 255}, {}, {}, only({main_state, 3})},
            {"step 0", ended_in(0), {}, hands_table(0x80146EA8), only(table_handed(1))},
            {.name = "step 1, 0x800BF8DF 255",
             .given = {ended_in(1), {mem.u8(0x800BF8DF), 255}},
             .calls = hands_table(0x80146EB8),
             .holds = only({table_handed(3), {code_byte, 12}}),
             // 0x800BF8DF is read once
             .accesses = {etc, load(variant_worker_step), load(mem.u8(0x800BF8DF)), store(code_byte, 12), etc}},
            {"step 1, 0x800BFADB set", {ended_in(1), byte_ADB}, {}, hands_table(0x80146EE0), only(table_handed(2))},
            {"step 1, 0x800BFA3A set",
             {ended_in(1), byte_A3A},
             {},
             hands_table(0x80146EB8),
             only({table_handed(3), {code_byte, 6}})},
            {"step 1, both set", {ended_in(1), byte_A3A, byte_ADB}, {}, hands_table(0x80146F78), only(table_handed(3))},
            {"step 2", ended_in(2), {}, hands_table(0x800A3E38), only(table_handed(3))},
            {"step 2, 0x800BFADB set", {ended_in(2), byte_ADB}, {}, hands_table(0x80146F78), only(table_handed(3))},
            {.name = "step 3", .given = ended_in(3), .holds = only({sub_state, 0})},
        });
}

TEST(TwoVariantHandler, Variant1Worker) {
    constexpr Place progress_800BF937 = mem.u8(0x800BF937), progress_800BFAD8 = mem.u8(0x800BFAD8),
                    progress_800BFA46 = mem.u8(0x800BFA46);
    constexpr Place byte_47 = self.u8(0x47), progress_800BF816 = mem.u8(0x800BF816),
                    scratch_1F80017C = mem.u16(0x1F80017C);
    // With +0x46 at 23 the running table may bring a call to resident_80074590; the halfword at
    // 0x1F80017C then decides, 16 letting it through and 8 not.
    const Values byte_46_at_23 = {table_handed(0), {self.u8(0x46), 23}};
    // 0x800BF816 keeps a waiting object from doing anything, but a sequence already started goes
    // on, only without resident_80077E7C. In step 2 the first byte set from 0x800BFAD8 on wins:
    // {0, 1, 1} notes 1 at +0x47, and the 9 given there makes the store of 0 visible. These three
    // hand-overs leave the step at 2, so the choice is made again after the table. 0x800BFA46 at 7
    // or 0x1F leads on to step 3.
    play({"stage-a", 0x80139458, {self}, {byte_47, 9}},
         {
             {"byte 0x800BF816 set", {progress_800BF816, 1}, {}, {}, only()},
             {"resident_80074590 with 0x1F80017C at 16",
              {byte_46_at_23, {progress_800BF816, 1}, {scratch_1F80017C, 16}},
              {},
              {resident_80041098, {resident_80074590, 53, 20, 0}, resident_8004190C},
              only()},
             {"0x1F80017C at 8",
              {byte_46_at_23, {scratch_1F80017C, 8}},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C}},
             {"step 0", ended_in(0), {}, hands_table(0x80146EA8), only(table_handed(1))},
             {"step 1", ended_in(1), {}, hands_table(0x80147108), only(table_handed(3))},
             {"step 1, 0x800BF937 255",
              {ended_in(1), {progress_800BF937, 255}},
              {},
              hands_table(0x80146EC8),
              only({table_handed(3), {code_byte, 20}})},
             {"step 1, 0x800BF937 1",
              {ended_in(1), {progress_800BF937, 1}},
              {},
              hands_table(0x80146ED8),
              only({table_handed(2), {code_byte, 7}})},
             {"step 2, 0x800BFAD8 set",
              {ended_in(2), {progress_800BFAD8, {1, 1, 1}}},
              {},
              hands_table(0x801471D0),
              only({table_handed(2), {byte_47, 0}})},
             {"step 2, 0x800BFAD9 set",
              {ended_in(2), {progress_800BFAD8, {0, 1, 1}}},
              {},
              hands_table(0x80147210),
              only({table_handed(2), {byte_47, 1}})},
             {"step 2, 0x800BFADA set",
              {ended_in(2), {progress_800BFAD8, {0, 0, 1}}},
              {},
              hands_table(0x80147250),
              only({table_handed(2), {byte_47, 2}})},
             {"step 2, 0x800BFA46 7",
              {ended_in(2), {progress_800BFA46, 7}},
              {},
              hands_table(0x80147290),
              only(table_handed(3))},
             {"step 2, 0x800BFA46 0x1F",
              {ended_in(2), {progress_800BFA46, 0x1F}},
              {},
              hands_table(0x801472A8),
              only(table_handed(3))},
             {.name = "step 3", .given = ended_in(3), .holds = only({sub_state, 0})},
         });
    // 0x11 becomes 5: bit 0 stays, bit 4 goes and bit 2 is set. Bit 2 fits a 1 shifted by the 34
    // at +0x47, since MIPS takes shift counts modulo 32. For the numbers 0, 1 and 2 that step 2
    // notes, such bits add up to the 7 it tests for.
    play({"stage-a", 0x801398E0, {self}, {{byte_47, 34}, {progress_800BFA46, 0x11}}},
         {{.name = "+0x47 34",
           .calls = {{resident_80074590, 26, 27, 0}},
           .holds = only({progress_800BFA46, 5}),
           .result = 1,
           .accesses = {load(byte_47), load(progress_800BFA46), store(progress_800BFA46, 5), resident_80074590}}});
}

// A mark ties a store to one instruction address, so the right value written from the wrong branch
// still fails.
TEST(TwoVariantHandler, MarksEachStoreAtItsOwnInstruction) {
    // the heading takes a block of its own, which variants 2 to 255 pass by
    play({"stage-a", 0x80139710, {self}, fresh},
         {
             {.name = "variant 1",
              .given = {variant, 1},
              .accesses = {etc, store(flags_0B, 0x80, marked(0x80139804)), load(variant),
                           store(heading, 1024, marked(0x80139830)), load(main_state),
                           store(trigger_byte, 0, marked(0x80139838)), store(main_state, 1, marked(0x80139844))}},
             {.name = "variant 2",
              .given = {variant, 2},
              .accesses = {etc, store(flags_0B, 0x80, marked(0x80139804)), load(variant), load(main_state),
                           store(trigger_byte, 0, marked(0x80139838)), store(main_state, 1, marked(0x80139844))}},
         });
    // each rule of variant 0's step 1 writes its code in a block of its own
    play({"stage-a", 0x8013924C, {self}}, {
                                              {.name = "step 1, 0x800BF8DF 255",
                                               .given = {ended_in(1), {mem.u8(0x800BF8DF), 255}},
                                               .stores = {{run_gate, 1, marked(0x801392F4)},
                                                          {code_byte, 12, marked(0x801393EC)},
                                                          {variant_worker_step, 3, marked(0x80139420)},
                                                          {wait_byte, 2, marked(0x8013942C)}}},
                                              {.name = "step 1, 0x800BFA3A set",
                                               .given = {ended_in(1), {mem.u8(0x800BFA3A), 1}},
                                               .stores = {{run_gate, 1, marked(0x801392F4)},
                                                          {code_byte, 6, marked(0x801393C8)},
                                                          {variant_worker_step, 3, marked(0x80139420)},
                                                          {wait_byte, 2, marked(0x8013942C)}}},
                                          });
    // and each byte that variant 1's step 2 tests notes its number in a block of its own
    constexpr Place progress_800BFAD8 = mem.u8(0x800BFAD8), byte_47 = self.u8(0x47);
    // Noting a number at +0x47 stores no step, so variant_worker_step stays 2 after it; the branch
    // for 0x800BFA46 stores step 3 and no number.
    play({"stage-a", 0x80139458, {self}}, {
                                              {.name = "step 2, 0x800BFAD9 set",
                                               .given = {ended_in(2), {progress_800BFAD8, {0, 1}}},
                                               .stores = {{run_gate, 1, marked(0x801394F8)},
                                                          {byte_47, 1, marked(0x80139658)},
                                                          {wait_byte, 2, marked(0x801396EC)}}},
                                              {.name = "step 2, 0x800BFADA set",
                                               .given = {ended_in(2), {progress_800BFAD8, {0, 0, 1}}},
                                               .stores = {{run_gate, 1, marked(0x801394F8)},
                                                          {byte_47, 2, marked(0x80139678)},
                                                          {wait_byte, 2, marked(0x801396EC)}}},
                                              {.name = "step 2, 0x800BFA46 7",
                                               .given = {ended_in(2), {mem.u8(0x800BFA46), 7}},
                                               .stores = {{run_gate, 1, marked(0x801394F8)},
                                                          {variant_worker_step, 3, marked(0x801396E0)},
                                                          {wait_byte, 2, marked(0x801396EC)}}},
                                          });
}

TEST(SpawningVariants, SetUpByTheirVariant) {
    const Calls set_up_calls = {{resident_800519E0, self, 15, 30, 0x80141524},
                                {resident_80051B04, record_2, 30, 15},
                                {resident_80051B04, record_3, 30, 16},
                                state_tables_and_call(0)};
    const Values after_set_up = {set_up, {byte_7B, 0}, {halves_80, {140, 280, 192, 342}}};
    // Variant 0 keeps the answer of 0x8012B89C at +0x14, where its worker finds the companion
    // record it places. Variant 1 calls 0x801291BC instead, keeps no answer and sets 0x80 in
    // flags_0B, which variant 0 leaves alone.
    play({"stage-a", 0x8013A398, {self}, {fresh, {self.u32(0xC0), record_2}, {self.u32(0xE0), record_3}}},
         {
             {"variant 0",
              {},
              {0x8012B89C, other},
              {set_up_calls, {0x8012B89C, self, 0}},
              only({after_set_up, {heading, 1024}, {self.u32(0x14), other}})},
             {"variant 1",
              {variant, 1},
              {},
              {set_up_calls, {0x801291BC, self}},
              only({after_set_up, {heading, 680}, {flags_0B, 0x80}})},
         });
}

TEST(SpawningObject, StartsItsSequenceAndRunsItsPhases) {
    // 0x800BFA42 at 0x80 gives the trigger a way of its own: it clears 0x800BF841, moves the main
    // actor to a fixed point and goes straight to phase 2, which puts 3 in main_state and so ends
    // the object. Otherwise phase 0 leads to phase 1, which sets sub_state to 0 to wait for the
    // next trigger. 0x800BF8E1 changes the table and the code but not the way.
    play({"stage-a", 0x80139E58, {self}},
         {
             {"0x800BFA42 at 0x80",
              {{mem.u8(0x800BFA42), 0x80}, {mem.u8(0x800BF841), 1}, {trigger_byte, 3}},
              {},
              {resident_8007778C, {resident_80040D68, self, 0x801474AC}, resident_8004190C},
              only({table_handed(2),
                    {mem.u8(0x800BF841), 0},
                    at_point(main_actor, 13637, -5772, 4160),
                    {main_actor.u8(0x2A), 33},
                    {main_actor.u8(4), {4, 24, 4}}})},
             {"phase 0", ended_in(0), {}, hands_table(0x8014744C), only(table_handed(1))},
             {"phase 0, 0x800BF8E1 set",
              {ended_in(0), {mem.u8(0x800BF8E1), 1}},
              {},
              hands_table(0x80147434),
              only({table_handed(1), {code_byte, 1}})},
             {.name = "phase 1", .given = ended_in(1), .holds = only({sub_state, 0})},
             {.name = "phase 2", .given = ended_in(2), .holds = only({main_state, 3})},
         });
}

TEST(SpawningObject, PlacesItsCompanionRecordIfItHasOne) {
    constexpr Place companion = self.u32(0x14), mode = self.u8(0x5F), companion_y = other.s16(0x32);
    // In sub_state 2 the worker neither waits for the trigger nor follows a table, so in mode 0
    // the placing leaves resident_8004190C as the only call.
    const Values given = {{sub_state, 2},
                          {companion, other},
                          at_point(self, 1, 2, 3),
                          {heading, 24},
                          {self.u32(0xD0), record_2},
                          {self.u32(0xDC), record_3},
                          {record_2.s32(0x2C), {-3, 100, 200}},
                          {record_3.s32(0x2C), {0, 300, 400}}};
    // The calls of mode 1 are the same with and without a companion record; only the stores to it
    // are left out. The three random numbers are drawn either way, so a missing companion does not
    // shift the numbers drawn later.
    const Calls mode_1_calls = {{math::cos, 24}, {math::sin, 24}, resident_rand,
                                resident_rand,   resident_rand,   resident_8004190C},
                mode_2_end = {{resident_80074590, 14, -16, 0}, resident_8004190C};
    // The end of the fall is noted here even when there is no companion record to place.
    const Values fall_ended = {{mode, 3}, {mem.u8(0x800BFA42), 0x83}};
    // Mode 0 takes the object's place with 300 added to y: 2 + 300 = 302. Mode 1 also turns the
    // companion by 3072 from the object's heading, 24 to 3096. Mode 2 adds 16 to y: -5647 gives
    // -5631, but -5640 would give -5624, past -5630, so y is held at -5630 and mode 3 follows.
    // Without a companion mode 2 ends at once, even with -9000 at address 0x32, where the y of a
    // null record would lie.
    play({"stage-a", 0x80139E58, {self}, given, {{math::cos, 4096}, {math::sin, 1}, {resident_rand, {15, 15, 8}}}},
         {
             {"mode 0", {}, {}, {resident_8004190C}, only(at_point(other, 1, 302, 3))},
             {"mode 1", {mode, 1}, {}, mode_1_calls, only({at_point(other, 35, 192, 302), {other.s16(0x56), 3096}})},
             {"mode 2",
              {{mode, 2}, {companion_y, -5647}},
              {},
              {resident_8004190C},
              only(at_point(other, 13349, -5631, 4147))},
             {"mode 2 ends",
              {{mode, 2}, {companion_y, -5640}},
              {},
              mode_2_end,
              only({fall_ended, at_point(other, 13349, -5630, 4147)})},
             {"no companion record, mode 0", {companion, 0}, {}, {resident_8004190C}, only()},
             {"no companion record, mode 1", {{companion, 0}, {mode, 1}}, {}, mode_1_calls, only()},
             {"no companion record, mode 2",
              {{companion, 0}, {mode, 2}, {mem.s16(0x32), -9000}},
              {},
              mode_2_end,
              only(fall_ended)},
             // the store of -5630 to the companion record is left out, and the mode keeps its own mark
             {.name = "no companion record, mode 2 ends",
              .given = {{companion, 0}, {mode, 2}},
              .stores = {{mem.u8(0x800BFA42), 0x83, marked(0x8013A1D4)}, {mode, 3, marked(0x8013A1E4)}}},
         });
}

TEST(SpawningObject, ReadsEachByteBeforeTheStoresThatPrecedeItsUse) {
    const Values given = {{self.u32(0xC0), record_2}, {self.u32(0xE0), record_3}};
    // The variant is read before 9 goes to kind_active_byte. For variant 1, flags_0B is read, then
    // the heading is stored, and only then are the flags written back with their new bit.
    play({"stage-a", 0x8013A398, {self}, given},
         {
             {.name = "variant 0, set up",
              .accesses = {etc, resident_80041718, load(variant), store(kind_active_byte, 9), etc}},
             {.name = "variant 1, set up",
              .given = {variant, 1},
              .accesses = {etc, 0x801291BC, load(flags_0B), store(heading, 680), store(flags_0B), etc}},
         });
    // sub_state or phase is read before the wait byte is stored and written after it, one higher.
    // In mode 2 y is read between the stores of x and z and written last: -6000 + 16 = -5984.
    play({"stage-a", 0x80139E58, {self}},
         {
             {.name = "trigger",
              .given = {trigger_byte, 3},
              .accesses = {etc, resident_80040D68, load(sub_state), store(wait_byte, 2), store(phase, 0),
                           store(sub_state, 1), etc}},
             {.name = "phase 0",
              .given = ended_in(0),
              .accesses = {etc, resident_80040D68, load(phase), store(wait_byte, 2), store(phase), etc}},
             {.name = "mode 2",
              .given = {{self.u32(0x14), other}, {self.u8(0x5F), 2}, {other.s16(0x32), -6000}},
              .accesses = {etc, store(other.s16(0x2E)), load(other.s16(0x32)), store(other.s16(0x36)),
                           store(other.s16(0x32), -5984), etc}},
         });
}

TEST(SpawningVariant1, ChoosesByTheFirstByteNot255) {
    constexpr Place progress_800BFA44 = mem.u8(0x800BFA44);
    Values done = {ended_in(0), {progress_800BFA44, 1}};
    int expected = 8;
    // Each round plays its case first and then sets the byte just asked to 255, so the next round
    // falls through to the byte after it: code 8 for 0x800BF8F4, 9 for 0x800BF91F, then 10 and 11.
    // The list is in the order of asking, not of address, and must stay so.
    for (const Address progress : {0x800BF8F4, 0x800BF91F, 0x800BF8E4, 0x800BF8E5}) {
        play({"stage-a", 0x8013A208, {self}, done},
             {{"phase 0", {}, {}, hands_table(0x80147434), only({table_handed(1), {code_byte, expected++}})}});
        done = {done, {mem.u8(progress), 255}};
    }
    // 0x800BFA44 at 4 chooses a table of its own and becomes 5, so the same value does not choose
    // it again. 680 is the heading that the set-up of variant 1 gives: phase 1 turns the object
    // back to it and waits for an answer of 1 before sub_state returns to 0.
    play({"stage-a", 0x8013A208, {self}}, {
                                              {"phase 0, 0x800BFA44 4",
                                               {ended_in(0), {progress_800BFA44, 4}},
                                               {},
                                               hands_table(0x801475E4),
                                               only({table_handed(1), {progress_800BFA44, 5}})},
                                              {"phase 1, resident_80041438 answering 0",
                                               ended_in(1),
                                               {},
                                               {etc, {resident_80041438, self, 680, 256}, resident_8004190C},
                                               only()},
                                              {.name = "phase 1, resident_80041438 answering 1",
                                               .given = ended_in(1),
                                               .answers = {resident_80041438, 1},
                                               .holds = only({sub_state, 0})},
                                          });
}

TEST(SpawningVariants, MarkTheirStoresAtTheirOwnInstructions) {
    constexpr Place progress_800BFA44 = mem.u8(0x800BFA44);
    // Phases 1 and 2 end in neighbouring stores, 0 to sub_state or 3 to main_state. The first lets
    // the object be triggered again, the second ends it.
    play({"stage-a", 0x80139E58, {self}},
         {
             {.name = "trigger",
              .given = {trigger_byte, 3},
              .stores = {{wait_byte, 2, marked(0x80139F48)},
                         {phase, 0, marked(0x80139F4C)},
                         {sub_state, 1, marked(0x80139F58)}}},
             {.name = "phase 1",
              .given = ended_in(1),
              .stores = {{run_gate, 1, marked(0x80139F60)}, {sub_state, 0, marked(0x8013A000)}}},
             {.name = "phase 2",
              .given = ended_in(2),
              .stores = {{run_gate, 1, marked(0x80139F60)}, {main_state, 3, marked(0x8013A004)}}},
         });
    // In this worker the new phase is stored before the wait byte; the one at 0x80139E58 stores
    // the wait byte first.
    play({"stage-a", 0x8013A208, {self}}, {
                                              {.name = "phase 0, 0x800BFA44 4",
                                               .given = {ended_in(0), {progress_800BFA44, 4}},
                                               .stores = {{run_gate, 1, marked(0x8013A290)},
                                                          {progress_800BFA44, 5, marked(0x8013A2E8)},
                                                          {phase, 1, marked(0x8013A354)},
                                                          {wait_byte, 2, marked(0x8013A360)}}},
                                              {.name = "phase 0",
                                               .given = {ended_in(0), {progress_800BFA44, 1}},
                                               .stores = {{run_gate, 1, marked(0x8013A290)},
                                                          {code_byte, 8, marked(0x8013A338)},
                                                          {phase, 1, marked(0x8013A354)},
                                                          {wait_byte, 2, marked(0x8013A360)}}},
                                          });
    // Variant 2 has no worker, yet trigger_byte is cleared all the same.
    play({"stage-a", 0x8013A398, {self}, {{main_state, 1}, {variant, 2}}},
         {{.name = "runs", .stores = {{trigger_byte, 0, marked(0x8013A554)}}}});
}

// Set-up reads variant_choice_byte to pick the variant, and the hand-overs from variant 0 to 1 and
// from 1 to 2 write it, so an object set up again comes back as the variant it had reached.
constexpr Place variant_choice_byte = mem.u8(0x800BFA43), scratch_code_byte = mem.u8(0x1F800207);

TEST(FourVariantObject, SetsItselfUpByTheVariantRecord) {
    const Calls set_up_calls = {{resident_800519E0, self, 15, 15, 0x801414AC}, state_tables_and_call(0)};
    // A later value in a list replaces an earlier one for the same place: variant 0 gives 2000 and
    // 2192 at +0x84, over the 192 and 384 that halves_80 puts there.
    const Values after_set_up = {
        set_up, {byte_7B, 0}, {flags_0B, 0x80}, {self.s16(0x42), 0}, {halves_80, {140, 280, 192, 384}}};
    const Values at_variant_2_point = {
        after_set_up, {kind_active_byte, 2}, at_point(self, 14129, -8988, 8200), {heading, 1322}};
    // byte_5E and +0x42 start at 9 so that storing 0 shows as a change. The choice byte is limited
    // to 3: 5 gives variant 3. That variant shares the point and heading of variant 2 and differs
    // by one more call, which gets the address self + 0x2C. Variant 0 gets no point, so the object
    // stays where it was.
    play(
        {"stage-a", 0x8013BCAC, {self}, {fresh, {byte_5E, 9}, {self.s16(0x42), 9}}},
        {
            {"variant 0",
             {},
             {},
             set_up_calls,
             only(
                 {after_set_up, {kind_active_byte, 2}, {self.s16(0x84), {2000, 2192}}, {heading, 2350}, {byte_5E, 0}})},
            {"variant 1",
             {variant_choice_byte, 1},
             {},
             set_up_calls,
             only({after_set_up, at_point(self, 14609, -8988, 9128), {heading, 3370}, {byte_5E, 1}})},
            {"variant 2", {variant_choice_byte, 2}, {}, set_up_calls, only({at_variant_2_point, {byte_5E, 2}})},
            {"variant 3 and above",
             {variant_choice_byte, 5},
             {},
             {set_up_calls, {resident_800312D4, 2316, self + 0x2C, -10}},
             only({at_variant_2_point, {byte_5E, 3}})},
        });
}

TEST(FourVariantObject, Variant0TriggersAndHandsOver) {
    constexpr Address resident_8005308C = 0x8005308C;
    constexpr Place ref_x = mem.s16(0x1F800160);
    // The trigger needs code 43, an x of at least 14250 and none of the 0x8200 bits. sub_state 1
    // waits for resident_8005308C, sub_state 2 for the table. The end hands over to variant 1:
    // byte_5E makes the behaviour run the worker at 0x8013B32C next, the choice byte keeps this
    // for a later set-up, and +0x84 gets the 192 and 384 that the other variants have from set-up.
    // The byte after sub_state, given as 7, is cleared too.
    play({"stage-a", 0x8013B1DC, {self}, {{kind_active_byte, 3}, {scratch_code_byte, 43}, {ref_x, 14250}}},
         {
             {"trigger holds", {}, {}, {{resident_8007778C, self}, {resident_8004190C, self}}, only({sub_state, 1})},
             {.name = "x 14249", .given = {ref_x, 14249}, .holds = only()},
             {.name = "code 45", .given = {scratch_code_byte, 45}, .holds = only({kind_active_byte, 2})},
             {.name = "0x8200 bits", .given = {main_actor.u16(0x17E), 0x200}, .holds = only()},
             {"resident_8005308C answering 0",
              {sub_state, 1},
              {},
              {resident_8007778C, resident_8005308C, resident_8004190C},
              only()},
             {"resident_8005308C answering 1",
              {sub_state, 1},
              {resident_8005308C, 1},
              {resident_8007778C, resident_8005308C, triggers(0x8014796C)},
              only({{sub_state, 2}, {wait_byte, 2}})},
             {"sub-state 2, +0x70 not 255",
              {sub_state, 2},
              {},
              {resident_8007778C, {resident_80041098, self}, resident_8004190C},
              only()},
             {.name = "sub-state 2 ends",
              .given = {{sub_state, {2, 7}}, {wait_byte, 255}},
              .holds = only({{variant_choice_byte, 1},
                             {kind_active_byte, 9},
                             {self.s16(0x84), {192, 384}},
                             {sub_state, {0, 0}},
                             {byte_5E, 1}})},
         });
}

TEST(VariantHandlers, ReadBeforeTheStoresThatPrecedeTheUseOfTheValue) {
    // the four-variant object's +0x0B before it writes its set-up values; its sub-state and the two-worker object's
    // phase before the sequence's wait byte
    play({"stage-a", 0x8013BCAC, {self}, fresh},
         {{.name = "set up", .accesses = {etc, resident_80041718, load(flags_0B), store(kind_active_byte, 9), etc}}});
    // sub_state is written as the value read, 1, plus one.
    play({"stage-a", 0x8013B1DC, {self}, {sub_state, 1}, {0x8005308C, 1}},
         {{.name = "sub-state 1",
           .accesses = {etc, resident_80040D68, load(sub_state), store(wait_byte, 2), store(sub_state, 2), etc}}});
    play({"stage-a", 0x8013C530, {self}},
         {{.name = "phase 0",
           .given = ended_in(0),
           .accesses = {etc, resident_80040D68, load(phase), store(wait_byte, 2), store(phase, 1), etc}}});
    play({"stage-a", 0x8013C8A8, {self}, fresh},
         {{.name = "set up",
           .accesses = {etc, resident_80041718, etc, load(main_state), store(kind_active_byte, 9), etc}}});
}

TEST(FourVariantObject, RunsThePhasesOfVariants1To3) {
    // The three workers tested here hand over the same table in phase 0, and sequence_selector, 4,
    // 12 or 16, tells them apart. With this worker's test byte set, another table goes out and
    // phase becomes 2. Phase 1 only makes the object ready for a new trigger, whereas phase 2 also
    // passes it on: byte_5E at 2 selects the worker at 0x8013B9F8.
    play({"stage-a", 0x8013B32C, {self}, {scratch_code_byte, 43}},
         {
             {"selector value 4",
              ended_in(0),
              {},
              hands_table(0x8014795C),
              only({table_handed(1), {sequence_selector, 4}, {kind_active_byte, 9}})},
             {"test byte set", {ended_in(0), {mem.u8(0x800BFA38), 1}}, {}, hands_table(0x80147A3C), {table_handed(2)}},
             {.name = "phase 1", .given = ended_in(1), .holds = only({{sub_state, 0}, {kind_active_byte, 9}})},
             {.name = "phase 2",
              .given = ended_in(2),
              .holds = {{sub_state, 0}, {byte_5E, 2}, {variant_choice_byte, 2}}},
         });
    // The code that puts 9 in kind_active_byte is 45 here, not 43. Phase 2 moves byte_5E on to 3,
    // the worker at 0x8013BB64, but does not write variant_choice_byte.
    play({"stage-a", 0x8013B9F8, {self}, {scratch_code_byte, 45}},
         {
             {"selector value 12",
              ended_in(0),
              {},
              hands_table(0x8014795C),
              only({table_handed(1), {sequence_selector, 12}, {kind_active_byte, 9}})},
             {"test byte set", {ended_in(0), {mem.u8(0x800BFB51), 1}}, {}, hands_table(0x80147AF4), {table_handed(2)}},
             {.name = "phase 2",
              .given = ended_in(2),
              .holds = only({{sub_state, 0}, {byte_5E, 3}, {kind_active_byte, 9}})},
         });
    // Bit 0x100 of the halfword at 0x800BFE56 turns selector 16 into 17, while the table stays the
    // same.
    play({"stage-a", 0x8013BB64, {self}, {scratch_code_byte, 45}},
         {
             {"selector value 16",
              ended_in(0),
              {},
              hands_table(0x8014795C),
              only({table_handed(1), {sequence_selector, 16}, {kind_active_byte, 9}})},
             {"selector value 17",
              {ended_in(0), {mem.u16(0x800BFE56), 0x100}},
              {},
              hands_table(0x8014795C),
              {sequence_selector, 17}},
             {.name = "phase 1", .given = ended_in(1), .holds = {sub_state, 0}},
         });
}

TEST(FourVariantObject, MarksItsHandOversAndPhase1WithTheirOwnStores) {
    // Phase 2 runs on into the store of phase 1: both clear sub_state at 0x8013B47C, and the two
    // bytes of the hand-over are written just before it.
    play({"stage-a", 0x8013B32C, {self}, {scratch_code_byte, 43}},
         {
             {.name = "phase 2",
              .given = ended_in(2),
              .stores = {{kind_active_byte, 9, marked(0x8013B35C)},
                         {run_gate, 1, marked(0x8013B3D4)},
                         {variant_choice_byte, 2, marked(0x8013B474)},
                         {byte_5E, 2, marked(0x8013B478)},
                         {sub_state, 0, marked(0x8013B47C)}}},
             {.name = "phase 1",
              .given = ended_in(1),
              .stores = {{kind_active_byte, 9, marked(0x8013B35C)},
                         {run_gate, 1, marked(0x8013B3D4)},
                         {sub_state, 0, marked(0x8013B47C)}}},
         });
    // The end is shared in the same way, at 0x8013BB44, with one hand-over store because the
    // choice byte is not written.
    play({"stage-a", 0x8013B9F8, {self}, {scratch_code_byte, 45}},
         {
             {.name = "phase 2",
              .given = ended_in(2),
              .stores = {{kind_active_byte, 9, marked(0x8013BA28)},
                         {run_gate, 1, marked(0x8013BAA0)},
                         {byte_5E, 3, marked(0x8013BB40)},
                         {sub_state, 0, marked(0x8013BB44)}}},
             {.name = "phase 1",
              .given = ended_in(1),
              .stores = {{kind_active_byte, 9, marked(0x8013BA28)},
                         {run_gate, 1, marked(0x8013BAA0)},
                         {sub_state, 0, marked(0x8013BB44)}}},
         });
    // y is listed as an unsigned halfword: 0xDCE4 is -8988. The byte at +0 is written twice, 9 by
    // the common part and 2 by the variant, so the order decides which value stays. main_state
    // becomes 1 only after the rest of the set-up is stored.
    play({"stage-a", 0x8013BCAC, {self}, {{mem.u32(0x800ECF90), 14}, {variant_choice_byte, 2}}},
         {{.name = "sets up variant 2",
           .stores = {{self.u32(0x3C), 14, marked(0x8013BD44)},
                      {self.u8(0x7B), 0, marked(0x8013BD58)},
                      {self.u8(0), 9, marked(0x8013BD64)},
                      {self.u16(0x80), 140, marked(0x8013BD6C)},
                      {self.u16(0x82), 280, marked(0x8013BD74)},
                      {self.u16(0x84), 192, marked(0x8013BD7C)},
                      {self.u16(0x86), 384, marked(0x8013BD84)},
                      {self.u16(0x58), 0, marked(0x8013BD8C)},
                      {self.u16(0x54), 0, marked(0x8013BD90)},
                      {self.u16(0x42), 0, marked(0x8013BD94)},
                      {self.u8(0xB), 0x80, marked(0x8013BDA0)},
                      {self.u8(0), 2, marked(0x8013BE10)},
                      {self.u16(0x2E), 14129, marked(0x8013BE18)},
                      {self.u16(0x32), 0xDCE4, marked(0x8013BE20)},
                      {self.u16(0x36), 8200, marked(0x8013BE28)},
                      {self.u16(0x56), 1322, marked(0x8013BE30)},
                      {self.u8(0x5E), 2, marked(0x8013BE4C)},
                      {self.u8(0x2B), 0, marked(0x8013BE68)},
                      {self.u8(4), 1, marked(0x8013BE74)}}}});
    play({"stage-a", 0x8013BB64, {self}, {scratch_code_byte, 45}},
         {{.name = "phase 1",
           .given = ended_in(1),
           .stores = {{kind_active_byte, 9, marked(0x8013BB94)},
                      {run_gate, 1, marked(0x8013BC0C)},
                      {sub_state, 0, marked(0x8013BC8C)}}}});
}

TEST(TwoWorkerObject, SetsUpAndRunsWorker0) {
    constexpr Place progress_800BFA36 = mem.u8(0x800BFA36);
    // 0x800BFA36 at 1 selects worker 0 and at 2 worker 1, so an object set up again goes on with
    // the worker it had reached.
    play({"stage-a", 0x8013C6B4, {self}, {fresh, {byte_5E, 9}, {self.u32(0xC4), record_2}}},
         {
             {"set up",
              {progress_800BFA36, 1},
              {},
              {{resident_800519E0, self, 15, 30, 0x80141524},
               {resident_80051B04, record_2, 30, 17},
               state_tables_and_call(2)},
              only({set_up,
                    {byte_7B, 2},
                    {flags_0B, 0x80},
                    {heading, 1746},
                    {halves_80, {128, 256, 160, 310}},
                    {byte_5E, 0}})},
             {.name = "0x800BFA36 is 2", .given = {progress_800BFA36, 2}, .holds = {byte_5E, 1}},
         });
    // 0x800BFA36 carries the progress from one trigger to the next: phase 1 stores 1 there, and
    // the next trigger then skips phase 0 and starts at phase 1, which now takes table 0x80147C2C
    // with selector 3. With 0x800BFB52 set, phase 1 stores 2. Phase 2 turns the object back to
    // 1746, its set-up heading, before it can be triggered again; with 0x800BFA36 at 2 it also
    // sets byte_5E to 1, so the worker at 0x8013C530 takes over.
    play({"stage-a", 0x8013C354, {self}},
         {
             {.name = "trigger, 0x800BFA36 1",
              .given = {{progress_800BFA36, 1}, {trigger_byte, 3}},
              .answers = {resident_8007778C, 1},
              .holds = only(table_handed(1))},
             {"phase 0", ended_in(0), {}, hands_table(0x80147C3C), only(table_handed(1))},
             {"phase 1", ended_in(1), {}, hands_table(0x800A3E58), only({table_handed(2), {progress_800BFA36, 1}})},
             {"phase 1, 0x800BFA36 1",
              {ended_in(1), {progress_800BFA36, 1}},
              {},
              hands_table(0x80147C2C),
              only({table_handed(2), {sequence_selector, 3}})},
             {"phase 1, 0x800BFB52 set",
              {ended_in(1), {mem.u8(0x800BFB52), 1}},
              {},
              hands_table(0x80147C64),
              only({table_handed(2), {progress_800BFA36, 2}})},
             {"phase 2, resident_80041438 answering 0",
              {ended_in(2), {progress_800BFA36, 2}},
              {},
              {etc, {resident_80041438, self, 1746, 256}, resident_8004190C},
              only()},
             {.name = "phase 2, resident_80041438 answering 1",
              .given = ended_in(2),
              .answers = {resident_80041438, 1},
              .holds = only({sub_state, 0})},
             {.name = "phase 2, resident_80041438 answering 1, 0x800BFA36 2",
              .given = {ended_in(2), {progress_800BFA36, 2}},
              .answers = {resident_80041438, 1},
              .holds = only({{sub_state, 0}, {byte_5E, 1}})},
         });
}

TEST(TwoWorkerObject, MarksEachChoiceAtItsOwnStore) {
    constexpr Place progress_800BFA36 = mem.u8(0x800BFA36);
    // The three choices of phase 1 share the stores before and after them; only the second store
    // differs in place, value and mark.
    const auto phase_1 = [](Place place, int value, Address mark) -> Values {
        return {{run_gate, 1, marked(0x8013C3FC)},
                {place, value, marked(mark)},
                {phase, 2, marked(0x8013C4D8)},
                {wait_byte, 2, marked(0x8013C4E0)}};
    };
    // The trigger writes phase by one of two neighbouring stores, 0 at 0x8013C3E4 or 1 at
    // 0x8013C3E8, so the mark shows which way was taken. In phase 2 byte_5E changes before
    // sub_state is cleared.
    play({"stage-a", 0x8013C354, {self}, {}, {resident_8007778C, 1}},
         {
             {.name = "trigger",
              .given = {trigger_byte, 3},
              .stores = {{wait_byte, 2, marked(0x8013C3C8)},
                         {phase, 0, marked(0x8013C3E4)},
                         {sub_state, 1, marked(0x8013C3F4)}}},
             {.name = "trigger, 0x800BFA36 1",
              .given = {{progress_800BFA36, 1}, {trigger_byte, 3}},
              .stores = {{wait_byte, 2, marked(0x8013C3C8)},
                         {phase, 1, marked(0x8013C3E8)},
                         {sub_state, 1, marked(0x8013C3F4)}}},
             {.name = "phase 1", .given = ended_in(1), .stores = phase_1(progress_800BFA36, 1, 0x8013C494)},
             {.name = "phase 1, 0x800BFA36 1",
              .given = {ended_in(1), {progress_800BFA36, 1}},
              .stores = phase_1(sequence_selector, 3, 0x8013C4A8)},
             {.name = "phase 1, 0x800BFB52 set",
              .given = {ended_in(1), {mem.u8(0x800BFB52), 1}},
              .stores = phase_1(progress_800BFA36, 2, 0x8013C4BC)},
             {.name = "phase 2, resident_80041438 answering 1",
              .given = ended_in(2),
              .answers = {resident_80041438, 1},
              .stores = {{run_gate, 1, marked(0x8013C3FC)}, {sub_state, 0, marked(0x8013C50C)}}},
             {.name = "phase 2, resident_80041438 answering 1, 0x800BFA36 2",
              .given = {ended_in(2), {progress_800BFA36, 2}},
              .answers = {resident_80041438, 1},
              .stores = {{run_gate, 1, marked(0x8013C3FC)},
                         {byte_5E, 1, marked(0x8013C508)},
                         {sub_state, 0, marked(0x8013C50C)}}},
         });
    play({"stage-a", 0x8013C530, {self}},
         {
             {.name = "phase 0",
              .given = ended_in(0),
              .stores = {{run_gate, 1, marked(0x8013C5B8)},
                         {sequence_selector, 10, marked(0x8013C668)},
                         {wait_byte, 2, marked(0x8013C684)},
                         {phase, 1, marked(0x8013C690)}}},
             {.name = "phase 1",
              .given = ended_in(1),
              .stores = {{run_gate, 1, marked(0x8013C5B8)}, {sub_state, 0, marked(0x8013C694)}}},
         });
    // A selector without a worker stores nothing, so trigger_byte is not cleared here, unlike in
    // the behaviours that select by variant.
    play({"stage-a", 0x8013C6B4, {self}, {{main_state, 1}, {byte_5E, 2}}},
         {{.name = "no worker", .calls = {}, .stores = {}}});
}

TEST(TwoWorkerObject, Worker1ChoosesByTheProgressBytes) {
    // The columns are 0x800BF8DE, 0x800BF8E1, 0x800BF8E3, 0x800BF8E4 and the expected selector.
    // 255 passes the question on: the first byte below it gives 10, the second 12. Then 0x800BF8E3
    // at 1 gives 11, but at 0 it gives 13 even with the last byte at 255. With 0x800BF8E3 at 255
    // the last byte decides between 13 and 14.
    const int cases[][5] = {{1, 0, 0, 0, 10},     {255, 1, 0, 0, 12},     {255, 255, 0, 255, 13},
                            {255, 255, 1, 0, 11}, {255, 255, 255, 1, 13}, {255, 255, 255, 255, 14}};
    for (const auto& [byte_8DE, byte_8E1, byte_8E3, byte_8E4, expected] : cases) {
        const Values bytes = {
            {mem.u8(0x800BF8DE), byte_8DE}, {mem.u8(0x800BF8E1), byte_8E1}, {mem.u8(0x800BF8E3), {byte_8E3, byte_8E4}}};
        play({"stage-a", 0x8013C530, {self}, bytes}, {{"phase 0",
                                                       ended_in(0),
                                                       {},
                                                       hands_table(0x80147C2C),
                                                       only({table_handed(1), {sequence_selector, expected}})}});
    }
    play({"stage-a", 0x8013C530, {self}}, {{.name = "phase 1", .given = ended_in(1), .holds = only({sub_state, 0})}});
}

TEST(ThreeWorkerObject, PicksItsVariantAndRunsItsWorkers) {
    constexpr Place progress_800BF93D = mem.u8(0x800BF93D), progress_800BFB59 = mem.u8(0x800BFB59);
    const Calls set_up_calls = {{resident_800519E0, self, 15, 15, 0x80141614},
                                {resident_object_set_state_table, self, table_80148790, 0x800A3D90},
                                {resident_80041718, self, 11, 0}};
    // Bit 0x40 of 0x800BF93D has to be set for a variant above 0: 0xBF has all the other bits and
    // still gives 0, even with 0x800BFB59 set. With the bit, 0x800BFB59 separates variants 1 and
    // 2. 255 holds the bit too but gives 3, so it is a test of its own. For variant 3 the heading
    // must already be 320 when resident_80041768 is called, which the with part checks at that
    // moment.
    play({"stage-a", 0x8013C8A8, {self}, {fresh, {byte_5E, 9}, {self.u8(0x29), 9}}},
         {
             {"variant 0",
              {{progress_800BF93D, 0xBF}, {progress_800BFB59, 1}},
              {},
              set_up_calls,
              only({set_up, {byte_5E, 0}, {self.u8(0x29), 0}, {heading, 2048}, {halves_80, {140, 280, 80, 144}}})},
             {"variant 1", {progress_800BF93D, 0x40}, {}, set_up_calls, {byte_5E, 1}},
             {"variant 2", {{progress_800BF93D, 0x40}, {progress_800BFB59, 1}}, {}, set_up_calls, {byte_5E, 2}},
             {"variant 3",
              {progress_800BF93D, 255},
              {},
              {set_up_calls, {resident_80041768, self, 0, 0, with({heading, 320})}},
              {byte_5E, 3}},
         });
    const Calls first_calls = {{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}};
    // This object picks its worker by sub_state, after three calls that each case makes.
    // trigger_byte must still be 3 when the worker is called and is cleared afterwards; clearing
    // it earlier would fail the check at the call to 0x8013CAC0. Where no worker belongs to the
    // sub-state it is cleared too, but at another instruction, 0x8013CA60 instead of 0x8013CA80.
    play({"stage-a", 0x8013C8A8, {self}, {{main_state, 1}, {trigger_byte, 3}}},
         {
             {"sub-state 0",
              {},
              {},
              {first_calls, {0x8013CAC0, self, with({trigger_byte, 3})}, {resident_800518FC, self}},
              only({{run_gate, 1}, {trigger_byte, 0}})},
             {"sub-state 1", {sub_state, 1}, {}, {first_calls, {0x8013CB14, self}, resident_800518FC}},
             {"sub-state 2", {sub_state, 2}, {}, {first_calls, {0x8013CB70, self}, resident_800518FC}},
             {"sub-state 3", {sub_state, 3}, {}, {first_calls, resident_800518FC}, {trigger_byte, 0}},
             {.name = "marks its stores",
              .given = {sub_state, 3},
              .stores = {{run_gate, 1, marked(0x8013CA18)}, {trigger_byte, 0, marked(0x8013CA60)}}},
             {.name = "marks them after a worker",
              .given = {sub_state, 1},
              .stores = {{run_gate, 1, marked(0x8013CA18)}, {trigger_byte, 0, marked(0x8013CA80)}}},
         });
}

}  // namespace
}  // namespace test::variant_handlers
