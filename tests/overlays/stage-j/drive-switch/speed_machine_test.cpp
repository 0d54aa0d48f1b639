#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), parent = record(2), peer_1 = record(3), peer_2 = record(4);
constexpr Address member_switch = 0x80115C24, speed_machine = 0x80115958, drive_action = 0x80115700,
                  resident_80074590 = 0x80074590;
constexpr Place switch_state = self.u8(5), phase = self.u8(6), jolt = self.u8(7), trigger = self.u8(0x29),
                drive_role = self.u8(0x47), drive_speed = self.s16(0x4A), drive_step = self.s16(0x50),
                drive_command = self.u8(0x5E), jolt_base = self.u16(0x78), jolt_timer = self.u16(0x7A),
                wobble_phase = self.s16(0x7C), wobble_amplitude = self.s16(0x7E), link_half_02 = link.u16(2),
                extent = link.u16(0x3A), frame_count = mem.u16(0x1F80017C), case_table = mem.u32(0x80109248);

const Values group{
    {self.u32(0xC0), link}, {self.u32(0x10), parent}, {self.u32(0x14), peer_1}, {self.u32(0x3C), peer_2}};
const Values cases{case_table, {0x801159F4, 0x80115AF8, 0x80115B0C, 0x80115B40, 0x80115B90, 0x80115BAC}};

Values commanded(u8 value, u8 drive_mode) {
    Values stores;
    for (Record r : {self, parent, peer_1, peer_2})
        stores = stores + Values{{r.u8(0x5E), value}, {r.u8(0x46), drive_mode}};
    return stores;
}

TEST(DriveSwitch, TurningOnWobblesCommandsTheGroupAndSounds) {
    const Values wobble{{wobble_phase, 0}, {wobble_amplitude, 16}};
    const Calls on{{resident_80074590, 0x8D, 0, 0}, {speed_machine, self}};
    play({"stage-j-01 stage-j-11",
          member_switch,
          {self},
          group + Values{{trigger, 1}, {extent, 640}, {wobble_phase, 99}}},
         {
             {"role 1 runs the group in mode 1",
              {drive_role, 1},
              {},
              on,
              {},
              any,
              Values{{switch_state, 1}} + wobble + commanded(1, 1)},
             {"role 0 runs it in mode 0",
              {drive_role, 0},
              {},
              on,
              {},
              any,
              Values{{switch_state, 1}} + wobble + commanded(1, 0)},
             {"role 2 only wobbles", {drive_role, 2}, {}, on, only(Values{{switch_state, 1}} + wobble)},
             {"the wobble counts at least one step", {{drive_role, 2}, {extent, 319}}, {}, on, {wobble_amplitude, 8}},
             {"and at most four", {{drive_role, 2}, {extent, 60000}}, {}, on, {wobble_amplitude, 32}},
             {"no trigger", {{drive_role, 0}, {trigger, 0}}, {}, {{speed_machine, self}}, only()},
             {"already on", {{drive_role, 0}, {switch_state, 1}}, {}, {{speed_machine, self}}, only()},
             {"switch state 2", {{drive_role, 0}, {switch_state, 2}}, {}, {{speed_machine, self}}, only()},
         });
}

TEST(DriveSwitch, TurningOffIdlesTheGroup) {
    Values idled{{switch_state, 0}};
    for (Record r : {self, parent, peer_1, peer_2}) idled = idled + Values{{r.u8(0x5E), 0}};
    play({"stage-j-01 stage-j-11", member_switch, {self}, group + Values{{switch_state, 1}, {trigger, 0}}},
         {
             {"role 0", {drive_role, 0}, {}, {{speed_machine, self}}, {}, any, idled},
             {"role 1", {drive_role, 1}, {}, {{speed_machine, self}}, {}, any, idled},
             {"role 2 only switches", {drive_role, 2}, {}, {{speed_machine, self}}, only({switch_state, 0})},
         });
}

TEST(SpeedMachine, AStopEndsTheRunAtOnceAndAFastOneJolts) {
    const Values stopped{{drive_speed, 0}, {drive_command, 0}, {phase, 0}};
    play({"stage-j-01 stage-j-11",
          speed_machine,
          {self},
          group + cases + Values{{drive_command, 2}, {phase, 4}, {drive_step, 0x200}}},
         {
             {"just too slow to jolt", {drive_speed, 0xF7F}, {}, {{resident_80074590, 0x8F, 0, 0}}, only(stopped)},
             {"a jolt", {drive_speed, 0xF80}, {}, {{resident_80074590, 0x8F, 0, 0}}, only(stopped + Values{{jolt, 1}})},
             {"at the step no call", {drive_speed, 0x200}, {}, {}, only(stopped)},
             {"above it the call", {drive_speed, 0x201}, {}, {{resident_80074590, 0x8F, 0, 0}}, only(stopped)},
         });
}

TEST(SpeedMachine, RampsUpHoldsAndRampsDown) {
    const auto row = [&](const char* name, Values given, Values holds, const Calls& calls = {{drive_action, self}}) {
        return Row{name, given, {}, calls, only(holds)};
    };
    play({"stage-j-01 stage-j-11",
          speed_machine,
          {self},
          group + cases + Values{{drive_step, 0x200}, {drive_command, 1}}},
         {
             row("start doubles at once", {phase, 1}, {{drive_speed, 8}, {phase, 2}}),
             row("a small step ends the doubling at once", {{phase, 1}, {drive_step, 8}},
                 {{drive_speed, 8}, {phase, 3}}),
             row("doubling below the step", {{phase, 2}, {drive_speed, 128}}, {drive_speed, 256}),
             row("doubling reaches it", {{phase, 2}, {drive_speed, 256}}, {{drive_speed, 512}, {phase, 3}}),
             row("accelerating", {{phase, 3}, {drive_speed, 0x1CFF}}, {drive_speed, 0x1EFF}),
             row("the ceiling", {{phase, 3}, {drive_speed, 0x1D00}}, {{drive_speed, 0x1F00}, {phase, 4}}),
             row("a dropped command slows down early", {{phase, 3}, {drive_speed, 0x400}, {drive_command, 0}},
                 {{drive_speed, 0x600}, {phase, 5}}),
             row("holding", {{phase, 4}, {drive_speed, 0x1F00}}, {}),
             row("released", {{phase, 4}, {drive_speed, 0x1F00}, {drive_command, 0}}, {phase, 5}),
             row("slowing by half the step", {{phase, 5}, {drive_speed, 0x1F00}, {drive_command, 0}},
                 {drive_speed, 0x1E00}),
             row("half a negative odd step rounds toward zero",
                 {{phase, 5}, {drive_speed, 0x1000}, {drive_command, 0}, {drive_step, -0x201}}, {drive_speed, 0x1100}),
             row("down to a standstill", {{phase, 5}, {drive_speed, 100}, {drive_command, 0}},
                 {{drive_speed, 0}, {phase, 0}}, {}),
             row("run again at the standstill", {{phase, 5}, {drive_speed, 100}}, {{drive_speed, 0}, {phase, 3}}, {}),
             row("run again while slowing", {{phase, 5}, {drive_speed, 0x1000}}, {{drive_speed, 0xF00}, {phase, 3}}),
             row("beyond the phases only the action", {{phase, 6}, {drive_speed, 1}}, {}),
             row("beyond the phases and still", {{phase, 200}, {drive_speed, 0}}, {}, {}),
         });
}

TEST(SpeedMachine, AJoltShakesTheLinkedRecordWhileIdle) {
    play(
        {"stage-j-01 stage-j-11", speed_machine, {self}, group + cases + Values{{jolt_base, 300}, {extent, 640}}},
        {
            {.name = "it starts with a wobble a step weaker, without reading the amplitude back",
             .given = {{jolt, 1}, {wobble_amplitude, 3}, {wobble_phase, 7}},
             .calls = {},
             .holds = only({{jolt, 2}, {jolt_timer, 7}, {wobble_phase, 0}, {wobble_amplitude, 8}, {link_half_02, 300}}),
             .accesses = {etc, store(wobble_phase, 0), store(wobble_amplitude, 16), store(wobble_amplitude, 8),
                          load(mem.u16(0x1F80017C)), etc}},
            {"raised on odd frames",
             {{jolt, 2}, {jolt_timer, 5}, {frame_count, 3}},
             {},
             {},
             only({{jolt_timer, 4}, {link_half_02, 320}})},
            {"and ends", {{jolt, 2}, {jolt_timer, 1}}, {}, {}, only({{jolt_timer, 0}, {jolt, 0}, {link_half_02, 300}})},
            {"a run puts it back",
             {{jolt, 2}, {jolt_timer, 5}, {frame_count, 1}, {drive_command, 1}},
             {},
             {},
             only({{jolt_timer, 4}, {link_half_02, 300}, {phase, 1}})},
            {"without a jolt only a run counts",
             {{jolt, 3}, {drive_command, 1}, {drive_speed, 9}},
             {},
             {{drive_action, self}},
             only({{link_half_02, 300}, {phase, 1}})},
        });
}

TEST(SpeedMachine, AWordOutsideTheCasesLeavesToIt) {
    play({"stage-j-01 stage-j-11", speed_machine, {self}, group + Values{{case_table, 0x80123450}}},
         {{.name = "foreign word", .exit = 0x80123450}});
}

}  // namespace
}  // namespace test
