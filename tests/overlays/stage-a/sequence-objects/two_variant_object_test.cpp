/*
 * Checks the sequence-starting step that several objects have in common, then an object whose
 * variant byte selects one of two behaviours. Its driver at 0x80130070 sets up while the byte at
 * +0x04 is 0 and otherwise calls a worker by the phase at +0x05; many cases run both through the
 * driver and from the variant's own entry point. Global progress bytes choose the stage at set-up,
 * and the phase workers later change the stage and some of those bytes. The last test covers a
 * ramp that the object drives in its companion record.
 */
#include "tests/overlays/stage-a/sequence-objects/common.h"

namespace test::sequence_objects {
namespace {

constexpr Place progress_800BF8F8 = mem.u8(0x800BF8F8), progress_800BF933 = mem.u8(0x800BF933),
                progress_800BFA31 = mem.u8(0x800BFA31), progress_800BFAD7 = mem.u8(0x800BFAD7),
                companion_trigger = other.u8(0x5E);
// The shared steps serve different objects, so these names follow the offsets. The two-variant
// tests below use +0x05 and +0x06 again as phase and sub_state.
constexpr Place byte_05 = self.u8(5), byte_06 = self.u8(6), byte_5E = self.u8(0x5E), byte_70 = self.u8(0x70);

// Five routines in two modules must behave alike apart from the table they read. Each table holds
// 4-byte words indexed by +0x5E.
TEST(SharedSequenceSteps, StartTheSequenceTableThatByte5EPicksAndTakeByte5EFromAProgressByte) {
    struct Starter {
        const char* module;
        Address start, table;
    };
    // Only the first entry needs the type name: the element type of the braced list is deduced
    // from it, and the other entries convert to it.
    for (const auto& [module, start, table] : {Starter{"stage-a", 0x8012D000, 0x801461F0},
                                               {"stage-a", 0x80130424, 0x801463B0},
                                               {"stage-a", 0x80130644, 0x801465F4},
                                               {"stage-b-01", 0x8013A0D8, 0x80142454},
                                               {"stage-b-01", 0x8013A7F8, 0x801426C0}}) {
        // Index 3 reads the word at table + 12, and its marker 77 must reach resident_80040D68. At
        // 254 nothing is called or stored; at 255 the sequence starts, +0x05 becomes 2 and +0x06
        // goes back from 1 to 0.
        play({module, start, {self}, {{byte_5E, 3}, {byte_06, 1}, {mem.u32(table + 12), 77}}},
             {
                 {"+0x71 at 254", {byte_71, 254}, {}, {}, only()},
                 {"+0x71 at 255",
                  {byte_71, 255},
                  {},
                  {{resident_80040D68, self, 77}},
                  only({{byte_05, 2}, {byte_06, 0}, {byte_70, 1}})},
             });
    }
    // A clear progress byte gives 2 and leaves +0x5E as it is; a set one stores the new variant
    // and gives 3. The progress byte is not cleared, so asking again gives the same answer.
    play({"stage-a", 0x80130714, {self}}, {
                                              {"byte clear", {}, {}, {}, only(), 2},
                                              {"byte set", {progress_800BFAD7, 9}, {}, {}, only({byte_5E, 2}), 3},
                                              {.name = "sequenced object",
                                               .given = {mem.u8(0x800BFB06), 9},
                                               .holds = only({byte_5E, 4}),
                                               .result = 3,
                                               .start = 0x8012D270},
                                          });
}

constexpr Place phase = self.u8(5);  // the two-variant object's phase byte
// Here sub_state is +0x06, whereas sequenced_object_test.cpp uses that name for +0x05, so cases
// cannot be copied between the two files unchanged.
constexpr Place lifecycle = self.u8(4), sub_state = self.u8(6), progress_byte = self.u8(0x78);

TEST(TwoVariantObject, SetsUpAtItsStages) {
    // the two-variant object: spawn_state_setting_object answers "the companion record"
    constexpr Address spawn_state_setting_object = 0x80124A48, set_up_variant_0_part = 0x8012FDEC;
    const Calls installs{{resident_object_set_state_table, self, 0x80148E68, 0x800A3D40}};
    // Variant 0 takes its stage from three bytes: 0x800BFA31 at 10 gives 2 where 9 still gives 1
    // with 0x800BF933 at 0x80, and 0x800BF933 at 255 gives 3, or 4 if 0x800BF8F8 is 255 too. Stage
    // 2 also moves the object to a fixed position. The markers 12 and 13 must arrive as an
    // argument and at +0x3C. The access case fixes the load of the second word before the first
    // store, and the loads of +0x04 and the variant after it.
    play({"stage-a",
          0x80130070,
          {self},
          {{mem.u32(0x800ECF94), 11}, {mem.u32(0x800ECFA4), {12, 13}}, {stage, 9}},
          {set_up_variant_0_part, runs}},
         {
             {"stage 0",
              {},
              {},
              {{resident_800519E0, self, 11, 12, 0x8014168C},
               set_up_variant_0_part,
               installs,
               {resident_80041718, self, 0, 0}},
              only({{kind_active_byte, 9},
                    {lifecycle, 1},
                    {self.u32(0x3C), 13},
                    {stage, 0},
                    {heading, 2048},
                    {halves_80, {165, 330, 150, 450}}})},
             {.name = "reads its resource first, and its lifecycle byte and variant after it stores byte +0x00",
              .accesses = {etc, 0x800519E0, load(mem.u32(0x800ECFA8)), store(kind_active_byte, 9), load(lifecycle, 0),
                           load(variant, 0), store(self.u8(0x2B), 0), etc, store(self.u32(0x3C)), store(lifecycle, 1),
                           etc}},
             {"stage 1",
              {{progress_800BF933, 0x80}, {progress_800BFA31, 9}},
              {},
              {etc, {resident_80041718, self, 0, 0}},
              {{stage, 1}, {x, 0}}},
             {"stage 2",
              {progress_800BFA31, 10},
              {},
              {etc, {resident_80041718, self, 1, 0}},
              {{stage, 2}, {x, 6560}, {y, -5465}, {z, 11600}}},
             {"stage 3", {progress_800BF933, 255}, {}, {etc, {resident_80041718, self, 1, 0}}, {stage, 3}},
             {"stage 4", {{progress_800BF933, 255}, {progress_800BF8F8, 255}}, {}, {etc}, {stage, 4}},
             {"variant 2", {variant, 2}, {}, {{resident_800519E0, self, 11, 11}}, {lifecycle, 1}},
         });
    // Variant 1 must set up identically through the driver and from 0x8013073C. 0x800BF8F8 at 7
    // gives stage 1, or 2 when 0x800BFAD7 is set; that second byte alone still gives stage 0. Byte
    // +0x00 starts at 9 so that the change to 2 in stages 0 to 2 can be told from stage 3, which
    // ends at 9.
    for (const Address start : {0x80130070, 0x8013073C}) {
        play({"stage-a",
              start,
              {self},
              {{variant, 1}, {kind_active_byte, 9}, {stage, 9}},
              {spawn_state_setting_object, other},
              {resident_800519E0}},
             {
                 {"stage 0",
                  {progress_800BFAD7, 1},
                  {},
                  {{spawn_state_setting_object, self}, installs, {resident_80041718, self, 1, 0}},
                  {{companion, other},
                   {heading, 320},
                   {stage, 0},
                   {kind_active_byte, 2},
                   {halves_80, {174, 348, 150, 300}}}},
                 {"stage 1", {progress_800BF8F8, 7}, {}, {etc}, {{stage, 1}, {kind_active_byte, 2}}},
                 {"stage 2",
                  {{progress_800BF8F8, 7}, {progress_800BFAD7, 1}},
                  {},
                  {etc},
                  {{stage, 2}, {kind_active_byte, 2}}},
                 {"stage 3", {progress_800BF8F8, 255}, {}, {etc}, {{stage, 3}, {kind_active_byte, 9}}},
             });
    }
}

TEST(TwoVariantObject, RunsTheWorkerOfItsPhase) {
    for (const bool driver : {true, false}) {
        // Clearing the trigger is the driver's work. Entered directly, the variant's routine must
        // leave the 3 in place, so the expected value depends on the entry point.
        const Values scene{{lifecycle, 1}, {trigger_byte, 3}}, after{trigger_byte, driver ? 0 : 3};
        // For variant 0, resident_800518FC follows the worker only when byte +0x01 is set, so the
        // list for phase 0 ends with the worker itself.
        play({"stage-a", driver ? 0x80130070 : 0x80130500, {self}, scene},
             {
                 {"phase 0",
                  {},
                  {},
                  {resident_8007778C, resident_80041098, resident_8004190C, {0x8013036C, self}},
                  only(after)},
                 {"phase 1", {{phase, 1}, {byte_01, 1}}, {}, {etc, 0x80130424, resident_800518FC}},
                 {"phase 2", {phase, 2}, {}, {etc, 0x80130484}},
             });
        // Variant 1 calls resident_80077E7C where variant 0 calls resident_8007778C, and it sets
        // byte +0x01 itself, which is why resident_800518FC ends every list here. Phase 3 has no
        // worker but keeps the calls around it.
        play({"stage-a", driver ? 0x80130070 : 0x8013080C, {self}, {scene, {variant, 1}}},
             {
                 {"phase 0",
                  {},
                  {},
                  {resident_80077E7C, resident_80041098, resident_8004190C, {0x801305AC, self}, resident_800518FC},
                  only({after, {byte_01, 1}})},
                 {"phase 1", {phase, 1}, {}, {etc, 0x80130644, resident_800518FC}},
                 {"phase 2", {phase, 2}, {}, {etc, 0x801306A4, resident_800518FC}},
                 {"phase 3",
                  {phase, 3},
                  {},
                  {resident_80077E7C, resident_80041098, resident_8004190C, resident_800518FC}},
             });
    }
}

TEST(TwoVariantObject, Variant0PhaseWorkers) {
    // In sub-state 0 the trigger is tested first: 0x1F800207 is 5 in that case too, yet byte +0x00
    // does not become 2. Without a trigger, any value but 1 switches byte +0x00 to 2 and enters
    // sub-state 1, which ignores trigger 3 and waits for 0x1F800207 to return to 1. The sub-state
    // has to be loaded before either store.
    play({"stage-a", 0x8013036C, {self}, {scratch_1F800207, 5}},
         {
             {"trigger 3",
              {trigger_byte, 3},
              {},
              {{resident_80042354, 1, 2}, {resident_80040D68, self, 0x801463C4}},
              only({{byte_70, 1}, {phase, 1}})},
             {"0x1F800207 at 1", {scratch_1F800207, 1}, {}, {}, only()},
             {"0x1F800207 not 1", {}, {}, {}, only({{kind_active_byte, 2}, {sub_state, 1}})},
             {.name = "counts on from the sub-state read on entry",
              .accesses = {load(sub_state, 0), etc, store(kind_active_byte, 2), store(sub_state, 1)}},
             {"sub-state 1, 0x1F800207 not 1", {{sub_state, 1}, {trigger_byte, 3}}, {}, {}, only()},
             {"sub-state 1, 0x1F800207 at 1",
              {{sub_state, 1}, {scratch_1F800207, 1}},
              {},
              {},
              only({{kind_active_byte, 9}, {sub_state, 0}})},
         });
    // Covers two neighbouring bytes, +0x05 and +0x06, so phase and sub-state are both expected
    // back at 0.
    const Values waits{phase, {0, 0}};
    // Once +0x71 reaches 255, stage 0 becomes 1 and bit 0x80 is added to 0x800BF933: 1 becomes
    // 0x81, keeping the low bit. That is the bit with which set-up picks stage 1 again later.
    // Stage 1 stays, and stage 2 becomes 3, or 4 when 0x800BF8F8 is 255.
    play({"stage-a", 0x80130484, {self}, {{byte_71, 255}, {phase, {2, 1}}, {progress_800BF933, 1}}},
         {
             {"animation running", {byte_71, 0}, {}, {}, only()},
             {"stage 0", {}, {}, {}, only({waits, {stage, 1}, {progress_800BF933, 0x81}})},
             {"stage 1", {stage, 1}, {}, {}, only(waits)},
             {"stage 2", {stage, 2}, {}, {}, only({waits, {stage, 3}})},
             {"stage 2, progress byte 255", {{stage, 2}, {progress_800BF8F8, 255}}, {}, {}, only({waits, {stage, 4}})},
         });
}

TEST(TwoVariantObject, Variant1PhaseWorkers) {
    constexpr Place progress_800BF809 = mem.u8(0x800BF809);
    // Without a companion its trigger would be the byte at 0x5E.
    const Values no_companion{{companion, 0}, {mem.u8(0x5E), 1}}, scene{{companion, other}, {companion_trigger, 1}};
    // Stages 0 and 2 listen to the companion's +0x5E and ignore the object's own trigger. Stage 3
    // does the opposite: the companion's 1 does nothing there, and its own trigger 3 starts the
    // sequence after an extra call to resident_80042354.
    play({"stage-a", 0x801305AC, {self}, scene},
         {
             {"stage 0", {}, {}, {{resident_80040D68, self, 0x8014661C}}, only({{byte_70, 1}, {phase, 1}})},
             {"stage 2", {stage, 2}, {}, {{resident_80040D68, self, 0x80146604}}},
             {"not triggered", {{companion_trigger, 0}, {trigger_byte, 3}}, {}, {}, only()},
             {"no companion", no_companion, {}, {}, only()},
             {"stage 3", {stage, 3}, {}, {}, only()},
             {"stage 3, trigger 3",
              {{stage, 3}, {trigger_byte, 3}},
              {},
              {{resident_80042354, 1, 2}, {resident_80040D68, self, 0x80146604}}},
         });
    const Values cleared{{phase, 0}, {companion_trigger, 0}, {progress_800BF809, 0}};
    // The end of the sequence clears the companion's trigger and 0x800BF809 in stages 0 to 2, so
    // that the same trigger does not start it again. Stage 3 resets just the phase. With a null
    // companion the stage still advances, but the 1 at address 0x5E must survive, which shows that
    // no store goes through the null pointer.
    play({"stage-a", 0x801306A4, {self}, {scene, {byte_71, 255}, {phase, 2}, {progress_800BF809, 1}}},
         {
             {"animation running", {byte_71, 0}, {}, {}, only()},
             {"stage 0", {}, {}, {}, only({cleared, {stage, 1}})},
             {"stage 1", {stage, 1}, {}, {}, only(cleared)},
             {"stage 2", {stage, 2}, {}, {}, only({cleared, {stage, 3}, {kind_active_byte, 9}})},
             {"stage 3", {stage, 3}, {}, {}, only({phase, 0})},
             {"no companion", no_companion, {}, {}, only({{phase, 0}, {progress_800BF809, 0}, {stage, 1}})},
         });
}

TEST(TwoVariantObject, CompanionRampStep) {
    // Read as a pair, +0x4E is the amount added per call and +0x50 the lowest value allowed. The
    // ramped value itself is at +0x54.
    constexpr Place ramp_step_and_limit = other.s16(0x4E), value = other.s16(0x54);
    // The first call picks a direction from +0x72 without its 0x80 bit: 0x80 counts as kind 0 and
    // 0x83 as kind 3, which starts nothing. Rising adds 12, so -13 becomes -1, and -5 would reach
    // 7 but stops at 0. Descending, -39 - 8 = -47 is still above -48, while -672 - 16 = -688 is
    // stored first and then replaced by -682. The result is 0 until the ramp is done, then 1, or 3
    // with the 0x80 bit set. Without a companion it counts as done at once.
    play({"stage-a", 0x8012FF00, {self}, {companion, other}},
         {
             {"kind 0", {half_72, 0x80}, {}, {}, only({progress_byte, 1}), 0},
             {"kind 1",
              {half_72, 1},
              {},
              {{resident_80074590, 23, 13, 0}},
              only({{progress_byte, 2}, {ramp_step_and_limit, {-8, -48}}}),
              0},
             {"kind 2", {half_72, 2}, {}, {}, only({{progress_byte, 2}, {ramp_step_and_limit, {-16, -682}}}), 0},
             {"kind 3", {half_72, 0x83}, {}, {}, only(), 0},
             {"rising", {{progress_byte, 1}, {value, -13}}, {}, {}, only({value, -1}), 0},
             {"risen to 0",
              {{progress_byte, 1}, {value, -5}},
              {},
              {{resident_80074590, 24, 26, 0}},
              only({value, 0}),
              1},
             {"descending",
              {{progress_byte, 2}, {ramp_step_and_limit, {-8, -48}}, {value, -39}},
              {},
              {},
              only({value, -47}),
              0},
             {"at the limit",
              {{progress_byte, 2}, {ramp_step_and_limit, {-16, -682}}, {value, -672}, {half_72, 0x82}},
              {},
              {},
              only({value, -682}),
              3},
             {.name = "clamps to the limit that it read",
              .given = {{progress_byte, 2}, {ramp_step_and_limit, {-16, -682}}, {value, -672}},
              .accesses = {etc, load(value), load(ramp_step_and_limit), store(value, -688), load(other.s16(0x50)),
                           store(value, -682), load(half_72)}},
             {"no companion", {{companion, 0}, {half_72, 1}}, {}, {}, only(), 1, {}},
             {"no companion, result 3", {{companion, 0}, {progress_byte, 2}, {half_72, 0x82}}, {}, {}, only(), 3, {}},
         });
}

}  // namespace
}  // namespace test::sequence_objects
