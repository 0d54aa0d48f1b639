/*
 * Checks an actor built from four part records that also draws a long strip. Its main routine at
 * 0x80136954 sets up the parts, then runs one of several steps chosen by sub_state: picking what
 * to do, waiting, turning, or a sequence started by the trigger byte. The trigger sequence and the
 * turning sequence both count with step_number, so each has to leave it at 0 for the other.
 * Drawing is separate: 0x80136748 finds a point from part 2 and 0x801365C4 splits the strip into
 * packets.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), adopted = record(5), position_block = record(6), supplied = record(7),
                 main_actor{0x800E7E80};
constexpr Record part0 = record(10), part1 = record(11), part2 = record(12), part3 = record(13);
// main_state selects set-up, running or the end, and sub_state counts just within running. The
// main routine clears the trigger byte at the end of a running frame, so a 3 in it lasts for a
// single frame.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), step_number = self.u8(6), trigger = self.u8(0x2B),
                progress_9DD = mem.u8(0x800BF9DD), progress_800BF80E = mem.u8(0x800BF80E),
                progress_A4B = mem.u8(0x800BFA4B);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590,
                  turning_sequence = 0x8013681C, resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_8006FF10 = 0x8006FF10, resident_800440E4 = 0x800440E4, resident_8003B320 = 0x8003B320;

// The set-up stores these four pointers at +0xC0; tests that begin after it have to supply them.
const Values parts{{self.u32(0xC0), {part0, part1, part2, part3}}};

// All four parts are needed: with 3 in 0x800ED098 nothing is allocated and the actor goes straight
// to state 3, so it never runs with half its parts.
TEST(StripActor, SetsUp) {
    Values layout;
    // A layout entry is five halves, hence the step of 10 bytes. The cast comes before the
    // subtraction because i is unsigned and the first entry must hold -1.
    for (u32 i = 0; i < 4; ++i)
        layout += {mem.s16(0x8014A7E4 + 10 * i), {s32(i) - 1, 10 * s32(i), 20, 30, 40 + s32(i)}};
    // The entry's first half ends up fourth in the part, behind the three coordinates, and its
    // fifth is the model number passed to resident_80051B04: entry 3 gives {30, 20, 30, 2} and
    // model 43. The fill of 0xEE shows that the part's remaining halves are really cleared.
    play({"stage-d-21",
          0x80136954,
          {self},
          layout + Values{{mem.s16(0x800ED098), 4}, {trigger, 3}, fill(part0, 0x10, 0xEE)}},
         {
             {"four parts and the strip's fields",
              {},
              {resident_8007AAE8, {part0, part1, part2, part3}},
              {resident_8007AAE8,
               {resident_80051B04, part0, 12, 40},
               resident_8007AAE8,
               {resident_80051B04, part1, 12, 41},
               resident_8007AAE8,
               resident_80051B04,
               resident_8007AAE8,
               {resident_80051B04, part3, 12, 43}},
              {{main_state, 1},
               {self.u8(8), {4, 4}},
               {self.u8(0xB), 3},
               {parts},
               {part0.s16(0), {10 * 0, 20, 30, -1, 0, 0, 0, 0}},
               {part3.s16(0), {30, 20, 30, 2}},
               {self.u16(0x60), {15, 0x3BBF, 0x70F0, 0x70F8, 0x88F0, 0x88F8, 40, 0}},
               {self.s16(0xBA), 240},
               {trigger, 0}}},
             {.name = "a part's model number is read before its word",
              .answers = {resident_8007AAE8, {part0, part1, part2, part3}},
              .accesses = {etc, store(part0.u32(0xC)), load(mem.s16(0x8014A7EC)), load(self.u32(0xC0)),
                           resident_80051B04, etc}},
             {"too few records", {mem.s16(0x800ED098), 3}, {}, {}, only({main_state, 3})},
             {"state 3 only calls resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"nothing in state 2", {main_state, 2}, {}, {}, only()},
         });
}

// Sub-state 0 is the chooser. 0x800BF8B9 other than 255 leads to the turning, a 0 in 0x800BF937 or
// bit 0 of 0x800BFA4B leads to the wait, and otherwise the trigger sequence is armed.
TEST(StripActor, RunsItsSteps) {
    // These values make the chooser arm the trigger sequence, so each row need change just the one
    // that sends it elsewhere. The trigger starts at 3 to make its clearing visible.
    const Values running =
        parts
        + Values{{main_state, 1},
                 {trigger, 3},
                 {mem.u8(0x800BF8B9), 255},
                 {mem.u8(0x800BF937), 1},
                 {mem.u32(0x80109EC4), {0x80136B20, 0x80136BC0, 0x80136BE8, 0x80136D68, 0x80136BF8}}};
    const Calls ending{{resident_800517F8, self}};
    // When the gate answers 0 the trigger byte keeps its 3 and resident_800517F8 is not called.
    // Past the gate both happen whatever the sub-state, even for 3, which has no work, and for 7,
    // which the table does not reach. The wait passes on to the turning at progress 12.
    play({"stage-d-21", 0x80136954, {self}, running},
         {
             {"the resident gate answers 0", {}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
             {"0x800BF8B9 not 255 picks the turning sequence",
              {mem.u8(0x800BF8B9), 254},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              only({{sub_state, 2}, {trigger, 0}})},
             {"waits with a new model",
              {mem.u8(0x800BF937), 0},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_80051B04, part0, 12, 11}, ending},
              only({{sub_state, 1}, {trigger, 0}})},
             {"waits once bit 0 of 0x800BFA4B is set",
              {progress_A4B, 1},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              only({{sub_state, 1}, {trigger, 0}})},
             {"arms its trigger sequence",
              {},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_80051B04, part0, 12, 11}, ending},
              only({{self.u8(0), 1}, {self.s16(0x80), {350, 700, 200, 400}}, {sub_state, 4}, {trigger, 0}})},
             {"the wait ends at 12",
              {{sub_state, 1}, {progress_9DD, 12}},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              {{sub_state, 2}}},
             {"the wait goes on",
              {{sub_state, 1}, {progress_9DD, 11}},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              {{sub_state, 1}}},
             {"turns",
              {sub_state, 2},
              {resident_8007778C, 1},
              {resident_8007778C, {turning_sequence, self}, ending},
              {}},
             {"nothing of its own in 3",
              {sub_state, 3},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              only({trigger, 0})},
             {"beyond the table",
              {sub_state, 7},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              only({trigger, 0})},
         });
}

// The sequence takes hold of the main actor, waits for 0x800BF80E, places a record at the main
// actor's position, waits again and lets go. It leaves 1 in 0x800BFA4B, which makes the chooser go
// to the wait from then on, so the sequence is not armed a second time while that bit stays.
TEST(StripActor, RunsItsTriggerSequence) {
    // sub_state 4 uses the fifth entry of the jump table, 4 * 4 = 16 bytes in, so no other entry
    // has to be given.
    const Values triggered = parts
                             + Values{{main_state, 1},
                                      {sub_state, 4},
                                      {mem.u32(0x80109EC4 + 16), 0x80136BF8},
                                      {progress_800BF80E, 1},
                                      {main_actor.s32(0x2C), {111, 222, 333}}};
    const Calls ending{{resident_800517F8, self}};
    // If resident_8006FF10 answers 0, that 0 replaces the old 9 in 0x800BF844 and step_number
    // stays at 2, so the request is made again in the next frame. The last step sets step_number
    // back to 0, because the turning that follows the wait starts from there.
    play({"stage-d-21", 0x80136954, {self}, triggered},
         {
             {"waits for 3 in the trigger byte",
              {trigger, 2},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              only({trigger, 0})},
             {"the trigger byte at 3 sets the main actor's state bytes",
              {trigger, 3},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_80042354, 1, 1}, ending},
              only({{main_actor.u8(4), {4, 33, 0}},
                    {main_actor.u8(0x61), 0},
                    {self.u8(0), 2},
                    {step_number, 1},
                    {trigger, 0}})},
             {"resident_800440E4 with 207 on the main actor",
              {step_number, 1},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_800440E4, main_actor, 207, 4}, ending},
              {{step_number, 2}}},
             {"waits while byte 0x800BF80E is 0",
              {{step_number, 1}, {progress_800BF80E, 0}},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              {{step_number, 1}}},
             {"places the supplied record",
              {step_number, 2},
              {{resident_8007778C, 1}, {resident_8006FF10, supplied}},
              {resident_8007778C,
               {resident_8006FF10, self, 36},
               {resident_80051B04, part0, 12, 78},
               {resident_800440E4, main_actor, 2, 4},
               ending},
              {{mem.u32(0x800BF844), supplied},
               {supplied.s32(0x2C), {111, 222, 333}},
               {progress_A4B, 1},
               {step_number, 3}}},
             {"no record supplied",
              {{step_number, 2}, {mem.u32(0x800BF844), 9}},
              {{resident_8007778C, 1}, {resident_8006FF10, 0}},
              {resident_8007778C, {resident_8006FF10, self, 36}, ending},
              only({{mem.u32(0x800BF844), 0}, {trigger, 0}})},
             {"waits while bit 0 of 0x800BF822 is set",
              {{step_number, 3}, {mem.u8(0x800BF822), 3}},
              {resident_8007778C, 1},
              {resident_8007778C, ending},
              {{step_number, 3}}},
             {"ends the trigger sequence",
              {step_number, 3},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_80042310}, ending},
              {{step_number, 0}, {sub_state, 1}}},
         });
    // Entering in the middle means supplying the registers that the code before would have loaded:
    // self in s2, 1 in s0 and the step number 0 in v1.
    play({"stage-d-21", 0x80136C10, {}, triggered + Values{{s2, self}, {s0, 1}, {v1, 0}, {trigger, 3}}},
         {{"entered at the trigger byte test", {}, {}, {{resident_80042354, 1, 1}, ending}, {{step_number, 1}}}});
}

// Its steps follow the progress byte: 13 ends the wait and adopts the record at 0x800BF860, 15
// ends the turn. Step 3 then sets sub_state to 0, which hands the actor back to the chooser.
TEST(StripActor, RunsItsTurningSequence) {
    // The adopted record leads through +0x38 to a block whose half at +2 sets the angle of parts 1
    // and 2.
    const Values in_turning =
        parts + Values{{sub_state, 2}, {adopted.u32(0x38), position_block}, {position_block.u16(2), 13}};
    // Adopting clears 0x800BF860, so the pointer is taken once and lives on at self +0x10. At
    // progress 15 the parts keep their angles: the row gives no adopted record and expects none to
    // be followed.
    play({"stage-d-21", 0x8013681C, {self}, in_turning},
         {
             {"starts",
              {step_number, 0},
              {},
              {{resident_80074590, 26, 27, 0}, {resident_80051B04, part0, 12, 11}},
              only({step_number, 1})},
             {"waits for 13", {{step_number, 1}, {progress_9DD, 12}}, {}, {}, only()},
             {"adopts the record offered",
              {{step_number, 1}, {progress_9DD, 13}, {mem.u32(0x800BF860), adopted}},
              {},
              {},
              only({{self.u32(0x10), adopted}, {mem.u32(0x800BF860), 0}, {step_number, 2}})},
             {"follows the record",
              {{step_number, 2}, {self.u32(0x10), adopted}},
              {},
              {},
              only({{part1.s16(8), 2560}, {part2.s16(8), 2560}})},
             {"ends its turn at 15",
              {{step_number, 2}, {progress_9DD, 15}},
              {},
              {{resident_80074590, 142, 0, 10}},
              only({step_number, 3})},
             {"turns part 3 back",
              {{step_number, 3}, {part3.s16(8), 99}},
              {},
              {},
              only({{sub_state, 0}, {step_number, 0}, {part3.s16(8), 0}})},
             {"nothing beyond", {step_number, 4}, {}, {}, only()},
         });
}

// Covers both halves of the drawing: first the point and the calls that prepare for it, then the
// cutting of the length into packets.
TEST(StripActor, DrawsItsStrip) {
    // The 46 is added to z in 16 bits, so 0x7FF0 becomes 0x801E and is stored as a negative half.
    // The three words at 0x1F80010C are then added to what 0x80084470 left: 1, 2 and 0x7FFFFFFF
    // with 10, 20 and -30 give 11, 22 and 0x7FFFFFE1. The length passed on is the 240 at +0xBA.
    play({"stage-d-21",
          0x80136748,
          {self},
          parts
              + Values{{part2.u16(0x2C), {100, 0, 200, 0, 0x7FF0}},
                       {self.s16(0xBA), 240},
                       {mem.s32(0x1F80010C), {10, 20, -30}}}},
         {{"at the point 46 along z from part 2",
           {},
           {0x80084470, sets({mem.s32(0x1F800014), {1, 2, 0x7FFFFFFF}})},
           {{0x8003CCA4, self},
            {0x80084470, 0x1F8000F8, 0x1F8000C0, 0x1F800014},
            {0x80084660, 0x1F8000F8},
            {0x80084690, 0x1F800000},
            {0x801365C4, self, 240}},
           only({{mem.s16(0x1F8000C0), {100, 200, s16(0x801E)}}, {mem.s32(0x1F800014), {11, 22, 0x7FFFFFE1}}})}});

    // The packet and its four vertices lie in the routine's own stack frame of 112 bytes, at 16
    // and 56.
    constexpr Record vertex_block = frame(112) + 56;
    // Vertices are 8 bytes apart with y in the second half; the first two form the upper edge and
    // the last two the lower.
    const auto rows = [&](s32 top, s32 bottom) {
        return with({{vertex_block.s16(2), top},
                     {vertex_block.s16(10), top},
                     {vertex_block.s16(18), bottom},
                     {vertex_block.s16(26), bottom}});
    };
    // The rows are checked at the moment of the call, since every packet reuses the same vertex
    // block and afterwards just the last one would be left to see.
    const auto quad = [&](s32 top, s32 bottom) {
        return Call{resident_8003B320, frame(112) + 16, vertex_block, 32, rows(top, bottom)};
    };
    // A whole packet is 120 long, and the rest is always drawn, even when it is empty: 250 gives
    // 120, 120 and 10, while 240 ends with a packet from 0 to 0. Division rounds toward zero, so
    // -250 makes no whole packet and leaves a rest of -10, drawn from -250 to -240. The width at
    // +0x6C is halved the same way, 41 giving -20 and 20.
    play({"stage-d-21", 0x801365C4, {self, 250}, {{self.u16(0x60), {15, 0x3BBF, 1, 2, 3, 4, 41}}}},
         {
             {"two whole packets and the rest",
              {},
              {},
              {quad(250, 130), quad(130, 10), quad(10, 0)},
              {{frame(112).u8(0x14), {128, 128, 128, 0x2D}},
               {(frame(112) + 16).u16(0x0C), {1, 0x3BBF}},
               {(frame(112) + 16).u16(0x14), {2, 15}},
               {vertex_block.s16(4), -20},
               {vertex_block.s16(12), 20}}},
             {"the set-up length", {a1, 240}, {}, {quad(240, 120), quad(120, 0), quad(0, 0)}, {}},
             {"shorter than a packet", {a1, 100}, {}, {quad(100, 0)}, {}},
             {"a negative length draws only the rest", {a1, -250}, {}, {quad(-250, -240)}, {}},
         });
}

}  // namespace
}  // namespace test
