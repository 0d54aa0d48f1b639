/*
 * Covers three kinds of object that play sequences, and the two routines that create actors. Each
 * object sets itself up once, when resident_800519E0 answers 0, and then works through small
 * states held in the bytes at +0x05 and +0x06. A sequence is started through a resident call,
 * advanced by resident_80041098, and counts as finished when the status byte at +0x70 is 255. Two
 * of the objects wait for the value 3 in the byte at +0x2B. The summoned object instead turns
 * toward the record at +0x14, which its spawner fills in.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), requester = record(1), made = record(2), passed_on = record(3);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_800416A8 = 0x800416A8, resident_80040D68 = 0x80040D68,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, resident_80077C40 = 0x80077C40,
                  resident_actor_alloc = 0x80072DDC, resident_actor_alloc_alt = 0x8007A980;
// Several names share one byte because each object uses it differently: state, run_state and stage
// are all +0x05, and sub_state and sequence_index are both +0x06. Setting two aliases in one row
// would write the same byte twice.
constexpr Place life = self.u8(4), state = self.u8(5), run_state = self.u8(5), stage = self.u8(5),
                sub_state = self.u8(6), sequence_index = self.u8(6), status = self.u8(0x70), flag_byte = self.u8(0x2B),
                flag_29 = self.u8(0x29), call_flag = self.u8(1);
// Every word is different, so the value that reaches a call or a field shows which word the
// routine read.
const Values resources{
    {mem.u32(0x800ECF90), {0x111, 0x222}}, {mem.u32(0x800ECFCC), 0x333}, {mem.u32(0x800ECFDC), {0x444, 0x555, 0x666}}};

TEST(SummonedObject, SetsItselfUpAndFacesItsRequester) {
    // With the byte at +0x03 left at 0 the full object is set up; with 5 the position is not
    // written, the three halfwords from +0x54 are cleared and the status stays 0. The words from
    // +0x2C carry coordinates in their high halves: 0x3040 is 12352, 0xEF52 is -4270 and 0x39C3 is
    // 14787. While deferred, life stays 0, so set-up is tried again. Life 1 calls 0x8011A168, the
    // routine tested next, only for the full object.
    play({"stage-e-01", 0x8011A27C, {self}, resources},
         {
             {"deferred", {}, {resident_800519E0, 1}, {{resident_800519E0, self, 15, 0x222, 0x801356AC}}, only()},
             {"the full object",
              {},
              {},
              {resident_800519E0,
               {resident_object_set_state_table, self, 0x801393C0, 0x800A3D18},
               {resident_80041718, self, 20, 0},
               {resident_800416A8, self, -1, 0},
               {resident_80041718, self, 8, 0},
               {resident_80040D68, self, 0x80135C48}},
              only({{self.u32(0x3C), 0x111},
                    {self.u8(0x7B), 20},
                    {self.u8(0x0B), 64},
                    {self.u8(0), 9},
                    {self.s16(0x80), {170, 340, 128, 240}},
                    {self.u32(0x2C), {0x30400000, 0xEF520000, 0x39C30000}},
                    {self.s16(0x56), 3072},
                    {status, 2},
                    {life, 1}})},
             {"another kind",
              {{self.u8(3), 5}, {self.s16(0x54), {1, 2, 3}}},
              {},
              {resident_800519E0, resident_object_set_state_table, {resident_80041718, self, 20, 0}},
              {{self.u32(0x2C), 0}, {self.s16(0x54), {0, 0, 0}}, {status, 0}, {life, 1}}},
             {"idle", {life, 2}, {}, {}, only()},
             {"handed on", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"lifecycle 9", {life, 9}, {}, {}, only()},
             {"another kind running",
              {{life, 1}, {self.u8(3), 5}, {call_flag, 1}, {flag_byte, 3}, {flag_29, 1}},
              {},
              {{resident_800518FC, self}},
              only({{flag_byte, 0}, {flag_29, 0}})},
             {"running", {life, 1}, {}, {{0x8011A168, self}}},
         });
    // The two differences are taken in opposite directions: 80 - 50 = 30 on the +0x36 axis is self
    // minus requester, and 100 - 40 = 60 on the +0x2E axis is requester minus self. Swapping
    // either sign would mirror the heading.
    const Values facing{{self.u32(0x14), requester},
                        {self.s16(0x2E), 40},
                        {self.s16(0x36), 80},
                        {requester.s16(0x2E), 100},
                        {requester.s16(0x36), 50}};
    // These calls follow the state's own work in every state listed, including state 3, which has
    // no work of its own.
    const Calls three_calls{{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}};
    // State 0 waits for status 255, state 1 keeps facing the requester until byte 0x800BF9EB is 1,
    // and state 2 waits for 255 again and sets life 3, which the driver above answers with
    // resident_8007A624. The angle is cut to 12 bits: 0x11234 is stored as 0x234. Facing still
    // happens in the frame that starts the closing sequence.
    play({"stage-e-01", 0x8011A168, {self}, facing},
         {
             {"the opening plays", {status, 1}, {}, three_calls, only({call_flag, 1})},
             {"the opening ends", {status, 255}, {}, three_calls, only({{call_flag, 1}, {run_state, 1}})},
             {"faces",
              {run_state, 1},
              {{0x80085690, 0x11234}},
              {{0x80085690, 30, 60}, three_calls},
              only({{call_flag, 1}, {self.u16(0x56), 0x234}})},
             // The requester is read once; each difference is read in the order it is written.
             {.name = "faces: the order of its reads",
              .given = {run_state, 1},
              .accesses = {etc, load(self.u32(0x14)), load(self.s16(0x36)), load(requester.s16(0x36)),
                           load(requester.s16(0x2E)), load(self.s16(0x2E)), 0x80085690, etc}},
             {"progress byte 0x800BF9EB at 1",
              {{run_state, 1}, {mem.u8(0x800BF9EB), 1}},
              {{0x80085690, 0}},
              {0x80085690, {resident_80040D68, self, 0x80135D20}, three_calls},
              {{status, 2}, {run_state, 2}}},
             {.name = "the requester read once, the differences in the game's order",
              .given = {run_state, 1},
              .accesses = {load(run_state), load(self.u32(0x14)), load(self.s16(0x36)), load(requester.s16(0x36)),
                           load(requester.s16(0x2E)), load(self.s16(0x2E)), 0x80085690, etc}},
             {"the closing ends", {{run_state, 2}, {status, 255}}, {}, three_calls, only({{call_flag, 1}, {life, 3}})},
             {"nothing to do", {run_state, 3}, {}, three_calls, only({call_flag, 1})},
         });
}

TEST(StagedInteraction, PicksItsFirstStageFromTheProgressBytes) {
    const Values byte_8E5_at_255{{mem.u8(0x800BF8E5), 255}};
    // Byte 0x800BF873 is decided first: when set it gives stage 3 whatever the other two hold,
    // along with a different resource, byte +0x00 and last argument. Otherwise 3 in 0x800BFA3E
    // gives stage 2 even with 0x800BF8E5 at 255, and only with 2 there does 0x800BF8E5 choose
    // between stages 1 and 0. The starting 7 in the stage 0 row proves that the 0 is really
    // written.
    play({"stage-e-01", 0x8011A61C, {self}, resources},
         {
             {"byte 0x800BF873 set",
              {{mem.u8(0x800BF873), 1}, {mem.u8(0x800BFA3E), 5}, byte_8E5_at_255},
              {},
              {{resident_800519E0, self, 13, 0x666, 0x80135A0C}, {resident_80077C40, self, 0x8013995C, 6}},
              only({{self.u32(0x3C), 0x555},
                    {self.u8(0), 2},
                    {self.s16(0x80), {150, 300, 128, 256}},
                    {self.s16(0x56), 1328},
                    {life, 1},
                    {stage, 3}})},
             {"byte 0x800BF873 clear",
              {{mem.u8(0x800BFA3E), 3}, byte_8E5_at_255},
              {},
              {{resident_800519E0, self, 13, 0x444, 0x80135A0C}, {resident_80077C40, self, 0x8013995C, 0}},
              {{self.u8(0), 9}, {stage, 2}}},
             {"stage 1",
              {{mem.u8(0x800BFA3E), 2}, byte_8E5_at_255},
              {},
              {resident_800519E0, resident_80077C40},
              {{stage, 1}}},
             {"stage 0",
              {{mem.u8(0x800BFA3E), 2}, {stage, 7}},
              {},
              {resident_800519E0, resident_80077C40},
              {{stage, 0}}},
             {"deferred", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
         });
}

TEST(StagedInteraction, PlaysAStageOnEachTrigger) {
    // The driver makes these three calls after the stage's work, whether or not a sequence is
    // playing.
    const Calls each{{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    // Sub-state 0 waits for a trigger, 1 starts the stage's sequence and 2 plays it, so the
    // sequence starts one frame after the trigger. The byte at +0x2B is cleared at the end of the
    // frame; a trigger that arrives during play is therefore dropped, not saved. At status 255,
    // resident_80042310 is called, the sub-state returns to 0 and the stage goes up by one. Stage
    // 2 is handed to 0x8011A4AC, and stage 3 only makes the shared calls.
    play({"stage-e-01", 0x8011A61C, {self}, {{life, 1}, {flag_byte, 3}}},
         {
             {"triggered", {}, {}, {{resident_80042354, 1, 1}, each}, only({{sub_state, 1}, {flag_byte, 0}})},
             {"another value of +0x2B", {flag_byte, 2}, {}, each, only({flag_byte, 0})},
             {"starts",
              {sub_state, 1},
              {},
              {{resident_object_set_state_table, self, 0x8013995C, 0x80135D88}, each},
              only({{sub_state, 2}, {status, 1}, {flag_byte, 0}})},
             {"stage 1's",
              {{stage, 1}, {sub_state, 1}},
              {},
              {{resident_object_set_state_table, self, 0x8013995C, 0x80135F24}, each}},
             {"ignores a trigger while it plays",
              {{sub_state, 2}, {status, 1}},
              {},
              {{resident_80041098, self}, each},
              only({flag_byte, 0})},
             {"moves on",
              {{sub_state, 2}, {status, 255}},
              {},
              {resident_80041098, resident_80042310, each},
              only({{sub_state, 0}, {stage, 1}, {flag_byte, 0}})},
             {"the final stage", {stage, 2}, {}, {{0x8011A4AC, self}, each}},
             {"stage 3", {stage, 3}, {}, each, only({flag_byte, 0})},
         });
}

TEST(StagedInteraction, FinalStageChoosesItsSequenceByTheCount) {
    // Read as a signed halfword, so -5 falls in the lowest range instead of becoming a large
    // count.
    const Place count = mem.s16(0x800BF8AA);
    // Only the last argument depends on the count; the object and the table stay the same.
    const auto chosen = [](Address sequence) {
        return Calls{{resident_object_set_state_table, self, 0x8013995C, sequence}};
    };
    // Bytes near 0x800BF939 that hold 255 each take one off the count before it is compared: 127
    // with one such byte, or 130 with four, is treated as 126. The middle byte of the five is left
    // at 0 here. Exactly 126 has its own sequence, below 100 another, and the tested values from
    // 100 up on either side of 126 share a third, so the test for 126 must be an equality.
    play({"stage-e-01", 0x8011A4AC, {self}, {{sub_state, 1}}},
         {
             {"126 exactly", {count, 126}, {}, chosen(0x8013606C), only({{sub_state, 2}, {status, 1}}), 0},
             {"125", {count, 125}, {}, chosen(0x80136054)},
             {"127", {count, 127}, {}, chosen(0x80136054)},
             {"127 less one", {{count, 127}, {mem.u8(0x800BF93C), 255}}, {}, chosen(0x8013606C)},
             {"less all four", {{count, 130}, {mem.u8(0x800BF939), {255, 255, 0, 255, 255}}}, {}, chosen(0x8013606C)},
             {"99", {count, 99}, {}, chosen(0x8013603C)},
             {"100", {count, 100}, {}, chosen(0x80136054)},
             {"negative", {count, -5}, {}, chosen(0x8013603C)},
         });
    // Sub-state 0 is the default in these rows. The result is 1 only in the frame that sees status
    // 255, and the sub-state is already back at 0 by then, so a caller that misses that result
    // gets no second one.
    play({"stage-e-01", 0x8011A4AC, {self}},
         {
             {"triggered", {flag_byte, 3}, {}, {{resident_80042354, 1, 1}}, only({sub_state, 1}), 0},
             {"no trigger", {}, {}, {}, only(), 0},
             {"still playing", {{sub_state, 2}, {status, 1}}, {}, {{resident_80041098, self}}, only(), 0},
             {"ended",
              {{sub_state, 2}, {status, 255}},
              {},
              {resident_80041098, resident_80042310},
              only({sub_state, 0}),
              1},
             {"another sub-state", {sub_state, 3}, {}, {}, only(), 0},
         });
    // Stage-e-04's copy resumed at the return from resident_80042310: the step answers 1 and leaves through its frame.
    play({"stage-e-04", 0x8011A600, {}, {{s0, self}, {stack.u32(20), caller}}},
         {{.name = "entered after the sequence's end", .calls = {}, .holds = only(), .result = 1}});
}

TEST(TriggeredSequences, PlaysTwoSequencesOnATrigger) {
    // This object has its own resource word, 0x333, but shares 0x222 with the summoned object.
    // When the resident call defers, life stays 0 and set-up runs again on the next frame.
    play({"stage-e-01", 0x8011AB80, {self}, resources},
         {
             {"set up",
              {},
              {},
              {{resident_800519E0, self, 15, 0x222, 0x80136084},
               {resident_object_set_state_table, self, 0x8001B4DC, 0x800A3D18},
               {resident_80041718, self, 5, 0}},
              only({{self.u32(0x3C), 0x333},
                    {self.u8(0x7B), 5},
                    {self.s16(0xB8), {2048, 2048, 2048}},
                    {self.s16(0x56), 1024},
                    {self.u8(0), 9},
                    {self.s16(0x80), {90, 180, 80, 144}},
                    {life, 1}})},
             {"deferred", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
         });
    // Comes after the state's own work in both entry points tested below, whether the object waits
    // or plays.
    const Calls after_state_machine{{resident_8004190C, self}};
    // The driver clears +0x2B after each frame, so a trigger counts only while the object waits,
    // and one that arrives as the last sequence ends is lost. When status reaches 255, index 0
    // starts the second sequence, clears +0x7A and moves the index to 1; index 1 sends the state
    // back to 0. resident_800518FC follows only in the playing rows, where call_flag ends up as 1.
    play({"stage-e-01", 0x8011AB80, {self}, {{life, 1}, {flag_byte, 3}}},
         {
             {"triggered",
              {},
              {},
              {{resident_8007778C, self},
               {resident_80042354, 1, 3},
               {resident_80040D68, self, 0x800A3CF0},
               after_state_machine},
              only({{status, 2}, {state, 1}, {flag_byte, 0}})},
             {"waits", {flag_byte, 2}, {}, {resident_8007778C, after_state_machine}, only({flag_byte, 0})},
             {"plays",
              {{state, 1}, {status, 1}},
              {},
              {{resident_80077E7C, self}, {resident_80041098, self}, after_state_machine, {resident_800518FC, self}},
              only({{call_flag, 1}, {flag_byte, 0}})},
             {"the second sequence",
              {{state, 1}, {status, 255}, {self.u8(0x7A), 4}},
              {},
              {resident_80077E7C,
               resident_80041098,
               {resident_80040D68, self, 0x801360FC},
               after_state_machine,
               resident_800518FC},
              only({{call_flag, 1}, {self.u8(0x7A), 0}, {status, 2}, {sequence_index, 1}, {flag_byte, 0}})},
             {"a trigger at the end is lost",
              {{state, 1}, {sequence_index, 1}, {status, 255}},
              {},
              {resident_80077E7C, resident_80041098, after_state_machine, resident_800518FC},
              only({{call_flag, 1}, {state, 0}, {flag_byte, 0}})},
         });
    // Enters the state machine without the driver around it. Nothing clears +0x2B here and
    // resident_800518FC is not called, so the 3 survives the end of the second sequence and can
    // trigger again on the next frame. Code that calls this entry directly has to clear the byte
    // itself if one trigger should play once.
    play({"stage-e-01", 0x8011ADA0, {self}, {{flag_byte, 3}}},
         {
             {"triggered alone",
              {},
              {},
              {{resident_8007778C, self},
               {resident_80042354, 1, 3},
               {resident_80040D68, self, 0x800A3CF0},
               after_state_machine},
              only({{status, 2}, {state, 1}})},
             {"back to waiting, the trigger kept",
              {{state, 1}, {sequence_index, 1}, {status, 255}},
              {},
              {resident_80077E7C, resident_80041098, after_state_machine},
              only({{call_flag, 1}, {state, 0}})},
         });
}

TEST(TriggeredSequences, ReadsTheSequenceIndexOnceWhenASequenceEnds) {
    // Status is loaded after resident_80041098 returns, since that call may change it, and the
    // index is loaded a single time before the state is stored. Both entry points must show this
    // same order.
    const Accesses ended{etc, resident_80041098, load(status), load(sequence_index), store(state, 0), etc};
    play({"stage-e-01", 0x8011AB80, {self}, {{life, 1}, {state, 1}, {sequence_index, 1}, {status, 255}}},
         {{.name = "the driver", .accesses = ended}});
    play({"stage-e-01", 0x8011ADA0, {self}, {{state, 1}, {sequence_index, 1}, {status, 255}}},
         {{.name = "the bare run step", .accesses = ended}});
}

TEST(ObjectSpawners, CreateTheirActors) {
    // The argument 0x1FF is cut to a byte, so +0x03 holds 0xFF. The byte at +0x28 keeps its bits
    // and gains 0x80: 0x15 becomes 0x95. The word at +0x1C is the summoned object's routine tested
    // above, and +0x14 is the requester it turns toward. If the allocator gives 0, nothing is
    // written and 0 is returned.
    play({"stage-e-01", 0x8011A43C, {requester, 0x1FF}, {{made.u8(0x28), 0x15}}},
         {
             {"a summoned object",
              {},
              {resident_actor_alloc_alt, made},
              {{resident_actor_alloc_alt, 3, 9, 0}},
              only({{made.u8(2), {1, 0xFF}},
                    {made.u32(0x1C), 0x8011A27C},
                    {made.u32(0x14), requester},
                    {made.u8(0x28), 0x95}}),
              made},
             {"the allocator gives none", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
         });
    // Unlike the spawner above, this one returns 1 even when the allocator gives none, so its
    // result cannot tell a caller whether an actor exists. The record it receives is handed
    // straight to the allocator and is not written to.
    play({"stage-e-01", 0x8011A984, {passed_on}},
         {
             {"kind 8",
              {},
              {resident_actor_alloc, made},
              {{resident_actor_alloc, passed_on, 1, 3, 16}},
              only({{made.u32(0x1C), 0x801156A4}, {made.u8(3), 8}}),
              1},
             {"the allocator gives none", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 1},
         });
}

}  // namespace
}  // namespace test
