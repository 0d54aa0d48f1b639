/*
 * Runs the routine at 0x8010EF80 on a prepared record and compares the calls it makes, and the
 * memory and registers it leaves, with rows of expected values. The routine uses the state byte of
 * self as an index into a table of 59 words and jumps to the word it finds. table_of points the
 * whole table at one target, so a test picks its code by address and not by state number. Several
 * targets end in a shared closing check that depends on object_gate_byte. The last test skips the
 * table and enters inside the routine with registers set by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self is the argument of the routine. The code reaches linked through the pointer at self + 0x10,
// which table_of fills in.
constexpr Record self = record(0), linked = record(1);
constexpr Address dispatch_large = 0x8010EF80, resident_80076D68 = 0x80076D68,
                  resident_object_change_state = 0x80054D14, resident_80074590 = 0x80074590, probe_ground = 0x8010C4C4,
                  resident_80061A7C = 0x80061A7C;
constexpr Address turn_to_angle = 0x8010CC34;  // stage I: "the turn-to-target state"
// Bytes 4 to 7 form the state group that the resets below write together. y at +0x32 lies inside
// the four bytes of fine_y at +0x30, so a row that sets one of them also changes the other.
// main_actor_half_7E is byte 0x7E of the fixed record at 0x800E7E80.
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), ground_contact = self.u8(0x29), fine_y = self.s32(0x30), y = self.u16(0x32),
                speed = self.s16(0x44), half_4A = self.u16(0x4A), vertical_speed_50 = self.s16(0x50),
                cleared_58 = self.u16(0x58), byte_180 = self.u8(0x180), object_gate_byte = mem.u8(0x1F800137),
                completion_flag_80E = mem.u8(0x800BF80E), progress_800BF809 = mem.u8(0x800BF809),
                area_number = mem.u8(0x800BF870), main_actor_half_7E = mem.u16(0x800E7EFE),
                frame_counter = mem.u16(0x1F80017C), word_1F800184 = mem.u32(0x1F800184),
                scratch_1F800236 = mem.u8(0x1F800236);

/// The dispatch table with every state leading to one target, and the linked record at +0x10.
Values table_of(Address target) {
    // The pointer at +0x10 is part of the setup because one target writes to byte 0x2B of the
    // record it points to.
    Values table{self.u32(0x10), linked};
    // 59 words cover states 0 to 58, the last one at 0x801091A0 + 232 = 0x80109288. With all of
    // them equal, a test may choose whatever state below 59 makes a later store visible, such as 3
    // before a store of 0 or 32.
    for (u32 n = 0; n < 59; ++n) table += Values(mem.u32(0x801091A0 + 4 * n), target);
    return table;
}

// The two stores of the closing check at 0x8010F510. It makes them when object_gate_byte is 0 and
// leaves both bytes alone when the gate byte is not 0.
const Values state_32{{state, 32}, {sub_state, 0}};
const Answers resident_80076D68_answers_1{resident_80076D68, 1};

// 59 is the first index past the table and 255 the largest a byte can hold, so the two rows mark
// both ends of the rejected range. s1 is given 0x4321 and must still hold it afterwards.
TEST(StageILargeDispatcher, AStateBeyondTheTableWritesNothing) {
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-03", "stage-i-05"}) {
        play({module, dispatch_large, {self}, {s1, 0x4321}},
             {
                 {"59", {state, 59}, {}, {}, only({{v0, 0x80110000}, {v1, 59}, {s1, 0x4321}})},
                 {"255", {state, 255}, {}, {}, only({{v0, 0x80110000}, {v1, 255}, {s1, 0x4321}})},
             });
    }
}

// Each target calls one routine with self as its argument. The row with gate 0 then tells whether
// the target goes on to the closing check or returns straight away.
TEST(StageILargeDispatcher, RunsTheStateRoutineOfEachTarget) {
    struct Case {
        const char* name;
        Address target, routine;
        bool closes;  // with object_gate_byte 0, the closing check then puts it into state 32
    };
    // Four of the twelve targets reach the closing check: stand, progress_flag_state, turn to
    // target and partner_approach. The other eight leave the state bytes alone even while the gate
    // byte is 0.
    const Case cases[] = {
        {"stand", 0x8010EFC4, 0x8010E0F4, true},
        {"walk", 0x8010EFD4, 0x8010E3B8, false},
        {"steered move", 0x8010EFE4, 0x8010EB6C, false},
        {"resident_8005F2F0", 0x8010F078, 0x8005F2F0, false},
        {"progress_flag_state", 0x8010F088, 0x8010E60C, true},
        {"timed sequence", 0x8010F098, 0x8010C7D4, false},
        {"walking timed sequence", 0x8010F0A8, 0x8010C9D8, false},
        {"resident_800624B4", 0x8010F0B8, 0x800624B4, false},
        {"turn to target", 0x8010F0EC, turn_to_angle, true},
        {"partner_approach", 0x8010F0FC, 0x8010CD70, true},
        {"travel", 0x8010F320, 0x8010D3C4, false},
        {"face parent", 0x8010F330, 0x8010D550, false},
    };
    // The four modules are played with the same table address and the same target addresses, so
    // one list of cases serves them all.
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-03", "stage-i-05"}) {
        for (const Case& c : cases) {
            // State 58 is the last valid index, so this also covers the upper end of the table.
            // Sub-state 4 is there to make the closing check's store of 0 visible.
            play({module, dispatch_large, {self}, table_of(c.target) + Values{{state, 58}, {sub_state, 4}}},
                 {
                     {"gate set", {object_gate_byte, 1}, {}, {{c.routine, self}}, only()},
                     {"gate 0", {}, {}, {{c.routine, self}}, c.closes ? only(state_32) : only()},
                 });
        }
        // Here the table leads directly to the closing check, so no routine is called before it.
        // The value 0x41 shows that the check asks whether the gate byte is zero or not, and does
        // not compare it with 1.
        play({module, dispatch_large, {self}, table_of(0x8010F510) + Values{{state, 3}}},
             {
                 {"the closing check, gate 0", {}, {}, {}, only(state_32 + Values{{v0, 32}})},
                 // The gate byte stays in v0: 32 is set only on the way to state 32.
                 {"the closing check, gate set", {object_gate_byte, 0x41}, {}, {}, only({v0, 0x41})},
             });
        // 0x8010F530 lies behind the closing check. A state that leads there makes no call and
        // stores nothing.
        play({module, dispatch_large, {self}, table_of(0x8010F530)},
             {{"nothing", {object_gate_byte, 1}, {}, {}, only()}});
        // The jump goes to the table word as it stands. With 0x80100000 in the table, the run has
        // to leave the routine at that very address.
        play({module, dispatch_large, {self}, table_of(0x80100000)}, {{.name = "a foreign word", .exit = 0x80100000}});
    }
}

TEST(StageILargeDispatcher, TheGateByteIsClearedAndState32TakenUnless800BF809IsSet) {
    // The order matters here: the gate byte is cleared first and the closing check follows, so
    // state 32 is taken even when the gate byte was 1 on entry. While progress_800BF809 is not 0,
    // the gate byte keeps its 1. v0 then ends as 0x41, the progress byte, whereas the closing
    // check would have left the gate byte in v0.
    play({"stage-i-05", dispatch_large, {self}, table_of(0x8010F0C8) + Values{{state, 3}, {sub_state, 2}}},
         {
             {"gate set",
              {object_gate_byte, 1},
              {},
              {{resident_80061A7C, self}},
              only(state_32 + Values{{object_gate_byte, 0}})},
             {"gate 0", {}, {}, {resident_80061A7C}, only(state_32)},
             {"while 0x800BF809 is set",
              {{object_gate_byte, 1}, {progress_800BF809, 0x41}},
              {},
              {resident_80061A7C},
              only({v0, 0x41})},
         });
}

// Sub-state 0 marks the linked record, moves to sub-state 1 and carries on with the work of
// sub-state 1 in the same call. That work calls resident_80076D68 and then looks at the gate byte:
// 0 resets the record, another value leaves it waiting in sub-state 1.
TEST(StageILargeDispatcher, TheSubStateSequenceWithTheLinkedRecord) {
    // The reset is complete before resident_object_change_state is called, which the with(reset)
    // on that call checks. Its sub-state 0 replaces the 1 that the first frame stores, so the next
    // call starts the sequence from the beginning.
    const Values reset{{byte_180, 20}, {main_state, 1}, {state, 0}, {sub_state, 0}, {byte_07, 0}};
    // main_state 4, state 3 and byte_07 9 differ from the reset values, so a missing store would
    // show. The answer 5 in the second row has no effect on the path, because the gate byte
    // decides. Sub-state 2 leaves state at 3 with gate 0, so this target does not run the closing
    // check.
    play(
        {"stage-i-05",
         dispatch_large,
         {self},
         table_of(0x8010EFF4) + Values{{state, 3}, {main_state, 4}, {byte_07, 9}}},
        {
            {"first frame, gate 0",
             {},
             {},
             {{resident_80076D68, self}, {resident_object_change_state, self, 2, 6, with(reset)}},
             only(reset + Values{{linked.u8(0x2B), 1}})},
            {"first frame, gate set",
             {object_gate_byte, 0x41},
             {resident_80076D68, 5},
             {resident_80076D68},
             only({{linked.u8(0x2B), 1}, {sub_state, 1}, {v0, 0x41}, {a1, 2}})},
            {"sub-state 1, gate 0", {sub_state, 1}, {}, {resident_80076D68, resident_object_change_state}, only(reset)},
            {"sub-state 2", {sub_state, 2}, {}, {}, only()},
        });
}

// Sub-state 0 calls resident_object_change_state before the reset, the reverse of the order in the
// sequence with the linked record. Sub-state 1 repeats the reset without that call, and sub-state
// 2 goes straight to the motion.
TEST(StageILargeDispatcher, TheResetWithTheMotionStep) {
    // The reset, then the motion of the frame, with no closing check after them.
    const Values reset{{completion_flag_80E, 0}, {byte_180, 20}, {kind_active, 3}, {main_state, 1}, {state, 0},
                       {sub_state, 0},           {byte_07, 0}};
    // One frame of falling from rest: the speed becomes 0 + 0x360, and fine_y grows by the new
    // speed times 256, 0x360 * 0x100 = 0x36000.
    const Values fell{{vertical_speed_50, 0x360}, {fine_y, 0x36000}};
    play({"stage-i-05",
          dispatch_large,
          {self},
          table_of(0x8010F10C) + Values{{state, 3}, {main_state, 4}, {completion_flag_80E, 1}}},
         {
             {"sub-state 0",
              {},
              {},
              {{resident_object_change_state, self, 2, 6, with({sub_state, 0})},
               {resident_80076D68, self, with(reset)},
               {probe_ground, self}},
              only(reset + fell)},
             {"sub-state 1", {sub_state, 1}, {}, {resident_80076D68, probe_ground}, only(reset + fell)},
             {"sub-state 2: no reset", {sub_state, 2}, {}, {resident_80076D68, probe_ground}, only(fell)},
         });
}

// The landing and the fall stand twice in the body: after the sequence with the reset and in the contact step.
const Rows land_or_fall{
    {"no resident_80074590 call up to 0x1400",
     {{ground_contact, 1}, {vertical_speed_50, 0x1400}},
     {},
     {etc, probe_ground},
     only({vertical_speed_50, 0})},
    {"the resident_80074590 call above",
     {{ground_contact, 1}, {vertical_speed_50, 0x1401}},
     {},
     {etc, probe_ground, {resident_80074590, 3, 0, 0}},
     only({vertical_speed_50, 0})},
    {"to 0x3E00 exactly",
     {vertical_speed_50, 0x3AA0},
     {},
     {etc, probe_ground},
     only({{vertical_speed_50, 0x3E00}, {fine_y, 0x3E0000}})},
    {"capped there",
     {vertical_speed_50, 0x3AA1},
     {},
     {etc, probe_ground},
     only({{vertical_speed_50, 0x3E00}, {fine_y, 0x3E0000}})},
    {"a negative speed",
     {{vertical_speed_50, -0x1000}, {fine_y, 0x100000}},
     {},
     {etc, probe_ground},
     only({{vertical_speed_50, -0xCA0}, {fine_y, 0x100000 - 0xCA000}})},
};

// With ground contact the speed is set to 0, and resident_80074590 (3, 0, 0) is called first if
// the speed was above 0x1400. Without contact 0x360 is added, the sum is capped at 0x3E00 and the
// position then moves by the result. So 0x3AA0 gives exactly 0x3E00, 0x3AA1 would give 0x3E01 and
// is cut, and -0x1000 becomes -0xCA0, which takes 0xCA000 from fine_y.
TEST(StageILargeDispatcher, LandsOrFallsAfterTheProbe) {
    // Sub-state 2 skips the reset, so the stores that remain are those of the motion. The rows
    // write etc for the calls before the probe because the two targets differ in them.
    play({"stage-i-05", dispatch_large, {self}, table_of(0x8010F10C) + Values{{sub_state, 2}}}, land_or_fall);
    // The state change sequence with no speed: its contact step, and gate set no closing check writes.
    play({"stage-i-05", dispatch_large, {self}, table_of(0x8010F3D8) + Values{{object_gate_byte, 1}}}, land_or_fall);
}

TEST(StageILargeDispatcher, TheStateChangeSequence) {
    // A speed of 0 asks for change (2, 2), and a speed of either sign for (4, 2). A moving record
    // also calls resident_80074590 (0, 5, 0) when frame_counter is a multiple of 7. The counter
    // counts as unsigned: 0xFFFE is 65534 = 7 * 9362 and matches, while read as -2 it would not.
    // Ground contact with no vertical speed keeps the contact step from adding a call of its own.
    play({"stage-i-05",
          dispatch_large,
          {self},
          table_of(0x8010F3D8) + Values{{object_gate_byte, 1}, {ground_contact, 1}}},
         {
             {"+0x44 = 0, no division",
              {frame_counter, 7},
              {},
              {resident_80076D68, {resident_object_change_state, self, 2, 2}, probe_ground}},
             {"a multiple of 7: 0",
              {{speed, 1}, {frame_counter, 0}},
              {},
              {resident_80076D68,
               {resident_80074590, 0, 5, 0},
               {resident_object_change_state, self, 4, 2},
               probe_ground}},
             {"7",
              {{speed, -1}, {frame_counter, 7}},
              {},
              {resident_80076D68,
               {resident_80074590, 0, 5, 0},
               {resident_object_change_state, self, 4, 2},
               probe_ground}},
             {"0xFFFE",
              {{speed, 1}, {frame_counter, 0xFFFE}},
              {},
              {resident_80076D68, resident_80074590, resident_object_change_state, probe_ground}},
             {"1",
              {{speed, 1}, {frame_counter, 1}},
              {},
              {resident_80076D68, {resident_object_change_state, self, 4, 2}, probe_ground}},
             {"0xFFFC",
              {{speed, 1}, {frame_counter, 0xFFFC}},
              {},
              {resident_80076D68, resident_object_change_state, probe_ground}},
             {"0xFFFF",
              {{speed, 1}, {frame_counter, 0xFFFF}},
              {},
              {resident_80076D68, resident_object_change_state, probe_ground}},
         });
}

TEST(StageILargeDispatcher, CallsResident80076D68AndSetsTheCompletionFlag) {
    // Sub-states 0 and 1 both store 1 in completion_flag_80E without waiting for resident_80076D68
    // to answer 1. Sub-state 2 makes no call and goes to the closing check.
    play({"stage-i-05", dispatch_large, {self}, table_of(0x8010F200) + Values{{state, 3}, {object_gate_byte, 1}}},
         {
             {"sub-state 0",
              {},
              {},
              {resident_80076D68},
              only({{sub_state, 1}, {completion_flag_80E, 1}, {v1, 0x800C0000}})},
             {"sub-state 1", {sub_state, 1}, {}, {resident_80076D68}, only({completion_flag_80E, 1})},
             {"sub-state 2, gate 0", {{sub_state, 2}, {object_gate_byte, 0}}, {}, {}, only(state_32)},
         });
    // Both sequences set the progress byte when resident_80076D68 answers 1, and clear +0x50 and +0x4A while the word
    // at 0x1F800184 is 1.
    for (Address target : {0x8010F23Cu, 0x8010F340u}) {
        // Sub-state 0 clears the completion flag, so it starts at 1 here. With the word at
        // 0x1F800184 equal to 1, the two half-words are zeroed in place of the motion, which is
        // why probe_ground is not among the calls.
        play({"stage-i-05",
              dispatch_large,
              {self},
              table_of(target)
                  + Values{{state, 3}, {object_gate_byte, 1}, {completion_flag_80E, 1}, {word_1F800184, 1}}},
             {
                 {"sub-state 0",
                  {{vertical_speed_50, 9}, {half_4A, 9}},
                  {},
                  {resident_80076D68},
                  only({{completion_flag_80E, 0}, {sub_state, 1}, {vertical_speed_50, 0}, {half_4A, 0}})},
                 {"sub-state 2, gate 0", {{sub_state, 2}, {object_gate_byte, 0}}, {}, {}, only(state_32)},
                 {"sub-state 2, gate set", {sub_state, 2}, {}, {}, only()},
             });
    }
    // The flag depends on the answer, and the motion on the word at 0x1F800184. An answer of 0
    // therefore still lands or falls, and leaves the flag as it was.
    play({"stage-i-05",
          dispatch_large,
          {self},
          table_of(0x8010F23C) + Values{{state, 3}, {object_gate_byte, 1}, {sub_state, 1}}},
         {
             {"resident_80076D68 answers 1, the word at 0x1F800184 is 1",
              {{word_1F800184, 1}, {vertical_speed_50, 9}},
              resident_80076D68_answers_1,
              {resident_80076D68},
              only({{completion_flag_80E, 1}, {vertical_speed_50, 0}, {half_4A, 0}})},
             {"it answers 1, then the fall step",
              {vertical_speed_50, 0},
              resident_80076D68_answers_1,
              {resident_80076D68, probe_ground},
              only({{completion_flag_80E, 1}, {vertical_speed_50, 0x360}, {fine_y, 0x36000}})},
             {"it answers 0",
              {{ground_contact, 1}, {vertical_speed_50, 5}},
              {},
              {resident_80076D68, probe_ground},
              only({vertical_speed_50, 0})},
         });
    // This target differs from 0x8010F23C in one call: an answer of 1 also leads to
    // resident_object_change_state (2, 4), made before the motion.
    play({"stage-i-05",
          dispatch_large,
          {self},
          table_of(0x8010F340) + Values{{state, 3}, {object_gate_byte, 1}, {sub_state, 1}}},
         {
             {"resident_80076D68 answers 1, the word at 0x1F800184 is 1",
              {{word_1F800184, 1}, {vertical_speed_50, 9}},
              resident_80076D68_answers_1,
              {resident_80076D68, {resident_object_change_state, self, 2, 4}},
              only({{completion_flag_80E, 1}, {vertical_speed_50, 0}, {half_4A, 0}})},
             {"it answers 1, then the landing step",
              {{ground_contact, 1}, {vertical_speed_50, 5}},
              resident_80076D68_answers_1,
              {resident_80076D68, resident_object_change_state, probe_ground},
              only({{completion_flag_80E, 1}, {vertical_speed_50, 0}})},
             {"it answers 0",
              {vertical_speed_50, 0},
              {},
              {resident_80076D68, probe_ground},
              only({{vertical_speed_50, 0x360}, {fine_y, 0x36000}})},
         });
}

TEST(StageILargeDispatcher, StartsTheTurnToTarget) {
    // All four stores have to be in memory before the turn routine runs, since it is called in the
    // same frame and not on the next one. The gate byte is 0 here and state still ends at 30, so
    // no closing check follows, unlike at target 0x8010F0EC, which calls the same routine.
    play({"stage-i-05",
          dispatch_large,
          {self},
          table_of(0x8010F2F0) + Values{{state, 3}, {sub_state, 3}, {cleared_58, 9}, {completion_flag_80E, 1}}},
         {{"the turn runs at once",
           {},
           {},
           {{turn_to_angle, self, with({{state, 30}, {sub_state, 4}, {cleared_58, 0}, {completion_flag_80E, 0}})}},
           only({{state, 30}, {sub_state, 4}, {cleared_58, 0}, {completion_flag_80E, 0}})}});
}

TEST(StageILargeDispatcher, TheContactSequence) {
    // The answer 1 from probe_ground stands for contact and lets the sequence move on to sub-state
    // 1.
    const Answers on_ground{probe_ground, 1};
    // The probe runs when the byte at 0x1F800236 is 5 and the sub-state is 0. In area 7 y first
    // grows by 10, the direction in which a fall moves it. The store stays even without contact,
    // so a record at 100 is at 110 after one frame and goes on from there on the next.
    play({"stage-i-05",
          dispatch_large,
          {self},
          table_of(0x8010F498) + Values{{state, 3}, {object_gate_byte, 1}, {scratch_1F800236, 5}, {y, 100}}},
         {
             {"in area 7 y is raised by 10 first",
              {area_number, 7},
              on_ground,
              {resident_80076D68, {probe_ground, self, with({y, 110})}},
              only({{y, 110}, {sub_state, 1}, {main_actor_half_7E, 1}, {v1, 0x800E0000}})},
             {"elsewhere",
              {area_number, 8},
              on_ground,
              {resident_80076D68, {probe_ground, self, with({y, 100})}},
              only({{sub_state, 1}, {main_actor_half_7E, 1}})},
             {"no contact yet",
              {area_number, 7},
              {},
              {resident_80076D68, probe_ground},
              only({{y, 110}, {v1, 0x800E0000}})},
             {"sub-state 1 already", {sub_state, 1}, on_ground, {resident_80076D68}, only({v1, 5})},
             {"the byte at 0x1F800236 is 4", {scratch_1F800236, 4}, on_ground, {resident_80076D68}, only({v1, 4})},
             {"gate 0", {{scratch_1F800236, 4}, {object_gate_byte, 0}}, {}, {resident_80076D68}, only(state_32)},
         });
}

// These entries lie behind the point where the routine puts its argument into s0, so each row has
// to supply s0 itself, along with any other register the code at that address expects.
TEST(StageILargeDispatcher, TheSecondaryEntriesOfTheSplitBuild) {
    play({"stage-i-03", 0x8010F3D8, {self}, {{s0, self}, {object_gate_byte, 1}, {ground_contact, 1}}},
         {{"the state change sequence",
           {},
           {},
           {resident_80076D68, {resident_object_change_state, self, 2, 2}, probe_ground},
           only()}});
    // v0 carries the capped speed into this entry. It is stored as it is, and fine_y moves by
    // 0x3E00 * 0x100 = 0x3E0000.
    play({"stage-i-03", 0x8010F47C, {self}, {{s0, self}, {v0, 0x3E00}, {object_gate_byte, 1}}},
         {{"the cap of the fall", {}, {}, {}, only({{vertical_speed_50, 0x3E00}, {fine_y, 0x3E0000}})}});
    // The speed of 7 is cleared after the call, and with gate 0 the path runs on into the closing
    // check.
    play({"stage-i-03", 0x8010F2E8, {self}, {{s0, self}, {vertical_speed_50, 7}}},
         {{"after the resident_80074590 call", {}, {}, {}, only(state_32 + Values{{vertical_speed_50, 0}})}});
    play({"stage-i-03", 0x8010F288, {self}, {{s0, self}, {v1, 1}, {object_gate_byte, 1}, {word_1F800184, 1}}},
         {{"resident_80076D68 answered 1",
           {},
           {},
           {},
           only({{completion_flag_80E, 1}, {vertical_speed_50, 0}, {half_4A, 0}})}});
    play({"stage-i-03", 0x8010F450, {self}, {{s0, self}, {object_gate_byte, 1}}},
         {{"the contact step", {}, {}, {probe_ground}, only({{vertical_speed_50, 0x360}, {fine_y, 0x36000}})}});
    // The entry still compares the speed with the limit: 0x2000 is above 0x1400, so the call is
    // expected before the speed is cleared.
    play({"stage-i-03",
          0x8010F3C0,
          {self},
          {{s0, self}, {object_gate_byte, 1}, {ground_contact, 1}, {vertical_speed_50, 0x2000}}},
         {{"the landing", {}, {}, {{resident_80074590, 3, 0, 0}}, only({vertical_speed_50, 0})}});
    // state, sub_state and byte_07 are not given, so the zeros of the reset change nothing and two
    // of its five values remain to be listed.
    play({"stage-i-03", 0x8010F034, {self}, {{s0, self}}}, {{"the sub-state sequence's reset",
                                                             {},
                                                             {},
                                                             {{resident_object_change_state, self, 2, 6}},
                                                             only({{byte_180, 20}, {main_state, 1}})}});
}

}  // namespace
}  // namespace test
