/*
 * Checks an object whose behaviour is picked from a five-entry table by the state byte at +4:
 * appearing, waiting for contact, an event, a common last step and a second state table. Within a
 * state, further bytes at +5 and +6 hold the progress, and they must be cleared when the state
 * changes where the next state reads them. The routine does one step per call, so each case sets
 * the bytes for one step and checks what that step leaves behind. The appearance routine is first
 * checked as a call and then run by itself in the last tests.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1);
constexpr Address behave = 0x8010C6B8, appear = 0x8010C588;
constexpr Address resident_80051B70 = 0x80051B70, resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8,
                  resident_80040B48 = 0x80040B48, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_8007778C = 0x8007778C, resident_80040C00 = 0x80040C00,
                  resident_8006E1C0 = 0x8006E1C0, resident_8006CBA8 = 0x8006CBA8, resident_8003116C = 0x8003116C,
                  resident_80027144 = 0x80027144, resident_80074590 = 0x80074590, resident_80042728 = 0x80042728,
                  resident_8006E1E4 = 0x8006E1E4, resident_8007A624 = 0x8007A624;

// The installed step at +0x70 is set to 1 when a state table is installed, and 255 there means
// that the table has ended.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), index = self.u8(3), state = self.u8(4),
                appearance_byte = self.u8(5), sub_step = self.u8(6), flags_0D = self.u8(0x0D), contact = self.u8(0x29),
                byte_2B = self.u8(0x2B), installed_step = self.u8(0x70), extent_84 = self.s16(0x84);
// The byte at 0x800BFA40 remembers that contact has started the state table once, and the one at
// 0x800BFA3D holds one bit per object index.
constexpr Place progress_800BF809 = mem.u8(0x800BF809), progress_800BF8E6 = mem.u8(0x800BF8E6),
                indexed_object_bits = mem.u8(0x800BFA3D), progress_800BFA40 = mem.u8(0x800BFA40),
                progress_800BFA41 = mem.u8(0x800BFA41), number_6F = mem.u8(0x800E7EEF);

/// The case table in overlay data: the appearance, the contact, the event, the common step and the second state
/// table, in the order of the routine's blocks.
const Values cases{mem.u32(0x8010905C), {0x8010C700, 0x8010C79C, 0x8010C8AC, 0x8010CA6C, 0x8010CA7C}};
// The y coordinate of 2000 and the extent of 100 are chosen together: the points derived from them
// lie half the extent higher, at 2000 - 100 / 2 = 1950.
const Values placed{{self.u16(0x2E), 1000}, {self.u16(0x32), 2000}, {self.u16(0x36), 3000}, {extent_84, 100}};

// In state 0 the byte at +5 counts the stages: 0 sets up, 1 calls the appearance routine on every
// run until it answers nonzero. A nonzero answer of resident_80051B70 leaves everything untouched,
// so the set-up is tried again on the next run. On the change to state 1 the bytes at +5 and +6 go
// back to 0, which the contact block relies on to begin at its first sub-step.
const Rows dispatch_rows{
    {"a state beyond the table does nothing", {state, 5}, {}, {}, only()},
    {"resident_80051B70 answers 1: the set-up waits",
     {{state, 0}, {appearance_byte, 0}},
     {resident_80051B70, 1},
     {{resident_80051B70, self, 12, 6}},
     only()},
    {"the set-up",
     {{state, 0}, {appearance_byte, 0}, {contact, 1}, {byte_2B, 1}, {self.u16(0x54), {5, 6, 7}}},
     {},
     {resident_80051B70},
     only({{self.s16(0x80), {80, 160, 320, 320}},
           {self.u16(0x54), {0, 1024, 0}},
           {contact, 0},
           {byte_2B, 0},
           {appearance_byte, 1}})},
    {"appearing", {{state, 0}, {appearance_byte, 1}}, {}, {{appear, self}}, only()},
    {"having appeared it takes state 1",
     {{state, 0}, {appearance_byte, 1}, {sub_step, 1}},
     {appear, 1},
     {appear},
     only({{state, 1}, {appearance_byte, 0}, {sub_step, 0}, {kind_active_byte, 1}})},
    {"a later value of the appearance byte does nothing", {{state, 0}, {appearance_byte, 2}}, {}, {}, only()},
    {"the common step hands it to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
};

// The same rows and table addresses serve both modules, so a change to the routine in one has to
// be matched in the other.
TEST(TableDispatchedObject, DispatchesAndAppears) {
    play({"stage-q-01", behave, {self}, cases}, dispatch_rows);
    play({"stage-q-03", behave, {self}, cases}, dispatch_rows);
}

/// Every frame of the contact block ends so.
const Calls frame_end{{resident_80077EBC, self, with({byte_01, 1})}, {resident_800517F8, self}};

// Contact at +0x29 is used up at sub-step 0 even when 0x800BF809 blocks its effect. The next two
// conditions are independent: 0x800BF8E6 suppresses just the call of resident_80040B48, and
// 0x800BFA40 suppresses just the start of the state table. When the table ends, the sub-step
// returns to 0 but 0x800BFA40 is not cleared, so further contact does not start the table again
// while that byte stays nonzero.
TEST(TableDispatchedObject, ContactStartsTheStateTable) {
    const Values touched{{state, 1}, {contact, 1}, {byte_2B, 4}};
    play(
        {"stage-q-01", behave, {self}, cases},
        {
            {"+0x29 clear", {{state, 1}, {byte_2B, 4}}, {}, frame_end, only({{byte_01, 1}, {byte_2B, 0}})},
            {"+0x29 set while 0x800BF809 is set",
             touched + Values{progress_800BF809, 1},
             {},
             frame_end,
             only({{byte_01, 1}, {contact, 0}, {byte_2B, 0}})},
            {"+0x29 set: resident_80040B48, and the state table starts",
             touched,
             {},
             {{resident_80040B48, 50}, {resident_80042354, 1, 4}, frame_end},
             only({{byte_01, 1}, {contact, 0}, {byte_2B, 0}, {sub_step, 1}, {progress_800BFA40, 1}})},
            {"with progress_800BF8E6 set, no resident_80040B48",
             touched + Values{progress_800BF8E6, 2},
             {},
             {resident_80042354, frame_end},
             only({{byte_01, 1}, {contact, 0}, {byte_2B, 0}, {sub_step, 1}, {progress_800BFA40, 1}})},
            {"with progress_800BFA40 set, nothing starts",
             touched + Values{progress_800BFA40, 2},
             {},
             {{resident_80040B48, 50}, frame_end},
             only({{byte_01, 1}, {contact, 0}, {byte_2B, 0}})},
            {"the first state table is installed",
             {{state, 1}, {sub_step, 1}},
             {},
             {{resident_object_set_state_table, self, 0, 0x8010E3B0}, frame_end},
             only({{byte_01, 1}, {sub_step, 2}, {installed_step, 1}})},
            {"and runs",
             {{state, 1}, {sub_step, 2}, {installed_step, 254}},
             {},
             {{resident_80041098, self}, frame_end},
             only({byte_01, 1})},
            {"until it has ended",
             {{state, 1}, {sub_step, 2}, {installed_step, 255}},
             {},
             {resident_80041098, {resident_80042310, self}, frame_end},
             only({{byte_01, 1}, {sub_step, 0}})},
            {"an unknown sub-step only ends the frame", {{state, 1}, {sub_step, 3}}, {}, frame_end, only({byte_01, 1})},
        });
}

// State 2 is given here and not reached from the contact rows. Falling back resets the state bytes
// and the contact whatever resident_8007778C answers; the answer decides just whether
// resident_800517F8 is called as well.
TEST(TableDispatchedObject, TheEventNeedsNumber6FAt18) {
    const Values without{{state, 2}, {kind_active_byte, 3}, {appearance_byte, 2}, {contact, 1}, {number_6F, 17}};
    play({"stage-q-01", behave, {self}, cases},
         {
             {"at 17 the object falls back to state 1",
              without,
              {},
              {{resident_8007778C, self}},
              only({{kind_active_byte, 1}, {state, 1}, {appearance_byte, 0}, {sub_step, 0}, {contact, 0}})},
             {"and resident_800517F8 once resident_8007778C answers",
              without,
              {resident_8007778C, 1},
              {resident_8007778C, {resident_800517F8, self}},
              only({{kind_active_byte, 1}, {state, 1}, {appearance_byte, 0}, {sub_step, 0}, {contact, 0}})},
         });
}

// Index 3 adds 1 << 3 to the bits already there, so 0x21 becomes 0x29. The sub-step moves to 1 in
// the same call, which keeps these calls from being made again on the next run.
TEST(TableDispatchedObject, TheEventSetsTheBitOfItsIndexAndMakesItsCalls) {
    // The fraction halves are left open because just the whole-number halves are derived from the
    // record's position.
    const auto point = halves({any, 1000, any, 1950, any, 3000});
    play({"stage-q-01",
          behave,
          {self},
          cases + placed
              + Values{{state, 2},
                       {number_6F, 18},
                       {self.u32(0xC0), linked_record},
                       {linked_record.u32(0x40), 0x80123450}}},
         {
             {"the event",
              {{index, 3}, {indexed_object_bits, 0x21}},
              {},
              {{resident_80040C00, 50},
               {resident_8006E1C0, 8, 0x800BF870},
               {resident_8006CBA8, point},
               {resident_8003116C, 55, point, -32},
               {resident_80027144, 0x80123450, point, 1792, 8},
               {resident_80074590, 12, 0, 0},
               {resident_80027144, 0x80123450, self + 0x2C, 1792, 8},
               {resident_80074590, 12, 0, 0},
               {resident_80074590, 45, -12, 20}},
              only({{sub_step, 1}, {indexed_object_bits, 0x29}})},
         });
}

// The shift uses the low five bits of the index and the result is then stored as a byte. Index 8
// gives 0x100, which leaves nothing in the byte, while 33 shifts by 1 and sets bit 1. Distinct
// bits are therefore to be had from the indexes 0 to 7.
TEST(TableDispatchedObject, TheBitOfTheIndexIsCutToAByte) {
    const Values event{{state, 2}, {number_6F, 18}, {indexed_object_bits, 0x80}};
    play({"stage-q-01", behave, {self}, cases + event},
         {
             {.name = "index 6", .given = {index, 6}, .holds = {indexed_object_bits, 0xC0}},
             {.name = "index 8 sets none", .given = {index, 8}, .holds = {indexed_object_bits, 0x80}},
             {.name = "index 33 sets bit 1 again", .given = {index, 33}, .holds = {indexed_object_bits, 0x82}},
         });
}

// The number at 0x800E7EEF is not set in this scene, so its test for 18 belongs to the first
// sub-step alone and does not interrupt an event under way. Sub-step 1 waits for 0x800BF809 to
// clear, and sub-step 2 for an answer. Clearing +6 on the way out matters, since state 4 installs
// its table at sub-step 0.
TEST(TableDispatchedObject, TheEventHandsOnOnceResident80042728Answers) {
    play({"stage-q-01", behave, {self}, cases + Values{state, 2}},
         {
             {"0x800BF809 set", {{sub_step, 1}, {progress_800BF809, 1}}, {}, {}, only()},
             {"0x800BF809 clear: resident_80042354",
              {sub_step, 1},
              {},
              {{resident_80042354, 1, 4}},
              only({sub_step, 2})},
             {"no answer yet", {sub_step, 2}, {}, {resident_80042728}, only()},
             {"answered",
              {{sub_step, 2}, {appearance_byte, 1}},
              {resident_80042728, 1},
              {resident_80042728, resident_8006E1E4},
              only({{state, 4}, {appearance_byte, 0}, {sub_step, 0}})},
             {"an unknown sub-step does nothing", {sub_step, 3}, {}, {}, only()},
         });
}

// At the end the sub-step stays at 1. State 3 does not depend on it: it hands the record on
// without looking at the sub-step.
TEST(TableDispatchedObject, TheSecondStateTable) {
    play({"stage-q-01", behave, {self}, cases + Values{state, 4}},
         {
             {"is installed",
              {},
              {},
              {{resident_object_set_state_table, self, 0, 0x8010E3FC}},
              only({{sub_step, 1}, {installed_step, 1}})},
             {"runs", {{sub_step, 1}, {installed_step, 2}}, {}, {{resident_80041098, self}}, only()},
             {"and, once ended, hands on",
              {{sub_step, 1}, {installed_step, 255}},
              {},
              {resident_80041098, resident_80042310},
              only({state, 3})},
             {"an unknown sub-step does nothing", {sub_step, 2}, {}, {}, only()},
         });
}

// ---- the appearance routine ----

const Rows appearance_rows{
    {"before progress_800BFA41 reads 6", {progress_800BFA41, 5}, {}, {}, only(), 0},
    {"it starts at 6",
     placed + Values{{progress_800BFA41, 6}, {flags_0D, 0x40}},
     {},
     {{resident_80074590, 56, 18, 0}},
     only({{sub_step, 1},
           {self.u8(0x18), {255, 255, 255}},
           {flags_0D, 0x42},
           {mem.u16(0x800E8078), 1280},
           {mem.u16(0x800E8042), 1000},
           {mem.u16(0x800E8046), 1950},
           {mem.u16(0x800E804A), 3000}}),
     0},
    {"an unknown sub-step does nothing", {{sub_step, 2}, {progress_800BFA41, 6}}, {}, {}, only(), 0},
};

// Starting sets bit 1 of the flag byte, turning 0x40 into 0x42 with the other bits kept, and fills
// the three bytes at +0x18 with 255. The answer stays 0, so the caller keeps calling.
TEST(TableDispatchedObjectAppearance, StartsAtProgress6) {
    play({"stage-q-01", appear, {self}}, appearance_rows);
    play({"stage-q-04", appear, {self}}, appearance_rows);
}

// Each frame takes 8 off the three bytes, and the sixteenth brings them to 255 - 8 * 16 = 127, the
// first value below 128. That frame answers 1 and clears the flag bit set at the start. The
// sub-step is left at 1, and the caller is the one that resets it.
TEST(TableDispatchedObjectAppearance, LowersItsThreeBytesForSixteenFrames) {
    Machine machine("stage-q-04");
    machine.given({{sub_step, 1}, {self.u8(0x18), {255, 255, 255}}, {flags_0D, 0x42}});
    for (int frame = 1; frame < 16; ++frame) {
        EXPECT_EQ(machine.call(appear, self), 0) << frame;
        EXPECT_EQ(machine[self.u8(0x18)], 255 - 8 * frame);
    }
    EXPECT_EQ(machine.call(appear, self), 1);
    EXPECT_THAT(machine, Holds({{self.u8(0x18), {127, 127, 127}}, {flags_0D, 0x40}, {sub_step, 1}, {byte_01, 1}}));
    // The byte at +1 must be set before resident_80077EBC is called, as in the contact block.
    EXPECT_THAT(machine, Called({{resident_80077EBC, self, with({byte_01, 1})}, {resident_800517F8, self}}));
}

// The bytes are lowered without a floor: 4 becomes 252 and 3 becomes 251. The second byte drops
// from 130 to 122, below 128, and the answer is still 0, so that byte alone does not end the
// appearance.
TEST(TableDispatchedObjectAppearance, ItsThreeBytesWrap) {
    play({"stage-q-01", appear, {self}, {{sub_step, 1}, {self.u8(0x18), {4, 130, 3}}}},
         {{"",
           {},
           {},
           {resident_80077EBC, resident_800517F8},
           only({{byte_01, 1}, {self.u8(0x18), {252, 122, 251}}}),
           0}});
}

}  // namespace
}  // namespace test
