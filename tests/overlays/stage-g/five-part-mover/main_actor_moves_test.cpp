/*
 * Plays the two movers that the five-part object's driver calls in states 1 and 2, one table of
 * cases per direction. Each call does one frame of the step named by the sub-state at +6, moving
 * the object, its parts' angles and the main actor at 0x800E7E80 together. Going along +x, the
 * actor first arcs over to the object and then rides with it; going along -x, the object drives
 * in, stops and bounces while the actor moves off. The end of the -x run puts state back to 0, so
 * the driver waits for its trigger again.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), p2 = record(3), p3 = record(4), p4 = record(5);
constexpr Record actor{0x800E7E80};
constexpr Address move_along_plus_x = 0x8011AEF0, move_along_minus_x = 0x8011B1FC, resident_80054DAC = 0x80054DAC,
                  resident_80041098 = 0x80041098, resident_80074590 = 0x80074590, resident_rand = 0x8009A450;
// The speed at +0x48 and its per-frame change at +0x4E serve more than one purpose: they drive the
// object along x, and in the last step of move_along_minus_x they carry the actor's fall. +0x4A
// and +0x50 are the matching pair for arcs and bounces.
constexpr Place trigger_byte = self.u8(0x2B), state = self.u8(5), sub_state = self.u8(6), x = self.s32(0x2C),
                y = self.s32(0x30), y_half = self.u16(0x32), timer = self.s16(0x40), speed = self.s16(0x48),
                y_speed = self.s16(0x4A), half_4E = self.s16(0x4E), y_accel = self.s16(0x50), angle_58 = self.s16(0x58),
                step_handshake = self.u8(0x70), actor_state = actor.u8(0), actor_x = actor.s16(0x2E),
                actor_y = actor.s32(0x30), actor_y_half = actor.s16(0x32), actor_half_84 = actor.s16(0x84),
                gate = mem.u8(0x1F800137), byte_871 = mem.u8(0x800BF871);

const Values linked{{self.u32(0xC0), {p0, p1, p2, p3, p4}}, {self.u8(8), 5}};
// Part 0 is left out because neither mover's cases expect it to turn.
Values parts_at(s32 angle) {
    return {{p1.s16(0xC), angle}, {p2.s16(0xC), angle}, {p3.s16(0xC), angle}, {p4.s16(0xC), angle}};
}

TEST(StageGFivePartMoverMoves, MoveAlongPlusXTakesTheMainActorAlong) {
    // These four words are the choices for the call made on landing. An answer of 6 from
    // resident_rand comes down to index 2 of 4, hence the expected 0x33. The last word, 0x44, is
    // still in a3 at the call of resident_80074590.
    const Values given = linked + Values{{mem.u32(0x801096DC), {0x11, 0x22, 0x33, 0x44}}, {actor_half_84, 10}};
    // On the arc the actor gains 12 in x a frame, capped at 11250, so 11249 moves by only 1.
    // Landing needs both the level and a +0x4A that is not negative; otherwise the upward start
    // would count as a landing. It also trims part 1's angle to 12 bits, 0x1234 to 0x234. On the
    // ride, speed 0x100 + 0xC0 = 0x1C0 adds 0x1C000 to x, and the actor gets the whole part,
    // 0x1001. Part 1 going from 4000 to 4256 wraps to 160, and that wrap is what brings the call
    // with 0x89.
    play({"stage-g-01", move_along_plus_x, {self}, given},
         {
             {"waits for +0x70 to read 0xFF", {step_handshake, 2}, {}, {{resident_80041098, self}}, only()},
             {"main_actor moves on its arc",
              {step_handshake, 0xFF},
              {},
              {{resident_80054DAC, actor, 25, 4}, {resident_80041098, self}},
              only({{actor.u8(5), 0x21}, {actor.u8(6), 0}, {y_speed, -12800}, {y_accel, 0x380}, {sub_state, 1}})},
             {"+0x4A negative never lands, and x stops at 11250",
              {{sub_state, 1}, {actor_x, 11249}, {y_speed, -0x400}, {y_accel, 0x100}, {actor_y_half, 0}},
              {},
              {},
              only({{actor_x, 11250}, {y_speed, -0x300}, {actor_y, -0x30000}})},
             {"+0x4A not negative, y less than the level",
              {{sub_state, 1}, {actor_x, 100}, {y_speed, 0}, {y_accel, 0x100}, {actor_y, -3500 << 16}},
              {},
              {},
              only({{actor_x, 112}, {y_speed, 0x100}, {actor_y, (-3500 << 16) + 0x10000}})},
             {"reaches its level with +0x4A not negative",
              {{sub_state, 1}, {actor_x, 11000}, {y_speed, 0}, {actor_y, -3420 << 16}, {p1.u16(0xC), 0x1234}},
              {resident_rand, 6},
              {{resident_80074590, 3, 0, 0, with({a3, 0x44})}, resident_rand, {resident_80054DAC, actor, 0x33, 8}},
              {{actor_x, 11250},
               {actor_y_half, -3420},
               {speed, 0},
               {half_4E, 0xC0},
               {p1.u16(0xC), 0x234},
               {sub_state, 2}}},
             {"speeds up with its parts turning at least 256",
              {{sub_state, 2}, {speed, 0x100}, {half_4E, 0xC0}, {x, 0x10000000}},
              {},
              {},
              only(parts_at(256) + Values{{speed, 0x1C0}, {x, 0x10000000 + 0x1C000}, {actor_x, 0x1001}})},
             {"past x 13000 it sets the gate byte and the progress values",
              {{sub_state, 2}, {x, 13000 << 16}, {speed, 0x1000}},
              {},
              {},
              only(parts_at(256)
                   + Values{{mem.u8(0x1F800236), 2},
                            {gate, 2},
                            {mem.u8(0x800BF80F), 2},
                            {mem.u8(0x800BF839), 1},
                            {mem.u16(0x800BF83A), 0x400},
                            {sub_state, 3},
                            {x, (13000 << 16) + 0x100000},
                            {actor_x, 13000 + 16}})},
             {"top speed, and part 1 wraps with a call of resident_80074590",
              {{sub_state, 3}, {speed, 0x3FF0}, {half_4E, 0xC0}, {p1.s16(0xC), 4000}},
              {},
              {{resident_80074590, 0x89, 0, 0}},
              {{speed, 0x4000}, {p1.s16(0xC), (4000 + 256) & 0xFFF}, {p2.s16(0xC), 256}}},
             {"no such sub-state", {sub_state, 4}, {}, {}, only()},
         });
}

TEST(StageGFivePartMoverMoves, MoveAlongMinusXMovesTheMainActorOff) {
    // The six words are the jump table for sub-states 0 to 5. They have to be in memory before any
    // step can be reached; sub-state 6 lies past the table and does nothing.
    const Values given =
        linked
        + Values{{mem.u32(0x801096EC), {0x8011B248, 0x8011B2A4, 0x8011B3E0, 0x8011B3F4, 0x8011B440, 0x8011B4B4}},
                 {actor_half_84, 10}};
    // Steps 2 to 4 also move the main actor off every frame: here far from its end.
    const Values stepping{{actor_x, 12000}, {speed, 0}, {half_4E, 0}};
    // The drive ends on the whole part of x: 0x2C010000 - 0x4000 leaves 0x2C00C000, which already
    // counts as 11264, and the fraction is dropped. From step 2 on the actor loses 16 in x a
    // frame, down to 10750. Step 5 finishes only when that x and the actor's level are both
    // reached, so at x 10984 it keeps falling. Finishing clears 0x800BF871, whose value 8 makes
    // set-up choose state 2, and the gate byte. Sub-state stays 5; the driver resets it at the
    // next trigger.
    play({"stage-g-01", move_along_minus_x, {self}, given},
         {
             {"places the main actor",
              {{timer, 9}, {speed, 9}},
              {},
              {},
              only({{actor_state, 2},
                    {actor_x, 0x38A4},
                    {actor.s16(0x36), 0x2D82},
                    {actor.s16(0x56), 0x800},
                    {actor.u8(5), 0x21},
                    {actor.u8(6), 0},
                    {actor_y_half, -3420},
                    {timer, 0},
                    {speed, 0},
                    {half_4E, 0xC0},
                    {sub_state, 1}})},
             {"drives along -x, part 1 wrapping below -4095",
              {{sub_state, 1}, {speed, 0x100}, {half_4E, 0xC0}, {x, 0x30000000}, {p1.s16(0xC), -4000}},
              {},
              {{resident_80074590, 0x89, 0, 0}},
              only(parts_at(-256)
                   + Values{{p1.s16(0xC), (-4256) & 0xFFF},
                            {speed, 0x1C0},
                            {x, 0x30000000 - 0x1C000},
                            {actor_x, 0x2FFE}})},
             {"the drive ends at x 11264",
              {{sub_state, 1}, {speed, 0x100}, {half_4E, -0xC0}, {x, 0x2C010000}},
              {},
              {{resident_80054DAC, actor, 25, 4}, {resident_80074590, 0x32, -6, 0x37}},
              {{speed, -14336},
               {half_4E, 0x380},
               {x, 0x2C000000},
               {y_speed, -10240},
               {y_accel, 0x380},
               {sub_state, 2},
               {actor_x, 0x2C00}}},
             {"before the first bounce, step 2 sets +0x58 and turns the parts",
              stepping + Values{{sub_state, 2}, {speed, 0x400}, {y_half, 0xF000}, {y_speed, -0x100}},
              {},
              {},
              {{angle_58, ((0xF000 + 0xD3E) * 2) & 0xFFFF},
               {p2.s16(0xC), 0x100},
               {y_speed, -0x100},
               {actor_x, 12000 - 16}}},
             {"a table entry inside the angle's block turns the parts only",
              stepping + Values{{sub_state, 3}, {speed, 0x400}, {y, 0xF0000000}, {angle_58, 7}},
              {},
              {},
              {{angle_58, 7}, {p4.s16(0xC), 0x100}}},
             {"y of exactly -3390.0 bounces",
              stepping + Values{{sub_state, 4}, {y, s32(0xF2C20000)}, {y_speed, 0}, {y_accel, 0}, {angle_58, 5}},
              {},
              {{resident_80074590, 0x2F, -14, 0}},
              {{angle_58, 0}, {y, s32(0xF2C20000)}, {y_speed, -10240}, {y_accel, 4 * 3584}, {sub_state, 5}}},
             {"at the level before x reaches 10750 it keeps falling",
              {{sub_state, 5}, {actor_x, 11000}, {speed, 0x100}, {half_4E, 0x10}, {actor_y, -3000 << 16}},
              {},
              {},
              only({{actor_x, 11000 - 16}, {speed, 0x110}, {actor_y, (-3000 << 16) + 0x11000}})},
             {"moves off",
              {{sub_state, 5},
               {actor_x, 10760},
               {speed, 0x2FF0},
               {half_4E, 0x100},
               {actor_y, -3000 << 16},
               {trigger_byte, 1},
               {state, 2},
               {byte_871, 8},
               {gate, 2}},
              {},
              {{resident_80074590, 3, 0, 0}, {resident_80054DAC, actor, 2, 4}},
              {{actor_x, 10750},
               {speed, 0x3000},
               {actor_y_half, -3210},
               {trigger_byte, 0},
               {actor_state, 3},
               {byte_871, 0},
               {gate, 0},
               {state, 0},
               {sub_state, 5}}},
             {"x at 10750 in an earlier step does not end it",
              {{sub_state, 4}, {actor_x, 10760}, {actor_y, -3000 << 16}, {y, 0xF0000000}},
              {},
              {},
              {{actor_x, 10750}, {state, 0}, {sub_state, 4}}},
             {"no such step", {sub_state, 6}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
