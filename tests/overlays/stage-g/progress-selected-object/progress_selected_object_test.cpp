/*
 * Plays an object that waits in view for a request, runs a scene picked by a progress byte, holds
 * briefly and then waits again. The driver at 0x8011F8E0 steps by life and, in a run, calls the
 * handler, then the model routine if shown is set, and clears event so that a request lasts a
 * single run. The handler steps by state and, inside the scene, by sub, which moves only once
 * marker reads 255.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address set_table = 0x80040CDC, motion = 0x80041718, model = 0x800518FC, release = 0x8007A624,
                  handler = 0x8011F6EC, visible = 0x8007778C, animate = 0x8004190C, scene = 0x80042354,
                  start = 0x80040D68, submit = 0x80077E7C, step_table = 0x80041098;
// choice, bits and gate sit at fixed addresses, outside the record. cases is the first word of a
// jump table for choice 1 to 6, so choice 3 reads 0x80109750 + 8 = 0x80109758.
constexpr Place life = self.u8(4), state = self.u8(5), sub = self.u8(6), flags = self.u8(0), shown = self.u8(1),
                event = self.u8(0x2B), marker = self.u8(0x70), countdown = self.u16(0x40),
                choice = mem.u8(0x800BF9F9), bits = mem.u8(0x800BFA01), gate = mem.u8(0x1F800137),
                cases = mem.u32(0x80109750);

TEST(ProgressSelectedObject, DriverSetsUpRunsAndReleases) {
    // The handler is answered here rather than run, and the row that sets shown stands for what it
    // does in view. Set-up only prepares the record and leaves event alone; the first handler call
    // comes a run later.
    play({"stage-g-01", 0x8011F8E0, {self}, {{life, 1}}},
         {
             {"set-up",
              {{life, 0}, {self.u8(0x7B), 9}, {event, 3}},
              {},
              {{set_table, self, 0x80139240, 0x800A3D18}, {motion, self, 0, 0}},
              only({{self.u8(0x7B), 0}, {self.u16(0x56), 0x0C00}, {life, 1}})},
             {"a run in view", {event, 3}, {handler, sets({shown, 1})}, {{handler, self}, {model, self}},
              only({{shown, 1}, {event, 0}})},
             {"a run out of view", {event, 3}, {}, {{handler, self}}, only({event, 0})},
             {"idle", {{life, 2}, {event, 3}}, {}, {}, only()},
             {"release", {{life, 3}, {event, 3}}, {}, {{release, self}}, only()},
             {"above the last", {{life, 4}, {event, 3}}, {}, {}, only()},
         });
}

TEST(ProgressSelectedObject, WaitsForTheRequestAndPlaysTheChosenScene) {
    // While state is 1, submit comes first and the two tail calls last, whether or not sub moves,
    // so rows that start no table share this list.
    const Calls scene_run = {{submit, self}, {step_table, self}, {animate, self}};
    // An event of 3 is the request, and flags is already 3 when scene is called. Choices 1 and 4
    // share a target: there bit 0 of bits picks the table, so 0xF4 starts 0x8012B430 and becomes
    // 0xF5, while 0x01 starts 0x8012B450. The hold sets countdown to 16 and ends when a decrement
    // lands on 0, sixteen runs later; a count already at 0 wraps to 0xFFFF and misses that end.
    // Table words are followed as they stand, hence the exit to 0x80124000.
    play({"stage-g-01",
          0x8011F6EC,
          {self},
          {{cases, {0x8011F80C, 0x8011F84C, 0x8011F85C, 0x8011F80C, 0x8011F84C, 0x8011F85C}}}},
         {
             {"out of view, nothing else", {event, 3}, {visible, 0}, {{visible, self}}, only()},
             {"the gate holds it without the tail", {{event, 3}, {gate, 1}}, {visible, 1}, {{visible, self}},
              only()},
             {"without the request only the tail",
              {event, 7},
              {visible, 1},
              {{visible, self}, {step_table, self}, {animate, self}},
              only()},
             {"the request starts the scene",
              {{event, 3}, {sub, 2}},
              {visible, 1},
              {{visible, self},
               {scene, 1, 1, with({flags, 3})},
               {start, self, 0x800A3D18},
               {step_table, self},
               {animate, self}},
              only({{flags, 3}, {marker, 2}, {sub, 0}, {state, 1}})},
             {"the scene waits for its script", {{state, 1}, {marker, 2}}, {}, scene_run, only({shown, 1})},
             {"the first scene once, marking it",
              {{state, 1}, {marker, 255}, {choice, 1}, {bits, 0xF4}},
              {},
              {{submit, self}, {start, self, 0x8012B430}, {step_table, self}, {animate, self}},
              only({{shown, 1}, {bits, 0xF5}, {marker, 2}, {sub, 1}})},
             {"then its second table",
              {{state, 1}, {marker, 255}, {choice, 4}, {bits, 0x01}},
              {},
              {{submit, self}, {start, self, 0x8012B450}, {step_table, self}, {animate, self}},
              only({{shown, 1}, {marker, 2}, {sub, 1}})},
             {"the other scene",
              {{state, 1}, {marker, 255}, {choice, 2}},
              {},
              {{submit, self}, {start, self, 0x8012B460}, {step_table, self}, {animate, self}},
              only({{shown, 1}, {marker, 2}, {sub, 1}})},
             {"the default through the table",
              {{state, 1}, {marker, 255}, {choice, 6}},
              {},
              {{submit, self}, {start, self, 0x8012B470}, {step_table, self}, {animate, self}},
              only({{shown, 1}, {marker, 2}, {sub, 1}})},
             {"outside 1 to 6 the default, the table unread",
              {{state, 1}, {marker, 255}, {choice, 7}, {cases, 0}},
              {},
              {{submit, self}, {start, self, 0x8012B470}, {step_table, self}, {animate, self}},
              only({{shown, 1}, {marker, 2}, {sub, 1}})},
             {"and for 0",
              {{state, 1}, {marker, 255}, {choice, 0}, {cases, 0}},
              {},
              {{submit, self}, {start, self, 0x8012B470}, {step_table, self}, {animate, self}},
              only({{shown, 1}, {marker, 2}, {sub, 1}})},
             {"arms the hold", {{state, 1}, {marker, 255}, {sub, 1}}, {}, scene_run,
              only({{shown, 1}, {countdown, 16}, {sub, 2}})},
             {"counts the hold", {{state, 1}, {marker, 255}, {sub, 2}, {countdown, 16}}, {}, scene_run,
              only({{shown, 1}, {countdown, 15}})},
             {"the last count ends the scene",
              {{state, 1}, {marker, 255}, {sub, 2}, {countdown, 1}},
              {},
              scene_run,
              only({{shown, 1}, {countdown, 0}, {flags, 9}, {state, 0}})},
             {"a spent count wraps and goes on",
              {{state, 1}, {marker, 255}, {sub, 2}, {countdown, 0}},
              {},
              scene_run,
              only({{shown, 1}, {countdown, 0xFFFF}})},
             {"later steps", {{state, 1}, {marker, 255}, {sub, 3}}, {}, scene_run, only({shown, 1})},
             {"later states only the tail", {state, 2}, {}, {{step_table, self}, {animate, self}}, only()},
             {.name = "a foreign table word leaves to it",
              .given = {{state, 1}, {marker, 255}, {choice, 3}, {mem.u32(0x80109758), 0x80124000}},
              .calls = {{submit, self}},
              .exit = 0x80124000},
         });
}

}  // namespace
}  // namespace test
