/*
 * Checks routines of the stage D overlays that compare positions and progress bytes and then store
 * bytes, clamp a coordinate or start a trigger. A scene sets up values for which the routine acts,
 * and the rows change one or a few of them to find the edge where it stops; rows without an effect
 * carry an empty `only()`. The byte 0x800BF817 chooses the branch in the area trigger, the floor
 * clamp and the z bounds of the main actor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_record{0x800E7E80};
constexpr Place progress_800BF871 = mem.u8(0x800BF871), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817), object_gate_byte = mem.u8(0x1F800137),
                ref_z = mem.s16(0x1F800164);
constexpr Address resident_80022C78 = 0x80022C78;

TEST(Byte871Choice, BySelectorByteAndX) {
    // 0xEE is none of the values 8, 2 and 3 that the rows expect, so a store to the byte shows.
    const Scene scene = {"stage-d-05", 0x80114C6C, {self}, {progress_800BF871, 0xEE}};
    // Selectors 22 and 24 give 8, their neighbours 21 and 25 leave through 0x80114CC8 with the
    // byte untouched, and 34 goes on to x. The -5 row gives 2 only if x is compared as a signed
    // halfword: read unsigned it would be 65531 and give 3. The last row enters at 0x80114CA0,
    // behind the selector tests, so its selector 9 plays no part.
    play(scene,
         {{"selector 22", {self.u8(0x2A), 22}, {}, {}, only({progress_800BF871, 8}), 8},
          {"selector 24", {self.u8(0x2A), 24}, {}, {}, only({progress_800BF871, 8}), 8},
          {.name = "selector 21",
           .given = {self.u8(0x2A), 21},
           .calls = {},
           .holds = only(),
           .result = 34,
           .exit = 0x80114CC8},
          {.name = "selector 25",
           .given = {self.u8(0x2A), 25},
           .calls = {},
           .holds = only(),
           .result = 34,
           .exit = 0x80114CC8},
          {"x below 18259", {{self.u8(0x2A), 34}, {self.s16(0x2E), 18258}}, {}, {}, only({progress_800BF871, 2}), 2},
          {"x at 18259", {{self.u8(0x2A), 34}, {self.s16(0x2E), 18259}}, {}, {}, only({progress_800BF871, 3}), 3},
          {"negative x", {{self.u8(0x2A), 34}, {self.s16(0x2E), -5}}, {}, {}, only({progress_800BF871, 2}), 2},
          {.name = "x alone",
           .given = {{self.u8(0x2A), 9}, {self.s16(0x2E), 20000}},
           .calls = {},
           .holds = only({progress_800BF871, 3}),
           .result = 3,
           .start = 0x80114CA0}});
}

TEST(AreaTrigger, WritesItsValuesInMode2) {
    // y and z stand on the last values that pass: y has to be below -3700, z may be as high as
    // 5200.
    const Values high = {
        {progress_800BF816, 1}, {progress_800BF817, 2}, {self.s16(0x32), -3701}, {self.s16(0x36), 5200}};
    // The 2 at 0x800BF80F has an effect elsewhere: with that value the third trigger of the
    // routine at 0x80116094 does not run.
    const Values written = {{object_gate_byte, 2},
                            {mem.u8(0x800BF80F), 2},
                            {mem.u16(0x800BF83A), 256},
                            {mem.u8(0x800BF839), 1},
                            {mem.u8(0x1F800236), 1}};
    // Four conditions have to hold together. Each row after the first breaks a single one and
    // expects none of the five stores.
    play({"stage-d-12", 0x80114CD0, {self}, high}, {{"in the region", {}, {}, {}, only(written)},
                                                    {"y not below -3700", {self.s16(0x32), -3700}, {}, {}, only()},
                                                    {"z beyond 5200", {self.s16(0x36), 5201}, {}, {}, only()},
                                                    {"mode 1", {progress_800BF817, 1}, {}, {}, only()},
                                                    {"byte 0x800BF816 clear", {progress_800BF816, 0}, {}, {}, only()}});
}

TEST(FloorClamp, HoldsTheRecordAtTheLevel) {
    // The record is held at the level less its +0x62, 1000 - 100 = 900, and y grows downwards, so
    // 950 is too low. The level at 0x800BF812 is the y of the point that condition kind 0 of the
    // spawn list copies to 0x800BF810. The byte 0x800E7FEB is +0x16B of main_record, which mode 2
    // needs at 8.
    const Values floor = {{mem.u16(0x800BF812), 1000},
                          {self.s16(0x62), 100},
                          {self.s16(0x32), 950},
                          {self.s16(0x36), 7000},
                          {mem.u8(0x800E7FEB), 8}};
    // The call goes with the clamp: it is made at y 900, where the value does not change, and not
    // at 899.
    const Call after_clamp = {resident_80022C78, self};
    // Mode 2 also brings z up to 6660: 7000 stays and 10 becomes 6660. Bit 0 of +0x145 stops the
    // clamp and its call but not this z step, so with the bit set in mode 2 z changes and y stays
    // at 950. Modes 0 and 1 clamp, mode 3 does nothing, and +0x16B at 7 turns off both halves of
    // mode 2.
    play({"stage-d-12", 0x80114D48, {self}, floor},
         {{"below the level", {progress_800BF817, 0}, {}, {after_clamp}, only({self.s16(0x32), 900})},
          {"at the level",
           {{progress_800BF817, 1}, {self.s16(0x32), 900}},
           {},
           {after_clamp},
           only({self.s16(0x32), 900})},
          {"above the level", {self.s16(0x32), 899}, {}, {}, only()},
          {"bit 0 of +0x145 set", {self.u8(0x145), 1}, {}, {}, only()},
          {"mode 3", {progress_800BF817, 3}, {}, {}, only()},
          {"mode 2", {progress_800BF817, 2}, {}, {after_clamp}, only({self.s16(0x32), 900})},
          {"mode 2, z raised to 6660",
           {{progress_800BF817, 2}, {self.s16(0x36), 6660}},
           {},
           {after_clamp},
           only({{self.s16(0x36), 6660}, {self.s16(0x32), 900}})},
          {"mode 2, bit 0 of +0x145",
           {{progress_800BF817, 2}, {self.s16(0x36), 10}, {self.u8(0x145), 1}},
           {},
           {},
           only({self.s16(0x36), 6660})},
          {"mode 2, +0x16B not 8", {{progress_800BF817, 2}, {mem.u8(0x800E7FEB), 7}}, {}, {}, only()}});
}

TEST(MainActorTriggers, ByteF817ChoosesTheZBound) {
    // z is a 16.16 fixed-point value: 0x140B8000 is 5131.5, past the upper bound of 5130.
    const Scene scene = {
        "stage-d-12 stage-d-01", 0x80116094, {self}, {{progress_800BF816, 1}, {main_record.s32(0x34), 0x140B8000}}};
    // The bound is compared with the whole part alone. 0x140AFFFF is greater than 0x140A0000 but
    // passes, since its whole part is still 5130, while 0x0225FFFF has the whole part 549 and is
    // raised to 550. A clamp clears the fraction and copies the bound to ref_z; a z within the
    // bound leaves ref_z alone.
    play(scene,
         {{"upper bound", {}, {}, {}, only({{main_record.s32(0x34), 0x140A0000}, {ref_z, 5130}})},
          {"within the upper bound", {main_record.s32(0x34), 0x140AFFFF}, {}, {}, only()},
          {"lower bound",
           {{progress_800BF817, 1}, {main_record.s32(0x34), 0x0225FFFF}},
           {},
           {},
           only({{main_record.s32(0x34), 0x02260000}, {ref_z, 550}})},
          {"within the lower bound", {{progress_800BF817, 1}, {main_record.s32(0x34), 0x02260000}}, {}, {}, only()},
          {"byte 0x800BF817 at 2", {progress_800BF817, 2}, {}, {}, only()}});
}

TEST(MainActorTriggers, RunWhileByteF816IsClear) {
    constexpr Address resident_8005308C = 0x8005308C, resident_object_change_state = 0x80054D14,
                      resident_80042354 = 0x80042354, resident_80070724 = 0x80070724, resident_80040B48 = 0x80040B48;
    constexpr Place progress_800BF9DF = mem.u8(0x800BF9DF), progress_800BF830 = mem.u8(0x800BF830),
                    scratch_1F800230 = mem.u8(0x1F800230);
    // Out of the second and third triggers' way.
    const Values quiet = {{mem.u8(0x800BF8F5), 1}, {mem.u8(0x800BF8B6), 1}, {progress_800BF830, 0xFF}};
    // Bytes 4 to 6 of the main actor go with the call of resident_object_change_state: with +0x164
    // set, both drop out and the other two stores remain.
    const Values started = {{main_record.u8(4), 4},
                            {main_record.u8(5), 33},
                            {main_record.u8(6), 0},
                            {progress_800BF9DF, 1},
                            {scratch_1F800230, 1}};
    // 0x800BF9D2 at 0 or 0xFF lets the routine ask resident_8005308C; at 3 it does not even ask.
    // With object_gate_byte set as the trigger fires, 0x800BF9DF becomes 0x01 + 0x40 = 0x41. The
    // last row meets bit 0x40 with the gate clear: the byte drops to 0, 0x1F800230 is set and
    // nothing is called.
    play({"stage-d-12", 0x80116094, {self}, quiet, {resident_8005308C, 1}},
         {{"first trigger",
           {},
           {},
           {{resident_8005308C},
            {resident_object_change_state, main_record, 2, 6},
            {resident_80042354, 1, 3},
            {resident_80070724, 14, 4, 25}},
           only(started)},
          {"with the main actor's +0x164 set",
           {main_record.u8(0x164), 1},
           {},
           {{resident_8005308C}, {resident_80042354, 1, 3}, {resident_80070724, 14, 4, 25}},
           only({{progress_800BF9DF, 1}, {scratch_1F800230, 1}})},
          {"object_gate_byte set", {object_gate_byte, 1}, {}, {etc}, only({started, {progress_800BF9DF, 0x41}})},
          {.name = "resident_8005308C answers 0",
           .given = {mem.u8(0x800BF9D2), 0xFF},
           .answers = {resident_8005308C, 0},
           .calls = {{resident_8005308C}},
           .holds = only(),
           // the byte 0x800BF9D2 is read once for both of its values
           .accesses = {etc, load(progress_800BF9DF), load(mem.u8(0x800BF9D2)), resident_8005308C, etc}},
          {"0x800BF9D2 neither 0 nor 0xFF", {mem.u8(0x800BF9D2), 3}, {}, {}, only()},
          {"bit 0x40 left from the first trigger",
           {progress_800BF9DF, 0x40},
           {},
           {},
           only({{progress_800BF9DF, 0}, {scratch_1F800230, 1}})}});
    // 0x800BF9DF stands at 1, the value that the first trigger leaves behind.
    const Values second = {{mem.u8(0x800BF9DF), 1},
                           {mem.u8(0x800BF8B6), 1},
                           {main_record.u8(0x2A), 31},
                           {main_record.s16(0x36), 6000},
                           {main_record.s16(0x32), -4000}};
    // What separates the first two rows is 0x800BF830: at 0xFF the trigger fires, and without it
    // the same question is asked but z is moved from 6000 to 6860. Outside the region, at z 6861
    // or y -3999, resident_8005308C is not asked at all.
    play({"stage-d-12", 0x80116094, {self}, second, {resident_8005308C, 1}},
         {{"second trigger",
           {progress_800BF830, 0xFF},
           {},
           {{resident_8005308C}, {resident_80042354, 1, 2}, {resident_80070724, 0, 5, 9}},
           only({mem.u8(0x800BF9E9), 1})},
          {"holds z at 6860 while resident_8005308C answers 0",
           {},
           {},
           {{resident_8005308C}},
           only({main_record.s16(0x36), 6860})},
          {"z at 6861", {main_record.s16(0x36), 6861}, {}, {}, only()},
          {"y not below -3999", {main_record.s16(0x32), -3999}, {}, {}, only()}});
    const Values third = {{progress_800BF9DF, 1}, {mem.u8(0x800BF8F5), 1}, {mem.u8(0x800BF89C), 4}};
    // The third trigger makes one call and stores nothing. Each of the other rows changes one
    // value, and that alone keeps the call away.
    play({"stage-d-12", 0x80116094, {self}, third}, {{"third trigger", {}, {}, {{resident_80040B48, 2}}, only()},
                                                     {"0x800BF89C below 4", {mem.u8(0x800BF89C), 3}, {}, {}, only()},
                                                     {"0x1F80019A at 1", {mem.u8(0x1F80019A), 1}, {}, {}, only()},
                                                     {"0x800BF80F set", {mem.u8(0x800BF80F), 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
