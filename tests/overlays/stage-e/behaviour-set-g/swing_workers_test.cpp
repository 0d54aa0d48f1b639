#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address opening = 0x80124A38, returning = 0x80124CF8, periodic_sound = sound;
constexpr Place countdown = self.s16(0x40);

/// The swing stays within a quarter turn of its shut heading; the limit is reached only past it.
TEST(SetGSwingWorkers, SwingWithinTheirLimits) {
    const Rows rows = {
        {"back", {{direction, 0}, {swing, -100}}, {}, {}, {{swing, -116}, {heading, 1000 - 116}, {state, 3}}},
        {"back to the limit", {{direction, 0}, {swing, -752}}, {}, {}, {{swing, -768}, {state, 3}}},
        {"forward to the limit", {{direction, 1}, {swing, 752}}, {}, {}, {{swing, 768}, {state, 3}}},
        {"from beyond the limit", {{direction, 1}, {swing, 1024}}, {}, {}, {{swing, 768}, {state, 4}}},
        {"not at all", {{direction, 2}, {swing, 5}}, {}, {}, {{swing, 5}, {heading, 1005}, {state, 3}}},
        {"sounds now and then", {{direction, 2}, {tick, 0x20}}, {}, {{periodic_sound, 13, -29, 0}}, {state, 3}},
    };
    play({"stage-e-07", returning, {self}, {{state, 3}, {shut_heading, 1000}, {tick, 1}}}, rows);
}

// The heading reads the shut heading and the swing before the frame counter that times the sound, and
// leaves their sum in v0, the swing in a0 and the counter's low bits in v1 (the return sets v1 to 1, the opening
// v0 to 2, on the way out).
TEST(SetGSwingWorkers, TurnTheHeadingBeforeTheyTimeTheSound) {
    const Accesses turn = {etc, load(shut_heading), load(swing), load(tick), store(heading), etc};
    const Values turning = {{direction, 2}, {shut_heading, 1000}, {swing, -116}, {tick, 0x23}};
    play({"stage-e-07", returning, {self}, {{state, 3}, turning}},
         {{.name = "returning", .accesses = turn},
          {.name = "returning leaves", .holds = {{v0, 0x10374}, {a0, 0xFF8C}}}});
    play(
        {"stage-e-07", opening, {self}, {{state, 0}, {mem.u8(0x800BF916), 3}, turning}},
        {{.name = "opening", .accesses = turn}, {.name = "opening leaves", .holds = {{v0, 2}, {v1, 3}, {a0, 0xFF8C}}}});
}

TEST(SetGSwingWorkers, TheReturnLetsTheMainActorBackThrough) {
    play({"stage-e-07", returning, {self}},
         {
             {"with the matching area_section",
              {section, 6},
              {},
              {{set_up_call, self}},
              only({{flags, 2}, {state, 1}, {swing, 1024}})},
             {"from elsewhere", {}, {}, {}, only({state, 2})},
             {"shuts", {state, 1}, {swing_shut, 1}, {{swing_shut, self}}, only({{flags, 1}, {state, 2}, {section, 1}})},
             {"waits for a touch",
              {{state, 2}, at_the_gate, {self.u8(0xD), 1}, {self.u32(0xC0), linked}},
              {},
              {},
              only({{state, 3}, {gate, 2}, {self.u8(0xD), 5}, {linked.u8(0x3F), 208}})},
             {.name = "sends it back past a limit",
              .given = {{state, 3}, {direction, 0}, {swing, -768}, {tick, 1}},
              .holds = {state, 4},
              .stores = {{swing, -784},
                         {swing, -768},
                         {heading, any},
                         {state, 4},
                         {style, 1},
                         {boundary_request, 1},
                         {transition, 2},
                         {exit_to, 0x1000}}},
         });
}

TEST(SetGSwingWorkers, TheOpeningRefusesUntilTheProgressBytePassesTheGate) {
    play({"stage-e-07", opening, {self}, {{tick, 1}}},
         {
             {"touched before the gate", at_the_gate, {}, {}, only({{state, 1}, {gate, 2}})},
             {"not touched", {}, {}, {}, only()},
             {"refuses",
              {state, 1},
              {},
              {{resident_8004ED94, 66, 65}, {sound, 25, 0, 15}},
              only({{sub_state, 1}, {gate, 0}})},
             {"let go", {{state, 1}, {sub_state, 1}}, {}, {}, only({{sub_state, 0}, {state, 0}})},
             {"swings once the progress byte is past the gate",
              {{state, 1}, {sub_state, 2}, {progress, 3}, {direction, 1}},
              {},
              {},
              only({{swing, 16}, {heading, 16}})},
             {.name = "takes the main actor over at the limit",
              .given = {{progress, 3}, {direction, 1}, {swing, 760}, {side_flag_byte, 9}},
              .holds = only({{swing, 768},
                             {heading, 768},
                             {state, 2},
                             {flags, 2},
                             {countdown, 15},
                             {main_state, 4},
                             {main_sub, 36},
                             {main_step, 0},
                             {side_flag_byte, 0}})},
             {.name = "asks for the exit",
              .given = {state, 2},
              .stores = {{state, 3}, {style, 1}, {transition, 2}, {boundary_request, 1}, {exit_to, 0x1000}}},
             {"done", {state, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::set_g
