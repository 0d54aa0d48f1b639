/*
 * Checks the swing behaviour, a state machine on the byte at +6 that writes the angle of the
 * linked record. State 0 sways idly, 1 follows the main actor while it is attached, 2 swings
 * freely through the pendulum step and 3 carries out a push. A push or a release sets a starting
 * speed and leads to state 2, which falls back to 0 when the pendulum step answers 1. The step
 * byte at +7 orders the work inside a state, so the changes out of states 0 and 3 clear it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1), main_record = Record{0x800E7E80};
constexpr Address resident_turn_direction = 0x80077768, resident_cos = 0x80083F50, resident_rand = 0x8009A450,
                  pendulum_step = 0x80131F34;
// y is the upper half of the 32-bit word at +0x30, whose lower half holds the fraction.
constexpr Place sub_state = self.u8(6), step = self.u8(7), attach_flag = self.u8(0x29), push_request = self.u8(0x2B),
                push_counter = self.u16(0x40), speed = self.s16(0x44), push_direction = self.u8(0x46),
                phase = self.u16(0x4C), phase_step = self.s16(0x52), vertical_motion = self.u8(0x5E),
                angle = linked_record.u16(0xC), side = main_record.u8(0x147), level = main_record.u8(0x168),
                y = self.u16(0x32);

// The angle starts at 0x123 so that the push rows show a change relative to it.
const Values linked = {{self.u32(0xC0), linked_record},
                       {self.s16(0x50), 1920},
                       {self.s16(0x60), -2350},
                       {self.s16(0x62), -1630},
                       {angle, 0x123}};

TEST(Swing, IdleSway) {
    // The angle is phase_step times the cosine, with 4096 as 1, taken at the phase before it
    // advances. While swaying the phase grows by 192 modulo 4096: 0xF80 + 0xC0 = 0x1040 becomes
    // 0x040. In step 2 it grows by 512 and leaves the angle alone, and a new step is drawn when it
    // reaches 0. An attachment takes precedence over a push that is requested in the same call.
    play({"stage-d-03 stage-d-42", 0x80132020, {self}, linked},
         {
             {"attach first",
              {{attach_flag, 1}, {push_request, 1}, {step, 1}},
              {},
              {},
              only({{sub_state, 1}, {step, 0}})},
             {"pushed",
              {{push_request, 1}, {self.u8(0x5F), 0x12}, {step, 1}},
              {resident_turn_direction, 0x301},
              {{{resident_turn_direction, 0x120, 26, 0}}},
              only({{push_direction, 1}, {sub_state, 3}, {step, 0}})},
             {"starts",
              {},
              {resident_cos, 4096},
              {{{resident_cos, 0}}},
              only({{step, 1}, {phase_step, 64}, {angle, 64}, {phase, 192}})},
             {"sways",
              {{step, 1}, {phase_step, 64}, {phase, 0xF80}},
              {resident_cos, -4096},
              {{{resident_cos, 0xF80}}},
              only({{angle, u16(-64)}, {phase, 0x040}})},
             {"pauses", {{step, 2}, {phase_step, 64}, {phase, 0x600}}, {}, {}, only({phase, 0x800})},
             {"draws a new step",
              {{step, 2}, {phase_step, 64}, {phase, 0xE00}},
              {resident_rand, 7},
              {{{resident_rand}}},
              only({{phase, 0}, {step, 2}})},
             {"other steps still draw at phase 0",
              {{step, 3}, {phase, 0}},
              {resident_rand, 0},
              {{{resident_rand}}},
              only({step, 1})},
         });
}

TEST(Swing, Attached) {
    // The step of 1920 is shifted left by 8 before it is added to the height word, which is 7.5
    // units a call. From -1631 that gives -1623.5, past the limit of -1630, so the upper half is
    // set to -1630 while the lower half keeps its 0x8000.
    play({"stage-d-03",
          0x80132020,
          {self},
          linked + Values{{sub_state, 1}, {attach_flag, 1}, {main_record.u16(0x58), 0x200}}},
         {
             {"follows", {{vertical_motion, 2}}, {}, {}, only({{angle, 0x200}, {vertical_motion, 0}})},
             {"+0x147 set", {side, 1}, {}, {}, only({angle, u16(-0x200)})},
             {"y increases",
              {{level, 3}, {self.u32(0x30), 0xF9000000}},
              {},
              {},
              only({{angle, 0x200}, {vertical_motion, 2}, {self.u32(0x30), 0xF9078000}})},
             {"held at the upper limit",
              {{level, 3}, {y, u16(-1631)}},
              {},
              {},
              only({{angle, 0x200}, {vertical_motion, 2}, {self.u16(0x30), 0x8000}, {y, u16(-1630)}})},
             {"held at the lower limit",
              {{level, 4}, {side, 1}, {y, u16(-2349)}},
              {},
              {},
              only({{angle, u16(-0x200)}, {vertical_motion, 1}, {self.u16(0x30), 0x8000}, {y, u16(-2350)}})},
             {.name = "the upper limit is read once, before the height",
              .given = {{level, 3}, {y, u16(-1631)}},
              .accesses = {etc, store(vertical_motion, 2), load(self.s16(0x62)), load(y), store(y, u16(-1630))}},
             {.name = "the height is read before the lower limit, which is read once",
              .given = {{level, 4}, {side, 1}, {y, u16(-2349)}},
              .accesses = {etc, store(vertical_motion, 1), load(y), load(self.s16(0x60)), store(y, u16(-2350))}},
         });
    // With the attach flag clear the actor is let go at a speed chosen by the level byte, negative
    // unless the side byte is set. The angle stays where it was, so the free swing starts from
    // there.
    play({"stage-d-03", 0x80132020, {self}, linked + Values{{sub_state, 1}, {vertical_motion, 2}}},
         {
             {"released at 64", {}, {}, {}, only({{sub_state, 2}, {vertical_motion, 0}, {speed, -64}})},
             {"released, 96", {level, 1}, {}, {}, only({{sub_state, 2}, {vertical_motion, 0}, {speed, -96}})},
             {"released, 128, other side",
              {{level, 2}, {side, 1}},
              {},
              {},
              only({{sub_state, 2}, {vertical_motion, 0}, {speed, 128}})},
             {"released at 256", {level, 9}, {}, {}, only({{sub_state, 2}, {vertical_motion, 0}, {speed, -256}})},
         });
}

TEST(Swing, FreeAndPushed) {
    play({"stage-d-03", 0x80132020, {self}, linked + Values{{sub_state, 2}, {step, 0}}},
         {
             {"attaches", {attach_flag, 1}, {}, {}, only({sub_state, 1})},
             {"swings on", {}, {}, {{{pendulum_step, self}}}, only()},
             {"comes to rest", {}, {pendulum_step, 1}, {pendulum_step}, only({sub_state, 0})},
         });
    // One call sets the count to 4, four calls move the angle by 256 each, 1024 in all, and a last
    // one launches. The launch speed has the opposite sign to the push: direction 1 pushes by +256
    // and launches at -64.
    play({"stage-d-03", 0x80132020, {self}, linked + Values{{sub_state, 3}}},
         {
             {"starts", {}, {}, {}, only({{step, 1}, {push_counter, 4}})},
             {"pushes by -256", {{step, 1}, {push_counter, 4}}, {}, {}, only({{angle, 0x23}, {push_counter, 3}})},
             {"pushes by +256, the last call",
              {{step, 1}, {push_counter, 1}, {push_direction, 1}},
              {},
              {},
              only({{angle, 0x223}, {push_counter, 0}, {step, 2}})},
             {.name = "a push reads the link once and tests its count as stored",
              .given = {{step, 1}, {push_counter, 4}},
              .accesses = {etc, load(push_direction), load(self.u32(0xC0)), load(angle), store(angle, 0x23),
                           load(push_counter), store(push_counter, 3)}},
             {"launches", {{step, 2}, {push_direction, 1}}, {}, {}, only({{speed, -64}, {step, 0}, {sub_state, 2}})},
             {"launches at 64", {step, 2}, {}, {}, only({{speed, 64}, {step, 0}, {sub_state, 2}})},
             {"other steps", {step, 5}, {}, {}, only()},
         });
    play({"stage-d-03", 0x80132020, {self}, linked + Values{{sub_state, 4}}}, {{"beyond", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
