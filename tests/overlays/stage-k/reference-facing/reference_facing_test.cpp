#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run = 0x8010F34C, turn = 0x8010F250;
constexpr Address attach = 0x800519E0, state_table = 0x80040CDC, motion = 0x80041718, script = 0x80040D68,
                  aim = 0x800782B0, approach = 0x800776F8, step_script = 0x80041098, submit = 0x80077E7C,
                  animate = 0x8004190C, update = 0x800518FC, release = 0x8007A624;
constexpr Place shown = self.u8(1), state = self.u8(4), step = self.u8(5), draw = self.u8(0x0B),
                resource = self.u32(0x3C), heading = self.u16(0x56), sequence_status = self.u8(0x70),
                extents = self.u16(0x80);
constexpr Place section = mem.u8(0x800BF871), byte_841 = mem.u8(0x800BF841), camera_cue = mem.u8(0x800BFA55),
                byte_A56 = mem.u8(0x800BFA56), byte_A57 = mem.u8(0x800BFA57);
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164), main_heading = mem.u16(0x800E7E80 + 0x56);

const Values resources{
    {mem.u32(0x800ECFA8), 0x12340000}, {mem.u32(0x800ECFE8), 0x56780000}, {ref_x, -300}, {ref_z, 700}, {draw, 0x7F}};
const Calls set_up_calls{
    {attach, self, 17, 0x12340000, 0x801173B0}, {state_table, self, 0x8011AC80, 0x800A3D18}, {motion, self, 0, 0}};
const Values set_up{
    {state, 1}, {resource, 0x56780000}, {extents, {96, 192, 160, 336}}, {draw, 0xC0}, {heading, 0x2ABC}};

TEST(StageKReferenceFacing, SetsUpOnceTheModelCanBeHadAndFacesTheReference) {
    play({"stage-k", run, {self}, resources, {aim, 0x12ABC}},
         {
             {"no parts yet", {state, 0}, {attach, 1}, {{attach, self, 17, 0x12340000, 0x801173B0}}, only()},
             {"turning section", {section, 5}, {}, set_up_calls + Calls{{aim, self + 0x2C, -300, 700}}, only(set_up)},
             {.name = "script section",
              .given = {section, 4},
              .calls = set_up_calls + Calls{{script, self, 0x801163F8}, {aim, self + 0x2C, -300, 700}},
              .holds = only(set_up + Values{{main_heading, 2048}, {sequence_status, 2}}),
              .stores = {{state, 1},
                         {resource, 0x56780000},
                         {extents, {96, 192, 160, 336}},
                         {draw, 0xC0},
                         {main_heading, 2048},
                         {sequence_status, 2},
                         {heading, 0x2ABC}}},
         });
}

TEST(StageKReferenceFacing, InTheScriptSectionItRunsTheScriptAndSendsTheGameOn) {
    const Calls shown_calls{{submit, self}, {animate, self}, {update, self}};
    const Values sent_on{{mem.u8(0x800BF80F), 2}, {mem.u8(0x800BF839), 3}, {mem.u16(0x800BF83A), 5381}, {state, 3}};
    play({"stage-k", run, {self}, {{state, 1}, {section, 4}}},
         {
             {"hidden while camera_cue is 1", {camera_cue, 1}, {}, {{step_script, self, 0x800BF870}}, only()},
             {"shown from camera_cue 2",
              {camera_cue, 2},
              {},
              Calls{{step_script, self}} + shown_calls,
              only({shown, 1})},
             // The script section's test stands every frame, even after a set-up made in another section.
             {.name = "script ended: the exit is taken, the object retires and is still drawn this frame",
              .given = {{camera_cue, 9}, {sequence_status, 255}},
              .calls = Calls{{step_script, self}} + shown_calls,
              .stores = Values{shown, 1} + sent_on},
             {"ended while hidden", {sequence_status, 255}, {}, {{step_script, self}}, only(sent_on)},
             {"a nonzero step skips the script",
              {{step, 1}, {shown, 1}, {sequence_status, 255}},
              {},
              shown_calls,
              only()},
             {"other sections do nothing", {{section, 3}, {shown, 1}}, {}, {}, only()},
         });
}

TEST(StageKReferenceFacing, LaterStatesRetireOrIdle) {
    play({"stage-k", run, {self}, {section, 4}}, {
                                                     {"released", {state, 3}, {}, {{release, self}}, only()},
                                                     {"idle", {state, 2}, {}, {}, only()},
                                                     {"unknown", {state, 4}, {}, {}, only()},
                                                 });
}

TEST(StageKReferenceFacing, InTheTurningSectionItTurnsAStepAtATimeAndStepsByItsTriggers) {
    // The aim's low half is sign-extended for the approach, and the current heading is read signed.
    const Values facing{{ref_x, 40}, {ref_z, -60}, {heading, 0xF800}};
    const Calls entered{{turn, self}};
    const Calls turning{
        {aim, self + 0x2C, 40, -60}, {approach, -4096, -2048, 128}, {submit, self}, {animate, self}, {update, self}};
    const Values turned{{heading, 0xF100}, {shown, 1}};
    play({"stage-k",
          run,
          {self},
          facing + Values{{state, 1}, {section, 5}},
          {{turn, runs}, {aim, 0x1F000}, {approach, 0x1F100}}},
         {
             {"neither byte set", {}, {}, entered + turning, only(turned)},
             {"byte 0x800BFA56 set",
              {byte_A56, 1},
              {},
              entered + Calls{{motion, self, 1, 4}} + turning,
              only(turned + Values{step, 1})},
             {"byte 0x800BFA57 waits for step 1", {byte_A57, 1}, {}, entered + turning, only(turned)},
             {"byte 0x800BFA57 set",
              {{step, 1}, {byte_A57, 1}, {byte_A56, 1}},
              {},
              entered + Calls{{motion, self, 0, 4}} + turning,
              only(turned + Values{step, 2})},
             {"no step after the last", {{step, 2}, {byte_A57, 1}, {byte_A56, 1}}, {}, entered + turning, only(turned)},
             {"byte 0x800BF841 set: it is only shown",
              {{byte_841, 1}, {byte_A56, 1}},
              {},
              entered + Calls{{submit, self}},
              only({shown, 1})},
         });
}

}  // namespace
}  // namespace test
