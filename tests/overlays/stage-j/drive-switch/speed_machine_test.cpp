/*
 * Runs two routines on seeded memory and checks the calls, changes and stores that follow.
 * member_switch turns the trigger byte into switch_state and, by drive_role, into a command for
 * four records; its last step is a call of speed_machine, which is recorded there and not run. The
 * other tests enter speed_machine directly, with the command already in memory. Rows override a
 * shared base state, and only(...) also demands that nothing else changed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record member = record(0), linked = record(1), parent = record(2), group_member_14 = record(3),
                 group_member_3C = record(4);
constexpr Address member_switch = 0x80115C24, speed_machine = 0x80115958, drive_action = 0x80115700,
                  resident_80074590 = 0x80074590;
constexpr Place switch_state = member.u8(5), speed_phase = member.u8(6), jolt_state = member.u8(7),
                trigger = member.u8(0x29), drive_role = member.u8(0x47), drive_speed = member.s16(0x4A),
                drive_step = member.s16(0x50), drive_command = member.u8(0x5E), jolt_base = member.u16(0x78),
                jolt_timer = member.u16(0x7A), wobble_phase = member.s16(0x7C), wobble_amplitude = member.s16(0x7E),
                linked_half_02 = linked.u16(2), extent = linked.u16(0x3A), scratch_1F80017C = mem.u16(0x1F80017C),
                speed_case_table = mem.u32(0x80109248);

// The routines reach the other records through these pointers in member, so commanding the group
// needs all of them seeded.
const Values group{{member.u32(0xC0), linked},
                   {member.u32(0x10), parent},
                   {member.u32(0x14), group_member_14},
                   {member.u32(0x3C), group_member_3C}};
// Six jump targets, for phases 0 to 5. speed_machine fetches them from memory, so its tests have
// to lay them down first.
const Values cases{speed_case_table, {0x801159F4, 0x80115AF8, 0x80115B0C, 0x80115B40, 0x80115B90, 0x80115BAC}};

// The result is compared as a store list, so the record order counts, and +0x5E comes before +0x46
// in each record. commanded(1, 0) stands for eight writes: 1 then 0, four times over.
Values commanded(u8 value, u8 drive_mode) {
    Values stores;
    for (Record r : {member, parent, group_member_14, group_member_3C})
        stores = stores + Values{{r.u8(0x5E), value}, {r.u8(0x46), drive_mode}};
    return stores;
}

// Turning on takes a set trigger and a switch_state of 0; at 1 or 2 nothing restarts, yet
// speed_machine is still called. Roles 0 and 1 hand their own number on as the mode.
TEST(DriveSwitch, TurningOnWobblesCommandsTheGroupAndSounds) {
    // The amplitude is 8 x n, and n grows with extent: 640 gives n = 2 and so 16. The phase is
    // seeded with 99 below so that its reset to 0 shows.
    const Values wobble{{wobble_phase, 0}, {wobble_amplitude, 16}};
    const Calls on{{resident_80074590, 0x8D, 0, 0}, {speed_machine, member}};
    play({"stage-j-01 stage-j-11",
          member_switch,
          {member},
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
             {"the wobble's n is at least 1", {{drive_role, 2}, {extent, 319}}, {}, on, {wobble_amplitude, 8}},
             {"and at most 4", {{drive_role, 2}, {extent, 60000}}, {}, on, {wobble_amplitude, 32}},
             {"no trigger", {{drive_role, 0}, {trigger, 0}}, {}, {{speed_machine, member}}, only()},
             {"already on", {{drive_role, 0}, {switch_state, 1}}, {}, {{speed_machine, member}}, only()},
             {"switch state 2", {{drive_role, 0}, {switch_state, 2}}, {}, {{speed_machine, member}}, only()},
         });
}

// Turning off clears +0x5E in the group but does not write the mode at +0x46, and it makes no
// resident_80074590 call.
TEST(DriveSwitch, TurningOffIdlesTheGroup) {
    Values idled{{switch_state, 0}};
    for (Record r : {member, parent, group_member_14, group_member_3C}) idled = idled + Values{{r.u8(0x5E), 0}};
    play({"stage-j-01 stage-j-11", member_switch, {member}, group + Values{{switch_state, 1}, {trigger, 0}}},
         {
             {"role 0", {drive_role, 0}, {}, {{speed_machine, member}}, {}, any, idled},
             {"role 1", {drive_role, 1}, {}, {{speed_machine, member}}, {}, any, idled},
             {"role 2 only switches", {drive_role, 2}, {}, {{speed_machine, member}}, only({switch_state, 0})},
         });
}

// Command 2 is the stop. Both thresholds look at the speed before it is cleared: above drive_step
// resident_80074590 is called, and from 0xF80 on jolt_state becomes 1 as well.
TEST(SpeedMachine, AStopEndsTheRunAtOnceAndAFastOneJolts) {
    const Values stopped{{drive_speed, 0}, {drive_command, 0}, {speed_phase, 0}};
    play({"stage-j-01 stage-j-11",
          speed_machine,
          {member},
          group + cases + Values{{drive_command, 2}, {speed_phase, 4}, {drive_step, 0x200}}},
         {
             {"just too slow to jolt", {drive_speed, 0xF7F}, {}, {{resident_80074590, 0x8F, 0, 0}}, only(stopped)},
             {"a jolt",
              {drive_speed, 0xF80},
              {},
              {{resident_80074590, 0x8F, 0, 0}},
              only(stopped + Values{{jolt_state, 1}})},
             {"at the step no call", {drive_speed, 0x200}, {}, {}, only(stopped)},
             {"above it the call", {drive_speed, 0x201}, {}, {{resident_80074590, 0x8F, 0, 0}}, only(stopped)},
         });
}

// The speed moves first and the command is looked at afterwards, so a release at 0x400 in phase 3
// still reaches 0x600 before phase 5 takes over.
TEST(SpeedMachine, RampsUpHoldsAndRampsDown) {
    // Rows that leave the speed at 0 pass an empty call list, because drive_action is called only
    // when the resulting speed is not 0.
    const auto row = [&](const char* name, Values given, Values holds, const Calls& calls = {{drive_action, member}}) {
        return Row{name, given, {}, calls, only(holds)};
    };
    // Halving divides and does not shift: -0x201 gives -0x100, so 0x1000 becomes 0x1100, where an
    // arithmetic shift would give 0x1101. Slowing stops at zero: 100 - 0x100 leaves 0, and a
    // command of 1 then goes to phase 3 without a new doubling.
    play({"stage-j-01 stage-j-11",
          speed_machine,
          {member},
          group + cases + Values{{drive_step, 0x200}, {drive_command, 1}}},
         {
             row("start doubles at once", {speed_phase, 1}, {{drive_speed, 8}, {speed_phase, 2}}),
             row("a small step ends the doubling at once", {{speed_phase, 1}, {drive_step, 8}},
                 {{drive_speed, 8}, {speed_phase, 3}}),
             row("doubling below the step", {{speed_phase, 2}, {drive_speed, 128}}, {drive_speed, 256}),
             row("doubling reaches it", {{speed_phase, 2}, {drive_speed, 256}}, {{drive_speed, 512}, {speed_phase, 3}}),
             row("accelerating", {{speed_phase, 3}, {drive_speed, 0x1CFF}}, {drive_speed, 0x1EFF}),
             row("the ceiling", {{speed_phase, 3}, {drive_speed, 0x1D00}}, {{drive_speed, 0x1F00}, {speed_phase, 4}}),
             row("a dropped command slows down early", {{speed_phase, 3}, {drive_speed, 0x400}, {drive_command, 0}},
                 {{drive_speed, 0x600}, {speed_phase, 5}}),
             row("holding", {{speed_phase, 4}, {drive_speed, 0x1F00}}, {}),
             row("released", {{speed_phase, 4}, {drive_speed, 0x1F00}, {drive_command, 0}}, {speed_phase, 5}),
             row("slowing by half the step", {{speed_phase, 5}, {drive_speed, 0x1F00}, {drive_command, 0}},
                 {drive_speed, 0x1E00}),
             row("half a negative odd step rounds toward zero",
                 {{speed_phase, 5}, {drive_speed, 0x1000}, {drive_command, 0}, {drive_step, -0x201}},
                 {drive_speed, 0x1100}),
             row("down to a standstill", {{speed_phase, 5}, {drive_speed, 100}, {drive_command, 0}},
                 {{drive_speed, 0}, {speed_phase, 0}}, {}),
             row("run again at the standstill", {{speed_phase, 5}, {drive_speed, 100}},
                 {{drive_speed, 0}, {speed_phase, 3}}, {}),
             row("run again while slowing", {{speed_phase, 5}, {drive_speed, 0x1000}},
                 {{drive_speed, 0xF00}, {speed_phase, 3}}),
             row("beyond the phases only the action", {{speed_phase, 6}, {drive_speed, 1}}, {}),
             row("beyond the phases and still", {{speed_phase, 200}, {drive_speed, 0}}, {}, {}),
         });
}

// The first run leaves jolt_timer at 7, and the run that takes it from 1 to 0 clears jolt_state
// and puts jolt_base back. A run command wins over the alternation: with bit 0 set, 300 is stored
// and not 320.
TEST(SpeedMachine, AJoltAlternatesTheLinkedRecordsHalf02WhileIdle) {
    // The access list pins two amplitude stores, 16 then 8, with no load between them; the final
    // memory would show the 8 alone.
    play({"stage-j-01 stage-j-11", speed_machine, {member}, group + cases + Values{{jolt_base, 300}, {extent, 640}}},
         {
             {.name = "it starts with a wobble amplitude of n x 8 - 8, without reading it back",
              .given = {{jolt_state, 1}, {wobble_amplitude, 3}, {wobble_phase, 7}},
              .calls = {},
              .holds = only(
                  {{jolt_state, 2}, {jolt_timer, 7}, {wobble_phase, 0}, {wobble_amplitude, 8}, {linked_half_02, 300}}),
              .accesses = {etc, store(wobble_phase, 0), store(wobble_amplitude, 16), store(wobble_amplitude, 8),
                           load(mem.u16(0x1F80017C)), etc}},
             {"jolt_base + 20 while bit 0 of 0x1F80017C is set",
              {{jolt_state, 2}, {jolt_timer, 5}, {scratch_1F80017C, 3}},
              {},
              {},
              only({{jolt_timer, 4}, {linked_half_02, 320}})},
             {"and ends",
              {{jolt_state, 2}, {jolt_timer, 1}},
              {},
              {},
              only({{jolt_timer, 0}, {jolt_state, 0}, {linked_half_02, 300}})},
             {"a run puts it back",
              {{jolt_state, 2}, {jolt_timer, 5}, {scratch_1F80017C, 1}, {drive_command, 1}},
              {},
              {},
              only({{jolt_timer, 4}, {linked_half_02, 300}, {speed_phase, 1}})},
             {"without a jolt only a run counts",
              {{jolt_state, 3}, {drive_command, 1}, {drive_speed, 9}},
              {},
              {{drive_action, member}},
              only({{linked_half_02, 300}, {speed_phase, 1}})},
         });
}

// No phase is given, so phase 0 takes the first table word. A foreign address there shows that the
// jump goes through memory.
TEST(SpeedMachine, AWordOutsideTheCasesLeavesToIt) {
    play({"stage-j-01 stage-j-11", speed_machine, {member}, group + Values{{speed_case_table, 0x80123450}}},
         {{.name = "foreign word", .exit = 0x80123450}});
}

}  // namespace
}  // namespace test
