// The scripted event object's life: the set-up and its form table, the single sequence, and the running frame.
#include "tests/support/machine.h"

namespace test {
namespace {

// Record 0 is the object under test, and each Place is a field of it or of global memory, so a row
// can give a value beforehand and name the one expected afterwards. Both tests enter at
// 0x80121FF4, where life chooses between the set-up at 0 and the frame at 1.
constexpr Record self = record(0);
constexpr Place life = self.u8(4), variant = self.u8(3), form = self.u8(5), sub_state = self.u8(6),
                trigger = self.u8(0x2B), status = self.u8(0x70), byte_01 = self.u8(1);
constexpr Place challenge_state = mem.u8(0x800BF9C3), byte_92D = mem.u8(0x800BF92D), byte_92E = mem.u8(0x800BF92E),
                byte_92F = mem.u8(0x800BF92F), counter = mem.u8(0x800BF9CA), countdown = mem.u32(0x800BF858),
                byte_A11 = mem.u8(0x800BFA11);
constexpr Address resident_800519E0 = 0x800519E0, resident_80041194 = 0x80041194, resident_80077C40 = 0x80077C40,
                  resident_8007778C = 0x8007778C, drive_form = 0x80121BA0, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624;
constexpr u32 data = 0x80140F7C;

// What the set-up leaves for variants 0, 1 and 2 alike. The 0x1234 at +0x3C is the word that the
// test puts at 0x800ECF90, and life 1 makes the next call run the frame instead of setting up
// again.
const Values common{{self.u16(0x86), 256}, {self.u8(0x0B), 15}, {self.u8(0), 9},          {self.u16(0x84), 128},
                    {trigger, 0},          {self.u8(0x29), 0},  {self.u32(0x3C), 0x1234}, {life, 1}};
// Variants 0 and 1 get this pair, variant 2 does not, and the challenge replaces it with 64 and
// 128.
const Values halves_80_82{{self.u16(0x80), 100}, {self.u16(0x82), 200}};

// Builds a row for variant 1 in which only the picked form differs, while the calls and the other
// results stay the same. Forms 4 and 6 have rows of their own, since they also write a position.
Row formed(const char* name, Values given, int picked) {
    return {name,
            Values{{variant, 1}} + given,
            {},
            {resident_800519E0, {resident_80077C40, self, data, 1}},
            only(common + halves_80_82 + Values{{form, picked}})};
}

TEST(ScriptedEventObject, SetsUpItsVariant) {
    // The record starts filled with 0xEE, so a zero such as the trigger has to be written by the
    // set-up. A nonzero answer from resident_800519E0 ends it with nothing stored, and life stays
    // 0. With 0x800BF92E at 255, a 0x800BF92F that is not given, 4 or 255 picks form 7, 3 or 9.
    // With challenge state 1, counter 2, 3 or 9 picks form 5, 1 or 8, and 0x800BF92F at 255 turns
    // that 8 into 10.
    play({"stage-z-01",
          0x80121FF4,
          {self},
          {fill(self, 0x100, 0xEE), {life, 0}, {mem.u32(0x800ECF90), 0x1234}, {mem.u32(0x800ECFB8), 0x5678}}},
         {{"resident_800519E0 answering nonzero",
           {},
           {resident_800519E0, 1},
           {{resident_800519E0, self, 15, 0x5678, 0x8013B534}},
           only()},
          {"with the other set-up table",
           {{variant, 2}, {mem.u16(0x800BFE56), 0x20}},
           {},
           {{resident_800519E0, self, 15, 0x5678, 0x8013B894}},
           only(common)},
          {"single sequence",
           {variant, 0},
           {},
           {resident_800519E0, {resident_80077C40, self, data, 6}},
           only(common + halves_80_82)},
          {"the challenge",
           {{variant, 1}, {challenge_state, 0x81}, {byte_92E, 255}},
           {},
           {resident_800519E0,
            {resident_80041194, self, 128, 0, 0, with({countdown, 2700})},
            {resident_80077C40, self, data, 1}},
           only(common
                + Values{{countdown, 2700},
                         {form, 4},
                         {self.s16(0x2E), 14976},
                         {self.s16(0x32), -11404},
                         {self.s16(0x36), 16848},
                         {self.u8(0x2A), 0},
                         {self.u16(0x80), 64},
                         {self.u16(0x82), 128}})},
          {"form 6, with its position",
           {{variant, 1}, {byte_92D, 255}},
           {},
           {resident_800519E0, {resident_80077C40, self, data, 20, with({form, 6})}},
           only(common + halves_80_82
                + Values{{form, 6}, {self.s16(0x2E), 15200}, {self.s16(0x32), -11378}, {self.s16(0x36), 18130}})},
          formed("form 7", {{byte_92E, 255}}, 7),
          formed("form 9", {{byte_92E, 255}, {byte_92F, 255}}, 9),
          formed("0x800BF92E at 255, other 0x800BF92F", {{byte_92E, 255}, {byte_92F, 4}}, 3),
          formed("form 0", {}, 0),
          formed("byte 0x800BF92D not 255", {byte_92D, 1}, 3),
          formed("counter at 2", {{challenge_state, 1}, {counter, 2}}, 5),
          formed("counter at 9", {{challenge_state, 1}, {counter, 9}}, 8),
          formed("counter at 9, 0x800BF92F at 255", {{challenge_state, 1}, {counter, 9}, {byte_92F, 255}}, 10),
          formed("counter at 3", {{challenge_state, 1}, {counter, 3}}, 1),
          formed("challenge state 2", {challenge_state, 2}, 2),
          formed("from 2, 0x800BF92F at 255", {{challenge_state, 127}, {byte_92F, 255}}, 11)});
}

TEST(ScriptedEventObject, RunsItsFrame) {
    // These two calls close the frame of variant 1 when byte +0x01 is set, in this order and after
    // drive_form.
    const Calls byte_01_end{{resident_8004190C, self}, {resident_800518FC, self}};
    // The trigger byte lasts for one frame: drive_form still sees 3, and life state 1 leaves 0,
    // while life states 2 to 4 do not touch it. Variant 0 starts on trigger 3 but not on 2, sets
    // its table with status 1, and ends once status reads 255. Sub_state moves on before the
    // resident call of the step, and the end sets life 3, which leads to resident_8007A624 on the
    // next frame.
    play({"stage-z-01", 0x80121FF4, {self}, {{life, 1}, {trigger, 3}}},
         {{"forms", {variant, 1}, {}, {resident_8007778C, {drive_form, self, with({trigger, 3})}}, only({trigger, 0})},
          {"forms, byte +0x01 set",
           {{variant, 1}, {byte_01, 1}},
           {},
           Calls{resident_8007778C, drive_form} + byte_01_end,
           only({trigger, 0})},
          {"other variant", {variant, 2}, {}, {resident_8007778C}, only({trigger, 0})},
          {"triggered",
           {variant, 0},
           {},
           {resident_8007778C, {resident_80042354, 1, 3, with({{sub_state, 1}, {byte_A11, 1}})}},
           only({{sub_state, 1}, {byte_A11, 1}, {trigger, 0}})},
          {"not triggered", {{variant, 0}, {trigger, 2}}, {}, {resident_8007778C}, only({trigger, 0})},
          {"set up",
           {{variant, 0}, {sub_state, 1}},
           {},
           {resident_8007778C, {resident_object_set_state_table, self, data, 0x8013E798, with({sub_state, 2})}},
           only({{sub_state, 2}, {status, 1}, {trigger, 0}})},
          {"playing",
           {{variant, 0}, {sub_state, 2}, {status, 0}},
           {},
           {resident_8007778C, {resident_80041098, self}},
           only({trigger, 0})},
          {"played",
           {{variant, 0}, {sub_state, 2}, {status, 255}},
           {},
           {resident_8007778C, resident_80041098, {resident_80042310, with({sub_state, 3})}},
           only({{sub_state, 3}, {life, 3}, {trigger, 0}})},
          {"beyond its sub-states", {{variant, 0}, {sub_state, 3}}, {}, {resident_8007778C}, only({trigger, 0})},
          {"life state 2", {life, 2}, {}, {}, only()},
          {"life state 3", {life, 3}, {}, {{resident_8007A624, self}}, only()},
          {"life state 4", {life, 4}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
