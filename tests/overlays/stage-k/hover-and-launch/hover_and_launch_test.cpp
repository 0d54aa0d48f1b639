/*
 * Drives two stage-k object routines a frame at a time and checks their calls and the fields they
 * leave. Both wait in main state 0 until a resident routine answers zero, take tables chosen by
 * the area section and go on to state 1, where the section and a sub-state byte choose the step.
 * The hovering object bobs, sinks or turns; the launched one flies off in section 4, while in
 * section 5 it first rides an anchor record and then flies for a counted time.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), anchor = record(1);
constexpr Address hover = 0x8010D8F0, launched = 0x8010DB68;
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  place_at_anchor = 0x80111CFC;
// The fine words and the halves overlap: fine_y is the 32-bit word at +0x30 and y its upper half
// at +0x32, so storing -1400 << 16 in fine_y makes y -1400 with a zero fraction.
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), section_sub_state = self.u8(5), flags_0B = self.u8(0x0B),
                fine_x = self.s32(0x2C), fine_y = self.s32(0x30), fine_z = self.s32(0x34), x = self.s16(0x2E),
                y = self.s16(0x32), z = self.s16(0x36), heading = self.s16(0x56), byte_5E = self.u8(0x5E);
constexpr Place area_section = mem.u8(0x800BF871), progress_800BF841 = mem.u8(0x800BF841);

const Values resources{{mem.u32(0x800ECF90), 0x80201490},
                       {mem.u32(0x800ECFA0), 0x802014A0},
                       {mem.u32(0x800ECFA4), 0x802014A4},
                       {mem.u32(0x800ECFEC), 0x802014EC}};

// ---- the hovering object ----

TEST(HoverObject, SetUpWaitsForResident800519E0ThenTakesTheSectionsTables) {
    // The section indexes both tables by element size: section 2 reads its heading at +4 and its
    // table pointer at +8. A nonzero answer leaves the object unwritten, so set-up is tried again
    // on the next call.
    const Values tables{{area_section, 2}, {mem.u16(0x80115CB4 + 4), 0x0123}, {mem.u32(0x80115C9C + 8), 0x80300000}};
    play({"stage-k", hover, {self}, resources + tables},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 12, 0x802014A0, 0x800A4BC8, with({{s1, 0x800ECF58}})}},
              only()},
             {"set up",
              {},
              {},
              {{resident_800519E0, self, 12, 0x802014A0, 0x800A4BC8},
               {resident_object_set_state_table, self, 0x8011B154, 0x80300000},
               {resident_80041718, self, 0, 0}},
              {},
              any,
              {{self.u32(0x3C), 0x802014A4},
               {heading, 0x0123},
               {self.u16(0x80), {140, 280, 136, 272}},
               {self.u8(0x70), 1},
               {self.s16(0xB8), {3072, 3072, 3072}},
               {self.u16(0x50), 0},
               {self.u16(0x60), 0},
               {main_state, 1}}},
         });
}

// +1 has to be 1 by the time the first resident call is made, which the condition on that call
// checks.
const Calls common_part_calls{{resident_80077E7C, self, with({{byte_01, 1}})}, {resident_80041098, self}};

TEST(HoverObject, BobsWhileByte841IsClear) {
    // The phase at +0x50 goes up by 64, from 100 to 164, before the sine is taken, and 32 times
    // the sine is added to the fine y. With the byte at 0x800BF841 set, neither moves and
    // resident_8004190C is not called.
    const s32 bob = *math::compute(math::sin, 164);
    play({"stage-k", hover, {self}, {{main_state, 1}, {self.u16(0x50), 100}, {fine_y, 0x00100000}}},
         {
             {"bobs",
              {},
              {},
              common_part_calls
                  + Calls{{math::sin, 164, with({{self.u16(0x50), 164}})},
                          {resident_8004190C, self},
                          {resident_800518FC, self}},
              only({{byte_01, 1}, {self.u16(0x50), 164}, {fine_y, 0x00100000 + bob * 32}})},
             {"held by byte 0x800BF841",
              {progress_800BF841, 1},
              {},
              common_part_calls + Calls{{resident_800518FC, self}},
              only({byte_01, 1})},
         });
}

TEST(HoverObject, SectionSteps) {
    // The set byte keeps the bobbing out of these rows. Sinking takes 8 off y and then tests the
    // result: -2091 gives -2099 and goes on, -2092 gives -2100 and ends. The turn passes atan2 own
    // z less reference z, -50 - 30 = -80, and reference x less own x, 40 - 100 = -60, then keeps
    // the low 12 bits of the answer, 0x7234 to 0x234.
    play({"stage-k", hover, {self}, {{main_state, 1}, {progress_800BF841, 1}}},
         {
             {"sinks",
              {{area_section, 4}, {section_sub_state, 1}, {y, -2000}},
              {},
              {etc},
              only({{byte_01, 1}, {y, -2008}})},
             {"sinking ends below -2099",
              {{area_section, 4}, {section_sub_state, 1}, {y, -2092}},
              {},
              {etc},
              only({{byte_01, 1}, {y, -2100}, {section_sub_state, 2}})},
             {"still sinking",
              {{area_section, 4}, {section_sub_state, 1}, {y, -2091}},
              {},
              {etc},
              only({{byte_01, 1}, {y, -2099}})},
             {"not sinking", {{area_section, 4}, {section_sub_state, 2}, {y, -2091}}, {}, {etc}, only({byte_01, 1})},
             {"faces the reference point",
              {{area_section, 5}, {x, 100}, {z, -50}, {mem.s16(0x1F800160), 40}, {mem.s16(0x1F800164), 30}},
              {math::atan2, 0x7234},
              common_part_calls + Calls{{math::atan2, -80, -60}, {resident_800518FC, self}},
              only({{byte_01, 1}, {heading, 0x0234}})},
             {"section 6",
              {area_section, 6},
              {},
              common_part_calls + Calls{{resident_800518FC, self}},
              only({byte_01, 1})},
         });
}

TEST(HoverObject, LaterStates) {
    // In these states not even +1 is written.
    play({"stage-k", hover, {self}},
         {
             {"2 idles", {main_state, 2}, {}, {}, only()},
             {"3 hands it to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 idles", {main_state, 4}, {}, {}, only()},
         });
}

// ---- the launched object ----

TEST(LaunchObject, SetUp) {
    const Values tables{{area_section, 1}, {mem.u16(0x80116050 + 2), 0x0800}, {mem.u32(0x80116038 + 4), 0x80310000}};
    // +0x0B starts at 0x7F to show that set-up overwrites it with 0xC0; setting bits 6 and 7 alone
    // would leave 0xFF.
    play({"stage-k", launched, {self}, resources + tables + Values{{main_state, 0}, {flags_0B, 0x7F}}},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 2},
              {{resident_800519E0, self, 15, 0x802014EC, 0x80117868}},
              only()},
             {"set up",
              {},
              {},
              {resident_800519E0,
               {resident_object_set_state_table, self, 0x8011A738, 0x80310000},
               {resident_80041718, self, 9, 0}},
              {},
              any,
              {{self.u32(0x3C), 0x80201490},
               {heading, 0x0800},
               {self.u16(0x80), {96, 192, 128, 240}},
               {self.u8(0x70), 1},
               {byte_5E, 0},
               {self.u16(0x60), 0},
               {main_state, 1},
               {flags_0B, 0xC0}}},
         });
}

TEST(LaunchObject, LaunchMovesOnceInTheSameFrame) {
    Machine m("stage-k");
    // The answers are chosen for their rounding. A right shift by 4 rounds down, so -17 becomes
    // -2, and 4095 negated first becomes -256, where shifting first would give -255.
    m.given({{main_state, 1},
             {area_section, 4},
             {section_sub_state, 1},
             {flags_0B, 0xC5},
             {heading, 0x0400},
             {fine_y, -2000 << 16}})
        .answer(math::cos, -17)
        .answer(math::sin, 4095);
    m.call(launched, self);
    EXPECT_THAT(m, Called({resident_80077E7C,
                           resident_80041098,
                           resident_8004190C,
                           {math::cos, 0x400, with({{self.s16(0x44), 3072}})},
                           {math::sin, 0x400, with({{self.s16(0x48), -2}})},
                           resident_800518FC}));
    // The first move uses the launch speed and the acceleration comes after: y takes -8192 << 8,
    // which is 32 whole units, to -2032, and then +0x4A goes from -8192 to -7936. x and z move by
    // their direction times the 3072 in +0x44.
    EXPECT_THAT(m, Stored({{byte_01, 1},
                           {self.s16(0x44), 3072},
                           {self.s16(0x48), -2},
                           {self.s16(0x4C), -256},  // negated before the shift
                           {self.s16(0x4A), -8192},
                           {self.s16(0x50), 256},
                           {flags_0B, 0x05},
                           {section_sub_state, 2},
                           {fine_y, (-2000 << 16) - (8192 << 8)},
                           {fine_x, -2 * 3072},
                           {self.s16(0x4A), -7936},
                           {fine_z, -256 * 3072}}));
}

TEST(LaunchObject, FlightEndsOnceYIsMinus1200OrMore) {
    const Values flying{{main_state, 1},          {area_section, 4},     {section_sub_state, 2}, {self.s16(0x44), 3072},
                        {self.s16(0x4A), 0x7F80}, {self.s16(0x50), 256}, {self.s16(0x48), 3},    {self.s16(0x4C), -5}};
    // The end test takes y after the move. 0x7F80 << 8 is 127.5 units, so -1400 becomes -1272.5
    // and flies on, while -1230 becomes -1102.5 and ends. The direction doesn't matter: a launch
    // from -1100 moves to -1132, already past the limit, and ends in its first frame. Adding 256
    // to 0x7F80 wraps the 16-bit speed to -32640.
    play({"stage-k", launched, {self}, flying},
         {
             {"y still below -1200",
              {fine_y, -1400 << 16},
              {},
              {etc},
              only({{byte_01, 1},
                    {fine_y, (-1400 << 16) + (0x7F80 << 8)},
                    {fine_x, 9216},
                    {self.s16(0x4A), -32640},
                    {fine_z, -15360}})},
             {"y reaches -1200", {fine_y, -1230 << 16}, {}, {etc}, {{section_sub_state, 3}}},
             {"the launch reaches -1200 at once",
              {{section_sub_state, 1}, {fine_y, -1100 << 16}, {heading, 0}},
              {},
              {etc},
              {{section_sub_state, 3}}},
             {"byte +0x5E set skips resident_8004190C",
              {byte_5E, 1},
              {},
              {resident_80077E7C, resident_80041098, resident_800518FC},
              {}},
             {"done",
              {section_sub_state, 3},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C, resident_800518FC},
              only({byte_01, 1})},
         });
}

// Code addresses for sub-states 0 to 4, read from memory when the step is chosen; a changed word
// sends the routine to that address, and sub-state 5 lies beyond the table and takes no step.
const Values sub_state_table{{mem.u32(0x801090CC), {0x8010DE04, 0x8010DE60, 0x8010DE7C, 0x8010DE8C, 0x8010DEDC}}};
const Values riding{{main_state, 1},
                    {area_section, 5},
                    {byte_5E, 1},
                    {mem.u32(0x1F800248), anchor},
                    {x, 100},
                    {y, -20},
                    {z, 7},
                    {anchor.s16(0x2E), 300},
                    {anchor.s16(0x32), -40},
                    {anchor.s16(0x36), 7},
                    {flags_0B, 0xC1}};
const Calls ride{resident_80077E7C, resident_80041098, {place_at_anchor, self}, resident_800518FC};

TEST(LaunchObject, Section5Steps) {
    // The offset is own position less the anchor's: 100 - 300 = -200, stored as 0xFF38, and -20 -
    // -40 = 20. Sub-state 0 runs on into sub-state 1's work in the same call, so y already goes
    // from -20 to 0 there.
    play(
        {"stage-k", launched, {self}, sub_state_table + riding},
        {
            {"takes the offset",
             {section_sub_state, 0},
             {},
             ride,
             only({{byte_01, 1}, {flags_0B, 0x01}, {section_sub_state, 1}, {self.u16(0x4E), {0xFF38, 20, 0}}, {y, 0}})},
            {"rides and raises y by 20", {section_sub_state, 1}, {}, ride, only({{byte_01, 1}, {y, 0}})},
            {"rides", {section_sub_state, 2}, {}, ride, only({byte_01, 1})},
            {"past the table",
             {section_sub_state, 5},
             {},
             {resident_80077E7C, resident_80041098, resident_800518FC},
             only({byte_01, 1})},
            {"a foreign table word leaves",
             {{section_sub_state, 1}, {mem.u32(0x801090D0), 0x80001234}},
             {},
             {etc},
             {},
             any,
             any_stores(),
             {etc},
             0x80001234},
        });
}

TEST(LaunchObject, TimedFlightCountsThirtyFrames) {
    Machine m("stage-k");
    m.given(sub_state_table).given(riding).given({{section_sub_state, 3}, {heading, 0}});
    // The launching call is itself the first of the thirty frames, so +0x40 already holds 29 on
    // return and reaches 0 in the 30th call, which moves the sub-state to 5.
    m.call(launched, self);
    EXPECT_EQ(m[self.s16(0x40)], 29);
    EXPECT_EQ(m[section_sub_state], 4u);
    EXPECT_EQ(m[flags_0B], 0xC1u);  // the timed launch keeps bits 6 and 7
    EXPECT_EQ(m[self.s16(0x4A)], -7936);
    for (int frame = 2; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        m.call(launched, self);
        EXPECT_EQ(m[section_sub_state], frame < 30 ? 4u : 5u);
    }
    EXPECT_EQ(m[self.s16(0x40)], 0);
    // Thirty additions of 256 bring the speed from -8192 to -512, so it is still negative when the
    // flight ends.
    EXPECT_EQ(m[self.s16(0x4A)], s16(-8192 + 30 * 256));
}

}  // namespace
}  // namespace test
