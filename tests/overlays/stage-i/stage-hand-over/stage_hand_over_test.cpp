#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), mode = record(1);
constexpr Address hand_over = 0x80113C50, resident_80042310 = 0x80042310;
constexpr Place step = self.u8(7), handshake = mem.u8(0x800BF818), transition = mem.u8(0x800BF80F),
                progress = mem.u8(0x800BF8FA), signal = mem.u32(0x800BF850), counter = mem.u16(0x800BFA26),
                challenge = mem.u8(0x800BF9C3), section = mem.u8(0x800BF871), request = mem.u8(0x800BF880),
                gate = mem.u8(0x1F800137), mode_ptr = mem.u32(0x1F800138), health = mem.u16(0x800E7FEE),
                health_copy = mem.u16(0x1F800194);

TEST(StageIHandOver, StepsOneACall) {
    const Values scene{{mode_ptr, mode}, {counter, 57}, {health, 0x1F3}, {mode.u16(0x4C), 2}, {mode.u16(0x4E), 9}};
    const Values raised{{step, 1}, {gate, 2}, {handshake, 1}};
    play({"stage-i-01", hand_over, {self}, scene},
         {
             {.name = "raises the handshake, task finished",
              .given = {{step, 0}, {progress, 255}},
              .calls = {{resident_80042310, with({a0, self})}},
              .result = 0,
              .stores = raised + Values{{signal, 2}}},
             {.name = "raises the handshake, task not finished",
              .given = {{step, 0}, {progress, 254}},
              .calls = {resident_80042310},
              .result = 0,
              .stores = raised + Values{{signal, 1}}},
             {.name = "task 0 too", .given = {{step, 0}, {progress, 0}}, .holds = {signal, 1}, .result = 0},
             {.name = "waits while the handshake is up",
              .given = {{step, 1}, {handshake, 1}},
              .calls = {},
              .holds = only(),
              .result = 0},
             {.name = "raises the screen change even if it reads 0 already",
              .given = {{step, 1}, {handshake, 0}, {transition, 0}},
              .calls = {},
              .result = 0,
              .stores = {{step, 2}, {transition, 2}}},
             {.name = "waits while the screen changes",
              .given = {{step, 2}, {transition, 2}},
              .calls = {},
              .holds = only(),
              .result = 0},
             {.name = "hands the game on",
              .given = {{step, 2}, {transition, 0}},
              .calls = {},
              .result = 1,
              .stores = {{step, 3},
                         {counter, 0},
                         {mode.u16(0x4C), 6},
                         {mode.u16(0x4E), 0},
                         {challenge, 128},
                         {section, 4},
                         {request, 1},
                         {health_copy, 0x1F3}}},
             {"done", {step, 3}, {}, {}, only(), 0},
             {"beyond", {step, 200}, {}, {}, only(), 0},
         });
}

TEST(StageIHandOver, TakesThreeCallsAndAnswersOnce) {
    Machine m("stage-i-01");
    m.given({{mode_ptr, mode}});
    EXPECT_EQ(m.call(hand_over, self), 0);
    m.set(handshake, 0);
    EXPECT_EQ(m.call(hand_over, self), 0);
    EXPECT_EQ(m.call(hand_over, self), 0);  // the screen change was just raised
    m.set(transition, 0);
    EXPECT_EQ(m.call(hand_over, self), 1);
    EXPECT_EQ(m.call(hand_over, self), 0);
    EXPECT_EQ(m[step], 3);
}

}  // namespace
}  // namespace test
