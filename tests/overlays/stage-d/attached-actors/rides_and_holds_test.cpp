/*
 * Checks how an actor attached to an anchor rides along a segment, swings or is held, and how it
 * is let go, by running routines of the stage-d-09 overlay at fixed addresses. A table row gives
 * starting memory and the answers of called routines, then lists the calls, the memory left behind
 * and, in some rows, the return value. The two ride routines turn flag bits into a state change
 * and a 0, 1 or 2 for a step routine, then ask resident_80055824 whether to release. The hold
 * routines choose between swinging and a fixed hold by bytes of the anchor.
 */
#include "tests/overlays/stage-d/attached-actors/attached.h"

namespace test::attached {
namespace {

// place_relative_to_parent (stage D): "the anchored placement"
constexpr Address attach_to_segment = 0x80110584, resident_80055824 = 0x80055824, place_relative_to_parent = 0x8010B42C,
                  resident_80049280 = 0x80049280;
// cross and copied_angle are two names for one field, self +0x142: the segment step derives it
// from the parent's angle, and the end of a hold copies a value from 0x1F8001A2 into it. hold_mark
// is +0x29 of the anchor, not to be confused with self +0x29, which the end of a hold sets to 1.
constexpr Place speed = self.s16(0x44), cross = self.u16(0x142), attach_state = self.u8(0x164),
                hold_mark = anchor.u8(0x29), state_byte_07 = self.u8(7), angle = parent.u16(0xC),
                copied_angle = self.u16(0x142);

// A list in braces fills consecutive elements, so byte 5 becomes 4 and byte 6 becomes 2. Byte 6 is
// the sub-state that 0x8010AECC tests on entry, and at 2 that routine does nothing, so a released
// actor does not ride on.
const Values released{{self.u8(5), {4, 2}}, {attach_state, 0},   {link, 0},          {state_byte_07, 0},
                      {self.u16(0x58), 0},  {self.u16(0x40), 8}, {self.u8(0x149), 3}};
// The state change to 20 comes last, and its answer becomes the ride's return value: the first
// ride's released row answers 5 there and expects 5 back.
const Calls releasing{
    {resident_80074590, 29, 0, 0}, {0x80055E28, self, 0}, {resident_object_change_state, self, 20, 0}};

TEST(Segment, MovesAlongItAndDetaches) {
    // Position +0x30 keeps its whole part in the upper 16 bits, so 2010 * 65536 stands for 2010.
    // The six different bytes at 0x800A4708 make the chosen entry visible in the speed: the third
    // gives 3 * 256 = 768, the sixth 6 * 256 = 1536.
    const Values given{attached(),           {mem.u8(0x800A4708), {1, 2, 3, 4, 5, 6}}, {self.s16(0x4A), 2},
                       {self.s16(0x4C), -1}, {self.s32(0x30), 2010 * 65536},           {anchor.s16(0x80), 100},
                       {self.u8(0x164), 6}};
    // Up to a parent angle of 2048 the step takes a quarter turn (1024) off, beyond it adds one,
    // and the result wraps at 4096: 2048 gives 1024, 0 gives 3072, 2049 gives 3073 and 4095 gives
    // 1023. The cosine gets the angle less 1024 either way. The speed moves the position by speed
    // times slope, here 768 * 2, and a start at 1990 is raised to 2000 before attach_to_segment
    // sees it. When that call answers 0, the link, the attach state and the speed are cleared and
    // the step returns 0.
    play({"stage-d-09", 0x8010B07C, {self, 2}, given, {{attach_to_segment, 1}}},
         {
             {"angle 2048",
              {angle, 2048},
              {},
              {{0x800552B8, self},
               {resident_cos, 1024},
               {resident_sin, 2048},
               {0x80024AF0, self},
               {attach_to_segment, self, anchor, parent, with({self.s32(0x30), 2010 * 65536 + 768 * 2})}},
              {{cross, 1024}, {speed, 768}, {y, 2040}, {z, 3100}},
              1},
             {"past half a turn",
              {{angle, 2049}, {side, 1}, {self.u8(0x165), 1}},
              {},
              {etc, {resident_cos, 2049 - 1024}, etc},
              {{cross, 3073}, {speed, -1536}}},
             {"side byte 2", {{angle, 4095}, {side, 2}}, {}, {etc, {resident_cos, 3071}, etc}, {{cross, 1023}}},
             {"kept off the lower end",
              {{angle, 0}, {self.s32(0x30), 1990 * 65536}},
              {},
              {etc, {attach_to_segment, with({y, 2000})}},
              {{cross, 3072}}},
             {"detaches",
              {angle, 1},
              {{attach_to_segment, 0}, {resident_80056D44, 7}},
              {etc, attach_to_segment, {resident_80056D44, self, 0}},
              {{attach_state, 0}, {link, 0}, {speed, 0}, {y, 2010 + 16}},
              0},
         });
}

// The segment step reads the parent's angle and the speed once each, and dy from the parent's y before the sine.
TEST(Segment, ReadsInTheOrderOfItsSteps) {
    const Place slope_y = self.s16(0x4A), slope_z = self.s16(0x4C);
    // A single table byte is given here, the one at 0x800A470A, so the stored 768 also proves
    // which entry was read.
    play({"stage-d-09", 0x8010B07C, {self, 2}, {attached(), {mem.u8(0x800A470A), 3}}, {{attach_to_segment, 1}}},
         {{.name = "angle 2048",
           .given = {angle, 2048},
           .accesses = {etc,
                        load(angle),
                        store(cross, 1024),
                        load(side),
                        load(speed),
                        store(speed, 768),
                        0x800552B8,
                        resident_cos,
                        load(z),
                        store(z),
                        load(speed),
                        load(slope_z),
                        load(self.s32(0x34)),
                        store(self.s32(0x34)),
                        load(slope_y),
                        load(self.s32(0x30)),
                        store(self.s32(0x30)),
                        load(y),
                        load(parent.u16(0x30)),
                        load(angle),
                        resident_sin,
                        load(anchor.s16(0x80)),
                        etc}}});
}

// Both rides read the flag bits once for their two tests, and the anchor's ride its sub-state once.
TEST(Ride, ReadsTheFlagBitsOnce) {
    // Bit 0x10 is tested first, so a value of 0x40 goes through both tests. A second load of the
    // flag bits would appear before the call that changes the state.
    play({"stage-d-09", 0x8010C780, {self}, attached(), {{0x8010B07C, 1}, {resident_80055824, 0}}},
         {{.name = "bit 0x40",
           .given = {flag_bits, 0x40},
           .accesses = {
               save(s0), save(s1), save(ra), load(flag_bits), {resident_object_change_state, self, 67, 0}, etc}}});
    // The pacing counter is set to 1 so that the paced call to resident_80074590 is skipped and
    // the state change follows the loads directly.
    play({"stage-d-09", 0x8010AECC, {self}, attached(), {{0x8006271C, 1}, {resident_80055824, 0}}},
         {{.name = "bit 0x40",
           .given = {{self.u8(6), 1}, {flag_bits, 0x40}, {pacing_counter, 1}},
           .accesses = {save(s0),
                        save(s1),
                        save(ra),
                        load(self.u8(6)),
                        load(flag_bits),
                        load(pacing_counter),
                        {resident_object_change_state, self, 67, 0},
                        etc}}});
}

TEST(Ride, ChangesStateByTheFlagBitsAndIsReleased) {
    // With both bits set (0x50), 0x10 wins: state 65 and argument 0, where 0x40 alone gives 67 and
    // 1, and neither gives 2 with no state change. An answer of 0 from the segment step ends the
    // ride at once, without asking resident_80055824. An answer of 1 from resident_80055824
    // releases the actor and also zeroes the speed.
    play({"stage-d-09", 0x8010C780, {self}, attached(), {{0x8010B07C, 1}, {resident_80055824, 0}}},
         {
             {"bit 0x10",
              {flag_bits, 0x50},
              {},
              {{resident_object_change_state, self, 65, 0},
               {resident_80076D68, self},
               {0x8010B07C, self, 0},
               resident_80055824},
              only()},
             {"bit 0x40",
              {flag_bits, 0x40},
              {},
              {{resident_object_change_state, self, 67, 0},
               resident_80076D68,
               {0x8010B07C, self, 1},
               resident_80055824}},
             {"neither", {}, {}, {{0x8010B07C, self, 2}, resident_80055824}},
             {"off the segment", {}, {{0x8010B07C, 0}}, {{0x8010B07C, self, 2}}},
             {"released",
              {{speed, 9}, {self.u8(0x14A), 1}},
              {{resident_80055824, 1}, {resident_object_change_state, 5}},
              {0x8010B07C, resident_80055824, releasing},
              only({released, {speed, 0}}),
              5},
         });
    // Sub-state 0 sets up and then goes straight on to the step in the same call, with argument 2.
    // Unlike the other ride, a release here leaves the speed at +0x44 as it was and writes 2, not
    // 3, to +0x149.
    play({"stage-d-09", 0x8010AECC, {self}, attached(), {{0x8006271C, 1}, {resident_80055824, 0}}},
         {
             {"sets up",
              {},
              {},
              {{0x80054198, self},
               {resident_object_change_state, self, 64, 0},
               resident_80076D68,
               {resident_object_change_state, self, 64, 4},
               {0x8006271C, self, 2},
               resident_80055824},
              only({{state_byte_07, 0}, {self.u8(6), 1}})},
             {"bit 0x10, paced",
              {{self.u8(6), 1}, {flag_bits, 0x10}},
              {},
              {{resident_80074590, 151, 0, -30},
               {resident_object_change_state, self, 65, 0},
               resident_80076D68,
               {0x8006271C, self, 0},
               resident_80055824},
              only()},
             {"bit 0x40, unpaced",
              {{self.u8(6), 1}, {flag_bits, 0x40}, {pacing_counter, 1}},
              {},
              {{resident_object_change_state, self, 67, 0},
               resident_80076D68,
               {0x8006271C, self, 1},
               resident_80055824}},
             {"entry sub-state 2", {self.u8(6), 2}, {}, {}, only()},
             {"released, +0x44 kept",
              {{self.u8(6), 1}, {speed, 9}},
              {{resident_80055824, 1}},
              {resident_80076D68, resident_object_change_state, 0x8006271C, resident_80055824, releasing},
              only({released, {self.u8(0x149), 2}})},
         });
}

TEST(Hold, SwingsOrHoldsByTheAnchorsKind) {
    // Mode 4 and kind 8 on the anchor select the fixed hold. The mask at 0x1F800172 starts at 0 so
    // that low flag bits have no effect until a row sets it.
    const Values kind_8_hold{attached(),           {anchor.u8(0xC), 4},     {anchor.u8(2), 8}, {self.s16(0x152), 0x10},
                             {self.s16(0x62), 33}, {mem.u16(0x1F800172), 0}};
    const Calls holding{{0x800635D4, self, 1}, resident_80076D68};
    // The value at +0x152 reaches the anchor negated: 0x10 becomes 0xFFF0. A flag hit, either 0x40
    // or a bit shared with the mask, returns that bit and skips resident_80049280, while +0x169
    // suppresses the hit. An answer of -1 from resident_80049280 ends the hold, and the mark on
    // the anchor goes back to 0.
    const Rows rows{
        {"kind-8 hold",
         {},
         {},
         {holding, {place_relative_to_parent, self, anchor}, {resident_80049280, self, 0, 33}},
         only({{hold_mark, 1}, {anchor.u16(0x60), 0xFFF0}}),
         0},
        {"placed while the flag test fires",
         {{flag_bits, 0x40}, {self.s16(0x58), 5}},
         {},
         {holding, {place_relative_to_parent, self, anchor, with({self.s16(0x58), 0})}},
         {},
         0x40},
        {"by the mask", {{flag_bits, 1}, {mem.u16(0x1F800172), 1}}, {}, {holding, place_relative_to_parent}, {}, 1},
        {"not while +0x169 is set",
         {{flag_bits, 0x10}, {self.u8(0x169), 1}},
         {},
         {holding, place_relative_to_parent, resident_80049280},
         {},
         0},
        {"the hold ends: released",
         {{mem.u16(0x1F8001A6), 0x300}, {mem.u16(0x1F8001A2), 0x44}, {self.u8(5), {1, 2, 3}}},
         {{resident_80049280, -1}},
         {holding,
          place_relative_to_parent,
          resident_80049280,
          {0x80049674, self},
          {0x80054198, self},
          {resident_object_change_state, self, 2, 4}},
         {{self.u8(0x29), 1},
          {self.u16(0x6A), 0x300},
          {copied_angle, 0x44},
          {hold_mark, 0},
          {attach_state, 0},
          {link, 0},
          {self.u8(5), {0, 0, 0}}},
         0},
    };
    play({"stage-d-09", 0x8010B600, {self}, kind_8_hold}, rows);
    // This routine is handed the anchor as an argument. The later entry overrides kind 8 with 0,
    // and the same rows still hold, so it does not depend on the kind byte.
    play({"stage-d-09", 0x8010C8E4, {self, anchor}, {kind_8_hold, {anchor.u8(2), 0}}}, rows);
    // Mode is a gate for both kinds: 5 leaves everything alone, as does kind 7. Kind 5 hands over
    // to the swing routine and passes its answer, 6, back to the caller.
    play({"stage-d-09", 0x8010B600, {self}, kind_8_hold},
         {
             {"another mode", {anchor.u8(0xC), 5}, {}, {}, only(), 0},
             {"another kind", {anchor.u8(2), 7}, {}, {}, only(), 0},
             {"swings", {anchor.u8(2), 5}, {{0x8010B29C, 6}}, {{0x8010B29C, self, anchor}}, only(), 6},
         });
}

TEST(Hold, SwingsOnAnArm) {
    const Values swinging{attached(), {self.s16(0x64), 100}, {self.s16(0x58), 1024}, {z, 77}};
    // A flag hit places the actor directly, with y at 2140, and returns the bit. Otherwise the
    // angle at +0x58 swings it: at 1024, a quarter turn, the length of 100 at +0x64 comes off x
    // instead of adding to y, which gives 1040 and 2040. With +0x169 set, bit 0x10 is ignored and
    // the arm is used.
    play({"stage-d-09", 0x8010B29C, {self, anchor}, swinging},
         {
             {"direct placement",
              {flag_bits, 0x10},
              {},
              {{0x800635D4, self, 1}, resident_80076D68},
              only({{hold_mark, 2}, {x, 1100}, {y, 100 + 2000 + 40}}),
              0x10},
             {"on the arm",
              {},
              {},
              {{0x800635D4, self, 1},
               resident_80076D68,
               {resident_sin, 1024},
               {resident_sin, 0},
               {resident_cos, 0},
               {resident_sin, 0},
               {resident_cos, 1024}},
              only({{hold_mark, 2}, {x, 1000 + 100 + 40 - 100}, {y, 2040}, {z, 77}}),
              0},
             {"on the arm while +0x169 is set",
              {{flag_bits, 0x10}, {self.u8(0x169), 1}},
              {},
              {etc, {resident_cos, 1024}},
              {},
              0},
         });
}

}  // namespace
}  // namespace test::attached
