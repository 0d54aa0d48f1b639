/*
 * Checks a record that waits for a start, ties a tether to a partner record, is launched, bounces
 * and ends along with its tether. Two tests call the tether routines directly; the others enter
 * through the dispatcher, which branches on state, then on sub_state, and at sub_state 10 through
 * a table of step handlers. Progress byte 0x800BFA2C ties the steps to the outside: 15 lets the
 * tether be tied, the record writes 16 once the tether has arrived, and 18 launches it. In the
 * dispatcher tests the tether routines appear only as expected calls, without their effects.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), own = record(1), partner = record(2), partner_part = record(3), tether = record(4);
constexpr Address dispatcher = 0x8011C5FC, start_tether = 0x8011C340, track_tether = 0x8011C4D0;
// spawn_straight_rope (stage F's tethered drop): "tether record returned by func_80118294"
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, resident_800440E4 = 0x800440E4,
                  resident_80040B48 = 0x80040B48, resident_80042728 = 0x80042728, resident_80042310 = 0x80042310,
                  spawn_straight_rope = 0x80118294, resident_80074590 = 0x80074590, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624;
// The vertical speed counts 1/256 of a unit per frame and the y at 0x30 counts 1/65536, which is
// why the expected y moves by speed * 256. The upper half of that y, at 0x32, is the whole units.
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), start_flag = self.u8(0x2B),
                frame_counter = self.s16(0x40), vertical_speed = self.s16(0x4A), progress_800BF8DB = mem.u8(0x800BF8DB),
                progress_800BFA2C = mem.u8(0x800BFA2C), carrier_announcement = mem.u32(0x800BF860);

/// An unturned part record at (x, y, z).
Values unturned(Record part, s32 x, s32 y, s32 z) {
    // In the matrix 4096 stands for 1, so a point given relative to this part is only shifted by
    // the position at 0x2C, not turned.
    return {{part.s16(0x18), {4096, 0, 0, 0, 4096, 0, 0, 0, 4096}}, {part.s32(0x2C), {x, y, z}}};
}

// The partner's position takes two hops, from self to the partner at 0x10 and from there to its
// part at 0xC0. A y of 495 leaves a distance of -1545 between the tether's ends, which 20 does not
// divide, so the rounding shows.
const Values linked =
    unturned(own, 1000, 2000, 3000) + unturned(partner_part, 3000, 495, 3100)
    + Values{
        {self.u32(0xC0), own}, {self.u32(0x14), tether}, {self.u32(0x10), partner}, {partner.u32(0xC0), partner_part}};

// The near end is the own part's position less 160 in y, 2000 - 160 = 1840, and the target is
// (3000 - 160, 495 - 200, 3100) = (2840, 295, 3100). The steps are 1840 / 20 = 92, -1545 / 20 =
// -77.25 cut to -77, and 100 / 20 = 5.
TEST(Tether, StartsAtTheDropAndStepsToThePartner) {
    // With the turned part the offset (-160, 0, 0) becomes (0, -160, 0), while the 200 still comes
    // off y after the turn. The target is then (3000, 135, 3100), so the steps are 2000 / 20 = 100
    // and -1705 / 20 cut to -85.
    play({"stage-f", start_tether, {self}, linked},
         {
             {"both ends at the drop, a twentieth of the way a frame, truncated toward zero",
              {},
              {},
              {},
              only({{tether.s16(0x64), {1000, 1840, 3000}},
                    {tether.s16(0x6C), {1000, 1840, 3000}},
                    {frame_counter, 20},
                    {self.s16(0x4E), {92, -77, 5}}})},
             // The part, the tether and the partner are read once each, before the first store.
             {.name = "the links are read once, first",
              .given = {},
              .accesses = {load(self.u32(0xC0)), load(self.u32(0x14)), load(self.u32(0x10)), etc,
                           store(tether.s16(0x64)), etc, store(tether.s16(0x70)), load(partner.u32(0xC0)),
                           load(partner_part.s32(0x2C)), etc}},
             {"a turned partner part",
              {{partner_part.s16(0x18), {0, 4096, 0, 4096, 0, 0, 0, 0, 4096}}},
              {},
              {},
              {{self.s16(0x4E), {100, -85, 5}}}},
         });
}

// Both ends are worked out afresh from the two parts, so no error builds up from frame to frame.
// Unlike start_tether, this routine reads the partner's part before it stores either end, and it
// leaves that part's address in a0.
TEST(Tether, TracksBothEnds) {
    play(
        {"stage-f", track_tether, {self}, linked},
        {
            {"the partner's end at its part's point (-160, 0, 0), less 200 in y",
             {},
             {},
             {},
             only({{tether.s16(0x64), {1000, 1840, 3000}}, {tether.s16(0x6C), {2840, 295, 3100}}, {a0, partner_part}})},
            // All four links are read before the first store.
            {.name = "the links come first",
             .given = {},
             .accesses = {load(self.u32(0x14)), load(self.u32(0x10)), load(self.u32(0xC0)), load(partner.u32(0xC0)),
                          etc}},
        });
}

// An answer of 1 from resident_80051B70 must change nothing, so that state 0 runs again. Progress
// byte 1 skips the whole wait by setting sub_state 10 at once.
TEST(TetheredDrop, SetUpFollowsProgressByte8DB) {
    play({"stage-f", dispatcher, {self}},
         {
             {"resident_80051B70 keeps it in state 0",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 54}},
              only()},
             {"fresh",
              {start_flag, 9},
              {},
              {resident_80051B70},
              only({{state, 1}, {self.u8(0), 1}, {start_flag, 0}, {self.u16(0x80), {240, 480, 100, 200}}})},
             {"gone", {progress_800BF8DB, 0xFF}, {}, {resident_80051B70}, only({state, 3})},
             {"allowed before",
              {progress_800BF8DB, 1},
              {},
              {resident_80051B70},
              only({{state, 1}, {sub_state, 10}, {step, 0}})},
         });
}

// Sub-state 1 ends when resident_80042728 answers or when the counter reaches 200, and both ways
// out call resident_80042310. The counter is given as 55, so the start has to clear it for the
// wait to last its full length. The tail calls resident_800517F8 in the case that sets self.u8(1).
TEST(TetheredDrop, WaitsForItsStart) {
    play({"stage-f", dispatcher, {self}, {{state, 1}, {frame_counter, 55}}},
         {
             {"the start flag wins over progress byte 0x800BF8DB",
              {{start_flag, 1}, {progress_800BF8DB, 1}},
              {},
              {resident_8007778C, {resident_800440E4, 0x800E7E80, 193, 4}, {resident_80040B48, 39}},
              only({{start_flag, 0}, {self.u8(0), 2}, {frame_counter, 0}, {sub_state, 1}})},
             {"progress byte 0x800BF8DB lets it go",
              {progress_800BF8DB, 1},
              {},
              {resident_8007778C},
              only({{self.u8(0), 2}, {sub_state, 10}})},
             {"nothing yet", {}, {}, {resident_8007778C}, only()},
             {"the resident side answers",
              {sub_state, 1},
              {resident_80042728, 1},
              {resident_8007778C, resident_80042728, resident_80042310},
              only({{sub_state, 10}, {step, 0}})},
             {"the wait counts",
              {{sub_state, 1}, {frame_counter, 198}},
              {},
              {resident_8007778C, resident_80042728},
              only({frame_counter, 199})},
             {"and ends at 200",
              {{sub_state, 1}, {frame_counter, 199}},
              {},
              {resident_8007778C, resident_80042728, resident_80042310},
              only({{frame_counter, 200}, {sub_state, 10}})},
             {"another sub-state runs only the common tail",
              {{sub_state, 2}, {self.u8(1), 1}},
              {},
              {resident_8007778C, {resident_800517F8, self}},
              only()},
             {"no step beyond the table", {{sub_state, 10}, {step, 5}}, {}, {resident_8007778C}, only()},
             {"ended: handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"halted", {state, 2}, {}, {}, only()},
         });
}

// Step handlers are reached through this table, indexed by step, so a case that runs one must
// supply it. With five entries the last valid step is 4.
const Values steps{{mem.u32(0x80109758), {0x8011C7FC, 0x8011C850, 0x8011C8CC, 0x8011C92C, 0x8011CA28}}};
const Values releasing = steps + Values{{state, 1}, {sub_state, 10}, {self.u32(0x14), tether}};

// The partner must be stored at self + 0x10 before spawn_straight_rope runs, which the with() on
// that call checks. Unless both partner and tether are nonzero, step stays 0 and the next frame
// makes the attempt again.
TEST(TetheredDrop, TiesItsTether) {
    // The far end moves in 16 bits, so 0x7FFF + 5 becomes -0x7FFC. The frame that brings the
    // counter to 0 moves nothing: 20 frames make 19 moves, and track_tether in step 2 then sets
    // the end on the partner's point, taking up the last move and the fractions cut off.
    play({"stage-f",
          dispatcher,
          {self},
          releasing + Values{{progress_800BFA2C, 15}, {carrier_announcement, partner}},
          {{spawn_straight_rope, tether}}},
         {
             {"attached",
              {},
              {},
              {resident_8007778C, {spawn_straight_rope, self, with({self.u32(0x10), partner})}, {start_tether, self}},
              only({{self.u32(0x10), partner}, {tether.u16(0x60), 1}, {step, 1}})},
             {"no partner: asked again next frame",
              {carrier_announcement, 0},
              {},
              {resident_8007778C, spawn_straight_rope},
              only({self.u32(0x10), 0})},
             {"no tether",
              {},
              {spawn_straight_rope, 0},
              {resident_8007778C, spawn_straight_rope},
              only({{self.u32(0x10), partner}, {self.u32(0x14), 0}})},
             {"not yet allowed", {progress_800BFA2C, 14}, {}, {resident_8007778C}, only()},
             {"extending",
              {{step, 1}, {frame_counter, 20}, {self.s16(0x4E), {3, -4, 5}}, {tether.s16(0x6C), {10, 10, 0x7FFF}}},
              {},
              {resident_8007778C},
              only({{frame_counter, 19}, {tether.s16(0x6C), {13, 6, -0x7FFC}}})},
             {"arrived on the 20th frame",
              {{step, 1}, {frame_counter, 1}, {self.s16(0x4E), {3, -4, 5}}},
              {},
              {resident_8007778C},
              only({{frame_counter, 0}, {progress_800BFA2C, 16}, {step, 2}})},
             {"held", {step, 2}, {}, {resident_8007778C, {track_tether, self}}, only()},
             {"launched",
              {{step, 2}, {progress_800BFA2C, 18}},
              {},
              {resident_8007778C, track_tether, {resident_80074590, 140, 3, 0}, {resident_80074590, 132, 8, 0}},
              only({{self.u16(0x56), 3072},
                    {self.u16(0x58), 4096},
                    {vertical_speed, -10240},
                    {self.u16(0x50), 640},
                    {step, 3}})},
         });
}

// A flight frame takes 16 from 0x36, 32 from 0x58 and adds 640 to the speed, each held at a limit:
// 14310 - 16 = 14294 is raised to 14300, 3080 - 32 = 3048 to 3072, and 14000 + 640 = 14640 is
// lowered to 14336.
TEST(TetheredDrop, FliesBouncesAndDrifts) {
    const Values flying = releasing
                          + Values{{step, 3},
                                   {self.u16(0x50), 640},
                                   {self.s16(0x36), 15000},
                                   {self.s16(0x58), 4000},
                                   {self.s32(0x30), -2799 * 65536}};
    // A bounce needs a new speed above 0 and a y of at least -2799 in whole units. From -639 the
    // speed becomes 1 and y gains 256; only the upper half is then set to -2800, so the 256
    // remains in the lower half. From -640 the speed is exactly 0 and the flight goes on.
    play({"stage-f", dispatcher, {self}, flying},
         {
             {"a flight step",
              {vertical_speed, -10240},
              {},
              {resident_8007778C, track_tether},
              only({{self.s16(0x36), 14984},
                    {self.s16(0x58), 3968},
                    {vertical_speed, -9600},
                    {self.s32(0x30), -2799 * 65536 - 9600 * 256}})},
             {"the limits",
              {{vertical_speed, 14000},
               {self.s16(0x36), 14310},
               {self.s16(0x58), 3080},
               {self.s32(0x30), -5000 * 65536}},
              {},
              {resident_8007778C, track_tether},
              only({{self.s16(0x36), 14300},
                    {self.s16(0x58), 3072},
                    {vertical_speed, 14336},
                    {self.s32(0x30), -5000 * 65536 + 14336 * 256}})},
             // The speed is read before the acceleration added to it.
             {.name = "the speed before the acceleration",
              .given = {vertical_speed, -10240},
              .accesses = {etc, load(vertical_speed, -10240), load(self.u16(0x50), 640), store(vertical_speed, -9600),
                           etc}},
             {"bounce",
              {vertical_speed, -639},
              {},
              {resident_8007778C, track_tether, {resident_80074590, 132, 8, 0}},
              {{frame_counter, 0},
               {vertical_speed, -6144},
               {self.s16(0x58), 3072},
               {self.s16(0x32), -2800},
               {self.u16(0x30), 256},
               {self.s16(0x36), 14300},
               {step, 4}}},
             {"not while the speed is 0", {vertical_speed, -640}, {}, {resident_8007778C, track_tether}, {{step, 3}}},
             {"not while y is below -2799",
              {{vertical_speed, -639}, {self.s32(0x30), -2800 * 65536}},
              {},
              {resident_8007778C, track_tether},
              {{step, 3}}},
         });
}

// A drift frame adds 8 to 0x56, 16 to 0x2E, 640 to the speed and 64 to the own part's 0xA, where
// 0xFFF0 wraps to 0x0030. The counter, cleared by the bounce, stops at 15, which keeps the last
// call of resident_80074590 from repeating. At the end both the record and its tether get 3 in
// byte 4.
TEST(TetheredDrop, DriftsAndEndsWithItsTether) {
    const Values drifting = releasing
                            + Values{{step, 4},
                                     {self.u32(0xC0), own},
                                     {self.u16(0x50), 640},
                                     {vertical_speed, 100},
                                     {self.s32(0x30), -3000 * 65536},
                                     {frame_counter, 14},
                                     {self.s16(0x2E), 50},
                                     {self.u16(0x56), 3072},
                                     {own.u16(0xA), 0xFFF0}};
    play({"stage-f", dispatcher, {self}, drifting},
         {
             {"drifting, with the last call of resident_80074590 on the 15th frame",
              {},
              {},
              {resident_8007778C, track_tether, {resident_80074590, 132, 8, 0}},
              only({{self.u16(0x56), 3080},
                    {own.u16(0xA), 0x0030},
                    {vertical_speed, 740},
                    {self.s16(0x2E), 66},
                    {self.s32(0x30), -3000 * 65536 + 740 * 256},
                    {frame_counter, 15}})},
             // The new speed is tested as stored; the y step reads it once more.
             {.name = "the drift's reads",
              .given = {},
              .accesses = {etc, load(vertical_speed, 100), load(self.u16(0x50), 640), store(vertical_speed, 740),
                           load(self.s16(0x2E), 50), store(self.s16(0x2E), 66), load(vertical_speed, 740),
                           load(self.s32(0x30)), store(self.s32(0x30)), etc}},
             {"the count stays at 15",
              {frame_counter, 15},
              {},
              {resident_8007778C, track_tether},
              {{frame_counter, 15}}},
             {"a y of -1999 or more ends it",
              {{frame_counter, 15}, {self.s32(0x30), -1999 * 65536}},
              {},
              {resident_8007778C, track_tether},
              {{state, 3}, {tether.u8(4), 3}}},
         });
}

}  // namespace
}  // namespace test
