/*
 * Plays one actor's behaviour, and the step routine it calls, on the copies of stage T and stage
 * U. The set-up reads a variant's tables and moves main_state to 1. From then on, variant 0 runs
 * one step of its sequence per frame, then a small companion state machine, then the resident
 * calls. The two halves meet in companion_sub_state: step 2 stores 1 there, and the behaviour
 * requests the companion, times it and returns the sub-state to 0. The rows check single
 * transitions; the last two tests carry one machine through many calls to pin the exact lengths of
 * both waits.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// The answers have different senses. Nonzero from resident_80051B70 holds the set-up back, while
// nonzero from resident_80072F14 or resident_80072E60 lets a waiting step go on. Zero from
// resident_8007E038 means no companion yet, so the request is made again.
constexpr Address resident_80051B70 = 0x80051B70, resident_80072EFC = 0x80072EFC, resident_8007E038 = 0x8007E038,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624,
                  resident_80072F14 = 0x80072F14, resident_80072E60 = 0x80072E60, resident_80074590 = 0x80074590;
// The two counters are separate: delay belongs to step 1, timer to companion sub-state 2. Both run
// out at -1 and not at 0, which shows as 0xFFFF because they are read unsigned.
constexpr Place kind_active_byte = self.u8(0), variant = self.u8(3), main_state = self.u8(4), step = self.u8(5),
                companion_sub_state = self.u8(7), timer = self.u16(0x0E), companion_word = self.u32(0x14),
                flag_29 = self.u8(0x29), tag = self.u8(0x2A), delay = self.u16(0x40), byte_BF = self.u8(0xBF);
// The main actor's tag lies at the same offset, +0x2A, as the tag in self that steps 3 and 4
// compare it with.
constexpr Place main_actor_5 = mem.u8(0x800E7E85), main_actor_tag = mem.u8(0x800E7EAA),
                object_gate_byte = mem.u8(0x1F800137);

/// What stage T's copy and stage U's read apart.
struct Stage {
    const char* modules;
    // In both stages variant_records starts 4 bytes after variant_entries, right behind the two
    // entries of 2 bytes each.
    Address behaviour, event_step_routine, event_step_table, variant_entries, variant_records;
    // The first is the first argument of resident_8007E038, the second the halfword that step 5
    // leaves at 0x800BF83A.
    u32 companion_request_a0, halfword_83A;
    Address first_handler;  // the others lie at fixed distances after it

    /// The event_step_table as the overlay's data holds it: the handlers in their order in the code.
    Values event_step_table_words() const {
        const Address h = first_handler;
        // The step is the index into these six words. In stage T step 2 reads the word at
        // 0x801090E0 and lands on 0x8010A880 + 0x38 = 0x8010A8B8.
        return {mem.u32(event_step_table), {h, h + 0x10, h + 0x38, h + 0x58, h + 0x84, h + 0xEC}};
    }
};

const Stage stage_t{
    "stage-t-01 stage-t-02", 0x8010A9C0, 0x8010A840, 0x801090D8, 0x8010CA10, 0x8010CA14, 108, 0x0614, 0x8010A880};
// No single shift turns stage T's addresses into these: the code lies 0x44C lower, the step table
// 0x14 lower and the variant data 0x484 lower, so each address has to be given by itself.
const Stage stage_u{"stage-u", 0x8010A574, 0x8010A3F4, 0x801090C4, 0x8010C58C, 0x8010C590, 107, 0x0405, 0x8010A434};

// Covers main_state 0. An entry's first byte goes to resident_80051B70 as its last argument; its
// second byte becomes the tag, and 0 there means that the variant has no record and the tag stays
// as it was.
void sets_up(const Stage& stage) {
    // Entries are 2 bytes apart and records 12, so in stage T variant 1 reads 0x8010CA12 and
    // 0x8010CA20.
    const Record variant_entry_1{stage.variant_entries + 2}, variant_record_1{stage.variant_records + 12};
    // The values make each calculation visible. 100 - 30 gives 70 at +0x60, and 0x9000 - 0x2000
    // gives 0x7000 at +0x64. The halves of -7 and 9 are -3 and 4; an arithmetic shift would give
    // -4 for the first. Byte +0x28 starts at 1 to show that bit 7 is added and the other bits are
    // kept.
    const Values variant_1_with_record{{variant, 1},
                                       {variant_entry_1.u8(0), {5, 9}},
                                       {variant_record_1.u16(0), {100, 7, 0x9000}},
                                       {variant_record_1.u8(6), 3},
                                       {variant_record_1.s16(8), {-7, 9}},
                                       {self.s16(0x2E), 30},
                                       {self.s16(0x36), 0x2000},
                                       {self.u16(0x56), 0x0123},
                                       {self.u8(0x28), 0x01},
                                       {self.u16(0x50), 0x5555},
                                       {flag_29, 4},
                                       {self.u8(0x5E), 6}};
    // The entry's second byte is left at 0, so the 0x33 in +0x2A must survive.
    const Values variant_0_without_record{
        {mem.u8(stage.variant_entries), 7}, {self.u8(0x2A), 0x33}, {self.u8(0x46), 8}, {flag_29, 4}};
    // A store of the value already present can appear in .stores and be absent from only(), as
    // +0x5A does for variant 0. That row also names +0x50 twice, because it is cleared first and
    // then set to 0xFC00.
    play({stage.modules, stage.behaviour, {self}},
         {
             {"waits while resident_80051B70 answers nonzero",
              variant_1_with_record,
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 5}},
              only()},
             // The differences are 16 bits that wrap; a half is truncated toward zero.
             {.name = "applies the variant record",
              .given = variant_1_with_record,
              .calls = {{resident_80051B70, self, 12, 5}},
              .stores = {{byte_BF, 1},
                         {self.u16(0x50), 0},
                         {main_state, 1},
                         {self.u16(0x5A), 0x0123},
                         {self.u8(0x28), 0x81},
                         {tag, 9},
                         {self.u16(0x60), 70},
                         {self.u16(0x62), 7},
                         {self.u16(0x64), 0x7000},
                         {self.u8(0x5F), 3},
                         {self.s16(0x82), -7},
                         {self.s16(0x80), -3},
                         {kind_active_byte, 1},
                         {self.s16(0x86), 9},
                         {self.s16(0x84), 4},
                         {flag_29, 0},
                         {self.u8(0x5E), 0}}},
             {.name = "variant 0 without a variant record",
              .given = variant_0_without_record,
              .calls = {{resident_80051B70, self, 12, 7}, {resident_80072EFC, self}},
              .holds = only({{byte_BF, 1},
                             {self.u16(0x50), 0xFC00},
                             {main_state, 1},
                             {self.u8(0x28), 0x80},
                             {flag_29, 0},
                             {self.u8(0x46), 0},
                             {kind_active_byte, 2}}),
              .stores = {{byte_BF, 1},
                         {self.u16(0x50), 0},
                         {main_state, 1},
                         {self.u16(0x5A), 0},
                         {self.u8(0x28), 0x80},
                         {flag_29, 0},
                         {self.u8(0x5E), 0},
                         {self.u8(0x46), 0},
                         {self.u16(0x50), 0xFC00},
                         {kind_active_byte, 2}}},
             {"variant 0 ends its set-up with its byte +0 at 2",
              variant_1_with_record + Values{{variant, 0}, {mem.u8(stage.variant_entries + 1), 9}},
              {},
              {{resident_80051B70, self, 12, 0}, {resident_80072EFC, self, with({kind_active_byte, 1})}},
              {{kind_active_byte, 2}, {tag, 9}}},
             {"variant 1 without a variant record calls nothing more",
              {{variant, 1}, {mem.u8(stage.variant_entries + 2), 5}},
              {},
              {{resident_80051B70, self, 12, 5}},
              only({{byte_BF, 1}, {main_state, 1}, {self.u8(0x28), 0x80}})},
         });
}

// Covers main_state 1 and the states after it. The order within a frame matters: the step routine
// runs before the companion sub-state is looked at, so a request made by a step is served at once,
// and flag +0x29 is cleared last. Variant 1 skips both parts, even with a sub-state of 1 waiting.
void runs(const Stage& stage) {
    // The flag starts nonzero so that its clearing can be seen.
    const Values running{{main_state, 1}, {flag_29, 3}};
    // With resident_8007778C answering 1, resident_800517F8 is called too; the row that answers 0
    // shows the frame without that call.
    play({stage.modules, stage.behaviour, {self}, running, {resident_8007778C, 1}},
         {
             {"variant 1 runs only the two resident calls and clears +0x29",
              {{variant, 1}, {companion_sub_state, 1}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({flag_29, 0})},
             {"resident_8007778C answers 0",
              {},
              {resident_8007778C, 0},
              {{stage.event_step_routine, self}, {resident_8007778C, self}},
              only({flag_29, 0})},
             // The step asks for the companion, and the request follows in the same frame.
             {.name = "requests the companion in the frame that the step asks",
              .answers = {{stage.event_step_routine, sets({companion_sub_state, 1})}, {resident_8007E038, companion}},
              .calls = {{stage.event_step_routine, self},
                        {resident_8007E038, stage.companion_request_a0, 2},
                        {resident_8007778C, self},
                        {resident_800517F8, self}},
              .holds = only({{companion_sub_state, 2}, {companion_word, companion}, {timer, 90}, {flag_29, 0}}),
              .stores = {{companion_word, companion}, {timer, 90}, {companion_sub_state, 2}, {flag_29, 0}}},
             {"no companion yet",
              {{companion_sub_state, 1}, {companion_word, 0x1234}, {timer, 7}},
              {resident_8007E038, 0},
              {{stage.event_step_routine, self}, {resident_8007E038, stage.companion_request_a0, 2}, etc},
              only({{companion_word, 0}, {flag_29, 0}})},
             {"counts its time", {{companion_sub_state, 2}, {timer, 5}}, {}, {etc}, only({{timer, 4}, {flag_29, 0}})},
             {.name = "at -1 sets the companion's byte +4 to 2",
              .given = {{companion_sub_state, 2}, {timer, 0}, {companion_word, companion}, {companion.u8(4), 1}},
              .holds = only(
                  {{timer, 0xFFFF}, {companion.u8(4), 2}, {companion_word, 0}, {companion_sub_state, 0}, {flag_29, 0}}),
              .stores =
                  {{timer, 0xFFFF}, {companion.u8(4), 2}, {companion_word, 0}, {companion_sub_state, 0}, {flag_29, 0}}},
             {"a companion whose byte +4 is 2 keeps its address in +0x14",
              {{companion_sub_state, 2}, {timer, 0}, {companion_word, companion}, {companion.u8(4), 2}},
              {},
              {etc},
              only({{timer, 0xFFFF}, {companion_sub_state, 0}, {flag_29, 0}})},
             {"companion sub-state 3 does nothing",
              {{companion_sub_state, 3}, {timer, 0}},
              {},
              {etc},
              only({flag_29, 0})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"state 3 calls resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4 does nothing", {main_state, 4}, {}, {}, only()},
         });
}

// Calls the step routine directly, one handler per row. A handler that is still waiting changes
// nothing except the delay it may be counting, so the same step runs again on the next call.
void steps(const Stage& stage) {
    const Values table = stage.event_step_table_words();
    // Everything step 4 needs in order to go on: equal tags, and the main actor's byte +5 left at
    // 0. Each waiting row spoils one of the two conditions.
    const Values back{{step, 4}, {tag, 9}, {main_actor_tag, 9}};
    // The bound on the step is checked with a plausible address in the seventh word, at table +
    // 24: a routine that took step 6 as an index would jump there.
    play(
        {stage.modules, stage.event_step_routine, {self}, table},
        {
            {"starts the delay", {step, 0}, {}, {}, only({{delay, 15}, {step, 1}})},
            {"counts it", {{step, 1}, {delay, 1}}, {}, {}, only({delay, 0})},
            {"ends it at -1", {{step, 1}, {delay, 0}}, {}, {}, only({{delay, 0xFFFF}, {step, 2}})},
            {"waits on the resident program", {step, 2}, {resident_80072F14, 0}, {{resident_80072F14, self}}, only()},
            {.name = "then asks for the companion",
             .given = {step, 2},
             .answers = {resident_80072F14, 1},
             .calls = {{resident_80072F14, self}},
             .stores = {{companion_sub_state, 1}, {kind_active_byte, 1}, {step, 3}}},
            {"waits for the main actor's tag to change", {{step, 3}, {tag, 9}, {main_actor_tag, 9}}, {}, {}, only()},
            {"it differs", {{step, 3}, {tag, 9}, {main_actor_tag, 8}}, {}, {}, only({step, 4})},
            {"waits for it to equal the tag again", back + Values{main_actor_tag, 8}, {}, {}, only()},
            {"and its byte +5 to be 0", back + Values{main_actor_5, 1}, {}, {}, only()},
            {.name = "sets object_gate_byte to 2",
             .given = back,
             .calls = {},
             .stores = {{step, 5}, {object_gate_byte, 2}}},
            {"with the resident call",
             back + Values{byte_BF, 1},
             {},
             {{resident_80074590, 23, 0, 15}},
             only({{step, 5}, {object_gate_byte, 2}})},
            {"waits on the resident program again",
             {step, 5},
             {resident_80072E60, 0},
             {{resident_80072E60, self}},
             only()},
            {.name = "then writes the progress cells",
             .given = {step, 5},
             .answers = {resident_80072E60, 1},
             .calls = {{resident_80072E60, self}},
             .stores = {{step, 6},
                        {mem.u8(0x1F800236), 1},
                        {mem.u8(0x800BF839), 1},
                        {mem.u8(0x800BF80F), 2},
                        {mem.u16(0x800BF83A), stage.halfword_83A}}},
            {"step 6 runs no handler", {{step, 6}, {mem.u32(stage.event_step_table + 24), 0x80101234}}, {}, {}, only()},
            {"step 255 runs no handler", {step, 255}, {}, {}, only()},
        });
}

// Both copies must pass the same rows; whatever may differ between them belongs in Stage.
TEST(EventActor, SetsUpFromItsVariant) {
    sets_up(stage_t);
    sets_up(stage_u);
}

TEST(EventActor, RunsItsSequenceAndRequestsAndTimesItsCompanion) {
    runs(stage_t);
    runs(stage_u);
}

// Each row sets the step itself, so a new step needs rows for its wait and for its exit, and a
// further word in the table.
TEST(EventActor, StepsThroughItsSequence) {
    steps(stage_t);
    steps(stage_u);
}

// The starting call stores 15. Calls 1 to 15 bring the delay down to 0, and call 16 takes it to -1
// and moves to step 2.
TEST(EventActor, TheDelayEndsOnTheSixteenthCallAfterItsStart) {
    for (const Stage* stage : {&stage_t, &stage_u}) {
        Machine machine(stage->modules);
        machine.given(stage->event_step_table_words());
        machine.call(stage->event_step_routine, self);
        for (int call = 1; call <= 16; ++call) {
            // Checked before the call, so the last pass still sees step 1 after fifteen counts.
            EXPECT_EQ(machine[step], 1) << call;
            machine.call(stage->event_step_routine, self);
        }
        EXPECT_EQ(machine[step], 2);
    }
}

// The frame that receives the companion only stores 90. The next 90 frames count it down to 0, and
// the 91st reaches -1.
TEST(EventActor, SetsTheCompanionsByte4To2InThe91stFrameAfterItCame) {
    for (const Stage* stage : {&stage_t, &stage_u}) {
        Machine machine(stage->modules);
        // Starting at sub-state 1 makes the request without the steps before it. The companion's
        // byte +4 must not start at 2, since its address would then stay in +0x14 at the end.
        machine.given({{main_state, 1}, {companion_sub_state, 1}, {companion.u8(4), 1}})
            .answer(resident_8007E038, companion);
        machine.call(stage->behaviour, self);
        for (int frame = 1; frame <= 90; ++frame) {
            machine.call(stage->behaviour, self);
            // Stops at the first early change, and the message gives the frame.
            ASSERT_EQ(machine[companion.u8(4)], 1) << frame;
        }
        machine.call(stage->behaviour, self);
        EXPECT_EQ(machine[companion.u8(4)], 2);
        EXPECT_EQ(machine[companion_sub_state], 0);
        EXPECT_EQ(machine[companion_word], 0);
    }
}

}  // namespace
}  // namespace test
