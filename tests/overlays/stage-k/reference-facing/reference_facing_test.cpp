/*
 * Plays an object routine whose state byte at +4 selects set-up, running, idling or a hand-over to
 * resident_8007A624. While it runs, area_section chooses the behaviour: 4 leads to a resident step
 * that finishes when the byte at +0x70 reads 255, 5 leads to a second routine that turns the
 * object toward a reference point, and section 3 stands for those where nothing happens. The
 * set-up fills the fields the later states use and moves the state to 1. Progress bytes in global
 * memory decide when the object becomes active and when its step at +5 moves on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address face_reference = 0x8010F34C, turn_toward_reference = 0x8010F250;
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80040D68 = 0x80040D68, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_80041098 = 0x80041098, resident_80077E7C = 0x80077E7C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), step_05 = self.u8(5), flag_byte = self.u8(0x0B),
                resource = self.u32(0x3C), heading = self.u16(0x56), state_table_marker = self.u8(0x70),
                extents = self.u16(0x80);
constexpr Place area_section = mem.u8(0x800BF871), progress_800BF841 = mem.u8(0x800BF841),
                progress_800BFA55 = mem.u8(0x800BFA55), progress_800BFA56 = mem.u8(0x800BFA56),
                progress_800BFA57 = mem.u8(0x800BFA57);
// The write to main_heading goes to another record at a fixed address, at the same offset 0x56 as
// this object's own heading.
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164), main_heading = mem.u16(0x800E7E80 + 0x56);

// The first two words are read through their addresses: one becomes an argument of the set-up
// call, the other the resource field. The flag byte starts at 0x7F so that the expected 0xC0 shows
// a plain overwrite; merging the bits would give 0xFF.
const Values resources{{mem.u32(0x800ECFA8), 0x12340000},
                       {mem.u32(0x800ECFE8), 0x56780000},
                       {ref_x, -300},
                       {ref_z, 700},
                       {flag_byte, 0x7F}};
const Calls set_up_calls{{resident_800519E0, self, 17, 0x12340000, 0x801173B0},
                         {resident_object_set_state_table, self, 0x8011AC80, 0x800A3D18},
                         {resident_80041718, self, 0, 0}};
// The heading is the low half of the answer 0x12ABC, hence 0x2ABC.
const Values set_up{
    {main_state, 1}, {resource, 0x56780000}, {extents, {96, 192, 160, 336}}, {flag_byte, 0xC0}, {heading, 0x2ABC}};

TEST(StageKReferenceFacing, SetsUpOnceResident800519E0Answers0AndFacesTheReference) {
    // A nonzero answer from resident_800519E0 ends the frame with nothing written, so the state
    // stays 0 and the set-up is tried again. Section 4 adds one more resident call before the
    // heading is computed, and also sets main_heading and the marker at +0x70.
    play({"stage-k", face_reference, {self}, resources, {resident_800782B0, 0x12ABC}},
         {
             {"resident_800519E0 answers nonzero",
              {main_state, 0},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 17, 0x12340000, 0x801173B0}},
              only()},
             {"section 5",
              {area_section, 5},
              {},
              set_up_calls + Calls{{resident_800782B0, self + 0x2C, -300, 700}},
              only(set_up)},
             {.name = "section 4",
              .given = {area_section, 4},
              .calls = set_up_calls
                       + Calls{{resident_80040D68, self, 0x801163F8}, {resident_800782B0, self + 0x2C, -300, 700}},
              .holds = only(set_up + Values{{main_heading, 2048}, {state_table_marker, 2}}),
              .stores = {{main_state, 1},
                         {resource, 0x56780000},
                         {extents, {96, 192, 160, 336}},
                         {flag_byte, 0xC0},
                         {main_heading, 2048},
                         {state_table_marker, 2},
                         {heading, 0x2ABC}}},
         });
}

TEST(StageKReferenceFacing, WithSection4ItRunsTheResidentStepAndWritesTheEndValues) {
    const Calls per_frame_calls{{resident_80077E7C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    // State 3 is part of the end values, so from the next frame on the object is handed to
    // resident_8007A624.
    const Values end_values{
        {mem.u8(0x800BF80F), 2}, {mem.u8(0x800BF839), 3}, {mem.u16(0x800BF83A), 5381}, {main_state, 3}};
    // The byte at +1 gates the three per-frame calls. While the step is 0 it is set once byte
    // 0x800BFA55 has reached 2, and the marker 255 is looked at whether it is set or not. A
    // nonzero step skips the resident call, the progress test and the end test alike, so the
    // marker 255 then writes nothing.
    play({"stage-k", face_reference, {self}, {{main_state, 1}, {area_section, 4}}},
         {
             {"+0x01 not set while byte 0x800BFA55 is 1",
              {progress_800BFA55, 1},
              {},
              {{resident_80041098, self, 0x800BF870}},
              only()},
             {"+0x01 set from byte 0x800BFA55 at 2",
              {progress_800BFA55, 2},
              {},
              Calls{{resident_80041098, self}} + per_frame_calls,
              only({byte_01, 1})},
             // The area_section test stands every frame, even after a set-up made in another section.
             {.name = "+0x70 at 255: the end values are written, the object ends and still makes its calls this frame",
              .given = {{progress_800BFA55, 9}, {state_table_marker, 255}},
              .calls = Calls{{resident_80041098, self}} + per_frame_calls,
              .stores = Values{byte_01, 1} + end_values},
             {"ended with +0x01 clear", {state_table_marker, 255}, {}, {{resident_80041098, self}}, only(end_values)},
             {"a nonzero step: no resident_80041098 call",
              {{step_05, 1}, {byte_01, 1}, {state_table_marker, 255}},
              {},
              per_frame_calls,
              only()},
             {"other sections do nothing", {{area_section, 3}, {byte_01, 1}}, {}, {}, only()},
         });
}

TEST(StageKReferenceFacing, LaterStatesEndOrIdle) {
    // State 3 is the one that makes a call here; 2 and 4 leave the object untouched even though
    // area_section is 4.
    play({"stage-k", face_reference, {self}, {area_section, 4}},
         {
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"any other state idles too", {main_state, 4}, {}, {}, only()},
         });
}

TEST(StageKReferenceFacing, WithSection5ItTurnsAStepAtATimeAndStepsByItsTriggers) {
    // The target heading's low half is sign-extended for the approach, and the current heading is read signed.
    const Values facing{{ref_x, 40}, {ref_z, -60}, {heading, 0xF800}};
    const Calls entered{{turn_toward_reference, self}};
    // The answer 0x1F000 is cut to 0xF000, which is -4096 as a signed half, and the heading 0xF800
    // is -2048. The approach takes the target first, then the current heading, then 128.
    const Calls turning{{resident_800782B0, self + 0x2C, 40, -60},
                        {resident_angle_approach, -4096, -2048, 128},
                        {resident_80077E7C, self},
                        {resident_8004190C, self},
                        {resident_800518FC, self}};
    // The approach answers 0x1F100, and the 16-bit heading keeps 0xF100.
    const Values turned{{heading, 0xF100}, {byte_01, 1}};
    // The turning routine is run rather than answered, so the calls made inside it belong to the
    // expected list. The step advances before the turn: from 0 on byte 0x800BFA56, from 1 on byte
    // 0x800BFA57, and 2 is the end. Byte 0x800BF841 holds back both the step and the turn, but +1
    // is still set and resident_80077E7C still called.
    play({"stage-k",
          face_reference,
          {self},
          facing + Values{{main_state, 1}, {area_section, 5}},
          {{turn_toward_reference, runs}, {resident_800782B0, 0x1F000}, {resident_angle_approach, 0x1F100}}},
         {
             {"neither byte set", {}, {}, entered + turning, only(turned)},
             {"byte 0x800BFA56 set",
              {progress_800BFA56, 1},
              {},
              entered + Calls{{resident_80041718, self, 1, 4}} + turning,
              only(turned + Values{step_05, 1})},
             {"byte 0x800BFA57 waits for step 1", {progress_800BFA57, 1}, {}, entered + turning, only(turned)},
             {"byte 0x800BFA57 set",
              {{step_05, 1}, {progress_800BFA57, 1}, {progress_800BFA56, 1}},
              {},
              entered + Calls{{resident_80041718, self, 0, 4}} + turning,
              only(turned + Values{step_05, 2})},
             {"no step after the last",
              {{step_05, 2}, {progress_800BFA57, 1}, {progress_800BFA56, 1}},
              {},
              entered + turning,
              only(turned)},
             {"byte 0x800BF841 set: only +0x01 and the resident_80077E7C call",
              {{progress_800BF841, 1}, {progress_800BFA56, 1}},
              {},
              entered + Calls{{resident_80077E7C, self}},
              only({byte_01, 1})},
         });
}

}  // namespace
}  // namespace test
